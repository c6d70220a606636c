#pragma once

#include "app/MainFormFeatures.h"

#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace pardex {

class MainFormState;

// The history button and the two action buttons of the input line: ButtonHistory with the search
// history (and the last clipboard hits under their own heading), BtnClipBrdMonitoring with the
// clipboard monitor's switch, state and action menu, ButtonActionOnReturn with the Return actions.
// It listens to the system clipboard and to Return in its window, and forwards both to
// MainFormFeatures, which decides everything.
class ClipboardBar : public QWidget {
    Q_OBJECT
public:
    ClipboardBar(MainFormState& state, QWidget* parent);
    ~ClipboardBar() override;

    MainFormFeatures& Features() { return *m_features; }
    // Button images and texts from the ticks.
    void Render();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RegisterCommands();
    void ClipboardDataChanged();
    void Handled(const ClipboardOutcome& outcome);
    void ShowHistoryMenu();
    void FillActionMenu(QMenu* menu, ActionMenu which);
    ReturnContext CurrentReturnContext() const;

    MainFormState& m_state;
    std::unique_ptr<MainFormFeatures> m_features;
    QToolButton* ButtonHistory = nullptr;
    QToolButton* BtnClipBrdMonitoring = nullptr;
    QToolButton* ButtonActionOnReturn = nullptr;
    QMenu* PopupMenuHistory = nullptr;
    QMenu* PopupMenuDeleteHistory = nullptr;
    QMenu* PopupMenuActionOnClipboard = nullptr;
    QMenu* PopupMenuActionOnReturn = nullptr;
    QLabel* LabelClipboardNotice = nullptr;
};

} // namespace pardex
