// The write-back of the customer-key dialog: the key line, the filter membership and the
// additional information, each changed in place with every other byte of the file kept.

#include "customerdata/SearchKeyWriteBack.h"

#include "catalogue/ProductRecord.h"
#include "customerdata/CustomerData.h"
#include "customerdata/CustomerTestFiles.h"
#include "customerdata/SectionedFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

using test::TestKeys;

// Each test writes its files into a fresh temporary directory and loads them through CustomerData,
// then checks the raw bytes after write-back.
class SearchKeyWriteBackTest : public ::testing::Test {
protected:
    void WriteBytes(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(test::WriteFileBytes(dir.filePath(name), bytes)) << name.toStdString();
    }
    QByteArray Bytes(const QString& name)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    std::unique_ptr<CustomerData> Data()
    {
        // LoadAll reads every customer file in the directory. A second Data() therefore sees what
        // a write-back left on disk.
        auto data = std::make_unique<CustomerData>(dir.path(), TestKeys(), AnsiCodePage(), QDate(2026, 6, 1));
        data->LoadAll();
        return data;
    }
    // Without EditedKey, the write-back adds a new key line instead of replacing one.
    static SearchKeyEdit Adding(const QString& number, const QString& partNo, const QString& id1 = {})
    {
        SearchKeyEdit edit;
        edit.Key.SearchKey = number;
        edit.Key.PartNo = partNo;
        edit.Key.Id1 = id1;
        return edit;
    }
    static ProductRecord RowFor(const QString& partNo)
    {
        ProductRecord r;
        r.PartNo = partNo;
        return r;
    }

    QTemporaryDir dir;
};

TEST_F(SearchKeyWriteBackTest, AddingAppendsToTheKeySectionAndKeepsTheRest)
{
    // ANSI (Windows-1252) with CR LF, a comment, a trailing section and no final line break.
    const QByteArray before = "; Plant keys \xE4\xF6\xFC\r\n[Settings]\r\nAdditionalSearchDescription=Plant no.\r\n"
                              "[Additional_SearchKey]\r\n100=163489\r\n; end of keys\r\n\r\n[Notes]\r\nx=y";
    WriteBytes("AdditionalSearchkey.txt", before);
    auto data = Data();
    SearchKeyEdit edit = Adding("4711", "8100554", "PLM-32-120-KXV-A");
    // The backslashes are written as they are.
    edit.Key.DocUrl = "%exedir%\\docs\\plm.xlsx";
    // A ';' inside AddInfo4 is stored as '|' because ';' separates the fields, and it reads back
    // as ';'.
    edit.Key.AddInfo4 = "a;b";
    ProductRecord row = RowFor("8100554");
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, edit, row);
    EXPECT_TRUE(result.Completed()) << result.Error.toStdString();
    EXPECT_TRUE(result.KeyFileWritten);
    // The new line goes after the last entry of the key section, before its trailing comment. It
    // uses CR LF and ten fields, and the ANSI umlaut bytes and the missing final break are kept.
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt"),
        QByteArray("; Plant keys \xE4\xF6\xFC\r\n[Settings]\r\nAdditionalSearchDescription=Plant no.\r\n"
                   "[Additional_SearchKey]\r\n100=163489\r\n"
                   "4711=8100554;PLM-32-120-KXV-A;;%exedir%\\docs\\plm.xlsx;;;;;;a|b\r\n"
                   "; end of keys\r\n\r\n[Notes]\r\nx=y"));

    // The new key reads back as written.
    auto again = Data();
    ASSERT_NE(again->SearchKeys(), nullptr);
    ASSERT_EQ(again->SearchKeys()->Keys.size(), 2);
    const AddSearchKey& key = again->SearchKeys()->Keys[1];
    EXPECT_EQ(key.SearchKey, "4711");
    EXPECT_EQ(key.DocUrl, "%exedir%\\docs\\plm.xlsx");
    EXPECT_EQ(key.AddInfo4, "a;b");
}

