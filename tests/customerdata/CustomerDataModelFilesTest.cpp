// The customer files read while the product model is built: product filters, additional
// products, "PartNumbers.txt" and extra tree nodes, from the file to the rows and the tree.

#include "customerdata/CustomerData.h"

#include "catalogue/ModelFixture.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"
#include "customerdata/CustomerTestFiles.h"
#include "customerdata/FileEncryption.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::TestKeys;

// Each test gets its own temporary folder and the fixture catalogue, and fills the shared list and
// tree through Build and BuildTree.
class CustomerModelFilesTest : public ::testing::Test {
protected:
    void Write(const QString& name, const QString& text)
    {
        // Writes UTF-8 with a byte-order mark; a failed write names the file.
        ASSERT_TRUE(test::WriteUtf8BomFile(dir.filePath(name), text)) << name.toStdString();
    }
    // Uses a fixed day, so files that carry expiry dates give the same result on every run. The
    // keys default to the test keys; the enciphered test passes them explicitly.
    std::unique_ptr<CustomerData> Data(CipherKeys keys = TestKeys())
    {
        auto data = std::make_unique<CustomerData>(dir.path(), keys, AnsiCodePage(), QDate(2026, 6, 1));
        data->Load();
        return data;
    }
    const CustomerFileReport* FindReport(const CustomerData& data, const QString& role)
    {
        // Returns the first report whose Role matches, or nullptr. Roles are fixed texts such as
        // "product filter 3" or "extra tree nodes".
        for (const CustomerFileReport& r : data.Reports())
            if (r.Role == role)
                return &r;
        return nullptr;
    }
    ProductModelResult Build(CustomerData& data)
    {
        // Fills the fixture's list. Building the model also reads the product filters again.
        return BuildProductModel(catalogue, ProductModelSettings(), data, list);
    }
    void BuildTree(const CustomerData& data)
    {
        ProductTreeSettings settings;
        settings.PhasedOutName = "Phased out";
        BuildProductTree(catalogue, settings, data, tree);
    }
    // Returns nullptr when no row has that part number; PartNumbersLimitTheRange relies on this.
    const ProductRecord* Row(const QString& partNo) { return FindProductByPartNo(list, partNo); }

    QTemporaryDir dir;
    const Catalogue catalogue = test::FixtureCatalogue().Build();
    ProductList list;
    ProductTree tree;
};

