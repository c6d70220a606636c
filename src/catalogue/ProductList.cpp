/*
 * Keeps a forest of product rows in parallel arrays (records, links, state bits) indexed by row
 * handle, and reuses freed slots. The sorted top-level order and the depth-first display order are
 * caches: mutators mark them stale, and readers rebuild them through EnsureOrder and
 * EnsureDisplay. Structural changes call StructureChanging first and Changed afterwards. The
 * observer thus gets one about-to-change call, then one report, and reports are merged while
 * BeginUpdate/EndUpdate is open.
 */
#include "catalogue/ProductList.h"

#include "catalogue/NaturalCompare.h"

#include <algorithm>

namespace pardex {

ProductList::ProductList() = default;
ProductList::~ProductList() = default;

void ProductList::Clear()
{
    // The observer is warned before the arrays are emptied, so it can drop its row mapping first.
    StructureChanging();
    ++m_childrenVersion;
    m_records.clear();
    m_links.clear();
    m_state.clear();
    m_free.clear();
    m_topLevel.clear();
    m_liveRows = 0;
    m_focused = NoRow;
    m_selectedCount = 0;
    m_orderValid = false;
    m_displayValid = false;
    Changed(ProductListChange::Structure | ProductListChange::Selection | ProductListChange::Focus);
}

const ProductList::TypeCodeBytes& ProductList::TypeCodesAsBytes() const
{
    // The result is cached against the content version. Start has an entry for every slot, freed
    // ones included; a freed slot's record is reset, so it gets only its zero byte.
    if (m_typeCodeBytesVersion == m_contentVersion)
        return m_typeCodeBytes;
    TypeCodeBytes& t = m_typeCodeBytes;
    t.Bytes.clear();
    t.Start.clear();
    t.Start.reserve(m_records.size() + 1);
    for (const ProductRecord& r : m_records) {
        // For example, type codes "AB" and "C" give Bytes A B 0 C 0 and Start 0, 3, 5.
        t.Start.push_back(qint32(t.Bytes.size()));
        for (const QChar c : r.TypeCode)
            t.Bytes.push_back(char(TypeCodeByte(c.unicode())));
        t.Bytes.push_back(0);
    }
    t.Start.push_back(qint32(t.Bytes.size()));
    m_typeCodeBytesVersion = m_contentVersion;
    return t;
}

void ProductList::Reserve(qsizetype rows)
{
    m_records.reserve(size_t(rows));
    m_links.reserve(size_t(rows));
    m_state.reserve(size_t(rows));
}

RowId ProductList::NewRow(ProductRecord&& record, RowId parent)
{
    StructureChanging();
    RowId row;
    // A freed slot is reused before the arrays grow; its state entry already exists, so only the
    // record and links are replaced.
    if (!m_free.empty()) {
        row = m_free.back();
        m_free.pop_back();
        m_records[size_t(row)] = std::move(record);
        m_links[size_t(row)] = Links {};
    } else {
        row = RowId(m_records.size());
        m_records.push_back(std::move(record));
        m_links.emplace_back();
        m_state.push_back(0);
    }
    // This clears any selection or expansion bits left over in a reused slot.
    m_state[size_t(row)] = StateAlive | StateVisible;
    m_links[size_t(row)].parent = parent;
    // Only child rows bump ChildrenVersion; top-level appends are covered by the content version
    // that StructureChanging bumps.
    if (parent != NoRow)
        ++m_childrenVersion;
    ++m_liveRows;
    // A child does not change the top-level order, so only AppendRow also invalidates
    // m_orderValid.
    m_displayValid = false;
    return row;
}

RowId ProductList::AppendRow(ProductRecord record)
{
    const RowId row = NewRow(std::move(record), NoRow);
    m_topLevel.push_back(row);
    m_orderValid = false;
    Changed(ProductListChange::Structure);
    return row;
}

RowId ProductList::AppendChild(RowId parent, ProductRecord record)
{
    // A dead or out-of-range parent creates no row and sends no report.
    if (!IsRow(parent))
        return NoRow;
    const RowId row = NewRow(std::move(record), parent);
    Links& p = m_links[size_t(parent)];
    // Children form a singly linked list with a tail pointer, so appending takes constant time and
    // keeps insertion order.
    if (p.lastChild == NoRow)
        p.firstChild = row;
    else
        m_links[size_t(p.lastChild)].nextSibling = row;
    p.lastChild = row;
    Changed(ProductListChange::Structure);
    return row;
}

void ProductList::FreeSubtree(RowId row)
{
    // Each next sibling is read before its child is freed, because freeing clears that child's
    // links.
    for (RowId child = m_links[size_t(row)].firstChild; child != NoRow;) {
        const RowId next = m_links[size_t(child)].nextSibling;
        FreeSubtree(child);
        child = next;
    }
    // The selection count and the focus must not refer to rows that disappear.
    if (m_state[size_t(row)] & StateSelected)
        --m_selectedCount;
    if (m_focused == row)
        m_focused = NoRow;
    m_state[size_t(row)] = 0;
    m_records[size_t(row)] = ProductRecord {};
    m_links[size_t(row)] = Links {};
    m_free.push_back(row);
    --m_liveRows;
}

void ProductList::RemoveChildren(RowId parent)
{
    // With no children nothing happens, and the observer is not called.
    if (!IsRow(parent) || m_links[size_t(parent)].firstChild == NoRow)
        return;
    StructureChanging();
    ++m_childrenVersion;
    // Focus and Selection are reported only if a removed row held them.
    const RowId focusedBefore = m_focused;
    const qsizetype selectedBefore = m_selectedCount;
    for (RowId child = m_links[size_t(parent)].firstChild; child != NoRow;) {
        const RowId next = m_links[size_t(child)].nextSibling;
        FreeSubtree(child);
        child = next;
    }
    // FreeSubtree frees the children but not the parent's pointers to them.
    m_links[size_t(parent)].firstChild = NoRow;
    m_links[size_t(parent)].lastChild = NoRow;
    m_displayValid = false;
    ProductListChanges changes = ProductListChange::Structure;
    if (focusedBefore != m_focused)
        changes |= ProductListChange::Focus;
    if (selectedBefore != m_selectedCount)
        changes |= ProductListChange::Selection;
    Changed(changes);
}

bool ProductList::IsRow(RowId row) const
{
    // Freed slots have state 0, so the alive bit separates live handles from recycled ones.
    return row >= 0 && size_t(row) < m_state.size() && (m_state[size_t(row)] & StateAlive);
}

void ProductList::MarkRecordsChanged()
{
    ++m_contentVersion;
    // SortKey never changes after the build, so the default order stays valid; any other sort
    // column may have changed with the records and is re-established on the next read.
    if (m_sortColumn == ProductColumn::Type) {
        Changed(ProductListChange::Data);
        return;
    }
    // The changed fields may be what the current sort column reads, so this counts as a structural
    // change.
    StructureChanging();
    m_orderValid = false;
    m_displayValid = false;
    Changed(ProductListChange::Data | ProductListChange::Structure);
}

QList<RowId> ProductList::Children(RowId row) const
{
    QList<RowId> children;
    for (RowId child = FirstChild(row); child != NoRow; child = NextSibling(child))
        children.append(child);
    return children;
}

int ProductList::Depth(RowId row) const
{
    int depth = 0;
    for (RowId p = Parent(row); p != NoRow; p = Parent(p))
        ++depth;
    return depth;
}

int ProductList::CompareRecords(const ProductRecord& a, const ProductRecord& b, ProductColumn column)
{
    switch (column) {
    case ProductColumn::Marker:
        // Marker compares RowClass code unit by code unit, with case, not naturally.
        return QStringView(a.RowClass).compare(QStringView(b.RowClass), Qt::CaseSensitive);
    case ProductColumn::Type:
        return a.SortKey < b.SortKey ? -1 : (a.SortKey > b.SortKey ? 1 : 0);
    case ProductColumn::PartNo:
        return NaturalCompare(a.PartNo, b.PartNo);
    case ProductColumn::Description:
        return NaturalCompare(a.Description, b.Description);
    case ProductColumn::PackingUnit:
        return NaturalCompare(a.PackingUnit, b.PackingUnit);
    case ProductColumn::Picture:
        return NaturalCompare(a.TypeCode, b.TypeCode);
    default: {
        // The AddInfo columns are contiguous, so column 7 gives index 2. Any index outside 0 …
        // AddInfoValues::Count - 1 compares equal.
        const int i = int(column) - int(ProductColumn::AddInfo1);
        if (i >= 0 && i < AddInfoValues::Count)
            return NaturalCompare(a.AddInfo[i], b.AddInfo[i]);
        return 0;
    }
    }
}

void ProductList::SetSortColumn(ProductColumn column, SortDirection direction)
{
    // The early return applies only while the order is valid. A stale order therefore always gets
    // re-sorted and reported.
    if (column == m_sortColumn && direction == m_sortDirection && m_orderValid)
        return;
    StructureChanging();
    m_sortColumn = column;
    m_sortDirection = direction;
    m_orderValid = false;
    m_displayValid = false;
    Changed(ProductListChange::Structure);
}

void ProductList::EnsureOrder() const
{
    if (m_orderValid)
        return;
    // The sort starts from build order every time, so the stable sort keeps equal keys in build
    // order.
    m_topOrder = m_topLevel;
    const ProductColumn column = m_sortColumn;
    const bool descending = m_sortDirection == SortDirection::Descending;
    // Stable: rows with equal keys stay in build order (a product's own row before its customer
    // search-key rows).
    if (column == ProductColumn::Type) {
        // The default order: sort compact (key, row) pairs instead of reaching into the records.
        std::vector<std::pair<qint32, RowId>> keyed;
        keyed.reserve(m_topOrder.size());
        for (RowId row : m_topOrder)
            keyed.emplace_back(m_records[size_t(row)].SortKey, row);
        std::stable_sort(keyed.begin(), keyed.end(),
            [descending](const auto& x, const auto& y) { return descending ? x.first > y.first : x.first < y.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            m_topOrder[i] = keyed[i].second;
    } else {
        std::stable_sort(m_topOrder.begin(), m_topOrder.end(), [&](RowId x, RowId y) {
            const int c = CompareRecords(m_records[size_t(x)], m_records[size_t(y)], column);
            return descending ? c > 0 : c < 0;
        });
    }
    // The index arrays span every slot; child rows and freed slots keep -1.
    m_topIndex.assign(m_records.size(), -1);
    for (size_t i = 0; i < m_topOrder.size(); ++i)
        m_topIndex[size_t(m_topOrder[i])] = qint32(i);
    m_orderValid = true;
    m_displayValid = false;
}

void ProductList::EnsureDisplay() const
{
    // Display order derives from the top order, and rebuilding that order clears m_displayValid.
    EnsureOrder();
    if (m_displayValid)
        return;
    m_display.clear();
    m_display.reserve(size_t(m_liveRows));
    std::vector<RowId> stack;
    for (RowId top : m_topOrder) {
        m_display.push_back(top);
        RowId child = m_links[size_t(top)].firstChild;
        if (child == NoRow)
            continue;
        // Depth-first walk of the subtree without recursion.
        stack.clear();
        // The stack holds ancestors whose later siblings are still due. When a sibling chain ends,
        // the walk resumes at the next sibling of the latest ancestor. For example, top T with
        // children A (child a1) and B yields T, A, a1, B.
        while (child != NoRow || !stack.empty()) {
            if (child == NoRow) {
                child = m_links[size_t(stack.back())].nextSibling;
                stack.pop_back();
                continue;
            }
            m_display.push_back(child);
            const RowId grandChild = m_links[size_t(child)].firstChild;
            if (grandChild != NoRow) {
                stack.push_back(child);
                child = grandChild;
            } else {
                child = m_links[size_t(child)].nextSibling;
            }
        }
    }
    m_displayIndex.assign(m_records.size(), -1);
    for (size_t i = 0; i < m_display.size(); ++i)
        m_displayIndex[size_t(m_display[i])] = qint32(i);
    m_displayValid = true;
}

const std::vector<RowId>& ProductList::DisplayOrder() const
{
    EnsureDisplay();
    return m_display;
}

const std::vector<RowId>& ProductList::TopLevelRows() const
{
    EnsureOrder();
    return m_topOrder;
}

qsizetype ProductList::DisplayIndex(RowId row) const
{
    // This check comes first because m_displayIndex has no entry for handles past its end.
    if (!IsRow(row))
        return -1;
    EnsureDisplay();
    return m_displayIndex[size_t(row)];
}

int ProductList::SiblingIndex(RowId row) const
{
    if (!IsRow(row))
        return -1;
    const RowId parent = Parent(row);
    if (parent == NoRow) {
        EnsureOrder();
        return m_topIndex[size_t(row)];
    }
    // Child rows have no index array, so their position is counted along the sibling list in
    // insertion order.
    int i = 0;
    for (RowId c = FirstChild(parent); c != NoRow; c = NextSibling(c), ++i)
        if (c == row)
            return i;
    return -1;
}

RowId ProductList::FirstRow() const
{
    const auto& order = TopLevelRows();
    return order.empty() ? NoRow : order.front();
}

void ProductList::SetVisible(RowId row, bool visible)
{
    // row must be a handle within the state array; it is not checked here.
    std::uint8_t& s = m_state[size_t(row)];
    if (bool(s & StateVisible) == visible)
        return;
    s = visible ? (s | StateVisible) : (s & ~StateVisible);
    // Visibility leaves the order caches alone: hidden rows stay in DisplayOrder.
    Changed(ProductListChange::Visibility);
}

void ProductList::SetAllVisible(bool visible)
{
    // Only live rows change, so freed slots keep state 0.
    for (std::uint8_t& s : m_state) {
        if (s & StateAlive)
            s = visible ? (s | StateVisible) : (s & ~StateVisible);
    }
    Changed(ProductListChange::Visibility);
}

bool ProductList::IsShown(RowId row) const
{
    // A row is shown only if it and every ancestor have the visible bit.
    for (RowId r = row; r != NoRow; r = Parent(r))
        if (!IsVisible(r))
            return false;
    return true;
}

void ProductList::SetFocusedRow(RowId row)
{
    // An invalid handle is treated like NoRow and clears the focus.
    if (row != NoRow && !IsRow(row))
        row = NoRow;
    if (row == m_focused)
        return;
    m_focused = row;
    Changed(ProductListChange::Focus);
}

void ProductList::SetSelected(RowId row, bool selected)
{
    std::uint8_t& s = m_state[size_t(row)];
    if (bool(s & StateSelected) == selected)
        return;
    s = selected ? (s | StateSelected) : (s & ~StateSelected);
    // The early return above keeps the counter equal to the number of selected bits.
    m_selectedCount += selected ? 1 : -1;
    Changed(ProductListChange::Selection);
}

void ProductList::ClearSelection()
{
    // With nothing selected, no report is sent.
    if (m_selectedCount == 0)
        return;
    for (std::uint8_t& s : m_state)
        s &= ~StateSelected;
    m_selectedCount = 0;
    Changed(ProductListChange::Selection);
}

std::vector<RowId> ProductList::SelectedRows() const
{
    std::vector<RowId> rows;
    if (m_selectedCount == 0)
        return rows;
    rows.reserve(size_t(m_selectedCount));
    // Gathering in display order may rebuild both order caches.
    for (RowId row : DisplayOrder())
        if (IsSelected(row))
            rows.push_back(row);
    return rows;
}

void ProductList::SetExpanded(RowId row, bool expanded)
{
    std::uint8_t& s = m_state[size_t(row)];
    if (bool(s & StateExpanded) == expanded)
        return;
    s = expanded ? (s | StateExpanded) : (s & ~StateExpanded);
    Changed(ProductListChange::Expansion);
}

void ProductList::CollapseAll()
{
    for (std::uint8_t& s : m_state)
        s &= ~StateExpanded;
    Changed(ProductListChange::Expansion);
}

void ProductList::BeginUpdate()
{
    ++m_updateDepth;
}

void ProductList::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth > 0)
        return;
    const ProductListChanges pending = m_pending;
    m_pending = {};
    // Resetting the flag lets the next structural change warn the observer again.
    m_aboutToChangeSent = false;
    // A closed update that collected no change sends no report.
    if (m_observer && pending)
        m_observer->ProductListChanged(pending);
}

void ProductList::StructureChanging()
{
    // Every structural change bumps the content version, so TypeCodesAsBytes rebuilds. Within one
    // update the observer is warned only once, however many structural changes follow.
    ++m_contentVersion;
    if (!m_observer || m_aboutToChangeSent)
        return;
    m_observer->ProductListAboutToChange();
    m_aboutToChangeSent = true;
}

void ProductList::Changed(ProductListChanges changes)
{
    // Inside an update the about-to-change flag stays set until EndUpdate sends the merged report.
    if (m_updateDepth > 0) {
        m_pending |= changes;
        return;
    }
    m_aboutToChangeSent = false;
    if (m_observer)
        m_observer->ProductListChanged(changes);
}

} // namespace pardex
