// The customer-key dialog: what it shows when it opens, when OK is possible, and that OK never
// loses what the user typed.

#include "app/SearchKeyDialogState.h"

#include "catalogue/ProductRecord.h"
#include "customerdata/CustomerData.h"
#include "customerdata/CustomerTestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Each test gets a fresh temporary folder holding a search-key file with one key, 12, an editable
// information column with a value for 163489, and an empty editable product filter. The row is
// product 163489 carrying that information value.
class SearchKeyDialogStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write("AdditionalSearchkey.txt",
            "[Settings]\nAdditionalSearchDescription=Material no.\n"
            "[Additional_SearchKey]\n12=163489;KVRA-32-100-KXVA-N3;;doc;;;k1\n");
        Write("AdditionalInformation1.txt",
            "[Settings]\nAllowEdit=1\nAdditionalInformationDescription=Plant\n"
            "[Additional_Information]\n163489=Hall 1\n");
        Write("ProductFilter1.txt", "[Settings]\nAllowEdit=1\nFilterDescriptionShort=Stock\n[PartNumbers]\n");
        row.PartNo = QStringLiteral("163489");
        row.AddInfo.Set(0, QStringLiteral("Hall 1"));
    }
    // Asserts inside a helper stop only the helper, so a failed write still lets the test body run
    // on.
    void Write(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(test::WriteFileBytes(dir.filePath(name), bytes)) << name.toStdString();
    }
    // Returns raw bytes so tests can compare files byte for byte before and after Accept.
    QByteArray Bytes(const QString& name)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // Each call reads the folder anew, so changes made on disk before the call are seen. The keys,
    // the code page and the fixed date are the same in every test.
    std::unique_ptr<CustomerData> Data()
    {
        auto data = std::make_unique<CustomerData>(dir.path(), test::TestKeys(), AnsiCodePage(), QDate(2026, 6, 1));
        data->LoadAll();
        return data;
    }
    SearchKeyDialogContext Context() const
    {
        SearchKeyDialogContext c;
        c.ShownPartNo = QStringLiteral("163489");
        c.ShownTypeCode = QStringLiteral("KVRA-32-100-KXVA-N3");
        c.EditID1 = QStringLiteral("163489");
        c.PartNoColumnCaption = QStringLiteral("PartNo");
        c.TypeColumnCaption = QStringLiteral("Type");
        c.LengthCaption = QStringLiteral("Stroke");
        c.Description = QStringLiteral("Material no.");
        c.LegendBackground = QColor(0xFF, 0xFF, 0xCE);
        return c;
    }
    // Types text into a box character by character, as the dialog's change events deliver it.
    static void Type(SearchKeyDialogState& dialog, SearchKeyBox box, const QString& text)
    {
        QString typed = dialog.Text(box);
        for (const QChar c : text) {
            typed += c;
            dialog.SetText(box, typed);
        }
    }

    // The folder and everything written into it are removed when the fixture ends.
    QTemporaryDir dir;
    ProductRecord row;
};

TEST_F(SearchKeyDialogStateTest, OpensForAddingOrEditingWithTheBoxesOfTheProduct)
{
    auto data = Data();
    // With no Selected key the dialog adds. The caption is "Add" followed by the file's
    // description.
    const SearchKeyDialogState adding(*data, row, Context());
    EXPECT_FALSE(adding.Editing());
    EXPECT_EQ(adding.WindowCaption(), "Add Material no.");
    EXPECT_EQ(adding.LabelOrvexPartNo(), "Orvex PartNo");
    EXPECT_EQ(adding.EditOrvexPartNo(), "163489");
    EXPECT_EQ(adding.EditCustID1(), "KVRA-32-100-KXVA-N3");
    EXPECT_EQ(adding.Text(SearchKeyBox::CustPartNo), "");
    EXPECT_EQ(adding.Text(SearchKeyBox::AddInfo1), "Hall 1"); // the row's value
    // Information boxes appear only for columns that were loaded and allow editing. Column 2 has
    // no file, so its box is hidden.
    EXPECT_TRUE(adding.AddInfoShown(1)); // editable column
    EXPECT_FALSE(adding.AddInfoShown(2)); // not loaded
    EXPECT_TRUE(adding.FilterShown(1));
    EXPECT_FALSE(adding.FilterTicked(1));
    EXPECT_FALSE(adding.PicturesShown());
    EXPECT_FALSE(adding.ButtonAddEnabled());
    EXPECT_FALSE(adding.ButtonTestURLEnabled());

    SearchKeyDialogContext context = Context();
    // Pointing Selected at the loaded key switches to editing, and OkCaption then heads the window
    // caption.
    context.Selected = &data->SearchKeys()->Keys[0];
    context.OkCaption = QStringLiteral("Übernehmen");
    const SearchKeyDialogState editing(*data, row, context);
    EXPECT_TRUE(editing.Editing());
    EXPECT_EQ(editing.WindowCaption(), "Übernehmen Material no.");
    // The key's fields come from the stored line "12=163489;KVRA…;;doc;;;k1": the fourth field is
    // the document address and the seventh the first information value.
    EXPECT_EQ(editing.Text(SearchKeyBox::CustPartNo), "12");
    EXPECT_EQ(editing.Text(SearchKeyBox::CustDocURL), "doc");
    EXPECT_EQ(editing.Text(SearchKeyBox::AddInfo1), "k1"); // the key's value
    EXPECT_TRUE(editing.ButtonTestURLEnabled());
    EXPECT_FALSE(editing.ButtonAddEnabled()); // until something changes
}

