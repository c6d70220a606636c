#pragma once
// The maker's services that the live search asks to translate input it cannot find itself:
// the spare-parts back end (product keys), the order-code service (two-part ID codes of
// configured products) and the order-number check. The search driver codes against the
// interface; WebMakerServices is the real one, tests may substitute their own.
//
// Every operation fails silently: a failure never raises a message and never throws.

#include "services/HttpClient.h"
#include "services/WebServices.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace pardex {

// A product key the spare-parts back end knows: the values for the input boxes.
struct ProductKeyMatch {
    QString PartNo; // ROW/@PARTNO_ of the reply
    QString Input1; // Main_InputProductKey/@Value: for EditID1 (a part number or an ID code)
    QString Input2; // Main_Input2ProductKey/@Value: for EditID2
};

// One reply of the order-code service, read as text (not as XML).
struct OrderCodeReply {
    QString Text;
    bool IsError = false; // the reply contains "ERROR"
    QString Optimal; // "Optimal>" .. "</": the optimal part number, perhaps with leading zeros
    QString Variant; // "Variant>" .. "</"
    QString Part1; // "Part1>" .. "</": the normalised first part of the ID code
    QString Part2; // "Part2>" .. "</"
    bool HasPart2 = false; // the reply has a "Part2>" at all (an empty second part is a value)

    static OrderCodeReply FromText(const QString& text);
    // Whether the reply carries everything a found product needs: a part number to try (Optimal
    // or Variant) and the normalised ID code that replaces the typed one (a non-empty Part1 and a
    // Part2, which may be empty). An incomplete reply is not used, so it cannot blank the input.
    bool Complete() const;
};

class MakerServices {
public:
    virtual ~MakerServices() = default;

    // Spare-parts back end. nullopt when the key is not recognised: the request failed, the status
    // was not 200, or the reply names no part number.
    virtual std::optional<ProductKeyMatch> ResolveProductKey(const QString& key) = 0;

    // One request to the order-code service. nullopt when the request itself failed (no
    // connection, status other than 200); an "ERROR" reply is a reply.
    virtual std::optional<OrderCodeReply> RequestOrderCode(const QString& id1, const QString& id2) = 0;

    // Order-number check: the part number of an order number, or empty when unknown or on failure.
    virtual QString PartNoForOrderId(const QString& orderId) = 0;
};

// The services of the maker's web site under context.SiteBase.
class WebMakerServices : public MakerServices {
public:
    explicit WebMakerServices(ServiceContext context);

    std::optional<ProductKeyMatch> ResolveProductKey(const QString& key) override;
    std::optional<OrderCodeReply> RequestOrderCode(const QString& id1, const QString& id2) override;
    QString PartNoForOrderId(const QString& orderId) override;

    const ServiceContext& Context() const { return m_context; }

    // With true, a service that once did not answer in time is not asked again by this object:
    // its later requests fail at once (a command-line run does not wait for a dead service at
    // every key). Off by default; an object that gives up is for one thread only.
    void SetGiveUpAfterTimeout(bool giveUp) { m_giveUpAfterTimeout = giveUp; }

private:
    // Whether service is given up; otherwise runs request and notes a time-out of service.
    HttpReply Ask(const QString& service, const QString& url, const std::function<HttpReply()>& request);

    ServiceContext m_context;
    bool m_giveUpAfterTimeout = false;
    QSet<QString> m_silentServices;
};

// Addresses and bodies of the exchanges.
QString ProductKeyUrl(const QString& siteBase, const QString& key);
QString OrderCodeUrl(const QString& siteBase);
// The request envelope; the ID-code parts are escaped as XML text.
QByteArray OrderCodeRequestBody(const QString& id1, const QString& id2);

// Reads a spare-parts back-end reply as received (its declared encoding applies): CR LF pairs and
// apostrophes are removed first; the key is known when the ROW/@PARTNO_ path of the "Parts" dataset is not empty.
std::optional<ProductKeyMatch> ProductKeyMatchFromReply(const QByteArray& reply);

// The retry order of the order-code service for SearchIdCode.
struct OrderCodeQuery {
    QString Id1; // first part from SplitIdCode
    QString Id2; // second part from SplitIdCode
    QString SearchText; // the text given to SearchIdCode
    QString EditId2; // the text of EditID2
};

struct OrderCodeOutcome {
    bool Found = false; // tryPartNo accepted a part number
    bool Failed = false; // a request failed; the search ends there
    int Requests = 0; // requests made
    QString Part1; // Part1 of the reply whose part number was found
    QString Part2; // Part2 of that reply
};

// Asks the order-code service for the part number of a configured product and offers each number
// it returns to tryPartNo (which trims leading zeros and searches the product list; true when a
// row was found):
// Only a complete reply (OrderCodeReply::Complete) is tried; an incomplete one counts as one
// without a product.
// 1. request (id1, id2); without "ERROR" in the reply try Optimal, then Variant;
// 2. with "ERROR": when id1 contains ".", every "." becomes ","; otherwise, when the search text
//    contains ",", every "," of id1 becomes "."; if one of these applied, request again with the
//    changed id1 and, without "ERROR", try Optimal then Variant. If still nothing was found and
//    EditID2 is not empty, request once more with (id1 as changed, EditID2) and try the same way.
// A failed request ends the resolution.
OrderCodeOutcome ResolveOrderCode(
    MakerServices& services, const OrderCodeQuery& query, const std::function<bool(const QString& partNo)>& tryPartNo);

} // namespace pardex
