// The spare-parts list of a configured product (checkExternalService with typeOfService=IDENTCODE):
// a ";"-separated table with a header line, one line per spare part: part number; -; type code;
// description; quantity. The simulator lists the first three accessories of the product that owns
// the ID code as its spare parts, one piece each, and names the first of them once more with two
// pieces, as the back end does for parts that several assemblies of the product use.

#include "SimServer.h"

namespace sim {

void SimServer::SpareParts(const Params& p, httplib::Response& response) const
{
    QString text = QStringLiteral("PARTNO;POS;TYPE;DESCRIPTION;QUANTITY\r\n");
    std::optional<SimIdCode> id;
    if (p.value(QStringLiteral("typeOfService")) == QLatin1String("IDENTCODE"))
        id = m_catalogue.IdCode(p.value(QStringLiteral("item1")), p.value(QStringLiteral("item2")));
    const std::optional<SimProduct> owner = id
        ? m_catalogue.Product(WithoutLeadingZeros(id->Optimal.isEmpty() ? id->Variant : id->Optimal))
        : std::nullopt;
    if (owner) {
        QStringList parts;
        std::function<void(const SimAccessoryGroup&)> collect = [&](const SimAccessoryGroup& g) {
            parts += g.PartNos;
            for (const SimAccessoryGroup& child : g.Groups)
                collect(child);
        };
        for (const SimAccessoryGroup& g : m_catalogue.Accessories(*owner))
            collect(g);
        const auto line = [&](const QString& partNo, int quantity) {
            const std::optional<SimProduct> part = m_catalogue.Product(partNo);
            text += QStringLiteral("%1;-;%2;%3;%4\r\n")
                        .arg(partNo, part ? part->TypeCode : QString(), part ? part->Description : QString())
                        .arg(quantity);
        };
        parts = parts.mid(0, 3);
        for (const QString& partNo : parts)
            line(partNo, 1);
        if (!parts.isEmpty())
            line(parts.first(), 2);
    }
    response.set_content(text.toUtf8().toStdString(), "text/plain; charset=utf-8");
}

} // namespace sim
