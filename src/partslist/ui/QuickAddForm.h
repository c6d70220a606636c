#pragma once
// The quick-add dialog (TQuickAddForm) and the run with its progress panel.
//
// QuickAddForm renders a QuickAddSettings and forwards the user's changes to it (the rules live
// in partslist/QuickAddInput.h). RunQuickAdd is the whole command as the parts-list window starts
// it: dialog, the 1,000-line note, the progress panel "i/n" with Cancel centred on the window,
// the adding in steps, the own-copy flag (through the context).

#include "partslist/QuickAddImport.h"
#include "partslist/QuickAddRun.h"

#include <QColor>
#include <QDialog>
#include <QFrame>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pardex {

class QuickAddForm : public QDialog {
    Q_OBJECT
public:
    // settings: mode and separator from the preferences, customer mode shown or not; the field and
    // accessories boxes start as QuickAddSettings makes them. customerPanel: the colour of the
    // customer-number legend background (PanelQC).
    QuickAddForm(const QuickAddSettings& settings, const QuickAddTexts& texts, const QuickAddExampleData& example,
        const QColor& customerPanel, QWidget* parent = nullptr);

    // Replaces the input (the clipboard text at opening); the first-line rule runs.
    void SetInput(const QString& text);
    QString Input() const;
    const QuickAddSettings& Settings() const { return m_settings; }

    // How "Import file…" picks a file (a file dialog by default; tests give their own).
    void SetFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }
    // How the column mapping is confirmed (the mapping dialog by default): the table read and the
    // guessed columns in, the chosen columns out, nullopt when the user cancels.
    using MappingChooser = std::function<std::optional<ImportColumns>(const ImportedTable&, const ImportColumns&)>;
    void SetMappingChooser(MappingChooser chooser) { m_chooseMapping = std::move(chooser); }
    // How a refused import is reported (a message box by default).
    void SetMessageShower(std::function<void(const QString&)> show) { m_showMessage = std::move(show); }
    // The message of the last refused import (empty when the last import succeeded).
    QString LastImportError() const { return m_importError; }

    // Widgets by their names, for the window tests.
    QPlainTextEdit* Memo() const { return QuickAddMemo; }
    QPushButton* AddButton() const { return ButtonAdd; }
    QCheckBox* Box(QuickAddBox box) const { return m_boxes[size_t(box)]; }

public Q_SLOTS:
    void ImportFile();

private:
    void Render();
    void InputChanged();

    QuickAddSettings m_settings;
    QuickAddTexts m_texts;
    QuickAddExampleData m_example;
    std::function<QString()> m_chooseFile;
    MappingChooser m_chooseMapping;
    std::function<void(const QString&)> m_showMessage;
    QString m_importError;
    bool m_rendering = false;

    QPlainTextEdit* QuickAddMemo = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB_CustPartNo = nullptr;
    QFrame* PanelQC = nullptr;
    std::array<QCheckBox*, QuickAddBoxCount> m_boxes {};
    QGroupBox* SeparatorGroup = nullptr;
    QRadioButton* RBTAB = nullptr;
    QRadioButton* RBSemicolon = nullptr;
    QCheckBox* AddRecomAcc = nullptr;
    QCheckBox* AddAllAcc = nullptr;
    QLabel* HintLabel = nullptr;
    QLabel* ExampleLabel = nullptr;
    QLabel* Footnote = nullptr;
    QPushButton* ButtonExample = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonAdd = nullptr;
};

// The progress panel (PanelQuickAddInProgress): header, counter, Cancel. It is a child of the
// parts-list window and keeps itself centred in it.
class QuickAddProgressPanel : public QFrame {
    Q_OBJECT
public:
    QuickAddProgressPanel(const QString& header, const QString& cancel, QWidget* host);
    void SetCounter(const QString& counter);
    QString Counter() const;
    QPushButton* CancelButton() const { return ButtonCancel; }

Q_SIGNALS:
    void CancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();
    QLabel* QuickAddinProgressNoOfItemsProcessed = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// What RunQuickAdd needs from the parts-list window.
struct QuickAddWindowInputs {
    QWidget* Window = nullptr; // the parts-list window: parent of the dialog, host of the panel
    PartsLists* Lists = nullptr;
    int ListNumber = 1; // the current list
    QuickAddSettings Settings; // mode and separator from the preferences; customer mode shown
    QuickAddTexts Texts;
    QuickAddExampleData Example;
    QColor CustomerPanelColour {0xFF, 0xFF, 0xCE};
    QString ClipboardText; // put into the input when not empty
    QuickAddContext Context;
    // Called while adding, before the window repaints (at most every few hundred lines, and at
    // the end): refresh the captions and the list view.
    std::function<void()> LinesAdded;
    // Called when Cancel was pressed (the window enables its delivery-date button).
    std::function<void()> Cancelled;
    // Shows the note about more than 1,000 lines (a message box when not set).
    std::function<void(const QString&)> ShowNote;
};

struct QuickAddOutcome {
    bool Accepted = false; // the dialog was closed with Add
    QuickAddSettings Settings; // as the dialog left them (write "FieldSeparatorTAB", "QuickAddRB1")
    QuickAddSummary Summary;
};

// The command: shows the dialog modally with the clipboard text; when it is closed with Add, adds
// the lines (AddQuickAddLines).
QuickAddOutcome RunQuickAdd(QuickAddWindowInputs inputs);

// The adding: the 1,000-line note, then the lines in steps while the panel shows "i/n" and the
// window repaints; user input other than to the panel is held back meanwhile.
QuickAddSummary AddQuickAddLines(QuickAddWindowInputs& inputs, const QString& input, const QuickAddSettings& settings);

} // namespace pardex
