/*
 * Opens MainForm over a temporary program, customer and catalogue folder to check what startup
 * takes from its surroundings. The tests cover a Logo.jpg in the program folder, a dealer edition
 * set through SetBuildDealerEdition, an unreadable customer file, and the user identity deciding
 * whether the customer-number box shows. Files are written before Open, since the form reads them
 * while it starts. The identity override is cleared in TearDown, so later tests see the real user.
 */
#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/Environment.h"
#include "base/PreferenceStore.h"
#include "platform/UserIdentity.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace pardex {
namespace {

class StartupControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("program")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("customer")));
    }
    // Runs even when a test stops at a failed ASSERT, so no override outlives its test.
    void TearDown() override { UserIdentity::SetOverride(std::nullopt); }

    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options = test::StartupOptionsIn(m_dir.path());
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.CustomerDir = m_dir.filePath(QStringLiteral("customer"));
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        QTest::qWait(10); // the first activation's end runs its handlers
        return form;
    }
    bool WriteCustomerFile(const char* name, const QByteArray& bytes)
    {
        QFile file(QDir(m_dir.filePath(QStringLiteral("customer"))).filePath(QString::fromLatin1(name)));
        // False when the file cannot be opened or the write comes up short; callers ASSERT on it.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
};

TEST_F(StartupControlsTest, LogoJpgReplacesTheMakersLogo)
{
    {
        auto form = Open();
        auto* logo = form->findChild<QToolButton*>(QStringLiteral("BtnLogo"));
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->isVisible());
        EXPECT_EQ(logo->iconSize(), QSize(84, 22)); // the maker's logo
    }
    // A 200x50 picture scaled to the logo's height of 22 becomes 200*22/50 = 88 wide, the icon
    // size checked below.
    QImage picture(200, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QDir(m_dir.filePath(QStringLiteral("program"))).filePath(QStringLiteral("Logo.jpg"))));
    auto form = Open();
    auto* logo = form->findChild<QToolButton*>(QStringLiteral("BtnLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->iconSize(), QSize(88, 22)); // the picture, at the logo's height
    // Point (40,10) lies inside the 88x22 icon, within the red area.
    const QColor shown = logo->icon().pixmap(logo->iconSize()).toImage().pixelColor(40, 10);
    EXPECT_GT(shown.red(), 240); // red, as far as JPEG keeps it
    EXPECT_LT(shown.green(), 20);
}

TEST_F(StartupControlsTest, ADealerEditionShowsItsNameAndKeepsTheBasketToItsLanguage)
{
    // Its destructor puts the standard edition back at the end of the test, also when an ASSERT
    // leaves early.
    struct StandardAgain {
        ~StandardAgain() { SetBuildDealerEdition({}); }
    } standardAgain;
    // Of these values only the name and the first link are checked: the label shows the name after
    // a space, and its tooltip shows the link with its %1 intact.
    SetBuildDealerEdition({QStringLiteral("Muster GmbH"), QStringLiteral("https://muster.example/s?q=%1"),
        QStringLiteral("https://muster.example/Pardex"), QStringLiteral("https://muster.example"), 12345});
    auto form = Open();
    // 25 is the language the basket belongs to below; starting in another language makes the first
    // half check the case without a basket.
    ASSERT_NE(form->State().LanguagePosition(), 25);
    // The detail area's controls (the parts-list toolbar has a basket button of its own).
    auto* detail = form->findChild<QWidget*>(QStringLiteral("DetailArea"));
    ASSERT_NE(detail, nullptr);
    // DetailArea is searched first, so its control wins over a same-named one elsewhere; the whole
    // form is searched only when it has none. isVisibleTo counts hidden parents up to the form.
    const auto shown = [&](const char* name) {
        QWidget* w = detail->findChild<QWidget*>(QString::fromLatin1(name));
        if (!w)
            w = form->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisibleTo(form.get());
    };
    auto* label = form->findChild<QLabel*>(QStringLiteral("LabelDealer"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral(" Muster GmbH"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("https://muster.example/s?q=%1"));
    EXPECT_FALSE(shown("ImageDealer")); // this build embeds no dealer image

    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("EditID1"));
    edit->setFocus();
    QApplication::processEvents();
    test::PressKey(Qt::Key_A, Qt::ControlModifier);
    test::PressKey(Qt::Key_Backspace);
    for (const char c : QByteArrayLiteral("163489"))
        test::TypeCharacter(c);
    ASSERT_EQ(edit->text(), QStringLiteral("163489"));
    // Outside the basket language: no basket button and no basket link; the rest as ever.
    EXPECT_FALSE(shown("BtnAdd2Basket"));
    EXPECT_FALSE(shown("LabelAdd2OnlineBasket"));
    EXPECT_TRUE(shown("BtnDataSheet"));
    EXPECT_TRUE(shown("LnkLabelDatasheet"));

    // A selection: the summary has no basket button; "Copy all" offers no basket link.
    auto* list = form->findChild<QTreeView*>(QStringLiteral("ProductList"));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // Ctrl+A in the product list selects every product, which brings up the multi-selection panel.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(shown("PanelMultiSelect"));
    EXPECT_FALSE(shown("BtnAdd2BasketMulti"));
    EXPECT_TRUE(shown("BtnCompareMulti"));
    bool dialogSeen = false;
    // Ctrl+Shift+C opens a modal dialog; this shot checks it offers no basket check box but a
    // datasheet one, then rejects it so the key click returns.
    QTimer::singleShot(0, form.get(), [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        EXPECT_EQ(dialog->findChild<QCheckBox*>(QStringLiteral("CB_Add2Basket")), nullptr);
        EXPECT_NE(dialog->findChild<QCheckBox*>(QStringLiteral("CB_DataSheet")), nullptr);
        dialog->reject();
    });
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialogSeen);

    // In the basket language the button and the link are back.
    form->findChild<QComboBox*>(QStringLiteral("LanguageCB"))->setCurrentIndex(25);
    form->activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    test::PressKey(Qt::Key_A, Qt::ControlModifier);
    test::PressKey(Qt::Key_Backspace);
    for (const char c : QByteArrayLiteral("163489"))
        test::TypeCharacter(c);
    EXPECT_EQ(form->State().LanguagePosition(), 25);
    EXPECT_TRUE(shown("BtnAdd2Basket"));
    EXPECT_TRUE(shown("LabelAdd2OnlineBasket"));
}

TEST_F(StartupControlsTest, AnUnreadableAdditionalInformationFileIsNamedOnceInTheWindow)
{
    ASSERT_TRUE(WriteCustomerFile(
        "AdditionalInformation2.txt", "[Settings]\r\nColor=pink\r\n[Additional_Information]\r\n163489=1\r\n"));
    auto form = Open();
    QList<QMessageBox*> boxes;
    // Only visible notices with this object name are counted, so the same notice shown twice fails
    // the count of one.
    for (QMessageBox* box : form->findChildren<QMessageBox*>(QStringLiteral("CustomerFileNotice")))
        if (box->isVisible())
            boxes.append(box);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("Point Overflow in AdditionalInformation2.TXT"));
    EXPECT_TRUE(boxes[0]->detailedText().contains(QStringLiteral("line 2")));
    EXPECT_NE(boxes[0]->button(QMessageBox::Cancel), nullptr);
}

