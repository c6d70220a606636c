/*
 * Builds the request addresses of the detail-view services, sends them through the HTTP helpers
 * with the options held in a ServiceContext, and turns each reply into a caption, date, feature
 * list, link pair or part number. Most services follow the same path: a ...Url function makes the
 * address, a ...For function sends it and passes a failed reply to ServiceContext::ReportFailure,
 * and a ...FromReply function reads the body, so reading can be exercised without a network. The
 * context is built per language by FromLanguage and passed by const reference, and no function
 * here keeps state between calls.
 */
#include "services/WebServices.h"

#include "base/SiteSettings.h"
#include "catalogue/LanguageState.h"
#include "services/JsonPath.h"
#include "services/UrlEncoding.h"
#include "services/XmlDocument.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace pardex {

ServiceContext ServiceContext::FromSite(const SiteSettings& site, const QString& siteBase)
{
    ServiceContext context;
    context.SiteBase = siteBase;
    context.DeliveryGuestPrefix = site.DeliveryGuestPrefix;
    context.ConfigCheckAccount = site.ConfigCheckAccount;
    context.PricingServiceUrl = site.PricingServiceUrl;
    // A negative time limit becomes 0 ms, and with a limit of 0 ReportFailure words a timeout
    // without a number of seconds.
    context.Http.TotalLimit = std::chrono::milliseconds(std::max(0, site.OnlineTimeLimitMs));
    return context;
}

ServiceContext ServiceContext::FromLanguage(
    const LanguageValues& language, const QString& onRequest, const SiteSettings& site)
{
    // FromSite fills the accounts, endpoints and time limit first, and the language values are
    // then laid over them.
    ServiceContext context = FromSite(site, language.SiteBase);
    context.LocaleCode = language.LocalePath;
    context.LegacyLanguageCode = language.ShortLanguage;
    context.SalesCode = language.SalesCode;
    context.LanguageIndex = language.Position;
    // An empty onRequest keeps the default OnRequestText.
    if (!onRequest.isEmpty())
        context.OnRequestText = onRequest;
    return context;
}

void ServiceContext::ReportFailure(const QString& service, const QString& url, const HttpReply& reply) const
{
    // Without a handler, or for a reply that Ok() accepts, nothing is built or reported.
    if (!OnFailure || reply.Ok())
        return;
    ServiceFailure failure;
    failure.Service = service;
    failure.Address = RedactUrl(url);
    failure.TimedOut = reply.TimedOut;
    // Timeouts are checked first. A limit of 5000 ms gives "did not answer within 5 s" and 2500 ms
    // gives "2.5 s", so the message names the limit rather than the time waited. A status of 0
    // means no HTTP answer came, so the reason names the transport error instead. trimmed() drops
    // the trailing blank when StatusText is empty, as in "answered 404".
    if (reply.TimedOut && Http.TotalLimit.count() > 0)
        failure.Reason = QStringLiteral("did not answer within %1 s").arg(double(Http.TotalLimit.count()) / 1000.0);
    else if (reply.TimedOut)
        failure.Reason = QStringLiteral("did not answer in time");
    else if (reply.Status != 0)
        failure.Reason = QStringLiteral("answered %1 %2").arg(reply.Status).arg(reply.StatusText).trimmed();
    else
        failure.Reason = QStringLiteral("could not be reached (%1)").arg(reply.Error);
    // The handler is called once per failed request.
    OnFailure(failure);
}

// ---- xKTL request format ----

QString XktlReplyPath(const QString& tail)
{
    return QStringLiteral("/xKTL:Document/xKTL:ApplicationParameter/xKTLDocument/") + tail;
}

QString XktlUrl(const QString& siteBase, const QString& request, const QString& user, const QString& password,
    const QString& language, const QList<QPair<QString, QString>>& extraKeys, const QString& page)
{
    QString url = siteBase + QStringLiteral("cat/xktl/") + page + QStringLiteral("?xR=") + request
        + QStringLiteral("&xU=") + user + QStringLiteral("&xP=") + password + QStringLiteral("&xL=") + language;
    for (const auto& [key, value] : extraKeys)
        url += QLatin1Char('&') + key + QLatin1Char('=') + value;
    return url;
}

QString XktlIdCodeText(const QString& text)
{
    QString out = text;
    // Only this one entity is turned back into a character; any other entity stays as written.
    out.replace(QLatin1String("&#x22;"), QLatin1String("\""));
    return out;
}

// ---- delivery date ----

QString DeliveryGuestAccount(const ServiceContext& context)
{
    return context.DeliveryGuestPrefix + context.SalesCode;
}

