/*
 * Drives the real main window over a fixture catalogue to test the clipboard bar. It covers the
 * monitoring and Return-action buttons, what Return does after a part number is typed into
 * EditID1, and which commands the clipboard action menu lists. Each test opens a fresh window over
 * the same temporary folder, whose preference file SetUp seeds before any window reads it. Return
 * actions are chosen by triggering named menu entries after emitting aboutToShow, as opening the
 * menu would. OnlineSearch is replaced by a recorder or a no-op.
 */
#include "app/ui/ClipboardBar.h"
#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/PartsListArea.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "handover/LinkOpener.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace pardex {
namespace {

class ClipboardBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
    }
    // Opens a window with online access off, shows and activates it, and waits up to 20 seconds
    // for start-up. A timeout is recorded as a failure, but the form is still returned.
    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        return form;
    }
    QTemporaryDir m_dir;
};

TEST_F(ClipboardBarTest, ButtonsShowAndSwitchTheMonitorAndTheReturnActions)
{
    auto form = Open();
    auto* monitor = form->findChild<QToolButton*>(QStringLiteral("BtnClipBrdMonitoring"));
    auto* onReturn = form->findChild<QToolButton*>(QStringLiteral("ButtonActionOnReturn"));
    ASSERT_TRUE(monitor && onReturn);
    EXPECT_EQ(monitor->text(), "On");
    // The click toggles monitoring: the text turns to Off and the stored ClipboardMonitoring
    // preference to false.
    QTest::mouseClick(monitor, Qt::LeftButton, {}, QPoint(6, monitor->height() / 2));
    EXPECT_EQ(monitor->text(), "Off");
    EXPECT_FALSE(form->State().Preferences().ClipboardMonitoring);
    // A different image gives a different cache key, so comparing keys shows whether the button
    // swapped its image.
    const qint64 before = onReturn->icon().cacheKey();
    QTest::mouseClick(onReturn, Qt::LeftButton, {}, QPoint(6, onReturn->height() / 2));
    EXPECT_FALSE(form->State().Preferences().ActionOnReturn);
    EXPECT_NE(onReturn->icon().cacheKey(), before); // the off image
}

TEST_F(ClipboardBarTest, ReturnAfterTypingRunsTheReturnActionsOnce)
{
    auto form = Open();
    auto* bar = form->findChild<ClipboardBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList opened;
    // Records the part number shown when the command runs, so the list's length counts how often
    // Return ran it.
    bar->Features().RegisterCommand(
        ProductCommand::OnlineSearch, [&] { opened << form->State().Detail().LabelPartNo; });
    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("EditID1"));
    edit->setFocus();
    // Selecting all lets the typed digits replace any number already in the box.
    edit->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
    // A QByteArray built from a literal holds its six characters without the terminating zero, so
    // only the digits are typed.
    for (const char c : QByteArray("163489"))
        test::TypeCharacter(c);
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(opened, QStringList {"163489"});
}

TEST_F(ClipboardBarTest, ReturnAddsTheProductToTheCurrentPartsListWhenChosen)
{
    auto form = Open();
    auto* parts = form->findChild<PartsListArea*>();
    auto* menu = form->findChild<QMenu*>(QStringLiteral("PopupMenuActionOnReturn"));
    ASSERT_TRUE(parts && menu);
    auto* bar = form->findChild<ClipboardBar*>();
    bar->Features().RegisterCommand(ProductCommand::OnlineSearch, [] {}); // no browser in tests
    // The user ticks "add to parts list" in the Return menu.
    Q_EMIT menu->aboutToShow();
    auto* item = menu->findChild<QAction*>(QStringLiteral("RET_PL"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    // Triggering the checkable entry ticks it and stores a switch of the same name in the
    // preferences.
    item->trigger();
    EXPECT_TRUE(form->State().Preferences().Switches.value("RET_PL"));

    // Counted before Return, so the check compares against the current list's length rather than
    // assuming the list is empty.
    const qsizetype before = parts->State().Lists().Current().Lines.size();
    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("EditID1"));
    edit->setFocus();
    edit->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
    for (const char c : QByteArray("163489"))
        test::TypeCharacter(c);
    test::PressKey(Qt::Key_Return);
    const auto& lines = parts->State().Lists().Current().Lines;
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.last()[PartsListCell::PartNo], "163489");
    // The search box keeps the focus, ready for the next number.
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(ClipboardBarTest, ReturnPutsTheShownProductIntoTheOnlineBasket)
{
    // The desktop as the link opener reaches it: what would be opened is recorded.
    struct RecordingLauncher final : DesktopLauncher {
        // Each path, link or program the window asks to open is recorded and reported as opened,
        // so nothing reaches the desktop.
        QStringList opened;
        bool OpenFile(const QString& path) override
        {
            opened << path;
            return true;
        }
        bool OpenUrl(const QString& url) override
        {
            opened << url;
            return true;
        }
        bool StartProgram(const QString& program, const QStringList&, QString*) override
        {
            opened << program;
            return true;
        }
    } launcher;
    // Set on the shared LinkOpener before the window opens. Restore is declared after launcher, so
    // it is destroyed first and clears the pointer on every exit, including an early ASSERT
    // return, before launcher goes out of scope.
    LinkOpener::Current().SetLauncher(&launcher);
    struct Restore {
        ~Restore() { LinkOpener::Current().SetLauncher(nullptr); }
    } restore;

    auto form = Open();
    auto* menu = form->findChild<QMenu*>(QStringLiteral("PopupMenuActionOnReturn"));
    ASSERT_NE(menu, nullptr);
    form->findChild<ClipboardBar*>()->Features().RegisterCommand(ProductCommand::OnlineSearch, [] {});
    Q_EMIT menu->aboutToShow();
    auto* item = menu->findChild<QAction*>(QStringLiteral("RET_Add2Basket"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(form->State().Preferences().Switches.value("RET_Add2Basket"));

    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("EditID1"));
    edit->setFocus();
    edit->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
    for (const char c : QByteArray("163489"))
        test::TypeCharacter(c);
    test::PressKey(Qt::Key_Return);
    // The detail view's basket button: the product's basket link, not the parts list's basket page
    // (the parts-list toolbar has a button of the same name).
    ASSERT_EQ(launcher.opened.size(), 1) << launcher.opened.join(u' ').toStdString();
    EXPECT_TRUE(launcher.opened[0].startsWith(QLatin1String("http"))) << launcher.opened[0].toStdString();
    EXPECT_TRUE(launcher.opened[0].contains(QLatin1String("163489"))) << launcher.opened[0].toStdString();
}

TEST_F(ClipboardBarTest, ActionMenuLeavesOutCommandsTheWindowHasNot)
{
    auto form = Open();
    auto* menu = form->findChild<QMenu*>(QStringLiteral("PopupMenuActionOnClipboard"));
    ASSERT_NE(menu, nullptr);
    // Actions are listed by object name only after the menu has been filled.
    Q_EMIT menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->findChildren<QAction*>())
        items << action->objectName();
    EXPECT_TRUE(items.contains("ClipboardMonitoringOnOff"));
    EXPECT_TRUE(items.contains("MNU_WindowFlash"));
    EXPECT_FALSE(items.contains("AT_Schemex")); // no drawing program
    EXPECT_FALSE(items.contains("DO_LocalCAD")); // no local CAD assistant
}

} // namespace
} // namespace pardex
