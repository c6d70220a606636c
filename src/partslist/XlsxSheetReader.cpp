/*
 * Reads the first worksheet of an in-memory .xlsx workbook into an ImportedTable of text rows.
 * libzip opens the archive from the buffer, and ReadMember unpacks each member under a byte cap.
 * WalkXml streams the members through libxml2's reader. FirstSheetPath finds the sheet through the
 * workbook and its relationships, and SharedStrings builds the table that cells of type "s" index.
 * The sheet walk keeps its cell state in locals shared by the storeCell and endRow lambdas; any
 * error leaves no rows and a message instead.
 */
#include "partslist/XlsxSheetReader.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <cmath>
#include <memory>
#include <optional>

namespace pardex {
namespace {

// Also stands in for the column of an unreadable reference, so such a cell lands past every kept
// column.
constexpr int MaxSheetColumn = 16384; // XFD

const QString Damaged = QStringLiteral("the workbook is damaged or not an .xlsx file");

// zip_discard closes the archive without writing anything back to it.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ReaderCloser {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
using ReaderPtr = std::unique_ptr<xmlTextReader, ReaderCloser>;

// A member of the archive, read up to the limit; nullopt when missing. error is set when the member
// is larger than the limit or cannot be decompressed.
std::optional<QByteArray> ReadMember(zip_t* archive, const QString& name, QString& error)
{
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t index = zip_name_locate(archive, utf8.constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return std::nullopt;
    // Integer division, so the message states the cap rounded down to whole megabytes.
    const QString tooLarge
        = QStringLiteral("the sheet is larger than %1 MB unpacked").arg(MaxImportFileBytes / (1024 * 1024));
    zip_stat_t st;
    // A stated size over the cap fails early; a failed stat or a missing size falls through to the
    // counted read.
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
        && st.size > zip_uint64_t(MaxImportFileBytes)) {
        error = tooLarge;
        return std::nullopt;
    }
    // The size the archive states may be false: the bytes are counted while unpacking.
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file) {
        error = Damaged;
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            error = Damaged;
            break;
        }
        if (n == 0)
            break;
        // Checked before appending, so the bytes never exceed the cap; a member of exactly the cap
        // is accepted.
        if (bytes.size() + n > MaxImportFileBytes) {
            error = tooLarge;
            break;
        }
        bytes.append(buffer, qsizetype(n));
    }
    // Closed on every path before the error is reported.
    zip_fclose(file);
    if (!error.isEmpty())
        return std::nullopt;
    return bytes;
}

// libxml returns null for a missing value; that becomes a null QString.
QString Text(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

QString Attribute(xmlTextReader* reader, const char* name)
{
    // The attribute comes back as an allocated copy, or null, and is freed after conversion.
    xmlChar* value = xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>(name));
    const QString text = Text(value);
    xmlFree(value);
    return text;
}

// Compares the local name, so a prefixed element such as x:row still matches "row".
bool LocalNameIs(xmlTextReader* reader, const char* name)
{
    const xmlChar* local = xmlTextReaderConstLocalName(reader);
    return local && xmlStrEqual(local, reinterpret_cast<const xmlChar*>(name));
}

bool IsTextNode(int type)
{
    // Whitespace nodes count as text, so spaces inside <t> and <v> are kept.
    return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_WHITESPACE
        || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
}

// Walks an XML member. onNode sees every node; returns false to stop with an error. The walk
// refuses a document type declaration and substitutes no entity.
template <typename OnNode> bool WalkXml(const QByteArray& bytes, OnNode&& onNode)
{
    ReaderPtr reader(xmlReaderForMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT));
    if (!reader)
        return false;
    for (;;) {
        const int result = xmlTextReaderRead(reader.get());
        // xmlTextReaderRead gives 1 for a node, 0 at the end and a negative value on a parse
        // error.
        if (result == 0)
            return true;
        if (result < 0)
            return false;
        const int type = xmlTextReaderNodeType(reader.get());
        // Callers treat the false result as a damaged member.
        if (type == XML_READER_TYPE_DOCUMENT_TYPE || type == XML_READER_TYPE_ENTITY_REFERENCE)
            return false;
        if (!onNode(reader.get(), type))
            return false;
    }
}

