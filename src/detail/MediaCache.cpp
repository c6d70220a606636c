/*
 * Keeps downloaded pictures as files in one folder, holds their total size to MaxBytes, and drops
 * the least recently used first. An in-memory index holds each entry's size and last use, with
 * their sum in m_total. It is built from the folder on the first call that needs it and guarded by
 * m_mutex, while file reads and writes run outside the lock. Last use is stored as each file's
 * modification time, so the eviction order survives a restart.
 */
#include "detail/MediaCache.h"

#include "platform/RegularFileReader.h"
#include "platform/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace pardex {

MediaCache::MediaCache(Options options)
    : m_options(std::move(options))
{
}

QString MediaCache::DefaultFolder()
{
    // One folder for the program and the command-line tool, whatever their application names.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("Orvex/Pardex/media"));
}

bool MediaCache::ValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > 100 || name.startsWith(u'.'))
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'
            || u == '-' || u == '.';
        if (!ok)
            return false;
    }
    return true;
}

qint64 MediaCache::NowMs() const
{
    // When the Now option is set it replaces the clock, so last-use times can be fixed from
    // outside.
    return (m_options.Now ? m_options.Now() : QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch();
}

QString MediaCache::PathOf(const QString& name) const
{
    return QDir(m_options.Folder).filePath(name);
}

void MediaCache::LoadIndexLocked()
{
    if (m_indexed)
        return;
    // The flag is set before the folder check, so with no folder the index is settled once as
    // empty and never rescanned.
    m_indexed = true;
    if (m_options.Folder.isEmpty())
        return;
    const QDir folder(m_options.Folder);
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // Only entries count; anything else (a temporary file left by a crash) is not the cache's.
        if (!ValidName(name) || file.isSymLink()
            || !(name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpg"))))
            continue;
        m_entries.insert(name, Entry {file.size(), file.lastModified().toMSecsSinceEpoch()});
        m_total += file.size();
    }
    // A folder that already holds more than MaxBytes, for example after the limit was lowered, is
    // trimmed right after the scan; no entry is spared.
    EvictLocked({});
}

namespace {

// The time of last use is kept as the file's modification time.
void SetLastUse(const QString& path, qint64 ms)
{
    const QByteArray native = QFile::encodeName(path);
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time unchanged. Example: ms 1234567 gives 1234 seconds and
    // 567000000 nanoseconds. The result is not checked, so on failure the disk keeps the old time
    // while the index holds the new one.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long(ms % 1000) * 1000000L;
    ::utimensat(AT_FDCWD, native.constData(), times, 0);
}

} // namespace

std::optional<QByteArray> MediaCache::Read(const QString& name)
{
    if (!ValidName(name) || m_options.Folder.isEmpty())
        return std::nullopt;
    {
        QMutexLocker lock(&m_mutex);
        LoadIndexLocked();
        if (!m_entries.contains(name))
            return std::nullopt;
    }
    // The file is read outside the lock, so a slow disk holds up no other caller; it is complete
    // whenever it exists (entries are renamed into place).
    const QString path = PathOf(name);
    std::optional<QByteArray> bytes;
    if (RegularFileContent content = ReadRegularFile(path, m_options.MaxBytes); content.Ok())
        bytes = std::move(content.Bytes);
    // Between the two locked sections a Remove or an eviction may have dropped the entry, so it is
    // looked up again. If it is gone, the bytes read are still returned but the entry is not
    // re-added.
    QMutexLocker lock(&m_mutex);
    auto it = m_entries.find(name);
    if (!bytes) {
        // Gone or unreadable: forget it.
        if (it != m_entries.end()) {
            m_total -= it->Size;
            m_entries.erase(it);
        }
        return std::nullopt;
    }
    if (it != m_entries.end()) {
        it->LastUse = NowMs();
        SetLastUse(path, it->LastUse);
    }
    return bytes;
}

bool MediaCache::Write(const QString& name, const QByteArray& bytes)
{
    // Because data larger than MaxBytes is refused, a single new entry always fits once older
    // entries are evicted.
    if (!ValidName(name) || m_options.Folder.isEmpty() || bytes.size() > m_options.MaxBytes)
        return false;
    {
        QMutexLocker lock(&m_mutex);
        // The index is loaded before the file appears; a scan after the write would count the new
        // file once from the folder and again below.
        LoadIndexLocked();
    }
    if (!QDir().mkpath(m_options.Folder))
        return false;
    // Written outside the lock under a temporary name of its own and renamed into place.
    const QString path = PathOf(name);
    if (!WriteFileAtomically(path, bytes))
        return false;
    QMutexLocker lock(&m_mutex);
    const qint64 now = NowMs();
    SetLastUse(path, now);
    auto it = m_entries.find(name);
    // When an entry is replaced, its old size is subtracted first, so m_total stays the sum of the
    // indexed sizes.
    if (it != m_entries.end())
        m_total -= it->Size;
    m_entries.insert(name, Entry {bytes.size(), now});
    m_total += bytes.size();
    // The entry just written is spared, so a write is never undone by its own eviction.
    EvictLocked(name);
    return true;
}

void MediaCache::EvictLocked(const QString& keep)
{
    if (m_total <= m_options.MaxBytes)
        return;
    QList<std::pair<qint64, QString>> order;
    order.reserve(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it.key() != keep)
            order.append({it->LastUse, it.key()});
    // Pairs sort by last use, then by name, so the oldest goes first. Example: with a limit of
    // 100, a (40, oldest), b (50) and new c (30) total 120; removing a leaves 80 and eviction
    // stops.
    std::sort(order.begin(), order.end());
    for (const auto& [lastUse, name] : order) {
        if (m_total <= m_options.MaxBytes)
            break;
        QFile::remove(PathOf(name));
        m_total -= m_entries.value(name).Size;
        m_entries.remove(name);
    }
}

void MediaCache::Remove(const QString& name)
{
    if (!ValidName(name) || m_options.Folder.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    LoadIndexLocked();
    // The file is removed even when the index has no entry for it.
    QFile::remove(PathOf(name));
    auto it = m_entries.find(name);
    if (it != m_entries.end()) {
        m_total -= it->Size;
        m_entries.erase(it);
    }
}

bool MediaCache::Contains(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    LoadIndexLocked();
    return m_entries.contains(name);
}

qint64 MediaCache::TotalBytes()
{
    QMutexLocker lock(&m_mutex);
    LoadIndexLocked();
    return m_total;
}

qsizetype MediaCache::EntryCount()
{
    QMutexLocker lock(&m_mutex);
    LoadIndexLocked();
    return m_entries.size();
}

} // namespace pardex
