#pragma once
// The choices of the export dialog (ExportForm) as core state: which lists, which line columns in
// which order, which link kinds and extra link languages, pictures, QR codes, data-sheet values and
// layout switches, with every coupling between the boxes, and their persistence in the preference
// store. The spreadsheet and HTML exporters read ExportOptions; the dialog renders ExportFormState
// and forwards the user's clicks to it.

#include <QString>
#include <QStringList>

#include <array>

namespace pardex {

class PreferenceStore;

inline constexpr int ExportColumnCount = 20; // list-view columns 0 … 19; "#" is never exported
inline constexpr int ExportLinkCount = 12;
inline constexpr int ExtraLinkLanguageSlots = 4;
inline constexpr int ExtraLinkLanguageChoices = 24;
inline constexpr int ExportListCount = 10;

// The twelve link kinds in their fixed order (ExportLinks).
enum class ExportLinkKind : int {
    Documentation = 0,
    Manual = 1,
    DataSheet = 2,
    Accessories = 3,
    Cad = 4,
    Photo = 5,
    Symbol = 6,
    LineDrawing = 7,
    SpareParts = 8,
    OnlineBasket = 9,
    Eplan = 10,
    ReliabilityDataSheet = 11,
};

// True for the kinds that are also exported for the extra languages: 0, 1, 2, 3, 8 and 11.
bool IsMultiLanguageLink(int kind);
// The icon file of the HTML table: "icon_doc.gif", …
QString ExportLinkIcon(int kind);

// True for the list-view columns that show additional information: 9, 10 and 13 … 19.
bool IsAddInfoColumn(int column);
// The additional-information number (1 … 9) of such a column; 0 for any other column.
int AddInfoNumberOfColumn(int column);

// The 24 languages of the extra-language boxes: their locale paths ("bg_bg" … "zh-tw_tw") and their
// display names, in the same order.
const QStringList& ExtraLanguageLocalePaths();
const QStringList& ExtraLanguageDisplayNames();

// One entry of ExportColumns: a list-view column, its caption, tick and whether it can be ticked.
struct ExportColumnEntry {
    int Column = 0;
    QString Caption;
    bool Checked = false;
    bool Enabled = true;
};

struct ExtraLinkLanguage {
    bool Checked = false;
    int ItemIndex = 0; // index into the 24 languages
};

// Everything the exporters read. The defaults are those of a fresh installation.
struct ExportOptions {
    std::array<bool, ExportListCount> Lists {}; // CBPartslist1 … CBPartslist10
    bool SelectAll = false; // CheckBoxSelectAll
    bool AllInOneTab = false; // CheckBoxAllInOneTab
    bool AllInOneEnabled = false; // more than one list ticked
    bool InColumn = false; // In_Column: the list name as an extra column
    bool InRow = false; // In_Row: the list name as a separator row
    bool Photo = false; // CB_Photo
    bool Drawing = true; // CB_Drawing
    bool Symbol = true; // CB_Symbol
    bool AsLinks = false; // CB_AsLinks
    bool ColourCodes = false; // CB_ColourCodes
    bool WithLineNumbers = false; // CBWithLineNumbers
    bool WithTableHeader = true; // CBWithTableHeader
    bool TypeLink = true; // CBTypeLink
    bool MultiLine = false; // CBMultiLine
    bool QRCodeLinks = false; // CBQRCodeLinksWanted
    bool QRCodeType = false; // CBQRCodeTypeWanted
    bool QRCodePartNo = false; // CBQRCodePartNoWanted
    bool QuickData = false; // CB_QuickData
    bool QuickDataSingleCell = false; // CB_QuickData_SingleCell
    bool AllLinks = false; // CB_AllLinks
    bool AllChecked = false; // CheckBoxAllChecked (shown state)
    bool SelItemsOnly = false; // CBSelItemsOnly
    bool BasketLink = true; // CBBasketLink
    std::array<ExportColumnEntry, ExportColumnCount> Columns; // ExportColumns, in their order
    std::array<bool, ExportLinkCount> Links {}; // ExportLinks
    std::array<ExtraLinkLanguage, ExtraLinkLanguageSlots> ExtraLanguages;

    ExportOptions();

