/*
 * Writes parts lists into an xlsx workbook through libxlsxwriter, first as a file in a temporary
 * folder, then copied to the target path in one write. WriteExportWorkbook puts all lists on one
 * sheet (with an optional list-name column or name rows), or gives each list its own sheet named
 * by SheetNameOf and UniqueSheetName. Each sheet's SheetWriter is driven in a fixed order: Plan
 * decides the columns from the options, WriteHeader fills row 0, WriteLine writes one row per line
 * (QR pictures first, since they set the row height), and Finish sets the widths from the measured
 * text plus the autofilter and the page setup. One Formats serves every sheet of the workbook.
 */
#include "export/SpreadsheetExport.h"

#include "catalogue/ProductRecord.h"
#include "detail/CustomerPictures.h"
#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace pardex {

namespace {

// The list-name part is cut to this length before " (count)" is appended, so "(1234)" still fits
// the sheet-name limit.
constexpr int MaxSheetBase = 23;
constexpr int MaxCellText = 32767; // the most characters a cell holds
// Addresses longer than this in UTF-8 bytes are written as text instead of hyperlinks.
constexpr int MaxUrlLength = 2079;
// Auto-fitted columns are never wider than this.
constexpr double MaxAutoFitWidth = 80;

// The kinds of sheet column; their order here is not the column order, which Plan decides.
enum class ColumnKind {
    ColourCode,
    LineNumber,
    Photo,
    Drawing,
    Symbol,
    Line,
    MultiLine,
    QrType,
    QrPartNo,
    DataSheetCell,
    Link,
    ListName,
    DataSheetValue,
};

struct SheetColumn {
    ColumnKind Kind = ColumnKind::Line;
    int Column = -1; // list-view column of a line column
    // The link kind of a Link column, -1 for any other kind.
    int LinkKind = -1;
    int Language = -1; // extra language (index into the 24), -1: the program's language
    QString Header;
    QString DataSheetName;
    double Width = 0; // fixed width; 0: auto-fitted or QR
    bool QrWidth = false; // row height / 5
    double Longest = 0; // characters, for auto-fit
};

// Cell formats, made once per distinct look.
class Formats {
public:
    // The formats belong to the workbook, which frees them on close; this class only caches the
    // pointers.
    explicit Formats(lxw_workbook* workbook)
        : m_workbook(workbook)
    {
    }

    // fill: -1 none; else 0xRRGGBB.
    lxw_format* Get(qint64 fill, bool borders, bool wrap, bool link)
    {
        // The key packs the fill above three flag bits, shifted by one more so -1 (no fill)
        // becomes 0: fill 0xFF0000 with borders and link gives (0xFF0001 << 4) | 1 | 4 =
        // 0xFF00015.
        const qint64 key = (fill + 1) << 4 | (borders ? 1 : 0) | (wrap ? 2 : 0) | (link ? 4 : 0);
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return it->second;
        lxw_format* f = workbook_add_format(m_workbook);
        // Every cell format aligns to the top, so short cells sit beside the top edge of tall
        // picture rows.
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (fill >= 0) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_color_t(fill));
        }
        // Borders come in only with colour codes, since SheetWriter::Format passes ColourCodes
        // here.
        if (borders)
            format_set_border(f, LXW_BORDER_HAIR);
        if (wrap)
            format_set_text_wrap(f);
        if (link) {
            format_set_font_color(f, LXW_COLOR_BLUE);
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        }
        m_formats.emplace(key, f);
        return f;
    }

    // Made on first use and then reused: grey 20-point text on a white fill, for the InRow
    // separator rows.
    lxw_format* NameRow()
    {
        if (!m_nameRow) {
            m_nameRow = workbook_add_format(m_workbook);
            format_set_align(m_nameRow, LXW_ALIGN_VERTICAL_TOP);
            format_set_font_color(m_nameRow, 0x808080);
            format_set_font_size(m_nameRow, 20);
            format_set_pattern(m_nameRow, LXW_PATTERN_SOLID);
            format_set_bg_color(m_nameRow, 0xFFFFFF);
        }
        return m_nameRow;
    }

