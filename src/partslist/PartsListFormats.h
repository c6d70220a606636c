#pragma once
// The text forms of a parts list that leave the program: the comma-separated "Orvex List Format"
// for the online shop, the XML parts-list document for the drawing program, and the line formats
// for the ordering systems (ERP order screen, online sales platform, the item list with the
// configuration marker and the project-system import file).

#include "partslist/PartsLists.h"

#include <QByteArray>
#include <QString>

namespace pardex {

class AnsiCodePage;

// The header line of the Orvex List Format.
inline constexpr QLatin1StringView OrvexListHeader {
    "Position Number,Orvex Part Number,Quantity,Customer part number,Identcode 1,Identcode 2,Stroke Length"};

// One CSV field: quoted (with every '"' doubled) when it holds ",", '"', CR or LF; otherwise as
// it is. A leading "=", "+", "-" or "@" is data like any other character.
QString CsvField(const QString& value);

// The Orvex List Format: UTF-8 with byte-order mark, CR LF after every line; the header, then per
// line i = 0, 1, …: 10 · i + 10, PartNo, Quantity, CustPartNo, ID1, ID2, Stroke.
QByteArray OrvexListCsv(const PartsList& list);

// An attribute value with "&", "<", ">" and '"' escaped (TAB, LF and CR as character references
// so that they survive attribute normalisation; other control characters, which XML cannot carry,
// are dropped).
QString XmlAttributeValue(const QString& value);

// The x-stroke of an ID1: its third "-"-separated field when that is an integer, in decimal.
std::optional<qint32> XStrokeOfId1(const QString& id1);

// The XML parts-list document (UTF-8 text, CR LF after every line); false and an empty text for a
// list without lines.
bool BuildPartsListXml(const PartsList& list, QString& document);

// The captions the ordering-system lines use.
struct OrderLineCaptions {
    QString PartNo = QStringLiteral("Part no."); // the result list's part-number column
    QString Quantity = QStringLiteral("Quantity"); // the main window's quantity field
};

// The quick lines (CR LF between lines): PartNo + TAB + quantity, and PartNo + ", " + quantity.
QString SapLines(const PartsList& list);
QString OspLines(const PartsList& list);
// The item list with the configuration marker "=*" for lines whose Type differs from their ID1.
QString SapItemList(const PartsList& list, const OrderLineCaptions& captions);

// The fields of the project-system import file for one line (position 10 · index + 10).
QStringList ProjectSystemFields(const PartsListLine& line, int index);
// The manufacturer of a designation: the text after its first "[" up to the next "[" (or the
// end) without a final "]"; "Orvex" when it has no "[".
QString ManufacturerOf(const QString& designation);
// The import file: TAB-separated fields, CR LF after every line, in the ANSI code page (a
// character the code page cannot hold becomes "?").
QByteArray ProjectSystemImportFile(const PartsList& list, const AnsiCodePage& codePage);

} // namespace pardex
