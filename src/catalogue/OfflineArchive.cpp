/*
 * Wraps a read-only libzip handle for password-protected offline archives and adds helpers that
 * keep the user's picture-archive copy current. Open checks the file, sets the password and proves
 * it by reading one encrypted entry. Read then locates entries by name, and ReadIndex pulls each
 * entry whole, enforcing a size limit and the checksum. A damaged read flags the object through
 * MarkDamaged, which under DiscardFile also deletes the file and blocks all later reads.
 * RefreshPictureArchive compares the user copy's fingerprint with the expected one and, when they
 * differ, copies the program's archive over it.
 */
#include "catalogue/OfflineArchive.h"

#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace pardex {

// ---- archive ----

OfflineArchive::OfflineArchive(zip* archive, QString path)
    : m_zip(archive)
    , m_path(std::move(path))
{
}

OfflineArchive::~OfflineArchive()
{
    if (m_zip)
        zip_discard(m_zip); // read-only: nothing to write back
}

std::unique_ptr<OfflineArchive> OfflineArchive::Open(const QString& path, const QString& password)
{
    // Anything but an existing regular file, a folder included, is refused before libzip is
    // involved.
    if (!QFileInfo(path).isFile())
        return nullptr;
    int error = 0;
    // ZIP_CHECKCONS rejects archives whose central directory disagrees with the local headers.
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return nullptr;
    // The object owns the handle from here on, so every later early return closes it through the
    // destructor.
    std::unique_ptr<OfflineArchive> result(new OfflineArchive(archive, path));
    const QByteArray secret = password.toUtf8();
    // An empty password clears the default password instead of setting an empty one.
    if (zip_set_default_password(archive, secret.isEmpty() ? nullptr : secret.constData()) != 0)
        return nullptr;

    // Prove the password on the smallest encrypted entry.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        return nullptr;
    std::optional<zip_uint64_t> probe;
    zip_uint64_t probeSize = 0;
    // Entries without encryption or size information are skipped, so an archive with no encrypted
    // entry opens with no password check at all.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0)
            return nullptr;
        if (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || st.encryption_method == ZIP_EM_NONE)
            continue;
        if (!(st.valid & ZIP_STAT_SIZE))
            continue;
        if (!probe || st.size < probeSize) {
            probe = zip_uint64_t(i);
            probeSize = st.size;
        }
    }
    // The probe runs before SetDamagePolicy can be called, so it reads under KeepReading and never
    // deletes the file; the bytes it reads are discarded.
    if (probe && !result->ReadIndex(*probe))
        return nullptr;
    return result;
}

QStringList OfflineArchive::EntryNames() const
{
    QStringList names;
    // A negative count from libzip skips the loop and yields an empty list.
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            names << QString::fromUtf8(name);
    return names;
}

