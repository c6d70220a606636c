// Quick add offline on the built-in catalogue: 1,000 pasted part numbers, and 1,000 mixed lines
// (part numbers, type codes, type codes without separators, free lengths, unknown numbers), each
// into an empty list — the look-ups and the lines, without a window.
#include "BenchModel.h"

#include "partslist/QuickAddRun.h"
#include "search/TextOps.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pardex;

struct Model {
    Catalogue catalogue;
    ProductList list;
    Model() { bench::LoadWorldwideModel(catalogue, list); }
};

const Model& TheModel()
{
    static const Model model;
    return model;
}

// count catalogue rows with a part number and a type code, spread over the whole list.
QList<const ProductRecord*> SpreadRows(int count)
{
    const ProductList& list = TheModel().list;
    QList<const ProductRecord*> candidates;
    for (const RowId row : list.DisplayOrder()) {
        const ProductRecord& r = list.Record(row);
        if (!r.IsExpansionRow() && !r.PartNo.isEmpty() && !r.TypeCode.isEmpty())
            candidates << &r;
    }
    QList<const ProductRecord*> rows;
    for (int i = 0; i < count && !candidates.isEmpty(); ++i)
        rows << candidates[qsizetype(i) * candidates.size() / count];
    return rows;
}

void RunQuickAdd(benchmark::State& state, const QString& input)
{
    QuickAddContext context;
    context.Products = &TheModel().list;
    context.Tables = &TheModel().catalogue;
    QuickAddSettings settings;
    settings.ApplyFirstLineRule(input);
    settings.SetTicked(QuickAddBox::QA_Type, true); // part number, then type code
    int added = 0;
    for (auto _ : state) {
        PartsLists lists;
        QuickAddRun run(lists, 1, input, settings, context);
        run.RunToEnd();
        added = run.Summary().LinesAdded;
    }
    state.counters["lines"] = added;
}

void BM_QuickAdd1000PartNumbers(benchmark::State& state)
{
    QString input;
    for (const ProductRecord* r : SpreadRows(1000))
        input += r->PartNo + u'\n';
    RunQuickAdd(state, input);
}
BENCHMARK(BM_QuickAdd1000PartNumbers)->Unit(benchmark::kMillisecond);

void BM_QuickAdd1000MixedLines(benchmark::State& state)
{
    QString input;
    int i = 0;
    for (const ProductRecord* r : SpreadRows(1000)) {
        switch (i++ % 5) {
        case 0:
            input += r->PartNo + u'\n';
            break;
        case 1:
            input += u'\t' + r->TypeCode + u'\n'; // type code in the type field
            break;
        case 2:
            input += u'\t' + AlnumForm(r->TypeCode) + u'\n';
            break;
        case 3:
            input += QStringLiteral("\tPLM-32-%1-KXV-A\n").arg(100 + i);
            break;
        default:
            input += QStringLiteral("9%1\n").arg(i, 8, 10, QLatin1Char('0')); // not in the catalogue
            break;
        }
    }
    RunQuickAdd(state, input);
}
BENCHMARK(BM_QuickAdd1000MixedLines)->Unit(benchmark::kMillisecond);

} // namespace
