/*
 * Builds the configurator request, reads its reply and turns it into the detail view's decision
 * and messages. A check runs in order: ConfigCheckCodeFor picks the codes for the row, and
 * RequestConfigCheck sends them through ConfigCheckUrl and HttpGetSync, parses the body and reads
 * it with ConfigCheckReplyFrom. DecideConfigCheck then judges the reply. ConfigCheckChangeMessage
 * describes what changed, and ConfigCheckUnreachableMessage covers a reply that did not load. No
 * state is shared: only RequestConfigCheck touches the network, and the other functions depend on
 * their arguments alone.
 */
#include "services/ConfigurationCheck.h"

#include "services/UrlEncoding.h"
#include "services/XmlDocument.h"

namespace pardex {

QString ConfigCheckColour(ConfigCheckState state)
{
    switch (state) {
    case ConfigCheckState::Neutral:
        return QStringLiteral("#FF9600");
    case ConfigCheckState::Valid:
        return QStringLiteral("#00963C");
    case ConfigCheckState::NotValid:
        return QStringLiteral("#D00019");
    }
    // Reached only for a value outside the three enumerators, such as a cast integer; the colour
    // is then empty.
    return {};
}

QString ConfigCheckUrl(const ServiceContext& context, const QString& id1, const QString& id2, const QString& partNo)
{
    const QString& account = context.ConfigCheckAccount;
    // The account goes out twice, as xU and xP. The ID codes and part number are URL-encoded, so a
    // blank or "&" in a code cannot split the query. The relative path is appended directly, so
    // SiteBase must end with "/".
    return context.SiteBase + QStringLiteral("cat/xktl/xktl.asp?xR=KTL3WebCadenasV2&xU=") + account
        + QStringLiteral("&xP=") + account + QStringLiteral("&IDCODE1=") + UrlEncode(id1) + QStringLiteral("&IDCODE2=")
        + UrlEncode(id2) + QStringLiteral("&PartNo=") + UrlEncode(partNo) + QStringLiteral("&XMLOnly=X");
}

ConfigCheckReply ConfigCheckReplyFrom(const XmlDocument& document)
{
    ConfigCheckReply reply;
    // PartNo and CadIsConfigured are trimmed because DecideConfigCheck tests them for emptiness,
    // and surrounding whitespace would otherwise count as an answer. CadParameters is kept exactly
    // as sent.
    reply.PartNo = document.SelectText(XktlReplyPath(QStringLiteral("PartNo/@Value"))).trimmed();
    reply.IdCode1 = XktlIdCodeText(document.SelectText(XktlReplyPath(QStringLiteral("IDCODE1"))));
    reply.IdCode2 = XktlIdCodeText(document.SelectText(XktlReplyPath(QStringLiteral("IDCODE2"))));
    reply.CadIsConfigured = document.SelectText(XktlReplyPath(QStringLiteral("CADIsConfigured"))).trimmed();
    reply.CadParameters = document.SelectText(XktlReplyPath(QStringLiteral("CADParameters")));
    return reply;
}

std::optional<ConfigCheckReply> RequestConfigCheck(
    const ServiceContext& context, const QString& id1, const QString& id2, const QString& partNo)
{
    const QString url = ConfigCheckUrl(context, id1, id2, partNo);
    const HttpReply reply = HttpGetSync(url, {}, context.Http);
    // Only a failed HTTP request is reported through the context. A body that does not parse
    // returns nullopt silently, and the caller shows the warning in both cases.
    if (!reply.Ok()) {
        context.ReportFailure(QStringLiteral("configuration check"), url, reply);
        return std::nullopt;
    }
    const std::optional<XmlDocument> document = XmlDocument::Parse(reply.Body);
    if (!document)
        return std::nullopt;
    return ConfigCheckReplyFrom(*document);
}

std::optional<ConfigCheckCode> ConfigCheckCodeFor(
    const QString& kind, const QString& typeWithLength, const QString& editId1, const QString& editId2)
{
    // Kinds are compared case-sensitively, so "x" gets no check.
    if (kind == u"X" || kind == u"L" || kind == u"R")
        return ConfigCheckCode {typeWithLength, QString()};
    if (kind == u"F")
        return ConfigCheckCode {editId1.trimmed(), editId2.trimmed()};
    return std::nullopt;
}

ConfigCheckDecision DecideConfigCheck(
    const QString& rowPartNo, const QString& kind, const ConfigCheckReply& reply, bool partNoListed)
{
    ConfigCheckDecision d;
    // The default decision stands: NotValid, no switch and no codes taken.
    if (reply.PartNo.isEmpty())
        return d; // not recognised: not valid, the typed code stays
    // Example: row "A1" with reply "B2" and partNoListed true gives Valid, SwitchToPartNo true and
    // TakeCodes true. A reply of "A1" gives the same without the switch.
    if (reply.PartNo == rowPartNo || partNoListed) {
        d.State = ConfigCheckState::Valid;
        d.SwitchToPartNo = reply.PartNo != rowPartNo;
        d.TakeCodes = true;
        return d;
    }
    // For an unlisted part, kind "F" with CadIsConfigured "X" stays NotValid without codes. Kind
    // "L" is valid whatever CadIsConfigured holds.
    if (kind != u"F" || reply.CadIsConfigured.isEmpty()) {
        d.State = ConfigCheckState::Valid;
        d.TakeCodes = true;
    }
    return d;
}

std::optional<ConfigCheckMessage> ConfigCheckChangeMessage(const ConfigCheckShown& before,
    const ConfigCheckShown& after, const QString& partNoCaption, const QString& typeCaption)
{
    const QString crlf = QStringLiteral("\r\n");
    // The two codes are joined by two blanks, so an empty Id2 leaves trailing blanks.
    const auto codes = [](const ConfigCheckShown& s) { return s.Id1 + QStringLiteral("  ") + s.Id2; };
    // A part-number change takes precedence: it produces this message even when the codes stayed
    // the same.
    if (before.PartNo != after.PartNo) {
        return ConfigCheckMessage {partNoCaption,
            QStringLiteral("✖ ") + before.PartNo + QStringLiteral(" - ") + codes(before) + crlf + QStringLiteral("✔ ")
                + after.PartNo + QStringLiteral(" - ") + codes(after)};
    }
    if (before.Id1 == after.Id1 && before.Id2 == after.Id2)
        return std::nullopt;
    return ConfigCheckMessage {typeCaption,
        QStringLiteral("✖ ") + before.PartNo + crlf + codes(before) + crlf + crlf + QStringLiteral("✔ ") + after.PartNo
            + crlf + codes(after)};
}

ConfigCheckMessage ConfigCheckUnreachableMessage(const QString& siteAddress)
{
    return ConfigCheckMessage {QStringLiteral("Orvex Configurator Server not accessible"),
        QStringLiteral("Code cannot be checked - please open and check in the configurator.\r\n") + siteAddress
            + QStringLiteral(" not accessible from Pardex.exe.")};
}

} // namespace pardex
