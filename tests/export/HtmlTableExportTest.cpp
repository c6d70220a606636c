// The HTML table of a parts list and its plain-text twin: the fixed fragments, the header order,
// the cell rules, the links cells, the basket link and the escaping of every outside value.

#include "ExportFixture.h"

#include "export/HtmlTableExport.h"
#include "support/RunProgram.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::EveryRuleExportList;

// The style and closing bracket shared by ordinary data cells. Tests append the cell text to it to
// match a whole td.
const QString Td = QStringLiteral("style=\"white-space:nowrap;padding-left:3px;padding-right:3px;border:1px solid\">");

class HtmlTableExportTest : public ::testing::Test {
protected:
    // Every ExportInput pointer is aimed at a fixture member, so a test changes m_options or
    // m_labels and the next Build sees the change.
    HtmlTableExportTest()
    {
        test::FillProducts(m_list);
        // m_products is constructed in place, and m_input.Products then takes the address of the
        // contained value, so the emplace has to come first.
        m_products.emplace(nullptr, m_list);
        m_links = test::TestLinkContext();
        m_input.Options = &m_options;
        m_input.Labels = &m_labels;
        m_input.Links = &m_links;
        m_input.Products = &*m_products;
        m_input.AddInfo = test::TestAddInfoRules();
        m_input.DataSheets = test::TestFeatures;
        m_labels.AddInfoTitles[0] = QStringLiteral("Stock");
        m_labels.AddInfoTitles[3] = QStringLiteral("Alternatives");
        // Nothing but the columns a test asks for.
        m_options.Drawing = false;
        m_options.Symbol = false;
        m_options.BasketLink = false;
        for (ExportColumnEntry& e : m_options.Columns)
            e.Checked = false;
    }

    // Takes column numbers rather than positions and looks up each one's current position through
    // PositionOf.
    void Tick(std::initializer_list<int> columns)
    {
        for (const int column : columns)
            m_options.Columns[size_t(m_options.PositionOf(column))].Checked = true;
    }
    // Each call builds from the current options, so a test can change options and build again.
    HtmlTable Build(const PartsList& list) { return BuildHtmlTable(list, m_input); }

    ProductList m_list;
    std::optional<ExportProducts> m_products;
    LinkContext m_links;
    ExportOptions m_options;
    ExportLabels m_labels;
    ExportInput m_input;
};

TEST_F(HtmlTableExportTest, DocumentFragmentsAreExact)
{
    // The whole document text is compared, so any change in the fixed markup fails this test.
    const QString start = QStringLiteral(
        "<html><head></head><body><table cellspacing=\"0\" cellpadding=\"10\" border=\"0\" "
        "style=\"white-space:nowrap;border-collapse:collapse;border-color:black;border-bottom:2px solid; "
        "color:#000000;font-family: Arial,Geneva,Helvetica,sans-serif;font-size: 11px;\">");
    Tick({1});
    PartsList list;
    list.Lines = {test::Line("1", {{PartsListCell::PartNo, "163489"}})};
    HtmlTable t = Build(list);
    EXPECT_EQ(t.HtmlText,
        start
            + QStringLiteral("<thead><tr><th style=\"white-space:nowrap;padding-left:3px;padding-right:3px;text-align: "
                             "left; border-left:1px solid;border-right:1px solid;border-bottom:2px solid;\" "
                             "width=\"50%\"><b>Part no.</b> </th></tr></thead><tbody><tr><td bgcolor=\"#FFFFFF\" ")
            + Td + QStringLiteral("163489</td></tr></tbody></table></body></html><br>"));
    // The plain text ends each cell with a tab and each row with CR LF.
    EXPECT_EQ(t.PlainText, QStringLiteral("Part no.\t\r\n163489\t\r\n"));

    // Without the header, a br comes before the table, there is no thead, and the caption row
    // leaves the plain text.
    m_options.WithTableHeader = false;
    t = Build(list);
    EXPECT_TRUE(t.HtmlText.startsWith(QStringLiteral("<html><head></head><body><br><table")));
    EXPECT_FALSE(t.HtmlText.contains(QStringLiteral("<thead>")));
    EXPECT_EQ(t.PlainText, QStringLiteral("163489\t\r\n"));
}

