#pragma once
// The demo document archives beside the program: data sheets ("202302.DAT") and catalogue
// documents with their index ("202302.CAT" with "PDF.TXT"), written from the demo catalogue.

#include "catalogue/ArchiveWriter.h"
#include "catalogue/Catalogue.h"

#include <QList>

namespace picgen {

// Whether the demo data-sheet archive holds the data sheet of a part number: a quarter of the
// products (part numbers n with n mod 4 = 1, 163489 among them), so that the demo shows the
// offline and the online data sheet side by side.
bool HasDemoDataSheet(const QString& partNo);

// One entry "<part number>.pdf" per product that HasDemoDataSheet picks. The catalogue needs
// PARTNO_, TYPE_, XYNO_, BNN_ID and ProductStrings.
QList<pardex::ArchiveEntry> DemoDataSheets(const pardex::Catalogue& catalogue);

// The index "PDF.TXT" (a header line, then one line per product: the catalogue chapter of the
// product's series, and for products with accessories a second document, "<series>_ACC", after
// a ";") and one PDF per document named. The catalogue needs PARTNO_, TYPE_ and HASACC_.
QList<pardex::ArchiveEntry> DemoCatalogueDocuments(const pardex::Catalogue& catalogue);

} // namespace picgen
