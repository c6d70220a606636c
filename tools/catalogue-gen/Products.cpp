// Selection, numbering and the per-product columns.
//
// Each family offers more type codes than the catalogue lists. A fixed number per order kind is
// selected; of the remaining ordinary ones some are "withdrawn" (they had part numbers once and
// now live in OUTDATEDPRODUCTS), and the predecessor series of some families are withdrawn as a
// whole. Numbering runs through a family in its presentation order, so a series holds a block of
// part numbers with the gaps its withdrawn variants left; a few products were added later and
// carry numbers from the newest range.
#include "Families.h"
#include "Random.h"
#include "Stages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace catgen {

// Prints the program prefix and the printf-style message on stderr and exits with status 3; it
// never returns, so callers carry on as if the check had passed.
void Fail(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::fputs("pardex-catalogue-gen: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::exit(3);
}

namespace {

// Share of the withdrawn products that are withdrawn variants of current series; the rest come
// from predecessor series.
constexpr int WithdrawnVariantShare = 30; // per cent
// Numbers given to products added to a series after its first release.
constexpr int LateAdditionStart = 8090000;

struct Slot {
    int family;
    int index;
};

// Hands out part numbers unique over all families and series of one run; `reserved` holds the
// pinned numbers, so generated ones step around them.
class Numbers {
public:
    explicit Numbers(std::set<int> reserved)
        : m_used(std::move(reserved))
    {
    }

    // The next free number after `from` with a random gap of up to maxGap.
    int Next(int& from, int maxGap, Random& rng)
    {
        // The counter moves in place, so the caller's next request continues after the number
        // returned; max(1, …) keeps the bound passed to Below at least 1 when maxGap is 0 or
        // negative.
        from += 1 + int(rng.Below(std::uint64_t(std::max(1, maxGap))));
        while (m_used.count(from))
            ++from;
        if (from < 1000 || from > 99999999)
            Fail("part number %d out of range", from);
        m_used.insert(from);
        return from;
    }

private:
    std::set<int> m_used;
};

// Two 64-bit draws from a generator seeded with `seed`, each written as 16 zero-padded hexadecimal
// digits and upper-cased, give 32 characters; equal seeds give equal strings.
QString Hex32(std::uint64_t seed)
{
    Random r(seed);
    return QStringLiteral("%1%2")
        .arg(r.Next(), 16, 16, QLatin1Char('0'))
        .arg(r.Next(), 16, 16, QLatin1Char('0'))
        .toUpper();
}

// Noun followed by each qualifier after a '+', so noun n.a with qualifiers q1 and q2 gives
// n.a+q1+q2; lowerFirst is left out, so recipes differing only there share a key.
QByteArray RecipeKey(const Recipe& r)
{
    QByteArray key = QByteArray::fromStdString(r.noun);
    for (const std::string& q : r.qualifiers)
        key += '+' + QByteArray::fromStdString(q);
    return key;
}

// In 250 per mille of calls every digit 0-7 is listed; otherwise 0 is listed with 800 and each of
// 1-7 with 350 per mille, and an empty draw falls back to ;0;, so the list always holds at least
// one digit.
QString AccessoryList(Random& rng)
{
    if (rng.Chance(250))
        return QStringLiteral(";0;1;2;3;4;5;6;7;");
    QString list = QStringLiteral(";");
    bool any = false;
    for (int d = 0; d < 8; ++d)
        if (rng.Chance(d == 0 ? 800 : 350)) {
            list += QString::number(d) + ';';
            any = true;
        }
    return any ? list : QStringLiteral(";0;");
}

// An empty result, for a type code outside the family prefix, tells callers to skip the candidate.
QString PredecessorCode(const Family& f, const QString& typeCode)
{
    // Only the series prefix changes: "KVRA-32-100-KXV" -> "KVR-32-100-KXV".
    if (!typeCode.startsWith(f.code))
        return {};
    return f.predecessor + typeCode.mid(f.code.size());
}

// Sets the targets of one order kind so that they add up to `total`: each family's weight (its
// share of its candidates) is scaled, rounded by largest remainder and capped at what the family
// offers.
void NormaliseTargets(std::vector<Family>& families, const QString& kind, int total)
{
    // Per family: candidates of this kind and how many are keep examples, the upper and lower
    // bounds of its target.
    std::vector<int> candidates(families.size()), keeps(families.size());
    std::vector<double> weight(families.size());
    for (std::size_t i = 0; i < families.size(); ++i) {
        for (const Product& p : families[i].candidates)
            if (p.kind == kind) {
                ++candidates[i];
                keeps[i] += p.keep;
            }
        // Weight is the candidate count times the family's per-mille share: share for ordinary
        // products, xShare for any other kind.
        weight[i] = candidates[i] * (kind.isEmpty() ? families[i].share : families[i].xShare) / 1000.0;
    }
    std::vector<int> target(families.size(), 0);
    std::vector<char> capped(families.size(), 0);
    // Each round shares what capped families leave of `total` among the uncapped ones by weight; a
    // family pushed outside [keeps, candidates] is clamped and frozen, and the round repeats.
    // Example: total 10, weights 3 and 1, candidates 5 and 20 give 7.5 and 2.5, then 7 and 2 plus
    // the leftover one to the first, so 8 and 2; 8 exceeds 5, so the first is capped at 5 and the
    // next round gives the second 5.
    for (;;) {
        int left = total;
        double sum = 0;
        for (std::size_t i = 0; i < families.size(); ++i) {
            if (capped[i])
                left -= target[i];
            else
                sum += weight[i];
        }
        // Reached when every family is capped, or none has weight, while products are still to
        // place.
        if (sum <= 0)
            Fail("kind '%s': the families offer too few candidates for %d products", qPrintable(kind), total);
        std::vector<std::pair<double, std::size_t>> fractions;
        int assigned = 0;
        for (std::size_t i = 0; i < families.size(); ++i) {
            if (capped[i])
                continue;
            const double exact = weight[i] * left / sum;
            target[i] = int(exact);
            assigned += target[i];
            fractions.push_back({exact - target[i], i});
        }
        std::stable_sort(
            fractions.begin(), fractions.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // Largest remainder: the shortfall left by rounding down goes one each to the families
        // with the largest fractions, ties in family order.
        for (int k = 0; k < left - assigned; ++k)
            ++target[fractions[std::size_t(k) % fractions.size()].second];
        bool again = false;
        for (std::size_t i = 0; i < families.size(); ++i)
            if (!capped[i] && (target[i] > candidates[i] || target[i] < keeps[i])) {
                target[i] = std::clamp(target[i], keeps[i], candidates[i]);
                capped[i] = 1;
                again = true;
            }
        if (!again)
            break;
    }
    // Only families that offer the kind get an entry, so a family without such candidates has no
    // target for it.
    for (std::size_t i = 0; i < families.size(); ++i)
        if (candidates[i] > 0)
            families[i].targets[kind] = target[i];
}

} // namespace

// Builds the families and their targets, then selects, withdraws and numbers products and fills
// their columns, leaving c.products and c.outdated sorted by part number; any count that misses
// ProductCount or OutdatedCount stops the run.
void BuildProducts(Catalogue& c)
{
    c.families = BuildFamilies();

    // The targets the families already carry plus their bulk-pack duplicates are subtracted, so
    // ordinary products fill exactly what remains of ProductCount.
    int fixed = 0;
    for (const Family& f : c.families) {
        for (const auto& [kind, target] : f.targets)
            fixed += target;
        fixed += f.sharedTypeCodes;
    }
    NormaliseTargets(c.families, QString(), ProductCount - XLengthCount - fixed);
    NormaliseTargets(c.families, QStringLiteral("X"), XLengthCount);

    // 1. Selection per family and order kind; the documented examples are always selected.
    std::vector<std::vector<char>> selected(c.families.size());
    int total = 0, xTotal = 0;
    for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
        Family& f = c.families[fi];
        // Each family selects with stream 1 of its code; numbering and bulk picks use streams 2
        // and 3 of the same code.
        Random rng(f.code.toLatin1(), 1);
        selected[fi].assign(f.candidates.size(), 0);
        std::set<QString> codes;
        for (const Product& p : f.candidates)
            if (!codes.insert(p.typeCode).second)
                Fail("family %s repeats type code %s", qPrintable(f.code), qPrintable(p.typeCode));
        for (const auto& [kind, target] : f.targets) {
            std::vector<int> keep, others;
            for (int i = 0; i < int(f.candidates.size()); ++i)
                if (f.candidates[i].kind == kind)
                    (f.candidates[i].keep ? keep : others).push_back(i);
            // A target must cover all keep examples of the kind and not exceed its candidates.
            if (target < int(keep.size()) || target > int(keep.size() + others.size()))
                Fail("family %s kind '%s': target %d, %d candidates", qPrintable(f.code), qPrintable(kind), target,
                    int(keep.size() + others.size()));
            rng.Shuffle(others);
            others.resize(std::size_t(target) - keep.size());
            for (int i : keep)
                selected[fi][i] = 1;
            for (int i : others)
                selected[fi][i] = 1;
            total += target;
            if (kind == "X")
                xTotal += target;
        }
        // A keep example whose kind has no target was never a selection candidate, which is fatal.
        for (std::size_t i = 0; i < f.candidates.size(); ++i)
            if (f.candidates[i].keep && !selected[fi][i])
                Fail("family %s: example %s has no target kind", qPrintable(f.code),
                    qPrintable(f.candidates[i].typeCode));
        total += f.sharedTypeCodes;
    }
    if (total != ProductCount || xTotal != XLengthCount)
        Fail("the families give %d products (%d length-configurable), not %d (%d)", total, xTotal, ProductCount,
            XLengthCount);

    // 2. Withdrawn products: variants of current series and whole predecessor series.
    std::set<QString> currentCodes;
    // Type codes selected in any family; a predecessor code equal to one of them stays out of the
    // pool, so a withdrawn product never repeats a current type code.
    for (std::size_t fi = 0; fi < c.families.size(); ++fi)
        for (std::size_t i = 0; i < c.families[fi].candidates.size(); ++i)
            if (selected[fi][i])
                currentCodes.insert(c.families[fi].candidates[i].typeCode);
    std::vector<Slot> variantPool, predecessorPool;
    for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
        const Family& f = c.families[fi];
        for (std::size_t i = 0; i < f.candidates.size(); ++i) {
            const Product& p = f.candidates[i];
            // Only ordinary candidates can be withdrawn; an unselected one may land in both pools,
            // as a variant and through its predecessor code.
            if (!p.kind.isEmpty())
                continue;
            if (!selected[fi][i])
                variantPool.push_back({int(fi), int(i)});
            if (!f.predecessor.isEmpty()) {
                const QString old = PredecessorCode(f, p.typeCode);
                if (!old.isEmpty() && !currentCodes.count(old))
                    predecessorPool.push_back({int(fi), int(i)});
            }
        }
    }
    Random withdrawRng(QByteArrayView("withdrawn"));
    // 30 per cent of OutdatedCount come from unselected variants, fewer if that pool is smaller;
    // 1000 withdrawn gives 300 variants and 700 predecessor products.
    const int variantCount = std::min<int>(int(variantPool.size()), OutdatedCount * WithdrawnVariantShare / 100);
    const int predecessorCount = OutdatedCount - variantCount;
    if (predecessorCount > int(predecessorPool.size()))
        Fail("only %d predecessor products for %d withdrawn ones", int(predecessorPool.size()), predecessorCount);
    withdrawRng.Shuffle(variantPool);
    withdrawRng.Shuffle(predecessorPool);
    variantPool.resize(std::size_t(variantCount));
    predecessorPool.resize(std::size_t(predecessorCount));
    std::vector<std::vector<char>> withdrawn(c.families.size()), oldSeries(c.families.size());
    for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
        withdrawn[fi].assign(c.families[fi].candidates.size(), 0);
        oldSeries[fi].assign(c.families[fi].candidates.size(), 0);
    }
    for (const Slot& s : variantPool)
        withdrawn[s.family][s.index] = 1;
    for (const Slot& s : predecessorPool)
        oldSeries[s.family][s.index] = 1;

    // 3. Numbering.
    std::set<int> reserved;
    for (const Family& f : c.families)
        for (const Product& p : f.candidates)
            if (!p.pinnedPartNo.isEmpty())
                reserved.insert(p.pinnedPartNo.toInt());
    Numbers numbers(reserved);
    // Late additions share one counter and generator across all families, starting at 8090000 with
    // gaps bounded by 40, so family order affects which products get them.
    int late = LateAdditionStart;
    Random lateRng(QByteArrayView("late additions"));
    std::vector<Product> sorted; // presentation order
    sorted.reserve(ProductCount);
    int sortKey = 0;
    for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
        Family& f = c.families[fi];
        Random rng(f.code.toLatin1(), 2);
        Random shareRng(f.code.toLatin1(), 3);
        std::vector<int> sharedPicks;
        if (f.sharedTypeCodes > 0) {
            std::vector<int> ordinary;
            for (std::size_t i = 0; i < f.candidates.size(); ++i)
                if (selected[fi][i] && f.candidates[i].kind.isEmpty() && f.candidates[i].pinnedPartNo.isEmpty())
                    ordinary.push_back(int(i));
            shareRng.Shuffle(ordinary);
            ordinary.resize(std::size_t(f.sharedTypeCodes));
            sharedPicks = ordinary;
        }
        // Each family's sort keys start past the next multiple of ten plus ten: a previous key of
        // 37 gives 50, so the first product gets 51; 40 gives 60.
        sortKey = (sortKey / 10 + 2) * 10;
        int n = f.partBase;
        for (std::size_t i = 0; i < f.candidates.size(); ++i) {
            Product& p = f.candidates[i];
            // Withdrawn variants draw a number too, so they leave the gaps in the series block.
            if (!selected[fi][i] && !withdrawn[fi][i])
                continue;
            // Pinned numbers are used as given; a selected product becomes a late addition with 50
            // per mille, withdrawn ones never do; the rest continue the family block from
            // partBase.
            QString partNo;
            if (!p.pinnedPartNo.isEmpty())
                partNo = p.pinnedPartNo;
            else if (selected[fi][i] && lateRng.Chance(50))
                partNo = QString::number(numbers.Next(late, 40, lateRng));
            else
                partNo = QString::number(numbers.Next(n, f.partGap, rng));
            // The withdrawn variant keeps its recipe, is marked as not from a predecessor series
            // and gets no sort key.
            if (withdrawn[fi][i]) {
                c.outdated.push_back({partNo, p.typeCode, p.recipe, int(fi), false});
                continue;
            }
            Product q = p;
            q.partNo = partNo;
            q.sortKey = ++sortKey;
            sorted.push_back(q);
            // The bulk duplicate follows its product directly, with the next block number, the
            // next sort key and the family's bulk pack unit.
            if (std::find(sharedPicks.begin(), sharedPicks.end(), int(i)) != sharedPicks.end()) {
                // The same type code in a bulk pack, under its own part number.
                Product bulk = q;
                bulk.partNo = QString::number(numbers.Next(n, f.partGap, rng));
                bulk.packUnit = f.sharedPackUnit;
                bulk.sortKey = ++sortKey;
                sorted.push_back(bulk);
            }
        }
    }
    if (sortKey >= 70000)
        Fail("sort keys reach %d", sortKey);
    for (std::size_t fi = 0; fi < c.families.size(); ++fi) {
        const Family& f = c.families[fi];
        if (f.predecessor.isEmpty())
            continue;
        // Predecessor numbers start from a value derived from the predecessor code, between 10000
        // and 179999, with gaps up to 3, through the shared Numbers so they never meet current
        // ones.
        Random rng(f.predecessor.toLatin1(), 2);
        // Older series carry older, shorter numbers.
        int n = 10000 + int(SeedOf(f.predecessor.toLatin1()) % 170000);
        for (std::size_t i = 0; i < f.candidates.size(); ++i)
            if (oldSeries[fi][i]) {
                Recipe recipe = f.candidates[i].recipe;
                if (!f.predecessorQualifier.empty())
                    recipe.qualifiers.insert(recipe.qualifiers.begin(), f.predecessorQualifier);
                c.outdated.push_back({QString::number(numbers.Next(n, 3, rng)),
                    PredecessorCode(f, f.candidates[i].typeCode), recipe, int(fi), true});
            }
    }
    if (int(sorted.size()) != ProductCount || int(c.outdated.size()) != OutdatedCount)
        Fail("%d products and %d withdrawn ones", int(sorted.size()), int(c.outdated.size()));

    // 4. Per-product columns.
    for (Product& p : sorted) {
        const Family& f = c.families[p.family];
        // Seeded with family code and part number on stream 4, so each product's draws depend only
        // on itself.
        Random rng(f.code.toLatin1() + p.partNo.toLatin1(), 4);
        // Bulk duplicates already carry a pack unit and keep it; otherwise a single-unit family,
        // or a 750 per mille draw, gives the first unit, and the rest choose among the others.
        if (p.packUnit == 0)
            p.packUnit = f.packUnits.size() == 1 || rng.Chance(750)
                ? f.packUnits.front()
                : f.packUnits[1 + rng.Below(f.packUnits.size() - 1)];
        // pic depends on family, size and variant only, so products on the same tree leaf share a
        // picture id; sig adds the kind.
        const QByteArray look = f.code.toLatin1() + '|' + LabelKey(p.size) + '|' + LabelKey(p.variant);
        p.pic = Hex32(SeedOf(look, 11));
        p.sig = Hex32(SeedOf(look + '|' + p.kind.toLatin1(), 12));
        // Not every product of a series with symbols has one in the symbol library yet.
        const std::uint64_t symbol = SeedOf(RecipeKey(p.recipe) + f.code.toLatin1(), 13);
        // 78 of 100 hash values give a symbol, and symbol/100 mod 90000000 plus 10000000 is an
        // eight-digit number; equal recipes in one family share both the outcome and the number.
        if (f.symbols && symbol % 100 < 78)
            p.sym = QString::number(10000000 + symbol / 100 % 90000000);
        if (rng.Chance(f.accessories))
            p.hasAcc = AccessoryList(rng);
    }

    // Part numbers sort as strings, the order PARTNO_ uses; equal neighbours would mean a
    // duplicate.
    std::sort(sorted.begin(), sorted.end(), [](const Product& a, const Product& b) { return a.partNo < b.partNo; });
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].partNo == sorted[i - 1].partNo)
            Fail("part number %s twice", qPrintable(sorted[i].partNo));
    c.products = std::move(sorted);
    // Length first, then text, which for numbers without leading zeros is numeric order.
    std::sort(c.outdated.begin(), c.outdated.end(), [](const OutdatedProduct& a, const OutdatedProduct& b) {
        return a.partNo.size() != b.partNo.size() ? a.partNo.size() < b.partNo.size() : a.partNo < b.partNo;
    });
}

