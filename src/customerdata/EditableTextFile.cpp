/*
 * Holds a text file as raw lines, so that a command can change some lines and write every other
 * byte back unchanged. Load decodes the file and refuses one that would not re-encode to the same
 * bytes. Insert adds lines with the file's own line break, and Save encodes with the kept encoding
 * and replaces the file atomically.
 */
#include "customerdata/EditableTextFile.h"

#include "platform/RegularFileReader.h"
#include "platform/SafeFileWriter.h"

namespace pardex {

EditableTextFile EditableTextFile::FromText(QStringView text, TextFileEncoding encoding)
{
    EditableTextFile file;
    file.m_lines = SplitRawLines(text);
    file.m_encoding = encoding;
    // The first line that has a terminator sets the break used for new lines; a file with none
    // keeps "\r\n".
    for (const RawLine& l : file.m_lines)
        if (!l.Terminator.isEmpty()) {
            file.m_lineBreak = l.Terminator;
            break;
        }
    return file;
}

EditableTextFile EditableTextFile::Load(const QString& path, const AnsiCodePage& codePage)
{
    const RegularFileContent content = ReadRegularFile(path, SectionedFile::MaxFileSize);
    if (!content.Ok())
        throw CustomerDataError(QStringLiteral("%1: %2").arg(path, content.Error).toStdString());
    const QByteArray& bytes = content.Bytes;

    const DecodedText decoded = DecodeTextFile(bytes, codePage);
    // Decoded text must re-encode to exactly the bytes read, or a later Save would alter lines
    // nobody edited.
    const auto again = EncodeTextFile(decoded.Text, decoded.Encoding, codePage);
    if (!again || *again != bytes)
        throw TextEncodingError(
            QStringLiteral("the file is not valid %1 text")
                .arg(decoded.Encoding == TextFileEncoding::Ansi ? codePage.Name()
                                                                : TextFileEncodingName(decoded.Encoding))
                .toStdString());
    return FromText(decoded.Text, decoded.Encoding);
}

void EditableTextFile::Insert(qsizetype at, const QStringList& lines)
{
    // Out-of-range indices are clamped: a negative at inserts first, and a too-large one appends.
    at = std::clamp<qsizetype>(at, 0, m_lines.size());
    if (lines.isEmpty())
        return;
    // Example: with one line "a" and no terminator, inserting {"b","c"} at 1 gives "a\r\n",
    // "b\r\n", "c", so the file still ends without a break.
    if (at == m_lines.size() && at > 0 && m_lines[at - 1].Terminator.isEmpty()) {
        m_lines[at - 1].Terminator = m_lineBreak;
        for (qsizetype k = 0; k < lines.size(); ++k)
            m_lines.insert(at + k, RawLine {lines[k], k + 1 < lines.size() ? m_lineBreak : QString()});
        return;
    }
    for (qsizetype k = 0; k < lines.size(); ++k)
        m_lines.insert(at + k, RawLine {lines[k], m_lineBreak});
}

void EditableTextFile::Save(const QString& path, const AnsiCodePage& codePage) const
{
    const auto bytes = EncodeTextFile(Text(), m_encoding, codePage);
    if (!bytes)
        throw TextEncodingError(QStringLiteral("a line has a character that the code page %1 cannot hold")
                                    .arg(codePage.Name())
                                    .toStdString());
    QString error;
    if (!WriteFileAtomically(path, *bytes, &error))
        throw CustomerDataError(QStringLiteral("%1: %2").arg(path, error).toStdString());
}

} // namespace pardex
