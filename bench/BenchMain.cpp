// Entry point of every benchmark program: a Qt application object, then Google Benchmark.
#include <benchmark/benchmark.h>

#ifdef PARDEX_BENCH_WIDGETS
#include <QApplication>
#else
#include <QGuiApplication>
#endif

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef PARDEX_BENCH_WIDGETS
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
