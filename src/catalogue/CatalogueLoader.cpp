/*
 * Turns site settings into load options and loads the catalogue in two steps. Step 1 checks that
 * the source holds every table, then adds the part-number tables and ProgramStrings. Step 2 first
 * opens the offline archives, whose problems only clear flags, never throw. It then loads the
 * remaining tables, appending fixed extra values to two of them, and checks that the parallel
 * tables have matching line counts. Last, it builds the X-length list from four temporary tables.
 * Table loading and the count checks throw CatalogueError, which ends the step with the tables
 * loaded so far still in the catalogue.
 */
#include "catalogue/CatalogueLoader.h"

#include "BuildInfo.h"
#include "base/SiteSettings.h"

#include <QDir>
#include <QFile>

namespace pardex {

CatalogueLoadOptions CatalogueLoadOptions::FromSettings(const SiteSettings& settings)
{
    CatalogueLoadOptions options;
    // The code-page name is plain ASCII, so Latin-1 keeps it unchanged.
    options.AnsiCodePage = settings.AnsiCodePage.toLatin1();
    options.ArchivePassword = settings.ArchivePassword;
    options.ExpectedPictureFingerprint = settings.PictureArchiveFingerprint;
    // The build's stamp names the archive files, as "<stamp>.PIC", ".DAT" and ".CAT".
    options.ArchiveStamp = QString::fromLatin1(build::CatalogueStamp);
    return options;
}

CatalogueLoader::CatalogueLoader(const TableSource& source, CatalogueLoadOptions options)
    : m_source(source)
    , m_options(std::move(options))
{
}

const QStringList& CatalogueLoader::PartNumberTables()
{
    static const QStringList names {"PARTNO_", "PARTNO_EU", "PARTNO_US"};
    return names;
}

const QStringList& CatalogueLoader::Step2Tables()
{
    static const QStringList names {"HASACC_", "BNN_ID", "TYPE_", "PACKINGUNIT_", "SORTTYPE_", "BTN_", "PIC_", "SIG_",
        "SYM_", "XYNO_", "TREENODES_", "NodeNames", "TreeNode1", "TreeNode2", "TreeNode3", "TreeNode4", "TreeNode5",
        "PartNoDrillTemplate", "PartNoIDCodeTool", "RelDataSheet", "OUTDATED_CAD", "PRICEUSERS", "PartNo_AppDepot",
        "LFP_EMEA", "LFP_NAM", "LFP_GCN", "LFP_DACH", "LFP_NAS", "LFP_SEA", "LFP_IN", "LFP_SAM", "ZweiZeiligerIDCode",
        "LBStartIDCode", "Strings_ET", "Strings_CA", "ProductStrings", "OUTDATEDPRODUCTS"};
    return names;
}

const QStringList& CatalogueLoader::XLengthTables()
{
    static const QStringList names {"UNITID", "VALMAX", "VALMIN", "X_PARTNO"};
    return names;
}

QStringList CatalogueLoader::AllTables()
{
    // The same order in which the two steps load the tables; LoadStep1 hands this whole list to
    // RequireTables.
    return PartNumberTables() + QStringList {"ProgramStrings"} + Step2Tables() + XLengthTables();
}

const QStringList& CatalogueLoader::ZweiZeiligerIDCodeExtras()
{
    static const QStringList values {"197330", "547965"};
    return values;
}

const QStringList& CatalogueLoader::LBStartIDCodeExtras()
{
    static const QStringList values {"HM", "KM", "KS", "FE", "EA"};
    return values;
}

CatalogueTable CatalogueLoader::Load(const QString& name) const
{
    // Every table is decoded with the configured code page for files without a byte-order mark.
    return LoadTable(m_source, name, m_options.AnsiCodePage);
}

// ---- step 1 ----

void CatalogueLoader::LoadStep1(Catalogue& catalogue) const
{
    m_source.RequireTables(AllTables());
    LoadPartNumberTables(catalogue);
    LoadProgramStrings(catalogue);
}

void CatalogueLoader::LoadPartNumberTables(Catalogue& catalogue) const
{
    // AddTable replaces by name, so loading again replaces these tables instead of duplicating
    // them.
    for (const QString& name : PartNumberTables())
        catalogue.AddTable(Load(name));
}

void CatalogueLoader::LoadProgramStrings(Catalogue& catalogue) const
{
    catalogue.AddTable(Load(QStringLiteral("ProgramStrings")));
}

// ---- step 2 ----

ArchiveLoadReport CatalogueLoader::LoadStep2(Catalogue& catalogue) const
{
    // The archives come first, so their flags are already set if the table loading below throws.
    const ArchiveLoadReport report = OpenArchives(catalogue);
    LoadCatalogueTables(catalogue);
    BuildXLengthInfos(catalogue);
    return report;
}

ArchiveLoadReport CatalogueLoader::OpenArchives(Catalogue& catalogue) const
{
    ArchiveLoadReport report;
    // Everything is closed and cleared first, so an early return or a repeated step leaves nothing
    // from an earlier run.
    catalogue.PictureArchive.reset();
    catalogue.DataSheetArchive.reset();
    catalogue.DocumentArchive.reset();
    catalogue.LocalPicturesAvailable = false;
    catalogue.LocalDataSheetsAvailable = false;
    catalogue.LocalDocumentsAvailable = false;
    // Without a folder or a stamp, no archive is looked for and the report stays NoCopy.
    if (m_options.ProgramFolder.isEmpty() || m_options.ArchiveStamp.isEmpty())
        return report;
    const QString& stamp = m_options.ArchiveStamp;

    // Pictures: the program works on a copy in the user data folder, refreshed when its
    // fingerprint is not the release's.
    if (!m_options.UserDataFolder.isEmpty()) {
        const QString pictureName = stamp + QStringLiteral(".PIC");
        const QString beside = FindFileInFolder(m_options.ProgramFolder, pictureName);
        // An existing copy is used under the name found in the user data folder; otherwise the
        // copy goes to the plain name in that folder.
        QString userCopy = FindFileInFolder(m_options.UserDataFolder, pictureName);
        if (userCopy.isEmpty())
            userCopy = QDir(m_options.UserDataFolder).filePath(pictureName);
        // The refresh result decides what follows: whether the copy is opened, and whether it is
        // copied again.
        report.PictureRefresh = RefreshPictureArchive(beside, userCopy, m_options.ExpectedPictureFingerprint);
        // After a failed copy the stale copy, if any, is opened unchanged.
        if (report.PictureRefresh != PictureArchiveRefresh::NoCopy)
            catalogue.PictureArchive = OfflineArchive::Open(userCopy, m_options.ArchivePassword);
        // A current copy that cannot be opened is damaged where the fingerprint does not look:
        // copy the release's archive again.
        if (!catalogue.PictureArchive && report.PictureRefresh == PictureArchiveRefresh::Current && !beside.isEmpty()
            && QFile::remove(userCopy)) {
            // Reached only after the damaged copy was removed, so this refresh finds no copy and
            // copies the release's archive; the result is opened only when it reports Copied.
            report.PictureRefresh = RefreshPictureArchive(beside, userCopy, m_options.ExpectedPictureFingerprint);
            if (report.PictureRefresh == PictureArchiveRefresh::Copied)
                catalogue.PictureArchive = OfflineArchive::Open(userCopy, m_options.ArchivePassword);
        }
        // A copy found damaged while in use is dropped and copied afresh at the next start; without
        // the release's archive to copy from, its undamaged entries stay in use.
        if (catalogue.PictureArchive && !beside.isEmpty())
            catalogue.PictureArchive->SetDamagePolicy(OfflineArchive::DamagePolicy::DiscardFile);
        catalogue.LocalPicturesAvailable = catalogue.PictureArchive != nullptr;
    }

    // Data sheets: now, or once the window is shown.
    if (m_options.DataSheetsAfterStart)
        catalogue.LocalDataSheetsAvailable
            = !FindFileInFolder(m_options.ProgramFolder, stamp + QStringLiteral(".DAT")).isEmpty();
    else
        OpenDataSheetArchive(catalogue);

    // Catalogue documents: usable only together with their index "PDF.TXT".
    const QString documents = FindFileInFolder(m_options.ProgramFolder, stamp + QStringLiteral(".CAT"));
    if (!documents.isEmpty()) {
        auto archive = OfflineArchive::Open(documents, m_options.ArchivePassword);
        // The index is read only from an archive that opened; a missing member gives an empty
        // optional and leaves the archive unused.
        const std::optional<QByteArray> index
            = archive ? archive->Read(DocumentIndexTable.toString()) : std::optional<QByteArray>();
        if (index) {
            try {
                // Decode can throw. The archive is kept only after the index table is added, so on
                // a throw it is closed when archive goes out of scope and the flag stays false.
                catalogue.AddTable(
                    CatalogueTable::Decode(DocumentIndexTable.toString(), *index, m_options.AnsiCodePage));
                catalogue.DocumentArchive = std::move(archive);
            } catch (const CatalogueError&) {
                // An undecodable index makes the archive unusable, like a missing one.
            }
        }
    }
    catalogue.LocalDocumentsAvailable = catalogue.DocumentArchive != nullptr;
    return report;
}

const QStringList& CatalogueLoader::ProductColumnTables()
{
    static const QStringList names {
        "TYPE_", "PIC_", "SIG_", "SYM_", "SORTTYPE_", "HASACC_", "PACKINGUNIT_", "XYNO_", "BTN_"};
    return names;
}

const QStringList& CatalogueLoader::TreeNodeTables()
{
    static const QStringList names {"TreeNode1", "TreeNode2", "TreeNode3", "TreeNode4", "TreeNode5"};
    return names;
}

void CatalogueLoader::RequireLineCount(const CatalogueTable& table, qsizetype expected, const QString& reference) const
{
    if (table.Count() == expected)
        return;
    const QString where = table.Count() < expected ? QStringLiteral("it ends after line %1").arg(table.Count())
                                                   : QStringLiteral("line %1 is one too many").arg(expected + 1);
    // The two-string arg fills %1 and %2, and each later arg fills the lowest remaining marker, %3
    // to %6 in turn.
    throw CatalogueError(QStringLiteral("%1: table \"%2\" has %3 lines where %4 has %5 (%6); the tables must be "
                                        "parallel, line by line")
                             .arg(m_source.Description(), table.Name())
                             .arg(table.Count())
                             .arg(reference)
                             .arg(expected)
                             .arg(where)
                             .toStdString());
}

void CatalogueLoader::CheckProductColumns(const Catalogue& catalogue) const
{
    // Without PARTNO_ there is no reference count, and nothing is checked.
    if (!catalogue.HasTable(u"PARTNO_"))
        return;
    const qsizetype lines = catalogue.Table(u"PARTNO_").Count();
    for (const QString& name : ProductColumnTables())
        if (catalogue.HasTable(name))
            RequireLineCount(catalogue.Table(name), lines, QStringLiteral("PARTNO_"));
    // The tree-node columns have no header line.
    for (const QString& name : TreeNodeTables())
        if (catalogue.HasTable(name))
            RequireLineCount(catalogue.Table(name), lines - 1, QStringLiteral("PARTNO_ without its header"));
}

void CatalogueLoader::OpenDataSheetArchive(Catalogue& catalogue) const
{
    // Clears first, as OpenArchives does, so a failed open leaves the flag false even when step 2
    // had set it from the file's presence.
    catalogue.DataSheetArchive.reset();
    catalogue.LocalDataSheetsAvailable = false;
    if (m_options.ProgramFolder.isEmpty() || m_options.ArchiveStamp.isEmpty())
        return;
    const QString dataSheets
        = FindFileInFolder(m_options.ProgramFolder, m_options.ArchiveStamp + QStringLiteral(".DAT"));
    if (!dataSheets.isEmpty())
        catalogue.DataSheetArchive = OfflineArchive::Open(dataSheets, m_options.ArchivePassword);
    catalogue.LocalDataSheetsAvailable = catalogue.DataSheetArchive != nullptr;
}

void CatalogueLoader::LoadCatalogueTables(Catalogue& catalogue) const
{
    for (const QString& name : Step2Tables()) {
        // A missing table throws here; tables added earlier in this loop stay in the catalogue.
        CatalogueTable table = Load(name);
        if (name == u"ZweiZeiligerIDCode") {
            // The extras are appended before the table is added, so lookups see them as ordinary
            // lines.
            for (const QString& value : ZweiZeiligerIDCodeExtras())
                table.Append(value);
        } else if (name == u"LBStartIDCode") {
            for (const QString& value : LBStartIDCodeExtras())
                table.Append(value);
        }
        catalogue.AddTable(std::move(table));
    }
    // Checked once every step-2 table is in, so the error names the first mismatching table in the
    // order of ProductColumnTables.
    CheckProductColumns(catalogue);
}

void CatalogueLoader::BuildXLengthInfos(Catalogue& catalogue) const
{
    // Read into temporary tables that are dropped once the list is built.
    const CatalogueTable unit = Load(QStringLiteral("UNITID"));
    const CatalogueTable max = Load(QStringLiteral("VALMAX"));
    const CatalogueTable min = Load(QStringLiteral("VALMIN"));
    const CatalogueTable partNo = Load(QStringLiteral("X_PARTNO"));
    // UNITID, VALMAX and VALMIN are each checked against X_PARTNO before the list is touched.
    for (const CatalogueTable* table : {&unit, &max, &min})
        RequireLineCount(*table, partNo.Count(), QStringLiteral("X_PARTNO"));
    // Cleared only after the counts match, so a thrown mismatch leaves the previous list as it
    // was.
    catalogue.XLengthInfos.clear();
    catalogue.XLengthInfos.reserve(partNo.Count());
    for (qsizetype i = 0; i < partNo.Count(); ++i)
        catalogue.XLengthInfos.append(XLengthInfo {partNo.Line(i), min.Line(i), max.Line(i), unit.Line(i)});
}

} // namespace pardex
