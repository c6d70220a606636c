// The web-service client against pardex-services-sim on 127.0.0.1: every service it uses, and
// every way the services can fail. The simulator answers from the built-in demo catalogue, so the
// products named here are the ones docs/DEMO-CATALOGUE.md lists.

#include "services/HttpClient.h"
#include "services/MakerServices.h"
#include "services/UrlEncoding.h"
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

// The user agent set here is checked against what the simulator records. The limits are generous,
// so only a real failure ends a request early.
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

// One simulator process serves the whole suite. SetUp resets it before every test, so failure
// modes and recorded requests do not carry over between tests.
class ServicesSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        // Every test fails at once if the process did not start.
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        // Reset clears the failure modes set by an earlier test and the requests it recorded.
        ASSERT_TRUE(s_sim->Reset());
    }

    // The default argument is evaluated at each call, after SetUpTestSuite has created s_sim. The
    // pricing address is built from the same base, so a down base takes it down too.
    static ServiceContext Context(const QString& siteBase = s_sim->BaseUrl())
    {
        ServiceContext c;
        c.SiteBase = siteBase;
        c.Locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        c.Http = QuickOptions();
        c.PricingServiceUrl = siteBase + QStringLiteral("pricing/deliverydate");
        return c;
    }

    // The German-Austria context differs only in its locale code, legacy language code, sales code
    // and language index 5.
    static ServiceContext GermanAustria(const QString& siteBase = s_sim->BaseUrl())
    {
        ServiceContext c = Context(siteBase);
        c.LocaleCode = QStringLiteral("de-at_at");
        c.LegacyLanguageCode = QStringLiteral("de");
        c.SalesCode = QStringLiteral("DEAT");
        c.LanguageIndex = 5;
        return c;
    }

    // Points at a local port where nothing listens, which makes a service that is down.
    static QString DownBase() { return QStringLiteral("http://127.0.0.1:%1/").arg(pardex::test::ClosedLocalPort()); }

    static std::unique_ptr<ServicesSimProcess> s_sim;
};

std::unique_ptr<ServicesSimProcess> ServicesSimTest::s_sim;

// ---- delivery date ----

