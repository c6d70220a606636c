/*
 * Edits and queries a parts list in place: deleting, copying, multiplying, merging, rounding,
 * moving and sorting lines, and building link texts and checks from the selected lines. Most
 * operations act on lines whose Selected flag is set and keep list.ItemIndex on a line or at -1.
 * Quantities are read through QuantityValue. Sums and products are computed in 64 bits and checked
 * with FitsInt32 before they are written back, so a result outside 32 bits either leaves the
 * quantity as it was or reports an error. Only the operations that take a PartsLists collection
 * call NotifyChanged; those that take a single PartsList do not notify.
 */
#include "partslist/PartsListOperations.h"

#include "catalogue/ProductModel.h"
#include "search/TextOps.h"
#include "services/UrlEncoding.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace pardex {
namespace {

bool FitsInt32(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
}

PartsListLine CopyOf(const PartsListLine& line)
{
    // The copy drops Selected, so a line copied into another list starts unselected.
    PartsListLine copy = line;
    copy.Selected = false;
    return copy;
}

} // namespace

bool DeleteSelectedLines(PartsList& list)
{
    // With nothing selected, the list is left untouched and false tells the caller that nothing
    // changed.
    const int first = list.FirstSelected();
    if (first < 0)
        return false;
    list.Lines.removeIf([](const PartsListLine& line) { return line.Selected; });
    list.ItemIndex = -1;
    if (!list.Lines.isEmpty()) {
        const int next = first < list.Lines.size() ? first : first - 1;
        list.Lines[next].Selected = true;
        list.ItemIndex = next;
    }
    return true;
}

void DeleteAllLines(
    PartsLists& lists, const std::array<bool, PartsListCount>& ticked, bool resetNames, const PartsListLabels& labels)
{
    // Lists are numbered from 1 and ticked is indexed from 0. A reset name is the label followed
    // by the list number, e.g. list 3 gets the label plus "3".
    for (int n = 1; n <= PartsListCount; ++n) {
        if (!ticked[size_t(n - 1)])
            continue;
        PartsList& list = lists.List(n);
        list.Lines.clear();
        list.ItemIndex = -1;
        if (resetNames)
            list.Name = labels.PartsListLabel + QString::number(n);
        // Each cleared list is notified separately.
        lists.NotifyChanged(n);
    }
}

int CopySelectedLines(PartsLists& lists, int from, int to)
{
    // The lines are copied before appending because from may equal to, and appending to the list
    // being iterated would disturb the loop. Copying a list onto itself therefore appends each
    // selected line once.
    const QList<PartsListLine> source = lists.List(from).Lines; // from may equal to
    int copied = 0;
    for (const PartsListLine& line : source) {
        if (line.Selected) {
            lists.List(to).Lines.append(CopyOf(line));
            ++copied;
        }
    }
    // No notification is sent when no line was selected.
    if (copied > 0)
        lists.NotifyChanged(to);
    return copied;
}

std::optional<qint32> ParseFactor(const QString& text)
{
    // A factor is read by the same rule as a quantity.
    return QuantityValue(text);
}

int MultiplySelectedQuantities(PartsList& list, qint32 factor)
{
    int changed = 0;
    for (PartsListLine& line : list.Lines) {
        if (!line.Selected)
            continue;
        const std::optional<qint32> q = QuantityValue(line.Quantity);
        // Lines with an unreadable quantity, or a product beyond 32 bits, keep their text and are
        // not counted. E.g. 3 × 4 gives "12", while 2000000000 × 2 is skipped.
        if (!q || !FitsInt32(qint64(*q) * factor))
            continue;
        line.Quantity = QString::number(qint64(*q) * factor);
        ++changed;
    }
    return changed;
}

