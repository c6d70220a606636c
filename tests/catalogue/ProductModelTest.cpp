#include "ModelFixture.h"

#include "catalogue/ProductDescriptions.h"
#include "catalogue/ProductModel.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::DescriptionText;
using test::FakeCustomerData;
using test::FixtureCatalogue;

// Block numbers matching BlockTag: blocks 3, 7 and 6 carry the tags de, fr and es.
constexpr int German = 3;
constexpr int French = 7;
constexpr int Spanish = 6;

// The defaults build the worldwide range in German for region 0.
ProductModelSettings Settings(ProductRange range = ProductRange::WW, int block = German, int region = 0)
{
    ProductModelSettings s;
    s.Range = range;
    s.ProductStringBlock = block;
    s.RegionIndex = region;
    return s;
}

// Part numbers of the top-level rows in display order; child rows as "+" + their parent's part
// number ("+" alone for an empty placeholder).
QStringList Rows(const ProductList& list)
{
    QStringList out;
    for (RowId row : list.DisplayOrder()) {
        const ProductRecord& r = list.Record(row);
        out << (list.Parent(row) == NoRow ? r.PartNo : QStringLiteral("+") + r.PartNo);
    }
    return out;
}

TEST(ProductModel, CatalogueRowsCarryEveryColumn)
{
    const Catalogue cat = FixtureCatalogue().DocumentColumn({"PDF_", "d1", "d2", "d3", "d4", "d5"}).Build();
    EmptyCustomerData none;
    ProductList list;
    const ProductModelResult result = BuildProductModel(cat, Settings(), none, list);

    // Sorted by SortKey; products with accessories carry one empty placeholder child.
    EXPECT_EQ(Rows(list), (QStringList {"8100554", "+", "163489", "+", "197330", "547965", "10000", "9997"}));
    // CatalogueRows counts the 6 products, not the 8 list rows that include two placeholder
    // children.
    EXPECT_EQ(result.CatalogueRows, 6);
    EXPECT_EQ(result.Range, ProductRange::WW);
    EXPECT_FALSE(result.OutdatedLegendVisible);

    const ProductRecord& r = *FindProductByPartNo(list, u"8100554");
    EXPECT_EQ(r.TypeCode, "PLM-32-    -KXV-A");
    EXPECT_EQ(r.PackingUnit, "10");
    EXPECT_EQ(r.SortKey, 5);
    EXPECT_EQ(r.PicId, "PIC8100554");
    EXPECT_EQ(r.SigId, "SIG8100554");
    EXPECT_EQ(r.SymId, "SYM8100554");
    EXPECT_EQ(r.OrderKind, "X");
    EXPECT_EQ(r.RowClass, "X");
    EXPECT_EQ(r.DescCode, "0010");
    EXPECT_EQ(r.Description, DescriptionText(German, 0));
    EXPECT_EQ(r.Extra, QString());
    // d5 sits at index 5 of the lines, after the header, which fits the fifth product. The sixth
    // product would need index 6.
    EXPECT_EQ(r.DocRef, "d5"); // line ProductIndex of PDF.TXT; the sixth product has no line
    EXPECT_EQ(FindProductByPartNo(list, u"9997")->DocRef, QByteArray());
    EXPECT_TRUE(r.HasAccessories);
    EXPECT_FALSE(r.IsGroupHeader);
    EXPECT_FALSE(r.IsAccessoryRow);
    // TreePath reads TreeNode1 to TreeNode5 as numbers into its first five of ten levels. Levels 6
    // to 10 stay 0 when there are no extra tree nodes.
    EXPECT_EQ(r.TreePath, (std::array<qint16, 10> {11, 12, 13, 14, 15, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(r.AddInfo.IsEmpty());
    EXPECT_EQ(r.InFilter, (std::array<bool, 9> {}));

    const ProductRecord& plain = *FindProductByPartNo(list, u"10000");
    EXPECT_EQ(plain.RowClass, "W"); // empty BTN_
    EXPECT_EQ(plain.OrderKind, QString());
    EXPECT_EQ(FindProductByPartNo(list, u"197330")->TreePath[1], 0); // "abc" reads as 0
    EXPECT_EQ(FindProductByPartNo(list, u"547965")->TreePath[0], 0); // empty reads as 0
    EXPECT_EQ(FindProductByPartNo(list, u"547965")->Description, "XXX"); // code not in BNN_ID
    EXPECT_EQ(FindProductByPartNo(list, u"547965")->RowClass, "HGO");
}

TEST(ProductModel, DocumentColumnOnlyWhenTheArchiveIsUsable)
{
    Catalogue cat = FixtureCatalogue().DocumentColumn({"PDF_", "d1"}).Build();
    // The fixture sets LocalDocumentsAvailable along with the PDF lines. Clearing it afterwards
    // must hide the DocRef d1 that 10000 would otherwise read.
    cat.LocalDocumentsAvailable = false;
    EmptyCustomerData none;
    ProductList list;
    BuildProductModel(cat, Settings(), none, list);
    EXPECT_EQ(FindProductByPartNo(list, u"10000")->DocRef, QByteArray());
}

TEST(ProductModel, RegionalRangeWalksTheRegionalTable)
{
    const Catalogue cat = FixtureCatalogue().Eu({"163489", "8100554", "9997"}).Us({"10000", "9997"}).Build();
    EmptyCustomerData none;
    ProductList list;

    BuildProductModel(cat, Settings(ProductRange::EU), none, list);
    // Only EU products appear, still in SortKey order: 8100554 at 5, 163489 at 10, 9997 at 40.
    // 10000 is neither shown nor valid.
    EXPECT_EQ(Rows(list), (QStringList {"8100554", "+", "163489", "+", "9997"}));
    EXPECT_FALSE(IsValidPartNo(list, u"10000"));
    EXPECT_TRUE(IsValidPartNo(list, u"9997"));

    BuildProductModel(cat, Settings(ProductRange::US), none, list);
    EXPECT_EQ(Rows(list), (QStringList {"10000", "9997"}));
}

TEST(ProductModel, RegionalCursorStopsAtAPartNumberOutOfOrder)
{
    // The walk relies on the regional table being a subsequence of PARTNO_: an entry out of order
    // (here "163489" after "9997") is never reached, and the cursor stops there.
    const Catalogue cat = FixtureCatalogue().Eu({"10000", "9997", "163489"}).Build();
    EmptyCustomerData none;
    ProductList list;
    BuildProductModel(cat, Settings(ProductRange::EU), none, list);
    // PARTNO_ order is 10000, 163489, 197330, 547965, 8100554, 9997. Looking for 9997 after 10000,
    // the cursor passes 163489, so the later 163489 has nothing left to match.
    EXPECT_EQ(Rows(list), (QStringList {"10000", "9997"}));
}

TEST(ProductModel, CoreRangeOfTheRegionOverridesTheClassButNotTheOrderKind)
{
    const Catalogue cat = FixtureCatalogue().CoreRange(3, {"8100554", "10000"}).CoreRange(0, {"197330"}).Build();
    EmptyCustomerData none;
    ProductList list;

    // Position 4 maps to region 3, as the RegionIndexForLanguage test lists, so the CoreRange(3)
    // list applies. Its products get class A, while OrderKind keeps the BTN_ value X.
    BuildProductModel(cat, Settings(ProductRange::WW, German, RegionIndexForLanguage(4)), none, list);
    EXPECT_EQ(FindProductByPartNo(list, u"8100554")->RowClass, "A");
    EXPECT_EQ(FindProductByPartNo(list, u"8100554")->OrderKind, "X");
    EXPECT_EQ(FindProductByPartNo(list, u"10000")->RowClass, "A");
    EXPECT_EQ(FindProductByPartNo(list, u"197330")->RowClass, "F"); // EMEA core range, other region

    // With region 0 the other list applies, so 8100554 falls back to its BTN_ class X and 197330
    // becomes A.
    BuildProductModel(cat, Settings(ProductRange::WW, German, 0), none, list);
    EXPECT_EQ(FindProductByPartNo(list, u"8100554")->RowClass, "X");
    EXPECT_EQ(FindProductByPartNo(list, u"197330")->RowClass, "A");
}

TEST(ProductModel, RegionIndexForLanguage)
{
    const struct {
        int position;
        int region;
    } cases[] = {{0, 0}, {10, 0}, {9, 1}, {17, 1}, {23, 1}, {30, 1}, {61, 2}, {63, 2}, {4, 3}, {6, 3}, {31, 3}, {38, 4},
        {39, 4}, {8, 5}, {16, 5}, {36, 5}, {46, 5}, {57, 5}, {60, 5}, {64, 5}, {12, 6}, {20, 7}, {24, 7}, {48, 7},
        {49, 0}, {19, 0}, {-1, 0}, {65, 0}};
    // Region 0 is also the result for -1 and 65.
    for (const auto& c : cases)
        EXPECT_EQ(RegionIndexForLanguage(c.position), c.region) << c.position;
    EXPECT_EQ(CoreRangeTableName(3), u"LFP_DACH");
    // Region 8 has no name, matching the fixture's eight tables for regions 0 to 7.
    EXPECT_TRUE(CoreRangeTableName(8).isEmpty());
}

// Key fields are read by position. Field 0 is the part number, and field 2 is the type code,
// joined with a non-empty field 3 by " | ". Field 5 is the picture, and fields 7 to 10 fill
// additional information 1 to 4.
CustomerSearchKeys TwoKeysForConfigurableProduct()
{
    CustomerSearchKeys keys;
    keys.Description = "Plant numbers";
    AddSearchKey k1 {"197330", "4711", "IDC-CONF-A", "SECOND", "", "photo.png", "", "a1", "a2", "a3", "a4"};
    AddSearchKey k2 {"197330", "4712", "IDC-CONF-B", "", "", "", "", "", "", "", ""};
    AddSearchKey noId {"197330", "4713", "", "", "", "", "", "", "", "", ""}; // no f2: no row
    AddSearchKey plain {"10000", "4714", "RDT", "", "", "", "", "", "", "", ""}; // ordinary product: no row
    // 8100554 is the fixture's length-configurable product, so this key does make a row.
    AddSearchKey xLength {"8100554", "4715", "PLM-32-100-KXV-A", "", "", "", "", "", "", "", ""};
    keys.Keys = {k1, k2, noId, plain, xLength};
    return keys;
}

TEST(ProductModel, SearchKeyRowsFollowTheirConfigurableProduct)
{
    const Catalogue cat = FixtureCatalogue().CoreRange(0, {"197330"}).Build();
    FakeCustomerData data;
    data.Keys = TwoKeysForConfigurableProduct();
    data.AddInfo[4] = QHash<QString, QString> {{"197330", "five"}};
    data.AddInfo[0] = QHash<QString, QString> {{"197330", "own one"}};
    ProductList list;
    const ProductModelResult result = BuildProductModel(cat, Settings(), data, list);
    // There are three key rows, from k1, k2 and xLength; noId and plain make none.
    EXPECT_EQ(result.SearchKeyRows, 3);

    // Key rows share their product's SortKey and follow its own row. The key row of 8100554 gets
    // its own placeholder child.
    EXPECT_EQ(Rows(list),
        (QStringList {
            "8100554", "+", "8100554", "+", "163489", "+", "197330", "197330", "197330", "547965", "10000", "9997"}));
    const auto& top = list.TopLevelRows();
    const ProductRecord& own = list.Record(top[3]);
    const ProductRecord& first = list.Record(top[4]);
    const ProductRecord& second = list.Record(top[5]);
    EXPECT_EQ(own.TypeCode, "IDC-CONF");
    // The own row gets the core-range class A from region 0, while its key rows keep F from BTN_.
    EXPECT_EQ(own.RowClass, "A");
    EXPECT_EQ(first.TypeCode, "IDC-CONF-A | SECOND");
    EXPECT_EQ(second.TypeCode, "IDC-CONF-B");
    EXPECT_EQ(first.RowClass, "F"); // no core-range class for key rows
    EXPECT_EQ(first.OrderKind, "F");
    EXPECT_EQ(first.PicId, "photo.png");
    EXPECT_EQ(second.PicId, "PIC197330");
    EXPECT_EQ(first.AddInfo[0], "a1");
    EXPECT_EQ(first.AddInfo[3], "a4");
    EXPECT_EQ(first.AddInfo[4], "five"); // columns 5 … 9 as for the product
    EXPECT_EQ(second.AddInfo[0], QString()); // the key's empty f7 replaces the product's value
    EXPECT_EQ(own.AddInfo[0], "own one");
    EXPECT_EQ(first.Description, own.Description);
    EXPECT_EQ(first.SortKey, own.SortKey);

    // The product's own row comes first in display order, so the look-ups find it.
    EXPECT_EQ(FindProductRowByPartNo(list, u"197330"), top[3]);
    EXPECT_EQ(GetPICForPartNo(list, u"197330"), "PIC197330");
    // An X-length product with a key gets a key row with its own accessory child.
    EXPECT_EQ(list.Record(top[1]).TypeCode, "PLM-32-100-KXV-A");
    EXPECT_TRUE(list.HasChildren(top[1]));
}

TEST(ProductModel, FastTypeDisplayMarksKeyRows)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data;
    data.Keys = TwoKeysForConfigurableProduct();
    // ShowFastType marks key rows with OrderKind T instead of the product's BTN_ value.
    data.Keys->ShowFastType = true;
    ProductList list;
    BuildProductModel(cat, Settings(), data, list);
    int keyRows = 0;
    for (RowId row : list.TopLevelRows())
        keyRows += list.Record(row).OrderKind == u"T";
    EXPECT_EQ(keyRows, 3);
    // The look-up still returns F because it finds the product's own row, which precedes its key
    // rows.
    EXPECT_EQ(GetBTNForPartNo(list, u"197330"), "F");
}

TEST(ProductModel, LookupsByPartNo)
{
    const Catalogue cat = FixtureCatalogue().Build();
    EmptyCustomerData none;
    ProductList list;
    BuildProductModel(cat, Settings(), none, list);

    EXPECT_EQ(GetPICForPartNo(list, u"163489"), "PIC163489");
    EXPECT_EQ(GetSIGForPartNo(list, u"163489"), "SIG163489");
    EXPECT_EQ(GetSYMForPartNo(list, u"163489"), "SYM163489");
    EXPECT_EQ(GetBTNForPartNo(list, u"163489"), "X");
    EXPECT_EQ(GetBNNForPartNo(list, u"163489"), DescriptionText(German, 1));
    // Look-ups need the exact text, so an empty or unknown number, a leading zero, a leading space
    // and a prefix all miss. This holds although NaturalCompare treats 0163489 and 163489 as
    // equal.
    for (const char16_t* missing : {u"", u"99", u"0163489", u" 163489", u"16348"}) {
        EXPECT_EQ(FindProductByPartNo(list, missing), nullptr);
        EXPECT_FALSE(IsValidPartNo(list, missing));
        EXPECT_EQ(GetPICForPartNo(list, missing), QString());
        EXPECT_EQ(GetBNNForPartNo(list, missing), QString());
    }
}

TEST(ProductModel, SelectRowsByPartNoSelectsEveryRowOfTheProduct)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data;
    data.Keys = TwoKeysForConfigurableProduct();
    ProductList list;
    BuildProductModel(cat, Settings(), data, list);
    list.SetSelected(FindProductRowByPartNo(list, u"9997"), true);

    // The own row and both key rows of 197330 are selected and counted. The selection is added to,
    // not replaced.
    EXPECT_EQ(SelectRowsByPartNo(list, u"197330"), 3);
    EXPECT_EQ(list.SelectedCount(), 4); // the earlier selection stays
    EXPECT_EQ(SelectRowsByPartNo(list, u""), 0);
}

TEST(ProductModel, LanguageChangeTranslatesCatalogueRowsButNotOutdatedRows)
{
    const Catalogue cat = FixtureCatalogue().Build();
    EmptyCustomerData none;
    ProductList list;
    ProductModelSettings s = Settings(ProductRange::WW, German);
    s.OutdatedProductsEnabled = true;
    // OutdatedProductsEnabled adds the fixture's three default outdated lines as rows.
    const ProductModelResult result = BuildProductModel(cat, s, none, list);
    EXPECT_EQ(result.OutdatedRows, 3);
    EXPECT_TRUE(result.OutdatedLegendVisible);

    const ProductRecord* old = FindProductByPartNo(list, u"555");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Description, DescriptionText(German, 1)); // "en:1" is line 1 of block 4
    EXPECT_EQ(FindProductByPartNo(list, u"556")->Description, "En:1"); // case-sensitive: stays English
    EXPECT_EQ(FindProductByPartNo(list, u"557")->Description, "gone for good");

    // Translation recomputes catalogue descriptions from their codes. Outdated rows, with
    // OrderKind O, keep the text chosen at build, and 547965 keeps XXX because its code has no
    // line.
    TranslateDescriptions(list, cat, French);
    for (RowId row : list.TopLevelRows()) {
        const ProductRecord& r = list.Record(row);
        if (r.OrderKind == u"O")
            continue;
        if (r.PartNo == u"547965")
            EXPECT_EQ(r.Description, "XXX");
        else
            EXPECT_TRUE(r.Description.startsWith(u"fr:")) << r.PartNo.toStdString();
    }
    EXPECT_EQ(FindProductByPartNo(list, u"555")->Description, DescriptionText(German, 1));
    EXPECT_EQ(GetBNNForPartNo(list, u"8100554"), DescriptionText(French, 0));

    TranslateDescriptions(list, cat, 98); // Catalan has its own table
    EXPECT_EQ(GetBNNForPartNo(list, u"163489"), DescriptionText(98, 1));
    TranslateDescriptions(list, cat, 99); // Estonian too
    EXPECT_EQ(GetBNNForPartNo(list, u"163489"), DescriptionText(99, 1));
}

