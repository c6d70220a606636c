/*
 * Builds the web addresses the detail view links to, from a LinkContext (site bases, locale paths,
 * tracking text, service user) and a LinkProduct (part number, kind, type code, catalogue flags).
 * LinkContext::From fills the context once per language and site, and it picks the new or legacy
 * site layout by language position and the current day. Most builders then branch on NewSite, the
 * order kind, an app code and the entered ident codes. Reliability data sheets of the configurable
 * part resolve through a prefix table read once from a resource. Part numbers and codes are
 * URL-encoded before they enter an address.
 */
#include "detail/LinkBuilder.h"

#include "catalogue/Catalogue.h"
#include "search/TextOps.h"
#include "services/UrlEncoding.h"

#include <QFile>

#include <algorithm>

namespace pardex {

namespace {

// A value placed into a query: UrlEncode, but a "," stays (lengths with a decimal comma, lists).
// A comma has no meaning in a query value, so it cannot break the address.
QString QueryValue(const QString& text)
{
    // Example: a length "12,5" stays "12,5" rather than becoming "12%2C5".
    QString out = UrlEncode(text);
    out.replace(QLatin1String("%2C"), QLatin1String(","));
    return out;
}

// Compares exactly and case-sensitively against each listed text; an empty list gives false.
bool IsOneOf(const QString& kind, std::initializer_list<const char*> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == QLatin1String(k); });
}

bool IsLengthKind(const QString& kind)
{
    // These are the kinds whose type code takes a length through FillLength, and whose basket line
    // carries the length instead of ident codes.
    return IsOneOf(kind, {"X", "L", "R"});
}

// Country/language path of the builder's loc argument.
QString PathOf(const LinkContext& c, const QString& loc)
{
    // An empty loc falls back to the context's own path; otherwise loc is a locale code that is
    // converted by CountryLanguagePathOf.
    return loc.isEmpty() ? c.CountryLanguagePath : CountryLanguagePathOf(loc);
}

QString LegacyBase(const LinkContext& c, const QString& loc)
{
    // The legacy layout puts the raw locale code after "cat/", not the country/language path.
    return c.SiteBase + QLatin1String("cat/") + loc + QLatin1Char('/');
}

QString ProductBase(const LinkContext& c, const QString& path, const QString& partNo)
{
    // Gives the new-site product page as base + country/language path + "/a/" + the encoded part
    // number + "/". Callers append their own query.
    return c.SiteBase + path + QLatin1String("/a/") + UrlEncode(partNo) + QLatin1Char('/');
}

// The type code with the length built in, for kinds X, L and R.
QString TypeCodeWithLength(const QString& typeCode, const QString& length)
{
    return FillLength(typeCode, length);
}

// Upper case without white space: the comparison form of the reliability mapping.
QString NormalisedIdCode(QStringView text)
{
    // With this form, " ab 12 " and "AB12" compare equal both when the table is parsed and when a
    // code is looked up.
    return StripBlanks(text).toUpper();
}

// Removes "-", "/", " ", ".", "," for the matchcode comparison.
QString MatchcodeForm(const QString& text)
{
    // Example: "AB-12/3.4" and "AB 12 3,4" both become "AB1234" and so match.
    QString out;
    out.reserve(text.size());
    for (QChar ch : text)
        if (ch != u'-' && ch != u'/' && ch != u' ' && ch != u'.' && ch != u',')
            out += ch;
    return out;
}

// Pairs a product-family menu item name with the category number that CategoryLink-style lookups
// return for it.
struct FamilyItem {
    const char16_t* Name;
    int Category;
};

// The array order is the order of ProductFamilyMenuItems, and a lookup returns the first entry
// with a matching name.
constexpr FamilyItem ProductFamilies[] = {
    {u"PFCylMetr", 215},
    {u"PFGuidedDrives", 219},
    {u"PFSwivel", 217},
    {u"PFRodless", 216},
    {u"PFGreifer", 227},
    {u"PF_Vakuumerz", 112},
    {u"PF_VakuumGreifer", 113},
    {u"PFElectricalValves", 115},
    {u"PFManualValves", 116},
    {u"PFMediaValves", 21},
    {u"PF_Ventilinsel", 172},
    {u"PFIndSensors", 129},
    {u"PFTubes", 314},
    {u"PFFittings", 447},
    // "Approvals for.."
    {u"ApprovalsValves", 23},
    {u"ApprovalsPneumaticDrives", 135},
    {u"PFSensors", 26},
    {u"PFAirPrep", 31},
};

} // namespace

