#pragma once
// The customer-key dialog (TAdd2AdditionalSearchKeyForm) and the two buttons of the key panel that
// belong to it: BtnAddToAddSearchKey opens the dialog for the product on display,
// BtnAdditionalSearchDocumentation opens the selected key's documentation (its context menu:
// Copy_AdditionalSearchLink). SearchKeyDialogState and ResolveKeyDocument decide; these render.

#include "app/SearchKeyDialogState.h"

#include <QDialog>
#include <QObject>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pardex {

class MainFormState;

// Opens a documentation link (the dialog's link test and the documentation button); the message
// says why nothing was opened, and is empty when something was.
using KeyDocumentOpener = std::function<QString(const QString& link)>;

class SearchKeyForm : public QDialog {
    Q_OBJECT
public:
    // commit runs OK's write-back; it returns what SearchKeyDialogState::Accept returns.
    SearchKeyForm(
        SearchKeyDialogState& state, std::function<bool()> commit, KeyDocumentOpener open, QWidget* parent = nullptr);

private:
    void Render();
    QLineEdit* AddBox(const char* name, SearchKeyBox box, QLabel* label);

    SearchKeyDialogState& m_state;
    std::function<bool()> m_commit;
    KeyDocumentOpener m_open;
    QLineEdit* EditCustPartNo = nullptr;
    QLineEdit* EditCustDocURL = nullptr;
    QPushButton* ButtonTestURL = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QLabel* LabelProblem = nullptr;
    std::array<QCheckBox*, 9> Filter {};
};

// The two buttons, placed into the key panel (PanelAddSearchKey) after the customer-number box.
class SearchKeyButtons : public QObject {
    Q_OBJECT
public:
    SearchKeyButtons(MainFormState& state, QFrame* panel);
    // Captions, visibility and enabled state from the shown product and the selected key.
    void Render();
    // EditSearchKey: the dialog for the focused row; returns when it is closed.
    void EditSearchKey();
    // OpenKeyDocumentation and CopyKeyDocumentationLink of the selected key.
    void OpenKeyDocumentation();
    void CopyKeyDocumentationLink();

private:
    const AddSearchKey* SelectedKey() const;
    QString OpenLink(const QString& link);

    MainFormState& m_state;
    QToolButton* BtnAddToAddSearchKey = nullptr;
    QToolButton* BtnAdditionalSearchDocumentation = nullptr;
    QLabel* LnkLabelAddSearchKeyDocu = nullptr; // hidden: holds the link opened last
};

} // namespace pardex