TEST_F(SearchKeyWriteBackTest, EditingReplacesOnlyTheLineOfThatKey)
{
    // The file has a BOM and LF line ends. The key "12" appears twice, once with blanks around
    // '='.
    WriteBytes("AdditionalSearchkey.txt",
        "\xEF\xBB\xBF[Settings]\n[Additional_SearchKey]\n112=163489;A\n12 = 163489;B\n12=163489;C\n");
    auto data = Data();
    SearchKeyEdit edit = Adding("12", "163489", "NEW");
    edit.EditedKey = "12";
    ProductRecord row = RowFor("163489");
    EXPECT_TRUE(WriteBackSearchKey(*data, edit, row).Completed());
    // Only the first line whose trimmed key is "12" is replaced. "112" does not match, and the
    // later "12" line stays as it was.
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt"),
        QByteArray("\xEF\xBB\xBF[Settings]\n[Additional_SearchKey]\n112=163489;A\n12=163489;NEW;;;;;;;;\n"
                   "12=163489;C\n"));
}

TEST_F(SearchKeyWriteBackTest, EditingAMissingKeyChangesNothingAndStops)
{
    const QByteArray keys = "[Additional_SearchKey]\n112=163489;A\n";
    const QByteArray filter = "[Settings]\nAllowEdit=1\n[PartNumbers]\n10000\n";
    WriteBytes("AdditionalSearchkey.txt", keys);
    WriteBytes("ProductFilter1.txt", filter);
    auto data = Data();
    SearchKeyEdit edit = Adding("12", "163489");
    edit.EditedKey = "12";
    edit.Filters[0] = true;
    ProductRecord row = RowFor("163489");
    // The key step fails first, so none of the later filter steps run.
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, edit, row);
    EXPECT_FALSE(result.Completed());
    EXPECT_EQ(result.ErrorFile, "AdditionalSearchkey.txt");
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt"), keys);
    EXPECT_EQ(Bytes("ProductFilter1.txt"), filter); // the later steps are not done
    // The row is not updated when nothing was written.
    EXPECT_FALSE(row.InFilter[0]);
}

TEST_F(SearchKeyWriteBackTest, OnlyAFileOfExactlyThatNameIsWritten)
{
    const QByteArray keys = "[Additional_SearchKey]\n1=163489\n";
    const QByteArray filter = "[Settings]\nAllowEdit=1\n[PartNumbers]\n10000\n";
    // The key file loads from this name, but the write-back needs AdditionalSearchkey.txt exactly.
    // It fails before touching the filter file.
    WriteBytes("AdditionalSearchkey_plant.txt", keys);
    WriteBytes("ProductFilter1.txt", filter);
    auto data = Data();
    ASSERT_NE(data->SearchKeys(), nullptr);
    SearchKeyEdit edit = Adding("2", "163489");
    edit.Filters[0] = true;
    ProductRecord row = RowFor("163489");
    EXPECT_FALSE(WriteBackSearchKey(*data, edit, row).Completed());
    EXPECT_EQ(Bytes("AdditionalSearchkey_plant.txt"), keys);
    EXPECT_EQ(Bytes("ProductFilter1.txt"), filter);
}

TEST_F(SearchKeyWriteBackTest, FilterMembership)
{
    WriteBytes("AdditionalSearchkey.txt", "[Additional_SearchKey]\n");
    WriteBytes("ProductFilter1.txt", "[Settings]\nAllowEdit=1\n[PartNumbers]\n10000\n; kept\n[Other]\n");
    WriteBytes("ProductFilter2.txt", "[Settings]\nAllowEdit=1\n[PartNumbers]\n163489\r\n9997\r\n163489");
    WriteBytes("ProductFilter3.txt", "[Settings]\n[PartNumbers]\n10000\n"); // not editable
    auto data = Data();
    // Filters[i] belongs to ProductFilter(i+1).txt, while FiltersWritten lists file numbers from
    // 1.
    SearchKeyEdit edit; // no customer number: only filters and additional information
    edit.Filters[0] = true;
    edit.Filters[1] = false;
    edit.Filters[2] = true;
    ProductRecord row = RowFor("163489");
    row.InFilter[1] = true;
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, edit, row);
    EXPECT_TRUE(result.Completed()) << result.Error.toStdString();
    EXPECT_FALSE(result.KeyFileWritten);
    // File 1 gains the part number and file 2 loses it. File 3 has no AllowEdit=1, so its ticked
    // box writes nothing and row.InFilter[2] stays false.
    EXPECT_EQ(result.FiltersWritten, (QList<int> {1, 2}));
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt"), "[Additional_SearchKey]\n");
    // The part number goes after the last entry of the PartNumbers section, before the comment.
    EXPECT_EQ(Bytes("ProductFilter1.txt"), "[Settings]\nAllowEdit=1\n[PartNumbers]\n10000\n163489\n; kept\n[Other]\n");
    // Every line of the part number goes; the file keeps its missing final line break.
    EXPECT_EQ(Bytes("ProductFilter2.txt"), "[Settings]\nAllowEdit=1\n[PartNumbers]\n9997");
    EXPECT_EQ(Bytes("ProductFilter3.txt"), "[Settings]\n[PartNumbers]\n10000\n");
    EXPECT_TRUE(row.InFilter[0]);
    EXPECT_FALSE(row.InFilter[1]);
    EXPECT_FALSE(row.InFilter[2]);

    // An unchanged box writes nothing.
    const QByteArray now = Bytes("ProductFilter1.txt");
    // The row now matches every box that can be written, so a second call changes no file.
    EXPECT_TRUE(WriteBackSearchKey(*data, edit, row).FiltersWritten.isEmpty());
    EXPECT_EQ(Bytes("ProductFilter1.txt"), now);
}

