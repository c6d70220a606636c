/*
 * Checks the online-basket hand-over page. A BasketPage is filled by PrepareHeader, then one
 * AddLine per product, then Finish, and the returned HTML is inspected as text. The tests pin the
 * names and order of the hidden form fields, rounding of quantities up to whole packaging units,
 * and the encoding that keeps values inside their fields. They also check that the form only
 * targets a web address, and that SaveBasketPage writes Export.html as UTF-8 or reports failure
 * through its error argument.
 */
#include "handover/BasketPage.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Fixed captions handed to Finish, as five strings in the member order of BasketPageCaptions.
BasketPageCaptions Captions()
{
    return {QStringLiteral("Add to Online Basket"), QStringLiteral("Quantity"), QStringLiteral("Part no."),
        QStringLiteral("Type"), QStringLiteral("Designation")};
}

// Derives type code and description from the part number, so each row's cells can be told apart in
// the HTML: part 163489 gives T-163489 and D 163489.
BasketLine Line(const char* partNo, const char* quantity, const char* pu)
{
    BasketLine l;
    l.PartNo = QString::fromUtf8(partNo);
    l.Quantity = QString::fromUtf8(quantity);
    l.PackagingUnit = QString::fromUtf8(pu);
    l.TypeCode = QStringLiteral("T-") + l.PartNo;
    l.Description = QStringLiteral("D ") + l.PartNo;
    return l;
}

