// pardex-cli media against the demo picture archive beside the tool, the services simulator and a
// customer folder.

#include "support/RunProgram.h"
#include "support/ServicesSimProcess.h"
#include "support/TestPaths.h"

#include "base/SiteSettings.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/TableSource.h"
#include "detail/ArchivePictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace pardex::test {
namespace {

QString ToolFolder()
{
    // The demo picture archive is looked up beside the CLI binary, and this folder is passed as
    // --archive-dir.
    return QFileInfo(QString::fromUtf8(CliPath)).absolutePath();
}

ProgramResult Cli(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), QStringList {QStringLiteral("media")} + args);
}

// An unreadable file gives an empty array, so byte comparisons fail instead of aborting the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MediaCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString archivePath = QDir(ToolFolder()).filePath(QStringLiteral("202302.PIC"));
        // Without the archive there is nothing to sort products by, so every test in the fixture
        // is skipped.
        if (!QFileInfo::exists(archivePath))
            GTEST_SKIP() << "built without the demo picture archive";
        archive = OfflineArchive::Open(archivePath, SiteSettings::Current().ArchivePassword);
        ASSERT_TRUE(archive);
        // Products whose small picture the archive holds and one whose picture only the site has.
        const auto source = OpenTableSource();
        const CatalogueTable partNos = LoadTable(*source, QStringLiteral("PARTNO_"));
        const CatalogueTable sig = LoadTable(*source, QStringLiteral("SIG_"));
        const CatalogueTable sym = LoadTable(*source, QStringLiteral("SYM_"));
        for (qsizetype p = 1; p < partNos.Count(); ++p) {
            // A product counts as archived when it has a SIG_ line and the archive holds the
            // small-picture entry built from that line.
            const bool inArchive
                = !sig.Line(p).isEmpty() && archive->Contains(ArchiveEntryName(SmallPictureEntry(sig.Line(p))));
            // Only the first product of each kind is kept. noSymbolPart can stay empty, since it
            // is never asserted.
            if (inArchive && archivedPart.isEmpty())
                archivedPart = partNos.Line(p);
            if (!inArchive && !sig.Line(p).isEmpty() && sitePart.isEmpty())
                sitePart = partNos.Line(p);
            if (sym.Line(p).isEmpty() && noSymbolPart.isEmpty())
                noSymbolPart = partNos.Line(p);
        }
        ASSERT_FALSE(archivedPart.isEmpty());
        ASSERT_FALSE(sitePart.isEmpty());
        // The cache and the output file live in the fixture's temporary folder, so each test
        // starts with no cached pictures.
        cacheDir = dir.filePath(QStringLiteral("cache"));
        out = dir.filePath(QStringLiteral("picture.png"));
    }

    // These options are appended to every media call: the output file, the cache folder and the
    // archive folder.
    QStringList Common() const
    {
        return {QStringLiteral("-o"), out, QStringLiteral("--cache-dir"), cacheDir, QStringLiteral("--archive-dir"),
            ToolFolder()};
    }

    QTemporaryDir dir;
    std::unique_ptr<OfflineArchive> archive;
    QString archivedPart, sitePart, noSymbolPart, cacheDir, out;
};

TEST_F(MediaCommandTest, ArchiveSiteAndCacheInTurn)
{
    // On success, standard output names the source the picture came from: archive, site, cache or
    // customer.
    ProgramResult r = Cli(QStringList {archivedPart, QStringLiteral("--offline")} + Common());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("archive"));
    EXPECT_FALSE(QImage(out).isNull());

    // Not in the archive and offline with an empty cache: no picture.
    r = Cli(QStringList {sitePart, QStringLiteral("--offline")} + Common());
    // Offline, with no archive entry and an empty cache, the run exits 1 and writes nothing to
    // standard output.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());

    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    r = Cli(QStringList {sitePart, QStringLiteral("--site"), sim.BaseUrl()} + Common());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("site"));
    const QByteArray fromSite = ReadAll(out);
    const QImage picture = QImage::fromData(fromSite);
    // The simulator serves a 96×72 picture for this request, and exactly one request reaches its
    // picture endpoint.
    EXPECT_EQ(picture.size(), QSize(96, 72));
    EXPECT_EQ(sim.RequestsTo(QStringLiteral("picture")).size(), 1);

    // Seen once: from the cache, offline too.
    QFile::remove(out);
    // The output file was removed before this run, so equal bytes prove that the cache rewrote it
    // with exactly what the site sent.
    r = Cli(QStringList {sitePart, QStringLiteral("--offline")} + Common());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("cache"));
    EXPECT_EQ(ReadAll(out), fromSite);

    // Every kind is served by the simulator.
    for (const char* kind : {"symbol", "hires-symbol", "photo"}) {
        // --no-archive leaves only the site or the cache as sources, and either answer is accepted
        // for each kind.
        r = Cli(QStringList {QStringLiteral("163489"), QStringLiteral("--kind"), QLatin1String(kind),
                    QStringLiteral("--no-archive"), QStringLiteral("--site"), sim.BaseUrl()}
            + Common());
        ASSERT_EQ(r.exitCode, 0) << kind << r.err.toStdString();
        EXPECT_TRUE(r.out.trimmed() == QLatin1String("site") || r.out.trimmed() == QLatin1String("cache")) << kind;
        EXPECT_FALSE(QImage::fromData(ReadAll(out)).isNull()) << kind;
    }
}