TEST_F(SearchKeyWriteBackTest, AdditionalInformationOfEditableColumns)
{
    WriteBytes("AdditionalSearchkey.txt", "[Additional_SearchKey]\n");
    WriteBytes("AdditionalInformation1.txt",
        "[Settings]\nAllowEdit=1\n[Additional_Information]\n163489 = old\n10000=x\n163489=older\n");
    WriteBytes("AdditionalInformation2.txt", "[Settings]\nAllowEdit=1\n[Additional_Information]\n10000=x\n");
    WriteBytes("AdditionalInformation3.txt", "[Settings]\n[Additional_Information]\n163489=fixed\n");
    auto data = Data();
    SearchKeyEdit edit;
    edit.Key.AddInfo1 = "new";
    edit.Key.AddInfo2 = "added";
    edit.Key.AddInfo3 = "ignored";
    ProductRecord row = RowFor("163489");
    // AddInfo1 to AddInfo3 go to AdditionalInformation1 to 3. Only files with AllowEdit=1 are
    // written.
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, edit, row);
    EXPECT_TRUE(result.Completed()) << result.Error.toStdString();
    EXPECT_EQ(result.ColumnsWritten, (QList<int> {1, 2}));
    // Every line of the part number is replaced and rewritten without blanks.
    EXPECT_EQ(Bytes("AdditionalInformation1.txt"),
        "[Settings]\nAllowEdit=1\n[Additional_Information]\n163489=new\n10000=x\n163489=new\n");
    // A product without a line gets one, so the value is still there at the next start.
    EXPECT_EQ(Bytes("AdditionalInformation2.txt"),
        "[Settings]\nAllowEdit=1\n[Additional_Information]\n10000=x\n163489=added\n");
    // Column 3 is not editable, so its file and the row keep their old values.
    EXPECT_EQ(Bytes("AdditionalInformation3.txt"), "[Settings]\n[Additional_Information]\n163489=fixed\n");
    EXPECT_EQ(row.AddInfo[0], "new");
    EXPECT_EQ(row.AddInfo[1], "added");
    EXPECT_EQ(row.AddInfo[2], "");
    // Rows and entries change together.
    EXPECT_EQ(data->AddInfoValue("163489", 1), "new");
    EXPECT_EQ(data->AddInfoValue("163489", 2), "added");
}

