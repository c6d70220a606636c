#pragma once
// The rules of the result list beside the search itself: how rows and cells are coloured, the
// filter predicate, filtering by a node of the product tree, the tree following the focused row,
// and the zoom.

#include "catalogue/ProductList.h"
#include "catalogue/ProductTree.h"
#include "search/SearchState.h"
#include "search/TextOps.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pardex {

struct CustomerSearchKeys;
struct AdditionalProducts;

// Colours of the row kinds (RGB).
namespace RowColours {
inline const QColor Configurable {0xF0, 0xFF, 0xF7};
inline const QColor LengthConfigured {0xFF, 0xF7, 0xF0};
inline const QColor CoreRange {0xF2, 0xF8, 0xFC};
inline const QColor GroupHeader {0xE5, 0xE9, 0xEC};
inline const QColor OutdatedBackground {0xFF, 0xEB, 0xF3};
inline const QColor OutdatedMarker {0xD0, 0x00, 0x19};
inline const QColor MarkerConfigurable {0x00, 0x96, 0x3C};
inline const QColor MarkerLength {0xFF, 0x96, 0x00};
inline const QColor MarkerCoreRange {0x00, 0x91, 0xDC};
inline const QColor MarkerGroupHeader {0x78, 0x82, 0x8B};
inline const QColor MarkerOrdinary {0x37, 0x37, 0x37};
inline const QColor GroupHeaderText {0x00, 0x91, 0xDC};
inline const QColor CoreRangeStar {0x00, 0x91, 0xDC};
} // namespace RowColours

// The look of one additional-information column (list column i + 4) of a loaded customer file.
struct AddInfoColumnLook {
    bool Active = false;
    QString Title; // "AdditionalInformationDescription": caption of the column
    QString EmptyValue; // "EmptyValueAdditionalInformation"
    QColor Colour {0xFF, 0xFF, 0xFF}; // "Color": highlight of values other than the empty value
    bool AlignLeft = false; // "ColumnAlignmentLeft"; else right-aligned
    bool ShowFilter = false; // "ShowFilter"
};

// What painting reads besides the row: the loaded customer data (any may be null).
struct RowPaintContext {
    const CustomerSearchKeys* SearchKeys = nullptr;
    const AdditionalProducts* Additional = nullptr;
    // [i - 1]: additional-information column i (list column i + 4).
    const std::array<AddInfoColumnLook, 9>* AddInfoColumns = nullptr;
};

// The background of a cell; an invalid colour means the view's normal background.
QColor CellBackground(const ProductRecord& record, int column, const RowPaintContext& context);
// The text of a cell as the list shows it (column 2 shows the displayed part number).
QString CellText(const ProductRecord& record, int column, const RowPaintContext& context);
// Columns 2 and 4 are right-aligned, columns 5 … 13 unless their file asks for left alignment.
bool CellRightAligned(int column, const RowPaintContext& context = {});
// Column 1 of a core-range row carries the star "★".
bool CellHasCoreRangeStar(const ProductRecord& record, int column);

// The filter predicate: every active filter holds.
bool RowPasses(const ProductRecord& record, const ListFilters& filters, const CustomerSearchKeys* keys);

// RowPasses with the patterns of the text filters built once, for walks over many rows.
class RowPredicate {
public:
    RowPredicate(const ListFilters& filters, const CustomerSearchKeys* keys);
    // For walks over the rows of list: a type filter first looks for the longest run of plain
    // characters of its pattern in the list's type-code bytes, and a row without it fails without
    // its record being read.
    RowPredicate(const ListFilters& filters, const CustomerSearchKeys* keys, const ProductList& list);
    bool operator()(const ProductRecord& record) const;
    // The same for a row of the list this predicate was made for.
    bool operator()(const ProductList& list, RowId row) const;

private:
    bool PassesOtherFilters(const ProductRecord& record) const;

    enum : std::uint8_t { TypeFails = 0, TypePasses = 1, TypeUnknown = 2 };
    // Row handle -> the type filter's verdict as far as the type-code bytes tell; empty when every
    // row is to be tested on its record.
    std::vector<std::uint8_t> m_typeVerdicts;
    bool m_otherFilters = true; // a filter besides the type filter is on
    const ListFilters& m_filters;
    const CustomerSearchKeys* m_keys;
    std::optional<WildcardPattern> m_type;
    std::optional<WildcardPattern> m_designation;
    std::array<std::optional<WildcardPattern>, AddInfoFilterCount> m_addInfo;
};
// A text filter is switched on or a filter button is down.
bool AnyFilterActive(const ListFilters& filters);

// What tree selection sets off outside the list and the tree.
class TreeSelectionEvents {
public:
    virtual ~TreeSelectionEvents() = default;
    virtual void ShowSelectedProduct() { }
    virtual void ScrollRowToCentre(RowId row) { Q_UNUSED(row); }
};

// Shows the rows that belong to the focused tree node and pass the filters (the node's subtree
// for catalogue nodes, filter and customer-key rows for their nodes, every row passing the filters
// for the title node 0), focuses the first shown row when the focused one is hidden, and updates
// the counter in filters.ShownRowCount. Nothing happens without a focused node.
void ApplyTreeSelection(ProductList& list, ProductTree& tree, ListFilters& filters, SearchInputs& inputs,
    const CustomerSearchKeys* keys, bool copyTypeToInput, TreeSelectionEvents& events);

// A filter text changed: the tree selection is applied again, then of the rows still shown only
// those passing RowPasses stay; the first shown row is scrolled to the centre and the counter
// (filters.ShownRowCount) counts the rows left. Unlike a click on a filter or customer-key tree
// node, this always applies the filters.
void ApplyFilters(ProductList& list, ProductTree& tree, ListFilters& filters, SearchInputs& inputs,
    const CustomerSearchKeys* keys, TreeSelectionEvents& events);

// The list's focus change: unless the rows shown are those of a tree node, the tree collapses and
// focuses the first node numbered like level 1 of the focused row's tree path.
void TreeFollowsFocusedRow(const ProductList& list, ProductTree& tree, const ListFilters& filters);

// Zoom of the list and the tree (slider TrackBarZoom, 6 ... 18, default 12).
struct ZoomState {
    int Position = 12;
    int ListFontSize = 12;
    int TreeFontSize = 11;
    QString LabelZoom = QStringLiteral("100%");
};
inline constexpr int ZoomMinimum = 6;
inline constexpr int ZoomMaximum = 18;
ZoomState SetZoom(int position);
// Row height of both views: 1.125 x the tree font's character height, rounded.
int ZoomRowHeight(int treeFontCharacterHeight);

} // namespace pardex
