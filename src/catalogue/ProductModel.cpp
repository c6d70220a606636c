#include "catalogue/ProductModel.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductDescriptions.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace pardex {

QString ProductRangeName(ProductRange range)
{
    switch (range) {
    case ProductRange::EU:
        return QStringLiteral("EU");
    case ProductRange::US:
        return QStringLiteral("US");
    case ProductRange::WW:
        return QStringLiteral("WW");
    case ProductRange::Limited:
        return QStringLiteral("Limited");
    }
    return {};
}

std::optional<ProductRange> ParseProductRange(QStringView name)
{
    if (name.compare(u"EU", Qt::CaseInsensitive) == 0)
        return ProductRange::EU;
    if (name.compare(u"US", Qt::CaseInsensitive) == 0)
        return ProductRange::US;
    if (name.compare(u"WW", Qt::CaseInsensitive) == 0)
        return ProductRange::WW;
    return std::nullopt;
}

ProductRange ProductRangeFromSetting(int value)
{
    switch (value) {
    case 0:
        return ProductRange::EU;
    case 1:
        return ProductRange::US;
    default:
        return ProductRange::WW;
    }
}

int RegionIndexForLanguage(int languagePosition)
{
    switch (languagePosition) {
    case 9: // English CA
    case 17: // English US
    case 23: // Spanish MX
    case 30: // French CA
        return 1;
    case 61: // Chinese CN
    case 62: // Chinese TW
    case 63: // Chinese HK
        return 2;
    case 4: // German
    case 5: // German AT
    case 6: // German CH
    case 31: // French CH
        return 3;
    case 38: // Japanese
    case 39: // Korean
        return 4;
    case 8: // English AU
    case 13: // English MY
    case 14: // English NZ
    case 15: // English PH
    case 16: // English SG
    case 36: // Indonesian
    case 46: // Filipino
    case 57: // Thai
    case 60: // Vietnamese
    case 64: // Chinese SG
        return 5;
    case 12: // English IN
        return 6;
    case 20: // Spanish AR
    case 21: // Spanish CL
    case 22: // Spanish CO
    case 24: // Spanish PE
    case 48: // Portuguese BR
        return 7;
    default:
        return 0;
    }
}

QStringView CoreRangeTableName(int regionIndex)
{
    static constexpr QStringView names[]
        = {u"LFP_EMEA", u"LFP_NAM", u"LFP_GCN", u"LFP_DACH", u"LFP_NAS", u"LFP_SEA", u"LFP_IN", u"LFP_SAM"};
    if (regionIndex < 0 || regionIndex >= int(std::size(names)))
        return {};
    return names[regionIndex];
}

QString ProductDescription(const Catalogue& catalogue, QStringView descCode, int block)
{
    return ProductDescriptions(catalogue, block).ForDescCode(descCode);
}

QString OutdatedProductDescription(const Catalogue& catalogue, const QString& english, int block)
{
    return ProductDescriptions(catalogue, block).ForOutdated(english);
}

namespace {

const QString& RowClassW()
{
    static const QString s = QStringLiteral("W");
    return s;
}
const QString& RowClassA()
{
    static const QString s = QStringLiteral("A");
    return s;
}

// The extra-tree-node levels 6 … 9 fill up in order; once all four are used, level 10 takes the
// newest node.
void AddTreeNodeToPath(std::array<qint16, 10>& path, qint16 nodeId)
{
    for (size_t level = 5; level < 9; ++level) {
        if (path[level] == 0) {
            path[level] = nodeId;
            return;
        }
    }
    path[9] = nodeId;
}

// Reads a decimal integer. Catalogue values are plain digit runs, which are read here directly;
// anything else goes through the general conversion.
template <typename Int> Int ReadInteger(QStringView value, bool* ok)
{
    const qsizetype n = value.size();
    if (n > 0 && n <= 9) {
        int v = 0;
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = value[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            v = v * 10 + (c - u'0');
        }
        if (i == n && v <= std::numeric_limits<Int>::max()) {
            *ok = true;
            return Int(v);
        }
    }
    if constexpr (std::is_same_v<Int, qint16>)
        return value.toShort(ok);
    else
        return value.toInt(ok);
}

qint16 TreeLevel(QStringView value)
{
    bool ok = false;
    const qint16 n = ReadInteger<qint16>(value, &ok);
    return ok ? n : qint16(0);
}

// Membership in a part-number table (the core ranges, "VisiblePartNumbers") as the tables test
// it: first match without regard to case. Part numbers are digit runs, for which that is plain
// equality, so they are kept as (value, length) keys in a sorted array: no text is allocated or
// case-folded per product. Other values fall back to the table's own test.
class PartNumberSet {
public:
    explicit PartNumberSet(const CatalogueTable& table)
        : m_table(table)
    {
        m_keys.reserve(size_t(table.Count()));
        for (qsizetype i = 0; i < table.Count(); ++i) {
            if (const auto key = DigitKey(table.LineView(i)))
                m_keys.push_back(*key);
            else
                m_hasOthers = true;
        }
        std::sort(m_keys.begin(), m_keys.end());
    }

