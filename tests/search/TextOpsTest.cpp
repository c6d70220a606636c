/*
 * Tests the text helpers behind search: compact and alphanumeric normal forms, prefix and suffix
 * tests with their rules for empty affixes, strict reading of integers and numbers, filling and
 * reading the length slot of type codes, wildcard matching, product-key checks, order-number
 * recognition, splitting of ID codes and cleaning of pasted text. Most tests are tables of inputs
 * and expected results, with each failure tagged by its input. One test checks that the
 * comparisons done on the fly agree with building the compact form first.
 */
#include "search/TextOps.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// CompactForm removes only "-", "/", " ", "." and ","; AlnumForm keeps only ASCII letters and
// digits; SwappedDecimalForm is empty when there is neither "." nor ",". When a "." is present,
// dots turn into commas and commas stay.
TEST(TextOps, NormalisedForms)
{
    const struct {
        QString text, compact, alnum, swapped;
    } cases[] = {
        {"KVRA-32", "KVRA32", "KVRA32", ""},
        {"a-b/c d.e,f", "abcdef", "abcdef", "a-b/c d,e,f"}, // "." wins over ","
        {"TQL-0.1", "TQL01", "TQL01", "TQL-0,1"},
        {"TQL-0,1", "TQL01", "TQL01", "TQL-0.1"},
        {"PLM-32-    -KXV-A", "PLM32KXVA", "PLM32KXVA", ""},
        {QString::fromUtf16(u"\u00C4x_+1"), QString::fromUtf16(u"\u00C4x_+1"), "x1",
            ""}, // only the five separators go; alnum is ASCII only
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompactForm(c.text), c.compact) << c.text.toStdString();
        EXPECT_EQ(AlnumForm(c.text), c.alnum) << c.text.toStdString();
        EXPECT_EQ(SwappedDecimalForm(c.text), c.swapped) << c.text.toStdString();
    }
}

// The affix is the first argument and the text the second. An empty prefix always matches, while
// an empty suffix matches nothing, not even an empty text.
TEST(TextOps, StartsWithAndEndsWithTreatEmptyAffixesDifferently)
{
    EXPECT_TRUE(StartsWith(u"", u"KVRA"));
    EXPECT_TRUE(StartsWith(u"", u""));
    EXPECT_TRUE(StartsWith(u"KV", u"KVRA"));
    EXPECT_FALSE(StartsWith(u"kv", u"KVRA")); // case-sensitive
    // An affix longer than the text fails.
    EXPECT_FALSE(StartsWith(u"KVRA-", u"KVRA"));

    EXPECT_FALSE(EndsWith(u"", u"KVRA"));
    EXPECT_FALSE(EndsWith(u"", u""));
    EXPECT_TRUE(EndsWith(u"RA", u"KVRA"));
    EXPECT_FALSE(EndsWith(u"ra", u"KVRA"));
    EXPECT_FALSE(EndsWith(u"XKVRA", u"KVRA"));
}

// Leading "0"s are stripped up to the first other character, a blank or a letter included, but an
// all-zero text keeps one "0": "000" gives "0".
TEST(TextOps, TrimLeadingZerosKeepsLastCharacter)
{
    const QStringList in {"000", "0163489", "163489", "0", "", "100", "00A", "0 1"};
    const QStringList out {"0", "163489", "163489", "0", "", "100", "A", " 1"};
    for (qsizetype i = 0; i < in.size(); ++i)
        EXPECT_EQ(TrimLeadingZeros(in[i]), out[i]) << in[i].toStdString();
}

// The on-the-fly comparisons must agree with comparing the built compact form.
TEST(TextOps, CompactComparisonsAgreeWithCompactForm)
{
    // The raw texts cover separators at both ends, an empty text, a text of separators only, lower
    // case and a longer number, so the compact forms include "" and "KVRA320".
    const QStringList raws {"KVRA-32", "-K/V R.A,3-2-", "", "---", "PLM-32-    -KXV-A", "kvra-32", "KVRA-320"};
    const QStringList others {
        "", "K", "KVRA", "KVRA32", "KVRA320", "KVRA3", "kvra32", "XKVRA32", "PLM32KXVA", "KVRA32X"};
    // All 7 × 10 = 70 pairs are checked, the message naming both texts.
    for (const QString& raw : raws) {
        const QString compact = CompactForm(raw);
        for (const QString& other : others) {
            const std::string msg = raw.toStdString() + " / " + other.toStdString();
            EXPECT_EQ(CompactEquals(raw, other), compact == other) << msg;
            EXPECT_EQ(CompactStartsWith(raw, other), compact.startsWith(other)) << msg;
            // CompactPrefixLength asks the reverse of CompactStartsWith: whether the compact raw
            // is a prefix of other. It returns the compact length or -1; "-K/V R.A,3-2-" against
            // "KVRA320" gives 6, and an empty raw gives 0 against anything.
            EXPECT_EQ(CompactPrefixLength(raw, other), other.startsWith(compact) ? compact.size() : -1) << msg;
            // The suffix version works the same from the end: "KVRA-32" against "XKVRA32" gives 6.
            EXPECT_EQ(CompactSuffixLength(raw, other), other.endsWith(compact) ? compact.size() : -1) << msg;
        }
    }
}

