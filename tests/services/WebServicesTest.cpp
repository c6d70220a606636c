// The request formats and reply readers of the web-service client, without a server.

#include "services/WebServices.h"
#include "services/HttpClient.h"
#include "services/MakerServices.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace pardex;

namespace {

// Uses fixed locale, language, sales and guest-prefix values so the built addresses can be
// compared as text. In the delivery-date address the user and password both come out as the guest
// prefix followed by the sales code.
ServiceContext Context()
{
    ServiceContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.LocaleCode = QStringLiteral("de-at_at");
    c.LegacyLanguageCode = QStringLiteral("de");
    c.SalesCode = QStringLiteral("DEAT");
    c.LanguageIndex = 5;
    c.DeliveryGuestPrefix = QStringLiteral("GUEST");
    c.Locale = QLocale(QLocale::German, QLocale::Austria);
    return c;
}

} // namespace

// The arguments come in the order quantity, part number, first and second id code, but the query
// lists the part number before the quantity. Each value is encoded with the UrlEncode rules, so
// the blank becomes %20, "+" becomes %2B and the quotes become %22.
TEST(WebServicesTest, DeliveryDateUrlEncodesEveryValue)
{
    EXPECT_EQ(DeliveryDateUrl(Context(), QStringLiteral("5"), QStringLiteral("564212"), QStringLiteral("VTOR 10"),
                  QStringLiteral("+ZV1 \"M\"")),
        QStringLiteral("https://www.orvex.example/cat/xktl/xKTL.asp?xR=KTL3DatDeliveryDateV1&xU=GUESTDEAT"
                       "&xP=GUESTDEAT&xL=de&PartNoList=564212&QuantityList=5&IDCODE1List=VTOR%2010"
                       "&IDCODE2List=%2BZV1%20%22M%22"));
    // Nothing typed into the quantity box can add query keys.
    EXPECT_TRUE(DeliveryDateUrl(Context(), QStringLiteral("1&xP=x"), QStringLiteral("1"), {}, {})
                    .contains(QStringLiteral("QuantityList=1%26xP%3Dx")));
}

TEST(WebServicesTest, DeliveryDateIsOneDayAfterTheReplyDate)
{
    // 1676592000 s is 2023-02-17 00:00 UTC; the reply gives milliseconds, of which ten digits are read.
    EXPECT_EQ(DeliveryDateFromReply(QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"1676592000000\"}}")),
        QDate(2023, 2, 18));
    // Here the value has exactly ten digits, the last second of the day before, and it still gives
    // the same next day. Only the first ten digits matter, so seconds and milliseconds give the
    // same day.
    EXPECT_EQ(DeliveryDateFromReply(QStringLiteral("x deliv_DATE\":\"1676678399\"")), QDate(2023, 2, 18));
    EXPECT_EQ(DeliveryDateFromSeconds(QStringLiteral("0000000000")), QDate(1970, 1, 2));
    // Fewer than ten digits, an empty or non-numeric value, the text "ERROR" and an empty reply
    // each give no date.
    EXPECT_FALSE(DeliveryDateFromReply(QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"16765920"))); // cut short
    EXPECT_FALSE(DeliveryDateFromReply(QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"\",\"message\":\"x\"}}")));
    EXPECT_FALSE(DeliveryDateFromReply(QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"soon\"}}")));
    EXPECT_FALSE(DeliveryDateFromReply(QStringLiteral("ERROR")));
    EXPECT_FALSE(DeliveryDateFromReply(QString()));
}

TEST(WebServicesTest, OfflineDeliveryDateAndDocumentationDoNothing)
{
    // With Online false all three lookups return empty results without sending a request.
    ServiceContext c = Context();
    c.Online = false;
    c.SiteBase = QStringLiteral("http://127.0.0.1:1/"); // would fail at once if it were asked
    EXPECT_FALSE(DeliveryDateFor(c, QStringLiteral("1"), QStringLiteral("163489"), {}, {}).has_value());
    EXPECT_FALSE(InternalDeliveryDateFor(
        c, QStringLiteral("1"), QStringLiteral("DE"), QStringLiteral("1"), QStringLiteral("163489"), {}, {})
                     .has_value());
    const DocumentLinks links = DocumentLinksFor(c, QStringLiteral("163489"));
    EXPECT_TRUE(links.First.isEmpty() && links.Second.isEmpty());
}

