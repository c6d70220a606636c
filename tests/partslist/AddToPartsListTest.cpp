// How products become lines, the captions that follow every change and the language switch.

#include "EveryRuleList.h"

#include "catalogue/ProductModel.h"
#include "partslist/AddToPartsList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Builds a catalogue record from Latin-1 strings, with no order kind, row class "W" and packing
// unit "1" by default; the description is "Description of " plus the part number, so each record's
// designation can be traced back to its part number.
ProductRecord Product(const char* partNo, const char* typeCode, const char* kind = "", const char* rowClass = "W",
    const char* packingUnit = "1")
{
    ProductRecord r;
    r.PartNo = QString::fromLatin1(partNo);
    r.TypeCode = QString::fromLatin1(typeCode);
    r.OrderKind = QString::fromLatin1(kind);
    r.RowClass = QString::fromLatin1(rowClass);
    r.PackingUnit = QString::fromLatin1(packingUnit);
    r.Description = QStringLiteral("Description of ") + r.PartNo;
    return r;
}

// Each case pairs a record and the place it was added from with the links LineColourForProduct
// must return (link text, own-link flag, colour); the order of the cases shows precedence, e.g.
// kind "F" with row class "A" gets the configurable colour, not the core-range colour.
TEST(LineColourForProduct, FirstMatchingRowOfTheTable)
{
    LineColours colours;
    // Only index 2 of the additional-group colours is set, and the additional record's tree path
    // is expected to select it.
    colours.AdditionalGroups[2] = ColourFromRgb(1, 2, 3);
    ProductRecord additional = Product("900001", "ADD-1", "A", "A");
    // The expected results keep this link only when the line comes from the main window; from
    // quick add the link text is empty while the own-link flag stays set.
    additional.PicId = QStringLiteral("https://add.example/1");
    additional.TreePath[0] = 9002; // group 3
    struct Case {
        const char* name;
        ProductRecord record;
        LineOrigin origin;
        TOnlineLinks expected;
    };
    // In every quick-add case listed the own-link flag is set, while outdated and plain
    // main-window lines have it clear.
    const Case cases[] = {
        {"outdated, main window", Product("1", "T", "O", "A"), LineOrigin::MainWindow, {{}, false, colours.Outdated}},
        {"outdated, quick add", Product("1", "T", "O"), LineOrigin::QuickAdd, {{}, true, colours.Outdated}},
        {"additional, main window", additional, LineOrigin::MainWindow,
            {"https://add.example/1", true, ColourFromRgb(1, 2, 3)}},
        {"additional, quick add", additional, LineOrigin::QuickAdd, {{}, true, ColourFromRgb(1, 2, 3)}},
        {"configurable beats core range", Product("1", "T", "F", "A"), LineOrigin::MainWindow,
            {{}, false, ConfigurableLineColour}},
        {"X length", Product("1", "T", "X"), LineOrigin::MainWindow, {{}, false, XLengthLineColour}},
        {"L length", Product("1", "T", "L"), LineOrigin::MainWindow, {{}, false, XLengthLineColour}},
        {"R length", Product("1", "T", "R"), LineOrigin::MainWindow, {{}, false, XLengthLineColour}},
        {"core range", Product("1", "T", "", "A"), LineOrigin::MainWindow, {{}, false, CoreRangeLineColour}},
        {"any other", Product("1", "T", "HGO", "B"), LineOrigin::MainWindow, {{}, false, ColourWhite}},
    };
    // The case name is streamed into the failure message so a failing row can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(LineColourForProduct(c.record, c.origin, colours), c.expected) << c.name;

    // A customer key match takes the legend colour and the own-link flag; the link stays.
    const TOnlineLinks keyed = LineColourForProduct(additional, LineOrigin::MainWindow, colours, true);
    // The additional record is reused so the expectation shows the customer-key colour replacing
    // the group colour ColourFromRgb(1, 2, 3) it gets without the flag.
    EXPECT_EQ(keyed, (TOnlineLinks {"https://add.example/1", true, colours.CustomerKey}));
}

// Fixture with a product list, the parts lists and the main-window inputs; every change
// notification from the lists is appended to changes, so a test can check which list numbers were
// reported and how often.
class AddSelection : public ::testing::Test {
protected:
    ProductList products;
    PartsLists lists;
    MainWindowAddInputs inputs;
    std::vector<int> changes;