QString DeliveryDateUrl(const ServiceContext& context, const QString& quantity, const QString& partNo,
    const QString& id1, const QString& id2)
{
    // Quantity and part number are encoded too, so that nothing typed can add query keys.
    const QString account = DeliveryGuestAccount(context);
    // The guest account is sent as both user and password, and the page is xKTL.asp instead of
    // XktlUrl's default.
    return XktlUrl(context.SiteBase, QStringLiteral("KTL3DatDeliveryDateV1"), account, account,
        context.LegacyLanguageCode,
        {{QStringLiteral("PartNoList"), UrlEncode(partNo)}, {QStringLiteral("QuantityList"), UrlEncode(quantity)},
            {QStringLiteral("IDCODE1List"), UrlEncode(id1)}, {QStringLiteral("IDCODE2List"), UrlEncode(id2)}},
        QStringLiteral("xKTL.asp"));
}

std::optional<QDate> DeliveryDateFromSeconds(const QString& secondsText)
{
    // Ten digits are seconds from 2001-09-09 to 2286; fewer mean the reply was cut short.
    if (secondsText.size() != 10)
        return std::nullopt;
    // The length is checked on the untrimmed text, and the number is read from the trimmed one.
    // For example, "0000000000" reads as 0 and gives 1970-01-02 once the extra day is added.
    bool ok = false;
    const qint64 seconds = secondsText.trimmed().toLongLong(&ok);
    if (!ok || secondsText.trimmed().isEmpty())
        return std::nullopt;
    // One day (86400 s) is added before the UTC date is taken, so 1000000000 (2001-09-09 01:46
    // UTC) gives 2001-09-10.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(seconds + 86400, QTimeZone::utc());
    if (!when.isValid())
        return std::nullopt;
    return when.date();
}

std::optional<QDate> DeliveryDateFromReply(const QString& replyText)
{
    const qsizetype at = replyText.indexOf(QLatin1String("deliv_DATE"));
    if (at < 0)
        return std::nullopt;
    // The offset 13 skips the ten characters of the key and three more. In a reply containing
    // "deliv_DATE":"1000000000", the read therefore starts at the first digit. A shorter tail
    // yields fewer than ten characters and so nullopt.
    return DeliveryDateFromSeconds(replyText.mid(at + 13, 10));
}

std::optional<DeliveryDate> DeliveryDateFor(const ServiceContext& context, const QString& quantity,
    const QString& partNo, const QString& id1, const QString& id2)
{
    // When offline, the function returns before any request, so no failure is reported either.
    if (!context.Online)
        return std::nullopt;
    DeliveryDate result;
    // The caption starts as the on-request text, so a failed or unreadable reply leaves "On
    // request" with no date.
    result.Caption = context.OnRequestText;
    const QString url = DeliveryDateUrl(context, quantity, partNo, id1, id2);
    const HttpReply reply = HttpGetPolled(url, context.Http);
    // Success here means the status text is exactly "OK".
    if (reply.StatusText != QLatin1String("OK")) {
        context.ReportFailure(QStringLiteral("delivery-date service"), url, reply);
        return result;
    }
    result.Date = DeliveryDateFromReply(reply.Text());
    if (result.Date)
        result.Caption = context.Locale.toString(*result.Date, QLocale::ShortFormat);
    return result;
}

CustomerAndCountry SplitCustomerBox(const QString& customerBox, const QString& countryBox)
{
    // Both fields start as the trimmed box texts, so a number in the customer box is sent as it
    // stands, together with the country box's text.
    CustomerAndCountry result {customerBox.trimmed(), countryBox.trimmed()};
    bool isNumber = false;
    customerBox.trimmed().toLongLong(&isNumber);
    if (isNumber)
        return result;
    // Example: "Shop north DE 4711" splits into four words; Customer becomes "4711", and because
    // "DE" has two characters Country becomes "DE". With "Shop 4711" the country box's text stays.
    // Only blanks separate words.
    const QStringList words = customerBox.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return result;
    result.Customer = words.last();
    if (words.size() >= 2 && words.at(words.size() - 2).size() == 2)
        result.Country = words.at(words.size() - 2);
    return result;
}

QByteArray InternalDeliveryRequestBody(const CustomerAndCountry& customer, const QString& quantity,
    const QString& partNo, const QString& id1, const QString& id2)
{
    bool ok = false;
    // A quantity of "3" is sent as the number 3, while "3.5" or an empty text fail toLongLong and
    // are sent as 0.
    const long long requested = quantity.trimmed().toLongLong(&ok);
    // Keys in the order the service documents; ordered_json keeps them.
    nlohmann::ordered_json importParam;
    // Only the ID codes are UrlEncoded; the other texts go in as JSON strings, which dump()
    // escapes.
    importParam["idcode2"] = UrlEncode(id2).toStdString();
    importParam["idcode1"] = UrlEncode(id1).toStdString();
    importParam["country"] = customer.Country.toStdString();
    importParam["customer"] = customer.Customer.toStdString();
    importParam["req_QTY"] = ok ? requested : 0;
    importParam["shop_MAPUSER"] = "";
    importParam["material"] = partNo.toStdString();
    nlohmann::ordered_json body;
    // The parameter object is nested as importparam inside a single named top-level key.
    body["Y_02VSI_EM_DELIVERYDATE_DATA"]["importparam"] = importParam;
    return QByteArray::fromStdString(body.dump());
}

