#include "search/ProductSearch.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductList.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Records what a search sets off outside the list.
class RecordingEvents : public ProductSearchEvents {
public:
    void ShowSelectedProduct(bool fromCustomerNumberBox) override
    {
        log << QStringLiteral("show(%1)").arg(fromCustomerNumberBox ? "customer" : "plain");
    }
    void TextFilterSwitchedOff(TextFilterId filter) override { log << QStringLiteral("off(%1)").arg(int(filter)); }
    void ListFocusChanged() override { log << "focus-changed"; }
    void LiveSearchFound() override { log << "history"; }
    void ScrollRowToCentre(RowId row) override { lastScrolled = row; }

    QStringList log;
    RowId lastScrolled = NoRow;
};

// A small product list in the shapes the search meets: plain products, a part-number family with
// a shorter number after a longer one, separators and decimal commas, length templates, the two
// families excluded from the compact pass, an expanded row with accessory children and a collapsed
// row with its empty placeholder child. Rows are listed in display order (SortKey ascending).
class ProductSearchTest : public ::testing::Test {
protected:
    ProductSearchTest()
    {
        Add("163489", "KVRA-32-100-A");
        Add("16348", "KVRA-32-200-A");
        Add("1000001", "ABC-1");
        Add("1000002", "ABC");
        Add("1000003", "TQL-0,1");
        Add("1000004", "PLM-32-    -KXV-A");
        Add("1000005", "PLM-32-100-KXV-A");
        Add("1000006", "HWK-K-18-    -");
        Add("1000007", "RASK-12-B");
        Add("1000008", "ZUTOR-5");
        Add("1000009", "DSBC-12-B");
        Add("1000010", "ABC1");
        const RowId expanded = Add("2000001", "GRX-10");
        ProductRecord header;
        header.TypeCode = "Accessories";
        header.IsGroupHeader = true;
        list.AppendChild(expanded, header);
        ProductRecord accessory;
        accessory.PartNo = "555";
        accessory.TypeCode = "ACC-1";
        accessory.IsAccessoryRow = true;
        accessory.SortKey = 0;
        list.AppendChild(expanded, accessory);
        list.SetExpanded(expanded, true);
        collapsed = Add("2000002", "GRX-20");
        list.AppendChild(collapsed, ProductRecord {}); // placeholder: empty until expanded
        Add("555", "ACC-1");
        search.SetEvents(&events);
    }

    RowId Add(const QString& partNo, const QString& typeCode)
    {
        ProductRecord r;
        r.PartNo = partNo;
        r.TypeCode = typeCode;
        r.SortKey = nextSortKey++;
        return list.AppendRow(r);
    }

    QString FocusedPartNo() const
    {
        const RowId row = list.FocusedRow();
        return row == NoRow ? QString() : list.Record(row).PartNo;
    }
    QString FocusedType() const
    {
        const RowId row = list.FocusedRow();
        return row == NoRow ? QString() : list.Record(row).TypeCode;
    }

    ProductList list;
    SearchInputs inputs;
    ListFilters filters;
    ProductSearch search {list, inputs, filters};
    RecordingEvents events;
    RowId collapsed = NoRow;
    qint32 nextSortKey = 1;
};

struct LiveCase {
    const char* text;
    bool matchcode;
    const char* partNo; // focused row; empty: nothing found
};

// At start-up the part-number search walks the list without building the index first; it finds
// what the search with the index finds, typed or pasted, and a type-code search builds the index.
TEST_F(ProductSearchTest, PartNumberSearchBeforeTheIndexFindsWhatTheIndexFinds)
{
    for (const bool exact : {false, true}) {
        for (const char* text : {"1", "16348", "1634", "0163489", "555", "2000002", "20000", "9", "163489"}) {
            ProductSearch indexed {list, inputs, filters};
            inputs = {};
            list.SetFocusedRow(NoRow);
            const bool foundIndexed = indexed.FindInProductList(QString::fromLatin1(text), exact, false);
            const QString partNoIndexed = FocusedPartNo();
            const SearchInputs inputsIndexed = inputs;

            ProductSearch deferred {list, inputs, filters};
            deferred.DeferIndex();
            inputs = {};
            list.SetFocusedRow(NoRow);
            EXPECT_EQ(deferred.FindInProductList(QString::fromLatin1(text), exact, false), foundIndexed) << text;
            EXPECT_EQ(FocusedPartNo(), partNoIndexed) << text << (exact ? " pasted" : " typed");
            EXPECT_EQ(inputs.EditID1, inputsIndexed.EditID1) << text;
        }
    }
    // A type code needs the index: it is built, and the search finds as before.
    ProductSearch deferred {list, inputs, filters};
    deferred.DeferIndex();
    EXPECT_TRUE(deferred.FindInProductList(QStringLiteral("KVRA-32"), false, false));
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("163489"));
    EXPECT_TRUE(deferred.FindInProductList(QStringLiteral("1634"), false, false));
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("163489"));
}