void WriteProductColumns(const Catalogue& c, TableWriter& writer)
{
    // Each column is a table of its own with a header line, then one line per product in
    // c.products order, so the tables line up by index.
    auto column = [&](const QString& name, auto value) {
        QStringList lines;
        lines.reserve(ProductCount + 1);
        lines << name;
        for (const Product& p : c.products)
            lines << value(p);
        writer.write(name, TableEncoding::Utf8Bom, lines);
    };
    column("PARTNO_", [](const Product& p) { return p.partNo; });
    column("TYPE_", [](const Product& p) { return p.typeCode; });
    column("PIC_", [](const Product& p) { return p.pic; });
    column("SIG_", [](const Product& p) { return p.sig; });
    column("SYM_", [](const Product& p) { return p.sym; });
    column("SORTTYPE_", [](const Product& p) { return QString::number(p.sortKey); });
    column("HASACC_", [](const Product& p) { return p.hasAcc; });
    column("PACKINGUNIT_", [](const Product& p) { return QString::number(p.packUnit); });
    column("XYNO_", [](const Product& p) { return p.descCode; });
    column("BTN_", [](const Product& p) { return p.kind; });
    // The tree levels have no header line: line p - 1 belongs to product p.
    for (int level = 0; level < 5; ++level) {
        QStringList lines;
        lines.reserve(ProductCount);
        for (const Product& p : c.products)
            lines << (p.path[level] || level == 0 ? QString::number(p.path[level]) : QString());
        writer.write(QStringLiteral("TreeNode%1").arg(level + 1), TableEncoding::Utf8Bom, lines);
    }
}

// Only kind X products; the four tables share row order, each under its own header.
void WriteXLength(const Catalogue& c, TableWriter& writer)
{
    QStringList partNo {"PARTNO_"}, min {"VALMIN_"}, max {"VALMAX_"}, unit {"UNITID_"};
    for (const Product& p : c.products)
        if (p.kind == "X") {
            partNo << p.partNo;
            min << p.xMin;
            max << p.xMax;
            unit << p.xUnit;
        }
    writer.write("X_PARTNO", TableEncoding::Utf8Bom, partNo);
    writer.write("VALMIN", TableEncoding::Utf8Bom, min);
    writer.write("VALMAX", TableEncoding::Utf8Bom, max);
    writer.write("UNITID", TableEncoding::Utf8Bom, unit);
}

} // namespace catgen