TEST_F(CustomerModelFilesTest, ProductFiltersByNumberWithTheirSettings)
{
    // "ProductFilter10…" sorts before "ProductFilter1_…" and begins with "ProductFilter1": filter 1.
    Write("ProductFilter10_old.txt",
        "[Settings]\nFilterDescriptionShort=Old\nColor=$000000FF\nColorBack=clYellow\n"
        "[PartNumbers]\n9997\n");
    // Filter 1 is already taken by the file above, so this file's 163489 never reaches
    // InFilter[0].
    Write("ProductFilter1_preferred.txt", "[Settings]\nFilterDescriptionShort=Preferred\n[PartNumbers]\n163489\n");
    Write("ProductFilter3.txt",
        "[Settings]\nFilterDescriptionShort=Stock\nFilterDescriptionLong=Stocked in hall 2\nShowInTree=0\n"
        "AllowEdit=1\n[PartNumbers]\n10000\n163489\nkey=value\n");
    // There is no FilterDescriptionShort and no Color here, so both defaults show below. ColorBack
    // $00808000 is read like every colour here as $00BBGGRR, which gives red 00, green 80, blue
    // 80.
    Write("ProductFilter9.txt",
        "[Settings]\nColorBack=$00808000\nFilterShowDescriptionOnImage=1\nFilterLink=https://example.com/f9\n"
        "[PartNumbers]\n8100554\n");
    // The file name must match in its letter case as well, so this file is not read as filter 4.
    Write("productfilter4.txt", "[Settings]\nFilterDescriptionShort=Wrong case\n[PartNumbers]\n10000\n");
    auto data = Data();
    Build(*data);

    ASSERT_NE(data->ProductFilter(1), nullptr);
    EXPECT_EQ(data->Filter(1).FileName, "ProductFilter10_old.txt");
    EXPECT_EQ(data->ProductFilter(1)->DescriptionShort, "Old");
    EXPECT_EQ(data->ProductFilter(1)->DescriptionLong, "Old"); // the short one by default
    EXPECT_EQ(data->ProductFilter(1)->Hint, "Old"); // the long one by default
    // $000000FF carries red in its low byte, so it gives pure red; clYellow is red plus green.
    EXPECT_EQ(data->ProductFilter(1)->TextColour, QColor(0xFF, 0, 0));
    EXPECT_EQ(data->ProductFilter(1)->ButtonColour, QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(data->ProductFilter(2), nullptr);
    const ProductFilterInfo* stock = data->ProductFilter(3);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->Hint, "Stocked in hall 2");
    EXPECT_FALSE(stock->ShowInTree);
    EXPECT_TRUE(stock->AllowEdit);
    EXPECT_EQ(data->ProductFilter(4), nullptr); // the name in other letter case is not filter 4
    const ProductFilterInfo* nine = data->ProductFilter(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->DescriptionShort, "ERROR"); // no "FilterDescriptionShort"
    EXPECT_EQ(nine->TextColour, QColor(0xFF, 0xFF, 0x80)); // default $0080FFFF
    EXPECT_TRUE(nine->ShowDescriptionOnImage);
    EXPECT_EQ(nine->Link, "https://example.com/f9");

    // Membership reaches the rows; the lists are released after the build, the buttons stay.
    EXPECT_TRUE(Row("9997")->InFilter[0]);
    EXPECT_FALSE(Row("163489")->InFilter[0]);
    EXPECT_TRUE(Row("163489")->InFilter[2]);
    EXPECT_TRUE(Row("10000")->InFilter[2]);
    EXPECT_TRUE(Row("8100554")->InFilter[8]);
    EXPECT_FALSE(Row("10000")->InFilter[3]);
    // After the build the part-number lists are gone, so InProductFilter answers false even for a
    // member, while the filter's settings remain.
    EXPECT_FALSE(data->InProductFilter(3, "10000"));
    EXPECT_NE(data->ProductFilter(3), nullptr);

    const CustomerFileReport* report = FindReport(*data, "product filter 3");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Entries, 2);
    ASSERT_EQ(report->Notes.size(), 1);
    EXPECT_EQ(report->Notes[0].LineNumber, 9);

    // Tree nodes 8,500 + i for the filters that ask for one; filter 9 with its strip colour.
    BuildTree(*data);
    // Filter 1 sets no ShowInTree and gets node 8501. Filter 3 has ShowInTree=0 and gets none.
    EXPECT_NE(tree.FindTreeNode(8501), NoTreeNode);
    EXPECT_EQ(tree.FindTreeNode(8503), NoTreeNode);
    const TreeNodeIndex node9 = tree.FindTreeNode(8509);
    ASSERT_NE(node9, NoTreeNode);
    EXPECT_EQ(tree.Node(node9).Name, "ERROR");
    EXPECT_EQ(tree.Look(node9).Strip, QColor(0x00, 0x80, 0x80));
}

// Color=pink, on the third line, ends the reading there. The [PartNumbers] section after it is
// never read, but the settings read before it still make filter 2.
TEST_F(CustomerModelFilesTest, BadFilterColourStopsTheReaderButKeepsTheButton)
{
    Write("ProductFilter2.txt", "[Settings]\nFilterDescriptionShort=Two\nColor=pink\n[PartNumbers]\n10000\n");
    auto data = Data();
    data->LoadProductFilters();
    ASSERT_NE(data->ProductFilter(2), nullptr);
    EXPECT_EQ(data->ProductFilter(2)->DescriptionShort, "Two");
    EXPECT_FALSE(data->InProductFilter(2, "10000"));
    const CustomerFileReport* report = FindReport(*data, "product filter 2");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Error.contains("line 3")) << report->Error.toStdString();
}

