// The hand-over in the real window (offscreen): Ctrl+C on the list, "Copy all" through its dialog,
// the link menu's items and the QR window, checked on the clipboard as another program reads it.

#include "app/AppFixture.h"
#include "app/ui/HandoverWiring.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "handover/LinkOpener.h"
#include "handover/ShareLink.h"
#include "handover/ui/LinkMenu.h"
#include "handover/ui/QrWindow.h"
#include "support/RecordingLauncher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

namespace pardex {
namespace {

using test::PressKey;
using test::TypeCharacter;

// Starts the real main window offscreen on a fixture catalogue in a temporary folder, with online
// access off, and waits until it is active and start-up has completed (at most 20 seconds). The
// list and the hand-over wiring are found by object name, and the clipboard is emptied so each
// test sees only what it put there.
class HandoverUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        // ProductRange is written into the same preference file the window's store opens below,
        // before the window exists, so start-up reads it.
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->show();
        m_form->activateWindow();
        // Key presses go to the active window, so typing can only begin once it is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->State().StartupCompleted(); }, 20000));
        m_list = m_form->findChild<QTreeView*>(QStringLiteral("ProductList"));
        m_wiring = m_form->findChild<HandoverWiring*>(QStringLiteral("HandoverWiring"));
        ASSERT_NE(m_list, nullptr);
        ASSERT_NE(m_wiring, nullptr);
        QApplication::clipboard()->clear();
    }

    // Types the part number into the search box key by key, then clicks its row in the list.
    void FindAndFocusList(const char* partNo)
    {
        ClearSearchBox();
        for (const char* p = partNo; *p; ++p)
            TypeCharacter(*p);
        // The detail panel showing this part number proves the search found the product.
        ASSERT_EQ(m_form->State().Detail().LabelPartNo, QString::fromLatin1(partNo));
        const QModelIndex current = m_list->currentIndex();
        ASSERT_TRUE(current.isValid());
        // Clicking the current row moves the keyboard focus into the list, where Ctrl+C copies the
        // product rather than the search text.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->visualRect(current).center());
        ASSERT_EQ(QApplication::focusWidget(), m_list);
    }

    // The search box has the focus after start-up; Ctrl+A and Backspace empty it.
    void ClearSearchBox()
    {
        ASSERT_EQ(QApplication::focusWidget(), m_form->findChild<QLineEdit*>(QStringLiteral("EditID1")));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
    }

    // Declared before m_form, so the window is destroyed first and the folder holding its
    // catalogue and preferences is removed only afterwards.
    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
    QTreeView* m_list = nullptr;
    HandoverWiring* m_wiring = nullptr;
};

// The list copies part number and type code, tab-separated; of the wiring's two marks only
// OwnChange is set by it.
TEST_F(HandoverUiTest, CtrlCOnTheListCopiesPartNumberAndType)
{
    FindAndFocusList("163489");
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("163489\tKVRA-32-100-KXVA-N3"));
    EXPECT_FALSE(m_wiring->Marks().OwnCopy());
    EXPECT_TRUE(m_wiring->Marks().OwnChange());
}

// Typing 1634, selecting all and copying puts only the box text on the clipboard.
TEST_F(HandoverUiTest, CtrlCInTheSearchBoxCopiesItsSelection)
{
    ClearSearchBox();
    for (const char c : {'1', '6', '3', '4'})
        TypeCharacter(c);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1634"));
}

