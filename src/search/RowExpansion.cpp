/*
 * Fills the children of an expanded product-list row and parses the two web replies that feed it.
 * FillRowChildren clears the row's children, then either splits an additional product's DescCode
 * into entries or asks ExpansionServices for spare parts (only for ID-code-tool products) and then
 * for accessory groups. SparePartsFromReply and AccessoryGroupsFromReply turn those replies into
 * plain lists. Every appended row goes through AppendChildRow, which gives a row with accessories
 * an empty placeholder child, and AccessoryRecord copies a matching top-level row where there is
 * one. WebExpansionServices builds the request URLs and sends them synchronously.
 */
#include "search/RowExpansion.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "services/UrlEncoding.h"
#include "services/WebServices.h"
#include "services/XmlDocument.h"

#include <QRegularExpression>

#include <algorithm>

namespace pardex {

namespace {

// Lines as a string list reads them: split at CR, LF or CR LF; a final line break ends the last
// line instead of starting an empty one.
QStringList ReplyLines(const QString& text)
{
    // Built once and shared by every call. The CR LF alternative comes first, so a CR LF pair
    // counts as one break and not two: "a\r\nb\n" splits into a, b and an empty string that the
    // next step drops.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    // Only one trailing empty element is dropped, so "a\n\n" still gives a and an empty line, and
    // an empty text gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A missing field reads as an empty string, so a short line such as "123;x" gives an empty type
// code, description and quantity instead of reading out of range.
QString Field(const QStringList& fields, int index)
{
    return index < fields.size() ? fields[index].trimmed() : QString();
}

// Used for quantity sums: text that is empty or not an integer becomes 0, so "2" plus "abc" gives
// 2.
qint64 WholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

RowId AppendChildRow(ProductList& list, RowId parent, ProductRecord record)
{
    // Read before the move, since the record is not used afterwards. The empty child is the
    // placeholder that FillRowChildren removes when this row is expanded itself. Group headers
    // never get one, even when flagged with accessories.
    const bool placeholder = record.HasAccessories && !record.IsGroupHeader;
    const RowId child = list.AppendChild(parent, std::move(record));
    if (placeholder)
        list.AppendChild(child, ProductRecord {});
    return child;
}

// The first top-level row whose type code is text.
RowId FindRowByTypeCode(const ProductList& list, const QString& text)
{
    // Expansion rows are skipped, so a copy appended under another row never serves as a source;
    // NoRow when nothing matches.
    for (RowId row : list.TopLevelRows()) {
        const ProductRecord& r = list.Record(row);
        if (!r.IsExpansionRow() && r.TypeCode == text)
            return row;
    }
    return NoRow;
}

// The first top-level row with that part number: a product of its own, not a row of an
// expansion (an accessory listed twice must not take the quantity of its first listing).
const ProductRecord* FindCatalogueRow(const ProductList& list, const QString& partNo)
{
    // An empty part number matches nothing, so AccessoryRecord builds a fresh record instead of
    // copying a top-level row that happens to have an empty PartNo.
    if (partNo.isEmpty())
        return nullptr;
    for (RowId row : list.TopLevelRows()) {
        const ProductRecord& r = list.Record(row);
        if (!r.IsExpansionRow() && r.PartNo == partNo)
            return &r;
    }
    return nullptr;
}

// Additional product: its DescCode lists "partno" or "partno|quantity" entries separated by ",".
int FillAdditionalProduct(ProductList& list, RowId row, const ExpansionContext& context)
{
    int appended = 0;
    // Example: "123|2, 456" gives entry "123|2" (quantity 2) and " 456" (part 456, quantity
    // defaulted to 1); an empty entry from ",," is skipped.
    const QStringList entries = list.Record(row).DescCode.split(QLatin1Char(','));
    for (const QString& entry : entries) {
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        const QString partNo = (bar >= 0 ? entry.left(bar) : entry).trimmed();
        QString quantity = bar >= 0 ? entry.mid(bar + 1).trimmed() : QString();
        if (quantity.isEmpty())
            quantity = QStringLiteral("1");
        if (partNo.isEmpty())
            continue;
        // Several keys with the same SearchKey each append their own copy; only when no key
        // produced a row is the part number looked up as an ordinary accessory.
        bool viaKey = false;
        if (context.SearchKeys) {
            for (const AddSearchKey& key : context.SearchKeys->Keys) {
                if (key.SearchKey != partNo)
                    continue;
                // A key whose IdText names no top-level row is passed over, and the next key still
                // gets its chance.
                const RowId source = FindRowByTypeCode(list, key.IdText());
                if (source == NoRow)
                    continue;
                // The quantity goes into the copy only; the listed row keeps its packing unit.
                ProductRecord copy = list.Record(source);
                // Unlike the AccessoryRecord path below, the copy is appended as a plain child
                // row; its HasAccessories is kept, so it may still get a placeholder.
                copy.IsAccessoryRow = false;
                copy.IsGroupHeader = false;
                // A quantity of "1", including the default for entries without "|", leaves the
                // copied PackingUnit unchanged.
                if (quantity != QLatin1String("1"))
                    copy.PackingUnit = quantity;
                AppendChildRow(list, row, std::move(copy));
                ++appended;
                viaKey = true;
            }
        }
        if (!viaKey) {
            AppendChildRow(list, row, AccessoryRecord(list, partNo, {}, quantity));
            ++appended;
        }
    }
    return appended;
}

QString SparePartsHeader(const ExpansionContext& context)
{
    // Example: caption "Spare parts", EditID1 "A1" and a visible EditID2 "B2" give "Spare parts A1
    // | B2"; with EditID2 hidden or empty, "Spare parts A1".
    QString text = context.SparePartsCaption + QLatin1Char(' ') + context.EditID1;
    if (context.EditID2Visible && !context.EditID2.isEmpty())
        text += QStringLiteral(" | ") + context.EditID2;
    return text;
}

} // namespace

std::optional<QList<AccessoryGroup>> AccessoryGroupsFromReply(const QByteArray& xml)
{
    // A malformed reply gives nullopt, which callers treat like a failed request; a well-formed
    // reply with no groups gives an empty list.
    const std::optional<XmlDocument> doc = XmlDocument::Parse(xml);
    if (!doc)
        return std::nullopt;
    QList<AccessoryGroup> groups;
    for (const XmlNode& g : doc->SelectNodes(XktlReplyPath(QStringLiteral("g")))) {
        AccessoryGroup group;
        group.Name = g.Child("n").Text();
        const QList<XmlNode> subGroups = g.Children("g");
        group.HasSubGroups = !subGroups.isEmpty();
        // Reads only the direct p children of the holder, so deeper sub-groups are not visited;
        // the part number is trimmed, the type code kept as sent.
        const auto addProducts = [&group](const XmlNode& holder) {
            for (const XmlNode& p : holder.Children("p"))
                group.Products.append({p.Child("pn").Text().trimmed(), p.Child("pt").Text()});
        };
        if (subGroups.isEmpty())
            addProducts(g);
        else
            for (const XmlNode& sub : subGroups)
                addProducts(sub);
        groups.append(std::move(group));
    }
    return groups;
}

QList<SparePart> SparePartsFromReply(const QString& text)
{
    // Starting at index 1 skips the header line.
    const QStringList lines = ReplyLines(text);
    QList<SparePart> parts;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(';'));
        SparePart part {Field(fields, 0), Field(fields, 2), Field(fields, 3), Field(fields, 4)};
        if (part.PartNo.isEmpty())
            continue;
        // The first line with a given part number and type code keeps its position and fields;
        // later equal lines only add to its quantity. Example: "P1;x;T;d;2" then "P1;x;T;e;3" give
        // one part with description d and quantity "5".
        auto same = std::find_if(parts.begin(), parts.end(),
            [&](const SparePart& kept) { return kept.PartNo == part.PartNo && kept.TypeCode == part.TypeCode; });
        if (same != parts.end())
            same->Quantity = QString::number(WholeNumber(same->Quantity) + WholeNumber(part.Quantity));
        else
            parts.append(std::move(part));
    }
    return parts;
}

