#pragma once
// Reads the first sheet of an ".xlsx" workbook (Office Open XML) as rows of cell texts, with
// libzip and libxml2's streaming reader: shared strings, inline strings, numbers (as the
// spreadsheet shows them, up to 15 significant digits), booleans, error values and the cached
// values of formulas. A merged range keeps its value in its first cell, as a copy from the
// spreadsheet gives it.
//
// The workbook comes from outside: each member is read up to MaxImportFileBytes (counted while
// decompressing, whatever the archive says), at most MaxImportRows rows and MaxImportColumns
// columns are kept, documents with a DTD are refused and no entity is expanded. Anything damaged
// gives one message and no rows.

#include "partslist/QuickAddImport.h"

#include <QByteArray>

namespace pardex {

ImportedTable ReadXlsxFirstSheet(const QByteArray& bytes);

// The 0-based column of a cell reference ("A1" -> 0, "AB7" -> 27); -1 when it starts with no letter
// or names a column beyond the sheet's limit (XFD).
int XlsxColumnOfReference(QStringView reference);

// A number cell's text as the spreadsheet shows it in the general format: an integer without
// decimals, otherwise up to 15 significant digits ("0.1" stays, "163489" stays, "2.0" -> "2").
QString XlsxNumberText(QStringView value);

} // namespace pardex
