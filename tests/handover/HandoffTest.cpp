/*
 * Checks handing product summaries to a mail program, a word processor or a browser through
 * test::RecordingLauncher. The launcher records started command lines, opened files and URLs, and
 * can be told that starting or opening fails. SendToMailOrWord writes a file into the given
 * folder, then either starts the named program or asks the desktop to open the file. It returns an
 * empty string on success, or a two-line CRLF message on failure.
 */
#include "handover/Handoff.h"

#include "support/RecordingLauncher.h"
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The plain-text and HTML forms of a summary, in that order.
SummaryBuffers Summary()
{
    return {QStringLiteral("Standard cylinder\r\n"), QStringLiteral("<body><b>Standard cylinder</b></body>")};
}

// Without a mail program path, the draft is written as Pardex.eml, marked unsent and opened
// through the desktop handler; nothing is started.
TEST(HandoffTest, MailDraftOpensWithTheDesktopHandler)
{
    QTemporaryDir dir;
    test::RecordingLauncher launcher;
    EXPECT_EQ(SendToMailOrWord(launcher, HandoffTarget::Mail, dir.path(), QStringLiteral("s"), Summary(), QString()),
        QString());
    ASSERT_EQ(launcher.files, QStringList {dir.filePath("Pardex.eml")});
    QFile eml(dir.filePath("Pardex.eml"));
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(eml.readAll().contains("X-Unsent: 1"));
    EXPECT_TRUE(launcher.started.isEmpty());
}

// A Thunderbird path makes the handoff start it with -compose and write the body to
// Pardex-mail.html. If starting fails, the .eml draft is opened instead. Only when that also fails
// is an error returned, carrying the launcher's message.
TEST(HandoffTest, ThunderbirdGetsTheComposeWindowAndFallsBackToTheDraft)
{
    QTemporaryDir dir;
    test::RecordingLauncher launcher;
    const QString tb = QStringLiteral("/usr/bin/thunderbird");
    EXPECT_EQ(
        SendToMailOrWord(launcher, HandoffTarget::Mail, dir.path(), QStringLiteral("s"), Summary(), tb), QString());
    ASSERT_EQ(launcher.started.size(), 1);
    // Only the first two arguments are pinned; the compose specification after them is not
    // checked.
    EXPECT_EQ(launcher.started[0].mid(0, 2), (QStringList {tb, "-compose"}));
    EXPECT_TRUE(QFile::exists(dir.filePath("Pardex-mail.html")));
    EXPECT_TRUE(launcher.files.isEmpty());

    launcher.startWorks = false;
    EXPECT_EQ(
        SendToMailOrWord(launcher, HandoffTarget::Mail, dir.path(), QStringLiteral("s"), Summary(), tb), QString());
    EXPECT_EQ(launcher.files, QStringList {dir.filePath("Pardex.eml")});

    launcher.openWorks = false;
    EXPECT_EQ(SendToMailOrWord(launcher, HandoffTarget::Mail, dir.path(), QStringLiteral("s"), Summary(), tb),
        QStringLiteral("Could not start the mail program\r\nexecvp: No such file or directory"));
}

