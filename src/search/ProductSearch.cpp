#include "search/ProductSearch.h"

#include "catalogue/CustomerDataSource.h"
#include "search/TextOps.h"

#include <QHash>

#include <utility>

namespace pardex {

namespace {

ProductSearchEvents& NoEvents()
{
    static ProductSearchEvents none;
    return none;
}

// True when text holds a "." or "," among the characters that make up count alphanumeric
// characters from the alphanumeric position from on (positions as in AlnumForm(text)).
bool DecimalSeparatorWithin(QStringView text, qsizetype from, qsizetype count)
{
    qsizetype k = 0;
    for (const QChar c : text) {
        if (IsAsciiAlnum(c)) {
            if (++k == from + count)
                return false;
        } else if (k > from && (c == u'.' || c == u',')) {
            return true;
        }
    }
    return false;
}

// Ordinal comparisons without a call into the library: the scans run them on every row whose
// first character matches, and most of them fail after a character or two.
inline bool SameChars(const QChar* a, const QChar* b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

inline bool SameText(QStringView a, QStringView b)
{
    return a.size() == b.size() && SameChars(a.data(), b.data(), a.size());
}

inline bool HasPrefix(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && SameChars(text.data(), prefix.data(), prefix.size());
}

} // namespace

ProductSearch::ProductSearch(ProductList& list, SearchInputs& inputs, ListFilters& filters)
    : m_list(list)
    , m_inputs(inputs)
    , m_filters(filters)
    , m_events(&NoEvents())
{
}

void ProductSearch::SetEvents(ProductSearchEvents* events)
{
    m_events = events ? events : &NoEvents();
}

bool ProductSearch::FocusRow(RowId row)
{
    if (row == NoRow)
        return false;
    // The list's current row, selection and scroll position follow; the keyboard focus stays
    // where the user types.
    m_events->ScrollRowToCentre(row);
    m_list.SetSelected(row, true);
    m_list.SetFocusedRow(row);
    return true;
}

void ProductSearch::ShowSelectedProduct(bool fromCustomerNumberBox)
{
    // Refreshing the detail view ends a deferred order-number input.
    m_inputs.SearchDeferred = false;
    m_events->ShowSelectedProduct(fromCustomerNumberBox);
}

void ProductSearch::ReleaseFiltersAndShowAll()
{
    m_filters.BtnFilterCoreRange = false;
    m_filters.BtnFilterProductList.fill(false);
    {
        ProductListUpdate update(m_list);
        m_list.SetAllVisible(true);
        m_filters.TreeFilterActive = false;
        m_list.ClearSelection();
        m_list.SetFocusedRow(NoRow);
    }
    m_filters.ShownRowCount = m_list.TopLevelCount();
}

bool ProductSearch::FindInProductList(QString text, bool exact, bool fromCustomerNumberBox)
{
    // text is a copy: the search may write the input box it came from. A text longer than a search
    // box holds names no product (two box texts joined by " | " are the longest texts searched).
    if (text.isEmpty() || text.size() > 2 * MaxSearchInputLength + 3)
        return false;
    if (!exact)
        ReleaseFiltersAndShowAll();

    if (!m_indexDeferred)
        PrepareIndex();
    const RowId found = ReadsAsInt32(text) ? FindPartNumber(text, exact, fromCustomerNumberBox)
                                           : FindTypeCode(text, exact, fromCustomerNumberBox);
    if (found != NoRow) {
        for (int i = 0; i < TextFilterCount; ++i) {
            const auto id = TextFilterId(i);
            TextFilter& filter = m_filters.Filter(id);
            if (filter.On) {
                filter.On = false;
                m_events->TextFilterSwitchedOff(id);
            }
        }
        m_filters.BtnFilterByAddSearchKey = false;
    }

    if (exact) {
        if (found != NoRow) {
            ShowSelectedProduct(fromCustomerNumberBox);
            {
                ProductListUpdate update(m_list);
                m_list.SetAllVisible(true);
                m_filters.TreeFilterActive = false;
            }
            // Every row is shown again, so the counter follows.
            m_filters.ShownRowCount = m_list.TopLevelCount();
            const RowId focused = m_list.FocusedRow();
            if (focused != NoRow) {
                m_list.SetSelected(focused, true);
                m_events->ListFocusChanged();
                m_events->ScrollRowToCentre(focused);
            }
        } else if (fromCustomerNumberBox) {
            m_list.ClearSelection();
            m_list.SetFocusedRow(NoRow);
        }
    } else if (found != NoRow) {
        m_events->LiveSearchFound();
    }
    return found != NoRow;
}

void ProductSearch::PrepareIndex()
{
    m_index.Update(m_list);
    m_indexDeferred = false;
}

RowId ProductSearch::FindPartNumber(const QString& text, bool exact, bool fromCustomerNumberBox)
{
    // One walk for both rules: an equal part number anywhere beats an earlier prefix.
    RowId prefixRow = NoRow;
    RowId equalRow = NoRow;
    const char16_t first = text.front().unicode();
    // True when the walk can stop.
    auto consider = [&](RowId row, QStringView partNo) {
        if (partNo.size() == text.size()) {
            if (SameText(partNo, text)) {
                equalRow = row;
                return true;
            }
        } else if (!exact && prefixRow == NoRow && HasPrefix(partNo, text)) {
            prefixRow = row;
        }
        return false;
    };
    if (m_indexDeferred && !m_index.IsCurrent(m_list)) {
        // The rows the index would hold, in its order, read from the records.
        const ProductList& list = m_list;
        for (const RowId row : list.DisplayOrder()) {
            const ProductRecord& r = list.Record(row);
            if (SearchIndex::Holds(r) && !r.PartNo.isEmpty() && r.PartNo.front().unicode() == first
                && consider(row, r.PartNo))
                break;
        }
    } else {
        const std::vector<SearchIndex::Key>& keys = m_index.Keys();
        for (qsizetype i = 0, n = m_index.Size(); i < n; ++i)
            if (keys[size_t(i)].PartNoFirst == first && consider(m_index.Row(i), m_index.PartNo(i)))
                break;
    }

    if (equalRow != NoRow) {
        FocusRow(equalRow);
        if (exact) {
            m_inputs.Edit_X.clear();
            if (!fromCustomerNumberBox) {
                m_inputs.EditID1 = std::as_const(m_list).Record(equalRow).TypeCode;
                m_inputs.EditID2.clear();
            }
        }
        return equalRow;
    }
    if (prefixRow != NoRow) {
        FocusRow(prefixRow);
        return prefixRow;
    }
    if (m_keys && m_keys->ShowFastType)
        PrepareIndex();
    const RowId keyRow = FindByCustomerKeyPrefix(text);
    FocusRow(keyRow);
    return keyRow;
}

// With fast type display, a customer number typed in digits finds the row of the first key (in
// list order) whose customer number starts with it and whose type code has a row.
RowId ProductSearch::FindByCustomerKeyPrefix(const QString& text) const
{
    if (!m_keys || !m_keys->ShowFastType)
        return NoRow;

    // Type codes wanted by the candidate keys, then one walk for the first row of each: the cost
    // stays one walk however many keys share the typed beginning.
    QHash<QStringView, RowId> firstRow;
    for (const AddSearchKey& key : m_keys->Keys) {
        // A key without a type code names no row (rows without a type code are placeholders).
        if (!key.Id1.isEmpty() && key.SearchKey.startsWith(text))
            firstRow.insert(key.Id1, NoRow);
    }
    if (firstRow.isEmpty())
        return NoRow;
    qsizetype open = firstRow.size();
    for (qsizetype i = 0, n = m_index.Size(); i < n; ++i) {
        if (!(m_index.Keys()[size_t(i)].Flags & SearchIndex::HasTypeCode))
            continue;
        const auto it = firstRow.find(m_index.TypeCode(i));
        if (it != firstRow.end() && *it == NoRow) {
            *it = m_index.Row(i);
            if (--open == 0)
                break;
        }
    }
    for (const AddSearchKey& key : m_keys->Keys) {
        if (!key.Id1.isEmpty() && key.SearchKey.startsWith(text)) {
            const RowId row = firstRow.value(key.Id1, NoRow);
            if (row != NoRow)
                return row;
        }
    }
    return NoRow;
}

RowId ProductSearch::FindTypeCode(const QString& text, bool exact, bool& fromCustomerNumberBox)
{
    PrepareIndex();
    const QString u = text.toUpper();
    const QString a = AlnumForm(u);
    const QString alt = SwappedDecimalForm(u);
    const std::vector<SearchIndex::Key>& keys = m_index.Keys();
    const qsizetype n = m_index.Size();
    const char16_t u0 = u.front().unicode();
    const char16_t alt0 = alt.isEmpty() ? 0 : alt.front().unicode();

    // Type pass: equal, or equal to the alternative decimal form; while typing also starting with
    // the input (which includes equality). One walk, so an earlier row that only starts with the
    // input wins over a later one that equals it. With Matchcode the rows' compact forms are
    // compared.
    // Compact pass: the type code without separators equals the input's alphanumeric form. It
    // counts only when the type pass finds nothing, so the same walk looks for it and keeps the
    // first compact match.
    // The heads decide for most rows without reading their keys or texts.
    const bool compact = m_matchcode && !exact;
    const char16_t a0 = a.isEmpty() ? 0 : a.front().unicode();
    const std::uint64_t* typeHeads = (compact ? m_index.CompactHeads() : m_index.TypeHeads()).data();
    const std::uint64_t* compactHeads = m_index.CompactHeads().data();
    const SearchIndex::HeadProbe typeProbe = SearchIndex::Probe(u, exact);
    const SearchIndex::HeadProbe altProbe = alt0 ? SearchIndex::Probe(alt, true) : SearchIndex::HeadProbe();
    SearchIndex::HeadProbe compactProbe = SearchIndex::Probe(a, true);
    qsizetype compactAt = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint64_t head = typeHeads[i];
        const bool typeCandidate = typeProbe.Passes(head) | altProbe.Passes(head);
        if (!typeCandidate && !compactProbe.Passes(compactHeads[i]))
            continue;
        const SearchIndex::Key& key = keys[size_t(i)];
        if (typeCandidate && (key.Flags & SearchIndex::HasTypeCode)) {
            const char16_t first = compact ? key.CompactFirst : key.TypeFirst;
            if (first == u0 || (alt0 && first == alt0)) {
                const QStringView c = compact ? m_index.CompactTypeCode(i) : m_index.TypeCode(i);
                bool match = first == u0 && (exact ? SameText(c, u) : HasPrefix(c, u));
                match = match || (alt0 && first == alt0 && SameText(c, alt));
                if (match) {
                    const RowId row = m_index.Row(i);
                    FocusRow(row);
                    if (exact)
                        m_inputs.EditID1 = std::as_const(m_list).Record(row).TypeCode;
                    return row;
                }
            }
        }
        if (compactAt < 0
            && (key.Flags & (SearchIndex::HasTypeCode | SearchIndex::CompactExcluded)) == SearchIndex::HasTypeCode
            && key.CompactFirst == a0 && SameText(m_index.CompactTypeCode(i), a)) {
            compactAt = i;
            compactProbe = SearchIndex::HeadProbe(); // only the first one counts
        }
    }
    if (compactAt >= 0) {
        const RowId row = m_index.Row(compactAt);
        FocusRow(row);
        const QString& tc = std::as_const(m_list).Record(row).TypeCode;
        if (exact && !u.startsWith(tc))
            m_inputs.EditID1 = tc;
        return row;
    }

