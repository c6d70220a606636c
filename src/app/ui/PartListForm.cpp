/*
 * Shows the parts-list area state as a tab bar, a table, a toolbar, a context menu and a bottom
 * panel, and turns user gestures into calls on that state. The table model reads rows, colours and
 * headers directly from the state's current list and keeps no copy, so the form must call Reset or
 * HeadersChanged after the state changes. Render pulls captions, rows, selection, command states
 * and the cell editor back from the state. While it runs, m_rendering makes the signal handlers
 * ignore the changes Render itself causes. Dialogs go through m_prompts, and the owner supplies
 * the quick-add and hand-over hooks.
 */
#include "app/ui/PartListForm.h"

#include "base/PreferenceStore.h"
#include "handover/LinkOpener.h"
#include "platform/SafeFileWriter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace pardex {
namespace {

// Fixed background of the last column, which data() treats apart from the row colour.
const QColor NumberColumnColour(0xF3, 0xF3, 0xF3);

// Red sits in the lowest byte, green in the next and blue in the third, so 0x00332211 gives red
// 0x11, green 0x22 and blue 0x33. Bits above the third byte are ignored.
QColor ColourOf(ColourValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Drops every '&' so a menu title with a mnemonic can serve as a dialog caption; "&Multiply"
// becomes "Multiply".
QString WithoutAccelerator(QString text)
{
    return text.remove(u'&');
}

} // namespace

// ---- the rows ------------------------------------------------------------------------------------

PartsListTableModel::PartsListTableModel(const PartsListAreaState& area, QObject* parent)
    : QAbstractTableModel(parent)
    , m_area(area)
{
}

// The count comes from the live current list and reaches the view only through Reset. Child
// indexes have no rows because the table is flat.
int PartsListTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_area.Current().Lines.size());
}

int PartsListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PartsListColumnCount;
}

// The row is checked against the live list because an index held by the view can outlast a
// shortened list until Reset is called.
QVariant PartsListTableModel::data(const QModelIndex& index, int role) const
{
    const PartsList& list = m_area.Current();
    if (!index.isValid() || index.row() >= list.Lines.size())
        return {};
    const PartsListLine& line = list.Lines[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return line.ColumnText(index.column());
    case Qt::BackgroundRole:
        // The last column always gets the fixed colour; every other cell takes the colour of the
        // line's links.
        return index.column() == PartsListColumnCount - 1 ? NumberColumnColour : ColourOf(line.Links.Colour);
    case Qt::ForegroundRole:
        return QColor(Qt::black); // the row colours are light; dark themes keep readable rows
    default:
        return {};
    }
}

// Only horizontal display text is supplied; a section beyond the end of Headers() yields an empty
// string.
QVariant PartsListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QStringList& headers = m_area.Headers();
    return section < headers.size() ? headers[section] : QString();
}

// Nothing happens between begin and end because the data lives in the area state; the pair only
// makes the view re-read every row and drop its old indexes.
void PartsListTableModel::Reset()
{
    beginResetModel();
    endResetModel();
}

// Captions can change without any row change, so this repaints the whole header without resetting
// rows or selection.
void PartsListTableModel::HeadersChanged()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, PartsListColumnCount - 1);
}

// ---- the window ----------------------------------------------------------------------------------

