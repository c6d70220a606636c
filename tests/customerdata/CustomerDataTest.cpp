/*
 * Tests the reading of a customer-data folder: additional information columns, the message file,
 * search keys, enciphered files, expiry and bad settings. Each test writes UTF-8 files with
 * byte-order marks into a fresh temporary folder and loads them through CustomerData with fixed
 * test keys and a fixed day. It then checks the reader's answers and the per-file reports with
 * their entry counts and line notes. Several tests also build the product model, product search
 * and search-key selection on the loaded data. The check command runs as a separate program, and
 * its exit code tells apart a folder with files, an empty folder and a missing one.
 */
#include "customerdata/CustomerData.h"

#include "catalogue/ModelFixture.h"
#include "catalogue/ProductModel.h"
#include "customerdata/CustomerTestFiles.h"
#include "customerdata/FileEncryption.h"
#include "search/ProductSearch.h"
#include "search/SearchDriver.h"
#include "search/SearchKeySelection.h"
#include "support/QtPrinters.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::TestKeys;

class CustomerDataTest : public ::testing::Test {
protected:
    void Write(const QString& name, const QString& text)
    {
        ASSERT_TRUE(test::WriteUtf8BomFile(dir.filePath(name), text)) << name.toStdString();
    }
    // The default day, 1 June 2026, makes expiry results independent of when the tests run.
    // ExpiredFileIsReportedAndStillUsed passes it explicitly.
    CustomerData Loaded(QDate today = QDate(2026, 6, 1))
    {
        CustomerData data(dir.path(), TestKeys(), AnsiCodePage(), today);
        data.Load();
        return data;
    }
    const CustomerFileReport* FindReport(const CustomerData& data, const QString& role)
    {
        for (const CustomerFileReport& r : data.Reports())
            if (r.Role == role)
                return &r;
        return nullptr;
    }
    void Build(CustomerData& data, ProductList& list)
    {
        // Builds a fresh fixture catalogue on every call; the model copies the column values into
        // the rows of list.
        const Catalogue catalogue = test::FixtureCatalogue().Build();
        BuildProductModel(catalogue, ProductModelSettings(), data, list);
    }

    QTemporaryDir dir;
};

TEST_F(CustomerDataTest, NoFilesMeansNothingActive)
{
    CustomerData data = Loaded();
    EXPECT_TRUE(data.Reports().isEmpty());
    EXPECT_EQ(data.SearchKeys(), nullptr);
    // Columns 1 to 9 are the numbered information files; all are inactive without files.
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(data.AddInfoActive(i));
    EXPECT_EQ(data.AddInfoValue("163489", 1), "");
}

TEST_F(CustomerDataTest, AdditionalInformationFilesByNumber)
{
    Write("AdditionalInformation.txt",
        "[Settings]\nAdditionalInformationDescription=Price\n"
        "EmptyValueAdditionalInformation=n/a\nColor=$000000FF\n"
        "[Additional_Information]\n163489 = 12.50\n9997=3.00\nno equals sign\n");
    Write("AdditionalInformation2_stock.txt",
        "[Settings]\nAdditionalInformationDescription=Stock\nShowFilter=1\n"
        "[Additional_Information]\n10000=4 pcs\n");
    Write("additionalinformation3.txt",
        "[Settings]\nAdditionalInformationDescription=Wrong case\n"
        "[Additional_Information]\n10000=x\n");
    CustomerData data = Loaded();

    ASSERT_TRUE(data.AddInfoActive(1)); // "AdditionalInformation.txt" serves as file 1
    EXPECT_EQ(data.Column(1).Title, "Price");
    // The column colour is kept as "#RRGGBB" text, so $000000FF becomes #FF0000.
    EXPECT_EQ(data.Column(1).Colour, "#FF0000");
    EXPECT_FALSE(data.Column(1).ShowFilter);
    EXPECT_EQ(data.AddInfoValue("163489", 1), "12.50");
    EXPECT_EQ(data.AddInfoValue("10000", 1), "n/a"); // no entry: the empty value
    ASSERT_TRUE(data.AddInfoActive(2));
    EXPECT_TRUE(data.Column(2).ShowFilter);
    EXPECT_EQ(data.AddInfoValue("10000", 2), "4 pcs");
    EXPECT_FALSE(data.AddInfoActive(3)); // a name in other letter case is not file 3

    const CustomerFileReport* report = FindReport(data, "additional information 1");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Entries, 2);
    ASSERT_EQ(report->Notes.size(), 1);
    EXPECT_EQ(report->Notes[0].LineNumber, 8);

    // The model copies the values into the rows.
    ProductList list;
    Build(data, list);
    const ProductRecord* product = FindProductByPartNo(list, u"163489");
    ASSERT_NE(product, nullptr);
    // AddInfo is zero-based: column n is AddInfo[n - 1]. 163489 has no entry in column 2, and
    // column 2 sets no empty value, so AddInfo[1] is empty.
    EXPECT_EQ(product->AddInfo[0], "12.50");
    EXPECT_EQ(product->AddInfo[1], "");
    EXPECT_EQ(FindProductByPartNo(list, u"10000")->AddInfo[1], "4 pcs");
}

