/*
 * Writes the one-product summary into two buffers at the same time: plain text with CRLF line
 * ends, and HTML. AddSummaryLine and PrepareTableLine are the small writers; each call adds one
 * line to both buffers and escapes only for the HTML. ComposeSummary writes a row of pictures,
 * then the header from PrepareHeaderForClipboard, a table of title and value lines, and a table of
 * link rows. The bordered flag switches between two layouts. ShareLinkText uses the same header
 * and line writer for a link-menu item.
 */
#include "handover/ProductSummary.h"

#include "handover/HtmlText.h"

#include <QUrl>

namespace pardex {
namespace {

const QLatin1String CrLf("\r\n");
const QLatin1String TableLineCell(
    "<td style=\"white-space:nowrap;padding-left:3px;padding-right:3px;border:1px solid\">");

// An image address built from an identifier of the catalogue; the identifier is percent-encoded
// so that it stays one path step.
QString PictureAddress(const QString& siteBase, const char* folder, const QString& id, const char* extension)
{
    // For example, an identifier "a/b" becomes "a%2Fb", so it cannot add another folder step to
    // the address.
    return siteBase + QLatin1String(folder) + QString::fromUtf8(QUrl::toPercentEncoding(id)) + QLatin1String(extension);
}

void PrepareTableLine(SummaryBuffers& out, const QString& title, const QString& value)
{
    // The text form is "title : value"; only the HTML form is escaped.
    out.Html += QLatin1String("<tr>") + TableLineCell + HtmlEscape(title) + QLatin1String("</td>") + TableLineCell
        + HtmlEscape(value) + QLatin1String("</td></tr>");
    out.Text += title + QLatin1String(" : ") + value + CrLf;
}

} // namespace

QString IconAddress(const QString& siteBase, const QString& iconFile)
{
    // Nothing is inserted between the parts, so siteBase must end with "/".
    return siteBase + QLatin1String("cat/de_de/images/icons/") + iconFile;
}

void AddSummaryLine(
    SummaryBuffers& out, const QString& siteBase, const QString& text, const QString& link, const QString& icon)
{
    out.Text += text;
    // An empty link leaves the text line bare. A given link is added after " --> " even when it is
    // not a web address.
    if (!link.isEmpty())
        out.Text += QLatin1String(" --> ") + link;
    out.Text += CrLf;
    // Without a link the text is only escaped; with one, HtmlLink decides how it is written.
    out.Html += link.isEmpty() ? HtmlEscape(text) : HtmlLink(text, link);
    if (!icon.isEmpty())
        out.Html += QLatin1String(" <img src=\"") + HtmlEscape(IconAddress(siteBase, icon)) + QLatin1String("\">");
    out.Html += QLatin1String("<br>");
}

void PrepareHeaderForClipboard(const SummaryProduct& p, SummaryBuffers& out)
{
    // Three cases: with no EditID1, the description and type are written with the product-page
    // link; when the first two characters of EditID1 and TypeCode match, they are written without
    // a link; otherwise only the description is written.
    const QString descriptionAndType = p.Description + u' ' + p.TypeCode;
    if (p.EditID1.isEmpty())
        AddSummaryLine(out, p.SiteBase, descriptionAndType, p.ProductPageLink);
    else if (p.EditID1.left(2) == p.TypeCode.left(2))
        AddSummaryLine(out, p.SiteBase, descriptionAndType);
    else
        AddSummaryLine(out, p.SiteBase, p.Description);
    // Adds a blank line to the text. The bold tag opened here is closed after the part-number
    // line.
    out.Text += CrLf;
    out.Html += QLatin1String("<b>");
    // Kind "X" shows the type code with its length, linked to the product page. Kind "F" shows the
    // bare type code. Other kinds show EditID1 when it equals the part number, else the type code,
    // and then EditID2 when that field is visible and not empty.
    if (p.Kind == QLatin1String("X")) {
        AddSummaryLine(out, p.SiteBase, p.TypeCodeWithLength, p.ProductPageLink);
    } else if (p.Kind == QLatin1String("F")) {
        AddSummaryLine(out, p.SiteBase, p.TypeCode);
    } else {
        AddSummaryLine(out, p.SiteBase, p.EditID1 == p.PartNo ? p.EditID1 : p.TypeCode);
        if (p.EditID2Visible && !p.EditID2.isEmpty())
            AddSummaryLine(out, p.SiteBase, p.EditID2);
    }
    // The star icon is added only in the HTML; the text buffer gets just the part number.
    AddSummaryLine(out, p.SiteBase, p.PartNo, {}, p.Star ? QStringLiteral("icon_seg_s_blue.png") : QString());
    out.Text += CrLf;
    out.Html += QLatin1String("</b><br>");
}

SummaryBuffers ComposeSummary(const SummaryProduct& p, const ExportFormMulit& o, bool bordered)
{
    SummaryBuffers out;
    out.Html = bordered ? QLatin1String("<body><br><table style=\"border: currentColor\" width=\"100%\"><tr>")
                        : QLatin1String("<body><br><table border=\"0\"><tr>");
    // The address is built before the photo test because the unbordered logo cell below links to
    // it even when no photo is shown.
    const QString photo = PictureAddress(p.SiteBase, "cat/xktl/data/PIC/", p.PhotoId, ".jpg");
    if (o.CB_Drawing && !p.PhotoId.isEmpty()) {
        out.Text += photo + CrLf;
        const QString src = HtmlEscape(photo);
        // The bordered layout shows plain images (heights 100 and 60). The other layout links each
        // image to itself in a new window, with larger heights of 150 and 100.
        if (bordered)
            out.Html += QLatin1String("<td style=\"border: currentColor\"><img height = \"100\" src=\"") + src
                + QLatin1String("\"></td>");
        else
            out.Html += QLatin1String("<td><a href=\"") + src
                + QLatin1String("\" target=\"_blank\"><img height=\"150\" src=\"") + src
                + QLatin1String("\"></a></td>");
    }
    if (o.CB_Symbol && !p.SymbolId.isEmpty()) {
        const QString symbol = PictureAddress(p.SiteBase, "cat/xktl/data/SY1/", p.SymbolId, ".png");
        out.Text += symbol + CrLf;
        const QString src = HtmlEscape(symbol);
        if (bordered)
            out.Html += QLatin1String("<td style=\"border: currentColor\"><img height = \"60\" src=\"") + src
                + QLatin1String("\"></td>");
        else
            out.Html += QLatin1String("<td valign=\"bottom\"><a href=\"") + src
                + QLatin1String("\" target=\"_blank\"><img height=\"100\" src=\"") + src
                + QLatin1String("\"></a></td>");
    }
    if (!bordered)
        out.Html += QLatin1String("<td valign=\"top\" align=\"right\"><a href=\"") + HtmlEscape(photo)
            + QLatin1String("\" target=\"_blank\"><img src=\"")
            + HtmlEscape(p.SiteBase + QLatin1String("cat/de_de/images/logo.png")) + QLatin1String("\"></a></td>");
    // The font opened here stays open until the closing tag at the end of the summary.
    out.Html += QLatin1String("</tr></table><br><br>") + QLatin1String(SummaryFont);

    PrepareHeaderForClipboard(p, out);

    out.Html += QLatin1String(
        "<table cellpadding=\"1\" style=\"white-space:nowrap;border-collapse:collapse;border-color:black;"
        "border-bottom:2px solid; color:#000000;font-family: Arial,Geneva,Helvetica,sans-serif;font-size: "
        "11px;\"><tbody>");
    if (o.CB_PartNo)
        PrepareTableLine(out, p.PartNoCaption, p.PartNo);
    if (o.CB_PackagingUnit)
        PrepareTableLine(out, p.PackagingUnitCaption, p.Quantity);
    // A line is written only when its option, title and value are all present; a column without a
    // title is never written.
    for (size_t i = 0; i < p.AddInfo.size(); ++i)
        if (o.CB_AddInfoMulit[i] && !p.AddInfo[i].Title.isEmpty() && !p.AddInfo[i].Value.isEmpty())
            PrepareTableLine(out, p.AddInfo[i].Title, p.AddInfo[i].Value);
    // The customer number depends only on the customer key being selected, not on any export
    // option.
    if (p.CustomerKeySelected)
        PrepareTableLine(out, p.CustomerNumber.Title, p.CustomerNumber.Value);
    // Here only the quick-data option decides; the caller fills Features or leaves it empty.
    if (o.CB_QuickData)
        for (const TopFeature& f : p.Features)
            if (!f.Name.isEmpty())
                PrepareTableLine(out, f.Name, f.Value);
    out.Html += QLatin1String("</tbody> </table><br>");
    // Ends the text table with a rule of 36 dashes.
    out.Text += QString(36, u'-') + CrLf;

    out.Html += bordered ? QLatin1String("<table style=\"border: currentColor\" width=\"100%\">")
                         : QLatin1String("<table border=\"0\">");
    // A link row is skipped when the option is off or the address is empty. Bordered: only the
    // linked caption. Otherwise: the icon, linked only for web addresses, and then the caption.
    // The text line is always "caption --> url".
    const auto linkRow = [&](bool wanted, const SummaryLink& link, const char* icon) {
        if (!wanted || link.Url.isEmpty())
            return;
        if (bordered) {
            out.Html += QLatin1String("<tr><td style=\"border: currentColor\">") + HtmlLink(link.Caption, link.Url)
                + QLatin1String("</td></tr>");
        } else {
            const QString iconTag = QLatin1String("<img src=\"")
                + HtmlEscape(IconAddress(p.SiteBase, QLatin1String(icon))) + QLatin1String("\"/>");
            out.Html += QLatin1String("<tr><td>")
                + (IsWebLink(link.Url) ? QLatin1String("<a href=\"") + HtmlEscape(link.Url)
                            + QLatin1String("\" target=\"_blank\">") + iconTag + QLatin1String("</a>")
                                       : iconTag)
                + QLatin1String("</td><td>") + HtmlLink(link.Caption, link.Url) + QLatin1String("</td></tr>");
        }
        out.Text += link.Caption + QLatin1String(" --> ") + link.Url + CrLf;
    };
    linkRow(o.CB_Doku, p.Documentation, "icon_doc.gif");
    linkRow(o.CB_Manual, p.Manual, "icon_catalog.gif");
    linkRow(o.CB_DataSheet, p.DataSheet, "icon_file.gif");
    // The reliability data sheet also needs its toolbar entry to be visible, and the basket below
    // needs its button to be visible.
    linkRow(o.CB_RelDataSheet && p.RelDataSheetToolbarVisible, p.RelDataSheet, "icon_options.gif");
    linkRow(o.CB_EPLAN, p.Eplan, "icon_link_external.gif");
    linkRow(o.CB_Acc, p.Accessories, "icon_accessories.gif");
    linkRow(o.CB_CAD, p.Cad, "icon_cad.gif");
    linkRow(o.CB_Spare, p.SpareParts, "icon_tool.gif");
    linkRow(o.CB_Add2Basket && p.BasketButtonVisible, p.Basket, "icon_cart.gif");
    out.Html += QLatin1String("</table></Font></body>");
    return out;
}

SummaryBuffers ShareLinkText(const SummaryProduct& p, bool withHeader, const QString& languageWord,
    const QString& languageName, const QString& title, const QString& url, const QString& extra)
{
    SummaryBuffers out;
    // The font is opened without the picture table or body that ComposeSummary writes, and it is
    // closed at the end.
    out.Html = QLatin1String(SummaryFont);
    if (withHeader)
        PrepareHeaderForClipboard(p, out);
    // Always written, with or without the header, so every link-menu item names its language.
    AddSummaryLine(out, p.SiteBase, languageWord + QLatin1String(": ") + languageName);
    AddSummaryLine(out, p.SiteBase, title, url);
    if (!extra.isEmpty())
        AddSummaryLine(out, p.SiteBase, extra);
    out.Html += QLatin1String("</font>");
    return out;
}

} // namespace pardex
