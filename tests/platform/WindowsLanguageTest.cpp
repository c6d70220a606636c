// The platform locale as a Windows-style language abbreviation, and the start-up language it
// leads to.

#include "platform/WindowsLanguage.h"
#include "catalogue/Language.h"

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Each locale must give its abbreviation, and that abbreviation must lead to a start-up position.
// Several abbreviations share one position: "DEU" and "DEL" both give 4, "FRB" and "FRL" both 29,
// and both Arabic entries 0.
TEST(WindowsLanguageAbbreviation, MapsLocalesToTheirWindowsCodes)
{
    const struct {
        const char* locale;
        const char* abbreviation;
        int position; // the start-up language it selects
    } cases[] = {
        {"de_DE", "DEU", 4},
        {"de_AT", "DEA", 5},
        {"de_CH", "DES", 6},
        {"de_LU", "DEL", 4},
        {"en_US", "ENU", 17},
        {"en_GB", "ENG", 10},
        {"en_AU", "ENA", 8},
        {"en_CA", "ENC", 9},
        {"en_IE", "ENI", 11},
        {"en_IN", "ENN", 12},
        {"en_MY", "ENM", 13},
        {"en_NZ", "ENZ", 14},
        {"en_PH", "ENP", 15},
        {"en_SG", "ENE", 16},
        {"en_ZA", "ENS", 18},
        {"ms_MY", "MSL", 13},
        {"es_ES", "ESN", 19},
        {"es_AR", "ESS", 20},
        {"es_CL", "ESL", 21},
        {"es_CO", "ESO", 22},
        {"es_MX", "ESM", 23},
        {"es_PE", "ESR", 24},
        {"fr_FR", "FRA", 28},
        {"fr_BE", "FRB", 29},
        {"fr_LU", "FRL", 29},
        {"fr_CA", "FRC", 30},
        {"fr_CH", "FRS", 31},
        {"nl_BE", "NLB", 44},
        {"pt_BR", "PTB", 48},
        {"pt_PT", "PTG", 49},
        {"zh_CN", "CHS", 61},
        {"zh_TW", "CHT", 62},
        {"zh_HK", "ZHH", 63},
        {"zh_SG", "ZHI", 64},
        {"ar_SA", "ARA", 0},
        {"ar_JO", "ARJ", 0},
        {"fa_IR", "FAR", 26},
        {"he_IL", "HEB", 35},
        {"ja_JP", "JPN", 38},
        {"ko_KR", "KOR", 39},
        {"da_DK", "DAN", 7},
        {"el_GR", "ELL", 32},
        {"fil_PH", "FPO", 46},
        {"id_ID", "IND", 36},
        {"nb_NO", "NOR", 45},
        {"sv_SE", "SVE", 52},
        {"uk_UA", "UKR", 59},
        {"vi_VN", "VIT", 60},
        {"ca_ES", "CAT", 2},
        {"et_EE", "ETI", 25},
        {"ru_RU", "RUS", 51},
        {"tr_TR", "TRK", 58},
        // Serbian by script and country.
        {"sr_Cyrl_RS", "SRO", 55},
        {"sr_Latn_RS", "SRM", 56},
        {"sr_Cyrl_BA", "SRN", 55},
        {"sr_Latn_BA", "SRS", 56},
        {"sr_Cyrl_ME", "SRQ", 42},
        {"sr_Latn_ME", "SRP", 56},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        const QString abbreviation = WindowsLanguageAbbreviation(locale);
        EXPECT_EQ(abbreviation, QString::fromLatin1(c.abbreviation)) << c.locale;
        // DefaultLanguageIndex gets an empty first argument, so only the abbreviation decides the
        // position.
        EXPECT_EQ(DefaultLanguageIndex({}, abbreviation), c.position) << c.locale;
    }
}

// "ZHM", "SWK" and "ISI" all lead to 10, the position that "ENG" gives; "SWK" is "sw" plus "K",
// the first letter of the territory code KE.
TEST(WindowsLanguageAbbreviation, FallsBackToTheLanguageThenToIsoLetters)
{
    const struct {
        const char* locale;
        const char* abbreviation;
        int position;
    } cases[] = {
        // A listed language in another country: the language's main code. (A third letter taken
        // from the territory could name a listed country by accident, such as "ENE" for Estonia.)
        {"de_BE", "DEU", 4},
        {"en_KE", "ENG", 10},
        {"en_DE", "ENG", 10},
        {"fr_MA", "FRA", 28},
        {"pt_AO", "PTG", 49},
        {"zh_Hant_MO", "ZHM", 10},
        {"zh_Hant_MY", "CHT", 62},
        // A language without a Windows code here: ISO letters plus the territory's first letter.
        {"sw_KE", "SWK", 10},
        {"is_IS", "ISI", 10},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        const QString abbreviation = WindowsLanguageAbbreviation(locale);
        EXPECT_EQ(abbreviation, QString::fromLatin1(c.abbreviation)) << c.locale;
        EXPECT_EQ(DefaultLanguageIndex({}, abbreviation), c.position) << c.locale;
    }
}

TEST(WindowsLanguageAbbreviation, CLocaleIsEnglishAsTheProgramStartsIn)
{
    // The C locale gives "ENG", which leads to EnglishGreatBritain and lies outside the United
    // States range.
    EXPECT_EQ(WindowsLanguageAbbreviation(QLocale::c()), QStringLiteral("ENG"));
    EXPECT_EQ(
        DefaultLanguageIndex({}, WindowsLanguageAbbreviation(QLocale::c())), LanguagePosition::EnglishGreatBritain);
    EXPECT_FALSE(DefaultsToUnitedStatesRange(WindowsLanguageAbbreviation(QLocale::c())));
}

} // namespace
} // namespace pardex::test
