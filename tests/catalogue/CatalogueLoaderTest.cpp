// The two-step load: order, in-memory extensions, the X-length list, errors.

#include "catalogue/CatalogueLoader.h"
#include "support/CatalogueFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// A folder source that records which tables are read, in order.
class RecordingSource final : public TableSource {
public:
    // Wraps a FolderTableSource and forwards every call to it; only ReadTable also records the
    // name it was asked for.
    explicit RecordingSource(const QString& folder)
        : m_folder(folder)
    {
    }
    QString Description() const override { return m_folder.Description(); }
    QStringList TableNames() const override { return m_folder.TableNames(); }
    bool HasTable(QStringView name) const override { return m_folder.HasTable(name); }
    QByteArray ReadTable(QStringView name) const override
    {
        reads << name.toString();
        return m_folder.ReadTable(name);
    }
    // Mutable because ReadTable is const; the tests clear it between steps.
    mutable QStringList reads;

private:
    FolderTableSource m_folder;
};

class CatalogueLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteFixtureCatalogue(m_dir.path())); }
    // No ProgramFolder is set, so no archive is opened, as the last test checks.
    CatalogueLoadOptions Options() const
    {
        CatalogueLoadOptions options;
        options.ArchiveStamp = "202302";
        return options;
    }
    QTemporaryDir m_dir;
};

TEST_F(CatalogueLoaderTest, TwoStepsInTheirFixedOrder)
{
    const RecordingSource source(m_dir.path());
    const CatalogueLoader loader(source, Options());
    Catalogue catalogue;

    loader.LoadStep1(catalogue);
    // Step 1 reads exactly these four tables in this order, and the fixture yields 4 products.
    EXPECT_EQ(source.reads, (QStringList {"PARTNO_", "PARTNO_EU", "PARTNO_US", "ProgramStrings"}));
    EXPECT_EQ(catalogue.ProductCount(), 4);

    source.reads.clear();
    loader.LoadStep2(catalogue);
    const QStringList step2 {"HASACC_", "BNN_ID", "TYPE_", "PACKINGUNIT_", "SORTTYPE_", "BTN_", "PIC_", "SIG_", "SYM_",
        "XYNO_", "TREENODES_", "NodeNames", "TreeNode1", "TreeNode2", "TreeNode3", "TreeNode4", "TreeNode5",
        "PartNoDrillTemplate", "PartNoIDCodeTool", "RelDataSheet", "OUTDATED_CAD", "PRICEUSERS", "PartNo_AppDepot",
        "LFP_EMEA", "LFP_NAM", "LFP_GCN", "LFP_DACH", "LFP_NAS", "LFP_SEA", "LFP_IN", "LFP_SAM", "ZweiZeiligerIDCode",
        "LBStartIDCode", "Strings_ET", "Strings_CA", "ProductStrings", "OUTDATEDPRODUCTS", "UNITID", "VALMAX", "VALMIN",
        "X_PARTNO"};
    EXPECT_EQ(source.reads, step2);
    // The X-length tables are read into temporary lists only.
    for (const char* name : {"UNITID", "VALMAX", "VALMIN", "X_PARTNO"})
        EXPECT_FALSE(catalogue.HasTable(QString::fromLatin1(name))) << name;
    // 4 step-1 tables plus 41 step-2 tables, less the 4 X-length tables that are not kept, gives
    // 41 stored tables; AllTables counts all 4 + 41 = 45.
    EXPECT_EQ(catalogue.TableNames().size(), 4 + step2.size() - 4);
    EXPECT_EQ(CatalogueLoader::AllTables().size(), 45);
}

TEST_F(CatalogueLoaderTest, TablesAsStoredWithTheirEncodings)
{
    const FolderTableSource source(m_dir.path());
    const CatalogueLoader loader(source, Options());
    Catalogue catalogue;
    loader.LoadStep1(catalogue);
    loader.LoadStep2(catalogue);
    for (const FixtureTable& expected : FixtureCatalogueTables()) {
        if (!catalogue.HasTable(expected.name))
            continue;
        const CatalogueTable& table = catalogue.Table(expected.name);
        const TableEncoding encoding = expected.encoding == FixtureEncoding::Utf8Bom ? TableEncoding::Utf8Bom
            : expected.encoding == FixtureEncoding::Utf16LeBom                       ? TableEncoding::Utf16LeBom
                                                                                     : TableEncoding::Ansi;
        EXPECT_EQ(table.Encoding(), encoding) << expected.name.toStdString();
        // The two membership tables are skipped here because loading extends them in memory beyond
        // their stored lines.
        if (expected.name != "ZweiZeiligerIDCode" && expected.name != "LBStartIDCode") {
            EXPECT_EQ(table.Lines(), expected.lines) << expected.name.toStdString();
        }
    }
    // Empty lines at the end of BTN_ and ProductStrings are values.
    EXPECT_EQ(catalogue.Table(u"BTN_").Count(), 5);
    EXPECT_EQ(catalogue.Table(u"ProductStrings").Count(), 52);
    // The "Ø" must survive decoding of the stored encoding, checked here against a UTF-8 literal.
    EXPECT_EQ(catalogue.Table(u"OUTDATEDPRODUCTS").Line(1), QString::fromUtf8("X557A;ABC-2;Valve \u00d8 8"));
}

