/*
 * Checks browser and word-processor discovery against a temporary tree that plays the roles of a
 * PATH folder and a desktop application folder, given as the two lists of FindBrowsers and
 * FindWordProcessor. The tests fix which program names count, that a program must be executable,
 * and that a desktop entry counts only through the program its Exec line names. They also fix the
 * order of results and that each program appears once.
 */
#include "handover/Browsers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Creates the folders and the file, and optionally adds the owner execute bit. An ASSERT_TRUE
// failure inside this void helper returns only from the helper, not from the calling test.
void MakeFile(const QString& path, const QByteArray& content, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Four executables are made, but firefox lacks the execute bit and evil has no browser name.
// Edge's folder is not on the path, so it is reachable only through its desktop entry.
TEST(BrowsersTest, FindsKnownProgramsOnThePathAndInTheApplicationList)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    const QString opt = dir.filePath("opt/edge");
    const QString apps = dir.filePath("share/applications");
    MakeFile(bin + "/chromium", "#!/bin/sh\n", true);
    MakeFile(bin + "/firefox-esr", "#!/bin/sh\n", true);
    MakeFile(bin + "/firefox", "not executable", false);
    MakeFile(bin + "/evil", "#!/bin/sh\n", true);
    MakeFile(opt + "/microsoft-edge", "#!/bin/sh\n", true);
    MakeFile(apps + "/microsoft-edge.desktop",
        "[Desktop Entry]\nName=Microsoft Edge\nExec=" + opt.toUtf8() + "/microsoft-edge %U\n", false);
    // An entry named like a browser whose Exec names another program is not taken.
    MakeFile(apps + "/google-chrome.desktop", "[Desktop Entry]\nExec=" + bin.toUtf8() + "/evil %U\n", false);
    // The same program through PATH and desktop entry is listed once.
    MakeFile(apps + "/chromium.desktop", "[Desktop Entry]\nExec=chromium %U\n", false);

    const QList<InstalledBrowser> found = FindBrowsers({{bin}, {apps}});
    // The expected order is Firefox, Chromium, Edge, which is not the order the files were created
    // in.
    ASSERT_EQ(found.size(), 3);
    // firefox-esr is reported as kind Firefox under its own display name.
    EXPECT_EQ(found[0], (InstalledBrowser {BrowserKind::Firefox, "Firefox ESR", QDir(bin).filePath("firefox-esr")}));
    EXPECT_EQ(found[1], (InstalledBrowser {BrowserKind::Chrome, "Chromium", QDir(bin).filePath("chromium")}));
    // Edge's path comes from the Exec line of its desktop entry, without the %U argument.
    EXPECT_EQ(found[2], (InstalledBrowser {BrowserKind::Edge, "Microsoft Edge", opt + "/microsoft-edge"}));
}

// Empty folders give no browsers, and a program name that climbs out with .. gives an empty
// result.
TEST(BrowsersTest, NothingInstalledFindsNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(FindBrowsers({{dir.path()}, {dir.path()}}).isEmpty());
    EXPECT_TRUE(FindProgram(QStringLiteral("../bin/sh"), {QStringLiteral("/usr")}).isEmpty());
}

// A word processor is found only when a LibreOffice program is on the path and the Writer desktop
// entry exists; libreoffice is taken before soffice.
TEST(BrowsersTest, WordProcessorIsLibreOfficeWithItsWriterEntry)
{
    // Which programs are on the PATH, whether Writer's desktop entry exists, and what is found.
    const struct {
        QStringList programs;
        bool writerEntry;
        const char* found; // program name, or empty
    } cases[] = {
        {{"libreoffice", "soffice"}, true, "libreoffice"},
        {{"soffice"}, true, "soffice"},
        {{"libreoffice"}, false, ""}, // LibreOffice without Writer (only the spreadsheet, say)
        {{}, true, ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString bin = dir.filePath("bin");
        const QString apps = dir.filePath("share/applications");
        QDir().mkpath(bin);
        QDir().mkpath(apps);
        for (const QString& program : c.programs)
            MakeFile(bin + "/" + program, "#!/bin/sh\n", true);
        if (c.writerEntry)
            MakeFile(apps + "/libreoffice-writer.desktop", "[Desktop Entry]\nExec=libreoffice --writer %U\n", false);
        // An empty found name expects an empty result; otherwise the expected value is the full
        // path in the bin folder.
        const QString expected = *c.found ? QDir(bin).filePath(QLatin1String(c.found)) : QString();
        EXPECT_EQ(FindWordProcessor({{bin}, {apps}}), expected) << c.programs.join(u',').toStdString();
    }
}

} // namespace
} // namespace pardex
