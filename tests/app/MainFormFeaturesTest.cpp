/*
 * Tests the clipboard monitor, the history and the Return key that MainFormFeatures adds on top of
 * MainFormState, with every timer, both clocks and the clipboard replaced by fakes that the test
 * drives by hand. Start builds the core and hands the fakes to MainFormFeatures. It then registers
 * two commands that record into copies and opened, and only after that runs FirstActivation. Copy
 * plays another program writing to the clipboard and then fires the scheduled read itself. Each
 * test therefore decides exactly when a read or a history tick happens.
 */
#include "app/MainFormFeatures.h"

#include "app/AppFixture.h"
#include "app/MainFormState.h"
#include "base/PreferenceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Only records whether it runs; a test reads active and clears it instead of waiting for a real
// timeout.
class FakeTimer final : public CoreTimer {
public:
    void Start() override { active = true; }
    void Stop() override { active = false; }
    bool Active() const override { return active; }
    bool active = false;
};

class FakeDelayTimer final : public DelayTimer {
public:
    // The delay is ignored; the read it stands for is fired by calling ReadDue directly, as Copy
    // does.
    void StartIn(int) override { active = true; }
    void Stop() override { active = false; }
    bool Active() const override { return active; }
    bool active = false;
};

class FakeElapsed final : public ElapsedClock {
public:
    // Time stays at now, which no test here moves from 0.
    qint64 NowMs() const override { return now; }
    qint64 now = 0;
};

class FakeClock final : public Clock {
public:
    // A fixed time, which is why the history caption checked below begins with [11:42].
    QTime CurrentTime() const override { return QTime(11, 42); }
};

// The window's core with the history and the clipboard monitor on the fixture catalogue; time
// and the clipboard are the test's.
class MainFormFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath("catalogue")));
        auto store = PreferenceStore::OpenFile(m_dir.filePath("Pardex.ini"));
        store->WritePreference(QStringLiteral("ProductRange"), 2);
        // Synced before Start opens a second store on the same file.
        store->Sync();
    }

    void Start()
    {
        // Start may run twice in one test; the features object holds a reference to the current
        // state, so it is dropped before that state is replaced.
        m_features.reset();
        m_state = std::make_unique<MainFormState>();
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath("catalogue");
        options.ProgramFolder = m_dir.filePath("program");
        options.UserDataFolder = m_dir.filePath("user");
        options.Store = PreferenceStore::OpenFile(m_dir.filePath("Pardex.ini"));
        options.Online = false;
        m_state->Create(std::move(options));
        MainFormFeatures::Timers timers;
        auto history = std::make_unique<FakeTimer>();
        auto trigger = std::make_unique<FakeTimer>();
        auto read = std::make_unique<FakeDelayTimer>();
        // Raw pointers are taken before the moves hand ownership to the features object; they stay
        // usable until the next reset.
        m_historyTimer = history.get();
        m_readTimer = read.get();
        timers.History = std::move(history);
        timers.Trigger = std::move(trigger);
        timers.Read = std::move(read);
        // The clock and the elapsed clock are passed by address and are not owned by the features.
        m_features = std::make_unique<MainFormFeatures>(*m_state, std::move(timers), &m_clock, &m_elapsed);
        // Returns the test's m_clipboard, which is nullopt until Copy sets it.
        m_features->SetClipboardReader([this] { return m_clipboard; });
        m_features->RegisterCommand(ProductCommand::CopyPartNoType, [this] {
            copies << m_state->Detail().LabelPartNo + u'\t' + m_state->Detail().LabelTypeCode;
            // The copy-back reports the program's own write between BeginOwnCopy and EndOwnCopy,
            // so the monitor does not schedule a read of it.
            m_features->Flags().BeginOwnCopy();
            m_features->ClipboardChanged(true, false); // the platform reports the program's own write
            m_features->Flags().EndOwnCopy();
        });
        m_features->RegisterCommand(ProductCommand::OnlineSearch, [this] { opened << m_state->Detail().LabelPartNo; });
        // Activation comes last, after both commands are registered.
        m_state->FirstActivation();
    }

    // Another program copies text; the scheduled read runs when its timer fires.
    ClipboardOutcome Copy(const QString& text)
    {
        m_clipboard = text;
        m_features->ClipboardChanged(true, false);
        // When no read is scheduled, for example before start-up, Copy returns a default outcome
        // with nothing found.
        if (!m_features->Monitor().ReadPending())
            return {};
        // A change from outside must have started the read timer; clearing it by hand stands for
        // its single shot.
        EXPECT_TRUE(m_readTimer->active);
        m_readTimer->active = false;
        ClipboardOutcome outcome;
        // The handler copies the read's outcome into the local that Copy returns.
        m_features->ClipboardHandled = [&](const ClipboardOutcome& o) { outcome = o; };
        m_features->ReadDue(); // the read timer's tick
        return outcome;
    }

    QTemporaryDir m_dir;
    FakeClock m_clock;
    std::unique_ptr<MainFormState> m_state;
    std::unique_ptr<MainFormFeatures> m_features;
    FakeTimer* m_historyTimer = nullptr;
    FakeDelayTimer* m_readTimer = nullptr;
    FakeElapsed m_elapsed;
    std::optional<QString> m_clipboard;
    QStringList copies;
    QStringList opened;
};

