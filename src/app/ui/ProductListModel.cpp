#include "app/ui/ProductListModel.h"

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
    m_list.SetObserver(this);
    Rebuild();
}

ProductListModel::~ProductListModel()
{
    m_list.SetObserver(nullptr);
}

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

void ProductListModel::Rebuild()
{
    SetShown(ShownRows());
}

void ProductListModel::SetShown(std::vector<RowId> shown)
{
    m_shown = std::move(shown);
    RowId maxRow = 0;
    for (RowId row : m_shown)
        maxRow = std::max(maxRow, row + 1);
    m_modelRow.assign(size_t(std::max<qsizetype>(maxRow, m_list.RowCount())), -1);
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_modelRow[size_t(m_shown[i])] = qint32(i);
}

int ProductListModel::ModelRow(RowId row) const
{
    return row >= 0 && size_t(row) < m_modelRow.size() ? m_modelRow[size_t(row)] : -1;
}

void ProductListModel::ProductListAboutToChange()
{
    if (!m_resetting) {
        beginResetModel();
        m_resetting = true;
    }
}

void ProductListModel::ProductListChanged(ProductListChanges changes)
{
    if (m_resetting) {
        Rebuild();
        endResetModel();
        m_resetting = false;
    } else if (changes & (ProductListChange::Structure | ProductListChange::Visibility)) {
        // A search shows every row again on each key; a view reset only when the rows differ.
        std::vector<RowId> shown = ShownRows();
        if (shown != m_shown) {
            beginResetModel();
            SetShown(std::move(shown));
            endResetModel();
        }
    } else if (changes & ProductListChange::Data) {
        if (!m_shown.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(m_shown.size()) - 1, ProductColumnCount - 1));
    }
    if (changes & (ProductListChange::Focus | ProductListChange::Structure | ProductListChange::Visibility))
        Q_EMIT FocusChanged();
}

void ProductListModel::CaptionsChanged()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ProductColumnCount - 1);
}

QModelIndex ProductListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= int(m_shown.size()) || column < 0 || column >= ProductColumnCount)
        return {};
    return createIndex(row, column);
}

QModelIndex ProductListModel::parent(const QModelIndex&) const
{
    return {};
}

int ProductListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int ProductListModel::columnCount(const QModelIndex&) const
{
    return ProductColumnCount;
}

QVariant ProductListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ProductRecord& r = m_list.Record(m_shown[size_t(index.row())]);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return CellText(r, column, m_state.PaintContext());
    case Qt::BackgroundRole: {
        const QColor colour = CellBackground(r, column, m_state.PaintContext());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(
            (CellRightAligned(column, m_state.PaintContext()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (r.IsGroupHeader)
            return RowColours::GroupHeaderText;
        return {};
    case Qt::ToolTipRole:
        if (column == 14)
            return QStringLiteral("x");
        return {};
    case Qt::SizeHintRole:
        if (m_rowHeight > 0)
            return QSize(-1, m_rowHeight);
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
        if (section == 14)
            return QStringLiteral("x");
        if (addInfo && addInfo->Active)
            return QStringLiteral("Click to sort by ") + addInfo->Title;
    }
    return {};
}

} // namespace pardex
