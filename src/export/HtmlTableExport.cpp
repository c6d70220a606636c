/*
 * Builds one parts list as an HTML table and, in the same pass, as tab-separated plain text.
 * TableWriter appends each cell to Html and, for cells that carry text, the value plus a TAB to
 * Plain; EndRow closes a plain row with CR LF. BuildHtmlTable first gathers the exported lines
 * with their one-based positions in the whole list. It then writes the optional header row and one
 * row per line (line number, pictures, ticked columns, link cells per language, data-sheet
 * values), closes the document, and appends the whole-list basket link that WholeListBasketLink
 * builds. Embedded pictures and picture headers feed only the HTML text.
 */
#include "export/HtmlTableExport.h"

#include "catalogue/ProductRecord.h"
#include "detail/Media.h"
#include "services/UrlEncoding.h"

namespace pardex {

namespace {

// The opening with a header row; DocumentStartNoHeader differs only by a line break before the
// table.
const QLatin1String DocumentStart(
    "<html><head></head><body><table cellspacing=\"0\" cellpadding=\"10\" border=\"0\" "
    "style=\"white-space:nowrap;border-collapse:collapse;border-color:black;border-bottom:2px solid; "
    "color:#000000;font-family: Arial,Geneva,Helvetica,sans-serif;font-size: 11px;\">");
const QLatin1String DocumentStartNoHeader(
    "<html><head></head><body><br><table cellspacing=\"0\" cellpadding=\"10\" border=\"0\" "
    "style=\"white-space:nowrap;border-collapse:collapse;border-color:black;border-bottom:2px solid; "
    "color:#000000;font-family: Arial,Geneva,Helvetica,sans-serif;font-size: 11px;\">");
// Opens a bold left-aligned header cell; HeaderCellEnd closes the bold text and the cell.
const QLatin1String HeaderCellStart(
    "<th style=\"white-space:nowrap;padding-left:3px;padding-right:3px;text-align: left; "
    "border-left:1px solid;border-right:1px solid;border-bottom:2px solid;\" width=\"50%\"><b>");
const QLatin1String HeaderCellEnd("</b> </th>");
// Ends with the closing '>' of a td tag, so callers write "<td bgcolor=…" themselves and append
// the value directly after it.
const QLatin1String CellStyle("style=\"white-space:nowrap;padding-left:3px;padding-right:3px;border:1px solid\">");
const QLatin1String PictureCellStart(
    "<td align=\"center\" style=\"white-space:nowrap;padding-left:3px;padding-right:3px;border:1px solid\">");
const QLatin1String LinksCellStart(
    "<td style=\"white-space:nowrap;padding-left:3px;padding-right:3px;border:1px solid\">");
// Closes the tbody opened before the first row; the basket link cells are appended after this end.
const QLatin1String DocumentEnd("</tbody></table></body></html><br>");
const QLatin1String White("#FFFFFF");
// Separates the icons in a links cell and stands in for an icon whose address is unusable.
const QLatin1String Blanks("&nbsp;&nbsp;");

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Writes both texts of one table.
class TableWriter {
public:
    // Keeps a reference to input, so input must outlive the writer; IconLink reads its
    // Links->SiteBase.
    TableWriter(const ExportInput& input)
        : m_in(input)
    {
    }

    QString Html;
    QString Plain;

    // Every value is followed by a TAB, the last of a row too, so a plain row ends in TAB CR LF.
    void Text(const QString& value) { Plain += value + u'\t'; }
    void EndRow() { Plain += QStringLiteral("\r\n"); }

    // text is false for the picture headers, whose cells put nothing into the plain text either.
    void HeaderCell(const QString& caption, bool text)
    {
        Html += HeaderCellStart + Escaped(caption) + HeaderCellEnd;
        if (text)
            Text(caption);
    }