TEST_F(CustomerDataTest, ColumnsMarkedForMailSubjects)
{
    // Each file: its settings, and whether its label may go into a mail subject.
    const struct {
        const char* name;
        const char* settings;
        bool inSubject;
    } cases[] = {
        {"AdditionalInformation1.txt", "ShowInMailSubject=1\n", true},
        {"AdditionalInformation2.txt", "", false}, // not marked
        {"AdditionalInformation3.txt", "ShowInMailSubject=0\n", false},
        // Values kept off the clipboard never go into a subject.
        {"AdditionalInformation4.txt", "ShowInMailSubject=1\nNotShowOnClipboard=1\n", false},
        {"AdditionalInformation5.txt", "ShowInMailSubject=1\n", false}, // only columns 1 … 4
        {"AdditionalInformation6.txt", "ShowInMailSubject=yes\n", false}, // not a boolean: the default
    };
    for (const auto& c : cases)
        Write(QString::fromLatin1(c.name),
            QStringLiteral("[Settings]\nAdditionalInformationDescription=T\n%1[Additional_Information]\n163489=v\n")
                .arg(QString::fromLatin1(c.settings)));
    CustomerData data = Loaded();
    // The cases are in file-number order, so case i - 1 belongs to column i.
    for (int i = 1; i <= 6; ++i) {
        const auto& c = cases[i - 1];
        ASSERT_TRUE(data.AddInfoActive(i)) << c.name;
        EXPECT_EQ(data.Column(i).InMailSubject, c.inSubject) << c.name;
    }
    // The check report shows the mark of the first four columns.
    const CustomerFileReport* report = FindReport(data, "additional information 1");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Settings.contains({QStringLiteral("ShowInMailSubject"), QStringLiteral("1")}));
}

