// The web services of the row expansion (accessories of the catalogue service, spare parts of the
// spare-parts back end) against pardex-services-sim on 127.0.0.1, and a whole expansion through them.

#include "app/SiteSettings.h"
#include "catalogue/Catalogue.h"
#include "search/RowExpansion.h"
#include "support/ServicesSimProcess.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <memory>

namespace pardex {
namespace {

using test::ServicesSimProcess;

class RowExpansionSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        ASSERT_TRUE(s_sim->Reset());
    }
    static WebExpansionServices Services(const QString& user = SiteSettings().ServiceUserWorld)
    {
        WebExpansionServices::Context c;
        c.SiteBase = s_sim->BaseUrl();
        c.ServiceUser = user;
        c.LegacyLanguageCode = QStringLiteral("engb");
        c.Http.UserAgent = QByteArrayLiteral("Pardex2023.[1033];0000ABCD");
        c.Http.ConnectTimeout = std::chrono::milliseconds(5000);
        c.Http.StallTimeout = std::chrono::milliseconds(5000);
        return WebExpansionServices(c);
    }
    static inline std::unique_ptr<ServicesSimProcess> s_sim;
};

TEST_F(RowExpansionSimTest, AccessoryGroupsOfAProduct)
{
    auto services = Services();
    const auto groups = services.Accessories(QStringLiteral("163489"));
    ASSERT_TRUE(groups);
    // "Mounting" holds a sub-group: only the sub-group's products are listed.
    EXPECT_EQ(*groups,
        (QList<AccessoryGroup> {{QStringLiteral("Mounting"), {{"174556", "SNCL-32"}}},
            {QStringLiteral("Fittings"), {{"9262", "QS-1/4-8"}}}}));
    EXPECT_EQ(services.Accessories(QStringLiteral("9262"))->size(), 0);

    const QJsonArray requests = s_sim->Requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests[0].toObject().value(QStringLiteral("userAgent")).toString(),
        QStringLiteral("Pardex2023.[1033];0000ABCD"));

    // A wrong account and a failing service give no groups.
    EXPECT_FALSE(Services(QStringLiteral("NOBODY")).Accessories(QStringLiteral("163489")));
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("accessories")));
    EXPECT_FALSE(services.Accessories(QStringLiteral("163489")));
}

TEST_F(RowExpansionSimTest, SparePartsOfAConfiguredProductAndAWholeExpansion)
{
    auto services = Services();
    const QString id1 = QStringLiteral("VTOR-10-FT1-4Q-VA-VB-2C");
    const QString id2 = QStringLiteral("+ZV1 \"M\"");
    const auto reply = services.SpareParts(id1, id2);
    ASSERT_TRUE(reply);
    EXPECT_EQ(SparePartsFromReply(*reply),
        (QList<SparePart> {{"174556", "SNCL-32", "Clevis foot", "3"}, {"9262", "QS-1/4-8", "Push-in fitting", "1"}}));
    EXPECT_TRUE(SparePartsFromReply(*services.SpareParts(QStringLiteral("UNKNOWN"), QString())).isEmpty());

    // The configured product's row expands into its spare parts, then its accessories (none).
    Catalogue catalogue;
    catalogue.AddTable(CatalogueTable(QStringLiteral("PartNoIDCodeTool"), {QStringLiteral("564212")}));
    ProductList list;
    ProductRecord valve;
    valve.PartNo = QStringLiteral("564212");
    valve.TypeCode = id1;
    valve.HasAccessories = true;
    const RowId row = list.AppendRow(valve);
    list.AppendChild(row, ProductRecord {});
    ExpansionContext context;
    context.CatalogueData = &catalogue;
    context.Services = &services;
    context.EditID1 = id1;
    context.EditID2 = id2;
    context.EditID2Visible = true;
    context.SparePartsCaption = QStringLiteral("Spare parts");
    EXPECT_EQ(FillRowChildren(list, row, context), 6);
    const QList<RowId> children = list.Children(row);
    ASSERT_EQ(children.size(), 6);
    EXPECT_EQ(list.Record(children[0]).TypeCode, QStringLiteral("Spare parts ") + id1 + QStringLiteral(" | ") + id2);
    EXPECT_EQ(list.Record(children[1]).PackingUnit, QStringLiteral("3"));
    EXPECT_EQ(list.Record(children[3]).TypeCode, QStringLiteral("Sub-bases and fittings"));

    // The back end failing keeps nothing but ends silently.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("spare-parts")));
    EXPECT_FALSE(services.SpareParts(id1, id2));
    EXPECT_EQ(FillRowChildren(list, row, context), 0);
}

} // namespace
} // namespace pardex
