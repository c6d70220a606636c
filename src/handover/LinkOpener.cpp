/*
 * PlanOpenLink turns a link into a LinkLaunch decision without touching the desktop, and
 * CarryOutLinkLaunch executes that decision through a DesktopLauncher, falling back to the default
 * browser when the chosen one fails. LinkOpener is the shared instance that holds the preference,
 * caches the browser list found on first use and chooses the launcher, so Open always plans with
 * the current setting. Keeping planning apart from execution lets the decision be compared as a
 * plain value.
 */
#include "handover/LinkOpener.h"

#include "handover/MailDraft.h"

#include <QFileInfo>
#include <QUrl>

namespace pardex {

namespace {

bool IsBasketPage(const QString& path)
{
    // Only the file name is checked, ignoring case, so "/tmp/export.html" and "/tmp/MyExport.html"
    // both count as the basket page.
    return QFileInfo(path).fileName().endsWith(QLatin1String("Export.html"), Qt::CaseInsensitive);
}

LinkLaunch InBrowser(const InstalledBrowser* browser, const QString& target, const QString& argument)
{
    LinkLaunch launch;
    launch.Target = target;
    // A null browser means the setting names no installed browser, and Target alone goes to the
    // desktop's default browser.
    if (!browser) {
        launch.How = LinkLaunch::Kind::DefaultBrowser;
        return launch;
    }
    launch.How = LinkLaunch::Kind::Browser;
    launch.Program = browser->Program;
    launch.Arguments = QStringList {argument};
    launch.BrowserName = browser->Name;
    return launch;
}

} // namespace

LinkLaunch PlanOpenLink(const QString& link, int browserSetting, const QList<InstalledBrowser>& browsers)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return {};
    const InstalledBrowser* browser = BrowserForSetting(browserSetting, browsers);
    // A leading slash marks an absolute local path; it is handled before URL parsing, so it is
    // never read as a relative address.
    if (trimmed.startsWith(u'/')) {
        if (IsBasketPage(trimmed)) {
            const QString address = QUrl::fromLocalFile(trimmed).toString(QUrl::FullyEncoded);
            return InBrowser(browser, address, address);
        }
        return {LinkLaunch::Kind::DefaultHandler, trimmed, {}, {}, {}};
    }
    const QUrl url(trimmed, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty())
        return {};
    // A file address is planned again as its local path; the recursion ends because that path
    // starts with a slash, and a relative one plans nothing.
    if (scheme == QLatin1String("file"))
        return url.toLocalFile().startsWith(u'/') ? PlanOpenLink(url.toLocalFile(), browserSetting, browsers)
                                                  : LinkLaunch {};
    // Blanks and other characters an address may not hold are percent-encoded, so the browser
    // gets one well-formed address (which, beginning with the scheme, is never taken for an option).
    const QString encoded = url.toString(QUrl::FullyEncoded);
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return InBrowser(browser, encoded, encoded);
    // Addresses that are neither http nor https with a host, such as "mailto:", go to the
    // desktop's default browser as their encoded form.
    return {LinkLaunch::Kind::DefaultBrowser, encoded, {}, {}, {}};
}

QString CarryOutLinkLaunch(DesktopLauncher& launcher, const LinkLaunch& launch)
{
    const auto inDefaultBrowser = [&] {
        return launcher.OpenUrl(launch.Target) ? QString()
                                               : CouldNotStartMessage(QStringLiteral("the web browser"),
                                                   QStringLiteral("No program opens web addresses."));
    };
    switch (launch.How) {
    case LinkLaunch::Kind::None:
        return {};
    case LinkLaunch::Kind::Browser: {
        QString error;
        // The start error is dropped: a failed browser start is not shown and falls back to the
        // default browser, and only a failure there produces a message.
        if (launcher.StartProgram(launch.Program, launch.Arguments, &error))
            return {};
        return inDefaultBrowser();
    }
    case LinkLaunch::Kind::DefaultBrowser:
        return inDefaultBrowser();
    case LinkLaunch::Kind::DefaultHandler:
        return launcher.OpenFile(launch.Target) ? QString()
                                                : QStringLiteral("No program opens \"%1\".").arg(launch.Target);
    }
    // Reached only by a value outside the enumeration, which opens nothing.
    return {};
}

LinkOpener& LinkOpener::Current()
{
    static LinkOpener opener;
    return opener;
}

const QList<InstalledBrowser>& LinkOpener::Browsers()
{
    // The desktop is searched on the first call alone; later calls, and lists set through
    // SetBrowsers, are returned without searching again.
    if (!m_browsers)
        m_browsers = FindBrowsers(BrowserSearchPlaces::FromEnvironment());
    return *m_browsers;
}

DesktopLauncher& LinkOpener::Launcher()
{
    // A launcher that has been set takes precedence; otherwise the opener's own system launcher is
    // used.
    return m_launcher ? *m_launcher : m_system;
}

QString LinkOpener::Open(const QString& link)
{
    return CarryOutLinkLaunch(Launcher(), PlanOpenLink(link, m_setting, Browsers()));
}

} // namespace pardex
