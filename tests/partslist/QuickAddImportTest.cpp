// Import of a parts list from a file: delimited text, the first sheet of a workbook (written here
// with libxlsxwriter, and by hand with libzip for damaged and hostile files), the column mapping
// and the input it gives quick add.

#include "partslist/QuickAddImport.h"
#include "partslist/XlsxSheetReader.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

namespace pardex {
namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // Gives an empty array if the file cannot be opened, so a failed archive shows up as empty
    // bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A zip archive holding the given members, deflated (or stored).
QByteArray ZipOf(const QList<std::pair<QString, QByteArray>>& members, bool store = false)
{
    // The archive is written to a temporary file and read back; the directory and the file are
    // removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("t.xlsx");
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const auto& [name, bytes] : members) {
        // zip_source_buffer with freep 0 uses the member bytes without taking them, so they must
        // stay valid until zip_close; members holds them for the whole call.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE);
        // Stored members keep their bytes unpacked inside the archive, so later byte changes reach
        // the XML directly.
        zip_set_file_compression(archive, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFAULT, 0);
    }
    zip_close(archive);
    return FileBytes(path);
}

QByteArray Sheet(const QByteArray& sheetData, const QByteArray& extra = {})
{
    // Wraps the given rows in a worksheet and sheetData; extra goes after sheetData, e.g. merged
    // cells.
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        + sheetData + "</sheetData>" + extra + "</worksheet>";
}

// Two shared strings: index 0 is plain, index 1 is rich text whose runs join to "NRV-1/4"; the rPh
// text "x" is not part of the value.
const QByteArray SharedStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>KVRA-32-100-KXVA-N3</t></si><si><r><t>NRV</t></r><r><t xml:space="preserve">-1/4</t></r><rPh><t>x</t></rPh></si>
</sst>)";

