// The parts-list stream, the stored lists and the text formats, against hand-written files.

#include "EveryRuleList.h"

#include "base/PreferenceStore.h"
#include "catalogue/CustomerDataSource.h"
#include "customerdata/TextFile.h"
#include "partslist/PartsListFormats.h"
#include "partslist/PartsListStream.h"
#include "support/QtPrinters.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace pardex {
namespace {

using test::EveryRuleList;
using test::ReadDataFile;
using test::StreamFromDescription;

// Quantity, every cell by index and the link data are compared line by line; the ASSERT on the
// count stops the helper before it indexes past either list.
void ExpectSameLines(const PartsList& actual, const PartsList& expected)
{
    ASSERT_EQ(actual.Lines.size(), expected.Lines.size());
    for (int i = 0; i < expected.Lines.size(); ++i) {
        EXPECT_EQ(actual.Lines[i].Quantity, expected.Lines[i].Quantity) << "line " << i;
        for (int c = 0; c < PartsListCellCount; ++c)
            EXPECT_EQ(actual.Lines[i].Cells[size_t(c)], expected.Lines[i].Cells[size_t(c)])
                << "line " << i << " cell " << PartsListCellName(c).toStdString();
        EXPECT_EQ(actual.Lines[i].Links, expected.Lines[i].Links) << "line " << i;
    }
}

TEST(PartsListStream, WritesTheHandWrittenBytes)
{
    // Writing the every-rule list must reproduce the described bytes exactly.
    EXPECT_EQ(StreamWriteListView(EveryRuleList()), StreamFromDescription("every-rule.PX+.txt"));
}

TEST(PartsListStream, ReadsTheHandWrittenBytesBack)
{
    PartsList list;
    // The extra empty line shows that reading replaces the list's lines.
    list.Lines.append(PartsListLine {}); // replaced, not appended to
    const StreamReadResult read = StreamReadListView(StreamFromDescription("every-rule.PX+.txt"), list, nullptr);
    EXPECT_EQ(read.Error, StreamReadError::None);
    ExpectSameLines(list, EveryRuleList());
    // The loop stops one short of PartsListColumnCount, so every width except the last is checked.
    for (int c = 0; c < PartsListColumnCount - 1; ++c)
        EXPECT_EQ(list.ColumnWidths[size_t(c)], EveryRuleList().ColumnWidths[size_t(c)]) << c;
}

TEST(PartsListStream, AnEmptyListIsTheCountZeroAndTheWidths)
{
    PartsList empty;
    empty.ColumnWidths.fill(7);
    const QByteArray bytes = StreamWriteListView(empty);
    // An empty list is a four-byte zero line count followed by 20 widths of four bytes each: 4 +
    // 80 = 84 bytes.
    ASSERT_EQ(bytes.size(), 4 + 20 * 4);
    EXPECT_EQ(bytes.left(4), QByteArray(4, '\0'));

    // Reading it empties the list and leaves the widths alone.
    PartsList list = EveryRuleList();
    EXPECT_EQ(StreamReadListView(bytes, list, nullptr).Error, StreamReadError::None);
    EXPECT_TRUE(list.Lines.isEmpty());
    EXPECT_EQ(list.ColumnWidths, EveryRuleList().ColumnWidths);
}

// Every prefix of a valid stream: no crash, only complete lines kept, a read error unless the
// prefix is the whole stream.
TEST(PartsListStream, TruncatedStreamsKeepTheLinesReadSoFar)
{
    const QByteArray whole = StreamFromDescription("every-rule.PX+.txt");
    qsizetype previous = 0;
    // The loop ends before the full length, so every prefix tried is incomplete and must report an
    // error with a message.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        PartsList list;
        const StreamReadResult read = StreamReadListView(QByteArrayView(whole).first(length), list, nullptr);
        EXPECT_NE(read.Error, StreamReadError::None) << length;
        EXPECT_FALSE(read.Message.isEmpty());
        // LinesRead counts only the lines actually kept in the list.
        EXPECT_EQ(read.LinesRead, list.Lines.size());
        EXPECT_GE(list.Lines.size(), previous) << "lines only grow with the prefix";
        previous = list.Lines.size();
        for (int i = 0; i < list.Lines.size(); ++i)
            EXPECT_TRUE(list.Lines[i].SameContent(EveryRuleList().Lines[i])) << length << " line " << i;
    }
    // The longest prefix already holds all 4 lines; only the widths at the end were cut.
    EXPECT_EQ(previous, 4) << "the widths come after the last line";
}

