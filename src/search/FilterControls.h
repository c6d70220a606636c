#pragma once
// The filter controls over the product list's header, as plain data: how the core-range button,
// the product-filter buttons 1 … 9, the customer-key filter button and the text-filter panels of
// the type, designation and additional-information columns look, how wide they are, where they
// sit over the header, and where column 1 draws the product-filter marks under their buttons.
// The widgets measure the captions and place themselves where LayOutFilterControls says.

#include "catalogue/ProductList.h"
#include "catalogue/ProductRecord.h"
#include "search/ResultList.h"
#include "search/SearchState.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace pardex {

class CustomerDataSource;
struct CustomerSearchKeys;

// Width of a text filter's panel: 22 pixels while off; while on 122 (type, designation) or 82
// (additional information).
inline constexpr int FilterPanelOffWidth = 22;
inline constexpr int FilterPanelWideWidth = 122;
inline constexpr int FilterPanelAddInfoWidth = 82;
int TextFilterPanelWidth(TextFilterId filter, bool on);

// One toggle button of the filter bar.
struct FilterButtonLook {
    bool Visible = false;
    QString Caption;
    QString Hint;
    QColor FontColour; // invalid: the style's text colour
    QColor BackColour; // invalid: the style's button colour
    bool AllowEdit = false; // product filters: membership may be edited by the user
};

// Caption of BtnFilterCoreRange and of the core-range mark in column 1.
inline const QString CoreRangeCaption = QStringLiteral("★");

// Everything the filter bar shows besides the filter state of ListFilters.
struct FilterControls {
    FilterButtonLook BtnFilterCoreRange {true, CoreRangeCaption, {}, {}, {}, false};
    std::array<FilterButtonLook, ProductFilterCount> BtnFilterProductList; // [i - 1]: button i
    // Shown while customer search keys are loaded; hint "Filter by >" + description + "<".
    FilterButtonLook BtnFilterByAddSearchKey;
    // [i - 1]: the filter field of additional-information column i is shown (column loaded and its
    // file asks for it with "ShowFilter").
    std::array<bool, AddInfoFilterCount> AddInfoFilterShown {};
    // Hints of the filter images of additional-information column i: "✔ Filter by " + title while
    // the filter is off, "✖ Filter by " + title while it is on.
    std::array<QString, AddInfoFilterCount> AddInfoFilterHintOff;
    std::array<QString, AddInfoFilterCount> AddInfoFilterHintOn;

    // Whether the panel of a text filter is shown at all (type and designation always are).
    bool PanelShown(TextFilterId filter) const;
};

// The buttons from the product filters and the search keys a customer-data source has loaded,
// and the filter fields of the additional-information columns.
FilterControls MakeFilterControls(
    const CustomerDataSource& customer, const std::array<AddInfoColumnLook, AddInfoFilterCount>& columns);

// --- Geometry -----------------------------------------------------------------------------------

// One column of the list header in the header's coordinates, left to right.
struct HeaderSection {
    int Left = 0;
    int Width = 0;
    bool Visible = false;
    int Right() const { return Left + Width; }
};

// What the layout needs: the columns as they are now (after resizing, moving, scrolling), the
// header height and the widths of the buttons (0 for a hidden button) and panels (0 for a hidden
// panel), measured by the view from the captions at the current zoom.
struct FilterLayoutInput {
    std::array<HeaderSection, ProductColumnCount> Columns;
    int HeaderHeight = 0;
    int CoreRangeWidth = 0;
    std::array<int, ProductFilterCount> ButtonWidths {};
    std::array<int, TextFilterCount> PanelWidths {};
};

// Where every control sits; a null rectangle for a control that is hidden.
struct FilterLayout {
    QRect CoreRange;
    std::array<QRect, ProductFilterCount> Buttons;
    std::array<QRect, TextFilterCount> Panels;
};

// BtnFilterCoreRange right-aligned in the header of column 1, the product-filter buttons 1 … 9 to
// its left in order (button 1 next to it), the type panel left of the leftmost button, the
// designation panel right-aligned in column 3 and each additional-information panel right-aligned
// in its column. Every control is as high as the header.
FilterLayout LayOutFilterControls(const FilterLayoutInput& input);

// Left edge of the slot of product filter i (1 … 9) in a column-1 cell whose right edge is
// cellRight: under button i, whether or not the marks to its right are drawn. For i = 0 the slot
// of the core-range star.
int FilterMarkX(int cellRight, int coreRangeWidth, const std::array<int, ProductFilterCount>& buttonWidths, int filter);

// One mark drawn at the right end of a column-1 cell: text with its top-left corner at X (in the
// coordinates of cellRight) and Y pixels below the cell's top, in Colour.
struct CellMark {
    QString Text;
    QColor Colour;
    // The button's own colour behind a product-filter caption, so that the caption reads as on
    // its button whatever the row's background; invalid for the star.
    QColor Background;
    int X = 0;
    int Y = 0;
};

// The marks of a row in column 1: "★" for a core-range row, and the caption of product-filter
// button i in its font colour for every set InFilter[i] whose button is shown.
std::vector<CellMark> TypeCellMarks(const ProductRecord& record, int cellRight, const FilterControls& controls,
    int coreRangeWidth, const std::array<int, ProductFilterCount>& buttonWidths);

} // namespace pardex
