#pragma once
// pardex --latency-report: what a user feels while typing. Keys go to the widget that has the
// keyboard focus, as the window system would deliver them; each key is measured from its press
// to the repainted window. Then the type filter is typed over the whole list, and the language is
// switched with the whole list shown.

namespace pardex {

class MainForm;

// Runs the measurements on the shown window and prints them; false when typing lost a character.
bool RunLatencyReport(MainForm& window);

} // namespace pardex