    bool Contains(QStringView value) const
    {
        if (const auto key = DigitKey(value))
            return std::binary_search(m_keys.begin(), m_keys.end(), *key);
        return m_hasOthers && m_table.Contains(value);
    }

private:
    // Digit runs of 1 to 17 characters: value × 32 + length, so that "0123" and "123" differ.
    static std::optional<quint64> DigitKey(QStringView s)
    {
        const qsizetype n = s.size();
        if (n == 0 || n > 17)
            return std::nullopt;
        quint64 v = 0;
        for (QChar c : s) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return std::nullopt;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v * 32 + quint64(n);
    }

    const CatalogueTable& m_table;
    std::vector<quint64> m_keys;
    bool m_hasOthers = false;
};

bool TakesSearchKeyRows(const QString& btn)
{
    return btn == u"F" || btn == u"X" || btn == u"L" || btn == u"R";
}

// Field i (0-based) of a ";"-separated line, or an empty string.
QString Field(QStringView line, int i)
{
    qsizetype start = 0;
    for (int k = 0; k < i; ++k) {
        const qsizetype sep = line.indexOf(u';', start);
        if (sep < 0)
            return {};
        start = sep + 1;
    }
    const qsizetype end = line.indexOf(u';', start);
    return line.mid(start, end < 0 ? -1 : end - start).toString();
}

// Everything the build reads per product, looked up once.
struct CatalogueColumns {
    explicit CatalogueColumns(const Catalogue& c)
        : partNo(c.Table(u"PARTNO_"))
        , type(c.Table(u"TYPE_"))
        , packingUnit(c.Table(u"PACKINGUNIT_"))
        , sortType(c.Table(u"SORTTYPE_"))
        , btn(c.Table(u"BTN_"))
        , pic(c.Table(u"PIC_"))
        , sig(c.Table(u"SIG_"))
        , sym(c.Table(u"SYM_"))
        , xyno(c.Table(u"XYNO_"))
        , hasAcc(c.Table(u"HASACC_"))
        , treeNodes {&c.Table(u"TreeNode1"), &c.Table(u"TreeNode2"), &c.Table(u"TreeNode3"), &c.Table(u"TreeNode4"),
              &c.Table(u"TreeNode5")}
    {
        if (c.LocalDocumentsAvailable && c.HasTable(DocumentIndexTable))
            pdf = &c.Table(DocumentIndexTable);
    }

    const CatalogueTable& partNo;
    const CatalogueTable& type;
    const CatalogueTable& packingUnit;
    const CatalogueTable& sortType;
    const CatalogueTable& btn;
    const CatalogueTable& pic;
    const CatalogueTable& sig;
    const CatalogueTable& sym;
    const CatalogueTable& xyno;
    const CatalogueTable& hasAcc;
    const CatalogueTable* treeNodes[5];
    const CatalogueTable* pdf = nullptr;
};

class ModelBuilder {
public:
    ModelBuilder(const Catalogue& catalogue, const ProductModelSettings& settings, CustomerDataSource& customerData,
        ProductList& list)
        : m_catalogue(catalogue)
        , m_settings(settings)
        , m_customer(customerData)
        , m_list(list)
        , m_descriptions(catalogue, settings.ProductStringBlock)
    {
    }