TEST_F(ProductSearchTest, LiveSearchPrecedence)
{
    const LiveCase cases[] = {
        {"1", false, "163489"}, // first part number starting with "1"
        {"16348", false, "16348"}, // an equal part number beats an earlier prefix
        {"1634", false, "163489"},
        {"0163489", false, ""}, // compared exactly: a leading zero finds nothing
        {"555", false, "555"}, // the accessory row with that number is skipped
        {"KVRA-32", false, "163489"}, // type-code prefix
        {"kvra-32", false, "163489"}, // input is upper-cased
        {"KVRA-32", true, ""}, // Matchcode: input with separators cannot match compact codes ...
        {"KVRA32", true, "163489"}, // ... the driver's compact retry does
        {"KVRA32", false, ""}, // without Matchcode a compact prefix is no match ...
        {"KVRA32100A", false, "163489"}, // ... only the whole compact type code
        {"KVRA32200A", false, "16348"}, // the compact pass passes over a row that only shares the beginning
        {"KVRA32200", true, "16348"}, // Matchcode: a compact prefix beyond eight characters
        {"KVRA-32-2", false, "16348"}, // prefixes that differ after eight characters
        {"KVRA-32-200-A", false, "16348"},
        {"KVRA-32-200-AB", false, ""},
        {"ABC", false, "1000001"}, // one walk: "ABC-1" starts with the input before "ABC" equals it
        {"TQL-0.1", false, "1000003"}, // alternative decimal form
        {"TQL-0.1", true, "1000003"},
        {"TQL01", false, "1000003"},
        {"RASK12B", false, ""}, // never through the compact pass
        {"RASK-12", false, "1000007"},
        {"ZUTOR5", false, ""},
        {"DSBC12B", false, "1000009"},
        {"ACC", false, "555"}, // accessory row "ACC-1" skipped
        {"PLM-32-120-KXV-A", false, ""}, // no length pass while typing
        {"GRX-20", false, "2000002"},
        {"NOTHING", false, ""},
    };
    for (const auto& c : cases) {
        search.SetMatchcode(c.matchcode);
        const bool found = search.FindInProductList(c.text, false, false);
        EXPECT_EQ(found, *c.partNo != 0) << c.text << " matchcode " << c.matchcode;
        EXPECT_EQ(FocusedPartNo(), QString(c.partNo)) << c.text << " matchcode " << c.matchcode;
    }
}

struct ExactCase {
    const char* text;
    const char* partNo; // focused row; empty: nothing found
    const char* editId1; // EditID1 afterwards (it starts as "before")
    const char* editX; // Edit_X afterwards (it starts as "9")
};

