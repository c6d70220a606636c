// Offline archives made with Info-ZIP `zip -P`: reading, wrong passwords and damage.

#include "catalogue/OfflineArchive.h"
#include "catalogue/ArchiveTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

namespace pardex::test {
namespace {

// Password for every encrypted archive here. The wrong-password test varies it by one letter, by
// case, by emptiness, by an extra character, or replaces it entirely.
constexpr const char* Password = "kvrax";

class OfflineArchiveTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Writes a three-entry ZIP of NoiseBytes, so each read can be compared byte for byte with
    // NoiseBytes called with the same arguments. Sizes 3000, 2000 and 40000 make sym/12345678.png
    // the smallest entry and the pic entry the largest.
    QString MakePictureArchive(const QString& name, const QString& password = Password)
    {
        const QString path = Path(name);
        // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions can only be used
        // in functions returning void.
        EXPECT_TRUE(MakeZip(path, password,
            {{"SI1/0123456789ABCDEF0123456789ABCDEF.png", NoiseBytes(3000, 1)},
                {"sym/12345678.png", NoiseBytes(2000, 2)},
                {"pic/FEDCBA9876543210FEDCBA9876543210.jpg", NoiseBytes(40000, 3)}}));
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(OfflineArchiveTest, ReadsEntriesOfAnInfoZipArchiveWithThePassword)
{
    const QString path = MakePictureArchive("202302.PIC");
    const auto archive = OfflineArchive::Open(path, Password);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->EntryNames().size(), 3);
    EXPECT_EQ(archive->Read("sym/12345678.png"), NoiseBytes(2000, 2));
    EXPECT_EQ(archive->Read("pic/FEDCBA9876543210FEDCBA9876543210.jpg"), NoiseBytes(40000, 3));
    // Entry names are found without regard to case as well.
    EXPECT_TRUE(archive->Contains("si1/0123456789abcdef0123456789abcdef.PNG"));
    EXPECT_EQ(archive->Read("SYM/12345678.PNG"), NoiseBytes(2000, 2));
    EXPECT_FALSE(archive->Contains("sym/99999999.png"));
    EXPECT_FALSE(archive->Read("sym/99999999.png"));
}

TEST_F(OfflineArchiveTest, UnencryptedArchiveOpensWhateverThePassword)
{
    const QString path = Path("plain.zip");
    // An empty password builds an unencrypted archive. Open still receives the real password and
    // must succeed regardless.
    ASSERT_TRUE(MakeZip(path, {}, {{"PDF.TXT", "PDF\r\n"}}));
    const auto archive = OfflineArchive::Open(path, Password);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Read("PDF.TXT"), QByteArray("PDF\r\n"));
}

TEST_F(OfflineArchiveTest, WrongPasswordsAreRejectedAtOpen)
{
    const QString path = MakePictureArchive("202302.PIC");
    for (const QString password : {"kvray", "KVRAX", "", "kvraxx", "password"})
        EXPECT_FALSE(OfflineArchive::Open(path, password)) << password.toStdString();
}

// The format checks a password against one byte, so about one wrong password in 256 passes
// zip_fopen and fails only while reading. Such a password must not make the archive usable.
TEST_F(OfflineArchiveTest, WrongPasswordThatPassesTheOneByteCheckIsRejected)
{
    const QString path = MakePictureArchive("202302.PIC");
    // Opens the archive directly with libzip to search for a wrong password that zip_fopen
    // accepts. With about one in 256 passing, finding none in 20000 tries is practically
    // impossible.
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(za, nullptr);
    const zip_int64_t probe = zip_name_locate(za, "sym/12345678.png", 0); // the smallest entry
    ASSERT_GE(probe, 0);
    QString sneaky;
    for (int i = 0; i < 20000 && sneaky.isEmpty(); ++i) {
        const QByteArray candidate = "w" + QByteArray::number(i);
        // Only the open is tried. A candidate that gets this far passed the one-byte header check,
        // which is all this search needs.
        if (zip_file_t* f = zip_fopen_index_encrypted(za, zip_uint64_t(probe), 0, candidate.constData())) {
            zip_fclose(f);
            sneaky = QString::fromLatin1(candidate);
        }
    }
    // zip_discard closes without writing anything back, which is all a read-only probe needs.
    zip_discard(za);
    ASSERT_FALSE(sneaky.isEmpty()) << "no wrong password passed the one-byte check";
    // Open is expected to reject the password even though libzip's open accepted it.
    EXPECT_FALSE(OfflineArchive::Open(path, sneaky)) << sneaky.toStdString();
}

TEST_F(OfflineArchiveTest, DamagedArchivesDoNotOpen)
{
    const struct {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
    } cases[] = {
        {"empty file", [](QByteArray) { return QByteArray(); }},
        {"not a ZIP archive", [](QByteArray) { return QByteArray("This is not an archive.\r\n").repeated(40); }},
        {"cut short", [](QByteArray b) { return b.left(b.size() - 40); }},
        {"cut in half", [](QByteArray b) { return b.left(b.size() / 2); }},
        {"central directory disagrees with local headers",
            [](QByteArray b) {
                // Rename the first entry in the central directory only.
                const qsizetype cd = b.indexOf("PK\x01\x02");
                // The file name starts 46 bytes into a central directory header, so this flips bit
                // 0x20 of the first entry's first character. That changes its case in the central
                // directory only. Look-ups ignore case, so the change matters only because the two
                // headers no longer agree.
                b[cd + 46] = char(b[cd + 46] ^ 0x20);
                return b;
            }},
        {"compressed data of the smallest entry overwritten",
            [](QByteArray b) {
                // The first occurrence of a name is in its local header; the entry data follows it.
                const qsizetype at = b.indexOf("sym/12345678.png");
                // 16 is the length of the name, so the XOR covers 40 bytes starting 200 bytes
                // after the name's end, inside the entry that follows. This is the entry used to
                // prove the password, so Open itself must fail.
                for (qsizetype i = at + 16 + 200; i < at + 16 + 240; ++i)
                    b[i] = char(b[i] ^ 0x5A);
                return b;
            }},
    };
    // Every case damages a copy of the same good archive and overwrites the same file, so one case
    // cannot affect the next.
    const QByteArray good = ReadAll(MakePictureArchive("good.zip"));
    ASSERT_FALSE(good.isEmpty());
    for (const auto& c : cases) {
        const QString path = Path(QStringLiteral("damaged.zip"));
        ASSERT_TRUE(WriteAll(path, c.damage(good)));
        EXPECT_FALSE(OfflineArchive::Open(path, Password)) << c.what;
    }
    EXPECT_FALSE(OfflineArchive::Open(Path("missing.zip"), Password));
    // Besides damaged content, a missing path and a folder must also yield no archive.
    EXPECT_FALSE(OfflineArchive::Open(m_dir.path(), Password)); // a folder
}

TEST_F(OfflineArchiveTest, DamagedEntryFailsToReadWhileTheArchiveStaysUsable)
{
    const QString path = MakePictureArchive("202302.PIC");
    QByteArray bytes = ReadAll(path);
    // Damage the largest entry (the photo), not the one that proves the password.
    const qsizetype at = bytes.indexOf("pic/FEDCBA9876543210FEDCBA9876543210.jpg");
    ASSERT_GT(at, 0);
    // 40 is the length of the photo's name, so the XOR hits 40 bytes about 20000 bytes into its
    // 40000-byte data, well clear of the smallest entry.
    for (qsizetype i = at + 40 + 20000; i < at + 40 + 20040; ++i)
        bytes[i] = char(bytes[i] ^ 0x33);
    ASSERT_TRUE(WriteAll(path, bytes));
    const auto archive = OfflineArchive::Open(path, Password);
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->Contains("pic/FEDCBA9876543210FEDCBA9876543210.jpg"));
    // Contains still finds the damaged entry by name, but Read fails on its data while the other
    // entries stay readable.
    EXPECT_FALSE(archive->Read("pic/FEDCBA9876543210FEDCBA9876543210.jpg"));
    EXPECT_EQ(archive->Read("sym/12345678.png"), NoiseBytes(2000, 2));
}

} // namespace
} // namespace pardex::test
