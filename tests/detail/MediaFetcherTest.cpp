/*
 * Tests the media fetcher, which answers a request from customer folders, a password-protected
 * offline archive, the cache or the site, and whose Show delivers results through MediaReady
 * tagged with a generation number. FakeSite stands in for the HTTP getter: its Get closure runs on
 * the fetcher's worker threads, records each URL, and blocks while that URL is held, so a test can
 * pin a request on the wire and release it later. The fixture wires a cache in the temporary
 * folder, the site base and the fake getter into options; each test then adds an archive or
 * customer folders and builds a MediaFetcher from those options.
 */
#include "detail/MediaFetcher.h"

#include "MediaTestSupport.h"
#include "catalogue/ArchiveWriter.h"
#include "catalogue/OfflineArchive.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>

namespace pardex {
namespace {

constexpr const char* Site = "http://site.test/";

// The web site of the tests: replies by address, requests recorded, and addresses that are held
// back until the test lets them go (a slow network under the test's control).
class FakeSite {
public:
    // Keyed by the full URL because Get receives full URLs; a URL with no reply gets a
    // default-constructed HttpReply from value().
    void Reply(const QString& path, QByteArray body, int status = 200)
    {
        std::lock_guard lock(m_mutex);
        m_replies[QLatin1String(Site) + path] = {status, {}, std::move(body), {}, false};
    }
    void Hold(const QString& path)
    {
        std::lock_guard lock(m_mutex);
        m_held.insert(QLatin1String(Site) + path);
    }
    void Release(const QString& path)
    {
        std::lock_guard lock(m_mutex);
        m_held.remove(QLatin1String(Site) + path);
        // notify_all wakes every blocked Get so each one rechecks its own URL.
        m_changed.notify_all();
    }
    QStringList Requested()
    {
        std::lock_guard lock(m_mutex);
        return m_requested;
    }
    std::function<HttpReply(const QString&)> Get()
    {
        return [this](const QString& url) {
            // The URL is recorded before waiting, so a held request already counts as sent; tests
            // poll Requested to know a request reached the wire.
            std::unique_lock lock(m_mutex);
            m_requested << url;
            // wait releases the mutex while blocked, so Hold, Release, Reply and Requested from
            // the test thread can still run.
            m_changed.wait(lock, [&] { return !m_held.contains(url); });
            return m_replies.value(url);
        };
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QHash<QString, HttpReply> m_replies;
    QSet<QString> m_held;
    QStringList m_requested;
};

MediaRequest Small(const QString& id)
{
    return MediaRequest {MediaKind::SmallPicture, id, {}};
}

QString SmallPath(const QString& id)
{
    return MediaSitePath(MediaKind::SmallPicture, id);
}

class MediaFetcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Shared so the tests can inspect and seed the same cache the fetcher writes to.
        cache = std::make_shared<MediaCache>(MediaCache::Options {dir.filePath(QStringLiteral("cache"))});
        options.Cache = cache;
        options.SiteBase = QLatin1String(Site);
        options.Get = site.Get();
    }
    // An archive with the given entries, opened.
    const OfflineArchive* Archive(const QList<ArchiveEntry>& entries, bool damageLastEntry = false)
    {
        // The same password is passed to OfflineArchive::Open below.
        QByteArray zip = WriteStoredZip(entries, "kvrax");
        if (damageLastEntry) {
            // Flip a byte inside the stored data of the last entry (after its local header and the 12-byte
            // encryption header): its checksum no longer matches.
            const qsizetype at = zip.indexOf(entries.last().Name.toUtf8()) + entries.last().Name.size() + 20;
            zip[at] = char(zip[at] ^ 0x5A);
        }
        const QString path = dir.filePath(QStringLiteral("202302.PIC"));
        QFile file(path);
        // Returns nullptr on a write failure, which a test can assert on.
        if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size())
            return nullptr;
        file.close();
        // Kept in the fixture so the raw pointer handed to options stays valid for the fetcher's
        // lifetime.
        archive = OfflineArchive::Open(path, QStringLiteral("kvrax"));
        return archive.get();
    }

    QTemporaryDir dir;
    FakeSite site;
    std::shared_ptr<MediaCache> cache;
    std::unique_ptr<OfflineArchive> archive;
    MediaFetchOptions options;
    // The two pictures differ in size (8x6 against 5x5), so a result's size shows which source
    // answered.
    const QByteArray png = test::EncodedPicture("PNG", 8, 6, Qt::red);
    const QByteArray otherPng = test::EncodedPicture("PNG", 5, 5, Qt::green);
};

