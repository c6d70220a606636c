/*
 * Tests the multi-selection summary: which multi-select buttons a count of selected rows turns on,
 * how BuildSelectionSummary counts and lists the selected products of a ProductList, the colour
 * legend built from captions and a paint context, and the auto-fit column width rule. Fill builds
 * the list and SelectFirst selects its leading top-level rows and focuses the first row; only then
 * is a summary built from it. The case tables place each threshold next to the count just below
 * it.
 */
#include "search/SelectionSummary.h"

#include "catalogue/CustomerDataSource.h"
#include "search/ResultList.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// A list of n products "PN<i>" with type "T<i>" and description "D<i>", every fifth one a group
// header when withHeaders.
void Fill(ProductList& list, int n, bool withHeaders = false)
{
    // Row i gets texts ending in i, so an expected list entry such as "T18\tPN18\tD18" shows which
    // row it came from.
    for (int i = 0; i < n; ++i) {
        ProductRecord r;
        r.PartNo = QStringLiteral("PN%1").arg(i);
        r.TypeCode = QStringLiteral("T%1").arg(i);
        r.Description = QStringLiteral("D%1").arg(i);
        r.SortKey = i;
        // With headers, rows 0, 5, 10, … are headers; among the first 23 rows that is 0, 5, 10, 15
        // and 20, five in all.
        r.IsGroupHeader = withHeaders && i % 5 == 0;
        // Slot 1 of AddInfo holds a per-row text, which a summary built with {false, true, false,
        // false} lists as a fourth tab-separated column.
        r.AddInfo.Set(1, QStringLiteral("info2-%1").arg(i));
        list.AppendRow(r);
    }
}

void SelectFirst(ProductList& list, int n)
{
    // The rows are indexed without a bounds check, so n must not exceed the number of top-level
    // rows.
    const std::vector<RowId>& rows = list.TopLevelRows();
    for (int i = 0; i < n; ++i)
        list.SetSelected(rows[size_t(i)], true);
    // Focus goes to the first row whatever was selected; front() needs a non-empty list.
    list.SetFocusedRow(rows.front());
}

TEST(SelectionSummary, ButtonsFollowTheNumberOfSelectedRows)
{
    struct Case {
        qsizetype selected;
        MultiSelectButtons expected; // basket, drawing program, parts list, compare, CAD compare
    };
    // Basket and drawing program turn off at 100, compare at 20, CAD compare at 3 and the parts
    // list at 5000; for example 19 keeps compare on and 20 turns it off.
    const Case cases[] = {
        {2, {true, true, true, true, true}},
        {3, {true, true, true, true, false}},
        {19, {true, true, true, true, false}},
        {20, {true, true, true, false, false}},
        {99, {true, true, true, false, false}},
        {100, {false, false, true, false, false}},
        {150, {false, false, true, false, false}},
        {4999, {false, false, true, false, false}},
        {5000, {false, false, false, false, false}},
    };
    // Streaming c.selected names the failing count in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(MultiSelectButtonsFor(c.selected), c.expected) << c.selected;
}

TEST(SelectionSummary, OneHundredFiftyRowsListNineteenAndDots)
{
    ProductList list;
    // 150 of 200 rows selected is past the limit of 100, so basket and drawing program turn off
    // while the parts list stays on.
    Fill(list, 200);
    SelectFirst(list, 150);
    const SelectionSummary s = BuildSelectionSummary(list, {}, QStringLiteral("products selected"));
    EXPECT_TRUE(s.Open);
    EXPECT_EQ(s.ProductCount, 150);
    EXPECT_EQ(s.LabelMultiSelect, QStringLiteral("150 products selected"));
    // The list box shows at most 19 product lines; with more products selected a "..." line
    // follows, 20 entries in all.
    ASSERT_EQ(s.ListBoxMultiSelect.size(), 20);
    EXPECT_EQ(s.ListBoxMultiSelect.first(), QStringLiteral("T0\tPN0\tD0"));
    // Index 18 is the 19th and last listed product.
    EXPECT_EQ(s.ListBoxMultiSelect[18], QStringLiteral("T18\tPN18\tD18"));
    EXPECT_EQ(s.ListBoxMultiSelect.last(), QStringLiteral("..."));
    EXPECT_FALSE(s.Buttons.BtnAdd2BasketMulti);
    EXPECT_FALSE(s.Buttons.ButtonAdd2SchemexMulti);
    EXPECT_TRUE(s.Buttons.BtnAdd2PartsListMulti);
    // Commands this program does not carry yet are never enabled.
    EXPECT_FALSE(s.Enabled().BtnAdd2PartsListMulti);
    // Buttons follow only the count. Here Enabled() is true only where both Buttons and Available
    // are: making the parts list available enables it, while the basket stays off because its
    // Buttons entry is false.
    SelectionSummary available = s;
    available.Available.BtnAdd2PartsListMulti = true;
    EXPECT_TRUE(available.Enabled().BtnAdd2PartsListMulti);
    EXPECT_FALSE(available.Enabled().BtnAdd2BasketMulti);
}

