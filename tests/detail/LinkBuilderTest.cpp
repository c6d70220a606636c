/*
 * Checks the URL builders and helpers of LinkBuilder against fixed expected strings. Context fills
 * a LinkContext by hand and takes a flag that picks the new or the legacy site, so most tests
 * compare one builder's output for both generations. Further tests cover the new-site switch by
 * language position and date, blank stripping, the country/language path, and the ID-code forms of
 * CAD, spare-parts, basket, manual and product-page links. They also cover reliability references,
 * product families and the internal links. One test feeds a part number full of reserved
 * characters to every builder and requires it percent-encoded.
 */
#include "detail/LinkBuilder.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Tracking identifier; the Suffix and Query constants below repeat it as &fwacid= and ?fwacid=
// text.
constexpr auto Tracking = "0123456789abcdef";

// A context as LinkContext::From builds it for de-at_at, without reading a catalogue.
LinkContext Context(bool newSite, QString locale = QStringLiteral("de-at_at"))
{
    // All bases are fixed example hosts, so expected URLs can be written out in full; the locale
    // argument changes only LocaleCode and the derived country/language path.
    LinkContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.LocaleCode = locale;
    c.CountryLanguagePath = CountryLanguagePathOf(locale);
    c.LegacyLanguageCode = QStringLiteral("de");
    c.InternalLocale = QStringLiteral("de_de");
    c.TrackingId = QString::fromLatin1(Tracking);
    c.TrackingSuffix = QStringLiteral("&fwacid=") + c.TrackingId;
    c.TrackingQuery = QStringLiteral("?fwacid=") + c.TrackingId;
    c.ServiceUser = QStringLiteral("PXGUESTWW");
    c.NewSite = newSite;
    c.FileServerBase = QStringLiteral("https://files.orvex.example/");
    c.InternalCadBase = QStringLiteral("https://cad.internal.example/");
    c.SalesPlatformBase = QStringLiteral("https://osp.orvex.example");
    c.AppStoreBase = QStringLiteral("https://apps.orvex.example/");
    c.EplanPortalBase = QStringLiteral("https://portal.example");
    return c;
}

LinkProduct Product(QString partNo, QString kind = QString(), QString typeCode = QString())
{
    // Marks the product as in the catalogue; CadLink and BasketLink treat a product without that
    // flag differently, as their "no entry" cases show.
    LinkProduct p;
    p.PartNo = std::move(partNo);
    p.InCatalogue = true;
    p.Kind = std::move(kind);
    p.TypeCode = std::move(typeCode);
    return p;
}

// Expected strings are built from these three, so each case spells out only its
// generation-specific path.
const QString Site = QStringLiteral("https://www.orvex.example/");
const QString Suffix = QStringLiteral("&fwacid=0123456789abcdef");
const QString Query = QStringLiteral("?fwacid=0123456789abcdef");

TEST(NewSiteFlag, ByLanguagePositionAndDate)
{
    struct Case {
        int position;
        QDate today;
        bool expected;
    };
    // An early and a late switch-over day, each paired with the day after it.
    const QDate early(2023, 3, 1), afterEarly(2023, 3, 2), late(2023, 11, 30), afterLate(2023, 12, 1);
    // Positions 0 and 35 switch to legacy after the early day and 51 after the late day. Positions
    // 1, 34, 36, 50, 52 and 64 stay on the new site after both, while 65, -1 and 99 are legacy
    // even on the early day.
    const Case cases[] = {
        {1, afterLate, true},
        {34, afterLate, true},
        {36, afterLate, true},
        {50, afterLate, true},
        {52, afterLate, true},
        {64, afterLate, true},
        {0, early, true},
        {0, afterEarly, false},
        {35, early, true},
        {35, afterEarly, false},
        {51, late, true},
        {51, afterLate, false},
        {65, early, false},
        {-1, early, false},
        {99, early, false},
    };
    // The failure message names the position and day of the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(UsesNewSite(c.position, c.today), c.expected)
            << c.position << " " << c.today.toString().toStdString();
}

TEST(StripBlanks, RemovesEveryWhiteSpaceCharacter)
{
    // Tab, CR/LF, next line, no-break space and em space all count as white space and are removed.
    EXPECT_EQ(StripBlanks(u"A B\tC\r\nD\u0085E\u00A0F\u2003G"), QStringLiteral("ABCDEFG"));
    // A character outside the basic plane survives intact; only the blank after it goes.
    EXPECT_EQ(StripBlanks(u"\U0001F600 x"), QStringLiteral("\U0001F600x"));
    EXPECT_EQ(StripBlanks(u""), QString());
}

