// pardex-cli delivery: the delivery date of a quantity of a product from the maker's
// delivery-date service.

#include "base/SiteSettings.h"
#include "catalogue/Language.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProgramStrings.h"
#include "catalogue/TableSource.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/ServiceOptions.h"
#include "services/WebServices.h"

#include <QJsonObject>

namespace pardex::cli {
namespace {

// Checks the part number, quantity, language position and service options in that order, each
// failing with ExitBadInput. It then loads only the program-strings table, applies the language,
// and asks the service once.
int RunDelivery(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Asks the delivery-date service when a quantity of a product can be delivered.\n"
                       "Prints the date in the short format of the locale, or \"On request\" (exit code 1) when the\n"
                       "service gives no date or cannot be reached."));
    parser.addPositionalArgument(QStringLiteral("PARTNO"), QStringLiteral("Part number of the product."));
    const QCommandLineOption qty(
        QStringLiteral("qty"), QStringLiteral("Quantity (a whole number from 1)."), QStringLiteral("N"));
    const QCommandLineOption id1(QStringLiteral("id1"),
        QStringLiteral("ID code 1 of a configured product, or the type code with its length."), QStringLiteral("T"));
    const QCommandLineOption id2(
        QStringLiteral("id2"), QStringLiteral("ID code 2 of a configured product."), QStringLiteral("T"));
    const QCommandLineOption lang(QStringLiteral("lang"),
        QStringLiteral("Language position (see pardex-cli languages; default 10, English GB): "
                       "the delivery country, the service language and the date format."),
        QStringLiteral("N"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({qty, id1, id2, lang, json});
    ServiceOptions serviceOptions(QStringLiteral("Address of the maker's web site (default: the site settings)."));
    serviceOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, QStringLiteral("delivery"), args))
        return *exit;

    const QStringList positional = parser.positionalArguments();
    // A part number of blanks alone is rejected, and the trimmed value is the one sent.
    if (positional.size() != 1 || positional.first().trimmed().isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli delivery: give exactly one part number"));
        return ExitBadInput;
    }
    const QString partNo = positional.first().trimmed();
    if (!parser.isSet(qty)) {
        ErrLine(QStringLiteral("pardex-cli delivery: --qty is required"));
        return ExitBadInput;
    }
    bool qtyOk = false;
    // A long long allows quantities beyond the int range. 0, negatives and "1.5" fail, and the
    // number is sent as decimal text.
    const qlonglong quantity = parser.value(qty).toLongLong(&qtyOk);
    if (!qtyOk || quantity < 1) {
        ErrLine(QStringLiteral("pardex-cli delivery: --qty needs a whole number from 1, not \"%1\"")
                    .arg(parser.value(qty)));
        return ExitBadInput;
    }

    const std::optional<int> position
        = IntOption(parser, QStringLiteral("lang"), LanguagePosition::EnglishGreatBritain);
    if (!position)
        return ExitBadInput;
    // Positions run from 0 to LanguageCount - 1; e.g. with 20 languages, 20 is rejected and the
    // message offers 0 to 19.
    if (*position < 0 || *position >= LanguageCount) {
        ErrLine(QStringLiteral("pardex-cli delivery: --lang needs a position from 0 to %1").arg(LanguageCount - 1));
        return ExitBadInput;
    }
    // Service options are read before the catalogue is opened, so a bad option fails without
    // touching the catalogue.
    if (!serviceOptions.Read(parser, QStringLiteral("delivery")))
        return ExitBadInput;

    // The language gives the delivery country (its sales code), the service language and the
    // "On request" text.
    const SiteSettings& settings = SiteSettings::Current();
    const std::unique_ptr<TableSource> source = catalogueOptions.OpenSource(parser, QStringLiteral("delivery"));
    if (!source)
        return ExitBadInput;
    std::optional<LanguageState> language;
    try {
        // Tables without a byte-order mark are read in the site's ANSI code page.
        language.emplace(
            ProgramStrings(LoadTable(*source, ProgramStrings::TableName, CatalogueOptions::AnsiCodePage())), settings);
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli delivery: %1").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }
    language->ApplyLanguage(*position);
    // A language without the service ends with ExitNotFound before any request is made.
    if (!language->Values().DeliveryDateOffered()) {
        ErrLine(QStringLiteral("pardex-cli delivery: language %1 (%2) has no delivery-date service")
                    .arg(*position)
                    .arg(language->Strings().LanguageName(*position)));
        return ExitNotFound;
    }
    ServiceContext context = ServiceContext::FromLanguage(
        language->Values(), language->ProgramString(ProgramStringLine::OnRequest), settings);
    // Apply runs after FromLanguage, so whatever the command-line options set replaces what the
    // language gave.
    serviceOptions.Apply(context, QStringLiteral("delivery"));
    // The system locale is set last, after Apply, and is the one used for the date format.
    context.Locale = QLocale::system();
    const auto result
        = DeliveryDateFor(context, QString::number(quantity), partNo, parser.value(id1), parser.value(id2));
    // The command line has no online flag: DeliveryDateFor always asks.
    const DeliveryDate date = result.value_or(DeliveryDate {context.OnRequestText, std::nullopt, QString()});

    if (parser.isSet(json)) {
        OutJson(QJsonDocument(QJsonObject {
            {"PartNo", partNo},
            {"Quantity", quantity},
            {"IdCode1", parser.value(id1)},
            {"IdCode2", parser.value(id2)},
            {"DeliveryDate", date.Date ? QJsonValue(date.Date->toString(Qt::ISODate)) : QJsonValue()},
            {"Caption", date.Caption},
            {"SalesCode", context.SalesCode},
        }));
    } else {
        OutLine(date.Caption);
    }
    return date.Date ? ExitOk : ExitNotFound;
}

} // namespace

PARDEX_CLI_COMMAND(
    "delivery", "Ask the delivery-date service for the delivery date of a quantity of a product.", RunDelivery);

} // namespace pardex::cli
