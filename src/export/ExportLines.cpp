/*
 * Indexes the product list once per export and answers the per-line questions both exporters ask:
 * which product a key or part number names, the address of each link kind, the catalogue-search
 * key, the rules of the customer columns and the data-sheet values. ExportProducts keeps a
 * reference to the ProductList and resolves stored row ids through it, so the list must stay alive
 * for as long as the index is used.
 */
#include "export/ExportLines.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ProductList.h"
#include "customerdata/CustomerData.h"
#include "search/TextOps.h"

#include <QUrl>

namespace pardex {

namespace {

// A function-local static gives LinkFacts a catalogue reference to pass when none was given, built
// on first use.
const Catalogue& EmptyCatalogue()
{
    static const Catalogue empty;
    return empty;
}

} // namespace

ExportProducts::ExportProducts(const Catalogue* catalogue, const ProductList& list)
    : m_catalogue(catalogue)
    , m_list(list)
{
    // Every index keeps the first row in display order.
    for (const RowId row : list.DisplayOrder()) {
        const ProductRecord& r = list.Record(row);
        if (!m_byPartNo.contains(r.PartNo))
            m_byPartNo.insert(r.PartNo, row);
        // Expansion rows can be reached through LinkFacts via m_byPartNo but never through
        // FindByKey.
        if (r.IsExpansionRow())
            continue;
        if (!m_keyPartNo.contains(r.PartNo))
            m_keyPartNo.insert(r.PartNo, row);
        if (!r.TypeCode.isEmpty() && !m_keyType.contains(r.TypeCode))
            m_keyType.insert(r.TypeCode, row);
    }
}

const ProductRecord* ExportProducts::FindByKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    // A key that ReadsAsInt32 accepts is looked up as given among part numbers. Any other key is
    // upper-cased and looked up among type codes, so "abc" and "ABC" reach the same entry.
    const bool byPartNo = ReadsAsInt32(key);
    const auto& index = byPartNo ? m_keyPartNo : m_keyType;
    const auto it = index.constFind(byPartNo ? key : key.toUpper());
    return it == index.cend() ? nullptr : &m_list.Record(*it);
}

LinkProduct ExportProducts::LinkFacts(const QString& partNo) const
{
    // An empty part number skips the lookup. With no row or no catalogue, LinkProduct::Of still
    // receives a catalogue reference and the part number.
    const auto it = partNo.isEmpty() ? m_byPartNo.cend() : m_byPartNo.constFind(partNo);
    const ProductRecord* row = it == m_byPartNo.cend() ? nullptr : &m_list.Record(*it);
    return LinkProduct::Of(m_catalogue ? *m_catalogue : EmptyCatalogue(), row, partNo);
}

AddInfoExportRules AddInfoRulesOf(const CustomerData* customerData)
{
    AddInfoExportRules rules;
    // With no customer data, all nine rules stay false. A column that is active but not on the
    // clipboard is Restricted, and only column 4 can have Alternatives.
    if (!customerData)
        return rules;
    for (int n = 1; n <= 9; ++n) {
        const AddInfoColumn& column = customerData->Column(n);
        AddInfoExportRule& rule = rules[size_t(n - 1)];
        rule.Loaded = column.Active;
        rule.Restricted = column.Active && !column.OnClipboard;
        rule.Alternatives = n == 4 && column.Active && column.ShowAlternatives;
    }
    return rules;
}

