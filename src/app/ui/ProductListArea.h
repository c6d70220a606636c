#pragma once

#include "app/ColumnLayout.h"
#include "app/MainFormState.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QFont;
class QMenu;
class QTreeView;

namespace pardex {

class ColourLegendPanel;
class FilterBar;
class HoverPicturePanel;
class ProductListModel;
class SearchKeyButtons;
class SearchKeyPanel;

// The product list of the main window with everything on and around it: the filter bar on its
// header, the customer search-key panel above it, its context menu, the colour legend and the
// hover photo (floating over the window). It renders the list state of MainFormState and forwards
// the list's mouse, key and selection events to it.
class ProductListArea : public QWidget {
    Q_OBJECT
public:
    // window: the main window, over which the legend and the photo float.
    ProductListArea(MainFormState& state, QWidget& window, QWidget* parent);
    ~ProductListArea() override;

    QTreeView* View() const { return ProductList; }

    // The current row, selection and scroll position of the view from the core.
    void SyncFocus();
    // The row is centred at the next SyncFocus.
    void ScrollRowToCentre(RowId row);
    void ApplyZoom(const QFont& listFont, int rowHeight, int listFontSize);
    void FocusFilterBox(TextFilterId filter);
    void RenderCaptions();
    void RenderKeyPanel();
    void RenderFilters();
    void RenderLegend();
    void RenderHoverPicture();
    void AutoFitColumns();
    // What the columns need to show their values whole, for a first start; listWidth is the
    // width they share.
    ColumnNeeds MeasureColumnNeeds(int listWidth) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForwardListSelection();
    void ExpandListRow(RowId row);
    void ReexpandListRows();
    bool ListMouseEvent(QEvent* event);

    MainFormState& m_state;
    QWidget& m_window;
    ProductListModel* m_listModel = nullptr;
    FilterBar* m_filterBar = nullptr;
    SearchKeyPanel* m_searchKeyPanel = nullptr;
    SearchKeyButtons* m_searchKeyButtons = nullptr; // the key dialog's and the documentation's buttons
    bool m_rendering = false;
    RowId m_scrollRow = NoRow; // to be centred at the next focus update
    bool m_forwardingSelection = false; // the core follows the view's selection
    int m_lastListClickY = 0; // height of the last click into the list viewport
    // The list's viewport, compared by address in the event filter (it may be gone while the
    // window's children are destroyed).
    QPointer<QWidget> m_listViewport;

    QTreeView* ProductList = nullptr;
    ColourLegendPanel* PanelHintColorCodes = nullptr;
    HoverPicturePanel* PanelDetails = nullptr;
    QMenu* PopupMenuProductList = nullptr;
    QAction* MNUAutoFitColumnWidthProductList = nullptr;
};

} // namespace pardex
