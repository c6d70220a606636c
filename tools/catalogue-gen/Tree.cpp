// The product tree: title node, categories, groups, one node per series, its sizes and, where the
// tree needs the depth, the variants of a size. Products hang at the deepest node of their path.
//
// The tree of this release has a fixed number of nodes. The structure down to the sizes is given
// by the families; variant levels are added series by series (and, for the last few nodes, size by
// size) until the count is reached.
#include "Families.h"
#include "Random.h"
#include "Stages.h"
#include "Vocabulary.h"

#include <algorithm>
#include <map>

namespace catgen {

namespace {

struct SizeNode {
    NodeLabel label;
    std::vector<NodeLabel> variants; // distinct non-empty variant labels, first appearance first
    bool split = false;
};

struct FamilyNodes {
    std::vector<SizeNode> sizes;
};

int IndexOf(const std::vector<NodeLabel>& labels, const NodeLabel& l)
{
    const auto it = std::find(labels.begin(), labels.end(), l);
    return it == labels.end() ? -1 : int(it - labels.begin());
}

std::array<QString, LangCount> TermNames(const std::string& key, const QString& suffix = {})
{
    std::array<QString, LangCount> names;
    for (int l = 0; l < LangCount; ++l)
        names[l] = suffix.isEmpty() ? Term(key, l) : Term(key, l) + ' ' + suffix;
    return names;
}

std::array<QString, LangCount> LabelNames(const NodeLabel& label)
{
    std::array<QString, LangCount> names;
    for (int l = 0; l < LangCount; ++l)
        names[l] = LabelText(label, l);
    return names;
}

} // namespace

void BuildTree(Catalogue& c)
{
    // Products in presentation order.
    std::vector<Product*> products;
    for (Product& p : c.products)
        products.push_back(&p);
    std::sort(
        products.begin(), products.end(), [](const Product* a, const Product* b) { return a->sortKey < b->sortKey; });

    std::vector<FamilyNodes> fams(c.families.size());
    for (const Product* p : products) {
        FamilyNodes& fn = fams[p->family];
        if (p->size.empty()) {
            if (!fn.sizes.empty())
                Fail("%s: product without size in a family with sizes", qPrintable(p->typeCode));
            continue;
        }
        auto it = std::find_if(fn.sizes.begin(), fn.sizes.end(), [&](const SizeNode& s) { return s.label == p->size; });
        if (it == fn.sizes.end()) {
            fn.sizes.push_back({p->size, {}, false});
            it = fn.sizes.end() - 1;
        }
        if (!p->variant.empty() && IndexOf(it->variants, p->variant) < 0)
            it->variants.push_back(p->variant);
    }

    // Count the nodes down to the sizes, then add variant levels up to the node count.
    std::vector<std::string> categories, groups;
    for (const GroupDef& g : TreeGroups()) {
        if (std::find(categories.begin(), categories.end(), g.category) == categories.end())
            categories.push_back(g.category);
        groups.push_back(g.group);
    }
    int count = 1 + int(categories.size() + groups.size() + c.families.size());
    for (const FamilyNodes& fn : fams)
        count += int(fn.sizes.size());
    int remaining = TreeNodeCount - count;
    if (remaining < 0)
        Fail("the tree has %d nodes without variants, more than %d", count, TreeNodeCount);
    auto splittable = [](const SizeNode& s) { return s.variants.size() >= 2; };
    std::vector<int> order(c.families.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    Random rng(QByteArrayView("TREENODES_"));
    rng.Shuffle(order);
    for (int fi : order) {
        int cost = 0;
        for (const SizeNode& s : fams[fi].sizes)
            if (splittable(s))
                cost += int(s.variants.size());
        if (cost > 0 && cost <= remaining) {
            for (SizeNode& s : fams[fi].sizes)
                s.split = splittable(s);
            remaining -= cost;
        }
    }
    for (int fi : order)
        for (SizeNode& s : fams[fi].sizes)
            if (!s.split && splittable(s) && int(s.variants.size()) <= remaining) {
                s.split = true;
                remaining -= int(s.variants.size());
            }
    if (remaining == 1) {
        // Exchange a split size of k variants for an unsplit one of k + 1.
        for (FamilyNodes& a : fams)
            for (SizeNode& s : a.sizes)
                for (FamilyNodes& b : fams)
                    for (SizeNode& t : b.sizes)
                        if (remaining == 1 && s.split && !t.split && splittable(t)
                            && t.variants.size() == s.variants.size() + 1) {
                            s.split = false;
                            t.split = true;
                            remaining = 0;
                        }
    }
    if (remaining != 0)
        Fail("the tree misses %d nodes", remaining);

    // Nodes in pre-order, with their positions; products get their paths as positions first.
    struct Pos {
        std::size_t category, group, family;
    };
    std::vector<TreeNode>& tree = c.tree;
    TreeNode title;
    title.parent = -1;
    title.names = TermNames("t.title");
    tree.push_back(title);
    std::map<std::pair<int, int>, int> sizePos; // (family, size) -> node position
    std::map<std::tuple<int, int, int>, int> variantPos; // (family, size, variant) -> position
    std::vector<int> familyPos(c.families.size(), -1);
    for (const std::string& cat : categories) {
        const int catPos = int(tree.size());
        TreeNode cn;
        cn.parent = -1;
        cn.hasSubNodes = true;
        cn.names = TermNames(cat);
        tree.push_back(cn);
        for (const GroupDef& g : TreeGroups()) {
            if (g.category != cat)
                continue;
            const int groupPos = int(tree.size());
            TreeNode gn;
            gn.parent = catPos;
            gn.hasSubNodes = true;
            gn.names = TermNames(g.group);
            tree.push_back(gn);
            for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
                const Family& f = c.families[fi];
                if (f.group != g.group)
                    continue;
                familyPos[fi] = int(tree.size());
                TreeNode fnode;
                fnode.parent = groupPos;
                fnode.hasSubNodes = !fams[fi].sizes.empty();
                fnode.names = TermNames(f.noun, f.codeInTree ? f.code : QString());
                tree.push_back(fnode);
                for (std::size_t si = 0; si < fams[fi].sizes.size(); ++si) {
                    const SizeNode& s = fams[fi].sizes[si];
                    sizePos[{int(fi), int(si)}] = int(tree.size());
                    TreeNode sn;
                    sn.parent = familyPos[fi];
                    sn.hasSubNodes = s.split;
                    sn.names = LabelNames(s.label);
                    tree.push_back(sn);
                    if (!s.split)
                        continue;
                    for (std::size_t vi = 0; vi < s.variants.size(); ++vi) {
                        variantPos[{int(fi), int(si), int(vi)}] = int(tree.size());
                        TreeNode vn;
                        vn.parent = sizePos[{int(fi), int(si)}];
                        vn.names = LabelNames(s.variants[vi]);
                        tree.push_back(vn);
                    }
                }
            }
        }
    }
    if (int(tree.size()) != TreeNodeCount)
        Fail("the tree has %d nodes", int(tree.size()));

    // Node numbers: 0 for the title, 1 for the first category, the others spread over 2 … 2,545
    // (numbers of retired nodes stay unused).
    std::vector<int> ids;
    for (int id = 2; id < TreeMaxId; ++id)
        ids.push_back(id);
    rng.Shuffle(ids);
    ids.resize(TreeNodeCount - 3);
    ids.push_back(TreeMaxId);
    rng.Shuffle(ids);
    tree[0].id = 0;
    tree[1].id = 1;
    for (std::size_t i = 2; i < tree.size(); ++i)
        tree[i].id = ids[i - 2];
    // Parents were recorded as positions (-1: top level); now they become node numbers.
    std::vector<int> parentPos(tree.size());
    for (std::size_t i = 0; i < tree.size(); ++i) {
        parentPos[i] = tree[i].parent;
        tree[i].parent = parentPos[i] < 0 ? 0 : tree[parentPos[i]].id;
    }

    for (Product* p : products) {
        const Family& f = c.families[p->family];
        const TreeNode& fnode = tree[familyPos[p->family]];
        const int groupPos = parentPos[familyPos[p->family]];
        const int catPos = parentPos[groupPos];
        p->path = {tree[catPos].id, tree[groupPos].id, fnode.id, 0, 0};
        const FamilyNodes& fn = fams[p->family];
        if (fn.sizes.empty())
            continue;
        int si = 0;
        while (!(fn.sizes[si].label == p->size))
            ++si;
        p->path[3] = tree[sizePos[{p->family, si}]].id;
        if (fn.sizes[si].split) {
            const int vi = IndexOf(fn.sizes[si].variants, p->variant);
            if (vi < 0)
                Fail("%s: no variant node in a split size of %s", qPrintable(p->typeCode), qPrintable(f.code));
            p->path[4] = tree[variantPos[{p->family, si, vi}]].id;
        }
    }
}

void WriteTree(const Catalogue& c, TableWriter& writer)
{
    QStringList nodes, names;
    for (const TreeNode& n : c.tree) {
        nodes << QStringLiteral("%1;%2;%3").arg(n.id).arg(n.parent).arg(n.hasSubNodes ? "X" : " ");
        for (int l = 0; l < LangCount; ++l)
            names << n.names[l];
        names << QString(); // line 27 of a group is not read
    }
    writer.write("TREENODES_", TableEncoding::Utf8Bom, nodes);
    writer.write("NodeNames", TableEncoding::Utf8Bom, names);
}

} // namespace catgen
