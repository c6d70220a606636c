#pragma once
// The parts-list window as core state: the ten lists with their captions, the selection and the
// current line of every list, the in-place cell editor, the remembered sort column, the message
// line, which commands are enabled or shown, and every command of the window on the current list.
// The window (src/app/ui/PartListForm) renders this state and forwards the user's gestures; the
// main window reaches the lists through the same object. What the area needs of the main window
// (its product list, the inputs the add command reads, the search that follows a line) comes
// through PartsListHost.

#include "partslist/AddToPartsList.h"
#include "partslist/CellEditor.h"
#include "partslist/CrashSafeLists.h"
#include "partslist/FollowLine.h"
#include "partslist/PartsListOperations.h"
#include "partslist/PartsListStream.h"
#include "search/ResultList.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pardex {

class LanguageState;
class PreferenceStore;

// What the parts-list area needs of the main window.
class PartsListHost {
public:
    virtual ~PartsListHost() = default;
    virtual const ProductList& Products() const = 0;
    // The main window's fields and settings the add command reads.
    virtual MainWindowAddInputs AddInputs() const = 0;
    // The main window's search, used when a single line becomes selected.
    virtual LineSearchTarget& LineSearch() = 0;
    // The loaded customer data (additional information of read lines), or nullptr.
    virtual const CustomerDataSource* CustomerSource() const = 0;
    // The web site of the current language (comparison and target-product links).
    virtual LinkContext Links() const = 0;
};

// The texts the column headers are made of.
struct PartsListHeaderSources {
    QString Quantity; // the main window's quantity caption
    QString PartNo, Type, Designation, PackagingUnit; // the product list's column captions
    QString Stroke; // the stroke-length label
    QString Remarks, DeliveryTime; // program strings
    QString CustomerNumber; // the customer-number label
    std::array<QString, 9> AddInfo; // additional-information columns 1 … 9 (empty: not loaded)
};
// The 21 column headers: quantity, the twenty cells; "ID1", "ID2" and "#" keep their names, an
// additional-information column that is not loaded shows its cell name.
QStringList PartsListColumnHeaders(const PartsListHeaderSources& sources);
// The header sources of a language and the loaded customer data.
PartsListHeaderSources HeaderSourcesFor(const LanguageState& language,
    const std::array<AddInfoColumnLook, AddInfoFilterCount>* addInfo, const CustomerSearchKeys* keys);

// Which of the window's commands are enabled or shown.
struct PartsListCommandStates {
    bool LineSelected = false; // delete selected, move first/up/down/last, copy to, multiply, edit
    bool HasLines = false; // consolidate, round up, sort, auto-fit, "Orvex Format", online basket
    bool CompareVisible = false; // more than one line selected
    // Exactly two selected lines, both configured with a two-part ID code (ID1 and ID2 set).
    bool TargetProductVisible = false;
};

// The program strings of the window's own captions.
struct PartsListWindowTexts {
    QString DeleteSelected = QStringLiteral("Delete selected items"); // 46
    QString DeleteAll = QStringLiteral("Delete all items"); // 45
    QString Compare = QStringLiteral("Compare products"); // 47
    QString Consolidate = QStringLiteral("Consolidate same items"); // 171
    QString MoveFirst = QStringLiteral("Move to Top"); // 151 … 154
    QString MoveUp = QStringLiteral("Move Up");
    QString MoveDown = QStringLiteral("Move Down");
    QString MoveLast = QStringLiteral("Move to Bottom");
    QString Edit = QStringLiteral("Edit"); // 207
    QString AutoFit = QStringLiteral("AutoFit column width"); // 209
    QString ReallySortBy = QStringLiteral("Really sort by"); // 210
    QString NoUndo = QStringLiteral("Note: there is no undo possible"); // 211
    QString ResetNames = QStringLiteral("Reset selected parts lists names"); // 220
    QString TargetProduct = QStringLiteral("Target product"); // 221
    QString Load = QStringLiteral("Load"); // 223
    QString Save = QStringLiteral("Save"); // 224
    QString SelectAll = QStringLiteral("Select all"); // 181
    QString OnlineBasket = QStringLiteral("Add to Online Basket"); // 25
    QString QuickAdd = QStringLiteral("Quick add.."); // 103
    QString Export = QStringLiteral("Excel Export"); // 50, "Export to Excel"
    QString Alignment = QStringLiteral("Parts List Alignment"); // 186
    // 187 Top, 188 Left, 189 Right, 190 Bottom, 191 Integrated, 192 Undocked
    std::array<QString, 6> Placements {QStringLiteral("Integrated"), QStringLiteral("Left"), QStringLiteral("Right"),
        QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Undocked")};
    QString ShowWindow = QStringLiteral("Show Parts List Window"); // 133
    QString HideWindow = QStringLiteral("Hide Parts List Window"); // 134
    QString RoundUp; // quantity label + " -> " + packaging-unit caption
    QString CopyToList = QStringLiteral("Copy"); // 28, the copy-to-list submenu
    QString Multiply = QStringLiteral("Quantity"); // the multiply submenu: the quantity label

    static PartsListWindowTexts From(const LanguageState& language);
};

// The selection and current line a list view reports.
struct ViewSelection {
    std::vector<int> Rows; // selected rows, any order
    int Current = -1;
};

class PartsListAreaState {
public:
    PartsListAreaState();
    ~PartsListAreaState();
    PartsListAreaState(const PartsListAreaState&) = delete;
    PartsListAreaState& operator=(const PartsListAreaState&) = delete;

