// The in-place cell editor: open, commit with the quantity rule, cancel, scroll.

#include "EveryRuleList.h"

#include "partslist/CellEditor.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Opens row 2, column 0, which holds the quantity "2"; each typed value is committed to a fresh
// copy of the list, and Commit also closes the editor.
TEST(CellEditor, CommitWritesTheCellAndValidatesTheQuantity)
{
    const std::pair<const char*, const char*> quantities[] = {{"12", "12"}, {"0", "1"}, {"-3", "1"}, {"abc", "1"}};
    for (const auto& [typed, kept] : quantities) {
        PartsList list = test::EveryRuleList();
        CellEditor editor;
        ASSERT_TRUE(editor.OpenAt(list, 2, 0));
        EXPECT_EQ(editor.Text(), QStringLiteral("2"));
        editor.SetText(QString::fromLatin1(typed));
        EXPECT_TRUE(editor.Commit(list));
        EXPECT_FALSE(editor.IsOpen());
        EXPECT_EQ(list.Lines[2].Quantity, QString::fromLatin1(kept)) << typed;
    }

    PartsList list = test::EveryRuleList();
    CellEditor editor;
    ASSERT_TRUE(editor.OpenAt(list, 1, 7)); // column 7: Remarks
    editor.SetText(QStringLiteral("0"));
    editor.Commit(list);
    // Column 7 is written exactly as typed, even "0".
    EXPECT_EQ(list.Lines[1][PartsListCell::Remarks], QStringLiteral("0")) << "only the quantity is validated";
}

TEST(CellEditor, EscapeScrollingAndMissingRowsWriteNothing)
{
    PartsList list = test::EveryRuleList();
    CellEditor editor;
    // The list has four lines, so row 9 does not exist and the editor stays closed.
    EXPECT_FALSE(editor.OpenAt(list, 9, 1)) << "no such row";
    EXPECT_FALSE(editor.IsOpen());

    ASSERT_TRUE(editor.OpenAt(list, 0, 1));
    editor.SetText(QStringLiteral("changed"));
    editor.Cancel();
    // After Cancel, Commit returns false and the part number keeps its old value.
    EXPECT_FALSE(editor.Commit(list));
    EXPECT_EQ(list.Lines[0][PartsListCell::PartNo], QStringLiteral("163489"));

    // Ctrl opens on the recorded cell again; scrolling cancels and forgets it.
    EXPECT_TRUE(editor.OpenRecorded(list));
    editor.SetText(QStringLiteral("changed"));
    editor.Scrolled();
    EXPECT_FALSE(editor.Commit(list));
    EXPECT_EQ(list.Lines[0][PartsListCell::PartNo], QStringLiteral("163489"));
    // Scrolled both cancelled the edit and forgot the recorded cell, so reopening fails.
    EXPECT_FALSE(editor.OpenRecorded(list));

    // A row deleted while the editor was open is not written.
    ASSERT_TRUE(editor.OpenAt(list, 3, 1));
    // Removes row 3 while the editor is open on it; Commit then returns false instead of writing.
    list.Lines.removeLast();
    EXPECT_FALSE(editor.Commit(list));
}

TEST(CellEditor, MenuNeedsASelectionAndDeleteClearsTheEditor)
{
    PartsList list = test::EveryRuleList();
    CellEditor editor;
    // No line is selected yet, so opening from the menu fails.
    EXPECT_FALSE(editor.OpenFromMenu(list, 0, 2));
    list.Lines[3].Selected = true;
    // Any selected line enables the menu; the editor still opens on row 0, column 2, as its text
    // shows.
    ASSERT_TRUE(editor.OpenFromMenu(list, 0, 2));
    EXPECT_EQ(editor.Text(), QStringLiteral("KVRA-32-100-KXVA-N3"));
    // While the editor is open, the delete command only empties its text and reports that it did.
    EXPECT_TRUE(editor.ClearInsteadOfDelete());
    EXPECT_EQ(editor.Text(), QString());
    editor.Cancel();
    EXPECT_FALSE(editor.ClearInsteadOfDelete()) << "closed: the delete command deletes";
}

} // namespace
} // namespace pardex