TEST(CountryLanguagePath, LastTwoThenFirstTwo)
{
    // The two letters after the last separator give the country and the first two give the
    // language: de-at_at becomes at/de.
    EXPECT_EQ(CountryLanguagePathOf(u"de-at_at"), QStringLiteral("at/de"));
    EXPECT_EQ(CountryLanguagePathOf(u"en-gb_gb"), QStringLiteral("gb/en"));
    EXPECT_EQ(CountryLanguagePathOf(u"de_de"), QStringLiteral("de/de"));
    // Too short to hold both parts, so the result is empty.
    EXPECT_EQ(CountryLanguagePathOf(u"x"), QString());
}

// Each builder in both site generations for part 12345 and locale de-at_at.
TEST(LinkBuilder, SiteGenerations)
{
    // Each case builds one link from a context and holds the expected new-site and legacy results.
    struct Case {
        const char* name;
        std::function<QString(const LinkContext&)> build;
        QString newSite;
        QString legacy;
    };
    const QString p = QStringLiteral("12345");
    const QString loc = QStringLiteral("de-at_at");
    // New-site links use the at/de path with the part under /a/; legacy links use cat/de-at_at
    // with an .asp page and the part as a query parameter. The new-site data sheet uses ?fwacid=
    // because its path carries no query of its own, and the pdf flag changes only the legacy form.
    // The support search encodes a space as + and a slash as %2F.
    const Case cases[] = {
        {"Documentation", [&](const LinkContext& c) { return DocumentationLink(c, p, loc, false); },
            Site + "at/de/a/12345/?autoShowCatPDF=true" + Suffix,
            Site + "cat/de-at_at/KTL3WebDocuments.asp?part=12345" + Suffix},
        {"DataSheet", [&](const LinkContext& c) { return DataSheetLink(c, p, loc, false, false); },
            Site + "at/de/a/download-document/datasheet/12345/" + Query,
            Site + "cat/de-at_at/KTL3WebDataSheet.asp?part=12345" + Suffix},
        {"DataSheetPdf", [&](const LinkContext& c) { return DataSheetLink(c, p, loc, false, true); },
            Site + "at/de/a/download-document/datasheet/12345/" + Query,
            Site + "cat/de-at_at/KTL3WebDataSheet.asp?part=12345&pdf=true" + Suffix},
        {"Accessories", [&](const LinkContext& c) { return AccessoriesLink(c, p, loc); },
            Site + "at/de/a/12345/?tab=ACCESSORIES&jumpToAnchor=true" + Suffix,
            Site + "cat/de-at_at/KTL3WebAccessories.asp?part=12345" + Suffix},
        {"SupportSearch", [&](const LinkContext& c) { return SupportSearchLink(c, QStringLiteral("AB C/1"), loc); },
            Site + "at/de/search/?text=AB+C%2F1&tab=DOWNLOADS&supportPortalTab=technical_documentation" + Suffix,
            Site + "net/de-at_at/SupportPortal/default.aspx?q=AB+C%2F1" + Suffix},
        {"Compare",
            [&](const LinkContext& c) {
                // Part numbers are joined with commas by default.
                return CompareLink(c, {p, QStringLiteral("54321")}, loc);
            },
            Site + "at/de/article-comparison/?articles=12345,54321" + Suffix,
            Site + "cat/de-at_at/KTL3WebPartCompare.asp?parts=12345,54321" + Suffix},
        {"Compare with semicolons",
            [&](const LinkContext& c) {
                // The optional separator replaces the comma in both generations.
                return CompareLink(c, {p, QStringLiteral("54321")}, loc, u';');
            },
            Site + "at/de/article-comparison/?articles=12345;54321" + Suffix,
            Site + "cat/de-at_at/KTL3WebPartCompare.asp?parts=12345;54321" + Suffix},
        // Rows without a generation read the same on both sites.
        {"Outdated documentation", [&](const LinkContext& c) { return DocumentationLink(c, p, loc, true); },
            "https://files.orvex.example/Public/PNEUMATIC/SOFTWARE_SERVICE/Documentation/12345.html",
            "https://files.orvex.example/Public/PNEUMATIC/SOFTWARE_SERVICE/Documentation/12345.html"},
        {"Outdated data sheet", [&](const LinkContext& c) { return DataSheetLink(c, p, loc, true, true); },
            "https://files.orvex.example/Public/PNEUMATIC/SOFTWARE_SERVICE/DataSheet/12345.html",
            "https://files.orvex.example/Public/PNEUMATIC/SOFTWARE_SERVICE/DataSheet/12345.html"},
        {"ReverseAccessories", [&](const LinkContext& c) { return ReverseAccessoriesLink(c, p); },
            Site + "cat/xktl/xktl.asp?xR=KTL3WebMainAccV1&xU=PXGUESTWW&xP=PXGUESTWW&Reverse=-1&xL=de&CurrentNode=12345"
                + Suffix,
            Site + "cat/xktl/xktl.asp?xR=KTL3WebMainAccV1&xU=PXGUESTWW&xP=PXGUESTWW&Reverse=-1&xL=de&CurrentNode=12345"
                + Suffix},
        {"PartImage photo", [&](const LinkContext& c) { return PartImageLink(c, p, PartImageType::Photo); },
            Site + "cat/de-at_at/KTL3PartImage.asp?part=12345&type=photo",
            Site + "cat/de-at_at/KTL3PartImage.asp?part=12345&type=photo"},
        {"PartImage symbol", [&](const LinkContext& c) { return PartImageLink(c, p, PartImageType::SymbolHiRes); },
            Site + "cat/de-at_at/KTL3PartImage.asp?part=12345&type=symbolhires",
            Site + "cat/de-at_at/KTL3PartImage.asp?part=12345&type=symbolhires"},
        {"PartImage line drawing", [&](const LinkContext& c) { return PartImageLink(c, p, PartImageType::LineDraw); },
            Site + "cat/de-at_at/KTL3PartImage.asp?part=12345&type=linedraw",
            Site + "cat/de-at_at/KTL3PartImage.asp?part=12345&type=linedraw"},
        {"Eplan", [&](const LinkContext& c) { return EplanLink(c, p); },
            "https://portal.example/part-details/ORV.12345", "https://portal.example/part-details/ORV.12345"},
        {"OutdatedSupport", [&](const LinkContext& c) { return OutdatedSupportLink(c, p); },
            Site + "at/de/a/12345/?tab=DOWNLOADS&supportPortalTab=technical_documentation" + Suffix,
            Site + "at/de/a/12345/?tab=DOWNLOADS&supportPortalTab=technical_documentation" + Suffix},
        {"Category", [&](const LinkContext& c) { return CategoryLink(c, QStringLiteral("215")); },
            Site + "at/de/c/-id_pim215", Site + "at/de/c/-id_pim215"},
        {"AppStore", [&](const LinkContext& c) { return AppStoreLink(c); }, "https://apps.orvex.example/" + Query,
            "https://apps.orvex.example/" + Query},
        {"AppStore with code", [&](const LinkContext& c) { return AppStoreLink(c, QStringLiteral("APP 1")); },
            Site + "at/de/search/?text=APP%201" + Suffix, Site + "at/de/search/?text=APP%201" + Suffix},
    };
    // Each builder runs once per generation, so a wrong branch shows up with its case name and
    // generation.
    for (const Case& c : cases) {
        EXPECT_EQ(c.build(Context(true)), c.newSite) << c.name << " (new site)";
        EXPECT_EQ(c.build(Context(false)), c.legacy) << c.name << " (legacy site)";
    }
}