// A box ending in a two-letter code, a blank and a number, as in "GB 4711", gives that number as
// the customer and the code as the country. Without the code only the number is kept and the given
// country stays. A box that does not end in digits, such as "4711x", is kept whole.
TEST(WebServicesTest, SplitCustomerBox)
{
    const struct {
        QString box;
        QString country;
        QString customer;
        QString expectedCountry;
    } cases[] = {
        {QStringLiteral("4711"), QStringLiteral("DE"), QStringLiteral("4711"), QStringLiteral("DE")},
        {QStringLiteral("Acme Ltd GB 4711"), QStringLiteral("DE"), QStringLiteral("4711"), QStringLiteral("GB")},
        {QStringLiteral("Acme Corp 4711"), QStringLiteral("DE"), QStringLiteral("4711"), QStringLiteral("DE")},
        {QStringLiteral("4711x"), QStringLiteral("AT"), QStringLiteral("4711x"), QStringLiteral("AT")},
    };
    for (const auto& c : cases) {
        const CustomerAndCountry r = SplitCustomerBox(c.box, c.country);
        EXPECT_EQ(r.Customer, c.customer) << qPrintable(c.box);
        EXPECT_EQ(r.Country, c.expectedCountry) << qPrintable(c.box);
    }
}

// The body is compared byte for byte, so the key order matters. Quantity is written as a number,
// while customer and country are JSON-escaped. The two id codes are percent-encoded before they go
// into the JSON, which gives "VTOR%2010". Parsing the body back proves that a quote in the
// customer survives as a quote.
TEST(WebServicesTest, InternalRequestBodyIsValidJsonWhateverTheValues)
{
    const QByteArray body = InternalDeliveryRequestBody({QStringLiteral("47\"11"), QStringLiteral("DE")},
        QStringLiteral("3"), QStringLiteral("564212"), QStringLiteral("VTOR 10"), QStringLiteral("a\"b"));
    EXPECT_EQ(body,
        QByteArray("{\"Y_02VSI_EM_DELIVERYDATE_DATA\":{\"importparam\":{\"idcode2\":\"a%22b\","
                   "\"idcode1\":\"VTOR%2010\",\"country\":\"DE\",\"customer\":\"47\\\"11\",\"req_QTY\":3,"
                   "\"shop_MAPUSER\":\"\",\"material\":\"564212\"}}}"));
    const QJsonObject param = QJsonDocument::fromJson(body)
                                  .object()
                                  .value("Y_02VSI_EM_DELIVERYDATE_DATA")
                                  .toObject()
                                  .value("importparam")
                                  .toObject();
    EXPECT_EQ(param.value("customer").toString(), QStringLiteral("47\"11"));
}

TEST(WebServicesTest, InternalReplyCaption)
{
    ServiceContext c = Context();
    c.Locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    // The reply gives milliseconds, and the date is again the day after. The net price is
    // formatted as the context locale's currency string using the reply's currency code.
    const DeliveryDate withPrice = InternalDeliveryDateFromReply(c,
        QStringLiteral(
            "{\"outputparam\":{\"deliv_DATE\":\"1676592000000\",\"net_PRICE\":\"236.80\",\"currency\":\"EUR\"}}"));
    EXPECT_EQ(withPrice.Date, QDate(2023, 2, 18));
    EXPECT_EQ(withPrice.Price, c.Locale.toCurrencyString(236.8, QStringLiteral("EUR")));
    EXPECT_EQ(withPrice.Caption,
        c.Locale.toString(QDate(2023, 2, 18), QLocale::ShortFormat) + QStringLiteral("  ") + withPrice.Price);
    const DeliveryDate noDate = InternalDeliveryDateFromReply(
        c, QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"\",\"net_PRICE\":\"0\",\"currency\":\"\"}}"));
    EXPECT_FALSE(noDate.Date);
    // Without a date the caption is the fixed "On request" text followed by a tab, even though a
    // price field is present.
    EXPECT_EQ(noDate.Caption, QStringLiteral("On request\t"));
}