// The target of the first sheet: xl/workbook.xml names it, xl/_rels/workbook.xml.rels says where
// it is; "xl/worksheets/sheet1.xml" when either is missing.
QString FirstSheetPath(zip_t* archive, QString& error)
{
    // A too-large or damaged workbook.xml leaves its message in error for the caller, even though
    // the fallback path is returned.
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    const std::optional<QByteArray> workbook = ReadMember(archive, QStringLiteral("xl/workbook.xml"), error);
    if (!workbook)
        return fallback;
    QString relationId;
    // Only the first <sheet> element counts. Its id in the relationships namespace is tried first,
    // then an attribute literally named "r:id".
    const bool ok = WalkXml(*workbook, [&](xmlTextReader* reader, int type) {
        if (relationId.isEmpty() && type == XML_READER_TYPE_ELEMENT && LocalNameIs(reader, "sheet")) {
            xmlChar* id = xmlTextReaderGetAttributeNs(reader, reinterpret_cast<const xmlChar*>("id"),
                reinterpret_cast<const xmlChar*>(
                    "http://schemas.openxmlformats.org/officeDocument/2006/relationships"));
            relationId = Text(id);
            xmlFree(id);
            if (relationId.isEmpty())
                relationId = Attribute(reader, "r:id");
        }
        return true;
    });
    if (!ok) {
        error = Damaged;
        return {};
    }
    const std::optional<QByteArray> relations
        = ReadMember(archive, QStringLiteral("xl/_rels/workbook.xml.rels"), error);
    if (!relations || relationId.isEmpty())
        return fallback;
    QString target;
    // The walk result is ignored, so a damaged relations member yields no target and the fallback.
    WalkXml(*relations, [&](xmlTextReader* reader, int type) {
        if (target.isEmpty() && type == XML_READER_TYPE_ELEMENT && LocalNameIs(reader, "Relationship")
            && Attribute(reader, "Id") == relationId)
            target = Attribute(reader, "Target");
        return true;
    });
    if (target.isEmpty())
        return fallback;
    // "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml"; "/xl/worksheets/sheet2.xml" only
    // loses its leading slash.
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// The texts of the shared-strings member: per <si> the text of its <t> elements, phonetic runs
// (<rPh>) left out.
std::optional<QStringList> SharedStrings(const QByteArray& bytes)
{
    // Each string's position among the <si> elements is the index that "s" cells use.
    QStringList strings;
    QString current;
    bool inText = false;
    bool inPhonetic = false;
    const bool ok = WalkXml(bytes, [&](xmlTextReader* reader, int type) {
        if (type == XML_READER_TYPE_ELEMENT) {
            const bool empty = xmlTextReaderIsEmptyElement(reader) == 1;
            if (LocalNameIs(reader, "si")) {
                current.clear();
                // An empty <si/> has no end element, so its entry is appended here to keep the
                // later indexes aligned.
                if (empty)
                    strings.append(QString());
            } else if (LocalNameIs(reader, "t") && !empty) {
                inText = true;
            } else if (LocalNameIs(reader, "rPh") && !empty) {
                inPhonetic = true;
            }
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            if (LocalNameIs(reader, "si"))
                strings.append(current.left(MaxQuickAddFieldLength));
            else if (LocalNameIs(reader, "t"))
                inText = false;
            else if (LocalNameIs(reader, "rPh"))
                inPhonetic = false;
        } else if (IsTextNode(type) && inText && !inPhonetic && current.size() <= MaxQuickAddFieldLength) {
            current += Text(xmlTextReaderConstValue(reader));
        }
        return true;
    });
    if (!ok)
        return std::nullopt;
    return strings;
}

} // namespace

