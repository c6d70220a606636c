/*
 * Tests BuildDetailViewState, which turns one DetailViewInput into a DetailViewState. The input
 * holds the selected ProductRecord or none, the link context, the search box texts and display
 * settings; the state holds toolbar switches, captions, links, colours and labels. The helpers
 * Context, Row and Input build a fixed input, so each test changes only the fields it checks.
 * Expected links come from calling the link builders such as SupportSearchLink and DataSheetLink
 * with the same context, which keeps URL details out of the assertions.
 */
#include "detail/DetailViewState.h"

#include "catalogue/CustomerDataSource.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The locale code is given once and CountryLanguagePathOf derives the country-language path from
// it, so the two cannot disagree.
LinkContext Context()
{
    LinkContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.LocaleCode = QStringLiteral("de-at_at");
    c.CountryLanguagePath = CountryLanguagePathOf(c.LocaleCode);
    c.LegacyLanguageCode = QStringLiteral("de");
    c.ServiceUser = QStringLiteral("PXGUESTWW");
    c.FileServerBase = QStringLiteral("https://files.orvex.example/");
    c.EplanPortalBase = QStringLiteral("https://portal.example");
    return c;
}

// Every row shares a type code with a blank run where the length goes, plus a description and
// HasAccessories; only part number, order kind and row class vary. Row class 'A' marks the core
// range in the star test.
ProductRecord Row(const char* partNo, const char* kind, const char* rowClass = "W")
{
    ProductRecord r;
    r.PartNo = QString::fromLatin1(partNo);
    r.TypeCode = QStringLiteral("PLM-32-    -KXV-A");
    r.Description = QStringLiteral("Cylinder");
    r.OrderKind = QString::fromLatin1(kind);
    r.RowClass = QString::fromLatin1(rowClass);
    r.HasAccessories = true;
    return r;
}

// Product mirrors the row: kind 'A' is not in the catalogue and kind 'O' is outdated. Without a
// row, EditID1 is 'ABC', which the support-search captions and links expect.
DetailViewInput Input(const ProductRecord* row, bool internal = false, bool reliabilityListed = false)
{
    DetailViewInput in;
    in.Row = row;
    in.Links = Context();
    if (row) {
        in.Product.PartNo = row->PartNo;
        in.Product.InCatalogue = row->OrderKind != QLatin1String("A");
        in.Product.Kind = row->OrderKind;
        in.Product.TypeCode = row->TypeCode;
        in.Product.ReliabilityListed = reliabilityListed;
        in.Product.Outdated = row->OrderKind == QLatin1String("O");
    }
    in.InternalUser = internal;
    in.EditID1 = row ? row->PartNo : QStringLiteral("ABC");
    in.OutdatedCaption = QStringLiteral("Phased-out product");
    in.GroupName = QStringLiteral("Hall 2");
    in.GroupFont = QColor(0x11, 0x22, 0x33);
    in.GroupBack = QColor(0xAA, 0xBB, 0xCC);
    in.ConfigurePrefix = QStringLiteral("Configure");
    in.SearchForCaption = QStringLiteral("Search for");
    return in;
}

