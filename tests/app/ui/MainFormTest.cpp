/*
 * Drives the main window on the fixture catalogue. Each test writes the catalogue and a preference
 * file into a temporary folder, and Open builds and shows a MainForm offline, then waits for
 * start-up. The tests type into the search box and check the detail labels and the list's current
 * row. They switch language and zoom, then close and reopen the window to see the stored state
 * come back. They also capture the addresses both search buttons hand to the desktop, follow the
 * type filter's placement over column 1, and load customer files that add columns, a key panel and
 * an expiry reminder box.
 */
#include "app/ui/MainForm.h"
#include "app/AppFixture.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "catalogue/Language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

namespace pardex {
namespace {

// Every test starts from a fresh temporary folder, so no stored preference or window state carries
// over from another test.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
    }

    // An empty customerDir means no customer folder. The filter test relies on this when it
    // expects the customer buttons to be hidden.
    std::unique_ptr<MainForm> Open(const QString& customerDir = QString())
    {
        StartupOptions options;
        options.CustomerDir = customerDir;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false; // no request leaves the test for the maker's site
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        // Waits up to 20 s for start-up. A timeout is recorded, and the form is returned anyway.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        return form;
    }
    // Looks a child up by object name. A missing child is recorded as a failure that names it, and
    // null is returned.
    template <typename T> static T* Child(QWidget& form, const char* name)
    {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QString Text(QWidget& form, const char* name) { return Child<QLabel>(form, name)->text(); }

    QTemporaryDir m_dir;
};

// The first form lives in the inner block and is closed and destroyed there. The second Open then
// reads what the first one stored.
TEST_F(MainFormTest, TypeSwitchLanguageCloseAndRestart)
{
    QString partNo;
    QString typeCode;
    {
        auto form = Open();
        // With fresh preferences, the window starts on product 8100554 with its type code in the
        // search box.
        EXPECT_EQ(Text(*form, "LabelPartNo"), QStringLiteral("8100554"));
        auto* edit = Child<QLineEdit>(*form, "EditID1");
        EXPECT_EQ(edit->text(), QStringLiteral("LMWP-GF-10-10-K-A"));

        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The prefix "1634" is enough to find part 163489.
        QTest::keyClicks(edit, QStringLiteral("1634"));
        partNo = Text(*form, "LabelPartNo");
        EXPECT_EQ(partNo, QStringLiteral("163489"));
        auto* list = Child<QTreeView>(*form, "ProductList");
        // The list's current row follows the found product: column 2 holds its part number and
        // column 1 its type code.
        const QModelIndex current = list->currentIndex();
        ASSERT_TRUE(current.isValid());
        EXPECT_EQ(current.siblingAtColumn(2).data().toString(), partNo);
        typeCode = Text(*form, "LabelTypeCode");
        EXPECT_EQ(current.siblingAtColumn(1).data().toString(), typeCode);

        // Lower-case typing becomes upper case; a type code is found as well.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("kvra"));
        EXPECT_EQ(edit->text(), QStringLiteral("KVRA"));
        EXPECT_EQ(Text(*form, "LabelTypeCode"), QStringLiteral("KVRA-32-100-KXVA-N3"));

        // A type code with a length: the length box appears with the length.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The typed code carries the length 120. It finds part 9997, whose list type code leaves
        // that position blank ("PLM-32-    -KXV-A"), and the 120 goes to the length box.
        QTest::keyClicks(edit, QStringLiteral("PLM-32-120-KXV-A"));
        EXPECT_EQ(Text(*form, "LabelPartNo"), QStringLiteral("9997"));
        EXPECT_EQ(Text(*form, "LabelTypeCode"), QStringLiteral("PLM-32-120-KXV-A"));
        EXPECT_TRUE(Child<QWidget>(*form, "Panel_XLength")->isVisibleTo(form.get()));
        EXPECT_EQ(Child<QLineEdit>(*form, "Edit_X")->text(), QStringLiteral("120"));

        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("KVRA"));
        // The part number for "KVRA" is what the restarted window must show again.
        partNo = Text(*form, "LabelPartNo");

        auto* language = Child<QComboBox>(*form, "LanguageCB");
        // The caption is read before switching, so the German caption can be compared with it.
        const QString englishCaption = list->model()->headerData(3, Qt::Horizontal).toString();
        // Arabic switches the layout to right-to-left, and German switches it back.
        language->setCurrentIndex(LanguagePosition::Arabic);
        EXPECT_EQ(form->layoutDirection(), Qt::RightToLeft);
        language->setCurrentIndex(LanguagePosition::German);
        EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);
        EXPECT_NE(list->model()->headerData(3, Qt::Horizontal).toString(), englishCaption);
        EXPECT_EQ(list->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("L4:43"));
        auto* zoomPlus = Child<QToolButton>(*form, "ButtonZoomPlus");
        // Two clicks must give 116%, a value the restarted window has to keep.
        QTest::mouseClick(zoomPlus, Qt::LeftButton);
        QTest::mouseClick(zoomPlus, Qt::LeftButton);
        EXPECT_EQ(Text(*form, "LabelZoom"), QStringLiteral("116%"));
        // Resized before closing, so 900×700 is the size stored for the restart.
        form->resize(900, 700);
        form->close();
    }
    auto form = Open();
    EXPECT_EQ(Text(*form, "LabelPartNo"), partNo);
    EXPECT_EQ(Child<QLineEdit>(*form, "EditID1")->text(), QStringLiteral("KVRA"));
    EXPECT_EQ(Child<QComboBox>(*form, "LanguageCB")->currentIndex(), LanguagePosition::German);
    // As stored, as far as the screen allows.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored size is clamped to the available screen area. On an 800-pixel-wide screen, the
    // expected width would be 800.
    EXPECT_EQ(form->size(), QSize(std::min(900, screen.width()), std::min(700, screen.height())));
    EXPECT_EQ(Text(*form, "LabelZoom"), QStringLiteral("116%"));
}

