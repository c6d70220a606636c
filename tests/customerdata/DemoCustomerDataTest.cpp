// The demo customer-data folder (data/demo-customer) on the demo catalogue: every kind of file
// is read without fault and visibly changes the product model, the tree and the search.

#include "customerdata/CustomerData.h"

#include "base/SiteSettings.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"
#include "catalogue/TableSource.h"
#include "platform/UserIdentity.h"
#include "search/ProductSearch.h"
#include "search/ResultList.h"
#include "support/QtPrinters.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

QString DemoFolder()
{
    // The path is built from the source tree, so the tests do not depend on the working folder.
    return QDir(QString::fromUtf8(test::SourceDir)).filePath("data/demo-customer");
}

// The keys the command-line tool uses with the compiled-in site settings; only the "everybody"
// key matters for the demo folder.
CipherKeys DemoKeys()
{
    return CipherKeys::Derive(SiteSettings(), UserIdentity::Current());
}

// The plain values of the enciphered net-price column.
const std::pair<const char*, const char*> NetPrices[]
    = {{"163489", "87,40"}, {"533070", "412,00"}, {"533099", "398,50"}, {"2126275", "61,20"}, {"564212", "1.240,00"},
        {"197330", "2.310,00"}, {"547965", "1.760,00"}, {"8100554", "289,00"}, {"152479", "54,90"}, {"130617", "1,85"},
        {"551492", "0,96"}, {"150801", "23,10"}, {"174354", "6,40"}};

// The catalogue is loaded once for the whole suite and shared through the static pointer. The
// customer data, product list and model result are rebuilt in SetUp for each test, so what one
// test changes does not reach the next.
class DemoCustomerDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The table source exists only while loading; both loader steps run, first and then
        // second, before any test uses the catalogue.
        const std::unique_ptr<TableSource> source = OpenTableSource(QString::fromUtf8(test::GeneratedCatalogueDir));
        catalogue = new Catalogue;
        const CatalogueLoader loader(*source, CatalogueLoadOptions {});
        loader.LoadStep1(*catalogue);
        loader.LoadStep2(*catalogue);
    }
    static void TearDownTestSuite()
    {
        // The pointer is reset to null so that a later run of the suite loads afresh.
        delete catalogue;
        catalogue = nullptr;
    }

    void SetUp() override
    {
        // The reference date is fixed, so expiry outcomes do not shift with the clock. Load reads
        // the folder before BuildProductModel merges it with the catalogue into list and result.
        data = std::make_unique<CustomerData>(DemoFolder(), DemoKeys(), AnsiCodePage(), QDate(2026, 6, 1));
        data->Load();
        result = BuildProductModel(*catalogue, ProductModelSettings(), *data, list);
    }

    // Every row of a part number, in display order.
    std::vector<const ProductRecord*> Rows(const QString& partNo) const
    {
        // Gathers every row of a part number, so a product's own row comes back together with the
        // key rows after it; Rows("533099") yields three.
        std::vector<const ProductRecord*> rows;
        for (RowId row : list.DisplayOrder())
            if (list.Record(row).PartNo == partNo)
                rows.push_back(&list.Record(row));
        return rows;
    }
    const ProductRecord* Row(const QString& partNo) const { return FindProductByPartNo(list, partNo); }

    static Catalogue* catalogue;
    std::unique_ptr<CustomerData> data;
    ProductList list;
    ProductModelResult result;
};

Catalogue* DemoCustomerDataTest::catalogue = nullptr;

