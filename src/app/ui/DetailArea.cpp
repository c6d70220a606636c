/*
 * Builds and updates the product detail panel: a scrolling left column with the toolbar, the
 * part-number head line, description, banner, quantity and length row, nine additional-information
 * labels, links and message, beside a picture column. Render builds a fresh model from the shared
 * MainFormState and pushes it into every widget. The render helpers, UrlOf, ButtonClicked and the
 * event filter then read that stored model, so between renders they reflect the last one. Button
 * clicks go through ButtonClicked and label clicks through eventFilter; both end in Open or in a
 * LinkMenuRequested signal. The minimum height is managed by FitColumn and heightForWidth.
 */
#include "app/ui/DetailArea.h"

#include "app/DisplayText.h"
#include "app/MainFormState.h"
#include "app/QuickStartCommand.h"
#include "app/ui/DetailPictures.h"
#include "app/ui/FlowLayout.h"
#include "base/SiteSettings.h"
#include "detail/ArchiveDocuments.h"
#include "detail/Downloads.h"
#include "handover/LinkOpener.h"
#include "services/WebServices.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollArea>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace pardex {

namespace {

// The link labels in their order, with the caption each shows.
enum class LinkId {
    // The order of these values must match LinkNames and the m_links list built from it: LinkOf
    // and CaptionOf turn a label's list position directly into a LinkId.
    Documentation,
    DataSheet,
    RelDataSheet,
    Manual,
    Eplan,
    Accessories,
    Photo,
    Drawing,
    Symbol,
    SpareParts,
    Cad,
    Basket,
    RevAccessories,
    ProductPage
};
// Fourteen object names, one per LinkId value and in the same order; BuildLinks creates one label
// for each.
constexpr const char* LinkNames[] = {"LnkLabelDocumentation", "LnkLabelDatasheet", "LnkLabelRelDatasheet",
    "LnkLabelManual", "LnkLabelEPLAN", "LnkLabelAccessories", "LabelPhoto", "LabelDrawing", "LabelSymbol",
    "LnkLabelSpareParts", "LnkLabelCAD", "LabelAdd2OnlineBasket", "LnkLabelRevAccessories", "LabelSearch"};

// A position outside the enumerators falls through the switch and returns an empty link, which
// hides that label.
QString LinkOf(const DetailLinks& l, int id)
{
    switch (LinkId(id)) {
    case LinkId::Documentation:
        return l.Documentation;
    case LinkId::DataSheet:
        return l.DataSheet;
    case LinkId::RelDataSheet:
        return l.RelDataSheet;
    case LinkId::Manual:
        return l.Manual;
    case LinkId::Eplan:
        return l.Eplan;
    case LinkId::Accessories:
        return l.Accessories;
    case LinkId::Photo:
        return l.Photo;
    case LinkId::Drawing:
        return l.Drawing;
    case LinkId::Symbol:
        return l.Symbol;
    case LinkId::SpareParts:
        return l.SpareParts;
    case LinkId::Cad:
        return l.Cad;
    case LinkId::Basket:
        return l.Basket;
    case LinkId::RevAccessories:
        return l.RevAccessories;
    case LinkId::ProductPage:
        return l.ProductPage;
    }
    return {};
}

QString CaptionOf(const DetailAreaCaptions& c, int id)
{
    switch (LinkId(id)) {
    case LinkId::Documentation:
        return c.Documentation;
    case LinkId::DataSheet:
        return c.DataSheet;
    case LinkId::RelDataSheet:
        return c.ReliabilityDataSheet;
    case LinkId::Manual:
        return c.Manual;
    case LinkId::Eplan:
        return c.Eplan;
    case LinkId::Accessories:
        return c.Accessories;
    case LinkId::Photo:
        return c.Photo;
    case LinkId::Drawing:
        return c.Drawing;
    case LinkId::Symbol:
        return c.Symbol;
    case LinkId::SpareParts:
        return c.SpareParts;
    case LinkId::Cad:
        return c.Cad;
    case LinkId::Basket:
        return c.Basket;
    case LinkId::RevAccessories:
        return c.ReverseAccessories;
    case LinkId::ProductPage:
        // The product-page link always shows this fixed caption, whatever the language.
        return QStringLiteral("www");
    }
    return {};
}

// Sets both Window and Base so that plain widgets and line edits both fill with the colour;
// auto-fill is needed for the palette background to be painted.
void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Labels made here can be selected with the mouse, so their text can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The name of the dynamic property that stores each control's target link; the event filter and
// UrlOf read it back.
const char* const UrlProperty = "pardexUrl";

} // namespace

