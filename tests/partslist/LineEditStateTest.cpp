// The line-edit dialog's state: the focused field, "<" / ">", the look-up buttons and OK.

#include "partslist/LineEditState.h"
#include "catalogue/ProductModel.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Line builds a line whose Type and ID1 hold the same text, with Remarks "keep" and Number "1", so
// tests can tell which cells the dialog writes back and which it leaves alone.
PartsListLine Line(const char* quantity, const char* partNo, const char* type)
{
    PartsListLine line;
    line.Quantity = QString::fromLatin1(quantity);
    line[PartsListCell::PartNo] = QString::fromLatin1(partNo);
    line[PartsListCell::Type] = QString::fromLatin1(type);
    line[PartsListCell::ID1] = QString::fromLatin1(type);
    line[PartsListCell::Remarks] = QStringLiteral("keep");
    line[PartsListCell::Number] = QStringLiteral("1");
    return line;
}

TEST(LineEditState, TheColumnDoubleClickedChoosesTheField)
{
    // Columns with no field of their own fall back to PartNo, as columns 6 and 12 do here, while
    // column 7 opens Remarks.
    const std::pair<int, LineEditField> cases[] = {{0, LineEditField::Quantity}, {1, LineEditField::PartNo},
        {2, LineEditField::Type}, {3, LineEditField::Designation}, {4, LineEditField::ID1}, {5, LineEditField::ID2},
        {6, LineEditField::PartNo}, {7, LineEditField::Remarks}, {12, LineEditField::PartNo}};
    for (const auto& [column, field] : cases)
        EXPECT_EQ(FocusFieldForColumn(column), field) << column;
}

TEST(LineEditState, StepsWriteTheFieldsBackAndMoveTheSelection)
{
    PartsList list;
    list.Lines = {Line("1", "100", "A-1"), Line("2", "200", "B-2"), Line("3", "300", "C-3")};
    list.Lines[1].Selected = true;
    LineEditState edit(list, 1, 7);
    EXPECT_EQ(edit.Focus(), LineEditField::Remarks);
    EXPECT_EQ(edit.Caption(), QStringLiteral("200 B-2 "));
    EXPECT_TRUE(edit.PreviousEnabled());
    EXPECT_TRUE(edit.NextEnabled());

    edit.Fields.Quantity = QStringLiteral("abc"); // the dialog does not validate
    ASSERT_TRUE(edit.Step(1));
    EXPECT_EQ(list.Lines[1].Quantity, QStringLiteral("abc"));
    EXPECT_FALSE(list.Lines[1].Selected);
    EXPECT_TRUE(list.Lines[2].Selected);
    EXPECT_EQ(list.ItemIndex, 2);
    EXPECT_EQ(edit.Fields.PartNo, QStringLiteral("300"));
    EXPECT_EQ(edit.Focus(), LineEditField::Remarks);
    // On the last line Next is disabled and a further Step(1) returns false.
    EXPECT_FALSE(edit.NextEnabled());
    EXPECT_FALSE(edit.Step(1));

    edit.Fields.Remarks = QStringLiteral("changed");
    // Accept writes the fields into the current line only; a cell the dialog has no field for,
    // such as Number, keeps its value.
    edit.Accept();
    EXPECT_EQ(list.Lines[2][PartsListCell::Remarks], QStringLiteral("changed"));
    EXPECT_EQ(list.Lines[2][PartsListCell::Number], QStringLiteral("1")) << "cells outside the dialog stay";
}

TEST(LineEditState, LookUpRebuildsTheLineOrEmptiesTheFields)
{
    ProductList products;
    ProductRecord r;
    r.PartNo = QStringLiteral("163489");
    r.TypeCode = QStringLiteral("DSBC-32-100");
    r.Description = QStringLiteral("Cylinder");
    r.PackingUnit = QStringLiteral("10");
    r.OrderKind = QStringLiteral("X");
    products.AppendRow(r);

    PartsList list;
    list.Lines = {Line("4", "1", "OLD")};
    list.Lines[0][PartsListCell::ID2] = QStringLiteral("second");
    LineEditState edit(list, 0, 1);
    edit.Fields.Type = QStringLiteral("dsbc-32-100");
    // With true and a lower-case Type, the record is still found. The line is rebuilt from it:
    // part number, ID1 from the type code, ID2 cleared, PU from the packing unit, DelTime from the
    // given text and colour XLengthLineColour, while quantity "4" stays and Designation is filled
    // in the fields.
    ASSERT_TRUE(edit.LookUp(true, products, LineColours(), QStringLiteral("Shipping")));
    const PartsListLine& line = list.Lines[0];
    EXPECT_EQ(line[PartsListCell::PartNo], QStringLiteral("163489"));
    EXPECT_EQ(line[PartsListCell::ID1], QStringLiteral("DSBC-32-100"));
    EXPECT_TRUE(line[PartsListCell::ID2].isEmpty());
    EXPECT_EQ(line[PartsListCell::PU], QStringLiteral("10"));
    EXPECT_EQ(line[PartsListCell::DelTime], QStringLiteral("Shipping"));
    EXPECT_EQ(line.Links.Colour, XLengthLineColour);
    EXPECT_EQ(line.Quantity, QStringLiteral("4"));
    EXPECT_EQ(edit.Fields.Designation, QStringLiteral("Cylinder"));

    edit.Fields.PartNo = QStringLiteral("999");
    // An unknown part number returns false and empties every field except Quantity and Remarks,
    // which keep "4" and "keep"; the list line keeps the values of the earlier look-up.
    EXPECT_FALSE(edit.LookUp(false, products, LineColours(), QString()));
    EXPECT_EQ(edit.Fields, (LineEditFields {"4", "", "", "", "", "", "keep"}));
    EXPECT_EQ(list.Lines[0][PartsListCell::PartNo], QStringLiteral("163489")) << "the line is unchanged";
}

} // namespace
} // namespace pardex
