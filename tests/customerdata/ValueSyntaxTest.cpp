// The value syntaxes of customer files: integers, booleans, colours and dates.

#include "customerdata/ValueSyntax.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// ParseInteger accepts an optional sign and either decimal digits or a '$', '0x' or '0X' prefix
// followed by hex digits. Anything else gives no value, including surrounding blanks and a prefix
// with no digits. Hex is read as a 32-bit pattern and may have at most eight significant digits,
// while decimal must fit qint32.
TEST(ValueSyntax, Integers)
{
    const struct {
        const char* text;
        std::optional<qint32> value;
    } cases[] = {
        {"0", 0}, {"42", 42}, {"-17", -17}, {"+5", 5}, {"007", 7}, {"$10", 16}, {"$ff", 255}, {"0x1F", 31},
        {"0X1f", 31}, {"-$10", -16}, {"$FFFFFFFF", -1}, // hexadecimal is a 32-bit pattern
        {"$000000001", 1}, // leading zeros do not count against the 8 digits
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", std::nullopt}, // out of range
        {"$100000000", std::nullopt}, {"", std::nullopt}, {"$", std::nullopt}, {"0x", std::nullopt},
        {"-", std::nullopt}, {"1 2", std::nullopt}, {" 12", std::nullopt}, {"12a", std::nullopt},
        {"$12g", std::nullopt}, {"yes", std::nullopt}, {"1.5", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic digit is no digit here
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

// ParseBool is ParseInteger followed by a test against zero: any non-zero value, negative or
// hexadecimal, is true, and words are not booleans.
TEST(ValueSyntax, BooleansAreIntegers)
{
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"0", false},
        {"1", true},
        {"-1", true},
        {"2", true},
        {"$0", false},
        {"0x10", true},
        {"true", std::nullopt},
        {"yes", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseBool(QString::fromLatin1(c.text)), c.value) << c.text;
}

// ParseColour reads an integer as 00BBGGRR and returns '#RRGGBB' in upper case. For example,
// $00CEFFFF gives RR=FF, GG=FF, BB=CE, so '#FFFFCE'. A top byte of FF selects a system colour by
// its low byte, while other non-zero top bytes give no value. Names starting with 'cl' match
// regardless of case; unknown names, 'clNone', '#' notation and empty text give no value.
TEST(ValueSyntax, ColoursBecomeRgb)
{
    const struct {
        const char* text;
        std::optional<QString> rgb;
    } cases[] = {
        {"$000000FF", QStringLiteral("#FF0000")}, // 00BBGGRR: red
        {"$0000FF00", QStringLiteral("#00FF00")},
        {"$00FF0000", QStringLiteral("#0000FF")},
        {"$00CEFFFF", QStringLiteral("#FFFFCE")}, // the search-key legend background
        {"$0000FFFF", QStringLiteral("#FFFF00")},
        {"$00a8a800", QStringLiteral("#00A8A8")},
        {"$FFFFFF", QStringLiteral("#FFFFFF")}, // shorter hexadecimal is still an integer
        {"255", QStringLiteral("#FF0000")}, // and so is decimal
        {"0x00123456", QStringLiteral("#563412")},
        {"clRed", QStringLiteral("#FF0000")},
        {"clred", QStringLiteral("#FF0000")},
        {"CLNAVY", QStringLiteral("#000080")},
        {"clMaroon", QStringLiteral("#800000")},
        {"clSkyBlue", QStringLiteral("#A6CAF0")},
        {"clBtnFace", QStringLiteral("#F0F0F0")},
        {"$FF00000F", QStringLiteral("#F0F0F0")}, // system colour 15 = clBtnFace
        {"$FF000019", std::nullopt}, // system colour 25 does not exist
        {"$01000000", std::nullopt},
        {"clNone", std::nullopt},
        {"red", std::nullopt},
        {"#FF0000", std::nullopt},
        {"", std::nullopt},
        {"$00GG0000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseColour(QString::fromLatin1(c.text)), c.rgb) << c.text;
}

// ColourToFileValue writes the reverse form with a '$00' prefix, and reading that back must give
// the same '#RRGGBB', so colours survive being saved.
TEST(ValueSyntax, ColourWrittenBackIsReadAgain)
{
    for (const char* rgb : {"#000000", "#FFFFCE", "#12AB9F", "#FF0000"}) {
        const QString value = ColourToFileValue(QString::fromLatin1(rgb));
        EXPECT_TRUE(value.startsWith(QStringLiteral("$00"))) << rgb;
        EXPECT_EQ(ParseColour(value), QString::fromLatin1(rgb));
    }
}

// ParseDate takes day, month and a four-digit year separated by '-'. One-digit day or month is
// accepted, but a trailing blank is not, and impossible days such as 29-02-2023 or 31-04 give no
// value. FormatDate pads day and month to two digits, so 7 March 2023 becomes '07-03-2023'.
TEST(ValueSyntax, Dates)
{
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"31-12-2022", QDate(2022, 12, 31)},
        {"01-01-2023", QDate(2023, 1, 1)},
        {"1-2-2023", QDate(2023, 2, 1)},
        {"29-02-2024", QDate(2024, 2, 29)},
        {"29-02-2023", QDate()}, // no such day
        {"31-04-2023", QDate()},
        {"12-31-2023", QDate()}, // month-first is not the format
        {"2023-12-31", QDate()},
        {"31.12.2023", QDate()},
        {"31-12-23", QDate()},
        {"31-12-2023 ", QDate()},
        {"", QDate()},
        {"--", QDate()},
        {"aa-bb-cccc", QDate()},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseDate(QString::fromLatin1(c.text));
        // An invalid QDate in a case means the parse must fail; a valid one means it must succeed
        // with that date.
        if (c.date.isValid()) {
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(*parsed, c.date) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
    EXPECT_EQ(FormatDate(QDate(2023, 3, 7)), QStringLiteral("07-03-2023"));
}

} // namespace
} // namespace pardex
