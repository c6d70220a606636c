#pragma once
// Import of a parts list from a file into quick add: a ".csv" or ".txt" table (TAB, ";" or ","
// between fields, found from the first lines) or the first sheet of an ".xlsx" workbook, read as
// rows of cell texts. The user says which columns hold quantity, part number and type or ID code
// (a guess is offered, with a preview of the first five rows); the chosen columns become the
// quick-add input, one line per row, and the dialog's boxes follow the choice.
//
// Files come from outside: the size read is bounded, a damaged file is refused with one message
// and gives no rows, and every cell is cut to the length quick add reads.

#include "partslist/QuickAddInput.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pardex {

// Bounds of an import.
inline constexpr qint64 MaxImportFileBytes = 64LL * 1024 * 1024; // the file, and each member of a workbook
inline constexpr int MaxImportRows = 1000000;
inline constexpr int MaxImportColumns = 64; // cells further right are not read
inline constexpr qsizetype MaxImportCells = 1000000; // cells kept, empty ones included
inline constexpr int ImportPreviewRows = 5;

struct ImportedTable {
    QList<QStringList> Rows; // rows without any text are left out
    QChar Separator; // text files: the separator found; null for a workbook
    QString Error; // why the file was refused (nothing was read); empty on success

    bool Ok() const { return Error.isEmpty(); }
    int ColumnCount() const;
};

// The message of a table over MaxImportRows rows or MaxImportCells cells.
QString ImportTooLargeMessage();

// The field separator of a delimited text, from its first lines (quoted text ignored): TAB when
// any line holds one, else ";", else "," when commas are allowed, else TAB (one column).
QChar DetectSeparator(QStringView text, bool allowComma);

// Splits a delimited text into rows: fields between separators, "..." quoting with "" for a
// quote (a quoted field may hold separators and line breaks), CR LF, LF or CR between rows.
ImportedTable ParseDelimitedText(QStringView text, QChar separator);

// Decodes the bytes of a text file: UTF-8 or UTF-16 by byte-order mark, UTF-8 when the bytes are
// valid UTF-8, else Windows-1252.
QString DecodeImportText(const QByteArray& bytes);

// Reads a ".csv", ".txt" or ".xlsx" file (by its extension, any case). A file of another kind is
// refused.
ImportedTable ReadImportFile(const QString& path);

// The column of each quick-add field (0-based; -1: not imported) and whether the first row is a
// header line.
struct ImportColumns {
    int Quantity = -1;
    int PartNo = -1;
    int Type = -1;
    bool HeaderRow = false;

    bool Any() const { return PartNo >= 0 || Type >= 0; }
    friend bool operator==(const ImportColumns&, const ImportColumns&) = default;
};

// A first guess: header words in the first row ("qty", "quantity", "menge", "part", "material",
// "type", "typ", "id", …), else by the contents of the first rows (small integers: quantity;
// integers of four or more digits: part number; other text with letters: type code).
ImportColumns GuessImportColumns(const QList<QStringList>& rows);

// The first rows as the preview shows them: the first `count` rows after the header row.
QList<QStringList> ImportPreview(
    const QList<QStringList>& rows, const ImportColumns& columns, int count = ImportPreviewRows);

// The quick-add input of the chosen columns: one line per row (the header row left out), the
// fields quantity, part number, type in this order, TAB-separated, only those chosen. TABs and line
// breaks inside cells become blanks.
QString QuickAddInputFromTable(const QList<QStringList>& rows, const ImportColumns& columns);

// The name of a column in the mapping: "A", "B", … "Z", "AA", … for a 0-based column, followed by
// ": " and the header text (at most 40 characters) when the first row is a header and the cell is
// not empty.
QString ImportColumnCaption(const QList<QStringList>& rows, bool headerRow, int column);

// The dialog after an import: mode RB1, TAB, the quantity, part-number and type boxes ticked as
// chosen.
void ApplyImportColumns(QuickAddSettings& settings, const ImportColumns& columns);

// Every row as it would be pasted from the spreadsheet: the cells joined by TAB (TABs and line
// breaks inside cells become blanks), one line per row.
QString TableAsPastedText(const QList<QStringList>& rows);

} // namespace pardex
