#pragma once
// The value syntaxes of customer data files and "AdditionalSettings.txt".

#include <QDate>
#include <QString>

#include <optional>

namespace pardex {

// An integer: decimal, or hexadecimal after "$" or "0x"/"0X", with an optional sign before it.
// Decimal values must fit 32 bits signed; hexadecimal values up to 8 digits are taken as 32-bit
// patterns ("$FFFFFFFF" is -1). nullopt for anything else, including blanks inside.
std::optional<qint32> ParseInteger(QStringView text);

// A boolean is an integer: 0 is false, any other integer is true. "yes" or "true" is no boolean.
std::optional<bool> ParseBool(QStringView text);

// A colour, returned as "#RRGGBB": "$00BBGGRR" (blue, green, red; any integer form above whose
// top byte is 0), a system colour "$FF0000nn", or a colour name of the widget library such as
// "clRed" or "clBtnFace" (without regard to case). nullopt for anything else.
std::optional<QString> ParseColour(QStringView text);

// A date "dd-mm-yyyy": day and month with one or two digits, the year with four.
std::optional<QDate> ParseDate(QStringView text);

// The date in the form ParseDate reads, "dd-mm-yyyy".
QString FormatDate(const QDate& date);

// A colour "#RRGGBB" written back as "$00BBGGRR".
QString ColourToFileValue(const QString& rgb);

} // namespace pardex
