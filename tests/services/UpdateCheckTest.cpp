// The version check: reading the version reply, comparing versions, how often the program asks,
// what the new-version dialog and the manual check show, and the query against the simulator.

#include "services/UpdateCheck.h"
#include "services/VersionQueryTask.h"
#include "support/ServicesSimProcess.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

#include <atomic>

using namespace pardex;
using pardex::test::ServicesSimProcess;

namespace {

HttpOptions QuickOptions()
{
    HttpOptions options;
    options.ConnectTimeout = std::chrono::milliseconds(5000);
    options.StallTimeout = std::chrono::milliseconds(5000);
    options.TotalLimit = std::chrono::milliseconds(10000);
    return options;
}

// Builds a context that sends every request to the simulator's base address with the short limits,
// leaving all other fields at their defaults; the first query in the simulator test succeeds with
// it, so a default context counts as online.
ServiceContext SimContext(const ServicesSimProcess& sim)
{
    ServiceContext context;
    context.SiteBase = sim.BaseUrl();
    context.Http = QuickOptions();
    return context;
}

} // namespace

TEST(UpdateCheckTest, LatestVersionIsReadFromTheFourthLine)
{
    struct Case {
        const char* reply;
        const char* latest;
    };
    const Case cases[] = {
        // The element indented by two blanks, lines ending in CR LF.
        {"<?xml version=\"1.0\"?>\r\n<versions>\r\n  <product>Pardex</product>\r\n  <versionId>2023.05</versionId>\r\n"
         "</versions>\r\n",
            "2023.05"},
        // Lines ending in LF only or in CR only.
        {"a\nb\nc\n<versionId>2099.01</versionId>\n", "2099.01"},
        {"a\rb\rc\r<versionId>2024.11</versionId>", "2024.11"},
        // Any text on line 4 that begins with "20" once the marks are gone.
        {"a\nb\nc\n 20x \n", "20x"},
        // Not a version: another start, another line, too few lines, empty.
        {"a\nb\nc\n<versionId>1999.01</versionId>\n", "-1"},
        {"<versionId>2023.05</versionId>\nb\nc\nd\n", "-1"},
        {"a\nb\n<versionId>2023.05</versionId>\n", "-1"},
        {"", "-1"},
        // A status page of a proxy.
        {"<html>\n<head>\n<title>Login</title>\n<body>Please log in</body>\n", "-1"},
    };
    // The raw reply is streamed into the failure message so that a failing case names its input.
    for (const Case& c : cases)
        EXPECT_EQ(LatestVersionFromReply(QString::fromUtf8(c.reply)), QString::fromUtf8(c.latest)) << c.reply;
}

