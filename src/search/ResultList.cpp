/*
 * Holds the result-list rules that sit beside the search: each cell's colour, text and alignment,
 * the filter predicate, showing the rows of a tree node, the tree following the focused row, and
 * the zoom. RowPredicate holds the text-filter patterns built once. Given the list, it also scans
 * the list's type-code bytes so that most rows fail without their record being read.
 * ApplyTreeSelection and ApplyFilters both write visibility and filters.ShownRowCount;
 * ApplyFilters runs the tree selection first and then narrows only the rows it left visible.
 * ApplyTreeSelection also sets filters.TreeFilterActive, and TreeFollowsFocusedRow reads that flag
 * to decide whether the tree may move.
 */
#include "search/ResultList.h"

#include "catalogue/CustomerDataSource.h"
#include "search/TextOps.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pardex {

namespace {

bool IsLengthKind(const QString& kind)
{
    // The three length kinds share one background and one marker colour in CellBackground.
    return kind == u"X" || kind == u"L" || kind == u"R";
}

// Painting rule of the customer search keys: a key with the row's part number whose first ID
// field is empty, or the row is neither "F" nor "X", or the row's type code is the key's ID text.
bool HasMatchingCustomerKey(const ProductRecord& r, const CustomerSearchKeys* keys)
{
    // Without a key file no row is painted as a customer row.
    if (!keys)
        return false;
    for (const AddSearchKey& key : keys->Keys) {
        if (key.PartNo != r.PartNo)
            continue;
        // Looser than HasCustomerKeyForFilter: when the row's kind is neither "F" nor "X", any key
        // with its part number counts, whatever the key's ID.
        if (key.Id1.isEmpty() || (r.OrderKind != u"F" && r.OrderKind != u"X") || r.TypeCode == key.IdText())
            return true;
    }
    return false;
}

// Key filter: a key with the row's part number whose first ID field is empty or equals its type code.
bool HasCustomerKeyForFilter(const ProductRecord& r, const CustomerSearchKeys* keys)
{
    // Used by the customer-key filter button; unlike painting, the row's order kind plays no part
    // here.
    if (!keys)
        return false;
    return std::any_of(keys->Keys.begin(), keys->Keys.end(), [&](const AddSearchKey& key) {
        return key.PartNo == r.PartNo && (key.Id1.isEmpty() || key.IdText() == r.TypeCode);
    });
}

// The wildcard test against the upper case of text. Most texts are ASCII: they are compared
// character by character, upper-cased on the fly, without building the upper-cased copy; any
// other text is upper-cased as a whole (special casing such as "ß" → "SS" included).
bool MatchesUpperCase(const WildcardPattern& wildcard, const QString& text)
{
    // One pass over the text picks the path; a single character at or above 0x80 sends the whole
    // text to toUpper.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return wildcard.Matches(text.toUpper());
    return wildcard.MatchesAsciiUpperCased(text);
}

const AdditionalProductGroup* GroupOf(const ProductRecord& r, const AdditionalProducts* additional)
{
    if (!additional)
        return nullptr;
    // Level 1 of the tree path selects the group: 9000 … 9009 give groups 1 … 10, so 9003 gives g
    // = 4 and Groups[3]; any other value has no group.
    const int g = r.TreePath[0] - 8999;
    if (g < 1 || g > 10)
        return nullptr;
    return &additional->Groups[size_t(g - 1)];
}

} // namespace

