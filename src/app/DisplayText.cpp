#include "app/DisplayText.h"

#include <algorithm>

namespace pardex {

QString DisplayExcerpt(const QString& text, qsizetype maxCharacters, int maxLines)
{
    qsizetype end = 0;
    int lines = 1;
    const qsizetype limit = std::min(text.size(), maxCharacters);
    while (end < limit) {
        if (text[end] == u'\n' && ++lines > maxLines)
            break;
        ++end;
    }
    if (end == text.size())
        return text; // shared, not copied
    // Never half of a surrogate pair; no line break or space before the ellipsis.
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.first(end) + u'…';
}

QString IsolatedText(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

QString LanguageBoxName(const QString& name)
{
    // "XX - Name": the code's two letters, then a hyphen between blanks.
    if (name.size() > 5 && name[0].isLetter() && name[1].isLetter() && name.sliced(2, 3) == u" - ")
        return name.first(2) + QStringLiteral(" – ") + name.sliced(5);
    return name;
}

} // namespace pardex