// The cases show that parts are compared as numbers: "2023.9" is older than "2023.10" although a
// text comparison would order them the other way, and an extra part makes "2023.02.1" newer than
// "2023.02". The "-1" marker for a failed query, the "20x" reply and an empty string are never
// newer, so a failed query never leads to the new-version dialog.
TEST(UpdateCheckTest, NewerVersionsCompareByTheirParts)
{
    struct Case {
        const char* installed;
        const char* latest;
        bool newer;
    };
    const Case cases[] = {
        {"2023.02", "2023.05", true},
        {"2023.02", "2023.02", false},
        {"2023.05", "2023.02", false},
        {"2023.02", "2099.01", true},
        {"2023.12", "2024.01", true},
        {"2023.02", "2023.10", true}, // "2023.10" > "2023.02" ordinally too
        {"2023.9", "2023.10", true}, // numeric, where the ordinal comparison would say no
        {"2023.02", "2023.02.1", true},
        {"2023.02", "-1", false},
        {"2023.02", "20x", false},
        {"2023.02", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(QString::fromUtf8(c.installed), QString::fromUtf8(c.latest)), c.newer)
            << c.installed << " -> " << c.latest;
}

// A null QDate means no check has happened yet, and the check is then always due. Otherwise the
// last check must lie at least three days back. For example, a check two days ago is not due and
// one three days ago is due, so at most one automatic check happens in any three-day span.
TEST(UpdateCheckTest, AutomaticCheckAtMostEveryOtherDay)
{
    const QDate today(2026, 12, 13);
    EXPECT_TRUE(VersionCheckDue(QDate(), today)); // never checked
    EXPECT_FALSE(VersionCheckDue(today, today));
    EXPECT_FALSE(VersionCheckDue(today.addDays(-1), today));
    EXPECT_FALSE(VersionCheckDue(today.addDays(-2), today));
    EXPECT_TRUE(VersionCheckDue(today.addDays(-3), today));
    EXPECT_TRUE(VersionCheckDue(today.addYears(-1), today));
}

// Each address is the base, which ends in a slash, followed by a fixed path. The program download
// uses the given locale code, while the self-update address always uses the en-gb_gb path. The
// signature address is the download address with ".sig" appended.
TEST(UpdateCheckTest, Addresses)
{
    const QString base = QStringLiteral("https://www.orvex.example/");
    EXPECT_EQ(VersionQueryUrl(base),
        QStringLiteral("https://www.orvex.example/swd/1edc2be1-3e06-8c58-1302-a7e665b1746a/version/"));
    EXPECT_EQ(ProgramDownloadUrl(base, QStringLiteral("de-at_at")),
        QStringLiteral("https://www.orvex.example/net/de-at_at/SupportPortal/Downloads/363471/Pardex.exe"));
    EXPECT_EQ(SelfUpdateUrl(base),
        QStringLiteral("https://www.orvex.example/net/en-gb_gb/SupportPortal/Downloads/363471/Pardex.exe"));
    EXPECT_EQ(UpdateSignatureUrl(SelfUpdateUrl(base)),
        QStringLiteral("https://www.orvex.example/net/en-gb_gb/SupportPortal/Downloads/363471/Pardex.exe.sig"));
}

TEST(UpdateCheckTest, NewVersionDialogOffersTheUpdateOnlyWhereItIsPossible)
{
    NewVersionFacts facts;
    facts.InstalledVersion = QStringLiteral("2023.02");
    facts.LatestVersion = QStringLiteral("2023.05");
    facts.ProgramFolder = QStringLiteral("/opt/pardex");
    facts.DownloadUrl
        = QStringLiteral("https://www.orvex.example/net/en-gb_gb/SupportPortal/Downloads/363471/Pardex.exe");

    facts.AutoUpdatePossible = true;
    // Both version labels are the program name, " V. " and the version; the folder and download
    // address are copied unchanged.
    NewVersionDialogState s = PrepareNewVersionDialog(facts);
    EXPECT_EQ(s.LabelVAlt, QStringLiteral("Pardex V. 2023.02"));
    EXPECT_EQ(s.LabelVNeu, QStringLiteral("Pardex V. 2023.05"));
    EXPECT_EQ(s.Label_my_File_Location, QStringLiteral("/opt/pardex"));
    EXPECT_EQ(s.Label_Sharepoint, facts.DownloadUrl);
    EXPECT_TRUE(s.BtnAutoUpdateVisible);
    EXPECT_FALSE(s.ManualInstructionsVisible);

    // A failed update takes the button away and shows the instructions and the reason.
    s.UpdateFailed(QStringLiteral("Cannot delete /opt/pardex/pardex.old"));
    EXPECT_FALSE(s.BtnAutoUpdateVisible);
    EXPECT_TRUE(s.ManualInstructionsVisible);
    EXPECT_EQ(s.Message, QStringLiteral("Cannot delete /opt/pardex/pardex.old"));

    // A read-only folder (or a dealer edition) leaves only the manual instructions.
    facts.AutoUpdatePossible = false;
    // A freshly prepared state again takes the button's visibility from AutoUpdatePossible alone.
    s = PrepareNewVersionDialog(facts);
    EXPECT_FALSE(s.BtnAutoUpdateVisible);
    EXPECT_TRUE(s.ManualInstructionsVisible);
}

// Offline gives two messages, the connection notice first. Online with no version gives only the
// second. A newer version opens the dialog and shows no messages. An equal version shows the given
// text, a blank, then the program name and the installed version.
TEST(UpdateCheckTest, ManualCheckMessages)
{
    const QString latestText = QStringLiteral("You are already running the latest version");
    const QString installed = QStringLiteral("2023.02");

    ManualVersionCheckOutcome o = ManualVersionCheck(false, NoLatestVersion, installed, latestText);
    EXPECT_EQ(o.Messages,
        QStringList({QStringLiteral("Sorry, seems you are not connected to the internet."),
            QStringLiteral("Sorry, unable to check for new version online.")}));
    EXPECT_FALSE(o.ShowDialog);

    o = ManualVersionCheck(true, NoLatestVersion, installed, latestText);
    EXPECT_EQ(o.Messages, QStringList {QStringLiteral("Sorry, unable to check for new version online.")});
    EXPECT_FALSE(o.ShowDialog);

    o = ManualVersionCheck(true, QStringLiteral("2023.05"), installed, latestText);
    EXPECT_TRUE(o.Messages.isEmpty());
    EXPECT_TRUE(o.ShowDialog);

    o = ManualVersionCheck(true, QStringLiteral("2023.02"), installed, latestText);
    EXPECT_EQ(o.Messages, QStringList {QStringLiteral("You are already running the latest version Pardex V. 2023.02")});
    EXPECT_FALSE(o.ShowDialog);
}

TEST(UpdateCheckTest, QueryAgainstTheSimulator)
{
    // The simulator is started so that its version reply carries "2099.01" on the line the reader
    // takes.
    ServicesSimProcess sim({QStringLiteral("--latest-version"), QStringLiteral("2099.01")});
    ASSERT_TRUE(sim.Started());
    ServiceContext context = SimContext(sim);
    QStringList failures;
    // Each failure is recorded as the service name, a blank and the reason, so the check below can
    // match the name at the start.
    context.OnFailure = [&](const ServiceFailure& f) { failures << f.Service + QLatin1Char(' ') + f.Reason; };

    EXPECT_EQ(QueryLatestVersion(context), QStringLiteral("2099.01"));
    // value(0) gives an empty object when nothing was recorded, so the header checks fail instead
    // of reading out of range.
    const QJsonObject request = sim.RequestsTo(QStringLiteral("version")).value(0);
    EXPECT_EQ(request.value("userAgent").toString(), QStringLiteral("pardex"));
    EXPECT_EQ(request.value("contentType").toString(), QStringLiteral("text/xml"));

    // A failing service and a cut reply give "-1"; the failed request is named.
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("status500"), QStringLiteral("version")));
    // An HTTP 500 must be reported exactly once through OnFailure and still give the "-1" marker.
    EXPECT_EQ(QueryLatestVersion(context), NoLatestVersion);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().startsWith(QStringLiteral("version service"))) << failures.first().toStdString();
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("malformed"), QStringLiteral("version")));
    EXPECT_EQ(QueryLatestVersion(context), NoLatestVersion);

    // Offline nothing is asked.
    ASSERT_TRUE(sim.Reset());
    context.Online = false;
    EXPECT_EQ(QueryLatestVersion(context), NoLatestVersion);
    EXPECT_TRUE(sim.RequestsTo(QStringLiteral("version")).isEmpty());

    // A service that is down.
    context.Online = true;
    // Nothing listens on this port, so the connection is refused quickly instead of running into
    // the time limits.
    context.SiteBase = QStringLiteral("http://127.0.0.1:%1/").arg(pardex::test::ClosedLocalPort());
    EXPECT_EQ(QueryLatestVersion(context), NoLatestVersion);
}