TEST_F(ServicesSimTest, DeliveryDateShowsTheDayAfterDispatch)
{
    // 2023-02-15 is a Wednesday; 163489 takes two working days to dispatch (Friday 17th), shown
    // one day later.
    const auto date = DeliveryDateFor(Context(), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    // A result is expected whenever the service answers, even if it has no date.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->Date, QDate(2023, 2, 18));
    // The caption uses the en-GB date format, day/month/year.
    EXPECT_EQ(date->Caption, QStringLiteral("18/02/2023"));

    // More than the 100 in stock take ten more working days.
    const auto later = DeliveryDateFor(Context(), QStringLiteral("101"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(later.has_value());
    // Ten working days after dispatch on Friday 17 February is Friday 3 March, and the date shown
    // is one day later, Saturday 4 March.
    EXPECT_EQ(later->Date, QDate(2023, 3, 4));

    // RequestsTo lists what the simulator recorded on a route since the last Reset, here the two
    // calls above.
    const QList<QJsonObject> requests = s_sim->RequestsTo(QStringLiteral("delivery-date"));
    ASSERT_EQ(requests.size(), 2);
    // The query carries the xU, xP and xL parameters that the English context produces.
    EXPECT_TRUE(requests[0].value("target").toString().contains(QStringLiteral("xU=GUESTENGB&xP=GUESTENGB&xL=engb")));
}

TEST_F(ServicesSimTest, DeliveryDateOnRequest)
{
    // 999998 is not in the catalogue, so there is no date, only the on-request caption.
    const auto unknown = DeliveryDateFor(Context(), QStringLiteral("1"), QStringLiteral("999998"), {}, {});
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->Caption, QStringLiteral("On request"));
    EXPECT_FALSE(unknown->Date);

    ServiceContext german = GermanAustria();
    // OnRequestText replaces the default caption when no date can be given.
    german.OnRequestText = QStringLiteral("Auf Anfrage");
    // Each failure mode is set in turn; every one of them must yield the context's on-request
    // caption.
    for (const char* mode : {"status500", "malformed", "error", "entity-expansion"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("delivery-date")));
        const auto date = DeliveryDateFor(german, QStringLiteral("1"), QStringLiteral("163489"), {}, {});
        ASSERT_TRUE(date.has_value()) << mode;
        EXPECT_EQ(date->Caption, QStringLiteral("Auf Anfrage")) << mode;
    }

    // A service that cannot be reached gives the same default caption as an unknown product.
    const auto down = DeliveryDateFor(Context(DownBase()), QStringLiteral("1"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->Caption, QStringLiteral("On request"));
}

TEST_F(ServicesSimTest, DeliveryDateStopsWaitingAtTheLimitAndKeepsTheEventLoopRunning)
{
    // The service answers after 4 s; the client waits 300 ms. Had it waited, the answer would be a date.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("slow"), QStringLiteral("delivery-date"), 4000));
    ServiceContext c = Context();
    // The polled wait is cut to 300 ms while the simulator delays its answer by 4 s.
    c.Http.PolledWaitLimit = std::chrono::milliseconds(300);
    bool timerFired = false;
    // The timer can fire only if events are dispatched while the call waits.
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
    // The slow answer is used, and gives the same date as the prompt one.
    EXPECT_EQ(slow->Date, QDate(2023, 2, 18));
}

TEST_F(ServicesSimTest, InternalDeliveryDateAndPrice)
{
    const ServiceContext c = Context();
    // The customer text contains more than the number, but the request body below carries only
    // 4711 as the customer.
    const auto result = InternalDeliveryDateFor(c, QStringLiteral("Acme Ltd GB 4711"), QStringLiteral("DE"),
        QStringLiteral("3"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Date, QDate(2023, 2, 18));
    // Three units at 249.50 make 748.50, formatted with the context's locale as euros.
    EXPECT_EQ(result->Price, c.Locale.toCurrencyString(748.5, QStringLiteral("EUR"))); // 3 × 249.50
    // The caption is the date, two spaces, and then the price.
    EXPECT_EQ(result->Caption, QStringLiteral("18/02/2023  ") + result->Price);

    const QList<QJsonObject> requests = s_sim->RequestsTo(QStringLiteral("pricing"));
    ASSERT_EQ(requests.size(), 1);
    // The recorded body is JSON, and the import parameters sit under Y_02VSI_EM_DELIVERYDATE_DATA.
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
    // Only the start is checked, since a failed pricing call may add more text after "On request".
    EXPECT_TRUE(failed->Caption.startsWith(QStringLiteral("On request")));
}

// ---- top features and documentation ----

TEST_F(ServicesSimTest, TopFeaturesInTheUserLanguageWithGapsClosed)
{
    // Labels and values come in German from the German-Austria context.
    const TopFeatures german = TopFeaturesFor(GermanAustria(), QStringLiteral("163489"));
    EXPECT_EQ(german[0], (TopFeature {QStringLiteral("Baureihe"), QStringLiteral("KVRA")}));
    EXPECT_EQ(german[2], (TopFeature {QString::fromUtf8("Ausführung"), QStringLiteral("100-KXVA-N3")}));
    EXPECT_EQ(german[4], (TopFeature {QStringLiteral("Bestellart"), QStringLiteral("Standardprodukt")}));

    // NRV-1/4 (10000) has no design after its size: the later pairs move up.
    const TopFeatures gaps = TopFeaturesFor(Context(), QStringLiteral("10000"));
    // The size moves up into the design's place, and the later pairs follow it.
    EXPECT_EQ(gaps[1], (TopFeature {QStringLiteral("Size"), QStringLiteral("1/4")}));
    EXPECT_EQ(gaps[2], (TopFeature {QStringLiteral("Packaging unit"), QStringLiteral("1")}));
    EXPECT_EQ(gaps[3], (TopFeature {QStringLiteral("Ordering"), QStringLiteral("standard product")}));
    // The last pair is left empty after the shift.
    EXPECT_TRUE(gaps[4].Value.isEmpty());

    // A length-configurable product names its range.
    EXPECT_EQ(TopFeaturesFor(Context(), QStringLiteral("533099"))[4].Value,
        QString::fromUtf8("length to order: 1 … 5000 mm"));

    // The user agent from QuickOptions reaches the top-features service.
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("top-features")).value(0).value("userAgent").toString(),
        QStringLiteral("Pardex2023.[1033];0000ABCD"));
}

TEST_F(ServicesSimTest, TopFeaturesFailuresGiveFiveEmptyPairs)
{
    // Every failure mode, including an external entity in the XML, gives the default of five empty
    // pairs.
    for (const char* mode : {"status500", "malformed", "error", "entity-expansion", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("top-features")));
        EXPECT_EQ(TopFeaturesFor(Context(), QStringLiteral("163489")), TopFeatures {}) << mode;
    }
    EXPECT_EQ(TopFeaturesFor(Context(DownBase()), QStringLiteral("163489")), TopFeatures {});
}

