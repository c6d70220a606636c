/*
 * Writes the customer-key dialog's result back into the customer-data files and prepares the
 * dialog's opening state. Each writer loads a file as raw lines, places every line with PlaceLines
 * to learn its kind and section, edits only the lines concerned and saves the file again. Failures
 * to load, save or validate become a WriteError naming the file. WriteBackSearchKey runs the key
 * line, then filters 1 … 9, then columns 1 … 4; the first WriteError becomes the result's error
 * and stops the later steps.
 */
#include "customerdata/SearchKeyWriteBack.h"

#include "catalogue/ProductRecord.h"
#include "customerdata/CustomerData.h"
#include "customerdata/EditableTextFile.h"
#include "customerdata/ValueSyntax.h"

#include <QDir>

namespace pardex {

namespace {

// Where each raw line of a file stands: its kind and the section it belongs to.
struct LinePlace {
    LineKind Kind = LineKind::Empty;
    // False for lines before the first header; such lines belong to no section and never count as
    // data of one, even when the searched name is empty.
    bool InSection = false;
    QString Section; // case-folded name of the section the line belongs to
};

QList<LinePlace> PlaceLines(const QList<RawLine>& lines)
{
    QList<LinePlace> places(lines.size());
    QString section;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView trimmed = TrimBlanks(lines[i].Text);
        places[i].Kind = ClassifyLine(trimmed);
        if (places[i].Kind == LineKind::SectionHeader) {
            // Names are case-folded once here, so every later section match ignores letter case.
            section = SectionHeaderName(trimmed).toCaseFolded();
            inSection = true;
        }
        places[i].InSection = inSection;
        places[i].Section = section;
    }
    return places;
}

bool IsDataOf(const LinePlace& place, const QString& folded)
{
    return place.Kind == LineKind::Data && place.InSection && place.Section == folded;
}

// Adds a data line to a section: after its last data line (so trailing comments and blank lines
// stay where they are), after its header when it has no data yet, or as a new section at the end.
void AppendToSection(EditableTextFile& file, const QString& section, const QString& line)
{
    const QString folded = section.toCaseFolded();
    const QList<LinePlace> places = PlaceLines(file.Lines());
    // after ends at the section's last data line; a header counts only while nothing has matched
    // yet, so the first header of that name is the fallback. E.g. data lines at 4 and 6 and a
    // comment at 7 put the new line at 7, ahead of the comment.
    qsizetype after = -1;
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (IsDataOf(places[i], folded)
            || (places[i].Kind == LineKind::SectionHeader && places[i].Section == folded && after < 0))
            after = i;
    }
    if (after >= 0)
        file.Insert(after + 1, {line});
    else
        file.Insert(file.Lines().size(), {QStringLiteral("[%1]").arg(section), line});
}

// Removes line i; a last line without line break leaves the new last line without one, so the
// file keeps its ending.
void RemoveLine(EditableTextFile& file, qsizetype i)
{
    QList<RawLine>& lines = file.Lines();
    const bool wasLast = i == lines.size() - 1;
    const bool hadBreak = !lines[i].Terminator.isEmpty();
    lines.removeAt(i);
    // E.g. removing a last line "B" without a break after "A\r\n" leaves "A" without a break, so
    // the file still ends without one.
    if (wasLast && !hadBreak && !lines.isEmpty())
        lines.last().Terminator.clear();
}

// One step's failure: the file name without folder and the message; WriteBackSearchKey catches it
// and stops.
struct WriteError {
    QString File;
    QString Message;
};

EditableTextFile LoadFile(const QString& folder, const QString& name, const AnsiCodePage& codePage)
{
    try {
        return EditableTextFile::Load(QDir(folder).filePath(name), codePage);
    } catch (const CustomerDataError& e) {
        // Read failures are rewrapped so that the result names the file that failed.
        throw WriteError {name, QString::fromStdString(e.what())};
    }
}

void SaveFile(const EditableTextFile& file, const QString& folder, const QString& name, const AnsiCodePage& codePage)
{
    try {
        file.Save(QDir(folder).filePath(name), codePage);
    } catch (const CustomerDataError& e) {
        throw WriteError {name, QString::fromStdString(e.what())};
    }
}