TEST_F(MediaFetcherTest, ArchiveFirstThenCacheThenSite)
{
    // The archive stores pictures as "SI1/AA.png", while the cache below uses "SI1-AA.png".
    options.Archive = Archive({{QStringLiteral("SI1/AA.png"), png}});
    site.Reply(SmallPath(QStringLiteral("BB")), otherPng);
    MediaFetcher fetcher(options);

    MediaResult fromArchive = fetcher.Fetch(Small(QStringLiteral("AA")));
    EXPECT_EQ(fromArchive.Source, MediaSource::Archive);
    EXPECT_EQ(fromArchive.Image.size(), QSize(8, 6));
    EXPECT_EQ(fromArchive.Bytes, png);

    MediaResult fromSite = fetcher.Fetch(Small(QStringLiteral("BB")));
    EXPECT_EQ(fromSite.Source, MediaSource::Site);
    EXPECT_EQ(fromSite.Image.size(), QSize(5, 5));
    // A site reply is written to the cache, which is what lets the offline fetch below succeed.
    EXPECT_TRUE(cache->Contains(QStringLiteral("SI1-BB.png")));

    // Seen once: offline from now on.
    fetcher.Options().Online = false;
    MediaResult fromCache = fetcher.Fetch(Small(QStringLiteral("BB")));
    EXPECT_EQ(fromCache.Source, MediaSource::Cache);
    EXPECT_EQ(fromCache.Bytes, otherPng);
    // Only BB went to the site; AA came from the archive, and CC was asked while offline.
    EXPECT_EQ(site.Requested().size(), 1);

    // Nothing anywhere, and a product without the picture.
    EXPECT_EQ(fetcher.Fetch(Small(QStringLiteral("CC"))).Source, MediaSource::None);
    EXPECT_FALSE(fetcher.Fetch(Small(QString())).Ok());
}

TEST_F(MediaFetcherTest, BadPicturesFallThroughOrStayEmpty)
{
    // A damaged archive entry and an entry that is not a picture give way to the site.
    options.Archive
        = Archive({{QStringLiteral("SI1/NOTPIC.png"), "<html>"}, {QStringLiteral("SI1/DAMAGED.png"), png}}, true);
    ASSERT_TRUE(options.Archive);
    site.Reply(SmallPath(QStringLiteral("DAMAGED")), png);
    site.Reply(SmallPath(QStringLiteral("NOTPIC")), png);
    // Replies that must never become a picture, nor a cache entry.
    const struct {
        const char* id;
        QByteArray body;
        int status;
    } bad[] = {
        {"HTML", "<!DOCTYPE html><html><body>Not found</body></html>", 200},
        {"HUGE", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(17 * 1024 * 1024, '\0'), 200},
        {"BOMB", test::BombPng(60000, 60000), 200},
        {"GONE", png, 404},
    };
    for (const auto& c : bad)
        site.Reply(SmallPath(QLatin1String(c.id)), c.body, c.status);
    MediaFetcher fetcher(options);
    EXPECT_EQ(fetcher.Fetch(Small(QStringLiteral("DAMAGED"))).Source, MediaSource::Site);
    EXPECT_EQ(fetcher.Fetch(Small(QStringLiteral("NOTPIC"))).Source, MediaSource::Site);
    for (const auto& c : bad) {
        const MediaResult result = fetcher.Fetch(Small(QLatin1String(c.id)));
        EXPECT_FALSE(result.Ok()) << c.id;
        EXPECT_EQ(result.Source, MediaSource::None) << c.id;
        // Rejected replies must also leave no cache entry to be served later.
        EXPECT_FALSE(cache->Contains(MediaCacheName(MediaKind::SmallPicture, QLatin1String(c.id)))) << c.id;
    }
}

TEST_F(MediaFetcherTest, ACacheEntryThatDoesNotDecodeIsRemovedAndFetchedAgain)
{
    ASSERT_TRUE(cache->Write(QStringLiteral("SI1-AA.png"), "damaged"));
    site.Reply(SmallPath(QStringLiteral("AA")), png);
    MediaFetcher fetcher(options);
    fetcher.Options().Online = false;
    // Offline, the undecodable entry fails and is deleted, so the next online fetch goes to the
    // site and stores a good copy.
    EXPECT_FALSE(fetcher.Fetch(Small(QStringLiteral("AA"))).Ok());
    EXPECT_FALSE(cache->Contains(QStringLiteral("SI1-AA.png")));
    fetcher.Options().Online = true;
    EXPECT_EQ(fetcher.Fetch(Small(QStringLiteral("AA"))).Source, MediaSource::Site);
    EXPECT_EQ(cache->Read(QStringLiteral("SI1-AA.png")), png);
}

