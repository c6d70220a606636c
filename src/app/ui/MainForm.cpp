#include "app/ui/MainForm.h"

#include "app/ColumnLayout.h"
#include "app/DisplayText.h"
#include "app/ui/ClipboardBar.h"
#include "app/ui/DetailArea.h"
#include "app/ui/HandoverWiring.h"
#include "app/ui/ListPanels.h"
#include "app/ui/PartsListArea.h"
#include "app/ui/PlainToolTip.h"
#include "app/ui/ProductListArea.h"
#include "app/ui/ProductTreeModel.h"
#include "app/ui/SettingsWiring.h"
#include "app/ui/StartupControls.h"
#include "app/ui/UpdateCheckWiring.h"
#include "handover/LinkOpener.h"
#include "search/ResultList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace pardex {

namespace {

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetTextIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) {
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        edit->setCursorPosition(std::min<int>(cursor, text.size()));
    }
}

// A magnifying glass, drawn so that it shows without an emoji font.
QIcon MagnifierIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x37, 0x37, 0x37), 3.5));
    p.drawEllipse(QRectF(5, 5, 16, 16));
    p.setPen(QPen(QColor(0x37, 0x37, 0x37), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(27, 27));
    return QIcon(pixmap);
}

QLabel* MakeLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The work areas of the screens, the primary one first.
QList<QRect> AvailableScreens()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

MainForm::MainForm(StartupOptions options, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pardex"));
    m_state.Create(std::move(options));
    m_state.SetView(this);
    BuildWidgets();
    new HandoverWiring(m_state, this, ProductList, m_detailArea); // copies, "Copy all", link menus
    m_updateCheck = new UpdateCheckWiring(m_state, this, ProgramUpdateContext(m_state));
    if (auto* settings = findChild<SettingsWiring*>()) // "Check for New Version now"
        settings->SetVersionCheck([this](QWidget* parent) { m_updateCheck->CheckNow(parent); });
    RenderLanguage();
    RenderZoom();
    RenderInputs();
    RenderDetail();
    // A stored size larger than the screens is never applied, not even before the first show.
    resize(FitWindowLayout(m_state.Preferences(), AvailableScreens()).Frame.size());
}

MainForm::~MainForm()
{
    // The version check reads the core state; a query still running is waited for here.
    delete m_updateCheck;
    m_state.SetView(nullptr);
    // The widgets, models and the filter bar read the core state, a member that dies before the
    // base class closes the window and deletes its children: they go first (closing the window
    // would otherwise ask the list model for header captions from freed memory).
    delete takeCentralWidget();
    delete m_treeModel;
}

