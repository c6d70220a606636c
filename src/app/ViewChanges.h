#pragma once
// What changed in the main window's state, for the view to render.

#include <QFlags>

namespace pardex {

// What changed in the state, for the view to render.
enum class ViewChange : unsigned {
    Inputs = 0x01, // EditID1, EditID2, Edit_X and their visibility
    Detail = 0x02, // the detail area, the counter, the window title
    Language = 0x04, // captions and reading order
    Zoom = 0x08,
    Layout = 0x10, // geometry, panel sizes, columns (start-up only)
    Filters = 0x20, // the filter bar: buttons down, panels on or off, their texts
    // Selection handling of the product list.
    Summary = 0x100, // the multi-selection summary; the input panel and the toolbar while it is closed
    Legend = 0x200, // the colour legend PanelHintColorCodes
    HoverPicture = 0x400, // the photo panel PanelDetails beside column 14
};
Q_DECLARE_FLAGS(ViewChanges, ViewChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(ViewChanges)

} // namespace pardex
