#pragma once
// Small ProgramStrings tables for tests: 65 blocks of a few lines each, with chosen settings
// lines for the positions a test looks at and recognisable filler everywhere else.

#include "catalogue/CatalogueTable.h"
#include "catalogue/Language.h"

#include <QMap>
#include <QStringList>

namespace pardex::test {

// Lines 0-11 (and on) of one block.
struct FixtureBlock {
    QString name;
    QString block;
    QString salesCode;
    QString localePath;
    QString serviceLocale;
    QString shortLanguage;
    QString countrySite;
    QString hintSuffix;
    QString lengthWord;
    QString strokeWord;
    QStringList texts; // lines 12 and on
};

// Filler block for position k: "lang k", block 4, sales "SC<k>", locale "xx-kk_kk" etc.
inline FixtureBlock DefaultFixtureBlock(int k)
{
    const QString n = QString::number(k);
    return {QStringLiteral("lang ") + n, QStringLiteral("4"), QStringLiteral("SC") + n,
        QStringLiteral("en-k%1_k%1").arg(k % 10), QStringLiteral("en_gb"), QStringLiteral("engb"),
        QStringLiteral("orvex.example/k") + n, QStringLiteral("hint ") + n, QStringLiteral("length ") + n,
        QStringLiteral("stroke ") + n, {QStringLiteral("text12 of ") + n}};
}

// A table of 65 blocks of blockSize lines; blocks not in `chosen` are filler.
inline CatalogueTable FixtureProgramStrings(const QMap<int, FixtureBlock>& chosen, int blockSize = 13)
{
    QStringList lines;
    for (int k = 0; k < LanguageCount; ++k) {
        const FixtureBlock b = chosen.value(k, DefaultFixtureBlock(k));
        QStringList block {b.name, QStringLiteral("===="), b.block, b.salesCode, b.localePath, b.serviceLocale,
            b.shortLanguage, QStringLiteral("second"), b.countrySite, b.hintSuffix, b.lengthWord, b.strokeWord};
        block << b.texts;
        while (block.size() < blockSize)
            block << QString();
        lines << block.mid(0, blockSize);
    }
    return CatalogueTable(QStringLiteral("ProgramStrings"), lines);
}

} // namespace pardex::test