QColor CellBackground(const ProductRecord& r, int column, const RowPaintContext& context)
{
    // Left invalid when no rule applies, which the header defines as the view's normal background.
    QColor background;
    const QString& kind = r.OrderKind;
    // Later rules overwrite earlier ones. For example, an "O" row of class "A" gets the core-range
    // colour, and a group header always ends with its own colour.
    if (kind == u"O")
        background = RowColours::OutdatedBackground;
    if (kind == u"F")
        background = RowColours::Configurable;
    if (IsLengthKind(kind))
        background = RowColours::LengthConfigured;
    if (r.RowClass == u"A")
        background = RowColours::CoreRange;
    bool customerBackground = false;
    if (context.SearchKeys && HasMatchingCustomerKey(r, context.SearchKeys)) {
        background = context.SearchKeys->BackColour;
        customerBackground = true;
    }
    // Only rows of kind "A" look up an additional-product group.
    const AdditionalProductGroup* group = kind == u"A" ? GroupOf(r, context.Additional) : nullptr;
    if (group)
        background = r.DescCode.isEmpty() ? group->FontColour : group->BackColour;
    if (r.IsGroupHeader)
        background = RowColours::GroupHeader;

    // Columns 5 … 13 read AddInfo[0 … 8], so column 7 reads AddInfo[2] and look 2.
    if (column >= 5 && column <= 13) {
        // A column with a highlight colour marks every value other than its empty value.
        if (context.AddInfoColumns && !r.IsGroupHeader) {
            const AddInfoColumnLook& look = (*context.AddInfoColumns)[size_t(column - 5)];
            // White, the look's default colour, counts as no highlight, so a column left at the
            // default never marks values.
            if (look.Active && look.Colour.isValid() && look.Colour != QColor(0xFF, 0xFF, 0xFF)
                && r.AddInfo[column - 5] != look.EmptyValue)
                return look.Colour;
        }
        return background;
    }
    // Columns 1 … 4 only get the row background.
    if (column != 0)
        return background;

    // Column 0 is the row's colour marker.
    if (kind == u"A")
        return group ? group->BackColour : background;
    // For the marker, the kind is checked before the row class, so an "O" row of class "A" still
    // gets the outdated marker.
    if (kind == u"O")
        return RowColours::OutdatedMarker;
    if (kind == u"F")
        return RowColours::MarkerConfigurable;
    if (IsLengthKind(kind))
        return RowColours::MarkerLength;
    if (kind == u"T" && context.SearchKeys)
        return context.SearchKeys->Colour;
    if (r.RowClass == u"A")
        return RowColours::MarkerCoreRange;
    if (r.IsGroupHeader)
        return RowColours::MarkerGroupHeader;
    // Set above only when a key matched, so SearchKeys is non-null here.
    if (customerBackground)
        return context.SearchKeys->Colour;
    return RowColours::MarkerOrdinary;
}

QString CellText(const ProductRecord& r, int column, const RowPaintContext& context)
{
    switch (column) {
    case 1:
        return r.TypeCode;
    case 2: {
        // A part number starting with "-" shows the group name only when level 1 of the tree path
        // selects a group; otherwise the fast-type rule and the part number follow.
        if (r.PartNo.startsWith(u'-')) {
            if (const AdditionalProductGroup* group = GroupOf(r, context.Additional))
                return group->Name;
        }
        const CustomerSearchKeys* keys = context.SearchKeys;
        // With ShowFastType, the first key whose first ID equals the row's type code replaces the
        // part number; "T" rows always show their part number.
        if (keys && keys->ShowFastType && r.OrderKind != u"T") {
            for (const AddSearchKey& key : keys->Keys)
                if (key.Id1 == r.TypeCode)
                    return key.SearchKey;
        }
        return r.PartNo;
    }
    case 3:
        return r.Description;
    case 4:
        return r.PackingUnit;
    default:
        // Group headers leave the additional-information columns empty.
        if (column >= 5 && column <= 13 && !r.IsGroupHeader)
            return r.AddInfo[column - 5];
        return {};
    }
}

bool CellRightAligned(int column, const RowPaintContext& context)
{
    // Without column looks, every additional-information column is right-aligned.
    if (column >= 5 && column <= 13)
        return !(context.AddInfoColumns && (*context.AddInfoColumns)[size_t(column - 5)].AlignLeft);
    return column == 2 || column == 4;
}

bool CellHasCoreRangeStar(const ProductRecord& r, int column)
{
    return column == 1 && r.RowClass == u"A";
}

bool AnyFilterActive(const ListFilters& f)
{
    // TreeFilterActive is not part of this test; only the text filters and the filter buttons
    // count.
    if (f.BtnFilterCoreRange || f.BtnFilterByAddSearchKey)
        return true;
    if (std::any_of(f.BtnFilterProductList.begin(), f.BtnFilterProductList.end(), [](bool b) { return b; }))
        return true;
    for (int i = 0; i < TextFilterCount; ++i)
        if (f.Filter(TextFilterId(i)).On)
            return true;
    return false;
}

