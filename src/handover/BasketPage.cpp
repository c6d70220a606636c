/*
 * Builds the online-basket hand-over page in three steps that share member lists. PrepareHeader
 * resets everything and writes the head, style sheet, logo and heading. AddLine, called once per
 * product, appends a table row and that line's hidden form fields. Finish joins the head, the form
 * (only when the action passes IsWebLink), the header row and the rows into one CRLF-separated
 * page. RoundUpToPackagingUnit and BasketFormAction compute a line's quantity and the form target,
 * and SaveBasketPage writes the finished text to a file.
 */
#include "handover/BasketPage.h"

#include "handover/HtmlText.h"
#include "platform/SafeFileWriter.h"
#include "services/UrlEncoding.h"

#include <QDir>

namespace pardex {

// Whitespace around either number is ignored; anything that does not parse as a whole number
// leaves the quantity untouched, text included.
QString RoundUpToPackagingUnit(const QString& quantity, const QString& packagingUnit)
{
    bool okQ = false, okP = false;
    const qlonglong q = quantity.trimmed().toLongLong(&okQ);
    const qlonglong p = packagingUnit.trimmed().toLongLong(&okP);
    // A zero or negative unit, or a negative quantity, also returns the input unchanged, which
    // avoids dividing by zero.
    if (!okQ || !okP || p <= 0 || q < 0)
        return quantity;
    // Integer ceiling to a multiple, e.g. q = 7, p = 5: (7 + 4) / 5 = 2, times 5 = 10; q = 10
    // stays 10; q = 0 stays 0.
    const qlonglong rounded = (q + p - 1) / p * p;
    return QString::number(rounded);
}

QString BasketFormAction(const QString& basketBase, bool chinaOnlineShop, const QString& chinaSiteBase)
{
    // chinaSiteBase is joined with no separator, so it must end in one; basketBase gets a leading
    // slash, so it must not. For basketBase "B" the result is "B/addtobasket/wrap".
    if (chinaOnlineShop)
        return chinaSiteBase + QLatin1String("ols/addtobasket/wrap");
    return basketBase + QLatin1String("/addtobasket/wrap");
}

// A fixed inline drawing, placed directly in the page so the saved file needs no separate image.
QString BasketLogoSvg()
{
    // A drawn mark of our own: a blue rounded square with a white chevron and the word "ORVEX".
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"32\" viewBox=\"0 0 150 32\" "
        "role=\"img\" aria-label=\"Orvex\"><rect x=\"0\" y=\"2\" width=\"28\" height=\"28\" rx=\"5\" "
        "fill=\"#0091dc\"/><path d=\"M8 9 L16 16 L8 23\" stroke=\"#ffffff\" stroke-width=\"4\" fill=\"none\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/><text x=\"36\" y=\"25\" font-family=\"Arial,Helvetica,"
        "sans-serif\" font-size=\"24\" font-weight=\"bold\" fill=\"#0091dc\" letter-spacing=\"2\">ORVEX</text></svg>");
}

// Starting a page clears the rows, inputs and line count of any earlier page. The head leaves two
// container divs and the button area open; Finish closes them.
void BasketPage::PrepareHeader(const QString& heading, const QString& basketCaption, const QString& siteBase)
{
    m_head.clear();
    m_rows.clear();
    m_inputs.clear();
    m_lines = 0;
    m_head << QStringLiteral("<html><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\"><head>")
           << QLatin1String("<title>") + HtmlEscape(basketCaption) + QLatin1String("</title><style>")
           << QStringLiteral("body {margin-top: 0px; font: 1.2em/1.25 \"Trebuchet MS\";background-color: rgb(243, "
                             "244, 246);min-width: 980px;}")
           << QStringLiteral("h2 {font-size: 24px;line-height: 20px;font-weight: normal;}")
           << QStringLiteral("table {min-width: 760px;font-size: 16px;border-collapse: collapse;border-spacing: "
                             "0;max-width: 1440px;background-color: white;}")
           << QStringLiteral("tr {height: 48px;color: #333333;border-top: 2px solid #F2F3F5;border-bottom: 1px "
                             "solid rgba(0, 0, 0, 0.12);}")
           << QStringLiteral("tr:first-child {font-weight: bold;}")
           << QStringLiteral("td {height: 48px;font-size: 16px;padding: 14px 12px;}")
           << QStringLiteral("td:first-child {padding-left: 25px;}")
           << QStringLiteral("button {font: 1.2em/1.25 \"Trebuchet MS\";position: relative;min-width: "
                             "64px;min-height: 32px;height: 48px;padding: 4px 16px;border: none;border-radius: "
                             "4px;background-color: #0091DC;font-size: 16px;line-height: 24px;color: "
                             "#FFFFFF;cursor: pointer;}")
           << QStringLiteral("button:hover {background-color: #0587CB;color: #EAEAEA;}")
           << QStringLiteral("button:active {background-color: #0A7EBA;color: #D6D6D6;}")
           << QStringLiteral("button:disabled {background-color: #F3F5F6;color: #B9BABB;cursor: default;}")
           << QStringLiteral("button.typo-icon {padding-left:20px;color:#FFFFFF; fill:#FFFFFF}")
           << QStringLiteral("button > img {position: absolute;left: 24px;top: 12px;height: 24px;width: 24px;}")
           << QStringLiteral("button.tertiary {background-color: transparent;color: #0091DC;}")
           << QStringLiteral("button.tertiary:hover {background-color: rgba(0, 145, 220, 0.08);color: #0587CB;}")
           << QStringLiteral("img.header-image {height: 20px;}")
           << QStringLiteral(".st0{clip-path:url(#SVGID_2_);fill:#0091dc;}") << QStringLiteral("</style></head><body>")
           << QStringLiteral("<div style=\"background: white; width: 100%; height: 60px; position: fixed;\"></div>")
           << QStringLiteral("<div style=\"display: flex; justify-content: center;\"><div style=\"padding-top: "
                             "14px; max-width: 1440px;\">")
           << QLatin1String("<div style=\"display: flex; justify-content: flex-end; position: relative; height: "
                            "46px; margin-bottom: 24px;\">")
            + (IsWebLink(siteBase) ? QLatin1String("<a href=\"") + HtmlEscape(siteBase) + QLatin1String("\">")
                                   : QLatin1String("<a>"))
            + BasketLogoSvg() + QLatin1String("</a></div>")
           << QStringLiteral("<div style=\"display: flex;\">")
           << QLatin1String("<h2 style=\"width: 100%; margin-top:0px\">") + HtmlEscape(heading) + QLatin1String("</h2>")
           << QStringLiteral(
                  "<div style=\"display: flex; justify-content: flex-end; margin-bottom: 32px; width: 100%\">");
}