    void PlainCell(const QString& colour, const QString& value)
    {
        Html += QLatin1String("<td bgcolor=\"") + colour + QLatin1String("\" ") + CellStyle + Escaped(value)
            + QLatin1String("</td>");
        Text(value);
    }

    // A linked cell; an address that is empty or no web address gives a plain cell.
    void LinkedCell(const QString& colour, const QString& address, const QString& value)
    {
        // The fallback still writes the value to Plain, so a line's plain values stay in step with
        // the header whatever the address.
        if (!IsWebAddress(address)) {
            PlainCell(colour, value);
            return;
        }
        Html += QLatin1String("<td bgcolor=\"") + colour + QLatin1String("\" ") + CellStyle
            + QLatin1String("<a style=\"color: #0091DC;\" href=\"") + Escaped(address) + QLatin1String("\">")
            + Escaped(value) + QLatin1String("</a></td>");
        Text(value);
    }

    // HTML only: an unusable address leaves an empty centred cell, and the image is shown 30 high,
    // linked to itself.
    void PictureCell(const QString& address)
    {
        Html += PictureCellStart;
        if (IsWebAddress(address))
            Html += QLatin1String("<a href=\"") + Escaped(address)
                + QLatin1String("\" target=\"_blank\"><img height=\"30\" src=\"") + Escaped(address)
                + QLatin1String("\"/></a>");
        Html += QLatin1String("</td>");
    }