TEST_F(CustomerDataTest, EncipheredValuesReadBackPlain)
{
    Write("AdditionalInformation1.txt",
        "[Settings]\nAdditionalInformationDescription=Net price\n"
        "[Additional_Information]\n163489=12,50 €\n8100554=Ölkühler; groß\n");
    EncryptRequest request;
    request.Audience = EncryptAudience::Everybody;
    EncryptCustomerFile(dir.filePath("AdditionalInformation1.txt"), request, TestKeys(), AnsiCodePage());
    QFile file(dir.filePath("AdditionalInformation1.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The marker setting is present and the plain value is absent, which shows the file was
    // rewritten enciphered before this read.
    ASSERT_TRUE(bytes.contains("ECryptedX"));
    ASSERT_FALSE(bytes.contains("12,50"));

    CustomerData data = Loaded();
    EXPECT_EQ(data.AddInfoValue("163489", 1), QString::fromUtf8("12,50 €"));
    EXPECT_EQ(data.AddInfoValue("8100554", 1), QString::fromUtf8("Ölkühler; groß"));
    EXPECT_TRUE(data.Column(1).OnClipboard); // "everybody" files may be copied

    // Read with other keys, the values are unreadable.
    CipherKeys other = TestKeys();
    // Changing only the everybody key is enough to make the value unreadable.
    other.EverybodyKey = 1;
    CustomerData foreign(dir.path(), other, AnsiCodePage(), QDate(2026, 6, 1));
    foreign.Load();
    EXPECT_NE(foreign.AddInfoValue("163489", 1), QString::fromUtf8("12,50 €"));
}

TEST_F(CustomerDataTest, BadColourStopsTheReaderButKeepsTheFile)
{
    // The reader stops at Color=pink, the second line, but the column stays active, and the error
    // names both the file and the line.
    Write("AdditionalInformation1.txt", "[Settings]\nColor=pink\n[Additional_Information]\n163489=1\n");
    CustomerData data = Loaded();
    EXPECT_TRUE(data.AddInfoActive(1));
    const CustomerFileReport* report = FindReport(data, "additional information 1");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Error.contains("Point Overflow in AdditionalInformation1.TXT")) << report->Error.toStdString();
    EXPECT_TRUE(report->Error.contains("line 2")) << report->Error.toStdString();
}

TEST_F(CustomerDataTest, ExpiredFileIsReportedAndStillUsed)
{
    // 31-12-2025 is before the load day, so the report says Expired, but the value is still
    // returned.
    Write("AdditionalInformation1.txt", "[Settings]\nExpirationDate=31-12-2025\n[Additional_Information]\n163489=1\n");
    CustomerData data = Loaded(QDate(2026, 6, 1));
    const CustomerFileReport* report = FindReport(data, "additional information 1");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Expiry.Status, ExpiryCheck::State::Expired);
    EXPECT_EQ(data.AddInfoValue("163489", 1), "1");
}

TEST_F(CustomerDataTest, MessageFileWithLinks)
{
    // A value may be followed by ";" and its own link. Without one, DocumentLink is the fallback.
    // "broken line" has no "=" and is skipped.
    Write("AdditionalMessage.txt",
        "[Settings]\nDocumentLink=https://example.com/all\n[Additional_Information]\n"
        "163489=Discontinued soon;https://example.com/163489\nbroken line\n"
        "9997=Ask sales\n");
    CustomerData data = Loaded();
    // The message file is column 0, so AddInfoValue with column 0 returns its plain value.
    ASSERT_TRUE(data.Column(0).Active);
    const auto message = data.Message("163489");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Value, "Discontinued soon");
    EXPECT_EQ(message->Link, "https://example.com/163489");
    const auto fallback = data.Message("9997");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Link, "https://example.com/all");
    EXPECT_FALSE(data.Message("10000"));
    EXPECT_EQ(data.AddInfoValue("9997", 0), "Ask sales");
}

TEST_F(CustomerDataTest, SearchKeyLines)
{
    // The key stands before "="; fields follow, separated by ";". Field 1 is the part number and
    // fields 2 and 3 are the ID codes. The tenth field is AddInfo4, where "|" stands for ";". The
    // item text joins the key with its non-empty ID codes by " | ".
    const auto key = ParseSearchKeyLine(u"4712=1234567;ABC;DEF;;;;;;;x|y");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->SearchKey, "4712");
    EXPECT_EQ(key->PartNo, "1234567");
    EXPECT_EQ(key->AddInfo4, "x;y");
    EXPECT_EQ(SearchKeyItemText(*key), "4712 | ABC | DEF");
    const auto plain = ParseSearchKeyLine(u"4711=163489;KVRA-32-100-KXVA-N3");
    ASSERT_TRUE(plain);
    EXPECT_EQ(SearchKeyItemText(*plain), "4711 | KVRA-32-100-KXVA-N3");
    EXPECT_EQ(plain->Id2, "");
    EXPECT_EQ(plain->DocUrl, "");
    EXPECT_FALSE(ParseSearchKeyLine(u"no key here"));
}

