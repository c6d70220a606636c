// The rules behind the parts-list window's hand-over commands: the basket command's task dialog
// and page, the comparison button's menu entry, and quick add's mark on the clipboard monitor.

#include "app/PartsListHandOver.h"

#include "app/MainFormFeatures.h"
#include "base/SiteSettings.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProgramStringsFixture.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Fills only the cells the hand-over code reads. The designation gets angle brackets so that
// escaping on the basket page has something to act on.
PartsListLine Line(const QString& quantity, const QString& partNo, const QString& type, const QString& pu)
{
    PartsListLine line;
    line.Quantity = quantity;
    line[PartsListCell::PartNo] = partNo;
    line[PartsListCell::Type] = type;
    line[PartsListCell::Designation] = type + QStringLiteral(" <cylinder>");
    line[PartsListCell::PU] = pu;
    return line;
}

// Both link forms share these settings. newSite picks the comparison link's form: comma-separated
// parts on the new site, and an .asp page with LocaleCode and semicolon-separated parts otherwise.
LinkContext Links(bool newSite)
{
    LinkContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.LocaleCode = QStringLiteral("en-gb_gb");
    c.CountryLanguagePath = QStringLiteral("gb/en");
    c.NewSite = newSite;
    c.SalesPlatformBase = QStringLiteral("https://osp.orvex.example/basket");
    return c;
}

TEST(OnlineBasketCommand, TaskDialogTexts)
{
    // The title joins caption and list name with ": ". The body text is fixed and does not come
    // from any argument.
    const BasketTaskTexts t = OnlineBasketCommand::TaskTexts(
        QStringLiteral("Add to Online Basket"), QStringLiteral("Press line"), QStringLiteral("Quantity -> PU"));
    EXPECT_EQ(t.Caption, QStringLiteral("Add to Online Basket"));
    EXPECT_EQ(t.Title, QStringLiteral("Add to Online Basket: Press line"));
    EXPECT_EQ(t.Text, QStringLiteral("Check below to roundup the quantity to fit the packaging unit"));
    EXPECT_EQ(t.CheckCaption, QStringLiteral("Quantity -> PU"));
    OnlineBasketCommand command;
    EXPECT_FALSE(command.RoundUpChecked()) << "the box starts cleared";
    command.SetRoundUpChecked(true);
    EXPECT_TRUE(command.RoundUpChecked());
}

TEST(OnlineBasketCommand, PageHoldsTheLinesInOrderRoundedOnlyWhenAsked)
{
    PartsList list;
    list.Name = QStringLiteral("Press <line>");
    list.Lines << Line(QStringLiteral("7"), QStringLiteral("163489"), QStringLiteral("DSBC-32"), QStringLiteral("10"))
               << Line(QStringLiteral("abc"), QStringLiteral("564212"), QStringLiteral("VUVG"), QStringLiteral("5"))
               << Line(QStringLiteral("3"), QStringLiteral("100001"), QStringLiteral("NPQM"), QStringLiteral("0"));
    list.Lines[0][PartsListCell::ID1] = QStringLiteral("DSBC-32-100");
    list.Lines[0][PartsListCell::Stroke] = QStringLiteral("100");

    // PageLines copies cells without judging them: ID1 becomes IdCode1 and Stroke becomes Length.
    // The quantity stays as typed, so a PU of 0 passes through unchanged.
    const QList<BasketLine> lines = OnlineBasketCommand::PageLines(list);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].PartNo, QStringLiteral("163489"));
    EXPECT_EQ(lines[0].IdCode1, QStringLiteral("DSBC-32-100"));
    EXPECT_EQ(lines[0].Length, QStringLiteral("100"));
    EXPECT_EQ(lines[0].Quantity, QStringLiteral("7")) << "the page rounds, not the lines";
    EXPECT_EQ(lines[2].PackagingUnit, QStringLiteral("0"));

    LanguageState language(ProgramStrings(test::FixtureProgramStrings({})), SiteSettings());
    struct Case {
        bool roundUp;
        BasketTarget target;
        QStringList quantities; // q_1 … q_3
        QString action;
    };
    const Case cases[] = {
        {false, BasketTarget::OnlineShop, {"7", "abc", "3"}, "https://www.orvex.example/ols"},
        {true, BasketTarget::OnlineShop, {"10", "abc", "3"}, "https://www.orvex.example/ols"},
        {true, BasketTarget::SalesPlatform, {"10", "abc", "3"}, "https://osp.orvex.example/basket"},
    };
    for (const Case& c : cases) {
        LinkContext links = Links(true);
        links.Basket = c.target;
        const QString page = OnlineBasketCommand::Page(list, c.roundUp, language, links, SiteSettings());
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(page.contains(QStringLiteral("name=\"q_%1\" value=\"%2\"").arg(n).arg(c.quantities[n - 1])))
                << c.roundUp << " line " << n;
        // The name goes through HTML escaping. The unescaped form must be absent, not merely
        // joined by an escaped copy.
        EXPECT_TRUE(page.contains(QStringLiteral("Press &lt;line&gt;"))) << "the list's name heads the page, escaped";
        EXPECT_FALSE(page.contains(QStringLiteral("Press <line>")));
        EXPECT_TRUE(page.contains(QStringLiteral("action=\"") + c.action)) << c.action.toStdString();
        // The m_n fields carry part numbers in list order, so m_1 comes before m_2 in the page
        // text.
        EXPECT_LT(page.indexOf(QStringLiteral("name=\"m_1\" value=\"163489\"")),
            page.indexOf(QStringLiteral("name=\"m_2\" value=\"564212\"")));
    }
}

