// The optional archives at start-up: the picture-archive refresh copy, the three flags and
// "PDF.TXT" as a product column.

#include "base/SiteSettings.h"
#include "catalogue/ArchiveTestSupport.h"
#include "catalogue/CatalogueLoader.h"
#include "support/CatalogueFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace pardex::test {
namespace {

// Every archive the fixture expects to open is made with this password; archives made with "wrong"
// must be refused.
constexpr const char* Password = "kvrax";

class CatalogueArchivesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = m_root.filePath("program");
        // The user folder is not created here, so a test can check whether opening the archives
        // wrote anything.
        m_user = m_root.filePath("user/Orvex/Pardex"); // created by the refresh copy when needed
        ASSERT_TRUE(QDir().mkpath(m_program));
    }

    // The stamp "202302" is why every archive below is named 202302.PIC, .DAT or .CAT, and the
    // expected fingerprint decides whether a copy in the user folder counts as current.
    CatalogueLoadOptions Options(std::uint32_t expectedFingerprint) const
    {
        CatalogueLoadOptions options;
        options.ProgramFolder = m_program;
        options.UserDataFolder = m_user;
        options.ArchivePassword = Password;
        options.ArchiveStamp = "202302";
        options.ExpectedPictureFingerprint = expectedFingerprint;
        return options;
    }

    // Opens the archives as start-up does.
    ArchiveLoadReport Open(Catalogue& catalogue, std::uint32_t expectedFingerprint) const
    {
        // OpenArchives reads no tables, so the root folder, which holds no catalogue tables, is
        // enough.
        const FolderTableSource source(m_root.path()); // no tables needed for the archives
        return CatalogueLoader(source, Options(expectedFingerprint)).OpenArchives(catalogue);
    }

    // The default photo uses seed 7; tests that want a different archive (an older copy) pass seed
    // 99, which changes both the content and the fingerprint.
    QString MakePictures(const QString& path, const QByteArray& photo = NoiseBytes(5000, 7)) const
    {
        EXPECT_TRUE(MakeZip(path, Password, {{"pic/0123.jpg", photo}, {"SI1/0123.png", NoiseBytes(900, 8)}}));
        return path;
    }

    QString ProgramFile(const char* name) const { return QDir(m_program).filePath(QString::fromLatin1(name)); }
    QString UserFile(const char* name) const { return QDir(m_user).filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_root;
    QString m_program;
    QString m_user;
};

TEST_F(CatalogueArchivesTest, NoArchivesNoFlags)
{
    Catalogue catalogue;
    EXPECT_EQ(Open(catalogue, ReleasePictureArchiveFingerprint).PictureRefresh, PictureArchiveRefresh::NoCopy);
    EXPECT_FALSE(
        catalogue.LocalPicturesAvailable || catalogue.LocalDataSheetsAvailable || catalogue.LocalDocumentsAvailable);
    EXPECT_FALSE(catalogue.PictureArchive || catalogue.DataSheetArchive || catalogue.DocumentArchive);
    EXPECT_FALSE(QFileInfo::exists(m_user)); // nothing written
}

TEST_F(CatalogueArchivesTest, ReleaseArchiveIsCopiedOnceThenUsedInPlace)
{
    // The fingerprint of the archive beside the program is passed as the expected one, so after
    // one copy the user's copy counts as current.
    const QString beside = MakePictures(ProgramFile("202302.PIC"));
    const std::uint32_t release = ArchiveFingerprint(beside);
    {
        Catalogue catalogue;
        EXPECT_EQ(Open(catalogue, release).PictureRefresh, PictureArchiveRefresh::Copied);
        EXPECT_TRUE(catalogue.LocalPicturesAvailable);
        ASSERT_TRUE(catalogue.PictureArchive);
        // After a copy, the archive in the user folder is opened, not the one beside the program.
        EXPECT_EQ(catalogue.PictureArchive->Path(), UserFile("202302.PIC")); // the copy is used
        EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), NoiseBytes(5000, 7));
    }
    EXPECT_EQ(ReadAll(UserFile("202302.PIC")), ReadAll(beside));
    // Only the finished copy remains, so the copy must not leave a temporary file behind under
    // another name.
    EXPECT_EQ(QDir(m_user).entryList(QDir::Files), QStringList {"202302.PIC"}); // no temporary files left
    {
        Catalogue catalogue;
        // On the second start the copy already has the expected fingerprint, so nothing is copied.
        EXPECT_EQ(Open(catalogue, release).PictureRefresh, PictureArchiveRefresh::Current);
        EXPECT_TRUE(catalogue.LocalPicturesAvailable);
    }
    // A current copy works without the archive beside the program.
    QFile::remove(beside);
    Catalogue catalogue;
    EXPECT_EQ(Open(catalogue, release).PictureRefresh, PictureArchiveRefresh::Current);
    EXPECT_TRUE(catalogue.LocalPicturesAvailable);
}