TEST(ProductModel, OutdatedRows)
{
    const Catalogue cat = FixtureCatalogue().Outdated({"555;OLD-1;en:2", "", "556;OLD-2;x"}).Build();
    FakeCustomerData data;
    data.Filters[1] = ProductFilterInfo {};
    data.FilterParts[1] = {"556"};
    ProductList list;
    // Block 98 reads Catalan from Strings_CA, so "en:2" becomes "ca:2".
    ProductModelSettings s = Settings(ProductRange::WW, 98);
    s.OutdatedProductsEnabled = true;
    BuildProductModel(cat, s, data, list);

    const ProductRecord& r = *FindProductByPartNo(list, u"555");
    EXPECT_EQ(r.TypeCode, "OLD-1");
    EXPECT_EQ(r.Description, DescriptionText(98, 2));
    // Outdated rows get fixed values: class Y, order kind O, packing unit 1, tree level 9999, and
    // SortKey 70000 plus the line index.
    EXPECT_EQ(r.RowClass, "Y");
    EXPECT_EQ(r.OrderKind, "O");
    EXPECT_EQ(r.PackingUnit, "1");
    EXPECT_EQ(r.SortKey, 70000);
    EXPECT_EQ(r.TreePath[0], 9999);
    EXPECT_FALSE(r.HasAccessories);
    EXPECT_TRUE(r.PicId.isEmpty() && r.SigId.isEmpty() && r.SymId.isEmpty() && r.DescCode.isEmpty());
    EXPECT_EQ(FindProductByPartNo(list, u"556")->SortKey, 70002); // the empty line keeps its number
    // Filter 2 exists through Filters[1], and 556 is in its list, so outdated rows are marked for
    // filters like catalogue rows.
    EXPECT_TRUE(FindProductByPartNo(list, u"556")->InFilter[1]);
    // 6 catalogue products plus 2 outdated rows.
    EXPECT_EQ(list.TopLevelCount(), 8);
    // Outdated rows come after the catalogue.
    EXPECT_EQ(list.Record(list.TopLevelRows().back()).PartNo, "556");
}

