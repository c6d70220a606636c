#pragma once
// What the simulator knows about the catalogue. Every answer of every endpoint comes from one
// SimCatalogue, so that the answers agree with each other: an ID code resolves to the
// configurable product that owns it, an order number to a part number, a product key to the
// values of the input boxes, and the part numbers named anywhere exist as products.
//
// JsonSimCatalogue reads a small catalogue from a JSON file (the built-in one, or a test
// fixture given with --data).

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace sim {

struct SimFeature {
    QMap<QString, QString> Names; // by two-letter language ("en", "de"); "en" is the fallback
    QString Value;
};

struct SimDocument {
    QString Language; // lngid: "engb", "de", "zhcn", ...
    QString Name; // path below "cat/<locale>/", e.g. "docs/163489_de.pdf"
};

struct SimAccessoryGroup {
    QString Name;
    QList<SimAccessoryGroup> Groups;
    QStringList PartNos;
};

struct SimProduct {
    QString PartNo;
    QString TypeCode; // may hold the length placeholder "    "
    QString Kind; // order kind: "", "F", "X", "L", "R", ...
    QString Description;
    int LeadDays = 2; // working days to dispatch for quantities in stock
    int Stock = 100; // larger quantities take 10 more days
    double Price = 0; // net unit price for the internal pricing service
    QString Currency = QStringLiteral("EUR");
    QList<SimFeature> Features; // up to five; an empty value leaves a gap
    QList<SimDocument> Documents;
    QList<SimAccessoryGroup> Accessories;
    QString MinLength; // permitted length range of length-configurable products
    QString MaxLength;
};

struct SimIdCode {
    QString Part1; // canonical first part
    QString Part2; // canonical second part
    QString Optimal; // part number as the order-code service writes it (with leading zeros)
    QString Variant;
    QString CadParameters;
};

struct SimProductKey {
    QString Key;
    QString Input1;
    QString Input2;
};

class SimCatalogue {
public:
    virtual ~SimCatalogue() = default;

    virtual const SimProduct* Product(const QString& partNo) const = 0;
    // The product whose type code, with a length in place of the placeholder, is the given
    // code, and whose length lies in the permitted range; also a plain type-code match.
    virtual const SimProduct* ProductForTypeCode(const QString& typeCode) const = 0;
    // The ID code with these parts; blanks and case do not matter, every other character does.
    virtual const SimIdCode* IdCode(const QString& part1, const QString& part2) const = 0;
    virtual QString PartNoForOrderId(const QString& orderId) const = 0;
    virtual const SimProductKey* ProductKey(const QString& key) const = 0;
    // Products that list partNo among their accessories.
    virtual QList<const SimProduct*> AccessoryOf(const QString& partNo) const = 0;
    virtual QString LatestVersion() const = 0;
};

// The check character of a product key's first ten characters (alphabet of 31 characters:
// digits and the consonants B–Z).
QChar ProductKeyCheckCharacter(const QString& firstTen);
// True when the text is an 11-character product key with the right check character.
bool IsValidProductKey(const QString& key);

// The part number without leading zeros ("0000163489" gives "163489").
QString WithoutLeadingZeros(const QString& partNo);

class JsonSimCatalogue : public SimCatalogue {
public:
    // Reads the catalogue; on a fault returns null and sets error. The catalogue is checked for
    // consistency: every part number it names must be a product, every product key valid.
    static std::unique_ptr<JsonSimCatalogue> Load(const QByteArray& json, QString& error);

    const SimProduct* Product(const QString& partNo) const override;
    const SimProduct* ProductForTypeCode(const QString& typeCode) const override;
    const SimIdCode* IdCode(const QString& part1, const QString& part2) const override;
    QString PartNoForOrderId(const QString& orderId) const override;
    const SimProductKey* ProductKey(const QString& key) const override;
    QList<const SimProduct*> AccessoryOf(const QString& partNo) const override;
    QString LatestVersion() const override { return m_latestVersion; }

private:
    QList<SimProduct> m_products;
    QHash<QString, qsizetype> m_byPartNo;
    QList<SimIdCode> m_idCodes;
    QHash<QString, QString> m_orderIds; // upper-case order number -> part number
    QList<SimProductKey> m_productKeys;
    QString m_latestVersion;
};

} // namespace sim