TEST(SearchKeyItemColumnsTest, ItemTextSplitsIntoThreeColumnsAtTheFileWidths)
{
    struct Case {
        const char* text;
        int width1;
        int width2;
        std::array<const char*, 3> texts;
        std::array<int, 3> lefts;
        std::array<int, 3> rights;
    };
    // The item width is 2000. The columns span 2 to w1, w1 + 2 to w1 + w2, and w1 + w2 + 2 to
    // 2000; for widths 150 and 250 that gives 2–150, 152–400 and 402–2000. Bounds are kept within
    // 0…2000, and a right edge never falls below its left: -40 counts as 0, so the first column
    // spans 2–2.
    const Case cases[] = {
        {"4712 | ABC | DEF", 150, 250, {"4712", "ABC", "DEF"}, {2, 152, 402}, {150, 400, 2000}},
        {"4711 | KVRA-32-100-KXVA-N3", 100, 50, {"4711", "KVRA-32-100-KXVA-N3", ""}, {2, 102, 152}, {100, 150, 2000}},
        {"4710", 150, 250, {"4710", "", ""}, {2, 152, 402}, {150, 400, 2000}},
        // A "|" inside the second ID code stays in the last column.
        {"9 | A | B|C", 150, 250, {"9", "A", "B|C"}, {2, 152, 402}, {150, 400, 2000}},
        // Widths out of range: a negative width is none, a huge one is cut at the item's end.
        {"1 | 2 | 3", -40, 30, {"1", "2", "3"}, {2, 2, 32}, {2, 30, 2000}},
        {"1 | 2 | 3", 5000, 250, {"1", "2", "3"}, {2, 2002, 2002}, {2000, 2002, 2002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto columns = SearchKeyItemColumns(QString::fromUtf8(c.text), c.width1, c.width2);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(columns[i].Text, QString::fromUtf8(c.texts[i])) << i;
            EXPECT_EQ(columns[i].Left, c.lefts[i]) << i;
            EXPECT_EQ(columns[i].Right, c.rights[i]) << i;
        }
        // The first separator sits at w1 held to 0…2000; the last column has none (-1).
        EXPECT_EQ(columns[0].SeparatorAfter, std::clamp(c.width1, 0, 2000));
        EXPECT_EQ(columns[2].SeparatorAfter, -1);
    }
}

TEST_F(CustomerDataTest, SearchKeysAreSortedAndBecomeRows)
{
    // The text after the settings has three keys and one line without a key, the tenth line, which
    // brings the note.
    Write("AdditionalSearchkey.txt",
        "[Settings]\nAdditionalSearchDescription=Plant no.\nShowFastType=1\nColor=$000000FF\nColumnWidth1=90\n"
        "[Additional_SearchKey]\n"
        "20=9997;;;https://example.com/doc\n"
        "4711=163489;KVRA-32-100-KXVA-N3;;;;;K1;K2;K3;a|b\n"
        "100=197330;IDC-CONF-7;ZZ\n"
        "line without key\n");
    CustomerData data = Loaded();
    const CustomerSearchKeys* keys = data.SearchKeys();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->Description, "Plant no.");
    EXPECT_TRUE(keys->ShowFastType);
    EXPECT_EQ(keys->Colour, QColor(0xFF, 0, 0));
    EXPECT_EQ(keys->ColumnWidth1, 90);
    EXPECT_EQ(keys->ColumnWidth2, 250); // not in the file
    ASSERT_EQ(keys->Keys.size(), 3);
    // Sorted by the whole line: "100=…" before "20=…".
    EXPECT_EQ(keys->Keys[0].SearchKey, "100");
    EXPECT_EQ(keys->Keys[1].SearchKey, "20");
    EXPECT_EQ(keys->Keys[2].SearchKey, "4711");
    const CustomerFileReport* report = FindReport(data, "search keys");
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->Notes.size(), 1);
    EXPECT_EQ(report->Notes[0].LineNumber, 10);

    ProductList list;
    Build(data, list);
    // The length product gets a key row with the key's type code and additional information.
    bool found = false;
    for (RowId r : list.DisplayOrder()) {
        const ProductRecord& rec = list.Record(r);
        if (rec.PartNo == "163489" && rec.TypeCode == "KVRA-32-100-KXVA-N3") {
            found = true;
            // OrderKind "T" marks the key row; AddInfo[0] and AddInfo[3] come from the key's
            // seventh and tenth fields.
            EXPECT_EQ(rec.OrderKind, "T");
            EXPECT_EQ(rec.AddInfo[0], "K1");
            EXPECT_EQ(rec.AddInfo[3], "a;b");
        }
    }
    EXPECT_TRUE(found);

    // A customer number finds its product.
    SearchInputs inputs;
    ListFilters filters;
    ProductSearch search(list, inputs, filters);
    search.SetCustomerSearchKeys(keys);
    // The focus lands on the key row itself, not on the plain product row for 163489.
    ASSERT_TRUE(search.FindInProductList("4711", false, false));
    EXPECT_EQ(list.Record(list.FocusedRow()).TypeCode, "KVRA-32-100-KXVA-N3");
}

