#include "TableWriter.h"

#include <QDir>
#include <QSaveFile>

namespace catgen {

TableWriter::TableWriter(QString folder) : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
}

void TableWriter::write(const QString& name, TableEncoding encoding, const QStringList& lines)
{
    QByteArray bytes;
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    switch (encoding) {
    case TableEncoding::Utf8Bom:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TableEncoding::Utf16LeBom: {
        bytes = QByteArray("\xFF\xFE", 2);
        for (QChar c : text) {
            const char16_t u = c.unicode();
            bytes.append(char(u & 0xFF));
            bytes.append(char(u >> 8));
        }
        break;
    }
    case TableEncoding::Ansi:
        bytes = text.toLatin1();
        break;
    }
    QSaveFile file(m_folder + '/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = QStringLiteral("cannot write table %1: %2").arg(name, file.errorString());
        return;
    }
    m_names << name;
}

bool TableWriter::writeQrc(const QString& qrcPath)
{
    QString xml = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/catalogue\">\n");
    for (const QString& name : m_names)
        xml += QStringLiteral("  <file alias=\"%1\">%2</file>\n").arg(name, QDir(m_folder).filePath(name));
    xml += QStringLiteral("</qresource>\n</RCC>\n");
    QSaveFile file(qrcPath);
    const QByteArray bytes = xml.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(qrcPath, file.errorString());
        return false;
    }
    return true;
}

}  // namespace catgen