TEST_F(ServicesSimTest, DocumentLinks)
{
    // Document links sit under the context's locale code.
    const QString base = s_sim->BaseUrl() + QStringLiteral("cat/de-at_at/");
    DocumentLinks links = DocumentLinksFor(GermanAustria(), QStringLiteral("163489"));
    EXPECT_EQ(links.First, base + QStringLiteral("docs/163489_de.pdf"));
    EXPECT_EQ(links.Second, base + QStringLiteral("docs/163489_de_2.pdf"));
    // The link leads to the document.
    const HttpReply pdf = HttpGetSync(links.First, {}, QuickOptions());
    EXPECT_TRUE(pdf.Ok());
    EXPECT_TRUE(pdf.Body.startsWith("%PDF-"));

    // A configurable product has no German document: the English one.
    links = DocumentLinksFor(GermanAustria(), QStringLiteral("564212"));
    // The fallback is the English document, with no second link.
    EXPECT_EQ(links.First, base + QStringLiteral("docs/564212_engb.pdf"));
    EXPECT_TRUE(links.Second.isEmpty());

    // Failures of the part-info route give two empty links.
    for (const char* mode : {"status500", "malformed", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("part-info")));
        links = DocumentLinksFor(GermanAustria(), QStringLiteral("163489"));
        EXPECT_TRUE(links.First.isEmpty() && links.Second.isEmpty()) << mode;
    }
}

// ---- order numbers, product keys, order codes ----

TEST_F(ServicesSimTest, OrderNumbers)
{
    // An empty partNo means no part number is expected.
    const struct {
        const char* orderNumber;
        const char* partNo;
    } cases[] = {
        {"C80000023", "80000023"}, // HGO-XZ-S-P
        {"c80100009-2", "80100009"}, // FDT-DTM-ZUTOR-L1, licence variant 2
        {"C10000023", "10000023"}, // app depot
        {"C10000023-5", ""}, // no such licence variant
        {"C163489", ""}, // an ordinary product has no order number
        {"C999", ""},
    };
    for (const auto& c : cases) {
        // The order number's leading letter may be lower case, and a "-n" suffix selects a licence
        // variant.
        EXPECT_EQ(PartNoForOrderId(Context(), QLatin1String(c.orderNumber)), QLatin1String(c.partNo)) << c.orderNumber;
    }
}

