#pragma once

#include "catalogue/ProductTree.h"

#include <QAbstractItemModel>
#include <QStyledItemDelegate>

#include <vector>

namespace pardex {

// The product tree as an item model over the core ProductTree; hidden nodes are left out.
class ProductTreeModel : public QAbstractItemModel, private ProductTreeObserver {
    Q_OBJECT
public:
    explicit ProductTreeModel(ProductTree& tree, QObject* parent = nullptr);
    ~ProductTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    TreeNodeIndex NodeAt(const QModelIndex& index) const;
    QModelIndex IndexOf(TreeNodeIndex node) const;
    void SetFontSize(int pointSize, int rowHeight);

Q_SIGNALS:
    void FocusChanged();

private:
    void ProductTreeAboutToChange() override;
    void ProductTreeChanged(ProductTreeChanges changes) override;
    void Rebuild();
    const std::vector<TreeNodeIndex>& ChildrenOf(TreeNodeIndex node) const;

    ProductTree& m_tree;
    std::vector<std::vector<TreeNodeIndex>> m_children; // visible children per node
    std::vector<TreeNodeIndex> m_top;
    std::vector<qint32> m_rowInParent;
    bool m_resetting = false;
    int m_pointSize = 11;
    int m_rowHeight = 0;
};

// Draws a node's colour strip (9 pixels at the cell's left edge) over its normal cell.
class ProductTreeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

inline constexpr int TreeStripRole = Qt::UserRole + 1;

} // namespace pardex
