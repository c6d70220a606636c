// The product series of the demo catalogue. Each series is a grammar: nested loops over its
// characteristics (size, stroke, cushioning, thread, voltage, …) that emit every type code the
// series could have, in the order the catalogue presents them. Later stages select a fixed number
// of them per order kind (not every combination is a catalogue product), number them and place
// them in the tree.
#include "Families.h"

#include <initializer_list>

namespace catgen {
namespace {

using Strings = std::vector<QString>;

// Builds a label that has no term key, only literal text. Bore, BoreInch and Thread all go through
// it, so their output is carried purely as text.
NodeLabel Txt(const QString& text)
{
    return {{}, text};
}
// Builds a label from a term key plus optional text. Size("32") and Lbl("t.size", "32") give the
// same label, so both spellings appear in the families.
NodeLabel Lbl(const char* term, const QString& text = {})
{
    return {term, text};
}
// Metric diameter label, e.g. Bore("32") gives "Ø 32 mm". Cylinder bores, suction-cup diameters
// and fitting tube diameters all use it.
NodeLabel Bore(const QString& d)
{
    return Txt(QStringLiteral("Ø %1 mm").arg(d));
}
// Inch counterpart of Bore: BoreInch("3.25") gives Ø 3.25 followed by an inch mark. The number is
// passed through as written, with no conversion.
NodeLabel BoreInch(const QString& d)
{
    return Txt(QStringLiteral("Ø %1\"").arg(d));
}
// Size label under the t.size term. The value is kept as text, so a size that never appears in the
// type code can still be shown: RDT's size-less coils are labelled Size("15").
NodeLabel Size(const QString& s)
{
    return Lbl("t.size", s);
}
// Port codes starting with M, or containing NPT or UNF, pass through unchanged. Every other code
// gets a G prefix, so "1/8" becomes "G1/8" while "M5", "1/4NPT" and "10-32UNF" keep their form.
// The test looks at the whole string, so the prefix rule has to hold for any new port spelling.
NodeLabel Thread(const QString& t)
{
    return Txt(t.startsWith('M') || t.contains("NPT") || t.contains("UNF") ? t : "G" + t);
}

// Builds a recipe from a noun term and qualifier terms, keeping their order. Null and empty
// qualifiers are dropped, so families can pass optional terms as "cond ? term : nullptr" without
// leaving gaps. For example, R("n.shortcyl", {"q.da", nullptr}) ends up with a single qualifier.
Recipe R(const char* noun, std::initializer_list<const char*> qualifiers)
{
    Recipe r;
    r.noun = noun;
    // The null check comes first and && short-circuits, so an empty C string is only tested once
    // the pointer is known to be non-null.
    for (const char* q : qualifiers)
        if (q && *q)
            r.qualifiers.emplace_back(q);
    return r;
}

// Decimal text of an integer. Bores, strokes, sizes and angles go through it before they enter a
// type code or label.
QString N(int v)
{
    return QString::number(v);
}

// Joins the non-empty parts with "-", the usual separator of type codes.
QString Code(std::initializer_list<QString> parts)
{
    // Empty parts vanish together with their separator, which is how an absent option stays out of
    // the code: Code({"KVRA","32","100","KX",""}) gives "KVRA-32-100-KX". A part that already
    // contains '-', such as "P-A", "K-2,5-OE" or "G1/4-U", is not split and adds its own dashes.
    QString out;
    for (const QString& p : parts) {
        if (p.isEmpty())
            continue;
        // The dash goes before every kept part except the first, so the result never starts or
        // ends with one. A code that needs a trailing dash, as the HWK rails do, must append it
        // after the call. Gap is four spaces, not empty, so it survives as a part of its own.
        if (!out.isEmpty())
            out += '-';
        out += p;
    }
    return out;
}

// Popularity points: returns weight when v equals one of the listed values, otherwise 0. Families
// add several such terms: a KVRA with bore 32 and stroke 100 collects 3 + 3 from those two.
// Comparison uses T's operator==, so ints and QStrings compare by value.
template <typename T> int P(const T& v, std::initializer_list<T> common, int weight = 3)
{
    for (const T& c : common)
        if (c == v)
            return weight;
    return 0;
}

// Overload for a QString value against C-string literals. Without it the template would deduce T
// as QString from v but as const char* from the list, and fail to compile. A const char* value has
// to be wrapped in QString first, as DRV and PLN do; otherwise the template would compare
// pointers, not text.
int P(const QString& v, std::initializer_list<const char*> common, int weight = 3)
{
    for (const char* c : common)
        if (v == QLatin1String(c))
            return weight;
    return 0;
}

// The four blanks that stand for the free length in a type code.
const QString Gap = QStringLiteral("    ");

// Appends candidate products to one family. It holds only a reference, so it must not outlive the
// Family it was built with; each family function creates it after setting that family's own
// fields.
class Builder {
public:
    // Binds to the family by reference; the builder has no other state.
    explicit Builder(Family& f)
        : m_f(f)
    {
    }

