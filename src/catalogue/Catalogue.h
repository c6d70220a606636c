#pragma once

#include "catalogue/CatalogueTable.h"

#include <QHash>
#include <QList>
#include <QString>

namespace pardex {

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
    QStringList TableNames() const;  // in load order

    // Number of products (lines of PARTNO_ less its header), 0 before it is loaded.
    int ProductCount() const;

    QList<XLengthInfo> XLengthInfos;

    bool LocalPicturesAvailable = false;
    bool LocalDataSheetsAvailable = false;
    bool LocalDocumentsAvailable = false;

private:
    QList<CatalogueTable> m_tables;         // load order
    QHash<QString, qsizetype> m_byName;     // case-folded name -> position in m_tables
};

}  // namespace pardex