// A pair with an empty value counts as a gap, even when it has a name like "A". The filled pairs
// move up in their order, and the slots left at the end are emptied.
TEST(WebServicesTest, TopFeatureGapsAreClosed)
{
    // Only pairs 2 and 3 filled: they show as pairs 1 and 2.
    TopFeatures f {{{QStringLiteral("A"), {}}, {QStringLiteral("B"), QStringLiteral("b")},
        {QStringLiteral("C"), QStringLiteral("c")}, {}, {}}};
    CloseFeatureGaps(f);
    EXPECT_EQ(f[0], (TopFeature {QStringLiteral("B"), QStringLiteral("b")}));
    EXPECT_EQ(f[1], (TopFeature {QStringLiteral("C"), QStringLiteral("c")}));
    EXPECT_TRUE(f[2].Value.isEmpty() && f[3].Value.isEmpty() && f[4].Value.isEmpty());

    TopFeatures full {{{QStringLiteral("1"), QStringLiteral("a")}, {QStringLiteral("2"), QStringLiteral("b")},
        {QStringLiteral("3"), QStringLiteral("c")}, {QStringLiteral("4"), QStringLiteral("d")},
        {QStringLiteral("5"), QStringLiteral("e")}}};
    const TopFeatures unchanged = full;
    // With all five pairs filled, closing gaps moves nothing.
    CloseFeatureGaps(full);
    EXPECT_EQ(full, unchanged);
}

// Features are taken in document order, not by their "no" attribute: no="2" ends up first. The
// no="1" entry has an empty value, so gap closing drops it. A reply cut off before any feature
// gives five empty pairs.
TEST(WebServicesTest, TopFeaturesFromReply)
{
    const QByteArray xml = "<topFeatures><p no=\"1\"><n>"
                           "<f no=\"2\"><n>Stroke</n><v>100 mm</v></f><f no=\"1\"><n>Width</n><v/></f>"
                           "<f no=\"3\"><n>Bore</n><v>32 mm</v></f></n></p></topFeatures>";
    const TopFeatures f = TopFeaturesFromReply(xml);
    EXPECT_EQ(f[0], (TopFeature {QStringLiteral("Stroke"), QStringLiteral("100 mm")}));
    EXPECT_EQ(f[1], (TopFeature {QStringLiteral("Bore"), QStringLiteral("32 mm")}));
    EXPECT_EQ(TopFeaturesFromReply("<topFeatures><p>"), TopFeatures {});
}

TEST(WebServicesTest, DocumentLinksPreferTheUserLanguageAndFillUpFromTheFallback)
{
    // The user's legacy code "de" matches the document marked "DE", so language ids are compared
    // without regard to case.
    const QByteArray xml = "<xKTL:Document xmlns:xKTL=\"u\"><response><parts><part no=\"1\"><docs>"
                           "<doc lngid=\"engb\" name=\"docs/1_en.pdf\"/><doc lngid=\"DE\" name=\"docs/1_de.pdf\"/>"
                           "<doc lngid=\"engb\" name=\"docs/1_en2.pdf\"/><doc lngid=\"fr\" name=\"docs/1_fr.pdf\"/>"
                           "<doc lngid=\"zhcn\" name=\"docs/1_zh.pdf\"/>"
                           "</docs></part></parts></response></xKTL:Document>";
    const QString base = QStringLiteral("https://www.orvex.example/cat/de-at_at/");
    ServiceContext c = Context();
    DocumentLinks links = DocumentLinksFromReply(c, xml);
    EXPECT_EQ(links.First, base + QStringLiteral("docs/1_de.pdf"));
    // Even when a user-language document fills the first slot, the second holds the later "engb"
    // document, 1_en2, rather than 1_en.
    EXPECT_EQ(links.Second, base + QStringLiteral("docs/1_en2.pdf")); // second slot from the fallback

    c.LegacyLanguageCode = QStringLiteral("it");
    // No document is in "it", so both slots come from the fallback language in document order.
    links = DocumentLinksFromReply(c, xml);
    EXPECT_EQ(links.First, base + QStringLiteral("docs/1_en.pdf"));
    EXPECT_EQ(links.Second, base + QStringLiteral("docs/1_en2.pdf"));

    c.LanguageIndex = 63; // Chinese, Hong Kong: fallback zhcn
    // The legacy code is still "it" here, so the only match is the single "zhcn" document and the
    // second slot stays empty. Indexes 61 and 64 show the fallback on either side.
    links = DocumentLinksFromReply(c, xml);
    EXPECT_EQ(links.First, base + QStringLiteral("docs/1_zh.pdf"));
    EXPECT_TRUE(links.Second.isEmpty());
    EXPECT_EQ(DocumentFallbackLanguage(61), QStringLiteral("engb"));
    EXPECT_EQ(DocumentFallbackLanguage(64), QStringLiteral("zhcn"));
}

