/*
 * Checks ApplyAdditionalSettings against an AdditionalSettings.txt in a temporary program folder.
 * It covers quick-start entries, the customer data folder, and the caption suffix, with and
 * without the file and with a missing FolderLocation.
 */
#include "app/AdditionalSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

// ASSERT_TRUE here only leaves this helper when the file cannot be opened; the calling test
// carries on.
void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(AdditionalSettings, WithoutTheFileNothingChanges)
{
    QTemporaryDir dir;
    // An empty temporary folder has no AdditionalSettings.txt, so the passed data folder comes
    // back unchanged and FileFound is false.
    const AdditionalSettings s = ApplyAdditionalSettings(dir.path(), QStringLiteral("/customer/"));
    EXPECT_FALSE(s.FileFound);
    EXPECT_EQ(s.CustomerDataFolder, QStringLiteral("/customer/"));
    EXPECT_TRUE(s.CaptionSuffix.isEmpty());
}

TEST(AdditionalSettings, QuickStartEntriesAndAnExistingFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("data"));
    Write(dir.filePath(QStringLiteral("QuickStart1.bmp")), "BM");
    // This file uses CRLF line ends and the next test uses LF; both are read. QuickStart1.bmp
    // exists and no bitmap exists for entry 5, which decides Visible. CloseOnStart1=0 clears the
    // flag, while entry 5 has no such key and keeps it set.
    Write(dir.filePath(QStringLiteral("AdditionalSettings.txt")),
        "[Settings]\r\nQuickStart1=https://example.test/%partno%\r\nCloseOnStart1=0\r\n"
        "QuickStart5=notepad.exe\r\nFolderLocation="
            + dir.filePath(QStringLiteral("data")).toUtf8()
            + "\r\nDescription=Plant A\r\nDescriptionLocalUsage=local\r\n");
    const AdditionalSettings s = ApplyAdditionalSettings(dir.path(), dir.path() + u'/');
    ASSERT_TRUE(s.FileFound);
    // Only entries present in the file are listed, so slots 2 to 4 do not appear.
    ASSERT_EQ(s.QuickStart.size(), 2);
    EXPECT_EQ(s.QuickStart[0].Number, 1);
    EXPECT_TRUE(s.QuickStart[0].Visible);
    EXPECT_FALSE(s.QuickStart[0].CloseOnStart);
    EXPECT_EQ(s.QuickStart[1].Number, 5);
    EXPECT_FALSE(s.QuickStart[1].Visible); // its bitmap is missing
    EXPECT_TRUE(s.QuickStart[1].CloseOnStart);
    // An existing FolderLocation becomes the data folder with a trailing "/", and Description
    // becomes the caption suffix.
    EXPECT_EQ(s.CustomerDataFolder, dir.filePath(QStringLiteral("data")) + u'/');
    EXPECT_EQ(s.CaptionSuffix, QStringLiteral("Plant A"));
}

TEST(AdditionalSettings, AMissingFolderKeepsTheProgramFolderWithTheLocalSuffix)
{
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("AdditionalSettings.txt")),
        "[Settings]\nFolderLocation=/no/such/folder\nDescription=Plant A\nDescriptionLocalUsage=local\n");
    // When the folder does not exist, the given program folder is kept and DescriptionLocalUsage
    // is used instead of Description.
    const AdditionalSettings s = ApplyAdditionalSettings(dir.path(), dir.path() + u'/');
    EXPECT_EQ(s.CustomerDataFolder, dir.path() + u'/');
    EXPECT_EQ(s.CaptionSuffix, QStringLiteral("local"));
}

} // namespace
} // namespace pardex
