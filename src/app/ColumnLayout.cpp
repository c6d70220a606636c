/*
 * Fits columns 0 to 13 to their measured needs plus padding, and gives the description column (3)
 * whatever list width the others leave.
 */
#include "app/ColumnLayout.h"

#include <algorithm>

namespace pardex {

QList<int> FirstStartColumnWidths(const ColumnNeeds& needs)
{
    constexpr int Padding = 12; // the cell's margins on both sides
    QList<int> widths(14, 50);
    widths[0] = needs.Marker;
    widths[1] = std::max(needs.TypeIndent + needs.TypeText + needs.TypeMarks + Padding, needs.TypeHeader);
    widths[2] = needs.PartNo + Padding;
    widths[4] = needs.PackingUnit + Padding;
    int used = widths[0] + widths[1] + widths[2] + widths[4] + needs.Picture;
    for (int i = 0; i < 9; ++i) {
        const int need = i < needs.AddInfo.size() ? needs.AddInfo[i] : 0;
        if (need > 0) {
            widths[5 + i] = need + Padding;
            used += widths[5 + i];
        }
    }
    // For example, ListWidth 900 with 620 used gives 280. With 800 used it would give 100, so the
    // minimum of 160 wins and the columns together exceed the list width.
    widths[3] = std::max(DescriptionMinimumWidth, needs.ListWidth - used);
    return widths;
}

} // namespace pardex
