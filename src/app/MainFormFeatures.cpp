/*
 * MainFormFeatures links the search history and the clipboard monitor to a MainFormState. The
 * constructor builds the three timers, using Qt timers wherever none are given. It loads the
 * stored history and only then registers itself as the state's observer; the destructor
 * unregisters it. State events (detail refreshed, live search found, closing) go to the history.
 * The history's and monitor's host callbacks turn their requests into edits of the state's inputs
 * and searches through its driver. A clipboard change passes to the monitor, whose read timer
 * later calls ReadDue. ReadDue records hits in the history, refreshes the view and reports the
 * outcome through ClipboardHandled.
 */
#include "app/MainFormFeatures.h"

#include "app/MainFormState.h"
#include "catalogue/CustomerDataSource.h"
#include "search/TextOps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pardex {

std::optional<QString> ReadSystemClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Without a clipboard object the result is the same as an empty clipboard: no text.
    if (!clipboard)
        return std::nullopt;
    // mimeData() is the clipboard owner's offer; its text is fetched only when asked for, and the
    // platform gives up on an owner that stops answering.
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return std::nullopt;
    QString text = data->text();
    // Cutting to one past the limit keeps the size above MaxClipboardTextLength, so the result
    // still shows the text was too long without holding all of it. With a limit of 100, a
    // 5000-character text comes back as 101 characters.
    if (text.size() > MaxClipboardTextLength)
        text.truncate(MaxClipboardTextLength + 1);
    return text;
}

namespace {

// A given timer is returned unchanged and the tick function is dropped, so that timer's owner must
// drive it; only a missing timer becomes a Qt timer calling tick.
std::unique_ptr<CoreTimer> OrQtTimer(std::unique_ptr<CoreTimer> timer, int intervalMs, std::function<void()> tick)
{
    if (timer)
        return timer;
    return std::make_unique<QtCoreTimer>(intervalMs, std::move(tick));
}

} // namespace

// Members are built in declaration order, so the timers, clocks and flags exist before m_history
// and m_monitor take references to them. The timer lambdas reach m_history, m_monitor and ReadDue
// only when a timer fires.
MainFormFeatures::MainFormFeatures(MainFormState& state, Timers timers, const Clock* clock, const ElapsedClock* elapsed)
    : m_state(state)
    , m_timers {OrQtTimer(
                    std::move(timers.History), HistoryState::TimerHistoryInterval, [this] { m_history.TimerTick(); }),
          OrQtTimer(std::move(timers.Trigger), ClipboardMonitorState::TimerTriggerClipboardInterval,
              [this] { m_monitor.TriggerTick(); }),
          timers.Read ? std::move(timers.Read) : std::make_unique<QtDelayTimer>([this] { ReadDue(); })}
    , m_ticks(state.Preferences().Switches, state.Preferences().ClipboardMonitoring, state.Preferences().ActionOnReturn,
          state.Preferences().WindowFlash)
    , m_history(*this, *m_timers.History, clock ? *clock : m_systemClock)
    , m_monitor(*this, *this, m_ticks, m_flags, *m_timers.Trigger, *m_timers.Read, elapsed ? *elapsed : m_systemElapsed)
    , m_reader(ReadSystemClipboardText)
{
    // The observer is set last, so no state event reaches this object before its history is
    // loaded.
    m_history.LoadHistory(state.Store(), state.Preferences().MaxHistoryItems);
    m_state.SetObserver(this);
}

MainFormFeatures::~MainFormFeatures()
{
    // Clearing the observer keeps the state, which outlives this object through the reference,
    // from calling into it after destruction.
    m_state.SetObserver(nullptr);
}

void MainFormFeatures::RegisterCommand(ProductCommand command, std::function<void()> run)
{
    // Registering a command again replaces its function. Available counts an empty function too,
    // but Run skips it.
    m_commands[command] = std::move(run);
}

bool MainFormFeatures::Available(ProductCommand command) const
{
    return m_commands.count(command) > 0;
}

void MainFormFeatures::Run(ProductCommand command)
{
    const auto it = m_commands.find(command);
    if (it != m_commands.end() && it->second)
        it->second();
}

QString MainFormFeatures::ProgramString(int line) const
{
    return m_state.Language().ProgramString(line);
}

void MainFormFeatures::DetailRefreshed()
{
    m_history.RestartHistoryTimer();
}

void MainFormFeatures::LiveSearchFound()
{
    m_history.LiveSearchFound();
}

void MainFormFeatures::Closing(PreferenceStore& store)
{
    m_history.SaveHistory(store, m_state.Preferences().MaxHistoryItems);
}

HistoryView MainFormFeatures::CurrentView() const
{
    HistoryView view;
    const DetailView& detail = m_state.Detail();
    const SearchInputs& in = m_state.Inputs();
    view.LabelPartNo = detail.LabelPartNo;
    view.LabelTypeCode = detail.LabelTypeCode;
    view.EditID1 = in.EditID1;
    view.EditID2 = in.EditID2;
    view.EditID2Visible = in.EditID2Visible;
    return view;
}