    // Creates one candidate and appends it to the family's candidate list, in call order, which is
    // the order the family functions emit them. The market is copied from the family at this
    // moment. A family must therefore set its market before the first Add, and a product that
    // differs, like the EX variants, overrides it on the returned reference.
    Product& Add(const QString& kind, const QString& type, const NodeLabel& size, const NodeLabel& variant,
        const Recipe& recipe, int pop = 0)
    {
        Product p;
        p.kind = kind;
        p.typeCode = type;
        p.size = size;
        p.variant = variant;
        p.recipe = recipe;
        // The cap holds whatever the P terms add up to. For example, KVRA-32-100-KXVA scores 3
        // (bore) + 2 (basic option) + 1 (KXVA) + 3 (stroke) = 9, which is exactly the ceiling.
        p.pop = std::min(9, pop);
        p.market = m_f.market;
        // The returned reference points into the candidates vector and can be invalidated by the
        // next push_back. Callers therefore finish setting keep, market or a pinned number on it
        // before adding the next product.
        m_f.candidates.push_back(std::move(p));
        return m_f.candidates.back();
    }
    // A length-configurable product: the type code holds the placeholder, the range goes to the
    // X-length tables.
    Product& AddX(const QString& type, const NodeLabel& size, const NodeLabel& variant, const Recipe& recipe,
        const QString& min, const QString& max, const QString& unit, int pop = 0)
    {
        // Kind "X" marks a length-configurable product. The range and unit are stored as text
        // exactly as given, e.g. "1", "2000", "mm" for KVRA, or "0.5", "48" and an inch mark for
        // KVRI.
        Product& p = Add("X", type, size, variant, recipe, pop);
        p.xMin = min;
        p.xMax = max;
        p.xUnit = unit;
        return p;
    }

private:
    // The family under construction: Add writes into its candidate list and reads its market.
    Family& m_f;
};

// Creates a family with its code, noun term, group term and numbering base. partGap is 3 unless
// the caller passes another value. Every other field keeps Family's default until the family
// function sets it.
Family Make(const char* code, const char* noun, const char* group, int partBase, int partGap = 3)
{
    Family f;
    f.code = QString::fromLatin1(code);
    f.noun = noun;
    f.group = group;
    f.partBase = partBase;
    f.partGap = partGap;
    return f;
}

// KX and P give q.cushelastic. Every other cushioning code, including KXV, KXVA and PPV, falls
// through to q.cushadj. MZN and TRBO also use the returned term as their variant node label.
const char* CushionQ(const QString& c)
{
    if (c == "KX" || c == "P")
        return "q.cushelastic";
    return "q.cushadj";
}

// Valve function code to qualifier term. The final return is a fallback, so any code not tested
// above gets q.w53p; a new function code needs its own test ahead of it.
const char* FunctionQ(const QString& fn)
{
    if (fn == "3/2G")
        return "q.w32nc";
    if (fn == "3/2O")
        return "q.w32no";
    if (fn == "5/2")
        return "q.w52";
    if (fn == "5/2D")
        return "q.w52bi";
    if (fn == "5/3G")
        return "q.w53c";
    if (fn == "5/3E")
        return "q.w53e";
    // Reached by "5/3B" in every valve series that lists it.
    return "q.w53p";
}

// ---------------------------------------------------------------------------------------------
// Pneumatic drives

Family Kvra()
{
    Family f = Make("KVRA", "n.stdcyl", "g.stdcyl", 163000, 2);
    f.share = 800;
    f.accessories = 850;
    f.symbols = true;
    f.core = 9;
    f.relDataSheet = true;
    f.predecessor = "KVR";
    f.predecessorQualifier = "q.iso6431";
    // Add copies f.market into each product, so any family field Add reads has to be final before
    // this point. KVRA leaves the market at its default.
    Builder b(f);
    // Eleven bores. The four above 125 are thinned out by the skip rule inside the loop.
    const std::vector<int> bores {32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 320};
    // 32 fixed strokes. Each kept combination also gets one length-configurable product, so it
    // yields 33 candidates.
    const std::vector<int> strokes {10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 75, 80, 90, 100, 125, 150, 160, 175,
        200, 225, 250, 300, 320, 350, 400, 450, 500, 600, 700, 800, 1000};
    const Strings cushions {"KX", "KXV", "KXVA"};
    // The empty string is the basic option. Code drops it, so basic types end with the cushioning
    // part. "S2-N3" is one option whose own dash appears in the type code.
    const Strings options {"", "N3", "S2", "TT", "S2-N3", "R3", "S6", "Q"};
    // Option qualifiers, appended after the cushioning ones; S2-N3 adds both, in that order. at()
    // throws for a missing key, so a new option needs entries here and in optionNode as well as in
    // options.
    const std::map<QString, std::vector<const char*>> optionQ {{"", {}}, {"N3", {"q.corrres"}},
        {"S2", {"q.throughrod"}}, {"TT", {"q.lowtemp"}}, {"S2-N3", {"q.throughrod", "q.corrres"}},
        {"R3", {"q.highcorr"}}, {"S6", {"q.hightemp"}}, {"Q", {"q.squarerod"}}};
    // Tree node per option. The combined S2-N3 is filed under the q.throughrod node rather than
    // getting a node of its own.
    const std::map<QString, NodeLabel> optionNode {{"", Lbl("t.basic")}, {"N3", Lbl("q.corrres")},
        {"S2", Lbl("q.throughrod")}, {"TT", Lbl("q.lowtemp")}, {"S2-N3", Lbl("q.throughrod")},
        {"R3", Lbl("q.highcorr")}, {"S6", Lbl("q.hightemp")}, {"Q", Lbl("q.squarerod")}};
    // Candidates come out in loop order: bore, then option, then cushioning, then stroke, with the
    // length-configurable product last in each group. Bores up to 125 keep all 8×3 combinations.
    // Above 125 only KXV and KXVA with "", S2 or N3 remain. That gives 7×24 + 4×6 = 192
    // combinations, and 192 × 33 = 6336 KVRA candidates.
    for (int bore : bores)
        for (const QString& opt : options)
            for (const QString& c : cushions) {
                // The large bores come in the basic options only.
                if (bore > 125 && (c == "KX" || !(opt.isEmpty() || opt == "S2" || opt == "N3")))
                    continue;
                // A const map has no operator[], so at() is used.
                const auto& oq = optionQ.at(opt);
                // The recipe starts with the cushioning term and, for KXVA only, q.possense; the
                // option terms are appended next. For example, KXVA with S2-N3 gives q.cushadj,
                // q.possense, q.throughrod, q.corrres.
                Recipe r = R("n.stdcyl", {CushionQ(c), c == "KXVA" ? "q.possense" : nullptr});
                for (const char* q : oq)
                    r.qualifiers.emplace_back(q);
                // Score shared by all strokes and the X product of this combination: bores 32–63
                // add 3, the basic option 2, KXVA 1. That is at most 6 before the stroke term.
                const int basePop = P(bore, {32, 40, 50, 63}) + P(opt, {""}, 2) + P(c, {"KXVA"}, 1);
                // Example: bore 50, basic option, KX, stroke 80 gives "KVRA-50-80-KX" with score 3
                // + 2 + 0 + 3 = 8.
                for (int s : strokes) {
                    Product& p = b.Add("", Code({"KVRA", N(bore), N(s), c, opt}), Bore(N(bore)), optionNode.at(opt), r,
                        basePop + P(s, {25, 50, 80, 100, 160, 200}));
                    // The comparison is against Code's exact output, so bore, stroke, cushioning
                    // and option must appear in that order. Only this one KVRA code receives a
                    // pinned number and keep.
                    if (p.typeCode == "KVRA-32-100-KXVA-N3") {
                        p.pinnedPartNo = "163489";
                        p.keep = true;
                    }
                }
                // Gap takes the stroke's place, e.g. "KVRA-32-    -KX". The X product gets the
                // combination's base score without a stroke term, over 1 to 2000 mm.
                b.AddX(Code({"KVRA", N(bore), Gap, c, opt}), Bore(N(bore)), optionNode.at(opt), r, "1", "2000", "mm",
                    basePop);
            }
    return f;
}

Family Kvri()
{
    Family f = Make("KVRI", "n.stdcyl", "g.stdcyl", 574100, 2);
    // Set before the builder is created, so every KVRI candidate is copied as UsOnly.
    f.market = Market::UsOnly;
    f.accessories = 800;
    f.symbols = true;
    f.core = 7;
    f.relDataSheet = true;
    Builder b(f);
    // Inch bores stay text, so decimals like "3.25" enter the code exactly as written instead of
    // going through N.
    const Strings bores {"1.5", "2", "2.5", "3.25", "4", "5", "6"};
    const std::vector<int> strokes {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24};
    const Strings cushions {"KXV", "KXVA"};
    const Strings options {"", "S2", "N3", "TT"};
    for (const QString& bore : bores)
        for (const QString& opt : options)
            for (const QString& c : cushions) {
                // Recipe order: q.inch, q.cushadj, q.possense for KXVA, then at most one option
                // term; R drops the nullptrs. Both cushioning codes here map to the same q.cushadj
                // term.
                Recipe r = R("n.stdcyl",
                    {"q.inch", "q.cushadj", c == "KXVA" ? "q.possense" : nullptr,
                        opt == "S2"       ? "q.throughrod"
                            : opt == "N3" ? "q.corrres"
                            : opt == "TT" ? "q.lowtemp"
                                          : nullptr});
                // For a non-empty option, that option's term is the last qualifier, so the node
                // takes it: TT gives q.lowtemp, S2 gives q.throughrod. Basic types get t.basic
                // whatever their cushioning.
                const NodeLabel variant = opt.isEmpty()   ? Lbl("t.basic")
                    : r.qualifiers.back() == "q.possense" ? Lbl("t.basic")
                                                          : Lbl(r.qualifiers.back().c_str());
                // Codes look like "KVRI-3.25-4-KXVA-TT". Scoring favours bores 2, 2.5 and 3.25,
                // strokes 2 to 8 inches and the basic option. 7 bores × 4 options × 2 cushions =
                // 56 combinations; 14 strokes plus one X each give 840 candidates.
                for (int s : strokes)
                    b.Add("", Code({"KVRI", bore, N(s), c, opt}), BoreInch(bore), variant, r,
                        P(bore, {"2", "2.5", "3.25"}) + P(s, {2, 4, 6, 8}) + P(opt, {""}, 2));
                // The X range runs 0.5 to 48, with the inch mark as its unit; pop stays 0.
                b.AddX(Code({"KVRI", bore, Gap, c, opt}), BoreInch(bore), variant, r, "0.5", "48", "\"");
            }
    return f;
}

Family Kvrz()
{
    Family f = Make("KVRZ", "n.tierodcyl", "g.stdcyl", 8044000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 3;
    f.relDataSheet = true;
    Builder b(f);
    const std::vector<int> bores {32, 40, 50, 63, 80, 100, 125, 160, 200, 250};
    const std::vector<int> strokes {25, 50, 80, 100, 125, 160, 200, 250, 320, 400, 500, 800};
    // Cushioning loops before option here, unlike KVRA. 10 × 2 × 3 = 60 combinations, each with 12
    // strokes and one X product, give 780 candidates.
    for (int bore : bores)
        for (const QString& c : Strings {"KXV", "KXVA"})
            for (const QString& opt : Strings {"", "S2", "TT"}) {
                Recipe r = R("n.tierodcyl",
                    {"q.iso15552", "q.cushadj", c == "KXVA" ? "q.possense" : nullptr,
                        opt == "S2"       ? "q.throughrod"
                            : opt == "TT" ? "q.lowtemp"
                                          : nullptr});
                // The node depends on the option alone: basic, q.throughrod for S2, otherwise
                // q.lowtemp, which only TT reaches.
                const NodeLabel v = opt.isEmpty() ? Lbl("t.basic") : Lbl(opt == "S2" ? "q.throughrod" : "q.lowtemp");
                // Example: "KVRZ-80-200-KXV" scores 3 for the bore plus 3 for the stroke, 6 in
                // all.
                for (int s : strokes)
                    b.Add("", Code({"KVRZ", N(bore), N(s), c, opt}), Bore(N(bore)), v, r,
                        P(bore, {63, 80, 100}) + P(s, {100, 200}));
                // Range up to 2800 mm. The X product is added without a score.
                b.AddX(Code({"KVRZ", N(bore), Gap, c, opt}), Bore(N(bore)), v, r, "1", "2800", "mm");
            }
    return f;
}

Family Kvrg()
{
    Family f = Make("KVRG", "n.guideunit", "g.stdcyl", 1453000, 4);
    f.accessories = 600;
    f.symbols = false;
    f.core = 3;
    Builder b(f);
    const std::vector<int> bores {32, 40, 50, 63, 80, 100};
    const std::vector<int> strokes {25, 50, 80, 100, 125, 160, 200, 250, 320, 400, 500, 600};
    // Guide GF or KF, then "" or B, which adds q.brake. 6 × 2 × 2 = 24 combinations; with 12
    // strokes and one X each, 312 candidates.
    for (int bore : bores)
        for (const QString& g : Strings {"GF", "KF"})
            for (const QString& c : Strings {"", "B"}) {
                // q.forcyl leads every KVRG recipe, followed by the guide term and the optional
                // brake.
                Recipe r = R("n.guideunit",
                    {"q.forcyl", g == "GF" ? "q.plainguide" : "q.ballguide", c.isEmpty() ? nullptr : "q.brake"});
                // The node holds only the guide, so brake and non-brake types of a guide share it.
                const NodeLabel v = Lbl(g == "GF" ? "q.plainguide" : "q.ballguide");
                for (int s : strokes)
                    b.Add("", Code({"KVRG", N(bore), N(s), g, c}), Bore(N(bore)), v, r, P(bore, {32, 40, 50}));
                // Ten to 600 mm. Only bores 32–50 score, with 3 points.
                b.AddX(Code({"KVRG", N(bore), Gap, g, c}), Bore(N(bore)), v, r, "10", "600", "mm");
            }
    return f;
}

Family Kpz()
{
    Family f = Make("KPZ", "n.compcyl", "g.compcyl", 156000, 2);
    f.share = 750;
    f.accessories = 700;
    f.symbols = true;
    f.core = 8;
    f.relDataSheet = true;
    f.predecessor = "KPN";
    Builder b(f);
    const std::vector<int> bores {12, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125};
    const std::vector<int> strokes {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    // Action loops outside thread, sensing and option but is written last in the code. Bore 32,
    // stroke 25, thread I, sensing P-A, no option, action E gives "KPZ-32-25-I-P-A-E"; the
    // double-acting "" leaves no part.
    for (int bore : bores)
        for (const QString& action : Strings {"", "E"})
            for (const QString& thread : Strings {"I", "A"})
                for (const QString& sense : Strings {"P", "P-A"})
                    for (const QString& opt : Strings {"", "S2", "R3", "Q"}) {
                        // Action E drops S2, so each bore keeps 32 − 4 = 28 combinations. With 11
                        // bores × 28 × 15 strokes that is 4620 candidates, none
                        // length-configurable.
                        if (action == "E" && opt == "S2")
                            continue;
                        // Action term first, then the thread term, then q.possense for P-A and at
                        // most one option term.
                        const Recipe r = R("n.compcyl",
                            {action == "E" ? "q.sa" : "q.da", thread == "I" ? "q.intthread" : "q.extthread",
                                sense == "P-A" ? "q.possense" : nullptr,
                                opt == "S2"       ? "q.throughrod"
                                    : opt == "R3" ? "q.highcorr"
                                    : opt == "Q"  ? "q.squarerod"
                                                  : nullptr});
                        // Nodes split by action only; thread, sensing and option vary inside each
                        // node.
                        const NodeLabel v = Lbl(action == "E" ? "q.sa" : "q.da");
                        // Bores 16–40 add 3, strokes 10, 20, 25 and 50 add 3, the basic option 2,
                        // for a maximum of 8.
                        for (int s : strokes)
                            b.Add("", Code({"KPZ", N(bore), N(s), thread, sense, opt, action}), Bore(N(bore)), v, r,
                                P(bore, {16, 20, 25, 32, 40}) + P(s, {10, 20, 25, 50}) + P(opt, {""}, 2));
                    }
    return f;
}

Family Ksz()
{
    Family f = Make("KSZ", "n.shortcyl", "g.compcyl", 188000, 2);
    f.accessories = 500;
    f.symbols = true;
    f.core = 4;
    f.relDataSheet = true;
    Builder b(f);
    // Stroke codes are strings, so "2,5" keeps its comma and P picks the string overload. 11 × 2 ×
    // 2 × 7 = 308 candidates.
    for (int bore : {6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100})
        for (const QString& action : Strings {"D", "E"})
            for (const QString& sense : Strings {"P", "P-A"})
                for (const QString& stroke : Strings {"2,5", "5", "10", "15", "20", "25", "30"}) {
                    const Recipe r
                        = R("n.shortcyl", {action == "E" ? "q.sa" : "q.da", sense == "P-A" ? "q.possense" : nullptr});
                    // Code order: bore, stroke, sensing, action, e.g. "KSZ-16-2,5-P-A-E". Action D
                    // is not empty, so it always appears.
                    b.Add("", Code({"KSZ", N(bore), stroke, sense, action}), Bore(N(bore)),
                        Lbl(action == "E" ? "q.sa" : "q.da"), r, P(bore, {16, 20, 25}) + P(stroke, {"5", "10"}));
                }
    return f;
}

Family Mzn()
{
    Family f = Make("MZN", "n.roundcyl", "g.roundcyl", 195000, 2);
    f.accessories = 800;
    f.symbols = true;
    f.core = 8;
    f.relDataSheet = true;
    f.predecessor = "MZ";
    Builder b(f);
    const std::vector<int> strokes {
        5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 125, 150, 160, 175, 200, 250, 320, 400, 500};
    // 6 bores × 2 cushions × 2 sensing × 3 options = 72 combinations. Each has 24 strokes and an X
    // product, 1800 candidates.
    for (int bore : {8, 10, 12, 16, 20, 25})
        for (const QString& c : Strings {"P", "PPV"})
            for (const QString& sense : Strings {"", "A"})
                for (const QString& opt : Strings {"", "S2", "TT"}) {
                    // q.iso6432 first, then the cushioning term (P gives q.cushelastic, PPV
                    // q.cushadj), then optional q.possense and the option term.
                    const Recipe r = R("n.roundcyl",
                        {"q.iso6432", CushionQ(c), sense.isEmpty() ? nullptr : "q.possense",
                            opt == "S2"       ? "q.throughrod"
                                : opt == "TT" ? "q.lowtemp"
                                              : nullptr});
                    // Nodes come from cushioning only; sensing and option share them.
                    const NodeLabel v = Lbl(CushionQ(c));
                    for (int s : strokes)
                        b.Add("", Code({"MZN", N(bore), N(s), c, sense, opt}), Bore(N(bore)), v, r,
                            P(bore, {10, 12, 16, 20}) + P(s, {25, 50, 100}) + P(opt, {""}, 2));
                    // X range 1–500 mm; unlike the stroke types, it gets no score.
                    b.AddX(Code({"MZN", N(bore), Gap, c, sense, opt}), Bore(N(bore)), v, r, "1", "500", "mm");
                }
    return f;
}

Family Trbo()
{
    Family f = Make("TRBO", "n.roundcyl", "g.roundcyl", 2126000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 5;
    f.relDataSheet = true;
    Builder b(f);
    const std::vector<int> strokes {10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 100, 125, 160, 200, 250, 320};
    // Sensing "A" precedes "", so sensed types are emitted first within each cushioning. 56
    // combinations × 17 give 952 candidates.
    for (int bore : {8, 10, 12, 16, 20, 25, 32})
        for (const QString& c : Strings {"P", "PPV"})
            for (const QString& sense : Strings {"A", ""})
                for (const QString& opt : Strings {"", "R"}) {
                    const Recipe r = R("n.roundcyl",
                        {"q.stainless", CushionQ(c), sense.isEmpty() ? nullptr : "q.possense",
                            opt.isEmpty() ? nullptr : "q.foodzone"});
                    const NodeLabel v = Lbl(CushionQ(c));
                    for (int s : strokes)
                        b.Add("", Code({"TRBO", N(bore), N(s), c, sense, opt}), Bore(N(bore)), v, r,
                            P(bore, {10, 16, 20}) + P(s, {25, 50, 100}));
                    // Same range as MZN: 1 to 500 mm, unscored.
                    Product& x
                        = b.AddX(Code({"TRBO", N(bore), Gap, c, sense, opt}), Bore(N(bore)), v, r, "1", "500", "mm");
                    // keep is assigned on every X product, so it ends true for exactly one code.
                    // The match needs the four-space Gap and the dropped basic option: "TRBO-10-
                    // -P-A".
                    x.keep = x.typeCode == "TRBO-10-    -P-A";
                }
    return f;
}

Family Plm()
{
    Family f = Make("PLM", "n.rodless", "g.rodless", 532000, 3);
    f.accessories = 900;
    f.symbols = true;
    f.core = 7;
    f.relDataSheet = true;
    f.predecessor = "PLS";
    Builder b(f);
    const std::vector<int> strokes {100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 1000, 1200, 1500, 2000,
        2500, 3000, 3500, 4000, 5000};
    // Size rather than bore, with guide "" first. 7 × 3 × 2 × 2 = 84 combinations × (21 strokes +
    // X) = 1848 candidates.
    for (int size : {18, 25, 32, 40, 50, 63, 80})
        for (const QString& guide : Strings {"", "GF", "KF"})
            for (const QString& c : Strings {"KX", "KXV"})
                for (const QString& sense : Strings {"A", ""}) {
                    // The recipe holds cushioning, optional sensing and the guide term when there
                    // is one; the unguided types carry no guide qualifier.
                    const Recipe r = R("n.rodless",
                        {CushionQ(c), sense.isEmpty() ? nullptr : "q.possense",
                            guide == "GF"       ? "q.plainguide"
                                : guide == "KF" ? "q.ballguide"
                                                : nullptr});
                    // Unguided types go under t.basic, guided ones under their guide term.
                    const NodeLabel v
                        = guide.isEmpty() ? Lbl("t.basic") : Lbl(guide == "GF" ? "q.plainguide" : "q.ballguide");
                    for (int s : strokes) {
                        // Guide is the last part, so unguided types end with sensing or
                        // cushioning, e.g. "PLM-32-100-KXV-A". Sizes 25–40 add 3, strokes
                        // 200/300/500/1000 add 3, no guide adds 1.
                        Product& p = b.Add("", Code({"PLM", N(size), N(s), c, sense, guide}), Size(N(size)), v, r,
                            P(size, {25, 32, 40}) + P(s, {200, 300, 500, 1000}) + P(guide, {""}, 1));
                        // Assigned for every stroke, so only this exact code ends with keep true.
                        p.keep = p.typeCode == "PLM-32-100-KXV-A";
                    }
                    // The X product scores by size only, over 1 to 5000 mm. Its kept twin is
                    // "PLM-32-    -KXV-A".
                    Product& x = b.AddX(Code({"PLM", N(size), Gap, c, sense, guide}), Size(N(size)), v, r, "1", "5000",
                        "mm", P(size, {25, 32, 40}));
                    x.keep = x.typeCode == "PLM-32-    -KXV-A";
                }
    return f;
}

Family Lmwp()
{
    Family f = Make("LMWP", "n.minislide", "g.slides", 8100400, 2);
    f.accessories = 900;
    f.symbols = true;
    f.core = 6;
    f.relDataSheet = true;
    f.predecessor = "LMW";
    Builder b(f);
    // Guide is the outermost loop and leads the code, so every GF type precedes every KF type. 2 ×
    // 9 × 3 × 14 = 756 candidates.
    for (const QString& guide : Strings {"GF", "KF"})
        for (int size : {6, 8, 10, 12, 16, 20, 25, 32, 40})
            for (const QString& stop : Strings {"K", "Y", "YS"})
                for (int s : {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 150}) {
                    // Stop K gives q.fixedstop and Y q.elbuffer; YS and any other code fall to
                    // q.withshock.
                    const Recipe r = R("n.minislide",
                        {guide == "GF" ? "q.plainguide" : "q.ballguide",
                            stop == "K"       ? "q.fixedstop"
                                : stop == "Y" ? "q.elbuffer"
                                              : "q.withshock"});
                    // The literal "A" always closes the code, e.g. "LMWP-GF-10-10-K-A". Stops K
                    // and YS add 1 point.
                    Product& p = b.Add("", Code({"LMWP", guide, N(size), N(s), stop, "A"}), Size(N(size)),
                        Lbl(guide == "GF" ? "q.plainguide" : "q.ballguide"), r,
                        P(size, {10, 12, 16}) + P(s, {10, 20, 50}) + P(stop, {"K", "YS"}, 1));
                    // The one LMWP with a pinned part number; keep is set only here, not assigned
                    // elsewhere.
                    if (p.typeCode == "LMWP-GF-10-10-K-A") {
                        p.pinnedPartNo = "8100554";
                        p.keep = true;
                    }
                }
    return f;
}

Family Fzg()
{
    Family f = Make("FZG", "n.guided", "g.slides", 543000, 3);
    f.accessories = 800;
    f.symbols = true;
    f.core = 6;
    f.relDataSheet = true;
    Builder b(f);
    // 10 sizes × 2 guides × 3 options × 15 strokes = 900 candidates.
    for (int size : {12, 16, 20, 25, 32, 40, 50, 63, 80, 100})
        for (const QString& guide : Strings {"GF", "KF"})
            for (const QString& opt : Strings {"", "S", "TT"})
                for (int s : {10, 20, 25, 30, 40, 50, 80, 100, 125, 160, 200, 250, 320, 400, 500}) {
                    // q.possense is unconditional, matching the fixed "A" in every FZG code. S
                    // adds q.heavy, TT q.lowtemp.
                    const Recipe r = R("n.guided",
                        {guide == "GF" ? "q.plainguide" : "q.ballguide", "q.possense",
                            opt == "S"        ? "q.heavy"
                                : opt == "TT" ? "q.lowtemp"
                                              : nullptr});
                    // The option follows the fixed A, e.g. "FZG-20-50-KF-A-S". Sizes 16–32 and
                    // strokes 50/100 score.
                    b.Add("", Code({"FZG", N(size), N(s), guide, "A", opt}), Size(N(size)),
                        Lbl(guide == "GF" ? "q.plainguide" : "q.ballguide"), r,
                        P(size, {16, 20, 25, 32}) + P(s, {50, 100}));
                }
    return f;
}

Family Sdw()
{
    Family f = Make("SDW", "n.semirot", "g.rotary", 185000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 5;
    f.relDataSheet = true;
    Builder b(f);
    // No stroke here; the angle takes its place. 10 × 3 × 2 × 2 × 2 = 240 candidates.
    for (int size : {6, 8, 12, 16, 20, 25, 32, 40, 50, 63})
        for (int angle : {90, 180, 270})
            for (const QString& c : Strings {"P", "PPV"})
                for (const QString& sense : Strings {"", "A"})
                    for (const QString& opt : Strings {"", "FW"}) {
                        const Recipe r = R("n.semirot",
                            {CushionQ(c), sense.isEmpty() ? nullptr : "q.possense",
                                opt.isEmpty() ? nullptr : "q.flangeshaft"});
                        // The variant is literal text built from the angle, e.g. "180°", not a
                        // term key. Angles 90 and 180 score 3.
                        b.Add("", Code({"SDW", N(size), N(angle), c, sense, opt}), Size(N(size)), Txt(N(angle) + "°"),
                            r, P(size, {12, 16, 25}) + P(angle, {90, 180}));
                    }
    return f;
}

Family Rtx()
{
    Family f = Make("RTX", "n.indextab", "g.rotary", 548200, 3);
    f.share = 600;
    f.accessories = 600;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    // 6 × 6 × 2 = 72 candidates. The recipe has q.possense or nothing, and 4- and 6-position
    // tables score.
    for (int size : {50, 70, 100, 140, 200, 250})
        for (int pos : {2, 3, 4, 6, 8, 12})
            for (const QString& sense : Strings {"", "A"})
                b.Add("", Code({"RTX", N(size), N(pos), sense}), Size(N(size)),
                    Lbl(sense.isEmpty() ? "t.basic" : "q.possense"),
                    R("n.indextab", {sense.isEmpty() ? nullptr : "q.possense"}), P(pos, {4, 6}));
    return f;
}

Family Ysx()
{
    Family f = Make("YSX", "n.shock", "g.shock", 158900, 2);
    f.accessories = 400;
    f.symbols = true;
    f.core = 6;
    Builder b(f);
    for (int size : {4, 5, 7, 8, 10, 12, 14, 16, 20, 25, 32})
        for (const QString& hub : Strings {"S", "L"})
            for (const QString& kind : Strings {"", "P", "F", "R"}) {
                // Hub S repeats the size; L doubles it. Size 10 gives "YSX-10-10" or "YSX-10-20".
                const int h = hub == "S" ? size : size * 2;
                // The first qualifier never comes out null: P gives q.progressive, F q.soft, and
                // "" and R both fall to q.selfadj. R also appends q.stainless.
                const Recipe r = R("n.shock",
                    {kind == "P"          ? "q.progressive"
                            : kind == "F" ? "q.soft"
                                          : "q.selfadj",
                        kind == "R" ? "q.stainless" : nullptr});
                // The node takes the first qualifier, so "" and R types of a size share q.selfadj.
                // 11 × 2 × 4 = 88 candidates.
                b.Add("", Code({"YSX", N(size), N(h), kind}), Size(N(size)), Lbl(r.qualifiers.front().c_str()), r,
                    P(size, {8, 10, 12}));
            }
    return f;
}

Family Stov()
{
    Family f = Make("STOV", "n.stopper", "g.shock", 576500, 3);
    f.share = 450;
    f.accessories = 600;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    // 4 × 5 × 2 × 2 × 3 = 240 candidates, scored by size only. Option R adds q.roller and K
    // q.toggle.
    for (int size : {20, 32, 50, 80})
        for (int s : {10, 15, 20, 30, 40})
            for (const QString& action : Strings {"D", "E"})
                for (const QString& sense : Strings {"", "A"})
                    for (const QString& opt : Strings {"", "R", "K"}) {
                        const Recipe r = R("n.stopper",
                            {action == "E" ? "q.sa" : "q.da", sense.isEmpty() ? nullptr : "q.possense",
                                opt == "R"       ? "q.roller"
                                    : opt == "K" ? "q.toggle"
                                                 : nullptr});
                        b.Add("", Code({"STOV", N(size), N(s), action, sense, opt}), Size(N(size)),
                            Lbl(action == "E" ? "q.sa" : "q.da"), r, P(size, {32, 50}));
                    }
    return f;
}

Family Kfz()
{
    Family f = Make("KFZ", "n.flatcyl", "g.compcyl", 1362000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 4;
    f.relDataSheet = true;
    Builder b(f);
    // Like KPZ but without options: thread, sensing, then action at the end of the code. 8 × 2 × 2
    // × 2 × 11 = 704 candidates.
    for (int bore : {12, 16, 20, 25, 32, 40, 50, 63})
        for (const QString& action : Strings {"", "E"})
            for (const QString& thread : Strings {"I", "A"})
                for (const QString& sense : Strings {"P", "P-A"})
                    for (int s : {5, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100}) {
                        const Recipe r = R("n.flatcyl",
                            {action == "E" ? "q.sa" : "q.da", thread == "I" ? "q.intthread" : "q.extthread",
                                sense == "P-A" ? "q.possense" : nullptr});
                        b.Add("", Code({"KFZ", N(bore), N(s), thread, sense, action}), Bore(N(bore)),
                            Lbl(action == "E" ? "q.sa" : "q.da"), r, P(bore, {20, 25, 32}) + P(s, {10, 25, 50}));
                    }
    return f;
}

Family Ktz()
{
    Family f = Make("KTZ", "n.twincyl", "g.slides", 170900, 2);
    f.accessories = 800;
    f.symbols = true;
    f.core = 4;
    f.relDataSheet = true;
    Builder b(f);
    // Sensing precedes guide in the code: "KTZ-16-20-A-KF". 6 × 2 × 2 × 10 = 240 candidates.
    for (int size : {6, 10, 16, 20, 25, 32})
        for (const QString& guide : Strings {"", "KF"})
            for (const QString& sense : Strings {"", "A"})
                for (int s : {5, 10, 15, 20, 25, 30, 40, 50, 80, 100})
                    b.Add("", Code({"KTZ", N(size), N(s), sense, guide}), Size(N(size)),
                        Lbl(guide.isEmpty() ? "t.basic" : "q.ballguide"),
                        R("n.twincyl",
                            {guide.isEmpty() ? nullptr : "q.ballguide", sense.isEmpty() ? nullptr : "q.possense"}),
                        P(size, {10, 16}) + P(s, {10, 20}));
    return f;
}

Family Mvs()
{
    Family f = Make("MVS", "n.solvalve", "g.solvalves", 546800, 2);
    f.accessories = 700;
    f.symbols = true;
    f.core = 4;
    f.relDataSheet = true;
    Builder b(f);
    for (const QString& size : Strings {"1", "2", "3"})
        for (const QString& fn : Strings {"3/2G", "3/2O", "5/2", "5/2D", "5/3G", "5/3E", "5/3B"})
            for (const QString& volt : Strings {"24DC", "24AC", "110AC", "230AC", "24DC/AC", "NP"})
                for (const QString& opt : Strings {"", "S", "R"}) {
                    // Voltage NP switches the noun to n.pneuvalve and suppresses q.led for option
                    // S; option R still adds q.extpilot.
                    const bool pneumatic = volt == "NP";
                    // Lbl("t.size", size) equals Size(size). 3 × 7 × 6 × 3 = 378 candidates, e.g.
                    // "MVS-2-5/2-24DC-S"; sizes 1 and 2 and functions 5/2 and 5/2D score.
                    b.Add("", Code({"MVS", size, fn, volt, opt}), Lbl("t.size", size), Lbl(FunctionQ(fn)),
                        R(pneumatic ? "n.pneuvalve" : "n.solvalve",
                            {FunctionQ(fn), "q.iso5599", opt == "S" && !pneumatic ? "q.led" : nullptr,
                                opt == "R" ? "q.extpilot" : nullptr}),
                        P(size, {"1", "2"}) + P(fn, {"5/2", "5/2D"}));
                }
    return f;
}

Family Mvm()
{
    Family f = Make("MVM", "n.solvalve", "g.solvalves", 196400, 2);
    f.accessories = 500;
    f.symbols = true;
    f.core = 4;
    f.relDataSheet = true;
    Builder b(f);
    // Function comes before port in the code: "MVM-5/2-M5-24DC". Port PI is labelled with the
    // n.subbase term and adds q.forsubbase; M3 and M5 go through Thread unchanged. The variant is
    // empty, and option H changes only the code. That makes 81 candidates, scored only for 24DC.
    for (const QString& port : Strings {"M3", "M5", "PI"})
        for (const QString& fn : Strings {"3/2G", "3/2O", "5/2"})
            for (const QString& volt : Strings {"5DC", "12DC", "24DC"})
                for (const QString& opt : Strings {"", "S", "H"})
                    b.Add("", Code({"MVM", fn, port, volt, opt}), port == "PI" ? Lbl("n.subbase") : Thread(port), {},
                        R("n.solvalve",
                            {FunctionQ(fn), "q.mini", port == "PI" ? "q.forsubbase" : nullptr,
                                opt == "S" ? "q.led" : nullptr}),
                        P(volt, {"24DC"}));
    return f;
}

Family Max()
{
    Family f = Make("MAX", "n.gauge", "g.pressctl", 161100, 2);
    f.accessories = 0;
    f.symbols = true;
    f.core = 6;
    f.packUnits = {1, 10};
    Builder b(f);
    // 5 × 4 × 3 × 3 = 180 candidates. Range V1 makes a vacuum gauge labelled "-1 … 0 bar"; others
    // read "0 … 10 bar" and so on. A connection ending "-U" adds q.rearconn and brings its own
    // dash: "MAX-40-10-G1/4-U-RD".
    for (int dia : {23, 27, 40, 50, 63})
        for (const QString& range : Strings {"V1", "4", "10", "16"})
            for (const QString& conn : Strings {"R1/8", "R1/4", "G1/4-U"})
                for (const QString& opt : Strings {"", "EN", "RD"})
                    b.Add("", Code({"MAX", N(dia), range, conn, opt}), Txt("Ø " + N(dia) + " mm"),
                        Txt(range == "V1" ? "-1 … 0 bar" : "0 … " + range + " bar"),
                        R(range == "V1" ? "n.vacgauge" : "n.gauge",
                            {conn.endsWith("-U") ? "q.rearconn" : nullptr,
                                opt == "EN"       ? "q.en837"
                                    : opt == "RD" ? "q.redmark"
                                                  : nullptr}),
                        P(dia, {40, 50}) + P(range, {"10", "16"}));
    return f;
}

// ---------------------------------------------------------------------------------------------
// Electric drives

Family Ezr()
{
    Family f = Make("EZR", "n.beltaxis", "g.eaxes", 1140000, 5);
    f.accessories = 950;
    f.symbols = false;
    f.core = 4;
    Builder b(f);
    const std::vector<int> strokes {100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500, 2000, 2500, 3000};
    // "EZR-TB" is a single part, so codes read "EZR-TB-45-500-KF-H1". 7 × 2 × 2 × 2 = 56
    // combinations × (13 strokes + X) = 784 candidates.
    for (int size : {25, 32, 45, 60, 70, 80, 120})
        for (const QString& guide : Strings {"KF", "GK"})
            for (const QString& drive : Strings {"H1", "H2"})
                for (const QString& ext : Strings {"", "E"}) {
                    // Guide GK maps to q.heavy. The drive code H1/H2 only appears in the type
                    // code.
                    const Recipe r = R("n.beltaxis",
                        {guide == "KF" ? "q.ballguide" : "q.heavy", ext.isEmpty() ? nullptr : "q.extslide"});
                    const NodeLabel v = Lbl(guide == "KF" ? "q.ballguide" : "q.heavy");
                    for (int s : strokes)
                        b.Add("", Code({"EZR-TB", N(size), N(s), guide, drive, ext}), Size(N(size)), v, r,
                            P(size, {45, 60, 70}) + P(s, {500, 1000}));
                    // X range 50 to 8500 mm, unscored.
                    b.AddX(Code({"EZR-TB", N(size), Gap, guide, drive, ext}), Size(N(size)), v, r, "50", "8500", "mm");
                }
    return f;
}

Family Ezs()
{
    Family f = Make("EZS", "n.spindleaxis", "g.eaxes", 1152000, 5);
    f.accessories = 950;
    f.core = 3;
    Builder b(f);
    // Pitch enters the code only, not the recipe. 5 × 4 × 2 = 40 combinations × (12 strokes + X) =
    // 520 candidates.
    for (int size : {25, 32, 45, 60, 70})
        for (const QString& pitch : Strings {"3P", "5P", "10P", "20P"})
            for (const QString& guide : Strings {"KF", "GF"}) {
                const Recipe r = R("n.spindleaxis", {guide == "KF" ? "q.ballguide" : "q.plainguide"});
                const NodeLabel v = Lbl(guide == "KF" ? "q.ballguide" : "q.plainguide");
                for (int s : {50, 100, 150, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500})
                    b.Add("", Code({"EZS-SP", N(size), N(s), pitch, guide}), Size(N(size)), v, r, P(size, {45, 60}));
                b.AddX(Code({"EZS-SP", N(size), Gap, pitch, guide}), Size(N(size)), v, r, "10", "1500", "mm");
            }
    return f;
}

Family Hwk()
{
    Family f = Make("HWK", "n.profrail", "g.eaxes", 556300, 3);
    f.accessories = 300;
    f.core = 2;
    f.packUnits = {1};
    Builder b(f);
    for (const QString& t : Strings {"K", "S", "KR", "SR"})
        for (int w : {9, 12, 15, 18, 20, 25, 30, 35}) {
            // KR and SR add q.stainless to both the rail and its carriages.
            const bool rust = t.endsWith('R');
            // K-prefixed types go under q.compact, S-prefixed ones under t.basic.
            const NodeLabel v = Lbl(t.startsWith('K') ? "q.compact" : "t.basic");
            // The trailing dash is appended after Code, which never emits one, giving "HWK-K-18-
            // -". The rail is always q.cuttolength, 40 to 4000 mm.
            Product& x = b.AddX(Code({"HWK", t, N(w), Gap}) + '-', Size(N(w)), v,
                R("n.profrail",
                    {t.startsWith('K') ? "q.compact" : nullptr, "q.cuttolength", rust ? "q.stainless" : nullptr}),
                "40", "4000", "mm", P(w, {15, 18, 20}));
            // Assigned for every rail, so only the K 18 rail ends with keep true.
            x.keep = x.typeCode == "HWK-K-18-    -";
            // Each rail gets four companions: W, WL and WF as carriages, ZS as an end stop. 4
            // types × 8 widths × 5 = 160 candidates.
            for (const QString& car : Strings {"W", "WL", "WF", "ZS"})
                b.Add("", Code({"HWK", t, N(w), car}), Size(N(w)), v,
                    R(car == "ZS" ? "n.endstop" : "n.carriage",
                        {car == "WL"          ? "q.long"
                                : car == "WF" ? "q.flanged"
                                              : nullptr,
                            rust ? "q.stainless" : nullptr}),
                    P(w, {15, 18, 20}));
        }
    return f;
}

Family Prx()
{
    Family f = Make("PRX", "n.alprofile", "g.eaxes", 526600, 3);
    f.accessories = 200;
    f.core = 3;
    f.packUnits = {1};
    Builder b(f);
    for (int slot : {5, 6, 8, 10})
        for (const QString& dim : Strings {"20X20", "30X30", "40X40", "40X80", "45X45", "45X90", "80X80", "90X90"}) {
            // Slot 5 keeps only 20X20 and 30X30, and slot 10 only the sizes starting with 4, 8 or
            // 9. Slots 6 and 8 keep all eight, so 24 profiles remain.
            if ((slot == 5 && dim.startsWith("4")) || (slot == 5 && dim.startsWith("8"))
                || (slot == 5 && dim.startsWith("9")) || (slot == 10 && dim.startsWith("2"))
                || (slot == 10 && dim.startsWith("3")))
                continue;
            // dim is a const reference, so it is copied before replace(). The label shows the X
            // swapped for QChar(0xD7), while the type code keeps the X.
            const NodeLabel size = Txt(QStringLiteral("%1 mm").arg(QString(dim).replace('X', QChar(0xD7))));
            // One cut-to-length product per profile (50–6000 mm), then five stock lengths. That
            // gives 24 × 6 = 144 candidates.
            b.AddX(Code({"PRX", N(slot), dim, Gap}), size, Lbl("q.cuttolength"), R("n.alprofile", {"q.cuttolength"}),
                "50", "6000", "mm", P(dim, {"40X40", "45X45"}));
            for (int len : {500, 1000, 2000, 3000, 6000})
                b.Add("", Code({"PRX", N(slot), dim, N(len)}), size, Lbl("t.stocklength"), R("n.alprofile", {}),
                    P(len, {1000, 3000}));
        }
    return f;
}

Family Ezc()
{
    Family f = Make("EZC", "n.ecyl", "g.ecyl", 1180000, 4);
    f.share = 600;
    f.accessories = 900;
    f.core = 4;
    Builder b(f);
    for (int size : {25, 32, 45, 63, 80, 100})
        for (const QString& pitch : Strings {"3P", "5P", "10P", "20P"})
            for (const QString& guide : Strings {"", "KF"}) {
                // Base recipe, shared by the stroke types without option S and by the X product.
                const Recipe r = R("n.ecyl", {"q.spindle", guide.isEmpty() ? nullptr : "q.ballguide"});
                const NodeLabel v = guide.isEmpty() ? Lbl("t.basic") : Lbl("q.ballguide");
                // Option S builds a fresh recipe with q.stainlessrod appended, leaving r unchanged
                // for the X product below.
                for (int s : {50, 100, 150, 200, 250, 300, 400, 500, 600, 800})
                    for (const QString& opt : Strings {"", "S"})
                        b.Add("", Code({"EZC", N(size), N(s), pitch, guide, opt}), Size(N(size)), v,
                            opt.isEmpty()
                                ? r
                                : R("n.ecyl",
                                    {"q.spindle", guide.isEmpty() ? nullptr : "q.ballguide", "q.stainlessrod"}),
                            P(size, {32, 45, 63}) + P(s, {100, 200, 300}));
                // The X code has no option part and uses r without q.stainlessrod. 48 combinations
                // × (20 + 1) = 1008 candidates.
                b.AddX(Code({"EZC", N(size), Gap, pitch, guide}), Size(N(size)), v, r, "10", "1000", "mm");
            }
    return f;
}

Family Emx()
{
    Family f = Make("EMX", "n.servo", "g.motors", 1370000, 4);
    f.accessories = 900;
    f.symbols = true;
    f.core = 4;
    Builder b(f);
    // 6 × 3 × 2 × 2 × 2 = 144 candidates. Nodes split by encoder term only; flanges 60 and 80
    // score.
    for (int flange : {40, 60, 80, 100, 140, 190})
        for (const QString& len : Strings {"S", "M", "L"})
            for (const QString& enc : Strings {"AS", "AM"})
                for (const QString& brake : Strings {"", "B"})
                    for (const QString& shaft : Strings {"", "K"}) {
                        const Recipe r = R("n.servo",
                            {enc == "AS" ? "q.encsingle" : "q.encmulti", brake.isEmpty() ? nullptr : "q.brake",
                                shaft.isEmpty() ? nullptr : "q.keyway"});
                        b.Add("", Code({"EMX", N(flange), len, enc, brake, shaft}), Size(N(flange)),
                            Lbl(enc == "AS" ? "q.encsingle" : "q.encmulti"), r, P(flange, {60, 80}));
                    }
    return f;
}

Family Emxs()
{
    // 4 flanges × 3 lengths × encoder × brake × plug = 96 candidates, none length-configurable. E
    // files under q.encoder, no encoder under t.basic.
    Family f = Make("EMXS", "n.stepper", "g.motors", 1370800, 4);
    f.accessories = 800;
    f.symbols = true;
    f.core = 3;
    Builder b(f);
    for (int flange : {28, 42, 57, 87})
        for (const QString& len : Strings {"S", "M", "L"})
            for (const QString& enc : Strings {"", "E"})
                for (const QString& brake : Strings {"", "B"})
                    for (const QString& plug : Strings {"", "ST"})
                        b.Add("", Code({"EMXS", N(flange), len, enc, brake, plug}), Size(N(flange)),
                            Lbl(enc.isEmpty() ? "t.basic" : "q.encoder"),
                            R("n.stepper",
                                {enc.isEmpty() ? nullptr : "q.encoder", brake.isEmpty() ? nullptr : "q.brake",
                                    plug.isEmpty() ? nullptr : "q.plug"}),
                            P(flange, {42, 57}));
    return f;
}

Family Zutor()
{
    Family f = Make("ZUTOR", "n.motorctrl", "g.motors", 10000000, 7);
    f.accessories = 900;
    f.symbols = true;
    f.core = 3;
    Builder b(f);
    for (const QString& t : Strings {"S1", "M1", "M3"})
        for (const QString& current : Strings {"1,5A", "2,5A", "4A", "8A", "12A", "20A"})
            for (const QString& bus : Strings {"EC", "PN", "EP", "CO", "MT"})
                for (const QString& safety : Strings {"", "S"}) {
                    // MT, and any bus code not tested, falls to q.modbus.
                    const char* busQ = bus == "EC" ? "q.ethercat"
                        : bus == "PN"              ? "q.profinet"
                        : bus == "EP"              ? "q.ethernetip"
                        : bus == "CO"              ? "q.canopen"
                                                   : "q.modbus";
                    // Size node is the literal type text, variant the bus term. S1 is
                    // q.forstepper, M1 and M3 q.forservo. 3 × 6 × 5 × 2 = 180 candidates.
                    b.Add("", Code({"ZUTOR", t, current, bus, safety}), Txt(t), Lbl(busQ),
                        R("n.motorctrl",
                            {t == "S1" ? "q.forstepper" : "q.forservo", busQ, safety.isEmpty() ? nullptr : "q.safety"}),
                        P(current, {"2,5A", "4A"}) + P(bus, {"EC", "PN"}));
                }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Grippers

Family Gpx()
{
    Family f = Make("GPX", "n.pargrip", "g.grippers", 1310000, 3);
    f.accessories = 800;
    f.symbols = true;
    f.core = 5;
    f.relDataSheet = true;
    Builder b(f);
    // 11 × 2 × 2 × 3 × 2 = 264 candidates. Sizes 16–25 score 3 and the basic option 2.
    for (int size : {10, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125})
        for (const QString& act : Strings {"A", "I"})
            for (const QString& stroke : Strings {"", "L"})
                for (const QString& opt : Strings {"", "S", "G"})
                    for (const QString& sense : Strings {"", "SE"}) {
                        // Grip direction first, then long stroke, the option term (S gives
                        // q.forceret, G q.heavy) and sensing.
                        const Recipe r = R("n.pargrip",
                            {act == "A" ? "q.extgrip" : "q.intgrip", stroke.isEmpty() ? nullptr : "q.longstroke",
                                opt == "S"       ? "q.forceret"
                                    : opt == "G" ? "q.heavy"
                                                 : nullptr,
                                sense.isEmpty() ? nullptr : "q.possense"});
                        b.Add("", Code({"GPX", N(size), act, stroke, opt, sense}), Size(N(size)),
                            Lbl(act == "A" ? "q.extgrip" : "q.intgrip"), r, P(size, {16, 20, 25}) + P(opt, {""}, 2));
                    }
    return f;
}

Family Grx()
{
    Family f = Make("GRX", "n.radgrip", "g.grippers", 1312000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 3;
    Builder b(f);
    // Loops run option, sensing, action, but the code writes action first: "GRX-16-A-S-SE". 56
    // candidates.
    for (int size : {10, 16, 20, 25, 32, 40, 50})
        for (const QString& opt : Strings {"", "S"})
            for (const QString& sense : Strings {"", "SE"})
                for (const QString& act : Strings {"A", "I"})
                    b.Add("", Code({"GRX", N(size), act, opt, sense}), Size(N(size)),
                        Lbl(act == "A" ? "q.extgrip" : "q.intgrip"),
                        R("n.radgrip",
                            {act == "A" ? "q.extgrip" : "q.intgrip", opt.isEmpty() ? nullptr : "q.forceret",
                                sense.isEmpty() ? nullptr : "q.possense"}),
                        P(size, {16, 25}));
    return f;
}

Family Gwx()
{
    Family f = Make("GWX", "n.anggrip", "g.grippers", 1312800, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 3;
    Builder b(f);
    // Same scheme as GRX for the angular series: 6 × 2 × 2 × 2 = 48 candidates.
    for (int size : {10, 16, 20, 25, 32, 40})
        for (const QString& act : Strings {"A", "I"})
            for (const QString& opt : Strings {"", "S"})
                for (const QString& sense : Strings {"", "SE"})
                    b.Add("", Code({"GWX", N(size), act, opt, sense}), Size(N(size)),
                        Lbl(act == "A" ? "q.extgrip" : "q.intgrip"),
                        R("n.anggrip",
                            {act == "A" ? "q.extgrip" : "q.intgrip", opt.isEmpty() ? nullptr : "q.forceret",
                                sense.isEmpty() ? nullptr : "q.possense"}),
                        P(size, {16, 25}));
    return f;
}

Family Gdx()
{
    Family f = Make("GDX", "n.threepgrip", "g.grippers", 1313500, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    // Three-jaw series, same scheme: 7 × 8 = 56 candidates, sizes 25 and 32 scoring.
    for (int size : {16, 20, 25, 32, 40, 50, 63})
        for (const QString& act : Strings {"A", "I"})
            for (const QString& opt : Strings {"", "S"})
                for (const QString& sense : Strings {"", "SE"})
                    b.Add("", Code({"GDX", N(size), act, opt, sense}), Size(N(size)),
                        Lbl(act == "A" ? "q.extgrip" : "q.intgrip"),
                        R("n.threepgrip",
                            {act == "A" ? "q.extgrip" : "q.intgrip", opt.isEmpty() ? nullptr : "q.forceret",
                                sense.isEmpty() ? nullptr : "q.possense"}),
                        P(size, {25, 32}));
    return f;
}

Family Gpxf()
{
    Family f = Make("GPXF", "n.pargrip", "g.grippers", 1317000, 5);
    f.accessories = 800;
    f.core = 1;
    // The loop below yields 9 × 2 × 2 = 36 candidates of kind F, the same number as this target.
    f.targets = {{"F", 36}};
    f.startCodes = {"G3", "G4"};
    Builder b(f);
    // Products are added with kind "F", not "", and every recipe starts with q.configurable.
    for (int size : {10, 16, 20, 25, 32, 40, 50, 63, 80})
        for (const QString& act : Strings {"A", "I"})
            for (const QString& opt : Strings {"", "HD"})
                b.Add("F", Code({"GPXF", N(size), act, opt}), Size(N(size)),
                    Lbl(act == "A" ? "q.extgrip" : "q.intgrip"),
                    R("n.pargrip",
                        {"q.configurable", act == "A" ? "q.extgrip" : "q.intgrip",
                            opt.isEmpty() ? nullptr : "q.heavy"}),
                    P(size, {16, 20, 25}));
    return f;
}

// ---------------------------------------------------------------------------------------------
// Vacuum

Family Vnx()
{
    Family f = Make("VNX", "n.vacgen", "g.vacgen", 1215000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 5;
    Builder b(f);
    for (const QString& nozzle : Strings {"05", "07", "10", "14", "20", "30"})
        for (const QString& design : Strings {"H", "L"})
            for (const QString& housing : Strings {"B", "T", "I"})
                for (const QString& ctrl : Strings {"", "M", "MP"})
                    for (const QString& sensor : Strings {"", "S", "SL"}) {
                        if (housing == "I" && !ctrl.isEmpty())
                            continue;
                        const Recipe r = R("n.vacgen",
                            {design == "H" ? "q.highvac" : "q.highsuction", housing == "I" ? "q.inline" : nullptr,
                                ctrl == "M"        ? "q.withvalve"
                                    : ctrl == "MP" ? "q.ejector"
                                                   : nullptr,
                                sensor == "S"        ? "q.vacswitch"
                                    : sensor == "SL" ? "q.iolink"
                                                     : nullptr});
                        // The label is built from the nozzle code: first digit, comma, remainder.
                        // "07" gives "DN 0,7", "14" gives "DN 1,4".
                        b.Add("", Code({"VNX", nozzle, design, housing, ctrl, sensor}),
                            Txt("DN " + nozzle.mid(0, 1) + "," + nozzle.mid(1)),
                            Lbl(design == "H" ? "q.highvac" : "q.highsuction"), r, P(nozzle, {"07", "10", "14"}));
                    }
    return f;
}

Family Vsx()
{
    Family f = Make("VSX", "n.sucup", "g.suction", 1180600, 2);
    f.accessories = 600;
    f.core = 6;
    f.packUnits = {1, 10};
    Builder b(f);
    const std::vector<int> dias {2, 4, 6, 8, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 125, 150};
    const Strings mats {"NBR", "SI", "PUR", "FKM", "N", "ESD", "HT"};
    // Material code to qualifier. at() throws for a code missing here, so mats and this map must
    // match.
    const std::map<QString, const char*> matQ {{"NBR", "q.nbr"}, {"SI", "q.silicone"}, {"PUR", "q.pur"},
        {"FKM", "q.fkm"}, {"N", "q.natrubber"}, {"ESD", "q.antistatic"}, {"HT", "q.hightemp"}};
    for (int d : dias)
        for (const QString& shape : Strings {"", "B", "BS", "O", "F"}) {
            // B and BS share q.bellows; the empty shape is q.round.
            const char* shapeQ = shape == "B" ? "q.bellows"
                : shape == "BS"               ? "q.bellows"
                : shape == "O"                ? "q.oval"
                : shape == "F"                ? "q.flat"
                                              : "q.round";
            for (const QString& mat : mats) {
                // Oval cups give two axes, the second doubled, so d 10 becomes "10X20". The shape
                // letter is glued to the dimension: "VSX-10X20O-NBR", "VSX-25B-SI".
                const QString dim = shape == "O" ? N(d) + "X" + N(d * 2) : N(d);
                // Labelled by diameter only. 16 × 5 × 7 = 560 candidates; NBR and SI score.
                b.Add("", Code({"VSX", dim + shape, mat}), Bore(N(d)), Lbl(shapeQ),
                    R("n.sucup", {shapeQ, matQ.at(mat)}), P(d, {10, 20, 30, 40}) + P(mat, {"NBR", "SI"}));
            }
        }
    return f;
}

Family Vsxh()
{
    Family f = Make("VSXH", "n.cupholder", "g.suction", 1181700, 2);
    f.accessories = 300;
    f.core = 3;
    Builder b(f);
    for (const QString& thread : Strings {"M3", "M5", "M6", "1/8", "1/4", "3/8"})
        for (const QString& t : Strings {"G", "W", "F"})
            for (const QString& stroke : Strings {"", "10", "25", "50"})
                for (const QString& conn : Strings {"", "QS4", "QS6"}) {
                    // Only type F takes strokes, so G and W appear once per thread and connection.
                    // 6 × (3 + 3 + 12) = 108 candidates.
                    if (t != "F" && !stroke.isEmpty())
                        continue;
                    // The label shows "G1/8" through Thread while the code keeps "1/8". The size
                    // node comes from the thread.
                    b.Add("", Code({"VSXH", thread, t, stroke, conn}), Thread(thread),
                        Lbl(t == "G"       ? "q.straight"
                                : t == "W" ? "q.elbow"
                                           : "q.springloaded"),
                        R("n.cupholder",
                            {t == "G"          ? "q.straight"
                                    : t == "W" ? "q.elbow"
                                               : "q.springloaded",
                                conn.isEmpty() ? nullptr : "q.pushin"}),
                        P(thread, {"M5", "1/8"}));
                }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Valves

Family Mvh()
{
    Family f = Make("MVH", "n.solvalve", "g.solvalves", 150900, 2);
    f.share = 650;
    f.accessories = 700;
    f.symbols = true;
    f.core = 8;
    f.relDataSheet = true;
    f.predecessor = "MVG";
    Builder b(f);
    // 9 ports × 7 functions × 5 options × 7 voltages × 2 = 4410 candidates.
    for (const QString& port : Strings {"M5", "M7", "1/8", "1/4", "3/8", "1/2", "3/4", "QS6", "QS8"})
        for (const QString& fn : Strings {"3/2G", "3/2O", "5/2", "5/2D", "5/3G", "5/3E", "5/3B"})
            for (const QString& opt : Strings {"", "S", "R", "EX", "SR"})
                for (const QString& volt : Strings {"12DC", "24DC", "48DC", "24AC", "110AC", "230AC", "24DC/AC"})
                    for (const QString& man : Strings {"", "H"}) {
                        // SR adds both q.led and q.extpilot, in that order; EX adds only q.atex.
                        const Recipe r = R("n.solvalve",
                            {FunctionQ(fn), opt == "S" || opt == "SR" ? "q.led" : nullptr,
                                opt == "R" || opt == "SR" ? "q.extpilot" : nullptr, opt == "EX" ? "q.atex" : nullptr});
                        // QS ports are labelled "QS 6" instead of going through Thread. Codes read
                        // like "MVH-5/2-1/8-24DC-SR-H", and the score reaches at most 9.
                        Product& p = b.Add("", Code({"MVH", fn, port, volt, opt, man}),
                            port.startsWith("QS") ? Txt("QS " + port.mid(2)) : Thread(port), Lbl(FunctionQ(fn)), r,
                            P(port, {"1/8", "1/4"}) + P(fn, {"5/2", "5/2D", "3/2G"}) + P(volt, {"24DC"}, 3));
                        // Done after Add, overriding the market it copied from the family.
                        if (opt == "EX")
                            p.market = Market::NotUs;
                    }
    return f;
}

Family Mvi()
{
    Family f = Make("MVI", "n.solvalve", "g.solvalves", 575900, 2);
    f.market = Market::UsOnly;
    f.accessories = 700;
    f.symbols = true;
    f.core = 7;
    f.relDataSheet = true;
    Builder b(f);
    for (const QString& port : Strings {"10-32UNF", "1/8NPT", "1/4NPT", "3/8NPT", "1/2NPT"})
        for (const QString& fn : Strings {"3/2G", "3/2O", "5/2", "5/2D", "5/3G", "5/3E", "5/3B"})
            for (const QString& volt : Strings {"12DC", "24DC", "24AC", "120AC"})
                for (const QString& opt : Strings {"", "S", "R", "SR"}) {
                    // A copy, since replace() modifies the string, while port itself is still
                    // needed unchanged for the label and the score.
                    QString p = port;
                    const Recipe r = R("n.solvalve",
                        {FunctionQ(fn), "q.npt", opt.contains('S') ? "q.led" : nullptr,
                            opt.contains('R') ? "q.extpilot" : nullptr});
                    // The code is built by hand instead of with Code. "10-32UNF" becomes
                    // "10/32UNF" only in the code, so the port adds no dash of its own:
                    // "MVI-5/2-10/32UNF-24DC-SR". The label keeps "10-32UNF", since Thread leaves
                    // UNF ports as they are. 5 × 7 × 4 × 4 = 560 candidates.
                    b.Add("",
                        "MVI-" + fn + "-" + p.replace("10-32UNF", "10/32UNF") + "-" + volt
                            + (opt.isEmpty() ? "" : "-" + opt),
                        Thread(port), Lbl(FunctionQ(fn)), r,
                        P(port, {"1/8NPT", "1/4NPT"}) + P(volt, {"24DC", "120AC"}));
                }
    return f;
}

Family Rdt()
{
    Family f = Make("RDT", "n.coil", "g.solvalves", 34400, 1);
    f.share = 700;
    f.accessories = 0;
    f.symbols = false;
    f.core = 6;
    Builder b(f);
    for (const QString& size : Strings {"", "22", "30"})
        for (const QString& volt :
            Strings {"12DC", "24DC", "24AC", "24DC/AC", "42AC", "48DC", "110AC", "120AC", "230AC"})
            for (const QString& conn : Strings {"", "OD", "EX"}) {
                // An empty size is left out of the code but labelled size 15: "RDT-24DC" sits
                // under 15, "RDT-24DC-22" under 22. The variant is empty; 81 candidates, with the
                // listed voltages weighted 4.
                Product& p = b.Add("", Code({"RDT", volt, size, conn}), size.isEmpty() ? Size("15") : Size(size), {},
                    R("n.coil",
                        {conn == "OD"          ? "q.led"
                                : conn == "EX" ? "q.atex"
                                               : nullptr}),
                    P(volt, {"24DC", "24DC/AC", "230AC"}, 4));
                // EX coils get NotUs after Add.
                if (conn == "EX")
                    p.market = Market::NotUs;
                // Matches only the size-less, connection-less 24DC/AC coil; keep is assigned on
                // all others.
                p.keep = p.typeCode == "RDT-24DC/AC";
            }
    return f;
}

Family Hv()
{
    Family f = Make("HV", "n.handvalve", "g.manvalves", 9200, 1);
    f.accessories = 400;
    f.symbols = true;
    f.core = 5;
    f.relDataSheet = true;
    Builder b(f);
    for (const QString& act : Strings {"HS", "DR", "TR", "RS", "PS"})
        for (const QString& fn : Strings {"3/2G", "5/2", "5/3G"})
            for (const QString& port : Strings {"M5", "1/8", "1/4", "3/8"})
                for (const QString& det : Strings {"", "R"}) {
                    // Actuation picks the noun; PS and any unlisted code give n.palmvalve. The
                    // same noun labels the variant node.
                    const char* noun = act == "HS" ? "n.handvalve"
                        : act == "DR"              ? "n.pushvalve"
                        : act == "TR"              ? "n.togglevalve"
                        : act == "RS"              ? "n.rotaryvalve"
                                                   : "n.palmvalve";
                    // det "" gives q.springret, R q.detent. Actuation follows the port:
                    // "HV-5/2-1/8-HS-R". 5 × 3 × 4 × 2 = 120 candidates.
                    b.Add("", Code({"HV", fn, port, act, det}), Thread(port), Lbl(noun),
                        R(noun, {FunctionQ(fn), det.isEmpty() ? "q.springret" : "q.detent"}), P(port, {"1/8", "1/4"}));
                }
    return f;
}

Family Rv()
{
    Family f = Make("RV", "n.rollvalve", "g.manvalves", 8990, 1);
    f.accessories = 300;
    f.symbols = true;
    f.core = 3;
    f.relDataSheet = true;
    Builder b(f);
    // ST types take n.plungervalve, the rest n.rollvalve; RL adds q.idlereturn, F q.frontpanel. 54
    // candidates.
    for (const QString& act : Strings {"R", "RL", "ST"})
        for (const QString& fn : Strings {"3/2G", "3/2O", "5/2"})
            for (const QString& port : Strings {"M5", "1/8", "1/4"})
                for (const QString& mnt : Strings {"", "F"})
                    b.Add("", Code({"RV", fn, port, act, mnt}), Thread(port), Lbl(FunctionQ(fn)),
                        R(act == "ST" ? "n.plungervalve" : "n.rollvalve",
                            {FunctionQ(fn), act == "RL" ? "q.idlereturn" : nullptr,
                                mnt.isEmpty() ? nullptr : "q.frontpanel"}),
                        P(port, {"1/8"}));
    return f;
}

Family Fv()
{
    Family f = Make("FV", "n.footvalve", "g.manvalves", 8660, 1);
    f.accessories = 300;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    // 18 candidates with no score term, so every FV keeps pop 0. Option R adds q.detent, S
    // q.guard.
    for (const QString& fn : Strings {"3/2G", "5/2"})
        for (const QString& port : Strings {"1/8", "1/4", "3/8"})
            for (const QString& opt : Strings {"", "R", "S"})
                b.Add("", Code({"FV", fn, port, opt}), Thread(port), {},
                    R("n.footvalve",
                        {FunctionQ(fn),
                            opt == "R"       ? "q.detent"
                                : opt == "S" ? "q.guard"
                                             : nullptr}));
    return f;
}

// A port thread with the tube diameters offered for it.
struct PortOd {
    const char* port;
    std::vector<int> ods;
};
// Shared by DRV and QSV. The function-local static is built on the first call, so both families
// iterate the same port–diameter pairs in the same order.
const std::vector<PortOd>& PushInPorts()
{
    // 19 pairs: M3 and M6 list two diameters, every other port three, all ascending.
    static const std::vector<PortOd> ports {{"M3", {3, 4}}, {"M5", {3, 4, 6}}, {"M6", {4, 6}}, {"1/8", {4, 6, 8}},
        {"1/4", {6, 8, 10}}, {"3/8", {8, 10, 12}}, {"1/2", {12, 14, 16}}};
    return ports;
}

Family Drv()
{
    Family f = Make("DRV", "n.flowctl", "g.flowctl", 193900, 1);
    f.accessories = 100;
    f.symbols = true;
    f.core = 7;
    f.packUnits = {1, 10};
    Builder b(f);
    // 19 pairs × 2 directions × 3 knob options = 114 candidates.
    for (const PortOd& p : PushInPorts())
        for (int od : p.ods)
            for (const QString& dir : Strings {"A", "Z"})
                for (const QString& knob : Strings {"", "SK", "LK"}) {
                    // p.port is a const char*, so it is wrapped in QString for the string-aware P.
                    // The thread label comes from it, e.g. "G1/4".
                    b.Add("", Code({"DRV", p.port, N(od), dir, knob}), Thread(p.port),
                        Lbl(dir == "A" ? "q.exhaustair" : "q.supplyair"),
                        R("n.flowctl",
                            {dir == "A" ? "q.exhaustair" : "q.supplyair",
                                knob == "SK"       ? "q.slotted"
                                    : knob == "LK" ? "q.lockable"
                                                   : nullptr}),
                        P(QString(p.port), {"1/8", "1/4"}) + P(od, {6, 8}));
                }
    return f;
}

Family Rask()
{
    // 4 ports × 4 diameters × 2 directions × 2 = 64 candidates. Direction B maps to q.supplyair,
    // and V adds q.nickel.
    Family f = Make("RASK", "n.banjoflow", "g.flowctl", 197500, 1);
    f.accessories = 100;
    f.symbols = true;
    f.core = 3;
    f.packUnits = {1, 10};
    Builder b(f);
    for (const QString& port : Strings {"M5", "1/8", "1/4", "3/8"})
        for (int od : {4, 6, 8, 10})
            for (const QString& dir : Strings {"A", "B"})
                for (const QString& opt : Strings {"", "V"})
                    b.Add("", Code({"RASK", port, N(od), dir, opt}), Thread(port),
                        Lbl(dir == "A" ? "q.exhaustair" : "q.supplyair"),
                        R("n.banjoflow",
                            {dir == "A" ? "q.exhaustair" : "q.supplyair", opt.isEmpty() ? nullptr : "q.nickel"}),
                        P(port, {"1/8"}));
    return f;
}

Family Nrv()
{
    Family f = Make("NRV", "n.nonreturn", "g.flowctl", 9940, 1);
    f.accessories = 100;
    f.symbols = true;
    f.core = 4;
    f.packUnits = {1, 10};
    Builder b(f);
    for (const QString& port : Strings {"M5", "1/8", "1/4", "3/8", "1/2", "3/4", "1"})
        for (const QString& pilot : Strings {"", "P"})
            for (const QString& inl : Strings {"", "I", "QS"}) {
                // 7 × 2 × 3 = 42 candidates. With no pilot and no inline part the code is only
                // "NRV-" plus the port, e.g. "NRV-1/8".
                Product& p = b.Add("", Code({"NRV", port, pilot, inl}), Thread(port),
                    Lbl(pilot.isEmpty() ? "t.basic" : "q.piloted"),
                    R("n.nonreturn",
                        {pilot.isEmpty() ? nullptr : "q.piloted",
                            inl == "I"        ? "q.inline"
                                : inl == "QS" ? "q.pushin"
                                              : nullptr}),
                    P(port, {"1/8", "1/4"}));
                // Two neighbouring old numbers on either side of a digit-count change.
                if (p.typeCode == "NRV-1/8")
                    p.pinnedPartNo = "9997";
                if (p.typeCode == "NRV-1/4")
                    p.pinnedPartNo = "10000";
                // Every pinned NRV is kept, so a further pin needs only its number.
                if (!p.pinnedPartNo.isEmpty())
                    p.keep = true;
            }
    return f;
}

Family Sdu()
{
    Family f = Make("SDU", "n.silencer", "g.flowctl", 2300, 1);
    f.accessories = 0;
    f.core = 6;
    f.packUnits = {1, 10};
    Builder b(f);
    // 9 ports × 5 types = 45 candidates. The empty type goes under t.basic and has no qualifier.
    for (const QString& port : Strings {"M3", "M5", "M7", "1/8", "1/4", "3/8", "1/2", "3/4", "1"})
        for (const QString& t : Strings {"", "B", "P", "H", "QS"})
            b.Add("", Code({"SDU", port, t}), Thread(port),
                Lbl(t == "B"        ? "q.bronze"
                        : t == "P"  ? "q.plastic"
                        : t == "H"  ? "q.highflow"
                        : t == "QS" ? "q.pushin"
                                    : "t.basic"),
                R("n.silencer",
                    {t == "B"           ? "q.bronze"
                            : t == "P"  ? "q.plastic"
                            : t == "H"  ? "q.highflow"
                            : t == "QS" ? "q.pushin"
                                        : nullptr}),
                P(port, {"1/8", "1/4"}));
    return f;
}

Family Rgm()
{
    Family f = Make("RGM", "n.regulator", "g.pressctl", 159300, 2);
    f.accessories = 500;
    f.symbols = true;
    f.core = 5;
    Builder b(f);
    // 5 × 4 × 2 × 2 = 80 candidates. D2, D4 and D7 give the upper limits 2, 4 and 7, and any other
    // range code gives 10, as in "0,5 … 7 bar". MAN adds q.gauge, A adds q.lockable.
    for (const QString& port : Strings {"M5", "1/8", "1/4", "3/8", "1/2"})
        for (const QString& range : Strings {"D2", "D4", "D7", "D10"})
            for (const QString& man : Strings {"", "MAN"})
                for (const QString& lock : Strings {"", "A"})
                    b.Add("", Code({"RGM", port, range, man, lock}), Thread(port),
                        Txt("0,5 … "
                            + QString(range == "D2" ? "2"
                                    : range == "D4" ? "4"
                                    : range == "D7" ? "7"
                                                    : "10")
                            + " bar"),
                        R("n.regulator",
                            {man.isEmpty() ? nullptr : "q.gauge", lock.isEmpty() ? nullptr : "q.lockable"}),
                        P(port, {"1/8", "1/4"}) + P(range, {"D7"}));
    return f;
}

Family Tql()
{
    Family f = Make("TQL", "n.precreg", "g.pressctl", 567200, 3);
    f.accessories = 400;
    f.symbols = true;
    f.core = 1;
    Builder b(f);
    for (const QString& range : Strings {"0,1", "0,25", "0,4", "0,6", "1", "1,6"})
        for (const QString& opt : Strings {"", "G1/4", "MAN"}) {
            // No size or variant label at all. G1/4 only adds a code part, MAN adds q.gauge. 18
            // candidates, none scored.
            Product& p
                = b.Add("", Code({"TQL", range, opt}), {}, {}, R("n.precreg", {opt == "MAN" ? "q.gauge" : nullptr}));
            // Only the 0,1 range without an option matches.
            p.keep = p.typeCode == "TQL-0,1";
        }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Valve terminals

Family Vtez()
{
    Family f = Make("VTEZ", "n.vterm", "g.vterm", 563900, 2);
    f.accessories = 950;
    f.symbols = true;
    f.core = 1;
    f.relDataSheet = true;
    // 4 sizes × 4 connection types × 8 positions = 128 F candidates, the same number as this
    // target.
    f.targets = {{"F", 128}};
    f.startCodes = {"03", "04", "05"};
    Builder b(f);
    for (int size : {10, 14, 18, 26})
        for (const QString& el : Strings {"MP", "FB", "IO", "AS"})
            for (int pos : {4, 6, 8, 10, 12, 16, 20, 24}) {
                const char* elQ = el == "MP" ? "q.multipin"
                    : el == "FB"             ? "q.fieldbus"
                    : el == "IO"             ? "q.iolink"
                                             : "q.asi";
                // Codes read like "VTEZ-14-FB-8"; only 8 positions score. The connection term
                // labels the node.
                Product& p = b.Add("F", Code({"VTEZ", N(size), el, N(pos)}), Size(N(size)), Lbl(elQ),
                    R("n.vterm", {"q.configurable", elQ}), P(pos, {8}));
                if (p.typeCode == "VTEZ-14-FB-8") {
                    p.pinnedPartNo = "564212";
                    p.keep = true;
                }
            }
    return f;
}

Family VtezAcc()
{
    // The family code is "VTEZ-P", while its products start VTEZ-AP, VTEZ-BP or VTEZ-V.
    Family f = Make("VTEZ-P", "n.vtezacc", "g.vterm", 564600, 2);
    f.codeInTree = false;
    f.accessories = 200;
    f.symbols = false;
    f.core = 3;
    Builder b(f);
    // Per size: 5 positions × 3 options of subbases, one blank plate and 7 functions × 2 valves,
    // 30 candidates. Four sizes give 120.
    for (int size : {10, 14, 18, 26}) {
        for (int pos : {1, 2, 4, 6, 8})
            for (const QString& opt : Strings {"", "S", "T"})
                b.Add("", Code({"VTEZ-AP", N(size), N(pos), opt}), Size(N(size)), Lbl("n.subbase"),
                    R("n.subbase",
                        {opt == "S"          ? "q.separation"
                                : opt == "T" ? "q.supply"
                                             : nullptr}),
                    P(pos, {2, 4}));
        // One blank plate per size, carrying q.forvt and no score.
        b.Add("", Code({"VTEZ-BP", N(size)}), Size(N(size)), Lbl("n.blankplate"), R("n.blankplate", {"q.forvt"}));
        // keep is assigned on each valve, so it ends true exactly for the seven size-14 valves
        // without R.
        for (const QString& fn : Strings {"3/2G", "3/2O", "5/2", "5/2D", "5/3G", "5/3E", "5/3B"})
            for (const QString& opt : Strings {"", "R"}) {
                Product& p = b.Add("", Code({"VTEZ-V", N(size), fn, opt}), Size(N(size)), Lbl("n.solvalve"),
                    R("n.solvalve", {FunctionQ(fn), "q.forvt", opt.isEmpty() ? nullptr : "q.extpilot"}),
                    P(fn, {"5/2"}));
                // The reference types of the reliability data sheet of 564212 (a VTEZ of size 14).
                p.keep = size == 14 && opt.isEmpty();
            }
    }
    return f;
}

Family Vtmx()
{
    Family f = Make("VTMX", "n.vterm", "g.vterm", 197100, 2);
    f.accessories = 950;
    f.symbols = true;
    f.core = 1;
    f.relDataSheet = true;
    // 3 × 4 × 2 × 4 = 96 F candidates, the same number as this target.
    f.targets = {{"F", 96}};
    f.startCodes = {"32", "33", "34", "35"};
    Builder b(f);
    for (int size : {10, 15, 20})
        for (const QString& el : Strings {"MP", "FB", "PN", "EC"})
            for (const QString& pn : Strings {"", "DP"})
                for (int pos : {8, 16, 24, 32}) {
                    const char* elQ = el == "MP" ? "q.multipin"
                        : el == "FB"             ? "q.fieldbus"
                        : el == "PN"             ? "q.profinet"
                                                 : "q.ethercat";
                    // The empty pressure option is dropped from the code, so the pinned type reads
                    // "VTMX-15-PN-16"; DP adds q.dualpressure.
                    Product& p = b.Add("F", Code({"VTMX", N(size), el, pn, N(pos)}), Size(N(size)), Lbl(elQ),
                        R("n.vterm", {"q.configurable", elQ, pn.isEmpty() ? nullptr : "q.dualpressure"}));
                    if (p.typeCode == "VTMX-15-PN-16") {
                        p.pinnedPartNo = "197330";
                        p.keep = true;
                    }
                }
    return f;
}

Family Cpxt()
{
    Family f = Make("CPXT", "n.autoterm", "g.vterm", 547700, 3);
    f.accessories = 900;
    f.symbols = false;
    f.core = 1;
    // 6 × 6 × 2 = 72 F candidates, the same number as this target.
    f.targets = {{"F", 72}};
    f.startCodes = {"50", "51", "55"};
    Builder b(f);
    for (const QString& bus : Strings {"EC", "PN", "EP", "DN", "CO", "PB"})
        for (const QString& io : Strings {"4DI", "8DI", "8DO", "8DI-8DO", "16DI", "4AI"})
            for (const QString& rem : Strings {"", "R"}) {
                const char* busQ = bus == "EC" ? "q.ethercat"
                    : bus == "PN"              ? "q.profinet"
                    : bus == "EP"              ? "q.ethernetip"
                    : bus == "DN"              ? "q.devicenet"
                    : bus == "CO"              ? "q.canopen"
                                               : "q.profibus";
                // The size node is literal bus text rather than a term; the variant is empty.
                Product& p = b.Add("F", Code({"CPXT", bus, io, rem}),
                    Txt(bus == "EC"       ? "EtherCAT"
                            : bus == "PN" ? "PROFINET"
                            : bus == "EP" ? "EtherNet/IP"
                            : bus == "DN" ? "DeviceNet"
                            : bus == "CO" ? "CANopen"
                                          : "PROFIBUS"),
                    {}, R("n.autoterm", {"q.configurable", busQ, rem.isEmpty() ? nullptr : "q.remoteio"}));
                // The I/O part brings its own dash, and the empty remote part is dropped.
                if (p.typeCode == "CPXT-PN-8DI-8DO") {
                    p.pinnedPartNo = "547965";
                    p.keep = true;
                }
            }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Sensors

Family Smx()
{
    Family f = Make("SMX", "n.proxsw", "g.proxsw", 150800, 1);
    f.accessories = 300;
    f.symbols = true;
    f.core = 8;
    f.predecessor = "SME";
    Builder b(f);
    // Connection codes hold dashes and commas and are written into the code unchanged.
    for (const QString& slot : Strings {"8M", "8F", "10M", "T", "C"})
        for (const QString& out : Strings {"PS", "NS", "S"})
            for (const QString& conn : Strings {"K-2,5-OE", "K-5,0-OE", "K-10-OE", "K-0,3-M8D", "K-0,3-M12",
                     "K-0,5-M8D", "K-1,0-M8D", "K-0,3-M8", "K-0,5-M12"})
                for (const QString& volt : Strings {"24V", "230V"})
                    for (const QString& opt : Strings {"", "EX", "R"}) {
                        // 230V is only paired with output S. 5 slots × (2 × 9 × 3 + 9 × 2 × 3) =
                        // 540 candidates.
                        if (volt == "230V" && out != "S")
                            continue;
                        const Recipe r = R("n.proxsw",
                            {out == "PS"          ? "q.pnp"
                                    : out == "NS" ? "q.npn"
                                                  : "q.reed",
                                opt == "EX"      ? "q.atex"
                                    : opt == "R" ? "q.weldres"
                                                 : nullptr});
                        // Code order: slot, output, voltage, connection, option, e.g.
                        // "SMX-8M-PS-24V-K-2,5-OE". Metric slots drop their last character, so 8M
                        // and 8F both read "8 mm". EX types are then set NotUs.
                        Product& p = b.Add("", Code({"SMX", slot, out, volt, conn, opt}),
                            Txt(slot == "T"       ? "T-slot"
                                    : slot == "C" ? "C-slot"
                                                  : slot.left(slot.size() - 1) + " mm"),
                            Lbl(out == "PS"       ? "q.pnp"
                                    : out == "NS" ? "q.npn"
                                                  : "q.reed"),
                            r, P(slot, {"8M", "T"}) + P(out, {"PS"}) + P(conn, {"K-2,5-OE", "K-0,3-M8D"}));
                        if (opt == "EX")
                            p.market = Market::NotUs;
                    }
    return f;
}

Family Six()
{
    Family f = Make("SIX", "n.indsensor", "g.indsens", 1500100, 2);
    f.accessories = 400;
    f.symbols = true;
    f.core = 6;
    Builder b(f);
    // 9 × 2 × 4 × 5 × 3 = 1080 combinations; the M4/M5 with M12 rule below removes 48, leaving
    // 1032.
    for (const QString& thread : Strings {"M4", "M5", "M8", "M12", "M18", "M30", "Q8", "Q12", "Q20"})
        for (const QString& mount : Strings {"B", "N"})
            for (const QString& out : Strings {"PS", "NS", "PO", "NO"})
                for (const QString& conn : Strings {"K", "M8", "M12", "K-5", "K-10"})
                    for (const QString& range : Strings {"L", "LE", "LR"}) {
                        if ((thread == "M5" || thread == "M4") && conn == "M12")
                            continue;
                        // Output starting with P gives q.pnp, ending with O gives q.nc. K, K-5 and
                        // K-10 all give q.opencable.
                        const Recipe r = R("n.indsensor",
                            {mount == "B" ? "q.flush" : "q.nonflush", out.startsWith('P') ? "q.pnp" : "q.npn",
                                out.endsWith('O') ? "q.nc" : "q.no",
                                conn.startsWith('K') ? "q.opencable"
                                    : conn == "M8"   ? "q.m8"
                                                     : "q.m12"});
                        // The mount letter is glued to the thread: "SIX-M8B-PS-M8-L". Scores reach
                        // 8.
                        b.Add("", Code({"SIX", thread + mount, out, conn, range}), Txt(thread),
                            Lbl(mount == "B" ? "q.flush" : "q.nonflush"), r,
                            P(thread, {"M8", "M12", "M18"}) + P(out, {"PS"}) + P(conn, {"M8", "M12"}, 2));
                    }
    return f;
}

Family Spx()
{
    Family f = Make("SPX", "n.pressensor", "g.pressens", 8000200, 3);
    f.share = 550;
    f.accessories = 500;
    f.symbols = true;
    f.core = 5;
    Builder b(f);
    // V1 makes a vacuum sensor labelled "-1 … 0 bar". Other ranges drop their P: "P10" reads "0 …
    // 10 bar".
    for (const QString& range : Strings {"V1", "P1", "P2", "P6", "P10", "P16"})
        for (const QString& out : Strings {"PNLK", "2P", "NA", "PNVBA"})
            for (const QString& conn : Strings {"M8", "M12", "K"})
                for (const QString& port : Strings {"G1/8", "QS4", "QS6", "R"})
                    for (const QString& disp : Strings {"", "D"}) {
                        // Output NA gets no display, so 576 − 72 = 504 candidates remain.
                        if (out == "NA" && !disp.isEmpty())
                            continue;
                        const Recipe r = R(range == "V1" ? "n.vacsensor" : "n.pressensor",
                            {out == "PNLK"        ? "q.iolink"
                                    : out == "2P" ? "q.pnp"
                                    : out == "NA" ? "q.analog"
                                                  : "q.analogsw",
                                disp.isEmpty() ? nullptr : "q.display"});
                        // Code order: range, output, port, connection, display, e.g.
                        // "SPX-P10-PNLK-QS6-M8-D".
                        b.Add("", Code({"SPX", range, out, port, conn, disp}),
                            Txt(range == "V1" ? "-1 … 0 bar" : "0 … " + range.mid(1) + " bar"),
                            Lbl(out == "PNLK"     ? "q.iolink"
                                    : out == "2P" ? "q.pnp"
                                    : out == "NA" ? "q.analog"
                                                  : "q.analogsw"),
                            r, P(range, {"V1", "P10"}) + P(out, {"PNLK"}));
                    }
    return f;
}

Family Sfx()
{
    Family f = Make("SFX", "n.flowsensor", "g.pressens", 8000900, 3);
    f.share = 550;
    f.accessories = 500;
    f.symbols = true;
    f.core = 3;
    Builder b(f);
    // 6 × 4 × 3 × 2 = 144 candidates. The size node is the flow range, and the variant is the port
    // label, with QS ports shown as "QS 8".
    for (const QString& range : Strings {"50", "200", "500", "1000", "5000", "10000"})
        for (const QString& port : Strings {"1/8", "1/4", "1/2", "QS8"})
            for (const QString& out : Strings {"PNLK", "2NA", "PNVBA"})
                for (const QString& disp : Strings {"", "D"})
                    b.Add("", Code({"SFX", range, port, out, disp}), Txt(range + " l/min"),
                        port.startsWith("QS") ? Txt("QS " + port.mid(2)) : Thread(port),
                        R("n.flowsensor",
                            {out == "PNLK"         ? "q.iolink"
                                    : out == "2NA" ? "q.analog"
                                                   : "q.analogsw",
                                disp.isEmpty() ? nullptr : "q.display"}),
                        P(range, {"200", "500"}));
    return f;
}

Family Nebx()
{
    Family f = Make("NEBX", "n.cable", "g.cables", 541300, 2);
    f.accessories = 0;
    f.core = 7;
    Builder b(f);
    // Plug code and its qualifier term; the size label comes from the code prefix.
    struct Plug {
        const char* code;
        const char* q;
        const char* conn;
    };
    const std::vector<Plug> plugs {{"M8G3", "q.straightsock", "q.m8"}, {"M8G4", "q.straightsock", "q.m8"},
        {"M8W3", "q.angledsock", "q.m8"}, {"M8W4", "q.angledsock", "q.m8"}, {"M12G4", "q.straightsock", "q.m12"},
        {"M12G5", "q.straightsock", "q.m12"}, {"M12W4", "q.angledsock", "q.m12"}, {"M12W5", "q.angledsock", "q.m12"}};
    for (const Plug& plug : plugs)
        for (const QString& end : Strings {"LE3", "LE4", "LE5", "M8G3", "M12G4"})
            for (const QString& sheath : Strings {"K", "R", "S"}) {
                const QString pc = plug.code;
                // The last character of the plug code, compared below with the end code's last
                // character.
                const QString pins = pc.right(1);
                // Together these two tests keep only ends whose last character matches the plug's.
                // M8G3 pairs with LE3 and M8G3, M8G4 with LE4 and M12G4, M12G5 only with LE5. That
                // gives 14 plug–end pairs × 3 sheaths = 42 combinations.
                if (end.startsWith("LE") && end.right(1) != pins)
                    continue;
                if (!end.startsWith("LE") && end.right(1) != pins)
                    continue;
                const Recipe r = R("n.cable",
                    {plug.q, end.startsWith("LE") ? "q.opencable" : "q.plugboth",
                        sheath == "R"       ? "q.dragchain"
                            : sheath == "S" ? "q.weldres"
                                            : "q.pur"});
                // M12 or M8, from the plug code prefix.
                const NodeLabel size = Txt(pc.startsWith("M12") ? "M12" : "M8");
                for (const QString& len : Strings {"0,1", "0,2", "0,3", "0,5", "1", "1,5", "2", "2,5", "3", "5", "7,5",
                         "10", "15", "20", "25", "30"})
                    b.Add("", Code({"NEBX", pc, sheath, len, end}), size, Lbl(plug.q), r,
                        P(len, {"2,5", "5"}) + P(end, {"LE3", "LE4"}));
                // After the 16 fixed lengths, one X product from 0.1 to 30 m. 42 × 17 = 714
                // candidates.
                b.AddX(Code({"NEBX", pc, sheath, Gap, end}), size, Lbl(plug.q), r, "0.1", "30", "m");
            }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Compressed air preparation

Family Msx()
{
    Family f = Make("MSX", "n.filtreg", "g.servunits", 529000, 2);
    f.accessories = 800;
    f.symbols = true;
    f.core = 7;
    f.relDataSheet = true;
    f.predecessor = "MS";
    Builder b(f);
    struct Unit {
        const char* code;
        const char* noun;
    };
    // HE and EE share the n.onoff noun; their recipes differ by q.manual versus q.electrical.
    const std::vector<Unit> units {{"LFR", "n.filtreg"}, {"LF", "n.filter"}, {"LR", "n.regulator"},
        {"LOE", "n.lubricator"}, {"EE", "n.onoff"}, {"HE", "n.onoff"}, {"LFM", "n.microfilter"}, {"DL", "n.softstart"}};
    // std::map iterates in key order, so sizes come out 2, 4, 6, 9.
    const std::map<int, Strings> ports {
        {2, {"M5", "1/8"}}, {4, {"1/8", "1/4", "3/8"}}, {6, {"1/4", "3/8", "1/2"}}, {9, {"1/2", "3/4", "1"}}};
    for (const auto& [size, ps] : ports)
        for (const Unit& u : units)
            for (const QString& port : ps)
                for (const QString& opt :
                    Strings {"", "D5", "D7", "D7-MAN", "D7-A", "D7-MAN-A", "D12", "D12-MAN", "40M", "5M", "40M-Z",
                        "5M-Z", "D7-40M", "D7-5M", "D7-40M-Z", "D7-5M-Z", "D7-40M-MAN", "D7-5M-MAN", "V24", "V230"}) {
                    const QString uc = u.code;
                    const bool regulating = uc == "LR" || uc == "DL";
                    const bool filtering = uc == "LF" || uc == "LFM";
                    const bool both = uc == "LFR";
                    const bool electric = uc == "EE";
                    const bool pressure = opt.startsWith('D');
                    const bool grade = opt.contains('M') && !opt.endsWith("MAN");
                    const bool filterGrade = opt.contains("40M") || opt.contains("5M");
                    // V options belong to EE alone, and EE gets nothing else, not even the empty
                    // option.
                    if (opt.startsWith('V') != electric)
                        continue;
                    // Non-V options must match the unit. LFR needs a D pressure part plus a 40M or
                    // 5M grade; LR and DL need D without a grade; LF and LFM need a grade without
                    // D; LOE and HE keep only "". Per port that is 7+8+8+5+5+1+1+2 = 37 types, and
                    // over 11 ports 407 candidates.
                    if (!opt.isEmpty() && !opt.startsWith('V')) {
                        if (both && !(pressure && filterGrade))
                            continue;
                        if (regulating && !(pressure && !filterGrade))
                            continue;
                        if (filtering && !(filterGrade && !pressure))
                            continue;
                        if (!both && !regulating && !filtering)
                            continue;
                    }
                    Q_UNUSED(grade);
                    // The size is glued to the series name, with the rest joined by Code:
                    // "MSX4-LFR-1/4-D7-40M".
                    const QString sizeCode = "MSX" + N(size);
                    // Qualifiers come from substrings: MAN gives q.gauge, "-A" q.lockable, 5M
                    // q.fine, "-Z" q.autodrain. 40M, plain D codes and V24/V230 add none.
                    const Recipe r = R(u.noun,
                        {uc == "HE"          ? "q.manual"
                                : uc == "EE" ? "q.electrical"
                                             : nullptr,
                            opt.contains("MAN") ? "q.gauge" : nullptr, opt.endsWith("-A") ? "q.lockable" : nullptr,
                            opt.contains("5M") ? "q.fine" : nullptr, opt.endsWith("-Z") ? "q.autodrain" : nullptr});
                    // Sizes 4 and 6 add 3, LFR and LR add 3, ports 1/4 and 1/2 add 2, for a
                    // maximum of 8.
                    b.Add("", sizeCode + "-" + Code({uc, port, opt}), Size(N(size)), Lbl(u.noun), r,
                        P(size, {4, 6}) + P(uc, {"LFR", "LR"}) + P(port, {"1/4", "1/2"}, 2));
                }
    return f;
}

Family Msxi()
{
    Family f = Make("MSXI", "n.filtreg", "g.servunits", 577000, 2);
    f.market = Market::UsOnly;
    f.accessories = 800;
    f.symbols = true;
    f.core = 6;
    f.relDataSheet = true;
    Builder b(f);
    for (int size : {2, 4, 6, 9})
        for (const QString& u : Strings {"LFR", "LF", "LR", "LOE", "EE", "HE"})
            for (const QString& port : Strings {"1/8NPT", "1/4NPT", "3/8NPT", "1/2NPT", "3/4NPT"})
                for (const QString& opt : Strings {"", "D7", "D7-MAN", "40M", "5M"}) {
                    // Unlike MSX, LFR counts as regulating here and takes D options but no filter
                    // grade.
                    const bool regulating = u == "LFR" || u == "LR";
                    const bool filtering = u == "LF";
                    // D options go to LFR and LR, grade options to LF only. That is 12 types per
                    // size and port, 240 candidates.
                    if (!opt.isEmpty() && !(opt.startsWith('D') ? regulating : filtering))
                        continue;
                    const char* noun = u == "LFR" ? "n.filtreg"
                        : u == "LF"               ? "n.filter"
                        : u == "LR"               ? "n.regulator"
                        : u == "LOE"              ? "n.lubricator"
                                                  : "n.onoff";
                    // Codes such as "MSXI4-LR-1/4NPT-D7-MAN". q.npt leads every recipe.
                    b.Add("", "MSXI" + N(size) + "-" + Code({u, port, opt}), Size(N(size)), Lbl(noun),
                        R(noun,
                            {"q.npt",
                                u == "HE"       ? "q.manual"
                                    : u == "EE" ? "q.electrical"
                                                : nullptr,
                                opt.contains("MAN") ? "q.gauge" : nullptr, opt == "5M" ? "q.fine" : nullptr}),
                        P(size, {4, 6}) + P(u, {"LFR"}));
                }
    return f;
}

Family Frcx()
{
    Family f = Make("FRCX", "n.suc", "g.servunits", 185700, 2);
    f.accessories = 700;
    f.symbols = true;
    f.core = 5;
    Builder b(f);
    for (const QString& size : Strings {"MICRO", "MINI", "MIDI", "MAXI"})
        for (const QString& port : Strings {"1/8", "1/4", "3/8", "1/2", "3/4", "1"})
            for (const QString& opt : Strings {"D", "D-5M", "DB", "D-A"}) {
                // MAXI drops the 1/8 and 1/4 ports.
                if ((size == "MICRO" && port.size() > 3 && port != "1/8")
                    || (size == "MAXI" && (port == "1/8" || port == "1/4")))
                    continue;
                // The size word comes last: "FRCX-1/2-D-5M-MIDI". DB gives q.lubricated and the
                // other options q.filtreglub; D-A ends in A and adds q.autodrain.
                b.Add("", Code({"FRCX", port, opt, size}), Txt(size), {},
                    R("n.suc",
                        {opt == "DB" ? "q.lubricated" : "q.filtreglub", opt.contains("5M") ? "q.fine" : nullptr,
                            opt.endsWith("A") ? "q.autodrain" : nullptr}),
                    P(size, {"MINI", "MIDI"}));
            }
    return f;
}

Family Msxf()
{
    Family f = Make("MSXF", "n.suc", "g.servunits", 8024000, 5);
    f.accessories = 800;
    f.symbols = true;
    f.core = 1;
    // The loop below yields 4 × 6 × 2 = 48 F candidates against this target of 30.
    f.targets = {{"F", 30}};
    f.startCodes = {"YX", "YY", "YZ"};
    Builder b(f);
    // The size is glued to the name: "MSXF6-1/2-E". E adds q.electrical.
    for (int size : {2, 4, 6, 9})
        for (const QString& port : Strings {"1/8", "1/4", "3/8", "1/2", "3/4", "1"})
            for (const QString& opt : Strings {"", "E"})
                b.Add("F", "MSXF" + N(size) + "-" + Code({port, opt}), Size(N(size)), {},
                    R("n.suc", {"q.configurable", opt.isEmpty() ? nullptr : "q.electrical"}));
    return f;
}

// ---------------------------------------------------------------------------------------------
// Tubing and fittings

Family Qsv()
{
    Family f = Make("QSV", "n.fitting", "g.fittings", 130600, 1);
    f.accessories = 0;
    f.core = 9;
    f.predecessor = "QS";
    f.packUnits = {10};
    f.sharedTypeCodes = 8;
    f.sharedPackUnit = 100;
    Builder b(f);
    const std::vector<int> ods {3, 4, 6, 8, 10, 12, 14, 16};
    struct Shape {
        const char* code;
        const char* q;
        bool threaded;
    };
    // Some terms repeat: T and TS both give q.tee, "" and U both q.straight. The threaded flag
    // decides which branch below builds their codes.
    const std::vector<Shape> shapes {{"", "q.straight", true}, {"L", "q.elbow", true}, {"LV", "q.swivel", true},
        {"LL", "q.longelbow", true}, {"B", "q.banjo", true}, {"T", "q.tee", true}, {"TS", "q.tee", false},
        {"Y", "q.yshape", false}, {"H", "q.bulkhead", false}, {"F", "q.femthread", true}, {"U", "q.straight", false},
        {"R", "q.reducer", false}, {"C", "q.blanking", false}, {"X", "q.cross", false}};
    for (const Shape& s : shapes)
        for (const QString& mat : Strings {"", "B", "V", "P"}) {
            const char* matQ = mat == "B" ? "q.nickel"
                : mat == "V"              ? "q.stainless"
                : mat == "P"              ? "q.plastic"
                                          : nullptr;
            // The shape code is glued to the series name, e.g. "QSVL".
            const QString prefix = QString("QSV") + s.code;
            const NodeLabel variant = Lbl(s.q);
            // Threaded shapes pair every push-in port with its diameters, crossed with seal "" or
            // K and form "" or R.
            if (s.threaded) {
                for (const PortOd& p : PushInPorts())
                    for (int od : p.ods)
                        for (const QString& seal : Strings {"", "K"})
                            for (const QString& form : Strings {"", "R"}) {
                                // Form R prefixes non-metric ports, so "1/8" becomes "R1/8";
                                // metric ports keep their code.
                                const QString port = form.isEmpty() || QLatin1String(p.port).startsWith('M')
                                    ? QString(p.port)
                                    : "R" + QString(p.port);
                                // Metric ports therefore skip form R. Per shape and material: 7
                                // metric pairs × 2 seals + 12 other pairs × 2 × 2 = 62 codes; 7
                                // threaded shapes × 4 materials give 1736.
                                if (!form.isEmpty() && port == p.port)
                                    continue;
                                // Codes such as "QSVL-R1/8-6-B-K". Diameters 4/6/8 add 3, ports
                                // 1/8 and 1/4 add 3, no material 2, no R form 1; at most 9.
                                b.Add("", Code({prefix, port, N(od), mat, seal}), Bore(N(od)), variant,
                                    R("n.fitting", {s.q, "q.extthread", matQ}),
                                    P(od, {4, 6, 8}) + P(QString(p.port), {"1/8", "1/4"}) + P(mat, {""}, 2)
                                        + P(form, {""}, 1));
                            }
            } else if (QLatin1String(s.code) == "R") {
                // Reducers pair each diameter with every smaller one at most 4 mm below it. 8
                // pairs with 4 and 6 but not 3; 13 pairs per material, e.g. "QSVR-8-4".
                for (std::size_t i = 1; i < ods.size(); ++i)
                    for (std::size_t j = 0; j < i; ++j)
                        if (ods[i] - ods[j] <= 4)
                            b.Add("", Code({prefix, N(ods[i]), N(ods[j]), mat}), Bore(N(ods[i])), variant,
                                R("n.fitting", {s.q, matQ}), P(ods[i], {6, 8}));
            } else {
                // The other six unthreaded shapes give one code per diameter, 6 × 8 × 4 = 192.
                // With the reducers' 52 and the threaded 1736, QSV yields 1980 candidates.
                for (int od : ods)
                    b.Add("", Code({prefix, N(od), mat}), Bore(N(od)), variant, R("n.fitting", {s.q, matQ}),
                        P(od, {4, 6, 8}) + P(mat, {""}, 2));
            }
        }
    return f;
}

Family Qsvm()
{
    Family f = Make("QSVM", "n.fitting", "g.fittings", 153300, 1);
    f.accessories = 0;
    f.core = 6;
    f.packUnits = {10};
    Builder b(f);
    for (const QString& shape : Strings {"", "L", "LV", "T", "Y", "U"})
        for (const QString& port : Strings {"M3", "M5", "M6", "M7", ""})
            for (int od : {2, 3, 4, 6})
                for (const QString& opt : Strings {"", "B"}) {
                    // Y and U are the unthreaded shapes.
                    const bool threaded = shape != "Y" && shape != "U";
                    // Threaded shapes need a port, Y and U only the empty one: 4 × 4 × 4 × 2 + 2 ×
                    // 4 × 2 = 144 candidates.
                    if (threaded == port.isEmpty())
                        continue;
                    const char* shapeQ = shape == "L" ? "q.elbow"
                        : shape == "LV"               ? "q.swivel"
                        : shape == "T"                ? "q.tee"
                        : shape == "Y"                ? "q.yshape"
                                                      : "q.straight";
                    // The shape is glued to QSVM: "QSVML-M5-4-B", "QSVMY-4". Diameters 3 and 4
                    // score.
                    b.Add("", Code({"QSVM" + shape, port, N(od), opt}), Bore(N(od)), Lbl(shapeQ),
                        R("n.fitting", {"q.mini", shapeQ, opt.isEmpty() ? nullptr : "q.nickel"}), P(od, {3, 4}));
                }
    return f;
}

Family Qsvi()
{
    Family f = Make("QSVI", "n.fitting", "g.fittings", 533100, 1);
    f.market = Market::UsOnly;
    f.accessories = 0;
    f.core = 8;
    f.packUnits = {10};
    Builder b(f);
    // Inch diameters kept as text; the label reads Ø 1/4 with an inch mark.
    const Strings ods {"5/32", "1/8", "3/16", "1/4", "5/16", "3/8", "1/2", "5/8"};
    struct Shape {
        const char* code;
        const char* q;
        bool threaded;
    };
    const std::vector<Shape> shapes {{"", "q.straight", true}, {"L", "q.elbow", true}, {"LV", "q.swivel", true},
        {"LL", "q.longelbow", true}, {"B", "q.banjo", true}, {"T", "q.tee", true}, {"TS", "q.tee", false},
        {"Y", "q.yshape", false}, {"H", "q.bulkhead", false}, {"U", "q.straight", false}, {"F", "q.femthread", true}};
    // Threaded shapes: 7 × 3 materials × 8 diameters × 5 ports = 840. Unthreaded shapes: 4 × 3 × 8
    // = 96. Together 936 candidates.
    for (const Shape& s : shapes)
        for (const QString& mat : Strings {"", "B", "V"})
            for (const QString& od : ods) {
                const NodeLabel size = Txt("Ø " + od + "\"");
                const char* matQ = mat == "B" ? "q.nickel" : mat == "V" ? "q.stainless" : nullptr;
                if (s.threaded) {
                    for (const QString& port : Strings {"10-32UNF", "1/8NPT", "1/4NPT", "3/8NPT", "1/2NPT"}) {
                        // A copy for replace(), as in MVI: the code reads "QSVIL-10/32UNF-1/4-B"
                        // while port keeps the dash for the score.
                        QString p = port;
                        b.Add("",
                            "QSVI" + QString(s.code) + "-" + p.replace("10-32UNF", "10/32UNF") + "-" + od
                                + (mat.isEmpty() ? "" : "-" + mat),
                            size, Lbl(s.q), R("n.fitting", {s.q, "q.npt", matQ}),
                            P(od, {"1/4", "5/32", "3/8"}) + P(port, {"1/8NPT", "1/4NPT"}));
                    }
                } else {
                    // Unthreaded codes carry no port, e.g. "QSVIY-5/32-V", and use q.inch instead
                    // of q.npt.
                    b.Add("", "QSVI" + QString(s.code) + "-" + od + (mat.isEmpty() ? "" : "-" + mat), size, Lbl(s.q),
                        R("n.fitting", {s.q, "q.inch", matQ}), P(od, {"1/4", "5/32", "3/8"}));
                }
            }
    return f;
}

Family Npv()
{
    Family f = Make("NPV", "n.thrfitting", "g.fittings", 31900, 1);
    f.accessories = 0;
    f.core = 5;
    f.packUnits = {10, 1};
    Builder b(f);
    const Strings threads {"M3", "M5", "1/8", "1/4", "3/8", "1/2", "3/4", "1"};
    struct Shape {
        const char* code;
        const char* q;
    };
    const std::vector<Shape> shapes {{"", "q.adapter"}, {"N", "q.nipple"}, {"L", "q.elbow"}, {"T", "q.tee"},
        {"X", "q.cross"}, {"C", "q.blanking"}, {"M", "q.sleeve"}, {"R", "q.reducer"}};
    for (const Shape& s : shapes)
        for (const QString& mat : Strings {"", "V"})
            for (std::size_t i = 0; i < threads.size(); ++i)
                for (std::size_t j = 0; j < threads.size(); ++j) {
                    const QString sc = s.code;
                    // Shapes "", R and N take two thread sizes, threads[i] and threads[j]; the
                    // others take one.
                    const bool pair = sc == "" || sc == "R" || sc == "N";
                    // Single-thread shapes use only j == i.
                    if (!pair && j != i)
                        continue;
                    // Pairs must lie within two places of each other in threads, and R needs j
                    // below i. With 8 threads that leaves 34 pairs, 13 of them for R.
                    if (pair && (j + 2 < i || j > i + 2 || (sc == "R" && j >= i)))
                        continue;
                    // Pair shapes take MF, MM or FF, single shapes F or M.
                    for (const QString& mf : pair ? Strings {"MF", "MM", "FF"} : Strings {"F", "M"}) {
                        // Reducers are only MF, nipples only MM.
                        if (sc == "R" && mf != "MF")
                            continue;
                        if (sc == "N" && mf != "MM")
                            continue;
                        // The second thread appears only when it differs: i 3, j 2, MF gives
                        // "NPV-1/4-1/8-MF", while i = j gives "NPV-1/4-MF". Per material 102 + 34
                        // + 13 + 80 = 229, so 458 candidates.
                        const QString code = pair && i != j ? Code({"NPV" + sc, threads[i], threads[j], mf, mat})
                                                            : Code({"NPV" + sc, threads[i], mf, mat});
                        // A leading M means q.extthread, so MF and MM are external and FF and F
                        // female. An empty material gives q.brass, V q.stainless.
                        b.Add("", code, Thread(threads[i]), Lbl(s.q),
                            R("n.thrfitting",
                                {s.q, mf.startsWith('M') ? "q.extthread" : "q.femthread",
                                    mat.isEmpty() ? "q.brass" : "q.stainless"}),
                            P(threads[i], {"1/8", "1/4"}) + P(mat, {""}, 2));
                    }
                }
    return f;
}

// One tube series: code, material term, dimension strings and colour codes. The label uses the
// part before the X.
struct Tube {
    const char* code;
    const char* q;
    std::vector<const char*> ods;
    std::vector<const char*> colours;
};

// Colour code to qualifier, a static built on the first call. PLNI looks colours up with at(),
// which throws for a code missing here.
const std::map<QString, const char*>& ColourQ()
{
    static const std::map<QString, const char*> m {{"BL", "q.blue"}, {"SW", "q.black"}, {"RT", "q.red"},
        {"GE", "q.yellow"}, {"GN", "q.green"}, {"NT", "q.natural"}, {"SI", "q.silver"}, {"GR", "q.grey"},
        {"WS", "q.white"}, {"TB", "q.transblue"}};
    return m;
}

Family Pln()
{
    Family f = Make("PLN", "n.tubing", "g.tubing", 551400, 1);
    f.accessories = 0;
    f.core = 8;
    f.predecessor = "PUN";
    Builder b(f);
    // Each series has its own diameters and colours: 80 + 48 + 18 + 10 + 5 + 12 + 16 = 189
    // diameter–colour combinations.
    const std::vector<Tube> tubes {
        {"PLN", "q.pur", {"3X0,5", "4X0,75", "6X1", "8X1,25", "10X1,5", "12X2", "14X2,5", "16X2,5"},
            {"BL", "SW", "RT", "GE", "GN", "NT", "SI", "GR", "WS", "TB"}},
        {"PAN", "q.pa", {"4X0,75", "6X1", "8X1", "10X1,25", "12X1,5", "14X2", "16X2", "22X3"},
            {"BL", "SW", "NT", "RT", "GE", "SI"}},
        {"PEN", "q.pe", {"4X0,75", "6X1", "8X1,25", "10X1,5", "12X2", "16X2,5"}, {"BL", "SW", "NT"}},
        {"PFN", "q.pfa", {"4X0,75", "6X1", "8X1", "10X1", "12X1"}, {"NT", "SW"}},
        {"PUNA", "q.antistatic", {"4X0,75", "6X1", "8X1,25", "10X1,5", "12X2"}, {"SW"}},
        {"PUNF", "q.flameres", {"4X0,75", "6X1", "8X1,25", "10X1,5", "12X2", "16X2,5"}, {"SW", "GR"}},
        {"DUN", "q.double", {"4X0,75", "6X1", "8X1,25", "10X1,5"}, {"BL", "SW", "RT", "SI"}}};
    for (const Tube& t : tubes)
        for (const char* od : t.ods)
            for (const char* col : t.colours) {
                const QString o = od;
                // The label uses the text before the X: "8X1,25" gives "Ø 8 mm".
                const NodeLabel size = Txt("Ø " + o.left(o.indexOf('X')) + " mm");
                const Recipe r = R("n.tubing", {t.q});
                // Four roll codes, "" included, plus one cut product give 5 per combination and
                // 945 candidates. The recipe has no colour term. Cut products append C to the
                // series code, e.g. "PLNC-8X1,25-    -BL", up to 200 m for PLN and 100 m for the
                // others.
                for (const QString& roll : Strings {"", "50", "200", "500"})
                    b.Add("", Code({t.code, o, col, roll}), size, Lbl(t.q), r,
                        P(QString(col), {"BL", "SW"}) + P(o, {"4X0,75", "6X1", "8X1,25"})
                            + P(QString(t.code), {"PLN"}, 2));
                // Cut from the reel: the length in metres goes into the placeholder.
                b.AddX(Code({QString(t.code) + "C", o, Gap, col}), size, Lbl(t.q),
                    R("n.tubing", {t.q, "q.cuttolength"}), "1", QString(t.code) == "PLN" ? "200" : "100", "m");
            }
    return f;
}

Family Plni()
{
    Family f = Make("PLNI", "n.tubing", "g.tubing", 558800, 1);
    f.market = Market::UsOnly;
    f.accessories = 0;
    f.core = 7;
    Builder b(f);
    // 8 × 8 × 2 = 128 candidates. Unlike PLN, the colour reaches both the node label and the
    // recipe through ColourQ.
    for (const QString& od : Strings {"1/8", "5/32", "3/16", "1/4", "5/16", "3/8", "1/2", "5/8"})
        for (const QString& col : Strings {"BL", "SW", "RT", "GE", "GN", "NT", "SI", "GR"})
            for (const QString& roll : Strings {"", "500FT"})
                b.Add("", Code({"PLNI", od, col, roll}), Txt("Ø " + od + "\""), Lbl(ColourQ().at(col)),
                    R("n.tubing", {"q.pur", "q.inch", ColourQ().at(col)}), P(od, {"1/4", "5/32"}));
    return f;
}

Family Ptx()
{
    Family f = Make("PTX", "n.conduit", "g.tubing", 559700, 2);
    f.accessories = 0;
    f.core = 2;
    Builder b(f);
    for (const QString& nw : Strings {"7", "10", "12", "17", "23", "29", "36", "48"})
        for (const QString& mat : Strings {"PA", "PP", "PU"}) {
            // Used only by the roll products; the X product builds its own recipe with
            // q.cuttolength.
            const Recipe r = R("n.conduit", {mat == "PA" ? "q.pa" : mat == "PP" ? "q.pp" : "q.pur"});
            // Per size and material, one X product (1 to 50 m) and two rolls: 24 × 3 = 72
            // candidates, none scored.
            b.AddX(Code({"PTX", nw, mat, Gap}), Txt("NW " + nw),
                Lbl(mat == "PA"       ? "q.pa"
                        : mat == "PP" ? "q.pp"
                                      : "q.pur"),
                R("n.conduit",
                    {mat == "PA"          ? "q.pa"
                            : mat == "PP" ? "q.pp"
                                          : "q.pur",
                        "q.cuttolength"}),
                "1", "50", "m");
            for (const QString& roll : Strings {"10", "50"})
                b.Add("", Code({"PTX", nw, mat, roll}), Txt("NW " + nw),
                    Lbl(mat == "PA"       ? "q.pa"
                            : mat == "PP" ? "q.pp"
                                          : "q.pur"),
                    r);
        }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Process automation

Family Khp()
{
    Family f = Make("KHP", "n.ballvalve", "g.procvalves", 1520000, 3);
    f.share = 450;
    f.accessories = 600;
    f.symbols = true;
    f.core = 3;
    Builder b(f);
    for (int dn : {8, 10, 15, 20, 25, 32, 40, 50, 65, 80, 100})
        for (const QString& way : Strings {"2W", "3WL", "3WT"})
            for (const QString& conn : Strings {"G", "F", "W", "NPT"})
                for (const QString& mat : Strings {"MS", "VA"})
                    for (const QString& act : Strings {"", "DA", "SR"}) {
                        // Flanged connections start at DN 15, removing 36 of 792 combinations and
                        // leaving 756.
                        if (conn == "F" && dn < 15)
                            continue;
                        const char* noun = act.isEmpty() ? "n.ballvalve" : "n.actballvalve";
                        // Codes such as "KHP-DN25-3WL-F-VA-DA". Any actuation switches the noun to
                        // n.actballvalve.
                        Product& p
                            = b.Add("", Code({"KHP", "DN" + N(dn), way, conn, mat, act}), Txt("DN " + N(dn)), Lbl(noun),
                                R(noun,
                                    {way == "2W" ? "q.twoway" : "q.threeway", mat == "MS" ? "q.brass" : "q.stainless",
                                        act == "DA"       ? "q.da"
                                            : act == "SR" ? "q.springret"
                                                          : nullptr}),
                                P(dn, {15, 25, 50}));
                        // NPT types become UsOnly after Add; the rest keep the family market.
                        if (conn == "NPT")
                            p.market = Market::UsOnly;
                    }
    return f;
}

Family Kla()
{
    Family f = Make("KLA", "n.butterfly", "g.procvalves", 1526000, 3);
    f.accessories = 600;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    // 12 × 3 × 2 × 2 = 144 candidates. The variant is the literal seal text; an empty body gives
    // q.castiron.
    for (int dn : {25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300})
        for (const QString& seal : Strings {"EPDM", "FKM", "NBR"})
            for (const QString& body : Strings {"", "VA"})
                for (const QString& act : Strings {"", "L"})
                    b.Add("", Code({"KLA", "DN" + N(dn), seal, body, act}), Txt("DN " + N(dn)), Txt(seal),
                        R("n.butterfly",
                            {seal == "EPDM"         ? "q.epdm"
                                    : seal == "FKM" ? "q.fkm"
                                                    : "q.nbr",
                                body.isEmpty() ? "q.castiron" : "q.stainless",
                                act.isEmpty() ? nullptr : "q.handlever"}),
                        P(dn, {50, 80, 100}));
    return f;
}

Family Pka()
{
    // 10 × 2 × 2 × 3 = 120 candidates. q.namur is in every recipe, and sizes 30–60 score.
    Family f = Make("PKA", "n.qtactuator", "g.procvalves", 1528000, 3);
    f.accessories = 700;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    for (int size : {15, 20, 30, 45, 60, 90, 120, 180, 240, 480})
        for (const QString& act : Strings {"DA", "SR"})
            for (int angle : {90, 180})
                for (const QString& opt : Strings {"", "H", "T"})
                    b.Add("", Code({"PKA", N(size), N(angle), act, opt}), Size(N(size)),
                        Lbl(act == "DA" ? "q.da" : "q.springret"),
                        R("n.qtactuator",
                            {act == "DA" ? "q.da" : "q.springret", "q.namur",
                                opt == "H"       ? "q.hightemp"
                                    : opt == "T" ? "q.lowtemp"
                                                 : nullptr}),
                        P(size, {30, 45, 60}));
    return f;
}

Family Khpu()
{
    Family f = Make("KHPU", "n.procunit", "g.procvalves", 1530500, 5);
    f.accessories = 700;
    f.core = 1;
    // 11 × 2 × 2 = 44 F candidates, the same number as this target.
    f.targets = {{"F", 44}};
    f.startCodes = {"70", "71"};
    Builder b(f);
    for (int dn : {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150})
        for (const QString& t : Strings {"KH", "KL"})
            for (const QString& act : Strings {"DA", "SR"})
                b.Add("F", Code({"KHPU", t, "DN" + N(dn), act}), Txt("DN " + N(dn)),
                    Lbl(t == "KH" ? "n.actballvalve" : "n.butterfly"),
                    R("n.procunit",
                        {"q.configurable", t == "KH" ? "q.ballunit" : "q.butterflyunit",
                            act == "DA" ? "q.da" : "q.springret"}));
    return f;
}

Family Nvx()
{
    // 3 × 2 × 3 × 3 = 54 candidates with no score. EX types are later set NotUs; SS adds
    // q.stainless.
    Family f = Make("NVX", "n.solvalve", "g.procvalves", 1534000, 3);
    f.accessories = 500;
    f.symbols = true;
    f.core = 2;
    Builder b(f);
    for (const QString& fn : Strings {"3/2G", "5/2", "5/2D"})
        for (const QString& port : Strings {"1/4", "1/2"})
            for (const QString& volt : Strings {"24DC", "110AC", "230AC"})
                for (const QString& opt : Strings {"", "EX", "SS"}) {
                    Product& p = b.Add("", Code({"NVX", fn, port, volt, opt}), Thread(port), Lbl(FunctionQ(fn)),
                        R("n.solvalve",
                            {FunctionQ(fn), "q.namur",
                                opt == "EX"       ? "q.atex"
                                    : opt == "SS" ? "q.stainless"
                                                  : nullptr}));
                    if (opt == "EX")
                        p.market = Market::NotUs;
                }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Control technology and software

Family Cexc()
{
    Family f = Make("CEXC", "n.controller", "g.controllers", 8070000, 9);
    f.accessories = 800;
    f.core = 2;
    Builder b(f);
    for (const QString& t : Strings {"M1", "M2", "C1"})
        for (const QString& bus : Strings {"PN", "EC", "EP", "MT"})
            for (const QString& opt : Strings {"", "W", "D", "WD"}) {
                // contains() lets WD carry both q.webserver and q.display. 48 candidates. The
                // chained assignment sets untranslated, then keep from its result, so both end
                // true.
                Product& p = b.Add("", Code({"CEXC", t, bus, opt}), Txt(t),
                    Lbl(bus == "PN"       ? "q.profinet"
                            : bus == "EC" ? "q.ethercat"
                            : bus == "EP" ? "q.ethernetip"
                                          : "q.modbus"),
                    R("n.controller",
                        {bus == "PN"          ? "q.profinet"
                                : bus == "EC" ? "q.ethercat"
                                : bus == "EP" ? "q.ethernetip"
                                              : "q.modbus",
                            opt.contains('W') ? "q.webserver" : nullptr, opt.contains('D') ? "q.display" : nullptr}),
                    P(bus, {"PN", "EC"}));
                // Released before its description was translated: its description code is not yet in BNN_ID.
                if (p.typeCode == "CEXC-C1-MT-WD")
                    p.keep = p.untranslated = true;
            }
    return f;
}

Family Hgo()
{
    Family f = Make("HGO", "n.handling", "g.software", 80000000, 91);
    f.accessories = 0;
    f.core = 0;
    f.packUnits = {1};
    // 3 axes × 3 sizes × 6 types = 54 candidates of kind HGO, the same number as this target.
    f.targets = {{"HGO", 54}};
    Builder b(f);
    // Axes are the size node as literal text, and the size letter becomes the variant via Size.
    // Types containing E are electrical; G-prefixed types add q.gantry and T adds q.pickplace.
    for (const QString& axes : Strings {"XZ", "YZ", "XYZ"})
        for (const QString& size : Strings {"S", "M", "L"})
            for (const QString& t : Strings {"P", "E", "PE", "G", "GE", "T"})
                b.Add("HGO", Code({"HGO", axes, size, t}), Txt(axes), Size(size),
                    R("n.handling",
                        {"q.configonline", t.contains('E') ? "q.electrical" : "q.pneumatic",
                            t.startsWith('G') ? "q.gantry"
                                : t == "T"    ? "q.pickplace"
                                              : nullptr}));
    return f;
}

Family Fdt()
{
    Family f = Make("FDT", "n.devsoftware", "g.software", 80100000, 37);
    f.accessories = 0;
    f.core = 0;
    f.packUnits = {1};
    // 10 devices × 4 licences = 40 FDT candidates, the same number as this target.
    f.targets = {{"FDT", 40}};
    Builder b(f);
    // The label text is the licence code minus its first character, "L10" giving "10"; SITE gets
    // an empty text.
    for (const QString& dev : Strings {"ZUTOR", "CPXT", "VTEZ", "VTMX", "SPX", "SFX", "EZC", "EMX", "CEXC", "SIX"})
        for (const QString& lic : Strings {"L1", "L5", "L10", "SITE"})
            b.Add("FDT", Code({"FDT-DTM", dev, lic}), Txt(dev),
                Lbl(lic == "SITE" ? "q.sitelicence" : "q.licence", lic == "SITE" ? QString() : lic.mid(1)),
                R("n.devsoftware", {"q.dtm", lic == "SITE" ? "q.sitelicence" : "q.licence"}));
    return f;
}

// ---------------------------------------------------------------------------------------------
// Accessories

Family Mountings()
{
    Family f = Make("HBX", "n.mounting", "g.mountings", 174300, 2);
    // The family is coded HBX, but its products use all seven mount prefixes.
    f.codeInTree = false;
    f.accessories = 0;
    f.core = 6;
    Builder b(f);
    struct Mount {
        const char* code;
        const char* noun;
    };
    const std::vector<Mount> mounts {{"HBX", "n.footmount"}, {"FBX", "n.flangemount"}, {"SBX", "n.clevis"},
        {"ZBX", "n.trunnion"}, {"LBX", "n.swivelmount"}, {"GBX", "n.clevisfoot"}, {"ABX", "n.adapter"}};
    // Generic "" entries need bores of 32 or more; KPZ entries 125 or less and never ZBX; MZN
    // entries 25 or less. That gives 30 codes per mount and 17 for ZBX, × 3 materials = 591
    // candidates.
    for (const Mount& m : mounts)
        for (int bore : {8, 10, 12, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 320})
            for (const QString& mat : Strings {"", "R3", "V"})
                for (const QString& fam : Strings {"", "KPZ", "MZN"}) {
                    if (fam == "KPZ" && (bore > 125 || QLatin1String(m.code) == "ZBX"))
                        continue;
                    if (fam == "MZN" && bore > 25)
                        continue;
                    if (fam.isEmpty() && bore < 32)
                        continue;
                    // Size and variant are swapped compared with the cylinders: the mount noun
                    // fills the size slot and the bore the variant. Codes read like
                    // "SBX-16-KPZ-R3".
                    b.Add("", Code({m.code, N(bore), fam, mat}), Lbl(m.noun), Bore(N(bore)),
                        R(m.noun,
                            {mat == "R3"         ? "q.highcorr"
                                    : mat == "V" ? "q.stainless"
                                                 : nullptr}),
                        P(bore, {32, 40, 50, 63}) + P(mat, {""}, 2));
                }
    return f;
}

Family Sgx()
{
    Family f = Make("SGX", "n.rodeye", "g.mountings", 9254, 1);
    f.accessories = 0;
    f.core = 6;
    Builder b(f);
    for (const QString& t : Strings {"SGX", "SGXA", "SGXK", "SGXF"})
        for (const QString& thread :
            Strings {"M4", "M5", "M6", "M8", "M10X1,25", "M12X1,25", "M16X1,5", "M20X1,5", "M27X2", "M36X2"})
            for (const QString& mat : Strings {"", "R3", "V"}) {
                // 4 × 10 × 3 = 120 candidates. An empty material gives q.galvanised, so every
                // recipe carries a material term.
                const char* noun = t == "SGX" ? "n.rodeye"
                    : t == "SGXA"             ? "n.rodclevis"
                    : t == "SGXK"             ? "n.spherical"
                                              : "n.coupling";
                b.Add("", Code({t, thread, mat}), Lbl(noun), Txt(thread),
                    R(noun,
                        {mat == "R3"         ? "q.highcorr"
                                : mat == "V" ? "q.stainless"
                                             : "q.galvanised"}),
                    P(thread, {"M10X1,25", "M12X1,25"}));
            }
    return f;
}

Family Dsx()
{
    Family f = Make("DSX", "n.sealkit", "g.spares", 539600, 2);
    f.codeInTree = false;
    f.accessories = 0;
    f.core = 2;
    Builder b(f);
    // Sizes per series: 72 in all, each with 3 options, 216 candidates.
    const std::vector<std::pair<const char*, std::vector<int>>> fams {{"KVRA", {32, 40, 50, 63, 80, 100, 125}},
        {"KVRZ", {32, 40, 50, 63, 80, 100, 125, 160, 200, 250}}, {"KPZ", {12, 16, 20, 25, 32, 40, 50, 63, 80, 100}},
        {"MZN", {8, 10, 12, 16, 20, 25}}, {"TRBO", {8, 10, 12, 16, 20, 25, 32}}, {"PLM", {18, 25, 32, 40, 50, 63, 80}},
        {"FZG", {12, 16, 20, 25, 32, 40, 50, 63}}, {"GPX", {10, 16, 20, 25, 32, 40, 50, 63, 80}},
        {"SDW", {6, 8, 12, 16, 20, 25, 32, 40}}};
    // Codes such as "DSX-KVRA-32-TT". The series name is the size node as literal text, the size
    // is the variant.
    for (const auto& [fam, sizes] : fams)
        for (int s : sizes)
            for (const QString& opt : Strings {"", "TT", "S6"})
                b.Add("", Code({"DSX", fam, N(s), opt}), Txt(fam), Size(N(s)),
                    R("n.sealkit",
                        {opt == "TT"          ? "q.lowtemp"
                                : opt == "S6" ? "q.hightemp"
                                              : nullptr}));
    return f;
}

Family Smbx()
{
    Family f = Make("SMBX", "n.sensorbracket", "g.mountings", 175000, 2);
    f.accessories = 0;
    f.core = 4;
    Builder b(f);
    // 3 × 13 × 3 = 117 candidates. Sensors "8" and "10" are labelled SMX.
    for (const QString& sensor : Strings {"8", "10", "SIX"})
        for (int bore : {8, 10, 12, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125})
            for (const QString& t : Strings {"", "Z", "R"})
                b.Add("", Code({"SMBX", sensor, N(bore), t}), Txt(sensor == "SIX" ? "SIX" : "SMX"),
                    Lbl(t == "Z"       ? "q.fortierod"
                            : t == "R" ? "q.forround"
                                       : "q.forcyl"),
                    R("n.sensorbracket",
                        {t == "Z"          ? "q.fortierod"
                                : t == "R" ? "q.forround"
                                           : "q.forcyl"}),
                    P(bore, {32, 40}));
    return f;
}

Family Eamx()
{
    Family f = Make("EAMX", "n.motorkit", "g.mountings", 1460000, 3);
    f.accessories = 0;
    f.core = 2;
    Builder b(f);
    const std::vector<std::pair<const char*, std::vector<int>>> axes {
        {"EZR", {25, 32, 45, 60, 70, 80, 120}}, {"EZS", {25, 32, 45, 60, 70}}, {"EZC", {25, 32, 45, 63, 80, 100}}};
    // 18 axis sizes × 7 motors × 3 orientations = 378 candidates, e.g. "EAMX-EZR45-EMX60-P". A
    // gives n.motorkit, P and R n.parallelkit, and R adds q.gear.
    for (const auto& [axis, sizes] : axes)
        for (int s : sizes)
            for (const QString& motor : Strings {"EMX40", "EMX60", "EMX80", "EMX100", "EMXS42", "EMXS57", "EMXS87"})
                for (const QString& orient : Strings {"A", "P", "R"})
                    b.Add("", Code({"EAMX", axis + N(s), motor, orient}), Txt(axis), Size(N(s)),
                        R(orient == "A" ? "n.motorkit" : "n.parallelkit", {orient == "R" ? "q.gear" : nullptr}));
    return f;
}

Family GripAcc()
{
    Family f = Make("GPX-A", "n.gripacc", "g.mountings", 1314400, 2);
    f.codeInTree = false;
    f.accessories = 0;
    f.core = 2;
    Builder b(f);
    // 4 × 9 × 4 = 144 candidates, coded like "GPX-A-AK-16". The same type choice picks the label
    // and the recipe noun.
    for (const QString& g : Strings {"GPX", "GRX", "GWX", "GDX"})
        for (int size : {10, 16, 20, 25, 32, 40, 50, 63, 80})
            for (const QString& t : Strings {"AK", "BB", "ZS", "FK"})
                b.Add("", Code({g, "A", t, N(size)}), Txt(g),
                    Lbl(t == "AK"       ? "n.adapterkit"
                            : t == "BB" ? "n.jawblank"
                            : t == "ZS" ? "n.centringpin"
                                        : "n.sensorbracket"),
                    R(t == "AK"         ? "n.adapterkit"
                            : t == "BB" ? "n.jawblank"
                            : t == "ZS" ? "n.centringpin"
                                        : "n.sensorbracket",
                        {"q.forgrip"}));
    return f;
}

} // namespace

// Group term paired with its category term; the order of this list is the tree order BuildFamilies
// sorts by.
const std::vector<GroupDef>& TreeGroups()
{
    // Thirty groups, each listed once. A static built on the first call and shared by every
    // caller.
    static const std::vector<GroupDef> groups {{"g.stdcyl", "c.drives"}, {"g.compcyl", "c.drives"},
        {"g.roundcyl", "c.drives"}, {"g.rodless", "c.drives"}, {"g.slides", "c.drives"}, {"g.rotary", "c.drives"},
        {"g.shock", "c.drives"}, {"g.eaxes", "c.edrives"}, {"g.ecyl", "c.edrives"}, {"g.motors", "c.edrives"},
        {"g.grippers", "c.grippers"}, {"g.vacgen", "c.vacuum"}, {"g.suction", "c.vacuum"}, {"g.solvalves", "c.valves"},
        {"g.manvalves", "c.valves"}, {"g.flowctl", "c.valves"}, {"g.pressctl", "c.valves"}, {"g.vterm", "c.vterm"},
        {"g.proxsw", "c.sensors"}, {"g.indsens", "c.sensors"}, {"g.pressens", "c.sensors"}, {"g.cables", "c.sensors"},
        {"g.servunits", "c.airprep"}, {"g.fittings", "c.tubing"}, {"g.tubing", "c.tubing"},
        {"g.procvalves", "c.process"}, {"g.controllers", "c.control"}, {"g.software", "c.control"},
        {"g.mountings", "c.accessories"}, {"g.spares", "c.accessories"}};
    return groups;
}

std::vector<Family> BuildFamilies()
{
    // Every family function runs once here. This list fixes the order inside a group: g.compcyl
    // ends up KPZ, KFZ, KSZ and g.slides KTZ, LMWP, FZG.
    std::vector<Family> families {Kvra(), Kvri(), Kvrz(), Kvrg(), Kpz(), Kfz(), Ktz(), Mvs(), Mvm(), Max(), Ksz(),
        Mzn(), Trbo(), Plm(), Lmwp(), Fzg(), Sdw(), Rtx(), Ysx(), Stov(), Ezr(), Ezs(), Hwk(), Prx(), Ezc(), Emx(),
        Emxs(), Zutor(), Gpx(), Grx(), Gwx(), Gdx(), Gpxf(), Vnx(), Vsx(), Vsxh(), Mvh(), Mvi(), Rdt(), Hv(), Rv(),
        Fv(), Drv(), Rask(), Nrv(), Sdu(), Rgm(), Tql(), Vtez(), VtezAcc(), Vtmx(), Cpxt(), Smx(), Six(), Spx(), Sfx(),
        Nebx(), Msx(), Msxi(), Frcx(), Msxf(), Qsv(), Qsvm(), Qsvi(), Npv(), Pln(), Plni(), Ptx(), Khp(), Kla(), Pka(),
        Khpu(), Nvx(), Cexc(), Hgo(), Fdt(), Mountings(), Sgx(), Smbx(), Eamx(), GripAcc(), Dsx()};
    // Families appear in tree order: by group, in the order of TreeGroups.
    std::vector<Family> ordered;
    // Every group a family uses appears once in TreeGroups, so each family is moved into ordered
    // exactly once. A family whose group were absent from the list would be left behind.
    for (const GroupDef& g : TreeGroups())
        for (Family& f : families)
            if (f.group == g.group)
                ordered.push_back(std::move(f));
    // Runs after the reordering because each product stores its family's final index in ordered.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        for (Product& p : ordered[i].candidates)
            p.family = int(i);
    return ordered;
}

} // namespace catgen
