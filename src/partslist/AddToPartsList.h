#pragma once
// How products become parts-list lines: the colour and link of a line made from a product row,
// the main window's add command for the rows selected in the product list (or for a typed-in
// line when none is selected), the product look-up by part number or type code used by the
// list's commands, quick add and the edit dialog, and the rebuild of a line from a product.

#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductList.h"
#include "partslist/PartsLists.h"

#include <QColor>

namespace pardex {

ColourValue ColourValueOf(const QColor& colour);

// Where a line made from a product comes from; decides the own-link flag and link of outdated
// and additional products.
enum class LineOrigin {
    MainWindow, // the main window's add command
    QuickAdd, // quick add, and the edit dialog's look-up
};

// The legend colours the line colours come from.
struct LineColours {
    ColourValue Outdated = ColourFromRgb(0xFF, 0xEB, 0xF3); // outdated-products legend
    // The background colour of additional-products group g (1 … 10) at [g - 1].
    std::array<ColourValue, 10> AdditionalGroups;
    ColourValue CustomerKey = ColourFromRgb(0xFF, 0xFF, 0xCE); // customer-number legend

    LineColours() { AdditionalGroups.fill(ColourWhite); }
    // The colours of the loaded customer data (additional-products groups, search-key legend).
    static LineColours From(const CustomerDataSource& customerData);
};

inline constexpr ColourValue ConfigurableLineColour = ColourFromRgb(0xF0, 0xFF, 0xF7);
inline constexpr ColourValue XLengthLineColour = ColourFromRgb(0xFF, 0xF7, 0xF0);
inline constexpr ColourValue CoreRangeLineColour = ColourFromRgb(0xF2, 0xF8, 0xFC);

// The additional-products group (1 … 10) of an additional product's row.
int AdditionalProductGroup(const ProductRecord& record);

// The colour and link of a line made from a product row: the first matching row of the rule
// table (outdated, additional, configurable, X length, core range, any other); then, when the
// row matched a customer search key, the customer-number legend colour and UseOwnLink true.
TOnlineLinks LineColourForProduct(
    const ProductRecord& record, LineOrigin origin, const LineColours& colours, bool matchedCustomerKey = false);

// What the add command reads from the main window.
struct MainWindowAddInputs {
    QString Quantity = QStringLiteral("1"); // the quantity field
    QString EditID1; // the two ID-code fields
    QString EditID2;
    QString Edit_X; // the X-length field
    bool AppButtonShown = false; // the app-store button and its caption
    QString AppButtonCaption;
    QString DeliveryDateCaption; // the delivery-date button's caption
    // The customer search keys while they are shown (nullptr otherwise), and the index of the key
    // chosen in the customer-number box (-1 when none is chosen).
    const CustomerSearchKeys* ShownKeys = nullptr;
    int ChosenKey = -1;
    bool AdditionalProductsProtected = false; // the additional-products file is enciphered
    LineColours Colours;
};

// Appends lines to list n (1 … 10) for the rows selected in the product list, or one typed-in
// line when no row is selected; reports the change and refreshes the captions. Returns the number
// of lines appended.
int AddSelectionToPartsList(PartsLists& lists, int n, const ProductList& products, const MainWindowAddInputs& inputs,
    const PartsListLabels& labels);

// The line the add command builds for one visited row; index is the visit count i (1 for the
// first visited row), lineNumber the value of the "#" cell.
PartsListLine BuildLineForRow(
    const ProductRecord& record, int index, int selectedCount, const MainWindowAddInputs& inputs, int lineNumber);

// The product look-up of the list's commands: an empty key finds nothing; an integer key is
// compared with PartNo, any other key upper-cased with TypeCode (empty type codes skipped); rows
// in display order, accessory headings and accessory rows skipped; comparisons exact.
RowId FindProductByKey(const ProductList& products, const QString& key);

// The edit dialog's look-up: rebuilds the line from the product (PartNo, Type, Designation, ID1 :=
// TypeCode, empty ID2 and Stroke, links by LineColourForProduct with an empty Link, the delivery
// caption, additional information from the row, empty CustPartNo, PU). Quantity, Remarks and "#"
// stay.
void RebuildLineFromProduct(
    PartsListLine& line, const ProductRecord& record, const LineColours& colours, const QString& deliveryDateCaption);

// The line-number ("#") and additional-information cells of a line read from a file: cells 8, 9
// and 12 … 18 from the active additional-information columns of the part number, DelTime empty.
void FillComputedCells(PartsListLine& line, int lineNumber, const CustomerDataSource* customerData);

} // namespace pardex
