// The language rules that do not depend on the string table: start-up default, region,
// right-to-left layout and the date gate of the web tools.

#include "catalogue/Language.h"
#include "catalogue/ProductModel.h"

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Abbreviations match case-insensitively ("dea" maps like "DEA"); unknown, empty or short
// abbreviations fall back to English GB, position 10.
TEST(DefaultLanguageIndex, FollowsTheLocaleAbbreviation)
{
    const struct {
        const char* abbreviation;
        int position;
    } cases[] = {
        // German, by country; a German locale without its own position stays German.
        {"DEU", 4},
        {"DEA", 5},
        {"dea", 5},
        {"DES", 6},
        {"DEL", 4},
        {"DEC", 4},
        // English: the three letters decide; any other English country stays English GB.
        {"ENA", 8},
        {"ENC", 9},
        {"ENG", 10},
        {"ENI", 11},
        {"ENN", 12},
        {"ENM", 13},
        {"ENZ", 14},
        {"ENP", 15},
        {"ENE", 16},
        {"ENU", 17},
        {"ENS", 18},
        {"ENJ", 10},
        {"ENB", 10},
        {"MSL", 13},
        {"MSB", 13},
        {"ESN", 19},
        {"ESP", 19},
        {"ESS", 20},
        {"ESL", 21},
        {"ESO", 22},
        {"ESM", 23},
        {"ESR", 24},
        {"EST", 19},
        {"FRA", 28},
        {"FRB", 29},
        {"FRL", 29},
        {"FRC", 30},
        {"FRS", 31},
        {"FRM", 28},
        {"NLD", 43},
        {"NLB", 44},
        {"PTB", 48},
        {"PTG", 49},
        // Serbian: the Cyrillic codes and SRQ have their own positions, everything else is Latin.
        {"SRB", 55},
        {"SRN", 55},
        {"SRO", 55},
        {"SRQ", 42},
        {"SRL", 56},
        {"SRM", 56},
        {"SRS", 56},
        {"SRP", 56},
        {"SRX", 56},
        // Chinese: CHS/CHT (China, Taiwan), ZHH/ZHI (Hong Kong, Singapore); Macao has no position.
        {"CHS", 61},
        {"CHT", 62},
        {"ZHH", 63},
        {"ZHI", 64},
        {"ZHM", 10},
        // One position per language.
        {"ARA", 0},
        {"ARE", 0},
        {"BGR", 1},
        {"CAT", 2},
        {"CSY", 3},
        {"DAN", 7},
        {"ETI", 25},
        {"FAR", 26},
        {"FIN", 27},
        {"ELL", 32},
        {"HRV", 33},
        {"HRB", 33},
        {"HUN", 34},
        {"HEB", 35},
        {"IND", 36},
        {"ITA", 37},
        {"ITS", 37},
        {"JPN", 38},
        {"KOR", 39},
        {"LTH", 40},
        {"LVI", 41},
        {"NOR", 45},
        {"NON", 45},
        {"FPO", 46},
        {"PLK", 47},
        {"ROM", 50},
        {"RUS", 51},
        {"SVE", 52},
        {"SVF", 52},
        {"SKY", 53},
        {"SLV", 54},
        {"THA", 57},
        {"TRK", 58},
        {"UKR", 59},
        {"VIT", 60},
        // Nothing recognised: English GB.
        {"", 10},
        {"D", 10},
        {"MKI", 10},
        {"HIN", 10},
        {"SQI", 10},
        {"XYZ", 10},
    };
    for (const auto& c : cases) {
        // An empty preference leaves the abbreviation as the only input.
        EXPECT_EQ(DefaultLanguageIndex({}, QString::fromLatin1(c.abbreviation)), c.position) << c.abbreviation;
    }
}

// The preference's first member is the overwrite flag and its second the stored index; positions 0
// and 64 test the ends of the list.
TEST(DefaultLanguageIndex, StoredLanguageWinsWhenOverwriteIsSet)
{
    EXPECT_EQ(DefaultLanguageIndex({true, 6}, u"ENU"), 6);
    EXPECT_EQ(DefaultLanguageIndex({true, 0}, u"DEA"), 0);
    EXPECT_EQ(DefaultLanguageIndex({true, 64}, u"DEA"), 64);
    // Without the overwrite flag the stored index is not used.
    EXPECT_EQ(DefaultLanguageIndex({false, 30}, u"ENU"), 17);
    // The preference default is 6 (German, Switzerland).
    EXPECT_EQ(DefaultLanguageIndex({true}, u"ENU"), 6);
}

