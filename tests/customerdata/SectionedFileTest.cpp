// The sectioned customer file: line rules, sections, keys, encodings and typed reading.

#include "customerdata/SectionedFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The text is parsed as already-decoded UTF-8, so byte-order-mark detection is bypassed. The path
// supplies the file name that error messages quote, which is why ConversionError text below begins
// 'Test.txt'.
SectionedFile FromUtf8(const char* text)
{
    return SectionedFile::ParseText(QString::fromUtf8(text), QStringLiteral("/data/Test.txt"));
}

// Spaces and tabs are trimmed from both ends of a line and around the first '=' only. 'Formula = a
// = b' keeps key Formula and value 'a = b', and blanks inside a value or a bare line stay.
TEST(SectionedFile, LinesAreTrimmedAndBlanksAroundTheFirstEqualsRemoved)
{
    const SectionedFile f = FromUtf8("[Settings]\n"
                                     "   Description   =   Our   price  \n"
                                     "\tTabbed\t=\tvalue\t\n"
                                     "Formula = a = b\n"
                                     "  bare line with  blanks  \n"
                                     "Empty=\n"
                                     "=no key\n");
    const QStringList expected {
        "Description=Our   price", "Tabbed=value", "Formula=a = b", "bare line with  blanks", "Empty=", "=no key"};
    // ReadSectionValues returns the normalised lines in file order, keyed or not, '=no key'
    // included as written.
    EXPECT_EQ(f.ReadSectionValues(u"Settings"), expected);
    EXPECT_EQ(f.ReadString(u"Settings", u"Description"), QStringLiteral("Our   price"));
    EXPECT_EQ(f.ReadString(u"Settings", u"Formula"), QStringLiteral("a = b"));
    // An empty value counts as present; the default is used only when the key is missing, as the
    // next line shows.
    EXPECT_EQ(f.ReadString(u"Settings", u"Empty", QStringLiteral("default")), QString());
    EXPECT_EQ(f.ReadString(u"Settings", u"Missing", QStringLiteral("default")), QStringLiteral("default"));
    // Lines keeps every non-comment line of the section, so the bare line is index 3, yet its
    // LineNumber is its physical line in the text (5), not its place in the section.
    const SectionLine* bare = &f.Lines(u"Settings")[3];
    EXPECT_FALSE(bare->IsKeyed());
    EXPECT_EQ(bare->LineNumber, 5);
}

// U+00A0 is not trimmed, unlike the spaces and tabs above, so it stays on both sides of the value.
TEST(SectionedFile, NonBreakingSpaceIsText)
{
    const SectionedFile f = FromUtf8("[S]\nk=\xc2\xa0value\xc2\xa0\n");
    EXPECT_EQ(f.ReadString(u"S", u"k"), QStringLiteral("\u00A0value\u00A0"));
}

// A line whose first non-blank character is ';' is a comment and is dropped; a ';' later in a line
// is part of the value. A line before the first header belongs to no section and cannot be read
// through any section.
TEST(SectionedFile, CommentsEmptyLinesAndLinesBeforeTheFirstSection)
{
    const SectionedFile f = FromUtf8("Before=ignored\n"
                                     "[Settings]\n"
                                     "; Commented=1\n"
                                     "   ;Indented=1\n"
                                     "\n"
                                     "   \n"
                                     "Kept=1 ; not a comment\n");
    EXPECT_FALSE(f.HasKey(u"Settings", u"Commented"));
    EXPECT_FALSE(f.HasKey(u"Settings", u";Indented"));
    EXPECT_FALSE(f.HasKey(u"Settings", u"Before"));
    EXPECT_EQ(f.ReadString(u"Settings", u"Kept"), QStringLiteral("1 ; not a comment"));
    // Only the stray line before the first header gives a note; comments, blank lines and
    // whitespace-only lines give none.
    ASSERT_EQ(f.Notes().size(), 1);
    EXPECT_EQ(f.Notes()[0].LineNumber, 1);
}

// Header names are trimmed, so '[ Settings ]' is 'Settings'. Section and key lookups ignore case,
// and of two keys differing only in case the first one is returned.
TEST(SectionedFile, SectionsAndKeysIgnoreCaseAndTheFirstKeyWins)
{
    const SectionedFile f = FromUtf8("[ Settings ]\n"
                                     "Color=$000000FF\n"
                                     "COLOR=$0000FF00\n"
                                     "[Additional_Information]\n"
                                     "100=a\n"
                                     "[additional_information]\n"
                                     "200=b\n"
                                     "[]\n"
                                     "x\n"
                                     "[not a section\n");
    // SectionNames keeps first-seen spelling and order. The repeated header adds no name, '[]'
    // opens a section with an empty name, and a '[' line without ']' is ordinary text of the
    // current section.
    EXPECT_EQ(f.SectionNames(), (QStringList {"Settings", "Additional_Information", ""}));
    EXPECT_EQ(f.ReadString(u"SETTINGS", u"color"), QStringLiteral("$000000FF"));
    // A repeated header continues its section, so no line is lost.
    EXPECT_EQ(f.ReadSectionValues(u"ADDITIONAL_INFORMATION"), (QStringList {"100=a", "200=b"}));
    EXPECT_EQ(f.ReadSectionValues(u""), (QStringList {"x", "[not a section"}));
    EXPECT_TRUE(f.ReadSectionValues(u"Missing").isEmpty());
    EXPECT_EQ(f.Notes().size(), 1);
}