TEST_F(MainFormTest, ArrowKeysMoveTheFocusedRowAndTheDetail)
{
    auto form = Open();
    auto* list = Child<QTreeView>(*form, "ProductList");
    auto* edit = Child<QLineEdit>(*form, "EditID1");
    edit->setFocus();
    // Down in the search box moves the focus to the list. The next Down moves the current row.
    QTest::keyClick(edit, Qt::Key_Down); // focus moves to the list
    const QString before = Text(*form, "LabelPartNo");
    QTest::keyClick(list, Qt::Key_Down);
    const QString after = Text(*form, "LabelPartNo");
    EXPECT_NE(after, before);
    EXPECT_EQ(list->currentIndex().siblingAtColumn(2).data().toString(), after);
    // After the move, the search box shows the new row's type code.
    EXPECT_EQ(edit->text(), Text(*form, "LabelTypeCode"));
}

// Receives the addresses the window hands to the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order the handlers received them.
    QList<QUrl> Urls;
public Q_SLOTS:
    // The slot name must match the "Open" string passed to setUrlHandler. Q_OBJECT here needs the
    // moc include at the end of the file.
    void Open(const QUrl& url) { Urls.append(url); }
};

TEST_F(MainFormTest, BothSearchButtonsSearchTheTypedTextOnline)
{
    auto form = Open();
    const QString typed = Child<QLineEdit>(*form, "EditID1")->text();
    ASSERT_FALSE(typed.isEmpty());
    UrlCatcher catcher;
    // Both schemes are routed to the catcher so that no browser opens. They are unset before the
    // ASSERTs, so a failing check cannot leave them in place.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
    Child<QToolButton>(*form, "RightButton")->click();
    auto* inBox = Child<QAction>(*form, "EditID2SearchButton");
    ASSERT_NE(inBox, nullptr);
    inBox->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // One address per button, and both buttons must produce the same address.
    ASSERT_EQ(catcher.Urls.size(), 2);
    EXPECT_EQ(catcher.Urls[0], catcher.Urls[1]);
    // The address is compared in fully decoded form, so percent-encoding cannot hide the typed
    // text.
    EXPECT_TRUE(catcher.Urls[0].toString(QUrl::FullyDecoded).contains(typed))
        << catcher.Urls[0].toString().toStdString();
}

TEST_F(MainFormTest, TypeFilterNarrowsTheListAndFollowsTheColumn)
{
    auto form = Open();
    auto* list = Child<QTreeView>(*form, "ProductList");
    auto* panel = Child<QWidget>(*form, "PanelFilterType");
    auto* box = Child<QLineEdit>(*form, "FilterByType");
    auto* core = Child<QToolButton>(*form, "BtnFilterCoreRange");
    // The label shows shown/total rows: 4 of 4 before any filter.
    EXPECT_EQ(Text(*form, "NoOfItemsInProductList"), QStringLiteral("4/4"));
    // The collapsed panel is 22 pixels wide and the opened one 122, which is 100 more.
    EXPECT_EQ(panel->width(), 22);
    EXPECT_FALSE(box->isVisibleTo(form.get()));
    EXPECT_EQ(core->text(), QStringLiteral("★"));
    // Without customer data there are no product-filter buttons and no key panel.
    EXPECT_FALSE(Child<QToolButton>(*form, "BtnFilterProductList1")->isVisibleTo(form.get()));
    EXPECT_FALSE(Child<QWidget>(*form, "PanelAddSearchKey")->isVisibleTo(form.get()));

    QTest::mouseClick(Child<QToolButton>(*form, "ImageFilterTypeOFF"), Qt::LeftButton);
    EXPECT_EQ(panel->width(), 122);
    EXPECT_TRUE(box->isVisibleTo(form.get()));
    EXPECT_TRUE(Child<QToolButton>(*form, "ImageFilterTypeON")->isVisibleTo(form.get()));
    // The pattern is upper-cased as typed. *KXV?A matches only "PLM-32-    -KXV-A": the * takes
    // everything before KXV and the ? takes the '-'.
    QTest::keyClicks(box, QStringLiteral("*kxv?a"));
    EXPECT_EQ(box->text(), QStringLiteral("*KXV?A"));
    EXPECT_EQ(Text(*form, "NoOfItemsInProductList"), QStringLiteral("1/4"));
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), QStringLiteral("PLM-32-    -KXV-A"));

    // The controls sit over column 1 and follow its width.
    QHeaderView* header = list->header();
    // The exclusive right edge of column 1, in viewport coordinates.
    const int right = header->sectionViewportPosition(1) + header->sectionSize(1);
    // geometry().right() is the last pixel, so +1 gives the exclusive edge. The core button ends
    // at the column's edge, and the panel ends where the button begins.
    EXPECT_EQ(core->geometry().right() + 1, right);
    EXPECT_EQ(panel->geometry().right() + 1, core->geometry().left());
    // Widening column 1 by 40 moves the core button right by 40.
    header->resizeSection(1, header->sectionSize(1) + 40);
    EXPECT_EQ(core->geometry().right() + 1, right + 40);

    QTest::mouseClick(Child<QToolButton>(*form, "ImageFilterTypeON"), Qt::LeftButton);
    EXPECT_EQ(panel->width(), 22);
    EXPECT_EQ(Text(*form, "NoOfItemsInProductList"), QStringLiteral("4/4"));
}

