/*
 * Checks that PlainToolTip yields text a tooltip shows exactly as written. ShownText mimics the
 * tooltip: it renders the text as HTML only when Qt guesses it is rich text. Each case must come
 * back unchanged after that rendering.
 */
#include "app/ui/PlainToolTip.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace pardex {
namespace {

// What a tooltip finally shows: rich text is rendered, anything else is taken literally.
QString ShownText(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

TEST(PlainToolTip, CustomerTextsAreShownAsWritten)
{
    const QString cases[] = {
        QStringLiteral("Preferred parts of hall 2"),
        QStringLiteral("<b>Hall 2</b> stock"),
        QStringLiteral("<img src=\"file:///etc/passwd\">"),
        QStringLiteral("<a href=\"https://example.com\">link</a> & more"),
    };
    for (const QString& text : cases)
        EXPECT_EQ(ShownText(PlainToolTip(text)), text) << text.toStdString();
}

TEST(PlainToolTip, PlainTextIsLeftAlone)
{
    // Stray angle brackets without markup come back as they stand, not escaped.
    EXPECT_EQ(PlainToolTip(QStringLiteral("Filter by >Plant material no.<")),
        QStringLiteral("Filter by >Plant material no.<"));
}

} // namespace
} // namespace pardex