TEST(LinkBuilder, LocArgumentGivesTheCountryLanguagePath)
{
    // The locale argument overrides the context's own: en-gb_gb gives the gb/en path.
    EXPECT_EQ(AccessoriesLink(Context(true), QStringLiteral("1"), QStringLiteral("en-gb_gb")),
        Site + "gb/en/a/1/?tab=ACCESSORIES&jumpToAnchor=true" + Suffix);
}

TEST(LinkBuilder, WithoutTrackingIdentifierNoTrackingKey)
{
    // With all three tracking fields cleared, no fwacid key is appended at all.
    LinkContext c = Context(true);
    c.TrackingId.clear();
    c.TrackingQuery.clear();
    c.TrackingSuffix.clear();
    EXPECT_EQ(AccessoriesLink(c, QStringLiteral("12345"), c.LocaleCode),
        Site + "at/de/a/12345/?tab=ACCESSORIES&jumpToAnchor=true");
}

TEST(ManualLink, AppCodeIdCodesOrPlain)
{
    const LinkContext c = Context(true);
    const QString loc = c.LocaleCode;
    const QString tail
        = QStringLiteral("tab=SUPPORT_PORTAL&jumpToAnchor=true&supportPortalTab=technical_documentation");
    // With no ID codes the link is the product page opened on the support tab.
    EXPECT_EQ(
        ManualLink(c, Product("564212", "F"), QString(), QString(), loc), Site + "at/de/a/564212/?" + tail + Suffix);
    // Both codes are percent-encoded with %20 for spaces, unlike the + the support search uses.
    EXPECT_EQ(ManualLink(c, Product("564212", "F"), "VTOR 10/A", "+ZV1 \"M\"", loc),
        Site + "at/de/a/564212/?identCode1=VTOR%2010%2FA&identCode2=%2BZV1%20%22M%22&" + tail + Suffix);
    LinkProduct app = Product("8000001", "OID");
    app.AppCode = QStringLiteral("AP-01");
    // An app code wins: the link becomes a search for it, and the ID codes are ignored.
    EXPECT_EQ(ManualLink(c, app, "ignored", QString(), loc), Site + "at/de/search/?text=AP-01" + Suffix);
}

