/*
 * Presents the core product list to a Qt tree view as an item model. It keeps its own snapshot of
 * the shown top-level rows (m_shown, with the reverse table m_modelRow) and a lazily filled cache
 * of visible children together with their parents. The core reports changes through the observer
 * calls: an about-to-change opens a model reset, which the following changed call completes by
 * rebuilding. Otherwise, a change of the shown rows or of the children version resets the model,
 * while an announced expansion is reported as removed and inserted children under one row. index,
 * parent and rowCount answer from the snapshot and cache, and data maps the core's cell text and
 * colouring rules onto Qt roles.
 */
#include "app/ui/ProductListModel.h"
#include "app/ui/PlainToolTip.h"

#include "app/DisplayText.h"
#include "app/MainFormState.h"
#include "search/ResultList.h"

#include <QFont>

#include <QSize>
#include <algorithm>

namespace pardex {

ProductListModel::ProductListModel(MainFormState& state, QObject* parent)
    : QAbstractItemModel(parent)
    , m_state(state)
    , m_list(state.List())
{
    // Registering as the list's observer is what routes the about-to-change and changed calls
    // here; the destructor unregisters it again.
    m_list.SetObserver(this);
    Rebuild();
}

ProductListModel::~ProductListModel()
{
    m_list.SetObserver(nullptr);
}

// Only visible top-level rows are kept, in the core's TopLevelRows order; the result is compared
// against m_shown to decide whether the view needs a reset.
std::vector<RowId> ProductListModel::ShownRows() const
{
    std::vector<RowId> shown;
    const std::vector<RowId>& top = m_list.TopLevelRows();
    shown.reserve(top.size());
    for (RowId row : top)
        if (m_list.IsVisible(row))
            shown.push_back(row);
    return shown;
}

// Called from the constructor and inside a reset, where no index may survive. Clearing the
// children cache and recording the core's children version makes later changes compare against
// this state.
void ProductListModel::Rebuild()
{
    SetShown(ShownRows());
    m_children.clear();
    m_parentOf.clear();
    m_childrenVersion = m_list.ChildrenVersion();
}

void ProductListModel::SetShown(std::vector<RowId> shown)
{
    m_shown = std::move(shown);
    // m_modelRow is indexed by RowId, so it must reach both the highest shown row plus one and the
    // core's row count. For example, shown rows {2, 7} with 5 core rows give size max(8, 5) = 8,
    // with entry 2 set to 0, entry 7 set to 1 and -1 elsewhere.
    RowId maxRow = 0;
    for (RowId row : m_shown)
        maxRow = std::max(maxRow, row + 1);
    m_modelRow.assign(size_t(std::max<qsizetype>(maxRow, m_list.RowCount())), -1);
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_modelRow[size_t(m_shown[i])] = qint32(i);
}

int ProductListModel::ModelRow(RowId row) const
{
    // Negative rows, rows beyond the table, hidden rows and child rows all give -1.
    return row >= 0 && size_t(row) < m_modelRow.size() ? m_modelRow[size_t(row)] : -1;
}

RowId ProductListModel::RowOf(const QModelIndex& index) const
{
    // An index from another model gives NoRow rather than a foreign id.
    return index.isValid() && index.model() == this ? RowId(index.internalId()) : NoRow;
}

std::vector<RowId> ProductListModel::CoreChildren(RowId parent) const
{
    std::vector<RowId> children;
    if (!m_list.IsRow(parent))
        return children;
    // Children follow the core's sibling chain in order; hidden children are left out, so model
    // positions count visible children only.
    for (RowId child = m_list.FirstChild(parent); child != NoRow; child = m_list.NextSibling(child))
        if (m_list.IsVisible(child))
            children.push_back(child);
    return children;
}

// Const, but it fills the mutable cache on first request and records each child's parent so that
// parent() can answer later. The returned reference stays valid until that entry is erased by
// ForgetChildren or a reset.
const std::vector<RowId>& ProductListModel::ChildrenOf(RowId parent) const
{
    auto it = m_children.find(parent);
    if (it != m_children.end())
        return it->second;
    std::vector<RowId>& children = m_children[parent];
    children = CoreChildren(parent);
    for (RowId child : children)
        m_parentOf[child] = parent;
    return children;
}

// Drops the cached children of parent and, recursively, of all its descendants, together with
// their parent links, so no grandchild entry outlives its parent. The vector is moved out before
// the erase so the loop does not read an erased entry.
void ProductListModel::ForgetChildren(RowId parent)
{
    auto it = m_children.find(parent);
    if (it == m_children.end())
        return;
    const std::vector<RowId> children = std::move(it->second);
    m_children.erase(it);
    for (RowId child : children) {
        m_parentOf.erase(child);
        ForgetChildren(child);
    }
}

// Top-level rows map straight through m_modelRow. A child's position is found by searching its
// parent's cached visible children, so the cost grows with the number of siblings.
QModelIndex ProductListModel::IndexOfRow(RowId row, int column) const
{
    if (row == NoRow)
        return {};
    const int top = ModelRow(row);
    if (top >= 0 && m_list.IsRow(row) && m_list.Parent(row) == NoRow)
        return createIndex(top, column, quintptr(row));
    auto it = m_parentOf.find(row);
    if (it == m_parentOf.end()) {
        // Children are known once their parent has been asked for them.
        if (!m_list.IsRow(row) || m_list.Parent(row) == NoRow || !IndexOfRow(m_list.Parent(row)).isValid())
            return {};
        // Filling the parent's children sets m_parentOf for this row; the recursive call above has
        // already made sure the parent itself is shown.
        ChildrenOf(m_list.Parent(row));
        it = m_parentOf.find(row);
        if (it == m_parentOf.end())
            return {};
    }
    const std::vector<RowId>& siblings = ChildrenOf(it->second);
    const auto position = std::find(siblings.begin(), siblings.end(), row);
    if (position == siblings.end())
        return {};
    return createIndex(int(position - siblings.begin()), column, quintptr(row));
}

// Returns false when parent is not shown, which leaves the caller to reset instead. The old
// children are reported removed before the new ones are inserted, so the view sees two consistent
// steps.
bool ProductListModel::ReplaceChildren(RowId parent)
{
    const QModelIndex parentIndex = IndexOfRow(parent, 0);
    if (!parentIndex.isValid())
        return false;
    auto it = m_children.find(parent);
    if (it != m_children.end() && !it->second.empty()) {
        beginRemoveRows(parentIndex, 0, int(it->second.size()) - 1);
        ForgetChildren(parent);
        // An empty entry marks the children as known while endRemoveRows runs, so rowCount answers
        // 0 instead of rebuilding from the already changed core.
        m_children[parent] = {};
        endRemoveRows();
    } else {
        ForgetChildren(parent);
    }
    std::vector<RowId> children = CoreChildren(parent);
    // The empty entry is cached so that hasChildren and rowCount answer without walking the core
    // again.
    if (children.empty()) {
        m_children[parent] = {};
        return true;
    }
    beginInsertRows(parentIndex, 0, int(children.size()) - 1);
    for (RowId child : children)
        m_parentOf[child] = parent;
    m_children[parent] = std::move(children);
    endInsertRows();
    return true;
}

void ProductListModel::ProductListAboutToChange()
{
    // An expansion replaces children only; it is reported once the core has finished.
    if (m_expectChildrenOf != NoRow)
        return;
    // The flag keeps repeated about-to-change calls from opening a second reset;
    // ProductListChanged closes it.
    if (!m_resetting) {
        beginResetModel();
        m_resetting = true;
    }
}

void ProductListModel::ProductListChanged(ProductListChanges changes)
{
    // A reset opened by ProductListAboutToChange is completed here whatever the changes say.
    if (m_resetting) {
        Rebuild();
        endResetModel();
        m_resetting = false;
    } else if (changes & (ProductListChange::Structure | ProductListChange::Visibility)) {
        // A search shows every row again on each key; a view reset only when the rows differ.
        std::vector<RowId> shown = ShownRows();
        const bool childrenChanged = m_list.ChildrenVersion() != m_childrenVersion;
        // Children are replaced in place only when three conditions hold: the top-level rows are
        // unchanged, the children version moved, and an expansion was announced. If
        // ReplaceChildren fails, the next branch resets instead. For example, expanding row 12
        // gives removed and inserted rows under 12, while a filter that hides a top-level row
        // gives a reset.
        if (shown == m_shown && childrenChanged && m_expectChildrenOf != NoRow && ReplaceChildren(m_expectChildrenOf)) {
            m_childrenVersion = m_list.ChildrenVersion();
        } else if (shown != m_shown || childrenChanged) {
            beginResetModel();
            SetShown(std::move(shown));
            m_children.clear();
            m_parentOf.clear();
            m_childrenVersion = m_list.ChildrenVersion();
            endResetModel();
        }
    } else if (changes & ProductListChange::Data) {
        // Top-level rows and children alike: the view repaints what it shows.
        if (!m_shown.empty())
            Q_EMIT AllRowsChanged();
    }
    // Structure and visibility changes are included because a reset or replacement can move the
    // focused row's index.
    if (changes
        & (ProductListChange::Focus | ProductListChange::Selection | ProductListChange::Structure
            | ProductListChange::Visibility))
        Q_EMIT FocusChanged();
}

void ProductListModel::CaptionsChanged()
{
    // Every column from 0 to ProductColumnCount - 1 is announced so the header re-reads all
    // captions.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ProductColumnCount - 1);
}

QModelIndex ProductListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= ProductColumnCount)
        return {};
    if (!parent.isValid()) {
        if (row >= int(m_shown.size()))
            return {};
        return createIndex(row, column, quintptr(m_shown[size_t(row)]));
    }
    // Children hang only under column 0 of their parent; other columns of a row have none.
    if (parent.column() != 0)
        return {};
    // Asking for a child row fills the parent's children cache as a side effect.
    const std::vector<RowId>& children = ChildrenOf(RowOf(parent));
    if (row >= int(children.size()))
        return {};
    return createIndex(row, column, quintptr(children[size_t(row)]));
}

