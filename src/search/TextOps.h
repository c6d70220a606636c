#pragma once

// Text operations of the search: the normalised forms that typed input and type codes are compared
// in, the handling of type codes with a length placeholder, the wildcard test of the column filters,
// the product-key check, the order-number form, the split of two-part ID codes and the cleaning of
// clipboard text.
//
// The live search runs these over every row of the product list at each key release, so the
// comparison helpers take views and work on the fly instead of building normalised copies: a row
// that does not match is usually rejected after its first character.

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace pardex {

// ---- Number readings ---------------------------------------------------------------------------

// True when the whole text reads as a 32-bit signed decimal integer: an optional "+" or "-" and at
// least one ASCII digit, nothing else (no blanks), within the range of a 32-bit integer.
bool ReadsAsInt32(QStringView text);

// True when the whole text reads as a number with "." as decimal separator and no thousands
// separator, whatever the locale: optional sign, digits with at most one ".", at least one digit,
// optional exponent ("1E3"); no blanks. The value is stored in *value when given.
bool ReadsAsNumber(QStringView text, double* value = nullptr);

// ---- Normalised forms ---------------------------------------------------------------------------

// The characters the compact form of a type code leaves out: "-", "/", " ", "." and ",".
constexpr bool IsCompactSeparator(QChar c) noexcept
{
    const char16_t u = c.unicode();
    return u == u'-' || u == u'/' || u == u' ' || u == u'.' || u == u',';
}

constexpr bool IsAsciiAlnum(QChar c) noexcept
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// The text without any "-", "/", " ", "." or ","; letters keep their case. "KVRA-32" -> "KVRA32".
QString CompactForm(QStringView text);

// The text keeping only the ASCII characters 0-9, A-Z and a-z; everything else, letters outside
// ASCII included, is dropped.
QString AlnumForm(QStringView text);

// The alternative decimal form: with a "." in the text every "." becomes ","; otherwise with a ","
// every "," becomes "."; otherwise empty (no alternative). Lets "TQL-0.1" find "TQL-0,1".
QString SwappedDecimalForm(QStringView text);

// True when text begins with prefix; ordinal and case-sensitive. An empty prefix always matches.
bool StartsWith(QStringView prefix, QStringView text) noexcept;

// True when text ends with suffix; case-sensitive. An empty suffix never matches.
bool EndsWith(QStringView suffix, QStringView text) noexcept;

// The text without leading "0" characters, keeping at least its last character: "000" -> "0",
// "0163489" -> "163489".
QString TrimLeadingZeros(QStringView text);

// Comparisons against the compact form of raw without building it.
// CompactEquals: CompactForm(raw) == compact.
bool CompactEquals(QStringView raw, QStringView compact) noexcept;
// CompactStartsWith: CompactForm(raw) begins with prefix (an empty prefix always matches).
bool CompactStartsWith(QStringView raw, QStringView prefix) noexcept;
// The length of CompactForm(raw) when text begins with it, else -1.
qsizetype CompactPrefixLength(QStringView raw, QStringView text) noexcept;
// The length of CompactForm(raw) when text ends with it, else -1.
qsizetype CompactSuffixLength(QStringView raw, QStringView text) noexcept;

// ---- Type codes with a free length --------------------------------------------------------------

// The four blanks that stand for the length in a type-code template ("PLM-32-    -KXV-A").
inline constexpr QStringView LengthPlaceholder = u"    ";
// The placeholder with its neighbouring dashes, which divides a template into head and tail.
inline constexpr QStringView LengthSlot = u"-    -";

// The raw parts of a type code around its first "-    -": Head before it, Tail after it up to a
// further "-    -" (or to the end). Views into the type code.
struct LengthTemplate {
    QStringView Head;
    QStringView Tail;
};

// The parts of a type code that holds "-    -"; none for any other type code.
std::optional<LengthTemplate> SplitLengthTemplate(QStringView typeCode) noexcept;
// The parts are views: they may not outlive the type code.
std::optional<LengthTemplate> SplitLengthTemplate(QString&&) = delete;

// When text begins with CompactForm(Head) and ends with CompactForm(Tail), the tail's compact form
// is not empty and the two do not overlap in the text: the part of text between them (possibly
// empty). Otherwise none.
std::optional<QStringView> LengthBetween(const LengthTemplate& tpl, QStringView text) noexcept;

// The type code for a template and a length. Only when the length reads as a number, the first
// rule that applies: every "    " is replaced by the length; else every "- -" by "-" + length + "-";
// else every "-…-" (U+2026) by "-" + length + "-"; else a template ending in "-" or "X" gets the
// length appended. Otherwise the template is returned unchanged.
QString FillLength(QStringView typeCode, QStringView length);

// The length held in a filled-in type code: with the code split at "-" into fields 1, 2, 3, 4 ...,
// field 3 when field 2 is an integer, else field 4; empty when the chosen field is no integer.
// "PLM-32-120-KXV-A" -> "120", "HWK-K-18-450-" -> "450".
QString LengthFromTypeCode(QStringView typeCode);

// ---- Filters, keys, codes ------------------------------------------------------------------------

// The column-filter test: the pattern "*" + filter + "*" in upper case, where "*" matches any run
// of characters and "?" exactly one; all other pattern characters must equal the text's exactly.
// The text is compared unchanged (callers upper-case it where case is to be ignored). Build the
// pattern once and test many texts with it.
class WildcardPattern {
public:
    explicit WildcardPattern(QStringView filter);
    bool Matches(QStringView text) const noexcept;
    // As Matches on the upper case of an ASCII text, upper-cased character by character on the
    // fly (no copy is built).
    bool MatchesAsciiUpperCased(QStringView asciiText) const noexcept;
    // As Matches on an ASCII text given as bytes (every byte below 0x80).
    bool MatchesAscii(std::string_view asciiText) const noexcept;
    const QString& Pattern() const { return m_pattern; }

private:
    QString m_pattern;
};

bool WildcardMatch(QStringView text, QStringView filter);

// The alphabet of product keys: digits and the consonants B-Z.
inline constexpr QStringView ProductKeyAlphabet = u"0123456789BCDFGHJKLMNPQRSTVWXYZ";

// Result of CheckProductKey.
enum ProductKeyCheck : int {
    ProductKeyValid = 0,
    ProductKeyWrongLength = -1,
    ProductKeyInvalidCharacter = -2,
    ProductKeyWrongCheckCharacter = -3,
};

// Checks a product key (trimmed, upper-cased): 11 characters, the first ten from the alphabet, the
// eleventh the check character at position (sum of v(i) * 2^(i-1)) mod 31.
int CheckProductKey(QStringView text);

// True for an order number: "C" (either case) followed by an integer, after removing one trailing
// "-1", "-2", "-3" or "-4". "C123456", "c123456-2" are order numbers, "C12A" is not.
bool IsOrderNumber(QStringView text);

// The two parts of an ID code given as one text.
struct IdCodeParts {
    QString First;
    QString Second;
};

// Splits a two-part ID code. The trimmed text is split at the first separator kind it contains, in
// this order: tab, line break, "|", ";". Both parts are trimmed; without a separator the whole
// text is the first part.
IdCodeParts SplitIdCode(QStringView text);

// Cleans a copied text: a tab among the first five characters drops everything up to and including
// it (the position number of a copied table row); then only tab, LF, CR and codes 32-127 are kept.
QString CleanClipboardText(QStringView text);

} // namespace pardex
