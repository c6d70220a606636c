#pragma once
// The export dialog (TExportForm): renders ExportFormState and forwards every click to it. It
// decides nothing: which boxes tick or clear others, what is enabled and what is shown all come
// from the state.

#include "export/ExportLabels.h"
#include "export/ExportOptions.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace pardex {

class ExportForm : public QDialog {
    Q_OBJECT
public:
    ExportForm(ExportFormState& state, const ExportLabels& labels, QWidget* parent = nullptr);

    // Shows the dialog modally as the state's layout says; OK, Outlook, Word or Cancel.
    ExportFormResult Run();

    // Renders the state into every control (without any control's own handler running).
    void Render();

private:
    QCheckBox* Box(const QString& name, const QString& caption);
    void Wire(QCheckBox* box, void (ExportFormState::*set)(bool));
    void ColumnItemChanged(QListWidgetItem* item);
    void LinkItemChanged(QListWidgetItem* item);
    void Finish(ExportFormResult result);

    ExportFormState& m_state;
    const ExportLabels& m_labels;
    bool m_rendering = false;
    ExportFormResult m_result = ExportFormResult::Cancel;

    std::array<QCheckBox*, ExportListCount> m_lists {};
    QCheckBox* m_selectAll = nullptr;
    QCheckBox* m_allInOne = nullptr;
    QRadioButton* m_inColumn = nullptr;
    QRadioButton* m_inRow = nullptr;
    QCheckBox* m_photo = nullptr;
    QCheckBox* m_drawing = nullptr;
    QCheckBox* m_symbol = nullptr;
    QCheckBox* m_asLinks = nullptr;
    QCheckBox* m_colourCodes = nullptr;
    QCheckBox* m_lineNumbers = nullptr;
    QCheckBox* m_tableHeader = nullptr;
    QCheckBox* m_typeLink = nullptr;
    QCheckBox* m_multiLine = nullptr;
    QCheckBox* m_qrLinks = nullptr;
    QCheckBox* m_qrType = nullptr;
    QCheckBox* m_qrPartNo = nullptr;
    QCheckBox* m_quickData = nullptr;
    QCheckBox* m_quickDataSingleCell = nullptr;
    QCheckBox* m_allLinks = nullptr;
    QCheckBox* m_allChecked = nullptr;
    QCheckBox* m_selItemsOnly = nullptr;
    QCheckBox* m_basketLink = nullptr;
    std::array<QCheckBox*, ExtraLinkLanguageSlots> m_languageBoxes {};
    std::array<QComboBox*, ExtraLinkLanguageSlots> m_languageChoices {};
    QListWidget* m_columns = nullptr;
    QListWidget* m_links = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_outlook = nullptr;
    QPushButton* m_word = nullptr;
};

} // namespace pardex
