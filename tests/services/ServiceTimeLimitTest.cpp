// The time limit of the web-service client against a service that accepts connections and never
// answers, and how failed requests are reported. The limit is set to a few hundred milliseconds.

#include "base/SiteSettings.h"
#include "services/HttpClient.h"
#include "services/MakerServices.h"
#include "services/WebServices.h"
#include "support/ServicesSimProcess.h"
#include "support/SilentService.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace pardex;

namespace {

// Builds a context from the current site settings that points at the silent service. The 300 ms
// total limit keeps the tests short. Every reported failure is added to the caller's list, which
// must outlive the context.
ServiceContext SilentContext(const test::SilentService& service, QList<ServiceFailure>* failures)
{
    ServiceContext context = ServiceContext::FromSite(SiteSettings::Current(), service.BaseUrl());
    context.Http.TotalLimit = std::chrono::milliseconds(300);
    context.OnFailure = [failures](const ServiceFailure& f) { failures->append(f); };
    return context;
}

} // namespace

TEST(ServiceTimeLimitTest, TheSiteSettingLimitsEveryRequest)
{
    SiteSettings site;
    // By default, the site allows 5000 ms for online requests.
    EXPECT_EQ(site.OnlineTimeLimitMs, 5000);
    // FromSite copies OnlineTimeLimitMs into Http.TotalLimit, as the change to 250 shows.
    EXPECT_EQ(ServiceContext::FromSite(site, {}).Http.TotalLimit, std::chrono::milliseconds(5000));
    site.OnlineTimeLimitMs = 250;
    EXPECT_EQ(ServiceContext::FromSite(site, {}).Http.TotalLimit, std::chrono::milliseconds(250));
}

TEST(ServiceTimeLimitTest, EveryTransportGivesUpOnASilentService)
{
    // The silent service accepts connections but never answers.
    test::SilentService service;
    ASSERT_GT(service.Port(), 0);
    HttpOptions options;
    options.TotalLimit = std::chrono::milliseconds(300);
    const QString url = service.BaseUrl() + QStringLiteral("x");
    // The same limit is given to a synchronous GET, a synchronous POST and a polled GET.
    const HttpReply replies[] = {
        HttpGetSync(url, {}, options),
        HttpPostSync(url, "body", {}, options),
        HttpGetPolled(url, options),
    };
    for (const HttpReply& reply : replies) {
        // Status 0 means no HTTP answer was received. TimedOut tells the time limit apart from
        // other errors.
        EXPECT_EQ(reply.Status, 0);
        EXPECT_TRUE(reply.TimedOut) << reply.Error.toStdString();
        EXPECT_FALSE(reply.Error.isEmpty());
    }
    // One connection per transport. TakeConnections counts the connections since its last call,
    // which the later tests rely on.
    EXPECT_EQ(service.TakeConnections(), 3);
}

TEST(ServiceTimeLimitTest, TheLiveSearchServicesNameTheServiceThatDidNotAnswer)
{
    test::SilentService service;
    QList<ServiceFailure> failures;
    WebMakerServices services(SilentContext(service, &failures));
    EXPECT_FALSE(services.ResolveProductKey(QStringLiteral("2R8T005H3VH")));
    EXPECT_FALSE(services.RequestOrderCode(QStringLiteral("03LY3D-M4C"), {}));
    EXPECT_TRUE(services.PartNoForOrderId(QStringLiteral("C80000023")).isEmpty());
    ASSERT_EQ(failures.size(), 3);
    // Each of the three service calls reports under its own name, in the order the calls were
    // made.
    const char* names[] = {"product-key service", "order-code service", "order-number check"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(failures[i].Service, QLatin1String(names[i]));
        EXPECT_TRUE(failures[i].TimedOut);
        // The reason gives the 300 ms limit in seconds.
        EXPECT_EQ(failures[i].Reason, QStringLiteral("did not answer within 0.3 s"));
        EXPECT_TRUE(failures[i].Address.startsWith(service.BaseUrl())) << failures[i].Address.toStdString();
    }
    // Without giving up, each request is made again.
    EXPECT_FALSE(services.RequestOrderCode(QStringLiteral("03LY3D-M4C"), {}));
    // Three connections from the first calls, plus one for the repeated request.
    EXPECT_EQ(service.TakeConnections(), 4);
}

TEST(ServiceTimeLimitTest, AServiceThatTimedOutIsNotAskedAgainWhenGivingUp)
{
    test::SilentService service;
    QList<ServiceFailure> failures;
    WebMakerServices services(SilentContext(service, &failures));
    // With giving up switched on, a service that timed out once is not contacted again.
    services.SetGiveUpAfterTimeout(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(services.RequestOrderCode(QStringLiteral("03LY3D-M4C"), {}));
    // Only the first of the five calls connects; the other four fail without a connection and
    // without a failure report.
    EXPECT_EQ(service.TakeConnections(), 1);
    ASSERT_EQ(failures.size(), 1);
    // Another service is still asked.
    EXPECT_FALSE(services.ResolveProductKey(QStringLiteral("2R8T005H3VH")));
    // The product-key service still connects: giving up applies to each service separately.
    EXPECT_EQ(service.TakeConnections(), 1);
}

TEST(ServiceTimeLimitTest, FailureReasonsNameWhatHappened)
{
    QList<ServiceFailure> failures;
    ServiceContext context;
    context.OnFailure = [&](const ServiceFailure& f) { failures.append(f); };
    HttpReply reply;
    reply.Status = 500;
    reply.StatusText = QStringLiteral("Internal Server Error");
    // xU and xP in the address are masked in the report, as the check on the address shows.
    context.ReportFailure(QStringLiteral("delivery-date service"), QStringLiteral("http://h/x?xU=a&xP=b"), reply);
    HttpReply refused;
    refused.Error = QStringLiteral("Connection refused");
    context.ReportFailure(QStringLiteral("order-code service"), QStringLiteral("http://h/y"), refused);
    HttpReply ok;
    ok.Status = 200;
    // A 200 reply produces no failure report, which leaves two entries.
    context.ReportFailure(QStringLiteral("order-code service"), QStringLiteral("http://h/y"), ok);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].Reason, QStringLiteral("answered 500 Internal Server Error"));
    EXPECT_EQ(failures[0].Address, QStringLiteral("http://h/x?xU=***&xP=***"));
    // A reply without a status gives "could not be reached" followed by the transport's error in
    // brackets.
    EXPECT_EQ(failures[1].Reason, QStringLiteral("could not be reached (Connection refused)"));
}

TEST(ServiceTimeLimitTest, DeliveryDateReportsAFailedService)
{
    test::ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    // The simulator answers the delivery-date route with status 500.
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("status500"), QStringLiteral("delivery-date")));
    QList<ServiceFailure> failures;
    ServiceContext context = ServiceContext::FromSite(SiteSettings::Current(), sim.BaseUrl());
    context.OnFailure = [&](const ServiceFailure& f) { failures.append(f); };
    const auto date = DeliveryDateFor(context, QStringLiteral("1"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(date);
    // A result still comes back, but without a date, and the failure is reported on the side.
    EXPECT_FALSE(date->Date);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].Service, QStringLiteral("delivery-date service"));
    EXPECT_TRUE(failures[0].Reason.startsWith(QStringLiteral("answered 500"))) << failures[0].Reason.toStdString();
}