TEST_F(CustomerDataTest, SelectSearchKey)
{
    // Sorted by line text, "4711" < "5000" < "6000", so the indexes below follow the file order.
    Write("AdditionalSearchkey.txt",
        "[Settings]\nAdditionalSearchDescription=Plant no.\n"
        "[Additional_SearchKey]\n"
        "4711=8100554;PLM-32-120-KXV-A\n"
        "5000=197330;IDC-CONF-7\n"
        "6000=424242;GONE-1\n");
    CustomerData data = Loaded();
    const Catalogue catalogue = test::FixtureCatalogue().Build();
    ProductList list;
    BuildProductModel(catalogue, ProductModelSettings(), data, list);
    SearchInputs inputs;
    ListFilters filters;
    ProductSearch search(list, inputs, filters);
    search.SetCustomerSearchKeys(data.SearchKeys());
    SearchDriver driver(search, catalogue);

    // A length product: the key's type code and its length go to the inputs.
    ASSERT_TRUE(SelectSearchKey(driver, *data.SearchKeys(), 0));
    EXPECT_EQ(list.Record(list.FocusedRow()).PartNo, "8100554");
    EXPECT_EQ(inputs.EditID1, "PLM-32-120-KXV-A");
    EXPECT_EQ(inputs.Edit_X, "120");

    // A configurable product: its key row (type code = the key's ID text) is searched next.
    ASSERT_TRUE(SelectSearchKey(driver, *data.SearchKeys(), 1));
    EXPECT_EQ(list.Record(list.FocusedRow()).PartNo, "197330");
    EXPECT_EQ(list.Record(list.FocusedRow()).TypeCode, "IDC-CONF-7");
    EXPECT_EQ(inputs.EditID1, "IDC-CONF-7");

    // A key whose product is not in the catalogue.
    EXPECT_FALSE(SelectSearchKey(driver, *data.SearchKeys(), 2, "SHOWN-TYPE"));
    EXPECT_EQ(inputs.EditID1, "GONE-1");
    // Index 7 is past the three keys.
    EXPECT_FALSE(SelectSearchKey(driver, *data.SearchKeys(), 7));
}

TEST_F(CustomerDataTest, CheckCommandReportsFilesAndSkippedLines)
{
    // "bad line" is the sixth line of this text, which the check output must name. The expiry date
    // lies in the past.
    Write("AdditionalInformation1.txt",
        "[Settings]\nAdditionalInformationDescription=Price\n"
        "ExpirationDate=01-01-2020\n[Additional_Information]\n163489=1\nbad line\n");
    test::ProgramResult result
        = test::RunProgram(QString::fromLatin1(test::CliPath), {"customer-data", "check", dir.path()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains("additional information 1: AdditionalInformation1.txt"))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("EXPIRED on 01-01-2020")) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("AdditionalInformation1.txt line 6:")) << result.out.toStdString();

    QTemporaryDir empty;
    // Exit code 1 for a folder without customer files, 2 for a folder that does not exist.
    EXPECT_EQ(
        test::RunProgram(QString::fromLatin1(test::CliPath), {"customer-data", "check", empty.path()}).exitCode, 1);
    EXPECT_EQ(test::RunProgram(QString::fromLatin1(test::CliPath), {"customer-data", "check", empty.path() + "/none"})
                  .exitCode,
        2);
}

} // namespace
} // namespace pardex
