// pardex-cli customer-data check DIR: which customer data files of a folder the program reads for
// which role, their settings, how many entries they hold, whether they have expired, and every
// line a reader skipped or stopped at, with file and line number. Part numbers that name no
// product of the catalogue (nor an additional product, nor for accessories a customer number) are
// named too: the program ignores them.

#include "app/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CustomerDirOption.h"
#include "customerdata/CustomerData.h"
#include "customerdata/ValueSyntax.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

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
    for (const auto& [key, value] : r.Settings)
        settings.insert(key, value);
    QJsonArray notes;
    for (const FileNote& n : r.Notes)
        notes.append(QJsonObject {{"Line", n.LineNumber}, {"Message", n.Message}});
    QJsonObject expiry {{"State", ExpiryName(r.Expiry.Status)}};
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
    for (const FileNote& n : r.Notes)
        OutLine(QStringLiteral("  %1 line %2: %3").arg(r.FileName).arg(n.LineNumber).arg(n.Message));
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
        if ((line > 0) || additional.contains(ref.PartNo) || (accessories && customerNumbers.contains(ref.PartNo)))
            continue;
        report.Notes.append({ref.LineNumber,
            QStringLiteral("part number \"%1\" is no product of the catalogue; the program ignores it")
                .arg(ref.PartNo)});
    }
    std::stable_sort(report.Notes.begin(), report.Notes.end(),
        [](const FileNote& a, const FileNote& b) { return a.LineNumber < b.LineNumber; });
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
    if (positional.size() != 2 || positional[0] != u"check") {
        ErrLine(QStringLiteral("pardex-cli customer-data: usage: customer-data check DIR [--json]"));
        return ExitBadInput;
    }
    const QString folder = positional[1];
    if (!QFileInfo(folder).isDir()) {
        ErrLine(QStringLiteral("pardex-cli customer-data: the folder \"%1\" does not exist").arg(folder));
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
    QSet<QString> additional;
    if (const AdditionalProducts* products = data.AdditionalProductData())
        for (const AdditionalProductLine& line : products->Lines)
            additional.insert(line.PartNo);
    QSet<QString> customerNumbers;
    if (const CustomerSearchKeys* keys = data.SearchKeys())
        for (const AddSearchKey& key : keys->Keys)
            customerNumbers.insert(key.SearchKey);
    QList<CustomerFileReport> reports = data.Reports();
    for (CustomerFileReport& report : reports)
        NoteUnknownPartNumbers(report, catalogue, additional, customerNumbers);
    const bool anyError
        = std::any_of(reports.begin(), reports.end(), [](const CustomerFileReport& r) { return !r.Error.isEmpty(); });

    if (parser.isSet(json)) {
        QJsonArray files;
        for (const CustomerFileReport& r : reports)
            files.append(ReportJson(r));
        OutJson(QJsonDocument(QJsonObject {{"Folder", folder}, {"Files", files}}));
    } else {
        if (reports.isEmpty())
            OutLine(QStringLiteral("No customer data files in %1").arg(folder));
        for (const CustomerFileReport& r : reports)
            PrintReport(r);
    }
    if (reports.isEmpty())
        return ExitNotFound;
    return anyError ? ExitBadInput : ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND(
    "customer-data", "Check the customer data files of a folder (customer-data check DIR).", RunCustomerData);

} // namespace pardex::cli
