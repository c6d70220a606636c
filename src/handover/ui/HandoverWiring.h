#pragma once
// Connects the main window to the hand-over: Ctrl+C on the product list copies the focused
// product's part number and type, Ctrl+Shift+C is "Copy all" (options dialog, then clipboard, mail
// or document), the product-page label opens the link menu on the right button, and the detail
// view's link labels and buttons open theirs through ShowLinkMenu. The rules live in
// WindowHandover; this class only forwards events.

#include "handover/CopyCommands.h"
#include "handover/Handoff.h"
#include "handover/ShareLink.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace pardex {

class MainFormState;

class HandoverWiring : public QObject {
    Q_OBJECT
public:
    HandoverWiring(MainFormState& state, QWidget* window, QAbstractItemView* productList, QLabel* labelSearch);
    ~HandoverWiring() override;

    WindowHandover& Handover() { return *m_handover; }
    ClipboardMarks& Marks() { return m_marks; }

    // "Copy all": the options dialog for the selected rows, then the copy it asks for.
    void CopyAll();
    // The link menu of a link label or button at globalPos.
    void ShowLinkMenu(const QString& title, const QString& url, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainFormState& m_state;
    QWidget* m_window;
    QAbstractItemView* m_productList;
    QLabel* m_labelSearch;
    ClipboardMarks m_marks;
    SystemDesktopLauncher m_launcher;
    std::unique_ptr<WindowHandover> m_handover;
    ExportFormMulit m_options;
    bool m_optionsRead = false;
};

} // namespace pardex
