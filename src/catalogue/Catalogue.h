#pragma once

#include "catalogue/CatalogueTable.h"
#include "catalogue/OfflineArchive.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace pardex {

// Table names the catalogue itself refers to.
inline constexpr QStringView OutdatedProductsTable = u"OUTDATEDPRODUCTS";
// The member "PDF.TXT" of the document archive, held as one more product column.
inline constexpr QStringView DocumentIndexTable = u"PDF.TXT";

// One permitted length range of a length-configurable product, copied from the same line of
// X_PARTNO, VALMIN, VALMAX and UNITID (the header line becomes the first entry).
struct XLengthInfo {
    QString PartNo;
    QString MinLength;
    QString MaxLength;
    QString Unit;
};

// The in-memory catalogue: every loaded table by name (case-insensitive), the derived lists and
// the state of the optional archives. Loading lives in CatalogueLoader; tests can fill a
// Catalogue directly with AddTable.
class Catalogue {
public:
    Catalogue();
    ~Catalogue();
    Catalogue(Catalogue&&) noexcept;
    Catalogue& operator=(Catalogue&&) noexcept;

    // Adds or replaces a table under its name.
    void AddTable(CatalogueTable table);
    // The table of that name (case-insensitive); throws CatalogueError naming it if not loaded.
    const CatalogueTable& Table(QStringView name) const;
    CatalogueTable& Table(QStringView name);
    bool HasTable(QStringView name) const;
    // Frees a table after its last use (PRICEUSERS after the first activation).
    void ReleaseTable(QStringView name);
    QStringList TableNames() const; // in load order

    // Number of products (lines of PARTNO_ less its header), 0 before it is loaded.
    int ProductCount() const;

    QList<XLengthInfo> XLengthInfos;

    bool LocalPicturesAvailable = false;
    bool LocalDataSheetsAvailable = false;
    bool LocalDocumentsAvailable = false;

    // The open offline archives: pictures (the copy in the user data folder), data sheets and
    // catalogue documents. Null when not available; closed with the catalogue.
    std::unique_ptr<OfflineArchive> PictureArchive;
    std::unique_ptr<OfflineArchive> DataSheetArchive;
    std::unique_ptr<OfflineArchive> DocumentArchive;

    // True when some line of OUTDATEDPRODUCTS has partNo as its first field (exact comparison,
    // with case). False before OUTDATEDPRODUCTS is loaded.
    bool IsOutdatedProduct(QStringView partNo) const;
    // PartNoIDCodeTool membership; false before that table is loaded.
    bool IsIDCodeToolProduct(QStringView partNo) const;
    // The "PDF.TXT" value of the product at productIndex (its line in the member of the document
    // archive); empty without the document archive or when the member has fewer lines.
    QString DocumentValue(qsizetype productIndex) const;

private:
    QList<CatalogueTable> m_tables; // load order
    QHash<QString, qsizetype> m_byName; // case-folded name -> position in m_tables
    // First fields of OUTDATEDPRODUCTS (views into the table), built on the first
    // IsOutdatedProduct and dropped whenever that table is replaced or released.
    mutable std::shared_ptr<const QSet<QStringView>> m_outdatedPartNos;
};

} // namespace pardex