    void SetUp() override
    {
        // Installed in SetUp, before any test body, so the first Add already reports into changes.
        lists.SetChangeHandler([this](int n) { changes.push_back(n); });
    }
    // Appends a top-level row and returns its id for later selection.
    RowId Row(ProductRecord r) { return products.AppendRow(std::move(r)); }
    // Only sets rows selected; earlier selections stay, which is why later tests call
    // ClearSelection.
    void Select(std::initializer_list<RowId> rows)
    {
        for (RowId row : rows)
            products.SetSelected(row, true);
    }
    // Adds the current selection to list n (list 1 by default) with default labels and returns the
    // count the function reports.
    int Add(int n = 1) { return AddSelectionToPartsList(lists, n, products, inputs, PartsListLabels()); }
    // Line i of list n, list 1 by default.
    const PartsListLine& Line(int i, int n = 1) { return lists.List(n).Lines[i]; }
};

TEST_F(AddSelection, NothingSelectedAppendsTheTypedLine)
{
    // List 2 starts with one line, so the appended line is index 1, gets Number "2" and the tab
    // shows the count 2.
    lists.List(2).Lines.append(test::EveryRuleList().Lines[0]);
    inputs.EditID1 = QStringLiteral("ABC-12");
    inputs.EditID2 = QStringLiteral("XY");
    inputs.Quantity = QStringLiteral("7");
    EXPECT_EQ(Add(2), 1);
    const PartsListLine& line = Line(1, 2);
    // The typed quantity of 7 is not applied: the typed line is expected to get quantity "1".
    EXPECT_EQ(line.Quantity, QStringLiteral("1"));
    // The single EditID1 text fills the part number, type and ID1 cells alike.
    EXPECT_EQ(line[PartsListCell::PartNo], QStringLiteral("ABC-12"));
    EXPECT_EQ(line[PartsListCell::Type], QStringLiteral("ABC-12"));
    EXPECT_EQ(line[PartsListCell::ID1], QStringLiteral("ABC-12"));
    EXPECT_EQ(line[PartsListCell::ID2], QStringLiteral("XY"));
    EXPECT_EQ(line[PartsListCell::Designation], QString());
    EXPECT_EQ(line[PartsListCell::Number], QStringLiteral("2"));
    // A typed line carries no link text, the own-link flag and the white colour.
    EXPECT_EQ(line.Links, (TOnlineLinks {{}, true, ColourWhite}));
    // Exactly one notification, for list 2.
    EXPECT_EQ(changes, std::vector<int> {2});
    // Tab captions are indexed from 0, so index 1 is list 2; the bracket holds its line count.
    EXPECT_EQ(lists.Captions().TabCaptions[1], QStringLiteral("Parts list 2[2]"));
}

TEST_F(AddSelection, OneRowTakesTheQuantityFieldSeveralRowsTheirPackagingUnits)
{
    const RowId a = Row(Product("163489", "KVRA-32-100-KXVA-N3", "", "A", "1"));
    const RowId b = Row(Product("8100554", "LMWP-GF-10-10-K-A", "", "W", "10"));
    const RowId c = Row(Product("9997", "HGO-APP", "", "W", "5"));
    inputs.Quantity = QStringLiteral("3");
    inputs.DeliveryDateCaption = QStringLiteral("Shipping date");
    Select({a});
    EXPECT_EQ(Add(), 1);
    // With one row selected, the quantity field "3" is used.
    EXPECT_EQ(Line(0).Quantity, QStringLiteral("3"));
    EXPECT_EQ(Line(0)[PartsListCell::ID1], QStringLiteral("KVRA-32-100-KXVA-N3"));
    // The delivery-date caption text is copied into the DelTime cell.
    EXPECT_EQ(Line(0)[PartsListCell::DelTime], QStringLiteral("Shipping date"));
    EXPECT_EQ(Line(0)[PartsListCell::PU], QStringLiteral("1"));
    // No kind and row class "A": the core-range colour, as in the table test.
    EXPECT_EQ(Line(0).Links.Colour, CoreRangeLineColour);

    Select({b, c});
    // a is still selected from before, so three rows are added (a, b, c) and each quantity is its
    // packing unit: "1", "10" and "5".
    EXPECT_EQ(Add(), 3);
    EXPECT_EQ(Line(1).Quantity, QStringLiteral("1"));
    EXPECT_EQ(Line(2).Quantity, QStringLiteral("10"));
    EXPECT_EQ(Line(3).Quantity, QStringLiteral("5"));
    // Numbering continues after the existing line: the fourth line gets "4".
    EXPECT_EQ(Line(3)[PartsListCell::Number], QStringLiteral("4"));
}