TEST(ProductModel, PartNumbersFileLimitsTheRange)
{
    const Catalogue cat = FixtureCatalogue().Eu({"9997"}).Build();
    FakeCustomerData data;
    data.Visible = QStringList {"163489", "9997", "123456", "10000"}; // 123456 is not a product
    ProductList list;
    // A part-numbers file replaces the regional range. 163489 and 10000 appear although absent
    // from the EU list, unknown numbers are dropped, and the result reports Limited.
    const ProductModelResult result = BuildProductModel(cat, Settings(ProductRange::EU), data, list);
    EXPECT_EQ(result.Range, ProductRange::Limited);
    EXPECT_EQ(Rows(list), (QStringList {"163489", "+", "10000", "9997"}));
    EXPECT_FALSE(IsValidPartNo(list, u"123456"));

    // Without the file, Limited as a setting builds every product.
    FakeCustomerData noFile;
    EXPECT_EQ(BuildProductModel(cat, Settings(ProductRange::Limited), noFile, list).Range, ProductRange::WW);
    EXPECT_EQ(list.TopLevelCount(), 6);
}

// Line fields by position are part number, type, description, picture (also used as DocRef), group
// number, extra text, symbol and description code. Only the kit, whose last field is filled, is
// expected to have accessories.
AdditionalProducts TwoAdditionalProducts(bool onTop)
{
    AdditionalProducts a;
    a.OnTop = onTop;
    a.Groups[0].Name = "Kits";
    a.Groups[2].Name = "Specials";
    AdditionalProductLine kit {"-K1", "KIT-1", "Our kit", "kit.png", "", "extra text", "S1", "163489|4,9997"};
    AdditionalProductLine special {"-S1", "SPECIAL", "Special", "", "3", "", "", ""};
    a.Lines = {kit, special};
    return a;
}

