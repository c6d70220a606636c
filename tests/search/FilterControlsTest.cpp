/*
 * Tests the product-list filtering and its header controls. ApplyFilters and ApplyTreeSelection
 * decide which rows are visible from the text filters, the core-range, customer-key and
 * product-filter buttons and the focused tree node. LayOutFilterControls turns column positions
 * into rectangles for buttons and panels, and TypeCellMarks places filter marks in a row's type
 * cell in line with those buttons. MakeFilterControls builds the buttons and panels from customer
 * data, and the cell functions colour and align additional-information columns. The fixture keeps
 * the list, tree, filters, inputs, keys and events that each apply call reads and writes; a test
 * sets the filters and focuses a node before applying.
 */
#include "search/FilterControls.h"

#include "catalogue/CustomerDataSource.h"
#include "search/ResultList.h"

#include <gtest/gtest.h>

#include <QSet>

namespace pardex {
namespace {

// A list of four products and a tree with the title node, one catalogue node and the reserved
// nodes of the customer keys and product filter 3.
class FilterStateMachine : public ::testing::Test {
protected:
    // Class "A" marks the core range (9997 and 10000), filter 3 holds 9997 and 163489, and the
    // last argument puts each row under catalogue node 10 or 20.
    void SetUp() override
    {
        Add("9997", "PLM-32-    -KXV-A", "Mini slide", "A", {3}, 10);
        Add("163489", "KVRA-32-100-KXVA-N3", "Cylinder", "W", {3}, 10);
        Add("10000", "RDT-24DC/AC", "Relay", "A", {}, 20);
        Add("8100554", "LMWP-GF-10-10-K-A", "Slide unit", "W", {2}, 20);
        // The tests select nodes 8500 and 8503 as the customer-key node and the product filter 3
        // node: selecting them shows the rows with a customer key and the rows in filter 3.
        m_title = m_tree.AppendNode(NoTreeNode, {QStringLiteral("Products"), 0, true});
        m_node10 = m_tree.AppendNode(m_title, {QStringLiteral("Drives"), 10, false});
        m_tree.AppendNode(m_title, {QStringLiteral("Relays"), 20, false});
        m_keyNode = m_tree.AppendNode(m_title, {QStringLiteral("Material no."), 8500, false});
        m_filter3Node = m_tree.AppendNode(m_title, {QStringLiteral("Stock"), 8503, false});

        // Customer keys for 10000 (no ID) and 8100554.
        AddSearchKey a;
        a.PartNo = QStringLiteral("10000");
        a.SearchKey = QStringLiteral("4711");
        AddSearchKey b;
        b.PartNo = QStringLiteral("8100554");
        b.SearchKey = QStringLiteral("4712");
        m_keys.Keys = {a, b};
    }

    // Filter numbers are 1-based, so filter 3 sets InFilter[2], the same slot that
    // BtnFilterProductList[2] switches. The node number goes into the first level of the tree
    // path, which is where a catalogue node's number is matched.
    void Add(const char* partNo, const char* type, const char* description, const char* rowClass,
        std::initializer_list<int> filters, qint16 node)
    {
        ProductRecord r;
        r.PartNo = QString::fromLatin1(partNo);
        r.TypeCode = QString::fromLatin1(type);
        r.Description = QString::fromLatin1(description);
        r.RowClass = QString::fromLatin1(rowClass);
        for (int f : filters)
            r.InFilter[size_t(f - 1)] = true;
        r.TreePath[0] = node;
        m_list.AppendRow(std::move(r));
    }

    // Only top-level rows are counted, and a set is returned so that the order of the rows does
    // not matter in comparisons.
    QSet<QString> Shown() const
    {
        QSet<QString> shown;
        for (RowId row : m_list.TopLevelRows())
            if (m_list.IsVisible(row))
                shown.insert(m_list.Record(row).PartNo);
        return shown;
    }

