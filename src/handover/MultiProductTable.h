#pragma once
// "Copy all" with several rows selected: one HTML table (and the same cells as TAB-separated
// text) with optional line numbers, core-range star, colour codes, pictures, the line columns, the
// additional information, a cell of link icons and one column per data-sheet feature.

#include "handover/ExportFormMulit.h"
#include "handover/ProductSummary.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

namespace pardex {

struct MultiProductRow {
    QString PartNo;
    QString TypeCode;
    QString Description;
    QString PackagingUnit;
    QString Kind; // order kind: "F", "X", "T", "A", "O", ...
    bool Outdated = false;
    bool CoreRange = false;
    int AdditionalGroup = 0; // additional products: group 1 … 10 (tree nodes 9,000 … 9,009); 0 otherwise
    QString PhotoUrl;
    QString SymbolUrl;
    std::array<QString, 9> AddInfo {};
    // The links of the row; an empty address is written as an unavailable link.
    SummaryLink Documentation, Manual, DataSheet, RelDataSheet, Accessories, Cad, Eplan, SpareParts, Basket;
    bool ReliabilityListed = false;
    TopFeatures Features {};

    bool IsAdditional() const { return Kind == QLatin1String("A"); }
};

struct MultiProductCaptions {
    QString SiteBase; // for the link icons
    QString Photo, Symbol, PartNo, Type, Description, PackagingUnit, Links;
    std::array<QString, 9> AddInfo {}; // titles; a column is visible when its title is not empty
    // Legend colours of the additional-product groups 1 … 9.
    std::array<QColor, 9> GroupColours {};
};

// The colour-code cell: text and background colour.
struct ColourCode {
    QString Text;
    QString Colour; // "#RRGGBB"
    friend bool operator==(const ColourCode&, const ColourCode&) = default;
};
ColourCode ColourCodeOf(const MultiProductRow& row, const std::array<QColor, 9>& groupColours);

// At most this many rows take part in the data-sheet columns, with at most this many names.
inline constexpr int QuickDataRowLimit = 100;
inline constexpr int QuickDataNameLimit = 101;

// The feature names of the data-sheet columns: every name of the first 100 rows, in order of first
// appearance, at most 101.
QStringList QuickDataNames(const QList<MultiProductRow>& rows);

// The table. Additional products are left out when additionalProtected (the additional-products
// file was enciphered for a restricted audience).
SummaryBuffers ComposeMultiProductTable(const QList<MultiProductRow>& rows, const MultiProductCaptions& captions,
    const ExportFormMulit& options, bool additionalProtected);

} // namespace pardex
