/*
 * Builds the input line's history button, clipboard-monitor button, Return-action button and a
 * warning label, and passes clipboard changes and Return presses to a MainFormFeatures object it
 * owns, which makes the decisions. The constructor builds the buttons and their menus, then
 * registers the product commands. It subscribes to the system clipboard's dataChanged, except on
 * the offscreen and minimal platforms, and installs itself as an event filter on the top-level
 * window so that Return is seen there. Menus are built at the moment they open: the two action
 * menus on aboutToShow, the history menu on click. Button images and texts follow the ticks kept
 * by MainFormFeatures, so each handler that flips a tick calls Render afterwards.
 */
#include "app/ui/ClipboardBar.h"

#include "app/MainFormState.h"
#include "app/ui/HandoverWiring.h"
#include "handover/LinkOpener.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace pardex {

namespace {

// The button images: 0 monitoring off, 1 on, 2 Return actions off, 3 on.
QIcon ButtonImage(int index)
{
    // Draws on a 20×20 transparent pixmap. Odd indices mean on (blue ink) and even indices mean
    // off (grey); indices 0 and 1 draw the clipboard, 2 and 3 the Return arrow. For example, index
    // 3 gives on = true, and because 3 is not below 2, a blue arrow.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = index % 2 == 1;
    const QColor ink = on ? QColor(0x00, 0x91, 0xDC) : QColor(0x90, 0x90, 0x90);
    if (index < 2) {
        // A clipboard: board, clip, lines; a green dot while on, a red bar while off.
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3.5, 3.5, 12, 15), 2, 2);
        p.setBrush(ink);
        p.drawRect(QRectF(7, 2, 5, 3));
        // Three text lines on the board, at y = 9, 12 and 15.
        for (int y = 9; y <= 15; y += 3)
            p.drawLine(QPointF(6, y), QPointF(13, y));
        p.setPen(Qt::NoPen);
        p.setBrush(on ? QColor(0x2E, 0xA0, 0x43) : QColor(0xD0, 0x00, 0x19));
        // On adds a green dot at the lower right; off adds a red bar in the same corner.
        if (on)
            p.drawEllipse(QRectF(12, 12, 7, 7));
        else
            p.drawRect(QRectF(11, 14, 8, 3));
    } else {
        // The Return key's arrow.
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(16, 4);
        path.lineTo(16, 12);
        path.lineTo(5, 12);
        p.drawPath(path);
        p.drawLine(QPointF(5, 12), QPointF(9, 8));
        p.drawLine(QPointF(5, 12), QPointF(9, 16));
    }
    return QIcon(pixmap);
}

QToolButton* MakeButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    return button;
}

// The parts lists 1 … 9 (views "ListView1" … "ListView9", their cell editors inside them) keep
// Return for themselves; the tenth does not.
bool InPartsListOneToNine(const QWidget* widget)
{
    // Static, so the pattern is compiled once. It is anchored, so only ListView1 … ListView9
    // match, not ListView10 or plain ListView.
    static const QRegularExpression name(QStringLiteral("^ListView[1-9]$"));
    // Walks up through the parents, so a cell editor inside a list view counts as part of that
    // list. A null widget (nothing focused) gives false.
    for (; widget; widget = widget->parentWidget())
        if (name.match(widget->objectName()).hasMatch())
            return true;
    return false;
}

} // namespace

