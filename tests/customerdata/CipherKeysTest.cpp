// The keys of enciphered customer files and the reading precedence of the markers.

#include "customerdata/CipherKeys.h"
#include "base/SiteSettings.h"
#include "platform/UserIdentity.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Each key is a distinct number, so the base a case expects shows which key the precedence rules
// picked.
CipherKeys TestKeys(bool internalUser, std::optional<qint64> dealer = std::nullopt)
{
    CipherKeys k;
    k.UserKey = 1111;
    k.DomainKey = 2222;
    k.EverybodyKey = 3333;
    k.InternalKey = 4444;
    k.DealerKey = dealer;
    k.InternalUser = internalUser;
    return k;
}

// Builds a [Settings] section with each space-separated name set to 1, then reads the markers from
// it.
CipherMarkers Markers(const QString& names)
{
    QString text = QStringLiteral("[Settings]\n");
    for (const QString& n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        text += n + QStringLiteral("=1\n");
    return CipherMarkers::Read(SectionedFile::ParseText(text));
}

TEST(CipherMarkers, ReadAsBooleans)
{
    // Marker names match regardless of case. A value that is not an integer leaves the marker at
    // its default.
    const CipherMarkers m = CipherMarkers::Read(SectionedFile::ParseText(
        u"[Settings]\ncryptedx=1\nECryptedX=0\nFCryptedX=yes\nDCrypted=$1\n[Other]\nCrypted=1\n"));
    EXPECT_TRUE(m.CryptedX);
    EXPECT_FALSE(m.ECryptedX);
    EXPECT_FALSE(m.FCryptedX); // not an integer: the default
    EXPECT_TRUE(m.DCrypted);
    EXPECT_FALSE(m.Crypted); // only section "Settings" counts
    // Names() lists only the markers that are set, in a fixed order rather than the order they
    // were read in: here DCrypted comes before CryptedX.
    EXPECT_EQ(m.Names(), (QStringList {"DCrypted", "CryptedX"}));
    EXPECT_FALSE(CipherMarkers().Any());
}

TEST(CipherMarkers, InformationPrecedence)
{
    const std::optional<ValueCipher> plain;
    // perLine makes a cipher whose key varies per line from the base; whole makes one that uses
    // the base for every value.
    const auto perLine = [](qint64 base) { return std::optional<ValueCipher>(ValueCipher {base, true}); };
    const auto whole = [](qint64 base) { return std::optional<ValueCipher>(ValueCipher {base, false}); };
    const struct {
        const char* markers;
        bool internalUser;
        std::optional<qint64> dealer;
        std::optional<ValueCipher> expected;
    } cases[] = {
        {"", false, {}, plain},
        {"Crypted", false, {}, whole(1111)},
        {"CryptedX", false, {}, perLine(1111)},
        {"Crypted CryptedX", false, {}, whole(1111)},
        {"FCrypted", false, {}, plain}, // internal users only
        {"FCrypted", true, {}, whole(4444)},
        {"FCryptedX", false, {}, plain},
        {"FCryptedX", true, {}, perLine(4444)},
        {"FCryptedX ECryptedX", false, {}, perLine(3333)},
        {"FCryptedX ECryptedX", true, {}, perLine(4444)},
        {"ECryptedX", false, {}, perLine(3333)},
        {"ECryptedX DCrypted", false, {}, perLine(3333)},
        {"DCrypted", false, {}, whole(2222)},
        {"DCryptedX", false, {}, perLine(2222)},
        {"DCrypted DCryptedX", false, {}, whole(2222)},
        {"CryptedX DCryptedX", false, {}, perLine(1111)},
        // Dealer edition: "FCryptedX" with the dealer key for everybody, "ECryptedX" wins over it,
        // and no other marker counts.
        {"FCryptedX", false, 12345, perLine(12345)},
        {"FCryptedX ECryptedX", false, 12345, perLine(3333)},
        {"ECryptedX", false, 12345, perLine(3333)},
        {"CryptedX", false, 12345, plain},
        {"Crypted DCryptedX FCrypted", true, 12345, plain},
    };
    // A whole-file marker wins over the per-line marker of the same key. CryptedX wins over
    // DCryptedX, and ECryptedX wins over DCrypted. FCrypted markers count only for an internal
    // user and then use the internal key; otherwise ECryptedX supplies the everybody key. With a
    // dealer key, only FCryptedX and ECryptedX count.
    for (const auto& c : cases) {
        const auto got = InformationCipher(Markers(QString::fromLatin1(c.markers)), TestKeys(c.internalUser, c.dealer));
        // ASSERT stops at the first case where a cipher is found but none was expected, or the
        // reverse, so the dereference below never meets an empty expectation.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.markers;
        if (got) {
            EXPECT_EQ(got->Base, c.expected->Base) << c.markers;
            EXPECT_EQ(got->PerLine, c.expected->PerLine) << c.markers;
        }
    }
}

TEST(CipherMarkers, ProductPrecedence)
{
    const struct {
        const char* markers;
        bool internalUser;
        std::optional<quint16> expected;
    } cases[] = {
        {"", false, std::nullopt},
        {"Crypted DCrypted FCrypted", true, std::nullopt}, // older markers do not apply to products
        {"CryptedX ECryptedX", false, 1111},
        {"FCryptedX ECryptedX", false, 3333},
        {"FCryptedX ECryptedX", true, 4444},
        {"FCryptedX", false, std::nullopt},
        {"ECryptedX DCryptedX", false, 3333},
        {"DCryptedX", false, 2222},
    };
    // Only per-line markers apply to products. CryptedX wins over ECryptedX, and ECryptedX wins
    // over DCryptedX. FCryptedX needs an internal user; for others it falls back to ECryptedX when
    // that is set, and gives no key when it is not.
    for (const auto& c : cases)
        EXPECT_EQ(ProductLineKey(Markers(QString::fromLatin1(c.markers)), TestKeys(c.internalUser)), c.expected)
            << c.markers;
}

TEST(CipherMarkers, InformationValuesVaryPerLineAndNeedANumericKey)
{
    const AnsiCodePage cp;
    const ValueCipher cipher {3333, true};
    // LineKey mixes the base with the part number. DecipherInformationValue rebuilds the same key
    // from the part number it is given as text.
    const QString a = *EncipherLine(u"12,50", LineKey(3333, 163489), cp);
    EXPECT_EQ(DecipherInformationValue(cipher, u"163489", a, cp), QStringLiteral("12,50"));
    // The same value of another part number is enciphered with another key.
    EXPECT_NE(*EncipherLine(u"12,50", LineKey(3333, 8100554), cp), a);
    // A key that is no integer: the value is plain.
    EXPECT_EQ(DecipherInformationValue(cipher, u"ABC-1", QStringLiteral("plain"), cp), QStringLiteral("plain"));
    // With no cipher the stored value comes back unchanged.
    EXPECT_EQ(DecipherInformationValue(std::nullopt, u"163489", a, cp), a);
    // Without per-line variation the key is the base.
    const QString b = *EncipherLine(u"x", 1111, cp);
    // With PerLine false the part number plays no part, and the base itself is the key.
    EXPECT_EQ(DecipherInformationValue(ValueCipher {1111, false}, u"99", b, cp), QStringLiteral("x"));
    // A product line with no key is returned as it is.
    EXPECT_EQ(DecipherProductLine(std::nullopt, QStringLiteral("a;b"), cp), QStringLiteral("a;b"));
}

TEST(CipherKeys, DerivedFromSiteSettingsAndIdentity)
{
    SiteSettings settings;
    settings.EverybodyKey = 1234;
    settings.InternalKey = 5678;
    settings.UserKeyFallback = 1001;
    settings.DomainKeyFallback = 2002;
    const CipherKeys named
        = CipherKeys::Derive(settings, UserIdentity {QStringLiteral("ab"), QStringLiteral("ab"), {}}, true, 54321);
    EXPECT_EQ(named.UserKey, 2185);
    EXPECT_EQ(named.DomainKey, 2155);
    EXPECT_EQ(named.EverybodyKey, 1234);
    EXPECT_EQ(named.InternalKey, 5678);
    EXPECT_EQ(named.DealerKey, 54321);
    EXPECT_TRUE(named.InternalUser);
    // An empty identity takes the fallback keys from the site settings. With no dealer key given,
    // this is not a dealer edition.
    const CipherKeys fallback = CipherKeys::Derive(settings, UserIdentity {});
    EXPECT_EQ(fallback.UserKey, 1001);
    EXPECT_EQ(fallback.DomainKey, 2002);
    EXPECT_FALSE(fallback.IsDealerEdition());
}

TEST(CipherKeys, SiteSettingsOverrideTheCompiledInKeys)
{
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("site.ini")), QSettings::IniFormat);
    file.setValue(QStringLiteral("Site/EverybodyKey"), QStringLiteral("4242"));
    file.setValue(QStringLiteral("Site/InternalKey"), QStringLiteral("not a number"));
    file.setValue(QStringLiteral("Site/AnsiCodePage"), QStringLiteral("windows-1250"));
    file.setValue(QStringLiteral("Site/EPlanPasswordPassphrase"), QStringLiteral("other"));
    const SiteSettings defaults;
    const SiteSettings loaded = SiteSettings::Load(file);
    // A number replaces the compiled-in key, while text that is not a number keeps the default.
    // Text settings are taken as given, and unset ones keep their defaults.
    EXPECT_EQ(loaded.EverybodyKey, 4242);
    EXPECT_EQ(loaded.InternalKey, defaults.InternalKey);
    EXPECT_EQ(loaded.AnsiCodePage, QStringLiteral("windows-1250"));
    EXPECT_EQ(loaded.EPlanPasswordPassphrase, QStringLiteral("other"));
    EXPECT_EQ(loaded.EPlanUsernamePassphrase, defaults.EPlanUsernamePassphrase);
    // The compiled-in pass phrases have the documented lengths and non-ASCII letters.
    EXPECT_EQ(defaults.EPlanUsernamePassphrase.size(), 8);
    EXPECT_EQ(defaults.EPlanPasswordPassphrase.size(), 9);
    for (const QString& p : {defaults.EPlanUsernamePassphrase, defaults.EPlanPasswordPassphrase})
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](QChar c) { return c.unicode() > 127 && c.isLetter(); }));
}

} // namespace
} // namespace pardex