PartListForm::PartListForm(PartsListAreaState& area, PreferenceStore* store, QString userDataFolder, QWidget* parent)
    : QWidget(parent)
    , m_area(area)
    , m_store(store)
    , m_folder(std::move(userDataFolder))
    , m_prompts(PartsListPrompts::Default())
{
    setObjectName(QStringLiteral("PartListForm"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("SmartTabs"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    // One tab per list, with empty captions until Render sets them.
    for (int n = 1; n <= PartsListCount; ++n)
        m_tabs->addTab(QString());
    // Render calls setCurrentIndex, which fires this signal; without the m_rendering check the
    // state's own tab would be reported back to it as a user change.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_rendering)
            m_area.TabChanged(index);
    });

    m_model = new PartsListTableModel(m_area, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("ListView1"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setShowGrid(true);
    m_view->verticalHeader()->hide();
    // Row height is the font height plus 6 px; SetListFontSize recomputes it when the font
    // changes.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionsMovable(false);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view filter catches F2, and the viewport filter catches middle clicks and the wheel.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    // A change of the selection and a change of the current cell both report the full state
    // through ReportSelection.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ReportSelection(); });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ReportSelection(); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &PartListForm::HeaderClicked);
    // Widths the user drags are stored in the current list's ColumnWidths, so each list keeps its
    // own widths. Resizes made by ApplyColumnWidths during Render are not written back.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_rendering && column >= 0 && column < PartsListColumnCount)
            m_area.Lists().Current().ColumnWidths[size_t(column)] = width;
    });
    // Scrolling with either bar tells the state; the wheel is reported separately in eventFilter.
    for (QScrollBar* bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!m_rendering)
                m_area.ListScrolled();
        });
    }
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double-click on the quantity opens the cell editor; on any other cell the edit dialog.
        if (index.column() == 0)
            m_area.OpenEditor(index.row(), 0, false);
        else
            EditLine(index.row(), index.column());
    });
    // The click point is kept so the Edit action opens the editor on the clicked cell. Command
    // states are refreshed just before the menu pops up.
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        m_menuPoint = point;
        RenderCommands();
        m_contextMenu->popup(m_view->viewport()->mapToGlobal(point));
    });

    // The in-place editor of the list view.
    m_editor = new QLineEdit(m_view->viewport());
    m_editor->setObjectName(QStringLiteral("CellEditor"));
    m_editor->hide();
    m_editor->installEventFilter(this);
    // Every keystroke goes to the state, which owns the editor text. RenderEditor writes the text
    // back only when it differs, so typing is not overwritten.
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& text) { m_area.EditorTextEdited(text); });

    // Repeats a held Up or Down button; StartRepeat starts it at 700 ms, and the first timeout
    // switches it to 200 ms.
    m_repeat = new QTimer(this);
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(200);
        m_area.MoveSelected(m_repeatMove);
    });
    // The actions must exist before the context menu and the bottom panel reuse them. BuildToolbar
    // adds its bar to the layout first, so the order on screen is toolbar, tabs, list, then panel.
    BuildToolbar();
    layout->addWidget(m_tabs);
    layout->addWidget(m_view, 1);
    BuildContextMenu();
    BuildBottomPanel();

    // The first render fills every caption, row and command state from the area.
    Render();
}

PartListForm::~PartListForm() = default;

// Every command is an action owned by the form. Actions with a shortcut are also added to the
// view, so with WidgetWithChildrenShortcut the shortcut only fires while the list or its cell
// editor has focus.
QAction* PartListForm::MakeAction(const QString& name, const QKeySequence& shortcut, std::function<void()> run)
{
    auto* action = new QAction(this);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_view->addAction(action); // the shortcuts act while the list has the focus
    }
    // The callable is moved into the lambda, so each action keeps its own copy of the command.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