TEST_F(ServicesSimTest, OrderNumberFailuresGiveEmpty)
{
    // status500 carries a valid reply in its body: it must not be read.
    for (const char* mode : {"status500", "malformed", "error", "entity-expansion", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("order-id")));
        // The status500 mode carries a valid reply in its body, and the empty result shows it was
        // not read.
        EXPECT_EQ(PartNoForOrderId(Context(), QStringLiteral("C80000023")), QString()) << mode;
    }
    // An unreachable service also gives an empty part number.
    EXPECT_EQ(PartNoForOrderId(Context(DownBase()), QStringLiteral("C80000023")), QString());
}

TEST_F(ServicesSimTest, ProductKeys)
{
    WebMakerServices services(Context());
    // std::nullopt means the key must not resolve.
    const struct {
        const char* key;
        std::optional<ProductKeyMatch> expected;
    } cases[] = {
        {"2R8T005H3VH", ProductKeyMatch {"163489", "163489", ""}},
        {"2r8t08rx96t", ProductKeyMatch {"8100554", "8100554", ""}},
        // A configurable product: the bare ID code (start code + 564212 in base 31) for EditID1.
        {"037K00LY3DC", ProductKeyMatch {"564212", "03LY3D", ""}},
        {"2R8T000001K", std::nullopt}, // right check character, no product 1
        {"2R8T005H3VX", std::nullopt}, // wrong check character
    };
    for (const auto& c : cases) {
        const std::optional<ProductKeyMatch> match = services.ResolveProductKey(QLatin1String(c.key));
        // ASSERT stops the test before expected is dereferenced for a case that should have no
        // match.
        ASSERT_EQ(match.has_value(), c.expected.has_value()) << c.key;
        if (match) {
            EXPECT_EQ(match->PartNo, c.expected->PartNo) << c.key;
            EXPECT_EQ(match->Input1, c.expected->Input1) << c.key;
            EXPECT_EQ(match->Input2, c.expected->Input2) << c.key;
        }
    }

    for (const char* mode : {"status500", "malformed", "error", "entity-expansion", "external-entity"}) {
        ASSERT_TRUE(s_sim->SetFailure(QLatin1String(mode), QStringLiteral("product-key")));
        // Every failure mode gives no match at all, rather than a wrong one.
        EXPECT_FALSE(services.ResolveProductKey(QStringLiteral("2R8T005H3VH")).has_value()) << mode;
    }
    WebMakerServices down(Context(DownBase()));
    // An unreachable service also gives no match.
    EXPECT_FALSE(down.ResolveProductKey(QStringLiteral("2R8T005H3VH")).has_value());
}