private:
    lxw_workbook* m_workbook;
    std::map<qint64, lxw_format*> m_formats;
    lxw_format* m_nameRow = nullptr;
};

// Swaps the lowest and third byte to give the 0xRRGGBB that Get expects: 0x123456 becomes
// 0x563412.
qint64 RgbOf(ColourValue colour)
{
    return qint64(colour & 0xFF) << 16 | qint64((colour >> 8) & 0xFF) << 8 | qint64((colour >> 16) & 0xFF);
}

// The cut counts UTF-16 units before the conversion to UTF-8.
QByteArray CellText(const QString& text)
{
    return text.left(MaxCellText).toUtf8();
}

// Writes one sheet.
class SheetWriter {
public:
    // pictures may be null; the picture columns then stay empty.
    SheetWriter(lxw_worksheet* sheet, Formats& formats, const ExportInput& input, ExportPictureSource* pictures)
        : m_sheet(sheet)
        , m_formats(formats)
        , m_in(input)
        , m_o(*input.Options)
        , m_pictures(pictures)
    {
    }

    void Plan(const DataSheetValues& dataSheets, bool withListName);
    void WriteHeader();
    void WriteNameRow(const QString& name);
    void WriteLine(const PartsListLine& line, int number, const QString& listName, const DataSheetValues& dataSheets,
        size_t dataSheetLine);
    void Finish();

    // Only the first libxlsxwriter error message is kept; Check ignores later ones.
    QString Error;

private:
    // Borders follow ColourCodes for every cell of the sheet.
    lxw_format* Format(qint64 fill, bool wrap = false, bool link = false)
    {
        return m_formats.Get(fill, m_o.ColourCodes, wrap, link);
    }
    void String(int col, const QString& text, lxw_format* format);
    void Url(int col, const QString& address, const QString& text, lxw_format* plain, lxw_format* link);
    void Image(int col, const WorkbookPicture& picture, double xScale, int xOffset, int yOffset);
    void Check(lxw_error error)
    {
        if (error != LXW_NO_ERROR && Error.isEmpty())
            Error = QString::fromUtf8(lxw_strerror(error));
    }
    void Measure(int col, const QString& text);
    QString LineValue(const PartsListLine& line, int column, int number) const;

    lxw_worksheet* m_sheet;
    Formats& m_formats;
    const ExportInput& m_in;
    const ExportOptions& m_o;
    ExportPictureSource* m_pictures;
    std::vector<SheetColumn> m_columns;
    // Starts below header row 0; name rows and lines both advance it.
    int m_row = 1; // 0-based row of the next line
    // Hyperlinks written on this sheet, checked against LXW_MAX_NUMBER_URLS.
    int m_urls = 0;
    // The tallest row written, from which Finish derives the width of the QR columns.
    double m_maxRowHeight = 0;
};