TEST_F(ProductSearchTest, ExactSearchMatchesWholeValuesAndWritesInputs)
{
    const ExactCase cases[] = {
        {"163489", "163489", "KVRA-32-100-A", ""}, // part number: EditID1 takes the type, Edit_X emptied
        {"1634", "", "before", "9"}, // never by a prefix
        {"KVRA-32", "", "before", "9"}, {"ABC", "1000002", "ABC", "9"}, // the equal row, not the earlier prefix
        {"abc", "1000002", "ABC", "9"}, {"TQL-0.1", "1000003", "TQL-0,1", "9"},
        {"dsbc12b", "1000009", "DSBC-12-B", "9"}, // compact pass writes the type code
        {"ABC-1.", "1000001", "before", "9"}, // ... unless the input already starts with it
        {"ABC1", "1000010", "ABC1", "9"}, // the type pass before an earlier compact match
        {"PLM-32-120-KXV-A", "1000004", "PLM-32-120-KXV-A", "120"}, // length pass
        {"plm32120kxva", "1000004", "PLM-32-120-KXV-A", "120"},
        {"PLM-32-0120-KXV-A", "", "before", "9"}, // a length may not start with "0"
        {"PLM-32-100-KXV-A", "1000005", "PLM-32-100-KXV-A", "9"}, // the catalogue row, type pass
        {"PLM-32-1.5-KXV-A", "", "before", "9"}, // not length 15: a decimal length is no integer
        {"PLM-32-1,5-KXV-A", "", "before", "9"},
        {"HWK-K-18-450-", "", "before", "9"}, // a template ending with the placeholder never matches
        {"PLM-32-KXV-A", "1000004", "PLM-32-    -KXV-A", "9"}, // compact pass: the template itself
    };
    for (const auto& c : cases) {
        inputs.EditID1 = "before";
        inputs.EditID2 = "second";
        inputs.Edit_X = "9";
        list.ClearSelection();
        list.SetFocusedRow(NoRow);
        const bool found = search.FindInProductList(c.text, true, false);
        EXPECT_EQ(found, *c.partNo != 0) << c.text;
        EXPECT_EQ(FocusedPartNo(), QString(c.partNo)) << c.text;
        EXPECT_EQ(inputs.EditID1, QString(c.editId1)) << c.text;
        EXPECT_EQ(inputs.Edit_X, QString(c.editX)) << c.text;
    }
}

TEST_F(ProductSearchTest, ExactPartNumberFromCustomerBoxKeepsInputLine)
{
    inputs.EditID1 = "4711";
    inputs.EditID2 = "second";
    inputs.Edit_X = "9";
    inputs.SearchDeferred = true;
    ASSERT_TRUE(search.FindInProductList("163489", true, true));
    EXPECT_FALSE(inputs.SearchDeferred); // ended by the refresh of the detail view
    EXPECT_EQ(inputs.EditID1, "4711");
    EXPECT_EQ(inputs.EditID2, "second");
    EXPECT_EQ(inputs.Edit_X, "");
    EXPECT_EQ(events.log, QStringList({"show(customer)", "focus-changed"}));

    // EditID2 is emptied with EditID1 otherwise.
    events.log.clear();
    ASSERT_TRUE(search.FindInProductList("163489", true, false));
    EXPECT_EQ(inputs.EditID2, "");
    EXPECT_EQ(events.log, QStringList({"show(plain)", "focus-changed"}));
}

TEST_F(ProductSearchTest, LengthPassTreatsInputAsPlain)
{
    ASSERT_TRUE(search.FindInProductList("PLM-32-120-KXV-A", true, true));
    EXPECT_EQ(events.log.first(), "show(plain)");
}

TEST_F(ProductSearchTest, LiveSearchReleasesFiltersAndShowsEveryRow)
{
    filters.BtnFilterCoreRange = true;
    filters.BtnFilterProductList.fill(true);
    filters.TreeFilterActive = true;
    filters.ShownRowCount = 3;
    list.SetAllVisible(false);
    list.SetSelected(list.FirstRow(), true);

    // Released even when nothing is found.
    EXPECT_FALSE(search.FindInProductList("NOTHING", false, false));
    EXPECT_FALSE(filters.BtnFilterCoreRange);
    for (bool down : filters.BtnFilterProductList)
        EXPECT_FALSE(down);
    EXPECT_FALSE(filters.TreeFilterActive);
    EXPECT_EQ(filters.ShownRowCount, list.TopLevelCount());
    EXPECT_EQ(list.SelectedCount(), 0);
    EXPECT_EQ(list.FocusedRow(), NoRow);
    for (RowId row : list.DisplayOrder())
        EXPECT_TRUE(list.IsVisible(row));
    EXPECT_TRUE(events.log.isEmpty());

    // A live search that finds selects only the found row and restarts the history.
    ASSERT_TRUE(search.FindInProductList("ABC", false, false));
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_TRUE(list.IsSelected(list.FocusedRow()));
    EXPECT_EQ(events.lastScrolled, list.FocusedRow());
    EXPECT_EQ(events.log, QStringList({"history"}));
}

