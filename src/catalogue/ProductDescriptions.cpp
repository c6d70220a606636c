/*
 * Resolves description codes to description numbers through the code table, then reads those
 * numbers as lines of one language block. A direct 10000-entry index handles four-digit codes. A
 * reverse index of block 4, built on first use, maps English texts back to numbers. The
 * constructor fixes the block base and the index, and ForDescCode and ForOutdated both end in
 * Description.
 */
#include "catalogue/ProductDescriptions.h"

#include "catalogue/Catalogue.h"

#include <limits>

namespace pardex {

namespace {
// The value of a code of exactly four ASCII digits, or -1.
int FourDigitValue(QStringView s)
{
    if (s.size() != 4)
        return -1;
    int v = 0;
    for (QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

constexpr int EnglishBlock = 4;
} // namespace

ProductDescriptions::ProductDescriptions(const Catalogue& catalogue, int block)
    : m_codes(catalogue.Table(u"BNN_ID"))
    , m_productStrings(catalogue.Table(u"ProductStrings"))
    , m_block(block)
    , m_perBlock(m_productStrings.Count() / 25)
{
    if (block == 98)
        m_single = &catalogue.Table(u"Strings_CA");
    else if (block == 99)
        m_single = &catalogue.Table(u"Strings_ET");
    else
        m_base = qsizetype(block - 1) * m_perBlock;

    m_fourDigit.assign(10000, -1);
    // Only code lines up to 32767 are indexed, so every number fits qint16. The first line with a
    // given value keeps its slot.
    for (qsizetype d = 0; d < m_codes.Count() && d <= std::numeric_limits<qint16>::max(); ++d) {
        const int v = FourDigitValue(m_codes.LineView(d));
        if (v >= 0 && m_fourDigit[size_t(v)] < 0)
            m_fourDigit[size_t(v)] = qint16(d);
    }
}

qsizetype ProductDescriptions::DescriptionNumber(QStringView descCode) const
{
    const int v = FourDigitValue(descCode);
    // The direct index is used only when every code line was indexed. Otherwise a code on a later
    // line would be missed, so the table search runs instead.
    if (v >= 0 && m_codes.Count() <= std::numeric_limits<qint16>::max() + 1)
        return m_fourDigit[size_t(v)];
    return m_codes.IndexOf(descCode);
}

QString ProductDescriptions::Description(qsizetype d) const
{
    if (m_single)
        return m_single->Line(d);
    if (d < 0 || m_base < 0)
        return m_productStrings.Line(-1);
    return m_productStrings.Line(m_base + d);
}

QString ProductDescriptions::ForDescCode(QStringView descCode) const
{
    const qsizetype d = DescriptionNumber(descCode);
    if (d < 0)
        return QStringLiteral("XXX");
    return Description(d);
}

QString ProductDescriptions::ForOutdated(const QString& english) const
{
    // The reverse index is built once and reused by later calls.
    if (!m_englishBuilt) {
        const qsizetype base = qsizetype(EnglishBlock - 1) * m_perBlock;
        m_english.reserve(m_perBlock);
        for (qsizetype k = 0; k < m_perBlock; ++k) {
            const QString line = m_productStrings.Line(base + k);
            if (!m_english.contains(line))
                m_english.insert(line, k); // the first equal line wins
        }
        m_englishBuilt = true;
    }
    const auto it = m_english.constFind(english);
    if (it == m_english.constEnd())
        return english;
    // Position k among the English lines becomes description number k of the current block.
    return Description(it.value());
}

} // namespace pardex