TEST(DetailViewState, TheToolbarFollowsTheKind)
{
    // Columns: documentation, data sheet, CAD, copy all, basket, reverse accessories, spare parts,
    // manual, accessories, delivery date, Fiori, configure/check, reliability toolbar, quick data
    // sheet, CAD compare.
    struct Expect {
        bool doc, sheet, cad, copyAll, basket, reverse, spare, manual, acc, delivery, fiori, configure, rel, quick,
            compare;
    };
    // Patterns in the table: kind 'O' turns off copy all, reverse accessories, delivery date,
    // quick data sheet and comparison, and keeps the basket only for an internal user. Kind 'A'
    // enables only the basket. Configure shows only for kind 'F'. The reliability toolbar needs a
    // listing (except for 564212, which shows it unlisted), and it stays off for the outdated row
    // and for the other configurable row even when listed.
    const struct {
        const char* what;
        ProductRecord row;
        bool internal;
        bool reliabilityListed;
        Expect e;
    } cases[] = {
        {"ordinary", Row("163489", ""), false, false,
            {true, true, true, true, true, true, true, true, true, true, false, false, false, true, true}},
        {"ordinary, internal user, reliability listed", Row("163489", "HGO"), true, true,
            {true, true, true, true, true, true, true, true, true, true, true, false, true, true, true}},
        {"length kind", Row("533099", "X"), false, true,
            {true, true, true, true, true, true, true, true, true, true, false, false, true, true, true}},
        {"configurable 564212", Row("564212", "F"), false, false,
            {true, true, true, true, true, true, true, true, true, true, false, true, true, true, true}},
        {"other configurable, even if listed", Row("552185", "F"), false, true,
            {true, true, true, true, true, true, true, true, true, true, false, true, false, true, true}},
        {"outdated", Row("555", "O"), false, true,
            {true, true, true, false, false, false, true, true, true, false, false, false, false, false, false}},
        {"outdated, internal user", Row("555", "O"), true, false,
            {true, true, true, false, true, false, true, true, true, false, false, false, false, false, false}},
        {"additional without links", Row("-100", "A"), true, false,
            {false, false, false, false, true, false, false, false, false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        const DetailViewState s = BuildDetailViewState(Input(&c.row, c.internal, c.reliabilityListed));
        const DetailToolbar& t = s.Toolbar;
        // Configure with check, and the three comparison switches, are each folded into one
        // column, so a case passes only if all the folded flags agree.
        const Expect got {t.BtnDocumentationEnabled, t.BtnDataSheetEnabled, t.BtnCADEnabled, t.BtnCopyAllEnabled,
            t.BtnAdd2BasketEnabled, t.BtnReverseAccessoriesEnabled, t.BtnSparePartsEnabled, t.BtnUserManualEnabled,
            t.BtnAccessoriesEnabled, t.BtnDeliveryDateVisible, t.BtnFioriVisible,
            t.BtnConfigureVisible && t.BtnCheckConfigurationVisible, t.ToolBarRelDataSheetVisible,
            t.QuickDatasheetVisible, t.BtnCADCompareEnabled && t.BtnCompareMultiEnabled && t.MenuItemCADOnlineEnabled};
        // std::tie compares all fifteen flags in one expression; the failure message names the
        // case instead of the column.
        const auto same = [](const Expect& a, const Expect& b) {
            return std::tie(a.doc, a.sheet, a.cad, a.copyAll, a.basket, a.reverse, a.spare, a.manual, a.acc, a.delivery,
                       a.fiori, a.configure, a.rel, a.quick, a.compare)
                == std::tie(b.doc, b.sheet, b.cad, b.copyAll, b.basket, b.reverse, b.spare, b.manual, b.acc, b.delivery,
                    b.fiori, b.configure, b.rel, b.quick, b.compare);
        };
        EXPECT_TRUE(same(got, c.e)) << c.what;
        // These three switches hold for every case here: main toolbar shown, support-search label
        // hidden, and the last add button hidden.
        EXPECT_TRUE(t.ToolBarMainVisible) << c.what;
        EXPECT_FALSE(t.LabelSearchSPVisible) << c.what;
        EXPECT_FALSE(t.ButtonAdd2SchemexVisible) << c.what;
    }
}

// With no row, every product button is off and the support-search label shows. Its caption wraps
// EditID1 in '>' and '<', so 'ABC' gives 'Search for >ABC< Online', and the link is
// SupportSearchLink for that text and locale.
TEST(DetailViewState, WithoutAProductEveryProductButtonIsOffAndTheSupportSearchShows)
{
    const DetailViewState s = BuildDetailViewState(Input(nullptr));
    EXPECT_FALSE(s.HasProduct);
    EXPECT_EQ(s.Toolbar.BtnDocumentationEnabled || s.Toolbar.BtnDataSheetEnabled || s.Toolbar.BtnCADEnabled
            || s.Toolbar.BtnDeliveryDateVisible || s.Toolbar.BtnConfigureVisible,
        false);
    EXPECT_TRUE(s.Toolbar.LabelSearchSPVisible);
    EXPECT_EQ(s.SearchSPCaption, QStringLiteral("Search for >ABC< Online"));
    EXPECT_EQ(s.Links.SearchSP, SupportSearchLink(Context(), QStringLiteral("ABC"), QStringLiteral("de-at_at")));
}

// The hint is EditID1TextHint, then the search target in parentheses and ':', then '\n\r' and
// EditID1, plus '\n\r' and EditID2 only when the second box is visible. The target is
// SearchLabelCaption when there is a product and 'Support Portal' when there is none.
TEST(DetailViewState, TheSearchButtonHintNamesWhatItSearchesAndTheInput)
{
    const ProductRecord row = Row("163489", "");
    const struct {
        const char* what;
        const ProductRecord* row;
        bool secondBox;
        QString hint;
    } cases[] = {
        {"product", &row, false, QStringLiteral("Part no. / Type (Search):\n\r163489")},
        {"product with a second box", &row, true, QStringLiteral("Part no. / Type (Search):\n\r163489\n\rM4C")},
        {"no product: the support portal", nullptr, true,
            QStringLiteral("Part no. / Type (Support Portal):\n\rABC\n\rM4C")},
        {"no product, one box", nullptr, false, QStringLiteral("Part no. / Type (Support Portal):\n\rABC")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DetailViewInput in = Input(c.row);
        in.EditID1TextHint = QStringLiteral("Part no. / Type");
        in.SearchLabelCaption = QStringLiteral("Search");
        in.EditID2 = QStringLiteral("M4C");
        in.EditID2Visible = c.secondBox;
        EXPECT_EQ(BuildDetailViewState(in).SearchButtonHint, c.hint);
    }
}

TEST(DetailViewState, AResolvedProductKeyNamesItselfInTheSupportSearchAndTheMenuCaptions)
{
    const LinkContext c = Context();
    const QString key = QStringLiteral("2N5YVZ7QBXX");
    const QString loc = QStringLiteral("de-at_at");
    LinkProduct searched;
    searched.PartNo = key;
    // The expected spare-parts link comes from a LinkProduct holding only the key, so a recognised
    // product must not replace the key in that link.
    const QString spareParts = SparePartsLink(c, searched, key, QString(), loc);
    const QString caption = QStringLiteral("Search for Product Key >") + key + QStringLiteral("< Online");

    // Not recognised: the empty view for the key; the menu captions start with the label's caption.
    DetailViewInput in = Input(nullptr);
    in.EditID1 = key;
    in.EditID2 = QStringLiteral("M4C");
    in.EditID2Visible = true;
    in.EditID1TextHint = QStringLiteral("Part no. / Type");
    in.ProductKey = key;
    DetailViewState s = BuildDetailViewState(in);
    EXPECT_FALSE(s.HasProduct);
    EXPECT_TRUE(s.Toolbar.LabelSearchSPVisible);
    EXPECT_EQ(s.SearchSPCaption, caption);
    EXPECT_EQ(s.Links.SearchSP, SupportSearchLink(c, key, loc));
    EXPECT_EQ(s.Links.SpareParts, spareParts);
    EXPECT_EQ(s.SearchButtonHint, QStringLiteral("Part no. / Type (Support Portal):\n\r") + key);
    EXPECT_EQ(s.SearchMenuCaption, caption);
    // SearchMenuItemCaption adds ' -> ' and the item name to the menu caption.
    EXPECT_EQ(
        SearchMenuItemCaption(s.SearchMenuCaption, QStringLiteral("Outlook")), caption + QStringLiteral(" -> Outlook"));

    // Recognised: the product found for the key keeps its view; the support search, spare parts and
    // manual name the key, and the product page is the product's own.
    const ProductRecord row = Row("163489", "");
    DetailViewInput found = Input(&row);
    found.EditID1TextHint = QStringLiteral("Part no. / Type");
    found.SearchLabelCaption = QStringLiteral("Search");
    // plain is built before ProductKey is set, so it holds the values the key must leave
    // untouched: the product page and the button hint.
    const DetailViewState plain = BuildDetailViewState(found);
    found.ProductKey = key;
    s = BuildDetailViewState(found);
    EXPECT_TRUE(s.HasProduct);
    EXPECT_EQ(s.SearchSPCaption, caption);
    EXPECT_EQ(s.Links.SearchSP, SupportSearchLink(c, key, loc));
    EXPECT_EQ(s.Links.SpareParts, spareParts);
    // With a key, the manual link reuses the support search for that key.
    EXPECT_EQ(s.Links.Manual, s.Links.SearchSP);
    EXPECT_EQ(s.Links.ProductPage, plain.Links.ProductPage);
    EXPECT_EQ(s.SearchButtonHint, plain.SearchButtonHint);
    // With a product, the menu caption follows the button hint rather than the key caption used
    // when nothing was found.
    EXPECT_EQ(s.SearchMenuCaption, QStringLiteral("Part no. / Type (Search):\n\r163489"));
}

// A part number starting with '-' shows the group name in the label and at the start of the window
// title, and falls back to the part number when GroupName is empty; '163489' shows as it is.
TEST(DetailViewState, APartNumberBeginningWithAStrokeShowsItsGroupsName)
{
    const ProductRecord additional = Row("-100", "A");
    EXPECT_EQ(BuildDetailViewState(Input(&additional)).LabelPartNo, QStringLiteral("Hall 2"));
    DetailViewInput noGroup = Input(&additional);
    noGroup.GroupName.clear();
    EXPECT_EQ(BuildDetailViewState(noGroup).LabelPartNo, QStringLiteral("-100"));
    const ProductRecord ordinary = Row("163489", "");
    EXPECT_EQ(BuildDetailViewState(Input(&ordinary)).LabelPartNo, QStringLiteral("163489"));
    const DetailViewState s = BuildDetailViewState(Input(&additional));
    EXPECT_TRUE(s.WindowTitle.startsWith(QStringLiteral("Hall 2 - "))) << s.WindowTitle.toStdString();
}

// CustomerNumberShown gives the number of the key at the given index only when display mode is on,
// the index lies within Keys and that key's part number is the row's. A kind 'X' row shows nothing
// even though key 1 names its part number, and a null key list gives an empty string.
TEST(DetailViewState, TheCustomerNumberDisplayModeShowsTheMarkedKeysNumber)
{
    CustomerSearchKeys keys;
    keys.ShowFastType = true;
    const auto key = [](const char* partNo, const char* number, const char* id1 = "") {
        AddSearchKey k;
        k.PartNo = QString::fromLatin1(partNo);
        k.SearchKey = QString::fromLatin1(number);
        k.Id1 = QString::fromLatin1(id1);
        return k;
    };
    keys.Keys = {key("163489", "4711"), key("533099", "4712", "PLM-32-120-KXV-A")};
    CustomerSearchKeys listOnly = keys;
    listOnly.ShowFastType = false;
    const ProductRecord ordinary = Row("163489", "");
    const ProductRecord length = Row("533099", "X");
    const struct {
        const char* what;
        const CustomerSearchKeys* keys;
        int index;
        const ProductRecord& row;
        const char* shown;
    } cases[] = {
        {"the marked key of the row's part number", &keys, 0, ordinary, "4711"},
        {"display mode off", &listOnly, 0, ordinary, ""},
        {"no key marked", &keys, -1, ordinary, ""},
        {"the marked key belongs to another part number", &keys, 1, ordinary, ""},
        {"a length product keeps its part number", &keys, 1, length, ""},
        {"index beyond the keys", &keys, 2, ordinary, ""},
        {"no key file", nullptr, 0, ordinary, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CustomerNumberShown(c.keys, c.index, c.row), QString::fromLatin1(c.shown));
    }

    // The label and the window title show the customer number; the links keep the part number.
    DetailViewInput in = Input(&ordinary);
    in.CustomerNumber = QStringLiteral("4711");
    const DetailViewState s = BuildDetailViewState(in);
    EXPECT_EQ(s.LabelPartNo, QStringLiteral("4711"));
    EXPECT_TRUE(s.WindowTitle.startsWith(QStringLiteral("4711 - "))) << qPrintable(s.WindowTitle);
    EXPECT_TRUE(s.Links.DataSheet.contains(QStringLiteral("163489"))) << qPrintable(s.Links.DataSheet);
    // Without CustomerNumber the label goes back to the part number.
    EXPECT_EQ(BuildDetailViewState(Input(&ordinary)).LabelPartNo, QStringLiteral("163489"));
}

// The internal-only button and its link need an internal user and a product that is not outdated.
// The document-search link appears here only for the internal user with the DocRef row. The
// document image follows the internal flag alone, and the connection image needs an internal user,
// the connection flag and a product.
TEST(DetailViewState, InternalUsersGetTheFioriPageTheDocumentSearchAndSap)
{
    ProductRecord row = Row("163489", "");
    row.DocRef = "D12345";
    const ProductRecord outdated = Row("163489", "O");
    const struct {
        const char* what;
        const ProductRecord* row;
        bool internal;
        bool sap;
        bool fiori, documents, docix, sapImage;
    } cases[] = {
        {"external user", &row, false, true, false, false, false, false},
        {"internal user", &row, true, false, true, true, true, false},
        {"internal user with SAP", &row, true, true, true, true, true, true},
        {"outdated product: no Fiori button", &outdated, true, true, false, false, true, true},
        {"no product", nullptr, true, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DetailViewInput in = Input(c.row, c.internal);
        in.Links.FioriLaunchpadBase = QStringLiteral("https://fiori.example");
        in.Links.DocumentSearchUrl = QStringLiteral("https://docix.example/search");
        in.SapConnection = c.sap;
        const DetailViewState s = BuildDetailViewState(in);
        EXPECT_EQ(s.Toolbar.BtnFioriVisible, c.fiori);
        EXPECT_EQ(!s.Links.Fiori.isEmpty(), c.fiori);
        EXPECT_EQ(!s.Links.DocumentSearch.isEmpty(), c.documents);
        EXPECT_EQ(s.ImageDOCIXVisible, c.docix);
        EXPECT_EQ(s.ImageSAPVisible, c.sapImage);
    }
    DetailViewInput in = Input(&row, true);
    in.Links.DocumentSearchUrl = QStringLiteral("https://docix.example/search");
    // The query takes DocRef as Tpkz and Language=EN, although the context's legacy language is
    // 'de'.
    EXPECT_EQ(BuildDetailViewState(in).Links.DocumentSearch,
        QStringLiteral("https://docix.example/search?Tpkz=D12345&Language=EN"));
}

// The outdated banner pads OutdatedCaption with six blanks on each side. Outdated rows get
// OutdatedSupportLink, and DataSheetLink is called with true and false as its last two arguments.
TEST(DetailViewState, BannersStarsAndTheConfigureCaption)
{
    const ProductRecord outdated = Row("555", "O");
    DetailViewState s = BuildDetailViewState(Input(&outdated));
    EXPECT_TRUE(s.BannerVisible);
    EXPECT_EQ(s.BannerCaption, QStringLiteral("      Phased-out product      "));
    EXPECT_EQ(s.Links.SearchSP, OutdatedSupportLink(Context(), QStringLiteral("555")));
    EXPECT_EQ(
        s.Links.DataSheet, DataSheetLink(Context(), QStringLiteral("555"), QStringLiteral("de-at_at"), true, false));

    // An additional product: group banner, own links, the banner names its search link's last segment.
    ProductRecord additional = Row("-100", "A");
    additional.Extra = QStringLiteral("https://customer.example/sheets/100.pdf");
    additional.PicId = QStringLiteral("https://customer.example/search\\kit-100");
    s = BuildDetailViewState(Input(&additional));
    EXPECT_EQ(s.BannerBackground, QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(s.BannerFont, QColor(0x11, 0x22, 0x33));
    // The banner shows what follows the last '/' of PicId, backslash kept, so '.../search\kit-100'
    // gives 'search\kit-100'.
    EXPECT_EQ(s.BannerCaption, QStringLiteral("      search\\kit-100      "));
    EXPECT_TRUE(s.Toolbar.BtnDataSheetEnabled);
    // Extra becomes the data sheet link and turns on the data sheet and documentation buttons; the
    // manual stays off and there is no reliability link.
    EXPECT_EQ(s.Links.DataSheet, additional.Extra);
    EXPECT_TRUE(s.Toolbar.BtnDocumentationEnabled);
    EXPECT_FALSE(s.Toolbar.BtnUserManualEnabled);
    EXPECT_TRUE(s.Links.RelDataSheet.isEmpty());

    // Core range: the star; "★ Standard" only when not configurable.
    const ProductRecord core = Row("163489", "", "A");
    const ProductRecord coreConfigurable = Row("564212", "F", "A");
    EXPECT_TRUE(BuildDetailViewState(Input(&core)).LabelStar3Visible);
    s = BuildDetailViewState(Input(&coreConfigurable));
    EXPECT_TRUE(s.LabelStarVisible);
    EXPECT_FALSE(s.LabelStar3Visible);

    // Configure caption: both ID codes, the type code for a plain number, else EditID1.
    const ProductRecord f = Row("564212", "F");
    DetailViewInput in = Input(&f);
    in.EditID1 = QStringLiteral("VTOR-10");
    in.EditID2 = QStringLiteral("+ZV1");
    in.EditID2Visible = true;
    EXPECT_EQ(BuildDetailViewState(in).ConfigureCaption, QStringLiteral("Configure VTOR-10|+ZV1"));
    in.EditID2Visible = false;
    EXPECT_EQ(BuildDetailViewState(in).ConfigureCaption, QStringLiteral("Configure VTOR-10"));
    // An all-digit EditID1 counts as a part number, so the caption takes the row's type code,
    // blank run included.
    in.EditID1 = QStringLiteral("564212");
    EXPECT_EQ(BuildDetailViewState(in).ConfigureCaption, QStringLiteral("Configure PLM-32-    -KXV-A"));
}

// Each defined column reads '<caption> <value>'. Columns 1 to 4 take their configured colour only
// when the value differs from the column default, and the panel colour otherwise. The title joins
// part number, type code with Edit_X filling the blank run, description, and the raw values of
// columns 1 to 4 with two blanks between, then TitleSuffix. The empty third value is why four
// blanks stand before 'alt'.
TEST(DetailViewState, AdditionalInformationLabelsAndTheWindowTitle)
{
    ProductRecord row = Row("163489", "X");
    row.AddInfo.SetAll({QStringLiteral("12.50"), QStringLiteral("Shelf 4"), QString(), QStringLiteral("alt"),
        QStringLiteral("yes"), QString(), QString(), QString(), QString()});
    DetailViewInput in = Input(&row);
    in.Edit_X = QStringLiteral("100");
    in.TitleSuffix = QStringLiteral(" [Plant 1]");
    in.PanelColour = QColor(0xFF, 0xF7, 0xF0);
    in.AddInfoColumns[0] = {true, QStringLiteral("Price:"), QString(), QColor(0xFF, 0x00, 0x00)};
    in.AddInfoColumns[1] = {true, QStringLiteral("Storage:"), QStringLiteral("Shelf 4"), QColor(0xFF, 0x00, 0x00)};
    in.AddInfoColumns[4] = {true, QStringLiteral("Preferred:"), QString(), QColor(Qt::white)};
    const DetailViewState s = BuildDetailViewState(in);
    EXPECT_EQ(s.AddInfo[0].Text, QStringLiteral("Price: 12.50"));
    EXPECT_EQ(s.AddInfo[0].Colour, QColor(0xFF, 0x00, 0x00)); // differs from the default: highlighted
    EXPECT_EQ(s.AddInfo[1].Colour, QColor(0xFF, 0xF7, 0xF0)); // the default value: panel colour
    EXPECT_EQ(s.AddInfo[4].Colour, QColor(Qt::white)); // columns 5-9: white
    EXPECT_EQ(s.AddInfo[4].Raw, QStringLiteral("yes"));
    EXPECT_FALSE(s.AddInfo[2].Defined);
    EXPECT_EQ(s.WindowTitle, QStringLiteral("163489 - PLM-32-100-KXV-A  Cylinder  12.50  Shelf 4    alt [Plant 1]"));
}

TEST(DetailViewState, TheAppButtonAndTheFilterNineBadge)
{
    // The app button as the search left it, whether the part number is listed, what shows.
    const struct {
        const char* what;
        AppButtonState before;
        bool listed;
        AppButtonState after;
    } cases[] = {
        {"nothing set, not listed", {QString(), -1, false}, false, {QString(), -1, false}},
        {"listed", {QString(), -1, false}, true, {QStringLiteral("AppDepot"), 0, true}},
        {"left from a listed product", {QStringLiteral("AppDepot"), 0, true}, false, {QString(), -1, false}},
        {"app code of the search stays", {QStringLiteral("C123456"), 1, true}, false,
            {QStringLiteral("C123456"), 1, true}},
        {"a listed part number wins over an app code", {QStringLiteral("C123456"), 1, true}, true,
            {QStringLiteral("AppDepot"), 0, true}},
    };
    // A listed part number sets the depot caption with image 0 and shows the button. When not
    // listed, a caption left from a listed product is cleared, while an app code from the search
    // is kept.
    for (const auto& c : cases) {
        const ProductRecord row = Row("8100554", "HGO");
        DetailViewInput in = Input(&row);
        in.AppButton = c.before;
        in.AppDepotListed = c.listed;
        const AppButtonState b = BuildDetailViewState(in).AppButton;
        EXPECT_EQ(b.Caption, c.after.Caption) << c.what;
        EXPECT_EQ(b.ImageIndex, c.after.ImageIndex) << c.what;
        EXPECT_EQ(b.Visible, c.after.Visible) << c.what;
    }
    // Without a product the button is hidden whatever was set.
    DetailViewInput none = Input(nullptr);
    none.AppButton = {QStringLiteral("C1"), 1, true};
    EXPECT_FALSE(BuildDetailViewState(none).AppButton.Visible);

    // Filter9Visible needs the badge setting and InFilter[8], the ninth filter counted from zero.
    ProductRecord member = Row("163489", "");
    member.InFilter[8] = true;
    ProductRecord other = Row("163490", "");
    other.InFilter[7] = true; // filter 8 is not the badge's
    for (const bool enabled : {false, true}) {
        DetailViewInput a = Input(&member);
        a.Filter9BadgeEnabled = enabled;
        EXPECT_EQ(BuildDetailViewState(a).Filter9Visible, enabled);
        DetailViewInput b = Input(&other);
        b.Filter9BadgeEnabled = enabled;
        EXPECT_FALSE(BuildDetailViewState(b).Filter9Visible);
    }
}

// A kind 'A' row outside the core range takes GroupFont, not GroupBack, as its panel colour. An
// invalid GroupFont leaves PanelColour as given, and the ordinary row keeps it too.
TEST(DetailViewState, AdditionalProductsTakeTheirGroupColourUnlessCoreRange)
{
    const ProductRecord plain = Row("990000103", "A");
    DetailViewInput in = Input(&plain);
    in.PanelColour = QColor(0xF3, 0xF3, 0xF3);
    EXPECT_EQ(BuildDetailViewState(in).PanelColour, QColor(0x11, 0x22, 0x33));
    in.GroupFont = QColor(); // no group: the panel keeps its colour
    EXPECT_EQ(BuildDetailViewState(in).PanelColour, QColor(0xF3, 0xF3, 0xF3));
    const ProductRecord ordinary = Row("163489", "");
    DetailViewInput o = Input(&ordinary);
    o.PanelColour = QColor(0xF3, 0xF3, 0xF3);
    EXPECT_EQ(BuildDetailViewState(o).PanelColour, QColor(0xF3, 0xF3, 0xF3));
}

// AlternativesOf reads the value as part-number and type-code pairs separated by ';'. It skips a
// trailing empty field and an unpaired part number and keeps at most four pairs. With the length
// box visible, the length fills the type code's blank run, so 'PLM-32-    -KXV-A' with 250 gives
// 'PLM-32-250-KXV-A'.
TEST(DetailViewState, AlternativesOfColumnFour)
{
    const QString title = QStringLiteral("Alternative");
    // Value, length box shown, length; expected type codes.
    const struct {
        const char* value;
        bool lengthVisible;
        const char* length;
        QStringList types;
        QStringList parts;
    } cases[] = {
        {"", false, "", {}, {}},
        {"1001;ABC-1", false, "", {QStringLiteral("ABC-1")}, {QStringLiteral("1001")}},
        {"1001;ABC-1;1002;ABC-2;", false, "", {QStringLiteral("ABC-1"), QStringLiteral("ABC-2")},
            {QStringLiteral("1001"), QStringLiteral("1002")}},
        {"1;A;2;B;3;C;4;D;5;E", false, "", {"A", "B", "C", "D"}, {"1", "2", "3", "4"}}, // at most four
        {"1001", false, "", {}, {}}, // a part number without type code is no pair
        {"1001;PLM-32-    -KXV-A", true, "250", {QStringLiteral("PLM-32-250-KXV-A")}, {QStringLiteral("1001")}},
        {"1001;PLM-32-    -KXV-A", false, "250", {QStringLiteral("PLM-32-    -KXV-A")}, {QStringLiteral("1001")}},
    };
    for (const auto& c : cases) {
        const QList<AlternativeView> a
            = AlternativesOf(QString::fromLatin1(c.value), c.lengthVisible, QString::fromLatin1(c.length), title,
                QStringLiteral("Copy"), QStringLiteral("Compare"), QStringLiteral("CUR"));
        QStringList types, parts;
        for (const AlternativeView& v : a) {
            types << v.TypeCode;
            parts << v.PartNo;
        }
        EXPECT_EQ(types, c.types) << c.value;
        EXPECT_EQ(parts, c.parts) << c.value;
    }
    // Copy captions number the alternative; the part-number copy quotes the number, and copy-all
    // quotes part and type. Compare puts the current type code and the alternative on either side
    // of an arrow symbol. The label numbers its entries only when there are two or more.
    const QList<AlternativeView> two = AlternativesOf(QStringLiteral("1001;ABC-1;1002;ABC-2"), false, QString(), title,
        QStringLiteral("Copy"), QStringLiteral("Compare"), QStringLiteral("CUR-1"));
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[1].CopyCaption, QStringLiteral("Alternative 2: ABC-2"));
    EXPECT_EQ(two[1].PartNoCopyCaption, QStringLiteral("Copy: '1002'"));
    EXPECT_EQ(two[1].CopyAllCaption, QStringLiteral("Copy: '1002 ABC-2'"));
    EXPECT_EQ(two[1].CompareCaption, QStringLiteral("Compare:  CUR-1 🔄 ABC-2"));
    EXPECT_EQ(AlternativesLabelText(title, two), QStringLiteral("Alternative 1: ABC-1\nAlternative 2: ABC-2"));
    EXPECT_EQ(AlternativesLabelText(title, two.mid(0, 1)), QStringLiteral("Alternative: ABC-1"));

    // In the view: column 4 in alternatives mode is red and underlined; otherwise a plain label.
    ProductRecord row = Row("163489", "");
    row.AddInfo.Set(3, QStringLiteral("1001;ABC-1"));
    DetailViewInput in = Input(&row);
    in.AddInfoColumns[3] = {true, title, QString(), QColor(Qt::white)};
    in.CopyWord = QStringLiteral("Copy");
    in.CompareWord = QStringLiteral("Compare");
    // Without AddInfo4Alternatives, column 4 stays an ordinary '<caption> <value>' label with no
    // alternatives. With it, the label takes the alternatives text, a fixed red font and an
    // underline, and compare names the row's type code as the current one.
    DetailViewState plain = BuildDetailViewState(in);
    EXPECT_TRUE(plain.Alternatives.isEmpty());
    EXPECT_FALSE(plain.AddInfo[3].Underlined);
    EXPECT_EQ(plain.AddInfo[3].Text, QStringLiteral("Alternative 1001;ABC-1"));
    in.AddInfo4Alternatives = true;
    const DetailViewState alt = BuildDetailViewState(in);
    ASSERT_EQ(alt.Alternatives.size(), 1);
    EXPECT_EQ(alt.AddInfo[3].Text, QStringLiteral("Alternative: ABC-1"));
    EXPECT_EQ(alt.AddInfo[3].FontColour, QColor(0xD0, 0x00, 0x19));
    EXPECT_TRUE(alt.AddInfo[3].Underlined);
    EXPECT_EQ(alt.Alternatives[0].CompareCaption, QStringLiteral("Compare:  PLM-32-    -KXV-A 🔄 ABC-1"));
}

} // namespace
} // namespace pardex