TEST_F(CatalogueArchivesTest, ArchiveWithAnotherFingerprintIsCopiedAtEveryStart)
{
    MakePictures(ProgramFile("202302.PIC"));
    for (int start = 0; start < 2; ++start) {
        Catalogue catalogue;
        // The expected value is the release constant, not this archive's fingerprint, so the copy
        // never counts as current and is redone at each start.
        EXPECT_EQ(Open(catalogue, ReleasePictureArchiveFingerprint).PictureRefresh, PictureArchiveRefresh::Copied);
        EXPECT_TRUE(catalogue.LocalPicturesAvailable);
    }
}

TEST_F(CatalogueArchivesTest, StaleCopyIsReplacedByTheArchiveBesideTheProgram)
{
    // Seed 99 makes the user's copy differ from the archive beside the program, so its fingerprint
    // does not match the expected one.
    MakePictures(UserFile("202302.PIC"), NoiseBytes(5000, 99)); // an older release
    const QString beside = MakePictures(ProgramFile("202302.PIC"));
    Catalogue catalogue;
    EXPECT_EQ(Open(catalogue, ArchiveFingerprint(beside)).PictureRefresh, PictureArchiveRefresh::Copied);
    ASSERT_TRUE(catalogue.PictureArchive);
    EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), NoiseBytes(5000, 7));
}

TEST_F(CatalogueArchivesTest, StaleCopyWithoutArchiveBesideTheProgramIsNotUsed)
{
    MakePictures(UserFile("202302.PIC"));
    Catalogue catalogue;
    // A copy whose fingerprint does not match is not opened when there is nothing to copy over it:
    // the report is NoCopy and the flag stays false.
    EXPECT_EQ(Open(catalogue, ReleasePictureArchiveFingerprint).PictureRefresh, PictureArchiveRefresh::NoCopy);
    EXPECT_FALSE(catalogue.LocalPicturesAvailable);
    EXPECT_FALSE(catalogue.PictureArchive);
}

TEST_F(CatalogueArchivesTest, FailedCopyLeavesTheStaleCopyWhichIsOpenedUnchanged)
{
    MakePictures(UserFile("202302.PIC"), NoiseBytes(5000, 99));
    const QByteArray stale = ReadAll(UserFile("202302.PIC"));
    // An archive beside the program whose reading fails half-way (a read error, not a missing file).
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), ProgramFile("202302.PIC")));
    Catalogue catalogue;
    EXPECT_EQ(Open(catalogue, ReleasePictureArchiveFingerprint).PictureRefresh, PictureArchiveRefresh::CopyFailed);
    // A failed copy must leave the old copy byte for byte unchanged, with no partial file next to
    // it, and that old copy is still opened.
    EXPECT_EQ(ReadAll(UserFile("202302.PIC")), stale);
    EXPECT_EQ(QDir(m_user).entryList(QDir::Files), QStringList {"202302.PIC"});
    EXPECT_TRUE(catalogue.LocalPicturesAvailable);
    ASSERT_TRUE(catalogue.PictureArchive);
    EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), NoiseBytes(5000, 99));
}

TEST_F(CatalogueArchivesTest, CopyWithTheReleaseFingerprintIsCurrentUnderTheDefaultConstant)
{
    QTemporaryDir scratch;
    const QByteArray zip = ReadAll(MakePictures(scratch.filePath("p.zip")));
    // WithFingerprint appends an eight-byte archive comment so that the copy's fingerprint equals
    // the release constant while its entries stay readable.
    const QByteArray release = WithFingerprint(zip, ReleasePictureArchiveFingerprint);
    ASSERT_FALSE(release.isEmpty());
    ASSERT_TRUE(QDir().mkpath(m_user));
    ASSERT_TRUE(WriteAll(UserFile("202302.PIC"), release));
    // The bytes were built for the default constant, so this pins both that constant and the
    // file's fingerprint to a fixed number.
    ASSERT_EQ(ArchiveFingerprint(UserFile("202302.PIC")), 201125149u);
    // The archive beside the program differs (seed 99); because the copy is current, it must not
    // be copied over the copy.
    MakePictures(ProgramFile("202302.PIC"), NoiseBytes(5000, 99)); // must not be copied over it

    Catalogue catalogue;
    const FolderTableSource source(m_root.path());
    // FromSettings with default settings sets the expected fingerprint to the release constant,
    // the same value the copy was built for.
    CatalogueLoadOptions options = CatalogueLoadOptions::FromSettings(SiteSettings());
    options.ProgramFolder = m_program;
    options.UserDataFolder = m_user;
    options.ArchivePassword = Password;
    EXPECT_EQ(CatalogueLoader(source, options).OpenArchives(catalogue).PictureRefresh, PictureArchiveRefresh::Current);
    EXPECT_EQ(ReadAll(UserFile("202302.PIC")), release);
    ASSERT_TRUE(catalogue.PictureArchive);
    // Seed 7 read back shows that the user's copy was used, not the seed-99 archive beside the
    // program.
    EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), NoiseBytes(5000, 7));
}

