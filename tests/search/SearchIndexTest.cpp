#include "search/SearchIndex.h"
#include "search/TextOps.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Texts around the eight characters a head holds, with non-ASCII characters (two of which fold
// onto the same byte) and a character zero.
const QStringList& Texts()
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("K"),
        QStringLiteral("KV"),
        QStringLiteral("KVRA"),
        QStringLiteral("KVRA-32"),
        QStringLiteral("KVRA-32-"),
        QStringLiteral("KVRA-32-1"),
        QStringLiteral("KVRA-32-100-A"),
        QStringLiteral("KVRA-32-200-A"),
        QStringLiteral("KVRA32100A"),
        QStringLiteral("kvra-32"),
        QStringLiteral("ABCDEFGH"),
        QStringLiteral("ABCDEFGHI"),
        QStringLiteral("ABCDEFG"),
        QStringLiteral(u"\u00C4RM-1"),
        QStringLiteral(u"\u0100BC"),
        QStringLiteral(u"\u0180BC"),
        QStringLiteral(u"TQL-0,1"),
        QString(QChar(0)) + QStringLiteral("A"),
        QStringLiteral("\x01"),
    };
    return texts;
}

// A head probe is a filter in front of the comparisons: it may let a row through that the
// comparison then refuses, but must never refuse a row that starts with (or equals) the input.
TEST(SearchIndex, HeadProbesPassEveryRowThatStartsWithOrEqualsTheInput)
{
    for (const QString& text : Texts()) {
        const std::uint64_t head = SearchIndex::Head(text);
        for (const QString& input : Texts()) {
            if (text.startsWith(input)) {
                EXPECT_TRUE(SearchIndex::Probe(input, false).Passes(head))
                    << text.toStdString() << " starts with " << input.toStdString();
            }
            if (text == input) {
                EXPECT_TRUE(SearchIndex::Probe(input, true).Passes(head)) << text.toStdString() << " equals";
            }
        }
    }
}

struct RejectCase {
    const char* text;
    const char* input;
    bool wholeText;
};

// And it refuses what the first eight characters already rule out.
TEST(SearchIndex, HeadProbesRefuseRowsTheFirstEightCharactersRuleOut)
{
    const RejectCase cases[] = {
        {"KVRA-32-100-A", "KVRA-Q9Q9Q9", false}, // differs at the sixth character
        {"KVRA-32-", "KVRA-32", true}, // longer than an equal text would be
        {"KVRA", "KVRA-32", false}, // shorter than the input
        {"KVRA-32", "KVRA", true}, // equal needs the end of the text after four characters
        {"kvra-32", "KVRA", false}, // compared as stored
        {"", "K", false},
        {"ABCDEFGX", "ABCDEFGH", false},
    };
    for (const RejectCase& c : cases) {
        EXPECT_FALSE(SearchIndex::Probe(QString::fromLatin1(c.input), c.wholeText)
                         .Passes(SearchIndex::Head(QString::fromLatin1(c.text))))
            << c.text << " / " << c.input;
    }
    EXPECT_FALSE(SearchIndex::HeadProbe().Passes(0)); // the default probe passes nothing
    EXPECT_FALSE(SearchIndex::HeadProbe().Passes(SearchIndex::Head(u"KVRA")));
}

// The index keeps the heads of each held row's type code and compact form, in its order.
TEST(SearchIndex, HeadsFollowTheHeldRows)
{
    ProductList list;
    qint32 sortKey = 0;
    for (const QString& typeCode : Texts()) {
        ProductRecord r;
        r.PartNo = QString::number(1000 + sortKey);
        r.TypeCode = typeCode;
        r.SortKey = ++sortKey;
        list.AppendRow(r);
    }
    SearchIndex index;
    index.Update(list);
    ASSERT_EQ(index.Size(), Texts().size());
    ASSERT_EQ(qsizetype(index.TypeHeads().size()), index.Size());
    ASSERT_EQ(qsizetype(index.CompactHeads().size()), index.Size());
    for (qsizetype i = 0; i < index.Size(); ++i) {
        const std::string typeCode = index.TypeCode(i).toString().toStdString();
        EXPECT_EQ(index.TypeHeads()[size_t(i)], SearchIndex::Head(index.TypeCode(i))) << typeCode;
        EXPECT_EQ(index.CompactHeads()[size_t(i)], SearchIndex::Head(CompactForm(index.TypeCode(i)))) << typeCode;
        EXPECT_EQ(index.CompactTypeCode(i), CompactForm(index.TypeCode(i)));
    }
}

} // namespace
} // namespace pardex
