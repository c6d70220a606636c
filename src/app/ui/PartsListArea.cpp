/*
 * Places the parts-list window in one of two homes and builds the main window's controls for it.
 * The window sits either inside the bottom pane of the main window's vertical splitter, or as a
 * top-level window that is moved to sit against the main window. The constructor connects the form
 * to the PartsListAreaState, whose change listener calls Render, so each state change redraws the
 * form and the main window's button and menu captions together. Start must run before Close does
 * anything: Start reads the stored lists, geometry and quick-add settings, and Close writes them
 * back. An event filter on both windows keeps a separate window stuck to the main window, takes
 * dropped local files and notices when the separate window is closed.
 */
#include "app/ui/PartsListArea.h"

#include "app/MainFormState.h"
#include "app/ui/HandoverWiring.h"
#include "app/ui/PartListForm.h"
#include "app/ui/PartsListHandOverCommands.h"
#include "partslist/ui/QuickAddForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace pardex {

PartsListArea::PartsListArea(QMainWindow& window, MainFormState& state, std::function<QString()> quantityField)
    : QObject(&window)
    , m_window(window)
    , m_state(state)
    , m_host(state, std::move(quantityField))
{
    m_area.SetHost(&m_host);
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("PanelPartsList"));
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The form starts as a child of the integrated panel; Place later reparents it to match the
    // stored placement.
    m_form = new PartListForm(m_area, &state.Store(), state.UserDataFolder(), m_panel);
    layout->addWidget(m_form);
    // Kept as a plain QObject pointer so that eventFilter can compare against it without using the
    // form as a PartListForm.
    m_formObject = m_form;
    // The filter lets eventFilter see the separate window's Show and Close events.
    m_form->installEventFilter(this);
    connect(m_form, &PartListForm::PlacementChosen, this, &PartsListArea::SetPlacement);
    connect(m_form, &PartListForm::EditDialogOpening, this, [this] {
        // The integrated panel grows to 300 pixels before the edit dialog opens.
        if (m_placement != PartsListPlacement::Integrated || !m_splitter)
            return;
        // Grows only the lower pane and takes the difference from the upper one. For sizes {500,
        // 120}, grow is 180, giving {320, 300}. For {100, 120}, the upper pane clamps to 0, giving
        // {0, 300}.
        QList<int> sizes = m_splitter->sizes();
        if (sizes.size() == 2 && sizes[1] < EditDialogPanelHeight) {
            const int grow = EditDialogPanelHeight - sizes[1];
            sizes[0] = std::max(0, sizes[0] - grow);
            sizes[1] = EditDialogPanelHeight;
            m_splitter->setSizes(sizes);
        }
    });
    // Every change to the lists redraws both the form and the main buttons; the destructor clears
    // this listener again.
    m_area.SetChangeListener([this] { Render(); });
    // Parented to the main window, so this object never deletes it.
    m_handOver = new PartsListHandOverCommands(m_area, m_host, state.Store(), window);
    BuildMainButtons();
    // Accepting drops on the main window routes file drops through eventFilter into DropFiles.
    m_windowObject = &m_window;
    m_window.installEventFilter(this);
    m_window.setAcceptDrops(true);
    m_form->setLayoutDirection(m_window.layoutDirection());
}

PartsListArea::~PartsListArea()
{
    // Cleared first so that no later change calls Render on this half-destroyed object.
    m_area.SetChangeListener(nullptr);
    // A separate window has no parent to delete it.
    if (m_form && !m_form->parent())
        delete m_form;
}

QSplitter* PartsListArea::MakeSplitter(QWidget* upper, QWidget* parent)
{
    // The splitter holds the integrated panel; Place sizes it and Close stores its lower height.
    m_splitter = new QSplitter(Qt::Vertical, parent);
    m_splitter->setObjectName(QStringLiteral("SplitterPartsList"));
    m_splitter->addWidget(upper);
    m_splitter->addWidget(m_panel);
    // On a window resize the upper part takes the extra space while the panel keeps its height.
    // Only the upper part is kept from collapsing.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setCollapsible(0, false);
    return m_splitter;
}

