#pragma once
// The stages that turn the family grammars into the catalogue, in the order GenerateCatalogue
// runs them, and the writers of the tables.

#include "Model.h"
#include "TableWriter.h"

namespace catgen {

// Counts the catalogue is built to.
inline constexpr int ProductCount = 35560;
inline constexpr int XLengthCount = 955;
inline constexpr int DescriptionCount = 960;
inline constexpr int TreeNodeCount = 2328;
inline constexpr int TreeMaxId = 2545;
inline constexpr int OutdatedCount = 22086;
inline constexpr int EuCount = 31059;
inline constexpr int UsCount = 34852;
// The largest --scale: tree-node numbers are 16-bit and keep clear of the program's own nodes.
inline constexpr int MaxScale = 12;

// Stops the generator with a message: the catalogue cannot be built as specified.
[[noreturn]] void Fail(const char* format, ...);

// Products.cpp: selects the catalogue products and the withdrawn ones, numbers them, gives them
// sort keys and their per-product columns; leaves Catalogue::products in PARTNO_ order.
void BuildProducts(Catalogue& catalogue);
// Descriptions.cpp: the 960 descriptions, their codes and every product's XYNO_ value.
void BuildDescriptions(Catalogue& catalogue);
// Tree.cpp: the product tree and every product's path in it.
void BuildTree(Catalogue& catalogue);
// Regions.cpp: the European and North-American ranges.
void BuildMarkets(Catalogue& catalogue);

// Scale.cpp: adds scale - 1 copies of every series (products, withdrawn products, tree branches).
void ScaleCatalogue(Catalogue& catalogue, int scale);
// The part number of the release's product that p is (or copies).
QString OriginalPartNo(const Product& p);
// The products listed (in PARTNO_ order) and their copies in PARTNO_ order.
QStringList WithCopies(const Catalogue& catalogue, const QStringList& partNumbers);

// CustomerData.cpp: customer data files whose entries grow with the catalogue.
void WriteCustomerData(const Catalogue& catalogue, const QString& folder);

void WriteProductColumns(const Catalogue& catalogue, TableWriter& writer);
void WriteDescriptions(const Catalogue& catalogue, TableWriter& writer);
void WriteTree(const Catalogue& catalogue, TableWriter& writer);
void WriteMarkets(const Catalogue& catalogue, TableWriter& writer);
void WriteCoreRanges(const Catalogue& catalogue, TableWriter& writer);
void WriteOutdated(const Catalogue& catalogue, TableWriter& writer);
void WriteXLength(const Catalogue& catalogue, TableWriter& writer);
void WriteMemberships(const Catalogue& catalogue, TableWriter& writer);

// Prints the documented examples (ID codes, product keys, special cases) of the catalogue.
void PrintExamples();

} // namespace catgen
