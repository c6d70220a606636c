// Opening the parts-list window with ten lists of 2,500 lines: the stored lists read from the
// preference store, the window built and shown, the current list painted once.
#include "app/PartsListAreaState.h"
#include "app/ui/PartListForm.h"
#include "base/PreferenceStore.h"
#include "partslist/PartsListStream.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pardex;

// Unlike the parts-list stream benchmark, every line has its own part number (100000 + i), the
// list name carries its number n, and there are no strokes, ID2 values or remarks.
PartsList MakeList(int n, int lines)
{
    PartsList list;
    list.Name = QStringLiteral("List %1").arg(n);
    // The line colours cycle through these five values: line i gets colours[i % 5].
    const ColourValue colours[] = {ColourWhite, ColourFromRgb(0xF2, 0xF8, 0xFC), ColourFromRgb(0xFF, 0xF7, 0xF0),
        ColourFromRgb(0xF0, 0xFF, 0xF7), ColourFromRgb(0xC0, 0xC0, 0xC0)};
    for (int i = 0; i < lines; ++i) {
        PartsListLine line;
        line.Quantity = QString::number(1 + i % 7);
        line[PartsListCell::PartNo] = QString::number(100000 + i);
        line[PartsListCell::Type] = QStringLiteral("KVRA-%1-%2-KXVA-N3").arg(16 + i % 8 * 8).arg(i % 500);
        line[PartsListCell::Designation] = QStringLiteral("Standard cylinder, adjustable cushioning, position sensing");
        line[PartsListCell::ID1] = line[PartsListCell::Type];
        line[PartsListCell::PU] = QString::number(1 + i % 10);
        line.Links.Colour = colours[i % 5];
        list.Lines.append(std::move(line));
    }
    return list;
}

void BM_OpenWindowWithTenFullLists(benchmark::State& state)
{
    QTemporaryDir dir;
    auto store = PreferenceStore::OpenFile(dir.filePath(QStringLiteral("Pardex.ini")));
    {
        PartsLists lists;
        for (int n = 1; n <= PartsListCount; ++n)
            lists.List(n) = MakeList(n, LargePartsListLines);
        SaveStoredPartsLists(*store, lists);
    }
    for (auto _ : state) {
        // Every iteration builds a new area state and form and reads all lists back from the
        // store, so each one measures a full window opening.
        PartsListAreaState area;
        area.Load(*store, {}, QString(), nullptr);
        PartListForm form(area, store.get(), dir.path());
        // The listener captures the form by reference, so it can only be installed once the form
        // exists; from then on, each change that the area reports repaints the form through
        // Render.
        area.SetChangeListener([&form] { form.Render(); });
        form.resize(900, 350);
        form.show();
        // grab() paints the widget into a pixmap, which forces the current list to be painted once
        // in each iteration.
        const QPixmap painted = form.grab();
        benchmark::DoNotOptimize(painted.width());
        // The check confirms that the stored lists came back at full length; otherwise the timing
        // would measure an empty window.
        if (area.Current().Lines.size() != LargePartsListLines)
            state.SkipWithError("the lists were not read");
    }
}
BENCHMARK(BM_OpenWindowWithTenFullLists)->Unit(benchmark::kMillisecond);

// Switching through the ten tabs, each list rendered and painted.
void BM_SwitchThroughTenFullLists(benchmark::State& state)
{
    QTemporaryDir dir;
    PartsListAreaState area;
    // Here the lists go straight into the area state, and the form gets no preference store
    // (nullptr), so only tab switching and painting are measured.
    for (int n = 1; n <= PartsListCount; ++n)
        area.Lists().List(n) = MakeList(n, LargePartsListLines);
    PartListForm form(area, nullptr, dir.path());
    area.SetChangeListener([&form] { form.Render(); });
    form.resize(900, 350);
    form.show();
    for (auto _ : state) {
        for (int tab = 0; tab < PartsListCount; ++tab) {
            // The tabs are visited in the order 1, 2 … PartsListCount − 1, then 0. Each iteration
            // therefore ends on tab 0 and the next one starts by moving away from it.
            area.TabChanged((tab + 1) % PartsListCount);
            benchmark::DoNotOptimize(form.grab().width());
        }
    }
}
BENCHMARK(BM_SwitchThroughTenFullLists)->Unit(benchmark::kMillisecond);

} // namespace
