/*
 * Turns a parts list into the text and byte forms the program writes out: a CSV file, an XML
 * document, tab- or comma-separated order lines and a code-page-encoded import file. Each builder
 * walks list.Lines in order and reads cells through the local Cell helper. CsvField and
 * XmlAttributeValue escape single values for the CSV and XML forms. Position numbers run 10, 20,
 * 30 … in the CSV, the item list and the import file. The functions share no state, so they can be
 * called in any order.
 */
#include "partslist/PartsListFormats.h"

#include "customerdata/TextFile.h"
#include "search/TextOps.h"

namespace pardex {
namespace {

// The CSV, XML and import file end every line with this. The quick lines and the item list only
// put it between lines.
const QString Crlf = QStringLiteral("\r\n");

const QString& Cell(const PartsListLine& line, PartsListCell cell)
{
    return line[cell];
}

QString Attribute(const char* name, const QString& value)
{
    // Builds name="value" with the value escaped, e.g. name type and value a<b give type="a&lt;b".
    return QLatin1String(name) + QStringLiteral("=\"") + XmlAttributeValue(value) + u'"';
}

} // namespace

QString CsvField(const QString& value)
{
    // Only these four characters force quoting; a field without them is returned unchanged, even
    // when it is empty.
    bool quote = false;
    for (QChar c : value) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    }
    if (!quote)
        return value;
    QString quoted = value;
    // Doubling every quote keeps the value one CSV field: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray OrvexListCsv(const PartsList& list)
{
    // An empty list still yields the byte-order mark and the header line.
    QString text = OrvexListHeader + Crlf;
    for (int i = 0; i < list.Lines.size(); ++i) {
        const PartsListLine& line = list.Lines[i];
        const QStringList fields
            = {QString::number(10 * i + 10), CsvField(Cell(line, PartsListCell::PartNo)), CsvField(line.Quantity),
                CsvField(Cell(line, PartsListCell::CustPartNo)), CsvField(Cell(line, PartsListCell::ID1)),
                CsvField(Cell(line, PartsListCell::ID2)), CsvField(Cell(line, PartsListCell::Stroke))};
        text += fields.join(u',') + Crlf;
    }
    // The three bytes are the UTF-8 byte-order mark, placed before the encoded text.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString XmlAttributeValue(const QString& value)
{
    QString out;
    // The input length is only a lower bound, since escapes make the text grow.
    out.reserve(value.size());
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\t':
            out += QLatin1String("&#9;");
            break;
        case u'\n':
            out += QLatin1String("&#10;");
            break;
        case u'\r':
            out += QLatin1String("&#13;");
            break;
        default:
            // The remaining code units below 0x20 and the noncharacters U+FFFE and U+FFFF are
            // dropped. Everything else, surrogate halves included, is copied as is.
            if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
        }
    }
    return out;
}

std::optional<qint32> XStrokeOfId1(const QString& id1)
{
    // split keeps empty parts, so "A--250" still has "250" as its third field and yields 250.
    // "A-B" has too few fields and yields nullopt.
    const QList<QStringView> fields = QStringView(id1).split(u'-');
    if (fields.size() < 3 || !ReadsAsInt32(fields[2]))
        return std::nullopt;
    return qint32(fields[2].toInt());
}

bool BuildPartsListXml(const PartsList& list, QString& document)
{
    // Cleared first so that the empty-list case hands back an empty text.
    document.clear();
    if (list.Lines.isEmpty())
        return false;
    document = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + Crlf
        + QStringLiteral("<parts-list creator=\"Pardex\">") + Crlf;
    for (const PartsListLine& line : list.Lines) {
        // quantity, part-no and type are always written, even when they are empty. The later
        // attributes are added only when they have a value.
        QString tag = QStringLiteral("<item ") + Attribute("quantity", line.Quantity) + u' '
            + Attribute("part-no", Cell(line, PartsListCell::PartNo)) + u' '
            + Attribute("type", Cell(line, PartsListCell::Type)) + u' ';
        // x-stroke appears only when ID1 has an integer third field; e.g. ID1 "AB-12-300" adds
        // x-stroke="300".
        if (const auto stroke = XStrokeOfId1(Cell(line, PartsListCell::ID1)))
            tag += u' ' + Attribute("x-stroke", QString::number(*stroke));
        if (!Cell(line, PartsListCell::ID1).isEmpty())
            tag += u' ' + Attribute("id1", Cell(line, PartsListCell::ID1));
        if (!Cell(line, PartsListCell::ID2).isEmpty())
            tag += u' ' + Attribute("id2", Cell(line, PartsListCell::ID2));
        if (!Cell(line, PartsListCell::CustPartNo).isEmpty())
            tag += u' ' + Attribute("cust-part-no", Cell(line, PartsListCell::CustPartNo));
        // Each item is written as a start tag and a separate end tag on the next line, with no
        // content between them.
        document += tag + u'>' + Crlf + QStringLiteral("</item>") + Crlf;
    }
    document += QStringLiteral("</parts-list>") + Crlf;
    return true;
}

