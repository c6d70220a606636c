/*
 * Checks FirstStartColumnWidths, which turns measured content needs into fourteen column widths.
 * The marker, type-code, part-number and packing-unit columns get their whole width. The
 * description, column 3, takes what is left of ListWidth, but never less than
 * DescriptionMinimumWidth.
 */
#include "app/ColumnLayout.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

ColumnNeeds Needs()
{
    ColumnNeeds n;
    n.ListWidth = 900;
    n.Marker = 10;
    n.TypeText = 150;
    n.TypeIndent = 20;
    n.TypeMarks = 40;
    n.TypeHeader = 120;
    n.PartNo = 56;
    n.PackingUnit = 24;
    return n;
}

TEST(ColumnLayoutTest, TypeCodesWholeAndTheDescriptionTakesTheRest)
{
    struct Case {
        const char* name;
        ColumnNeeds needs;
        QList<int> expected; // columns 0 … 4
    };
    ColumnNeeds wideHeader = Needs();
    wideHeader.TypeHeader = 300;
    ColumnNeeds narrow = Needs();
    narrow.ListWidth = 400;
    ColumnNeeds customer = Needs();
    customer.AddInfo = {40, 0, 90};
    ColumnNeeds picture = Needs();
    picture.Picture = 24;
    // The expected widths are the needs plus 12. TypeText, TypeIndent and TypeMarks give
    // 150+20+40=210, so 222, unless TypeHeader 300 is wider. PartNo 56 gives 68 and PackingUnit 24
    // gives 36. The description loses 52 and 102 to the customer columns, and 24 to the picture.
    const Case cases[] = {
        {"room for all", Needs(), {10, 222, 68, 900 - 10 - 222 - 68 - 36, 36}},
        {"header wider than the codes", wideHeader, {10, 300, 68, 900 - 10 - 300 - 68 - 36, 36}},
        {"narrow list: the codes stay whole", narrow, {10, 222, 68, DescriptionMinimumWidth, 36}},
        {"customer columns", customer, {10, 222, 68, 900 - 10 - 222 - 68 - 36 - 52 - 102, 36}},
        {"picture column", picture, {10, 222, 68, 900 - 10 - 222 - 68 - 36 - 24, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<int> widths = FirstStartColumnWidths(c.needs);
        ASSERT_EQ(widths.size(), 14);
        EXPECT_EQ(widths.mid(0, 5), c.expected);
    }
    const QList<int> widths = FirstStartColumnWidths(customer);
    EXPECT_EQ(widths[5], 52);
    EXPECT_EQ(widths[6], 50); // hidden: the default stays
    EXPECT_EQ(widths[7], 102);
}

} // namespace
} // namespace pardex
