#include "catalogue/CatalogueTable.h"

#include <QStringDecoder>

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

CatalogueTable CatalogueTable::Decode(const QString& name, const QByteArray& bytes, const QByteArray& ansiCodec)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QString text = QString::fromUtf8(QByteArrayView(bytes).sliced(3));
        return CatalogueTable(name, SplitTableLines(text), TableEncoding::Utf8Bom);
    }
    if (bytes.startsWith("\xFF\xFE")) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
        return CatalogueTable(name, SplitTableLines(text), TableEncoding::Utf16LeBom);
    }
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
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QString key = m_lines[i].toCaseFolded();
        if (!index->contains(key))  // the first occurrence wins
            index->insert(std::move(key), i);
    }
    m_index = std::move(index);
}

qsizetype CatalogueTable::IndexOf(QStringView value) const
{
    if (!m_index)
        BuildIndex();
    const auto it = m_index->constFind(value.toString().toCaseFolded());
    return it == m_index->constEnd() ? -1 : it.value();
}

void CatalogueTable::Append(const QString& value)
{
    m_lines.append(value);
    if (m_index && !m_index->contains(value.toCaseFolded()))
        m_index->insert(value.toCaseFolded(), m_lines.size() - 1);
}

}  // namespace pardex