ConsolidateResult ConsolidateSameItems(PartsList& list)
{
    // The rule is a nested scan: for every remaining line i, every later line j with the same
    // order code is added to i and deleted. A later line of a group never becomes an i itself,
    // so the same merges happen group by group in the order of each group's first line, which
    // needs one hashing pass instead of comparing every pair.
    ConsolidateResult result;
    // The key is ID1 and ID2 case-folded, so "ab" and "AB" with the same ID2 form one group. Lines
    // with an empty ID1 are never merged.
    QHash<std::pair<QString, QString>, qsizetype> groupOf;
    std::vector<std::vector<qsizetype>> groups; // line indices, in list order
    for (qsizetype i = 0; i < list.Lines.size(); ++i) {
        const PartsListLine& line = list.Lines[i];
        if (line[PartsListCell::ID1].isEmpty())
            continue;
        const std::pair<QString, QString> key {
            line[PartsListCell::ID1].toCaseFolded(), line[PartsListCell::ID2].toCaseFolded()};
        auto it = groupOf.find(key);
        if (it == groupOf.end()) {
            it = groupOf.insert(key, qsizetype(groups.size()));
            groups.emplace_back();
        }
        groups[size_t(it.value())].push_back(i);
    }
    // Lines are only marked here and are removed in one pass afterwards, so the indices kept in
    // groups stay valid while merging.
    std::vector<bool> deleted(size_t(list.Lines.size()), false);
    for (const std::vector<qsizetype>& group : groups) {
        PartsListLine& first = list.Lines[group[0]];
        for (size_t k = 1; k < group.size() && result.Error.isEmpty(); ++k) {
            const PartsListLine& other = list.Lines[group[k]];
            const std::optional<qint32> a = QuantityValue(first.Quantity);
            const std::optional<qint32> b = QuantityValue(other.Quantity);
            // At the first unreadable quantity or overflowing sum the scan stops with an error,
            // but the merges already made stay. With A(2), A(3), A(x), the first line becomes 5,
            // the second is removed and A(x) remains.
            if (!a || !b) {
                result.Error
                    = QStringLiteral("'%1' is not a valid integer value").arg(!a ? first.Quantity : other.Quantity);
            } else if (!FitsInt32(qint64(*a) + *b)) {
                result.Error = QStringLiteral("Integer overflow");
            } else {
                first.Quantity = QString::number(qint64(*a) + *b);
                deleted[size_t(group[k])] = true;
                ++result.Merged;
            }
        }
        if (!result.Error.isEmpty())
            break;
    }
    if (result.Merged > 0) {
        QList<PartsListLine> kept;
        // Each merge deleted exactly one line, so the new size is known in advance.
        kept.reserve(list.Lines.size() - result.Merged);
        for (qsizetype i = 0; i < list.Lines.size(); ++i) {
            if (!deleted[size_t(i)])
                kept.append(std::move(list.Lines[i]));
        }
        list.Lines = std::move(kept);
    }
    // ItemIndex is reset only when the shorter list no longer has that index.
    if (list.ItemIndex >= list.Lines.size())
        list.ItemIndex = -1;
    return result;
}

QString RoundedUpQuantity(const QString& quantity, const QString& packagingUnit)
{
    const std::optional<qint32> q = QuantityValue(quantity);
    const std::optional<qint32> u = QuantityValue(packagingUnit);
    // An unreadable quantity or unit, or a unit of 0, leaves the text unchanged.
    if (!q || !u || *u == 0)
        return quantity;
    // Ceiling division to the next multiple of the unit: quantity 7 with unit 5 gives 5 × ((7 + 4)
    // / 5) = 10, and 10 stays 10.
    const qint64 rounded = qint64(*u) * ((qint64(*q) + *u - 1) / *u);
    if (!FitsInt32(rounded))
        return quantity;
    return QString::number(rounded);
}

int RoundUpToPackagingUnit(PartsList& list)
{
    int changed = 0;
    for (PartsListLine& line : list.Lines) {
        QString rounded = RoundedUpQuantity(line.Quantity, line[PartsListCell::PU]);
        // Lines are counted by text, so a quantity that was already a multiple is not counted.
        if (rounded != line.Quantity) {
            line.Quantity = std::move(rounded);
            ++changed;
        }
    }
    return changed;
}

void MoveSelectedUp(PartsList& list)
{
    for (int i = 1; i < list.Lines.size(); ++i) {
        if (list.Lines[i].Selected && !list.Lines[i - 1].Selected) {
            list.Lines.swapItemsAt(i, i - 1);
            if (list.ItemIndex == i)
                list.ItemIndex = i - 1;
        }
    }
}

void MoveSelectedDown(PartsList& list)
{
    // Mirrors MoveSelectedUp but scans from the end, so a selected block moves down by one and a
    // block already at the bottom stays.
    for (int i = int(list.Lines.size()) - 2; i >= 0; --i) {
        if (list.Lines[i].Selected && !list.Lines[i + 1].Selected) {
            list.Lines.swapItemsAt(i, i + 1);
            if (list.ItemIndex == i)
                list.ItemIndex = i + 1;
        }
    }
}

void MoveSelectedFirst(PartsList& list)
{
    // stable_partition keeps the relative order inside both the selected and the unselected group.
    std::stable_partition(
        list.Lines.begin(), list.Lines.end(), [](const PartsListLine& line) { return line.Selected; });
    // The first line is a selected one whenever any line is selected.
    list.ItemIndex = list.Lines.isEmpty() ? -1 : 0;
}