void MainForm::BuildWidgets()
{
    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(4, 4, 4, 4);

    m_splitMain = new QSplitter(Qt::Horizontal, central);
    m_splitMain->setObjectName(QStringLiteral("SplitterTree"));
    // Below the tree and the list, the parts lists in their bottom panel.
    m_partsArea = new PartsListArea(*this, m_state, [this] { return EditNo->text(); });
    centralLayout->addWidget(m_partsArea->MakeSplitter(m_splitMain, central), 1);

    // The product tree.
    ProductTree = new QTreeView(m_splitMain);
    ProductTree->setObjectName(QStringLiteral("ProductTree"));
    m_treeModel = new ProductTreeModel(m_state.Tree(), this);
    ProductTree->setModel(m_treeModel);
    ProductTree->setHeaderHidden(true);
    ProductTree->setItemDelegate(new ProductTreeDelegate(ProductTree));
    ProductTree->setUniformRowHeights(true);
    ProductTree->installEventFilter(this);
    // A click on a node's label expands or collapses it; a click on its expand button (which the
    // view toggles itself) makes the node the current one. Either way the node's products are
    // shown. The title node collapses the tree.
    ProductTree->setExpandsOnDoubleClick(false);
    m_treeViewport = ProductTree->viewport();
    m_treeViewport->installEventFilter(this);
    connect(ProductTree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (m_rendering)
            return;
        if (m_treeModel->hasChildren(index))
            ProductTree->setExpanded(index, !ProductTree->isExpanded(index));
        m_state.TreeNodeActivated(m_treeModel->NodeAt(index));
    });
    connect(ProductTree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!m_rendering)
            m_state.Tree().SetExpanded(m_treeModel->NodeAt(index), true);
    });
    connect(ProductTree, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!m_rendering)
            m_state.Tree().SetExpanded(m_treeModel->NodeAt(index), false);
    });
    connect(m_treeModel, &ProductTreeModel::FocusChanged, this, &MainForm::SyncTreeFocus);

    auto* right = new QWidget(m_splitMain);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_splitRight = new QSplitter(Qt::Vertical, right);
    m_splitRight->setObjectName(QStringLiteral("SplitterSub"));
    rightLayout->addWidget(m_splitRight);

    // The upper panel: detail area, then the search input.
    PanelSub = new QFrame(m_splitRight);
    PanelSub->setObjectName(QStringLiteral("PanelSub"));
    PanelSub->setMinimumHeight(PanelSubTopMinimum);
    auto* sub = new QGridLayout(PanelSub);
    sub->setContentsMargins(10, 8, 10, 8);
    sub->setHorizontalSpacing(8);
    sub->setVerticalSpacing(4);

    // The detail area: labels, toolbar, links, pictures, quantity and length boxes.
    m_detailArea = new DetailArea(m_state, PanelSub);
    sub->addWidget(m_detailArea, 0, 0, 5, 6);
    sub->setRowStretch(4, 1);
    EditNo = m_detailArea->QuantityBox();
    LabelQuantity = m_detailArea->QuantityLabel();
    Panel_XLength = m_detailArea->LengthPanel();
    Label_X = m_detailArea->LengthLabel();
    Edit_X = m_detailArea->LengthBox();
    LabelX2 = m_detailArea->LengthRangeLabel();
    Edit_X->installEventFilter(this);

    // The search input.
    PanelInput = new QWidget(PanelSub);
    PanelInput->setObjectName(QStringLiteral("PanelInput"));
    auto* inputLine = new QHBoxLayout(PanelInput);
    inputLine->setContentsMargins(0, 0, 0, 0);
    LabelSearch = MakeLabel("LabelSearch", PanelSub);
    EditID1 = new QLineEdit(PanelSub);
    EditID1->setObjectName(QStringLiteral("EditID1"));
    EditID1->setClearButtonEnabled(true);
    QFont inputFont = EditID1->font();
    inputFont.setPointSize(inputFont.pointSize() + 2);
    EditID1->setFont(inputFont);
    // A whole type code stays readable in the box at the default window size.
    EditID1->setMinimumWidth(QFontMetrics(inputFont).horizontalAdvance(QStringLiteral("KVRA-32-100-KXVA-N3")) + 44);
    EditID1->installEventFilter(this);
    EditID2 = new QLineEdit(PanelSub);
    EditID2->setObjectName(QStringLiteral("EditID2"));
    EditID2->setFont(inputFont);
    EditID2->installEventFilter(this);
    RightButton = new QToolButton(PanelSub);
    RightButton->setObjectName(QStringLiteral("RightButton"));
    RightButton->setText(QStringLiteral("🔎"));
    RightButton->setIcon(MagnifierIcon()); // the caption's glyph is missing from many fonts
    RightButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The product page (or the support search for the typed text) in the desktop's browser.
    connect(RightButton, &QToolButton::clicked, this, [this] {
        m_state.OpenOnlineSearch([](const QString& url) { return LinkOpener::Current().Open(url).isEmpty(); });
    });
    // The second ID-code box carries the same search button inside it.
    QAction* searchInEditID2 = EditID2->addAction(MagnifierIcon(), QLineEdit::TrailingPosition);
    searchInEditID2->setObjectName(QStringLiteral("EditID2SearchButton"));
    connect(searchInEditID2, &QAction::triggered, RightButton, &QToolButton::click);
    // Shown while an online look-up for the typed input runs; typing goes on meanwhile.
    LabelLookingUp = MakeLabel("LabelLookingUp", PanelSub);
    LabelLookingUp->setText(QStringLiteral("looking up…"));
    LabelLookingUp->setStyleSheet(QStringLiteral("color: #0091DC;"));
    LabelLookingUp->hide();
    LabelLanguage = MakeLabel("LabelLanguage", PanelSub);
    LanguageCB = new QComboBox(PanelSub);
    LanguageCB->setObjectName(QStringLiteral("LanguageCB"));
    LanguageCB->setMaxVisibleItems(40);
    // The language box shares the line with the search box: it shows the start of the name
    // ("EN – English") and the whole list when opened.
    LanguageCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LanguageCB->setMinimumContentsLength(10);
    inputLine->addWidget(LabelSearch);
    inputLine->addWidget(EditID1, 3);
    inputLine->addWidget(EditID2, 2);
    inputLine->addWidget(RightButton);
    inputLine->addWidget(LabelLookingUp);
    inputLine->addSpacing(8);
    inputLine->addWidget(LabelLanguage);
    inputLine->addWidget(LanguageCB, 1);
    sub->addWidget(PanelInput, 5, 0, 1, 6);
    // The multi-selection summary takes the input panel's place while it is open.
    PanelMultiSelect = new MultiSelectPanel(PanelSub);
    sub->addWidget(PanelMultiSelect, 0, 0, 6, 6);

    connect(EditID1, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.InputEdited(InputBox::EditID1, text);
        SetTextIfChanged(EditID1, m_state.Inputs().EditID1);
    });
    EditID1->setFocusPolicy(Qt::StrongFocus);
    connect(EditID2, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.InputEdited(InputBox::EditID2, text);
        SetTextIfChanged(EditID2, m_state.Inputs().EditID2);
    });
    connect(Edit_X, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_state.InputEdited(InputBox::Edit_X, text); });
    connect(LanguageCB, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (!m_rendering && position >= 0)
            m_state.ApplyLanguage(position);
    });

    // The product list with its filter bar and the customer search-key panel.
    m_listArea = new ProductListArea(m_state, *this, m_splitRight);
    ProductList = m_listArea->View();

    m_splitRight->addWidget(PanelSub);
    m_splitRight->addWidget(m_listArea);
    m_splitRight->setStretchFactor(1, 1);
    m_splitMain->addWidget(ProductTree);
    m_splitMain->addWidget(right);
    m_splitMain->setStretchFactor(1, 1);

    // Counter and zoom.
    auto* bottom = new QHBoxLayout;
    NoOfItemsInProductList = MakeLabel("NoOfItemsInProductList", central);
    ButtonZoomMinus = new QToolButton(central);
    ButtonZoomMinus->setObjectName(QStringLiteral("ButtonZoomMinus"));
    ButtonZoomMinus->setText(QStringLiteral("−"));
    ButtonZoomPlus = new QToolButton(central);
    ButtonZoomPlus->setObjectName(QStringLiteral("ButtonZoomPlus"));
    ButtonZoomPlus->setText(QStringLiteral("+"));
    TrackBarZoom = new QSlider(Qt::Horizontal, central);
    TrackBarZoom->setObjectName(QStringLiteral("TrackBarZoom"));
    TrackBarZoom->setRange(ZoomMinimum, ZoomMaximum);
    TrackBarZoom->setMaximumWidth(140);
    LabelZoom = MakeLabel("LabelZoom", central);
    LabelZoom->setMinimumWidth(44);
    // Selectable labels would otherwise share the window's height with the splitter.
    NoOfItemsInProductList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LabelZoom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bottom->addWidget(NoOfItemsInProductList);
    bottom->addWidget(new ClipboardBar(m_state, this)); // history, clipboard monitor, Return actions
    bottom->addSpacing(8);
    bottom->addWidget(m_partsArea->MainButtons());
    bottom->addWidget((new SettingsWiring(m_state, *this, *m_partsArea, *m_detailArea))->Button());
    bottom->addStretch(1);
    bottom->addWidget((new StartupControls(m_state, *this, *m_detailArea))->Panel()); // logo, internal boxes
    bottom->addWidget(ButtonZoomMinus);
    bottom->addWidget(TrackBarZoom);
    bottom->addWidget(ButtonZoomPlus);
    bottom->addWidget(LabelZoom);
    centralLayout->addLayout(bottom);
    connect(TrackBarZoom, &QSlider::valueChanged, this, [this](int value) {
        if (!m_rendering)
            m_state.SetZoom(value);
    });
    connect(ButtonZoomMinus, &QToolButton::clicked, this, [this] { m_state.SetZoom(m_state.Zoom().Position - 1); });
    connect(ButtonZoomPlus, &QToolButton::clicked, this, [this] { m_state.SetZoom(m_state.Zoom().Position + 1); });

    setCentralWidget(central);
    SetTabChain();
}

