// The description strings: which descriptions exist, their codes in BNN_ID, and their texts in
// every language block.
//
// Descriptions are listed in the order the catalogue presents its products, so a series'
// descriptions stand together; after them come descriptions used only by withdrawn products, and
// the list is filled up with descriptions of variants that this release does not carry.
#include "Random.h"
#include "Stages.h"
#include "Vocabulary.h"

#include <algorithm>
#include <map>

namespace catgen {

namespace {

// Description codes run in steps of five from "0010" to "4995"; 38 of these 998 codes are unused.
QStringList DescriptionCodes()
{
    std::vector<int> codes;
    for (int code = 10; code <= 4995; code += 5)
        codes.push_back(code);
    Random rng(QByteArrayView("BNN_ID"));
    while (int(codes.size()) > DescriptionCount)
        codes.erase(codes.begin() + std::ptrdiff_t(rng.Below(codes.size())));
    QStringList out;
    for (int code : codes)
        out << QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
    return out;
}

QString UnusedCode(const QStringList& used)
{
    for (int code = 10; code <= 4995; code += 5) {
        const QString text = QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
        if (!used.contains(text))
            return text;
    }
    Fail("no unused description code");
}

} // namespace

void BuildDescriptions(Catalogue& c)
{
    std::vector<const Product*> bySortKey;
    for (const Product& p : c.products)
        bySortKey.push_back(&p);
    std::sort(
        bySortKey.begin(), bySortKey.end(), [](const Product* a, const Product* b) { return a->sortKey < b->sortKey; });

    std::map<Recipe, int> index;
    auto add = [&](const Recipe& r) {
        if (int(c.descriptions.size()) < DescriptionCount && !r.lowerFirst
            && index.emplace(r, int(c.descriptions.size())).second)
            c.descriptions.push_back(r);
    };
    std::map<Recipe, int> distinct;
    for (const Product* p : bySortKey)
        if (!p->untranslated)
            distinct.emplace(p->recipe, 0);
    if (int(distinct.size()) > DescriptionCount)
        Fail("the current products need %d descriptions, more than %d", int(distinct.size()), DescriptionCount);
    for (const Product* p : bySortKey)
        if (!p->untranslated)
            add(p->recipe);
    const int current = int(c.descriptions.size());
    for (const OutdatedProduct& o : c.outdated)
        add(o.recipe);
    const int withOutdated = int(c.descriptions.size());
    for (const Family& f : c.families)
        for (const Product& p : f.candidates)
            add(p.recipe);
    if (int(c.descriptions.size()) != DescriptionCount)
        Fail("%d descriptions (%d for current products, %d with withdrawn ones), not %d", int(c.descriptions.size()),
            current, withOutdated, DescriptionCount);

    c.descCodes = DescriptionCodes();
    const QString missing = UnusedCode(c.descCodes);
    for (Product& p : c.products) {
        if (p.untranslated) {
            p.descCode = missing;
            continue;
        }
        const auto it = index.find(p.recipe);
        if (it == index.end())
            Fail("no description for %s", qPrintable(p.typeCode));
        p.descIndex = it->second;
        p.descCode = c.descCodes[p.descIndex];
    }

    // One withdrawn product writes its description with a lower-case first letter, so that it
    // differs from the catalogue's English text only in case.
    for (OutdatedProduct& o : c.outdated) {
        if (o.typeCode.startsWith("KVR-") && index.count(o.recipe)
            && Compose(o.recipe, En) == Compose(o.recipe, EnUs)) {
            o.recipe.lowerFirst = true;
            return;
        }
    }
    Fail("no withdrawn product for the lower-case description");
}

void WriteDescriptions(const Catalogue& c, TableWriter& writer)
{
    writer.write("BNN_ID", TableEncoding::Utf8Bom, c.descCodes);
    QStringList blocks;
    blocks.reserve(BlockCount * DescriptionCount + 2);
    for (int b = 0; b < BlockCount; ++b)
        for (const Recipe& r : c.descriptions)
            blocks << Compose(r, b);
    blocks << QString() << QString();
    writer.write("ProductStrings", TableEncoding::Utf8Bom, blocks);
    for (const auto& [name, lang] : {std::pair {"Strings_ET", Et}, std::pair {"Strings_CA", Ca}}) {
        QStringList lines;
        for (const Recipe& r : c.descriptions)
            lines << Compose(r, lang);
        lines << QString();
        writer.write(name, TableEncoding::Utf8Bom, lines);
    }
}

void WriteOutdated(const Catalogue& c, TableWriter& writer)
{
    QStringList lines;
    lines.reserve(OutdatedCount);
    for (const OutdatedProduct& o : c.outdated)
        lines << o.partNo + ';' + o.typeCode + ';' + Compose(o.recipe, EnUs);
    writer.write("OUTDATEDPRODUCTS", TableEncoding::Utf16LeBom, lines);
}

} // namespace catgen
