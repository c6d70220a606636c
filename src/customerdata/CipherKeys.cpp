/*
 * Builds a user's cipher keys from the site settings and identity, reads which markers a customer
 * file sets in its Settings section, and picks the key or per-line cipher its values are read
 * with. Derive supplies the keys and Read the markers; InformationCipher and ProductLineKey pick
 * from both; the decipher functions then apply the pick to each value or line, and pass the text
 * through unchanged when nothing was picked.
 */
#include "customerdata/CipherKeys.h"

#include "base/SiteSettings.h"
#include "customerdata/ValueSyntax.h"
#include "platform/UserIdentity.h"

namespace pardex {

CipherKeys CipherKeys::Derive(
    const SiteSettings& settings, const UserIdentity& identity, bool internalUser, std::optional<qint64> dealerNumber)
{
    CipherKeys keys;
    keys.UserKey = DeriveUserKey(identity.UserName, KeyFromNumber(settings.UserKeyFallback));
    keys.DomainKey = DeriveDomainKey(identity.UserDomain, KeyFromNumber(settings.DomainKeyFallback));
    keys.EverybodyKey = KeyFromNumber(settings.EverybodyKey);
    keys.InternalKey = KeyFromNumber(settings.InternalKey);
    keys.DealerKey = dealerNumber;
    keys.InternalUser = internalUser;
    return keys;
}

CipherMarkers CipherMarkers::Read(const SectionedFile& file)
{
    static const QString settings = QStringLiteral("Settings");
    CipherMarkers m;
    // The pointer order must match CipherMarkerNames, because the index pairs each flag with its
    // key name; a marker the file lacks reads as false.
    bool* flags[] = {&m.Crypted, &m.DCrypted, &m.FCrypted, &m.CryptedX, &m.DCryptedX, &m.ECryptedX, &m.FCryptedX};
    for (size_t i = 0; i < std::size(flags); ++i)
        *flags[i] = file.ReadBool(settings, QString::fromLatin1(CipherMarkerNames[i]), false);
    return m;
}

QStringList CipherMarkers::Names() const
{
    // The same order as in Read, so each set flag yields its own name.
    const bool flags[] = {Crypted, DCrypted, FCrypted, CryptedX, DCryptedX, ECryptedX, FCryptedX};
    QStringList names;
    for (size_t i = 0; i < std::size(flags); ++i)
        if (flags[i])
            names.append(QLatin1String(CipherMarkerNames[i]));
    return names;
}

std::optional<ValueCipher> InformationCipher(const CipherMarkers& m, const CipherKeys& keys)
{
    // A dealer edition looks only at ECryptedX and FCryptedX, the latter with the dealer number as
    // base; any other marker leaves the values plain.
    if (keys.IsDealerEdition()) {
        if (m.ECryptedX)
            return ValueCipher {keys.EverybodyKey, true};
        if (m.FCryptedX)
            return ValueCipher {*keys.DealerKey, true};
        return std::nullopt;
    }
    if (m.Crypted)
        return ValueCipher {keys.UserKey, false};
    if (m.CryptedX)
        return ValueCipher {keys.UserKey, true};
    // FCrypted and FCryptedX count only for internal users; for anyone else the reading falls
    // through to the later markers.
    if (m.FCrypted && keys.InternalUser)
        return ValueCipher {keys.InternalKey, false};
    if (m.FCryptedX && keys.InternalUser)
        return ValueCipher {keys.InternalKey, true};
    if (m.ECryptedX)
        return ValueCipher {keys.EverybodyKey, true};
    if (m.DCrypted)
        return ValueCipher {keys.DomainKey, false};
    if (m.DCryptedX)
        return ValueCipher {keys.DomainKey, true};
    return std::nullopt;
}

QString DecipherInformationValue(
    const std::optional<ValueCipher>& cipher, QStringView key, const QString& value, const AnsiCodePage& codePage)
{
    if (!cipher)
        return value;
    // A key that is not an integer gives no part number to vary the key by, so the value is kept
    // as written.
    const auto partNo = ParseInteger(key);
    if (!partNo)
        return value;
    return DecipherLine(value, cipher->KeyFor(*partNo), codePage);
}

// Only the per-line markers count here, and each yields its key unvaried; there is no
// dealer-edition branch.
std::optional<quint16> ProductLineKey(const CipherMarkers& m, const CipherKeys& keys)
{
    if (m.CryptedX)
        return keys.UserKey;
    if (m.FCryptedX && keys.InternalUser)
        return keys.InternalKey;
    if (m.ECryptedX)
        return keys.EverybodyKey;
    if (m.DCryptedX)
        return keys.DomainKey;
    return std::nullopt;
}

QString DecipherProductLine(std::optional<quint16> key, const QString& line, const AnsiCodePage& codePage)
{
    return key ? DecipherLine(line, *key, codePage) : line;
}

} // namespace pardex
