#pragma once
// Connects the main window to the settings dialog (ShowSettings): the settings button BtnSettings
// in the bottom line and Ctrl+, open the dialog; when it closes (OK or the window's close
// button, since the dialog's controls are the options) the core takes over its values and this
// class applies the rest to the widgets: stay-on-top, buttons with text, the parts-list
// placement and the redrawn pictures.

#include "app/MainWindowSettings.h"
#include "handover/Browsers.h"

#include <QObject>

#include <functional>

class QToolButton;

namespace pardex {

class DetailArea;
class MainForm;
class PartsListArea;

class SettingsWiring : public QObject {
    Q_OBJECT
public:
    // At the end of the first activation the stored stay-on-top and buttons-with-text options are
    // applied.
    SettingsWiring(MainFormState& state, MainForm& window, PartsListArea& partsList, DetailArea& detailArea);

    // BtnSettings, for the window's bottom line.
    QToolButton* Button() const { return BtnSettings; }

    // The manual version check behind "Check for New Version now" (parent: the dialog). Without
    // one the button is shown disabled.
    void SetVersionCheck(std::function<void(QWidget* parent)> check) { m_versionCheck = std::move(check); }

    // ShowSettings: the modal dialog, then what it changed.
    void ShowSettings();
    // The dialog of the running ShowSettings; null while none is open (tests).
    QWidget* OpenDialog() const { return m_dialog; }

    // Stay-on-top and buttons with text as the preferences say (also at start-up).
    void ApplyWindowOptions(bool stayOnTop, bool buttonsWithText);

private:
    void RenderCaption();

    MainFormState& m_state;
    MainForm& m_window;
    PartsListArea& m_partsList;
    DetailArea& m_detailArea;
    MainWindowSettings m_core;
    QList<InstalledBrowser> m_browsers; // found once, at start-up
    std::function<void(QWidget*)> m_versionCheck;
    QToolButton* BtnSettings = nullptr;
    QWidget* m_dialog = nullptr;
};

} // namespace pardex