// An out-of-range stored index is ignored even with overwrite set: 65 with "DEA" gives 5, exactly
// what the locale alone gives.
TEST(DefaultLanguageIndex, StoredIndexOutsideTheListFallsBackToTheLocale)
{
    EXPECT_EQ(DefaultLanguageIndex({true, 65}, u"DEA"), 5);
    EXPECT_EQ(DefaultLanguageIndex({true, -1}, u"FRL"), 29);
    EXPECT_EQ(DefaultLanguageIndex({true, 1000}, u""), 10);
}

// Only "ENU" in any case switches the range; other English abbreviations and the empty string do
// not.
TEST(DefaultLanguageIndex, UnitedStatesEnglishDefaultsTheRangeToUs)
{
    EXPECT_TRUE(DefaultsToUnitedStatesRange(u"ENU"));
    EXPECT_TRUE(DefaultsToUnitedStatesRange(u"enu"));
    EXPECT_FALSE(DefaultsToUnitedStatesRange(u"ENG"));
    EXPECT_FALSE(DefaultsToUnitedStatesRange(u"ENC"));
    EXPECT_FALSE(DefaultsToUnitedStatesRange(u""));
}

// Every position expects region 0 unless listed here, and positions outside the list also give 0.
TEST(RegionIndexForLanguage, AssignsEveryPositionItsSalesRegion)
{
    const struct {
        int region;
        std::initializer_list<int> positions;
    } regions[] = {
        {1, {9, 17, 23, 30}},
        {2, {61, 62, 63}},
        {3, {4, 5, 6, 31}},
        {4, {38, 39}},
        {5, {8, 13, 14, 15, 16, 36, 46, 57, 60, 64}},
        {6, {12}},
        {7, {20, 21, 22, 24, 48}},
    };
    // Zero-initialised, so every position not in the table above expects region 0.
    int expected[LanguageCount] = {}; // EMEA unless listed
    for (const auto& r : regions)
        for (int p : r.positions)
            expected[p] = r.region;
    for (int p = 0; p < LanguageCount; ++p)
        EXPECT_EQ(RegionIndexForLanguage(p), expected[p]) << "position " << p;
    EXPECT_EQ(RegionIndexForLanguage(-1), 0);
    EXPECT_EQ(RegionIndexForLanguage(LanguageCount), 0);
}

TEST(Language, RightToLeftOnlyForArabicFarsiAndHebrew)
{
    // Runs one past each end so that -1 and LanguageCount are checked as not right-to-left.
    for (int p = -1; p <= LanguageCount; ++p)
        EXPECT_EQ(IsRightToLeftLanguage(p), p == 0 || p == 26 || p == 35) << "position " << p;
}

// For each position, the day before its start date gives false and the start day itself true, so
// the gate includes the start day; positions 10, 26 and 59 are active on every date tried.
TEST(Language, WebToolsFollowTheirStartDates)
{
    const struct {
        int position;
        QDate today;
        bool active;
    } cases[] = {
        {0, QDate(2023, 2, 28), false},
        {0, QDate(2023, 3, 1), true},
        {0, QDate(2030, 1, 1), true},
        {35, QDate(2023, 2, 28), false},
        {35, QDate(2023, 3, 1), true},
        {51, QDate(2023, 3, 1), false},
        {51, QDate(2023, 11, 29), false},
        {51, QDate(2023, 11, 30), true},
        {26, QDate(2020, 1, 1), true},
        {10, QDate(2000, 1, 1), true},
        {59, QDate(2023, 1, 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebToolsActiveFor(c.position, c.today), c.active)
            << c.position << " " << c.today.toString(Qt::ISODate).toStdString();
}

TEST(Language, AlternativeFeedbackImageForFourSpanishCountries)
{
    // Only positions 20, 21, 22 and 24 use the alternative image; every other position, 23
    // included, must not.
    for (int p = 0; p < LanguageCount; ++p)
        EXPECT_EQ(UsesAlternativeFeedbackImage(p), p == 20 || p == 21 || p == 22 || p == 24) << p;
}

} // namespace
} // namespace pardex::test
