#pragma once
// The product list's column widths at a first start (no widths stored yet): readable at once.
// The type column is as wide as the widest type code with the expand button and the marks
// beside it, and its header holds the caption next to the filter controls; part number, packing
// unit and the customer columns fit their values; the description column takes the rest.

#include <QList>

namespace pardex {

inline constexpr int DescriptionMinimumWidth = 160;

// What the columns need, in pixels (the widget measures texts in the list's font).
struct ColumnNeeds {
    int ListWidth = 0; // the width the columns share
    int Marker = 10; // column 0
    int TypeText = 0; // the widest type code
    int TypeIndent = 0; // room of the expand button left of the text
    int TypeMarks = 0; // the slots of the marks right of the text
    int TypeHeader = 0; // caption, sort indicator and the filter controls on the header
    int PartNo = 0;
    int PackingUnit = 0;
    int Picture = 0; // column 14; 0 while it is hidden
    QList<int> AddInfo; // columns 5 … 13: the widest value or title; 0 for a hidden column
};

// Widths of columns 0 … 13 (column 14 has its own fixed width).
QList<int> FirstStartColumnWidths(const ColumnNeeds& needs);

} // namespace pardex