// Tab from the search box goes to the quantity box (or the list) as the key table says; from
// there it runs through the length box, the language box, the tree, the filter bar and the
// customer-number box to the list, whose Tab returns to the search box.
void MainForm::SetTabChain()
{
    QList<QWidget*> chain {EditID1, EditID2, EditNo, Edit_X, LanguageCB, ProductTree};
    const char* filterControls[]
        = {"ImageFilterTypeOFF", "ImageFilterTypeON", "FilterByType", "BtnFilterCoreRange", "ImageFilterDesignationOFF",
            "ImageFilterDesignationON", "FilterByDesignation", "BtnFilterByAddSearchKey", "CustNoCB"};
    for (const char* name : filterControls)
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name)))
            chain.append(widget);
    for (int i = 1; i <= ProductFilterCount; ++i)
        if (auto* button = findChild<QWidget*>(QStringLiteral("BtnFilterProductList%1").arg(i)))
            chain.insert(chain.indexOf(ProductTree) + i, button);
    chain.append(ProductList);
    for (QWidget* widget : chain)
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusPolicy() == Qt::ClickFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

bool MainForm::RunFirstActivation()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ran = false;
    try {
        ran = m_state.FirstActivation();
    } catch (const std::exception& e) {
        // A catalogue table or a customer file that cannot be used: the start-up ends here, with
        // the reason; it never runs again and the stored preferences stay as they are.
        QGuiApplication::restoreOverrideCursor();
        Q_EMIT StartupFailed(QString::fromUtf8(e.what()));
        return false;
    }
    QGuiApplication::restoreOverrideCursor();
    if (!ran)
        return false;
    m_partsArea->Start(); // before the layout's baseline is taken
    RestoreLayout();
    SyncTreeFocus();
    m_listArea->SyncFocus();
    // The box shows the last product's type code, wholly selected, so that the first thing typed
    // replaces it.
    EditID1->setFocus();
    EditID1->selectAll();
    ShowExpiryReminders();
    Q_EMIT FirstActivationDone();
    // What the first window does not show comes once it is on the screen, before any key or click.
    repaint();
    m_state.AfterFirstShown();
    return true;
}

