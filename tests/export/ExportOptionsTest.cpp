// The export dialog's state: defaults of a fresh installation, the couplings between the boxes,
// CheckBoxAllChecked and the persistence of every option, including the rebuild of the column
// order at start-up.

#include "export/ExportOptions.h"
#include "base/PreferenceStore.h"
#include "export/ExportLabels.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Captions with additional information 1 and 3 loaded (columns 9 and 13), the others not.
std::array<QString, ExportColumnCount> Captions()
{
    // Only titles 0 and 2 are set, which the comment above ties to columns 9 and 13. Every other
    // additional-information caption stays empty, so in each test that reads through Fresh those
    // columns count as not loaded.
    ExportLabels labels;
    labels.AddInfoTitles[0] = QStringLiteral("Stock");
    labels.AddInfoTitles[2] = QStringLiteral("Price");
    return labels.ColumnCaptions();
}

// Each test gets its own temporary directory, so every store opened by Store starts empty unless
// the same test wrote to it first.
class ExportOptionsTest : public ::testing::Test {
protected:
    // Each call opens the same prefs.ini again. A test writes through one store, syncs, lets it
    // leave scope, and a later Fresh reads the synced values back.
    std::unique_ptr<PreferenceStore> Store()
    {
        return PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    }
    // A state read from an empty store.
    ExportFormState Fresh()
    {
        ExportFormState state;
        // The captions are passed at read time, so whether the additional-information columns are
        // enabled and ticked depends on which titles Captions filled.
        state.ReadPreferences(*Store(), Captions());
        return state;
    }

    QTemporaryDir m_dir;
};

TEST_F(ExportOptionsTest, FreshInstallationExportsFiveColumnsWithSymbolsAndDrawings)
{
    const ExportFormState state = Fresh();
    const ExportOptions& o = state.Options();
    // A fresh installation ticks only the first five positions, and in the default order each
    // position holds the column of the same number.
    EXPECT_EQ(o.TickedColumns(), (QList<int> {0, 1, 2, 3, 4}));
    EXPECT_TRUE(o.Symbol);
    EXPECT_TRUE(o.Drawing);
    EXPECT_FALSE(o.Photo);
    EXPECT_TRUE(o.TypeLink);
    EXPECT_TRUE(o.WithTableHeader);
    EXPECT_TRUE(o.BasketLink);
    EXPECT_FALSE(o.AsLinks || o.QRCodeLinks || o.QRCodeType || o.QRCodePartNo || o.MultiLine || o.QuickData
        || o.QuickDataSingleCell || o.WithLineNumbers || o.ColourCodes);
    EXPECT_FALSE(o.AnyLink());
    EXPECT_TRUE(o.TickedExtraLanguages().isEmpty());
    // Both lists must have one entry per choice, because the loop below indexes the path list with
    // each slot's ItemIndex.
    const QStringList& paths = ExtraLanguageLocalePaths();
    ASSERT_EQ(paths.size(), ExtraLinkLanguageChoices);
    ASSERT_EQ(ExtraLanguageDisplayNames().size(), ExtraLinkLanguageChoices);
    QStringList chosen;
    // Each default extra-language slot holds an index into the locale path list. The four slots
    // come out Spanish, French, Italian and Japanese, in that order.
    for (const ExtraLinkLanguage& l : o.ExtraLanguages)
        chosen.append(paths[l.ItemIndex]);
    EXPECT_EQ(chosen, (QStringList {"es_es", "fr_fr", "it_it", "ja_jp"}));
    EXPECT_FALSE(o.AllChecked);
}

TEST_F(ExportOptionsTest, StoredOrderRebuildsTheColumnList)
{
    {
        auto store = Store();
        // Only positions 0 and 3 are stored, so the two columns are expected to swap places.
        store->WritePreference(QStringLiteral("SortExp0"), 3);
        store->WritePreference(QStringLiteral("SortExp3"), 0);
        ASSERT_TRUE(store->Sync());
    }
    const ExportFormState state = Fresh();
    const ExportOptions& o = state.Options();
    EXPECT_EQ(o.Columns[0].Column, 3);
    // The caption follows the column, not the position, so position 0 now shows the caption of
    // column 3.
    EXPECT_EQ(o.Columns[0].Caption, QStringLiteral("Designation"));
    EXPECT_EQ(o.Columns[3].Column, 0);
    EXPECT_EQ(o.Columns[3].Caption, QStringLiteral("Quantity"));
}

