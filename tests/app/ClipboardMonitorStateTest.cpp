/*
 * Drives ClipboardMonitorState through fakes. FakeHost plays the main window and logs each search
 * or selection it is asked for, and FakeCommands records product commands. The two timers and
 * FakeElapsed let tests decide when reads happen and when TriggerTick releases the action lock.
 * The fixture ties ActionTicks to a switch map and three flags it owns, so a menu click can be
 * checked in those values. The tests cover text cleaning and search order, copy-back marking,
 * change throttling, repeat detection, action order, and the menus built from the ticks.
 */
#include "app/ClipboardMonitorState.h"

#include "app/AppPreferences.h"

#include "catalogue/CustomerDataSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace pardex {
namespace {

// Counts Start calls so a test can tell that the trigger timer is started once and then left
// running.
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

// The read timer: its delays, and a clock the test moves.
class FakeDelayTimer final : public DelayTimer {
public:
    // Each requested delay is recorded, so a flood of changes can be shown to ask for a single
    // read.
    void StartIn(int delayMs) override
    {
        active = true;
        delays.push_back(delayMs);
    }
    void Stop() override { active = false; }
    bool Active() const override { return active; }
    bool active = false;
    std::vector<int> delays;
};

class FakeElapsed final : public ElapsedClock {
public:
    qint64 NowMs() const override { return now; }
    // Starts at 1000 ms; tests move it by hand, also from inside a read.
    qint64 now = 1000;
};

// Plain booleans for the window's record of clipboard copies and changes it made itself.
class FakeFlags final : public OwnClipboardFlags {
public:
    bool OwnCopy() const override { return ownCopy; }
    bool OwnChange() const override { return ownChange; }
    void MarkOwnChange() override { ownChange = true; }
    void ClearOwnChange() override { ownChange = false; }
    bool ownCopy = false;
    bool ownChange = false;
};

class FakeCommands final : public ProductCommands {
public:
    // Every command is available unless the test puts it into missing; ran keeps the order in
    // which commands were run.
    bool Available(ProductCommand command) const override { return !missing.count(command); }
    void Run(ProductCommand command) override { ran.push_back(command); }
    std::set<ProductCommand> missing;
    std::vector<ProductCommand> ran;
};

// A product list of a few texts, and a log of what the monitor asked for.
class FakeHost final : public ClipboardHost {
public:
    std::optional<QString> ReadClipboardText() override
    {
        ++reads;
        // whileReading lets a test spend time during the read, for example by advancing the clock
        // 25 ms.
        if (whileReading)
            whileReading();
        return clipboard;
    }
    const CustomerSearchKeys* SearchKeys() const override { return &keys; }
    void SelectCustomerKey(int index) override { log << QStringLiteral("key %1").arg(index); }
    bool FindExact(const QString& text, bool fromCustomerNumberBox) override
    {
        log << QStringLiteral("find %1%2").arg(text, fromCustomerNumberBox ? QStringLiteral(" (box)") : QString());
        // A miss leaves the focus alone unless loseFocusOnMiss is set. A hit focuses the row at
        // the text's index in products.
        if (!products.contains(text)) {
            if (loseFocusOnMiss)
                focused = NoRow;
            return false;
        }
        focused = RowId(products.indexOf(text));
        return true;
    }
    bool SearchIdCode(const QString& text) override
    {
        log << QStringLiteral("idcode ") + text;
        return idCodes.contains(text);
    }
    void HideAppButton() override { log << QStringLiteral("hide app button"); }
    void SearchOnline(const QString& text, bool hideAppButton) override
    {
        log << QStringLiteral("online %1%2").arg(text, hideAppButton ? QStringLiteral(" (hide)") : QString());
    }
    RowId FocusedRow() const override { return focused; }
    void SelectFocusedRowOnly() override { log << QStringLiteral("select focused"); }
    void RefocusRow(RowId row) override
    {
        log << QStringLiteral("refocus %1").arg(row);
        focused = row;
    }
    // Combines the focused row and the typed text, so typing or moving to another row changes the
    // shown state and ends a repeat.
    QString ShownState() const override { return QString::number(focused) + u'|' + typed; }