TEST_F(CatalogueArchivesTest, UnusableArchivesClearTheirFlagsSilently)
{
    // The 14 bytes of the text, without a ZIP end record, make each archive unreadable as a ZIP.
    const QByteArray notAZip("not an archive", 14);
    const struct {
        const char* what;
        std::function<void(const QDir& program)> prepare;
    } cases[] = {
        {"wrong password",
            [](const QDir& program) {
                MakeZip(program.filePath("202302.PIC"), "wrong", {{"pic/1.jpg", NoiseBytes(100, 1)}});
                MakeZip(program.filePath("202302.DAT"), "wrong", {{"10000.pdf", NoiseBytes(100, 2)}});
                // Even a correct PDF.TXT inside an archive with the wrong password leaves the
                // document column empty.
                MakeZip(program.filePath("202302.CAT"), "wrong", {{"PDF.TXT", "PDF\r\nA\r\n"}});
            }},
        {"damaged",
            [notAZip](const QDir& program) {
                for (const char* name : {"202302.PIC", "202302.DAT", "202302.CAT"})
                    WriteAll(program.filePath(QString::fromLatin1(name)), notAZip);
            }},
        {"document archive without PDF.TXT",
            [](const QDir& program) {
                // The document archive opens with the right password, but without the PDF.TXT
                // member it still counts as unusable.
                MakeZip(program.filePath("202302.CAT"), Password, {{"catalogue1.pdf", NoiseBytes(100, 3)}});
            }},
    };
    for (const auto& c : cases) {
        // Both folders are cleared before each case, so an archive or copy left by the previous
        // case cannot set a flag.
        QDir(m_program).removeRecursively();
        QDir(m_user).removeRecursively();
        QDir().mkpath(m_program);
        c.prepare(QDir(m_program));
        Catalogue catalogue;
        Open(catalogue, ReleasePictureArchiveFingerprint);
        EXPECT_FALSE(catalogue.LocalPicturesAvailable) << c.what;
        EXPECT_FALSE(catalogue.LocalDataSheetsAvailable) << c.what;
        EXPECT_FALSE(catalogue.LocalDocumentsAvailable) << c.what;
        EXPECT_FALSE(catalogue.DocumentArchive) << c.what;
        // Document values come only from PDF.TXT, so each failing case leaves the first product's
        // value empty.
        EXPECT_EQ(catalogue.DocumentValue(1), QString()) << c.what;
    }
}

TEST_F(CatalogueArchivesTest, DataSheetAndDocumentArchives)
{
    // The lower-case ".dat" extension must still be found.
    ASSERT_TRUE(MakeZip(ProgramFile("202302.dat"), Password, {{"10000.pdf", NoiseBytes(700, 4)}})); // any case
    // PDF.TXT: a header line, then one line per product; fewer lines than products.
    ASSERT_TRUE(MakeZip(ProgramFile("202302.CAT"), Password,
        {{"PDF.TXT", "\xEF\xBB\xBFPDF\r\nkat_a\r\nkat_b;kat_c\r\n"}, {"kat_a.pdf", NoiseBytes(800, 5)}}));
    ASSERT_TRUE(WriteFixtureCatalogue(m_root.path()));
    const FolderTableSource source(m_root.path());
    Catalogue catalogue;
    const CatalogueLoader loader(source, Options(ReleasePictureArchiveFingerprint));
    loader.LoadStep2(catalogue); // archives first, then the tables

    EXPECT_FALSE(catalogue.LocalPicturesAvailable);
    EXPECT_TRUE(catalogue.LocalDataSheetsAvailable);
    ASSERT_TRUE(catalogue.DataSheetArchive);
    EXPECT_EQ(catalogue.DataSheetArchive->Read("10000.pdf"), NoiseBytes(700, 4));
    EXPECT_TRUE(catalogue.LocalDocumentsAvailable);
    ASSERT_TRUE(catalogue.DocumentArchive);
    EXPECT_EQ(catalogue.DocumentArchive->Read("kat_a.pdf"), NoiseBytes(800, 5));
    // Index 0 is the header line, and the UTF-8 byte order mark is not part of its value.
    EXPECT_EQ(catalogue.DocumentValue(0), "PDF");
    EXPECT_EQ(catalogue.DocumentValue(1), "kat_a");
    // A semicolon is kept in the value: the line is not split into fields.
    EXPECT_EQ(catalogue.DocumentValue(2), "kat_b;kat_c");
    // PDF.TXT has three lines, so index 3 has no line and gives an empty string.
    EXPECT_EQ(catalogue.DocumentValue(3), QString()); // the member has fewer lines
    // LoadStep2 opens the archives and reads the step-2 tables only; no product rows are loaded.
    EXPECT_EQ(catalogue.ProductCount(), 0); // step 1 was not run here
    EXPECT_TRUE(catalogue.HasTable(u"TYPE_"));
}

