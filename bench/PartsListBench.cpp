// Parts lists: reading and writing a 10,000-line list as a .PX+ stream, storing ten 2,500-line
// lists in the preference store as at exit, and consolidating and sorting 10,000 lines.
#include "base/PreferenceStore.h"
#include "partslist/PartsListOperations.h"
#include "partslist/PartsListStream.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pardex;

// Lines as the main window makes them: catalogue type codes, every fifth an X-length line, a few
// configured ones, some repeated order codes (so consolidation has work), remarks on some lines.
PartsList MakeList(int lines)
{
    PartsList list;
    list.Name = QStringLiteral("Bench");
    for (int i = 0; i < lines; ++i) {
        PartsListLine line;
        line.Quantity = QString::number(1 + i % 7);
        const int product = i % (lines / 4 + 1);
        line[PartsListCell::PartNo] = QString::number(100000 + product);
        // The first number steps through 16, 24 … 72 and the second wraps at 500; product 9 gives
        // "KVRA-24-9-KXVA-N3".
        line[PartsListCell::Type] = QStringLiteral("KVRA-%1-%2-KXVA-N3").arg(16 + product % 8 * 8).arg(product % 500);
        line[PartsListCell::Designation] = QStringLiteral("Standard cylinder, adjustable cushioning, position sensing");
        line[PartsListCell::ID1] = line[PartsListCell::Type];
        // Every fifth line (i = 0, 5, 10 …) gets a stroke; every eleventh gets an ID2 value and
        // every seventeenth a remark with non-ASCII characters, so the stream has to carry UTF-8
        // text.
        if (i % 5 == 0)
            line[PartsListCell::Stroke] = QString::number(product % 2000);
        if (i % 11 == 0)
            line[PartsListCell::ID2] = QStringLiteral("12M-%1").arg(product % 13);
        if (i % 17 == 0)
            line[PartsListCell::Remarks] = QString::fromUtf8("Prüfung – ölfrei");
        line[PartsListCell::PU] = QString::number(1 + product % 10);
        // Number is the 1-based position of the line in the list, so it is unique even where the
        // part numbers repeat.
        line[PartsListCell::Number] = QString::number(i + 1);
        // One line in three gets the tinted colour and the rest get white.
        line.Links.Colour = i % 3 == 0 ? ColourFromRgb(0xF2, 0xF8, 0xFC) : ColourWhite;
        list.Lines.append(std::move(line));
    }
    return list;
}

void BM_WritePxStream10000(benchmark::State& state)
{
    // The list is built once, outside the timed loop, so only StreamWriteListView is measured.
    const PartsList list = MakeList(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(StreamWriteListView(list));
}
BENCHMARK(BM_WritePxStream10000)->Unit(benchmark::kMillisecond);

void BM_ReadPxStream10000(benchmark::State& state)
{
    // The stream comes from a freshly made 10,000-line list and is produced once; each iteration
    // reads that same byte array.
    const QByteArray stream = StreamWriteListView(MakeList(10000));
    // The target list is created outside the loop and reused, so its construction is not timed.
    PartsList list;
    for (auto _ : state) {
        StreamReadListView(stream, list, nullptr);
        benchmark::DoNotOptimize(list.Lines.size());
    }
}
BENCHMARK(BM_ReadPxStream10000)->Unit(benchmark::kMillisecond);

void BM_SaveStoredPartsLists10x2500(benchmark::State& state)
{
    PartsLists lists;
    // Lists are numbered from 1 to PartsListCount inclusive.
    for (int n = 1; n <= PartsListCount; ++n)
        lists.List(n) = MakeList(2500);
    // The temporary folder and the store file in it exist only for this benchmark run.
    QTemporaryDir dir;
    const std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(dir.filePath("prefs.ini"));
    for (auto _ : state) {
        // Each iteration saves the same lists again into the same store.
        SaveStoredPartsLists(*store, lists);
        store->Sync(); // the single write at close reaches the disk
    }
}
BENCHMARK(BM_SaveStoredPartsLists10x2500)->Unit(benchmark::kMillisecond);

void BM_Consolidate10000(benchmark::State& state)
{
    const PartsList source = MakeList(10000);
    for (auto _ : state) {
        // A fresh copy of the 10,000 lines is made with timing paused, so every iteration
        // consolidates the same input and the copy is not counted.
        state.PauseTiming();
        PartsList list = source;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ConsolidateSameItems(list).Merged);
    }
}
BENCHMARK(BM_Consolidate10000)->Unit(benchmark::kMillisecond);

void BM_SortByType10000(benchmark::State& state)
{
    const PartsList source = MakeList(10000);
    for (auto _ : state) {
        state.PauseTiming();
        PartsList list = source;
        // A default sort state is made, so the first SortByColumn call on column 2 starts from no
        // earlier sort.
        PartsListSortState sort;
        state.ResumeTiming();
        SortByColumn(list, 2, sort);
        benchmark::DoNotOptimize(list.Lines.size());
    }
}
BENCHMARK(BM_SortByType10000)->Unit(benchmark::kMillisecond);

void BM_SortByQuantity10000(benchmark::State& state)
{
    const PartsList source = MakeList(10000);
    for (auto _ : state) {
        state.PauseTiming();
        PartsList list = source;
        // Unlike the type benchmark, the sort state is given explicitly as {-1, false} before the
        // list is sorted on column 0.
        PartsListSortState sort {-1, false};
        state.ResumeTiming();
        SortByColumn(list, 0, sort);
        benchmark::DoNotOptimize(list.Lines.size());
    }
}
BENCHMARK(BM_SortByQuantity10000)->Unit(benchmark::kMillisecond);

} // namespace
