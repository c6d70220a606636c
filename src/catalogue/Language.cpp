/*
 * Picks and classifies user-interface language positions. DefaultLanguageIndex honours a valid
 * stored override; otherwise it upper-cases the locale abbreviation and runs it through every
 * entry of LocaleTests in table order. Each match replaces the running result, so a later, more
 * specific three-letter entry refines an earlier two-letter one. The other functions are fixed
 * rules on a position: the range check, the right-to-left set, a date gate on the web tools and
 * the feedback-image set. No state is shared; every result is computed from the arguments.
 */
#include "catalogue/Language.h"

namespace pardex {

namespace {

// One test of the start-up default: the first two letters (Prefix) or all three letters (Full)
// of the locale's abbreviation equal Code. The tests run in this order and every match
// overrides the result of the earlier ones.
struct LocaleTest {
    // Prefix compares only the first two letters and Full compares the whole upper-cased
    // abbreviation, so an input that is not three letters long can match no Full entry.
    enum Kind { Prefix, Full } kind;
    const char* code;
    // The language index assigned on a match; several codes may share one index, and the table is
    // not sorted by it.
    int position;
};

// Groups written as "two letters, then three letters" (English, Portuguese, Chinese) only
// refine the three-letter cases: the two-letter match alone keeps the earlier result.
constexpr LocaleTest LocaleTests[] = {
    {LocaleTest::Prefix, "AR", 0},
    {LocaleTest::Prefix, "BG", 1},
    {LocaleTest::Prefix, "CA", 2},
    {LocaleTest::Prefix, "CS", 3},

    {LocaleTest::Prefix, "DE", 4},
    {LocaleTest::Full, "DEA", 5},
    {LocaleTest::Full, "DES", 6},
    {LocaleTest::Prefix, "DA", 7},

    {LocaleTest::Full, "ENA", 8},
    {LocaleTest::Full, "ENC", 9},
    {LocaleTest::Full, "ENG", 10},
    {LocaleTest::Full, "ENI", 11},
    {LocaleTest::Full, "ENN", 12},
    {LocaleTest::Full, "ENM", 13},
    {LocaleTest::Full, "ENZ", 14},
    {LocaleTest::Full, "ENP", 15},
    {LocaleTest::Full, "ENE", 16},
    {LocaleTest::Full, "ENU", 17},
    {LocaleTest::Full, "ENS", 18},
    {LocaleTest::Full, "MSB", 13},
    {LocaleTest::Full, "MSL", 13},

    {LocaleTest::Prefix, "ES", 19},
    {LocaleTest::Full, "ESS", 20},
    {LocaleTest::Full, "ESL", 21},
    {LocaleTest::Full, "ESO", 22},
    {LocaleTest::Full, "ESM", 23},
    {LocaleTest::Full, "ESR", 24},

    {LocaleTest::Prefix, "ET", 25},
    {LocaleTest::Prefix, "FA", 26},
    {LocaleTest::Prefix, "FI", 27},

    {LocaleTest::Prefix, "FR", 28},
    {LocaleTest::Full, "FRB", 29},
    {LocaleTest::Full, "FRL", 29},
    {LocaleTest::Full, "FRC", 30},
    {LocaleTest::Full, "FRS", 31},

    {LocaleTest::Prefix, "EL", 32},
    {LocaleTest::Prefix, "HR", 33},
    {LocaleTest::Prefix, "HU", 34},
    {LocaleTest::Prefix, "HE", 35},
    {LocaleTest::Full, "IND", 36},
    {LocaleTest::Prefix, "IT", 37},
    {LocaleTest::Prefix, "JA", 38},
    {LocaleTest::Prefix, "JP", 38},
    {LocaleTest::Prefix, "KO", 39},
    {LocaleTest::Prefix, "KR", 39},
    {LocaleTest::Prefix, "LT", 40},
    {LocaleTest::Prefix, "LV", 41},

    {LocaleTest::Prefix, "NL", 43},
    {LocaleTest::Full, "NLB", 44},

    {LocaleTest::Prefix, "NO", 45},
    {LocaleTest::Prefix, "FP", 46},
    {LocaleTest::Prefix, "PL", 47},
    {LocaleTest::Full, "PTB", 48},
    {LocaleTest::Full, "PTG", 49},

    {LocaleTest::Prefix, "RO", 50},
    {LocaleTest::Prefix, "RU", 51},
    {LocaleTest::Prefix, "SV", 52},
    {LocaleTest::Prefix, "SK", 53},
    {LocaleTest::Prefix, "SL", 54},

    {LocaleTest::Prefix, "SR", 56},
    {LocaleTest::Full, "SRN", 55},
    {LocaleTest::Full, "SRQ", 42},
    {LocaleTest::Full, "SRB", 55},
    {LocaleTest::Full, "SRO", 55},
    {LocaleTest::Full, "SRS", 56},
    {LocaleTest::Full, "SRP", 56},
    {LocaleTest::Full, "SRL", 56},
    {LocaleTest::Full, "SRM", 56},

    {LocaleTest::Prefix, "TH", 57},
    {LocaleTest::Prefix, "TR", 58},
    {LocaleTest::Prefix, "UK", 59},
    {LocaleTest::Prefix, "VI", 60},

    {LocaleTest::Full, "CHS", 61},
    {LocaleTest::Full, "CHT", 62},
    {LocaleTest::Full, "ZHH", 63},
    {LocaleTest::Full, "ZHI", 64},
};

} // namespace

bool IsValidLanguagePosition(int position)
{
    // Valid positions run from 0 to LanguageCount - 1, that is 0 to 64.
    return position >= 0 && position < LanguageCount;
}

int DefaultLanguageIndex(const LanguagePreferences& preferences, QStringView windowsAbbreviation)
{
    // An override pointing outside the list is not clamped; it is ignored and the locale decides
    // instead.
    if (preferences.OverwriteLanguage && IsValidLanguagePosition(preferences.OverwriteLanguageIndex))
        return preferences.OverwriteLanguageIndex;

    // Upper-casing makes the table comparison case-insensitive. l2 is a view into l3, so l3 must
    // outlive the loop.
    const QString l3 = windowsAbbreviation.toString().toUpper();
    const QStringView l2 = QStringView(l3).left(2);
    // The result when no entry matches: "ENX" matches nothing, because the table has no EN prefix,
    // and stays at 10.
    int position = LanguagePosition::EnglishGreatBritain;
    // Every entry is tested with no early exit: for "dea", "DE" first sets 4 and then "DEA" sets
    // 5, so 5 is returned.
    for (const LocaleTest& test : LocaleTests) {
        const QStringView subject = test.kind == LocaleTest::Prefix ? l2 : QStringView(l3);
        if (subject == QLatin1String(test.code))
            position = test.position;
    }
    return position;
}

bool DefaultsToUnitedStatesRange(QStringView windowsAbbreviation)
{
    // Only the full three-letter code counts, ignoring case; "ENG" or "EN" return false.
    return windowsAbbreviation.compare(QLatin1String("ENU"), Qt::CaseInsensitive) == 0;
}

bool IsRightToLeftLanguage(int position)
{
    return position == LanguagePosition::Arabic || position == LanguagePosition::Farsi
        || position == LanguagePosition::Hebrew;
}

bool WebToolsActiveFor(int position, QDate today)
{
    // Arabic and Hebrew, and separately Russian, are withheld until fixed cut-over days; every
    // other position is active whatever the date.
    if (position == LanguagePosition::Arabic || position == LanguagePosition::Hebrew)
        return today >= QDate(2023, 3, 1);
    if (position == LanguagePosition::Russian)
        return today >= QDate(2023, 11, 30);
    return true;
}

bool UsesAlternativeFeedbackImage(int position)
{
    // Position 23 lies inside this range but is excluded.
    return position == 20 || position == 21 || position == 22 || position == 24;
}

} // namespace pardex
