/*
 * Turns loaded customer data into the look of the filter buttons and panels, computes their
 * rectangles over the product-list header from measured widths and column geometry, and places the
 * column-1 row marks. MakeFilterControls fills FilterControls from the data source.
 * LayOutFilterControls and FilterMarkX both stack widths leftward from a right edge in the same
 * order, so a mark's slot follows its button's position for equal widths.
 */
#include "search/FilterControls.h"

#include "catalogue/CustomerDataSource.h"

#include <algorithm>

namespace pardex {

namespace {

// These are indices into FilterLayoutInput::Columns. Additional-information column i, counted from
// 0, is column FirstAddInfoColumn + i.
constexpr int TypeColumn = 1;
constexpr int DesignationColumn = 3;
constexpr int FirstAddInfoColumn = 5;

int AddInfoIndex(TextFilterId filter)
{
    // Positions are counted from AddInfo1, and PanelShown bounds-checks the result before it
    // indexes anything.
    return int(filter) - int(TextFilterId::AddInfo1);
}

// A control of the given width right-aligned at x = right, as high as the header.
QRect RightAligned(int right, int width, int height)
{
    return QRect(right - width, 0, width, height);
}

} // namespace

int TextFilterPanelWidth(TextFilterId filter, bool on)
{
    if (!on)
        return FilterPanelOffWidth;
    return filter == TextFilterId::Type || filter == TextFilterId::Designation ? FilterPanelWideWidth
                                                                               : FilterPanelAddInfoWidth;
}

bool FilterControls::PanelShown(TextFilterId filter) const
{
    if (filter == TextFilterId::Type || filter == TextFilterId::Designation)
        return true;
    const int i = AddInfoIndex(filter);
    // An index outside 0..AddInfoFilterCount-1 reads as not shown rather than indexing the array.
    return i >= 0 && i < AddInfoFilterCount && AddInfoFilterShown[size_t(i)];
}

FilterControls MakeFilterControls(
    const CustomerDataSource& customer, const std::array<AddInfoColumnLook, AddInfoFilterCount>& columns)
{
    FilterControls c;
    for (int i = 1; i <= ProductFilterCount; ++i) {
        const ProductFilterInfo* filter = customer.ProductFilter(i);
        // A filter number for which the source returns nothing keeps its default look, which is
        // not visible.
        if (!filter)
            continue;
        FilterButtonLook& b = c.BtnFilterProductList[size_t(i - 1)];
        b.Visible = true;
        b.Caption = filter->DescriptionShort;
        b.Hint = filter->Hint;
        b.FontColour = filter->TextColour;
        b.BackColour = filter->ButtonColour;
        b.AllowEdit = filter->AllowEdit;
    }
    if (const CustomerSearchKeys* keys = customer.SearchKeys()) {
        c.BtnFilterByAddSearchKey.Visible = true;
        c.BtnFilterByAddSearchKey.Hint = QStringLiteral("Filter by >") + keys->Description + u'<';
        c.BtnFilterByAddSearchKey.BackColour = keys->BackColour;
    }
    for (int i = 0; i < AddInfoFilterCount; ++i) {
        const AddInfoColumnLook& column = columns[size_t(i)];
        c.AddInfoFilterShown[size_t(i)] = column.Active && column.ShowFilter;
        // Hints are built for every column, whether its filter is shown or not.
        c.AddInfoFilterHintOff[size_t(i)] = QStringLiteral("✔ Filter by ") + column.Title;
        c.AddInfoFilterHintOn[size_t(i)] = QStringLiteral("✖ Filter by ") + column.Title;
    }
    return c;
}

FilterLayout LayOutFilterControls(const FilterLayoutInput& in)
{
    FilterLayout out;
    const int h = in.HeaderHeight;
    const HeaderSection& type = in.Columns[TypeColumn];
    // The buttons and the type panel belong to column 1; a hidden column hides them.
    if (type.Visible) {
        out.CoreRange = RightAligned(type.Right(), in.CoreRangeWidth, h);
        // Buttons stack leftward from the core-range button's left edge in number order. A zero or
        // negative width leaves that button's rectangle null and takes no room. Example: a column
        // ending at 300, a core range of 20 and widths 30, 0 and 25 put the core range at
        // 280..300, button 1 at 250..280 and button 3 at 225..250.
        int right = out.CoreRange.left();
        for (int i = 0; i < ProductFilterCount; ++i) {
            const int width = in.ButtonWidths[size_t(i)];
            if (width <= 0)
                continue;
            out.Buttons[size_t(i)] = RightAligned(right, width, h);
            right -= width;
        }
        const int typeWidth = in.PanelWidths[size_t(TextFilterId::Type)];
        if (typeWidth > 0) {
            // A column too narrow for the buttons and the panel would push the panel's image and
            // box out of the header: the panel then stays at the header's left edge, over the
            // buttons, until the column is widened.
            QRect panel = RightAligned(right, typeWidth, h);
            // The shift applies only while the column's right edge is inside the header. A column
            // scrolled fully off to the left keeps its computed rectangle.
            if (panel.left() < 0 && type.Right() > 0)
                panel.moveLeft(0);
            out.Panels[size_t(TextFilterId::Type)] = panel;
        }
    }
    const HeaderSection& designation = in.Columns[DesignationColumn];
    const int designationWidth = in.PanelWidths[size_t(TextFilterId::Designation)];
    if (designation.Visible && designationWidth > 0)
        out.Panels[size_t(TextFilterId::Designation)] = RightAligned(designation.Right(), designationWidth, h);
    for (int i = 0; i < AddInfoFilterCount; ++i) {
        const HeaderSection& column = in.Columns[size_t(FirstAddInfoColumn + i)];
        const size_t panel = size_t(int(TextFilterId::AddInfo1) + i);
        const int width = in.PanelWidths[panel];
        if (column.Visible && width > 0)
            out.Panels[panel] = RightAligned(column.Right(), width, h);
    }
    return out;
}

int FilterMarkX(int cellRight, int coreRangeWidth, const std::array<int, ProductFilterCount>& buttonWidths, int filter)
{
    // This mirrors the leftward stacking of LayOutFilterControls, with negative widths counted as
    // zero. With the widths above and cellRight 300, filter 0 gives 282, filter 1 gives 252 and
    // filter 3 gives 227, two pixels right of each button's left edge.
    int x = cellRight - coreRangeWidth;
    for (int i = 1; i <= filter && i <= ProductFilterCount; ++i)
        x -= std::max(0, buttonWidths[size_t(i - 1)]);
    return x + 2;
}

std::vector<CellMark> TypeCellMarks(const ProductRecord& r, int cellRight, const FilterControls& controls,
    int coreRangeWidth, const std::array<int, ProductFilterCount>& buttonWidths)
{
    std::vector<CellMark> marks;
    // The core-range star sits 2 pixels lower than the product-filter captions, which use Y 0.
    if (r.RowClass == u"A")
        marks.push_back({CoreRangeCaption, QColor(0x00, 0x91, 0xDC), QColor(),
            FilterMarkX(cellRight, coreRangeWidth, buttonWidths, 0), 2});
    for (int i = 1; i <= ProductFilterCount; ++i) {
        const FilterButtonLook& button = controls.BtnFilterProductList[size_t(i - 1)];
        // Membership alone draws nothing: a filter whose button is hidden, such as one
        // MakeFilterControls found no filter for, gets no mark.
        if (!r.InFilter[size_t(i - 1)] || !button.Visible)
            continue;
        marks.push_back({button.Caption, button.FontColour, button.BackColour,
            FilterMarkX(cellRight, coreRangeWidth, buttonWidths, i), 0});
    }
    return marks;
}

} // namespace pardex
