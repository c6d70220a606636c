/*
 * Reads a whole file into memory only if it is a regular file no larger than maxBytes. The path is
 * checked before opening and the open descriptor is checked again with fstat. The buffer grows to
 * at most maxBytes + 1, so one extra byte shows that a file is too large, whatever size it
 * reports. Each failure returns empty bytes with a readable reason.
 */
#include "platform/RegularFileReader.h"

#include "platform/SafeFileWriter.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pardex {

namespace {

RegularFileContent Failed(const QString& reason)
{
    return RegularFileContent {{}, reason};
}

QString NotRegular(const QString& kind)
{
    return QStringLiteral("it is %1, not a regular file").arg(kind);
}

} // namespace

// 10485760 gives "10 MB", 2048 gives "2 KB", and 1536 gives "1536 bytes" because it is not a whole
// number of kilobytes.
QString SizeLimitText(qint64 bytes)
{
    if (bytes >= (1 << 20) && bytes % (1 << 20) == 0)
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bytes >> 10);
    return QStringLiteral("%1 bytes").arg(bytes);
}

RegularFileContent ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    // Look before opening: opening a FIFO blocks and opening some devices has effects.
    const QString kind = SpecialFileKind(path);
    if (!kind.isEmpty())
        return Failed(NotRegular(kind));

    // O_NONBLOCK keeps a FIFO swapped in after the check from blocking the open. O_NOCTTY keeps a
    // terminal from becoming the controlling one. O_CLOEXEC keeps the descriptor out of child
    // processes.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Failed(qt_error_string(errno));
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};

    // The path may have been replaced between the look and the open.
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return Failed(qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return Failed(NotRegular(FileKindOfMode(st.st_mode)));

    RegularFileContent result;
    // The reported size is clamped to [0, maxBytes], and the extra byte lets the final read return
    // 0 without growing the buffer. The 4096 minimum covers files that report size 0: a 100-byte
    // file gets 4096 bytes, and a 300 KB file under a 1 MB limit gets 300 KB + 1.
    const qint64 expected = std::clamp<qint64>(st.st_size, 0, maxBytes) + 1;
    result.Bytes.resize(qsizetype(std::max<qint64>(expected, 4096)));
    qint64 total = 0;
    for (;;) {
        // The buffer grows only when full, doubling but never past maxBytes + 1. A full buffer
        // already holding more than maxBytes means the file is too large.
        if (total == result.Bytes.size()) {
            if (total > maxBytes)
                return Failed(QStringLiteral("the file is larger than %1").arg(SizeLimitText(maxBytes)));
            result.Bytes.resize(qsizetype(std::min<qint64>(total * 2, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, result.Bytes.data() + total, size_t(result.Bytes.size() - total));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failed(qt_error_string(errno));
        }
        if (n == 0)
            break;
        total += n;
    }
    // Catches a file over the limit that ended before filling the buffer, which happens when the
    // 4096-byte minimum exceeds maxBytes + 1.
    if (total > maxBytes)
        return Failed(QStringLiteral("the file is larger than %1").arg(SizeLimitText(maxBytes)));
    result.Bytes.resize(qsizetype(total));
    // The capacity is released only when it exceeds the content by more than a quarter plus 4096
    // bytes.
    if (result.Bytes.capacity() > total + total / 4 + 4096)
        result.Bytes.squeeze();
    return result;
}

} // namespace pardex
