#pragma once
// The language list of the user interface and the per-position rules that do not depend on the
// ProgramStrings table: the start-up default, the sales region, right-to-left layout and the
// date gate of the engineering web tools.
//
// A language is identified by its position in the language list (the "language index"); the
// program tests positions, never names. The names themselves are line 0 of each block of the
// ProgramStrings table (see ProgramStrings.h).

#include <QDate>
#include <QString>
#include <QStringView>

namespace pardex {

// Number of language variants of the user interface (blocks of ProgramStrings).
inline constexpr int LanguageCount = 65;

// Positions the program tests by number.
namespace LanguagePosition {
inline constexpr int Arabic = 0;
inline constexpr int Catalan = 2;
inline constexpr int German = 4;
inline constexpr int GermanAustria = 5;
inline constexpr int GermanSwitzerland = 6;
inline constexpr int EnglishGreatBritain = 10;
inline constexpr int EnglishUnitedStates = 17;
inline constexpr int Estonian = 25;
inline constexpr int Farsi = 26;
inline constexpr int Hebrew = 35;
inline constexpr int Russian = 51;
inline constexpr int ChineseChina = 61;
} // namespace LanguagePosition

// Product-string block numbers that do not address a block of ProductStrings but a table of
// their own.
inline constexpr int CatalanProductStringBlock = 98; // Strings_CA
inline constexpr int EstonianProductStringBlock = 99; // Strings_ET

bool IsValidLanguagePosition(int position);

// Preference names of the stored start-up language.
inline constexpr const char* OverwriteLanguagePreference = "OverwriteLanguage2018_03";
inline constexpr const char* OverwriteLanguageIndexPreference = "OverwriteLanguageIndex";
inline constexpr int DefaultOverwriteLanguageIndex = 6;

// The stored start-up language of the settings dialog.
struct LanguagePreferences {
    bool OverwriteLanguage = false; // "OverwriteLanguage2018_03"
    int OverwriteLanguageIndex = DefaultOverwriteLanguageIndex; // "OverwriteLanguageIndex"
};

// The language position chosen at start-up. With OverwriteLanguage set, the stored index wins
// (an index outside the list is ignored and the locale decides). Otherwise the position follows
// the Windows-style three-letter language abbreviation of the user locale (such as "DEA" for
// German, Austria; case does not matter); anything not recognised starts in English GB (10).
int DefaultLanguageIndex(const LanguagePreferences& preferences, QStringView windowsAbbreviation);

// True when the user locale is United-States English ("ENU"): the product range then defaults
// to US instead of EU.
bool DefaultsToUnitedStatesRange(QStringView windowsAbbreviation);

// Positions 0 (Arabic), 26 (Farsi) and 35 (Hebrew) mirror the main window.
bool IsRightToLeftLanguage(int position);

// Whether the engineering web tools are offered: always, except for Arabic and Hebrew before
// 1 March 2023 and Russian before 30 November 2023.
bool WebToolsActiveFor(int position, QDate today);

// Positions 20, 21, 22 and 24 (Spanish AR, CL, CO, PE) show the feedback button's alternative image.
bool UsesAlternativeFeedbackImage(int position);

} // namespace pardex
