// The line cipher, Text64, the line keys and the key derivation.

#include "customerdata/LineCipher.h"

#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Each int is stored as one char, so values such as 0x9C fit without a signed-char literal.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

TEST(LineCipher, KnownBytes)
{
    // By hand: 'A' ^ 0x12 = 0x53; K = ((0x53 + 0x1234) * 52845 + 22719) mod 65536 = 0xDE3A;
    // 'B' ^ 0xDE = 0x9C.
    EXPECT_EQ(LineCipher("AB", 0x1234, CipherDirection::Encipher), Bytes({0x53, 0x9C}));
    // The key update uses the enciphered byte (0x53), which the decipher side has as its input, so
    // both directions step the key alike.
    EXPECT_EQ(LineCipher(Bytes({0x53, 0x9C}), 0x1234, CipherDirection::Decipher), QByteArray("AB"));
}

TEST(LineCipher, KeyZeroLeavesTheFirstByteUnchanged)
{
    // The first byte is XORed with the key's high byte, which is zero here. The later bytes still
    // change because the key update adds constants.
    const QByteArray out = LineCipher("Hello", 0, CipherDirection::Encipher);
    EXPECT_EQ(out[0], 'H');
    EXPECT_NE(out.mid(1), QByteArray("ello"));
    // Keys below 256 have a zero high byte as well.
    EXPECT_EQ(LineCipher("Hello", 255, CipherDirection::Encipher)[0], 'H');
}

TEST(LineCipher, DecipherInvertsEncipherForAnyKeyAndBytes)
{
    // The seed is fixed, so the run is repeatable. Lengths from 0 to 63 include the empty line and
    // every short last group of Text64.
    QRandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(random.bounded(0, 64), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        const auto key = quint16(random.bounded(65536));
        const QByteArray enciphered = LineCipher(bytes, key, CipherDirection::Encipher);
        EXPECT_EQ(LineCipher(enciphered, key, CipherDirection::Decipher), bytes);
        // Enciphered bytes must also pass through Text64 unchanged, since that is how they are
        // stored in a text line.
        const QString text = Text64Encode(enciphered);
        EXPECT_TRUE(IsText64(text));
        EXPECT_EQ(Text64Decode(text), enciphered);
    }
}

TEST(Text64, AlphabetIsSafeInEveryLine)
{
    // Sixty-four distinct symbols, none of them '=', ';', '[' or a line break, so an enciphered
    // value fits in a key=value line. Index 64 is the terminating NUL.
    QSet<char> seen;
    for (int i = 0; i < 64; ++i) {
        const char c = Text64Alphabet[i];
        seen.insert(c);
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            << c;
    }
    EXPECT_EQ(seen.size(), 64);
    EXPECT_EQ(Text64Alphabet[64], '\0');
}

TEST(Text64, DigitsFromTheLowestAndShortGroups)
{
    const auto sym = [](int digit) { return QLatin1Char(Text64Alphabet[digit]); };
    const auto text = [&](std::initializer_list<int> digits) {
        QString s;
        for (int d : digits)
            s.append(sym(d));
        return s;
    };
    // Three bytes form v little-endian and give four 6-bit digits, lowest first. A short last
    // group gives one digit more than it has bytes. Example: {1,2,3} gives v = 1 + 2*256 + 3*65536
    // = 197121 = 1 + 8*64 + 48*4096, so the digits are 1, 8, 48, 0.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray(), QString()}, {Bytes({0}), text({0, 0})}, {Bytes({1}), text({1, 0})},
        {Bytes({64}), text({0, 1})}, // v = 64: digits 0, 1
        {Bytes({0xFF, 0x01}), text({63, 7, 0})}, // v = 511: 63, 7, 0
        {Bytes({0, 0, 0}), text({0, 0, 0, 0})}, {Bytes({0xFF, 0xFF, 0xFF}), text({63, 63, 63, 63})},
        {Bytes({0, 0, 0x40}), text({0, 0, 0, 16})}, // v = 0x400000 = 16 * 262144
        {Bytes({1, 2, 3, 4}), text({1, 8, 48, 0, 4, 0})}, // v = 197121, then v = 4
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text64Encode(c.bytes), c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(Text64Decode(c.text), c.bytes) << c.bytes.toHex().toStdString();
    }
}

TEST(Text64, DamagedTextNeverFails)
{
    // IsText64 rejects a foreign character, but decoding does not. For "12,50 €", seven symbols
    // make one full group of three bytes plus three symbols giving two bytes, five in all.
    EXPECT_FALSE(IsText64(u"ab=c"));
    EXPECT_EQ(Text64Decode(u"x").size(), 0); // one symbol left over is dropped
    EXPECT_EQ(Text64Decode(u"12,50 \u20AC").size(), 5); // foreign characters count as digit 0
}

