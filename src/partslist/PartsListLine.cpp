/*
 * Converts the parts-list cells, columns and colour values to and from their text forms. Cell
 * names come from a table in enum order. Colours are matched against a table of named colours
 * before falling back to hexadecimal, and HexDigit serves both hexadecimal readers. ColumnText and
 * ValidatedQuantity give the list view its column text and its quantity rule.
 */
#include "partslist/PartsListLine.h"

#include "search/TextOps.h"

namespace pardex {
namespace {

// Indexed by the cell's enum value, so its order must match PartsListCell.
constexpr std::array<const char*, PartsListCellCount> CellNames
    = {"PartNo", "Type", "Designation", "ID1", "ID2", "Stroke", "Remarks", "DelTime", "AddInfo", "AddInfo2",
        "CustPartNo", "PU", "AddInfo3", "AddInfo4", "AddInfo5", "AddInfo6", "AddInfo7", "AddInfo8", "AddInfo9", "#"};

struct NamedColour {
    const char* Name;
    ColourValue Value; // blue-green-red
};

// ColourText and ParseColourText search this table first, in this order.
constexpr std::array<NamedColour, 20> NamedColours = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
}};

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    // -1 marks a non-hexadecimal character; both callers reject the whole text when they get it.
    return -1;
}

} // namespace

QString PartsListCellName(int cell)
{
    if (cell < 0 || cell >= PartsListCellCount)
        return {};
    return QString::fromLatin1(CellNames[size_t(cell)]);
}

PartsListCell AddInfoCell(int column)
{
    if (column == 1)
        return PartsListCell::AddInfo;
    if (column == 2)
        return PartsListCell::AddInfo2;
    // Columns 3 to 9 map onto the consecutive cells AddInfo3 … AddInfo9: column 5 gives 12 + 5 - 3
    // = 14, which is AddInfo5.
    return PartsListCell(int(PartsListCell::AddInfo3) + column - 3);
}

QString ColourRgbText(ColourValue value)
{
    // Red is the low byte: ColourFromRgb(255, 128, 0) is 0x0080FF and prints as "#FF8000".
    const int red = int(value & 0xFF), green = int(value >> 8 & 0xFF), blue = int(value >> 16 & 0xFF);
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<ColourValue> ColourFromRgbText(QStringView text)
{
    // Requires exactly "#" and six digits, in either case; "#fff" or "FF8000" give nullopt.
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        digits[i] = HexDigit(text[i + 1]);
        if (digits[i] < 0)
            return std::nullopt;
    }
    return ColourFromRgb(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]);
}

QString ColourText(ColourValue value)
{
    for (const NamedColour& c : NamedColours) {
        if (c.Value == value)
            return QString::fromLatin1(c.Name);
    }
    // Unnamed values print as eight hexadecimal digits; e.g. 0x00123456 gives "$00123456".
    return u'$' + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<ColourValue> ParseColourText(QStringView text)
{
    for (const NamedColour& c : NamedColours) {
        if (text.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
            return c.Value;
    }
    if (text.startsWith(u'$')) {
        const QStringView digits = text.mid(1);
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        ColourValue value = 0;
        for (QChar c : digits) {
            const int d = HexDigit(c);
            if (d < 0)
                return std::nullopt;
            // There are at most eight digits, so the shifts never lose bits. "$FF" gives 0xFF,
            // which is red.
            value = value << 4 | ColourValue(d);
        }
        return value;
    }
    if (ReadsAsInt32(text))
        return ColourValue(text.toInt());
    return std::nullopt;
}

const QString& PartsListLine::ColumnText(int column) const
{
    // Columns above the last cell are clamped to the "#" cell; column 1 reads PartNo.
    if (column <= 0)
        return Quantity;
    return Cells[size_t(qMin(column, PartsListCellCount) - 1)];
}

QString ValidatedQuantity(const QString& text)
{
    // E.g. "0" and "abc" become "1", and "5" stays "5".
    if (!ReadsAsInt32(text) || text.toInt() <= 0)
        return QStringLiteral("1");
    return text;
}

} // namespace pardex
