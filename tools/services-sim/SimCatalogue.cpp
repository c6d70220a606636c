/*
 * Builds a product model from catalogue tables once, at construction, and answers the simulated
 * services' queries from it. The constructor loads the tables in two steps and then indexes table
 * lines by part number, normalised type code, media id and accessory fit key. Each query resolves
 * its input to a line, and ProductAt turns that line into a SimProduct whose lead time, stock and
 * price depend only on the part number. Free functions use a 31-character alphabet for ID codes
 * and product keys: base-31 encoding and decoding, and a check character. Accessory answers meet
 * on fit keys such as "KVRA|32" or "THREAD|1/8": FitKeys gives the keys a product offers,
 * AccessoryTargetOf the keys an accessory fits, and the constructor indexes both directions.
 */
#include "SimCatalogue.h"

#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/TableSource.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace sim {

namespace {

// A character's digit value is its index: '0' is 0, '9' is 9, 'B' is 10. Vowels are absent, so 'A'
// has no value.
const QString KeyAlphabet = QStringLiteral("0123456789BCDFGHJKLMNPQRSTVWXYZ");

// Drops every white-space character, not only the ends, and upper-cases the rest: " ab c-12 "
// gives "ABC-12".
QString WithoutBlanks(const QString& code)
{
    QString out;
    out.reserve(code.size());
    for (const QChar c : code) {
        if (!c.isSpace())
            out += c.toUpper();
    }
    return out;
}

// QString::toULongLong yields 0 for a part number that is not a plain number, so such a product
// gets the values the rules give for n = 0.
qulonglong PartNumberValue(const QString& partNo)
{
    return partNo.toULongLong();
}

// Group and sub-group names of the accessories reply, in the order the groups are listed.
const QString MountingGroup = QStringLiteral("Mounting attachments");
const QString FittingGroup = QStringLiteral("Fittings");
const QString SparePartGroup = QStringLiteral("Spare parts");

// Port threads that push-in fittings screw into.
const QStringList PortThreads {QStringLiteral("M5"), QStringLiteral("M7"), QStringLiteral("1/8"), QStringLiteral("1/4"),
    QStringLiteral("3/8"), QStringLiteral("1/2"), QStringLiteral("3/4")};

// The piston-rod thread of a cylinder bore (ISO 15552 and the compact and round cylinders).
QString RodThreadOfBore(int bore)
{
    static const QMap<int, QString> threads {{8, QStringLiteral("M4")}, {10, QStringLiteral("M4")},
        {12, QStringLiteral("M6")}, {16, QStringLiteral("M6")}, {20, QStringLiteral("M8")},
        {25, QStringLiteral("M10X1,25")}, {32, QStringLiteral("M10X1,25")}, {40, QStringLiteral("M12X1,25")},
        {50, QStringLiteral("M16X1,5")}, {63, QStringLiteral("M16X1,5")}, {80, QStringLiteral("M20X1,5")},
        {100, QStringLiteral("M20X1,5")}, {125, QStringLiteral("M27X2")}, {160, QStringLiteral("M36X2")},
        {200, QStringLiteral("M36X2")}};
    // A bore missing from the table yields an empty string, which matches no thread segment.
    return threads.value(bore);
}

// Fit key shared by both accessory indexes: Key("KVRA", "32") is "KVRA|32".
QString Key(const QString& series, const QString& size)
{
    return series + QLatin1Char('|') + size;
}

} // namespace

// ---- codes ---------------------------------------------------------------------------------------

QChar ProductKeyCheckCharacter(const QString& firstTen)
{
    // Character i adds its alphabet value shifted left by i, so equal characters in different
    // places weigh differently: "0100000000" sums 1 << 1 = 2 and gets '2'. The largest sum, 30 ×
    // 1023, fits easily.
    qint64 sum = 0;
    for (qsizetype i = 0; i < firstTen.size() && i < 10; ++i) {
        const qsizetype value = KeyAlphabet.indexOf(firstTen.at(i).toUpper());
        // A character outside the alphabet yields the null QChar, which IsValidProductKey treats
        // as invalid.
        if (value < 0)
            return {};
        sum += qint64(value) << i;
    }
    return KeyAlphabet.at(sum % 31);
}