// Each expired customer file is named in one information box; the boxes do not block the start.
void MainForm::ShowExpiryReminders()
{
    for (const ExpiryReminder& reminder : m_state.TakeExpiryReminders()) {
        auto* box = new QMessageBox(QMessageBox::Information, reminder.Title, reminder.Text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("ExpiryReminder"));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The box takes the focus and the search box's selection; both come back when it closes,
        // so that a number typed next still replaces the shown type code.
        connect(box, &QDialog::finished, this, [this] {
            m_selectInputOnFocus = true;
            EditID1->setFocus();
        });
        box->open();
    }
}

void MainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { RunFirstActivation(); });
    QMainWindow::changeEvent(event);
}

void MainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Platforms without window activation (offscreen) start the first activation on showing.
    QTimer::singleShot(0, this, [this] { RunFirstActivation(); });
}

void MainForm::closeEvent(QCloseEvent* event)
{
    if (m_state.StartupCompleted()) {
        SaveLayout();
        m_partsArea->Close();
        // Settings and parts lists that cannot be stored (a full disk, a folder that became
        // read-only) are not dropped silently: the user may free space and try again.
        while (!m_state.Close()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Pardex"),
                QStringLiteral("Pardex could not save its settings and parts lists: %1.")
                    .arg(m_state.Store().SyncError()),
                QMessageBox::Retry | QMessageBox::Cancel, this);
            QPushButton* closeAnyway
                = box.addButton(QStringLiteral("Close without saving"), QMessageBox::DestructiveRole);
            box.setDefaultButton(QMessageBox::Retry);
            box.setObjectName(QStringLiteral("SaveFailedBox"));
            box.exec();
            if (box.clickedButton() == closeAnyway)
                break;
            if (box.clickedButton() != box.button(QMessageBox::Retry)) {
                event->ignore();
                return;
            }
        }
    }
    event->accept();
}