TEST(ProductModel, AdditionalProductsListedLast)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data;
    data.Additional = TwoAdditionalProducts(false);
    ProductList list;
    const ProductModelResult result = BuildProductModel(cat, Settings(), data, list);
    EXPECT_EQ(result.AdditionalRows, 2);
    EXPECT_EQ(result.AdditionalProductsOffset, 0);

    // The catalogue's 8 rows come first, so additional rows start at index 8, with the kit
    // followed by its placeholder child.
    EXPECT_EQ(Rows(list).mid(8), (QStringList {"-K1", "+", "-S1"}));
    const ProductRecord& kit = *FindProductByPartNo(list, u"-K1");
    EXPECT_EQ(kit.RowClass, "Z");
    EXPECT_EQ(kit.OrderKind, "A");
    // Listed last, additional rows get class Z and SortKey 100000 plus the line index.
    EXPECT_EQ(kit.SortKey, 100000);
    EXPECT_EQ(kit.PackingUnit, "1");
    EXPECT_EQ(kit.TypeCode, "KIT-1");
    EXPECT_EQ(kit.Description, "Our kit");
    EXPECT_EQ(kit.PicId, "kit.png");
    EXPECT_EQ(kit.DocRef, "kit.png");
    EXPECT_EQ(kit.Extra, "extra text");
    EXPECT_EQ(kit.SymId, "S1");
    EXPECT_EQ(kit.DescCode, "163489|4,9997");
    EXPECT_TRUE(kit.HasAccessories);
    EXPECT_TRUE(kit.SigId.isEmpty());
    EXPECT_EQ(kit.TreePath[0], 9000); // field 5 empty: group 1
    const ProductRecord& special = *FindProductByPartNo(list, u"-S1");
    EXPECT_EQ(special.TreePath[0], 9002); // group 3
    EXPECT_EQ(special.SortKey, 100001);
    EXPECT_FALSE(special.HasAccessories);

    // Their description is the customer's own text, also after a language change.
    TranslateDescriptions(list, cat, French);
    EXPECT_EQ(FindProductByPartNo(list, u"-K1")->Description, "Our kit");
}

