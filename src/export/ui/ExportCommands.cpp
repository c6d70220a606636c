/*
 * Runs the two export commands of the parts-list window. The Excel export shows the export form,
 * then snapshots the chosen lists. It writes the workbook into the private temporary folder under
 * a cancellable progress dialog and then opens it. The HTML copy shows the form for the current
 * list and puts the table on the clipboard as HTML and plain text. When Word or mail was chosen,
 * it also hands the table on. Failures are returned as text through the out-parameter, and the
 * environment's OpenWorkbook and HandOff hooks, when set, replace the desktop calls.
 */
#include "export/ui/ExportCommands.h"

#include "detail/ArchiveDocuments.h"
#include "export/SpreadsheetExport.h"
#include "export/ui/ExportForm.h"
#include "handover/Handoff.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QProgressDialog>
#include <QRect>
#include <QUrl>
#include <QWidget>

namespace pardex {

// Empty when there is no temporary folder; the caller reports that as an error instead of writing.
// The name carries the date and time to the second.
QString WorkbookExportPath()
{
    const QString folder = DocumentTempFolder();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("Pardex export ")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".xlsx"));
}

// Returns the written path, or empty on cancel or failure. When the file was written but no
// program opened it, the path is still returned and error is set as well.
QString ExportListsToSpreadsheet(
    QWidget* parent, ExportFormState& state, const PartsLists& lists, ExportEnvironment& environment, QString* error)
{
    const ExportLabels& labels = *environment.Input.Labels;
    state.PrepareForSpreadsheet(
        lists.Captions().TabCaptions, lists.CurrentNumber(), labels.SpreadsheetExport, QStringLiteral("Excel  \u2714"));
    ExportForm form(state, labels, parent);
    if (form.Run() != ExportFormResult::Ok)
        return QString();

    // The lists as they are now: the progress dialog lets events through while the file is written.
    std::vector<PartsList> copies;
    copies.reserve(ExportListCount);
    QList<ExportedList> exported;
    qsizetype total = 0;
    for (int n = 1; n <= ExportListCount; ++n) {
        if (state.Options().Lists[size_t(n - 1)]) {
            copies.push_back(lists.List(n));
            total += copies.back().Lines.size();
        }
    }
    // Pointers into copies are taken only here, after the vector has stopped growing, so none of
    // them is invalidated by a later push_back.
    size_t k = 0;
    for (int n = 1; n <= ExportListCount; ++n)
        if (state.Options().Lists[size_t(n - 1)])
            exported.append({n, &copies[k++]});
    ExportInput input = environment.Input;
    input.Options = &state.Options();
    const QString path = WorkbookExportPath();

    // The maximum is at least 1, so exporting only empty lists still gives a range rather than a
    // busy indicator.
    QProgressDialog progress(
        ExportProgressText(0, total), QStringLiteral("Cancel"), 0, int(std::max<qsizetype>(total, 1)), parent);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowTitle(labels.SpreadsheetExport);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when writing takes longer than this delay.
    progress.setMinimumDuration(ExportProgressDelayMs);
    // Without this, reaching the maximum at done == total would reset the dialog while the file is
    // still being put together.
    progress.setAutoReset(false);
    progress.setValue(0);
    const ExportProgress report = [&progress](qsizetype done, qsizetype all) {
        progress.setLabelText(ExportProgressText(done, all));
        // Clamped so a done beyond total never exceeds the dialog's maximum.
        progress.setValue(int(std::min(done, all)));
        return !progress.wasCanceled();
    };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    WorkbookResult result;
    if (path.isEmpty())
        result.Error = QStringLiteral("there is no private temporary folder to write it in");
    else
        result = WriteExportWorkbook(path, exported, input, environment.Pictures, report);
    QApplication::restoreOverrideCursor();
    progress.close();
    // A cancelled export leaves error untouched: it is not reported as a failure.
    if (result.Cancelled)
        return QString();
    if (!result.Ok) {
        if (error)
            *error = QStringLiteral("The workbook could not be written: %1").arg(result.Error);
        return QString();
    }
    const auto open = environment.OpenWorkbook ? environment.OpenWorkbook : [](const QString& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    if (!open(path) && error)
        *error = QStringLiteral("The workbook was written to \"%1\", but no program opened it.").arg(path);
    return path;
}

// An empty current list returns Cancel without showing the form. Otherwise the form's choice is
// returned, and message receives the hand-off failure text.
ExportFormResult CopyListAsHtml(
    QWidget* parent, ExportFormState& state, const PartsLists& lists, ExportEnvironment& environment, QString* message)
{
    const PartsList& list = lists.Current();
    if (list.Lines.isEmpty())
        return ExportFormResult::Cancel;
    const ExportLabels& labels = *environment.Input.Labels;
    state.PrepareForHtml(list.Lines.size(), list.SelectedCount(), labels.Copy, labels.Selection);
    ExportForm form(state, labels, parent);
    // At least 365 pixels wide, wider only if the form's own hint needs it.
    form.setFixedWidth(std::max(365, form.sizeHint().width()));
    if (parent) {
        // Centred over the parts-list window, 80 pixels below its top.
        const QRect frame = parent->frameGeometry();
        form.move(frame.center().x() - form.width() / 2, frame.top() + 80);
    }
    const ExportFormResult result = form.Run();
    if (result == ExportFormResult::Cancel)
        return result;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportInput input = environment.Input;
    input.Options = &state.Options();
    const HtmlTable table = BuildHtmlTable(list, input);
    // Used when the environment supplies no clipboard marks.
    ClipboardMarks noMarks;
    PutHtmlOnClipboard(*QGuiApplication::clipboard(), environment.Marks ? *environment.Marks : noMarks, table.PlainText,
        table.HtmlText);
    QString failed;
    // Ok only copies. Any other non-Cancel choice also sends the table to the word processor
    // (Word) or otherwise to mail, with the list's tab caption in the subject.
    if (result != ExportFormResult::Ok) {
        const QString subject
            = HtmlTableSubject(list, state.Options(), lists.Captions().TabCaptions[size_t(lists.CurrentNumber() - 1)]);
        if (environment.HandOff) {
            failed = environment.HandOff(table, result, subject);
        } else {
            SystemDesktopLauncher launcher;
            const HandoffTarget target
                = result == ExportFormResult::Word ? HandoffTarget::WordProcessor : HandoffTarget::Mail;
            failed = SendToMailOrWord(launcher, target, DocumentTempFolder(), subject,
                SummaryBuffers {table.PlainText, table.HtmlText}, environment.Thunderbird);
        }
    }
    QApplication::restoreOverrideCursor();
    // Empty when the choice was Ok or the hand-off reported no failure.
    if (message)
        *message = failed;
    return result;
}

} // namespace pardex
