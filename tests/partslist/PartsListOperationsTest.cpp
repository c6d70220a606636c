// The commands of the parts-list window on the lines of a list.

#include "EveryRuleList.h"

#include "catalogue/ProductModel.h"
#include "partslist/FollowLine.h"
#include "partslist/PartsListOperations.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Five lines "0" … "4" (PartNo), with the given lines selected.
PartsList FiveLines(std::initializer_list<int> selected = {})
{
    PartsList list;
    // Every line gets the quantity "1" and its own index as part number, so Order() of a fresh
    // list reads "01234" and any deleted, copied or moved line shows up as a changed string.
    for (int i = 0; i < 5; ++i)
        list.Lines.append(test::MakeLine("1", {{PartsListCell::PartNo, QString::number(i)}}));
    // Indices must lie in 0–4 because they index the five lines just appended; a repeated index
    // only sets the same flag again.
    for (int i : selected)
        list.Lines[i].Selected = true;
    return list;
}

QString Order(const PartsList& list)
{
    QString order;
    for (const PartsListLine& line : list.Lines)
        order += line[PartsListCell::PartNo];
    return order;
}

// Collects the quantity texts as they are, unparsed, so non-numeric quantities such as "abc" can
// be compared too.
QStringList Quantities(const PartsList& list)
{
    QStringList quantities;
    for (const PartsListLine& line : list.Lines)
        quantities << line.Quantity;
    return quantities;
}

TEST(PartsListOperations, DeleteSelectedSelectsTheNextOrPreviousLine)
{
    struct Case {
        std::initializer_list<int> selected;
        const char* order;
        int selectedAfter; // -1: none
    };
    const Case cases[] = {
        {{3, 4}, "012", 2},
        {{1}, "0234", 1},
        {{0, 2}, "134", 0},
        {{0, 1, 2, 3, 4}, "", -1},
    };
    for (const Case& c : cases) {
        PartsList list = FiveLines(c.selected);
        EXPECT_TRUE(DeleteSelectedLines(list));
        EXPECT_EQ(Order(list), QString::fromLatin1(c.order));
        // ItemIndex and the first selected line must agree after a delete, otherwise the window
        // would show one line as current and another as selected.
        EXPECT_EQ(list.ItemIndex, c.selectedAfter);
        EXPECT_EQ(list.FirstSelected(), c.selectedAfter);
        EXPECT_LE(list.SelectedCount(), 1);
    }
    // With no selection, DeleteSelectedLines reports false and the list keeps all five lines.
    PartsList none = FiveLines();
    EXPECT_FALSE(DeleteSelectedLines(none));
    EXPECT_EQ(none.Lines.size(), 5);
}

TEST(PartsListOperations, DeleteAllEmptiesTickedListsAndCanResetTheirNames)
{
    PartsLists lists;
    // Lists are addressed from 1 here, while the ticked array below is indexed from 0.
    for (int n : {1, 2, 3})
        lists.List(n) = FiveLines();
    lists.List(2).Name = QStringLiteral("Keep");
    lists.List(3).Name = QStringLiteral("Reset me");
    // ticked[0] stands for list 1 and ticked[2] for list 3, as the expectations show: those two
    // are emptied and list 2 keeps its five lines.
    std::array<bool, PartsListCount> ticked {};
    ticked[0] = ticked[2] = true;
    // The true argument resets the names of ticked lists to the default label followed by the list
    // number; list 2 is not ticked and keeps "Keep".
    DeleteAllLines(lists, ticked, true, PartsListLabels());
    EXPECT_TRUE(lists.List(1).Lines.isEmpty());
    EXPECT_EQ(lists.List(2).Lines.size(), 5);
    EXPECT_TRUE(lists.List(3).Lines.isEmpty());
    EXPECT_EQ(lists.List(1).Name, QStringLiteral("Parts list1"));
    EXPECT_EQ(lists.List(2).Name, QStringLiteral("Keep"));
    EXPECT_EQ(lists.List(3).Name, QStringLiteral("Parts list3"));
}