DetailArea::DetailArea(MainFormState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("DetailArea"));
    // The toolbar and the links wrap; the area never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The product's column scrolls when the window is too short for all of it (the smallest
    // window with the picture-archive button beside it): no button or link is ever cut off.
    auto* column = m_column = new QWidget;
    column->setObjectName(QStringLiteral("PanelDetailColumn"));
    auto* left = new QVBoxLayout(column);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(3);
    auto* scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("DetailScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The scroll area's size hint follows the whole column, which FitColumn then caps.
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents); // asks for the whole column
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(column);
    outer->addWidget(scroll, 1);

    BuildToolbar();
    left->addWidget(ToolBarMain);

    LabelPartNo = MakeLabel("LabelPartNo", this);
    QFont big = LabelPartNo->font();
    // The part number is 6 points larger than the default font and the type code 3 points larger,
    // both bold.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    LabelPartNo->setFont(big);
    LabelTypeCode = MakeLabel("LabelTypeCode", this);
    QFont typeFont = LabelTypeCode->font();
    typeFont.setPointSize(typeFont.pointSize() + 3);
    typeFont.setBold(true);
    LabelTypeCode->setFont(typeFont);
    LabelStar = MakeLabel("LabelStar", this);
    LabelStar->setText(QStringLiteral("★"));
    LabelStar->setStyleSheet(QStringLiteral("color: #0091DC;"));
    LabelStar->setFont(typeFont);
    LabelStar3 = MakeLabel("LabelStar3", this);
    LabelStar3->setText(QStringLiteral("★ Standard"));
    LabelStar3->setStyleSheet(QStringLiteral("color: #0091DC;"));
    LnkLabelFilter9 = MakeLabel("LnkLabelFilter9", this);
    LnkLabelFilter9->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    LnkLabelFilter9->setStyleSheet(QStringLiteral("background: #0091DC; color: white; padding: 1px 5px;"));
    LnkLabelFilter9->installEventFilter(this);
    // Part number, type code and marks wrap onto a second line where the area is narrow (the
    // picture-archive button beside them at the smallest window), so the type code is never cut.
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("PanelHead"));
    auto* headLine = new FlowLayout(head, 12, 0);
    // The head labels share a minimum height of one line in the large font, so the smaller type
    // code and the star stay centred beside the part number.
    const int headHeight = QFontMetrics(big).height();
    for (QLabel* label : {LabelPartNo, LabelTypeCode, LabelStar, LnkLabelFilter9, LabelStar3}) {
        // The filter badge is left out, so it keeps its own smaller height and padding.
        if (label != LnkLabelFilter9) { // the badge keeps its own height
            label->setMinimumHeight(headHeight);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        headLine->addWidget(label);
    }
    left->addWidget(head);

    LabelDESCRIPTION = MakeLabel("LabelDESCRIPTION", this);
    LabelDESCRIPTION->setWordWrap(true);
    left->addWidget(LabelDESCRIPTION);
    PanelOutdatedProducts = MakeLabel("PanelOutdatedProducts", this);
    PanelOutdatedProducts->setAutoFillBackground(true);
    PanelOutdatedProducts->setAlignment(Qt::AlignCenter);
    QFont bannerFont = PanelOutdatedProducts->font();
    bannerFont.setBold(true);
    PanelOutdatedProducts->setFont(bannerFont);
    left->addWidget(PanelOutdatedProducts);

    // Quantity, length, configure.
    auto* qtyLine = new QHBoxLayout;
    LabelQuantity = MakeLabel("LabelQuantity", this);
    EditNo = new QLineEdit(this);
    EditNo->setObjectName(QStringLiteral("EditNo"));
    EditNo->setMaximumWidth(70);
    qtyLine->addWidget(LabelQuantity);
    qtyLine->addWidget(EditNo);
    Panel_XLength = new QFrame(this);
    Panel_XLength->setObjectName(QStringLiteral("Panel_XLength"));
    auto* xLayout = new QHBoxLayout(Panel_XLength);
    xLayout->setContentsMargins(12, 0, 0, 0);
    Label_X = MakeLabel("Label_X", Panel_XLength);
    Edit_X = new QLineEdit(Panel_XLength);
    Edit_X->setObjectName(QStringLiteral("Edit_X"));
    Edit_X->setMaxLength(4);
    Edit_X->setMaximumWidth(60);
    LabelX2 = MakeLabel("LabelX2", Panel_XLength);
    xLayout->addWidget(Label_X);
    xLayout->addWidget(Edit_X);
    xLayout->addWidget(LabelX2);
    qtyLine->addWidget(Panel_XLength);
    BtnConfigure = MakeButton("BtnConfigure", this);
    BtnCheckConfiguration = MakeButton("BtnCheckConfiguration", this);
    qtyLine->addWidget(BtnConfigure);
    qtyLine->addWidget(BtnCheckConfiguration);
    qtyLine->addStretch(1);
    left->addLayout(qtyLine);

    // Additional information 1 … 9, as many to a line as fit.
    auto* addInfo = new QWidget(this);
    addInfo->setObjectName(QStringLiteral("PanelAddInfo"));
    auto* addInfoFlow = new FlowLayout(addInfo, 6, 1);
    for (int i = 0; i < 9; ++i) {
        // Object names are 1-based, Label_Add_Info1 … 9, while the array index is 0-based.
        Label_Add_Info[i] = MakeLabel("", addInfo);
        Label_Add_Info[i]->setObjectName(QStringLiteral("Label_Add_Info%1").arg(i + 1));
        Label_Add_Info[i]->setTextFormat(Qt::PlainText); // customer text, never markup
        Label_Add_Info[i]->setAutoFillBackground(true);
        Label_Add_Info[i]->setContentsMargins(4, 1, 4, 1);
        Label_Add_Info[i]->hide();
        addInfoFlow->addWidget(Label_Add_Info[i]);
    }
    // Only the fourth label (Label_Add_Info4) gets the filter; it opens the alternatives menu.
    Label_Add_Info[3]->installEventFilter(this);
    left->addWidget(addInfo);

    BuildLinks(left);

    Label_Add_Message = MakeLabel("Label_Add_Message", this);
    Label_Add_Message->setWordWrap(true);
    Label_Add_Message->setTextFormat(Qt::PlainText); // customer text, never markup
    Label_Add_Message->hide();
    left->addWidget(Label_Add_Message);
    left->addStretch(1);

    // The picture panel, with the picture-archive button below it.
    auto* right = new QVBoxLayout;
    m_pictureColumn = right;
    m_pictures = new DetailPictures(state, this);
    right->addWidget(m_pictures, 0, Qt::AlignRight | Qt::AlignTop);
    ButtonGetLocalPIC = MakeButton("ButtonGetLocalPIC", this);
    right->addWidget(ButtonGetLocalPIC, 0, Qt::AlignRight);
    right->addStretch(1);
    outer->addLayout(right);
}