    // Entries 0 and 2 are the products of the two search keys built in the fixture; idCodes holds
    // one two-line ID code.
    QStringList products = {"163489", "KVRA-32-100-KXVA-N3", "8100554"};
    QStringList idCodes = {"ABC123\r\nDEF456"};
    CustomerSearchKeys keys;
    std::optional<QString> clipboard;
    RowId focused = NoRow;
    QStringList log;
    int reads = 0;
    std::function<void()> whileReading; // the time the read takes
    QString typed; // what the user typed into the search box
    bool loseFocusOnMiss = false; // a search that finds nothing leaves no row focused
};

class ClipboardMonitorTest : public ::testing::Test {
protected:
    ClipboardMonitorTest()
    {
        // The key is stored with a blank, "47 11", yet a copied "4711" still matches it.
        AddSearchKey key;
        key.SearchKey = QStringLiteral("47 11");
        key.PartNo = QStringLiteral("163489");
        key.Id1 = QStringLiteral("KVRA-32-100-KXVA-N3");
        host.keys.Keys.append(key);
        // This key has no Id1, so its PartNo is what gets searched.
        AddSearchKey noType;
        noType.SearchKey = QStringLiteral("9100003");
        noType.PartNo = QStringLiteral("8100554");
        host.keys.Keys.append(noType);
        // Every action switch starts at its default; for example, CB_DoNothing starts ticked.
        for (const QString& name : SwitchNames())
            switches.insert(name, SwitchDefault(name));
    }

