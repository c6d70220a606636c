/*
 * Connects the update check to the UI. UpdateCheckState decides when to check and what to show.
 * VersionQueryTask runs the automatic query, and CheckNow runs the manual one. ShowDialog keeps
 * one NewVersionDialog, which can start the self-update. After a successful update the program
 * ends through m_endProgram, which by default closes the main window and quits.
 */
#include "app/ui/UpdateCheckWiring.h"

#include "app/MainFormState.h"
#include "app/Version.h"
#include "app/ui/NewVersionDialog.h"
#include "base/Environment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace pardex {

UpdateCheckContext ProgramUpdateContext(const MainFormState& state)
{
    UpdateCheckContext c;
    c.InstalledVersion = ProgramVersion();
    c.ProgramFolder = state.ProgramFolder();
    // The executable's file name is joined to the program folder: with folder P and a running
    // x/pardex.exe, the path is P/pardex.exe.
    c.ExecutablePath
        = QDir(state.ProgramFolder()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    c.Online = state.Online();
    c.Dealer = &BuildDealerEdition();
    c.Site = SiteSettings::Current();
    return c;
}

UpdateCheckWiring::UpdateCheckWiring(MainFormState& state, QWidget* window, UpdateCheckContext context)
    : QObject(window)
    , m_state(state)
    , m_window(window)
{
    SetContext(std::move(context));
    m_endProgram = [this] {
        // The window's close handler saves the preferences; when the user keeps the window
        // open there (settings that could not be saved), this program goes on.
        if (m_window->close())
            QCoreApplication::quit();
    };
    // The latest version is always re-emitted, even when the window is hidden and no dialog is
    // offered.
    connect(&m_task, &VersionQueryTask::Finished, this, [this](const QString& latest) {
        // Nothing is shown over a window that is already going.
        if (m_window->isVisible()) {
            if (const std::optional<NewVersionDialogState> dialog = m_check->LatestVersionArrived(latest))
                ShowDialog(*dialog, m_window);
        }
        Q_EMIT LatestVersionKnown(latest);
    });
}

UpdateCheckWiring::~UpdateCheckWiring() = default;

NewVersionDialog* UpdateCheckWiring::Dialog() const
{
    return m_dialog;
}

void UpdateCheckWiring::SetContext(UpdateCheckContext context)
{
    // Replacing the context replaces the whole check state, so anything the previous one held is
    // dropped.
    m_check = std::make_unique<UpdateCheckState>(
        std::move(context), m_state.Preferences(), m_state.Store(), m_state.Language());
}

void UpdateCheckWiring::SetUpdateHooks(SelfUpdateHooks hooks, std::function<void()> endProgram)
{
    m_hooks = std::move(hooks);
    m_endProgram = std::move(endProgram);
}

bool UpdateCheckWiring::StartAutomaticCheck(QDate today)
{
    if (!m_check->StartAutomaticCheck(today))
        return false;
    // The query context is copied into the task function now, so the query uses the context in
    // force when the check started.
    return m_task.Start([context = m_check->QueryContext()] { return QueryLatestVersion(context); });
}

void UpdateCheckWiring::CheckNow(QWidget* parent)
{
    if (!parent)
        parent = m_window;
    // The manual check blocks the UI thread under a wait cursor, which is restored before any
    // message box appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString latest = QueryLatestVersion(m_check->QueryContext());
    QGuiApplication::restoreOverrideCursor();
    const ManualVersionCheckOutcome outcome = m_check->ManualCheck(latest);
    for (const QString& message : outcome.Messages) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Pardex"), message, QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("VersionCheckMessage"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    if (outcome.ShowDialog)
        ShowDialog(m_check->Dialog(latest), parent);
}

void UpdateCheckWiring::ShowDialog(const NewVersionDialogState& state, QWidget* parent)
{
    m_dialogState = state;
    // A dialog parented to another window is discarded so that the new one sits over the caller.
    // The main window gets a modeless dialog, and any other parent gets a window-modal one.
    if (m_dialog && m_dialog->parentWidget() != parent)
        delete m_dialog;
    if (!m_dialog) {
        m_dialog = new NewVersionDialog(m_check->Captions(), parent);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_dialog, &NewVersionDialog::AutoUpdateRequested, this, &UpdateCheckWiring::RunAutoUpdate);
    }
    m_dialog->Render(m_dialogState);
    if (parent == m_window) {
        m_dialog->show(); // without blocking: the main window stays usable
        m_dialog->raise();
        m_dialog->activateWindow();
    } else {
        m_dialog->open(); // over a modal dialog (the settings), modal to it
    }
}

void UpdateCheckWiring::RunAutoUpdate()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The new program receives this one's arguments, without the program path at index zero.
    const SelfUpdateResult result = RunSelfUpdate(
        m_check->UpdateRequest(QCoreApplication::arguments().mid(1), m_dialogState.LatestVersion), m_hooks);
    QGuiApplication::restoreOverrideCursor();
    if (result.Updated) {
        // The new program runs: this one ends the way a user closes it (the preferences are saved).
        if (m_dialog)
            m_dialog->close();
        m_endProgram();
        return;
    }
    // On failure the dialog stays open and shows the message the update returned.
    m_dialogState.UpdateFailed(result.Message);
    if (m_dialog)
        m_dialog->Render(m_dialogState);
}

} // namespace pardex