QString SapLines(const PartsList& list)
{
    QStringList lines;
    for (const PartsListLine& line : list.Lines)
        lines << Cell(line, PartsListCell::PartNo) + u'\t' + line.Quantity;
    // The lines are joined, not terminated, so there is no CR LF after the last line and an empty
    // list gives an empty text.
    return lines.join(Crlf);
}

QString OspLines(const PartsList& list)
{
    QStringList lines;
    for (const PartsListLine& line : list.Lines)
        lines << Cell(line, PartsListCell::PartNo) + QStringLiteral(", ") + line.Quantity;
    return lines.join(Crlf);
}

QString SapItemList(const PartsList& list, const OrderLineCaptions& captions)
{
    // An empty list gives no text at all, not even the caption row.
    if (list.Lines.isEmpty())
        return {};
    QStringList lines;
    lines << QStringList {QStringLiteral("Item"), captions.PartNo, captions.Quantity, QString(), QStringLiteral("Line"),
        captions.PartNo, captions.Quantity, QStringLiteral("ID1"), QStringLiteral("ID2")}
                 .join(u'\t');
    for (int i = 1; i <= list.Lines.size(); ++i) {
        const PartsListLine& line = list.Lines[i - 1];
        const QString& partNo = Cell(line, PartsListCell::PartNo);
        // Positions use the 1-based i, so the first line gets 10, the same as in the other
        // formats.
        const QString position = QString::number(10 * i);
        // A line whose Type differs from its ID1 puts the marker in the part-number column and
        // appends ID1 and ID2. The other rows have only seven fields.
        if (Cell(line, PartsListCell::Type) != Cell(line, PartsListCell::ID1)) {
            lines << QStringList {position, QStringLiteral("=*"), line.Quantity, QString(), QString::number(i), partNo,
                line.Quantity, Cell(line, PartsListCell::ID1), Cell(line, PartsListCell::ID2)}
                         .join(u'\t');
        } else {
            lines << QStringList {position, partNo, line.Quantity, QString(), QString::number(i), partNo, line.Quantity}
                         .join(u'\t');
        }
    }
    return lines.join(Crlf);
}

QString ManufacturerOf(const QString& designation)
{
    // Example: "Grip [Brand]" gives "Brand", and "Grip [Brand[2]" also gives "Brand". A
    // designation without "[" gives the fixed default name.
    const qsizetype open = designation.indexOf(u'[');
    if (open < 0)
        return QStringLiteral("Orvex");
    QString name = designation.mid(open + 1);
    const qsizetype next = name.indexOf(u'[');
    if (next >= 0)
        name.truncate(next);
    if (name.endsWith(u']'))
        name.chop(1);
    return name;
}

QStringList ProjectSystemFields(const PartsListLine& line, int index)
{
    const QString& stroke = Cell(line, PartsListCell::Stroke);
    const QString& id2 = Cell(line, PartsListCell::ID2);
    // Fourteen fields. With an empty Stroke, ID1 goes in the twelfth field and the last field is
    // "0". Otherwise the twelfth field is "X" and the last carries the stroke. An empty ID2
    // becomes "X".
    return {QStringLiteral("17"), QStringLiteral("0"), QString::number(10 * index + 10),
        Cell(line, PartsListCell::PartNo), ManufacturerOf(Cell(line, PartsListCell::Designation)),
        Cell(line, PartsListCell::Designation) + u' ' + Cell(line, PartsListCell::Type), QStringLiteral("0"),
        line.Quantity, QStringLiteral("PCE"), QStringLiteral("0"), QString(),
        stroke.isEmpty() ? Cell(line, PartsListCell::ID1) : QStringLiteral("X"),
        id2.isEmpty() ? QStringLiteral("X") : id2, stroke.isEmpty() ? QStringLiteral("0") : stroke};
}

QByteArray ProjectSystemImportFile(const PartsList& list, const AnsiCodePage& codePage)
{
    QByteArray bytes;
    for (int i = 0; i < list.Lines.size(); ++i) {
        const QString text = ProjectSystemFields(list.Lines[i], i).join(u'\t') + Crlf;
        // The whole line is encoded in one call first; only when that fails is it encoded
        // character by character.
        if (std::optional<QByteArray> encoded = codePage.Encode(text)) {
            bytes += *encoded;
            continue;
        }
        for (qsizetype k = 0; k < text.size(); ++k) {
            // A surrogate pair is one character; it cannot be held by a single-byte code page.
            const qsizetype width = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
            const std::optional<QByteArray> one = codePage.Encode(QStringView(text).mid(k, width));
            // Each rejected character becomes one "?" while the rest of the line is kept. The step
            // below moves k past the second half of a pair.
            bytes += one ? *one : QByteArrayLiteral("?");
            k += width - 1;
        }
    }
    return bytes;
}

} // namespace pardex