TEST(PartsListOperations, CopyToTheCurrentListDoublesTheSelectedLines)
{
    PartsLists lists;
    lists.List(1) = FiveLines({1, 3});
    lists.List(1).Lines[1].Links = {QStringLiteral("link"), true, ColourFromRgb(1, 2, 3)};
    // Copying into the same list appends the selected lines at the end in their original order and
    // returns how many were copied: "01234" plus "13".
    EXPECT_EQ(CopySelectedLines(lists, 1, 1), 2);
    EXPECT_EQ(Order(lists.List(1)), QStringLiteral("0123413"));
    EXPECT_TRUE(lists.List(1).Lines[5].SameContent(lists.List(1).Lines[1]));
    // Copies are not selected while the originals stay selected, so the next call copies the same
    // two lines again.
    EXPECT_FALSE(lists.List(1).Lines[5].Selected);
    // Another list, empty until now, receives just the two selected lines.
    EXPECT_EQ(CopySelectedLines(lists, 1, 9), 2);
    EXPECT_EQ(Order(lists.List(9)), QStringLiteral("13"));
}

TEST(PartsListOperations, MultiplyOnlyIntegerQuantitiesOfSelectedLines)
{
    PartsList list = FiveLines({0, 1, 2, 3});
    list.Lines[0].Quantity = QStringLiteral("2");
    list.Lines[1].Quantity = QStringLiteral("abc");
    list.Lines[2].Quantity = QStringLiteral("1000000000");
    list.Lines[3].Quantity = QStringLiteral("-4");
    list.Lines[4].Quantity = QStringLiteral("5");
    // With factor 3, "2" becomes "6" and "-4" becomes "-12", giving the count 2; "abc" is not an
    // integer, "1000000000" would become 3000000000, above 2147483647, and both stay as they were.
    EXPECT_EQ(MultiplySelectedQuantities(list, 3), 2);
    EXPECT_EQ(Quantities(list), QStringList({"6", "abc", "1000000000", "-12", "5"}));
    // ParseFactor turns integer text into its value and gives nullopt for text that is not a
    // number, including the empty string.
    EXPECT_EQ(ParseFactor("3"), 3);
    EXPECT_EQ(ParseFactor("abc"), std::nullopt);
    EXPECT_EQ(ParseFactor(""), std::nullopt);
}

TEST(PartsListOperations, ConsolidateMergesEqualOrderCodes)
{
    using C = PartsListCell;
    PartsList list;
    // ID1 compares without regard to case and together with ID2: "ABC", "abc" and "Abc" without
    // ID2 merge to 2+3+5=10, "ABC"/"x" and "abc"/"X" merge to 4+6=10, and the two lines with empty
    // ID1 stay apart.
    list.Lines = {
        test::MakeLine("2", {{C::ID1, "ABC"}, {C::PartNo, "1"}}),
        test::MakeLine("3", {{C::ID1, "abc"}, {C::PartNo, "2"}}),
        test::MakeLine("1", {{C::ID1, ""}}),
        test::MakeLine("1", {{C::ID1, ""}}),
        test::MakeLine("4", {{C::ID1, "ABC"}, {C::ID2, "x"}}),
        test::MakeLine("5", {{C::ID1, "Abc"}}),
        test::MakeLine("6", {{C::ID1, "abc"}, {C::ID2, "X"}}),
    };
    const ConsolidateResult result = ConsolidateSameItems(list);
    EXPECT_TRUE(result.Error.isEmpty());
    // Three lines are removed: two into the first "ABC" group and one into the "x" group.
    EXPECT_EQ(result.Merged, 3);
    EXPECT_EQ(Quantities(list), QStringList({"10", "1", "1", "10"}));
    // The surviving first line keeps its own cells, its part number "1" and its spelling "ABC",
    // and only its quantity changes.
    EXPECT_EQ(list.Lines[0][C::PartNo], QStringLiteral("1"));
    EXPECT_EQ(list.Lines[0][C::ID1], QStringLiteral("ABC"));

    // A quantity that is not an integer stops at that pair; the merges before stay.
    list.Lines = {test::MakeLine("1", {{C::ID1, "A"}}), test::MakeLine("2", {{C::ID1, "A"}}),
        test::MakeLine("x", {{C::ID1, "B"}}), test::MakeLine("1", {{C::ID1, "B"}}),
        test::MakeLine("1", {{C::ID1, "C"}}), test::MakeLine("1", {{C::ID1, "C"}})};
    const ConsolidateResult stopped = ConsolidateSameItems(list);
    EXPECT_FALSE(stopped.Error.isEmpty());
    // "A" merges to 1+2=3; the "B" pair fails on "x", so it and the "C" pair stay unmerged.
    EXPECT_EQ(Quantities(list), QStringList({"3", "x", "1", "1", "1"}));

    // Interleaved order codes: every merge into an earlier first line happens before the stop.
    list.Lines = {test::MakeLine("1", {{C::ID1, "A"}}), test::MakeLine("x", {{C::ID1, "B"}}),
        test::MakeLine("2", {{C::ID1, "a"}}), test::MakeLine("1", {{C::ID1, "B"}}),
        test::MakeLine("4", {{C::ID1, "A"}})};
    EXPECT_FALSE(ConsolidateSameItems(list).Error.isEmpty());
    // The "A" group (1+2+4=7) is complete before the "B" pair fails, so both later "A" lines are
    // gone while "x" and "1" remain.
    EXPECT_EQ(Quantities(list), QStringList({"7", "x", "1"}));
}

