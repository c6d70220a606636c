// The four encipher commands: what they write, that the result reads back to the same values, and
// that a failing command leaves the file as it was.

#include "customerdata/FileEncryption.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Builds one fixed set of cipher keys. Only the internal-user flag and the optional dealer key
// vary, so every test reads back with the same user, domain, everybody and internal keys that the
// command enciphered with.
CipherKeys Keys(bool internalUser = true, std::optional<qint64> dealer = std::nullopt)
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

// The values a reader takes from the data section: deciphered information values by key, or the
// deciphered product lines.
QStringList ReadBack(const QString& text, const CipherKeys& keys)
{
    const AnsiCodePage cp;
    const SectionedFile f = SectionedFile::ParseText(text);
    const CipherMarkers markers = CipherMarkers::Read(f);
    QStringList values;
    // A file that has an Additional_Products section is read as product lines only, and any
    // information entries are ignored. Each product line is deciphered whole with one key taken
    // from the markers.
    if (f.HasSection(u"Additional_Products")) {
        const auto key = ProductLineKey(markers, keys);
        for (const QString& line : f.ReadSectionValues(u"Additional_Products"))
            values.append(DecipherProductLine(key, line, cp));
        return values;
    }
    // Each value is returned as "key=value", so a value that moved to another part number shows up
    // as a mismatch and not as an equal list.
    const auto cipher = InformationCipher(markers, keys);
    for (const KeyedEntry& e : f.KeyedEntries(u"Additional_Information"))
        values.append(e.Key + QLatin1Char('=') + DecipherInformationValue(cipher, e.Key, e.Value, cp));
    return values;
}

// Covers blanks around '=', the Euro sign, a comment that looks like an entry, a line without '=',
// a hex-looking key, a blank line and an empty value. Lines end in CR LF.
const QString Information = QStringLiteral("; Prices for plant 7\r\n"
                                           "[Settings]\r\n"
                                           "AdditionalInformationDescription = Price\r\n"
                                           "\r\n"
                                           "[Additional_Information]\r\n"
                                           "163489 = 12,50 \u20AC\r\n"
                                           "; 8100554=not a value\r\n"
                                           "8100554=3.20\r\n"
                                           "a part number without value\r\n"
                                           "0x10=hex key\r\n"
                                           "\r\n"
                                           "99=\r\n");

// Uses LF line ends. It also has a comment line and product lines holding ';', '|' and umlauts,
// all of which must go through the whole-line cipher.
const QString Products = QStringLiteral("[Settings]\n"
                                        "Description=Our kits\n"
                                        "[Additional_Products]\n"
                                        "-K1;KIT-1;Cylinder kit;;2;;;163489|2,8100554\n"
                                        "; a comment stays\n"
                                        "-K2;KIT-2;Valve kit \u00E4\u00F6\u00FC\n");

TEST(FileEncryption, EveryAudienceReadsBackToTheSameValues)
{
    // The number entered for SingleUser and UserDomain equals the UserKey and DomainKey of Keys().
    // This lets a reader holding only those keys decipher the result. Only the Internal case reads
    // as an internal user.
    const struct {
        EncryptAudience audience;
        qint64 number;
        CipherKeys readerKeys;
        const char* marker;
    } cases[] = {
        {EncryptAudience::Everybody, 0, Keys(false), "ECryptedX"},
        {EncryptAudience::Internal, 0, Keys(true), "FCryptedX"},
        {EncryptAudience::SingleUser, 1534, Keys(false), "CryptedX"},
        {EncryptAudience::UserDomain, 8072, Keys(false), "DCryptedX"},
    };
    // The expected values come from the plain file. Without a marker set, reading returns the
    // stored text, so each enciphered output must decipher back to exactly that.
    for (const QString& plain : {Information, Products}) {
        const QStringList expected = ReadBack(plain, Keys());
        for (const auto& c : cases) {
            const EncryptedText out
                = EncryptCustomerText(plain, EncryptRequest {c.audience, c.number}, Keys(), AnsiCodePage());
            EXPECT_EQ(out.Result.Marker, QLatin1String(c.marker));
            // The marker is always written as "Name=1" without blanks, whatever the spacing of the
            // rest of the file.
            EXPECT_TRUE(out.Text.contains(QLatin1String(c.marker) + QStringLiteral("=1")));
            EXPECT_EQ(ReadBack(out.Text, c.readerKeys), expected) << c.marker << "\n" << out.Text.toStdString();
            // Guards against a command that only adds the marker and leaves the values in plain
            // text.
            EXPECT_NE(out.Text, plain);
        }
    }
}

