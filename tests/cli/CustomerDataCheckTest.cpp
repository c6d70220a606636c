// pardex-cli customer-data check on folders whose files the program reads differently from what
// their names or contents suggest: the check has to say so, with file and line.

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// ASSERT_* in a void helper only returns from the helper. The failure is still recorded, but the
// test goes on to run the check.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs "customer-data check" on one folder as a separate process.
ProgramResult Check(const QString& folder)
{
    return RunProgram(QString::fromUtf8(CliPath), {"customer-data", "check", folder});
}

// A settings section naming the description, then two keyed entries. It is reused whenever a test
// only needs a file that reads correctly.
const QByteArray InformationFile = "[Settings]\nAdditionalInformationDescription=Price\n"
                                   "[Additional_Information]\n163489=12,50\n8100554=3,20\n";

// An impossible date is reported with file name and line number, yet the file is still read. The
// exit code stays 0 and no "ERROR" appears.
TEST(CustomerDataCheck, ABadExpiryDateIsNamedWithFileAndLineAndTheFileIsUsed)
{
    QTemporaryDir dir;
    Write(dir.filePath("AdditionalInformation1.txt"),
        "[Settings]\nAdditionalInformationDescription=Price\nExpirationDate=31-02-2023\n"
        "[Additional_Information]\n163489=12,50\n");
    const ProgramResult r = Check(dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(
        r.out.contains("additional information 1: AdditionalInformation1.txt (ansi), 1 entry, bad expiration date"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("AdditionalInformation1.txt line 3: '31-02-2023' is not a valid date"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("the file is used")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("ERROR")) << r.out.toStdString();
}

TEST(CustomerDataCheck, FilesThatAnotherFileShadowsAreNamed)
{
    QTemporaryDir dir;
    // "AdditionalInformation10_x" begins with "AdditionalInformation1" and comes first in name
    // order: it is file 1, the price file is not read.
    Write(dir.filePath("AdditionalInformation10_x.txt"), InformationFile);
    // Both names begin with "AdditionalInformation1". '0' sorts before '_', so
    // "AdditionalInformation10_x" comes first and takes slot 1, and this file is reported as
    // ignored.
    Write(dir.filePath("AdditionalInformation1_prices.txt"), InformationFile);
    // No number follows the prefix, so the file matches no slot.
    Write(dir.filePath("AdditionalInformationX.txt"), InformationFile);
    Write(dir.filePath("AdditionalSearchkey.txt"), "[Additional_SearchKey]\nK1=163489\n");
    // "AdditionalSearchkey." sorts before "AdditionalSearchkey2" because '.' comes before '2', so
    // this file is the one shadowed.
    Write(dir.filePath("AdditionalSearchkey2.txt"), "[Additional_SearchKey]\nK2=163489\n");
    const ProgramResult r = Check(dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const struct {
        const char* text;
    } expected[] = {
        {"additional information 1: AdditionalInformation10_x.txt"},
        {"AdditionalInformation10_x.txt: read as additional information 1: the name begins with "
         "\"AdditionalInformation1\""},
        {"ignored: AdditionalInformation1_prices.txt: not read: AdditionalInformation10_x.txt comes first in name "
         "order and is read as additional information 1"},
        {"ignored: AdditionalInformationX.txt: not read: the names begin with \"AdditionalInformation\" and a number"},
        {"ignored: AdditionalSearchkey2.txt: not read: AdditionalSearchkey.txt comes first in name order and is read "
         "as search keys"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(e.text))) << e.text << "\n" << r.out.toStdString();
    // The JSON form lists them too.
    const ProgramResult json = RunProgram(QString::fromUtf8(CliPath), {"customer-data", "check", dir.path(), "--json"});
    // The JSON report has an IgnoredFiles field, and the shadowed file is named in it.
    EXPECT_TRUE(json.out.contains("\"IgnoredFiles\"")) << json.out.toStdString();
    EXPECT_TRUE(json.out.contains("AdditionalInformation1_prices.txt")) << json.out.toStdString();
}

TEST(CustomerDataCheck, AFileInAnUnrecognisedEncodingIsNamed)
{
    QTemporaryDir dir;
    // UTF-16 without byte-order mark is read in the ANSI code page: nothing of it is understood.
    const QString text = QString::fromUtf8(InformationFile);
    // The raw UTF-16 code units are written with no byte-order mark. Every ASCII character takes
    // two bytes, one of them zero, which gives the NUL characters the check reports.
    Write(dir.filePath("AdditionalInformation2.txt"),
        QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    // Readable text with no [section] header, so nothing in it is taken as an entry.
    Write(dir.filePath("AdditionalMessage.txt"), "just text\n");
    const ProgramResult r = Check(dir.path());
    EXPECT_TRUE(r.out.contains("AdditionalInformation2.txt: no entries read: the text holds NUL characters"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("UTF-16 without byte-order mark")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("AdditionalMessage.txt: no entries read: the file has no section"))
        << r.out.toStdString();
}

} // namespace
} // namespace pardex::test