TEST_F(SearchKeyWriteBackTest, EncipheredColumnsGetEncipheredValues)
{
    WriteBytes("AdditionalSearchkey.txt", "[Additional_SearchKey]\n");
    WriteBytes("AdditionalInformation1.txt", "[Settings]\nAllowEdit=1\nECryptedX=1\n[Additional_Information]\n");
    // Enciphered for internal users; this user is none and reads the values as they are written.
    const QByteArray internal = "[Settings]\nAllowEdit=1\nFCryptedX=1\n[Additional_Information]\n163489=zzzz\n";
    WriteBytes("AdditionalInformation2.txt", internal);
    auto data = Data();
    SearchKeyEdit edit;
    edit.Key.AddInfo1 = QString::fromUtf8("12,50 €");
    edit.Key.AddInfo2 = "plain";
    ProductRecord row = RowFor("163489");
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, edit, row);
    // Column 1 is written before column 2 fails. That write stays in place, and the steps after
    // the failure are not done.
    EXPECT_EQ(result.ColumnsWritten, (QList<int> {1}));
    EXPECT_EQ(result.ErrorFile, "AdditionalInformation2.txt");
    EXPECT_EQ(Bytes("AdditionalInformation2.txt"), internal);
    // The value is stored enciphered under ECryptedX, so its plain text is not in the file.
    EXPECT_FALSE(Bytes("AdditionalInformation1.txt").contains("12,50"));
    auto again = Data();
    // Reloading deciphers the stored value back to the entered text.
    EXPECT_EQ(again->AddInfoValue("163489", 1), QString::fromUtf8("12,50 €"));
}

TEST_F(SearchKeyWriteBackTest, AValueTheFileCannotHoldLeavesItUnchanged)
{
    // An ANSI file cannot hold a character outside its code page.
    const QByteArray ansi = "[Settings]\r\nAllowEdit=1\r\n[Additional_Information]\r\n163489=Gr\xFC\xDF"
                            "e\r\n";
    WriteBytes("AdditionalSearchkey.txt", "[Additional_SearchKey]\n");
    WriteBytes("AdditionalInformation1.txt", ansi);
    auto data = Data();
    SearchKeyEdit edit;
    // These characters have no byte in Windows-1252, so the value is refused.
    edit.Key.AddInfo1 = QString::fromUtf8("日本");
    ProductRecord row = RowFor("163489");
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, edit, row);
    EXPECT_FALSE(result.Completed());
    EXPECT_EQ(Bytes("AdditionalInformation1.txt"), ansi);
    EXPECT_EQ(row.AddInfo[0], "");

    // A key line the format cannot hold.
    const QByteArray keys = Bytes("AdditionalSearchkey.txt");
    // A key containing '=' cannot be written as a key line, so the call fails and the key file
    // keeps its bytes.
    const SearchKeyWriteBackResult bad = WriteBackSearchKey(*data, Adding("A=B", "163489"), row);
    EXPECT_FALSE(bad.Completed());
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt"), keys);
}

