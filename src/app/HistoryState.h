#pragma once
// The search history: a product enters it when it has stayed in the detail view for three seconds
// (TimerHistory), the menu under the history button offers the entries newest first, choosing one
// searches its product again, and the entries survive restarts in the preference store. The
// products the clipboard monitor found are kept apart, the last 20 of this run, so that a product
// shown for less than three seconds can still be reached again.

#include "app/CoreTimer.h"

#include <QList>
#include <QString>

#include <functional>

namespace pardex {

class PreferenceStore;

// One history entry.
struct HistoryItem {
    QString TimeStamp; // "hh:nn" of the recording
    QString PartNo; // LabelPartNo at recording
    QString TypeText; // Id1, + "⏹" + Id2 when Id2 is set; the type code when Id1 is empty
    QString MenuText; // shown in the menu (a copy of TypeText)
    QString Id1; // what the entry searches for
    QString Id2; // second line of an ID code, or empty

    friend bool operator==(const HistoryItem&, const HistoryItem&) = default;
};

// What the window shows when the history looks at it.
struct HistoryView {
    QString LabelPartNo;
    QString LabelTypeCode;
    QString EditID1;
    QString EditID2;
    bool EditID2Visible = false;
};

// The window side the history reads and searches through.
class HistoryHost {
public:
    virtual ~HistoryHost() = default;
    virtual HistoryView CurrentView() const = 0;
    // The search of a chosen entry: EditID1 := id1, EditID2 := id2; the exact search for id1 (as
    // from the customer-number box), and when it finds nothing the ID-code search of
    // id1 + ";" + id2; then the list's selection is the focused row alone and the
    // multi-selection summary is closed.
    virtual void SearchHistoryEntry(const QString& id1, const QString& id2) = 0;
};

// One item of the history menu: its caption and the entry it searches.
struct HistoryMenuItem {
    QString Caption;
    int Entry = -1;

    friend bool operator==(const HistoryMenuItem&, const HistoryMenuItem&) = default;
};

class HistoryState {
public:
    static constexpr int TimerHistoryInterval = 3000; // ms
    static constexpr int MaxClipboardHits = 20;

    // timer is TimerHistory (interval TimerHistoryInterval, its timeout calls TimerTick); not owned.
    HistoryState(HistoryHost& host, CoreTimer& timer, const Clock& clock);

    // Stops and starts TimerHistory: the three seconds begin again. Every refresh of the detail view.
    void RestartHistoryTimer();
    // A live search found a row: the menu marker is cleared and the timer restarted.
    void LiveSearchFound();
    // TimerHistory fired: records the product on display unless the menu is open, nothing is
    // shown, or the same product with the same input was the last one recorded.
    void TimerTick();

    // Appends an entry; an empty timeStamp takes the current time.
    void AddHistoryItem(const QString& partNo, const QString& typeCode, const QString& id1, const QString& id2,
        const QString& timeStamp);
    const QList<HistoryItem>& Items() const { return m_items; }
    // The menu items, newest entry first: "[" + TimeStamp + "]   " + PartNo + tab + MenuText.
    QList<HistoryMenuItem> MenuItems() const;

    // The history button popped the menu up; the history records nothing until an entry is
    // chosen or a live search finds a row.
    void MenuOpened() { m_menuOpen = true; }
    bool MenuOpen() const { return m_menuOpen; }
    // An item of the menu was chosen (entry: HistoryMenuItem::Entry).
    void ChooseEntry(int entry);
    // "Delete History": the list and the menu are emptied and the timer runs again, so the product
    // on display is recorded three seconds later.
    void DeleteHistory();

    // The products the clipboard monitor found, newest first, at most MaxClipboardHits; the same
    // product with the same input moves to the front instead of appearing twice.
    void RecordClipboardHit();
    const QList<HistoryItem>& ClipboardHits() const { return m_clipboardHits; }
    QList<HistoryMenuItem> ClipboardHitMenuItems() const;
    void ChooseClipboardHit(int index);

    // Reads slots 0 … maxItems - 1 of the preference store ("HistPARTNO_" + n etc.); a slot whose
    // part number is missing or "X" is empty.
    void LoadHistory(const PreferenceStore& store, int maxItems);
    // Writes the newest maxItems entries, oldest first, to slots 0, 1, …, and marks the slots of
    // earlier runs above them empty ("X"), so that the next start reads exactly these entries.
    void SaveHistory(PreferenceStore& store, int maxItems) const;

    // Called after every change of the entries or the menu (the view rebuilds the menu).
    std::function<void()> Changed;

private:
    HistoryItem MakeItem(const QString& partNo, const QString& typeCode, const QString& id1, const QString& id2,
        const QString& timeStamp) const;
    void Search(const HistoryItem& item);
    void NotifyChanged();

    HistoryHost& m_host;
    CoreTimer& m_timer;
    const Clock& m_clock;
    QList<HistoryItem> m_items; // recording order, oldest first
    QList<HistoryItem> m_clipboardHits; // newest first
    QString m_lastRecordedPartNo;
    QString m_lastRecordedInput;
    bool m_menuOpen = false;
};

// The caption of a history menu item.
QString HistoryMenuCaption(const HistoryItem& item);

} // namespace pardex
