#pragma once
// Connects the main window to the hand-over: Ctrl+C on the product list copies the focused
// product's part number and type; the detail area's copy-all button and Ctrl+Shift+C are "Copy
// all" (options dialog, then clipboard, mail or document); the right button on a link label or
// product button of the detail area opens its link menu. The rules live in WindowHandover; this
// class only forwards events.

#include "handover/CopyCommands.h"
#include "handover/Handoff.h"
#include "handover/ShareLink.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QAbstractItemView;
class QWidget;

namespace pardex {

class DetailArea;
class MainFormState;

// The main window's state as the hand-over reads it.
class MainFormHandoverView final : public HandoverWindowView {
public:
    explicit MainFormHandoverView(MainFormState& state)
        : m_state(state)
    {
    }
    const ProductList& List() const override;
    const SearchInputs& Inputs() const override;
    const DetailView& Detail() const override;
    const LanguageState& Language() const override;
    const CustomerDataSource& Customer() const override;
    HandoverContext Context() const override;
    QString SelectionCaption() const override;

private:
    MainFormState& m_state;
};

class HandoverWiring : public QObject {
    Q_OBJECT
public:
    // flags: the clipboard monitor's own-write flags; null: flags of this object's own.
    HandoverWiring(MainFormState& state, QWidget* window, QAbstractItemView* productList, DetailArea* detailArea,
        ClipboardMarks* flags = nullptr);
    ~HandoverWiring() override;

    WindowHandover& Handover() { return *m_handover; }
    ClipboardMarks& Marks() { return *m_flags; }

    // "Copy all": the options dialog for the selected rows, then the copy it asks for.
    void CopyAll();
    // "CompleteInfoTable" (toMail false) and "Outlook [Table Line]" (true): the table of the
    // selected rows with the stored options, without the dialog.
    void TableLine(bool toMail);
    // The link menu of a link label or button at globalPos.
    void ShowLinkMenu(const QString& title, const QString& url, const QPoint& globalPos);
    // The menu of the multi-selection's compare button: the comparison link, its QR code in the
    // link's legacy form.
    void ShowCompareMenu(const QPoint& globalPos);
    // The menu of the search button: the address it opens, to copy, mail or open in a browser,
    // with the captions of the detail view (CopySearch, OutlookSearch, the browser items).
    void ShowSearchMenu(const QPoint& globalPos);
    // The copy menu of the part-number, type-code and description labels: the short copies and
    // the quick-data-sheet lines.
    void ShowCopyMenu(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The options the dialog shows: read from the preferences once, then as the dialog left them.
    ExportFormMulit& DialogOptions();
    bool TrsCopy() const;
    // The basket link of "Copy all" and the table line: not in a dealer edition.
    bool BasketOffered() const;
    void ShowMessage(const QString& message);

    MainFormState& m_state;
    MainFormHandoverView m_view;
    QWidget* m_window;
    QAbstractItemView* m_productList;
    DetailArea* m_detailArea;
    ClipboardMarks m_ownFlags;
    ClipboardMarks* m_flags;
    SystemDesktopLauncher m_launcher;
    std::unique_ptr<WindowHandover> m_handover;
    ExportFormMulit m_options;
    bool m_optionsRead = false;
};

} // namespace pardex