TEST_F(AddSelection, IdCodesStrokeAndTheFirstVisitedRow)
{
    // The run of blanks in this type code is where the stroke goes.
    const RowId x1 = Row(Product("533099", "PLM-32-    -KXV-A", "X"));
    const RowId x2 = Row(Product("533100", "DGC-K | 25-PPV ", "L"));
    const RowId f1 = Row(Product("560000", "VTUG-10 | A | B", "F"));
    const RowId f2 = Row(Product("560001", "VTUG-12|  M1  |x", "F"));
    const RowId app = Row(Product("8000001", "APP-TOOL", "OID"));
    const RowId plain = Row(Product("10000", "MS6-LF | 1/2", ""));
    inputs.Edit_X = QStringLiteral("120");
    inputs.EditID1 = QStringLiteral("  VTUG-10-VRPT ");
    inputs.EditID2 = QStringLiteral(" 12M ");
    inputs.AppButtonCaption = QStringLiteral("APP-42");

    // X length first and later.
    Select({x1, x2});
    Add();
    // The first X-length row has the blank run of "PLM-32-    -KXV-A" replaced by Edit_X "120",
    // and the Stroke cell takes "120" too.
    EXPECT_EQ(Line(0)[PartsListCell::ID1], QStringLiteral("PLM-32-120-KXV-A"));
    EXPECT_EQ(Line(0)[PartsListCell::ID2], QString());
    EXPECT_EQ(Line(0)[PartsListCell::Stroke], QStringLiteral("120"));
    // The second X-length row gets no stroke; its type code is split at "|" instead, the part
    // before keeps its trailing blank ("DGC-K ") and the part after is trimmed ("25-PPV").
    EXPECT_EQ(Line(1)[PartsListCell::ID1], QStringLiteral("DGC-K "));
    EXPECT_EQ(Line(1)[PartsListCell::ID2], QStringLiteral("25-PPV"));
    EXPECT_EQ(Line(1)[PartsListCell::Stroke], QString());
    // Needed because Select only adds rows to the selection.
    products.ClearSelection();

    // Configurable: only the first row takes the ID-code fields; later rows split at "|".
    Select({f1, f2});
    Add();
    // The first configurable row takes the typed ID fields, trimmed of their surrounding blanks.
    EXPECT_EQ(Line(2)[PartsListCell::ID1], QStringLiteral("VTUG-10-VRPT"));
    EXPECT_EQ(Line(2)[PartsListCell::ID2], QStringLiteral("12M"));
    // "VTUG-12|  M1  |x" gives ID1 "VTUG-12" and ID2 "M1": only the second field is used, trimmed,
    // and the text after a second "|" is dropped.
    EXPECT_EQ(Line(3)[PartsListCell::ID1], QStringLiteral("VTUG-12"));
    EXPECT_EQ(Line(3)[PartsListCell::ID2], QStringLiteral("M1"));
    products.ClearSelection();

    // The app-store button shown: the first configurable row takes its caption.
    inputs.AppButtonShown = true;
    Select({f1});
    Add();
    // With the app button shown, its caption replaces the typed ID fields and ID2 stays empty.
    EXPECT_EQ(Line(4)[PartsListCell::ID1], QStringLiteral("APP-42"));
    EXPECT_EQ(Line(4)[PartsListCell::ID2], QString());
    products.ClearSelection();

    // App products and any other kind.
    Select({app, plain});
    Add();
    // AppButtonShown is still true here; the kind "OID" row takes the button caption.
    EXPECT_EQ(Line(5)[PartsListCell::ID1], QStringLiteral("APP-42"));
    EXPECT_EQ(Line(5)[PartsListCell::ID2], QString());
    // Any other kind splits at "|" like the later X-length row: "MS6-LF " keeps its blank, "1/2"
    // is trimmed.
    EXPECT_EQ(Line(6)[PartsListCell::ID1], QStringLiteral("MS6-LF "));
    EXPECT_EQ(Line(6)[PartsListCell::ID2], QStringLiteral("1/2"));
    // Every line added in this test has the full cell count and a line number.
    for (const PartsListLine& line : lists.List(1).Lines) {
        EXPECT_EQ(line.Cells.size(), size_t(PartsListCellCount));
        EXPECT_FALSE(line[PartsListCell::Number].isEmpty());
    }
}