TEST_F(DemoCustomerDataTest, EveryKindOfFileIsReadWithoutFault)
{
    // LoadAll goes beyond the Load done in SetUp, and every file read leaves a report whose Role
    // names its kind. The roles are sorted so the expectation does not depend on reading order.
    data->LoadAll();
    QStringList roles;
    for (const CustomerFileReport& r : data->Reports()) {
        roles << r.Role;
        EXPECT_TRUE(r.Error.isEmpty()) << r.FileName.toStdString() << ": " << r.Error.toStdString();
    }
    roles.sort();
    EXPECT_EQ(roles,
        (QStringList {"additional information 1", "additional information 2", "additional information 3",
            "additional products", "extra tree nodes", "message", "product filter 1", "product filter 2",
            "search keys"}));
    // Columns are numbered from 1, one per additional-information file.
    EXPECT_EQ(data->Column(1).Title, "Net price EUR");
    EXPECT_TRUE(data->Column(2).Editable);
    EXPECT_TRUE(data->Column(2).ShowFilter);
    EXPECT_FALSE(data->Column(3).OnClipboard);
    EXPECT_EQ(data->SearchKeys()->Keys.size(), 9);
    EXPECT_TRUE(data->SearchKeys()->ShowFastType);
}

TEST_F(DemoCustomerDataTest, TheEncipheredColumnReadsAsItsPlainValues)
{
    // Column 1 comes from the enciphered file, and every entry must read back as its plain text.
    EXPECT_EQ(data->Column(1).Entries.size(), qsizetype(std::size(NetPrices)));
    for (const auto& [partNo, price] : NetPrices)
        EXPECT_EQ(data->AddInfoValue(partNo, 1), price) << partNo;
    // A part number that is not in the file gets "on request" rather than an empty string.
    EXPECT_EQ(data->AddInfoValue("10000", 1), "on request");

    // Enciphering the plain file with the command-line tool gives a file that reads the same.
    QTemporaryDir dir;
    // The plain file is rebuilt with CRLF line ends and written as Latin-1, which holds every
    // character in it.
    QString plain = "[Settings]\r\nAdditionalInformationDescription=Net price EUR\r\n[Additional_Information]\r\n";
    for (const auto& [partNo, price] : NetPrices)
        plain += QStringLiteral("%1=%2\r\n").arg(partNo, price);
    const QString path = dir.filePath("AdditionalInformation1.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plain.toLatin1());
    }
    // The tool enciphers the file under its own name for the "everybody" key; a nonzero exit stops
    // the test before anything is read.
    const test::ProgramResult encrypt
        = test::RunProgram(QString::fromUtf8(test::CliPath), {"encrypt", path, "--for", "everybody"});
    ASSERT_EQ(encrypt.exitCode, 0) << encrypt.err.toStdString();
    // A fresh CustomerData on the temporary folder sees only this one file, so the prices it reads
    // come from the tool's output alone.
    CustomerData again(dir.path(), DemoKeys(), AnsiCodePage(), QDate(2026, 6, 1));
    again.Load();
    for (const auto& [partNo, price] : NetPrices)
        EXPECT_EQ(again.AddInfoValue(partNo, 1), price) << partNo;
}