TEST(SectionedFile, LineBreaksAndLineNumbers)
{
    const SectionedFile f = SectionedFile::ParseText(u"[S]\r\na=1\rb=2\nc=3\r\n\r\nd=4");
    const QList<SectionLine>& lines = f.Lines(u"S");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].LineNumber, 2);
    EXPECT_EQ(lines[1].LineNumber, 3);
    EXPECT_EQ(lines[2].LineNumber, 4);
    EXPECT_EQ(lines[3].LineNumber, 6);
}

// Parse chooses the encoding from the leading bytes: a UTF-8, UTF-16 LE or UTF-16 BE byte-order
// mark picks that encoding, and without one the bytes are decoded in the ANSI code page.
TEST(SectionedFile, EncodingByByteOrderMark)
{
    const QString text = QStringLiteral("[S]\r\nName=Gr\u00FC\u00DFe \u20AC \u0141\u00F3d\u017A\r\n");
    const struct {
        QByteArray bytes;
        TextFileEncoding encoding;
        QString expected;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), TextFileEncoding::Utf8Bom,
            QStringLiteral("Gr\u00FC\u00DFe \u20AC \u0141\u00F3d\u017A")},
        {*EncodeTextFile(text, TextFileEncoding::Utf16LeBom, AnsiCodePage()), TextFileEncoding::Utf16LeBom,
            QStringLiteral("Gr\u00FC\u00DFe \u20AC \u0141\u00F3d\u017A")},
        {*EncodeTextFile(text, TextFileEncoding::Utf16BeBom, AnsiCodePage()), TextFileEncoding::Utf16BeBom,
            QStringLiteral("Gr\u00FC\u00DFe \u20AC \u0141\u00F3d\u017A")},
        // Windows-1252: 0xFC u-umlaut, 0xDF sharp s, 0x80 euro sign.
        {QByteArray("[S]\r\nName=Gr\xFC\xDF"
                    "e \x80\r\n"),
            TextFileEncoding::Ansi, QStringLiteral("Gr\u00FC\u00DFe \u20AC")},
        // The same UTF-8 bytes without mark are read in the code page.
        {text.toUtf8(), TextFileEncoding::Ansi,
            QStringLiteral("Gr\u00C3\u00BC\u00C3\u0178e \u00E2\u201A\u00AC \u00C5\u0081\u00C3\u00B3d\u00C5\u00BA")},
    };
    for (const auto& c : cases) {
        const SectionedFile f = SectionedFile::Parse(c.bytes);
        // The encoding name is streamed with each failure so the failing case can be told apart.
        EXPECT_EQ(f.Encoding(), c.encoding) << TextFileEncodingName(c.encoding).toStdString();
        EXPECT_EQ(f.ReadString(u"S", u"Name"), c.expected) << TextFileEncodingName(c.encoding).toStdString();
    }
}

// Every byte from 1 to 255 must survive Decode then Encode in the default code page. Encode gives
// no value for a character the page lacks, and an unknown page name falls back to windows-1252.
TEST(SectionedFile, Windows1252KeepsEveryByte)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    const AnsiCodePage cp;
    const QString text = cp.Decode(all);
    EXPECT_EQ(cp.Encode(text), all);
    EXPECT_FALSE(cp.Encode(u"\u0141").has_value()); // not in Windows-1252
    EXPECT_EQ(AnsiCodePage(QStringLiteral("no-such-code-page")).Name(), QStringLiteral("windows-1252"));
    const AnsiCodePage polish(QStringLiteral("windows-1250"));
    EXPECT_EQ(polish.Name(), QStringLiteral("windows-1250"));
    EXPECT_EQ(polish.Decode("\xA3"), QStringLiteral("\u0141"));
}

// A value that does not parse, an empty value and a missing key all give the caller's default
// here. ReadColour and ReadDate below behave differently and throw on a bad value.
TEST(SectionedFile, IntegersAndBooleansFallBackToTheDefault)
{
    const SectionedFile f = FromUtf8("[Settings]\n"
                                     "Width=150\nHex=$FF\nC=0x10\nBad=12px\nEmpty=\n"
                                     "On=1\nOff=0\nMinus=-1\nWord=yes\n");
    EXPECT_EQ(f.ReadInteger(u"Settings", u"Width", 7), 150);
    EXPECT_EQ(f.ReadInteger(u"Settings", u"Hex", 7), 255);
    EXPECT_EQ(f.ReadInteger(u"Settings", u"C", 7), 16);
    EXPECT_EQ(f.ReadInteger(u"Settings", u"Bad", 7), 7);
    EXPECT_EQ(f.ReadInteger(u"Settings", u"Empty", 7), 7);
    EXPECT_EQ(f.ReadInteger(u"Settings", u"Missing", 7), 7);
    EXPECT_TRUE(f.ReadBool(u"Settings", u"On", false));
    EXPECT_FALSE(f.ReadBool(u"Settings", u"Off", true));
    // Booleans are integers tested against zero, so -1 is true; 'yes' is no integer and returns
    // whichever default is passed.
    EXPECT_TRUE(f.ReadBool(u"Settings", u"Minus", false));
    EXPECT_TRUE(f.ReadBool(u"Settings", u"Word", true));
    EXPECT_FALSE(f.ReadBool(u"Settings", u"Word", false));
    EXPECT_FALSE(f.ReadBool(u"Settings", u"Missing", false));
}