void MainForm::RestoreLayout()
{
    const AppPreferences& p = m_state.Preferences();
    m_rendering = true;
    // Every stored value fitted to the screens; the stored ones stay as they are.
    m_restoredLayout = FitWindowLayout(p, AvailableScreens());
    if (!m_state.Store().Contains(QStringLiteral("ColWidth1"))) {
        // A first start: columns that show their values whole, the description taking the rest.
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int listWidth = m_restoredLayout.Frame.width() - m_restoredLayout.TreeWidth - 2 * 4
            - m_splitMain->handleWidth() - scrollBar - 2 * ProductList->frameWidth();
        m_state.Preferences().ColWidth = FirstStartColumnWidths(m_listArea->MeasureColumnNeeds(listWidth));
        m_restoredLayout = FitWindowLayout(p, AvailableScreens());
    }
    if (!m_state.Store().Contains(QStringLiteral("PanelSubTop"))) {
        // A first start: the upper panel as high as the shown product's details need at the
        // window's width, so that nothing in it is cut off (the list keeps its minimum).
        const int rightWidth
            = m_restoredLayout.Frame.width() - m_restoredLayout.TreeWidth - 2 * 4 - m_splitMain->handleWidth();
        QLayout* panel = PanelSub->layout();
        m_state.Preferences().PanelSubTop
            = panel->hasHeightForWidth() ? panel->totalHeightForWidth(rightWidth) : panel->totalSizeHint().height();
        m_restoredLayout = FitWindowLayout(p, AvailableScreens());
    }
    const WindowLayout& fitted = m_restoredLayout;
    move(fitted.Frame.topLeft());
    resize(fitted.Frame.size());
    m_splitMain->setSizes({fitted.TreeWidth, std::max(100, fitted.Frame.width() - fitted.TreeWidth)});
    m_splitRight->setSizes({fitted.PanelSubTop, std::max(100, fitted.Frame.height() - fitted.PanelSubTop)});
    QHeaderView* header = ProductList->header();
    for (int c = 0; c < 5 && c < fitted.ColWidth.size(); ++c)
        header->resizeSection(c, fitted.ColWidth[c]);
    // Additional-information columns exist only for loaded customer files.
    for (int i = 1; i <= AddInfoFilterCount; ++i) {
        const int c = i + 4;
        const bool active = m_state.AddInfoColumns()[size_t(i - 1)].Active;
        ProductList->setColumnHidden(c, !active);
        if (active && c < fitted.ColWidth.size())
            header->resizeSection(c, std::max(10, fitted.ColWidth[c]));
    }
    header->resizeSection(14, 24);
    ProductList->setColumnHidden(int(ProductColumn::Picture), !m_state.PictureColumnVisible());
    // Column order: by stored position; column 14 at position 1.
    QList<int> byPosition(ProductColumnCount);
    for (int c = 0; c < ProductColumnCount && c < p.ColPos.size(); ++c)
        byPosition[std::clamp(p.ColPos[c], 0, ProductColumnCount - 1)] = c;
    for (int position = 0; position < ProductColumnCount; ++position) {
        const int column = byPosition[position];
        const int from = header->visualIndex(column);
        if (from != position)
            header->moveSection(from, position);
    }
    m_rendering = false;
    // What the widgets made of the fitted values (splitters share out their room, the window
    // system may adjust the frame) is the baseline a change of the user is measured against.
    m_appliedLayout = CurrentLayout();
    QTimer::singleShot(0, this, [this] { m_appliedLayout = CurrentLayout(); });
}

WindowLayout MainForm::CurrentLayout() const
{
    WindowLayout current = m_restoredLayout;
    current.Frame = QRect(pos(), size());
    const QList<int> mainSizes = m_splitMain->sizes();
    if (mainSizes.size() == 2)
        current.TreeWidth = mainSizes[0];
    const QList<int> rightSizes = m_splitRight->sizes();
    if (rightSizes.size() == 2)
        current.PanelSubTop = rightSizes[0];
    const QHeaderView* header = ProductList->header();
    for (int c = 0; c <= 13 && c < current.ColWidth.size(); ++c)
        if (!header->isSectionHidden(c))
            current.ColWidth[c] = header->sectionSize(c);
    return current;
}

void MainForm::SaveLayout()
{
    AppPreferences& p = m_state.Preferences();
    StoreWindowLayout(p, m_appliedLayout, CurrentLayout());
    const QHeaderView* header = ProductList->header();
    p.ColPos.resize(ProductColumnCount);
    for (int c = 0; c < ProductColumnCount; ++c)
        p.ColPos[c] = header->visualIndex(c);
    p.ColPos = NormaliseColumnPositions(p.ColPos);
}