// Damaged bytes anywhere (a fixed sequence of random changes): the read ends with the lines it
// could read and reports what stopped it; it never reads outside the stream.
TEST(PartsListStream, DamagedStreamsAreReadUpToTheDamage)
{
    const QByteArray whole = StreamFromDescription("every-rule.PX+.txt");
    // The fixed seed makes all 2000 rounds the same on every run, so a failing round can be
    // reproduced by its number.
    std::mt19937 random(20231213);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = whole;
        // One to four bytes are overwritten per round; a change may hit the same byte twice or
        // write back its old value.
        const int changes = 1 + int(random() % 4);
        for (int k = 0; k < changes; ++k)
            damaged[qsizetype(random() % quint32(damaged.size()))] = char(random() & 0xFF);
        PartsList list;
        const StreamReadResult read = StreamReadListView(damaged, list, nullptr);
        EXPECT_EQ(read.LinesRead, list.Lines.size()) << round;
        // A complete line takes at least the quantity's count, the cell count, the own-link byte
        // and a colour text: 14 bytes.
        EXPECT_LE(list.Lines.size() * 14, damaged.size()) << round;
        // The message is empty exactly when there is no error.
        EXPECT_EQ(read.Error == StreamReadError::None, read.Message.isEmpty()) << round;
    }
}

TEST(PartsListStream, UntrustedCountsNeverDecideAnAllocation)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        StreamReadError error;
        qsizetype lines;
    };
    // int32 gives four little-endian bytes, the form the cases use for counts and lengths.
    const auto int32 = [](qint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    // One record whose strings are all empty, own-link byte 1, colour "clRed".
    QByteArray record = int32(0) + int32(20);
    for (int i = 0; i < 10; ++i)
        record += int32(0);
    record += QByteArray(1, '\1') + int32(5) + QByteArray("clRed");
    // Twenty widths with values 0 to 19, 80 bytes in all.
    QByteArray widths;
    for (int i = 0; i < 20; ++i)
        widths += int32(i);
    // A huge count reads the one record and then fails. A negative count reads no lines and
    // reports no error. A string length far past the stream's end stops with ReadError and no
    // line. "red" is not a colour text, so the second line fails conversion and only the first
    // stays. Thirty of the 80 width bytes keep the line but fail on the widths.
    const Case cases[] = {
        {"huge line count, one record", int32(0x7FFFFFFF) + record, StreamReadError::ReadError, 1},
        {"negative line count", int32(-5) + record, StreamReadError::None, 0},
        {"string longer than the stream", int32(1) + int32(0x7FFFFFF0) + int32(20), StreamReadError::ReadError, 0},
        {"colour text of garbage",
            int32(2) + record + int32(0) + int32(20) + QByteArray(40, '\0') + QByteArray(1, '\0') + int32(3)
                + QByteArray("red"),
            StreamReadError::ConversionError, 1},
        {"widths cut short", int32(1) + record + widths.left(30), StreamReadError::ReadError, 1},
        {"one line and widths", int32(1) + record + widths, StreamReadError::None, 1},
    };
    for (const Case& c : cases) {
        PartsList list;
        const StreamReadResult read = StreamReadListView(c.bytes, list, nullptr);
        EXPECT_EQ(read.Error, c.error) << c.name;
        EXPECT_EQ(list.Lines.size(), c.lines) << c.name;
        if (!list.Lines.isEmpty()) {
            // Any kept line is the valid record, so "clRed" must read as pure red and own-link
            // byte 1 as UseOwnLink.
            EXPECT_EQ(list.Lines[0].Links.Colour, ColourFromRgb(0xFF, 0, 0)) << c.name;
            EXPECT_TRUE(list.Lines[0].Links.UseOwnLink) << c.name;
        }
    }
}

