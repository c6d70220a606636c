#pragma once
// The product model: one ProductRecord per row of the product list, built once from the catalogue
// columns and the customer data, and the look-ups by part number that the rest of the program uses.

#include "catalogue/ProductList.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace pardex {

class Catalogue;
class CustomerDataSource;

// Which catalogue products get rows.
enum class ProductRange {
    EU, // only part numbers of PARTNO_EU
    US, // only part numbers of PARTNO_US
    WW, // every product
    Limited, // only the part numbers of the customer's "PartNumbers.txt"
};
QString ProductRangeName(ProductRange range); // "EU", "US", "WW", "Limited"
std::optional<ProductRange> ParseProductRange(QStringView name); // EU, US or WW, any case
// The stored setting 0, 1, 2; any other value means WW.
ProductRange ProductRangeFromSetting(int value);

// What the model build depends on besides the catalogue and the customer data.
struct ProductModelSettings {
    int ProductStringBlock = 4; // block b of the selected language (1 … 25, 98 Catalan, 99 Estonian)
    int RegionIndex = 0; // core range of the selected language, 0 … 7
    ProductRange Range = ProductRange::WW;
    bool OutdatedProductsEnabled = false;
};

// What the build found out, for the window's legends and reports.
struct ProductModelResult {
    ProductRange Range = ProductRange::WW; // Limited when "PartNumbers.txt" forced it
    int AdditionalProductsOffset = 0; // added to every catalogue SortKey
    bool OutdatedLegendVisible = false;
    qsizetype CatalogueRows = 0;
    qsizetype SearchKeyRows = 0;
    qsizetype AdditionalRows = 0;
    qsizetype OutdatedRows = 0;
};

// Builds every row of the product list, in this order: additional products listed first,
// catalogue products of the range (each followed by its accessory placeholder and its customer
// search-key rows), additional products listed last, outdated products; then hangs products under
// the extra tree nodes and sorts by the type-code column. Replaces whatever the list held.
// Throws CatalogueError when a table is missing or a sort key is not a number; the list is then
// left empty.
ProductModelResult BuildProductModel(const Catalogue& catalogue, const ProductModelSettings& settings,
    CustomerDataSource& customerData, ProductList& list);

// Description of a catalogue product in language block b: the line of ProductStrings (or of
// Strings_CA for 98, Strings_ET for 99) for the description number of descCode in BNN_ID;
// "XXX" for a code that is not in BNN_ID.
QString ProductDescription(const Catalogue& catalogue, QStringView descCode, int block);
// Description of an outdated product: its English text replaced by the same line of block b when
// it equals (exactly, with case) a line of the English block 4; otherwise the English text.
QString OutdatedProductDescription(const Catalogue& catalogue, const QString& english, int block);

// Re-resolves the descriptions of all rows with a description code after a language change. Rows
// without one (outdated products, group headers) and additional products, whose DescCode is their
// accessory list, keep the description they were built with. Rows are not rebuilt.
void TranslateDescriptions(ProductList& list, const Catalogue& catalogue, int block);

// The core-range region (0 … 7) of a language list position.
int RegionIndexForLanguage(int languagePosition);
// Names of the core-range tables in RegionIndex order.
QStringView CoreRangeTableName(int regionIndex);

// The first row in display order (children included) whose PartNo equals partNo exactly, or
// NoRow. An empty part number finds nothing.
RowId FindProductRowByPartNo(const ProductList& list, QStringView partNo);
const ProductRecord* FindProductByPartNo(const ProductList& list, QStringView partNo);
bool IsValidPartNo(const ProductList& list, QStringView partNo);
// PicId, SigId, SymId, OrderKind and Description of the row FindProductByPartNo finds, or "".
QString GetPICForPartNo(const ProductList& list, QStringView partNo);
QString GetSIGForPartNo(const ProductList& list, QStringView partNo);
QString GetSYMForPartNo(const ProductList& list, QStringView partNo);
QString GetBTNForPartNo(const ProductList& list, QStringView partNo);
QString GetBNNForPartNo(const ProductList& list, QStringView partNo);
// Adds every row whose PartNo equals partNo to the selection; returns how many rows that are.
qsizetype SelectRowsByPartNo(ProductList& list, QStringView partNo);

// Hangs the first row with that part number (display order) under an extra tree node: the node
// number goes into the first free TreePath level of 6 … 9, or replaces level 10 when those are
// used. Returns false when no row has that part number.
bool AssignExtraTreeNode(ProductList& list, QStringView partNo, qint16 nodeId);

} // namespace pardex