// Lists hidden input names in document order. The pattern only matches the exact name, value, type
// attribute layout the page is expected to write, as in the q_1 check below.
QStringList HiddenNames(const QString& page)
{
    static const QRegularExpression input(QStringLiteral("<input name=\"([^\"]*)\" value=\"[^\"]*\" type=\"hidden\">"));
    QStringList names;
    for (auto it = input.globalMatch(page); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Each case is quantity, packaging unit and expected result. 7 with unit 5 rounds up to 10, and an
// exact multiple stays as it is. A unit that is not a positive whole number (x, 0, empty), a
// fractional quantity or a zero quantity leaves the quantity unchanged.
TEST(BasketPageTest, RoundUpToPackagingUnit)
{
    const struct {
        const char* q;
        const char* pu;
        const char* result;
    } cases[] = {{"7", "5", "10"}, {"10", "5", "10"}, {"1", "50", "50"}, {"7", "x", "7"}, {"7", "0", "7"},
        {"7", "", "7"}, {"2.5", "5", "2.5"}, {"0", "5", "0"}, {"7", "1", "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundUpToPackagingUnit(QString::fromUtf8(c.q), QString::fromUtf8(c.pu)), QString::fromUtf8(c.result))
            << c.q << "/" << c.pu;
}

// Each line gives five hidden fields suffixed by its line number, and a single fwacid field
// follows all lines.
TEST(BasketPageTest, TwoProductsGiveTwoRowsAndTheFieldsInOrder)
{
    BasketPage page;
    page.PrepareHeader(QStringLiteral("2 products selected"), QStringLiteral("Add to Online Basket"),
        QStringLiteral("https://www.orvex.example/"));
    // Quantity 7 with packaging unit 5 must come out as 10, both in q_1 and in the visible row.
    page.AddLine(1, Line("163489", "7", "5"), true);
    page.AddLine(2, Line("564212", "1", "1"), true);
    const QString html = page.Finish(
        QStringLiteral("https://www.orvex.example/ols/addtobasket/wrap"), QStringLiteral("abc"), Captions());
    EXPECT_EQ(HiddenNames(html),
        (QStringList {"m_1", "ic1_1", "ic2_1", "q_1", "xm_1", "m_2", "ic1_2", "ic2_2", "q_2", "xm_2", "fwacid"}));
    EXPECT_TRUE(html.contains(QLatin1String("<input name=\"q_1\" value=\"10\" type=\"hidden\">")));
    // The tracking value passed to Finish is expected with a trailing blank after it.
    EXPECT_TRUE(html.contains(QLatin1String("<input name=\"fwacid\" value=\"abc \" type=\"hidden\">")));
    EXPECT_TRUE(html.contains(
        QLatin1String("<form method=\"GET\" action=\"https://www.orvex.example/ols/addtobasket/wrap\">")));
    // The row count must equal the number of added lines.
    EXPECT_EQ(html.count(QLatin1String("<tr>")), 2);
    // Rows use CRLF breaks, with the running number first, then the rounded quantity, then the
    // part number.
    EXPECT_TRUE(html.contains(QLatin1String("<tr>\r\n<td>\r\n1\r\n</td>\r\n<td>10</td>\r\n<td>163489</td>")));
    EXPECT_TRUE(html.contains(QLatin1String("<title>Add to Online Basket</title>")));
    EXPECT_TRUE(html.contains(QLatin1String("<svg")));
    EXPECT_TRUE(html.endsWith(QLatin1String("</html>\r\n")));
}

// Id codes go into hidden fields percent-encoded (a blank becomes %20) and into visible cells
// HTML-escaped, so a quote or tag in an id code cannot end an attribute or open a script element.
TEST(BasketPageTest, IdCodesAreSentEncodedAndShownAsTyped)
{
    BasketPage page;
    page.PrepareHeader(QStringLiteral("h"), QStringLiteral("b"), QStringLiteral("https://h/"));
    BasketLine l = Line("564212", "1", "1");
    l.IdCode1 = QStringLiteral("VTUG-10 M1");
    l.IdCode2 = QStringLiteral("A\"><script>");
    page.AddLine(1, l);
    const QString html = page.Finish(QStringLiteral("https://h/ols/addtobasket/wrap"), QString(), Captions());
    EXPECT_TRUE(html.contains(QLatin1String("<input name=\"ic1_1\" value=\"VTUG-10%20M1\" type=\"hidden\">")));
    EXPECT_TRUE(html.contains(QLatin1String("<td>VTUG-10 M1</td>")));
    EXPECT_TRUE(html.contains(QLatin1String("<td>A&quot;&gt;&lt;script&gt;</td>")));
    EXPECT_FALSE(html.contains(QLatin1String("<script>")));
}

// Quotes and tags are placed in the part number, length, description, heading, tracking value and
// base address; none of them may add inputs, forms or script links.
TEST(BasketPageTest, HostileValuesStayInsideTheirFields)
{
    BasketPage page;
    page.PrepareHeader(QStringLiteral("<h1>x"), QStringLiteral("b"), QStringLiteral("javascript:alert(1)"));
    BasketLine l = Line("1\" name=\"evil", "1", "1");
    l.Length = QStringLiteral("\"><input name=\"m_9\" value=\"1");
    l.Description = QStringLiteral("</table><form action=\"https://evil.example/\">");
    page.AddLine(1, l);
    const QString html
        = page.Finish(QStringLiteral("https://h/ols/addtobasket/wrap"), QStringLiteral("\"x"), Captions());
    // Only the five fields of basket line one plus fwacid remain, so the injected name and the
    // input text inside Length stayed within their values.
    EXPECT_EQ(HiddenNames(html), (QStringList {"m_1", "ic1_1", "ic2_1", "q_1", "xm_1", "fwacid"}));
    EXPECT_EQ(html.count(QLatin1String("<form")), 1);
    EXPECT_FALSE(html.contains(QLatin1String("<h1>")));
    // The javascript: base address given to PrepareHeader must not appear anywhere in the page.
    EXPECT_FALSE(html.contains(QLatin1String("javascript:")));
}

// With the flag false the action is the first address plus /addtobasket/wrap. With it true, the
// same path is placed under the third address instead.
TEST(BasketPageTest, FormGoesOnlyToAWebAddress)
{
    EXPECT_EQ(BasketFormAction(QStringLiteral("https://www.orvex.example/ols"), false, QStringLiteral("https://cn/")),
        QStringLiteral("https://www.orvex.example/ols/addtobasket/wrap"));
    EXPECT_EQ(BasketFormAction(QStringLiteral("https://www.orvex.example/ols"), true,
                  QStringLiteral("https://www.cn.orvex.example/")),
        QStringLiteral("https://www.cn.orvex.example/ols/addtobasket/wrap"));
    BasketPage page;
    page.PrepareHeader(QStringLiteral("h"), QStringLiteral("b"), QStringLiteral("https://h/"));
    page.AddLine(1, Line("1", "1", "1"));
    // An action that is not a web address yields a page with no form at all and none of the
    // address text.
    const QString html = page.Finish(QStringLiteral("javascript:alert(1)//addtobasket/wrap"), QString(), Captions());
    EXPECT_FALSE(html.contains(QLatin1String("<form")));
    EXPECT_FALSE(html.contains(QLatin1String("javascript")));
}

// SaveBasketPage returns the path of Export.html in the given folder, and the file holds the UTF-8
// bytes of the page.
TEST(BasketPageTest, SavedAsExportHtmlInUtf8)
{
    QTemporaryDir dir;
    const QString page = QStringLiteral("<html>\u00E4\u4E2D</html>");
    const QString path = SaveBasketPage(dir.path(), page);
    ASSERT_EQ(path, dir.filePath(QStringLiteral("Export.html")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), page.toUtf8());
    QString error;
    // A folder that does not exist gives an empty path and fills the error text.
    EXPECT_TRUE(SaveBasketPage(dir.filePath(QStringLiteral("missing/folder")), page, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace pardex