TEST_F(SearchKeyWriteBackTest, TheDialogFromOpeningToOk)
{
    WriteBytes("AdditionalSearchkey.txt", "[Additional_SearchKey]\n12=163489;ID-A;;doc;photo;sym;k1;k2;k3;k4\n");
    WriteBytes("AdditionalInformation1.txt", "[Settings]\nAllowEdit=1\n[Additional_Information]\n163489=r1\n");
    const QByteArray fixed = "[Settings]\n[Additional_Information]\n163489=r2\n";
    WriteBytes("AdditionalInformation2.txt", fixed);
    WriteBytes("ProductFilter1.txt", "[Settings]\nAllowEdit=1\n[PartNumbers]\n163489\n");
    WriteBytes("ProductFilter2.txt", "[Settings]\n[PartNumbers]\n163489\n");
    auto data = Data();
    ProductRecord row = RowFor("163489");
    row.AddInfo.Set(0, "r1");
    row.AddInfo.Set(1, "r2");
    row.InFilter[0] = true;
    row.InFilter[1] = true;

    // Adding, for an ordinary product: the row's values, only the editable boxes shown.
    const SearchKeyDialog adding = PrepareSearchKeyDialog(*data, row, nullptr, false, false, "163489", "KVRA-1");
    EXPECT_FALSE(adding.Edit.EditedKey);
    EXPECT_EQ(adding.Edit.Key.SearchKey, "");
    EXPECT_EQ(adding.Edit.Key.Id1, "KVRA-1");
    EXPECT_EQ(adding.Edit.Key.AddInfo1, "r1");
    EXPECT_EQ(adding.Edit.Key.AddInfo2, "r2");
    EXPECT_EQ(adding.AddInfoShown, (std::array<bool, 4> {true, false, false, false}));
    EXPECT_FALSE(adding.PicturesShown);
    EXPECT_EQ(adding.FilterShown[0], true);
    EXPECT_EQ(adding.FilterShown[1], false);
    EXPECT_EQ(adding.Edit.Filters[0], std::optional<bool>(true));
    EXPECT_EQ(adding.Edit.Filters[1], std::nullopt);

    // Editing key 12 of a configurable product: the key's values, every loaded column shown.
    const AddSearchKey& key = data->SearchKeys()->Keys[0];
    // When editing, the key's own values replace the row's (k1, not r1), and the key's number
    // becomes EditedKey.
    SearchKeyDialog editing = PrepareSearchKeyDialog(*data, row, &key, true, false, "163489", "ID-A");
    EXPECT_EQ(editing.Edit.EditedKey, std::optional<QString>("12"));
    EXPECT_EQ(editing.Edit.Key.SearchKey, "12");
    EXPECT_EQ(editing.Edit.Key.DocUrl, "doc");
    EXPECT_EQ(editing.Edit.Key.PhotoPath, "photo");
    EXPECT_EQ(editing.Edit.Key.AddInfo1, "k1");
    EXPECT_EQ(editing.AddInfoShown, (std::array<bool, 4> {true, true, false, false}));
    EXPECT_TRUE(editing.PicturesShown);

    // The user changes the first value and unticks filter 1, then presses OK.
    editing.Edit.Key.AddInfo1 = "changed";
    editing.Edit.Filters[0] = false;
    const SearchKeyWriteBackResult result = WriteBackSearchKey(*data, editing.Edit, row);
    EXPECT_TRUE(result.Completed()) << result.Error.toStdString();
    EXPECT_EQ(
        Bytes("AdditionalSearchkey.txt"), "[Additional_SearchKey]\n12=163489;ID-A;;doc;photo;sym;changed;k2;k3;k4\n");
    EXPECT_EQ(
        Bytes("AdditionalInformation1.txt"), "[Settings]\nAllowEdit=1\n[Additional_Information]\n163489=changed\n");
    EXPECT_EQ(Bytes("AdditionalInformation2.txt"), fixed);
    EXPECT_EQ(Bytes("ProductFilter1.txt"), "[Settings]\nAllowEdit=1\n[PartNumbers]\n");
    EXPECT_EQ(Bytes("ProductFilter2.txt"), "[Settings]\n[PartNumbers]\n163489\n");
    EXPECT_FALSE(row.InFilter[0]);
    EXPECT_TRUE(row.InFilter[1]);
    EXPECT_EQ(row.AddInfo[0], "changed");
}

TEST(SearchKeyLine, WhatTheLineCanHold)
{
    // Each case either gives the exact line written for part number 163489, or has a null line
    // when SearchKeyLine must throw ConversionError.
    struct Case {
        const char* searchKey;
        const char* id1;
        const char* addInfo4;
        const char* line; // nullptr: refused
    };
    const Case cases[] = {
        {"4711", "KVRA-32-100-KXVA-N3", "", "4711=163489;KVRA-32-100-KXVA-N3;;;;;;;;"},
        {"  4711 ", "", "x;y", "4711=163489;;;;;;;;;x|y"},
        {"4711", "A;B", "", nullptr},
        {"47=11", "", "", nullptr},
        {";4711", "", "", nullptr},
        {"[4711]", "", "", nullptr},
        {"", "", "", nullptr},
        {"4711", "A\nB", "", nullptr},
        {"4711", "", "a\r\nb", nullptr},
    };
    for (const Case& c : cases) {
        AddSearchKey key;
        key.SearchKey = QString::fromUtf8(c.searchKey);
        key.PartNo = "163489";
        key.Id1 = QString::fromUtf8(c.id1);
        key.AddInfo4 = QString::fromUtf8(c.addInfo4);
        // The key is trimmed and every line has ten fields after '='. A ';' in Id1 is refused,
        // while a ';' in AddInfo4 becomes '|'. An empty key, a key containing '=', a key starting
        // with ';' or '[', and any line break are all refused.
        if (c.line) {
            EXPECT_EQ(SearchKeyLine(key), QString::fromUtf8(c.line)) << c.searchKey;
        } else {
            EXPECT_THROW(SearchKeyLine(key), ConversionError) << c.searchKey;
        }
    }
}

} // namespace
} // namespace pardex