// Must run once before WriteHeader and WriteLine, which index m_columns by position. Order: colour
// code, line number, photo, drawing, symbol, line columns (or one multi-line column), QR type, QR
// part number, data-sheet cell, links (each kind followed by its extra languages), list name,
// data-sheet values.
void SheetWriter::Plan(const DataSheetValues& dataSheets, bool withListName)
{
    const ExportLabels& labels = *m_in.Labels;
    // The returned pointer is valid only until the next push_back may reallocate, so each caller
    // sets its fields at once.
    auto add = [&](ColumnKind kind, QString header, double width = 0) {
        SheetColumn c;
        c.Kind = kind;
        c.Header = std::move(header);
        c.Width = width;
        m_columns.push_back(c);
        return &m_columns.back();
    };
    if (m_o.ColourCodes)
        add(ColumnKind::ColourCode, QString(), 1);
    if (m_o.WithLineNumbers)
        add(ColumnKind::LineNumber, QString());
    if (m_o.Photo)
        add(ColumnKind::Photo, labels.Photo, 16);
    if (m_o.Drawing)
        add(ColumnKind::Drawing, labels.Drawing, 10);
    if (m_o.Symbol)
        add(ColumnKind::Symbol, labels.Symbol, 18);
    const QList<int> columns = m_o.TickedColumns();
    // With multi-line, one column 20 wide whose header holds one caption per text line; with no
    // ticked column nothing is added.
    if (m_o.MultiLine && !columns.isEmpty()) {
        QStringList captions;
        for (const int column : columns)
            captions.append(labels.ColumnCaption(column));
        add(ColumnKind::MultiLine, captions.join(u'\n'), 20);
    } else {
        for (const int column : columns)
            add(ColumnKind::Line, labels.ColumnCaption(column))->Column = column;
    }
    if (m_o.QRCodeType)
        add(ColumnKind::QrType, labels.Type)->QrWidth = true;
    if (m_o.QRCodePartNo)
        add(ColumnKind::QrPartNo, labels.PartNo)->QrWidth = true;
    if (m_o.QuickDataSingleCell)
        add(ColumnKind::DataSheetCell, labels.DataSheetValues);
    const QList<int> languages = m_o.TickedExtraLanguages();
    for (int kind = 0; kind < ExportLinkCount; ++kind) {
        if (!m_o.Links[size_t(kind)])
            continue;
        // Kinds 0 and 4 ticked with two extra languages give 0 [program], 0 [L1], 0 [L2], 4
        // [program], since kind 4 is not multi-language.
        SheetColumn* c
            = add(ColumnKind::Link, labels.LinkCaption(kind) + QStringLiteral(" [") + labels.LanguageName + u']');
        c->LinkKind = kind;
        c->QrWidth = m_o.QRCodeLinks;
        if (!IsMultiLanguageLink(kind))
            continue;
        for (const int language : languages) {
            c = add(ColumnKind::Link,
                labels.LinkCaption(kind) + QStringLiteral(" [") + ExtraLanguageDisplayNames()[language] + u']');
            c->LinkKind = kind;
            c->Language = language;
            c->QrWidth = m_o.QRCodeLinks;
        }
    }
    // Only the one-sheet export passes true (with InColumn); the header is a fixed "Name".
    if (withListName)
        add(ColumnKind::ListName, QStringLiteral("Name"));
    // Data-sheet values get one column per name only with QuickData; the single-cell variant has
    // its own column above.
    if (m_o.QuickData)
        for (const QString& name : dataSheets.Names)
            add(ColumnKind::DataSheetValue, name)->DataSheetName = name;
}

// The width of a text is its longest '\n'-separated part: "ab\ncdef" measures 4.
void SheetWriter::Measure(int col, const QString& text)
{
    double longest = 0;
    for (const QStringView part : QStringView(text).split(u'\n'))
        longest = std::max(longest, double(part.size()));
    SheetColumn& c = m_columns[size_t(col)];
    c.Longest = std::max(c.Longest, longest);
}

void SheetWriter::String(int col, const QString& text, lxw_format* format)
{
    // An empty text writes nothing and is not measured.
    if (text.isEmpty()) {
        // Blank cells matter only for their fill and borders.
        if (m_o.ColourCodes)
            Check(worksheet_write_blank(m_sheet, lxw_row_t(m_row), lxw_col_t(col), format));
        return;
    }
    Check(worksheet_write_string(m_sheet, lxw_row_t(m_row), lxw_col_t(col), CellText(text).constData(), format));
    Measure(col, text);
}

// A hyperlink when the address is a web address the workbook can hold; otherwise the text alone.
void SheetWriter::Url(int col, const QString& address, const QString& text, lxw_format* plain, lxw_format* link)
{
    // A hyperlink needs a web address of at most 2079 UTF-8 bytes after trimming, room under the
    // URL limit and a non-empty text; otherwise the text is written plainly.
    const QByteArray url = address.trimmed().toUtf8();
    if (!IsWebAddress(address) || url.size() > MaxUrlLength || m_urls >= LXW_MAX_NUMBER_URLS || text.isEmpty()) {
        String(col, text, plain);
        return;
    }
    const lxw_error error = worksheet_write_url_opt(
        m_sheet, lxw_row_t(m_row), lxw_col_t(col), url.constData(), link, CellText(text).constData(), nullptr);
    // A refused link falls back to text and is not recorded in Error.
    if (error != LXW_NO_ERROR) {
        String(col, text, plain);
        return;
    }
    // Only written links count toward the limit.
    ++m_urls;
    Measure(col, text);
}