TEST(LineCipher, EncipherLineRoundTripsInTheCodePage)
{
    const AnsiCodePage cp;
    for (const QString& text :
        {QStringLiteral("12,50 \u20AC"), QStringLiteral("Gr\u00FC\u00DFe; a=b [x]"), QString(), QStringLiteral("x")}) {
        // The text is converted to the code page, enciphered and Text64-encoded. Windows-1252
        // holds '€', 'ü' and 'ß', so these succeed.
        const auto enciphered = EncipherLine(text, 4711, cp);
        ASSERT_TRUE(enciphered.has_value());
        EXPECT_TRUE(IsText64(*enciphered));
        EXPECT_EQ(DecipherLine(*enciphered, 4711, cp), text);
        if (!text.isEmpty()) {
            EXPECT_NE(DecipherLine(*enciphered, 4711 + 256, cp), text); // another high byte
        }
    }
    // No value is returned when a character has no byte in the code page.
    EXPECT_FALSE(EncipherLine(u"\u0141\u00F3d\u017A", 1, cp).has_value()); // not in Windows-1252
}

TEST(LineKeys, PartNoOffset)
{
    // For n >= 1, n-1 is rounded down to a multiple of 9. For example, 163489 gives 163488 / 9 =
    // 18165, and 18165 * 9 = 163485.
    const struct {
        qint64 n;
        qint64 offset;
    } cases[] = {
        {0, 0},
        {1, 0},
        {5, 0},
        {9, 0},
        {10, 9},
        {18, 9},
        {19, 18},
        {163489, 163485},
        {-1, 2},
        {-5, 10}, // |(|n| - 1) mod 9 - n + 1|
        {2147483647, 2147483646},
        {-2147483648LL, 2147483650LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartNoOffset(c.n), c.offset) << c.n;
    for (qint64 n = 1; n < 1000; ++n)
        EXPECT_EQ(PartNoOffset(n), 9 * ((n - 1) / 9)) << n;
}

TEST(LineKeys, LineKeyWrapsAt16Bits)
{
    // LineKey adds PartNoOffset to the base mod 65536. For example, 65535 + 9 = 65544 wraps to 8.
    // Part numbers 1 to 9 leave the base unchanged.
    EXPECT_EQ(LineKey(1234, 5), 1234);
    EXPECT_EQ(LineKey(1234, 10), 1243);
    EXPECT_EQ(LineKey(65535, 10), 8);
    EXPECT_EQ(LineKey(12345678, 1), quint16(12345678 % 65536));
    // KeyFromNumber keeps the low 16 bits, so -1 becomes 65535.
    EXPECT_EQ(KeyFromNumber(-1), 65535);
    EXPECT_EQ(KeyFromNumber(70000), 70000 - 65536);
}

TEST(KeyDerivation, DigitsOfTheShiftedSum)
{
    // "ab": 97 + (98 << 8) = 25185.
    EXPECT_EQ(DeriveKeyDigits(u"ab", {1, 3, 4, 5}), 2185);
    // The digits at positions 1, 3, 5 and 2 of 25185 are 2, 1, 5 and 5.
    EXPECT_EQ(DeriveKeyDigits(u"ab", {1, 3, 5, 2}), 2155);
    // The fifth character shifts by 32 mod 32 = 0; the fourth loses the bits above bit 31:
    // 0x1234 << 24 keeps 0x34000000.
    const QString text = QStringLiteral("\u0001\u0000\u0000\u1234\u0002");
    const quint64 h = 1 + 0x34000000ull + 2;
    const QByteArray digits = QByteArray::number(h);
    EXPECT_EQ(DeriveKeyDigits(text, {1, 3, 4, 5}),
        (digits[0] - '0') * 1000 + (digits[2] - '0') * 100 + (digits[3] - '0') * 10 + (digits[4] - '0'));
    // Fewer than five digits: no key.
    EXPECT_EQ(DeriveKeyDigits(u"a", {1, 3, 4, 5}), std::nullopt);
    EXPECT_EQ(DeriveKeyDigits(u"", {1, 3, 4, 5}), std::nullopt);
    // The sum is 64 bits wide: many characters do not wrap.
    const QString longName(600, QChar(0xFFFF));
    const auto key = DeriveKeyDigits(longName, {1, 3, 4, 5});
    ASSERT_TRUE(key.has_value());
    const quint64 each[4] = {0xFFFFull, 0xFFFF00ull, 0xFFFF0000ull, 0xFF000000ull};
    const QByteArray longDigits = QByteArray::number(150 * (each[0] + each[1] + each[2] + each[3]));
    EXPECT_EQ(*key, QByteArray(longDigits.mid(0, 1) + longDigits.mid(2, 3)).toInt());
}

TEST(KeyDerivation, UserAndDomainKeysWithFallbacks)
{
    // The user key uses digit positions 1, 3, 4, 5 and the domain key uses 1, 3, 5, 2, matching
    // the DeriveKeyDigits cases above.
    EXPECT_EQ(DeriveUserKey(u"ab", 3067), 2185);
    EXPECT_EQ(DeriveDomainKey(u"ab", 6152), 2155);
    // A name that yields no key falls back to the given number.
    EXPECT_EQ(DeriveUserKey(u"", 3067), 3067);
    EXPECT_EQ(DeriveDomainKey(u"x", 6152), 6152);
    // Real names give four-digit keys.
    for (const char* name : {"jsmith", "ORVEX", "Administrator", "m.m\xC3\xBCller"}) {
        const quint16 key = DeriveUserKey(QString::fromUtf8(name), 1);
        EXPECT_GE(key, 1000) << name;
        EXPECT_LE(key, 9999) << name;
    }
}

} // namespace
} // namespace pardex