void MainForm::Render(ViewChanges changes)
{
    if (changes & ViewChange::Language)
        RenderLanguage();
    if (changes & ViewChange::Zoom)
        RenderZoom();
    if (changes & ViewChange::Inputs)
        RenderInputs();
    if (changes & ViewChange::Detail) {
        RenderDetail();
        m_listArea->RenderKeyPanel();
    }
    if (changes & ViewChange::Filters)
        m_listArea->RenderFilters();
    if (changes & ViewChange::Summary)
        RenderSummary();
    if (changes & ViewChange::Legend)
        m_listArea->RenderLegend();
    if (changes & ViewChange::HoverPicture)
        m_listArea->RenderHoverPicture();
}

void MainForm::RenderInputs()
{
    const SearchInputs& in = m_state.Inputs();
    SetTextIfChanged(EditID1, in.EditID1);
    SetTextIfChanged(EditID2, in.EditID2);
    SetTextIfChanged(Edit_X, in.Edit_X);
    // The length's validity: orange on white inside the permitted range, white on red outside.
    QPalette lengthColours = Edit_X->palette();
    lengthColours.setColor(QPalette::Base, in.Edit_XColour);
    lengthColours.setColor(QPalette::Text, in.Edit_XFontColour);
    Edit_X->setPalette(lengthColours);
    EditID2->setVisible(in.EditID2Visible);
    LabelX2->setText(in.LabelX2);
    LabelLookingUp->setVisible(in.LookingUp);
}

void MainForm::RenderDetail()
{
    const DetailView& d = m_state.Detail();
    m_detailArea->Render();
    const DetailAreaModel& area = m_detailArea->Model();
    EditID1->setPlaceholderText(area.Captions.EditID1TextHint);
    RightButton->setToolTip(PlainToolTip(area.View.SearchButtonHint)); // the typed text, never markup
    SetBackground(EditID1, d.InputBoxColour);
    SetBackground(EditID2, d.InputBoxColour);
    NoOfItemsInProductList->setText(d.NoOfItemsInProductList);
    QApplication::setApplicationDisplayName(QString());
}

void MainForm::RenderLanguage()
{
    const MainFormCaptions& c = m_state.Captions();
    m_rendering = true;
    if (LanguageCB->count() != c.LanguageNames.size()) {
        LanguageCB->clear();
        LanguageCB->addItems(c.LanguageNames);
    }
    LanguageCB->setCurrentIndex(m_state.LanguagePosition());
    m_rendering = false;
    LabelLanguage->setText(c.LabelLanguage);
    LabelSearch->setText(c.LabelSearch);
    LabelQuantity->setText(c.LabelQuantity);
    m_listArea->RenderCaptions();
    const Qt::LayoutDirection direction = m_state.RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (layoutDirection() != direction)
        setLayoutDirection(direction);
    m_partsArea->LanguageChanged();
}

void MainForm::RenderZoom()
{
    const ZoomState& z = m_state.Zoom();
    m_rendering = true;
    TrackBarZoom->setValue(z.Position);
    m_rendering = false;
    LabelZoom->setText(z.LabelZoom);
    QFont listFont = ProductList->font();
    listFont.setPointSize(z.ListFontSize);
    QFont treeFont = ProductTree->font();
    treeFont.setPointSize(z.TreeFontSize);
    const int rowHeight = ZoomRowHeight(QFontMetrics(treeFont).height());
    ProductTree->setFont(treeFont);
    m_treeModel->SetFontSize(z.TreeFontSize, rowHeight);
    m_listArea->ApplyZoom(listFont, rowHeight, z.ListFontSize);
    m_partsArea->ZoomChanged(z.TreeFontSize);
}

void MainForm::RenderSummary()
{
    const SelectionSummary& summary = m_state.Summary();
    PanelMultiSelect->Render(summary);
    // The input panel and the product area are shown exactly while the summary is closed.
    PanelInput->setVisible(!summary.Open);
    m_detailArea->setVisible(!summary.Open);
}

void MainForm::ScrollRowToCentre(RowId row)
{
    m_listArea->ScrollRowToCentre(row);
}