// Case and surrounding blanks are ignored, but the key must then be exactly 11 characters, the
// last being the check character of the first ten.
bool IsValidProductKey(const QString& key)
{
    const QString k = key.trimmed().toUpper();
    if (k.size() != 11)
        return false;
    const QChar check = ProductKeyCheckCharacter(k.left(10));
    return !check.isNull() && check == k.at(10);
}

// Builds the digits least significant first by prepending. The do-while writes "0" for n = 0.
// Example: 100 gives 7 and then 3, so "37" (3 × 31 + 7 = 100); width 4 pads it to "0037".
QString Base31(qulonglong n, int width)
{
    QString out;
    do {
        out.prepend(KeyAlphabet.at(qsizetype(n % 31)));
        n /= 31;
    } while (n > 0);
    while (out.size() < width)
        out.prepend(KeyAlphabet.at(0));
    return out;
}

// Case-sensitive: a lower-case letter is not in the alphabet and fails, so callers upper-case
// first. Leading '0' digits are accepted and add nothing: "0037" and "37" both give 100.
std::optional<qulonglong> FromBase31(QStringView text)
{
    // Part numbers have at most 8 digits; seven base-31 digits reach beyond them.
    if (text.isEmpty() || text.size() > 7)
        return std::nullopt;
    qulonglong n = 0;
    for (const QChar c : text) {
        const qsizetype digit = KeyAlphabet.indexOf(c);
        if (digit < 0)
            return std::nullopt;
        n = n * 31 + qulonglong(digit);
    }
    return n;
}

// The loop stops before the last character, so "0000" gives "0" rather than an empty string.
QString WithoutLeadingZeros(const QString& partNo)
{
    qsizetype i = 0;
    while (i + 1 < partNo.size() && partNo.at(i) == QLatin1Char('0'))
        ++i;
    return partNo.mid(i);
}

// ---- loading -------------------------------------------------------------------------------------

SimCatalogue::SimCatalogue(const pardex::TableSource& source)
{
    // Loads with the site's settings, except that the folder is cleared so that only the given
    // table source is read.
    pardex::CatalogueLoadOptions options = pardex::CatalogueLoadOptions::FromSettings(pardex::SiteSettings::Current());
    options.ProgramFolder.clear(); // no offline archives
    const pardex::CatalogueLoader loader(source, options);
    // Step 2 runs on the catalogue that step 1 filled. The descriptions object is created only
    // afterwards because it reads the loaded tables.
    loader.LoadStep1(m_catalogue);
    loader.LoadStep2(m_catalogue);
    m_english = std::make_unique<pardex::ProductDescriptions>(m_catalogue, 4);
    // Membership tests build their table's index on first use; the server answers on several
    // threads, so the indexes of the tables it tests are built here, before any request.
    for (const QStringView name : {u"LBStartIDCode", u"PartNo_AppDepot", u"BNN_ID"})
        m_catalogue.Table(name).Contains(u"");

    // QHash::insert replaces, so if a part number occurs twice, the later length range is the one
    // kept.
    for (const pardex::XLengthInfo& info : m_catalogue.XLengthInfos)
        m_lengths.insert(info.PartNo, info);

    const pardex::CatalogueTable& partNos = m_catalogue.Table(u"PARTNO_");
    const pardex::CatalogueTable& types = m_catalogue.Table(u"TYPE_");
    const pardex::CatalogueTable& hasAcc = m_catalogue.Table(u"HASACC_");
    for (const QString& column : {QStringLiteral("SIG_"), QStringLiteral("PIC_"), QStringLiteral("SYM_")}) {
        const pardex::CatalogueTable& media = m_catalogue.Table(column);
        for (qsizetype line = 1; line < media.Count() && line < partNos.Count(); ++line)
            if (!media.Line(line).isEmpty())
                m_lineByMedia.insert(column + u':' + media.Line(line), line); // later duplicates keep the first
    }
    // Lines are visited in ascending order, so each list appended below stays in catalogue order,
    // which Accessories and AccessoryOf rely on.
    for (qsizetype line = 1; line < partNos.Count(); ++line) {
        const QString& partNo = partNos.Line(line);
        if (partNo.isEmpty())
            continue;
        m_lineByPartNo.insert(partNo, line);
        const QString& typeCode = types.Line(line);
        // Four blanks mark a length template. Templates cannot be found by exact code and are
        // matched later by ProductForTypeCode.
        if (typeCode.contains(QLatin1String("    ")))
            m_lengthTemplates.append(line);
        else
            m_lineByTypeCode.insert(WithoutBlanks(typeCode), line); // later duplicates keep the first
        // Only products flagged HASACC_ offer fit keys, so AccessoryOf can only ever return
        // flagged products.
        if (!hasAcc.Line(line).isEmpty()) {
            for (const QString& key : FitKeys(typeCode))
                m_ownersByKey[key].append(line);
        }
        // Every line, flagged or not, is tested as an accessory; most type codes yield nullopt.
        if (const std::optional<AccessoryTarget> target = AccessoryTargetOf(typeCode)) {
            for (const QString& key : target->Keys)
                m_accessoriesByKey[key].append({line, target->Group, target->SubGroup});
        }
    }
}

