/*
 * Implements the round-up task dialog of the basket command and the window's hand-over commands,
 * which gather their inputs from the host and the area state, call the export and basket functions
 * and report failures in a warning box. Start reads the export options and must run before export
 * or copy do anything; Close writes them back only after Start. Written files open through the
 * replacement set by SetOpenFile when there is one, otherwise through the link opener. The media
 * cache is made on the first export and kept for later ones.
 */
#include "app/ui/PartsListHandOverCommands.h"

#include "app/ui/HandoverWiring.h"
#include "base/SiteSettings.h"
#include "detail/ArchiveDocuments.h"
#include "detail/MediaCache.h"
#include "export/SpreadsheetExport.h"
#include "export/WorkbookPictures.h"
#include "handover/BasketPage.h"
#include "handover/LinkOpener.h"
#include "handover/ui/LinkMenu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace pardex {

// Both labels take plain text, so a list name inside the texts is shown as written rather than
// read as markup.
BasketTaskDialog::BasketTaskDialog(const BasketTaskTexts& texts, bool roundUp, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BasketTaskDialog"));
    setWindowTitle(texts.Caption);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(texts.Title, this);
    title->setObjectName(QStringLiteral("LabelBasketTitle"));
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    // The title is bold and 1.2 times the label's size, so a 10-point font becomes 12 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    auto* text = new QLabel(texts.Text, this);
    text->setObjectName(QStringLiteral("LabelBasketText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    m_roundUp = new QCheckBox(texts.CheckCaption, this);
    m_roundUp->setObjectName(QStringLiteral("CheckBoxRoundUp"));
    m_roundUp->setChecked(roundUp);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addSpacing(8);
    layout->addWidget(m_roundUp);
    layout->addWidget(buttons);
    // The box first: Space ticks it, Return confirms.
    m_roundUp->setFocus();
}

bool BasketTaskDialog::RoundUp() const
{
    return m_roundUp->isChecked();
}

PartsListHandOverCommands::PartsListHandOverCommands(
    PartsListAreaState& area, MainWindowPartsList& host, PreferenceStore& store, QWidget& mainWindow)
    : QObject(&mainWindow)
    , m_area(area)
    , m_host(host)
    , m_store(store)
    , m_mainWindow(mainWindow)
{
}

PartsListHandOverCommands::~PartsListHandOverCommands() = default;

void PartsListHandOverCommands::Start()
{
    // The export options are read together with the column captions of the language in use.
    m_export.ReadPreferences(m_store, m_host.CurrentExportLabels().ColumnCaptions());
    m_started = true;
}

void PartsListHandOverCommands::Close()
{
    // A Close without an earlier Start writes nothing into the preferences.
    if (m_started)
        m_export.WritePreferences(m_store);
}

void PartsListHandOverCommands::LanguageChanged()
{
    if (m_started)
        m_export.SetColumnCaptions(m_host.CurrentExportLabels().ColumnCaptions());
}

HandoverWiring* PartsListHandOverCommands::Handover() const
{
    // Looked up among the main window's children on every call; it can be null, and each caller
    // checks.
    return m_mainWindow.findChild<HandoverWiring*>();
}

bool PartsListHandOverCommands::OpenFile(const QString& path) const
{
    if (m_openFile)
        return m_openFile(path);
    // The opener returns a message on failure, so an empty result counts as opened.
    return LinkOpener::Current().Open(path).isEmpty();
}

void PartsListHandOverCommands::Inform(QWidget* parent, const QString& title, const QString& text) const
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PartsListHandOverMessage"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void PartsListHandOverCommands::ExportToSpreadsheet(QWidget* parent)
{
    if (!m_started)
        return;
    // A failed creation leaves m_cache empty, so the next export tries again.
    if (!m_cache) {
        try {
            m_cache = std::make_shared<MediaCache>(MediaCache::Options(MediaCache::DefaultFolder()));
        } catch (const std::exception&) {
            m_cache.reset(); // no cache folder: pictures still come from the archive and the site
        }
    }
    // The fetcher and picture source refer to the sources and live only for this call.
    const std::unique_ptr<PartsListExportSources> sources = m_host.ExportSources(m_cache);
    MediaFetcher fetcher(sources->Media);
    FetcherPictureSource pictures(fetcher, sources->MediaContext);
    ExportEnvironment environment;
    environment.Input = sources->Input;
    environment.Pictures = &pictures;
    // Routed through OpenFile so that a handler set by SetOpenFile also opens the workbook.
    environment.OpenWorkbook = [this](const QString& path) { return OpenFile(path); };
    QString error;
    ExportListsToSpreadsheet(parent, m_export, m_area.Lists(), environment, &error);
    if (!error.isEmpty())
        Inform(parent, sources->Labels.SpreadsheetExport, error);
}

void PartsListHandOverCommands::CopyAll(QWidget* parent)
{
    // Nothing happens before Start or when the current list has no lines.
    if (!m_started || m_area.Current().Lines.isEmpty())
        return;
    // No media cache is passed, since copying carries no pictures.
    const std::unique_ptr<PartsListExportSources> sources = m_host.ExportSources(nullptr);
    ExportEnvironment environment;
    environment.Input = sources->Input;
    HandoverWiring* handover = Handover();
    // Without the hand-over wiring, the marks and the Thunderbird setting stay unset in the
    // environment.
    if (handover) {
        environment.Marks = &handover->Marks();
        environment.Thunderbird = handover->Handover().Desktop().Thunderbird;
    }
    environment.HandOff = m_handOff;
    QString message;
    CopyListAsHtml(parent, m_export, m_area.Lists(), environment, &message);
    if (!message.isEmpty())
        Inform(parent, sources->Labels.Copy, message);
}

void PartsListHandOverCommands::AddToBasket(QWidget* parent)
{
    const PartsList& list = m_area.Current();
    const LinkContext links = m_host.Links();
    const LanguageState* language = m_host.Language();
    // The basket page is built with the language state, so without one the command does nothing.
    if (!language)
        return;
    bool roundUp = false;
    // Begin picks the case: too many lines shows the limit message, an empty list does nothing,
    // AskRoundUp asks through the dialog, and HandOver goes on with roundUp false.
    switch (OnlineBasketCommand::Begin(list, links.Basket)) {
    case BasketCheck::TooManyLines:
        Inform(parent, QString(BasketLimitTitle), QString(BasketLimitText));
        return;
    case BasketCheck::Empty:
        return;
    case BasketCheck::AskRoundUp: {
        const PartsListWindowTexts& t = m_area.Texts();
        // A missing round-up caption in the window texts falls back to the English one.
        const QString roundUpCaption
            = t.RoundUp.isEmpty() ? QStringLiteral("Roundup Quantity to Packaging Unit") : t.RoundUp;
        BasketTaskDialog dialog(OnlineBasketCommand::TaskTexts(t.OnlineBasket, list.Name, roundUpCaption),
            m_basket.RoundUpChecked(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        roundUp = dialog.RoundUp();
        m_basket.SetRoundUpChecked(roundUp);
        break;
    }
    case BasketCheck::HandOver:
        break;
    }
    const QString page = OnlineBasketCommand::Page(list, roundUp, *language, links, SiteSettings::Current());
    QString error;
    // An empty path means the page was not written, and error then holds the reason.
    const QString path = SaveBasketPage(DocumentTempFolder(), page, &error);
    const QString title = m_area.Texts().OnlineBasket;
    if (path.isEmpty()) {
        Inform(parent, title, QStringLiteral("The basket page could not be written: %1").arg(error));
        return;
    }
    if (!OpenFile(path))
        Inform(parent, title,
            QStringLiteral("The basket page was written to \"%1\", but no web browser opened it.").arg(path));
}

void PartsListHandOverCommands::FillCompareMenu(QMenu* menu, QWidget* parent)
{
    // Link menus of the previous fill are children of menu that clear() does not remove, so they
    // are deleted here, later through deleteLater.
    for (QObject* child : menu->children()) {
        if (qobject_cast<LinkMenu*>(child))
            child->deleteLater();
    }
    menu->clear();
    HandoverWiring* handover = Handover();
    const std::optional<CompareMenuEntry> entry
        = CompareMenuEntryOf(m_area.Current(), m_host.Links(), m_area.Texts().Compare);
    // Without a comparison entry or without the hand-over wiring, the menu stays empty.
    if (!handover || !entry)
        return;
    // The link menu's entries, carried over into the button's menu (the link menu stays their
    // owner and does the work).
    auto* links = new LinkMenu(handover->Handover(), entry->Title, entry->Url, menu, false);
    // The connection's context is parent, so the message handler goes away together with the list
    // window.
    connect(links, &LinkMenu::Failed, parent,
        [this, parent](const QString& message) { Inform(parent, QStringLiteral("Pardex"), message); });
    menu->addActions(links->actions());
}

} // namespace pardex