TEST_F(ProductSearchTest, ExactSearchKeepsFilterButtons)
{
    filters.BtnFilterCoreRange = true;
    filters.BtnFilterProductList[2] = true;
    filters.TreeFilterActive = true;
    list.SetAllVisible(false);
    ASSERT_TRUE(search.FindInProductList("163489", true, false));
    EXPECT_TRUE(filters.BtnFilterCoreRange);
    EXPECT_TRUE(filters.BtnFilterProductList[2]);
    // Found: every row is shown again and the tree filter ends.
    EXPECT_FALSE(filters.TreeFilterActive);
    for (RowId row : list.DisplayOrder())
        EXPECT_TRUE(list.IsVisible(row));
    EXPECT_TRUE(list.IsSelected(list.FocusedRow()));
}

TEST_F(ProductSearchTest, FoundRowSwitchesTextFiltersOff)
{
    filters.FilterByType = {"KVRA", true};
    filters.FilterByDesignation = {"", false};
    filters.FilterAddInfo[3] = {"x", true};
    filters.BtnFilterByAddSearchKey = true;

    // Nothing found: the text filters stay on.
    EXPECT_FALSE(search.FindInProductList("NOTHING", false, false));
    EXPECT_TRUE(filters.FilterByType.On);
    EXPECT_TRUE(filters.BtnFilterByAddSearchKey);

    ASSERT_TRUE(search.FindInProductList("163489", false, false));
    EXPECT_FALSE(filters.FilterByType.On);
    EXPECT_FALSE(filters.FilterAddInfo[3].On);
    EXPECT_EQ(filters.FilterByType.Text, "KVRA"); // the text stays for the next time it is switched on
    EXPECT_FALSE(filters.BtnFilterByAddSearchKey);
    EXPECT_EQ(events.log, QStringList({"off(0)", "off(5)", "history"}));
}

TEST_F(ProductSearchTest, ExactMissFromCustomerBoxClearsFocus)
{
    ASSERT_TRUE(search.FindInProductList("163489", true, false));
    EXPECT_FALSE(search.FindInProductList("NOTHING", true, false));
    EXPECT_EQ(FocusedPartNo(), "163489"); // a plain miss leaves the focus
    EXPECT_FALSE(search.FindInProductList("NOTHING", true, true));
    EXPECT_EQ(list.FocusedRow(), NoRow);
    EXPECT_EQ(list.SelectedCount(), 0);
}

TEST_F(ProductSearchTest, EmptyTextChangesNothing)
{
    filters.BtnFilterCoreRange = true;
    inputs.EditID1 = "x";
    EXPECT_FALSE(search.FindInProductList("", false, false));
    EXPECT_TRUE(filters.BtnFilterCoreRange);
    EXPECT_EQ(inputs.EditID1, "x");
    EXPECT_TRUE(events.log.isEmpty());
}

TEST_F(ProductSearchTest, DisplayOrderFollowsSortColumn)
{
    Add("5000", "ZZZ-1");
    ASSERT_TRUE(search.FindInProductList("5", false, false));
    EXPECT_EQ(FocusedPartNo(), "555"); // by SortKey, "555" was built first
    list.SetSortColumn(ProductColumn::PartNo, SortDirection::Descending);
    ASSERT_TRUE(search.FindInProductList("5", false, false));
    EXPECT_EQ(FocusedPartNo(), "5000");
}

