/*
 * Maps a QLocale to a Windows-style three-letter code. It builds lookup keys from the locale's ISO
 * language, script and territory codes and looks them up in a fixed table, most specific first.
 * The table is turned into a hash on first use and shared after that. A language with no entry
 * gets a code built from its own ISO letters.
 */
#include "platform/WindowsLanguage.h"

#include <QHash>

namespace pardex {

namespace {

struct Abbreviation {
    const char* key; // language[-Script]-TERRITORY, or language[-Script] for the language's default
    const char* code;
};

// Windows language abbreviations (LOCALE_SABBREVLANGNAME) of the locales the program has a
// language for, plus their neighbours. Keys without a territory give the code used for that
// language in any other country.
constexpr Abbreviation Abbreviations[] = {
    {"ar-SA", "ARA"},
    {"ar-IQ", "ARI"},
    {"ar-EG", "ARE"},
    {"ar-LY", "ARL"},
    {"ar-DZ", "ARG"},
    {"ar-MA", "ARM"},
    {"ar-TN", "ART"},
    {"ar-OM", "ARO"},
    {"ar-YE", "ARY"},
    {"ar-SY", "ARS"},
    {"ar-JO", "ARJ"},
    {"ar-LB", "ARB"},
    {"ar-KW", "ARK"},
    {"ar-AE", "ARU"},
    {"ar-BH", "ARH"},
    {"ar-QA", "ARQ"},
    {"ar", "ARA"},
    {"bg-BG", "BGR"},
    {"bg", "BGR"},
    {"ca-ES", "CAT"},
    {"ca", "CAT"},
    {"cs-CZ", "CSY"},
    {"cs", "CSY"},
    {"da-DK", "DAN"},
    {"da", "DAN"},
    {"de-DE", "DEU"},
    {"de-CH", "DES"},
    {"de-AT", "DEA"},
    {"de-LU", "DEL"},
    {"de-LI", "DEC"},
    {"de", "DEU"},
    {"el-GR", "ELL"},
    {"el", "ELL"},
    {"en-US", "ENU"},
    {"en-GB", "ENG"},
    {"en-AU", "ENA"},
    {"en-CA", "ENC"},
    {"en-NZ", "ENZ"},
    {"en-IE", "ENI"},
    {"en-ZA", "ENS"},
    {"en-JM", "ENJ"},
    {"en-BZ", "ENL"},
    {"en-TT", "ENT"},
    {"en-ZW", "ENW"},
    {"en-PH", "ENP"},
    {"en-IN", "ENN"},
    {"en-MY", "ENM"},
    {"en-SG", "ENE"},
    {"en", "ENG"},
    {"es-ES", "ESN"},
    {"es-MX", "ESM"},
    {"es-GT", "ESG"},
    {"es-CR", "ESC"},
    {"es-PA", "ESA"},
    {"es-DO", "ESD"},
    {"es-VE", "ESV"},
    {"es-CO", "ESO"},
    {"es-PE", "ESR"},
    {"es-AR", "ESS"},
    {"es-EC", "ESF"},
    {"es-CL", "ESL"},
    {"es-UY", "ESY"},
    {"es-PY", "ESZ"},
    {"es-BO", "ESB"},
    {"es-SV", "ESE"},
    {"es-HN", "ESH"},
    {"es-NI", "ESI"},
    {"es-PR", "ESU"},
    {"es-US", "EST"},
    {"es", "ESN"},
    {"et-EE", "ETI"},
    {"et", "ETI"},
    {"fa-IR", "FAR"},
    {"fa", "FAR"},
    {"fi-FI", "FIN"},
    {"fi", "FIN"},
    {"fil-PH", "FPO"},
    {"fil", "FPO"},
    {"fr-FR", "FRA"},
    {"fr-BE", "FRB"},
    {"fr-CA", "FRC"},
    {"fr-CH", "FRS"},
    {"fr-LU", "FRL"},
    {"fr-MC", "FRM"},
    {"fr", "FRA"},
    {"he-IL", "HEB"},
    {"he", "HEB"},
    {"hr-HR", "HRV"},
    {"hr-BA", "HRB"},
    {"hr", "HRV"},
    {"hu-HU", "HUN"},
    {"hu", "HUN"},
    {"id-ID", "IND"},
    {"id", "IND"},
    {"it-IT", "ITA"},
    {"it-CH", "ITS"},
    {"it", "ITA"},
    {"ja-JP", "JPN"},
    {"ja", "JPN"},
    {"ko-KR", "KOR"},
    {"ko", "KOR"},
    {"lt-LT", "LTH"},
    {"lt", "LTH"},
    {"lv-LV", "LVI"},
    {"lv", "LVI"},
    {"mk-MK", "MKI"},
    {"mk", "MKI"},
    {"ms-MY", "MSL"},
    {"ms-BN", "MSB"},
    {"ms", "MSL"},
    {"nb-NO", "NOR"},
    {"nb", "NOR"},
    {"nn-NO", "NON"},
    {"nn", "NON"},
    {"nl-NL", "NLD"},
    {"nl-BE", "NLB"},
    {"nl", "NLD"},
    {"pl-PL", "PLK"},
    {"pl", "PLK"},
    {"pt-BR", "PTB"},
    {"pt-PT", "PTG"},
    {"pt", "PTG"},
    {"ro-RO", "ROM"},
    {"ro", "ROM"},
    {"ru-RU", "RUS"},
    {"ru", "RUS"},
    {"sk-SK", "SKY"},
    {"sk", "SKY"},
    {"sl-SI", "SLV"},
    {"sl", "SLV"},
    {"sq-AL", "SQI"},
    {"sq", "SQI"},
    {"sr-Cyrl-RS", "SRO"},
    {"sr-Latn-RS", "SRM"},
    {"sr-Cyrl-BA", "SRN"},
    {"sr-Latn-BA", "SRS"},
    {"sr-Cyrl-ME", "SRQ"},
    {"sr-Latn-ME", "SRP"},
    {"sr-Latn", "SRL"},
    {"sr", "SRB"},
    {"sv-SE", "SVE"},
    {"sv-FI", "SVF"},
    {"sv", "SVE"},
    {"th-TH", "THA"},
    {"th", "THA"},
    {"tr-TR", "TRK"},
    {"tr", "TRK"},
    {"uk-UA", "UKR"},
    {"uk", "UKR"},
    {"vi-VN", "VIT"},
    {"vi", "VIT"},
    {"zh-CN", "CHS"},
    {"zh-TW", "CHT"},
    {"zh-HK", "ZHH"},
    {"zh-SG", "ZHI"},
    {"zh-MO", "ZHM"},
    {"zh-Hant", "CHT"},
    {"zh", "CHS"},
};

const QHash<QString, QString>& AbbreviationTable()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; every later call returns the same table.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const Abbreviation& a : Abbreviations)
            t.insert(QString::fromLatin1(a.key), QString::fromLatin1(a.code));
        return t;
    }();
    return table;
}

} // namespace