    ProductModelResult Build();

private:
    void PrepareCustomerLookups();
    qsizetype RowsAtMost(const CatalogueColumns& cols, const AdditionalProducts* additional) const;
    void FillCustomerFields(ProductRecord& record) const;
    void BuildCatalogueRow(const CatalogueColumns& cols, qsizetype p, int offset);
    void BuildAdditionalRows(const AdditionalProducts& products, const QString& rowClass, int baseKey);
    void BuildOutdatedRows();
    void AppendWithPlaceholder(ProductRecord&& record);
    void HangExtraTreeNodes(const ExtraTreeNodes& extra);

    const Catalogue& m_catalogue;
    const ProductModelSettings& m_settings;
    CustomerDataSource& m_customer;
    ProductList& m_list;
    ProductDescriptions m_descriptions;
    ProductModelResult m_result;

    std::optional<PartNumberSet> m_coreRange;
    bool m_filterInUse[9] = {};
    bool m_addInfoActive[9] = {};
    bool m_anyAddInfo = false;
    const CustomerSearchKeys* m_keys = nullptr;
    QHash<QString, QList<qsizetype>> m_keysByPartNo; // key indexes in list order
};

// An upper bound of the rows the build makes, so that the row arrays are allocated once: a
// regrowth would move every record and hold both arrays at the same time. Reserved room that
// stays unused is never touched and costs no memory.
qsizetype ModelBuilder::RowsAtMost(const CatalogueColumns& cols, const AdditionalProducts* additional) const
{
    qsizetype rows = 0;
    for (qsizetype p = 1; p < cols.partNo.Count(); ++p)
        rows += cols.hasAcc.LineView(p).isEmpty() ? 1 : 2; // the product and its accessory placeholder
    if (m_keys) {
        qsizetype keys = 0;
        for (const QList<qsizetype>& k : m_keysByPartNo)
            keys += k.size();
        rows += 2 * keys; // a search-key row copies its product's placeholder
    }
    if (additional)
        rows += 2 * additional->Lines.size();
    if (m_settings.OutdatedProductsEnabled && m_catalogue.HasTable(OutdatedProductsTable))
        rows += m_catalogue.Table(OutdatedProductsTable).Count();
    return rows;
}

void ModelBuilder::PrepareCustomerLookups()
{
    for (int i = 0; i < 9; ++i)
        m_filterInUse[i] = m_customer.ProductFilter(i + 1) != nullptr;
    for (int i = 0; i < 9; ++i) {
        m_addInfoActive[i] = m_customer.AddInfoActive(i + 1);
        m_anyAddInfo = m_anyAddInfo || m_addInfoActive[i];
    }
    m_keys = m_customer.SearchKeys();
    if (m_keys) {
        for (qsizetype k = 0; k < m_keys->Keys.size(); ++k) {
            const AddSearchKey& key = m_keys->Keys[k];
            if (!key.Id1.isEmpty())
                m_keysByPartNo[key.PartNo].append(k);
        }
    }
}

// InFilter and AddInfo of a row, from the product filters and the additional information.
void ModelBuilder::FillCustomerFields(ProductRecord& record) const
{
    for (int i = 0; i < 9; ++i)
        record.InFilter[size_t(i)] = m_filterInUse[i] && m_customer.InProductFilter(i + 1, record.PartNo);
    if (!m_anyAddInfo)
        return;
    std::array<QString, AddInfoValues::Count> values;
    for (int i = 0; i < 9; ++i)
        if (m_addInfoActive[i])
            values[size_t(i)] = m_customer.AddInfoValue(record.PartNo, i + 1);
    record.AddInfo.SetAll(std::move(values));
}

void ModelBuilder::AppendWithPlaceholder(ProductRecord&& record)
{
    const bool hasAccessories = record.HasAccessories;
    const RowId row = m_list.AppendRow(std::move(record));
    if (hasAccessories)
        m_list.AppendChild(row, ProductRecord {});
}

void ModelBuilder::BuildCatalogueRow(const CatalogueColumns& cols, qsizetype p, int offset)
{
    ProductRecord r;
    r.PartNo = cols.partNo.Line(p);
    r.TypeCode = cols.type.Line(p);

    const QString btn = cols.btn.Line(p);
    r.RowClass = btn.isEmpty() ? RowClassW() : btn;
    if (m_coreRange && m_coreRange->Contains(r.PartNo))
        r.RowClass = RowClassA(); // the core range overrides "X" and "F"

    r.PackingUnit = cols.packingUnit.Line(p);
    bool ok = false;
    const int sortType = ReadInteger<int>(cols.sortType.LineView(p), &ok);
    if (!ok) {
        throw CatalogueError(QStringLiteral("SORTTYPE_ line %1 is not a number: \"%2\"")
                                 .arg(p)
                                 .arg(cols.sortType.Line(p))
                                 .toStdString());
    }
    r.SortKey = sortType + offset;
    r.OrderKind = btn;
    r.PicId = cols.pic.Line(p);
    r.SigId = cols.sig.Line(p);
    r.SymId = cols.sym.Line(p);
    r.DescCode = cols.xyno.Line(p);
    r.HasAccessories = !cols.hasAcc.LineView(p).isEmpty();
    if (cols.pdf)
        r.DocRef = cols.pdf->LineView(p).toLatin1();
    // The five tree columns have no header: product p is on line p - 1.
    for (int level = 0; level < 5; ++level)
        r.TreePath[size_t(level)] = TreeLevel(cols.treeNodes[level]->LineView(p - 1));
    FillCustomerFields(r);
    r.Description = m_descriptions.ForDescCode(r.DescCode);

    // Customer search-key rows follow the product's own row, in the keys' sorted order.
    const QList<qsizetype>* keys = nullptr;
    if (m_keys && TakesSearchKeyRows(btn)) {
        const auto it = m_keysByPartNo.constFind(r.PartNo);
        if (it != m_keysByPartNo.constEnd())
            keys = &it.value();
    }
    if (!keys) {
        AppendWithPlaceholder(std::move(r));
        ++m_result.CatalogueRows;
        return;
    }
    const ProductRecord product = r;
    AppendWithPlaceholder(std::move(r));
    ++m_result.CatalogueRows;
    for (qsizetype k : *keys) {
        const AddSearchKey& key = m_keys->Keys[k];
        ProductRecord row = product;
        row.TypeCode = key.IdText();
        row.RowClass = btn.isEmpty() ? RowClassW() : btn; // no core-range class for key rows
        row.OrderKind = m_keys->ShowFastType ? QStringLiteral("T") : btn;
        if (!key.PhotoPath.isEmpty())
            row.PicId = key.PhotoPath;
        row.AddInfo.Set(0, key.AddInfo1);
        row.AddInfo.Set(1, key.AddInfo2);
        row.AddInfo.Set(2, key.AddInfo3);
        row.AddInfo.Set(3, key.AddInfo4);
        AppendWithPlaceholder(std::move(row));
        ++m_result.SearchKeyRows;
    }
}

void ModelBuilder::BuildAdditionalRows(const AdditionalProducts& products, const QString& rowClass, int baseKey)
{
    const QString orderKind = QStringLiteral("A");
    const QString packingUnit = QStringLiteral("1");
    for (qsizetype k = 0; k < products.Lines.size(); ++k) {
        const AdditionalProductLine& line = products.Lines[k];
        ProductRecord r;
        r.PartNo = line.PartNo;
        r.TypeCode = line.TypeCode;
        r.Description = line.Description;
        if (!line.Picture.isEmpty())
            r.PicId = line.Picture;
        r.DocRef = line.Picture.toLatin1();
        bool ok = false;
        const int group = line.Group.toInt(&ok);
        const int node = 8999 + group;
        r.TreePath[0] = (ok && node >= 0 && node <= std::numeric_limits<qint16>::max()) ? qint16(node) : qint16(9000);
        r.Extra = line.Extra;
        r.SymId = line.SymId;
        r.DescCode = line.Accessories;
        r.HasAccessories = !line.Accessories.isEmpty();
        r.RowClass = rowClass;
        r.PackingUnit = packingUnit;
        r.OrderKind = orderKind;
        r.SortKey = baseKey + int(k);
        FillCustomerFields(r);
        AppendWithPlaceholder(std::move(r));
        ++m_result.AdditionalRows;
    }
}

void ModelBuilder::BuildOutdatedRows()
{
    const CatalogueTable& outdated = m_catalogue.Table(OutdatedProductsTable);
    const QString rowClass = QStringLiteral("Y");
    const QString orderKind = QStringLiteral("O");
    const QString packingUnit = QStringLiteral("1");
    for (qsizetype j = 0; j < outdated.Count(); ++j) {
        const QStringView line = outdated.LineView(j);
        if (line.isEmpty())
            continue; // not a product; a stray empty line must not become a row without part number
        ProductRecord r;
        r.PartNo = Field(line, 0);
        r.TypeCode = Field(line, 1);
        r.Description = m_descriptions.ForOutdated(Field(line, 2));
        r.RowClass = rowClass;
        r.PackingUnit = packingUnit;
        r.SortKey = int(j) + 70000;
        r.OrderKind = orderKind;
        r.TreePath[0] = OutdatedProductsNodeId;
        FillCustomerFields(r);
        m_list.AppendRow(std::move(r));
        ++m_result.OutdatedRows;
    }
    m_result.OutdatedLegendVisible = true;
}

// Writes each extra node's number into the TreePath of the first row (display order) of each of
// its part numbers. One map from part number to first row replaces a walk per part number.
void ModelBuilder::HangExtraTreeNodes(const ExtraTreeNodes& extra)
{
    QHash<QString, RowId> firstRow;
    firstRow.reserve(m_list.RowCount());
    for (RowId row : m_list.DisplayOrder()) {
        const QString& partNo = m_list.Record(row).PartNo;
        if (!partNo.isEmpty() && !firstRow.contains(partNo))
            firstRow.insert(partNo, row);
    }
    for (const ExtraTreeNode& node : extra.Nodes) {
        if (node.NodeId <= 0 || node.NodeId > std::numeric_limits<qint16>::max())
            continue;
        for (const QString& partNo : node.PartNumbers) {
            const auto it = firstRow.constFind(partNo);
            if (it != firstRow.constEnd())
                AddTreeNodeToPath(m_list.Record(it.value()).TreePath, qint16(node.NodeId));
        }
    }
}

ProductModelResult ModelBuilder::Build()
{
    ProductListUpdate update(m_list);
    m_list.Clear();
    m_result = {};
    // Limited comes only from "PartNumbers.txt"; as a setting of its own it means WW, like any
    // other value that is not EU or US.
    m_result.Range = m_settings.Range == ProductRange::Limited ? ProductRange::WW : m_settings.Range;

    m_customer.LoadProductFilters();

    m_customer.LoadAdditionalProducts();
    const AdditionalProducts* additional = m_customer.AdditionalProductData();
    const bool additionalFirst = additional && additional->OnTop;

    std::optional<QStringList> visible = m_customer.LoadVisiblePartNumbers();
    if (visible)
        m_result.Range = ProductRange::Limited;

    PrepareCustomerLookups();
    const QStringView coreTable = CoreRangeTableName(m_settings.RegionIndex);
    if (!coreTable.isEmpty())
        m_coreRange.emplace(m_catalogue.Table(coreTable));

    const CatalogueColumns cols(m_catalogue);
    m_list.Reserve(RowsAtMost(cols, additional));

    if (additionalFirst) {
        BuildAdditionalRows(*additional, QStringLiteral("C"), 0);
        // Catalogue keys move up by the number of additional products less one, so that the
        // additional products come first.
        m_result.AdditionalProductsOffset = std::max<int>(0, int(additional->Lines.size()) - 1);
    }
    const int offset = m_result.AdditionalProductsOffset;

    const qsizetype productLines = cols.partNo.Count();
    switch (m_result.Range) {
    case ProductRange::WW:
        for (qsizetype p = 1; p < productLines; ++p)
            BuildCatalogueRow(cols, p, offset);
        break;
    case ProductRange::Limited: {
        const CatalogueTable visibleTable(QStringLiteral("VisiblePartNumbers"), std::move(*visible));
        visible.reset();
        const PartNumberSet visibleSet(visibleTable);
        for (qsizetype p = 1; p < productLines; ++p)
            if (visibleSet.Contains(cols.partNo.LineView(p)))
                BuildCatalogueRow(cols, p, offset);
        break; // the membership list is released here
    }
    case ProductRange::EU:
    case ProductRange::US: {
        // Both regional tables are subsequences of PARTNO_ in the same order: one cursor walks
        // along, and a product is built when the cursor's line is its part number.
        const CatalogueTable& region
            = m_catalogue.Table(m_result.Range == ProductRange::EU ? u"PARTNO_EU" : u"PARTNO_US");
        qsizetype c = 1;
        for (qsizetype p = 1; p < productLines && c < region.Count(); ++p) {
            if (region.LineView(c) == cols.partNo.LineView(p)) {
                BuildCatalogueRow(cols, p, offset);
                ++c;
            }
        }
        break;
    }
    }

    if (additional && !additionalFirst)
        BuildAdditionalRows(*additional, QStringLiteral("Z"), 100000);

    if (m_settings.OutdatedProductsEnabled)
        BuildOutdatedRows();

    m_customer.ReleaseProductFilters();
    m_customer.LoadExtraTreeNodes();
    if (const ExtraTreeNodes* extra = m_customer.ExtraTreeNodeData())
        HangExtraTreeNodes(*extra);
    m_list.SetSortColumn(ProductColumn::Type, SortDirection::Ascending);
    return m_result;
}

} // namespace

