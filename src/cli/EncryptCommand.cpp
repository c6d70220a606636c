// pardex-cli encrypt: enciphers a customer data file for an audience, as the four encipher
// commands of the program do, and shows the user and domain IDs of the current user.

#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "cli/Command.h"
#include "customerdata/FileEncryption.h"
#include "platform/SafeFileWriter.h"
#include "platform/UserIdentity.h"

#include <QFileInfo>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// Pairs each word accepted by --for with its audience. The lookup in RunEncrypt compares the
// lower-cased option value against these names, so "User" or "DOMAIN" match as well.
struct AudienceName {
    const char* name;
    EncryptAudience audience;
};
// The four names differ from one another, so the lookup loop finds at most one match even though
// it does not stop at the first.
constexpr AudienceName Audiences[] = {
    {"everybody", EncryptAudience::Everybody},
    {"internal", EncryptAudience::Internal},
    {"user", EncryptAudience::SingleUser},
    {"domain", EncryptAudience::UserDomain},
};

// Derives the cipher keys the same way the encipher path does, from the current site settings and
// user. The user key is printed as the User ID and the domain key, with a "D-" prefix, as the User
// Domain ID; for example, DomainKey 1234 prints "D-1234".
int ShowIds(bool json)
{
    const CipherKeys keys = CipherKeys::Derive(SiteSettings::Current(), UserIdentity::Current());
    const QString userId = QString::number(keys.UserKey);
    const QString domainId = QStringLiteral("D-") + QString::number(keys.DomainKey);
    if (json) {
        OutJson(QJsonDocument(QJsonObject {{"UserID", userId}, {"UserDomainID", domainId}}));
    } else {
        OutLine(QStringLiteral("User ID: ") + userId);
        OutLine(QStringLiteral("User Domain ID: ") + domainId);
    }
    return ExitOk;
}