// Presses a button of the dialog that is about to open, as the user would once it shows.
void PressInNextDialog(const char* button)
{
    // The zero-delay timer fires inside the event loop the modal dialog runs. It waits up to five
    // seconds for the dialog and then clicks the named button; a failing ASSERT here only leaves
    // the lambda.
    QTimer::singleShot(0, [button] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

// Ctrl+Shift+C opens the copy-all dialog and OK copies: the clipboard holds the HTML summary,
// identical to the wiring's LastSummary, and a text with the part number.
TEST_F(HandoverUiTest, CopyAllPutsTextAndHtmlTogether)
{
    FindAndFocusList("163489");
    PressInNextDialog("BtnOK");
    // Press and release go to the list: the dialog runs between them.
    QTest::keyClick(test::KeyTarget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains(QLatin1String("KVRA-32-100-KXVA-N3")));
    EXPECT_TRUE(data->html().startsWith(QLatin1String("<body><br><table")));
    EXPECT_TRUE(data->text().contains(QLatin1String("163489")));
    EXPECT_EQ(data->html(), m_wiring->Handover().LastSummary().Html);
    EXPECT_TRUE(m_wiring->Marks().OwnChange());
    // The choices were kept in the preferences.
    EXPECT_TRUE(m_form->State().Store().Contains(QStringLiteral("MulitSelect1")));
}

// With text selected in the search box, Copy all copies that text only: no dialog opens and no
// HTML is set.
TEST_F(HandoverUiTest, CopyAllWithTextSelectedInTheBoxCopiesThatText)
{
    ClearSearchBox();
    for (const char c : {'1', '6', '3', '4', '8', '9'})
        TypeCharacter(c);
    PressKey(Qt::Key_Home, Qt::ShiftModifier); // the whole box selected, no dialog follows
    auto* button = m_form->findChild<QToolButton*>(QStringLiteral("BtnCopyAll"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("163489"));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());
}

// The Copy all button on a focused product opens the same dialog as the keys, and OK leaves HTML
// holding the part number.
TEST_F(HandoverUiTest, TheCopyAllButtonOpensTheSameDialog)
{
    FindAndFocusList("163489");
    auto* button = m_form->findChild<QToolButton*>(QStringLiteral("BtnCopyAll"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    PressInNextDialog("BtnOK");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(QLatin1String("163489")));
}

TEST_F(HandoverUiTest, LinkMenuCopiesTheAddressOrTheLinkWithItsLanguage)
{
    FindAndFocusList("163489");
    const QString url = QStringLiteral("https://www.orvex.example/gb/en/a/163489");
    // LinkMenu gets the hand-over, a caption and an address, and names its items so they can be
    // found by object name.
    LinkMenu menu(m_wiring->Handover(), QStringLiteral("Data sheet"), url);
    const auto action = [&](const char* name) {
        QAction* a = menu.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    // LinkCopyAddress copies the bare address; LinkCopy copies an HTML anchor with the caption and
    // a text line caption --> address.
    action("LinkCopyAddress")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), url);
    action("LinkCopy")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->html().contains(QLatin1String("href=\"") + url + QLatin1String("\">Data sheet</a>")));
    EXPECT_TRUE(data->text().contains(QLatin1String("Data sheet --> ") + url));
    EXPECT_NE(menu.findChild<QMenu*>(QStringLiteral("LinkQRCode")), nullptr);

    // For a javascript: address every item except the separators is disabled.
    LinkMenu unsafe(m_wiring->Handover(), QStringLiteral("x"), QStringLiteral("javascript:alert(1)"));
    for (QAction* a : unsafe.actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        }
    }
}

TEST_F(HandoverUiTest, TheSearchButtonsMenuNamesItsSearchInEveryItem)
{
    FindAndFocusList("163489");
    auto* search = m_form->findChild<QToolButton*>(QStringLiteral("RightButton"));
    ASSERT_NE(search, nullptr);
    // A context-menu event on the search button opens a LinkMenu on the form's online search
    // address.
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, search->rect().center(), search->mapToGlobal(search->rect().center()));
    QApplication::sendEvent(search, &event);
    auto* menu = m_form->findChild<LinkMenu*>(QStringLiteral("LinkMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Url(), m_form->State().OnlineSearchAddress());
    // The box holds the clicked row's type code; the product page searches it.
    EXPECT_TRUE(menu->Url().contains(QLatin1String("KVRA-32-100-KXVA-N3"))) << menu->Url().toStdString();
    auto* copy = menu->findChild<QAction*>(QStringLiteral("CopySearch"));
    auto* mail = menu->findChild<QAction*>(QStringLiteral("OutlookSearch"));
    auto* address = menu->findChild<QAction*>(QStringLiteral("LinkCopyAddress"));
    ASSERT_TRUE(copy && mail && address);
    // The button's hint (the fixture language's hint, search caption and copy word are their line
    // names), then " -> " and what the item does; the menu shows the hint's "\n\r" as one line.
    const QString hint = QStringLiteral("L10:14 / L10:44 (L10:13):\n\rKVRA-32-100-KXVA-N3");
    EXPECT_EQ(copy->text(), hint + QStringLiteral(" -> L10:28"));
    EXPECT_EQ(mail->text(), hint + QStringLiteral(" -> Outlook"));
    // The tooltip carries the same type code the search uses.
    EXPECT_EQ(search->toolTip().contains(QLatin1String("KVRA-32-100-KXVA-N3")), true);
    EXPECT_EQ(address->text(), QStringLiteral("Copy Link"));
    // Copy Link copies the search address itself.
    address->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), menu->Url());
    menu->close();
}