TEST(CadLink, IdCodeParametersByKind)
{
    const LinkContext c = Context(true);
    const QString base = Site + "cat/de-at_at/KTL3WebCAD.asp?part=";
    struct Case {
        const char* name;
        LinkProduct product;
        QString id1, id2, length;
        QString expected;
    };
    LinkProduct app = Product("8000001", "F");
    app.AppCode = QStringLiteral("AP 01");
    LinkProduct missing = Product("999");
    missing.InCatalogue = false;
    // For kind F, blanks are stripped from both codes before encoding, and IDCODE2 is left out
    // when empty. For X the length fills the blank gap in the type code (DNC-32-    -PPV-A with
    // 250 gives DNC-32-250-PPV-A); for L it is appended (TUBE-8X with 12 gives TUBE-8X12). An app
    // code replaces the ID codes, a product without a kind ignores the codes passed, and a product
    // not in the catalogue gives an empty link.
    const Case cases[] = {
        {"plain", Product("163489"), "X", "Y", "", base + "163489" + Suffix},
        {"F with blanks", Product("564212", "F"), " VTOR-10 -FT1 ", "+ZV1 M", "",
            base + "564212&IDCODE1=VTOR-10-FT1&IDCODE2=%2BZV1M" + Suffix},
        {"F without id2", Product("564212", "F"), "VTOR-10", "", "", base + "564212&IDCODE1=VTOR-10" + Suffix},
        {"X", Product("152888", "X", "DNC-32-    -PPV-A"), "", "", "250",
            base + "152888&IDCODE1=DNC-32-250-PPV-A" + Suffix},
        {"L", Product("152889", "L", "TUBE-8X"), "", "", "12", base + "152889&IDCODE1=TUBE-8X12" + Suffix},
        {"app", app, "VTOR", "", "", base + "8000001&IDCODE1=AP%2001" + Suffix},
        {"no entry", missing, "", "", "", QString()},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CadLink(c, k.product, k.id1, k.id2, k.length, false), k.expected) << k.name;
    // The last flag switches to the internal CAD host and the internal locale; blanks are stripped
    // there too, so A B becomes AB.
    EXPECT_EQ(CadLink(c, Product("564212", "F"), "A B", "", "", true),
        "https://cad.internal.example/de_de/KTL3CAD2Internal/start.do?PartNo=564212&IDCODE1=AB" + Suffix);
}

TEST(SparePartsLink, IdCodeFormForToolProductsAndCNumbers)
{
    const LinkContext c = Context(true);
    const QString base = Site + "spc/de-at_at/SparePartsCatalogue/?search=";
    LinkProduct tool = Product("564212", "F");
    tool.IdCodeTool = true;
    // Without the tool flag the part number is searched and the codes are ignored.
    EXPECT_EQ(SparePartsLink(c, Product("163489"), "VTOR 1", "x", c.LocaleCode), base + "163489" + Suffix);
    // A tool product searches for code1|code2 with each code percent-encoded, so a&b becomes
    // a%26b.
    EXPECT_EQ(SparePartsLink(c, tool, "VTOR 1", "a&b", c.LocaleCode), base + "VTOR%201|a%26b" + Suffix);
    // A code that passes IsCNumber is searched as code| even without the tool flag.
    EXPECT_EQ(SparePartsLink(c, Product("163489"), "C4711002-2", "", c.LocaleCode), base + "C4711002-2|" + Suffix);
    LinkProduct app = Product("8000001", "OID");
    app.AppCode = QStringLiteral("AP-01");
    // An app code is searched on its own.
    EXPECT_EQ(SparePartsLink(c, app, "", "", c.LocaleCode), base + "AP-01" + Suffix);
}

TEST(IsCNumber, Forms)
{
    // A C in either case followed by digits, optionally with a dash and one digit; C4711-4 passes
    // while C4711-5 does not.
    EXPECT_TRUE(IsCNumber(u"C4711"));
    EXPECT_TRUE(IsCNumber(u"c4711-4"));
    EXPECT_FALSE(IsCNumber(u"C4711-5"));
    // A bare C, a dash straight after C, a letter among the digits and any other first letter all
    // fail.
    EXPECT_FALSE(IsCNumber(u"C"));
    EXPECT_FALSE(IsCNumber(u"C-1"));
    EXPECT_FALSE(IsCNumber(u"C47A1"));
    EXPECT_FALSE(IsCNumber(u"D4711"));
}