QModelIndex ProductListModel::parent(const QModelIndex& child) const
{
    // Only rows with cached parents have an entry, so top-level and unknown rows give an invalid
    // parent.
    const RowId row = RowOf(child);
    const auto it = m_parentOf.find(row);
    if (it == m_parentOf.end())
        return {};
    return IndexOfRow(it->second, 0);
}

int ProductListModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_shown.size());
    if (parent.column() != 0)
        return 0;
    const RowId row = RowOf(parent);
    // Rows never asked for that the core reports as childless give 0 without creating a cache
    // entry.
    if (!m_children.count(row) && !m_list.HasChildren(row))
        return 0;
    return int(ChildrenOf(row).size());
}

bool ProductListModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return !m_shown.empty();
    if (parent.column() != 0)
        return false;
    // The view asks this of every shown row at each layout: answered from the list without building
    // the row's children, which are built when the view first asks for them (ChildrenOf).
    const RowId row = RowOf(parent);
    const auto it = m_children.find(row);
    if (it != m_children.end())
        return !it->second.empty();
    if (!m_list.IsRow(row))
        return false;
    for (RowId child = m_list.FirstChild(row); child != NoRow; child = m_list.NextSibling(child))
        if (m_list.IsVisible(child))
            return true;
    return false;
}

