#pragma once
// The search history and the clipboard monitor of the main window, on the window's core: they
// follow its searches and detail refreshes, search through its driver and keep their choices in
// its preferences. The widgets (HistoryButton, ClipboardBar) render this and forward clicks; the
// window reads the clipboard and runs the product commands that exist.

#include "app/ActionMenus.h"
#include "app/ClipboardMonitorState.h"
#include "app/CoreTimer.h"
#include "app/HistoryState.h"
#include "app/MainFormObserver.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace pardex {

class MainFormState;

// The monitor's view of the flags the copy commands set (the hand-over's ClipboardMarks).
class MarksFlags final : public OwnClipboardFlags {
public:
    explicit MarksFlags(SimpleClipboardFlags* marks)
        : m_marks(marks)
    {
    }
    void Use(SimpleClipboardFlags* marks) { m_marks = marks; }
    SimpleClipboardFlags& Marks() { return *m_marks; }
    bool OwnCopy() const override { return m_marks->OwnCopy(); }
    bool OwnChange() const override { return m_marks->OwnChange(); }
    void MarkOwnChange() override { m_marks->MarkOwnChange(); }
    void ClearOwnChange() override { m_marks->ClearOwnChange(); }

private:
    SimpleClipboardFlags* m_marks;
};

// Reads the system clipboard's plain text: nothing for an image, rich text without a plain-text
// part, or no text; a text over MaxClipboardTextLength characters comes back cut to one more.
std::optional<QString> ReadSystemClipboardText();

class MainFormFeatures final : public ProductCommands,
                               private MainFormObserver,
                               private HistoryHost,
                               private ClipboardHost {
public:
    // The timers of the history, the clipboard actions and the clipboard read; each null one is a
    // Qt timer of the calling thread.
    struct Timers {
        std::unique_ptr<CoreTimer> History;
        std::unique_ptr<CoreTimer> Trigger;
        std::unique_ptr<DelayTimer> Read;
    };

    // state has run its create handler; the stored history is read now. clock null: the system
    // clock; elapsed null: the system's monotonic clock.
    explicit MainFormFeatures(
        MainFormState& state, Timers timers = {}, const Clock* clock = nullptr, const ElapsedClock* elapsed = nullptr);
    ~MainFormFeatures() override;
    MainFormFeatures(const MainFormFeatures&) = delete;
    MainFormFeatures& operator=(const MainFormFeatures&) = delete;

    HistoryState& History() { return m_history; }
    ClipboardMonitorState& Monitor() { return m_monitor; }
    ActionTicks& Ticks() { return m_ticks; }
    // The own-write flags: this object's own until the copy commands' flags are given.
    SimpleClipboardFlags& Flags() { return m_flags.Marks(); }
    void UseClipboardMarks(SimpleClipboardFlags& marks) { m_flags.Use(&marks); }

    // The clipboard reader (tests); the default reads the system clipboard.
    void SetClipboardReader(std::function<std::optional<QString>()> reader) { m_reader = std::move(reader); }
    // A product command the window can run; its menu items show from now on.
    void RegisterCommand(ProductCommand command, std::function<void()> run);

    // The system clipboard changed (QClipboard::dataChanged); nothing is read before the start-up
    // completed. windowEnabled is false while a modal dialog is open.
    void ClipboardChanged(bool windowEnabled, bool ownedByThisProgram);
    // The read timer fired: the clipboard is read and searched (a Qt read timer calls this itself).
    void ReadDue();
    // Return in the main window (the context tells where the focus is); true when actions ran.
    bool ReturnPressed(ReturnContext context);

    // The view is told after every handled clipboard read (flashing, rendering).
    std::function<void(const ClipboardOutcome&)> ClipboardHandled;
    // The captions of the Return menu.
    QString ProgramString(int line) const;

    // ProductCommands
    bool Available(ProductCommand command) const override;
    void Run(ProductCommand command) override;

private:
    // MainFormObserver
    void DetailRefreshed() override;
    void LiveSearchFound() override;
    void ClipboardOwnChange() override { m_flags.MarkOwnChange(); }
    void Closing(PreferenceStore& store) override;
    // HistoryHost
    HistoryView CurrentView() const override;
    void SearchHistoryEntry(const QString& id1, const QString& id2) override;
    // ClipboardHost
    std::optional<QString> ReadClipboardText() override;
    const CustomerSearchKeys* SearchKeys() const override;
    void SelectCustomerKey(int index) override;
    bool FindExact(const QString& text, bool fromCustomerNumberBox) override;
    bool SearchIdCode(const QString& text) override;
    void HideAppButton() override;
    void SearchOnline(const QString& text, bool hideAppButton) override;
    RowId FocusedRow() const override;
    void SelectFocusedRowOnly() override;
    void RefocusRow(RowId row) override;
    QString ShownState() const override;

    MainFormState& m_state;
    SystemClock m_systemClock;
    SystemElapsedClock m_systemElapsed;
    Timers m_timers;
    SimpleClipboardFlags m_ownMarks;
    MarksFlags m_flags {&m_ownMarks};
    ActionTicks m_ticks;
    HistoryState m_history;
    ClipboardMonitorState m_monitor;
    std::map<ProductCommand, std::function<void()>> m_commands;
    std::function<std::optional<QString>()> m_reader;
};

} // namespace pardex
