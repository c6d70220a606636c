// pardex-cli customer-data check DIR: which customer data files of a folder the program reads for
// which role, their settings, how many entries they hold, whether they have expired, and every
// line a reader skipped or stopped at, with file and line number. Part numbers that name no
// product of the catalogue (nor an additional product, nor for accessories a customer number) are
// named too: the program ignores them.

#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CustomerDirOption.h"
#include "customerdata/CustomerData.h"
#include "customerdata/CustomerFiles.h"
#include "customerdata/ValueSyntax.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <string_view>

namespace pardex::cli {
namespace {

// The final return is reached only for a value outside the four listed states.
QString ExpiryName(ExpiryCheck::State state)
{
    switch (state) {
    case ExpiryCheck::State::NoDate:
        return QStringLiteral("none");
    case ExpiryCheck::State::Current:
        return QStringLiteral("current");
    case ExpiryCheck::State::Expired:
        return QStringLiteral("expired");
    case ExpiryCheck::State::BadDate:
        return QStringLiteral("bad date");
    }
    return {};
}

QJsonObject ReportJson(const CustomerFileReport& r)
{
    QJsonObject settings;
    // QJsonObject::insert replaces, so a key that occurs twice in the settings keeps its later
    // value.
    for (const auto& [key, value] : r.Settings)
        settings.insert(key, value);
    QJsonArray notes;
    for (const FileNote& n : r.Notes)
        notes.append(QJsonObject {{"Line", n.LineNumber}, {"Message", n.Message}});
    QJsonObject expiry {{"State", ExpiryName(r.Expiry.Status)}};
    // The Date member is left out when the report has no valid date.
    if (r.Expiry.ExpirationDate.isValid())
        expiry.insert("Date", FormatDate(r.Expiry.ExpirationDate));
    return QJsonObject {
        {"Role", r.Role},
        {"File", r.FileName},
        {"Encoding", TextFileEncodingName(r.Encoding)},
        {"Settings", settings},
        {"Markers", QJsonArray::fromStringList(r.Markers)},
        {"Entries", qint64(r.Entries)},
        {"Expiry", expiry},
        {"SkippedLines", notes},
        {"Error", r.Error},
    };
}

void PrintReport(const CustomerFileReport& r)
{
    // For example, a file read as "additional products" with one entry gives "additional products:
    // FILE (ENCODING), 1 entry"; any other count takes "entries".
    QString head = QStringLiteral("%1: %2 (%3), %4 %5")
                       .arg(r.Role, r.FileName, TextFileEncodingName(r.Encoding))
                       .arg(r.Entries)
                       .arg(r.Entries == 1 ? QStringLiteral("entry") : QStringLiteral("entries"));
    if (!r.Markers.isEmpty())
        head += QStringLiteral(", enciphered (%1)").arg(r.Markers.join(QStringLiteral(", ")));
    switch (r.Expiry.Status) {
    case ExpiryCheck::State::NoDate:
        break;
    case ExpiryCheck::State::Current:
        head += QStringLiteral(", valid until %1").arg(FormatDate(r.Expiry.ExpirationDate));
        break;
    case ExpiryCheck::State::Expired:
        head += QStringLiteral(", EXPIRED on %1").arg(FormatDate(r.Expiry.ExpirationDate));
        break;
    case ExpiryCheck::State::BadDate:
        head += QStringLiteral(", bad expiration date");
        break;
    }
    OutLine(head);
    for (const auto& [key, value] : r.Settings)
        OutLine(QStringLiteral("  %1 = %2").arg(key, value));
    // Line number 0 marks a note about the whole file, such as those prepended by CheckFileNames
    // and NoteUnreadableEncoding, so the word "line" is left out.
    for (const FileNote& n : r.Notes)
        OutLine(n.LineNumber > 0 ? QStringLiteral("  %1 line %2: %3").arg(r.FileName).arg(n.LineNumber).arg(n.Message)
                                 : QStringLiteral("  %1: %2").arg(r.FileName, n.Message));
    if (!r.Error.isEmpty())
        OutLine(QStringLiteral("  ERROR: %1").arg(r.Error));
}

// Notes every part number of a report that names nothing the program knows.
void NoteUnknownPartNumbers(CustomerFileReport& report, const Catalogue& catalogue, const QSet<QString>& additional,
    const QSet<QString>& customerNumbers)
{
    const CatalogueTable& partNumbers = catalogue.Table(u"PARTNO_");
    const bool accessories = report.Role == u"additional products";
    for (const PartNumberReference& ref : report.PartNumbers) {
        // Line 0 of PARTNO_ is its header.
        const qsizetype line = partNumbers.IndexOf(ref.PartNo);
        // Customer numbers from the search keys excuse a part number only in the
        // additional-products file.
        if ((line > 0) || additional.contains(ref.PartNo) || (accessories && customerNumbers.contains(ref.PartNo)))
            continue;
        report.Notes.append({ref.LineNumber,
            QStringLiteral("part number \"%1\" is no product of the catalogue; the program ignores it")
                .arg(ref.PartNo)});
    }
    std::stable_sort(report.Notes.begin(), report.Notes.end(),
        [](const FileNote& a, const FileNote& b) { return a.LineNumber < b.LineNumber; });
}

// A customer file of the folder that the program does not read, and why.
struct IgnoredFile {
    QString FileName;
    QString Reason;
};

// The numbered families: files whose names begin with the prefix and the number 1 … 9 (letter
// case counts); the first in name order of each number is read, so "AdditionalInformation10.txt"
// is a name of number 1.
struct NumberedFamily {
    const char* Pattern;
    const char* Prefix;
    const char* Role; // + " N"
};
// The role gets the number appended, e.g. "product filter 3".
constexpr NumberedFamily NumberedFamilies[] = {
    {CustomerFileNames::AdditionalInformation, "AdditionalInformation", "additional information"},
    {CustomerFileNames::ProductFilters, "ProductFilter", "product filter"},
};

// The other families: the first name in order that matches the pattern is read.
constexpr const char* SingleFilePatterns[] = {CustomerFileNames::SearchKeys, CustomerFileNames::Messages,
    CustomerFileNames::AdditionalProducts, CustomerFileNames::ExtraTreeNodes, CustomerFileNames::PartNumbers};

// Every file of the folder named like a customer file that no report covers, with the reason; and
// a note on each read file whose number is followed by another digit (read as the lower number).
QList<IgnoredFile> CheckFileNames(const QString& folder, QList<CustomerFileReport>& reports)
{
    // Maps each read file name to its report. The pointers stay valid because reports is never
    // resized in this function.
    QHash<QString, const CustomerFileReport*> readBy;
    for (const CustomerFileReport& r : reports)
        readBy.insert(r.FileName, &r);
    QList<IgnoredFile> ignored;
    for (const NumberedFamily& family : NumberedFamilies) {
        const QString prefix = QLatin1String(family.Prefix);
        for (const QString& name : FindCustomerFiles(folder, QString::fromLatin1(family.Pattern))) {
            if (readBy.contains(name))
                continue;
            QString reason;
            // The loop stops at the first number whose prefix the name begins with.
            // "AdditionalInformation10.txt" stops at 1, since it begins with
            // "AdditionalInformation1". If another file is read as "additional information 1", the
            // reason names that file.
            for (int i = 1; i <= 9 && reason.isEmpty(); ++i) {
                const QString numbered = prefix + QString::number(i);
                if (!name.startsWith(numbered, Qt::CaseSensitive))
                    continue;
                const QString role = QStringLiteral("%1 %2").arg(QLatin1String(family.Role)).arg(i);
                const auto user = std::find_if(
                    reports.begin(), reports.end(), [&](const CustomerFileReport& r) { return r.Role == role; });
                reason = user == reports.end()
                    ? QStringLiteral("not read as %1").arg(role)
                    : QStringLiteral("not read: %1 comes first in name order and is read as %2 (every name "
                                     "beginning with \"%3\" counts as number %4)")
                          .arg(user->FileName, role, numbered)
                          .arg(i);
            }
            // Reached when no "PREFIX1" to "PREFIX9" begins the name in this letter case, e.g.
            // "additionalinformation2.txt" or "AdditionalInformation.txt".
            if (reason.isEmpty()) {
                // The plain name of file 1 that a numbered name of file 1 displaced, or no number at all.
                reason = QStringLiteral("not read: the names begin with \"%1\" and a number from 1 to 9, "
                                        "in this letter case")
                             .arg(prefix);
                // The string_view comparison compares text, not the two pointers.
                if (family.Prefix == std::string_view("AdditionalInformation")
                    && name.startsWith(u"AdditionalInformation.", Qt::CaseInsensitive)) {
                    const auto first = std::find_if(reports.begin(), reports.end(),
                        [](const CustomerFileReport& r) { return r.Role == u"additional information 1"; });
                    if (first != reports.end())
                        reason
                            = QStringLiteral("not read: %1 is read as additional information 1").arg(first->FileName);
                }
            }
            ignored.append({name, reason});
        }
    }
    for (const char* pattern : SingleFilePatterns) {
        const QStringList names = FindCustomerFiles(folder, QString::fromLatin1(pattern));
        // The first listed name that some report reads explains why every other name of the
        // pattern was passed over.
        const auto used
            = std::find_if(names.begin(), names.end(), [&](const QString& n) { return readBy.contains(n); });
        for (const QString& name : names) {
            if (readBy.contains(name))
                continue;
            ignored.append({name,
                used == names.end() ? QStringLiteral("not read")
                                    : QStringLiteral("not read: %1 comes first in name order and is read as %2")
                                          .arg(*used, readBy.value(*used)->Role)});
        }
    }
    // "AdditionalInformation10_x.txt" read as file 1: say so at the file.
    for (CustomerFileReport& r : reports) {
        for (const NumberedFamily& family : NumberedFamilies) {
            const QString prefix = QLatin1String(family.Prefix);
            // "additional information 1" begins with the family role "additional information", so
            // this picks the reports of that family whose file has the prefix.
            if (!r.Role.startsWith(QLatin1String(family.Role)) || !r.FileName.startsWith(prefix))
                continue;
            const QString rest = r.FileName.mid(prefix.size());
            // For "AdditionalInformation10_x.txt", rest is "10_x.txt", and the note says it is
            // read because the name begins with "AdditionalInformation1". As a line-0 note it is
            // prepended and printed first.
            if (rest.size() >= 2 && rest[0].isDigit() && rest[1].isDigit())
                r.Notes.prepend(
                    {0, QStringLiteral("read as %1: the name begins with \"%2\"").arg(r.Role, prefix + rest[0])});
        }
    }
    return ignored;
}

// A note for a file of which nothing could be read: a text without byte-order mark read in the
// ANSI code page shows NUL characters when it is UTF-16 (or another wide encoding).
void NoteUnreadableEncoding(const QString& folder, CustomerFileReport& report)
{
    // Only reports with no entries and no error get a note.
    if (report.Entries != 0 || !report.Error.isEmpty())
        return;
    QString reason = QStringLiteral("no entries read");
    try {
        // The file is opened again on its own; a CustomerDataError here drops the note entirely
        // rather than adding a partial reason.
        const SectionedFile file = OpenCustomerFile(folder, report.FileName);
        bool nul = false;
        for (const Section& section : file.Sections()) {
            nul = nul || section.Name.contains(QChar(0));
            for (const SectionLine& line : section.Lines)
                nul = nul || line.Text.contains(QChar(0));
        }
        if (nul)
            reason += QStringLiteral(": the text holds NUL characters, so its encoding was not recognised (UTF-16 "
                                     "without byte-order mark?); save it as UTF-8 or UTF-16 with byte-order mark");
        else if (file.Sections().isEmpty())
            reason += QStringLiteral(": the file has no section");
    } catch (const CustomerDataError&) {
        return;
    }
    // Prepended as a file-level note, so it heads the file's notes after the part-number sort.
    report.Notes.prepend({0, reason});
}

int RunCustomerData(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "customer-data check DIR: reports which customer data files of DIR are read for which role, "
        "their settings, entry counts, expiry, and every skipped or faulty line, including part numbers\n"
        "that name no product of the catalogue.\n"
        "Exit code 1 when DIR holds no customer data file, 2 when a file could not be read "
        "completely."));
    parser.addPositionalArgument(QStringLiteral("check"), QStringLiteral("The action: check."));
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The customer-data folder."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, QStringLiteral("customer-data"), args))
        return *exit;
    const QStringList positional = parser.positionalArguments();
    // Exactly two positional arguments are taken, and the first must be the action "check".
    if (positional.size() != 2 || positional[0] != u"check") {
        ErrLine(QStringLiteral("pardex-cli customer-data: usage: customer-data check DIR [--json]"));
        return ExitBadInput;
    }
    const QString folder = positional[1];
    if (const QString problem = CustomerFolderProblem(folder); !problem.isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli customer-data: %1").arg(problem));
        return ExitBadInput;
    }
    CustomerData data(folder, CurrentCipherKeys());
    data.LoadAll();

