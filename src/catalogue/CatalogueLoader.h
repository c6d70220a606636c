#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/TableSource.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace pardex {

struct SiteSettings;

// The fingerprint of this release's own picture archive: a copy in the user data folder with
// this fingerprint is current and is not copied again.
inline constexpr std::uint32_t ReleasePictureArchiveFingerprint = 201125149; // 0x0BFCED1D

// What the loader needs besides the table source.
struct CatalogueLoadOptions {
    // Code page of tables without a byte-order mark.
    QByteArray AnsiCodePage = DefaultAnsiCodePage;
    // Folder of the offline archives (the program's folder). Empty: no archives are opened.
    QString ProgramFolder;
    // The user data folder, which holds the working copy of the picture archive.
    QString UserDataFolder;
    QString ArchivePassword;
    // The release stamp that names the archives ("202302" -> "202302.PIC", ...).
    QString ArchiveStamp;
    // The fingerprint a current picture-archive copy has (tests use their own archives).
    std::uint32_t ExpectedPictureFingerprint = ReleasePictureArchiveFingerprint;
    // The data-sheet archive is read only when a data sheet is opened, so the window opens it after
    // it is shown (OpenDataSheetArchive): step 2 then only sets LocalDataSheetsAvailable when the
    // file is there, and OpenDataSheetArchive clears it again if the archive cannot be used.
    bool DataSheetsAfterStart = false;

    // The defaults of this build: the release stamp, and the code page and archive password of
    // the site settings. The folders stay empty.
    static CatalogueLoadOptions FromSettings(const SiteSettings& settings);
};

// What opening the archives found; the flags themselves are set on the catalogue.
struct ArchiveLoadReport {
    PictureArchiveRefresh PictureRefresh = PictureArchiveRefresh::NoCopy;
};

// Loads the catalogue in the two steps of start-up:
//   step 1 (main window created): PARTNO_, PARTNO_EU, PARTNO_US, then ProgramStrings;
//   step 2 (first activation): the offline archives (picture, data sheet, document), the
//   remaining tables in their fixed order with the in-memory extensions of ZweiZeiligerIDCode
//   and LBStartIDCode, then the X-length list from UNITID, VALMAX, VALMIN and X_PARTNO.
// After step 2 the caller reads the customer data files and builds the product model and the
// tree. A missing table raises CatalogueError and ends the step; archive problems never do.
// Step 2 also checks that the parallel tables are parallel: every product column (and the
// tree-node columns, which lack the header) has as many lines as PARTNO_, and the X-length
// tables as many as X_PARTNO; otherwise a CatalogueError names the table and where it differs.
class CatalogueLoader {
public:
    CatalogueLoader(const TableSource& source, CatalogueLoadOptions options);

    static const QStringList& PartNumberTables(); // PARTNO_, PARTNO_EU, PARTNO_US
    static const QStringList& Step2Tables(); // HASACC_ ... OUTDATEDPRODUCTS
    static const QStringList& XLengthTables(); // UNITID, VALMAX, VALMIN, X_PARTNO
    // The product columns loaded in step 2 that are parallel to PARTNO_ (TYPE_ ... BTN_), and
    // TreeNode1 ... TreeNode5, parallel to it without its header.
    static const QStringList& ProductColumnTables();
    static const QStringList& TreeNodeTables();
    // Every table of the catalogue, in load order.
    static QStringList AllTables();
    // The values appended to the membership tables right after loading.
    static const QStringList& ZweiZeiligerIDCodeExtras(); // "197330", "547965"
    static const QStringList& LBStartIDCodeExtras(); // "HM", "KM", "KS", "FE", "EA"

    // Step 1. Checks first that the source holds every table of the catalogue, so that an
    // incomplete folder is reported once, with all missing names.
    void LoadStep1(Catalogue& catalogue) const;
    void LoadPartNumberTables(Catalogue& catalogue) const;
    void LoadProgramStrings(Catalogue& catalogue) const;

    // Step 2, in this order.
    ArchiveLoadReport LoadStep2(Catalogue& catalogue) const;
    ArchiveLoadReport OpenArchives(Catalogue& catalogue) const;
    void LoadCatalogueTables(Catalogue& catalogue) const;
    void BuildXLengthInfos(Catalogue& catalogue) const;
    // The data-sheet archive ("<stamp>.DAT" beside the program) and its flag; part of OpenArchives
    // unless the options defer it (DataSheetsAfterStart).
    void OpenDataSheetArchive(Catalogue& catalogue) const;

private:
    CatalogueTable Load(const QString& name) const;
    void CheckProductColumns(const Catalogue& catalogue) const;
    void RequireLineCount(const CatalogueTable& table, qsizetype expected, const QString& reference) const;

    const TableSource& m_source;
    CatalogueLoadOptions m_options;
};

} // namespace pardex