// Colours are stored as $00BBGGRR and returned as '#RRGGBB', so $000000FF is red. A missing key
// gives the default colour or an invalid QDate, but a present value that fails to parse throws
// ConversionError. The error carries the physical line, and its what() text starts with the file
// name and line.
TEST(SectionedFile, BadColoursAndDatesAreConversionErrorsWithTheirLine)
{
    const SectionedFile f = FromUtf8("[Settings]\n"
                                     "Color=$000000FF\n"
                                     "ColorBack=purple-ish\n"
                                     "ExpirationDate=31-12-2022\n"
                                     "Other=2022-12-31\n");
    EXPECT_EQ(f.ReadColour(u"Settings", u"Color", QStringLiteral("#FFFFFF")), QStringLiteral("#FF0000"));
    EXPECT_EQ(f.ReadColour(u"Settings", u"Missing", QStringLiteral("#123456")), QStringLiteral("#123456"));
    EXPECT_EQ(f.ReadDate(u"Settings", u"ExpirationDate"), QDate(2022, 12, 31));
    EXPECT_FALSE(f.ReadDate(u"Settings", u"Missing").isValid());
    try {
        f.ReadColour(u"Settings", u"ColorBack", QStringLiteral("#FFFFFF"));
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.LineNumber(), 3);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("purple-ish")));
        EXPECT_STREQ(e.what(), "Test.txt, line 3: 'purple-ish' is not a valid colour value for ColorBack");
    }
    try {
        f.ReadDate(u"Settings", u"Other");
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.LineNumber(), 5);
    }
}

// KeyedEntries returns every keyed line of the section in file order, duplicates included, with
// key and value trimmed. A line without '=' is no entry; it is appended to the caller's notes list
// with its line number.
TEST(SectionedFile, KeyedEntriesAndFields)
{
    const SectionedFile f = FromUtf8("[Additional_Information]\n"
                                     "4711 = 163489;KVRA-32-100-KXVA-N3\n"
                                     "just a part number\n"
                                     "4712=1234567;ABC;;;x|y\n"
                                     "4711=second\n");
    QList<FileNote> notes;
    const QList<KeyedEntry> entries = f.KeyedEntries(u"Additional_Information", &notes);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].Key, QStringLiteral("4711"));
    EXPECT_EQ(entries[0].LineNumber, 2);
    EXPECT_EQ(entries[2].LineNumber, 5);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].LineNumber, 3);
    EXPECT_EQ(f.ReadString(u"Additional_Information", u"4711"), QStringLiteral("163489;KVRA-32-100-KXVA-N3"));

    // DataFields splits on ';' and numbers fields from 1, so '1234567;ABC;;;x|y' gives five
    // fields. Empty fields keep their places, '|' is no separator, and index 0, an index past the
    // end or an empty value give an empty string.
    const DataFields fields(entries[1].Value);
    EXPECT_EQ(fields.Count(), 5);
    EXPECT_EQ(fields.Field(1), QStringLiteral("1234567"));
    EXPECT_EQ(fields.Field(3), QString());
    EXPECT_EQ(fields.Field(5), QStringLiteral("x|y"));
    EXPECT_EQ(fields.Field(6), QString());
    EXPECT_EQ(fields.Field(0), QString());
    EXPECT_EQ(DataFields(u"").Field(1), QString());
}

// Load throws CustomerDataError for a missing path and for a folder. A readable file loads, and
// FileName() is its name without the folder.
TEST(SectionedFile, LoadReportsUnreadableFiles)
{
    QTemporaryDir dir;
    EXPECT_THROW(SectionedFile::Load(dir.filePath(QStringLiteral("missing.txt"))), CustomerDataError);
    EXPECT_THROW(SectionedFile::Load(dir.path()), CustomerDataError); // a folder
    QFile f(dir.filePath(QStringLiteral("AdditionalInformation1.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Settings]\r\nAdditionalInformationDescription=Price\r\n");
    f.close();
    const SectionedFile loaded = SectionedFile::Load(f.fileName());
    EXPECT_EQ(loaded.FileName(), QStringLiteral("AdditionalInformation1.txt"));
    EXPECT_EQ(loaded.ReadString(u"Settings", u"AdditionalInformationDescription"), QStringLiteral("Price"));
}

} // namespace
} // namespace pardex
