/*
 * Handles the product list's events for the main window state: selection, clicks, select-all,
 * expansion and hover. Selection, focus and expansion are written into the shared ProductList,
 * mostly inside ProductListUpdate scopes. The summary, legend and hover states are kept for the
 * view. The host supplies language strings, customer files and expansion context, and is told
 * which ViewChanges to render. ShowSelectionSummary is the hub: with several rows selected it
 * builds the multi-selection summary, otherwise it shows the focused row's product.
 */
#include "app/ListAreaState.h"

#include "app/StartupExtras.h"
#include "base/Environment.h"
#include "catalogue/Catalogue.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProgramStrings.h"
#include "customerdata/CustomerData.h"

namespace pardex {

namespace {

// Program-string lines of the list area.
constexpr int LineCoreRange = 138;
constexpr int LineCatalogueRange = 139;
constexpr int LineXLength = 140;
constexpr int LineConfigurable = 141;
constexpr int LineAccessory = 142;
constexpr int LineProductsSelected = 150;
constexpr int LineCad = 20;
constexpr int LineAddToBasket = 25;
constexpr int LineCompareProducts = 47;
constexpr int LineAddToPartsList = 135;
constexpr int LineInsertInSchemex = 136;
constexpr int LineCompare = 208;

} // namespace

ListAreaState::ListAreaState(ProductList& list, const Catalogue& catalogue, ListAreaHost& host)
    : m_list(list)
    , m_catalogue(catalogue)
    , m_host(host)
{
}

bool ListAreaState::CloseSummary()
{
    // Resets the whole summary, not only its Open flag, and reports whether it was open.
    const bool wasOpen = m_summary.Open;
    m_summary = {};
    return wasOpen;
}

void ListAreaState::ListSelectionChanged(const std::vector<RowId>& selected, RowId current)
{
    // The update object spans all selection and focus changes below.
    ProductListUpdate update(m_list);
    m_list.ClearSelection();
    // Rows the list does not know are ignored; an unknown current row leaves the focus as it was.
    for (RowId row : selected)
        if (m_list.IsRow(row))
            m_list.SetSelected(row, true);
    const RowId before = m_list.FocusedRow();
    if (m_list.IsRow(current))
        m_list.SetFocusedRow(current);
    // The host hears of focus only when it actually moved.
    if (m_list.FocusedRow() != before)
        m_host.ListRowFocused();
}

void ListAreaState::ListClicked(RowId row, int column, int y, bool onExpandButton)
{
    // The legend shows only for a click into the marker column of a real row; any other click
    // hides it.
    const bool legend = column == int(ProductColumn::Marker) && row != NoRow;
    // A second click at the same height on the marker column neither rebuilds nor re-renders the
    // legend.
    if (legend != m_legend.Visible || (legend && y != m_legend.Y)) {
        m_legend.Visible = legend;
        m_legend.Y = y;
        if (legend) {
            const LanguageState& l = m_host.LanguageOfList();
            ColourLegendCaptions captions;
            captions.CoreRange = l.ProgramString(LineCoreRange);
            captions.CatalogueRange = l.ProgramString(LineCatalogueRange);
            captions.XLength = l.ProgramString(LineXLength);
            captions.Configurable = l.ProgramString(LineConfigurable);
            captions.Accessory = l.ProgramString(LineAccessory);
            captions.PhasedOut = l.ProgramString(ProgramStringLine::PhasedOutProducts);
            m_legend.Entries = ColourLegend(captions, m_host.ListPaintContext());
        }
        m_host.RenderListArea(ViewChange::Legend);
    }
    // The click that expanded or collapsed a row selects nothing.
    if (onExpandButton)
        return;
    ShowSelectionSummary();
}

void ListAreaState::ListCursorKeyUp()
{
    if (m_list.FocusedRow() != NoRow)
        ShowSelectionSummary();
}

void ListAreaState::SelectAllRows()
{
    {
        // The inner scope ends the update before the selected count and summary are read.
        ProductListUpdate update(m_list);
        // The rows the list shows: visible, and children only of expanded rows.
        for (RowId row : m_list.DisplayOrder()) {
            bool shown = m_list.IsShown(row);
            // A row counts as shown only if every ancestor is expanded; rows not shown are
            // deselected.
            for (RowId p = m_list.Parent(row); shown && p != NoRow; p = m_list.Parent(p))
                shown = m_list.IsExpanded(p);
            m_list.SetSelected(row, shown);
        }
    }
    // Large selections skip the summary.
    if (m_list.SelectedCount() < SelectAllSummaryLimit)
        ShowSelectionSummary();
}

void ListAreaState::ShowSelectionSummary()
{
    // Each call hides the app button, drops the hover photo and re-renders summary, hover picture
    // and inputs.
    m_host.HideAppButton();
    m_hover = {};
    ViewChanges changes = ViewChange::Summary | ViewChange::HoverPicture | ViewChange::Inputs;
    const RowId focused = m_list.FocusedRow();
    if (focused == NoRow) {
        m_host.RenderListArea(changes);
        return;
    }
    if (m_list.SelectedCount() > 1) {
        // Additional-information columns 1-4 whose file lets their values go to the clipboard.
        std::array<bool, 4> addInfoCopied {};
        // Without customer files none of the four columns is copied.
        if (const CustomerData* files = m_host.CustomerFiles())
            for (int i = 0; i < 4; ++i) {
                // Columns are numbered from 1: i = 0 reads column 1.
                const AddInfoColumn& column = files->Column(i + 1);
                addInfoCopied[size_t(i)] = column.Active && column.OnClipboard;
            }
        const LanguageState& l = m_host.LanguageOfList();
        m_summary = BuildSelectionSummary(m_list, addInfoCopied, l.ProgramString(LineProductsSelected));
        // Of the commands on a selection (online basket, drawing program, parts list, compare, CAD
        // compare) the program carries the basket page and the product comparison (src/handover)
        // and the parts lists; the others stay disabled.
        m_summary.Available = MultiSelectButtons {};
        // The basket button depends on the dealer edition and the language position.
        m_summary.BasketButtonShown = PrepareDealerElements(BuildDealerEdition(), l.Position()).MultiSelectBasketShown;
        m_summary.Available.BtnAdd2BasketMulti = m_summary.BasketButtonShown;
        m_summary.Available.BtnAdd2PartsListMulti = true;
        m_summary.Available.BtnCompareMulti = true;
        m_summary.ButtonCaptions = {l.ProgramString(LineAddToBasket), l.ProgramString(LineInsertInSchemex),
            l.ProgramString(LineAddToPartsList), l.ProgramString(LineCompareProducts),
            l.ProgramString(LineCad) + u' ' + l.ProgramString(LineCompare)};
        // Only an open summary makes the host hide its panels and re-render the detail view.
        if (m_summary.Open) {
            m_host.SummaryOpened();
            changes |= ViewChange::Detail;
        }
        m_host.RenderListArea(changes);
        return;
    }
    m_summary = {};
    // A focused group header shows no product.
    if (!m_list.Record(focused).IsGroupHeader)
        m_host.ShowRowProduct(focused);
    m_host.RenderListArea(changes);
}

void ListAreaState::ExpandRow(RowId row)
{
    if (!m_list.IsRow(row))
        return;
    ProductListUpdate update(m_list);
    // Expanding a row that is not focused first makes it the only selected and focused row.
    if (m_list.FocusedRow() != row) {
        m_list.ClearSelection();
        m_list.SetSelected(row, true);
        m_list.SetFocusedRow(row);
        ShowSelectionSummary();
    }
    m_list.SetExpanded(row, true);
    ExpansionContext context = m_host.RowExpansionContext();
    // The host's context lacks the catalogue, which is added here.
    context.CatalogueData = &m_catalogue;
    FillRowChildren(m_list, row, context);
}

void ListAreaState::CollapseRow(RowId row)
{
    // Collapsing changes neither selection nor focus and renders nothing.
    if (m_list.IsRow(row))
        m_list.SetExpanded(row, false);
}

void ListAreaState::ListHover(RowId row, int column)
{
    RowId target = NoRow;
    if (m_catalogue.LocalPicturesAvailable && column == int(ProductColumn::Picture) && m_list.IsRow(row)) {
        const ProductRecord& r = m_list.Record(row);
        // Products of the catalogue's own tree only (level 1 below the customer nodes).
        if (!r.IsGroupHeader && r.TreePath[0] <= 8499)
            target = row;
    }
    // Moving within the same target re-reads no photo.
    if (target == m_hover.Row)
        return;
    HoverPictureState hover;
    hover.Row = target;
    if (target != NoRow) {
        const ProductRecord& r = m_list.Record(target);
        // A missing photo leaves Photo null, so nothing is shown.
        if (const auto photo = ReadArchivePicture(m_catalogue.PictureArchive.get(), PhotoEntry(r.PicId)))
            hover.Photo = *photo;
        hover.Visible = !hover.Photo.isNull();
    }
    // Moving between two rows without photos renders nothing.
    const bool changed = hover.Visible || m_hover.Visible;
    m_hover = std::move(hover);
    if (changed)
        m_host.RenderListArea(ViewChange::HoverPicture);
}

QImage ListAreaState::LineDrawing(const ProductRecord& record)
{
    // Group headers and catalogues without local pictures get an empty image; other records go
    // through the cache by SigId.
    if (!m_catalogue.LocalPicturesAvailable || record.IsGroupHeader)
        return {};
    return m_lineDrawings.Get(m_catalogue.PictureArchive.get(), record.SigId);
}

} // namespace pardex
