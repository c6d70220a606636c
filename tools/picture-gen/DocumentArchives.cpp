#include "DocumentArchives.h"

#include "DemoPdf.h"

#include "catalogue/ProductModel.h"

#include <QMap>

namespace picgen {

namespace {

// The series of a type code: its first segment, letters and digits only ("DNC-32-100" -> "DNC").
QString SeriesOf(const QString& typeCode)
{
    // Keeps only the upper-cased ASCII letters and digits of the part before the first '-', so
    // "ab.c-1" gives "ABC"; an input that leaves nothing gives "MISC".
    QString series;
    for (QChar c : typeCode.section(u'-', 0, 0))
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            series += c.toUpper();
    return series.isEmpty() ? QStringLiteral("MISC") : series;
}

} // namespace

bool HasDemoDataSheet(const QString& partNo)
{
    bool ok = false;
    // The whole string must parse as an unsigned number: "1001" is picked because 1001 mod 4 = 1,
    // "1002" is not, and "12A" fails to parse and is not picked.
    const qulonglong n = partNo.toULongLong(&ok);
    return ok && n % 4 == 1;
}

QList<pardex::ArchiveEntry> DemoDataSheets(const pardex::Catalogue& catalogue)
{
    const pardex::CatalogueTable& partNos = catalogue.Table(u"PARTNO_");
    const pardex::CatalogueTable& types = catalogue.Table(u"TYPE_");
    const pardex::CatalogueTable& xyno = catalogue.Table(u"XYNO_");
    QList<pardex::ArchiveEntry> entries;
    for (qsizetype p = 1; p < partNos.Count(); ++p) {
        const QString& partNo = partNos.Line(p);
        if (!HasDemoDataSheet(partNo))
            continue;
        const QStringList lines {QStringLiteral("Orvex data sheet (offline edition 202302)"),
            QStringLiteral("Part number: ") + partNo, QStringLiteral("Type: ") + types.Line(p),
            QStringLiteral("Description: ") + pardex::ProductDescription(catalogue, xyno.Line(p), 4)};
        entries.append({partNo + QStringLiteral(".pdf"), demo::MakePdf(lines)});
    }
    return entries;
}

QList<pardex::ArchiveEntry> DemoCatalogueDocuments(const pardex::Catalogue& catalogue)
{
    const pardex::CatalogueTable& partNos = catalogue.Table(u"PARTNO_");
    const pardex::CatalogueTable& types = catalogue.Table(u"TYPE_");
    const pardex::CatalogueTable& accessories = catalogue.Table(u"HASACC_");
    QByteArray index = "PDF\r\n";
    // QMap holds one entry per name, and a repeated insert only stores the same title again;
    // iteration runs in name order, so the PDFs come out sorted.
    QMap<QString, QString> documents; // name -> title
    for (qsizetype p = 1; p < partNos.Count(); ++p) {
        const QString series = SeriesOf(types.Line(p));
        QString value = series;
        documents.insert(series, QStringLiteral("Catalogue chapter: series ") + series);
        // HASACC_ may be shorter than PARTNO_; rows past its end count as having no accessories.
        if (p < accessories.Count() && !accessories.Line(p).isEmpty()) {
            value += QStringLiteral(";") + series + QStringLiteral("_ACC");
            documents.insert(series + QStringLiteral("_ACC"), QStringLiteral("Accessories of series ") + series);
        }
        // Writes one CRLF-ended line per product in part-number order, such as "DNC;DNC_ACC".
        index += value.toLatin1() + "\r\n";
    }
    QList<pardex::ArchiveEntry> entries {{QStringLiteral("PDF.TXT"), index}};
    for (auto it = documents.cbegin(); it != documents.cend(); ++it)
        entries.append({it.key() + QStringLiteral(".pdf"),
            demo::MakePdf({QStringLiteral("Orvex product catalogue (offline edition 202302)"), it.value()})});
    return entries;
}

} // namespace picgen