TEST_F(CatalogueLoaderTest, MembershipTablesAreExtendedInMemory)
{
    const FolderTableSource source(m_dir.path());
    Catalogue catalogue;
    CatalogueLoader(source, Options()).LoadStep2(catalogue);
    EXPECT_EQ(catalogue.Table(u"ZweiZeiligerIDCode").Lines(), (QStringList {"564212", "197330", "547965"}));
    EXPECT_EQ(catalogue.Table(u"LBStartIDCode").Lines(), (QStringList {"03", "YX", "HM", "KM", "KS", "FE", "EA"}));
    // Both the table name and the searched value are given in lower case and still match: "ks" is
    // found at index 4.
    EXPECT_EQ(catalogue.Table(u"lbstartidcode").IndexOf(u"ks"), 4);
    EXPECT_EQ(catalogue.Table(u"ZweiZeiligerIDCode").IndexOf(u"547965"), 2);
}

TEST_F(CatalogueLoaderTest, XLengthInfosOnePerLineHeaderFirst)
{
    const FolderTableSource source(m_dir.path());
    Catalogue catalogue;
    CatalogueLoader(source, Options()).LoadStep2(catalogue);
    ASSERT_EQ(catalogue.XLengthInfos.size(), 3);
    const auto fields = [](const XLengthInfo& x) { return QStringList {x.PartNo, x.MinLength, x.MaxLength, x.Unit}; };
    // The header line of the X-length tables becomes the first entry, so real products start at
    // index 1.
    EXPECT_EQ(fields(catalogue.XLengthInfos[0]), (QStringList {"PARTNO_", "VALMIN_", "VALMAX_", "UNITID_"}));
    EXPECT_EQ(fields(catalogue.XLengthInfos[1]), (QStringList {"9997", "1", "500", "mm"}));
    EXPECT_EQ(fields(catalogue.XLengthInfos[2]), (QStringList {"10000", "0.5", "19.5", "\""}));
}

TEST_F(CatalogueLoaderTest, OutdatedAndIdCodeToolProducts)
{
    const FolderTableSource source(m_dir.path());
    Catalogue catalogue;
    // Before any load, both questions answer false rather than failing.
    EXPECT_FALSE(catalogue.IsOutdatedProduct(u"555")); // nothing loaded yet
    EXPECT_FALSE(catalogue.IsIDCodeToolProduct(u"8100554"));
    CatalogueLoader(source, Options()).LoadStep2(catalogue);
    const struct {
        const char* partNo;
        bool outdated;
    } cases[] = {
        {"555", true},
        {"X557A", true},
        {"x557a", false} /* exact comparison */,
        {"55", false},
        {"5555", false},
        {"ABC-1", false} /* second field */,
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.IsOutdatedProduct(QString::fromLatin1(c.partNo)), c.outdated) << c.partNo;
    EXPECT_TRUE(catalogue.IsIDCodeToolProduct(u"8100554"));
    EXPECT_FALSE(catalogue.IsIDCodeToolProduct(u"163489"));

    // A replaced OUTDATEDPRODUCTS table is seen by the next question.
    catalogue.AddTable(CatalogueTable("OUTDATEDPRODUCTS", {"777;T;D"}, TableEncoding::Utf16LeBom));
    EXPECT_FALSE(catalogue.IsOutdatedProduct(u"555"));
    EXPECT_TRUE(catalogue.IsOutdatedProduct(u"777"));
}

TEST_F(CatalogueLoaderTest, IncompleteFolderIsReportedOnceWithEveryMissingTable)
{
    QTemporaryDir partial;
    // The fixture is written without these three tables, which the error must list in this order.
    ASSERT_TRUE(WriteFixtureCatalogue(partial.path(), {"TYPE_", "NodeNames", "X_PARTNO"}));
    const RecordingSource source(partial.path());
    Catalogue catalogue;
    try {
        CatalogueLoader(source, Options()).LoadStep1(catalogue);
        FAIL() << "no error for an incomplete folder";
    } catch (const CatalogueError& e) {
        const QString message = QString::fromStdString(e.what());
        EXPECT_TRUE(message.contains("lacks 3 tables: TYPE_, NodeNames, X_PARTNO")) << e.what();
        EXPECT_TRUE(message.contains(partial.path())) << e.what();
    }
    // The completeness check runs before any read, so nothing is read and no table is stored when
    // it fails.
    EXPECT_TRUE(source.reads.isEmpty()); // nothing is read before the check
    EXPECT_EQ(catalogue.TableNames().size(), 0);

    // Step 2 on its own ends at the first missing table, naming it.
    try {
        // In step-2 order TYPE_ comes 3rd, NodeNames 12th and X_PARTNO last, so TYPE_ is the first
        // missing table and the one named.
        CatalogueLoader(source, Options()).LoadStep2(catalogue);
        FAIL() << "no error for a missing table";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains("\"TYPE_\"")) << e.what();
    }
}

TEST_F(CatalogueLoaderTest, WithoutAProgramFolderNoArchiveIsOpened)
{
    const FolderTableSource source(m_dir.path());
    Catalogue catalogue;
    // The flags are set to true first, so the test shows that LoadStep2 clears them when no
    // program folder is given.
    catalogue.LocalPicturesAvailable = catalogue.LocalDataSheetsAvailable = catalogue.LocalDocumentsAvailable = true;
    CatalogueLoader(source, Options()).LoadStep2(catalogue);
    EXPECT_FALSE(catalogue.LocalPicturesAvailable);
    EXPECT_FALSE(catalogue.LocalDataSheetsAvailable);
    EXPECT_FALSE(catalogue.LocalDocumentsAvailable);
    EXPECT_EQ(catalogue.DocumentValue(1), QString());
}

} // namespace
} // namespace pardex::test
