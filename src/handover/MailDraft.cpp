/*
 * Composes the hand-over mail and document files and plans the programs that open them.
 * MailSubject builds one subject line, and ComposeMailDraft writes an unsent multipart/alternative
 * message whose plain and HTML parts are base64 encoded, using a boundary from MakeMailBoundary
 * that appears in neither part and wrapping the HTML through HtmlDocument. OdfTextDocument
 * converts the same HTML into a text document. PlanMailLaunch and PlanDocumentLaunch only decide
 * which program and arguments to use, and CouldNotStartMessage formats the error shown when that
 * fails.
 */
#include "handover/MailDraft.h"

#include "handover/HtmlText.h"

#include <QBuffer>
#include <QLocale>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace pardex {
namespace {

QString OneLine(QString text)
{
    // Line breaks, tabs and other control characters become blanks, so a value cannot begin a new
    // header line or argument.
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c.category() == QChar::Other_Control)
            c = u' ';
    return text;
}

// RFC 2047: an ASCII subject as it is, any other as UTF-8 base64 encoded words.
QByteArray EncodedHeaderValue(const QString& value)
{
    // Any character outside printable ASCII (32 to 126) switches the whole value to encoded words.
    bool ascii = true;
    for (const QChar c : value)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return value.toLatin1();
    QByteArray out;
    // Encoded words of at most 45 bytes of text each, cut between characters.
    QString piece;
    // 45 bytes encode to 60 base64 characters, and with "=?UTF-8?B?" and "?=" a word is 72
    // characters, within the 75 allowed; each later word starts a folded continuation line.
    const auto flush = [&]() {
        if (piece.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
        piece.clear();
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        QString ch = value.mid(i, 1);
        // A surrogate pair is taken whole, so no encoded word ends halfway through a character.
        if (value[i].isHighSurrogate() && i + 1 < value.size())
            ch = value.mid(i++, 2);
        if ((piece + ch).toUtf8().size() > 45)
            flush();
        piece += ch;
    }
    flush();
    return out;
}

QByteArray Base64Lines(const QByteArray& data)
{
    // Each line holds at most 76 base64 characters and ends in CRLF; empty data gives empty
    // output.
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

} // namespace

QString MailSubject(const MailSubjectInput& in)
{
    if (!in.WithHeader)
        return OneLine(in.Subject);
    QString subject;
    // Subject "Offer", description "Valve", type code "VZ" and part number "123" give "Offer:
    // Valve VZ 123 "; the trailing blank stays. AddInfoInSubject must have at least as many
    // entries as AddInfoLabels.
    if (!in.Subject.isEmpty())
        subject = in.Subject + QLatin1String(": ");
    subject += in.Description + u' ' + in.TypeCode + u' ' + in.PartNo + u' ';
    if (in.TrsCopy)
        for (size_t i = 0; i < in.AddInfoLabels.size(); ++i)
            if (in.AddInfoInSubject[i])
                subject += in.AddInfoLabels[i] + (i == 0 ? QStringLiteral(" ") : QString());
    return OneLine(subject);
}

QByteArray MakeMailBoundary(const QString& text, const QString& html)
{
    // New random 64-bit values are written in hex and drawn until the boundary occurs in neither
    // text, so no part can close early.
    for (;;) {
        const QByteArray boundary = "----=_Pardex_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        if (!text.contains(QLatin1String(boundary)) && !html.contains(QLatin1String(boundary)))
            return boundary;
    }
}

QString HtmlDocument(const QString& summaryHtml, const QString& title)
{
    QString body = summaryHtml;
    // A summary that already starts with a body tag, in any case and after leading blanks, is used
    // unchanged; otherwise it is wrapped in one.
    if (!body.trimmed().startsWith(QLatin1String("<body"), Qt::CaseInsensitive))
        body = QLatin1String("<body>") + body + QLatin1String("</body>");
    return QLatin1String("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>") + HtmlEscape(title)
        + QLatin1String("</title></head>") + body + QLatin1String("</html>\r\n");
}

QByteArray ComposeMailDraft(
    const QString& subject, const QString& text, const QString& html, const QDateTime& date, const QByteArray& boundary)
{
    QByteArray out;
    out += "MIME-Version: 1.0\r\n";
    // The UTC offset in minutes gives the zone, e.g. 7200 s gives "+0200" and -5400 s gives
    // "-0130".
    const int offset = date.offsetFromUtc() / 60;
    const QByteArray zone = QByteArray(offset < 0 ? "-" : "+")
        + QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0')
        + QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0');
    // The C locale keeps day and month names in English whatever the user's locale is.
    out += "Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() + zone
        + "\r\n";
    out += "Subject: " + EncodedHeaderValue(OneLine(subject)) + "\r\n";
    // Mail programs that honour this header open the file as a draft to edit and send.
    out += "X-Unsent: 1\r\n";
    out += "Content-Type: multipart/alternative; boundary=\"" + boundary + "\"\r\n";
    out += "\r\nThis is a multi-part message in MIME format.\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += Base64Lines(text.toUtf8());
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += Base64Lines(HtmlDocument(html, subject).toUtf8());
    out += "--" + boundary + "--\r\n";
    return out;
}

QByteArray OdfTextDocument(const QString& summaryHtml)
{
    QTextDocument document;
    document.setHtml(summaryHtml);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    // An empty array means the writer failed, so callers must check for it.
    if (!writer.write(&document))
        return {};
    return bytes;
}

MailLaunch PlanMailLaunch(
    const QString& thunderbird, const QString& subject, const QString& emlFile, const QString& htmlFile)
{
    MailLaunch launch;
    // Without a mail program, only the mail file is named, to be opened as it is.
    if (thunderbird.isEmpty()) {
        launch.File = emlFile;
        return launch;
    }
    // The compose argument is a comma-separated list of key='value'; a quote inside a value would
    // end it early, so quotes of the subject become typographic ones and the file path, which we
    // choose, never holds one.
    QString safeSubject = OneLine(subject);
    safeSubject.replace(u'\'', u'\u2019');
    launch.Program = thunderbird;
    launch.File = htmlFile;
    launch.Arguments = {
        QStringLiteral("-compose"), QStringLiteral("format=html,subject='%1',message='%2'").arg(safeSubject, htmlFile)};
    return launch;
}

MailLaunch PlanDocumentLaunch(const QString& writer, const QString& documentFile)
{
    MailLaunch launch;
    launch.File = documentFile;
    // Without a writer program, only the document file is named and no arguments are given.
    if (!writer.isEmpty()) {
        launch.Program = writer;
        launch.Arguments = {QStringLiteral("--writer"), QStringLiteral("-n"), documentFile};
    }
    return launch;
}

QString CouldNotStartMessage(const QString& what, const QString& reason)
{
    // The program name and the reason appear on separate lines.
    return QLatin1String("Could not start ") + what + QLatin1String("\r\n") + reason;
}

} // namespace pardex