DetailArea::~DetailArea() = default;

// The column asks for its whole height as the area's minimum, up to half the window's height: the
// splitter above grows the area for a product with more lines, and only a window too low for both
// the column and the list leaves the column to scroll. The scroll area's width does not depend on
// its height, so this settles at once.
void DetailArea::FitColumn()
{
    // Before the first layout the width is 0; there is nothing to measure then.
    const int width = m_scroll->width();
    if (width <= 0)
        return;
    // For example, a column needing 600 px in an 800 px tall window gets a 400 px minimum and
    // scrolls, while a 300 px column gets 300 px.
    const int minimum = std::min(m_column->layout()->totalHeightForWidth(width), window()->height() / 2);
    // Setting the same minimum again would start another layout pass for nothing.
    if (m_scroll->minimumHeight() != minimum)
        m_scroll->setMinimumHeight(minimum);
}

void DetailArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumn();
}

int DetailArea::heightForWidth(int width) const
{
    // The picture column's width plus the spacing is subtracted from the given width; max(1, …)
    // keeps the column width positive. The result is the taller of the text column and the picture
    // column.
    const int pictures = m_pictureColumn->sizeHint().width() + layout()->spacing();
    const int column = m_column->layout()->totalHeightForWidth(std::max(1, width - pictures));
    return std::max(column, m_pictureColumn->sizeHint().height());
}

