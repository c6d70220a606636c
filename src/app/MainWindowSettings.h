#pragma once
// The settings dialog as the main window sees it (ShowSettings): the facts the dialog shows, and
// what the window's core takes over when the dialog is closed with OK.

#include "app/SettingsState.h"

#include <functional>

namespace pardex {

class MainFormState;

class MainWindowSettings {
public:
    explicit MainWindowSettings(MainFormState& state)
        : m_state(state)
    {
    }

    // The facts of this run: the user, the keys, the product counts of the three ranges, whether
    // "PartNumbers.txt" limited the range, the language and reading order of the window, and the
    // browsers found on this machine.
    SettingsFacts Facts(const QList<InstalledBrowser>& browsers) const;
    // Fills the dialog from the current preferences.
    void Open(SettingsState& dialog, const QList<InstalledBrowser>& browsers) const;
    // OK: the dialog's values become the preferences (written when the program closes) and the
    // core takes over what applies now: matchcode, live ID-code search, HTTPS and the language
    // (the dialog's language while OverwriteLanguage is ticked), which refreshes every caption,
    // link and the shown product. The range's guest account follows at once through the links,
    // the product range itself at the next start. The returned outcome holds what the window
    // applies to its widgets.
    // The chosen browser takes over at once: every address opened from then on (LinkOpener) goes to
    // it.
    SettingsOutcome Accept(const SettingsState& dialog);
    // The stored "Browser" preference to the program's link opener (at start-up).
    void ApplyBrowserPreference() const;
    // Called after every language switch of the window (captions that follow the language).
    void OnLanguageChanged(std::function<void()> changed);

private:
    MainFormState& m_state;
};

} // namespace pardex
