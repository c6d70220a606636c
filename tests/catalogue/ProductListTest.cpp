/*
 * Tests ProductList and the NaturalCompare ordering it sorts with. Rows are built from small
 * ProductRecord values made by Rec and appended as top-level rows or children. The tests then
 * check display order, sort columns, removal, visibility, selection, focus, batched observer
 * reports and the copy-on-write AddInfo values of a record.
 */
#include "catalogue/ProductList.h"
#include "catalogue/NaturalCompare.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(NaturalCompare, ShellLogicalOrder)
{
    // Each case is also checked reversed, so every expected sign must hold with the opposite sign
    // when a and b swap, and equal pairs must compare equal both ways.
    const struct {
        const char16_t* a;
        const char16_t* b;
        int sign;
    } cases[] = {
        {u"9997", u"10000", -1}, // digit runs by value, not by character
        {u"KVRA-8", u"KVRA-32", -1}, {u"kvra-32", u"KVRA-32", 0}, // letters without case
        {u"a007", u"a7", 0}, // leading zeros do not count
        {u"a7b", u"a7", 1}, // a longer text with an equal start sorts after
        {u"", u"0", -1}, {u"ABC", u"abd", -1}, {u"x-1-10", u"x-1-9", 1},
        {u"Ölfilter", u"ölfilter", 0}, // case folding beyond ASCII
        {u"123456789012345678901234567890", u"123456789012345678901234567891", -1}, // longer than any integer
    };
    for (const auto& c : cases) {
        const int r = NaturalCompare(QStringView(c.a), QStringView(c.b));
        // (r > 0) - (r < 0) reduces any comparison result to -1, 0 or 1, since only the sign is
        // checked.
        EXPECT_EQ((r > 0) - (r < 0), c.sign)
            << QString::fromUtf16(c.a).toStdString() << " vs " << QString::fromUtf16(c.b).toStdString();
        const int back = NaturalCompare(QStringView(c.b), QStringView(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

// The type code is T- followed by the part number. SortKey drives the default top-level order.
ProductRecord Rec(const QString& partNo, int sortKey, const QString& description = {})
{
    ProductRecord r;
    r.PartNo = partNo;
    r.TypeCode = QStringLiteral("T-") + partNo;
    r.SortKey = sortKey;
    r.Description = description;
    return r;
}

// Maps row ids to part numbers in the order given, so orderings can be compared as text lists.
QStringList PartNos(const ProductList& list, const std::vector<RowId>& rows)
{
    QStringList out;
    for (RowId r : rows)
        out << list.Record(r).PartNo;
    return out;
}

TEST(ProductList, DisplayOrderIsDepthFirstUnderAStableSort)
{
    ProductList list;
    const RowId a = list.AppendRow(Rec("A", 20, "b10"));
    const RowId b = list.AppendRow(Rec("B", 10, "b9"));
    const RowId c = list.AppendRow(Rec("C", 20, "B9")); // same key as A: stays after A
    const RowId b1 = list.AppendChild(b, Rec("b1", 99));
    const RowId b2 = list.AppendChild(b, Rec("b2", 1)); // children keep insertion order
    list.AppendChild(b1, Rec("b1x", 0));

    // The top level follows SortKey: B with 10 comes before A and C with 20, and A stays ahead of
    // C as appended. Children follow their parent depth first in insertion order, so b1 with key
    // 99 precedes b2 with key 1.
    EXPECT_EQ(PartNos(list, list.DisplayOrder()), (QStringList {"B", "b1", "b1x", "b2", "A", "C"}));
    EXPECT_EQ(list.RowCount(), 6);
    EXPECT_EQ(list.TopLevelCount(), 3);
    EXPECT_EQ(list.FirstRow(), b);
    EXPECT_EQ(list.Depth(b1), 1);
    // SiblingIndex counts within the parent's children, and for top-level rows within the sorted
    // order, where A comes second after B.
    EXPECT_EQ(list.SiblingIndex(b2), 1);
    EXPECT_EQ(list.SiblingIndex(a), 1);
    // DisplayIndex counts every row shown before A: B, b1, b1x and b2 make 4.
    EXPECT_EQ(list.DisplayIndex(a), 4);

    list.SetSortColumn(ProductColumn::Description); // natural, without case: "b9" = "B9" < "b10"
    EXPECT_EQ(PartNos(list, list.TopLevelRows()), (QStringList {"B", "C", "A"}));
    list.SetSortColumn(ProductColumn::Description, SortDirection::Descending);
    // Descending puts A's b10 first. B and C, equal as b9 and B9, keep their order instead of
    // being reversed.
    EXPECT_EQ(PartNos(list, list.TopLevelRows()), (QStringList {"A", "B", "C"}));
    list.SetSortColumn(ProductColumn::Type);
    // The Type column orders by SortKey here. Ordering by the type codes T-A, T-B and T-C would
    // give a, b, c instead.
    EXPECT_EQ(list.TopLevelRows(), (std::vector<RowId> {b, a, c}));
}

TEST(ProductList, SortColumnsFollowTheirRules)
{
    ProductRecord x = Rec("10000", 1);
    ProductRecord y = Rec("9997", 2);
    x.RowClass = "W";
    y.RowClass = "A";
    x.PackingUnit = "100";
    y.PackingUnit = "20";
    x.AddInfo.Set(2, "a 10");
    y.AddInfo.Set(2, "A 9");
    EXPECT_GT(ProductList::CompareRecords(x, y, ProductColumn::Marker), 0); // ordinal
    // x comes first although T-10000 sorts after T-9997 naturally, because x's SortKey 1 is below
    // y's 2.
    EXPECT_LT(ProductList::CompareRecords(x, y, ProductColumn::Type), 0);
    EXPECT_GT(ProductList::CompareRecords(x, y, ProductColumn::PartNo), 0); // natural: 10000 > 9997
    // Read as numbers: as plain text, "100" would sort before "20".
    EXPECT_GT(ProductList::CompareRecords(x, y, ProductColumn::PackingUnit), 0); // 100 > 20
    // Column 7 reads the AddInfo value set at index 2. "a 10" beats "A 9" because case is ignored
    // and 10 > 9.
    EXPECT_GT(ProductList::CompareRecords(x, y, ProductColumn(7)), 0); // AddInfo3
    EXPECT_EQ(ProductList::CompareRecords(x, y, ProductColumn(5)), 0); // AddInfo1 both empty
    EXPECT_GT(ProductList::CompareRecords(x, y, ProductColumn::Picture), 0); // TypeCode, natural
}

TEST(ProductList, RemovingChildrenDropsTheirFocusAndSelection)
{
    ProductList list;
    const RowId a = list.AppendRow(Rec("A", 1));
    const RowId child = list.AppendChild(a, Rec("a1", 0));
    const RowId grandChild = list.AppendChild(child, Rec("a11", 0));
    const RowId b = list.AppendRow(Rec("B", 2));
    list.SetSelected(grandChild, true);
    list.SetSelected(b, true);
    list.SetFocusedRow(grandChild);
    ASSERT_EQ(list.SelectedCount(), 2);

    // Removing a's children also removes the grandchild, and drops the focus and selection held by
    // removed rows. B's selection stays.
    list.RemoveChildren(a);
    EXPECT_FALSE(list.IsRow(child));
    EXPECT_FALSE(list.IsRow(grandChild));
    EXPECT_EQ(list.FocusedRow(), NoRow);
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_EQ(list.SelectedRows(), std::vector<RowId> {b});
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_FALSE(list.HasChildren(a));

    // Freed slots are reused by the next expansion; the new rows start unselected and visible.
    const RowId again = list.AppendChild(a, Rec("a2", 0));
    EXPECT_TRUE(list.IsRow(again));
    EXPECT_FALSE(list.IsSelected(again));
    EXPECT_TRUE(list.IsVisible(again));
    EXPECT_EQ(PartNos(list, list.DisplayOrder()), (QStringList {"A", "a2", "B"}));
}

TEST(ProductList, VisibilitySelectionAndFocus)
{
    ProductList list;
    const RowId a = list.AppendRow(Rec("A", 3));
    const RowId a1 = list.AppendChild(a, Rec("a1", 0));
    const RowId b = list.AppendRow(Rec("B", 1));
    const RowId c = list.AppendRow(Rec("C", 2));

    // IsVisible reads the row's own flag, while IsShown also depends on its parent being visible.
    list.SetVisible(a, false);
    EXPECT_TRUE(list.IsVisible(a1));
    EXPECT_FALSE(list.IsShown(a1)); // hidden with its parent
    // SetAllVisible resets the flag of every row, including A.
    list.SetAllVisible(true);
    EXPECT_TRUE(list.IsShown(a1));

    list.SetSelected(a, true);
    list.SetSelected(c, true);
    list.SetSelected(b, true);
    list.SetSelected(b, true); // selecting twice counts once
    EXPECT_EQ(list.SelectedCount(), 3);
    // SelectedRows follows display order (B 1, C 2, A 3 by SortKey), not the order of selection.
    EXPECT_EQ(list.SelectedRows(), (std::vector<RowId> {b, c, a})); // display order
    list.ClearSelection();
    EXPECT_EQ(list.SelectedCount(), 0);

    list.SetFocusedRow(c);
    EXPECT_EQ(list.FocusedRow(), c);
    // An id that is not a row clears the focus instead of leaving it on c.
    list.SetFocusedRow(12345); // not a row
    EXPECT_EQ(list.FocusedRow(), NoRow);
}

TEST(ProductList, ObserverGetsOneReportPerUpdate)
{
    struct Recorder : ProductListObserver {
        int aboutToChange = 0;
        QList<ProductListChanges> reports;
        void ProductListAboutToChange() override { ++aboutToChange; }
        void ProductListChanged(ProductListChanges c) override { reports << c; }
    } recorder;

    ProductList list;
    list.SetObserver(&recorder);
    {
        // While the ProductListUpdate lives, nothing is reported. When its scope ends, the
        // observer gets one about-to-change call and one report combining every flag raised
        // inside.
        ProductListUpdate update(list);
        for (int i = 0; i < 100; ++i)
            list.AppendRow(Rec(QString::number(i), i));
        // Selecting inside the same update adds the Selection flag to that single report.
        list.SetSelected(0, true);
        EXPECT_TRUE(recorder.reports.isEmpty());
    }
    ASSERT_EQ(recorder.reports.size(), 1);
    EXPECT_EQ(recorder.aboutToChange, 1);
    EXPECT_TRUE(recorder.reports[0].testFlag(ProductListChange::Structure));
    EXPECT_TRUE(recorder.reports[0].testFlag(ProductListChange::Selection));

    list.SetFocusedRow(3); // outside an update: reported at once, without structure
    ASSERT_EQ(recorder.reports.size(), 2);
    EXPECT_EQ(recorder.reports[1], ProductListChanges(ProductListChange::Focus));
    // A focus change reported outside an update does not raise the about-to-change call.
    EXPECT_EQ(recorder.aboutToChange, 1);
    list.SetObserver(nullptr);
}

TEST(AddInfoValues, CopiesShareUntilChanged)
{
    ProductRecord a;
    EXPECT_TRUE(a.AddInfo.IsEmpty());
    a.AddInfo.Set(0, QString()); // an empty value allocates nothing
    EXPECT_TRUE(a.AddInfo.IsEmpty());
    a.AddInfo.Set(4, "five");
    // b starts out sharing a's values. Set on b detaches it, so a keeps an empty index 0.
    ProductRecord b = a;
    b.AddInfo.Set(0, "one");
    EXPECT_EQ(a.AddInfo[0], QString());
    EXPECT_EQ(a.AddInfo[4], "five");
    EXPECT_EQ(b.AddInfo[0], "one");
    EXPECT_EQ(b.AddInfo[4], "five");
    EXPECT_EQ(b.AddInfo[9], QString()); // outside the nine columns
    // Records compare unequal once their AddInfo values differ.
    EXPECT_NE(a, b);
}

} // namespace
} // namespace pardex
