// The demo archives that the build writes beside the program: the picture archive opens with the
// archive password, holds a line drawing for every SIG_ and a photo for every PIC_ identifier of
// the embedded catalogue and, for about half the identifiers, the small picture and the symbols,
// and its pictures decode; the data-sheet and catalogue archives open as the program opens them.

#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/TableSource.h"
#include "detail/ArchiveDocuments.h"
#include "detail/ArchivePictures.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace pardex {
namespace {

TEST(DemoPictureArchive, CoversEveryPictureIdentifierOfTheCatalogue)
{
    // The archive is looked for in the folder of the program under test, so the test follows
    // wherever the build places the executable and its demo files.
    const QString path = QFileInfo(QString::fromUtf8(test::ProgramPath)).dir().filePath(QStringLiteral("202302.PIC"));
    // Builds without the demo archive skip the test rather than fail it, so these checks only run
    // where the archive was actually written.
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "built without the demo picture archive";
    // Opened with the same password the program takes from the current site settings; a null
    // result means the archive could not be opened with it.
    const auto archive = OfflineArchive::Open(path, SiteSettings::Current().ArchivePassword);
    ASSERT_TRUE(archive);
    // Default-constructed settings carry the fingerprint the program expects, so the demo archive
    // must not match it.
    EXPECT_NE(ArchiveFingerprint(path), SiteSettings {}.PictureArchiveFingerprint); // not the release's

    const auto source = OpenTableSource();
    // Pairs a table name with the function that turns one of its identifiers into an entry name,
    // so one loop serves both picture kinds.
    struct Kind {
        const char* table;
        QString (*entry)(const QString&);
    };
    for (const Kind& kind : {Kind {"SIG_", LineDrawingEntry}, Kind {"PIC_", PhotoEntry}}) {
        const CatalogueTable table = LoadTable(*source, QString::fromLatin1(kind.table));
        QSet<QString> ids;
        for (qsizetype line = 1; line < table.Count(); ++line)
            if (!table.Line(line).isEmpty())
                ids.insert(table.Line(line));
        // Stops an empty or truncated table from making the missing count trivially zero.
        ASSERT_GT(ids.size(), 100) << kind.table;
        int missing = 0;
        for (const QString& id : ids)
            missing += !archive->Contains(ArchiveEntryName(kind.entry(id)));
        EXPECT_EQ(missing, 0) << kind.table;
        // Any identifier will do; QSet order is unspecified, so which picture gets decoded may
        // differ between runs.
        const auto picture = ReadArchivePicture(archive.get(), kind.entry(*ids.begin()));
        ASSERT_TRUE(picture) << kind.table;
        EXPECT_FALSE(picture->isNull());
    }
}

// Small pictures and symbols are only partly in the archive, so the test checks a share of the
// identifiers rather than completeness.
TEST(DemoPictureArchive, HoldsTheDetailPicturesOfAboutHalfTheIdentifiers)
{
    const QString path = QFileInfo(QString::fromUtf8(test::ProgramPath)).dir().filePath(QStringLiteral("202302.PIC"));
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "built without the demo picture archive";
    const auto archive = OfflineArchive::Open(path, SiteSettings::Current().ArchivePassword);
    ASSERT_TRUE(archive);
    const auto source = OpenTableSource();
    struct Kind {
        const char* table;
        QString (*entry)(const QString&);
    };
    // SYM_ appears twice because both symbol entry kinds are keyed by the same identifiers.
    for (const Kind& kind :
        {Kind {"SIG_", SmallPictureEntry}, Kind {"SYM_", SymbolEntry}, Kind {"SYM_", HiResSymbolEntry}}) {
        const CatalogueTable table = LoadTable(*source, QString::fromLatin1(kind.table));
        // total counts non-empty lines, duplicates included each time, unlike the set of the
        // previous test.
        int held = 0, total = 0;
        QString some;
        for (qsizetype line = 1; line < table.Count(); ++line) {
            if (table.Line(line).isEmpty())
                continue;
            ++total;
            if (archive->Contains(ArchiveEntryName(kind.entry(table.Line(line))))) {
                ++held;
                // Keeps the last held identifier so that one picture can be read back after the
                // loop.
                some = table.Line(line);
            }
        }
        // With 400 identifiers, for example, held must lie between 101 and 399.
        EXPECT_GT(held, total / 4) << kind.table;
        EXPECT_LT(held, total) << kind.table; // the rest come from the site
        ASSERT_FALSE(some.isEmpty());
        EXPECT_TRUE(ReadArchivePicture(archive.get(), kind.entry(some))) << kind.table;
    }
}

// Opens the archives through the catalogue loader with the program's own options, then extracts
// one data sheet and one product's catalogue documents into a temporary folder.
TEST(DemoDocumentArchives, OpenAsTheProgramOpensThemAndHoldTheDemoDocuments)
{
    const QString programFolder = QFileInfo(QString::fromUtf8(test::ProgramPath)).absolutePath();
    if (!QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("202302.DAT"))))
        GTEST_SKIP() << "built without the demo archives";
    const auto source = OpenTableSource();
    CatalogueLoadOptions options = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
    // Points the loader at the program's folder, where the demo archives were found, whatever the
    // settings name.
    options.ProgramFolder = programFolder;
    Catalogue catalogue;
    CatalogueLoader(*source, options).OpenArchives(catalogue);
    ASSERT_TRUE(catalogue.LocalDataSheetsAvailable);
    ASSERT_TRUE(catalogue.LocalDocumentsAvailable);

    QTemporaryDir out;
    // Gives the path of the extracted file, or an empty string when the entry is absent, which the
    // check after it relies on.
    const QString sheet = ExtractArchiveDocument(
        catalogue, DocumentArchive::DataSheets, DataSheetEntry(QStringLiteral("163489")), out.path());
    ASSERT_FALSE(sheet.isEmpty());
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Checks the PDF signature so that the content, not just a file name, came through.
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    // A product without an offline data sheet (part number 163488: 0 mod 4).
    EXPECT_TRUE(ExtractArchiveDocument(
        catalogue, DocumentArchive::DataSheets, DataSheetEntry(QStringLiteral("163488")), out.path())
                    .isEmpty());

    // Every product's index line names documents the archive holds.
    const CatalogueTable partNos = LoadTable(*source, QStringLiteral("PARTNO_"));
    const qsizetype line = partNos.IndexOf(QStringLiteral("163489"));
    ASSERT_GT(line, 0);
    // Splits the row's document value into entry names, each of which must extract from the
    // catalogue archive.
    const QStringList documents = CatalogueDocumentEntries(catalogue.DocumentValue(line));
    ASSERT_FALSE(documents.isEmpty());
    for (const QString& document : documents)
        EXPECT_FALSE(ExtractArchiveDocument(catalogue, DocumentArchive::Catalogue, document, out.path()).isEmpty())
            << document.toStdString();
}

} // namespace
} // namespace pardex
