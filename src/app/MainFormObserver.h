#pragma once
// The events of the main window's core that the search history and the clipboard monitor follow.

#include <QtGlobal>

namespace pardex {

class PreferenceStore;

class MainFormObserver {
public:
    virtual ~MainFormObserver() = default;
    // The detail view was refilled from the focused row.
    virtual void DetailRefreshed() { }
    // A live search found a row.
    virtual void LiveSearchFound() { }
    // A key in the input boxes marked the next clipboard change as the program's own (Ctrl).
    virtual void ClipboardOwnChange() { }
    // The close handler is about to write the preferences (after a completed start-up).
    virtual void Closing(PreferenceStore& store) { Q_UNUSED(store); }
};

} // namespace pardex
