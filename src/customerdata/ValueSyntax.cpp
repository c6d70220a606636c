/*
 * Parses and formats the value syntax of customer data: integers in decimal or hex, booleans,
 * colours and dd-mm-yyyy dates. ParseInteger is the base on which ParseBool and ParseColour build.
 * A colour is either a name found in NamedColours or an integer whose top byte picks between a BGR
 * literal and a system-colour index. Colours come out as "#RRGGBB" through RgbText, and
 * ColourToFileValue and FormatDate write values back in the file syntax.
 */
#include "customerdata/ValueSyntax.h"

#include <array>
#include <string_view>

namespace pardex {

namespace {

// Returns the value of one hexadecimal digit in either case, or -1 for any other character.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

struct NamedColour {
    const char* name;
    quint32 rgb;
};

// The colour names of the widget library the files were first written for. System colours carry
// the usual Windows 10 values; "clNone" and "clDefault" have no colour and are not accepted.
constexpr std::array<NamedColour, 52> NamedColours {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x800000},
    {"clGreen", 0x008000},
    {"clOlive", 0x808000},
    {"clNavy", 0x000080},
    {"clPurple", 0x800080},
    {"clTeal", 0x008080},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},
    {"clLime", 0x00FF00},
    {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xA6CAF0},
    {"clCream", 0xFFFBF0},
    {"clMedGray", 0xA0A0A4},
    {"clScrollBar", 0xC8C8C8},
    {"clBackground", 0x000000},
    {"clActiveCaption", 0x99B4D1},
    {"clInactiveCaption", 0xBFCDDB},
    {"clMenu", 0xF0F0F0},
    {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464},
    {"clMenuText", 0x000000},
    {"clWindowText", 0x000000},
    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},
    {"clInactiveBorder", 0xF4F7FC},
    {"clAppWorkSpace", 0xABABAB},
    {"clHighlight", 0x0078D7},
    {"clHighlightText", 0xFFFFFF},
    {"clBtnFace", 0xF0F0F0},
    {"clBtnShadow", 0xA0A0A0},
    {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000},
    {"clInactiveCaptionText", 0x000000},
    {"clBtnHighlight", 0xFFFFFF},
    {"cl3DDkShadow", 0x696969},
    {"cl3DLight", 0xE3E3E3},
    {"clInfoText", 0x000000},
    {"clInfoBk", 0xFFFFE1},
    {"clHotLight", 0x0066CC},
    {"clGradientActiveCaption", 0xB9D1EA},
    {"clGradientInactiveCaption", 0xD7E4F2},
    {"clMenuHighlight", 0x3399FF},
    {"clMenuBar", 0xF0F0F0},
}};

// System colour index (the low byte of "$FF0000nn") -> name in the table above.
constexpr std::array<const char*, 31> SystemColourNames {"clScrollBar", "clBackground", "clActiveCaption",
    "clInactiveCaption", "clMenu", "clWindow", "clWindowFrame", "clMenuText", "clWindowText", "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace", "clHighlight", "clHighlightText", "clBtnFace",
    "clBtnShadow", "clGrayText", "clBtnText", "clInactiveCaptionText", "clBtnHighlight", "cl3DDkShadow", "cl3DLight",
    "clInfoText", "clInfoBk", nullptr, "clHotLight", "clGradientActiveCaption", "clGradientInactiveCaption",
    "clMenuHighlight", "clMenuBar"};

// A case-insensitive linear search, used for colour names as written in files.
std::optional<quint32> NamedColourRgb(QStringView name)
{
    for (const NamedColour& c : NamedColours)
        if (QLatin1String(c.name).compare(name, Qt::CaseInsensitive) == 0)
            return c.rgb;
    return std::nullopt;
}

// An exact search used with names from SystemColourNames, each of which appears in NamedColours,
// so the lookup in ParseColour always finds it.
std::optional<quint32> NamedColourRgb(const char* name)
{
    for (const NamedColour& c : NamedColours)
        if (std::string_view(c.name) == name)
            return c.rgb;
    return std::nullopt;
}

