#pragma once
// The link menus of the detail view (data sheet, reliability data sheet, manual, documentation,
// accessories, reverse accessories, spare parts, basket, search, online search): what each item
// does with its link, and the window's short copies and "Copy all", carried out through the
// clipboard and the desktop.

#include "handover/Browsers.h"
#include "handover/CopyCommands.h"
#include "handover/ExportFormMulit.h"
#include "handover/Handoff.h"
#include "handover/HandoverSource.h"
#include "handover/ProductSummary.h"

#include <QList>
#include <QString>

class QClipboard;

namespace pardex {

class CustomerDataSource;
struct DetailView;
class LanguageState;
class ProductList;
struct SearchInputs;

// What the hand-over reads of the main window: the result list, the input boxes, the detail view,
// the language and the customer data. The window implements it over its own state.
class HandoverWindowView {
public:
    virtual ~HandoverWindowView() = default;
    virtual const ProductList& List() const = 0;
    virtual const SearchInputs& Inputs() const = 0;
    virtual const DetailView& Detail() const = 0;
    virtual const LanguageState& Language() const = 0;
    virtual const CustomerDataSource& Customer() const = 0;
    // The tables, list, language, customer data and links the texts are built from.
    virtual HandoverContext Context() const = 0;
    // The caption of the multi-selection summary (LabelMultiSelect).
    virtual QString SelectionCaption() const = 0;
};

// The image index of a link-menu item.
enum class ShareAction : int {
    Copy = 0, // the summary lines with the link, text and HTML
    Mail = 1, // the same, then a mail with the title as subject
    Firefox = 2,
    Chrome = 3,
    InternetExplorer = 4, // no such browser here: the default browser
    DefaultBrowser = 5,
    Edge = 7,
    CopyAddress = 8, // the address alone, as own copy
};

// The browser of an action among the installed ones; null: the default browser.
const InstalledBrowser* BrowserFor(ShareAction action, const QList<InstalledBrowser>& browsers);

// What a window hand-over needs of the desktop.
struct HandoverDesktop {
    QClipboard* Clipboard = nullptr;
    ClipboardMarks* Marks = nullptr;
    DesktopLauncher* Launcher = nullptr;
    QString TempFolder;
    QString Thunderbird; // the Thunderbird program, or empty
    QString WordProcessor; // LibreOffice with Writer, or empty
    QList<InstalledBrowser> Browsers;
    // Finds Thunderbird, LibreOffice Writer and the browsers on this desktop.
    static HandoverDesktop Find(
        QClipboard* clipboard, ClipboardMarks* marks, DesktopLauncher* launcher, const QString& tempFolder);
};

// The result of a copy dialog: copy only, copy and open a mail, copy and open a document.
enum class CopyAllResult { Copy, Mail, WordProcessor };

// The window's hand-over: reads the main window's state, builds the texts in the core and hands
// them on. Every function returns the one message to show, or an empty text.
class WindowHandover {
public:
    WindowHandover(const HandoverWindowView& view, HandoverDesktop desktop);

    bool HasProduct() const;
    CopySource Source() const;
    SummaryProduct CurrentProduct() const;
    int SelectedRowCount() const;
    // The selected rows in list order; the focused row alone when nothing else is selected.
    QList<const ProductRecord*> SelectedOrFocusedRows() const;

    // The short copies (Ctrl+C on the list: PartNoAndType).
    void Copy(CopyCommand command);
    void CopyQuickDataSheet(int line); // 0: all lines
    // "Copy all" of the selected rows with the dialog's options; nothing for an additional or
    // outdated single product.
    QString CopyAll(const ExportFormMulit& options, bool bordered, CopyAllResult result);
    // "CompleteInfoTable" (toMail false) and "Outlook [Table Line]" (true): the table of the selected
    // rows, of the focused row alone when no other is selected, with the stored options and without
    // the dialog; on the clipboard, then in a mail. trsCopy: the TRS_Copy setting.
    QString TableLine(const ExportFormMulit& options, bool trsCopy, bool toMail);
    // The product comparison of the selected rows (empty links when none can be compared).
    CompareLinks Compare() const;
    // The last "Copy all" texts (what went on the clipboard).
    const SummaryBuffers& LastSummary() const { return m_last; }
    // BtnAdd2BasketClick with several rows: the basket page of the selected rows (protected
    // additional products and grouping rows left out) as "Export.html" in the temporary folder,
    // opened in the preferred browser (LinkOpener). heading: the caption of LabelMultiSelect.
    QString Add2BasketSelection(const QString& heading);
    // A link-menu item.
    QString ShareLink(
        ShareAction action, const QString& title, const QString& url, bool withHeader = false, bool trsCopy = false);

    const HandoverDesktop& Desktop() const { return m_desktop; }
    // Another way to the desktop (tests).
    void SetLauncher(DesktopLauncher* launcher) { m_desktop.Launcher = launcher; }

private:
    const HandoverWindowView& m_view;
    HandoverDesktop m_desktop;
    SummaryBuffers m_last;
};

} // namespace pardex
