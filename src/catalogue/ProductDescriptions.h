#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

namespace pardex {

class Catalogue;
class CatalogueTable;

// Resolves product descriptions in one language block b: description codes through BNN_ID to
// their description number d, and d to line (b - 1) × n + d of ProductStrings (n = lines per
// block), or to line d of Strings_CA (b = 98) or Strings_ET (b = 99). Made once per build or
// language change; the look-ups it makes per row are cheap.
class ProductDescriptions {
public:
    ProductDescriptions(const Catalogue& catalogue, int block);

    // Description number of a code: its first line in BNN_ID (without regard to case), or -1.
    qsizetype DescriptionNumber(QStringView descCode) const;
    // Description d in the block; empty when the block has no such line.
    QString Description(qsizetype d) const;
    // The description of a catalogue product: "XXX" for a code that is not in BNN_ID.
    QString ForDescCode(QStringView descCode) const;
    // The description of an outdated product: its English text translated through the first
    // equal line (exact, with case) of block 4, or left as it is.
    QString ForOutdated(const QString& english) const;

    int Block() const { return m_block; }
    qsizetype LinesPerBlock() const { return m_perBlock; }

private:
    const CatalogueTable& m_codes;
    const CatalogueTable& m_productStrings;
    const CatalogueTable* m_single = nullptr; // Strings_CA or Strings_ET
    int m_block;
    qsizetype m_perBlock;
    qsizetype m_base = 0;
    // Four-digit codes (the normal form "0220") map straight to their description number.
    std::vector<qint16> m_fourDigit;
    mutable QHash<QString, qsizetype> m_english; // block-4 line -> first position, built on demand
    mutable bool m_englishBuilt = false;
};

} // namespace pardex
