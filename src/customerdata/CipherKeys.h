#pragma once
// Which key deciphers a customer file: the five keys of the line cipher, the markers a file
// carries in its section "Settings", and the reading precedence of those markers.

#include "customerdata/LineCipher.h"
#include "customerdata/SectionedFile.h"

#include <QString>

#include <optional>

namespace pardex {

struct SiteSettings;
struct UserIdentity;

// The keys of the line cipher in force for this user.
struct CipherKeys {
    quint16 UserKey = 0; // derived from the user name; the "User ID" of the settings dialog
    quint16 DomainKey = 0; // derived from the user's domain; shown as "D-" + key
    quint16 EverybodyKey = 0; // site setting
    quint16 InternalKey = 0; // site setting
    // Set in a dealer edition: the dealer number (five digits), the base of the dealer's keys.
    std::optional<qint64> DealerKey;
    // The user belongs to the maker (domain and command line decide, elsewhere).
    bool InternalUser = false;

    bool IsDealerEdition() const { return DealerKey.has_value(); }

    // The keys of the site settings, and the user and domain keys derived from identity with the
    // fallback keys of the site settings.
    static CipherKeys Derive(const SiteSettings& settings, const UserIdentity& identity, bool internalUser = false,
        std::optional<qint64> dealerNumber = std::nullopt);
};

// The encryption markers of a file's section "Settings", read as booleans.
struct CipherMarkers {
    bool Crypted = false; // UserKey, no per-line variation (older files)
    bool DCrypted = false; // DomainKey, no per-line variation (older files)
    bool FCrypted = false; // InternalKey, no per-line variation (older files, internal users)
    bool CryptedX = false; // UserKey per line
    bool DCryptedX = false; // DomainKey per line
    bool ECryptedX = false; // EverybodyKey per line
    bool FCryptedX = false; // InternalKey per line (internal users); DealerKey in a dealer edition

    static CipherMarkers Read(const SectionedFile& file);
    bool Any() const { return Crypted || DCrypted || FCrypted || CryptedX || DCryptedX || ECryptedX || FCryptedX; }
    // The names of the markers that are set, in the order of the declaration above.
    QStringList Names() const;
};

// The marker key names, in declaration order.
inline constexpr const char* CipherMarkerNames[]
    = {"Crypted", "DCrypted", "FCrypted", "CryptedX", "DCryptedX", "ECryptedX", "FCryptedX"};

// How the values of a file are enciphered: a base key, used as it is or varied per line by the
// line's part number.
struct ValueCipher {
    qint64 Base = 0;
    bool PerLine = true;
    // The key for the line of part number n.
    quint16 KeyFor(qint64 partNo) const { return PerLine ? LineKey(Base, partNo) : KeyFromNumber(Base); }
};

// The cipher of the keyed lines of an additional-information file, by the reading precedence:
// in a dealer edition "ECryptedX" (EverybodyKey), else "FCryptedX" (DealerKey), else plain, and no
// other marker counts; otherwise the first marker set of "Crypted" (UserKey), "CryptedX",
// "FCrypted" and "FCryptedX" (InternalKey; internal users only), "ECryptedX" (EverybodyKey),
// "DCrypted" (DomainKey), "DCryptedX"; nullopt when the values are plain.
std::optional<ValueCipher> InformationCipher(const CipherMarkers& markers, const CipherKeys& keys);

// A keyed line's value as the reader uses it: deciphered with the line key of its part number
// when the file is enciphered and the key is an integer, otherwise as written.
QString DecipherInformationValue(
    const std::optional<ValueCipher>& cipher, QStringView key, const QString& value, const AnsiCodePage& codePage);

// The key of the lines of an additional-products file (whole lines, no per-line variation): the
// first marker set of "CryptedX" (UserKey), "FCryptedX" (InternalKey, internal users only),
// "ECryptedX" (EverybodyKey), "DCryptedX" (DomainKey); nullopt when the lines are plain.
std::optional<quint16> ProductLineKey(const CipherMarkers& markers, const CipherKeys& keys);

// An additional-products line as the reader uses it.
QString DecipherProductLine(std::optional<quint16> key, const QString& line, const AnsiCodePage& codePage);

} // namespace pardex
