/*
 * Reads the customer search keys, the nine additional-information files and the message file into
 * CustomerData, and answers lookups on them by part number. Each loader clears its target data and
 * its report, looks for its file in the folder, and then fills a CustomerFileReport with the
 * encoding, notes, settings and any error while it fills the in-memory data.
 * Additional-information and message entries stay in file order in Entries. They are found through
 * Index, a list of (key, position) pairs that SortIndex orders without regard to case and that
 * Find searches by halving. Until Load runs, every column is inactive and SearchKeys gives
 * nullptr.
 */
#include "customerdata/CustomerData.h"

#include <algorithm>

namespace pardex {

namespace {

// Section names looked up in the customer files read here.
const QString SettingsSection = QStringLiteral("Settings");
const QString InformationSection = QStringLiteral("Additional_Information");
const QString SearchKeySection = QStringLiteral("Additional_SearchKey");

// Flags go into report settings as "1" or "0", whatever text ReadBool accepted in the file.
QString BoolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Rebuilds Index from scratch, so it must run again whenever Entries gains an entry. The stored
// positions are offsets into Entries. stable_sort keeps duplicate keys in file order: keys "a1" at
// 0 and "A1" at 2 stay as (a1,0),(A1,2).
void SortIndex(AddInfoColumn& column)
{
    column.Index.clear();
    column.Index.reserve(column.Entries.size());
    for (qsizetype i = 0; i < column.Entries.size(); ++i)
        column.Index.append({column.Entries[i].Key, i});
    std::stable_sort(column.Index.begin(), column.Index.end(),
        [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
}

} // namespace

const AddInfoEntry* AddInfoColumn::Find(const QString& partNo) const
{
    // Uses the same case-insensitive comparison as SortIndex; any other ordering would make the
    // halving miss entries. It yields the first pair not less than partNo, which with duplicate
    // keys is the one earliest in the file.
    const auto it = std::lower_bound(
        Index.begin(), Index.end(), partNo, [](const QPair<QString, qsizetype>& e, const QString& key) {
            return e.first.compare(key, Qt::CaseInsensitive) < 0;
        });
    // lower_bound can stop at a greater key, e.g. "A2" when "A1" was asked for and is absent. This
    // second compare turns that into nullptr.
    if (it == Index.end() || it->first.compare(partNo, Qt::CaseInsensitive) != 0)
        return nullptr;
    return &Entries[it->second];
}

QString SearchKeyItemText(const AddSearchKey& key)
{
    // An empty Id1 with a set Id2 keeps the empty middle part: "K |  | X". That way Id2 still
    // lands in the third column of SearchKeyItemColumns.
    if (!key.Id2.isEmpty())
        return key.SearchKey + QStringLiteral(" | ") + key.Id1 + QStringLiteral(" | ") + key.Id2;
    if (!key.Id1.isEmpty())
        return key.SearchKey + QStringLiteral(" | ") + key.Id1;
    return key.SearchKey;
}

std::array<SearchKeyItemColumn, 3> SearchKeyItemColumns(const QString& itemText, int columnWidth1, int columnWidth2)
{
    // Widths from the file are kept within the item, so a negative or huge value cannot turn a
    // column inside out.
    const int width1 = std::clamp(columnWidth1, 0, SearchKeyItemRight);
    // The upper bound of width2 is the room left after width1, so width1 + width2 never passes
    // 2,000. Example: widths 100 and 150 give separators 100 and 250, and columns [2,100),
    // [102,250) and [252,2000).
    const int width2 = std::clamp(columnWidth2, 0, SearchKeyItemRight - width1);
    const int separators[] = {width1, width1 + width2};
    std::array<SearchKeyItemColumn, 3> columns;
    // The second bar is searched only after the first. "K | A | B|C" gives bars at 2 and 6 and the
    // texts "K", "A" and "B|C". Text without any bar goes whole into column 0, and the other two
    // stay empty.
    const qsizetype bar1 = itemText.indexOf(u'|');
    const qsizetype bar2 = bar1 < 0 ? -1 : itemText.indexOf(u'|', bar1 + 1);
    // A "|" inside the last part stays in the last column.
    columns[0].Text = itemText.first(bar1 < 0 ? itemText.size() : bar1).trimmed();
    if (bar1 >= 0)
        columns[1].Text = itemText.sliced(bar1 + 1, (bar2 < 0 ? itemText.size() : bar2) - bar1 - 1).trimmed();
    if (bar2 >= 0)
        columns[2].Text = itemText.sliced(bar2 + 1).trimmed();
    columns[0].Left = SearchKeyItemMargin;
    columns[0].Right = separators[0];
    columns[1].Left = separators[0] + SearchKeyItemMargin;
    columns[1].Right = separators[1];
    columns[2].Left = separators[1] + SearchKeyItemMargin;
    columns[2].Right = SearchKeyItemRight;
    // A column whose separator lies left of its margin gets an empty clip range instead of a
    // negative one. With width1 clamped to 0, column 0 is [2,0), which is raised to [2,2).
    for (SearchKeyItemColumn& column : columns)
        column.Right = std::max(column.Left, column.Right);
    // Column 2 keeps SeparatorAfter at its default of -1.
    columns[0].SeparatorAfter = separators[0];
    columns[1].SeparatorAfter = separators[1];
    return columns;
}

std::optional<AddSearchKey> ParseSearchKeyLine(QStringView line)
{
    // Splits at the first "=" only, so any "=" after it stays inside the fields. The key is the
    // text before it and may be empty, as in "=X;…".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    AddSearchKey key;
    key.SearchKey = line.first(eq).toString();
    const DataFields fields(line.sliced(eq + 1));
    // Fields are numbered from 1: part number, Id1, Id2, document URL, photo, symbol, then the
    // four additional-information fields.
    key.PartNo = fields.Field(1);
    key.Id1 = fields.Field(2);
    key.Id2 = fields.Field(3);
    key.DocUrl = fields.Field(4);
    key.PhotoPath = fields.Field(5);
    key.SymbolPath = fields.Field(6);
    key.AddInfo1 = fields.Field(7);
    key.AddInfo2 = fields.Field(8);
    key.AddInfo3 = fields.Field(9);
    // The last field can carry ";" written as "|".
    key.AddInfo4 = fields.Field(10).replace(u'|', u';');
    return key;
}

CustomerData::CustomerData(QString folder, CipherKeys keys, AnsiCodePage codePage, QDate today)
    : m_folder(std::move(folder))
    , m_cipherKeys(keys)
    , m_codePage(std::move(codePage))
    , m_today(today)
{
}

void CustomerData::Load()
{
    LoadSearchKeys();
    // Columns 1 … 9 each look for their own file. m_columns[0] belongs to the message file and is
    // filled by LoadAdditionalMessage.
    for (int i = 1; i <= 9; ++i)
        LoadAdditionalInformation(i);
    LoadAdditionalMessage();
}

void CustomerData::LoadAll()
{
    // Reports from every loader collect in m_reports, one per role, so a full check sees every
    // kind of file.
    Load();
    LoadProductFilters();
    LoadAdditionalProducts();
    LoadVisiblePartNumbers();
    LoadExtraTreeNodes();
}

void CustomerData::RemoveReport(const QString& role)
{
    // Removing every report of the role keeps at most one report per role.
    m_reports.removeIf([&](const CustomerFileReport& r) { return r.Role == role; });
}

CustomerFileReport& CustomerData::Report(const QString& role, const QString& fileName)
{
    // The returned reference points into m_reports and is only valid until the list changes. The
    // loaders here fill it before they create or remove any other report.
    RemoveReport(role);
    CustomerFileReport report;
    report.Role = role;
    report.FileName = fileName;
    m_reports.append(std::move(report));
    return m_reports.last();
}

void CustomerData::LoadSearchKeys()
{
    // Data and report are both cleared first, so a file that has disappeared leaves neither keys
    // nor a report from an earlier reading.
    m_keys.reset();
    RemoveReport(QStringLiteral("search keys"));
    const std::optional<QString> name = FindCustomerFile(m_folder, QString::fromLatin1(CustomerFileNames::SearchKeys));
    if (!name)
        return;
    CustomerFileReport& report = Report(QStringLiteral("search keys"), *name);
    CustomerSearchKeys keys;
    // The two catches differ. A ConversionError falls through, so the keys read before it are
    // stored and the notes sorted. A CustomerDataError returns with m_keys still reset.
    try {
        const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
        report.Encoding = file.Encoding();
        report.Notes = file.Notes();
        report.Expiry = CheckExpiry(file, m_folder, m_today);
        keys.Description = file.ReadString(SettingsSection, u"AdditionalSearchDescription");
        keys.ShowFastType = file.ReadBool(SettingsSection, u"ShowFastType", false);
        keys.ShowInTree = file.ReadBool(SettingsSection, u"ShowInTree", true);
        const QString documentation = file.ReadString(SettingsSection, u"Documentation");
        keys.Documentation = documentation;
        // The defaults are the widths a default-constructed CustomerSearchKeys already holds.
        keys.ColumnWidth1 = file.ReadInteger(SettingsSection, u"ColumnWidth1", keys.ColumnWidth1);
        keys.ColumnWidth2 = file.ReadInteger(SettingsSection, u"ColumnWidth2", keys.ColumnWidth2);
        // The settings are reported after the defaults apply, so a missing ShowInTree shows as
        // "1".
        report.Settings = {{QStringLiteral("AdditionalSearchDescription"), keys.Description},
            {QStringLiteral("ShowFastType"), BoolText(keys.ShowFastType)},
            {QStringLiteral("ShowInTree"), BoolText(keys.ShowInTree)}, {QStringLiteral("Documentation"), documentation},
            {QStringLiteral("ColumnWidth1"), QString::number(keys.ColumnWidth1)},
            {QStringLiteral("ColumnWidth2"), QString::number(keys.ColumnWidth2)}};
        // A bad expiry date only adds a note; the keys are still read.
        if (report.Expiry.Status == ExpiryCheck::State::BadDate)
            report.Notes.append(report.Expiry.BadDateNote());
        keys.Colour = QColor(file.ReadColour(SettingsSection, u"Color", QStringLiteral("#FFFF00")));
        keys.BackColour = QColor(file.ReadColour(SettingsSection, u"BackColor", QStringLiteral("#FFFFCE")));
        // Colours are reported as upper-case names, e.g. the default gives "#FFFF00".
        report.Settings.append({QStringLiteral("Color"), keys.Colour.name().toUpper()});
        report.Settings.append({QStringLiteral("BackColor"), keys.BackColour.name().toUpper()});

        // Sorted by the whole line, without regard to case: "100=…" comes before "20=…".
        const QList<SectionLine>& lines = file.Lines(SearchKeySection);
        // Pointers are sorted, not copies; they point into the file's lines, which live until the
        // try block ends. The sort is stable, so lines that are equal without regard to case keep
        // file order.
        QList<const SectionLine*> sorted;
        sorted.reserve(lines.size());
        for (const SectionLine& line : lines)
            sorted.append(&line);
        std::stable_sort(sorted.begin(), sorted.end(), [](const SectionLine* a, const SectionLine* b) {
            return a->Text.compare(b->Text, Qt::CaseInsensitive) < 0;
        });
        for (const SectionLine* line : sorted) {
            std::optional<AddSearchKey> key = ParseSearchKeyLine(line->Text);
            // A line without "=" is skipped and noted; it does not stop the reading.
            if (!key) {
                report.Notes.append({line->LineNumber, QStringLiteral("line without \"=\" skipped")});
                continue;
            }
            report.PartNumbers.append({line->LineNumber, key->PartNo});
            keys.Keys.append(std::move(*key));
        }
    } catch (const ConversionError& e) {
        report.Error = QString::fromStdString(e.what());
    } catch (const CustomerDataError& e) {
        report.Error = QString::fromStdString(e.what());
        return;
    }
    // After a ConversionError this counts only the keys read before it.
    report.Entries = keys.Keys.size();
    m_keys = std::move(keys);
    // The notes come both from the file and from the loop above; sorting by line number merges
    // them into reading order.
    std::sort(report.Notes.begin(), report.Notes.end(),
        [](const FileNote& a, const FileNote& b) { return a.LineNumber < b.LineNumber; });
}

void CustomerData::LoadAdditionalInformation(int column)
{
    // Index 0 is the message file and is not loaded through this method.
    if (column < 1 || column > 9)
        return;
    AddInfoColumn& target = m_columns[size_t(column)];
    target = AddInfoColumn();
    RemoveReport(QStringLiteral("additional information %1").arg(column));
    const QStringList names
        = FindCustomerFiles(m_folder, QString::fromLatin1(CustomerFileNames::AdditionalInformation));
    // Column 2 looks for a name with the prefix "AdditionalInformation2". Column 1 alone falls
    // back to "AdditionalInformation.txt" in any case, and then to the first name that starts with
    // "AdditionalInformation.".
    std::optional<QString> name = FirstNameWithPrefix(names, QStringLiteral("AdditionalInformation%1").arg(column));
    if (!name && column == 1) {
        const auto plain = std::find_if(names.begin(), names.end(),
            [](const QString& n) { return n.compare(u"AdditionalInformation.txt", Qt::CaseInsensitive) == 0; });
        if (plain != names.end())
            name = *plain;
        else
            name = FirstNameWithPrefix(names, u"AdditionalInformation.");
    }
    if (!name)
        return;
    CustomerFileReport& report = Report(QStringLiteral("additional information %1").arg(column), *name);
    try {
        const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
        report.Encoding = file.Encoding();
        report.Notes = file.Notes();
        report.Expiry = CheckExpiry(file, m_folder, m_today);
        // Active is set only once the file has opened. An error thrown later inside ReadColumn
        // leaves the column active with the entries read so far.
        target.Active = true;
        target.FileName = *name;
        ReadColumn(file, column, report);
    } catch (const CustomerDataError& e) {
        // The file stays active with the entries read so far.
        report.Error = QStringLiteral("Point Overflow in AdditionalInformation%1.TXT: %2")
                           .arg(column)
                           .arg(QString::fromStdString(e.what()));
    }
    // The index is built even after an error, so the entries read before it can still be found.
    SortIndex(target);
    report.Entries = target.Entries.size();
}

void CustomerData::ReadColumn(const SectionedFile& file, int column, CustomerFileReport& report)
{
    AddInfoColumn& target = m_columns[size_t(column)];
    const CipherMarkers markers = CipherMarkers::Read(file);
    report.Markers = markers.Names();
    // F markers restrict a column only for an internal user or the dealer edition; the other four
    // markers always restrict it.
    const bool honouredF = m_cipherKeys.InternalUser || m_cipherKeys.IsDealerEdition();
    target.Title = file.ReadString(SettingsSection, u"AdditionalInformationDescription");
    target.EmptyValue = file.ReadString(SettingsSection, u"EmptyValueAdditionalInformation");
    // A file with, e.g., the Crypted marker is kept off the clipboard whatever NotShowOnClipboard
    // says, and so it can never go into a mail subject either.
    const bool restricted = markers.Crypted || markers.DCrypted || markers.CryptedX || markers.DCryptedX
        || (honouredF && (markers.FCrypted || markers.FCryptedX));
    target.OnClipboard = !file.ReadBool(SettingsSection, u"NotShowOnClipboard", false) && !restricted;
    target.Editable = file.ReadBool(SettingsSection, u"AllowEdit", false);
    target.AlignLeft = file.ReadBool(SettingsSection, u"ColumnAlignmentLeft", false);
    target.ShowFilter = file.ReadBool(SettingsSection, u"ShowFilter", false);
    // Three conditions must hold: column 1 … 4, clipboard allowed, and ShowInMailSubject set.
    target.InMailSubject = column <= MailSubjectColumns && target.OnClipboard
        && file.ReadBool(SettingsSection, u"ShowInMailSubject", false);
    if (column == 4) {
        target.ShowAlternatives = file.ReadBool(SettingsSection, u"ShowAlternatives", false);
        // Usable needs ShowAlternatives plus either ECryptedX, or FCryptedX honoured for an
        // internal user.
        target.AlternativesUsable = target.ShowAlternatives
            && (markers.ECryptedX || (markers.FCryptedX && honouredF && m_cipherKeys.InternalUser));
    }
    report.Settings = {{QStringLiteral("AdditionalInformationDescription"), target.Title},
        {QStringLiteral("EmptyValueAdditionalInformation"), target.EmptyValue},
        {QStringLiteral("OnClipboard"), BoolText(target.OnClipboard)},
        {QStringLiteral("AllowEdit"), BoolText(target.Editable)},
        {QStringLiteral("ColumnAlignmentLeft"), BoolText(target.AlignLeft)},
        {QStringLiteral("ShowFilter"), BoolText(target.ShowFilter)}};
    // ShowInMailSubject and ShowAlternatives are reported only for the columns that can have them.
    if (column <= MailSubjectColumns)
        report.Settings.append({QStringLiteral("ShowInMailSubject"), BoolText(target.InMailSubject)});
    if (column == 4)
        report.Settings.append({QStringLiteral("ShowAlternatives"), BoolText(target.ShowAlternatives)});
    if (report.Expiry.Status == ExpiryCheck::State::BadDate)
        report.Notes.append(report.Expiry.BadDateNote());
    // The colour is kept as text here, whereas the search-key colours are turned into QColor.
    target.Colour = file.ReadColour(SettingsSection, u"Color", QStringLiteral("#FFFFFF"));
    report.Settings.append({QStringLiteral("Color"), target.Colour});

    // The cipher is chosen once per file from its markers and the keys. Every value then passes
    // through DecipherInformationValue together with its own key.
    const std::optional<ValueCipher> cipher = InformationCipher(markers, m_cipherKeys);
    // report.Notes is handed to KeyedEntries for whatever notes it adds while listing the entries.
    for (const KeyedEntry& e : file.KeyedEntries(InformationSection, &report.Notes)) {
        // Link stays empty; only message entries carry a link.
        target.Entries.append({e.Key, DecipherInformationValue(cipher, e.Key, e.Value, m_codePage), {}});
        report.PartNumbers.append({e.LineNumber, e.Key});
    }
}

void CustomerData::LoadAdditionalMessage()
{
    AddInfoColumn& target = m_columns[0];
    target = AddInfoColumn();
    // The default link is cleared along with the column, so a missing message file leaves no link
    // from an earlier reading.
    m_defaultDocumentLink.clear();
    RemoveReport(QStringLiteral("message"));
    const std::optional<QString> name = FindCustomerFile(m_folder, QString::fromLatin1(CustomerFileNames::Messages));
    if (!name)
        return;
    CustomerFileReport& report = Report(QStringLiteral("message"), *name);
    try {
        const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
        report.Encoding = file.Encoding();
        report.Notes = file.Notes();
        report.Expiry = CheckExpiry(file, m_folder, m_today);
        if (report.Expiry.Status == ExpiryCheck::State::BadDate)
            report.Notes.append(report.Expiry.BadDateNote());
        m_defaultDocumentLink = file.ReadString(SettingsSection, u"DocumentLink");
        report.Settings = {{QStringLiteral("DocumentLink"), m_defaultDocumentLink}};
        target.Active = true;
        target.FileName = *name;
        for (const KeyedEntry& e : file.KeyedEntries(InformationSection, &report.Notes)) {
            report.PartNumbers.append({e.LineNumber, e.Key});
            const DataFields fields(e.Value);
            // The first field is the message and the second its link; an empty link is filled in
            // later by Message.
            target.Entries.append({e.Key, fields.Field(1), fields.Field(2)});
        }
    } catch (const CustomerDataError& e) {
        report.Error = QString::fromStdString(e.what());
    }
    // As with the columns, the index covers whatever entries were read before an error.
    SortIndex(target);
    report.Entries = target.Entries.size();
}

std::optional<AddInfoEntry> CustomerData::Message(const QString& partNo) const
{
    const AddInfoColumn& messages = m_columns[0];
    if (!messages.Active)
        return std::nullopt;
    const AddInfoEntry* entry = messages.Find(partNo);
    if (!entry)
        return std::nullopt;
    // Works on a copy so the default link never overwrites the stored entry. An entry with an
    // empty Link and DocumentLink "doc.pdf" comes back with Link "doc.pdf".
    AddInfoEntry result = *entry;
    if (result.Link.isEmpty())
        result.Link = m_defaultDocumentLink;
    return result;
}

void CustomerData::SetAddInfoValue(int column, const QString& partNo, const QString& value)
{
    // Inactive columns ignore the call, so a value set for a column without a file is dropped.
    if (column < 1 || column > 9 || !m_columns[size_t(column)].Active)
        return;
    AddInfoColumn& c = m_columns[size_t(column)];
    bool found = false;
    // Every entry with the key is updated, not just the one Find returns, because duplicates can
    // exist. Keys and positions don't change, so Index stays valid.
    for (AddInfoEntry& entry : c.Entries) {
        if (entry.Key.compare(partNo, Qt::CaseInsensitive) == 0) {
            entry.Value = value;
            found = true;
        }
    }
    // A new entry goes at the end of Entries; Index must be rebuilt to put it in key order.
    if (!found) {
        c.Entries.append({partNo, value, {}});
        SortIndex(c);
    }
}

bool CustomerData::AddInfoActive(int column) const
{
    // Column 0 always counts as inactive here, even when a message file is loaded.
    return column >= 1 && column <= 9 && m_columns[size_t(column)].Active;
}

QString CustomerData::AddInfoValue(const QString& partNo, int column) const
{
    // Column 0 gives the message text without its link.
    if (column == 0) {
        const std::optional<AddInfoEntry> message = Message(partNo);
        return message ? message->Value : QString();
    }
    if (!AddInfoActive(column))
        return {};
    const AddInfoColumn& c = m_columns[size_t(column)];
    const AddInfoEntry* entry = c.Find(partNo);
    // A missing entry gives the column's EmptyValue; an inactive column gives an empty string.
    return entry ? entry->Value : c.EmptyValue;
}

} // namespace pardex
