/*
 * Backs the line-edit dialog: LineEditState copies one line's fields into Fields, lets the dialog
 * edit them, and writes them back on OK or before stepping. A look-up instead replaces the line
 * from a product at once through FindProductByKey and RebuildLineFromProduct.
 */
#include "partslist/LineEditState.h"

#include <algorithm>

namespace pardex {

LineEditField FocusFieldForColumn(int column)
{
    switch (column) {
    case 0:
        return LineEditField::Quantity;
    case 2:
        return LineEditField::Type;
    case 3:
        return LineEditField::Designation;
    case 4:
        return LineEditField::ID1;
    case 5:
        return LineEditField::ID2;
    case 7:
        return LineEditField::Remarks;
    default:
        // Columns 1, 6 and 8 or above fall back to the part number.
        return LineEditField::PartNo;
    }
}

LineEditFields FieldsOfLine(const PartsListLine& line)
{
    return {line.Quantity, line[PartsListCell::PartNo], line[PartsListCell::Type], line[PartsListCell::Designation],
        line[PartsListCell::ID1], line[PartsListCell::ID2], line[PartsListCell::Remarks]};
}

void WriteFieldsToLine(const LineEditFields& f, PartsListLine& line)
{
    line.Quantity = f.Quantity;
    line[PartsListCell::PartNo] = f.PartNo;
    line[PartsListCell::Type] = f.Type;
    line[PartsListCell::Designation] = f.Designation;
    line[PartsListCell::ID1] = f.ID1;
    line[PartsListCell::ID2] = f.ID2;
    line[PartsListCell::Remarks] = f.Remarks;
}

QString LineEditCaption(const PartsListLine& line)
{
    return line[PartsListCell::PartNo] + u' ' + line[PartsListCell::Type] + u' ' + line[PartsListCell::Designation];
}

// The row is clamped into the list; on an empty list it is 0 and Fields stay empty, and the
// members that touch the line check for that.
LineEditState::LineEditState(PartsList& list, int row, int column)
    : m_list(list)
    , m_row(std::clamp<int>(row, 0, std::max<int>(0, int(list.Lines.size()) - 1)))
    , m_column(column)
    , m_focus(FocusFieldForColumn(column))
{
    if (!m_list.Lines.isEmpty())
        Fields = FieldsOfLine(Line());
}

QString LineEditState::Caption() const
{
    return m_list.Lines.isEmpty() ? QString() : LineEditCaption(m_list.Lines[m_row]);
}

bool LineEditState::Step(int delta)
{
    const int target = m_row + delta;
    if (m_list.Lines.isEmpty() || target < 0 || target >= m_list.Lines.size())
        return false;
    // The current line takes the edited fields before the row changes, so stepping keeps the
    // edits.
    Accept();
    Line().Selected = false;
    m_row = target;
    Line().Selected = true;
    // The new row also becomes the list's current item.
    m_list.ItemIndex = m_row;
    Fields = FieldsOfLine(Line());
    PartNoEdited = TypeEdited = false;
    m_focus = FocusFieldForColumn(m_column);
    return true;
}

bool LineEditState::LookUp(
    bool byType, const ProductList& products, const LineColours& colours, const QString& deliveryDateCaption)
{
    if (m_list.Lines.isEmpty())
        return false;
    const RowId row = FindProductByKey(products, byType ? Fields.Type : Fields.PartNo);
    // Not found: the five fields are cleared but the line is not touched; Quantity and Remarks
    // stay.
    if (row == NoRow) {
        Fields.PartNo.clear();
        Fields.Type.clear();
        Fields.Designation.clear();
        Fields.ID1.clear();
        Fields.ID2.clear();
        return false;
    }
    PartsListLine& line = Line();
    RebuildLineFromProduct(line, products.Record(row), colours, deliveryDateCaption);
    // Fields are read back from the rebuilt line so that a later Accept writes the product's
    // values, not the typed key.
    Fields.PartNo = line[PartsListCell::PartNo];
    Fields.Type = line[PartsListCell::Type];
    Fields.Designation = line[PartsListCell::Designation];
    Fields.ID1 = line[PartsListCell::ID1];
    Fields.ID2.clear();
    return true;
}

void LineEditState::Accept()
{
    if (!m_list.Lines.isEmpty())
        WriteFieldsToLine(Fields, Line());
}

} // namespace pardex