// The same scale on both axes; offsets are in pixels, and the picture moves and sizes with its
// cell.
void SheetWriter::Image(int col, const WorkbookPicture& picture, double xScale, int xOffset, int yOffset)
{
    lxw_image_options options {};
    options.x_offset = xOffset;
    options.y_offset = yOffset;
    options.x_scale = xScale;
    options.y_scale = xScale;
    options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    Check(worksheet_insert_image_buffer_opt(m_sheet, lxw_row_t(m_row), lxw_col_t(col),
        reinterpret_cast<const unsigned char*>(picture.Bytes.constData()), size_t(picture.Bytes.size()), &options));
}

// Header cells wrap with multi-line, so the joined captions show on separate lines; the multi-line
// header is not measured, its width being fixed.
void SheetWriter::WriteHeader()
{
    lxw_format* format = Format(-1, m_o.MultiLine);
    for (size_t col = 0; col < m_columns.size(); ++col) {
        const QString& header = m_columns[col].Header;
        if (!header.isEmpty())
            Check(worksheet_write_string(m_sheet, 0, lxw_col_t(col), CellText(header).constData(), format));
        else if (m_o.ColourCodes)
            Check(worksheet_write_blank(m_sheet, 0, lxw_col_t(col), format));
        if (m_columns[col].Kind != ColumnKind::MultiLine)
            Measure(int(col), header);
    }
}

// Sets height 30 and the name format for the whole row, writes the name into column 0 and moves
// on, so the list's lines follow below.
void SheetWriter::WriteNameRow(const QString& name)
{
    Check(worksheet_set_row(m_sheet, lxw_row_t(m_row), 30, m_formats.NameRow()));
    Check(worksheet_write_string(m_sheet, lxw_row_t(m_row), 0, CellText(name).constData(), m_formats.NameRow()));
    ++m_row;
}

QString SheetWriter::LineValue(const PartsListLine& line, int column, int number) const
{
    const QString& value = line.ColumnText(column);
    if (const int n = AddInfoNumberOfColumn(column)) {
        const AddInfoExportRule& rule = m_in.AddInfo[size_t(n - 1)];
        if (rule.Restricted && number > 11)
            return QString();
    }
    return value;
}

