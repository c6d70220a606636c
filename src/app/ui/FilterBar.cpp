/*
 * Places filter controls over a product list's header, draws filter marks inside type cells, and
 * runs a separate customer search-key panel. FilterBar makes a core-range toggle, numbered
 * product-filter toggles and one text-filter panel per TextFilterId, all as children of the
 * header. Render copies looks and states from MainFormState into them, MeasureButtons turns
 * captions into widths, and LayOut asks LayOutFilterControls for rectangles from the current
 * column positions. User actions go back to MainFormState and show after the next Render, while an
 * m_rendering flag keeps clicks from being forwarded as Render updates the widgets.
 * SearchKeyItemDelegate draws each combo entry as columns with separators, and SearchKeyPanel
 * fills that combo box with the customer's search keys and colours its legend.
 */
#include "app/ui/FilterBar.h"
#include "app/ui/PlainToolTip.h"

#include "app/DisplayText.h"
#include "app/MainFormState.h"
#include "customerdata/CustomerData.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace pardex {

namespace {

constexpr int ImageWidth = FilterPanelOffWidth;

// A funnel: filled blue while the filter is on, a grey outline while it is off.
QIcon FunnelIcon(bool on)
{
    // Drawn on a transparent 40x40 pixmap: the funnel runs from a 30-pixel rim at y 7 down to a
    // 6-pixel spout ending at y 33, with the same 2.5-pixel round pen in both states.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath funnel;
    funnel.moveTo(5, 7);
    funnel.lineTo(35, 7);
    funnel.lineTo(23, 20);
    funnel.lineTo(23, 33);
    funnel.lineTo(17, 29);
    funnel.lineTo(17, 20);
    funnel.closeSubpath();
    if (on) {
        p.setPen(QPen(QColor(0x00, 0x5A, 0x8C), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0x00, 0x91, 0xDC));
    } else {
        p.setPen(QPen(QColor(0x78, 0x82, 0x8B), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(funnel);
    return QIcon(pixmap);
}

// A flat tool button that takes no focus, of fixed width, stretching to the height of its panel.
QToolButton* MakeImage(const QString& name, bool on, QWidget* parent)
{
    auto* image = new QToolButton(parent);
    image->setObjectName(name);
    image->setIcon(FunnelIcon(on));
    image->setAutoRaise(true);
    image->setFocusPolicy(Qt::NoFocus);
    image->setFixedWidth(ImageWidth);
    image->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return image;
}

QString ColourName(const QColor& colour)
{
    // The #rrggbb form used in style sheets; any alpha is dropped.
    return colour.name(QColor::HexRgb);
}

} // namespace

FilterBar::FilterBar(MainFormState& state, QTreeView& list, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_list(list)
{
    QHeaderView* header = list.header();
    // Every control is a child of the header, so it floats over the header's sections and moves
    // with it.
    m_host = header;

    BtnFilterCoreRange = new QToolButton(m_host);
    BtnFilterCoreRange->setObjectName(QStringLiteral("BtnFilterCoreRange"));
    BtnFilterCoreRange->setCheckable(true);
    BtnFilterCoreRange->setFocusPolicy(Qt::NoFocus);
    // Clicks are forwarded only outside Render.
    connect(BtnFilterCoreRange, &QToolButton::clicked, this, [this] {
        if (!m_rendering)
            m_state.ToggleCoreRangeFilter();
    });
    // Product filters are numbered from 1 in object names and in ToggleProductFilter but stored
    // from index 0; they start hidden until PaintButton shows those whose look is visible.
    for (int i = 1; i <= ProductFilterCount; ++i) {
        auto* button = new QToolButton(m_host);
        button->setObjectName(QStringLiteral("BtnFilterProductList%1").arg(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, i] {
            if (!m_rendering)
                m_state.ToggleProductFilter(i);
        });
        BtnFilterProductList[size_t(i - 1)] = button;
    }

    // Type and Designation come first, then one panel per AddInfo column; the AddInfo ids are
    // computed from AddInfo1, so those enum values must be consecutive.
    BuildPanel(TextFilterId::Type, QStringLiteral("Type"), QStringLiteral("FilterByType"));
    BuildPanel(TextFilterId::Designation, QStringLiteral("Designation"), QStringLiteral("FilterByDesignation"));
    for (int i = 1; i <= AddInfoFilterCount; ++i)
        BuildPanel(TextFilterId(int(TextFilterId::AddInfo1) + i - 1), QString::number(i),
            QStringLiteral("EditFilterAddInfo%1").arg(i));

    // The controls follow the columns.
    connect(header, &QHeaderView::sectionResized, this, &FilterBar::LayOut);
    connect(header, &QHeaderView::sectionMoved, this, &FilterBar::LayOut);
    connect(header, &QHeaderView::geometriesChanged, this, &FilterBar::LayOut);
    connect(header, &QHeaderView::sectionCountChanged, this, &FilterBar::LayOut);
    connect(list.horizontalScrollBar(), &QScrollBar::valueChanged, this, &FilterBar::LayOut);
    // Resizes and direction changes of the header itself are caught in eventFilter.
    header->installEventFilter(this);
}

void FilterBar::BuildPanel(TextFilterId filter, const QString& name, const QString& boxName)
{
    Panel& panel = m_panels[size_t(filter)];
    // Every id other than Type and Designation is an AddInfo filter, which changes the names:
    // AddInfo 2 gets PanelFilterAddInfo2 and FilterAddInfoON2/OFF2, while Type gets
    // PanelFilterType and ImageFilterTypeON/OFF.
    const bool addInfo = filter != TextFilterId::Type && filter != TextFilterId::Designation;
    panel.Frame = new QFrame(m_host);
    panel.Frame->setObjectName(
        QStringLiteral("PanelFilter") + (addInfo ? QStringLiteral("AddInfo") : QString()) + name);
    panel.Frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(panel.Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel.ImageOn
        = MakeImage(addInfo ? QStringLiteral("FilterAddInfoON") + name : QStringLiteral("ImageFilter%1ON").arg(name),
            true, panel.Frame);
    panel.ImageOff
        = MakeImage(addInfo ? QStringLiteral("FilterAddInfoOFF") + name : QStringLiteral("ImageFilter%1OFF").arg(name),
            false, panel.Frame);
    panel.Box = new QLineEdit(panel.Frame);
    panel.Box->setObjectName(boxName);
    panel.Box->setFrame(true);
    panel.Box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Render shows only one of the two images at a time, chosen by the filter's On state; the box
    // takes the remaining width.
    layout->addWidget(panel.ImageOn);
    layout->addWidget(panel.ImageOff);
    layout->addWidget(panel.Box, 1);
    panel.Frame->hide();

    // The lit image switches the filter off and the grey one switches it on.
    connect(panel.ImageOn, &QToolButton::clicked, this, [this, filter] { m_state.SwitchTextFilter(filter, false); });
    connect(panel.ImageOff, &QToolButton::clicked, this, [this, filter] { m_state.SwitchTextFilter(filter, true); });
    QLineEdit* box = panel.Box;
    // textEdited fires only for user edits, so the setText below does not run this handler again;
    // typing "ab" with the cursor at 2 gives "AB", and the cursor goes back to 2, clamped to the
    // new length.
    connect(box, &QLineEdit::textEdited, this, [this, filter, box](const QString& text) {
        m_state.FilterTextEdited(filter, text);
        // The box shows what the filter compares: the text in upper case.
        const QString shown = m_state.Filters().Filter(filter).Text;
        if (box->text() != shown) {
            const int cursor = box->cursorPosition();
            box->setText(shown);
            box->setCursorPosition(std::min<int>(cursor, int(shown.size())));
        }
    });
}

void FilterBar::PaintButton(QToolButton* button, const FilterButtonLook& look, bool down)
{
    // Down buttons get a 2-pixel blue border and the others a 1-pixel grey one; an invalid colour
    // leaves font or background to the style.
    QString style = QStringLiteral("QToolButton { padding: 0px 3px; border: %1; ")
                        .arg(down ? QStringLiteral("2px solid #0091DC") : QStringLiteral("1px solid #A0A0A0"));
    if (look.FontColour.isValid())
        style += QStringLiteral("color: %1; ").arg(ColourName(look.FontColour));
    if (look.BackColour.isValid())
        style += QStringLiteral("background-color: %1; ").arg(ColourName(look.BackColour));
    style += u'}';
    // Set only when it changed, since each new style sheet makes Qt polish the button again.
    if (button->styleSheet() != style)
        button->setStyleSheet(style);
    button->setText(look.Caption);
    button->setToolTip(PlainToolTip(look.Hint));
    button->setChecked(down);
    button->setVisible(look.Visible);
}

void FilterBar::Render()
{
    const FilterControls& controls = m_state.FilterBar();
    const ListFilters& filters = m_state.Filters();
    m_rendering = true;
    FilterButtonLook core = controls.BtnFilterCoreRange;
    // The core-range caption is always blue, whatever colour its look carries.
    core.FontColour = QColor(0x00, 0x91, 0xDC);
    PaintButton(BtnFilterCoreRange, core, filters.BtnFilterCoreRange);
    for (int i = 0; i < ProductFilterCount; ++i)
        PaintButton(BtnFilterProductList[size_t(i)], controls.BtnFilterProductList[size_t(i)],
            filters.BtnFilterProductList[size_t(i)]);
    for (int i = 0; i < TextFilterCount; ++i) {
        const auto id = TextFilterId(i);
        const Panel& panel = m_panels[size_t(i)];
        const TextFilter& filter = filters.Filter(id);
        panel.ImageOn->setVisible(filter.On);
        panel.ImageOff->setVisible(!filter.On);
        panel.Box->setVisible(filter.On);
        // Text is set only when it differs, which keeps the cursor and selection of a box being
        // typed in.
        if (panel.Box->text() != filter.Text)
            panel.Box->setText(filter.Text);
        // AddInfo panels get their hints by column, counted from AddInfo1, so the third AddInfo
        // filter reads index 2.
        if (i >= int(TextFilterId::AddInfo1)) {
            const size_t column = size_t(i - int(TextFilterId::AddInfo1));
            panel.ImageOn->setToolTip(PlainToolTip(controls.AddInfoFilterHintOn[column]));
            panel.ImageOff->setToolTip(PlainToolTip(controls.AddInfoFilterHintOff[column]));
        }
        panel.Frame->setVisible(controls.PanelShown(id));
    }
    m_rendering = false;
    // Measured after the looks are applied, since captions and visibility may have changed, and
    // LayOut needs those widths.
    MeasureButtons();
    LayOut();
    // Repainting the list lets PaintTypeCellMarks use the widths just measured.
    m_list.viewport()->update(); // the marks under the buttons
}

void FilterBar::SetFontSize(int pointSize)
{
    QFont font = m_host->font();
    font.setPointSize(pointSize);
    BtnFilterCoreRange->setFont(font);
    for (QToolButton* button : BtnFilterProductList)
        button->setFont(font);
    for (const Panel& panel : m_panels)
        panel.Box->setFont(font);
    MeasureButtons();
    LayOut();
}

void FilterBar::MeasureButtons()
{
    // Button widths follow their captions.
    const QFontMetrics metrics(BtnFilterCoreRange->font());
    // Each button is its caption's width plus 10 pixels in the core-range button's font; the
    // core-range width uses CoreRangeCaption, and a hidden product button counts as 0.
    const auto width = [&](const QString& caption) { return metrics.horizontalAdvance(caption) + 10; };
    m_coreRangeWidth = width(CoreRangeCaption);
    const FilterControls& controls = m_state.FilterBar();
    for (int i = 0; i < ProductFilterCount; ++i) {
        const FilterButtonLook& look = controls.BtnFilterProductList[size_t(i)];
        m_buttonWidths[size_t(i)] = look.Visible ? width(look.Caption) : 0;
    }
}

void FilterBar::LayOut()
{
    auto* header = static_cast<QHeaderView*>(m_host);
    // LayOutFilterControls always works left to right; a right-to-left header has its column
    // positions mirrored going in, and place mirrors the rectangles back.
    const bool mirrored = header->isRightToLeft();
    const int total = header->width();
    const int viewportX = header->viewport()->x();
    FilterLayoutInput in;
    in.HeaderHeight = header->height();
    in.CoreRangeWidth = m_coreRangeWidth;
    in.ButtonWidths = m_buttonWidths;
    // Only the first ProductColumnCount sections, and only those that exist, are described.
    for (int c = 0; c < ProductColumnCount && c < header->count(); ++c) {
        HeaderSection& section = in.Columns[size_t(c)];
        section.Visible = !header->isSectionHidden(c);
        section.Width = header->sectionSize(c);
        const int x = header->sectionViewportPosition(c) + viewportX;
        // Right to left, the column's end is its left edge: lay out in mirrored coordinates.
        section.Left = mirrored ? total - (x + section.Width) : x;
    }
    const FilterControls& controls = m_state.FilterBar();
    const ListFilters& filters = m_state.Filters();
    for (int i = 0; i < TextFilterCount; ++i) {
        const auto id = TextFilterId(i);
        // A hidden panel asks for no width; a shown one gets the width of its on or off state.
        in.PanelWidths[size_t(i)] = controls.PanelShown(id) ? TextFilterPanelWidth(id, filters.Filter(id).On) : 0;
    }
    const FilterLayout layout = LayOutFilterControls(in);
    const auto place = [&](QWidget* widget, QRect rect, bool shown) {
        // A null rectangle, or a control that should not show, hides it; shown controls are raised
        // to stay above the header's sections.
        if (rect.isNull() || !shown) {
            widget->hide();
            return;
        }
        if (mirrored)
            rect.moveLeft(total - (rect.left() + rect.width()));
        widget->setGeometry(rect);
        widget->show();
        widget->raise();
    };
    place(BtnFilterCoreRange, layout.CoreRange, true);
    for (int i = 0; i < ProductFilterCount; ++i)
        place(BtnFilterProductList[size_t(i)], layout.Buttons[size_t(i)],
            controls.BtnFilterProductList[size_t(i)].Visible);
    for (int i = 0; i < TextFilterCount; ++i)
        place(m_panels[size_t(i)].Frame, layout.Panels[size_t(i)], controls.PanelShown(TextFilterId(i)));
}

void FilterBar::FocusBox(TextFilterId filter)
{
    QLineEdit* box = m_panels[size_t(filter)].Box;
    // The box is made visible even with the filter off, so it can take the focus; its text is
    // selected so typing replaces it.
    box->setVisible(true);
    box->setFocus();
    box->selectAll();
}

// Returns where the cell's text must end so it does not run under the marks; with a null painter
// it only measures.
int FilterBar::PaintTypeCellMarks(
    QPainter* painter, const QStyleOptionViewItem& option, const ProductRecord& record) const
{
    const QRect cell = option.rect;
    const std::vector<CellMark> marks
        = TypeCellMarks(record, cell.width(), m_state.FilterBar(), m_coreRangeWidth, m_buttonWidths);
    const bool mirrored = option.direction == Qt::RightToLeft;
    // With no marks the text may use the whole cell: up to its right edge plus one, or mirrored to
    // its left edge.
    int textEnd = mirrored ? cell.left() : cell.right() + 1;
    if (marks.empty())
        return textEnd;
    if (painter) {
        painter->save();
        painter->setClipRect(cell);
        painter->setFont(option.font);
    }
    const QFontMetrics metrics(option.font);
    for (const CellMark& mark : marks) {
        const int width = metrics.horizontalAdvance(mark.Text);
        // X counts from the cell's left edge; mirrored it counts from the right edge.
        const int x = mirrored ? cell.right() + 1 - mark.X - width : cell.left() + mark.X;
        if (painter) {
            const QRect box(x, cell.top() + mark.Y, width + 1, cell.height() - mark.Y);
            if (mark.Background.isValid())
                painter->fillRect(box.adjusted(-1, 1, 1, -1), mark.Background);
            // The star stays readable on the selection's colour.
            const bool selected = option.state & QStyle::State_Selected;
            painter->setPen(
                selected && !mark.Background.isValid() ? option.palette.color(QPalette::HighlightedText) : mark.Colour);
            painter->drawText(box, int(Qt::AlignLeft | Qt::AlignVCenter), mark.Text);
        }
        // textEnd moves to the nearest mark: the leftmost mark start, or mirrored the rightmost
        // mark end.
        textEnd = mirrored ? std::max(textEnd, x + width) : std::min(textEnd, x);
    }
    if (painter)
        painter->restore();
    return textEnd;
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on after the relayout.
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        LayOut();
    return QObject::eventFilter(watched, event);
}

void SearchKeyItemDelegate::SetColumnWidths(int width1, int width2)
{
    m_width1 = width1;
    m_width2 = width2;
}

// An item is as wide as the start of its third column plus that column's text plus a margin on
// each side, capped at SearchKeyItemRight.
int SearchKeyItemDelegate::ItemWidth(const QString& text, const QFontMetrics& metrics) const
{
    const SearchKeyItemColumn last = SearchKeyItemColumns(text, m_width1, m_width2)[2];
    return std::min(last.Left + metrics.horizontalAdvance(last.Text) + 2 * SearchKeyItemMargin, SearchKeyItemRight);
}

void SearchKeyItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group
        = opt.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    // Background, text and separator colours come from the palette: the disabled group for
    // disabled items and the highlight colours when selected.
    painter->fillRect(opt.rect, opt.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    const QColor ink = opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor line = opt.palette.color(group, QPalette::Mid);
    painter->setFont(opt.font);
    const Qt::Alignment alignment = QStyle::visualAlignment(opt.direction, Qt::AlignLeft | Qt::AlignVCenter);
    for (const SearchKeyItemColumn& column : SearchKeyItemColumns(opt.text, m_width1, m_width2)) {
        const QRect logical(
            opt.rect.left() + column.Left, opt.rect.top(), column.Right - column.Left, opt.rect.height());
        // Columns are laid out left to right, mirrored by visualRect for right to left and cut to
        // the item; each text is clipped to its cell so a long key cannot spill into the next
        // column.
        const QRect cell = QStyle::visualRect(opt.direction, opt.rect, logical).intersected(opt.rect);
        if (!cell.isEmpty() && !column.Text.isEmpty()) {
            painter->save();
            painter->setClipRect(cell);
            painter->setPen(ink);
            painter->drawText(cell, int(alignment) | Qt::TextSingleLine, column.Text);
            painter->restore();
        }
        // A negative SeparatorAfter means no line; a line that falls outside the item is not
        // drawn.
        if (column.SeparatorAfter >= 0) {
            const QRect logicalLine(opt.rect.left() + column.SeparatorAfter, opt.rect.top(), 1, opt.rect.height());
            const QRect at = QStyle::visualRect(opt.direction, opt.rect, logicalLine);
            if (opt.rect.contains(at.topLeft()))
                painter->fillRect(at, line);
        }
    }
    painter->restore();
}

QSize SearchKeyItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The height comes from the base delegate and the width from the columns, which Render uses to
    // size the popup for the widest item.
    size.setWidth(ItemWidth(index.data(Qt::DisplayRole).toString(), option.fontMetrics));
    return size;
}

SearchKeyPanel::SearchKeyPanel(MainFormState& state, QWidget* parent)
    : QObject(parent)
    , m_state(state)
{
    PanelAddSearchKey = new QFrame(parent);
    PanelAddSearchKey->setObjectName(QStringLiteral("PanelAddSearchKey"));
    auto* layout = new QHBoxLayout(PanelAddSearchKey);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(4);
    BtnFilterByAddSearchKey = new QToolButton(PanelAddSearchKey);
    BtnFilterByAddSearchKey->setObjectName(QStringLiteral("BtnFilterByAddSearchKey"));
    BtnFilterByAddSearchKey->setCheckable(true);
    BtnFilterByAddSearchKey->setIcon(FunnelIcon(false));
    BtnFilterByAddSearchKey->setFocusPolicy(Qt::NoFocus);
    CustNoCB = new QComboBox(PanelAddSearchKey);
    CustNoCB->setObjectName(QStringLiteral("CustNoCB"));
    CustNoCB->setMaxVisibleItems(16);
    // The box keeps room for 30 characters; Render sets the popup's own width.
    CustNoCB->setMinimumContentsLength(30);
    CustNoCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_itemDelegate = new SearchKeyItemDelegate(CustNoCB);
    CustNoCB->setItemDelegate(m_itemDelegate);
    LabelCustNoLegendSmall = new QLabel(PanelAddSearchKey);
    LabelCustNoLegendSmall->setObjectName(QStringLiteral("LabelCustNoLegendSmall"));
    // A 10x22 swatch in the key colour, followed by the description on the key background colour.
    LabelCustNoLegendSmall->setFixedSize(10, 22);
    LabelCustNoLegendSmall->setAutoFillBackground(true);
    LabelCustNoLegend = new QLabel(PanelAddSearchKey);
    LabelCustNoLegend->setObjectName(QStringLiteral("LabelCustNoLegend"));
    LabelCustNoLegend->setFixedHeight(22);
    LabelCustNoLegend->setTextFormat(Qt::PlainText);
    LabelCustNoLegend->setAutoFillBackground(true);
    layout->addWidget(BtnFilterByAddSearchKey);
    layout->addWidget(CustNoCB);
    layout->addWidget(LabelCustNoLegendSmall);
    layout->addWidget(LabelCustNoLegend);
    layout->addStretch(1);
    PanelAddSearchKey->hide();
    connect(BtnFilterByAddSearchKey, &QToolButton::clicked, this, [this] { m_state.ToggleAddSearchKeyFilter(); });
    // activated fires only for user choices, and m_rendering guards it while Render refills the
    // box.
    connect(CustNoCB, &QComboBox::activated, this, [this](int index) {
        if (!m_rendering)
            m_state.CustomerNumberSelected(index);
    });
}

void SearchKeyPanel::Render()
{
    const FilterButtonLook& look = m_state.FilterBar().BtnFilterByAddSearchKey;
    const CustomerSearchKeys* keys = m_state.Customer().SearchKeys();
    // The panel shows only when its look is visible and the customer has search keys; without keys
    // nothing else is updated.
    PanelAddSearchKey->setVisible(look.Visible && keys);
    if (!keys)
        return;
    const bool down = m_state.Filters().BtnFilterByAddSearchKey;
    BtnFilterByAddSearchKey->setChecked(down);
    BtnFilterByAddSearchKey->setIcon(FunnelIcon(down));
    BtnFilterByAddSearchKey->setToolTip(PlainToolTip(look.Hint));
    QPalette small = LabelCustNoLegendSmall->palette();
    small.setColor(QPalette::Window, keys->Colour);
    LabelCustNoLegendSmall->setPalette(small);
    QPalette legend = LabelCustNoLegend->palette();
    legend.setColor(QPalette::Window, keys->BackColour);
    legend.setColor(QPalette::WindowText, Qt::black);
    LabelCustNoLegend->setPalette(legend);
    LabelCustNoLegend->setText(u' ' + DisplayExcerpt(keys->Description, DisplayTextMaximum, 1) + u' ');

    // The box lists every key (key | Id1 | Id2) and shows the description while none is chosen.
    m_rendering = true;
    // The list is rebuilt only when the number of keys differs from the number of items, measuring
    // the widest item along the way.
    if (CustNoCB->count() != keys->Keys.size()) {
        CustNoCB->clear();
        m_itemDelegate->SetColumnWidths(keys->ColumnWidth1, keys->ColumnWidth2);
        const QFontMetrics metrics(CustNoCB->view()->font());
        int widest = 0;
        for (const AddSearchKey& key : keys->Keys) {
            const QString text = DisplayExcerpt(SearchKeyItemText(key), DisplayTextMaximum, 1);
            CustNoCB->addItem(text);
            widest = std::max(widest, m_itemDelegate->ItemWidth(text, metrics));
        }
        // The placeholder shows while the current index is -1.
        CustNoCB->setPlaceholderText(DisplayExcerpt(keys->Description, DisplayTextMaximum, 1));
        // The list opens wide enough for its columns, within the screen.
        const QScreen* screen = CustNoCB->screen();
        // Without a screen, SearchKeyItemRight is the limit; the popup is the widest item plus
        // both frames plus 20 pixels.
        const int room = screen ? screen->availableGeometry().width() : SearchKeyItemRight;
        CustNoCB->view()->setMinimumWidth(std::min(widest + CustNoCB->view()->frameWidth() * 2 + 20, room));
    }
    CustNoCB->setCurrentIndex(m_state.CustomerNumberIndex());
    // A product with a customer key marks the box in the legend's colour.
    QPalette box = CustNoCB->palette();
    // An index of -1 means no key is chosen, so the base and button stay white.
    const QColor mark = m_state.CustomerNumberIndex() >= 0 ? keys->BackColour : QColor(Qt::white);
    box.setColor(QPalette::Base, mark);
    box.setColor(QPalette::Button, mark);
    CustNoCB->setPalette(box);
    m_rendering = false;
}

} // namespace pardex
