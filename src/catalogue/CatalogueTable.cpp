#include "catalogue/CatalogueTable.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace pardex {

QString TableEncodingName(TableEncoding encoding)
{
    switch (encoding) {
    case TableEncoding::Utf8Bom:
        return QStringLiteral("utf-8-bom");
    case TableEncoding::Utf16LeBom:
        return QStringLiteral("utf-16le-bom");
    case TableEncoding::Ansi:
        return QStringLiteral("ansi");
    }
    return {};
}

// Fills a table's text blocks and line array, line by line.
class TableTextBuilder {
public:
    TableTextBuilder(CatalogueTable& table, qsizetype expectedLines)
        : m_table(table)
    {
        m_table.m_index.reset();
        if (!m_table.m_starts.isEmpty())
            m_table.m_starts.removeLast(); // the end mark; lines are added after the last one
        m_table.m_starts.reserve(m_table.m_starts.size() + expectedLines + 1);
    }
    TableTextBuilder(const TableTextBuilder&) = delete;
    TableTextBuilder& operator=(const TableTextBuilder&) = delete;

    // Adds one line.
    void Add(QStringView line)
    {
        const qsizetype need = line.size() + 1; // the line and its NUL
        if (m_chunk.isNull() || m_used + need > m_capacity)
            OpenChunk(need);
        char16_t* out = m_data + m_used;
        if (!line.isEmpty())
            std::memcpy(out, line.utf16(), size_t(line.size()) * sizeof(char16_t));
        out[line.size()] = u'\0';
        m_table.m_starts.append(quint32(m_base + quint64(m_used)));
        m_used += need;
    }

    // Adds every line of a text by the table line rules: as many whole lines as fit into a block
    // are copied at once, and their terminators become the NUL ends. Char is char16_t for decoded
    // text, char for ASCII bytes (widened while copied).
    template <typename Char> void AddText(const Char* p, qsizetype n)
    {
        qsizetype s = 0;
        while (s < n) {
            qsizetype t = m_chunk.isNull() ? s : SegmentEnd(p, s, n, m_capacity - m_used);
            if (t == s) {
                if (!m_chunk.isNull() && m_used > 0) {
                    OpenChunk(CatalogueTable::ChunkChars); // a fresh block, then again
                    continue;
                }
                OpenChunk(LineWithTerminator(p, s, n) + 1); // a line longer than a block gets its own
                t = SegmentEnd(p, s, n, m_capacity);
            }
            CopyLines(p + s, t - s);
            s = t;
        }
    }

    // Closes the last block (trimmed to what it holds) and writes the end mark.
    void Finish()
    {
        if (m_chunk.isNull())
            return;
        const quint64 end = m_base + quint64(m_used);
        CloseChunk();
        m_table.m_starts.append(quint32(end));
        m_table.m_chunks.last().squeeze();
    }

private:
    template <typename Char> static bool IsTerminator(Char c) { return c == Char('\n') || c == Char('\r'); }

    // Characters of the line at s with its terminator (one or two characters, none at the end).
    template <typename Char> static qsizetype LineWithTerminator(const Char* p, qsizetype s, qsizetype n)
    {
        qsizetype i = s;
        while (i < n && !IsTerminator(p[i]))
            ++i;
        if (i < n)
            i += (p[i] == Char('\r') && i + 1 < n && p[i + 1] == Char('\n')) ? 2 : 1;
        return i - s;
    }

    // The end of the longest run of whole lines from s that fits into room characters (a last
    // line without terminator needs one more for its NUL); s when not even one line fits.
    template <typename Char> static qsizetype SegmentEnd(const Char* p, qsizetype s, qsizetype n, qsizetype room)
    {
        if (n - s + 1 <= room)
            return n;
        for (qsizetype i = std::min(n, s + room) - 1; i >= s; --i) {
            if (p[i] == Char('\n'))
                return i + 1;
            // A CR whose LF falls outside ends its line there only if no LF follows.
            if (p[i] == Char('\r') && (i + 1 == n || p[i + 1] != Char('\n')))
                return i + 1;
        }
        return s;
    }

    // True when one of the characters in the eight bytes at p is below CR + 1 (a terminator, or
    // a rarer control character that the caller then looks at on its own). For ASCII bytes each
    // byte is a character, for UTF-16 each pair of bytes.
    template <typename Char> static bool AnyBelowFourteen(const Char* p)
    {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        if constexpr (sizeof(Char) == 1)
            return ((w - 0x0E0E0E0E0E0E0E0Eull) & ~w & 0x8080808080808080ull) != 0;
        else
            return ((w - 0x000E000E000E000Eull) & ~w & 0x8000800080008000ull) != 0;
    }

