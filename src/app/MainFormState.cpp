/*
 * MainFormState is the main window's core. It holds the catalogue, product list, tree, filters,
 * input boxes, detail view, preferences and language, and drives searches through m_search and
 * m_driver. Start-up runs in three calls, each depending on the one before. Create loads catalogue
 * step 1, the command-line switches, the preferences, the folders and the language.
 * FirstActivation, once, loads catalogue step 2, the customer files, the model, the start-up
 * search and the tree, then marks the start-up completed. AfterFirstShown, once, prepares the
 * search index and the data-sheet archive. Input events from the view are routed to the driver,
 * the search or the list area, then passed to the view with ViewChange flags through Render, which
 * does nothing while no view is set. Close writes the preferences only after a completed start-up,
 * letting the observer write its own part first.
 */
#include "app/MainFormState.h"

#include "app/DisplayText.h"
#include "app/StartupReport.h"
#include "app/Version.h"
#include "base/PreferenceStore.h"
#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/Language.h"
#include "catalogue/ProgramStrings.h"
#include "customerdata/CipherKeys.h"
#include "customerdata/CustomerData.h"
#include "detail/LinkBuilder.h"
#include "platform/UserIdentity.h"
#include "platform/WindowsLanguage.h"
#include "search/SearchKeySelection.h"
#include "search/TextOps.h"

#include <QRandomGenerator>