TEST_F(HtmlTableExportTest, HeaderOrderAndTextMarks)
{
    m_options.WithLineNumbers = true;
    m_options.Photo = m_options.Drawing = m_options.Symbol = true;
    m_options.Links[0] = true;
    m_options.ExtraLanguages[0].Checked = true; // Spanish
    m_options.QuickData = true;
    Tick({0, 2});
    const HtmlTable t = Build(EveryRuleExportList());
    // Captures the bold caption of each th, in document order.
    static const QRegularExpression th(QStringLiteral("<th [^>]*><b>(.*?)</b> </th>"));
    QStringList headers;
    for (auto it = th.globalMatch(t.HtmlText); it.hasNext();)
        headers.append(it.next().captured(1));
    // Expected order: line number, the three pictures, the ticked columns, the link column and its
    // Spanish twin, then the three data-sheet values.
    EXPECT_EQ(headers,
        (QStringList {"#", "Photo", "Drawing", "Symbol", "Quantity", "Type", "Accessories", "Accessories [Spanish]",
            "Stroke", "Bore", "Flow"}));
    // Picture captions are not text.
    EXPECT_TRUE(t.PlainText.startsWith(
        QStringLiteral("#\tQuantity\tType\tAccessories\tAccessories [Spanish]\tStroke\tBore\tFlow\t\r\n")));
}

TEST_F(HtmlTableExportTest, CellRulesOfTheLineColumns)
{
    Tick({2, 4, 9, 14});
    const HtmlTable t = Build(EveryRuleExportList());
    // Catalogue search prefix. The query is percent-encoded, so "|" becomes %7C and "&" becomes
    // %26, while the link text is HTML-escaped and keeps the spaces around "|".
    const QString search = QStringLiteral("https://www.orvex.example/cat/en-gb_gb/search?query=");
    // Type and ID1 link to the catalogue; ID2 is not ticked, so ID1 shows "ID1 | ID2" (escaped).
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("<a style=\"color: #0091DC;\" href=\"") + search
        + QStringLiteral("VTUG-10-VRPT%7C12M%26S\">VTUG-10-VRPT | 12M&amp;S</a>")));
    // A stroke reduces the key to ID1.
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("href=\"") + search + QStringLiteral("PLM-32-120\">PLM-32</a>")));
    // An own link that is no web address is text; an own web link is used as it is.
    EXPECT_FALSE(t.HtmlText.contains(QStringLiteral("javascript")));
    // An own link that is not a web address leaves the cell as plain text.
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("<td bgcolor=\"#FFFFFF\" ") + Td + QStringLiteral("OWN-1</td>")));
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("href=\"https://own.example/p?a=1&amp;b=2\">GONE</a>")));
    // Alternatives: the first item is the address.
    EXPECT_TRUE(t.HtmlText.contains(
        QStringLiteral("href=\"https://alt.example/163490\">https://alt.example/163490;163491</a>")));

    // With ID2 ticked right after ID1, ID1 stands alone.
    Tick({5});
    m_options.Columns[size_t(m_options.PositionOf(5))].Checked = true;
    const HtmlTable u = Build(EveryRuleExportList());
    EXPECT_TRUE(u.HtmlText.contains(QStringLiteral("\">VTUG-10-VRPT</a>")));
    EXPECT_TRUE(u.HtmlText.contains(QStringLiteral("\">12M&amp;S</a>")));
}

TEST_F(HtmlTableExportTest, RestrictedInformationStopsAtLineEleven)
{
    Tick({9});
    m_options.WithTableHeader = false;
    // With twelve lines and no header, each of the twelve plain rows holds only the
    // additional-information cell.
    const HtmlTable t = Build(EveryRuleExportList(12));
    const QStringList rows = t.PlainText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const QString value = test::EveryRuleExportList(12).Lines[i][PartsListCell::AddInfo];
        EXPECT_EQ(rows[i], (i + 1 < 11 ? value : QString()) + u'\t') << "line " << i + 1;
    }
    // A column that is not loaded is empty.
    m_input.AddInfo[0].Loaded = false;
    EXPECT_FALSE(Build(EveryRuleExportList()).PlainText.contains(QStringLiteral("stock")));
}

