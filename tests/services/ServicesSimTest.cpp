// The web-service client against pardex-services-sim on 127.0.0.1: every service it uses, and
// every way the services can fail.

#include "services/HttpClient.h"
#include "services/MakerServices.h"
#include "services/WebServices.h"
#include "services/XmlDocument.h"
#include "support/ServicesSimProcess.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace pardex;
using pardex::test::ServicesSimProcess;

namespace {

HttpOptions QuickOptions()
{
    HttpOptions options;
    options.UserAgent = QByteArrayLiteral("Pardex2023.[1033];0000ABCD");
    options.ConnectTimeout = std::chrono::milliseconds(5000);
    options.StallTimeout = std::chrono::milliseconds(5000);
    options.PolledWaitLimit = std::chrono::milliseconds(10000);
    return options;
}

} // namespace

class ServicesSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        ASSERT_TRUE(s_sim->Reset());
    }

    static ServiceContext Context(const QString& siteBase = s_sim->BaseUrl())
    {
        ServiceContext c;
        c.SiteBase = siteBase;
        c.Locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        c.Http = QuickOptions();
        c.PricingServiceUrl = siteBase + QStringLiteral("pricing/deliverydate");
        return c;
    }

    static ServiceContext GermanAustria(const QString& siteBase = s_sim->BaseUrl())
    {
        ServiceContext c = Context(siteBase);
        c.LocaleCode = QStringLiteral("de-at_at");
        c.LegacyLanguageCode = QStringLiteral("de");
        c.SalesCode = QStringLiteral("DEAT");
        c.LanguageIndex = 5;
        return c;
    }

    static QString DownBase() { return QStringLiteral("http://127.0.0.1:%1/").arg(pardex::test::ClosedLocalPort()); }

    static std::unique_ptr<ServicesSimProcess> s_sim;
};

std::unique_ptr<ServicesSimProcess> ServicesSimTest::s_sim;

// ---- delivery date ----

TEST_F(ServicesSimTest, DeliveryDateShowsTheDayAfterDispatch)
{
    // 2023-02-15 is a Wednesday; two working days to dispatch (Friday 17th), shown one day later.
    const auto date = DeliveryDateFor(Context(), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->Date, QDate(2023, 2, 18));
    EXPECT_EQ(date->Caption, QStringLiteral("18/02/2023"));

    // More than the 40 in stock take ten more working days.
    const auto later = DeliveryDateFor(Context(), QStringLiteral("41"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->Date, QDate(2023, 3, 4));

    const QList<QJsonObject> requests = s_sim->RequestsTo(QStringLiteral("delivery-date"));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].value("target").toString().contains(QStringLiteral("xU=GUESTENGB&xP=GUESTENGB&xL=engb")));
}

TEST_F(ServicesSimTest, DeliveryDateOnRequest)
{
    const auto unknown = DeliveryDateFor(Context(), QStringLiteral("1"), QStringLiteral("999999"), {}, {});
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->Caption, QStringLiteral("On request"));
    EXPECT_FALSE(unknown->Date);

    ServiceContext german = GermanAustria();
    german.OnRequestText = QStringLiteral("Auf Anfrage");
    for (const char* mode : {"status500", "malformed", "error", "entity-expansion"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("delivery-date")));
        const auto date = DeliveryDateFor(german, QStringLiteral("1"), QStringLiteral("163489"), {}, {});
        ASSERT_TRUE(date.has_value()) << mode;
        EXPECT_EQ(date->Caption, QStringLiteral("Auf Anfrage")) << mode;
    }

    const auto down = DeliveryDateFor(Context(DownBase()), QStringLiteral("1"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->Caption, QStringLiteral("On request"));
}

