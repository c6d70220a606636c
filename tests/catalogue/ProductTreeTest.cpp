/*
 * Tests building a product tree from a fixture catalogue and optional customer data. They check
 * where each node lands, which node FindTreeNode returns for an id, which name column each product
 * string block uses when building and when renaming, how the phased-out node is hidden or shown,
 * and what font and colours each kind of node gets. TreeSettings and Outline are small helpers.
 * Outline flattens the tree into an indented id list, so one expectation checks both display order
 * and depth. Each test builds its own tree, except the rename test, which rebuilds into the same
 * tree to show that a build replaces the names a rename set.
 */
#include "ModelFixture.h"

#include "catalogue/ProductTree.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::FakeCustomerData;
using test::FixtureCatalogue;

// Only the block, the phased-out node's name and the outdated switch are set; every other field
// keeps its ProductTreeSettings default.
ProductTreeSettings TreeSettings(int block, bool outdated = false)
{
    ProductTreeSettings s;
    s.ProductStringBlock = block;
    s.PhasedOutName = QStringLiteral("Phased-out products");
    s.OutdatedProductsEnabled = outdated;
    return s;
}

// "id" per node in display order, indented by two blanks per level.
QStringList Outline(const ProductTree& tree)
{
    QStringList out;
    for (TreeNodeIndex node : tree.DisplayOrder())
        out << QString(tree.Depth(node) * 2, u' ') + QString::number(tree.Node(node).NodeId);
    return out;
}

TEST(ProductTree, CatalogueNodesUnderTheirParents)
{
    const Catalogue cat = FixtureCatalogue().Build();
    EmptyCustomerData none;
    ProductTree tree;
    // With empty customer data, only catalogue nodes and the phased-out node 9999 are built, and
    // 9999 comes after all catalogue nodes.
    BuildProductTree(cat, TreeSettings(3), none, tree);

    // Parent 0 means the top level: node 1 is a sibling of the title node 0, not its child.
    EXPECT_EQ(Outline(tree), (QStringList {"0", "1", "  10", "    11", "    12", "2", "9999"}));
    const TreeNodeIndex n10 = tree.FindTreeNode(10);
    ASSERT_NE(n10, NoTreeNode);
    EXPECT_EQ(tree.Node(n10).Name, "n10-c2"); // German: column b - 1
    EXPECT_TRUE(tree.Node(n10).HasSubNodes);
    EXPECT_FALSE(tree.Node(tree.FindTreeNode(11)).HasSubNodes); // flag " "
    EXPECT_EQ(tree.Node(tree.FindTreeNode(9999)).Name, "Phased-out products");
    EXPECT_EQ(tree.FindTreeNode(0), NoTreeNode); // 0 stands for "no parent"
    EXPECT_EQ(tree.FindTreeNode(4711), NoTreeNode);
    EXPECT_EQ(tree.Node(tree.TopLevelNodes().front()).Name, "n0-c2"); // the title node
    // Subtree counts the node itself: node 1 with 10, 11 and 12 gives 4, and the leaf 12 gives 1.
    EXPECT_EQ(tree.Subtree(tree.FindTreeNode(1)).size(), 4u);
    EXPECT_EQ(tree.Subtree(tree.FindTreeNode(12)).size(), 1u);
}

TEST(ProductTree, OutdatedNodeExistsButIsHiddenWhenDisabled)
{
    const Catalogue cat = FixtureCatalogue().Build();
    EmptyCustomerData none;
    ProductTree tree;
    // With outdated products disabled, node 9999 is still built, so FindTreeNode finds it; only
    // IsVisible is false until SetOutdatedProductsNodeVisible switches it on.
    BuildProductTree(cat, TreeSettings(4, false), none, tree);
    const TreeNodeIndex outdated = tree.FindTreeNode(9999);
    ASSERT_NE(outdated, NoTreeNode);
    EXPECT_FALSE(tree.IsVisible(outdated));
    SetOutdatedProductsNodeVisible(tree, true);
    EXPECT_TRUE(tree.IsVisible(outdated));

    const TreeNodeLook look = tree.Look(outdated);
    // Read as BGR, the integer is 0xF3EBFF: 243 * 65536 + 235 * 256 + 255 = 15,985,663.
    EXPECT_EQ(look.Background, QColor(0xFF, 0xEB, 0xF3)); // BGR 15,985,663
    EXPECT_EQ(look.Strip, QColor(0xD0, 0x00, 0x19)); // BGR 1,638,608
}

