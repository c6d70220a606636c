/*
 * Tests MainFormState alone on the fixture catalogue: start-up, typing into the first input box,
 * switching languages, filtering by tree node, length products, sorting and the preferences
 * written at Close. Start builds a core with offline options in a temporary folder and runs
 * FirstActivation unless told not to. Tests that call Start twice share one Pardex.ini, so what
 * one core's Close stores is read by the next Start. Type feeds the text one character longer at a
 * time, each step followed by a key release, as keystrokes would.
 */
#include "app/MainFormState.h"
#include "app/AppFixture.h"
#include "base/PreferenceStore.h"
#include "catalogue/Language.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace pardex {
namespace {

class MainFormStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(CatalogueDir()));
        // ProductRange is written before any core is created, so every Start reads it.
        Store()->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
    }
    QString CatalogueDir() const { return m_dir.filePath(QStringLiteral("catalogue")); }

    // With activate false FirstActivation is skipped and the start-up stays incomplete; the
    // preference test relies on this.
    std::unique_ptr<MainFormState> Start(bool activate = true)
    {
        auto state = std::make_unique<MainFormState>();
        StartupOptions options;
        options.CatalogueDir = CatalogueDir();
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false; // no request leaves the test for the maker's site
        state->Create(std::move(options));
        if (activate)
            state->FirstActivation();
        return state;
    }
    // Each call opens a new store on the same file.
    std::unique_ptr<PreferenceStore> Store()
    {
        return PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
    }

    void Type(MainFormState& state, const QString& text)
    {
        QString typed;
        // For "KVRA" the box holds "K", "KV", "KVR" and "KVRA" in turn, each followed by a key
        // release.
        for (const QChar c : text) {
            typed += c;
            state.InputEdited(InputBox::EditID1, typed);
            state.EditKeyUp(InputKey::Other);
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(MainFormStateTest, FirstStartShowsTheFallbackProductAndActivatesOnce)
{
    auto state = Start();
    EXPECT_TRUE(state->StartupCompleted());
    // Nothing is stored yet, so the fallback product 8100554 is shown, with its type code in the
    // input box.
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("8100554"));
    EXPECT_EQ(state->Inputs().EditID1, QStringLiteral("LMWP-GF-10-10-K-A"));
    // 720 is the width a first start reports with nothing stored.
    EXPECT_EQ(state->Preferences().WindowWidth, 720);
    EXPECT_FALSE(state->FirstActivation()); // a second activation reloads nothing
    EXPECT_EQ(state->List().TopLevelCount(), 4);
    EXPECT_EQ(state->Tree().NodeCount(), 3); // two catalogue nodes and the phased-out node
    // An installation id exists right after the first start.
    EXPECT_FALSE(state->InstallationIdValue().isEmpty());
}

TEST_F(MainFormStateTest, TypingFocusesTheProductAndRefillsTheDetail)
{
    auto state = Start();
    struct Case {
        QString typed;
        QString partNo;
        QString typeCode; // LabelTypeCode
        QString editX;
    };
    // The cases are a part-number prefix, a type-code prefix and a full length-product type code;
    // only the last shows the length panel, with 120 in Edit_X.
    const Case cases[] = {
        {QStringLiteral("1634"), QStringLiteral("163489"), QStringLiteral("KVRA-32-100-KXVA-N3"), {}},
        {QStringLiteral("KVRA"), QStringLiteral("163489"), QStringLiteral("KVRA-32-100-KXVA-N3"), {}},
        {QStringLiteral("PLM-32-120-KXV-A"), QStringLiteral("9997"), QStringLiteral("PLM-32-120-KXV-A"),
            QStringLiteral("120")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The box is cleared before each case so that Type starts from an empty input.
        state->InputEdited(InputBox::EditID1, QString());
        Type(*state, c.typed);
        const RowId row = state->List().FocusedRow();
        ASSERT_NE(row, NoRow);
        EXPECT_EQ(state->List().Record(row).PartNo, c.partNo);
        EXPECT_EQ(state->Detail().LabelPartNo, c.partNo);
        EXPECT_EQ(state->Detail().LabelTypeCode, c.typeCode);
        EXPECT_EQ(state->Detail().LabelDESCRIPTION, state->List().Record(row).Description);
        // The length panel is shown exactly for the case that expects a length value.
        EXPECT_EQ(state->Detail().Panel_XLengthVisible, !c.editX.isEmpty());
        if (!c.editX.isEmpty()) {
            EXPECT_EQ(state->Inputs().Edit_X, c.editX);
        }
    }
    // Nothing matches: the empty, pink detail view.
    state->InputEdited(InputBox::EditID1, QString());
    Type(*state, QStringLiteral("ZZZZ"));
    EXPECT_FALSE(state->Detail().HasProduct);
    // Besides having no product, the detail switches to the NoProduct colour.
    EXPECT_EQ(state->Detail().PanelColour, DetailColours::NoProduct);
}

TEST_F(MainFormStateTest, OrderNumberBeginningDefersTheSearchUntilReturn)
{
    auto state = Start();
    // After "C" the search has run, and its focused row is remembered for comparison.
    Type(*state, QStringLiteral("C"));
    const RowId before = state->List().FocusedRow();
    state->InputEdited(InputBox::EditID1, QStringLiteral("C1"));
    state->EditKeyUp(InputKey::Other);
    // "C1" defers the search, and the focused row does not move.
    EXPECT_TRUE(state->Inputs().SearchDeferred);
    EXPECT_EQ(state->List().FocusedRow(), before);
    // Return clears the deferral.
    state->EditKeyUp(InputKey::Return);
    EXPECT_FALSE(state->Inputs().SearchDeferred);
}

TEST_F(MainFormStateTest, LanguageSwitchChangesCaptionsAndMirrors)
{
    auto state = Start();
    // The English caption is taken first so that the German one can be compared against it.
    state->ApplyLanguage(LanguagePosition::EnglishGreatBritain);
    EXPECT_EQ(state->Captions().ColumnCaptions[3], QStringLiteral("L10:43"));
    // One language name per language position.
    EXPECT_EQ(state->Captions().LanguageNames.size(), LanguageCount);
    // ApplyLanguage returns true for a position inside the list.
    ASSERT_TRUE(state->ApplyLanguage(LanguagePosition::German));
    EXPECT_EQ(state->Captions().ColumnCaptions[3], QStringLiteral("L4:43"));
    EXPECT_EQ(state->Captions().LabelSearch, QStringLiteral("L4:13"));
    EXPECT_FALSE(state->RightToLeft());
    // Each of the three languages turns right-to-left on; returning to English turns it off again.
    for (const int rtl : {LanguagePosition::Arabic, LanguagePosition::Farsi, LanguagePosition::Hebrew}) {
        state->ApplyLanguage(rtl);
        EXPECT_TRUE(state->RightToLeft()) << rtl;
    }
    state->ApplyLanguage(LanguagePosition::EnglishGreatBritain);
    EXPECT_FALSE(state->RightToLeft());
    // LanguageCount is one past the last position, so it is refused and the language stays
    // English.
    EXPECT_FALSE(state->ApplyLanguage(LanguageCount)); // outside the list: nothing changes
    EXPECT_EQ(state->LanguagePosition(), LanguagePosition::EnglishGreatBritain);
}

TEST_F(MainFormStateTest, LengthProductShowsTheStrokeCaptionOfTheLanguage)
{
    auto state = Start();
    state->ApplyLanguage(LanguagePosition::German);
    Type(*state, QStringLiteral("PLM-32-120-KXV-A"));
    // The stroke caption of the chosen language, padded by one blank on each side.
    EXPECT_EQ(state->Detail().Label_X, QStringLiteral(" Stroke4 "));
}

TEST_F(MainFormStateTest, CloseStoresTheStateForTheNextStart)
{
    {
        // The inner block destroys the first core after Close, so the second Start sees only what
        // Close stored.
        auto state = Start();
        state->ApplyLanguage(LanguagePosition::German);
        Type(*state, QStringLiteral("KVRA"));
        state->SetZoom(15);
        state->Close();
    }
    auto store = Store();
    const QString lastPartNo = store->ReadPreference(QStringLiteral("LastPartNo"), "");
    EXPECT_EQ(lastPartNo, QStringLiteral("163489"));
    auto state = Start();
    EXPECT_EQ(state->Detail().LabelPartNo, lastPartNo);
    // The typed text is restored as typed, "KVRA", not the found product's type code.
    EXPECT_EQ(state->Inputs().EditID1, QStringLiteral("KVRA"));
    EXPECT_EQ(state->LanguagePosition(), LanguagePosition::German);
    // Zoom 15 survives the restart along with the language and the last part number.
    EXPECT_EQ(state->Zoom().Position, 15);
}

TEST_F(MainFormStateTest, AnIncompleteStartUpNeverOverwritesThePreferences)
{
    {
        auto store = Store();
        store->WritePreference(QStringLiteral("LastPartNo"), QStringLiteral("163489"));
        // Synced inside the block, so the value is in the file before the core opens its own
        // store.
        store->Sync();
    }
    auto state = Start(false);
    // Without FirstActivation, Close must leave the stored LastPartNo of 163489 as it was.
    state->Close();
    EXPECT_EQ(Store()->ReadPreference(QStringLiteral("LastPartNo"), ""), QStringLiteral("163489"));
}

TEST_F(MainFormStateTest, TreeNodeShowsItsProductsAndTheFocusFollows)
{
    auto state = Start();
    ProductTree& tree = state->Tree();
    // Node 2 (below node 1) holds 10000 and 8100554; node 1 holds all four products.
    const TreeNodeIndex node2 = tree.FindTreeNode(2);
    ASSERT_NE(node2, NoTreeNode);
    Type(*state, QStringLiteral("1634")); // 163489 is not below node 2
    state->TreeNodeActivated(node2);
    EXPECT_TRUE(state->Filters().TreeFilterActive);
    // Two rows are shown; since 163489 is hidden, the focus moves to one of them and the detail
    // and input follow it.
    EXPECT_EQ(state->Filters().ShownRowCount, 2);
    const RowId focused = state->List().FocusedRow();
    ASSERT_NE(focused, NoRow);
    EXPECT_TRUE(state->List().IsVisible(focused));
    EXPECT_EQ(state->Detail().LabelPartNo, state->List().Record(focused).PartNo);
    EXPECT_EQ(state->Inputs().EditID1, state->List().Record(focused).TypeCode);
    // Shown rows over all rows.
    EXPECT_EQ(state->Detail().NoOfItemsInProductList, QStringLiteral("2/4"));

    // Node 1 holds all four products, so all four are shown again.
    state->TreeNodeActivated(tree.FindTreeNode(1));
    EXPECT_EQ(state->Filters().ShownRowCount, 4);

    // A search shows every row again and the tree follows the focused row.
    Type(*state, QStringLiteral("1634"));
    EXPECT_FALSE(state->Filters().TreeFilterActive);
    EXPECT_EQ(state->Detail().NoOfItemsInProductList, QStringLiteral("4/4"));
    // 163489 lies below node 1, so the tree focus moves there.
    EXPECT_EQ(tree.FocusedNode(), tree.FindTreeNode(1));
}

TEST_F(MainFormStateTest, TheTreeFollowsEverySearch)
{
    auto state = Start();
    ProductTree& tree = state->Tree();
    // The title node is first in display order; activating it still shows all four rows.
    const TreeNodeIndex title = tree.DisplayOrder().front();
    state->TreeNodeActivated(title);
    ASSERT_EQ(tree.FocusedNode(), title);
    EXPECT_EQ(state->Detail().NoOfItemsInProductList, QStringLiteral("4/4"));
    // The live search (prefixes, key by key) moves the tree to the found product's node.
    Type(*state, QStringLiteral("1634"));
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("163489"));
    // The live search moves the tree focus from the title node to node 1.
    EXPECT_EQ(tree.FocusedNode(), tree.FindTreeNode(1));
}

TEST_F(MainFormStateTest, ALengthProductShowsItsRangeAndColoursTheLengthAtOnce)
{
    auto state = Start();
    struct Case {
        const char* typed;
        bool valid;
    };
    // 9997 permits 1 … 500.
    for (const Case& c : {Case {"PLM-32-120-KXV-A", true}, Case {"PLM-32-900-KXV-A", false}}) {
        SCOPED_TRACE(c.typed);
        state->InputEdited(InputBox::EditID1, QString());
        Type(*state, QString::fromLatin1(c.typed));
        ASSERT_TRUE(state->Detail().Panel_XLengthVisible);
        // The range label is a blank, then min..max, then the unit mm.
        EXPECT_EQ(state->Inputs().LabelX2, QStringLiteral(" 1..500") + QStringLiteral("mm"));
        // 120 lies inside 1..500 and gives white; 900 lies outside it and gives the other colour.
        EXPECT_EQ(state->Inputs().Edit_XColour, c.valid ? QColor(Qt::white) : QColor(0xD0, 0x00, 0x19));
    }
}

TEST_F(MainFormStateTest, HeaderClicksSortAndReverse)
{
    auto state = Start();
    auto partNos = [&] {
        QStringList result;
        for (RowId row : state->List().TopLevelRows())
            result << state->List().Record(row).PartNo;
        return result;
    };
    // Column 2 sorts by part number in natural order, so 9997 comes before 10000.
    state->ListHeaderClicked(2);
    EXPECT_EQ(partNos(), (QStringList {"9997", "10000", "163489", "8100554"})); // natural order
    // A second click on the same header reverses that order.
    state->ListHeaderClicked(2);
    EXPECT_EQ(partNos(), (QStringList {"8100554", "163489", "10000", "9997"}));
    // Column 1 sorts by the sort key, which gives yet another order.
    state->ListHeaderClicked(1);
    EXPECT_EQ(partNos(), (QStringList {"163489", "8100554", "10000", "9997"})); // sort key
}

} // namespace
} // namespace pardex
