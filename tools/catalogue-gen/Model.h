#pragma once
// The demo catalogue as the generator holds it before it is written out as tables.

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace catgen {

// The 27 languages of descriptions and tree names. The first 25 are the product-string blocks
// 1 to 25 in block order; Catalan and Estonian follow, as in the 28-line groups of NodeNames.
enum Lang {
    Bg,
    Cs,
    De,
    En,
    EnUs,
    Es,
    Fr,
    Hr,
    Hu,
    It,
    Ja,
    Ko,
    Lt,
    Lv,
    Nl,
    Pl,
    Pt,
    Ro,
    Ru,
    Sk,
    Sl,
    Sr,
    Tr,
    ZhCn,
    ZhTw,
    Ca,
    Et,
    LangCount
};
inline constexpr int BlockCount = 25;

// Where a product is sold: everywhere, only outside North America, or only in North America
// (inch and NPT products).
enum class Market { World, NotUs, UsOnly };

// A product description as composed from the vocabulary: a noun and its qualifiers, joined with
// the language's list separator ("Standard cylinder, with adjustable cushioning, corrosion-resistant").
struct Recipe {
    std::string noun;
    std::vector<std::string> qualifiers;
    // A description whose first letter is written in lower case (one withdrawn product carries it).
    bool lowerFirst = false;

    bool operator<(const Recipe& o) const
    {
        if (noun != o.noun)
            return noun < o.noun;
        if (qualifiers != o.qualifiers)
            return qualifiers < o.qualifiers;
        return lowerFirst < o.lowerFirst;
    }
    bool operator==(const Recipe& o) const
    {
        return noun == o.noun && qualifiers == o.qualifiers && lowerFirst == o.lowerFirst;
    }
};

// The name of a tree node below family level: a vocabulary term followed by a language-neutral
// text ("Size 16"), or the text alone ("Ø 32 mm").
struct NodeLabel {
    std::string term;
    QString text;

    bool empty() const { return term.empty() && text.isEmpty(); }
    bool operator<(const NodeLabel& o) const { return term != o.term ? term < o.term : text < o.text; }
    bool operator==(const NodeLabel& o) const { return term == o.term && text == o.text; }
};

// A stable text form of a label, for seeds and grouping.
inline QByteArray LabelKey(const NodeLabel& label)
{
    return QByteArray::fromStdString(label.term) + ':' + label.text.toUtf8();
}

struct Product {
    // Filled by the family grammars.
    QString typeCode;
    QString kind; // "", "X", "F", "HGO" or "FDT"
    int family = -1; // index into Catalogue::families
    NodeLabel size; // tree level below the family
    NodeLabel variant; // optional level below the size
    Recipe recipe;
    int pop = 0; // how common the product is (0 rare … 9 everyday), drives the core ranges
    QString xMin, xMax, xUnit;
    QString pinnedPartNo; // a part number the product must carry
    bool keep = false; // must be selected (a documented example)
    bool untranslated = false; // carries a description code that BNN_ID does not list
    Market market = Market::World;
    int packUnit = 0; // 0: the family's default

    // Filled by the later stages.
    QString partNo;
    int sortKey = 0;
    int descIndex = -1; // position of its description in BNN_ID
    QString descCode; // XYNO_ value (normally BNN_ID[descIndex])
    std::array<int, 5> path {0, 0, 0, 0, 0};
    QString pic, sig, sym, hasAcc;
    bool eu = true, us = true;
    int idStartCode = -1; // kind "F": index into the family's start codes
    QString originalPartNo; // a product of a copied series: the part number of the product it copies
};

// A withdrawn product (one line of OUTDATEDPRODUCTS).
struct OutdatedProduct {
    QString partNo;
    QString typeCode;
    Recipe recipe;
    int family = -1; // the current series it belongs to or that succeeded it
    bool predecessor = false; // of the predecessor series (typeCode starts with Family::predecessor)
};

// One node of the product tree.
struct TreeNode {
    int id = 0;
    int parent = 0;
    bool hasSubNodes = false;
    std::array<QString, LangCount> names;
};

// A product series: its grammar produced candidates, of which a fixed number per order kind is
// selected into the catalogue.
struct Family {
    QString code; // series code, shown in the tree ("KVRA")
    std::string noun; // vocabulary noun of the tree node
    bool codeInTree = true; // the tree node reads noun + " " + code (else the noun alone)
    std::string group; // tree group (level 2)
    int partBase = 100000; // first part number of the series
    int partGap = 3; // largest extra gap between consecutive part numbers
    Market market = Market::World;
    int accessories = 0; // per mille of products that have accessories
    bool symbols = false; // products carry a circuit symbol
    std::vector<int> packUnits {1};
    int core = 0; // weight in the regional core ranges (0: never core)
    bool relDataSheet = false; // products have a reliability data sheet
    std::vector<QString> startCodes; // kind "F": ID-code start codes of the family's configurator
    QString predecessor; // series code of the withdrawn predecessor series, if any
    std::string predecessorQualifier; // added to the predecessor's descriptions (its older standard)
    // How many products are selected: configurable kinds by number (targets), ordinary and
    // length-configurable products by weight (per mille of the candidates); the weights are scaled
    // so that the catalogue gets its exact product counts.
    std::map<QString, int> targets; // order kind -> number of products
    int share = 700;
    int xShare = 1000;
    std::vector<Product> candidates;
    int sharedTypeCodes = 0; // products repeated under a second part number (bulk packs)
    int sharedPackUnit = 100;
    QString original; // a copied series (scaled catalogue): the code of the series it copies
};

// Everything the tables are written from.
struct Catalogue {
    std::vector<Family> families;
    std::vector<Product> products; // in PARTNO_ order after numbering
    std::vector<OutdatedProduct> outdated;
    std::vector<Recipe> descriptions; // BNN_ID order
    QStringList descCodes; // BNN_ID
    std::vector<TreeNode> tree; // TREENODES_ order (pre-order)
    QStringList startCodes; // LBStartIDCode
    int scale = 1; // the catalogue holds this many copies of every series (ScaleCatalogue)
};

} // namespace catgen
