/*
 * Carries out the hand-overs on the desktop. It writes to the clipboard and sets the flags the
 * clipboard monitor reads. It opens addresses in a chosen browser or the default one. It writes a
 * mail draft or a text document into a folder and starts the program for it. Every launch goes
 * through a DesktopLauncher, which SystemDesktopLauncher implements with QDesktopServices and
 * QProcess; a failed start falls back to the desktop's file handler, and the outcome comes back as
 * one message string that is empty on success.
 */
#include "handover/Handoff.h"

#include "handover/HtmlText.h"
#include "handover/MailDraft.h"
#include "platform/SafeFileWriter.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

namespace pardex {

bool SystemDesktopLauncher::OpenFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemDesktopLauncher::OpenUrl(const QString& url)
{
    // StrictMode parsing makes a malformed address an invalid URL instead of a corrected one.
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

bool SystemDesktopLauncher::StartProgram(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // All three standard streams go to the null device, so the detached program neither waits for
    // input nor writes to this process's terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

void CopyTextToClipboard(QClipboard& clipboard, ClipboardMarks& marks, const QString& text, bool ownCopy)
{
    // The own-copy flag is set before setText and cleared after it, so a change signal raised
    // during setText is seen as the program's own.
    if (ownCopy)
        marks.BeginOwnCopy();
    clipboard.setText(text, QClipboard::Clipboard);
    if (ownCopy)
        marks.EndOwnCopy();
}

void PutHtmlOnClipboard(QClipboard& clipboard, ClipboardMarks& marks, const QString& text, const QString& html)
{
    // Marked before the clipboard changes; the monitor clears this flag itself once it has seen
    // the change.
    marks.MarkOwnChange();
    // setMimeData takes ownership of the QMimeData object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    clipboard.setMimeData(data, QClipboard::Clipboard);
}

void PutImageOnClipboard(QClipboard& clipboard, ClipboardMarks& marks, const QImage& image)
{
    marks.MarkOwnChange();
    clipboard.setImage(image, QClipboard::Clipboard);
}

QString OpenInBrowser(DesktopLauncher& launcher, const InstalledBrowser* browser, const QString& url)
{
    // The address is checked before either way of opening it, so a non-web address reaches neither
    // the browser nor the desktop handler.
    if (!IsWebLink(url))
        return QStringLiteral("Not a web address: ") + url;
    if (!browser)
        return launcher.OpenUrl(url) ? QString()
                                     : CouldNotStartMessage(QStringLiteral("the web browser"),
                                         QStringLiteral("No program opens web addresses."));
    QString error;
    // The browser program gets the address as its one argument, with no shell in between.
    if (launcher.StartProgram(browser->Program, {url}, &error))
        return {};
    return CouldNotStartMessage(browser->Name, error);
}

QString SendToMailOrWord(DesktopLauncher& launcher, HandoffTarget target, const QString& folder, const QString& subject,
    const SummaryBuffers& summary, const QString& thunderbird, const QString& writer, const QDateTime& now)
{
    const QDir dir(folder);
    QString error;
    if (target == HandoffTarget::WordProcessor) {
        const QByteArray odt = OdfTextDocument(summary.Html);
        const QString path
            = dir.filePath(QStringLiteral("Pardex-%1.odt").arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
        // An empty document counts as a failure; the generic text is used when no error message
        // was set.
        if (odt.isEmpty() || !WriteFileAtomically(path, odt, &error))
            return CouldNotStartMessage(QStringLiteral("the word processor"),
                error.isEmpty() ? QStringLiteral("The document could not be written.") : error);
        const MailLaunch launch = PlanDocumentLaunch(writer, path);
        if (!launch.Program.isEmpty() && launcher.StartProgram(launch.Program, launch.Arguments, &error))
            return {};
        // Writer would not start: the desktop's handler may still take the document.
        if (!launcher.OpenFile(path))
            return CouldNotStartMessage(QStringLiteral("the word processor"),
                error.isEmpty() ? QStringLiteral("No program opens OpenDocument text files (.odt).") : error);
        return {};
    }
    // The draft has a fixed name and is written over on each mail hand-over.
    const QString eml = dir.filePath(QStringLiteral("Pardex.eml"));
    const QByteArray draft = ComposeMailDraft(subject, summary.Text, summary.Html, QDateTime::currentDateTime(),
        MakeMailBoundary(summary.Text, summary.Html));
    if (!WriteFileAtomically(eml, draft, &error))
        return CouldNotStartMessage(QStringLiteral("the mail program"), error);
    const QString htmlFile = dir.filePath(QStringLiteral("Pardex-mail.html"));
    const MailLaunch launch = PlanMailLaunch(thunderbird, subject, eml, htmlFile);
    if (!launch.Program.isEmpty()) {
        // The HTML copy of the summary is written only when a Thunderbird launch is planned.
        if (!WriteFileAtomically(htmlFile, HtmlDocument(summary.Html, subject).toUtf8(), &error))
            return CouldNotStartMessage(QStringLiteral("Thunderbird"), error);
        if (launcher.StartProgram(launch.Program, launch.Arguments, &error))
            return {};
        // Thunderbird would not start: the desktop's mail handler may still take the draft.
    }
    // Reached when no Thunderbird launch is planned or the start failed; if the .eml handler fails
    // too, the start error (when there is one) is reported.
    if (!launcher.OpenFile(eml))
        return CouldNotStartMessage(QStringLiteral("the mail program"),
            error.isEmpty() ? QStringLiteral("No program opens mail drafts (.eml).") : error);
    return {};
}

} // namespace pardex