    // One icon link (its address also as text when asked); nothing usable gives the two blanks alone.
    void IconLink(const QString& address, const QString& icon, bool text = true)
    {
        // Nothing goes into Plain here, so a line's plain text holds only the usable link
        // addresses.
        if (!IsWebAddress(address)) {
            Html += Blanks;
            return;
        }
        // The icon image is fetched from the site base plus a fixed icon folder.
        Html += QLatin1String("<a href=\"") + Escaped(address) + QLatin1String("\" target=\"_blank\"><img src=\"")
            + Escaped(m_in.Links->SiteBase + QLatin1String("cat/de_de/images/icons/") + icon)
            + QLatin1String("\"/></a>") + Blanks;
        if (text)
            Text(address);
    }

private:
    const ExportInput& m_in;
};

// The cell colour of a line: white, or with colour codes the line's own colour.
QString CellColour(const ExportOptions& o, const PartsListLine& line)
{
    // Line numbers, pictures and data-sheet values ignore this and always use White.
    return o.ColourCodes ? ColourRgbText(line.Links.Colour) : QString(White);
}

// A line without a product record, or a record with an empty id, gives an empty address and so an
// empty picture cell; any kind other than Photo and Symbol reads SigId.
QString PictureAddress(const LinkContext& c, const ProductRecord* row, MediaKind kind)
{
    if (!row)
        return QString();
    const QString& id = kind == MediaKind::Photo ? row->PicId : kind == MediaKind::Symbol ? row->SymId : row->SigId;
    return id.isEmpty() ? QString() : MediaAddress(c.SiteBase, kind, id);
}

} // namespace

QString WholeListBasketLink(const PartsList& list, const ExportInput& input)
{
    const LinkContext& c = *input.Links;
    QString address = BasketBase(c) + QLatin1String("/addtobasket/wrap?");
    for (qsizetype i = 0; i < list.Lines.size(); ++i) {
        const PartsListLine& line = list.Lines[i];
        if (input.Options->SelItemsOnly && !line.Selected)
            continue;
        const QString n = QString::number(i + 1);
        address += QLatin1String("&m_") + n + u'=' + UrlEncode(line[PartsListCell::PartNo]) + QLatin1String("&q_") + n
            + u'=' + UrlEncode(line.Quantity);
        const ProductRecord* row = input.Products->FindByKey(line[PartsListCell::PartNo]);
        if (!row)
            continue;
        if (row->OrderKind == QLatin1String("F"))
            address += QLatin1String("&ic1_") + n + u'=' + UrlEncode(line[PartsListCell::ID1]) + QLatin1String("&ic2_")
                + n + u'=' + UrlEncode(line[PartsListCell::ID2]);
        else if (row->OrderKind == QLatin1String("X"))
            address += QLatin1String("&xm_") + n + u'=' + UrlEncode(line[PartsListCell::Stroke]);
    }
    // The tracking suffix always comes last, after every line's parameters.
    return address + c.TrackingSuffix;
}

QString HtmlTableSubject(const PartsList& list, const ExportOptions& options, const QString& tabCaption)
{
    return options.SelItemsOnly ? QString::number(list.SelectedCount()) : tabCaption;
}

HtmlTable BuildHtmlTable(const PartsList& list, const ExportInput& input)
{
    const ExportOptions& o = *input.Options;
    const ExportLabels& labels = *input.Labels;
    const LinkContext& c = *input.Links;
    TableWriter w(input);

    // The exported lines with their positions in the whole list.
    QList<const PartsListLine*> lines;
    // Parallel to lines: numbers[k] is the one-based whole-list position of lines[k].
    QList<int> numbers;
    for (qsizetype i = 0; i < list.Lines.size(); ++i) {
        if (o.SelItemsOnly && !list.Lines[i].Selected)
            continue;
        lines.append(&list.Lines[i]);
        numbers.append(int(i + 1));
    }
    DataSheetValues dataSheets;
    // The limit counts the whole list, not the exported lines: a 150-line list with 5 selected
    // still gets no values, and dataSheets stays default-constructed.
    if (o.QuickData && list.Lines.size() < 100)
        dataSheets = CollectDataSheetValues(lines, *input.Products, input.DataSheets);

    const QList<int> columns = o.TickedColumns();
    const QList<int> extraLanguages = o.TickedExtraLanguages();
    const bool anyLink = o.AnyLink();
    const QStringList& localePaths = ExtraLanguageLocalePaths();
    const QStringList& languageNames = ExtraLanguageDisplayNames();

    // The table opening is written even without a header; only the header row depends on
    // WithTableHeader.
    w.Html = o.WithTableHeader ? QString(DocumentStart) : QString(DocumentStartNoHeader);
    if (o.WithTableHeader) {
        w.Html += QLatin1String("<thead><tr>");
        if (o.WithLineNumbers)
            w.HeaderCell(QStringLiteral("#"), true);
        if (o.Photo)
            w.HeaderCell(labels.Photo, false);
        if (o.Drawing)
            w.HeaderCell(labels.Drawing, false);
        if (o.Symbol)
            w.HeaderCell(labels.Symbol, false);
        for (const int column : columns)
            w.HeaderCell(labels.ColumnCaption(column), true);
        // All program-language links share one column headed by the accessories label; each ticked
        // extra language adds a column such as "Accessories [name]".
        if (anyLink) {
            w.HeaderCell(labels.Accessories, true);
            for (const int language : extraLanguages)
                w.HeaderCell(labels.Accessories + QStringLiteral(" [") + languageNames[language] + u']', true);
        }
        for (const QString& name : dataSheets.Names)
            w.HeaderCell(name, true);
        // Ends the plain header row; without a table header the plain text starts directly with
        // the first line.
        w.EndRow();
        w.Html += QLatin1String("</tr></thead>");
    }

    w.Html += QLatin1String("<tbody>");
    // The position of ID1 (column 4) in the user's order; id2Follows is true when the entry right
    // after it, whichever column that holds, is ticked.
    const int id1Position = o.PositionOf(4);
    const bool id2Follows
        = id1Position >= 0 && id1Position + 1 < ExportColumnCount && o.Columns[size_t(id1Position + 1)].Checked;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const PartsListLine& line = *lines[k];
        const int number = numbers[k];
        // May be null; PictureAddress then gives empty addresses.
        const ProductRecord* row = input.Products->FindByKey(line[PartsListCell::PartNo]);
        const QString colour = CellColour(o, line);
        const QString catalogueLink = LineCatalogueLink(c, line);
        w.Html += QLatin1String("<tr>");
        // The whole-list position, so selected-only exports keep the numbers the list shows.
        if (o.WithLineNumbers)
            w.PlainCell(White, QString::number(number));
        // The same order as the picture header cells: photo, drawing (small picture), symbol.
        const std::pair<bool, MediaKind> pictures[]
            = {{o.Photo, MediaKind::Photo}, {o.Drawing, MediaKind::SmallPicture}, {o.Symbol, MediaKind::Symbol}};
        for (const auto& [wanted, kind] : pictures) {
            if (!wanted)
                continue;
            const QString address = PictureAddress(c, row, kind);
            // With AsLinks a usable address becomes a linked cell showing the address; otherwise
            // the picture is embedded, or the cell is left empty.
            if (o.AsLinks && IsWebAddress(address))
                w.LinkedCell(White, address, address);
            else
                w.PictureCell(address);
        }
        for (const int column : columns) {
            const QString& value = line.ColumnText(column);
            if (column == 2 || column == 5) { // Type, ID2
                w.LinkedCell(colour, catalogueLink, value);
            } else if (column == 4) { // ID1
                const QString& id2 = line[PartsListCell::ID2];
                w.LinkedCell(
                    colour, catalogueLink, !id2.isEmpty() && !id2Follows ? value + QStringLiteral(" | ") + id2 : value);
            } else if (const int n = AddInfoNumberOfColumn(column)) {
                const AddInfoExportRule& rule = input.AddInfo[size_t(n - 1)];
                if (rule.Alternatives && !value.isEmpty())
                    w.LinkedCell(colour, value.section(u';', 0, 0).trimmed(), value);
                else if (!rule.Loaded || (rule.Restricted && !rule.Alternatives && number >= 11))
                    w.PlainCell(colour, QString());
                else
                    w.PlainCell(colour, value);
            } else {
                w.PlainCell(colour, value);
            }
        }
        if (anyLink) {
            // Fetched once per line and reused for every language's link cell.
            const LinkProduct product = input.Products->LinkFacts(line[PartsListCell::PartNo]);
            w.Html += LinksCellStart;
            // One cell holds an icon for each ticked kind, in kind order, addressed in the
            // program's locale.
            for (int kind = 0; kind < ExportLinkCount; ++kind)
                if (o.Links[size_t(kind)])
                    w.IconLink(ExportLinkAddress(c, kind, line, product, c.LocaleCode), ExportLinkIcon(kind));
            w.Html += QLatin1String("</td>");
            // One cell per ticked extra language, holding only the multi-language kinds addressed
            // in that language's locale path.
            for (const int language : extraLanguages) {
                w.Html += LinksCellStart;
                for (int kind = 0; kind < ExportLinkCount; ++kind)
                    if (o.Links[size_t(kind)] && IsMultiLanguageLink(kind))
                        w.IconLink(
                            ExportLinkAddress(c, kind, line, product, localePaths[language]), ExportLinkIcon(kind));
                w.Html += QLatin1String("</td>");
            }
        }
        // k indexes the exported lines, the same list the values were collected from.
        for (const QString& name : dataSheets.Names)
            w.PlainCell(White, dataSheets.ValueOf(size_t(k), name));
        w.Html += QLatin1String("</tr>");
        w.EndRow();
    }
    w.Html += DocumentEnd;

    // The basket link follows the closed table: an icon without plain text, then a linked label
    // cell that adds the label and a TAB to Plain with no row end.
    if (o.BasketLink) {
        const QString address = WholeListBasketLink(list, input);
        w.IconLink(address, ExportLinkIcon(int(ExportLinkKind::OnlineBasket)), false);
        w.LinkedCell(White, address, labels.AddToBasket);
    }
    return HtmlTable {w.Html, w.Plain};
}

} // namespace pardex
