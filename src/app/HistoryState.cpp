/*
 * Keeps the search history and a separate list of clipboard hits, and hands a chosen entry's Id1
 * and Id2 to the host for a new search. The history timer drives recording: TimerTick reads the
 * host's view and either records an entry and stops the timer, or leaves it running or restarts
 * it; RestartHistoryTimer, LiveSearchFound and DeleteHistory start it again. MakeItem builds every
 * entry, and the menu builders pair each caption with an index into the list it came from.
 * LoadHistory and SaveHistory map entries to numbered preference slots, with EmptySlot marking
 * unused ones. Changed fires after each change to either list.
 */
#include "app/HistoryState.h"

#include "base/PreferenceStore.h"

#include <algorithm>

namespace pardex {

namespace {

// Slots are looked at up to this number at most, whatever MaxHistoryItems says.
constexpr int SlotLimit = 1000;
// Written by SaveHistory into slots above the saved ones; LoadHistory skips slots holding it.
const QString EmptySlot = QStringLiteral("X");

// Builds a preference key from prefix and slot number: Slot("HistID1_", 3) gives "HistID1_3".
QString Slot(const char* name, int n)
{
    return QString::fromLatin1(name) + QString::number(n);
}

} // namespace

QString HistoryMenuCaption(const HistoryItem& item)
{
    // With TimeStamp "09:15", PartNo "1234" and MenuText "AB" the caption is "[09:15]   1234", a
    // tab, then "AB".
    return u'[' + item.TimeStamp + QStringLiteral("]   ") + item.PartNo + u'\t' + item.MenuText;
}

HistoryState::HistoryState(HistoryHost& host, CoreTimer& timer, const Clock& clock)
    : m_host(host)
    , m_timer(timer)
    , m_clock(clock)
{
}

void HistoryState::RestartHistoryTimer()
{
    // Stopping first makes the full interval count again from now.
    m_timer.Stop();
    m_timer.Start();
}

void HistoryState::LiveSearchFound()
{
    m_menuOpen = false;
    RestartHistoryTimer();
}

void HistoryState::TimerTick()
{
    // While the menu is open a tick records nothing and only postpones the next attempt.
    if (m_menuOpen) {
        RestartHistoryTimer();
        return;
    }
    const HistoryView view = m_host.CurrentView();
    if (view.LabelPartNo.isEmpty())
        return; // the timer stays enabled
    // Both part number and typed input must match the last recording; the same product reached by
    // other input is recorded again.
    if (view.LabelPartNo == m_lastRecordedPartNo && view.EditID1 == m_lastRecordedInput)
        return;
    m_lastRecordedPartNo = view.LabelPartNo;
    m_lastRecordedInput = view.EditID1;
    // The part number typed itself is remembered by its type code, which names the product as
    // well and reads better in the menu.
    const QString id1 = view.LabelPartNo == view.EditID1 ? view.LabelTypeCode : view.EditID1;
    // A second ID counts only while its box is visible.
    const QString id2 = view.EditID2Visible ? view.EditID2 : QString();
    AddHistoryItem(view.LabelPartNo, view.LabelTypeCode, id1, id2, QString());
    // After a recording the timer stays stopped until something restarts it, so one display yields
    // one entry.
    m_timer.Stop();
}

HistoryItem HistoryState::MakeItem(const QString& partNo, const QString& typeCode, const QString& id1,
    const QString& id2, const QString& timeStamp) const
{
    HistoryItem item;
    item.Id1 = id1;
    item.Id2 = id2;
    item.PartNo = partNo;
    // With id1 "AB" and id2 "12" TypeText is "AB⏹12"; with no id1 it falls back to the type code.
    if (!id1.isEmpty())
        item.TypeText = id2.isEmpty() ? id1 : id1 + QStringLiteral("⏹") + id2;
    else
        item.TypeText = typeCode;
    item.MenuText = item.TypeText;
    // An empty timeStamp takes the clock's current time; entries loaded from the store keep their
    // saved stamp.
    item.TimeStamp = timeStamp.isEmpty() ? m_clock.CurrentTime().toString(QStringLiteral("hh:mm")) : timeStamp;
    return item;
}

void HistoryState::AddHistoryItem(
    const QString& partNo, const QString& typeCode, const QString& id1, const QString& id2, const QString& timeStamp)
{
    m_items.append(MakeItem(partNo, typeCode, id1, id2, timeStamp));
    NotifyChanged();
}

QList<HistoryMenuItem> HistoryState::MenuItems() const
{
    QList<HistoryMenuItem> menu;
    menu.reserve(m_items.size());
    for (qsizetype k = 0; k < m_items.size(); ++k) {
        // Walks m_items backwards: with three items, k = 0 gives entry 2, so Entry indexes m_items
        // directly for ChooseEntry.
        const int entry = int(m_items.size() - 1 - k);
        menu.append({HistoryMenuCaption(m_items[entry]), entry});
    }
    return menu;
}

void HistoryState::Search(const HistoryItem& item)
{
    // Clearing the menu marker lets the timer record again after the search.
    m_menuOpen = false;
    m_host.SearchHistoryEntry(item.Id1, item.Id2);
}

void HistoryState::ChooseEntry(int entry)
{
    // An index outside the list still clears the menu marker but searches nothing.
    if (entry < 0 || entry >= m_items.size()) {
        m_menuOpen = false;
        return;
    }
    Search(m_items[entry]);
}

void HistoryState::DeleteHistory()
{
    // The timer is stopped while the list and last-recorded values are cleared, and started again
    // afterwards.
    m_timer.Stop();
    m_items.clear();
    // The product on display is recorded again, whatever was recorded last.
    m_lastRecordedPartNo.clear();
    m_lastRecordedInput.clear();
    m_timer.Start();
    NotifyChanged();
}

void HistoryState::RecordClipboardHit()
{
    const HistoryView view = m_host.CurrentView();
    if (view.LabelPartNo.isEmpty())
        return;
    const QString id1 = view.LabelPartNo == view.EditID1 ? view.LabelTypeCode : view.EditID1;
    const QString id2 = view.EditID2Visible ? view.EditID2 : QString();
    const HistoryItem item = MakeItem(view.LabelPartNo, view.LabelTypeCode, id1, id2, QString());
    // Matching ignores the timestamp, so a repeated hit replaces the old one and the prepend below
    // moves it to the front.
    m_clipboardHits.removeIf([&](const HistoryItem& hit) {
        return hit.PartNo == item.PartNo && hit.Id1 == item.Id1 && hit.Id2 == item.Id2;
    });
    m_clipboardHits.prepend(item);
    // The oldest hits sit at the back: a 21st hit drops the last one.
    if (m_clipboardHits.size() > MaxClipboardHits)
        m_clipboardHits.resize(MaxClipboardHits);
    NotifyChanged();
}

QList<HistoryMenuItem> HistoryState::ClipboardHitMenuItems() const
{
    QList<HistoryMenuItem> menu;
    for (qsizetype i = 0; i < m_clipboardHits.size(); ++i)
        menu.append({HistoryMenuCaption(m_clipboardHits[i]), int(i)});
    return menu;
}

void HistoryState::ChooseClipboardHit(int index)
{
    if (index < 0 || index >= m_clipboardHits.size()) {
        m_menuOpen = false;
        return;
    }
    Search(m_clipboardHits[index]);
}

void HistoryState::LoadHistory(const PreferenceStore& store, int maxItems)
{
    // A negative maxItems reads no slots; 5000 reads 1000.
    const int slots = std::clamp(maxItems, 0, SlotLimit);
    for (int n = 0; n < slots; ++n) {
        const QString partNo = store.ReadPreference(Slot("HistPARTNO_", n), EmptySlot);
        // A missing key returns EmptySlot; gaps are skipped and later slots are still read.
        // Entries are appended to any already held.
        if (partNo == EmptySlot || partNo.isEmpty())
            continue;
        // The saved TypeText goes in as typeCode; MakeItem uses it only when the saved Id1 is
        // empty.
        m_items.append(MakeItem(partNo, store.ReadPreference(Slot("HistTYPE_", n), QString()),
            store.ReadPreference(Slot("HistID1_", n), QString()), store.ReadPreference(Slot("HistID2_", n), QString()),
            store.ReadPreference(Slot("HistTIMESTAMP_", n), QString())));
    }
    NotifyChanged();
}

void HistoryState::SaveHistory(PreferenceStore& store, int maxItems) const
{
    const int limit = std::clamp(maxItems, 0, SlotLimit);
    const qsizetype count = m_items.size();
    // With 25 entries and a limit of 20, start is 5: entries 5 to 24 go to slots 0 to 19.
    const qsizetype start = count > limit ? count - limit : 0;
    int n = 0;
    for (qsizetype i = start; i < count; ++i, ++n) {
        const HistoryItem& item = m_items[i];
        store.WritePreference(Slot("HistPARTNO_", n), item.PartNo);
        store.WritePreference(Slot("HistTYPE_", n), item.TypeText);
        store.WritePreference(Slot("HistID1_", n), item.Id1);
        store.WritePreference(Slot("HistID2_", n), item.Id2);
        store.WritePreference(Slot("HistTIMESTAMP_", n), item.TimeStamp);
    }
    // Slots an earlier run wrote above these are marked empty: read back, they would mix older
    // products in among the newest.
    for (; n < SlotLimit && store.Contains(Slot("HistPARTNO_", n)); ++n)
        store.WritePreference(Slot("HistPARTNO_", n), EmptySlot);
}

void HistoryState::NotifyChanged()
{
    // Changed may be unset; calling an empty std::function would throw.
    if (Changed)
        Changed();
}

} // namespace pardex
