/*
 * Builds the multi-row summary as one HTML table and, in the same pass, as TAB-separated text
 * lines ending in CRLF. ComposeMultiProductTable first drops the additional rows when they are
 * protected, then decides the columns from the options. Each wanted column writes its HTML header
 * cell and records its caption for the text header, so both outputs have the same columns. Every
 * row then appends its cells in the same order and under the same conditions as the header.
 * ColourCodeOf feeds the colour-code column, QuickDataNames the data-sheet feature columns, and
 * the helpers escape values before they reach the HTML.
 */
#include "handover/MultiProductTable.h"

#include "handover/HtmlText.h"

namespace pardex {
namespace {

// Shared by the data cells and the link-icon cell; the link cell uses it without a background
// colour.
const QLatin1String CellStyle("white-space:nowrap;padding-left:3px;padding-right:3px;border:1px solid");

QString HeaderCell(const QString& caption)
{
    // The caption is escaped. An empty caption still makes a header cell, so the line-number and
    // colour-code columns keep their place above the data.
    return QLatin1String("<th style=\"white-space:nowrap;padding-left:3px;padding-right:3px;text-align: left; "
                         "border-left:1px solid;border-right:1px solid;border-bottom:2px solid;\" width=\"50%\"><b>")
        + HtmlEscape(caption) + QLatin1String("</b> </th>");
}

// A cell with a colour, or with a link when one is given (innerHtml is already escaped).
QString Cell(const QString& innerHtml, const QString& colour = QStringLiteral("#FFFFFF"))
{
    // Only the colour is escaped here; innerHtml is inserted as given, so callers must escape
    // plain values first (the plain lambda does this).
    return QLatin1String("<td bgcolor=\"") + HtmlEscape(colour) + QLatin1String("\" style=\"") + CellStyle
        + QLatin1String("\">") + innerHtml + QLatin1String("</td>");
}

QString ImageCell(const QString& url)
{
    // An address that IsWebLink rejects, an empty one included, gives an empty white cell, so the
    // row keeps as many cells as the header.
    if (!IsWebLink(url))
        return Cell(QString());
    return Cell(QLatin1String("<img height=\"60\" src=\"") + HtmlEscape(url) + QLatin1String("\">"));
}

} // namespace

ColourCode ColourCodeOf(const MultiProductRow& row, const std::array<QColor, 9>& groupColours)
{
    // The tests run in this order, so being outdated wins over the kind: an outdated "F" row shows
    // "[X]" on red, not "[C]" on green.
    if (row.Outdated || row.Kind == QLatin1String("O"))
        return {QStringLiteral("[X]"), QStringLiteral("#D00019")};
    if (row.Kind == QLatin1String("F"))
        return {QStringLiteral("[C]"), QStringLiteral("#00963C")};
    if (row.Kind == QLatin1String("X"))
        return {QStringLiteral("[V]"), QStringLiteral("#FF9600")};
    if (row.Kind == QLatin1String("T"))
        return {QStringLiteral("[T]"), QStringLiteral("#FFEBF3")};
    // Group 3 gives "[3]" on groupColours[2] as upper-case "#RRGGBB". Group 0 or any group above 9
    // falls through to the empty white code.
    if (row.IsAdditional() && row.AdditionalGroup >= 1 && row.AdditionalGroup <= 9)
        return {QStringLiteral("[%1]").arg(row.AdditionalGroup),
            groupColours[size_t(row.AdditionalGroup - 1)].name(QColor::HexRgb).toUpper()};
    return {QString(), QStringLiteral("#FFFFFF")};
}

QStringList QuickDataNames(const QList<MultiProductRow>& rows)
{
    QStringList names;
    // Only the first QuickDataRowLimit rows are read. Names keep the order of their first
    // appearance, empty and repeated names are skipped, and no name is added once
    // QuickDataNameLimit is reached.
    for (qsizetype i = 0; i < rows.size() && i < QuickDataRowLimit; ++i)
        for (const TopFeature& f : rows[i].Features)
            if (!f.Name.isEmpty() && !names.contains(f.Name) && names.size() < QuickDataNameLimit)
                names << f.Name;
    return names;
}

SummaryBuffers ComposeMultiProductTable(const QList<MultiProductRow>& allRows, const MultiProductCaptions& c,
    const ExportFormMulit& o, bool additionalProtected)
{
    // The filter runs first, so line numbers, the 100-row feature limit and the feature names
    // count only the rows that are shown.
    QList<MultiProductRow> rows;
    for (const MultiProductRow& row : allRows)
        if (!(additionalProtected && row.IsAdditional()))
            rows << row;
    const bool pictures = o.PicturesEnabled;
    // Feature columns need both the quick-data option and pictures; otherwise the list is empty
    // and neither headers nor cells are written for features.
    const QStringList features = (o.CB_QuickData && pictures) ? QuickDataNames(rows) : QStringList();
    // A single icon cell holds all links, so any one link option is enough to show the column.
    const bool linksColumn = o.CB_Doku || o.CB_Manual || o.CB_DataSheet || o.CB_RelDataSheet || o.CB_Acc || o.CB_CAD
        || o.CB_EPLAN || o.CB_Spare || o.CB_Add2Basket;

    SummaryBuffers out;
    out.Html = QStringLiteral(
        "<table role=\"presentation\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
        "style=\"white-space:nowrap;border-collapse:collapse;border-color:black;border-bottom:2px solid; "
        "color:#000000;font-family: Arial,Geneva,Helvetica,sans-serif;font-size: 11px;\"><thead><tr>");
    QStringList header;
    // Writes the HTML header cell and records the caption for the text header in one step, which
    // keeps the two headers in step.
    const auto column = [&](bool wanted, const QString& caption) {
        if (!wanted)
            return;
        out.Html += HeaderCell(caption);
        header << caption;
    };
    column(o.CBWithLineNumbers, QString());
    column(o.CB_Star, QStringLiteral("\u2605"));
    column(o.CB_ColourCodes, QString());
    column(o.CB_Drawing && pictures, c.Photo);
    column(o.CB_Symbol && pictures, c.Symbol);
    column(o.CB_PartNo, c.PartNo);
    column(o.CB_Type, c.Type);
    column(o.CB_Description, c.Description);
    column(o.CB_PackagingUnit, c.PackagingUnit);
    // An additional-information column needs its option and a non-empty title. The row loop below
    // repeats exactly this test, so cells line up under their headers.
    for (size_t i = 0; i < c.AddInfo.size(); ++i)
        column(o.CB_AddInfoMulit[i] && !c.AddInfo[i].isEmpty(), c.AddInfo[i]);
    column(linksColumn, c.Links);
    for (const QString& name : features)
        column(true, name);
    out.Html += QLatin1String("</tr></thead><tbody>");
    // Each caption is followed by a TAB, empty ones included, so the text columns stay aligned and
    // each line ends with a TAB before the CRLF.
    for (const QString& caption : header)
        out.Text += caption + u'\t';
    out.Text += QLatin1String("\r\n");

    // Counts the shown rows from 1. The feature cells below also use it against QuickDataRowLimit.
    int lineNumber = 0;
    for (const MultiProductRow& row : rows) {
        ++lineNumber;
        QStringList text;
        out.Html += QLatin1String("<tr>");
        // The value goes escaped into the HTML cell and unchanged into the text line.
        const auto plain = [&](const QString& value, const QString& colour = QStringLiteral("#FFFFFF")) {
            out.Html += Cell(HtmlEscape(value), colour);
            text << value;
        };
        if (o.CBWithLineNumbers)
            plain(QString::number(lineNumber));
        if (o.CB_Star)
            row.CoreRange ? plain(QStringLiteral("[S]"), QStringLiteral("#0091DC")) : plain(QString());
        if (o.CB_ColourCodes) {
            const ColourCode code = ColourCodeOf(row, c.GroupColours);
            plain(code.Text, code.Colour);
        }
        if (o.CB_Drawing && pictures) {
            // The text line gets the raw address even when ImageCell writes an empty cell for a
            // non-web address.
            out.Html += ImageCell(row.PhotoUrl);
            text << row.PhotoUrl;
        }
        if (o.CB_Symbol && pictures) {
            out.Html += ImageCell(row.SymbolUrl);
            text << row.SymbolUrl;
        }
        if (o.CB_PartNo)
            plain(row.PartNo);
        if (o.CB_Type)
            plain(row.TypeCode);
        if (o.CB_Description)
            plain(row.Description);
        if (o.CB_PackagingUnit)
            plain(row.PackagingUnit);
        for (size_t i = 0; i < c.AddInfo.size(); ++i)
            if (o.CB_AddInfoMulit[i] && !c.AddInfo[i].isEmpty())
                plain(row.AddInfo[i]);
        if (linksColumn) {
            QString icons;
            QStringList addresses;
            // A wanted link always adds two non-breaking spaces, even when it is unavailable or
            // not a web link. Only an available web link adds its icon and puts its address into
            // the text.
            const auto link = [&](bool wanted, const SummaryLink& l, const char* icon, bool available = true) {
                if (!wanted)
                    return;
                if (available && IsWebLink(l.Url)) {
                    icons += QLatin1String("<a href=\"") + HtmlEscape(l.Url) + QLatin1String("\"><img src=\"")
                        + HtmlEscape(IconAddress(c.SiteBase, QLatin1String(icon))) + QLatin1String("\"></a>");
                    addresses << l.Url;
                }
                icons += QLatin1String("&nbsp;&nbsp;");
            };
            const bool additional = row.IsAdditional();
            link(o.CB_Doku, row.Documentation, "icon_doc.gif");
            link(o.CB_Manual, row.Manual, "icon_catalog.gif");
            link(o.CB_DataSheet, row.DataSheet, "icon_file.gif");
            link(o.CB_RelDataSheet && row.ReliabilityListed, row.RelDataSheet, "icon_options.gif");
            link(o.CB_Acc, row.Accessories, "icon_accessories.gif");
            link(o.CB_CAD, row.Cad, "icon_cad.gif");
            link(o.CB_EPLAN, row.Eplan, "icon_link_external.gif");
            // Spare parts are not offered for additional rows. The basket is not offered for
            // additional rows or for outdated rows.
            link(o.CB_Spare, row.SpareParts, "icon_tool.gif", !additional);
            link(o.CB_Add2Basket, row.Basket, "icon_cart.gif", !additional && !row.Outdated);
            out.Html
                += QLatin1String("<td style=\"") + CellStyle + QLatin1String("\">") + icons + QLatin1String("</td>");
            // The addresses are joined with blanks into one text cell; with no usable link this
            // cell is empty.
            text << addresses.join(u' ');
        }
        for (const QString& name : features) {
            QString value;
            // Rows after the 100th get empty feature cells, which matches QuickDataNames reading
            // only the first 100 rows. If a row lists a name twice, the later value is kept.
            if (lineNumber <= QuickDataRowLimit)
                for (const TopFeature& f : row.Features)
                    if (f.Name == name)
                        value = f.Value;
            plain(value);
        }
        out.Html += QLatin1String("</tr>");
        // Like the header, every value is followed by a TAB.
        for (const QString& t : text)
            out.Text += t + u'\t';
        out.Text += QLatin1String("\r\n");
    }
    out.Html += QLatin1String("</tbody></table>");
    return out;
}

} // namespace pardex
