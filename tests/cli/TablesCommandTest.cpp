// pardex-cli tables and table, on a catalogue folder and on the built-in catalogue.

#include "support/CatalogueFixture.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Without --catalogue-dir the program falls back to the environment variable or its built-in
// catalogue. The TablesCommandBuiltIn tests and the NO_SUCH_TABLE case call it this way.
ProgramResult Cli(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), args);
}

// Each test gets a fresh temporary folder holding the fixture catalogue. Dir() is appended to the
// arguments to point the program at that folder.
class TablesCommandTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteFixtureCatalogue(m_dir.path())); }
    QStringList Dir() const { return {"--catalogue-dir", m_dir.path()}; }
    QTemporaryDir m_dir;
};

TEST_F(TablesCommandTest, JsonListsEveryTableInLoadOrder)
{
    const ProgramResult r = Cli(QStringList {"tables", "--json"} + Dir());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonArray tables = QJsonDocument::fromJson(r.out.toUtf8(), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    // 45 is the full table count, the same as the built-in catalogue lists further down.
    ASSERT_EQ(tables.size(), 45);
    // The form scripts rely on: name, encoding, lines.
    EXPECT_TRUE(r.out.contains(R"({"name":"PARTNO_","encoding":"utf-8-bom","lines":5})")) << r.out.toStdString();
    // Positions are indexes into the load order, so a table that moves in that order fails even
    // with the right values.
    const struct {
        int position;
        const char* name;
        const char* encoding;
        int lines;
    } expected[] = {
        {0, "PARTNO_", "utf-8-bom", 5},
        {3, "ProgramStrings", "utf-8-bom", 6},
        {9, "BTN_", "utf-8-bom", 5},
        {35, "ZweiZeiligerIDCode", "ansi", 1}, // as stored, without the in-memory extension
        {36, "LBStartIDCode", "ansi", 2},
        {40, "OUTDATEDPRODUCTS", "utf-16le-bom", 2},
        {44, "X_PARTNO", "utf-8-bom", 3},
    };
    for (const auto& e : expected) {
        const QJsonObject t = tables[e.position].toObject();
        EXPECT_EQ(t.value("name").toString(), e.name);
        EXPECT_EQ(t.value("encoding").toString(), e.encoding) << e.name;
        EXPECT_EQ(t.value("lines").toInt(), e.lines) << e.name;
    }
}

TEST_F(TablesCommandTest, TextListing)
{
    const ProgramResult r = Cli(QStringList {"tables"} + Dir());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // simplified() collapses the column padding, so only the order of name, encoding and count is
    // checked, not the column widths. Index 40 is the same table as in the JSON listing.
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 45);
    EXPECT_EQ(lines[40].simplified(), "OUTDATEDPRODUCTS utf-16le-bom 2");
}

TEST_F(TablesCommandTest, CatalogueFolderErrors)
{
    // A second folder written without TYPE_ and LFP_SAM, used to see how a catalogue with missing
    // tables is reported.
    QTemporaryDir partial;
    ASSERT_TRUE(WriteFixtureCatalogue(partial.path(), {"TYPE_", "LFP_SAM"}));
    const struct {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"tables", "--catalogue-dir", m_dir.filePath("nowhere")}, 2, "does not exist"},
        {{"tables", "--catalogue-dir", partial.path()}, 2, "lacks 2 tables: TYPE_, LFP_SAM"},
        {{"tables", "--catalogue-dir"}, 2, "catalogue-dir"},
        {{"tables", "extra"}, 2, "unexpected argument"},
        {{"table", "TYPE_", "--catalogue-dir", partial.path()}, 1, "no table \"TYPE_\""},
        {{"table", "NO_SUCH_TABLE"}, 1, "no table \"NO_SUCH_TABLE\""},
        {{"table"}, 2, "which table"},
        {{"table", "PARTNO_", "--from", "-1"}, 2, "must not be negative"},
        {{"table", "PARTNO_", "--count", "x"}, 2, "whole number"},
    };
    // The tables command refuses the partial folder with exit 2. The table command on the same
    // folder fails, with exit 1, only for the table that is absent. NO_SUCH_TABLE is given no
    // folder, so it is looked up in the built-in catalogue.
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}

