#pragma once
// What the parts-list window's hand-over commands read of the program, and their rules: the
// sources of an export ("Export to Excel", "Copy all items"), the online-basket command with its
// round-up question, and the entry of the comparison button's link menu. The window
// (src/app/ui/PartsListHandOverUi) shows the dialogs and menus and carries out what is decided
// here.

#include "detail/LinkBuilder.h"
#include "detail/MediaFetcher.h"
#include "detail/ProductMedia.h"
#include "export/ExportLabels.h"
#include "export/ExportLines.h"
#include "handover/BasketPage.h"
#include "partslist/PartsListOperations.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pardex {

class LanguageState;
class SimpleClipboardFlags;
struct SiteSettings;

// Everything an export of parts lists reads of the program, built once per export: the labels of
// the current language, the links, the product index, the rules of the additional-information
// columns, the customer folder, the data-sheet values (while online) and the picture chain of the
// detail view. Input points into this object, which therefore is neither copied nor moved.
struct PartsListExportSources {
    PartsListExportSources() = default;
    PartsListExportSources(const PartsListExportSources&) = delete;
    PartsListExportSources& operator=(const PartsListExportSources&) = delete;

    ExportLabels Labels;
    LinkContext Links;
    std::unique_ptr<ExportProducts> Products;
    ExportInput Input;
    MediaFetchOptions Media; // archive, cache, site and customer folders of the product pictures
    ProductMediaContext MediaContext;
};

// ---- online basket ---------------------------------------------------------------------------------

inline constexpr QLatin1StringView BasketTaskText {"Check below to roundup the quantity to fit the packaging unit"};

// The task dialog that asks whether the quantities are rounded up to the packaging unit.
struct BasketTaskTexts {
    QString Caption; // the add-to-basket label
    QString Title; // the label, ": " and the list's name
    QString Text; // BasketTaskText
    QString CheckCaption; // as the round-up command of the list window
};

// The add-to-basket command of the list window: what it does first, the round-up choice of the
// task dialog (remembered for the run) and the lines it hands to the basket page.
class OnlineBasketCommand {
public:
    // The first step for list with the basket target (warning, nothing, the question, hand over).
    static BasketCheck Begin(const PartsList& list, BasketTarget target) { return CheckBasketHandOver(list, target); }
    static BasketTaskTexts TaskTexts(
        const QString& basketLabel, const QString& listName, const QString& roundUpCommandCaption);

    bool RoundUpChecked() const { return m_roundUp; }
    void SetRoundUpChecked(bool checked) { m_roundUp = checked; }

    // The lines of list for the basket page, in list order, with their quantities as they are
    // (the page rounds them when asked).
    static QList<BasketLine> PageLines(const PartsList& list);
    // The whole page: headed by the list's name, the form sent to the basket target of links.
    static QString Page(const PartsList& list, bool roundUp, const LanguageState& language, const LinkContext& links,
        const SiteSettings& site);

private:
    bool m_roundUp = false;
};

// ---- the comparison button's menu ----------------------------------------------------------------

// The link the menu hands on and the title of its copies and mails: the comparison caption, a
// blank and the compared part numbers as the link lists them.
struct CompareMenuEntry {
    QString Title;
    QString Url;
};
// Nothing when no selected line can be compared (the menu then offers nothing).
std::optional<CompareMenuEntry> CompareMenuEntryOf(
    const PartsList& list, const LinkContext& links, const QString& compareCaption);

// ---- quick add and the clipboard monitor ------------------------------------------------------------

// Quick add's own-copy flag on the clipboard monitor's marks: on sets the own-copy mark, so that
// the monitor ignores clipboard changes while lines are added; off clears it. The own-change mark
// is left as it was (nothing was written to the clipboard).
std::function<void(bool on)> QuickAddOwnCopyFlag(SimpleClipboardFlags& marks);

} // namespace pardex