// A stored order that is not a permutation loses no column: the damaged positions take the
// columns not placed yet, in their order.
TEST_F(ExportOptionsTest, DamagedStoredOrderKeepsEveryColumnOnce)
{
    {
        auto store = Store();
        // Traced: position 0 takes 7. Position 1 repeats 7 and position 2 is out of range, so they
        // are refilled with the columns not placed yet, 0 then 1, as the last three checks expect.
        // Position 5 with -1 is refilled as well.
        store->WritePreference(QStringLiteral("SortExp0"), 7);
        store->WritePreference(QStringLiteral("SortExp1"), 7); // twice
        store->WritePreference(QStringLiteral("SortExp2"), 99); // out of range
        store->WritePreference(QStringLiteral("SortExp5"), -1);
        ASSERT_TRUE(store->Sync());
    }
    const ExportFormState state = Fresh();
    const ExportOptions& o = state.Options();
    // Counts how often each column occurs, and a count of exactly one for every column means the
    // rebuilt order is a permutation. Indexing with size_t(e.Column) relies on the rebuild keeping
    // every column in range.
    std::array<int, ExportColumnCount> seen {};
    for (const ExportColumnEntry& e : o.Columns)
        ++seen[size_t(e.Column)];
    for (int c = 0; c < ExportColumnCount; ++c)
        EXPECT_EQ(seen[size_t(c)], 1) << "column " << c;
    EXPECT_EQ(o.Columns[0].Column, 7);
    EXPECT_EQ(o.Columns[1].Column, 0);
    EXPECT_EQ(o.Columns[2].Column, 1);
}

TEST_F(ExportOptionsTest, AdditionalInformationIsTickedOnlyWhenLoaded)
{
    {
        auto store = Store();
        // Every column is stored as ticked, including the additional-information columns whose
        // titles are empty.
        for (int i = 0; i < ExportColumnCount; ++i)
            store->WritePreference(QStringLiteral("Exp%1").arg(i), true);
        ASSERT_TRUE(store->Sync());
    }
    const ExportFormState state = Fresh();
    const ExportOptions& o = state.Options();
    for (const ExportColumnEntry& e : o.Columns) {
        // The other columns and the two loaded ones, 9 and 13, must come out enabled and ticked.
        // The unloaded ones must be neither, although the store says ticked.
        const bool loadedOrOther = !IsAddInfoColumn(e.Column) || e.Column == 9 || e.Column == 13;
        EXPECT_EQ(e.Enabled, loadedOrOther) << "column " << e.Column;
        EXPECT_EQ(e.Checked, loadedOrOther) << "column " << e.Column;
    }
}

TEST_F(ExportOptionsTest, FirstPositionIsNeverDisabled)
{
    {
        auto store = Store();
        // Puts the unloaded column 10 first, and column 0 at position 10, so the stored order
        // stays a permutation.
        store->WritePreference(QStringLiteral("SortExp0"), 10); // additional information 2, not loaded
        store->WritePreference(QStringLiteral("SortExp10"), 0);
        ASSERT_TRUE(store->Sync());
    }
    ExportFormState state = Fresh();
    // At position 0 the entry is enabled although its column is not loaded.
    EXPECT_TRUE(state.Options().Columns[0].Enabled);
    // Moved away from the first place it is disabled; moved back, enabled again.
    EXPECT_EQ(state.MoveColumnDown(0), 1);
    EXPECT_FALSE(state.Options().Columns[1].Enabled);
    EXPECT_EQ(state.MoveColumnUp(1), 0);
    EXPECT_TRUE(state.Options().Columns[0].Enabled);
    // The buttons stop at the ends.
    EXPECT_EQ(state.MoveColumnUp(0), 0);
    EXPECT_EQ(state.MoveColumnDown(ExportColumnCount - 1), ExportColumnCount - 1);
}

