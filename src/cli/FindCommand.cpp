// pardex-cli find: the search box of the program on the command line. The text is typed into
// EditID1 one character at a time with a key release after each, as a user types it, or searched
// exactly as a pasted text; the focused product and the input boxes are printed afterwards.

#include "base/SiteSettings.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"
#include "cli/ServiceOptions.h"
#include "search/ProductSearch.h"
#include "search/SearchDriver.h"
#include "services/MakerServices.h"

#include <QJsonObject>

namespace pardex::cli {
namespace {

int RunFind(const QStringList& args)
{
    const QString command = QStringLiteral("find");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Searches the product list as the search box does and prints the focused product and the input\n"
        "boxes. TEXT is typed into EditID1 one character at a time with a key release after each, so the\n"
        "rules of typing apply: a part number or type code may match by its beginning, and an input that\n"
        "starts with \"C\" and a digit waits for Return (--return). With --exact TEXT is searched as a\n"
        "pasted text that names one product. Exit code 1 when no product is focused."));
    parser.addPositionalArgument(QStringLiteral("TEXT"),
        QStringLiteral("Part number, type code, order number, "
                       "product key or ID code."));
    const QCommandLineOption exact(QStringLiteral("exact"), QStringLiteral("Search TEXT as a pasted text."));
    const QCommandLineOption id2(
        QStringLiteral("id2"), QStringLiteral("Second line of a two-part ID code (EditID2)."), QStringLiteral("TEXT"));
    const QCommandLineOption matchcode(
        QStringLiteral("matchcode"), QStringLiteral("Compare type codes without separators (preference Matchcode)."));
    const QCommandLineOption noLiveId(QStringLiteral("no-live-id"),
        QStringLiteral("Do not check the input as an ID code online while typing (preference LiveIDSearch off)."));
    const QCommandLineOption offline(
        QStringLiteral("offline"), QStringLiteral("Act as without an internet connection: ask no online service."));
    const QCommandLineOption pressReturn(QStringLiteral("return"),
        QStringLiteral("Press Return after the last character (searches an input that waits for it); give it twice "
                       "to search the part number that a known order number was translated into."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({exact, id2, matchcode, noLiveId, offline, pressReturn, json});
    ServiceOptions serviceOptions(
        QStringLiteral("Address of the maker's web site for the online look-ups (default: the site of the language)."));
    serviceOptions.AddTo(parser);
    const ModelOptions modelOptions(false);
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;

    const std::optional<QString> positional
        = OnePositionalArgument(parser, command, QStringLiteral("what should be searched? Give a text."));
    if (!positional)
        return ExitBadInput;
    const QString text = *positional;
    if (text.isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli find: the text is empty"));
        return ExitBadInput;
    }
    const SiteSettings& settings = SiteSettings::Current();
    if (!serviceOptions.Read(parser, command))
        return ExitBadInput;
    const std::optional<ModelChoice> choice = modelOptions.Read(parser, command);
    if (!choice)
        return ExitBadInput;

    const std::unique_ptr<CommandModel> model
        = LoadCommandModel(parser, command, catalogueOptions, customerDir, *choice);
    if (!model)
        return ExitBadInput;
    Catalogue& catalogue = model->Tables;
    const CustomerDataSource& customerData = *model->CustomerData;
    ProductList& list = model->List;

    SearchInputs inputs;
    ListFilters filters;
    ProductSearch search(list, inputs, filters);
    search.SetMatchcode(parser.isSet(matchcode));
    search.SetCustomerSearchKeys(customerData.SearchKeys());
    SearchDriver driver(search, catalogue);
    // The services of the chosen language's site (SiteBase, locale), unless --site names another.
    LanguageState language(ProgramStrings::FromCatalogue(catalogue), settings);
    language.ApplyLanguage(choice->Language);
    ServiceContext context = ServiceContext::FromLanguage(
        language.Values(), language.ProgramString(ProgramStringLine::OnRequest), settings);
    // A service that did not answer in time is named and not asked again at the next keys.
    serviceOptions.Apply(context, command);
    WebMakerServices services(context);
    services.SetGiveUpAfterTimeout(true);
    const bool online = !parser.isSet(offline);
    driver.SetOnline(online);
    driver.SetServices(online ? &services : nullptr);
    driver.SetLiveIdSearch(!parser.isSet(noLiveId));
    if (parser.isSet(id2)) {
        inputs.EditID2 = parser.value(id2);
        inputs.EditID2Visible = true;
    }

    if (parser.isSet(exact)) {
        inputs.EditID1 = text;
        search.FindInProductList(text, true, false);
    } else {
        // The search box takes upper-case input, and no more than it holds.
        if (text.size() > MaxSearchInputLength)
            ErrLine(
                QStringLiteral("pardex-cli find: the search box holds %1 characters; the remaining %2 are not typed")
                    .arg(MaxSearchInputLength)
                    .arg(text.size() - MaxSearchInputLength));
        for (const QChar c : text.left(MaxSearchInputLength).toUpper()) {
            inputs.EditID1 += c;
            driver.EditKeyUp(InputKey::Other);
        }
        // "--return" once per press: a known order number turns into its part number at the first
        // Return and is searched at the second.
        const auto presses = parser.optionNames().count(QStringLiteral("return"));
        for (qsizetype i = 0; i < presses; ++i)
            driver.EditKeyUp(InputKey::Return);
    }

    // A search that still waits for Return (an order number, or an input the services must
    // translate first) has found nothing, whatever row an earlier key left focused.
    const RowId row = inputs.SearchDeferred ? NoRow : list.FocusedRow();
    const ProductRecord* record = row == NoRow ? nullptr : &list.Record(row);
    if (inputs.SearchDeferred)
        ErrLine(online ? QStringLiteral("pardex-cli find: \"%1\" waits for Return: give --return (twice for an order "
                                        "number, which the services translate first)")
                             .arg(inputs.EditID1)
                       : QStringLiteral("pardex-cli find: \"%1\" waits for Return and needs the services: give "
                                        "--return without --offline")
                             .arg(inputs.EditID1));
    if (parser.isSet(json)) {
        OutJson(QJsonDocument(QJsonObject {
            {"found", record != nullptr},
            {"PartNo", record ? record->PartNo : QString()},
            {"TypeCode", record ? record->TypeCode : QString()},
            {"Description", record ? record->Description : QString()},
            {"EditID1", inputs.EditID1},
            {"EditID2", inputs.EditID2},
            {"Edit_X", inputs.Edit_X},
            {"SearchDeferred", inputs.SearchDeferred},
        }));
    } else {
        if (record) {
            OutLine(QStringLiteral("PartNo          ") + record->PartNo);
            OutLine(QStringLiteral("TypeCode        ") + record->TypeCode);
            OutLine(QStringLiteral("Description     ") + record->Description);
        } else {
            OutLine(QStringLiteral("No product found."));
        }
        // The boxes hold what was typed: shown escaped, as any argument echoed to a terminal.
        OutLine(QStringLiteral("EditID1         ") + EscapeControls(inputs.EditID1));
        OutLine(QStringLiteral("EditID2         ") + EscapeControls(inputs.EditID2));
        OutLine(QStringLiteral("Edit_X          ") + EscapeControls(inputs.Edit_X));
        OutLine(QStringLiteral("SearchDeferred  ")
            + (inputs.SearchDeferred ? QStringLiteral("true") : QStringLiteral("false")));
    }
    return record ? ExitOk : ExitNotFound;
}

} // namespace

PARDEX_CLI_COMMAND("find", "Search the product list as the search box does.", RunFind);

} // namespace pardex::cli