TEST(ProductTree, CatalanStartsSpanishAndRenamesToCatalan)
{
    const Catalogue cat = FixtureCatalogue().Build();
    EmptyCustomerData none;
    ProductTree tree;
    // Block 98 builds from column 5 (TreeBuildNameColumn(98) == 5) but renames from column 25, so
    // names depend on whether the tree was built or renamed.
    BuildProductTree(cat, TreeSettings(98), none, tree);
    EXPECT_EQ(tree.Node(tree.FindTreeNode(11)).Name, "n11-c5"); // Spanish column at start-up

    // Block 7 renames from column 6, and the phased-out node takes the passed name instead of a
    // catalogue column.
    RenameTreeNodes(tree, cat, 7, "Produits");
    EXPECT_EQ(tree.Node(tree.FindTreeNode(11)).Name, "n11-c6");
    EXPECT_EQ(tree.Node(tree.FindTreeNode(9999)).Name, "Produits");
    RenameTreeNodes(tree, cat, 98, "Productes");
    EXPECT_EQ(tree.Node(tree.FindTreeNode(11)).Name, "n11-c25"); // Catalan column after a switch
    // Top-level nodes are renamed as well, not only nodes below them.
    EXPECT_EQ(tree.Node(tree.FindTreeNode(0 + 2)).Name, "n2-c25");

    // Building again into the same tree replaces the renamed names with those from block 99's
    // build column 3; its rename column is 26.
    BuildProductTree(cat, TreeSettings(99), none, tree);
    EXPECT_EQ(tree.Node(tree.FindTreeNode(11)).Name, "n11-c3"); // Estonian starts in English
    RenameTreeNodes(tree, cat, 99, "x");
    EXPECT_EQ(tree.Node(tree.FindTreeNode(11)).Name, "n11-c26");
}

TEST(ProductTree, NameColumns)
{
    // Both mappings are block - 1 for ordinary blocks (1 to 0, 25 to 24, 4 to 3); only 98 and 99
    // differ: build uses 5 and 3, rename uses 25 and 26.
    EXPECT_EQ(TreeBuildNameColumn(1), 0);
    EXPECT_EQ(TreeBuildNameColumn(25), 24);
    EXPECT_EQ(TreeBuildNameColumn(98), 5);
    EXPECT_EQ(TreeBuildNameColumn(99), 3);
    EXPECT_EQ(TreeRenameNameColumn(4), 3);
    EXPECT_EQ(TreeRenameNameColumn(98), 25);
    EXPECT_EQ(TreeRenameNameColumn(99), 26);
}

// Customer data with every kind of customer node: nested extra nodes, search keys, filters at
// indices 2, 3 and 8, and additional groups at 0 and 3. The outline below shows the ids these get:
// keys 8500, filter index i as 8501 + i (2 gives 8503, 8 gives 8509), group g as 9000 + g.
FakeCustomerData EveryCustomerNode()
{
    FakeCustomerData data;
    ExtraTreeNodes extra;
    extra.Colour = QColor(0x1E, 0x90, 0xFF);
    // The last entry has id 0 and parent 0; it is still appended at top level, as the "0" after
    // "8002" in the outline shows.
    extra.Nodes = {ExtraTreeNode {8000, 0, true, "Plant", {}}, ExtraTreeNode {8001, 8000, true, "Hall 1", {}},
        ExtraTreeNode {8002, 8001, false, "Line 1", {}}, ExtraTreeNode {0, 0, false, "ERROR", {}}};
    data.Extra = extra;
    CustomerSearchKeys keys;
    keys.Description = "Plant numbers";
    keys.Colour = QColor(0x12, 0x34, 0x56);
    keys.BackColour = QColor(0x65, 0x43, 0x21);
    data.Keys = keys;
    const auto filter = [](QString name, bool showInTree, QColor colour) {
        ProductFilterInfo f;
        f.DescriptionLong = std::move(name);
        f.ShowInTree = showInTree;
        f.ButtonColour = colour;
        return f;
    };
    data.Filters[2] = filter("Filter three", true, QColor(0, 0, 0));
    // ShowInTree false gives this filter no node, so id 8504 is never created.
    data.Filters[3] = filter("No node", false, QColor(0, 0, 0));
    data.Filters[8] = filter("Filter nine", true, QColor(0x80, 0x80, 0x00));
    AdditionalProducts additional;
    additional.Groups[0] = AdditionalProductGroup {"Kits", QColor(0x44, 0xFF, 0xFF), QColor(0x00, 0xA8, 0xA8)};
    additional.Groups[3] = AdditionalProductGroup {"Fourth", QColor(1, 2, 3), QColor(4, 5, 6)};
    data.Additional = additional;
    return data;
}