TEST_F(AddSelection, HeadingsAndProtectedAdditionalProductsAreSkipped)
{
    const RowId parent = Row(Product("163489", "KVRA-32"));
    ProductRecord heading;
    heading.IsGroupHeader = true;
    heading.Description = QStringLiteral("Accessories");
    // The heading is a child of parent and the accessory a child of the heading, so the selection
    // spans three levels.
    const RowId head = products.AppendChild(parent, heading);
    const RowId accessory = products.AppendChild(head, Product("2000", "ACC-1"));
    const RowId additional = Row(Product("900001", "ADD-1", "A"));
    Select({parent, head, accessory, additional});
    inputs.AdditionalProductsProtected = true;
    // Of four selected rows, the heading is skipped and, with protection on, the kind "A" product
    // too; parent and accessory remain in tree order.
    EXPECT_EQ(Add(), 2);
    EXPECT_EQ(Line(0)[PartsListCell::PartNo], QStringLiteral("163489"));
    EXPECT_EQ(Line(1)[PartsListCell::PartNo], QStringLiteral("2000"));

    inputs.AdditionalProductsProtected = false;
    // The selection is unchanged, so the same rows are added again; now three lines (indices 2 to
    // 4) with the additional product last.
    EXPECT_EQ(Add(), 3);
    EXPECT_EQ(Line(4)[PartsListCell::PartNo], QStringLiteral("900001"));
}

TEST_F(AddSelection, CustomerKeysGiveNumbersColoursAndCustomerPartNumbers)
{
    CustomerSearchKeys keys;
    keys.BackColour = QColor(0x11, 0x22, 0x33);
    // Two keys share part number 560000, so the lookup order decides which customer number a row
    // gets.
    keys.Keys = {
        {"163489", "CUST-A", "KVRA-32-100-KXVA-N3", "", {}, {}, {}, {}, {}, {}, {}},
        {"560000", "CUST-F", "VTUG-10", "12M", {}, {}, {}, {}, {}, {}, {}},
        {"560000", "CUST-F2", "", "", {}, {}, {}, {}, {}, {}, {}},
        {"8100554", "CUST-B", "OTHER", "", {}, {}, {}, {}, {}, {}, {}},
    };
    const RowId a = Row(Product("163489", "KVRA-32-100-KXVA-N3"));
    const RowId f = Row(Product("560000", "VTUG-10 | 12M", "F"));
    const RowId b = Row(Product("8100554", "LMWP-GF", ""));
    const RowId x = Row(Product("533099", "PLM-32", "X"));
    inputs.ShownKeys = &keys;
    inputs.Colours = LineColours();
    inputs.Colours.CustomerKey = ColourValueOf(keys.BackColour);
    // Index 3 counts from zero and picks the fourth key, CUST-B.
    inputs.ChosenKey = 3;

    Select({a, f, b, x});
    Add();
    // First row: the key chosen in the customer-number box.
    EXPECT_EQ(Line(0)[PartsListCell::CustPartNo], QStringLiteral("CUST-B"));
    // The first row takes the chosen key's number and colour, although that key belongs to part
    // number 8100554, not 163489.
    EXPECT_EQ(Line(0).Links, (TOnlineLinks {{}, true, ColourFromRgb(0x11, 0x22, 0x33)}));
    // ShowFastType is still off, so the part number cell keeps the catalogue number.
    EXPECT_EQ(Line(0)[PartsListCell::PartNo], QStringLiteral("163489"));
    // Later rows: the first key of the part number with no type, the same type, or a kind
    // other than F and X.
    EXPECT_EQ(Line(1)[PartsListCell::CustPartNo], QStringLiteral("CUST-F"));
    EXPECT_EQ(Line(1).Links.Colour, ColourFromRgb(0x11, 0x22, 0x33)); // "VTUG-10 | 12M" is its ID text
    // b's kind is empty, neither F nor X, so it gets CUST-B even though that key's type text
    // "OTHER" differs from "LMWP-GF".
    EXPECT_EQ(Line(2)[PartsListCell::CustPartNo], QStringLiteral("CUST-B"));
    EXPECT_EQ(Line(2).Links.Colour, ColourWhite); // no key has its type
    // x has kind X and no key for 533099, so it gets no customer number.
    EXPECT_EQ(Line(3)[PartsListCell::CustPartNo], QString());

    // Customer numbers shown instead of part numbers.
    keys.ShowFastType = true;
    // inputs holds a pointer to keys, so the ShowFastType change above applies without reassigning
    // ShownKeys.
    products.ClearSelection();
    Select({a});
    Add();
    // The part number cell shows CUST-A, the key matching a's own part number, not the chosen key
    // CUST-B.
    EXPECT_EQ(Line(4)[PartsListCell::PartNo], QStringLiteral("CUST-A"));

    // Keys not shown: no customer part number at all.
    inputs.ShownKeys = nullptr;
    Add();
    EXPECT_EQ(Line(5)[PartsListCell::CustPartNo], QString());
    EXPECT_EQ(Line(5)[PartsListCell::PartNo], QStringLiteral("163489"));
    // Without shown keys the own-link flag is also clear.
    EXPECT_FALSE(Line(5).Links.UseOwnLink);
}

