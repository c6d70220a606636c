#pragma once
// The main window's core: everything the window shows, as plain data, and every operation on it.
// It carries the create handler and the once-only first activation in their orders, the close
// handler, the language switch, the search input, the list and tree events and the zoom. The
// widgets of src/app/ui render this state and forward user events; they decide nothing.

#include "app/AdditionalSettings.h"
#include "app/AppPreferences.h"
#include "app/ConfigurationCheckState.h"
#include "app/ListAreaState.h"
#include "app/MainFormObserver.h"
#include "app/ViewChanges.h"
#include "base/Environment.h"
#include "base/PreferenceStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProductList.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"
#include "catalogue/TableSource.h"
#include "detail/ArchivePictures.h"
#include "detail/DetailView.h"
#include "detail/DetailViewState.h"
#include "detail/OnlineSearch.h"
#include "search/FilterControls.h"
#include "search/OnlineLookups.h"
#include "search/ProductSearch.h"
#include "search/ResultList.h"
#include "search/RowExpansion.h"
#include "search/SearchDriver.h"
#include "search/SearchState.h"
#include "search/SelectionSummary.h"
#include "services/MakerServices.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pardex {

class CustomerData;
class StartupReport;

// How the program was started.
struct StartupOptions {
    QStringList Arguments; // the command line (switches "S", "N", "1" ... "9")
    QString CatalogueDir; // "--catalogue-dir"; empty: PARDEX_CATALOGUE_DIR, else the embedded catalogue
    // "--customer-dir": the customer-data folder instead of the program folder or the folder of
    // "FolderLocation" in "AdditionalSettings.txt".
    QString CustomerDir;
    QString ProgramFolder; // folder of the executable
    QString UserDataFolder; // empty: DefaultUserDataFolder()
    // The preference store; null: the store of the current user.
    std::unique_ptr<PreferenceStore> Store;
    StartupReport* Report = nullptr; // phase timing for --startup-report; not owned
    // The fact Online; unset: the system's connection state at start-up (the demo mode sets it,
    // since its services run on this machine).
    std::optional<bool> Online;
};

// The captions of the main window in the current language.
struct MainFormCaptions {
    QStringList LanguageNames; // entries of LanguageCB
    QString LabelLanguage; // "Language"
    QString LabelSearch; // "Search"
    QString LabelPartNoCaption; // "Part no."
    QString LabelQuantity; // "Quantity"
    QString ColumnCaptions[5]; // columns 0-4: "★", "Type", "PartNo", "Description", "PU"
};

// The view of the main window, told what to render.
class MainFormView {
public:
    virtual ~MainFormView() = default;
    virtual void Render(ViewChanges changes) = 0;
    virtual void ScrollRowToCentre(RowId row) { Q_UNUSED(row); }
    // The key table sends the keyboard focus elsewhere (the list, the quantity box, EditID1,
    // Edit_X). A search itself never moves the keyboard focus: it moves the list's current row.
    virtual void MoveFocus(FocusTarget target) { Q_UNUSED(target); }
    // The whole text of the input box that has the focus is selected.
    virtual void SelectAllInputText() { }
    // A text filter was switched on: its box takes the keyboard focus.
    virtual void FocusFilterBox(TextFilterId filter) { Q_UNUSED(filter); }
    // The hourglass cursor while the list is filtered.
    virtual void BusyCursor(bool on) { Q_UNUSED(on); }
};

// The reminder of a customer file whose "ExpirationDate" has passed, shown once per start.
struct ExpiryReminder {
    QString Title;
    QString Text;
};

// The input boxes the view forwards edits of.
enum class InputBox { EditID1, EditID2, Edit_X };

class MainFormState : private SearchDriverEvents, private TreeSelectionEvents, private ListAreaHost {
public:
    MainFormState();
    ~MainFormState() override;
    MainFormState(const MainFormState&) = delete;
    MainFormState& operator=(const MainFormState&) = delete;

    void SetView(MainFormView* view) { m_view = view; }
    // The history and the clipboard monitor (MainFormFeatures); not owned.
    void SetObserver(MainFormObserver* observer) { m_observer = observer; }

