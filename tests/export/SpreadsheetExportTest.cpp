// The workbook export, read back with openpyxl: sheet names, header row, cell values and types,
// hyperlinks, fills and borders, embedded pictures, row heights and the auto-filter.

#include "ExportFixture.h"

#include "export/SpreadsheetExport.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Pictures drawn on request: 120 x 60 for photos and drawings, 30 x 30 for symbols.
class DrawnPictures : public ExportPictureSource {
public:
    // The picture is chosen by kind, and only a product with a non-empty id for that kind gets
    // one. In that case Asked is counted, an image of the kind's size is filled with one colour
    // and PNG-encoded into the returned Bytes. A product without the id gets an empty
    // WorkbookPicture and is not counted.
    WorkbookPicture Picture(MediaKind kind, const ProductRecord& row) override
    {
        // Photo reads PicId and Symbol reads SymId. Every other kind, the drawing among them,
        // reads SigId.
        const QString& id = kind == MediaKind::Photo ? row.PicId : kind == MediaKind::Symbol ? row.SymId : row.SigId;
        if (id.isEmpty())
            return {};
        ++Asked;
        QImage image(kind == MediaKind::Symbol ? QSize(30, 30) : QSize(120, 60), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        WorkbookPicture picture;
        picture.Size = image.size();
        // The buffer writes straight into picture.Bytes, so the PNG ends up in the value returned
        // below without a further copy step.
        QBuffer buffer(&picture.Bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return picture;
    }
    // Counts only the requests that produced a picture. A test that writes pictures as links
    // expects it to stay 0, which shows the exporter never asked.
    int Asked = 0;
};

// The workbook as openpyxl reads it.
QJsonObject ReadWorkbook(const QString& path)
{
    // The workbook is dumped to JSON by an external Python script and parsed here. A non-zero exit
    // is recorded as a failure with the script's error output, but the test goes on. Output that
    // is not a JSON object yields an empty object, so later lookups read as missing.
    const test::ProgramResult r = test::RunProgram(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(PARDEX_TEST_DATA_DIR "/export/dump-xlsx.py"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

QJsonObject Sheet(const QJsonObject& book, int index)
{
    // Sheets are addressed by their order in the workbook, 0 for the first tab.
    return book[QStringLiteral("sheets")].toArray()[index].toObject();
}

QJsonObject Cell(const QJsonObject& sheet, const QString& address)
{
    // Addresses are written like "B2". A cell the dump did not list gives an empty object, so its
    // value reads as an empty string and its attributes as null.
    return sheet[QStringLiteral("cells")].toObject()[address].toObject();
}

QString Value(const QJsonObject& sheet, const QString& address)
{
    const QJsonValue v = Cell(sheet, address)[QStringLiteral("value")];
    // Numbers are turned back into text, so a stored 1.0 reads as "1". Whether the cell really is
    // numeric is checked separately through its "type" field.
    return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
}

// The column index is turned into the letters of a bijective base 26. For example, 0 becomes 1 and
// gives "A". 17 gives "R". 26 becomes 27: (27-1)%26 = 0 prepends "A", then (27-1)/26 = 1 prepends
// another "A", giving "AA".
QString ColumnName(int col) // 0-based
{
    QString name;
    for (++col; col > 0; col = (col - 1) / 26)
        name.prepend(QChar(u'A' + (col - 1) % 26));
    return name;
}

class SpreadsheetExportTest : public ::testing::Test {
protected:
    // m_input keeps pointers to the fixture's own members, so options set later in a test body are
    // seen by Write. The AddInfo titles 0 and 3 are the "Stock" and "Alternatives" headers the
    // tests expect.
    SpreadsheetExportTest()
    {
        test::FillProducts(m_list);
        // m_products is built in place only after m_list has been filled, which is why it is an
        // optional.
        m_products.emplace(nullptr, m_list);
        m_links = test::TestLinkContext();
        m_input.Options = &m_options;
        m_input.Labels = &m_labels;
        m_input.Links = &m_links;
        m_input.Products = &*m_products;
        m_input.AddInfo = test::TestAddInfoRules();
        m_input.DataSheets = test::TestFeatures;
        m_labels.AddInfoTitles[0] = QStringLiteral("Stock");
        m_labels.AddInfoTitles[3] = QStringLiteral("Alternatives");
    }

    // The given columns go first, in the given order, and are ticked. The remaining columns follow
    // in ascending index order, unticked. For example, {1} puts column 1 at position 0, ticked,
    // then 0, 2, 3 and so on, unticked.
    void TickOnly(std::initializer_list<int> columns)
    {
        int position = 0;
        QList<int> rest;
        for (int c = 0; c < ExportColumnCount; ++c)
            rest.append(c);
        for (const int c : columns) {
            m_options.Columns[size_t(position++)] = {c, m_labels.ColumnCaption(c), true, true};
            rest.removeOne(c);
        }
        for (const int c : rest)
            m_options.Columns[size_t(position++)] = {c, m_labels.ColumnCaption(c), false, true};
    }

    // Lists are numbered from 1 in the order given. They are written to the one fixed Path() with
    // the drawn-picture source and no progress callback.
    WorkbookResult Write(const QList<const PartsList*>& lists)
    {
        QList<ExportedList> exported;
        int n = 0;
        for (const PartsList* list : lists)
            exported.append({++n, list});
        return WriteExportWorkbook(Path(), exported, m_input, &m_pictures);
    }
    // Every Write in a test targets this same file, so a second Write in a test overwrites the
    // first workbook.
    QString Path() const { return m_dir.filePath(QStringLiteral("out.xlsx")); }

    QTemporaryDir m_dir;
    ProductList m_list;
    std::optional<ExportProducts> m_products;
    LinkContext m_links;
    ExportOptions m_options;
    ExportLabels m_labels;
    ExportInput m_input;
    DrawnPictures m_pictures;
};

// Turns on nearly every option at once. It then checks the header row, cell types and styles,
// links, restricted information, link columns and the picture count of a 12-line list.
TEST_F(SpreadsheetExportTest, EveryRuleOfTheLineRows)
{
    m_options.ColourCodes = true;
    m_options.WithLineNumbers = true;
    m_options.Photo = true;
    m_options.QRCodeType = true;
    m_options.QuickDataSingleCell = true;
    m_options.Links[0] = true;
    m_options.Links[11] = true;
    m_options.ExtraLanguages[1].Checked = true; // French
    TickOnly({0, 1, 4, 7, 8, 9, 14});
    const PartsList list = test::EveryRuleExportList(12);
    const WorkbookResult result = Write({&list});
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    const QJsonObject sheet = Sheet(ReadWorkbook(Path()), 0);

    // The sheet name is the list name followed by its line count in brackets.
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Line AB test (12)"));
    const QStringList headers
        = {"", "", "Photo", "Drawing", "Symbol", "Quantity", "Part no.", "ID1", "Remarks", "Shipping date", "Stock",
            "Alternatives", "Type", "data sheet values", "Documentation* [English]", "Documentation* [French]",
            "Datasheet Product Reliability* [English]", "Datasheet Product Reliability* [French]"};
    // Headers run from A to R, 18 columns. The two empty captions are the colour column and the
    // line-number column that come before the pictures.
    for (int col = 0; col < headers.size(); ++col)
        EXPECT_EQ(Value(sheet, ColumnName(col) + u'1'), headers[col]) << "header " << col;
    // No header in column S proves there are no extra columns beyond the 18.
    EXPECT_EQ(sheet[QStringLiteral("cells")].toObject().contains(ColumnName(int(headers.size())) + u'1'), false);
    // The auto-filter spans the header row plus the 12 lines: A1 to R13.
    EXPECT_EQ(sheet[QStringLiteral("filter")].toString(), QStringLiteral("A1:R13"));

    // Line 1: strong colour, the number as a number, texts as strings.
    EXPECT_EQ(Cell(sheet, "A2")[QStringLiteral("fill")].toString(), QStringLiteral("FF0091DC"));
    // The line number is stored as a numeric cell, while the quantity in F2 stays a text cell even
    // though it reads "3".
    EXPECT_EQ(Cell(sheet, "B2")[QStringLiteral("type")].toString(), QStringLiteral("n"));
    EXPECT_EQ(Value(sheet, "B2"), QStringLiteral("1"));
    EXPECT_EQ(Cell(sheet, "F2")[QStringLiteral("type")].toString(), QStringLiteral("s"));
    EXPECT_EQ(Value(sheet, "F2"), QStringLiteral("3"));
    EXPECT_EQ(Cell(sheet, "F2")[QStringLiteral("fill")].toString(), QStringLiteral("FFF2F8FC"));
    EXPECT_EQ(Cell(sheet, "F2")[QStringLiteral("border")].toString(), QStringLiteral("hair"));
    EXPECT_EQ(Cell(sheet, "F2")[QStringLiteral("valign")].toString(), QStringLiteral("top"));
    // A date-like delivery text and a formula-like remark stay text.
    EXPECT_EQ(Value(sheet, "J2"), QStringLiteral("01.02.2024"));
    EXPECT_EQ(Cell(sheet, "J2")[QStringLiteral("type")].toString(), QStringLiteral("s"));
    EXPECT_EQ(Value(sheet, "I4"), QStringLiteral("=SUM(A1)"));
    EXPECT_EQ(Cell(sheet, "I4")[QStringLiteral("type")].toString(), QStringLiteral("s"));
    // ID1 links to the catalogue (or the own link); an own link that is no web address is text.
    EXPECT_EQ(Cell(sheet, "H2")[QStringLiteral("link")].toString(),
        QStringLiteral("https://www.orvex.example/cat/en-gb_gb/search?query=KVRA-32-100"));
    EXPECT_EQ(Cell(sheet, "H3")[QStringLiteral("link")].toString(),
        QStringLiteral("https://www.orvex.example/cat/en-gb_gb/search?query=VTUG-10-VRPT%7C12M%26S"));
    EXPECT_EQ(Value(sheet, "H5"), QStringLiteral("OWN-1"));
    EXPECT_TRUE(Cell(sheet, "H5")[QStringLiteral("link")].isNull());
    EXPECT_EQ(Cell(sheet, "H6")[QStringLiteral("link")].toString(), QStringLiteral("https://own.example/p?a=1&b=2"));
    // Restricted information in the rows of lines 1 … 11 only.
    for (int line = 1; line <= 12; ++line) {
        const QString expected = line <= 11 ? list.Lines[line - 1][PartsListCell::AddInfo] : QString();
        EXPECT_EQ(Value(sheet, QStringLiteral("K%1").arg(line + 1)), expected) << "line " << line;
    }
    // Data-sheet values in one cell.
    EXPECT_EQ(Value(sheet, "N2"), QStringLiteral("Stroke : 100 mm\nBore : 32 mm"));
    // Link columns: the label, in the extra language with its name; reliability only when listed.
    EXPECT_EQ(Value(sheet, "O2"), QStringLiteral("Documentation"));
    EXPECT_EQ(Cell(sheet, "O2")[QStringLiteral("link")].toString(),
        QStringLiteral("https://www.orvex.example/gb/en/a/163489/?autoShowCatPDF=true"));
    EXPECT_EQ(Value(sheet, "P2"), QStringLiteral("Documentation [French]"));
    EXPECT_EQ(Cell(sheet, "P2")[QStringLiteral("link")].toString(),
        QStringLiteral("https://www.orvex.example/fr/fr/a/163489/?autoShowCatPDF=true"));
    EXPECT_EQ(Value(sheet, "Q2"), QString());

    // Pictures: photo, drawing, symbol where the product has them (lines 1, 6 … 12 are 163489,
    // line 2 is 560000 without photo), and a QR code of ID1 on every line.
    int pictures = 0;
    // The expected picture count comes from each line's part number: 163489 has a photo, drawing
    // and symbol (3), 560000 lacks a photo (2), and any other part has none.
    for (const PartsListLine& line : list.Lines) {
        const QString& partNo = line[PartsListCell::PartNo];
        pictures += partNo == QLatin1String("163489") ? 3 : partNo == QLatin1String("560000") ? 2 : 0;
    }
    // On top of the product pictures comes one QR code per line, 12 in all.
    EXPECT_EQ(sheet[QStringLiteral("images")].toArray().size(), pictures + 12);
    // The QR code raises the row above the 44 points of embedded pictures.
    EXPECT_GT(sheet[QStringLiteral("heights")].toObject()[QStringLiteral("2")].toDouble(), 44.0);
}

// With AsLinks set, the picture addresses are written as cell text instead of embedding images. So
// the picture source is never asked, and the sheet holds no images.
TEST_F(SpreadsheetExportTest, PicturesAsLinksAndRowHeights)
{
    m_options.AsLinks = true;
    m_options.Photo = true;
    TickOnly({1});
    PartsList list;
    list.Name = QStringLiteral("p");
    list.Lines
        = {test::Line("1", {{PartsListCell::PartNo, "163489"}}), test::Line("1", {{PartsListCell::PartNo, "777777"}})};
    ASSERT_TRUE(Write({&list}).Ok);
    const QJsonObject sheet = Sheet(ReadWorkbook(Path()), 0);
    EXPECT_EQ(Value(sheet, "A2"), QStringLiteral("https://www.orvex.example/cat/xktl/data/PIC/P1A2.jpg"));
    EXPECT_EQ(Value(sheet, "B2"), QStringLiteral("https://www.orvex.example/cat/xktl/data/SI1/S1A2.png"));
    EXPECT_EQ(Value(sheet, "C2"), QStringLiteral("https://www.orvex.example/cat/xktl/data/SYM/1002.png"));
    // Part 777777 has no pictures, so its cell is empty.
    EXPECT_EQ(Value(sheet, "A3"), QString());
    EXPECT_TRUE(sheet[QStringLiteral("images")].toArray().isEmpty());
    EXPECT_EQ(m_pictures.Asked, 0);
    // The default height is not written.
    EXPECT_EQ(sheet[QStringLiteral("heights")].toObject()[QStringLiteral("2")].toDouble(15.0), 15.0);
}

// With MultiLine, the ticked columns share column A. Their captions and values are joined with
// newlines, the cell wraps, and row 2 grows to 91 points.
TEST_F(SpreadsheetExportTest, MultiLineCellGrowsTheRow)
{
    m_options.MultiLine = true;
    // The chained assignment clears both options.
    m_options.Drawing = m_options.Symbol = false;
    TickOnly({0, 1, 2, 3});
    const PartsList list = test::EveryRuleExportList();
    ASSERT_TRUE(Write({&list}).Ok);
    const QJsonObject sheet = Sheet(ReadWorkbook(Path()), 0);
    EXPECT_EQ(Value(sheet, "A1"), QStringLiteral("Quantity\nPart no.\nType\nDesignation"));
    // The designation's "<b>&" stays as literal text in the cell.
    EXPECT_EQ(Value(sheet, "A2"), QStringLiteral("3\n163489\nKVRA-32-100\nCylinder <b>&"));
    EXPECT_TRUE(Cell(sheet, "A2")[QStringLiteral("wrap")].toBool());
    EXPECT_EQ(sheet[QStringLiteral("heights")].toObject()[QStringLiteral("2")].toDouble(), 91.0);
    EXPECT_NEAR(sheet[QStringLiteral("widths")].toObject()[QStringLiteral("A")].toDouble(), 20.0, 1.0);
}

// Checks sheet-name building: cleaning, cutting, the line-count suffix, the fallback for an empty
// name, and uniqueness. It then checks that a workbook with duplicate list names is still written.
TEST_F(SpreadsheetExportTest, SheetNamesAreCleanedCutCountedAndUnique)
{
    struct Case {
        const char* name;
        int count;
        int index;
        const char* sheet;
    };
    // The cases cover each rule in turn. Forbidden characters are dropped. A long name is cut so
    // that name plus suffix fits. An empty name, or one left empty by cleaning like "[]", falls
    // back to the default label plus the index. A leading apostrophe is removed while the trailing
    // one stays.
    const Case cases[] = {
        {"Pumps", 3, 0, "Pumps (3)"},
        {"a\\b/c:d*e?f\"g<h>i|j&k#l$m[n]o", 1, 0, "abcdefghijklmno (1)"},
        {"An extremely long parts list name", 1000, 0, "An extremely long parts (1000)"},
        {"", 0, 4, "Parts list 4 (0)"},
        {"[]", 2, 9, "Parts list 9 (2)"},
        {"'quoted'", 1, 0, "quoted' (1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetNameOf(QString::fromUtf8(c.name), c.count, QStringLiteral("Parts list"), c.index),
            QString::fromUtf8(c.sheet))
            << c.name;
    // The comparison ignores case, since "A (1)" clashes with "a (1)". The " ~2" marker goes
    // between the name and the count suffix.
    EXPECT_EQ(UniqueSheetName(QStringLiteral("A (1)"), {QStringLiteral("a (1)")}), QStringLiteral("A ~2 (1)"));
    // An empty fallback label and a five-digit count give the longest suffix in these cases.
    const QString longName = SheetNameOf(QStringLiteral("An extremely long parts list name"), 10000, {}, 0);
    // The name part must be cut further to make room for " ~2", yet the result stays within 31
    // characters and keeps the full suffix.
    const QString second = UniqueSheetName(longName, {longName});
    EXPECT_LE(second.size(), 31);
    EXPECT_TRUE(second.endsWith(QStringLiteral(" ~2 (10000)")));

    // Two lists of the same name do not stop the export.
    PartsList a = test::EveryRuleExportList(2), b = test::EveryRuleExportList(2), empty;
    empty.Name = QStringLiteral("Empty");
    const WorkbookResult result = Write({&a, &b, &empty});
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    const QJsonObject book = ReadWorkbook(Path());
    const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Line AB test (2)"));
    EXPECT_EQ(sheets[1].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Line AB test ~2 (2)"));
    EXPECT_EQ(sheets[2].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Empty (0)"));
    EXPECT_TRUE(sheets[2].toObject()[QStringLiteral("cells")].toObject().isEmpty());
}

// Writes two lists to one sheet named "Pardex" twice, first with InRow and then with InColumn,
// overwriting the same file.
TEST_F(SpreadsheetExportTest, AllListsOnOneSheet)
{
    m_options.Drawing = m_options.Symbol = false;
    m_options.AllInOneTab = m_options.AllInOneEnabled = true;
    TickOnly({1});
    PartsList a = test::EveryRuleExportList(2), b = test::EveryRuleExportList(3);
    a.Name = QStringLiteral("First");
    b.Name = QStringLiteral("Second");

    m_options.InRow = true;
    ASSERT_TRUE(Write({&a, &b}).Ok);
    QJsonObject sheet = Sheet(ReadWorkbook(Path()), 0);
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Pardex"));
    // With InRow, each list's name takes a row of its own above its lines. The 2 and 3 lines plus
    // a header and two name rows give 8 rows.
    const QStringList rows = {"Part no.", "First", "163489", "560000", "Second", "163489", "560000", "533099"};
    for (int r = 0; r < rows.size(); ++r)
        EXPECT_EQ(Value(sheet, QStringLiteral("A%1").arg(r + 1)), rows[r]) << "row " << r + 1;
    // The list-name row in row 2 is 30 points high with a white fill.
    EXPECT_EQ(sheet[QStringLiteral("heights")].toObject()[QStringLiteral("2")].toDouble(), 30.0);
    EXPECT_EQ(Cell(sheet, "A2")[QStringLiteral("fill")].toString(), QStringLiteral("FFFFFFFF"));

    m_options.InRow = false;
    m_options.InColumn = true;
    ASSERT_TRUE(Write({&a, &b}).Ok);
    sheet = Sheet(ReadWorkbook(Path()), 0);
    // With InColumn, the list name goes into an extra "Name" column B on each line instead of a
    // row of its own. So the 5 lines end at row 6, and the filter covers A1:B6.
    EXPECT_EQ(Value(sheet, "B1"), QStringLiteral("Name"));
    EXPECT_EQ(Value(sheet, "B3"), QStringLiteral("First"));
    EXPECT_EQ(Value(sheet, "B4"), QStringLiteral("Second"));
    EXPECT_EQ(Value(sheet, "A6"), QStringLiteral("533099"));
    EXPECT_EQ(sheet[QStringLiteral("filter")].toString(), QStringLiteral("A1:B6"));
}

// QuickData spreads the data-sheet values over one column per feature, after the basket link
// column. QRCodeLinks draws a QR code of the basket address for every line.
TEST_F(SpreadsheetExportTest, DataSheetValuesAsColumnsAndQrLinks)
{
    m_options.Drawing = m_options.Symbol = false;
    m_options.QuickData = true;
    m_options.QRCodeLinks = true;
    m_options.Links[9] = true; // basket
    TickOnly({1});
    const PartsList list = test::EveryRuleExportList();
    ASSERT_TRUE(Write({&list}).Ok);
    const QJsonObject sheet = Sheet(ReadWorkbook(Path()), 0);
    EXPECT_EQ(Value(sheet, "B1"), QStringLiteral("Add to Online Basket [English]"));
    EXPECT_EQ(Value(sheet, "C1"), QStringLiteral("Stroke"));
    EXPECT_EQ(Value(sheet, "D1"), QStringLiteral("Bore"));
    EXPECT_EQ(Value(sheet, "E1"), QStringLiteral("Flow"));
    // A line without a value for a feature shows "n/a".
    EXPECT_EQ(Value(sheet, "C3"), QStringLiteral("n/a"));
    EXPECT_EQ(Value(sheet, "E3"), QStringLiteral("300 l/min"));
    // One QR picture of the basket address per line, at the cell's corner.
    const QJsonArray images = sheet[QStringLiteral("images")].toArray();
    ASSERT_EQ(images.size(), list.Lines.size());
    EXPECT_EQ(images[0].toObject()[QStringLiteral("col")].toInt(), 1);
}

// A write to a read-only file must fail with a message and leave the old bytes untouched. A target
// that is a folder must fail too, even without a picture source.
TEST_F(SpreadsheetExportTest, FailedWriteLeavesTheTargetAsItWas)
{
    const PartsList list = test::EveryRuleExportList();
    {
        QFile old(Path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    // The existing file is made read-only before the export tries to replace it.
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner));
    const WorkbookResult result = Write({&list});
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Error.isEmpty());
    // Write permission is given back before the old content is read and compared.
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    QFile old(Path());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old content"));

    QDir(m_dir.path()).mkdir(QStringLiteral("folder.xlsx"));
    QList<ExportedList> one = {{1, &list}};
    EXPECT_FALSE(WriteExportWorkbook(m_dir.filePath(QStringLiteral("folder.xlsx")), one, m_input, nullptr).Ok);
}

// Builds 55 lines from two lists. It checks the progress reports with and without one sheet, and
// checks that any cancel, even at the last report, leaves no file.
TEST_F(SpreadsheetExportTest, ProgressIsReportedAndCancelWritesNothing)
{
    // Two lists of 25 and 30 lines: 55 lines in all.
    PartsList first, second;
    const PartsList every = test::EveryRuleExportList();
    // i % size cycles through the sample lines, so a list can be longer than the sample list.
    for (int i = 0; i < 25; ++i)
        first.Lines.append(every.Lines[i % every.Lines.size()]);
    for (int i = 0; i < 30; ++i)
        second.Lines.append(every.Lines[i % every.Lines.size()]);
    const QList<ExportedList> lists = {{1, &first}, {2, &second}};

    struct Case {
        bool oneSheet;
        qsizetype cancelAt; // the report that answers false; 0: none
        QList<qsizetype> reports; // the done values reported, in order
        bool written;
    };
    // Reports come at 20, 40 and at the total, 55, in both layouts. Cancelling at 40 stops before
    // the 55 report. Cancelling at 20 on one sheet stops after the first report. Cancelling at 55
    // comes after every line has been exported.
    const Case cases[] = {
        {false, 0, {20, 40, 55}, true}, {true, 0, {20, 40, 55}, true}, {false, 40, {20, 40}, false},
        {true, 20, {20}, false}, {false, 55, {20, 40, 55}, false}, // cancelled while the file is put together
    };
    for (const Case& c : cases) {
        // The file from the previous case is removed, so the exists check reflects only this case.
        QFile::remove(Path());
        m_options.AllInOneTab = c.oneSheet;
        m_options.AllInOneEnabled = c.oneSheet;
        QList<qsizetype> reports;
        const ExportProgress progress = [&](qsizetype done, qsizetype total) {
            EXPECT_EQ(total, 55);
            reports.append(done);
            // Returning false for the report equal to cancelAt asks the export to stop. A cancelAt
            // of 0 never matches.
            return done != c.cancelAt;
        };
        const WorkbookResult result = WriteExportWorkbook(Path(), lists, m_input, nullptr, progress);
        EXPECT_EQ(reports, c.reports) << c.oneSheet << " " << c.cancelAt;
        EXPECT_EQ(result.Ok, c.written);
        EXPECT_EQ(result.Cancelled, !c.written);
        EXPECT_EQ(QFile::exists(Path()), c.written) << "a cancelled export leaves no file";
    }
}

// While done is below total, the text names the line. When done equals total, including 0 of 0, it
// switches to the text for writing the workbook.
TEST(ExportProgressText, LineOrFinishing)
{
    EXPECT_EQ(ExportProgressText(40, 1000), QStringLiteral("Exporting line 40 of 1000 ..."));
    EXPECT_EQ(ExportProgressText(1000, 1000), QStringLiteral("Writing the workbook ..."));
    EXPECT_EQ(ExportProgressText(0, 0), QStringLiteral("Writing the workbook ..."));
}

} // namespace
} // namespace pardex