int RunEncrypt(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Enciphers the data values of a customer data file for an audience, in place:\n"
        "  --for everybody     everybody who runs Pardex (marker ECryptedX)\n"
        "  --for internal      Orvex internal users, or with --dealer the dealer's customers (FCryptedX)\n"
        "  --for user NNNN     one user, by the User ID shown in Settings (CryptedX)\n"
        "  --for domain NNNN   the users of one domain, by the ID shown in Settings as D-NNNN (DCryptedX)\n"
        "The file must have a section [Additional_Information] or [Additional_Products]. On any error\n"
        "the file is left unchanged. --show-ids prints your own User ID and User Domain ID."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The customer data file to encipher."));
    parser.addPositionalArgument(
        QStringLiteral("NNNN"), QStringLiteral("The user or domain ID (user, domain)."), QStringLiteral("[NNNN]"));
    const QCommandLineOption audienceOption(QStringLiteral("for"),
        QStringLiteral("Audience: everybody, internal, user or domain."), QStringLiteral("audience"));
    const QCommandLineOption dealerOption(QStringLiteral("dealer"),
        QStringLiteral("The dealer number whose customers read --for internal (a dealer edition uses its own)."),
        QStringLiteral("number"));
    const QCommandLineOption showIds(
        QStringLiteral("show-ids"), QStringLiteral("Print the User ID and User Domain ID of the current user."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({audienceOption, dealerOption, showIds, json});
    // A set value ends the command with that exit code; an empty one means parsing succeeded and
    // the command goes on.
    if (auto exit = ParseArguments(parser, QStringLiteral("encrypt"), args))
        return *exit;

    QStringList positional = parser.positionalArguments();
    // --show-ids is a separate mode. A file or an audience given with it is rejected rather than
    // ignored, so nothing is enciphered by mistake.
    if (parser.isSet(showIds)) {
        if (!positional.isEmpty() || parser.isSet(audienceOption)) {
            ErrLine(QStringLiteral("pardex-cli encrypt: --show-ids takes no file and no audience"));
            return ExitBadInput;
        }
        return ShowIds(parser.isSet(json));
    }
    if (!parser.isSet(audienceOption)) {
        ErrLine(QStringLiteral("pardex-cli encrypt: --for everybody|internal|user NNNN|domain NNNN is required"));
        return ExitBadInput;
    }
    const QString audienceName = parser.value(audienceOption).toLower();
    const AudienceName* audience = nullptr;
    for (const AudienceName& a : Audiences)
        if (audienceName == QLatin1String(a.name))
            audience = &a;
    if (!audience) {
        ErrLine(QStringLiteral("pardex-cli encrypt: unknown audience \"%1\" (everybody, internal, user, domain)")
                    .arg(parser.value(audienceOption)));
        return ExitBadInput;
    }
    // The user and domain audiences take an ID, so "--for user" needs FILE plus NNNN (two
    // positionals), while "--for everybody" needs FILE alone. Any other count is bad input.
    const bool needsNumber = EncryptNeedsNumber(audience->audience);
    const qsizetype expected = needsNumber ? 2 : 1;
    if (positional.size() != expected) {
        ErrLine(needsNumber
                ? QStringLiteral("pardex-cli encrypt: --for %1 needs FILE and the %1 ID, e.g. "
                                 "\"pardex-cli encrypt FILE --for %1 1234\"")
                      .arg(audience->name)
                : QStringLiteral("pardex-cli encrypt: --for %1 takes exactly one FILE").arg(audience->name));
        return ExitBadInput;
    }

    EncryptRequest request;
    request.Audience = audience->audience;
    // Keys come from the current settings and user. A dealer edition replaces the dealer key with
    // its own dealer number, and an explicit --dealer overrides both because it is applied
    // afterwards.
    CipherKeys keys = CipherKeys::Derive(SiteSettings::Current(), UserIdentity::Current());
    if (BuildDealerEdition().IsDealerEdition())
        keys.DealerKey = BuildDealerEdition().DealerNumber;
    // Both numbers are parsed before the file is checked or read. A ConversionError therefore
    // exits with ExitBadInput and leaves the file as it was.
    try {
        if (needsNumber)
            request.Number = ParseEnteredKeyNumber(positional[1]);
        if (parser.isSet(dealerOption))
            keys.DealerKey = ParseEnteredKeyNumber(parser.value(dealerOption));
    } catch (const ConversionError& e) {
        ErrLine(QStringLiteral("pardex-cli encrypt: ") + e.Message());
        return ExitBadInput;
    }

    const QString file = positional[0];
    // A missing file gives ExitNotFound; every other failure in this command gives ExitBadInput.
    if (!QFileInfo::exists(file)) {
        ErrLine(QStringLiteral("pardex-cli encrypt: no such file \"%1\"").arg(file));
        return ExitNotFound;
    }
    // A non-empty kind describes what the path is instead of a regular file, and it goes into the
    // message. Only regular files go on to encipherment.
    if (const QString kind = SpecialFileKind(file); !kind.isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli encrypt: \"%1\" is %2, not a regular file; nothing was changed")
                    .arg(file, kind));
        return ExitBadInput;
    }
    EncryptResult result;
    try {
        result = EncryptCustomerFile(file, request, keys);
    } catch (const EncryptError& e) {
        // A line number of 0 or less means the error is not tied to a line, so the message names
        // only the file; otherwise it reads "FILE, line N".
        ErrLine(QStringLiteral("pardex-cli encrypt: %1: %2; the file was not changed")
                    .arg(e.LineNumber() > 0 ? QStringLiteral("%1, line %2").arg(file).arg(e.LineNumber()) : file,
                        e.Message()));
        return ExitBadInput;
    } catch (const CustomerDataError& e) {
        ErrLine(
            QStringLiteral("pardex-cli encrypt: %1; the file was not changed").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }

    // ProductMode tells which of the two accepted sections was enciphered. The same flag picks the
    // section name written to the JSON output.
    const QString mode
        = result.ProductMode ? QStringLiteral("additional products") : QStringLiteral("additional information");
    if (parser.isSet(json)) {
        OutJson(QJsonDocument(QJsonObject {{"File", file}, {"Audience", QLatin1String(audience->name)},
            {"Command", EncryptCommandCaption(audience->audience)}, {"Marker", result.Marker},
            {"Section",
                result.ProductMode ? QStringLiteral("Additional_Products") : QStringLiteral("Additional_Information")},
            {"LinesEnciphered", result.LinesEnciphered}}));
    } else {
        // For example, "data.txt: 12 additional information lines enciphered for user (MARKER=1)",
        // where MARKER is the marker reported in the result.
        OutLine(QStringLiteral("%1: %2 %3 lines enciphered for %4 (%5=1)")
                    .arg(file)
                    .arg(result.LinesEnciphered)
                    .arg(mode, QLatin1String(audience->name), result.Marker));
    }
    return ExitOk;
}

} // namespace

// Registers RunEncrypt under the name "encrypt", together with its one-line summary.
PARDEX_CLI_COMMAND(
    "encrypt", "Encipher a customer data file for everybody, internal use, one user or one domain.", RunEncrypt);

} // namespace pardex::cli