TEST_F(SearchKeyDialogStateTest, TheFirstIdBoxFollowsTheKindOfProduct)
{
    struct Case {
        bool configurable;
        bool freeLength;
        const char* label;
        const char* id1;
        bool pictures;
    };
    // A configurable product labels the box "Orvex ID1" and fills it from EditID1. A free-length
    // product joins the type and length captions with " +". Only these two kinds show pictures.
    const Case cases[] = {
        {false, false, "Type", "KVRA-32-100-KXVA-N3", false},
        {true, false, "Orvex ID1", "163489", true}, // EditID1's text
        {false, true, "Type +Stroke", "KVRA-32-100-KXVA-N3", true},
    };
    auto data = Data();
    for (const Case& c : cases) {
        SearchKeyDialogContext context = Context();
        context.Configurable = c.configurable;
        context.FreeLength = c.freeLength;
        const SearchKeyDialogState dialog(*data, row, context);
        EXPECT_EQ(dialog.LabelCustID1(), c.label) << c.label;
        EXPECT_EQ(dialog.EditCustID1(), c.id1) << c.label;
        EXPECT_EQ(dialog.PicturesShown(), c.pictures) << c.label;
    }
}

TEST_F(SearchKeyDialogStateTest, OkIsPossibleOnlyWithACustomerNumber)
{
    auto data = Data();
    SearchKeyDialogState dialog(*data, row, Context());
    // An address alone enables the test button but not OK.
    Type(dialog, SearchKeyBox::CustDocURL, QStringLiteral("https://x.example"));
    EXPECT_FALSE(dialog.ButtonAddEnabled());
    EXPECT_TRUE(dialog.ButtonTestURLEnabled());
    Type(dialog, SearchKeyBox::CustPartNo, QStringLiteral("4"));
    EXPECT_TRUE(dialog.ButtonAddEnabled());
    // A customer number of spaces counts as empty, so OK turns off again and Accept returns false
    // without writing the key file.
    dialog.SetText(SearchKeyBox::CustPartNo, QStringLiteral("  "));
    EXPECT_FALSE(dialog.ButtonAddEnabled());
    EXPECT_FALSE(dialog.Accept(*data, row)); // the default button does nothing now
    EXPECT_EQ(dialog.LastResult().KeyFileWritten, false);
}

TEST_F(SearchKeyDialogStateTest, AValueTheFileCannotHoldIsRefusedAndEverythingTypedStays)
{
    struct Case {
        SearchKeyBox box;
        const char* text;
    };
    // The key file stores "number=field;field;…" lines under bracketed sections. The cases offer
    // '=' inside, or ';' or '[' at the start of, a customer number, and a ';' in the other boxes.
    const Case cases[] = {
        {SearchKeyBox::CustPartNo, "47=11"},
        {SearchKeyBox::CustPartNo, ";4711"},
        {SearchKeyBox::CustPartNo, "[4711"},
        {SearchKeyBox::CustDocURL, "a;b"},
        {SearchKeyBox::PathToPhoto, "p;q"},
        {SearchKeyBox::AddInfo1, "x;y"},
    };
    const QByteArray keys = Bytes("AdditionalSearchkey.txt");
    const QByteArray info = Bytes("AdditionalInformation1.txt");
    auto data = Data();
    for (const Case& c : cases) {
        SearchKeyDialogState dialog(*data, row, Context());
        // Boxes other than the number first get a valid number, so any refusal comes from the box
        // under test.
        if (c.box != SearchKeyBox::CustPartNo)
            Type(dialog, SearchKeyBox::CustPartNo, QStringLiteral("4711"));
        dialog.SetText(c.box, QString::fromUtf8(c.text));
        EXPECT_FALSE(dialog.Accept(*data, row)) << c.text;
        EXPECT_TRUE(dialog.Problem().startsWith("Not saved")) << c.text;
        EXPECT_EQ(dialog.Text(c.box), c.text);
        // A refusal must leave both files exactly as they were on disk.
        EXPECT_EQ(Bytes("AdditionalSearchkey.txt"), keys) << c.text;
        EXPECT_EQ(Bytes("AdditionalInformation1.txt"), info) << c.text;
    }
}