// ---- products ------------------------------------------------------------------------------------

std::optional<QString> SimCatalogue::MediaDescription(const QString& column, const QString& id) const
{
    const auto it = m_lineByMedia.constFind(column + u':' + id);
    if (it == m_lineByMedia.cend())
        return std::nullopt;
    // The description comes from the XYNO_ code on the line of the first product that holds the
    // media id.
    return m_english->ForDescCode(m_catalogue.Table(u"XYNO_").Line(*it));
}

SimProduct SimCatalogue::ProductAt(qsizetype line) const
{
    SimProduct p;
    p.PartNo = m_catalogue.Table(u"PARTNO_").Line(line);
    p.TypeCode = m_catalogue.Table(u"TYPE_").Line(line);
    p.Kind = m_catalogue.Table(u"BTN_").Line(line);
    p.PackingUnit = m_catalogue.Table(u"PACKINGUNIT_").Line(line);
    p.HasAccessories = !m_catalogue.Table(u"HASACC_").Line(line).isEmpty();
    // ProductAt does no range check; callers pass only lines taken from the indexes or the
    // template list.
    p.Description = m_english->ForDescCode(m_catalogue.Table(u"XYNO_").Line(line));

    // Lead time, stock and price follow from the part number n, so that they never change:
    //   ordinary products: 1 + n mod 3 working days, stock 10 + 10 × (n mod 10), price 5 + (n mod 997) / 4;
    //   length-configurable products: 5 days (made to length: no stock), price 20 + (n mod 499) / 2;
    //   configurable products: 8 days (assembled to order: no stock), price 800 + n mod 500;
    //   digital products: dispatched the same day, price 99.
    const qulonglong n = PartNumberValue(p.PartNo);
    // Kinds are tested in this order, and any kind not listed, the empty one included, gets the
    // ordinary rule. Worked example for n = 163489: lead 1 + 1 = 2 days, stock 10 + 10 × 9 = 100,
    // price 5 + 978 / 4 = 249.5.
    if (p.Kind == QLatin1String("F")) {
        p.LeadDays = 8;
        // Made-to-order and digital products get the largest int as stock, so any quantity is
        // counted as in stock.
        p.Stock = std::numeric_limits<int>::max();
        p.Price = 800 + double(n % 500);
    } else if (p.Kind == QLatin1String("X") || p.Kind == QLatin1String("L") || p.Kind == QLatin1String("R")) {
        p.LeadDays = 5;
        p.Stock = std::numeric_limits<int>::max();
        p.Price = 20 + double(n % 499) / 2;
    } else if (p.Kind == QLatin1String("HGO") || p.Kind == QLatin1String("FDT")) {
        p.LeadDays = 0;
        p.Stock = std::numeric_limits<int>::max();
        p.Price = 99;
    } else {
        p.LeadDays = 1 + int(n % 3);
        p.Stock = 10 + 10 * int(n % 10);
        p.Price = 5 + double(n % 997) / 4;
    }
    const auto length = m_lengths.constFind(p.PartNo);
    // Only part numbers listed in XLengthInfos get a range; for the others the three fields stay
    // empty, which TopFeatures and Documents read as not length-configurable.
    if (length != m_lengths.cend()) {
        p.MinLength = length->MinLength;
        p.MaxLength = length->MaxLength;
        p.Unit = length->Unit;
    }
    return p;
}

