#pragma once
// The one way this program reads a whole file that comes from outside (customer files, catalogue
// tables): only a regular file is read, or a symbolic link to one. A FIFO, a device, a socket or a
// folder is refused before it is opened, so nothing blocks on a FIFO or reads /dev/zero forever,
// and the size limit counts the bytes actually read, not the size the system reports (0 for the
// files of /proc and for special files).

#include <QByteArray>
#include <QString>

namespace pardex {

struct RegularFileContent {
    QByteArray Bytes;
    // Why the file was not read ("No such file or directory", "it is a FIFO, not a regular file",
    // "the file is larger than 256 MB"); empty on success. It does not name the file.
    QString Error;

    bool Ok() const { return Error.isEmpty(); }
};

// Reads all of path when it is a regular file of at most maxBytes bytes.
RegularFileContent ReadRegularFile(const QString& path, qint64 maxBytes);

// "256 MB", "64 KB" or "100 bytes", for messages about a size limit.
QString SizeLimitText(qint64 bytes);

} // namespace pardex
