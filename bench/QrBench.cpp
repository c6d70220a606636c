// QR codes: a product link as the menus show it, and the largest symbol.
// Run with --benchmark_repetitions=20 --benchmark_report_aggregates_only=true for medians.
#include "qr/QRBarcode.h"

#include <benchmark/benchmark.h>

namespace {

// A 100-character product link.
QString Url100()
{
    QString url = QStringLiteral("https://www.orvex.example/de/de/a/163489/?ref=pardex&part=");
    while (url.size() < 100)
        url += QChar(char16_t(u'0' + url.size() % 10));
    return url;
}

// GenerateQR: encoding and the square picture (the dotted one is drawn only when asked for).
void Generate(benchmark::State& state, const QString& text, bool dotted)
{
    pardex::QRBarcode qr;
    qr.SetQRText(text);
    qr.SetDottedQR(dotted);
    for (auto _ : state) {
        qr.GenerateQR();
        benchmark::DoNotOptimize(qr.Picture().constBits());
    }
    state.SetLabel(QStringLiteral("version %1, %2 px").arg(qr.SymbolVersion()).arg(qr.Picture().width()).toStdString());
}

void BM_Url100SquareZoom2(benchmark::State& state)
{
    Generate(state, Url100(), false);
}
BENCHMARK(BM_Url100SquareZoom2)->Unit(benchmark::kMicrosecond);

void BM_Url100DotsZoom2(benchmark::State& state)
{
    Generate(state, Url100(), true);
}
BENCHMARK(BM_Url100DotsZoom2)->Unit(benchmark::kMicrosecond);

void BM_Version40SquareZoom2(benchmark::State& state)
{
    Generate(state, QString(pardex::qr::ByteCapacity(40), u'x'), false);
}
BENCHMARK(BM_Version40SquareZoom2)->Unit(benchmark::kMillisecond);

void BM_Version40DotsZoom2(benchmark::State& state)
{
    Generate(state, QString(pardex::qr::ByteCapacity(40), u'x'), true);
}
BENCHMARK(BM_Version40DotsZoom2)->Unit(benchmark::kMillisecond);

void BM_Version40EncodeOnly(benchmark::State& state)
{
    const QString text(pardex::qr::ByteCapacity(40), u'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(pardex::qr::EncodeText(text).mask);
}
BENCHMARK(BM_Version40EncodeOnly)->Unit(benchmark::kMillisecond);

} // namespace