// The window opens the data-sheet archive once it is shown: step 2 only tells whether the file is
// there, and opening it later leaves the catalogue as opening it in step 2 does.
TEST_F(CatalogueArchivesTest, DataSheetArchiveOpenedLaterEndsAsOpenedAtOnce)
{
    const struct {
        const char* what;
        std::function<void(const QString& path)> prepare;
        bool usable;
    } cases[] = {
        {"usable",
            [](const QString& path) {
                MakeZip(path, Password, {{"10000.pdf", NoiseBytes(700, 4)}});
            },
            true},
        {"wrong password",
            [](const QString& path) {
                MakeZip(path, "wrong", {{"10000.pdf", NoiseBytes(70, 4)}});
            },
            false},
        {"damaged", [](const QString& path) { WriteAll(path, QByteArray("not an archive")); }, false},
        {"missing", [](const QString&) {}, false},
    };
    const FolderTableSource source(m_root.path());
    for (const auto& c : cases) {
        // The data-sheet archive is removed before each case, so the "missing" case really has no
        // file.
        QFile::remove(ProgramFile("202302.DAT"));
        c.prepare(ProgramFile("202302.DAT"));
        Catalogue atOnce;
        CatalogueLoader(source, Options(ReleasePictureArchiveFingerprint)).OpenArchives(atOnce);
        CatalogueLoadOptions deferred = Options(ReleasePictureArchiveFingerprint);
        // With DataSheetsAfterStart set, OpenArchives leaves the data-sheet archive closed, and
        // the flag shows only whether the file exists.
        deferred.DataSheetsAfterStart = true;
        const CatalogueLoader loader(source, deferred);
        Catalogue later;
        loader.OpenArchives(later);
        EXPECT_FALSE(later.DataSheetArchive) << c.what;
        // Before the archive is opened, the "wrong password" and "damaged" cases still show the
        // flag as true because the file exists.
        EXPECT_EQ(later.LocalDataSheetsAvailable, QFileInfo::exists(ProgramFile("202302.DAT"))) << c.what;
        // Opening later must give the same flag and the same archive presence as opening at once,
        // in every case.
        loader.OpenDataSheetArchive(later);
        EXPECT_EQ(atOnce.LocalDataSheetsAvailable, c.usable) << c.what;
        EXPECT_EQ(later.LocalDataSheetsAvailable, atOnce.LocalDataSheetsAvailable) << c.what;
        EXPECT_EQ(bool(later.DataSheetArchive), bool(atOnce.DataSheetArchive)) << c.what;
        if (c.usable) {
            EXPECT_EQ(later.DataSheetArchive->Read("10000.pdf"), atOnce.DataSheetArchive->Read("10000.pdf"));
        }
    }
}

