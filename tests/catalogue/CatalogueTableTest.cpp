#include "catalogue/CatalogueTable.h"
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(CatalogueTable, LineRules)
{
    const struct {
        const char* bytes;
        int size;
        QStringList lines;
        TableEncoding encoding;
    } cases[] = {
        {"a\r\nb\r\n", 6, {"a", "b"}, TableEncoding::Ansi}, // final CR LF adds no line
        {"a\r\nb", 4, {"a", "b"}, TableEncoding::Ansi}, // unterminated last line
        {"a\rb\nc\r\n", 7, {"a", "b", "c"}, TableEncoding::Ansi}, // CR, LF, CR LF
        {"a\r\n\r\n\r\n", 7, {"a", "", ""}, TableEncoding::Ansi}, // empty lines are values
        {"\xEF\xBB\xBFX\r\n", 6, {"X"}, TableEncoding::Utf8Bom}, // mark not in line 0
        {"\xFF\xFE"
         "A\0;\0B\0\r\0\n\0",
            12, {"A;B"}, TableEncoding::Utf16LeBom},
        {"", 0, {}, TableEncoding::Ansi},
        {"\x80\r\n", 3, {QString(QChar(0x20AC))}, TableEncoding::Ansi}, // Windows-1252 euro sign
    };
    for (const auto& c : cases) {
        const CatalogueTable t = CatalogueTable::Decode("T", QByteArray(c.bytes, c.size));
        EXPECT_EQ(t.Lines(), c.lines) << QByteArray(c.bytes, c.size).toHex().constData();
        EXPECT_EQ(t.Encoding(), c.encoding);
    }
}

TEST(CatalogueTable, MembershipIsCaseInsensitiveFirstMatch)
{
    CatalogueTable t("LBStartIDCode", {"03", "yx", "YX", "HM"});
    EXPECT_EQ(t.IndexOf(u"YX"), 1);
    EXPECT_EQ(t.IndexOf(u"hm"), 3);
    EXPECT_EQ(t.IndexOf(u"zz"), -1);
    t.Append(u"KM");
    EXPECT_EQ(t.IndexOf(u"km"), 4);
    t.Append(u"Hm"); // a later duplicate does not move the first match
    EXPECT_EQ(t.IndexOf(u"HM"), 3);
    EXPECT_EQ(t.Line(99), QString());
}

TEST(CatalogueTable, MembershipOverManyValuesAndBeyondAscii)
{
    QStringList lines;
    for (int i = 0; i < 50000; ++i)
        lines << QStringLiteral("TYPE-%1-x").arg(i);
    lines << QString::fromUtf8("\u00C4rmel-\u00D8") << QStringLiteral("type-7-X"); // a later duplicate
    CatalogueTable t("TYPE_", lines);
    for (int i = 0; i < 50000; i += 997)
        EXPECT_EQ(t.IndexOf(QStringLiteral("type-%1-X").arg(i)), i);
    EXPECT_EQ(t.IndexOf(u"type-7-x"), 7);
    EXPECT_EQ(t.IndexOf(QString::fromUtf8("\u00E4RMEL-\u00F8")), 50000); // case folding beyond ASCII
    EXPECT_EQ(t.IndexOf(u"TYPE-50000-x"), -1);
    EXPECT_EQ(t.IndexOf(u"TYPE-1-"), -1);
    EXPECT_EQ(t.IndexOf(u""), -1);

    // Appending keeps working past the index's capacity; copies keep their own view.
    CatalogueTable small("LBStartIDCode", {"03"});
    EXPECT_EQ(small.IndexOf(u"03"), 0);
    const CatalogueTable copy = small;
    for (int i = 0; i < 100; ++i)
        small.Append(QStringLiteral("C%1").arg(i));
    EXPECT_EQ(small.IndexOf(u"c99"), 100);
    EXPECT_EQ(copy.IndexOf(u"C0"), -1);
    EXPECT_EQ(copy.Count(), 1);
}

TEST(Catalogue, TablesByNameWithoutCase)
{
    Catalogue cat;
    cat.AddTable(CatalogueTable("PARTNO_", {"PARTNO_", "10000", "9997"}));
    EXPECT_TRUE(cat.HasTable(u"partno_"));
    EXPECT_EQ(cat.Table(u"PartNo_").Line(2), "9997");
    EXPECT_EQ(cat.ProductCount(), 2);
    try {
        cat.Table(u"TYPE_");
        FAIL() << "no error for a missing table";
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("TYPE_"), std::string::npos);
    }
}

} // namespace
} // namespace pardex
