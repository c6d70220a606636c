#pragma once
// Text files of customers and dealers: encoding by byte-order mark, the ANSI code page, the line
// rules and the trimming rule shared by every customer data file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pardex {

// How a text file's bytes are encoded, decided by its byte-order mark.
enum class TextFileEncoding {
    Ansi, // no mark: the configured ANSI code page
    Utf8Bom, // EF BB BF
    Utf16LeBom, // FF FE
    Utf16BeBom, // FE FF
};

// "ansi", "utf-8-bom", "utf-16le-bom", "utf-16be-bom": the names used in listings and JSON.
QString TextFileEncodingName(TextFileEncoding encoding);

// The code page used for files without byte-order mark and for enciphered values. Windows-1252
// is built in (every byte maps to one character and back, as on Windows); any other name is
// handed to Qt's converters. An unknown name falls back to Windows-1252.
class AnsiCodePage {
public:
    AnsiCodePage(); // Windows-1252
    explicit AnsiCodePage(const QString& name);

    // The code page of the site settings in force.
    static AnsiCodePage Configured();

    const QString& Name() const { return m_name; }
    QString Decode(QByteArrayView bytes) const;
    // The bytes of text, or nullopt when a character has no byte in this code page.
    std::optional<QByteArray> Encode(QStringView text) const;

private:
    QString m_name;
    bool m_builtin1252 = true;
};

struct DecodedText {
    QString Text; // without the byte-order mark
    TextFileEncoding Encoding = TextFileEncoding::Ansi;
};

// Decodes a file's bytes by its byte-order mark; without a mark the code page is used.
DecodedText DecodeTextFile(QByteArrayView bytes, const AnsiCodePage& codePage);
// Encodes text in the given encoding, with its byte-order mark. nullopt when the code page
// cannot represent a character (only possible for Ansi).
std::optional<QByteArray> EncodeTextFile(QStringView text, TextFileEncoding encoding, const AnsiCodePage& codePage);

// Splits text into lines at CR, LF or CR LF. A final line without terminator is a line; a final
// terminator adds no empty line.
QStringList SplitLines(QStringView text);

// One line and the terminator that ended it ("\r\n", "\n", "\r" or empty for the last line), so a
// file can be rewritten with every untouched byte in place.
struct RawLine {
    QString Text;
    QString Terminator;
};
QList<RawLine> SplitRawLines(QStringView text);
QString JoinRawLines(const QList<RawLine>& lines);

// Removes leading and trailing blanks: every character up to U+0020 (space, tab, control
// characters). Other spaces such as U+00A0 belong to the text.
QStringView TrimBlanks(QStringView text);

} // namespace pardex
