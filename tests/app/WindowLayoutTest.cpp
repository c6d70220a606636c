/*
 * Tests FitWindowLayout, which turns the stored AppPreferences and the screens' rectangles into a
 * WindowLayout whose frame, tree width, panel split and column widths fit. Fitting keeps the frame
 * on a screen, shrinks it to that screen and raises sizes to their minimums, and a screen smaller
 * than the minimum still wins. With no screens the stored frame is kept as it is. The tests also
 * cover StoreWindowLayout, which writes into the preferences only what differs between the
 * restored layout and the current one.
 */
#include "app/WindowLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace pardex {
namespace {

// A single 1280×800 screen at the origin, shared by most cases.
const QList<QRect> OneScreen {QRect(0, 0, 1280, 800)};

// Sets only the stored frame; every other preference keeps its default.
AppPreferences Stored(int left, int top, int width, int height)
{
    AppPreferences p;
    p.WindowPositionLeft = left;
    p.WindowPositionTop = top;
    p.WindowWidth = width;
    p.WindowHeight = height;
    return p;
}

TEST(WindowLayoutTest, TheWindowFitsTheScreenItIsOn)
{
    struct Case {
        const char* name;
        AppPreferences prefs;
        QList<QRect> screens;
        QRect expected;
    };
    const QList<QRect> twoScreens {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    // In "off to the right", left 5000 with width 720 is moved so the right edge meets 1280,
    // giving left 560. "above and left" is clamped to 0,0.
    const Case cases[] = {
        {"fits as stored", Stored(100, 100, 720, 640), OneScreen, QRect(100, 100, 720, 640)},
        {"huge size", Stored(100, 100, 50000, 50000), OneScreen, QRect(0, 0, 1280, 800)},
        {"off to the right", Stored(5000, 100, 720, 640), OneScreen, QRect(560, 100, 720, 640)},
        {"above and left", Stored(-900, -900, 720, 640), OneScreen, QRect(0, 0, 720, 640)},
        {"tiny size", Stored(100, 100, 3, -7), OneScreen, QRect(100, 100, WindowMinimumWidth, WindowMinimumHeight)},
        {"extreme values", Stored(INT_MAX, INT_MIN, INT_MAX, INT_MAX), OneScreen, QRect(0, 0, 1280, 800)},
        {"second screen", Stored(1400, 50, 1800, 1000), twoScreens, QRect(1400, 50, 1800, 1000)},
        {"screen smaller than the minimum", Stored(0, 0, 720, 640), {QRect(0, 0, 400, 300)}, QRect(0, 0, 400, 300)},
        {"no screens", Stored(10, 20, 50000, 50000), {}, QRect(10, 20, 50000, 50000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitWindowLayout(c.prefs, c.screens).Frame, c.expected);
    }
}

TEST(WindowLayoutTest, PanelsAndColumnsFitTheWindow)
{
    AppPreferences p = Stored(0, 0, 800, 600);
    p.TreeWidth = 5000;
    p.PanelSubTop = 90000;
    p.ColWidth = {12, 100000, -5, 80};
    const WindowLayout layout = FitWindowLayout(p, OneScreen);
    // The tree is capped so the right side keeps RightSideMinimumWidth: 800 minus that minimum.
    // The split likewise leaves ListAreaMinimumHeight below it.
    EXPECT_EQ(layout.TreeWidth, 800 - RightSideMinimumWidth);
    EXPECT_EQ(layout.PanelSubTop, 600 - ListAreaMinimumHeight);
    // Each column is clamped on its own: 100000 falls to four window minimum widths, -5 rises to
    // ColumnMinimumWidth, and 12 and 80 are kept.
    EXPECT_EQ(layout.ColWidth, (QList<int> {12, 4 * WindowMinimumWidth, ColumnMinimumWidth, 80}));

    p.TreeWidth = -30;
    // An empty PanelSubTop falls back to PanelSubTopMinimum, and the negative tree width rises to
    // TreeMinimumWidth.
    p.PanelSubTop.reset();
    const WindowLayout defaults = FitWindowLayout(p, OneScreen);
    EXPECT_EQ(defaults.TreeWidth, TreeMinimumWidth);
    EXPECT_EQ(defaults.PanelSubTop, PanelSubTopMinimum);
}

TEST(WindowLayoutTest, AFittedValueIsNeverWrittenBack)
{
    AppPreferences p = Stored(100, 100, 50000, 50000);
    p.TreeWidth = 9000;
    p.PanelSubTop = 70000;
    p.ColWidth = {12, 300};
    const WindowLayout restored = FitWindowLayout(p, OneScreen);

    // Closed without changes: every stored value stays as it was.
    AppPreferences unchanged = p;
    // Passing the restored layout as both the old and the current layout means nothing changed, so
    // the fitted 1280×800 frame must not replace the stored 50000.
    StoreWindowLayout(unchanged, restored, restored);
    EXPECT_EQ(unchanged.WindowWidth, 50000);
    EXPECT_EQ(unchanged.WindowHeight, 50000);
    EXPECT_EQ(unchanged.WindowPositionLeft, 100);
    EXPECT_EQ(unchanged.TreeWidth, 9000);
    EXPECT_EQ(unchanged.PanelSubTop, 70000);
    EXPECT_EQ(unchanged.ColWidth, (QList<int> {12, 300}));

    // What the user changed is stored; the rest keeps its stored form.
    WindowLayout current = restored;
    // Only the width, the split and column 1 differ from the restored layout. Height, tree width
    // and column 0 keep their stored, unfitted values.
    current.Frame.setWidth(1000);
    current.PanelSubTop = 200;
    current.ColWidth[1] = 250;
    AppPreferences changed = p;
    StoreWindowLayout(changed, restored, current);
    EXPECT_EQ(changed.WindowWidth, 1000);
    EXPECT_EQ(changed.WindowHeight, 50000);
    EXPECT_EQ(changed.PanelSubTop, 200);
    EXPECT_EQ(changed.TreeWidth, 9000);
    EXPECT_EQ(changed.ColWidth, (QList<int> {12, 250}));
}

} // namespace
} // namespace pardex