std::optional<SimProduct> SimCatalogue::Product(const QString& partNo) const
{
    const auto it = m_lineByPartNo.constFind(partNo.trimmed());
    if (it == m_lineByPartNo.cend())
        return std::nullopt;
    return ProductAt(*it);
}

std::optional<SimProduct> SimCatalogue::ProductForTypeCode(const QString& typeCode) const
{
    // First tries the normalised code, with blanks and case ignored. Only if that fails does it
    // scan the templates.
    const QString code = WithoutBlanks(typeCode);
    if (code.isEmpty())
        return std::nullopt;
    const auto it = m_lineByTypeCode.constFind(code);
    if (it != m_lineByTypeCode.cend())
        return ProductAt(*it);

    // Template matching uses the trimmed code with its inner blanks kept, so blanks inside the
    // code matter here.
    const QString upper = typeCode.trimmed().toUpper();
    const pardex::CatalogueTable& types = m_catalogue.Table(u"TYPE_");
    // Templates are tried in catalogue order. The first one whose head and tail match and whose
    // range contains the length wins; a matching template with the wrong range lets the scan
    // continue.
    for (const qsizetype line : m_lengthTemplates) {
        const QString& pattern = types.Line(line);
        const qsizetype hole = pattern.indexOf(QLatin1String("    "));
        const QString head = pattern.left(hole).toUpper();
        const QString tail = pattern.mid(hole + 4).toUpper();
        // Example: template "XYZ-20-    -A" and input "xyz-20-150-a" give head "XYZ-20-", tail
        // "-A" and the length text "150". The size test rules out an empty middle.
        if (upper.size() <= head.size() + tail.size() || !upper.startsWith(head) || !upper.endsWith(tail))
            continue;
        bool ok = false;
        const double length = upper.mid(head.size(), upper.size() - head.size() - tail.size()).toDouble(&ok);
        if (!ok)
            continue;
        SimProduct p = ProductAt(line);
        bool minOk = false, maxOk = false;
        const double min = p.MinLength.toDouble(&minOk);
        const double max = p.MaxLength.toDouble(&maxOk);
        // A template whose range is missing or not numeric never matches.
        if (minOk && maxOk && length >= min && length <= max)
            return p;
    }
    return std::nullopt;
}