TEST_F(TablesCommandTest, EnvironmentVariableChoosesTheFolder)
{
    // qgetenv returns a null array when the variable is unset, which lets the restore below tell
    // an unset variable from an empty one.
    const QByteArray before = qgetenv("PARDEX_CATALOGUE_DIR");
    qputenv("PARDEX_CATALOGUE_DIR", QFile::encodeName(m_dir.path()));
    const ProgramResult r = Cli({"table", "partno_", "--from", "4"});
    // The previous value is restored before any check, so tests that follow see the environment as
    // it was.
    before.isNull() ? qunsetenv("PARDEX_CATALOGUE_DIR") : qputenv("PARDEX_CATALOGUE_DIR", before);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "9997\n");
}

TEST_F(TablesCommandTest, TablePrintsLinesVerbatim)
{
    const struct {
        QStringList args;
        const char* out;
    } cases[] = {
        {{"table", "PARTNO_"}, "PARTNO_\n10000\n163489\n8100554\n9997\n"},
        {{"table", "PARTNO_", "--from", "1", "--count", "2"}, "10000\n163489\n"},
        {{"table", "PARTNO_", "--from", "3", "--count", "9"}, "8100554\n9997\n"},
        {{"table", "PARTNO_", "--from", "9"}, ""}, {{"table", "PARTNO_", "--count", "0"}, ""},
        {{"table", "Type_", "--from", "4", "--numbers"}, "4\tPLM-32-    -KXV-A\n"}, // blanks kept
        {{"table", "BTN_", "--from", "1", "--numbers"}, "1\t\n2\t\n3\tF\n4\tX\n"}, // empty values
        {{"table", "OUTDATEDPRODUCTS", "--from", "1"}, "X557A;ABC-2;Valve \u00d8 8\n"},
        {{"table", "PARTNO_", "--find", "8100554"}, "3\n"},
        {{"table", "TYPE_", "--find", "rdt-24dc/ac"}, "1\n"}, // without regard to case
    };
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args + Dir());
        EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }
    // A value that --find does not meet exits with 1, and the message names both the value and the
    // table.
    const ProgramResult missing = Cli(QStringList {"table", "PARTNO_", "--find", "12345"} + Dir());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("\"12345\" is not in table PARTNO_")) << missing.err.toStdString();
}

TEST_F(TablesCommandTest, TableJson)
{
    const ProgramResult r = Cli(QStringList {"table", "LBStartIDCode", "--from", "1", "--json"} + Dir());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value("encoding").toString(), "ansi");
    EXPECT_EQ(json.value("lines").toInt(), 2);
    EXPECT_EQ(json.value("from").toInt(), 1);
    EXPECT_EQ(json.value("values").toArray(), QJsonArray {"YX"});

    const ProgramResult found = Cli(QStringList {"table", "X_PARTNO", "--find", "10000", "--json"} + Dir());
    // With --json, --find answers with an object whose index key holds the line number, not a bare
    // number.
    EXPECT_EQ(QJsonDocument::fromJson(found.out.toUtf8()).object().value("index").toInt(), 2);
}

