#pragma once
// The sectioned key/value text format shared by every customer data file and by
// "AdditionalSettings.txt":
//
//   ; a comment
//   [Settings]
//   AdditionalInformationDescription = Our price
//   Color = $0000FFFF
//   [Additional_Information]
//   163489 = 12.50
//
// The whole file is decoded at once (encoding by byte-order mark, otherwise the ANSI code page),
// split into lines, and each line trimmed of blanks. Empty lines and lines starting with ";" are
// skipped. "[name]" starts a section; lines before the first section are ignored. Any other line
// belongs to the current section: with "=" it is a keyed line whose blanks around the first "="
// are removed, without it is a bare line kept as it is. Section and key names are matched without
// regard to case; a key that occurs twice in a section reads as its first occurrence. A section
// whose header occurs again is continued by the later lines.

#include "customerdata/TextFile.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace pardex {

// A customer file that cannot be read at all (missing, unreadable, too large).
class CustomerDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that cannot be converted (a colour, a date, a key that must be a number). It stops the
// reader of that file; Message is the text to show, What() adds file and line.
class ConversionError : public CustomerDataError {
public:
    ConversionError(QString filePath, int lineNumber, QString message);
    const QString& FilePath() const { return m_filePath; }
    int LineNumber() const { return m_lineNumber; } // 0 when unknown
    const QString& Message() const { return m_message; }

private:
    QString m_filePath;
    int m_lineNumber;
    QString m_message;
};

// Something a reader skipped or noticed, with its line number, for diagnostics and
// "customer-data check". Never shown to the user while the program starts.
struct FileNote {
    int LineNumber = 0;
    QString Message;
};

// One line of a section, as the readers see it.
struct SectionLine {
    int LineNumber = 0; // 1-based line of the file
    QString Text; // trimmed; for a keyed line with the blanks around the first "=" removed
    qsizetype EqualsAt = -1; // position of the first "=" in Text, or -1 for a bare line

    bool IsKeyed() const { return EqualsAt >= 0; }
    QStringView Key() const { return IsKeyed() ? QStringView(Text).first(EqualsAt) : QStringView(); }
    QStringView Value() const { return IsKeyed() ? QStringView(Text).sliced(EqualsAt + 1) : QStringView(); }
};

struct Section {
    QString Name; // as written in the first header
    int LineNumber = 0; // line of the first header
    QList<SectionLine> Lines;
};

// A keyed data line: key=value, split at the first "=".
struct KeyedEntry {
    int LineNumber = 0;
    QString Key;
    QString Value;
};

// The ";"-separated fields of a data value, numbered from 1; a missing field is empty.
class DataFields {
public:
    DataFields() = default;
    explicit DataFields(QStringView value);
    QString Field(int number) const;
    int Count() const { return int(m_fields.size()); }

private:
    QStringList m_fields;
};

class SectionedFile {
public:
    // Files larger than this are refused: the format holds a few megabytes at most.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

    SectionedFile() = default;

    // Parses a file's bytes. filePath is only used in messages.
    static SectionedFile Parse(
        QByteArrayView bytes, const QString& filePath = {}, const AnsiCodePage& codePage = AnsiCodePage());
    // Parses decoded text.
    static SectionedFile ParseText(
        QStringView text, const QString& filePath = {}, TextFileEncoding encoding = TextFileEncoding::Utf8Bom);
    // Reads and parses a file. Throws CustomerDataError when it cannot be read.
    static SectionedFile Load(const QString& filePath, const AnsiCodePage& codePage = AnsiCodePage::Configured());

    const QString& FilePath() const { return m_filePath; }
    QString FileName() const; // without folder
    TextFileEncoding Encoding() const { return m_encoding; }

    // ReadSections: the section names in file order (each name once).
    QStringList SectionNames() const;
    const QList<Section>& Sections() const { return m_sections; }
    const Section* FindSection(QStringView name) const;
    bool HasSection(QStringView name) const { return FindSection(name) != nullptr; }

    // The lines of a section in file order; empty for a missing section.
    const QList<SectionLine>& Lines(QStringView section) const;
    // ReadSectionValues: the same lines as text.
    QStringList ReadSectionValues(QStringView section) const;
    // The keyed lines of a data section; bare lines are skipped and, when notes is given, noted.
    QList<KeyedEntry> KeyedEntries(QStringView section, QList<FileNote>* notes = nullptr) const;

    // The first line of section with this key, or nullptr.
    const SectionLine* FindKey(QStringView section, QStringView key) const;
    bool HasKey(QStringView section, QStringView key) const { return FindKey(section, key) != nullptr; }

    // Typed reading of a key. A missing key gives the default; so does a bad integer or boolean.
    QString ReadString(QStringView section, QStringView key, const QString& defaultValue = {}) const;
    qint32 ReadInteger(QStringView section, QStringView key, qint32 defaultValue) const;
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;
    // A colour as "#RRGGBB"; the default (also "#RRGGBB") when the key is missing. A value that is
    // no colour throws ConversionError.
    QString ReadColour(QStringView section, QStringView key, const QString& defaultRgb) const;
    // A date; an invalid QDate when the key is missing or empty. A value that is no date throws
    // ConversionError.
    QDate ReadDate(QStringView section, QStringView key) const;

    // What the parser skipped: lines outside any section, repeated section headers.
    const QList<FileNote>& Notes() const { return m_notes; }

private:
    QString m_filePath;
    TextFileEncoding m_encoding = TextFileEncoding::Ansi;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // case-folded name -> index in m_sections
    QList<FileNote> m_notes;
};

// The parts of a line the parser classifies, shared with the tools that rewrite files line by line.
enum class LineKind { Empty, Comment, SectionHeader, Data };
LineKind ClassifyLine(QStringView trimmed);
// The section name of a trimmed header line "[ name ]".
QString SectionHeaderName(QStringView trimmed);
// A trimmed data line as the parser keeps it: blanks around the first "=" removed.
SectionLine NormaliseDataLine(QStringView trimmed, int lineNumber);

} // namespace pardex