void PartListForm::BuildToolbar()
{
    // Edit prefers the cell under the last right-click and otherwise uses the current cell. The
    // point is then reset outside the viewport, so a later Ctrl+A finds no cell there and falls
    // back to the current cell.
    m_actEdit = MakeAction(QStringLiteral("MenuItemEdit"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        const QModelIndex index = m_view->indexAt(m_menuPoint);
        const QModelIndex at = index.isValid() ? index : m_view->currentIndex();
        if (at.isValid())
            m_area.OpenEditor(at.row(), at.column(), true);
        m_menuPoint = QPoint(-1, -1);
    });
    m_actDeleteSelected = MakeAction(
        QStringLiteral("DeleteSelected"), QKeySequence(Qt::Key_Delete), [this] { m_area.DeleteSelected(); });
    m_actDeleteAll
        = MakeAction(QStringLiteral("DeleteAll"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { DeleteAllAsked(); });
    m_actConsolidate = MakeAction(QStringLiteral("Consolidate"), {}, [this] { ConsolidateAsked(); });
    m_actRoundUp = MakeAction(QStringLiteral("RoundUp"), {}, [this] { m_area.RoundUp(); });
    using Move = PartsListAreaState::Move;
    m_actFirst = MakeAction(QStringLiteral("MoveFirst"), {}, [this] { m_area.MoveSelected(Move::First); });
    m_actUp = MakeAction(QStringLiteral("MoveUp"), {}, [this] { m_area.MoveSelected(Move::Up); });
    m_actDown = MakeAction(QStringLiteral("MoveDown"), {}, [this] { m_area.MoveSelected(Move::Down); });
    m_actLast = MakeAction(QStringLiteral("MoveLast"), {}, [this] { m_area.MoveSelected(Move::Last); });
    // Fits every column except the last one to its contents.
    m_actAutoFit = MakeAction(QStringLiteral("AutoFit"), {}, [this] {
        for (int c = 0; c < PartsListColumnCount - 1; ++c)
            m_view->resizeColumnToContents(c);
    });
    m_actCompare = MakeAction(QStringLiteral("CompareSelected"), {}, [this] { CompareSelected(); });
    m_actTarget = MakeAction(QStringLiteral("TargetProduct"), {}, [this] { OpenTargetProduct(); });
    m_actSave = MakeAction(QStringLiteral("Save"), {}, [this] { SaveAsked(); });
    m_actLoad = MakeAction(QStringLiteral("Load"), {}, [this] { LoadAsked(); });
    // Render never sets this action's text or tooltip, so the texts given here stay whatever the
    // language texts are.
    m_actOrvex = MakeAction(QStringLiteral("OrvexFormat"), {}, [this] { OrvexFormatAsked(); });
    m_actOrvex->setText(QStringLiteral("Orvex Format"));
    m_actOrvex->setToolTip(QStringLiteral("Save parts list in Orvex csv file format for import in Online Shop"));
    // The action stays hidden until SetQuickAdd supplies a non-empty function.
    m_actQuickAdd = MakeAction(QStringLiteral("QuickAddButton"), {}, [this] {
        if (m_quickAdd)
            m_quickAdd();
    });
    m_actQuickAdd->setVisible(false);
    // Each hand-over action looks up its hook member at trigger time, so hooks installed later by
    // SetHandOver take effect, and an empty hook does nothing.
    const auto hook = [this](std::function<void()> PartsListHandOverHooks::*command) {
        return [this, command] {
            if (m_handOver.*command)
                (m_handOver.*command)();
        };
    };
    m_actCopyAll = MakeAction(
        QStringLiteral("CopyAllItems"), QKeySequence(Qt::CTRL | Qt::Key_C), hook(&PartsListHandOverHooks::CopyAll));
    m_actExport = MakeAction(
        QStringLiteral("ExportToExcel"), QKeySequence(Qt::CTRL | Qt::Key_E), hook(&PartsListHandOverHooks::Export));
    m_actBasket = MakeAction(
        QStringLiteral("Add2Basket"), QKeySequence(Qt::CTRL | Qt::Key_B), hook(&PartsListHandOverHooks::Basket));
    // These stay hidden until SetHandOver supplies the matching hook.
    for (QAction* action : {m_actCopyAll, m_actExport, m_actBasket})
        action->setVisible(false);
    m_actCopyAll->setText(QStringLiteral("Copy all items"));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarPartsList"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setIconSize(QSize(16, 16));
    for (QAction* action : {m_actDeleteSelected, m_actDeleteAll, m_actConsolidate, m_actCompare, m_actTarget,
             m_actQuickAdd, m_actCopyAll, m_actExport, m_actBasket, m_actSave, m_actLoad, m_actOrvex})
        bar->addAction(action);
    // Toolbar buttons carry the action's name, so that they can be found like the other controls.
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action))
            button->setObjectName(QStringLiteral("Btn") + action->objectName());
    }
    // The comparison button's menu hands the comparison link on (copy, mail, browsers).
    m_compareMenu = new QMenu(this);
    m_compareMenu->setObjectName(QStringLiteral("MenuCompareLink"));
    // The owner's hook rebuilds the menu each time it is about to open.
    connect(m_compareMenu, &QMenu::aboutToShow, this, [this] {
        if (m_handOver.FillCompareMenu)
            m_handOver.FillCompareMenu(m_compareMenu);
    });
    // The bar becomes the first widget in the layout because the tabs and the list are added only
    // after BuildToolbar returns.
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
}