// Language positions 1–34, 36–50 and 52–64 always use the new site. Positions 0 and 35, and
// separately 51, use it only up to a fixed day each. Every other position uses the legacy layout.
bool UsesNewSite(int position, QDate today)
{
    if ((position >= 1 && position <= 34) || (position >= 36 && position <= 50) || (position >= 52 && position <= 64))
        return true;
    if (position == 0 || position == 35)
        return today <= QDate(2023, 3, 1);
    if (position == 51)
        return today <= QDate(2023, 11, 30);
    return false;
}

QString StripBlanks(QStringView text)
{
    // Drops every character that QChar::isSpace reports, tabs and line breaks included, and copies
    // surrogate pairs whole so no character outside the basic plane is split.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // No white-space character lies outside the basic plane.
            out += ch;
            out += text.at(++i);
        } else if (!ch.isSpace()) {
            out += ch;
        }
    }
    return out;
}

QString CountryLanguagePathOf(QStringView localeCode)
{
    // A code shorter than two characters gives an empty path. Otherwise the last two characters
    // become the country and the first two the language, so "de_DE" becomes "DE/de".
    if (localeCode.size() < 2)
        return QString();
    return localeCode.right(2).toString() + QLatin1Char('/') + localeCode.left(2).toString();
}

LinkContext LinkContext::From(const LanguageValues& language, const SiteSettings& site, ProductRange range, QDate today,
    const QLocale& userLocale)
{
    // Copies the language and site values. The service user depends on the product range, and any
    // range other than EU and US takes the world user.
    LinkContext c;
    c.SiteBase = language.SiteBase;
    c.LocaleCode = language.LocalePath;
    c.CountryLanguagePath = CountryLanguagePathOf(language.LocalePath);
    c.LegacyLanguageCode = language.ShortLanguage;
    c.InternalLocale = language.ServiceLocale;
    c.TrackingId = language.TrackingId;
    c.TrackingSuffix = language.TrackingSuffix;
    c.TrackingQuery = language.TrackingQuery;
    switch (range) {
    case ProductRange::EU:
        c.ServiceUser = site.ServiceUserEurope;
        break;
    case ProductRange::US:
        c.ServiceUser = site.ServiceUserAmerica;
        break;
    default:
        c.ServiceUser = site.ServiceUserWorld;
        break;
    }
    c.NewSite = UsesNewSite(language.Position, today);
    // A decimal point that is not exactly one character falls back to '.'. BasketLink uses this
    // character in place of '.' in lengths.
    const QString separator = userLocale.decimalPoint();
    c.DecimalSeparator = separator.size() == 1 ? separator.at(0) : QChar(u'.');
    c.FileServerBase = site.FileServerBase;
    c.InternalCadBase = site.InternalCadBase;
    c.SalesPlatformBase = site.SalesPlatformBase;
    c.AppStoreBase = site.AppStoreBase;
    c.EplanPortalBase = site.EplanPortalBase;
    c.FioriLaunchpadBase = site.FioriLaunchpadBase;
    c.DocumentSearchUrl = site.DocumentSearchUrl;
    c.LanguagePosition = language.Position;
    return c;
}

LinkProduct LinkProduct::Of(const Catalogue& catalogue, const ProductList& list, const QString& partNo)
{
    return Of(catalogue, FindProductByPartNo(list, partNo), partNo);
}

LinkProduct LinkProduct::Of(const Catalogue& catalogue, const ProductRecord* row, const QString& partNo)
{
    // Without a row, only PartNo and the catalogue-derived flags are set, and Kind, TypeCode and
    // InCatalogue keep their defaults.
    LinkProduct p;
    p.PartNo = partNo;
    if (row) {
        p.Kind = row->OrderKind;
        p.TypeCode = row->TypeCode;
        // Additional and outdated products have rows but no catalogue entry.
        p.InCatalogue = row->OrderKind != QLatin1String("A") && row->OrderKind != QLatin1String("O");
    }
    p.Outdated = catalogue.IsOutdatedProduct(partNo);
    p.IdCodeTool = catalogue.IsIDCodeToolProduct(partNo);
    // The RelDataSheet table is only read when the catalogue has it.
    p.ReliabilityListed = catalogue.HasTable(u"RelDataSheet") && catalogue.Table(u"RelDataSheet").Contains(partNo);
    return p;
}