TEST_F(CatalogueArchivesTest, CopyDamagedInTheMiddleIsDroppedAndCopiedAgain)
{
    // Over 64 KiB, so that the fingerprint (of the last 64 KiB) does not see damage near the start.
    const QByteArray photo = NoiseBytes(200000, 7);
    const QByteArray drawing = NoiseBytes(900, 8);
    const struct {
        const char* damaged;
        ZipEntries entries;
    } cases[] = {
        // Found while the program reads the picture.
        {"pic/0123.jpg", {{"pic/0123.jpg", photo}, {"SI1/0123.png", drawing}}},
        // The smallest entry, read at once to prove the password.
        {"SI1/0123.png", {{"SI1/0123.png", drawing}, {"pic/0123.jpg", photo}}},
    };
    for (const auto& c : cases) {
        QDir(m_user).removeRecursively();
        const QString beside = ProgramFile("202302.PIC");
        ASSERT_TRUE(MakeZip(beside, Password, c.entries));
        const std::uint32_t release = ArchiveFingerprint(beside);
        {
            Catalogue catalogue;
            ASSERT_EQ(Open(catalogue, release).PictureRefresh, PictureArchiveRefresh::Copied);
        }
        // Damage the copy inside the entry's data.
        QByteArray copy = ReadAll(UserFile("202302.PIC"));
        // indexOf finds the name in the entry's local header, which comes before the entry's data;
        // 100 bytes past the end of the name lies inside the encrypted data of that entry.
        const qsizetype at = copy.indexOf(QByteArray(c.damaged)) + qsizetype(qstrlen(c.damaged)) + 100;
        for (qsizetype i = at; i < at + 8; ++i)
            copy[i] = char(~copy[i]);
        ASSERT_TRUE(WriteAll(UserFile("202302.PIC"), copy));
        // The fingerprint must not change, or the next start would replace the copy before the
        // damage could be seen.
        ASSERT_EQ(ArchiveFingerprint(UserFile("202302.PIC")), release) << c.damaged;

        {
            Catalogue catalogue;
            Open(catalogue, release);
            ASSERT_TRUE(catalogue.PictureArchive) << c.damaged;
            // Damage in the photo shows only when the photo is read; damage in the drawing shows
            // when the archive is opened, because the smallest entry is read at once to prove the
            // password.
            if (QLatin1String(c.damaged) == QLatin1String("pic/0123.jpg")) {
                // The damage shows when the picture is read: the copy is no longer used at all.
                EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), std::nullopt);
                // After one failed read, the archive counts as damaged: other entries are refused
                // too, and the copy is deleted from the user folder.
                EXPECT_TRUE(catalogue.PictureArchive->Damaged());
                EXPECT_EQ(catalogue.PictureArchive->Read("SI1/0123.png"), std::nullopt);
                EXPECT_FALSE(QFileInfo::exists(UserFile("202302.PIC")));
            } else {
                // The copy could not be opened: it was copied again at once.
                EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), photo);
            }
        }
        // The next start copies the release's archive again and uses it.
        Catalogue catalogue;
        // The deleted copy makes the next start copy the archive beside the program again, and
        // every entry is readable from the new copy.
        Open(catalogue, release);
        ASSERT_TRUE(catalogue.PictureArchive) << c.damaged;
        EXPECT_EQ(catalogue.PictureArchive->Read("pic/0123.jpg"), photo) << c.damaged;
        EXPECT_EQ(catalogue.PictureArchive->Read("SI1/0123.png"), drawing) << c.damaged;
        EXPECT_EQ(ReadAll(UserFile("202302.PIC")), ReadAll(beside)) << c.damaged;
    }
}

TEST_F(CatalogueArchivesTest, DamagedEntryOfTheReleaseArchiveLeavesTheOthersReadable)
{
    const QByteArray photo = NoiseBytes(200000, 7);
    const QString dataSheets = ProgramFile("202302.DAT");
    // The damaged entry is large and comes first, so the damage does not reach the small entry
    // that comes after it.
    ASSERT_TRUE(MakeZip(dataSheets, Password, {{"10000.pdf", photo}, {"9997.pdf", NoiseBytes(900, 8)}}));
    QByteArray bytes = ReadAll(dataSheets);
    // 9 is the length of "10000.pdf", so the damage starts 100 bytes past the end of the name in
    // the local header.
    const qsizetype at = bytes.indexOf("10000.pdf") + 9 + 100;
    for (qsizetype i = at; i < at + 8; ++i)
        bytes[i] = char(~bytes[i]);
    ASSERT_TRUE(WriteAll(dataSheets, bytes));
    Catalogue catalogue;
    Open(catalogue, ReleasePictureArchiveFingerprint);
    ASSERT_TRUE(catalogue.DataSheetArchive);
    EXPECT_EQ(catalogue.DataSheetArchive->Read("10000.pdf"), std::nullopt);
    EXPECT_EQ(catalogue.DataSheetArchive->Read("9997.pdf"), NoiseBytes(900, 8));
    // Unlike the user's copy, an archive beside the program is never deleted when one of its
    // entries is damaged.
    EXPECT_TRUE(QFileInfo::exists(dataSheets));
}

} // namespace
} // namespace pardex::test
