/*
 * Connects the window's view to the hand-over functions for copying, summaries, tables, mail
 * drafts, baskets and link sharing. HandoverDesktop::Find collects the clipboard, its marks, the
 * launcher, the temporary folder, and the programs and browsers found at that moment.
 * WindowHandover reads the focused and selected rows from the view on every call. Most commands
 * check HasProduct and the clipboard, compose into m_last, put it on the clipboard, and then may
 * pass it to SendToMailOrWord. They return an empty string or the message of a hand-off that could
 * not start.
 */
#include "handover/ShareLink.h"

#include "base/SiteSettings.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProductList.h"
#include "detail/DetailView.h"
#include "handover/LinkOpener.h"
#include "handover/MailDraft.h"
#include "handover/MultiProductTable.h"
#include "search/SearchState.h"

namespace pardex {

const InstalledBrowser* BrowserFor(ShareAction action, const QList<InstalledBrowser>& browsers)
{
    // Only the three browser actions map to a browser kind; every other action gives a null
    // pointer.
    switch (action) {
    case ShareAction::Firefox:
        return FirstBrowserOf(BrowserKind::Firefox, browsers);
    case ShareAction::Chrome:
        return FirstBrowserOf(BrowserKind::Chrome, browsers);
    case ShareAction::Edge:
        return FirstBrowserOf(BrowserKind::Edge, browsers);
    default:
        return nullptr;
    }
}

HandoverDesktop HandoverDesktop::Find(
    QClipboard* clipboard, ClipboardMarks* marks, DesktopLauncher* launcher, const QString& tempFolder)
{
    // The program search happens once here, so a program installed later is not seen by this
    // desktop value.
    const BrowserSearchPlaces places = BrowserSearchPlaces::FromEnvironment();
    HandoverDesktop d;
    d.Clipboard = clipboard;
    d.Marks = marks;
    d.Launcher = launcher;
    d.TempFolder = tempFolder;
    d.Thunderbird = FindProgram(QStringLiteral("thunderbird"), places.PathFolders);
    d.WordProcessor = FindWordProcessor(places);
    d.Browsers = LinkOpener::Current().Browsers();
    return d;
}

WindowHandover::WindowHandover(const HandoverWindowView& view, HandoverDesktop desktop)
    : m_view(view)
    , m_desktop(std::move(desktop))
{
}

bool WindowHandover::HasProduct() const
{
    // Needs both a loaded detail view and a focused row; a selection without a focused row does
    // not count.
    return m_view.Detail().HasProduct && m_view.List().FocusedRow() != NoRow;
}

CopySource WindowHandover::Source() const
{
    const DetailView& d = m_view.Detail();
    const SearchInputs& in = m_view.Inputs();
    CopySource s;
    s.PartNo = d.LabelPartNo;
    s.TypeCode = d.LabelTypeCode;
    s.Description = d.LabelDESCRIPTION;
    const RowId row = m_view.List().FocusedRow();
    // The labels come from the detail view; only the packaging unit is read from the focused
    // record, and it stays empty without a focused row.
    if (row != NoRow)
        s.PackagingUnit = m_view.List().Record(row).PackingUnit;
    s.EditID1 = in.EditID1;
    s.EditID2 = in.EditID2;
    s.EditID2Visible = in.EditID2Visible;
    return s;
}

SummaryProduct WindowHandover::CurrentProduct() const
{
    const RowId row = m_view.List().FocusedRow();
    // Without a focused row the product is empty, and ShareLink still uses that empty product.
    if (row == NoRow)
        return {};
    ProductChoice choice;
    choice.Row = &m_view.List().Record(row);
    choice.EditID1 = m_view.Inputs().EditID1;
    // EditID2 is passed on only while its field is visible, so text in a hidden field never
    // reaches the summary.
    if (m_view.Inputs().EditID2Visible)
        choice.EditID2 = m_view.Inputs().EditID2;
    choice.Length = m_view.Inputs().Edit_X;
    choice.Quantity = m_view.Detail().EditNo;
    SummaryProduct p = BuildSummaryProduct(m_view.Context(), choice);
    // The labels as the detail view shows them.
    p.PartNo = m_view.Detail().LabelPartNo;
    p.TypeCode = m_view.Detail().LabelTypeCode;
    p.Description = m_view.Detail().LabelDESCRIPTION;
    p.Star = m_view.Detail().LabelStarVisible;
    return p;
}

int WindowHandover::SelectedRowCount() const
{
    // A shown product counts as at least one row: with 0 rows selected and a focused product the
    // count is 1; with 5 selected it is 5.
    return int(std::max<qsizetype>(m_view.List().SelectedCount(), HasProduct() ? 1 : 0));
}

void WindowHandover::Copy(CopyCommand command)
{
    if (!HasProduct() || !m_desktop.Clipboard)
        return;
    const CopySource s = Source();
    CopyTextToClipboard(*m_desktop.Clipboard, *m_desktop.Marks, CopyText(command, s), IsOwnCopy(command, s));
}

void WindowHandover::CopyQuickDataSheet(int line)
{
    if (!HasProduct() || !m_desktop.Clipboard)
        return;
    const SummaryProduct p = CurrentProduct();
    const TopFeatures features
        = TopFeaturesFor(ServiceContext::FromLanguage(m_view.Language().Values(),
                             m_view.Language().ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current()),
            p.PartNo);
    const QString text = line == 0 ? QuickDataSheetAll(features) : QuickDataSheetLine(features, line);
    CopyTextToClipboard(*m_desktop.Clipboard, *m_desktop.Marks, text, true);
}

QString WindowHandover::CopyAll(const ExportFormMulit& options, bool bordered, CopyAllResult result)
{
    if (!HasProduct() || !m_desktop.Clipboard)
        return {};
    const std::vector<RowId> selected = m_view.List().SelectedRows();
    const HandoverContext context = m_view.Context();
    QString subject;
    // With more than one selected row a table is written and the subject stays empty; otherwise
    // the focused product's summary is written.
    if (selected.size() > 1) {
        m_last = ComposeTableLine(context, SelectedOrFocusedRows(), options);
    } else {
        SummaryProduct p = CurrentProduct();
        // Kinds "A" and "O" return before anything reaches the clipboard.
        if (p.Kind == QLatin1String("A") || p.Kind == QLatin1String("O"))
            return {};
        // Data-sheet values need the quick-data option and pictures, matching the multi-row table.
        // Each call asks the service again.
        if (options.CB_QuickData && options.PicturesEnabled)
            p.Features = TopFeaturesFor(
                ServiceContext::FromLanguage(m_view.Language().Values(),
                    m_view.Language().ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current()),
                p.PartNo);
        m_last = ComposeSummary(p, options, bordered);
        subject = MailSubject(
            ProductMailSubject(m_view.Customer(), QString(), p.Description, p.TypeCode, p.PartNo, bordered));
    }
    // The clipboard is always filled first; a plain copy, or a missing launcher, ends the command
    // here.
    PutHtmlOnClipboard(*m_desktop.Clipboard, *m_desktop.Marks, m_last.Text, m_last.Html);
    if (result == CopyAllResult::Copy || !m_desktop.Launcher)
        return {};
    return SendToMailOrWord(*m_desktop.Launcher,
        result == CopyAllResult::Mail ? HandoffTarget::Mail : HandoffTarget::WordProcessor, m_desktop.TempFolder,
        subject, m_last, m_desktop.Thunderbird, m_desktop.WordProcessor);
}

QList<const ProductRecord*> WindowHandover::SelectedOrFocusedRows() const
{
    QList<const ProductRecord*> rows;
    // Selected rows come first; the focused row is used only when nothing is selected.
    for (const RowId row : m_view.List().SelectedRows())
        rows << &m_view.List().Record(row);
    if (rows.isEmpty() && m_view.List().FocusedRow() != NoRow)
        rows << &m_view.List().Record(m_view.List().FocusedRow());
    return rows;
}

QString WindowHandover::TableLine(const ExportFormMulit& options, bool trsCopy, bool toMail)
{
    if (!HasProduct() || !m_desktop.Clipboard)
        return {};
    const QList<const ProductRecord*> rows = SelectedOrFocusedRows();
    const HandoverContext context = m_view.Context();
    const ServiceContext services = ServiceContext::FromLanguage(m_view.Language().Values(),
        m_view.Language().ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current());
    // Data-sheet values are asked for one product only: a request per row would hold the window
    // up, as "Copy all" of several rows does not ask for them either.
    std::function<TopFeatures(const QString&)> features;
    // Only a single row gets a feature lookup. The lambda captures services by reference and is
    // used only inside ComposeTableLine during this call.
    if (rows.size() == 1)
        features = [&services](const QString& partNo) { return TopFeaturesFor(services, partNo); };
    m_last = ComposeTableLine(context, rows, options, features);
    PutHtmlOnClipboard(*m_desktop.Clipboard, *m_desktop.Marks, m_last.Text, m_last.Html);
    if (!toMail || !m_desktop.Launcher)
        return {};
    // Several rows use the selection caption as the subject; a single row gets the product subject
    // instead.
    QString subject = m_view.SelectionCaption();
    if (rows.size() == 1) {
        const SummaryProduct p = CurrentProduct();
        subject = MailSubject(
            ProductMailSubject(m_view.Customer(), QString(), p.Description, p.TypeCode, p.PartNo, trsCopy));
    }
    return SendToMailOrWord(
        *m_desktop.Launcher, HandoffTarget::Mail, m_desktop.TempFolder, subject, m_last, m_desktop.Thunderbird);
}

CompareLinks WindowHandover::Compare() const
{
    return CompareLinksOf(m_view.Context().Links, ComparePartNumbers(SelectedOrFocusedRows()),
        m_view.Language().ProgramString(HandoverLine::CompareProducts));
}

QString WindowHandover::Add2BasketSelection(const QString& heading)
{
    QList<BasketRequestLine> lines;
    // Only selected rows are used here, without the focused-row fallback, so an empty selection
    // returns an empty string and opens nothing.
    for (const RowId row : m_view.List().SelectedRows())
        lines << BasketRequestLine {&m_view.List().Record(row), {}, {}, {}, {}};
    if (lines.isEmpty() || !m_desktop.Launcher)
        return {};
    const QString page = ComposeBasketPage(m_view.Context(), heading, lines, false, SiteSettings::Current());
    QString error;
    const QString path = SaveBasketPage(m_desktop.TempFolder, page, &error);
    // A page that cannot be saved is reported with the save error as the reason.
    if (path.isEmpty())
        return CouldNotStartMessage(QStringLiteral("the web browser"), error);
    // The basket page opens like a web address: in the preferred browser.
    return CarryOutLinkLaunch(
        *m_desktop.Launcher, PlanOpenLink(path, LinkOpener::Current().BrowserSetting(), m_desktop.Browsers));
}

QString WindowHandover::ShareLink(
    ShareAction action, const QString& title, const QString& url, bool withHeader, bool trsCopy)
{
    // Copying the address needs no product and no launcher; it copies the url as it is.
    if (action == ShareAction::CopyAddress) {
        if (m_desktop.Clipboard)
            CopyTextToClipboard(*m_desktop.Clipboard, *m_desktop.Marks, url, true);
        return {};
    }
    // Every action other than Copy and Mail opens the url in a browser; BrowserFor may give null
    // for these actions.
    if (action != ShareAction::Copy && action != ShareAction::Mail) {
        if (!m_desktop.Launcher)
            return {};
        return OpenInBrowser(*m_desktop.Launcher, BrowserFor(action, m_desktop.Browsers), url);
    }
    const LanguageState& l = m_view.Language();
    const SummaryProduct p = CurrentProduct();
    // The header appears only when it is wanted and a product is shown; the language line uses the
    // name at the current language position.
    m_last = ShareLinkText(p, withHeader && HasProduct(), l.ProgramString(HandoverLine::Language),
        l.Strings().LanguageName(l.Position()), title, url);
    if (m_desktop.Clipboard)
        PutHtmlOnClipboard(*m_desktop.Clipboard, *m_desktop.Marks, m_last.Text, m_last.Html);
    if (action == ShareAction::Copy || !m_desktop.Launcher)
        return {};
    MailSubjectInput in;
    // The title alone is the subject unless the header is wanted and a product is shown; then the
    // product subject built from the title replaces it.
    in.Subject = title;
    if (withHeader && HasProduct())
        in = ProductMailSubject(m_view.Customer(), title, p.Description, p.TypeCode, p.PartNo, trsCopy);
    return SendToMailOrWord(
        *m_desktop.Launcher, HandoffTarget::Mail, m_desktop.TempFolder, MailSubject(in), m_last, m_desktop.Thunderbird);
}

} // namespace pardex
