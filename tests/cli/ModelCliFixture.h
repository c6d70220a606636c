#pragma once
// A catalogue folder for the product and tree commands: the loader's fixture catalogue with
// program strings for all 65 languages, descriptions per language block and a small named tree.

#include "support/CatalogueFixture.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {

// Language block b of a language position, as in the release: German 3, Catalan 98, Estonian 99,
// English US 5, everything else English 4.
inline int FixtureBlock(int position)
{
    switch (position) {
    case 2:
        return 98;
    case 4:
        return 3;
    case 17:
        return 5;
    case 25:
        return 99;
    default:
        return 4;
    }
}

inline bool WriteModelCliCatalogue(const QString& folder)
{
    if (!WriteFixtureCatalogue(folder))
        return false;
    using E = FixtureEncoding;
    QStringList programStrings;
    for (int k = 0; k < 65; ++k) {
        QStringList block(245);
        block[0] = QStringLiteral("Language %1").arg(k);
        block[1] = QStringLiteral("====");
        block[2] = QString::number(FixtureBlock(k));
        block[182] = k == 4 ? QStringLiteral("Auslaufprodukte") : QStringLiteral("Phased-out products");
        programStrings += block;
    }
    // BNN_ID holds "0010" and "0220": two descriptions per block.
    QStringList productStrings;
    for (int b = 1; b <= 25; ++b) {
        // Block 4 (English) line 0 equals the English text of the outdated product 555.
        productStrings << (b == 3 ? QStringLiteral("Zylinder")
                : b == 4          ? QStringLiteral("Cylinder")
                : b == 6          ? QStringLiteral("Cilindro")
                                  : QStringLiteral("Cylinder b%1").arg(b));
        productStrings << (b == 3 ? QStringLiteral("Ventil") : QStringLiteral("Valve b%1").arg(b));
    }
    productStrings << QString() << QString();
    // Two nodes (1 on top, 2 under it), 28 name columns each.
    QStringList nodeNames;
    for (const char* id : {"1", "2"}) {
        for (int c = 0; c < 28; ++c) {
            QString name = QStringLiteral("node%1 column%2").arg(QLatin1String(id)).arg(c);
            if (c == 5)
                name = QStringLiteral("nodo %1").arg(QLatin1String(id)); // Spanish
            if (c == 25)
                name = QStringLiteral("node catal\u00e0 %1").arg(QLatin1String(id));
            nodeNames << name;
        }
    }
    const QList<FixtureTable> replaced = {
        {"ProgramStrings", E::Utf8Bom, programStrings},
        {"ProductStrings", E::Utf8Bom, productStrings},
        {"NodeNames", E::Utf8Bom, nodeNames},
    };
    for (const FixtureTable& table : replaced) {
        QFile file(QDir(folder).filePath(table.name + QStringLiteral(".txt")));
        const QByteArray bytes = EncodeFixtureTable(table.encoding, table.lines);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

class ModelCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteModelCliCatalogue(m_dir.path())); }
    ProgramResult Cli(const QStringList& args) const
    {
        return RunProgram(QString::fromUtf8(CliPath), args + QStringList {"--catalogue-dir", m_dir.path()});
    }
    QTemporaryDir m_dir;
};

} // namespace pardex::test