TEST_F(ProductSearchTest, CustomerKeyPrefixWithFastTypeDisplay)
{
    CustomerSearchKeys keys;
    keys.ShowFastType = true;
    AddSearchKey k;
    k.SearchKey = "987600";
    k.Id1 = "NO-SUCH-TYPE"; // names no row: the next key is tried
    keys.Keys << k;
    k.SearchKey = "987601";
    k.Id1 = ""; // names no row (would otherwise hit the empty placeholder)
    keys.Keys << k;
    k.SearchKey = "987602";
    k.Id1 = "DSBC-12-B";
    keys.Keys << k;
    k.SearchKey = "987603";
    k.Id1 = "ABC";
    keys.Keys << k;
    search.SetCustomerSearchKeys(&keys);

    ASSERT_TRUE(search.FindInProductList("9876", false, false));
    EXPECT_EQ(FocusedType(), "DSBC-12-B");
    ASSERT_TRUE(search.FindInProductList("987603", false, false));
    EXPECT_EQ(FocusedType(), "ABC");
    EXPECT_FALSE(search.FindInProductList("98761", false, false));

    // Part numbers come first.
    keys.Keys[2].SearchKey = "163";
    ASSERT_TRUE(search.FindInProductList("163", false, false));
    EXPECT_EQ(FocusedPartNo(), "163489");

    // Without fast type display the keys are not searched here.
    keys.ShowFastType = false;
    EXPECT_FALSE(search.FindInProductList("9876", false, false));
}

TEST_F(ProductSearchTest, FocusRow)
{
    EXPECT_FALSE(search.FocusRow(NoRow));
    const RowId first = list.FirstRow();
    const RowId last = list.DisplayOrder().back();
    EXPECT_TRUE(search.FocusRow(first));
    EXPECT_TRUE(search.FocusRow(last));
    EXPECT_EQ(list.FocusedRow(), last);
    EXPECT_TRUE(list.IsSelected(first)); // other selected rows stay selected
    EXPECT_EQ(list.SelectedCount(), 2);
    EXPECT_EQ(events.lastScrolled, last);
}

// The search keeps derived forms of the rows; they must follow every change of the rows.
TEST_F(ProductSearchTest, SearchFollowsChangedRows)
{
    ASSERT_TRUE(search.FindInProductList("GRX-20", false, false));

    // Expanding the collapsed row replaces its placeholder with accessory rows.
    list.RemoveChildren(collapsed);
    ProductRecord accessory;
    accessory.PartNo = "777";
    accessory.TypeCode = "NEW-ACC";
    accessory.IsAccessoryRow = true;
    list.AppendChild(collapsed, accessory);
    EXPECT_FALSE(search.FindInProductList("NEW-ACC", false, false));

    const RowId added = Add("777", "NEW-ACC");
    ASSERT_TRUE(search.FindInProductList("NEW-ACC", false, false));
    EXPECT_EQ(list.FocusedRow(), added);

    // A record changed and marked as changed.
    list.Record(added).TypeCode = "RENAMED-1";
    list.MarkRecordsChanged();
    EXPECT_FALSE(search.FindInProductList("NEW-ACC", false, false));
    ASSERT_TRUE(search.FindInProductList("RENAMED1", false, false));
    EXPECT_EQ(list.FocusedRow(), added);

    // A list cleared and built anew.
    list.Clear();
    EXPECT_FALSE(search.FindInProductList("RENAMED", false, false));
    Add("1", "ONLY-ONE");
    EXPECT_TRUE(search.FindInProductList("ONLY", false, false));
}

TEST_F(ProductSearchTest, ResolveTypeCode)
{
    const struct {
        const char* text;
        const char* resolved; // text afterwards
        const char* partNo; // empty: none
    } cases[] = {
        {"kvra-32-100-a", "KVRA-32-100-A", "163489"},
        {"KVRA32100A", "KVRA-32-100-A", "163489"},
        {"PLM32120KXVA", "PLM-32-120-KXV-A", "1000004"},
        {"PLM-32-120-KXV-A", "PLM-32-120-KXV-A", ""}, // separators: only the compact rule applies
        {"plm32120kxva", "plm32120kxva", ""}, // head and tail compare with the unchanged text
        {"TQL-0.1", "TQL-0,1", "1000003"}, // compact forms drop both separators
        {"ACC-1", "ACC-1", "555"}, // the top-level row, not the accessory
        {"NOTHING", "NOTHING", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        const RowId row = ResolveTypeCode(list, text);
        EXPECT_EQ(text, QString(c.resolved)) << c.text;
        EXPECT_EQ(row == NoRow ? QString() : list.Record(row).PartNo, QString(c.partNo)) << c.text;
    }
}

} // namespace
} // namespace pardex
