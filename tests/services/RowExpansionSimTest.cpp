// The web services of the row expansion (accessories of the catalogue service, spare parts of the
// spare-parts back end) against pardex-services-sim on 127.0.0.1, and a whole expansion through them.

#include "base/SiteSettings.h"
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
    ASSERT_EQ(groups->size(), 2);
    // "Mounting attachments" holds sub-groups: their products are listed, without sub-group headers.
    EXPECT_EQ((*groups)[0].Name, QStringLiteral("Mounting attachments"));
    ASSERT_FALSE((*groups)[0].Products.isEmpty());
    EXPECT_EQ((*groups)[0].Products.first(), (AccessoryProduct {"174354", "HBX-32"}));
    EXPECT_EQ((*groups)[1].Name, QStringLiteral("Spare parts"));
    ASSERT_FALSE((*groups)[1].Products.isEmpty());
    EXPECT_EQ((*groups)[1].Products.first(), (AccessoryProduct {"539601", "DSX-KVRA-32"}));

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
    // An ID code of the configurable 8024001 (MSXF2-1/4-E), which has accessories.
    const QString id1 = QStringLiteral("038PBMR-P");
    const auto reply = services.SpareParts(id1, QString());
    ASSERT_TRUE(reply);
    const QList<SparePart> parts = SparePartsFromReply(*reply);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].Quantity, QStringLiteral("3")); // listed twice, merged
    EXPECT_EQ(parts[1].Quantity, QStringLiteral("1"));
    EXPECT_FALSE(parts[0].TypeCode.isEmpty());
    EXPECT_TRUE(SparePartsFromReply(*services.SpareParts(QStringLiteral("UNKNOWN"), QString())).isEmpty());

    // The configured product's row expands into its spare parts, then its accessory groups.
    const auto groups = services.Accessories(QStringLiteral("8024001"));
    ASSERT_TRUE(groups);
    int accessoryRows = 0;
    for (const AccessoryGroup& g : *groups)
        accessoryRows += 1 + int(g.Products.size());
    Catalogue catalogue;
    catalogue.AddTable(CatalogueTable(QStringLiteral("PartNoIDCodeTool"), {QStringLiteral("8024001")}));
    ProductList list;
    ProductRecord valve;
    valve.PartNo = QStringLiteral("8024001");
    valve.TypeCode = QStringLiteral("MSXF2-1/4-E");
    valve.HasAccessories = true;
    const RowId row = list.AppendRow(valve);
    list.AppendChild(row, ProductRecord {});
    ExpansionContext context;
    context.CatalogueData = &catalogue;
    context.Services = &services;
    context.EditID1 = id1;
    context.SparePartsCaption = QStringLiteral("Spare parts");
    EXPECT_EQ(FillRowChildren(list, row, context), 1 + 3 + accessoryRows);
    const QList<RowId> children = list.Children(row);
    ASSERT_EQ(children.size(), 1 + 3 + accessoryRows);
    EXPECT_EQ(list.Record(children[0]).TypeCode, QStringLiteral("Spare parts ") + id1);
    EXPECT_EQ(list.Record(children[1]).PartNo, parts[0].PartNo);
    EXPECT_EQ(list.Record(children[1]).PackingUnit, QStringLiteral("3"));
    EXPECT_TRUE(list.Record(children[4]).IsGroupHeader);
    EXPECT_EQ(list.Record(children[4]).TypeCode, groups->first().Name);

    // The back end failing ends the filling silently, before the accessories are asked for.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("spare-parts")));
    EXPECT_FALSE(services.SpareParts(id1, QString()));
    EXPECT_EQ(FillRowChildren(list, row, context), 0);
}

} // namespace
} // namespace pardex
