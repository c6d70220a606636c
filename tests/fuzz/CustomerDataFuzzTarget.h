#pragma once
// One input of the customer-data fuzz target: the bytes of a customer file go through every
// reader (sectioned file, typed values, expiry check, markers, deciphering, Text64) and through the
// encipher command, whose result must read back to the values of the plain file. Used by the
// deterministic fuzz test of tests/customerdata and by the libFuzzer program of this folder.

#include "customerdata/CustomerFiles.h"
#include "customerdata/FileEncryption.h"
#include "customerdata/ValueSyntax.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace pardex::test {

inline CipherKeys FuzzKeys(bool internalUser, std::optional<qint64> dealer = std::nullopt)
{
    CipherKeys k;
    k.UserKey = 1534;
    k.DomainKey = 8072;
    k.EverybodyKey = 5821;
    k.InternalKey = 7394;
    k.DealerKey = dealer;
    k.InternalUser = internalUser;
    return k;
}

// The values a reader takes from a file's data section.
inline QStringList FuzzReadBack(const SectionedFile& f, const CipherKeys& keys, const AnsiCodePage& cp)
{
    const CipherMarkers markers = CipherMarkers::Read(f);
    QStringList values;
    if (f.HasSection(u"Additional_Products")) {
        const auto key = ProductLineKey(markers, keys);
        for (const QString& line : f.ReadSectionValues(u"Additional_Products")) {
            const QString plain = DecipherProductLine(key, line, cp);
            DataFields(plain).Field(8);
            values.append(plain);
        }
        return values;
    }
    const auto cipher = InformationCipher(markers, keys);
    for (const KeyedEntry& e : f.KeyedEntries(u"Additional_Information"))
        values.append(e.Key + QLatin1Char('=') + DecipherInformationValue(cipher, e.Key, e.Value, cp));
    return values;
}

// Returns a description of the first broken invariant, or nullopt. Crashes and sanitizer reports
// are the other findings.
inline std::optional<std::string> FuzzCustomerData(const unsigned char* data, size_t size)
{
    const AnsiCodePage cp;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SectionedFile f = SectionedFile::Parse(bytes, QStringLiteral("/fuzz/AdditionalInformation1.txt"), cp);

    for (const Section& section : f.Sections()) {
        if (f.FindSection(section.Name) != &section)
            return "a section is not found by its own name";
        f.ReadSectionValues(section.Name);
        f.KeyedEntries(section.Name);
        for (const SectionLine& line : section.Lines) {
            if (line.LineNumber < 1)
                return "a line without line number";
            if (!line.IsKeyed()) {
                DataFields(line.Text).Field(3);
                continue;
            }
            const QString key = line.Key().toString();
            if (f.FindKey(section.Name, key) == nullptr)
                return "a key is not found";
            f.ReadString(section.Name, key);
            f.ReadInteger(section.Name, key, 0);
            f.ReadBool(section.Name, key, false);
            try {
                f.ReadColour(section.Name, key, QStringLiteral("#FFFFFF"));
            } catch (const ConversionError&) {
            }
            try {
                f.ReadDate(section.Name, key);
            } catch (const ConversionError&) {
            }
            if (const auto rgb = ParseColour(line.Value()); rgb && (rgb->size() != 7 || !rgb->startsWith(u'#')))
                return "a colour that is not #RRGGBB";
            Text64Decode(line.Value());
        }
    }
    CheckExpiry(f, QStringLiteral("/fuzz"), QDate(2023, 1, 1));

    // Deciphering with every reading context.
    for (const CipherKeys& keys : {FuzzKeys(false), FuzzKeys(true), FuzzKeys(false, 12345)})
        FuzzReadBack(f, keys, cp);

    // The encipher command: a success must read back to the plain values; a failure is an error.
    const DecodedText decoded = DecodeTextFile(bytes, cp);
    const EncryptRequest requests[] = {{EncryptAudience::Everybody, 0}, {EncryptAudience::Internal, 0},
        {EncryptAudience::SingleUser, 1534}, {EncryptAudience::UserDomain, 8072}};
    const CipherKeys readers[] = {FuzzKeys(false), FuzzKeys(true), FuzzKeys(false), FuzzKeys(false)};
    const QStringList plain = FuzzReadBack(SectionedFile::ParseText(decoded.Text), FuzzKeys(true), cp);
    for (size_t i = 0; i < std::size(requests); ++i) {
        try {
            const EncryptedText out = EncryptCustomerText(decoded.Text, requests[i], FuzzKeys(true), cp);
            const SectionedFile enciphered = SectionedFile::ParseText(out.Text);
            if (!CipherMarkers::Read(enciphered).Any())
                return "the enciphered file has no marker";
            if (FuzzReadBack(enciphered, readers[i], cp) != plain)
                return "the enciphered file reads back to other values (audience " + std::to_string(i) + ")";
        } catch (const EncryptError&) {
        }
    }
    return std::nullopt;
}

} // namespace pardex::test
