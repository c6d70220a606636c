/*
 * Wires the main window to WindowHandover. It builds the hand-over over the state, with the
 * application clipboard, the clipboard marks and a launcher it owns. It also filters Ctrl+C on the
 * product list and connects Ctrl+Shift+C, the multi-selection basket button and the detail area's
 * signals. CopyAll reads the stored options once, adapts them to the number of selected rows, lets
 * CopyAllDialog edit them, stores them and hands the copy to WindowHandover. Each non-empty
 * message the hand-over returns is shown as a warning.
 */
#include "handover/ui/HandoverWiring.h"

#include "app/MainFormState.h"
#include "app/ui/DetailArea.h"
#include "handover/HandoverSource.h"
#include "handover/ui/CopyAllDialog.h"
#include "handover/ui/LinkMenu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcut>

namespace pardex {

// m_flags is the caller's marks when given, otherwise the object's own m_ownFlags; the hand-over's
// desktop keeps that pointer.
HandoverWiring::HandoverWiring(MainFormState& state, QWidget* window, QAbstractItemView* productList,
    DetailArea* detailArea, ClipboardMarks* flags)
    : QObject(window)
    , m_state(state)
    , m_window(window)
    , m_productList(productList)
    , m_flags(flags ? flags : &m_ownFlags)
{
    setObjectName(QStringLiteral("HandoverWiring"));
    // The desktop programs are looked up once, here. The hand-over keeps that result for the life
    // of this object.
    m_handover = std::make_unique<WindowHandover>(
        state, HandoverDesktop::Find(QApplication::clipboard(), m_flags, &m_launcher, state.TempFolder()));
    if (m_productList)
        m_productList->installEventFilter(this);
    auto* copyAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window);
    copyAll->setObjectName(QStringLiteral("CopyAllShortcut"));
    // WindowShortcut: fires anywhere in the window, not only while the list has focus.
    copyAll->setContext(Qt::WindowShortcut);
    connect(copyAll, &QShortcut::activated, this, &HandoverWiring::CopyAll);
    // The multi-selection panel's basket button: the basket page of the selected rows.
    if (auto* basket = window->findChild<QAbstractButton*>(QStringLiteral("BtnAdd2BasketMulti")))
        connect(basket, &QAbstractButton::clicked, this, [this] {
            const QString message = m_handover->Add2BasketSelection(m_state.Summary().LabelMultiSelect);
            if (!message.isEmpty())
                QMessageBox::warning(m_window, QStringLiteral("Pardex"), message);
        });
    if (detailArea) {
        connect(detailArea, &DetailArea::CopyAllRequested, this, &HandoverWiring::CopyAll);
        connect(detailArea, &DetailArea::LinkMenuRequested, this,
            [this](const QString& kind, const QString& url, const QPoint& globalPos) {
                // The menu's title is looked up from the link kind in the language current at the
                // moment of the click.
                ShowLinkMenu(LinkTitleOf(kind, m_state.Language()), url, globalPos);
            });
    }
}

HandoverWiring::~HandoverWiring() = default;

bool HandoverWiring::eventFilter(QObject* watched, QEvent* event)
{
    // matches follows the platform's copy keys. Returning true consumes the event, so the list's
    // own copy handling does not run.
    if (watched == m_productList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        m_handover->Copy(CopyCommand::PartNoAndType);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void HandoverWiring::CopyAll()
{
    if (!m_handover->HasProduct())
        return;
    // The store is read only on the first call. Later calls start from the options as the last
    // dialog left them.
    if (!m_optionsRead) {
        m_options.Read(m_state.Store());
        m_optionsRead = true;
    }
    const int rows = m_handover->SelectedRowCount();
    // The options are adapted to the row count on every call, before the dialog. PrepareForOneRow
    // is applied after it, and only for a single row.
    m_options.PrepareForRows(rows);
    if (rows == 1)
        m_options.PrepareForOneRow();
    const LanguageState& l = m_state.Language();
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
    // The additional-information captions come from the customer data; an empty one hides that box
    // in the dialog.
    for (int i = 1; i <= 9; ++i)
        captions.insert(QStringLiteral("CB_AddInfo%1Mulit").arg(i), CopiedAddInfoTitle(m_state.Customer(), i));
    CopyAllDialog dialog(m_options, captions, m_window);
    // On Cancel nothing is stored or copied. Edits made in the dialog still remain in m_options,
    // because the boxes write into it directly.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_options.Write(m_state.Store());
    // The settings dialog's "TRS Copy" (preference "OTRS"): the bordered layout.
    const bool bordered = m_state.Store().ReadPreference(QStringLiteral("OTRS"), false);
    const QString message = m_handover->CopyAll(m_options, bordered, dialog.Result());
    if (!message.isEmpty())
        QMessageBox::warning(m_window, QStringLiteral("Pardex"), message);
}

void HandoverWiring::ShowLinkMenu(const QString& title, const QString& url, const QPoint& globalPos)
{
    // Uses LinkMenu's defaults: the copies start with the current product's header, and there are
    // no extras.
    LinkMenu::Popup(*m_handover, title, url, globalPos, m_window);
}

} // namespace pardex