    // Copies whole lines (ending in their terminators, or at the end of the text) into the
    // current block; each terminator's first character becomes the line's NUL. Of CR LF the LF
    // stays behind the NUL, which Locate knows. The terminators are looked for in the source,
    // eight bytes at a time.
    template <typename Char> void CopyLines(const Char* src, qsizetype length)
    {
        char16_t* out = m_data + m_used;
        if constexpr (sizeof(Char) == sizeof(char16_t)) {
            std::memcpy(out, src, size_t(length) * sizeof(char16_t));
        } else {
            for (qsizetype i = 0; i < length; ++i)
                out[i] = static_cast<unsigned char>(src[i]);
        }
        constexpr qsizetype perWord = 8 / sizeof(Char);
        QList<quint32>& starts = m_table.m_starts;
        const quint64 base = m_base + quint64(m_used);
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < length;) {
            if (i + perWord <= length && !AnyBelowFourteen(src + i)) {
                i += perWord;
                continue;
            }
            const Char c = src[i];
            if (!IsTerminator(c)) {
                ++i;
                continue;
            }
            out[i] = u'\0';
            starts.append(quint32(base + quint64(lineStart)));
            if (c == Char('\r') && i + 1 < length && src[i + 1] == Char('\n'))
                ++i;
            lineStart = ++i;
        }
        if (lineStart < length) { // the text's last line, without terminator
            out[length] = u'\0';
            starts.append(quint32(base + quint64(lineStart)));
            ++length;
        }
        m_used += length;
    }

    void OpenChunk(qsizetype need)
    {
        CloseChunk();
        m_capacity = std::max(need, CatalogueTable::ChunkChars);
        m_base = quint64(m_table.m_chunks.size()) << CatalogueTable::ChunkBits;
        m_slots = (m_capacity + CatalogueTable::ChunkChars - 1) >> CatalogueTable::ChunkBits;
        if (m_base + (quint64(m_slots) << CatalogueTable::ChunkBits) > std::numeric_limits<quint32>::max())
            throw CatalogueError(
                QStringLiteral("table \"%1\" is too large to be held").arg(m_table.Name()).toStdString());
        m_chunk = QString(m_capacity, Qt::Uninitialized);
        m_data = reinterpret_cast<char16_t*>(m_chunk.data());
        m_used = 0;
    }
    void CloseChunk()
    {
        if (m_chunk.isNull() || m_used == 0) {
            m_chunk = QString(); // nothing placed in it: its positions are given to the next block
            return;
        }
        m_chunk.resize(m_used); // keeps the block; the NUL after the last line is the string's own
        m_table.m_chunks.append(std::move(m_chunk));
        for (qsizetype k = 1; k < m_slots; ++k)
            m_table.m_chunks.append(QString());
        m_chunk = QString();
    }

    CatalogueTable& m_table;
    QString m_chunk;
    char16_t* m_data = nullptr;
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
    qsizetype m_slots = 0;
    quint64 m_base = 0;
};

CatalogueTable::CatalogueTable(QString name, const QStringList& lines, TableEncoding encoding)
    : m_name(std::move(name))
    , m_encoding(encoding)
{
    TableTextBuilder builder(*this, lines.size());
    for (const QString& line : lines)
        builder.Add(line);
    builder.Finish();
}

namespace {
// Calls addLine for each line of decoded text by the table line rules.
template <typename AddLine> void ForEachTextLine(QStringView text, AddLine addLine)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    const char16_t* p = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u'\r' || c == u'\n') {
            addLine(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        addLine(text.sliced(start));
}

qsizetype CountLineFeeds(QByteArrayView bytes)
{
    return std::count(bytes.begin(), bytes.end(), '\n');
}

bool IsAscii(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    std::uint64_t any = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        any |= w;
    }
    for (; i < n; ++i)
        any |= p[i];
    return (any & 0x8080808080808080ull) == 0;
}
} // namespace