TEST(FileEncryption, InformationLinesAreEncipheredPerPartNumber)
{
    const EncryptedText out
        = EncryptCustomerText(Information, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage());
    // No Additional_Products section, so each value is enciphered with the line key of its own
    // part number.
    EXPECT_FALSE(out.Result.ProductMode);
    // The count is four although only three values change in the expected text: the 99= line keeps
    // its empty value.
    EXPECT_EQ(out.Result.LinesEnciphered, 4);
    const AnsiCodePage cp;
    // The marker goes after the blank line, directly before the data header. "163489 = ..." is
    // rewritten as "163489=...", and the 0x10 key is taken as 16 for its line key.
    const QString expected
        = QStringLiteral("; Prices for plant 7\r\n"
                         "[Settings]\r\n"
                         "AdditionalInformationDescription = Price\r\n"
                         "\r\n"
                         "ECryptedX=1\r\n"
                         "[Additional_Information]\r\n"
                         "163489=%1\r\n"
                         "; 8100554=not a value\r\n"
                         "8100554=%2\r\n"
                         "a part number without value\r\n"
                         "0x10=%3\r\n"
                         "\r\n"
                         "99=\r\n")
              .arg(*EncipherLine(u"12,50 \u20AC", LineKey(5821, 163489), cp),
                  *EncipherLine(u"3.20", LineKey(5821, 8100554), cp), *EncipherLine(u"hex key", LineKey(5821, 16), cp));
    EXPECT_EQ(out.Text, expected);
}

TEST(FileEncryption, ProductLinesAreEncipheredWhole)
{
    // In product mode, the entered number is the key for every line, with no per-part-number
    // offset.
    const EncryptedText out
        = EncryptCustomerText(Products, EncryptRequest {EncryptAudience::SingleUser, 70000}, Keys(), AnsiCodePage());
    EXPECT_TRUE(out.Result.ProductMode);
    // Two product lines are enciphered, while the comment line and the Settings entries keep their
    // LF endings.
    EXPECT_EQ(out.Result.LinesEnciphered, 2);
    const AnsiCodePage cp;
    const quint16 key = 70000 - 65536; // the entered number reduced to 16 bits
    EXPECT_EQ(out.Text,
        QStringLiteral("[Settings]\nDescription=Our kits\nCryptedX=1\n[Additional_Products]\n%1\n"
                       "; a comment stays\n%2\n")
            .arg(*EncipherLine(u"-K1;KIT-1;Cylinder kit;;2;;;163489|2,8100554", key, cp),
                *EncipherLine(u"-K2;KIT-2;Valve kit \u00E4\u00F6\u00FC", key, cp)));
}

TEST(FileEncryption, DealerEditionUsesTheDealerKeyForInformation)
{
    // A non-internal user with a dealer key. For the Internal audience, the information is then
    // enciphered for this dealer's readers.
    const CipherKeys dealer = Keys(false, 12345);
    const EncryptedText out
        = EncryptCustomerText(Information, EncryptRequest {EncryptAudience::Internal, 0}, dealer, AnsiCodePage());
    // Reading back with the same dealer keys gives the plain values.
    EXPECT_EQ(ReadBack(out.Text, dealer), ReadBack(Information, dealer));
    // Internal users of the maker's own edition read other values.
    EXPECT_NE(ReadBack(out.Text, Keys(true)), ReadBack(Information, dealer));
}

