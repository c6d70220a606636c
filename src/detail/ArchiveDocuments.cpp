/*
 * Turns archive names into DocumentArchive values, prepares a folder of the current user inside
 * the temporary folder, writes archive entries there as files, and builds entry names and proposed
 * file names for data sheets. The Catalogue overload of ExtractArchiveDocument picks the archive
 * and hands on to the OfflineArchive overload. That overload converts the entry name with
 * ArchiveEntryName, reads the entry and writes it whole through WriteFileAtomically.
 * DocumentTempFolder is called again on every extraction that gets no folder, so the folder's
 * checks run each time.
 */
#include "detail/ArchiveDocuments.h"

#include "catalogue/Catalogue.h"
#include "catalogue/OfflineArchive.h"
#include "detail/ArchivePictures.h"
#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace pardex {

std::optional<DocumentArchive> ParseDocumentArchive(const QString& name)
{
    if (name.compare(QLatin1String("DAT"), Qt::CaseInsensitive) == 0)
        return DocumentArchive::DataSheets;
    if (name.compare(QLatin1String("CAT"), Qt::CaseInsensitive) == 0)
        return DocumentArchive::Catalogue;
    return std::nullopt;
}

QString DocumentTempFolder()
{
    // The folder name carries the numeric user id, so each user has a folder of their own; user
    // 1000, for example, gets "pardex-1000".
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("pardex-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(folder);
    // EEXIST is accepted because the folder may already exist from an earlier call; whether it can
    // be used is then decided by the lstat checks alone.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // Every bit of 077 must be clear, so any access for group or others makes the folder unusable;
    // a mode of 0755, for example, gives an empty result.
    struct stat info { };
    // lstat: a link planted under the name by someone else is not followed.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return {};
    return folder;
}

QString ExtractArchiveDocument(const OfflineArchive* archive, const QString& entryName, const QString& folder)
{
    if (!archive || entryName.isEmpty())
        return {};
    const QString name = ArchiveEntryName(entryName);
    // section(-1) keeps the text after the last "/", so "sub/A1.pdf" is written as "A1.pdf". A
    // name ending in "/" gives an empty file name and is refused.
    const QString fileName = name.section(u'/', -1);
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return {};
    // The default folder is checked before the archive is read, so nothing is read when no folder
    // can be used.
    const QString target = folder.isEmpty() ? DocumentTempFolder() : folder;
    if (target.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = archive->Read(name);
    if (!bytes)
        return {};
    const QString path = QDir(target).filePath(fileName);
    if (!WriteFileAtomically(path, *bytes))
        return {};
    return path;
}

QString ExtractArchiveDocument(
    const Catalogue& catalogue, DocumentArchive which, const QString& entryName, const QString& folder)
{
    // Any value other than DataSheets selects the catalogue document archive.
    const OfflineArchive* archive
        = which == DocumentArchive::DataSheets ? catalogue.DataSheetArchive.get() : catalogue.DocumentArchive.get();
    return ExtractArchiveDocument(archive, entryName, folder);
}

QString DataSheetEntry(const QString& partNo)
{
    return partNo.isEmpty() ? QString() : partNo + QStringLiteral(".pdf");
}

QStringList CatalogueDocumentEntries(const QString& indexValue)
{
    QStringList entries;
    // Parts that are blank once trimmed are skipped, so "A; ;B" gives "A.pdf" and "B.pdf".
    for (const QString& part : indexValue.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            entries << name + QStringLiteral(".pdf");
    }
    return entries;
}

QString CleanDocumentFileName(const QString& name)
{
    static const QString removed = QStringLiteral("\\/:*?\"<>|&#$[]");
    QString clean;
    clean.reserve(name.size());
    for (QChar c : name)
        if (!removed.contains(c) && c.category() != QChar::Other_Control)
            clean += c;
    return clean;
}

QString DataSheetFileName(
    const QString& partNo, const QString& editId1, const QString& description, const QString& languageCode)
{
    // Empty parts still keep their separating blanks: an empty EditID1 leaves two blanks in a row.
    return CleanDocumentFileName(
        partNo + u' ' + editId1 + u' ' + description + u' ' + languageCode.toUpper() + QStringLiteral(".pdf"));
}

QString ReliabilityDataSheetFileName(
    const QString& partNo, const QString& typeCode, const QString& description, const QString& languageCode)
{
    return CleanDocumentFileName(
        partNo + u' ' + typeCode + u' ' + description + u' ' + languageCode.toUpper() + QStringLiteral(".pdf"));
}

} // namespace pardex
