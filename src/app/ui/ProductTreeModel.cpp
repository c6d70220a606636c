/*
 * Presents the core product tree as a one-column Qt item model, and paints a coloured strip beside
 * nodes that have one. Rebuild walks the tree's display order once, filing each visible node under
 * its parent and recording its row among its siblings. This lets index, parent and rowCount answer
 * from these vectors. A structure or visibility change, or a reset announced by the tree, rebuilds
 * them inside a model reset; a name change only emits layoutChanged. The delegate reads the strip
 * colour through TreeStripRole.
 */
#include "app/ui/ProductTreeModel.h"

#include <QFont>
#include <QPainter>
#include <QSize>

namespace pardex {

ProductTreeModel::ProductTreeModel(ProductTree& tree, QObject* parent)
    : QAbstractItemModel(parent)
    , m_tree(tree)
{
    // Registering as observer routes the tree's change calls here; the destructor unregisters it
    // again.
    m_tree.SetObserver(this);
    Rebuild();
}

ProductTreeModel::~ProductTreeModel()
{
    m_tree.SetObserver(nullptr);
}

void ProductTreeModel::Rebuild()
{
    // The vectors are indexed by node number, so they are sized to the node count; hidden nodes
    // keep row -1 and appear in no sibling list.
    const int n = m_tree.NodeCount();
    m_children.assign(size_t(n), {});
    m_top.clear();
    m_rowInParent.assign(size_t(n), -1);
    // Siblings are appended in display order, so a node's row is its position among its visible
    // siblings. For example, the third visible child of node 4 gets row 2 in m_children[4].
    for (TreeNodeIndex node : m_tree.DisplayOrder()) {
        if (!m_tree.IsVisible(node))
            continue;
        const TreeNodeIndex parent = m_tree.Parent(node);
        std::vector<TreeNodeIndex>& siblings = parent == NoTreeNode ? m_top : m_children[size_t(parent)];
        m_rowInParent[size_t(node)] = qint32(siblings.size());
        siblings.push_back(node);
    }
}

void ProductTreeModel::ProductTreeAboutToChange()
{
    // The flag keeps repeated about-to-change calls from opening a second reset.
    if (!m_resetting) {
        beginResetModel();
        m_resetting = true;
    }
}

void ProductTreeModel::ProductTreeChanged(ProductTreeChanges changes)
{
    // A reset begun by ProductTreeAboutToChange is closed here; a structure or visibility change
    // without one opens and closes its own reset around the rebuild.
    if (m_resetting || (changes & (ProductTreeChange::Structure | ProductTreeChange::Visibility))) {
        if (!m_resetting)
            beginResetModel();
        Rebuild();
        endResetModel();
        m_resetting = false;
    } else if (changes & ProductTreeChange::Names) {
        Q_EMIT layoutChanged(); // names only: repaint every shown node
    }
    if (changes & (ProductTreeChange::Focus | ProductTreeChange::Expansion | ProductTreeChange::Structure))
        Q_EMIT FocusChanged();
}

const std::vector<TreeNodeIndex>& ProductTreeModel::ChildrenOf(TreeNodeIndex node) const
{
    // NoTreeNode stands for the invisible root, whose children are the top-level nodes.
    return node == NoTreeNode ? m_top : m_children[size_t(node)];
}

TreeNodeIndex ProductTreeModel::NodeAt(const QModelIndex& index) const
{
    return index.isValid() ? TreeNodeIndex(index.internalId()) : NoTreeNode;
}

QModelIndex ProductTreeModel::IndexOf(TreeNodeIndex node) const
{
    // Anything that is not a node, or a node without a row, gives an invalid index; that is how a
    // top-level node's parent becomes the root.
    if (!m_tree.IsNode(node) || m_rowInParent[size_t(node)] < 0)
        return {};
    return createIndex(m_rowInParent[size_t(node)], 0, quintptr(node));
}

QModelIndex ProductTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const std::vector<TreeNodeIndex>& nodes = ChildrenOf(NodeAt(parent));
    // Only column 0 exists, so any other column gives an invalid index.
    if (column != 0 || row < 0 || row >= int(nodes.size()))
        return {};
    return createIndex(row, 0, quintptr(nodes[size_t(row)]));
}

QModelIndex ProductTreeModel::parent(const QModelIndex& child) const
{
    const TreeNodeIndex node = NodeAt(child);
    if (node == NoTreeNode)
        return {};
    return IndexOf(m_tree.Parent(node));
}

int ProductTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(ChildrenOf(NodeAt(parent)).size());
}

int ProductTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

void ProductTreeModel::SetFontSize(int pointSize, int rowHeight)
{
    m_pointSize = pointSize;
    m_rowHeight = rowHeight;
    // layoutChanged makes the view query fonts and size hints again for every shown row.
    Q_EMIT layoutChanged();
}

QVariant ProductTreeModel::data(const QModelIndex& index, int role) const
{
    const TreeNodeIndex node = NodeAt(index);
    if (node == NoTreeNode)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_tree.Node(node).Name;
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(m_pointSize);
        const TreeNodeLook look = m_tree.Look(node);
        // Only the Bold and Italic styles change the font; any other style leaves both off.
        font.setBold(look.Font == TreeFontStyle::Bold);
        font.setItalic(look.Font == TreeFontStyle::Italic);
        return font;
    }
    case Qt::BackgroundRole: {
        const QColor background = m_tree.Look(node).Background;
        return background.isValid() ? QVariant(background) : QVariant();
    }
    case TreeStripRole: {
        const QColor strip = m_tree.Look(node).Strip;
        return strip.isValid() ? QVariant(strip) : QVariant();
    }
    case Qt::SizeHintRole:
        // A height of 0 or less gives no hint, so the view falls back to the style's row height.
        return m_rowHeight > 0 ? QVariant(QSize(-1, m_rowHeight)) : QVariant();
    default:
        return {};
    }
}

void ProductTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    // With a strip colour, the cell is narrowed by TreeStripWidth on its leading side before the
    // standard paint. The strip is then filled into the freed space, measured from the unnarrowed
    // option rect.
    const QVariant strip = index.data(TreeStripRole);
    if (strip.isValid()) {
        if (opt.direction == Qt::RightToLeft)
            opt.rect.setRight(opt.rect.right() - TreeStripWidth);
        else
            opt.rect.setLeft(opt.rect.left() + TreeStripWidth);
    }
    QStyledItemDelegate::paint(painter, opt, index);
    if (strip.isValid()) {
        QRect r = option.rect;
        if (option.direction == Qt::RightToLeft)
            r.setLeft(r.right() - TreeStripWidth + 1);
        else
            r.setWidth(TreeStripWidth);
        painter->fillRect(r, strip.value<QColor>());
    }
}

} // namespace pardex