TEST_F(HtmlTableExportTest, LinksCellsWithIconsAndExtraLanguages)
{
    m_options.WithTableHeader = false;
    m_options.Links[0] = true; // documentation, multi-language
    m_options.Links[4] = true; // CAD: nothing for a part number without product
    m_options.Links[11] = true; // reliability: only listed products
    m_options.ExtraLanguages[1].Checked = true; // French
    PartsList list;
    list.Lines = {test::Line("1", {{PartsListCell::PartNo, "777777"}})};
    const HtmlTable t = Build(list);
    // Icons come from one fixed path. The documentation address appears once in the program's
    // language and once in French.
    const QString icons = QStringLiteral("https://www.orvex.example/cat/de_de/images/icons/");
    const QString doc = QStringLiteral("https://www.orvex.example/gb/en/a/777777/?autoShowCatPDF=true");
    const QString docFr = QStringLiteral("https://www.orvex.example/fr/fr/a/777777/?autoShowCatPDF=true");
    const QString cell = QStringLiteral("<td ") + Td;
    EXPECT_TRUE(t.HtmlText.contains(cell + QStringLiteral("<a href=\"") + doc
        + QStringLiteral("\" target=\"_blank\"><img src=\"") + icons
        + QStringLiteral("icon_doc.gif\"/></a>&nbsp;&nbsp;")));
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("<a href=\"") + docFr));
    // All ticked kinds share one links cell, plus one cell per ticked extra language. Here only
    // documentation yields an address, so each plain row has two cells.
    EXPECT_EQ(t.PlainText, doc + u'\t' + docFr + QStringLiteral("\t\r\n"));
    // Kinds that give nothing leave the two blanks alone.
    const QString blanks = QStringLiteral("&nbsp;&nbsp;");
    // Each kind adds two blanks, giving something or not. In the first cell documentation, CAD and
    // reliability make three pairs. The French cell has only the multi-language kinds,
    // documentation and reliability, and so two pairs.
    EXPECT_TRUE(t.HtmlText.contains(
        QStringLiteral("icon_doc.gif\"/></a>") + blanks + blanks + blanks + QStringLiteral("</td><td ")));
    EXPECT_TRUE(
        t.HtmlText.contains(QStringLiteral("icon_doc.gif\"/></a>") + blanks + blanks + QStringLiteral("</td></tr>")));
}

TEST_F(HtmlTableExportTest, PicturesAsCellsOrLinks)
{
    m_options.WithTableHeader = false;
    m_options.Photo = m_options.Drawing = m_options.Symbol = true;
    PartsList list;
    list.Lines
        = {test::Line("1", {{PartsListCell::PartNo, "163489"}}), test::Line("1", {{PartsListCell::PartNo, "777777"}})};
    HtmlTable t = Build(list);
    // In a cell the photo is a 30-pixel-high image wrapped in a link to itself.
    const QString photo = QStringLiteral("https://www.orvex.example/cat/xktl/data/PIC/P1A2.jpg");
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("<a href=\"") + photo
        + QStringLiteral("\" target=\"_blank\"><img height=\"30\" src=\"") + photo + QStringLiteral("\"/></a></td>")));
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("cat/xktl/data/SI1/S1A2.png")));
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("cat/xktl/data/SYM/1002.png")));
    // Three picture cells a line, empty for the unknown part number; no text at all.
    EXPECT_EQ(t.HtmlText.count(QStringLiteral("<td align=\"center\"")), 6);
    EXPECT_EQ(t.PlainText, QStringLiteral("\r\n\r\n"));

    // AsLinks swaps each picture for a text link labelled with its address, and that address then
    // also enters the plain text.
    m_options.AsLinks = true;
    t = Build(list);
    EXPECT_TRUE(t.HtmlText.contains(
        QStringLiteral("href=\"") + photo + QStringLiteral("\">") + photo + QStringLiteral("</a>")));
    EXPECT_TRUE(t.PlainText.startsWith(photo + u'\t'));
}

