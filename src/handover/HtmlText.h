#pragma once
// The small pieces every hand-over text is built from: escaping of values placed into HTML, the
// rule that only web addresses become links, and the "HTML Format" clipboard block of platforms
// that keep HTML that way.

#include <QByteArray>
#include <QString>

namespace pardex {

// The text with &, <, >, " and ' written as character references: safe as element content and
// inside a quoted attribute value.
QString HtmlEscape(const QString& text);

// True for an absolute http or https address with a host (no blanks, no control characters).
// Only such addresses are written as links; anything else is shown as text.
bool IsWebLink(const QString& url);

// `<a style="color: #0091DC;" href="` + url + `">` + text + `</a>` with both escaped, or the
// escaped text alone when url is not a web link.
QString HtmlLink(const QString& text, const QString& url);

// The fragment (UTF-8) wrapped as the "HTML Format" clipboard block: the header with the
// ten-digit offsets StartHTML 105, EndHTML n + 182, StartFragment 150, EndFragment 150 + n, then
// "<html><head></head><body><!--StartFragment-->", the fragment, "<!--EndFragment-->",
// "</body></html>" and a terminating zero byte.
QByteArray ClipboardHtmlFormat(const QByteArray& fragment);

} // namespace pardex
