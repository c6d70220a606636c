/*
 * Checks the table that lists several products at once. Row and Captions build inputs from a part
 * number, and ColourCodeOf maps a row's kind and flags to a mark and a colour.
 * ComposeMultiProductTable turns rows, captions and ExportFormMulit options into SummaryBuffers: a
 * tab-separated text with CR LF line ends and matching HTML. Its last argument, when true, leaves
 * out protected additional products. QuickDataNames picks the data-sheet columns.
 */
#include "handover/MultiProductTable.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

MultiProductRow Row(const char* partNo, const char* kind = "")
{
    MultiProductRow r;
    r.PartNo = QString::fromUtf8(partNo);
    r.TypeCode = QStringLiteral("T-") + r.PartNo;
    r.Description = QStringLiteral("Desc ") + r.PartNo;
    r.PackagingUnit = QStringLiteral("1");
    r.Kind = QString::fromUtf8(kind);
    r.DataSheet.Url = QStringLiteral("https://h/ds/") + r.PartNo;
    r.SpareParts.Url = QStringLiteral("https://h/sp/") + r.PartNo;
    r.Basket.Url = QStringLiteral("https://h/b/") + r.PartNo;
    return r;
}

// Only group colour index 2 is set; ColourCodeOf receives its own groups array below.
MultiProductCaptions Captions()
{
    MultiProductCaptions c;
    c.SiteBase = QStringLiteral("https://h/");
    c.Photo = QStringLiteral("Photo");
    c.Symbol = QStringLiteral("Symbol");
    c.PartNo = QStringLiteral("Part no.");
    c.Type = QStringLiteral("Type");
    c.Description = QStringLiteral("Designation");
    c.PackagingUnit = QStringLiteral("PU");
    c.Links = QStringLiteral("Links");
    c.GroupColours[2] = QColor(0x12, 0x34, 0x56);
    return c;
}

TEST(MultiProductTableTest, ColourCodesByKind)
{
    // Groups are numbered from 1 while the array starts at 0: AdditionalGroup 3 gives the mark [3]
    // and the colour at index 2, #123456.
    const std::array<QColor, 9> groups {QColor(), QColor(), QColor(0x12, 0x34, 0x56)};
    MultiProductRow outdated = Row("1");
    outdated.Outdated = true;
    MultiProductRow additional = Row("2", "A");
    additional.AdditionalGroup = 3;
    // An outdated row is marked [X] in red, kinds F, X and T give [C], [V] and [T], and a row with
    // no kind gets no mark and white.
    const struct {
        MultiProductRow row;
        ColourCode code;
    } cases[] = {
        {outdated, {"[X]", "#D00019"}},
        {Row("3", "F"), {"[C]", "#00963C"}},
        {Row("4", "X"), {"[V]", "#FF9600"}},
        {Row("5", "T"), {"[T]", "#FFEBF3"}},
        {additional, {"[3]", "#123456"}},
        {Row("6"), {"", "#FFFFFF"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourCodeOf(c.row, groups), c.code) << c.row.PartNo.toStdString();
}

// Line numbers, the star and the colour codes each add a leading column, headed empty, by a star
// and empty. A core-range row shows [S] in the star column, and kind F shows [C] in the colour
// column.
TEST(MultiProductTableTest, HeaderAndRowsFollowTheOptions)
{
    ExportFormMulit o;
    o.CB_Symbol = o.CB_Drawing = false;
    o.CBWithLineNumbers = true;
    o.CB_Star = true;
    o.CB_ColourCodes = true;
    o.CB_DataSheet = true;
    MultiProductRow core = Row("163489");
    core.CoreRange = true;
    const SummaryBuffers out = ComposeMultiProductTable({core, Row("564212", "F")}, Captions(), o, false);
    // Every line, the header too, ends in a tab, and with only the data sheet chosen the links
    // column holds that bare address.
    EXPECT_EQ(out.Text.section(QLatin1String("\r\n"), 0, 0),
        QStringLiteral("\t\u2605\t\tPart no.\tType\tDesignation\tPU\tLinks\t"));
    EXPECT_EQ(out.Text.section(QLatin1String("\r\n"), 1, 1),
        QStringLiteral("1\t[S]\t\t163489\tT-163489\tDesc 163489\t1\thttps://h/ds/163489\t"));
    EXPECT_EQ(out.Text.section(QLatin1String("\r\n"), 2, 2),
        QStringLiteral("2\t\t[C]\t564212\tT-564212\tDesc 564212\t1\thttps://h/ds/564212\t"));
    // In HTML the [S] mark is a cell with the #0091DC background.
    EXPECT_TRUE(out.Html.contains(QLatin1String("<td bgcolor=\"#0091DC\" style=\"white-space:nowrap;padding-left:3px;"
                                                "padding-right:3px;border:1px solid\">[S]</td>")));
    // Icons come from the site base plus a fixed path, and each link is followed by two
    // non-breaking spaces.
    EXPECT_TRUE(out.Html.contains(QLatin1String("<a href=\"https://h/ds/163489\"><img src=\"https://h/cat/de_de/images/"
                                                "icons/icon_file.gif\"></a>&nbsp;&nbsp;")));
    EXPECT_TRUE(out.Html.contains(QLatin1String("border=\"0\" style=")));
    // One <tr> for the header and one per row.
    EXPECT_EQ(out.Html.count(QLatin1String("<tr>")), 3);
}

// Splitting on <tr> gives the text before the table, the header and then one piece per row: index
// 2 is the plain row, 3 the additional product and 4 the outdated one.
TEST(MultiProductTableTest, UnavailableLinksKeepTheirPlace)
{
    ExportFormMulit o;
    o.CB_Spare = true;
    o.CB_Add2Basket = true;
    MultiProductRow outdated = Row("3");
    outdated.Outdated = true;
    const SummaryBuffers out = ComposeMultiProductTable({Row("1"), Row("2", "A"), outdated}, Captions(), o, false);
    const QStringList rows = out.Html.split(QLatin1String("<tr>"));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2].count(QLatin1String("<img")), 2); // no photo or symbol of its own: the two link icons
    EXPECT_EQ(rows[3].count(QLatin1String("icon_")), 0);
    EXPECT_EQ(rows[3].count(QLatin1String("&nbsp;")), 4); // two unavailable links, two blanks each
    // An outdated product keeps its spare-parts link but loses the basket link.
    EXPECT_TRUE(rows[4].contains(QLatin1String("icon_tool.gif")));
    EXPECT_FALSE(rows[4].contains(QLatin1String("icon_cart.gif")));
}