    QMap<QString, bool> switches;
    bool monitoring = true, onReturn = true, flash = true;
    // ActionTicks keeps references to the map and the three flags, so Click changes these members
    // directly.
    ActionTicks ticks {switches, monitoring, onReturn, flash};
    FakeHost host;
    FakeCommands commands;
    FakeFlags flags;
    FakeTimer trigger;
    FakeDelayTimer read;
    FakeElapsed clock;
    // Declared last so that every member it refers to is constructed before it.
    ClipboardMonitorState monitor {host, commands, ticks, flags, trigger, read, clock};
};

TEST_F(ClipboardMonitorTest, CopiedTextsFindTheirProducts)
{
    struct Case {
        QString copied;
        QStringList log; // what the monitor asks for, in order
        bool found;
    };
    // One character more than MaxClipboardTextLength; such text is not searched at all.
    const QString tooLong(MaxClipboardTextLength + 1, u'1');
    const Case cases[] = {
        // A table row with its position number.
        {"12\t163489", {"find 163489", "hide app button", "select focused"}, true},
        // Blanks and leading zeros, round brackets.
        {" 0163489 ", {"find 163489", "hide app button", "select focused"}, true},
        {"(163489)", {"find 163489", "hide app button", "select focused"}, true},
        // A customer number, white space inside the key ignored; its type code is searched as from the box.
        {"4711", {"key 0", "find KVRA-32-100-KXVA-N3 (box)", "hide app button", "select focused"}, true},
        // A key without a type code names its product by its part number.
        {"9100003", {"key 1", "find 8100554 (box)", "hide app button", "select focused"}, true},
        // A two-part ID code keeps its line break for the ID-code search.
        {"ABC123\r\nDEF456", {"find ABC123DEF456", "idcode ABC123\r\nDEF456", "hide app button", "select focused"},
            true},
        // Product keys and order numbers are resolved online.
        {"2R8T005H3VH", {"find 2R8T005H3VH", "idcode 2R8T005H3VH", "online 2R8T005H3VH (hide)"}, false},
        {"C123456", {"find C123456", "idcode C123456", "online C123456"}, false},
        // Text that names nothing changes nothing.
        {"Dear customer", {"find Dearcustomer", "idcode Dear customer"}, false},
        // Control characters and other bytes of binary data are dropped before searching.
        {QString::fromLatin1("\x01\x02"
                             "163489\xff"),
            {"find 163489", "hide app button", "select focused"}, true},
        // Only blanks, a text longer than a box holds, nothing at all.
        {"  \r\n ", {}, false},
        {tooLong, {}, false},
        {"", {}, false},
    };
    // Log and focus are reset per case, so each case's log starts empty and no row is focused.
    // Blank, over-long and empty texts ask for nothing.
    for (const Case& c : cases) {
        host.log.clear();
        host.focused = NoRow;
        const ClipboardOutcome outcome = monitor.OnClipboardUpdate(c.copied);
        EXPECT_EQ(host.log, c.log) << c.copied.toStdString();
        EXPECT_EQ(outcome.Found, c.found) << c.copied.toStdString();
    }
    host.log.clear();
    // nullopt is what the host gives when there is no text; Read is false and no search is made.
    EXPECT_FALSE(monitor.OnClipboardUpdate(std::nullopt).Read); // an image, or rich text only
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(ClipboardMonitorTest, TenMegabytesAreIgnoredWithoutASearch)
{
    // 10 MiB of digits, far over the text limit, is not even marked as read.
    const QString huge(10 * 1024 * 1024, u'7');
    const ClipboardOutcome outcome = monitor.OnClipboardUpdate(huge);
    EXPECT_FALSE(outcome.Read);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(ClipboardMonitorTest, CopyBackRunsOnceAndMarksItsOwnChange)
{
    // CB_PartNoType is a copy-back choice, so finding a product runs CopyPartNoType.
    ticks.Click("CB_PartNoType");
    ASSERT_TRUE(monitor.OnClipboardUpdate(QStringLiteral("163489")).ActionsRun);
    EXPECT_EQ(commands.ran, std::vector<ProductCommand> {ProductCommand::CopyPartNoType});
    // The copy-back marks its own clipboard change and starts the trigger timer; until that timer
    // ticks, further copies run no actions.
    EXPECT_TRUE(flags.ownChange);
    EXPECT_TRUE(trigger.active);

    // The copy-back's own change is ignored, and clears the flag.
    monitor.ClipboardChanged(true, false);
    // ClipboardChanged with the own-change flag set clears the flag and schedules no read.
    EXPECT_FALSE(flags.ownChange);
    EXPECT_FALSE(monitor.ReadPending());

    // A second copy within the same second is shown, but runs no action.
    const ClipboardOutcome second = monitor.OnClipboardUpdate(QStringLiteral("8100554"));
    EXPECT_TRUE(second.Found);
    EXPECT_FALSE(second.ActionsRun);
    EXPECT_EQ(commands.ran.size(), 1u);
    // TriggerTick ends the lock, so the next copy runs its actions without starting the timer
    // again.
    monitor.TriggerTick();
    EXPECT_TRUE(monitor.OnClipboardUpdate(QStringLiteral("8100554")).ActionsRun);
    EXPECT_EQ(commands.ran.size(), 2u);
    EXPECT_EQ(trigger.starts, 1); // once started it keeps running
}

TEST_F(ClipboardMonitorTest, WithoutACopyBackChoiceNothingIsMarkedOwn)
{
    ticks.Click("DO_Documentation");
    // Documentation is not a copy-back, so ownChange stays false.
    monitor.OnClipboardUpdate(QStringLiteral("163489"));
    EXPECT_EQ(commands.ran, std::vector<ProductCommand> {ProductCommand::Documentation});
    EXPECT_FALSE(flags.ownChange);
    // A copy-back choice whose command the window has not got copies nothing and marks nothing.
    commands.missing.insert(ProductCommand::CopyPhoto);
    ticks.Click("CB_Photo");
    // TriggerTick comes first so the action lock cannot be what keeps the flag unset.
    monitor.TriggerTick();
    monitor.OnClipboardUpdate(QStringLiteral("163489"));
    EXPECT_FALSE(flags.ownChange);
}

TEST_F(ClipboardMonitorTest, ChangesAreIgnoredWhileTheWindowCannotTakeThem)
{
    struct Case {
        const char* name;
        bool windowEnabled;
        bool monitoringOn;
        bool ownCopy;
        bool ownChange;
        bool owned;
    };
    const Case cases[] = {
        {"modal dialog open", false, true, false, false, false},
        {"monitoring off", true, false, false, false, false},
        {"own copy", true, true, true, false, false},
        {"own change", true, true, false, true, false},
        {"this program owns the clipboard", true, true, false, false, true},
    };
    // The state carries over between cases, yet in every case no read is scheduled and ownChange
    // ends false, even where it began true.
    for (const Case& c : cases) {
        monitoring = c.monitoringOn;
        flags.ownCopy = c.ownCopy;
        flags.ownChange = c.ownChange;
        monitor.ClipboardChanged(c.windowEnabled, c.owned);
        EXPECT_FALSE(monitor.ReadPending()) << c.name;
        EXPECT_FALSE(flags.ownChange) << c.name;
    }
    EXPECT_TRUE(read.delays.empty());
}

TEST_F(ClipboardMonitorTest, AFloodOfChangesIsReadOncePerHandlingTime)
{
    host.clipboard = QStringLiteral("163489");
    // A thousand changes in a row ask for a single read with the plain ReadDelay.
    for (int i = 0; i < 1000; ++i)
        monitor.ClipboardChanged(true, false);
    EXPECT_EQ(read.delays, std::vector<int> {ClipboardMonitorState::ReadDelay});
    // Reading takes 25 ms, searching and showing 15 ms more.
    const qint64 started = clock.now;
    // The read itself advances the clock 25 ms, and 15 ms more pass before HandlingDone, giving 40
    // ms of handling.
    host.whileReading = [this] { clock.now += 25; };
    EXPECT_TRUE(monitor.ReadDue().Found);
    host.whileReading = nullptr;
    clock.now += 15;
    monitor.HandlingDone();
    EXPECT_EQ(host.reads, 1);
    // The next read is allowed one handling time after HandlingDone: started + 40 + 40 = started +
    // 80.
    EXPECT_EQ(monitor.NextReadAllowedAt(), started + 80);

    // A change right after waits out the handling time; one later than that, only the delay.
    struct Case {
        qint64 changeAt;
        int delay;
    };
    // At +40, the 40 ms left until +80 are waited out. At +75 only 5 ms are left and the normal
    // ReadDelay is used, as at +500.
    const Case cases[] = {{started + 40, 40}, {started + 75, ClipboardMonitorState::ReadDelay},
        {started + 500, ClipboardMonitorState::ReadDelay}};
    for (const Case& c : cases) {
        clock.now = c.changeAt;
        read.delays.clear();
        monitor.ClipboardChanged(true, false);
        // Two changes within one case still ask for one delay.
        monitor.ClipboardChanged(true, false);
        EXPECT_EQ(read.delays, std::vector<int> {c.delay}) << c.changeAt;
        monitor.ReadDue(); // the search is not repeated: see below
    }
}

TEST_F(ClipboardMonitorTest, TheSameTextIsSearchedAgainOnlyWhenTheWindowShowsSomethingElse)
{
    // A ticked action makes it visible when a repeat runs actions again.
    ticks.Click("DO_Documentation");
    host.clipboard = QStringLiteral("163489");
    const ClipboardOutcome first = monitor.ReadDue();
    EXPECT_TRUE(first.Found && first.Read && !first.Repeated);
    EXPECT_EQ(host.log.count("find 163489"), 1);

    // Written again (a flood of the same text): shown already, not searched again.
    ClipboardOutcome again = monitor.ReadDue();
    // The same text with an unchanged window is Repeated: it is reported Found, not read as new,
    // and not searched again.
    EXPECT_TRUE(again.Repeated);
    EXPECT_TRUE(again.Found);
    EXPECT_FALSE(again.Read);
    EXPECT_FALSE(again.ActionsRun); // within the same second
    EXPECT_EQ(host.log.count("find 163489"), 1);
    // A second later the same copy runs the actions again, as a new copy would.
    monitor.TriggerTick();
    again = monitor.ReadDue();
    EXPECT_TRUE(again.Repeated && again.ActionsRun);
    EXPECT_EQ(commands.ran.size(), 2u);

    // The user typed something else meanwhile, or moved to another row: searched again.
    host.typed = QStringLiteral("KVRA");
    // Changing the typed text, and later the focused row, changes ShownState, so the same text is
    // searched again.
    EXPECT_FALSE(monitor.ReadDue().Repeated);
    EXPECT_EQ(host.log.count("find 163489"), 2);
    host.focused = RowId(2);
    EXPECT_FALSE(monitor.ReadDue().Repeated);
    EXPECT_EQ(host.log.count("find 163489"), 3);

    // A text that found nothing stays found nothing, without another search.
    host.clipboard = QStringLiteral("nothing");
    // A not-found result is remembered too: the next read is a repeat and the log does not grow.
    EXPECT_FALSE(monitor.ReadDue().Found);
    const qsizetype searches = host.log.size();
    const ClipboardOutcome none = monitor.ReadDue();
    EXPECT_TRUE(none.Repeated);
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(host.log.size(), searches);
    // A picture after it is no repeat.
    host.clipboard.reset();
    // No text after a text is not a repeat.
    EXPECT_FALSE(monitor.ReadDue().Repeated);
}

TEST_F(ClipboardMonitorTest, ActionsRunInTheirOrderAndOnlyWhenAvailable)
{
    // Seven items are clicked in an order different from the one in which they run.
    for (const char* item : {"DO_LocalCAD", "AT_Partslist", "DO_Datasheet", "AT_OnlineBasket", "CB_Designation",
             "AT_ShippingDate", "AT_Schemex"})
        ticks.Click(item);
    // With DrawingProgram missing, six of the seven ticked items run, in the monitor's fixed order
    // rather than click order.
    commands.missing.insert(ProductCommand::DrawingProgram);
    monitor.OnClipboardUpdate(QStringLiteral("163489"));
    const std::vector<ProductCommand> expected
        = {ProductCommand::DeliveryDate, ProductCommand::CopyDesignation, ProductCommand::AddToBasket,
            ProductCommand::DataSheet, ProductCommand::AddToPartsList, ProductCommand::LocalCad};
    EXPECT_EQ(commands.ran, expected);
}

TEST_F(ClipboardMonitorTest, AFailedSearchGivesTheFocusBackToTheRowBefore)
{
    // Row 2 is focused and the fake drops focus on a miss, so the monitor has to put row 2 back.
    host.focused = RowId(2);
    host.loseFocusOnMiss = true;
    monitor.OnClipboardUpdate(QStringLiteral("nothing"));
    EXPECT_EQ(host.focused, RowId(2));
    EXPECT_TRUE(host.log.contains("refocus 2"));
    // With no row focused before the search, there is nothing to restore and no refocus is asked
    // for.
    host.focused = NoRow;
    host.log.clear();
    monitor.OnClipboardUpdate(QStringLiteral("nothing"));
    EXPECT_FALSE(host.log.join(u'|').contains("refocus"));
}

TEST_F(ClipboardMonitorTest, ReturnActionsRunOnlyWhereReturnBelongsToThem)
{
    struct Case {
        const char* name;
        ReturnContext context;
        bool enabled;
        bool runs;
    };
    // {} is a plain context. Each other case sets one of ReturnContext's three flags; any of them,
    // or Return switched off, stops the actions.
    const Case cases[] = {
        {"plain", {}, true, true},
        {"switched off", {}, false, false},
        {"deferred order number", {true, false, false}, true, false},
        {"parts list 1-9 editing or focused", {false, true, false}, true, false},
        {"tree focused", {false, false, true}, true, false},
    };
    for (const Case& c : cases) {
        onReturn = c.enabled;
        commands.ran.clear();
        // RunReturnActions reports whether it ran. With default ticks it runs OnlineSearch alone.
        EXPECT_EQ(monitor.RunReturnActions(c.context), c.runs) << c.name;
        // The default action opens the online search.
        EXPECT_EQ(commands.ran,
            c.runs ? std::vector<ProductCommand> {ProductCommand::OnlineSearch} : std::vector<ProductCommand> {})
            << c.name;
    }
}

TEST_F(ClipboardMonitorTest, ReturnActionsRunInTheirOrder)
{
    // Five items are clicked. OnlineSearch also runs from the default ticked search item, and the
    // fixed order puts DeliveryDate first and OutlookTableLine last.
    for (const char* item : {"RET_PL", "RET_SPC", "RET_PDF", "RET_ShippingDate", "RET_OutlookTableLine"})
        ticks.Click(item);
    monitor.RunReturnActions({});
    const std::vector<ProductCommand> expected
        = {ProductCommand::DeliveryDate, ProductCommand::OnlineSearch, ProductCommand::Documentation,
            ProductCommand::SpareParts, ProductCommand::AddToPartsList, ProductCommand::OutlookTableLine};
    EXPECT_EQ(commands.ran, expected);
}

TEST_F(ClipboardMonitorTest, ChoicesAreExclusiveAndGroupsShowWhatIsChosen)
{
    // CB_DoNothing is ticked by default, and the copy-back group item shows whether any other
    // choice is ticked.
    EXPECT_TRUE(ticks.Ticked("CB_DoNothing"));
    EXPECT_FALSE(ticks.Ticked("CB_Copybacktoclipboard"));
    ticks.Click("CB_PartNo");
    // Clicking a second choice unticks the first.
    ticks.Click("CB_PartNoType");
    EXPECT_FALSE(ticks.Ticked("CB_PartNo"));
    EXPECT_TRUE(ticks.Ticked("CB_PartNoType"));
    EXPECT_TRUE(ticks.Ticked("CB_Copybacktoclipboard"));
    EXPECT_FALSE(ticks.Ticked("CB_DoNothing"));
    // Clicking CB_DoNothing unticks both the chosen item and its group.
    ticks.Click("CB_DoNothing");
    EXPECT_FALSE(ticks.Ticked("CB_PartNoType"));
    EXPECT_FALSE(ticks.Ticked("CB_Copybacktoclipboard"));

    // Group items are ticked while any member is: none at first, and DO_DirectlyOpen follows
    // DO_LocalCAD on and off.
    for (const char* group : {"AT_Addto", "DO_DirectlyOpen", "RET_CopyToClip"})
        EXPECT_FALSE(ticks.Ticked(group)) << group;
    ticks.Click("DO_LocalCAD");
    EXPECT_TRUE(ticks.Ticked("DO_DirectlyOpen"));
    ticks.Click("DO_LocalCAD");
    EXPECT_FALSE(ticks.Ticked("DO_DirectlyOpen"));
    ticks.Click("AT_ShippingDate");
    EXPECT_TRUE(ticks.Ticked("AT_Addto"));
    // RET_Des ticks its group and unticks RET_NoAction.
    ticks.Click("RET_Des");
    EXPECT_TRUE(ticks.Ticked("RET_CopyToClip"));
    EXPECT_FALSE(ticks.Ticked("RET_NoAction"));

    // These three items flip the fixture's flags, which were all true before.
    ticks.Click("ClipboardMonitoringOnOff");
    ticks.Click("RET_Enabled");
    ticks.Click("MNU_WindowFlash");
    EXPECT_FALSE(monitoring);
    EXPECT_FALSE(onReturn);
    EXPECT_FALSE(flash);
}

TEST_F(ClipboardMonitorTest, ItemsAreStoredUnderTheirValueNames)
{
    // Items whose stored value names differ from the item names in case or underscores.
    const std::pair<const char*, const char*> renamed[] = {
        {"AT_Partslist", "AT_PartsList"},
        {"CB_TypePartNoDesignation", "CBTypePartNoDesignation"},
        {"CB_PartNoTypeDesignationPU", "CB_PartNotypeDesignationPU"},
        {"RET_CompleteTableline", "RET_CompleteTableLine"},
        {"RET_OutlookTableLine", "RET_OutlookTableline"},
    };
    for (const auto& [item, value] : renamed) {
        ticks.Click(item);
        // The switch is stored only under the value name, never under the item name.
        EXPECT_TRUE(switches.value(value)) << item;
        EXPECT_FALSE(switches.contains(item)) << item;
        EXPECT_TRUE(SwitchNames().contains(value)) << value;
    }
    // Every stored action switch belongs to exactly one item.
    for (const QString& name : SwitchNames()) {
        int items = 0;
        for (const ActionItem& a : ActionItems())
            items += a.ValueName == name;
        EXPECT_EQ(items, 1) << name.toStdString();
    }
}

TEST_F(ClipboardMonitorTest, MenusLeaveOutWhatTheWindowCannotRun)
{
    commands.missing = {ProductCommand::DrawingProgram, ProductCommand::LocalCad, ProductCommand::SapHandOff};
    // Lists the item names of a menu; the caption lookup returns "L" followed by the line number.
    auto names = [&](ActionMenu menu) {
        QStringList out;
        for (const ActionMenuEntry& e :
            BuildActionMenu(menu, ticks, commands, [](int line) { return QStringLiteral("L%1").arg(line); }))
            out << e.Item;
        return out;
    };
    const QStringList clipboard = names(ActionMenu::Clipboard);
    // With DrawingProgram, LocalCad and SapHandOff missing, entries needing them are left out;
    // DO_Datasheet stays.
    EXPECT_FALSE(clipboard.contains("AT_Schemex"));
    EXPECT_FALSE(clipboard.contains("DO_LocalCAD"));
    EXPECT_TRUE(clipboard.contains("DO_Datasheet"));
    EXPECT_FALSE(names(ActionMenu::Return).contains("RET_YZF90"));

    // Without a single copy command the copy-back group goes with its no-action item.
    for (const ActionItem& a : ActionItems())
        if (a.Kind == ActionKind::Choice)
            commands.missing.insert(a.Command);
    EXPECT_FALSE(names(ActionMenu::Clipboard).contains("CB_Copybacktoclipboard"));
    EXPECT_FALSE(names(ActionMenu::Clipboard).contains("CB_DoNothing"));
    EXPECT_TRUE(names(ActionMenu::Clipboard).contains("DO_DirectlyOpen"));

    // RET_Search takes program string 64 and is ticked by default.
    const QList<ActionMenuEntry> ret = BuildActionMenu(
        ActionMenu::Return, ticks, commands, [](int line) { return QStringLiteral("L%1").arg(line); });
    const auto search
        = std::find_if(ret.begin(), ret.end(), [](const ActionMenuEntry& e) { return e.Item == "RET_Search"; });
    ASSERT_NE(search, ret.end());
    EXPECT_EQ(search->Caption, "L64");
    EXPECT_TRUE(search->Ticked);
}

TEST_F(ClipboardMonitorTest, ReturnMenuCaptionsJoinTheirProgramStrings)
{
    const QList<ActionMenuEntry> ret = BuildActionMenu(
        ActionMenu::Return, ticks, commands, [](int line) { return QStringLiteral("L%1").arg(line); });
    QMap<QString, QString> captions;
    for (const ActionMenuEntry& e : ret)
        captions.insert(e.Item, e.Caption);
    // Caption parts are program strings joined with " + ". The Outlook item puts one string in
    // brackets after a fixed prefix.
    EXPECT_EQ(captions.value("RET_PartNoTypeDesPU"), "L14 + L44 + L43 + L144");
    EXPECT_EQ(captions.value("RET_OutlookTableLine"), "Outlook [L194]");
    EXPECT_EQ(captions.value("RET_NoAction"), "L72");
}

TEST(ClipboardMonitorNoticeTest, SaysWhenOtherProgramsCopiesCannotBeSeen)
{
    struct Case {
        const char* platform;
        const char* session;
        const char* waylandDisplay;
        bool notice;
    };
    // As these cases show, only an xcb platform with no Wayland session type and no Wayland
    // display gets no notice. Xwayland and any other platform, offscreen included, get one.
    const Case cases[] = {
        {"xcb", "x11", "", false},
        {"xcb", "", "", false},
        {"wayland", "wayland", "wayland-0", true},
        {"wayland-egl", "", "wayland-0", true},
        {"xcb", "wayland", "", true}, // Xwayland
        {"xcb", "", "wayland-0", true},
        {"offscreen", "", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!ClipboardMonitorNotice(c.platform, c.session, c.waylandDisplay).isEmpty(), c.notice)
            << c.platform << " " << c.session << " " << c.waylandDisplay;
}

} // namespace
} // namespace pardex
