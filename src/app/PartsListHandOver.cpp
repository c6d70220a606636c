/*
 * Turns a parts list into what the list window's hand-over commands show or send: the round-up
 * dialog's texts, the basket page built from the list's hand-over lines, the comparison menu's
 * title and link, and a switch for quick add's clipboard marks. Page passes PageLines and the
 * round-up choice to the basket page composer.
 */
#include "app/PartsListHandOver.h"

#include "app/MainFormFeatures.h"
#include "base/SiteSettings.h"
#include "handover/HandoverSource.h"

namespace pardex {

BasketTaskTexts OnlineBasketCommand::TaskTexts(
    const QString& basketLabel, const QString& listName, const QString& roundUpCommandCaption)
{
    BasketTaskTexts t;
    t.Caption = basketLabel;
    t.Title = basketLabel + QStringLiteral(": ") + listName;
    t.Text = QString(BasketTaskText);
    t.CheckCaption = roundUpCommandCaption;
    return t;
}

QList<BasketLine> OnlineBasketCommand::PageLines(const PartsList& list)
{
    QList<BasketLine> lines;
    lines.reserve(list.Lines.size());
    // Each hand-over line is copied field by field into a basket line, keeping the order the
    // hand-over lines come in.
    for (const BasketHandOverLine& l : BasketHandOverLines(list, false)) {
        BasketLine b;
        b.PartNo = l.PartNo;
        b.Length = l.Length;
        b.PackagingUnit = l.PackagingUnit;
        b.IdCode2 = l.IdCode2;
        b.IdCode1 = l.IdCode1;
        b.Description = l.Description;
        b.TypeCode = l.TypeCode;
        b.Quantity = l.Quantity;
        lines << b;
    }
    return lines;
}

QString OnlineBasketCommand::Page(const PartsList& list, bool roundUp, const LanguageState& language,
    const LinkContext& links, const SiteSettings& site)
{
    return ComposeBasketPageOfLines(language, links, list.Name, PageLines(list), roundUp, site);
}

std::optional<CompareMenuEntry> CompareMenuEntryOf(
    const PartsList& list, const LinkContext& links, const QString& compareCaption)
{
    const std::optional<QString> url = CompareSelectedMenuLink(list, links);
    if (!url)
        return std::nullopt;
    // Compared part numbers A1 and B2 give "A1,B2" for the new site and "A1;B2" otherwise.
    const QString partNos = ComparedPartNumbers(list).join(links.NewSite ? u',' : u';');
    return CompareMenuEntry {compareCaption + u' ' + partNos, *url};
}

std::function<void(bool on)> QuickAddOwnCopyFlag(SimpleClipboardFlags& marks)
{
    // The marks are captured by reference, so they must outlive the returned function.
    return [&marks](bool on) {
        if (!on) {
            marks.EndOwnCopy();
            return;
        }
        // The own-change mark is read before BeginOwnCopy so that, when it was unset, it is
        // cleared again afterwards; a set mark stays set.
        const bool ownChange = marks.OwnChange();
        marks.BeginOwnCopy();
        if (!ownChange)
            marks.ClearOwnChange();
    };
}

} // namespace pardex
