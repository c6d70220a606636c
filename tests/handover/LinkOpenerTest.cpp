/*
 * Checks how a link becomes a launch plan and how that plan is carried out. PlanOpenLink takes the
 * link, the browser preference as an int and the installed browsers. It returns a LinkLaunch whose
 * Kind, Target, Program and Arguments say how the link is opened. CarryOutLinkLaunch runs that
 * plan through a DesktopLauncher and returns an error text, which is empty on success.
 * LinkOpener::Current() ties both to a stored launcher, browser list and preference, and
 * RecordingLauncher records the program starts, addresses and files it is handed.
 */
#include "handover/LinkOpener.h"
#include "support/RecordingLauncher.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The installed browsers every plan below is made against: one Firefox-kind and one Chrome-kind
// entry, each with its program path. No Edge entry is listed, so the Edge preference has nothing
// to start and falls back to the default browser.
const QList<InstalledBrowser> Installed {
    {BrowserKind::Firefox, QStringLiteral("Firefox"), QStringLiteral("/usr/bin/firefox")},
    {BrowserKind::Chrome, QStringLiteral("Chromium"), QStringLiteral("/usr/bin/chromium")},
};

TEST(LinkOpenerTest, PreferredBrowserDecidesForWebAddressesAndTheBasketPage)
{
    const QString page = QStringLiteral("https://www.example.com/a/8100554/");
    const QString basket = QStringLiteral("/tmp/pardex/Export.html");
    const QString basketUrl = QStringLiteral("file:///tmp/pardex/Export.html");
    using K = LinkLaunch::Kind;
    // One row per link and preference; setting is an int, so values no BrowserSetting names, such
    // as 17 and -1, can be fed in and must fall back to the default.
    const struct {
        QString link;
        int setting;
        K how;
        QString target;
        QString program; // Browser: the program started
    } cases[] = {
        {page, BrowserSetting::Firefox, K::Browser, page, QStringLiteral("/usr/bin/firefox")},
        {page, BrowserSetting::Chrome, K::Browser, page, QStringLiteral("/usr/bin/chromium")},
        {QStringLiteral("HTTP://www.example.com/x"), BrowserSetting::Chrome, K::Browser,
            QStringLiteral("http://www.example.com/x"), QStringLiteral("/usr/bin/chromium")},
        // "SYSTEM", a browser that is not installed, "Int. Explorer" and unknown values: the default.
        {page, BrowserSetting::System, K::DefaultBrowser, page, {}},
        {page, BrowserSetting::Edge, K::DefaultBrowser, page, {}},
        {page, BrowserSetting::InternetExplorer, K::DefaultBrowser, page, {}},
        {page, 17, K::DefaultBrowser, page, {}},
        {page, -1, K::DefaultBrowser, page, {}},
        // The basket page is opened like a web address, by its file address.
        {basket, BrowserSetting::Firefox, K::Browser, basketUrl, QStringLiteral("/usr/bin/firefox")},
        {basketUrl, BrowserSetting::Chrome, K::Browser, basketUrl, QStringLiteral("/usr/bin/chromium")},
        {basket, BrowserSetting::System, K::DefaultBrowser, basketUrl, {}},
        // Other local files and folders: the desktop's handler whatever the preference.
        {QStringLiteral("/tmp/pardex/datasheet.pdf"), BrowserSetting::Firefox, K::DefaultHandler,
            QStringLiteral("/tmp/pardex/datasheet.pdf"), {}},
        {QStringLiteral("file:///opt/pardex/"), BrowserSetting::Firefox, K::DefaultHandler,
            QStringLiteral("/opt/pardex/"), {}},
        {QStringLiteral("/tmp/Export.html.pdf"), BrowserSetting::Firefox, K::DefaultHandler,
            QStringLiteral("/tmp/Export.html.pdf"), {}},
        // Not web addresses: to the desktop as they are; nothing at all for no address.
        {QStringLiteral("mailto:sales@example.com"), BrowserSetting::Firefox, K::DefaultBrowser,
            QStringLiteral("mailto:sales@example.com"), {}},
        {QString(), BrowserSetting::Firefox, K::None, {}, {}},
        {QStringLiteral("   "), BrowserSetting::Firefox, K::None, {}, {}},
        {QStringLiteral("datasheet.pdf"), BrowserSetting::Firefox, K::None, {}, {}},
    };
    // Each expectation streams the link and the setting, so a failing row can be told apart from
    // the others.
    for (const auto& c : cases) {
        const LinkLaunch launch = PlanOpenLink(c.link, c.setting, Installed);
        EXPECT_EQ(launch.How, c.how) << qPrintable(c.link) << " " << c.setting;
        EXPECT_EQ(launch.Target, c.target) << qPrintable(c.link) << " " << c.setting;
        EXPECT_EQ(launch.Program, c.program) << qPrintable(c.link) << " " << c.setting;
        // A browser launch carries exactly one argument, the target itself; every other kind
        // leaves starting to the desktop and has no arguments.
        if (c.how == K::Browser)
            EXPECT_EQ(launch.Arguments, QStringList {c.target}) << qPrintable(c.link);
        else
            EXPECT_TRUE(launch.Arguments.isEmpty()) << qPrintable(c.link);
    }
}

