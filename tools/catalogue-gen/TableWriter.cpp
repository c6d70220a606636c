#include "TableWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace catgen {

namespace {

// Writes a build artefact: to a temporary name first and then renamed, so that no half-written
// table ever stands under its name, but without the flush to disk of QSaveFile: the tables are
// regenerated whenever they are missing, and the forty-odd disk flushes would double the time
// the generator adds to a build.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString temporary = path + QStringLiteral(".part");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary, file.errorString());
        return false;
    }
    file.close();
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        *error = QStringLiteral("cannot rename %1 to %2").arg(temporary, path);
        return false;
    }
    return true;
}

} // namespace

TableWriter::TableWriter(QString folder)
    : m_folder(std::move(folder))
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
    QString error;
    if (!WriteFile(m_folder + '/' + name, bytes, &error)) {
        m_error = error;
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
    const QByteArray bytes = xml.toUtf8();
    if (!WriteFile(qrcPath, bytes, &m_error))
        return false;
    removeStaleFiles(QFileInfo(qrcPath).fileName());
    return true;
}

// A table dropped from the catalogue, or a temporary file left by an interrupted run, would stay in
// an existing build folder and be read by a folder-based load; only what this run wrote remains.
void TableWriter::removeStaleFiles(const QString& keep)
{
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name != keep && !m_names.contains(name))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace catgen