TEST_F(ServicesSimTest, DeliveryDateStopsWaitingAtTheLimitAndKeepsTheEventLoopRunning)
{
    // The service answers after 4 s; the client waits 300 ms. Had it waited, the answer would be a date.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("slow"), QStringLiteral("delivery-date"), 4000));
    ServiceContext c = Context();
    c.Http.PolledWaitLimit = std::chrono::milliseconds(300);
    bool timerFired = false;
    QTimer::singleShot(20, [&] { timerFired = true; });
    const auto date = DeliveryDateFor(c, QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->Caption, QStringLiteral("On request"));
    EXPECT_FALSE(date->Date);
    EXPECT_TRUE(timerFired) << "events were not dispatched while waiting";

    // A slow reply within the limit is taken.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("slow"), QStringLiteral("delivery-date"), 200));
    c.Http.PolledWaitLimit = std::chrono::milliseconds(10000);
    const auto slow = DeliveryDateFor(c, QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(slow.has_value());
    EXPECT_EQ(slow->Date, QDate(2023, 2, 18));
}

TEST_F(ServicesSimTest, InternalDeliveryDateAndPrice)
{
    const ServiceContext c = Context();
    const auto result = InternalDeliveryDateFor(c, QStringLiteral("Acme Ltd GB 4711"), QStringLiteral("DE"),
        QStringLiteral("3"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Date, QDate(2023, 2, 18));
    EXPECT_EQ(result->Price, c.Locale.toCurrencyString(355.2, QStringLiteral("EUR")));
    EXPECT_EQ(result->Caption, QStringLiteral("18/02/2023  ") + result->Price);

    const QList<QJsonObject> requests = s_sim->RequestsTo(QStringLiteral("pricing"));
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject param = QJsonDocument::fromJson(requests[0].value("body").toString().toUtf8())
                                  .object()
                                  .value("Y_02VSI_EM_DELIVERYDATE_DATA")
                                  .toObject()
                                  .value("importparam")
                                  .toObject();
    EXPECT_EQ(param.value("customer").toString(), QStringLiteral("4711"));
    EXPECT_EQ(param.value("country").toString(), QStringLiteral("GB"));

    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("pricing")));
    const auto failed = InternalDeliveryDateFor(
        c, QStringLiteral("4711"), QStringLiteral("DE"), QStringLiteral("3"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->Caption.startsWith(QStringLiteral("On request")));
}

// ---- top features and documentation ----

TEST_F(ServicesSimTest, TopFeaturesInTheUserLanguageWithGapsClosed)
{
    const TopFeatures german = TopFeaturesFor(GermanAustria(), QStringLiteral("163489"));
    EXPECT_EQ(german[0], (TopFeature {QStringLiteral("Kolbendurchmesser"), QStringLiteral("32 mm")}));
    EXPECT_EQ(german[4], (TopFeature {QStringLiteral("Betriebsdruck"), QString::fromUtf8("0.6 … 12 bar")}));

    // 8100554 has no value for its first feature: the second and third move up.
    const TopFeatures gaps = TopFeaturesFor(Context(), QStringLiteral("8100554"));
    EXPECT_EQ(gaps[0], (TopFeature {QStringLiteral("Connection"), QStringLiteral("G1/8")}));
    EXPECT_EQ(gaps[1], (TopFeature {QStringLiteral("Material"), QStringLiteral("Aluminium")}));
    EXPECT_TRUE(gaps[2].Value.isEmpty());

    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("top-features")).value(0).value("userAgent").toString(),
        QStringLiteral("Pardex2023.[1033];0000ABCD"));
}

TEST_F(ServicesSimTest, TopFeaturesFailuresGiveFiveEmptyPairs)
{
    for (const char* mode : {"status500", "malformed", "error", "entity-expansion", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("top-features")));
        EXPECT_EQ(TopFeaturesFor(Context(), QStringLiteral("163489")), TopFeatures {}) << mode;
    }
    EXPECT_EQ(TopFeaturesFor(Context(DownBase()), QStringLiteral("163489")), TopFeatures {});
}

TEST_F(ServicesSimTest, DocumentLinks)
{
    const QString base = s_sim->BaseUrl() + QStringLiteral("cat/de-at_at/");
    DocumentLinks links = DocumentLinksFor(GermanAustria(), QStringLiteral("163489"));
    EXPECT_EQ(links.First, base + QStringLiteral("docs/163489_de.pdf"));
    EXPECT_EQ(links.Second, base + QStringLiteral("docs/163489_de_2.pdf"));
    // The link leads to the document.
    const HttpReply pdf = HttpGetSync(links.First, {}, QuickOptions());
    EXPECT_TRUE(pdf.Ok());
    EXPECT_TRUE(pdf.Body.startsWith("%PDF-"));

    // No German document: the English one.
    links = DocumentLinksFor(GermanAustria(), QStringLiteral("564212"));
    EXPECT_EQ(links.First, base + QStringLiteral("docs/564212_engb.pdf"));
    EXPECT_TRUE(links.Second.isEmpty());

    for (const char* mode : {"status500", "malformed", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("part-info")));
        links = DocumentLinksFor(GermanAustria(), QStringLiteral("163489"));
        EXPECT_TRUE(links.First.isEmpty() && links.Second.isEmpty()) << mode;
    }
}

