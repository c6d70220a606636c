/*
 * Turns an imported file into rows of cell texts and those rows into quick-add input.
 * ReadImportFile checks the extension and reads the bytes within a size bound. A workbook goes to
 * the sheet reader. Text is decoded by DecodeImportText, its separator is found by
 * DetectSeparator, and ParseDelimitedText splits it, dropping all rows when a size bound is
 * passed. GuessImportColumns then proposes an ImportColumns from the rows. With that mapping,
 * ImportPreview, QuickAddInputFromTable and ApplyImportColumns yield the preview, the
 * TAB-separated input and a dialog state whose field order (RB1: quantity, part number, type)
 * matches that input.
 */
#include "partslist/QuickAddImport.h"

#include "partslist/XlsxSheetReader.h"
#include "platform/RegularFileReader.h"
#include "search/TextOps.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace pardex {
namespace {

// Only the first 20 line breaks outside quotes are scanned, so detection cost does not grow with
// the file.
constexpr int DetectLines = 20;

// A row of only blanks or empty cells counts as empty, so such rows are never added to the table.
bool RowHasText(const QStringList& row)
{
    for (const QString& cell : row) {
        for (const QChar c : cell) {
            if (!c.isSpace())
                return true;
        }
    }
    return false;
}

// A column past the row's end, or a negative one, gives an empty cell, so ragged rows and unmapped
// columns (-1) need no checks at the call sites.
QString CellAt(const QStringList& row, int column)
{
    return column >= 0 && column < row.size() ? row[column] : QString();
}

// A cell as one field of a quick-add line.
QString AsField(QString cell)
{
    // A TAB would split the cell into two quick-add fields and a CR or LF into two lines, so each
    // becomes a blank.
    for (QChar& c : cell) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return cell;
}

// Only ASCII 0–9 count, so "-1", "1.5" and the empty cell are not digits.
bool IsDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

enum class HeaderKind { None, Quantity, PartNo, Type };

// The cell is trimmed and lowercased before the lookup, so "  Part No. " matches "part no.". The
// lists are checked in the order quantity, part number, type.
HeaderKind HeaderWord(const QString& cell)
{
    const QString word = cell.trimmed().toLower();
    static const QStringList quantity {QStringLiteral("qty"), QStringLiteral("quantity"), QStringLiteral("menge"),
        QStringLiteral("anzahl"), QStringLiteral("stück"), QStringLiteral("pcs"), QStringLiteral("count"),
        QStringLiteral("amount")};
    static const QStringList partNo {QStringLiteral("part"), QStringLiteral("partno"), QStringLiteral("part no."),
        QStringLiteral("part no"), QStringLiteral("part number"), QStringLiteral("material"),
        QStringLiteral("teilenummer"), QStringLiteral("artikel"), QStringLiteral("article"), QStringLiteral("item"),
        QStringLiteral("sachnummer")};
    static const QStringList type {QStringLiteral("type"), QStringLiteral("typ"), QStringLiteral("type code"),
        QStringLiteral("type / id"), QStringLiteral("id"), QStringLiteral("id code"), QStringLiteral("order code"),
        QStringLiteral("bestellcode"), QStringLiteral("typenschlüssel")};
    if (quantity.contains(word))
        return HeaderKind::Quantity;
    if (partNo.contains(word))
        return HeaderKind::PartNo;
    if (type.contains(word))
        return HeaderKind::Type;
    return HeaderKind::None;
}

} // namespace

QString ImportTooLargeMessage()
{
    // %L formats both bounds with the locale's digit grouping.
    return QStringLiteral("the table has more than %L1 rows or %L2 cells").arg(MaxImportRows).arg(MaxImportCells);
}

int ImportedTable::ColumnCount() const
{
    // This is the widest row's size, since rows may differ in length. An empty table gives 0.
    qsizetype columns = 0;
    for (const QStringList& row : Rows)
        columns = std::max(columns, row.size());
    return int(columns);
}

QChar DetectSeparator(QStringView text, bool allowComma)
{
    bool tab = false;
    bool semicolon = false;
    bool comma = false;
    bool quoted = false;
    int lines = 0;
    for (const QChar c : text) {
        if (c == u'"') {
            // A doubled quote toggles twice and so leaves the state unchanged. Separators and line
            // breaks inside quotes are not counted.
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\t') {
            tab = true;
        } else if (c == u';') {
            semicolon = true;
        } else if (c == u',') {
            comma = true;
        } else if (c == u'\n' && ++lines >= DetectLines) {
            break;
        }
    }
    // The priority is TAB, then ";", then ",", whichever occurs first in the text. A .txt file
    // with commas therefore still gets TAB and stays one column.
    if (tab)
        return u'\t';
    if (semicolon)
        return u';';
    if (comma && allowComma)
        return u',';
    return u'\t';
}

