#pragma once
// A customer file held as raw lines, for the commands that change a file in place (the encipher
// commands, the write-back of search keys, filters and additional information): every line keeps
// its text and line break, the file keeps its encoding and byte-order mark, and saving replaces the
// file atomically.

#include "customerdata/SectionedFile.h"
#include "customerdata/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pardex {

// A file whose bytes would not come back unchanged after decoding and encoding (broken UTF-8, an
// odd UTF-16 length, bytes outside the code page); rewriting it would change untouched lines.
class TextEncodingError : public CustomerDataError {
public:
    using CustomerDataError::CustomerDataError;
};

class EditableTextFile {
public:
    // Reads a file. Throws CustomerDataError when it cannot be read, TextEncodingError when it
    // cannot be rewritten without changing bytes it does not mean to change.
    static EditableTextFile Load(const QString& path, const AnsiCodePage& codePage);
    static EditableTextFile FromText(QStringView text, TextFileEncoding encoding = TextFileEncoding::Utf8Bom);

    QList<RawLine>& Lines() { return m_lines; }
    const QList<RawLine>& Lines() const { return m_lines; }
    TextFileEncoding Encoding() const { return m_encoding; }
    // The file's first line break, "\r\n" for a file without one; new lines get it.
    const QString& LineBreak() const { return m_lineBreak; }

    // Inserts lines before line index at (Lines().size() appends). Appending after a last line
    // without line break gives that line one, and the last new line none, so the file keeps its
    // ending.
    void Insert(qsizetype at, const QStringList& lines);
    QString Text() const { return JoinRawLines(m_lines); }

    // Encodes the text and replaces the file through a temporary file. Throws CustomerDataError
    // (the file is then unchanged) or TextEncodingError when a line cannot be encoded.
    void Save(const QString& path, const AnsiCodePage& codePage) const;

private:
    QList<RawLine> m_lines;
    TextFileEncoding m_encoding = TextFileEncoding::Utf8Bom;
    QString m_lineBreak = QStringLiteral("\r\n");
};

} // namespace pardex
