/*
 * Turns a selection change into a product search on the main window, trying the searches in a
 * fixed order and handing the line's values back only when one succeeds.
 */
#include "partslist/FollowLine.h"

namespace pardex {

FollowLineResult FollowPartsListLine(const PartsList& list, LineSearchTarget& target)
{
    FollowLineResult result;
    const qsizetype selected = list.SelectedCount();
    result.LineButtonsEnabled = selected > 0;
    if (selected != 1)
        return result;
    const PartsListLine& line = list.Lines[list.FirstSelected()];
    const QString& id1 = line[PartsListCell::ID1];
    const QString& id2 = line[PartsListCell::ID2];
    result.Followed = true;
    target.ClearProductSelection();
    if (!id2.isEmpty()) {
        result.Found = target.SearchIdCode(id1, id2);
    } else {
        // The searches stop at the first that finds; ID1 is tried as app-store product, ID code
        // and type before the Type cell.
        result.Found = target.SearchAppStoreProduct(id1) || target.SearchIdCode(id1, QString())
            || target.SearchType(id1) || target.SearchType(line[PartsListCell::Type]);
    }
    if (result.Found)
        target.TakeLineValues(line[PartsListCell::Stroke], id1, id2);
    return result;
}

} // namespace pardex