void SheetWriter::WriteLine(const PartsListLine& line, int number, const QString& listName,
    const DataSheetValues& dataSheets, size_t dataSheetLine)
{
    const LinkContext& c = *m_in.Links;
    const ProductRecord* row = m_in.Products->FindByKey(line[PartsListCell::PartNo]);
    // Order kind "A" marks a part whose pictures come from the customer folder.
    const bool additional = row && row->OrderKind == QLatin1String("A");
    // -1 gives unfilled formats; with colour codes the line's own colour fills its line cells.
    const qint64 lineFill = m_o.ColourCodes ? RgbOf(line.Links.Colour) : -1;
    lxw_format* plain = Format(-1);
    lxw_format* filled = Format(lineFill);

    // The QR pictures first: they decide the row height.
    std::vector<WorkbookPicture> qr(m_columns.size());
    LinkProduct product;
    const bool anyLink = m_o.AnyLink();
    if (anyLink)
        product = m_in.Products->LinkFacts(line[PartsListCell::PartNo]);
    std::vector<QString> addresses(m_columns.size());
    // The base height from the options, raised by each QR picture to width * 0.75 + 2: a picture
    // 100 wide gives 77.
    double height = LineRowHeight(m_o);
    for (size_t col = 0; col < m_columns.size(); ++col) {
        const SheetColumn& sc = m_columns[col];
        QString text;
        if (sc.Kind == ColumnKind::Link) {
            // The address is made for every link column, with or without QR codes, and reused in
            // the second pass.
            addresses[col] = ExportLinkAddress(c, sc.LinkKind, line, product,
                sc.Language < 0 ? c.LocaleCode : ExtraLanguageLocalePaths()[sc.Language]);
            if (m_o.QRCodeLinks)
                text = addresses[col];
        } else if (sc.Kind == ColumnKind::QrType) {
            // The QR type picture encodes the ID1 cell; the part-number one encodes the part
            // number.
            text = line[PartsListCell::ID1];
        } else if (sc.Kind == ColumnKind::QrPartNo) {
            text = line[PartsListCell::PartNo];
        }
        if (!text.isEmpty()) {
            qr[col] = QrPicture(text);
            if (!qr[col].IsNull())
                height = std::max(height, qr[col].Size.width() * 0.75 + 2);
        }
    }
    // The row height is set before any picture is inserted, so the centring below uses the final
    // height.
    Check(worksheet_set_row(m_sheet, lxw_row_t(m_row), height, nullptr));
    m_maxRowHeight = std::max(m_maxRowHeight, height);
    const double rowPixels = RowHeightPixels(height);

    for (size_t col = 0; col < m_columns.size(); ++col) {
        const SheetColumn& sc = m_columns[col];
        const int x = int(col);
        switch (sc.Kind) {
        // A blank cell filled with StrongColour of the line colour, in the 1-wide first column.
        case ColumnKind::ColourCode:
            Check(worksheet_write_blank(
                m_sheet, lxw_row_t(m_row), lxw_col_t(x), Format(RgbOf(StrongColour(line.Links.Colour)))));
            break;
        case ColumnKind::LineNumber:
            // A numeric cell, measured by its digits.
            Check(worksheet_write_number(m_sheet, lxw_row_t(m_row), lxw_col_t(x), number, plain));
            Measure(x, QString::number(number));
            break;
        case ColumnKind::Photo:
        case ColumnKind::Drawing:
        case ColumnKind::Symbol: {
            const MediaKind kind = sc.Kind == ColumnKind::Photo ? MediaKind::Photo
                : sc.Kind == ColumnKind::Drawing                ? MediaKind::SmallPicture
                                                                : MediaKind::Symbol;
            if (!row) {
                String(x, QString(), plain);
                break;
            }
            // With AsLinks the picture's location is written as plain text, not as a hyperlink:
            // the customer file for additional parts, otherwise the media address, or nothing for
            // an empty id.
            if (m_o.AsLinks) {
                QString text;
                if (additional) {
                    text = AdditionalPictureFile(m_in.CustomerFolder, row->PartNo, kind == MediaKind::Symbol);
                } else {
                    const QString& id = kind == MediaKind::Photo ? row->PicId
                        : kind == MediaKind::Symbol              ? row->SymId
                                                                 : row->SigId;
                    if (!id.isEmpty())
                        text = MediaAddress(c.SiteBase, kind, id);
                }
                String(x, text, plain);
                break;
            }
            // A blank cell first for fill and borders; the picture comes only with a source and a
            // non-null picture.
            String(x, QString(), plain);
            if (!m_pictures)
                break;
            const WorkbookPicture picture = m_pictures->Picture(kind, *row);
            if (picture.IsNull())
                break;
            // Catalogue symbols keep their size; other pictures are scaled by ScaleToFortyPoints,
            // then centred in the column width and the row height.
            const bool keepSize = kind == MediaKind::Symbol && !additional;
            const double scale = keepSize ? 1.0 : ScaleToFortyPoints(picture.Size);
            Image(x, picture, scale, CentredOffset(ColumnWidthPixels(sc.Width), picture.Size.width() * scale),
                CentredOffset(rowPixels, picture.Size.height() * scale));
            break;
        }
        case ColumnKind::Line: {
            const QString value = LineValue(line, sc.Column, number);
            // Only ID1 (column 4) links to the catalogue, and only with TypeLink; the link format
            // keeps the line fill.
            if (sc.Column == 4 && m_o.TypeLink && !value.isEmpty())
                Url(x, LineCatalogueLink(c, line), value, filled, Format(lineFill, false, true));
            else
                String(x, value, filled);
            break;
        }
        case ColumnKind::MultiLine: {
            QStringList values;
            // The values in TickedColumns order match the captions in the header, one per text
            // line, wrapped.
            for (const int column : m_o.TickedColumns())
                values.append(LineValue(line, column, number));
            String(x, values.join(u'\n'), Format(lineFill, true));
            break;
        }
        case ColumnKind::QrType:
        case ColumnKind::QrPartNo:
            // A blank cell, then the QR picture unscaled, one pixel in from the corner.
            String(x, QString(), plain);
            if (!qr[col].IsNull())
                Image(x, qr[col], 1.0, 1, 1);
            break;
        case ColumnKind::DataSheetCell:
            // Wrapped and unfilled, whatever the line colour.
            String(x, dataSheets.SingleCellText(dataSheetLine), Format(-1, true));
            break;
        case ColumnKind::Link: {
            const QString& address = addresses[col];
            // With QR links the cell shows only the picture, and only for a web address; no text
            // is written.
            if (m_o.QRCodeLinks) {
                String(x, QString(), plain);
                if (!qr[col].IsNull() && IsWebAddress(address))
                    Image(x, qr[col], 1.0, 1, 1);
                break;
            }
            QString label = m_in.Labels->LinkLabel(sc.LinkKind);
            if (sc.Language >= 0)
                label += QStringLiteral(" [") + ExtraLanguageDisplayNames()[sc.Language] + u']';
            // An empty address leaves the cell blank (filled only for its borders with colour
            // codes).
            if (address.isEmpty())
                String(x, QString(), plain);
            else
                Url(x, address, label, plain, Format(-1, false, true));
            break;
        }
        case ColumnKind::ListName:
            String(x, listName, plain);
            break;
        case ColumnKind::DataSheetValue:
            String(x, dataSheets.ValueOf(dataSheetLine, sc.DataSheetName), plain);
            break;
        }
    }
    ++m_row;
}