void MoveSelectedLast(PartsList& list)
{
    std::stable_partition(
        list.Lines.begin(), list.Lines.end(), [](const PartsListLine& line) { return !line.Selected; });
    // An empty list gives -1 here as well.
    list.ItemIndex = int(list.Lines.size()) - 1;
}

QString SortConfirmationText(const QString& reallySortBy, const QString& columnCaption, const QString& noUndo)
{
    // E.g. "Really sort by", "Type" and the undo text give "Really sort by >Type<", then a blank
    // line, then the undo text.
    return reallySortBy + QStringLiteral(" >") + columnCaption + QStringLiteral("<\r\n\r\n") + noUndo;
}

int CompareColumnTexts(const QString& a, const QString& b)
{
    const std::optional<qint32> x = QuantityValue(a);
    const std::optional<qint32> y = QuantityValue(b);
    // Numeric order applies only when both texts read as integers: "9" comes before "10", but "9"
    // against "abc" is compared as text.
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    return a.compare(b, Qt::CaseInsensitive);
}

void SortByColumn(PartsList& list, int column, PartsListSortState& state)
{
    // An out-of-range column changes neither the list nor the sort state.
    if (column < 0 || column >= PartsListColumnCount)
        return;
    // Sorting the same column again reverses the direction; a new column starts ascending.
    if (column == state.Column) {
        state.Descending = !state.Descending;
    } else {
        state.Column = column;
        state.Descending = false;
    }
    const bool descending = state.Descending;
    // Integer keys are read once per line rather than at every comparison.
    struct Key {
        std::optional<qint32> Number;
        qsizetype Line;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(list.Lines.size()));
    for (qsizetype i = 0; i < list.Lines.size(); ++i)
        keys.push_back({QuantityValue(list.Lines[i].ColumnText(column)), i});
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        // Descending order swaps the arguments instead of negating the result, which keeps the
        // ordering strict. Lines with equal keys keep their order in both directions.
        const Key& left = descending ? b : a;
        const Key& right = descending ? a : b;
        // When either text is not an integer, the pair falls back to case-insensitive text order,
        // as in CompareColumnTexts.
        if (left.Number && right.Number)
            return *left.Number < *right.Number;
        return list.Lines[left.Line].ColumnText(column).compare(
                   list.Lines[right.Line].ColumnText(column), Qt::CaseInsensitive)
            < 0;
    });
    // list.Lines is left alone during the sort so the comparator can read texts through the stored
    // original indices. The lines are moved only afterwards.
    QList<PartsListLine> sorted;
    sorted.reserve(list.Lines.size());
    for (const Key& key : keys)
        sorted.append(std::move(list.Lines[key.Line]));
    list.Lines = std::move(sorted);
    list.ItemIndex = -1;
    // After sorting, ItemIndex goes to the first selected line, or to -1 if no line is selected.
    for (int i = 0; i < list.Lines.size(); ++i) {
        if (list.Lines[i].Selected) {
            list.ItemIndex = i;
            break;
        }
    }
}

QStringList ComparedPartNumbers(const PartsList& list)
{
    QStringList partNos;
    for (const PartsListLine& line : list.Lines) {
        // Only selected lines with an integer PartNo and a non-empty Type take part, in list
        // order.
        if (line.Selected && ReadsAsInt32(line[PartsListCell::PartNo]) && !line[PartsListCell::Type].isEmpty())
            partNos << line[PartsListCell::PartNo];
    }
    return partNos;
}

std::optional<QString> CompareSelectedLink(const PartsList& list, const LinkContext& context)
{
    const QStringList partNos = ComparedPartNumbers(list);
    if (partNos.isEmpty())
        return std::nullopt;
    // The separator between part numbers depends on the site: ',' for the new one, ';' otherwise.
    return CompareLink(context, partNos, context.LocaleCode, context.NewSite ? u',' : u';');
}

std::optional<QString> CompareSelectedMenuLink(const PartsList& list, const LinkContext& context)
{
    const QStringList partNos = ComparedPartNumbers(list);
    if (partNos.isEmpty())
        return std::nullopt;
    if (context.NewSite)
        return CompareLink(context, partNos, context.LocaleCode, u',');
    // For the older site the link is built here, with each part number URL-encoded and the numbers
    // joined by ';'.
    QStringList encoded;
    for (const QString& p : partNos)
        encoded << UrlEncode(p);
    return context.SiteBase + QStringLiteral("cat/xktl/KTL3WebPartCompare.asp?lang=") + context.LocaleCode
        + QStringLiteral("&parts=") + encoded.join(u';') + context.TrackingSuffix;
}