TEST(FindProductByKey, IntegersByPartNumberOtherKeysUpperCasedByType)
{
    ProductList products;
    const RowId parent = products.AppendRow(Product("163489", "KVRA-32"));
    ProductRecord accessory = Product("2000", "ACC-1");
    accessory.IsAccessoryRow = true;
    products.AppendChild(parent, accessory);
    // A row with an empty type code can still be found by its part number.
    const RowId empty = products.AppendRow(Product("3000", ""));
    const RowId lower = products.AppendRow(Product("4000", "abc"));
    const RowId upper = products.AppendRow(Product("4001", "ABC"));
    // A leading zero ("0163489") or a trailing blank ("KVRA-32 ") prevents a match, so keys are
    // neither parsed numerically nor trimmed here.
    const std::pair<const char*, RowId> cases[] = {
        {"163489", parent},
        {"2000", NoRow}, // accessory rows are skipped
        {"3000", empty},
        {"", NoRow},
        {"kvra-32", parent},
        {"abc", upper}, // the key is upper-cased, the type code is not
        {"0163489", NoRow},
        {"KVRA-32 ", NoRow},
    };
    for (const auto& [key, row] : cases)
        EXPECT_EQ(FindProductByKey(products, QString::fromLatin1(key)), row) << key;
    (void)lower;
}

TEST(RebuildLineFromProduct, TheEditDialogLookUp)
{
    PartsListLine line = test::EveryRuleList().Lines[2];
    ProductRecord outdated = Product("7777", "OLD-1", "O");
    outdated.AddInfo.Set(0, QStringLiteral("info 1"));
    // Quantity and line number survive; part number, ID cells, customer part number and additional
    // information are taken from the record.
    RebuildLineFromProduct(line, outdated, LineColours(), QStringLiteral("Shipping date"));
    EXPECT_EQ(line.Quantity, QStringLiteral("2"));
    EXPECT_EQ(line[PartsListCell::PartNo], QStringLiteral("7777"));
    EXPECT_EQ(line[PartsListCell::ID1], QStringLiteral("OLD-1"));
    EXPECT_EQ(line[PartsListCell::ID2], QString());
    EXPECT_EQ(line[PartsListCell::CustPartNo], QString());
    EXPECT_EQ(line[PartsListCell::AddInfo], QStringLiteral("info 1"));
    EXPECT_EQ(line[PartsListCell::DelTime], QStringLiteral("Shipping date"));
    EXPECT_EQ(line[PartsListCell::Number], QStringLiteral("3"));
    // Kind "O" gives the own-link flag here, as for an outdated product added by quick add in the
    // table test.
    EXPECT_TRUE(line.Links.UseOwnLink);
}