std::optional<SimIdCode> SimCatalogue::IdCode(const QString& part1, const QString& part2) const
{
    const QString code = WithoutBlanks(part1);
    // At least two start characters and one digit are needed.
    if (code.size() < 3)
        return std::nullopt;
    // The program adds start codes of its own to LBStartIDCode; the service knows only the table's.
    const QString start = code.left(2);
    if (!m_catalogue.Table(u"LBStartIDCode").Contains(start)
        || pardex::CatalogueLoader::LBStartIDCodeExtras().contains(start, Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    // The number runs from the third character to the first dash; later dashes belong to the
    // options. Example: "AB37-X1" gives number "37" and options "X1".
    const QString number = code.mid(2, dash < 0 ? -1 : dash - 2);
    const QString options = dash < 0 ? QString() : code.mid(dash + 1);
    // A trailing dash with nothing after it is rejected, not treated as having no options.
    if (dash >= 0 && options.isEmpty())
        return std::nullopt;
    // Lower case cannot occur here because WithoutBlanks upper-cased the code.
    for (const QChar c : options) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'))
            return std::nullopt; // "," and the rest are not known to the service
    }
    // A leading '0' would be a second spelling of the same value, since '0' is digit zero;
    // rejecting it keeps one spelling per part number. An empty number fails in FromBase31.
    if (number.startsWith(QLatin1Char('0')))
        return std::nullopt;
    const std::optional<qulonglong> value = FromBase31(number);
    if (!value)
        return std::nullopt;
    const QString partNo = QString::number(*value);
    const auto it = m_lineByPartNo.constFind(partNo);
    // The decoded number must be a product of kind "F". For "AB37-X1" it is part number "100".
    if (it == m_lineByPartNo.cend() || m_catalogue.Table(u"BTN_").Line(*it) != QLatin1String("F"))
        return std::nullopt;

    SimIdCode id;
    id.Part1 = code;
    id.Part2 = part2.trimmed().toUpper();
    // Optimal is padded to ten digits ("100" gives "0000000100"); the parameters keep the unpadded
    // number: "PARTNO=100;OPTIONS=X1".
    id.Optimal = partNo.rightJustified(10, QLatin1Char('0'));
    id.Variant = id.Optimal;
    id.CadParameters = QStringLiteral("PARTNO=%1;OPTIONS=%2").arg(partNo, options);
    if (!id.Part2.isEmpty())
        id.CadParameters += QStringLiteral(";LINE2=") + id.Part2;
    return id;
}

QString SimCatalogue::PartNoForOrderId(const QString& orderId) const
{
    // Example: "c163489-2" is upper-cased, loses "C" and then "-2", leaving "163489".
    QString id = orderId.trimmed().toUpper();
    if (!id.startsWith(QLatin1Char('C')))
        return {};
    id.remove(0, 1);
    // Only a single-digit suffix 1 to 4 is dropped, and only after at least one character. "-5"
    // stays and then fails the digit check.
    if (id.size() > 2 && id.at(id.size() - 2) == u'-' && id.back() >= u'1' && id.back() <= u'4')
        id.chop(2);
    // Digits only and no leading zero, so the text must equal a stored part number exactly.
    if (id.isEmpty() || id.startsWith(QLatin1Char('0'))
        || !std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    const auto it = m_lineByPartNo.constFind(id);
    if (it == m_lineByPartNo.cend())
        return {};
    const QString& kind = m_catalogue.Table(u"BTN_").Line(*it);
    const bool digital = kind == QLatin1String("HGO") || kind == QLatin1String("FDT");
    // Digital kinds pass on their own; every other product must also be listed in PartNo_AppDepot.
    if (!digital && !m_catalogue.Table(u"PartNo_AppDepot").Contains(id))
        return {};
    return id;
}

std::optional<SimProductKey> SimCatalogue::ProductKey(const QString& key) const
{
    const QString k = key.trimmed().toUpper();
    if (!IsValidProductKey(k))
        return std::nullopt;
    // Characters 5 to 10 (indices 4 to 9) are six base-31 digits. Leading '0's are allowed here:
    // "000037" gives part number "100".
    const std::optional<qulonglong> value = FromBase31(QStringView(k).mid(4, 6));
    if (!value)
        return std::nullopt;
    const QString partNo = QString::number(*value);
    const auto it = m_lineByPartNo.constFind(partNo);
    if (it == m_lineByPartNo.cend())
        return std::nullopt;
    SimProductKey match;
    match.Key = k;
    match.PartNo = partNo;
    // For a configurable product, the first two key characters plus the number in base 31 without
    // padding: "XY" + "37" for part 100. Otherwise the plain part number. Input2 stays empty.
    match.Input1 = m_catalogue.Table(u"BTN_").Line(*it) == QLatin1String("F") ? k.left(2) + Base31(*value) : partNo;
    return match;
}

// ---- derived answers -----------------------------------------------------------------------------

QList<SimFeature> SimCatalogue::TopFeatures(const SimProduct& product, const QString& language) const
{
    const bool german = language.startsWith(QLatin1String("de"), Qt::CaseInsensitive);
    const auto name
        = [german](const char* en, const char* de) { return german ? QString::fromUtf8(de) : QString::fromUtf8(en); };
    // Example: "KVRA-32-150-PPV" gives series "KVRA", size "32" and design "150-PPV". Missing
    // segments come out empty through QStringList::value.
    QStringList segments = product.TypeCode.split(QLatin1Char('-'));
    const QString series = segments.value(0);
    const QString size = segments.value(1).trimmed();
    segments = segments.mid(2);
    // Blank segments, such as a template's placeholder, are dropped so the design does not hold
    // empty pieces.
    segments.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });

    QString ordering;
    // First match wins: kind "F" before the length range, so a configurable product with a range
    // is still shown as configurable.
    if (product.Kind == QLatin1String("F"))
        ordering = name("configurable (ID code)", "konfigurierbar (Identcode)");
    else if (!product.MinLength.isEmpty())
        ordering = name("length to order", "Länge nach Wahl") + QStringLiteral(": ") + product.MinLength
            + QStringLiteral(" … ") + product.MaxLength + QLatin1Char(' ') + product.Unit;
    else if (product.Kind == QLatin1String("HGO") || product.Kind == QLatin1String("FDT"))
        ordering = name("digital product", "digitales Produkt");
    else
        ordering = name("standard product", "Standardprodukt");

    // Always the same five features in this order; a value may be empty.
    return {
        {name("Series", "Baureihe"), series},
        {name("Size", "Baugröße"), size},
        {name("Design", "Ausführung"), segments.join(QLatin1Char('-'))},
        {name("Packaging unit", "Verpackungseinheit"), product.PackingUnit},
        {name("Ordering", "Bestellart"), ordering},
    };
}

