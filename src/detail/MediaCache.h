#pragma once
// The on-disk picture cache: pictures fetched from the web site are kept in the user's cache folder,
// so a product seen once shows its pictures offline and at once afterwards.
//
// - Bounded: when the entries together exceed the size limit (200 MB unless set), the least
//   recently used are removed until they fit again. A read counts as a use; the time of the last
//   use is the entry's modification time, so the order survives a restart.
// - Entries are written whole under a temporary name and renamed into place, so no reader (nor a
//   second running program) ever sees half an entry.
// - Entry names are plain file names of letters, digits, ".", "_" and "-" (MediaCacheName); any
//   other name is refused, so no name can leave the folder.
// - Safe to use from several threads at once.
//
// The cache trusts nothing it reads back: the caller decodes an entry and removes it when that
// fails (a damaged or foreign file).

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

namespace pardex {

class MediaCache {
public:
    static constexpr qint64 DefaultMaxBytes = qint64(200) * 1000 * 1000;

    struct Options {
        Options() = default;
        Options(QString folder, qint64 maxBytes = DefaultMaxBytes, std::function<QDateTime()> now = {})
            : Folder(std::move(folder))
            , MaxBytes(maxBytes)
            , Now(std::move(now))
        {
        }

        QString Folder; // created when missing
        qint64 MaxBytes = DefaultMaxBytes;
        // The clock of "last used"; the system clock unless set (tests set their own).
        std::function<QDateTime()> Now {};
    };

    explicit MediaCache(Options options);

    // The user's picture cache, shared by the program and the command-line tool:
    // $XDG_CACHE_HOME/Orvex/Pardex/media (~/.cache/Orvex/Pardex/media).
    static QString DefaultFolder();
    // True for names the cache accepts.
    static bool ValidName(const QString& name);

    const QString& Folder() const { return m_options.Folder; }
    qint64 MaxBytes() const { return m_options.MaxBytes; }

    // The bytes of an entry, marking it used; nullopt when there is none.
    std::optional<QByteArray> Read(const QString& name);
    // Stores an entry (replacing one of the same name) and then removes the least recently used
    // entries while the cache is over its limit. False when the name is refused, the bytes are
    // larger than the whole limit or the file cannot be written.
    bool Write(const QString& name, const QByteArray& bytes);
    void Remove(const QString& name);
    bool Contains(const QString& name);

    qint64 TotalBytes();
    qsizetype EntryCount();

private:
    struct Entry {
        qint64 Size = 0;
        qint64 LastUse = 0; // ms since 1970
    };

    void LoadIndexLocked();
    void EvictLocked(const QString& keep);
    qint64 NowMs() const;
    QString PathOf(const QString& name) const;

    Options m_options;
    QMutex m_mutex;
    bool m_indexed = false;
    QHash<QString, Entry> m_entries;
    qint64 m_total = 0;
};

} // namespace pardex
