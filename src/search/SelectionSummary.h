#pragma once
// The multi-selection summary of the product list and the colour legend. With more than one row
// selected the window shows, in place of the input panel, a summary: the first 19 selected
// products, their number and the buttons that act on the selection, each enabled only while the
// selection is small enough for it.

#include "catalogue/ProductList.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace pardex {

struct RowPaintContext;

// Which multi-selection buttons the number of selected rows allows.
struct MultiSelectButtons {
    bool BtnAdd2BasketMulti = false; // s < 100
    bool ButtonAdd2SchemexMulti = false; // s < 100
    bool BtnAdd2PartsListMulti = false; // s < 5,000
    bool BtnCompareMulti = false; // s < 20
    bool BtnCADCompareMulti = false; // s < 3
    friend bool operator==(const MultiSelectButtons&, const MultiSelectButtons&) = default;
};
MultiSelectButtons MultiSelectButtonsFor(qsizetype selectedRows);

// Lines of ListBoxMultiSelect before the line "...".
inline constexpr int MultiSelectListedRows = 19;
// Ctrl+A opens the summary only while fewer rows than this are selected.
inline constexpr qsizetype SelectAllSummaryLimit = 10000;

struct SelectionSummary {
    bool Open = false; // the panel is shown; the input panel and the product toolbar are not
    QStringList ListBoxMultiSelect; // TypeCode \t PartNo \t Description [\t AddInfo i ...]; "..."
    QString LabelMultiSelect; // count + " " + "products selected"
    qsizetype ProductCount = 0; // selected rows that are not group headers
    MultiSelectButtons Buttons; // allowed by the number of selected rows
    // The buttons whose commands this program carries; a button is enabled only when its command
    // is available and the selection allows it.
    MultiSelectButtons Available;
    // BtnAdd2BasketMulti is shown (not in a dealer edition).
    bool BasketButtonShown = true;
    // Captions in the order basket, drawing program, parts list, compare, CAD compare.
    std::array<QString, 5> ButtonCaptions;

    MultiSelectButtons Enabled() const;
};

// The summary of the list's selection: every selected row that is not a group header is counted;
// the first 19 are listed, followed by "..." when there are more. addInfoCopied[i] adds AddInfo
// i + 1 to each line (the additional-information columns 1 to 4 that go to the clipboard).
// Closed when no such row is selected.
SelectionSummary BuildSelectionSummary(
    const ProductList& list, const std::array<bool, 4>& addInfoCopied, const QString& productsSelectedCaption);

// Tab stops of ListBoxMultiSelect, in pixels.
inline constexpr std::array<int, 5> MultiSelectTabStops {90, 10, 100, 100, 100};

// One entry of the colour legend PanelHintColorCodes: a marker colour and what it means.
struct ColourLegendEntry {
    QColor Colour;
    QString Text;
    friend bool operator==(const ColourLegendEntry&, const ColourLegendEntry&) = default;
};

// The captions the legend needs, in the current language.
struct ColourLegendCaptions {
    QString CoreRange; // "Core Product Range"
    QString CatalogueRange; // "Catalogue Range"
    QString XLength; // "X-Length"
    QString Configurable; // "Configurable"
    QString Accessory; // "Accessory"
    QString PhasedOut; // "Phased-out products"
};

// The marker colours of column 0 with their meaning: the catalogue's row kinds, then the loaded
// customer search keys and the named additional-products groups.
QList<ColourLegendEntry> ColourLegend(const ColourLegendCaptions& captions, const RowPaintContext& context);

// Auto-fit of a list column (MNUAutoFitColumnWidthProductList): the width fitted to the content,
// widened to the caption width + 20 for a captioned column (captionWidth < 0: none); column 1 gets
// room beside its content for the marks, which sit in fixed slots under the shown filter buttons
// (markSlotWidths: the widths of BtnFilterCoreRange and of each shown product-filter button, each
// its caption width plus its margins); the marker column 0 stays at most 16 pixels wide.
int AutoFitColumnWidth(int column, int contentWidth, int captionWidth, const QList<int>& markSlotWidths);

} // namespace pardex