    // The part numbers against the catalogue's part-number tables.
    const std::unique_ptr<TableSource> source = catalogueOptions.OpenSource(parser, QStringLiteral("customer-data"));
    if (!source)
        return ExitBadInput;
    Catalogue catalogue;
    try {
        CatalogueLoader(*source, CatalogueLoadOptions::FromSettings(SiteSettings::Current()))
            .LoadPartNumberTables(catalogue);
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli customer-data: %1").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }
    // Part numbers of the additional products and the customer's search keys are gathered once, as
    // the other names the program accepts in place of a catalogue product.
    QSet<QString> additional;
    if (const AdditionalProducts* products = data.AdditionalProductData())
        for (const AdditionalProductLine& line : products->Lines)
            additional.insert(line.PartNo);
    QSet<QString> customerNumbers;
    if (const CustomerSearchKeys* keys = data.SearchKeys())
        for (const AddSearchKey& key : keys->Keys)
            customerNumbers.insert(key.SearchKey);
    QList<CustomerFileReport> reports = data.Reports();
    // The unknown-part-number notes are sorted first. The encoding note and the file-name notes
    // are prepended afterwards, so they stay at the top.
    for (CustomerFileReport& report : reports) {
        NoteUnknownPartNumbers(report, catalogue, additional, customerNumbers);
        NoteUnreadableEncoding(folder, report);
    }
    const QList<IgnoredFile> ignored = CheckFileNames(folder, reports);
    // Only report errors count here. Skipped lines, unknown part numbers and ignored files are
    // printed but leave the exit code at 0.
    const bool anyError
        = std::any_of(reports.begin(), reports.end(), [](const CustomerFileReport& r) { return !r.Error.isEmpty(); });

    if (parser.isSet(json)) {
        QJsonArray files;
        for (const CustomerFileReport& r : reports)
            files.append(ReportJson(r));
        QJsonArray ignoredJson;
        for (const IgnoredFile& f : ignored)
            ignoredJson.append(QJsonObject {{"File", f.FileName}, {"Reason", f.Reason}});
        OutJson(QJsonDocument(QJsonObject {{"Folder", folder}, {"Files", files}, {"IgnoredFiles", ignoredJson}}));
    } else {
        if (reports.isEmpty())
            OutLine(QStringLiteral("No customer data files in %1").arg(folder));
        for (const CustomerFileReport& r : reports)
            PrintReport(r);
        for (const IgnoredFile& f : ignored)
            OutLine(QStringLiteral("ignored: %1: %2").arg(f.FileName, f.Reason));
    }
    // An empty folder gives ExitNotFound in JSON mode too.
    if (reports.isEmpty())
        return ExitNotFound;
    return anyError ? ExitBadInput : ExitOk;
}

} // namespace

// Registers the command under "customer-data" in the table that main() dispatches on.
PARDEX_CLI_COMMAND(
    "customer-data", "Check the customer data files of a folder (customer-data check DIR).", RunCustomerData);

} // namespace pardex::cli