    // --- Life cycle ---------------------------------------------------------------------------
    // The create handler: folders, switches, InternalUser, preferences, AdditionalSettings.txt,
    // catalogue step 1 (part numbers and program strings), the language. Throws CatalogueError
    // when the catalogue cannot be read.
    void Create(StartupOptions options);
    // The first activation: catalogue step 2, the product model, the last search, the product
    // tree and the details of the focused product. Runs once; later calls return false.
    bool FirstActivation();
    // Once the first window is on the screen: what it does not show (the data-sheet archive, read
    // only when a data sheet is opened, and the search index the start-up search did without).
    // Runs once; the window calls it before it handles input.
    void AfterFirstShown();
    // The close handler: writes the preferences, but only after a completed start-up. False when
    // they could not be stored (the store's SyncError says why); calling it again retries.
    bool Close();
    bool StartupCompleted() const { return m_startupCompleted; }

    // --- Events -------------------------------------------------------------------------------
    // The text of an input box changed (EditID1 and EditID2 take upper-case input).
    void InputEdited(InputBox box, const QString& text);
    // The keys of the input boxes and the list, passed on to the search driver's key table.
    // A key released in EditID1 or EditID2 runs the live search.
    void EditKeyUp(InputKey key);
    void EditKeyDown(InputKey key);
    // A double-click into EditID1 or EditID2 selects the whole text of the box.
    void EditDoubleClick();
    // A printable character typed in the list starts a new input; true when it was taken.
    bool ResultListKeyPress(QChar character);
    void ResultListKeyDown(InputKey key);
    void EditXKeyPress(InputKey key);
    void EditXKeyUp();
    // A click or a cursor move in the list made row the single selected, focused row.
    void ListRowActivated(RowId row);
    // A click on a column header: sort by it; a second click on the same column reverses.
    void ListHeaderClicked(int column);
    // A click or a key in the tree focused node.
    void TreeNodeActivated(TreeNodeIndex node);
    // The language box's change handler. The language picked is the start-up language of the
    // next run ("OverwriteLanguage2018_03", "OverwriteLanguageIndex") until the settings dialog's
    // OverwriteLanguage is unticked.
    bool ApplyLanguage(int position);
    // The zoom slider; the stored "ZoomFactor" follows.
    void SetZoom(int position);
    // A click on the ON or OFF image of a text filter: on widens its panel, gives its box the
    // focus and filters; off narrows the panel and applies the tree selection again.
    void SwitchTextFilter(TextFilterId filter, bool on);
    // The change handler of the filter boxes (the text is taken in upper case); filters while on.
    void FilterTextEdited(TextFilterId filter, const QString& text);
    // The filter buttons toggle their down state and apply the tree selection again.
    void ToggleCoreRangeFilter();
    void ToggleProductFilter(int filter); // 1 … 9; a hidden button does nothing
    void ToggleAddSearchKeyFilter();
    // The search button: hands the product page (or the support search for the typed text) to
    // opener. Returns the address opened, or empty.
    QString OpenOnlineSearch(const UrlOpener& opener);
    // The address the search button opens (an http or https address), or empty.
    QString OnlineSearchAddress() const;
    // The customer-number box (CustNoCB): key index of the search-key list selected.
    void CustomerNumberSelected(int index);

    // --- Selection, expansion and pictures of the list ---------------------------------------
    // The view's selection changed (mouse, Shift/Ctrl keys): the core's selection and focused row
    // follow it.
    void ListSelectionChanged(const std::vector<RowId>& selected, RowId current);
    // A click into the list at row and column; y is the click's height in the list viewport. A
    // click into column 0 opens the colour legend, any other click closes it. A click that only hit
    // an expand button is otherwise ignored; every other click runs ShowSelectionSummary.
    void ListClicked(RowId row, int column, int y, bool onExpandButton);
    // Up or Down (and the other cursor keys moving the focused row) released in the list.
    void ListCursorKeyUp();
    // Ctrl+A: selects every shown row; the summary follows while fewer than 10,000 are selected.
    void SelectAllRows();
    // The click handling of the list: the multi-selection summary, or for one row its product.
    void ShowSelectionSummary();
    // Expanding a row (the list's expanding event): focuses it when it is not focused, then fills
    // its children (ExpandRow of the result list).
    void ExpandRow(RowId row);
    void CollapseRow(RowId row);
    // The mouse rests on row and column (NoRow / -1: left the list).
    void ListHover(RowId row, int column);
    // The line drawing of column 14 for a row; null when there is none or no local archive.
    QImage LineDrawing(const ProductRecord& record);
    // Replaces the runner of the live search's online look-ups (tests); null: they run synchronously.
    void SetLookupRunner(std::unique_ptr<LookupRunner> runner);
    // Replaces the web services asked on expansion (tests); null restores the maker's services.
    void SetExpansionServices(std::unique_ptr<ExpansionServices> services);
    const SelectionSummary& Summary() const { return m_listArea.Summary(); }
    const ColourLegendState& Legend() const { return m_listArea.Legend(); }
    const HoverPictureState& Hover() const { return m_listArea.Hover(); }
    // Column 14 is shown while the local picture archive is open.
    bool PictureColumnVisible() const { return m_catalogue.LocalPicturesAvailable; }
    // Caption of the list's context-menu item MNUAutoFitColumnWidthProductList.
    QString AutoFitCaption() const;

