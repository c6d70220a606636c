/*
 * Builds a ZIP archive in memory. Each entry is written as a local header followed by its bytes,
 * which are enciphered when a password is given. A matching central-directory record is collected
 * separately for each entry; the directory is appended after the last entry and closed by the end
 * record. CRC-32 values come from one lazily built table, which ZipCrc32 and the cipher's key
 * updates share. A fresh TraditionalCipher is keyed from the password for every entry, so each
 * entry can be deciphered on its own.
 */
#include "catalogue/ArchiveWriter.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <array>

namespace pardex {

namespace {

const std::array<quint32, 256>& CrcTable()
{
    // Built once, on first use, as a function-local static. Entry n is the reflected CRC of the
    // single byte n after eight shift steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

quint32 CrcByte(quint32 crc, quint8 b)
{
    // One table step: the low byte of crc XOR b picks the entry, and that entry is combined with
    // crc shifted right by 8.
    return CrcTable()[(crc ^ b) & 0xFF] ^ (crc >> 8);
}

// The three keys of the traditional PKWARE cipher.
class TraditionalCipher {
public:
    explicit TraditionalCipher(const QByteArray& password)
    {
        for (char c : password)
            Update(quint8(c));
    }
    // The mask depends only on the current third key, and the keys then advance with the plain
    // byte. A reader that deciphers first and then updates with the result therefore stays in
    // step.
    quint8 Encrypt(quint8 plain)
    {
        // In 32 bits: the product of two 16-bit values overflows an int.
        const quint32 temp = (m_k2 | 2) & 0xFFFFu;
        const quint8 mask = quint8((temp * (temp ^ 1u)) >> 8);
        Update(plain);
        return plain ^ mask;
    }

private:
    void Update(quint8 c)
    {
        // The order matters because each key takes the new value of the one before: k0 from the
        // byte, k1 from k0's low byte, k2 from k1's high byte.
        m_k0 = CrcByte(m_k0, c);
        m_k1 = (m_k1 + (m_k0 & 0xFF)) * 134775813u + 1;
        m_k2 = CrcByte(m_k2, quint8(m_k1 >> 24));
    }
    quint32 m_k0 = 0x12345678u;
    quint32 m_k1 = 0x23456789u;
    quint32 m_k2 = 0x34567890u;
};

void Put16(QByteArray& out, quint16 v)
{
    char b[2];
    // ZIP fields are little-endian whatever the host byte order.
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// 1 February 2023, 00:00: the catalogue edition's month, in MS-DOS date and time.
constexpr quint16 DosTime = 0;
// MS-DOS date layout: years since 1980 in bits 9 to 15, the month in bits 5 to 8, the day in bits
// 0 to 4.
constexpr quint16 DosDate = quint16(((2023 - 1980) << 9) | (2 << 5) | 1);

} // namespace

quint32 ZipCrc32(const QByteArray& data, quint32 crc)
{
    // Inverting on entry and on exit makes the result chainable: ZipCrc32(b, ZipCrc32(a)) equals
    // ZipCrc32(a + b), and empty data with crc 0 gives 0.
    crc = ~crc;
    for (char c : data)
        crc = CrcByte(crc, quint8(c));
    return ~crc;
}

QByteArray WriteStoredZip(const QList<ArchiveEntry>& entries, const QByteArray& password)
{
    // The plain format counts entries in 16 bits and offsets in 32 bits.
    qint64 total = 0;
    for (const ArchiveEntry& entry : entries)
        total += entry.Data.size() + 2 * entry.Name.size() * 3 + 100;
    if (entries.size() > 0xFFFF || total > qint64(0xFFFFFFFFu))
        return {};
    const bool encrypted = !password.isEmpty();
    QByteArray out;
    QByteArray central;
    for (const ArchiveEntry& entry : entries) {
        const QByteArray name = entry.Name.toUtf8();
        const quint32 crc = ZipCrc32(entry.Data);
        QByteArray body;
        if (encrypted) {
            // Encryption header: 11 bytes derived from name and content, then the CRC's high byte,
            // by which readers check the password.
            QByteArray header = QCryptographicHash::hash(name + entry.Data, QCryptographicHash::Sha256).left(11);
            header.append(char(crc >> 24));
            // A new cipher per entry restarts the keys from the password, as a reader does for
            // each entry.
            TraditionalCipher cipher(password);
            // The body is the 12 header bytes plus the data; its size is written as the compressed
            // size.
            body.reserve(header.size() + entry.Data.size());
            for (char c : header)
                body.append(char(cipher.Encrypt(quint8(c))));
            for (char c : entry.Data)
                body.append(char(cipher.Encrypt(quint8(c))));
        } else {
            body = entry.Data;
        }
        const quint16 flags = quint16((encrypted ? 0x0001 : 0) | 0x0800); // encrypted; UTF-8 names
        // The offset is taken before the local header is written, so the central record can point
        // back to it.
        const quint32 offset = quint32(out.size());

        Put32(out, 0x04034B50u);
        Put16(out, 20);
        Put16(out, flags);
        Put16(out, 0); // stored
        Put16(out, DosTime);
        Put16(out, DosDate);
        Put32(out, crc);
        // Compressed size is the body, 12 bytes more than the data when encrypted; uncompressed
        // size is the plain data.
        Put32(out, quint32(body.size()));
        Put32(out, quint32(entry.Data.size()));
        Put16(out, quint16(name.size()));
        Put16(out, 0);
        out.append(name);
        out.append(body);

        Put32(central, 0x02014B50u);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, flags);
        Put16(central, 0);
        Put16(central, DosTime);
        Put16(central, DosDate);
        Put32(central, crc);
        Put32(central, quint32(body.size()));
        Put32(central, quint32(entry.Data.size()));
        Put16(central, quint16(name.size()));
        Put16(central, 0); // extra
        Put16(central, 0); // comment
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        Put32(central, 0); // external attributes
        Put32(central, offset);
        central.append(name);
    }
    // The directory follows the last entry. The end record gives its size and offset, and the
    // entry count twice, because this single-disk archive has the same count on this disk and in
    // total.
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    Put32(out, 0x06054B50u);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, quint16(entries.size()));
    Put16(out, quint16(entries.size()));
    Put32(out, quint32(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

} // namespace pardex
