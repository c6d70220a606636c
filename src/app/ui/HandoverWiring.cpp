/*
 * Connects the main window's controls to copying to the clipboard, mailing and opening links.
 * MainFormHandoverView gives a read-only view of MainFormState. HandoverWiring builds a
 * WindowHandover on that view and routes these inputs to it: Copy keys on the product list,
 * Ctrl+Shift+C, the multi-selection buttons, the detail labels and the context menus of the link
 * and search buttons. When a handover call returns a non-empty message, it is shown as a warning.
 * The copy-all dialog's options are read from the store once, then kept in memory and written back
 * only when the dialog is accepted.
 */
#include "app/ui/HandoverWiring.h"

#include "app/MainFormState.h"
#include "app/StartupExtras.h"
#include "app/ui/DetailArea.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "handover/HandoverSource.h"
#include "handover/LinkOpener.h"
#include "handover/ui/CopyAllDialog.h"
#include "handover/ui/LinkMenu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>

namespace pardex {

const ProductList& MainFormHandoverView::List() const
{
    return m_state.List();
}
const SearchInputs& MainFormHandoverView::Inputs() const
{
    return m_state.Inputs();
}
const DetailView& MainFormHandoverView::Detail() const
{
    return m_state.Detail();
}
const LanguageState& MainFormHandoverView::Language() const
{
    return m_state.Language();
}
const CustomerDataSource& MainFormHandoverView::Customer() const
{
    // std::as_const makes the call use the const overload of Customer.
    return std::as_const(m_state).Customer();
}

HandoverContext MainFormHandoverView::Context() const
{
    // The link context is built again on every call from the current date, the system locale and
    // the current site settings, so links follow any change to those.
    const LinkContext links = LinkContext::From(m_state.Language().Values(), SiteSettings::Current(),
        ProductRangeFromSetting(m_state.Preferences().ProductRange), QDate::currentDate(), QLocale::system());
    return HandoverContext {m_state.CatalogueData(), m_state.List(), m_state.Language(), m_state.Customer(), links};
}

QString MainFormHandoverView::SelectionCaption() const
{
    return m_state.Summary().LabelMultiSelect;
}

// flags may be null; the wiring then uses its own ClipboardMarks member.
HandoverWiring::HandoverWiring(MainFormState& state, QWidget* window, QAbstractItemView* productList,
    DetailArea* detailArea, ClipboardMarks* flags)
    : QObject(window)
    , m_state(state)
    , m_view(state)
    , m_window(window)
    , m_productList(productList)
    , m_detailArea(detailArea)
    , m_flags(flags ? flags : &m_ownFlags)
{
    setObjectName(QStringLiteral("HandoverWiring"));
    // The desktop side gets the clipboard, the marks chosen above, the launcher and the state's
    // temp folder.
    m_handover = std::make_unique<WindowHandover>(
        m_view, HandoverDesktop::Find(QApplication::clipboard(), m_flags, &m_launcher, state.TempFolder()));
    // The filter lets the list's Copy key be handled in eventFilter.
    if (m_productList)
        m_productList->installEventFilter(this);
    auto* copyAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window);
    copyAll->setObjectName(QStringLiteral("CopyAllShortcut"));
    // WindowShortcut fires while any widget of this window has focus, not only the list.
    copyAll->setContext(Qt::WindowShortcut);
    connect(copyAll, &QShortcut::activated, this, &HandoverWiring::CopyAll);
    // The multi-selection panel's basket button: the basket page of the selected rows.
    if (auto* basket = window->findChild<QAbstractButton*>(QStringLiteral("BtnAdd2BasketMulti")))
        connect(basket, &QAbstractButton::clicked, this,
            [this] { ShowMessage(m_handover->Add2BasketSelection(m_state.Summary().LabelMultiSelect)); });
    // The multi-selection panel's compare button: the comparison page in the default browser; its
    // menu (right button) copies, mails and shows the link as a QR code.
    if (auto* compare = window->findChild<QAbstractButton*>(QStringLiteral("BtnCompareMulti"))) {
        // An empty link from Compare means there is nothing to compare, and no browser is opened.
        connect(compare, &QAbstractButton::clicked, this, [this] {
            const CompareLinks links = m_handover->Compare();
            if (!links.Link.isEmpty())
                ShowMessage(LinkOpener::Current().Open(links.Link));
        });
        // With CustomContextMenu, a right click emits customContextMenuRequested with a
        // widget-local point, which is mapped to global coordinates for the menu.
        compare->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(compare, &QWidget::customContextMenuRequested, this,
            [this, compare](const QPoint& pos) { ShowCompareMenu(compare->mapToGlobal(pos)); });
    }
    // The search button's menu (right button): its address to copy, mail or open in a browser.
    if (auto* search = window->findChild<QAbstractButton*>(QStringLiteral("RightButton"))) {
        search->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(search, &QWidget::customContextMenuRequested, this,
            [this, search](const QPoint& pos) { ShowSearchMenu(search->mapToGlobal(pos)); });
    }
    if (detailArea) {
        // A label that is not found is skipped without an error.
        for (const char* name : {"LabelPartNo", "LabelTypeCode", "LabelDESCRIPTION"})
            if (auto* label = detailArea->findChild<QWidget*>(QLatin1String(name))) {
                label->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(label, &QWidget::customContextMenuRequested, this,
                    [this, label](const QPoint& pos) { ShowCopyMenu(label->mapToGlobal(pos)); });
            }
        connect(detailArea, &DetailArea::CopyAllRequested, this, &HandoverWiring::CopyAll);
        connect(detailArea, &DetailArea::LinkMenuRequested, this,
            [this](const QString& kind, const QString& url, const QPoint& globalPos) {
                ShowLinkMenu(LinkTitleOf(kind, m_state.Language()), url, globalPos);
            });
    }
}

