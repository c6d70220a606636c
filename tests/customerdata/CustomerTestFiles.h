#pragma once
// What the customer-data tests share: the fixed cipher keys of the test user and the writing of a
// customer file into a test folder.

#include "customerdata/CipherKeys.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace pardex::test {

// The keys of the test user; the tests encipher with them and read back with them.
inline CipherKeys TestKeys()
{
    CipherKeys k;
    k.UserKey = 1534;
    k.DomainKey = 8072;
    k.EverybodyKey = 5821;
    k.InternalKey = 7394;
    return k;
}

// Writes bytes as they are; false when the file cannot be written.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes text as UTF-8 with a byte-order mark, the encoding customer files usually come in.
inline bool WriteUtf8BomFile(const QString& path, const QString& text)
{
    return WriteFileBytes(path, "\xEF\xBB\xBF" + text.toUtf8());
}

} // namespace pardex::test