DeliveryDate InternalDeliveryDateFromReply(const ServiceContext& context, const QString& replyJson)
{
    const QStringList outputParam {QStringLiteral("outputparam")};
    // The price, currency and date are all read from the outputparam object of the reply.
    const QString priceText = JsonPath(replyJson, outputParam + QStringList {QStringLiteral("net_PRICE")}, 1);
    const QString currency = JsonPath(replyJson, outputParam + QStringList {QStringLiteral("currency")}, 1);
    const QString dateText = JsonPath(replyJson, outputParam + QStringList {QStringLiteral("deliv_DATE")}, 1);

    DeliveryDate result;
    bool isNumber = false;
    const double price = priceText.trimmed().toDouble(&isNumber);
    // A price of 0, or one that is not a number, leaves Price empty; any other price is formatted
    // with the reply's currency by the user's locale.
    if (isNumber && price != 0)
        result.Price = context.Locale.toCurrencyString(price, currency);
    // Only the first ten characters of the date text are read, so a longer value can still give a
    // date.
    result.Date = DeliveryDateFromSeconds(dateText.left(10));
    // With a date and an empty price, the caption ends in two blanks. Without a date, it is the
    // on-request text, a TAB and the price.
    if (result.Date)
        result.Caption
            = context.Locale.toString(*result.Date, QLocale::ShortFormat) + QStringLiteral("  ") + result.Price;
    else
        result.Caption = context.OnRequestText + QLatin1Char('\t') + result.Price;
    return result;
}

std::optional<DeliveryDate> InternalDeliveryDateFor(const ServiceContext& context, const QString& customerBox,
    const QString& countryBox, const QString& quantity, const QString& partNo, const QString& id1, const QString& id2)
{
    if (!context.Online)
        return std::nullopt;
    const QByteArray body
        = InternalDeliveryRequestBody(SplitCustomerBox(customerBox, countryBox), quantity, partNo, id1, id2);
    const HttpReply reply = HttpPostSync(
        context.PricingServiceUrl, body, {{"Content-Type", "application/json; charset=utf-8"}}, context.Http);
    // This call is made for every reply; ReportFailure itself returns at once for a reply that
    // Ok() accepts.
    context.ReportFailure(QStringLiteral("pricing service"), context.PricingServiceUrl, reply);
    // A failed request gives the same shape as a reply with no date and no price: the on-request
    // text plus a TAB, no date and an empty price.
    if (!reply.Ok())
        return DeliveryDate {context.OnRequestText + QLatin1Char('\t'), std::nullopt, QString()};
    return InternalDeliveryDateFromReply(context, reply.Text());
}

// ---- top features ----

QString TopFeaturesUrl(const ServiceContext& context, const QString& partNo)
{
    return context.SiteBase + QStringLiteral("cat/") + context.LocaleCode
        + QStringLiteral("/KTL3DatTopFeatures.asp?lang=") + context.LocaleCode + QStringLiteral("&parts=")
        + UrlEncode(partNo);
}

void CloseFeatureGaps(TopFeatures& features)
{
    // This is a single forward pass over places 0 to 3. The pair behind a gap moves forward with
    // its name, and the place it left keeps its name but loses its value. Values a, -, -, d, e
    // become a, -, d, e, -, so a run of two gaps still leaves one gap.
    for (size_t i = 0; i + 1 < features.size(); ++i) {
        if (features[i].Value.isEmpty()) {
            features[i] = features[i + 1];
            features[i + 1].Value.clear();
        }
    }
}

TopFeatures TopFeaturesFromReply(const QByteArray& xml)
{
    TopFeatures features;
    const auto doc = XmlDocument::Parse(xml);
    if (!doc)
        return features;
    // A missing feature leaves its name and value empty. The paths are relative and are evaluated
    // from the document node.
    for (int i = 0; i < 5; ++i) {
        const QString feature = QStringLiteral("topFeatures/p/n/f[@no=\"%1\"]/").arg(i + 1);
        features[size_t(i)].Name = doc->SelectText(feature + QLatin1Char('n'));
        features[size_t(i)].Value = doc->SelectText(feature + QLatin1Char('v'));
    }
    CloseFeatureGaps(features);
    return features;
}