ProductModelResult BuildProductModel(const Catalogue& catalogue, const ProductModelSettings& settings,
    CustomerDataSource& customerData, ProductList& list)
{
    try {
        ModelBuilder builder(catalogue, settings, customerData, list);
        return builder.Build();
    } catch (...) {
        list.Clear();
        throw;
    }
}

void TranslateDescriptions(ProductList& list, const Catalogue& catalogue, int block)
{
    const ProductDescriptions descriptions(catalogue, block);
    ProductListUpdate update(list);
    for (RowId row : list.DisplayOrder()) {
        ProductRecord& r = list.Record(row);
        if (r.DescCode.isEmpty() || r.OrderKind == u"A")
            continue;
        r.Description = descriptions.ForDescCode(r.DescCode);
    }
    list.MarkRecordsChanged();
}

RowId FindProductRowByPartNo(const ProductList& list, QStringView partNo)
{
    if (partNo.isEmpty())
        return NoRow;
    for (RowId row : list.DisplayOrder())
        if (list.Record(row).PartNo == partNo)
            return row;
    return NoRow;
}

const ProductRecord* FindProductByPartNo(const ProductList& list, QStringView partNo)
{
    const RowId row = FindProductRowByPartNo(list, partNo);
    return row == NoRow ? nullptr : &list.Record(row);
}

