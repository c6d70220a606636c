#pragma once
// The product tree beside the product list: the maker's catalogue structure followed by the nodes
// for customer data and outdated products. Built once; afterwards only names (language change),
// the visibility of the outdated-products node, expansion and focus change.

#include "catalogue/TreeNodeRecord.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace pardex {

class Catalogue;
class CustomerDataSource;

// Handle of one node of a ProductTree (its position in creation order).
using TreeNodeIndex = qint32;
inline constexpr TreeNodeIndex NoTreeNode = -1;

enum class TreeFontStyle {
    Bold, // top-level nodes
    Normal, // nodes below the top level with sub-nodes
    Italic, // nodes below the top level without sub-nodes
};

// Width in pixels of the marker strip at a node cell's left edge.
inline constexpr int TreeStripWidth = 9;

// How a node is drawn. An invalid colour means the view's normal background, or no strip.
struct TreeNodeLook {
    TreeFontStyle Font = TreeFontStyle::Bold;
    QColor Background;
    QColor Strip;
};

enum class ProductTreeChange : unsigned {
    Structure = 0x01,
    Names = 0x02,
    Visibility = 0x04,
    Expansion = 0x08,
    Focus = 0x10,
};
Q_DECLARE_FLAGS(ProductTreeChanges, ProductTreeChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProductTreeChanges)

class ProductTreeObserver {
public:
    virtual ~ProductTreeObserver() = default;
    virtual void ProductTreeAboutToChange() { } // before the structure changes
    virtual void ProductTreeChanged(ProductTreeChanges changes) = 0;
};

// The state of the main window's product tree (`ProductTree`).
class ProductTree {
public:
    ProductTree();
    ~ProductTree();
    ProductTree(const ProductTree&) = delete;
    ProductTree& operator=(const ProductTree&) = delete;

    void Clear();
    // Appends a node as the last child of parent, or at the top level for NoTreeNode. New nodes
    // are visible, collapsed, in the normal colours.
    TreeNodeIndex AppendNode(TreeNodeIndex parent, TreeNodeRecord record);

    int NodeCount() const { return int(m_nodes.size()); }
    bool IsNode(TreeNodeIndex node) const { return node >= 0 && node < NodeCount(); }
    const TreeNodeRecord& Node(TreeNodeIndex node) const { return m_nodes[size_t(node)]; }
    TreeNodeRecord& Node(TreeNodeIndex node) { return m_nodes[size_t(node)]; }
    TreeNodeIndex Parent(TreeNodeIndex node) const { return m_links[size_t(node)].parent; }
    TreeNodeIndex FirstChild(TreeNodeIndex node) const { return m_links[size_t(node)].firstChild; }
    TreeNodeIndex NextSibling(TreeNodeIndex node) const { return m_links[size_t(node)].nextSibling; }
    QList<TreeNodeIndex> Children(TreeNodeIndex node) const;
    bool IsTopLevel(TreeNodeIndex node) const { return Parent(node) == NoTreeNode; }
    int Depth(TreeNodeIndex node) const;
    const std::vector<TreeNodeIndex>& TopLevelNodes() const { return m_topLevel; }
    // Every node, depth-first in pre-order: the order in which the tree shows them.
    const std::vector<TreeNodeIndex>& DisplayOrder() const;
    // The node and every node below it, in display order.
    std::vector<TreeNodeIndex> Subtree(TreeNodeIndex node) const;

    // The first node in display order with that node number; NoTreeNode for none and for node
    // number 0, which stands for "no parent". Hashed: building the tree stays linear.
    TreeNodeIndex FindTreeNode(qint32 nodeId) const;

    TreeNodeLook Look(TreeNodeIndex node) const;
    void SetColours(TreeNodeIndex node, QColor background, QColor strip);

    bool IsVisible(TreeNodeIndex node) const { return m_state[size_t(node)] & StateVisible; }
    void SetVisible(TreeNodeIndex node, bool visible);
    bool IsExpanded(TreeNodeIndex node) const { return m_state[size_t(node)] & StateExpanded; }
    void SetExpanded(TreeNodeIndex node, bool expanded);
    void CollapseAll();
    TreeNodeIndex FocusedNode() const { return m_focused; }
    void SetFocusedNode(TreeNodeIndex node);

    // Reports a change of node names made through Node().
    void MarkNamesChanged() { Changed(ProductTreeChange::Names); }
    void BeginUpdate() { ++m_updateDepth; }
    void EndUpdate();
    void SetObserver(ProductTreeObserver* observer) { m_observer = observer; }

private:
    enum : std::uint8_t { StateVisible = 0x01, StateExpanded = 0x02 };
    struct Links {
        TreeNodeIndex parent = NoTreeNode;
        TreeNodeIndex firstChild = NoTreeNode;
        TreeNodeIndex lastChild = NoTreeNode;
        TreeNodeIndex nextSibling = NoTreeNode;
    };
    struct Colours {
        QColor background;
        QColor strip;
    };

    void Changed(ProductTreeChanges changes);
    void EnsureDisplay() const;

    std::vector<TreeNodeRecord> m_nodes;
    std::vector<Links> m_links;
    std::vector<std::uint8_t> m_state;
    std::vector<TreeNodeIndex> m_topLevel;
    QHash<TreeNodeIndex, Colours> m_colours; // only nodes with their own colours
    // Node number -> nodes with that number in creation order (nearly always one).
    QHash<qint32, QList<TreeNodeIndex>> m_byId;

    mutable std::vector<TreeNodeIndex> m_display;
    mutable std::vector<qint32> m_displayIndex;
    mutable bool m_displayValid = false;

    TreeNodeIndex m_focused = NoTreeNode;
    int m_updateDepth = 0;
    bool m_aboutToChangeSent = false;
    ProductTreeChanges m_pending;
    ProductTreeObserver* m_observer = nullptr;
};

// What the tree build depends on besides the catalogue and the customer data.
struct ProductTreeSettings {
    int ProductStringBlock = 4; // block b of the selected language
    QString PhasedOutName; // program string 182 of the selected language: name of node 9,999
    bool OutdatedProductsEnabled = false;
};

// The NodeNames column a language block reads when the tree is built: b - 1, but English (3)
// for Estonian (99) and Spanish (5) for Catalan (98).
int TreeBuildNameColumn(int block);
// The NodeNames column on a language change: b - 1, Estonian (26) for 99, Catalan (25) for 98.
int TreeRenameNameColumn(int block);
// NodeNames holds this many lines per catalogue node.
inline constexpr int NodeNameLinesPerNode = 28;

// Builds the whole tree: the catalogue nodes of TREENODES_ (each under the node its parent field
// names; parent 0 is the top level), the extra tree nodes, the customer search-key node 8,500,
// the product-filter nodes 8,501 … 8,509, the outdated-products node 9,999 (hidden unless outdated
// products are enabled) and the additional-products group nodes 9,000 … 9,009, with their colours.
void BuildProductTree(const Catalogue& catalogue, const ProductTreeSettings& settings,
    const CustomerDataSource& customerData, ProductTree& tree);

// Gives the catalogue nodes the names of another language block; node 9,999 takes phasedOutName,
// the customer nodes keep their names.
void RenameTreeNodes(ProductTree& tree, const Catalogue& catalogue, int block, const QString& phasedOutName);

// Shows or hides node 9,999 with the outdated-products setting.
void SetOutdatedProductsNodeVisible(ProductTree& tree, bool visible);

} // namespace pardex
