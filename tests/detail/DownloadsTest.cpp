// The data-sheet and picture-archive downloads against the services simulator.

#include "detail/Downloads.h"

#include "catalogue/ArchiveWriter.h"
#include "catalogue/OfflineArchive.h"
#include "detail/Media.h"
#include "support/ServicesSimProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

// A file that cannot be opened reads as empty bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the file opens and every byte is written.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Points both the site and the file server at the simulator, so every download in a test goes to
// the one local process.
LinkContext SiteAt(const QString& base)
{
    LinkContext c;
    c.SiteBase = base;
    c.LocaleCode = QStringLiteral("de-at_at");
    c.CountryLanguagePath = CountryLanguagePathOf(c.LocaleCode);
    c.LegacyLanguageCode = QStringLiteral("de");
    c.NewSite = true;
    c.FileServerBase = base;
    return c;
}

// Gives every download in these tests the same bounded connect and stall timeouts.
HttpOptions Quick()
{
    HttpOptions options;
    options.ConnectTimeout = std::chrono::milliseconds(5000);
    options.StallTimeout = std::chrono::milliseconds(5000);
    return options;
}

TEST(Downloads, DataSheetsFromTheArchiveOrTheSite)
{
    test::ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    QTemporaryDir dir;
    const QString archivePath = dir.filePath(QStringLiteral("202302.DAT"));
    // The archive holds only 163489.pdf, so part 163489 is served offline and 163488 falls through
    // to the site.
    ASSERT_TRUE(WriteAll(archivePath, WriteStoredZip({{QStringLiteral("163489.pdf"), "%PDF-1.4 offline"}}, "kvrax")));
    const auto archive = OfflineArchive::Open(archivePath, QStringLiteral("kvrax"));
    ASSERT_TRUE(archive);
    const LinkContext c = SiteAt(sim.BaseUrl());
    const QString target = dir.filePath(QStringLiteral("sheet.pdf"));

    EXPECT_EQ(
        SaveDataSheet(c, QStringLiteral("163489"), false, archive.get(), target, Quick()), DataSheetOrigin::Archive);
    EXPECT_EQ(ReadAll(target), QByteArray("%PDF-1.4 offline"));
    // An archive hit must not reach the simulator: no request to the new-datasheet path is
    // recorded.
    EXPECT_TRUE(sim.RequestsTo(QStringLiteral("new-datasheet")).isEmpty());

    // Not in the archive: the site's data sheet as PDF.
    EXPECT_EQ(SaveDataSheet(c, QStringLiteral("163488"), false, archive.get(), target, Quick()), DataSheetOrigin::Site);
    EXPECT_TRUE(ReadAll(target).startsWith("%PDF-"));
    EXPECT_TRUE(ReadAll(target).contains("163488"));

    // An unknown part: nothing saved, the earlier file stays.
    const QByteArray before = ReadAll(target);
    // With a null archive the call goes straight to the site; an unknown part returns None and
    // leaves the target file unchanged.
    EXPECT_EQ(SaveDataSheet(c, QStringLiteral("999999999"), false, nullptr, target, Quick()), DataSheetOrigin::None);
    EXPECT_EQ(ReadAll(target), before);

    LinkProduct listed;
    listed.PartNo = QStringLiteral("163489");
    listed.ReliabilityListed = true;
    const QString reliability = dir.filePath(QStringLiteral("reliability.pdf"));
    // The reliability data sheet is fetched only for a product flagged as listed; clearing the
    // flag below makes the call return false.
    EXPECT_TRUE(SaveReliabilityDataSheet(c, listed, QString(), reliability, Quick()));
    EXPECT_TRUE(ReadAll(reliability).startsWith("%PDF-"));
    listed.ReliabilityListed = false; // no reliability data sheet: nothing is asked for
    EXPECT_FALSE(SaveReliabilityDataSheet(c, listed, QString(), dir.filePath(QStringLiteral("none.pdf")), Quick()));
}

TEST(Downloads, APictureArchiveReplacesTheOldCopyOnlyWhenItOpens)
{
    // The old copy in the user folder must survive every download that fails or yields something
    // that is not an archive.
    QTemporaryDir dir;
    const QString notAnArchive = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(WriteAll(notAnArchive, "<html>maintenance</html>"));
    const QString user = dir.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(user));
    const QString copy = QDir(user).filePath(QStringLiteral("202302.PIC"));
    const QByteArray old = WriteStoredZip({{QStringLiteral("SI1/AA.png"), "old"}}, "kvrax");
    ASSERT_TRUE(WriteAll(copy, old));

    const QString password = QStringLiteral("kvrax");
    {
        // This simulator serves an HTML page in place of the archive, so the download must report
        // NotAnArchive and keep the old copy.
        test::ServicesSimProcess foreign({QStringLiteral("--picture-archive"), notAnArchive});
        ASSERT_TRUE(foreign.Started());
        const QString url = PictureArchiveAddress(foreign.BaseUrl(), QStringLiteral("202302.PIC"));
        EXPECT_EQ(DownloadPictureArchive(url, user, QStringLiteral("202302.PIC"), password, Quick()),
            PictureArchiveDownload::NotAnArchive);
        EXPECT_EQ(ReadAll(copy), old);
        // The picture-archive response is then made malformed, which counts as DownloadFailed
        // rather than NotAnArchive.
        ASSERT_TRUE(foreign.SetFailure(QStringLiteral("malformed"), QStringLiteral("picture-archive")));
        EXPECT_EQ(DownloadPictureArchive(url, user, QStringLiteral("202302.PIC"), password, Quick()),
            PictureArchiveDownload::DownloadFailed);
        EXPECT_EQ(ReadAll(copy), old);
        // No temporary or partial file is left beside the copy after the two failures.
        EXPECT_EQ(QDir(user).entryList(QDir::Files), QStringList {QStringLiteral("202302.PIC")});
    }

    // A real archive replaces the copy.
    const QByteArray fresh = WriteStoredZip({{QStringLiteral("SI1/BB.png"), "new"}}, "kvrax");
    const QString served = dir.filePath(QStringLiteral("served.PIC"));
    ASSERT_TRUE(WriteAll(served, fresh));
    // A second simulator serves a valid stored zip, which opens and therefore replaces the copy.
    test::ServicesSimProcess sim({QStringLiteral("--picture-archive"), served});
    ASSERT_TRUE(sim.Started());
    EXPECT_EQ(DownloadPictureArchive(PictureArchiveAddress(sim.BaseUrl(), QStringLiteral("202302.PIC")), user,
                  QStringLiteral("202302.PIC"), password, Quick()),
        PictureArchiveDownload::Done);
    EXPECT_EQ(ReadAll(copy), fresh);
    // An address the simulator has no archive for fails and keeps the fresh copy.
    EXPECT_EQ(DownloadPictureArchive(
                  sim.BaseUrl() + QStringLiteral("missing.PIC"), user, QStringLiteral("202302.PIC"), password, Quick()),
        PictureArchiveDownload::DownloadFailed);
    EXPECT_EQ(ReadAll(copy), fresh);
}

} // namespace
} // namespace pardex