TEST(BasketLink, KeysByKind)
{
    LinkContext c = Context(true);
    // The context's decimal separator is written into xm_1, as the X case shows: 100.5 becomes
    // 100,5.
    c.DecimalSeparator = u',';
    const QString base = Site + "ols/addtobasket/wrap?m_1=";
    LinkProduct missing = Product("999", "F");
    missing.InCatalogue = false;
    LinkProduct appF = Product("564212", "F");
    appF.AppCode = QStringLiteral("AP&1");
    LinkProduct digital = Product("8000002", "HGO");
    digital.AppCode = QStringLiteral("AP-2");
    struct Case {
        const char* name;
        LinkProduct product;
        QString qty, id1, id2, length, expected;
    };
    // Every basket link carries m_1, q_1, ic1_1 and xm_1, while ic2_1 is dropped whenever an app
    // code fills ic1_1. A product not in the catalogue sends empty ID codes, and kind F strips
    // blanks from the codes as the CAD link does. Quantity and length are percent-encoded, so &, =
    // and # in them cannot add keys such as m_2.
    const Case cases[] = {
        {"default", Product("163489"), "3", "", "", "", base + "163489&q_1=3&ic1_1=&ic2_1=&xm_1=" + Suffix},
        {"no entry", missing, "1", "A", "B", "", base + "999&q_1=1&ic1_1=&ic2_1=&xm_1=" + Suffix},
        {"F", Product("564212", "F"), "2", "VTOR 10", "+ZV1 \"M\"", "",
            base + "564212&q_1=2&ic1_1=VTOR10&ic2_1=%2BZV1%22M%22&xm_1=" + Suffix},
        {"F app", appF, "1", "VTOR", "X", "", base + "564212&q_1=1&ic1_1=AP%261&xm_1=" + Suffix},
        {"X decimal comma", Product("152888", "X"), "1", "", "", "100.5",
            base + "152888&q_1=1&ic1_1=&ic2_1=&xm_1=100,5" + Suffix},
        {"digital", digital, "1", "", "", "", base + "8000002&q_1=1&ic1_1=AP-2&xm_1=" + Suffix},
        {"hostile quantity", Product("163489"), "1&m_2=666", "", "", "",
            base + "163489&q_1=1%26m_2%3D666&ic1_1=&ic2_1=&xm_1=" + Suffix},
        {"hostile length", Product("152888", "R"), "1", "", "", "5#x&q=1",
            base + "152888&q_1=1&ic1_1=&ic2_1=&xm_1=5%23x%26q%3D1" + Suffix},
    };
    for (const Case& k : cases)
        EXPECT_EQ(BasketLink(c, k.product, k.qty, k.id1, k.id2, k.length), k.expected) << k.name;

    // Switching the basket target moves the link to the sales platform base without the ols
    // prefix.
    c.Basket = BasketTarget::SalesPlatform;
    EXPECT_EQ(BasketLink(c, Product("163489"), "1", "", "", ""),
        "https://osp.orvex.example/addtobasket/wrap?m_1=163489&q_1=1&ic1_1=&ic2_1=&xm_1=" + Suffix);
}

TEST(LinkBuilder, HostilePartNumbersAreEncodedEverywhere)
{
    // Holds a slash, dot segments, ?, =, &, # and a non-ASCII letter; the letter is expected as
    // the single byte %E4 rather than UTF-8.
    const QString hostile = QStringLiteral("1/../x?y=1&z#f ä");
    const QString encoded = QStringLiteral("1%2F..%2Fx%3Fy%3D1%26z%23f%20%E4");
    for (bool newSite : {true, false}) {
        const LinkContext c = Context(newSite);
        const LinkProduct p = Product(hostile);
        const QStringList links = {
            DocumentationLink(c, hostile, c.LocaleCode, false),
            DocumentationLink(c, hostile, c.LocaleCode, true),
            DataSheetLink(c, hostile, c.LocaleCode, false, true),
            AccessoriesLink(c, hostile, c.LocaleCode),
            ReverseAccessoriesLink(c, hostile),
            CadLink(c, p, "", "", "", false),
            PartImageLink(c, hostile, PartImageType::Photo),
            EplanLink(c, hostile),
            SparePartsLink(c, p, "", "", c.LocaleCode),
            BasketLink(c, p, "1", "", "", ""),
            ManualLink(c, p, "", "", c.LocaleCode),
            OutdatedSupportLink(c, hostile),
            CompareLink(c, {hostile}, c.LocaleCode),
            CategoryLink(c, hostile),
        };
        // For both generations and every builder: no raw copy of the part number, the encoded form
        // present, and no # anywhere.
        for (const QString& link : links) {
            EXPECT_FALSE(link.contains(hostile)) << link.toStdString();
            EXPECT_TRUE(link.contains(encoded)) << link.toStdString();
            EXPECT_FALSE(link.contains(u'#')) << link.toStdString();
        }
    }
}