void PartsListArea::BuildMainButtons()
{
    m_buttons = new QWidget;
    m_buttons->setObjectName(QStringLiteral("PanelPartsListButtons"));
    auto* row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_addButton = new QToolButton(m_buttons);
    m_addButton->setObjectName(QStringLiteral("BtnAdd2PartsList"));
    m_addButton->setText(QStringLiteral("+"));
    // Adds to whatever list is current at the moment of the click.
    connect(m_addButton, &QToolButton::clicked, this, [this] {
        AddToList(m_area.Lists().CurrentNumber());
        // The first ID-code field is fully selected, ready for the next product.
        if (auto* edit = m_window.findChild<QLineEdit*>(QStringLiteral("EditID1"))) {
            edit->setFocus();
            edit->selectAll();
        }
    });
    // The captions may be long list names: the buttons give way to the search box on a narrow window.
    m_addButton->setMinimumWidth(28);
    m_showButton = new QToolButton(m_buttons);
    m_showButton->setMinimumWidth(28);
    m_showButton->setObjectName(QStringLiteral("ShowPartslist"));
    connect(m_showButton, &QToolButton::clicked, this, &PartsListArea::ToggleShown);
    auto* menuButton = new QToolButton(m_buttons);
    menuButton->setObjectName(QStringLiteral("BtnPartsListsMenu"));
    menuButton->setText(QStringLiteral("▾"));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    m_listsMenu = new QMenu(menuButton);
    m_listsMenu->setObjectName(QStringLiteral("PopupMenuPartsLists"));
    menuButton->setMenu(m_listsMenu);
    // Three submenus, each with one entry per list, named from the pattern with the list number,
    // e.g. "PL3". Render later finds the submenus again by their object names.
    const struct {
        const char* Menu;
        const char* Entry;
    } groups[] = {{"MenuAdd2Partslist", "DMAdd2Partslist%1"}, {"MenuPL", "PL%1"}, {"MenuDelAllPL", "DelAllPL%1"}};
    for (const auto& group : groups) {
        QMenu* sub = m_listsMenu->addMenu(QString());
        sub->setObjectName(QString::fromLatin1(group.Menu));
        for (int n = 1; n <= PartsListCount; ++n) {
            QAction* action = sub->addAction(QString());
            action->setObjectName(QString::fromLatin1(group.Entry).arg(n));
            const QString entry = QString::fromLatin1(group.Entry);
            // The action is chosen by the name's prefix. "DM" adds the selection and "PL" makes
            // the list current. Anything else, here "DelAllPL", empties the list.
            connect(action, &QAction::triggered, this, [this, entry, n] {
                if (entry.startsWith(QStringLiteral("DM")))
                    AddToList(n);
                else if (entry.startsWith(QStringLiteral("PL")))
                    m_area.MakeCurrent(n);
                else
                    m_area.EmptyList(n); // at once, without a question
            });
        }
    }
    QAction* deleteCurrent = m_listsMenu->addAction(QString());
    deleteCurrent->setObjectName(QStringLiteral("DelAllPLCurrent"));
    connect(
        deleteCurrent, &QAction::triggered, this, [this] { m_area.EmptyList(m_area.Captions().DeleteCurrentList); });
    row->addWidget(m_addButton);
    row->addWidget(m_showButton);
    row->addWidget(menuButton);
}

