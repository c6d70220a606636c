#pragma once
// Row expansion of the product list: a row that has accessories is filled with child rows when it
// is expanded. Additional products list their accessories themselves (their DescCode); catalogue
// products ask the maker's web services: the spare parts of a configured product for products of
// the ID-code tool, then the accessory groups of the catalogue service. Group header rows title
// each group; accessory rows copy the catalogue row of their part number where there is one.
//
// The services are an interface so that tests substitute their own; WebExpansionServices is the
// real one. Every failure ends the filling silently and keeps the children appended so far.

#include "catalogue/ProductList.h"
#include "services/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace pardex {

class Catalogue;
struct CustomerSearchKeys;

// One product of an accessory group of the catalogue service (pn, pt).
struct AccessoryProduct {
    QString PartNo;
    QString TypeCode;
    friend bool operator==(const AccessoryProduct&, const AccessoryProduct&) = default;
};

// One top-level group of an accessories reply: its name and its products. When the group holds
// sub-groups, the products are those of its sub-groups, in order; products directly in such a
// group are not listed.
struct AccessoryGroup {
    QString Name;
    QList<AccessoryProduct> Products;
    bool HasSubGroups = false; // the products come from sub-groups (the recommended accessories)
    friend bool operator==(const AccessoryGroup&, const AccessoryGroup&) = default;
};

// One spare part of a configured product, after merging equal lines.
struct SparePart {
    QString PartNo;
    QString TypeCode;
    QString Description;
    QString Quantity;
    friend bool operator==(const SparePart&, const SparePart&) = default;
};

// The groups of a "KTL3DatAccessoriesV1" reply (.../xKTLDocument/g with n, g and p/pn, p/pt);
// nullopt when the reply is not a well-formed document.
std::optional<QList<AccessoryGroup>> AccessoryGroupsFromReply(const QByteArray& xml);

// The spare parts of a spare-parts back-end reply: a ";"-separated table, one line per spare part
// (part number; -; type code; description; quantity), the first line a header. Each later line
// with a part number is kept, except that a line whose part number and type code equal those of
// a kept line adds its quantity to that line (quantities are whole numbers; one that is not
// counts as 0 in a sum). Line breaks are CR, LF or CR LF.
QList<SparePart> SparePartsFromReply(const QString& text);

// siteBase + "spc/de_de/spare-parts-catalogue-backend/v1/checkExternalService?item1=" + id1 +
// "&item2=" + id2 + "&typeOfService=IDENTCODE", both values UrlEncoded.
QString SparePartsUrl(const QString& siteBase, const QString& id1, const QString& id2);

// The catalogue request "KTL3DatAccessoriesV1" for a part number, with serviceUser as user and
// password.
QString AccessoriesUrl(
    const QString& siteBase, const QString& serviceUser, const QString& language, const QString& partNo);

// What an expansion asks the maker's web services.
class ExpansionServices {
public:
    virtual ~ExpansionServices() = default;
    // The spare-parts reply text for an ID code; nullopt when the request failed or the status
    // was not 200.
    virtual std::optional<QString> SpareParts(const QString& id1, const QString& id2) = 0;
    // The accessory groups of a part number; nullopt when the request failed, the status was not
    // 200 or the reply could not be read.
    virtual std::optional<QList<AccessoryGroup>> Accessories(const QString& partNo) = 0;
};

// The services of the maker's web site (transport 1, with the "User-Agent" header).
class WebExpansionServices : public ExpansionServices {
public:
    struct Context {
        QString SiteBase; // ends with "/"
        QString ServiceUser; // guest account of the product range
        QString LegacyLanguageCode; // xL of the catalogue request
        HttpOptions Http = HttpOptions::Current();
    };
    explicit WebExpansionServices(Context context);

    std::optional<QString> SpareParts(const QString& id1, const QString& id2) override;
    std::optional<QList<AccessoryGroup>> Accessories(const QString& partNo) override;

    const Context& Settings() const { return m_context; }

private:
    Context m_context;
};

// What filling a row reads besides the list.
struct ExpansionContext {
    const Catalogue* CatalogueData = nullptr; // ID-code-tool membership; null: none is
    const CustomerSearchKeys* SearchKeys = nullptr; // loaded customer search keys, or null
    ExpansionServices* Services = nullptr; // null: nothing is asked (offline)
    QString EditID1; // the input boxes as they are when the row is expanded
    QString EditID2;
    bool EditID2Visible = false;
    QString SparePartsCaption; // program string "Spare parts"
};

// An accessory row for a part number: a copy of its product row (the first top-level row with that
// part number; rows of expansions do not count) with the given type code and quantity where they
// are not empty, else only PartNo, TypeCode, PackingUnit and Description. IsAccessoryRow is set,
// IsGroupHeader cleared.
ProductRecord AccessoryRecord(const ProductList& list, const QString& partNo, const QString& typeCode = {},
    const QString& quantity = {}, const QString& description = {});
// A group header row with the given text.
ProductRecord GroupHeaderRecord(const QString& text);

// Fills the children of a row that has accessories (steps 2 to 4 of the expansion): its children
// are deleted, then additional products list their accessory entries and other rows, unless they
// are group headers, get their spare parts (ID-code-tool products) and accessory groups. An
// appended row that has accessories gets its own placeholder child. Returns the number of rows
// appended directly under row. A row without accessories is left as it is.
int FillRowChildren(ProductList& list, RowId row, const ExpansionContext& context);

} // namespace pardex
