// The membership tables: products with a reliability data sheet, a drill template, an ID-code
// tool, an app, a second ID-code line or a CAD model that is not a single part; the internal
// users who see prices; the start codes of ID codes.
#include "Random.h"
#include "Stages.h"

#include <algorithm>
#include <set>

namespace catgen {

namespace {

// `count` products of the release chosen at random among those that pass `eligible`, with their
// copies in a scaled catalogue, in PARTNO_ order.
template <typename Pred> QStringList Choose(const Catalogue& c, int count, const char* seed, Pred eligible)
{
    // The pool holds indexes into c.products and admits only products whose originalPartNo is
    // empty, the release's own; their copies in a scaled catalogue are never drawn but are added
    // afterwards by WithCopies.
    std::vector<int> pool;
    for (int i = 0; i < int(c.products.size()); ++i)
        if (c.products[i].originalPartNo.isEmpty() && eligible(c.products[i]))
            pool.push_back(i);
    // Fail ends the program, so a table gets exactly `count` picks or the run stops; the message
    // names the seed so the failing table can be told apart.
    if (int(pool.size()) < count)
        Fail("%s: %d eligible products for %d", seed, int(pool.size()), count);
    // Seeding with a fixed text makes each table's choice repeat from run to run and keeps it
    // independent of the other tables; shuffling and then truncating yields `count` distinct
    // indexes.
    Random rng {QByteArrayView(seed)};
    rng.Shuffle(pool);
    pool.resize(std::size_t(count));
    // Sorting the indexes puts the picks back in c.products order, which is PARTNO_ order.
    std::sort(pool.begin(), pool.end());
    QStringList out;
    for (int i : pool)
        out << c.products[i].partNo;
    return WithCopies(c, out);
}

// True when the product's family code equals any of `codes`; an empty list matches nothing.
bool InFamily(const Catalogue& c, const Product& p, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (c.families[p.family].code == QLatin1String(code))
            return true;
    return false;
}

// Produces 913 distinct user names from a fixed seed, so the table repeats between runs.
QStringList PriceUsers()
{
    static const char* const surnames[] = {"MUELLER", "SCHMIDT", "SCHNEIDER", "FISCHER", "WEBER", "MEYER", "WAGNER",
        "BECKER", "SCHULZ", "HOFFMANN", "SCHAEFER", "KOCH", "BAUER", "RICHTER", "KLEIN", "WOLF", "SCHROEDER", "NEUMANN",
        "SCHWARZ", "ZIMMERMANN", "BRAUN", "KRUEGER", "HOFMANN", "HARTMANN", "LANGE", "SCHMITT", "WERNER", "SCHMITZ",
        "KRAUSE", "MEIER", "LEHMANN", "SCHMID", "SCHULZE", "MAIER", "KOEHLER", "HERRMANN", "KOENIG", "WALTER", "MAYER",
        "HUBER", "KAISER", "FUCHS", "PETERS", "LANG", "SCHOLZ", "MOELLER", "WEISS", "JUNG", "HAHN", "SCHUBERT", "VOGEL",
        "FRIEDRICH", "KELLER", "GUENTHER", "FRANK", "BERGER", "WINKLER", "ROTH", "BECK", "LORENZ", "BAUMANN", "FRANKE",
        "ALBRECHT", "SCHUSTER", "SIMON", "LUDWIG", "BOEHM", "WINTER", "KRAUS", "MARTIN", "SCHUMACHER", "KRAEMER",
        "VOGT", "STEIN", "JAEGER", "OTTO", "SOMMER", "GROSS", "SEIDEL", "HEINRICH", "BRANDT", "HAAS", "SCHREIBER",
        "GRAF", "SCHULTE", "DIETRICH", "ZIEGLER", "KUHN", "KUEHN", "POHL", "ENGEL", "HORN", "BUSCH", "BERGMANN",
        "THOMAS", "VOIGT", "SAUER", "ARNOLD", "WOLFF", "PFEIFFER", "ROSSI", "BIANCHI", "MARTINEZ", "GARCIA", "DUBOIS",
        "LEROY", "JANSEN", "DEVRIES", "NOWAK", "KOWALSKI", "NOVAK", "HORVAT", "SMITH", "JOHNSON", "BROWN", "TAYLOR",
        "WILSON", "NIELSEN", "HANSEN", "LINDQVIST", "KORHONEN", "TANAKA", "SATO", "WANG", "LI", "ZHANG", "CHEN", "KIM",
        "PARK", "SINGH", "SILVA", "SANTOS", "YILMAZ", "KAYA", "IVANOV", "PETROV", "POPESCU", "NAGY", "KOVACS",
        "PAPADOPOULOS"};
    const QString initials = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWZ");
    Random rng(QByteArrayView("PRICEUSERS"));
    std::set<QString> seen;
    QStringList users;
    while (users.size() < 913) {
        const QString surname = QString::fromLatin1(surnames[rng.Below(std::size(surnames))]);
        const QChar initial = initials[int(rng.Below(std::uint64_t(initials.size())))];
        QString user;
        // Out of ten draws, 0 and 1 give initial plus surname, 2 gives the first five surname
        // letters plus two initials, and the rest give surname plus initial; with WEBER and K
        // these are KWEBER, WEBERKA (second initial A) and WEBERK.
        switch (rng.Below(10)) {
        case 0:
        case 1:
            user = QString(initial) + surname;
            break;
        case 2:
            user = surname.left(5) + initial + initials[int(rng.Below(std::uint64_t(initials.size())))];
            break;
        default:
            user = surname + initial;
        }
        // A clash gets one digit from Range(1, 9) appended; if that name is taken as well, insert
        // fails, the name is dropped and the loop draws again.
        if (seen.count(user))
            user += QString::number(rng.Range(1, 9));
        if (seen.insert(user).second)
            users << user;
    }
    return users;
}

} // namespace

void WriteMemberships(const Catalogue& c, TableWriter& writer)
{
    // Kind "F" marks the products that carry ID-code start codes.
    auto isF = [](const Product& p) { return p.kind == "F"; };
    // The two configurable products that the program itself adds to ZweiZeiligerIDCode.
    auto extraTwoLine = [](const Product& p) { return p.partNo == "197330" || p.partNo == "547965"; };

    writer.write(
        "PartNoDrillTemplate", TableEncoding::Ansi, Choose(c, 23, "PartNoDrillTemplate", [&](const Product& p) {
            return isF(p) && InFamily(c, p, {"VTEZ", "VTMX"});
        }));
    writer.write("PartNoIDCodeTool", TableEncoding::Utf8Bom, Choose(c, 249, "PartNoIDCodeTool", isF));
    writer.write("RelDataSheet", TableEncoding::Ansi, Choose(c, 8451, "RelDataSheet", [&](const Product& p) {
        return c.families[p.family].relDataSheet && p.kind.isEmpty();
    }));
    // OUTDATED_CAD joins two draws with their own seeds, FRCX products and EAMX parallel kits; the
    // families differ, so the lists cannot overlap, but the joined list must be sorted again to
    // restore the string order of part numbers.
    QStringList cad = Choose(c, 70, "OUTDATED_CAD", [&](const Product& p) { return InFamily(c, p, {"FRCX"}); });
    cad += Choose(c, 54, "OUTDATED_CAD kits",
        [&](const Product& p) { return InFamily(c, p, {"EAMX"}) && p.recipe.noun == "n.parallelkit"; });
    std::sort(cad.begin(), cad.end());
    writer.write("OUTDATED_CAD", TableEncoding::Utf8Bom, cad);
    writer.write("PRICEUSERS", TableEncoding::Utf8Bom, PriceUsers());
    writer.write("PartNo_AppDepot", TableEncoding::Ansi, Choose(c, 31, "PartNo_AppDepot", [&](const Product& p) {
        return InFamily(c, p, {"ZUTOR", "CEXC"}) || (InFamily(c, p, {"SPX"}) && p.typeCode.contains("PNLK"));
    }));
    // The two products named in extraTwoLine are kept out of the pool, so the random picks never
    // include them.
    writer.write("ZweiZeiligerIDCode", TableEncoding::Ansi, Choose(c, 165, "ZweiZeiligerIDCode", [&](const Product& p) {
        return isF(p) && InFamily(c, p, {"VTEZ", "VTMX", "CPXT"}) && !extraTwoLine(p);
    }));
    // The start codes are written as collected in c.startCodes, with no selection.
    writer.write("LBStartIDCode", TableEncoding::Ansi, c.startCodes);
}

} // namespace catgen