HandoverWiring::~HandoverWiring() = default;

bool HandoverWiring::eventFilter(QObject* watched, QEvent* event)
{
    // matches(QKeySequence::Copy) follows the platform's copy keys. Returning true keeps the list
    // from running its own copy.
    if (watched == m_productList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        m_handover->Copy(CopyCommand::PartNoAndType);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void HandoverWiring::ShowMessage(const QString& message)
{
    // An empty message shows no box.
    if (!message.isEmpty())
        QMessageBox::warning(m_window, QStringLiteral("Pardex"), message);
}

ExportFormMulit& HandoverWiring::DialogOptions()
{
    // The stored options are read only on the first call. Later calls reuse what the last dialog
    // left in m_options, but the basket offer is worked out again on every call.
    if (!m_optionsRead) {
        m_options.Read(m_state.Store());
        m_optionsRead = true;
    }
    m_options.OfferBasket(BasketOffered());
    return m_options;
}

bool HandoverWiring::BasketOffered() const
{
    return PrepareDealerElements(BuildDealerEdition(), m_state.LanguagePosition()).MultiSelectBasketShown;
}

bool HandoverWiring::TrsCopy() const
{
    // The settings dialog's "TRS Copy" (preference "OTRS"): the bordered layout, and the marked
    // customer labels in mail subjects. As the dialog left it, not as the last run stored it.
    return m_state.Preferences().OTRS;
}

void HandoverWiring::TableLine(bool toMail)
{
    if (!m_handover->HasProduct())
        return;
    // The choices as stored, not as a dialog for another selection left them.
    ExportFormMulit stored;
    stored.Read(m_state.Store());
    stored.OfferBasket(BasketOffered());
    ShowMessage(m_handover->TableLine(stored, TrsCopy(), toMail));
}

void HandoverWiring::CopyAll()
{
    if (!m_handover->HasProduct())
        return;
    // Called only so that m_options is loaded and its basket offer is current before it is
    // prepared below.
    DialogOptions();
    const int rows = m_handover->SelectedRowCount();
    // With one row selected, text selected in the ID boxes is copied as it is and the dialog is
    // skipped. EditID2's selection counts only when that box is visible.
    if (rows == 1) {
        const auto* id1 = m_window->findChild<QLineEdit*>(QStringLiteral("EditID1"));
        const auto* id2 = m_window->findChild<QLineEdit*>(QStringLiteral("EditID2"));
        const QString selected = SelectedBoxesText(
            id1 ? id1->selectedText() : QString(), id2 ? id2->selectedText() : QString(), id2 && id2->isVisible());
        if (!selected.isEmpty()) {
            CopyTextToClipboard(*QApplication::clipboard(), *m_flags, selected, true);
            return;
        }
    }
    // PrepareForRows runs before PrepareForOneRow, so the one-row adjustments are applied last.
    m_options.PrepareForRows(rows);
    if (rows == 1)
        m_options.PrepareForOneRow();
    const LanguageState& l = m_state.Language();
    // The keys name the dialog's controls and the values are their captions in the current
    // language.
    QMap<QString, QString> captions {
        {QStringLiteral("Title"), l.ProgramString(HandoverLine::Copy)},
        {QStringLiteral("CB_Type"), l.ProgramString(HandoverLine::Type)},
        {QStringLiteral("CB_PartNo"), l.ProgramString(HandoverLine::PartNo)},
        {QStringLiteral("CB_Description"), l.ProgramString(HandoverLine::Designation)},
        {QStringLiteral("CB_PackagingUnit"), l.ProgramString(HandoverLine::PackagingUnit)},
        {QStringLiteral("CB_Drawing"), l.ProgramString(HandoverLine::Photo)},
        {QStringLiteral("CB_Symbol"), l.ProgramString(HandoverLine::Symbol)},
        {QStringLiteral("CB_QuickData"), l.ProgramString(184)},
        {QStringLiteral("CB_Doku"), l.ProgramString(HandoverLine::Documentation)},
        {QStringLiteral("CB_Manual"), l.ProgramString(HandoverLine::Manual)},
        {QStringLiteral("CB_DataSheet"), l.ProgramString(HandoverLine::DataSheet)},
        {QStringLiteral("CB_RelDataSheet"), l.ProgramString(HandoverLine::RelDataSheet)},
        {QStringLiteral("CB_Acc"), l.ProgramString(HandoverLine::Accessories)},
        {QStringLiteral("CB_CAD"), l.ProgramString(HandoverLine::Cad) + QLatin1String("/Eplan")},
        {QStringLiteral("CB_EPLAN"), QStringLiteral("EPLAN Data Portal")},
        {QStringLiteral("CB_Spare"), l.ProgramString(HandoverLine::SpareParts)},
        {QStringLiteral("CB_Add2Basket"), l.ProgramString(HandoverLine::Basket)},
        {QStringLiteral("CBWithLineNumbers"), l.ProgramString(185)},
        {QStringLiteral("CB_ColourCodes"), QStringLiteral("[C] [V] [X]")},
        {QStringLiteral("CB_Star"), QStringLiteral("\u2605")},
    };
    // Nine add-info captions, keys CB_AddInfo1Mulit to CB_AddInfo9Mulit, come from the customer
    // data.
    for (int i = 1; i <= 9; ++i)
        captions.insert(QStringLiteral("CB_AddInfo%1Mulit").arg(i), CopiedAddInfoTitle(m_state.Customer(), i));
    CopyAllDialog dialog(m_options, captions, m_window);
    // On cancel nothing is written to the store and nothing is copied.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The options are stored before the copy, so they are kept even when the copy reports a
    // message.
    m_options.Write(m_state.Store());
    ShowMessage(m_handover->CopyAll(m_options, TrsCopy(), dialog.Result()));
}

void HandoverWiring::ShowCopyMenu(const QPoint& globalPos)
{
    if (!m_handover->HasProduct())
        return;
    const LanguageState& l = m_state.Language();
    const QString partNo = l.ProgramString(HandoverLine::PartNo);
    const QString type = l.ProgramString(HandoverLine::Type);
    const QString description = l.ProgramString(HandoverLine::Designation);
    const QString pu = l.ProgramString(HandoverLine::PackagingUnit);
    // Each entry's captions are joined with " + " to name its menu item, and the order of the
    // captions shows the order of the copied fields.
    const QList<std::pair<QStringList, CopyCommand>> items = {
        {{partNo}, CopyCommand::PartNo},
        {{partNo, type}, CopyCommand::PartNoAndType},
        {{type, partNo}, CopyCommand::TypeAndPartNo},
        {{partNo, type, description}, CopyCommand::PartNoAndTypeAndRest},
        {{partNo, type, description, pu}, CopyCommand::PartNoAndTypeAndRestAndPU},
        {{type, partNo, description}, CopyCommand::TypeAndPartNoAndRest},
        {{description, partNo, type}, CopyCommand::DescrAndPartNoAndType},
        {{description, type, partNo}, CopyCommand::DescrAndTypeAndPartNo},
    };
    auto* menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("CopyMenu"));
    // A new menu is built on each request. WA_DeleteOnClose frees it after it closes, because
    // popup does not wait.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [fields, command] : items) {
        QAction* a = menu->addAction(fields.join(QStringLiteral(" + ")));
        // The command is captured by value as c, so each action keeps its own command.
        connect(a, &QAction::triggered, this, [this, c = command] { m_handover->Copy(c); });
    }
    menu->addSeparator();
    QMenu* quick = menu->addMenu(l.ProgramString(184));
    quick->setObjectName(QStringLiteral("CopyQuickDataSheet"));
    // Actions 1 to 5 copy that single line of the quick data sheet, and the "1 … 5" action passes
    // 0.
    for (int line = 1; line <= 5; ++line)
        connect(quick->addAction(QString::number(line)), &QAction::triggered, this,
            [this, line] { m_handover->CopyQuickDataSheet(line); });
    connect(quick->addAction(QStringLiteral("1 … 5")), &QAction::triggered, this,
        [this] { m_handover->CopyQuickDataSheet(0); });
    menu->addSeparator();
    // Both table actions go through TableLine, which uses the stored choices rather than the
    // dialog's.
    QAction* table = menu->addAction(QStringLiteral("CompleteInfoTable"), this, [this] { TableLine(false); });
    table->setObjectName(QStringLiteral("CopyTableLine"));
    QAction* mail = menu->addAction(QStringLiteral("Outlook [Table Line]"), this, [this] { TableLine(true); });
    mail->setObjectName(QStringLiteral("OutlookTableLine"));
    menu->popup(globalPos);
}

