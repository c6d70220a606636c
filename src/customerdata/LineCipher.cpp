/*
 * Implements the line cipher of customer data values: a key-stream XOR over bytes, the Text64
 * symbol encoding, and 16-bit keys made from part numbers, entered numbers or names. EncipherLine
 * runs text through the code page, LineCipher and Text64Encode, and DecipherLine runs the reverse
 * chain. LineKey adds PartNoOffset to a base and cuts the sum to 16 bits with KeyFromNumber.
 * DeriveUserKey and DeriveDomainKey pick digits through DeriveKeyDigits and use their fallback
 * when it yields nothing.
 */
#include "customerdata/LineCipher.h"

#include <array>
#include <cstdlib>

namespace pardex {

namespace {

// Builds a table from character code to symbol index at compile time; every code not in
// Text64Alphabet keeps -1, which SymbolValue and IsText64 read as "not a symbol".
constexpr std::array<signed char, 128> MakeInverse()
{
    std::array<signed char, 128> inverse {};
    for (auto& v : inverse)
        v = -1;
    for (int i = 0; i < 64; ++i)
        inverse[static_cast<unsigned char>(Text64Alphabet[i])] = static_cast<signed char>(i);
    return inverse;
}

int SymbolValue(QChar c)
{
    static constexpr std::array<signed char, 128> inverse = MakeInverse();
    // Characters at or above 128 lie outside the table and count as not a symbol.
    return c.unicode() < 128 ? inverse[c.unicode()] : -1;
}

} // namespace

QByteArray LineCipher(QByteArrayView bytes, quint16 key, CipherDirection direction)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    quint32 k = key;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<quint8>(bytes[i]);
        const auto o = static_cast<quint8>(b ^ (k >> 8));
        out[i] = static_cast<char>(o);
        // Both directions must feed the same byte into the key update, the enciphered one: the
        // output when enciphering, the input when deciphering. With k below 65536 and c at most
        // 255, (c + k) * 52845 + 22719 stays below 2^32, so the 32-bit arithmetic never wraps
        // before the mask.
        const quint32 c = direction == CipherDirection::Encipher ? o : b;
        k = ((c + k) * 52845u + 22719u) & 0xFFFFu;
    }
    return out;
}

QString Text64Encode(QByteArrayView bytes)
{
    QString text;
    // Three bytes give four symbols and a last group of one or two bytes gives two or three; the
    // reserve rounds up to whole groups, e.g. 4 bytes reserve 8 and produce 6 symbols.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const qsizetype group = std::min<qsizetype>(3, bytes.size() - i);
        quint32 v = 0;
        for (qsizetype j = 0; j < group; ++j)
            v |= quint32(static_cast<quint8>(bytes[i + j])) << (8 * j);
        for (qsizetype s = 0; s < group + 1; ++s)
            text.append(QLatin1Char(Text64Alphabet[(v >> (6 * s)) & 63]));
    }
    return text;
}

QByteArray Text64Decode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const qsizetype symbols = std::min<qsizetype>(4, text.size() - i);
        // A group of s symbols yields s - 1 bytes, e.g. 6 symbols give 3 + 1 bytes; a lone
        // leftover symbol carries fewer than 8 bits and is dropped.
        if (symbols < 2)
            break;
        quint32 v = 0;
        for (qsizetype s = 0; s < symbols; ++s)
            v |= quint32(std::max(0, SymbolValue(text[i + s]))) << (6 * s);
        for (qsizetype j = 0; j < symbols - 1; ++j)
            bytes.append(static_cast<char>((v >> (8 * j)) & 0xFF));
    }
    return bytes;
}

bool IsText64(QStringView text)
{
    for (QChar c : text)
        if (SymbolValue(c) < 0)
            return false;
    return true;
}

std::optional<QString> EncipherLine(QStringView text, quint16 key, const AnsiCodePage& codePage)
{
    const auto bytes = codePage.Encode(text);
    if (!bytes)
        return std::nullopt;
    return Text64Encode(LineCipher(*bytes, key, CipherDirection::Encipher));
}

QString DecipherLine(QStringView text, quint16 key, const AnsiCodePage& codePage)
{
    return codePage.Decode(LineCipher(Text64Decode(text), key, CipherDirection::Decipher));
}

qint64 PartNoOffset(qint64 n)
{
    // Part numbers are 32-bit; the 64-bit arithmetic keeps |n| of the smallest one exact.
    const qint64 a = (n < 0 ? -n : n) - 1;
    // Worked values: n = 10 gives a = 9 and |0 - 10 + 1| = 9; n = 5 gives |4 - 5 + 1| = 0; n = -3
    // gives a = 2 and |2 + 3 + 1| = 6.
    return std::llabs(a % 9 - n + 1);
}

quint16 KeyFromNumber(qint64 number)
{
    // Negative numbers wrap through the unsigned cast, so -1 gives 65535; larger numbers keep only
    // their low 16 bits, e.g. 70000 gives 4464.
    return static_cast<quint16>(static_cast<quint64>(number) & 0xFFFFu);
}

quint16 LineKey(qint64 base, qint64 partNo)
{
    return KeyFromNumber(PartNoOffset(partNo) + base);
}

std::optional<int> DeriveKeyDigits(QStringView text, std::initializer_list<int> positions)
{
    quint64 h = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        h += quint32(quint32(text[i].unicode()) << ((8 * i) % 32));
    const QByteArray digits = QByteArray::number(h);
    // A short text gives a short sum: the single character "A" gives H = 65, two digits only, so
    // the caller's fallback key is used.
    if (digits.size() < 5)
        return std::nullopt;
    int value = 0;
    for (int p : positions) {
        if (p < 1 || p > digits.size())
            return std::nullopt;
        value = value * 10 + (digits[p - 1] - '0');
    }
    return value;
}

quint16 DeriveUserKey(QStringView userName, quint16 fallback)
{
    const auto key = DeriveKeyDigits(userName, {1, 3, 4, 5});
    // Four digits give at most 9999, so the cast to 16 bits loses nothing.
    return key ? quint16(*key) : fallback;
}

quint16 DeriveDomainKey(QStringView userDomain, quint16 fallback)
{
    const auto key = DeriveKeyDigits(userDomain, {1, 3, 5, 2});
    return key ? quint16(*key) : fallback;
}

} // namespace pardex
