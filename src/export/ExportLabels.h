#pragma once
// The captions and labels the exports show, in the program's language: the line-column captions of
// ExportColumns, the link-kind captions and labels, the picture labels and the few option captions
// the exporters write into their output.

#include "export/ExportOptions.h"

#include <QString>

#include <array>

namespace pardex {

class ProgramStrings;
class CustomerData;

struct ExportLabels {
    QString Quantity = QStringLiteral("Quantity");
    QString PartNo = QStringLiteral("Part no.");
    QString Type = QStringLiteral("Type");
    QString Designation = QStringLiteral("Designation");
    QString Stroke = QStringLiteral("Stroke");
    QString Remarks = QStringLiteral("Remarks");
    QString DeliveryDate = QStringLiteral("Shipping date");
    QString CustomerNumber = QStringLiteral("Customer no.");
    QString PackagingUnit = QStringLiteral("PU");
    QString Documentation = QStringLiteral("Documentation");
    QString Manual = QStringLiteral("Operating instruct.");
    QString DataSheet = QStringLiteral("Data sheet");
    QString Accessories = QStringLiteral("Accessories");
    QString Cad = QStringLiteral("CAD");
    QString Photo = QStringLiteral("Photo");
    QString Drawing = QStringLiteral("Drawing");
    QString Symbol = QStringLiteral("Symbol");
    QString SpareParts = QStringLiteral("Spare parts");
    QString AddToBasket = QStringLiteral("Add to Online Basket");
    QString Reliability = QStringLiteral("Datasheet Product Reliability");
    QString DataSheetValues = QStringLiteral("data sheet values"); // caption of the data-sheet option
    QString Selection = QStringLiteral("Current selection..");
    QString Copy = QStringLiteral("Copy");
    QString PartsList = QStringLiteral("Parts list");
    QString SpreadsheetExport = QStringLiteral("Excel Export");
    QString LanguageName = QStringLiteral("English"); // display name of the program's language
    // The names of additional-information columns 1 … 9; empty when the column is not loaded.
    std::array<QString, 9> AddInfoTitles;

    // The labels of a language position, with the English texts above where a line is empty.
    static ExportLabels FromProgramStrings(const ProgramStrings& strings, int language);
    // The titles of the loaded additional-information columns.
    void SetAddInfoTitles(const CustomerData* customerData);

    // The caption of list-view column 0 … 19 in ExportColumns.
    QString ColumnCaption(int column) const;
    std::array<QString, ExportColumnCount> ColumnCaptions() const;
    // The caption of link kind k in ExportLinks: the multi-language kinds end in "*".
    QString LinkCaption(int kind) const;
    // The label a link cell shows: the kind's label ("EPLAN" for the EPLAN kind).
    QString LinkLabel(int kind) const;
};

} // namespace pardex
