// Filtering the product list over the full built-in catalogue: every change of a filter text walks
// all rows (the tree's title node chosen, so every row is a candidate).
#include "BenchModel.h"
#include "search/ResultList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace pardex {
namespace {

struct FilterFixture {
    Catalogue catalogue;
    ProductList list;
    ProductTree tree;
    SearchInputs inputs;
    TreeSelectionEvents events;

    FilterFixture()
    {
        bench::LoadWorldwideModel(catalogue, list);
        tree.AppendNode(NoTreeNode, {QStringLiteral("Products"), 0, true});
        tree.SetFocusedNode(0);
        std::fprintf(stderr, "rows %lld\n", static_cast<long long>(list.TopLevelCount()));
    }
};

FilterFixture& Fixture()
{
    static FilterFixture fixture;
    return fixture;
}

void Run(benchmark::State& state, ListFilters filters)
{
    FilterFixture& f = Fixture();
    qsizetype shown = 0;
    for (auto _ : state) {
        ApplyFilters(f.list, f.tree, filters, f.inputs, nullptr, f.events);
        shown = filters.ShownRowCount;
    }
    state.counters["shown"] = double(shown);
}

// The type filter of the user who types "*KXV?A".
void TypeFilter(benchmark::State& state)
{
    ListFilters filters;
    filters.FilterByType = {QStringLiteral("*KXV?A"), true};
    Run(state, filters);
}
BENCHMARK(TypeFilter)->Unit(benchmark::kMillisecond);

// The designation filter upper-cases every description it compares.
void DesignationFilter(benchmark::State& state)
{
    ListFilters filters;
    filters.FilterByDesignation = {QStringLiteral("CYLINDER"), true};
    Run(state, filters);
}
BENCHMARK(DesignationFilter)->Unit(benchmark::kMillisecond);

// Switching the last filter off shows every row again.
void NoFilter(benchmark::State& state)
{
    Run(state, ListFilters());
}
BENCHMARK(NoFilter)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pardex