bool HasLineBreak(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// The key line in the search-key file: appended to the key section, or replacing the first line of
// the key being edited.
void WriteKeyLine(const CustomerData& data, const SearchKeyEdit& edit)
{
    const QString name = QString::fromLatin1(SearchKeyWriteBackFileName);
    QString line;
    try {
        // The line is built and checked before the file is loaded, so a value the line cannot hold
        // leaves the file untouched.
        line = SearchKeyLine(edit.Key);
    } catch (const ConversionError& e) {
        throw WriteError {name, e.Message()};
    }
    EditableTextFile file = LoadFile(data.Folder(), name, data.CodePage());
    const QString section = QStringLiteral("Additional_SearchKey");
    if (!edit.EditedKey) {
        AppendToSection(file, section, line);
    } else {
        const QString folded = section.toCaseFolded();
        const QList<LinePlace> places = PlaceLines(file.Lines());
        qsizetype found = -1;
        for (qsizetype i = 0; i < places.size() && found < 0; ++i) {
            if (!IsDataOf(places[i], folded))
                continue;
            // Lines are parsed with their 1-based number; only the first keyed line whose key
            // equals the edited key exactly is replaced.
            const SectionLine parsed = NormaliseDataLine(TrimBlanks(file.Lines()[i].Text), int(i + 1));
            if (parsed.IsKeyed() && parsed.Key() == *edit.EditedKey)
                found = i;
        }
        // A key no longer in the file ends the step without saving.
        if (found < 0)
            throw WriteError {name, QStringLiteral("no line with the key \"%1\"").arg(*edit.EditedKey)};
        file.Lines()[found].Text = line;
    }
    SaveFile(file, data.Folder(), name, data.CodePage());
}

// Membership of the row's part number in filter i: appended to "PartNumbers", or every line of it
// removed.
void WriteFilter(const CustomerData& data, int i, const QString& partNo, bool member)
{
    const QString& name = data.Filter(i).FileName;
    EditableTextFile file = LoadFile(data.Folder(), name, data.CodePage());
    const QString section = QStringLiteral("PartNumbers");
    if (member) {
        // Added without looking for an existing line: the caller only gets here when the box
        // differs from the row's state.
        AppendToSection(file, section, partNo);
    } else {
        const QString folded = section.toCaseFolded();
        const QList<LinePlace> places = PlaceLines(file.Lines());
        // Runs backwards, so removing line k keeps both the indices of the lines still to visit
        // and the places computed once valid.
        for (qsizetype k = places.size() - 1; k >= 0; --k) {
            if (IsDataOf(places[k], folded)
                && TrimBlanks(file.Lines()[k].Text).compare(partNo, Qt::CaseInsensitive) == 0)
                RemoveLine(file, k);
        }
    }
    SaveFile(file, data.Folder(), name, data.CodePage());
}

// The row's value in additional-information column i: every line of the part number takes the
// value; without such a line one is added. Returns whether the file was saved.
bool WriteColumn(const CustomerData& data, int i, const QString& partNo, const QString& text)
{
    const AddInfoColumn& column = data.Column(i);
    const QString& name = column.FileName;
    // Checked before loading, since a break would split the value into a second line.
    if (HasLineBreak(text))
        throw WriteError {name, QStringLiteral("the value must not contain a line break")};
    EditableTextFile file = LoadFile(data.Folder(), name, data.CodePage());

    // Enciphered files get the value enciphered as this user reads it. A file enciphered for an
    // audience this user cannot read is not written: a plain value in it would be unreadable to
    // that audience.
    const CipherMarkers markers = CipherMarkers::Read(SectionedFile::ParseText(file.Text()));
    const std::optional<ValueCipher> cipher = InformationCipher(markers, data.Keys());
    if (markers.Any() && !cipher)
        throw WriteError {name, QStringLiteral("the file is enciphered with a key this user does not have")};
    QString stored = text;
    if (cipher) {
        // A part number that is not an integer gets no line key, and the value is then stored as
        // typed.
        if (const auto n = ParseInteger(partNo)) {
            const auto enciphered = EncipherLine(text, cipher->KeyFor(*n), data.CodePage());
            if (!enciphered)
                throw WriteError {name,
                    QStringLiteral("the value has a character that the code page %1 cannot hold")
                        .arg(data.CodePage().Name())};
            stored = *enciphered;
        }
    }

    const QString folded = QStringLiteral("Additional_Information").toCaseFolded();
    const QList<LinePlace> places = PlaceLines(file.Lines());
    bool found = false;
    bool changed = false;
    for (qsizetype k = 0; k < places.size(); ++k) {
        if (!IsDataOf(places[k], folded))
            continue;
        const SectionLine parsed = NormaliseDataLine(TrimBlanks(file.Lines()[k].Text), int(k + 1));
        if (!parsed.IsKeyed() || parsed.Key().compare(partNo, Qt::CaseInsensitive) != 0)
            continue;
        found = true;
        // A line already holding the stored value stays as it is; when all lines match, the file
        // is not saved and the column is not reported as written.
        if (parsed.Value() == stored)
            continue;
        // The key keeps its spelling from the file; the value is the stored text, enciphered where
        // the file is.
        file.Lines()[k].Text = parsed.Key().toString() + u'=' + stored;
        changed = true;
    }
    if (!found) {
        AppendToSection(file, QStringLiteral("Additional_Information"), partNo + u'=' + stored);
        changed = true;
    }
    if (changed)
        SaveFile(file, data.Folder(), name, data.CodePage());
    return changed;
}

} // namespace