// Start runs the given function on another thread and emits Finished with its result on the thread
// that called Start.
TEST(UpdateCheckTest, BackgroundQueryAnswersOnTheStartingThread)
{
    VersionQueryTask task;
    QSignalSpy finished(&task, &VersionQueryTask::Finished);
    QThread* queryThread = nullptr;
    ASSERT_TRUE(task.Start([&queryThread] {
        queryThread = QThread::currentThread();
        return QStringLiteral("2099.01");
    }));
    EXPECT_TRUE(task.Running());
    // While a run is in progress Start refuses and returns false, and the second function is never
    // run.
    EXPECT_FALSE(task.Start([] { return QString(); })); // one run at a time
    // Waits up to ten seconds while running the event loop, which lets the signal queued from the
    // worker thread arrive.
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("2099.01"));
    // The query ran away from the test thread, while the signal was received on it.
    EXPECT_NE(queryThread, QThread::currentThread());
    EXPECT_FALSE(task.Running());

    // A task destroyed while its query runs waits for the query to end (no thread is cut off).
    std::atomic<bool> ended {false};
    {
        VersionQueryTask shortLived;
        ASSERT_TRUE(shortLived.Start([&ended] {
            QThread::msleep(50); // a request in flight
            ended = true;
            return QStringLiteral("2023.05");
        }));
    }
    EXPECT_TRUE(ended);
}
