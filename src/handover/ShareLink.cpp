#include "handover/ShareLink.h"

#include "app/MainFormState.h"
#include "app/SiteSettings.h"
#include "handover/MailDraft.h"
#include "handover/MultiProductTable.h"

namespace pardex {

const InstalledBrowser* BrowserFor(ShareAction action, const QList<InstalledBrowser>& browsers)
{
    BrowserKind kind;
    switch (action) {
    case ShareAction::Firefox:
        kind = BrowserKind::Firefox;
        break;
    case ShareAction::Chrome:
        kind = BrowserKind::Chrome;
        break;
    case ShareAction::Edge:
        kind = BrowserKind::Edge;
        break;
    default:
        return nullptr;
    }
    for (const InstalledBrowser& b : browsers)
        if (b.Kind == kind)
            return &b;
    return nullptr;
}

HandoverDesktop HandoverDesktop::Find(
    QClipboard* clipboard, ClipboardMarks* marks, DesktopLauncher* launcher, const QString& tempFolder)
{
    const BrowserSearchPlaces places = BrowserSearchPlaces::FromEnvironment();
    HandoverDesktop d;
    d.Clipboard = clipboard;
    d.Marks = marks;
    d.Launcher = launcher;
    d.TempFolder = tempFolder;
    d.Thunderbird = FindProgram(QStringLiteral("thunderbird"), places.PathFolders);
    d.WordProcessor = FindWordProcessor(places);
    d.Browsers = FindBrowsers(places);
    return d;
}

WindowHandover::WindowHandover(MainFormState& state, HandoverDesktop desktop)
    : m_state(state)
    , m_desktop(std::move(desktop))
{
}

bool WindowHandover::HasProduct() const
{
    return m_state.Detail().HasProduct && m_state.List().FocusedRow() != NoRow;
}

CopySource WindowHandover::Source() const
{
    const DetailView& d = m_state.Detail();
    const SearchInputs& in = m_state.Inputs();
    CopySource s;
    s.PartNo = d.LabelPartNo;
    s.TypeCode = d.LabelTypeCode;
    s.Description = d.LabelDESCRIPTION;
    const RowId row = m_state.List().FocusedRow();
    if (row != NoRow)
        s.PackagingUnit = m_state.List().Record(row).PackingUnit;
    s.EditID1 = in.EditID1;
    s.EditID2 = in.EditID2;
    s.EditID2Visible = in.EditID2Visible;
    return s;
}

namespace {

HandoverContext ContextOf(MainFormState& state)
{
    const LinkContext links = LinkContext::From(state.Language().Values(), SiteSettings::Current(),
        ProductRangeFromSetting(state.Preferences().ProductRange), QDate::currentDate(), QLocale::system());
    return HandoverContext {state.CatalogueData(), state.List(), state.Language(), state.Customer(), links};
}

} // namespace

SummaryProduct WindowHandover::CurrentProduct() const
{
    const RowId row = m_state.List().FocusedRow();
    if (row == NoRow)
        return {};
    ProductChoice choice;
    choice.Row = &m_state.List().Record(row);
    choice.EditID1 = m_state.Inputs().EditID1;
    if (m_state.Inputs().EditID2Visible)
        choice.EditID2 = m_state.Inputs().EditID2;
    choice.Length = m_state.Inputs().Edit_X;
    choice.Quantity = m_state.Detail().EditNo;
    SummaryProduct p = BuildSummaryProduct(ContextOf(m_state), choice);
    // The labels as the detail view shows them.
    p.PartNo = m_state.Detail().LabelPartNo;
    p.TypeCode = m_state.Detail().LabelTypeCode;
    p.Description = m_state.Detail().LabelDESCRIPTION;
    p.Star = m_state.Detail().LabelStarVisible;
    return p;
}

int WindowHandover::SelectedRowCount() const
{
    return int(std::max<qsizetype>(m_state.List().SelectedCount(), HasProduct() ? 1 : 0));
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
        = TopFeaturesFor(ServiceContext::FromLanguage(m_state.Language().Values(),
                             m_state.Language().ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current()),
            p.PartNo);
    const QString text = line == 0 ? QuickDataSheetAll(features) : QuickDataSheetLine(features, line);
    CopyTextToClipboard(*m_desktop.Clipboard, *m_desktop.Marks, text, true);
}

QString WindowHandover::CopyAll(const ExportFormMulit& options, bool bordered, CopyAllResult result)
{
    if (!HasProduct() || !m_desktop.Clipboard)
        return {};
    const std::vector<RowId> selected = m_state.List().SelectedRows();
    const HandoverContext context = ContextOf(m_state);
    QString subject;
    if (selected.size() > 1) {
        m_last = ComposeTableLine(context, SelectedOrFocusedRows(), options);
    } else {
        SummaryProduct p = CurrentProduct();
        if (p.Kind == QLatin1String("A") || p.Kind == QLatin1String("O"))
            return {};
        if (options.CB_QuickData && options.PicturesEnabled)
            p.Features = TopFeaturesFor(
                ServiceContext::FromLanguage(m_state.Language().Values(),
                    m_state.Language().ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current()),
                p.PartNo);
        m_last = ComposeSummary(p, options, bordered);
        subject = MailSubject(
            ProductMailSubject(m_state.Customer(), QString(), p.Description, p.TypeCode, p.PartNo, bordered));
    }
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
    for (const RowId row : m_state.List().SelectedRows())
        rows << &m_state.List().Record(row);
    if (rows.isEmpty() && m_state.List().FocusedRow() != NoRow)
        rows << &m_state.List().Record(m_state.List().FocusedRow());
    return rows;
}

QString WindowHandover::TableLine(const ExportFormMulit& options, bool trsCopy, bool toMail)
{
    if (!HasProduct() || !m_desktop.Clipboard)
        return {};
    const QList<const ProductRecord*> rows = SelectedOrFocusedRows();
    const HandoverContext context = ContextOf(m_state);
    const ServiceContext services = ServiceContext::FromLanguage(m_state.Language().Values(),
        m_state.Language().ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current());
    // Data-sheet values are asked for one product only: a request per row would hold the window
    // up, as "Copy all" of several rows does not ask for them either.
    std::function<TopFeatures(const QString&)> features;
    if (rows.size() == 1)
        features = [&services](const QString& partNo) { return TopFeaturesFor(services, partNo); };
    m_last = ComposeTableLine(context, rows, options, features);
    PutHtmlOnClipboard(*m_desktop.Clipboard, *m_desktop.Marks, m_last.Text, m_last.Html);
    if (!toMail || !m_desktop.Launcher)
        return {};
    QString subject = m_state.Summary().LabelMultiSelect;
    if (rows.size() == 1) {
        const SummaryProduct p = CurrentProduct();
        subject = MailSubject(
            ProductMailSubject(m_state.Customer(), QString(), p.Description, p.TypeCode, p.PartNo, trsCopy));
    }
    return SendToMailOrWord(
        *m_desktop.Launcher, HandoffTarget::Mail, m_desktop.TempFolder, subject, m_last, m_desktop.Thunderbird);
}

CompareLinks WindowHandover::Compare() const
{
    return CompareLinksOf(ContextOf(m_state).Links, ComparePartNumbers(SelectedOrFocusedRows()),
        m_state.Language().ProgramString(HandoverLine::CompareProducts));
}

QString WindowHandover::Add2BasketSelection(const QString& heading)
{
    QList<BasketRequestLine> lines;
    for (const RowId row : m_state.List().SelectedRows())
        lines << BasketRequestLine {&m_state.List().Record(row), {}, {}, {}, {}};
    if (lines.isEmpty() || !m_desktop.Launcher)
        return {};
    const QString page = ComposeBasketPage(ContextOf(m_state), heading, lines, false, SiteSettings::Current());
    QString error;
    const QString path = SaveBasketPage(m_desktop.TempFolder, page, &error);
    if (path.isEmpty())
        return CouldNotStartMessage(QStringLiteral("the web browser"), error);
    if (!m_desktop.Launcher->OpenFile(path))
        return CouldNotStartMessage(QStringLiteral("the web browser"), QStringLiteral("No program opens web pages."));
    return {};
}

QString WindowHandover::ShareLink(
    ShareAction action, const QString& title, const QString& url, bool withHeader, bool trsCopy)
{
    if (action == ShareAction::CopyAddress) {
        if (m_desktop.Clipboard)
            CopyTextToClipboard(*m_desktop.Clipboard, *m_desktop.Marks, url, true);
        return {};
    }
    if (action != ShareAction::Copy && action != ShareAction::Mail) {
        if (!m_desktop.Launcher)
            return {};
        return OpenInBrowser(*m_desktop.Launcher, BrowserFor(action, m_desktop.Browsers), url);
    }
    const LanguageState& l = m_state.Language();
    const SummaryProduct p = CurrentProduct();
    m_last = ShareLinkText(p, withHeader && HasProduct(), l.ProgramString(HandoverLine::Language),
        l.Strings().LanguageName(l.Position()), title, url);
    if (m_desktop.Clipboard)
        PutHtmlOnClipboard(*m_desktop.Clipboard, *m_desktop.Marks, m_last.Text, m_last.Html);
    if (action == ShareAction::Copy || !m_desktop.Launcher)
        return {};
    MailSubjectInput in;
    in.Subject = title;
    if (withHeader && HasProduct())
        in = ProductMailSubject(m_state.Customer(), title, p.Description, p.TypeCode, p.PartNo, trsCopy);
    return SendToMailOrWord(
        *m_desktop.Launcher, HandoffTarget::Mail, m_desktop.TempFolder, MailSubject(in), m_last, m_desktop.Thunderbird);
}

} // namespace pardex
