/*
 * Keeps a crash copy of each parts list. ListChanged marks a list and asks the Scheduler for one
 * delayed WritePending, which saves every marked list to its PX+ file and unmarks those that were
 * written. RestoreIfNewer is the reverse path at start-up, reading those files back into the lists
 * when any of them is newer than the stored lists.
 */
#include "partslist/CrashSafeLists.h"

#include "partslist/PartsListStream.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace pardex {
namespace {

class EventLoopScheduler final : public Scheduler {
public:
    void RunOnce(int delayMs, std::function<void()> task) override
    {
        QTimer::singleShot(delayMs, &m_context, std::move(task));
    }

private:
    // Used as the timer's context object, so a task still waiting when the scheduler is destroyed
    // is dropped instead of run.
    QObject m_context; // pending tasks die with the scheduler
};

} // namespace

std::unique_ptr<Scheduler> MakeEventLoopScheduler()
{
    return std::make_unique<EventLoopScheduler>();
}

QString CrashSafeListPath(const QString& folder, int n)
{
    return QDir(folder).filePath(QStringLiteral("PartsList%1.PX+").arg(n));
}

CrashSafeLists::CrashSafeLists(QString folder, PartsLists& lists, Scheduler& scheduler)
    : m_folder(std::move(folder))
    , m_lists(lists)
    , m_scheduler(scheduler)
{
}

void CrashSafeLists::ListChanged(int n)
{
    if (n < 1 || n > PartsListCount)
        return;
    m_pending[size_t(n - 1)] = true;
    // Changes while a write is waiting only mark their list, so many changes lead to one write.
    // The task holds this, so the object must outlive it.
    if (m_scheduled)
        return;
    m_scheduled = true;
    m_scheduler.RunOnce(CrashSafeWriteDelayMs, [this] {
        // Cleared before writing so that any change from here on schedules a new write.
        m_scheduled = false;
        WritePending();
    });
}

bool CrashSafeLists::HasPending() const
{
    return std::find(m_pending.begin(), m_pending.end(), true) != m_pending.end();
}

bool CrashSafeLists::WritePending()
{
    if (!HasPending())
        return true;
    if (!QDir().mkpath(m_folder)) {
        m_lastError = QStringLiteral("Cannot create folder \"%1\"").arg(m_folder);
        return false;
    }
    bool ok = true;
    for (int n = 1; n <= PartsListCount; ++n) {
        if (!m_pending[size_t(n - 1)])
            continue;
        const PartsListFileResult written
            = SavePartsListFile(CrashSafeListPath(m_folder, n), m_lists.List(n), n, nullptr);
        if (written.Ok) {
            m_pending[size_t(n - 1)] = false;
        } else {
            ok = false;
            m_lastError = written.Message;
        }
    }
    return ok;
}

bool CrashSafeLists::WriteAll()
{
    m_pending.fill(true);
    return WritePending();
}

QString CrashSafeLists::RestoredMessage()
{
    return QStringLiteral("The parts lists were restored from the last session, which did not end normally.");
}

QString CrashSafeLists::RestoreIfNewer(const QDateTime& storedAt, const CustomerDataSource* customerData)
{
    bool newer = false;
    for (int n = 1; n <= PartsListCount && !newer; ++n) {
        const QFileInfo info(CrashSafeListPath(m_folder, n));
        // An invalid storedAt makes any existing file count as newer.
        newer = info.isFile() && (!storedAt.isValid() || info.lastModified() > storedAt);
    }
    if (!newer)
        return {};
    for (int n = 1; n <= PartsListCount; ++n) {
        const RegularFileContent content = ReadRegularFile(CrashSafeListPath(m_folder, n), MaxPartsListFileSize);
        // Lists whose file is missing or unreadable keep what was loaded from the store.
        if (!content.Ok())
            continue;
        PartsList& list = m_lists.List(n);
        // The last column's width is saved before the read and put back after it, so the restored
        // list keeps the current width.
        const int numberWidth = list.ColumnWidths[PartsListColumnCount - 1];
        // A damaged file keeps the lines read until the damage, as a loaded file does.
        StreamReadListView(content.Bytes, list, customerData);
        list.ColumnWidths[PartsListColumnCount - 1] = numberWidth;
    }
    return RestoredMessage();
}

} // namespace pardex