TEST(FileEncryption, WhereTheMarkerGoes)
{
    // Each case gives a whole input and the exact expected output, so any byte moved around the
    // marker fails the test.
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"settings before the data section", "[Settings]\nA=1\n[Additional_Information]\n",
            "[Settings]\nA=1\nECryptedX=1\n[Additional_Information]\n"},
        {"settings after the data section", "[Additional_Information]\n[Settings]\nA=1\n\n; end\n",
            "[Additional_Information]\n[Settings]\nA=1\nECryptedX=1\n\n; end\n"},
        {"settings last, without final line break", "[Additional_Information]\n[Settings]\nA=1",
            "[Additional_Information]\n[Settings]\nA=1\nECryptedX=1"},
        {"no settings", "[Additional_Information]\r\n", "[Settings]\r\nECryptedX=1\r\n[Additional_Information]\r\n"},
        {"another section between", "[Settings]\nA=1\n[Other]\nB=2\n[Additional_Information]\n",
            "[Settings]\nA=1\nECryptedX=1\n[Other]\nB=2\n[Additional_Information]\n"},
        {"a marker that is not set is replaced", "[Settings]\nECryptedX = 0\nA=1\n[Additional_Information]\n",
            "[Settings]\nECryptedX=1\nA=1\n[Additional_Information]\n"},
        {"the last data header counts", "[Settings]\n[Additional_Information]\n[Settings]\n[additional_information]\n",
            "[Settings]\n[Additional_Information]\n[Settings]\nECryptedX=1\n[additional_information]\n"},
    };
    // Covers several placements. With no Settings section, one is created before the data header
    // using the file's CR LF. An existing "ECryptedX = 0" is rewritten in its own place. Without a
    // final break, the marker is appended after "\n" and gets no break of its own. The header
    // match ignores case, and the Settings section before the last data header receives the
    // marker.
    for (const auto& c : cases) {
        const EncryptedText out = EncryptCustomerText(
            QString::fromLatin1(c.before), EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage());
        EXPECT_EQ(out.Text, QString::fromLatin1(c.after)) << c.name;
        // Parsing the output again must find the marker set, so the written position is one the
        // reader also accepts.
        EXPECT_TRUE(CipherMarkers::Read(SectionedFile::ParseText(out.Text)).ECryptedX) << c.name;
    }
}

TEST(FileEncryption, ErrorsNameTheLine)
{
    // LineNumber counts from 1. It is 0 when the error belongs to no line, as with a missing data
    // section.
    const struct {
        const char* name;
        QString text;
        int line;
        const char* message;
    } cases[] = {
        {"key that is no integer", QStringLiteral("[Settings]\n[Additional_Information]\n1=a\nABC-1=b\n"), 4,
            "'ABC-1' is not a valid integer value"},
        {"no data section", QStringLiteral("[Settings]\nA=1\n163489=x\n"), 0, "no section [Additional_Information]"},
        {"already enciphered", QStringLiteral("[Settings]\nCryptedX=1\n[Additional_Information]\n1=a\n"), 2,
            "already enciphered (CryptedX is set)"},
        {"character outside the code page", QStringLiteral("[Additional_Products]\nok\n\u0141\u00F3d\u017A\n"), 3,
            "code page windows-1252"},
    };
    for (const auto& c : cases) {
        try {
            EncryptCustomerText(c.text, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage());
            // Reached only when no EncryptError was thrown.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EncryptError& e) {
            EXPECT_EQ(e.LineNumber(), c.line) << c.name;
            // Checked with contains, so the message may carry more text around the expected
            // phrase.
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << c.name << ": " << e.what();
        }
    }
}

TEST(FileEncryption, EnteredNumbers)
{
    // Blanks around the number are trimmed and leading zeros are accepted. A letter prefix or an
    // empty entry raises ConversionError.
    EXPECT_EQ(ParseEnteredKeyNumber(u"1534"), 1534);
    EXPECT_EQ(ParseEnteredKeyNumber(u" 0042 "), 42);
    EXPECT_THROW(ParseEnteredKeyNumber(u"D-1534"), ConversionError);
    EXPECT_THROW(ParseEnteredKeyNumber(u""), ConversionError);
    // The leading blank of the name is not doubled in the caption.
    EXPECT_EQ(EncryptCommandCaption(EncryptAudience::Internal, QStringLiteral(" Dealer GmbH")),
        QStringLiteral("Encrypt TXT file for customers of Dealer GmbH"));
    EXPECT_EQ(EncryptCommandPrompt(EncryptAudience::SingleUser),
        QStringLiteral("Enter User ID as shown in Settings (4 digits):"));
    // Everybody asks for no number, so it has no prompt.
    EXPECT_TRUE(EncryptCommandPrompt(EncryptAudience::Everybody).isEmpty());
}

