/*
 * Builds an in-memory Catalogue and a settable CustomerDataSource for the product-model and tree
 * tests. FixtureCatalogue holds a product list and per-table overrides, which tests set through
 * chained setters. Build turns them into one table per product column, with one line per product
 * in list order. It then adds the regional, description, core-range, outdated, document and tree
 * tables. The description tables are filled from BlockTag and DescriptionText, so a test can
 * predict every text a look-up returns. FakeCustomerData exposes each customer part as a public
 * field to assign before the build, and records load and release calls in Calls so their order can
 * be checked.
 */
#pragma once
// A small catalogue for the product-model and tree tests: a handful of products with every
// product column, the description tables in all blocks, the core ranges, outdated products and a
// little tree. Descriptions read "<language>:<description number>", e.g. "de:1".

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <map>

namespace pardex::test {

// One catalogue product. Each field feeds the Build column of the same name, and StandardProducts
// fills the fields by position in declaration order.
struct FixtureProduct {
    QString PartNo;
    QString Type;
    QString Sort;
    // Becomes the product's order kind and row class in the model. The model tests expect an empty
    // value to give row class W.
    QString Btn;
    // Description code, looked up as text in BNN_ID. The default is the first of the three codes
    // that the constructor lists.
    QString XyNo = QStringLiteral("0010");
    QString HasAcc;
    QStringList Tree = {QStringLiteral("10")}; // TreeNode1 … TreeNode5, missing = empty
    QString PackingUnit = QStringLiteral("1");
};

// Language tag of a description block, used to build readable description texts.
inline QString BlockTag(int block)
{
    // Block b reads tags[b-1] for blocks 1 to 25, and blocks 98 and 99 have their own tags below.
    // The shown callers pass only 1 to 25, 98 and 99.
    static const char* tags[] = {"bg", "cs", "de", "en", "us", "es", "fr", "hr", "hu", "it", "ja", "ko", "lt", "lv",
        "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "tr", "zh", "tw"};
    if (block == 98)
        return QStringLiteral("ca");
    if (block == 99)
        return QStringLiteral("et");
    return QString::fromLatin1(tags[block - 1]);
}

inline QString DescriptionText(int block, int d)
{
    // For example, DescriptionText(3, 1) gives "de:1" and DescriptionText(98, 0) gives "ca:0".
    return QStringLiteral("%1:%2").arg(BlockTag(block)).arg(d);
}

// The standard fixture products: ordinary, length-configurable, configurable, with accessories.
inline QList<FixtureProduct> StandardProducts()
{
    // Sort keys 5, 10, 20, 20, 30 and 40 put 8100554 first and 9997 last, and only list order
    // keeps 197330 ahead of 547965. The code 9999 of 547965 is not among the constructor's codes.
    // Only 163489 and 8100554 have a non-empty HasAcc, and only 8100554 overrides the packing
    // unit.
    return {
        {"10000", "RDT-24DC/AC", "30", "", "0010", "", {"10", "11"}},
        {"163489", "KVRA-32-    -KXVA-N3", "10", "X", "0015", ";0;1;", {"11"}},
        {"197330", "IDC-CONF", "20", "F", "0020", "", {"12", "abc"}},
        {"547965", "HGO-50", "20", "HGO", "9999", "", {"", ""}},
        {"8100554", "PLM-32-    -KXV-A", "5", "X", "0010", ";2;", {"11", "12", "13", "14", "15"}, "10"},
        {"9997", "PLAIN-1", "40", "", "0015", "", {"10"}},
    };
}

// Builds a Catalogue from products and optional extras.
class FixtureCatalogue {
public:
    // Every product starts in both the EU and US lists. The constructor also sets three
    // description codes and three outdated lines of the form part;type;description. Their
    // descriptions are "en:1", the same text with different case, and free text.
    explicit FixtureCatalogue(QList<FixtureProduct> products = StandardProducts())
        : m_products(std::move(products))
    {
        for (const auto& p : m_products) {
            m_eu << p.PartNo;
            m_us << p.PartNo;
        }
        m_codes = {"0010", "0015", "0020"};
        m_outdated = {"555;OLD-1;en:1", "556;OLD-2;En:1", "557;OLD-3;gone for good"};
    }

    // Each setter replaces its whole list and returns the fixture, so calls chain before Build. Eu
    // and Us lists are expected to keep PARTNO_ order, because the model walks them alongside that
    // table.
    FixtureCatalogue& Eu(QStringList partNos)
    {
        m_eu = std::move(partNos);
        return *this;
    }
    FixtureCatalogue& Us(QStringList partNos)
    {
        m_us = std::move(partNos);
        return *this;
    }
    // Stores the list for one core-range table. Build reads only regions 0 to 7, matching its
    // regions array, and a region never set gets an empty table.
    FixtureCatalogue& CoreRange(int region, QStringList partNos)
    {
        m_core[region] = std::move(partNos);
        return *this;
    }
    FixtureCatalogue& Outdated(QStringList lines)
    {
        m_outdated = std::move(lines);
        return *this;
    }
    // Lines of PDF.TXT, header first. Leaving them empty omits the table and leaves
    // LocalDocumentsAvailable untouched.
    FixtureCatalogue& DocumentColumn(QStringList lines)
    {
        m_pdf = std::move(lines);
        return *this;
    }

    // Build is const and makes a fresh Catalogue from the stored lists on each call.
    Catalogue Build() const
    {
        Catalogue cat;
        auto column = [&](const char* name, auto value, bool header = true) {
            QStringList lines;
            if (header)
                lines << QString::fromLatin1(name);
            for (const auto& p : m_products)
                lines << value(p);
            cat.AddTable(CatalogueTable(QString::fromLatin1(name), lines));
        };
        column("PARTNO_", [](const FixtureProduct& p) { return p.PartNo; });
        column("TYPE_", [](const FixtureProduct& p) { return p.Type; });
        column("PIC_", [](const FixtureProduct& p) { return QStringLiteral("PIC") + p.PartNo; });
        column("SIG_", [](const FixtureProduct& p) { return QStringLiteral("SIG") + p.PartNo; });
        column("SYM_", [](const FixtureProduct& p) { return QStringLiteral("SYM") + p.PartNo; });
        column("SORTTYPE_", [](const FixtureProduct& p) { return p.Sort; });
        column("HASACC_", [](const FixtureProduct& p) { return p.HasAcc; });
        column("PACKINGUNIT_", [](const FixtureProduct& p) { return p.PackingUnit; });
        column("XYNO_", [](const FixtureProduct& p) { return p.XyNo; });
        column("BTN_", [](const FixtureProduct& p) { return p.Btn; });
        // The tree columns have no header line, so line i belongs to product i. A product with
        // fewer tree levels writes an empty line there.
        for (int level = 0; level < 5; ++level) {
            const QByteArray name = "TreeNode" + QByteArray::number(level + 1);
            column(
                name.constData(), [level](const FixtureProduct& p) { return p.Tree.value(level); }, false);
        }
        cat.AddTable(CatalogueTable("PARTNO_EU", QStringList {"PARTNO_"} + m_eu));
        cat.AddTable(CatalogueTable("PARTNO_US", QStringList {"PARTNO_"} + m_us));

        // BNN_ID has no header. Code d sits at line d and selects line d within each description
        // block.
        cat.AddTable(CatalogueTable("BNN_ID", m_codes));
        QStringList strings;
        for (int b = 1; b <= 25; ++b)
            for (int d = 0; d < m_codes.size(); ++d)
                strings << DescriptionText(b, d);
        strings << QString() << QString();
        cat.AddTable(CatalogueTable("ProductStrings", strings));
        // Blocks 98 and 99 are not in ProductStrings but in their own tables, each ending with one
        // empty line.
        QStringList ca, et;
        for (int d = 0; d < m_codes.size(); ++d) {
            ca << DescriptionText(98, d);
            et << DescriptionText(99, d);
        }
        cat.AddTable(CatalogueTable("Strings_CA", ca + QStringList {QString()}));
        cat.AddTable(CatalogueTable("Strings_ET", et + QStringList {QString()}));

        static const char* regions[]
            = {"LFP_EMEA", "LFP_NAM", "LFP_GCN", "LFP_DACH", "LFP_NAS", "LFP_SEA", "LFP_IN", "LFP_SAM"};
        // Every region gets a table, left empty when CoreRange was not called for it. find is used
        // because Build is const, and operator[] on a const std::map would not compile.
        for (int r = 0; r < 8; ++r) {
            const auto it = m_core.find(r);
            cat.AddTable(CatalogueTable(
                QString::fromLatin1(regions[r]), it == m_core.end() ? QStringList() : it->second, TableEncoding::Ansi));
        }
        cat.AddTable(CatalogueTable("OUTDATEDPRODUCTS", m_outdated, TableEncoding::Utf16LeBom));
        // The document table and the availability flag are set together. The model tests expect a
        // DocRef only when LocalDocumentsAvailable is true.
        if (!m_pdf.isEmpty()) {
            cat.AddTable(CatalogueTable("PDF.TXT", m_pdf, TableEncoding::Ansi));
            cat.LocalDocumentsAvailable = true;
        }
        AddTree(cat);
        return cat;
    }

    // Tree: title 0, top-level 1 (sibling of the title), 10 under 1, 11 and 12 under 10, 2 on top.
    static void AddTree(Catalogue& cat)
    {
        // Each node line reads id;parent;flag. The flag is X for the first four nodes and a space
        // for the last two.
        const QStringList nodes = {"0;0;X", "1;0;X", "10;1;X", "11;10; ", "12;10; ", "2;0; "};
        QStringList names;
        for (const QString& line : nodes) {
            const QString id = line.section(u';', 0, 0);
            for (int c = 0; c < 28; ++c)
                names << QStringLiteral("n%1-c%2").arg(id).arg(c);
        }
        cat.AddTable(CatalogueTable("TREENODES_", nodes));
        cat.AddTable(CatalogueTable("NodeNames", names));
    }

private:
    QList<FixtureProduct> m_products;
    QStringList m_eu;
    QStringList m_us;
    QStringList m_codes;
    QStringList m_outdated;
    QStringList m_pdf;
    std::map<int, QStringList> m_core;
};

// Customer data for the tests, every part settable.
class FakeCustomerData : public CustomerDataSource {
public:
    // Index i-1 holds filter i, for filters 1 to 9. An engaged Filters entry is what makes a
    // filter exist; FilterParts alone only answers InProductFilter.
    std::array<std::optional<ProductFilterInfo>, 9> Filters;
    std::array<QSet<QString>, 9> FilterParts;
    std::optional<AdditionalProducts> Additional;
    std::optional<QStringList> Visible;
    std::optional<CustomerSearchKeys> Keys;
    // An engaged entry i-1 makes column i active, and its hash maps part numbers to values.
    std::array<std::optional<QHash<QString, QString>>, 9> AddInfo;
    std::optional<ExtraTreeNodes> Extra;
    QStringList Calls; // the order in which the model asked

    void LoadProductFilters() override { Calls << "LoadProductFilters"; }
    const ProductFilterInfo* ProductFilter(int i) const override
    {
        // Returns a pointer into the optional, which stays valid while this object and that entry
        // are unchanged.
        return Filters[size_t(i - 1)] ? &*Filters[size_t(i - 1)] : nullptr;
    }
    bool InProductFilter(int i, const QString& partNo) const override
    {
        return FilterParts[size_t(i - 1)].contains(partNo);
    }
    void ReleaseProductFilters() override { Calls << "ReleaseProductFilters"; }
    void LoadAdditionalProducts() override { Calls << "LoadAdditionalProducts"; }
    const AdditionalProducts* AdditionalProductData() const override { return Additional ? &*Additional : nullptr; }
    std::optional<QStringList> LoadVisiblePartNumbers() override
    {
        Calls << "LoadVisiblePartNumbers";
        // An empty optional means there is no part-numbers file, and the model tests then expect
        // the range to follow the settings.
        return Visible;
    }
    const CustomerSearchKeys* SearchKeys() const override { return Keys ? &*Keys : nullptr; }
    bool AddInfoActive(int i) const override { return AddInfo[size_t(i - 1)].has_value(); }
    QString AddInfoValue(const QString& partNo, int i) const override
    {
        // Requires AddInfoActive(i) to be true, since the optional is dereferenced. Parts missing
        // from the hash read as "-".
        return AddInfo[size_t(i - 1)]->value(partNo, QStringLiteral("-"));
    }
    void LoadExtraTreeNodes() override { Calls << "LoadExtraTreeNodes"; }
    const ExtraTreeNodes* ExtraTreeNodeData() const override { return Extra ? &*Extra : nullptr; }
};

} // namespace pardex::test
