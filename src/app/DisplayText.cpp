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

} // namespace pardex