// The fourth argument true leaves out rows of kind A from both the text and the HTML; false keeps
// them.
TEST(MultiProductTableTest, ProtectedAdditionalProductsAreLeftOut)
{
    ExportFormMulit o;
    const QList<MultiProductRow> rows {Row("1"), Row("SECRET-7", "A"), Row("2")};
    EXPECT_FALSE(ComposeMultiProductTable(rows, Captions(), o, true).Text.contains(QLatin1String("SECRET-7")));
    EXPECT_FALSE(ComposeMultiProductTable(rows, Captions(), o, true).Html.contains(QLatin1String("SECRET-7")));
    EXPECT_TRUE(ComposeMultiProductTable(rows, Captions(), o, false).Text.contains(QLatin1String("SECRET-7")));
}

TEST(MultiProductTableTest, DataSheetColumnsComeFromTheFirstHundredRows)
{
    QList<MultiProductRow> rows;
    // All 102 rows have Stroke, only row 101 has Late, and row 3 adds Bore< below.
    for (int i = 0; i < 102; ++i) {
        MultiProductRow r = Row(QByteArray::number(i).constData());
        r.Features[0] = {QStringLiteral("Stroke"), QString::number(i)};
        if (i == 101)
            r.Features[1] = {QStringLiteral("Late"), QStringLiteral("x")};
        rows << r;
    }
    rows[3].Features[1] = {QStringLiteral("Bore<"), QStringLiteral("32")};
    // Names come from the first hundred rows, in order of first appearance and each once, so Late,
    // found only in row 101, is not among them.
    EXPECT_EQ(QuickDataNames(rows), (QStringList {"Stroke", "Bore<"}));
    ExportFormMulit o;
    o.CB_QuickData = true;
    o.PicturesEnabled = true;
    const SummaryBuffers out = ComposeMultiProductTable(rows.mid(0, 5), Captions(), o, false);
    EXPECT_TRUE(out.Html.contains(QLatin1String("<b>Bore&lt;</b>")));
    EXPECT_TRUE(out.Text.section(QLatin1String("\r\n"), 4, 4).endsWith(QLatin1String("\t3\t32\t")));
    // After PrepareForRows(150) the 102-row table has no data-sheet columns at all.
    o.PrepareForRows(150);
    EXPECT_FALSE(ComposeMultiProductTable(rows, Captions(), o, false).Html.contains(QLatin1String("Stroke")));
}

} // namespace
} // namespace pardex