// ---- order numbers, product keys, order codes ----

TEST_F(ServicesSimTest, OrderNumbers)
{
    EXPECT_EQ(PartNoForOrderId(Context(), QStringLiteral("C4711001")), QStringLiteral("163489"));
    EXPECT_EQ(PartNoForOrderId(Context(), QStringLiteral("c4711002-2")), QStringLiteral("564212"));
    EXPECT_EQ(PartNoForOrderId(Context(), QStringLiteral("C999")), QString());
}

TEST_F(ServicesSimTest, OrderNumberFailuresGiveEmpty)
{
    // status500 carries a valid reply in its body: it must not be read.
    for (const char* mode : {"status500", "malformed", "error", "entity-expansion", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("order-id")));
        EXPECT_EQ(PartNoForOrderId(Context(), QStringLiteral("C4711001")), QString()) << mode;
    }
    EXPECT_EQ(PartNoForOrderId(Context(DownBase()), QStringLiteral("C4711001")), QString());
}

TEST_F(ServicesSimTest, ProductKeys)
{
    WebMakerServices services(Context());
    const auto plain = services.ResolveProductKey(QStringLiteral("7K3M9Q2XB5W"));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->PartNo, QStringLiteral("163489"));
    EXPECT_EQ(plain->Input1, QStringLiteral("163489"));
    EXPECT_EQ(plain->Input2, QString());

    const auto configured = services.ResolveProductKey(QStringLiteral("4hz8t1nc6r3"));
    ASSERT_TRUE(configured.has_value());
    EXPECT_EQ(configured->PartNo, QStringLiteral("564212"));
    EXPECT_EQ(configured->Input1, QStringLiteral("VTOR-10-FT1-4Q-VA-VB-2C"));
    EXPECT_EQ(configured->Input2, QStringLiteral("+ZV1 \"M\""));

    EXPECT_FALSE(services.ResolveProductKey(QStringLiteral("1BC2D3F4G5G")).has_value()); // valid, not known

    for (const char* mode : {"status500", "malformed", "error", "entity-expansion", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("product-key")));
        EXPECT_FALSE(services.ResolveProductKey(QStringLiteral("7K3M9Q2XB5W")).has_value()) << mode;
    }
    WebMakerServices down(Context(DownBase()));
    EXPECT_FALSE(down.ResolveProductKey(QStringLiteral("7K3M9Q2XB5W")).has_value());
}

TEST_F(ServicesSimTest, OrderCodesResolveToTheirConfigurableProduct)
{
    WebMakerServices services(Context());
    const auto reply
        = services.RequestOrderCode(QStringLiteral("vtor-10-ft1-4q-va-vb-2c"), QStringLiteral("+ZV1 \"M\""));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->IsError);
    EXPECT_EQ(reply->Optimal, QStringLiteral("0000564212"));
    EXPECT_EQ(reply->Part1, QStringLiteral("VTOR-10-FT1-4Q-VA-VB-2C")); // normalised by the service
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("order-code")).value(0).value("contentType").toString(),
        QStringLiteral("text/xml"));

    // "1,5" is not known; the retry with "1.5" finds the product through its variant number.
    QStringList tried;
    const OrderCodeOutcome outcome = ResolveOrderCode(services,
        {QStringLiteral("MCAR-F-1,5-25-Q"), {}, QStringLiteral("MCAR-F-1,5-25-Q"), {}}, [&](const QString& partNo) {
            tried << partNo;
            return partNo == QLatin1String("0000570001");
        });
    EXPECT_TRUE(outcome.Found);
    EXPECT_EQ(outcome.Requests, 2);
    EXPECT_EQ(outcome.Part1, QStringLiteral("MCAR-F-1.5-25-Q"));
    EXPECT_EQ(tried, QStringList {QStringLiteral("0000570001")});
    const QList<QJsonObject> bodies = s_sim->RequestsTo(QStringLiteral("order-code"));
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_TRUE(bodies[1].value("body").toString().contains(QStringLiteral("<Part1>MCAR-F-1,5-25-Q</Part1>")));
    EXPECT_TRUE(bodies[2].value("body").toString().contains(QStringLiteral("<Part1>MCAR-F-1.5-25-Q</Part1>")));
}

