/*
 * Percent-encodes text for web addresses and form bodies. UrlEncode works on UTF-16 characters and
 * FormEncode on UTF-8 bytes; both write escapes through AppendEscape.
 */
#include "services/UrlEncoding.h"

namespace pardex {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendEscape(QString& out, unsigned char byte)
{
    out += QLatin1Char('%');
    // Writes the high nibble, then the low nibble: 0xE4 gives "%E4".
    out += QLatin1Char(Hex[byte >> 4]);
    out += QLatin1Char(Hex[byte & 0x0F]);
}

bool IsAsciiAlnum(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

QString UrlEncode(const QString& text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (IsAsciiAlnum(u) || u == '-' || u == '.' || u == '_' || u == '~') {
            out += c;
        } else if (u <= 0xFF) {
            AppendEscape(out, static_cast<unsigned char>(u));
        } else {
            // A surrogate pair is encoded as one character.
            const qsizetype length
                = (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
            // Example: "€" (U+20AC) becomes "%E2%82%AC".
            for (const char byte : text.mid(i, length).toUtf8())
                AppendEscape(out, static_cast<unsigned char>(byte));
            // Skips the low surrogate that was already encoded.
            i += length - 1;
        }
    }
    return out;
}

QString FormEncode(const QString& text)
{
    QString out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() * 3);
    // Works on UTF-8 bytes, so "ä" becomes "%C3%A4" here.
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiAlnum(byte) || c == '!' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '-' || c == '.'
            || c == '_' || c == '~')
            out += QLatin1Char(c);
        else if (c == ' ')
            out += QLatin1Char('+');
        else
            AppendEscape(out, byte);
    }
    return out;
}

} // namespace pardex
