#pragma once
// Text functions around XML request and reply bodies (also used by the embedded sales-platform
// browser, which receives form posts carrying XML).

#include <QByteArray>
#include <QString>

namespace pardex {

// Adds encoding="utf-8" (encoding='utf-8' in the single-quoted forms) to every declaration
// <?xml version="1.0"?> and <?xml version="1.0" ?> and their single-quoted forms.
QString XmlDeclareUtf8(const QString& text);

// True when the text begins with "<?xml".
bool IsXmlText(const QString& text);

// Decodes a form value: when the five characters from the first "%" are "%253C" (a doubly
// escaped "<"), every "%25" first becomes "%". Then "%" with two hexadecimal digits gives one
// byte, "+" a blank, every other character stands for itself; the bytes are read as UTF-8.
QString UnescapePercent(const QString& text);

// A body beginning with "xmlParam=" loses those 9 characters; a body containing
// "contentxml=<?xml " is cut to start at its "<?xml"; any other body is returned unchanged.
QString PostBodyToXml(const QString& body);

struct FormatXmlResult {
    bool Ok = false;
    QString Text; // the indented XML when Ok
    QString Error; // the message to show when not Ok, titled FormatXmlErrorTitle
};
inline constexpr const char* FormatXmlErrorTitle = "Exception";

// Indents the XML and applies XmlDeclareUtf8. Text that is not well-formed gives the message
// "Error while formatting XML: " + the reason.
FormatXmlResult FormatXml(const QString& text);

// The text of a byte-array reply (UTF-8); an empty array gives an empty string.
QString VariantBytesToText(const QByteArray& bytes);

} // namespace pardex
