#pragma once
// The clipboard monitor: a text copied anywhere on the desktop (part number, type code, customer
// number, two-part ID code, product key, order number) is searched and its product shown; the
// actions chosen in the clipboard menu then run on it, at most once a second. Return runs the
// actions of the Return menu. The window reads the clipboard and runs the commands; every rule of
// when to read, what to search and what to run is here.

#include "app/ActionMenus.h"
#include "app/CoreTimer.h"
#include "base/ClipboardFlags.h"
#include "catalogue/ProductList.h"

#include <QString>

#include <optional>

namespace pardex {

struct CustomerSearchKeys;

// The most characters of a copied text the monitor looks at: a longer text is ignored whole.
inline constexpr qsizetype MaxClipboardTextLength = 398;

// The window side of the monitor: reading the clipboard and the searches.
class ClipboardHost {
public:
    virtual ~ClipboardHost() = default;
    // The clipboard's plain text, or nothing when it holds none (an image, rich text without a
    // plain-text part) or cannot be read. A text over MaxClipboardTextLength may be cut to one
    // character more than that: it is ignored anyway.
    virtual std::optional<QString> ReadClipboardText() = 0;
    virtual const CustomerSearchKeys* SearchKeys() const = 0;
    // Key index of the search-key list: its item selected in the customer-number box and the box
    // in the marker colour; EditID1 := Id1 (PartNo when Id1 is empty), EditID2 := Id2 when set,
    // Edit_X := the length of Id1.
    virtual void SelectCustomerKey(int index) = 0;
    // FindInProductList(text, exact = true, fromCustomerNumberBox).
    virtual bool FindExact(const QString& text, bool fromCustomerNumberBox) = 0;
    // SearchIdCode(text): the two-part ID code search.
    virtual bool SearchIdCode(const QString& text) = 0;
    virtual void HideAppButton() = 0;
    // EditID1 := text, EditID2 hidden, the live search (whose online look-up of a product key or
    // order number answers later, without blocking the window).
    virtual void SearchOnline(const QString& text, bool hideAppButton) = 0;
    virtual RowId FocusedRow() const = 0;
    // The list's selection is the focused row alone; the input panel and product toolbar show.
    virtual void SelectFocusedRowOnly() = 0;
    // Focuses and selects row again.
    virtual void RefocusRow(RowId row) = 0;
    // What the window shows and holds as input (focused row, input boxes, product shown), as one
    // comparable value: the same text read again while this is unchanged would find the same.
    virtual QString ShownState() const = 0;
};

// The message line's notice when the monitor cannot see other programs' copies on this desktop,
// else empty: a Wayland platform (Qt's own, or X11 through Xwayland in a Wayland session) tells a
// program of clipboard changes only while one of its windows has the keyboard focus.
// platformName: QGuiApplication::platformName(); sessionType, waylandDisplay: XDG_SESSION_TYPE and
// WAYLAND_DISPLAY of the environment.
QString ClipboardMonitorNotice(const QString& platformName, const QString& sessionType, const QString& waylandDisplay);

// What an update did, for the window.
struct ClipboardOutcome {
    bool Read = false; // the clipboard was read
    bool Found = false; // a product was found and is shown
    bool LookupStarted = false; // a product key or order number is being resolved online
    bool Flash = false; // the window is to flash (QApplication::alert)
    bool ActionsRun = false;
    // The same text as the last read, with nothing shown changed since: not searched again (Found
    // tells what the last read found; the armed actions still run on it).
    bool Repeated = false;
};

// Why the window cannot take part in the Return actions now.
struct ReturnContext {
    bool SearchDeferred = false; // Return searches the deferred input instead
    bool PartsListEditingOrFocused = false; // one of the parts lists 1 … 9 edits a cell or has the focus
    bool TreeFocused = false;
};

class ClipboardMonitorState {
public:
    static constexpr int TimerTriggerClipboardInterval = 1000; // ms
    static constexpr int ReadDelay = 10; // ms from the change to the read

    // triggerTimer: TimerTriggerClipboard (repeating, calls TriggerTick); readTimer: single shot,
    // calls ReadDue; clock times the handling of each read. Nothing is owned.
    ClipboardMonitorState(ClipboardHost& host, ProductCommands& commands, ActionTicks& ticks, OwnClipboardFlags& flags,
        CoreTimer& triggerTimer, DelayTimer& readTimer, const ElapsedClock& clock);

    // The clipboard changed. Ignored while a modal dialog is open, monitoring is off, or the
    // change is the program's own (its flags, or this program owns the clipboard); the own-change
    // flag is then cleared. Otherwise one read is scheduled, ReadDelay after the change and no
    // sooner than the last read's handling time after that handling ended; changes that follow
    // before it are read with it. So however fast another program writes, reading and showing
    // take at most about half of the window's time, and the window answers in between.
    void ClipboardChanged(bool windowEnabled, bool ownedByThisProgram);
    // The scheduled read: OnClipboardUpdate with what the clipboard holds now, unless it is the
    // text read last time and nothing shown changed since (then the search is not repeated).
    ClipboardOutcome ReadDue();
    // The window finished showing what ReadDue found: the handling time (read, search and
    // refresh) spaces the next read.
    void HandlingDone();
    // When the next read may start, on the clock (for tests and the window's diagnostics).
    qint64 NextReadAllowedAt() const { return m_nextReadAt; }
    // Searches a copied text and runs the armed actions on what it found.
    ClipboardOutcome OnClipboardUpdate(const std::optional<QString>& text);
    // TimerTriggerClipboard: the actions are armed again.
    void TriggerTick() { m_actionsArmed = true; }
    bool ActionsArmed() const { return m_actionsArmed; }
    bool ReadPending() const { return m_readPending; }

    // The ticked clipboard actions, in their order, on the product shown.
    void RunClipboardActions();
    // Return in the main window: the ticked Return actions in their order; false when Return
    // actions are off or the context forbids them.
    bool RunReturnActions(const ReturnContext& context);

    // The text searched for a copied text: CleanClipboardText, then every white-space character,
    // "(" and ")" removed. The ID-code search gets the cleaned text with its separators instead.
    static QString SearchText(const QString& cleaned);

private:
    bool FindCustomerKey(const QString& t);
    bool RunArmedActions();
    void RunAction(const QString& item);

    ClipboardHost& m_host;
    ProductCommands& m_commands;
    ActionTicks& m_ticks;
    OwnClipboardFlags& m_flags;
    CoreTimer& m_triggerTimer;
    DelayTimer& m_readTimer;
    const ElapsedClock& m_clock;
    bool m_actionsArmed = true;
    bool m_readPending = false;
    qint64 m_readStartedAt = -1; // when the read being handled started; -1 when none is
    qint64 m_nextReadAt = 0;
    // The last text read and searched, what it found and what was shown after it.
    std::optional<QString> m_lastText;
    bool m_lastFound = false;
    QString m_lastShown;
};

} // namespace pardex
