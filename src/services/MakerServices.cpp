/*
 * Builds the addresses and request bodies for the maker's product-key and order-code services and
 * parses their replies. WebMakerServices sends each request through Ask, which reports the reply
 * to its context and, when giving up after a time-out, skips services that have timed out before.
 * ResolveOrderCode drives a MakerServices through up to three order-code requests, changing the
 * decimal separator and then the second identifier, and hands each candidate part number to the
 * caller's tryPartNo.
 */
#include "services/MakerServices.h"

#include "services/UrlEncoding.h"
#include "services/XmlDocument.h"

namespace pardex {

namespace {

// The text after the first "tag>" up to the next "</"; empty when the tag is missing.
QString CutValue(const QString& text, QLatin1String tag)
{
    // Only the first match counts. For "<Optimal>123</Optimal>" the search for "Optimal>" finds
    // the opening tag and returns "123"; a tag with no later "</" returns the rest of the text.
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return {};
    const qsizetype start = at + tag.size();
    const qsizetype end = text.indexOf(QLatin1String("</"), start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString EscapeXmlText(const QString& text)
{
    // Escapes the characters that would break the hand-built XML around the identifiers, such as
    // "<" and "&".
    return text.toHtmlEscaped();
}

} // namespace

OrderCodeReply OrderCodeReply::FromText(const QString& text)
{
    OrderCodeReply reply;
    reply.Text = text;
    reply.IsError = text.contains(QLatin1String("ERROR"));
    reply.Optimal = CutValue(text, QLatin1String("Optimal>"));
    reply.Variant = CutValue(text, QLatin1String("Variant>"));
    reply.Part1 = CutValue(text, QLatin1String("Part1>"));
    reply.Part2 = CutValue(text, QLatin1String("Part2>"));
    // Records only that the tag occurs, so an empty <Part2></Part2> still counts for Complete.
    reply.HasPart2 = text.contains(QLatin1String("Part2>"));
    return reply;
}

bool OrderCodeReply::Complete() const
{
    return (!Optimal.isEmpty() || !Variant.isEmpty()) && !Part1.isEmpty() && HasPart2;
}

QString ProductKeyUrl(const QString& siteBase, const QString& key)
{
    return siteBase + QStringLiteral("spc/de_de/spare-parts-catalogue-backend/v1/partsLegacyXml?item1=")
        + UrlEncode(key);
}

QString OrderCodeUrl(const QString& siteBase)
{
    return siteBase + QStringLiteral("cfp/OrvexMIS/OrvexMIS");
}

QByteArray OrderCodeRequestBody(const QString& id1, const QString& id2)
{
    const QString body = QStringLiteral("<Envelope><Request><Value>Materials</Value><Value>Characteristics</Value>"
                                        "<Value>Ordercode</Value></Request><Data><Ordercode><Part1>")
        + EscapeXmlText(id1) + QStringLiteral("</Part1><Part2>") + EscapeXmlText(id2)
        + QStringLiteral("</Part2></Ordercode></Data><Message/></Envelope>");
    return body.toUtf8();
}

std::optional<ProductKeyMatch> ProductKeyMatchFromReply(const QByteArray& reply)
{
    QByteArray bytes = reply;
    // Removes CR LF pairs and every apostrophe from the whole reply before parsing, attribute
    // values included.
    bytes.replace("\r\n", "");
    bytes.replace('\'', "");
    const auto doc = XmlDocument::Parse(bytes);
    if (!doc)
        return std::nullopt;
    const QString base = QStringLiteral("xKTL:Document/xKTL:ApplicationParameter/xKTLDocument/");
    ProductKeyMatch match;
    match.PartNo
        = doc->SelectText(base + QStringLiteral("xKTLDataset[@Name=\"Parts\"]/DATAPACKET/ROWDATA/ROW/@PARTNO_"));
    // A reply without a part number gives no match; the two input values may be empty.
    if (match.PartNo.isEmpty())
        return std::nullopt;
    match.Input1 = doc->SelectText(base + QStringLiteral("Main_InputProductKey/@Value"));
    match.Input2 = doc->SelectText(base + QStringLiteral("Main_Input2ProductKey/@Value"));
    return match;
}

WebMakerServices::WebMakerServices(ServiceContext context)
    : m_context(std::move(context))
{
}

HttpReply WebMakerServices::Ask(const QString& service, const QString& url, const std::function<HttpReply()>& request)
{
    // A skipped service yields status 0 with TimedOut false, and it is not passed to
    // ReportFailure.
    if (m_giveUpAfterTimeout && m_silentServices.contains(service)) {
        HttpReply skipped;
        skipped.Error = QStringLiteral("not asked again after a time-out");
        return skipped;
    }
    const HttpReply reply = request();
    // Only while giving up: the window shares one object between look-ups on a worker thread.
    if (m_giveUpAfterTimeout && reply.TimedOut)
        m_silentServices.insert(service);
    // Every reply that was asked for, successful or not, goes to the context.
    m_context.ReportFailure(service, url, reply);
    return reply;
}

std::optional<ProductKeyMatch> WebMakerServices::ResolveProductKey(const QString& key)
{
    const QString url = ProductKeyUrl(m_context.SiteBase, key);
    const HttpReply reply
        = Ask(QStringLiteral("product-key service"), url, [&] { return HttpGetSync(url, {}, m_context.Http); });
    if (!reply.Ok())
        return std::nullopt;
    return ProductKeyMatchFromReply(reply.Body);
}

std::optional<OrderCodeReply> WebMakerServices::RequestOrderCode(const QString& id1, const QString& id2)
{
    const QString url = OrderCodeUrl(m_context.SiteBase);
    const HttpReply reply = Ask(QStringLiteral("order-code service"), url, [&] {
        return HttpPostSync(url, OrderCodeRequestBody(id1, id2), {{"Content-Type", "text/xml"}}, m_context.Http);
    });
    if (!reply.Ok())
        return std::nullopt;
    return OrderCodeReply::FromText(reply.Text());
}

QString WebMakerServices::PartNoForOrderId(const QString& orderId)
{
    const QString url = OrderIdUrl(m_context, orderId);
    const HttpReply reply
        = Ask(QStringLiteral("order-number check"), url, [&] { return HttpGetSync(url, {}, m_context.Http); });
    if (!reply.Ok())
        return {};
    return PartNoFromOrderIdReply(reply.Body);
}

OrderCodeOutcome ResolveOrderCode(
    MakerServices& services, const OrderCodeQuery& query, const std::function<bool(const QString& partNo)>& tryPartNo)
{
    OrderCodeOutcome outcome;
    // One request; false when it failed, which ends the resolution.
    const auto ask = [&](const QString& id1, const QString& id2, std::optional<OrderCodeReply>& reply) {
        // Counts every request made, including one that failed.
        ++outcome.Requests;
        reply = services.RequestOrderCode(id1, id2);
        if (!reply) {
            outcome.Failed = true;
            return false;
        }
        return true;
    };
    const auto tryReply = [&](const OrderCodeReply& reply) {
        // An error reply or an incomplete one leaves Found as it was. Otherwise Optimal is tried
        // first and Variant only when Optimal is empty or rejected by tryPartNo.
        if (reply.IsError || !reply.Complete())
            return;
        outcome.Found = (!reply.Optimal.isEmpty() && tryPartNo(reply.Optimal))
            || (!reply.Variant.isEmpty() && tryPartNo(reply.Variant));
        if (outcome.Found) {
            outcome.Part1 = reply.Part1;
            outcome.Part2 = reply.Part2;
        }
    };

    std::optional<OrderCodeReply> reply;
    if (!ask(query.Id1, query.Id2, reply))
        return outcome;
    // Only an error reply to the first request leads to the retries below.
    if (!reply->IsError) {
        tryReply(*reply);
        return outcome;
    }

    QString id1 = query.Id1;
    bool changed = false;
    // Switches the decimal separator. For example, "1.5" is retried as "1,5"; a SearchText
    // containing "," turns commas in Id1 into dots.
    if (id1.contains(QLatin1Char('.'))) {
        id1.replace(QLatin1Char('.'), QLatin1Char(','));
        changed = true;
    } else if (query.SearchText.contains(QLatin1Char(','))) {
        id1.replace(QLatin1Char(','), QLatin1Char('.'));
        changed = true;
    }
    if (changed) {
        if (!ask(id1, query.Id2, reply))
            return outcome;
        tryReply(*reply);
    }
    // This last request uses the possibly changed id1, paired with EditId2.
    if (!outcome.Found && !query.EditId2.isEmpty()) {
        if (!ask(id1, query.EditId2, reply))
            return outcome;
        tryReply(*reply);
    }
    return outcome;
}

} // namespace pardex