Qt::ItemFlags ProductListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is enabled and selectable, but never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

int ProductListModel::columnCount(const QModelIndex&) const
{
    return ProductColumnCount;
}

QVariant ProductListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const RowId row = RowOf(index);
    if (!m_list.IsRow(row))
        return {};
    // Record is read only after IsRow succeeded, so an index whose RowId the core no longer has
    // yields an empty variant.
    const ProductRecord& r = m_list.Record(row);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        // One line, never a whole customer value of any length.
        QString text = DisplayExcerpt(CellText(r, column, m_state.PaintContext()), DisplayTextMaximum, 1);
        // Type codes and part numbers are left-to-right names, also in a right-to-left window.
        if (m_state.RightToLeft() && (column == int(ProductColumn::Type) || column == int(ProductColumn::PartNo)))
            text = IsolatedText(text);
        return text;
    }
    case Qt::BackgroundRole: {
        const QColor colour = CellBackground(r, column, m_state.PaintContext());
        // An invalid colour becomes an empty variant so that the style's default background shows.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(
            (CellRightAligned(column, m_state.PaintContext()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Group headers are the only rows with a fixed text colour and a bold font; other rows use
        // the view's defaults.
        if (r.IsGroupHeader)
            return RowColours::GroupHeaderText;
        return {};
    case Qt::FontRole:
        if (r.IsGroupHeader) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // Columns 5 … 13 carry the titles of the additional-information files.
    const AddInfoColumnLook* addInfo
        = section >= 5 && section <= 13 ? &m_state.AddInfoColumns()[size_t(section - 5)] : nullptr;
    if (role == Qt::DisplayRole) {
        if (section >= 0 && section < 5)
            return m_state.Captions().ColumnCaptions[section];
        if (addInfo && addInfo->Active)
            return addInfo->Title;
        return {};
    }
    if (role == Qt::ToolTipRole) {
        // Section 14 has a fixed tooltip, and sections below 5 have none.
        if (section == 14)
            return QStringLiteral("x");
        if (addInfo && addInfo->Active)
            return PlainToolTip(QStringLiteral("Click to sort by ") + addInfo->Title);
    }
    return {};
}

} // namespace pardex
