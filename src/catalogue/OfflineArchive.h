#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

struct zip;

namespace pardex {

// One open offline archive (pictures, data sheets or catalogue documents): a ZIP archive whose
// entries are protected with the traditional PKWARE password scheme. It stays open, read-only,
// for the life of the object. Not thread-safe: used from the GUI thread only.
class OfflineArchive {
public:
    // Opens the archive and proves the password by reading its smallest encrypted entry to the
    // end (the password check of the format is a single byte, so a wrong password can pass the
    // open and fail only while reading). Returns nullptr if the file is missing, damaged, not a
    // ZIP archive, or the password is wrong.
    static std::unique_ptr<OfflineArchive> Open(const QString& path, const QString& password);

    ~OfflineArchive();
    OfflineArchive(const OfflineArchive&) = delete;
    OfflineArchive& operator=(const OfflineArchive&) = delete;

    const QString& Path() const { return m_path; }
    QStringList EntryNames() const;
    // Entry names are matched exactly first, then without regard to case.
    bool Contains(const QString& entryName) const;
    // The whole content of an entry; nullopt if it is missing, too large or cannot be read
    // completely with a matching checksum.
    std::optional<QByteArray> Read(const QString& entryName) const;

    // What a damaged entry (checksum mismatch, broken compressed data, an entry cut short) does
    // to the archive: nothing beyond that entry (an archive that belongs to the release), or,
    // for a copy the program made and can make again, the archive is no longer read and its
    // file is removed, so that the next start copies it afresh.
    enum class DamagePolicy { KeepReading, DiscardFile };
    void SetDamagePolicy(DamagePolicy policy) { m_damagePolicy = policy; }
    // Whether a read found damaged data.
    bool Damaged() const { return m_damaged; }

    // Entries larger than this are never read into memory (a damaged directory may claim any size).
    static constexpr std::uint64_t MaxEntrySize = 512u * 1024u * 1024u;

private:
    OfflineArchive(zip* archive, QString path);
    std::int64_t Locate(const QString& entryName) const;
    std::optional<QByteArray> ReadIndex(std::uint64_t index) const;
    void MarkDamaged() const;

    zip* m_zip = nullptr;
    QString m_path;
    DamagePolicy m_damagePolicy = DamagePolicy::KeepReading;
    mutable bool m_damaged = false;
};

// The fingerprint by which the program recognises its picture archive: h starts at 5381 and for
// each byte c becomes ((h AND 0x1FFFFFF) shl 6) XOR h XOR c, in 32-bit arithmetic, over the last
// 65,536 bytes of the file; when that is below 10,000 the whole file is hashed instead. 0 when the
// file cannot be read or is empty.
std::uint32_t ArchiveFingerprint(const QString& path);
// The same hash over bytes already in memory (all of them).
std::uint32_t ArchiveFingerprintOfBytes(const QByteArray& bytes, std::uint32_t seed = 5381);

// What the picture-archive refresh did.
enum class PictureArchiveRefresh {
    NoCopy, // no archive beside the program and no current copy
    Current, // the copy in the user data folder has the expected fingerprint
    Copied, // the archive beside the program was copied over the user's copy
    CopyFailed, // copying failed; whatever copy was there is left as it was
};

// Keeps the user's copy of the picture archive current: when the copy at userCopy does not have
// the expected fingerprint and the archive at programArchive exists, copies it there through a
// temporary file that is renamed into place, so no reader ever sees half a copy. The user data
// folder is created when missing. An empty programArchive means there is no archive beside the
// program.
PictureArchiveRefresh RefreshPictureArchive(
    const QString& programArchive, const QString& userCopy, std::uint32_t expectedFingerprint);

// Finds a file by name in a folder, the exact spelling first, then without regard to case.
// Returns its path, or an empty string.
QString FindFileInFolder(const QString& folder, const QString& fileName);

} // namespace pardex
