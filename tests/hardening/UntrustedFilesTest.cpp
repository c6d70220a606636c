// Catalogue folders and customer-data folders hold what their users put there: FIFOs, devices,
// folders named like files, tables in another encoding, columns cut short. None of it may block,
// eat memory or load silently wrong.

#include "../customerdata/CustomerTestFiles.h"
#include "catalogue/CatalogueLoader.h"
#include "customerdata/CustomerData.h"
#include "partslist/PartsListStream.h"
#include "support/CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace pardex::test {
namespace {

enum class Replacement { Fifo, ZeroDevice, Folder };

// Puts a FIFO, a link to /dev/zero or a folder where path was.
void Replace(const QString& path, Replacement by)
{
    // Removing first lets mkfifo, link and mkdir create the new entry; the result is ignored.
    QFile::remove(path);
    switch (by) {
    case Replacement::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Replacement::ZeroDevice:
        // A link to /dev/zero reads zeros without end, so a loader that reads it fully would never
        // finish.
        ASSERT_TRUE(QFile::link("/dev/zero", path));
        break;
    case Replacement::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    }
}

// Each kind is the exact phrase the error message must contain for that replacement.
const struct {
    Replacement by;
    const char* kind;
} Replacements[] = {
    {Replacement::Fifo, "it is a FIFO, not a regular file"},
    {Replacement::ZeroDevice, "it is a device, not a regular file"},
    {Replacement::Folder, "it is a folder, not a regular file"},
};

// Runs both load steps in order on one catalogue and returns the CatalogueError text or "loaded",
// so tests match on text; any other exception fails the test.
std::string LoadWholeCatalogue(const QString& folder)
{
    try {
        const FolderTableSource source(folder);
        CatalogueLoadOptions options;
        const CatalogueLoader loader(source, options);
        Catalogue catalogue;
        loader.LoadStep1(catalogue);
        loader.LoadStep2(catalogue);
        return "loaded";
    } catch (const CatalogueError& e) {
        return e.what();
    }
}

TEST(UntrustedFiles, SpecialFilesAsCatalogueTablesAreRefusedByName)
{
    for (const char* table : {"PARTNO_", "TYPE_"}) {
        for (const auto& r : Replacements) {
            QTemporaryDir dir;
            // Each case gets a fresh fixture, so only the one replaced table is wrong.
            ASSERT_TRUE(WriteFixtureCatalogue(dir.path()));
            const QString path = dir.filePath(QLatin1String(table) + QStringLiteral(".txt"));
            Replace(path, r.by);
            const QString error = QString::fromStdString(LoadWholeCatalogue(dir.path()));
            EXPECT_TRUE(error.contains(QLatin1String(r.kind))) << table << ": " << error.toStdString();
            EXPECT_TRUE(error.contains(path)) << error.toStdString();
            // The message must name the table as well as the path.
            EXPECT_TRUE(error.contains(QStringLiteral("table \"%1\"").arg(QLatin1String(table))))
                << error.toStdString();
        }
    }
}

TEST(UntrustedFiles, CatalogueFoldersWithUnequalColumnsOrNulCharactersAreRefused)
{
    using E = FixtureEncoding;
    // Byte arrays holding NULs are given explicit lengths, since a plain C string would end at the
    // first NUL. Literals split after "\xBF" or "\xFE" keep the following character out of the hex
    // escape.
    const struct {
        const char* table;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        // The fixture has four products: PARTNO_ has five lines.
        {"TYPE_", EncodeFixtureTable(E::Utf8Bom, {"TYPE_", "A", "B", "C"}),
            "table \"TYPE_\" has 4 lines where PARTNO_ has 5 (it ends after line 4)"},
        {"SORTTYPE_", EncodeFixtureTable(E::Utf8Bom, {"SORTTYPE_", "1", "2", "3", "4", "5"}),
            "table \"SORTTYPE_\" has 6 lines where PARTNO_ has 5 (line 6 is one too many)"},
        {"TreeNode3", EncodeFixtureTable(E::Utf8Bom, {"1", "2", "3"}),
            "table \"TreeNode3\" has 3 lines where PARTNO_ without its header has 4"},
        {"VALMIN", EncodeFixtureTable(E::Utf8Bom, {"VALMIN_", "1"}),
            "table \"VALMIN\" has 2 lines where X_PARTNO has 3"},
        // UTF-16 without its byte-order mark: a NUL after every ASCII character.
        {"TYPE_", QByteArray("T\0Y\0P\0E\0_\0\r\0\n\0", 14), "table \"TYPE_\", line 1: holds a NUL character"},
        {"LFP_EMEA", QByteArray("9997\r\n10\0\0\r\n", 12), "table \"LFP_EMEA\", line 2: holds a NUL character"},
        {"PRICEUSERS",
            QByteArray("\xEF\xBB\xBF"
                       "A\r\nB\0\r\n",
                10),
            "table \"PRICEUSERS\", line 2: holds a NUL"},
        {"OUTDATEDPRODUCTS",
            QByteArray("\xFF\xFE"
                       "1\0\n\0\0\0",
                8),
            "table \"OUTDATEDPRODUCTS\", line 2: holds a NUL"},
    };
    // Each case breaks one table in its own fresh copy of the fixture.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(WriteFixtureCatalogue(dir.path()));
        QFile file(dir.filePath(QLatin1String(c.table) + QStringLiteral(".txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The raw bytes replace the table unchanged, with no encoding applied.
        file.write(c.bytes);
        file.close();
        const std::string error = LoadWholeCatalogue(dir.path());
        // Only a substring is required, so the message may carry more text, such as the path.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.table << ": " << error;
    }
    // The unchanged fixture loads.
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFixtureCatalogue(dir.path()));
    // The untouched fixture must load, so the failures above come from the broken tables alone.
    EXPECT_EQ(LoadWholeCatalogue(dir.path()), "loaded");
}

TEST(UntrustedFiles, SpecialFilesAsCustomerFilesAreRefusedByName)
{
    for (const auto& r : Replacements) {
        if (r.by == Replacement::Folder)
            continue; // a folder is not listed as a customer file at all
        QTemporaryDir dir;
        const QString path = dir.filePath("AdditionalInformation1.txt");
        Replace(path, r.by);
        CustomerData data(dir.path(), TestKeys(), AnsiCodePage(), QDate(2026, 6, 1));
        data.Load();
        const CustomerFileReport* report = nullptr;
        // The report is found by file name; none for the replaced file fails the ASSERT.
        for (const CustomerFileReport& each : data.Reports())
            if (each.FileName == QLatin1String("AdditionalInformation1.txt"))
                report = &each;
        ASSERT_NE(report, nullptr) << r.kind;
        EXPECT_TRUE(report->Error.contains(QLatin1String(r.kind))) << report->Error.toStdString();
        EXPECT_TRUE(report->Error.contains(path)) << report->Error.toStdString();
        // A refused file contributes no entries.
        EXPECT_EQ(report->Entries, 0);
    }
}

TEST(UntrustedFiles, PartsListFilesThatAreNotRegularFilesAreRefused)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.PX+");
    Replace(fifo, Replacement::Fifo);
    const QString zero = dir.filePath("zero.PX+");
    Replace(zero, Replacement::ZeroDevice);
    PartsLists lists;
    for (const auto& [path, kind] : {std::pair {fifo, "FIFO"}, std::pair {zero, "device"}}) {
        // Loading must neither block on the FIFO nor read /dev/zero without end.
        const PartsListFileResult loaded = LoadPartsListFile(path, lists, 1, nullptr, nullptr);
        EXPECT_FALSE(loaded.Ok) << kind;
        EXPECT_TRUE(loaded.Message.contains(QLatin1String(kind))) << loaded.Message.toStdString();
        // Saving over it must not replace it with a regular file.
        const PartsListFileResult saved = SavePartsListFile(path, lists.List(1), 1, nullptr);
        EXPECT_FALSE(saved.Ok) << kind;
        EXPECT_TRUE(saved.Message.contains(QLatin1String(kind))) << saved.Message.toStdString();
    }
    struct stat st { };
    // The FIFO is still a FIFO and the link to /dev/zero is still a link, so neither save replaced
    // them.
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(zero).isSymLink());
}

} // namespace
} // namespace pardex::test
