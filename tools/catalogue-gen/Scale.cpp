// A catalogue several times the size of the release (`--scale N`), for measuring the program on a
// larger range: every series gets N - 1 copies, newer series of the same kind with a series code
// of their own ("KVRA" -> "KVRAE", "VTEZ-P" -> "VTEZE-P"). A copy has the type-code grammar,
// descriptions, markets, kinds and length ranges of its original, its own block of part numbers,
// its own tree branch beside the original's, and withdrawn products of its own (its withdrawn
// variants and a copy of the predecessor series). Membership tables and core ranges list a
// copy's product wherever they list the original.
//
// Limits of the table formats: sort keys stay below 70,000 (withdrawn rows sort after them), so a
// copy shares its original's sort keys and sorting shows a product's copies beside it; tree-node
// numbers are 16-bit and keep clear of the numbers the program gives its own nodes (8,000 …
// 10,999), which allows up to about twelve copies.
#include "Random.h"
#include "Stages.h"

#include <algorithm>
#include <map>
#include <set>

namespace catgen {

namespace {

// The letters that mark a copied series, tried in this order until the code is free.
const QString MarkLetters = QStringLiteral("EGHJKRTWYUBCDLMSANZVPFIOQX");

// First part number of the copies of generation g (1 …): each generation has its own range of
// eight-digit numbers, the series of a generation follow each other in catalogue order.
constexpr int CopyNumberStart = 20000000;
constexpr int CopyNumberRange = 2000000;
constexpr int LastPartNumber = 79999999; // 80,000,000 and up belong to digital products

// Tree-node numbers the program uses for nodes of its own (extra nodes, filters, additional
// products, withdrawn products).
constexpr int ReservedNodeFirst = 8000;
constexpr int ReservedNodeLast = 10999;
constexpr int LastNodeNumber = 32767;

int LetterRun(const QString& code)
{
    int i = 0;
    while (i < code.size() && code[i].isLetter())
        ++i;
    return i;
}

QString Marked(const QString& code, int at, QChar mark)
{
    return code.left(at) + mark + code.mid(at);
}

struct Copy {
    int family = -1; // index of the copied family in Catalogue::families
    QChar mark;
};

} // namespace

void ScaleCatalogue(Catalogue& c, int scale)
{
    if (scale <= 1)
        return;
    c.scale = scale;
    const int families = int(c.families.size());

    // 1. Series codes. A code is free when no series, predecessor or type code of the release
    //    begins with it and no other copy carries it.
    std::set<QString> taken;
    for (const Family& f : c.families) {
        taken.insert(f.code.toUpper());
        if (!f.predecessor.isEmpty())
            taken.insert(f.predecessor.toUpper());
    }
    for (const Product& p : c.products)
        taken.insert(p.typeCode.left(LetterRun(p.typeCode)).toUpper());
    for (const OutdatedProduct& o : c.outdated)
        taken.insert(o.typeCode.left(LetterRun(o.typeCode)).toUpper());
    std::vector<std::vector<Copy>> copies(static_cast<std::size_t>(families));
    for (int g = 1; g < scale; ++g) {
        for (int fi = 0; fi < families; ++fi) {
            const Family original = c.families[std::size_t(fi)];
            const int at = LetterRun(original.code);
            const int predAt = LetterRun(original.predecessor);
            QChar mark;
            for (const QChar m : MarkLetters) {
                const QString code = Marked(original.code, at, m).toUpper();
                const QString pred = Marked(original.predecessor, predAt, m).toUpper();
                if (!taken.count(code) && (original.predecessor.isEmpty() || !taken.count(pred))) {
                    mark = m;
                    taken.insert(code);
                    if (!original.predecessor.isEmpty())
                        taken.insert(pred);
                    break;
                }
            }
            if (mark.isNull())
                Fail("no free series code for copy %d of %s", g, qPrintable(original.code));
            Family f;
            f.code = Marked(original.code, at, mark);
            f.noun = original.noun;
            f.codeInTree = true;
            f.group = original.group;
            f.market = original.market;
            f.accessories = original.accessories;
            f.symbols = original.symbols;
            f.packUnits = original.packUnits;
            f.core = original.core;
            f.relDataSheet = original.relDataSheet;
            f.startCodes = original.startCodes;
            if (!original.predecessor.isEmpty())
                f.predecessor = Marked(original.predecessor, predAt, mark);
            f.predecessorQualifier = original.predecessorQualifier;
            f.partBase = original.partBase;
            f.partGap = original.partGap;
            f.original = original.code;
            copies[std::size_t(fi)].push_back({int(c.families.size()), mark});
            c.families.push_back(std::move(f));
        }
    }
    // The mark goes where it goes in the series code; a type code that does not begin with the
    // series code's letters ("PAN-4X0,75-BL" of PLN) gets it after its own leading letters.
    auto copyCode = [&](const QString& typeCode, const QString& seriesCode, QChar mark) {
        const int at = LetterRun(seriesCode);
        return Marked(typeCode, typeCode.startsWith(seriesCode.left(at)) ? at : LetterRun(typeCode), mark);
    };

    // 2. The tree: each series' branch is followed by the branches of its copies.
    std::map<int, int> familyNode; // family index -> node number of its branch
    for (const Product& p : c.products)
        familyNode.emplace(p.family, p.path[2]);
    std::vector<std::vector<std::map<int, int>>> nodeOfCopy(
        static_cast<std::size_t>(families)); // [family][g - 1]: old -> new
    std::vector<TreeNode> tree;
    tree.reserve(c.tree.size() * std::size_t(scale));
    int nextNode = 0;
    for (const TreeNode& n : c.tree)
        nextNode = std::max(nextNode, n.id + 1);
    auto newNode = [&] {
        if (nextNode >= ReservedNodeFirst && nextNode <= ReservedNodeLast)
            nextNode = ReservedNodeLast + 1;
        if (nextNode > LastNodeNumber)
            Fail("scale %d needs more tree-node numbers than the tables hold", scale);
        return nextNode++;
    };
    std::map<int, int> familyOfNode;
    for (const auto& [fi, node] : familyNode)
        familyOfNode.emplace(node, fi);
    for (std::size_t i = 0; i < c.tree.size();) {
        const auto found = familyOfNode.find(c.tree[i].id);
        if (found == familyOfNode.end()) {
            tree.push_back(c.tree[i++]);
            continue;
        }
        // The branch: the family node and every node below it (pre-order keeps them together).
        std::set<int> inside {c.tree[i].id};
        std::size_t end = i + 1;
        while (end < c.tree.size() && inside.count(c.tree[end].parent))
            inside.insert(c.tree[end++].id);
        tree.insert(tree.end(), c.tree.begin() + std::ptrdiff_t(i), c.tree.begin() + std::ptrdiff_t(end));
        const int fi = found->second;
        const Family& original = c.families[std::size_t(fi)];
        nodeOfCopy[std::size_t(fi)].resize(copies[std::size_t(fi)].size());
        for (std::size_t g = 0; g < copies[std::size_t(fi)].size(); ++g) {
            const Family& f = c.families[std::size_t(copies[std::size_t(fi)][g].family)];
            std::map<int, int>& ids = nodeOfCopy[std::size_t(fi)][g];
            for (std::size_t k = i; k < end; ++k) {
                TreeNode n = c.tree[k];
                n.id = newNode();
                ids[c.tree[k].id] = n.id;
                if (k == i) {
                    for (QString& name : n.names) {
                        if (original.codeInTree && name.endsWith(' ' + original.code))
                            name.chop(original.code.size());
                        else
                            name += ' ';
                        name += f.code;
                    }
                } else {
                    n.parent = ids.at(n.parent);
                }
                tree.push_back(n);
            }
        }
        i = end;
    }
    c.tree = std::move(tree);

    // 3. Products and withdrawn products of the copies, numbered series by series.
    std::set<int> used;
    for (const Product& p : c.products)
        used.insert(p.partNo.toInt());
    for (const OutdatedProduct& o : c.outdated)
        used.insert(o.partNo.toInt());
    std::vector<std::vector<const Product*>> productsOf(static_cast<std::size_t>(families));
    std::vector<std::vector<const OutdatedProduct*>> outdatedOf(static_cast<std::size_t>(families));
    for (const Product& p : c.products)
        productsOf[std::size_t(p.family)].push_back(&p);
    for (const OutdatedProduct& o : c.outdated)
        outdatedOf[std::size_t(o.family)].push_back(&o);
    std::vector<Product> products;
    std::vector<OutdatedProduct> outdated;
    products.reserve(c.products.size() * std::size_t(scale - 1));
    outdated.reserve(c.outdated.size() * std::size_t(scale - 1));
    for (int g = 1; g < scale; ++g) {
        int n = CopyNumberStart + (g - 1) * CopyNumberRange;
        for (int fi = 0; fi < families; ++fi) {
            const Family& original = c.families[std::size_t(fi)];
            const Copy& copy = copies[std::size_t(fi)][std::size_t(g - 1)];
            const Family& f = c.families[std::size_t(copy.family)];
            Random rng(f.code.toLatin1(), 2);
            // Current and withdrawn products in the order of the original's numbers, so that a
            // copy's block has the holes its withdrawn variants left.
            struct Item {
                int number;
                const Product* product;
                const OutdatedProduct* outdated;
            };
            std::vector<Item> items;
            for (const Product* p : productsOf[std::size_t(fi)])
                items.push_back({p->partNo.toInt(), p, nullptr});
            for (const OutdatedProduct* o : outdatedOf[std::size_t(fi)])
                items.push_back({o->partNo.toInt(), nullptr, o});
            std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
                const bool aOld = a.outdated && a.outdated->predecessor, bOld = b.outdated && b.outdated->predecessor;
                return aOld != bOld ? bOld : a.number < b.number;
            });
            n = (n / 1000 + 1) * 1000;
            for (const Item& item : items) {
                n += 1 + int(rng.Below(std::uint64_t(std::max(1, f.partGap))));
                while (used.count(n))
                    ++n;
                if (n > LastPartNumber || n >= CopyNumberStart + g * CopyNumberRange)
                    Fail("copy %d runs out of part numbers at %s", g, qPrintable(f.code));
                used.insert(n);
                const QString partNo = QString::number(n);
                if (item.product) {
                    Product p = *item.product;
                    p.originalPartNo = p.partNo;
                    p.partNo = partNo;
                    p.family = copy.family;
                    p.typeCode = copyCode(p.typeCode, original.code, copy.mark);
                    p.keep = false;
                    p.pinnedPartNo.clear();
                    const std::map<int, int>& ids = nodeOfCopy[std::size_t(fi)][std::size_t(g - 1)];
                    for (int level = 2; level < 5; ++level)
                        if (p.path[std::size_t(level)] != 0)
                            p.path[std::size_t(level)] = ids.at(p.path[std::size_t(level)]);
                    products.push_back(std::move(p));
                } else {
                    OutdatedProduct o = *item.outdated;
                    o.partNo = partNo;
                    o.family = copy.family;
                    o.typeCode = copyCode(o.typeCode, o.predecessor ? original.predecessor : original.code, copy.mark);
                    o.recipe.lowerFirst = false;
                    outdated.push_back(std::move(o));
                }
            }
        }
    }
    for (Product& p : products)
        c.products.push_back(std::move(p));
    std::sort(
        c.products.begin(), c.products.end(), [](const Product& a, const Product& b) { return a.partNo < b.partNo; });
    for (OutdatedProduct& o : outdated)
        c.outdated.push_back(std::move(o));

    // A type code belongs to one series (a series may list it twice, as a bulk pack).
    std::map<QString, int> owner;
    for (const Product& p : c.products) {
        const auto [it, added] = owner.emplace(p.typeCode.toUpper(), p.family);
        if (!added && it->second != p.family)
            Fail("type code %s in two series", qPrintable(p.typeCode));
    }
}

QString OriginalPartNo(const Product& p)
{
    return p.originalPartNo.isEmpty() ? p.partNo : p.originalPartNo;
}

QStringList WithCopies(const Catalogue& c, const QStringList& partNumbers)
{
    if (c.scale <= 1)
        return partNumbers;
    const std::set<QString> chosen(partNumbers.begin(), partNumbers.end());
    QStringList out;
    for (const Product& p : c.products)
        if (chosen.count(OriginalPartNo(p)))
            out << p.partNo;
    return out;
}

} // namespace catgen
