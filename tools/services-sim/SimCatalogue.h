#pragma once
// What the simulator knows about the products: the generated demo catalogue, the very tables the
// program embeds (or a catalogue folder). Every answer of every endpoint is derived from these
// tables by fixed rules, so the answers agree with each other and with the program's own list:
// an ID code resolves to the configurable product that owns it, an order number to a part number,
// a product key to the values of the input boxes, and every part number named anywhere is a
// product. docs/DEMO-CATALOGUE.md describes the code rules, docs/SERVICES-SIMULATOR.md the
// derived values (features, documents, accessories, lead times, prices).

#include "catalogue/Catalogue.h"
#include "catalogue/ProductDescriptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pardex {
class TableSource;
}

namespace sim {

struct SimProduct {
    QString PartNo;
    QString TypeCode; // a length-configurable product holds the placeholder "    "
    QString Kind; // order kind (BTN_): "", "F", "X", "HGO", "FDT", ...
    QString Description; // English
    QString PackingUnit;
    bool HasAccessories = false; // HASACC_
    int LeadDays = 2; // working days to dispatch for quantities in stock
    int Stock = 100; // larger quantities take 10 more working days
    double Price = 0; // net unit price for the internal pricing service
    QString Currency = QStringLiteral("EUR");
    QString MinLength; // permitted length range of length-configurable products
    QString MaxLength;
    QString Unit;
};

struct SimFeature {
    QString Name;
    QString Value; // empty: a gap the client closes
};

struct SimDocument {
    QString Language; // lngid as the service writes it: "ENGB", "DE", "FR", "ZHCN"
    QString Name; // path below "cat/<locale>/": "docs/163489_de.pdf"
};

struct SimAccessoryGroup {
    QString Name;
    QList<SimAccessoryGroup> Groups;
    QStringList PartNos;
};

struct SimIdCode {
    QString Part1; // normalised first part: upper case, without white space
    QString Part2; // second part, trimmed, upper case
    QString Optimal; // part number as the order-code service writes it (ten digits, leading zeros)
    QString Variant;
    QString CadParameters;
};

struct SimProductKey {
    QString Key;
    QString PartNo;
    QString Input1; // the part number, or for a configurable product the bare ID code
    QString Input2;
};

class SimCatalogue {
public:
    // Loads every table from source; throws pardex::CatalogueError when a table is missing.
    explicit SimCatalogue(const pardex::TableSource& source);
    SimCatalogue(const SimCatalogue&) = delete;
    SimCatalogue& operator=(const SimCatalogue&) = delete;

    qsizetype ProductCount() const { return m_lineByPartNo.size(); }

    std::optional<SimProduct> Product(const QString& partNo) const;
    // The product with this type code (blanks and case do not matter), or the length-configurable
    // product whose template, with a length in its permitted range in place of the placeholder,
    // is the code.
    std::optional<SimProduct> ProductForTypeCode(const QString& typeCode) const;
    // Resolves an ID code: start code (a line of LBStartIDCode), the part number in base 31, and
    // optionally "-" and options (letters, digits, "."); the part number must be a product of
    // kind "F". Blanks and case do not matter; "," and other characters do.
    std::optional<SimIdCode> IdCode(const QString& part1, const QString& part2) const;
    // "C" + the part number of a product of kind "HGO" or "FDT" or of PartNo_AppDepot, optionally
    // followed by "-1" ... "-4". Empty for anything else.
    QString PartNoForOrderId(const QString& orderId) const;
    // An 11-character key with the right check character whose characters 5-10 name a product.
    std::optional<SimProductKey> ProductKey(const QString& key) const;

    // Five features; names in the language given by its two letters ("de"), English otherwise.
    QList<SimFeature> TopFeatures(const SimProduct& product, const QString& language) const;
    QList<SimDocument> Documents(const SimProduct& product) const;
    // Accessory groups of a product with HASACC_; empty for the others.
    QList<SimAccessoryGroup> Accessories(const SimProduct& product) const;
    // The products (with HASACC_) that list partNo among their accessories, in catalogue order.
    QList<SimProduct> AccessoryOf(const QString& partNo) const;
    // The English description of the first product whose column (SIG_, PIC_ or SYM_) holds the
    // media identifier; nullopt when no product has it. Pictures are drawn from it.
    std::optional<QString> MediaDescription(const QString& column, const QString& id) const;

private:
    // Where an accessory belongs: the group and sub-group it is listed under, and the products it
    // fits, as keys "SERIES|SIZE" (or "THREAD|1/8" for fittings).
    struct AccessoryTarget {
        QString Group;
        QString SubGroup; // empty: listed directly in the group
        QStringList Keys;
    };

    SimProduct ProductAt(qsizetype line) const;
    std::optional<AccessoryTarget> AccessoryTargetOf(const QString& typeCode) const;
    QStringList FitKeys(const QString& typeCode) const; // the keys a product with accessories offers

    pardex::Catalogue m_catalogue;
    std::unique_ptr<pardex::ProductDescriptions> m_english; // reads m_catalogue
    QHash<QString, qsizetype> m_lineByPartNo;
    QHash<QString, qsizetype> m_lineByTypeCode; // normalised type code -> first line
    QList<qsizetype> m_lengthTemplates; // lines of length-configurable products
    QHash<QString, pardex::XLengthInfo> m_lengths; // part number -> range
    // Accessory index: fit key -> accessory lines with their group and sub-group (catalogue order).
    struct AccessoryEntry {
        qsizetype Line;
        QString Group;
        QString SubGroup;
    };
    QHash<QString, QList<AccessoryEntry>> m_accessoriesByKey;
    QHash<QString, QList<qsizetype>> m_ownersByKey; // fit key -> lines of products with HASACC_
    QHash<QString, qsizetype> m_lineByMedia; // "SIG_:" + id (and PIC_, SYM_) -> first line
};

// The check character of a product key's first ten characters (alphabet of 31 characters:
// digits and the consonants B-Z).
QChar ProductKeyCheckCharacter(const QString& firstTen);
// True when the text is an 11-character product key with the right check character.
bool IsValidProductKey(const QString& key);
// n in base 31 over the product-key alphabet, at least width digits.
QString Base31(qulonglong n, int width = 1);
// The value of a base-31 text; nullopt for a character outside the alphabet or an empty text.
std::optional<qulonglong> FromBase31(QStringView text);

// The part number without leading zeros ("0000163489" gives "163489").
QString WithoutLeadingZeros(const QString& partNo);

} // namespace sim
