/*
 * Replaces a file's content through a temporary file beside it: Open checks the target and creates
 * the temporary, Write appends to it, and Commit syncs, closes and renames it over the target.
 * Every failure goes through Fail, which keeps the first reason in m_error and discards the
 * temporary, so once a step has failed, later Open, Write and Commit calls fail too. The steps
 * must be called in that order; WriteFileAtomically chains all three. FileKindOfMode and
 * SpecialFileKind name the refused file types for messages.
 */
#include "platform/SafeFileWriter.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pardex {

// An empty result means a regular file; a type that none of the tests below match falls through to
// "a special file".
QString FileKindOfMode(unsigned mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

namespace {

// Gives the folder used for the temporary name and for the folder sync: "a/b" gives "a", "/b"
// gives "/", and a bare "b" gives ".", so the temporary file always lands beside the target.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

QString SpecialFileKind(const QString& path)
{
    struct stat st { };
    // stat follows symbolic links, so a link to a FIFO reports "a FIFO"; a path that is missing or
    // cannot be examined gives an empty result, just as a regular file does.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return FileKindOfMode(st.st_mode);
}

SafeFileWriter::SafeFileWriter(QString path)
    : m_path(std::move(path))
{
}

SafeFileWriter::~SafeFileWriter()
{
    // A writer dropped without Commit leaves no temporary file behind. After a successful Commit,
    // both the descriptor and the temporary name are already cleared, so this does nothing.
    Discard();
}

bool SafeFileWriter::Fail(const QString& reason)
{
    // Only the first reason is kept, so a later call on a failed writer cannot replace the real
    // cause with "the file is not open".
    if (m_error.isEmpty())
        m_error = reason;
    Discard();
    return false;
}

bool SafeFileWriter::FailWithErrno(int error)
{
    return Fail(qt_error_string(error));
}

bool SafeFileWriter::Open()
{
    // A writer is opened once: a second Open, or one after any failure, fails and discards a
    // temporary file already made.
    if (m_fd >= 0 || !m_error.isEmpty())
        return Fail(QStringLiteral("the file is already open"));
    if (m_path.isEmpty())
        return Fail(QStringLiteral("no file name was given"));
    const std::string path = QFile::encodeName(m_path).toStdString();
    m_target = path;

    struct stat link { };
    struct stat st { };
    // lstat examines the name itself, so a symbolic link is seen as a link here; any error other
    // than a missing file, such as a folder without search permission, stops the write.
    const bool exists = ::lstat(path.c_str(), &link) == 0;
    if (!exists && errno != ENOENT)
        return FailWithErrno(errno);
    if (exists && S_ISLNK(link.st_mode)) {
        // A link whose target is missing is refused rather than replaced by a regular file.
        if (::stat(path.c_str(), &st) != 0)
            return Fail(errno == ENOENT ? QStringLiteral("it is a symbolic link to a file that does not exist")
                                        : qt_error_string(errno));
        char resolved[PATH_MAX];
        // realpath gives the final file, so the rename replaces that file and leaves the link in
        // place, and the temporary goes into that file's folder.
        if (::realpath(path.c_str(), resolved) == nullptr)
            return FailWithErrno(errno);
        m_target = resolved;
    } else {
        st = link;
    }

    if (exists) {
        const QString kind = FileKindOfMode(st.st_mode);
        if (!kind.isEmpty())
            return Fail(QStringLiteral("it is %1, not a regular file").arg(kind));
        // The bits are tested first because access() grants root write access even without any
        // write bit; access() then catches a file this user may not write.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return Fail(QStringLiteral("the file is read-only"));
        if (::access(m_target.c_str(), W_OK) != 0)
            return Fail(
                errno == EACCES ? QStringLiteral("the file is read-only for this user") : qt_error_string(errno));
        if (st.st_nlink > 1)
            return Fail(QStringLiteral("the file has %1 names (hard links); replacing it would separate them")
                            .arg(qulonglong(st.st_nlink)));
    }

    // A new name beside the target, so the final rename stays on one file system. Created with
    // 0666 so that a new file gets the umask's permissions; a replaced file gets its own below.
    const std::string folder = FolderOf(m_target);
    std::string base(1, '.');
    base += BaseNameOf(m_target);
    // Up to 100 random names are tried. O_EXCL makes a taken name fail with EEXIST and try the
    // next one, while any other error ends at once. Example: the target /data/list.csv gives a
    // name like /data/.list.csv.k3x9q1.tmp.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "/" + base + "."
            + QString::number(QRandomGenerator::global()->generate(), 36).toStdString() + ".tmp";
        m_fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            break;
        }
        if (errno != EEXIST)
            return Fail(QStringLiteral("cannot create a file in the folder \"%1\": %2")
                            .arg(QFile::decodeName(folder.c_str()), qt_error_string(errno)));
    }
    if (m_fd < 0)
        return Fail(QStringLiteral("cannot find a free temporary name in the folder"));

    // Only a replaced file takes on the old owner, group and mode. An fchown refused with EPERM is
    // accepted, so the new file then keeps the writer's own owner.
    if (exists) {
        // Owner first: changing the owner clears set-user-ID bits that fchmod then restores.
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0 && errno != EPERM)
            return FailWithErrno(errno);
        // Masking with 07777 keeps the permission, set-ID and sticky bits and drops the file-type
        // bits of st_mode.
        if (::fchmod(m_fd, st.st_mode & 07777) != 0)
            return FailWithErrno(errno);
    }
    return true;
}

bool SafeFileWriter::Write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return Fail(QStringLiteral("the file is not open"));
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    // write may accept fewer bytes than asked, so the loop advances by what it took. EINTR retries
    // the same call.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FailWithErrno(errno);
        }
        // Without this check, a write returning 0 would loop forever with left unchanged.
        if (n == 0)
            return Fail(QStringLiteral("the system accepted no more bytes"));
        data += n;
        left -= n;
    }
    return true;
}

bool SafeFileWriter::Commit()
{
    if (m_fd < 0)
        return Fail(m_error.isEmpty() ? QStringLiteral("the file is not open") : m_error);
    // The content reaches the disk before the name points at it. A failure here discards the
    // temporary, and the target keeps its old content.
    if (::fsync(m_fd) != 0)
        return FailWithErrno(errno);
    // m_fd is cleared before close, so Discard never closes the same descriptor a second time
    // after a failed close.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return FailWithErrno(errno);
    // The rename is the one step that switches the target to the new content. If it fails, Fail
    // still removes the temporary.
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return FailWithErrno(errno);
    // The name is cleared at once, so that the destructor's Discard does not unlink the path that
    // now holds the new content.
    m_temporary.clear();
    // Make the rename itself durable; a folder that cannot be synced does not undo the write.
    const int dir = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void SafeFileWriter::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error)
{
    SafeFileWriter writer(path);
    // && stops at the first false, so Write and Commit run only after the previous step succeeded.
    // Fail has already removed the temporary by then.
    const bool ok = writer.Open() && writer.Write(bytes) && writer.Commit();
    if (!ok && error)
        *error = writer.ErrorString();
    return ok;
}

} // namespace pardex