TopFeatures TopFeaturesFor(const ServiceContext& context, const QString& partNo)
{
    const QString url = TopFeaturesUrl(context, partNo);
    const HttpReply reply = HttpGetSync(url, {}, context.Http);
    context.ReportFailure(QStringLiteral("top-features service"), url, reply);
    // Any failed request gives five default pairs with empty names and values.
    if (!reply.Ok())
        return {};
    return TopFeaturesFromReply(reply.Body);
}

// ---- documentation lookup ----

QString PartInfoUrl(const ServiceContext& context, const QString& partNo)
{
    return context.SiteBase + QStringLiteral("cat/") + context.LocaleCode + QStringLiteral("/KTL3DatPartInfo.asp?xml=")
        + QStringLiteral("<query><defaults PD=\"X\" /><parts><part no=\"") + UrlEncode(partNo)
        + QStringLiteral("\"/></parts></query>") + QStringLiteral("&lang=engb");
}

QString DocumentFallbackLanguage(int languageIndex)
{
    // Positions 62, 63 and 64 give "zhcn"; every other position, including negative ones, gives
    // "engb".
    return languageIndex >= 62 && languageIndex <= 64 ? QStringLiteral("zhcn") : QStringLiteral("engb");
}

DocumentLinks DocumentLinksFromReply(const ServiceContext& context, const QByteArray& xml)
{
    DocumentLinks links;
    DocumentLinks fallback;
    const auto doc = XmlDocument::Parse(xml);
    if (!doc)
        return links;
    const QString fallbackLanguage = DocumentFallbackLanguage(context.LanguageIndex);
    // The first matching link goes to First, and every later one overwrites Second, so Second ends
    // as the last match.
    const auto fill = [](DocumentLinks& slots, const QString& link) {
        if (slots.First.isEmpty())
            slots.First = link;
        else
            slots.Second = link;
    };
    for (const XmlNode& node : doc->SelectNodes(QStringLiteral("/xKTL:Document/response/parts/part/docs/doc"))) {
        // The lngid attribute is lowercased before the comparison; LegacyLanguageCode is compared
        // as it stands.
        const QString language = node.Attribute("lngid").toLower();
        const QString link = context.SiteBase + QStringLiteral("cat/") + context.LocaleCode + QLatin1Char('/')
            + node.Attribute("name");
        if (language == context.LegacyLanguageCode)
            fill(links, link);
        // This is not an else branch: when the user's language is also the fallback language, one
        // link fills both sets.
        if (language == fallbackLanguage)
            fill(fallback, link);
    }
    // Each slot is filled from the fallback on its own. For example, one user-language document
    // and two fallback ones give the user's link as First and the last fallback link as Second.
    if (links.First.isEmpty())
        links.First = fallback.First;
    if (links.Second.isEmpty())
        links.Second = fallback.Second;
    return links;
}

DocumentLinks DocumentLinksFor(const ServiceContext& context, const QString& partNo)
{
    if (!context.Online)
        return {};
    const QString url = PartInfoUrl(context, partNo);
    const HttpReply reply = HttpGetSync(url, {}, context.Http);
    context.ReportFailure(QStringLiteral("documentation look-up"), url, reply);
    if (!reply.Ok())
        return {};
    return DocumentLinksFromReply(context, reply.Body);
}

// ---- order-number check ----

QString OrderIdUrl(const ServiceContext& context, const QString& orderId)
{
    // The path always uses de_de, whatever LocaleCode holds.
    return context.SiteBase + QStringLiteral("cat/de_de/xktl.asp?xR=KTL3DatOrderId&orderId=") + UrlEncode(orderId);
}

QString PartNoFromOrderIdReply(const QByteArray& xml)
{
    const auto doc = XmlDocument::Parse(xml);
    if (!doc)
        return {};
    // Only an explicit "0" rejects the order number. A reply without OrderIdValid goes on to read
    // PartNo, which is empty when absent.
    if (doc->SelectText(XktlReplyPath(QStringLiteral("OrderIdValid/@Value"))) == QLatin1String("0"))
        return {};
    return doc->SelectText(XktlReplyPath(QStringLiteral("PartNo/@Value")));
}

QString PartNoForOrderId(const ServiceContext& context, const QString& orderId)
{
    const QString url = OrderIdUrl(context, orderId);
    const HttpReply reply = HttpGetSync(url, {}, context.Http);
    // ReportFailure is called only for a failed request; an unreadable body silently gives an
    // empty part number.
    if (!reply.Ok()) {
        context.ReportFailure(QStringLiteral("order-number check"), url, reply);
        return {};
    }
    return PartNoFromOrderIdReply(reply.Body);
}

} // namespace pardex