bool RowPasses(const ProductRecord& r, const ListFilters& f, const CustomerSearchKeys* keys)
{
    // Builds the patterns on every call; walks over many rows keep one RowPredicate instead.
    return RowPredicate(f, keys)(r);
}

RowPredicate::RowPredicate(const ListFilters& filters, const CustomerSearchKeys* keys)
    : m_filters(filters)
    , m_keys(keys)
{
    // A pattern exists only for a filter that is on, so an empty optional means that column is not
    // tested.
    if (filters.FilterByType.On)
        m_type.emplace(filters.FilterByType.Text);
    if (filters.FilterByDesignation.On)
        m_designation.emplace(filters.FilterByDesignation.Text);
    for (int i = 0; i < AddInfoFilterCount; ++i)
        if (filters.FilterAddInfo[size_t(i)].On)
            m_addInfo[size_t(i)].emplace(filters.FilterAddInfo[size_t(i)].Text);
}

RowPredicate::RowPredicate(const ListFilters& filters, const CustomerSearchKeys* keys, const ProductList& list)
    : RowPredicate(filters, keys)
{
    // Without a type filter m_typeVerdicts stays empty and every row is tested on its record.
    if (!m_type)
        return;
    // The longest run of the pattern without "*" and "?": every type code that matches holds it.
    const QString& pattern = m_type->Pattern();
    QStringView run;
    qsizetype start = 0;
    // The loop runs to size() inclusive so that the last run is closed too. "AB*CDE?F" gives the
    // runs "AB", "CDE" and "F", and keeps "CDE"; on equal length the first run stays.
    for (qsizetype i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == u'*' || pattern[i] == u'?') {
            if (i - start > run.size())
                run = QStringView(pattern).mid(start, i - start);
            start = i + 1;
        }
    }
    // A pattern made only of "*" and "?" has no run, so there is no byte scan.
    if (run.isEmpty())
        return;
    // Folded alike, a type code that holds the run holds the folded run: looking for it in the
    // type-code bytes passes every row that can match (and maybe a few that do not).
    std::string folded;
    folded.reserve(size_t(run.size()));
    // The run is folded with the same TypeCodeByte used for the list's bytes; otherwise a matching
    // code could be missed.
    for (const QChar c : run)
        folded.push_back(char(ProductList::TypeCodeByte(c.unicode())));
    const ProductList::TypeCodeBytes& codes = list.TypeCodesAsBytes();
    const std::string_view bytes(codes.Bytes.data(), codes.Bytes.size());
    // Start holds one offset per row plus one past the end. Every row starts as failing, and only
    // rows where the run is found are judged below.
    m_typeVerdicts.assign(codes.Start.size() - 1, TypeFails);
    size_t row = 0;
    // Matches come in increasing order, so row only moves forward and the whole scan is one pass
    // over the bytes.
    for (size_t at = bytes.find(folded); at != std::string_view::npos;) {
        while (size_t(codes.Start[row + 1]) <= at)
            ++row;
        const size_t begin = size_t(codes.Start[row]);
        const size_t end = size_t(codes.Start[row + 1]) - 1; // before the zero byte
        const std::string_view code = bytes.substr(begin, end - begin);
        // An ASCII type code is its bytes (byte 1 also stands for the character zero).
        const bool ascii = std::all_of(code.begin(), code.end(), [](char c) { return c > 1; });
        // A code with a byte of 1 or less cannot be tested on its bytes, so TypeUnknown defers it
        // to the record test.
        m_typeVerdicts[row] = !ascii ? TypeUnknown : m_type->MatchesAscii(code) ? TypePasses : TypeFails;
        // The next search starts past this row's zero byte, so each row is judged at most once.
        at = bytes.find(folded, end + 1);
    }
    const ListFilters& f = filters;
    // The text filter at index 0 is left out of this test. When no other filter is on, a
    // TypePasses row never has its record read.
    m_otherFilters = f.BtnFilterCoreRange || f.BtnFilterByAddSearchKey
        || std::any_of(f.BtnFilterProductList.begin(), f.BtnFilterProductList.end(), [](bool b) { return b; });
    for (int i = 1; i < TextFilterCount; ++i)
        m_otherFilters = m_otherFilters || f.Filter(TextFilterId(i)).On;
}

