/*
 * Checks three text helpers. DisplayExcerpt cuts text to a character and line limit and marks a
 * cut with an ellipsis. LanguageBoxName writes the hyphen between code and name as an en dash.
 * IsolatedText wraps text in Unicode isolate marks.
 */
#include "app/DisplayText.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(DisplayTextTest, LongTextsAreCutAndMarked)
{
    struct Case {
        QString text;
        qsizetype maxCharacters;
        int maxLines;
        QString expected;
    };
    const QString emoji = QStringLiteral("\U0001F600"); // a surrogate pair
    // A cut that would end in spaces drops them, so "ab   " becomes "ab…". A cut that would split
    // a surrogate pair stops before the pair, so the emoji case keeps four units.
    const Case cases[] = {
        {QStringLiteral("Delivery in 3 days"), 400, 4, QStringLiteral("Delivery in 3 days")},
        {QString(), 400, 4, QString()},
        {QStringLiteral("abcdefgh"), 5, 4, QStringLiteral("abcde…")},
        {QStringLiteral("abcde"), 5, 4, QStringLiteral("abcde")},
        {QStringLiteral("one\ntwo\nthree"), 400, 2, QStringLiteral("one\ntwo…")},
        {QStringLiteral("one\ntwo"), 400, 2, QStringLiteral("one\ntwo")},
        {QStringLiteral("ab   cdef"), 5, 4, QStringLiteral("ab…")},
        {QStringLiteral("abcd") + emoji + QStringLiteral("x"), 5, 4, QStringLiteral("abcd…")},
        {QString(1'000'000, u'x'), 400, 4, QString(400, u'x') + u'…'},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters go into the trace, which keeps the million-character case
        // readable.
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(DisplayExcerpt(c.text, c.maxCharacters, c.maxLines), c.expected);
    }
}

TEST(DisplayTextTest, LanguageNamesAreWrittenAlike)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CA - Català", "CA – Català"},
        {"SR - Srpski RS BiH", "SR – Srpski RS BiH"},
        {"EN – English GB", "EN – English GB"},
        {"Language 4", "Language 4"},
        {"AB - ", "AB - "},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(LanguageBoxName(QString::fromUtf8(stored)), QString::fromUtf8(shown)) << stored;
}

TEST(DisplayTextTest, IsolatesKeepALeftToRightNameWhole)
{
    EXPECT_EQ(IsolatedText(QStringLiteral("RDT-24DC/AC")), QStringLiteral("\u2068RDT-24DC/AC\u2069"));
    EXPECT_EQ(IsolatedText(QString()), QString());
}

} // namespace
} // namespace pardex
