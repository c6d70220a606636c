#pragma once
// The parts-list window's two export commands, for the window to call: "Export to Excel" (Ctrl+E)
// and "Copy all items" (Ctrl+C). Each prepares the export dialog, shows it and, on OK, does the
// export: the workbook is written into the user's private temporary folder and opened with the
// desktop's spreadsheet program; the HTML table and its text go to the clipboard.

#include "export/ExportLines.h"
#include "export/HtmlTableExport.h"
#include "export/WorkbookPictures.h"
#include "handover/CopyCommands.h"

#include <functional>

class QWidget;

namespace pardex {

class ExportFormState;
class PartsLists;

// What the exports need from the program besides the lists and the dialog's state.
struct ExportEnvironment {
    ExportInput Input; // Options is set by the commands
    ExportPictureSource* Pictures = nullptr; // null: no embedded pictures
    // Opens a written workbook; QDesktopServices::openUrl unless set (tests set their own).
    std::function<bool(const QString& path)> OpenWorkbook;
    // The clipboard monitor's marks of the program's own copies; null: none to set.
    ClipboardMarks* Marks = nullptr;
    // The Thunderbird program for the mail hand-off, or empty (the desktop's mail handler).
    QString Thunderbird;
    // Takes the table after the dialog ended with Outlook or Word; unset: SendToMailOrWord of the
    // hand-over (a mail draft or a word-processor document in the private temporary folder). Returns
    // the message to show, empty on success.
    std::function<QString(const HtmlTable& table, ExportFormResult result, const QString& subject)> HandOff;
};

// Ctrl+E: the dialog for the ten lists (tab captions, the current list ticked); on OK the ticked
// lists as a workbook, opened at once. An export that takes longer than ExportProgressDelayMs
// shows its progress with a Cancel button. Returns the workbook's path, or empty when cancelled
// or nothing was written; error tells why a confirmed export wrote nothing, or that the written
// workbook could not be opened (the path is returned then).
QString ExportListsToSpreadsheet(
    QWidget* parent, ExportFormState& state, const PartsLists& lists, ExportEnvironment& environment, QString* error);

inline constexpr int ExportProgressDelayMs = 500;

// The path a workbook export writes: "Pardex export <date-time>.xlsx" in the user's private
// temporary folder.
QString WorkbookExportPath();

// Ctrl+C: nothing for an empty list; else the dialog for the current list, then the table on the
// clipboard (HTML and text) and, for Outlook or Word, the hand-off. Returns the dialog's result;
// message tells why a hand-off failed.
ExportFormResult CopyListAsHtml(QWidget* parent, ExportFormState& state, const PartsLists& lists,
    ExportEnvironment& environment, QString* message = nullptr);

} // namespace pardex