// The whole text must be an optional sign followed by ASCII digits with a value from -2147483648
// to 2147483647. Leading zeros are allowed; blanks, other characters and non-ASCII digits make it
// fail.
TEST(TextOps, IntegerReading)
{
    const struct {
        const char16_t* text;
        bool reads;
    } cases[] = {
        {u"163489", true}, {u"-5", true}, {u"+5", true}, {u"0000000000001", true}, {u"2147483647", true},
        {u"2147483648", false}, {u"-2147483648", true}, {u"-2147483649", false}, {u"99999999999999999999", false},
        {u"", false}, {u"-", false}, {u" 1", false}, {u"1 ", false}, {u"1a", false}, {u"1.0", false},
        {u"\u0663", false}, // Arabic-Indic digit three
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadsAsInt32(QStringView(c.text)), c.reads) << QString::fromUtf16(c.text).toStdString();
}

// Only "." is a decimal point. A digit may be missing on one side of it but not on both, an
// exponent needs digits after the E, and infinity, NaN and overflowing values such as "1e999" do
// not read.
TEST(TextOps, NumberReadingUsesDotWhateverTheLocale)
{
    const struct {
        const char* text;
        bool reads;
        double value;
    } cases[] = {
        {"2.5", true, 2.5},
        {"120", true, 120},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"-2", true, -2},
        {"1E3", true, 1000},
        {"abc", false, 0},
        {"1,5", false, 0},
        {"", false, 0},
        {".", false, 0},
        {"1e", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"1.2.3", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        // The value is checked only for texts that read.
        double v = -1;
        EXPECT_EQ(ReadsAsNumber(QString(c.text), &v), c.reads) << c.text;
        if (c.reads) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

// The length must read as a number with a dot, or the template is returned unchanged. Every
// four-blank slot between dashes takes the length. A single blank or "…" between dashes is filled
// when no four-blank slot is present. A template ending in "-" or an upper-case "X" gets the
// length appended.
TEST(TextOps, FillLength)
{
    const struct {
        QString tpl, length, result;
    } cases[] = {
        {"PLM-32-    -KXV-A", "120", "PLM-32-120-KXV-A"},
        {"HWK-K-18-    -", "450", "HWK-K-18-450-"},
        {"TRBO-10-    -P-A", "2.5", "TRBO-10-2.5-P-A"},
        {"TRBO-10-    -P-A", "abc", "TRBO-10-    -P-A"}, // not a number: unchanged
        {"TRBO-10-    -P-A", "", "TRBO-10-    -P-A"},
        {"TRBO-10-    -P-A", "2,5", "TRBO-10-    -P-A"}, // "," is no decimal separator
        {"A-    -B-    -C", "7", "A-7-B-7-C"}, // every placeholder
        {"DGC-25- -GF", "500", "DGC-25-500-GF"},
        {QString::fromUtf16(u"DGC-25-\u2026-GF"), "500", "DGC-25-500-GF"},
        {QString::fromUtf16(u"A-    - -\u2026-"), "9",
            QString::fromUtf16(u"A-9- -\u2026-")}, // the first rule that applies, only it
        {"HWK-K-18-", "450", "HWK-K-18-450"},
        {"LMX", "30", "LMX30"},
        {"LMx", "30", "LMx"}, // only an upper-case "X" takes the length
        {"PLM-32-100-KXV-A", "120", "PLM-32-100-KXV-A"},
        {"", "1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillLength(c.tpl, c.length), c.result) << c.tpl.toStdString() << " + " << c.length.toStdString();
}

// Fields are the dash-separated parts, counted from 1. The chosen field must read as an integer,
// or the result is empty; "HWK-K-18-X" gives nothing because field 4 is "X".
TEST(TextOps, LengthFromTypeCode)
{
    const struct {
        const char* code;
        const char* length;
    } cases[] = {
        {"PLM-32-120-KXV-A", "120"}, // field 2 numeric: field 3
        {"HWK-K-18-450-", "450"}, // field 2 not numeric: field 4
        {"PLM-32-    -KXV-A", ""},
        {"PLM-32-KXV-120", ""}, // field 2 numeric but field 3 is not: field 4 is not looked at
        {"HWK-K-18-X", ""}, {"A-1", ""}, {"ABC", ""}, {"", ""},
        {"TRBO-10-2.5-P-A", ""}, // a decimal length is no integer
    };
    for (const auto& c : cases)
        EXPECT_EQ(LengthFromTypeCode(QString(c.code)), QString(c.length)) << c.code;
}

// Head is the text before the first dash–four blanks–dash slot, and Tail the text after it.
TEST(TextOps, LengthTemplateSplitsAtFirstSlot)
{
    auto parts = SplitLengthTemplate(u"PLM-32-    -KXV-A");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->Head, u"PLM-32");
    EXPECT_EQ(parts->Tail, u"KXV-A");

    parts = SplitLengthTemplate(u"A-    -B-C-    -D");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->Head, u"A");
    EXPECT_EQ(parts->Tail, u"B-C"); // up to the further slot

    parts = SplitLengthTemplate(u"HWK-K-18-    -");
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->Tail.isEmpty());

    // No slot gives an empty optional, which tests false.
    EXPECT_FALSE(SplitLengthTemplate(u"PLM-32-100-KXV-A"));
    EXPECT_FALSE(SplitLengthTemplate(u"PLM    ")); // blanks without the dashes are no slot
}

// The text must start with the compact head and end with the compact tail, the two not
// overlapping; what lies between is returned as a view, possibly empty. Head "PLM32" and tail
// "KXVA" in "PLM32120KXVA" leave "120".
TEST(TextOps, LengthBetweenHeadAndTail)
{
    const struct {
        const char* tpl;
        const char* text;
        std::optional<QString> length;
    } cases[] = {
        {"PLM-32-    -KXV-A", "PLM32120KXVA", "120"},
        {"PLM-32-    -KXV-A", "PLM32KXVA", ""}, // nothing between: an empty length
        {"PLM-32-    -KXV-A", "PLM-32-120-KXV-A", std::nullopt}, // head is compared in compact form
        {"PLM-32-    -KXV-A", "PLM33120KXVA", std::nullopt},
        {"PLM-32-    -KXV-A", "PLM32120KXV", std::nullopt},
        {"HWK-K-18-    -", "HWKK18450", std::nullopt}, // empty tail never matches
        {"AB-    -BC", "ABC", std::nullopt}, // head and tail may not overlap
        {"A-    -B-    -C", "A5B", "5"},
    };
    for (const auto& c : cases) {
        const QString code(c.tpl);
        const auto tpl = SplitLengthTemplate(code);
        ASSERT_TRUE(tpl) << c.tpl;
        const QString text(c.text);
        const auto between = LengthBetween(*tpl, text);
        EXPECT_EQ(between.has_value(), c.length.has_value()) << c.tpl << " / " << c.text;
        // The length is compared only when both sides have one; the has_value check above covers
        // the other cases.
        if (between && c.length) {
            EXPECT_EQ(between->toString(), *c.length) << c.tpl << " / " << c.text;
        }
    }
}

// The filter may match anywhere in the text: "*" stands for any run and "?" for exactly one
// character. An empty filter matches everything.
TEST(TextOps, WildcardMatch)
{
    const struct {
        const char* text;
        const char* filter;
        bool match;
    } cases[] = {
        {"ANYTHING", "", true},
        {"", "", true},
        {"KVRA-32-KXVA-1", "KVRA*KXVA", true},
        {"KXVA KVRA", "KVRA*KXVA", false},
        {"XABCX", "A?C", true},
        {"AC", "A?C", false},
        {"KVRA", "kv", true}, // the filter is upper-cased ...
        {"kvra", "kv", false}, // ... the text is not
        {"AAAB", "AAB", true}, // needs backtracking after a partial match
        {"ABABABC", "AB*ABC", true},
        {"ABD", "AB*C", false},
        {"A*B", "A*B", true},
        {"X", "??", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(QString(c.text), QString(c.filter)), c.match) << c.text << " / " << c.filter;

    // One pattern serves many texts.
    const WildcardPattern pattern(u"ppv");
    // The pattern is built once, upper-cased and wrapped in "*", so that it matches anywhere in
    // each text it is given.
    EXPECT_EQ(pattern.Pattern(), "*PPV*");
    EXPECT_TRUE(pattern.Matches(u"DSNU-PPV-A"));
    EXPECT_FALSE(pattern.Matches(u"DSNU-PPS-A"));
}

// Keys are trimmed and compared without regard to case; the result is one of the named ProductKey
// codes, compared as an int.
TEST(TextOps, CheckProductKey)
{
    // Check characters worked out by hand: "BCDFGHJKLM" sums to 18424 = 594 * 31 + 10 -> "B";
    // "000000000Z" to 30 * 512 = 15360 = 495 * 31 + 15 -> "H".
    const struct {
        const char* key;
        int result;
    } cases[] = {
        {"BCDFGHJKLMB", ProductKeyValid},
        {"bcdfghjklmb", ProductKeyValid},
        {" BCDFGHJKLMB\t", ProductKeyValid}, // trimmed
        {"00000000000", ProductKeyValid},
        {"10000000001", ProductKeyValid},
        {"000000000ZH", ProductKeyValid},
        {"BCDFGHJKLMC", ProductKeyWrongCheckCharacter},
        {"BCDFGHJKLMA", ProductKeyWrongCheckCharacter}, // the check character is only compared
        {"BCDFGHJKLAB", ProductKeyInvalidCharacter}, // a vowel among the first ten
        {"BCDFG-JKLMB", ProductKeyInvalidCharacter},
        {"BCDFGHJKLM", ProductKeyWrongLength},
        {"BCDFGHJKLMBB", ProductKeyWrongLength},
        {"", ProductKeyWrongLength},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckProductKey(QString(c.key)), c.result) << c.key;
}

// An order number is "C" in either case followed by digits only, with an optional dash and one
// digit. That digit is not free: "C123-4" passes while "C123-5" fails.
TEST(TextOps, IsOrderNumber)
{
    const struct {
        const char* text;
        bool result;
    } cases[] = {
        {"C123456", true},
        {"c123456-2", true},
        {"C123-4", true},
        {"C12A", false},
        {"C", false},
        {"C-1", false},
        {"C123-5", false},
        {"C1-1-1", false},
        {"D123", false},
        {"C 123", false},
        {"123", false},
        {"", false},
        {"CC123", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOrderNumber(QString(c.text)), c.result) << c.text;
}

// The text is trimmed and then split at the first separator present, tried in this order: tab,
// line break (CRLF or LF alone), "|", then ";". Only the first two parts are kept, each trimmed,
// so "A|B|C" gives "A" and "B".
TEST(TextOps, SplitIdCode)
{
    const struct {
        QString text, first, second;
    } cases[] = {
        {"ABC123|DEF456", "ABC123", "DEF456"},
        {"ABC123\r\nDEF456", "ABC123", "DEF456"},
        {"ABC123\nDEF456", "ABC123", "DEF456"}, // a line break without CR
        {"ABC123", "ABC123", ""},
        {"  ABC123 | DEF456  ", "ABC123", "DEF456"},
        {"ABC;DEF", "ABC", "DEF"},
        {"A|B;C", "A", "B;C"}, // "|" before ";"
        {"A|B\tC", "A|B", "C"}, // tab before everything
        {"A\r\nB|C", "A", "B|C"}, // the line break before "|"
        {"A|B|C", "A", "B"},
        {"ABC123\t", "ABC123", ""}, // trimmed before splitting
        {"\r\nABC", "ABC", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const IdCodeParts parts = SplitIdCode(c.text);
        EXPECT_EQ(parts.First, c.first) << c.text.toStdString();
        EXPECT_EQ(parts.Second, c.second) << c.text.toStdString();
    }
}

// A run of up to four digits before the first tab is removed together with the tab. Non-ASCII
// characters and control characters are dropped, while CR, LF and 0x7F stay.
TEST(TextOps, CleanClipboardText)
{
    const struct {
        QString text, clean;
    } cases[] = {
        {"12\t163489", "163489"},
        {"163489\tKVRA", "163489\tKVRA"}, // tab at position 7: kept
        {"1234\tX", "X"}, // position 5 is still a position number
        {"12345\tX", "12345\tX"},
        {"1\t2\tX", "2\tX"}, // only up to the first tab
        {QString::fromUtf16(u"K\u00C4V\u20ACR\u0001A\r\n\x7f"), "KVRA\r\n\x7f"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanClipboardText(c.text), c.clean) << c.text.toStdString();
}

} // namespace
} // namespace pardex
