// The picture cache with 1,000 entries: opening it, getting a picture from it, and how much the
// process grows once all 1,000 have been shown (the pictures are not kept; the cache holds an
// index only). Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true.
#include "detail/MediaFetcher.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int Entries = 1000;

QByteArray SmallPicture(int n)
{
    QImage image(96, 72, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(n % 360, 120, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString Id(int n)
{
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0')).toUpper();
}

// A cache folder with 1,000 small pictures, written once per program run.
const QString& Folder()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        pardex::MediaCache cache(pardex::MediaCache::Options(dir.filePath(QStringLiteral("media"))));
        for (int n = 0; n < Entries; ++n)
            cache.Write(pardex::MediaCacheName(pardex::MediaKind::SmallPicture, Id(n)), SmallPicture(n));
        return true;
    }();
    (void)filled;
    static const QString folder = dir.filePath(QStringLiteral("media"));
    return folder;
}

long RssKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

void BM_OpenCacheOf1000(benchmark::State& state)
{
    const QString& folder = Folder();
    for (auto _ : state) {
        pardex::MediaCache cache {pardex::MediaCache::Options(folder)};
        benchmark::DoNotOptimize(cache.EntryCount());
    }
}
BENCHMARK(BM_OpenCacheOf1000)->Unit(benchmark::kMillisecond);

void BM_SmallPictureFromCache(benchmark::State& state)
{
    pardex::MediaFetchOptions options;
    options.Cache = std::make_shared<pardex::MediaCache>(pardex::MediaCache::Options {Folder()});
    options.Online = false;
    pardex::MediaFetcher fetcher(options);
    int n = 0;
    for (auto _ : state) {
        const pardex::MediaResult result = fetcher.Fetch({pardex::MediaKind::SmallPicture, Id(n++ % Entries), {}});
        benchmark::DoNotOptimize(result.Image.constBits());
    }
}
BENCHMARK(BM_SmallPictureFromCache)->Unit(benchmark::kMicrosecond);

// Every one of the 1,000 cached pictures shown once: the growth of the resident set.
void BM_Show1000CachedPictures(benchmark::State& state)
{
    const QString& folder = Folder();
    for (auto _ : state) {
        const long before = RssKb();
        pardex::MediaFetchOptions options;
        options.Cache = std::make_shared<pardex::MediaCache>(pardex::MediaCache::Options {folder});
        options.Online = false;
        pardex::MediaFetcher fetcher(options);
        for (int n = 0; n < Entries; ++n)
            fetcher.Show({{pardex::MediaKind::SmallPicture, Id(n), {}}});
        state.counters["RssGrowthMB"] = double(RssKb() - before) / 1024.0;
    }
}
BENCHMARK(BM_Show1000CachedPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
