// pardex-picture-gen: builds the demo picture archive "202302.PIC" from the demo catalogue: one line
// drawing "Si0/<SIG_>.png" per distinct SIG_ identifier and one photo "pic/<PIC_>.jpg" per distinct
// PIC_ identifier, and for the identifiers that InDemoArchive picks the small picture
// "SI1/<SIG_>.png", the symbol "sym/<SYM_>.png" and the hi-res symbol "Sy1/<SYM_>.png", stored with
// the archive password of the site settings. It also writes a header with the archive's
// fingerprint, which the demo program is configured with. With --data-sheets and --documents it
// also writes the demo document archives "202302.DAT" and "202302.CAT" (DocumentArchives.h).
//
//   pardex-picture-gen --out FILE --header FILE [--data-sheets FILE] [--documents FILE]
//                      [--catalogue-dir DIR]

#include "DocumentArchives.h"
#include "Drawings.h"

#include "base/SiteSettings.h"
#include "catalogue/ArchiveWriter.h"
#include "catalogue/Catalogue.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/ProductModel.h"
#include "catalogue/TableSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

using namespace pardex;

namespace {

// QSaveFile writes to a temporary file and replaces the file at path only on commit, so a failed
// or short write leaves any earlier file as it was.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString out, header, catalogueDir, dataSheetsOut, documentsOut;
    const QStringList args = QCoreApplication::arguments();
    // Options are read as flag-value pairs. An unknown flag is skipped together with its value,
    // and a flag in last place without a value is ignored, so "--out a.zip --header" leaves header
    // empty and prints the usage.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
        else if (args[i] == QLatin1String("--header"))
            header = args[i + 1];
        else if (args[i] == QLatin1String("--catalogue-dir"))
            catalogueDir = args[i + 1];
        else if (args[i] == QLatin1String("--data-sheets"))
            dataSheetsOut = args[i + 1];
        else if (args[i] == QLatin1String("--documents"))
            documentsOut = args[i + 1];
    }
    // A missing --out or --header gives exit code 2; every other failure below gives 1.
    if (out.isEmpty() || header.isEmpty()) {
        std::fputs("usage: pardex-picture-gen --out FILE --header FILE [--data-sheets FILE] [--documents FILE] "
                   "[--catalogue-dir DIR]\n",
            stderr);
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    try {
        const auto source = OpenTableSource(catalogueDir);
        Catalogue catalogue;
        // Loads only these tables; DocumentArchives and ProductDescription read from the same set.
        for (const char* name :
            {"PARTNO_", "TYPE_", "SIG_", "PIC_", "SYM_", "XYNO_", "HASACC_", "BNN_ID", "ProductStrings"})
            catalogue.AddTable(LoadTable(*source, QString::fromLatin1(name)));
        const CatalogueTable& sig = catalogue.Table(u"SIG_");
        const CatalogueTable& pic = catalogue.Table(u"PIC_");
        const CatalogueTable& sym = catalogue.Table(u"SYM_");
        const CatalogueTable& xyno = catalogue.Table(u"XYNO_");
        QList<ArchiveEntry> drawings, photos, details;
        QSet<QString> seenSig, seenPic, seenSym;
        // Line 0 is the header; products are lines 1 … n. English is product-string block 4.
        for (qsizetype p = 1; p < sig.Count(); ++p) {
            const QString& sigId = sig.Line(p);
            const QString& picId = pic.Line(p);
            // An identifier that several products share is drawn once, from the first product that
            // names it, and takes that product's shape.
            const bool newSig = !sigId.isEmpty() && !seenSig.contains(sigId);
            const bool newPic = !picId.isEmpty() && !seenPic.contains(picId);
            // PIC_ and XYNO_ are read at every SIG_ row, but SYM_ may be shorter; rows past its
            // end count as having no symbol.
            const QString& symId = p < sym.Count() ? sym.Line(p) : QString();
            const bool newSym = !symId.isEmpty() && !seenSym.contains(symId);
            // Skips rows that add nothing before the description lookup and the shape choice.
            if (!newSig && !newPic && !newSym)
                continue;
            const picgen::Shape shape = picgen::ShapeOf(ProductDescription(catalogue, xyno.Line(p), 4));
            if (newSig) {
                seenSig.insert(sigId);
                drawings.append(
                    {QStringLiteral("Si0/") + sigId + QStringLiteral(".png"), picgen::LineDrawingPng(shape, sigId)});
                // The small picture uses the SIG_ identifier and is stored only when InDemoArchive
                // picks that identifier.
                if (picgen::InDemoArchive(sigId))
                    details.append({QStringLiteral("SI1/") + sigId + QStringLiteral(".png"),
                        picgen::SmallPicturePng(shape, sigId)});
            }
            if (newSym) {
                seenSym.insert(symId);
                // Both symbol sizes use the SYM_ identifier and follow the same InDemoArchive
                // choice.
                if (picgen::InDemoArchive(symId)) {
                    details.append({QStringLiteral("sym/") + symId + QStringLiteral(".png"),
                        picgen::SymbolPng(shape, symId, picgen::SymbolSide)});
                    details.append({QStringLiteral("Sy1/") + symId + QStringLiteral(".png"),
                        picgen::SymbolPng(shape, symId, picgen::HiResSymbolSide)});
                }
            }
            if (newPic) {
                seenPic.insert(picId);
                photos.append(
                    {QStringLiteral("pic/") + picId + QStringLiteral(".jpg"), picgen::PhotoJpeg(shape, picId)});
            }
        }
        // Entries are grouped as all line drawings, then all photos, then the detail pictures,
        // each group in product order.
        const QList<ArchiveEntry> entries = drawings + photos + details;
        // Encode gives empty bytes on failure, so an empty entry stops the run before any file is
        // written.
        for (const ArchiveEntry& e : entries)
            if (e.Data.isEmpty()) {
                std::fprintf(stderr, "pardex-picture-gen: could not encode %s\n", qPrintable(e.Name));
                return 1;
            }
        // An empty result from WriteStoredZip counts as a failure, just like a failed file write.
        const QByteArray archive = WriteStoredZip(entries, SiteSettings::Current().ArchivePassword.toUtf8());
        if (archive.isEmpty() || !WriteFile(out, archive)) {
            std::fprintf(stderr, "pardex-picture-gen: cannot write %s\n", qPrintable(out));
            return 1;
        }
        const QByteArray password = SiteSettings::Current().ArchivePassword.toUtf8();
        // Entries are built only for archives whose path was given; the loop skips an empty path.
        const QList<std::pair<QString, QList<ArchiveEntry>>> documentArchives {
            {dataSheetsOut, dataSheetsOut.isEmpty() ? QList<ArchiveEntry>() : picgen::DemoDataSheets(catalogue)},
            {documentsOut, documentsOut.isEmpty() ? QList<ArchiveEntry>() : picgen::DemoCatalogueDocuments(catalogue)}};
        for (const auto& [path, documents] : documentArchives) {
            if (path.isEmpty())
                continue;
            const QByteArray zip = WriteStoredZip(documents, password);
            if (zip.isEmpty() || !WriteFile(path, zip)) {
                std::fprintf(stderr, "pardex-picture-gen: cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("pardex-picture-gen: %s: %lld documents, %lld bytes\n", qPrintable(path),
                qint64(documents.size()), qint64(zip.size()));
        }
        // The fingerprint is read from the file just written at out, so this step must come after
        // that write.
        const std::uint32_t fingerprint = ArchiveFingerprint(out);
        const QByteArray text = QStringLiteral(
            "// Generated by pardex-picture-gen: the fingerprint of the demo picture archive beside the program.\n"
            "#pragma once\n#include <cstdint>\n\nnamespace pardex::build {\n"
            "inline constexpr std::uint32_t DemoPictureArchiveFingerprint = %1u;\n}  // namespace pardex::build\n")
                                    .arg(fingerprint)
                                    .toUtf8();
        QFile existing(header);
        // The header is rewritten only when its text differs or it cannot be read, so an unchanged
        // fingerprint leaves the file and its modification time as they were.
        if (!(existing.open(QIODevice::ReadOnly) && existing.readAll() == text) && !WriteFile(header, text)) {
            std::fprintf(stderr, "pardex-picture-gen: cannot write %s\n", qPrintable(header));
            return 1;
        }
        std::printf("pardex-picture-gen: %lld line drawings, %lld photos, %lld small pictures and symbols, %lld bytes, "
                    "fingerprint %u, %lld ms\n",
            qint64(drawings.size()), qint64(photos.size()), qint64(details.size()), qint64(archive.size()), fingerprint,
            qint64(timer.elapsed()));
    } catch (const std::exception& e) {
        // Any std::exception from loading the tables or building the archives ends the run here
        // with exit code 1.
        std::fprintf(stderr, "pardex-picture-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