TEST_F(MediaCommandTest, HostileRepliesGiveNoPictureAndNoCacheEntry)
{
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    // Each mode switches the simulator's picture endpoint to a different bad reply. Every one must
    // exit 1, leave no output file and add no file to the cache folder.
    for (const char* mode : {"not-image", "image-bomb", "huge", "status500", "malformed"}) {
        ASSERT_TRUE(sim.SetFailure(QLatin1String(mode), QStringLiteral("picture"))) << mode;
        const ProgramResult r = Cli(QStringList {sitePart, QStringLiteral("--site"), sim.BaseUrl()} + Common());
        EXPECT_EQ(r.exitCode, 1) << mode << r.out.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << mode;
        EXPECT_TRUE(QDir(cacheDir).entryList(QDir::Files).isEmpty()) << mode;
    }
}

TEST_F(MediaCommandTest, BadInputAndProductsWithoutThePicture)
{
    // An unknown kind and a non-http site are usage faults (exit 2). An unknown product and a
    // product without a symbol are misses (exit 1). Every case must still explain itself on
    // standard error.
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("163489"), QStringLiteral("--kind"), QStringLiteral("drawing")}, 2},
        {{QStringLiteral("163489"), QStringLiteral("--site"), QStringLiteral("ftp://x/")}, 2},
        {{QStringLiteral("999999999")}, 1},
        {{noSymbolPart, QStringLiteral("--kind"), QStringLiteral("symbol"), QStringLiteral("--offline")}, 1},
    };
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args + Common());
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString() << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // Without Common() there is no -o, and that is a usage fault.
    EXPECT_EQ(Cli({QStringLiteral("163489")}).exitCode, 2); // no -o
}

TEST_F(MediaCommandTest, AdditionalProductsShowTheirCustomerPictures)
{
    // The customer folder holds AdditionalProducts.txt copied from the demo data, plus pictures
    // under AdditionalPictures named by product number.
    const QString customer = dir.filePath(QStringLiteral("customer"));
    ASSERT_TRUE(QDir().mkpath(customer + QStringLiteral("/AdditionalPictures")));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(SourceDir) + QStringLiteral("/data/demo-customer/AdditionalProducts.txt"),
        customer + QStringLiteral("/AdditionalProducts.txt")));
    // The helper writes a 10×10 image encoded in the given format and returns the encoded bytes
    // for later comparison.
    const auto save = [&](const QString& name, const char* format) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        QFile file(customer + QStringLiteral("/AdditionalPictures/") + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return bytes;
    };
    // Both a PNG and a JPEG exist for 990000103. The photo must come back byte for byte as the
    // JPEG, with the source reported as customer.
    save(QStringLiteral("990000103.png"), "PNG");
    const QByteArray jpeg = save(QStringLiteral("990000103.jpg"), "JPEG");
    const QStringList args = QStringList {QStringLiteral("990000103"), QStringLiteral("--customer-dir"), customer,
                                 QStringLiteral("--offline")}
        + Common();
    ProgramResult r = Cli(args + QStringList {QStringLiteral("--kind"), QStringLiteral("photo")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("customer"));
    EXPECT_EQ(ReadAll(out), jpeg);
    // No symbol file: no symbol, whatever the catalogue has.
    r = Cli(args + QStringList {QStringLiteral("--kind"), QStringLiteral("symbol")});
    // Without a _SYM file the symbol kind fails with exit 1 even offline, whatever the catalogue
    // lists.
    EXPECT_EQ(r.exitCode, 1);
    // A symbol file that is a link to a picture outside the customer folder is not read.
    const QString outside = dir.filePath(QStringLiteral("outside.png"));
    ASSERT_TRUE(QFile::copy(customer + QStringLiteral("/AdditionalPictures/990000103.png"), outside));
    // 990000103_SYM.png is a symbolic link to a copy outside the customer folder. The symbol must
    // still not be delivered.
    ASSERT_TRUE(QFile::link(outside, customer + QStringLiteral("/AdditionalPictures/990000103_SYM.png")));
    r = Cli(args + QStringList {QStringLiteral("--kind"), QStringLiteral("symbol")});
    EXPECT_EQ(r.exitCode, 1);
}

} // namespace
} // namespace pardex::test
