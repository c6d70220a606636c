// pardex-cli customer-data check DIR: which customer data files of a folder the program reads for
// which role, their settings, how many entries they hold, whether they have expired, and every
// line a reader skipped or stopped at, with file and line number.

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

int RunCustomerData(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("customer-data check DIR: reports which customer data files of DIR are read for which role, "
                       "their settings, entry counts, expiry, and every skipped or faulty line.\n"
                       "Exit code 1 when DIR holds no customer data file, 2 when a file could not be read "
                       "completely."));
    parser.addPositionalArgument(QStringLiteral("check"), QStringLiteral("The action: check."));
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The customer-data folder."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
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
    const bool anyError = std::any_of(
        data.Reports().begin(), data.Reports().end(), [](const CustomerFileReport& r) { return !r.Error.isEmpty(); });

    if (parser.isSet(json)) {
        QJsonArray files;
        for (const CustomerFileReport& r : data.Reports())
            files.append(ReportJson(r));
        OutJson(QJsonDocument(QJsonObject {{"Folder", folder}, {"Files", files}}));
    } else {
        if (data.Reports().isEmpty())
            OutLine(QStringLiteral("No customer data files in %1").arg(folder));
        for (const CustomerFileReport& r : data.Reports())
            PrintReport(r);
    }
    if (data.Reports().isEmpty())
        return ExitNotFound;
    return anyError ? ExitBadInput : ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND(
    "customer-data", "Check the customer data files of a folder (customer-data check DIR).", RunCustomerData);

} // namespace pardex::cli