    // --- State --------------------------------------------------------------------------------
    const Catalogue& CatalogueData() const { return m_catalogue; }
    ProductList& List() { return m_list; }
    ProductTree& Tree() { return m_tree; }
    const SearchInputs& Inputs() const { return m_inputs; }
    const ListFilters& Filters() const { return m_filters; }
    const DetailView& Detail() const { return m_detail; }
    const ZoomState& Zoom() const { return m_zoom; }
    const MainFormCaptions& Captions() const { return m_captions; }
    const LanguageState& Language() const { return *m_language; }
    int LanguagePosition() const { return m_language ? m_language->Position() : -1; }
    bool RightToLeft() const { return m_language && m_language->RightToLeft(); }
    RowPaintContext PaintContext() const;
    // The filter bar's buttons and fields, from the loaded customer data.
    const FilterControls& FilterBar() const { return m_filterControls; }
    // Additional-information columns 1 … 9 ([i - 1]) as the loaded files define them.
    const std::array<AddInfoColumnLook, AddInfoFilterCount>& AddInfoColumns() const { return m_addInfoColumns; }
    // The customer data read at the first activation; nullptr before.
    const CustomerData* CustomerFiles() const override { return m_customerFiles.get(); }
    // The customer data for the customer-key dialog's write-back; nullptr before the first activation.
    CustomerData* EditableCustomerFiles() { return m_customerFiles.get(); }
    // The model's view of the customer data (nothing before the first activation).
    const CustomerDataSource& Customer() const;
    CustomerDataSource& Customer();
    // Label_Add_Message: the message of the shown product while a message file is loaded.
    bool MessageActive() const { return m_messageActive; }
    const QString& LabelAddMessage() const { return m_labelAddMessage; }
    // The selected item of the customer-number box: the key chosen there while its product is
    // shown, else the first key of the shown product, else -1 (the box shows the keys'
    // description).
    int CustomerNumberIndex() const { return m_customerNumberIndex; }
    // The product key the live search resolved last (shown while EditID1 holds its result).
    const ResolvedProductKey& ProductKey() const { return m_productKey; }
    // The result of the last configuration check (ConfigurationCheckState.h).
    ConfigCheckStatus& ConfigurationCheck() { return m_configCheck; }
    // The reminders of expired customer files found at start-up, each handed out once.
    QList<ExpiryReminder> TakeExpiryReminders() { return std::exchange(m_expiryReminders, {}); }
    // The preferences read at start-up; the view puts the layout values it owns here before Close.
    AppPreferences& Preferences() { return m_prefs; }
    PreferenceStore& Store() { return *m_store; }

    // Environment facts.
    const QString& ProgramFolder() const { return m_programFolder; }
    const QString& CustomerDataFolder() const { return m_customerDataFolder; }
    const QString& UserDataFolder() const { return m_userDataFolder; }
    const QString& TempFolder() const { return m_tempFolder; }
    bool InternalUser() const { return m_internalUser; }
    bool Online() const { return m_online; }
    const CommandLineSwitches& Switches() const { return m_switches; }
    const QString& InstallationIdValue() const { return m_installationId; }
    const QString& ClientIdentityValue() const { return m_clientIdentity; }
    const AdditionalSettings& Additional() const { return m_additional; }
    // The main window caption: "Pardex", or the product title while a product is shown.
    QString WindowTitle() const { return m_detail.WindowTitle; }

    // --- For the history and the clipboard monitor (MainFormFeatures) -------------------------
    SearchDriver& Driver() { return m_driver; }
    SearchInputs& EditableInputs() { return m_inputs; }
    void SetCustomerNumberIndex(int index) { m_customerNumberIndex = index; }
    void Refresh(ViewChanges changes) { Render(changes); }

private:
    LinkContext OnlineSearchLinks() const;
    OnlineSearchInput OnlineSearchOf() const;
    friend class MainWindowPartsList; // the parts-list area's view of this window
    friend class MainWindowSettings; // the settings dialog's view of this window
    friend class MainWindowStartup; // the late controls of the first activation