TEST(ReliabilityReferences, ParseAndLongestPrefix)
{
    int skipped = -1;
    // Comment and blank lines are skipped without being counted. The line without tabs and the X
    // line with empty fields are each counted in skipped, which leaves two entries.
    const ReliabilityReferences refs = ReliabilityReferences::Parse(
        u"# comment\n\nVTOR-10\t100\tVTOR-10-REF\r\nvtor-10-ft1\t101\tVTOR-10-FT1-REF\nbroken line\nX\t\t\n", &skipped);
    EXPECT_EQ(refs.Size(), 2);
    EXPECT_EQ(skipped, 2);
    // Find takes the longest matching prefix and ignores case and blanks: VTOR-10-FT1-4Q matches
    // the FT1 entry, and " vtor-10 -ft2" falls back to VTOR-10.
    EXPECT_EQ(refs.Find(u"VTOR-10-FT1-4Q"), (ReliabilityReference {"101", "VTOR-10-FT1-REF"}));
    EXPECT_EQ(refs.Find(u" vtor-10 -ft2"), (ReliabilityReference {"100", "VTOR-10-REF"}));
    // A key shorter than every prefix, or an empty key, finds nothing.
    EXPECT_EQ(refs.Find(u"VTOR-1"), std::nullopt);
    EXPECT_EQ(refs.Find(u""), std::nullopt);
}

TEST(ReliabilityReferences, BuiltinMappingFollowsTheFirstOptionLetter)
{
    // 564212 is "LY3D" in base 31; the first option letter names the valve of the sub-bases.
    const ReliabilityReferences& refs = ReliabilityReferences::Builtin();
    // Lookup ignores blanks and case, and the result follows the option letter after the dash. An
    // ID code with another product code, an unknown start code, no letter or an unmapped letter
    // gives nothing.
    const struct {
        const char16_t* idCode;
        std::optional<ReliabilityReference> expected;
    } cases[] = {
        {u"03LY3D-M4C", ReliabilityReference {"564669", "VTEZ-V-14-5/2"}},
        {u"04LY3D-K", ReliabilityReference {"8117509", "VTEZ-V-14-3/2G"}},
        {u" 05ly3d - b2 ", ReliabilityReference {"564682", "VTEZ-V-14-5/3B"}},
        {u"03LY3D-J8", ReliabilityReference {"564672", "VTEZ-V-14-5/2D"}},
        {u"03LY3D", std::nullopt}, // no option letter
        {u"03LY3D-Z", std::nullopt}, // no valve of that letter
        {u"03LY3F-M", std::nullopt}, // another product
        {u"32LY3D-M", std::nullopt}, // start code of another configurator
    };
    for (const auto& c : cases)
        EXPECT_EQ(refs.Find(c.idCode), c.expected) << QString::fromUtf16(c.idCode).toStdString();
}

TEST(ReliabilityDataSheetLink, ShippedMappingFor564212)
{
    const LinkContext c = Context(true);
    LinkProduct configurable = Product("564212", "F");
    // With no reference table passed, the built-in mapping is used, and the reference part goes
    // into the new-site reliability path with ?fwacid=.
    EXPECT_EQ(ReliabilityDataSheetLink(c, configurable, "03LY3D-M4C", c.LocaleCode, false),
        Site + "at/de/x/reliability-datasheet/564669" + Query);
    // Without an option letter there is no reference, so the link is empty.
    EXPECT_EQ(ReliabilityDataSheetLink(c, configurable, "03LY3D", c.LocaleCode, false), QString());
}

TEST(ReliabilityDataSheetLink, ListedProductsAndTheConfigurableOne)
{
    const LinkContext c = Context(true);
    const ReliabilityReferences refs = ReliabilityReferences::Parse(u"VTOR-10-FT1\t8021562\tVTOR-10-FT1-REF\n");
    LinkProduct listed = Product("163489");
    listed.ReliabilityListed = true;
    // A listed product links to its own part number, and the pdf flag swaps in the pdf- path.
    EXPECT_EQ(ReliabilityDataSheetLink(c, listed, "", c.LocaleCode, false, refs),
        Site + "at/de/x/reliability-datasheet/163489" + Query);
    EXPECT_EQ(ReliabilityDataSheetLink(c, listed, "", c.LocaleCode, true, refs),
        Site + "at/de/x/pdf-reliability-datasheet/163489" + Query);
    // A product that is neither listed nor matched by an ID code gives an empty link.
    EXPECT_EQ(ReliabilityDataSheetLink(c, Product("163490"), "", c.LocaleCode, false, refs), QString());

    const LinkProduct configurable = Product("564212", "F");
    // The unlisted configurable product uses the reference its ID code finds by longest prefix; an
    // empty or unmatched code gives an empty link.
    EXPECT_EQ(ReliabilityDataSheetLink(c, configurable, "VTOR-10-FT1-4Q", c.LocaleCode, false, refs),
        Site + "at/de/x/reliability-datasheet/8021562" + Query);
    EXPECT_EQ(ReliabilityDataSheetLink(c, configurable, "", c.LocaleCode, false, refs), QString());
    EXPECT_EQ(ReliabilityDataSheetLink(c, configurable, "ZZZ", c.LocaleCode, false, refs), QString());
}

