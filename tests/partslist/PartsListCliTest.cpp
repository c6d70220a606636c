// pardex-cli parts-list, run as a script runs it.

#include "EveryRuleList.h"

#include "partslist/PartsListStream.h"
#include "support/QtPrinters.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::RunProgram;

// Cli puts "parts-list" before the arguments, so each test passes only the sub-command and what
// follows it.
test::ProgramResult Cli(const QStringList& args)
{
    return RunProgram(QString::fromLatin1(test::CliPath), QStringList {"parts-list"} + args);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a missing output compares unequal to
    // any non-empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT in a void helper only returns from the helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QJsonArray ShowJson(const QString& path)
{
    // A non-zero exit is recorded as a failure, but the output is still parsed; anything that is
    // not a JSON array gives the caller an empty array.
    const test::ProgramResult shown = Cli({"show", "--json", path});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    return QJsonDocument::fromJson(shown.out.toUtf8()).array();
}

// The built-in catalogue: a cylinder of the core range, an X-length drive and a mini slide.
TEST(PartsListCli, AddFindsPartNumbersAndTypeCodesWithAFilledInLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.PX+");
    // Items are part numbers or type codes with an optional ":quantity"; without one the quantity
    // is 1, as the drive line shows.
    const test::ProgramResult added = Cli({"add", path, "163489:3", "PLM-32-120-KXV-A", "8100554"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();

    const QJsonArray lines = ShowJson(path);
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject cylinder = lines[0].toObject(), drive = lines[1].toObject(), slide = lines[2].toObject();
    EXPECT_EQ(cylinder["Quantity"].toString(), "3");
    EXPECT_EQ(cylinder["PartNo"].toString(), "163489");
    EXPECT_EQ(cylinder["ID1"].toString(), "KVRA-32-100-KXVA-N3");
    EXPECT_EQ(cylinder["Colour"].toString(), "#F2F8FC");
    EXPECT_EQ(cylinder["#"].toString(), "1");
    EXPECT_EQ(drive["Quantity"].toString(), "1");
    EXPECT_EQ(drive["PartNo"].toString(), "533099");
    // For the X-length drive, Type keeps blanks where the length goes, ID1 holds the full code as
    // given, and Stroke gets the 120 taken from it.
    EXPECT_EQ(drive["Type"].toString(), "PLM-32-    -KXV-A");
    EXPECT_EQ(drive["ID1"].toString(), "PLM-32-120-KXV-A");
    EXPECT_EQ(drive["Stroke"].toString(), "120");
    EXPECT_EQ(drive["Colour"].toString(), "#FFF7F0");
    EXPECT_FALSE(drive["UseOwnLink"].toBool());
    EXPECT_EQ(slide["PartNo"].toString(), "8100554");
    EXPECT_EQ(slide["Colour"].toString(), "#FFFFFF");
    // Even the slide line, which has most cells empty, must carry every key of the JSON shape.
    for (const char* key : {"Quantity", "PartNo", "Type", "Designation", "ID1", "ID2", "Stroke", "Remarks", "DelTime",
             "AddInfo", "AddInfo2", "CustPartNo", "PU", "AddInfo3", "AddInfo9", "#", "Link", "UseOwnLink", "Colour"})
        EXPECT_TRUE(slide.contains(QString::fromLatin1(key))) << key;

    // Adding appends to the existing file.
    ASSERT_EQ(Cli({"add", path, "8100554:2"}).exitCode, 0);
    // The second add appends one line to the three already written: 3 + 1 = 4.
    EXPECT_EQ(ShowJson(path).size(), 4);
}

TEST(PartsListCli, ExitCodesForKeysNotFoundAndBadItems)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.PX+");
    // Exit code 1 means a partial result: the unknown key is named on stderr, but the file is
    // still written with the key that was found.
    const test::ProgramResult partly = Cli({"add", path, "NO-SUCH-TYPE", "163489"});
    EXPECT_EQ(partly.exitCode, 1);
    EXPECT_TRUE(partly.err.contains("NO-SUCH-TYPE"));
    EXPECT_EQ(ShowJson(path).size(), 1) << "written with the keys found";

    const QByteArray before = FileBytes(path);
    for (const QStringList& args : {QStringList {"add", path, "163489:0"}, QStringList {"add", path},
             QStringList {"edit", path, "--multiply", "abc"}, QStringList {"edit", path, "--delete", "5"},
             QStringList {"edit", path, "--roundup", "--consolidate"}, QStringList {"frobnicate"}}) {
        EXPECT_EQ(Cli(args).exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(FileBytes(path), before) << args.join(' ').toStdString();
    }
    const QString out = dir.filePath("out.txt");
    // An output extension with no known format and no --to fails before any output file is
    // created.
    EXPECT_EQ(Cli({"convert", path, out}).exitCode, 2) << "no format for .txt";
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(PartsListCli, ConvertWritesEveryFormatByteForByte)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("every-rule.PX+");
    WriteFile(in, test::StreamFromDescription("every-rule.PX+.txt"));
    struct Case {
        const char* out;
        QStringList extra;
        const char* expected;
    };
    // The extension picks the format unless --to names one. For ".PX+" to ".PX+" the expected
    // value is null, so the output is compared with the input bytes.
    const Case cases[] = {
        {"copy.PX+", {}, nullptr},
        {"list.csv", {}, "every-rule.csv"},
        {"list.xml", {}, "every-rule.xml"},
        {"lines.sap", {"--to", "sap"}, "every-rule.sap.txt"},
        {"lines.osp", {"--to", "osp"}, "every-rule.osp.txt"},
        {"items.txt", {"--to", "sap-items"}, "every-rule.sap-items.txt"},
        {"import.xls", {"--to", "ps"}, "every-rule.ps.txt"},
    };
    for (const Case& c : cases) {
        const QString out = dir.filePath(QString::fromLatin1(c.out));
        const test::ProgramResult converted = Cli(QStringList {"convert", in, out} + c.extra);
        EXPECT_EQ(converted.exitCode, 0) << c.out << converted.err.toStdString();
        const QByteArray expected = c.expected ? test::ReadDataFile(QString::fromLatin1(c.expected)) : FileBytes(in);
        EXPECT_EQ(FileBytes(out), expected) << c.out;
    }
}

TEST(PartsListCli, EditRunsTheListCommandsOnEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("edit.PX+");
    WriteFile(path, test::StreamFromDescription("every-rule.PX+.txt"));
    // quantities reads the file again through show, so each step checks what the previous command
    // saved.
    const auto quantities = [&] {
        QStringList q;
        for (const QJsonValue& line : ShowJson(path))
            q << line.toObject()["Quantity"].toString();
        return q;
    };
    ASSERT_EQ(Cli({"edit", path, "--multiply", "3"}).exitCode, 0);
    // The list starts with quantities 3, 1, 2 and 1; multiplying by 3 gives 9, 3, 6 and 3.
    EXPECT_EQ(quantities(), QStringList({"9", "3", "6", "3"}));
    ASSERT_EQ(Cli({"edit", path, "--roundup"}).exitCode, 0);
    // Round-up changes only the third line, from 6 to 10.
    EXPECT_EQ(quantities(), QStringList({"9", "3", "10", "3"}));
    ASSERT_EQ(Cli({"edit", path, "--sort", "Quantity", "--descending"}).exitCode, 0);
    EXPECT_EQ(quantities(), QStringList({"10", "9", "3", "3"}));
    // Sorting by column number 0, ascending by default, reverses the descending order, with ties
    // kept together.
    ASSERT_EQ(Cli({"edit", path, "--sort", "0"}).exitCode, 0);
    EXPECT_EQ(quantities(), QStringList({"3", "3", "9", "10"}));
    // Line numbers count from 1 and are separated by commas: deleting 1 and 4 from 3, 3, 9, 10
    // leaves 3 and 9.
    ASSERT_EQ(Cli({"edit", path, "--delete", "1,4"}).exitCode, 0);
    EXPECT_EQ(quantities(), QStringList({"3", "9"}));

    PartsList twoEqual;
    twoEqual.Lines
        = {test::MakeLine("2", {{PartsListCell::ID1, "ABC"}}), test::MakeLine("3", {{PartsListCell::ID1, "abc"}})};
    WriteFile(path, StreamWriteListView(twoEqual));
    // The two lines' ID1 differ only in letter case and are merged into one line with quantity 2 +
    // 3 = 5.
    ASSERT_EQ(Cli({"edit", path, "--consolidate"}).exitCode, 0);
    EXPECT_EQ(quantities(), QStringList({"5"}));
}

TEST(PartsListCli, ADamagedFileShowsTheLinesReadAndIsNeverRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.PX+");
    const QByteArray whole = test::StreamFromDescription("every-rule.PX+.txt");
    // With the last 100 bytes cut off, show still prints the 3 complete lines but exits with 2.
    // Add, edit and convert all refuse with 2, the file keeps its cut bytes, and no CSV is
    // created.
    WriteFile(path, whole.left(whole.size() - 100));
    const test::ProgramResult shown = Cli({"show", "--json", path});
    EXPECT_EQ(shown.exitCode, 2);
    EXPECT_FALSE(shown.err.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(shown.out.toUtf8()).array().size(), 3);
    EXPECT_EQ(Cli({"add", path, "163489"}).exitCode, 2);
    EXPECT_EQ(Cli({"edit", path, "--roundup"}).exitCode, 2);
    EXPECT_EQ(FileBytes(path), whole.left(whole.size() - 100));
    EXPECT_EQ(Cli({"convert", path, dir.filePath("x.csv")}).exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.csv")));
}

} // namespace
} // namespace pardex
