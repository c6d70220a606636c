/*
 * Tests how documents are taken out of an offline archive and how their download names are built.
 * A stored ZIP is written with WriteStoredZip and opened with OfflineArchive::Open, both given the
 * same second argument. ExtractArchiveDocument then copies one entry into a target folder under
 * the last part of its name and returns the written path, or an empty string when nothing was
 * written. Further tests check the per-user temporary folder, how a catalogue index value is split
 * into PDF entry names, and which characters download file names lose.
 */
#include "detail/ArchiveDocuments.h"

#include "catalogue/ArchiveWriter.h"
#include "catalogue/OfflineArchive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

TEST(ArchiveDocuments, ExtractsAnEntryUnderItsOwnFileNameOnly)
{
    QTemporaryDir dir;
    const QByteArray pdf = "%PDF-1.4 data sheet";
    const QByteArray zip = WriteStoredZip({{QStringLiteral("163489.pdf"), pdf}, {QStringLiteral("../escape.pdf"), pdf},
                                              {QStringLiteral("docs/DNC.pdf"), pdf}},
        "kvrax");
    const QString path = dir.filePath(QStringLiteral("202302.DAT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(zip) == zip.size());
    file.close();
    const auto archive = OfflineArchive::Open(path, QStringLiteral("kvrax"));
    ASSERT_TRUE(archive);
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));

    // DataSheetEntry turns the part number into the entry name; the expected path shows it becomes
    // '163489.pdf' directly in the target folder.
    const QString sheet = ExtractArchiveDocument(archive.get(), DataSheetEntry(QStringLiteral("163489")), out);
    EXPECT_EQ(sheet, out + QStringLiteral("/163489.pdf"));
    QFile written(sheet);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), pdf);
    // An entry name with folders lands in the target folder under its last part.
    EXPECT_EQ(
        ExtractArchiveDocument(archive.get(), QStringLiteral("docs\\DNC.pdf"), out), out + QStringLiteral("/DNC.pdf"));
    // The '../' goes with the rest of the folder part, so the copy lands inside out; the next
    // check confirms nothing was written one level up.
    EXPECT_EQ(ExtractArchiveDocument(archive.get(), QStringLiteral("../escape.pdf"), out),
        out + QStringLiteral("/escape.pdf"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escape.pdf"))));
    // Missing entries, no archive, no usable name.
    EXPECT_TRUE(ExtractArchiveDocument(archive.get(), QStringLiteral("999.pdf"), out).isEmpty());
    EXPECT_TRUE(ExtractArchiveDocument(nullptr, QStringLiteral("163489.pdf"), out).isEmpty());
    // A name ending in a separator has no last part to use as a file name, so nothing is written
    // and the result is empty.
    EXPECT_TRUE(ExtractArchiveDocument(archive.get(), QStringLiteral("docs/"), out).isEmpty());
}

// The folder must exist, be a real folder rather than a link, and grant no read to group or others
// and no write to others, so documents placed there stay private to the user.
TEST(ArchiveDocuments, TheTemporaryFolderIsTheUsersOwn)
{
    const QString folder = DocumentTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

// Each ';'-separated name in the index value becomes '<name>.pdf', and an empty value gives no
// entries. ParseDocumentArchive matches the archive kind regardless of case and gives no value for
// an unknown kind such as 'PIC'.
TEST(ArchiveDocuments, CatalogueIndexValuesNameOneOrTwoDocuments)
{
    EXPECT_EQ(CatalogueDocumentEntries(QStringLiteral("DNC")), QStringList {QStringLiteral("DNC.pdf")});
    EXPECT_EQ(CatalogueDocumentEntries(QStringLiteral("DNC;DNC_ACC")),
        (QStringList {QStringLiteral("DNC.pdf"), QStringLiteral("DNC_ACC.pdf")}));
    EXPECT_TRUE(CatalogueDocumentEntries(QString()).isEmpty());
    EXPECT_EQ(ParseDocumentArchive(QStringLiteral("dat")), DocumentArchive::DataSheets);
    EXPECT_EQ(ParseDocumentArchive(QStringLiteral("CAT")), DocumentArchive::Catalogue);
    EXPECT_FALSE(ParseDocumentArchive(QStringLiteral("PIC")));
}

// Characters that file names cannot hold are removed, not replaced, so the blanks around them
// remain and can double, as in 'more 1  x  ab  ENGB'. Line breaks are removed too
// ('Valve\nterminal' becomes 'Valveterminal'), the language code is upper-cased, and '.pdf' is
// added.
TEST(ArchiveDocuments, DownloadFileNamesLoseTheCharactersFileNamesCannotHold)
{
    EXPECT_EQ(DataSheetFileName(QStringLiteral("163489"), QStringLiteral("PLM-32/100"),
                  QStringLiteral("Cylinder <round> \"ISO\" 1:1 & more #1 $ [x] | a*b? \\"), QStringLiteral("engb")),
        QStringLiteral("163489 PLM-32100 Cylinder round ISO 11  more 1  x  ab  ENGB.pdf"));
    EXPECT_EQ(ReliabilityDataSheetFileName(QStringLiteral("564212"), QStringLiteral("VTSX-A"),
                  QStringLiteral("Valve\nterminal"), QStringLiteral("de")),
        QStringLiteral("564212 VTSX-A Valveterminal DE.pdf"));
}

} // namespace
} // namespace pardex