void MainForm::SyncTreeFocus()
{
    const class ProductTree& tree = m_state.Tree();
    m_rendering = true;
    // The core's expansion (the title node and every search collapse the tree), then the way to
    // the focused node.
    for (TreeNodeIndex node : tree.DisplayOrder()) {
        const QModelIndex nodeIndex = m_treeModel->IndexOf(node);
        if (nodeIndex.isValid() && ProductTree->isExpanded(nodeIndex) != tree.IsExpanded(node)
            && m_treeModel->hasChildren(nodeIndex))
            ProductTree->setExpanded(nodeIndex, tree.IsExpanded(node));
    }
    const TreeNodeIndex focused = tree.FocusedNode();
    const QModelIndex index = m_treeModel->IndexOf(focused);
    if (index.isValid()) {
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ProductTree->expand(p);
        ProductTree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        ProductTree->scrollTo(index);
    }
    m_rendering = false;
}

InputKey MainForm::KeyOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return InputKey::Return;
    case Qt::Key_Up:
        return InputKey::Up;
    case Qt::Key_Down:
        return InputKey::Down;
    case Qt::Key_Tab:
        return InputKey::Tab;
    case Qt::Key_Escape:
        return InputKey::Escape;
    case Qt::Key_Control:
        return InputKey::Control;
    default:
        return InputKey::Other;
    }
}

void MainForm::MoveFocus(FocusTarget target)
{
    switch (target) {
    case FocusTarget::ResultList:
        ProductList->setFocus();
        break;
    case FocusTarget::EditID1:
        RenderInputs();
        EditID1->setFocus();
        EditID1->end(false);
        break;
    case FocusTarget::QuantityBox:
        EditNo->setFocus();
        EditNo->selectAll();
        break;
    case FocusTarget::LengthBox:
        if (Panel_XLength->isVisible())
            Edit_X->setFocus();
        break;
    }
}

void MainForm::FocusFilterBox(TextFilterId filter)
{
    m_listArea->FocusFilterBox(filter);
}

void MainForm::BusyCursor(bool on)
{
    // The list itself repaints once, when the core's batch of changes ends.
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void MainForm::SelectAllInputText()
{
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        edit->selectAll();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == EditID1 && type == QEvent::FocusIn && m_selectInputOnFocus) {
        // Back from a reminder box: the whole text, so that a number typed next replaces it.
        m_selectInputOnFocus = false;
        QTimer::singleShot(0, EditID1, [this] { EditID1->selectAll(); });
    }
    if ((watched == EditID1 || watched == EditID2) && type == QEvent::MouseButtonDblClick) {
        // The whole box, not the word under the mouse: type codes are made of words.
        static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);
        m_state.EditDoubleClick();
        return true;
    }
    if ((watched == EditID1 || watched == EditID2) && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const InputKey inputKey = KeyOf(key);
        if (type == QEvent::KeyPress) {
            m_state.EditKeyDown(inputKey);
            // Up, Down, Tab and Esc belong to the key table, not to the line edit.
            return inputKey == InputKey::Up || inputKey == InputKey::Down || inputKey == InputKey::Tab
                || inputKey == InputKey::Escape;
        }
        if (key->isAutoRepeat() || key->key() == Qt::Key_Shift || inputKey == InputKey::Up || inputKey == InputKey::Down
            || inputKey == InputKey::Tab || inputKey == InputKey::Escape)
            return false;
        m_state.EditKeyUp(inputKey);
        return false;
    }
    if (watched == Edit_X && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress && KeyOf(key) == InputKey::Return) {
            m_state.EditXKeyPress(InputKey::Return);
            return true;
        }
        if (type == QEvent::KeyRelease && !key->isAutoRepeat())
            m_state.EditXKeyUp();
        return false;
    }
    // The viewport is compared as a pointer saved at construction: events also arrive while the
    // tree is being destroyed, when it can no longer be asked for its viewport.
    if (type == QEvent::MouseButtonRelease && watched == m_treeViewport && !m_rendering) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = ProductTree->indexAt(mouse->position().toPoint());
        // Left of the label is the node's expand button: the view toggled the node on the press
        // and emits no click for it.
        if (mouse->button() == Qt::LeftButton && index.isValid()
            && mouse->position().x() < ProductTree->visualRect(index).left()) {
            ProductTree->setCurrentIndex(index);
            m_state.TreeNodeActivated(m_treeModel->NodeAt(index));
        }
    }
    if (watched == ProductTree && type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = ProductTree->currentIndex();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            ProductTree->expand(current);
        if (current.isValid() && key->key() != Qt::Key_Tab)
            m_state.TreeNodeActivated(m_treeModel->NodeAt(current));
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace pardex
