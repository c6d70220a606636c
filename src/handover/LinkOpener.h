#pragma once
// OpenLink: every address the program opens for the user — link labels and buttons of the detail
// view, the online search, the basket page, the comparison pages, the logo, the new-version
// dialog — goes through one opener that honours the "Browser" preference of the settings dialog:
//   - a web address (http, https) opens in the preferred browser, started with the address as its
//     one argument (no shell); with "SYSTEM", "Int. Explorer" (no such browser here) or a
//     preferred browser that is not installed, in the desktop's default browser;
//   - a local file whose name ends in "Export.html" (the basket page) is treated like a web
//     address: the preferred browser gets its file address;
//   - any other local file or folder opens with the desktop's handler for its type.
// A preferred browser that cannot be started (removed since the program started) gives way to the
// desktop's default browser.

#include "handover/Browsers.h"
#include "handover/Handoff.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pardex {

// What opening a link comes to.
struct LinkLaunch {
    enum class Kind {
        None, // nothing to open (an empty link)
        Browser, // start Program with Arguments; the default browser opens Target if it fails
        DefaultBrowser, // the desktop's default browser opens Target (an address)
        DefaultHandler, // the desktop's handler for the file type opens Target (a local path)
    };
    Kind How = Kind::None;
    QString Target; // the address, or the local path
    QString Program; // Browser: the browser's program
    QStringList Arguments; // Browser: the address, or the basket page's file address
    QString BrowserName; // Browser: "Firefox", "Chromium", ...
    friend bool operator==(const LinkLaunch&, const LinkLaunch&) = default;
};

// The decision for link under the stored "Browser" preference browserSetting, among the
// installed browsers. A "file:" address counts as its local path; other addresses that are not
// web addresses ("mailto:") go to the desktop as they are.
LinkLaunch PlanOpenLink(const QString& link, int browserSetting, const QList<InstalledBrowser>& browsers);

// Carries out a plan: empty on success, else the one message to show.
QString CarryOutLinkLaunch(DesktopLauncher& launcher, const LinkLaunch& launch);

// The program's link opener: the preference as last applied and the browsers of this desktop.
class LinkOpener {
public:
    // The one opener of the program.
    static LinkOpener& Current();

    // The stored "Browser" value in force (at start-up and after the settings dialog).
    void SetBrowserSetting(int setting) { m_setting = setting; }
    int BrowserSetting() const { return m_setting; }
    // The installed browsers, looked up on the desktop once, at first use.
    const QList<InstalledBrowser>& Browsers();
    void SetBrowsers(QList<InstalledBrowser> browsers) { m_browsers = std::move(browsers); }
    // The way to the desktop; null: the system's (tests put their own).
    void SetLauncher(DesktopLauncher* launcher) { m_launcher = launcher; }
    DesktopLauncher& Launcher();

    // OpenLink: empty on success, else the message to show.
    QString Open(const QString& link);

private:
    int m_setting = BrowserSetting::System;
    std::optional<QList<InstalledBrowser>> m_browsers;
    DesktopLauncher* m_launcher = nullptr;
    SystemDesktopLauncher m_system;
};

} // namespace pardex
