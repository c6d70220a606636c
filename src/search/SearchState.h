#pragma once

// The state of the main window's search input and of the result list's filter controls, as plain
// data. The widgets render it and forward edits; the search and filter rules read and change it.

#include <QColor>
#include <QString>

#include <array>

namespace pardex {

// The app button BtnAppDepot: shows an app-store order number whose part number was put into
// EditID1.
struct AppButtonState {
    QString Caption;
    int ImageIndex = -1;
    bool Visible = false;
};

// The search input below the detail area.
// The most characters a search box (EditID1, EditID2) holds: the bound the clipboard monitor sets
// for a copied text. No part number, type code or ID code comes near it; the window's boxes take
// no more, and the searches never look at more, so a huge input costs no more than this.
inline constexpr qsizetype MaxSearchInputLength = 398;

struct SearchInputs {
    QString EditID1; // type code, part number or first line of a two-part ID code
    QString EditID2; // second line of a two-part ID code
    bool EditID2Visible = false; // shown only for products that need a second line
    QString Edit_X; // the free length, at most 4 characters
    // Colours of Edit_X: orange on white for a length inside the permitted range, white on red
    // otherwise (set by the range check of length-configurable products).
    QColor Edit_XFontColour = QColor(0x00, 0x00, 0x00);
    QColor Edit_XColour = QColor(0xFF, 0xFF, 0xFF);
    QString LabelX2; // the permitted range beside Edit_X: " " + minimum + ".." + maximum + unit
    AppButtonState BtnAppDepot;
    // Set while the input looks like the beginning of an order number ("C" and a digit): key
    // releases do not search, Return does. Cleared when the detail view is refreshed.
    bool SearchDeferred = false;
    // An online look-up for the current input runs (product key, order number, ID code); the
    // window shows it and stays usable meanwhile.
    bool LookingUp = false;
};

// One text filter of the result list: its box text and whether it is switched on.
struct TextFilter {
    QString Text;
    bool On = false;
};

// Number of product filters (buttons BtnFilterProductList1 ... 9) and additional-information columns.
inline constexpr int ProductFilterCount = 9;
inline constexpr int AddInfoFilterCount = 9;

// The text filters in the order they are switched off: type, designation, additional information 1 ... 9.
enum class TextFilterId : int {
    Type = 0,
    Designation = 1,
    AddInfo1 = 2, // ... AddInfo9 = 10
};
inline constexpr int TextFilterCount = 2 + AddInfoFilterCount;

// The filter controls of the result list and its counter.
struct ListFilters {
    bool BtnFilterCoreRange = false; // down: core-range products only
    std::array<bool, ProductFilterCount> BtnFilterProductList {}; // [i - 1]: button i down
    bool BtnFilterByAddSearchKey = false; // down: products with a customer search key
    TextFilter FilterByType;
    TextFilter FilterByDesignation;
    std::array<TextFilter, AddInfoFilterCount> FilterAddInfo; // [i - 1]: EditFilterAddInfo i
    // True while the rows shown are those of a product-tree node.
    bool TreeFilterActive = false;
    // n of the counter NoOfItemsInProductList ("n/m", m = number of top-level rows).
    qsizetype ShownRowCount = 0;

    TextFilter& Filter(TextFilterId id);
    const TextFilter& Filter(TextFilterId id) const;
};

inline TextFilter& ListFilters::Filter(TextFilterId id)
{
    const int i = int(id);
    return i == 0 ? FilterByType : i == 1 ? FilterByDesignation : FilterAddInfo[size_t(i - 2)];
}

inline const TextFilter& ListFilters::Filter(TextFilterId id) const
{
    return const_cast<ListFilters*>(this)->Filter(id);
}

} // namespace pardex