TEST(PartsListOperations, RoundUpToThePackagingUnit)
{
    // Each tuple holds quantity, packaging unit and expected result: 7 rounds up to 10, 10 stays,
    // 11 goes to 20, a unit of 0 or non-numeric text leaves the quantity alone, and so does a
    // non-numeric quantity.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"7", "10", "10"}, {"10", "10", "10"}, {"11", "10", "20"}, {"7", "0", "7"}, {"7", "abc", "7"},
        {"abc", "10", "abc"}, {"2147483647", "10", "2147483647"}, // the next multiple does not fit
    };
    PartsList list;
    for (const auto& [quantity, unit, rounded] : cases)
        list.Lines.append(test::MakeLine(quantity, {{PartsListCell::PU, unit}}));
    // Every line is rounded; no line is selected here.
    RoundUpToPackagingUnit(list);
    for (int i = 0; i < list.Lines.size(); ++i)
        EXPECT_EQ(list.Lines[i].Quantity, QString::fromLatin1(std::get<2>(cases[i]))) << i;
}

TEST(PartsListOperations, MovingKeepsTheRelativeOrderOfTheSelection)
{
    struct Case {
        void (*move)(PartsList&);
        std::initializer_list<int> selected;
        const char* order;
    };
    const Case cases[] = {
        {MoveSelectedUp, {0, 2}, "02134"},
        {MoveSelectedUp, {1, 2}, "12034"},
        {MoveSelectedDown, {2, 4}, "01324"},
        {MoveSelectedDown, {2, 3}, "01423"},
        {MoveSelectedFirst, {2, 4}, "24013"},
        {MoveSelectedLast, {0, 2}, "13402"},
    };
    for (const Case& c : cases) {
        PartsList list = FiveLines(c.selected);
        // Line "2" is marked by its link colour so the loop below can check that links move with
        // their line.
        list.Lines[2].Links.Colour = ColourFromRgb(9, 9, 9);
        c.move(list);
        EXPECT_EQ(Order(list), QString::fromLatin1(c.order));
        // Moving never adds or drops a selection.
        EXPECT_EQ(list.SelectedCount(), qsizetype(c.selected.size())) << c.order;
        for (const PartsListLine& line : list.Lines) // lines carry their links, "#" untouched
            EXPECT_EQ(line.Links.Colour == ColourFromRgb(9, 9, 9), line[PartsListCell::PartNo] == u"2");
    }
}