    if (!exact)
        return NoRow;

    // Length pass: a template with a length placeholder whose head and tail frame the input.
    for (qsizetype i = 0; i < n; ++i) {
        if (!(keys[size_t(i)].Flags & SearchIndex::HasLengthSlot))
            continue;
        const QStringView typeCode = m_index.TypeCode(i);
        const auto tpl = SplitLengthTemplate(typeCode);
        if (!tpl)
            continue;
        const auto length = LengthBetween(*tpl, a);
        if (!length || length->isEmpty() || length->front() == u'0' || !ReadsAsInt32(*length))
            continue;
        // The alphanumeric form has lost the input's decimal separators: "1.5" would read as a
        // length of 15. A length typed with a separator is no integer length.
        if (DecimalSeparatorWithin(u, length->constData() - a.constData(), length->size()))
            continue;
        const RowId row = m_index.Row(i);
        FocusRow(row);
        m_inputs.Edit_X = length->toString();
        m_inputs.EditID1 = FillLength(typeCode, *length);
        fromCustomerNumberBox = false;
        return row;
    }
    return NoRow;
}

RowId ResolveTypeCode(const ProductList& list, QString& text)
{
    const QString a = AlnumForm(text).toUpper();
    for (const RowId row : list.DisplayOrder()) {
        const ProductRecord& r = list.Record(row);
        const QString& tc = r.TypeCode;
        if (tc.isEmpty() || r.IsExpansionRow())
            continue;
        if (CompactEquals(tc, a)) {
            text = tc;
            return row;
        }
        if (const auto tpl = SplitLengthTemplate(tc)) {
            if (const auto length = LengthBetween(*tpl, text)) {
                text = FillLength(tc, *length);
                return row;
            }
        }
    }
    return NoRow;
}

} // namespace pardex
