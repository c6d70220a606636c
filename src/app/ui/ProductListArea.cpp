#include "app/ui/ProductListArea.h"

#include "app/DisplayText.h"
#include "app/ui/FilterBar.h"
#include "app/ui/ListPanels.h"
#include "app/ui/ProductListModel.h"
#include "app/ui/SearchKeyForm.h"
#include "search/ResultList.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace pardex {

namespace {

// Paints the marks at the right end of column 1: the core-range star and the product-filter
// captions in the slots under their buttons.
class ProductListDelegate : public QStyledItemDelegate {
public:
    ProductListDelegate(MainFormState& state, ProductListModel& model, const FilterBar& bar, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_state(state)
        , m_model(model)
        , m_bar(bar)
    {
    }

    // The content's width (auto-fit) with the zoom's row height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_model.RowHeight() > 0)
            size.setHeight(m_model.RowHeight());
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid() && !(option.state & QStyle::State_Selected))
            painter->fillRect(option.rect, background.value<QColor>());
        if (index.column() == 0) {
            // The colour marker: the whole cell, also when selected.
            if (background.isValid())
                painter->fillRect(option.rect, background.value<QColor>());
            return;
        }
        const RowId row = m_model.RowOf(index);
        if (index.column() == int(ProductColumn::Picture)) {
            // The cell as any other (selection, focus), then the line drawing, scaled into a square
            // as high as the cell, at its left edge.
            QStyledItemDelegate::paint(painter, opt, index);
            if (row != NoRow) {
                const QImage drawing = m_state.LineDrawing(m_state.List().Record(row));
                if (!drawing.isNull()) {
                    const int side = option.rect.height();
                    const QRect square(option.rect.left(), option.rect.top(), side, side);
                    painter->save();
                    painter->setRenderHint(QPainter::SmoothPixmapTransform);
                    const QSize fitted = drawing.size().scaled(square.size(), Qt::KeepAspectRatio);
                    painter->drawImage(QRect(square.topLeft(), fitted), drawing);
                    painter->restore();
                }
            }
            return;
        }
        if (index.column() != 1 || row == NoRow) {
            QStyledItemDelegate::paint(painter, opt, index);
            return;
        }
        // The text keeps clear of the marks at the cell's end.
        const ProductRecord& record = m_state.List().Record(row);
        const int textEnd = m_bar.PaintTypeCellMarks(nullptr, option, record);
        // The whole cell of a selected row in the selection colour: the text is painted narrower
        // (clear of the marks and a 2-pixel gap) and must leave no light stripe.
        if (option.state & QStyle::State_Selected) {
            const QPalette::ColorGroup group
                = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        }
        if (option.direction == Qt::RightToLeft)
            opt.rect.setLeft(std::max(opt.rect.left(), textEnd + 2));
        else
            opt.rect.setRight(std::min(opt.rect.right(), textEnd - 2));
        // The style frames the current cell; around the narrowed text rectangle that frame would
        // show as a light line between the type code and the marks.
        opt.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, opt, index);
        m_bar.PaintTypeCellMarks(painter, option, record);
    }

private:
    MainFormState& m_state;
    ProductListModel& m_model;
    const FilterBar& m_bar;
};

} // namespace