TEST_F(HtmlTableExportTest, ColourCodesAndDataSheetValues)
{
    m_options.WithTableHeader = false;
    m_options.ColourCodes = true;
    m_options.QuickData = true;
    Tick({1});
    const HtmlTable t = Build(EveryRuleExportList());
    // With colour codes the line's colour replaces the white cell background.
    EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("<td bgcolor=\"#F0FFF7\" ") + Td + QStringLiteral("560000</td>")));
    const QStringList rows = t.PlainText.split(QStringLiteral("\r\n"));
    // Each row holds the part number, then the three data-sheet values. A missing value is an
    // empty cell, and "n/a" passes through as text.
    EXPECT_EQ(rows[0], QStringLiteral("163489\t100 mm\t32 mm\t\t"));
    EXPECT_EQ(rows[1], QStringLiteral("560000\tn/a\t\t300 l/min\t"));
    // A list of 100 lines gets no value columns.
    EXPECT_FALSE(Build(EveryRuleExportList(100)).PlainText.contains(QStringLiteral("100 mm")));
}

TEST_F(HtmlTableExportTest, SelectedLinesKeepTheirNumbersInTheBasketLink)
{
    m_options.SelItemsOnly = true;
    m_options.WithLineNumbers = true;
    m_options.BasketLink = true;
    m_options.WithTableHeader = false;
    PartsList list = EveryRuleExportList();
    list.Lines[1].Selected = true; // 560000, kind F
    list.Lines[2].Selected = true; // 533099, kind X
    list.Lines[4].Selected = true; // not found
    const HtmlTable t = Build(list);
    // Each parameter carries the line's number in the whole list, 2, 3 and 5, as a suffix. The
    // line not found still enters with its part number and quantity.
    const QString basket
        = QStringLiteral("https://www.orvex.example/ols/addtobasket/wrap?&m_2=560000&q_2=1"
                         "&ic1_2=VTUG-10-VRPT&ic2_2=12M%26S&m_3=533099&q_3=2&xm_3=120&m_5=777777&q_5=4");
    // WholeListBasketLink honours SelItemsOnly and gives the same address the table embeds.
    EXPECT_EQ(WholeListBasketLink(list, m_input), basket);
    // After the table come an icon link and a labelled link, both using the HTML-escaped basket
    // address.
    EXPECT_TRUE(
        t.HtmlText.endsWith(QStringLiteral("</tbody></table></body></html><br><a href=\"") + basket.toHtmlEscaped()
            + QStringLiteral("\" target=\"_blank\"><img src=\"https://www.orvex.example/cat/de_de/images/"
                             "icons/icon_cart.gif\"/></a>&nbsp;&nbsp;<td bgcolor=\"#FFFFFF\" ")
            + Td + QStringLiteral("<a style=\"color: #0091DC;\" href=\"") + basket.toHtmlEscaped()
            + QStringLiteral("\">Add to Online Basket</a></td>")));
    // Only selected lines appear, numbered by their place in the whole list. The basket label row
    // has no trailing CR LF.
    EXPECT_EQ(t.PlainText, QStringLiteral("2\t\r\n3\t\r\n5\t\r\nAdd to Online Basket\t"));
    // With SelItemsOnly the subject is the count of selected lines, 3. Otherwise the given title
    // is kept.
    EXPECT_EQ(HtmlTableSubject(list, m_options, QStringLiteral("List[5]")), QStringLiteral("3"));
    m_options.SelItemsOnly = false;
    EXPECT_EQ(HtmlTableSubject(list, m_options, QStringLiteral("List[5]")), QStringLiteral("List[5]"));
}

