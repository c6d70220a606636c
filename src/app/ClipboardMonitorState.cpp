/*
 * Decides when the clipboard is read, what a copied text is searched as and when the chosen
 * actions run; the window does the reading, searching and commands through ClipboardHost and
 * ProductCommands. The expected order is ClipboardChanged, which schedules one read on the read
 * timer, then ReadDue, then HandlingDone. Both ReadDue and HandlingDone set m_nextReadAt from how
 * long the work took. A found product runs the armed actions, and TriggerTick re-arms them after
 * each run.
 */
#include "app/ClipboardMonitorState.h"

#include "catalogue/CustomerDataSource.h"
#include "search/TextOps.h"

#include <algorithm>

namespace pardex {

namespace {

// Drops every white-space character, inner ones too: "81 00 554" becomes "8100554".
QString WithoutWhiteSpace(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out.append(c);
    return out;
}

} // namespace

// Wayland is checked before the X11 case. xcb counts as Wayland only inside a Wayland session or
// with WAYLAND_DISPLAY set.
QString ClipboardMonitorNotice(const QString& platformName, const QString& sessionType, const QString& waylandDisplay)
{
    if (platformName.startsWith(u"wayland"))
        return QStringLiteral("Clipboard monitoring sees copies of other programs only when this window gets the "
                              "focus: Wayland tells no program of clipboard changes in the background.");
    if (platformName == u"xcb" && (sessionType == u"wayland" || !waylandDisplay.isEmpty()))
        return QStringLiteral("Clipboard monitoring sees copies of Wayland programs only when this window gets the "
                              "focus: Wayland tells no program of clipboard changes in the background.");
    if (platformName == u"offscreen" || platformName == u"minimal")
        return QStringLiteral("Clipboard monitoring is off: this platform has no system clipboard.");
    return {};
}

ClipboardMonitorState::ClipboardMonitorState(ClipboardHost& host, ProductCommands& commands, ActionTicks& ticks,
    OwnClipboardFlags& flags, CoreTimer& triggerTimer, DelayTimer& readTimer, const ElapsedClock& clock)
    : m_host(host)
    , m_commands(commands)
    , m_ticks(ticks)
    , m_flags(flags)
    , m_triggerTimer(triggerTimer)
    , m_readTimer(readTimer)
    , m_clock(clock)
{
}

QString ClipboardMonitorState::SearchText(const QString& cleaned)
{
    QString t = WithoutWhiteSpace(cleaned);
    t.remove(u'(');
    t.remove(u')');
    return t;
}

// Every ignored change clears the own-change flag, so a flagged own write is skipped only once.
void ClipboardMonitorState::ClipboardChanged(bool windowEnabled, bool ownedByThisProgram)
{
    if (!windowEnabled || !m_ticks.Ticked(QStringLiteral("ClipboardMonitoringOnOff")) || m_flags.OwnChange()
        || m_flags.OwnCopy() || ownedByThisProgram) {
        m_flags.ClearOwnChange();
        return;
    }
    if (m_readPending)
        return; // the pending read takes this change too
    m_readPending = true;
    // Example: the last handling ended at 1000 after taking 300 ms, so the next read is allowed at
    // 1300. A change at 1100 waits 200 ms. The wait is never under 10 ms or over 1000 ms.
    const qint64 wait = m_nextReadAt - m_clock.NowMs();
    m_readTimer.StartIn(int(std::clamp<qint64>(wait, ReadDelay, TimerTriggerClipboardInterval)));
}

ClipboardOutcome ClipboardMonitorState::ReadDue()
{
    m_readPending = false;
    m_readStartedAt = m_clock.NowMs();
    const std::optional<QString> text = m_host.ReadClipboardText();
    const QString shown = m_host.ShownState();
    ClipboardOutcome outcome;
    // A missing text never counts as a repeat. The shown state must also be unchanged.
    if (text && m_lastText && *text == *m_lastText && shown == m_lastShown) {
        // A repeated write of the same text: the window already shows what it finds.
        outcome.Repeated = true;
        outcome.Found = m_lastFound;
        outcome.ActionsRun = m_lastFound && RunArmedActions();
    } else {
        outcome = OnClipboardUpdate(text);
        m_lastText = text;
        m_lastFound = outcome.Found;
    }
    m_lastShown = m_host.ShownState();
    // Until the window reports its handling, the read alone spaces the next one.
    const qint64 now = m_clock.NowMs();
    // A provisional gap equal to the read's own time. With a read from 5000 to 5040, the next read
    // is allowed at 5080.
    m_nextReadAt = now + (now - m_readStartedAt);
    return outcome;
}

void ClipboardMonitorState::HandlingDone()
{
    // Without a read in hand, or on a second call, nothing changes.
    if (m_readStartedAt < 0)
        return;
    const qint64 now = m_clock.NowMs();
    m_nextReadAt = now + (now - m_readStartedAt);
    m_readStartedAt = -1;
    // What the refresh left on screen is what the next identical text would show again.
    m_lastShown = m_host.ShownState();
}

// Each key that matches is selected before its product is searched. If no search succeeds, the
// last matching key stays selected.
bool ClipboardMonitorState::FindCustomerKey(const QString& t)
{
    const CustomerSearchKeys* keys = m_host.SearchKeys();
    if (!keys || t.isEmpty())
        return false;
    for (qsizetype i = 0; i < keys->Keys.size(); ++i) {
        const AddSearchKey& key = keys->Keys[i];
        if (WithoutWhiteSpace(key.SearchKey) != t)
            continue;
        m_host.SelectCustomerKey(int(i));
        // A key without a type code names its product by the part number alone.
        if (m_host.FindExact(key.Id1.isEmpty() ? key.PartNo : key.Id1, true))
            return true;
    }
    return false;
}

ClipboardOutcome ClipboardMonitorState::OnClipboardUpdate(const std::optional<QString>& text)
{
    ClipboardOutcome outcome;
    const RowId before = m_host.FocusedRow();
    bool found = false;
    // An empty or over-long text searches nothing, so Found stays false and no action runs.
    if (text && !text->isEmpty() && text->size() <= MaxClipboardTextLength) {
        outcome.Read = true;
        const QString raw = CleanClipboardText(*text);
        QString t = SearchText(raw);
        // Customer keys are tried before leading zeros are stripped. The exact search gets the
        // stripped text.
        found = FindCustomerKey(t);
        t = TrimLeadingZeros(t);
        if (!found && !t.isEmpty())
            found = m_host.FindExact(t, false);
        if (!found && !raw.trimmed().isEmpty())
            found = m_host.SearchIdCode(raw);
        if (found)
            m_host.HideAppButton();
        // A product key or an order number is resolved online; the window shows the answer when
        // it comes, without waiting for it here.
        if (!found && (CheckProductKey(t) == ProductKeyValid || IsOrderNumber(t))) {
            m_host.SearchOnline(t, CheckProductKey(t) == ProductKeyValid);
            outcome.LookupStarted = true;
        }
        if (found || outcome.LookupStarted) {
            outcome.Flash = m_ticks.Ticked(QStringLiteral("MNU_WindowFlash"));
            if (found)
                m_host.SelectFocusedRowOnly();
        }
    }
    outcome.Found = found;
    outcome.ActionsRun = found && RunArmedActions();
    // Focus goes back to the earlier row when the searches left no focused row.
    if (before != NoRow && m_host.FocusedRow() == NoRow)
        m_host.RefocusRow(before);
    return outcome;
}

// Disarming here and re-arming only in TriggerTick limits the actions to one run per timer tick.
bool ClipboardMonitorState::RunArmedActions()
{
    // The actions run on the product found, at most once per tick of the trigger timer.
    if (!m_actionsArmed)
        return false;
    m_actionsArmed = false;
    if (!m_triggerTimer.Active())
        m_triggerTimer.Start();
    RunClipboardActions();
    return true;
}

void ClipboardMonitorState::RunAction(const QString& item)
{
    const ActionItem* a = FindActionItem(item);
    if (a && m_ticks.Ticked(item) && m_commands.Available(a->Command))
        m_commands.Run(a->Command);
}

// The own-change flag is set before any action runs. ClipboardChanged then ignores the copy-back's
// write.
void ClipboardMonitorState::RunClipboardActions()
{
    // The copy-back must not be taken for new input.
    for (const ActionItem& a : ActionItems())
        if (a.Kind == ActionKind::Choice && a.Group == u"CB_Copybacktoclipboard" && m_ticks.Ticked(a.Item)
            && m_commands.Available(a.Command))
            m_flags.MarkOwnChange();
    for (const QString& item : ClipboardActionOrder())
        RunAction(item);
}

bool ClipboardMonitorState::RunReturnActions(const ReturnContext& context)
{
    if (context.SearchDeferred || !m_ticks.Ticked(QStringLiteral("RET_Enabled")) || context.PartsListEditingOrFocused
        || context.TreeFocused)
        return false;
    for (const QString& item : ReturnActionOrder())
        RunAction(item);
    return true;
}

} // namespace pardex