QString SparePartsUrl(const QString& siteBase, const QString& id1, const QString& id2)
{
    // siteBase is prefixed unchanged, which relies on its trailing "/"; both item values are
    // URL-encoded.
    return siteBase + QStringLiteral("spc/de_de/spare-parts-catalogue-backend/v1/checkExternalService?item1=")
        + UrlEncode(id1) + QStringLiteral("&item2=") + UrlEncode(id2) + QStringLiteral("&typeOfService=IDENTCODE");
}

QString AccessoriesUrl(
    const QString& siteBase, const QString& serviceUser, const QString& language, const QString& partNo)
{
    // The part number is URL-encoded before XktlUrl receives it.
    return XktlUrl(siteBase, QStringLiteral("KTL3DatAccessoriesV1"), serviceUser, serviceUser, language,
        {{QStringLiteral("PartNo"), UrlEncode(partNo)}, {QStringLiteral("format"), QStringLiteral("X")}});
}

WebExpansionServices::WebExpansionServices(Context context)
    : m_context(std::move(context))
{
}

std::optional<QString> WebExpansionServices::SpareParts(const QString& id1, const QString& id2)
{
    // Blocking GET with no extra headers; a reply that is not Ok gives nullopt, which ends the
    // filling.
    const HttpReply reply = HttpGetSync(SparePartsUrl(m_context.SiteBase, id1, id2), {}, m_context.Http);
    if (!reply.Ok())
        return std::nullopt;
    return reply.Text();
}

