#pragma once
// Text from outside (arguments, file contents) echoed to a terminal in messages.

#include <QString>

namespace pardex {

// text with its control characters written as escapes ("\n", "\r", "\t", "\x1B", C1 controls as
// "\u009B"), so that it shows what it holds and cannot act on the terminal. Other characters stay.
QString EscapeControls(const QString& text);

} // namespace pardex