void PartListForm::BuildBottomPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelBottom"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    using Move = PartsListAreaState::Move;
    // Pairs each move action with its direction so that the panel's buttons can drive the same
    // commands.
    const std::array<std::pair<QAction*, Move>, 4> moves {
        {{m_actFirst, Move::First}, {m_actUp, Move::Up}, {m_actDown, Move::Down}, {m_actLast, Move::Last}}};
    const char* glyphs[] = {"⤒", "↑", "↓", "⤓"};
    for (size_t i = 0; i < moves.size(); ++i) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QStringLiteral("Btn") + moves[i].first->objectName());
        button->setText(QString::fromUtf8(glyphs[i]));
        row->addWidget(button);
        QAction* action = moves[i].first;
        // The panel buttons are not bound to their actions, so they copy the enabled state and use
        // the action text as their tooltip whenever the action changes.
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setToolTip(action->text());
        });
        const Move move = moves[i].second;
        if (move == Move::Up || move == Move::Down) {
            // Held down: one move at once, again after 700 ms, then every 200 ms until released.
            connect(button, &QToolButton::pressed, this, [this, move] { StartRepeat(move); });
            // Releasing the button stops the timer; the moves already made stay.
            connect(button, &QToolButton::released, m_repeat, &QTimer::stop);
        } else {
            // First and Last move once per click through their action.
            connect(button, &QToolButton::clicked, action, &QAction::trigger);
        }
    }
    auto* autoFit = new QToolButton(panel);
    autoFit->setObjectName(QStringLiteral("BtnAutoFit"));
    autoFit->setText(QStringLiteral("↔"));
    connect(autoFit, &QToolButton::clicked, m_actAutoFit, &QAction::trigger);
    // The tooltip follows the action text that Render sets.
    connect(m_actAutoFit, &QAction::changed, autoFit, [autoFit, this] { autoFit->setToolTip(m_actAutoFit->text()); });
    row->addWidget(autoFit);
    m_lineNumber = new QLineEdit(panel);
    m_lineNumber->setObjectName(QStringLiteral("EditLineNumber"));
    // This box only displays text; Render fills it from the captions.
    m_lineNumber->setReadOnly(true);
    m_lineNumber->setFocusPolicy(Qt::NoFocus);
    m_lineNumber->setMaximumWidth(50);
    row->addWidget(m_lineNumber);
    m_counter = new QLabel(panel);
    m_counter->setObjectName(QStringLiteral("LabelCounter"));
    row->addWidget(m_counter);
    m_message = new QLabel(panel);
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setStyleSheet(QStringLiteral("color: #0091DC;"));
    m_message->setMinimumWidth(20); // a long message never widens the window
    row->addWidget(m_message, 1);
    static_cast<QVBoxLayout*>(layout())->addWidget(panel);
}

void PartListForm::BuildContextMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("PopupMenuPartsList"));
    m_contextMenu->addAction(m_actEdit);
    m_contextMenu->addAction(m_actDeleteSelected);
    m_contextMenu->addAction(m_actDeleteAll);
    m_contextMenu->addSeparator();
    // The submenu's title and its entries' texts are set by Render.
    m_copyToMenu = m_contextMenu->addMenu(QString());
    m_copyToMenu->setObjectName(QStringLiteral("MenuCopyToList"));
    // n counts lists from 1, while the array and the tabs count from 0, hence n - 1.
    for (int n = 1; n <= PartsListCount; ++n) {
        QAction* action = m_copyToMenu->addAction(QString());
        action->setObjectName(QStringLiteral("CopyToList%1").arg(n));
        connect(action, &QAction::triggered, this, [this, n] { m_area.CopySelectedTo(n); });
        m_copyTo[size_t(n - 1)] = action;
    }
    m_multiplyMenu = m_contextMenu->addMenu(QString());
    m_multiplyMenu->setObjectName(QStringLiteral("MenuMultiply"));
    // captions[i] labels MultiplyFactors[i] by position, so the two must match in length and
    // order.
    const char* captions[] = {"x   2", "x   3", "x   4", "x   5", "x 10"};
    for (size_t i = 0; i < MultiplyFactors.size(); ++i) {
        const qint32 factor = MultiplyFactors[i];
        QAction* action = m_multiplyMenu->addAction(QString::fromLatin1(captions[i]));
        action->setObjectName(QStringLiteral("Multiply%1").arg(factor));
        connect(action, &QAction::triggered, this, [this, factor] { m_area.Multiply(factor); });
    }
    // The last entry asks for a free factor through a text prompt.
    QAction* entered = m_multiplyMenu->addAction(QStringLiteral("x ...."));
    entered->setObjectName(QStringLiteral("MultiplyEntered"));
    connect(entered, &QAction::triggered, this, [this] { MultiplyAsked(); });
    m_contextMenu->addAction(m_actConsolidate);
    m_contextMenu->addAction(m_actRoundUp);
    m_contextMenu->addSeparator();
    for (QAction* action : {m_actFirst, m_actUp, m_actDown, m_actLast, m_actAutoFit})
        m_contextMenu->addAction(action);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actCompare);
    m_contextMenu->addSeparator();
    for (QAction* action : {m_actCopyAll, m_actExport, m_actBasket})
        m_contextMenu->addAction(action);
    m_contextMenu->addSeparator();
    m_placementMenu = m_contextMenu->addMenu(QString());
    m_placementMenu->setObjectName(QStringLiteral("MenuPlacement"));
    // names[i] and the placement value i share their position. Triggering only emits the choice;
    // the check marks are set again only by SetPlacementChecked.
    const char* names[] = {"PL_INTEGRATED", "PL_LEFT", "PL_RIGHT", "PL_TOP", "PL_BOTTOM", "PL_NONE"};
    for (int i = 0; i < PartsListPlacementCount; ++i) {
        QAction* action = m_placementMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(names[i]));
        action->setCheckable(true);
        const auto placement = PartsListPlacement(i);
        connect(action, &QAction::triggered, this, [this, placement] { Q_EMIT PlacementChosen(placement); });
        m_placements[size_t(i)] = action;
    }
}

