/*
 * Tests a file-backed media cache: entries survive a new instance opened on the same folder,
 * unsafe names and oversized data are refused, and the least recently used entries are evicted
 * first, with that order rebuilt from the files after a restart. Each test builds its cache
 * through Options, using a temporary folder and a hand-driven clock, so recency changes only when
 * Advance is called.
 */
#include "detail/MediaCache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace pardex {
namespace {

// A clock that moves only when told.
struct TestClock {
    // A fixed start time keeps every test run identical; only Advance moves it.
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    std::function<QDateTime()> Fn()
    {
        // The lambda captures this, so every cache sees later Advance calls; the clock must
        // outlive each cache built from it, which the fixture member guarantees.
        return [this] { return now; };
    }
    void Advance(int seconds) { now = now.addSecs(seconds); }
};

class MediaCacheTest : public ::testing::Test {
protected:
    MediaCache::Options Options(qint64 maxBytes)
    {
        // Every instance in a test gets the same "media" folder, which is what lets a second
        // instance find the first one's files.
        return MediaCache::Options {dir.filePath(QStringLiteral("media")), maxBytes, clock.Fn()};
    }
    QTemporaryDir dir;
    TestClock clock;
};

TEST_F(MediaCacheTest, KeepsEntriesAcrossInstancesAndRefusesNamesThatLeaveTheFolder)
{
    {
        MediaCache cache(Options(1000));
        EXPECT_FALSE(cache.Read(QStringLiteral("SI1-A.png")));
        EXPECT_TRUE(cache.Write(QStringLiteral("SI1-A.png"), "first"));
        EXPECT_TRUE(cache.Write(QStringLiteral("SI1-A.png"), "second")); // replaced
        EXPECT_EQ(cache.Read(QStringLiteral("SI1-A.png")), QByteArray("second"));
        // Only the replacing write counts: 6 bytes for "second", not 5 + 6.
        EXPECT_EQ(cache.TotalBytes(), 6);
        for (const char* name : {"../x.png", "a/b.png", ".hidden.png", "", "x y.png"})
            EXPECT_FALSE(cache.Write(QString::fromLatin1(name), "x")) << name;
        // 1001 bytes is over the 1000-byte limit, so no eviction could make room.
        EXPECT_FALSE(cache.Write(QStringLiteral("SI1-B.png"), QByteArray(1001, 'x'))); // larger than the cache
    }
    MediaCache again(Options(1000));
    EXPECT_EQ(again.Read(QStringLiteral("SI1-A.png")), QByteArray("second"));
    EXPECT_EQ(again.EntryCount(), 1);
    // Written under a temporary name and renamed: nothing else is left in the folder.
    EXPECT_EQ(QDir(again.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("SI1-A.png")});
    again.Remove(QStringLiteral("SI1-A.png"));
    EXPECT_FALSE(again.Read(QStringLiteral("SI1-A.png")));
    EXPECT_EQ(again.TotalBytes(), 0);
}

TEST_F(MediaCacheTest, TheLeastRecentlyUsedEntriesGoFirstAlsoAfterARestart)
{
    {
        MediaCache cache(Options(300));
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            ASSERT_TRUE(cache.Write(QString::fromLatin1(name), QByteArray(100, 'x')));
            // Distinct times give a known order: a at 0, b at 10, c at 20, then a read again at
            // 30.
            clock.Advance(10);
        }
        // a is used again: b is now the oldest.
        ASSERT_TRUE(cache.Read(QStringLiteral("a.png")));
        clock.Advance(10);
    }
    // A new instance learns the order from the files.
    MediaCache cache(Options(300));
    // 400 bytes would exceed 300, so one entry must go; b (used at 10) is older than c (20) and a
    // (30).
    ASSERT_TRUE(cache.Write(QStringLiteral("d.png"), QByteArray(100, 'x')));
    EXPECT_FALSE(cache.Contains(QStringLiteral("b.png")));
    for (const char* kept : {"a.png", "c.png", "d.png"})
        EXPECT_TRUE(cache.Contains(QString::fromLatin1(kept))) << kept;
    clock.Advance(10);
    // One large entry pushes out as many old ones as needed, but never itself.
    ASSERT_TRUE(cache.Write(QStringLiteral("e.png"), QByteArray(250, 'x')));
    // 250 bytes plus any 100-byte entry is over 300, so a, c and d all leave and e stays alone.
    EXPECT_EQ(cache.EntryCount(), 1);
    EXPECT_TRUE(cache.Contains(QStringLiteral("e.png")));
    EXPECT_LE(cache.TotalBytes(), 300);
}

TEST_F(MediaCacheTest, AShrunkenLimitIsMetWhenTheCacheIsOpened)
{
    {
        MediaCache cache(Options(1000));
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(cache.Write(QStringLiteral("p%1.png").arg(i), QByteArray(100, 'x')));
            clock.Advance(1);
        }
    }
    // 500 bytes exceed 250; keeping the two newest (p4, p3) gives 200, while three would give 300.
    MediaCache smaller(Options(250));
    EXPECT_EQ(smaller.EntryCount(), 2);
    EXPECT_TRUE(smaller.Contains(QStringLiteral("p4.png")));
    EXPECT_TRUE(smaller.Contains(QStringLiteral("p3.png")));
}

} // namespace
} // namespace pardex