// Reads the leading letters as base 26 with A as 1: "B3" gives 2, so index 1, and "AA1" gives 27,
// so index 26. No letters gives -1. Exceeding 16384 also returns -1 at once, which keeps long
// letter runs from overflowing.
int XlsxColumnOfReference(QStringView reference)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size(); ++i) {
        const QChar c = reference[i].toUpper();
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        if (column > MaxSheetColumn)
            return -1;
    }
    return i == 0 ? -1 : column - 1;
}

// Whole numbers below 1e15 in magnitude print without a decimal point, so "42.0" gives "42" and
// "1E3" gives "1000". Others print with 15 significant digits. Text that is not a finite number
// comes back trimmed.
QString XlsxNumberText(QStringView value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return value.trimmed().toString();
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}

ImportedTable ReadXlsxFirstSheet(const QByteArray& bytes)
{
    ImportedTable table;
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The buffer is not copied and is not freed by libzip (freep 0), so bytes must outlive the
    // archive, as it does within this call.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    if (!source) {
        zip_error_fini(&zipError);
        table.Error = Damaged;
        return table;
    }
    // ZIP_CHECKCONS adds libzip's consistency checks. On failure the source still belongs here and
    // is freed; on success the archive owns it.
    ZipPtr archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    zip_error_fini(&zipError);
    if (!archive) {
        zip_source_free(source);
        table.Error = Damaged;
        return table;
    }

    // One error string serves the following reads. Checking it after each stage catches a failed
    // member even where a fallback or nullopt alone would look like "missing".
    QString error;
    const QString sheetPath = FirstSheetPath(archive.get(), error);
    if (!error.isEmpty()) {
        table.Error = error;
        return table;
    }
    QStringList shared;
    // A workbook without sharedStrings.xml is accepted; only "s" cells need the table.
    if (const std::optional<QByteArray> member
        = ReadMember(archive.get(), QStringLiteral("xl/sharedStrings.xml"), error)) {
        const std::optional<QStringList> strings = SharedStrings(*member);
        if (!strings) {
            table.Error = Damaged;
            return table;
        }
        shared = *strings;
    }
    if (!error.isEmpty()) {
        table.Error = error;
        return table;
    }
    const std::optional<QByteArray> sheet = ReadMember(archive.get(), sheetPath, error);
    if (!sheet) {
        // A sheet member that is simply absent, with no other error, reads as a workbook without a
        // sheet.
        table.Error = error.isEmpty() ? QStringLiteral("the workbook has no sheet") : error;
        return table;
    }

    // The walk through the sheet: rows of cells; a cell's value is its <v> (read by its type) or
    // its inline string.
    QStringList row;
    int column = -1;
    QString cellType;
    QString value;
    QString inlineText;
    enum class In { Nothing, Value, InlineText } in = In::Nothing;
    bool inPhonetic = false;
    bool badReference = false;
    qsizetype cells = 0;
    // For "s" the value indexes the shared strings; a blank value gives empty text, while a bad
    // index stops the walk as damaged. For "b", "1" gives TRUE, other non-blank values FALSE and
    // blank stays empty. str, e and d are kept raw; anything else is formatted as a number.
    const auto storeCell = [&] {
        QString text;
        if (cellType == u"s") {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            if (!value.trimmed().isEmpty()) {
                if (!ok || index < 0 || index >= shared.size()) {
                    badReference = true;
                    return;
                }
                text = shared[index];
            }
        } else if (cellType == u"inlineStr") {
            text = inlineText;
        } else if (cellType == u"b") {
            text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            if (value.trimmed().isEmpty())
                text.clear();
        } else if (cellType == u"str" || cellType == u"e" || cellType == u"d") {
            text = value;
        } else {
            text = value.isEmpty() ? QString() : XlsxNumberText(value);
        }
        // Cells outside 0..MaxImportColumns-1 are dropped, and gaps are padded with empty cells.
        // cells grows by the slots added, at least one: a cell at column 3 of an empty row adds 4,
        // a later cell at column 1 adds 1.
        if (column >= 0 && column < MaxImportColumns) {
            cells += std::max<qsizetype>(1, column + 1 - row.size());
            while (row.size() < column)
                row.append(QString());
            if (row.size() == column)
                row.append(text.left(MaxQuickAddFieldLength));
            else
                row[column] = text.left(MaxQuickAddFieldLength);
        }
    };
    // Whitespace-only rows are not kept, but their cells still count toward MaxImportCells. The
    // lambda returns false once the row or cell limit is passed, which the walk turns into
    // tooManyRows.
    const auto endRow = [&] {
        const bool hasText = std::any_of(row.begin(), row.end(), [](const QString& cell) {
            return std::any_of(cell.begin(), cell.end(), [](QChar c) { return !c.isSpace(); });
        });
        if (hasText)
            table.Rows.append(row);
        row.clear();
        column = -1;
        return table.Rows.size() <= MaxImportRows && cells <= MaxImportCells;
    };
    bool tooManyRows = false;
    const bool ok = WalkXml(*sheet, [&](xmlTextReader* reader, int type) {
        if (type == XML_READER_TYPE_ELEMENT) {
            const bool empty = xmlTextReaderIsEmptyElement(reader) == 1;
            if (LocalNameIs(reader, "row")) {
                row.clear();
                column = -1;
                // An empty <row/> has no end element, so it is closed here.
                if (empty && !endRow())
                    tooManyRows = true;
            } else if (LocalNameIs(reader, "c")) {
                const QString reference = Attribute(reader, "r");
                // A cell without r follows the previous one; the first cell of a row gets column
                // 0, because each row resets column to -1.
                column = reference.isEmpty() ? column + 1 : XlsxColumnOfReference(reference);
                if (!reference.isEmpty() && column < 0)
                    column = MaxSheetColumn; // beyond every kept column
                cellType = Attribute(reader, "t");
                value.clear();
                inlineText.clear();
                if (empty)
                    storeCell();
            } else if (LocalNameIs(reader, "v") && !empty) {
                in = In::Value;
            } else if (LocalNameIs(reader, "t") && !empty && !inPhonetic) {
                in = In::InlineText;
            } else if (LocalNameIs(reader, "rPh") && !empty) {
                // While inside a phonetic run, its <t> is not taken as inline text.
                inPhonetic = true;
            }
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            if (LocalNameIs(reader, "c")) {
                storeCell();
            } else if (LocalNameIs(reader, "row")) {
                if (!endRow())
                    tooManyRows = true;
            } else if (LocalNameIs(reader, "v") || LocalNameIs(reader, "t")) {
                in = In::Nothing;
            } else if (LocalNameIs(reader, "rPh")) {
                inPhonetic = false;
            }
        } else if (IsTextNode(type)) {
            // Text is gathered only up to the field limit; storeCell cuts it to the exact length.
            if (in == In::Value && value.size() <= MaxQuickAddFieldLength)
                value += Text(xmlTextReaderConstValue(reader));
            else if (in == In::InlineText && inlineText.size() <= MaxQuickAddFieldLength)
                inlineText += Text(xmlTextReaderConstValue(reader));
        }
        // A false return stops the walk early and makes ok false as well.
        return !badReference && !tooManyRows;
    });
    // On any error the rows gathered so far are discarded. Too many rows is checked first, so its
    // message wins over "damaged".
    if (tooManyRows) {
        table.Rows.clear();
        table.Error = ImportTooLargeMessage();
    } else if (!ok || badReference) {
        table.Rows.clear();
        table.Error = Damaged;
    }
    return table;
}

} // namespace pardex