    // SearchDriverEvents
    void ShowSelectedProduct(bool fromCustomerNumberBox) override;
    void MoveFocus(FocusTarget target) override;
    void SelectAllInputText() override;
    void LengthEdited(const QString& typeCode) override;
    void ListFocusChanged() override;
    void ScrollRowToCentre(RowId row) override;
    void TextFilterSwitchedOff(TextFilterId filter) override;
    void BusyCursor(bool on) override;
    void LookupChanged() override;
    void ProductKeySearched(const QString& key, bool recognised) override;
    void LiveSearchFound() override
    {
        if (m_observer)
            m_observer->LiveSearchFound();
    }
    void ClipboardOwnChange() override
    {
        if (m_observer)
            m_observer->ClipboardOwnChange();
    }
    // TreeSelectionEvents
    void ShowSelectedProduct() override { ShowSelectedProduct(false); }
    // ListAreaHost
    const LanguageState& LanguageOfList() const override;
    RowPaintContext ListPaintContext() const override { return PaintContext(); }
    void ShowRowProduct(RowId row) override;
    void SummaryOpened() override;
    void HideAppButton() override;
    void ListRowFocused() override { ListFocusChanged(); }
    ExpansionContext RowExpansionContext() override;
    void RenderListArea(ViewChanges changes) override { Render(changes); }

    void LoadCustomerData();
    // The first customer key of the record's product, or -1.
    int CustomerKeyIndexOf(const ProductRecord& record) const;
    // ApplyTreeSelection: unless keepTreeFocus, the last node the user chose becomes the focused one.
    void ReapplyTreeSelection(bool keepTreeFocus, bool copyTypeToInput);
    void ApplyFilters();
    void UpdateCounter();

    void SearchWholeTypeCode();
    void UpdateServices(); // the maker's services of the current language's site
    ExpansionServices* Expansion();
    void UpdateCaptions();
    void Render(ViewChanges changes);
    void Phase(const char* name);

    MainFormView* m_view = nullptr;
    MainFormObserver* m_observer = nullptr;
    StartupReport* m_report = nullptr;
    std::unique_ptr<PreferenceStore> m_store;
    std::unique_ptr<TableSource> m_source;
    AppPreferences m_prefs;
    CommandLineSwitches m_switches;
    AdditionalSettings m_additional;
    QString m_programFolder, m_customerDataFolder, m_userDataFolder, m_tempFolder;
    QString m_installationId, m_clientIdentity, m_languageAbbreviation;
    bool m_internalUser = false;
    bool m_online = false;
    bool m_firstActivationPending = false;
    bool m_startupCompleted = false;
    bool m_shownOnce = false; // AfterFirstShown ran
    bool m_modelBuilt = false;
    ProductRange m_modelRange = ProductRange::WW; // the range the model was built with

    Catalogue m_catalogue;
    std::unique_ptr<LanguageState> m_language;
    EmptyCustomerData m_noCustomerData;
    std::unique_ptr<CustomerData> m_customerFiles;
    std::array<AddInfoColumnLook, AddInfoFilterCount> m_addInfoColumns;
    FilterControls m_filterControls;
    QList<ExpiryReminder> m_expiryReminders;
    bool m_messageActive = false;
    QString m_labelAddMessage;
    int m_customerNumberIndex = -1;
    ResolvedProductKey m_productKey;
    ConfigCheckStatus m_configCheck;
    TreeNodeIndex m_lastChosenNode = NoTreeNode; // the tree node the user last clicked or moved to
    RowId m_treeFollowedRow = NoRow; // the focused row the tree last followed
    ProductList m_list;
    ProductTree m_tree;
    SearchInputs m_inputs;
    ListFilters m_filters;
    ProductSearch m_search;
    SearchDriver m_driver;
    std::shared_ptr<WebMakerServices> m_services;
    DetailView m_detail;
    ZoomState m_zoom;
    MainFormCaptions m_captions;
    ListAreaState m_listArea; // selection, expansion and pictures of the list
    std::unique_ptr<ExpansionServices> m_expansionServices; // set by tests
    std::unique_ptr<ExpansionServices> m_webExpansion; // the maker's services, rebuilt per use
    // Last: destroyed first, so that no look-up result arrives at a driver that is gone.
    std::unique_ptr<LookupRunner> m_lookups;
};

} // namespace pardex
