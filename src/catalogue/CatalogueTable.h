#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace pardex {

// How a table's bytes are encoded, decided by its byte-order mark.
enum class TableEncoding {
    Utf8Bom, // EF BB BF
    Utf16LeBom, // FF FE
    Ansi, // no mark: the configured ANSI code page (Windows-1252 by default)
};

// The name used for an encoding in listings and JSON: "utf-8-bom", "utf-16le-bom", "ansi".
QString TableEncodingName(TableEncoding encoding);

// Raised when a table cannot be found or read; the message names the table.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One catalogue table: one value per line, held verbatim, with positional access and a
// case-insensitive membership test. The membership index is built on first use, so tables
// that are only read by position cost nothing extra.
//
// Storage: the table's text is decoded to UTF-16 once and held in a few large blocks (chunks of
// ChunkChars characters; a longer line gets a block of its own), each line followed by a NUL
// character; one array holds where each line starts. A line is handed out either as a view or
// as a QString that shares the block (no allocation, no copy): records and captions that keep
// a value keep the block alive, not a copy. Copies of a table share all of it.
class CatalogueTable {
public:
    // Characters per storage block. A QString that shares a block and is later grown copies at
    // most the block's size, so blocks are kept small enough for that to be harmless.
    static constexpr int ChunkBits = 11;
    static constexpr qsizetype ChunkChars = qsizetype(1) << ChunkBits;

    CatalogueTable() = default;
    CatalogueTable(QString name, const QStringList& lines, TableEncoding encoding = TableEncoding::Utf8Bom);

    // Decodes a table's bytes: encoding by byte-order mark (the mark is not part of the first
    // line), lines split at CR, LF or CR LF; a final line without terminator is a line, a final
    // terminator adds no empty line. ansiCodec names the code page used without a mark.
    static CatalogueTable Decode(
        const QString& name, const QByteArray& bytes, const QByteArray& ansiCodec = QByteArrayLiteral("windows-1252"));

    const QString& Name() const { return m_name; }
    TableEncoding Encoding() const { return m_encoding; }
    qsizetype Count() const { return m_starts.isEmpty() ? 0 : m_starts.size() - 1; }
    // Line i, sharing the table's storage; a null string for an index outside the table.
    QString Line(qsizetype i) const;
    // Line i as a view into the table's storage (valid while the table or a copy of it lives);
    // an empty view for an index outside the table.
    QStringView LineView(qsizetype i) const;
    // Every line, each sharing the table's storage (a list of Count() strings is built).
    QStringList Lines() const;

    // Index of the first line equal to value without regard to case, or -1. Hashed.
    qsizetype IndexOf(QStringView value) const;
    bool Contains(QStringView value) const { return IndexOf(value) >= 0; }

    // Appends a value (the in-memory extensions of membership tables).
    void Append(QStringView value);

    // Bytes held by the text blocks and the line array (what the table costs in memory).
    qsizetype HeldBytes() const;

private:
    friend class TableTextBuilder;
    struct Place {
        const QString* chunk;
        qsizetype offset;
        qsizetype length;
    };
    Place Locate(qsizetype i) const;
    void BuildIndex() const;

    QString m_name;
    TableEncoding m_encoding = TableEncoding::Utf8Bom;
    // Text blocks; block k holds the positions k × ChunkChars … A long line's block takes up as
    // many positions as it needs, the positions it covers beyond the first hold a null string.
    QList<QString> m_chunks;
    // Position of line i's first character (block × ChunkChars + offset); Count() + 1 entries,
    // the last one just past the last line's NUL.
    QList<quint32> m_starts;
    // Hashes of the case-folded values -> first line index; built on the first membership test
    // and shared by copies of the table.
    struct MembershipIndex;
    mutable std::shared_ptr<MembershipIndex> m_index;
};

// Splits decoded text into lines by the table line rules above.
QStringList SplitTableLines(QStringView text);

} // namespace pardex
