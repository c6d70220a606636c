#pragma once
// The parts-list window: the tab strip of the ten lists, the list view of the current list with
// its in-place cell editor, the toolbar, the bottom panel with the move buttons, the line-number
// box, the counter and the message line, and the context menu. It renders PartsListAreaState and
// forwards every gesture to it; questions and file choices go through PartsListPrompts.

#include "app/PartsListAreaState.h"
#include "app/PartsListPlacement.h"
#include "app/ui/PartsListDialogs.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;

namespace pardex {

class PreferenceStore;

// The hand-over commands the window offers once they are connected: "Copy all items" (Ctrl+C),
// "Export to Excel" (Ctrl+E), "Add to Online Basket" (Ctrl+B) and the comparison button's menu.
struct PartsListHandOverHooks {
    std::function<void()> CopyAll;
    std::function<void()> Export;
    std::function<void()> Basket;
    std::function<void(QMenu* menu)> FillCompareMenu;
};

// The rows of the current list for the view.
class PartsListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PartsListTableModel(const PartsListAreaState& area, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Reset();
    void HeadersChanged();

private:
    const PartsListAreaState& m_area;
};

class PartListForm : public QWidget {
    Q_OBJECT
public:
    // store: where saved files note their "#" width; userDataFolder: the folder of the file
    // dialogs.
    PartListForm(PartsListAreaState& area, PreferenceStore* store, QString userDataFolder, QWidget* parent = nullptr);
    ~PartListForm() override;

    void SetPrompts(PartsListPrompts prompts) { m_prompts = std::move(prompts); }
    // Renders the state (called by the area after every change).
    void Render();
    void SetListFontSize(int pointSize);
    // The placement menu's choice and the placement shown ticked.
    void SetPlacementChecked(PartsListPlacement placement);
    // Whether the quick-add entry is offered, and what it runs.
    void SetQuickAdd(std::function<void()> run);
    // The hand-over commands; an unset command stays hidden.
    void SetHandOver(PartsListHandOverHooks hooks);
    // The main window's form style (stay on top) for the separate window.
    QTableView* View() const { return m_view; }

Q_SIGNALS:
    void PlacementChosen(PartsListPlacement placement);
    // Before the edit dialog opens in the integrated placement, the panel grows to 300 pixels.
    void EditDialogOpening();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildToolbar();
    void BuildBottomPanel();
    void BuildContextMenu();
    void RenderRows();
    void RenderSelection();
    void RenderEditor();
    void RenderCommands();
    void ApplyColumnWidths();
    void ReportSelection();
    void OpenEditorAtCurrent();
    void HeaderClicked(int column);
    void DeleteAllAsked();
    void MultiplyAsked();
    void ConsolidateAsked();
    void CompareSelected();
    void OpenTargetProduct();
    void SaveAsked();
    void LoadAsked();
    void OrvexFormatAsked();
    void EditLine(int row, int column);
    void StartRepeat(PartsListAreaState::Move move);
    void ShowMessage(const QString& title, const QString& text, bool warning);
    QAction* MakeAction(const QString& name, const QKeySequence& shortcut, std::function<void()> run);

    PartsListAreaState& m_area;
    PreferenceStore* m_store;
    QString m_folder;
    PartsListPrompts m_prompts;
    PartsListTableModel* m_model = nullptr;
    QTabBar* m_tabs = nullptr;
    QTableView* m_view = nullptr;
    QLineEdit* m_editor = nullptr;
    QLineEdit* m_lineNumber = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_message = nullptr;
    QMenu* m_contextMenu = nullptr;
    QMenu* m_copyToMenu = nullptr;
    QMenu* m_multiplyMenu = nullptr;
    QMenu* m_placementMenu = nullptr;
    std::array<QAction*, PartsListCount> m_copyTo {};
    std::array<QAction*, PartsListPlacementCount> m_placements {};
    QTimer* m_repeat = nullptr;
    PartsListAreaState::Move m_repeatMove = PartsListAreaState::Move::Up;

    // Commands, shared by the toolbar, the bottom panel and the context menu.
    QAction* m_actEdit = nullptr;
    QAction* m_actDeleteSelected = nullptr;
    QAction* m_actDeleteAll = nullptr;
    QAction* m_actConsolidate = nullptr;
    QAction* m_actRoundUp = nullptr;
    QAction* m_actFirst = nullptr;
    QAction* m_actUp = nullptr;
    QAction* m_actDown = nullptr;
    QAction* m_actLast = nullptr;
    QAction* m_actAutoFit = nullptr;
    QAction* m_actCompare = nullptr;
    QAction* m_actTarget = nullptr;
    QAction* m_actSave = nullptr;
    QAction* m_actLoad = nullptr;
    QAction* m_actOrvex = nullptr;
    QAction* m_actQuickAdd = nullptr;
    QAction* m_actCopyAll = nullptr;
    QAction* m_actExport = nullptr;
    QAction* m_actBasket = nullptr;
    QMenu* m_compareMenu = nullptr;
    std::function<void()> m_quickAdd;
    PartsListHandOverHooks m_handOver;

    quint64 m_renderedRevision = ~quint64(0);
    int m_renderedList = 0;
    bool m_rendering = false;
    QPoint m_menuPoint; // where the context menu was opened (viewport coordinates)
    int m_sortedColumn = -1;
};

} // namespace pardex