ClipboardBar::ClipboardBar(MainFormState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_features(std::make_unique<MainFormFeatures>(state))
{
    setObjectName(QStringLiteral("ClipboardBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    ButtonHistory = MakeButton("ButtonHistory", this);
    ButtonHistory->setText(QStringLiteral("History"));
    PopupMenuHistory = new QMenu(this);
    PopupMenuHistory->setObjectName(QStringLiteral("PopupMenuHistory"));
    PopupMenuDeleteHistory = new QMenu(this);
    PopupMenuDeleteHistory->setObjectName(QStringLiteral("PopupMenuDeleteHistory"));
    QAction* deleteHistory = PopupMenuDeleteHistory->addAction(QStringLiteral("Delete History"));
    deleteHistory->setObjectName(QStringLiteral("MnuDeleteHistory"));
    // Deleting the history is only offered from the button's right-click menu, never from the
    // left-click history menu.
    connect(deleteHistory, &QAction::triggered, this, [this] { m_features->History().DeleteHistory(); });
    ButtonHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ButtonHistory, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenuDeleteHistory->popup(ButtonHistory->mapToGlobal(at)); });
    // A left click rebuilds and shows the history menu each time, so it always lists the current
    // entries.
    connect(ButtonHistory, &QToolButton::clicked, this, &ClipboardBar::ShowHistoryMenu);

    BtnClipBrdMonitoring = MakeButton("BtnClipBrdMonitoring", this);
    BtnClipBrdMonitoring->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // MenuButtonPopup splits the button: the main part toggles monitoring and the arrow part opens
    // the action menu.
    BtnClipBrdMonitoring->setPopupMode(QToolButton::MenuButtonPopup);
    PopupMenuActionOnClipboard = new QMenu(this);
    PopupMenuActionOnClipboard->setObjectName(QStringLiteral("PopupMenuActionOnClipboard"));
    BtnClipBrdMonitoring->setMenu(PopupMenuActionOnClipboard);
    // The menu is refilled each time it is about to show, so its checkmarks match the ticks at
    // that moment.
    connect(PopupMenuActionOnClipboard, &QMenu::aboutToShow, this,
        [this] { FillActionMenu(PopupMenuActionOnClipboard, ActionMenu::Clipboard); });
    connect(BtnClipBrdMonitoring, &QToolButton::clicked, this, [this] {
        // Click flips the tick stored under this name; Render then redraws the image and the
        // On/Off text from the new tick.
        m_features->Ticks().Click(QStringLiteral("ClipboardMonitoringOnOff"));
        Render();
    });

    ButtonActionOnReturn = MakeButton("ButtonActionOnReturn", this);
    ButtonActionOnReturn->setPopupMode(QToolButton::MenuButtonPopup);
    PopupMenuActionOnReturn = new QMenu(this);
    PopupMenuActionOnReturn->setObjectName(QStringLiteral("PopupMenuActionOnReturn"));
    ButtonActionOnReturn->setMenu(PopupMenuActionOnReturn);
    connect(PopupMenuActionOnReturn, &QMenu::aboutToShow, this,
        [this] { FillActionMenu(PopupMenuActionOnReturn, ActionMenu::Return); });
    connect(ButtonActionOnReturn, &QToolButton::clicked, this, [this] {
        m_features->Ticks().Click(QStringLiteral("RET_Enabled"));
        Render();
    });

    // The message line's notice, said once, when this desktop hides other programs' copies.
    LabelClipboardNotice = new QLabel(this);
    LabelClipboardNotice->setObjectName(QStringLiteral("LabelClipboardNotice"));
    LabelClipboardNotice->setStyleSheet(QStringLiteral("color: #D00019;"));
    LabelClipboardNotice->setWordWrap(false);
    // The notice text depends on the platform name and the session variables. An empty notice
    // hides the label; otherwise the label shows only a warning sign, with the full text in its
    // tooltip.
    const QString notice = ClipboardMonitorNotice(QGuiApplication::platformName(),
        qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("WAYLAND_DISPLAY"));
    LabelClipboardNotice->setToolTip(notice);
    LabelClipboardNotice->setText(notice.isEmpty() ? QString() : QStringLiteral("⚠"));
    LabelClipboardNotice->setVisible(!notice.isEmpty());

    layout->addWidget(ButtonHistory);
    layout->addWidget(BtnClipBrdMonitoring);
    layout->addWidget(LabelClipboardNotice);
    layout->addWidget(ButtonActionOnReturn);

    // Commands are registered before the clipboard callback and the clipboard connection below are
    // set up.
    RegisterCommands();
    // MainFormFeatures reports the result of each clipboard change through this callback; only its
    // Flash flag is used here.
    m_features->ClipboardHandled = [this](const ClipboardOutcome& outcome) { Handled(outcome); };
    // A platform without a system clipboard (offscreen) has only this program's own copies.
    const bool systemClipboard
        = QGuiApplication::platformName() != u"offscreen" && QGuiApplication::platformName() != u"minimal";
    // On offscreen or minimal platforms, or with no clipboard object, there is no connection, so
    // ClipboardDataChanged never runs.
    if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && systemClipboard)
        connect(clipboard, &QClipboard::dataChanged, this, &ClipboardBar::ClipboardDataChanged);
    // The filter sits on the top-level window. A bar built without a parent therefore never sees
    // Return.
    if (parent)
        parent->window()->installEventFilter(this);
    // The first Render sets the images and texts from the ticks as they stand at start.
    Render();
}

ClipboardBar::~ClipboardBar() = default;

