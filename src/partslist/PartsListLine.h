#pragma once
// One line of a parts list: a quantity, twenty text cells in a fixed order and the line's online
// links (own link, own-link flag, row colour). Every cell holds text; an empty text means "no
// value". Cell k is shown in column k + 1 of the list view; column 0 shows the quantity.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace pardex {

// The twenty cells in their order.
enum class PartsListCell : int {
    PartNo = 0,
    Type = 1,
    Designation = 2,
    ID1 = 3,
    ID2 = 4,
    Stroke = 5,
    Remarks = 6,
    DelTime = 7, // never stored in files
    AddInfo = 8, // additional information 1
    AddInfo2 = 9,
    CustPartNo = 10,
    PU = 11,
    AddInfo3 = 12, // … AddInfo9 = 18
    Number = 19, // "#": 1-based line number when the line was added or loaded
};
inline constexpr int PartsListCellCount = 20;
// Columns of a list view: the quantity and the twenty cells.
inline constexpr int PartsListColumnCount = 21;

// The model name of cell k (0 … 19): "PartNo", "Type", …, "AddInfo9", "#".
QString PartsListCellName(int cell);
// The cell of additional-information column i (1 … 9).
PartsListCell AddInfoCell(int column);

// A colour value as the lists keep it: low byte red, then green, then blue, high byte zero.
using ColourValue = quint32;
inline constexpr ColourValue ColourWhite = 0x00FFFFFF;

constexpr ColourValue ColourFromRgb(int red, int green, int blue)
{
    return ColourValue(red & 0xFF) | ColourValue(green & 0xFF) << 8 | ColourValue(blue & 0xFF) << 16;
}
// "#RRGGBB" from the low 24 bits of the value.
QString ColourRgbText(ColourValue value);
// The value of a "#RRGGBB" text; nullopt for anything else.
std::optional<ColourValue> ColourFromRgbText(QStringView text);

// The colour text of the parts-list stream: the name of a named colour ("clWhite"), otherwise "$"
// and eight upper-case hexadecimal digits.
QString ColourText(ColourValue value);
// Reads a colour text: a colour name (any case), "$" followed by one to eight hexadecimal digits,
// or a 32-bit decimal integer. nullopt for anything else.
std::optional<ColourValue> ParseColourText(QStringView text);

// The record attached to every line.
struct TOnlineLinks {
    QString Link; // the line's own link target; empty for catalogue products
    bool UseOwnLink = false; // exports link the type cell to Link instead of the catalogue
    ColourValue Colour = ColourWhite; // background of the whole row

    friend bool operator==(const TOnlineLinks&, const TOnlineLinks&) = default;
};

struct PartsListLine {
    QString Quantity;
    std::array<QString, PartsListCellCount> Cells;
    TOnlineLinks Links;
    // Part of the list view's multi-selection. Not part of the line's content: copies of a line
    // into another list start unselected, and the files never carry it.
    bool Selected = false;

    QString& operator[](PartsListCell cell) { return Cells[size_t(cell)]; }
    const QString& operator[](PartsListCell cell) const { return Cells[size_t(cell)]; }
    // The text of list-view column c: the quantity for 0, cell c - 1 otherwise.
    const QString& ColumnText(int column) const;

    // Quantity, cells and links equal (selection ignored).
    bool SameContent(const PartsListLine& other) const
    {
        return Quantity == other.Quantity && Cells == other.Cells && Links == other.Links;
    }
};

// The in-place editing rule of the quantity column: a text that is not a 32-bit integer, or an
// integer <= 0, becomes "1"; a positive integer stays as typed.
QString ValidatedQuantity(const QString& text);

} // namespace pardex
