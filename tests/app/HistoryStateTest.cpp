/*
 * Drives HistoryState through three fakes: a timer that only keeps a running flag and counts
 * starts, a clock whose time the test sets, and a host that plays the window's shown product and
 * records the searches the state asks for. The tests stand in for the timer firing by calling
 * TimerTick themselves after RestartHistoryTimer. The state reads the shown product from the host
 * at that tick. Further tests cover the menu pause, clipboard hits, and saving and loading through
 * a PreferenceStore in a temporary folder.
 */
#include "app/HistoryState.h"
#include "base/PreferenceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace pardex {
namespace {

// starts counts every Start call, including restarts of a running timer.
class FakeTimer final : public CoreTimer {
public:
    void Start() override
    {
        active = true;
        ++starts;
    }
    void Stop() override { active = false; }
    bool Active() const override { return active; }
    bool active = false;
    int starts = 0;
};

class FakeClock final : public Clock {
public:
    QTime CurrentTime() const override { return now; }
    // 9:05 gives the time stamp "09:05" expected below.
    QTime now = QTime(9, 5);
};

// The window as the history sees it: what is shown, and the searches of chosen entries.
class FakeHost final : public HistoryHost {
public:
    HistoryView CurrentView() const override { return view; }
    void SearchHistoryEntry(const QString& id1, const QString& id2) override { searched.append({id1, id2}); }
    void Show(const QString& partNo, const QString& typeCode, const QString& input, const QString& input2 = QString())
    {
        view.LabelPartNo = partNo;
        view.LabelTypeCode = typeCode;
        view.EditID1 = input;
        view.EditID2 = input2;
        // The second ID line counts as visible only when it has text.
        view.EditID2Visible = !input2.isEmpty();
    }
    HistoryView view;
    QList<std::pair<QString, QString>> searched;
};

class HistoryStateTest : public ::testing::Test {
protected:
    // The detail view was refreshed with a product, and the timer fires after three seconds.
    void ShowAndWait(
        const QString& partNo, const QString& typeCode, const QString& input, const QString& input2 = QString())
    {
        host.Show(partNo, typeCode, input, input2);
        history.RestartHistoryTimer();
        ASSERT_TRUE(timer.active);
        history.TimerTick();
    }
    std::unique_ptr<PreferenceStore> Store() { return PreferenceStore::OpenFile(dir.filePath("Pardex.conf")); }

