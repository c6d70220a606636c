/*
 * Checks the HTML helpers: text escaping, the test for web links, and link markup that falls back
 * to plain text. It also checks the Windows HTML clipboard block, whose header holds ten-digit
 * byte offsets.
 */
#include "handover/HtmlText.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The five characters < > & " ' become entities, while other characters, including non-ASCII, pass
// unchanged. An existing entity is escaped again, so text must be escaped exactly once.
TEST(HtmlTextTest, EscapesEveryCharacterThatEndsTextOrAnAttribute)
{
    EXPECT_EQ(HtmlEscape(QStringLiteral("a<b>&\"c'")), QStringLiteral("a&lt;b&gt;&amp;&quot;c&#39;"));
    EXPECT_EQ(HtmlEscape(QStringLiteral("DSBC-32-100 \u00D8 \u2605")), QStringLiteral("DSBC-32-100 \u00D8 \u2605"));
    EXPECT_EQ(HtmlEscape(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
}

// A link needs an http or https scheme in any letter case, a host after the slashes, and no blank
// or line break. Bare host names and other schemes are rejected.
TEST(HtmlTextTest, OnlyWebAddressesAreLinks)
{
    const struct {
        const char* url;
        bool link;
    } cases[] = {
        {"https://www.orvex.example/de/de/a/163489", true},
        {"http://127.0.0.1:8080/ols/addtobasket/wrap?m_1=1", true},
        {"HTTPS://WWW.ORVEX.EXAMPLE/", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://host/a b", false},
        {"https://host/\nx", false},
        {"", false},
        {"www.orvex.example", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWebLink(QString::fromUtf8(c.url)), c.link) << c.url;
}

// The address is escaped like text, so inside href & becomes &amp; and ' becomes &#39;.
TEST(HtmlTextTest, LinksEscapeTextAndAddressAndFallBackToText)
{
    EXPECT_EQ(HtmlLink(QStringLiteral("a<b"), QStringLiteral("https://h/?a=1&b='2'")),
        QStringLiteral("<a style=\"color: #0091DC;\" href=\"https://h/?a=1&amp;b=&#39;2&#39;\">a&lt;b</a>"));
    // A quote cannot stand in an address: such a text is no link.
    EXPECT_EQ(HtmlLink(QStringLiteral("x"), QStringLiteral("https://h/\"onmouseover=\"x")), QStringLiteral("x"));
    EXPECT_EQ(HtmlLink(QStringLiteral("x"), QStringLiteral("javascript:alert(1)")), QStringLiteral("x"));
}

// Fragments of 10, 0 and 9 bytes are used, and offsets count UTF-8 bytes, so the umlaut counts
// twice. The header is 105 bytes and the fragment starts at 150. Then 32 bytes of closing markup
// make EndHTML n + 182, and one NUL byte ends the block.
TEST(HtmlTextTest, ClipboardBlockOffsetsPointAtTheirParts)
{
    for (const QByteArray& fragment : {QByteArray("0123456789"), QByteArray(), QByteArray("<b>\xC3\xA4</b>")}) {
        const QByteArray block = ClipboardHtmlFormat(fragment);
        const qsizetype n = fragment.size();
        const auto number = [&](const char* key) {
            // Reads the ten digits right after the key.
            const qsizetype at = block.indexOf(key) + qsizetype(strlen(key));
            return block.mid(at, 10).toLongLong();
        };
        EXPECT_TRUE(block.startsWith("Version:0.9\r\nStartHTML:0000000105\r\n"));
        EXPECT_EQ(number("StartHTML:"), 105);
        EXPECT_EQ(number("EndHTML:"), n + 182);
        EXPECT_EQ(number("StartFragment:"), 150);
        EXPECT_EQ(number("EndFragment:"), 150 + n);
        EXPECT_EQ(block.mid(105, 6), "<html>");
        EXPECT_EQ(block.mid(150, n), fragment);
        EXPECT_EQ(block.mid(150 + n, 4), "<!--");
        EXPECT_EQ(block.size(), n + 182 + 1);
        EXPECT_EQ(block.back(), '\0');
        EXPECT_TRUE(block.chopped(1).endsWith("</html>"));
    }
    // For a 10-byte fragment, EndHTML is 10 + 182 = 192 and EndFragment is 150 + 10 = 160, both
    // zero-padded to ten digits.
    EXPECT_TRUE(ClipboardHtmlFormat("0123456789").contains("EndHTML:0000000192\r\n"));
    EXPECT_TRUE(ClipboardHtmlFormat("0123456789").contains("EndFragment:0000000160\r\n"));
}

} // namespace
} // namespace pardex
