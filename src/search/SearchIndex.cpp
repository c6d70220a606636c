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
    m_rows.clear();
    m_keys.clear();
    m_texts.clear();
    m_text.clear();
    const std::vector<RowId>& order = list.DisplayOrder();
    size_t chars = 0;
    for (const RowId row : order) {
        const ProductRecord& r = list.Record(row);
        chars += size_t(r.PartNo.size()) + 2 * size_t(r.TypeCode.size());
    }
    m_rows.reserve(order.size());
    m_keys.reserve(order.size());
    m_texts.reserve(order.size());
    m_text.reserve(chars);

    auto append = [this](QStringView s) {
        const auto offset = std::uint32_t(m_text.size());
        m_text.insert(m_text.end(), s.utf16(), s.utf16() + s.size());
        return offset;
    };
    for (const RowId row : order) {
        const ProductRecord& r = list.Record(row);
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
        for (const QChar c : r.TypeCode) {
            if (!IsCompactSeparator(c))
                m_text.push_back(c.unicode());
        }
        texts.CompactSize = std::uint32_t(m_text.size() - texts.TypeOffset - texts.TypeSize);
        key.CompactFirst = texts.CompactSize ? m_text[texts.TypeOffset + texts.TypeSize] : 0;
        if (!r.TypeCode.isEmpty())
            key.Flags |= HasTypeCode;
        if (r.TypeCode.startsWith(u"RASK") || r.TypeCode.startsWith(u"ZUTOR"))
            key.Flags |= CompactExcluded;
        if (r.TypeCode.contains(LengthSlot))
            key.Flags |= HasLengthSlot;
        m_rows.push_back(row);
        m_keys.push_back(key);
        m_texts.push_back(texts);
    }
    m_list = &list;
    m_version = list.ContentVersion();
}

qsizetype SearchIndex::MemoryBytes() const
{
    return qsizetype(m_rows.capacity() * sizeof(RowId) + m_keys.capacity() * sizeof(Key)
        + m_texts.capacity() * sizeof(Texts) + m_text.capacity() * sizeof(char16_t));
}

} // namespace pardex