TEST_F(ServicesSimTest, OrderCodesResolveToTheirConfigurableProduct)
{
    WebMakerServices services(Context());
    const struct {
        const char* part1;
        const char* part2;
        // optimal is the part number the service returns; normalised is the Part1 the reply
        // carries.
        const char* optimal; // empty: an "ERROR" reply
        const char* normalised;
    } cases[] = {
        {"03ly3d-m4c", "", "0000564212", "03LY3D-M4C"}, {"04LY3D", "", "0000564212", "04LY3D"},
        {" 03LY3D - J8 ", "", "0000564212", "03LY3D-J8"},
        {"326MBH-2P", "8m-4j", "0000197330", "326MBH-2P"}, // two-line ID code
        {"YY8PBMR-LF", "", "0008024001", "YY8PBMR-LF"}, {"03LY3C-M4C", "", "", ""}, // 564211 is no configurable product
        {"HMLY3D", "", "", ""}, // a start code the program adds, not the service's
        {"06LY3D", "", "", ""}, // not a start code
        {"03LY3D-M4C,5", "", "", ""}, // "," is not known
        {"03LYAD", "", "", ""}, // "A" is not in the alphabet
        {"030LY3D", "", "", ""}, // leading zero
    };
    for (const auto& c : cases) {
        const auto reply = services.RequestOrderCode(QLatin1String(c.part1), QLatin1String(c.part2));
        // Each of these codes gets a reply. An "ERROR" reply is flagged IsError, and that happens
        // exactly when no optimal part number is expected.
        ASSERT_TRUE(reply.has_value()) << c.part1;
        EXPECT_EQ(reply->IsError, QLatin1String(c.optimal).isEmpty()) << c.part1;
        EXPECT_EQ(reply->Optimal, QLatin1String(c.optimal)) << c.part1;
        // The reply's Part1 is upper-cased, trimmed and stripped of the spaces around the hyphen:
        // " 03LY3D - J8 " becomes "03LY3D-J8".
        EXPECT_EQ(reply->Part1, QLatin1String(c.normalised)) << c.part1;
    }
    // The second line is normalised in the same way.
    EXPECT_EQ(services.RequestOrderCode(QStringLiteral("326MBH-2P"), QStringLiteral(" 8m-4j "))->Part2,
        QStringLiteral("8M-4J"));
    // The order-code request is sent as text/xml.
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("order-code")).value(0).value("contentType").toString(),
        QStringLiteral("text/xml"));

    // "1,5" is not known; the retry with "1.5" finds the product.
    ASSERT_TRUE(s_sim->Reset());
    // Records every part number the check callback is asked about.
    QStringList tried;
    // The check callback accepts a part number by returning true.
    const OrderCodeOutcome outcome = ResolveOrderCode(
        services, {QStringLiteral("03LY3D-1,5"), {}, QStringLiteral("03LY3D-1,5"), {}}, [&](const QString& partNo) {
            tried << partNo;
            return partNo == QLatin1String("0000564212");
        });
    EXPECT_TRUE(outcome.Found);
    // Two requests: the first with "1,5", which the service does not know, and a retry with "1.5".
    EXPECT_EQ(outcome.Requests, 2);
    EXPECT_EQ(outcome.Part1, QStringLiteral("03LY3D-1.5"));
    // The callback is consulted only for the part number the retry found.
    EXPECT_EQ(tried, QStringList {QStringLiteral("0000564212")});
    const QList<QJsonObject> bodies = s_sim->RequestsTo(QStringLiteral("order-code"));
    ASSERT_EQ(bodies.size(), 2);
    // The recorded bodies show the comma in the first request and the dot in the second.
    EXPECT_TRUE(bodies[0].value("body").toString().contains(QStringLiteral("<Part1>03LY3D-1,5</Part1>")));
    EXPECT_TRUE(bodies[1].value("body").toString().contains(QStringLiteral("<Part1>03LY3D-1.5</Part1>")));
}

TEST_F(ServicesSimTest, OrderCodeFailures)
{
    WebMakerServices services(Context());
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("error"), QStringLiteral("order-code")));
    const auto error = services.RequestOrderCode(QStringLiteral("03LY3D-M4C"), QString());
    ASSERT_TRUE(error.has_value());
    // The "error" mode gives a reply flagged as an error, not an empty result.
    EXPECT_TRUE(error->IsError);

    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("order-code")));
    // A 500 status gives no reply at all.
    EXPECT_FALSE(services.RequestOrderCode(QStringLiteral("03LY3D-M4C"), QString()));

    WebMakerServices down(Context(DownBase()));
    const OrderCodeOutcome outcome
        = ResolveOrderCode(down, {QStringLiteral("03LY3D-1,5"), {}, QStringLiteral("03LY3D-1,5"), QStringLiteral("X")},
            [](const QString&) { return true; });
    // An unreachable service ends the resolution as Failed, after a single request, without the
    // retry with a dot.
    EXPECT_TRUE(outcome.Failed);
    EXPECT_FALSE(outcome.Found);
    EXPECT_EQ(outcome.Requests, 1);
}

// ---- xKTL documents read by other parts of the program ----

