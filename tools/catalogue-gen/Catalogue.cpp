// The demo catalogue: builds the products, descriptions, tree and ranges, then writes every table.
#include "IdCodes.h"
#include "Random.h"
#include "Stages.h"
#include "Vocabulary.h"

#include <cstdio>
#include <map>
#include <set>

namespace catgen {

namespace {

// The size the start-code list is filled up to. Families that already bring more than this are
// returned as they are, without random codes.
constexpr int StartCodeCount = 102;

// LBStartIDCode: the start codes of the configurators of this catalogue's configurable series,
// and those of configurators for products this release does not list. No start code begins a type
// code, and none is one of the codes the program adds itself.
QStringList StartCodes(const Catalogue& c)
{
    // The set merges codes that several series share and keeps them sorted, so the returned list
    // is ascending.
    std::set<QString> codes;
    for (const Family& f : c.families)
        for (const QString& s : f.startCodes)
            codes.insert(s);
    const std::set<QString> added {"HM", "KM", "KS", "FE", "EA"};
    // The two-character beginnings of every type code, current and withdrawn, in upper case.
    std::set<QString> typeCodeStarts;
    for (const Product& p : c.products)
        typeCodeStarts.insert(p.typeCode.left(2).toUpper());
    for (const OutdatedProduct& o : c.outdated)
        typeCodeStarts.insert(o.typeCode.left(2).toUpper());
    auto beginsTypeCode = [&](const QString& code) { return typeCodeStarts.count(code) > 0; };
    // A series' own start code that is reserved or begins a type code stops the build through Fail
    // instead of being dropped.
    for (const QString& s : codes)
        if (added.count(s) || beginsTypeCode(s))
            Fail("start code %s is not usable", qPrintable(s));
    Random rng(QByteArrayView("LBStartIDCode"));
    // Draws that are rejected or already present do not count, so the loop runs until 102 distinct
    // codes exist.
    while (int(codes.size()) < StartCodeCount) {
        // Mostly two digits, some digit-letter and letter-letter codes.
        const int shape = int(rng.Below(10));
        const QString digits = QStringLiteral("0123456789");
        const QString first = shape < 6 ? QString(digits[rng.Range(0, 9)]) : QString(KeyAlphabet[rng.Range(10, 30)]);
        const QString second = shape < 8 ? QString(digits[rng.Range(0, 9)]) : QString(KeyAlphabet[rng.Range(10, 30)]);
        const QString code = first + second;
        if (!added.count(code) && !beginsTypeCode(code))
            codes.insert(code);
    }
    return QStringList(codes.begin(), codes.end());
}

// StartCodes reads the type codes of products and withdrawn products, so it runs after the product
// stages. ScaleCatalogue runs last, so the start codes come from the unscaled catalogue.
Catalogue Build(int scale = 1)
{
    Catalogue c;
    BuildProducts(c);
    BuildDescriptions(c);
    BuildTree(c);
    BuildMarkets(c);
    c.startCodes = StartCodes(c);
    ScaleCatalogue(c, scale);
    return c;
}

} // namespace

// Customer data is written only when a folder is named, and it is written before any table. It
// comes from the scaled catalogue, so it grows with scale.
void GenerateCatalogue(TableWriter& writer, int scale, const QString& customerFolder)
{
    const Catalogue c = Build(scale);
    if (!customerFolder.isEmpty())
        WriteCustomerData(c, customerFolder);
    WriteProductColumns(c, writer);
    WriteMarkets(c, writer);
    WriteDescriptions(c, writer);
    WriteTree(c, writer);
    WriteOutdated(c, writer);
    WriteXLength(c, writer);
    WriteCoreRanges(c, writer);
    WriteMemberships(c, writer);
    WriteProgramStrings(writer);
}

void PrintExamples()
{
    // Always uses scale 1, so the printed part numbers are those of the base catalogue.
    const Catalogue c = Build();
    std::printf("Series (code, group, products by kind, lowest and highest part number):\n");
    for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
        std::map<QString, int> kinds;
        QString low, high;
        // A value of 0 means no product has been seen yet. With part numbers 163489 and 10000, low
        // ends as 10000 and high as 163489.
        int lowN = 0, highN = 0;
        for (const Product& p : c.products) {
            if (p.family != int(fi))
                continue;
            ++kinds[p.kind.isEmpty() ? QStringLiteral("-") : p.kind];
            const int n = p.partNo.toInt();
            if (lowN == 0 || n < lowN)
                lowN = n, low = p.partNo;
            if (n > highN)
                highN = n, high = p.partNo;
        }
        QStringList k;
        for (const auto& [kind, count] : kinds)
            k << kind + ':' + QString::number(count);
        std::printf("  %-7s %-13s %-22s %8s-%-8s\n", qPrintable(c.families[fi].code), c.families[fi].group.c_str(),
            qPrintable(k.join(' ')), qPrintable(low), qPrintable(high));
    }
    std::printf("Configurable products (first of each series):\n");
    std::set<int> seen;
    for (const Product& p : c.products) {
        const Family& f = c.families[p.family];
        const bool documented = p.partNo == "564212" || p.partNo == "197330" || p.partNo == "547965";
        // Prints the first F product of each series. The three listed part numbers are printed
        // even when their series has already appeared.
        if (p.kind != "F" || (seen.count(p.family) && !documented))
            continue;
        seen.insert(p.family);
        std::printf("  %-8s %-20s start codes %-12s ID code %s\n", qPrintable(p.partNo), qPrintable(p.typeCode),
            qPrintable(QStringList(f.startCodes.begin(), f.startCodes.end()).join(',')),
            qPrintable(IdCode(f.startCodes.front(), p.partNo, "M4C")));
    }
    std::printf("Product keys:\n");
    // Looks up each fixed part number in all products, so a number that is missing prints nothing.
    for (const char* partNo : {"163489", "8100554", "564212", "10000"}) {
        for (const Product& p : c.products)
            if (p.partNo == QLatin1String(partNo)) {
                const Family& f = c.families[p.family];
                // F products take their series' first start code followed by "7K" as the item; all
                // others use "2R8T".
                const QString item = p.kind == "F" ? f.startCodes.front() + "7K" : QStringLiteral("2R8T");
                std::printf(
                    "  %-8s %-24s %s\n", partNo, qPrintable(p.typeCode), qPrintable(ProductKey(item, p.partNo)));
            }
    }
    for (const OutdatedProduct& o : c.outdated)
        if (o.recipe.lowerFirst)
            std::printf("Lower-case outdated description: %s;%s;%s\n", qPrintable(o.partNo), qPrintable(o.typeCode),
                qPrintable(Compose(o.recipe, EnUs)));
    for (const Product& p : c.products)
        if (p.untranslated)
            std::printf("Description code missing from BNN_ID: %s %s XYNO_ %s\n", qPrintable(p.partNo),
                qPrintable(p.typeCode), qPrintable(p.descCode));
}

} // namespace catgen
