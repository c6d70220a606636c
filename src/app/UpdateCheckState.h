#pragma once
// The version check as the main window runs it: the automatic check after the first activation
// (at most every other day, "LastUpdateChecked" written at once), the handler of its answer, the
// manual check, the new-version dialog's texts and the request of the automatic update. The
// window (app/ui/UpdateCheckWiring) only runs the query on its task and renders the results.

#include "base/SiteSettings.h"
#include "services/SelfUpdate.h"
#include "services/UpdateCheck.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace pardex {

class LanguageState;
class PreferenceStore;
struct AppPreferences;
struct DealerEdition;

// The captions of TNewVersiondialog in the current language (program strings 42, 126 … 132).
struct NewVersionCaptions {
    QString Title; // 126 "There is a new version available for download"
    QString InstalledVersion; // 127 "Installed version:"
    QString NewVersion; // 128 "New version: "
    QString ProceedAsFollowing; // 129
    QString DownloadFrom; // 130 "1. Download new version from"
    QString ReplaceHere; // 131 "2. and replace here"
    QString CloseNote; // 132 "Note: Make sure to close Orvex Pardex before replacing the file."
    QString Ok; // 42 "OK"
    QString AutoUpdate = QStringLiteral("Update automatically"); // BtnAutoUpdate
};

// What the version check reads of the program.
struct UpdateCheckContext {
    QString InstalledVersion; // ProgramVersion()
    QString ExecutablePath; // the running program
    QString ProgramFolder;
    bool Online = true;
    const DealerEdition* Dealer = nullptr; // null: the standard edition
    SiteSettings Site = SiteSettings::Current();
};

class UpdateCheckState {
public:
    UpdateCheckState(
        UpdateCheckContext context, AppPreferences& preferences, PreferenceStore& store, const LanguageState& language);

    // The automatic check after the first activation: when it is due, today becomes
    // "LastUpdateChecked" (stored at once, before the query runs) and the result is true: the
    // caller starts the query. Offline the date is stored and nothing is asked.
    bool StartAutomaticCheck(QDate today);
    // The context of the version query: a copy the query thread owns.
    ServiceContext QueryContext() const;

    // The answer of the background query: the dialog when the answer is a newer version,
    // nothing for "-1" or an older or equal version.
    std::optional<NewVersionDialogState> LatestVersionArrived(const QString& latest) const;
    // The manual check's messages for the answer of a query run now.
    ManualVersionCheckOutcome ManualCheck(const QString& latest) const;

    NewVersionDialogState Dialog(const QString& latest) const;
    NewVersionCaptions Captions() const;
    // The automatic update is offered: program folder writable, no dealer edition and an update
    // key configured for the site.
    bool AutoUpdatePossible() const;
    // The request of BtnAutoUpdate for the announced version latest; the new program gets
    // arguments.
    SelfUpdateRequest UpdateRequest(const QStringList& arguments, const QString& latest) const;

private:
    QString SiteBase() const; // of the current language
    QString InternationalSiteBase() const; // the maker's web site (not the Chinese host)

    UpdateCheckContext m_context;
    AppPreferences& m_prefs;
    PreferenceStore& m_store;
    const LanguageState& m_language;
};

} // namespace pardex