TEST_F(ServicesSimTest, OrderCodeFailures)
{
    WebMakerServices services(Context());
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("error"), QStringLiteral("order-code")));
    const auto error
        = services.RequestOrderCode(QStringLiteral("VTOR-10-FT1-4Q-VA-VB-2C"), QStringLiteral("+ZV1 \"M\""));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->IsError);

    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("order-code")));
    EXPECT_FALSE(services.RequestOrderCode(QStringLiteral("VTOR-10-FT1-4Q-VA-VB-2C"), QStringLiteral("+ZV1 \"M\"")));

    WebMakerServices down(Context(DownBase()));
    const OrderCodeOutcome outcome = ResolveOrderCode(down,
        {QStringLiteral("MCAR-F-1,5-25-Q"), {}, QStringLiteral("MCAR-F-1,5-25-Q"), QStringLiteral("X")},
        [](const QString&) { return true; });
    EXPECT_TRUE(outcome.Failed);
    EXPECT_FALSE(outcome.Found);
    EXPECT_EQ(outcome.Requests, 1);
}

// ---- xKTL documents read by other parts of the program ----

TEST_F(ServicesSimTest, ConfigurationCheckAndAccessoriesReplies)
{
    const QString account = QStringLiteral("PXCHECK");
    const auto check = LoadXmlFromUrl(
        XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3WebCadenasV2"), account, account, QStringLiteral("engb"),
            {{QStringLiteral("IDCODE1"), QStringLiteral("VTOR-10-FT1-4Q-VA-VB-2C")},
                {QStringLiteral("IDCODE2"), QStringLiteral("%2BZV1%20%22M%22")},
                {QStringLiteral("PartNo"), QStringLiteral("564212")},
                {QStringLiteral("XMLOnly"), QStringLiteral("X")}}),
        QuickOptions());
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->SelectText(XktlReplyPath(QStringLiteral("PartNo/@Value"))), QStringLiteral("564212"));
    EXPECT_EQ(
        XktlIdCodeText(check->SelectText(XktlReplyPath(QStringLiteral("IDCODE2")))), QStringLiteral("+ZV1 \"M\""));
    EXPECT_EQ(check->SelectText(XktlReplyPath(QStringLiteral("CADIsConfigured"))), QStringLiteral("X"));

    // A wrong service account is refused.
    EXPECT_FALSE(LoadXmlFromUrl(XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3WebCadenasV2"), QStringLiteral("WRONG"),
                                    QStringLiteral("WRONG"), QStringLiteral("engb"), {}),
        QuickOptions()));

    const QString user = QStringLiteral("PXGUESTWW");
    const auto accessories = LoadXmlFromUrl(
        XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3DatAccessoriesV1"), user, user, QStringLiteral("engb"),
            {{QStringLiteral("PartNo"), QStringLiteral("163489")}, {QStringLiteral("format"), QStringLiteral("X")}}),
        QuickOptions());
    ASSERT_TRUE(accessories.has_value());
    const QList<XmlNode> groups = accessories->SelectNodes(XktlReplyPath(QStringLiteral("g")));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].Child("n").Text(), QStringLiteral("Mounting"));
    EXPECT_EQ(groups[0].Child("g").Child("p").Child("pt").Text(), QStringLiteral("SNCL-32"));
    EXPECT_EQ(groups[0].Child("p").Child("pn").Text(), QStringLiteral("174383"));
}

TEST_F(ServicesSimTest, VersionQueryWithItsOwnHeaders)
{
    const HttpReply reply
        = HttpGetSync(s_sim->BaseUrl() + QStringLiteral("swd/1edc2be1-3e06-8c58-1302-a7e665b1746a/version/"),
            {{"User-Agent", "pardex"}, {"Content-Type", "text/xml"}}, QuickOptions());
    ASSERT_TRUE(reply.Ok());
    EXPECT_EQ(reply.StatusText, QStringLiteral("OK"));
    EXPECT_EQ(
        reply.Text().split(QLatin1Char('\n')).value(3).trimmed(), QStringLiteral("<versionId>2023.05</versionId>"));
    const QJsonObject request = s_sim->RequestsTo(QStringLiteral("version")).value(0);
    EXPECT_EQ(request.value("userAgent").toString(), QStringLiteral("pardex"));
    EXPECT_EQ(request.value("contentType").toString(), QStringLiteral("text/xml"));
}

// ---- transports ----