TEST(PartsListOperations, SortRemembersTheColumnAndDirection)
{
    PartsList list;
    // Each text serves as both quantity and Type cell, so numbers and words are mixed in one
    // column.
    for (const char* q : {"9", "10", "abc", "ABC", "2", "B"})
        list.Lines.append(test::MakeLine(q, {{PartsListCell::Type, q}}));
    PartsListSortState state;
    // The remembered column starts as 0 ascending: the first quantity sort is descending.
    SortByColumn(list, 0, state);
    // The first call on the remembered column flips it to descending.
    EXPECT_TRUE(state.Descending);
    const QStringList descending = Quantities(list);
    // A second call on the same column flips back to ascending.
    SortByColumn(list, 0, state);
    EXPECT_FALSE(state.Descending);
    const QStringList ascending = Quantities(list);
    // Whole numbers compare by value, so "9" comes before "10" although text order would put "10"
    // first.
    EXPECT_LT(ascending.indexOf("9"), ascending.indexOf("10"));
    // "abc" and "ABC" end up next to each other, so case does not separate them.
    EXPECT_EQ(qAbs(ascending.indexOf("abc") - ascending.indexOf("ABC")), 1);
    // Words sort after numbers, which puts "B" last when ascending and first when descending.
    EXPECT_EQ(ascending.last(), QStringLiteral("B"));
    EXPECT_EQ(descending.first(), QStringLiteral("B"));

    // Another column starts ascending.
    SortByColumn(list, 2, state);
    EXPECT_EQ(state.Column, 2);
    EXPECT_FALSE(state.Descending);
    // Two whole numbers give -1 for the smaller one; once one side is not a whole number, "9"
    // compares greater than "10a", as character order would give.
    EXPECT_EQ(CompareColumnTexts("9", "10"), -1);
    EXPECT_GT(CompareColumnTexts("9", "10a"), 0);
    // The column name is wrapped in > and < and joined to the note by a blank line written with CR
    // LF.
    EXPECT_EQ(SortConfirmationText("Really sort by", "Type", "Note: there is no undo possible"),
        QStringLiteral("Really sort by >Type<\r\n\r\nNote: there is no undo possible"));
}

LinkContext Context(bool newSite)
{
    // Fixed site base, locale code, country/language path and tracking suffix; only NewSite
    // changes between the two link forms.
    LinkContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.LocaleCode = QStringLiteral("de-at_at");
    c.CountryLanguagePath = QStringLiteral("at/de");
    c.TrackingSuffix = QStringLiteral("&fwacid=ABC");
    c.NewSite = newSite;
    return c;
}

TEST(PartsListOperations, CompareAndTargetProductLinks)
{
    using C = PartsListCell;
    PartsList list;
    list.Lines = {test::MakeLine("1", {{C::PartNo, "163489"}, {C::Type, "KVRA"}, {C::ID1, "A B"}, {C::ID2, "1|2"}}),
        test::MakeLine("1", {{C::PartNo, "ABC"}, {C::Type, "T"}}),
        test::MakeLine("1", {{C::PartNo, "77"}, {C::Type, ""}}),
        test::MakeLine("1", {{C::PartNo, "8100554"}, {C::Type, "LMWP"}, {C::ID1, "C"}})};
    for (PartsListLine& line : list.Lines)
        line.Selected = true;
    // Only 163489 and 8100554 qualify, since "ABC" is not numeric and "77" has no type; the new
    // site joins them with commas under the country/language path.
    EXPECT_EQ(CompareSelectedLink(list, Context(true)),
        QStringLiteral("https://www.orvex.example/at/de/article-comparison/?articles=163489,8100554&fwacid=ABC"));
    // The older link form joins the same part numbers with semicolons under the locale code.
    EXPECT_EQ(CompareSelectedLink(list, Context(false)),
        QStringLiteral(
            "https://www.orvex.example/cat/de-at_at/KTL3WebPartCompare.asp?parts=163489;8100554&fwacid=ABC"));
    // The menu variant passes the locale code as the lang parameter instead of putting it in the
    // path.
    EXPECT_EQ(CompareSelectedMenuLink(list, Context(false)),
        QStringLiteral(
            "https://www.orvex.example/cat/xktl/KTL3WebPartCompare.asp?lang=de-at_at&parts=163489;8100554&fwacid=ABC"));
    // The link takes the first selected line's ID codes: the space is encoded as %20 and the "|"
    // inside ID2 as %7C, while the "|" that separates the fields stays literal.
    EXPECT_EQ(TargetProductLink(list, Context(true)),
        QStringLiteral("https://www.orvex.example/spc/de-at_at/SparePartsCatalogue/?search=A%20B|1%7C2||&fwacid=ABC"));

    // With only "ABC" and "77" still selected, neither part number qualifies, so no compare link
    // is built.
    list.Lines[0].Selected = list.Lines[3].Selected = false;
    EXPECT_EQ(CompareSelectedLink(list, Context(true)), std::nullopt) << "only non-numeric part numbers";
    // With only "77", which has no ID codes or type, selected, no target link is built.
    list.Lines[1].Selected = false;
    EXPECT_EQ(TargetProductLink(list, Context(true)), std::nullopt);
}

