#pragma once
// The commands of the parts-list window on the lines of a list: deleting, copying, multiplying,
// consolidating and rounding quantities, moving and sorting lines, and the results behind the
// comparison, target-product, CAD-compare and online-basket commands. Every command that changes
// lines reports the change through PartsLists::NotifyChanged when it gets the lists; the window
// then refreshes the captions.

#include "detail/LinkBuilder.h"
#include "partslist/PartsLists.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pardex {

// Deletes the selected lines; when lines remain, the line at the first deleted index (or the one
// before, when there is none) becomes the only selected and current line. False when nothing was
// selected.
bool DeleteSelectedLines(PartsList& list);

// Empties every ticked list (ticked[n - 1] for list n); with resetNames each ticked list is named
// the parts-list label directly followed by its number.
void DeleteAllLines(
    PartsLists& lists, const std::array<bool, PartsListCount>& ticked, bool resetNames, const PartsListLabels& labels);

// Appends copies (quantity, cells, links; unselected) of the selected lines of list `from` to
// list `to`, in list order. from may equal to.
int CopySelectedLines(PartsLists& lists, int from, int to);

// The fixed factors of the multiply submenu.
inline constexpr std::array<int, 5> MultiplyFactors = {2, 3, 4, 5, 10};
// The factor entered for "x ....": an integer, else nothing.
std::optional<qint32> ParseFactor(const QString& text);
// Each selected line whose quantity is an integer gets quantity × factor; other lines, and lines
// whose product would not fit a 32-bit integer, stay as they are. Returns the changed count.
int MultiplySelectedQuantities(PartsList& list, qint32 factor);

struct ConsolidateResult {
    int Merged = 0; // lines merged into earlier ones
    QString Error; // the conversion error that stopped the consolidation; empty when none
};
// Merges lines whose ID1 (not empty) and ID2 are equal ignoring case: the earlier line's quantity
// becomes the sum, the later line is deleted. A pair whose quantities are not integers stops the
// consolidation with a conversion error; the merges up to then stay.
ConsolidateResult ConsolidateSameItems(PartsList& list);

// Raises every quantity to the next multiple of its packaging unit (both integers, unit not 0);
// other lines stay. Returns the changed count.
int RoundUpToPackagingUnit(PartsList& list);
// The quantity rounded up to the packaging unit, or the quantity unchanged when either is not an
// integer, the unit is 0 or the result would not fit a 32-bit integer.
QString RoundedUpQuantity(const QString& quantity, const QString& packagingUnit);

// Moving the selected lines; lines carry quantity, cells and links, "#" is not renumbered.
void MoveSelectedUp(PartsList& list);
void MoveSelectedDown(PartsList& list);
void MoveSelectedFirst(PartsList& list);
void MoveSelectedLast(PartsList& list);

// The remembered sort column and direction of the window (for the whole run). It starts as
// column 0 ascending, so the first sort by column 0 is descending.
struct PartsListSortState {
    int Column = 0;
    bool Descending = false;
};
// The text of the sort confirmation for a column caption.
QString SortConfirmationText(const QString& reallySortBy, const QString& columnCaption, const QString& noUndo);
// Sorts the whole list by column c (0 = quantity, c = cell c - 1): the direction flips when c is
// the remembered column, else becomes ascending. Texts that are both integers compare
// numerically, others ignoring case.
void SortByColumn(PartsList& list, int column, PartsListSortState& state);
// The comparison of two column texts (negative, zero, positive).
int CompareColumnTexts(const QString& a, const QString& b);

// ---- links of the selection ----------------------------------------------------------------------

// The part numbers compared: those of the selected lines whose part number is an integer and
// whose type is not empty, in list order.
QStringList ComparedPartNumbers(const PartsList& list);
inline constexpr QLatin1StringView CompareHintText {"Please select multiple lines with CTRL click or SHIFT click."};
inline constexpr QLatin1StringView CompareHintTitle {"Hint"};
// The comparison link of the selection (joined with "," for the new site, ";" for the legacy
// one), or nothing when no line qualifies (the window then shows the hint).
std::optional<QString> CompareSelectedLink(const PartsList& list, const LinkContext& context);
// The legacy link of the comparison button's menu.
std::optional<QString> CompareSelectedMenuLink(const PartsList& list, const LinkContext& context);
// The spare-parts comparison of the first two selected lines; nothing with fewer than two.
std::optional<QString> TargetProductLink(const PartsList& list, const LinkContext& context);

// What the CAD-compare command does with the first two selected lines whose part numbers are
// integers.
struct CadCompareCheck {
    enum Outcome {
        NotEnough, // fewer than two such lines
        Configurable, // show the message and stop
        XLengthThenCompare, // show the message, then compare
        Compare,
    };
    Outcome Result = NotEnough;
    QString First;
    QString Second;
    QString Title; // of the message, when one is shown
    QString Text;
};
class ProductList;
CadCompareCheck CheckCadCompare(const PartsList& list, const ProductList& products);

// ---- online basket -------------------------------------------------------------------------------

inline constexpr int SalesPlatformBasketLimit = 100;

enum class BasketCheck {
    TooManyLines, // more than 100 lines with the sales-platform target: the warning, then stop
    Empty, // nothing to do
    AskRoundUp, // sales-platform target: the task dialog with the round-up box first
    HandOver,
};
BasketCheck CheckBasketHandOver(const PartsList& list, BasketTarget target);
inline constexpr QLatin1StringView BasketLimitTitle {"More than 100 items in parts list"};
inline constexpr QLatin1StringView BasketLimitText {
    "Add to OSP only works with less than 100 items. Please reduce your list and try again."};

// One product line handed to the basket page, in the order of its parameters.
struct BasketHandOverLine {
    int Number = 0; // 1-based
    QString PartNo;
    QString Length; // Stroke
    QString PackagingUnit;
    QString IdCode2;
    QString IdCode1;
    QString Description;
    QString TypeCode;
    QString Quantity; // rounded up to the packaging unit when roundUp is on
};
std::vector<BasketHandOverLine> BasketHandOverLines(const PartsList& list, bool roundUp);

} // namespace pardex
