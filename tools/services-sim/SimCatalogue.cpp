#include "SimCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sim {

namespace {

const QString KeyAlphabet = QStringLiteral("0123456789BCDFGHJKLMNPQRSTVWXYZ");

QString Normalized(const QString& code)
{
    QString out;
    out.reserve(code.size());
    for (const QChar c : code) {
        if (!c.isSpace())
            out += c.toUpper();
    }
    return out;
}

SimAccessoryGroup ReadGroup(const QJsonObject& object)
{
    SimAccessoryGroup group;
    group.Name = object.value(QLatin1String("name")).toString();
    for (const QJsonValue& g : object.value(QLatin1String("groups")).toArray())
        group.Groups.append(ReadGroup(g.toObject()));
    for (const QJsonValue& p : object.value(QLatin1String("parts")).toArray())
        group.PartNos.append(p.toString());
    return group;
}

void CollectPartNos(const SimAccessoryGroup& group, QStringList& out)
{
    out += group.PartNos;
    for (const SimAccessoryGroup& g : group.Groups)
        CollectPartNos(g, out);
}

} // namespace

QChar ProductKeyCheckCharacter(const QString& firstTen)
{
    qint64 sum = 0;
    for (qsizetype i = 0; i < firstTen.size() && i < 10; ++i) {
        const qsizetype value = KeyAlphabet.indexOf(firstTen.at(i).toUpper());
        if (value < 0)
            return {};
        sum += qint64(value) << i;
    }
    return KeyAlphabet.at(sum % 31);
}

bool IsValidProductKey(const QString& key)
{
    const QString k = key.trimmed().toUpper();
    return k.size() == 11 && !ProductKeyCheckCharacter(k.left(10)).isNull()
        && ProductKeyCheckCharacter(k.left(10)) == k.at(10);
}

QString WithoutLeadingZeros(const QString& partNo)
{
    qsizetype i = 0;
    while (i + 1 < partNo.size() && partNo.at(i) == QLatin1Char('0'))
        ++i;
    return partNo.mid(i);
}

std::unique_ptr<JsonSimCatalogue> JsonSimCatalogue::Load(const QByteArray& json, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull() || !doc.isObject()) {
        error = QStringLiteral("not a JSON object: %1").arg(parseError.errorString());
        return nullptr;
    }
    const QJsonObject root = doc.object();
    auto catalogue = std::make_unique<JsonSimCatalogue>();
    catalogue->m_latestVersion = root.value(QLatin1String("latestVersion")).toString(QStringLiteral("2023.02"));

    for (const QJsonValue& value : root.value(QLatin1String("products")).toArray()) {
        const QJsonObject o = value.toObject();
        SimProduct p;
        p.PartNo = o.value(QLatin1String("partNo")).toString();
        p.TypeCode = o.value(QLatin1String("typeCode")).toString();
        p.Kind = o.value(QLatin1String("kind")).toString();
        p.Description = o.value(QLatin1String("description")).toString();
        p.LeadDays = o.value(QLatin1String("leadDays")).toInt(2);
        p.Stock = o.value(QLatin1String("stock")).toInt(100);
        p.Price = o.value(QLatin1String("price")).toDouble(0);
        p.Currency = o.value(QLatin1String("currency")).toString(QStringLiteral("EUR"));
        p.MinLength = o.value(QLatin1String("minLength")).toString();
        p.MaxLength = o.value(QLatin1String("maxLength")).toString();
        for (const QJsonValue& f : o.value(QLatin1String("features")).toArray()) {
            SimFeature feature;
            const QJsonObject names = f.toObject().value(QLatin1String("name")).toObject();
            for (auto it = names.begin(); it != names.end(); ++it)
                feature.Names.insert(it.key(), it.value().toString());
            feature.Value = f.toObject().value(QLatin1String("value")).toString();
            p.Features.append(feature);
        }
        for (const QJsonValue& d : o.value(QLatin1String("documents")).toArray())
            p.Documents.append({d.toObject().value(QLatin1String("lngid")).toString(),
                d.toObject().value(QLatin1String("name")).toString()});
        for (const QJsonValue& g : o.value(QLatin1String("accessories")).toArray())
            p.Accessories.append(ReadGroup(g.toObject()));
        if (p.PartNo.isEmpty()) {
            error = QStringLiteral("a product without partNo");
            return nullptr;
        }
        if (catalogue->m_byPartNo.contains(p.PartNo)) {
            error = QStringLiteral("part number %1 twice").arg(p.PartNo);
            return nullptr;
        }
        catalogue->m_byPartNo.insert(p.PartNo, catalogue->m_products.size());
        catalogue->m_products.append(p);
    }

    for (const QJsonValue& value : root.value(QLatin1String("idCodes")).toArray()) {
        const QJsonObject o = value.toObject();
        catalogue->m_idCodes.append({o.value(QLatin1String("part1")).toString(),
            o.value(QLatin1String("part2")).toString(), o.value(QLatin1String("optimal")).toString(),
            o.value(QLatin1String("variant")).toString(), o.value(QLatin1String("cadParameters")).toString()});
    }
    for (const QJsonValue& value : root.value(QLatin1String("orderIds")).toArray()) {
        const QJsonObject o = value.toObject();
        catalogue->m_orderIds.insert(
            o.value(QLatin1String("orderId")).toString().toUpper(), o.value(QLatin1String("partNo")).toString());
    }
    for (const QJsonValue& value : root.value(QLatin1String("productKeys")).toArray()) {
        const QJsonObject o = value.toObject();
        catalogue->m_productKeys.append({o.value(QLatin1String("key")).toString().toUpper(),
            o.value(QLatin1String("input1")).toString(), o.value(QLatin1String("input2")).toString()});
    }

    // Consistency: the same catalogue answers every endpoint.
    const auto known = [&](const QString& partNo) { return catalogue->Product(partNo) != nullptr; };
    for (const SimProduct& p : catalogue->m_products) {
        QStringList parts;
        for (const SimAccessoryGroup& g : p.Accessories)
            CollectPartNos(g, parts);
        for (const QString& part : parts) {
            if (!known(part)) {
                error = QStringLiteral("accessory %1 of %2 is not a product").arg(part, p.PartNo);
                return nullptr;
            }
        }
    }
    for (const SimIdCode& id : catalogue->m_idCodes) {
        for (const QString& part : {id.Optimal, id.Variant}) {
            if (!part.isEmpty() && !known(WithoutLeadingZeros(part))) {
                error = QStringLiteral("ID code %1 names %2, which is not a product").arg(id.Part1, part);
                return nullptr;
            }
        }
    }
    for (auto it = catalogue->m_orderIds.cbegin(); it != catalogue->m_orderIds.cend(); ++it) {
        if (!known(it.value())) {
            error = QStringLiteral("order number %1 names %2, which is not a product").arg(it.key(), it.value());
            return nullptr;
        }
    }
    for (const SimProductKey& key : catalogue->m_productKeys) {
        if (!IsValidProductKey(key.Key)) {
            error = QStringLiteral("product key %1 has a wrong check character").arg(key.Key);
            return nullptr;
        }
        const bool isPartNo = !key.Input1.isEmpty() && key.Input1.toLongLong() > 0;
        if (isPartNo ? !known(key.Input1) : !catalogue->IdCode(key.Input1, key.Input2)) {
            error = QStringLiteral("product key %1 leads nowhere").arg(key.Key);
            return nullptr;
        }
    }
    return catalogue;
}