TEST_F(DemoCustomerDataTest, EveryKindOfFileChangesTheModel)
{
    // Search keys: a key row after the product's own row, with the key's type code.
    EXPECT_EQ(result.SearchKeyRows, 6);
    // 533099 appears as its own row, followed by one row per search key in the order the keys
    // stand in the file.
    const auto plm = Rows("533099");
    ASSERT_EQ(plm.size(), 3u);
    EXPECT_EQ(plm[0]->TypeCode, "PLM-32-    -KXV-A");
    EXPECT_EQ(plm[1]->TypeCode, "PLM-32-275-KXV-A"); // keys in the order of their lines
    EXPECT_EQ(plm[1]->OrderKind, "T");
    EXPECT_EQ(plm[2]->TypeCode, "PLM-32-1275-KXV-A");
    EXPECT_EQ(plm[2]->AddInfo[3], "long version;check with design office");
    const auto terminal = Rows("197330");
    ASSERT_EQ(terminal.size(), 2u);
    EXPECT_EQ(terminal[1]->TypeCode, "326MBH-2P | 8M-4J");
    // The key row of 564212 carries its own price in AddInfo[0] in place of the product's.
    EXPECT_EQ(Rows("564212")[1]->AddInfo[0], "1.985,00"); // the key's own price

    // Additional information 1 (enciphered), 2 and 3, and the empty values.
    const ProductRecord* cylinder = Row("163489");
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(cylinder->AddInfo[0], "87,40");
    EXPECT_EQ(cylinder->AddInfo[1], QString::fromUtf8("Hall 1 – rack 4, bin 12"));
    EXPECT_EQ(cylinder->AddInfo[2], QString::fromUtf8("Standard drive of lines 1 and 2 – keep two in stock"));
    // 567203 is not among the enciphered prices, so it gets the same fill text as the part number
    // asked for above.
    EXPECT_EQ(Row("567203")->AddInfo[0], "on request");
    EXPECT_EQ(Row("567203")->AddInfo[1], "not stocked");

    // The message file, with its own link or the file's document link.
    ASSERT_TRUE(data->Message("163489"));
    EXPECT_EQ(data->Message("163489")->Link, "https://intranet.example.com/contracts/4500-118.pdf");
    EXPECT_EQ(data->Message("8100554")->Link, "https://intranet.example.com/purchasing/orvex-framework-contract.pdf");

    // Product filters.
    EXPECT_TRUE(cylinder->InFilter[0]);
    EXPECT_FALSE(cylinder->InFilter[1]);
    EXPECT_TRUE(Row("193947")->InFilter[1]);

    // Additional products in two groups, after the catalogue, with their accessory lists.
    EXPECT_EQ(result.AdditionalRows, 5);
    const ProductRecord* kit = Row("990000103");
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->OrderKind, "A");
    EXPECT_EQ(kit->RowClass, "Z");
    EXPECT_EQ(kit->SortKey, 100002);
    // The kit's accessory list is kept as comma-separated entries of a part number, a bar and a
    // number, and it sets HasAccessories; its first tree level is the group node 9000.
    EXPECT_EQ(kit->DescCode, "533070|1,163489|4");
    EXPECT_TRUE(kit->HasAccessories);
    EXPECT_EQ(kit->TreePath[0], 9000);
    EXPECT_TRUE(Row("990000101")->InFilter[0]);
    // The second group sits under 9001, and a product listed without accessories has
    // HasAccessories false.
    EXPECT_EQ(Row("990000201")->TreePath[0], 9001);
    EXPECT_TRUE(Row("990000201")->InFilter[1]);
    EXPECT_FALSE(Row("990000201")->HasAccessories);

    // Extra tree nodes: the products' places in levels 6 and on.
    EXPECT_EQ(cylinder->TreePath[5], 8002); // Line 1 – pressing
    EXPECT_EQ(Row("564212")->TreePath[5], 8005); // Test bench

    // The catalogue itself is the same as without customer data.
    ProductList plain;
    EmptyCustomerData none;
    // A model built from the same catalogue with EmptyCustomerData must yield the same number of
    // catalogue rows, so the customer data only adds rows.
    const ProductModelResult without = BuildProductModel(*catalogue, ProductModelSettings(), none, plain);
    EXPECT_EQ(result.CatalogueRows, without.CatalogueRows);
    EXPECT_EQ(list.TopLevelCount(), plain.TopLevelCount() + 6 + 5); // the key rows and the additional products
}

