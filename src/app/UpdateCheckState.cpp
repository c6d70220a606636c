/*
 * Holds what the main window's version check needs and turns it into decisions: whether the
 * automatic check is due, the service context for the query, whether an announced version calls
 * for the new-version dialog, the dialog's facts and captions, and the self-update request. The
 * preferences, store and language are held by reference and must outlive the object. Only
 * StartAutomaticCheck writes to them. Download addresses come from the current language's site
 * base, except the self-update address, which uses the configured site host.
 */
#include "app/UpdateCheckState.h"

#include "app/AppPreferences.h"
#include "base/Environment.h"
#include "base/PreferenceStore.h"
#include "catalogue/LanguageState.h"
#include "services/UpdateSignature.h"

#include <QUrl>

namespace pardex {

UpdateCheckState::UpdateCheckState(
    UpdateCheckContext context, AppPreferences& preferences, PreferenceStore& store, const LanguageState& language)
    : m_context(std::move(context))
    , m_prefs(preferences)
    , m_store(store)
    , m_language(language)
{
}

bool UpdateCheckState::StartAutomaticCheck(QDate today)
{
    if (!VersionCheckDue(m_prefs.LastUpdateChecked, today))
        return false;
    // The date is written before the query runs and even when offline, so a query that fails is
    // not repeated until VersionCheckDue says a check is due again.
    m_prefs.LastUpdateChecked = today;
    m_store.WritePreference(QStringLiteral("LastUpdateChecked"), today);
    m_store.Sync(); // a store that cannot be written asks again at the next start
    return m_context.Online;
}

ServiceContext UpdateCheckState::QueryContext() const
{
    ServiceContext context = ServiceContext::FromSite(m_context.Site, SiteBase());
    // The online flag is taken from the context, not from the site settings.
    context.Online = m_context.Online;
    return context;
}

std::optional<NewVersionDialogState> UpdateCheckState::LatestVersionArrived(const QString& latest) const
{
    // NoLatestVersion is the query's no-answer value. An equal or older version gives no dialog
    // either.
    if (latest == NoLatestVersion || !IsNewerVersion(m_context.InstalledVersion, latest))
        return std::nullopt;
    return Dialog(latest);
}

ManualVersionCheckOutcome UpdateCheckState::ManualCheck(const QString& latest) const
{
    return ManualVersionCheck(m_context.Online, latest, m_context.InstalledVersion, m_language.ProgramString(41));
}

NewVersionDialogState UpdateCheckState::Dialog(const QString& latest) const
{
    NewVersionFacts facts;
    facts.InstalledVersion = m_context.InstalledVersion;
    facts.LatestVersion = latest;
    facts.ProgramFolder = m_context.ProgramFolder;
    facts.AutoUpdatePossible = AutoUpdatePossible();
    const bool dealer = m_context.Dealer && m_context.Dealer->IsDealerEdition();
    // A dealer edition downloads from the dealer's address. Otherwise the address is built from
    // the site base and the language's locale path.
    facts.DownloadUrl
        = dealer ? m_context.Dealer->DealerDownloadUrl : ProgramDownloadUrl(SiteBase(), m_language.Values().LocalePath);
    return PrepareNewVersionDialog(facts);
}

NewVersionCaptions UpdateCheckState::Captions() const
{
    NewVersionCaptions c;
    // Each caption is a program string looked up by number in the current language. AutoUpdate
    // keeps its fixed default text.
    const auto line = [this](int i) { return m_language.ProgramString(i); };
    c.Title = line(126);
    c.InstalledVersion = line(127);
    c.NewVersion = line(128);
    c.ProceedAsFollowing = line(129);
    c.DownloadFrom = line(130);
    c.ReplaceHere = line(131);
    c.CloseNote = line(132);
    c.Ok = line(42);
    return c;
}

bool UpdateCheckState::AutoUpdatePossible() const
{
    const bool dealer = m_context.Dealer && m_context.Dealer->IsDealerEdition();
    // The folder is checked on each call, so the answer can change while the program runs.
    return !dealer && ParseUpdatePublicKey(m_context.Site.UpdatePublicKey).has_value()
        && IsFolderWritable(m_context.ProgramFolder);
}

SelfUpdateRequest UpdateCheckState::UpdateRequest(const QStringList& arguments, const QString& latest) const
{
    SelfUpdateRequest request;
    request.InstalledVersion = m_context.InstalledVersion;
    request.AnnouncedVersion = latest;
    request.ExecutablePath = m_context.ExecutablePath;
    request.DownloadUrl = SelfUpdateUrl(InternationalSiteBase());
    // A key that does not parse becomes an empty byte array. AutoUpdatePossible is false in that
    // case, so the dialog does not offer the update.
    request.PublicKey = ParseUpdatePublicKey(m_context.Site.UpdatePublicKey).value_or(QByteArray());
    request.Arguments = arguments;
    request.Http = QueryContext().Http;
    request.Http.TotalLimit = {}; // a program of some megabytes takes as long as it takes
    return request;
}

QString UpdateCheckState::SiteBase() const
{
    return m_language.Values().SiteBase;
}

QString UpdateCheckState::InternationalSiteBase() const
{
    const QString scheme = QUrl(SiteBase()).scheme();
    return (scheme.isEmpty() ? QStringLiteral("https") : scheme) + QLatin1String("://") + m_context.Site.SiteHost
        + QLatin1Char('/');
}

} // namespace pardex