std::optional<QString> TargetProductLink(const PartsList& list, const LinkContext& context)
{
    // Only the first two selected lines in list order are used; any further selections are
    // ignored.
    std::vector<const PartsListLine*> selected;
    for (const PartsListLine& line : list.Lines) {
        if (line.Selected)
            selected.push_back(&line);
        if (selected.size() == 2)
            break;
    }
    if (selected.size() < 2)
        return std::nullopt;
    auto enc = [](const QString& text) { return UrlEncode(text); };
    // The search value is ID1|ID2 of the first line followed by ID1|ID2 of the second, with each
    // cell URL-encoded.
    return context.SiteBase + QStringLiteral("spc/") + context.LocaleCode
        + QStringLiteral("/SparePartsCatalogue/?search=") + enc((*selected[0])[PartsListCell::ID1]) + u'|'
        + enc((*selected[0])[PartsListCell::ID2]) + u'|' + enc((*selected[1])[PartsListCell::ID1]) + u'|'
        + enc((*selected[1])[PartsListCell::ID2]) + context.TrackingSuffix;
}

CadCompareCheck CheckCadCompare(const PartsList& list, const ProductList& products)
{
    CadCompareCheck check;
    QStringList partNos;
    // The first two selected lines with an integer PartNo are compared. With fewer than two, the
    // check is returned as default-constructed.
    for (const PartsListLine& line : list.Lines) {
        if (line.Selected && ReadsAsInt32(line[PartsListCell::PartNo]))
            partNos << line[PartsListCell::PartNo];
        if (partNos.size() == 2)
            break;
    }
    if (partNos.size() < 2)
        return check;
    check.First = partNos[0];
    check.Second = partNos[1];
    const QString kind1 = GetBTNForPartNo(products, check.First);
    const QString kind2 = GetBTNForPartNo(products, check.Second);
    // An "F" kind on either product takes precedence over "X". Only when neither product is F or X
    // does the comparison go ahead directly.
    if (kind1 == u"F" || kind2 == u"F") {
        check.Result = CadCompareCheck::Configurable;
        check.Title = QStringLiteral("Compare configurable products");
        check.Text = QStringLiteral("To compare configurable products, please proceed as following\r\n\r\n"
                                    "1. Start PARTdataManager with first product\r\n"
                                    "2. Choose: Part comparison > load as first part\r\n"
                                    "3. Start PARTdataManager with second product\r\n"
                                    "4. Choose: Part comparison > load as second part");
    } else if (kind1 == u"X" || kind2 == u"X") {
        check.Result = CadCompareCheck::XLengthThenCompare;
        check.Title = QStringLiteral("X-length compare");
        check.Text = QStringLiteral("To compare x-length products, please edit stroke in PARTdataManager");
    } else {
        check.Result = CadCompareCheck::Compare;
    }
    return check;
}

BasketCheck CheckBasketHandOver(const PartsList& list, BasketTarget target)
{
    // The line limit is checked before emptiness, and only for the sales platform. That target
    // alone asks about rounding up; other targets hand over directly.
    if (target == BasketTarget::SalesPlatform && list.Lines.size() > SalesPlatformBasketLimit)
        return BasketCheck::TooManyLines;
    if (list.Lines.isEmpty())
        return BasketCheck::Empty;
    return target == BasketTarget::SalesPlatform ? BasketCheck::AskRoundUp : BasketCheck::HandOver;
}

std::vector<BasketHandOverLine> BasketHandOverLines(const PartsList& list, bool roundUp)
{
    std::vector<BasketHandOverLine> lines;
    lines.reserve(size_t(list.Lines.size()));
    for (int i = 0; i < list.Lines.size(); ++i) {
        const PartsListLine& line = list.Lines[i];
        // Line numbers are 1-based. With roundUp, the quantity is rounded up to the line's PU, and
        // an unreadable quantity or PU leaves the text as it is.
        lines.push_back({i + 1, line[PartsListCell::PartNo], line[PartsListCell::Stroke], line[PartsListCell::PU],
            line[PartsListCell::ID2], line[PartsListCell::ID1], line[PartsListCell::Designation],
            line[PartsListCell::Type],
            roundUp ? RoundedUpQuantity(line.Quantity, line[PartsListCell::PU]) : line.Quantity});
    }
    return lines;
}

} // namespace pardex