QStringList SplitTableLines(QStringView text)
{
    QStringList lines;
    ForEachTextLine(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

namespace {
QString DecodeAnsi(QByteArrayView bytes, const QByteArray& codec)
{
    QStringDecoder decoder(codec.constData());
    if (!decoder.isValid()) {
        // Qt without ICU knows Latin-1 but not every Windows code page; map the 0x80-0x9F range
        // of Windows-1252 by hand so that the default code page always works.
        static const char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
            0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            text[i] = (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
        }
        return text;
    }
    return decoder.decode(bytes);
}

// A NUL character is never part of a value: a table holding one was written in another encoding
// than it declares (UTF-16 without its byte-order mark reads as text with a NUL after each
// character). Refused with the first line that holds one, counted from 1 as editors do.
void RejectNul(const CatalogueTable& table)
{
    for (qsizetype i = 0; i < table.Count(); ++i)
        if (table.LineView(i).contains(QChar(0)))
            throw CatalogueError(QStringLiteral("table \"%1\", line %2: holds a NUL character; the table is not "
                                                "UTF-8, UTF-16 with byte-order mark or ANSI text")
                                     .arg(table.Name())
                                     .arg(i + 1)
                                     .toStdString());
}

bool IsWindows1252(const QByteArray& codec)
{
    const QByteArray name = codec.toLower();
    return name == "windows-1252" || name == "cp1252";
}
} // namespace

CatalogueTable CatalogueTable::Decode(const QString& name, const QByteArray& bytes, const QByteArray& ansiCodec)
{
    CatalogueTable table;
    table.m_name = name;
    TableTextBuilder builder(table, CountLineFeeds(bytes) + 1);
    // ASCII bytes (most tables) are widened straight into the blocks; other text is decoded at
    // once (the decoders are fastest on long runs) and then copied block by block.
    QString decoded;
    QStringView text;
    QByteArrayView ascii;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        table.m_encoding = TableEncoding::Utf8Bom;
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        if (IsAscii(body)) {
            ascii = body;
        } else {
            decoded = QString::fromUtf8(body);
            text = decoded;
        }
    } else if (bytes.startsWith("\xFF\xFE")) {
        table.m_encoding = TableEncoding::Utf16LeBom;
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        if (reinterpret_cast<quintptr>(body.data()) % alignof(char16_t) == 0) {
            text = QStringView(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
        } else {
            decoded = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
            text = decoded;
        }
    } else {
        table.m_encoding = TableEncoding::Ansi;
        QStringDecoder decoder(ansiCodec.constData());
        if (!decoder.isValid() && !IsWindows1252(ansiCodec))
            throw CatalogueError(QStringLiteral("table \"%1\": unknown ANSI code page \"%2\"")
                                     .arg(name, QString::fromLatin1(ansiCodec))
                                     .toStdString());
        if (IsWindows1252(ansiCodec) && IsAscii(bytes)) {
            ascii = bytes;
        } else {
            decoded = DecodeAnsi(bytes, ansiCodec);
            text = decoded;
        }
    }
    if (!ascii.isNull())
        builder.AddText(ascii.data(), ascii.size());
    else
        builder.AddText(text.utf16(), text.size());
    builder.Finish();
    if (ascii.isNull() ? text.contains(QChar(0)) : ascii.contains('\0'))
        RejectNul(table);
    return table;
}

CatalogueTable::Place CatalogueTable::Locate(qsizetype i) const
{
    constexpr quint32 mask = quint32(ChunkChars - 1);
    const quint32 start = m_starts[i];
    const quint32 next = m_starts[i + 1];
    const qsizetype k = qsizetype(start >> ChunkBits);
    const QString& chunk = m_chunks[k];
    const qsizetype offset = qsizetype(start & mask);
    // The line ends before the next line's start in the same block, else at the block's end,
    // with its NUL; a decoded CR LF left its LF behind the NUL.
    qsizetype end = (qsizetype(next >> ChunkBits) == k ? qsizetype(next & mask) : chunk.size()) - 1;
    if (chunk.constData()[end] == u'\n')
        --end;
    return {&chunk, offset, end - offset};
}

QString CatalogueTable::Line(qsizetype i) const
{
    if (i < 0 || i >= Count())
        return {};
    const Place place = Locate(i);
    // A string over the block's own data: the block's reference count keeps it alive, and a
    // change to the string detaches it as for any shared string.
    QString::DataPointer data = place.chunk->data_ptr();
    data.ptr += place.offset;
    data.size = place.length;
    return QString(std::move(data));
}

QStringView CatalogueTable::LineView(qsizetype i) const
{
    if (i < 0 || i >= Count())
        return {};
    const Place place = Locate(i);
    return QStringView(place.chunk->constData() + place.offset, place.length);
}

QStringList CatalogueTable::Lines() const
{
    QStringList lines;
    lines.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i)
        lines.append(Line(i));
    return lines;
}

qsizetype CatalogueTable::HeldBytes() const
{
    qsizetype bytes
        = m_starts.capacity() * qsizetype(sizeof(quint32)) + m_chunks.capacity() * qsizetype(sizeof(QString));
    for (const QString& chunk : m_chunks)
        if (!chunk.isNull())
            bytes += 16 + (chunk.capacity() + 1) * 2 + 16; // Qt's header, characters, the allocator's own
    return bytes;
}

namespace {
// A value in the form the index compares: case-folded. Short ASCII values (part numbers, codes)
// are folded into the buffer on the stack without allocating; others go through toCaseFolded.
class FoldedValue {
public:
    explicit FoldedValue(QStringView value)
    {
        static_assert(sizeof(char16_t) == sizeof(QChar));
        m_ascii.resize(value.size());
        char16_t* out = m_ascii.data();
        for (const QChar c : value) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                m_other = value.toString().toCaseFolded();
                m_view = m_other;
                return;
            }
            *out++ = (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
        }
        m_view = QStringView(m_ascii.constData(), m_ascii.size());
    }
    FoldedValue(const FoldedValue&) = delete;
    FoldedValue& operator=(const FoldedValue&) = delete;
    QStringView View() const { return m_view; }

private:
    QVarLengthArray<char16_t, 64> m_ascii;
    QString m_other;
    QStringView m_view;
};

// A fast hash over UTF-16 units, eight bytes at a time (values are short).
std::uint32_t HashUnits(QStringView s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.utf16());
    std::size_t bytes = std::size_t(s.size()) * 2;
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes;
    while (bytes >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        p += 8;
        bytes -= 8;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, p, bytes);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    return std::uint32_t(h);
}

