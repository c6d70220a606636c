// pardex-cli product on a small catalogue folder.

#include "ModelCliFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace pardex::test {
namespace {

using ProductCommandTest = ModelCliTest;

// "Field value" lines of the text output as a map.
QMap<QString, QString> Fields(const QString& out)
{
    QMap<QString, QString> fields;
    // Blank lines are skipped. If a name is printed twice, the map keeps only its last value, so
    // the order check in the first test is what catches repeats.
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // The name ends at the first space, but the value is cut at the fixed column 16, so the
        // printout must pad every name to that width. The longest names, HasAccessories and
        // IsAccessoryRow, have 14 letters. A line with no space gives -1, and left(-1) then keeps
        // the whole line as the name.
        const qsizetype gap = line.indexOf(u' ');
        fields.insert(line.left(gap), line.mid(16));
    }
    return fields;
}

TEST_F(ProductCommandTest, GermanRowOfAConfigurableProduct)
{
    // Language position 4 maps to block 3 in the fixture, and the first description of block 3 is
    // Zylinder.
    const ProgramResult r = Cli({"product", "8100554", "--lang", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QMap<QString, QString> f = Fields(r.out);
    EXPECT_EQ(f.value("Description"), "Zylinder");
    EXPECT_EQ(f.value("TypeCode"), "LMWP-GF-10-10-K-A");
    EXPECT_EQ(f.value("OrderKind"), "F");
    EXPECT_EQ(f.value("RowClass"), "F"); // not in the German-speaking core range
    EXPECT_EQ(f.value("SortKey"), "2");
    // Array fields print as space-separated numbers. The ten path entries begin with the fixture's
    // two nodes, 1 and then 2 under it.
    EXPECT_EQ(f.value("TreePath"), "1 2 0 0 0 0 0 0 0 0");
    EXPECT_EQ(f.value("HasAccessories"), "false");
    EXPECT_EQ(f.value("InFilter"), "0 0 0 0 0 0 0 0 0");
    // Every field, in the record's order.
    const QStringList names = {"HasAccessories", "PartNo", "TypeCode", "PackingUnit", "SortKey", "PicId", "SigId",
        "SymId", "OrderKind", "DescCode", "RowClass", "Description", "Extra", "DocRef", "IsGroupHeader",
        "IsAccessoryRow", "TreePath", "AddInfo", "InFilter"};
    // Taking the first word of each line checks two things: all 19 fields appear once, in record
    // order, and no other line is printed.
    QStringList printed;
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts))
        printed << line.section(u' ', 0, 0);
    EXPECT_EQ(printed, names);
}

TEST_F(ProductCommandTest, JsonKeysAreTheFieldNames)
{
    const ProgramResult r = Cli({"product", "10000", "--lang", "4", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // The JSON has nineteen keys, the same as the text lines, so it neither adds nor drops a
    // field.
    EXPECT_EQ(o.size(), 19);
    EXPECT_EQ(o.value("PartNo").toString(), "10000");
    EXPECT_EQ(o.value("RowClass").toString(), "A"); // LFP_DACH for German
    EXPECT_EQ(o.value("SymId").toString(), "12345678");
    // Arrays stay arrays in JSON: 10 path entries and 9 entries in each of the two lists.
    EXPECT_EQ(o.value("TreePath").toArray().size(), 10);
    EXPECT_EQ(o.value("AddInfo").toArray().size(), 9);
    EXPECT_EQ(o.value("InFilter").toArray().size(), 9);
    // The default true makes this fail when the key is missing or is not a boolean, not only when
    // it holds true.
    EXPECT_EQ(o.value("IsGroupHeader").toBool(true), false);
}

TEST_F(ProductCommandTest, LanguageDecidesDescriptionAndCoreRange)
{
    const struct {
        QStringList args;
        const char* description;
        const char* rowClass;
    } cases[] = {
        {{"product", "10000", "--lang", "17"}, "Cylinder b5", "A"}, // English US: LFP_NAM
        {{"product", "10000", "--lang", "10"}, "Cylinder", "A"}, // English GB: LFP_EMEA
        {{"product", "163489", "--lang", "2"}, "V\u00e0lvula", "W"}, // Catalan table
        {{"product", "163489", "--lang", "25"}, "Klapp", "W"}, // Estonian table
        {{"product", "9997", "--lang", "4"}, "XXX", "X"}, // code not in BNN_ID
    };
    // Each case gets --json added. Position 17 maps to block 5, which has no special text, so it
    // shows the generated Cylinder b5. Position 10 falls to block 4. Positions 2 and 25 map to
    // blocks 98 and 99, whose descriptions come from the Catalan and Estonian tables instead of
    // ProductStrings.
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args + QStringList {"--json"});
        // ASSERT stops at the first case that exits badly, so no later case is read from unusable
        // output.
        ASSERT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString() << r.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        EXPECT_EQ(o.value("Description").toString(), QString::fromUtf8(c.description))
            << c.args.join(' ').toStdString();
        EXPECT_EQ(o.value("RowClass").toString(), c.rowClass) << c.args.join(' ').toStdString();
    }
}

TEST_F(ProductCommandTest, RangeAndOutdatedProducts)
{
    // Product 8100554 is missing from the EU range but present in the US range, and the lowercase
    // range name is accepted.
    EXPECT_EQ(Cli({"product", "8100554", "--range", "EU"}).exitCode, 1);
    EXPECT_EQ(Cli({"product", "8100554", "--range", "us"}).exitCode, 0);
    // Product 555 exists only among the outdated products, so without --outdated it is not found.
    EXPECT_EQ(Cli({"product", "555", "--lang", "4"}).exitCode, 1);

    const ProgramResult r = Cli({"product", "555", "--lang", "4", "--outdated", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value("Description").toString(), "Zylinder"); // English text translated through block 4
    EXPECT_EQ(o.value("OrderKind").toString(), "O");
    // toInt returns 0 for a value that is not a number, so this also checks that SortKey is a JSON
    // number here.
    EXPECT_EQ(o.value("SortKey").toInt(), 70000);
}

TEST_F(ProductCommandTest, BadInput)
{
    const struct {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"product"}, 2, "which product"},
        {{"product", "1", "2"}, 2, "unexpected argument"},
        {{"product", "10000", "--lang", "65"}, 2, "--lang"},
        {{"product", "10000", "--lang", "x"}, 2, "--lang"},
        {{"product", "10000", "--range", "Limited"}, 2, "--range"},
        {{"product", "99999"}, 1, "no product \"99999\""},
        {{"product", "010000"}, 1, "no product"},
    };
    // Usage errors exit with 2 and an unknown product with 1. Each case must write its message to
    // standard error and nothing to standard output. Position 65 lies outside 0 to 64. "010000"
    // does not find 10000, so part numbers are matched as text.
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
} // namespace pardex::test