inline bool RowPredicate::PassesOtherFilters(const ProductRecord& r) const
{
    if (m_designation && !MatchesUpperCase(*m_designation, r.Description))
        return false;
    for (int i = 0; i < AddInfoFilterCount; ++i) {
        const std::optional<WildcardPattern>& pattern = m_addInfo[size_t(i)];
        if (pattern && !MatchesUpperCase(*pattern, r.AddInfo[i]))
            return false;
    }
    const ListFilters& f = m_filters;
    // Filter buttons: core range needs class "A", and each pressed product-list button needs the
    // row's InFilter flag.
    if (f.BtnFilterCoreRange && r.RowClass != u"A")
        return false;
    for (int i = 0; i < ProductFilterCount; ++i)
        if (f.BtnFilterProductList[size_t(i)] && !r.InFilter[size_t(i)])
            return false;
    if (f.BtnFilterByAddSearchKey && !HasCustomerKeyForFilter(r, m_keys))
        return false;
    return true;
}

bool RowPredicate::operator()(const ProductRecord& r) const
{
    // The type code is compared as stored, the other columns in upper case.
    if (m_type && !m_type->Matches(r.TypeCode))
        return false;
    return PassesOtherFilters(r);
}

bool RowPredicate::operator()(const ProductList& list, RowId row) const
{
    // Built without a list, or without a usable run, the predicate tests the record.
    if (m_typeVerdicts.empty())
        return (*this)(list.Record(row));
    switch (m_typeVerdicts[size_t(row)]) {
    case TypeFails:
        return false;
    case TypePasses:
        return !m_otherFilters || PassesOtherFilters(list.Record(row));
    // TypeUnknown repeats the full test, type pattern included.
    default:
        return (*this)(list.Record(row));
    }
}

void ApplyTreeSelection(ProductList& list, ProductTree& tree, ListFilters& filters, SearchInputs& inputs,
    const CustomerSearchKeys* keys, bool copyTypeToInput, TreeSelectionEvents& events)
{
    const TreeNodeIndex node = tree.FocusedNode();
    // Without a focused node neither visibility nor the counter changes.
    if (node == NoTreeNode)
        return;
    const qint32 k = tree.Node(node).NodeId;
    const std::vector<RowId>& rows = list.TopLevelRows();
    qsizetype shown = 0;
    ProductListUpdate update(list);

    // Node 0 shows every row passing the filters, or every row when none is on. It returns before
    // the focus and selection code, so neither is touched and ShowSelectedProduct is not called.
    if (k == 0) {
        tree.CollapseAll();
        filters.TreeFilterActive = false;
        const bool active = AnyFilterActive(filters);
        const RowPredicate passes(filters, keys, list);
        RowId first = NoRow;
        for (RowId row : rows) {
            const bool visible = !active || passes(list, row);
            list.SetVisible(row, visible);
            if (visible) {
                ++shown;
                if (first == NoRow)
                    first = row;
            }
        }
        if (active && first != NoRow)
            events.ScrollRowToCentre(first);
        filters.ShownRowCount = shown;
        return;
    }

    // Nodes 8500 and 8501 … 8509 ignore the text filters. 8500 uses the painting rule for customer
    // keys, and 8503 reads InFilter[2].
    if (k == 8500) {
        for (RowId row : rows) {
            const bool visible = HasMatchingCustomerKey(list.Record(row), keys);
            list.SetVisible(row, visible);
            shown += visible;
        }
    } else if (k >= 8501 && k <= 8509) {
        for (RowId row : rows) {
            const bool visible = list.Record(row).InFilter[size_t(k - 8501)];
            list.SetVisible(row, visible);
            shown += visible;
        }
    } else {
        // The node numbers of the selected node and every node below it.
        std::vector<qint32> ids;
        for (TreeNodeIndex n : tree.Subtree(node))
            ids.push_back(tree.Node(n).NodeId);
        // Sorted so that each path entry is a binary search; path entries of 0 never match.
        std::sort(ids.begin(), ids.end());
        const bool active = AnyFilterActive(filters);
        const RowPredicate passes(filters, keys, list);
        for (RowId row : rows) {
            const ProductRecord& r = list.Record(row);
            bool visible = std::any_of(r.TreePath.begin(), r.TreePath.end(),
                [&](qint16 id) { return id != 0 && std::binary_search(ids.begin(), ids.end(), qint32(id)); });
            if (visible && active)
                visible = passes(list, row);
            list.SetVisible(row, visible);
            shown += visible;
        }
    }

    if (list.RowCount() > 0) {
        filters.TreeFilterActive = true;
        list.ClearSelection();
        RowId focused = list.FocusedRow();
        // The focused row is kept while it is shown; otherwise the first visible top-level row is
        // focused, which may be NoRow.
        if (focused == NoRow || !list.IsShown(focused)) {
            focused = NoRow;
            for (RowId row : rows)
                if (list.IsVisible(row)) {
                    focused = row;
                    break;
                }
            list.SetFocusedRow(focused);
        }
        if (focused != NoRow) {
            list.SetSelected(focused, true);
            events.ScrollRowToCentre(focused);
            if (copyTypeToInput)
                inputs.EditID1 = list.Record(focused).TypeCode;
        }
        filters.ShownRowCount = shown;
        events.ShowSelectedProduct();
        return;
    }
    // With an empty list only the counter is written.
    filters.ShownRowCount = shown;
}

