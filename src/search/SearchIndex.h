#pragma once

// The search data of the product list's rows laid out for the scans of the live search: every
// row's part number, type code and compact type code side by side in one buffer, with a small
// fixed-size entry per row. A scan then streams through memory instead of visiting every
// ProductRecord and the strings it points to, and most rows are rejected from their entry alone.
//
// The forms are derived from PartNo and TypeCode only, which rows keep from the model build on;
// rows added later by an expansion are group headers, accessory rows or empty placeholders, which
// no search matches. The index follows the list's content version and is rebuilt on the first
// search after the rows changed.

#include "catalogue/ProductList.h"

#include <QStringView>

#include <cstdint>
#include <vector>

namespace pardex {

class SearchIndex {
public:
    // Makes the index match the list; does nothing while it is current.
    void Update(const ProductList& list);
    bool IsCurrent(const ProductList& list) const;

    struct Entry {
        std::uint32_t PartNoOffset = 0;
        std::uint32_t TypeOffset = 0; // the compact form follows the type code
        std::uint32_t PartNoSize = 0;
        std::uint32_t TypeSize = 0;
        std::uint32_t CompactSize = 0;
        char16_t PartNoFirst = 0; // first character, or 0 when empty
        char16_t TypeFirst = 0;
        char16_t CompactFirst = 0;
        std::uint8_t Flags = 0;
    };
    enum : std::uint8_t {
        Searchable = 0x01, // neither a group header nor an accessory row
        CompactExcluded = 0x02, // "RASK…" and "ZUTOR…": never found by the compact form
        HasLengthSlot = 0x04, // the type code holds "-    -"
    };

    const Entry& operator[](RowId row) const { return m_entries[size_t(row)]; }
    QStringView PartNo(const Entry& e) const { return {m_text.data() + e.PartNoOffset, qsizetype(e.PartNoSize)}; }
    QStringView TypeCode(const Entry& e) const { return {m_text.data() + e.TypeOffset, qsizetype(e.TypeSize)}; }
    QStringView CompactTypeCode(const Entry& e) const
    {
        return {m_text.data() + e.TypeOffset + e.TypeSize, qsizetype(e.CompactSize)};
    }

    qsizetype MemoryBytes() const;

private:
    std::vector<Entry> m_entries; // by RowId
    std::vector<char16_t> m_text; // offsets are 32-bit: far beyond any catalogue
    const ProductList* m_list = nullptr;
    quint64 m_version = ~quint64(0);
};

} // namespace pardex
