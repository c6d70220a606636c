#pragma once

#include "catalogue/ProductRecord.h"

#include <QFlags>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace pardex {

// Handle of one row of the product list. Handles stay valid while the row lives; rows are removed
// only when the list is cleared or an expanded row's children are replaced.
using RowId = qint32;
inline constexpr RowId NoRow = -1;

// The columns of the product list; the sort column decides the order of the top-level rows.
enum class ProductColumn : int {
    Marker = 0, // RowClass, ordinal
    Type = 1, // SortKey, integer (the default)
    PartNo = 2, // natural
    Description = 3, // natural
    PackingUnit = 4, // natural
    AddInfo1 = 5, // … AddInfo9 = 13, natural
    Picture = 14, // TypeCode, natural
};
inline constexpr int ProductColumnCount = 15;

enum class SortDirection { Ascending, Descending };

// What changed in a product list, reported to its observer.
enum class ProductListChange : unsigned {
    Structure = 0x01, // rows added or removed, or the order changed
    Visibility = 0x02, // rows shown or hidden
    Data = 0x04, // record contents changed (descriptions after a language change, …)
    Selection = 0x08,
    Focus = 0x10,
    Expansion = 0x20, // rows expanded or collapsed
};
Q_DECLARE_FLAGS(ProductListChanges, ProductListChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProductListChanges)

// Told about changes of a product list, so that a view can render them. Between BeginUpdate and
// EndUpdate changes are collected and reported once, at the outermost EndUpdate.
class ProductListObserver {
public:
    virtual ~ProductListObserver() = default;
    // Called before the first structural change (row insertion or removal, re-sorting) that is
    // reported as a whole; a view drops its row mapping here.
    virtual void ProductListAboutToChange() { }
    virtual void ProductListChanged(ProductListChanges changes) = 0;
};

// The state of the main window's product list (`ProductList`): every row with its ProductRecord,
// top-level rows and their child rows, the display order under the sort column, visibility, the
// focused row, the multi-selection and the expanded rows. Widgets render this state; every rule
// that reads or changes it lives in the core.
//
// Display order is depth-first: a top-level row, then its child rows (each again followed by its
// own children). Top-level rows are ordered by the sort column with a stable sort, so rows with
// equal keys keep the order in which they were built. Child rows keep their insertion order: an
// expansion inserts group headers followed by their accessories, and that grouping must survive a
// change of the sort column.
//
// Records are stored in one contiguous array; no row is an object of its own. References returned
// by Record() stay valid until the next row is added.
class ProductList {
public:
    ProductList();
    ~ProductList();
    ProductList(const ProductList&) = delete;
    ProductList& operator=(const ProductList&) = delete;

    // --- Rows --------------------------------------------------------------------------------
    void Clear();
    void Reserve(qsizetype rows);
    // Appends a top-level row; it is visible, not selected and not expanded.
    RowId AppendRow(ProductRecord record);
    // Appends a child row as the last child of parent.
    RowId AppendChild(RowId parent, ProductRecord record);
    // Removes every child row of parent (recursively); their handles become invalid.
    void RemoveChildren(RowId parent);

    bool IsRow(RowId row) const;
    qsizetype RowCount() const { return m_liveRows; } // all levels
    qsizetype TopLevelCount() const { return qsizetype(m_topLevel.size()); }
    const ProductRecord& Record(RowId row) const { return m_records[size_t(row)]; }
    // Changing the record's sort-relevant fields does not re-sort; call MarkRecordsChanged after
    // changing records so that views repaint and a sort by the changed column is redone.
    ProductRecord& Record(RowId row) { return m_records[size_t(row)]; }
    void MarkRecordsChanged();
    // Changes whenever rows are added or removed, the order is re-established or records are
    // marked changed; caches built from record contents compare it to know they are current.
    quint64 ContentVersion() const { return m_contentVersion; }
    // Changes whenever child rows are added or removed (views that cache children compare it).
    quint64 ChildrenVersion() const { return m_childrenVersion; }

    // Every row's type code with each character folded onto one byte (TypeCodeByte), in row
    // handle order, each followed by a zero byte. A scan that looks for a run of characters in the
    // type codes of all rows searches these few bytes instead of visiting every record. Built on
    // first use after the content version changed.
    struct TypeCodeBytes {
        std::vector<char> Bytes;
        // Row handle -> offset of its type code in Bytes; one more entry for the end.
        std::vector<qint32> Start;
    };
    const TypeCodeBytes& TypeCodesAsBytes() const;
    // ASCII as itself, every other character folded onto 0x80-0xFF; never zero. Texts that are
    // equal or contain one another fold to bytes that are too (not the other way round).
    static constexpr std::uint8_t TypeCodeByte(char16_t c)
    {
        return c == 0 ? 1 : c < 0x80 ? std::uint8_t(c) : std::uint8_t(0x80 | (c & 0x7F));
    }