// The word-processor target writes an ODF text file named from the given time down to
// milliseconds, so sends at different times keep separate files.
TEST(HandoffTest, WordProcessorGetsANewDocumentMadeFromAnOdfFile)
{
    QTemporaryDir dir;
    const QDateTime now(QDate(2026, 12, 13), QTime(12, 5, 9, 42));
    const QString path = dir.filePath("Pardex-20261213-120509-042.odt");
    const QString writer = QStringLiteral("/usr/bin/libreoffice");
    const auto send = [&](test::RecordingLauncher& launcher, const QString& program, const QDateTime& time) {
        return SendToMailOrWord(launcher, HandoffTarget::WordProcessor, dir.path(), {}, Summary(), {}, program, time);
    };

    // With Writer: a new, untitled document from the file, in the running instance.
    test::RecordingLauncher withWriter;
    EXPECT_EQ(send(withWriter, writer, now), QString());
    // LibreOffice gets --writer and -n before the file path, and the desktop handler is not used.
    EXPECT_EQ(withWriter.started, (QList<QStringList> {{writer, "--writer", "-n", path}}));
    EXPECT_TRUE(withWriter.files.isEmpty());
    QFile odt(path);
    ASSERT_TRUE(odt.open(QIODevice::ReadOnly));
    const QByteArray bytes = odt.readAll();
    // An ODF file is a zip package, so it begins with the PK signature and names its text-document
    // media type inside.
    EXPECT_TRUE(bytes.startsWith("PK")); // an ODF package
    EXPECT_TRUE(bytes.contains("application/vnd.oasis.opendocument.text"));

    // The next document does not write over the first one.
    EXPECT_EQ(send(withWriter, writer, now.addSecs(1)), QString());
    EXPECT_TRUE(QFile::exists(dir.filePath("Pardex-20261213-120510-042.odt")));
    EXPECT_TRUE(QFile::exists(path));

    // Writer that does not start, or none: the desktop's handler opens the file.
    test::RecordingLauncher failing;
    failing.startWorks = false;
    // Success is still reported when the program fails to start, because the desktop handler then
    // opens the file.
    EXPECT_EQ(send(failing, writer, now), QString());
    EXPECT_EQ(failing.files, QStringList {path});
    test::RecordingLauncher none;
    EXPECT_EQ(send(none, QString(), now), QString());
    EXPECT_TRUE(none.started.isEmpty());
    EXPECT_EQ(none.files, QStringList {path});

    // Nothing takes it: one message naming what was missing.
    none.openWorks = false;
    // With no program and no handler, the second line names the .odt file type; with a program
    // that failed, the launcher's own error is passed on instead.
    EXPECT_EQ(send(none, QString(), now),
        QStringLiteral("Could not start the word processor\r\nNo program opens OpenDocument text files (.odt)."));
    failing.openWorks = false;
    EXPECT_EQ(send(failing, writer, now),
        QStringLiteral("Could not start the word processor\r\nexecvp: No such file or directory"));
    // A folder that does not exist also fails, with the mail program heading line.
    EXPECT_TRUE(SendToMailOrWord(none, HandoffTarget::Mail, dir.filePath("missing"), {}, Summary(), {})
                    .startsWith(QLatin1String("Could not start the mail program\r\n")));
}

// A browser gets the address as its single argument, so characters such as ; reach it untouched;
// with no browser, the address goes to the desktop URL handler. Addresses that are not web links,
// including one shaped like an option, are refused.
TEST(HandoffTest, BrowsersGetTheAddressAsTheirOneArgument)
{
    test::RecordingLauncher launcher;
    const InstalledBrowser firefox {
        BrowserKind::Firefox, QStringLiteral("Firefox"), QStringLiteral("/usr/bin/firefox")};
    EXPECT_EQ(OpenInBrowser(launcher, &firefox, QStringLiteral("https://h/a?x=1;rm")), QString());
    EXPECT_EQ(launcher.started, (QList<QStringList> {{"/usr/bin/firefox", "https://h/a?x=1;rm"}}));
    EXPECT_EQ(OpenInBrowser(launcher, nullptr, QStringLiteral("https://h/")), QString());
    EXPECT_EQ(launcher.urls, QStringList {"https://h/"});
    EXPECT_FALSE(OpenInBrowser(launcher, &firefox, QStringLiteral("--new-instance")).isEmpty());
    EXPECT_FALSE(OpenInBrowser(launcher, nullptr, QStringLiteral("file:///etc/passwd")).isEmpty());
    // The refused calls started nothing, so only the first start is recorded.
    EXPECT_EQ(launcher.started.size(), 1);
    launcher.startWorks = false;
    // The failure message names the browser by its display name, then gives the launcher's error.
    EXPECT_EQ(OpenInBrowser(launcher, &firefox, QStringLiteral("https://h/")),
        QStringLiteral("Could not start Firefox\r\nexecvp: No such file or directory"));
}

} // namespace
} // namespace pardex