ImportedTable ParseDelimitedText(QStringView text, QChar separator)
{
    ImportedTable table;
    table.Separator = separator;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellWasQuoted = false;
    int column = 0;
    qsizetype cells = 0;
    // Cells right of MaxImportColumns are dropped, but column still advances so later cells stay
    // dropped. Only kept cells count toward MaxImportCells, including those of blank rows that are
    // left out.
    const auto endCell = [&] {
        if (column < MaxImportColumns) {
            row.append(cell.left(MaxQuickAddFieldLength));
            ++cells;
        }
        cell.clear();
        cellWasQuoted = false;
        ++column;
    };
    const auto endRow = [&] {
        endCell();
        if (RowHasText(row))
            table.Rows.append(row);
        row.clear();
        column = 0;
        // This is checked after each row, so parsing stops as soon as a bound is passed.
        return table.Rows.size() <= MaxImportRows && cells <= MaxImportCells;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, "" adds one quote and a lone quote closes the field. The cell grows
            // only to one character past the bound and is cut by endCell.
            if (c == u'"') {
                if (i + 1 < size && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (cell.size() <= MaxQuickAddFieldLength) {
                cell += c;
            }
            continue;
        }
        // A quote opens quoting only at a cell's start and only once. For "ab"c the quote closes
        // after ab, and c is appended as plain text, giving abc.
        if (c == u'"' && cell.isEmpty() && !cellWasQuoted) {
            quoted = true;
            cellWasQuoted = true;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is taken as one break. A lone CR also ends a row.
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            if (!endRow()) {
                // A table over the bounds gives no rows at all, only the error.
                table.Rows.clear();
                table.Error = ImportTooLargeMessage();
                return table;
            }
        } else if (cell.size() <= MaxQuickAddFieldLength) {
            cell += c;
        }
    }
    // Text after the last line break still forms a row. A lone "" at the end does too, though
    // being blank it is then left out. A text ending in a line break adds nothing here.
    if (!cell.isEmpty() || !row.isEmpty() || cellWasQuoted) {
        if (!endRow()) {
            table.Rows.clear();
            table.Error = ImportTooLargeMessage();
        }
    }
    return table;
}

QString DecodeImportText(const QByteArray& bytes)
{
    // The byte-order marks are checked first and removed before decoding, so they never show as a
    // character in the first cell.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Bytes without errors as UTF-8 stay UTF-8. Otherwise they are taken as Windows-1252, or as
    // Latin-1 when no such codec is available.
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

ImportedTable ReadImportFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    ImportedTable table;
    // The extension is checked before anything is read, so another kind of file costs no I/O.
    if (suffix != u"csv" && suffix != u"txt" && suffix != u"xlsx") {
        table.Error = QStringLiteral("only .csv, .txt and .xlsx files can be imported");
        return table;
    }
    const RegularFileContent content = ReadRegularFile(path, MaxImportFileBytes);
    if (!content.Ok()) {
        table.Error = content.Error;
        return table;
    }
    if (suffix == u"xlsx")
        return ReadXlsxFirstSheet(content.Bytes);
    // A zero byte marks binary content unless a UTF-16 byte-order mark explains it. UTF-16 without
    // a mark is therefore refused.
    if (content.Bytes.contains('\0') && !content.Bytes.startsWith("\xFF\xFE")
        && !content.Bytes.startsWith("\xFE\xFF")) {
        table.Error = QStringLiteral("the file is not a text file");
        return table;
    }
    const QString text = DecodeImportText(content.Bytes);
    // Commas are allowed as separator only for .csv.
    return ParseDelimitedText(text, DetectSeparator(text, suffix == u"csv"));
}

ImportColumns GuessImportColumns(const QList<QStringList>& rows)
{
    ImportColumns columns;
    if (rows.isEmpty())
        return columns;
    const QStringList& first = rows.first();
    // For each kind, the leftmost matching header wins. Any match at all makes the first row a
    // header.
    for (int c = 0; c < first.size(); ++c) {
        switch (HeaderWord(first[c])) {
        case HeaderKind::Quantity:
            if (columns.Quantity < 0)
                columns.Quantity = c;
            break;
        case HeaderKind::PartNo:
            if (columns.PartNo < 0)
                columns.PartNo = c;
            break;
        case HeaderKind::Type:
            if (columns.Type < 0)
                columns.Type = c;
            break;
        case HeaderKind::None:
            break;
        }
    }
    if (columns.Quantity >= 0 || columns.PartNo >= 0 || columns.Type >= 0) {
        columns.HeaderRow = true;
        return columns;
    }
    // By contents: look at up to five rows.
    const qsizetype sample = std::min<qsizetype>(rows.size(), ImportPreviewRows);
    int width = 0;
    for (qsizetype r = 0; r < sample; ++r)
        width = std::max(width, int(rows[r].size()));
    for (int c = 0; c < width; ++c) {
        int small = 0;
        int large = 0;
        int text = 0;
        for (qsizetype r = 0; r < sample; ++r) {
            const QString cell = CellAt(rows[r], c).trimmed();
            // Cells mixing digits and letters count as text. "1.5" or "-2" count as nothing.
            if (IsDigits(cell))
                (cell.size() >= 4 ? large : small)++;
            else if (std::any_of(cell.begin(), cell.end(), [](QChar ch) { return ch.isLetter(); }))
                ++text;
        }
        // half is the majority rounded up: 3 for 5 sampled rows, 2 for 4, 1 for 1. Each column
        // gets at most one kind, quantity checked first, and each kind goes to its first
        // qualifying column.
        const int half = int(sample + 1) / 2;
        if (small >= half && columns.Quantity < 0)
            columns.Quantity = c;
        else if (large >= half && columns.PartNo < 0)
            columns.PartNo = c;
        else if (text >= half && columns.Type < 0)
            columns.Type = c;
    }
    return columns;
}

QList<QStringList> ImportPreview(const QList<QStringList>& rows, const ImportColumns& columns, int count)
{
    QList<QStringList> preview;
    // The header row, when marked, is skipped, so the preview shows data rows only.
    for (qsizetype r = columns.HeaderRow ? 1 : 0; r < rows.size() && preview.size() < count; ++r)
        preview.append(rows[r]);
    return preview;
}

QString QuickAddInputFromTable(const QList<QStringList>& rows, const ImportColumns& columns)
{
    QString text;
    // The fields go in the fixed order quantity, part number, type, whatever the column order.
    // That is the field order of RB1, which ApplyImportColumns selects.
    for (qsizetype r = columns.HeaderRow ? 1 : 0; r < rows.size(); ++r) {
        QStringList fields;
        if (columns.Quantity >= 0)
            fields << AsField(CellAt(rows[r], columns.Quantity));
        if (columns.PartNo >= 0)
            fields << AsField(CellAt(rows[r], columns.PartNo));
        if (columns.Type >= 0)
            fields << AsField(CellAt(rows[r], columns.Type));
        // A row lacking every chosen column gives an empty line, which is kept.
        text += fields.join(u'\t');
        text += u'\n';
    }
    return text;
}

QString ImportColumnCaption(const QList<QStringList>& rows, bool headerRow, int column)
{
    QString letters;
    // Letters use bijective base 26. Column 25 gives n=26, which is "Z". Column 27 gives n=28:
    // (27)%26=1 is "B", then n=1 is "A", so "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    if (headerRow && !rows.isEmpty() && column < rows.first().size() && !rows.first()[column].trimmed().isEmpty())
        return letters + QStringLiteral(": ") + rows.first()[column].trimmed().left(40);
    return letters;
}

void ApplyImportColumns(QuickAddSettings& settings, const ImportColumns& columns)
{
    // RB1 and TAB match the layout QuickAddInputFromTable writes. Only the three RB1 boxes are
    // set; the others keep their state.
    settings.SetMode(QuickAddMode::QuantityFirst);
    settings.SetSeparatorTab(true);
    settings.SetTicked(QuickAddBox::QA_No, columns.Quantity >= 0);
    settings.SetTicked(QuickAddBox::QA_PartNo, columns.PartNo >= 0);
    settings.SetTicked(QuickAddBox::QA_Type, columns.Type >= 0);
}

QString TableAsPastedText(const QList<QStringList>& rows)
{
    QString text;
    // Rows are not padded to a common width, so each line has as many fields as its row has cells.
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += u'\t';
            text += AsField(row[c]);
        }
        text += u'\n';
    }
    return text;
}

} // namespace pardex