TEST_F(CustomerModelFilesTest, AdditionalProductsWithGroups)
{
    Write("AdditionalProducts_plant.txt",
        "[Settings]\nDescription=Plant kits\nDescription3=Spares\nColorFont3=$000000FF\nColorBack3=clBlue\n"
        "SortOnTop=1\n"
        "[Additional_Products]\n"
        "900001;KIT-1;Cylinder kit;kit1.jpg;;assembled;SYM9;163489|4,10000\n"
        "900002;SPARE-2;Seal set;;3;;;\n"
        "900003;ODD-3;Group out of range;;12\n");
    auto data = Data();
    const ProductModelResult result = Build(*data);

    const AdditionalProducts* products = data->AdditionalProductData();
    ASSERT_NE(products, nullptr);
    EXPECT_TRUE(products->OnTop);
    EXPECT_FALSE(products->Protected);
    // The unnumbered Description names group 1. Group 2 has no description, so its name is empty.
    EXPECT_EQ(products->Groups[0].Name, "Plant kits");
    EXPECT_EQ(products->Groups[0].FontColour, QColor(0x44, 0xFF, 0xFF)); // default $00FFFF44
    EXPECT_EQ(products->Groups[0].BackColour, QColor(0x00, 0xA8, 0xA8)); // default $00A8A800
    EXPECT_EQ(products->Groups[1].Name, "");
    EXPECT_EQ(products->Groups[2].Name, "Spares");
    EXPECT_EQ(products->Groups[2].FontColour, QColor(0xFF, 0, 0));
    EXPECT_EQ(products->Groups[2].BackColour, QColor(0, 0, 0xFF));

    // All three lines become rows, including the one whose group brought the note.
    EXPECT_EQ(result.AdditionalRows, 3);
    EXPECT_EQ(result.AdditionalProductsOffset, 2);
    const ProductRecord* kit = Row("900001");
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->OrderKind, "A");
    EXPECT_EQ(kit->RowClass, "C");
    EXPECT_EQ(kit->SortKey, 0);
    EXPECT_EQ(kit->TypeCode, "KIT-1");
    EXPECT_EQ(kit->Description, "Cylinder kit");
    EXPECT_EQ(kit->PicId, "kit1.jpg");
    EXPECT_EQ(kit->Extra, "assembled");
    EXPECT_EQ(kit->SymId, "SYM9");
    EXPECT_EQ(kit->DescCode, "163489|4,10000"); // the accessory list
    // The accessory field is filled. The seal set's empty accessory field leaves HasAccessories
    // false.
    EXPECT_TRUE(kit->HasAccessories);
    EXPECT_EQ(kit->TreePath[0], 9000); // field 5 empty: group 1
    // Group 3 maps to 9000 + 3 - 1 = 9002.
    EXPECT_EQ(Row("900002")->TreePath[0], 9002);
    EXPECT_FALSE(Row("900002")->HasAccessories);

    const CustomerFileReport* report = FindReport(*data, "additional products");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Entries, 3);
    ASSERT_EQ(report->Notes.size(), 1);
    EXPECT_EQ(report->Notes[0].LineNumber, 10);

    BuildTree(*data);
    const TreeNodeIndex kits = tree.FindTreeNode(9000);
    ASSERT_NE(kits, NoTreeNode);
    EXPECT_EQ(tree.Node(kits).Name, "Plant kits");
    // Group 2 has no name and no rows, and gets no node.
    EXPECT_EQ(tree.FindTreeNode(9001), NoTreeNode);
    EXPECT_NE(tree.FindTreeNode(9002), NoTreeNode);
}

// Only the exact text "1" turns SortOnTop on; "yes" and "01" both read as off. Each case rewrites
// the same file and reads it with a new CustomerData.
TEST_F(CustomerModelFilesTest, AdditionalProductSettingsAndDefaults)
{
    struct Case {
        const char* settings;
        bool onTop;
        const char* group1;
    };
    const Case cases[] = {
        {"SortOnTop=1\nDescription=Kits\n", true, "Kits"},
        {"SortOnTop=yes\nDescription=Kits\n", false, "Kits"},
        {"SortOnTop=01\n", false, "!!Description Missing"},
        {"", false, "!!Description Missing"},
    };
    for (const Case& c : cases) {
        Write("AdditionalProducts.txt",
            QStringLiteral("[Settings]\n%1[Additional_Products]\n900001;KIT-1\n").arg(QString::fromUtf8(c.settings)));
        auto data = Data();
        data->LoadAdditionalProducts();
        ASSERT_NE(data->AdditionalProductData(), nullptr) << c.settings;
        EXPECT_EQ(data->AdditionalProductData()->OnTop, c.onTop) << c.settings;
        EXPECT_EQ(data->AdditionalProductData()->Groups[0].Name, c.group1) << c.settings;
    }
}