TEST(PartsListStream, ReadComputesDelTimeAdditionalInformationAndNumbers)
{
    class AddInfo final : public CustomerDataSource {
    public:
        // The source marks only columns 1 and 9 active and answers "partNo/column", so each value
        // shows which part number and column were asked for.
        bool AddInfoActive(int column) const override { return column == 1 || column == 9; }
        QString AddInfoValue(const QString& partNo, int column) const override
        {
            return partNo + u'/' + QString::number(column);
        }
    } customer;
    PartsList source = EveryRuleList();
    source.Lines[0][PartsListCell::DelTime] = QStringLiteral("3 days");
    source.Lines[0][PartsListCell::AddInfo2] = QStringLiteral("old value");
    source.Lines[1][PartsListCell::Number] = QStringLiteral("17");
    PartsList list;
    // Reading with a customer source clears DelTime and refills the additional-information cells:
    // active columns get the source's value and inactive ones, like column 2, are emptied. Number
    // is set from the line's position, so "17" on the second line becomes "2".
    StreamReadListView(StreamWriteListView(source), list, &customer);
    ASSERT_EQ(list.Lines.size(), 4);
    EXPECT_EQ(list.Lines[0][PartsListCell::DelTime], QString());
    EXPECT_EQ(list.Lines[0][PartsListCell::AddInfo], QStringLiteral("163489/1"));
    EXPECT_EQ(list.Lines[0][PartsListCell::AddInfo2], QString());
    EXPECT_EQ(list.Lines[0][PartsListCell(18)], QStringLiteral("163489/9"));
    EXPECT_EQ(list.Lines[1][PartsListCell::Number], QStringLiteral("2"));
}

