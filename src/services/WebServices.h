#pragma once
// The maker's services that answer the detail view: delivery date (public and internal variant),
// top features, documentation lookup and the order-number check, plus the xKTL request format.
// Every function fails silently: no network, a status other than 200 or an unreadable reply
// give the documented empty or "On request" result.

#include "services/HttpClient.h"

#include <QDate>
#include <QLocale>
#include <QPair>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace pardex {

struct SiteSettings;
struct LanguageValues;

// A request to one of the maker's services that got no usable reply.
struct ServiceFailure {
    QString Service; // what was asked: "order-code service", "delivery-date service", …
    QString Address; // the request address, secrets of the query redacted
    QString Reason; // "did not answer within 5 s", "answered 500 Internal Server Error", …
    bool TimedOut = false; // the service did not answer in time
};

// What the services read of the language state and the site settings.
struct ServiceContext {
    QString SiteBase = QStringLiteral("https://www.orvex.example/"); // ends with "/"
    QString LocaleCode = QStringLiteral("en-gb_gb"); // web-site locale path (line 4)
    QString LegacyLanguageCode = QStringLiteral("engb"); // short language code (line 6)
    QString SalesCode = QStringLiteral("ENGB"); // delivery country (line 3)
    int LanguageIndex = 10; // position in the language list
    bool Online = true; // a connection existed at start-up
    QString OnRequestText = QStringLiteral("On request"); // language string 116
    QLocale Locale; // the user's locale: dates, currency
    QString DeliveryGuestPrefix = QStringLiteral("GUEST");
    // The account of the configuration check: user name and password are this same text.
    QString ConfigCheckAccount = QStringLiteral("PXCHECK");
    QString PricingServiceUrl;
    HttpOptions Http = HttpOptions::Current();
    // Told of every request that got no usable reply (none: failures stay silent, as the search
    // of the window wants them).
    std::function<void(const ServiceFailure&)> OnFailure;

    // Tells OnFailure about a failed request to service; nothing when reply is a status-200 reply.
    void ReportFailure(const QString& service, const QString& url, const HttpReply& reply) const;

    // The accounts and endpoints of the site settings, with siteBase as SiteBase.
    static ServiceContext FromSite(const SiteSettings& site, const QString& siteBase);
    // The context of the current language: SiteBase, locale path, short language, sales code and
    // position from its values, onRequest as "On request" (program string 116).
    static ServiceContext FromLanguage(
        const LanguageValues& language, const QString& onRequest, const SiteSettings& site);
};

// ---- xKTL request format ----

// "/xKTL:Document/xKTL:ApplicationParameter/xKTLDocument/" + tail: a path into an xKTL reply.
QString XktlReplyPath(const QString& tail);

// SiteBase + "cat/xktl/" + page + "?xR=" + request + "&xU=" + user + "&xP=" + password + "&xL=" +
// language, then "&" + key + "=" + value for each extra key (values as given: callers encode).
QString XktlUrl(const QString& siteBase, const QString& request, const QString& user, const QString& password,
    const QString& language, const QList<QPair<QString, QString>>& extraKeys,
    const QString& page = QStringLiteral("xktl.asp"));

// In IDCODE1 and IDCODE2 texts of replies every "&#x22;" stands for a double quote.
QString XktlIdCodeText(const QString& text);

// ---- delivery date ----

struct DeliveryDate {
    QString Caption; // the caption of BtnDeliveryDate: a short date or "On request"
    std::optional<QDate> Date; // the delivery date when one was read
    QString Price; // internal variant: the formatted net price, else empty
};

// The guest account of the delivery-date request: prefix + sales code (GUESTDEDE).
QString DeliveryGuestAccount(const ServiceContext& context);

QString DeliveryDateUrl(const ServiceContext& context, const QString& quantity, const QString& partNo,
    const QString& id1, const QString& id2);

// The date of seconds since 1970 given as ten characters, plus one day (UTC calendar); nullopt when
// the text is not ten characters long or not a whole number.
std::optional<QDate> DeliveryDateFromSeconds(const QString& secondsText);

// The ten characters that begin 13 characters after the first "deliv_DATE" of a reply, read by
// DeliveryDateFromSeconds.
std::optional<QDate> DeliveryDateFromReply(const QString& replyText);

// Public delivery date (transport 2). nullopt when offline (nothing happens); otherwise the
// caption: the short date in the user's locale, or "On request" when the status text is not "OK"
// or no date can be read.
std::optional<DeliveryDate> DeliveryDateFor(const ServiceContext& context, const QString& quantity,
    const QString& partNo, const QString& id1, const QString& id2);

// Customer number and country of an internal query from the text of the customer box and of the
// country box: the customer box's text when it is a number; otherwise its last blank-separated
// word, with the second-to-last word as country when that has exactly two characters.
struct CustomerAndCountry {
    QString Customer;
    QString Country;
};
CustomerAndCountry SplitCustomerBox(const QString& customerBox, const QString& countryBox);

// The JSON body of the internal pricing request (ID codes UrlEncoded, every value escaped as
// JSON text; a quantity that is not a whole number is sent as 0).
QByteArray InternalDeliveryRequestBody(const CustomerAndCountry& customer, const QString& quantity,
    const QString& partNo, const QString& id1, const QString& id2);

// The caption of an internal reply: date + two blanks + price, or "On request" + TAB + price.
DeliveryDate InternalDeliveryDateFromReply(const ServiceContext& context, const QString& replyJson);

// Internal delivery date and price (POST to PricingServiceUrl). nullopt when offline.
std::optional<DeliveryDate> InternalDeliveryDateFor(const ServiceContext& context, const QString& customerBox,
    const QString& countryBox, const QString& quantity, const QString& partNo, const QString& id1, const QString& id2);

// ---- top features ----

struct TopFeature {
    QString Name;
    QString Value;
    bool operator==(const TopFeature&) const = default;
};
using TopFeatures = std::array<TopFeature, 5>;

QString TopFeaturesUrl(const ServiceContext& context, const QString& partNo);

// Closes gaps: for i = 1 .. 4, when value i is empty, pair i+1 moves into place i and value i+1
// is cleared.
void CloseFeatureGaps(TopFeatures& features);

// The five pairs topFeatures/p/n/f[@no="1".."5"]/n and /v of a reply, gaps closed.
TopFeatures TopFeaturesFromReply(const QByteArray& xml);

// Top features of a part (transport 1); any failure gives five empty pairs.
TopFeatures TopFeaturesFor(const ServiceContext& context, const QString& partNo);

// ---- documentation lookup ----

struct DocumentLinks {
    QString First;
    QString Second;
};

QString PartInfoUrl(const ServiceContext& context, const QString& partNo);

// The fallback language of the documentation: "zhcn" for language positions 62 to 64, else "engb".
QString DocumentFallbackLanguage(int languageIndex);

// The links of the documents of a part-information reply in the user's language, filled up from
// the fallback language.
DocumentLinks DocumentLinksFromReply(const ServiceContext& context, const QByteArray& xml);

// Documentation lookup (transport 1); offline or on failure both links are empty.
DocumentLinks DocumentLinksFor(const ServiceContext& context, const QString& partNo);

// ---- order-number check ----

QString OrderIdUrl(const ServiceContext& context, const QString& orderId);

// The part number of an order-number check reply; empty when the reply is unreadable or says
// the order number is not valid.
QString PartNoFromOrderIdReply(const QByteArray& xml);

// The part number of an order number (transport 3), or empty when the service does not know it,
// cannot be reached or answers with something unreadable.
QString PartNoForOrderId(const ServiceContext& context, const QString& orderId);

} // namespace pardex
