// The market ranges (PARTNO_EU, PARTNO_US) and the regional core ranges (LFP_…).
//
// Inch and NPT products are sold only in North America, explosion-proof (ATEX) variants not
// there; the release's counts are then reached by a few products that a market does not stock.
// A core range holds the most common products of the series a region stocks, chosen by the
// series' weight, the product's commonness and a regional preference.
#include "Random.h"
#include "Stages.h"

#include <algorithm>

namespace catgen {

namespace {

struct Region {
    const char* table;
    int count;
    bool usRange; // drawn from the North-American range, else from the European one
};

const std::vector<Region>& Regions()
{
    static const std::vector<Region> regions {{"LFP_EMEA", 3137, false}, {"LFP_NAM", 3821, true},
        {"LFP_GCN", 3525, false}, {"LFP_DACH", 3137, false}, {"LFP_NAS", 2197, false}, {"LFP_SEA", 7316, false},
        {"LFP_IN", 1732, false}, {"LFP_SAM", 1820, true}};
    return regions;
}

// Brings the number of products outside a market to `target`: more products leave it, or some of
// the products that were outside join it. The last product stays in every market.
void Adjust(Catalogue& c, bool Product::*inMarket, int target, const char* seed)
{
    Random rng {QByteArrayView(seed)};
    std::vector<Product*> inside, outside;
    for (std::size_t i = 0; i + 1 < c.products.size(); ++i) {
        Product& p = c.products[i];
        (p.*inMarket ? inside : outside).push_back(&p);
    }
    c.products.back().*inMarket = true;
    if (int(outside.size()) < target) {
        // Products a market does not stock: the rarer ordinary ones.
        std::vector<Product*> rare;
        for (Product* p : inside)
            if (p->kind.isEmpty() && p->pop <= 3)
                rare.push_back(p);
        rng.Shuffle(rare);
        const std::size_t need = std::size_t(target) - outside.size();
        if (rare.size() < need)
            Fail("too few products to leave a market");
        for (std::size_t i = 0; i < need; ++i)
            rare[i]->*inMarket = false;
    } else {
        rng.Shuffle(outside);
        for (std::size_t i = 0; i < outside.size() - std::size_t(target); ++i)
            outside[i]->*inMarket = true;
    }
}

} // namespace

void BuildMarkets(Catalogue& c)
{
    for (Product& p : c.products) {
        p.eu = p.market != Market::UsOnly;
        p.us = p.market != Market::NotUs;
    }
    Adjust(c, &Product::eu, ProductCount - EuCount, "PARTNO_EU");
    Adjust(c, &Product::us, ProductCount - UsCount, "PARTNO_US");
}

void WriteMarkets(const Catalogue& c, TableWriter& writer)
{
    QStringList eu {"PARTNO_"}, us {"PARTNO_"};
    for (const Product& p : c.products) {
        if (p.eu)
            eu << p.partNo;
        if (p.us)
            us << p.partNo;
    }
    if (eu.size() != EuCount * c.scale + 1 || us.size() != UsCount * c.scale + 1)
        Fail("market ranges of %d and %d products", int(eu.size() - 1), int(us.size() - 1));
    writer.write("PARTNO_EU", TableEncoding::Utf8Bom, eu);
    writer.write("PARTNO_US", TableEncoding::Utf8Bom, us);
}

void WriteCoreRanges(const Catalogue& c, TableWriter& writer)
{
    for (const Region& region : Regions()) {
        Random rng {QByteArrayView(region.table)};
        std::vector<int> familyBias(c.families.size());
        for (int& b : familyBias)
            b = rng.Range(0, 25);
        std::vector<std::pair<int, const Product*>> ranked;
        for (const Product& p : c.products) {
            const Family& f = c.families[p.family];
            // A copied series' products join the range with their originals (below).
            if (f.core == 0 || !(region.usRange ? p.us : p.eu) || !p.originalPartNo.isEmpty())
                continue;
            const int score
                = f.core * 10 + p.pop * 6 + familyBias[p.family] + rng.Range(0, 40) - (p.kind.isEmpty() ? 0 : 20);
            ranked.push_back({score, &p});
        }
        if (int(ranked.size()) < region.count)
            Fail("%s: only %d candidates", region.table, int(ranked.size()));
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->sortKey < b.second->sortKey;
        });
        ranked.resize(std::size_t(region.count));
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        QStringList lines;
        for (const auto& entry : ranked)
            lines << entry.second->partNo;
        writer.write(region.table, TableEncoding::Ansi, WithCopies(c, lines));
    }
}

} // namespace catgen
