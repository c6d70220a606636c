#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueTable.h"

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
        {"a\r\nb\r\n", 6, {"a", "b"}, TableEncoding::Ansi},                  // final CR LF adds no line
        {"a\r\nb", 4, {"a", "b"}, TableEncoding::Ansi},                      // unterminated last line
        {"a\rb\nc\r\n", 7, {"a", "b", "c"}, TableEncoding::Ansi},            // CR, LF, CR LF
        {"a\r\n\r\n\r\n", 7, {"a", "", ""}, TableEncoding::Ansi},            // empty lines are values
        {"\xEF\xBB\xBFX\r\n", 6, {"X"}, TableEncoding::Utf8Bom},             // mark not in line 0
        {"\xFF\xFE" "A\0;\0B\0\r\0\n\0", 12, {"A;B"}, TableEncoding::Utf16LeBom},
        {"", 0, {}, TableEncoding::Ansi},
        {"\x80\r\n", 3, {QString(QChar(0x20AC))}, TableEncoding::Ansi},     // Windows-1252 euro sign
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
    t.Append("KM");
    EXPECT_EQ(t.IndexOf(u"km"), 4);
    t.Append("Hm");  // a later duplicate does not move the first match
    EXPECT_EQ(t.IndexOf(u"HM"), 3);
    EXPECT_EQ(t.Line(99), QString());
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

}  // namespace
}  // namespace pardex