QList<SimDocument> SimCatalogue::Documents(const SimProduct& product) const
{
    // Every product has English and Chinese operating instructions. Products sold off the shelf
    // (not configurable, not digital) also have German instructions and German assembly
    // instructions, and French instructions.
    const QString p = product.PartNo;
    const auto doc = [&p](const char* lngid, const char* suffix) {
        return SimDocument {QString::fromLatin1(lngid), QStringLiteral("docs/%1_%2.pdf").arg(p, QLatin1String(suffix))};
    };
    // An empty kind or a known length range counts as off the shelf; configurable and digital
    // kinds without a range do not.
    const bool offTheShelf = product.Kind.isEmpty() || !product.MinLength.isEmpty();
    // Order: English first, then any German and French documents, Chinese last. Paths take the
    // form "docs/<part number>_<suffix>.pdf".
    QList<SimDocument> docs {doc("ENGB", "engb")};
    if (offTheShelf)
        docs << doc("DE", "de") << doc("DE", "de_2") << doc("FR", "fr");
    docs << doc("ZHCN", "zhcn");
    return docs;
}

QStringList SimCatalogue::FitKeys(const QString& typeCode) const
{
    const QStringList segments = typeCode.split(QLatin1Char('-'));
    QStringList keys;
    // The series key uses the size segment untrimmed; it is skipped only if that segment is blank.
    if (segments.size() >= 2 && !segments[1].trimmed().isEmpty())
        keys << Key(segments[0], segments[1]);
    // Only the first port-thread segment after the series counts, and the size segment is checked
    // too: "ABC-1/8-6" yields "ABC|1/8" and "THREAD|1/8".
    for (const QString& s : segments.mid(1)) {
        if (PortThreads.contains(s)) {
            keys << Key(QStringLiteral("THREAD"), s);
            break;
        }
    }
    return keys;
}

