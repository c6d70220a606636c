// The live search of the window against pardex-services-sim: ID codes, product keys and order
// numbers typed key by key resolve to the products of the built-in demo catalogue, which the
// simulator answers from as well.

#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductModel.h"
#include "catalogue/TableSource.h"
#include "search/ProductSearch.h"
#include "search/SearchDriver.h"
#include "services/MakerServices.h"
#include "support/ServicesSimProcess.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pardex;
using pardex::test::ServicesSimProcess;

namespace {

// The demo catalogue and its product list, built once for the suite.
struct DemoModel {
    Catalogue catalogue;
    ProductList list;
};

std::unique_ptr<DemoModel> LoadDemoModel()
{
    auto model = std::make_unique<DemoModel>();
    const EmbeddedTableSource source;
    CatalogueLoadOptions options = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
    options.ProgramFolder.clear();
    const CatalogueLoader loader(source, options);
    loader.LoadStep1(model->catalogue);
    loader.LoadStep2(model->catalogue);
    EmptyCustomerData customer;
    BuildProductModel(model->catalogue, ProductModelSettings {}, customer, model->list);
    return model;
}

} // namespace

class LiveSearchSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<ServicesSimProcess>();
        s_model = LoadDemoModel();
    }
    static void TearDownTestSuite()
    {
        s_sim.reset();
        s_model.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        ASSERT_TRUE(s_sim->Reset());
        ServiceContext context;
        context.SiteBase = s_sim->BaseUrl();
        context.Http.ConnectTimeout = std::chrono::milliseconds(5000);
        context.Http.StallTimeout = std::chrono::milliseconds(5000);
        m_services = std::make_unique<WebMakerServices>(context);
        m_search = std::make_unique<ProductSearch>(s_model->list, m_inputs, m_filters);
        m_driver = std::make_unique<SearchDriver>(*m_search, s_model->catalogue);
        m_driver->SetOnline(true);
        m_driver->SetServices(m_services.get());
        s_model->list.SetFocusedRow(NoRow);
    }

    // Types text into EditID1 key by key, as the user does.
    void Type(const QString& text)
    {
        m_inputs = SearchInputs {};
        for (const QChar c : text) {
            m_inputs.EditID1 += c;
            m_driver->EditKeyUp(InputKey::Other);
        }
    }

    // A whole text arrives at once (pasted), followed by one key release.
    void Paste(const QString& text)
    {
        m_inputs = SearchInputs {};
        m_inputs.EditID1 = text;
        m_driver->EditKeyUp(InputKey::Other);
    }

    QString FocusedPartNo() const
    {
        const RowId row = s_model->list.FocusedRow();
        return row == NoRow ? QString() : s_model->list.Record(row).PartNo;
    }

    static std::unique_ptr<ServicesSimProcess> s_sim;
    static std::unique_ptr<DemoModel> s_model;
    SearchInputs m_inputs;
    ListFilters m_filters;
    std::unique_ptr<WebMakerServices> m_services;
    std::unique_ptr<ProductSearch> m_search;
    std::unique_ptr<SearchDriver> m_driver;
};

std::unique_ptr<ServicesSimProcess> LiveSearchSimTest::s_sim;
std::unique_ptr<DemoModel> LiveSearchSimTest::s_model;

TEST_F(LiveSearchSimTest, IdCodesResolveToTheConfigurableProduct)
{
    const struct {
        const char* typed;
        const char* partNo;
        const char* editId1; // as the service normalised it
    } cases[] = {
        {"03LY3D-M4C", "564212", "03LY3D-M4C"}, // VTEZ-14-FB-8
        {"04LY3D", "564212", "04LY3D"}, {"YX8PBMR", "8024001", "YX8PBMR"}, // MSXF2-1/4-E
        {"G31F6FY-A2", "1317002", "G31F6FY-A2"}, // GPXF-10-A
        {"701NCM1-D", "1530502", "701NCM1-D"}, // KHPU-KH-DN15-DA
    };
    for (const auto& c : cases) {
        Type(QLatin1String(c.typed));
        EXPECT_EQ(FocusedPartNo(), QLatin1String(c.partNo)) << c.typed;
        EXPECT_EQ(m_inputs.EditID1, QLatin1String(c.editId1)) << c.typed;
    }
}