TEST(ProductPageLink, Rules)
{
    struct Case {
        const char* name;
        bool newSite;
        ProductPageInput in;
        QString expected;
    };
    // Every input shares part 163489 and a full type code, so only the kind and the first ID code
    // vary.
    auto input = [](QString kind, QString id1 = QString()) {
        ProductPageInput in;
        in.PartNo = QStringLiteral("163489");
        in.TypeCode = QStringLiteral("DNC-32-100-PPV-A");
        in.Kind = std::move(kind);
        in.EditID1 = std::move(id1);
        return in;
    };
    // Each variant below sets just the fields its rule reads: own links for A and O, Matchcode,
    // the second-code box, the length box and the customer key.
    ProductPageInput additional = input("A");
    additional.RowSearchLink = QStringLiteral("https://customer.example/p");
    additional.SparePartsSearchLink = QStringLiteral("sp");
    ProductPageInput outdated = input("O");
    outdated.SparePartsSearchLink = QStringLiteral("sp");
    ProductPageInput matchcode = input("", "DNC 32/100.PPV,A");
    matchcode.Matchcode = true;
    ProductPageInput configured = input("F", "VTOR-10-FT1");
    configured.EditID2 = QStringLiteral("+ZV1 M");
    configured.EditID2Visible = true;
    ProductPageInput configuredNoId2 = configured;
    configuredNoId2.EditID2Visible = false;
    ProductPageInput shortId = input("F", "VTOR");
    ProductPageInput lengthProduct = input("X", "DNC-32-250-PPV-A");
    lengthProduct.TypeCode = QStringLiteral("DNC-32-    -PPV-A");
    lengthProduct.LengthBoxVisible = true;
    lengthProduct.Length = QStringLiteral("250");
    ProductPageInput lengthNoId = lengthProduct;
    lengthNoId.EditID1.clear();
    ProductPageInput fastType = input("T");
    ProductPageInput customerKey = input("");
    customerKey.CustomerKeySelected = true;

    // Kind A takes its own row link, and kind O falls back to the spare-parts link. A first ID
    // code equal to the type code is searched, while a differing one is ignored unless Matchcode
    // is set. On the new site kind F opens the configurator, adding identCode2 only when its box
    // is visible; the legacy site joins the codes with | after stripping blanks. A short code
    // gives the plain page, and a length without a code rebuilds the type code and searches it.
    const Case cases[] = {
        {"A own link", true, additional, "https://customer.example/p"},
        {"O without own link", false, outdated, "sp"},
        {"plain new", true, input(""), Site + "at/de/a/163489/" + Query},
        {"plain legacy", false, input(""), Site + "cat/de-at_at/search?query=163489" + Suffix},
        {"type code exact", true, input("", "DNC-32-100-PPV-A"), Site + "at/de/search/?text=DNC-32-100-PPV-A" + Suffix},
        {"type code without matchcode differs", false, input("", "DNC 32 100 PPV A"),
            Site + "cat/de-at_at/search?query=163489" + Suffix},
        {"matchcode", false, matchcode, Site + "cat/de-at_at/search?query=DNC%2032%2F100.PPV%2CA" + Suffix},
        {"F legacy two codes", false, configured, Site + "cat/de-at_at/search?query=VTOR-10-FT1%7C%2BZV1M" + Suffix},
        {"F new with id2", true, configured,
            Site + "at/de/a/163489/?identCode1=VTOR-10-FT1&identCode2=%2BZV1%20M&autoShowConfigurator=true" + Suffix},
        {"F new without id2 box", true, configuredNoId2,
            Site + "at/de/a/163489/?identCode1=VTOR-10-FT1&autoShowConfigurator=true" + Suffix},
        {"F short id", true, shortId, Site + "at/de/a/163489/" + Query},
        {"length new", true, lengthProduct,
            Site + "at/de/a/163489/?identCode1=DNC-32-250-PPV-A&autoShowConfigurator=true" + Suffix},
        {"length legacy", false, lengthProduct, Site + "cat/de-at_at/search?query=DNC-32-250-PPV-A" + Suffix},
        {"length new without id", true, lengthNoId, Site + "at/de/search/?text=DNC-32-250-PPV-A" + Suffix},
        {"fast type", true, fastType, Site + "at/de/search/?text=DNC-32-100-PPV-A" + Suffix},
        {"customer key", false, customerKey, Site + "cat/de-at_at/search?query=DNC-32-100-PPV-A" + Suffix},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ProductPageLink(Context(k.newSite), k.in), k.expected) << k.name;
}