bool IsValidPartNo(const ProductList& list, QStringView partNo)
{
    return FindProductRowByPartNo(list, partNo) != NoRow;
}

QString GetPICForPartNo(const ProductList& list, QStringView partNo)
{
    const ProductRecord* r = FindProductByPartNo(list, partNo);
    return r ? r->PicId : QString();
}

QString GetSIGForPartNo(const ProductList& list, QStringView partNo)
{
    const ProductRecord* r = FindProductByPartNo(list, partNo);
    return r ? r->SigId : QString();
}

QString GetSYMForPartNo(const ProductList& list, QStringView partNo)
{
    const ProductRecord* r = FindProductByPartNo(list, partNo);
    return r ? r->SymId : QString();
}

QString GetBTNForPartNo(const ProductList& list, QStringView partNo)
{
    const ProductRecord* r = FindProductByPartNo(list, partNo);
    return r ? r->OrderKind : QString();
}

QString GetBNNForPartNo(const ProductList& list, QStringView partNo)
{
    const ProductRecord* r = FindProductByPartNo(list, partNo);
    return r ? r->Description : QString();
}

qsizetype SelectRowsByPartNo(ProductList& list, QStringView partNo)
{
    if (partNo.isEmpty())
        return 0;
    qsizetype n = 0;
    ProductListUpdate update(list);
    for (RowId row : list.DisplayOrder()) {
        if (list.Record(row).PartNo == partNo) {
            list.SetSelected(row, true);
            ++n;
        }
    }
    return n;
}

bool AssignExtraTreeNode(ProductList& list, QStringView partNo, qint16 nodeId)
{
    const RowId row = FindProductRowByPartNo(list, partNo);
    if (row == NoRow)
        return false;
    AddTreeNodeToPath(list.Record(row).TreePath, nodeId);
    return true;
}

} // namespace pardex