std::optional<SimCatalogue::AccessoryTarget> SimCatalogue::AccessoryTargetOf(const QString& typeCode) const
{
    const QStringList s = typeCode.split(QLatin1Char('-'));
    if (s.size() < 2)
        return std::nullopt;
    const QString& series = s[0];
    AccessoryTarget t;
    static const QStringList mounts {QStringLiteral("HBX"), QStringLiteral("FBX"), QStringLiteral("SBX"),
        QStringLiteral("ZBX"), QStringLiteral("LBX"), QStringLiteral("GBX"), QStringLiteral("ABX")};
    static const QStringList grippers {
        QStringLiteral("GPX"), QStringLiteral("GRX"), QStringLiteral("GWX"), QStringLiteral("GDX")};
    static const QStringList rodSeries {QStringLiteral("KVRA"), QStringLiteral("KVRZ"), QStringLiteral("KPZ"),
        QStringLiteral("MZN"), QStringLiteral("TRBO")};

    // The branches are tried in order, and the first match decides. DSX and SMBX compare the
    // series exactly; SGX and QSV accept any series starting with those letters.
    if (series == QLatin1String("DSX") && s.size() >= 3) {
        t.Group = SparePartGroup; // seal kits are listed directly in the group
        // A DSX code names the series and size it fits in its second and third segments.
        t.Keys << Key(s[1], s[2]);
    } else if (series == QLatin1String("EAMX")) {
        // EAMX-EZR45-EMX60-A: the axis and its size run together.
        const QString& axis = s[1];
        qsizetype split = 0;
        // Splits at the first digit: "EZR45" gives "EZR|45". No leading letters, or no digits,
        // gives nullopt.
        while (split < axis.size() && !axis.at(split).isDigit())
            ++split;
        if (split == 0 || split == axis.size())
            return std::nullopt;
        t.Group = MountingGroup;
        t.SubGroup = QStringLiteral("Motor mounting kits");
        t.Keys << Key(axis.left(split), axis.mid(split));
    } else if (grippers.contains(series) && s.size() >= 4 && s[1] == QLatin1String("A")) {
        t.Group = MountingGroup;
        t.SubGroup = QStringLiteral("Gripper accessories");
        // Gripper accessories have "A" as their second segment and the fitting size in the fourth.
        t.Keys << Key(series, s[3]);
    } else if (mounts.contains(series)) {
        // HBX-32, HBX-32-R3 (ISO cylinders), HBX-16-KPZ, HBX-16-MZN-V.
        const QString family = s.value(2);
        t.Group = MountingGroup;
        t.SubGroup = QStringLiteral("Mountings");
        // Without a KPZ or MZN family, a mounting fits both ISO families at size s[1].
        if (family == QLatin1String("KPZ") || family == QLatin1String("MZN"))
            t.Keys << Key(family, s[1]);
        else
            t.Keys << Key(QStringLiteral("KVRA"), s[1]) << Key(QStringLiteral("KVRZ"), s[1]);
    } else if (series.startsWith(QLatin1String("SGX"))) {
        t.Group = MountingGroup;
        t.SubGroup = QStringLiteral("Piston-rod attachments");
        // Every bore whose rod thread equals s[1] adds one key per rod series: "M10X1,25" matches
        // bores 25 and 32, so 10 keys. An unknown thread adds none.
        for (int bore : {8, 10, 12, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200}) {
            if (RodThreadOfBore(bore) == s[1]) {
                for (const QString& cylinder : rodSeries)
                    t.Keys << Key(cylinder, QString::number(bore));
            }
        }
    } else if (series == QLatin1String("SMBX") && s.size() >= 3) {
        // SMBX-8-32 (profile cylinders), SMBX-8-32-Z (tie-rod), SMBX-8-16-R (round).
        const QString shape = s.value(3);
        t.Group = MountingGroup;
        t.SubGroup = QStringLiteral("Sensor brackets");
        // The shape suffix selects the cylinder families; the third segment is the bore.
        if (shape == QLatin1String("Z"))
            t.Keys << Key(QStringLiteral("KVRZ"), s[2]);
        else if (shape == QLatin1String("R"))
            t.Keys << Key(QStringLiteral("MZN"), s[2]) << Key(QStringLiteral("TRBO"), s[2]);
        else
            t.Keys << Key(QStringLiteral("KVRA"), s[2]) << Key(QStringLiteral("KPZ"), s[2]);
    } else if (series.startsWith(QLatin1String("QSV")) && PortThreads.contains(s[1])) {
        t.Group = FittingGroup;
        t.SubGroup = QStringLiteral("Push-in fittings ") + series;
        t.Keys << Key(QStringLiteral("THREAD"), s[1]);
    }
    // A branch that matched but produced no keys, and any unmatched series, both give nullopt.
    if (t.Keys.isEmpty())
        return std::nullopt;
    return t;
}

