/*
 * Turns quick-add text into parts-list lines, one input line per Step. Each line is parsed, then
 * looked up by LookUpQuickAddLine. It is appended as a product line built by QuickAddProductLine
 * or as a grey not-found line, followed by accessories when the settings ask for them. Lookups
 * during a run go through the ProductKeyIndex in m_index, which is rebuilt whenever the product
 * list's row count changes. The own-copy flag is set on the first Step and cleared once, by Finish
 * or by the destructor of a run that never finished.
 */
#include "partslist/QuickAddRun.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "search/ProductSearch.h"
#include "search/RowExpansion.h"
#include "search/TextOps.h"
#include "services/MakerServices.h"

namespace pardex {
namespace {

// Order kinds X, L and R take their stroke from the typed ID1, so QuickAddProductLine keeps that
// ID1 as entered instead of falling back to the catalogue type code.
bool IsXLengthKind(const QString& kind)
{
    return kind == u"X" || kind == u"L" || kind == u"R";
}

// False when no catalogue is given or it lacks the table, so a null Tables reads as every table
// being empty.
bool TableContains(const Catalogue* tables, QStringView table, QStringView value)
{
    return tables && tables->HasTable(table) && tables->Table(table).Contains(value);
}

// The first key whose Id1 equals the type code (an empty type code matches none).
const AddSearchKey* KeyForTypeCode(const CustomerSearchKeys* keys, const QString& typeCode)
{
    if (!keys || typeCode.isEmpty())
        return nullptr;
    for (const AddSearchKey& key : keys->Keys) {
        if (key.Id1 == typeCode)
            return &key;
    }
    return nullptr;
}

// Only whitespace counts as blank; an empty line is blank as well, because the loop never finds a
// non-space character.
bool IsBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

// Fills the cells from the catalogue record and the parsed input; lineNumber becomes the Number
// cell. The colour starts from LineColourForProduct. It may then turn into the core-range colour,
// and finally into the customer-key colour, in that order.
PartsListLine QuickAddProductLine(const ProductRecord& record, const QuickAddParsedLine& parsed, const QString& remark,
    int lineNumber, const QuickAddContext& context)
{
    PartsListLine line;
    line.Quantity = parsed.Quantity;
    const bool fastType = context.Keys && context.Keys->ShowFastType;
    const AddSearchKey* typeKey = KeyForTypeCode(context.Keys, record.TypeCode);
    // A fast-type row without a key of its type code keeps its part number.
    line[PartsListCell::PartNo] = fastType && record.OrderKind == u"T" && typeKey ? typeKey->SearchKey : record.PartNo;
    line[PartsListCell::Type] = record.TypeCode;
    line[PartsListCell::Designation] = record.Description;
    // For length kinds the stroke is derived from ID1; otherwise an empty ID1 falls back to the
    // record's type code, and ID2 is kept only for part numbers listed in ZweiZeiligerIDCode.
    if (IsXLengthKind(record.OrderKind)) {
        line[PartsListCell::ID1] = parsed.ID1;
        line[PartsListCell::Stroke] = LengthFromTypeCode(parsed.ID1);
    } else {
        line[PartsListCell::ID1] = parsed.ID1.isEmpty() ? record.TypeCode : parsed.ID1;
        if (TableContains(context.Tables, u"ZweiZeiligerIDCode", record.PartNo))
            line[PartsListCell::ID2] = parsed.ID2;
    }
    line[PartsListCell::Remarks] = remark;
    line[PartsListCell::DelTime] = context.DeliveryDateCaption;
    // Cell columns are numbered from 1 while the record's array is 0-based, so column 1 reads
    // AddInfo[0].
    for (int column = 1; column <= AddInfoValues::Count; ++column)
        line[AddInfoCell(column)] = record.AddInfo[column - 1];
    const bool keyMatched = context.KeysShown && typeKey;
    if (keyMatched)
        line[PartsListCell::CustPartNo] = typeKey->SearchKey;
    line[PartsListCell::PU] = record.PackingUnit;
    line[PartsListCell::Number] = QString::number(lineNumber);

    line.Links = LineColourForProduct(record, LineOrigin::QuickAdd, context.Colours);
    // Applies only while the product colour is still white, and only to RowClass B rows whose kind
    // is not O, A, F or a length kind.
    if (line.Links.Colour == ColourWhite && record.RowClass == u"B" && record.OrderKind != u"O"
        && record.OrderKind != u"A" && record.OrderKind != u"F" && !IsXLengthKind(record.OrderKind))
        line.Links.Colour = CoreRangeLineColour;
    // Runs after the core-range step, so a matched key wins: a B row of kind T with a matched key
    // ends in the CustomerKey colour.
    if (keyMatched && record.OrderKind != u"O")
        line.Links.Colour = context.Colours.CustomerKey;
    return line;
}

// Carries only what was typed: the part number, ID1 (also shown as the type), ID2, the quantity
// and the number.
PartsListLine QuickAddNotFoundLine(const QuickAddParsedLine& parsed, int lineNumber)
{
    PartsListLine line;
    line.Quantity = parsed.Quantity;
    line[PartsListCell::PartNo] = parsed.PartNo;
    line[PartsListCell::Type] = parsed.ID1;
    line[PartsListCell::ID1] = parsed.ID1;
    line[PartsListCell::ID2] = parsed.ID2;
    line[PartsListCell::Number] = QString::number(lineNumber);
    line.Links = {QString(), true, NotFoundLineColour};
    return line;
}

// Example: "<Optimal>000123</Optimal>" has its first marker at the opening tag. The text up to the
// marker in the closing tag is "000123</"; removing "</" gives "000123", which is trimmed to
// "123". "ERROR" anywhere, case-sensitive, gives an empty result.
QString QuickAddOrderCodePartNo(const QString& replyText)
{
    if (replyText.contains(QLatin1String("ERROR")))
        return {};
    const QLatin1String marker("Optimal>");
    const qsizetype first = replyText.indexOf(marker);
    if (first < 0)
        return {};
    const qsizetype start = first + marker.size();
    const qsizetype next = replyText.indexOf(marker, start);
    QString value = next < 0 ? replyText.mid(start) : replyText.mid(start, next - start);
    value.remove(QLatin1String("</"));
    return value.isEmpty() ? value : TrimLeadingZeros(value);
}

// Example: "4711|2, 4712" gives 4711 with quantity "2" and 4712 with "1". Entries with an empty
// part number, such as the gap in ",,", are dropped; "4711|" keeps an empty quantity.
QList<AccessoryEntry> AdditionalAccessoryEntries(const QString& descCode)
{
    QList<AccessoryEntry> entries;
    for (const QStringView entry : QStringView(descCode).split(u',')) {
        const qsizetype bar = entry.indexOf(u'|');
        AccessoryEntry e;
        e.PartNo = (bar < 0 ? entry : entry.left(bar)).trimmed().toString();
        e.Quantity = bar < 0 ? QStringLiteral("1") : entry.mid(bar + 1).trimmed().toString();
        if (!e.PartNo.isEmpty())
            entries << e;
    }
    return entries;
}

// Walks the rows in display order and keeps the first row for each part number and each non-empty
// type code, so earlier rows win on duplicates. Expansion rows are never indexed, and the row
// count is stored for Stale.
ProductKeyIndex::ProductKeyIndex(const ProductList& products)
    : m_rowCount(products.RowCount())
{
    for (const RowId row : products.DisplayOrder()) {
        const ProductRecord& r = products.Record(row);
        if (r.IsExpansionRow())
            continue;
        if (!m_byPartNo.contains(r.PartNo))
            m_byPartNo.insert(r.PartNo, row);
        if (!r.TypeCode.isEmpty() && !m_byTypeCode.contains(r.TypeCode))
            m_byTypeCode.insert(r.TypeCode, row);
    }
}

// A key that reads as a 32-bit integer is looked up among part numbers as given. Any other key is
// upper-cased first and looked up among type codes: "12345" hits the part numbers, "plm-32" is
// looked up as "PLM-32".
RowId ProductKeyIndex::Find(const QString& key) const
{
    if (key.isEmpty())
        return NoRow;
    return ReadsAsInt32(key) ? m_byPartNo.value(key, NoRow) : m_byTypeCode.value(key.toUpper(), NoRow);
}

// Tries each step in turn: customer number, part number, ID1 as a key, ID1 resolved as a type
// code, its compact form, then the order-code service. parsed is changed on the way. find uses the
// index when one is given, else FindProductByKey.
QuickAddLookup LookUpQuickAddLine(
    QuickAddParsedLine& parsed, const QuickAddContext& context, const ProductKeyIndex* index)
{
    QuickAddLookup result;
    const ProductList& products = *context.Products;
    const auto find = [&](const QString& key) { return index ? index->Find(key) : FindProductByKey(products, key); };
    // With a customer number only the search keys are tried; the first equal SearchKey supplies
    // part number and IDs, and the chain ends here whether or not one matched.
    if (parsed.HasCustomerNo) {
        if (context.Keys) {
            for (const AddSearchKey& key : context.Keys->Keys) {
                if (key.SearchKey == parsed.CustomerNo) {
                    parsed.PartNo = key.PartNo;
                    parsed.ID1 = key.Id1;
                    parsed.ID2 = key.Id2;
                    result.Row = find(key.PartNo);
                    break;
                }
            }
        }
        return result;
    }
    if (!parsed.PartNo.isEmpty())
        result.Row = find(parsed.PartNo);
    // A found part number, or no ID1 to try, ends the chain.
    if (result.Row != NoRow || parsed.ID1.isEmpty())
        return result;

    result.Row = find(parsed.ID1);
    if (result.Row != NoRow)
        return result;
    // ID1 is overwritten below with the form that resolved, which is the compact form when only
    // that one matched.
    QString typeCode = parsed.ID1;
    result.Row = ResolveTypeCode(products, typeCode);
    if (result.Row == NoRow) {
        // A type code with a free length written with its separators ("PLM-32-120-KXV-A") is
        // framed by its template only in the compact form.
        const QString compact = AlnumForm(parsed.ID1).toUpper();
        // Skipped when compacting changes nothing, such as an ID1 already upper-case and without
        // separators.
        if (!compact.isEmpty() && compact != parsed.ID1) {
            typeCode = compact;
            result.Row = ResolveTypeCode(products, typeCode);
        }
    }
    if (result.Row != NoRow) {
        parsed.ID1 = typeCode;
        return result;
    }
    // The service is asked only online, with a service present, and when the first two characters
    // of ID1 are listed in LBStartIDCode; a one-character ID1 never qualifies.
    if (!context.Online || !context.OrderCodes || parsed.ID1.size() < 2
        || !TableContains(context.Tables, u"LBStartIDCode", QStringView(parsed.ID1).left(2)))
        return result;
    const std::optional<OrderCodeReply> reply = context.OrderCodes->RequestOrderCode(parsed.ID1, parsed.ID2);
    // No reply ends the run, while a reply without a usable part number only leaves the line not
    // found.
    if (!reply) {
        result.TransportFailed = true;
        return result;
    }
    const QString partNo = QuickAddOrderCodePartNo(reply->Text);
    if (!partNo.isEmpty())
        result.Row = find(partNo);
    return result;
}

// listNumber is clamped into 1..PartsListCount, so 0 becomes list 1. m_lines is split from the
// run's own copy m_input, which must outlive those views.
QuickAddRun::QuickAddRun(
    PartsLists& lists, int listNumber, const QString& input, const QuickAddSettings& settings, QuickAddContext context)
    : m_lists(lists)
    , m_listNumber(std::clamp(listNumber, 1, PartsListCount))
    , m_input(input)
    , m_settings(settings)
    , m_fields(settings.Fields())
    , m_context(std::move(context))
{
    m_lines = QuickAddLines(m_input);
    m_summary.InputLines = int(m_lines.size());
}

// Only a started run that never reached Finish clears the flag here, so each run clears it once.
QuickAddRun::~QuickAddRun()
{
    if (m_started && !m_finished && m_context.SetOwnCopyFlag)
        m_context.SetOwnCopyFlag(false);
}

// m_next counts consumed lines, blank ones included; it can jump by more than one per step.
QString QuickAddRun::Counter() const
{
    return QString::number(m_next) + u'/' + QString::number(m_lines.size());
}

// Exactly QuickAddLargeInput lines gives no note; one more line does.
QString QuickAddRun::LargeInputNote() const
{
    if (m_lines.size() <= QuickAddLargeInput)
        return {};
    return QStringLiteral("You are about to add %1 items to the parts list.\n\n"
                          "Note: Due to limitations of Excel, only 1000 lines can be exported to Excel.")
        .arg(m_lines.size());
}

// A second call does nothing, so the summary and the flag are settled once.
void QuickAddRun::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_summary.Cancelled = m_cancelled;
    if (m_started && m_context.SetOwnCopyFlag)
        m_context.SetOwnCopyFlag(false);
}

// Every appended line, accessories included, is counted; Step compares this count to decide on
// notifying.
void QuickAddRun::AppendLine(PartsListLine line)
{
    m_lists.List(m_listNumber).Lines.append(std::move(line));
    ++m_summary.LinesAdded;
}

// Blank lines are consumed inside the loop without returning, so one Step may skip several of them
// but handles at most one non-blank line. Cancel, a missing product list, a transport failure and
// the end of input all fall through to Finish.
bool QuickAddRun::Step()
{
    if (m_finished)
        return false;
    if (!m_started) {
        m_started = true;
        if (m_context.SetOwnCopyFlag)
            m_context.SetOwnCopyFlag(true);
    }
    while (m_next < m_lines.size()) {
        if (m_cancelled)
            break;
        const QStringView text = m_lines[m_next++];
        // A line of blanks and separators only has nothing to look up.
        if (IsBlank(text))
            continue;
        // Without a product list the run stops as if every line were done.
        if (!m_context.Products)
            break;
        QuickAddParsedLine parsed = ParseQuickAddLine(text, m_settings.Separator(), m_fields);
        // The index is built lazily and again whenever the list's row count has changed.
        if (!m_index || m_index->Stale(*m_context.Products))
            m_index.emplace(*m_context.Products);
        const QuickAddLookup found = LookUpQuickAddLine(parsed, m_context, &*m_index);
        // The failing line is neither counted as processed nor added.
        if (found.TransportFailed) {
            m_summary.OrderCodeFailed = true;
            break;
        }
        ++m_summary.Processed;
        const qsizetype before = m_summary.LinesAdded;
        // The next 1-based position in the target list; accessories appended after it take the
        // following numbers.
        const int number = int(m_lists.List(m_listNumber).Lines.size()) + 1;
        if (found.Row == NoRow) {
            AppendLine(QuickAddNotFoundLine(parsed, number));
            ++m_summary.NotFound;
        } else {
            const ProductRecord& record = m_context.Products->Record(found.Row);
            AppendLine(QuickAddProductLine(record, parsed, QString(), number, m_context));
            if (m_settings.RecommendedAccessories() || m_settings.AllAccessories())
                AddAccessories(record, parsed);
        }
        // One notification per step covers the product line and all its accessories.
        if (m_summary.LinesAdded != before)
            m_lists.NotifyChanged(m_listNumber);
        return true;
    }
    Finish();
    return false;
}

// Same staleness check as Step, because accessory lookups can run after the list has changed.
RowId QuickAddRun::Find(const QString& key)
{
    if (!m_index || m_index->Stale(*m_context.Products))
        m_index.emplace(*m_context.Products);
    return m_index->Find(key);
}

void QuickAddRun::RunToEnd()
{
    while (Step()) { }
}

// An additional product (kind A) with a DescCode takes its accessories from that list, each with
// its own quantity, and never asks the service. Other products ask the service only when
// HasAccessories is set. Accessories that are not in the list are skipped.
void QuickAddRun::AddAccessories(const ProductRecord& record, const QuickAddParsedLine& parsed)
{
    const QString& typeCode = record.TypeCode;
    if (record.OrderKind == u"A" && !record.DescCode.isEmpty()) {
        // With type code "ABC" and caption "Accessories" the remark reads "ABC [Accessories]".
        const QString remark = typeCode + QStringLiteral(" [") + m_context.AccessoriesCaption + u']';
        for (const AccessoryEntry& entry : AdditionalAccessoryEntries(record.DescCode)) {
            const RowId row = Find(entry.PartNo);
            if (row == NoRow)
                continue;
            // A fresh parsed line carries only the quantity, so a non-length accessory shows its
            // own type code as ID1.
            QuickAddParsedLine accessory;
            accessory.Quantity = entry.Quantity;
            AppendLine(QuickAddProductLine(m_context.Products->Record(row), accessory, remark,
                int(m_lists.List(m_listNumber).Lines.size()) + 1, m_context));
        }
        return;
    }
    if (!record.HasAccessories || !m_context.Accessories)
        return;
    // Any failure of the request or of reading the reply ends this product's accessories silently.
    const std::optional<QList<AccessoryGroup>> groups = m_context.Accessories->Accessories(record.PartNo);
    if (groups)
        AddGroupAccessories(*groups, typeCode, parsed.Quantity);
}

// Groups with sub-groups follow the recommended setting and the others follow the all setting;
// each accessory takes the main line's quantity as typed.
void QuickAddRun::AddGroupAccessories(
    const QList<AccessoryGroup>& groups, const QString& typeCode, const QString& quantity)
{
    for (const AccessoryGroup& group : groups) {
        const bool wanted = group.HasSubGroups ? m_settings.RecommendedAccessories() : m_settings.AllAccessories();
        if (!wanted)
            continue;
        const QString remark = typeCode + QStringLiteral(" [") + group.Name + u']';
        for (const AccessoryProduct& product : group.Products) {
            const RowId row = Find(product.PartNo);
            if (row == NoRow)
                continue;
            QuickAddParsedLine accessory;
            accessory.Quantity = quantity;
            AppendLine(QuickAddProductLine(m_context.Products->Record(row), accessory, remark,
                int(m_lists.List(m_listNumber).Lines.size()) + 1, m_context));
        }
    }
}

} // namespace pardex
