/*
 * Reads a sectioned key/value text into sections of normalised lines and answers lookups and typed
 * reads against them. Load reads the bytes with a size cap, Parse decodes them by byte-order mark
 * or code page, and ParseText walks the text line by line: it classifies each trimmed line and
 * appends normalised data lines to the section last opened. Sections stay in file order in
 * m_sections, while m_sectionIndex maps case-folded names to positions there, so FindSection,
 * FindKey and every Read method ignore case. The typed readers pass values to the ValueSyntax
 * parsers. A bad integer or boolean gives the default; a bad colour or date throws ConversionError
 * with file and line.
 */
#include "customerdata/SectionedFile.h"

#include "customerdata/ValueSyntax.h"
#include "platform/RegularFileReader.h"

#include <QFile>
#include <QFileInfo>

namespace pardex {

namespace {

std::string ConversionWhat(const QString& filePath, int lineNumber, const QString& message)
{
    QString text;
    if (!filePath.isEmpty())
        text = QFileInfo(filePath).fileName();
    if (lineNumber > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("line %1").arg(lineNumber);
    if (!text.isEmpty())
        text += QStringLiteral(": ");
    return (text + message).toStdString();
}

// The static empty list lets Lines return a reference for a missing section that stays valid after
// the call.
const QList<SectionLine>& NoLines()
{
    static const QList<SectionLine> none;
    return none;
}

} // namespace

// The base class is initialised before the members, so ConversionWhat still sees the parameters
// before they are moved into m_filePath and m_message.
ConversionError::ConversionError(QString filePath, int lineNumber, QString message)
    : CustomerDataError(ConversionWhat(filePath, lineNumber, message))
    , m_filePath(std::move(filePath))
    , m_lineNumber(lineNumber)
    , m_message(std::move(message))
{
}

// Empty parts are kept, so "a;;b" gives three fields with an empty second, and field numbers match
// positions in the value.
DataFields::DataFields(QStringView value)
{
    for (QStringView part : value.split(u';'))
        m_fields.append(part.toString());
}

// Numbers are 1-based; 0, negatives and numbers past Count give an empty string instead of
// failing.
QString DataFields::Field(int number) const
{
    return (number >= 1 && number <= m_fields.size()) ? m_fields[number - 1] : QString();
}

// Expects text already passed through TrimBlanks. A header needs both brackets and at least two
// characters, so "[x" is Data and "[]" is a header with an empty name.
LineKind ClassifyLine(QStringView trimmed)
{
    if (trimmed.isEmpty())
        return LineKind::Empty;
    if (trimmed.front() == u';')
        return LineKind::Comment;
    if (trimmed.size() >= 2 && trimmed.front() == u'[' && trimmed.back() == u']')
        return LineKind::SectionHeader;
    return LineKind::Data;
}

QString SectionHeaderName(QStringView trimmed)
{
    // Drops the two brackets that ClassifyLine checked, then trims, so "[ Settings ]" gives
    // "Settings".
    return TrimBlanks(trimmed.sliced(1, trimmed.size() - 2)).toString();
}

// Only the first "=" splits. "Key = a=b" becomes Text "Key=a=b" with EqualsAt 3, key "Key" and
// value "a=b". A line without "=" keeps EqualsAt at -1 and so reads as bare.
SectionLine NormaliseDataLine(QStringView trimmed, int lineNumber)
{
    SectionLine line;
    line.LineNumber = lineNumber;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq < 0) {
        line.Text = trimmed.toString();
        return line;
    }
    const QStringView key = TrimBlanks(trimmed.first(eq));
    const QStringView value = TrimBlanks(trimmed.sliced(eq + 1));
    line.Text.reserve(key.size() + 1 + value.size());
    line.Text.append(key).append(u'=').append(value);
    // The key is written first into Text, so its length is the position of the "=".
    line.EqualsAt = key.size();
    return line;
}

// The encoding found by DecodeTextFile is kept on the result and is available as Encoding().
SectionedFile SectionedFile::Parse(QByteArrayView bytes, const QString& filePath, const AnsiCodePage& codePage)
{
    const DecodedText decoded = DecodeTextFile(bytes, codePage);
    return ParseText(decoded.Text, filePath, decoded.Encoding);
}

SectionedFile SectionedFile::ParseText(QStringView text, const QString& filePath, TextFileEncoding encoding)
{
    SectionedFile file;
    file.m_filePath = filePath;
    file.m_encoding = encoding;
    // Points into m_sections and is taken again after every append, because appending may move the
    // stored sections.
    Section* current = nullptr;
    int lineNumber = 0;
    // Ensures that all the lines before the first header produce a single note.
    bool notedOutside = false;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Lines split at CR, LF or CR LF, without building an intermediate list.
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView raw = text.sliced(start, end - start);
        start = end;
        if (start < n) {
            if (text[start] == u'\r' && start + 1 < n && text[start + 1] == u'\n')
                ++start;
            ++start;
        }
        ++lineNumber;

        // Trimming before classifying lets indented headers and comments be recognised.
        const QStringView line = TrimBlanks(raw);
        switch (ClassifyLine(line)) {
        case LineKind::Empty:
        case LineKind::Comment:
            break;
        case LineKind::SectionHeader: {
            const QString name = SectionHeaderName(line);
            // The folded form is only the index key; Name keeps the spelling of the first header.
            const QString folded = name.toCaseFolded();
            const auto it = file.m_sectionIndex.constFind(folded);
            if (it != file.m_sectionIndex.constEnd()) {
                // A repeated header reopens the earlier section, so its later lines are appended
                // there. The note records both line numbers.
                current = &file.m_sections[it.value()];
                file.m_notes.append({lineNumber,
                    QStringLiteral("section [%1] occurs again; its lines continue the "
                                   "section of line %2")
                        .arg(name)
                        .arg(current->LineNumber)});
            } else {
                // The index is stored before the append, while size() still equals the new
                // section's position.
                file.m_sectionIndex.insert(folded, file.m_sections.size());
                file.m_sections.append(Section {name, lineNumber, {}});
                current = &file.m_sections.back();
            }
            break;
        }
        case LineKind::Data:
            if (current) {
                current->Lines.append(NormaliseDataLine(line, lineNumber));
            } else if (!notedOutside) {
                notedOutside = true;
                file.m_notes.append({lineNumber, QStringLiteral("lines before the first section are ignored")});
            }
            break;
        }
    }
    return file;
}