TEST_F(DemoCustomerDataTest, EveryReservedTreeNodeIsThere)
{
    ProductTree tree;
    ProductTreeSettings settings;
    settings.PhasedOutName = "Phased-out products";
    // The tree is built from the shared catalogue and this test's customer data.
    BuildProductTree(*catalogue, settings, *data, tree);
    struct Node {
        qint32 id;
        const char* name;
        qint32 parent; // -1: top level
    };
    // Node 8004 is not in the table, yet it must exist with that id for the parent check of 8005
    // to pass.
    const Node nodes[] = {
        {8000, "Hamburg plant", -1},
        {8001, "Assembly hall 1", 8000},
        {8002, "Line 1 – pressing", 8001},
        {8005, "Test bench", 8004},
        {8007, "Maintenance store", 8000},
        {8500, "Plant material no.", -1},
        {8501, "Preferred products of the Hamburg plant", -1},
        {8502, "Stocked in hall 2", -1},
        {9000, "Plant kits", -1},
        {9001, "Own spare parts", -1},
    };
    // For every entry, the node must exist and carry its name, and its parent's NodeId must match,
    // with -1 standing for no parent.
    for (const Node& n : nodes) {
        const TreeNodeIndex node = tree.FindTreeNode(n.id);
        ASSERT_NE(node, NoTreeNode) << n.id;
        EXPECT_EQ(tree.Node(node).Name, QString::fromUtf8(n.name)) << n.id;
        const TreeNodeIndex parent = tree.Parent(node);
        EXPECT_EQ(parent == NoTreeNode ? -1 : tree.Node(parent).NodeId, n.parent) << n.id;
    }
    // 8503 and 9002, the ids just past the highest expected ones, must not exist.
    EXPECT_EQ(tree.FindTreeNode(8503), NoTreeNode);
    EXPECT_EQ(tree.FindTreeNode(9002), NoTreeNode);

    // Selecting a customer node shows its products.
    const auto shown = [&](qint32 id) {
        tree.SetFocusedNode(tree.FindTreeNode(id));
        ListFilters filters;
        SearchInputs inputs;
        TreeSelectionEvents events;
        ApplyTreeSelection(list, tree, filters, inputs, data->SearchKeys(), false, events);
        QStringList partNos;
        for (RowId row : list.TopLevelRows())
            if (list.IsVisible(row))
                partNos << list.Record(row).PartNo;
        partNos.sort();
        return partNos;
    };
    EXPECT_EQ(shown(8005), (QStringList {"197330", "564212"}));
    // The list includes 193947 and 990000201, which the model test found to be in product filter
    // 2.
    EXPECT_EQ(shown(8502), (QStringList {"130617", "152479", "193947", "551492", "990000201"}));
    EXPECT_EQ(shown(9001), (QStringList {"990000201", "990000202"}));
}

TEST_F(DemoCustomerDataTest, TheSearchFindsCustomerNumbersAndAdditionalProducts)
{
    SearchInputs inputs;
    ListFilters filters;
    // The search runs over the list built in SetUp, and SetCustomerSearchKeys makes customer
    // numbers searchable.
    ProductSearch search(list, inputs, filters);
    search.SetCustomerSearchKeys(data->SearchKeys());
    struct Case {
        const char* text;
        const char* partNo;
        const char* typeCode;
    };
    const Case cases[] = {
        {"9100001", "163489", "KVRA-32-100-KXVA-N3"}, // an ordinary product's customer number
        {"9100011", "2126275", "TRBO-10-37-P-A"}, // the key row of a length product
        {"9100020", "564212", "03LY3D-M4C"}, // the key row of a configurable product
        {"990000202", "990000202", "FINGERS-GPX-16-HH"}, // an additional product's part number
        {"KIT-VTEZ", "990000102", "KIT-VTEZ-8-HH"}, // and its type code
    };
    // A hit moves the focus. The part number and type code of the focused row show which row was
    // found, and the type code tells a key row apart from its product's own row.
    for (const Case& c : cases) {
        ASSERT_TRUE(search.FindInProductList(c.text, false, false)) << c.text;
        const ProductRecord& found = list.Record(list.FocusedRow());
        EXPECT_EQ(found.PartNo, c.partNo) << c.text;
        EXPECT_EQ(found.TypeCode, c.typeCode) << c.text;
    }
}

