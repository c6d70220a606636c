#pragma once
// "Export to Excel": parts lists written as an .xlsx workbook (libxlsxwriter), one worksheet per
// list or all lists on one sheet: a header row, one row per line with the chosen columns, embedded
// or linked pictures, hyperlinks or QR-code pictures for the online links, and data-sheet values.
//
// Every text is written as a string cell, never as a formula: a value that starts with "=" stays
// text. Only http and https addresses become hyperlinks. The file is written whole or not at all.
// Lists of any length are exported (the file writer has no need for the 1,000-line limit of
// driving a spreadsheet program).

#include "export/ExportLines.h"
#include "export/WorkbookPictures.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace pardex {

// One list to export: its number (1 … 10) and its lines.
struct ExportedList {
    int Number = 1;
    const PartsList* List = nullptr;
};

// The sheet name of a list: the name without \ / : * ? " < > | & # $ [ ], cut to 23 characters,
// then " (" + line count + ")". A list without a name is called the parts-list label, a blank and
// its index (number - 1).
QString SheetNameOf(const QString& listName, qsizetype lineCount, const QString& partsListLabel, int index);
// The name made unique among used (compared without regard to case, as the spreadsheet does): a
// name already taken gets " ~2", " ~3", … before its count, still within 31 characters.
QString UniqueSheetName(const QString& name, const QStringList& used);

// The height in points of a line row: 15, or 44 when a picture column embeds pictures, plus 19 for
// every column merged into the multi-line cell.
double LineRowHeight(const ExportOptions& options);

struct WorkbookResult {
    bool Ok = false;
    bool Cancelled = false; // the progress callback stopped the export; nothing was written
    QString Error; // why nothing was written
    QStringList SheetNames;
};

// Told how many of the exported lines are written (done of total) every ExportProgressStep lines,
// and once more with done == total before the file is put together; returning false cancels the
// export.
using ExportProgress = std::function<bool(qsizetype done, qsizetype total)>;
inline constexpr qsizetype ExportProgressStep = 20;
// The text of an export's progress: the line being written, or the file being put together.
QString ExportProgressText(qsizetype done, qsizetype total);

// Writes the lists (in the order given) into a new workbook at path. pictures may be null (no
// embedded pictures). Nothing is written to the sheet of an empty list.
WorkbookResult WriteExportWorkbook(const QString& path, const QList<ExportedList>& lists, const ExportInput& input,
    ExportPictureSource* pictures, const ExportProgress& progress = {});

} // namespace pardex