TEST_F(LiveSearchSimTest, TwoLineIdCodeAndTheDecimalRetry)
{
    // The second line comes from EditID2 while it is shown.
    m_inputs = SearchInputs {};
    EXPECT_TRUE(m_driver->SearchIdCode(QStringLiteral("326MBH-2P\t8m-4j")));
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("197330")); // VTMX-15-PN-16
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("326MBH-2P"));
    EXPECT_EQ(m_inputs.EditID2, QStringLiteral("8M-4J"));

    // "1,5" is not known to the service; asked again with "1.5" it is.
    ASSERT_TRUE(s_sim->Reset());
    s_model->list.SetFocusedRow(NoRow);
    EXPECT_TRUE(m_driver->SearchIdCode(QStringLiteral("03LY3D-1,5")));
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("564212"));
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("03LY3D-1.5"));
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("order-code")).size(), 2);
}

TEST_F(LiveSearchSimTest, IdCodesThatAreNotAsked)
{
    // Not a start code: never sent. A start code with an unknown number: asked, nothing found.
    Type(QStringLiteral("06LY3D-M4C"));
    EXPECT_TRUE(s_sim->RequestsTo(QStringLiteral("order-code")).isEmpty());
    EXPECT_EQ(FocusedPartNo(), QString());

    ASSERT_TRUE(s_sim->Reset());
    s_model->list.SetFocusedRow(NoRow);
    EXPECT_FALSE(m_driver->SearchIdCode(QStringLiteral("03LY3C-M4C")));
    EXPECT_EQ(FocusedPartNo(), QString());
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("order-code")).size(), 1);

    // Offline the service is never asked.
    ASSERT_TRUE(s_sim->Reset());
    m_driver->SetOnline(false);
    EXPECT_FALSE(m_driver->SearchIdCode(QStringLiteral("03LY3D-M4C")));
    EXPECT_TRUE(s_sim->Requests().isEmpty());
}

TEST_F(LiveSearchSimTest, ProductKeys)
{
    // A plain product: its part number goes into EditID1.
    Paste(QStringLiteral("2R8T005H3VH"));
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("163489"));
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("163489"));

    // A configurable product: the bare ID code goes on to the order-code service.
    ASSERT_TRUE(s_sim->Reset());
    Paste(QStringLiteral("037K00LY3DC"));
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("564212"));
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("03LY3D"));
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("product-key")).size(), 1);
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("order-code")).size(), 1);

    // A wrong check character is no product key: the back end is not asked.
    ASSERT_TRUE(s_sim->Reset());
    Paste(QStringLiteral("2R8T005H3VX"));
    EXPECT_TRUE(s_sim->RequestsTo(QStringLiteral("product-key")).isEmpty());
}

TEST_F(LiveSearchSimTest, OrderNumbers)
{
    // Typing defers; the first Return translates, the second searches the part number.
    Type(QStringLiteral("C80000023"));
    EXPECT_TRUE(m_inputs.SearchDeferred);
    EXPECT_TRUE(s_sim->RequestsTo(QStringLiteral("order-id")).isEmpty());
    m_driver->EditKeyUp(InputKey::Return);
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("80000023"));
    EXPECT_TRUE(m_inputs.BtnAppDepot.Visible);
    EXPECT_EQ(m_inputs.BtnAppDepot.Caption, QStringLiteral("C80000023"));
    m_driver->EditKeyUp(InputKey::Return);
    EXPECT_EQ(FocusedPartNo(), QStringLiteral("80000023")); // HGO-XZ-S-P

    // An order number the service does not know stays as typed and is searched as text.
    Type(QStringLiteral("C163489"));
    m_driver->EditKeyUp(InputKey::Return);
    EXPECT_EQ(m_inputs.EditID1, QStringLiteral("C163489"));
    EXPECT_FALSE(m_inputs.BtnAppDepot.Visible);
}