TEST_F(MediaFetcherTest, CustomerPicturesAreTheOnlySourceWhenNamed)
{
    const QString customer = dir.filePath(QStringLiteral("customer"));
    ASSERT_TRUE(QDir().mkpath(customer));
    QFile file(customer + QStringLiteral("/-1.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();
    options.CustomerFolders = {customer};
    site.Reply(SmallPath(QStringLiteral("AA")), otherPng);
    MediaFetcher fetcher(options);
    const MediaResult own
        = fetcher.Fetch({MediaKind::Photo, QStringLiteral("AA"), customer + QStringLiteral("/-1.png")});
    EXPECT_EQ(own.Source, MediaSource::Customer);
    EXPECT_EQ(own.Bytes, png);
    // A customer path outside the folder gives no picture, and the site is not asked instead.
    const MediaResult outside
        = fetcher.Fetch({MediaKind::SmallPicture, QStringLiteral("AA"), QStringLiteral("/etc/hostname")});
    EXPECT_FALSE(outside.Ok());
    // A request naming a customer path never falls back to the site, even when the path is
    // refused.
    EXPECT_TRUE(site.Requested().isEmpty());
}

TEST_F(MediaFetcherTest, LocalPicturesArriveBeforeShowReturnsAndSitePicturesLater)
{
    options.Archive = Archive({{QStringLiteral("SI1/AA.png"), png}});
    site.Reply(MediaSitePath(MediaKind::Symbol, QStringLiteral("1234")), otherPng);
    MediaFetcher fetcher(options);
    QSignalSpy ready(&fetcher, &MediaFetcher::MediaReady);
    const quint64 generation
        = fetcher.Show({Small(QStringLiteral("AA")), {MediaKind::Symbol, QStringLiteral("1234"), {}}, Small({})});
    // The archive picture and the empty one at once; the symbol from the site afterwards.
    ASSERT_EQ(ready.size(), 2);
    EXPECT_EQ(ready[0][1].value<MediaResult>().Source, MediaSource::Archive);
    EXPECT_FALSE(ready[1][1].value<MediaResult>().Ok());
    // The symbol comes from a worker thread; wait runs the event loop until the next emission.
    ASSERT_TRUE(ready.wait());
    ASSERT_EQ(ready.size(), 3);
    EXPECT_EQ(ready[2][0].value<quint64>(), generation);
    const MediaResult symbol = ready[2][1].value<MediaResult>();
    EXPECT_EQ(symbol.Source, MediaSource::Site);
    EXPECT_EQ(symbol.Request.Kind, MediaKind::Symbol);
}

TEST_F(MediaFetcherTest, TheNewestProductWinsAndALateReplyIsDropped)
{
    site.Reply(SmallPath(QStringLiteral("OLD")), png);
    site.Reply(SmallPath(QStringLiteral("NEW")), otherPng);
    // Held so OLD's request stays on the wire while NEW is shown.
    site.Hold(SmallPath(QStringLiteral("OLD")));
    MediaFetcher fetcher(options);
    QSignalSpy ready(&fetcher, &MediaFetcher::MediaReady);
    fetcher.Show({Small(QStringLiteral("OLD"))});
    // Waiting until OLD reached the site makes the second Show happen while the first request is
    // in flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.Requested().size() == 1; }));
    // The newer generation makes OLD's result stale, so only NEW is emitted.
    const quint64 newest = fetcher.Show({Small(QStringLiteral("NEW"))});
    ASSERT_TRUE(ready.wait());
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready[0][0].value<quint64>(), newest);
    EXPECT_EQ(ready[0][1].value<MediaResult>().Request.Id, QStringLiteral("NEW"));

    // The reply for the earlier product comes late: it is not shown, but it is kept.
    site.Release(SmallPath(QStringLiteral("OLD")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetcher.PendingNetworkRequests() == 0; }));
    EXPECT_EQ(ready.size(), 1);
    // The stale reply is still written to the cache for later use.
    EXPECT_TRUE(cache->Contains(QStringLiteral("SI1-OLD.png")));
}

TEST_F(MediaFetcherTest, RequestsMadeStaleWhileWaitingAreNeverSent)
{
    // With a single worker, B queues behind the held A.
    options.Workers = 1;
    for (const char* id : {"A", "B", "C"})
        site.Reply(SmallPath(QLatin1String(id)), png);
    site.Hold(SmallPath(QStringLiteral("A")));
    MediaFetcher fetcher(options);
    QSignalSpy ready(&fetcher, &MediaFetcher::MediaReady);
    fetcher.Show({Small(QStringLiteral("A"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.Requested().size() == 1; }));
    fetcher.Show({Small(QStringLiteral("B"))}); // waits behind A, then stale
    // C's Show makes B stale before it leaves the queue, so B is never requested.
    fetcher.Show({Small(QStringLiteral("C"))});
    site.Release(SmallPath(QStringLiteral("A")));
    ASSERT_TRUE(ready.wait());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetcher.PendingNetworkRequests() == 0; }));
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready[0][1].value<MediaResult>().Request.Id, QStringLiteral("C"));
    EXPECT_EQ(site.Requested(),
        (QStringList {QLatin1String(Site) + SmallPath(QStringLiteral("A")),
            QLatin1String(Site) + SmallPath(QStringLiteral("C"))}));
}

TEST_F(MediaFetcherTest, AFetcherCanGoWhileARequestIsOnTheWire)
{
    site.Reply(SmallPath(QStringLiteral("A")), png);
    site.Hold(SmallPath(QStringLiteral("A")));
    auto fetcher = std::make_unique<MediaFetcher>(options);
    fetcher->Show({Small(QStringLiteral("A"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.Requested().size() == 1; }));
    // The destructor waits for the request on the wire; the reply is let go from another thread.
    std::thread releaser([&] { site.Release(SmallPath(QStringLiteral("A"))); });
    fetcher.reset();
    releaser.join();
    // Drains any queued events; the test passes if nothing reaches the destroyed fetcher and
    // nothing crashes.
    QCoreApplication::processEvents(); // nothing is delivered to the gone fetcher
    SUCCEED();
}

} // namespace
} // namespace pardex
