#pragma once
// Carrying out a hand-over on the desktop: the clipboard (plain text and HTML together through
// QMimeData), opening files and addresses with the desktop's handlers, starting a browser or the
// mail program with an argument list, and SendToMailOrWord. The desktop is reached through
// DesktopLauncher so that the rules can be tested without starting anything.

#include "handover/Browsers.h"
#include "handover/CopyCommands.h"
#include "handover/ProductSummary.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QClipboard;
class QImage;

namespace pardex {

class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    // Opens a local file with the desktop's handler for its type; false when none took it.
    virtual bool OpenFile(const QString& path) = 0;
    // Opens a web address with the default browser.
    virtual bool OpenUrl(const QString& url) = 0;
    // Starts program with arguments (no shell) and does not wait; on failure the reason in error.
    virtual bool StartProgram(const QString& program, const QStringList& arguments, QString* error) = 0;
};

// QDesktopServices and QProcess::startDetached.
class SystemDesktopLauncher final : public DesktopLauncher {
public:
    bool OpenFile(const QString& path) override;
    bool OpenUrl(const QString& url) override;
    bool StartProgram(const QString& program, const QStringList& arguments, QString* error) override;
};

// CopyTextToClipboard: the text as plain text; with ownCopy both flags are set before and the
// own-copy flag is cleared after.
void CopyTextToClipboard(QClipboard& clipboard, ClipboardMarks& marks, const QString& text, bool ownCopy);
// PutHtmlOnClipboard: text/plain and, when html is not empty, text/html; marks the own change.
void PutHtmlOnClipboard(QClipboard& clipboard, ClipboardMarks& marks, const QString& text, const QString& html);
// A picture (the QR code): marks the own change.
void PutImageOnClipboard(QClipboard& clipboard, ClipboardMarks& marks, const QImage& image);

// Opens url in browser (its program with the address as the one argument); the default browser
// when browser is null. Only web addresses are opened. Empty on success, else the message.
QString OpenInBrowser(DesktopLauncher& launcher, const InstalledBrowser* browser, const QString& url);

enum class HandoffTarget { Mail, WordProcessor };

// SendToMailOrWord: writes the draft (or the document) into folder and opens it. thunderbird is the
// Thunderbird program or empty; writer the LibreOffice program (FindWordProcessor) or empty. Each
// document gets a file name of its own ("Pardex-<time>.odt"), so that a document still open is
// never written over. Empty on success, else the one "Could not start …" message.
QString SendToMailOrWord(DesktopLauncher& launcher, HandoffTarget target, const QString& folder, const QString& subject,
    const SummaryBuffers& summary, const QString& thunderbird, const QString& writer = {},
    const QDateTime& now = QDateTime::currentDateTime());

} // namespace pardex
