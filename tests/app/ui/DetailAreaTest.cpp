// The detail area as a user meets it: inputs typed key by key into the focused box, then what the
// area shows — toolbar, links, banner, pictures, the hi-res symbol.

#include "app/ui/DetailArea.h"
#include "app/AppFixture.h"
#include "app/ui/DetailPictures.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "base/SiteSettings.h"
#include "detail/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace pardex {
namespace {

// Returns true only when the file opened and every byte was written, so a short write also fails
// the ASSERT_TRUE calls in SetUp.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each test gets a fresh temporary folder holding the fixture catalogue, a preference file and a
// customer folder. Open builds the window over these, and the helpers below drive and inspect its
// widgets by object name.
class DetailAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue must exist before Open, which points CatalogueDir at this folder.
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        // The preference is written before any form opens, so the window reads ProductRange 2
        // during start-up.
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
        // A customer folder with two additional products of group 1: one with good pictures, one
        // with a picture bomb and a symbol that leads out of the folder.
        m_customer = m_dir.filePath(QStringLiteral("customer"));
        const QString pictures = QDir(m_customer).filePath(QStringLiteral("AdditionalPictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
        // The Settings colours are checked on the banner later. ColorFont $0044FFFF is expected as
        // text colour (FF, FF, 44) and ColorBack $00A8A800 as background (00, A8, A8). Both
        // product lines give 1 in the field the test reads as group 1.
        ASSERT_TRUE(WriteBytes(QDir(m_customer).filePath(QStringLiteral("AdditionalProducts.txt")),
            "[Settings]\nDescription=Plant kits\nColorFont=$0044FFFF\nColorBack=$00A8A800\n"
            "[Additional_Products]\n990000103;KIT-PLM-32-HH;Rodless drive kit;;1;;;\n"
            "990000104;KIT-BAD-HH;Kit with bad pictures;;1;;;\n"));
        // Pictures are named by part number, and the _SYM suffix names the symbol. The 40×30 and
        // 20×20 sizes are the ones the pictures test expects back.
        ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("/990000103.png"), test::EncodedPicture("PNG", 40, 30)));
        ASSERT_TRUE(
            WriteBytes(pictures + QStringLiteral("/990000103_SYM.png"), test::EncodedPicture("PNG", 20, 20, Qt::red)));
        // This picture comes from test::BombPng. The pictures test expects no picture for
        // 990000104 and expects typing to keep working.
        ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("/990000104.png"), test::BombPng(60000, 60000)));
        const QString outside = m_dir.filePath(QStringLiteral("outside.png"));
        ASSERT_TRUE(WriteBytes(outside, test::EncodedPicture("PNG", 20, 20)));
        // The symbol file is a link to a file beside the customer folder, not inside it. If the
        // link cannot be created, SetUp fails here.
        ASSERT_TRUE(QFile::link(outside, pictures + QStringLiteral("/990000104_SYM.png")));
    }

    // Opens the window offline with the customer folder set, so every picture comes from the local
    // customer folder.
    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.CustomerDir = m_customer;
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        // Waits up to 20 s for start-up. On timeout, EXPECT records the failure but the form is
        // still returned, and the test goes on with it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        return form;
    }

    // Clears the search box and types text key by key, checking after each key that the box
    // holds what was typed so far.
    static void Type(MainForm& form, const QString& text)
    {
        // The box is looked up without the Child check, so a renamed box yields a null pointer
        // here.
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("EditID1"));
        edit->setFocus();
        // Lets the focus change take effect before keys are sent to the focused widget.
        QApplication::processEvents();
        // Ctrl+A then Backspace empties whatever the previous input left, so each input starts
        // from an empty box.
        test::PressKey(Qt::Key_A, Qt::ControlModifier);
        test::PressKey(Qt::Key_Backspace);
        QString typed;
        for (const QChar c : text) {
            // Characters are sent as Latin-1. An ASSERT failing inside this void helper returns
            // only from the helper, so the calling test continues.
            test::TypeCharacter(c.toLatin1());
            typed += c;
            // Compared with the upper-cased text because the box upper-cases what is typed. For
            // example, "kvra" is expected as "KVRA".
            ASSERT_EQ(edit->text(), typed.toUpper());
        }
    }

    // Looks a child up by object name. A missing child is recorded as a failure that names it, and
    // null is returned.
    template <typename T> static T* Child(QWidget& form, const char* name)
    {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // isVisibleTo checks only the widget's own and its ancestors' visibility up to the form, so
    // hidden panels count as not shown even while the form is on screen.
    static bool Shown(QWidget& form, const char* name) { return Child<QWidget>(form, name)->isVisibleTo(&form); }
    static bool Enabled(QWidget& form, const char* name) { return Child<QWidget>(form, name)->isEnabled(); }
    static void Click(QWidget* widget)
    {
        // Clicks the widget's centre, then processes pending events so that queued reactions have
        // run before the next check.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    QString m_customer;
};

// Runs several inputs one after another in the same window, so each row also checks that the
// previous product's toolbar state is replaced.
TEST_F(DetailAreaTest, TheToolbarAndTheLinksFollowTheProduct)
{
    auto form = Open();
    // One row per input: the expected part number label, plus a flag for each group of widgets. An
    // empty partNo together with searchLabel marks an input that finds no product.
    const struct {
        const char* input;
        const char* partNo;
        bool documentation; // BtnDocumentation enabled
        bool configure; // BtnConfigure, BtnCheckConfiguration shown
        bool appButton;
        bool reliability; // ToolBarRelDataSheet shown
        bool lengthBox;
        bool dataSheetLink;
        bool searchLabel; // LabelSearchSP shown
    } cases[] = {
        {"163489", "163489", true, false, true, false, false, true, false},
        {"LMWP-GF", "8100554", true, true, false, false, false, true, false},
        {"10000", "10000", true, false, false, true, false, true, false},
        {"PLM-32", "9997", true, false, false, false, true, true, false},
        {"NOTHING-LIKE-IT", "", false, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Failures name the input of the row being checked.
        SCOPED_TRACE(c.input);
        Type(*form, QString::fromLatin1(c.input));
        EXPECT_EQ(Child<QLabel>(*form, "LabelPartNo")->text(), QString::fromLatin1(c.partNo));
        EXPECT_EQ(Enabled(*form, "BtnDocumentation"), c.documentation);
        // BtnCAD follows the same flag as BtnDocumentation.
        EXPECT_EQ(Enabled(*form, "BtnCAD"), c.documentation);
        EXPECT_EQ(Shown(*form, "BtnConfigure"), c.configure);
        EXPECT_EQ(Shown(*form, "BtnCheckConfiguration"), c.configure);
        EXPECT_EQ(Shown(*form, "BtnAppDepot"), c.appButton);
        EXPECT_EQ(Shown(*form, "ToolBarRelDataSheet"), c.reliability);
        EXPECT_EQ(Shown(*form, "Panel_XLength"), c.lengthBox);
        EXPECT_EQ(Shown(*form, "LnkLabelDatasheet"), c.dataSheetLink);
        EXPECT_EQ(Shown(*form, "LabelSearchSP"), c.searchLabel);
        EXPECT_FALSE(Shown(*form, "ButtonAdd2Schemex")); // the drawing program's button stays hidden
        // The internal pages are for the maker's staff only.
        EXPECT_FALSE(Shown(*form, "BtnFiori") || Shown(*form, "ImageDOCIX") || Shown(*form, "ImageSAP")
            || Shown(*form, "LabelDOCIX"));
        // The search button's hint names what it searches and the typed input.
        const QString hint = Child<QToolButton>(*form, "RightButton")->toolTip();
        // When nothing is found, the hint names the portal. Otherwise it uses the LabelSearch
        // caption of the current captions.
        const QString target = c.searchLabel ? QStringLiteral("Support Portal") : form->State().Captions().LabelSearch;
        // The expected hint begins with placeholder + " (" + target + "):\n\r" + input. For
        // "10000", it begins "<placeholder> (<LabelSearch>):\n\r10000".
        EXPECT_TRUE(hint.startsWith(Child<QLineEdit>(*form, "EditID1")->placeholderText() + QStringLiteral(" (")
            + target + QStringLiteral("):\n\r") + QString::fromLatin1(c.input)))
            << qPrintable(hint);
        if (c.dataSheetLink) {
            EXPECT_TRUE(Child<QLabel>(*form, "LnkLabelDatasheet")->toolTip().contains(QString::fromLatin1(c.partNo)));
            // For a found product, the window title starts with its part number followed by " - ".
            EXPECT_TRUE(form->windowTitle().startsWith(QString::fromLatin1(c.partNo) + QStringLiteral(" - ")));
        }
        if (c.searchLabel) {
            const QString shown = Child<QLabel>(*form, "LabelSearchSP")->text();
            // The typed input appears upper-cased between > and <, followed by " Online".
            EXPECT_TRUE(shown.endsWith(QStringLiteral(" >NOTHING-LIKE-IT< Online"))) << qPrintable(shown);
        }
    }
}

TEST_F(DetailAreaTest, TheCustomerNumberDisplayModeShowsTheCustomersNumber)
{
    // The key file is written before Open so it is read at start-up. It maps the customer number
    // 4711 to part 163489.
    ASSERT_TRUE(WriteBytes(QDir(m_customer).filePath(QStringLiteral("AdditionalSearchkey.txt")),
        "[Settings]\nAdditionalSearchDescription=Plant no.\nShowFastType=1\n"
        "[Additional_SearchKey]\n4711=163489;KVRA-32-100-KXVA-N3\n"));
    auto form = Open();
    auto* label = Child<QLabel>(*form, "LabelPartNo");
    Type(*form, QStringLiteral("163489"));
    EXPECT_EQ(label->text(), QStringLiteral("4711"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("4711 - "))) << qPrintable(form->windowTitle());
    // The links still name the maker's part number.
    EXPECT_TRUE(Child<QLabel>(*form, "LnkLabelDatasheet")->toolTip().contains(QStringLiteral("163489")));
    // A product without a customer key falls back to showing its own part number.
    Type(*form, QStringLiteral("10000"));
    EXPECT_EQ(label->text(), QStringLiteral("10000"));
}

TEST_F(DetailAreaTest, InternalUsersGetFioriDocixAndSap)
{
    // The ShowSAP preference is stored before start-up so the window reads it then.
    PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
        ->WritePreference(QStringLiteral("ShowSAP"), true);
    // The domain is set only around Open, so the internal-user decision is made during start-up.
    // The old value is restored at once so later tests see the original environment.
    const QByteArray domain = qgetenv("USERDOMAIN");
    qputenv("USERDOMAIN", "ORVEX");
    auto form = Open();
    qputenv("USERDOMAIN", domain);
    ASSERT_TRUE(form->State().InternalUser());
    auto* area = Child<DetailArea>(*form, "DetailArea");
    QString url;
    // Keeps the last address the area offers for a link menu. The area is the context object, so
    // the connection ends when the area is destroyed.
    QObject::connect(
        area, &DetailArea::LinkMenuRequested, area, [&](const QString&, const QString& u, const QPoint&) { url = u; });

    Type(*form, QStringLiteral("163489"));
    EXPECT_TRUE(Shown(*form, "BtnFiori"));
    EXPECT_TRUE(Shown(*form, "ImageSAP"));
    EXPECT_TRUE(Shown(*form, "ImageDOCIX"));
    // Without the document archive the product has no document key: nothing to search for.
    EXPECT_FALSE(Enabled(*form, "ImageDOCIX"));
    EXPECT_FALSE(Shown(*form, "LabelDOCIX"));
    auto* fiori = Child<QToolButton>(*form, "BtnFiori");
    // Emits the button's context-menu signal directly instead of sending a mouse event. The area
    // answers with LinkMenuRequested, which fills url.
    Q_EMIT fiori->customContextMenuRequested(fiori->rect().center());
    // The address is the site's configured base plus a fixed path ending in the material 163489.
    EXPECT_EQ(url,
        SiteSettings::Current().FioriLaunchpadBase
            + QStringLiteral("/sap/bc/ui5_ui5/ui2/ushell/shells/abap/FioriLaunchpad.html?sap-client=001"
                             "#Material-track&/Materials/Material:163489"));

    // No product: no Fiori page and no SAP, the document search stays offered.
    Type(*form, QStringLiteral("NOTHING-LIKE-IT"));
    EXPECT_FALSE(Shown(*form, "BtnFiori"));
    EXPECT_FALSE(Shown(*form, "ImageSAP"));
    EXPECT_TRUE(Shown(*form, "ImageDOCIX"));
}

TEST_F(DetailAreaTest, ARightClickOnALinkOffersItsMenuHook)
{
    auto form = Open();
    Type(*form, QStringLiteral("163489"));
    auto* area = Child<DetailArea>(*form, "DetailArea");
    QString kind, url;
    QObject::connect(
        area, &DetailArea::LinkMenuRequested, area, [&](const QString& k, const QString& u, const QPoint&) {
            kind = k;
            url = u;
        });
    auto* cad = Child<QLabel>(*form, "LnkLabelCAD");
    // The event carries local and global positions at the label's centre. sendEvent delivers it
    // synchronously, so kind and url are set when the call returns.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, cad->rect().center(), cad->mapToGlobal(cad->rect().center()));
    QApplication::sendEvent(cad, &menu);
    // kind is the object name of the link label that was clicked.
    EXPECT_EQ(kind, QStringLiteral("LnkLabelCAD"));
    EXPECT_TRUE(url.contains(QStringLiteral("163489"))) << qPrintable(url);
}

TEST_F(DetailAreaTest, AnAdditionalProductShowsItsGroupAndItsPictures)
{
    auto form = Open();
    Type(*form, QStringLiteral("990000103"));
    ASSERT_EQ(Child<QLabel>(*form, "LabelPartNo")->text(), QStringLiteral("990000103"));
    // The group banner reuses the PanelOutdatedProducts label.
    auto* banner = Child<QLabel>(*form, "PanelOutdatedProducts");
    EXPECT_TRUE(banner->isVisibleTo(form.get()));
    // The group description from the Settings section is padded with six spaces on each side.
    EXPECT_EQ(banner->text(), QStringLiteral("      Plant kits      "));
    EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(0x00, 0xA8, 0xA8));
    EXPECT_EQ(banner->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x44));
    // For this additional product, the CAD button is disabled and the delivery-date button is
    // hidden.
    EXPECT_FALSE(Enabled(*form, "BtnCAD"));
    EXPECT_FALSE(Shown(*form, "BtnDeliveryDate"));

    // The customer pictures are local: they show at once.
    auto* area = Child<DetailArea>(*form, "DetailArea");
    // Held by reference: the same DetailPictures object serves every later input in this test.
    DetailPictures& pictures = area->Pictures();
    EXPECT_EQ(pictures.SmallPicture().size(), QSize(40, 30));
    EXPECT_EQ(pictures.Symbol().size(), QSize(20, 20));
    EXPECT_FALSE(Child<QLabel>(*form, "Image_SI0")->pixmap().isNull());

    // A click on the symbol opens the hi-res symbol; a click on it closes it again.
    Click(Child<QLabel>(*form, "Image_SYM"));
    auto* hiRes = form->findChild<QFrame*>(QStringLiteral("PanelSymHiRes"));
    ASSERT_NE(hiRes, nullptr);
    // The hi-res symbol arrives later than the click, so the test waits up to 5 s before checking
    // the panel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pictures.HiResSymbol().isNull(); }, 5000));
    EXPECT_TRUE(hiRes->isVisible());
    EXPECT_FALSE(Child<QLabel>(*form, "ImageSymHiRes")->pixmap().isNull());
    // Clicking the open panel itself closes it.
    Click(hiRes);
    EXPECT_FALSE(hiRes->isVisible());

    // A picture bomb and a symbol leading out of the customer folder: nothing shows, typing goes on.
    Type(*form, QStringLiteral("990000104"));
    EXPECT_EQ(Child<QLabel>(*form, "LabelPartNo")->text(), QStringLiteral("990000104"));
    // Neither the picture of 990000104 nor its linked symbol is loaded, and the previous product's
    // pictures are cleared.
    EXPECT_TRUE(pictures.SmallPicture().isNull());
    EXPECT_TRUE(pictures.Symbol().isNull());
    EXPECT_TRUE(Child<QLabel>(*form, "Image_SI0")->pixmap().isNull());
    EXPECT_FALSE(Child<QLabel>(*form, "Image_SYM")->isVisibleTo(form.get()));
    // Clicking the hidden symbol must not open the hi-res panel.
    Click(Child<QLabel>(*form, "Image_SYM"));
    EXPECT_FALSE(hiRes->isVisible());

    // Back to an ordinary product: the banner goes, the pictures are those of the new product.
    Type(*form, QStringLiteral("163489"));
    EXPECT_FALSE(banner->isVisibleTo(form.get()));
    EXPECT_TRUE(pictures.SmallPicture().isNull()); // offline and without archive: none
}

} // namespace
} // namespace pardex
