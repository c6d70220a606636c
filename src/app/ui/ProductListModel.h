#pragma once

#include "catalogue/ProductList.h"

#include <QAbstractItemModel>

#include <unordered_map>
#include <vector>

namespace pardex {

class MainFormState;

// The product list as a virtual item model: one row per shown top-level row of the core
// ProductList, in its display order, each with its child rows (accessory placeholders, and the
// group headers and accessories of expanded rows). Cell texts and colours come from the core's
// painting rules. An index's internal id is its RowId.
//
// The model answers from its own snapshot of the shown rows, so that it stays consistent while the
// core changes underneath: a change of the top-level rows resets the model; the replaced children
// of an expanded row are reported as removed and inserted rows (ExpectChildrenReplaced).
class ProductListModel : public QAbstractItemModel, private ProductListObserver {
    Q_OBJECT
public:
    explicit ProductListModel(MainFormState& state, QObject* parent = nullptr);
    ~ProductListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    bool hasChildren(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The top-level row at a model row.
    RowId RowAt(int row) const { return row >= 0 && row < int(m_shown.size()) ? m_shown[size_t(row)] : NoRow; }
    // The list row of an index (any level), or NoRow.
    RowId RowOf(const QModelIndex& index) const;
    // The model row of a top-level list row, or -1 when it is not shown.
    int ModelRow(RowId row) const;
    // The index of a list row at any level; invalid when it is not shown.
    QModelIndex IndexOfRow(RowId row, int column = 0) const;
    // The next core change replaces the children of row (an expansion): it is reported as rows
    // removed and inserted under row rather than as a reset. NoRow ends the expectation.
    void ExpectChildrenReplaced(RowId row) { m_expectChildrenOf = row; }
    // Captions changed (language switch).
    void CaptionsChanged();
    // Row height of the zoom (0: the style's); the list's delegate applies it, so that cell widths
    // still follow their content.
    void SetRowHeight(int height) { m_rowHeight = height; }
    int RowHeight() const { return m_rowHeight; }

Q_SIGNALS:
    // The focused row of the core list changed.
    void FocusChanged();
    // The data of every row changed (a language switch translated the descriptions):
    // the view repaints what it shows. dataChanged over the whole list would make the tree view
    // locate every row one by one, at a cost that grows with the square of the row count.
    void AllRowsChanged();

private:
    void ProductListAboutToChange() override;
    void ProductListChanged(ProductListChanges changes) override;
    void Rebuild();
    std::vector<RowId> ShownRows() const;
    void SetShown(std::vector<RowId> shown);
    const std::vector<RowId>& ChildrenOf(RowId parent) const;
    std::vector<RowId> CoreChildren(RowId parent) const;
    void ForgetChildren(RowId parent);
    bool ReplaceChildren(RowId parent);

    MainFormState& m_state;
    ProductList& m_list;
    std::vector<RowId> m_shown;
    std::vector<qint32> m_modelRow; // RowId -> model row or -1
    // Children as the view knows them, filled on first use and cleared by a reset.
    mutable std::unordered_map<RowId, std::vector<RowId>> m_children;
    mutable std::unordered_map<RowId, RowId> m_parentOf; // child -> parent, for cached children
    quint64 m_childrenVersion = 0;
    RowId m_expectChildrenOf = NoRow;
    bool m_resetting = false;
    int m_rowHeight = 0;
};

} // namespace pardex