    // Focusing the node first matters, because ApplyTreeSelection works from the tree's focused
    // node.
    void Select(TreeNodeIndex node)
    {
        m_tree.SetFocusedNode(node);
        ApplyTreeSelection(m_list, m_tree, m_filters, m_inputs, &m_keys, true, m_events);
    }

    ProductList m_list;
    ProductTree m_tree;
    ListFilters m_filters;
    SearchInputs m_inputs;
    CustomerSearchKeys m_keys;
    TreeSelectionEvents m_events;
    TreeNodeIndex m_title = NoTreeNode, m_node10 = NoTreeNode, m_keyNode = NoTreeNode, m_filter3Node = NoTreeNode;
};

QSet<QString> Parts(std::initializer_list<const char*> partNos)
{
    QSet<QString> set;
    for (const char* p : partNos)
        set.insert(QString::fromLatin1(p));
    return set;
}

TEST_F(FilterStateMachine, FiltersCombineOverTheWholeList)
{
    struct Case {
        const char* name;
        void (*set)(ListFilters&);
        QSet<QString> shown;
    };
    const Case cases[] = {
        {"no filter", [](ListFilters&) {}, Parts({"9997", "163489", "10000", "8100554"})},
        // "?" stands for exactly one character: the type containing "KXVA" does not pass.
        {"type *KXV?A",
            [](ListFilters& f) {
                // 9997's type ends in "KXV-A", where "?" takes the "-". 163489 ends in "N3", so
                // the trailing "A" of the pattern shows that the match runs to the end of the
                // type.
                f.FilterByType = {QStringLiteral("*KXV?A"), true};
            },
            Parts({"9997"})},
        {"type text kept while off",
            [](ListFilters& f) {
                // The switch decides: "ZZZ" would match no type, yet all four rows stay visible.
                f.FilterByType = {QStringLiteral("ZZZ"), false};
            },
            Parts({"9997", "163489", "10000", "8100554"})},
        {"designation in upper case",
            [](ListFilters& f) {
                // "SLIDE" is found inside "Mini slide" and "Slide unit" without any star, so the
                // designation filter matches anywhere in the text.
                f.FilterByDesignation = {QStringLiteral("SLIDE"), true};
            },
            Parts({"9997", "8100554"})},
        {"core range", [](ListFilters& f) { f.BtnFilterCoreRange = true; }, Parts({"9997", "10000"})},
        {"customer keys", [](ListFilters& f) { f.BtnFilterByAddSearchKey = true; }, Parts({"10000", "8100554"})},
        {"core range and customer keys",
            [](ListFilters& f) {
                // Buttons combine as AND: the core range {9997, 10000} meets the customer keys
                // {10000, 8100554} only in 10000.
                f.BtnFilterCoreRange = true;
                f.BtnFilterByAddSearchKey = true;
            },
            Parts({"10000"})},
        {"product filter 3", [](ListFilters& f) { f.BtnFilterProductList[2] = true; }, Parts({"9997", "163489"})},
        {"nothing matches",
            [](ListFilters& f) {
                f.FilterByType = {QStringLiteral("NOSUCH"), true};
            },
            {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filters are reset for every case so that no setting carries over into the next one.
        // The title node is not a filter node, which is why TreeFilterActive must stay false.
        m_filters = ListFilters();
        c.set(m_filters);
        m_tree.SetFocusedNode(m_title);
        ApplyFilters(m_list, m_tree, m_filters, m_inputs, &m_keys, m_events);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(m_filters.ShownRowCount, c.shown.size());
        EXPECT_FALSE(m_filters.TreeFilterActive);
    }
}

TEST_F(FilterStateMachine, FilterNodesShowTheirProductsDespiteTheFilters)
{
    m_filters.FilterByType = {QStringLiteral("*KXV?A"), true};
    // The type filter alone passes only 9997, but selecting the filter 3 node shows both of its
    // rows.
    Select(m_filter3Node);
    EXPECT_EQ(Shown(), Parts({"9997", "163489"}));
    EXPECT_EQ(m_filters.ShownRowCount, 2);
    EXPECT_TRUE(m_filters.TreeFilterActive);

    m_filters.BtnFilterCoreRange = true;
    // 8100554 is class "W" and would fail the core-range filter, yet the key node shows it.
    Select(m_keyNode);
    EXPECT_EQ(Shown(), Parts({"10000", "8100554"}));

    // A catalogue node applies the filters to its products.
    m_filters.BtnFilterCoreRange = false;
    // Node 10 holds 9997 and 163489; with the core range off again, the type filter leaves 9997.
    Select(m_node10);
    EXPECT_EQ(Shown(), Parts({"9997"}));
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("PLM-32-    -KXV-A")); // the focused row's type code

    // A change of the filter text filters the rows of the filter node as well.
    m_tree.SetFocusedNode(m_filter3Node);
    // Unlike the selection above, ApplyFilters with the filter node focused applies the type
    // filter to that node's rows, leaving only 9997 of the two.
    ApplyFilters(m_list, m_tree, m_filters, m_inputs, &m_keys, m_events);
    EXPECT_EQ(Shown(), Parts({"9997"}));
    EXPECT_EQ(m_filters.ShownRowCount, 1);
}

TEST(FilterControls, DesignationAndAddInfoFiltersCompareInUpperCase)
{
    struct Case {
        const char* text;
        const char* filter;
        bool passes;
    };
    const Case cases[] = {
        {"Mini slide, guide", "SLIDE", true},
        {"Mini slide, guide", "m?ni*GUIDE", true}, // the filter is taken in upper case as well
        {"Mini slide, guide", "SLIDE*MINI", false},
        {"Mini slide", "", true},
        {"", "A", false},
        {"Fußbefestigung", "FUSS", true}, // special casing of other scripts
        {"Ventil, groß", "GROSS", true},
        {"Électrovanne", "ÉLEC", true},
        {"Électrovanne", "ELEC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProductRecord r;
        // The same text goes into the designation and into additional information 2, so each case
        // checks both filters. The cases show that both sides are upper-cased: ß becomes SS, so
        // "FUSS" matches. Accents stay, so "ELEC" misses "Électrovanne". An empty filter passes
        // anything, and a non-empty filter fails an empty text.
        r.Description = QString::fromUtf8(c.text);
        r.AddInfo.Set(2, QString::fromUtf8(c.text));
        ListFilters designation;
        designation.FilterByDesignation = {QString::fromUtf8(c.filter), true};
        EXPECT_EQ(RowPasses(r, designation, nullptr), c.passes);
        ListFilters addInfo;
        addInfo.FilterAddInfo[2] = {QString::fromUtf8(c.filter), true};
        EXPECT_EQ(RowPasses(r, addInfo, nullptr), c.passes);
    }
}

TEST(FilterControls, PanelWidthsByFilterAndState)
{
    // With false every filter gets 22; with true the type and designation panels get 122 and the
    // additional-information panels 82. Index AddInfo1 + 8 is the ninth additional-information
    // filter.
    EXPECT_EQ(TextFilterPanelWidth(TextFilterId::Type, false), 22);
    EXPECT_EQ(TextFilterPanelWidth(TextFilterId::Type, true), 122);
    EXPECT_EQ(TextFilterPanelWidth(TextFilterId::Designation, true), 122);
    EXPECT_EQ(TextFilterPanelWidth(TextFilterId::AddInfo1, true), 82);
    EXPECT_EQ(TextFilterPanelWidth(TextFilterId(int(TextFilterId::AddInfo1) + 8), false), 22);
}

// Columns 0 … 4 side by side, column 3 moved before column 2; additional information 1 and 3
// loaded (columns 5 and 7), the others hidden.
FilterLayoutInput SampleLayoutInput()
{
    FilterLayoutInput in;
    in.HeaderHeight = 20;
    // Each column is given as left edge and width, so column 1 runs from 10 to 310. Column 3 (310
    // to 510) lies before column 2 (510 to 590).
    in.Columns[0] = {0, 10, true};
    in.Columns[1] = {10, 300, true};
    in.Columns[3] = {310, 200, true};
    in.Columns[2] = {510, 80, true};
    in.Columns[4] = {590, 30, true};
    in.Columns[5] = {620, 90, true};
    in.Columns[7] = {710, 60, true};
    in.Columns[14] = {770, 24, true};
    in.CoreRangeWidth = 18;
    in.ButtonWidths = {30, 0, 0, 0, 45, 0, 0, 0, 0}; // buttons 1 and 5 shown
    in.PanelWidths[size_t(TextFilterId::Type)] = 122;
    in.PanelWidths[size_t(TextFilterId::Designation)] = 22;
    in.PanelWidths[size_t(TextFilterId::AddInfo1)] = 82;
    in.PanelWidths[size_t(TextFilterId::AddInfo1) + 2] = 22;
    in.PanelWidths[size_t(TextFilterId::AddInfo1) + 1] = 22; // column 6 is hidden
    return in;
}

TEST(FilterControls, LayoutFollowsTheColumns)
{
    const FilterLayoutInput in = SampleLayoutInput();
    const FilterLayout out = LayOutFilterControls(in);
    // Traced from the right edge of column 1 at 310: core range 310 - 18 = 292, button 1 292 - 30
    // = 262, button 5 262 - 45 = 217, and the type panel 217 - 122 = 95.
    EXPECT_EQ(out.CoreRange, QRect(292, 0, 18, 20)); // right-aligned in column 1
    EXPECT_EQ(out.Buttons[0], QRect(262, 0, 30, 20)); // button 1 next to it
    EXPECT_EQ(out.Buttons[4], QRect(217, 0, 45, 20)); // hidden buttons 2 … 4 take no room
    EXPECT_TRUE(out.Buttons[1].isNull());
    EXPECT_EQ(out.Panels[size_t(TextFilterId::Type)], QRect(95, 0, 122, 20)); // left of the leftmost button
    // Each panel is right-aligned in its own column. The designation panel ends at column 3's
    // right edge, 510. AddInfo1 + i sits in column 5 + i: 710 - 82 = 628, and column 7 gives 770 -
    // 22 = 748.
    EXPECT_EQ(out.Panels[size_t(TextFilterId::Designation)], QRect(488, 0, 22, 20)); // right end of column 3
    EXPECT_EQ(out.Panels[size_t(TextFilterId::AddInfo1)], QRect(628, 0, 82, 20));
    EXPECT_TRUE(out.Panels[size_t(TextFilterId::AddInfo1) + 1].isNull()); // column 6 hidden
    EXPECT_EQ(out.Panels[size_t(TextFilterId::AddInfo1) + 2], QRect(748, 0, 22, 20));

    // Widening column 1 moves every control that belongs to it.
    FilterLayoutInput wider = in;
    wider.Columns[1].Width += 50;
    // Column 1 now ends at 360, and 360 - 18 - 30 - 45 = 267.
    EXPECT_EQ(LayOutFilterControls(wider).Buttons[4].left(), 267);

    // A column too narrow for buttons and panel keeps the whole panel inside the header.
    FilterLayoutInput narrow = in;
    narrow.Columns[1].Width = 150;
    const FilterLayout cramped = LayOutFilterControls(narrow);
    // The right edge is 160, so button 5 starts at 160 - 18 - 30 - 45 = 67. The type panel would
    // start at 67 - 122 = -55 and is held at 0 instead, overlapping the buttons.
    EXPECT_EQ(cramped.Buttons[4].left(), 67);
    EXPECT_EQ(cramped.Panels[size_t(TextFilterId::Type)], QRect(0, 0, 122, 20));
}

TEST(FilterControls, MarksOfFilters2And5SitInTheSlotsUnderTheirButtons)
{
    FilterLayoutInput in = SampleLayoutInput();
    // With all five buttons shown, button 2 starts at 310 - 18 - 30 - 40 = 222 and button 5 at 222
    // - 25 - 35 - 45 = 117. The marks go 2 pixels right of those edges.
    in.ButtonWidths = {30, 40, 25, 35, 45, 0, 0, 0, 0};
    const FilterLayout layout = LayOutFilterControls(in);
    FilterControls controls;
    for (int i = 0; i < 5; ++i) {
        controls.BtnFilterProductList[size_t(i)].Visible = true;
        controls.BtnFilterProductList[size_t(i)].Caption = QStringLiteral("F%1").arg(i + 1);
        controls.BtnFilterProductList[size_t(i)].FontColour = QColor(0x10 * (i + 1), 0, 0);
        controls.BtnFilterProductList[size_t(i)].BackColour = QColor(0, 0, 0x10 * (i + 1));
    }
    ProductRecord r;
    r.InFilter[1] = true;
    r.InFilter[4] = true;
    const int cellRight = in.Columns[1].Right();
    // Marks come in filter order for the filters the row is in, here filters 2 and 5. Each mark
    // takes its caption and colours from that filter's button.
    const std::vector<CellMark> marks = TypeCellMarks(r, cellRight, controls, in.CoreRangeWidth, in.ButtonWidths);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Text, QStringLiteral("F2"));
    EXPECT_EQ(marks[0].X, layout.Buttons[1].left() + 2);
    EXPECT_EQ(marks[0].Colour, QColor(0x20, 0, 0));
    EXPECT_EQ(marks[0].Background, QColor(0, 0, 0x20));
    EXPECT_EQ(marks[1].Text, QStringLiteral("F5"));
    EXPECT_EQ(marks[1].X, layout.Buttons[4].left() + 2);
    EXPECT_EQ(marks[1].Y, 0);

    // The star sits under the core-range button; the filter slots do not move with it.
    r.RowClass = QStringLiteral("A");
    // The star comes first in the list and sits 2 pixels lower than the filter marks.
    const std::vector<CellMark> withStar = TypeCellMarks(r, cellRight, controls, in.CoreRangeWidth, in.ButtonWidths);
    ASSERT_EQ(withStar.size(), 3u);
    EXPECT_EQ(withStar[0].Text, QStringLiteral("★"));
    EXPECT_EQ(withStar[0].X, layout.CoreRange.left() + 2);
    EXPECT_EQ(withStar[0].Y, 2);
    EXPECT_EQ(withStar[2].X, marks[1].X);

    // A filter whose button is hidden draws no mark.
    controls.BtnFilterProductList[4].Visible = false;
    EXPECT_EQ(TypeCellMarks(r, cellRight, controls, in.CoreRangeWidth, in.ButtonWidths).size(), 2u);
}

class ButtonSource : public CustomerDataSource {
public:
    // Slot i - 1 holds product filter i, and an empty slot or empty keys make the getters return
    // null.
    std::array<std::optional<ProductFilterInfo>, 9> Filters;
    std::optional<CustomerSearchKeys> Keys;
    const ProductFilterInfo* ProductFilter(int i) const override
    {
        return Filters[size_t(i - 1)] ? &*Filters[size_t(i - 1)] : nullptr;
    }
    const CustomerSearchKeys* SearchKeys() const override { return Keys ? &*Keys : nullptr; }
};

TEST(FilterControls, ButtonsFromTheLoadedCustomerData)
{
    ButtonSource source;
    std::array<AddInfoColumnLook, AddInfoFilterCount> columns;
    // With nothing loaded, only the core-range button and the panels that do not belong to
    // additional information are expected.
    FilterControls none = MakeFilterControls(source, columns);
    EXPECT_TRUE(none.BtnFilterCoreRange.Visible);
    EXPECT_EQ(none.BtnFilterCoreRange.Caption, QStringLiteral("★"));
    for (const FilterButtonLook& b : none.BtnFilterProductList)
        EXPECT_FALSE(b.Visible);
    EXPECT_FALSE(none.BtnFilterByAddSearchKey.Visible);
    EXPECT_TRUE(none.PanelShown(TextFilterId::Type));
    EXPECT_FALSE(none.PanelShown(TextFilterId::AddInfo1));

    ProductFilterInfo stock;
    stock.DescriptionShort = QStringLiteral("S");
    stock.Hint = QStringLiteral("In stock");
    stock.TextColour = QColor(0xFF, 0, 0);
    stock.ButtonColour = QColor(0, 0, 0);
    source.Filters[1] = stock;
    source.Keys = CustomerSearchKeys();
    source.Keys->Description = QStringLiteral("Material no.");
    // A panel for an additional-information column is shown only when the column is both active
    // and marked ShowFilter; columns 3 and 4 each have one of the two. Its hints take the column
    // title.
    columns[2].Active = true;
    columns[2].ShowFilter = true;
    columns[2].Title = QStringLiteral("Price");
    columns[3].Active = true; // loaded without "ShowFilter"
    columns[4].ShowFilter = true; // not loaded
    const FilterControls c = MakeFilterControls(source, columns);
    EXPECT_TRUE(c.BtnFilterProductList[1].Visible);
    EXPECT_EQ(c.BtnFilterProductList[1].Caption, QStringLiteral("S"));
    EXPECT_EQ(c.BtnFilterProductList[1].Hint, QStringLiteral("In stock"));
    EXPECT_EQ(c.BtnFilterProductList[1].FontColour, QColor(0xFF, 0, 0));
    EXPECT_FALSE(c.BtnFilterProductList[0].Visible);
    EXPECT_TRUE(c.BtnFilterByAddSearchKey.Visible);
    EXPECT_EQ(c.BtnFilterByAddSearchKey.Hint, QStringLiteral("Filter by >Material no.<"));
    EXPECT_TRUE(c.PanelShown(TextFilterId(int(TextFilterId::AddInfo1) + 2)));
    EXPECT_FALSE(c.PanelShown(TextFilterId(int(TextFilterId::AddInfo1) + 3)));
    EXPECT_FALSE(c.PanelShown(TextFilterId(int(TextFilterId::AddInfo1) + 4)));
    EXPECT_EQ(c.AddInfoFilterHintOff[2], QStringLiteral("✔ Filter by Price"));
    EXPECT_EQ(c.AddInfoFilterHintOn[2], QStringLiteral("✖ Filter by Price"));
}

TEST(FilterControls, AddInfoColumnsHighlightValuesOtherThanTheEmptyValue)
{
    std::array<AddInfoColumnLook, 9> columns;
    // Additional information 1 and 2 are table columns 5 and 6. Column 1 treats "-" as its empty
    // value, and column 2 has a white colour.
    columns[0] = {true, QStringLiteral("Stock"), QStringLiteral("-"), QColor(0xFF, 0xCC, 0x00), true, false};
    columns[1] = {true, QStringLiteral("Note"), QString(), QColor(0xFF, 0xFF, 0xFF), false, false};
    RowPaintContext context;
    context.AddInfoColumns = &columns;
    ProductRecord r;
    r.AddInfo.SetAll({QStringLiteral("12"), QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {}});
    // "12" differs from the empty value "-", so the column colour is used. Once the value becomes
    // "-", no background is set.
    EXPECT_EQ(CellBackground(r, 5, context), QColor(0xFF, 0xCC, 0x00));
    EXPECT_FALSE(CellBackground(r, 6, context).isValid()); // white: no highlight
    EXPECT_EQ(CellText(r, 5, context), QStringLiteral("12"));
    r.AddInfo.Set(0, QStringLiteral("-"));
    EXPECT_FALSE(CellBackground(r, 5, context).isValid());
    EXPECT_FALSE(CellRightAligned(5, context));
    EXPECT_TRUE(CellRightAligned(6, context));
}

} // namespace
} // namespace pardex
