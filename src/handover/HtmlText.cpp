/*
 * Turns product values into HTML pieces for the hand-over texts: HtmlEscape makes text safe to
 * embed, IsWebLink decides whether an address may become a link, HtmlLink combines the two, and
 * ClipboardHtmlFormat wraps a finished fragment in the offset header the clipboard's HTML format
 * reads.
 */
#include "handover/HtmlText.h"

#include <QUrl>

namespace pardex {

QString HtmlEscape(const QString& text)
{
    QString out;
    // One extra character in eight is reserved ahead, so a text with a few escaped characters
    // rarely needs the buffer to grow again.
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool IsWebLink(const QString& url)
{
    // Blanks and control characters are rejected before parsing, and strict mode then fails on a
    // malformed address instead of correcting it.
    for (const QChar c : url)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString HtmlLink(const QString& text, const QString& url)
{
    if (!IsWebLink(url))
        return HtmlEscape(text);
    return QLatin1String("<a style=\"color: #0091DC;\" href=\"") + HtmlEscape(url) + QLatin1String("\">")
        + HtmlEscape(text) + QLatin1String("</a>");
}

QByteArray ClipboardHtmlFormat(const QByteArray& fragment)
{
    const qsizetype n = fragment.size();
    // Every number is padded to ten digits, so the header is always 105 bytes and the fixed
    // wrapper before the fragment is 45 more, giving 150; the 32 closing bytes give EndHTML n +
    // 182, e.g. 218 for a 36-byte fragment.
    const QByteArray header = QByteArray("Version:0.9\r\nStartHTML:") + QByteArray::number(105).rightJustified(10, '0')
        + "\r\nEndHTML:" + QByteArray::number(n + 182).rightJustified(10, '0')
        + "\r\nStartFragment:" + QByteArray::number(150).rightJustified(10, '0')
        + "\r\nEndFragment:" + QByteArray::number(150 + n).rightJustified(10, '0') + "\r\n";
    QByteArray block = header;
    block += "<html><head></head><body><!--StartFragment-->";
    block += fragment;
    block += "<!--EndFragment--></body></html>";
    block += '\0';
    return block;
}

} // namespace pardex
