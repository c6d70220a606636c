#pragma once
// The link builder: every address into the maker's web presence is composed here, so a link reads
// the same in the detail view, the copy and mail texts, the QR codes, the exports and the
// hand-offs. The builders are pure functions of their arguments and a LinkContext.
//
// Two generations of the maker's site are addressed: the new site (product pages under
// "country/language/a/PARTNO") and the legacy site (ASP pages under "cat/LOCALE/"). The new-site
// flag of the context chooses between them.
//
// Every value that comes from outside the program's own tables (part numbers, ID codes, lengths,
// quantities, app codes, search texts, category numbers) is percent-encoded before it is placed
// into an address, so no value can add a query key, a path step or a fragment.

#include "base/SiteSettings.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProductModel.h"

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace pardex {

class Catalogue;

// Where the basket link puts the product: the public online shop or the internal sales platform.
enum class BasketTarget { OnlineShop, SalesPlatform };

// The picture types of PartImageLink.
enum class PartImageType { Photo, SymbolHiRes, LineDraw };

// True when the language at `position` (index in the language box) addresses the new site on
// `today`: positions 1-34, 36-50 and 52-64 always; 0 and 35 up to and including 2023-03-01; 51 up
// to and including 2023-11-30; every other position never.
bool UsesNewSite(int position, QDate today);

// The text without any white-space character (Unicode white space: blank, tab, line breaks,
// U+0085, U+00A0, ...).
QString StripBlanks(QStringView text);

// Last two characters of a locale code, "/", first two: "de-at_at" -> "at/de". Empty for a code
// shorter than two characters.
QString CountryLanguagePathOf(QStringView localeCode);

// The values every builder reads. Set when the language changes and at start-up.
struct LinkContext {
    QString SiteBase; // "https://www.host/" (http when HTTPS is not forced)
    QString LocaleCode; // line 4 of the language record: "de-at_at"
    QString CountryLanguagePath; // "at/de"
    QString LegacyLanguageCode; // line 6: "de", "engb"
    QString InternalLocale; // line 5: "de_de"
    QString TrackingId; // 16 hex digits, or empty
    QString TrackingSuffix; // "&fwacid=" + TrackingId, or empty
    QString TrackingQuery; // "?fwacid=" + TrackingId, or empty
    QString ServiceUser; // guest account of the product range
    bool NewSite = true;
    BasketTarget Basket = BasketTarget::OnlineShop;
    // The decimal separator of the user's locale; replaces "." in basket lengths.
    QChar DecimalSeparator = u'.';
    // Bases outside the main site (site settings).
    QString FileServerBase;
    QString InternalCadBase;
    QString SalesPlatformBase;
    QString AppStoreBase;
    QString EplanPortalBase;
    QString FioriLaunchpadBase; // internal pages (site settings)
    QString DocumentSearchUrl;
    int LanguagePosition = 10; // position of the language in the language list

    // The context of the current language: the derived language values, the site settings, the
    // product range (for the guest account), today's date (for the new-site flag) and the user's
    // locale (for the decimal separator). The basket target is the online shop; a caller with an
    // internal user sets Basket afterwards.
    static LinkContext From(const LanguageValues& language, const SiteSettings& site, ProductRange range, QDate today,
        const QLocale& userLocale);
};

// What the builders need to know of a product from the catalogue.
struct LinkProduct {
    QString PartNo;
    bool InCatalogue = false; // the catalogue has an entry for the part number
    QString Kind; // order kind of the entry: "", "F", "X", "L", "R", "OID", "FDT", "HGO", "A", "O", "T"
    QString TypeCode;
    bool Outdated = false; // listed among the outdated products
    bool IdCodeTool = false; // listed in PartNoIDCodeTool
    bool ReliabilityListed = false; // listed in RELDATASHEET
    // The app code through which the search found the product (the app button is shown), or empty.
    QString AppCode;

    // The facts of partNo from the catalogue and the product list (its first row in display order).
    static LinkProduct Of(const Catalogue& catalogue, const ProductList& list, const QString& partNo);
    // The same facts when the caller has already found the part number's first row (nullptr: none).
    static LinkProduct Of(const Catalogue& catalogue, const ProductRecord* row, const QString& partNo);
};

// ---- reliability references ----------------------------------------------------------------------

// The reference type whose reliability data sheet stands for a configured type.
struct ReliabilityReference {
    QString PartNo;
    QString TypeCode;
    friend bool operator==(const ReliabilityReference&, const ReliabilityReference&) = default;
};

// The mapping from ID codes of the configurable valve terminal 564212 to reference types. Text
// format, one entry a line, fields separated by tabs:
//     ID-CODE-PREFIX <TAB> REFERENCE-PART-NUMBER <TAB> REFERENCE-TYPE-CODE
// Blank lines and lines starting with "#" are ignored. An ID code maps to the entry with the
// longest prefix it starts with; prefixes and ID codes are compared without white space and
// without regard to case.
class ReliabilityReferences {
public:
    // Parses the text; lines that do not have three non-empty fields are skipped and counted.
    static ReliabilityReferences Parse(QStringView text, int* skippedLines = nullptr);
    // The mapping shipped with the program (data/site/reliability.txt, compiled in as a resource).
    static const ReliabilityReferences& Builtin();

    std::optional<ReliabilityReference> Find(QStringView idCode1) const;
    int Size() const { return int(m_entries.size()); }

private:
    struct Entry {
        QString Prefix; // normalised
        ReliabilityReference Reference;
    };
    QList<Entry> m_entries; // longest prefix first
};

// The configurable product whose reliability data sheet depends on its ID code.
inline constexpr QStringView ReliabilityConfigurablePartNo = u"564212";

// ---- builders ------------------------------------------------------------------------------------

QString DocumentationLink(const LinkContext& c, const QString& partNo, const QString& loc, bool outdated);
QString DataSheetLink(const LinkContext& c, const QString& partNo, const QString& loc, bool outdated, bool asPdf);
// Empty unless the product is in RELDATASHEET or is 564212; for 564212 empty when its ID code
// has no reference type.
QString ReliabilityDataSheetLink(const LinkContext& c, const LinkProduct& product, const QString& id1,
    const QString& loc, bool asPdf, const ReliabilityReferences& references = ReliabilityReferences::Builtin());
QString ManualLink(
    const LinkContext& c, const LinkProduct& product, const QString& id1, const QString& id2, const QString& loc);
QString AccessoriesLink(const LinkContext& c, const QString& partNo, const QString& loc);
QString ReverseAccessoriesLink(const LinkContext& c, const QString& partNo);
// Empty when the product has no catalogue entry.
QString CadLink(const LinkContext& c, const LinkProduct& product, const QString& id1, const QString& id2,
    const QString& length, bool internal);
QString PartImageLink(const LinkContext& c, const QString& partNo, PartImageType type);
QString EplanLink(const LinkContext& c, const QString& partNo);
// ID-code form when the product is in PartNoIDCodeTool or id1 is a C-number (IsCNumber).
QString SparePartsLink(
    const LinkContext& c, const LinkProduct& product, const QString& id1, const QString& id2, const QString& loc);
QString BasketLink(const LinkContext& c, const LinkProduct& product, const QString& quantity, const QString& id1,
    const QString& id2, const QString& length);
// The start of every basket address: the online shop of the site, or the sales platform.
QString BasketBase(const LinkContext& c);
// The catalogue search of a parts-list line: SiteBase + "cat/" + LocaleCode + "/search?query=" +
// the encoded key.
QString CatalogueSearchLink(const LinkContext& c, const QString& key);
QString SupportSearchLink(const LinkContext& c, const QString& text, const QString& loc);
QString OutdatedSupportLink(const LinkContext& c, const QString& partNo);
// partNos: the part numbers to compare, joined with separator (the detail view's multi-selection
// joins with ","; the parts list with "," for the new site and ";" for the legacy one); loc as
// for the other legacy links.
QString CompareLink(const LinkContext& c, const QStringList& partNos, const QString& loc, QChar separator = u',');
QString CategoryLink(const LinkContext& c, const QString& categoryNumber);
QString AppStoreLink(const LinkContext& c, const QString& appCode = QString());

// "C" or "c" followed by a whole number, optionally ending in "-1" ... "-4": "C4711002-2".
bool IsCNumber(QStringView idCode);

// What the product-page link (LabelSearch) reads from the detail view.
struct ProductPageInput {
    QString PartNo; // LabelPartNo
    QString TypeCode; // LabelTypeCode
    QString Kind;
    QString RowSearchLink; // kinds "A" and "O": the row's own search link
    QString SparePartsSearchLink; // LabelSearchSP, used when the row has no own link
    QString EditID1;
    QString EditID2;
    bool EditID2Visible = false;
    bool LengthBoxVisible = false;
    QString Length; // content of the length box
    bool Matchcode = false; // the matchcode preference
    // The customer search-key panel is visible and an entry of the customer-number box is selected.
    bool CustomerKeySelected = false;
};
QString ProductPageLink(const LinkContext& c, const ProductPageInput& in);

// The category numbers of the product-family menu, by menu item name ("PFCylMetr" -> 215).
std::optional<int> ProductFamilyCategory(QStringView menuItem);
// Every menu item name of the product-family menu, in menu order.
QStringList ProductFamilyMenuItems();

// ---- internal pages ----------------------------------------------------------------------------

// BtnFiori: the material page of the SAP Fiori launchpad, FioriLaunchpadBase +
// "/sap/bc/ui5_ui5/ui2/ushell/shells/abap/FioriLaunchpad.html?sap-client=001#Material-track&/Materials/Material:"
// + the part number (encoded).
QString FioriMaterialLink(const LinkContext& c, const QString& partNo);

// LabelDOCIX: the internal document search for a product's document key, DocumentSearchUrl + "?Tpkz="
// + the key (encoded), + "&Language=DE" for language positions 4 to 6 and "&Language=EN" for 8 to
// 18. Empty without a key.
QString DocumentSearchLink(const LinkContext& c, const QString& documentKey);

} // namespace pardex
