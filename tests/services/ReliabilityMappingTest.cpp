// The shipped reliability references of 564212 name products of the built-in catalogue, and every
// ID-code prefix decodes to 564212, so a configured valve terminal leads to a data sheet that exists.

#include "catalogue/TableSource.h"
#include "detail/LinkBuilder.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace pardex;

TEST(ReliabilityMappingTest, ReferencesAreProductsOfTheBuiltinCatalogue)
{
    const EmbeddedTableSource source;
    const CatalogueTable partNos = LoadTable(source, QStringLiteral("PARTNO_"));
    const CatalogueTable types = LoadTable(source, QStringLiteral("TYPE_"));
    const CatalogueTable starts = LoadTable(source, QStringLiteral("LBStartIDCode"));

    QFile file(QStringLiteral(":/site/reliability.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList prefixes;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3) << qPrintable(line);
        prefixes << fields[0];
        // Start code, "LY3D" (564212 in base 31), "-", one option letter.
        EXPECT_TRUE(starts.Contains(fields[0].left(2))) << qPrintable(line);
        EXPECT_EQ(fields[0].mid(2, 5), QStringLiteral("LY3D-")) << qPrintable(line);
        const qsizetype at = partNos.IndexOf(fields[1]);
        ASSERT_GT(at, 0) << qPrintable(line);
        EXPECT_EQ(types.Line(at), fields[2]) << qPrintable(line);
        // The mapping finds its own row.
        const auto found = ReliabilityReferences::Builtin().Find(fields[0] + QStringLiteral("2C"));
        ASSERT_TRUE(found.has_value()) << qPrintable(line);
        EXPECT_EQ(found->PartNo, fields[1]);
    }
    // Every start code of the VTEZ configurator with every valve letter.
    for (const char* start : {"03", "04", "05"}) {
        for (const char* valve : {"K", "N", "M", "J", "G", "E", "B"})
            EXPECT_TRUE(prefixes.contains(QLatin1String(start) + QStringLiteral("LY3D-") + QLatin1String(valve)))
                << start << valve;
    }
}