TEST_F(ServicesSimTest, ConfigurationCheckAndAccessoriesReplies)
{
    const QString account = QStringLiteral("PXCHECK");
    // Builds an xKTL query for the configuration check. Both ID codes are URL-encoded, since the
    // second one contains spaces and quotes.
    const auto check = [&](const QString& id1, const QString& id2, const QString& partNo) {
        return LoadXmlFromUrl(
            XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3WebCadenasV2"), account, account, QStringLiteral("engb"),
                {{QStringLiteral("IDCODE1"), UrlEncode(id1)}, {QStringLiteral("IDCODE2"), UrlEncode(id2)},
                    {QStringLiteral("PartNo"), partNo}, {QStringLiteral("XMLOnly"), QStringLiteral("X")}}),
            QuickOptions());
    };
    const auto configured = check(QStringLiteral("326MBH-2P"), QStringLiteral("+ZV1 \"M\""), QStringLiteral("197330"));
    ASSERT_TRUE(configured.has_value());
    EXPECT_EQ(configured->SelectText(XktlReplyPath(QStringLiteral("PartNo/@Value"))), QStringLiteral("197330"));
    // XktlIdCodeText turns the reply's IDCODE2 text back into the code as it was sent.
    EXPECT_EQ(
        XktlIdCodeText(configured->SelectText(XktlReplyPath(QStringLiteral("IDCODE2")))), QStringLiteral("+ZV1 \"M\""));
    EXPECT_EQ(configured->SelectText(XktlReplyPath(QStringLiteral("CADIsConfigured"))), QStringLiteral("X"));

    // A type code with a length in the permitted range (1 ... 5000 mm) is the length-configurable product.
    const auto length = check(QStringLiteral("PLM-32-120-KXV-A"), {}, QStringLiteral("533099"));
    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(length->SelectText(XktlReplyPath(QStringLiteral("PartNo/@Value"))), QStringLiteral("533099"));
    // A length of 6000 mm lies outside the permitted range, so no part number comes back.
    const auto tooLong = check(QStringLiteral("PLM-32-6000-KXV-A"), {}, QStringLiteral("533099"));
    ASSERT_TRUE(tooLong.has_value());
    EXPECT_EQ(tooLong->SelectText(XktlReplyPath(QStringLiteral("PartNo/@Value"))), QString());

    // A wrong service account is refused.
    EXPECT_FALSE(LoadXmlFromUrl(XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3WebCadenasV2"), QStringLiteral("WRONG"),
                                    QStringLiteral("WRONG"), QStringLiteral("engb"), {}),
        QuickOptions()));

    // KVRA-32 cylinders: mountings, sensor brackets and rod attachments of bore 32 in sub-groups;
    // its seal kits directly in the spare-parts group.
    const QString user = QStringLiteral("PXGUESTWW");
    const auto accessories = LoadXmlFromUrl(
        XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3DatAccessoriesV1"), user, user, QStringLiteral("engb"),
            {{QStringLiteral("PartNo"), QStringLiteral("163489")}, {QStringLiteral("format"), QStringLiteral("X")}}),
        QuickOptions());
    ASSERT_TRUE(accessories.has_value());
    // The reply path with "g" selects only the top-level groups, of which there are two.
    const QList<XmlNode> groups = accessories->SelectNodes(XktlReplyPath(QStringLiteral("g")));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].Child("n").Text(), QStringLiteral("Mounting attachments"));
    EXPECT_EQ(groups[0].Child("g").Child("n").Text(), QStringLiteral("Mountings"));
    EXPECT_EQ(groups[0].Child("g").Child("p").Child("pt").Text(), QStringLiteral("HBX-32"));
    EXPECT_EQ(groups[1].Child("n").Text(), QStringLiteral("Spare parts"));
    EXPECT_EQ(groups[1].Child("p").Child("pn").Text(), QStringLiteral("539601"));
    EXPECT_EQ(groups[1].Child("p").Child("pt").Text(), QStringLiteral("DSX-KVRA-32"));
    // The lambda runs at once and collects the names of all second-level groups, in document
    // order.
    const QStringList subGroups = [&] {
        QStringList names;
        for (const XmlNode& g : accessories->SelectNodes(XktlReplyPath(QStringLiteral("g/g/n"))))
            names << g.Text();
        return names;
    }();
    EXPECT_EQ(subGroups,
        (QStringList {
            QStringLiteral("Mountings"), QStringLiteral("Sensor brackets"), QStringLiteral("Piston-rod attachments")}));

    // The reverse page lists 163489 among the products the seal kit fits.
    const HttpReply reverse
        = HttpGetSync(XktlUrl(s_sim->BaseUrl(), QStringLiteral("KTL3WebMainAccV1"), user, user, QStringLiteral("engb"),
                          {{QStringLiteral("Reverse"), QStringLiteral("-1")},
                              {QStringLiteral("CurrentNode"), QStringLiteral("539601")}}),
            {}, QuickOptions());
    ASSERT_TRUE(reverse.Ok());
    // The reverse page is HTML, so it is checked as text.
    EXPECT_TRUE(reverse.Text().contains(QStringLiteral("<li>163489 KVRA-32-100-KXVA-N3</li>")));
    // Products of another bore do not appear among those the seal kit fits.
    EXPECT_FALSE(reverse.Text().contains(QStringLiteral("KVRA-40-")));
}

