#pragma once

#include "app/MainFormState.h"
#include "app/WindowLayout.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QSplitter;
class QToolButton;
class QTreeView;

namespace pardex {

class DetailArea;
class PartsListArea;
class ProductListArea;
class ProductTreeModel;
class MultiSelectPanel;
class UpdateCheckWiring;

// The main window. It renders the state held by MainFormState and forwards user events to it.
class MainForm : public QMainWindow, private MainFormView {
    Q_OBJECT
public:
    // Runs the create handler; throws CatalogueError when the catalogue cannot be read. Errors
    // of the first activation are reported by StartupFailed.
    explicit MainForm(StartupOptions options, QWidget* parent = nullptr);
    ~MainForm() override;

    MainFormState& State() { return m_state; }
    // The first activation (also started by the first show); true when it ran now.
    bool RunFirstActivation();
    // The version check: the automatic check (started by the program after the first
    // activation), the manual check and the new-version dialog.
    UpdateCheckWiring& UpdateCheck() { return *m_updateCheck; }

Q_SIGNALS:
    void FirstActivationDone();
    // The first activation could not read the catalogue or the customer data: message says why.
    void StartupFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void SetTabChain();
    void Render(ViewChanges changes) override;
    void ScrollRowToCentre(RowId row) override;
    void MoveFocus(FocusTarget target) override;
    void SelectAllInputText() override;
    void FocusFilterBox(TextFilterId filter) override;
    void BusyCursor(bool on) override;
    void ShowExpiryReminders();
    void RenderInputs();
    void RenderDetail();
    void RenderLanguage();
    void RenderZoom();
    void RestoreLayout();
    void SaveLayout();
    WindowLayout CurrentLayout() const;
    void SyncTreeFocus();
    void RenderSummary();
    static InputKey KeyOf(const QKeyEvent* event);

    MainFormState m_state;
    ProductTreeModel* m_treeModel = nullptr;
    ProductListArea* m_listArea = nullptr;
    PartsListArea* m_partsArea = nullptr; // the parts lists and their controls
    UpdateCheckWiring* m_updateCheck = nullptr;
    bool m_rendering = false;
    bool m_selectInputOnFocus = false; // a reminder box closed: EditID1 selects its text when focused
    WindowLayout m_restoredLayout; // the stored layout fitted to the screens
    WindowLayout m_appliedLayout; // what the widgets showed of it once laid out

    QSplitter* m_splitMain = nullptr; // tree | right side
    QSplitter* m_splitRight = nullptr; // upper panel / list
    QTreeView* ProductTree = nullptr;
    QWidget* m_treeViewport = nullptr; // ProductTree's viewport, watched for clicks on expand buttons
    QTreeView* ProductList = nullptr; // owned by m_listArea
    QFrame* PanelSub = nullptr; // upper panel: detail area and input
    DetailArea* m_detailArea = nullptr;
    // Owned by the detail area; the key handling and the tab chain include them.
    QLabel* LabelQuantity = nullptr;
    QLineEdit* EditNo = nullptr;
    QFrame* Panel_XLength = nullptr;
    QLabel* Label_X = nullptr;
    QLineEdit* Edit_X = nullptr;
    QLabel* LabelX2 = nullptr;
    QLabel* LabelSearch = nullptr;
    QLineEdit* EditID1 = nullptr;
    QLineEdit* EditID2 = nullptr;
    QToolButton* RightButton = nullptr;
    QLabel* LabelLookingUp = nullptr;
    QLabel* LabelLanguage = nullptr;
    QComboBox* LanguageCB = nullptr;
    QLabel* NoOfItemsInProductList = nullptr;
    QToolButton* ButtonZoomMinus = nullptr;
    QToolButton* ButtonZoomPlus = nullptr;
    QSlider* TrackBarZoom = nullptr;
    QLabel* LabelZoom = nullptr;
    QWidget* PanelInput = nullptr; // the search input line, hidden while the summary is open
    MultiSelectPanel* PanelMultiSelect = nullptr;
};

} // namespace pardex