TEST(WebServicesTest, PartInfoAndTopFeatureAddresses)
{
    const ServiceContext c = Context();
    // The part-info query is sent with its XML not encoded and with the language fixed to "engb",
    // whatever the context locale. Top features use the locale code. The order-id address always
    // uses the de_de path.
    EXPECT_EQ(PartInfoUrl(c, QStringLiteral("163489")),
        QStringLiteral("https://www.orvex.example/cat/de-at_at/KTL3DatPartInfo.asp?xml=<query><defaults PD=\"X\" />"
                       "<parts><part no=\"163489\"/></parts></query>&lang=engb"));
    EXPECT_EQ(TopFeaturesUrl(c, QStringLiteral("163489")),
        QStringLiteral("https://www.orvex.example/cat/de-at_at/KTL3DatTopFeatures.asp?lang=de-at_at&parts=163489"));
    EXPECT_EQ(OrderIdUrl(c, QStringLiteral("C4711001")),
        QStringLiteral("https://www.orvex.example/cat/de_de/xktl.asp?xR=KTL3DatOrderId&orderId=C4711001"));
    // The hex character reference &#x22; is turned back into a double quote.
    EXPECT_EQ(XktlIdCodeText(QStringLiteral("G&#x22;1/4&#x22;")), QStringLiteral("G\"1/4\""));
}

TEST(WebServicesTest, OrderCodeReplyIsCutAsText)
{
    // FromText cuts the text between tag names instead of parsing XML. An empty element gives an
    // empty field, and a "Message" containing ERROR sets IsError.
    const OrderCodeReply r = OrderCodeReply::FromText(QStringLiteral(
        "<Envelope><Response><Materials><Optimal>0000564212</Optimal><Variant></Variant></Materials>"
        "<Ordercode><Part1>VTOR-10</Part1><Part2>+ZV1</Part2></Ordercode></Response><Message/></Envelope>"));
    EXPECT_FALSE(r.IsError);
    EXPECT_EQ(r.Optimal, QStringLiteral("0000564212"));
    EXPECT_EQ(r.Variant, QString());
    EXPECT_EQ(r.Part1, QStringLiteral("VTOR-10"));
    EXPECT_EQ(r.Part2, QStringLiteral("+ZV1"));
    EXPECT_TRUE(OrderCodeReply::FromText(QStringLiteral("<Message>ERROR: unknown</Message>")).IsError);
    // When the closing tag is missing, the field runs to the end of the text, so a cut reply still
    // yields its number.
    EXPECT_EQ(OrderCodeReply::FromText(QStringLiteral("<Optimal>12")).Optimal, QStringLiteral("12"));
}

TEST(WebServicesTest, OrderCodeRequestEscapesTheIdCode)
{
    // Only the two id code parts are XML-escaped ("<", "&" and the quote); the rest of the
    // envelope is fixed text.
    EXPECT_EQ(OrderCodeRequestBody(QStringLiteral("A<1&"), QStringLiteral("\"M\"")),
        QByteArray("<Envelope><Request><Value>Materials</Value><Value>Characteristics</Value><Value>Ordercode"
                   "</Value></Request><Data><Ordercode><Part1>A&lt;1&amp;</Part1><Part2>&quot;M&quot;</Part2>"
                   "</Ordercode></Data><Message/></Envelope>"));
}

