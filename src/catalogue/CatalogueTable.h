#pragma once

#include <QByteArray>
#include <QHash>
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
class CatalogueTable {
public:
    CatalogueTable() = default;
    CatalogueTable(QString name, QStringList lines, TableEncoding encoding = TableEncoding::Utf8Bom);

    // Decodes a table's bytes: encoding by byte-order mark (the mark is not part of the first
    // line), lines split at CR, LF or CR LF; a final line without terminator is a line, a final
    // terminator adds no empty line. ansiCodec names the code page used without a mark.
    static CatalogueTable Decode(
        const QString& name, const QByteArray& bytes, const QByteArray& ansiCodec = QByteArrayLiteral("windows-1252"));

    const QString& Name() const { return m_name; }
    TableEncoding Encoding() const { return m_encoding; }
    qsizetype Count() const { return m_lines.size(); }
    // Line i; an empty string for an index outside the table.
    const QString& Line(qsizetype i) const;
    const QStringList& Lines() const { return m_lines; }

    // Index of the first line equal to value without regard to case, or -1. Hashed.
    qsizetype IndexOf(QStringView value) const;
    bool Contains(QStringView value) const { return IndexOf(value) >= 0; }

    // Appends a value (the in-memory extensions of membership tables).
    void Append(const QString& value);

private:
    void BuildIndex() const;

    QString m_name;
    QStringList m_lines;
    TableEncoding m_encoding = TableEncoding::Utf8Bom;
    // Hashes of the case-folded values -> first line index; built on the first membership test
    // and shared by copies of the table.
    struct MembershipIndex;
    mutable std::shared_ptr<MembershipIndex> m_index;
};

// Splits decoded text into lines by the table line rules above.
QStringList SplitTableLines(QStringView text);

} // namespace pardex