QString SearchKeyLine(const AddSearchKey& key)
{
    const QString searchKey = TrimBlanks(key.SearchKey).toString();
    const auto refuse = [](const QString& message) { throw ConversionError({}, 0, message); };
    // The emptiness check comes first, so front() below always has a character.
    if (searchKey.isEmpty())
        refuse(QStringLiteral("the customer number is empty"));
    if (searchKey.contains(u'='))
        refuse(QStringLiteral("the customer number must not contain \"=\""));
    if (searchKey.front() == u';' || searchKey.front() == u'[')
        refuse(QStringLiteral("the customer number must not start with \";\" or \"[\""));
    const QString fields[] = {key.PartNo, key.Id1, key.Id2, key.DocUrl, key.PhotoPath, key.SymbolPath, key.AddInfo1,
        key.AddInfo2, key.AddInfo3};
    if (HasLineBreak(searchKey) || HasLineBreak(key.AddInfo4))
        refuse(QStringLiteral("a value must not contain a line break"));
    // Worked line: SearchKey "K1", PartNo "P", the other fields empty and AddInfo4 "a;b" give
    // "K1=P;;;;;;;;;a|b": nine fields each followed by ";", then AddInfo4.
    QString line = searchKey + u'=';
    for (const QString& field : fields) {
        if (field.contains(u';'))
            refuse(QStringLiteral("\"%1\" must not contain \";\"").arg(field));
        if (HasLineBreak(field))
            refuse(QStringLiteral("a value must not contain a line break"));
        line += field + u';';
    }
    // The last field carries ";" written as "|".
    line += QString(key.AddInfo4).replace(u';', u'|');
    return line;
}

