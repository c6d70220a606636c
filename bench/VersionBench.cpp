// The cheapest benchmark: keeps the benchmark wiring honest until the real ones arrive.
#include "app/Version.h"

#include <benchmark/benchmark.h>

static void BM_FormatProgramVersion(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pardex::FormatProgramVersion(2023, 2));
}
BENCHMARK(BM_FormatProgramVersion);