const SimProduct* JsonSimCatalogue::Product(const QString& partNo) const
{
    const auto it = m_byPartNo.constFind(partNo);
    return it == m_byPartNo.cend() ? nullptr : &m_products.at(*it);
}

const SimProduct* JsonSimCatalogue::ProductForTypeCode(const QString& typeCode) const
{
    const QString code = Normalized(typeCode);
    for (const SimProduct& p : m_products) {
        if (Normalized(p.TypeCode) == code)
            return &p;
        const qsizetype hole = p.TypeCode.indexOf(QLatin1String("    "));
        if (hole < 0)
            continue;
        const QString head = p.TypeCode.left(hole);
        const QString tail = p.TypeCode.mid(hole + 4);
        const QString upper = typeCode.trimmed().toUpper();
        if (!upper.startsWith(head.toUpper()) || !upper.endsWith(tail.toUpper())
            || upper.size() <= head.size() + tail.size())
            continue;
        bool ok = false;
        const double length = upper.mid(head.size(), upper.size() - head.size() - tail.size()).toDouble(&ok);
        if (!ok)
            continue;
        const double min = p.MinLength.isEmpty() ? 1 : p.MinLength.toDouble();
        const double max = p.MaxLength.isEmpty() ? 1e9 : p.MaxLength.toDouble();
        if (length >= min && length <= max)
            return &p;
    }
    return nullptr;
}

const SimIdCode* JsonSimCatalogue::IdCode(const QString& part1, const QString& part2) const
{
    const QString a = Normalized(part1);
    const QString b = Normalized(part2);
    for (const SimIdCode& id : m_idCodes) {
        if (Normalized(id.Part1) == a && Normalized(id.Part2) == b)
            return &id;
    }
    return nullptr;
}

QString JsonSimCatalogue::PartNoForOrderId(const QString& orderId) const
{
    return m_orderIds.value(orderId.trimmed().toUpper());
}

const SimProductKey* JsonSimCatalogue::ProductKey(const QString& key) const
{
    const QString k = key.trimmed().toUpper();
    for (const SimProductKey& entry : m_productKeys) {
        if (entry.Key == k)
            return &entry;
    }
    return nullptr;
}

QList<const SimProduct*> JsonSimCatalogue::AccessoryOf(const QString& partNo) const
{
    QList<const SimProduct*> owners;
    for (const SimProduct& p : m_products) {
        QStringList parts;
        for (const SimAccessoryGroup& g : p.Accessories)
            CollectPartNos(g, parts);
        if (parts.contains(partNo))
            owners.append(&p);
    }
    return owners;
}

} // namespace sim