TEST(PartsListColours, ColourTextsBothWays)
{
    struct Case {
        const char* text;
        std::optional<ColourValue> value;
        const char* written; // ColourText of the value
    };
    // Names match in any case and are written back in one spelling; "$" hex and plain decimal are
    // accepted. Values are stored with blue in the high byte, so clRed is 0x0000FF. A value equal
    // to a named colour is written as the name ("$ff" becomes clRed); others are written as "$"
    // plus eight hex digits. A negative decimal keeps its 32-bit pattern; empty, nine-digit,
    // trailing-blank and unknown texts give no value.
    const Case cases[] = {
        {"clWhite", 0xFFFFFF, "clWhite"},
        {"CLRED", 0x0000FF, "clRed"},
        {"clSkyBlue", 0xF0CAA6, "clSkyBlue"},
        {"clMedGray", 0xA4A0A0, "clMedGray"},
        {"$00F7FFF0", 0xF7FFF0, "$00F7FFF0"},
        {"$ff", 0xFF, "clRed"},
        {"16777215", 0xFFFFFF, "clWhite"},
        {"-16777201", 0xFF00000F, "$FF00000F"},
        {"$", std::nullopt, nullptr},
        {"$123456789", std::nullopt, nullptr},
        {"red", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
        {"12 ", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<ColourValue> value = ParseColourText(QString::fromLatin1(c.text));
        EXPECT_EQ(value, c.value) << c.text;
        if (value) {
            EXPECT_EQ(ColourText(*value), QString::fromLatin1(c.written)) << c.text;
        }
    }
    // ColourRgbText writes "#" plus red, green and blue; ColourFromRgbText needs the "#" and
    // accepts lower-case digits.
    EXPECT_EQ(ColourRgbText(ColourFromRgb(0xF0, 0xFF, 0xF7)), QStringLiteral("#F0FFF7"));
    EXPECT_EQ(ColourFromRgbText(u"#f2f8fc"), ColourFromRgb(0xF2, 0xF8, 0xFC));
    EXPECT_EQ(ColourFromRgbText(u"F2F8FC"), std::nullopt);
}

// ---- stored lists --------------------------------------------------------------------------------

class StoredLists : public ::testing::Test {
protected:
    // dir is declared before store because the store's file lives inside it; members are built in
    // order and destroyed in reverse, so the store goes first.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(dir.filePath("prefs.ini"));
};

TEST_F(StoredLists, SaveThenLoadRestoresListsNamesTabAndNumberWidths)
{
    PartsLists lists;
    lists.List(3) = EveryRuleList();
    lists.List(3).Name = QStringLiteral("Project Ö");
    lists.List(3).ColumnWidths[20] = 44;
    lists.List(10).Lines.append(EveryRuleList().Lines[1]);
    lists.SetCurrent(3);
    std::vector<QString> notices;
    // Saving writes each list's stream under "PartsListStream" plus the list number, sets
    // NewStylePartsList, and stores widths under keys such as "3ColW20". The callback is called
    // only for large lists, and none is here.
    SaveStoredPartsLists(*store, lists, [&](const LargeListNotice& n) { notices.push_back(n.Text); });
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(store->ReadPreference("NewStylePartsList", false));
    EXPECT_EQ(store->ReadPreference("3ColW20", 0), 44);
    EXPECT_EQ(store->ReadBinary("PartsListStream3"), StreamWriteListView(lists.List(3)));

    PartsLists loaded;
    // Loading restores the current list, the names, the lines and the widths; list 1, never
    // filled, comes back with the label "Parts list 1" and width 25 in column 20.
    LoadStoredPartsLists(*store, loaded, PartsListLabels(), nullptr);
    EXPECT_EQ(loaded.CurrentNumber(), 3);
    ExpectSameLines(loaded.List(3), EveryRuleList());
    EXPECT_EQ(loaded.List(3).Name, QStringLiteral("Project Ö"));
    EXPECT_EQ(loaded.List(3).ColumnWidths[20], 44);
    EXPECT_EQ(loaded.List(10).Lines.size(), 1);
    EXPECT_EQ(loaded.List(1).Name, QStringLiteral("Parts list 1"));
    EXPECT_EQ(loaded.List(1).ColumnWidths[20], 25);
}

TEST_F(StoredLists, AListOfMoreThan2500LinesIsSavedAfterANotice)
{
    PartsLists lists;
    lists.List(2).Name = QStringLiteral("Big");
    // List 2 has 2501 lines and list 4 exactly 2500, so only list 2 may give a notice: the limit
    // is more than 2500 lines.
    for (int i = 0; i < 2501; ++i)
        lists.List(2).Lines.append(EveryRuleList().Lines[0]);
    for (int i = 0; i < 2500; ++i)
        lists.List(4).Lines.append(EveryRuleList().Lines[0]);
    std::vector<LargeListNotice> notices;
    // The notice does not stop the save: the large list loads back with all 2501 lines.
    SaveStoredPartsLists(*store, lists, [&](const LargeListNotice& n) { notices.push_back(n); });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Title, QStringLiteral("Please Note"));
    EXPECT_EQ(notices[0].Text,
        QStringLiteral("Parts list \"Big\" contains 2501 items.\nThis will slow down the next application start."));
    PartsLists loaded;
    LoadStoredPartsLists(*store, loaded, PartsListLabels(), nullptr);
    EXPECT_EQ(loaded.List(2).Lines.size(), 2501);
}

TEST_F(StoredLists, OlderStoresAreReadFromTheirPerLineValues)
{
    // List 1 without prefix, list 2 with the prefix "2".
    store->WritePreference("ClpBrd_NoOfLines", 2);
    // Older stores keep one value per cell under "SubItem" plus line, "#" and index, with #99 the
    // quantity and #0 the part number. List 2's keys carry the prefix "2".
    store->WritePreference("SubItem0#99", "4");
    store->WritePreference("SubItem0#0", "163489");
    store->WritePreference("SubItem0#1", "KVRA-32-100-KXVA-N3");
    store->WritePreference("SubItem0#3", "KVRA-32-100-KXVA-N3");
    store->WritePreference("SubItem0#20", "x"); // not empty: no own link
    store->WritePreference("SubItem0#6", "ignored link");
    store->WritePreference("SubItem0#21", "$00FCF8F2");
    store->WritePreference("SubItem0#30", "remark");
    store->WritePreference("SubItem0#19", "C-1");
    store->WritePreference("SubItem0#22", "10");
    // The second line has only its link: with #20 missing the own link is on, the quantity is "1",
    // the colour white, and Number "2" from its position.
    store->WritePreference("SubItem1#6", "https://own.example/"); // #20 missing: own link
    store->WritePreference("2ClpBrd_NoOfLines", 2000000000); // damaged: one line is present
    store->WritePreference("2SubItem0#0", "8100554");

    PartsLists lists;
    LoadStoredPartsLists(*store, lists, PartsListLabels(), nullptr);
    const PartsList& one = lists.List(1);
    ASSERT_EQ(one.Lines.size(), 2);
    EXPECT_EQ(one.Lines[0].Quantity, QStringLiteral("4"));
    EXPECT_EQ(one.Lines[0][PartsListCell::PartNo], QStringLiteral("163489"));
    EXPECT_EQ(one.Lines[0][PartsListCell::ID1], QStringLiteral("KVRA-32-100-KXVA-N3"));
    EXPECT_FALSE(one.Lines[0].Links.UseOwnLink);
    EXPECT_EQ(one.Lines[0].Links.Link, QString());
    EXPECT_EQ(one.Lines[0].Links.Colour, ColourFromRgb(0xF2, 0xF8, 0xFC));
    EXPECT_EQ(one.Lines[0][PartsListCell::Remarks], QStringLiteral("remark"));
    EXPECT_EQ(one.Lines[0][PartsListCell::CustPartNo], QStringLiteral("C-1"));
    EXPECT_EQ(one.Lines[0][PartsListCell::PU], QStringLiteral("10"));
    EXPECT_EQ(one.Lines[1].Quantity, QStringLiteral("1"));
    EXPECT_TRUE(one.Lines[1].Links.UseOwnLink);
    EXPECT_EQ(one.Lines[1].Links.Link, QStringLiteral("https://own.example/"));
    EXPECT_EQ(one.Lines[1].Links.Colour, ColourWhite);
    EXPECT_EQ(one.Lines[1][PartsListCell::Number], QStringLiteral("2"));
    // Despite the stored count of 2000000000, list 2 ends up with just the one line that has
    // values.
    ASSERT_EQ(lists.List(2).Lines.size(), 1);
    EXPECT_EQ(lists.List(2).Lines[0][PartsListCell::PartNo], QStringLiteral("8100554"));
}

// ---- files ---------------------------------------------------------------------------------------

TEST(PartsListFiles, SaveLoadRenamesTheListAndKeepsNonAsciiText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.PX+");
    // The file name without its extension becomes the list name, so loading into list 5 renames it
    // "Project" and replaces its lines.
    ASSERT_TRUE(SavePartsListFile(path, EveryRuleList(), 1, nullptr).Ok);
    PartsLists lists;
    lists.SetCurrent(5);
    const PartsListFileResult loaded = LoadPartsListFile(path, lists, 5, nullptr, nullptr);
    EXPECT_TRUE(loaded.Ok) << loaded.Message.toStdString();
    EXPECT_EQ(lists.List(5).Name, QStringLiteral("Project"));
    ExpectSameLines(lists.List(5), EveryRuleList());

    // A file that cannot be opened leaves the list as it was.
    const PartsListFileResult missing = LoadPartsListFile(dir.filePath("none.PX+"), lists, 5, nullptr, nullptr);
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(lists.List(5).Name, QStringLiteral("Project"));
    EXPECT_EQ(lists.List(5).Lines.size(), 4);
}

TEST(PartsListFiles, OnlyExistingFilesEndingInUpperCasePxPlusAreDropped)
{
    QTemporaryDir dir;
    // Empty files are enough, since only the name, the file's existence and whether it is a
    // regular file are checked. A directory named ".PX+", a lower-case ".px+" and a missing file
    // are all refused.
    for (const char* name : {"Project.PX+", "project.px+", "list.csv"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("Folder.PX+");
    EXPECT_TRUE(IsDroppablePartsListFile(dir.filePath("Project.PX+")));
    EXPECT_FALSE(IsDroppablePartsListFile(dir.filePath("project.px+")));
    EXPECT_FALSE(IsDroppablePartsListFile(dir.filePath("list.csv")));
    EXPECT_FALSE(IsDroppablePartsListFile(dir.filePath("Folder.PX+")));
    EXPECT_FALSE(IsDroppablePartsListFile(dir.filePath("Missing.PX+")));
    // Only the last extension is removed, so "my.list.PX+" gives "my.list".
    EXPECT_EQ(PartsListNameOfFile("/x/my.list.PX+"), QStringLiteral("my.list"));
}

// ---- text formats --------------------------------------------------------------------------------

TEST(PartsListFormats, EveryFormatGivesTheHandWrittenBytes)
{
    const PartsList list = EveryRuleList();
    // Each export is compared byte for byte with a hand-written data file; text results are
    // encoded as UTF-8 first.
    EXPECT_EQ(OrvexListCsv(list), ReadDataFile("every-rule.csv"));
    QString xml;
    EXPECT_TRUE(BuildPartsListXml(list, xml));
    EXPECT_EQ(xml.toUtf8(), ReadDataFile("every-rule.xml"));
    EXPECT_EQ(SapLines(list).toUtf8(), ReadDataFile("every-rule.sap.txt"));
    EXPECT_EQ(OspLines(list).toUtf8(), ReadDataFile("every-rule.osp.txt"));
    EXPECT_EQ(SapItemList(list, OrderLineCaptions()).toUtf8(), ReadDataFile("every-rule.sap-items.txt"));
    // The import file is already bytes, encoded with the ANSI code page.
    EXPECT_EQ(ProjectSystemImportFile(list, AnsiCodePage()), ReadDataFile("every-rule.ps.txt"));
}

TEST(PartsListFormats, AnEmptyListHasNoXmlDocument)
{
    QString xml = QStringLiteral("left over");
    // An empty list returns false and also empties the output string.
    EXPECT_FALSE(BuildPartsListXml(PartsList(), xml));
    EXPECT_TRUE(xml.isEmpty());
}

TEST(PartsListFormats, CsvFieldsAreQuotedOnlyWhereTheyWouldShiftColumns)
{
    // A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
    // doubled. Leading "=", "+", "-" and "@" are left as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"163489", "163489"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"=1+2", "=1+2"},
        {"+49", "+49"},
        {"-5", "-5"},
        {"@home", "@home"},
    };
    for (const auto& [value, field] : cases)
        EXPECT_EQ(CsvField(QString::fromLatin1(value)), QString::fromLatin1(field)) << value;
}

TEST(PartsListFormats, XmlAttributesAreEscapedAndXStrokeNeedsAnIntegerThirdField)
{
    // "&", "<", ">" and the double quote are escaped, but the single quote is kept. Tab, LF and CR
    // become numeric references, while \x01 is dropped.
    EXPECT_EQ(XmlAttributeValue("a&b<c>\"d\"'e'"), QStringLiteral("a&amp;b&lt;c&gt;&quot;d&quot;'e'"));
    EXPECT_EQ(XmlAttributeValue("x\ty\nz\rw\x01"), QStringLiteral("x&#9;y&#10;z&#13;w"));
    // The stroke is the third "-"-separated field read as an integer. Leading zeros are allowed
    // ("033" gives 33); a letter or fewer than three fields give no value, while an empty second
    // field still counts.
    const std::pair<const char*, std::optional<qint32>> strokes[] = {
        {"DSBC-32-33-PPVA", 33}, {"DSBC-32-033", 33}, {"DSBC-32-A33", std::nullopt}, {"DSBC-32", std::nullopt},
        {"", std::nullopt}, {"A--7", 7}, // the third field is "7"
    };
    for (const auto& [id1, stroke] : strokes)
        EXPECT_EQ(XStrokeOfId1(QString::fromLatin1(id1)), stroke) << id1;

    // A line without optional attributes keeps a blank before ">".
    PartsList list;
    list.Lines = {test::MakeLine("1", {{PartsListCell::PartNo, "1"}, {PartsListCell::Type, "T"}})};
    QString xml;
    BuildPartsListXml(list, xml);
    // Without optional attributes the tag keeps a blank before ">", and every line ends with CR
    // LF.
    EXPECT_TRUE(xml.contains(QStringLiteral("<item quantity=\"1\" part-no=\"1\" type=\"T\" >\r\n</item>\r\n")));
}

TEST(PartsListFormats, ManufacturerAndImportFileCharacters)
{
    // With no bracket the default maker text is returned. Text after "[" is taken even without a
    // closing "]", "[]" gives an empty maker, and repeated brackets give "B] c " as listed.
    const std::pair<const char*, const char*> cases[] = {
        {"Valve", "Orvex"},
        {"Valve [Maker]", "Maker"},
        {"Valve [Maker", "Maker"},
        {"A [B] c [D]", "B] c "},
        {"[]", ""},
    };
    for (const auto& [designation, maker] : cases)
        EXPECT_EQ(ManufacturerOf(QString::fromLatin1(designation)), QString::fromLatin1(maker)) << designation;

    PartsList list;
    list.Lines = {test::MakeLine(
        "1", {{PartsListCell::PartNo, "1"}, {PartsListCell::Designation, QString::fromUtf8("Ventil ✓ €")}})};
    // In the import file "€" has a one-byte form in the code page, while "✓" has none and becomes
    // "?". Fields are separated by tabs and the line ends with CR LF.
    EXPECT_EQ(ProjectSystemImportFile(list, AnsiCodePage()),
        QByteArray("17\t0\t10\t1\tOrvex\tVentil ? \x80 \t0\t1\tPCE\t0\t\t\tX\t0\r\n"));
}

} // namespace
} // namespace pardex