// The label's copy menu is reached the same way; item 7, counting from zero, is used, so at least
// eight items must exist.
TEST_F(HandoverUiTest, TheLabelsCopyMenuOffersEveryShortCopy)
{
    FindAndFocusList("163489");
    auto* label = m_form->findChild<QLabel*>(QStringLiteral("LabelTypeCode"));
    ASSERT_NE(label, nullptr);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &event);
    auto* menu = m_form->findChild<QMenu*>(QStringLiteral("CopyMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 8);
    actions[7]->trigger(); // description, code, part number
    EXPECT_EQ(QApplication::clipboard()->text(),
        m_form->State().Detail().LabelDESCRIPTION + QStringLiteral("\tKVRA-32-100-KXVA-N3\t163489"));
    menu->close();
}

TEST_F(HandoverUiTest, TheCopyMenuPutsTheTableLineOnTheClipboardAndIntoAMail)
{
    // The wiring's launcher is replaced, so the mail step below is recorded here.
    test::RecordingLauncher launcher;
    m_wiring->Handover().SetLauncher(&launcher);
    FindAndFocusList("163489");
    auto* label = m_form->findChild<QLabel*>(QStringLiteral("LabelPartNo"));
    ASSERT_NE(label, nullptr);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &event);
    auto* menu = m_form->findChild<QMenu*>(QStringLiteral("CopyMenu"));
    ASSERT_NE(menu, nullptr);
    auto* table = menu->findChild<QAction*>(QStringLiteral("CopyTableLine"));
    auto* mail = menu->findChild<QAction*>(QStringLiteral("OutlookTableLine"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->text(), QStringLiteral("Outlook [Table Line]"));

    // The table line copy opens no dialog: the HTML starts with a presentation table, the second
    // text line after the header holds the part number, and nothing is opened or started.
    table->trigger(); // no dialog: the stored options
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->html().startsWith(QLatin1String("<table role=\"presentation\""))) << data->html().toStdString();
    EXPECT_TRUE(data->text().split(QStringLiteral("\r\n")).value(1).contains(QLatin1String("163489\t")));
    EXPECT_TRUE(launcher.files.isEmpty());
    EXPECT_TRUE(launcher.started.isEmpty());

    // The mail item puts the same summary on the clipboard, then either opens one draft file or
    // starts one program.
    mail->trigger();
    EXPECT_EQ(QApplication::clipboard()->mimeData()->html(), m_wiring->Handover().LastSummary().Html);
    // The draft, or Thunderbird's compose window where it is installed.
    ASSERT_EQ(launcher.files.size() + launcher.started.size(), 1);
    if (!launcher.files.isEmpty()) {
        QFile eml(launcher.files[0]);
        ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
        const QString draft = QString::fromUtf8(eml.readAll());
        // The Subject header's text runs to the next CR LF; it ends in the part number and a
        // blank, as the subject does when no labels follow.
        const QString subject = draft.section(QStringLiteral("\r\nSubject: "), 1).section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_TRUE(subject.endsWith(QLatin1String(" 163489 "))) << draft.left(300).toStdString();
    }
    menu->close();
}

// The program's link opener reaches the desktop through launcher while it lives.
struct LinkOpenerOn {
    // Points the shared opener at the test's launcher and empties its browser list, so web
    // addresses go to the launcher's default-browser route. The destructor drops the launcher
    // again but leaves the list empty.
    explicit LinkOpenerOn(DesktopLauncher& launcher)
    {
        LinkOpener::Current().SetLauncher(&launcher);
        LinkOpener::Current().SetBrowsers({});
    }
    ~LinkOpenerOn() { LinkOpener::Current().SetLauncher(nullptr); }
};