QList<SimAccessoryGroup> SimCatalogue::Accessories(const SimProduct& product) const
{
    if (!product.HasAccessories)
        return {};
    QList<AccessoryEntry> entries;
    // A product offering several keys can reach the same accessory more than once. Sorting by line
    // puts those duplicates next to each other.
    for (const QString& key : FitKeys(product.TypeCode))
        entries += m_accessoriesByKey.value(key);
    std::sort(entries.begin(), entries.end(),
        [](const AccessoryEntry& a, const AccessoryEntry& b) { return a.Line < b.Line; });

    const pardex::CatalogueTable& partNos = m_catalogue.Table(u"PARTNO_");
    QList<SimAccessoryGroup> groups;
    // Groups are listed in this fixed order, whatever order the entries have.
    for (const QString& groupName : {MountingGroup, FittingGroup, SparePartGroup}) {
        SimAccessoryGroup group;
        group.Name = groupName;
        qsizetype previous = -1;
        for (const AccessoryEntry& e : entries) {
            // One accessory line always carries the same group, so comparing with the previous
            // line drops duplicates that sorting made adjacent.
            if (e.Group != groupName || e.Line == previous)
                continue;
            previous = e.Line;
            const QString& partNo = partNos.Line(e.Line);
            if (e.SubGroup.isEmpty()) {
                group.PartNos << partNo;
                continue;
            }
            auto sub = std::find_if(group.Groups.begin(), group.Groups.end(),
                [&](const SimAccessoryGroup& g) { return g.Name == e.SubGroup; });
            // Sub-groups appear in the order their first accessory line appears.
            if (sub == group.Groups.end()) {
                group.Groups.append(SimAccessoryGroup {e.SubGroup, {}, {}});
                sub = group.Groups.end() - 1;
            }
            sub->PartNos << partNo;
        }
        // Groups left empty are omitted, so the result may be empty even for a product with
        // HASACC_.
        if (!group.PartNos.isEmpty() || !group.Groups.isEmpty())
            groups.append(group);
    }
    return groups;
}

QList<SimProduct> SimCatalogue::AccessoryOf(const QString& partNo) const
{
    const auto it = m_lineByPartNo.constFind(partNo.trimmed());
    if (it == m_lineByPartNo.cend())
        return {};
    // Reverses Accessories: the accessory's own fit keys are looked up among the keys that owners
    // offer.
    const std::optional<AccessoryTarget> target = AccessoryTargetOf(m_catalogue.Table(u"TYPE_").Line(*it));
    if (!target)
        return {};
    QList<qsizetype> lines;
    for (const QString& key : target->Keys)
        lines += m_ownersByKey.value(key);
    std::sort(lines.begin(), lines.end());
    // An owner reached through several keys is listed once; sorting first makes std::unique see
    // the repeats next to each other.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QList<SimProduct> owners;
    owners.reserve(lines.size());
    for (const qsizetype line : lines)
        owners.append(ProductAt(line));
    return owners;
}

} // namespace sim
