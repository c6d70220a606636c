#pragma once
// The product list's selection, expansion and pictures: the multi-selection summary, the colour
// legend, the hover photo, the line drawings of column 14 and the filling of expanded rows. Part
// of the main window's state (MainFormState), which it reaches through ListAreaHost.

#include "app/ViewChanges.h"
#include "catalogue/ProductList.h"
#include "detail/ArchivePictures.h"
#include "search/ResultList.h"
#include "search/RowExpansion.h"
#include "search/SelectionSummary.h"

#include <QImage>
#include <QList>

#include <vector>

namespace pardex {

class Catalogue;
class CustomerData;
class LanguageState;

// The colour legend PanelHintColorCodes, opened by a click into column 0.
struct ColourLegendState {
    bool Visible = false;
    int Y = 0; // the mouse height of the click, in list-viewport coordinates
    QList<ColourLegendEntry> Entries;
};

// The photo shown while the mouse rests on column 14 of a product row.
struct HoverPictureState {
    bool Visible = false;
    RowId Row = NoRow;
    QImage Photo;
};

// What the list area needs from the rest of the main window's state.
class ListAreaHost {
public:
    virtual ~ListAreaHost() = default;
    virtual const LanguageState& LanguageOfList() const = 0;
    // The loaded customer files, or nullptr.
    virtual const CustomerData* CustomerFiles() const = 0;
    virtual RowPaintContext ListPaintContext() const = 0;
    // row became the one product shown: its type code goes into the input boxes, the detail view
    // shows it.
    virtual void ShowRowProduct(RowId row) = 0;
    // The multi-selection summary opened: the length and outdated-products panels hide.
    virtual void SummaryOpened() = 0;
    virtual void HideAppButton() = 0;
    // The focused row changed: the product tree follows.
    virtual void ListRowFocused() = 0;
    // Everything an expansion needs but the catalogue: inputs, search keys, services, caption.
    virtual ExpansionContext RowExpansionContext() = 0;
    virtual void RenderListArea(ViewChanges changes) = 0;
};

class ListAreaState {
public:
    ListAreaState(ProductList& list, const Catalogue& catalogue, ListAreaHost& host);

    // The events of MainFormState with the same names.
    void ListSelectionChanged(const std::vector<RowId>& selected, RowId current);
    void ListClicked(RowId row, int column, int y, bool onExpandButton);
    void ListCursorKeyUp();
    void SelectAllRows();
    void ShowSelectionSummary();
    void ExpandRow(RowId row);
    void CollapseRow(RowId row);
    void ListHover(RowId row, int column);
    QImage LineDrawing(const ProductRecord& record);
    // Closes the multi-selection summary; true when it was open.
    bool CloseSummary();

    const SelectionSummary& Summary() const { return m_summary; }
    const ColourLegendState& Legend() const { return m_legend; }
    const HoverPictureState& Hover() const { return m_hover; }

private:
    ProductList& m_list;
    const Catalogue& m_catalogue;
    ListAreaHost& m_host;
    SelectionSummary m_summary;
    ColourLegendState m_legend;
    HoverPictureState m_hover;
    LineDrawingCache m_lineDrawings;
};

} // namespace pardex
