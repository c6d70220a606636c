/*
 * Converts between the six stored placement flags and the placement enum, computes where a
 * separate list window sticks to the main window's frame, and reads and writes that window's
 * geometry and visibility in the preference store. Reading replaces implausible sizes with
 * defaults and takes the stored position only for the free placement, while writing always stores
 * position, size and visibility.
 */
#include "app/PartsListPlacement.h"

#include "base/PreferenceStore.h"

namespace pardex {

PartsListPlacement PlacementOf(const AppPreferences& p)
{
    // The checks run in a fixed order, so when several flags are set the earliest one wins.
    if (p.PL_INTEGRATED)
        return PartsListPlacement::Integrated;
    if (p.PL_LEFT)
        return PartsListPlacement::Left;
    if (p.PL_RIGHT)
        return PartsListPlacement::Right;
    if (p.PL_TOP)
        return PartsListPlacement::Top;
    if (p.PL_BOTTOM)
        return PartsListPlacement::Bottom;
    if (p.PL_NONE)
        return PartsListPlacement::None;
    return PartsListPlacement::Integrated;
}

void SetPlacement(AppPreferences& p, PartsListPlacement placement)
{
    // Every flag is assigned, so the others are cleared and PlacementOf reads back the same
    // placement.
    p.PL_INTEGRATED = placement == PartsListPlacement::Integrated;
    p.PL_LEFT = placement == PartsListPlacement::Left;
    p.PL_RIGHT = placement == PartsListPlacement::Right;
    p.PL_TOP = placement == PartsListPlacement::Top;
    p.PL_BOTTOM = placement == PartsListPlacement::Bottom;
    p.PL_NONE = placement == PartsListPlacement::None;
}

QPoint StickyPosition(PartsListPlacement placement, const QRect& main, QSize own, QPoint current)
{
    switch (placement) {
    case PartsListPlacement::Left:
        // With main at (100, 50) sized 800 × 600 and own 500 × 350: Left gives (-400, 50), Right
        // (900, 50), Top (100, -300), Bottom (100, 650). Right and Bottom add width or height to
        // left or top, one past QRect's right() and bottom().
        return {main.left() - own.width(), main.top()};
    case PartsListPlacement::Right:
        return {main.left() + main.width(), main.top()};
    case PartsListPlacement::Top:
        return {main.left(), main.top() - own.height()};
    case PartsListPlacement::Bottom:
        return {main.left(), main.top() + main.height()};
    case PartsListPlacement::Integrated:
    case PartsListPlacement::None:
        break;
    }
    return current;
}

namespace {

int SizeOrDefault(int value, int fallback)
{
    // Bounds are inclusive: 100 and 10000 are kept, while 99 or 10001 give the fallback.
    return value < 100 || value > 10000 ? fallback : value;
}

} // namespace

PartsListWindowGeometry ReadPartsListWindowGeometry(
    const PreferenceStore& store, PartsListPlacement placement, const QRect& mainFrame, int frameWidth)
{
    PartsListWindowGeometry g;
    const int width = SizeOrDefault(
        store.ReadPreference(QStringLiteral("ClpBrdWidth"), PartsListWindowDefaultWidth), PartsListWindowDefaultWidth);
    const int height = SizeOrDefault(store.ReadPreference(QStringLiteral("ClpBrdHeight"), PartsListWindowDefaultHeight),
        PartsListWindowDefaultHeight);
    // With main left 600, width 500 and frameWidth 8, the window starts at x = 92, beside the main
    // frame.
    QPoint position(mainFrame.left() - width - frameWidth, mainFrame.top());
    if (placement == PartsListPlacement::None) {
        position.setX(store.ReadPreference(QStringLiteral("ClpBrdLeft"), position.x()));
        position.setY(store.ReadPreference(QStringLiteral("ClpBrdTop"), position.y()));
    }
    g.Frame = QRect(position, QSize(width, height));
    g.Shown = store.ReadPreference(QStringLiteral("Show_ClipBoard"), true);
    return g;
}

void WritePartsListWindowGeometry(PreferenceStore& store, const PartsListWindowGeometry& g)
{
    store.WritePreference(QStringLiteral("ClpBrdLeft"), g.Frame.left());
    store.WritePreference(QStringLiteral("ClpBrdTop"), g.Frame.top());
    store.WritePreference(QStringLiteral("ClpBrdWidth"), g.Frame.width());
    store.WritePreference(QStringLiteral("ClpBrdHeight"), g.Frame.height());
    store.WritePreference(QStringLiteral("Show_ClipBoard"), g.Shown);
}

} // namespace pardex
