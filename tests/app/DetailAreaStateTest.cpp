// What the window's detail area is given for the focused product: captions in the current
// language, the pictures to ask for, the delivery-date request and the toolbar's state.

#include "app/DetailAreaState.h"
#include "app/AppFixture.h"
#include "app/MainFormState.h"
#include "base/Environment.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace pardex {
namespace {

// Builds an offline MainFormState over the fixture catalogue in a temporary folder and activates
// it, so each test only has to type and read BuildDetailArea.
class DetailAreaStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        // ProductRange 2 is written before Create opens its own store on the same file, so the
        // state starts with that range.
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        // Create must come before FirstActivation, and the tests type only after both have run.
        m_state.Create(std::move(options));
        m_state.FirstActivation();
    }

    // Sends the text one character at a time, each prefix as the whole box content followed by a
    // key-up, as the search box sees a user typing. The first call replaces whatever an earlier
    // Type left in the box.
    void Type(const QString& text)
    {
        QString typed;
        for (const QChar c : text) {
            typed += c;
            m_state.InputEdited(InputBox::EditID1, typed);
            m_state.EditKeyUp(InputKey::Other);
        }
    }

    // Declared before m_state, so the state is destroyed while its folder still exists.
    QTemporaryDir m_dir;
    MainFormState m_state;
};

TEST_F(DetailAreaStateTest, WhatTheAreaIsGivenPerProduct)
{
    // Every fixture product is expected to name this same 32-character small picture.
    const QString sig(32, u'B');
    const struct {
        const char* typed;
        const char* partNo;
        const char* deliveryId1; // kind "F": EditID1; length kinds: the type code with the length
        const char* symbol; // SYM_ of the row
        bool hiRes; // a click on the symbol may open the hi-res symbol
        bool configure;
    } cases[] = {
        {"163489", "163489", "", "", false, false},
        {"LMWP-GF", "8100554", "LMWP-GF", "", false, true},
        {"PLM-32-120-KXV-A", "9997", "PLM-32-120-KXV-A", "87654321", true, false},
        {"10000", "10000", "", "12345678", true, false},
    };
    // The cases run one after another on the same state, and each Type starts over from its first
    // character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(QString::fromLatin1(c.typed));
        const DetailAreaModel m = BuildDetailArea(m_state);
        ASSERT_TRUE(m.HasProduct);
        EXPECT_EQ(m.PartNo, QString::fromLatin1(c.partNo));
        EXPECT_EQ(m.DeliveryId1, QString::fromLatin1(c.deliveryId1));
        EXPECT_EQ(m.SmallPicture.Kind, MediaKind::SmallPicture);
        EXPECT_EQ(m.SmallPicture.Id, sig);
        EXPECT_EQ(m.Symbol.Id, QString::fromLatin1(c.symbol));
        EXPECT_EQ(m.HiResSymbol.Kind, MediaKind::HiResSymbol);
        EXPECT_EQ(m.HiResSymbolAllowed, c.hiRes);
        EXPECT_EQ(m.View.Toolbar.BtnConfigureVisible, c.configure);
        EXPECT_FALSE(m.TopFeaturesWanted); // offline: nothing is asked
        // The window title starts with the shown part number followed by " - ".
        EXPECT_TRUE(m.View.WindowTitle.startsWith(QString::fromLatin1(c.partNo) + QStringLiteral(" - ")));
    }
    // Captions come from the language's program strings (the fixture names line and language).
    const DetailAreaModel m = BuildDetailArea(m_state);
    // Program strings in the fixture read as "L<language position>:<number>", so the expected
    // captions are built from the state's own language position.
    EXPECT_EQ(m.Captions.Documentation, QStringLiteral("L%1:17").arg(m_state.LanguagePosition()));
    EXPECT_EQ(m.ShippingCaption, QStringLiteral("L%1:117 [L%1:202]").arg(m_state.LanguagePosition()));
    EXPECT_TRUE(m.GetLocalPicturesVisible); // no picture archive beside the program
    EXPECT_TRUE(m.PictureArchiveAddress.endsWith(QStringLiteral("/Pardex/") + m.PictureArchiveName));
}

// A search that matches nothing leaves HasProduct false and puts the picture, symbol and toolbar
// back to their empty state.
TEST_F(DetailAreaStateTest, NothingFoundLeavesTheEmptyArea)
{
    Type(QStringLiteral("NOTHING-LIKE-IT"));
    const DetailAreaModel m = BuildDetailArea(m_state);
    EXPECT_FALSE(m.HasProduct);
    EXPECT_TRUE(m.SmallPicture.Id.isEmpty());
    EXPECT_FALSE(m.HiResSymbolAllowed);
    EXPECT_FALSE(m.View.Toolbar.BtnDocumentationEnabled);
    EXPECT_FALSE(m.View.AppButton.Visible);
    EXPECT_TRUE(m.View.Toolbar.LabelSearchSPVisible);
}

TEST_F(DetailAreaStateTest, ADealerEditionOffersTheBasketInItsBasketLanguageOnly)
{
    Type(QStringLiteral("163489"));
    const DetailAreaModel standard = BuildDetailArea(m_state);
    ASSERT_TRUE(standard.HasProduct);
    EXPECT_TRUE(standard.BasketButtonShown);
    EXPECT_FALSE(standard.View.Links.Basket.isEmpty());

    // The destructor puts the standard edition back when the test ends, also when an ASSERT leaves
    // it early, so later tests don't inherit the dealer edition.
    struct StandardAgain {
        ~StandardAgain() { SetBuildDealerEdition({}); }
    } standardAgain;
    SetBuildDealerEdition({QStringLiteral("Muster GmbH"), {}, {}, {}, 12345});
    const struct {
        int position;
        bool basket;
    } cases[] = {{10, false}, {4, false}, {25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        m_state.ApplyLanguage(c.position);
        const DetailAreaModel m = BuildDetailArea(m_state);
        ASSERT_TRUE(m.HasProduct);
        EXPECT_EQ(m.BasketButtonShown, c.basket);
        EXPECT_EQ(m.View.Links.Basket.isEmpty(), !c.basket);
        if (!c.basket) {
            // With no basket shown, the add-to-basket button is disabled as well.
            EXPECT_FALSE(m.View.Toolbar.BtnAdd2BasketEnabled);
        }
        EXPECT_FALSE(m.View.Links.DataSheet.isEmpty()); // the other links stay
    }
}

} // namespace
} // namespace pardex
