#pragma once
// Tooltips show rich text when their text looks like markup. Texts that come from customer files are
// shown as they are written: such a text is escaped and wrapped so that Qt renders it literally.

#include <QString>
#include <QTextDocument>

namespace pardex {

inline QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace pardex
