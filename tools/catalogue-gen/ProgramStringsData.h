#pragma once
// The content of the table ProgramStrings: per language block, the settings lines 0-11 and the
// texts of lines 12-244. Texts are UTF-8; each language's texts live in their own source file.

#include <span>

namespace catgen {

// Text line `line` (12-244) of a language block.
struct ProgramStringText {
    int line;
    const char* text;
};
using ProgramStringTexts = std::span<const ProgramStringText>;

ProgramStringTexts EnglishProgramStrings();
ProgramStringTexts GermanProgramStrings();
ProgramStringTexts FrenchProgramStrings();
ProgramStringTexts SpanishProgramStrings();
ProgramStringTexts ItalianProgramStrings();
ProgramStringTexts JapaneseProgramStrings();
ProgramStringTexts ChineseSimplifiedProgramStrings();
ProgramStringTexts ArabicProgramStrings();

// One language block. Line 1 of every block is a row of "=".
struct LanguageBlock {
    const char* name; // line 0: entry of the language lists
    int productStringBlock; // line 2: 1-25, 98 (Catalan), 99 (Estonian)
    const char* salesCode; // line 3: "-" where delivery dates are not offered
    const char* localePath; // line 4
    const char* serviceLocale; // line 5
    const char* shortLanguage; // line 6
    const char* secondShort; // line 7
    const char* countrySite; // line 8: host and path, without "www."
    const char* hintSuffix; // line 9
    const char* lengthWord; // line 10
    const char* strokeWord; // line 11
    ProgramStringTexts (*texts)(); // lines 12-244
};

// The 65 language blocks in language-position order.
std::span<const LanguageBlock> LanguageBlocks();

// Number of lines of every block.
inline constexpr int ProgramStringsBlockSize = 245;
inline constexpr int ProgramStringsFirstText = 12;

} // namespace catgen
