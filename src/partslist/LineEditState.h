#pragma once
// The line-edit dialog of the parts-list window as core state: the fields it shows for the current
// line, which field takes the focus, stepping to the previous or next line ("<" / ">"), the two
// look-up buttons beside the part-number and type fields, and OK.

#include "partslist/AddToPartsList.h"

namespace pardex {

enum class LineEditField { Quantity, PartNo, Type, Designation, ID1, ID2, Remarks };

// The fields of the dialog.
struct LineEditFields {
    QString Quantity, PartNo, Type, Designation, ID1, ID2, Remarks;
    friend bool operator==(const LineEditFields&, const LineEditFields&) = default;
};

// The field that takes the focus for the column double-clicked: 0 quantity, 2 type, 3 designation,
// 4 ID1, 5 ID2, 7 remarks, any other part number.
LineEditField FocusFieldForColumn(int column);
LineEditFields FieldsOfLine(const PartsListLine& line);
// Writes quantity (not validated), part number, type, designation, ID1, ID2 and remarks.
void WriteFieldsToLine(const LineEditFields& fields, PartsListLine& line);
// The dialog caption: part number, blank, type, blank, designation.
QString LineEditCaption(const PartsListLine& line);

class LineEditState {
public:
    // Opens on the line at row of list (double-clicked in column).
    LineEditState(PartsList& list, int row, int column);

    int Row() const { return m_row; }
    LineEditField Focus() const { return m_focus; }
    QString Caption() const;
    bool PreviousEnabled() const { return m_row > 0; }
    bool NextEnabled() const { return m_row + 1 < m_list.Lines.size(); }

    LineEditFields Fields;
    // The look-up buttons are enabled as soon as their field was edited.
    bool PartNoEdited = false;
    bool TypeEdited = false;

    // "<" (delta -1) and ">" (+1): the fields go into the current line as OK writes them, the
    // neighbour becomes the only selected and current line and its fields are loaded; the focus
    // rule of the first double-click applies again. False at the ends of the list.
    bool Step(int delta);
    // A look-up button: FindProductByKey of the part-number (byType false) or the type field. When
    // found, the line is rebuilt from the product at once and the part number, type, designation,
    // ID1 and an empty ID2 are shown; otherwise those five fields are emptied and the line stays.
    bool LookUp(
        bool byType, const ProductList& products, const LineColours& colours, const QString& deliveryDateCaption);
    // OK.
    void Accept();

private:
    PartsListLine& Line() { return m_list.Lines[m_row]; }

    PartsList& m_list;
    int m_row = 0;
    int m_column = 0;
    LineEditField m_focus = LineEditField::PartNo;
};

} // namespace pardex