TEST_F(MainFormFeaturesTest, ACopiedTableRowShowsItsProductAndCopiesBackOnce)
{
    Start();
    // Ticking CB_PartNoType makes a clipboard hit run the copy-back command.
    m_features->Ticks().Click("CB_PartNoType");
    // A tab-separated row from another program, 12 and 163489; 163489 is found in it and shown.
    const ClipboardOutcome outcome = Copy(QStringLiteral("12\t163489"));
    EXPECT_TRUE(outcome.Found);
    EXPECT_EQ(m_state->Detail().LabelPartNo, "163489");
    EXPECT_EQ(m_state->List().SelectedCount(), 1);
    // Exactly one copy-back: the part number, a tab, then the type code.
    EXPECT_EQ(copies, QStringList {"163489\tKVRA-32-100-KXVA-N3"});
    // The copy-back's own change was not read as new input.
    EXPECT_FALSE(m_features->Monitor().ReadPending());
    EXPECT_FALSE(m_features->Flags().OwnChange());
    // The hit is kept apart from the history.
    ASSERT_EQ(m_features->History().ClipboardHits().size(), 1);
    EXPECT_EQ(m_features->History().ClipboardHits().front().PartNo, "163489");
}

TEST_F(MainFormFeaturesTest, ShownProductsEnterTheHistoryAndSurviveARestart)
{
    Start();
    // Typing a part number and releasing the key runs the search, which also restarts the history
    // timer.
    m_state->InputEdited(InputBox::EditID1, "163489");
    m_state->EditKeyUp(InputKey::Other);
    ASSERT_EQ(m_state->Detail().LabelPartNo, "163489");
    ASSERT_TRUE(m_historyTimer->active); // restarted by the search
    m_historyTimer->active = false;
    // The tick stands for the timer firing and adds the shown product to the history.
    m_features->History().TimerTick();
    ASSERT_EQ(m_features->History().Items().size(), 1);
    // Caption layout: the fake clock's time in brackets, three blanks, the part number, a tab and
    // the type code.
    EXPECT_EQ(m_features->History().MenuItems().front().Caption, "[11:42]   163489\tKVRA-32-100-KXVA-N3");

    // Another product, then the entry chosen: the type code is searched exactly.
    m_state->InputEdited(InputBox::EditID1, "8100554");
    m_state->EditKeyUp(InputKey::Other);
    // Entry 0 is 163489; choosing it brings that product back even though 8100554 was shown last.
    m_features->History().ChooseEntry(0);
    EXPECT_EQ(m_state->Detail().LabelPartNo, "163489");
    EXPECT_EQ(m_state->Inputs().EditID1, "KVRA-32-100-KXVA-N3");

    // Close stores the history; the second Start builds a new core and features on the same files.
    m_state->Close();
    Start();
    ASSERT_EQ(m_features->History().Items().size(), 1);
    EXPECT_EQ(m_features->History().Items().front().PartNo, "163489");
}

TEST_F(MainFormFeaturesTest, ReturnOpensTheOnlineSearchUnlessTheInputWaits)
{
    Start();
    m_state->InputEdited(InputBox::EditID1, "163489");
    m_state->EditKeyUp(InputKey::Other);
    // An empty ReturnContext means no focus that keeps Return for itself; Return then runs
    // OnlineSearch for the shown product and reports it handled.
    EXPECT_TRUE(m_features->ReturnPressed({}));
    EXPECT_EQ(opened, QStringList {"163489"});
    ReturnContext tree;
    tree.TreeFocused = true;
    // With the tree focused, Return is left to the tree and opens nothing.
    EXPECT_FALSE(m_features->ReturnPressed(tree));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainFormFeaturesTest, NothingIsReadBeforeTheStartUpCompleted)
{
    m_state = std::make_unique<MainFormState>();
    StartupOptions options;
    options.CatalogueDir = m_dir.filePath("catalogue");
    options.ProgramFolder = m_dir.filePath("program");
    options.Store = PreferenceStore::OpenFile(m_dir.filePath("Pardex.ini"));
    options.Online = false;
    m_state->Create(std::move(options));
    // Built from the state alone, without the fake timers or clocks.
    MainFormFeatures features(*m_state);
    // Create ran but FirstActivation did not, so the change report schedules no read.
    features.ClipboardChanged(true, false);
    EXPECT_FALSE(features.Monitor().ReadPending());
}

} // namespace
} // namespace pardex
