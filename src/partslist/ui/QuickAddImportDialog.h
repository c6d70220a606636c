#pragma once
// The column mapping of an imported file: which column holds quantity, part number and type or ID
// code, whether the first row is a header, and a preview of the first five rows with the chosen
// columns marked. The choices are an ImportColumns; the rules live in partslist/QuickAddImport.h.

#include "partslist/QuickAddImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QTableWidget;

namespace pardex {

class QuickAddImportDialog : public QDialog {
    Q_OBJECT
public:
    QuickAddImportDialog(
        const ImportedTable& table, const ImportColumns& guess, const QuickAddTexts& texts, QWidget* parent = nullptr);

    ImportColumns Columns() const { return m_columns; }
    QComboBox* ColumnBox(int field) const { return m_boxes[size_t(field)]; } // 0 quantity, 1 part no., 2 type
    QCheckBox* HeaderBox() const { return m_header; }
    QTableWidget* Preview() const { return m_preview; }
    QDialogButtonBox* Buttons() const { return m_buttons; }

private:
    void ReadChoices();
    void Render();

    const ImportedTable& m_table;
    ImportColumns m_columns;
    std::array<QComboBox*, 3> m_boxes {};
    QCheckBox* m_header = nullptr;
    QTableWidget* m_preview = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    bool m_rendering = false;
};

} // namespace pardex
