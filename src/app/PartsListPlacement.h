#pragma once
// Where the parts-list window sits: inside the main window's bottom panel, stuck to one outer edge
// of the main window (recomputed whenever the main window moves and whenever the list window is
// shown), or free at its last position; and the stored geometry of the separate window.

#include "app/AppPreferences.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pardex {

class PreferenceStore;

// PartsListWindowPlacement: the radio buttons PL_INTEGRATED, PL_LEFT, PL_RIGHT, PL_TOP, PL_BOTTOM,
// PL_NONE of the settings dialog and the placement menu of the list window.
enum class PartsListPlacement { Integrated, Left, Right, Top, Bottom, None };
inline constexpr int PartsListPlacementCount = 6;

// The placement the stored flags choose (the first set one of INTEGRATED, LEFT, RIGHT, TOP,
// BOTTOM, NONE; integrated when none is set).
PartsListPlacement PlacementOf(const AppPreferences& prefs);
// Sets exactly the flag of placement.
void SetPlacement(AppPreferences& prefs, PartsListPlacement placement);

// The top-left corner of a separate window stuck to an edge of the main window's frame: left =
// main left - own width, right = main left + main width, top = main top - own height, bottom =
// main top + main height; the other coordinate is the main window's left or top. For the
// integrated and the free placement the position stays.
QPoint StickyPosition(PartsListPlacement placement, const QRect& mainFrame, QSize ownFrame, QPoint current);

// The separate window's stored geometry and visibility.
struct PartsListWindowGeometry {
    QRect Frame; // position and size
    bool Shown = true; // "Show_ClipBoard"
};
inline constexpr int PartsListWindowDefaultWidth = 500;
inline constexpr int PartsListWindowDefaultHeight = 350;
// "ClpBrdLeft", "ClpBrdTop", "ClpBrdWidth", "ClpBrdHeight", "Show_ClipBoard". Defaults: 500 × 350
// left of the main window (left = main left - width - frameWidth, top = main top). The stored
// position is used only for the free placement. A stored size below 100 pixels or larger than
// 10,000 takes the default.
PartsListWindowGeometry ReadPartsListWindowGeometry(
    const PreferenceStore& store, PartsListPlacement placement, const QRect& mainFrame, int frameWidth);
void WritePartsListWindowGeometry(PreferenceStore& store, const PartsListWindowGeometry& geometry);

// The integrated panel is enlarged to this height before the edit dialog opens.
inline constexpr int EditDialogPanelHeight = 300;

} // namespace pardex
