/*
 * Turns outside text into a form that can be echoed to a terminal without acting on it: each
 * control character becomes a visible escape, and every other character is copied unchanged.
 */
#include "platform/TerminalText.h"

namespace pardex {

QString EscapeControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F)
            out += QLatin1String("\\x") + QString::number(int(u), 16).toUpper().rightJustified(2, u'0');
        else if (u >= 0x80 && u <= 0x9F) // C1 controls: some terminals act on them too
            out += QLatin1String("\\u00") + QString::number(int(u), 16).toUpper();
        else
            out += c;
    }
    return out;
}

} // namespace pardex