TEST(ImportText, SeparatorDetection)
{
    struct Case {
        const char* text;
        bool allowComma;
        QChar expected;
    };
    // Each case gives text, whether a comma may separate and the separator expected: a comma
    // counts only when allowed, text without a separator falls back to TAB, and when ";" and TAB
    // both appear, TAB is chosen.
    const Case cases[] = {
        {"1\t163489\n", true, u'\t'},
        {"1;163489\n", true, u';'},
        {"1,163489\n", true, u','},
        {"1,163489\n", false, u'\t'},
        {"\"a;b\",1\n", true, u','}, // quoted text does not count
        {"163489\n", true, u'\t'},
        {"1;2\n3\t4\n", true, u'\t'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectSeparator(QString::fromUtf8(c.text), c.allowComma), c.expected) << c.text;
}

TEST(ImportText, DelimitedRowsWithQuotes)
{
    // CR LF, LF and a lone CR all end a row; the empty line and the row ";" of empty cells give no
    // row; a quoted cell keeps ";", doubled quotes as one quote, and a newline.
    const ImportedTable table
        = ParseDelimitedText(QStringLiteral("Qty;Part\r\n2;\"163489\"\r\n\r\n;\n\"a;\"\"b\"\"\nc\";x\r5;6"), u';');
    ASSERT_TRUE(table.Ok());
    EXPECT_EQ(table.Rows, (QList<QStringList> {{"Qty", "Part"}, {"2", "163489"}, {"a;\"b\"\nc", "x"}, {"5", "6"}}));
    EXPECT_EQ(table.ColumnCount(), 2);

    // Cells are cut to a field's length and columns beyond the bound are not kept.
    const QString wide = QString(100, u';') + QString(1000, u'x');
    // "a" plus 100 separators makes 101 cells, of which only MaxImportColumns are kept.
    const ImportedTable bounded = ParseDelimitedText(QStringLiteral("a") + wide, u';');
    ASSERT_EQ(bounded.Rows.size(), 1);
    EXPECT_EQ(bounded.Rows[0].size(), MaxImportColumns);
    // One cell of 5000 characters is cut to MaxQuickAddFieldLength.
    const ImportedTable longCell = ParseDelimitedText(QString(5000, u'y'), u';');
    EXPECT_EQ(longCell.Rows[0][0].size(), MaxQuickAddFieldLength);
}

TEST(ImportText, TablesBeyondTheCellBoundAreRefusedWhole)
{
    const QString row = QStringLiteral("x;").repeated(MaxImportColumns) + u'\n';
    // rows rows of MaxImportColumns cells stay within MaxImportCells, so one row more goes beyond
    // the bound.
    const qsizetype rows = MaxImportCells / MaxImportColumns;
    // A table beyond the bound gives no rows at all rather than a cut table.
    const ImportedTable beyond = ParseDelimitedText(row.repeated(rows + 1), u';');
    EXPECT_FALSE(beyond.Ok());
    EXPECT_TRUE(beyond.Rows.isEmpty());
}

TEST(ImportText, Decoding)
{
    // Each form must give exactly the two characters, so nothing of a leading mark may stay in the
    // text.
    EXPECT_EQ(DecodeImportText("\xEF\xBB\xBFM\xC3\xBC"), QString::fromUtf8("Mü"));
    EXPECT_EQ(DecodeImportText(QByteArray("\xFF\xFEM\0\xFC\0", 6)), QString::fromUtf8("Mü"));
    EXPECT_EQ(DecodeImportText("M\xC3\xBC"), QString::fromUtf8("Mü"));
    EXPECT_EQ(DecodeImportText("M\xFC\x80"), QString::fromUtf8("Mü€")); // not UTF-8: Windows-1252
}

TEST(ImportText, FilesByExtension)
{
    QTemporaryDir dir;
    // Writes the bytes under the given name and returns the full path.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    // The extension is matched without regard to case, and a .csv file may split at commas.
    const ImportedTable csv = ReadImportFile(write("a.CSV", "2,163489\r\n1,10000\r\n"));
    ASSERT_TRUE(csv.Ok()) << csv.Error.toStdString();
    EXPECT_EQ(csv.Separator, u',');
    EXPECT_EQ(csv.Rows, (QList<QStringList> {{"2", "163489"}, {"1", "10000"}}));
    // A .txt file splits at TAB or ";" only.
    const ImportedTable txt = ReadImportFile(write("b.txt", "2,5;163489\n"));
    // "2,5" stays one cell because the text file does not split at commas.
    EXPECT_EQ(txt.Rows, (QList<QStringList> {{"2,5", "163489"}}));

    // A text file holding a NUL byte, an unknown extension and an .xlsx that is not an archive are
    // all refused.
    for (const auto& [name, bytes] : std::initializer_list<std::pair<const char*, QByteArray>> {
             {"c.txt", QByteArray("ab\0cd", 5)}, {"d.pdf", "1;2"}, {"e.xlsx", "not a zip"}}) {
        const ImportedTable refused = ReadImportFile(write(name, bytes));
        EXPECT_FALSE(refused.Ok()) << name;
        EXPECT_TRUE(refused.Rows.isEmpty()) << name;
    }
    // A missing file is refused too.
    EXPECT_FALSE(ReadImportFile(dir.filePath("missing.csv")).Ok());
}

TEST(ImportColumnsGuess, ByHeaderWordsOrByContents)
{
    struct Case {
        const char* name;
        QList<QStringList> rows;
        ImportColumns expected;
    };
    // The four values read as quantity column, part-number column, type column and whether the
    // first row is a header, with -1 for none: "Menge", "Material" and "Typ" are found by their
    // header words, and without a header the columns are read from their contents.
    const Case cases[] = {
        {"header words", {{"Pos", "Menge", "Material", "Typ"}, {"1", "2", "163489", "KVRA"}}, {1, 2, 3, true}},
        {"contents", {{"2", "163489", "KVRA-32"}, {"10", "10000", "NRV-1/4"}}, {0, 1, 2, false}},
        {"a part-number column alone", {{"163489"}, {"10000"}}, {-1, 0, -1, false}},
        {"type codes alone", {{"KVRA-32"}, {"NRV-1/4"}}, {-1, -1, 0, false}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuessImportColumns(c.rows), c.expected) << c.name;
}

TEST(ImportColumnsGuess, InputPreviewAndBoxes)
{
    const QList<QStringList> rows {{"Qty", "Type", "Part"}, {"2", "KVRA\tX", "163489"}, {"", "", "10000"},
        {"3", "a", "1"}, {"4", "b", "2"}, {"5", "c", "3"}, {"6", "d", "4"}};
    // Quantity from column 0, part number from column 2, type from column 1, with a header row.
    const ImportColumns columns {0, 2, 1, true};
    // The header row is skipped, fields go out as quantity, part number, type joined by TAB, a TAB
    // inside a cell becomes a space, and empty cells stay as empty fields.
    EXPECT_EQ(QuickAddInputFromTable(rows.mid(0, 3), columns), "2\t163489\tKVRA X\n\t10000\t\n");
    // The preview starts after the header and holds ImportPreviewRows data rows.
    const QList<QStringList> preview = ImportPreview(rows, columns);
    ASSERT_EQ(preview.size(), ImportPreviewRows);
    EXPECT_EQ(preview.first(), rows[1]);

    QuickAddSettings settings;
    settings.SetMode(QuickAddMode::PartNoFirst);
    settings.SetSeparatorTab(false);
    // A part-number column alone switches the settings to quantity-first mode, the TAB separator
    // and the single field PartNo, whatever they were.
    ApplyImportColumns(settings, {-1, 0, -1, false});
    EXPECT_EQ(settings.Mode(), QuickAddMode::QuantityFirst);
    EXPECT_TRUE(settings.SeparatorTab());
    EXPECT_EQ(settings.Fields(), QList<QuickAddField> {QuickAddField::PartNo});
    // Cells are joined by TAB, a newline inside a cell becomes a space, and each row ends with
    // "\n".
    EXPECT_EQ(TableAsPastedText({{"1", "a\nb"}, {"2"}}), "1\ta b\n2\n");
}

TEST(ImportXlsx, AWorkbookWrittenBySpreadsheetSoftware)
{
    QTemporaryDir dir;
    // Both storage forms must give the same rows.
    for (const bool constantMemory : {false, true}) { // shared strings, or inline strings
        const QString path = dir.filePath(constantMemory ? "inline.xlsx" : "shared.xlsx");
        lxw_workbook_options options {};
        options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
        lxw_workbook* workbook = workbook_new_opt(path.toUtf8().constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Order");
        // Only the first sheet is read; "not read" must not appear.
        lxw_worksheet* second = workbook_add_worksheet(workbook, "Other");
        worksheet_write_string(sheet, 0, 0, "Qty", nullptr);
        worksheet_write_string(sheet, 0, 1, "Part no.", nullptr);
        worksheet_write_string(sheet, 0, 2, "Type", nullptr);
        worksheet_write_number(sheet, 1, 0, 2, nullptr);
        worksheet_write_number(sheet, 1, 1, 163489, nullptr);
        worksheet_write_string(sheet, 1, 2, "KVRA-32-100-KXVA-N3", nullptr);
        // The formula's cached result 4 is read, not the formula.
        worksheet_write_formula_num(sheet, 2, 0, "=A2*2", nullptr, 4);
        // Leading zeros survive because the cell is text.
        worksheet_write_string(sheet, 2, 1, "0010000", nullptr);
        worksheet_write_number(sheet, 3, 0, 1.5, nullptr);
        worksheet_write_string(sheet, 3, 2, "Mü & <x>", nullptr);
        // A boolean reads as "TRUE" and widens its row to four cells.
        worksheet_write_boolean(sheet, 4, 3, 1, nullptr);
        if (!constantMemory)
            worksheet_merge_range(sheet, 5, 0, 6, 2, "Merged note", nullptr);
        worksheet_write_string(sheet, 7, 1, "9997", nullptr);
        worksheet_write_string(second, 0, 0, "not read", nullptr);
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

        const ImportedTable table = ReadImportFile(path);
        ASSERT_TRUE(table.Ok()) << table.Error.toStdString();
        // Trailing empty cells are not kept, so row 2 has two cells; row 6, covered by the merged
        // range only, gives no row.
        QList<QStringList> expected {{"Qty", "Part no.", "Type"}, {"2", "163489", "KVRA-32-100-KXVA-N3"},
            {"4", "0010000"}, {"1.5", "", QString::fromUtf8("Mü & <x>")}, {"", "", "", "TRUE"}};
        // A merged range keeps its value in its first cell.
        if (!constantMemory)
            expected.append(QStringList {"Merged note"});
        expected.append(QStringList {"", "9997"});
        EXPECT_EQ(table.Rows, expected) << (constantMemory ? "inline strings" : "shared strings");
        // The header words are recognised in a real workbook too.
        EXPECT_EQ(GuessImportColumns(table.Rows), (ImportColumns {0, 1, 2, true}));
    }
}

TEST(ImportXlsx, CellValuesAndReferences)
{
    // Column letters count from A = 0 up to XFD = 16383; anything past XFD, a leading digit, an
    // empty text or a long run of letters gives -1.
    const std::pair<const char*, int> references[] = {{"A1", 0}, {"Z9", 25}, {"AA1", 26}, {"AB7", 27}, {"XFD1", 16383},
        {"XFE1", -1}, {"1A", -1}, {"", -1}, {"ZZZZZZZZ1", -1}};
    for (const auto& [reference, column] : references)
        EXPECT_EQ(XlsxColumnOfReference(QString::fromLatin1(reference)), column) << reference;
    // A trailing ".0" is dropped, "0.30000000000000004" shortens to "0.3", the exponent is written
    // in lower case and non-numeric text passes unchanged.
    const std::pair<const char*, const char*> numbers[] = {{"163489", "163489"}, {"2.0", "2"}, {"1.5", "1.5"},
        {"0.30000000000000004", "0.3"}, {"1E+20", "1e+20"}, {"-3", "-3"}, {"abc", "abc"}};
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(XlsxNumberText(QString::fromLatin1(value)), QString::fromLatin1(text)) << value;

    // Hand-written sheet: no r attributes, a formula string, an error value, far-away references.
    const QByteArray bytes = ZipOf({{"xl/sharedStrings.xml", SharedStrings},
        {"xl/worksheets/sheet1.xml",
            Sheet(R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="str"><f>A1</f><v>calc</v></c>
<c t="e"><v>#N/A</v></c></row><row r="1048576"><c r="XFD1048576"><v>1</v></c><c r="C1048576"><v>7</v></c></row>
<row r="9"/><row r="10"><c r="B10"/></row>)")}});
    const ImportedTable table = ReadXlsxFirstSheet(bytes);
    ASSERT_TRUE(table.Ok()) << table.Error.toStdString();
    // Cells without an r attribute take the next column; the error value is kept as text; row
    // 1048576 becomes the second row, where the XFD cell gives no cell while "7" stays in column
    // C; rows 9 and 10 have no values and give no row.
    EXPECT_EQ(table.Rows, (QList<QStringList> {{"KVRA-32-100-KXVA-N3", "NRV-1/4", "calc", "#N/A"}, {"", "", "7"}}));
}

TEST(ImportXlsx, DamagedAndHostileWorkbooksAreRefusedWhole)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.xlsx");
    lxw_workbook* workbook = workbook_new(good.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    // Two hundred rows make the file long enough to cut and to change in many places.
    for (int r = 0; r < 200; ++r)
        worksheet_write_string(sheet, lxw_row_t(r), 0, "163489", nullptr);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    const QByteArray bytes = FileBytes(good);
    ASSERT_TRUE(ReadXlsxFirstSheet(bytes).Ok());

    QByteArray flipped = bytes;
    // Changes every 97th byte, leaving the first and last 200 bytes intact.
    for (qsizetype i = 200; i < flipped.size() - 200; i += 97)
        flipped[i] = char(flipped[i] ^ 0x5A);
    // A member of more than the bound, unpacked.
    QByteArray huge = Sheet(QByteArray(MaxImportFileBytes + 10, ' '));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case must be refused whole: no rows and a message on one line.
    const Case cases[] = {
        {"cut in half", bytes.left(bytes.size() / 2)},
        {"bytes changed", flipped},
        {"garbage", QByteArray(4096, '\x07')},
        {"empty", QByteArray()},
        {"no sheet", ZipOf({{"hello.txt", "hi"}})},
        {"sheet not well-formed", ZipOf({{"xl/worksheets/sheet1.xml", Sheet("<row><c><v>1</v></row>")}})},
        {"shared string out of range",
            ZipOf({{"xl/sharedStrings.xml", SharedStrings},
                {"xl/worksheets/sheet1.xml", Sheet(R"(<row><c t="s"><v>2</v></c></row>)")}})},
        {"document type declaration",
            ZipOf({{"xl/worksheets/sheet1.xml",
                "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaa\">]><worksheet><sheetData><row><c "
                "t=\"inlineStr\"><is><t>&a;</t></is></c></row></sheetData></worksheet>"}})},
        {"member larger than the bound", ZipOf({{"xl/worksheets/sheet1.xml", huge}}, true)},
    };
    // The case holds its own reference to the bytes, so this copy can be dropped before the loop.
    huge.clear();
    for (const Case& c : cases) {
        const ImportedTable table = ReadXlsxFirstSheet(c.bytes);
        EXPECT_FALSE(table.Ok()) << c.name;
        EXPECT_TRUE(table.Rows.isEmpty()) << c.name;
        EXPECT_FALSE(table.Error.contains(u'\n')) << c.name;
    }
}

TEST(ImportXlsx, MutatedWorkbooksNeverCrashAndGiveRowsOrOneMessage)
{
    // A workbook with every kind of cell, its members stored so that changed bytes reach the XML.
    const QByteArray workbook
        = R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray relations
        = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";
    const QByteArray sheet = Sheet(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>163489</v></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>NRV-1/4</t></is></c><c r="B2" t="str"><f>A2</f><v>x</v></c></row>)",
        R"(<mergeCells count="1"><mergeCell ref="A3:B4"/></mergeCells>)");
    // Workbook, relationships, shared strings and sheet, all stored so changed bytes reach the
    // XML.
    const QByteArray original = ZipOf({{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", relations},
                                          {"xl/sharedStrings.xml", SharedStrings}, {"xl/worksheets/sheet1.xml", sheet}},
        true);
    const ImportedTable clean = ReadXlsxFirstSheet(original);
    ASSERT_TRUE(clean.Ok()) << clean.Error.toStdString();
    // The merged range A3:B4 has no cells and gives no rows.
    EXPECT_EQ(clean.Rows, (QList<QStringList> {{"KVRA-32-100-KXVA-N3", "163489"}, {"NRV-1/4", "x"}}));

    // A fixed seed makes the changed bytes the same on every run.
    quint32 seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const auto mutate = [&](QByteArray bytes) {
        // Each mutation changes one to four bytes at random positions.
        const int changes = 1 + int(next() % 4);
        for (int i = 0; i < changes; ++i)
            bytes[qsizetype(next() % quint32(bytes.size()))] = char(next() >> 24);
        return bytes;
    };
    // Odd rounds change the archive itself; even rounds rebuild it with changed shared strings
    // when round % 4 is 0 and a changed sheet otherwise.
    for (int round = 0; round < 400; ++round) {
        // Half the rounds change the archive, half the XML inside an intact archive.
        const QByteArray bytes = round % 2
            ? mutate(original)
            : ZipOf({{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", relations},
                        {"xl/sharedStrings.xml", round % 4 ? SharedStrings : mutate(SharedStrings)},
                        {"xl/worksheets/sheet1.xml", round % 4 ? mutate(sheet) : sheet}},
                true);
        const ImportedTable table = ReadXlsxFirstSheet(bytes);
        // A mutated workbook either reads or gives no rows; a partial table is never returned with
        // an error.
        EXPECT_TRUE(table.Ok() || table.Rows.isEmpty()) << round;
        // No mutation can produce more rows than the intact workbook's two.
        EXPECT_LE(table.Rows.size(), 2) << round;
    }
}

} // namespace
} // namespace pardex
