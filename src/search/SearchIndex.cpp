#include "search/SearchIndex.h"

#include "search/TextOps.h"

namespace pardex {

bool SearchIndex::IsCurrent(const ProductList& list) const
{
    return m_list == &list && m_version == list.ContentVersion();
}

void SearchIndex::Update(const ProductList& list)
{
    if (IsCurrent(list))
        return;
    // Slots of removed rows stay in the index as unsearchable entries.
    const std::vector<RowId>& rows = list.DisplayOrder();
    RowId maxRow = -1;
    size_t chars = 0;
    for (const RowId row : rows) {
        maxRow = std::max(maxRow, row);
        const ProductRecord& r = list.Record(row);
        chars += size_t(r.PartNo.size()) + 2 * size_t(r.TypeCode.size());
    }
    m_entries.assign(size_t(maxRow + 1), Entry {});
    m_text.clear();
    m_text.reserve(chars);

    auto append = [this](QStringView s) {
        const auto offset = std::uint32_t(m_text.size());
        m_text.insert(m_text.end(), s.utf16(), s.utf16() + s.size());
        return offset;
    };
    // Filled in display order, so that a scan reads the buffer front to back.
    for (const RowId row : rows) {
        const ProductRecord& r = list.Record(row);
        Entry& e = m_entries[size_t(row)];
        if (r.IsExpansionRow())
            continue;
        e.Flags = Searchable;
        e.PartNoOffset = append(r.PartNo);
        e.PartNoSize = std::uint32_t(r.PartNo.size());
        e.PartNoFirst = r.PartNo.isEmpty() ? 0 : r.PartNo.front().unicode();
        e.TypeOffset = append(r.TypeCode);
        e.TypeSize = std::uint32_t(r.TypeCode.size());
        e.TypeFirst = r.TypeCode.isEmpty() ? 0 : r.TypeCode.front().unicode();
        for (const QChar c : r.TypeCode) {
            if (!IsCompactSeparator(c))
                m_text.push_back(c.unicode());
        }
        e.CompactSize = std::uint32_t(m_text.size() - e.TypeOffset - e.TypeSize);
        e.CompactFirst = e.CompactSize ? m_text[e.TypeOffset + e.TypeSize] : 0;
        if (r.TypeCode.startsWith(u"RASK") || r.TypeCode.startsWith(u"ZUTOR"))
            e.Flags |= CompactExcluded;
        if (r.TypeCode.contains(LengthSlot))
            e.Flags |= HasLengthSlot;
    }
    m_list = &list;
    m_version = list.ContentVersion();
}

qsizetype SearchIndex::MemoryBytes() const
{
    return qsizetype(m_entries.capacity() * sizeof(Entry) + m_text.capacity() * sizeof(char16_t));
}

} // namespace pardex
