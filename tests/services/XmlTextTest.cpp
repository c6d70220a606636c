/*
 * Tests the text helpers used around XML payloads. These helpers add a UTF-8 encoding to
 * declarations, recognise XML by its opening declaration, undo percent escapes, pull the XML out
 * of a form-encoded POST body, pretty-print XML with an error result, and decode bytes to text.
 */
#include "services/XmlText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace pardex;

TEST(XmlTextTest, XmlDeclareUtf8AddsTheEncodingToEveryPlainDeclaration)
{
    EXPECT_EQ(XmlDeclareUtf8(QStringLiteral("<?xml version=\"1.0\"?><a/>")),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>"));
    EXPECT_EQ(XmlDeclareUtf8(QStringLiteral("<?xml version=\"1.0\" ?><a/>")),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?><a/>"));
    // Handles single quotes and a space before ?>. Every declaration in the text gets the
    // encoding, not just the first one.
    EXPECT_EQ(XmlDeclareUtf8(QStringLiteral("<?xml version='1.0'?><a/><?xml version='1.0' ?>")),
        QStringLiteral("<?xml version='1.0' encoding='utf-8'?><a/><?xml version='1.0' encoding='utf-8' ?>"));
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a/>");
    // A declaration that already names an encoding is left as it is.
    EXPECT_EQ(XmlDeclareUtf8(declared), declared);
}

TEST(XmlTextTest, IsXmlTextLooksAtTheBeginningOnly)
{
    EXPECT_TRUE(IsXmlText(QStringLiteral("<?xml version=\"1.0\"?><a/>")));
    // Even one leading space stops the text from counting as XML.
    EXPECT_FALSE(IsXmlText(QStringLiteral(" <?xml version=\"1.0\"?>")));
    EXPECT_FALSE(IsXmlText(QStringLiteral("<a/>")));
    EXPECT_FALSE(IsXmlText(QString()));
}

TEST(XmlTextTest, UnescapePercent)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("%253CA%253E"), QStringLiteral("<A>")}, // one level of escaping removed first
        {QStringLiteral("%3CA%3E+B"), QStringLiteral("<A> B")},
        {QStringLiteral("%3C50%25%3E"), QStringLiteral("<50%>")}, // first escape is not %253C: %25 is "%"
        {QStringLiteral("%C3%A4%E2%82%AC"), QString::fromUtf8("ä€")},
        {QStringLiteral("%F0%9F%98%80"), QString::fromUtf8("😀")},
        {QStringLiteral("100%"), QStringLiteral("100%")}, // an incomplete escape stands for itself
        {QStringLiteral("%zz"), QStringLiteral("%zz")},
        {QStringLiteral("%A4x"), QStringLiteral("x")}, // a stray continuation byte is dropped
        {QString::fromUtf8("ä+%C3%B6"), QString::fromUtf8("ä ö")},
    };
    // Decoding: "%253C" is unescaped once to "%3C" and again to "<". "%3C50%25%3E" starts with a
    // single escape, so it is unescaped only once. A plus sign becomes a space, and byte runs
    // decode as UTF-8. Incomplete or non-hex escapes are kept as written, and a lone continuation
    // byte is dropped.
    for (const auto& c : cases)
        EXPECT_EQ(UnescapePercent(c.in), c.out) << qPrintable(c.in);
}

TEST(XmlTextTest, PostBodyToXml)
{
    // The value after xmlParam= or contentxml= is returned. A body with neither key is returned
    // unchanged.
    EXPECT_EQ(PostBodyToXml(QStringLiteral("xmlParam=<a/>")), QStringLiteral("<a/>"));
    EXPECT_EQ(PostBodyToXml(QStringLiteral("x=1&contentxml=<?xml version=\"1.0\"?><a/>")),
        QStringLiteral("<?xml version=\"1.0\"?><a/>"));
    EXPECT_EQ(PostBodyToXml(QStringLiteral("other=1")), QStringLiteral("other=1"));
}

TEST(XmlTextTest, FormatXmlIndentsAndDeclaresUtf8)
{
    // Output gains a UTF-8 declaration and two-space indents. Every line, including the last, ends
    // in a newline. Empty elements stay self-closed.
    const FormatXmlResult r = FormatXml(QString::fromUtf8("<a><b x=\"1\">ä</b><c/></a>"));
    ASSERT_TRUE(r.Ok) << qPrintable(r.Error);
    EXPECT_EQ(r.Text,
        QString::fromUtf8("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\n  <b x=\"1\">ä</b>\n  <c/>\n</a>\n"));
}

TEST(XmlTextTest, FormatXmlReportsTextThatIsNotXml)
{
    const FormatXmlResult r = FormatXml(QStringLiteral("<a><b></a>"));
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Error.startsWith(QStringLiteral("Error while formatting XML: "))) << qPrintable(r.Error);
    // The dialog title for the error is a fixed constant.
    EXPECT_STREQ(FormatXmlErrorTitle, "Exception");
}

TEST(XmlTextTest, VariantBytesToText)
{
    // Empty bytes give empty text. Other bytes are decoded as UTF-8.
    EXPECT_EQ(VariantBytesToText(QByteArray()), QString());
    EXPECT_EQ(VariantBytesToText(QByteArray("<a>\xC3\xA4</a>")), QString::fromUtf8("<a>ä</a>"));
}
