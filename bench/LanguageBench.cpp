// The language switch in the core: ApplyLanguage on the demo catalogue's ProgramStrings.
// Descriptions and tree names join the same switch as language observers; their cost belongs
// to this measure once they are attached here.
#include "catalogue/LanguageState.h"
#include "catalogue/TableSource.h"

#include <benchmark/benchmark.h>

namespace {

pardex::ProgramStrings DemoProgramStrings()
{
    try {
        return pardex::ProgramStrings(
            pardex::LoadTable(pardex::EmbeddedTableSource(), pardex::ProgramStrings::TableName));
    } catch (const pardex::CatalogueError&) {
        return {};
    }
}

// One switch to each language in turn (the language box's change handler, core part).
void BM_ApplyLanguage(benchmark::State& state)
{
    pardex::LanguageState language(DemoProgramStrings());
    if (language.Strings().BlockSize() == 0) {
        state.SkipWithError("ProgramStrings not available");
        return;
    }
    int position = 0;
    for (auto _ : state) {
        language.ApplyLanguage(position);
        benchmark::DoNotOptimize(language.Values().SiteBase.constData());
        position = (position + 1) % pardex::LanguageCount;
    }
}
BENCHMARK(BM_ApplyLanguage)->Unit(benchmark::kMicrosecond);

// Reading ProgramStrings and filling the language lists at start-up.
void BM_LoadProgramStringsAndLanguageNames(benchmark::State& state)
{
    for (auto _ : state) {
        const pardex::ProgramStrings strings = DemoProgramStrings();
        benchmark::DoNotOptimize(strings.LanguageNames().size());
    }
}
BENCHMARK(BM_LoadProgramStringsAndLanguageNames)->Unit(benchmark::kMillisecond);

} // namespace