TEST_F(SearchKeyDialogStateTest, OkWritesTheKeyTheFilterAndTheInformation)
{
    auto data = Data();
    SearchKeyDialogState dialog(*data, row, Context());
    Type(dialog, SearchKeyBox::CustPartNo, QStringLiteral("4711"));
    Type(dialog, SearchKeyBox::CustDocURL, QStringLiteral("https://intranet.example/4711"));
    dialog.SetText(SearchKeyBox::AddInfo1, QStringLiteral("Hall 2"));
    dialog.ToggleFilter(1);
    EXPECT_TRUE(dialog.FilterTicked(1));
    ASSERT_TRUE(dialog.Accept(*data, row)) << dialog.Problem().toStdString();
    EXPECT_TRUE(dialog.Problem().isEmpty());
    // The stored key line stays as read. The new line is appended with ten fields, where the
    // loaded line had seven.
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt"),
        "[Settings]\nAdditionalSearchDescription=Material no.\n[Additional_SearchKey]\n"
        "12=163489;KVRA-32-100-KXVA-N3;;doc;;;k1\n"
        "4711=163489;KVRA-32-100-KXVA-N3;;https://intranet.example/4711;;;Hall 2;;;\n");
    EXPECT_EQ(
        Bytes("ProductFilter1.txt"), "[Settings]\nAllowEdit=1\nFilterDescriptionShort=Stock\n[PartNumbers]\n163489\n");
    // The information is written both to its file and to the row, and the tick puts the row into
    // filter 1.
    EXPECT_TRUE(Bytes("AdditionalInformation1.txt").endsWith("163489=Hall 2\n"));
    EXPECT_TRUE(row.InFilter[0]);
    EXPECT_EQ(row.AddInfo[0], "Hall 2");
}

TEST_F(SearchKeyDialogStateTest, AFailedWriteKeepsTheDialogOpenAndTheNextOkReplacesTheNewLine)
{
    auto data = Data();
    SearchKeyDialogState dialog(*data, row, Context());
    Type(dialog, SearchKeyBox::CustPartNo, QStringLiteral("4711"));
    dialog.ToggleFilter(1);
    // The filter file vanished after start-up: the key line is saved, the filter is not.
    ASSERT_TRUE(QFile::rename(dir.filePath("ProductFilter1.txt"), dir.filePath("away.txt")));
    EXPECT_FALSE(dialog.Accept(*data, row));
    EXPECT_TRUE(dialog.Problem().contains("ProductFilter1.txt")) << dialog.Problem().toStdString();
    EXPECT_TRUE(dialog.Problem().contains("stays saved"));
    // After the partial save the dialog switches to editing, so the next OK replaces the new line
    // instead of adding it again.
    EXPECT_TRUE(dialog.Editing());
    EXPECT_TRUE(dialog.FilterTicked(1));
    EXPECT_FALSE(row.InFilter[0]);

    ASSERT_TRUE(QFile::rename(dir.filePath("away.txt"), dir.filePath("ProductFilter1.txt")));
    ASSERT_TRUE(dialog.Accept(*data, row)) << dialog.Problem().toStdString();
    const QByteArray keys = Bytes("AdditionalSearchkey.txt");
    // The retry leaves a single 4711 line, and the filter now takes the row.
    EXPECT_EQ(keys.count("4711="), 1) << keys.toStdString();
    EXPECT_TRUE(row.InFilter[0]);
}

TEST_F(SearchKeyDialogStateTest, WithoutTheKeyFileOfExactlyThatNameNothingIsWritten)
{
    // The keys still load from the renamed file, yet Accept refuses because the exact name is
    // missing. It creates no file and leaves the information file untouched.
    ASSERT_TRUE(QFile::rename(dir.filePath("AdditionalSearchkey.txt"), dir.filePath("AdditionalSearchkey_plant.txt")));
    auto data = Data();
    ASSERT_NE(data->SearchKeys(), nullptr);
    const QByteArray info = Bytes("AdditionalInformation1.txt");
    SearchKeyDialogState dialog(*data, row, Context());
    Type(dialog, SearchKeyBox::CustPartNo, QStringLiteral("4711"));
    dialog.SetText(SearchKeyBox::AddInfo1, QStringLiteral("Hall 9"));
    EXPECT_FALSE(dialog.Accept(*data, row));
    EXPECT_TRUE(dialog.Problem().contains("AdditionalSearchkey.txt"));
    EXPECT_EQ(Bytes("AdditionalSearchkey_plant.txt"),
        "[Settings]\nAdditionalSearchDescription=Material no.\n"
        "[Additional_SearchKey]\n12=163489;KVRA-32-100-KXVA-N3;;doc;;;k1\n");
    EXPECT_EQ(Bytes("AdditionalInformation1.txt"), info);
    EXPECT_FALSE(QFile::exists(dir.filePath("AdditionalSearchkey.txt")));
}

} // namespace
} // namespace pardex
