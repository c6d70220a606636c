#pragma once
// The main window's version check: after the first activation the automatic check runs the
// version query on its own thread (VersionQueryTask) and shows NewVersiondialog without blocking
// when a newer version exists; CheckNow is the manual check ("Check for New Version now") with
// its messages; the dialog's BtnAutoUpdate runs the signed self-update and ends the program when
// the new one has started. UpdateCheckState decides; this renders and runs.

#include "app/UpdateCheckState.h"
#include "services/VersionQueryTask.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace pardex {

class MainFormState;
class NewVersionDialog;

class UpdateCheckWiring : public QObject {
    Q_OBJECT
public:
    // window: the main window (parent of the dialog and the messages, closed after an update).
    UpdateCheckWiring(MainFormState& state, QWidget* window, UpdateCheckContext context);
    ~UpdateCheckWiring() override;

    // The automatic check of the first activation (today's date: the clock's); true when the
    // query started.
    bool StartAutomaticCheck(QDate today = QDate::currentDate());
    // The manual check ("Check for New Version now"): the query on the GUI thread with the wait
    // cursor, then its messages or the dialog, over parent (the settings dialog; null: the main
    // window).
    void CheckNow(QWidget* parent = nullptr);

    UpdateCheckState& State() { return *m_check; }
    // Another program path, folder, site or connection state (tests run a copy of a program).
    void SetContext(UpdateCheckContext context);
    // How the update reaches outside (SelfUpdateHooks) and how the program ends after it; the
    // default ending closes the main window (saving the preferences) and quits.
    void SetUpdateHooks(SelfUpdateHooks hooks, std::function<void()> endProgram);
    // The dialog while it is open; null otherwise.
    NewVersionDialog* Dialog() const;

Q_SIGNALS:
    // The background query answered (also when nothing is shown).
    void LatestVersionKnown(const QString& latestVersion);

private:
    void ShowDialog(const NewVersionDialogState& state, QWidget* parent);
    void RunAutoUpdate();

    MainFormState& m_state;
    std::unique_ptr<UpdateCheckState> m_check;
    QWidget* m_window;
    SelfUpdateHooks m_hooks;
    std::function<void()> m_endProgram;
    VersionQueryTask m_task;
    QPointer<NewVersionDialog> m_dialog;
    NewVersionDialogState m_dialogState;
};

// The version check's facts of the running program: its version, path and folder, the dealer
// edition of the build, the site settings and the fact Online.
UpdateCheckContext ProgramUpdateContext(const MainFormState& state);

} // namespace pardex
