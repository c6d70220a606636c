/*
 * Builds a one-page PDF by hand. The lines become a text content stream, the five objects are
 * appended in order with their byte offsets recorded, and a cross-reference table and trailer that
 * point at those offsets close the file. PdfString turns each line into an escaped literal string
 * for that stream.
 */
#include "DemoPdf.h"

#include <QList>

namespace demo {

namespace {

// Works one UTF-16 unit at a time: units below 0x20 (tab, newline) or above 0xFF become '?', and
// parentheses and backslashes get a leading backslash, so "a(b" gives "(a\(b)".
QByteArray PdfString(const QString& text)
{
    QByteArray out = "(";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char byte = u < 0x20 || u > 0xFF ? '?' : char(u);
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        out += byte;
    }
    return out + ")";
}

} // namespace

QByteArray MakePdf(const QStringList& lines)
{
    // Sets font F1 at 11 points with 14-point leading and puts the first baseline at (50, 800); T*
    // after each line moves down 14, so the tenth line sits at y 674.
    QByteArray content = "BT\n/F1 11 Tf\n14 TL\n50 800 Td\n";
    for (const QString& line : lines)
        content += PdfString(line) + " Tj T*\n";
    content += "ET\n";

    // An object's number is its position in this list plus one, which the "2 0 R", "3 0 R" …
    // references rely on; reordering the list breaks them.
    const QList<QByteArray> objects {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the free-list head; each object then gets one line with its offset padded to ten
    // digits (1234 becomes 0000001234), and /Size counts entry 0, so five objects give 6.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace demo