TEST(ProductModel, AdditionalProductsListedFirstShiftTheCatalogueKeys)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data;
    data.Additional = TwoAdditionalProducts(true);
    ProductList list;
    const ProductModelResult result = BuildProductModel(cat, Settings(), data, list);
    // With OnTop the rows take class C and SortKeys from 0, placing them ahead of the catalogue.
    EXPECT_EQ(result.AdditionalProductsOffset, 1);
    EXPECT_EQ(Rows(list).mid(0, 4), (QStringList {"-K1", "+", "-S1", "8100554"}));
    EXPECT_EQ(FindProductByPartNo(list, u"-K1")->RowClass, "C");
    EXPECT_EQ(FindProductByPartNo(list, u"-K1")->SortKey, 0);
    EXPECT_EQ(FindProductByPartNo(list, u"-S1")->SortKey, 1);
    EXPECT_EQ(FindProductByPartNo(list, u"8100554")->SortKey, 6); // 5 + offset 1
}

TEST(ProductModel, FiltersAndAdditionalInformation)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data;
    data.Filters[0] = ProductFilterInfo {};
    data.FilterParts[0] = {"163489", "9997"};
    data.FilterParts[4] = {"163489"}; // filter 5 has a list but no button: never set
    data.Filters[8] = ProductFilterInfo {};
    data.FilterParts[8] = {"9997"};
    data.AddInfo[2] = QHash<QString, QString> {{"163489", "price 12"}};
    ProductList list;
    BuildProductModel(cat, Settings(), data, list);

    const ProductRecord& r = *FindProductByPartNo(list, u"163489");
    EXPECT_EQ(r.InFilter, (std::array<bool, 9> {true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(r.AddInfo[2], "price 12");
    EXPECT_EQ(FindProductByPartNo(list, u"9997")->AddInfo[2], "-"); // the column's empty value
    EXPECT_EQ(FindProductByPartNo(list, u"9997")->AddInfo[0], QString()); // inactive column
    EXPECT_TRUE(FindProductByPartNo(list, u"9997")->InFilter[8]);
    // The model asks for the customer data in the order of the build.
    EXPECT_EQ(data.Calls,
        (QStringList {"LoadProductFilters", "LoadAdditionalProducts", "LoadVisiblePartNumbers", "ReleaseProductFilters",
            "LoadExtraTreeNodes"}));
}

TEST(ProductModel, ExtraTreeNodesFillLevelsSixToTen)
{
    const Catalogue cat = FixtureCatalogue().Build();
    FakeCustomerData data;
    ExtraTreeNodes extra;
    // Node 8000 is the parent of 8001 to 8005. Each child lists 163489 and 4711, which is not a
    // product.
    extra.Nodes.append(ExtraTreeNode {8000, 0, true, "Plant", {}});
    for (int j = 1; j <= 5; ++j)
        extra.Nodes.append(ExtraTreeNode {8000 + j, 8000, false, QString::number(j), {"163489", "4711"}});
    extra.Nodes.append(ExtraTreeNode {0, 0, false, "ERROR", {"9997"}}); // a faulty line hangs nothing
    data.Extra = extra;
    ProductList list;
    BuildProductModel(cat, Settings(), data, list);

    // Levels 6 to 10 are TreePath indexes 5 to 9, filled in node order. TreeNode1 gives 11, and
    // the empty TreeNode2 to TreeNode5 give 0.
    EXPECT_EQ(FindProductByPartNo(list, u"163489")->TreePath,
        (std::array<qint16, 10> {11, 0, 0, 0, 0, 8001, 8002, 8003, 8004, 8005}));
    EXPECT_EQ(FindProductByPartNo(list, u"9997")->TreePath[5], 0);

    // A sixth node replaces level 10 again.
    EXPECT_TRUE(AssignExtraTreeNode(list, u"163489", 8006));
    EXPECT_EQ(FindProductByPartNo(list, u"163489")->TreePath[9], 8006);
    // 4711 is not a product, so nothing is assigned.
    EXPECT_FALSE(AssignExtraTreeNode(list, u"4711", 8006));
}

TEST(ProductModel, BadSortKeyIsAFaultOfTheBuild)
{
    auto products = test::StandardProducts();
    products[2].Sort = "2x";
    const Catalogue cat = FixtureCatalogue(products).Build();
    EmptyCustomerData none;
    ProductList list;
    // A leftover row checks that the list is emptied even when the build throws.
    list.AppendRow(ProductRecord {});
    try {
        BuildProductModel(cat, Settings(), none, list);
        FAIL() << "no error for a non-numeric sort key";
    } catch (const CatalogueError& e) {
        // The error message names the faulty column.
        EXPECT_NE(std::string(e.what()).find("SORTTYPE_"), std::string::npos);
    }
    EXPECT_EQ(list.RowCount(), 0);
}

TEST(ProductModel, MissingTableIsAFaultOfTheBuild)
{
    Catalogue cat = FixtureCatalogue().Build();
    cat.ReleaseTable(u"TYPE_"); // an empty table is still there: products get empty type codes
    EmptyCustomerData none;
    ProductList list;
    BuildProductModel(cat, Settings(), none, list);
    EXPECT_EQ(FindProductByPartNo(list, u"10000")->TypeCode, QString());

    // A catalogue holding PARTNO_ alone lacks tables the build needs. Unlike a released table,
    // that is an error.
    Catalogue partial;
    partial.AddTable(CatalogueTable("PARTNO_", {"PARTNO_", "1"}));
    EXPECT_THROW(BuildProductModel(partial, Settings(), none, list), CatalogueError);
}

TEST(ProductDescriptions, BlocksAndCodes)
{
    const Catalogue cat = FixtureCatalogue().Build();
    const struct {
        int block;
        const char16_t* code;
        QString expected;
    } cases[] = {
        {German, u"0010", DescriptionText(German, 0)}, {Spanish, u"0020", DescriptionText(Spanish, 2)},
        {25, u"0015", DescriptionText(25, 1)}, {98, u"0015", DescriptionText(98, 1)},
        {99, u"0020", DescriptionText(99, 2)}, {German, u"0030", "XXX"}, {German, u"", "XXX"},
        {German, u"10", "XXX"}, // codes are compared as text
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductDescription(cat, c.code, c.block), c.expected) << c.block;
    // Three lines per block, one per BNN_ID code.
    EXPECT_EQ(ProductDescriptions(cat, German).LinesPerBlock(), 3);
    // The English text is found in block 4, and the same line of the target block is returned.
    EXPECT_EQ(OutdatedProductDescription(cat, "en:0", Spanish), DescriptionText(Spanish, 0));
    EXPECT_EQ(OutdatedProductDescription(cat, "en:0", 99), DescriptionText(99, 0));
}

TEST(ProductModel, ProductRangeNames)
{
    // Range names are parsed without regard to case. Limited has a name but is not parsed.
    EXPECT_EQ(ParseProductRange(u"eu"), ProductRange::EU);
    EXPECT_EQ(ParseProductRange(u"WW"), ProductRange::WW);
    EXPECT_EQ(ParseProductRange(u"Limited"), std::nullopt);
    EXPECT_EQ(ProductRangeFromSetting(1), ProductRange::US);
    EXPECT_EQ(ProductRangeFromSetting(7), ProductRange::WW);
    EXPECT_EQ(ProductRangeName(ProductRange::Limited), "Limited");
}

} // namespace
} // namespace pardex