ProductListArea::ProductListArea(MainFormState& state, QWidget& window, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_window(window)
{
    ProductList = new QTreeView(this);
    ProductList->setObjectName(QStringLiteral("ProductList"));
    m_listModel = new ProductListModel(m_state, this);
    ProductList->setModel(m_listModel);
    m_filterBar = new FilterBar(m_state, *ProductList, this);
    ProductList->setItemDelegate(new ProductListDelegate(m_state, *m_listModel, *m_filterBar, ProductList));
    // Column 1 is the tree column: the expand buttons of rows with accessories.
    ProductList->setRootIsDecorated(true);
    ProductList->setTreePosition(int(ProductColumn::Type));
    ProductList->setItemsExpandable(true);
    ProductList->setExpandsOnDoubleClick(false);
    ProductList->setUniformRowHeights(true);
    ProductList->setAllColumnsShowFocus(true);
    ProductList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ProductList->setMouseTracking(true);
    ProductList->setContextMenuPolicy(Qt::CustomContextMenu);
    ProductList->setAlternatingRowColors(false);
    ProductList->header()->setSectionsMovable(true);
    ProductList->header()->setSectionsClickable(true);
    ProductList->header()->setSortIndicatorShown(true);
    ProductList->header()->setStretchLastSection(false);
    // The marker column is 10 to 16 pixels wide; the style's minimum would be wider.
    ProductList->header()->setMinimumSectionSize(10);
    ProductList->header()->setSortIndicator(1, Qt::AscendingOrder);
    for (int c = 5; c <= 13; ++c)
        ProductList->setColumnHidden(c, true); // additional-information columns: none loaded
    ProductList->header()->setSectionResizeMode(14, QHeaderView::Fixed);
    ProductList->installEventFilter(this);
    m_listViewport = ProductList->viewport();
    m_listViewport->installEventFilter(this);
    connect(ProductList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_state.ListHeaderClicked(column);
        ProductList->header()->setSortIndicator(
            column, m_state.List().SortOrder() == SortDirection::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    // The core follows the view's selection; clicks and cursor keys then run the summary.
    connect(ProductList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { ForwardListSelection(); });
    connect(ProductList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { ForwardListSelection(); });
    connect(ProductList, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (m_rendering)
            return;
        m_state.ListClicked(m_listModel->RowOf(index), index.column(), m_lastListClickY, false);
    });
    connect(ProductList, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (m_rendering)
            return;
        // After the view has finished expanding: the children are filled then.
        const RowId row = m_listModel->RowOf(index);
        QMetaObject::invokeMethod(
            this, [this, row] { ExpandListRow(row); }, Qt::QueuedConnection);
    });
    connect(ProductList, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!m_rendering)
            m_state.CollapseRow(m_listModel->RowOf(index));
    });
    // The list's context menu.
    PopupMenuProductList = new QMenu(this);
    PopupMenuProductList->setObjectName(QStringLiteral("PopupMenuProductList"));
    MNUAutoFitColumnWidthProductList = PopupMenuProductList->addAction(QString());
    MNUAutoFitColumnWidthProductList->setObjectName(QStringLiteral("MNUAutoFitColumnWidthProductList"));
    connect(MNUAutoFitColumnWidthProductList, &QAction::triggered, this, &ProductListArea::AutoFitColumns);
    connect(ProductList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        MNUAutoFitColumnWidthProductList->setText(m_state.AutoFitCaption());
        PopupMenuProductList->popup(ProductList->viewport()->mapToGlobal(pos));
    });
    connect(m_listModel, &QAbstractItemModel::modelReset, this, [this] {
        // A reset replaces the view's expansion and selection: the core's are shown again.
        ReexpandListRows();
        SyncFocus();
    });
    connect(m_listModel, &ProductListModel::FocusChanged, this, &ProductListArea::SyncFocus);
    connect(m_listModel, &ProductListModel::AllRowsChanged, ProductList->viewport(), qOverload<>(&QWidget::update));

    // The customer search-key panel above the list.
    auto* listLayout = new QVBoxLayout(this);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_searchKeyPanel = new SearchKeyPanel(m_state, this);
    m_searchKeyButtons = new SearchKeyButtons(m_state, m_searchKeyPanel->Widget());
    listLayout->addWidget(m_searchKeyPanel->Widget());
    listLayout->addWidget(ProductList, 1);
    PanelHintColorCodes = new ColourLegendPanel(&m_window);
    PanelDetails = new HoverPicturePanel(&m_window);
    // The photo belongs to the row under the mouse: scrolling moves the row away.
    connect(
        ProductList->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { m_state.ListHover(NoRow, -1); });
}