TEST_F(ServicesSimTest, VersionQueryWithItsOwnHeaders)
{
    const HttpReply reply
        = HttpGetSync(s_sim->BaseUrl() + QStringLiteral("swd/1edc2be1-3e06-8c58-1302-a7e665b1746a/version/"),
            {{"User-Agent", "pardex"}, {"Content-Type", "text/xml"}}, QuickOptions());
    ASSERT_TRUE(reply.Ok());
    EXPECT_EQ(reply.StatusText, QStringLiteral("OK"));
    // The fourth line of the reply holds the version element.
    EXPECT_EQ(reply.Text().split(QLatin1Char('\n')).value(3).trimmed(),
        QStringLiteral("<versionId>2023.02</versionId>")); // the build's own version
    // The headers given to the call replace those from the options, as the recorded user agent and
    // content type show.
    const QJsonObject request = s_sim->RequestsTo(QStringLiteral("version")).value(0);
    EXPECT_EQ(request.value("userAgent").toString(), QStringLiteral("pardex"));
    EXPECT_EQ(request.value("contentType").toString(), QStringLiteral("text/xml"));
}

// ---- transports ----

TEST_F(ServicesSimTest, SyncGetKeepsNoBodyOfAFailedStatus)
{
    const QString url = s_sim->BaseUrl() + QStringLiteral("cat/de_de/xktl.asp?xR=KTL3DatOrderId&orderId=C80000023");
    // The simulator's status500 mode has a valid reply in its body.
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("order-id")));
    const HttpReply reply = HttpGetSync(url, {}, QuickOptions());
    EXPECT_EQ(reply.Status, 500);
    // The synchronous GET drops the body of a failed status.
    EXPECT_TRUE(reply.Body.isEmpty());

    // The polled transport hands over status text and body whatever the status.
    const HttpReply polled = HttpGetPolled(url, QuickOptions());
    // The polled GET keeps the status and its text.
    EXPECT_EQ(polled.Status, 500);
    EXPECT_EQ(polled.StatusText, QStringLiteral("Internal Server Error"));

    const HttpReply down = HttpGetSync(DownBase() + QStringLiteral("health"), {}, QuickOptions());
    // With nothing listening, the status is 0.
    EXPECT_EQ(down.Status, 0);
}

