// The pass-phrase cipher of the stored portal credentials.

#include "customerdata/PassphraseCipher.h"
#include "base/SiteSettings.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

const QString Blanks = QStringLiteral("        ");

TEST(PassphraseCipher, KnownValues)
{
    // Computed independently with "openssl enc -aes-128-cbc", the key being the first 16 bytes of
    // SHA-256 over the pass phrase's UTF-16LE bytes, a zero IV, over the UTF-16LE text + 8 blanks.
    const SiteSettings defaults;
    EXPECT_EQ(EncipherWithPassphrase(QStringLiteral("max.mustermann@orvex.example"), defaults.EPlanUsernamePassphrase),
        QStringLiteral("Dapi/hVvJWOKjs1IEwZHHnNdZaRvVp92Naww1oA+Qf/+chkyv9WyO/xcKNvDK9hlmVocGimvSfuKj5iQRqiTwO4/"
                       "wLmtY+CtIlp20K139As="));
    EXPECT_EQ(DecipherWithPassphrase(
                  QStringLiteral("6I//5dc6m5tKnv7Ptkryff0dJDSbqu9L5jnc7txK5e8="), defaults.EPlanPasswordPassphrase),
        QStringLiteral("s3cr\u00E9t!") + Blanks);
}

TEST(PassphraseCipher, RoundTripKeepsTheBlanks)
{
    for (const QString& text :
        {QStringLiteral("a"), QStringLiteral("Gr\u00FC\u00DFe \u20AC \U0001F600"), QString(300, QLatin1Char('x'))}) {
        const QString enciphered = EncipherWithPassphrase(text, QStringLiteral("pass"));
        EXPECT_FALSE(enciphered.contains(QLatin1Char('\n')));
        EXPECT_EQ(DecipherWithPassphrase(enciphered, QStringLiteral("pass")), text + Blanks);
    }
    EXPECT_EQ(EncipherWithPassphrase(QString(), QStringLiteral("pass")), QString());
    EXPECT_EQ(DecipherWithPassphrase(QString(), QStringLiteral("pass")), QString());
}

TEST(PassphraseCipher, BadValuesAreErrors)
{
    EXPECT_THROW(DecipherWithPassphrase(QStringLiteral("not base64!"), QStringLiteral("pass")), PassphraseCipherError);
    EXPECT_THROW(DecipherWithPassphrase(QStringLiteral("AAAA"), QStringLiteral("pass")), PassphraseCipherError);
    const QString enciphered = EncipherWithPassphrase(QStringLiteral("secret"), QStringLiteral("right"));
    // A wrong pass phrase almost always breaks the padding; if not, the text is not the original.
    try {
        EXPECT_NE(DecipherWithPassphrase(enciphered, QStringLiteral("wrong")), QStringLiteral("secret") + Blanks);
    } catch (const PassphraseCipherError& e) {
        EXPECT_FALSE(QString::fromStdString(e.what()).contains(QStringLiteral("secret")));
    }
}

} // namespace
} // namespace pardex