ProductListArea::~ProductListArea()
{
    // The filter bar and the model read the core state: they go before the view asks them again.
    delete m_filterBar;
    m_filterBar = nullptr;
    ProductList->setModel(nullptr);
    delete m_listModel;
    m_listModel = nullptr;
}

namespace {

// The widest of texts in metrics: the longest by characters are measured (a catalogue has tens of
// thousands of rows; the widest text is always among the longest).
template <typename TextOf> int WidestText(const std::vector<RowId>& rows, const QFontMetrics& metrics, TextOf textOf)
{
    constexpr size_t Measured = 64;
    std::vector<std::pair<qsizetype, RowId>> byLength;
    byLength.reserve(rows.size());
    for (RowId row : rows)
        byLength.emplace_back(textOf(row).size(), row);
    const size_t n = std::min(Measured, byLength.size());
    std::partial_sort(byLength.begin(), byLength.begin() + qsizetype(n), byLength.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (size_t i = 0; i < n; ++i)
        widest = std::max(
            widest, metrics.horizontalAdvance(DisplayExcerpt(textOf(byLength[i].second), DisplayTextMaximum, 1)));
    return widest;
}

} // namespace

ColumnNeeds ProductListArea::MeasureColumnNeeds(int listWidth) const
{
    const class ProductList& list = m_state.List();
    const std::vector<RowId>& rows = list.TopLevelRows();
    const QFontMetrics metrics(ProductList->font());
    const QFontMetrics headerMetrics(ProductList->header()->font());
    const auto caption = [&](int column) {
        return headerMetrics.horizontalAdvance(
            m_listModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    };
    constexpr int SortIndicator = 20;
    ColumnNeeds needs;
    needs.ListWidth = listWidth;
    needs.Marker = 10;
    int marks = m_filterBar->CoreRangeWidth();
    for (int width : m_filterBar->ButtonWidths())
        marks += std::max(0, width);
    needs.TypeText = WidestText(rows, metrics, [&](RowId row) -> const QString& { return list.Record(row).TypeCode; });
    needs.TypeIndent = ProductList->indentation();
    needs.TypeMarks = marks;
    // The caption stays readable beside the type filter's panel and the filter buttons.
    needs.TypeHeader = caption(1) + SortIndicator + FilterPanelOffWidth + marks + 12;
    needs.PartNo
        = std::max(WidestText(rows, metrics, [&](RowId row) -> const QString& { return list.Record(row).PartNo; }),
            caption(2) + SortIndicator);
    needs.PackingUnit
        = std::max(WidestText(rows, metrics, [&](RowId row) -> const QString& { return list.Record(row).PackingUnit; }),
            caption(4) + SortIndicator);
    needs.Picture = ProductList->isColumnHidden(int(ProductColumn::Picture)) ? 0 : 24;
    for (int i = 0; i < AddInfoFilterCount; ++i) {
        const int column = 5 + i;
        if (!m_state.AddInfoColumns()[size_t(i)].Active) {
            needs.AddInfo.append(0);
            continue;
        }
        const int values
            = WidestText(rows, metrics, [&](RowId row) -> const QString& { return list.Record(row).AddInfo[i]; });
        needs.AddInfo.append(std::max(values, caption(column) + SortIndicator + FilterPanelOffWidth));
    }
    return needs;
}

void ProductListArea::ScrollRowToCentre(RowId row)
{
    // The list may be in the middle of a change: the row is scrolled to once the view has it.
    m_scrollRow = row;
}

void ProductListArea::ApplyZoom(const QFont& listFont, int rowHeight, int listFontSize)
{
    m_listModel->SetRowHeight(rowHeight);
    ProductList->setFont(listFont);
    ProductList->header()->setFont(listFont);
    ProductList->doItemsLayout();
    m_filterBar->SetFontSize(listFontSize);
}

void ProductListArea::FocusFilterBox(TextFilterId filter)
{
    m_filterBar->FocusBox(filter);
}

void ProductListArea::RenderCaptions()
{
    m_listModel->CaptionsChanged();
}

void ProductListArea::RenderKeyPanel()
{
    m_searchKeyPanel->Render();
    m_searchKeyButtons->Render();
}

void ProductListArea::RenderFilters()
{
    m_filterBar->Render();
    m_searchKeyPanel->Render();
    m_searchKeyButtons->Render();
    m_listModel->CaptionsChanged();
}

void ProductListArea::SyncFocus()
{
    if (m_forwardingSelection)
        return; // the view's own selection change; it already shows it
    const class ProductList& list = m_state.List();
    const RowId row = list.FocusedRow();
    const QModelIndex index = m_listModel->IndexOfRow(row, int(ProductColumn::Type));
    m_rendering = true;
    const QModelIndex scrollIndex
        = m_scrollRow != NoRow ? m_listModel->IndexOfRow(m_scrollRow, int(ProductColumn::Type)) : QModelIndex();
    QItemSelection selection;
    if (list.SelectedCount() > 1) {
        // Consecutive rows under one parent become one range.
        QModelIndex first, last;
        for (RowId selected : list.SelectedRows()) {
            const QModelIndex i = m_listModel->IndexOfRow(selected, 0);
            if (!i.isValid())
                continue;
            if (last.isValid() && i.parent() == last.parent() && i.row() == last.row() + 1) {
                last = i;
                continue;
            }
            if (first.isValid())
                selection.select(first, last);
            first = last = i;
        }
        if (first.isValid())
            selection.select(first, last);
    } else if (index.isValid()) {
        selection.select(index.siblingAtColumn(0), index.siblingAtColumn(0));
    }
    ProductList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (index.isValid()) {
        ProductList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        if (!scrollIndex.isValid())
            ProductList->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
    // The row the core asked to centre (the focused one, or the first one a filter left).
    if (scrollIndex.isValid())
        ProductList->scrollTo(scrollIndex, QAbstractItemView::PositionAtCenter);
    m_scrollRow = NoRow;
    m_rendering = false;
}

void ProductListArea::ForwardListSelection()
{
    if (m_rendering)
        return;
    std::vector<RowId> selected;
    const QItemSelection selection = ProductList->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection)
        for (int r = range.top(); r <= range.bottom(); ++r)
            selected.push_back(m_listModel->RowOf(m_listModel->index(r, 0, range.parent())));
    m_forwardingSelection = true;
    m_state.ListSelectionChanged(selected, m_listModel->RowOf(ProductList->currentIndex()));
    m_forwardingSelection = false;
}

void ProductListArea::ExpandListRow(RowId row)
{
    if (!m_state.List().IsRow(row))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_listModel->ExpectChildrenReplaced(row);
    m_state.ExpandRow(row);
    m_listModel->ExpectChildrenReplaced(NoRow);
    QGuiApplication::restoreOverrideCursor();
    const QModelIndex index = m_listModel->IndexOfRow(row, 0);
    if (!index.isValid())
        return;
    if (!ProductList->isExpanded(index)) {
        m_rendering = true;
        ProductList->expand(index);
        m_rendering = false;
    }
    // As many of the new children as fit, the expanded row staying in view.
    if (const int children = m_listModel->rowCount(index); children > 0)
        ProductList->scrollTo(m_listModel->index(children - 1, 0, index), QAbstractItemView::EnsureVisible);
    ProductList->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ProductListArea::ReexpandListRows()
{
    const class ProductList& list = m_state.List();
    m_rendering = true;
    for (RowId row : list.DisplayOrder())
        if (list.IsExpanded(row) && list.HasChildren(row))
            if (const QModelIndex index = m_listModel->IndexOfRow(row, 0); index.isValid())
                ProductList->expand(index);
    m_rendering = false;
}

void ProductListArea::RenderLegend()
{
    const ColourLegendState& legend = m_state.Legend();
    PanelHintColorCodes->Render(legend);
    if (legend.Visible) {
        // At the click's height, at the left edge of the window's client area.
        const QPoint at = ProductList->viewport()->mapTo(&m_window, QPoint(0, legend.Y));
        int y = std::min(at.y(), m_window.height() - PanelHintColorCodes->height());
        PanelHintColorCodes->move(0, std::max(0, y));
    }
}

void ProductListArea::RenderHoverPicture()
{
    const HoverPictureState& hover = m_state.Hover();
    PanelDetails->Render(hover);
    if (!hover.Visible)
        return;
    const QModelIndex cell = m_listModel->IndexOfRow(hover.Row, int(ProductColumn::Picture));
    const QRect rect = ProductList->visualRect(cell);
    if (!cell.isValid() || rect.isEmpty()) {
        PanelDetails->hide();
        return;
    }
    // Beside the cell, below the row; above it when it would not fit in the window.
    const QPoint below = ProductList->viewport()->mapTo(&m_window, QPoint(rect.right() + 4, rect.bottom() + 1));
    const QPoint above = ProductList->viewport()->mapTo(&m_window, QPoint(rect.right() + 4, rect.top()));
    QPoint at = below;
    if (below.y() + PanelDetails->height() > m_window.height())
        at.setY(above.y() - PanelDetails->height());
    at.setX(std::clamp(at.x(), 0, std::max(0, m_window.width() - PanelDetails->width())));
    PanelDetails->move(at);
    PanelDetails->show();
    PanelDetails->raise();
}

void ProductListArea::AutoFitColumns()
{
    QHeaderView* header = ProductList->header();
    const QFontMetrics metrics(header->font());
    // The slots of the column-1 marks: under the core-range button and every shown product-filter button.
    QList<int> markSlots {m_filterBar->CoreRangeWidth()};
    for (int width : m_filterBar->ButtonWidths())
        if (width > 0)
            markSlots.append(width);
    for (int column = 0; column < ProductColumnCount; ++column) {
        if (ProductList->isColumnHidden(column) || column == int(ProductColumn::Picture))
            continue;
        ProductList->resizeColumnToContents(column);
        const QString caption = m_listModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int width = AutoFitColumnWidth(column, header->sectionSize(column),
            caption.isEmpty() ? -1 : metrics.horizontalAdvance(caption), markSlots);
        header->resizeSection(column, width);
    }
}

bool ProductListArea::ListMouseEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QModelIndex index = ProductList->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        m_state.ListHover(m_listModel->RowOf(index), index.isValid() ? index.column() : -1);
        return false;
    }
    case QEvent::Leave:
        m_state.ListHover(NoRow, -1);
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The right button opens the context menu only: the selection and the shown product stay.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        m_lastListClickY = int(static_cast<QMouseEvent*>(event)->position().y());
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            return true;
        // A click below the last row selects nothing but closes the colour legend.
        if (!ProductList->indexAt(mouse->position().toPoint()).isValid())
            m_state.ListClicked(NoRow, -1, int(mouse->position().y()), true);
        return false;
    }
    default:
        return false;
    }
}

bool ProductListArea::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_listViewport.data() && m_listViewport && ListMouseEvent(event))
        return true;
    if (watched == ProductList && type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!key->isAutoRepeat())
                m_state.ListCursorKeyUp();
            break;
        default:
            break;
        }
    }
    if (watched == ProductList && type == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        m_state.SelectAllRows();
        return true;
    }
    if (type == QEvent::Wheel && m_listViewport && watched == m_listViewport.data()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Ctrl + wheel zooms one step per notch; forward is larger.
            const int delta = wheel->angleDelta().y();
            if (delta != 0)
                m_state.SetZoom(m_state.Zoom().Position + (delta > 0 ? 1 : -1));
            return true;
        }
    }
    if (watched == ProductList && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab) {
            m_state.ResultListKeyDown(InputKey::Tab);
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && !(key->modifiers() & Qt::ControlModifier) && m_state.ResultListKeyPress(text[0]))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pardex
