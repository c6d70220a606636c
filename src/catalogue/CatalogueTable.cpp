#include "catalogue/CatalogueTable.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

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
    : m_name(std::move(name)), m_lines(std::move(lines)), m_encoding(encoding)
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
        static const char16_t cp1252High[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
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
}  // namespace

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

bool IsWindows1252(const QByteArray& codec)
{
    const QByteArray name = codec.toLower();
    return name == "windows-1252" || name == "cp1252";
}
}  // namespace

CatalogueTable CatalogueTable::Decode(const QString& name, const QByteArray& bytes, const QByteArray& ansiCodec)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return CatalogueTable(name,
            SplitByteLines(
                QByteArrayView(bytes).sliced(3), [](QByteArrayView line) { return QString::fromUtf8(line); }),
            TableEncoding::Utf8Bom);
    }
    if (bytes.startsWith("\xFF\xFE")) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
        return CatalogueTable(name, SplitTableLines(text), TableEncoding::Utf16LeBom);
    }
    QStringDecoder decoder(ansiCodec.constData());
    if (!decoder.isValid() && !IsWindows1252(ansiCodec))
        throw CatalogueError(QStringLiteral("table \"%1\": unknown ANSI code page \"%2\"")
                                 .arg(name, QString::fromLatin1(ansiCodec))
                                 .toStdString());
    return CatalogueTable(name, SplitTableLines(DecodeAnsi(bytes, ansiCodec)), TableEncoding::Ansi);
}

const QString& CatalogueTable::Line(qsizetype i) const
{
    static const QString empty;
    return (i >= 0 && i < m_lines.size()) ? m_lines[i] : empty;
}

void CatalogueTable::BuildIndex() const
{
    auto index = std::make_shared<QHash<QString, qsizetype>>();
    index->reserve(m_lines.size());
    // Walking backwards lets the first occurrence of a value overwrite the later ones.
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i)
        index->insert(m_lines[i].toCaseFolded(), i);
    m_index = std::move(index);
}

qsizetype CatalogueTable::IndexOf(QStringView value) const
{
    if (!m_index)
        BuildIndex();
    // Values are mostly short ASCII (part numbers, codes): fold those into a buffer on the stack
    // and look up a non-owning string over it, so that a look-up allocates nothing.
    QVarLengthArray<QChar, 64> folded;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            folded.clear();
            break;
        }
        folded.append(QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u));
    }
    const auto it = (folded.size() == value.size())
        ? m_index->constFind(QString::fromRawData(folded.constData(), folded.size()))
        : m_index->constFind(value.toString().toCaseFolded());
    return it == m_index->constEnd() ? -1 : it.value();
}

void CatalogueTable::Append(const QString& value)
{
    m_lines.append(value);
    if (!m_index)
        return;
    if (m_index.use_count() > 1) {
        // A copy of this table shares the index; let each build its own on the next look-up.
        m_index.reset();
        return;
    }
    const QString key = value.toCaseFolded();
    if (!m_index->contains(key))
        m_index->insert(key, m_lines.size() - 1);
}

}  // namespace pardex
