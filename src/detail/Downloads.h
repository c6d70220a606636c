#pragma once
// The downloads of the detail view: a product's data sheet or reliability data sheet into a file
// the user chose, and the picture archive into the user data folder.

#include "detail/LinkBuilder.h"
#include "services/HttpClient.h"

#include <QString>

namespace pardex {

class OfflineArchive;

enum class DataSheetOrigin { None, Archive, Site };

// Saves the data sheet of partNo into target: an outdated product's from its outdated link; with the
// data-sheet archive, the entry partNo + ".pdf" (when it is there); otherwise the data-sheet link
// as PDF. The target is written whole or left as it was. Returns where it came from; None when
// nothing could be saved.
DataSheetOrigin SaveDataSheet(const LinkContext& c, const QString& partNo, bool outdated,
    const OfflineArchive* dataSheets, const QString& target, const HttpOptions& options = HttpOptions::Current());

// Saves the reliability data sheet (as PDF) into target; false when the product has none or the
// download failed.
bool SaveReliabilityDataSheet(const LinkContext& c, const LinkProduct& product, const QString& id1,
    const QString& target, const HttpOptions& options = HttpOptions::Current());

enum class PictureArchiveDownload {
    Done, // the new archive is in place
    DownloadFailed, // no complete reply with status 200
    NotAnArchive, // the reply did not open as a picture archive with the password
    CannotWrite, // the folder or the file could not be written
};

// Downloads the picture archive from url into userDataFolder/archiveName. The reply is written under
// a temporary name, proved to open as an archive with the password, and only then renamed over the
// old copy, so a failed or foreign download never replaces a working archive.
PictureArchiveDownload DownloadPictureArchive(const QString& url, const QString& userDataFolder,
    const QString& archiveName, const QString& password, const HttpOptions& options = HttpOptions::Current());

} // namespace pardex