void BasketPage::AddLine(int n, const BasketLine& line, bool roundUp)
{
    ++m_lines;
    // The same quantity is used in the visible row and in the hidden q field, so the page shows
    // what the form sends.
    const QString quantity = roundUp ? RoundUpToPackagingUnit(line.Quantity, line.PackagingUnit) : line.Quantity;
    m_rows << QStringLiteral("<tr>") << QStringLiteral("<td>") << QString::number(n) << QStringLiteral("</td>");
    for (const QString& value : {quantity, line.PartNo, line.TypeCode, line.Description, line.IdCode1, line.IdCode2})
        m_rows << QLatin1String("<td>") + HtmlEscape(value) + QLatin1String("</td>");
    m_rows << QStringLiteral("</tr>");
    // Field names carry the line number, e.g. m_3 and q_3 for n = 3, so the lines stay apart in
    // the one request.
    const auto hidden = [&](const char* name, const QString& value) {
        m_inputs << QStringLiteral("<input name=\"%1_%2\" value=\"%3\" type=\"hidden\">")
                        .arg(QLatin1String(name), QString::number(n), HtmlEscape(value));
    };
    hidden("m", line.PartNo);
    // The ID codes are URL-encoded and then HTML-escaped; the other values are only HTML-escaped.
    hidden("ic1", UrlEncode(line.IdCode1));
    hidden("ic2", UrlEncode(line.IdCode2));
    hidden("q", quantity);
    hidden("xm", line.Length);
    // An empty entry puts a blank line between lines' fields once the page is joined.
    m_inputs << QString();
}

QString BasketPage::Finish(const QString& formAction, const QString& trackingId, const BasketPageCaptions& c)
{
    // Works on a copy of the head, so the head survives Finish, as does the line count.
    QStringList page = m_head;
    const bool form = IsWebLink(formAction);
    // Without a web address the page still lists the lines but has no button and no hidden fields.
    if (form) {
        page << QLatin1String("<form method=\"GET\" action=\"") + HtmlEscape(formAction) + QLatin1String("\">");
        page << QStringLiteral("<button id=\"addToBasket\" type=\"submit\" class=\"typo-icon\">")
             << QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"20\" viewBox=\"0 0 24 24\" "
                    "style=\"vertical-align: middle; margin-right: 8px;\"><circle cx=\"9\" cy=\"20\" r=\"2\"/>"
                    "<circle cx=\"19\" cy=\"20\" r=\"2\"/><path d=\"M1 2h3.2l2.7 12.2c.1.5.6.8 1.1.8h11.4c.5 0 "
                    ".9-.3 1-.8L23 6H6.1l-.5-2.3C5.4 2.7 4.6 2 3.6 2H1zm13 3h2v3h3v2h-3v3h-2v-3h-3V8h3V5z\"/>"
                    "</svg>")
             << QLatin1String("<span>") + HtmlEscape(c.BasketCaption) + QLatin1String("</span>")
             << QStringLiteral("</button>");
        page << m_inputs;
        page << QLatin1String("<input name=\"fwacid\" value=\"") + HtmlEscape(trackingId)
                + QLatin1String(" \" type=\"hidden\">");
        page << QStringLiteral("</form>");
    }
    // The first pair of closing tags ends the button area and the heading row opened by
    // PrepareHeader; the pair after the table ends the two outer containers.
    page << QStringLiteral("</div></div><table border=\"0\"><tbody>") << QStringLiteral("<tr class=\"table-header\">");
    // Seven captions, matching each row's number cell and its six value cells.
    const QStringList header {QStringLiteral("No."), c.Quantity, c.PartNo, c.Type, c.Description, QStringLiteral("ID1"),
        QStringLiteral("ID2")};
    for (const QString& caption : header)
        page << QLatin1String("<td>") + HtmlEscape(caption) + QLatin1String("</td>");
    page << QStringLiteral("</tr>");
    page << m_rows;
    page << QStringLiteral("</tbody>") << QStringLiteral("</table>") << QStringLiteral("</div></div>")
         << QStringLiteral("</body>") << QStringLiteral("</html>");
    // Rows and inputs are cleared so lines can be added again, though a new page should start with
    // PrepareHeader, which also resets the count.
    m_rows.clear();
    m_inputs.clear();
    return page.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

QString SaveBasketPage(const QString& folder, const QString& page, QString* error)
{
    // The name is fixed, so each save replaces the page written earlier in the same folder.
    const QString path = QDir(folder).filePath(QStringLiteral("Export.html"));
    // On failure the path is empty and error is whatever the writer reported.
    if (!WriteFileAtomically(path, page.toUtf8(), error))
        return {};
    return path;
}

} // namespace pardex
