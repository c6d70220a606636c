// pardex-cli links: every online link of a product, built as the detail view builds them for a
// language (new or legacy site by the language and today's date).

#include "base/SiteSettings.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/ModelOptions.h"
#include "detail/LinkBuilder.h"

#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

namespace pardex::cli {
namespace {

// The permitted range ("10..500 mm") when length lies outside the range the catalogue gives for
// partNo; nullopt when it lies inside or the catalogue gives none.
std::optional<QString> LengthOutOfRange(const Catalogue& catalogue, const QString& partNo, const QString& length)
{
    // Takes its own copy of the text, turns "," into "." and trims, so "12,5" and " 12.5 " both
    // give 12.5; it returns whether conversion succeeded.
    const auto number = [](QString text, double& value) {
        bool ok = false;
        value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        return ok;
    };
    // Only the first entry for partNo decides; any later entries for the same part number are
    // never reached.
    for (const XLengthInfo& info : catalogue.XLengthInfos) {
        if (info.PartNo != partNo)
            continue;
        double x = 0, minimum = 0, maximum = 0;
        // If the catalogue's own minimum or maximum is not a number, no range check is made.
        if (!number(info.MinLength, minimum) || !number(info.MaxLength, maximum))
            return std::nullopt;
        // The bounds are inclusive, and an unparsable length counts as outside. For example, with
        // minimum "10", maximum "500" and unit "mm", a length of 600 gives "10..500 mm".
        if (number(length, x) && minimum <= x && x <= maximum)
            return std::nullopt;
        return info.MinLength + QStringLiteral("..") + info.MaxLength
            + (info.Unit.isEmpty() ? QString() : QLatin1Char(' ') + info.Unit);
    }
    return std::nullopt;
}

int RunLinks(const QStringList& args)
{
    const QString command = QStringLiteral("links");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints every online link of a product for a language: documentation, data sheet, manual,\n"
                       "accessories, CAD, pictures, spare parts, basket, product page and the others. Exit code 1\n"
                       "when the product has no row in the chosen range."));
    parser.addPositionalArgument(QStringLiteral("PARTNO"), QStringLiteral("The part number, exactly as listed."));
    const QCommandLineOption id1(
        QStringLiteral("id1"), QStringLiteral("ID code 1 of a configured product."), QStringLiteral("T"));
    const QCommandLineOption id2(
        QStringLiteral("id2"), QStringLiteral("ID code 2 of a configured product."), QStringLiteral("T"));
    const QCommandLineOption length(QStringLiteral("x"),
        QStringLiteral("Length of a length-configurable product (digits, optionally with a \".\")."),
        QStringLiteral("L"));
    const QCommandLineOption qty(
        QStringLiteral("qty"), QStringLiteral("Quantity for the basket link (default 1)."), QStringLiteral("N"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON; keys are the builder names."));
    parser.addOptions({id1, id2, length, qty, json});
    const ModelOptions modelOptions;
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;

    const QStringList positional = parser.positionalArguments();
    // Exactly one non-blank part number is required; extra positionals are an error, not ignored.
    if (positional.size() != 1 || positional.first().trimmed().isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli links: give exactly one part number"));
        return ExitBadInput;
    }
    const QString partNo = positional.first().trimmed();
    // Defaults to "1". A given --qty is parsed and rewritten with QString::number, so "007"
    // becomes "7" and 0 or negatives are rejected.
    QString quantity = QStringLiteral("1");
    if (parser.isSet(qty)) {
        bool ok = false;
        const qlonglong n = parser.value(qty).toLongLong(&ok);
        if (!ok || n < 1) {
            ErrLine(QStringLiteral("pardex-cli links: --qty needs a whole number from 1, not \"%1\"")
                        .arg(parser.value(qty)));
            return ExitBadInput;
        }
        quantity = QString::number(n);
    }
    const QString lengthText = parser.value(length);
    // Only digits with an optional "." fraction are allowed, so "100,5" fails here although the
    // copy command accepts a comma. The pattern is checked only when --x is set.
    static const QRegularExpression lengthPattern(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (parser.isSet(length) && !lengthPattern.match(lengthText).hasMatch()) {
        ErrLine(
            QStringLiteral("pardex-cli links: --x needs a length such as 100 or 100.5, not \"%1\"").arg(lengthText));
        return ExitBadInput;
    }
    std::optional<ModelChoice> choice = modelOptions.Read(parser, command);
    if (!choice)
        return ExitBadInput;

    std::optional<Catalogue> catalogue = catalogueOptions.LoadCatalogue(parser, command);
    if (!catalogue)
        return ExitBadInput;
    // The model is built with empty customer data, so no customer-specific values feed the links.
    ProductList list;
    EmptyCustomerData customerData;
    const SiteSettings& site = SiteSettings::Current();
    std::optional<LanguageState> language;
    try {
        // Building the model and loading the program strings share one try, so a CatalogueError
        // from either is reported the same way.
        BuildProductModel(*catalogue, choice->ModelSettings(*catalogue), customerData, list);
        language.emplace(ProgramStrings::FromCatalogue(*catalogue), site);
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli links: %1").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }
    if (!language->ApplyLanguage(choice->Language)) {
        ErrLine(QStringLiteral("pardex-cli links: the catalogue has no language %1").arg(choice->Language));
        return ExitBadInput;
    }
    const ProductRecord* row = FindProductByPartNo(list, partNo);
    if (!row) {
        ErrLine(QStringLiteral("pardex-cli links: no product \"%1\" in range %2")
                    .arg(partNo, ProductRangeName(choice->Range)));
        return ExitNotFound;
    }

    const LinkProduct product = LinkProduct::Of(*catalogue, list, partNo);
    // Only the kinds X, L and R count as length-configurable; this decides whether --x is allowed
    // and whether the product page shows the length box.
    const bool lengthConfigurable = product.Kind == QLatin1String("X") || product.Kind == QLatin1String("L")
        || product.Kind == QLatin1String("R");
    // An unset --x skips both checks, leaving lengthText empty for the link builders.
    if (parser.isSet(length)) {
        if (!lengthConfigurable) {
            ErrLine(QStringLiteral("pardex-cli links: product %1 has no length to choose; --x is for "
                                   "length-configurable products")
                        .arg(partNo));
            return ExitBadInput;
        }
        if (const std::optional<QString> range = LengthOutOfRange(*catalogue, partNo, lengthText)) {
            ErrLine(QStringLiteral("pardex-cli links: --x %1 lies outside the lengths of product %2 (%3)")
                        .arg(lengthText, partNo, *range));
            return ExitBadInput;
        }
    }

    // The context depends on today's date and the system locale, so the same command can print
    // different links on another day or machine.
    const LinkContext c
        = LinkContext::From(language->Values(), site, choice->Range, QDate::currentDate(), QLocale::system());
    const QString i1 = parser.value(id1);
    const QString i2 = parser.value(id2);
    const QString& loc = c.LocaleCode;

    ProductPageInput page;
    page.PartNo = partNo;
    page.TypeCode = row->TypeCode;
    page.Kind = row->OrderKind;
    page.EditID1 = i1;
    page.EditID2 = i2;
    // The second ID box counts as visible only for products of kind F.
    page.EditID2Visible = product.Kind == QLatin1String("F");
    page.LengthBoxVisible = lengthConfigurable;
    page.Length = lengthText;
    // The spare-parts link is built once and used both in the product-page input and in the list
    // below.
    page.SparePartsSearchLink = SparePartsLink(c, product, i1, i2, loc);

    // The list order is the print order of the text output. In JSON the names become keys, and
    // QJsonObject stores them sorted by key.
    const QList<std::pair<const char*, QString>> links = {
        {"DocumentationLink", DocumentationLink(c, partNo, loc, product.Outdated)},
        {"DataSheetLink", DataSheetLink(c, partNo, loc, product.Outdated, false)},
        {"ReliabilityDataSheetLink", ReliabilityDataSheetLink(c, product, i1, loc, false)},
        {"ManualLink", ManualLink(c, product, i1, i2, loc)},
        {"AccessoriesLink", AccessoriesLink(c, partNo, loc)},
        {"ReverseAccessoriesLink", ReverseAccessoriesLink(c, partNo)},
        {"CadLink", CadLink(c, product, i1, i2, lengthText, false)},
        {"PartImageLink", PartImageLink(c, partNo, PartImageType::Photo)},
        {"EplanLink", EplanLink(c, partNo)},
        {"SparePartsLink", page.SparePartsSearchLink},
        {"BasketLink", BasketLink(c, product, quantity, i1, i2, lengthText)},
        {"ProductPageLink", ProductPageLink(c, page)},
        {"SupportSearchLink", SupportSearchLink(c, partNo, loc)},
        {"OutdatedSupportLink", OutdatedSupportLink(c, partNo)},
        {"CompareLink", CompareLink(c, {partNo}, loc)},
        {"AppStoreLink", AppStoreLink(c)},
    };
    if (parser.isSet(json)) {
        QJsonObject out;
        for (const auto& [name, link] : links)
            out.insert(QLatin1String(name), link);
        // The JSON output also carries whether the new site was chosen and the locale code used.
        out.insert(QLatin1String("NewSite"), c.NewSite);
        out.insert(QLatin1String("LocaleCode"), c.LocaleCode);
        OutJson(QJsonDocument(out));
    } else {
        // The text output starts with a header naming the site kind and locale code, then one line
        // per link, its name padded to 26 characters.
        OutLine(QStringLiteral("%1 (%2 site, %3)")
                    .arg(partNo, c.NewSite ? QStringLiteral("new") : QStringLiteral("legacy"), c.LocaleCode));
        for (const auto& [name, link] : links)
            OutLine(QString::fromLatin1(name).leftJustified(26) + link);
    }
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("links", "Show every online link of a product for a language.", RunLinks);

} // namespace pardex::cli