TEST(WebServicesTest, ProductKeyReply)
{
    // The two inputs come from the Value attributes of the product-key elements, and the part
    // number comes from the ROW's PARTNO_ attribute. The apostrophe in another attribute must not
    // disturb reading.
    const QString reply = QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n<xKTL:Document xmlns:xKTL=\"u\">\r\n<xKTL:ApplicationParameter><xKTLDocument>\r\n"
        "<Main_InputProductKey Value=\"VTOR-10\"/><Main_Input2ProductKey Value=\"+ZV1\"/>\r\n"
        "<xKTLDataset Name=\"Parts\"><DATAPACKET><ROWDATA><ROW PARTNO_=\"564212\" R=\"it's\"/></ROWDATA></DATAPACKET>"
        "</xKTLDataset></xKTLDocument></xKTL:ApplicationParameter></xKTL:Document>");
    const auto match = ProductKeyMatchFromReply(reply.toUtf8());
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->PartNo, QStringLiteral("564212"));
    EXPECT_EQ(match->Input1, QStringLiteral("VTOR-10"));
    EXPECT_EQ(match->Input2, QStringLiteral("+ZV1"));
    QString unknown = reply;
    unknown.replace(QStringLiteral("<ROW PARTNO_=\"564212\" R=\"it's\"/>"), QString());
    // Without a ROW, or with XML that does not parse, there is no match.
    EXPECT_FALSE(ProductKeyMatchFromReply(unknown.toUtf8()).has_value());
    EXPECT_FALSE(ProductKeyMatchFromReply("<broken").has_value());
}

namespace {

// Order-code service answering from a table; "fail" as first part makes the request fail.
class ScriptedServices : public MakerServices {
public:
    QMap<QString, QString> Replies; // "id1|id2" -> reply text; missing: ERROR
    // Asked keeps the pairs in call order, so a case can compare the whole sequence of retries.
    QStringList Asked;

    // The other two services answer with nothing, so a part can only be found through
    // RequestOrderCode.
    std::optional<ProductKeyMatch> ResolveProductKey(const QString&) override { return std::nullopt; }
    QString PartNoForOrderId(const QString&) override { return {}; }
    std::optional<OrderCodeReply> RequestOrderCode(const QString& id1, const QString& id2) override
    {
        Asked << id1 + QLatin1Char('|') + id2;
        if (id1 == QLatin1String("fail"))
            return std::nullopt;
        return OrderCodeReply::FromText(
            Replies.value(id1 + QLatin1Char('|') + id2, QStringLiteral("<Message>ERROR</Message>")));
    }
};

// Builds a reply in the tag form FromText reads; the fourth part defaults to empty.
QString Found(const QString& optimal, const QString& variant, const QString& p1, const QString& p2 = {})
{
    return QStringLiteral("<Optimal>%1</Optimal><Variant>%2</Variant><Part1>%3</Part1><Part2>%4</Part2>")
        .arg(optimal, variant, p1, p2);
}

} // namespace

