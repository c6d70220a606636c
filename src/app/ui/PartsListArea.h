#pragma once
// The parts lists in the main window: the parts-list window (PartListForm) in its placement —
// inside the main window's bottom panel or as a separate window stuck to an edge — and the main
// window's controls for it: the add button, the show button and the menu with the entries
// "DMAdd2Partslist1…10", "DelAllPL1…10", "PL1…10". Owned by the main window, which calls Start
// after its first activation, Close before it writes its preferences, and Render on language and
// zoom changes.

#include "app/MainWindowPartsList.h"
#include "app/PartsListAreaState.h"
#include "app/PartsListPlacement.h"
#include "app/ui/PartListForm.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMainWindow;
class QMenu;
class QSplitter;
class QToolButton;
class QWidget;

namespace pardex {

class MainFormState;
class PartsListHandOverCommands;

class PartsListArea : public QObject {
    Q_OBJECT
public:
    // quantityField reads the main window's quantity box.
    PartsListArea(QMainWindow& window, MainFormState& state, std::function<QString()> quantityField);
    ~PartsListArea() override;

    // The main window's vertical splitter: the given upper part, then the integrated panel.
    QSplitter* MakeSplitter(QWidget* upper, QWidget* parent);
    // The main window's buttons: add, show and the lists menu.
    QWidget* MainButtons() const { return m_buttons; }

    // After the first activation: captions, the stored lists (and the crash-surviving copies),
    // the placement.
    void Start();
    // Before the main window writes its preferences: the lists, names, geometry, visibility.
    void Close();
    // The language changed (captions, designations) or the tree's zoom (the list's font size).
    void LanguageChanged();
    void ZoomChanged(int treeFontPointSize);

    PartsListAreaState& State() { return m_area; }
    PartListForm* Form() const { return m_form; }
    PartsListPlacement Placement() const { return m_placement; }
    void SetPlacement(PartsListPlacement placement);
    // "ShowPartslist": shows or hides the separate window (or the integrated panel).
    void ToggleShown();
    bool Shown() const { return m_shown; }
    // The clipboard monitor's own-copy flag, set while quick add runs.
    void SetOwnCopyFlag(std::function<void(bool)> flag) { m_ownCopyFlag = std::move(flag); }
    // The export, copy-all, basket and comparison-menu commands of the list window.
    PartsListHandOverCommands& HandOver() { return *m_handOver; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Render();
    void Place();
    void StickToMainWindow();
    void AddToList(int n);
    void BuildMainButtons();
    void RunQuickAdd();

    QMainWindow& m_window;
    MainFormState& m_state;
    PartsListAreaState m_area;
    MainWindowPartsList m_host;
    QPointer<PartListForm> m_form; // parent: the integrated panel or none (separate window)
    const QObject* m_formObject = nullptr; // the same window, for comparisons in eventFilter
    const QObject* m_windowObject = nullptr; // the main window, likewise
    QWidget* m_panel = nullptr; // the integrated panel
    QSplitter* m_splitter = nullptr;
    QWidget* m_buttons = nullptr;
    QToolButton* m_addButton = nullptr;
    QToolButton* m_showButton = nullptr;
    QMenu* m_listsMenu = nullptr;
    PartsListPlacement m_placement = PartsListPlacement::Integrated;
    bool m_shown = true;
    bool m_started = false;
    QRect m_separateFrame; // the separate window's geometry
    bool m_separatorTab = true; // "FieldSeparatorTAB"
    bool m_quickAddRB1 = true; // "QuickAddRB1"
    std::function<void(bool)> m_ownCopyFlag;
    PartsListHandOverCommands* m_handOver = nullptr; // child of the main window
};

} // namespace pardex
