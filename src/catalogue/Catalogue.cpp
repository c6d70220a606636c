/*
 * Keeps the loaded tables in load order in a list, with a hash from case-folded name to list
 * position serving as the lookup for every accessor. Replacing or releasing a table keeps its
 * position, so the positions held in the hash stay valid. The first-field set of OUTDATEDPRODUCTS
 * holds views into that table's text. Every path that replaces or empties that table therefore
 * drops the set, and the next IsOutdatedProduct builds it again.
 */
#include "catalogue/Catalogue.h"

namespace pardex {

Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;

void Catalogue::AddTable(CatalogueTable table)
{
    // The set is dropped before the move below replaces the table whose text its views point into.
    if (table.Name().compare(OutdatedProductsTable, Qt::CaseInsensitive) == 0)
        m_outdatedPartNos.reset();
    const QString key = table.Name().toCaseFolded();
    const auto it = m_byName.constFind(key);
    if (it != m_byName.constEnd()) {
        // A table whose name is already loaded takes the old slot, keeping its load-order
        // position.
        m_tables[it.value()] = std::move(table);
        return;
    }
    m_byName.insert(key, m_tables.size());
    m_tables.append(std::move(table));
}

const CatalogueTable& Catalogue::Table(QStringView name) const
{
    const auto it = m_byName.constFind(name.toString().toCaseFolded());
    if (it == m_byName.constEnd())
        throw CatalogueError(QStringLiteral("catalogue table \"%1\" is not loaded").arg(name).toStdString());
    return m_tables[it.value()];
}

CatalogueTable& Catalogue::Table(QStringView name)
{
    // Shares the lookup and the thrown error with the const overload.
    return const_cast<CatalogueTable&>(std::as_const(*this).Table(name));
}

bool Catalogue::HasTable(QStringView name) const
{
    return m_byName.contains(name.toString().toCaseFolded());
}

void Catalogue::ReleaseTable(QStringView name)
{
    const auto it = m_byName.constFind(name.toString().toCaseFolded());
    // The slot stays, with its name and encoding, so HasTable still answers true and TableNames
    // still lists it.
    if (it != m_byName.constEnd())
        m_tables[it.value()] = CatalogueTable(m_tables[it.value()].Name(), {}, m_tables[it.value()].Encoding());
    if (name.compare(OutdatedProductsTable, Qt::CaseInsensitive) == 0)
        m_outdatedPartNos.reset();
}

QStringList Catalogue::TableNames() const
{
    QStringList names;
    for (const CatalogueTable& t : m_tables)
        names << t.Name();
    return names;
}

int Catalogue::ProductCount() const
{
    if (!HasTable(u"PARTNO_"))
        return 0;
    // The header line is not a product: 101 lines give 100, and an empty table gives 0 instead of
    // -1.
    return int(std::max<qsizetype>(0, Table(u"PARTNO_").Count() - 1));
}

bool Catalogue::IsOutdatedProduct(QStringView partNo) const
{
    if (!m_outdatedPartNos) {
        if (!HasTable(OutdatedProductsTable))
            return false;
        // A set of the first fields answers exactly what a scan of the lines would.
        auto partNos = std::make_shared<QSet<QStringView>>();
        const CatalogueTable& lines = Table(OutdatedProductsTable);
        partNos->reserve(lines.Count());
        for (qsizetype i = 0; i < lines.Count(); ++i) {
            const QStringView line = lines.LineView(i);
            const qsizetype end = line.indexOf(u';');
            // A line without ';' counts whole: "A1;x" adds "A1", "B2" adds "B2". Every line, the
            // first included, goes into the set.
            partNos->insert(line.first(end < 0 ? line.size() : end));
        }
        m_outdatedPartNos = std::move(partNos);
    }
    return m_outdatedPartNos->contains(partNo);
}

bool Catalogue::IsIDCodeToolProduct(QStringView partNo) const
{
    return HasTable(u"PartNoIDCodeTool") && Table(u"PartNoIDCodeTool").Contains(partNo);
}

QString Catalogue::DocumentValue(qsizetype productIndex) const
{
    if (!LocalDocumentsAvailable || !HasTable(DocumentIndexTable))
        return {};
    return Table(DocumentIndexTable).Line(productIndex);
}

} // namespace pardex