// Widths: QR columns take the tallest row (at least 15) / 5, so 77 gives 15.4; auto-fitted columns
// take min(80, longest * 1.1 + 2), so 10 characters give 13; other fixed widths stay.
void SheetWriter::Finish()
{
    for (size_t col = 0; col < m_columns.size(); ++col) {
        const SheetColumn& sc = m_columns[col];
        double width = sc.Width;
        if (sc.QrWidth)
            width = std::max(m_maxRowHeight, 15.0) / 5.0;
        else if (width == 0)
            width = std::min(MaxAutoFitWidth, sc.Longest * 1.1 + 2);
        Check(worksheet_set_column(m_sheet, lxw_col_t(col), lxw_col_t(col), width, Format(-1)));
    }
    // The filter covers row 0 to the last written row, name rows included.
    if (!m_columns.empty())
        Check(worksheet_autofilter(m_sheet, 0, 0, lxw_row_t(std::max(m_row - 1, 0)), lxw_col_t(m_columns.size() - 1)));
    // Printed, a sheet is as wide as one landscape page.
    worksheet_set_landscape(m_sheet);
    // One page wide, any number of pages tall.
    worksheet_fit_to_pages(m_sheet, 1, 0);
}

} // namespace

// Drops the forbidden characters and control characters, strips leading apostrophes, falls back to
// the label and index when blank, cuts to 23 and appends the count: "Main/Box" with 12 lines gives
// "MainBox (12)".
QString SheetNameOf(const QString& listName, qsizetype lineCount, const QString& partsListLabel, int index)
{
    static const QString Forbidden = QStringLiteral("\\/:*?\"<>|&#$[]");
    QString name;
    for (const QChar ch : listName)
        if (!Forbidden.contains(ch) && ch.unicode() >= 0x20)
            name += ch;
    // An apostrophe may not start or end a sheet name.
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    // The blank test trims, but the kept name is not trimmed.
    if (name.trimmed().isEmpty())
        name = partsListLabel + u' ' + QString::number(index);
    name = name.left(MaxSheetBase);
    return name + QStringLiteral(" (") + QString::number(lineCount) + u')';
}

