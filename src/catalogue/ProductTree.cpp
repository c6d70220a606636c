/*
 * Holds the product tree as flat parallel vectors indexed by TreeNodeIndex (records,
 * parent/child/sibling links, state bits), plus a map from node number to indices and a pre-order
 * display list that is rebuilt lazily. Clear and AppendNode tell the observer
 * ProductTreeAboutToChange once per batch. Every change then reports ProductTreeChanged, either at
 * once or, between BeginUpdate and EndUpdate, merged into one call. BuildProductTree fills the
 * tree from TREENODES_ and NodeNames and then appends the customer's nodes and the
 * outdated-products node. RenameTreeNodes later swaps in the catalogue names of another language
 * without rebuilding the tree.
 */
#include "catalogue/ProductTree.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"

#include <algorithm>

namespace pardex {

ProductTree::ProductTree() = default;
ProductTree::~ProductTree() = default;

void ProductTree::Clear()
{
    // The flag keeps a batch to one about-to-change notice; Changed or EndUpdate clears it when
    // the change notice goes out.
    if (m_observer && !m_aboutToChangeSent) {
        m_observer->ProductTreeAboutToChange();
        m_aboutToChangeSent = true;
    }
    m_nodes.clear();
    m_links.clear();
    m_state.clear();
    m_topLevel.clear();
    m_colours.clear();
    m_byId.clear();
    // After clearing, indices start again from zero, so the cached display order and display index
    // must be rebuilt.
    m_displayValid = false;
    m_focused = NoTreeNode;
    Changed(ProductTreeChange::Structure | ProductTreeChange::Focus);
}

TreeNodeIndex ProductTree::AppendNode(TreeNodeIndex parent, TreeNodeRecord record)
{
    if (m_observer && !m_aboutToChangeSent) {
        m_observer->ProductTreeAboutToChange();
        m_aboutToChangeSent = true;
    }
    // An unknown parent, such as NoTreeNode from a failed FindTreeNode, makes the new node
    // top-level instead of failing.
    if (!IsNode(parent))
        parent = NoTreeNode;
    // The new index is the current node count; nodes are only ever removed all at once, so indices
    // stay dense and line up with m_nodes, m_links and m_state.
    const TreeNodeIndex node = TreeNodeIndex(m_nodes.size());
    // Nodes sharing a number are all kept here; FindTreeNode chooses among them.
    m_byId[record.NodeId].append(node);
    m_nodes.push_back(std::move(record));
    m_links.push_back(Links {parent, NoTreeNode, NoTreeNode, NoTreeNode});
    // A new node starts visible and collapsed.
    m_state.push_back(StateVisible);
    if (parent == NoTreeNode) {
        m_topLevel.push_back(node);
    } else {
        Links& p = m_links[size_t(parent)];
        // Linking at lastChild keeps children in the order they were appended: children appended
        // as 5 and then 7 are listed 5 → 7.
        if (p.lastChild == NoTreeNode)
            p.firstChild = node;
        else
            m_links[size_t(p.lastChild)].nextSibling = node;
        p.lastChild = node;
    }
    m_displayValid = false;
    Changed(ProductTreeChange::Structure);
    return node;
}

QList<TreeNodeIndex> ProductTree::Children(TreeNodeIndex node) const
{
    QList<TreeNodeIndex> children;
    for (TreeNodeIndex c = FirstChild(node); c != NoTreeNode; c = NextSibling(c))
        children.append(c);
    return children;
}

// Counts ancestors, so a top-level node has depth 0 and its child has depth 1; the cost grows with
// the depth.
int ProductTree::Depth(TreeNodeIndex node) const
{
    int depth = 0;
    for (TreeNodeIndex p = Parent(node); p != NoTreeNode; p = Parent(p))
        ++depth;
    return depth;
}

void ProductTree::EnsureDisplay() const
{
    if (m_displayValid)
        return;
    // Iterative pre-order walk: with top-level A and B, and A having children C and D, the result
    // is A, C, D, B.
    m_display.clear();
    m_display.reserve(m_nodes.size());
    std::vector<TreeNodeIndex> stack;
    for (auto it = m_topLevel.rbegin(); it != m_topLevel.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const TreeNodeIndex node = stack.back();
        stack.pop_back();
        m_display.push_back(node);
        // Push the children in reverse so that the first child is visited next.
        const size_t mark = stack.size();
        for (TreeNodeIndex c = FirstChild(node); c != NoTreeNode; c = NextSibling(c))
            stack.push_back(c);
        // C and D are pushed as C, D and reversed to D, C, so that C is popped next.
        std::reverse(stack.begin() + std::ptrdiff_t(mark), stack.end());
    }
    // m_displayIndex maps a node index to its position in m_display; positions are only valid
    // while m_displayValid holds.
    m_displayIndex.assign(m_nodes.size(), -1);
    for (size_t i = 0; i < m_display.size(); ++i)
        m_displayIndex[size_t(m_display[i])] = qint32(i);
    m_displayValid = true;
}

const std::vector<TreeNodeIndex>& ProductTree::DisplayOrder() const
{
    EnsureDisplay();
    return m_display;
}

std::vector<TreeNodeIndex> ProductTree::Subtree(TreeNodeIndex node) const
{
    std::vector<TreeNodeIndex> nodes;
    if (!IsNode(node))
        return nodes;
    EnsureDisplay();
    // In pre-order a subtree is a contiguous run: the node and everything deeper that follows it.
    const int depth = Depth(node);
    nodes.push_back(node);
    // For A in the example above this collects A, C, D and stops at B, whose depth 0 is not deeper
    // than A's.
    for (size_t i = size_t(m_displayIndex[size_t(node)]) + 1; i < m_display.size(); ++i) {
        if (Depth(m_display[i]) <= depth)
            break;
        nodes.push_back(m_display[i]);
    }
    return nodes;
}

TreeNodeIndex ProductTree::FindTreeNode(qint32 nodeId) const
{
    // Number 0 is never looked up, so a tree line with parent 0 yields NoTreeNode and becomes a
    // top-level node.
    if (nodeId == 0)
        return NoTreeNode;
    const auto it = m_byId.constFind(nodeId);
    if (it == m_byId.constEnd() || it->isEmpty())
        return NoTreeNode;
    if (it->size() == 1)
        return it->front();
    // Several nodes carry the number: the first in display order wins.
    EnsureDisplay();
    // Ties between nodes with the same number go to the smallest display position.
    TreeNodeIndex best = it->front();
    for (TreeNodeIndex candidate : *it)
        if (m_displayIndex[size_t(candidate)] < m_displayIndex[size_t(best)])
            best = candidate;
    return best;
}

TreeNodeLook ProductTree::Look(TreeNodeIndex node) const
{
    TreeNodeLook look;
    // Top-level nodes are bold, inner nodes with sub-nodes normal, and all others italic; without
    // an entry in m_colours the colours keep their defaults.
    if (IsTopLevel(node))
        look.Font = TreeFontStyle::Bold;
    else
        look.Font = Node(node).HasSubNodes ? TreeFontStyle::Normal : TreeFontStyle::Italic;
    const auto it = m_colours.constFind(node);
    if (it != m_colours.constEnd()) {
        look.Background = it->background;
        look.Strip = it->strip;
    }
    return look;
}

void ProductTree::SetColours(TreeNodeIndex node, QColor background, QColor strip)
{
    // Two invalid colours remove the entry, so Look falls back to the default colours.
    if (!background.isValid() && !strip.isValid())
        m_colours.remove(node);
    else
        m_colours.insert(node, Colours {background, strip});
    Changed(ProductTreeChange::Names);
}

void ProductTree::SetVisible(TreeNodeIndex node, bool visible)
{
    // node must be a valid index; m_state is indexed without a check. No notice is sent when the
    // state is unchanged.
    std::uint8_t& s = m_state[size_t(node)];
    if (bool(s & StateVisible) == visible)
        return;
    s = visible ? (s | StateVisible) : (s & ~StateVisible);
    Changed(ProductTreeChange::Visibility);
}

void ProductTree::SetExpanded(TreeNodeIndex node, bool expanded)
{
    std::uint8_t& s = m_state[size_t(node)];
    if (bool(s & StateExpanded) == expanded)
        return;
    s = expanded ? (s | StateExpanded) : (s & ~StateExpanded);
    Changed(ProductTreeChange::Expansion);
}

void ProductTree::CollapseAll()
{
    for (std::uint8_t& s : m_state)
        s &= ~StateExpanded;
    // Reports Expansion even when no node was expanded.
    Changed(ProductTreeChange::Expansion);
}

void ProductTree::SetFocusedNode(TreeNodeIndex node)
{
    if (!IsNode(node))
        node = NoTreeNode;
    if (node == m_focused)
        return;
    m_focused = node;
    Changed(ProductTreeChange::Focus);
}

void ProductTree::EndUpdate()
{
    // Calls can nest: only the outermost EndUpdate delivers the changes, and an EndUpdate at depth
    // 0 does nothing.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    // The pending flags and the notice flag are reset before the observer runs, so any change it
    // makes is reported separately rather than merged into this batch.
    const ProductTreeChanges pending = m_pending;
    m_pending = {};
    m_aboutToChangeSent = false;
    if (m_observer && pending)
        m_observer->ProductTreeChanged(pending);
}

void ProductTree::Changed(ProductTreeChanges changes)
{
    if (m_updateDepth > 0) {
        m_pending |= changes;
        return;
    }
    m_aboutToChangeSent = false;
    if (m_observer)
        m_observer->ProductTreeChanged(changes);
}

int TreeBuildNameColumn(int block)
{
    // Column within a node's group of NodeNames lines while building; for example, block 4 gives
    // column 3.
    if (block == 99)
        return 3; // Estonian starts with the English names
    if (block == 98)
        return 5; // Catalan starts with the Spanish names
    return block - 1;
}

int TreeRenameNameColumn(int block)
{
    // Unlike the build, blocks 98 and 99 use their own columns 25 and 26; every other block gives
    // the same column as TreeBuildNameColumn.
    if (block == 99)
        return 26;
    if (block == 98)
        return 25;
    return block - 1;
}

namespace {

// The colours of the tree, as the platform's BGR values 15,985,663 and 1,638,608.
const QColor OutdatedBackground(0xFF, 0xEB, 0xF3);
const QColor OutdatedStrip(0xD0, 0x00, 0x19);

// Line k × 28 + column of NodeNames, or an empty name for a column outside the group.
QString NodeName(const CatalogueTable& names, qsizetype k, int column)
{
    if (column < 0 || column >= NodeNameLinesPerNode)
        return {};
    return names.Line(k * NodeNameLinesPerNode + column);
}

struct TreeLine {
    qint32 id = 0;
    qint32 parent = 0;
    bool hasSubNodes = false;
};

// Splits "id;parent;flag": "120;100;X" gives id 120, parent 100 and sub-nodes; "5" gives id 5 and
// parent 0. Text that is not a number reads as 0, and only exactly "X" marks sub-nodes.
TreeLine ParseTreeLine(QStringView line)
{
    TreeLine t;
    const qsizetype a = line.indexOf(u';');
    const qsizetype b = a < 0 ? -1 : line.indexOf(u';', a + 1);
    t.id = (a < 0 ? line : line.left(a)).toInt();
    if (a >= 0)
        t.parent = line.mid(a + 1, b < 0 ? -1 : b - a - 1).toInt();
    if (b >= 0)
        t.hasSubNodes = line.mid(b + 1) == u"X";
    return t;
}

} // namespace

void BuildProductTree(const Catalogue& catalogue, const ProductTreeSettings& settings,
    const CustomerDataSource& customerData, ProductTree& tree)
{
    const int column = TreeBuildNameColumn(settings.ProductStringBlock);
    const CatalogueTable& lines = catalogue.Table(u"TREENODES_");
    const CatalogueTable& names = catalogue.Table(u"NodeNames");

    // Clear sends the about-to-change notice; all the appends below then reach the observer as one
    // change at EndUpdate.
    tree.BeginUpdate();
    tree.Clear();

    // TREENODES_ is in pre-order, so every parent exists before its children.
    for (qsizetype k = 0; k < lines.Count(); ++k) {
        const TreeLine t = ParseTreeLine(lines.LineView(k));
        // Line k of TREENODES_ takes name group k of NodeNames.
        tree.AppendNode(tree.FindTreeNode(t.parent), TreeNodeRecord {NodeName(names, k, column), t.id, t.hasSubNodes});
    }

    if (const ExtraTreeNodes* extra = customerData.ExtraTreeNodeData()) {
        for (const ExtraTreeNode& n : extra->Nodes) {
            const TreeNodeIndex node
                = tree.AppendNode(tree.FindTreeNode(n.ParentId), TreeNodeRecord {n.Name, n.NodeId, n.HasSubNodes});
            // Only extra nodes numbered from ExtraRoot to ExtraLast get the customer's strip
            // colour; their background stays default.
            if (n.NodeId >= TreeNodeIds::ExtraRoot && n.NodeId <= TreeNodeIds::ExtraLast)
                tree.SetColours(node, QColor(), extra->Colour);
        }
    }

    if (const CustomerSearchKeys* keys = customerData.SearchKeys(); keys && keys->ShowInTree) {
        const TreeNodeIndex node
            = tree.AppendNode(NoTreeNode, TreeNodeRecord {keys->Description, TreeNodeIds::SearchKeys, false});
        tree.SetColours(node, keys->BackColour, keys->Colour);
    }

    // Filter i becomes node SearchKeys + i, so filters 1 … 9 take the nine numbers after the
    // search-key node; only filter 9 is coloured.
    for (int i = 1; i <= 9; ++i) {
        const ProductFilterInfo* filter = customerData.ProductFilter(i);
        if (!filter || !filter->ShowInTree)
            continue;
        const TreeNodeIndex node
            = tree.AppendNode(NoTreeNode, TreeNodeRecord {filter->DescriptionLong, TreeNodeIds::SearchKeys + i, false});
        if (i == 9)
            tree.SetColours(node, QColor(), filter->ButtonColour);
    }

    const TreeNodeIndex outdated
        = tree.AppendNode(NoTreeNode, TreeNodeRecord {settings.PhasedOutName, TreeNodeIds::OutdatedProducts, false});
    tree.SetColours(outdated, OutdatedBackground, OutdatedStrip);
    // The node is always appended and only hidden when disabled, so SetOutdatedProductsNodeVisible
    // can show it later without a rebuild.
    tree.SetVisible(outdated, settings.OutdatedProductsEnabled);

    if (const AdditionalProducts* products = customerData.AdditionalProductData(); products && products->ShowInTree) {
        for (int g = 1; g <= 10; ++g) {
            const AdditionalProductGroup& group = products->Groups[size_t(g - 1)];
            if (group.Name.isEmpty())
                continue;
            // Group g gets node number 8999 + g: group 1 is 9000 and group 10 is 9010, the upper
            // bound RenameTreeNodes checks.
            const TreeNodeIndex node = tree.AppendNode(NoTreeNode, TreeNodeRecord {group.Name, 8999 + g, false});
            tree.SetColours(node, group.FontColour, group.BackColour);
        }
    }
    tree.EndUpdate();
}

void RenameTreeNodes(ProductTree& tree, const Catalogue& catalogue, int block, const QString& phasedOutName)
{
    const int column = TreeRenameNameColumn(block);
    const CatalogueTable& names = catalogue.Table(u"NodeNames");
    // The catalogue nodes come first in display order and in TREENODES_ order, so the running
    // counter is their line number. Nodes after them (customer nodes, including a faulty extra
    // node numbered 0) have no line in NodeNames and keep their names.
    const qsizetype catalogueNodes = catalogue.Table(u"TREENODES_").Count();
    qsizetype j = 0;
    // j counts every node in display order, skipped customer nodes included, so it matches the
    // NodeNames group only while the catalogue nodes come first.
    for (TreeNodeIndex node : tree.DisplayOrder()) {
        TreeNodeRecord& record = tree.Node(node);
        const qint32 id = record.NodeId;
        if (id == TreeNodeIds::OutdatedProducts)
            record.Name = phasedOutName;
        else if ((id >= TreeNodeIds::ExtraRoot && id <= TreeNodeIds::LastProductFilter)
            || (id >= TreeNodeIds::FirstAdditionalGroup && id <= 9010))
            ; // customer nodes keep their names
        else if (j < catalogueNodes)
            record.Name = NodeName(names, j, column);
        ++j;
    }
    // The names were edited through references and sent no notice, so observers learn of the
    // change only through this call.
    tree.MarkNamesChanged();
}

void SetOutdatedProductsNodeVisible(ProductTree& tree, bool visible)
{
    // Without a built tree the node is not found and nothing changes.
    const TreeNodeIndex node = tree.FindTreeNode(TreeNodeIds::OutdatedProducts);
    if (node != NoTreeNode)
        tree.SetVisible(node, visible);
}

} // namespace pardex
