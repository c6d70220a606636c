#pragma once
// The configuration check: the configurator service (xKTL request "KTL3WebCadenasV2") is asked
// which product an ID code (or a type code with a length built in) belongs to. It answers with the
// part number, the normalised ID codes, whether the CAD model can be configured from the code and
// the CAD parameters. This file holds the request, the reading of the reply and the decision the
// detail view takes from it; the view's state and the messages live with the main window.

#include "services/WebServices.h"

#include <QString>

#include <optional>

namespace pardex {

class XmlDocument;

// The state shown by BtnCheckConfiguration (and the font colour of BtnConfigure).
enum class ConfigCheckState {
    Neutral, // no check since the product was shown: #FF9600, image 9
    Valid, // #00963C, image 11
    NotValid, // #D00019, image 10
};

// The font colour of a state as "#RRGGBB".
QString ConfigCheckColour(ConfigCheckState state);

// What the configurator service answered.
struct ConfigCheckReply {
    QString PartNo; // PartNo/@Value
    QString IdCode1; // IDCODE1, "&#x22;" read as a double quote
    QString IdCode2; // IDCODE2, likewise
    QString CadIsConfigured; // CADIsConfigured
    QString CadParameters; // CADParameters, kept for the CAD assistant
    bool operator==(const ConfigCheckReply&) const = default;
};

// SiteBase + "cat/xktl/xktl.asp?xR=KTL3WebCadenasV2&xU=" + account + "&xP=" + account +
// "&IDCODE1=" + UrlEncode(id1) + "&IDCODE2=" + UrlEncode(id2) + "&PartNo=" + part number +
// "&XMLOnly=X", the account being the configuration-check account of the context.
QString ConfigCheckUrl(const ServiceContext& context, const QString& id1, const QString& id2, const QString& partNo);

// The five values of a reply; a value whose node is missing is empty.
ConfigCheckReply ConfigCheckReplyFrom(const XmlDocument& document);

// Asks the service. nullopt when the reply does not load: no connection, a status other than 200
// or a reply that is not a well-formed XML document (the caller shows the warning).
std::optional<ConfigCheckReply> RequestConfigCheck(
    const ServiceContext& context, const QString& id1, const QString& id2, const QString& partNo);

// The code a check sends for a row: for kinds "X", "L", "R" the type code with the length built
// in and no second part (typeWithLength, as the view shows it); for kind "F" the two input boxes
// without leading and trailing blanks. nullopt for every other kind: they are not checked.
struct ConfigCheckCode {
    QString Id1;
    QString Id2;
};
std::optional<ConfigCheckCode> ConfigCheckCodeFor(
    const QString& kind, const QString& typeWithLength, const QString& editId1, const QString& editId2);

// What the view does with a reply for the shown row.
struct ConfigCheckDecision {
    ConfigCheckState State = ConfigCheckState::NotValid;
    // The reply names another product of the list: the list is searched for it and the view shows
    // it (the caller finds whether it is in the list: partNoListed).
    bool SwitchToPartNo = false;
    // EditID1 and EditID2 take the reply's ID codes.
    bool TakeCodes = false;
};

// The decision for reply when the row of part number rowPartNo and kind was checked:
// - the reply names the row's part number: valid, the codes are taken (the service may have
//   normalised them);
// - it names another part number that the list holds (partNoListed): valid, the view switches to
//   that product and takes the codes;
// - it names a part number the list does not hold: valid with the codes taken, unless the row is
//   of kind "F" and the service says the CAD model is configured, which is not valid;
// - it names no part number (the service did not recognise the code, or the reply lacks the
//   node): not valid, and the boxes keep what the user typed.
ConfigCheckDecision DecideConfigCheck(
    const QString& rowPartNo, const QString& kind, const ConfigCheckReply& reply, bool partNoListed);

// The message after a check, shown when the check changed something. Before and after: the text
// of LabelPartNo and the two ID codes (the second empty while its box is hidden).
struct ConfigCheckShown {
    QString PartNo;
    QString Id1;
    QString Id2;
};
struct ConfigCheckMessage {
    QString Title;
    QString Text;
};
// The part number changed: titled partNoCaption (the part-number column), "✖ " + old part + " - "
// + old codes, CRLF, "✔ " + new part + " - " + new codes. Only the codes changed: titled
// typeCaption (the type column), "✖ " + part, CRLF, old codes, CRLF CRLF, "✔ " + part, CRLF, new
// codes. Codes are ID code 1 + two blanks + ID code 2. Nothing changed: nullopt.
std::optional<ConfigCheckMessage> ConfigCheckChangeMessage(const ConfigCheckShown& before,
    const ConfigCheckShown& after, const QString& partNoCaption, const QString& typeCaption);

// The warning when the reply does not load: titled "Orvex Configurator Server not accessible".
ConfigCheckMessage ConfigCheckUnreachableMessage(const QString& siteAddress);

} // namespace pardex