void PartsListArea::Start()
{
    // A second call does nothing, so the stored lists are never loaded twice.
    if (m_started)
        return;
    m_started = true;
    m_area.SetLanguage(m_host.Labels(), m_host.Texts(), PartsListColumnHeaders(m_host.HeaderSources()), false);
    PreferenceStore& store = m_state.Store();
    // The time the stored lists were written: the preference file's modification time.
    const QDateTime storedAt = QFileInfo(store.Location()).lastModified();
    m_area.Load(store, storedAt, m_state.UserDataFolder(), MakeEventLoopScheduler());
    m_placement = PlacementOf(m_state.Preferences());
    // The frame width and the main window's frame are passed so the stored geometry can be checked
    // against the main window.
    const int frame = m_window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const PartsListWindowGeometry geometry
        = ReadPartsListWindowGeometry(store, m_placement, m_window.frameGeometry(), frame);
    m_separateFrame = geometry.Frame;
    m_shown = geometry.Shown;
    m_separatorTab = store.ReadPreference(QStringLiteral("FieldSeparatorTAB"), true);
    m_quickAddRB1 = store.ReadPreference(QStringLiteral("QuickAddRB1"), true);
    m_form->SetQuickAdd([this] { RunQuickAdd(); });
    m_handOver->Start();
    // Each hand-over command uses the form as its parent, so its dialogs open over the list
    // window.
    m_form->SetHandOver({[this] { m_handOver->CopyAll(m_form); }, [this] { m_handOver->ExportToSpreadsheet(m_form); },
        [this] { m_handOver->AddToBasket(m_form); },
        [this](QMenu* menu) { m_handOver->FillCompareMenu(menu, m_form); }});
    // Quick add marks its run on the clipboard monitor's marks, which the main window's hand-over
    // holds, unless the window connected a flag of its own.
    if (!m_ownCopyFlag) {
        if (auto* handover = m_window.findChild<HandoverWiring*>())
            m_ownCopyFlag = QuickAddOwnCopyFlag(handover->Marks());
    }
    // The multi-selection summary's add button adds the selected rows to the current list.
    if (auto* multi = m_window.findChild<QToolButton*>(QStringLiteral("BtnAdd2PartsListMulti")))
        connect(multi, &QToolButton::clicked, this, [this] { AddToList(m_area.Lists().CurrentNumber()); });
    // Place runs before Render: Render reads m_placement to decide whether the show button is
    // visible.
    Place();
    Render();
    // The lists' captions and rows settle the window's layout now, before the main window takes
    // its layout baseline.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void PartsListArea::Close()
{
    // Without a prior Start there is nothing loaded to save.
    if (!m_started)
        return;
    m_handOver->Close();
    // Saving may produce a large-list notice, which is shown as a plain-text box over the main
    // window.
    m_area.Save(m_state.Store(), [this](const LargeListNotice& notice) {
        QMessageBox box(QMessageBox::Information, notice.Title, notice.Text, QMessageBox::Ok, &m_window);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
    // The separate window's geometry is refreshed only while it is visible; otherwise the last
    // recorded frame is written.
    if (m_placement != PartsListPlacement::Integrated && m_form->isVisible())
        m_separateFrame = QRect(m_form->pos(), m_form->size());
    WritePartsListWindowGeometry(m_state.Store(), {m_separateFrame, m_shown});
    m_state.Store().WritePreference(QStringLiteral("FieldSeparatorTAB"), m_separatorTab);
    m_state.Store().WritePreference(QStringLiteral("QuickAddRB1"), m_quickAddRB1);
    AppPreferences& prefs = m_state.Preferences();
    pardex::SetPlacement(prefs, m_placement);
    // The integrated panel's height is taken from the splitter's lower pane, for Place to restore
    // next time.
    if (m_placement == PartsListPlacement::Integrated && m_splitter && m_splitter->sizes().size() == 2)
        prefs.PanelPartsListHeight = m_splitter->sizes()[1];
    // A parentless form is a separate top-level window and would otherwise stay on screen.
    if (!m_form->parent())
        m_form->hide();
}

void PartsListArea::LanguageChanged()
{
    // The layout direction follows the main window even before Start; the captions are only
    // reloaded once started.
    m_form->setLayoutDirection(m_window.layoutDirection());
    if (!m_started)
        return;
    m_area.SetLanguage(m_host.Labels(), m_host.Texts(), PartsListColumnHeaders(m_host.HeaderSources()), true);
    m_handOver->LanguageChanged();
}

void PartsListArea::ZoomChanged(int treeFontPointSize)
{
    m_form->SetListFontSize(treeFontPointSize);
}

void PartsListArea::SetPlacement(PartsListPlacement placement)
{
    // Choosing the current placement again changes nothing, including visibility.
    if (placement == m_placement)
        return;
    // When leaving a separate placement, its frame is recorded first so that returning to it
    // restores the geometry.
    if (m_placement != PartsListPlacement::Integrated && m_form->isVisible())
        m_separateFrame = QRect(m_form->pos(), m_form->size());
    m_placement = placement;
    // A newly chosen placement is always shown, even if the old one was hidden.
    m_shown = true;
    Place();
    Render();
}

void PartsListArea::Place()
{
    const bool integrated = m_placement == PartsListPlacement::Integrated;
    if (integrated) {
        // Reparenting happens only when the form is not already in the panel, and the form is
        // hidden around it.
        if (m_form->parent() != m_panel) {
            m_form->hide();
            m_form->setParent(m_panel, Qt::Widget);
            m_panel->layout()->addWidget(m_form);
        }
        m_form->show();
        m_panel->show();
        if (m_splitter) {
            // The panel is at least 60 pixels high and the splitter at least 100 pixels taller
            // than the panel. A stored 40 in a 300-pixel splitter gives {240, 60}. A stored 250 in
            // a 200-pixel splitter gives {100, 250}.
            const int height = std::max(60, m_state.Preferences().PanelPartsListHeight);
            const int total = std::max(height + 100, m_splitter->height());
            m_splitter->setSizes({total - height, height});
        }
    } else {
        if (m_form->parent()) {
            // Before the form leaves the panel, the panel's current height is stored for the next
            // integrated placement.
            if (m_splitter && m_splitter->sizes().size() == 2)
                m_state.Preferences().PanelPartsListHeight = m_splitter->sizes()[1];
            m_form->hide();
            Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
            // The separate window takes the main window's form style.
            if (m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                flags |= Qt::WindowStaysOnTopHint;
            // With no parent and window flags the form becomes a top-level window.
            m_form->setParent(nullptr, flags);
            m_panel->hide();
        }
        // The stored frame gives the size. Only the free placement None also restores the stored
        // position; the other placements are positioned by StickToMainWindow.
        m_form->resize(m_separateFrame.size());
        if (m_placement == PartsListPlacement::None)
            m_form->move(m_separateFrame.topLeft());
        m_form->setVisible(m_shown);
        StickToMainWindow();
    }
    m_form->SetPlacementChecked(m_placement);
}

void PartsListArea::StickToMainWindow()
{
    // An integrated form, or a free window in placement None, is never moved.
    if (m_form->parent() || m_placement == PartsListPlacement::None)
        return;
    const QSize own = m_form->frameGeometry().size();
    m_form->move(StickyPosition(m_placement, m_window.frameGeometry(), own, m_form->pos()));
}

void PartsListArea::ToggleShown()
{
    m_shown = !m_shown;
    // When integrated, the whole panel is hidden or shown. A separate window is restored from a
    // minimized or maximized state and moved back against the main window.
    if (m_placement == PartsListPlacement::Integrated) {
        m_panel->setVisible(m_shown);
    } else {
        if (m_shown) {
            m_form->showNormal();
            StickToMainWindow();
        } else {
            m_form->hide();
        }
    }
    Render();
}

void PartsListArea::RunQuickAdd()
{
    // The list number is fixed at the start, so both LinesAdded and the final ListChanged report
    // that list even if the current list changes meanwhile.
    const int n = m_area.Lists().CurrentNumber();
    QuickAddWindowInputs in;
    in.Window = m_form;
    in.Lists = &m_area.Lists();
    in.ListNumber = n;
    in.Settings.SetSeparatorTab(m_separatorTab);
    in.Settings.SetMode(m_quickAddRB1 ? QuickAddMode::QuantityFirst : QuickAddMode::PartNoFirst);
    const CustomerDataSource* customer = m_host.CustomerSource();
    const CustomerSearchKeys* keys = customer ? customer->SearchKeys() : nullptr;
    // The customer mode is offered only when customer search keys exist and ShowFastType is off.
    in.Settings.SetCustomerModeShown(keys && !keys->ShowFastType);
    in.Texts = m_host.QuickAddCaptions();
    // The field boxes are captioned like the list's first three columns.
    const QStringList& headers = m_area.Headers();
    // The three headers are used only when at least three exist; otherwise the caption texts are
    // left as they came.
    if (headers.size() > 2) {
        in.Texts.QuantityHeader = headers[0];
        in.Texts.PartNoHeader = headers[1];
        in.Texts.TypeHeader = headers[2];
    }
    if (keys)
        in.CustomerPanelColour = keys->BackColour;
    in.ClipboardText = QGuiApplication::clipboard()->text();
    in.Context = m_host.QuickAdd();
    // While quick add runs it can set the clipboard monitor's own-copy flag. The flag is empty if
    // neither the main window nor Start supplied one.
    in.Context.SetOwnCopyFlag = m_ownCopyFlag;
    in.LinesAdded = [this, n] { m_area.ListChanged(n); };
    const QuickAddOutcome outcome = pardex::RunQuickAdd(std::move(in));
    // A run stopped by the order-code service is reported with the processed and total line
    // counts, for example "after 4 of 10".
    if (outcome.Summary.OrderCodeFailed) {
        // The run ended at an order code that needs the maker's service: never silently.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pardex"),
            QStringLiteral("Quick add stopped after %1 of %2 input lines: the order-code service did not "
                           "answer. The lines added so far stay in the list.")
                .arg(outcome.Summary.Processed)
                .arg(outcome.Summary.InputLines),
            QMessageBox::Ok, m_form);
        box.setObjectName(QStringLiteral("QuickAddStoppedBox"));
        box.exec();
    }
    // The settings the user left in the quick-add window become the ones written by Close. Any
    // mode other than PartNoFirst counts as QuantityFirst.
    m_separatorTab = outcome.Settings.SeparatorTab();
    m_quickAddRB1 = outcome.Settings.Mode() != QuickAddMode::PartNoFirst;
    // Reported after every run, also after a stopped or empty one.
    m_area.ListChanged(n);
}

void PartsListArea::AddToList(int n)
{
    // Adding the selection may take a while, so the wait cursor is shown around it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_area.AddSelection(n);
    QApplication::restoreOverrideCursor();
}

void PartsListArea::Render()
{
    m_form->Render();
    const PartsListCaptions& c = m_area.Captions();
    const PartsListWindowTexts& t = m_area.Texts();
    m_addButton->setText(
        c.AddButtonCaption.isEmpty() ? QStringLiteral("+") : QStringLiteral("+ ") + c.AddButtonCaption);
    m_addButton->setToolTip(c.AddButtonHint);
    m_showButton->setText(c.ShowButtonCaption);
    m_showButton->setToolTip(m_shown ? t.HideWindow : t.ShowWindow);
    // The separate show/hide button is hidden while the list sits inside the main window.
    m_showButton->setVisible(m_placement != PartsListPlacement::Integrated);
    // Only the three submenus are direct child menus of the lists menu. Their object names decide
    // the title: any name other than the first two gets the delete-all label.
    const QList<QMenu*> menus = m_listsMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* sub : menus) {
        const QString name = sub->objectName();
        sub->setTitle(name == QStringLiteral("MenuAdd2Partslist") ? m_area.Labels().AddToListLabel
                : name == QStringLiteral("MenuPL")                ? m_area.Labels().PartsListLabel
                                                                  : m_area.Labels().DeleteAllMenu);
        const QList<QAction*> actions = sub->actions();
        // The entries follow the list order, so entry i gets tab caption i, which is the caption
        // of list i+1.
        for (int i = 0; i < actions.size() && i < PartsListCount; ++i)
            actions[i]->setText(c.TabCaptions[size_t(i)]);
    }
    if (QAction* current = m_listsMenu->findChild<QAction*>(QStringLiteral("DelAllPLCurrent")))
        current->setText(c.DeleteCurrentEntry);
}

bool PartsListArea::eventFilter(QObject* watched, QEvent* event)
{
    // Compared by stored pointer, as with the form below.
    if (watched == m_windowObject) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Each move or resize of the main window drags a stuck separate window along.
            StickToMainWindow();
            break;
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            // Drags are accepted only when they carry URLs; everything else continues to the main
            // window.
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            QStringList paths;
            // Non-local URLs are skipped. The path list may end up empty and is still handed to
            // DropFiles.
            for (const QUrl& url : drop->mimeData()->urls()) {
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            }
            m_area.DropFiles(paths, &m_state.Store());
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    } else if (watched == m_formObject && (event->type() == QEvent::Show || event->type() == QEvent::Close)
        && !m_form->parent()) {
        // Compared as a plain object pointer and only for these two events: the list window's
        // own events also arrive while it is destroyed, when it can no longer be used as a
        // PartListForm.
        if (event->type() == QEvent::Show) {
            StickToMainWindow();
        } else if (event->type() == QEvent::Close && !m_window.isHidden()) {
            // Closing the separate window hides it, as the show button does.
            m_shown = false;
            m_separateFrame = QRect(m_form->pos(), m_form->size());
            // Render is queued to run after the close event has been handled.
            QMetaObject::invokeMethod(
                this, [this] { Render(); }, Qt::QueuedConnection);
        }
    }
    // Events not consumed above go on to their target as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace pardex