std::optional<QList<AccessoryGroup>> WebExpansionServices::Accessories(const QString& partNo)
{
    const HttpReply reply
        = HttpGetSync(AccessoriesUrl(m_context.SiteBase, m_context.ServiceUser, m_context.LegacyLanguageCode, partNo),
            {}, m_context.Http);
    if (!reply.Ok())
        return std::nullopt;
    // The parser returns nullopt for an unreadable body, so a failed request and an unreadable
    // reply look the same to FillRowChildren.
    return AccessoryGroupsFromReply(reply.Body);
}

ProductRecord AccessoryRecord(const ProductList& list, const QString& partNo, const QString& typeCode,
    const QString& quantity, const QString& description)
{
    ProductRecord r;
    // The copy keeps every field of the found row, including HasAccessories; an empty typeCode or
    // quantity keeps the copied value, while the else branch stores them even when empty.
    if (const ProductRecord* found = FindCatalogueRow(list, partNo)) {
        r = *found;
        if (!typeCode.isEmpty())
            r.TypeCode = typeCode;
        if (!quantity.isEmpty())
            r.PackingUnit = quantity;
    } else {
        r.PartNo = partNo;
        r.TypeCode = typeCode;
        r.PackingUnit = quantity;
        r.Description = description;
    }
    // Set after both branches, so a copied header or plain row still comes out as an accessory
    // row.
    r.IsAccessoryRow = true;
    r.IsGroupHeader = false;
    return r;
}

ProductRecord GroupHeaderRecord(const QString& text)
{
    // AppendChildRow never gives this record a placeholder child because IsGroupHeader is set.
    ProductRecord r;
    r.TypeCode = text;
    r.IsGroupHeader = true;
    return r;
}

int FillRowChildren(ProductList& list, RowId row, const ExpansionContext& context)
{
    // An invalid id or a row without accessories returns 0 before the update scope, leaving its
    // children as they are.
    if (!list.IsRow(row) || !list.Record(row).HasAccessories)
        return 0;
    // Held until the function returns, on every path below.
    ProductListUpdate update(list);
    // Old children, the placeholder included, are removed before anything is asked, so a request
    // that fails at once leaves the row without children.
    list.RemoveChildren(row);
    const ProductRecord& r = list.Record(row);
    // Additional products (OrderKind "A") with a DescCode never reach the services; one with an
    // empty DescCode takes the service path.
    if (r.OrderKind == QLatin1String("A") && !r.DescCode.isEmpty())
        return FillAdditionalProduct(list, row, context);
    // Without services nothing is appended after the removal.
    if (r.IsGroupHeader || !context.Services)
        return 0;

    int appended = 0;
    const QString partNo = r.PartNo;
    // Without catalogue data no product counts as an ID-code-tool product, and only accessories
    // are asked.
    if (context.CatalogueData && context.CatalogueData->IsIDCodeToolProduct(partNo)) {
        // The ID code comes from the input boxes captured in the context, not from the row.
        // Failing here returns 0 before the accessories are asked.
        const std::optional<QString> reply = context.Services->SpareParts(context.EditID1, context.EditID2);
        if (!reply)
            return appended;
        // The header is appended even when the reply lists no spare parts.
        AppendChildRow(list, row, GroupHeaderRecord(SparePartsHeader(context)));
        ++appended;
        for (const SparePart& part : SparePartsFromReply(*reply)) {
            AppendChildRow(
                list, row, AccessoryRecord(list, part.PartNo, part.TypeCode, part.Quantity, part.Description));
            ++appended;
        }
    }

    // Asked for every non-header product, whether or not spare parts were found; a failure here
    // keeps the spare-part rows already appended.
    const std::optional<QList<AccessoryGroup>> groups = context.Services->Accessories(partNo);
    if (!groups)
        return appended;
    // Each group adds one header plus one row per product, all directly under row. Example: groups
    // with 3 and 0 products add 1 + 3 + 1 + 0 = 5.
    for (const AccessoryGroup& group : *groups) {
        AppendChildRow(list, row, GroupHeaderRecord(group.Name));
        ++appended;
        for (const AccessoryProduct& product : group.Products) {
            // No quantity is passed: an accessory keeps the PackingUnit of its catalogue copy, or
            // an empty one for an unknown part.
            AppendChildRow(list, row, AccessoryRecord(list, product.PartNo, product.TypeCode));
            ++appended;
        }
    }
    return appended;
}

} // namespace pardex