TEST_F(ExportOptionsTest, EveryOptionSurvivesARestart)
{
    // Every setter below moves an option away from its fresh default, so an option that is not
    // written or not read back shows up as a mismatch.
    ExportFormState state = Fresh();
    state.SetPhoto(true);
    state.SetDrawing(false);
    state.SetSymbol(false);
    state.SetTypeLink(false);
    state.SetAsLinks(true);
    state.SetQRCodeLinks(true);
    state.SetQRCodeType(true);
    state.SetQRCodePartNo(true);
    state.SetMultiLine(true);
    // Ticking QuickDataSingleCell leaves QuickData off, and the read-back check expects exactly
    // that, because the two boxes exclude each other.
    state.SetQuickDataSingleCell(true);
    state.SetWithTableHeader(false);
    state.SetBasketLink(false);
    state.SetWithLineNumbers(true);
    state.SetColourCodes(true);
    // The slot is ticked before its item is set, because an unticked slot ignores item changes.
    // Item 23 is in range, while 24 is rejected in LanguageBoxChangesOnlyWhileTicked.
    state.SetExtraLanguageChecked(1, true);
    state.SetExtraLanguageItem(1, 23);
    state.SetLinkChecked(0, true);
    state.SetLinkChecked(11, true);
    // Unticks position 0 and ticks position 7, which is not among the fresh five. It then moves
    // that entry up to position 6, which the last check reads back as column 7.
    state.SetColumnChecked(0, false);
    state.SetColumnChecked(7, true);
    state.MoveColumnUp(7);
    {
        auto store = Store();
        // Writes through a new handle on the same file, and the scope ends after Sync so that the
        // read below sees the file.
        state.WritePreferences(*store);
        ASSERT_TRUE(store->Sync());
    }
    const ExportFormState read = Fresh();
    const ExportOptions& a = state.Options();
    const ExportOptions& b = read.Options();
    EXPECT_EQ(b.Photo, true);
    EXPECT_EQ(b.Drawing, false);
    EXPECT_EQ(b.Symbol, false);
    EXPECT_EQ(b.TypeLink, false);
    EXPECT_EQ(b.AsLinks, true);
    EXPECT_EQ(b.QRCodeLinks, true);
    EXPECT_EQ(b.QRCodeType, true);
    EXPECT_EQ(b.QRCodePartNo, true);
    EXPECT_EQ(b.MultiLine, true);
    EXPECT_EQ(b.QuickDataSingleCell, true);
    EXPECT_EQ(b.QuickData, false);
    EXPECT_EQ(b.WithTableHeader, false);
    EXPECT_EQ(b.BasketLink, false);
    EXPECT_EQ(b.WithLineNumbers, true);
    EXPECT_EQ(b.ColourCodes, true);
    EXPECT_TRUE(b.ExtraLanguages[1].Checked);
    EXPECT_EQ(b.ExtraLanguages[1].ItemIndex, 23);
    // Links, and every column's order and tick, are compared against the written state instead of
    // being listed one by one.
    EXPECT_EQ(b.Links, a.Links);
    for (int i = 0; i < ExportColumnCount; ++i) {
        EXPECT_EQ(b.Columns[size_t(i)].Column, a.Columns[size_t(i)].Column) << i;
        EXPECT_EQ(b.Columns[size_t(i)].Checked, a.Columns[size_t(i)].Checked) << i;
    }
    EXPECT_EQ(b.Columns[6].Column, 7);
}

