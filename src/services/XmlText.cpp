/*
 * Decodes percent-escaped form values into text and cuts the XML out of form-post bodies. Decoding
 * works by feeding each byte to Utf8Reader, which appends finished characters to the output string
 * it holds by reference. XmlDeclareUtf8 adds an encoding to bare declarations. FormatXml parses
 * through XmlDocument, indents the result and then applies XmlDeclareUtf8.
 */
#include "services/XmlText.h"

#include "services/XmlDocument.h"

namespace pardex {

namespace {

// Gives the value of one hexadecimal digit in either case, 0 to 15; any other character gives -1,
// which callers test with >= 0 before using the value.
int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Reads bytes as UTF-8: a lead byte announces 1 to 5 continuation bytes, and the character is
// appended when its last continuation byte has arrived. Stray continuation bytes are dropped.
class Utf8Reader {
public:
    explicit Utf8Reader(QString& out)
        : m_out(out)
    {
    }

    void Byte(unsigned char b)
    {
        // An ASCII byte cuts off any unfinished sequence, so "%C3" followed by "A" yields just
        // "A".
        if (b < 0x80) {
            m_remaining = 0;
            m_out += QChar(b);
        } else if ((b & 0xC0) == 0x80) {
            if (m_remaining == 0)
                return;
            // Each continuation byte shifts in six payload bits. For C3 A9, Start keeps 0x03, then
            // (0x03 << 6) | 0x29 gives 0xE9, which is "é".
            m_code = (m_code << 6) | (b & 0x3F);
            if (--m_remaining == 0)
                Append(m_code);
        } else if ((b & 0xE0) == 0xC0) {
            Start(b & 0x1F, 1);
        } else if ((b & 0xF0) == 0xE0) {
            Start(b & 0x0F, 2);
        } else if ((b & 0xF8) == 0xF0) {
            Start(b & 0x07, 3);
        } else if ((b & 0xFC) == 0xF8) {
            Start(b & 0x03, 4);
        } else if ((b & 0xFE) == 0xFC) {
            Start(b & 0x01, 5);
        } else {
            // Bytes 0xFE and 0xFF start nothing and abandon an open sequence.
            m_remaining = 0;
        }
    }

    // A character that did not come from an escape ends any open sequence.
    void Char(QChar c)
    {
        m_remaining = 0;
        m_out += c;
    }

private:
    void Start(char32_t bits, int continuation)
    {
        m_code = bits;
        m_remaining = continuation;
    }
    void Append(char32_t code)
    {
        // Code points beyond Unicode (from 5- and 6-byte forms) and surrogates have no character.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return;
        m_out += QString::fromUcs4(&code, 1);
    }

    QString& m_out;
    char32_t m_code = 0;
    int m_remaining = 0;
};

} // namespace

// Only exact matches of the four bare declarations are rewritten. A declaration that already names
// an encoding, or uses other spacing, is left as it is.
QString XmlDeclareUtf8(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("<?xml version=\"1.0\"?>"), QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    out.replace(
        QLatin1String("<?xml version=\"1.0\" ?>"), QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\" ?>"));
    out.replace(QLatin1String("<?xml version='1.0'?>"), QLatin1String("<?xml version='1.0' encoding='utf-8'?>"));
    out.replace(QLatin1String("<?xml version='1.0' ?>"), QLatin1String("<?xml version='1.0' encoding='utf-8' ?>"));
    return out;
}

bool IsXmlText(const QString& text)
{
    return text.startsWith(QLatin1String("<?xml"));
}

QString UnescapePercent(const QString& input)
{
    QString text = input;
    const qsizetype first = text.indexOf(QLatin1Char('%'));
    // Only the first "%" is checked. "%253C" turns into "%3C" and then decodes to "<".
    if (first >= 0 && QStringView(text).mid(first, 5) == QLatin1String("%253C"))
        text.replace(QLatin1String("%25"), QLatin1String("%"));

    QString out;
    out.reserve(text.size());
    Utf8Reader reader(out);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A "%" needs two hex digits after it inside the text; otherwise it passes on as the byte
        // for "%" itself.
        if (c == QLatin1Char('%') && i + 2 < text.size() && HexValue(text.at(i + 1)) >= 0
            && HexValue(text.at(i + 2)) >= 0) {
            reader.Byte(static_cast<unsigned char>(HexValue(text.at(i + 1)) * 16 + HexValue(text.at(i + 2))));
            i += 2;
        } else if (c == QLatin1Char('+')) {
            reader.Byte(' ');
        } else if (c.unicode() < 0x80) {
            reader.Byte(static_cast<unsigned char>(c.unicode()));
        } else {
            // Characters above ASCII are not bytes, so Char appends them directly and closes any
            // open sequence.
            reader.Char(c);
        }
    }
    return out;
}

QString PostBodyToXml(const QString& body)
{
    // "xmlParam=" is 9 characters, so mid(9) keeps exactly what follows it.
    if (body.startsWith(QLatin1String("xmlParam=")))
        return body.mid(9);
    const qsizetype at = body.indexOf(QLatin1String("contentxml=<?xml "));
    // "contentxml=" is 11 characters, so the result starts at "<?xml" and anything before the key
    // is dropped.
    if (at >= 0)
        return body.mid(at + 11);
    return body;
}

FormatXmlResult FormatXml(const QString& text)
{
    FormatXmlResult result;
    const auto doc = XmlDocument::ParseText(text, false);
    // On a parse failure Ok stays false and Text stays empty; only Error is set.
    if (!doc) {
        result.Error = QStringLiteral("Error while formatting XML: ")
            + QStringLiteral("the text is not well-formed XML or declares a DTD");
        return result;
    }
    result.Ok = true;
    result.Text = XmlDeclareUtf8(doc->ToIndentedText());
    return result;
}

QString VariantBytesToText(const QByteArray& bytes)
{
    // An empty array gives a null QString.
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

} // namespace pardex