// Values from lists, customer files and services never become markup.
TEST_F(HtmlTableExportTest, OutsideValuesAreEscapedAndOnlyWebAddressesLink)
{
    struct Case {
        const char* ownLink;
        bool linked;
    };
    // Only the last two become links: an http scheme in any letter case with no markup characters.
    // Other schemes, scheme-less addresses and an address holding a quote and angle brackets stay
    // text.
    const Case cases[] = {{"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {"data:text/html,x", false},
        {"//evil.example/x", false}, {"https://ok.example/?q=\"><script>", false},
        {"https://ok.example/?q=1&r=2", true}, {"HTTP://ok.example/", true}};
    Tick({2});
    m_options.WithTableHeader = false;
    for (const Case& c : cases) {
        PartsList list;
        // The type cell holds markup and each case supplies an own link. The type text must be
        // escaped in HTML but stay raw in the plain text.
        list.Lines = {test::Line("1", {{PartsListCell::PartNo, "1"}, {PartsListCell::Type, "<img src=x onerror=y>"}},
            ColourWhite, true, c.ownLink)};
        const HtmlTable t = Build(list);
        EXPECT_FALSE(t.HtmlText.contains(QStringLiteral("<img"))) << c.ownLink;
        EXPECT_FALSE(t.HtmlText.contains(QStringLiteral("<script"))) << c.ownLink;
        EXPECT_TRUE(t.HtmlText.contains(QStringLiteral("&lt;img src=x onerror=y&gt;"))) << c.ownLink;
        EXPECT_EQ(t.HtmlText.contains(QStringLiteral("<a ")), c.linked) << c.ownLink;
        EXPECT_EQ(t.PlainText, QStringLiteral("<img src=x onerror=y>\t\r\n")) << c.ownLink;
    }
}

// The table of a list that uses every rule, read by an HTML parser: well nested, one cell per
// header in every row, only web addresses as links and pictures.
TEST_F(HtmlTableExportTest, EveryRuleTableParsesAsHtml)
{
    m_options.WithLineNumbers = true;
    m_options.ColourCodes = true;
    m_options.Photo = m_options.Drawing = m_options.Symbol = true;
    m_options.QuickData = true;
    m_options.BasketLink = true;
    m_options.Links.fill(true);
    m_options.ExtraLanguages[2].Checked = true;
    // Eleven columns are ticked, which the header count below expects.
    Tick({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14});
    const PartsList list = EveryRuleExportList(12);
    const HtmlTable t = Build(list);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("table.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(t.HtmlText.toUtf8());
    file.close();
    // A Python script parses the written file and prints JSON with parse errors, rows of cell
    // texts, link targets and image sources.
    const test::ProgramResult r = test::RunProgram(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(PARDEX_TEST_DATA_DIR "/export/parse-html.py"), file.fileName()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_TRUE(parsed[QStringLiteral("errors")].toArray().isEmpty()) << r.out.toStdString();
    const QJsonArray rows = parsed[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 1 + list.Lines.size());
    const QJsonArray header = rows[0].toArray();
    // #, three pictures, eleven columns, links in the program's language and in German, three values.
    ASSERT_EQ(header.size(), 1 + 3 + 11 + 2 + 3);
    EXPECT_EQ(header[15].toString(), QStringLiteral("Accessories "));
    for (const QJsonValue& row : rows)
        EXPECT_EQ(row.toArray().size(), header.size());
    // The parser returns decoded text, so the escaped type cell reads back as the raw value.
    EXPECT_EQ(rows[1].toArray()[4].toString(), QStringLiteral("3"));
    EXPECT_EQ(rows[1].toArray()[7].toString(), QStringLiteral("Cylinder <b>&"));
    for (const QJsonValue& link : parsed[QStringLiteral("links")].toArray())
        EXPECT_TRUE(IsWebAddress(link.toString())) << link.toString().toStdString();
    for (const QJsonValue& image : parsed[QStringLiteral("images")].toArray())
        EXPECT_TRUE(IsWebAddress(image.toString())) << image.toString().toStdString();
    // The text twin has the same rows, and the basket label after them.
    EXPECT_EQ(t.PlainText.count(QStringLiteral("\r\n")), rows.size());
    EXPECT_TRUE(t.PlainText.endsWith(QStringLiteral("Add to Online Basket\t")));
}

} // namespace
} // namespace pardex
