#pragma once
// Facts about the program's environment established at start-up: command-line switches, folders,
// the installation identifier, the client identity towards the web services and the dealer edition.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace pardex {

class PreferenceStore;

// The command-line switches "S", "N" and "1" ... "9", with "/" or "-", without regard to case.
struct CommandLineSwitches {
    bool TreatAsExternal = false; // "S"
    bool SkipAllAdditionalInformation = false; // "N"
    std::array<bool, 9> SkipAdditionalInformation {}; // "1" ... "9"
};
// Other arguments are ignored.
CommandLineSwitches ParseCommandLineSwitches(const QStringList& arguments);

// True when the user domain is the maker's domain (compared without regard to case) and "S" is
// not given.
bool IsInternalUser(const QString& userDomain, const QString& makerDomain, const CommandLineSwitches& switches);

// A folder path with exactly one trailing separator "/".
QString WithTrailingSeparator(const QString& folder);

// The per-user data folder: the platform's application-data location + "Orvex/Pardex/".
QString DefaultUserDataFolder();
// The folder for temporary files, with a trailing separator.
QString DefaultTempFolder();

// The "connected to the internet" state at start-up (the fact Online). The system counts as
// connected when it has a usable default route: a route to 0.0.0.0/0 or ::/0 that is up, is not
// a reject route and does not leave through the loopback interface. That is what the desktop's
// own "connected" state means: a configured way out, not a promise that a given host answers.
// Read from /proc/net/route and /proc/net/ipv6_route on Linux; where these files do not exist
// (other systems) the program assumes a connection, since every online feature fails silently.
bool InternetConnectionAtStart();
// The parsers behind it, for the text of /proc/net/route and of /proc/net/ipv6_route.
bool HasDefaultRouteIPv4(QStringView procNetRoute);
bool HasDefaultRouteIPv6(QStringView procNetIpv6Route);

// The registry value "GUID": 8 upper-case hexadecimal digits of a random number below 268,435,455;
// read from the store, or created with random() and written back at once.
QString InstallationId(PreferenceStore& store, const std::function<quint32()>& random);
// "Pardex" + the version without its last two characters + "[" + the Windows language
// abbreviation + "];" + the installation identifier.
QString ClientIdentity(
    const QString& programVersion, const QString& languageAbbreviation, const QString& installationId);

// Dealer branding fixed when the program is built (string resources 1000-1004 of the original).
struct DealerEdition {
    QString DealerName; // 1000; empty: no dealer edition
    QString DealerSearchUrl; // 1001, with "%1" for the search term
    QString DealerDownloadUrl; // 1002
    QString DealerSite; // 1003
    int DealerNumber = 0; // 1004
    bool IsDealerEdition() const { return !DealerName.isEmpty(); }
    // The caption of the encryption menu command.
    QString EncryptCommandCaption(const QString& standardCaption) const;
};
// The dealer edition of this build.
const DealerEdition& BuildDealerEdition();
// Replaces the build's dealer edition for the rest of the run (tests show a dealer edition in a
// standard build); the dealer image stays the build's.
void SetBuildDealerEdition(const DealerEdition& edition);

} // namespace pardex
