// pardex-cli export on parts-list files with the built-in catalogue: the fresh installation's
// choices, the options, and bad input that writes nothing.

#include "ExportFixture.h"

#include "partslist/PartsListStream.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Each test gets a fresh temporary folder holding Pumps.PX+, which SetUp writes from the five-line
// fixture list saved as list 1. Cli runs the built command-line program's export command on files
// there.
class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        PartsLists lists;
        lists.List(1) = test::EveryRuleExportList();
        // The save must succeed before any case runs, because every case reads this file.
        ASSERT_TRUE(SavePartsListFile(File(QStringLiteral("Pumps.PX+")), lists.List(1), 1, nullptr).Ok);
    }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    test::ProgramResult Cli(QStringList args)
    {
        args.prepend(QStringLiteral("export"));
        // The options are appended after the test's own arguments, so every case runs offline with
        // language 10.
        args << QStringLiteral("--offline") << QStringLiteral("--lang") << QStringLiteral("10");
        return test::RunProgram(QString::fromUtf8(test::CliPath), args);
    }

    QTemporaryDir m_dir;
};

TEST_F(ExportCommandTest, FreshInstallationChoicesInAWorkbook)
{
    const QString out = File(QStringLiteral("out.xlsx"));
    const test::ProgramResult r = Cli(
        {File(QStringLiteral("Pumps.PX+")), QStringLiteral("--to"), QStringLiteral("xlsx"), QStringLiteral("-o"), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // A separate Python script reads the written workbook and prints its sheets as JSON, so the
    // checks look at the file itself.
    const test::ProgramResult dump = test::RunProgram(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(PARDEX_TEST_DATA_DIR "/export/dump-xlsx.py"), out});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    const QJsonObject sheet
        = QJsonDocument::fromJson(dump.out.toUtf8()).object()[QStringLiteral("sheets")].toArray()[0].toObject();
    // The sheet takes the file's base name, not the list's stored name, and shows the five lines
    // in brackets.
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Pumps (5)"));
    const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
    QStringList header;
    for (const char* a : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"})
        header.append(cells[QLatin1String(a)].toObject()[QStringLiteral("value")].toString());
    // By default there are seven columns, Drawing to ID1, and H1 is empty. The filter spans those
    // seven columns over the header and five lines, which is A1:G6.
    EXPECT_EQ(header, (QStringList {"Drawing", "Symbol", "Quantity", "Part no.", "Type", "Designation", "ID1", ""}));
    EXPECT_EQ(cells[QStringLiteral("D2")].toObject()[QStringLiteral("value")].toString(), QStringLiteral("163489"));
    EXPECT_EQ(sheet[QStringLiteral("filter")].toString(), QStringLiteral("A1:G6"));
}

TEST_F(ExportCommandTest, HtmlAndTextWithOptions)
{
    const QString html = File(QStringLiteral("out.html"));
    // Columns "2,1" put Type before Part no., --line-numbers adds the "#" header, and the es_es
    // extra language adds links under the es/es path.
    test::ProgramResult r = Cli({File(QStringLiteral("Pumps.PX+")), QStringLiteral("--to"), QStringLiteral("html"),
        QStringLiteral("-o"), html, QStringLiteral("--columns"), QStringLiteral("2,1"), QStringLiteral("--links"),
        QStringLiteral("0"), QStringLiteral("--extra-languages"), QStringLiteral("es_es"), QStringLiteral("--pictures"),
        QStringLiteral("none"), QStringLiteral("--line-numbers"), QStringLiteral("--no-basket-link")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html><head></head><body><table")));
    EXPECT_TRUE(text.contains(QStringLiteral("<b>#</b> </th>")));
    EXPECT_LT(text.indexOf(QStringLiteral("<b>Type</b>")), text.indexOf(QStringLiteral("<b>Part no.</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("es/es/a/163489/")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</html><br>")));

    const QString plain = File(QStringLiteral("out.txt"));
    r = Cli({File(QStringLiteral("Pumps.PX+")), QStringLiteral("--to"), QStringLiteral("text"), QStringLiteral("-o"),
        plain, QStringLiteral("--columns"), QStringLiteral("1"), QStringLiteral("--pictures"), QStringLiteral("none"),
        QStringLiteral("--no-table-header"), QStringLiteral("--no-basket-link")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile textFile(plain);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    // With column 1 alone and no header, each line gives its part number, a tab and CRLF. This
    // includes 777777, which the product list lacks.
    EXPECT_EQ(textFile.readAll(), QByteArray("163489\t\r\n560000\t\r\n533099\t\r\n990000103\t\r\n777777\t\r\n"));
}

TEST_F(ExportCommandTest, BadInputWritesNothing)
{
    const QString list = File(QStringLiteral("Pumps.PX+"));
    QFile damaged(File(QStringLiteral("damaged.PX+")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Four bytes that the export must refuse as a parts list.
    damaged.write("\x05\x00\x00\x00", 4);
    damaged.close();
    const QString out = File(QStringLiteral("bad.xlsx"));
    // Each case breaks one rule of the arguments, among them a repeated or too-high column, five
    // extra languages, both header switches at once, and two lists for HTML.
    const std::vector<std::pair<const char*, QStringList>> cases = {
        {"unknown format", {list, "--to", "pdf", "-o", out}},
        {"no output", {list, "--to", "xlsx"}},
        {"no list", {"--to", "xlsx", "-o", out}},
        {"missing list", {File("none.PX+"), "--to", "xlsx", "-o", out}},
        {"damaged list", {damaged.fileName(), "--to", "xlsx", "-o", out}},
        {"column out of range", {list, "--to", "xlsx", "-o", out, "--columns", "20"}},
        {"column twice", {list, "--to", "xlsx", "-o", out, "--columns", "1,1"}},
        {"link out of range", {list, "--to", "xlsx", "-o", out, "--links", "12"}},
        {"unknown picture", {list, "--to", "xlsx", "-o", out, "--pictures", "video"}},
        {"unknown qr", {list, "--to", "xlsx", "-o", out, "--qr", "everything"}},
        {"all-in-one where", {list, "--to", "xlsx", "-o", out, "--all-in-one", "diagonal"}},
        {"unknown language", {list, "--to", "xlsx", "-o", out, "--extra-languages", "xx_xx"}},
        {"five languages", {list, "--to", "xlsx", "-o", out, "--extra-languages", "es_es,fr_fr,it_it,ja_jp,de_de"}},
        {"quick data how", {list, "--to", "xlsx", "-o", out, "--quick-data", "rows"}},
        {"header both ways", {list, "--to", "html", "-o", out, "--table-header", "--no-table-header"}},
        {"html of two lists", {list, list, "--to", "html", "-o", out}},
    };
    for (const auto& [name, args] : cases) {
        const test::ProgramResult r = Cli(args);
        // Every case must end with exit code 2, a message on standard error, and no output file.
        // All cases share out, so a case that wrote it would also make the later checks fail.
        EXPECT_EQ(r.exitCode, 2) << name << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(out)) << name;
    }
}

} // namespace
} // namespace pardex
