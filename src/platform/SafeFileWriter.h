#pragma once
// The one way this program writes a file. The new content goes to a temporary file beside the
// target; every write, the flush to disk and the close are checked, and only when all of them
// succeeded does the temporary file take the target's place (one rename). On any failure the
// temporary file is removed and the target keeps every byte it had.
//
// Before anything is written the target is checked:
// - a target that exists and is not a regular file (a folder, FIFO, device, socket, or a symbolic
//   link to one) is refused: renaming over it would silently put a regular file in its place;
// - a read-only file (no write permission bit at all, or one the user may not write) is refused,
//   also for root, whom the permission bits would not stop;
// - a file with more than one name (hard links) is refused: replacing it would leave the other
//   names with the old content, and writing it in place could not keep the old content on failure;
// - a symbolic link to a regular file is followed: the file it points to is replaced, the link stays.
// A replaced file keeps its permission bits, and its owner and group where the system permits;
// a new file gets the usual permissions (0666 less the umask).
//
// Failure reasons are the system's own texts ("No space left on device", "Permission denied") or
// a sentence saying what was refused; they never name the file, so callers put them after it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>

namespace pardex {

class SafeFileWriter {
public:
    explicit SafeFileWriter(QString path);
    ~SafeFileWriter(); // discards what was not committed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Checks the target and creates the temporary file; false (with ErrorString) when refused.
    bool Open();
    // Writes all of bytes; false after the first failure (later calls fail too).
    bool Write(QByteArrayView bytes);
    // Flushes to disk, closes and puts the new file in place; false leaves the target unchanged.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

    const QString& Path() const { return m_path; }
    // The reason of the first failure; empty while nothing failed.
    const QString& ErrorString() const { return m_error; }

private:
    bool Fail(const QString& reason);
    bool FailWithErrno(int error);

    QString m_path;
    std::string m_target; // the file replaced in the end (a symbolic link resolved)
    std::string m_temporary;
    int m_fd = -1;
    QString m_error;
};

// Writes bytes as the whole content of path through SafeFileWriter. On failure returns false and
// sets *error (when given) to the reason.
bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// What a path names when it is not a regular file ("a folder", "a FIFO", "a device", "a socket"),
// for messages; empty for a regular file or a path that does not exist.
QString SpecialFileKind(const QString& path);
// The same for a file type taken from stat's st_mode.
QString FileKindOfMode(unsigned mode);

} // namespace pardex
