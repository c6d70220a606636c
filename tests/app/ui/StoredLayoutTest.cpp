// Stored window geometry and panel sizes from a larger screen or a damaged settings file: the
// window fits them to the screen, stays usable, and writes back only what the user changed.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace pardex {
namespace {

// Writes sizes far larger than any screen and a far negative left edge, opens the window, and then
// checks that the stored values come back unchanged because the user resized nothing.
TEST(StoredLayoutTest, AHugeStoredWindowIsFittedAndNeverWrittenBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::WriteAppFixtureCatalogue(dir.filePath(QStringLiteral("catalogue"))));
    const QString settings = dir.filePath(QStringLiteral("Pardex.ini"));
    {
        auto store = PreferenceStore::OpenFile(settings);
        store->WritePreference(QStringLiteral("WindowWidth"), 50000);
        store->WritePreference(QStringLiteral("WindowHeight"), 50000);
        store->WritePreference(QStringLiteral("WindowPositionLeft"), -40000);
        store->WritePreference(QStringLiteral("PanelSubTop"), 90000);
        store->WritePreference(QStringLiteral("TreeWidth"), 70000);
        store->Sync();
    }
    // The available geometry leaves out space the platform reserves, such as panels, so the window
    // must fit inside what is left.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        StartupOptions options;
        options.CatalogueDir = dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(settings);
        options.Online = false;
        MainForm form(std::move(options));
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().StartupCompleted(); }, 20000));
        // Lets pending layout and resize events run before any size is measured.
        QTest::qWait(20);
        EXPECT_LE(form.width(), screen.width());
        EXPECT_LE(form.height(), screen.height());
        // Only the left edge is checked for position; the stored left of -40000 must be pulled
        // back onto the screen.
        EXPECT_GE(form.x(), screen.left());
        // The search box and the list are on the window and can be used.
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("EditID1"));
        auto* list = form.findChild<QTreeView*>(QStringLiteral("ProductList"));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(list, nullptr);
        // Both pointers are cast to QWidget so that the initializer list has a single element
        // type.
        for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(list)}) {
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_TRUE(widget->isVisible());
            // mapTo gives the widget's top-left corner in window coordinates; together with its
            // size this is the rectangle that must lie inside the window.
            const QRect onWindow(widget->mapTo(&form, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(form.rect().contains(onWindow))
                << onWindow.x() << "," << onWindow.y() << " " << onWindow.width() << "x" << onWindow.height();
            // Guards against a layout that keeps the widget inside the window but squeezes it to a
            // sliver.
            EXPECT_GT(widget->height(), 10);
        }
        // The window is closed and destroyed inside this scope, so anything it writes on closing
        // is in the file before it is read back below.
        form.close();
    }
    // A fresh store reads the file after the window has gone; all five values must still be the
    // originals, for example WindowWidth 50000 and not the fitted screen width.
    auto store = PreferenceStore::OpenFile(settings);
    EXPECT_EQ(store->ReadPreference(QStringLiteral("WindowWidth"), 0), 50000);
    EXPECT_EQ(store->ReadPreference(QStringLiteral("WindowHeight"), 0), 50000);
    EXPECT_EQ(store->ReadPreference(QStringLiteral("WindowPositionLeft"), 0), -40000);
    EXPECT_EQ(store->ReadPreference(QStringLiteral("PanelSubTop"), 0), 90000);
    EXPECT_EQ(store->ReadPreference(QStringLiteral("TreeWidth"), 0), 70000);
}

// A first start at the default size and at 1024 x 700: the upper panel is as high as the shown
// product's details need, so no label or button in it is squeezed or cut off.
TEST(StoredLayoutTest, AtFirstStartNothingInTheUpperPanelIsCutOff)
{
    // An invalid QSize stands for a first start with no stored size, so the window uses its
    // default; 1024 x 700 is stored explicitly.
    for (const QSize size : {QSize(), QSize(1024, 700)}) {
        // The default case traces as -1, the width of an invalid QSize.
        SCOPED_TRACE(size.width());
        QTemporaryDir dir;
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(dir.filePath(QStringLiteral("catalogue"))));
        const QString settings = dir.filePath(QStringLiteral("Pardex.ini"));
        // Only a valid size is written, so in the default case the settings file does not exist
        // when the window opens.
        if (size.isValid()) {
            auto store = PreferenceStore::OpenFile(settings);
            store->WritePreference(QStringLiteral("WindowWidth"), size.width());
            store->WritePreference(QStringLiteral("WindowHeight"), size.height());
            store->Sync();
        }
        StartupOptions options;
        options.CatalogueDir = dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(settings);
        options.Online = false;
        MainForm form(std::move(options));
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().StartupCompleted(); }, 20000));
        QTest::qWait(20);
        auto* panel = form.findChild<QWidget*>(QStringLiteral("PanelSub"));
        ASSERT_NE(panel, nullptr);
        int checked = 0;
        // findChildren searches recursively, so nested labels and buttons of the panel are checked
        // too.
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            // Hidden widgets, the internal children of line edits and unnamed widgets are skipped,
            // so only the panel's own named controls are measured.
            if (!widget->isVisibleTo(&form) || widget->parentWidget()->inherits("QLineEdit")
                || widget->objectName().isEmpty())
                continue;
            SCOPED_TRACE(widget->objectName().toStdString());
            const QRect onPanel(widget->mapTo(panel, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(panel->rect().contains(onPanel))
                << onPanel.x() << "," << onPanel.y() << " " << onPanel.width() << "x" << onPanel.height();
            // Some widgets report no minimum size hint; for those only the containment check
            // applies.
            const QSize least = widget->minimumSizeHint();
            if (least.isValid()) {
                EXPECT_GE(widget->height(), least.height());
            }
            ++checked;
        }
        // More than five checked widgets prove that the loop really inspected the panel and did
        // not pass because everything was skipped.
        EXPECT_GT(checked, 5);
    }
}

} // namespace
} // namespace pardex