    void SetHost(PartsListHost* host) { m_host = host; }
    PartsListHost* Host() const { return m_host; }
    // Called after every change the window has to render (lines, selection, captions, message).
    void SetChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // --- Start-up and exit --------------------------------------------------------------------
    // The stored lists (names, "TabIndex", streams or the legacy values), then, with a folder,
    // the crash-surviving copies when they are newer than storedAt; the message line says so.
    // A null scheduler keeps no copies.
    void Load(const PreferenceStore& store, const QDateTime& storedAt, const QString& crashSafeFolder,
        std::unique_ptr<Scheduler> scheduler);
    // At a clean exit, before the store is synchronised: the pending copies first, then the
    // stored lists (notify runs for every list of more than 2,500 lines).
    void Save(PreferenceStore& store, const std::function<void(const LargeListNotice&)>& notify);
    bool Loaded() const { return m_loaded; }
    CrashSafeLists* CrashSafe() { return m_crashSafe.get(); }

    // --- Language -----------------------------------------------------------------------------
    // New captions: headers, labels, texts; designations of catalogue lines are translated when
    // translate is set (a language change after the product model exists).
    void SetLanguage(
        const PartsListLabels& labels, const PartsListWindowTexts& texts, QStringList headers, bool translate);
    const PartsListLabels& Labels() const { return m_labels; }
    const PartsListWindowTexts& Texts() const { return m_texts; }
    const QStringList& Headers() const { return m_headers; }

    // --- State --------------------------------------------------------------------------------
    PartsLists& Lists() { return m_lists; }
    const PartsLists& Lists() const { return m_lists; }
    const PartsList& Current() const { return m_lists.Current(); }
    const PartsListCaptions& Captions() const { return m_lists.Captions(); }
    PartsListCommandStates Commands() const;
    const CellEditor& Editor() const { return m_editor; }
    const PartsListSortState& Sort() const { return m_sort; }
    // The message line of the window; empty when there is nothing to say.
    const QString& Message() const { return m_message; }
    void SetMessage(QString message);
    // Increases with every change of lines, so that the view knows when to rebuild its rows.
    quint64 LinesRevision() const { return m_revision; }
    // The line the view scrolls into view after lines were added or moved (-1: none); taken once.
    int TakeScrollRow() { return std::exchange(m_scrollRow, -1); }

    // --- Events of the window -----------------------------------------------------------------
    void TabChanged(int tabIndex);
    // The view's selection changed; with a single selected line the main window follows it.
    void SelectionChanged(const ViewSelection& selection);

    // The in-place editor (middle button, F2, the "Edit" entry): opens on row and column.
    bool OpenEditor(int row, int column, bool fromMenu);
    void EditorTextEdited(const QString& text);
    // Enter or leaving the editor.
    bool CommitEditor();
    void CancelEditor(); // Escape
    void ListScrolled(); // any scroll or wheel turn

    // --- Commands on the current list ----------------------------------------------------------
    // The main window's add command for list n (1 … 10); returns the number of lines appended.
    int AddSelection(int n);
    // Delete selected: with an open editor only its text is cleared.
    void DeleteSelected();
    // The delete-all dialog's answer; an open editor is committed first.
    void DeleteAll(const std::array<bool, PartsListCount>& ticked, bool resetNames);
    // Empties list n at once (the main window's entries "DelAllPL1" …).
    void EmptyList(int n);
    void CopySelectedTo(int n);
    void Multiply(qint32 factor);
    // The answer to the multiply box: an integer multiplies; anything else does nothing.
    bool MultiplyByText(const QString& text);
    ConsolidateResult Consolidate();
    void RoundUp();
    enum class Move { First, Up, Down, Last };
    void MoveSelected(Move move);
    // The confirmation text for sorting by column c.
    QString SortQuestion(int column) const;
    void SortBy(int column);
    // The edit dialog wrote a line back (OK, "<", ">" or a look-up): the list changed.
    void LineEdited();

    // --- Files --------------------------------------------------------------------------------
    PartsListFileResult SaveCurrent(const QString& path, PreferenceStore* store);
    PartsListFileResult LoadIntoCurrent(const QString& path, const PreferenceStore* store);
    // Dropped files: every file whose extension is exactly ".PX+" is read into the current list,
    // one after the other; others are ignored. Returns the number read.
    int DropFiles(const QStringList& paths, const PreferenceStore* store);
    // The Orvex List Format of the current list; empty when it has no lines.
    QByteArray OrvexCsv() const;

    // Makes list n (1 … 10) current (the main window's entries "PL1" …).
    void MakeCurrent(int n);
    // After any change of lines of list n: the copies, the captions and the view.
    void ListChanged(int n);

private:
    void Refresh();
    void Changed();

    PartsListHost* m_host = nullptr;
    std::function<void()> m_listener;
    PartsLists m_lists;
    PartsListLabels m_labels;
    PartsListWindowTexts m_texts;
    QStringList m_headers;
    CellEditor m_editor;
    int m_editorList = 0; // the list the editor is open on
    PartsListSortState m_sort;
    QString m_message;
    quint64 m_revision = 0;
    int m_scrollRow = -1;
    bool m_loaded = false;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<CrashSafeLists> m_crashSafe;
};

} // namespace pardex
