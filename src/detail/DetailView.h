#pragma once
// The detail area of the main window as plain data: the part number, type code and description
// labels, the quantity box, the panel colour by product kind and core range, and the visibility of
// the kind-specific controls. ShowSelectedProduct refills it whole from the focused row of the
// product list; the widgets only render it.

#include "catalogue/ProductList.h"
#include "search/SearchState.h"

#include <QColor>
#include <QString>

namespace pardex {

class Catalogue;

// Colours of the detail panel (RGB).
namespace DetailColours {
inline const QColor Ordinary {0xF3, 0xF3, 0xF3};
inline const QColor Configurable {0xF0, 0xFF, 0xF7}; // kind "F"
inline const QColor LengthConfigured {0xFF, 0xF7, 0xF0}; // kinds "X", "L", "R"
inline const QColor CoreRange {0xF2, 0xF8, 0xFC};
inline const QColor NoProduct {0xFF, 0xEB, 0xF3}; // no focused row; quantity other than "1"
inline const QColor OutdatedBackground {0xFF, 0xEB, 0xF3};
inline const QColor OutdatedFont {0xD0, 0x00, 0x19};
} // namespace DetailColours

struct DetailView {
    bool HasProduct = false;
    QString LabelPartNo;
    QString LabelTypeCode;
    QString LabelDESCRIPTION;
    QString EditNo; // quantity box, initially the packaging unit
    QColor EditNoColour {Qt::white};
    QColor PanelColour = DetailColours::NoProduct;
    QColor InputBoxColour {Qt::white}; // EditID1 and EditID2
    bool Panel_XLengthVisible = false;
    QString Label_X; // caption of the length box (stroke label for kind "X")
    bool LabelStarVisible = false;
    bool LabelStar3Visible = false; // "★ Standard"
    bool BtnConfigureVisible = false;
    bool BtnCheckConfigurationVisible = false;
    bool PanelOutdatedProductsVisible = false;
    QString PanelOutdatedProductsCaption;
    QColor PanelOutdatedProductsColour;
    QColor PanelOutdatedProductsFontColour;
    bool BtnAccessoriesEnabled = false;
    bool ProductButtonsEnabled = false; // BtnDocumentation and the buttons that follow it
    QString WindowTitle;
    QString NoOfItemsInProductList; // "n/m"
};

// What the view reads besides the row.
struct DetailContext {
    QString StrokeLabel; // " " + the language's stroke word + " "
    QString OutdatedCaption; // program string 182
    QString TitleSuffix; // caption suffix of "AdditionalSettings.txt" (with its leading blank)
    qsizetype ShownRowCount = 0;
    // The input named nothing (an unrecognised product key): the empty view, whatever row has the
    // focus.
    bool ShowEmpty = false;
};

// Refills view and the search inputs it owns (EditID2 visibility, Edit_X, SearchDeferred) from
// the focused row of list. With no focused row the view shows its empty, pink state.
void ShowSelectedProduct(const ProductList& list, const Catalogue& catalogue, const DetailContext& context,
    SearchInputs& inputs, DetailView& view);

// "n/m": rows shown by the last filtering, number of top-level rows.
QString ProductCounterText(qsizetype shown, qsizetype topLevel);

} // namespace pardex