namespace pardex {

namespace {

// Program-string lines of the main window's captions.
constexpr int LineLanguage = 12;
constexpr int LineSearch = 13;
constexpr int LinePartNo = 14;
constexpr int LineQuantity = 15;
constexpr int LineDesignation = 43;
constexpr int LineType = 44;
constexpr int LinePU = 144;
constexpr int LineSpareParts = 24;
constexpr int LineAutoFit = 209;

// A type code of a customer search-key row, "id1 | id2", goes into both ID boxes.
void PutTypeCodeIntoInputs(const QString& typeCode, SearchInputs& inputs)
{
    // The separator is three characters long, hence the +3. "AB-12 | X7" gives ID1 "AB-12" and ID2
    // "X7". Text without a bar goes wholly into ID1 and clears ID2.
    const qsizetype bar = typeCode.indexOf(QStringLiteral(" | "));
    if (bar >= 0) {
        inputs.EditID1 = typeCode.first(bar);
        inputs.EditID2 = typeCode.sliced(bar + 3);
    } else {
        inputs.EditID1 = typeCode;
        inputs.EditID2.clear();
    }
}

} // namespace

// The default look-up runner works on a thread. The driver gets only its raw pointer and reports
// its events back to this object.
MainFormState::MainFormState()
    : m_search(m_list, m_inputs, m_filters)
    , m_driver(m_search, m_catalogue)
    , m_listArea(m_list, m_catalogue, *this)
    , m_lookups(std::make_unique<ThreadLookupRunner>())
{
    m_driver.SetEvents(this);
    m_driver.SetLookupRunner(m_lookups.get());
}

// Because the driver holds just the raw pointer, it must be given the new runner each time the
// owned one is replaced.
void MainFormState::SetLookupRunner(std::unique_ptr<LookupRunner> runner)
{
    m_lookups = std::move(runner);
    m_driver.SetLookupRunner(m_lookups.get());
}

void MainFormState::LookupChanged()
{
    Render(ViewChange::Inputs | ViewChange::Detail);
}

MainFormState::~MainFormState() = default;

// Phases are recorded only when Create was given a report.
void MainFormState::Phase(const char* name)
{
    if (m_report)
        m_report->EndPhase(QString::fromLatin1(name));
}

// The order matters: the program strings come from catalogue step 1, the language preferences from
// the stored preferences, and the installation ID from the store opened before it.
void MainFormState::Create(StartupOptions options)
{
    m_report = options.Report;

    // Temporary folder, online state, first-activation flag.
    m_tempFolder = DefaultTempFolder();
    // An Online option overrides the connection check made at start.
    m_online = options.Online.value_or(InternetConnectionAtStart());
    m_firstActivationPending = true;

    // Step 1 of the catalogue: the part-number columns and the program strings.
    m_source = OpenTableSource(options.CatalogueDir);
    CatalogueLoadOptions loadOptions = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
    m_programFolder = WithTrailingSeparator(options.ProgramFolder);
    // An empty folder option means the default user-data folder; a given one gets a trailing
    // separator.
    m_userDataFolder
        = options.UserDataFolder.isEmpty() ? DefaultUserDataFolder() : WithTrailingSeparator(options.UserDataFolder);
    loadOptions.ProgramFolder = m_programFolder;
    loadOptions.UserDataFolder = m_userDataFolder;
    const CatalogueLoader loader(*m_source, loadOptions);
    loader.LoadStep1(m_catalogue);
    Phase("catalogue-step1");

    // InternalUser and the command-line switches.
    m_switches = ParseCommandLineSwitches(options.Arguments);
    m_internalUser
        = IsInternalUser(UserIdentity::Current().UserDomain, SiteSettings::Current().MakerDomain, m_switches);

    // Preferences.
    m_store = options.Store ? std::move(options.Store) : PreferenceStore::OpenUserStore();
    m_languageAbbreviation = UserWindowsLanguageAbbreviation();
    PreferenceFacts facts;
    facts.InternalUser = m_internalUser;
    facts.UnitedStatesEnglishLocale = DefaultsToUnitedStatesRange(m_languageAbbreviation);
    m_prefs = ReadAppPreferences(*m_store, facts);

    // Folders and AdditionalSettings.txt.
    m_customerDataFolder = m_programFolder;
    // The customer-data folder starts as the program folder. AdditionalSettings.txt may move it,
    // and a CustomerDir option overrides both.
    m_additional = ApplyAdditionalSettings(m_programFolder, m_customerDataFolder);
    m_customerDataFolder = m_additional.CustomerDataFolder;
    if (!options.CustomerDir.isEmpty())
        m_customerDataFolder = WithTrailingSeparator(options.CustomerDir);

    // Languages, client identity and the initial language.
    m_installationId = InstallationId(*m_store, [] { return QRandomGenerator::global()->generate(); });
    m_clientIdentity = ClientIdentity(ProgramVersion(), m_languageAbbreviation, m_installationId);
    m_language = std::make_unique<LanguageState>(ProgramStrings::FromCatalogue(m_catalogue));
    m_language->SetForceHttps(m_prefs.ForceHTTPS);
    LanguagePreferences languagePrefs;
    languagePrefs.OverwriteLanguage = m_prefs.OverwriteLanguage2018_03;
    languagePrefs.OverwriteLanguageIndex = m_prefs.OverwriteLanguageIndex;
    const int position = DefaultLanguageIndex(languagePrefs, m_languageAbbreviation);
    // Descriptions and tree names follow a language switch once the model exists.
    m_language->AddLanguageObserver([this](const LanguageState& language) {
        if (!m_modelBuilt)
            return;
        TranslateDescriptions(m_list, m_catalogue, language.ProductStringBlock());
        RenameTreeNodes(m_tree, m_catalogue, language.ProductStringBlock(),
            language.ProgramString(ProgramStringLine::PhasedOutProducts));
    });
    // The services ask the site of the current language.
    m_language->AddLanguageObserver([this](const LanguageState&) { UpdateServices(); });
    // The language is applied after both observers are added. UpdateServices thus runs for the
    // start-up language, while the first observer returns early because no model exists yet.
    m_language->ApplyLanguage(position);
    UpdateCaptions();
    m_zoom = pardex::SetZoom(m_prefs.ZoomFactor);
    Phase("create");
}

// Only the first call does the work; each later call returns false at once.
bool MainFormState::FirstActivation()
{
    if (!m_firstActivationPending)
        return false;
    m_firstActivationPending = false;

    // Step 2 of the catalogue: archives, the other tables, the permitted lengths.
    CatalogueLoadOptions loadOptions = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
    loadOptions.ProgramFolder = m_programFolder;
    loadOptions.UserDataFolder = m_userDataFolder;
    loadOptions.DataSheetsAfterStart = true; // AfterFirstShown
    const CatalogueLoader loader(*m_source, loadOptions);
    loader.LoadStep2(m_catalogue);
    Phase("catalogue-step2");

    // The customer files: search keys, message file, additional information 1 … 9.
    LoadCustomerData();
    Phase("customer-data");

    // The product model in the start-up language's block and region.
    ProductModelSettings modelSettings;
    modelSettings.ProductStringBlock = m_language->ProductStringBlock();
    modelSettings.RegionIndex = RegionIndexForLanguage(m_language->Position());
    modelSettings.Range = ProductRangeFromSetting(m_prefs.ProductRange);
    modelSettings.OutdatedProductsEnabled = m_prefs.OutdatedProducts;
    m_modelRange = BuildProductModel(m_catalogue, modelSettings, Customer(), m_list).Range;
    m_modelBuilt = true;
    // After the build every top-level row counts as shown.
    m_filters.ShownRowCount = m_list.TopLevelCount();
    Phase("model");

    m_search.SetMatchcode(m_prefs.Matchcode);
    m_search.SetCustomerSearchKeys(Customer().SearchKeys()); // customer numbers are searched too
    m_driver.SetOnline(m_online);
    m_driver.SetLiveIdSearch(m_prefs.LiveIDSearch);
    LastSearch last;
    last.ID1 = m_prefs.LastID1;
    last.ID2 = m_prefs.LastID2;
    last.X = m_prefs.LastX;
    last.PartNo = m_prefs.LastPartNo;
    m_search.DeferIndex(); // built once the window is shown (AfterFirstShown)
    m_driver.StartupSearch(last);
    // A first start (no stored input) shows the type code of the product it shows.
    if (m_inputs.EditID1.isEmpty() && m_list.FocusedRow() != NoRow)
        m_inputs.EditID1 = m_list.Record(m_list.FocusedRow()).TypeCode;
    Phase("startup-search");

    // The product tree; its first node is selected without filtering the list.
    ProductTreeSettings treeSettings;
    treeSettings.ProductStringBlock = m_language->ProductStringBlock();
    treeSettings.PhasedOutName = m_language->ProgramString(ProgramStringLine::PhasedOutProducts);
    treeSettings.OutdatedProductsEnabled = m_prefs.OutdatedProducts;
    BuildProductTree(m_catalogue, treeSettings, Customer(), m_tree);
    // The tree's first node counts as chosen: filtering before any click filters the whole list.
    if (m_tree.NodeCount() > 0)
        m_lastChosenNode = m_tree.DisplayOrder().front();
    TreeFollowsFocusedRow(m_list, m_tree, m_filters);
    // When following the focused row leaves no node focused, the first node in display order is
    // focused instead.
    if (m_tree.FocusedNode() == NoTreeNode && m_tree.NodeCount() > 0)
        m_tree.SetFocusedNode(m_tree.DisplayOrder().front());
    m_filterControls = MakeFilterControls(Customer(), m_addInfoColumns);
    Phase("tree");

    ShowSelectedProduct(false);
    // The flag is set before the full render. From here on, Close writes preferences and
    // AfterFirstShown acts.
    m_startupCompleted = true;
    Render(ViewChange::Inputs | ViewChange::Detail | ViewChange::Zoom | ViewChange::Layout | ViewChange::Filters);
    return true;
}

void MainFormState::AfterFirstShown()
{
    // Runs once, and only after a completed start-up.
    if (!m_startupCompleted || m_shownOnce)
        return;
    m_shownOnce = true;
    m_search.PrepareIndex();
    CatalogueLoadOptions loadOptions = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
    loadOptions.ProgramFolder = m_programFolder;
    const bool expected = m_catalogue.LocalDataSheetsAvailable;
    CatalogueLoader(*m_source, loadOptions).OpenDataSheetArchive(m_catalogue);
    // The detail view is redrawn only when opening the archive changed whether local data sheets
    // are available.
    if (m_catalogue.LocalDataSheetsAvailable != expected) // an archive that cannot be used
        Render(ViewChange::Detail);
}

void MainFormState::UpdateServices()
{
    // A new service object is built for each language, carrying the current online state and the
    // client identity as user agent.
    ServiceContext context = ServiceContext::FromLanguage(
        m_language->Values(), m_language->ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current());
    context.Online = m_online;
    context.Http.UserAgent = m_clientIdentity.toUtf8();
    // Shared with look-ups still running on the worker: a language switch never pulls the
    // services from under them.
    auto services = std::make_shared<WebMakerServices>(std::move(context));
    m_services = services;
    // Without a connection at start-up nothing is asked (the look-ups would fail silently anyway).
    m_driver.SetSharedServices(m_online ? std::move(services) : nullptr);
}

bool MainFormState::Close()
{
    // Without a completed start-up nothing is written and closing is allowed.
    if (!m_startupCompleted)
        return true; // a start-up that did not complete never overwrites the stored preferences
    m_prefs.LastID1 = m_inputs.EditID1;
    m_prefs.LastID2 = m_inputs.EditID2;
    m_prefs.LastX = m_inputs.Edit_X;
    m_prefs.LastPartNo = m_detail.LabelPartNo;
    m_prefs.ZoomFactor = m_zoom.Position;
    // The observer writes its part, such as the history, into the store before the preferences.
    // The result is whether syncing the store succeeded.
    if (m_observer)
        m_observer->Closing(*m_store);
    WriteAppPreferences(*m_store, m_prefs);
    return m_store->Sync();
}

void MainFormState::InputEdited(InputBox box, const QString& text)
{
    // The ID boxes are kept upper-case. The length box keeps at most four characters, e.g. "12345"
    // becomes "1234".
    switch (box) {
    case InputBox::EditID1:
        m_inputs.EditID1 = text.toUpper();
        break;
    case InputBox::EditID2:
        m_inputs.EditID2 = text.toUpper();
        break;
    case InputBox::Edit_X:
        m_inputs.Edit_X = text.left(4);
        break;
    }
}

void MainFormState::EditKeyUp(InputKey key)
{
    // Key releases before the model exists change nothing and render nothing.
    if (!m_modelBuilt)
        return;
    m_driver.EditKeyUp(key);
    // After the live search of the driver (key table of the input boxes): a whole type code with
    // a length.
    if (key == InputKey::Other && !m_inputs.SearchDeferred && m_list.FocusedRow() == NoRow)
        SearchWholeTypeCode();
    Render(ViewChange::Inputs);
}

void MainFormState::EditKeyDown(InputKey key)
{
    m_driver.EditKeyDown(key, m_detail.HasProduct);
}

void MainFormState::EditDoubleClick()
{
    m_driver.EditDoubleClick();
}

bool MainFormState::ResultListKeyPress(QChar character)
{
    // Only a key the driver took causes a render of the inputs.
    const bool taken = m_driver.ResultListKeyPress(character);
    if (taken)
        Render(ViewChange::Inputs);
    return taken;
}

void MainFormState::ResultListKeyDown(InputKey key)
{
    m_driver.ResultListKeyDown(key);
}

void MainFormState::EditXKeyPress(InputKey key)
{
    if (!m_modelBuilt)
        return;
    m_driver.EditXKeyPress(key);
    Render(ViewChange::Inputs);
}

void MainFormState::EditXKeyUp()
{
    if (!m_modelBuilt)
        return;
    m_driver.EditXKeyUp();
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::LengthEdited(const QString& typeCode)
{
    m_detail.LabelTypeCode = typeCode;
}

void MainFormState::SelectAllInputText()
{
    if (m_view)
        m_view->SelectAllInputText();
}

// A whole type code with a length typed in ("PLM-32-120-KXV-A") names the template row
// "PLM-32-    -KXV-A", which the live search (prefixes only) cannot find: the whole-text search
// with its length pass finds it while the user keeps typing.
void MainFormState::SearchWholeTypeCode()
{
    const QString t = m_inputs.EditID1;
    if (t.isEmpty())
        return;
    // The search runs as if from the ID box, not the customer-number box.
    const bool found = m_search.FindInProductList(t, true, false);
    if (!found)
        return;
    // The whole-text search refreshed the detail view; the list shows every row again.
    m_filters.ShownRowCount = m_list.TopLevelCount();
    ShowSelectedProduct(false);
}

void MainFormState::ListRowActivated(RowId row)
{
    if (!m_list.IsRow(row))
        return;
    ProductListUpdate update(m_list);
    m_list.ClearSelection();
    m_list.SetFocusedRow(row);
    m_list.SetSelected(row, true);
    const ProductRecord& r = m_list.Record(row);
    // A group header is only focused and selected; the input boxes and detail view stay as they
    // were.
    if (!r.IsGroupHeader) {
        PutTypeCodeIntoInputs(r.TypeCode, m_inputs);
        ShowSelectedProduct(false);
    }
    ListFocusChanged();
}

void MainFormState::ListHeaderClicked(int column)
{
    if (column < 0 || column >= ProductColumnCount)
        return;
    const ProductColumn c = ProductColumn(column);
    SortDirection direction = SortDirection::Ascending;
    // A second click on a column sorted ascending sorts it descending; any other click sorts
    // ascending. Out-of-range columns are ignored.
    if (m_list.SortColumn() == c && m_list.SortOrder() == SortDirection::Ascending)
        direction = SortDirection::Descending;
    m_list.SetSortColumn(c, direction);
    if (m_list.FocusedRow() != NoRow)
        ScrollRowToCentre(m_list.FocusedRow());
}

void MainFormState::TreeNodeActivated(TreeNodeIndex node)
{
    if (!m_tree.IsNode(node))
        return;
    m_inputs.BtnAppDepot.Visible = false;
    m_tree.SetFocusedNode(node);
    // The last chosen node is what ApplyFilters and ReapplyTreeSelection later return the tree
    // focus to.
    m_lastChosenNode = node;
    m_listArea.CloseSummary();
    pardex::ApplyTreeSelection(m_list, m_tree, m_filters, m_inputs, Customer().SearchKeys(), true, *this);
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::ReapplyTreeSelection(bool keepTreeFocus, bool copyTypeToInput)
{
    // keepTreeFocus false moves the tree focus back to the last chosen node before the list is
    // selected again.
    if (!keepTreeFocus && m_tree.IsNode(m_lastChosenNode))
        m_tree.SetFocusedNode(m_lastChosenNode);
    pardex::ApplyTreeSelection(m_list, m_tree, m_filters, m_inputs, Customer().SearchKeys(), copyTypeToInput, *this);
    UpdateCounter();
}

void MainFormState::ApplyFilters()
{
    if (!m_modelBuilt)
        return;
    // The busy cursor spans both the filtering and the counter update.
    BusyCursor(true);
    if (m_tree.IsNode(m_lastChosenNode))
        m_tree.SetFocusedNode(m_lastChosenNode);
    pardex::ApplyFilters(m_list, m_tree, m_filters, m_inputs, Customer().SearchKeys(), *this);
    UpdateCounter();
    BusyCursor(false);
}

void MainFormState::UpdateCounter()
{
    m_detail.NoOfItemsInProductList = ProductCounterText(m_filters.ShownRowCount, m_list.TopLevelCount());
}

void MainFormState::SwitchTextFilter(TextFilterId filter, bool on)
{
    // Switching is ignored while the filter's panel is hidden, and when the filter is already in
    // the requested state.
    if (!m_filterControls.PanelShown(filter))
        return;
    TextFilter& f = m_filters.Filter(filter);
    if (f.On == on)
        return;
    f.On = on;
    Render(ViewChange::Filters);
    // Switching on focuses the filter's box and filters the list. Switching off, once the model
    // exists, reselects the last chosen tree node and copies its type into the inputs.
    if (on) {
        if (m_view)
            m_view->FocusFilterBox(filter);
        ApplyFilters();
    } else if (m_modelBuilt) {
        ReapplyTreeSelection(false, true);
    }
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::FilterTextEdited(TextFilterId filter, const QString& text)
{
    TextFilter& f = m_filters.Filter(filter);
    // The stored text is upper-case. A text differing only in case is treated as unchanged, and a
    // filter that is off keeps the text without filtering.
    const QString upper = text.toUpper();
    if (f.Text == upper)
        return;
    f.Text = upper;
    if (!f.On)
        return;
    ApplyFilters();
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::ToggleCoreRangeFilter()
{
    m_filters.BtnFilterCoreRange = !m_filters.BtnFilterCoreRange;
    Render(ViewChange::Filters);
    if (m_modelBuilt)
        ReapplyTreeSelection(false, true);
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::ToggleProductFilter(int filter)
{
    // Filters are numbered from 1, so filter 1 is slot 0. Numbers outside 1..ProductFilterCount,
    // or a hidden button, are ignored.
    if (filter < 1 || filter > ProductFilterCount || !m_filterControls.BtnFilterProductList[size_t(filter - 1)].Visible)
        return;
    bool& down = m_filters.BtnFilterProductList[size_t(filter - 1)];
    down = !down;
    Render(ViewChange::Filters);
    if (m_modelBuilt)
        ReapplyTreeSelection(false, true);
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::ToggleAddSearchKeyFilter()
{
    if (!m_filterControls.BtnFilterByAddSearchKey.Visible)
        return;
    m_filters.BtnFilterByAddSearchKey = !m_filters.BtnFilterByAddSearchKey;
    Render(ViewChange::Filters);
    // Unlike the other filter toggles, this one reselects the tree without copying a type into the
    // input boxes.
    if (m_modelBuilt)
        ReapplyTreeSelection(false, false);
    Render(ViewChange::Inputs | ViewChange::Detail);
}

// A search that found a product switched the filter off: its panel narrows. The list stays as
// the search left it (every row shown, the found row focused); selecting the tree node again
// here would hide the found row whenever it lies outside the last chosen node.
void MainFormState::TextFilterSwitchedOff(TextFilterId filter)
{
    Q_UNUSED(filter);
    Render(ViewChange::Filters);
}

void MainFormState::BusyCursor(bool on)
{
    if (m_view)
        m_view->BusyCursor(on);
}

const CustomerDataSource& MainFormState::Customer() const
{
    // Before LoadCustomerData the empty source m_noCustomerData answers, so callers never need to
    // test for null.
    if (m_customerFiles)
        return *m_customerFiles;
    return m_noCustomerData;
}

CustomerDataSource& MainFormState::Customer()
{
    if (m_customerFiles)
        return *m_customerFiles;
    return m_noCustomerData;
}

void MainFormState::LoadCustomerData()
{
    const DealerEdition& dealer = BuildDealerEdition();
    // A dealer number enters the key derivation only in the dealer edition.
    const CipherKeys keys = CipherKeys::Derive(SiteSettings::Current(), UserIdentity::Current(), m_internalUser,
        dealer.IsDealerEdition() ? std::optional<qint64>(dealer.DealerNumber) : std::nullopt);
    m_customerFiles = std::make_unique<CustomerData>(m_customerDataFolder, keys);
    CustomerData& data = *m_customerFiles;
    data.LoadSearchKeys();
    data.LoadAdditionalMessage();
    // Search keys and the message file always load. Each additional-information file 1 to
    // AddInfoFilterCount loads unless all or that one is skipped by a switch.
    if (!m_switches.SkipAllAdditionalInformation) {
        for (int i = 1; i <= AddInfoFilterCount; ++i)
            if (!m_switches.SkipAdditionalInformation[size_t(i - 1)])
                data.LoadAdditionalInformation(i);
    }
    for (int i = 1; i <= AddInfoFilterCount; ++i) {
        const AddInfoColumn& column = data.Column(i);
        AddInfoColumnLook& look = m_addInfoColumns[size_t(i - 1)];
        // Every column's look is reset and copied, including skipped ones, so no look from an
        // earlier load remains.
        look = AddInfoColumnLook();
        look.Active = column.Active;
        look.Title = DisplayExcerpt(column.Title, DisplayTextMaximum, 1);
        look.EmptyValue = column.EmptyValue;
        look.Colour = QColor(column.Colour);
        look.AlignLeft = column.AlignLeft;
        look.ShowFilter = column.ShowFilter;
    }
    // Column 0 stands for the message file.
    m_messageActive = data.Column(0).Active;

    // Each expired file is named once per start; it is still used.
    ExpiryReminders shown;
    for (const CustomerFileReport& report : data.Reports()) {
        if (report.Expiry.Status != ExpiryCheck::State::Expired)
            continue;
        if (shown.ShouldShow(data.Folder() + u'/' + report.FileName))
            m_expiryReminders.append(
                {DisplayExcerpt(report.Expiry.Title, DisplayTextMaximum, 1), DisplayExcerpt(report.Expiry.Text)});
    }
}

bool MainFormState::ApplyLanguage(int position)
{
    // Returns false with nothing changed when there is no language, the position is the current
    // one, or applying it fails. Otherwise the choice is stored as a preference override.
    if (!m_language || position == m_language->Position())
        return false;
    if (!m_language->ApplyLanguage(position))
        return false;
    m_prefs.OverwriteLanguage2018_03 = true;
    m_prefs.OverwriteLanguageIndex = position;
    UpdateCaptions();
    if (m_modelBuilt)
        ShowSelectedProduct(false);
    Render(ViewChange::Language | ViewChange::Detail);
    return true;
}

void MainFormState::SetZoom(int position)
{
    m_zoom = pardex::SetZoom(position);
    // The preference stores the position SetZoom returned, not the one asked for.
    m_prefs.ZoomFactor = m_zoom.Position;
    Render(ViewChange::Zoom);
}

// ---- selection, expansion and pictures of the list: ListAreaState ----

void MainFormState::ListSelectionChanged(const std::vector<RowId>& selected, RowId current)
{
    m_listArea.ListSelectionChanged(selected, current);
}

void MainFormState::ListClicked(RowId row, int column, int y, bool onExpandButton)
{
    m_listArea.ListClicked(row, column, y, onExpandButton);
}

void MainFormState::ListCursorKeyUp()
{
    m_listArea.ListCursorKeyUp();
}

void MainFormState::SelectAllRows()
{
    m_listArea.SelectAllRows();
}

void MainFormState::ShowSelectionSummary()
{
    m_listArea.ShowSelectionSummary();
}

void MainFormState::ExpandRow(RowId row)
{
    if (m_modelBuilt)
        m_listArea.ExpandRow(row);
}

void MainFormState::CollapseRow(RowId row)
{
    m_listArea.CollapseRow(row);
}

void MainFormState::ListHover(RowId row, int column)
{
    m_listArea.ListHover(row, column);
}

QImage MainFormState::LineDrawing(const ProductRecord& record)
{
    return m_listArea.LineDrawing(record);
}

const LanguageState& MainFormState::LanguageOfList() const
{
    return *m_language;
}

void MainFormState::ShowRowProduct(RowId row)
{
    PutTypeCodeIntoInputs(m_list.Record(row).TypeCode, m_inputs);
    ShowSelectedProduct(false);
}

void MainFormState::SummaryOpened()
{
    m_detail.Panel_XLengthVisible = false;
    m_detail.PanelOutdatedProductsVisible = false;
}

void MainFormState::HideAppButton()
{
    m_inputs.BtnAppDepot.Visible = false;
}

ExpansionContext MainFormState::RowExpansionContext()
{
    ExpansionContext context;
    context.SearchKeys = Customer().SearchKeys();
    context.Services = Expansion();
    context.EditID1 = m_inputs.EditID1;
    context.EditID2 = m_inputs.EditID2;
    context.EditID2Visible = m_inputs.EditID2Visible;
    context.SparePartsCaption = m_language->ProgramString(LineSpareParts);
    return context;
}

void MainFormState::SetExpansionServices(std::unique_ptr<ExpansionServices> services)
{
    m_expansionServices = std::move(services);
}

ExpansionServices* MainFormState::Expansion()
{
    // Services set from outside take priority. Offline or before Create there are none. Otherwise
    // each call builds new web services from the current language, site and date, replacing the
    // previous ones.
    if (m_expansionServices)
        return m_expansionServices.get();
    if (!m_online || !m_language)
        return nullptr;
    const SiteSettings& site = SiteSettings::Current();
    const LanguageValues& values = m_language->Values();
    const LinkContext links = LinkContext::From(
        values, site, ProductRangeFromSetting(m_prefs.ProductRange), QDate::currentDate(), QLocale());
    WebExpansionServices::Context context;
    context.SiteBase = values.SiteBase;
    context.ServiceUser = links.ServiceUser;
    context.LegacyLanguageCode = values.ShortLanguage;
    context.Http.UserAgent = m_clientIdentity.toUtf8();
    m_webExpansion = std::make_unique<WebExpansionServices>(std::move(context));
    return m_webExpansion.get();
}

QString MainFormState::AutoFitCaption() const
{
    return m_language ? m_language->ProgramString(LineAutoFit) : QString();
}

RowPaintContext MainFormState::PaintContext() const
{
    RowPaintContext context;
    context.SearchKeys = Customer().SearchKeys();
    context.Additional = Customer().AdditionalProductData();
    context.AddInfoColumns = &m_addInfoColumns;
    return context;
}

void MainFormState::UpdateCaptions()
{
    const LanguageState& l = *m_language;
    m_captions.LanguageNames.clear();
    for (const QString& name : l.Strings().LanguageNames())
        m_captions.LanguageNames.append(LanguageBoxName(name));
    m_captions.LabelLanguage = l.ProgramString(LineLanguage);
    m_captions.LabelSearch = l.ProgramString(LineSearch);
    m_captions.LabelPartNoCaption = l.ProgramString(LinePartNo);
    m_captions.LabelQuantity = l.ProgramString(LineQuantity);
    // Column 0 is a fixed star. Column 2 shares the part-number line with the part-number label.
    m_captions.ColumnCaptions[0] = QStringLiteral("★");
    m_captions.ColumnCaptions[1] = l.ProgramString(LineType);
    m_captions.ColumnCaptions[2] = l.ProgramString(LinePartNo);
    m_captions.ColumnCaptions[3] = l.ProgramString(LineDesignation);
    m_captions.ColumnCaptions[4] = l.ProgramString(LinePU);
}

void MainFormState::ListFocusChanged()
{
    // The tree selection follows the list's focused row, using the current filters.
    TreeFollowsFocusedRow(m_list, m_tree, m_filters);
}

void MainFormState::MoveFocus(FocusTarget target)
{
    if (m_view)
        m_view->MoveFocus(target);
}

void MainFormState::ScrollRowToCentre(RowId row)
{
    if (m_view)
        m_view->ScrollRowToCentre(row);
}

void MainFormState::Render(ViewChanges changes)
{
    // Without a view every change is dropped; none is kept for a view set later.
    if (m_view)
        m_view->Render(changes);
}

} // namespace pardex
