// Quick add against pardex-services-sim on 127.0.0.1: ID codes through the order-code service,
// the recommended and all accessory groups of the catalogue service, a service that is down, and
// the command line with --site.

#include "base/SiteSettings.h"
#include "catalogue/Catalogue.h"
#include "partslist/PartsListStream.h"
#include "partslist/QuickAddRun.h"
#include "search/RowExpansion.h"
#include "services/MakerServices.h"
#include "support/QtPrinters.h"
#include "support/RunProgram.h"
#include "support/ServicesSimProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace pardex {
namespace {

using test::ServicesSimProcess;

// Builds a minimal product with packing unit "1"; kind goes into OrderKind and stays empty unless
// given.
ProductRecord Product(const char* partNo, const char* typeCode, const char* kind = "")
{
    ProductRecord r;
    r.PartNo = QString::fromLatin1(partNo);
    r.TypeCode = QString::fromLatin1(typeCode);
    r.OrderKind = QString::fromLatin1(kind);
    r.PackingUnit = QStringLiteral("1");
    return r;
}

// One simulator process is shared by the whole suite through the static inline pointer; each test
// clears its state in SetUp.
class QuickAddSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        // If the simulator did not start, every test stops here instead of waiting out connection
        // timeouts.
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        // Reset clears the recorded requests and any failure switched on by an earlier test, such
        // as the status500 in RecommendedAndAllAccessories.
        ASSERT_TRUE(s_sim->Reset());
        ProductRecord cylinder = Product("163489", "KVRA-32-100-KXVA-N3");
        // Only the cylinder is marked with accessories, so it is the only product the accessory
        // settings can expand.
        cylinder.HasAccessories = true;
        products.AppendRow(cylinder);
        products.AppendRow(Product("564212", "VTEZ-14-FB-8", "F"));
        products.AppendRow(Product("197330", "VTMX-15-PN-16", "F"));
        products.AppendRow(Product("174354", "HBX-32"));
        products.AppendRow(Product("539601", "DSX-KVRA-32"));
        // LBStartIDCode gets the entries 03 and 32 and ZweiZeiligerIDCode gets 197330. Input
        // "03!!" starts with 03 and goes to the service, and 197330 takes a second ID line.
        tables.AddTable(CatalogueTable(QStringLiteral("LBStartIDCode"), {QStringLiteral("03"), QStringLiteral("32")}));
        tables.AddTable(CatalogueTable(QStringLiteral("ZweiZeiligerIDCode"), {QStringLiteral("197330")}));

        ServiceContext serviceContext;
        serviceContext.SiteBase = s_sim->BaseUrl();
        serviceContext.Http.ConnectTimeout = std::chrono::milliseconds(5000);
        serviceContext.Http.StallTimeout = std::chrono::milliseconds(5000);
        orderCodes = std::make_unique<WebMakerServices>(serviceContext);
        // The accessory service uses the same simulator address and HTTP timeouts, the default
        // world service user and the language code "engb".
        WebExpansionServices::Context expansion;
        expansion.SiteBase = s_sim->BaseUrl();
        expansion.ServiceUser = SiteSettings().ServiceUserWorld;
        expansion.LegacyLanguageCode = QStringLiteral("engb");
        expansion.Http = serviceContext.Http;
        accessories = std::make_unique<WebExpansionServices>(expansion);

        // The context holds raw pointers to fixture members, which live as long as the test, so
        // every Run sees them.
        context.Products = &products;
        context.Tables = &tables;
        context.Online = true;
        context.OrderCodes = orderCodes.get();
        context.Accessories = accessories.get();
    }

    // Each call builds a fresh QuickAddRun on parts list 1 and runs it to the end. Lines are added
    // to list 1, so repeated runs add to it unless it is cleared first.
    QuickAddSummary Run(const QString& input)
    {
        QuickAddRun run(lists, 1, input, settings, context);
        run.RunToEnd();
        return run.Summary();
    }
    const QList<PartsListLine>& Lines() { return lists.List(1).Lines; }

    ProductList products;
    Catalogue tables;
    PartsLists lists;
    QuickAddSettings settings;
    QuickAddContext context;
    std::unique_ptr<WebMakerServices> orderCodes;
    std::unique_ptr<WebExpansionServices> accessories;
    static inline std::unique_ptr<ServicesSimProcess> s_sim;
};

