#pragma once
// Texts from customer files are shown, never laid out whole: a message line or a column value of
// a megabyte would otherwise cost seconds of text layout at every paint.

#include <QString>

namespace pardex {

// The longest customer text the window lays out, in characters, and its number of lines.
inline constexpr qsizetype DisplayTextMaximum = 400;
inline constexpr int DisplayTextMaximumLines = 4;

// text as shown: at most maxCharacters characters and maxLines lines; a cut text ends in "…".
// A surrogate pair is never split.
QString DisplayExcerpt(
    const QString& text, qsizetype maxCharacters = DisplayTextMaximum, int maxLines = DisplayTextMaximumLines);

// text between the Unicode isolates FSI and PDI: inside right-to-left text, a left-to-right name
// ("RDT-24DC/AC", "PLM-32-    -KXV-A") keeps its own order and its punctuation where it belongs.
QString IsolatedText(const QString& text);

// A language name as the language box shows it: "CA - Català" is written "CA – Català" like the
// other names (two-letter code, en dash, name).
QString LanguageBoxName(const QString& name);

} // namespace pardex