void HandoverWiring::ShowLinkMenu(const QString& title, const QString& url, const QPoint& globalPos)
{
    LinkMenuExtras extras;
    extras.TrsCopy = TrsCopy();
    LinkMenu::Popup(*m_handover, title, url, globalPos, m_window, true, extras);
}

void HandoverWiring::ShowSearchMenu(const QPoint& globalPos)
{
    const QString url = m_state.OnlineSearchAddress();
    // No menu is shown when there is no search address or no detail area.
    if (url.isEmpty() || !m_detailArea)
        return;
    const DetailAreaModel& area = m_detailArea->Model();
    LinkMenuExtras extras;
    extras.TrsCopy = TrsCopy();
    extras.Caption = area.View.SearchMenuCaption;
    extras.CopyWord = area.Captions.Copy;
    // The title key depends on whether a product is shown.
    const QString title = LinkTitleOf(
        area.View.HasProduct ? QStringLiteral("LabelSearch") : QStringLiteral("LabelSearchSP"), m_state.Language());
    LinkMenu::Popup(*m_handover, title, url, globalPos, m_window, area.View.HasProduct, extras);
}

void HandoverWiring::ShowCompareMenu(const QPoint& globalPos)
{
    // Compare runs again on each right click, so the menu reflects the current selection; an empty
    // link shows no menu.
    const CompareLinks links = m_handover->Compare();
    if (links.Link.isEmpty())
        return;
    LinkMenuExtras extras;
    // Only the compare menu passes a QR link.
    extras.QrUrl = links.QrLink;
    LinkMenu::Popup(*m_handover, links.Title, links.Link, globalPos, m_window, false, extras);
}

} // namespace pardex
