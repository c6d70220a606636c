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

// Lines of every length around the block size, in every encoding: each reads back exactly,
// whether it fills a block to the last character, starts a new one or needs one of its own.
TEST(CatalogueTable, LinesAcrossStorageBlocks)
{
    const qsizetype block = CatalogueTable::ChunkChars;
    QStringList lines;
    for (const qsizetype length : {qsizetype(0), qsizetype(1), block - 2, block - 1, block, block + 1, 3 * block + 5,
             qsizetype(7), block - 9, qsizetype(0)}) {
        QString line;
        for (qsizetype i = 0; i < length; ++i)
            line += QChar(u'a' + char16_t((i + lines.size()) % 26));
        lines << line;
    }
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("P%1").arg(i * 7919);

    // Pure ASCII and with one character beyond it (the same in UTF-8, UTF-16 and Windows-1252),
    // since ASCII bytes take a path of their own.
    for (const QString& last : {QStringLiteral("ASCII"), QString::fromUtf8("\u00C4rmel \u00D8")}) {
        const QStringList all = lines + QStringList {last, QString()};
        // Every terminator in turn, so that each kind meets the blocks' ends; the text ends in
        // one, which adds no line.
        QString text;
        const QStringView terminators[] = {u"\r\n", u"\n", u"\r"};
        for (qsizetype i = 0; i < all.size() - 1; ++i)
            text.append(all[i]).append(terminators[i % 3]);
        const struct {
            const char* name;
            QByteArray bytes;
        } encodings[] = {
            {"built", {}},
            {"utf-8", "\xEF\xBB\xBF" + text.toUtf8()},
            {"utf-16",
                QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
            {"ansi", text.toLatin1()},
        };
        for (const auto& e : encodings) {
            const CatalogueTable t
                = e.bytes.isEmpty() ? CatalogueTable("T", all) : CatalogueTable::Decode("T", e.bytes);
            const QStringList expected = e.bytes.isEmpty() ? all : all.first(all.size() - 1);
            ASSERT_EQ(t.Count(), expected.size()) << e.name;
            for (qsizetype i = 0; i < t.Count(); ++i) {
                ASSERT_EQ(t.Line(i), expected[i]) << e.name << " line " << i << " " << qPrintable(last);
                ASSERT_EQ(t.LineView(i), expected[i]) << e.name << " line " << i << " " << qPrintable(last);
            }
            EXPECT_EQ(t.IndexOf(u"p15838"), 10 + 2);
            EXPECT_EQ(t.Line(t.Count()), QString());
            EXPECT_TRUE(t.LineView(-1).isEmpty());
        }
    }
}

// A line handed out as a string shares the table's storage: nothing is copied, the string
// outlives the table, and changing it changes neither the table nor other strings.
TEST(CatalogueTable, LineStringsShareTheStorageSafely)
{
    QString kept;
    QString grown;
    {
        const CatalogueTable t = CatalogueTable::Decode("PARTNO_", "\xEF\xBB\xBFPARTNO_\r\n163489\r\n8100554\r\n");
        const QString line = t.Line(1);
        EXPECT_EQ(line.constData(), t.LineView(1).data()); // the same characters, not a copy
        EXPECT_EQ(line.constData()[line.size()], QChar(0)); // terminated like any string
        kept = t.Line(2);
        grown = t.Line(1);
        grown += QStringLiteral("-X");
        grown[0] = u'9';
        EXPECT_EQ(t.Line(1), "163489");
        EXPECT_EQ(t.Line(2), "8100554");
        EXPECT_EQ(grown, "963489-X");
    }
    EXPECT_EQ(kept, "8100554"); // the block stays alive with the string
    kept.append(u'!'); // sole owner now: changed in place, the other lines are gone anyway
    EXPECT_EQ(kept, "8100554!");
    EXPECT_EQ(grown, "963489-X");
}

TEST(CatalogueTable, NulIsRefusedWithItsLineBeyondTheFirstBlock)
{
    QByteArray bytes = "\xEF\xBB\xBF";
    for (int i = 0; i < 2000; ++i)
        bytes += "1000" + QByteArray::number(i) + "\r\n";
    bytes += QByteArray("A\0B\r\n", 5);
    try {
        CatalogueTable::Decode("PARTNO_", bytes);
        FAIL() << "a NUL was accepted";
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("line 2001"), std::string::npos) << e.what();
    }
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