TEST_F(CustomerModelFilesTest, EncipheredAdditionalProductsReadBackPlain)
{
    const QString plain = QString::fromUtf8("900001;KIT-Ä;Zylinder-Bausatz, groß;;2;;;163489|4\n");
    Write("AdditionalProducts.txt",
        "[Settings]\nDescription=Kits\nDescription2=Own parts\n[Additional_Products]\n" + plain);
    struct Case {
        EncryptAudience audience;
        bool protectedProducts;
    };
    // Each audience starts from the plain file again, because EncryptCustomerFile rewrites the
    // file in place. The single-user audience marks the products Protected; the everybody audience
    // does not.
    for (const Case c : {Case {EncryptAudience::Everybody, false}, Case {EncryptAudience::SingleUser, true}}) {
        Write("AdditionalProducts.txt",
            "[Settings]\nDescription=Kits\nDescription2=Own parts\n[Additional_Products]\n" + plain);
        EncryptRequest request;
        request.Audience = c.audience;
        request.Number = TestKeys().UserKey;
        EncryptCustomerFile(dir.filePath("AdditionalProducts.txt"), request, TestKeys(), AnsiCodePage());
        auto data = Data();
        data->LoadAdditionalProducts();
        const AdditionalProducts* products = data->AdditionalProductData();
        ASSERT_NE(products, nullptr);
        EXPECT_EQ(products->Protected, c.protectedProducts);
        ASSERT_EQ(products->Lines.size(), 1);
        // The non-ASCII type code and description, and the accessory list after the commas, come
        // back unchanged after enciphering.
        EXPECT_EQ(products->Lines[0].TypeCode, QString::fromUtf8("KIT-Ä"));
        EXPECT_EQ(products->Lines[0].Description, QString::fromUtf8("Zylinder-Bausatz, groß"));
        EXPECT_EQ(products->Lines[0].Accessories, "163489|4");
    }
}

TEST_F(CustomerModelFilesTest, PartNumbersLimitTheRange)
{
    // 424242 counts as an entry of the file but matches no product. 10000 is absent from the list
    // and so gets no row.
    Write("PartNumbers.txt", "[Settings]\n[VisiblePartNumbers]\n163489\n9997\n424242\n");
    auto data = Data();
    const ProductModelResult result = Build(*data);
    EXPECT_EQ(result.Range, ProductRange::Limited);
    EXPECT_EQ(result.CatalogueRows, 2); // 424242 has no product
    EXPECT_NE(Row("163489"), nullptr);
    EXPECT_NE(Row("9997"), nullptr);
    EXPECT_EQ(Row("10000"), nullptr);
    const CustomerFileReport* report = FindReport(*data, "visible part numbers");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Entries, 3);
}

TEST_F(CustomerModelFilesTest, ExtraTreeNodeOutline)
{
    // Ids count up from 8000 in file order: the unnumbered first line is root 8000, then 8001,
    // 8002 and so on. The name ends at a second "=". "2.1" has no node "2" before it and hangs
    // under 8003, the node just before it.
    Write("AdditionalTreeNodes.txt",
        "[Settings]\nColor=$000000FF\n"
        "[TreeNodes]\n"
        "Plant Hamburg\n" // root 8000
        "1=Hall 1\n" // 8001 under 8000
        "1.1=Line 1\n" // 8002 under 8001
        "1.2=Line 2=with a second equals sign\n" // 8003 under 8001
        "2.1=Test bench\n" // 8004 under 8003: no line 2 before it
        "3=Stock\n" // 8005 under 8000
        "3.1=Shelf A\n" // 8006 under 8005
        "x.1=Broken\n" // ERROR: the outline is no list of numbers
        "no equals sign\n" // ERROR
        "[1.1]\n163489\n10000\n"
        "[3.1]\n9997\n"
        "[Hall]\n");
    auto data = Data();
    data->LoadExtraTreeNodes();
    const ExtraTreeNodes* extra = data->ExtraTreeNodeData();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Colour, QColor(0xFF, 0, 0));
    struct Expected {
        qint32 id;
        qint32 parent;
        bool sub;
        const char* name;
    };
    // HasSubNodes is not taken from ParentId: 8003 has 8004 under it and is still false. Broken
    // lines keep their place with id 0 and the name ERROR, so the list holds nine nodes.
    const Expected expected[] = {
        {8000, 0, true, "Plant Hamburg"},
        {8001, 8000, true, "Hall 1"},
        {8002, 8001, false, "Line 1"},
        {8003, 8001, false, "Line 2"},
        {8004, 8003, false, "Test bench"},
        {8005, 8000, true, "Stock"},
        {8006, 8005, false, "Shelf A"},
        {0, 0, false, "ERROR"},
        {0, 0, false, "ERROR"},
    };
    ASSERT_EQ(extra->Nodes.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ExtraTreeNode& n = extra->Nodes[qsizetype(i)];
        EXPECT_EQ(n.NodeId, expected[i].id) << i;
        EXPECT_EQ(n.ParentId, expected[i].parent) << i;
        EXPECT_EQ(n.HasSubNodes, expected[i].sub) << i;
        EXPECT_EQ(n.Name, expected[i].name) << i;
    }
    // Nodes[2] is outline 1.1. Its section lists the part numbers in file order. [Hall] matches no
    // outline number and adds no note.
    EXPECT_EQ(extra->Nodes[2].PartNumbers, (QStringList {"163489", "10000"}));
    const CustomerFileReport* report = FindReport(*data, "extra tree nodes");
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->Notes.size(), 2);
    // The notes fall on the eleventh and twelfth lines of the text, the two broken outline lines.
    EXPECT_EQ(report->Notes[0].LineNumber, 11);
    EXPECT_EQ(report->Notes[1].LineNumber, 12);
}

