/*
 * Checks the clipboard texts built from one product. It covers the product code chosen between the
 * edit boxes and the type code, the tab-separated field order of each copy command, and the
 * quick-data-sheet lines. It also covers the ClipboardMarks flags that separate the program's own
 * clipboard writes from other changes.
 */
#include "handover/CopyCommands.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Part number, type code, description and packaging unit are fixed; only the two box texts and the
// second box's visibility vary.
CopySource Source(const char* id1, const char* id2, bool id2Visible)
{
    CopySource s;
    s.PartNo = QStringLiteral("163489");
    s.TypeCode = QStringLiteral("DSBC-32-100-PPVA-N3");
    s.Description = QStringLiteral("Standard cylinder");
    s.PackagingUnit = QStringLiteral("1");
    s.EditID1 = QString::fromUtf8(id1);
    s.EditID2 = QString::fromUtf8(id2);
    s.EditID2Visible = id2Visible;
    return s;
}

// With only the first box, the longer of box text and type code is used. DSBC (4 characters) loses
// to the 19-character type code, while the 22-character box text wins. A visible second box gives
// both box texts joined by a tab.
TEST(CopyCommandsTest, CodeIsTheLongerOfBoxAndTypeOrBothBoxes)
{
    EXPECT_EQ(ProductCode(Source("DSBC", "", false)), QStringLiteral("DSBC-32-100-PPVA-N3"));
    EXPECT_EQ(ProductCode(Source("DSBC-32-100-PPVA-N3-A1", "", false)), QStringLiteral("DSBC-32-100-PPVA-N3-A1"));
    EXPECT_EQ(ProductCode(Source("VTUG-10", "M1 M2", true)), QStringLiteral("VTUG-10\tM1 M2"));
}

// Fields are joined by tabs with no trailing tab. The code field equals the type code here because
// the box text is shorter.
TEST(CopyCommandsTest, EachCommandJoinsItsFieldsWithTabs)
{
    const CopySource s = Source("DSBC", "", false);
    const QString code = QStringLiteral("DSBC-32-100-PPVA-N3");
    const struct {
        CopyCommand command;
        QStringList fields;
    } cases[] = {
        {CopyCommand::PartNo, {"163489"}},
        {CopyCommand::PartNoAndType, {"163489", code}},
        {CopyCommand::TypeAndPartNo, {code, "163489"}},
        {CopyCommand::PartNoAndTypeAndRest, {"163489", code, "Standard cylinder"}},
        {CopyCommand::PartNoAndTypeAndRestAndPU, {"163489", code, "Standard cylinder", "1"}},
        {CopyCommand::TypeAndPartNoAndRest, {code, "163489", "Standard cylinder"}},
        {CopyCommand::DescrAndPartNoAndType, {"Standard cylinder", "163489", code}},
        {CopyCommand::DescrAndTypeAndPartNo, {"Standard cylinder", code, "163489"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopyText(c.command, s), c.fields.join(u'\t')) << int(c.command);
}

// The tab inside the two-box code makes PartNoAndType yield three fields. IsOwnCopy stays true for
// that command, but is false for the longer commands while the second box is visible; without it,
// the longer command counts as own.
TEST(CopyCommandsTest, WithSecondBoxTheCopyCarriesBothBoxesAndLongCopiesAreNotOwn)
{
    const CopySource s = Source("VTUG-10", "M1", true);
    EXPECT_EQ(CopyText(CopyCommand::PartNoAndType, s), QStringLiteral("163489\tVTUG-10\tM1"));
    EXPECT_TRUE(IsOwnCopy(CopyCommand::PartNoAndType, s));
    EXPECT_FALSE(IsOwnCopy(CopyCommand::PartNoAndTypeAndRest, s));
    EXPECT_FALSE(IsOwnCopy(CopyCommand::PartNoAndTypeAndRestAndPU, s));
    EXPECT_TRUE(IsOwnCopy(CopyCommand::PartNoAndTypeAndRest, Source("VTUG-10", "", false)));
}

// With the flag set, the two box texts are joined with no separator, so an empty first box leaves
// just the second. Without the flag, only the first box text is used, which gives nothing when it
// is empty.
TEST(CopyCommandsTest, SelectedBoxTextsAreJoinedOnlyWhenSomethingIsSelected)
{
    EXPECT_EQ(SelectedBoxesText(QStringLiteral("VTUG"), QStringLiteral("M1"), true), QStringLiteral("VTUGM1"));
    EXPECT_EQ(SelectedBoxesText(QStringLiteral("VTUG"), QStringLiteral("M1"), false), QStringLiteral("VTUG"));
    EXPECT_EQ(SelectedBoxesText(QString(), QStringLiteral("M1"), false), QString());
    EXPECT_EQ(SelectedBoxesText(QString(), QStringLiteral("M1"), true), QStringLiteral("M1"));
}

// A line is name, blank, colon, blank, value, picked by a 1-based index, and an empty slot (index
// 6 here) gives an empty line. The full text ends each filled line with CRLF and leaves empty
// slots out.
TEST(CopyCommandsTest, QuickDataSheetLines)
{
    TopFeatures f {};
    f[0] = {QStringLiteral("Stroke"), QStringLiteral("100 mm")};
    f[1] = {QStringLiteral("Piston diameter"), QStringLiteral("32 mm")};
    EXPECT_EQ(QuickDataSheetLine(f, 1), QStringLiteral("Stroke : 100 mm"));
    EXPECT_EQ(QuickDataSheetLine(f, 2), QStringLiteral("Piston diameter : 32 mm"));
    EXPECT_EQ(QuickDataSheetLine(f, 6), QString());
    EXPECT_EQ(QuickDataSheetAll(f), QStringLiteral("Stroke : 100 mm\r\nPiston diameter : 32 mm\r\n"));
}

// BeginOwnCopy sets both flags, but EndOwnCopy clears only OwnCopy. OwnChange stays set until
// ClearOwnChange, so a later clipboard-change check still sees the write as the program's own.
TEST(CopyCommandsTest, OwnCopyIsClearedAfterTheCopyOwnChangeStaysForTheMonitor)
{
    ClipboardMarks marks;
    marks.BeginOwnCopy();
    EXPECT_TRUE(marks.OwnCopy());
    EXPECT_TRUE(marks.OwnChange());
    marks.EndOwnCopy();
    EXPECT_FALSE(marks.OwnCopy());
    EXPECT_TRUE(marks.OwnChange());
    marks.ClearOwnChange();
    EXPECT_FALSE(marks.OwnChange());
}

} // namespace
} // namespace pardex
