/*
 * Holds the model behind the export dialog: fixed tables for link kinds, column numbers and extra
 * languages, the default ExportOptions, and ExportFormState, which changes options box by box and
 * keeps coupled boxes consistent. A dialog prepares the state for the spreadsheet or the HTML
 * export, supplies captions through SetColumnCaptions or ReadPreferences, and then applies box
 * changes. The Enabled flags are recomputed from captions and positions by SetColumnCaptions,
 * ReadPreferences and the column moves, and SetColumnChecked respects them. WritePreferences
 * stores the options under the same keys that ReadPreferences reads.
 */
#include "export/ExportOptions.h"

#include "base/PreferenceStore.h"

#include <algorithm>

namespace pardex {

namespace {

// The four extra-language boxes start with Spanish, French, Italian and Japanese.
constexpr std::array<int, ExtraLinkLanguageSlots> DefaultExtraLanguages = {5, 6, 9, 10};

// Builds numbered preference keys, e.g. Numbered("SortExp", 3) gives "SortExp3".
QString Numbered(const char* name, int n)
{
    return QLatin1String(name) + QString::number(n);
}

} // namespace

bool IsMultiLanguageLink(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 8 || kind == 11;
}

QString ExportLinkIcon(int kind)
{
    static const char* const Icons[ExportLinkCount] = {"icon_doc.gif", "icon_catalog.gif", "icon_file.gif",
        "icon_accessories.gif", "icon_cad.gif", "icon_image.gif", "icon_options.gif", "icon_product.gif",
        "icon_tool.gif", "icon_cart.gif", "icon_link_external.gif", "icon_file.gif"};
    // The table is indexed by link kind. A kind outside 0 … ExportLinkCount - 1 gives an empty
    // name instead of reading past the table.
    return kind >= 0 && kind < ExportLinkCount ? QLatin1String(Icons[kind]) : QString();
}

bool IsAddInfoColumn(int column)
{
    return AddInfoNumberOfColumn(column) != 0;
}

int AddInfoNumberOfColumn(int column)
{
    // Columns 9 and 10 are information columns 1 and 2, and columns 13 to 19 are 3 to 9, e.g. 13
    // gives 3 and 19 gives 9. Columns 11 and 12 hold the customer number and packaging unit. A
    // result of 0 means the column is not an additional-information column.
    if (column == 9 || column == 10)
        return column - 8;
    if (column >= 13 && column <= 19)
        return column - 10;
    return 0;
}

const QStringList& ExtraLanguageLocalePaths()
{
    // Entry i here and entry i in ExtraLanguageDisplayNames name the same language, and ItemIndex
    // indexes both, so the two lists must change together and keep the same order.
    static const QStringList paths = {
        QStringLiteral("bg_bg"),
        QStringLiteral("cs_cz"),
        QStringLiteral("de_de"),
        QStringLiteral("en-gb_gb"),
        QStringLiteral("en-us_us"),
        QStringLiteral("es_es"),
        QStringLiteral("fr_fr"),
        QStringLiteral("hr_hr"),
        QStringLiteral("hu_hu"),
        QStringLiteral("it_it"),
        QStringLiteral("ja_jp"),
        QStringLiteral("ko_kr"),
        QStringLiteral("lt_lt"),
        QStringLiteral("lv_lv"),
        QStringLiteral("nl-be_be"),
        QStringLiteral("pl_pl"),
        QStringLiteral("pt-br_br"),
        QStringLiteral("ro_ro"),
        QStringLiteral("ru_ru"),
        QStringLiteral("sk_sk"),
        QStringLiteral("sl_si"),
        QStringLiteral("tr_tr"),
        QStringLiteral("zh-cn_cn"),
        QStringLiteral("zh-tw_tw"),
    };
    return paths;
}

const QStringList& ExtraLanguageDisplayNames()
{
    static const QStringList names = {
        QStringLiteral("Bulgarian"),
        QStringLiteral("Czech"),
        QStringLiteral("German"),
        QStringLiteral("English (United Kingdom)"),
        QStringLiteral("English (United States)"),
        QStringLiteral("Spanish"),
        QStringLiteral("French"),
        QStringLiteral("Croatian"),
        QStringLiteral("Hungarian"),
        QStringLiteral("Italian"),
        QStringLiteral("Japanese"),
        QStringLiteral("Korean"),
        QStringLiteral("Lithuanian"),
        QStringLiteral("Latvian"),
        QStringLiteral("Dutch (Belgium)"),
        QStringLiteral("Polish"),
        QStringLiteral("Portuguese (Brazil)"),
        QStringLiteral("Romanian"),
        QStringLiteral("Russian"),
        QStringLiteral("Slovak"),
        QStringLiteral("Slovenian"),
        QStringLiteral("Turkish"),
        QStringLiteral("Chinese (Simplified)"),
        QStringLiteral("Chinese (Traditional)"),
    };
    return names;
}

ExportOptions::ExportOptions()
{
    // Columns start in identity order, with positions 0 to 4 ticked: quantity, part number, type,
    // designation and ID1.
    for (int i = 0; i < ExportColumnCount; ++i) {
        Columns[size_t(i)].Column = i;
        Columns[size_t(i)].Checked = i <= 4;
    }
    for (int slot = 0; slot < ExtraLinkLanguageSlots; ++slot)
        ExtraLanguages[size_t(slot)].ItemIndex = DefaultExtraLanguages[size_t(slot)];
}

bool ExportOptions::AnyLink() const
{
    return std::any_of(Links.begin(), Links.end(), [](bool b) { return b; });
}

QList<int> ExportOptions::TickedColumns() const
{
    QList<int> out;
    // Returns column numbers in display-position order, not in ascending order.
    for (const ExportColumnEntry& e : Columns)
        if (e.Checked)
            out.append(e.Column);
    return out;
}

int ExportOptions::PositionOf(int column) const
{
    // Searches the positions one by one and returns -1 when no entry holds the column.
    for (int i = 0; i < ExportColumnCount; ++i)
        if (Columns[size_t(i)].Column == column)
            return i;
    return -1;
}

QList<int> ExportOptions::TickedExtraLanguages() const
{
    QList<int> out;
    // A slot counts only when it is ticked and its index names one of the choices; a slot with an
    // out-of-range index is skipped.
    for (const ExtraLinkLanguage& l : ExtraLanguages)
        if (l.Checked && l.ItemIndex >= 0 && l.ItemIndex < ExtraLinkLanguageChoices)
            out.append(l.ItemIndex);
    return out;
}

// ---- preparation ---------------------------------------------------------------------------------

void ExportFormState::PrepareForSpreadsheet(const std::array<QString, ExportListCount>& tabCaptions, int currentList,
    const QString& caption, const QString& okCaption)
{
    // The layout is reset to its defaults first, so nothing set by an earlier HTML preparation
    // remains.
    m_layout = ExportFormLayout {};
    m_layout.ForSpreadsheet = true;
    m_layout.Caption = caption;
    m_layout.OkCaption = okCaption;
    m_layout.ListCaptions = tabCaptions;
    m_options.Lists.fill(false);
    // currentList is 1-based. A value outside 1 … ExportListCount leaves no list ticked.
    if (currentList >= 1 && currentList <= ExportListCount)
        m_options.Lists[size_t(currentList - 1)] = true;
    m_options.SelectAll = false;
    m_options.AllInOneTab = false;
    // With at most one list ticked, this turns AllInOneEnabled off.
    UpdateAllInOneEnabled();
}

void ExportFormState::PrepareForHtml(
    qsizetype lineCount, qsizetype selectedCount, const QString& copyLabel, const QString& selectionLabel)
{
    m_layout = ExportFormLayout {};
    m_layout.ForSpreadsheet = false;
    m_layout.Caption = copyLabel;
    m_layout.OkCaption = copyLabel;
    m_layout.OutlookWordVisible = true;
    m_layout.ListBoxesVisible = false;
    m_layout.MultiLineVisible = false;
    m_layout.TypeLinkVisible = false;
    m_layout.QRCodesVisible = false;
    m_layout.QuickDataSingleCellVisible = false;
    // The data-sheet box is offered only for fewer than 100 lines. When it is hidden, its option
    // is cleared so the export does not apply a box the dialog no longer shows.
    m_layout.QuickDataVisible = lineCount < 100;
    if (!m_layout.QuickDataVisible)
        m_options.QuickData = false;
    m_layout.TableHeaderVisible = true;
    m_layout.SelItemsOnlyVisible = true;
    // E.g. the label "Current selection.." with 3 selected gives "Current selection.. [3]".
    m_layout.SelItemsOnlyCaption = selectionLabel + QStringLiteral(" [") + QString::number(selectedCount) + u']';
    m_layout.BasketLinkVisible = true;
}

// ---- the boxes -----------------------------------------------------------------------------------

void ExportFormState::UpdateAllInOneEnabled()
{
    const auto ticked = std::count(m_options.Lists.begin(), m_options.Lists.end(), true);
    // All in one tab is enabled only when two or more lists are ticked.
    m_options.AllInOneEnabled = ticked > 1;
}

void ExportFormState::SetListChecked(int n, bool checked)
{
    // n is 1-based like currentList, and other values are ignored.
    if (n < 1 || n > ExportListCount)
        return;
    m_options.Lists[size_t(n - 1)] = checked;
    UpdateAllInOneEnabled();
}

void ExportFormState::SetSelectAll(bool checked)
{
    m_options.SelectAll = checked;
    // Ticks or clears every list together with the box, then recomputes the all-in-one flag.
    m_options.Lists.fill(checked);
    UpdateAllInOneEnabled();
}

void ExportFormState::SetAllInOneTab(bool checked)
{
    m_options.AllInOneTab = checked;
    // All in one tab and the data-sheet values exclude each other, and SetQuickData clears this
    // flag in turn.
    if (checked)
        m_options.QuickData = false;
}

// The two places of the list name exclude each other; choosing one means all lists on one sheet.
void ExportFormState::SetInColumn(bool checked)
{
    m_options.InColumn = checked;
    if (checked) {
        m_options.InRow = false;
        SetAllInOneTab(true);
    }
}

void ExportFormState::SetInRow(bool checked)
{
    // Through SetAllInOneTab, ticking either place of the list name also clears QuickData.
    m_options.InRow = checked;
    if (checked) {
        m_options.InColumn = false;
        SetAllInOneTab(true);
    }
}

void ExportFormState::SetPhoto(bool checked)
{
    m_options.Photo = checked;
    Reevaluate();
}

void ExportFormState::SetDrawing(bool checked)
{
    m_options.Drawing = checked;
    Reevaluate();
}

void ExportFormState::SetSymbol(bool checked)
{
    m_options.Symbol = checked;
    Reevaluate();
}

void ExportFormState::SetQuickData(bool checked)
{
    m_options.QuickData = checked;
    // The two data-sheet layouts exclude each other, and the columnar data-sheet values turn all
    // in one tab off.
    if (checked) {
        m_options.QuickDataSingleCell = false;
        m_options.AllInOneTab = false;
    }
}

void ExportFormState::SetQuickDataSingleCell(bool checked)
{
    m_options.QuickDataSingleCell = checked;
    // Ticking the single-cell form clears the columnar one but leaves AllInOneTab unchanged.
    if (checked)
        m_options.QuickData = false;
}

void ExportFormState::SetAllLinks(bool checked)
{
    m_options.AllLinks = checked;
    // Every link kind follows the box.
    m_options.Links.fill(checked);
    Reevaluate();
}

void ExportFormState::SetAllChecked(bool checked)
{
    // The boxes are set directly instead of through their setters, so no Reevaluate runs and no
    // coupling applies except the data-sheet one below.
    m_options.Photo = checked;
    m_options.Drawing = checked;
    m_options.Symbol = checked;
    for (ExportColumnEntry& e : m_options.Columns)
        e.Checked = checked; // disabled entries too
    m_options.Links.fill(checked);
    m_options.QRCodeLinks = checked;
    m_options.QRCodeType = checked;
    m_options.QRCodePartNo = checked;
    // The data-sheet box follows only where it is offered, with its own coupling.
    if (m_layout.QuickDataVisible)
        SetQuickData(checked);
    m_options.TypeLink = checked;
    m_options.WithTableHeader = checked;
    m_options.BasketLink = checked;
    m_options.WithLineNumbers = checked;
    m_options.ColourCodes = checked;
    m_options.AllLinks = checked;
    m_options.MultiLine = checked;
    m_options.AllChecked = checked;
}

void ExportFormState::SetColumnChecked(int position, bool checked)
{
    // position is a display position, not a column number. A disabled entry can be cleared but not
    // ticked.
    if (position < 0 || position >= ExportColumnCount)
        return;
    ExportColumnEntry& e = m_options.Columns[size_t(position)];
    if (!e.Enabled && checked)
        return;
    e.Checked = checked;
    Reevaluate();
}

void ExportFormState::SetLinkChecked(int kind, bool checked)
{
    if (kind < 0 || kind >= ExportLinkCount)
        return;
    m_options.Links[size_t(kind)] = checked;
    Reevaluate();
}

void ExportFormState::SetExtraLanguageChecked(int slot, bool checked)
{
    // Out-of-range slots are ignored. Ticking a slot does not depend on ExtraLanguageBoxEnabled;
    // only choosing its item does.
    if (slot >= 0 && slot < ExtraLinkLanguageSlots)
        m_options.ExtraLanguages[size_t(slot)].Checked = checked;
}

void ExportFormState::SetExtraLanguageItem(int slot, int itemIndex)
{
    if (slot < 0 || slot >= ExtraLinkLanguageSlots || itemIndex < 0 || itemIndex >= ExtraLinkLanguageChoices)
        return;
    // The choice is dropped while ExtraLanguageBoxEnabled reports the slot's box as disabled.
    if (!ExtraLanguageBoxEnabled(slot))
        return;
    m_options.ExtraLanguages[size_t(slot)].ItemIndex = itemIndex;
}

int ExportFormState::MoveColumnUp(int position)
{
    // Returns the entry's new position, or the same position when the entry is already first or
    // out of range.
    if (position <= 0 || position >= ExportColumnCount)
        return position;
    std::swap(m_options.Columns[size_t(position)], m_options.Columns[size_t(position - 1)]);
    // Enabled depends on position, because position 0 is always enabled, so it is recomputed after
    // the swap; e.g. an unloaded information column moved to the top becomes tickable.
    ApplyEnabled();
    Reevaluate();
    return position - 1;
}

int ExportFormState::MoveColumnDown(int position)
{
    // The last position cannot move down, and the returned position follows the entry as in
    // MoveColumnUp.
    if (position < 0 || position >= ExportColumnCount - 1)
        return position;
    std::swap(m_options.Columns[size_t(position)], m_options.Columns[size_t(position + 1)]);
    ApplyEnabled();
    Reevaluate();
    return position + 1;
}

void ExportFormState::SetColumnCaptions(const std::array<QString, ExportColumnCount>& captions)
{
    // captions is indexed by column number, so each entry takes its own caption wherever it
    // stands.
    for (ExportColumnEntry& e : m_options.Columns)
        e.Caption = captions[size_t(e.Column)];
    ApplyEnabled();
}

// An entry without caption (an additional-information column that is not loaded) cannot be
// ticked; the first position always can.
void ExportFormState::ApplyEnabled()
{
    for (int i = 0; i < ExportColumnCount; ++i) {
        ExportColumnEntry& e = m_options.Columns[size_t(i)];
        e.Enabled = i == 0 || !e.Caption.isEmpty();
    }
}

bool ExportFormState::AllCheckedShouldShow() const
{
    // Checks display positions 0 … 11 whatever columns stand there, link kinds 1 … 10 but not 0 or
    // 11, and Symbol and Drawing but not Photo.
    for (int i = 0; i <= 11; ++i)
        if (!m_options.Columns[size_t(i)].Checked)
            return false;
    for (int k = 1; k <= 10; ++k)
        if (!m_options.Links[size_t(k)])
            return false;
    return m_options.Symbol && m_options.Drawing;
}

// ---- persistence ---------------------------------------------------------------------------------

void ExportFormState::ReadPreferences(
    const PreferenceStore& store, const std::array<QString, ExportColumnCount>& captions)
{
    ExportOptions& o = m_options;
    // A fresh ExportOptions supplies the default for each missing key, so those defaults stay the
    // constructor's.
    const ExportOptions defaults;
    o.Symbol = store.ReadPreference(QStringLiteral("ExpSym"), defaults.Symbol);
    o.Drawing = store.ReadPreference(QStringLiteral("ExpDrw"), defaults.Drawing);
    o.Photo = store.ReadPreference(QStringLiteral("ExpPhoto"), defaults.Photo);
    o.TypeLink = store.ReadPreference(QStringLiteral("TypeLink"), defaults.TypeLink);
    o.AsLinks = store.ReadPreference(QStringLiteral("AsLinks"), defaults.AsLinks);
    o.QRCodeLinks = store.ReadPreference(QStringLiteral("QRCode"), defaults.QRCodeLinks);
    o.QRCodeType = store.ReadPreference(QStringLiteral("QRCodeType"), defaults.QRCodeType);
    o.QRCodePartNo = store.ReadPreference(QStringLiteral("QRCodePartNo"), defaults.QRCodePartNo);
    o.MultiLine = store.ReadPreference(QStringLiteral("MultiLine"), defaults.MultiLine);
    o.QuickData = store.ReadPreference(QStringLiteral("QuickData"), defaults.QuickData);
    o.QuickDataSingleCell = store.ReadPreference(QStringLiteral("QuickDataSingleCell"), defaults.QuickDataSingleCell);
    for (int slot = 0; slot < ExtraLinkLanguageSlots; ++slot) {
        ExtraLinkLanguage& l = o.ExtraLanguages[size_t(slot)];
        l.Checked = store.ReadPreference(Numbered("AddLinkLanguage", slot + 1), false);
        const int index
            = store.ReadPreference(Numbered("AddLinkLanguageItemIndex", slot + 1), DefaultExtraLanguages[size_t(slot)]);
        // A stored index outside the choices falls back to the slot's default, e.g. slot 1 falls
        // back to item 5.
        l.ItemIndex = index >= 0 && index < ExtraLinkLanguageChoices ? index : DefaultExtraLanguages[size_t(slot)];
    }
    o.WithTableHeader = store.ReadPreference(QStringLiteral("WithTableHeader"), defaults.WithTableHeader);
    o.BasketLink = store.ReadPreference(QStringLiteral("CBBasketLink"), defaults.BasketLink);
    o.WithLineNumbers = store.ReadPreference(QStringLiteral("WithLineNumbers"), defaults.WithLineNumbers);
    o.ColourCodes = store.ReadPreference(QStringLiteral("ColourCodes"), defaults.ColourCodes);

    // The column order. A stored order that is not a permutation of 0 … 19 (a value out of range,
    // one column twice) would lose columns; such a position takes the first column not yet placed.
    std::array<int, ExportColumnCount> order;
    std::array<bool, ExportColumnCount> placed {};
    for (int i = 0; i < ExportColumnCount; ++i) {
        const int column = store.ReadPreference(Numbered("SortExp", i), i);
        // Trace: if position 5 reads column 3, which is already placed at position 3, position 5
        // is marked -1. The second loop later gives it the lowest column not yet placed.
        const bool usable = column >= 0 && column < ExportColumnCount && !placed[size_t(column)];
        order[size_t(i)] = usable ? column : -1;
        if (usable)
            placed[size_t(column)] = true;
    }
    int next = 0;
    for (int i = 0; i < ExportColumnCount; ++i) {
        if (order[size_t(i)] >= 0)
            continue;
        // The number of -1 positions equals the number of unplaced columns, so next stays below
        // ExportColumnCount.
        while (placed[size_t(next)])
            ++next;
        order[size_t(i)] = next;
        placed[size_t(next)] = true;
    }
    for (int i = 0; i < ExportColumnCount; ++i) {
        ExportColumnEntry& e = o.Columns[size_t(i)];
        e.Column = order[size_t(i)];
        e.Caption = captions[size_t(e.Column)];
    }
    // Enabled is computed before the ticks are read, because ticking an additional-information
    // column depends on it.
    ApplyEnabled();
    for (int i = 0; i < ExportColumnCount; ++i) {
        ExportColumnEntry& e = o.Columns[size_t(i)];
        // Ticks are stored per position, not per column. A stored tick on an information column
        // whose caption is empty is dropped, and when the keys are missing, positions 0 to 4 are
        // ticked.
        const bool ticked = store.ReadPreference(Numbered("Exp", i), i <= 4);
        e.Checked = ticked && (!IsAddInfoColumn(e.Column) || e.Enabled);
    }
    for (int k = 0; k < ExportLinkCount; ++k)
        o.Links[size_t(k)] = store.ReadPreference(Numbered("ExpL", k), false);
    Reevaluate();
}

void ExportFormState::WritePreferences(PreferenceStore& store) const
{
    const ExportOptions& o = m_options;
    store.WritePreference(QStringLiteral("ExpSym"), o.Symbol);
    store.WritePreference(QStringLiteral("ExpDrw"), o.Drawing);
    store.WritePreference(QStringLiteral("ExpPhoto"), o.Photo);
    store.WritePreference(QStringLiteral("TypeLink"), o.TypeLink);
    store.WritePreference(QStringLiteral("AsLinks"), o.AsLinks);
    store.WritePreference(QStringLiteral("QRCode"), o.QRCodeLinks);
    store.WritePreference(QStringLiteral("QRCodeType"), o.QRCodeType);
    store.WritePreference(QStringLiteral("QRCodePartNo"), o.QRCodePartNo);
    store.WritePreference(QStringLiteral("MultiLine"), o.MultiLine);
    store.WritePreference(QStringLiteral("QuickData"), o.QuickData);
    store.WritePreference(QStringLiteral("QuickDataSingleCell"), o.QuickDataSingleCell);
    for (int slot = 0; slot < ExtraLinkLanguageSlots; ++slot) {
        store.WritePreference(Numbered("AddLinkLanguage", slot + 1), o.ExtraLanguages[size_t(slot)].Checked);
        store.WritePreference(Numbered("AddLinkLanguageItemIndex", slot + 1), o.ExtraLanguages[size_t(slot)].ItemIndex);
    }
    store.WritePreference(QStringLiteral("WithTableHeader"), o.WithTableHeader);
    store.WritePreference(QStringLiteral("CBBasketLink"), o.BasketLink);
    store.WritePreference(QStringLiteral("WithLineNumbers"), o.WithLineNumbers);
    store.WritePreference(QStringLiteral("ColourCodes"), o.ColourCodes);
    // Ticks and order are written per position, matching the Exp and SortExp keys that
    // ReadPreferences reads, while the extra-language keys above are numbered from 1.
    for (int i = 0; i < ExportColumnCount; ++i) {
        store.WritePreference(Numbered("Exp", i), o.Columns[size_t(i)].Checked);
        store.WritePreference(Numbered("SortExp", i), o.Columns[size_t(i)].Column);
    }
    for (int k = 0; k < ExportLinkCount; ++k)
        store.WritePreference(Numbered("ExpL", k), o.Links[size_t(k)]);
}

} // namespace pardex
