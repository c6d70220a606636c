#pragma once
// TNewVersiondialog: the installed and the new version, the automatic update (BtnAutoUpdate) when
// it is possible, and otherwise the manual instructions with the download page
// (Label_Sharepoint) and the program folder (Label_my_File_Location). It renders
// NewVersionDialogState; the update itself is the owner's (UpdateCheckWiring).

#include "app/UpdateCheckState.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

namespace pardex {

class NewVersionDialog : public QDialog {
    Q_OBJECT
public:
    NewVersionDialog(const NewVersionCaptions& captions, QWidget* parent = nullptr);

    void Render(const NewVersionDialogState& state);

Q_SIGNALS:
    void AutoUpdateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* LabelVAlt = nullptr;
    QLabel* LabelVNeu = nullptr;
    QLabel* Label_Sharepoint = nullptr;
    QLabel* Label_my_File_Location = nullptr;
    QLabel* LabelMessage = nullptr;
    QPushButton* BtnAutoUpdate = nullptr;
    QPushButton* Button3 = nullptr;
    QWidget* PanelManual = nullptr;
};

} // namespace pardex
