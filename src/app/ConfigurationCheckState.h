#pragma once
// The configuration check as the main window runs it (CheckConfiguration): what is sent for the
// shown row, the check state of BtnCheckConfiguration, and what a reply changes in the window's
// state (input boxes, focused product) with the message the user is shown. The request itself
// (services/ConfigurationCheck.h) may run beside the window; a reply that arrives after the user
// moved on to another product or other codes is dropped.

#include "services/ConfigurationCheck.h"

#include <QString>

#include <optional>

namespace pardex {

class MainFormState;

// The result of the last check, kept by the main window. It belongs to the product and codes that
// were checked: as soon as another product or other codes are shown, the view is neutral again
// and the CAD parameters are gone.
struct ConfigCheckStatus {
    ConfigCheckState State = ConfigCheckState::Neutral;
    QString CheckedKey; // what was shown after the check (ConfigCheckKey)
    QString CadParameters; // of the last check, for the CAD assistant
};

// What a check of the shown row sends and what the view showed before.
struct ConfigCheckRequest {
    QString PartNo; // the row's part number
    QString Kind;
    ConfigCheckCode Code;
    ConfigCheckShown Before; // LabelPartNo's text and the ID codes (EditID2 empty while hidden)
    QString Key; // ConfigCheckKey when the check started
};

// The product and codes shown: part number, trimmed ID codes (the second only while its box
// shows) and the length.
QString ConfigCheckKey(MainFormState& state);

// The request for the focused row; nullopt when no row is focused or its kind is not checked
// (only "F", "X", "L" and "R" are).
std::optional<ConfigCheckRequest> ConfigCheckRequestFor(MainFormState& state);

// The state BtnCheckConfiguration shows now, and the CAD parameters of the product shown.
ConfigCheckState ShownConfigCheckState(MainFormState& state);
QString ShownCadParameters(MainFormState& state);

// What the window shows after a check.
struct ConfigCheckOutcome {
    bool Applied = false; // false: the reply came too late (the user moved on) and was dropped
    std::optional<ConfigCheckMessage> Message;
    bool Warning = false; // the message is the warning that the service is not accessible
};

// Applies reply (nullopt: it did not load) to the window's state when the shown product and codes
// are still those of request: the check state, the CAD parameters, the input boxes and the focused
// product (DecideConfigCheck), then refreshes the view. Not loaded: the warning, nothing changes.
ConfigCheckOutcome ApplyConfigCheck(
    MainFormState& state, const ConfigCheckRequest& request, const std::optional<ConfigCheckReply>& reply);

// The whole check on the calling thread: request, ask the service of the current language's site,
// apply. Nothing happens (nullopt) for a row that is not checked.
std::optional<ConfigCheckOutcome> CheckConfiguration(MainFormState& state);

// The service context of the current language's site with the window's identity.
ServiceContext ConfigCheckContext(MainFormState& state);

} // namespace pardex