SectionedFile SectionedFile::Load(const QString& filePath, const AnsiCodePage& codePage)
{
    // Files over MaxFileSize or unreadable ones fail here. The error is a plain CustomerDataError
    // prefixed with the full path, not a ConversionError.
    const RegularFileContent content = ReadRegularFile(filePath, MaxFileSize);
    if (!content.Ok())
        throw CustomerDataError(QStringLiteral("%1: %2").arg(filePath, content.Error).toStdString());
    const QByteArray& bytes = content.Bytes;
    return Parse(bytes, filePath, codePage);
}

QString SectionedFile::FileName() const
{
    return QFileInfo(m_filePath).fileName();
}

QStringList SectionedFile::SectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section& s : m_sections)
        names.append(s.Name);
    return names;
}

// The returned pointer points into m_sections and stays valid only while this object is alive and
// unchanged.
const Section* SectionedFile::FindSection(QStringView name) const
{
    const auto it = m_sectionIndex.constFind(name.toString().toCaseFolded());
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

const QList<SectionLine>& SectionedFile::Lines(QStringView section) const
{
    const Section* s = FindSection(section);
    return s ? s->Lines : NoLines();
}

QStringList SectionedFile::ReadSectionValues(QStringView section) const
{
    QStringList values;
    const QList<SectionLine>& lines = Lines(section);
    values.reserve(lines.size());
    for (const SectionLine& l : lines)
        values.append(l.Text);
    return values;
}

// Notes are only appended, never cleared, so one list can collect notes from several sections.
QList<KeyedEntry> SectionedFile::KeyedEntries(QStringView section, QList<FileNote>* notes) const
{
    QList<KeyedEntry> entries;
    const QList<SectionLine>& lines = Lines(section);
    entries.reserve(lines.size());
    for (const SectionLine& l : lines) {
        if (l.IsKeyed())
            entries.append({l.LineNumber, l.Key().toString(), l.Value().toString()});
        else if (notes)
            notes->append({l.LineNumber, QStringLiteral("no \"=\" in the line; skipped")});
    }
    return entries;
}

// A linear scan that returns the first match, so a duplicated key reads as its first occurrence.
// Bare lines are never matched.
const SectionLine* SectionedFile::FindKey(QStringView section, QStringView key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    for (const SectionLine& l : s->Lines)
        if (l.IsKeyed() && l.Key().compare(key, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString SectionedFile::ReadString(QStringView section, QStringView key, const QString& defaultValue) const
{
    const SectionLine* l = FindKey(section, key);
    return l ? l->Value().toString() : defaultValue;
}

qint32 SectionedFile::ReadInteger(QStringView section, QStringView key, qint32 defaultValue) const
{
    const SectionLine* l = FindKey(section, key);
    if (!l)
        return defaultValue;
    // value_or makes an unparseable number behave like a missing key.
    return ParseInteger(l->Value()).value_or(defaultValue);
}

bool SectionedFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const
{
    const SectionLine* l = FindKey(section, key);
    if (!l)
        return defaultValue;
    return ParseBool(l->Value()).value_or(defaultValue);
}

QString SectionedFile::ReadColour(QStringView section, QStringView key, const QString& defaultRgb) const
{
    const SectionLine* l = FindKey(section, key);
    if (!l)
        return defaultRgb;
    // The default is returned unchecked when the key is missing, but a present value must parse.
    if (auto rgb = ParseColour(l->Value()))
        return *rgb;
    throw ConversionError(
        m_filePath, l->LineNumber, QStringLiteral("'%1' is not a valid colour value for %2").arg(l->Value(), key));
}

QDate SectionedFile::ReadDate(QStringView section, QStringView key) const
{
    const SectionLine* l = FindKey(section, key);
    // An empty value counts as missing and gives an invalid QDate instead of throwing.
    if (!l || l->Value().isEmpty())
        return {};
    if (auto date = ParseDate(l->Value()))
        return *date;
    throw ConversionError(
        m_filePath, l->LineNumber, QStringLiteral("'%1' is not a valid date for %2 (dd-mm-yyyy)").arg(l->Value(), key));
}

} // namespace pardex