    // All lists on one sheet: ticked and enabled.
    bool AllOnOneSheet() const { return AllInOneTab && AllInOneEnabled; }
    bool AnyLink() const;
    // The ticked entries' columns, in their order.
    QList<int> TickedColumns() const;
    // The position of a column in the list, or -1.
    int PositionOf(int column) const;
    // The extra languages ticked, as indexes into the 24 languages, in slot order.
    QList<int> TickedExtraLanguages() const;
};

// What the dialog shows for one export; set by the preparation of the spreadsheet and the HTML
// export before the dialog is shown.
struct ExportFormLayout {
    bool ForSpreadsheet = true;
    QString Caption; // the dialog's caption
    QString OkCaption;
    bool OutlookWordVisible = false;
    bool ListBoxesVisible = true;
    std::array<QString, ExportListCount> ListCaptions;
    bool MultiLineVisible = true;
    bool TypeLinkVisible = true;
    bool QRCodesVisible = true;
    bool QuickDataSingleCellVisible = true;
    bool QuickDataVisible = true;
    bool TableHeaderVisible = false;
    bool SelItemsOnlyVisible = false;
    QString SelItemsOnlyCaption;
    bool BasketLinkVisible = false;
};

// The dialog's result.
enum class ExportFormResult { Cancel, Ok, Outlook, Word };

// The dialog's state and its couplings. Every setter is what a click on that box does, including
// the boxes it ticks or clears in turn; changing a line-column, link or picture box re-evaluates
// CheckBoxAllChecked without running its own action.
class ExportFormState {
public:
    ExportFormState() = default;

    const ExportOptions& Options() const { return m_options; }
    const ExportFormLayout& Layout() const { return m_layout; }

    // ---- preparation before the dialog is shown
    // The spreadsheet export: the ten list boxes with the tab captions, only the current list
    // (1 … 10) ticked, select-all and all-in-one cleared.
    void PrepareForSpreadsheet(const std::array<QString, ExportListCount>& tabCaptions, int currentList,
        const QString& caption, const QString& okCaption);
    // The HTML table of a list of lineCount lines with selectedCount selected: the data-sheet
    // option only for fewer than 100 lines (otherwise hidden and cleared).
    void PrepareForHtml(
        qsizetype lineCount, qsizetype selectedCount, const QString& copyLabel, const QString& selectionLabel);

    // ---- the boxes
    void SetListChecked(int n, bool checked); // n = 1 … 10
    void SetSelectAll(bool checked);
    void SetAllInOneTab(bool checked);
    void SetInColumn(bool checked);
    void SetInRow(bool checked);
    void SetPhoto(bool checked);
    void SetDrawing(bool checked);
    void SetSymbol(bool checked);
    void SetAsLinks(bool checked) { m_options.AsLinks = checked; }
    void SetColourCodes(bool checked) { m_options.ColourCodes = checked; }
    void ToggleColourCodes() { m_options.ColourCodes = !m_options.ColourCodes; } // the legend labels
    void SetWithLineNumbers(bool checked) { m_options.WithLineNumbers = checked; }
    void SetWithTableHeader(bool checked) { m_options.WithTableHeader = checked; }
    void SetTypeLink(bool checked) { m_options.TypeLink = checked; }
    void SetMultiLine(bool checked) { m_options.MultiLine = checked; }
    void SetQRCodeLinks(bool checked) { m_options.QRCodeLinks = checked; }
    void SetQRCodeType(bool checked) { m_options.QRCodeType = checked; }
    void SetQRCodePartNo(bool checked) { m_options.QRCodePartNo = checked; }
    void SetQuickData(bool checked);
    void SetQuickDataSingleCell(bool checked);
    void SetSelItemsOnly(bool checked) { m_options.SelItemsOnly = checked; }
    void SetBasketLink(bool checked) { m_options.BasketLink = checked; }
    void SetAllLinks(bool checked);
    void SetAllChecked(bool checked);
    void SetColumnChecked(int position, bool checked);
    void SetLinkChecked(int kind, bool checked);
    void SetExtraLanguageChecked(int slot, bool checked);
    void SetExtraLanguageItem(int slot, int itemIndex);
    // A language box can be changed only while its check box is ticked.
    bool ExtraLanguageBoxEnabled(int slot) const { return m_options.ExtraLanguages[size_t(slot)].Checked; }
    // The up and down buttons: move the entry at position by one place; returns its new position.
    int MoveColumnUp(int position);
    int MoveColumnDown(int position);

    // The captions of the columns by column index (0 … 19), e.g. after a language change or once
    // the additional information is loaded. An entry with an empty caption is disabled, except at
    // the first position.
    void SetColumnCaptions(const std::array<QString, ExportColumnCount>& captions);

    // Whether CheckBoxAllChecked shows ticked: positions 0 … 11, link kinds 1 … 10, symbol and drawing.
    bool AllCheckedShouldShow() const;

    // ---- persistence
    // Start-up: the column order from "SortExp" + i, the ticks from "Exp" + i (additional
    // information only where enabled) and every other option with its default.
    void ReadPreferences(const PreferenceStore& store, const std::array<QString, ExportColumnCount>& captions);
    // Exit: every option, "Exp" + i and "SortExp" + i for every position.
    void WritePreferences(PreferenceStore& store) const;

    // Sets the whole options at once (the command-line tool); the dialog never uses it.
    ExportOptions& MutableOptions() { return m_options; }

private:
    void Reevaluate() { m_options.AllChecked = AllCheckedShouldShow(); }
    void UpdateAllInOneEnabled();
    void ApplyEnabled();

    ExportOptions m_options;
    ExportFormLayout m_layout;
};

} // namespace pardex
