#pragma once
// The four commands that encipher a customer file for an audience: one user, the users of one
// domain, everybody, or the maker's internal users (in a dealer edition: the dealer's customers).
//
// A command finds the data section ("[Additional_Information]", or "[Additional_Products]" which
// switches to product mode), writes the audience's marker into the section "Settings" and enciphers
// the section's data lines: in product mode each whole line with the product key, otherwise the
// value of each line n=value with the line key of part number n. Empty and comment lines stay as
// they are, and so does every other section. The rewritten file keeps its encoding, byte-order mark
// and line breaks. Any error leaves the file unchanged; success replaces it atomically.

#include "customerdata/CipherKeys.h"
#include "customerdata/SectionedFile.h"

#include <QString>

#include <optional>

namespace pardex {

enum class EncryptAudience {
    SingleUser, // "Encrypt TXT for single User ID": the entered user ID, marker "CryptedX"
    UserDomain, // "Encrypt TXT for User Domain D-": the entered domain ID, marker "DCryptedX"
    Everybody, // "Encrypt TXT for EVERYBODY": EverybodyKey, marker "ECryptedX"
    Internal, // "Encrypt TXT for Orvex internal use" / dealer: InternalKey or DealerKey, "FCryptedX"
};

// The command's caption; in a dealer edition the internal command reads "Encrypt TXT file for
// customers of" + the dealer label's text.
QString EncryptCommandCaption(EncryptAudience audience, const std::optional<QString>& dealerLabel = std::nullopt);
// The question asked for the number, empty for the audiences without one.
QString EncryptCommandPrompt(EncryptAudience audience);
// The marker the command writes: "CryptedX", "DCryptedX", "ECryptedX", "FCryptedX".
QString EncryptMarker(EncryptAudience audience);
bool EncryptNeedsNumber(EncryptAudience audience);

// The entered user or domain ID as a key number; a ConversionError when it is not an integer.
qint64 ParseEnteredKeyNumber(QStringView text);

// A command that cannot be carried out; the file was not changed. LineNumber is the line of the
// file at fault, 0 when the fault is not in one line.
class EncryptError : public CustomerDataError {
public:
    EncryptError(int lineNumber, QString message);
    int LineNumber() const { return m_lineNumber; }
    const QString& Message() const { return m_message; }

private:
    int m_lineNumber;
    QString m_message;
};

struct EncryptRequest {
    EncryptAudience Audience = EncryptAudience::Everybody;
    qint64 Number = 0; // the entered user or domain ID (SingleUser, UserDomain)
};

struct EncryptResult {
    QString Marker; // the marker written
    bool ProductMode = false; // the file has "[Additional_Products]"
    int LinesEnciphered = 0;
};

// Enciphers the text of a customer file; returns the new text. Throws EncryptError.
struct EncryptedText {
    QString Text;
    EncryptResult Result;
};
EncryptedText EncryptCustomerText(
    QStringView text, const EncryptRequest& request, const CipherKeys& keys, const AnsiCodePage& codePage);

// Enciphers a file in place; throws EncryptError (the file is then unchanged) or CustomerDataError
// when the file cannot be read or written.
EncryptResult EncryptCustomerFile(const QString& filePath, const EncryptRequest& request, const CipherKeys& keys,
    const AnsiCodePage& codePage = AnsiCodePage::Configured());

} // namespace pardex
