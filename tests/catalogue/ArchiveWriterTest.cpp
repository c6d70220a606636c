// Archives written by WriteStoredZip are read by the program's archive reader (libzip) and by
// Info-ZIP's unzip, with the password and only with it; pictures in them are found by the names
// the picture lookup uses.

#include "catalogue/ArchiveWriter.h"
#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/OfflineArchive.h"
#include "detail/ArchivePictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pardex {
namespace {

QByteArray Png(QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ArchiveWriterTest : public ::testing::Test {
protected:
    QString Write(const QList<ArchiveEntry>& entries, const QByteArray& password)
    {
        // Each call overwrites test.PIC in the fixture's temporary folder with the bytes
        // WriteStoredZip returns, so a test that calls it twice keeps only the second archive.
        const QString path = m_dir.filePath(QStringLiteral("test.PIC"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteStoredZip(entries, password));
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(ArchiveWriterTest, LibzipReadsTheEntriesWithThePasswordOnly)
{
    // Over 64 KiB, so the archive holds an entry larger than a 16-bit size; char() keeps the low
    // byte of i * 7 + i / 13, e.g. i = 13 gives 91 + 1 = 92.
    QByteArray big(70000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + i / 13);
    const QList<ArchiveEntry> entries {{QStringLiteral("Si0/ABC.png"), Png(Qt::red)},
        {QStringLiteral("pic/ABC.jpg"), big}, {QStringLiteral("empty.txt"), QByteArray()}};
    const QString path = Write(entries, "kvrax");

    const auto archive = OfflineArchive::Open(path, QStringLiteral("kvrax"));
    ASSERT_TRUE(archive);
    for (const ArchiveEntry& e : entries)
        EXPECT_EQ(archive->Read(e.Name), std::optional<QByteArray>(e.Data)) << e.Name.toStdString();
    // A wrong password makes Open return nothing at all, not an archive whose reads fail.
    EXPECT_FALSE(OfflineArchive::Open(path, QStringLiteral("other")));

    // The picture lookup: "\" names, decoding by extension.
    const auto drawing = ReadArchivePicture(archive.get(), LineDrawingEntry(QStringLiteral("ABC")));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->size(), QSize(8, 6));
    EXPECT_EQ(drawing->pixelColor(0, 0), QColor(Qt::red));
    // The photo entry exists but holds non-JPEG bytes, so decoding it fails.
    EXPECT_FALSE(ReadArchivePicture(archive.get(), PhotoEntry(QStringLiteral("ABC")))); // not a JPEG
    EXPECT_FALSE(ReadArchivePicture(archive.get(), LineDrawingEntry(QStringLiteral("MISSING"))));
    // A null archive yields no picture and no crash.
    EXPECT_FALSE(ReadArchivePicture(nullptr, LineDrawingEntry(QStringLiteral("ABC"))));

    // The cache gives a null image for a missing name and for an empty name.
    LineDrawingCache cache;
    EXPECT_FALSE(cache.Get(archive.get(), QStringLiteral("ABC")).isNull());
    EXPECT_TRUE(cache.Get(archive.get(), QStringLiteral("MISSING")).isNull());
    EXPECT_TRUE(cache.Get(archive.get(), QString()).isNull());
}

TEST_F(ArchiveWriterTest, InfoZipTestsTheArchiveAndTheOutputIsReproducible)
{
    const QList<ArchiveEntry> entries {
        {QStringLiteral("Si0/X.png"), Png(Qt::blue)}, {QStringLiteral("pic/Y.jpg"), QByteArray("not really a photo")}};
    // Writing the same entries twice must give identical bytes, so the output carries no changing
    // time or random value; a different password must change the bytes.
    const QByteArray first = WriteStoredZip(entries, "kvrax");
    EXPECT_EQ(WriteStoredZip(entries, "kvrax"), first);
    EXPECT_NE(WriteStoredZip(entries, "other"), first);
    const QString path = Write(entries, "kvrax");
    // The test depends on Info-ZIP's unzip being on the path and is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    QProcess unzip;
    // `unzip -t` decrypts and checks every entry's CRC without extracting, and exits with 0 only
    // if all entries pass.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), QStringLiteral("-P"), QStringLiteral("kvrax"), path});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
}

TEST_F(ArchiveWriterTest, CrcOfTheZipFormat)
{
    EXPECT_EQ(ZipCrc32(QByteArray()), 0u);
    // 0xCBF43926 is the standard check value of CRC-32 for "123456789"; the empty input gives 0.
    EXPECT_EQ(ZipCrc32(QByteArray("123456789")), 0xCBF43926u);
    // The second argument carries a running CRC, so hashing "1234" and then "56789" must equal
    // hashing the whole string.
    EXPECT_EQ(ZipCrc32(QByteArray("56789"), ZipCrc32(QByteArray("1234"))), 0xCBF43926u);
}

TEST(PictureArchiveFingerprintSetting, ReleaseValueByDefaultOtherValueBySetting)
{
    EXPECT_EQ(SiteSettings {}.PictureArchiveFingerprint, ReleasePictureArchiveFingerprint);
    EXPECT_EQ(CatalogueLoadOptions::FromSettings(SiteSettings {}).ExpectedPictureFingerprint,
        ReleasePictureArchiveFingerprint);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("site.ini")), QSettings::IniFormat);
    // The setting is read from the INI group "Site" and is stored as text.
    settings.setValue(QStringLiteral("Site/PictureArchiveFingerprint"), QStringLiteral("1297250502"));
    const SiteSettings site = SiteSettings::Load(settings);
    EXPECT_EQ(site.PictureArchiveFingerprint, 1297250502u);
    EXPECT_EQ(CatalogueLoadOptions::FromSettings(site).ExpectedPictureFingerprint, 1297250502u);
    // 99,999,999,999 does not fit in 32 bits (the largest value is 4,294,967,295), so Load falls
    // back to the release value.
    settings.setValue(QStringLiteral("Site/PictureArchiveFingerprint"), QStringLiteral("99999999999"));
    EXPECT_EQ(SiteSettings::Load(settings).PictureArchiveFingerprint, ReleasePictureArchiveFingerprint);
}

} // namespace
} // namespace pardex