TEST(CompareMenuEntry, TitleAndLinkOfTheSelection)
{
    PartsList list;
    // All four lines end up selected, yet only 163489 and 564212 reach the title. ABC-1 and
    // 100001, which has an empty type, are both left out.
    list.Lines << Line(QStringLiteral("1"), QStringLiteral("163489"), QStringLiteral("DSBC"), QStringLiteral("1"))
               << Line(QStringLiteral("1"), QStringLiteral("ABC-1"), QStringLiteral("XX"), QStringLiteral("1"))
               << Line(QStringLiteral("1"), QStringLiteral("564212"), QStringLiteral("VUVG"), QStringLiteral("1"))
               << Line(QStringLiteral("1"), QStringLiteral("100001"), QString(), QStringLiteral("1"));
    for (PartsListLine& line : list.Lines)
        line.Selected = true;
    const QString caption = QStringLiteral("Compare products");

    const std::optional<CompareMenuEntry> modern = CompareMenuEntryOf(list, Links(true), caption);
    ASSERT_TRUE(modern);
    EXPECT_EQ(modern->Title, QStringLiteral("Compare products 163489,564212"));
    // The menu's address is exactly the standalone comparison link, and an empty string stands in
    // if that link is absent.
    EXPECT_EQ(modern->Url, CompareSelectedLink(list, Links(true)).value_or(QString()));

    const std::optional<CompareMenuEntry> legacy = CompareMenuEntryOf(list, Links(false), caption);
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->Title, QStringLiteral("Compare products 163489;564212"));
    EXPECT_EQ(legacy->Url,
        QStringLiteral("https://www.orvex.example/cat/xktl/KTL3WebPartCompare.asp?lang=en-gb_gb&parts=163489;564212"));

    // Only the line left out above stays selected. With nothing comparable there is no entry at
    // all rather than an entry with an empty title.
    for (PartsListLine& line : list.Lines)
        line.Selected = line[PartsListCell::PartNo] == QStringLiteral("ABC-1");
    EXPECT_FALSE(CompareMenuEntryOf(list, Links(true), caption)) << "nothing to compare: no entry";
}

TEST(QuickAddOwnCopyFlag, MarksTheRunWithoutTouchingTheOwnChangeMark)
{
    struct Case {
        bool ownChangeBefore;
    };
    // Runs once with the own-change mark clear and once with it set, so the check catches the flag
    // both setting and clearing OwnChange.
    for (const Case c : {Case {false}, Case {true}}) {
        SimpleClipboardFlags marks;
        if (c.ownChangeBefore)
            marks.MarkOwnChange();
        // The returned callable keeps working on marks after this line. Each call sets or clears
        // OwnCopy and leaves OwnChange as it was.
        const auto flag = QuickAddOwnCopyFlag(marks);
        flag(true);
        EXPECT_TRUE(marks.OwnCopy());
        EXPECT_EQ(marks.OwnChange(), c.ownChangeBefore);
        flag(false);
        EXPECT_FALSE(marks.OwnCopy());
        EXPECT_EQ(marks.OwnChange(), c.ownChangeBefore);
    }
}

} // namespace
} // namespace pardex
