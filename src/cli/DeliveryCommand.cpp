// pardex-cli delivery: the delivery date of a quantity of a product from the maker's
// delivery-date service.

#include "app/SiteSettings.h"
#include "app/Version.h"
#include "cli/Command.h"
#include "services/WebServices.h"

#include <QJsonObject>
#include <QUrl>

namespace pardex::cli {
namespace {

// The site base from --site: an http or https address, always ending with "/".
std::optional<QString> SiteBaseOption(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return std::nullopt;
    QString base = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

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
    const QCommandLineOption site(QStringLiteral("site"),
        QStringLiteral("Address of the maker's web site (default: the site settings)."), QStringLiteral("URL"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({qty, id1, id2, site, json});
    if (auto exit = ParseArguments(parser, QStringLiteral("delivery"), args))
        return *exit;

    const QStringList positional = parser.positionalArguments();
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
    const qlonglong quantity = parser.value(qty).toLongLong(&qtyOk);
    if (!qtyOk || quantity < 1) {
        ErrLine(QStringLiteral("pardex-cli delivery: --qty needs a whole number from 1, not \"%1\"")
                    .arg(parser.value(qty)));
        return ExitBadInput;
    }

    const SiteSettings& settings = SiteSettings::Current();
    QString siteBase = QStringLiteral("https://") + settings.SiteHost + QLatin1Char('/');
    if (parser.isSet(site)) {
        const auto base = SiteBaseOption(parser.value(site));
        if (!base) {
            ErrLine(QStringLiteral("pardex-cli delivery: --site needs an http or https address, not \"%1\"")
                        .arg(parser.value(site)));
            return ExitBadInput;
        }
        siteBase = *base;
    }

    ServiceContext context = ServiceContext::FromSite(settings, siteBase);
    context.Locale = QLocale::system();
    context.Http.UserAgent = QStringLiteral("pardex-cli/%1").arg(ProgramVersion()).toUtf8();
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
