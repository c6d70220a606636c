#include "search/ProductSearch.h"

#include "catalogue/CustomerDataSource.h"
#include "search/TextOps.h"

#include <QHash>

namespace pardex {

namespace {

ProductSearchEvents& NoEvents()
{
    static ProductSearchEvents none;
    return none;
}

// Type codes of these families are only found by the type pass, never by their compact form.
bool ExcludedFromCompactPass(QStringView typeCode)
{
    return typeCode.startsWith(u"RASK") || typeCode.startsWith(u"ZUTOR");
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
    m_events->FocusListControl();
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
    // text is a copy: the search may write the input box it came from.
    if (text.isEmpty())
        return false;
    if (!exact)
        ReleaseFiltersAndShowAll();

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
            m_events->FocusListControl();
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

RowId ProductSearch::FindPartNumber(const QString& text, bool exact, bool fromCustomerNumberBox)
{
    // One walk for both rules: an equal part number anywhere beats an earlier prefix.
    RowId prefixRow = NoRow;
    RowId equalRow = NoRow;
    for (const RowId row : m_list.DisplayOrder()) {
        const ProductRecord& r = m_list.Record(row);
        if (r.IsExpansionRow())
            continue;
        if (r.PartNo.size() == text.size()) {
            if (r.PartNo == text) {
                equalRow = row;
                break;
            }
        } else if (!exact && prefixRow == NoRow && r.PartNo.startsWith(text)) {
            prefixRow = row;
        }
    }

    if (equalRow != NoRow) {
        FocusRow(equalRow);
        if (exact) {
            m_inputs.Edit_X.clear();
            if (!fromCustomerNumberBox) {
                m_inputs.EditID1 = m_list.Record(equalRow).TypeCode;
                m_inputs.EditID2.clear();
            }
        }
        return equalRow;
    }
    if (prefixRow != NoRow) {
        FocusRow(prefixRow);
        return prefixRow;
    }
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
    for (const RowId row : m_list.DisplayOrder()) {
        const ProductRecord& r = m_list.Record(row);
        if (r.IsExpansionRow())
            continue;
        const auto it = firstRow.find(r.TypeCode);
        if (it != firstRow.end() && *it == NoRow) {
            *it = row;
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
    const QString u = text.toUpper();
    const QString a = AlnumForm(u);
    const QString alt = SwappedDecimalForm(u);
    const std::vector<RowId>& rows = m_list.DisplayOrder();

    // Type pass: equal or (live search only) starting with the input, in one walk.
    const bool compact = m_matchcode && !exact;
    for (const RowId row : rows) {
        const ProductRecord& r = m_list.Record(row);
        const QString& tc = r.TypeCode;
        if (tc.isEmpty() || r.IsExpansionRow())
            continue;
        // Equal, or equal to the alternative decimal form; while typing also starting with the
        // input (which includes equality). With Matchcode the row's compact form is compared.
        bool match;
        if (compact)
            match = CompactStartsWith(tc, u) || (!alt.isEmpty() && CompactEquals(tc, alt));
        else if (exact)
            match = tc == u || (!alt.isEmpty() && tc == alt);
        else
            match = tc.startsWith(u) || (!alt.isEmpty() && tc == alt);
        if (match) {
            FocusRow(row);
            if (exact)
                m_inputs.EditID1 = tc;
            return row;
        }
    }

    // Compact pass: the type code without separators equals the input's alphanumeric form.
    for (const RowId row : rows) {
        const ProductRecord& r = m_list.Record(row);
        const QString& tc = r.TypeCode;
        if (tc.isEmpty() || r.IsExpansionRow() || ExcludedFromCompactPass(tc) || !CompactEquals(tc, a))
            continue;
        FocusRow(row);
        if (exact && !u.startsWith(tc))
            m_inputs.EditID1 = tc;
        return row;
    }

    if (!exact)
        return NoRow;

    // Length pass: a template with a length placeholder whose head and tail frame the input.
    for (const RowId row : rows) {
        const ProductRecord& r = m_list.Record(row);
        if (r.IsExpansionRow())
            continue;
        const auto tpl = SplitLengthTemplate(r.TypeCode);
        if (!tpl)
            continue;
        const auto length = LengthBetween(*tpl, a);
        if (!length || length->isEmpty() || length->front() == u'0' || !ReadsAsInt32(*length))
            continue;
        // The alphanumeric form has lost the input's decimal separators: "1.5" would read as a
        // length of 15. A length typed with a separator is no integer length.
        if (DecimalSeparatorWithin(u, length->constData() - a.constData(), length->size()))
            continue;
        FocusRow(row);
        m_inputs.Edit_X = length->toString();
        m_inputs.EditID1 = FillLength(r.TypeCode, *length);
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