TEST_F(ServicesSimTest, RepliesLargerThanTheLimitAreDropped)
{
    HttpOptions options = QuickOptions();
    // The data sheet is much larger than 100 bytes, so the reply is dropped and the status is 0.
    // With the default options, the same request succeeds.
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
    // The file matches the body of a plain GET byte for byte.
    EXPECT_EQ(written, HttpGetSync(url, {}, QuickOptions()).Body);
    EXPECT_TRUE(written.endsWith("%%EOF\n"));
    // The download sends "pardex" as its user agent, not the user agent from the options.
    EXPECT_EQ(s_sim->RequestsTo(QStringLiteral("datasheet")).value(0).value("userAgent").toString(),
        QStringLiteral("pardex"));

    // A failed download leaves an existing file as it was, and no temporary file behind.
    const auto unchanged = [&] {
        QFile f(target);
        // The target counts as unchanged only if it can be read and still holds the first
        // download.
        return f.open(QIODevice::ReadOnly) && f.readAll() == written;
    };
    // A part that does not exist gets a 404, and the existing file stays as it was.
    EXPECT_FALSE(DownloadToFile(s_sim->BaseUrl() + QStringLiteral("cat/en-gb_gb/KTL3WebDataSheet.asp?part=1&pdf=true"),
        target, 0, QuickOptions())); // 404
    EXPECT_TRUE(unchanged());
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("malformed"), QStringLiteral("datasheet"))); // connection dropped
    EXPECT_FALSE(DownloadToFile(url, target, 0, QuickOptions()));
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(DownloadToFile(DownBase() + QStringLiteral("x.pdf"), target, 0, QuickOptions()));
    EXPECT_TRUE(unchanged());
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    // A failed download to a new target creates no file.
    EXPECT_FALSE(DownloadToFile(url, fresh, 0, QuickOptions()));
    EXPECT_FALSE(QFile::exists(fresh));
    // Only the first download is left in the folder, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("163489.pdf")});
}

TEST_F(ServicesSimTest, NoServicePasswordIsLogged)
{
    // The list is static so that a captureless lambda can be used: only such a lambda converts to
    // QtMessageHandler.
    static QStringList messages;
    messages.clear();
    // Switches on the debug output of the services category, where requests are logged.
    QLoggingCategory::setFilterRules(QStringLiteral("pardex.services.debug=true"));
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    DeliveryDateFor(Context(), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    ASSERT_TRUE(s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("delivery-date")));
    DeliveryDateFor(Context(), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    DeliveryDateFor(Context(DownBase()), QStringLiteral("5"), QStringLiteral("163489"), {}, {});
    // The handler and the filter rules are restored before any assertion, so a failing check
    // cannot leave them in place.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // Only the messages about delivery-date requests are kept.
    messages.removeIf([](const QString& m) { return !m.contains(QStringLiteral("KTL3DatDeliveryDateV1")); });
    // One message or more from each of the three calls: success, status 500 and a service that is
    // down.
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
    // The test is skipped when the openssl tool is missing or fails.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl cannot make a test certificate here";

    ServicesSimProcess sim({QStringLiteral("--tls-cert"), cert, QStringLiteral("--tls-key"), key});
    ASSERT_TRUE(sim.Started());
    // BaseUrl now uses https, which the simulator serves with the certificate above.
    sim.SetScheme(QStringLiteral("https"));
    // The self-signed certificate is not trusted: the client gets nothing, whatever the transport.
    EXPECT_EQ(HttpGetSync(sim.BaseUrl() + QStringLiteral("health"), {}, QuickOptions()).Status, 0);
    EXPECT_EQ(HttpGetPolled(sim.BaseUrl() + QStringLiteral("health"), QuickOptions()).Status, 0);
    // The service call on top of the transports also gets nothing over the untrusted connection.
    EXPECT_EQ(PartNoForOrderId(
                  [&] {
                      ServiceContext c;
                      c.SiteBase = sim.BaseUrl();
                      c.Http = QuickOptions();
                      return c;
                  }(),
                  QStringLiteral("C80000023")),
        QString());
}