void ClipboardBar::RegisterCommands()
{
    MainFormFeatures& f = *m_features;
    f.RegisterCommand(ProductCommand::OnlineSearch, [this] {
        // LinkOpener's Open result is treated as success when it is an empty string.
        m_state.OpenOnlineSearch([](const QString& url) { return LinkOpener::Current().Open(url).isEmpty(); });
    });
    // The product buttons of the detail area run their own click handlers, while they are usable.
    const std::pair<ProductCommand, const char*> buttons[] = {
        {ProductCommand::Documentation, "BtnDocumentation"},
        {ProductCommand::DataSheet, "BtnDataSheet"},
        {ProductCommand::Accessories, "BtnAccessories"},
        {ProductCommand::SpareParts, "BtnSpareParts"},
        {ProductCommand::UserManual, "BtnUserManual"},
        {ProductCommand::Cad, "BtnCAD"},
        {ProductCommand::DeliveryDate, "BtnDeliveryDate"},
        {ProductCommand::AddToBasket, "BtnAdd2Basket"},
        // The parts-list area's add button: the selection to the current parts list.
        {ProductCommand::AddToPartsList, "BtnAdd2PartsList"},
    };
    // The copy-back choices are the short copies of the hand-over, which mark their own writes;
    // the window wires the hand-over after its widgets, so it is looked up when used.
    const std::pair<ProductCommand, CopyCommand> copies[] = {
        {ProductCommand::CopyPartNo, CopyCommand::PartNo},
        {ProductCommand::CopyPartNoType, CopyCommand::PartNoAndType},
        {ProductCommand::CopyPartNoTypeDesignation, CopyCommand::PartNoAndTypeAndRest},
        {ProductCommand::CopyPartNoTypeDesignationPU, CopyCommand::PartNoAndTypeAndRestAndPU},
        {ProductCommand::CopyTypePartNo, CopyCommand::TypeAndPartNo},
        {ProductCommand::CopyTypePartNoDesignation, CopyCommand::TypeAndPartNoAndRest},
    };
    // The HandoverWiring is looked up on each click, because the window creates it after this bar.
    // If none is found, the command does nothing.
    for (const auto& [command, copy] : copies)
        f.RegisterCommand(command, [this, copy = copy] {
            if (auto* handover = window()->findChild<HandoverWiring*>())
                handover->Handover().Copy(copy);
        });
    // The table line on the clipboard ("CompleteInfoTable") and in a mail ("Outlook [Table line]").
    for (const auto& [command, toMail] :
        {std::pair {ProductCommand::CopyCompleteTableLine, false}, std::pair {ProductCommand::OutlookTableLine, true}})
        f.RegisterCommand(command, [this, toMail = toMail] {
            if (auto* handover = window()->findChild<HandoverWiring*>())
                handover->TableLine(toMail);
        });
    // The zero-delay timer runs once the event loop is running, after the window has finished its
    // wiring. If no HandoverWiring exists by then, the clipboard marks are never passed on.
    QTimer::singleShot(0, this, [this] {
        if (auto* handover = window()->findChild<HandoverWiring*>())
            m_features->UseClipboardMarks(handover->Marks());
    });
    for (const auto& [command, name] : buttons) {
        // The Latin-1 name is converted to a QString once, when the command is registered, not on
        // every run.
        f.RegisterCommand(command, [this, name = QString::fromLatin1(name)] {
            // The detail area's button first: the parts-list toolbar has a "BtnAdd2Basket" too,
            // which sends the whole parts list.
            auto* detail = window()->findChild<QWidget*>(QStringLiteral("DetailArea"));
            auto* button = detail ? detail->findChild<QToolButton*>(name) : nullptr;
            if (!button)
                button = window()->findChild<QToolButton*>(name);
            // The command only acts like a user click: a disabled button, or one hidden within the
            // window, is left alone.
            if (button && button->isEnabled() && button->isVisibleTo(window()))
                button->click();
        });
    }
}

void ClipboardBar::ClipboardDataChanged()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The window counts as enabled only while no modal dialog is open; MainFormFeatures gets this
    // together with whether this program owns the clipboard content.
    const bool windowEnabled = window()->isEnabled() && !QApplication::activeModalWidget();
    m_features->ClipboardChanged(windowEnabled, clipboard && clipboard->ownsClipboard());
}

void ClipboardBar::Handled(const ClipboardOutcome& outcome)
{
    if (outcome.Flash)
        QApplication::alert(window(), 0); // until the window comes to the front
}

