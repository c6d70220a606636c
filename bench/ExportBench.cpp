// The exports of large parts lists from the built-in catalogue: a workbook of 1,000 lines with every
// column, all links as hyperlinks (one extra language), QR codes of ID1 and the part number and
// drawings and symbols embedded from the demo picture archive; a workbook of 10,000 lines without
// pictures; the HTML table of 1,000 lines with all links. Targets: 2 s, 2 s, 200 ms.
#include "BenchModel.h"

#include "base/SiteSettings.h"
#include "catalogue/OfflineArchive.h"
#include "detail/MediaFetcher.h"
#include "export/HtmlTableExport.h"
#include "export/SpreadsheetExport.h"
#include "partslist/AddToPartsList.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace pardex;

// Shared state of the export benchmarks: the loaded catalogue and worldwide product list, the
// products as the exports see them, the link settings, the labels and the demo picture archive.
// Archive stays empty when the archive cannot be opened.
struct ExportBenchData {
    Catalogue Tables;
    ProductList List;
    std::unique_ptr<ExportProducts> Products;
    LinkContext Links;
    ExportLabels Labels;
    std::unique_ptr<OfflineArchive> Archive;

    ExportBenchData()
    {
        bench::LoadWorldwideModel(Tables, List);
        // ExportProducts is given the address of Tables, a member of this same object declared
        // before it, so Tables must stay in place as long as Products does.
        Products = std::make_unique<ExportProducts>(&Tables, List);
        Links.SiteBase = QStringLiteral("https://www.orvex.example/");
        Links.LocaleCode = QStringLiteral("en-gb_gb");
        Links.CountryLanguagePath = QStringLiteral("gb/en");
        Links.EplanPortalBase = QStringLiteral("https://eplan.orvex.example/");
        Links.FileServerBase = QStringLiteral("https://files.orvex.example/");
        // The archive is looked for relative to the program's own folder. When it is absent, only
        // the benchmark with archive pictures skips itself.
        Archive = OfflineArchive::Open(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/202302.PIC"),
            SiteSettings::Current().ArchivePassword);
    }

    // count lines of distinct products whose drawing and symbol the demo archive holds (their
    // identifiers end in an even hexadecimal digit).
    PartsList ListOf(int count, bool withArchivePictures) const
    {
        // Only the identifier's last character counts: an identifier ending in "A" or "4" passes,
        // one ending in "B" fails, and an empty one fails.
        auto even
            = [](const QString& id) { return !id.isEmpty() && QStringLiteral("02468ACEace").contains(id.back()); };
        PartsList list;
        list.Name = QStringLiteral("Benchmark");
        // Rows are taken in display order, skipping expansion rows and rows without a part number.
        // When fewer products qualify than count, the list comes out shorter, which is why each
        // benchmark reports its real line count.
        for (const RowId row : List.DisplayOrder()) {
            const ProductRecord& r = List.Record(row);
            if (r.IsExpansionRow() || r.PartNo.isEmpty())
                continue;
            if (withArchivePictures && !(even(r.SigId) && even(r.SymId)))
                continue;
            PartsListLine line;
            line.Quantity = QStringLiteral("2");
            line[PartsListCell::PartNo] = r.PartNo;
            line[PartsListCell::Type] = r.TypeCode;
            line[PartsListCell::Designation] = r.Description;
            line[PartsListCell::ID1] = r.TypeCode;
            line[PartsListCell::Remarks] = QStringLiteral("checked");
            line[PartsListCell::PU] = r.PackingUnit;
            line.Links = LineColourForProduct(r, LineOrigin::MainWindow, LineColours());
            list.Lines.append(line);
            if (list.Lines.size() == count)
                break;
        }
        return list;
    }
};

// Function-local static: it is built on first use, outside any timed loop, and every benchmark
// then shares the same loaded catalogue.
ExportBenchData& Data()
{
    static ExportBenchData data;
    return data;
}

// Turns on every column, every link kind, the first extra language, colour codes and line numbers.
// The pictures flag switches drawings, symbols and both QR codes together.
ExportOptions EveryColumn(bool pictures)
{
    ExportOptions o;
    for (ExportColumnEntry& e : o.Columns)
        e.Checked = true;
    o.Links.fill(true);
    o.ExtraLanguages[0].Checked = true;
    o.ColourCodes = true;
    o.WithLineNumbers = true;
    o.Drawing = o.Symbol = pictures;
    o.QRCodeType = o.QRCodePartNo = pictures;
    return o;
}

// The input holds only pointers, so the options passed in must outlive it; callers keep their
// options as a local beside the input.
ExportInput InputFor(const ExportOptions& options)
{
    ExportBenchData& d = Data();
    ExportInput input;
    input.Options = &options;
    input.Labels = &d.Labels;
    input.Links = &d.Links;
    input.Products = d.Products.get();
    return input;
}

void BM_Workbook1000LinesWithArchivePictures(benchmark::State& state)
{
    ExportBenchData& d = Data();
    if (!d.Archive) {
        state.SkipWithError("the demo picture archive is not built (build/<preset>/src/202302.PIC)");
        return;
    }
    const PartsList list = d.ListOf(1000, true);
    const ExportOptions options = EveryColumn(true);
    const ExportInput input = InputFor(options);
    // One temporary folder per benchmark, and each round writes the same file name in it again.
    QTemporaryDir dir;
    for (auto _ : state) {
        // A fresh fetcher and picture source each round: every picture is read from the archive.
        MediaFetchOptions media;
        media.Archive = d.Archive.get();
        media.Online = false;
        MediaFetcher fetcher(media);
        FetcherPictureSource pictures(fetcher, ProductMediaContext {});
        // The list goes in with the key 1; a failed write passes its error text on as the reason
        // for the skip.
        const WorkbookResult result
            = WriteExportWorkbook(dir.filePath(QStringLiteral("bench.xlsx")), {{1, &list}}, input, &pictures);
        if (!result.Ok)
            state.SkipWithError(result.Error.toUtf8().constData());
    }
    state.counters["lines"] = double(list.Lines.size());
}
BENCHMARK(BM_Workbook1000LinesWithArchivePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Workbook10000LinesWithoutPictures(benchmark::State& state)
{
    const PartsList list = Data().ListOf(10000, false);
    const ExportOptions options = EveryColumn(false);
    const ExportInput input = InputFor(options);
    QTemporaryDir dir;
    for (auto _ : state) {
        const WorkbookResult result
            = WriteExportWorkbook(dir.filePath(QStringLiteral("bench.xlsx")), {{1, &list}}, input, nullptr);
        if (!result.Ok)
            state.SkipWithError(result.Error.toUtf8().constData());
    }
    state.counters["lines"] = double(list.Lines.size());
}
BENCHMARK(BM_Workbook10000LinesWithoutPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HtmlTable1000LinesAllLinks(benchmark::State& state)
{
    const PartsList list = Data().ListOf(1000, false);
    ExportOptions options = EveryColumn(false);
    // In the HTML table, picture cells are built from addresses rather than embedded images, so
    // this benchmark needs no archive.
    options.Drawing = options.Symbol = true; // picture cells from addresses
    const ExportInput input = InputFor(options);
    for (auto _ : state) {
        // The table is built in memory only and nothing is written to disk; passing the text's
        // size to DoNotOptimize keeps the build from being dropped.
        const HtmlTable table = BuildHtmlTable(list, input);
        benchmark::DoNotOptimize(table.HtmlText.size());
    }
    state.counters["lines"] = double(list.Lines.size());
}
BENCHMARK(BM_HtmlTable1000LinesAllLinks)->Unit(benchmark::kMillisecond);

} // namespace