std::int64_t OfflineArchive::Locate(const QString& entryName) const
{
    const QByteArray name = entryName.toUtf8();
    // The exact search runs first, so when names differ only in case the exactly spelled entry
    // wins.
    const zip_int64_t exact = zip_name_locate(m_zip, name.constData(), ZIP_FL_ENC_GUESS);
    if (exact >= 0)
        return exact;
    return zip_name_locate(m_zip, name.constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
}

bool OfflineArchive::Contains(const QString& entryName) const
{
    return Locate(entryName) >= 0;
}

std::optional<QByteArray> OfflineArchive::Read(const QString& entryName) const
{
    // Once a DiscardFile archive is found damaged, every later read fails, even of intact entries.
    if (m_damaged && m_damagePolicy == DamagePolicy::DiscardFile)
        return std::nullopt;
    const std::int64_t index = Locate(entryName);
    if (index < 0)
        return std::nullopt;
    return ReadIndex(std::uint64_t(index));
}

std::optional<QByteArray> OfflineArchive::ReadIndex(std::uint64_t index) const
{
    zip_stat_t st;
    // The size cap is checked before allocating, because the buffer is sized from the directory's
    // claim.
    if (zip_stat_index(m_zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > MaxEntrySize)
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(m_zip, index, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    qsizetype done = 0;
    bool ok = true;
    bool damaged = false;
    while (done < bytes.size()) {
        const zip_int64_t n = zip_fread(file, bytes.data() + done, zip_uint64_t(bytes.size() - done));
        if (n <= 0) {
            ok = false; // an error (wrong password, zlib, CRC) or an entry shorter than declared
            // Zero bytes before the declared size means the entry ended early, which counts as
            // damage; a negative result is classified by its error code below.
            damaged = n == 0;
            break;
        }
        done += qsizetype(n);
    }
    if (ok) {
        // libzip checks the CRC when it reaches the end of the entry: read once more to get there.
        char extra = 0;
        // Success needs exactly zero here: one more byte means the entry is longer than declared,
        // and -1 reports a failure such as the checksum.
        ok = zip_fread(file, &extra, 1) == 0;
    }
    if (!ok && !damaged) {
        // Only codes for corrupt or truncated data mark the archive damaged; any other failure
        // only fails this read.
        switch (zip_error_code_zip(zip_file_get_error(file))) {
        case ZIP_ER_CRC:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA:
        case ZIP_ER_INCONS:
        case ZIP_ER_EOF:
            damaged = true;
            break;
        default:
            break;
        }
    }
    zip_fclose(file);
    if (damaged)
        MarkDamaged();
    if (!ok)
        return std::nullopt;
    return bytes;
}

void OfflineArchive::MarkDamaged() const
{
    // The flag makes this run once, so the file is removed at most one time.
    if (m_damaged)
        return;
    m_damaged = true;
    if (m_damagePolicy == DamagePolicy::DiscardFile)
        QFile::remove(m_path);
}

// ---- fingerprint ----

std::uint32_t ArchiveFingerprintOfBytes(const QByteArray& bytes, std::uint32_t seed)
{
    std::uint32_t h = seed;
    for (const char c : bytes)
        h = ((h & 0x1FFFFFFu) << 6) ^ h ^ std::uint32_t(static_cast<unsigned char>(c));
    return h;
}

std::uint32_t ArchiveFingerprint(const QString& path)
{
    constexpr qint64 TailSize = 65536;
    constexpr std::uint32_t Seed = 5381;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file.size();
    if (size <= 0)
        return 0;
    // A file larger than 64 KiB is read from its last 65,536 bytes only.
    if (size > TailSize && !file.seek(size - TailSize))
        return 0;
    const QByteArray tail = file.read(TailSize);
    if (tail.isEmpty())
        return 0;
    std::uint32_t h = ArchiveFingerprintOfBytes(tail, Seed);
    // A file no larger than the tail was already hashed whole, so only a large file whose tail
    // value is under 10,000 is hashed again.
    if (h >= 10000 || size <= TailSize)
        return h;
    // A weak tail value: hash the whole file instead, in pieces.
    if (!file.seek(0))
        return 0;
    // Chaining h through the chunks gives the same value as one pass over the whole file.
    h = Seed;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            return 0;
        h = ArchiveFingerprintOfBytes(chunk, h);
    }
    return h;
}

// ---- refresh copy ----

namespace {
bool CopyThroughTemporaryFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Creates the user data folder and any missing parents before writing.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    SafeFileWriter out(target);
    if (!out.Open())
        return false;
    // Copies in 1 MiB pieces; a read error or a failed write returns before Commit is reached.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!out.Write(QByteArrayView(buffer.constData(), n)))
            return false;
    }
    // The result of Commit decides between Copied and CopyFailed.
    return out.Commit();
}
} // namespace

PictureArchiveRefresh RefreshPictureArchive(
    const QString& programArchive, const QString& userCopy, std::uint32_t expectedFingerprint)
{
    const bool beside = !programArchive.isEmpty() && QFileInfo(programArchive).isFile();
    // A missing user copy gets fingerprint 0, which never counts as current.
    const std::uint32_t fingerprint = QFileInfo(userCopy).isFile() ? ArchiveFingerprint(userCopy) : 0;
    // The current-copy check comes first, so a matching copy is kept even when no archive lies
    // beside the program.
    if (fingerprint != 0 && fingerprint == expectedFingerprint)
        return PictureArchiveRefresh::Current;
    if (!beside)
        return PictureArchiveRefresh::NoCopy;
    return CopyThroughTemporaryFile(programArchive, userCopy) ? PictureArchiveRefresh::Copied
                                                              : PictureArchiveRefresh::CopyFailed;
}

QString FindFileInFolder(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    // An empty folder name is refused explicitly, because QDir would take it as the current
    // directory.
    if (folder.isEmpty() || !dir.exists())
        return {};
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    // The listing is sorted by name, so among several case variants the first in that order is
    // returned.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

} // namespace pardex
