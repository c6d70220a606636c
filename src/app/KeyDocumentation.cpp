/*
 * Decides what a search key's documentation link may open. The trimmed link is classified by
 * scheme. A web address must parse strictly, name a host and contain no blanks or control
 * characters. A file URL becomes a local path, any other scheme is refused, and a link without a
 * scheme is resolved through SearchKeyPictureFile. A local path must canonicalise to an existing
 * regular, non-executable, non-.desktop file inside the canonical customer-data folder; each
 * refusal carries its message.
 */
#include "app/KeyDocumentation.h"

#include "detail/CustomerPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace pardex {

namespace {

// A refusal has an empty Target and the reason.
KeyDocumentTarget Refuse(const QString& reason)
{
    return {KeyDocumentTarget::Kind::Refused, {}, reason};
}

bool HasControlOrBlank(const QString& text)
{
    // A blank anywhere refuses a web address even if QUrl accepts it.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.isSpace())
            return true;
    return false;
}

// "scheme:" at the start, as URLs have it; a single letter is a Windows drive, not a scheme.
QString SchemeOf(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    // "C:\doc.pdf" has its colon at 1 and a link without a colon gives -1: neither has a scheme.
    if (colon < 2)
        return {};
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text[i];
        // Only ASCII letters, digits, '+', '-' and '.' form a scheme; "my doc:x" is taken as a
        // path.
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.') || c.unicode() > 127)
            return {};
    }
    return text.left(colon).toLower();
}

bool Inside(const QString& path, const QString& folder)
{
    // The trailing slash keeps "/data/cust2/a" from counting as inside "/data/cust".
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

KeyDocumentTarget ResolveKeyDocument(const QString& docUrl, const QString& programFolder, const QString& customerFolder)
{
    const QString link = docUrl.trimmed();
    // No link is Kind::None, not a refusal.
    if (link.isEmpty())
        return {};
    const QString scheme = SchemeOf(link);
    if (scheme == u"http" || scheme == u"https") {
        const QUrl url(link, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || HasControlOrBlank(link))
            return Refuse(QStringLiteral("\"%1\" is no valid web address.").arg(link));
        return {KeyDocumentTarget::Kind::Web, url.toString(QUrl::FullyEncoded), {}};
    }
    QString path;
    if (scheme == u"file") {
        const QUrl url(link, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile())
            return Refuse(QStringLiteral("\"%1\" is no local file.").arg(link));
        path = url.toLocalFile();
    } else if (!scheme.isEmpty()) {
        return Refuse(QStringLiteral("Only web addresses (http, https) and documents in the customer-data folder "
                                     "are opened, not \"%1:\" links.")
                          .arg(scheme));
    } else {
        path = SearchKeyPictureFile(link, programFolder, customerFolder);
    }
    // Checked after the path is found, so file URLs need the customer-data folder too.
    if (customerFolder.isEmpty())
        return Refuse(QStringLiteral("There is no customer-data folder to open documents from."));
    // Compared as the file system resolves them: "..", links and "%exedir%" cannot lead elsewhere.
    const QString folder = QFileInfo(customerFolder).canonicalFilePath();
    const QFileInfo file(QDir::cleanPath(path));
    const QString real = file.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist.
    if (real.isEmpty())
        return Refuse(QStringLiteral("The document \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
    // An empty folder here means the customer-data folder itself did not resolve.
    if (folder.isEmpty() || !Inside(real, folder))
        return Refuse(QStringLiteral("\"%1\" is not inside the customer-data folder; only documents there are opened.")
                          .arg(QDir::toNativeSeparators(path)));
    const QFileInfo target(real);
    if (!target.isFile())
        return Refuse(QStringLiteral("\"%1\" is no document.").arg(QDir::toNativeSeparators(path)));
    // A document, not a program: the desktop's handler would start an executable or a launcher.
    if (target.isExecutable() || target.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0)
        return Refuse(QStringLiteral("\"%1\" is a program, not a document; it is not started.")
                          .arg(QDir::toNativeSeparators(path)));
    return {KeyDocumentTarget::Kind::File, real, {}};
}

} // namespace pardex
