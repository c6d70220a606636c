#pragma once
// The Windows-style three-letter language abbreviation of a locale ("DEU" German, "DEA" German
// (Austria), "ENU" English (United States), "CHS" Chinese (simplified, China)). The language
// defaults, the web-service client identity and the settings dialog speak in these codes, so
// every platform maps its own locale to them here.

#include <QLocale>
#include <QString>

namespace pardex {

// The abbreviation of `locale`: the Windows code of its language, script and territory where one
// exists; otherwise the code of the language in its main country (English outside the listed
// countries is "ENG"); for a language without a Windows code, its two-letter ISO code and the
// first letter of the territory code, upper case. The C (POSIX) locale, which names no language,
// is English as the program's default: "ENG", the code the program starts in English (Great
// Britain) with, so the settings dialog, the client identity and the start language agree.
QString WindowsLanguageAbbreviation(const QLocale& locale);

// The abbreviation of the user's locale (QLocale::system()).
QString UserWindowsLanguageAbbreviation();

} // namespace pardex
