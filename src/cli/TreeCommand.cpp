// pardex-cli tree: the product tree as built at start-up for a language, with node numbers,
// names and drawing attributes.

#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductList.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// The lower-case name of a font style for the JSON output; a value not listed gives an empty
// string.
QString FontName(TreeFontStyle font)
{
    switch (font) {
    case TreeFontStyle::Bold:
        return QStringLiteral("bold");
    case TreeFontStyle::Normal:
        return QStringLiteral("normal");
    case TreeFontStyle::Italic:
        return QStringLiteral("italic");
    }
    return {};
}

// A valid colour as upper-case #RRGGBB, for example #FFCC00; an invalid one as JSON null, so an
// unset colour shows as null.
QJsonValue ColourJson(const QColor& colour)
{
    return colour.isValid() ? QJsonValue(colour.name(QColor::HexRgb).toUpper()) : QJsonValue();
}

// A node and, down to maxDepth levels below it (negative: all), its children.
QJsonObject NodeJson(const ProductTree& tree, TreeNodeIndex node, int maxDepth)
{
    const TreeNodeRecord& r = tree.Node(node);
    const TreeNodeLook look = tree.Look(node);
    QJsonObject object {
        {"NodeId", r.NodeId},
        {"Name", r.Name},
        {"HasSubNodes", r.HasSubNodes},
        {"Visible", tree.IsVisible(node)},
        {"Font", FontName(look.Font)},
        {"Background", ColourJson(look.Background)},
        {"Strip", ColourJson(look.Strip)},
    };
    // maxDepth 0 stops the descent, and a negative value never reaches 0, so it takes every level.
    // With maxDepth 1 the children are written with 0 and carry no Children key. A node without
    // children also gets no Children key rather than an empty array.
    if (maxDepth != 0 && tree.FirstChild(node) != NoTreeNode) {
        QJsonArray children;
        for (TreeNodeIndex child = tree.FirstChild(node); child != NoTreeNode; child = tree.NextSibling(child))
            children.append(NodeJson(tree, child, maxDepth - 1));
        object.insert(QStringLiteral("Children"), children);
    }
    return object;
}

// The plain form of NodeJson: one line per node with the node number and name, two blanks of
// indent per level, hidden nodes marked. The children are walked through FirstChild and
// NextSibling with one level less each time.
void PrintNode(const ProductTree& tree, TreeNodeIndex node, int indent, int maxDepth)
{
    const TreeNodeRecord& r = tree.Node(node);
    QString line = QString(indent * 2, u' ') + QString::number(r.NodeId) + QStringLiteral("  ") + r.Name;
    if (!tree.IsVisible(node))
        line += QStringLiteral("  (hidden)");
    OutLine(line);
    if (maxDepth == 0)
        return;
    for (TreeNodeIndex child = tree.FirstChild(node); child != NoTreeNode; child = tree.NextSibling(child))
        PrintNode(tree, child, indent + 1, maxDepth - 1);
}

int RunTree(const QStringList& args)
{
    const QString command = QStringLiteral("tree");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the product tree as the program builds it at start-up: node number and name per line,\n"
                       "two blanks of indent per level. With --json also the sub-node flag, visibility, font style\n"
                       "and the background and strip colours of every node."));
    const QCommandLineOption node(QStringLiteral("node"),
        QStringLiteral("Print only the first node numbered ID and the nodes below it; exit code "
                       "1 when there is none."),
        QStringLiteral("ID"));
    const QCommandLineOption depth(QStringLiteral("depth"),
        QStringLiteral("Print D levels below the first printed level (default all)."), QStringLiteral("D"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({node, depth, json});
    const ModelOptions modelOptions(false);
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;
    if (!parser.positionalArguments().isEmpty()) {
        ErrLine(
            QStringLiteral("pardex-cli tree: unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return ExitBadInput;
    }
    // -1 means all levels; a negative --depth that is given is refused below, although a negative
    // value would mean the same.
    const std::optional<int> maxDepth = IntOption(parser, QStringLiteral("depth"), -1);
    if (!maxDepth)
        return ExitBadInput;
    if (parser.isSet(depth) && *maxDepth < 0) {
        ErrLine(QStringLiteral("pardex-cli tree: --depth must not be negative"));
        return ExitBadInput;
    }
    // The default 0 is never used, because the number is read only when --node is set.
    const std::optional<int> nodeId = IntOption(parser, QStringLiteral("node"), 0);
    if (!nodeId)
        return ExitBadInput;
    const std::optional<ModelChoice> choice = modelOptions.Read(parser, command);
    if (!choice)
        return ExitBadInput;

    std::optional<Catalogue> catalogue = catalogueOptions.LoadCatalogue(parser, command);
    if (!catalogue)
        return ExitBadInput;
    const std::unique_ptr<CustomerDataSource> customerData = customerDir.Load(parser, command);
    if (!customerData)
        return ExitBadInput;
    ProductTree tree;
    try {
        // The customer nodes come from files read while the product model is built (filters,
        // additional products, extra tree nodes), so the model is built first, as at start-up.
        if (parser.isSet(QStringLiteral("customer-dir"))) {
            // The list is thrown away when this block ends; only the building of the model counts
            // here.
            ProductList list;
            BuildProductModel(*catalogue, choice->ModelSettings(*catalogue), *customerData, list);
        }
        BuildProductTree(*catalogue, choice->TreeSettings(*catalogue), *customerData, tree);
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli tree: %1").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }

    std::vector<TreeNodeIndex> roots;
    if (parser.isSet(node)) {
        // The first node in display order with that number; unlike FindTreeNode this also finds
        // the title node 0.
        for (TreeNodeIndex n : tree.DisplayOrder()) {
            if (tree.Node(n).NodeId == *nodeId) {
                roots.push_back(n);
                break;
            }
        }
        // An ID that no node carries exits with ExitNotFound.
        if (roots.empty()) {
            ErrLine(QStringLiteral("pardex-cli tree: no tree node %1").arg(*nodeId));
            return ExitNotFound;
        }
    } else {
        roots = tree.TopLevelNodes();
    }

    if (parser.isSet(json)) {
        QJsonArray nodes;
        for (TreeNodeIndex n : roots)
            nodes.append(NodeJson(tree, n, *maxDepth));
        // With --node the single root is printed as a bare object, otherwise the top-level nodes
        // as an array; the list is not empty here, because a missing node already returned.
        OutJson(parser.isSet(node) ? QJsonDocument(nodes.first().toObject()) : QJsonDocument(nodes));
    } else {
        for (TreeNodeIndex n : roots)
            PrintNode(tree, n, 0, *maxDepth);
    }
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("tree", "Show the product tree with node numbers and names.", RunTree);

} // namespace pardex::cli