TEST(SelectionSummary, GroupHeadersAreNotListedAndNineteenNeedNoDots)
{
    ProductList list;
    Fill(list, 30, true);
    SelectFirst(list, 23); // 23 rows, of them 5 group headers: 18 products
    // Row 0 is a header, so the first listed product is row 1, and the second flag adds its
    // AddInfo text.
    SelectionSummary s = BuildSelectionSummary(list, {false, true, false, false}, QStringLiteral("x"));
    EXPECT_EQ(s.ProductCount, 18);
    // 18 products fit within the 19-line limit, so no "..." line is added.
    ASSERT_EQ(s.ListBoxMultiSelect.size(), 18);
    EXPECT_EQ(s.ListBoxMultiSelect.first(), QStringLiteral("T1\tPN1\tD1\tinfo2-1"));
    EXPECT_FALSE(s.Buttons.BtnCompareMulti); // 23 selected rows count for the buttons

    // Only group headers selected: the summary is closed.
    ProductList headers;
    // Of 11 rows only 0, 5 and 10 are headers; selecting rows 0 and 5 leaves no product selected.
    Fill(headers, 11, true);
    headers.SetSelected(headers.TopLevelRows()[0], true);
    headers.SetSelected(headers.TopLevelRows()[5], true);
    s = BuildSelectionSummary(headers, {}, QStringLiteral("x"));
    EXPECT_FALSE(s.Open);
    EXPECT_TRUE(s.ListBoxMultiSelect.isEmpty());
}

TEST(SelectionSummary, LegendNamesEveryMarkerColour)
{
    // The six captions name the six fixed marker colours, in order.
    ColourLegendCaptions captions {QStringLiteral("Core"), QStringLiteral("Catalogue"), QStringLiteral("X"),
        QStringLiteral("Conf"), QStringLiteral("Acc"), QStringLiteral("Out")};
    // An empty paint context adds nothing beyond the six fixed entries.
    QList<ColourLegendEntry> legend = ColourLegend(captions, RowPaintContext {});
    ASSERT_EQ(legend.size(), 6);
    EXPECT_EQ(legend[0], (ColourLegendEntry {RowColours::MarkerCoreRange, QStringLiteral("Core")}));
    EXPECT_EQ(legend[5], (ColourLegendEntry {RowColours::OutdatedMarker, QStringLiteral("Out")}));

    CustomerSearchKeys keys;
    keys.Description = QStringLiteral("Our numbers");
    AdditionalProducts additional;
    additional.Groups[2].Name = QStringLiteral("Own adapters");
    additional.Groups[2].BackColour = QColor(0x12, 0x34, 0x56);
    // The customer-key colour and the named group 2 become entries 6 and 7; no other group adds an
    // entry here, so the total is eight.
    legend = ColourLegend(captions, RowPaintContext {&keys, &additional});
    ASSERT_EQ(legend.size(), 8);
    // The legend takes keys.Colour as the struct holds it, since the test never sets it.
    EXPECT_EQ(legend[6], (ColourLegendEntry {keys.Colour, QStringLiteral("Our numbers")}));
    EXPECT_EQ(legend[7], (ColourLegendEntry {QColor(0x12, 0x34, 0x56), QStringLiteral("Own adapters")}));
}

TEST(SelectionSummary, AutoFitWidths)
{
    struct Case {
        int column, content, caption;
        QList<int> marks;
        int expected;
    };
    // The width is the larger of content plus the mark widths and caption + 20, and a caption of
    // -1 counts as none: 120 + 16 = 136, and 120 + 16 + 26 + 14 = 176. Column 0 gives 16 here even
    // though the caption alone would ask for 30.
    const Case cases[] = {
        {3, 300, 80, {}, 300}, // content wider than caption + 20
        {3, 50, 80, {}, 100}, // caption + 20
        {2, 40, -1, {}, 40}, // no caption
        {1, 120, 30, {16}, 136}, // room for the slot of the star
        {1, 120, 30, {16, 26, 14}, 176}, // star and two filter buttons
        {0, 30, 10, {}, 16}, // the marker column stays narrow
    };
    // Streaming the column number names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(AutoFitColumnWidth(c.column, c.content, c.caption, c.marks), c.expected) << c.column;
}

} // namespace
} // namespace pardex