// True when line equals the case-folded value without regard to case.
bool EqualsFolded(QStringView line, QStringView folded)
{
    if (line.size() != folded.size())
        return false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t u = line[i].unicode();
        if (u >= 0x80)
            return line.compare(folded, Qt::CaseInsensitive) == 0;
        if (((u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u) != folded[i].unicode())
            return false;
    }
    return true;
}
} // namespace

// Open addressing with linear probing; a slot holds the value's hash and its line index + 1
// (0: empty). The table is kept at most half full.
struct CatalogueTable::MembershipIndex {
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t linePlusOne = 0;
    };
    std::vector<Slot> slots;
    std::uint32_t mask = 0;
    qsizetype used = 0;

    explicit MembershipIndex(qsizetype lines)
    {
        std::size_t capacity = 16;
        while (capacity < std::size_t(lines) * 2 + 2)
            capacity *= 2;
        slots.resize(capacity);
        mask = std::uint32_t(capacity - 1);
    }
    bool HasRoomForOneMore() const { return std::size_t(used + 1) * 2 <= slots.size(); }

    // The first line equal to the folded value, or -1; with insertAt, the empty slot where a
    // new value would go.
    qsizetype Find(const CatalogueTable& table, QStringView folded, std::uint32_t hash, Slot** insertAt = nullptr)
    {
        for (std::uint32_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.linePlusOne == 0) {
                if (insertAt)
                    *insertAt = &slot;
                return -1;
            }
            if (slot.hash == hash && EqualsFolded(table.LineView(slot.linePlusOne - 1), folded))
                return slot.linePlusOne - 1;
        }
    }

    // Adds line i unless an equal value is already there (the first occurrence wins).
    void Add(const CatalogueTable& table, qsizetype i)
    {
        const FoldedValue folded(table.LineView(i));
        const std::uint32_t hash = HashUnits(folded.View());
        Slot* empty = nullptr;
        if (Find(table, folded.View(), hash, &empty) >= 0)
            return;
        empty->hash = hash;
        empty->linePlusOne = std::uint32_t(i + 1);
        ++used;
    }
};

void CatalogueTable::BuildIndex() const
{
    auto index = std::make_shared<MembershipIndex>(Count());
    for (qsizetype i = 0; i < Count(); ++i)
        index->Add(*this, i);
    m_index = std::move(index);
}

qsizetype CatalogueTable::IndexOf(QStringView value) const
{
    if (!m_index)
        BuildIndex();
    const FoldedValue folded(value);
    return m_index->Find(*this, folded.View(), HashUnits(folded.View()));
}

void CatalogueTable::Append(QStringView value)
{
    // The index survives unless it is shared with a copy of this table or full.
    std::shared_ptr<MembershipIndex> index = std::move(m_index);
    if (index && (index.use_count() > 1 || !index->HasRoomForOneMore()))
        index.reset(); // rebuilt on the next look-up
    TableTextBuilder builder(*this, 1);
    builder.Add(value);
    builder.Finish();
    if (index) {
        index->Add(*this, Count() - 1);
        m_index = std::move(index);
    }
}

} // namespace pardex
