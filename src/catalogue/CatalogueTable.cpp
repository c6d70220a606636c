#include "catalogue/CatalogueTable.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

CatalogueTable::CatalogueTable(QString name, QStringList lines, TableEncoding encoding)
    : m_name(std::move(name))
    , m_lines(std::move(lines))
    , m_encoding(encoding)
{
}

QStringList SplitTableLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start).toString());
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start).toString());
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
} // namespace

namespace {
// Splits bytes whose line terminators are the single bytes CR and LF (UTF-8 and the ANSI code
// pages) by the table line rules, decoding each line on its own; this avoids decoding the whole
// table into one intermediate string first.
template <typename DecodeLine> QStringList SplitByteLines(QByteArrayView bytes, DecodeLine decodeLine)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    QStringList lines;
    lines.reserve(std::count(p, end, '\n') + 1);
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* segmentEnd = lf ? lf : end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(segmentEnd - p)));
        if (cr && cr + 1 != lf) {
            // A CR on its own ends the line.
            lines.append(decodeLine(QByteArrayView(p, cr - p)));
            p = cr + 1;
            continue;
        }
        lines.append(decodeLine(QByteArrayView(p, (cr ? cr : segmentEnd) - p)));
        p = lf ? lf + 1 : end;
    }
    return lines;
}

// Most lines are ASCII; for those the Latin-1 conversion gives the same string and is much cheaper
// on short lines than the general UTF-8 decoder.
QString DecodeUtf8Line(QByteArrayView line)
{
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    unsigned char any = 0;
    for (qsizetype i = 0; i < line.size(); ++i)
        any |= p[i];
    return any < 0x80 ? QString::fromLatin1(line) : QString::fromUtf8(line);
}

// A NUL character is never part of a value: a table holding one was written in another encoding
// than it declares (UTF-16 without its byte-order mark reads as text with a NUL after each
// character). Refused with the first line that holds one, counted from 1 as editors do.
CatalogueTable RejectNul(CatalogueTable table)
{
    const QStringList& lines = table.Lines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QChar(0)))
            throw CatalogueError(QStringLiteral("table \"%1\", line %2: holds a NUL character; the table is not "
                                                "UTF-8, UTF-16 with byte-order mark or ANSI text")
                                     .arg(table.Name())
                                     .arg(i + 1)
                                     .toStdString());
    return table;
}

bool IsWindows1252(const QByteArray& codec)
{
    const QByteArray name = codec.toLower();
    return name == "windows-1252" || name == "cp1252";
}
} // namespace

CatalogueTable CatalogueTable::Decode(const QString& name, const QByteArray& bytes, const QByteArray& ansiCodec)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        CatalogueTable table(
            name, SplitByteLines(QByteArrayView(bytes).sliced(3), DecodeUtf8Line), TableEncoding::Utf8Bom);
        return bytes.contains('\0') ? RejectNul(std::move(table)) : table;
    }
    if (bytes.startsWith("\xFF\xFE")) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
        CatalogueTable table(name, SplitTableLines(text), TableEncoding::Utf16LeBom);
        return text.contains(QChar(0)) ? RejectNul(std::move(table)) : table;
    }
    QStringDecoder decoder(ansiCodec.constData());
    if (!decoder.isValid() && !IsWindows1252(ansiCodec))
        throw CatalogueError(QStringLiteral("table \"%1\": unknown ANSI code page \"%2\"")
                                 .arg(name, QString::fromLatin1(ansiCodec))
                                 .toStdString());
    CatalogueTable table(name, SplitTableLines(DecodeAnsi(bytes, ansiCodec)), TableEncoding::Ansi);
    return bytes.contains('\0') ? RejectNul(std::move(table)) : table;
}

const QString& CatalogueTable::Line(qsizetype i) const
{
    static const QString empty;
    return (i >= 0 && i < m_lines.size()) ? m_lines[i] : empty;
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
    qsizetype Find(const QStringList& lines, QStringView folded, std::uint32_t hash, Slot** insertAt = nullptr)
    {
        for (std::uint32_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.linePlusOne == 0) {
                if (insertAt)
                    *insertAt = &slot;
                return -1;
            }
            if (slot.hash == hash && EqualsFolded(lines[slot.linePlusOne - 1], folded))
                return slot.linePlusOne - 1;
        }
    }

    // Adds line i unless an equal value is already there (the first occurrence wins).
    void Add(const QStringList& lines, qsizetype i)
    {
        const FoldedValue folded(lines[i]);
        const std::uint32_t hash = HashUnits(folded.View());
        Slot* empty = nullptr;
        if (Find(lines, folded.View(), hash, &empty) >= 0)
            return;
        empty->hash = hash;
        empty->linePlusOne = std::uint32_t(i + 1);
        ++used;
    }
};

void CatalogueTable::BuildIndex() const
{
    auto index = std::make_shared<MembershipIndex>(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        index->Add(m_lines, i);
    m_index = std::move(index);
}

qsizetype CatalogueTable::IndexOf(QStringView value) const
{
    if (!m_index)
        BuildIndex();
    const FoldedValue folded(value);
    return m_index->Find(m_lines, folded.View(), HashUnits(folded.View()));
}

void CatalogueTable::Append(const QString& value)
{
    m_lines.append(value);
    if (!m_index)
        return;
    if (m_index.use_count() > 1 || !m_index->HasRoomForOneMore()) {
        // Shared with a copy of this table, or full: rebuilt on the next look-up.
        m_index.reset();
        return;
    }
    m_index->Add(m_lines, m_lines.size() - 1);
}

} // namespace pardex