// Every Write goes to the same file name and truncates it, so the loops below reuse one file.
// QTemporaryDir removes the directory when the test ends.
class EncryptFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("AdditionalInformation1.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir m_dir;
};

TEST_F(EncryptFileTest, KeepsEncodingAndEveryOtherByte)
{
    const QStringList encodings {"ansi", "utf-8-bom", "utf-16le-bom", "utf-16be-bom"};
    // For each of the four encodings, the file is encoded, written, enciphered in place and
    // decoded. The file command must keep the encoding and give exactly the text command's result.
    for (TextFileEncoding encoding : {TextFileEncoding::Ansi, TextFileEncoding::Utf8Bom, TextFileEncoding::Utf16LeBom,
             TextFileEncoding::Utf16BeBom}) {
        const QByteArray before = *EncodeTextFile(Information, encoding, AnsiCodePage());
        const QString path = Write(before);
        const EncryptResult result
            = EncryptCustomerFile(path, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage());
        EXPECT_EQ(result.LinesEnciphered, 4);
        const QByteArray after = Read(path);
        const DecodedText decoded = DecodeTextFile(after, AnsiCodePage());
        EXPECT_EQ(decoded.Encoding, encoding);
        EXPECT_EQ(decoded.Text,
            EncryptCustomerText(Information, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage())
                .Text);
        // And the file reads back through the file reader.
        const SectionedFile f = SectionedFile::Load(path, AnsiCodePage());
        // A non-internal reader deciphers an Everybody file through the same path a loaded file
        // takes.
        const auto cipher = InformationCipher(CipherMarkers::Read(f), Keys(false));
        EXPECT_EQ(DecipherInformationValue(
                      cipher, u"163489", f.ReadString(u"Additional_Information", u"163489"), AnsiCodePage()),
            QStringLiteral("12,50 \u20AC"));
    }
}

TEST_F(EncryptFileTest, AFailingCommandLeavesTheFileByteForByte)
{
    // Each case must fail before anything is written. The cases are broken file content, a missing
    // data section, a set marker, and a character the code page cannot hold.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"key that is no integer", "[Settings]\r\n[Additional_Information]\r\n1=a\r\nx=b\r\n"},
        {"no data section", "[Settings]\r\nA=1\r\n"},
        {"enciphered before", "[Settings]\r\nECryptedX=1\r\n[Additional_Information]\r\n1=a\r\n"},
        {"broken UTF-8", "\xEF\xBB\xBF[Additional_Information]\r\n1=\xC3\x28\r\n"},
        {"odd UTF-16", "\xFF\xFE[\0A\0]\0\n"},
        {"not in the code page", "\xEF\xBB\xBF[Additional_Information]\r\n1=\xC5\x81\r\n"},
    };
    for (const auto& c : cases) {
        const QString path = Write(c.bytes);
        EXPECT_THROW(EncryptCustomerFile(path, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage()),
            EncryptError)
            << c.name;
        // The file keeps every byte of its content.
        EXPECT_EQ(Read(path), c.bytes) << c.name;
        // Only the test file may remain in the directory, so no temporary file is left beside it
        // on failure.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1) << c.name << ": a temporary file was left";
    }
    // A file that does not exist is reported as CustomerDataError.
    EXPECT_THROW(EncryptCustomerFile(m_dir.filePath(QStringLiteral("missing.txt")),
                     EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage()),
        CustomerDataError);
}

TEST_F(EncryptFileTest, KeepsThePermissions)
{
    const QString path = Write(Information.toUtf8());
    // Restricts the file to owner read and write, so any added permission bit would show up after
    // the rewrite.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EncryptCustomerFile(path, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage());
    // Qt reports the User bits for the calling process, which owns the file here, so they appear
    // alongside the Owner bits.
    EXPECT_EQ(
        QFile::permissions(path) & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

} // namespace
} // namespace pardex
