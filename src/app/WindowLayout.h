#pragma once
// The stored window geometry and panel layout, fitted to the screens before use. A stored value
// may come from a larger screen, an older version or a damaged settings file (a window of
// 50000 × 50000, a panel taller than the window): the window uses the fitted value, and the
// stored one is written back unchanged unless the user changed the layout.

#include "app/AppPreferences.h"

#include <QList>
#include <QRect>
#include <QSize>

namespace pardex {

// Smallest sizes of the window's areas.
inline constexpr int WindowMinimumWidth = 480;
inline constexpr int WindowMinimumHeight = 360;
inline constexpr int TreeMinimumWidth = 0;
inline constexpr int ListAreaMinimumHeight = 120; // below the upper panel
inline constexpr int RightSideMinimumWidth = 200; // beside the tree
inline constexpr int ColumnMinimumWidth = 6;
inline constexpr int MarkerColumnMinimumWidth = 6; // column 0
inline constexpr int MarkerColumnMaximumWidth = 16;

// The layout values the window applies.
struct WindowLayout {
    QRect Frame; // position and size of the window
    int TreeWidth = 0;
    int PanelSubTop = 0; // height of the upper panel
    QList<int> ColWidth; // columns 0-13
};

// Fits the stored layout to the available areas of the screens (the screen under the stored
// window's centre, else the first one). Without screens only the smallest sizes are enforced.
WindowLayout FitWindowLayout(const AppPreferences& prefs, const QList<QRect>& availableScreens);

// Puts the layout the window has at closing into prefs. Each value the user left as it was
// restored keeps its stored form, so that a value fitted to a small screen never replaces the
// stored one.
void StoreWindowLayout(AppPreferences& prefs, const WindowLayout& restored, const WindowLayout& current);

} // namespace pardex