// ---- reliability references ----------------------------------------------------------------------

ReliabilityReferences ReliabilityReferences::Parse(QStringView text, int* skippedLines)
{
    // Each line that is neither blank nor a comment must split on tabs into exactly three
    // non-empty fields: an ident-code prefix, the reference part number and a second text. Any
    // other line only raises the skipped count.
    ReliabilityReferences r;
    int skipped = 0;
    for (QStringView line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // SkipEmptyParts makes a run of tabs act as one separator, so "A\t\tB\tC" still gives
        // three fields.
        const QList<QStringView> fields = line.split(u'\t', Qt::SkipEmptyParts);
        if (fields.size() != 3 || NormalisedIdCode(fields[0]).isEmpty() || fields[1].trimmed().isEmpty()
            || fields[2].trimmed().isEmpty()) {
            ++skipped;
            continue;
        }
        r.m_entries.append(Entry {NormalisedIdCode(fields[0]),
            ReliabilityReference {fields[1].trimmed().toString(), fields[2].trimmed().toString()}});
    }
    // Longer prefixes come first, so Find's first hit is the most specific one. For example, with
    // prefixes "AB12" and "AB", the code "AB123" maps to "AB12". stable_sort keeps file order
    // among prefixes of equal length.
    std::stable_sort(r.m_entries.begin(), r.m_entries.end(),
        [](const Entry& a, const Entry& b) { return a.Prefix.size() > b.Prefix.size(); });
    if (skippedLines)
        *skippedLines = skipped;
    return r;
}