    RowId Parent(RowId row) const { return m_links[size_t(row)].parent; }
    RowId FirstChild(RowId row) const { return m_links[size_t(row)].firstChild; }
    RowId NextSibling(RowId row) const { return m_links[size_t(row)].nextSibling; }
    bool HasChildren(RowId row) const { return FirstChild(row) != NoRow; }
    QList<RowId> Children(RowId row) const;
    int Depth(RowId row) const; // 0 for top-level rows

    // --- Display order -----------------------------------------------------------------------
    // All rows, depth-first under the current sort column; rows hidden by a filter included.
    const std::vector<RowId>& DisplayOrder() const;
    // Top-level rows under the current sort column.
    const std::vector<RowId>& TopLevelRows() const;
    // Position of a row in DisplayOrder(), or -1.
    qsizetype DisplayIndex(RowId row) const;
    // Position of a row among its siblings in display order (top-level rows: in TopLevelRows()).
    int SiblingIndex(RowId row) const;
    RowId FirstRow() const; // first row in display order, or NoRow

    ProductColumn SortColumn() const { return m_sortColumn; }
    SortDirection SortOrder() const { return m_sortDirection; }
    void SetSortColumn(ProductColumn column, SortDirection direction = SortDirection::Ascending);
    // The sort rule of a column: negative, zero or positive as a sorts before, with or after b.
    static int CompareRecords(const ProductRecord& a, const ProductRecord& b, ProductColumn column);

    // --- Visibility --------------------------------------------------------------------------
    bool IsVisible(RowId row) const { return m_state[size_t(row)] & StateVisible; }
    void SetVisible(RowId row, bool visible);
    void SetAllVisible(bool visible);
    // Visible rows that are shown in a view: the row and all its ancestors are visible.
    bool IsShown(RowId row) const;

    // --- Focus and selection -----------------------------------------------------------------
    RowId FocusedRow() const { return m_focused; }
    void SetFocusedRow(RowId row); // NoRow clears the focus
    bool IsSelected(RowId row) const { return m_state[size_t(row)] & StateSelected; }
    void SetSelected(RowId row, bool selected);
    void ClearSelection();
    qsizetype SelectedCount() const { return m_selectedCount; }
    std::vector<RowId> SelectedRows() const; // in display order

    // --- Expansion ---------------------------------------------------------------------------
    bool IsExpanded(RowId row) const { return m_state[size_t(row)] & StateExpanded; }
    void SetExpanded(RowId row, bool expanded);
    void CollapseAll();

    // --- Updates (suspended repainting) ------------------------------------------------------
    void BeginUpdate();
    void EndUpdate();
    void SetObserver(ProductListObserver* observer) { m_observer = observer; }

private:
    enum : std::uint8_t {
        StateAlive = 0x01,
        StateVisible = 0x02,
        StateSelected = 0x04,
        StateExpanded = 0x08,
    };
    struct Links {
        RowId parent = NoRow;
        RowId firstChild = NoRow;
        RowId lastChild = NoRow;
        RowId nextSibling = NoRow;
    };

    RowId NewRow(ProductRecord&& record, RowId parent);
    void FreeSubtree(RowId row);
    void StructureChanging();
    void Changed(ProductListChanges changes);
    void EnsureOrder() const;
    void EnsureDisplay() const;

    std::vector<ProductRecord> m_records;
    std::vector<Links> m_links;
    std::vector<std::uint8_t> m_state;
    std::vector<RowId> m_free; // removed slots for reuse
    std::vector<RowId> m_topLevel; // build order
    qsizetype m_liveRows = 0;

    ProductColumn m_sortColumn = ProductColumn::Type;
    SortDirection m_sortDirection = SortDirection::Ascending;

    // Caches rebuilt on demand.
    mutable std::vector<RowId> m_topOrder; // sorted top-level rows
    mutable std::vector<RowId> m_display; // depth-first display order
    mutable std::vector<qint32> m_displayIndex; // row -> position in m_display
    mutable std::vector<qint32> m_topIndex; // row -> position in m_topOrder
    mutable bool m_orderValid = false;
    mutable TypeCodeBytes m_typeCodeBytes;
    mutable quint64 m_typeCodeBytesVersion = ~quint64(0);
    mutable bool m_displayValid = false;

    quint64 m_contentVersion = 0;
    quint64 m_childrenVersion = 0;
    RowId m_focused = NoRow;
    qsizetype m_selectedCount = 0;

    int m_updateDepth = 0;
    bool m_aboutToChangeSent = false;
    ProductListChanges m_pending;
    ProductListObserver* m_observer = nullptr;
};

// Suspends a list's change reports for a scope (the suspended repainting of the list view).
class ProductListUpdate {
public:
    explicit ProductListUpdate(ProductList& list)
        : m_list(list)
    {
        m_list.BeginUpdate();
    }
    ~ProductListUpdate() { m_list.EndUpdate(); }
    ProductListUpdate(const ProductListUpdate&) = delete;
    ProductListUpdate& operator=(const ProductListUpdate&) = delete;

private:
    ProductList& m_list;
};

} // namespace pardex