TEST_F(QuickAddSimTest, IdCodesResolveThroughTheOrderCodeService)
{
    settings.ApplyFirstLineRule(QStringLiteral("03LY3D-M4C"));
    // Three tab-separated lines. "IGNORED" after the first code must not become ID2 (the test
    // expects it empty), while "8M-4J" must become ID2 of 197330.
    const QuickAddSummary summary = Run(QStringLiteral("03LY3D-M4C\tIGNORED\n326MBH-2P\t8M-4J\n03!!\n"));
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_EQ(Lines()[0][PartsListCell::PartNo], "564212");
    EXPECT_EQ(Lines()[0][PartsListCell::ID1], "03LY3D-M4C");
    EXPECT_EQ(Lines()[0][PartsListCell::ID2], "");
    EXPECT_EQ(Lines()[1][PartsListCell::PartNo], "197330");
    EXPECT_EQ(Lines()[1][PartsListCell::ID2], "8M-4J");
    // The simulator answers "ERROR" for a code it cannot read: a grey line.
    EXPECT_EQ(Lines()[2].Links.Colour, NotFoundLineColour);
    // The ERROR answer counts as not found, not as a failure of the order-code service, so
    // OrderCodeFailed stays false.
    EXPECT_EQ(summary.NotFound, 1);
    EXPECT_FALSE(summary.OrderCodeFailed);
}

TEST_F(QuickAddSimTest, RecommendedAndAllAccessories)
{
    // Clears list 1, sets both accessory switches, runs "2\t163489" and returns each line as its
    // part number, a space and its remarks.
    const auto remarksFor = [&](bool recommended, bool all) {
        lists.List(1).Lines.clear();
        settings.SetRecommendedAccessories(recommended);
        settings.SetAllAccessories(all);
        Run(QStringLiteral("2\t163489"));
        QStringList remarks;
        for (const PartsListLine& line : Lines())
            remarks << line[PartsListCell::PartNo] + u' ' + line[PartsListCell::Remarks];
        return remarks;
    };
    // "Mounting attachments" holds sub-groups (recommended); "Spare parts" holds its seal kit directly.
    EXPECT_EQ(remarksFor(true, false), QStringList({"163489 ", "174354 KVRA-32-100-KXVA-N3 [Mounting attachments]"}));
    // Turning on only all accessories swaps the recommended 174354 for the spare-part 539601, and
    // turning on both gives three lines.
    EXPECT_EQ(remarksFor(false, true), QStringList({"163489 ", "539601 KVRA-32-100-KXVA-N3 [Spare parts]"}));
    EXPECT_EQ(remarksFor(true, true).size(), 3);
    // The accessory line takes quantity 2 from the input line.
    EXPECT_EQ(Lines()[1].Quantity, "2");

    // A failing catalogue service: no accessories, the product line stays.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("accessories")));
    EXPECT_EQ(remarksFor(true, true), QStringList({"163489 "}));
}

TEST_F(QuickAddSimTest, AnOrderCodeServiceThatIsDownEndsTheRun)
{
    ServiceContext down;
    down.SiteBase = QStringLiteral("http://127.0.0.1:%1/").arg(test::ClosedLocalPort());
    WebMakerServices closed(down);
    context.OrderCodes = &closed;
    settings.ApplyFirstLineRule(QStringLiteral("KVRA-32-100-KXVA-N3"));
    // The second line needs the order-code service, which cannot be reached. The run ends there,
    // so only the first line is added and the third is never reached.
    const QuickAddSummary summary = Run(QStringLiteral("KVRA-32-100-KXVA-N3\n03LY3D\nKVRA-32-100-KXVA-N3\n"));
    EXPECT_TRUE(summary.OrderCodeFailed);
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(QuickAddSimTest, CommandLineWithTheSite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.PX+");
    const QString input = dir.filePath("codes.txt");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One ID code for the order-code service and one plain part number.
    file.write("03LY3D-M4C\n163489\n");
    file.close();
    // --site sends the program's service requests to the shared simulator.
    const test::ProgramResult run = test::RunProgram(QString::fromLatin1(test::CliPath),
        {"parts-list", "quick-add", path, "--input", input, "--fields", "type", "--site", s_sim->BaseUrl()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Standard output must match this exact summary, with both lines found.
    EXPECT_EQ(run.out, "added 2 lines, 0 not found\n");
    PartsLists lists;
    // The written file is read back into a fresh PartsLists as list 1; the two null arguments are
    // passed as null.
    ASSERT_TRUE(LoadPartsListFile(path, lists, 1, nullptr, nullptr).Ok);
    ASSERT_EQ(lists.List(1).Lines.size(), 2);
    // The first input line, an ID code, was resolved through the simulator to 564212.
    EXPECT_EQ(lists.List(1).Lines[0][PartsListCell::PartNo], "564212");
}

} // namespace
} // namespace pardex