void ClipboardBar::Render()
{
    const ActionTicks& ticks = m_features->Ticks();
    const bool monitoring = ticks.Ticked(QStringLiteral("ClipboardMonitoringOnOff"));
    BtnClipBrdMonitoring->setIcon(ButtonImage(monitoring ? 1 : 0));
    BtnClipBrdMonitoring->setText(monitoring ? QStringLiteral("On") : QStringLiteral("Off"));
    BtnClipBrdMonitoring->setToolTip(m_features->ProgramString(121));
    const bool onReturn = ticks.Ticked(QStringLiteral("RET_Enabled"));
    ButtonActionOnReturn->setIcon(ButtonImage(onReturn ? 3 : 2));
    ButtonActionOnReturn->setToolTip(m_features->ProgramString(62));
    ButtonActionOnReturn->setText(m_features->ProgramString(62)); // shown with "Buttons with Text"
    // Falls back to the English caption when program string 183 is empty.
    ButtonHistory->setText(
        m_features->ProgramString(183).isEmpty() ? QStringLiteral("History") : m_features->ProgramString(183));
}

void ClipboardBar::ShowHistoryMenu()
{
    // The menu is cleared first, so repeated opens do not pile up entries.
    PopupMenuHistory->clear();
    HistoryState& history = m_features->History();
    const QList<HistoryMenuItem> hits = history.ClipboardHitMenuItems();
    // The clipboard-hit section and its heading appear only when there are hits; the second
    // heading, program string 183, then separates them from the search history.
    if (!hits.isEmpty()) {
        PopupMenuHistory->addSection(QStringLiteral("Last %1 clipboard hits").arg(HistoryState::MaxClipboardHits));
        for (const HistoryMenuItem& item : hits) {
            QAction* action = PopupMenuHistory->addAction(item.Caption);
            action->setObjectName(QStringLiteral("ClipboardHit%1").arg(item.Entry));
            connect(action, &QAction::triggered, this,
                [this, entry = item.Entry] { m_features->History().ChooseClipboardHit(entry); });
        }
        PopupMenuHistory->addSection(m_features->ProgramString(183));
    }
    for (const HistoryMenuItem& item : history.MenuItems()) {
        QAction* action = PopupMenuHistory->addAction(item.Caption);
        action->setObjectName(QStringLiteral("HistoryItem%1").arg(item.Entry));
        connect(action, &QAction::triggered, this,
            [this, entry = item.Entry] { m_features->History().ChooseEntry(entry); });
    }
    // The history state is told about the opening before the menu pops up.
    history.MenuOpened();
    // The menu opens just below the button's lower-left corner.
    PopupMenuHistory->popup(ButtonHistory->mapToGlobal(QPoint(0, ButtonHistory->height())));
}

void ClipboardBar::FillActionMenu(QMenu* menu, ActionMenu which)
{
    // The entries come as a flat list with a depth each. A Group entry starts a submenu, a
    // following depth-1 entry goes into it, and a depth-0 entry ends it. For example, Group A, x
    // (depth 1), y (depth 0) puts x in A and y in the top menu. A depth-1 entry with no open group
    // goes to the top menu.
    menu->clear();
    const QList<ActionMenuEntry> entries = BuildActionMenu(
        which, m_features->Ticks(), *m_features, [this](int line) { return m_features->ProgramString(line); });
    QMenu* group = nullptr;
    for (const ActionMenuEntry& entry : entries) {
        QMenu* into = entry.Depth == 1 && group ? group : menu;
        QAction* action = nullptr;
        if (entry.Kind == ActionKind::Group) {
            group = menu->addMenu(entry.Caption);
            action = group->menuAction();
        } else {
            if (entry.Depth == 0)
                group = nullptr;
            action = into->addAction(entry.Caption);
            connect(action, &QAction::triggered, this, [this, item = entry.Item] {
                m_features->Ticks().Click(item);
                Render();
            });
        }
        // Group entries get the object name and check state on their submenu's action as well.
        action->setObjectName(entry.Item);
        action->setCheckable(true);
        action->setChecked(entry.Ticked);
    }
}

ReturnContext ClipboardBar::CurrentReturnContext() const
{
    ReturnContext context;
    const QWidget* focus = QApplication::focusWidget();
    // Only the focus widget itself is checked for the tree's name; its parents are not.
    context.TreeFocused = focus && focus->objectName() == u"ProductTree";
    context.PartsListEditingOrFocused = InPartsListOneToNine(focus);
    return context;
}

bool ClipboardBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the window object itself are handled. Auto-repeat is skipped, so holding
    // Return triggers the action once.
    if (event->type() == QEvent::KeyPress && watched == window()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat())
            m_features->ReturnPressed(CurrentReturnContext());
    }
    // The event is never consumed here; it continues to its normal handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace pardex
