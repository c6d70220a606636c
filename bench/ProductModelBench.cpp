// Building the product model and the product tree, and the description and tree-name part of a
// language change. Runs on the built-in demo catalogue (PARDEX_CATALOGUE_DIR: a catalogue folder); a build without it
// falls back to a generated catalogue of the release's size (35,560 products, 960 description codes in 25 blocks, 2,328
// tree nodes, 22,086 outdated products, eight core ranges). The label says which.
#include "base/SiteSettings.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"
#include "catalogue/ProgramStrings.h"
#include "catalogue/TableSource.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <memory>
#include <optional>

namespace {

using namespace pardex;

// The row count of the generated catalogue: the part-number list is padded or trimmed to exactly
// this many entries.
constexpr int Products = 35560;
constexpr int Codes = 960;
constexpr int TreeNodes = 2328;
constexpr int OutdatedProducts = 22086;

// Hex32 returns 32 upper-case hex digits drawn from rng. The string is created uninitialised, and
// every one of its positions is then written.
QString Hex32(QRandomGenerator& rng)
{
    static const char digits[] = "0123456789ABCDEF";
    QString s(32, Qt::Uninitialized);
    for (int i = 0; i < 32; ++i)
        s[i] = QLatin1Char(digits[rng.bounded(16)]);
    return s;
}

// A deterministic catalogue with the release's table sizes and value shapes.
Catalogue MakeCatalogue()
{
    // A fixed seed makes the generated catalogue identical on every run, so timings can be
    // compared.
    QRandomGenerator rng(202302);
    QStringList partNos;
    for (int i = 0; i < Products; ++i)
        partNos << QString::number(1000 + i * 37 + rng.bounded(30));
    // This is a string sort, so "10028" sorts before "1037": their second characters are both '0',
    // and the third characters compare '0' < '3'.
    std::sort(partNos.begin(), partNos.end()); // ordinal order, like the release
    partNos.removeDuplicates();
    // If duplicates were removed, the list is refilled with "9999<n>" entries and sorted again, so
    // it always holds exactly Products part numbers.
    while (partNos.size() < Products)
        partNos << QStringLiteral("9999%1").arg(partNos.size());
    std::sort(partNos.begin(), partNos.end());

    QStringList codes;
    // The codes are four-digit and zero-padded: d = 0 gives "0010", d = 1 gives "0015", and d =
    // 959 gives "4805".
    for (int d = 0; d < Codes; ++d)
        codes << QStringLiteral("%1").arg(10 + d * 5, 4, 10, QLatin1Char('0'));

    // Each column list starts with one fixed first entry. Both regional part-number lists use the
    // same first entry as the main part-number column.
    QStringList partNo {"PARTNO_"}, type {"TYPE_"}, pic {"PIC_"}, sig {"SIG_"}, sym {"SYM_"}, sort {"SORTTYPE_"},
        hasAcc {"HASACC_"}, pu {"PACKINGUNIT_"}, xyno {"XYNO_"}, btn {"BTN_"}, eu {"PARTNO_"}, us {"PARTNO_"};
    // These are the tree-node ids of each product at five levels; levels 4 and 5 are always empty.
    QStringList tree[5];
    static const char* families[] = {"KVRA", "PLM", "RDT", "HGO", "TRBO", "QSM", "SME", "VUVG"};
    static const char* units[] = {"1", "1", "1", "10", "50", "100"};
    for (int p = 0; p < Products; ++p) {
        const QString& no = partNos[p];
        partNo << no;
        const int kind = rng.bounded(100);
        // About 3 in 100 products get "X", another 3 get "F", and the rest get nothing. "X"
        // products have four spaces in place of the last number of their type.
        const QString b = kind < 3 ? QStringLiteral("X") : kind < 6 ? QStringLiteral("F") : QString();
        btn << b;
        type << QStringLiteral("%1-%2-%3-KXV-A")
                    .arg(QLatin1String(families[rng.bounded(8)]))
                    .arg(8 + rng.bounded(120))
                    .arg(b == u"X" ? QStringLiteral("    ") : QString::number(rng.bounded(500)));
        pic << Hex32(rng);
        sig << Hex32(rng);
        // Four products in ten have no symbol; the others get an eight-digit number.
        sym << (rng.bounded(10) < 4 ? QString() : QString::number(10000000 + rng.bounded(89999999)));
        sort << QString::number(1 + rng.bounded(99999));
        hasAcc << (rng.bounded(2) ? QStringLiteral(";0;1;2;3;") : QString());
        pu << QLatin1String(units[rng.bounded(6)]);
        xyno << codes[rng.bounded(Codes)];
        tree[0] << QString::number(1 + rng.bounded(200));
        tree[1] << QString::number(200 + rng.bounded(800));
        tree[2] << (rng.bounded(2) ? QString::number(1000 + rng.bounded(1300)) : QString());
        tree[3] << QString();
        tree[4] << QString();
        // About 87% of products go into the EU list and 98% into the US list, both in part-number
        // order.
        if (rng.bounded(100) < 87)
            eu << no;
        if (rng.bounded(100) < 98)
            us << no;
    }
    // If the last part number is already at the end, removeDuplicates keeps that first copy and
    // drops the appended one. Otherwise the appended copy stays last.
    eu << partNos.last(); // both regional tables end with the last part number
    eu.removeDuplicates();
    us << partNos.last();
    us.removeDuplicates();

    Catalogue cat;
    cat.AddTable(CatalogueTable("PARTNO_", partNo));
    cat.AddTable(CatalogueTable("TYPE_", type));
    cat.AddTable(CatalogueTable("PIC_", pic));
    cat.AddTable(CatalogueTable("SIG_", sig));
    cat.AddTable(CatalogueTable("SYM_", sym));
    cat.AddTable(CatalogueTable("SORTTYPE_", sort));
    cat.AddTable(CatalogueTable("HASACC_", hasAcc));
    cat.AddTable(CatalogueTable("PACKINGUNIT_", pu));
    cat.AddTable(CatalogueTable("XYNO_", xyno));
    cat.AddTable(CatalogueTable("BTN_", btn));
    for (int level = 0; level < 5; ++level)
        cat.AddTable(CatalogueTable(QStringLiteral("TreeNode%1").arg(level + 1), tree[level]));
    cat.AddTable(CatalogueTable("PARTNO_EU", eu));
    cat.AddTable(CatalogueTable("PARTNO_US", us));
    cat.AddTable(CatalogueTable("BNN_ID", codes));

    QStringList strings;
    // There are 25 blocks of 960 descriptions, so the text for code d in block b sits at index (b
    // − 1)·960 + d; two empty lines follow the 24,000 texts.
    for (int b = 1; b <= 25; ++b)
        for (int d = 0; d < Codes; ++d)
            strings << QStringLiteral("Description %1 in block %2, compact cylinder with guide").arg(d).arg(b);
    strings << QString() << QString();
    cat.AddTable(CatalogueTable("ProductStrings", strings));
    QStringList ca, et;
    for (int d = 0; d < Codes; ++d) {
        ca << QStringLiteral("Descripció %1").arg(d);
        et << QStringLiteral("Kirjeldus %1").arg(d);
    }
    // Each of these single-block tables ends with one empty entry.
    cat.AddTable(CatalogueTable("Strings_CA", ca + QStringList {QString()}));
    cat.AddTable(CatalogueTable("Strings_ET", et + QStringList {QString()}));

    static const char* regions[]
        = {"LFP_EMEA", "LFP_NAM", "LFP_GCN", "LFP_DACH", "LFP_NAS", "LFP_SEA", "LFP_IN", "LFP_SAM"};
    static const int regionSizes[] = {3137, 3821, 3525, 3137, 2197, 7316, 1732, 1820};
    // The eight core lists draw part numbers at random with replacement, so a list may contain the
    // same part number twice.
    for (int r = 0; r < 8; ++r) {
        QStringList core;
        for (int i = 0; i < regionSizes[r]; ++i)
            core << partNos[rng.bounded(Products)];
        cat.AddTable(CatalogueTable(QString::fromLatin1(regions[r]), core, TableEncoding::Ansi));
    }

    QStringList outdated;
    for (int j = 0; j < OutdatedProducts; ++j) {
        // When d < 960 the row reuses the text at index 3·960 + d, which is code d of block 4.
        // Larger values of d get their own text.
        const int d = rng.bounded(Codes + 200); // some descriptions have no English line
        // Each row has the form "number;OLD-j;text"; row 0 begins "2000000;OLD-0;".
        outdated << QStringLiteral("%1;OLD-%2;%3")
                        .arg(2000000 + j)
                        .arg(j)
                        .arg(d < Codes ? strings[3 * Codes + d] : QStringLiteral("Withdrawn valve %1").arg(d));
    }
    cat.AddTable(CatalogueTable("OUTDATEDPRODUCTS", outdated, TableEncoding::Utf16LeBom));

    // Tree: a title node, 40 families, then groups and sub-groups in pre-order.
    QStringList nodes {"0;0;X"};
    QStringList names;
    int id = 1;
    while (nodes.size() < TreeNodes) {
        const int family = id++;
        nodes << QStringLiteral("%1;0;X").arg(family);
        for (int g = 0; g < 8 && nodes.size() < TreeNodes; ++g) {
            const int group = id++;
            nodes << QStringLiteral("%1;%2;X").arg(group).arg(family);
            for (int s = 0; s < 6 && nodes.size() < TreeNodes; ++s)
                nodes << QStringLiteral("%1;%2; ").arg(id++).arg(group);
        }
    }
    // Each node has 28 names in a row, so name c of node k sits at index k·28 + c.
    for (int k = 0; k < nodes.size(); ++k)
        for (int c = 0; c < 28; ++c)
            names << QStringLiteral("Node %1 language %2").arg(k).arg(c);
    cat.AddTable(CatalogueTable("TREENODES_", nodes));
    cat.AddTable(CatalogueTable("NodeNames", names));

    // Program strings: 65 blocks of 245 lines; German (4) reads block 3, French (28) block 7.
    QStringList programStrings;
    for (int k = 0; k < 65; ++k) {
        QStringList block(245);
        block[0] = QStringLiteral("Language %1").arg(k);
        block[2] = QString::number(k == 4 ? 3 : k == 28 ? 7 : 4);
        block[3] = QStringLiteral("DEDE");
        block[4] = QStringLiteral("de-at_at");
        for (int i = 12; i < 245; ++i)
            block[i] = QStringLiteral("Caption %1 of language %2").arg(i).arg(k);
        programStrings += block;
    }
    cat.AddTable(CatalogueTable(ProgramStrings::TableName, programStrings));
    return cat;
}

// The demo catalogue packed into the program (or the folder PARDEX_CATALOGUE_DIR names), loaded
// as the command-line tool loads it.
std::optional<Catalogue> DemoCatalogue()
{
    try {
        const std::unique_ptr<TableSource> source = OpenTableSource();
        CatalogueLoadOptions options = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
        options.ProgramFolder.clear();
        Catalogue catalogue;
        const CatalogueLoader loader(*source, options);
        // The two load steps run in order on the same catalogue before it is returned.
        loader.LoadStep1(catalogue);
        loader.LoadStep2(catalogue);
        return catalogue;
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

// g_demo is set only inside SharedCatalogue's initialiser, so CatalogueLabel is correct only after
// SharedCatalogue has run; each benchmark calls it first.
bool g_demo = false;

const Catalogue& SharedCatalogue()
{
    // The catalogue is a function-local static, so it is loaded or generated once per process, on
    // first use, and shared by all benchmarks.
    static const Catalogue cat = [] {
        std::optional<Catalogue> demo = DemoCatalogue();
        g_demo = demo.has_value();
        Catalogue c = demo ? std::move(*demo) : MakeCatalogue();
        // The hashed membership indexes are built on the first test, as after loading.
        for (const char* name : {"LFP_EMEA", "LFP_DACH", "BNN_ID"})
            c.Table(QString::fromLatin1(name)).Contains(u"x");
        return c;
    }();
    return cat;
}

const char* CatalogueLabel()
{
    return g_demo ? "demo catalogue" : "generated catalogue";
}

void BM_BuildProductModel(benchmark::State& state)
{
    const Catalogue& cat = SharedCatalogue();
    ProductModelSettings settings;
    // range(0) selects the product range and range(1) switches outdated products on when it is
    // non-zero.
    settings.Range = ProductRange(state.range(0));
    settings.ProductStringBlock = 3;
    settings.RegionIndex = 3;
    settings.OutdatedProductsEnabled = state.range(1) != 0;
    EmptyCustomerData none;
    qsizetype rows = 0;
    for (auto _ : state) {
        // The model is built once per run into an empty list; freeing it is not part of the build.
        auto list = std::make_unique<ProductList>();
        BuildProductModel(cat, settings, none, *list);
        benchmark::DoNotOptimize(list->DisplayOrder().size());
        // The counter reports the row count from the last iteration.
        rows = list->RowCount();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.counters["record_bytes"] = double(sizeof(ProductRecord));
    state.SetLabel(CatalogueLabel());
}
// The benchmark runs three argument pairs: WW without and with outdated products, and EU without
// them. Each pair is repeated five times, and only the aggregates are reported.
BENCHMARK(BM_BuildProductModel)
    ->ArgNames({"range", "outdated"})
    ->Args({int(ProductRange::WW), 0})
    ->Args({int(ProductRange::WW), 1})
    ->Args({int(ProductRange::EU), 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BuildProductTree(benchmark::State& state)
{
    const Catalogue& cat = SharedCatalogue();
    ProductTreeSettings settings;
    settings.ProductStringBlock = 3;
    settings.PhasedOutName = QStringLiteral("Auslaufprodukte");
    EmptyCustomerData none;
    ProductTree tree;
    for (auto _ : state) {
        // Each iteration rebuilds the tree into the same object.
        BuildProductTree(cat, settings, none, tree);
        benchmark::DoNotOptimize(tree.NodeCount());
    }
    state.counters["nodes"] = tree.NodeCount();
    state.SetLabel(CatalogueLabel());
}
BENCHMARK(BM_BuildProductTree)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The catalogue part of a language change: descriptions of every row and the tree's names,
// alternating between German and French so that every iteration changes every text.
void BM_LanguageChangeDescriptionsAndTreeNames(benchmark::State& state)
{
    const Catalogue& cat = SharedCatalogue();
    ProductModelSettings settings;
    settings.ProductStringBlock = 3;
    settings.OutdatedProductsEnabled = true;
    EmptyCustomerData none;
    ProductList list;
    BuildProductModel(cat, settings, none, list);
    ProductTree tree;
    BuildProductTree(cat, ProductTreeSettings {3, QStringLiteral("Auslaufprodukte"), true}, none, tree);
    // The first iteration switches to French (block 7); each later one flips between blocks 3 and
    // 7, so every call changes the texts.
    bool french = false;
    for (auto _ : state) {
        french = !french;
        const int block = french ? 7 : 3;
        TranslateDescriptions(list, cat, block);
        RenameTreeNodes(tree, cat, block, french ? QStringLiteral("Produits") : QStringLiteral("Auslaufprodukte"));
    }
    state.counters["rows"] = double(list.RowCount());
    state.SetLabel(CatalogueLabel());
}
BENCHMARK(BM_LanguageChangeDescriptionsAndTreeNames)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole language switch in the core: ApplyLanguage with the descriptions and the tree names
// attached as language observers, alternating between German (4) and French (28).
void BM_LanguageSwitchInCore(benchmark::State& state)
{
    const Catalogue& cat = SharedCatalogue();
    EmptyCustomerData none;
    LanguageState language(ProgramStrings::FromCatalogue(cat));
    // Language 4 is applied before building, so the model and tree start out with its block and
    // region; in the generated catalogue, its block line reads 3.
    language.ApplyLanguage(4);
    ProductModelSettings settings;
    settings.ProductStringBlock = language.ProductStringBlock();
    settings.RegionIndex = language.RegionIndex();
    settings.OutdatedProductsEnabled = true;
    ProductList list;
    BuildProductModel(cat, settings, none, list);
    ProductTree tree;
    BuildProductTree(cat,
        ProductTreeSettings {
            language.ProductStringBlock(), language.ProgramString(ProgramStringLine::PhasedOutProducts), true},
        none, tree);
    // The observers are added after the first ApplyLanguage and the builds, so setup does not run
    // them; from then on, each ApplyLanguage also translates the descriptions and renames the tree
    // nodes.
    language.AddLanguageObserver(
        [&](const LanguageState& s) { TranslateDescriptions(list, cat, s.ProductStringBlock()); });
    language.AddLanguageObserver([&](const LanguageState& s) {
        RenameTreeNodes(tree, cat, s.ProductStringBlock(), s.ProgramString(ProgramStringLine::PhasedOutProducts));
    });
    bool french = false;
    for (auto _ : state) {
        french = !french;
        // The first iteration switches to 28, and later ones alternate with 4.
        language.ApplyLanguage(french ? 28 : 4);
    }
    state.counters["rows"] = double(list.RowCount());
    state.SetLabel(CatalogueLabel());
}
BENCHMARK(BM_LanguageSwitchInCore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
