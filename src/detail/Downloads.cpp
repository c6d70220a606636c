/*
 * Fetches the detail view's downloads and returns an outcome code for each. SaveDataSheet tries
 * three sources in turn: an outdated product's fixed link, then the data-sheet archive entry, then
 * the site's PDF link. SaveReliabilityDataSheet downloads only when a reliability link can be
 * built for the product. DownloadPictureArchive writes the reply under a side name and checks that
 * it opens with the password. Only then does it rename the file into place, and on each failure it
 * removes the side file.
 */
#include "detail/Downloads.h"

#include "catalogue/OfflineArchive.h"
#include "detail/ArchiveDocuments.h"
#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace pardex {

DataSheetOrigin SaveDataSheet(const LinkContext& c, const QString& partNo, bool outdated,
    const OfflineArchive* dataSheets, const QString& target, const HttpOptions& options)
{
    // An empty part number or target returns None before any archive or network access.
    if (partNo.isEmpty() || target.isEmpty())
        return DataSheetOrigin::None;
    if (outdated)
        return DownloadToFile(DataSheetLink(c, partNo, c.LocaleCode, true, true), target, 0, options)
            ? DataSheetOrigin::Site
            : DataSheetOrigin::None;
    if (dataSheets) {
        // When the archive has no entry for the part number, control falls through to the site
        // download. When an entry is found but cannot be written, the result is None and the site
        // is not tried.
        if (const std::optional<QByteArray> pdf = dataSheets->Read(DataSheetEntry(partNo))) {
            if (WriteFileAtomically(target, *pdf))
                return DataSheetOrigin::Archive;
            return DataSheetOrigin::None;
        }
    }
    return DownloadToFile(DataSheetLink(c, partNo, c.LocaleCode, false, true), target, 0, options)
        ? DataSheetOrigin::Site
        : DataSheetOrigin::None;
}

bool SaveReliabilityDataSheet(const LinkContext& c, const LinkProduct& product, const QString& id1,
    const QString& target, const HttpOptions& options)
{
    const QString link = ReliabilityDataSheetLink(c, product, id1, c.LocaleCode, true);
    // An empty link means the product is neither the configurable part with a matching reference
    // nor listed, and the short-circuit then skips the download.
    return !link.isEmpty() && !target.isEmpty() && DownloadToFile(link, target, 0, options);
}

PictureArchiveDownload DownloadPictureArchive(const QString& url, const QString& userDataFolder,
    const QString& archiveName, const QString& password, const HttpOptions& options)
{
    // A name containing '/' could point outside userDataFolder, so it is refused. mkpath also
    // creates any missing parent folders.
    if (userDataFolder.isEmpty() || archiveName.isEmpty() || archiveName.contains(u'/')
        || !QDir().mkpath(userDataFolder))
        return PictureArchiveDownload::CannotWrite;
    const QDir folder(userDataFolder);
    const QString target = folder.filePath(archiveName);
    // The side file lies in the same folder as the target, so the final rename only changes the
    // name within that folder.
    const QString partial = folder.filePath(archiveName + QStringLiteral(".download"));
    if (!DownloadToFile(url, partial, 0, options)) {
        QFile::remove(partial);
        return PictureArchiveDownload::DownloadFailed;
    }
    // Opening with the password is the only content check. A wrong password or a foreign reply
    // ends here, and the old archive stays.
    if (!OfflineArchive::Open(partial, password)) {
        QFile::remove(partial);
        return PictureArchiveDownload::NotAnArchive;
    }
    // rename() replaces the old copy in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return PictureArchiveDownload::CannotWrite;
    }
    return PictureArchiveDownload::Done;
}

} // namespace pardex