TEST(ProductTree, CustomerNodesInTheirOrderWithTheirColours)
{
    const Catalogue cat = FixtureCatalogue().Build();
    const FakeCustomerData data = EveryCustomerNode();
    ProductTree tree;
    // The expected order is: catalogue nodes, extra nodes, the keys node, filters, the phased-out
    // node, then the additional groups.
    BuildProductTree(cat, TreeSettings(4, true), data, tree);

    EXPECT_EQ(Outline(tree),
        (QStringList {"0", "1", "  10", "    11", "    12", "2", "8000", "  8001", "    8002", "0", "8500", "8503",
            "8509", "9999", "9000", "9003"}));
    const TreeNodeIndex hall = tree.FindTreeNode(8001);
    // An extra node's font follows its bool flag: 8001 (true) is Normal and 8002 (false) is
    // Italic. It has only a strip in the extra colour and no background.
    EXPECT_EQ(tree.Look(hall).Font, TreeFontStyle::Normal);
    EXPECT_FALSE(tree.Look(hall).Background.isValid());
    EXPECT_EQ(tree.Look(hall).Strip, QColor(0x1E, 0x90, 0xFF));
    EXPECT_EQ(tree.Look(tree.FindTreeNode(8002)).Font, TreeFontStyle::Italic);

    const TreeNodeLook keys = tree.Look(tree.FindTreeNode(8500));
    EXPECT_EQ(tree.Node(tree.FindTreeNode(8500)).Name, "Plant numbers");
    EXPECT_EQ(keys.Font, TreeFontStyle::Bold);
    EXPECT_EQ(keys.Background, QColor(0x65, 0x43, 0x21));
    EXPECT_EQ(keys.Strip, QColor(0x12, 0x34, 0x56));

    // Filters 1 to 8 have no strip; filter 9's strip is its button colour.
    EXPECT_EQ(tree.Node(tree.FindTreeNode(8503)).Name, "Filter three");
    EXPECT_FALSE(tree.Look(tree.FindTreeNode(8503)).Strip.isValid());
    EXPECT_EQ(tree.Look(tree.FindTreeNode(8509)).Strip, QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(tree.FindTreeNode(8504), NoTreeNode); // no tree-node request

    const TreeNodeLook group = tree.Look(tree.FindTreeNode(9003));
    EXPECT_EQ(tree.Node(tree.FindTreeNode(9003)).Name, "Fourth");
    EXPECT_EQ(group.Background, QColor(1, 2, 3)); // the group's font colour
    EXPECT_EQ(group.Strip, QColor(4, 5, 6)); // the group's background colour

    // Catalogue nodes: bold on top, normal with sub-nodes, italics without.
    EXPECT_EQ(tree.Look(tree.FindTreeNode(1)).Font, TreeFontStyle::Bold);
    EXPECT_EQ(tree.Look(tree.FindTreeNode(10)).Font, TreeFontStyle::Normal);
    EXPECT_EQ(tree.Look(tree.FindTreeNode(11)).Font, TreeFontStyle::Italic);
    EXPECT_FALSE(tree.Look(tree.FindTreeNode(11)).Strip.isValid());
}

TEST(ProductTree, RenamingKeepsCustomerNodes)
{
    const Catalogue cat = FixtureCatalogue().Build();
    const FakeCustomerData data = EveryCustomerNode();
    ProductTree tree;
    BuildProductTree(cat, TreeSettings(4, true), data, tree);
    // Catalogue nodes switch to column 2 and the phased-out node to the new name; customer nodes
    // keep the names they were built with.
    RenameTreeNodes(tree, cat, 3, "Auslaufprodukte");

    QStringList names;
    for (TreeNodeIndex node : tree.DisplayOrder())
        names << tree.Node(node).Name;
    EXPECT_EQ(names,
        (QStringList {"n0-c2", "n1-c2", "n10-c2", "n11-c2", "n12-c2", "n2-c2", "Plant", "Hall 1", "Line 1", "ERROR",
            "Plant numbers", "Filter three", "Filter nine", "Auslaufprodukte", "Kits", "Fourth"}));
}

TEST(ProductTree, AdditionalGroupsOnlyWhenAskedFor)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data = EveryCustomerNode();
    // Additional and Keys are reached through ->, so they are set in the data built above.
    // Clearing ShowInTree on each drops the group nodes and the keys node.
    data.Additional->ShowInTree = false;
    data.Keys->ShowInTree = false;
    ProductTree tree;
    BuildProductTree(cat, TreeSettings(4), data, tree);
    EXPECT_EQ(tree.FindTreeNode(9000), NoTreeNode);
    EXPECT_EQ(tree.FindTreeNode(8500), NoTreeNode);
}

TEST(ProductTree, FindTreeNodeTakesTheFirstInDisplayOrder)
{
    ProductTree tree;
    // AppendNode hands out indices in creation order, 0 to 3 here, whatever the parent.
    const TreeNodeIndex a = tree.AppendNode(NoTreeNode, {"a", 1, true});
    const TreeNodeIndex b = tree.AppendNode(NoTreeNode, {"b", 2, true});
    const TreeNodeIndex late = tree.AppendNode(b, {"late", 7, false});
    // Node a comes before b in display order, so the id-7 node under a is found first, even though
    // it was appended after the one under b.
    const TreeNodeIndex early = tree.AppendNode(a, {"early", 7, false}); // created later, shown earlier
    EXPECT_EQ(tree.FindTreeNode(7), early);
    EXPECT_NE(tree.FindTreeNode(7), late);
    // 4711 is no existing index, so the node goes to the top level and gets the next index, 4.
    EXPECT_EQ(tree.AppendNode(4711, {"bad parent", 8, false}), 4); // an unknown parent: top level
    EXPECT_TRUE(tree.IsTopLevel(4));
}

} // namespace
} // namespace pardex
