#pragma once
// The demo catalogue's rules for the codes that stand for a product without being its part
// number: ID codes of configurable products and product keys. docs/DEMO-CATALOGUE.md describes
// them for the services simulator, which resolves them with the same rules.

#include <QString>

namespace catgen {

// The alphabet of product keys: digits and the consonants B-Z, without vowels.
inline const QString KeyAlphabet = QStringLiteral("0123456789BCDFGHJKLMNPQRSTVWXYZ");

// n written in base 31 over KeyAlphabet, most significant digit first, at least `width` digits.
inline QString Base31(qulonglong n, int width = 1)
{
    QString out;
    do {
        out.prepend(KeyAlphabet[int(n % 31)]);
        n /= 31;
    } while (n > 0);
    while (out.size() < width)
        out.prepend(KeyAlphabet[0]);
    return out;
}

// ID code (first part) of a configuration of the configurable product partNo: the start code of
// its configurator, the part number in base 31, then "-" and the configuration's option letters.
inline QString IdCode(const QString& startCode, const QString& partNo, const QString& options)
{
    QString code = startCode + Base31(partNo.toULongLong());
    if (!options.isEmpty())
        code += '-' + options;
    return code;
}

// The check character of a product key: the alphabet character at position
// (sum of v(i) * 2^(i-1) for the first ten characters) mod 31.
inline QChar ProductKeyCheck(const QString& first10)
{
    qulonglong sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += qulonglong(KeyAlphabet.indexOf(first10[i])) << i;
    return KeyAlphabet[int(sum % 31)];
}

// A product key of the demo: four characters of the item (for a configurable product the first two
// are its start code), the part number in base 31 on six characters, the check character.
inline QString ProductKey(const QString& item4, const QString& partNo)
{
    const QString first10 = item4 + Base31(partNo.toULongLong(), 6);
    return first10 + ProductKeyCheck(first10);
}

} // namespace catgen