// Masks to 24 bits and pads to six uppercase hex digits, so 0x80 gives "#000080".
QString RgbText(quint32 rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Accepts only ASCII digits within the length bounds and no sign. With bounds 1 to 2, "7" gives 7
// and "123" is refused.
std::optional<int> SmallNumber(QStringView digits, int minLength, int maxLength)
{
    if (digits.size() < minLength || digits.size() > maxLength)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

// Takes an optional sign, then a "$" or "0x" prefix for hex; blanks are not skipped. Text that is
// empty, a sign alone or a prefix alone fails.
std::optional<qint32> ParseInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= text.size())
        return std::nullopt;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        if (hex) {
            const int d = HexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + quint64(d);
            // Checking after every digit keeps the quint64 far from overflow. Hex may use all 32
            // bits as a bit pattern, so "$FFFFFFFF" gives -1.
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        } else {
            const char16_t u = text[i].unicode();
            if (u < '0' || u > '9')
                return std::nullopt;
            value = value * 10 + (u - '0');
            // The limit is 2147483648 rather than 2147483647 so that "-2147483648" can be read;
            // the positive case is refused after the loop.
            if (value > 0x80000000ull)
                return std::nullopt;
        }
    }
    if (hex) {
        const auto pattern = qint32(quint32(value));
        // The negation is done on unsigned values, so "-$1" gives -1 and "-$80000000" gives the
        // lowest qint32 without signed overflow.
        return negative ? qint32(0u - quint32(pattern)) : pattern;
    }
    if (!negative && value > 0x7FFFFFFFull)
        return std::nullopt;
    // Negating as qint64 lets 2147483648 become the lowest qint32.
    return negative ? qint32(-qint64(value)) : qint32(value);
}

// Any nonzero integer is true and "0" is false; words such as "true" give nullopt.
std::optional<bool> ParseBool(QStringView text)
{
    const auto v = ParseInteger(text);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

// Names are tried before numbers. With top byte 0 the value is BGR, so $000000FF gives "#FF0000".
// With top byte FF and zero middle bytes, the low byte indexes SystemColourNames, so $FF000005
// gives clWindow, "#FFFFFF". A null entry, any other top byte, or -1 (0xFFFFFFFF, nonzero middle)
// gives nullopt.
std::optional<QString> ParseColour(QStringView text)
{
    if (const auto rgb = NamedColourRgb(text))
        return RgbText(*rgb);
    const auto v = ParseInteger(text);
    if (!v)
        return std::nullopt;
    const auto value = quint32(*v);
    const quint32 top = value >> 24;
    if (top == 0) {
        // 00BBGGRR
        const quint32 r = value & 0xFF, g = (value >> 8) & 0xFF, b = (value >> 16) & 0xFF;
        return RgbText((r << 16) | (g << 8) | b);
    }
    if (top == 0xFF && (value & 0xFFFF00) == 0) {
        const quint32 index = value & 0xFF;
        if (index < SystemColourNames.size() && SystemColourNames[index])
            return RgbText(*NamedColourRgb(SystemColourNames[index]));
    }
    return std::nullopt;
}

// Splits at the first two dashes, so a third dash leaves a non-digit in the year and fails. Day
// and month take one or two digits and the year exactly four. For example "5-3-2024" gives 5 March
// 2024, while "31-02-2024" is refused by QDate.
std::optional<QDate> ParseDate(QStringView text)
{
    const qsizetype first = text.indexOf(u'-');
    if (first < 0)
        return std::nullopt;
    const qsizetype second = text.indexOf(u'-', first + 1);
    if (second < 0)
        return std::nullopt;
    const auto day = SmallNumber(text.first(first), 1, 2);
    const auto month = SmallNumber(text.sliced(first + 1, second - first - 1), 1, 2);
    const auto year = SmallNumber(text.sliced(second + 1), 4, 4);
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Writes zero-padded fields that ParseDate reads back; an invalid QDate gives an empty string.
QString FormatDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

// Reverses the BGR case of ParseColour, so "#FF8000" gives "$000080FF". A value that is not six
// characters without the "#" gives an empty string.
QString ColourToFileValue(const QString& rgb)
{
    const QString hex = rgb.startsWith(QLatin1Char('#')) ? rgb.mid(1) : rgb;
    if (hex.size() != 6)
        return {};
    return QStringLiteral("$00") + hex.mid(4, 2).toUpper() + hex.mid(2, 2).toUpper() + hex.mid(0, 2).toUpper();
}

} // namespace pardex
