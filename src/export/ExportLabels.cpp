/*
 * Fills the export captions from the program's language strings and the customer data's column
 * titles, and maps list-view columns and link kinds to the text shown for them. FromProgramStrings
 * and SetAddInfoTitles write the fields. ColumnCaption, ColumnCaptions, LinkCaption and LinkLabel
 * only read them, so their results reflect whatever was set before they are called.
 */
#include "export/ExportLabels.h"

#include "catalogue/ProgramStrings.h"
#include "customerdata/CustomerData.h"

namespace pardex {

ExportLabels ExportLabels::FromProgramStrings(const ProgramStrings& strings, int language)
{
    ExportLabels l;
    // A field keeps its English default from the header unless the language's line, once trimmed,
    // has text, so a line of only spaces counts as empty.
    auto take = [&](QString& field, int line) {
        const QString text = strings.Line(language, line).trimmed();
        if (!text.isEmpty())
            field = text;
    };
    take(l.Quantity, 15);
    take(l.PartNo, 14);
    take(l.Type, 44);
    take(l.Designation, 43);
    take(l.Stroke, ProgramStringLine::StrokeWord);
    take(l.Remarks, ProgramStringLine::Remarks);
    take(l.DeliveryDate, ProgramStringLine::ShippingDate);
    take(l.PackagingUnit, 144);
    take(l.Documentation, 17);
    take(l.Manual, 29);
    take(l.DataSheet, 18);
    take(l.Accessories, 19);
    take(l.Cad, 20);
    take(l.Photo, 21);
    take(l.Drawing, 22);
    take(l.Symbol, 23);
    take(l.SpareParts, 24);
    take(l.AddToBasket, 25);
    take(l.Reliability, 216);
    take(l.DataSheetValues, 184);
    take(l.Selection, 198);
    take(l.Copy, 28);
    take(l.PartsList, 53);
    take(l.SpreadsheetExport, 50);
    take(l.LanguageName, ProgramStringLine::LanguageName);
    return l;
}

void ExportLabels::SetAddInfoTitles(const CustomerData* customerData)
{
    // Customer columns are numbered 1 to 9 and stored at index n - 1. A null customer data or an
    // inactive column leaves an empty title, which makes ExportFormState::ApplyEnabled disable
    // that entry. An active column without a title gets a numbered fallback, e.g. column 3 gives
    // "Additional information 3".
    for (int n = 1; n <= 9; ++n) {
        QString title;
        if (customerData && customerData->Column(n).Active) {
            title = customerData->Column(n).Title;
            if (title.isEmpty())
                title = QStringLiteral("Additional information %1").arg(n);
        }
        AddInfoTitles[size_t(n - 1)] = title;
    }
}

QString ExportLabels::ColumnCaption(int column) const
{
    switch (column) {
    case 0:
        return Quantity;
    case 1:
        return PartNo;
    case 2:
        return Type;
    case 3:
        return Designation;
    case 4:
        return QStringLiteral("ID1");
    case 5:
        return QStringLiteral("ID2");
    case 6:
        return Stroke;
    case 7:
        return Remarks;
    case 8:
        return DeliveryDate;
    case 11:
        return CustomerNumber;
    case 12:
        return PackagingUnit;
    // Columns 9, 10 and 13 to 19 are additional-information columns; e.g. column 14 gives number 4
    // and so AddInfoTitles[3]. Any other unlisted number gives an empty caption.
    default:
        if (const int n = AddInfoNumberOfColumn(column))
            return AddInfoTitles[size_t(n - 1)];
        return QString();
    }
}

std::array<QString, ExportColumnCount> ExportLabels::ColumnCaptions() const
{
    std::array<QString, ExportColumnCount> out;
    for (int c = 0; c < ExportColumnCount; ++c)
        out[size_t(c)] = ColumnCaption(c);
    return out;
}

QString ExportLabels::LinkCaption(int kind) const
{
    // The Cad caption joins the translated label with "/Eplan", e.g. "CAD/Eplan" with the English
    // default, while the Eplan caption is fixed text in every language.
    switch (ExportLinkKind(kind)) {
    case ExportLinkKind::Cad:
        return Cad + QStringLiteral("/Eplan");
    case ExportLinkKind::Eplan:
        return QStringLiteral("EPLAN Data Portal");
    default:
        return IsMultiLanguageLink(kind) ? LinkLabel(kind) + u'*' : LinkLabel(kind);
    }
}

QString ExportLabels::LinkLabel(int kind) const
{
    switch (ExportLinkKind(kind)) {
    case ExportLinkKind::Documentation:
        return Documentation;
    case ExportLinkKind::Manual:
        return Manual;
    case ExportLinkKind::DataSheet:
        return DataSheet;
    case ExportLinkKind::Accessories:
        return Accessories;
    case ExportLinkKind::Cad:
        return Cad;
    case ExportLinkKind::Photo:
        return Photo;
    case ExportLinkKind::Symbol:
        return Symbol;
    case ExportLinkKind::LineDrawing:
        return Drawing;
    case ExportLinkKind::SpareParts:
        return SpareParts;
    case ExportLinkKind::OnlineBasket:
        return AddToBasket;
    case ExportLinkKind::Eplan:
        return QStringLiteral("EPLAN");
    case ExportLinkKind::ReliabilityDataSheet:
        return Reliability;
    }
    return QString();
}

} // namespace pardex
