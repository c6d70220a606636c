// The live search over the full built-in catalogue: every key release in the search box runs it
// over all rows of the product list.
//
// Read the figures as pairs: LiveSearch/MissEveryPass against Baseline/TypeColumnPrefixScan gives
// the cost of the search's passes over one plain walk of the type-code column.
#include "BenchModel.h"
#include "search/ProductSearch.h"
#include "search/SearchDriver.h"
#include "search/SearchIndex.h"
#include "search/TextOps.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <cstdio>
#include <memory>

namespace pardex {
namespace {

struct SearchFixture {
    Catalogue catalogue;
    ProductList list;
    SearchInputs inputs;
    ListFilters filters;
    ProductSearch search {list, inputs, filters};
    std::unique_ptr<SearchDriver> driver;

    QString missText; // starts like the most common type-code family, matches nothing
    QString prefixText; // the beginning of a type code near the top of the list
    QString compactText; // a type code three quarters down the list, without separators

    SearchFixture()
    {
        bench::LoadWorldwideModel(catalogue, list);
        driver = std::make_unique<SearchDriver>(search, catalogue);
        driver->SetOnline(false);

        // The most common five-character beginning of the type codes: the miss compares the
        // most characters on the most rows.
        QHash<QString, int> beginnings;
        std::vector<RowId> rows;
        for (const RowId row : list.DisplayOrder()) {
            const ProductRecord& r = list.Record(row);
            if (r.IsExpansionRow() || r.TypeCode.isEmpty())
                continue;
            rows.push_back(row);
            ++beginnings[r.TypeCode.left(5)];
        }
        QString common;
        for (auto it = beginnings.cbegin(); it != beginnings.cend(); ++it) {
            if (common.isEmpty() || it.value() > beginnings.value(common))
                common = it.key();
        }
        missText = common + QStringLiteral("Q9Q9Q9");
        prefixText = list.Record(rows[10]).TypeCode.left(4);
        for (size_t i = rows.size() * 3 / 4; i < rows.size(); ++i) {
            const QString& tc = list.Record(rows[i]).TypeCode;
            if (tc.contains(u'-') && !tc.startsWith(u"RASK") && !tc.startsWith(u"ZUTOR")) {
                compactText = AlnumForm(tc);
                break;
            }
        }
        std::fprintf(stderr, "rows %lld, miss \"%s\" (%d rows start with \"%s\"), prefix \"%s\", compact \"%s\"\n",
            static_cast<long long>(list.RowCount()), qPrintable(missText), beginnings.value(common), qPrintable(common),
            qPrintable(prefixText), qPrintable(compactText));
    }

    // One key release's search of text, as the key handler runs it.
    bool Live(const QString& text)
    {
        inputs.EditID1 = text;
        driver->LiveSearch(true);
        return list.FocusedRow() != NoRow;
    }
};

// The fixture, built once; nullptr (and the benchmark skipped) when the catalogue cannot be loaded.
SearchFixture* Fixture(benchmark::State& state)
{
    static std::unique_ptr<SearchFixture> fixture;
    static QString error;
    if (!fixture && error.isEmpty()) {
        try {
            fixture = std::make_unique<SearchFixture>();
        } catch (const CatalogueError& e) {
            error = QString::fromStdString(e.what());
        }
    }
    if (!fixture)
        state.SkipWithError(qPrintable(error));
    return fixture.get();
}

// Worst case of a key release: Matchcode on, so the type and compact passes run for the input
// and again for its compact form; nothing is found.
void BM_LiveSearch_MissEveryPass(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    f.search.SetMatchcode(true);
    if (f.Live(f.missText))
        state.SkipWithError("the miss text was found");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.Live(f.missText));
    f.search.SetMatchcode(false);
}
BENCHMARK(BM_LiveSearch_MissEveryPass)->Unit(benchmark::kMicrosecond);

// The exact search (clipboard, history) that misses runs the type, compact and length passes.
void BM_FindExact_MissEveryPass(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.search.FindInProductList(f.missText, true, false));
}
BENCHMARK(BM_FindExact_MissEveryPass)->Unit(benchmark::kMicrosecond);

void BM_LiveSearch_PrefixHit(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    if (!f.Live(f.prefixText))
        state.SkipWithError("the prefix text was not found");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.Live(f.prefixText));
}
BENCHMARK(BM_LiveSearch_PrefixHit)->Unit(benchmark::kMicrosecond);

// Matchcode off: the type pass walks every row, the compact pass finds the row three quarters on.
void BM_LiveSearch_CompactHit(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    if (!f.Live(f.compactText))
        state.SkipWithError("the compact text was not found");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.Live(f.compactText));
}
BENCHMARK(BM_LiveSearch_CompactHit)->Unit(benchmark::kMicrosecond);

// Baseline: one walk over the catalogue's type-code column with a plain prefix comparison.
void BM_Baseline_TypeColumnPrefixScan(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    const QStringList& types = f.catalogue.Table(u"TYPE_").Lines();
    const QString u = f.missText.toUpper();
    for (auto _ : state) {
        qsizetype hit = -1;
        for (qsizetype i = 1; i < types.size(); ++i) {
            if (types[i].startsWith(u)) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Baseline_TypeColumnPrefixScan)->Unit(benchmark::kMicrosecond);

// The same walk over the rows of the product list in display order, through their records.
void BM_Baseline_ListRecordPrefixScan(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    const QString u = f.missText.toUpper();
    for (auto _ : state) {
        RowId hit = NoRow;
        for (const RowId row : f.list.DisplayOrder()) {
            if (f.list.Record(row).TypeCode.startsWith(u)) {
                hit = row;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Baseline_ListRecordPrefixScan)->Unit(benchmark::kMicrosecond);

// Building the search index, which happens at the first search after the rows changed (start-up,
// an expansion); the counter gives its size.
void BM_SearchIndex_Build(benchmark::State& state)
{
    SearchFixture* fixture = Fixture(state);
    if (!fixture)
        return;
    SearchFixture& f = *fixture;
    qsizetype bytes = 0;
    for (auto _ : state) {
        SearchIndex index;
        index.Update(f.list);
        bytes = index.MemoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["index_bytes"] = double(bytes);
}
BENCHMARK(BM_SearchIndex_Build)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pardex
