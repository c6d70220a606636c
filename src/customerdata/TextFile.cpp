/*
 * Converts file bytes to text and back, and supplies the line splitting and trimming used by the
 * customer data readers. DecodeTextFile picks the encoding from a byte-order mark and otherwise
 * uses an AnsiCodePage. EncodeTextFile writes the matching mark again, so text can be saved in the
 * encoding it was read in. AnsiCodePage converts Windows-1252 itself with a table for bytes
 * 0x80-0x9F and hands any other usable name to Qt's converters. SplitRawLines and JoinRawLines
 * keep each line's terminator, so joining the split lines gives back the same text.
 */
#include "customerdata/TextFile.h"

#include "base/SiteSettings.h"
#include "catalogue/CatalogueTable.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pardex {

namespace {

// Windows-1252 bytes 0x80-0x9F. The five bytes Windows leaves undefined map to the C1 control
// characters of the same value, as MultiByteToWideChar does, so every byte survives a round trip.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Matches the accepted spellings after trimming and lowercasing, so " CP1252 " counts.
bool Is1252Name(const QString& name)
{
    const QString n = name.trimmed().toLower();
    return n == QLatin1String("windows-1252") || n == QLatin1String("cp1252") || n == QLatin1String("1252");
}

// Reverses the built-in decoding. Characters below 0x80 and from 0xA0 to 0xFF map to the same
// byte, and others are searched in the table. -1 means the character has no byte.
int Cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString TextFileEncodingName(TextFileEncoding encoding)
{
    switch (encoding) {
    case TextFileEncoding::Ansi:
        return QStringLiteral("ansi");
    case TextFileEncoding::Utf8Bom:
        return QStringLiteral("utf-8-bom");
    case TextFileEncoding::Utf16LeBom:
        return QStringLiteral("utf-16le-bom");
    case TextFileEncoding::Utf16BeBom:
        return QStringLiteral("utf-16be-bom");
    }
    return {};
}

AnsiCodePage::AnsiCodePage()
    : m_name(QStringLiteral("windows-1252"))
{
}

// Delegates to the default first, so an empty, unknown or one-way name leaves the built-in
// Windows-1252. Another name is adopted, trimmed, only when Qt can both decode and encode it.
AnsiCodePage::AnsiCodePage(const QString& name)
    : AnsiCodePage()
{
    if (Is1252Name(name))
        return;
    const QByteArray latin = name.trimmed().toLatin1();
    if (QStringDecoder(latin.constData()).isValid() && QStringEncoder(latin.constData()).isValid()) {
        m_name = name.trimmed();
        m_builtin1252 = false;
    }
}

AnsiCodePage AnsiCodePage::Configured()
{
    return AnsiCodePage(SiteSettings::Current().AnsiCodePage);
}

// The built-in path maps one byte to one QChar, so the text is exactly as long as the input.
QString AnsiCodePage::Decode(QByteArrayView bytes) const
{
    if (!m_builtin1252) {
        QStringDecoder decoder(m_name.toLatin1().constData());
        return decoder.decode(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// Fails on the first character without a byte, or on any converter error, instead of substituting
// characters.
std::optional<QByteArray> AnsiCodePage::Encode(QStringView text) const
{
    if (!m_builtin1252) {
        QStringEncoder encoder(m_name.toLatin1().constData());
        QByteArray bytes = encoder.encode(text);
        if (encoder.hasError())
            return std::nullopt;
        return bytes;
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = Cp1252Byte(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        bytes[i] = char(b);
    }
    return bytes;
}

// Each mark is removed from the decoded text. Bytes without a mark go to the code page and are
// reported as Ansi.
DecodedText DecodeTextFile(QByteArrayView bytes, const AnsiCodePage& codePage)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QString::fromUtf8(bytes.sliced(3)), TextFileEncoding::Utf8Bom};
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringConverter::Utf16LE);
        return {decoder.decode(bytes.sliced(2)), TextFileEncoding::Utf16LeBom};
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringConverter::Utf16BE);
        return {decoder.decode(bytes.sliced(2)), TextFileEncoding::Utf16BeBom};
    }
    return {codePage.Decode(bytes), TextFileEncoding::Ansi};
}

// All four encodings return inside the switch; the final nullopt is reached only by a value
// outside the enum.
std::optional<QByteArray> EncodeTextFile(QStringView text, TextFileEncoding encoding, const AnsiCodePage& codePage)
{
    switch (encoding) {
    case TextFileEncoding::Ansi:
        return codePage.Encode(text);
    case TextFileEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextFileEncoding::Utf16LeBom: {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
    }
    case TextFileEncoding::Utf16BeBom: {
        QStringEncoder encoder(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(encoder.encode(text));
    }
    }
    return std::nullopt;
}

// "a\r\nb\n" gives {"a","\r\n"} and {"b","\n"}, and "a\nb" ends with {"b",""}. Empty text gives an
// empty list.
QList<RawLine> SplitRawLines(QStringView text)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const bool crlf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
        lines.append({text.mid(start, i - start).toString(), crlf ? QStringLiteral("\r\n") : QString(c)});
        if (crlf)
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append({text.mid(start).toString(), QString()});
    return lines;
}

// Reserves the exact total length first, then appends each line with its own terminator.
QString JoinRawLines(const QList<RawLine>& lines)
{
    QString text;
    qsizetype size = 0;
    for (const RawLine& l : lines)
        size += l.Text.size() + l.Terminator.size();
    text.reserve(size);
    for (const RawLine& l : lines) {
        text += l.Text;
        text += l.Terminator;
    }
    return text;
}

QStringList SplitLines(QStringView text)
{
    // The same line rule as the catalogue tables.
    return SplitTableLines(text);
}

// Everything up to and including U+0020 counts as blank, so "\t x \r" gives "x" and an all-blank
// text gives an empty view. The result is a view into the argument, so that text must outlive it.
QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace pardex
