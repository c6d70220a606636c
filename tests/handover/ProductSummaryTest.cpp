/*
 * Checks the single-product hand-over. SummaryProduct holds one product's values, captions and
 * links, and PrepareHeaderForClipboard writes its header lines into SummaryBuffers. ComposeSummary
 * builds the full text and HTML under ExportFormMulit options, in a plain or a bordered layout.
 * ShareLinkText makes the short language-and-link block. Text lines end in CR LF and HTML lines in
 * <br>, so the tests compare exact strings.
 */
#include "handover/ProductSummary.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// A product with every link and picture id set; each test then changes only the fields it is
// about.
SummaryProduct Cylinder()
{
    SummaryProduct p;
    p.SiteBase = QStringLiteral("https://www.orvex.example/");
    p.PartNo = QStringLiteral("163489");
    p.TypeCode = QStringLiteral("DSBC-32-100-PPVA-N3");
    p.Description = QStringLiteral("Standard cylinder");
    p.EditID1 = QStringLiteral("DSBC-32-100-PPVA-N3");
    p.ProductPageLink = QStringLiteral("https://www.orvex.example/gb/en/a/163489");
    p.PhotoId = QStringLiteral("P123");
    p.SymbolId = QStringLiteral("S9");
    p.PartNoCaption = QStringLiteral("Part no.");
    p.PackagingUnitCaption = QStringLiteral("PU");
    p.Quantity = QStringLiteral("1");
    p.Documentation = {QStringLiteral("Documentation"), QStringLiteral("https://www.orvex.example/doc/163489")};
    p.DataSheet = {QStringLiteral("Data sheet"), QStringLiteral("https://www.orvex.example/ds/163489")};
    p.Basket = {QStringLiteral("Add to Online Basket"), QStringLiteral("https://www.orvex.example/ols/x?m_1=163489")};
    p.BasketButtonVisible = true;
    return p;
}

// EditID1 is the search box text. The three rows give a first header line of description and type
// code, then the same plus the product page link when the box is empty (HTML opening with that
// link), then the description alone when the box holds the part number.
TEST(ProductSummaryTest, HeaderFirstLineDependsOnTheBox)
{
    const struct {
        const char* id1;
        QString text;
        bool linked;
    } cases[] = {
        {"DSBC-32", "Standard cylinder DSBC-32-100-PPVA-N3\r\n", false},
        {"", "Standard cylinder DSBC-32-100-PPVA-N3 --> https://www.orvex.example/gb/en/a/163489\r\n", true},
        {"163489", "Standard cylinder\r\n", false},
    };
    for (const auto& c : cases) {
        SummaryProduct p = Cylinder();
        p.EditID1 = QString::fromUtf8(c.id1);
        SummaryBuffers out;
        PrepareHeaderForClipboard(p, out);
        EXPECT_TRUE(out.Text.startsWith(c.text)) << c.id1 << " " << out.Text.toStdString();
        EXPECT_EQ(out.Html.startsWith(QLatin1String("<a style=\"color: #0091DC;\" href=")), c.linked) << c.id1;
    }
}

