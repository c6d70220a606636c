#include "detail/DetailViewState.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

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
        const Expect got {t.BtnDocumentationEnabled, t.BtnDataSheetEnabled, t.BtnCADEnabled, t.BtnCopyAllEnabled,
            t.BtnAdd2BasketEnabled, t.BtnReverseAccessoriesEnabled, t.BtnSparePartsEnabled, t.BtnUserManualEnabled,
            t.BtnAccessoriesEnabled, t.BtnDeliveryDateVisible, t.BtnFioriVisible,
            t.BtnConfigureVisible && t.BtnCheckConfigurationVisible, t.ToolBarRelDataSheetVisible,
            t.QuickDatasheetVisible, t.BtnCADCompareEnabled && t.BtnCompareMultiEnabled && t.MenuItemCADOnlineEnabled};
        const auto same = [](const Expect& a, const Expect& b) {
            return std::tie(a.doc, a.sheet, a.cad, a.copyAll, a.basket, a.reverse, a.spare, a.manual, a.acc, a.delivery,
                       a.fiori, a.configure, a.rel, a.quick, a.compare)
                == std::tie(b.doc, b.sheet, b.cad, b.copyAll, b.basket, b.reverse, b.spare, b.manual, b.acc, b.delivery,
                    b.fiori, b.configure, b.rel, b.quick, b.compare);
        };
        EXPECT_TRUE(same(got, c.e)) << c.what;
        EXPECT_TRUE(t.ToolBarMainVisible) << c.what;
        EXPECT_FALSE(t.LabelSearchSPVisible) << c.what;
        EXPECT_FALSE(t.ButtonAdd2SchemexVisible) << c.what;
    }
}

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
    EXPECT_EQ(s.BannerCaption, QStringLiteral("      search\\kit-100      "));
    EXPECT_TRUE(s.Toolbar.BtnDataSheetEnabled);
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
    in.EditID1 = QStringLiteral("564212");
    EXPECT_EQ(BuildDetailViewState(in).ConfigureCaption, QStringLiteral("Configure PLM-32-    -KXV-A"));
}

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

} // namespace
} // namespace pardex