TEST_F(MainFormTest, CustomerColumnsKeyPanelAndTheExpiryReminder)
{
    const QString folder = m_dir.filePath(QStringLiteral("customer"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Writes one customer file. An ASSERT failing inside this lambda returns only from the lambda,
    // and the test goes on.
    const auto write = [&](const char* name, const char* text) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Its expiration date is already past, so start-up raises the reminder with ExpirationTitle as
    // the box title.
    write("AdditionalInformation1.txt",
        "[Settings]\nAdditionalInformationDescription=Stock\nShowFilter=1\nExpirationDate=31-12-2022\n"
        "ExpirationTitle=Old stock list\n[Additional_Information]\n163489=12\n");
    write("AdditionalSearchkey.txt",
        "[Settings]\nAdditionalSearchDescription=Material no.\n[Additional_SearchKey]\n4711=163489\n");
    auto form = Open(folder);
    auto* list = Child<QTreeView>(*form, "ProductList");
    // Column 5 holds the first information file. Column 6 stays hidden because no second file
    // exists.
    EXPECT_FALSE(list->isColumnHidden(5));
    EXPECT_TRUE(list->isColumnHidden(6));
    EXPECT_EQ(list->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Stock"));
    EXPECT_TRUE(Child<QWidget>(*form, "PanelFilterAddInfo1")->isVisibleTo(form.get()));
    EXPECT_FALSE(Child<QWidget>(*form, "PanelFilterAddInfo2")->isVisibleTo(form.get()));
    EXPECT_TRUE(Child<QWidget>(*form, "PanelAddSearchKey")->isVisibleTo(form.get()));
    // One customer key line gives one entry in the box.
    EXPECT_EQ(Child<QComboBox>(*form, "CustNoCB")->count(), 1);
    // The legend is the AdditionalSearchDescription with a space on each side.
    EXPECT_EQ(Text(*form, "LabelCustNoLegend"), QStringLiteral(" Material no. "));

    // The expired file is named in one box that does not hold up the start.
    const QList<QMessageBox*> boxes = form->findChildren<QMessageBox*>(QStringLiteral("ExpiryReminder"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->windowTitle(), QStringLiteral("Old stock list"));
    EXPECT_TRUE(boxes[0]->text().endsWith(QStringLiteral("AdditionalInformation1.txt")));

    // Return closes the box; a number typed next replaces the type code the search box shows.
    form->activateWindow();
    // Return must reach the reminder, so the test waits until the focus lies inside the box.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() && boxes[0]->isAncestorOf(QApplication::focusWidget()); }, 5000));
    // A QPointer becomes null if closing deletes the box, so the wait below works either way.
    QPointer<QMessageBox> box = boxes[0];
    test::PressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); }, 5000));
    auto* edit = Child<QLineEdit>(*form, "EditID1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
    // Once the box is gone, the search box has the focus with all its text selected, so the first
    // typed digit replaces the type code.
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->selectedText() == edit->text(); }, 5000));
    // The focus must stay in the search box after every digit.
    for (const char c : std::string("163489")) {
        test::TypeCharacter(c);
        ASSERT_EQ(QApplication::focusWidget(), edit);
    }
    EXPECT_EQ(edit->text(), QStringLiteral("163489"));
    EXPECT_EQ(Text(*form, "LabelPartNo"), QStringLiteral("163489"));
}

} // namespace
} // namespace pardex

#include "MainFormTest.moc"