    FakeTimer timer;
    FakeClock clock;
    FakeHost host;
    // Members are built in declaration order, so the host, timer and clock exist before history
    // takes them.
    HistoryState history {host, timer, clock};
    QTemporaryDir dir;
};

TEST_F(HistoryStateTest, AProductShownForThreeSecondsIsRecordedOnceAndStopsTheTimer)
{
    ShowAndWait("163489", "KVRA-32-100-KXVA-N3", "KVRA-32-100-KXVA-N3");
    ASSERT_EQ(history.Items().size(), 1);
    const HistoryItem& item = history.Items().front();
    EXPECT_EQ(item.PartNo, "163489");
    EXPECT_EQ(item.Id1, "KVRA-32-100-KXVA-N3");
    EXPECT_EQ(item.TimeStamp, "09:05");
    // Recording stops the timer until the next refresh restarts it.
    EXPECT_FALSE(timer.active);

    // The same product with the same input is not recorded again; another input text is.
    ShowAndWait("163489", "KVRA-32-100-KXVA-N3", "KVRA-32-100-KXVA-N3");
    EXPECT_EQ(history.Items().size(), 1);
    ShowAndWait("163489", "KVRA-32-100-KXVA-N3", "KVRA-32-100");
    EXPECT_EQ(history.Items().size(), 2);
}

TEST_F(HistoryStateTest, AProductReplacedBeforeTheTimerFiredIsNotRecorded)
{
    host.Show("163489", "KVRA-32-100-KXVA-N3", "163489");
    // This start is never followed by a tick. ShowAndWait restarts the wait, so only 8100554 is
    // recorded and the timer counts two starts.
    history.RestartHistoryTimer();
    // The next search refreshes the detail view before three seconds have passed: the wait starts again.
    ShowAndWait("8100554", "LMWP-GF-10-10-K-A", "8100554");
    ASSERT_EQ(history.Items().size(), 1);
    EXPECT_EQ(history.Items().front().PartNo, "8100554");
    EXPECT_EQ(timer.starts, 2);
}

TEST_F(HistoryStateTest, EntriesSearchWhatNamesTheProduct)
{
    struct Case {
        const char* partNo;
        const char* typeCode;
        const char* input;
        const char* input2;
        const char* id1;
        const char* menuText;
    };
    const Case cases[] = {
        // The part number typed itself: the entry searches the type code.
        {"163489", "KVRA-32-100-KXVA-N3", "163489", "", "KVRA-32-100-KXVA-N3", "KVRA-32-100-KXVA-N3"},
        // A configured product shown with both ID-code lines.
        {"564669", "VTEZ-V-14-5/2", "ABC", "DEF", "ABC", "ABC⏹DEF"},
        // Nothing in EditID1 (a row clicked after clearing the box): the menu shows the type code.
        {"533070", "KVRA-40-80", "", "", "", "KVRA-40-80"},
    };
    // The entries pile up on one state, and each case reads the newest one, at the back.
    for (const Case& c : cases) {
        ShowAndWait(c.partNo, c.typeCode, c.input, c.input2);
        const HistoryItem& item = history.Items().back();
        EXPECT_EQ(item.Id1, c.id1) << c.partNo;
        EXPECT_EQ(item.Id2, c.input2) << c.partNo;
        EXPECT_EQ(item.MenuText, c.menuText) << c.partNo;
    }
}

TEST_F(HistoryStateTest, NothingShownKeepsTheTimerWaiting)
{
    // An empty part number means nothing is shown, so nothing is recorded and the timer keeps
    // running.
    ShowAndWait("", "", "XYZ");
    EXPECT_TRUE(history.Items().isEmpty());
    EXPECT_TRUE(timer.active);
}

TEST_F(HistoryStateTest, MenuListsNewestFirstWithTimeStampsAndTabbedTypeText)
{
    history.AddHistoryItem("163489", "", "KVRA-32-100-KXVA-N3", "", "08:15");
    clock.now = QTime(14, 7);
    // The first entry keeps its explicit stamp as given. This entry's empty stamp takes the
    // clock's 14:07.
    history.AddHistoryItem("564669", "", "ABC", "DEF", "");
    // Newest first. The number after each text is the entry's index in Items, so the newer entry,
    // added second, carries 1.
    const QList<HistoryMenuItem> expected = {
        {QStringLiteral("[14:07]   564669\tABC⏹DEF"), 1},
        {QStringLiteral("[08:15]   163489\tKVRA-32-100-KXVA-N3"), 0},
    };
    EXPECT_EQ(history.MenuItems(), expected);
}

TEST_F(HistoryStateTest, ChoosingAnEntrySearchesItAndEndsTheMenuPause)
{
    history.AddHistoryItem("564669", "", "ABC", "DEF", "10:00");
    history.MenuOpened();
    // While the menu is open every tick only restarts the timer.
    host.Show("163489", "KVRA-32-100-KXVA-N3", "163489");
    history.TimerTick();
    EXPECT_EQ(history.Items().size(), 1);
    EXPECT_TRUE(timer.active);

    // Choosing an entry searches both its ID lines and closes the menu.
    history.ChooseEntry(0);
    ASSERT_EQ(host.searched.size(), 1);
    EXPECT_EQ(host.searched.front(), std::make_pair(QStringLiteral("ABC"), QStringLiteral("DEF")));
    EXPECT_FALSE(history.MenuOpen());
    history.ChooseEntry(7); // an entry that is gone searches nothing
    EXPECT_EQ(host.searched.size(), 1);
}

TEST_F(HistoryStateTest, ASuccessfulLiveSearchEndsTheMenuPause)
{
    history.MenuOpened();
    // A live search that finds a product also closes the menu and leaves the timer running.
    history.LiveSearchFound();
    EXPECT_FALSE(history.MenuOpen());
    EXPECT_TRUE(timer.active);
}

TEST_F(HistoryStateTest, DeleteHistoryEmptiesTheMenuAndRecordsTheShownProductAgain)
{
    int changes = 0;
    history.Changed = [&] { ++changes; };
    ShowAndWait("163489", "KVRA-32-100-KXVA-N3", "KVRA-32-100-KXVA-N3");
    history.DeleteHistory();
    EXPECT_TRUE(history.MenuItems().isEmpty());
    // Deletion restarts the timer, so the product still shown is recorded again at the next tick.
    EXPECT_TRUE(timer.active);
    history.TimerTick();
    EXPECT_EQ(history.Items().size(), 1);
    // Changed fired three times: for the first recording, the deletion and the recording after it.
    EXPECT_EQ(changes, 3);
}

TEST_F(HistoryStateTest, ClipboardHitsKeepTheLastTwentyNewestFirstWithoutRepeats)
{
    // 25 hits go past MaxClipboardHits. Recording 100007 again moves it to the front instead of
    // adding a copy.
    for (int i = 0; i < 25; ++i) {
        host.Show(QString::number(100000 + i), QStringLiteral("T-%1").arg(i), QStringLiteral("T-%1").arg(i));
        history.RecordClipboardHit();
    }
    host.Show("100007", "T-7", "T-7");
    history.RecordClipboardHit();
    const QList<HistoryItem>& hits = history.ClipboardHits();
    ASSERT_EQ(hits.size(), HistoryState::MaxClipboardHits);
    EXPECT_EQ(hits[0].PartNo, "100007");
    EXPECT_EQ(hits[1].PartNo, "100024");
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(), [](const HistoryItem& h) { return h.PartNo == "100007"; }), 1);
    EXPECT_TRUE(history.Items().isEmpty()); // the search history itself is untouched

    // Index 1 is 100024, so choosing it searches its Id1 "T-24".
    history.ChooseClipboardHit(1);
    ASSERT_EQ(host.searched.size(), 1);
    EXPECT_EQ(host.searched.front().first, "T-24");
}