// The built-in demo catalogue: every table with the release's encoding and line count.
TEST(TablesCommandBuiltIn, EveryTableWithTheReleaseCounts)
{
    // No folder option is given, so this lists the built-in catalogue.
    const ProgramResult r = Cli({"tables", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray tables = QJsonDocument::fromJson(r.out.toUtf8()).array();
    const struct {
        const char* name;
        const char* encoding;
        int lines;
    } expected[] = {
        {"PARTNO_", "utf-8-bom", 35561},
        {"PARTNO_EU", "utf-8-bom", 31060},
        {"PARTNO_US", "utf-8-bom", 34853},
        {"ProgramStrings", "utf-8-bom", 15925},
        {"HASACC_", "utf-8-bom", 35561},
        {"BNN_ID", "utf-8-bom", 960},
        {"TYPE_", "utf-8-bom", 35561},
        {"PACKINGUNIT_", "utf-8-bom", 35561},
        {"SORTTYPE_", "utf-8-bom", 35561},
        {"BTN_", "utf-8-bom", 35561},
        {"PIC_", "utf-8-bom", 35561},
        {"SIG_", "utf-8-bom", 35561},
        {"SYM_", "utf-8-bom", 35561},
        {"XYNO_", "utf-8-bom", 35561},
        {"TREENODES_", "utf-8-bom", 2328},
        {"NodeNames", "utf-8-bom", 65184},
        {"TreeNode1", "utf-8-bom", 35560},
        {"TreeNode2", "utf-8-bom", 35560},
        {"TreeNode3", "utf-8-bom", 35560},
        {"TreeNode4", "utf-8-bom", 35560},
        {"TreeNode5", "utf-8-bom", 35560},
        {"PartNoDrillTemplate", "ansi", 23},
        {"PartNoIDCodeTool", "utf-8-bom", 249},
        {"RelDataSheet", "ansi", 8451},
        {"OUTDATED_CAD", "utf-8-bom", 124},
        {"PRICEUSERS", "utf-8-bom", 913},
        {"PartNo_AppDepot", "ansi", 31},
        {"LFP_EMEA", "ansi", 3137},
        {"LFP_NAM", "ansi", 3821},
        {"LFP_GCN", "ansi", 3525},
        {"LFP_DACH", "ansi", 3137},
        {"LFP_NAS", "ansi", 2197},
        {"LFP_SEA", "ansi", 7316},
        {"LFP_IN", "ansi", 1732},
        {"LFP_SAM", "ansi", 1820},
        {"ZweiZeiligerIDCode", "ansi", 165},
        {"LBStartIDCode", "ansi", 102},
        {"Strings_ET", "utf-8-bom", 961},
        {"Strings_CA", "utf-8-bom", 961},
        {"ProductStrings", "utf-8-bom", 24002},
        {"OUTDATEDPRODUCTS", "utf-16le-bom", 22086},
        {"UNITID", "utf-8-bom", 956},
        {"VALMAX", "utf-8-bom", 956},
        {"VALMIN", "utf-8-bom", 956},
        {"X_PARTNO", "utf-8-bom", 956},
    };
    // Comparing by position makes the load order part of the check, along with each name, encoding
    // and count.
    ASSERT_EQ(tables.size(), int(std::size(expected)));
    for (int i = 0; i < tables.size(); ++i) {
        const QJsonObject t = tables[i].toObject();
        EXPECT_EQ(t.value("name").toString(), expected[i].name);
        EXPECT_EQ(t.value("encoding").toString(), expected[i].encoding) << expected[i].name;
        EXPECT_EQ(t.value("lines").toInt(), expected[i].lines) << expected[i].name;
    }
}

// A product's columns are one look-up apart: the line of the part number, then that line elsewhere.
TEST(TablesCommandBuiltIn, ExampleProductsCanBeLookedUp)
{
    const struct {
        const char* partNo;
        const char* typeCode;
    } cases[] = {{"8100554", "LMWP-GF-10-10-K-A"}, {"163489", "KVRA-32-100-KXVA-N3"}};
    // Line indexes agree across tables: the index that --find reports in PARTNO_ is passed as
    // --from to TYPE_. trimmed() drops the trailing newline first.
    for (const auto& c : cases) {
        const ProgramResult line = Cli({"table", "PARTNO_", "--find", c.partNo});
        ASSERT_EQ(line.exitCode, 0) << line.err.toStdString();
        const ProgramResult type = Cli({"table", "TYPE_", "--from", line.out.trimmed(), "--count", "1"});
        EXPECT_EQ(type.out, QString::fromLatin1(c.typeCode) + '\n') << c.partNo;
    }
}

} // namespace
} // namespace pardex::test