TEST(ProductSummaryTest, HeaderTypeLinesByKind)
{
    SummaryProduct p = Cylinder();
    SummaryBuffers plain;
    PrepareHeaderForClipboard(p, plain);
    // Description with type code, an empty line, then type code and part number on lines of their
    // own and a closing empty line; the HTML bolds the type-code block.
    EXPECT_EQ(plain.Text,
        QStringLiteral("Standard cylinder DSBC-32-100-PPVA-N3\r\n\r\nDSBC-32-100-PPVA-N3\r\n163489\r\n\r\n"));
    EXPECT_EQ(plain.Html,
        QStringLiteral("Standard cylinder DSBC-32-100-PPVA-N3<br><b>DSBC-32-100-PPVA-N3<br>163489<br></b><br>"));

    // Kind X uses TypeCodeWithLength followed by the product page link, and Star adds the blue
    // segment icon after the part number.
    p.Kind = QStringLiteral("X");
    p.TypeCodeWithLength = QStringLiteral("DGC-25-500-KF");
    p.Star = true;
    SummaryBuffers x;
    PrepareHeaderForClipboard(p, x);
    EXPECT_TRUE(x.Text.contains(QStringLiteral("DGC-25-500-KF --> https://www.orvex.example/gb/en/a/163489\r\n")));
    EXPECT_TRUE(x.Html.contains(QStringLiteral(
        "163489 <img src=\"https://www.orvex.example/cat/de_de/images/icons/icon_seg_s_blue.png\"><br>")));

    // For kind F the EditID2 line stays out even when visible; with no kind it sits between type
    // code and part number.
    p = Cylinder();
    p.Kind = QStringLiteral("F");
    p.EditID1 = QStringLiteral("VTUG-10-MSDR");
    p.EditID2 = QStringLiteral("M1 M2");
    p.EditID2Visible = true;
    SummaryBuffers f;
    PrepareHeaderForClipboard(p, f);
    EXPECT_FALSE(f.Text.contains(QStringLiteral("M1 M2")));
    p.Kind.clear();
    SummaryBuffers idCodes;
    PrepareHeaderForClipboard(p, idCodes);
    EXPECT_TRUE(idCodes.Text.contains(QStringLiteral("DSBC-32-100-PPVA-N3\r\nM1 M2\r\n163489\r\n")));
}

TEST(ProductSummaryTest, SummaryHoldsPicturesDataTableAndChosenLinks)
{
    ExportFormMulit o;
    o.CB_Doku = true;
    o.CB_DataSheet = true;
    o.CB_Add2Basket = true;
    const SummaryBuffers out = ComposeSummary(Cylinder(), o, false);
    EXPECT_TRUE(out.Html.startsWith(QLatin1String("<body><br><table border=\"0\"><tr>")));
    // Photo and symbol addresses are the site base, a fixed folder and the picture id.
    EXPECT_TRUE(out.Html.contains(QLatin1String("src=\"https://www.orvex.example/cat/xktl/data/PIC/P123.jpg\"")));
    EXPECT_TRUE(out.Html.contains(QLatin1String("https://www.orvex.example/cat/xktl/data/SY1/S9.png")));
    EXPECT_TRUE(out.Html.contains(QLatin1String("cat/de_de/images/logo.png")));
    EXPECT_TRUE(out.Html.endsWith(QLatin1String("</table></Font></body>")));
    // Part number and packaging unit lines, then a rule of 36 dashes.
    EXPECT_TRUE(out.Text.contains(QStringLiteral("Part no. : 163489\r\nPU : 1\r\n") + QString(36, u'-') + "\r\n"));
    // The chosen links follow in a fixed order, each as caption --> address.
    EXPECT_TRUE(
        out.Text.endsWith(QStringLiteral("Documentation --> https://www.orvex.example/doc/163489\r\n"
                                         "Data sheet --> https://www.orvex.example/ds/163489\r\n"
                                         "Add to Online Basket --> https://www.orvex.example/ols/x?m_1=163489\r\n")));
    EXPECT_TRUE(out.Html.contains(
        QLatin1String("<img src=\"https://www.orvex.example/cat/de_de/images/icons/icon_cart.gif\"/>")));

    // The bordered layout uses a full-width table and 100-pixel pictures, and drops the logo and
    // the cart icon.
    const SummaryBuffers bordered = ComposeSummary(Cylinder(), o, true);
    EXPECT_TRUE(
        bordered.Html.startsWith(QLatin1String("<body><br><table style=\"border: currentColor\" width=\"100%\"><tr>")));
    EXPECT_TRUE(bordered.Html.contains(QLatin1String("<img height = \"100\" src=")));
    EXPECT_FALSE(bordered.Html.contains(QLatin1String("logo.png")));
    EXPECT_FALSE(bordered.Html.contains(QLatin1String("icon_cart.gif")));
}