TEST_F(HistoryStateTest, SaveWritesTheNewestEntriesAndLoadReadsThemAllBack)
{
    // Twelve entries stamped 10:00 to 10:11, and only the last has a second ID line.
    for (int i = 0; i < 12; ++i)
        history.AddHistoryItem(QString::number(200000 + i), "", QStringLiteral("T-%1").arg(i),
            i == 11 ? QStringLiteral("L2") : QString(), QStringLiteral("10:%1").arg(i, 2, 10, QLatin1Char('0')));
    {
        // Each store handle lives in its own block and is synced before the next one opens the
        // file.
        auto store = Store();
        // Saving with a limit of 10 writes the newest ten, oldest first. Slot 0 gets entry 2
        // (200002) and slot 9 gets entry 11, with its two ID lines joined by ⏹.
        history.SaveHistory(*store, 10);
        store->Sync();
        EXPECT_EQ(store->ReadPreference("HistPARTNO_0", QString()), "200002");
        EXPECT_EQ(store->ReadPreference("HistTYPE_9", QString()), "T-11⏹L2");
    }
    auto store = Store();
    HistoryState next(host, timer, clock);
    next.LoadHistory(*store, 10);
    ASSERT_EQ(next.Items().size(), 10);
    // The newest entry of the previous run comes back too, with its own time stamp.
    EXPECT_EQ(next.Items().back(), history.Items().back());
    // Loading gives back exactly entries 2 to 11 of the saved history.
    EXPECT_EQ(next.Items().front(), history.Items()[2]);
}

TEST_F(HistoryStateTest, AShorterHistoryClearsTheSlotsOfALongerEarlierOne)
{
    for (int i = 0; i < 10; ++i)
        history.AddHistoryItem(QString::number(300000 + i), "", QStringLiteral("OLD-%1").arg(i), "", "08:00");
    {
        auto store = Store();
        history.SaveHistory(*store, 10);
        store->Sync();
    }
    HistoryState second(host, timer, clock);
    for (int i = 0; i < 3; ++i)
        second.AddHistoryItem(QString::number(400000 + i), "", QStringLiteral("NEW-%1").arg(i), "", "09:00");
    {
        auto store = Store();
        // The three new entries are saved into slots 0 to 2. The test expects slots 3 to 9 from
        // the ten-entry run to be cleared, since the load then finds exactly three.
        second.SaveHistory(*store, 10);
        store->Sync();
    }
    auto store = Store();
    HistoryState third(host, timer, clock);
    third.LoadHistory(*store, 10);
    EXPECT_EQ(third.Items(), second.Items());
}

TEST_F(HistoryStateTest, LoadSkipsEmptySlotsAndNeverReadsBeyondItsBound)
{
    {
        auto store = Store();
        // Slot 0 has a part number but no HistID1_0, and slot 4 lies outside a bound of 4 (slots 0
        // to 3), so only slot 1 is loaded.
        store->WritePreference("HistPARTNO_0", "X");
        store->WritePreference("HistPARTNO_1", "163489");
        store->WritePreference("HistID1_1", "KVRA-32-100-KXVA-N3");
        store->WritePreference("HistPARTNO_4", "8100554");
        store->Sync();
    }
    auto store = Store();
    history.LoadHistory(*store, 4);
    ASSERT_EQ(history.Items().size(), 1);
    EXPECT_EQ(history.Items().front().PartNo, "163489");
    HistoryState none(host, timer, clock);
    // A negative bound reads no slot.
    none.LoadHistory(*store, -5);
    EXPECT_TRUE(none.Items().isEmpty());
}

} // namespace
} // namespace pardex