QString WindowsLanguageAbbreviation(const QLocale& locale)
{
    // These two name no language, so they get the program's English default before any key is
    // built.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("ENG");
    // Territory codes are two letters, or three digits for a few regions such as Latin America
    // ("419"); the letter test below relies on this.
    const QString language = QLocale::languageToCode(locale.language());
    const QString script = QLocale::scriptToCode(locale.script());
    const QString territory = QLocale::territoryToCode(locale.territory());
    const QHash<QString, QString>& table = AbbreviationTable();

    // Most specific first: language-Script-TERRITORY, language-TERRITORY, language-Script, language.
    const QString candidates[] = {
        language + u'-' + script + u'-' + territory,
        language + u'-' + territory,
        language + u'-' + script,
        language,
    };
    // Example: German in Austria (script Latn) tries "de-Latn-AT", which is absent, then "de-AT",
    // found as "DEA". French in Senegal misses "fr-Latn-SN", "fr-SN" and "fr-Latn" and ends at
    // "fr", giving "FRA".
    for (const QString& key : candidates) {
        const auto it = table.constFind(key);
        if (it != table.constEnd())
            return *it;
    }
    // Example: Swahili in Kenya ("sw", "KE") has no entry and gives "SWK"; a numeric region such
    // as "419" adds no letter, giving "SW".
    QString code = language.left(2).toUpper();
    if (!territory.isEmpty() && territory.at(0).isLetter())
        code += territory.at(0).toUpper();
    return code;
}

QString UserWindowsLanguageAbbreviation()
{
    // QLocale::system() is the platform's user locale, so a default set with QLocale::setDefault
    // does not change this result.
    return WindowsLanguageAbbreviation(QLocale::system());
}

} // namespace pardex
