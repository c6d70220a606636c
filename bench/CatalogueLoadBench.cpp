// Loading the catalogue: both start-up steps from the embedded resources (decompression
// included), the memory the loaded tables hold, and the hashed membership test.
//
// Targets: both steps <= 150 ms (median); tables <= 80 MB; 35,560 look-ups <= 5 ms.
// With PARDEX_CATALOGUE_DIR set, the same runs read a catalogue folder instead.

#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <memory>

using namespace pardex;

namespace {

std::unique_ptr<TableSource> Source()
{
    return OpenTableSource(); // PARDEX_CATALOGUE_DIR, else the embedded catalogue
}

CatalogueLoadOptions Options()
{
    return CatalogueLoadOptions::FromSettings(SiteSettings::Current()); // no program folder: no archives
}

bool CanLoad(benchmark::State& state, const TableSource& source)
{
    try {
        source.RequireTables(CatalogueLoader::AllTables());
        return true;
    } catch (const CatalogueError& e) {
        state.SkipWithError(e.what());
        return false;
    }
}

// What the tables hold: their text blocks and line arrays.
double TableBytes(const Catalogue& catalogue)
{
    double bytes = 0;
    for (const QString& name : catalogue.TableNames())
        bytes += double(catalogue.Table(name).HeldBytes());
    // The X-length list: four strings per entry, sharing the tables' text.
    bytes += double(catalogue.XLengthInfos.size()) * sizeof(XLengthInfo);
    return bytes;
}

double LineCount(const Catalogue& catalogue)
{
    double lines = 0;
    for (const QString& name : catalogue.TableNames())
        lines += double(catalogue.Table(name).Count());
    return lines;
}

void BM_LoadBothSteps(benchmark::State& state)
{
    const auto source = Source();
    if (!CanLoad(state, *source))
        return;
    const CatalogueLoader loader(*source, Options());
    double heapHeld = 0;
    double tableBytes = 0;
    double lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t heapBefore = mallinfo2().uordblks;
        auto catalogue = std::make_unique<Catalogue>();
        state.ResumeTiming();

        loader.LoadStep1(*catalogue);
        loader.LoadStep2(*catalogue);
        benchmark::DoNotOptimize(catalogue.get());

        state.PauseTiming();
        heapHeld = double(mallinfo2().uordblks) - double(heapBefore);
        tableBytes = TableBytes(*catalogue);
        lines = LineCount(*catalogue);
        catalogue.reset(); // freeing is not part of the load
        state.ResumeTiming();
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["HeapHeldMB"] = heapHeld / 1e6;
    state.counters["TableStringsMB"] = tableBytes / 1e6;
    state.counters["Lines"] = lines;
    state.counters["PeakRssMB"] = double(usage.ru_maxrss) / 1e3;
}
BENCHMARK(BM_LoadBothSteps)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_LoadStep1(benchmark::State& state)
{
    const auto source = Source();
    if (!CanLoad(state, *source))
        return;
    const CatalogueLoader loader(*source, Options());
    for (auto _ : state) {
        Catalogue catalogue;
        loader.LoadStep1(catalogue);
        benchmark::DoNotOptimize(&catalogue);
    }
}
BENCHMARK(BM_LoadStep1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The membership test as the model build uses it: every product's part number asked once.
void Lookups(benchmark::State& state, const char* tableName)
{
    const auto source = Source();
    if (!CanLoad(state, *source))
        return;
    Catalogue catalogue;
    const CatalogueLoader loader(*source, Options());
    loader.LoadStep1(catalogue);
    loader.LoadStep2(catalogue);
    const CatalogueTable& partNos = catalogue.Table(u"PARTNO_");
    const CatalogueTable& table = catalogue.Table(QString::fromLatin1(tableName));
    table.IndexOf(u""); // builds the index outside the measurement
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (qsizetype p = 1; p < partNos.Count(); ++p)
            hits += table.IndexOf(partNos.Line(p)) >= 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["LookUps"] = double(partNos.Count() - 1);
    state.counters["Hits"] = double(hits);
}
void BM_LookUpEveryPartNumber_InPARTNO(benchmark::State& state)
{
    Lookups(state, "PARTNO_");
}
void BM_LookUpEveryPartNumber_InRelDataSheet(benchmark::State& state)
{
    Lookups(state, "RelDataSheet");
}
void BM_LookUpEveryPartNumber_InTYPE(benchmark::State& state)
{
    Lookups(state, "TYPE_"); // longer values, mostly misses
}
BENCHMARK(BM_LookUpEveryPartNumber_InPARTNO)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookUpEveryPartNumber_InRelDataSheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LookUpEveryPartNumber_InTYPE)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Building the hashed index of the product column, paid once on the first membership test.
void BM_BuildPartNumberIndex(benchmark::State& state)
{
    const auto source = Source();
    if (!CanLoad(state, *source))
        return;
    const CatalogueTable loaded = LoadTable(*source, QStringLiteral("PARTNO_"));
    for (auto _ : state) {
        const CatalogueTable table(loaded.Name(), loaded.Lines(), loaded.Encoding());
        benchmark::DoNotOptimize(table.IndexOf(u"8100554"));
    }
}
BENCHMARK(BM_BuildPartNumberIndex)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