TEST_F(CustomerModelFilesTest, ExtraTreeNodesHangProductsAndJoinTheTree)
{
    QString outline = "[Settings]\n[TreeNodes]\nPlant\n";
    QString sections;
    // Nodes 1 to 5 each list 8100554 in their own section. Node 6, "Other", lists 163489 and a
    // number that has no product.
    for (int j = 1; j <= 5; ++j) {
        outline += QStringLiteral("%1=Node %1\n").arg(j);
        sections += QStringLiteral("[%1]\n8100554\n").arg(j);
    }
    Write("AdditionalTreeNodes.txt", outline + "6=Other\n" + sections + "[6]\n163489\n424242\n");
    auto data = Data();
    Build(*data);
    // Five nodes for one product: the first four in levels 6 … 9, the last in level 10.
    const ProductRecord* product = Row("8100554");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->TreePath[5], 8001);
    EXPECT_EQ(product->TreePath[8], 8004);
    EXPECT_EQ(product->TreePath[9], 8005);
    // 163489 appears only under node 6, so 8006 takes the first extra-node level.
    EXPECT_EQ(Row("163489")->TreePath[5], 8006);

    BuildTree(*data);
    const TreeNodeIndex root = tree.FindTreeNode(8000);
    ASSERT_NE(root, NoTreeNode);
    EXPECT_TRUE(tree.IsTopLevel(root));
    // All six numbered nodes hang directly under the root.
    EXPECT_EQ(tree.Children(root).size(), 6);
    EXPECT_EQ(tree.Look(tree.FindTreeNode(8003)).Strip, QColor(0x1E, 0x90, 0xFF)); // default $00FF901E
}

// A root plus 500 numbered lines. The 499th numbered line gets 8499; the 500th would get 8500, so
// it becomes an ERROR node with id 0.
TEST_F(CustomerModelFilesTest, ExtraTreeNodesBeyondTheirNumberRangeAreErrors)
{
    QString text = "[TreeNodes]\nPlant\n";
    for (int j = 1; j <= 500; ++j)
        text += QStringLiteral("%1=N%1\n").arg(j);
    Write("AdditionalTreeNodes.txt", text);
    auto data = Data();
    data->LoadExtraTreeNodes();
    const ExtraTreeNodes* extra = data->ExtraTreeNodeData();
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->Nodes.size(), 501);
    EXPECT_EQ(extra->Nodes[499].NodeId, 8499);
    // Node 8,500 belongs to the customer search keys.
    EXPECT_EQ(extra->Nodes[500].NodeId, 0);
    EXPECT_EQ(extra->Nodes[500].Name, "ERROR");
}

// Unlike the filter reader, which keeps what it has read, a bad Color here drops the whole file;
// only the error in the report remains.
TEST_F(CustomerModelFilesTest, BadExtraTreeNodeColourDropsAllNodes)
{
    Write("AdditionalTreeNodes.txt", "[Settings]\nColor=no colour\n[TreeNodes]\nPlant\n1=Hall\n");
    auto data = Data();
    data->LoadExtraTreeNodes();
    EXPECT_EQ(data->ExtraTreeNodeData(), nullptr);
    const CustomerFileReport* report = FindReport(*data, "extra tree nodes");
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->Error.isEmpty());
}

TEST_F(CustomerModelFilesTest, ReadingAgainReplacesTheReport)
{
    Write("ProductFilter1.txt", "[Settings]\nFilterDescriptionShort=One\n[PartNumbers]\n10000\n");
    auto data = Data();
    data->LoadAll();
    // The report for filter 1 is replaced on the second read, not added, so its role appears once.
    Build(*data); // reads the filters once more
    qsizetype reports = 0;
    for (const CustomerFileReport& r : data->Reports())
        reports += r.Role == "product filter 1";
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace pardex