TEST(PartsListOperations, CadComparePreChecks)
{
    // Products 1 and 4 have an empty order kind, 2 has "F" and 3 has "X"; the check looks up each
    // selected part number in this list.
    ProductList products;
    for (auto [partNo, kind] : {std::pair {"1", ""}, {"2", "F"}, {"3", "X"}, {"4", ""}}) {
        ProductRecord r;
        r.PartNo = QString::fromLatin1(partNo);
        r.OrderKind = QString::fromLatin1(kind);
        products.AppendRow(r);
    }
    // Builds a list whose lines are all selected, one per given part number, and runs the check on
    // it.
    const auto check = [&](std::initializer_list<const char*> selected) {
        PartsList list;
        for (const char* p : selected) {
            list.Lines.append(test::MakeLine("1", {{PartsListCell::PartNo, p}}));
            list.Lines.last().Selected = true;
        }
        return CheckCadCompare(list, products);
    };
    // "ABC" is not in the product list and is passed over, so the two plain products 1 and 4 are
    // compared and 4 is the second.
    EXPECT_EQ(check({"1", "ABC", "4"}).Result, CadCompareCheck::Compare);
    EXPECT_EQ(check({"1", "ABC", "4"}).Second, QStringLiteral("4"));
    // A selected product of kind "F" turns the result into Configurable, with its own title.
    EXPECT_EQ(check({"1", "2"}).Result, CadCompareCheck::Configurable);
    EXPECT_EQ(check({"1", "2"}).Title, QStringLiteral("Compare configurable products"));
    // A product of kind "X" gives XLengthThenCompare, with a text telling the user to edit the
    // stroke first.
    EXPECT_EQ(check({"3", "1"}).Result, CadCompareCheck::XLengthThenCompare);
    EXPECT_EQ(
        check({"3", "1"}).Text, QStringLiteral("To compare x-length products, please edit stroke in PARTdataManager"));
    // A single product leaves nothing to compare with.
    EXPECT_EQ(check({"1"}).Result, CadCompareCheck::NotEnough);
}

TEST(PartsListOperations, BasketLimitsAndHandOverOrder)
{
    PartsList list;
    // An empty list is refused whatever the target.
    EXPECT_EQ(CheckBasketHandOver(list, BasketTarget::OnlineShop), BasketCheck::Empty);
    // One hundred lines of quantity 7 with packaging unit 5, so no quantity is a multiple of its
    // unit.
    for (int i = 0; i < 100; ++i)
        list.Lines.append(test::MakeLine("7", {{PartsListCell::PU, "5"}}));
    // The sales platform asks about rounding up because 7 is not a multiple of 5; the online shop
    // hands the lines over as they are.
    EXPECT_EQ(CheckBasketHandOver(list, BasketTarget::SalesPlatform), BasketCheck::AskRoundUp);
    EXPECT_EQ(CheckBasketHandOver(list, BasketTarget::OnlineShop), BasketCheck::HandOver);
    list.Lines.append(test::MakeLine("7", {{PartsListCell::PU, "abc"}}));
    // The 101st line is one too many for the sales platform, while the online shop still takes it.
    EXPECT_EQ(CheckBasketHandOver(list, BasketTarget::SalesPlatform), BasketCheck::TooManyLines);
    EXPECT_EQ(CheckBasketHandOver(list, BasketTarget::OnlineShop), BasketCheck::HandOver);

    // With rounding, 7 goes up to 10 for unit 5, and the last line keeps 7 because its unit "abc"
    // is not a number.
    const std::vector<BasketHandOverLine> rounded = BasketHandOverLines(list, true);
    EXPECT_EQ(rounded[0].Quantity, QStringLiteral("10"));
    EXPECT_EQ(rounded[100].Quantity, QStringLiteral("7"));
    EXPECT_EQ(BasketHandOverLines(list, false)[0].Quantity, QStringLiteral("7"));

    const std::vector<BasketHandOverLine> lines = BasketHandOverLines(test::EveryRuleList(), false);
    ASSERT_EQ(lines.size(), 4u);
    // Numbers count from 1, so the second line carries 2.
    EXPECT_EQ(lines[1].Number, 2);
    EXPECT_EQ(lines[1].PartNo, QStringLiteral("533099"));
    EXPECT_EQ(lines[1].Length, QStringLiteral("120"));
    EXPECT_EQ(lines[1].IdCode1, QStringLiteral("PLM-32-120-KXV-A"));
    // The type code keeps a run of blanks where the ID code has the length "120".
    EXPECT_EQ(lines[1].TypeCode, QStringLiteral("PLM-32-    -KXV-A"));
    EXPECT_EQ(lines[2].IdCode2, QStringLiteral("12M&S<2>"));
    EXPECT_EQ(lines[2].PackagingUnit, QStringLiteral("10"));
}