void MainFormFeatures::SearchHistoryEntry(const QString& id1, const QString& id2)
{
    SearchInputs& in = m_state.EditableInputs();
    in.EditID1 = id1;
    in.EditID2 = id2;
    // The exact search runs as if typed into the customer-number box. Only when it fails are the
    // two IDs joined as an ID code, e.g. "AB12" and "X" become "AB12;X".
    if (!FindExact(id1, true))
        SearchIdCode(id1 + u';' + id2);
    SelectFocusedRowOnly();
    m_state.Refresh(ViewChange::Inputs | ViewChange::Detail);
}

std::optional<QString> MainFormFeatures::ReadClipboardText()
{
    // An empty reader (SetClipboardReader with no function) reads as no text.
    return m_reader ? m_reader() : std::nullopt;
}

const CustomerSearchKeys* MainFormFeatures::SearchKeys() const
{
    return m_state.Customer().SearchKeys();
}

void MainFormFeatures::SelectCustomerKey(int index)
{
    const CustomerSearchKeys* keys = SearchKeys();
    // A null key table or an index outside [0, size) leaves the inputs untouched.
    if (!keys || index < 0 || index >= keys->Keys.size())
        return;
    const AddSearchKey& key = keys->Keys[index];
    SearchInputs& in = m_state.EditableInputs();
    // A key without Id1 puts its part number into the first box. A key without Id2 leaves the
    // second box as it was. The length always comes from Id1, even when it is empty.
    in.EditID1 = key.Id1.isEmpty() ? key.PartNo : key.Id1;
    if (!key.Id2.isEmpty())
        in.EditID2 = key.Id2;
    in.Edit_X = LengthFromTypeCode(key.Id1);
    m_state.SetCustomerNumberIndex(index);
}

bool MainFormFeatures::FindExact(const QString& text, bool fromCustomerNumberBox)
{
    return m_state.Driver().Search().FindInProductList(text, true, fromCustomerNumberBox);
}

bool MainFormFeatures::SearchIdCode(const QString& text)
{
    if (!m_state.Driver().SearchIdCode(text))
        return false;
    // A customer key's row found for the ID code is focused without refreshing the detail view.
    m_state.Driver().Search().ShowSelectedProduct(false);
    return true;
}

void MainFormFeatures::HideAppButton()
{
    m_state.EditableInputs().BtnAppDepot.Visible = false;
}

void MainFormFeatures::SearchOnline(const QString& text, bool hideAppButton)
{
    SearchInputs& in = m_state.EditableInputs();
    in.EditID1 = text;
    in.EditID2Visible = false;
    m_state.Driver().LiveSearch(hideAppButton);
    m_state.Refresh(ViewChange::Inputs | ViewChange::Detail);
}

RowId MainFormFeatures::FocusedRow() const
{
    return m_state.List().FocusedRow();
}

// With no focused row the selection ends empty; otherwise the focused row is the only selected
// one.
void MainFormFeatures::SelectFocusedRowOnly()
{
    ProductList& list = m_state.List();
    const RowId focused = list.FocusedRow();
    list.ClearSelection();
    if (focused != NoRow)
        list.SetSelected(focused, true);
}

void MainFormFeatures::RefocusRow(RowId row)
{
    m_state.Driver().Search().FocusRow(row);
}

QString MainFormFeatures::ShownState() const
{
    const SearchInputs& in = m_state.Inputs();
    const DetailView& detail = m_state.Detail();
    // The unit separator keeps field borders apart, so ID boxes "AB"/"C" and "A"/"BC" give
    // different strings, as long as no field contains that character.
    const QChar sep(u'\x1f');
    return QString::number(m_state.List().FocusedRow()) + sep + in.EditID1 + sep + in.EditID2 + sep + in.Edit_X + sep
        + detail.LabelPartNo + sep + detail.LabelTypeCode + sep + QString::number(m_state.CustomerNumberIndex());
}

void MainFormFeatures::ClipboardChanged(bool windowEnabled, bool ownedByThisProgram)
{
    // Changes before the start-up completed are dropped, not queued.
    if (m_state.StartupCompleted())
        m_monitor.ClipboardChanged(windowEnabled, ownedByThisProgram);
}

bool MainFormFeatures::ReturnPressed(ReturnContext context)
{
    if (!m_state.StartupCompleted())
        return false;
    // The deferred-search flag always comes from the state, whatever the caller put into the
    // context.
    context.SearchDeferred = m_state.Inputs().SearchDeferred;
    return m_monitor.RunReturnActions(context);
}

void MainFormFeatures::ReadDue()
{
    // Only a found, non-repeated text counts as a history hit. The view is refreshed only when
    // something was read. HandlingDone runs before ClipboardHandled, so the view is told after the
    // monitor has finished.
    const ClipboardOutcome outcome = m_monitor.ReadDue();
    if (outcome.Found && !outcome.Repeated)
        m_history.RecordClipboardHit();
    if (outcome.Read)
        m_state.Refresh(ViewChange::Inputs | ViewChange::Detail);
    m_monitor.HandlingDone();
    if (ClipboardHandled)
        ClipboardHandled(outcome);
}

} // namespace pardex