TEST_F(HandoverUiTest, TheSelectionsCompareButtonOpensTheComparisonAndItsMenuShowsTheQrCode)
{
    test::RecordingLauncher launcher;
    m_wiring->Handover().SetLauncher(&launcher);
    // Declared after launcher, so it is destroyed first and the shared opener does not keep the
    // launcher past its life.
    const LinkOpenerOn opener(launcher);
    FindAndFocusList("163489");
    const QModelIndex first = m_list->currentIndex();
    // The second row is the one below, or the one above when the product is last in the list.
    const QModelIndex other
        = m_list->indexBelow(first).isValid() ? m_list->indexBelow(first) : m_list->indexAbove(first);
    ASSERT_TRUE(other.isValid());
    // Shift-click extends the selection to two rows, after which the compare button is waited for.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ShiftModifier, m_list->visualRect(other).center());
    auto* compare = m_form->findChild<QToolButton*>(QStringLiteral("BtnCompareMulti"));
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return compare->isVisible() && compare->isEnabled(); }, 2000));

    // Clicking compare opens exactly one address through the opener, and it holds the part number.
    QTest::mouseClick(compare, Qt::LeftButton);
    ASSERT_EQ(launcher.urls.size(), 1);
    EXPECT_TRUE(launcher.urls[0].contains(QLatin1String("163489"))) << launcher.urls[0].toStdString();

    QContextMenuEvent event(
        QContextMenuEvent::Mouse, compare->rect().center(), compare->mapToGlobal(compare->rect().center()));
    QApplication::sendEvent(compare, &event);
    auto* menu = m_form->findChild<LinkMenu*>(QStringLiteral("LinkMenu"));
    ASSERT_NE(menu, nullptr);
    // The menu's address is the one just opened, while its QR code carries the compare page
    // address with the part list.
    EXPECT_EQ(menu->Url(), launcher.urls[0]);
    EXPECT_TRUE(menu->QrUrl().contains(QLatin1String("/KTL3WebPartCompare.asp?parts="))) << menu->QrUrl().toStdString();
    EXPECT_TRUE(menu->QrUrl().contains(QLatin1String("163489")));
    auto* copyAddress = menu->findChild<QAction*>(QStringLiteral("LinkCopyAddress"));
    ASSERT_NE(copyAddress, nullptr);
    copyAddress->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), launcher.urls[0]);
    menu->close();
}

TEST_F(HandoverUiTest, TheSelectionsBasketButtonOpensTheBasketPage)
{
    test::RecordingLauncher launcher;
    m_wiring->Handover().SetLauncher(&launcher);
    FindAndFocusList("163489");
    const QModelIndex first = m_list->currentIndex();
    const QModelIndex other
        = m_list->indexBelow(first).isValid() ? m_list->indexBelow(first) : m_list->indexAbove(first);
    ASSERT_TRUE(other.isValid());
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ShiftModifier, m_list->visualRect(other).center());
    auto* basket = m_form->findChild<QToolButton*>(QStringLiteral("BtnAdd2BasketMulti"));
    ASSERT_NE(basket, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return basket->isVisible() && basket->isEnabled(); }, 2000));
    QTest::mouseClick(basket, Qt::LeftButton);
    // The basket page opens like a web address: here, with "SYSTEM", in the default browser.
    ASSERT_EQ(launcher.urls.size(), 1);
    EXPECT_TRUE(launcher.files.isEmpty());
    EXPECT_TRUE(launcher.urls[0].startsWith(QLatin1String("file:///"))) << launcher.urls[0].toStdString();
    // The file URL is turned back into a path to read the page the program wrote.
    const QString path = QUrl(launcher.urls[0]).toLocalFile();
    EXPECT_TRUE(path.endsWith(QLatin1String("/Export.html")));
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Each selected product becomes a hidden m_N field numbered from 1; m_2 present and no m_3
    // means exactly two products.
    EXPECT_TRUE(html.contains(QLatin1String("<input name=\"m_1\" value=\"163489\" type=\"hidden\">")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QLatin1String("name=\"m_2\"")));
    EXPECT_FALSE(html.contains(QLatin1String("name=\"m_3\"")));
}

TEST(QrWindowTest, PictureDecodesToItsLinkAndIsCopied)
{
    const QString url = QStringLiteral("https://www.orvex.example/gb/en/a/163489?fwacid=0123456789abcdef");
    // The QR window is built straight from an address and a ClipboardMarks, without the main
    // window.
    ClipboardMarks marks;
    QrWindow window(url, &marks);
    ASSERT_FALSE(window.Picture().isNull());
    // The whole link is shown under the picture, none of it cut off.
    auto* link = window.findChild<QTextEdit*>(QStringLiteral("QRLink"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->toPlainText(), url);
    // The link box is at least as tall as its text and as wide as its longest line, so no part of
    // the address is hidden.
    EXPECT_GE(link->height(), link->document()->size().height());
    EXPECT_LE(link->document()->idealWidth(), link->width());
    // Copying the picture is marked as the program's own change and puts an image of the picture's
    // size on the clipboard.
    window.CopyPicture();
    EXPECT_TRUE(marks.OwnChange());
    EXPECT_EQ(QApplication::clipboard()->image().size(), window.Picture().size());

    // The decode check needs an external decoder program and is skipped when it is not on the
    // path.
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(window.Picture().save(png));
    QProcess zbar;
    zbar.start(zbarimg, {QStringLiteral("--nodbus"), QStringLiteral("--raw"), QStringLiteral("-q"), png});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    // The decoded text, trimmed, must equal the address the window was built from.
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), url);
}

} // namespace
} // namespace pardex