const ReliabilityReferences& ReliabilityReferences::Builtin()
{
    // The table is built on the first call only. A missing resource gives an empty table, after
    // which every Find returns nullopt.
    static const ReliabilityReferences builtin = [] {
        QFile file(QStringLiteral(":/site/reliability.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return ReliabilityReferences();
        return Parse(QString::fromUtf8(file.readAll()));
    }();
    return builtin;
}

std::optional<ReliabilityReference> ReliabilityReferences::Find(QStringView idCode1) const
{
    // The input is normalised the same way as the prefixes, so an empty or all-blank code never
    // matches.
    const QString id = NormalisedIdCode(idCode1);
    if (id.isEmpty())
        return std::nullopt;
    for (const Entry& e : m_entries)
        if (id.startsWith(e.Prefix))
            return e.Reference;
    return std::nullopt;
}

// ---- builders ------------------------------------------------------------------------------------

QString DocumentationLink(const LinkContext& c, const QString& partNo, const QString& loc, bool outdated)
{
    // Outdated products get a static page on the file server whatever the site layout. Otherwise
    // the new site opens the product page with its catalogue PDF shown, and the legacy layout uses
    // its documents page.
    if (outdated)
        return c.FileServerBase + QLatin1String("Public/PNEUMATIC/SOFTWARE_SERVICE/Documentation/") + UrlEncode(partNo)
            + QLatin1String(".html");
    if (c.NewSite)
        return ProductBase(c, PathOf(c, loc), partNo) + QLatin1String("?autoShowCatPDF=true") + c.TrackingSuffix;
    return LegacyBase(c, loc) + QLatin1String("KTL3WebDocuments.asp?part=") + UrlEncode(partNo) + c.TrackingSuffix;
}

QString DataSheetLink(const LinkContext& c, const QString& partNo, const QString& loc, bool outdated, bool asPdf)
{
    // asPdf changes only the legacy address; the outdated and new-site addresses ignore it.
    if (outdated)
        return c.FileServerBase + QLatin1String("Public/PNEUMATIC/SOFTWARE_SERVICE/DataSheet/") + UrlEncode(partNo)
            + QLatin1String(".html");
    if (c.NewSite)
        return c.SiteBase + PathOf(c, loc) + QLatin1String("/a/download-document/datasheet/") + UrlEncode(partNo)
            + QLatin1Char('/') + c.TrackingQuery;
    return LegacyBase(c, loc) + QLatin1String("KTL3WebDataSheet.asp?part=") + UrlEncode(partNo)
        + (asPdf ? QLatin1String("&pdf=true") : QLatin1String()) + c.TrackingSuffix;
}

QString ReliabilityDataSheetLink(const LinkContext& c, const LinkProduct& product, const QString& id1,
    const QString& loc, bool asPdf, const ReliabilityReferences& references)
{
    QString reference;
    // The configurable part number takes its reference part from the ident code through the prefix
    // table, while any other part must be listed and links to itself. In every other case the link
    // is empty, which SaveReliabilityDataSheet treats as having no data sheet.
    if (product.PartNo == ReliabilityConfigurablePartNo) {
        const std::optional<ReliabilityReference> found = references.Find(id1);
        if (!found)
            return QString();
        reference = found->PartNo;
    } else if (product.ReliabilityListed) {
        reference = product.PartNo;
    } else {
        return QString();
    }
    // Unlike most builders here, this one ignores NewSite and ends with TrackingQuery rather than
    // TrackingSuffix.
    return c.SiteBase + PathOf(c, loc)
        + (asPdf ? QLatin1String("/x/pdf-reliability-datasheet/") : QLatin1String("/x/reliability-datasheet/"))
        + UrlEncode(reference) + c.TrackingQuery;
}

QString ManualLink(
    const LinkContext& c, const LinkProduct& product, const QString& id1, const QString& id2, const QString& loc)
{
    const QString path = PathOf(c, loc);
    // An app code takes precedence, and the link becomes a site search for it. Otherwise, when
    // ident code 1 is entered, both codes go into the product page query (identCode2 possibly
    // empty) ahead of the support-portal tab.
    if (!product.AppCode.isEmpty())
        return c.SiteBase + path + QLatin1String("/search/?text=") + UrlEncode(product.AppCode) + c.TrackingSuffix;
    const QString tail
        = QStringLiteral("tab=SUPPORT_PORTAL&jumpToAnchor=true&supportPortalTab=technical_documentation");
    if (!id1.isEmpty())
        return ProductBase(c, path, product.PartNo) + QLatin1String("?identCode1=") + UrlEncode(id1)
            + QLatin1String("&identCode2=") + UrlEncode(id2) + QLatin1Char('&') + tail + c.TrackingSuffix;
    return ProductBase(c, path, product.PartNo) + QLatin1Char('?') + tail + c.TrackingSuffix;
}

QString AccessoriesLink(const LinkContext& c, const QString& partNo, const QString& loc)
{
    if (c.NewSite)
        return ProductBase(c, PathOf(c, loc), partNo) + QLatin1String("?tab=ACCESSORIES&jumpToAnchor=true")
            + c.TrackingSuffix;
    return LegacyBase(c, loc) + QLatin1String("KTL3WebAccessories.asp?part=") + UrlEncode(partNo) + c.TrackingSuffix;
}

QString ReverseAccessoriesLink(const LinkContext& c, const QString& partNo)
{
    return c.SiteBase + QLatin1String("cat/xktl/xktl.asp?xR=KTL3WebMainAccV1&xU=") + c.ServiceUser
        + QLatin1String("&xP=") + c.ServiceUser + QLatin1String("&Reverse=-1&xL=") + c.LegacyLanguageCode
        + QLatin1String("&CurrentNode=") + UrlEncode(partNo) + c.TrackingSuffix;
}

QString CadLink(const LinkContext& c, const LinkProduct& product, const QString& id1, const QString& id2,
    const QString& length, bool internal)
{
    // Products not marked as in the catalogue get an empty CAD link.
    if (!product.InCatalogue)
        return QString();
    QString ic1, ic2;
    // The ident-code part is filled as follows. With an app code, IDCODE1 is that app code. For
    // kind F, IDCODE1 is ident code 1 without blanks, and IDCODE2 is added only when id2 is
    // entered. For length kinds, IDCODE1 is the type code with the length filled in. Other kinds
    // send no code.
    if (!product.AppCode.isEmpty()) {
        ic1 = QLatin1String("&IDCODE1=") + UrlEncode(product.AppCode);
    } else if (product.Kind == QLatin1String("F")) {
        ic1 = QLatin1String("&IDCODE1=") + UrlEncode(StripBlanks(id1));
        if (!id2.isEmpty())
            ic2 = QLatin1String("&IDCODE2=") + UrlEncode(StripBlanks(id2));
    } else if (IsLengthKind(product.Kind)) {
        ic1 = QLatin1String("&IDCODE1=") + UrlEncode(TypeCodeWithLength(product.TypeCode, length));
    }
    // internal switches to the internal CAD host and the service locale; the part number and code
    // parts stay the same.
    if (internal)
        return c.InternalCadBase + c.InternalLocale + QLatin1String("/KTL3CAD2Internal/start.do?PartNo=")
            + UrlEncode(product.PartNo) + ic1 + ic2 + c.TrackingSuffix;
    return c.SiteBase + QLatin1String("cat/") + c.LocaleCode + QLatin1String("/KTL3WebCAD.asp?part=")
        + UrlEncode(product.PartNo) + ic1 + ic2 + c.TrackingSuffix;
}

QString PartImageLink(const LinkContext& c, const QString& partNo, PartImageType type)
{
    // Any type other than the two named ones gets the photo.
    QLatin1String name("photo");
    if (type == PartImageType::SymbolHiRes)
        name = QLatin1String("symbolhires");
    else if (type == PartImageType::LineDraw)
        name = QLatin1String("linedraw");
    return c.SiteBase + QLatin1String("cat/") + c.LocaleCode + QLatin1String("/KTL3PartImage.asp?part=")
        + UrlEncode(partNo) + QLatin1String("&type=") + name;
}

QString EplanLink(const LinkContext& c, const QString& partNo)
{
    return c.EplanPortalBase + QLatin1String("/part-details/ORV.") + UrlEncode(partNo);
}

bool IsCNumber(QStringView idCode)
{
    // Accepts "C" or "c" followed by digits, optionally ending in "-1" to "-4". "C123" and
    // "c123-4" pass, while "C-1" (nothing left after the suffix) and "C12-5" fail.
    if (idCode.size() < 2 || (idCode.front() != u'C' && idCode.front() != u'c'))
        return false;
    QStringView rest = idCode.mid(1);
    if (rest.size() >= 2 && rest.at(rest.size() - 2) == u'-' && rest.back() >= u'1' && rest.back() <= u'4')
        rest.chop(2);
    return !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

QString SparePartsLink(
    const LinkContext& c, const LinkProduct& product, const QString& id1, const QString& id2, const QString& loc)
{
    // The search text is the app code if there is one. For ident-code-tool products or C numbers
    // it is both ident codes joined by "|", and otherwise the part number. The raw loc goes after
    // "spc/".
    QString search;
    if (!product.AppCode.isEmpty())
        search = UrlEncode(product.AppCode);
    else if (product.IdCodeTool || IsCNumber(id1))
        search = UrlEncode(id1) + QLatin1Char('|') + UrlEncode(id2);
    else
        search = UrlEncode(product.PartNo);
    return c.SiteBase + QLatin1String("spc/") + loc + QLatin1String("/SparePartsCatalogue/?search=") + search
        + c.TrackingSuffix;
}

QString BasketLink(const LinkContext& c, const LinkProduct& product, const QString& quantity, const QString& id1,
    const QString& id2, const QString& length)
{
    // All three keys start out empty. They stay that way for products outside the catalogue and
    // for kinds not handled below, and kind F with an app code leaves out ic2_1.
    const QString base = BasketBase(c);
    QString keys = QLatin1String("&ic1_1=&ic2_1=&xm_1=");
    if (product.InCatalogue) {
        if (product.Kind == QLatin1String("F")) {
            if (!product.AppCode.isEmpty())
                keys = QLatin1String("&ic1_1=") + UrlEncode(product.AppCode) + QLatin1String("&xm_1=");
            else
                keys = QLatin1String("&ic1_1=") + UrlEncode(StripBlanks(id1)) + QLatin1String("&ic2_1=")
                    + UrlEncode(StripBlanks(id2)) + QLatin1String("&xm_1=");
        } else if (IsLengthKind(product.Kind)) {
            QString local = length;
            // The length is sent with the user's decimal separator, so "12.5" becomes "12,5" on a
            // comma locale, and QueryValue keeps that comma unencoded.
            local.replace(u'.', c.DecimalSeparator);
            keys = QLatin1String("&ic1_1=&ic2_1=&xm_1=") + QueryValue(local);
        } else if (IsOneOf(product.Kind, {"OID", "FDT", "HGO"})) {
            // For these kinds only the product's app code is sent, as ic1_1.
            keys = QLatin1String("&ic1_1=") + UrlEncode(product.AppCode) + QLatin1String("&xm_1=");
        }
    }
    return base + QLatin1String("/addtobasket/wrap?m_1=") + UrlEncode(product.PartNo) + QLatin1String("&q_1=")
        + UrlEncode(quantity) + keys + c.TrackingSuffix;
}

QString BasketBase(const LinkContext& c)
{
    // OnlineShop uses the site's own shop path; any other target uses the sales-platform base.
    return c.Basket == BasketTarget::OnlineShop ? c.SiteBase + QLatin1String("ols") : c.SalesPlatformBase;
}

QString CatalogueSearchLink(const LinkContext& c, const QString& key)
{
    return c.SiteBase + QLatin1String("cat/") + c.LocaleCode + QLatin1String("/search?query=") + UrlEncode(key);
}

QString SupportSearchLink(const LinkContext& c, const QString& text, const QString& loc)
{
    // The search text is form-encoded here, unlike the URL-encoded codes elsewhere, and the legacy
    // layout puts the raw loc after "net/".
    if (c.NewSite)
        return c.SiteBase + PathOf(c, loc) + QLatin1String("/search/?text=") + FormEncode(text)
            + QLatin1String("&tab=DOWNLOADS&supportPortalTab=technical_documentation") + c.TrackingSuffix;
    return c.SiteBase + QLatin1String("net/") + loc + QLatin1String("/SupportPortal/default.aspx?q=") + FormEncode(text)
        + c.TrackingSuffix;
}

QString OutdatedSupportLink(const LinkContext& c, const QString& partNo)
{
    // This always uses the new-site product page in the context's own path, whatever NewSite says.
    return ProductBase(c, c.CountryLanguagePath, partNo)
        + QLatin1String("?tab=DOWNLOADS&supportPortalTab=technical_documentation") + c.TrackingSuffix;
}

QString CompareLink(const LinkContext& c, const QStringList& partNos, const QString& loc, QChar separator)
{
    // Each part number is encoded on its own before the join, so the separator itself is never
    // encoded.
    QStringList encoded;
    encoded.reserve(partNos.size());
    for (const QString& p : partNos)
        encoded << UrlEncode(p);
    const QString list = encoded.join(separator);
    if (c.NewSite)
        return c.SiteBase + PathOf(c, loc) + QLatin1String("/article-comparison/?articles=") + list + c.TrackingSuffix;
    return LegacyBase(c, loc) + QLatin1String("KTL3WebPartCompare.asp?parts=") + list + c.TrackingSuffix;
}

QString CategoryLink(const LinkContext& c, const QString& categoryNumber)
{
    // No tracking text is appended to category links.
    return c.SiteBase + c.CountryLanguagePath + QLatin1String("/c/-id_pim") + UrlEncode(categoryNumber);
}

QString AppStoreLink(const LinkContext& c, const QString& appCode)
{
    // With an app code this is a site search for it; without one, it is the store's base address
    // followed by TrackingQuery.
    if (!appCode.isEmpty())
        return c.SiteBase + c.CountryLanguagePath + QLatin1String("/search/?text=") + UrlEncode(appCode)
            + c.TrackingSuffix;
    return c.AppStoreBase + c.TrackingQuery;
}

QString ProductPageLink(const LinkContext& c, const ProductPageInput& in)
{
    // Additional and outdated products use the row's own search link, or the spare-parts search
    // link when the row has none.
    if (in.Kind == QLatin1String("A") || in.Kind == QLatin1String("O"))
        return in.RowSearchLink.isEmpty() ? in.SparePartsSearchLink : in.RowSearchLink;

    // The search text t is overwritten step by step, so later rules win. It starts as the part
    // number. It becomes EditID1 when EditID1 equals the type code, ignoring "-", "/", " ", "."
    // and "," in matchcode mode. Next come both ident codes without blanks, then the type code
    // with length, and finally the bare type code for kind T or for a selected customer key
    // outside kind F.
    QString t = in.PartNo;
    const bool idIsTypeCode
        = in.Matchcode ? MatchcodeForm(in.EditID1) == MatchcodeForm(in.TypeCode) : in.EditID1 == in.TypeCode;
    if (idIsTypeCode)
        t = in.EditID1;
    if (in.EditID2Visible && !in.EditID2.isEmpty())
        t = StripBlanks(QString(in.EditID1 + QLatin1Char('|') + in.EditID2));
    if (in.LengthBoxVisible)
        t = TypeCodeWithLength(in.TypeCode, in.Length);
    if (in.Kind == QLatin1String("T"))
        t = in.TypeCode;
    if (in.CustomerKeySelected && in.Kind != QLatin1String("F"))
        t = in.TypeCode;

    // The legacy layout always searches the catalogue for t; the rules below apply only to the new
    // site.
    if (!c.NewSite)
        return c.SiteBase + QLatin1String("cat/") + c.LocaleCode + QLatin1String("/search?query=") + UrlEncode(t)
            + c.TrackingSuffix;

    const bool kindF = in.Kind == QLatin1String("F");
    // For kind F, an EditID1 of six characters or fewer does not count as an ident code, so t
    // falls back to the part number.
    if (kindF && in.EditID1.size() < 7)
        t = in.PartNo;
    // The configurator link is used for kind F, or while the length box shows, when EditID1 is
    // longer than six characters and is neither the type code nor the part number.
    const bool idCodeLink = (kindF || in.LengthBoxVisible) && in.EditID1 != in.TypeCode && in.EditID1 != in.PartNo
        && in.EditID1.size() > 6;
    if (idCodeLink) {
        QString link
            = ProductBase(c, c.CountryLanguagePath, in.PartNo) + QLatin1String("?identCode1=") + UrlEncode(in.EditID1);
        if (in.EditID2Visible)
            link += QLatin1String("&identCode2=") + UrlEncode(in.EditID2);
        return link + QLatin1String("&autoShowConfigurator=true") + c.TrackingSuffix;
    }
    // If t ended as the part number, the plain product page is linked with TrackingQuery; any
    // other t becomes a site search.
    if (t == in.PartNo)
        return ProductBase(c, c.CountryLanguagePath, in.PartNo) + c.TrackingQuery;
    return c.SiteBase + c.CountryLanguagePath + QLatin1String("/search/?text=") + UrlEncode(t) + c.TrackingSuffix;
}

std::optional<int> ProductFamilyCategory(QStringView menuItem)
{
    // Matches names exactly and case-sensitively; an unknown item gives nullopt.
    for (const FamilyItem& item : ProductFamilies)
        if (menuItem == QStringView(item.Name))
            return item.Category;
    return std::nullopt;
}

QStringList ProductFamilyMenuItems()
{
    QStringList names;
    for (const FamilyItem& item : ProductFamilies)
        names << QString::fromUtf16(item.Name);
    return names;
}

QString FioriMaterialLink(const LinkContext& c, const QString& partNo)
{
    // The launchpad address is fixed apart from its base and the encoded part number at the end.
    return c.FioriLaunchpadBase
        + QLatin1String("/sap/bc/ui5_ui5/ui2/ushell/shells/abap/FioriLaunchpad.html?sap-client=001"
                        "#Material-track&/Materials/Material:")
        + UrlEncode(partNo);
}

QString DocumentSearchLink(const LinkContext& c, const QString& documentKey)
{
    // An empty key gives an empty link rather than an address with an empty Tpkz.
    if (documentKey.isEmpty())
        return {};
    QString link = c.DocumentSearchUrl + QLatin1String("?Tpkz=") + UrlEncode(documentKey);
    // Language positions 4–6 add a German language parameter and positions 8–18 an English one;
    // every other position adds none.
    if (c.LanguagePosition >= 4 && c.LanguagePosition <= 6)
        link += QLatin1String("&Language=DE");
    else if (c.LanguagePosition >= 8 && c.LanguagePosition <= 18)
        link += QLatin1String("&Language=EN");
    return link;
}

} // namespace pardex