TEST_F(DemoCustomerDataTest, CommandLineReportsAndUsesTheFolder)
{
    const QString cli = QString::fromUtf8(test::CliPath);
    const test::ProgramResult check = test::RunProgram(cli, {"customer-data", "check", DemoFolder(), "--json"});
    ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
    // The check command's JSON holds a Files array with one object per file; the objects are
    // indexed by Role.
    const QJsonArray files = QJsonDocument::fromJson(check.out.toUtf8()).object().value("Files").toArray();
    QHash<QString, QJsonObject> byRole;
    for (const QJsonValue& f : files)
        byRole.insert(f.toObject().value("Role").toString(), f.toObject());
    EXPECT_EQ(byRole.size(), 9);
    EXPECT_EQ(byRole["search keys"].value("Entries").toInt(), 9);
    const QJsonArray skipped = byRole["search keys"].value("SkippedLines").toArray();
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].toObject().value("Line").toInt(), 27);
    // Every other file names only products of the demo catalogue, additional products and, as
    // accessories, customer numbers: nothing else is noted.
    for (auto it = byRole.cbegin(); it != byRole.cend(); ++it) {
        if (it.key() != "search keys") {
            EXPECT_TRUE(it.value().value("SkippedLines").toArray().isEmpty())
                << it.key().toStdString() << ": " << QJsonDocument(it.value()).toJson().toStdString();
        }
    }
    // The enciphered file reports its marker under Markers.
    EXPECT_EQ(
        byRole["additional information 1"].value("Markers").toArray(), (QJsonArray {QStringLiteral("ECryptedX")}));
    EXPECT_EQ(byRole["additional information 3"].value("Expiry").toObject().value("State").toString(), "expired");
    EXPECT_EQ(byRole["product filter 2"].value("Entries").toInt(), 5);
    EXPECT_EQ(byRole["additional products"].value("Entries").toInt(), 5);
    EXPECT_EQ(
        byRole["additional products"].value("Settings").toObject().value("Description2").toString(), "Own spare parts");
    EXPECT_EQ(byRole["extra tree nodes"].value("Entries").toInt(), 8);

    const test::ProgramResult find
        = test::RunProgram(cli, {"find", "9100010", "--offline", "--json", "--customer-dir", DemoFolder()});
    ASSERT_EQ(find.exitCode, 0) << find.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(find.out.toUtf8()).object().value("TypeCode").toString(), "PLM-32-275-KXV-A");

    const test::ProgramResult tree
        = test::RunProgram(cli, {"tree", "--node", "8000", "--json", "--customer-dir", DemoFolder()});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    // Node 8000 has three children in the JSON.
    EXPECT_EQ(QJsonDocument::fromJson(tree.out.toUtf8()).object().value("Children").toArray().size(), 3);
    // Without --customer-dir node 8000 does not exist, and the command exits with 1.
    EXPECT_EQ(test::RunProgram(cli, {"tree", "--node", "8000"}).exitCode, 1); // without the folder
}

TEST(CustomerDataCheck, NamesPartNumbersThatAreNoProducts)
{
    QTemporaryDir dir;
    QFile filter(dir.filePath("ProductFilter1.txt"));
    ASSERT_TRUE(filter.open(QIODevice::WriteOnly));
    // 1234 is the filter's fifth line, after "[Settings]", the description, "[PartNumbers]" and
    // 163489.
    filter.write("[Settings]\nFilterDescriptionShort=Mine\n[PartNumbers]\n163489\n1234\n");
    filter.close();
    QFile products(dir.filePath("AdditionalProducts.txt"));
    ASSERT_TRUE(products.open(QIODevice::WriteOnly));
    products.write("[Additional_Products]\n990000001;KIT-1;Kit;;1;;;163489|4,990000001,4711|2\n");
    products.close();
    const test::ProgramResult check
        = test::RunProgram(QString::fromUtf8(test::CliPath), {"customer-data", "check", dir.path()});
    // Findings are written to standard output and still leave exit code 0.
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_TRUE(check.out.contains("ProductFilter1.txt line 5: part number \"1234\" is no product"))
        << check.out.toStdString();
    EXPECT_FALSE(check.out.contains("\"163489\"")) << check.out.toStdString();
    EXPECT_FALSE(check.out.contains("\"990000001\"")) << check.out.toStdString(); // an additional product
    EXPECT_TRUE(check.out.contains("AdditionalProducts.txt line 2: part number \"4711\"")) << check.out.toStdString();
}

} // namespace
} // namespace pardex