// AddInfo[1] is checked but has no value, so no Shelf line is written. BasketButtonVisible false
// keeps the basket link out although CB_Add2Basket is set.
TEST(ProductSummaryTest, OptionsDecideTheRows)
{
    SummaryProduct p = Cylinder();
    p.AddInfo[0] = {QStringLiteral("Stock"), QStringLiteral("12")};
    p.AddInfo[1] = {QStringLiteral("Shelf"), QString()};
    p.Features[0] = {QStringLiteral("Stroke"), QStringLiteral("100 mm")};
    p.BasketButtonVisible = false;
    ExportFormMulit o;
    o.CB_PackagingUnit = false;
    o.CB_Symbol = false;
    o.CB_Drawing = false;
    o.CB_AddInfoMulit = {true, true};
    o.CB_QuickData = true;
    o.CB_Add2Basket = true;
    const SummaryBuffers out = ComposeSummary(p, o, false);
    EXPECT_FALSE(out.Text.contains(QLatin1String("PU : ")));
    EXPECT_TRUE(out.Text.contains(QLatin1String("Stock : 12\r\n")));
    EXPECT_FALSE(out.Text.contains(QLatin1String("Shelf")));
    EXPECT_TRUE(out.Text.contains(QLatin1String("Stroke : 100 mm\r\n")));
    EXPECT_FALSE(out.Text.contains(QLatin1String("PIC/")));
    EXPECT_FALSE(out.Text.contains(QLatin1String("Basket")));
}

// Text values are escaped for HTML (less-than, greater-than, ampersand and double quote), a
// javascript: address is not written out, and a quote in the photo id cannot close its attribute;
// both layouts are checked.
TEST(ProductSummaryTest, ValuesFromOutsideCannotAddMarkup)
{
    SummaryProduct p = Cylinder();
    p.Description = QStringLiteral("<script>alert(1)</script>");
    p.EditID1 = QStringLiteral("\"><img src=x onerror=alert(1)>");
    p.PartNo = QStringLiteral("1<b>");
    p.AddInfo[0] = {QStringLiteral("Note<i>"), QStringLiteral("a & b \"c\"")};
    p.Features[0] = {QStringLiteral("<u>"), QStringLiteral("</table>")};
    p.PhotoId = QStringLiteral("\" onload=\"x");
    p.Documentation = {QStringLiteral("Doc"), QStringLiteral("javascript:alert(1)")};
    ExportFormMulit o;
    o.CB_AddInfoMulit[0] = true;
    o.CB_QuickData = true;
    o.CB_Doku = true;
    for (const bool bordered : {false, true}) {
        const QString html = ComposeSummary(p, o, bordered).Html;
        for (const char* raw :
            {"<script>", "<img src=x", "<b>\"", "1<b>", "Note<i>", "<u>", "</table></td>", "\" onload", "javascript:"})
            EXPECT_FALSE(html.contains(QString::fromUtf8(raw))) << raw;
        EXPECT_TRUE(html.contains(QLatin1String("&lt;script&gt;alert(1)&lt;/script&gt;")));
        EXPECT_TRUE(html.contains(QLatin1String("a &amp; b &quot;c&quot;")));
    }
}

// Arguments: the product, whether to add the header, the language caption and value, the link
// caption and address, and an optional extra line.
TEST(ProductSummaryTest, ShareLinkCarriesLanguageTitleAndExtra)
{
    const SummaryBuffers out
        = ShareLinkText(Cylinder(), false, QStringLiteral("Language"), QStringLiteral("English (GB)"),
            QStringLiteral("Data sheet"), QStringLiteral("https://h/ds"), QStringLiteral("extra"));
    EXPECT_EQ(out.Text, QStringLiteral("Language: English (GB)\r\nData sheet --> https://h/ds\r\nextra\r\n"));
    EXPECT_TRUE(out.Html.startsWith(QLatin1String(SummaryFont)));
    EXPECT_TRUE(
        out.Html.contains(QLatin1String("<a style=\"color: #0091DC;\" href=\"https://h/ds\">Data sheet</a><br>")));
    // With the header flag the product header comes before the language line.
    const SummaryBuffers withHeader = ShareLinkText(Cylinder(), true, QStringLiteral("Language"),
        QStringLiteral("English (GB)"), QStringLiteral("Data sheet"), QStringLiteral("https://h/ds"));
    EXPECT_TRUE(withHeader.Text.startsWith(QLatin1String("Standard cylinder DSBC-32-100-PPVA-N3\r\n")));
}

} // namespace
} // namespace pardex
