/*
 * Implements the parts-list area's core: column headers and window captions built from program
 * strings with English fallbacks, loading and saving the ten lists with crash-surviving copies,
 * and every command of the window. Most commands that change lines end in ListChanged, which
 * notifies the lists, raises the revision the view rebuilds from, refreshes the tab captions and
 * calls the listener. Commands that touch lines first commit or cancel an open cell editor, so its
 * text never lands in the wrong state. The host, when set, supplies the products, the add inputs,
 * the customer source and the line search. Without a host, add returns 0 and no search follows a
 * selected line.
 */
#include "app/PartsListAreaState.h"

#include "base/PreferenceStore.h"
#include "catalogue/LanguageState.h"
#include "partslist/PartsListFormats.h"

#include <algorithm>

namespace pardex {
namespace {

// Program-string lines of the window's captions.
constexpr int LinePartNo = 14;
constexpr int LineQuantity = 15;
constexpr int LineCopy = 28;
constexpr int LineDesignation = 43;
constexpr int LineType = 44;
constexpr int LineDeleteAll = 45;
constexpr int LineDeleteSelected = 46;
constexpr int LineCompare = 47;
constexpr int LineOnlineBasket = 25;
constexpr int LineQuickAdd = 103;
constexpr int LineExcelExport = 50;
constexpr int LineShowWindow = 133;
constexpr int LineHideWindow = 134;
constexpr int LinePU = 144;
constexpr int LineMoveFirst = 151;
constexpr int LineConsolidate = 171;
constexpr int LineSelectAll = 181;
constexpr int LineAlignment = 186;
constexpr int LineTop = 187;
constexpr int LineRemarks = 206;
constexpr int LineEdit = 207;
constexpr int LineAutoFit = 209;
constexpr int LineReallySortBy = 210;
constexpr int LineNoUndo = 211;
constexpr int LineResetNames = 220;
constexpr int LineTargetProduct = 221;
constexpr int LineLoad = 223;
constexpr int LineSave = 224;
constexpr int LineShippingDate = 117;

// A program string, or the English text when the table has none.
QString Text(const LanguageState& language, int line, const QString& fallback)
{
    const QString& text = language.ProgramString(line);
    // Both a missing and a blank string yield the fallback, so a language without a caption still
    // shows English.
    return text.isEmpty() ? fallback : text;
}

} // namespace

QStringList PartsListColumnHeaders(const PartsListHeaderSources& s)
{
    QStringList headers;
    headers.reserve(PartsListColumnCount);
    // The order is nine fixed headers, additional information 1 and 2, customer number, packaging
    // unit, additional information 3 to 9, then "#". That makes 9 + 2 + 2 + 7 + 1 = 21 headers.
    headers << s.Quantity << s.PartNo << s.Type << s.Designation << QStringLiteral("ID1") << QStringLiteral("ID2")
            << s.Stroke << s.Remarks << s.DeliveryTime;
    auto addInfo = [&](int column) {
        // Columns count from 1 while the array is zero-based, so column 1 reads AddInfo[0]. An
        // empty title falls back to the cell's name.
        const QString& title = s.AddInfo[size_t(column - 1)];
        return title.isEmpty() ? PartsListCellName(int(AddInfoCell(column))) : title;
    };
    headers << addInfo(1) << addInfo(2) << s.CustomerNumber << s.PackagingUnit;
    for (int column = 3; column <= 9; ++column)
        headers << addInfo(column);
    headers << QStringLiteral("#");
    return headers;
}

PartsListHeaderSources HeaderSourcesFor(const LanguageState& language,
    const std::array<AddInfoColumnLook, AddInfoFilterCount>* addInfo, const CustomerSearchKeys* keys)
{
    PartsListHeaderSources s;
    s.Quantity = Text(language, LineQuantity, QStringLiteral("Quantity"));
    s.PartNo = Text(language, LinePartNo, QStringLiteral("Part no."));
    s.Type = Text(language, LineType, QStringLiteral("Type"));
    s.Designation = Text(language, LineDesignation, QStringLiteral("Designation"));
    s.PackagingUnit = Text(language, LinePU, QStringLiteral("PU"));
    s.Stroke = Text(language, ProgramStringLine::StrokeWord, QStringLiteral("Stroke"));
    s.Remarks = Text(language, LineRemarks, QStringLiteral("Remarks"));
    s.DeliveryTime = Text(language, LineShippingDate, QStringLiteral("Shipping date"));
    // "CustPartNo" is used when there are no keys or their description is blank.
    s.CustomerNumber = keys && !keys->Description.isEmpty() ? keys->Description : QStringLiteral("CustPartNo");
    if (addInfo) {
        // Titles are copied only for active columns, up to the shorter of the two arrays. Inactive
        // columns stay empty and later show their cell names.
        for (size_t i = 0; i < s.AddInfo.size() && i < addInfo->size(); ++i) {
            if ((*addInfo)[i].Active)
                s.AddInfo[i] = (*addInfo)[i].Title;
        }
    }
    return s;
}

PartsListWindowTexts PartsListWindowTexts::From(const LanguageState& language)
{
    PartsListWindowTexts t;
    // Each field starts at its English default and is passed as its own fallback, so a missing
    // string keeps the default.
    t.DeleteSelected = Text(language, LineDeleteSelected, t.DeleteSelected);
    t.DeleteAll = Text(language, LineDeleteAll, t.DeleteAll);
    t.Compare = Text(language, LineCompare, t.Compare);
    t.Consolidate = Text(language, LineConsolidate, t.Consolidate);
    t.MoveFirst = Text(language, LineMoveFirst, t.MoveFirst);
    t.MoveUp = Text(language, LineMoveFirst + 1, t.MoveUp);
    t.MoveDown = Text(language, LineMoveFirst + 2, t.MoveDown);
    t.MoveLast = Text(language, LineMoveFirst + 3, t.MoveLast);
    t.Edit = Text(language, LineEdit, t.Edit);
    t.AutoFit = Text(language, LineAutoFit, t.AutoFit);
    t.ReallySortBy = Text(language, LineReallySortBy, t.ReallySortBy);
    t.NoUndo = Text(language, LineNoUndo, t.NoUndo);
    t.ResetNames = Text(language, LineResetNames, t.ResetNames);
    t.TargetProduct = Text(language, LineTargetProduct, t.TargetProduct);
    t.Load = Text(language, LineLoad, t.Load);
    t.Save = Text(language, LineSave, t.Save);
    t.SelectAll = Text(language, LineSelectAll, t.SelectAll);
    t.OnlineBasket = Text(language, LineOnlineBasket, t.OnlineBasket);
    t.QuickAdd = Text(language, LineQuickAdd, t.QuickAdd);
    t.Export = Text(language, LineExcelExport, t.Export);
    t.Alignment = Text(language, LineAlignment, t.Alignment);
    // The menu order is integrated, left, right, top, bottom, undocked; the strings run top (187),
    // left, right, bottom, integrated, undocked (192).
    const int lines[6] = {LineTop + 4, LineTop + 1, LineTop + 2, LineTop, LineTop + 3, LineTop + 5};
    for (size_t i = 0; i < t.Placements.size(); ++i)
        t.Placements[i] = Text(language, lines[i], t.Placements[i]);
    t.ShowWindow = Text(language, LineShowWindow, t.ShowWindow);
    t.HideWindow = Text(language, LineHideWindow, t.HideWindow);
    const QString quantity = Text(language, LineQuantity, QStringLiteral("Quantity"));
    // In English this gives "Quantity -> PU".
    t.RoundUp = quantity + QStringLiteral(" -> ") + Text(language, LinePU, QStringLiteral("PU"));
    t.CopyToList = Text(language, LineCopy, t.CopyToList);
    t.Multiply = quantity;
    return t;
}

PartsListAreaState::PartsListAreaState()
{
    // With empty sources the headers are the English defaults and cell names until SetLanguage
    // replaces them.
    m_headers = PartsListColumnHeaders(PartsListHeaderSources {});
}

PartsListAreaState::~PartsListAreaState()
{
    // The copies hold a reference to the lists; they go first.
    m_lists.SetChangeHandler(nullptr);
    m_crashSafe.reset();
}

void PartsListAreaState::Load(const PreferenceStore& store, const QDateTime& storedAt, const QString& crashSafeFolder,
    std::unique_ptr<Scheduler> scheduler)
{
    // Without a host no customer data is passed to either reader.
    const CustomerDataSource* customer = m_host ? m_host->CustomerSource() : nullptr;
    m_lists.SetLoading(true);
    LoadStoredPartsLists(store, m_lists, m_labels, customer);
    // Copies are kept only with both a scheduler and a folder; otherwise the scheduler is dropped
    // and no change handler is installed.
    if (scheduler && !crashSafeFolder.isEmpty()) {
        m_scheduler = std::move(scheduler);
        m_crashSafe = std::make_unique<CrashSafeLists>(crashSafeFolder, m_lists, *m_scheduler);
        QString restored = m_crashSafe->RestoreIfNewer(storedAt, customer);
        // Only a non-empty answer from the restore replaces the message line.
        if (!restored.isEmpty())
            m_message = std::move(restored);
        // The handler is installed only after the restore, so changes made while loading and
        // restoring do not reach the copies through it.
        m_lists.SetChangeHandler([this](int n) { m_crashSafe->ListChanged(n); });
    }
    m_lists.SetLoading(false);
    // This flag is what lets Save write the lists back.
    m_loaded = true;
    ++m_revision;
    Refresh();
    Changed();
}

void PartsListAreaState::Save(PreferenceStore& store, const std::function<void(const LargeListNotice&)>& notify)
{
    if (!m_loaded)
        return; // lists that were never read are not written over the stored ones
    // An open editor is committed so that its text is part of what gets stored.
    if (m_editor.IsOpen())
        CommitEditor();
    // Pending copies are written before the stored lists.
    if (m_crashSafe)
        m_crashSafe->WritePending();
    SaveStoredPartsLists(store, m_lists, notify);
}

void PartsListAreaState::SetLanguage(
    const PartsListLabels& labels, const PartsListWindowTexts& texts, QStringList headers, bool translate)
{
    m_labels = labels;
    m_texts = texts;
    m_headers = std::move(headers);
    // Translation needs the host's product list; the revision is raised because designations
    // changed.
    if (translate && m_host) {
        TranslateLineDesignations(m_lists, m_host->Products());
        ++m_revision;
    }
    Refresh();
    Changed();
}

PartsListCommandStates PartsListAreaState::Commands() const
{
    const PartsList& list = Current();
    PartsListCommandStates c;
    const qsizetype selected = list.SelectedCount();
    c.LineSelected = selected > 0;
    c.HasLines = !list.Lines.isEmpty();
    c.CompareVisible = selected > 1;
    // For example, two selected lines set LineSelected and CompareVisible, and the target check
    // then runs.
    if (selected == 2) {
        c.TargetProductVisible = std::all_of(list.Lines.begin(), list.Lines.end(), [](const PartsListLine& line) {
            // Unselected lines pass. Each selected line needs both ID1 and ID2 to be non-empty.
            return !line.Selected || (!line[PartsListCell::ID1].isEmpty() && !line[PartsListCell::ID2].isEmpty());
        });
    }
    return c;
}

void PartsListAreaState::SetMessage(QString message)
{
    m_message = std::move(message);
    Changed();
}

void PartsListAreaState::TabChanged(int tabIndex)
{
    // Tab indices are zero-based while list numbers are 1-based. The same tab or an out-of-range
    // index is ignored.
    if (tabIndex == m_lists.TabIndex() || tabIndex < 0 || tabIndex >= PartsListCount)
        return;
    if (m_editor.IsOpen())
        CommitEditor();
    // The +1 converts the tab index to a list number: tab 0 becomes list 1.
    m_lists.SetCurrent(tabIndex + 1);
    ++m_revision;
    Refresh();
    Changed();
}

void PartsListAreaState::MakeCurrent(int n)
{
    // For example, MakeCurrent(3) calls TabChanged(2), which makes list 3 current.
    TabChanged(n - 1);
}

void PartsListAreaState::SelectionChanged(const ViewSelection& selection)
{
    PartsList& list = m_lists.Current();
    std::vector<bool> selected(size_t(list.Lines.size()), false);
    for (int row : selection.Rows) {
        // Rows outside the list are dropped, and repeated rows do no harm.
        if (row >= 0 && row < list.Lines.size())
            selected[size_t(row)] = true;
    }
    // A change is either a new current line or any selection flag that differs.
    bool changed = selection.Current != list.ItemIndex;
    for (qsizetype i = 0; i < list.Lines.size(); ++i) {
        changed = changed || list.Lines[i].Selected != selected[size_t(i)];
        list.Lines[i].Selected = selected[size_t(i)];
    }
    list.ItemIndex = selection.Current >= 0 && selection.Current < list.Lines.size() ? selection.Current : -1;
    // A repeated, unchanged report returns here without rendering or running the search again.
    if (!changed)
        return;
    Refresh();
    Changed();
    // A single selected line shows its product in the main window.
    if (m_host && list.SelectedCount() == 1)
        FollowPartsListLine(list, m_host->LineSearch());
}

bool PartsListAreaState::OpenEditor(int row, int column, bool fromMenu)
{
    const PartsList& list = Current();
    const bool opened = fromMenu ? m_editor.OpenFromMenu(list, row, column) : m_editor.OpenAt(list, row, column);
    // The editor remembers the list it opened on, so a commit after a tab switch still writes to
    // that list.
    if (opened)
        m_editorList = m_lists.CurrentNumber();
    Changed();
    return opened;
}

void PartsListAreaState::EditorTextEdited(const QString& text)
{
    m_editor.SetText(text);
}

bool PartsListAreaState::CommitEditor()
{
    if (!m_editor.IsOpen())
        return false;
    // If the editor was never tied to a list (0), the current list is used.
    const int n = m_editorList >= 1 ? m_editorList : m_lists.CurrentNumber();
    const bool written = m_editor.Commit(m_lists.List(n));
    m_editor.Cancel(); // hidden in every case
    // A written cell goes through ListChanged; otherwise only the hidden editor needs rendering.
    if (written)
        ListChanged(n);
    else
        Changed();
    return written;
}

void PartsListAreaState::CancelEditor()
{
    m_editor.Cancel();
    Changed();
}

void PartsListAreaState::ListScrolled()
{
    const bool wasOpen = m_editor.IsOpen();
    m_editor.Scrolled();
    // Scrolling a closed editor changes nothing visible, so no listener call is made.
    if (wasOpen)
        Changed();
}

int PartsListAreaState::AddSelection(int n)
{
    // Without a host, or for a list number outside 1 to 10, nothing is touched and 0 is returned.
    if (!m_host || n < 1 || n > PartsListCount)
        return 0;
    const int added = AddSelectionToPartsList(m_lists, n, m_host->Products(), m_host->AddInputs(), m_labels);
    // The view scrolls only when the target list is the one on screen. For example, 12 lines give
    // row 11.
    if (added > 0 && n == m_lists.CurrentNumber())
        m_scrollRow = int(m_lists.Current().Lines.size()) - 1;
    // The list is notified even when nothing was appended.
    ListChanged(n);
    return added;
}

void PartsListAreaState::DeleteSelected()
{
    // With an open editor the key clears the cell text, and the lines stay.
    if (m_editor.IsOpen()) {
        m_editor.ClearInsteadOfDelete();
        Changed();
        return;
    }
    if (DeleteSelectedLines(m_lists.Current()))
        ListChanged(m_lists.CurrentNumber());
}

void PartsListAreaState::DeleteAll(const std::array<bool, PartsListCount>& ticked, bool resetNames)
{
    // The edit is committed before its lines may be deleted.
    if (m_editor.IsOpen())
        CommitEditor();
    DeleteAllLines(m_lists, ticked, resetNames, m_labels);
    // The revision is raised directly because several lists may have changed.
    ++m_revision;
    Refresh();
    Changed();
}

void PartsListAreaState::EmptyList(int n)
{
    if (n < 1 || n > PartsListCount)
        return;
    // An editor on this list is cancelled, since its lines are about to go.
    if (m_editor.IsOpen() && m_editorList == n)
        m_editor.Cancel();
    // Only list n is ticked, and its name is kept.
    std::array<bool, PartsListCount> ticked {};
    ticked[size_t(n - 1)] = true;
    DeleteAllLines(m_lists, ticked, false, m_labels);
    ListChanged(n);
}

void PartsListAreaState::CopySelectedTo(int n)
{
    if (n < 1 || n > PartsListCount)
        return;
    // Lines are copied from the current list to n. Only the target list is notified, and only when
    // lines were copied.
    if (CopySelectedLines(m_lists, m_lists.CurrentNumber(), n) > 0)
        ListChanged(n);
}

void PartsListAreaState::Multiply(qint32 factor)
{
    if (MultiplySelectedQuantities(m_lists.Current(), factor) > 0)
        ListChanged(m_lists.CurrentNumber());
}

bool PartsListAreaState::MultiplyByText(const QString& text)
{
    const std::optional<qint32> factor = ParseFactor(text);
    // Text that is not an integer leaves the list untouched and returns false.
    if (!factor)
        return false;
    Multiply(*factor);
    return true;
}

ConsolidateResult PartsListAreaState::Consolidate()
{
    ConsolidateResult result = ConsolidateSameItems(m_lists.Current());
    // The list is notified even when nothing was merged.
    ListChanged(m_lists.CurrentNumber());
    return result;
}

void PartsListAreaState::RoundUp()
{
    if (RoundUpToPackagingUnit(m_lists.Current()) > 0)
        ListChanged(m_lists.CurrentNumber());
}

void PartsListAreaState::MoveSelected(Move move)
{
    PartsList& list = m_lists.Current();
    if (list.SelectedCount() == 0)
        return;
    switch (move) {
    case Move::First:
        MoveSelectedFirst(list);
        break;
    case Move::Up:
        MoveSelectedUp(list);
        break;
    case Move::Down:
        MoveSelectedDown(list);
        break;
    case Move::Last:
        MoveSelectedLast(list);
        break;
    }
    // The current line moves with its selection: the first selected line. After up and down with
    // one selected line it is scrolled into view; after first and last the first or last line.
    list.ItemIndex = list.FirstSelected();
    // For example, with five lines Last scrolls to row 4, while First always scrolls to row 0.
    if (move == Move::First)
        m_scrollRow = 0;
    else if (move == Move::Last)
        m_scrollRow = int(list.Lines.size()) - 1;
    else if (list.SelectedCount() == 1)
        m_scrollRow = list.ItemIndex;
    ListChanged(m_lists.CurrentNumber());
}

QString PartsListAreaState::SortQuestion(int column) const
{
    // A column without a header gives an empty caption in the question.
    const QString caption = column >= 0 && column < m_headers.size() ? m_headers[column] : QString();
    return SortConfirmationText(m_texts.ReallySortBy, caption, m_texts.NoUndo);
}

void PartsListAreaState::SortBy(int column)
{
    // The column range is checked against PartsListColumnCount, not against the header list.
    if (column < 0 || column >= PartsListColumnCount)
        return;
    SortByColumn(m_lists.Current(), column, m_sort);
    PartsList& list = m_lists.Current();
    // After reordering, the current line becomes the first selected line.
    list.ItemIndex = list.FirstSelected();
    ListChanged(m_lists.CurrentNumber());
}

void PartsListAreaState::LineEdited()
{
    ListChanged(m_lists.CurrentNumber());
}

PartsListFileResult PartsListAreaState::SaveCurrent(const QString& path, PreferenceStore* store)
{
    // Saving changes no lines, so no notification follows.
    return SavePartsListFile(path, Current(), m_lists.CurrentNumber(), store);
}

PartsListFileResult PartsListAreaState::LoadIntoCurrent(const QString& path, const PreferenceStore* store)
{
    // The editor is cancelled because loading replaces the lines under it.
    if (m_editor.IsOpen())
        m_editor.Cancel();
    const int n = m_lists.CurrentNumber();
    PartsListFileResult result
        = LoadPartsListFile(path, m_lists, n, store, m_host ? m_host->CustomerSource() : nullptr);
    // The list is notified whatever the result of the load.
    ListChanged(n);
    return result;
}

int PartsListAreaState::DropFiles(const QStringList& paths, const PreferenceStore* store)
{
    int read = 0;
    for (const QString& path : paths) {
        if (!IsDroppablePartsListFile(path))
            continue;
        const PartsListFileResult result = LoadIntoCurrent(path, store);
        // A later failing file's message replaces an earlier one.
        if (!result.Ok && !result.Message.isEmpty())
            SetMessage(result.Message);
        // Every file with the right extension is counted, whether or not it loaded.
        ++read;
    }
    return read;
}

QByteArray PartsListAreaState::OrvexCsv() const
{
    // An empty list gives an empty array without calling the exporter.
    return Current().Lines.isEmpty() ? QByteArray() : OrvexListCsv(Current());
}

void PartsListAreaState::ListChanged(int n)
{
    // The lists are told first, then the revision, the captions and the listener follow, so the
    // view renders the updated state.
    m_lists.NotifyChanged(n);
    ++m_revision;
    Refresh();
    Changed();
}

void PartsListAreaState::Refresh()
{
    m_lists.RefreshPartsListCaptions(m_labels);
}

void PartsListAreaState::Changed()
{
    // Without a listener, changes stay unreported.
    if (m_listener)
        m_listener();
}

} // namespace pardex