QToolButton* DetailArea::MakeButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Every toolbar button made here sends its clicks to ButtonClicked. A right-click raises
    // LinkMenuRequested only when UrlOf finds a link for it.
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    // The tab chain runs through the input boxes and the list, not through the toolbar.
    button->setFocusPolicy(Qt::NoFocus);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QToolButton::clicked, this, [this, button] { ButtonClicked(button); });
    connect(button, &QToolButton::customContextMenuRequested, this, [this, button](const QPoint& at) {
        const QString url = UrlOf(button);
        if (!url.isEmpty())
            Q_EMIT LinkMenuRequested(button->objectName(), url, button->mapToGlobal(at));
    });
    return button;
}

void DetailArea::BuildToolbar()
{
    ToolBarMain = new QWidget(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    auto* bar = new FlowLayout(ToolBarMain, 2, 2);
    BtnDocumentation = MakeButton("BtnDocumentation", ToolBarMain);
    BtnDataSheet = MakeButton("BtnDataSheet", ToolBarMain);
    ToolBarRelDataSheet = new QWidget(ToolBarMain);
    ToolBarRelDataSheet->setObjectName(QStringLiteral("ToolBarRelDataSheet"));
    auto* rel = new QHBoxLayout(ToolBarRelDataSheet);
    rel->setContentsMargins(0, 0, 0, 0);
    BtnRelDataSheet = MakeButton("BtnRelDataSheet", ToolBarRelDataSheet);
    // The data sheets can also be saved into a file: the buttons' drop-down parts.
    for (QToolButton* button : {BtnDataSheet, BtnRelDataSheet}) {
        auto* menu = new QMenu(button);
        QAction* save = menu->addAction(QString());
        const bool reliability = button == BtnRelDataSheet;
        save->setObjectName(reliability ? QStringLiteral("DownloadRelDatasheet") : QStringLiteral("DownloadDatasheet"));
        connect(save, &QAction::triggered, this, [this, reliability] { SaveDataSheetAs(reliability); });
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    rel->addWidget(BtnRelDataSheet);
    BtnAccessories = MakeButton("BtnAccessories", ToolBarMain);
    BtnReverseAccessories = MakeButton("BtnReverseAccessories", ToolBarMain);
    BtnCAD = MakeButton("BtnCAD", ToolBarMain);
    BtnSpareParts = MakeButton("BtnSpareParts", ToolBarMain);
    BtnUserManual = MakeButton("BtnUserManual", ToolBarMain);
    BtnCopyAll = MakeButton("BtnCopyAll", ToolBarMain);
    BtnAdd2Basket = MakeButton("BtnAdd2Basket", ToolBarMain);
    ButtonAdd2Schemex = MakeButton("ButtonAdd2Schemex", ToolBarMain);
    BtnDeliveryDate = MakeButton("BtnDeliveryDate", ToolBarMain);
    BtnFiori = MakeButton("BtnFiori", ToolBarMain);
    ImageDOCIX = MakeButton("ImageDOCIX", ToolBarMain);
    ImageDOCIX->setText(QStringLiteral("DOCIX"));
    ImageSAP = MakeButton("ImageSAP", ToolBarMain);
    ImageSAP->setText(QStringLiteral("SAP"));
    BtnAppDepot = MakeButton("BtnAppDepot", ToolBarMain);
    m_productButtons = {BtnDocumentation, BtnDataSheet, BtnRelDataSheet, BtnAccessories, BtnReverseAccessories, BtnCAD,
        BtnSpareParts, BtnUserManual, BtnCopyAll, BtnAdd2Basket, ButtonAdd2Schemex};
    // The reliability button is added through its own container, so hiding ToolBarRelDataSheet
    // hides the button with it.
    for (QWidget* w : std::initializer_list<QWidget*> {BtnDocumentation, BtnDataSheet, ToolBarRelDataSheet,
             BtnAccessories, BtnReverseAccessories, BtnCAD, BtnSpareParts, BtnUserManual, BtnCopyAll, BtnAdd2Basket,
             ButtonAdd2Schemex, BtnDeliveryDate, BtnFiori, ImageDOCIX, ImageSAP, BtnAppDepot})
        bar->addWidget(w);
    // The quick-start buttons start hidden and are numbered from 1; RenderQuickStart shows those
    // the model lists.
    for (int i = 1; i <= QuickStartButtonCount; ++i) {
        QToolButton* b = MakeButton("", ToolBarMain);
        b->setObjectName(QStringLiteral("SpeedButtonAdd%1").arg(i));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->hide();
        bar->addWidget(b);
        m_quickStart.append(b);
    }
}

QLabel* DetailArea::MakeLink(const char* name)
{
    // Plain text drawn as a link: a label per key is cheaper than a rich-text document per key.
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // Each link is plain text made to look like a link: the palette's Link colour as text colour,
    // an underline and a hand cursor. The event filter installed here handles its clicks.
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    label->setPalette(p);
    label->installEventFilter(this);
    return label;
}

void DetailArea::BuildLinks(QVBoxLayout* into)
{
    auto* links = new QWidget(this);
    links->setObjectName(QStringLiteral("PanelLinks"));
    auto* flow = new FlowLayout(links, 10, 1);
    // The m_links position i matches LinkId(i), which RenderLinks relies on.
    for (const char* name : LinkNames) {
        QLabel* link = MakeLink(name);
        m_links.append(link);
        flow->addWidget(link);
    }
    // LabelDOCIX and LabelSearchSP are not in m_links, so RenderLinks and eventFilter handle them
    // by name.
    LabelDOCIX = MakeLink("LabelDOCIX");
    LabelDOCIX->setText(QStringLiteral("DOCIX"));
    flow->addWidget(LabelDOCIX);
    into->addWidget(links);
    LabelSearchSP = MakeLink("LabelSearchSP");
    into->addWidget(LabelSearchSP);
}

void DetailArea::Render()
{
    // The model is rebuilt on each call; every other method reads this stored copy.
    m_model = BuildDetailArea(m_state);
    const DetailView& d = m_state.Detail();
    const DetailViewState& v = m_model.View;
    const bool rtl = m_state.RightToLeft();
    // With a product the part number and title come from the model's view, otherwise from the
    // state's detail view.
    const QString partNo = m_model.HasProduct ? v.LabelPartNo : d.LabelPartNo;
    LabelPartNo->setText(rtl ? IsolatedText(partNo) : partNo);
    LabelTypeCode->setText(rtl ? IsolatedText(d.LabelTypeCode) : d.LabelTypeCode);
    LabelDESCRIPTION->setText(d.LabelDESCRIPTION);
    // Only changed text is written back, so a matching value never resets the edit while it is
    // being typed in.
    if (EditNo->text() != d.EditNo)
        EditNo->setText(d.EditNo);
    SetBackground(EditNo, d.EditNoColour);
    EditNo->setEnabled(d.HasProduct);
    const QColor panel = v.PanelColour.isValid() ? v.PanelColour : d.PanelColour;
    // The panel colour is painted on the parent widget, not on this area.
    if (parentWidget())
        SetBackground(parentWidget(), panel);
    Panel_XLength->setVisible(d.Panel_XLengthVisible);
    Label_X->setText(d.Label_X);
    LabelStar->setVisible(v.LabelStarVisible);
    LabelStar3->setVisible(v.LabelStar3Visible);
    PanelOutdatedProducts->setVisible(v.BannerVisible);
    PanelOutdatedProducts->setText(v.BannerCaption);
    // Without a valid banner background the previous banner palette stays unchanged.
    if (v.BannerBackground.isValid()) {
        QPalette p = PanelOutdatedProducts->palette();
        p.setColor(QPalette::Window, v.BannerBackground);
        p.setColor(QPalette::WindowText, v.BannerFont);
        PanelOutdatedProducts->setPalette(p);
    }
    LnkLabelFilter9->setVisible(v.Filter9Visible);
    LnkLabelFilter9->setText(m_model.Filter9Caption);
    LnkLabelFilter9->setToolTip(m_model.Filter9Hint);
    // The badge's link is stored as a property; a left click on the badge opens it through
    // eventFilter.
    LnkLabelFilter9->setProperty(UrlProperty, m_model.Filter9Link);
    Label_Add_Message->setVisible(m_state.MessageActive());
    Label_Add_Message->setText(m_state.LabelAddMessage());
    RenderToolbar();
    RenderLinks();
    RenderAddInfo();
    RenderQuickStart();
    m_pictures->Render(m_model);
    ButtonGetLocalPIC->setVisible(m_model.GetLocalPicturesVisible);
    ButtonGetLocalPIC->setText(m_model.Captions.GetLocalPictures);
    const QString title = m_model.HasProduct ? v.WindowTitle : d.WindowTitle;
    window()->setWindowTitle(rtl ? IsolatedText(title) : title);
    // Texts and visibility changed above, so the column's height may have changed too.
    FitColumn();
}

void DetailArea::RenderToolbar()
{
    const DetailToolbar& t = m_model.View.Toolbar;
    const DetailAreaCaptions& c = m_model.Captions;
    const struct {
        QToolButton* button;
        const QString& caption;
        bool enabled;
    } buttons[] = {
        {BtnDocumentation, c.Documentation, t.BtnDocumentationEnabled},
        {BtnDataSheet, c.DataSheet, t.BtnDataSheetEnabled},
        {BtnRelDataSheet, c.ReliabilityDataSheet, !m_model.View.Links.RelDataSheet.isEmpty()},
        {BtnAccessories, c.Accessories, t.BtnAccessoriesEnabled},
        {BtnReverseAccessories, c.ReverseAccessories, t.BtnReverseAccessoriesEnabled},
        {BtnCAD, c.Cad, t.BtnCADEnabled},
        {BtnSpareParts, c.SpareParts, t.BtnSparePartsEnabled},
        {BtnUserManual, c.Manual, t.BtnUserManualEnabled},
        {BtnCopyAll, c.CopyAll, t.BtnCopyAllEnabled},
        {BtnAdd2Basket, c.Basket, t.BtnAdd2BasketEnabled},
        {ButtonAdd2Schemex, QStringLiteral("Schemex"), t.ButtonAdd2SchemexEnabled},
        {BtnConfigure, m_model.View.ConfigureCaption, true},
        {BtnCheckConfiguration,
            m_model.CheckState == ConfigCheckState::NotValid ? QStringLiteral("✖") : c.CheckConfiguration, !m_checking},
    };
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setEnabled(b.enabled);
    }
    // Gives each save action text such as "<Download>: <Data sheet> (*.pdf)…", built from the
    // current captions.
    for (QToolButton* button : {BtnDataSheet, BtnRelDataSheet})
        button->menu()->actions().front()->setText(c.Download + QStringLiteral(": ")
            + (button == BtnDataSheet ? c.DataSheet : c.ReliabilityDataSheet) + QStringLiteral(" (*.pdf)…"));
    ToolBarMain->setVisible(t.ToolBarMainVisible);
    ToolBarRelDataSheet->setVisible(t.ToolBarRelDataSheetVisible);
    ButtonAdd2Schemex->setVisible(t.ButtonAdd2SchemexVisible);
    BtnDeliveryDate->setVisible(t.BtnDeliveryDateVisible);
    // The delivery-date button stores the last part number as its property. A different product
    // resets the caption and style, and the request counter advances.
    if (m_model.PartNo != BtnDeliveryDate->property(UrlProperty).toString()) {
        // Another product: the caption before a query.
        BtnDeliveryDate->setProperty(UrlProperty, m_model.PartNo);
        BtnDeliveryDate->setText(m_model.ShippingCaption);
        BtnDeliveryDate->setStyleSheet(QString());
        ++m_deliveryRequest;
    }
    BtnFiori->setVisible(t.BtnFioriVisible);
    BtnFiori->setText(QStringLiteral("Fiori"));
    ImageDOCIX->setVisible(m_model.View.ImageDOCIXVisible);
    ImageDOCIX->setEnabled(!m_model.View.Links.DocumentSearch.isEmpty());
    ImageDOCIX->setToolTip(m_model.View.Links.DocumentSearch);
    ImageSAP->setVisible(m_model.View.ImageSAPVisible);
    BtnAdd2Basket->setVisible(m_model.BasketButtonShown);
    BtnConfigure->setVisible(t.BtnConfigureVisible);
    // The check state colours both buttons' text.
    const QString checkColour
        = QStringLiteral("color: %1; font-weight: bold;").arg(ConfigCheckColour(m_model.CheckState));
    BtnConfigure->setStyleSheet(checkColour);
    BtnCheckConfiguration->setStyleSheet(checkColour);
    BtnCheckConfiguration->setToolTip(c.CheckConfigurationHint);
    BtnCheckConfiguration->setVisible(t.BtnCheckConfigurationVisible);
    const AppButtonState& app = m_model.View.AppButton;
    BtnAppDepot->setVisible(app.Visible);
    // Image index 0 shows the generic caption; any other index shows the app's own caption after
    // the phone sign.
    BtnAppDepot->setText(app.ImageIndex == 0 ? QStringLiteral("📱 AppDepot") : QStringLiteral("📱 ") + app.Caption);
}

void DetailArea::RenderLinks()
{
    const DetailLinks& l = m_model.View.Links;
    for (int i = 0; i < m_links.size(); ++i) {
        QLabel* label = m_links[i];
        // Without a product every link is empty, and since visibility follows the link, every
        // label is hidden.
        const QString url = m_model.HasProduct ? LinkOf(l, i) : QString();
        label->setProperty(UrlProperty, url);
        label->setVisible(!url.isEmpty());
        label->setText(CaptionOf(m_model.Captions, i));
        label->setToolTip(url);
    }
    // The spare-parts search label needs both the toolbar's visibility flag and a non-empty link.
    const bool searchShown = m_model.View.Toolbar.LabelSearchSPVisible && !l.SearchSP.isEmpty();
    LabelSearchSP->setVisible(searchShown);
    LabelSearchSP->setProperty(UrlProperty, l.SearchSP);
    LabelSearchSP->setText(m_model.View.SearchSPCaption);
    LabelSearchSP->setToolTip(l.SearchSP);
    const QString documents = m_model.HasProduct ? l.DocumentSearch : QString();
    LabelDOCIX->setVisible(!documents.isEmpty());
    LabelDOCIX->setProperty(UrlProperty, documents);
    LabelDOCIX->setToolTip(documents);
}

void DetailArea::RenderAddInfo()
{
    for (int i = 0; i < 9; ++i) {
        const AddInfoLabelView& a = m_model.View.AddInfo[size_t(i)];
        QLabel* label = Label_Add_Info[i];
        // A label shows only when it is defined and a product is shown; its text and colours are
        // still set while it is hidden.
        label->setVisible(a.Defined && m_model.HasProduct);
        label->setText(a.Text);
        label->setProperty("raw", a.Raw); // Label_Add_Info<i>_Helper
        QPalette p = label->palette();
        p.setColor(QPalette::Window, a.Colour);
        // An invalid font colour falls back to black.
        p.setColor(QPalette::WindowText, a.FontColour.isValid() ? a.FontColour : QColor(Qt::black));
        label->setPalette(p);
        QFont f = label->font();
        f.setUnderline(a.Underlined);
        label->setFont(f);
        label->setCursor(a.Underlined ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void DetailArea::RenderQuickStart()
{
    for (QToolButton* b : m_quickStart)
        b->hide();
    for (const QuickStartEntry& entry : m_model.QuickStart) {
        // Entry numbers are 1-based; numbers outside 1 … button count are skipped. For example,
        // entry 3 uses m_quickStart[2].
        if (entry.Number < 1 || entry.Number > m_quickStart.size())
            continue;
        QToolButton* b = m_quickStart[entry.Number - 1];
        // The icon is loaded from its file only once, the first time that button is used.
        if (b->icon().isNull())
            b->setIcon(QIcon(entry.BitmapPath));
        b->setToolTip(entry.Command);
        // Quick-start buttons follow the main toolbar's visibility.
        b->setVisible(m_model.View.Toolbar.ToolBarMainVisible);
    }
}

QString DetailArea::UrlOf(QObject* control) const
{
    const DetailLinks& l = m_model.View.Links;
    // Fixed buttons map to their link fields (BtnConfigure to the product page). Any other
    // control, such as a link label, falls back to the link stored in its property.
    if (control == BtnDocumentation)
        return l.Documentation;
    if (control == BtnDataSheet)
        return l.DataSheet;
    if (control == BtnRelDataSheet)
        return l.RelDataSheet;
    if (control == BtnAccessories)
        return l.Accessories;
    if (control == BtnReverseAccessories)
        return l.RevAccessories;
    if (control == BtnCAD)
        return l.Cad;
    if (control == BtnSpareParts)
        return l.SpareParts;
    if (control == BtnUserManual)
        return l.Manual;
    if (control == BtnAdd2Basket)
        return l.Basket;
    if (control == BtnConfigure)
        return l.ProductPage;
    if (control == BtnFiori)
        return l.Fiori;
    if (control == ImageDOCIX)
        return l.DocumentSearch;
    return control->property(UrlProperty).toString();
}

void DetailArea::Open(const QString& target)
{
    // An empty target is ignored; whatever LinkOpener returns is not used here.
    if (target.isEmpty())
        return;
    LinkOpener::Current().Open(target);
}

void DetailArea::ButtonClicked(QToolButton* button)
{
    // Buttons with their own action return early. Quick-start buttons run by their 1-based number,
    // and every remaining button opens the link UrlOf gives for it.
    if (button == BtnDocumentation)
        return OpenDocumentation();
    if (button == BtnDataSheet)
        return OpenDataSheet();
    if (button == BtnDeliveryDate)
        return AskDeliveryDate();
    if (button == ImageSAP)
        return StartSap();
    if (button == BtnCheckConfiguration)
        return CheckConfiguration();
    if (button == ButtonGetLocalPIC)
        return DownloadPictures();
    if (button == BtnCopyAll)
        return Q_EMIT CopyAllRequested();
    if (button == BtnAppDepot) {
        const AppButtonState& app = m_model.View.AppButton;
        // The app's caption is passed only for image index 1; otherwise an empty name is passed.
        return Open(AppStoreLink(m_model.Links, app.ImageIndex == 1 ? app.Caption : QString()));
    }
    if (const int i = m_quickStart.indexOf(button); i >= 0)
        return RunQuickStart(i + 1);
    Open(UrlOf(button));
}

bool DetailArea::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // A right-click on the fourth label always opens the alternatives menu and is consumed,
        // while a left click there needs alternatives to exist.
        if (watched == Label_Add_Info[3]) {
            ShowAlternativesMenu(menuEvent->globalPos());
            return true;
        }
        // Any other filtered widget with a stored link offers the link menu at the click position;
        // one without a link falls through.
        const QString url = watched->property(UrlProperty).toString();
        if (!url.isEmpty()) {
            Q_EMIT LinkMenuRequested(watched->objectName(), url, menuEvent->globalPos());
            return true;
        }
    }
    if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // qobject_cast gives null for a widget that is not a QLabel, and m_links holds no null, so
        // such widgets fail this test.
        if (watched == LnkLabelFilter9 || m_links.contains(qobject_cast<QLabel*>(watched)) || watched == LabelSearchSP
            || watched == LabelDOCIX) {
            // Returning true consumes the click, so the label does not also handle it.
            Open(watched->property(UrlProperty).toString());
            return true;
        }
        if (watched == Label_Add_Info[3] && !m_model.View.Alternatives.isEmpty()) {
            ShowAlternativesMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    // Events not handled above go on to the base class filter.
    return QWidget::eventFilter(watched, event);
}

} // namespace pardex