// ---- following a line ----------------------------------------------------------------------------

class RecordingTarget final : public LineSearchTarget {
public:
    // Every call in order, as text, so one comparison checks both which searches ran and their
    // order.
    QStringList calls;
    QString answerTo; // the call that finds the product
    void ClearProductSelection() override { calls << "clear"; }
    // The "|second" part is recorded only when ID2 is not empty.
    bool SearchIdCode(const QString& first, const QString& second) override
    {
        return Found("id:" + first + (second.isEmpty() ? QString() : "|" + second));
    }
    bool SearchAppStoreProduct(const QString& text) override { return Found("app:" + text); }
    bool SearchType(const QString& typeCode) override { return Found("type:" + typeCode); }
    // Records stroke, ID1 and ID2 joined by "/", so an empty value shows as two slashes in a row.
    void TakeLineValues(const QString& stroke, const QString& id1, const QString& id2) override
    {
        calls << "take:" + stroke + "/" + id1 + "/" + id2;
    }

private:
    // Records the call and reports success only for the one call that matches answerTo, so every
    // search before it fails.
    bool Found(const QString& call)
    {
        calls << call;
        return call == answerTo;
    }
};

TEST(FollowLine, SearchOrderAndWhatTheWindowTakes)
{
    using C = PartsListCell;
    struct Case {
        PartsListLine line;
        const char* answer;
        QStringList calls;
    };
    // twoPart has both ID codes; onePart has only ID1 plus a stroke and a type.
    const PartsListLine twoPart = test::MakeLine("1", {{C::ID1, "VTUG"}, {C::ID2, "12M"}, {C::Type, "T"}});
    const PartsListLine onePart = test::MakeLine("1", {{C::ID1, "PLM-32-120"}, {C::Stroke, "120"}, {C::Type, "PLM"}});
    // Two-part lines try only the ID code search, and a miss ends there; one-part lines try the
    // app store, then ID1 as an ID code, then ID1 and finally the Type cell as a type code;
    // whatever matches, the window takes the stroke and the ID codes.
    const Case cases[] = {
        {twoPart, "id:VTUG|12M", {"clear", "id:VTUG|12M", "take:/VTUG/12M"}},
        {twoPart, "nothing", {"clear", "id:VTUG|12M"}},
        {onePart, "app:PLM-32-120", {"clear", "app:PLM-32-120", "take:120/PLM-32-120/"}},
        {onePart, "type:PLM",
            {"clear", "app:PLM-32-120", "id:PLM-32-120", "type:PLM-32-120", "type:PLM", "take:120/PLM-32-120/"}},
    };
    for (const Case& c : cases) {
        PartsList list = FiveLines();
        // Exactly one line, index 2, is selected, which is what FollowPartsListLine needs to
        // follow it.
        list.Lines[2] = c.line;
        list.Lines[2].Selected = true;
        RecordingTarget target;
        target.answerTo = QString::fromLatin1(c.answer);
        const FollowLineResult result = FollowPartsListLine(list, target);
        EXPECT_EQ(target.calls, c.calls);
        // A single selected line is always followed and enables the line buttons; Found holds only
        // when the window took values.
        EXPECT_TRUE(result.Followed);
        EXPECT_TRUE(result.LineButtonsEnabled);
        EXPECT_EQ(result.Found, c.calls.last().startsWith("take:"));
    }

    RecordingTarget target;
    // Two selected lines are not followed and no call reaches the target, yet the line buttons
    // stay enabled.
    PartsList two = FiveLines({1, 2});
    FollowLineResult result = FollowPartsListLine(two, target);
    EXPECT_FALSE(result.Followed);
    EXPECT_TRUE(result.LineButtonsEnabled);
    EXPECT_TRUE(target.calls.isEmpty());
    // With no line selected, the line buttons are disabled.
    PartsList none = FiveLines();
    result = FollowPartsListLine(none, target);
    EXPECT_FALSE(result.LineButtonsEnabled);
}

} // namespace
} // namespace pardex