// Worked example: the query DSBC 32 "x" reaches the browser as DSBC%2032%20%22x%22, each blank
// becoming %20 and each double quote %22.
TEST(LinkOpenerTest, TheBrowserGetsOneWellFormedAddress)
{
    // Blanks and quotes would otherwise reach the browser as they are; the address stays one
    // argument and can never be read as an option.
    const LinkLaunch launch = PlanOpenLink(
        QStringLiteral("https://www.example.com/search?q=DSBC 32 \"x\""), BrowserSetting::Firefox, Installed);
    // ASSERT rather than EXPECT: the argument check below means nothing unless a browser was
    // chosen.
    ASSERT_EQ(launch.How, LinkLaunch::Kind::Browser);
    EXPECT_EQ(launch.Arguments, QStringList {QStringLiteral("https://www.example.com/search?q=DSBC%2032%20%22x%22")});
}

// The launcher's startWorks and openWorks flags decide which of its calls succeed, so one launcher
// walks through success, fallback and total failure in turn.
TEST(LinkOpenerTest, ABrowserThatWillNotStartGivesWayToTheDefault)
{
    test::RecordingLauncher launcher;
    const QString page = QStringLiteral("https://www.example.com/");
    EXPECT_EQ(CarryOutLinkLaunch(launcher, PlanOpenLink(page, BrowserSetting::Firefox, Installed)), QString());
    // On success only the browser program is started, with the page as its one argument, and no
    // address goes to the desktop.
    EXPECT_EQ(launcher.started, (QList<QStringList> {{QStringLiteral("/usr/bin/firefox"), page}}));
    EXPECT_TRUE(launcher.urls.isEmpty());

    launcher.startWorks = false; // removed since the program started
    EXPECT_EQ(CarryOutLinkLaunch(launcher, PlanOpenLink(page, BrowserSetting::Firefox, Installed)), QString());
    // The failed start is followed by opening the address through the desktop, and that success
    // still yields an empty message.
    EXPECT_EQ(launcher.urls, QStringList {page});

    // When the desktop cannot open it either, the message puts the browser failure and the reason
    // on two lines joined by CR LF.
    launcher.openWorks = false;
    EXPECT_EQ(CarryOutLinkLaunch(launcher, PlanOpenLink(page, BrowserSetting::Firefox, Installed)),
        QStringLiteral("Could not start the web browser\r\nNo program opens web addresses."));
    // An empty browser list and SYSTEM plan a local PDF for the desktop's handler; the attempt is
    // recorded in files even though it fails, and the message quotes the path.
    EXPECT_EQ(CarryOutLinkLaunch(launcher, PlanOpenLink(QStringLiteral("/tmp/a.pdf"), BrowserSetting::System, {})),
        QStringLiteral("No program opens \"/tmp/a.pdf\"."));
    EXPECT_EQ(launcher.files, QStringList {QStringLiteral("/tmp/a.pdf")});
}

// LinkOpener::Current() is one shared opener, so the preference set just before Open is the one
// used: Chrome starts /usr/bin/chromium, then SYSTEM hands the same page to the desktop.
TEST(LinkOpenerTest, TheProgramsOpenerFollowsThePreferenceInForce)
{
    test::RecordingLauncher launcher;
    LinkOpener& opener = LinkOpener::Current();
    opener.SetLauncher(&launcher);
    opener.SetBrowsers(Installed);
    const QString page = QStringLiteral("https://www.example.com/");

    opener.SetBrowserSetting(BrowserSetting::Chrome);
    EXPECT_EQ(opener.Open(page), QString());
    opener.SetBrowserSetting(BrowserSetting::System);
    EXPECT_EQ(opener.Open(page), QString());
    EXPECT_EQ(launcher.started, (QList<QStringList> {{QStringLiteral("/usr/bin/chromium"), page}}));
    EXPECT_EQ(launcher.urls, QStringList {page});

    // The launcher is a local of this test, so the shared opener is cleared before it goes out of
    // scope, and its browser list is emptied for the tests that follow.
    opener.SetLauncher(nullptr);
    opener.SetBrowsers({});
}

} // namespace
} // namespace pardex