SearchKeyDialog PrepareSearchKeyDialog(const CustomerData& data, const ProductRecord& row, const AddSearchKey* selected,
    bool configurable, bool freeLength, const QString& shownPartNo, const QString& id1, const QString& id2)
{
    SearchKeyDialog dialog;
    SearchKeyEdit& edit = dialog.Edit;
    std::array<QString, 4> values;
    // Editing takes the document, picture and information values from the selected key; adding
    // takes the information values from the row and leaves the other boxes empty.
    if (selected) {
        edit.EditedKey = selected->SearchKey;
        edit.Key.SearchKey = selected->SearchKey;
        edit.Key.DocUrl = selected->DocUrl;
        edit.Key.PhotoPath = selected->PhotoPath;
        edit.Key.SymbolPath = selected->SymbolPath;
        values = {selected->AddInfo1, selected->AddInfo2, selected->AddInfo3, selected->AddInfo4};
    } else {
        for (int i = 0; i < 4; ++i)
            values[size_t(i)] = row.AddInfo[i];
    }
    edit.Key.PartNo = shownPartNo;
    edit.Key.Id1 = id1;
    edit.Key.Id2 = id2;
    // Hidden boxes keep their contents: the key line is made of all of them.
    dialog.PicturesShown = configurable || freeLength;
    for (int i = 1; i <= 4; ++i) {
        const AddInfoColumn& column = data.Column(i);
        // E.g. an active column that is not editable is shown only for a configurable product or
        // one with a free length.
        dialog.AddInfoShown[size_t(i - 1)] = column.Active && (configurable || freeLength || column.Editable);
    }
    edit.Key.AddInfo1 = values[0];
    edit.Key.AddInfo2 = values[1];
    edit.Key.AddInfo3 = values[2];
    edit.Key.AddInfo4 = values[3];
    for (int i = 1; i <= 9; ++i) {
        const ProductFilterInfo* filter = data.ProductFilter(i);
        const bool shown = filter && filter->AllowEdit;
        dialog.FilterShown[size_t(i - 1)] = shown;
        // Boxes not shown stay nullopt, which WriteBackSearchKey skips.
        if (shown)
            edit.Filters[size_t(i - 1)] = row.InFilter[size_t(i - 1)];
    }
    return dialog;
}

SearchKeyWriteBackResult WriteBackSearchKey(CustomerData& data, const SearchKeyEdit& edit, ProductRecord& row)
{
    SearchKeyWriteBackResult result;
    const QString keyFile = QString::fromLatin1(SearchKeyWriteBackFileName);
    // Only a file of exactly this name, also where the file system ignores letter case.
    if (!QDir(data.Folder()).entryList(QDir::Files).contains(keyFile, Qt::CaseSensitive)) {
        result.Error = QStringLiteral("there is no file \"%1\" in the customer-data folder").arg(keyFile);
        result.ErrorFile = keyFile;
        return result;
    }
    try {
        // An empty customer number writes no key line, but the filters and columns are still
        // written.
        if (!TrimBlanks(edit.Key.SearchKey).isEmpty()) {
            WriteKeyLine(data, edit);
            result.KeyFileWritten = true;
        }
        for (int i = 1; i <= 9; ++i) {
            const std::optional<bool>& box = edit.Filters[size_t(i - 1)];
            const ProductFilterInfo* filter = data.ProductFilter(i);
            // Skipped: a box not shown, a filter that is not editable, or a box left as the row
            // already is.
            if (!box || !filter || !filter->AllowEdit || *box == row.InFilter[size_t(i - 1)])
                continue;
            if (row.PartNo.isEmpty())
                throw WriteError {data.Filter(i).FileName, QStringLiteral("the product has no part number")};
            WriteFilter(data, i, row.PartNo, *box);
            // The row and data change only after the file is saved, so a failing step leaves them
            // matching the files.
            row.InFilter[size_t(i - 1)] = *box;
            data.SetFilterMembership(i, row.PartNo, *box);
            result.FiltersWritten.append(i);
        }
        const QString* texts[] = {&edit.Key.AddInfo1, &edit.Key.AddInfo2, &edit.Key.AddInfo3, &edit.Key.AddInfo4};
        for (int i = 1; i <= 4; ++i) {
            const QString& text = *texts[i - 1];
            const AddInfoColumn& column = data.Column(i);
            if (!column.Active || !column.Editable || column.FileName.isEmpty())
                continue;
            if (row.PartNo.isEmpty())
                throw WriteError {column.FileName, QStringLiteral("the product has no part number")};
            if (WriteColumn(data, i, row.PartNo, text))
                result.ColumnsWritten.append(i);
            // Updated even when WriteColumn saved nothing, since the file then already held this
            // value.
            row.AddInfo.Set(i - 1, text);
            data.SetAddInfoValue(i, row.PartNo, text);
        }
    } catch (const WriteError& e) {
        // Files saved before the failure stay saved; the result lists them alongside the error.
        result.Error = e.Message;
        result.ErrorFile = e.File;
    }
    return result;
}

} // namespace pardex
