#pragma once

// The search data of the product list's rows laid out for the scans of the live search.
//
// Only rows a search can match are held: group headers, accessory rows and the empty placeholder
// children of collapsed rows are left out. The held rows keep their display order, each with an
// eight-byte key (the first characters of its part number, type code and compact type code, and a
// few flags) in one array and its texts side by side in one buffer. A scan walks the keys front to
// back and reads the texts only for rows whose first character matches, instead of visiting every
// ProductRecord and the strings it points to.
//
// The forms are derived from PartNo and TypeCode only, which rows keep from the model build on.
// The index follows the list's content version (rows added or removed, a new sort order, records
// marked changed) and is rebuilt on the first search after a change.

#include "catalogue/ProductList.h"

#include <QStringView>

#include <cstdint>
#include <vector>

namespace pardex {

class SearchIndex {
public:
    // Makes the index match the list; does nothing while it is current.
    void Update(const ProductList& list);
    // Whether the index holds a row: not expansion rows (group headers, accessories) nor empty
    // placeholders, which no search can match.
    static bool Holds(const ProductRecord& r)
    {
        return !r.IsExpansionRow() && !(r.PartNo.isEmpty() && r.TypeCode.isEmpty());
    }
    bool IsCurrent(const ProductList& list) const;

    struct Key {
        char16_t PartNoFirst = 0; // first character, or 0 when empty
        char16_t TypeFirst = 0;
        char16_t CompactFirst = 0;
        std::uint8_t Flags = 0;
    };
    enum : std::uint8_t {
        HasTypeCode = 0x01,
        CompactExcluded = 0x02, // "RASK…" and "ZUTOR…": never found by the compact form
        HasLengthSlot = 0x04, // the type code holds "-    -"
    };

    // The held rows in display order: position i is row Row(i).
    qsizetype Size() const { return qsizetype(m_rows.size()); }
    const std::vector<Key>& Keys() const { return m_keys; }
    RowId Row(qsizetype i) const { return m_rows[size_t(i)]; }
    QStringView PartNo(qsizetype i) const
    {
        const Texts& t = m_texts[size_t(i)];
        return {m_text.data() + t.PartNoOffset, qsizetype(t.PartNoSize)};
    }
    QStringView TypeCode(qsizetype i) const
    {
        const Texts& t = m_texts[size_t(i)];
        return {m_text.data() + t.TypeOffset, qsizetype(t.TypeSize)};
    }
    QStringView CompactTypeCode(qsizetype i) const
    {
        const Texts& t = m_texts[size_t(i)];
        return {m_text.data() + t.TypeOffset + t.TypeSize, qsizetype(t.CompactSize)};
    }

    // The first eight characters of the type code and of its compact form, one byte each
    // (HeadByte), the rest filled with zero bytes. A scan tests these against a HeadProbe of its
    // input and reads the texts only of the rows that pass: a row starting with or equal to the
    // input always passes, most others fail.
    const std::vector<std::uint64_t>& TypeHeads() const { return m_typeHeads; }
    const std::vector<std::uint64_t>& CompactHeads() const { return m_compactHeads; }
    // A character's byte in a head: the type code's byte of ProductList::TypeCodesAsBytes.
    static constexpr std::uint8_t HeadByte(char16_t c) { return ProductList::TypeCodeByte(c); }
    static std::uint64_t Head(QStringView text);
    // The bytes a row's head must hold to start with text (Mask covers the first up to eight
    // characters), or with wholeText to equal it (and then also the end of a shorter text).
    struct HeadProbe {
        std::uint64_t Mask = 0;
        std::uint64_t Value = 1; // the default probe passes no head
        bool Passes(std::uint64_t head) const { return (head & Mask) == Value; }
    };
    static HeadProbe Probe(QStringView text, bool wholeText);

    qsizetype MemoryBytes() const;

private:
    struct Texts {
        std::uint32_t PartNoOffset = 0;
        std::uint32_t TypeOffset = 0; // the compact form follows the type code
        std::uint32_t PartNoSize = 0;
        std::uint32_t TypeSize = 0;
        std::uint32_t CompactSize = 0;
    };

    std::vector<RowId> m_rows;
    std::vector<Key> m_keys;
    std::vector<Texts> m_texts;
    std::vector<std::uint64_t> m_typeHeads;
    std::vector<std::uint64_t> m_compactHeads;
    std::vector<char16_t> m_text; // offsets are 32-bit: far beyond any catalogue
    const ProductList* m_list = nullptr;
    quint64 m_version = ~quint64(0);
};

} // namespace pardex
