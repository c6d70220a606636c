/*
 * Converts parts lists to and from a byte stream, and moves them between that stream, the
 * preference store and ".PX+" files. StreamWriter appends little-endian integers, length-prefixed
 * UTF-8 strings and single bytes to a growing buffer. StreamReader walks a byte view with a
 * cursor, and a short stream gives it empty optionals or empty strings rather than reads past the
 * end. StreamWriteListView and StreamReadListView use the two in the same field order, so a change
 * to one must be mirrored in the other. The "#" column width is not part of the stream and always
 * travels in its own preference.
 */
#include "partslist/PartsListStream.h"

#include "base/PreferenceStore.h"
#include "partslist/AddToPartsList.h"
#include "platform/RegularFileReader.h"
#include "platform/SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace pardex {
namespace {

class StreamWriter {
public:
    void Int(qint32 value)
    {
        char bytes[4];
        // qToLittleEndian fixes the byte order whatever the host's order is, so a stream reads the
        // same on any machine.
        qToLittleEndian(value, bytes);
        m_data.append(bytes, 4);
    }
    void String(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // The prefix is the UTF-8 byte count, not the character count: "ä" writes 2, then two
        // bytes.
        Int(qint32(utf8.size()));
        m_data.append(utf8);
    }
    void Byte(quint8 value) { m_data.append(char(value)); }
    QByteArray& Data() { return m_data; }

private:
    QByteArray m_data;
};

class StreamReader {
public:
    explicit StreamReader(QByteArrayView data)
        : m_data(data)
    {
    }
    qsizetype Remaining() const { return m_data.size() - m_pos; }
    std::optional<qint32> Int()
    {
        // With fewer than 4 bytes left nothing is consumed, and the caller sees the stream as
        // ended.
        if (Remaining() < 4)
            return std::nullopt;
        const qint32 value = qFromLittleEndian<qint32>(m_data.data() + m_pos);
        m_pos += 4;
        return value;
    }
    std::optional<quint8> Byte()
    {
        if (Remaining() < 1)
            return std::nullopt;
        return quint8(m_data[m_pos++]);
    }
    // Fewer than 4 bytes left: empty, nothing consumed. Otherwise the count is consumed, and the
    // text is read only when that many bytes remain.
    QString String()
    {
        if (Remaining() < 4)
            return {};
        // The optional cannot be empty here, because four remaining bytes were checked just above.
        const qint32 count = *Int();
        if (count <= 0 || count > Remaining())
            return {};
        // The length is passed explicitly, so no terminator is expected in the stream.
        const QString text = QString::fromUtf8(m_data.data() + m_pos, count);
        m_pos += count;
        return text;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

const QString ReadErrorMessage = QStringLiteral("Stream read error");

StreamReadResult Failed(StreamReadError error, const QString& message, qsizetype lines)
{
    return StreamReadResult {error, message, lines};
}

// List 1 keeps unprefixed keys and later lists are prefixed with their number: list 3 reads
// "3ClpBrd_NoOfLines", list 1 reads "ClpBrd_NoOfLines".
QString LegacyPrefix(int n)
{
    return n == 1 ? QString() : QString::number(n);
}

} // namespace

QByteArray StreamWriteListView(const PartsList& list)
{
    StreamWriter w;
    // A size hint only (16 bytes plus about 160 per line); the buffer still grows beyond it when
    // lines are longer.
    w.Data().reserve(16 + list.Lines.size() * 160);
    w.Int(qint32(list.Lines.size()));
    for (const PartsListLine& line : list.Lines) {
        w.String(line.Quantity);
        // The reader only checks that an integer is present here and ignores its value.
        w.Int(PartsListCellCount);
        // Cells from PartNo to Remarks in enum order; the reader walks the same range, so both
        // loops must cover the same cells.
        for (int cell = int(PartsListCell::PartNo); cell <= int(PartsListCell::Remarks); ++cell)
            w.String(line.Cells[size_t(cell)]);
        // CustPartNo and PU lie outside that range and are written after it, followed by the link
        // fields.
        w.String(line[PartsListCell::CustPartNo]);
        w.String(line[PartsListCell::PU]);
        w.String(line.Links.Link);
        w.Byte(line.Links.UseOwnLink ? 1 : 0);
        // The colour is written as text; reading parses it back and stops the whole read on text
        // it cannot parse.
        w.String(ColourText(line.Links.Colour));
    }
    // Only the columns before the last are written; the last ("#") width goes to its own
    // preference under NumberColumnWidthName.
    for (int column = 0; column < PartsListColumnCount - 1; ++column)
        w.Int(list.ColumnWidths[size_t(column)]);
    // Moving hands the buffer over without copying it.
    return std::move(w.Data());
}

StreamReadResult StreamReadListView(QByteArrayView stream, PartsList& list, const CustomerDataSource* customerData)
{
    // The list is emptied and its current line dropped before anything is read, so after any
    // failure below it holds only the complete records read so far.
    list.Lines.clear();
    list.ItemIndex = -1;
    StreamReader r(stream);
    const std::optional<qint32> count = r.Int();
    if (!count)
        return Failed(StreamReadError::ReadError, ReadErrorMessage, 0);
    // A count of 0 or below means an empty list, not an error; returning here skips the width
    // block, so the old widths stay.
    if (*count <= 0)
        return {};
    for (qint32 record = 0; record < *count; ++record) {
        PartsListLine line;
        // Strings never fail, and a truncated one reads as empty, so a short stream shows up only
        // at the next Int or Byte.
        line.Quantity = r.String();
        if (!r.Int())
            return Failed(StreamReadError::ReadError, ReadErrorMessage, list.Lines.size());
        for (int cell = int(PartsListCell::PartNo); cell <= int(PartsListCell::Remarks); ++cell)
            line.Cells[size_t(cell)] = r.String();
        line[PartsListCell::CustPartNo] = r.String();
        line[PartsListCell::PU] = r.String();
        line.Links.Link = r.String();
        const std::optional<quint8> ownLink = r.Byte();
        if (!ownLink)
            return Failed(StreamReadError::ReadError, ReadErrorMessage, list.Lines.size());
        line.Links.UseOwnLink = *ownLink != 0;
        const QString colourText = r.String();
        const std::optional<ColourValue> colour = ParseColourText(colourText);
        if (!colour) {
            return Failed(StreamReadError::ConversionError,
                QStringLiteral("'%1' is not a valid integer value").arg(colourText), list.Lines.size());
        }
        line.Links.Colour = *colour;
        FillComputedCells(line, record + 1, customerData);
        list.Lines.append(std::move(line));
    }
    // The widths are gathered locally and copied only once all are read, so a stream that ends
    // inside them keeps the old widths while the lines just read stay.
    std::array<int, PartsListColumnCount - 1> widths {};
    for (int& width : widths) {
        const std::optional<qint32> value = r.Int();
        if (!value)
            return Failed(StreamReadError::ReadError, ReadErrorMessage, list.Lines.size());
        width = *value;
    }
    std::copy(widths.begin(), widths.end(), list.ColumnWidths.begin());
    return StreamReadResult {StreamReadError::None, QString(), list.Lines.size()};
}

QString PartsListStreamName(int n)
{
    return QStringLiteral("PartsListStream") + QString::number(n);
}

QString NumberColumnWidthName(int n)
{
    return QString::number(n) + QStringLiteral("ColW20");
}

QString PartsListNameName(int n)
{
    return QStringLiteral("PartsList") + QString::number(n);
}

void ReadLegacyPartsList(const PreferenceStore& store, int n, PartsList& list, const CustomerDataSource* customerData)
{
    list.Lines.clear();
    list.ItemIndex = -1;
    const QString p = LegacyPrefix(n);
    // An absent count reads as 0 and gives an empty list.
    const int count = store.ReadPreference(p + QStringLiteral("ClpBrd_NoOfLines"), 0);
    for (int i = 0; i < count; ++i) {
        const QString base = p + QStringLiteral("SubItem") + QString::number(i) + u'#';
        auto value = [&](int k, const QString& fallback = QString()) {
            return store.ReadPreference(base + QString::number(k), fallback);
        };
        // Older versions wrote every value of every line. A count larger than the lines present
        // ends at the first line without any value, so a damaged count cannot make the program
        // build millions of empty lines.
        static constexpr int StoredValues[] = {99, 0, 1, 2, 3, 4, 5, 20, 6, 21, 30, 19, 22};
        const bool present = std::any_of(std::begin(StoredValues), std::end(StoredValues),
            [&](int k) { return store.Contains(base + QString::number(k)); });
        if (!present)
            break;
        PartsListLine line;
        // An absent quantity reads as "1".
        line.Quantity = value(99, QStringLiteral("1"));
        for (int k = 0; k <= 5; ++k)
            line.Cells[size_t(k)] = value(k);
        // UseOwnLink is set when value 20 is empty or absent, and only then is value 6 taken as
        // the link.
        line.Links.UseOwnLink = value(20).isEmpty();
        if (line.Links.UseOwnLink)
            line.Links.Link = value(6);
        // A colour text that does not parse becomes ColourWhite instead of failing the list.
        line.Links.Colour = ParseColourText(value(21, QStringLiteral("$00FFFFFF"))).value_or(ColourWhite);
        line[PartsListCell::Remarks] = value(30);
        line[PartsListCell::CustPartNo] = value(19);
        line[PartsListCell::PU] = value(22);
        FillComputedCells(line, i + 1, customerData);
        list.Lines.append(std::move(line));
    }
}

void LoadStoredPartsLists(const PreferenceStore& store, PartsLists& lists, const PartsListLabels& labels,
    const CustomerDataSource* customerData)
{
    // Loading mode turns RefreshPartsListCaptions into a no-op until all ten lists are in place;
    // the caller refreshes after it is switched off.
    lists.SetLoading(true);
    const bool newStyle = store.ReadPreference(NewStylePartsListName, false);
    for (int n = 1; n <= PartsListCount; ++n) {
        PartsList& list = lists.List(n);
        if (newStyle) {
            const QByteArray stream = store.ReadBinary(PartsListStreamName(n));
            // An absent or empty stream clears the lines. The read's result is not checked, so a
            // damaged stream leaves the records read before the damage.
            if (stream.isEmpty())
                list.Lines.clear();
            else
                StreamReadListView(stream, list, customerData);
        } else {
            ReadLegacyPartsList(store, n, list, customerData);
        }
        list.ColumnWidths[PartsListColumnCount - 1]
            = store.ReadPreference(NumberColumnWidthName(n), DefaultNumberColumnWidth);
        // A missing name falls back to the default built from the current labels, e.g. "Parts list
        // 4".
        list.Name = store.ReadPreference(PartsListNameName(n), PartsLists::DefaultName(labels, n));
    }
    // TabIndex is stored 0-based, so 1 is added to get the list number; SetCurrent ignores an
    // out-of-range value and keeps the current list.
    lists.SetCurrent(store.ReadPreference(TabIndexName, 0) + 1);
    lists.SetLoading(false);
}

void MarkNewStylePartsLists(PreferenceStore& store)
{
    store.WritePreference(NewStylePartsListName, true);
}

LargeListNotice LargeListNoticeFor(const PartsList& list)
{
    return LargeListNotice {QStringLiteral("Please Note"),
        QStringLiteral("Parts list \"%1\" contains %2 items.\nThis will slow down the next application start.")
            .arg(list.Name)
            .arg(list.Lines.size())};
}

void SaveStoredPartsLists(
    PreferenceStore& store, const PartsLists& lists, const std::function<void(const LargeListNotice&)>& notify)
{
    store.WritePreference(TabIndexName, lists.TabIndex());
    for (int n = 1; n <= PartsListCount; ++n) {
        const PartsList& list = lists.List(n);
        store.WritePreference(PartsListNameName(n), list.Name);
        // The notice comes before this list's stream is written; without a callback, large lists
        // are written without notice.
        if (list.Lines.size() > LargePartsListLines && notify)
            notify(LargeListNoticeFor(list));
        store.WriteBinary(PartsListStreamName(n), StreamWriteListView(list));
        store.WritePreference(NumberColumnWidthName(n), list.ColumnWidths[PartsListColumnCount - 1]);
    }
    // Setting the flag makes the next start read streams instead of the per-line values.
    store.WritePreference(NewStylePartsListName, true);
}

PartsListFileResult SavePartsListFile(const QString& path, const PartsList& list, int n, PreferenceStore* store)
{
    const QByteArray stream = StreamWriteListView(list);
    QString error;
    // The failure text from WriteFileAtomically is appended to the message, and the store is not
    // written.
    if (!WriteFileAtomically(path, stream, &error))
        return {false, QStringLiteral("Cannot create file \"%1\". %2").arg(path, error)};
    if (store)
        store->WritePreference(NumberColumnWidthName(n), list.ColumnWidths[PartsListColumnCount - 1]);
    return {true, QString()};
}

PartsListFileResult LoadPartsListFile(
    const QString& path, PartsLists& lists, int n, const PreferenceStore* store, const CustomerDataSource* customerData)
{
    // The read is capped at MaxPartsListFileSize; on failure the method returns before the list is
    // touched.
    const RegularFileContent content = ReadRegularFile(path, MaxPartsListFileSize);
    if (!content.Ok())
        return {false, QStringLiteral("Cannot open file \"%1\". %2").arg(path, content.Error)};
    const QByteArray& stream = content.Bytes;
    PartsList& list = lists.List(n);
    // The lines are replaced in place, so a read that fails part-way still leaves the records read
    // before the failure.
    const StreamReadResult read = StreamReadListView(stream, list, customerData);
    // Without a store, the "#" width falls back to DefaultNumberColumnWidth.
    list.ColumnWidths[PartsListColumnCount - 1]
        = store ? store->ReadPreference(NumberColumnWidthName(n), DefaultNumberColumnWidth) : DefaultNumberColumnWidth;
    list.Name = PartsListNameOfFile(path);
    // The width, name and change report happen even when the read failed, so a partial list is
    // reported as well.
    lists.NotifyChanged(n);
    if (read.Error != StreamReadError::None)
        return {false, read.Message};
    return {true, QString()};
}

QString PartsListNameOfFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // With dot > 0, a name whose only dot comes first stays whole (".PX+" stays ".PX+");
    // "Pumps.v2.PX+" gives "Pumps.v2".
    return dot > 0 ? name.left(dot) : name;
}

bool IsDroppablePartsListFile(const QString& path)
{
    const QFileInfo info(path);
    // The check is case-sensitive, so "list.px+" is refused; isFile also refuses directories and
    // paths that do not exist.
    return info.isFile() && info.fileName().endsWith(QLatin1String(".PX+"), Qt::CaseSensitive);
}

} // namespace pardex