// Unticking a link kind 1 … 10 unticks CheckBoxAllChecked; kinds 0 and 11 do not count.
TEST_F(ExportOptionsTest, AllCheckedFollowsColumnsLinksAndPictures)
{
    // Each case is a change made after ticking everything, together with whether the all-checked
    // box should still show ticked afterwards.
    struct Case {
        const char* name;
        std::function<void(ExportFormState&)> change;
        bool shown;
    };
    // Photo, link kinds 0 and 11 and position 12 can be unticked without clearing the box. Links 1
    // and 10, symbol, drawing, position 11 and all links clear it.
    const std::vector<Case> cases = {
        {"nothing changed", [](ExportFormState&) {}, true},
        {"link 0 off", [](ExportFormState& s) { s.SetLinkChecked(0, false); }, true},
        {"link 11 off", [](ExportFormState& s) { s.SetLinkChecked(11, false); }, true},
        {"link 1 off", [](ExportFormState& s) { s.SetLinkChecked(1, false); }, false},
        {"link 10 off", [](ExportFormState& s) { s.SetLinkChecked(10, false); }, false},
        {"symbol off", [](ExportFormState& s) { s.SetSymbol(false); }, false},
        {"drawing off", [](ExportFormState& s) { s.SetDrawing(false); }, false},
        {"photo off", [](ExportFormState& s) { s.SetPhoto(false); }, true},
        {"position 11 off", [](ExportFormState& s) { s.SetColumnChecked(11, false); }, false},
        {"position 12 off", [](ExportFormState& s) { s.SetColumnChecked(12, false); }, true},
        {"all links off", [](ExportFormState& s) { s.SetAllLinks(false); }, false},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps changes from one case out of the next.
        ExportFormState state = Fresh();
        state.SetAllChecked(true);
        ASSERT_TRUE(state.Options().AllChecked);
        c.change(state);
        EXPECT_EQ(state.Options().AllChecked, c.shown) << c.name;
        // The stored flag and AllCheckedShouldShow must agree after every change.
        EXPECT_EQ(state.AllCheckedShouldShow(), c.shown) << c.name;
    }
}

TEST_F(ExportOptionsTest, AllCheckedTicksEverythingItNamesIncludingDisabledColumns)
{
    ExportFormState state = Fresh();
    // Ticking all also ticks disabled columns, every link kind and the picture and layout boxes,
    // but leaves AsLinks off.
    state.SetAllChecked(true);
    const ExportOptions& o = state.Options();
    for (const ExportColumnEntry& e : o.Columns)
        EXPECT_TRUE(e.Checked) << "column " << e.Column << (e.Enabled ? "" : " (disabled)");
    for (bool link : o.Links)
        EXPECT_TRUE(link);
    EXPECT_TRUE(o.Photo && o.Drawing && o.Symbol && o.QRCodeLinks && o.QRCodeType && o.QRCodePartNo && o.QuickData
        && o.TypeLink && o.WithTableHeader && o.BasketLink && o.WithLineNumbers && o.ColourCodes && o.AllLinks
        && o.MultiLine);
    EXPECT_FALSE(o.AsLinks); // not one of its boxes
    // Unticking all clears every column and link, symbol and QuickData.
    state.SetAllChecked(false);
    EXPECT_TRUE(state.Options().TickedColumns().isEmpty());
    EXPECT_FALSE(state.Options().AnyLink() || state.Options().Symbol || state.Options().QuickData);
}

TEST_F(ExportOptionsTest, AllInOneIsEnabledWithTwoListsAndItsPartnersCouple)
{
    ExportFormState state = Fresh();
    std::array<QString, ExportListCount> tabs;
    tabs.fill(QStringLiteral("List"));
    // After this preparation, list index 2 is ticked. A single ticked list is not enough to enable
    // all-in-one.
    state.PrepareForSpreadsheet(tabs, 3, QStringLiteral("Excel Export"), QStringLiteral("Excel  \u2714"));
    EXPECT_EQ(state.Options().Lists[2], true);
    EXPECT_FALSE(state.Options().AllInOneEnabled);
    // A second ticked list enables all-in-one.
    state.SetListChecked(5, true);
    EXPECT_TRUE(state.Options().AllInOneEnabled);
    state.SetInRow(true); // ticks all-in-one
    EXPECT_TRUE(state.Options().AllInOneTab);
    EXPECT_TRUE(state.Options().AllOnOneSheet());
    // InColumn and InRow exclude each other.
    state.SetInColumn(true);
    EXPECT_FALSE(state.Options().InRow);
    // Dropping back to one ticked list disables all-in-one, but its tick stays.
    state.SetListChecked(3, false);
    EXPECT_FALSE(state.Options().AllInOneEnabled);
    EXPECT_FALSE(state.Options().AllOnOneSheet()); // ticked, but not in force while disabled
    state.SetSelectAll(true);
    EXPECT_EQ(std::count(state.Options().Lists.begin(), state.Options().Lists.end(), true), 10);
    state.SetSelectAll(false);
    EXPECT_EQ(std::count(state.Options().Lists.begin(), state.Options().Lists.end(), true), 0);
}