TEST(WebServicesTest, OrderCodeRetryOrder)
{
    const QStringList catalogue {QStringLiteral("564212"), QStringLiteral("570001")};
    // Leading zeros are stripped, keeping at least one character, before the catalogue lookup. So
    // "0000564212" is found as "564212", while "999" is not found and the variant "0570001" is
    // used instead.
    const auto tryPartNo = [&](const QString& number) {
        QString n = number;
        while (n.size() > 1 && n.startsWith(QLatin1Char('0')))
            n.remove(0, 1);
        return catalogue.contains(n);
    };
    // The cases show the order of requests. First the code is asked as typed, with the second
    // value. On ERROR, a decimal comma is swapped for a point or the reverse, and the code is
    // asked again. If ERROR remains and the fourth value is set, that value is sent as the second
    // part. A failed request stops the search at once, and Requests counts every call.
    const struct {
        const char* name;
        OrderCodeQuery query;
        QMap<QString, QString> replies;
        QStringList asked;
        bool found;
        QString part1;
    } cases[] = {
        {"direct hit on the optimal number",
            {QStringLiteral("VTOR"), QStringLiteral("X"), QStringLiteral("VTOR|X"), {}},
            {{QStringLiteral("VTOR|X"),
                Found(QStringLiteral("0000564212"), {}, QStringLiteral("VTOR"), QStringLiteral("X"))}},
            {QStringLiteral("VTOR|X")}, true, QStringLiteral("VTOR")},
        {"variant when the optimal number is unknown", {QStringLiteral("MCAR"), {}, QStringLiteral("MCAR"), {}},
            {{QStringLiteral("MCAR|"),
                Found(QStringLiteral("999"), QStringLiteral("0570001"), QStringLiteral("MCAR"))}},
            {QStringLiteral("MCAR|")}, true, QStringLiteral("MCAR")},
        {"ERROR for 1,5 is asked again with 1.5", {QStringLiteral("MCAR-1,5"), {}, QStringLiteral("MCAR-1,5"), {}},
            {{QStringLiteral("MCAR-1.5|"), Found({}, QStringLiteral("570001"), QStringLiteral("MCAR-1.5"))}},
            {QStringLiteral("MCAR-1,5|"), QStringLiteral("MCAR-1.5|")}, true, QStringLiteral("MCAR-1.5")},
        {"ERROR for 1.5 is asked again with 1,5, then with EditID2",
            {QStringLiteral("M-1.5"), {}, QStringLiteral("M-1.5"), QStringLiteral("E2")},
            {{QStringLiteral("M-1,5|E2"),
                Found(QStringLiteral("564212"), {}, QStringLiteral("M-1,5"), QStringLiteral("E2"))}},
            {QStringLiteral("M-1.5|"), QStringLiteral("M-1,5|"), QStringLiteral("M-1,5|E2")}, true,
            QStringLiteral("M-1,5")},
        {"ERROR without separators and without EditID2 asks once",
            {QStringLiteral("ABC"), {}, QStringLiteral("ABC"), {}}, {}, {QStringLiteral("ABC|")}, false, QString()},
        {"a failed request ends the resolution",
            {QStringLiteral("fail"), {}, QStringLiteral("fail"), QStringLiteral("E2")}, {}, {QStringLiteral("fail|")},
            false, QString()},
    };
    for (const auto& c : cases) {
        // A fresh service object for each case keeps Asked limited to that case's calls.
        ScriptedServices services;
        services.Replies = c.replies;
        const OrderCodeOutcome outcome = ResolveOrderCode(services, c.query, tryPartNo);
        EXPECT_EQ(services.Asked, c.asked) << c.name;
        EXPECT_EQ(outcome.Found, c.found) << c.name;
        EXPECT_EQ(outcome.Part1, c.part1) << c.name;
        EXPECT_EQ(outcome.Requests, c.asked.size()) << c.name;
    }
}

TEST(HttpClientTest, UserAgentAndInstallationId)
{
    // The agent is the program name, the version's first part and its dot, the bracketed second
    // value, a semicolon and the installation id; the ".02" part of the version is dropped.
    EXPECT_EQ(BuildUserAgent(QStringLiteral("2023.02"), QStringLiteral("1031"), QStringLiteral("0A1B2C3D")),
        QStringLiteral("Pardex2023.[1031];0A1B2C3D"));
    const QRegularExpression id(QStringLiteral("^[0-9A-F]{8}$"));
    // Twenty draws must each be eight upper-case hex digits with a value of at most 268435454,
    // that is 0x0FFFFFFE, so the first digit is always 0.
    for (int i = 0; i < 20; ++i) {
        const QString installation = NewInstallationId();
        EXPECT_TRUE(id.match(installation).hasMatch()) << qPrintable(installation);
        EXPECT_LE(installation.toUInt(nullptr, 16), 268435454u);
    }
}

TEST(HttpClientTest, RequestAddressesAreNormalisedAndLoggedWithoutSecrets)
{
    // Characters that are not allowed in a URL, such as "<", ">", the quote, the blank and
    // non-ASCII text (as UTF-8), are percent-encoded. An existing %20 and the "=", "/" and "&"
    // separators stay as they are.
    EXPECT_EQ(NormalizeRequestUrl(QStringLiteral("http://h/p?xml=<q a=\"1\"/>&x=%20ä")),
        QByteArray("http://h/p?xml=%3Cq%20a=%221%22/%3E&x=%20%C3%A4"));
    // The values of xU, xP, password and token become "***", while other parameters and the
    // fragment are kept. An address without a query comes back unchanged.
    EXPECT_EQ(RedactUrl(QStringLiteral("https://h/cat/xktl/xktl.asp?xR=K&xU=GUESTDEDE&xP=GUESTDEDE&xL=de&password=1")),
        QStringLiteral("https://h/cat/xktl/xktl.asp?xR=K&xU=***&xP=***&xL=de&password=***"));
    EXPECT_EQ(RedactUrl(QStringLiteral("https://h/a?token=abc#frag")), QStringLiteral("https://h/a?token=***#frag"));
    EXPECT_EQ(RedactUrl(QStringLiteral("https://h/a")), QStringLiteral("https://h/a"));
}
