#pragma once
// Writes ZIP archives in the form the offline archives take: every entry stored (pictures and PDF
// files are compressed already) and protected with the traditional PKWARE password scheme, which
// is what the program's archive reader opens. Used to build the demo picture archive and by tests.
//
// The output is a pure function of the entries and the password: the 12-byte encryption header of
// an entry is derived from its name and content instead of a random source, and every entry carries
// the same fixed time stamp, so that a build produces the same archive (and fingerprint) each time.
// The traditional scheme protects against casual reading only; it is the format's, not a secret.

#include <QByteArray>
#include <QList>
#include <QString>

namespace pardex {

struct ArchiveEntry {
    QString Name; // with "/" as the folder separator
    QByteArray Data;
};

// The whole archive. An empty password writes the entries unencrypted. Empty when the entries
// do not fit the plain format (more than 65,535 entries or 4 GiB).
QByteArray WriteStoredZip(const QList<ArchiveEntry>& entries, const QByteArray& password);

// The CRC-32 of the ZIP format (polynomial 0xEDB88320).
quint32 ZipCrc32(const QByteArray& data, quint32 crc = 0);

} // namespace pardex