TEST_F(ExportOptionsTest, DataSheetBoxesExcludeEachOtherAndAllInOne)
{
    ExportFormState state = Fresh();
    // The chain expected: QuickData clears AllInOneTab, QuickDataSingleCell clears QuickData and
    // the other way round, and AllInOneTab clears QuickData again.
    state.SetAllInOneTab(true);
    state.SetQuickData(true);
    EXPECT_FALSE(state.Options().AllInOneTab);
    state.SetQuickDataSingleCell(true);
    EXPECT_FALSE(state.Options().QuickData);
    state.SetQuickData(true);
    EXPECT_FALSE(state.Options().QuickDataSingleCell);
    state.SetAllInOneTab(true);
    EXPECT_FALSE(state.Options().QuickData);
}

TEST_F(ExportOptionsTest, HtmlPreparationOffersDataSheetValuesBelowHundredLines)
{
    ExportFormState state = Fresh();
    state.SetQuickData(true);
    // 99 lines is below a hundred, so the data-sheet box stays visible and keeps its tick. The
    // selection count 2 is appended to the caption in brackets.
    state.PrepareForHtml(99, 2, QStringLiteral("Copy"), QStringLiteral("Current selection.."));
    EXPECT_TRUE(state.Layout().QuickDataVisible);
    EXPECT_TRUE(state.Options().QuickData);
    EXPECT_EQ(state.Layout().SelItemsOnlyCaption, QStringLiteral("Current selection.. [2]"));
    EXPECT_TRUE(state.Layout().OutlookWordVisible);
    EXPECT_FALSE(state.Layout().QRCodesVisible || state.Layout().MultiLineVisible || state.Layout().TypeLinkVisible);

    // At 100 lines the box is hidden and QuickData is cleared.
    state.PrepareForHtml(100, 0, QStringLiteral("Copy"), QStringLiteral("Current selection.."));
    EXPECT_FALSE(state.Layout().QuickDataVisible);
    EXPECT_FALSE(state.Options().QuickData);
    // Not offered, so ticking everything leaves it alone.
    state.SetAllChecked(true);
    EXPECT_FALSE(state.Options().QuickData);
}

TEST_F(ExportOptionsTest, LanguageBoxChangesOnlyWhileTicked)
{
    ExportFormState state = Fresh();
    // Slot 0 is not ticked yet, so the change is ignored and the item stays at its default of 5.
    state.SetExtraLanguageItem(0, 2);
    EXPECT_EQ(state.Options().ExtraLanguages[0].ItemIndex, 5);
    // Once the slot is ticked, its box is enabled and item changes take effect.
    state.SetExtraLanguageChecked(0, true);
    EXPECT_TRUE(state.ExtraLanguageBoxEnabled(0));
    state.SetExtraLanguageItem(0, 2);
    EXPECT_EQ(state.Options().TickedExtraLanguages(), QList<int> {2});
    state.SetExtraLanguageItem(0, 24); // out of range: ignored
    EXPECT_EQ(state.Options().ExtraLanguages[0].ItemIndex, 2);
}

TEST(ExportLabelsTest, LinkCaptionsMarkTheMultiLanguageKinds)
{
    // A caption ending in an asterisk marks exactly the kinds IsMultiLanguageLink reports, and
    // this is checked for each of the ExportLinkCount kinds.
    const ExportLabels labels;
    const QStringList expected
        = {"Documentation*", "Operating instruct.*", "Data sheet*", "Accessories*", "CAD/Eplan", "Photo", "Symbol",
            "Drawing", "Spare parts*", "Add to Online Basket", "EPLAN Data Portal", "Datasheet Product Reliability*"};
    for (int k = 0; k < ExportLinkCount; ++k) {
        EXPECT_EQ(labels.LinkCaption(k), expected[k]) << k;
        EXPECT_EQ(IsMultiLanguageLink(k), expected[k].endsWith(u'*')) << k;
    }
    // LinkLabel gives short labels that differ from the captions.
    EXPECT_EQ(labels.LinkLabel(int(ExportLinkKind::Eplan)), QStringLiteral("EPLAN"));
    EXPECT_EQ(labels.LinkLabel(int(ExportLinkKind::Cad)), QStringLiteral("CAD"));
}

} // namespace
} // namespace pardex
