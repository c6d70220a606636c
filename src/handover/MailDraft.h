#pragma once
// Handing a summary to the desktop's mail program or word processor (SendToMailOrWord): the mail is
// an .eml draft (multipart/alternative with the text and the HTML summary, X-Unsent: 1) that the
// desktop's mail handler opens for editing, or Thunderbird's compose window when Thunderbird is
// installed; the word-processor variant is an ODF text document. Programs get argument lists,
// never a shell line.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace pardex {

// What the subject reads when the header is wanted.
struct MailSubjectInput {
    QString Subject; // the caller's subject (a link-menu title), may be empty
    bool WithHeader = false;
    QString Description;
    QString TypeCode;
    QString PartNo;
    bool TrsCopy = false; // the TRS_Copy setting
    // The additional-information labels 1 … 4 and whether the customer file marks each for the subject.
    std::array<QString, 4> AddInfoLabels {};
    std::array<bool, 4> AddInfoInSubject {};
};

// With the header: subject + ": " (when given) + description + " " + type code + " " + part number
// + " ", then with TRS_Copy the marked additional-information labels (label 1 followed by " ").
// Without: the subject. Line breaks become blanks (one header line).
QString MailSubject(const MailSubjectInput& in);

// The .eml draft. boundary must not occur in the bodies (MakeMailBoundary).
QByteArray ComposeMailDraft(const QString& subject, const QString& text, const QString& html, const QDateTime& date,
    const QByteArray& boundary);
// A boundary that occurs in neither body.
QByteArray MakeMailBoundary(const QString& text, const QString& html);

// The HTML summary as a whole document for a mail body or a file.
QString HtmlDocument(const QString& summaryHtml, const QString& title = {});

// The summary HTML as an ODF text document (QTextDocumentWriter); empty on failure.
QByteArray OdfTextDocument(const QString& summaryHtml);

// How the mail is opened.
struct MailLaunch {
    QString Program; // empty: open File with the desktop's handler
    QStringList Arguments;
    QString File; // the .eml draft (desktop handler) or the HTML body (Thunderbird)
};
// thunderbird: the Thunderbird program found on the PATH, or empty. Thunderbird gets
// "-compose" and "format=html,subject='…',message='FILE'" (quotes in the subject replaced).
MailLaunch PlanMailLaunch(
    const QString& thunderbird, const QString& subject, const QString& emlFile, const QString& htmlFile);

// How the word-processor document is opened. writer: LibreOffice (FindWordProcessor), or empty.
// Writer gets "--writer", "-n" and the file: a new, untitled document made from the file, in the
// running instance when there is one, so that edits never go into the temporary file. Without
// Writer the desktop's handler opens the file itself.
MailLaunch PlanDocumentLaunch(const QString& writer, const QString& documentFile);

// The one message of a hand-off that could not start: "Could not start " + what + CRLF + reason.
QString CouldNotStartMessage(const QString& what, const QString& reason);

} // namespace pardex