void ApplyFilters(ProductList& list, ProductTree& tree, ListFilters& filters, SearchInputs& inputs,
    const CustomerSearchKeys* keys, TreeSelectionEvents& events)
{
    // One update guard spans both the tree pass and the filter pass.
    ProductListUpdate update(list);
    ApplyTreeSelection(list, tree, filters, inputs, keys, true, events);
    const bool active = AnyFilterActive(filters);
    const RowPredicate passes(filters, keys, list);
    qsizetype shown = 0;
    RowId first = NoRow;
    // Only rows the tree selection left visible are tested again, and the counter is recounted
    // over them.
    for (RowId row : list.TopLevelRows()) {
        if (!list.IsVisible(row))
            continue;
        const bool visible = !active || passes(list, row);
        list.SetVisible(row, visible);
        if (visible) {
            ++shown;
            if (first == NoRow)
                first = row;
        }
    }
    filters.ShownRowCount = shown;
    if (first != NoRow)
        events.ScrollRowToCentre(first);
}

void TreeFollowsFocusedRow(const ProductList& list, ProductTree& tree, const ListFilters& filters)
{
    // While a tree node decides the rows shown, moving the tree would change that selection.
    if (filters.TreeFilterActive)
        return;
    const RowId row = list.FocusedRow();
    if (row == NoRow)
        return;
    const qint16 level1 = list.Record(row).TreePath[0];
    // A row without a positive level-1 node leaves the tree as it is.
    if (level1 <= 0)
        return;
    const TreeNodeIndex node = tree.FindTreeNode(level1);
    if (node == NoTreeNode || node == tree.FocusedNode())
        return;
    tree.BeginUpdate();
    tree.CollapseAll();
    // The tree collapses first; then each ancestor of the node is expanded so that the node can be
    // seen.
    for (TreeNodeIndex p = tree.Parent(node); p != NoTreeNode; p = tree.Parent(p))
        tree.SetExpanded(p, true);
    tree.SetFocusedNode(node);
    tree.EndUpdate();
}

ZoomState SetZoom(int position)
{
    ZoomState z;
    // Out-of-range positions are clamped, so 20 gives 18. The tree font stays one size below the
    // list font.
    z.Position = std::clamp(position, ZoomMinimum, ZoomMaximum);
    z.ListFontSize = z.Position;
    z.TreeFontSize = z.Position - 1;
    // The label is relative to position 12 with integer division: 18 gives "150%" and 7 gives
    // "58%".
    z.LabelZoom = QString::number(z.Position * 100 / 12) + u'%';
    return z;
}

int ZoomRowHeight(int treeFontCharacterHeight)
{
    // Adding 0.5 before truncation rounds a positive height: 16 gives 18.5, which becomes 18, and
    // 15 gives 17.375, which becomes 17.
    return int(1.125 * treeFontCharacterHeight + 0.5);
}

} // namespace pardex