TEST_F(ServicesSimTest, SyncGetKeepsNoBodyOfAFailedStatus)
{
    const QString url = s_sim->BaseUrl() + QStringLiteral("cat/de_de/xktl.asp?xR=KTL3DatOrderId&orderId=C4711001");
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("order-id")));
    const HttpReply reply = HttpGetSync(url, {}, QuickOptions());
    EXPECT_EQ(reply.Status, 500);
    EXPECT_TRUE(reply.Body.isEmpty());

    // The polled transport hands over status text and body whatever the status.
    const HttpReply polled = HttpGetPolled(url, QuickOptions());
    EXPECT_EQ(polled.Status, 500);
    EXPECT_EQ(polled.StatusText, QStringLiteral("Internal Server Error"));

    const HttpReply down = HttpGetSync(DownBase() + QStringLiteral("health"), {}, QuickOptions());
    EXPECT_EQ(down.Status, 0);
}

TEST_F(ServicesSimTest, RepliesLargerThanTheLimitAreDropped)
{
    HttpOptions options = QuickOptions();
    options.MaxBodyBytes = 100;
    const QString url = s_sim->BaseUrl() + QStringLiteral("cat/en-gb_gb/KTL3WebDataSheet.asp?part=163489&pdf=true");
    EXPECT_EQ(HttpGetSync(url, {}, options).Status, 0);
    EXPECT_TRUE(HttpGetSync(url, {}, QuickOptions()).Ok());
}

TEST_F(ServicesSimTest, DownloadToFileWritesTheWholeBodyOrNothing)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("163489.pdf"));
    const QString url = s_sim->BaseUrl() + QStringLiteral("cat/en-gb_gb/KTL3WebDataSheet.asp?part=163489&pdf=true");
    ASSERT_TRUE(DownloadToFile(url, target, 0, QuickOptions()));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_GT(written.size(), 3 * 1024); // several chunks
    EXPECT_EQ(written, HttpGetSync(url, {}, QuickOptions()).Body);
    EXPECT_TRUE(written.endsWith("%%EOF\n"));
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("datasheet")).value(0).value("userAgent").toString(),
        QStringLiteral("pardex"));

    // A failed download leaves an existing file as it was, and no temporary file behind.
    const auto unchanged = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) && f.readAll() == written;
    };
    EXPECT_FALSE(DownloadToFile(s_sim->BaseUrl() + QStringLiteral("cat/en-gb_gb/KTL3WebDataSheet.asp?part=1&pdf=true"),
        target, 0, QuickOptions())); // 404
    EXPECT_TRUE(unchanged());
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("malformed"), QStringLiteral("datasheet"))); // connection dropped
    EXPECT_FALSE(DownloadToFile(url, target, 0, QuickOptions()));
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(DownloadToFile(DownBase() + QStringLiteral("x.pdf"), target, 0, QuickOptions()));
    EXPECT_TRUE(unchanged());
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    EXPECT_FALSE(DownloadToFile(url, fresh, 0, QuickOptions()));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("163489.pdf")});
}

TEST_F(ServicesSimTest, NoServicePasswordIsLogged)
{
    static QStringList messages;
    messages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("pardex.services.debug=true"));
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    DeliveryDateFor(Context(), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("delivery-date")));
    DeliveryDateFor(Context(), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    DeliveryDateFor(Context(DownBase()), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    messages.removeIf([](const QString& m) { return !m.contains(QStringLiteral("KTL3DatDeliveryDateV1")); });
    ASSERT_GE(messages.size(), 3);
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains(QStringLiteral("GUESTENGB"))) << qPrintable(message);
        EXPECT_TRUE(message.contains(QStringLiteral("xP=***"))) << qPrintable(message);
    }
}

TEST(ServicesTlsTest, UnverifiedCertificatesAreRefused)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
            QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-days"), QStringLiteral("1"),
            QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl cannot make a test certificate here";

    ServicesSimProcess sim({QStringLiteral("--tls-cert"), cert, QStringLiteral("--tls-key"), key});
    ASSERT_TRUE(sim.Started());
    sim.SetScheme(QStringLiteral("https"));
    // The self-signed certificate is not trusted: the client gets nothing, whatever the transport.
    EXPECT_EQ(HttpGetSync(sim.BaseUrl() + QStringLiteral("health"), {}, QuickOptions()).Status, 0);
    EXPECT_EQ(HttpGetPolled(sim.BaseUrl() + QStringLiteral("health"), QuickOptions()).Status, 0);
    EXPECT_EQ(PartNoForOrderId(
                  [&] {
                      ServiceContext c;
                      c.SiteBase = sim.BaseUrl();
                      c.Http = QuickOptions();
                      return c;
                  }(),
                  QStringLiteral("C4711001")),
        QString());
}
