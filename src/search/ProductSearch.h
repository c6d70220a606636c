#pragma once

// Finding a product among the rows of the product list. The search keeps no index: a search is a
// walk over the rows in display order that stops at the first match and makes it the focused row.

#include "catalogue/ProductList.h"
#include "search/SearchIndex.h"
#include "search/SearchState.h"

#include <QString>

namespace pardex {

struct CustomerSearchKeys;

// What a search sets off outside the list and the input boxes. The main window connects these to
// the detail view, the filter panels, the product tree and the history; every default does nothing.
class ProductSearchEvents {
public:
    virtual ~ProductSearchEvents() = default;
    // Refresh the detail view from the focused row (ShowSelectedProduct). The search clears
    // SearchDeferred before it calls this.
    virtual void ShowSelectedProduct(bool fromCustomerNumberBox) { Q_UNUSED(fromCustomerNumberBox); }
    // A search switched a text filter off; the filter's own off handling follows (its panel
    // narrows and the tree selection is applied again).
    virtual void TextFilterSwitchedOff(TextFilterId filter) { Q_UNUSED(filter); }
    // The list's focus-change handling: the product tree follows the focused row.
    virtual void ListFocusChanged() { }
    // A live search found a row: the history-menu marker is cleared and the history timer restarted.
    virtual void LiveSearchFound() { }
    // The list scrolls the row into view, centred.
    virtual void ScrollRowToCentre(RowId row) { Q_UNUSED(row); }
};

// The search over the product list with the input boxes and filter controls it reads and writes.
class ProductSearch {
public:
    ProductSearch(ProductList& list, SearchInputs& inputs, ListFilters& filters);

    // Preference "Matchcode": the live search compares type codes in their compact form.
    void SetMatchcode(bool on) { m_matchcode = on; }
    bool Matchcode() const { return m_matchcode; }
    // The loaded customer search-key file, or nullptr; not owned.
    void SetCustomerSearchKeys(const CustomerSearchKeys* keys) { m_keys = keys; }
    // Receiver of the search's outside effects, or nullptr for none; not owned.
    void SetEvents(ProductSearchEvents* events);
    // Start-up: the searches of part numbers walk the list themselves instead of building the
    // search index first (same rows, same order, same result), until PrepareIndex builds it or a
    // search that needs it does. The window calls PrepareIndex once it is shown, before the first
    // key.
    void DeferIndex() { m_indexDeferred = true; }
    void PrepareIndex();

    // Finds text among the rows and focuses the first match; true when a row was focused.
    //
    // exact is false for the live search while typing: the filters are released and every row is
    // shown first, and a part number or type code may also match by its beginning. exact is true
    // for texts that name one product (clipboard, history, customer search key): the filters stay,
    // only whole matches count, a type code with a length is also matched against the templates
    // with a length placeholder, and the detail view is refreshed.
    //
    // Precedence: exact part number, part-number prefix, customer search key (for all-digit input);
    // for type codes the type pass (equal or prefix in one walk), then the compact pass, then the
    // length pass. Within a pass the first row in display order wins. Group-header and accessory
    // rows are never matched.
    bool FindInProductList(QString text, bool exact, bool fromCustomerNumberBox);

    // Focuses the list control, centres the row, selects it and makes it the focused row. Other
    // selected rows stay selected. False for NoRow.
    bool FocusRow(RowId row);

    // Refreshes the detail view: ends a deferred order-number input and tells the events.
    void ShowSelectedProduct(bool fromCustomerNumberBox);

    ProductList& List() { return m_list; }
    const ProductList& List() const { return m_list; }
    SearchInputs& Inputs() { return m_inputs; }
    ListFilters& Filters() { return m_filters; }
    ProductSearchEvents& Events() { return *m_events; }
    const CustomerSearchKeys* CustomerKeys() const { return m_keys; }

private:
    RowId FindPartNumber(const QString& text, bool exact, bool fromCustomerNumberBox);
    RowId FindByCustomerKeyPrefix(const QString& text) const;
    RowId FindTypeCode(const QString& text, bool exact, bool& fromCustomerNumberBox);
    void ReleaseFiltersAndShowAll();

    ProductList& m_list;
    SearchInputs& m_inputs;
    ListFilters& m_filters;
    bool m_matchcode = false;
    const CustomerSearchKeys* m_keys = nullptr;
    ProductSearchEvents* m_events;
    SearchIndex m_index;
    bool m_indexDeferred = false;
};

// Turns a typed or pasted type code into a catalogue type code (quick add). In display order, the
// first row whose type code's compact form equals the upper-cased alphanumeric form of text, or
// whose length template's compact head and tail frame the unchanged text; text becomes the row's
// type code (with the length filled in for a template). NoRow and text unchanged when none matches.
RowId ResolveTypeCode(const ProductList& list, QString& text);

} // namespace pardex