TEST(ProductFamilies, MenuCategories)
{
    EXPECT_EQ(ProductFamilyCategory(u"PFCylMetr"), 215);
    EXPECT_EQ(ProductFamilyCategory(u"PFFittings"), 447);
    EXPECT_EQ(ProductFamilyCategory(u"PFAirPrep"), 31);
    EXPECT_EQ(ProductFamilyCategory(u"Nothing"), std::nullopt);
    // The menu list has eighteen entries, and a name not in it has no category.
    EXPECT_EQ(ProductFamilyMenuItems().size(), 18);
}

TEST(LinkContext, FromLanguageValues)
{
    LanguageValues v;
    v.Position = 51;
    v.SiteBase = QStringLiteral("https://www.orvex.example/");
    v.LocalePath = QStringLiteral("de-at_at");
    v.ServiceLocale = QStringLiteral("de_at");
    v.ShortLanguage = QStringLiteral("de");
    v.TrackingId = QString::fromLatin1(Tracking);
    v.TrackingQuery = Query;
    v.TrackingSuffix = Suffix;
    SiteSettings site;
    // Position 51 on the day after its late switch-over is legacy; the German locale gives a comma
    // separator and the EU range the Europe service user.
    const LinkContext c = LinkContext::From(v, site, ProductRange::EU, QDate(2023, 12, 1), QLocale(QLocale::German));
    EXPECT_FALSE(c.NewSite);
    EXPECT_EQ(c.CountryLanguagePath, QStringLiteral("at/de"));
    EXPECT_EQ(c.LegacyLanguageCode, QStringLiteral("de"));
    EXPECT_EQ(c.InternalLocale, QStringLiteral("de_at"));
    EXPECT_EQ(c.ServiceUser, site.ServiceUserEurope);
    EXPECT_EQ(c.DecimalSeparator, QChar(u','));
    EXPECT_EQ(c.FileServerBase, site.FileServerBase);
    // One day earlier the same position is on the new site, and the C locale gives a point.
    EXPECT_TRUE(LinkContext::From(v, site, ProductRange::WW, QDate(2023, 11, 30), QLocale::c()).NewSite);
    EXPECT_EQ(
        LinkContext::From(v, site, ProductRange::WW, QDate(2023, 11, 30), QLocale::c()).DecimalSeparator, QChar(u'.'));
    // Language item 51 after its switch-over date uses the legacy patterns.
    EXPECT_EQ(AccessoriesLink(c, QStringLiteral("12345"), c.LocaleCode),
        Site + "cat/de-at_at/KTL3WebAccessories.asp?part=12345" + Suffix);
}

TEST(InternalLinks, FioriMaterialPageAndDocumentSearchByLanguage)
{
    LinkContext c = Context(true);
    c.FioriLaunchpadBase = QStringLiteral("https://fiori.example");
    c.DocumentSearchUrl = QStringLiteral("https://docix.example/search");
    // The material page is the launchpad base plus a fixed path, with the part number after
    // Material:.
    EXPECT_EQ(FioriMaterialLink(c, QStringLiteral("163489")),
        QStringLiteral("https://fiori.example/sap/bc/ui5_ui5/ui2/ushell/shells/abap/FioriLaunchpad.html"
                       "?sap-client=001#Material-track&/Materials/Material:163489"));
    // Only the listed positions are checked: 4 and 6 add Language=DE, 8 and 18 add Language=EN,
    // and 3, 7 and 19 add nothing.
    const struct {
        int position;
        const char* suffix;
    } cases[] = {{3, ""}, {4, "&Language=DE"}, {6, "&Language=DE"}, {7, ""}, {8, "&Language=EN"}, {18, "&Language=EN"},
        {19, ""}};
    for (const auto& k : cases) {
        c.LanguagePosition = k.position;
        // The key is percent-encoded into Tpkz, with %20 for the space and %26 for the ampersand.
        EXPECT_EQ(DocumentSearchLink(c, QStringLiteral("D 12&x")),
            QStringLiteral("https://docix.example/search?Tpkz=D%2012%26x") + QString::fromLatin1(k.suffix))
            << k.position;
    }
    EXPECT_EQ(DocumentSearchLink(c, QString()), QString()); // no document key, no search
}

} // namespace
} // namespace pardex