bool IsWebAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (!trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    const QUrl url(trimmed, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QString LineCatalogueKey(const PartsListLine& line)
{
    QString key = line[PartsListCell::PartNo];
    const QString& id1 = line[PartsListCell::ID1];
    const QString& id2 = line[PartsListCell::ID2];
    // Example: PartNo "123" with an empty ID1 and ID2 "B" gives "123|B". ID1 "A" with ID2 "B"
    // gives "A|B", and a non-empty Stroke then cuts that back to "A".
    if (!id1.isEmpty())
        key = id1;
    if (!id2.isEmpty())
        key += u'|' + id2;
    if (!line[PartsListCell::Stroke].isEmpty())
        key = id1;
    return key;
}

QString LineCatalogueLink(const LinkContext& c, const PartsListLine& line)
{
    // An own link is returned even when it is empty, and in that case no catalogue search is
    // built.
    if (line.Links.UseOwnLink)
        return line.Links.Link;
    return CatalogueSearchLink(c, LineCatalogueKey(line));
}

QString ExportLinkAddress(
    const LinkContext& c, int kind, const PartsListLine& line, const LinkProduct& product, const QString& loc)
{
    const QString& partNo = line[PartsListCell::PartNo];
    const QString& id1 = line[PartsListCell::ID1];
    const QString& id2 = line[PartsListCell::ID2];
    const QString& stroke = line[PartsListCell::Stroke];
    // A product counts as outdated either by its flag or by kind "O", and this feeds the
    // documentation and data-sheet addresses.
    const bool outdated = product.Outdated || product.Kind == QLatin1String("O");
    switch (ExportLinkKind(kind)) {
    case ExportLinkKind::Documentation:
        return DocumentationLink(c, partNo, loc, outdated);
    case ExportLinkKind::Manual:
        return ManualLink(c, product, id1, id2, loc);
    case ExportLinkKind::DataSheet:
        return DataSheetLink(c, partNo, loc, outdated, false);
    case ExportLinkKind::Accessories:
        return AccessoriesLink(c, partNo, loc);
    case ExportLinkKind::Cad:
        return CadLink(c, product, id1, id2, stroke, false);
    case ExportLinkKind::Photo:
        return PartImageLink(c, partNo, PartImageType::Photo);
    case ExportLinkKind::Symbol:
        return PartImageLink(c, partNo, PartImageType::SymbolHiRes);
    case ExportLinkKind::LineDrawing:
        return PartImageLink(c, partNo, PartImageType::LineDraw);
    case ExportLinkKind::SpareParts:
        return SparePartsLink(c, product, id1, id2, loc);
    case ExportLinkKind::OnlineBasket:
        return BasketLink(c, product, line.Quantity, id1, id2, stroke);
    case ExportLinkKind::Eplan:
        return EplanLink(c, partNo);
    case ExportLinkKind::ReliabilityDataSheet:
        return product.ReliabilityListed ? ReliabilityDataSheetLink(c, product, id1, loc, false) : QString();
    }
    return QString();
}

ColourValue StrongColour(ColourValue colour)
{
    switch (colour) {
    // These case labels require ColourFromRgb to be constexpr and the four values to differ.
    case ColourFromRgb(0xF0, 0xFF, 0xF7):
        return ColourFromRgb(0x00, 0x96, 0x3C);
    case ColourFromRgb(0xFF, 0xF7, 0xF0):
        return ColourFromRgb(0xFF, 0x96, 0x00);
    case ColourFromRgb(0xF2, 0xF8, 0xFC):
        return ColourFromRgb(0x00, 0x91, 0xDC);
    case ColourFromRgb(0xFF, 0xEB, 0xF3):
        return ColourFromRgb(0xD0, 0x00, 0x19);
    default:
        return colour;
    }
}

QString DataSheetValues::ValueOf(size_t line, const QString& name) const
{
    if (line >= Lines.size())
        return QString();
    // The first pair with that name wins. An out-of-range line or an unknown name gives an empty
    // string.
    for (const TopFeature& f : Lines[line])
        if (f.Name == name)
            return f.Value;
    return QString();
}

QString DataSheetValues::SingleCellText(size_t line) const
{
    if (line >= Lines.size())
        return QString();
    QStringList parts;
    // E.g. the pairs ("Bore", "32") and ("Stroke", "50") give "Bore : 32\nStroke : 50". A line
    // without pairs gives an empty string.
    for (const TopFeature& f : Lines[line])
        parts.append(f.Name + QStringLiteral(" : ") + f.Value);
    return parts.join(u'\n');
}

DataSheetValues CollectDataSheetValues(
    const QList<const PartsListLine*>& lines, const ExportProducts& products, const DataSheetSource& source)
{
    DataSheetValues values;
    // Lines is sized before any early return, so every exported line has an entry even when the
    // source is unset. Every pointer in lines must be non-null.
    values.Lines.resize(size_t(lines.size()));
    if (!source)
        return values;
    QHash<QString, TopFeatures> asked;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& partNo = (*lines[i])[PartsListCell::PartNo];
        const ProductRecord* row = products.FindByKey(partNo);
        if (!row || row->OrderKind == QLatin1String("A") || row->OrderKind == QLatin1String("O"))
            continue;
        // Results are cached by the found row's part number, so lines that reach the same product
        // by type code or by part number ask the source only once.
        auto it = asked.find(row->PartNo);
        if (it == asked.end())
            it = asked.insert(row->PartNo, source(row->PartNo));
        for (const TopFeature& f : *it) {
            if (f.Name.isEmpty() || f.Value.isEmpty())
                continue;
            values.Lines[size_t(i)].push_back(f);
            // Past 100 names, new names are no longer added to Names, but their pairs still go
            // into the line, so ValueOf can answer names that Names lacks.
            if (!values.Names.contains(f.Name) && values.Names.size() < MaxDataSheetColumns)
                values.Names.append(f.Name);
        }
    }
    return values;
}

} // namespace pardex
