/*
 * Checks PreferenceStore on a temporary file, and the AppPreferences read from and written to it.
 * The fixture opens the same file anew for each step, so a value has gone through the file only
 * when the earlier store was synced or destroyed first. The tests cover typed values, names
 * matched without regard to case, defaults for values that can't be read, the defaults of a first
 * start, and two rules of AppPreferences: the lowest panel position and where column 14 goes.
 */
#include "base/PreferenceStore.h"
#include "app/AppPreferences.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Each call opens a new store on the same file; the file lives as long as the fixture's
    // temporary folder.
    std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::OpenFile(m_dir.filePath("Pardex.conf")); }
    // Writes the file's bytes directly, to test how the store reads text it did not write itself.
    void WriteRaw(const QByteArray& ini)
    {
        QFile f(m_dir.filePath("Pardex.conf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    QTemporaryDir m_dir;
};

TEST_F(PreferenceStoreTest, TypedValuesRoundTripThroughTheFile)
{
    {
        // This store is destroyed at the end of the block, before a second one reads the file
        // back.
        auto store = Open();
        store->WritePreference("TopPanelExpanded", true);
        store->WritePreference("ZoomFactor", 17);
        store->WritePreference("LastID1", QStringLiteral("PLM-32-, 120 ; ü"));
        store->WritePreference("LastUpdateChecked", QDate(2026, 12, 1));
        // Binary data with a zero byte and a 0xFF byte must come back unchanged.
        store->WriteBinary("PartsListStream1", QByteArray("\x01\x00\x00\x00\xff", 5));
        ASSERT_TRUE(store->Sync());
    }
    auto store = Open();
    EXPECT_TRUE(store->ReadPreference("TopPanelExpanded", false));
    EXPECT_EQ(store->ReadPreference("ZoomFactor", 12), 17);
    EXPECT_EQ(store->ReadPreference("LastID1", ""), QStringLiteral("PLM-32-, 120 ; ü"));
    EXPECT_EQ(store->ReadPreference("LastUpdateChecked", QDate()), QDate(2026, 12, 1));
    EXPECT_EQ(store->ReadBinary("PartsListStream1"), QByteArray("\x01\x00\x00\x00\xff", 5));
}

TEST_F(PreferenceStoreTest, NamesIgnoreCaseAndKeepTheirStoredSpelling)
{
    WriteRaw("[General]\nZoomFactor=20\n");
    auto store = Open();
    EXPECT_EQ(store->ReadPreference("zoomfactor", 12), 20);
    // Writing under another case updates the existing entry and keeps its spelling "ZoomFactor",
    // so the file never gains a second key.
    store->WritePreference("ZOOMFACTOR", 21);
    store->Sync();
    EXPECT_EQ(Open()->ReadPreference("ZoomFactor", 12), 21);
    QFile f(m_dir.filePath("Pardex.conf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("ZOOMFACTOR"));
}

TEST_F(PreferenceStoreTest, UnreadableValuesYieldTheDefault)
{
    // Each value has the wrong form for the type its default asks for.
    WriteRaw("[General]\nZoomFactor=big\nTopPanelExpanded=maybe\nLastUpdateChecked=yesterday\n"
             "PartsListStream1=text\nLastID2=a, b\n");
    auto store = Open();
    EXPECT_EQ(store->ReadPreference("ZoomFactor", 12), 12);
    // An unreadable flag yields whichever default is passed, true or false.
    EXPECT_TRUE(store->ReadPreference("TopPanelExpanded", true));
    EXPECT_FALSE(store->ReadPreference("TopPanelExpanded", false));
    EXPECT_EQ(store->ReadPreference("LastUpdateChecked", QDate(2000, 1, 1)), QDate(2000, 1, 1));
    EXPECT_TRUE(store->ReadBinary("PartsListStream1").isEmpty());
    // Text with a comma comes back whole, not split into parts.
    EXPECT_EQ(store->ReadPreference("LastID2", ""), QStringLiteral("a, b"));
    EXPECT_EQ(store->ReadPreference("Absent", "x"), QStringLiteral("x"));
}

TEST_F(PreferenceStoreTest, FirstStartOnAnEmptyStore)
{
    auto store = Open();
    // With nothing stored every field takes its default; the empty options mean neither internal
    // user nor United States English locale.
    const AppPreferences p = ReadAppPreferences(*store, {});
    EXPECT_EQ(p.WindowPositionLeft, 100);
    EXPECT_EQ(p.WindowPositionTop, 100);
    EXPECT_EQ(p.WindowWidth, 720);
    EXPECT_EQ(p.WindowHeight, 640);
    EXPECT_EQ(p.LastPartNo, QStringLiteral("8100554"));
    EXPECT_EQ(p.ProductRange, 0);
    EXPECT_EQ(p.ColWidth, (QList<int> {6, 175, 80, 180, 30, 50, 50, 50, 50, 50, 50, 50, 50, 50}));
    EXPECT_TRUE(p.Switches.value("RET_Search"));
    EXPECT_FALSE(p.Switches.value("CBTypePartNoDesignation"));
    // 132 is the floor the panel top keeps while the top panel is collapsed, as the later test
    // shows with an argument of 40.
    EXPECT_EQ(p.EffectivePanelSubTop(30), 132);
    EXPECT_EQ(p.EffectivePreviewLeft(), 200);
    EXPECT_FALSE(p.LastUpdateChecked.isValid());
    // "F1L" … "F12L": 200, the code of a key without action.
    EXPECT_EQ(p.FunctionKeys, QList<int>(12, 200));

    // The same empty store, read for an internal user with United States English, gives other
    // defaults for product range, outdated products and ConfigHack.
    const AppPreferences us = ReadAppPreferences(*store, {.InternalUser = true, .UnitedStatesEnglishLocale = true});
    EXPECT_EQ(us.ProductRange, 1);
    EXPECT_TRUE(us.OutdatedProducts);
    EXPECT_TRUE(us.ConfigHack);
}

TEST_F(PreferenceStoreTest, WrittenValuesAreRestoredAtTheNextStart)
{
    AppPreferences p = AppPreferences::Defaults({});
    p.Switches["CBTypePartNoDesignation"] = true;
    p.Switches["RET_Search"] = false;
    p.WindowWidth = 1000;
    p.LastID1 = "KVRA";
    // FunctionKeys[4] is the fifth key; every other field keeps its default.
    p.FunctionKeys[4] = 17;
    p.PanelSubTop = 150;
    {
        auto store = Open();
        WriteAppPreferences(*store, p);
        ASSERT_TRUE(store->Sync());
    }
    const AppPreferences r = ReadAppPreferences(*Open(), {});
    EXPECT_TRUE(r.Switches.value("CBTypePartNoDesignation"));
    EXPECT_FALSE(r.Switches.value("RET_Search"));
    EXPECT_EQ(r.WindowWidth, 1000);
    EXPECT_EQ(r.LastID1, QStringLiteral("KVRA"));
    EXPECT_EQ(r.FunctionKeys[4], 17);
    EXPECT_EQ(r.EffectivePanelSubTop(30), 150);
}

TEST(AppPreferences, PanelSubTopNeverBelowTheMinimum)
{
    AppPreferences p = AppPreferences::Defaults({});
    // Stored 100 with argument 40: collapsed it is raised to 132, expanded to 172, which is 132
    // plus the argument; 300 lies above both floors and is kept.
    p.PanelSubTop = 100;
    EXPECT_EQ(p.EffectivePanelSubTop(40), 132);
    p.TopPanelExpanded = true;
    EXPECT_EQ(p.EffectivePanelSubTop(40), 172);
    p.PanelSubTop = 300;
    EXPECT_EQ(p.EffectivePanelSubTop(40), 300);
}

TEST(AppPreferences, ColumnFourteenAlwaysAtPositionOne)
{
    // Each list maps a column index to its display position. Columns 0 to 13 are ranked by stored
    // position, ties in column order, and given positions 0, 2, 3 and on, while column 14 gets 1;
    // in the swap case columns 0, 2, 1, 3 rank 0 to 3, so column 1 gets 3 and column 2 gets 2.
    const struct {
        QList<int> stored;
        QList<int> expected;
    } cases[] = {
        // natural order: 14 moves to position 1, the rest shift
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}},
        // 14 stored at the front: still position 1
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}},
        // columns 1 and 2 swapped by the user
        {{0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}},
        // duplicates from a damaged store: ties keep the column order
        {{0, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseColumnPositions(c.stored), c.expected);
}

} // namespace
} // namespace pardex
