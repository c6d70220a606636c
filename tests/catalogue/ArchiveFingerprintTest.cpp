// ArchiveFingerprint: known answers, computed independently of this code.

#include "catalogue/ArchiveTestSupport.h"
#include "catalogue/OfflineArchive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

QByteArray Pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7) % 251);
    return bytes;
}

TEST(ArchiveFingerprint, KnownAnswers)
{
    // A file of 70,000 bytes whose last 65,536 bytes hash to 1,234 (below 10,000), so the whole
    // file is hashed: the last eight bytes were chosen for that.
    QByteArray weakTail = Pattern(70000 - 8);
    weakTail.append(QByteArray("\xFB\x19\x15\x16\x31\x00\x00\x00", 8));

    const struct {
        const char* what;
        QByteArray bytes;
        std::uint32_t fingerprint;
    } cases[] = {
        {"one byte", "a", 349220u},
        {"three bytes", "abc", 1430719653u},
        {"a word", "Pardex", 882455807u},
        {"100,000 bytes: only the last 65,536 count", Pattern(100000), 1194628675u},
        {"weak tail: the whole file counts", weakTail, 1594507320u},
        {"empty file", QByteArray(), 0u},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("archive"));
        ASSERT_TRUE(WriteAll(path, c.bytes));
        EXPECT_EQ(ArchiveFingerprint(path), c.fingerprint) << c.what;
    }
    EXPECT_EQ(ArchiveFingerprint(dir.filePath(QStringLiteral("missing"))), 0u);
    EXPECT_EQ(ArchiveFingerprint(dir.path()), 0u); // a folder cannot be read as a file
}

} // namespace
} // namespace pardex::test