TEST_F(StartupControlsTest, InternalPriceUserSeesTheCustomerBoxWithTheCustomersFile)
{
    // Two lines, two entries, in file order.
    ASSERT_TRUE(WriteCustomerFile("Customers.txt", "4711 Muster GmbH\r\n0815 Beispiel AG\r\n"));
    // A Polish computer of the maker's domain: the customer-number box shows.
    UserIdentity::SetOverride(
        UserIdentity {QStringLiteral("mmuster"), QStringLiteral("ORVEX"), QStringLiteral("XPLWA1")});
    // The stored customer number becomes the box's current text at start.
    PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
        ->WritePreference(QStringLiteral("EditCustNo"), QStringLiteral("0815 Beispiel AG"));
    {
        auto form = Open();
        auto* box = form->findChild<QComboBox*>(QStringLiteral("CBCustNo"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), QStringLiteral("4711 Muster GmbH"));
        EXPECT_EQ(box->currentText(), QStringLiteral("0815 Beispiel AG"));
        EXPECT_FALSE(form->findChild<QLineEdit*>(QStringLiteral("EditCountry"))->isVisible());
        // Typed key by key into the box's editor (a number of no entry); stored at close.
        box->setFocus();
        box->lineEdit()->selectAll();
        // keyClicks goes to the box's line edit; 9999 matches no entry but is still stored when
        // the form closes, as read back below.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("9999"));
        EXPECT_EQ(box->currentText(), QStringLiteral("9999"));
        form->close();
    }
    EXPECT_EQ(PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
                  ->ReadPreference(QStringLiteral("EditCustNo"), QString()),
        QStringLiteral("9999"));

    // An external user sees neither box, and the file is not read.
    UserIdentity::SetOverride(
        UserIdentity {QStringLiteral("mmuster"), QStringLiteral("ACME"), QStringLiteral("XPLWA1")});
    auto form = Open();
    auto* box = form->findChild<QComboBox*>(QStringLiteral("CBCustNo"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->count(), 0);
}

} // namespace
} // namespace pardex