TEST(PartsListCaptions, FollowNamesCountsAndSelection)
{
    PartsLists lists;
    PartsListLabels labels;
    lists.List(4).Name = QStringLiteral("Project");
    // List 4 gets the four test lines, two of them selected, with item index 3 as the current
    // line.
    lists.List(4).Lines = test::EveryRuleList().Lines;
    lists.List(4).Lines[1].Selected = true;
    lists.List(4).Lines[3].Selected = true;
    lists.List(4).ItemIndex = 3;
    lists.SetCurrent(4);

    lists.SetLoading(true);
    lists.RefreshPartsListCaptions(labels);
    // While loading, the refresh leaves the captions unset.
    EXPECT_TRUE(lists.Captions().WindowCaption.isEmpty()) << "suppressed while loading";
    lists.SetLoading(false);
    lists.RefreshPartsListCaptions(labels);
    const PartsListCaptions& c = lists.Captions();
    // List 1 has no name and no lines, so its tab shows the default name and a count of 0.
    EXPECT_EQ(c.TabCaptions[0], QStringLiteral("Parts list 1[0]"));
    EXPECT_EQ(c.TabCaptions[3], QStringLiteral("Project[4]"));
    // The box shows ItemIndex plus one: 3 gives "4".
    EXPECT_EQ(c.LineNumberBox, QStringLiteral("4"));
    // Selected count, a slash, the line count and a trailing blank: 2 of 4 lines selected.
    EXPECT_EQ(c.Counter, QStringLiteral("2/4 "));
    EXPECT_EQ(c.WindowCaption, QStringLiteral("Parts list - Project[4]"));
    EXPECT_EQ(c.ShowButtonCaption, QStringLiteral("Project[4]"));
    EXPECT_EQ(c.AddButtonCaption, QStringLiteral("Project"));
    EXPECT_EQ(c.AddButtonHint, QStringLiteral("Add to Parts List: Project"));
    EXPECT_EQ(c.SapExportEntry, QStringLiteral("Project[4] > Orvex SAP Export - PS Module"));
    EXPECT_EQ(c.DrawingProgramEntry, QStringLiteral("Project[4] > Schemex"));
    EXPECT_EQ(c.SpreadsheetEntry, QStringLiteral("Project[4] > Excel Export"));
    EXPECT_EQ(c.DeleteCurrentEntry, QStringLiteral("Delete all items > Project[4]"));
    EXPECT_EQ(c.DeleteCurrentList, 4);

    // -1 means no current line, and the box is then left empty.
    lists.List(4).ItemIndex = -1;
    lists.RefreshPartsListCaptions(labels);
    EXPECT_EQ(lists.Captions().LineNumberBox, QString());
}

TEST(TranslateLineDesignations, CatalogueLinesTakeTheNewLanguageOwnLinkLinesKeepTheirs)
{
    ProductList products;
    products.AppendRow(Product("163489", "KVRA-32"));
    // Record(0) is the row appended above; its description stands for the text of the newly chosen
    // language.
    products.Record(0).Description = QStringLiteral("Normzylinder");
    PartsLists lists;
    lists.List(7).Lines
        = {test::MakeLine("1", {{PartsListCell::PartNo, "163489"}, {PartsListCell::Designation, "Cylinder"}}),
            test::MakeLine(
                "1", {{PartsListCell::PartNo, "163489"}, {PartsListCell::Designation, "Own"}}, {{}, true, ColourWhite}),
            test::MakeLine("1", {{PartsListCell::PartNo, "999"}, {PartsListCell::Designation, "Gone"}})};
    std::vector<int> changed;
    lists.SetChangeHandler([&](int n) { changed.push_back(n); });
    TranslateLineDesignations(lists, products);
    // The catalogue line takes the record's description in place of "Cylinder".
    EXPECT_EQ(lists.List(7).Lines[0][PartsListCell::Designation], QStringLiteral("Normzylinder"));
    // A line with the own-link flag keeps its designation even though part number 163489 is in the
    // catalogue.
    EXPECT_EQ(lists.List(7).Lines[1][PartsListCell::Designation], QStringLiteral("Own"));
    // Part number 999 has no catalogue row, so its designation is cleared.
    EXPECT_EQ(lists.List(7).Lines[2][PartsListCell::Designation], QString());
    // One notification for list 7, the only list that changed.
    EXPECT_EQ(changed, std::vector<int> {7});
}

TEST(PartsListQuantity, InPlaceEditingKeepsPositiveIntegers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"},
        {"0", "1"},
        {"-3", "1"},
        {"abc", "1"},
        {"", "1"},
        {"2.5", "1"},
        {"99999999999", "1"},
        {"+7", "+7"},
    };
    // Anything other than a whole number of at least 1 that fits in int becomes "1"; "+7" passes
    // unchanged, so the kept text is the typed text rather than a reformatted number.
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(ValidatedQuantity(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;
}

} // namespace
} // namespace pardex
