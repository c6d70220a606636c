/*
 * Lays out the held rows of a ProductList as parallel arrays: row ids, eight-byte keys, text
 * offsets, two eight-byte heads per row and one shared UTF-16 buffer holding every part number,
 * type code and compact type code. Update refills all of them together in display order, so
 * position i in each array describes the same row. Head and Probe pack up to eight HeadByte
 * values, lowest byte first, so a scan tests a row against its input with one mask and one
 * compare.
 */
#include "search/SearchIndex.h"

#include "search/TextOps.h"

#include <algorithm>

namespace pardex {

bool SearchIndex::IsCurrent(const ProductList& list) const
{
    // Both the list object and its version must match. A fresh index (null list, version all ones)
    // is never current, so the first Update always builds.
    return m_list == &list && m_version == list.ContentVersion();
}

void SearchIndex::Update(const ProductList& list)
{
    if (IsCurrent(list))
        return;
    // The six arrays are parallel and must be cleared and refilled together.
    m_rows.clear();
    m_keys.clear();
    m_texts.clear();
    m_typeHeads.clear();
    m_compactHeads.clear();
    m_text.clear();
    const std::vector<RowId>& order = list.DisplayOrder();
    m_rows.reserve(order.size());
    m_keys.reserve(order.size());
    m_texts.reserve(order.size());
    m_typeHeads.reserve(order.size());
    m_compactHeads.reserve(order.size());
    // A guess of the texts' size (the built-in catalogue needs about 25 characters a row) instead
    // of a walk over the records to count it; the buffer grows if needed.
    m_text.reserve(order.size() * 28);

    // Returns the offset where s starts in m_text. Offsets are stored rather than pointers because
    // m_text may reallocate as it grows.
    auto append = [this](QStringView s) {
        const auto offset = std::uint32_t(m_text.size());
        m_text.insert(m_text.end(), s.utf16(), s.utf16() + s.size());
        return offset;
    };
    for (const RowId row : order) {
        const ProductRecord& r = list.Record(row);
        // Skipped rows take no position, so index positions differ from list positions; Row(i)
        // maps back to the list.
        if (!Holds(r))
            continue;
        Key key;
        Texts texts;
        texts.PartNoOffset = append(r.PartNo);
        texts.PartNoSize = std::uint32_t(r.PartNo.size());
        key.PartNoFirst = r.PartNo.isEmpty() ? 0 : r.PartNo.front().unicode();
        texts.TypeOffset = append(r.TypeCode);
        texts.TypeSize = std::uint32_t(r.TypeCode.size());
        key.TypeFirst = r.TypeCode.isEmpty() ? 0 : r.TypeCode.front().unicode();
        // The compact form and both heads in one walk over the type code.
        std::uint64_t typeHead = 0;
        std::uint64_t compactHead = 0;
        int typeShift = 0;
        int compactShift = 0;
        bool blank = false;
        // The compact form is pushed straight after the type code appended above, which is where
        // CompactTypeCode reads it. Each character fills the next byte of a head until eight are
        // used; a three-character code leaves the upper five bytes zero, and a ten-character code
        // keeps only its first eight.
        for (const QChar c : r.TypeCode) {
            const std::uint64_t byte = HeadByte(c.unicode());
            if (typeShift < 64) {
                typeHead |= byte << typeShift;
                typeShift += 8;
            }
            blank = blank || c == u' ';
            if (!IsCompactSeparator(c)) {
                m_text.push_back(c.unicode());
                if (compactShift < 64) {
                    compactHead |= byte << compactShift;
                    compactShift += 8;
                }
            }
        }
        // Everything pushed since the end of the type code is the compact form.
        texts.CompactSize = std::uint32_t(m_text.size() - texts.TypeOffset - texts.TypeSize);
        key.CompactFirst = texts.CompactSize ? m_text[texts.TypeOffset + texts.TypeSize] : 0;
        if (!r.TypeCode.isEmpty())
            key.Flags |= HasTypeCode;
        if (r.TypeCode.startsWith(u"RASK") || r.TypeCode.startsWith(u"ZUTOR"))
            key.Flags |= CompactExcluded;
        if (blank && r.TypeCode.contains(LengthSlot))
            key.Flags |= HasLengthSlot;
        m_rows.push_back(row);
        m_keys.push_back(key);
        m_texts.push_back(texts);
        m_typeHeads.push_back(typeHead);
        m_compactHeads.push_back(compactHead);
    }
    // Recorded only after the loop, so IsCurrent turns true only once the build is complete.
    m_list = &list;
    m_version = list.ContentVersion();
}

std::uint64_t SearchIndex::Head(QStringView text)
{
    std::uint64_t head = 0;
    // "AB" gives byte(A) | byte(B) << 8 with the upper six bytes zero, the same layout Update
    // builds.
    const qsizetype n = std::min<qsizetype>(text.size(), 8);
    for (qsizetype i = 0; i < n; ++i)
        head |= std::uint64_t(HeadByte(text[i].unicode())) << (8 * i);
    return head;
}

SearchIndex::HeadProbe SearchIndex::Probe(QStringView text, bool wholeText)
{
    // An equal text also ends where the input ends: the zero byte after a shorter text counts.
    const qsizetype bytes = std::min<qsizetype>(text.size() + (wholeText ? 1 : 0), 8);
    HeadProbe probe;
    // Shifting a 64-bit value by 64 is undefined, so eight bytes take the full mask directly. For
    // "AB", a prefix probe has mask 0xFFFF. A whole-text probe has mask 0xFFFFFF and needs the
    // third byte to be zero, as in the head of a two-character code.
    probe.Mask = bytes == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * bytes)) - 1;
    probe.Value = Head(text) & probe.Mask;
    return probe;
}

qsizetype SearchIndex::MemoryBytes() const
{
    // Counts capacities, so space reserved but not filled is included.
    return qsizetype(m_rows.capacity() * sizeof(RowId) + m_keys.capacity() * sizeof(Key)
        + (m_typeHeads.capacity() + m_compactHeads.capacity()) * sizeof(std::uint64_t)
        + m_texts.capacity() * sizeof(Texts) + m_text.capacity() * sizeof(char16_t));
}

} // namespace pardex