// Checks the single action whose index equals the placement and unchecks all the others.
void PartListForm::SetPlacementChecked(PartsListPlacement placement)
{
    for (int i = 0; i < PartsListPlacementCount; ++i)
        m_placements[size_t(i)]->setChecked(PartsListPlacement(i) == placement);
}

// An empty function hides the button, and a non-empty one shows it.
void PartListForm::SetQuickAdd(std::function<void()> run)
{
    m_quickAdd = std::move(run);
    m_actQuickAdd->setVisible(bool(m_quickAdd));
}

// Each hand-over action is shown only if its hook is set. The compare button, found by the name
// BuildToolbar gave it, gets its drop-down menu only when FillCompareMenu is set.
void PartListForm::SetHandOver(PartsListHandOverHooks hooks)
{
    m_handOver = std::move(hooks);
    m_actCopyAll->setVisible(bool(m_handOver.CopyAll));
    m_actExport->setVisible(bool(m_handOver.Export));
    m_actBasket->setVisible(bool(m_handOver.Basket));
    if (auto* button = qobject_cast<QToolButton*>(findChild<QWidget*>(QStringLiteral("BtnCompareSelected")))) {
        button->setMenu(m_handOver.FillCompareMenu ? m_compareMenu : nullptr);
        button->setPopupMode(m_handOver.FillCompareMenu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    }
}

// Non-positive and unchanged sizes are ignored. Otherwise the list, its row height and the cell
// editor all take the new size.
void PartListForm::SetListFontSize(int pointSize)
{
    if (pointSize <= 0)
        return;
    QFont font = m_view->font();
    if (font.pointSize() == pointSize)
        return;
    font.setPointSize(pointSize);
    m_view->setFont(font);
    m_view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    m_editor->setFont(font);
}

// ---- rendering -----------------------------------------------------------------------------------

void PartListForm::Render()
{
    // From here until m_rendering is cleared at the end, widget signals are caused by Render and
    // are ignored by the handlers.
    m_rendering = true;
    const PartsListCaptions& c = m_area.Captions();
    const PartsListWindowTexts& t = m_area.Texts();
    for (int n = 1; n <= PartsListCount; ++n) {
        m_tabs->setTabText(n - 1, c.TabCaptions[size_t(n - 1)]);
        m_copyTo[size_t(n - 1)]->setText(c.TabCaptions[size_t(n - 1)]);
    }
    m_tabs->setCurrentIndex(m_area.Lists().TabIndex());
    setWindowTitle(c.WindowCaption);
    // Rows must be current before the selection is applied, because the selection refers to the
    // rows after a reset.
    RenderRows();
    RenderSelection();
    m_lineNumber->setText(c.LineNumberBox);
    m_counter->setText(c.Counter);
    m_message->setText(m_area.Message());

    m_actEdit->setText(t.Edit);
    m_actDeleteSelected->setText(t.DeleteSelected);
    m_actDeleteSelected->setToolTip(QStringLiteral("Delete Selected"));
    m_actDeleteAll->setText(t.DeleteAll);
    m_actDeleteAll->setToolTip(QStringLiteral("Delete all items"));
    m_actConsolidate->setText(t.Consolidate);
    // Uses a built-in caption when the texts give none for Round Up.
    m_actRoundUp->setText(t.RoundUp.isEmpty() ? QStringLiteral("Roundup Quantity to Packaging Unit") : t.RoundUp);
    m_actFirst->setText(t.MoveFirst);
    m_actUp->setText(t.MoveUp);
    m_actDown->setText(t.MoveDown);
    m_actLast->setText(t.MoveLast);
    m_actAutoFit->setText(t.AutoFit);
    m_actCompare->setText(t.Compare);
    m_actTarget->setText(t.TargetProduct);
    m_actSave->setText(t.Save);
    m_actLoad->setText(t.Load);
    m_actQuickAdd->setText(t.QuickAdd);
    m_actExport->setText(t.Export);
    m_actBasket->setText(t.OnlineBasket);
    m_copyToMenu->setTitle(t.CopyToList);
    m_multiplyMenu->setTitle(t.Multiply);
    m_placementMenu->setTitle(t.Alignment);
    for (size_t i = 0; i < m_placements.size(); ++i)
        m_placements[i]->setText(t.Placements[i]);
    // Command states depend on the rendered selection and the editor state. The editor comes last
    // so that its rectangle uses the final column widths.
    RenderCommands();
    RenderEditor();
    // A negative row means no scroll was requested; a row beyond the table is ignored.
    const int scroll = m_area.TakeScrollRow();
    if (scroll >= 0 && scroll < m_model->rowCount())
        m_view->scrollTo(m_model->index(scroll, 0));
    m_rendering = false;
}

// The view's name follows the list number, so list 3 is named "ListView3". Headers are refreshed
// on every render, but rows are reset only when the revision or the list number changed, so a
// plain re-render keeps the scroll position and the view's indexes.
void PartListForm::RenderRows()
{
    const int list = m_area.Lists().CurrentNumber();
    m_view->setObjectName(QStringLiteral("ListView%1").arg(list));
    m_model->HeadersChanged();
    if (m_area.LinesRevision() == m_renderedRevision && list == m_renderedList)
        return;
    m_renderedRevision = m_area.LinesRevision();
    m_renderedList = list;
    m_model->Reset();
    // Another list, or widths read from a file or the store.
    ApplyColumnWidths();
}

// Widths below 6 are raised to 6 so a column never disappears. Only columns that differ are set;
// the resize signals this fires come during Render and are not stored.
void PartListForm::ApplyColumnWidths()
{
    const PartsList& list = m_area.Current();
    for (int c = 0; c < PartsListColumnCount; ++c) {
        const int width = std::max(6, list.ColumnWidths[size_t(c)]);
        if (m_view->columnWidth(c) != width)
            m_view->setColumnWidth(c, width);
    }
}

// Builds the selection from runs of selected lines. The loop goes one past the end so a run
// reaching the last line still closes; flags F,T,T,F,T for rows 0 to 4 give the ranges 1–2 and
// 4–4.
void PartListForm::RenderSelection()
{
    const PartsList& list = m_area.Current();
    QItemSelection selection;
    int start = -1;
    for (int i = 0; i <= list.Lines.size(); ++i) {
        const bool selected = i < list.Lines.size() && list.Lines[i].Selected;
        if (selected && start < 0)
            start = i;
        if (!selected && start >= 0) {
            selection.select(m_model->index(start, 0), m_model->index(i - 1, PartsListColumnCount - 1));
            start = -1;
        }
    }
    // The selection is applied only when it differs, so an unchanged state fires no selection
    // signals.
    QItemSelectionModel* model = m_view->selectionModel();
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
    // The current row follows ItemIndex, keeps the current column and leaves the selection
    // untouched (NoUpdate). The current index is cleared only for an empty list; an ItemIndex
    // outside a non-empty list leaves it as it is.
    const int current = list.ItemIndex;
    const int column = std::max(0, m_view->currentIndex().column());
    if (current >= 0 && current < list.Lines.size()) {
        if (m_view->currentIndex().row() != current)
            model->setCurrentIndex(m_model->index(current, column), QItemSelectionModel::NoUpdate);
    } else if (m_view->currentIndex().isValid() && list.Lines.isEmpty()) {
        model->clearCurrentIndex();
    }
}

void PartListForm::RenderEditor()
{
    const CellEditor& editor = m_area.Editor();
    // When the editor is closed it is hidden, and focus returns to the list only if the editor had
    // it.
    if (!editor.IsOpen()) {
        if (m_editor->isVisible()) {
            const bool hadFocus = m_editor->hasFocus();
            m_editor->hide();
            if (hadFocus)
                m_view->setFocus();
        }
        return;
    }
    // The cell is scrolled into view before its rectangle is taken, so the editor lands on a
    // visible cell.
    const QModelIndex index = m_model->index(editor.Row(), editor.Column());
    m_view->scrollTo(index);
    m_editor->setGeometry(m_view->visualRect(index));
    if (m_editor->text() != editor.Text())
        m_editor->setText(editor.Text());
    // Showing, focusing and selecting all happen only when the editor first appears, so later
    // renders do not select away what is being typed.
    if (!m_editor->isVisible()) {
        m_editor->show();
        m_editor->setFocus();
        m_editor->selectAll();
    }
}

void PartListForm::RenderCommands()
{
    // Row commands need a selected line, and Delete Selected is also enabled while the cell editor
    // is open. List-wide commands need lines, except Delete All, which is always enabled.
    const PartsListCommandStates c = m_area.Commands();
    for (QAction* action : {m_actDeleteSelected, m_actFirst, m_actUp, m_actDown, m_actLast, m_actEdit})
        action->setEnabled(c.LineSelected || (action == m_actDeleteSelected && m_area.Editor().IsOpen()));
    m_copyToMenu->setEnabled(c.LineSelected);
    m_multiplyMenu->setEnabled(c.LineSelected);
    for (QAction* action :
        {m_actConsolidate, m_actRoundUp, m_actAutoFit, m_actOrvex, m_actDeleteAll, m_actCopyAll, m_actBasket})
        action->setEnabled(c.HasLines || action == m_actDeleteAll);
    m_actCompare->setVisible(c.CompareVisible);
    m_actTarget->setVisible(c.TargetProductVisible);
}

// Turns the view's selected rows and its current row (-1 when none) into a ViewSelection for the
// state. Changes made during Render are skipped because they came from the state.
void PartListForm::ReportSelection()
{
    if (m_rendering)
        return;
    ViewSelection selection;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        selection.Rows.push_back(index.row());
    selection.Current = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
    m_area.SelectionChanged(selection);
}

// ---- gestures ------------------------------------------------------------------------------------

bool PartListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter passes the editor text to the state and commits it, and Escape cancels. Both keys are
    // consumed so the list does not act on them as well.
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_area.EditorTextEdited(m_editor->text());
                m_area.CommitEditor();
                return true;
            }
            if (key == Qt::Key_Escape) {
                m_area.CancelEditor();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && m_area.Editor().IsOpen() && !m_rendering) {
            // Leaving the editor commits; a menu or a dialog popping up over it does not.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // The commit is deferred to the event loop, so it and the re-render it causes run
            // after the focus change is complete, not inside the focus-out handling.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                m_area.EditorTextEdited(m_editor->text());
                QTimer::singleShot(0, this, [this] { m_area.CommitEditor(); });
            }
        }
        return false;
    }
    if (watched == m_view->viewport()) {
        // A middle click on a cell opens the editor there. Every middle press is consumed, even
        // one outside the cells, so it never changes the selection.
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::MiddleButton) {
                const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
                if (index.isValid())
                    m_area.OpenEditor(index.row(), index.column(), false);
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            // The wheel is reported as a scroll but not consumed, so the view still scrolls.
            m_area.ListScrolled();
        }
        return false;
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        // F2 opens the editor on the current cell and is consumed.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            OpenEditorAtCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PartListForm::OpenEditorAtCurrent()
{
    const QModelIndex index = m_view->currentIndex();
    if (index.isValid())
        m_area.OpenEditor(index.row(), index.column(), false);
}

