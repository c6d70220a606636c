/*
 * Fits stored window geometry, panel sizes and column widths to the screen the window lands on,
 * and on closing writes back only the values the user changed. FitWindowLayout picks a screen,
 * shrinks the frame to that screen and moves it inside. It then bounds the tree, the upper panel
 * and the columns by the fitted frame. StoreWindowLayout compares the closing layout with the one
 * FitWindowLayout returned, so the caller must keep that restored layout from start-up.
 */
#include "app/WindowLayout.h"

#include <algorithm>

namespace pardex {

namespace {

// std::clamp with an upper bound that may lie below the lower one (a tiny screen).
int Fit(int value, int low, int high)
{
    // Example: Fit(300, 0, -50) gives 0 instead of breaking std::clamp's requirement that low not
    // exceed high.
    return std::clamp(value, low, std::max(low, high));
}

QRect ScreenFor(const QRect& frame, const QList<QRect>& screens)
{
    for (const QRect& screen : screens)
        if (screen.contains(frame.center()))
            return screen;
    for (const QRect& screen : screens)
        if (screen.intersects(frame))
            return screen;
    // The screen under the frame's centre wins, then any screen the frame overlaps, else the first
    // screen. With no screens an invalid rect is returned, and fitting is skipped.
    return screens.isEmpty() ? QRect() : screens.front();
}

} // namespace

WindowLayout FitWindowLayout(const AppPreferences& prefs, const QList<QRect>& availableScreens)
{
    WindowLayout layout;
    // 64-bit arithmetic: a stored position near INT_MAX plus a stored size must not overflow.
    const auto clampInt = [](qint64 v) { return int(std::clamp<qint64>(v, -1'000'000, 1'000'000)); };
    QRect frame(clampInt(prefs.WindowPositionLeft), clampInt(prefs.WindowPositionTop),
        clampInt(std::max(prefs.WindowWidth, WindowMinimumWidth)),
        clampInt(std::max(prefs.WindowHeight, WindowMinimumHeight)));
    const QRect area = ScreenFor(frame, availableScreens);
    if (area.isValid()) {
        // The minimum is lowered to the screen's size, so a screen smaller than 480 × 360 still
        // bounds the window.
        frame.setWidth(Fit(frame.width(), std::min(WindowMinimumWidth, area.width()), area.width()));
        frame.setHeight(Fit(frame.height(), std::min(WindowMinimumHeight, area.height()), area.height()));
        // QRect::right() is left + width - 1, so right() + 1 - width is the last left edge that
        // keeps the frame inside. An area spanning 0 to 1919 with a width of 800 allows a left
        // edge of up to 1120.
        frame.moveLeft(Fit(frame.left(), area.left(), area.right() + 1 - frame.width()));
        frame.moveTop(Fit(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    }
    layout.Frame = frame;
    // Example: a frame 1000 wide limits the tree to 800 so the right side keeps 200.
    layout.TreeWidth = Fit(prefs.TreeWidth, TreeMinimumWidth, frame.width() - RightSideMinimumWidth);
    layout.PanelSubTop = Fit(prefs.EffectivePanelSubTop(0), PanelSubTopMinimum, frame.height() - ListAreaMinimumHeight);
    layout.ColWidth = prefs.ColWidth;
    for (int& width : layout.ColWidth)
        width = Fit(width, ColumnMinimumWidth, std::max(frame.width(), 4 * WindowMinimumWidth));
    if (!layout.ColWidth.isEmpty()) // the colour marker
        layout.ColWidth[0] = std::clamp(layout.ColWidth[0], MarkerColumnMinimumWidth, MarkerColumnMaximumWidth);
    return layout;
}

void StoreWindowLayout(AppPreferences& prefs, const WindowLayout& restored, const WindowLayout& current)
{
    const auto keep = [](int& stored, int restoredValue, int currentValue) {
        if (currentValue != restoredValue)
            stored = currentValue;
    };
    keep(prefs.WindowPositionLeft, restored.Frame.left(), current.Frame.left());
    keep(prefs.WindowPositionTop, restored.Frame.top(), current.Frame.top());
    keep(prefs.WindowWidth, restored.Frame.width(), current.Frame.width());
    keep(prefs.WindowHeight, restored.Frame.height(), current.Frame.height());
    keep(prefs.TreeWidth, restored.TreeWidth, current.TreeWidth);
    if (current.PanelSubTop != restored.PanelSubTop)
        prefs.PanelSubTop = std::max(PanelSubTopMinimum, current.PanelSubTop);
    // The stored list grows to hold new columns and is never shrunk here.
    if (prefs.ColWidth.size() < current.ColWidth.size())
        prefs.ColWidth.resize(current.ColWidth.size());
    for (qsizetype c = 0; c < current.ColWidth.size(); ++c) {
        // A column missing from the restored layout counts as -1, so any real current width for it
        // is stored.
        const int before = c < restored.ColWidth.size() ? restored.ColWidth[c] : -1;
        keep(prefs.ColWidth[c], before, current.ColWidth[c]);
    }
}

} // namespace pardex