// Compares case-insensitively. The name is first tried cut to the limit; then a counter from 2
// goes before the last " (", with the base shortened so the whole fits: "List (3)" becomes "List
// ~2 (3)", then "List ~3 (3)". used is finite, so a free candidate is always found.
QString UniqueSheetName(const QString& name, const QStringList& used)
{
    auto taken = [&](const QString& candidate) {
        return std::any_of(
            used.begin(), used.end(), [&](const QString& u) { return u.compare(candidate, Qt::CaseInsensitive) == 0; });
    };
    QString candidate = name.left(LXW_SHEETNAME_MAX);
    if (!taken(candidate))
        return candidate;
    // Insert the counter before the count: "List (3)" -> "List ~2 (3)".
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ("));
    // Without " (" after the first character, the counter goes at the end.
    const QString base = open > 0 ? name.left(open) : name;
    const QString tail = open > 0 ? name.mid(open) : QString();
    for (int counter = 2;; ++counter) {
        const QString mark = QStringLiteral(" ~") + QString::number(counter);
        const qsizetype room = LXW_SHEETNAME_MAX - mark.size() - tail.size();
        candidate = base.left(std::max<qsizetype>(room, 0)) + mark + tail;
        if (!taken(candidate))
            return candidate;
    }
}

QString ExportProgressText(qsizetype done, qsizetype total)
{
    // Once every line is done, the text switches to the workbook-writing phase.
    if (done >= total)
        return QStringLiteral("Writing the workbook ...");
    return QStringLiteral("Exporting line %1 of %2 ...").arg(done).arg(total);
}

// 44 when pictures are embedded, else 15, plus 19 per ticked column with multi-line: a photo with
// three columns gives 44 + 57 = 101.
double LineRowHeight(const ExportOptions& o)
{
    const bool embeds = !o.AsLinks && (o.Photo || o.Drawing || o.Symbol);
    double height = embeds ? 44 : 15;
    if (o.MultiLine)
        height += 19 * o.TickedColumns().size();
    return height;
}

WorkbookResult WriteExportWorkbook(const QString& path, const QList<ExportedList>& lists, const ExportInput& input,
    ExportPictureSource* pictures, const ExportProgress& progress)
{
    WorkbookResult result;
    // Counts every line of every list, the same lines both branches write.
    qsizetype total = 0;
    for (const ExportedList& l : lists)
        total += l.List->Lines.size();
    qsizetype done = 0;
    // After every written line: reports every ExportProgressStep lines; false when cancelled.
    const auto lineWritten = [&] {
        // The call at done == total is skipped, because the call after the loops reports total of
        // total.
        ++done;
        if (!progress || done % ExportProgressStep != 0 || done == total)
            return true;
        return progress(done, total);
    };
    const ExportOptions& o = *input.Options;
    // The temporary folder and the workbook file in it are removed when work goes out of scope at
    // return.
    QTemporaryDir work;
    if (!work.isValid()) {
        result.Error = QStringLiteral("cannot create a temporary folder: ") + work.errorString();
        return result;
    }
    const QByteArray tempFile = QFile::encodeName(work.filePath(QStringLiteral("export.xlsx")));
    // Not const because options.tmpdir takes a char pointer; it must live until workbook_close.
    QByteArray tempDir = QFile::encodeName(work.path());
    lxw_workbook_options options {};
    options.tmpdir = tempDir.data();
    lxw_workbook* workbook = workbook_new_opt(tempFile.constData(), &options);
    if (!workbook) {
        result.Error = QStringLiteral("cannot create the workbook");
        return result;
    }
    // Shared by every sheet, so each distinct look is one workbook format.
    Formats formats(workbook);
    QString error;
    const bool oneSheet = o.AllOnOneSheet();

    // Pointers into list.Lines, valid while the lists are unchanged.
    auto linesOf = [&](const PartsList& list) {
        QList<const PartsListLine*> lines;
        for (const PartsListLine& line : list.Lines)
            lines.append(&line);
        return lines;
    };
    // Values are collected for either data-sheet option.
    const bool wantValues = o.QuickData || o.QuickDataSingleCell;

    if (oneSheet) {
        // A fixed sheet name; the other branch's naming does not apply here.
        const QString name = QStringLiteral("Pardex");
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
        result.SheetNames.append(name);
        QList<const PartsListLine*> all;
        for (const ExportedList& l : lists)
            all += linesOf(*l.List);
        // Collected over the lines of all lists, so k runs on across lists to match.
        const DataSheetValues values
            = wantValues ? CollectDataSheetValues(all, *input.Products, input.DataSheets) : DataSheetValues {};
        SheetWriter writer(sheet, formats, input, pictures);
        writer.Plan(values, o.InColumn);
        // Without any line, the sheet is left without header, widths or filter.
        if (!all.isEmpty())
            writer.WriteHeader();
        size_t k = 0;
        for (const ExportedList& l : lists) {
            if (l.List->Lines.isEmpty())
                continue;
            // A name row before each non-empty list; empty lists get neither a name row nor lines.
            if (o.InRow)
                writer.WriteNameRow(l.List->Name);
            // Numbering restarts for each list, so line numbers and restricted information count
            // within a list.
            int number = 0;
            for (const PartsListLine& line : l.List->Lines) {
                writer.WriteLine(line, ++number, l.List->Name, values, k++);
                // A cancel breaks out of the line loop and then the list loop.
                if (!lineWritten()) {
                    result.Cancelled = true;
                    break;
                }
            }
            if (result.Cancelled)
                break;
        }
        if (!all.isEmpty())
            writer.Finish();
        error = writer.Error;
    } else {
        for (const ExportedList& l : lists) {
            // One sheet per list, created even for an empty list (named with count 0).
            const QString name = UniqueSheetName(
                SheetNameOf(l.List->Name, l.List->Lines.size(), input.Labels->PartsList, l.Number - 1),
                result.SheetNames);
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
            // A refused name stops the export; sheets made so far stay in the workbook.
            if (!sheet) {
                error = QStringLiteral("the sheet name \"%1\" is refused").arg(name);
                break;
            }
            result.SheetNames.append(name);
            // An empty list keeps its blank sheet without header.
            if (l.List->Lines.isEmpty())
                continue;
            const QList<const PartsListLine*> lines = linesOf(*l.List);
            const DataSheetValues values
                = wantValues ? CollectDataSheetValues(lines, *input.Products, input.DataSheets) : DataSheetValues {};
            SheetWriter writer(sheet, formats, input, pictures);
            writer.Plan(values, false);
            writer.WriteHeader();
            int number = 0;
            for (const PartsListLine& line : l.List->Lines) {
                writer.WriteLine(line, number + 1, l.List->Name, values, size_t(number));
                ++number;
                if (!lineWritten()) {
                    result.Cancelled = true;
                    break;
                }
            }
            if (result.Cancelled)
                break;
            writer.Finish();
            // A writer error stops further sheets; the one-sheet branch takes its error after
            // writing.
            if (!writer.Error.isEmpty()) {
                error = writer.Error;
                break;
            }
        }
    }
    // The final report may still cancel, after all lines are written.
    if (!result.Cancelled && progress && !progress(total, total))
        result.Cancelled = true;
    // The placeholder sheet is added only when no sheet was made and there is no error.
    if (result.SheetNames.isEmpty() && error.isEmpty())
        workbook_add_worksheet(workbook, nullptr); // a workbook needs one sheet
    // Closing writes the temporary file even when cancelled; only the copy below is skipped.
    const lxw_error closed = workbook_close(workbook);
    if (result.Cancelled) {
        result.Error = QStringLiteral("cancelled");
        return result;
    }
    // A writer error takes precedence over a close error.
    if (error.isEmpty() && closed != LXW_NO_ERROR)
        error = QString::fromUtf8(lxw_strerror(closed));
    if (!error.isEmpty()) {
        result.Error = error;
        return result;
    }
    // The finished file is read back whole and written to path in one step; on failure
    // WriteFileAtomically fills result.Error.
    QFile written(QFile::decodeName(tempFile));
    if (!written.open(QIODevice::ReadOnly)) {
        result.Error = written.errorString();
        return result;
    }
    const QByteArray bytes = written.readAll();
    if (!WriteFileAtomically(path, bytes, &result.Error))
        return result;
    // Ok is set only after the file is written to path.
    result.Ok = true;
    return result;
}

} // namespace pardex