// The first move happens at once, and the timer then starts at 700 ms. Its handler switches to 200
// ms, so holding for 1 s gives moves at 0, 700 and 900 ms.
void PartListForm::StartRepeat(PartsListAreaState::Move move)
{
    m_repeatMove = move;
    m_area.MoveSelected(move);
    m_repeat->setInterval(700);
    m_repeat->start();
}

void PartListForm::HeaderClicked(int column)
{
    // An empty list neither asks nor sorts. After confirmation, the state's sort column and
    // direction are shown in the header's indicator.
    if (m_area.Current().Lines.isEmpty())
        return;
    if (!m_prompts.Confirm(this, windowTitle(), m_area.SortQuestion(column)))
        return;
    m_area.SortBy(column);
    const PartsListSortState& sort = m_area.Sort();
    QHeaderView* header = m_view->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(sort.Column, sort.Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void PartListForm::DeleteAllAsked()
{
    // An open cell edit is committed first, so it is applied before the lists are cleared. No
    // answer means the dialog was cancelled.
    m_area.CommitEditor();
    const QString title = QStringLiteral("Delete all items") + u'?';
    const std::optional<DeleteAllAnswer> answer = m_prompts.DeleteAll(this, title, m_area.Captions().TabCaptions,
        m_area.Lists().CurrentNumber(), m_area.Texts().SelectAll, m_area.Texts().ResetNames);
    if (answer)
        m_area.DeleteAll(answer->Ticked, answer->ResetNames);
}

void PartListForm::MultiplyAsked()
{
    // The prompt is captioned with the Multiply submenu title without its '&'; the state parses
    // the typed factor.
    const std::optional<QString> text
        = m_prompts.AskText(this, WithoutAccelerator(m_multiplyMenu->title()), QStringLiteral("x"));
    if (text)
        m_area.MultiplyByText(*text);
}

void PartListForm::ConsolidateAsked()
{
    if (!m_prompts.Confirm(this, windowTitle(), m_area.Texts().Consolidate + u'?'))
        return;
    // A non-empty Error is shown as a warning; an empty one means success.
    const ConsolidateResult result = m_area.Consolidate();
    if (!result.Error.isEmpty())
        ShowMessage(windowTitle(), result.Error, true);
}

void PartListForm::CompareSelected()
{
    // Without a host nothing happens. When no comparison link can be built, a hint is shown
    // instead of opening a link.
    const PartsListHost* host = m_area.Host();
    if (!host)
        return;
    const std::optional<QString> link = CompareSelectedLink(m_area.Current(), host->Links());
    if (!link) {
        ShowMessage(QString(CompareHintTitle), QString(CompareHintText), true);
        return;
    }
    LinkOpener::Current().Open(*link);
}

void PartListForm::OpenTargetProduct()
{
    const PartsListHost* host = m_area.Host();
    if (!host)
        return;
    // Without a host or a link nothing is opened and no message appears.
    if (const std::optional<QString> link = TargetProductLink(m_area.Current(), host->Links()))
        LinkOpener::Current().Open(*link);
}

void PartListForm::SaveAsked()
{
    // The folder is created so the dialog can start in it. An empty path means the user cancelled.
    QDir().mkpath(m_folder);
    const QString path = m_prompts.SaveFile(this, m_folder, m_area.Current().Name, QStringLiteral("PX+"),
        QStringLiteral("Pardex parts list files (*.PX+)"));
    if (path.isEmpty())
        return;
    const PartsListFileResult result = m_area.SaveCurrent(path, m_store);
    if (!result.Ok)
        ShowMessage(windowTitle(), result.Message, true);
}

void PartListForm::LoadAsked()
{
    const QString path = m_prompts.OpenFile(this, m_folder, QStringLiteral("Pardex parts list files (*.PX+)"));
    // A cancelled dialog or a path that does not exist is silently ignored.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const PartsListFileResult result = m_area.LoadIntoCurrent(path, m_store);
    if (!result.Ok)
        ShowMessage(windowTitle(), result.Message, true);
}

void PartListForm::OrvexFormatAsked()
{
    // Empty CSV output opens no dialog. The file is written atomically, and a failure is shown
    // with the path and the error text.
    const QByteArray csv = m_area.OrvexCsv();
    if (csv.isEmpty())
        return;
    QDir().mkpath(m_folder);
    const QString path = m_prompts.SaveFile(
        this, m_folder, m_area.Current().Name, QStringLiteral("csv"), QStringLiteral("Orvex List Format (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteFileAtomically(path, csv, &error))
        ShowMessage(windowTitle(), QStringLiteral("Cannot write \"%1\": %2").arg(path, error), true);
}

void PartListForm::EditLine(int row, int column)
{
    // The signal is emitted before the dialog call, so listeners react before the edit dialog
    // appears.
    Q_EMIT EditDialogOpening();
    m_prompts.EditLine(this, m_area, row, column);
}

void PartListForm::ShowMessage(const QString& title, const QString& text, bool warning)
{
    m_prompts.Inform(this, title, text, warning);
}

void PartListForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PartListForm::dropEvent(QDropEvent* event)
{
    // Only local file URLs are kept. The list is passed to the state even when it is empty, and
    // the drop is accepted in either case.
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    m_area.DropFiles(paths, m_store);
    event->acceptProposedAction();
}

} // namespace pardex
