#pragma once
// Test archives made the way the maker makes them: Info-ZIP `zip -P` (traditional PKWARE
// encryption, deflated entries), run with an argument list.

#include "catalogue/OfflineArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {

using ZipEntries = QList<QPair<QString, QByteArray>>;

// Creates archivePath with the entries (names may contain "/" folders); an empty password makes
// an unencrypted archive. Returns false, with a test failure, when zip fails.
inline bool MakeZip(const QString& archivePath, const QString& password, const ZipEntries& entries)
{
    QTemporaryDir staging;
    QStringList names;
    for (const auto& [name, bytes] : entries) {
        const QString path = staging.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            ADD_FAILURE() << "cannot stage " << name.toStdString();
            return false;
        }
        names << name;
    }
    QFile::remove(archivePath);
    QDir().mkpath(QFileInfo(archivePath).absolutePath());
    QStringList args {"-q", "-X"};
    if (!password.isEmpty())
        args << "-P" << password;
    args << QFileInfo(archivePath).absoluteFilePath() << names;
    QProcess zip;
    zip.setWorkingDirectory(staging.path());
    zip.start(QStringLiteral("zip"), args);
    if (!zip.waitForFinished(30000) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0) {
        ADD_FAILURE() << "zip failed: " << zip.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// Some bytes that deflate poorly, so that damage in the middle of an entry hits compressed data.
inline QByteArray NoiseBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = char(seed >> 24);
    }
    return bytes;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives a ZIP archive (without a comment) the wanted fingerprint by appending an archive comment
// of eight bytes chosen for it. The fingerprint is linear over GF(2) in the bytes hashed, so the
// comment bytes follow from a small system of equations. Works for archives under 64 KiB.
inline QByteArray WithFingerprint(QByteArray zip, std::uint32_t wanted)
{
    constexpr int CommentSize = 8;
    if (zip.size() < 22 || zip.size() + CommentSize > 65536 || !zip.mid(zip.size() - 22, 4).startsWith("PK\x05\x06"))
        return {};
    zip[zip.size() - 2] = char(CommentSize); // comment length, little endian
    zip[zip.size() - 1] = 0;
    const auto hashWith = [&](std::uint64_t bits) {
        QByteArray bytes = zip;
        for (int i = 0; i < CommentSize; ++i)
            bytes.append(char((bits >> (8 * i)) & 0xFF));
        return ArchiveFingerprintOfBytes(bytes);
    };
    const std::uint32_t base = hashWith(0);
    // Gaussian elimination: rows are pivot bit -> (combined effect, combination of comment bits).
    QList<QPair<std::uint32_t, std::uint64_t>> pivots(32, {0, 0});
    for (int j = 0; j < 8 * CommentSize; ++j) {
        std::uint32_t effect = hashWith(std::uint64_t(1) << j) ^ base;
        std::uint64_t combination = std::uint64_t(1) << j;
        for (int bit = 31; bit >= 0 && effect; --bit) {
            if (!((effect >> bit) & 1))
                continue;
            if (pivots[bit].first == 0) {
                pivots[bit] = {effect, combination};
                break;
            }
            effect ^= pivots[bit].first;
            combination ^= pivots[bit].second;
        }
    }
    std::uint32_t rest = wanted ^ base;
    std::uint64_t comment = 0;
    for (int bit = 31; bit >= 0; --bit) {
        if (!((rest >> bit) & 1))
            continue;
        if (pivots[bit].first == 0)
            return {};
        rest ^= pivots[bit].first;
        comment ^= pivots[bit].second;
    }
    for (int i = 0; i < CommentSize; ++i)
        zip.append(char((comment >> (8 * i)) & 0xFF));
    return zip;
}

} // namespace pardex::test
