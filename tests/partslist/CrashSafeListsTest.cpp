// The lists kept as files beside the stored lists, so that a crash loses at most 2 s of changes.

#include "EveryRuleList.h"

#include "partslist/CrashSafeLists.h"
#include "partslist/PartsListStream.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Holds the scheduled task until the test runs it.
class ManualScheduler final : public Scheduler {
public:
    // Records the delay and keeps the task without running it, so a test decides when the write
    // happens.
    void RunOnce(int delayMs, std::function<void()> task) override
    {
        delays.push_back(delayMs);
        pending.push_back(std::move(task));
    }
    void RunAll()
    {
        // Taking the pending tasks out first means a task that schedules again during this run
        // adds to the new pending list instead of being run in the same pass.
        auto tasks = std::move(pending);
        pending.clear();
        for (auto& task : tasks)
            task();
    }
    std::vector<int> delays;
    std::vector<std::function<void()>> pending;
};

class CrashSafe : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are built in declaration order, so dir, folder, lists and scheduler all exist before
    // safe takes them; the data folder itself is not created here.
    QString folder = dir.filePath("data");
    PartsLists lists;
    ManualScheduler scheduler;
    CrashSafeLists safe {folder, lists, scheduler};

    void SetUp() override
    {
        // Every list change is forwarded to the crash-safe store.
        lists.SetChangeHandler([this](int n) { safe.ListChanged(n); });
    }

    // Sets a crash-safe file's modification time so a test can place it before or after the time
    // of the stored lists.
    void SetFileTime(int n, const QDateTime& time)
    {
        QFile file(CrashSafeListPath(folder, n));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
};

TEST_F(CrashSafe, AChangeIsWrittenByOneTaskAtMostTwoSecondsLater)
{
    lists.List(3) = test::EveryRuleList();
    lists.NotifyChanged(3);
    lists.List(5).Lines.append(test::EveryRuleList().Lines[0]);
    lists.NotifyChanged(5);
    // Two changes before the task runs lead to a single scheduled write.
    ASSERT_EQ(scheduler.delays.size(), 1u) << "one write for changes in a row";
    EXPECT_LE(scheduler.delays[0], 2000);
    EXPECT_FALSE(QFileInfo::exists(CrashSafeListPath(folder, 3))) << "nothing written before the task runs";

    scheduler.RunAll();
    EXPECT_FALSE(safe.HasPending());
    QFile three(CrashSafeListPath(folder, 3));
    ASSERT_TRUE(three.open(QIODevice::ReadOnly));
    // The file holds exactly the stream bytes of list 3.
    EXPECT_EQ(three.readAll(), StreamWriteListView(lists.List(3)));
    EXPECT_TRUE(QFileInfo::exists(CrashSafeListPath(folder, 5)));
    EXPECT_FALSE(QFileInfo::exists(CrashSafeListPath(folder, 1))) << "unchanged lists are not written";

    // The next change schedules again.
    lists.NotifyChanged(1);
    // After the task has run, a new change schedules a second task.
    EXPECT_EQ(scheduler.delays.size(), 2u);
}

TEST_F(CrashSafe, FilesNewerThanTheStoredListsAreRestored)
{
    lists.List(2) = test::EveryRuleList();
    lists.List(2).Name = QStringLiteral("Kept name");
    lists.List(2).ColumnWidths[20] = 33;
    ASSERT_TRUE(safe.WriteAll());
    // Stored lists from 60 s ago; every file is set 10 s before that, then list 2's file 5 s after
    // it.
    const QDateTime stored = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (int n = 1; n <= PartsListCount; ++n)
        SetFileTime(n, stored.addSecs(-10));
    SetFileTime(2, stored.addSecs(5));

    PartsLists restarted;
    restarted.List(2).Name = QStringLiteral("Kept name");
    restarted.List(2).ColumnWidths[20] = 33;
    restarted.List(4).Lines.append(test::EveryRuleList().Lines[0]); // the stored lists of the store
    ManualScheduler restartScheduler;
    CrashSafeLists restartSafe(folder, restarted, restartScheduler);
    const QString message = restartSafe.RestoreIfNewer(stored, nullptr);
    EXPECT_EQ(message, CrashSafeLists::RestoredMessage());
    EXPECT_EQ(restarted.List(2).Lines.size(), 4);
    EXPECT_TRUE(restarted.List(2).Lines[0].SameContent(test::EveryRuleList().Lines[0]));
    EXPECT_EQ(restarted.List(2).Name, QStringLiteral("Kept name"));
    EXPECT_EQ(restarted.List(2).ColumnWidths[20], 33);
    // One newer file is enough to restore all lists, so list 4's line from the store is replaced
    // by its empty file.
    EXPECT_TRUE(restarted.List(4).Lines.isEmpty()) << "every list comes from its file";
}

TEST_F(CrashSafe, FilesOlderThanTheStoredListsAreLeftAlone)
{
    lists.List(1) = test::EveryRuleList();
    ASSERT_TRUE(safe.WriteAll());
    // The stored lists are 60 s in the future, so every file counts as older.
    const QDateTime stored = QDateTime::currentDateTimeUtc().addSecs(60);
    PartsLists restarted;
    CrashSafeLists restartSafe(folder, restarted, scheduler);
    EXPECT_EQ(restartSafe.RestoreIfNewer(stored, nullptr), QString());
    EXPECT_TRUE(restarted.List(1).Lines.isEmpty());

    // No stored lists at all (the first run crashed): the files count.
    EXPECT_EQ(restartSafe.RestoreIfNewer(QDateTime(), nullptr), CrashSafeLists::RestoredMessage());
    // With a null stored time the files are restored, giving list 1 its four lines.
    EXPECT_EQ(restarted.List(1).Lines.size(), 4);
}

TEST_F(CrashSafe, ADamagedFileKeepsTheLinesBeforeTheDamage)
{
    lists.List(6) = test::EveryRuleList();
    ASSERT_TRUE(safe.WriteAll());
    const QString path = CrashSafeListPath(folder, 6);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    // Drops the last 100 bytes of the file.
    ASSERT_TRUE(file.resize(bytes.size() - 100)); // cut inside the widths... and the last line
    file.close();
    PartsLists restarted;
    CrashSafeLists restartSafe(folder, restarted, scheduler);
    EXPECT_FALSE(restartSafe.RestoreIfNewer(QDateTime(), nullptr).isEmpty());
    // Three of the four lines are still read from the shortened file.
    EXPECT_EQ(restarted.List(6).Lines.size(), 3);
}

TEST_F(CrashSafe, AFolderThatCannotBeMadeKeepsTheListsMarked)
{
    // A plain file with the folder's name keeps the folder from being created.
    QFile blocker(folder); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    lists.NotifyChanged(1);
    scheduler.RunAll();
    // The failed write leaves the change pending and sets an error text.
    EXPECT_TRUE(safe.HasPending());
    EXPECT_FALSE(safe.LastError().isEmpty());
}

} // namespace
} // namespace pardex
