// pardex-cli parts-list quick-add: quick add on a ".PX+" file. The input — pasted text on standard
// input or from a file, or a table from a ".csv", ".txt" or ".xlsx" file — is added as the
// quick-add dialog adds it: one line per input line, grey lines for products not found, the
// accessories on request, the order-code service asked for ID codes while online.
// Exit codes: 0 every line found; 1 some not found (or the order-code service failed; the lines
// added are written); 2 bad input, nothing written.

#include "cli/QuickAddCommand.h"
#include "base/SiteSettings.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"
#include "cli/ServiceOptions.h"
#include "detail/LinkBuilder.h"
#include "partslist/PartsListStream.h"
#include "partslist/QuickAddImport.h"
#include "partslist/QuickAddRun.h"
#include "platform/RegularFileReader.h"
#include "search/RowExpansion.h"
#include "services/MakerServices.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace pardex::cli {
namespace {

// The command's name, used as the prefix in ParseArguments, option errors and service failure
// messages.
const QString CommandName = QStringLiteral("parts-list quick-add");
constexpr int LineAccessories = 19; // the accessories link caption

// Prints a prefixed message and returns ExitBadInput. Every use comes before SavePartsListFile
// except the final save error, so an early failure leaves the .PX+ file as it was.
int Bad(const QString& message)
{
    ErrLine(QStringLiteral("pardex-cli parts-list quick-add: ") + message);
    return ExitBadInput;
}

// Standard input, up to the import bound.
std::optional<QByteArray> ReadStandardInput()
{
    // A failed open of stdin gives nullopt, which ReadInput handles the same way as too much
    // input.
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the bound is how oversize is detected: with a bound of N, N+1 bytes
    // read means the input is larger than allowed.
    QByteArray bytes = in.read(MaxImportFileBytes + 1);
    if (bytes.size() > MaxImportFileBytes)
        return std::nullopt;
    return bytes;
}

// The text handed to quick add, and whether it came from a table file rather than pasted text.
struct Input {
    QString Text;
    bool FromTable = false; // rows of a table, joined by TAB
};

// "-" reads standard input and decodes it with DecodeImportText. Any other value is read as a
// table file whose rows are rejoined as pasted text. On failure, error is filled and nullopt is
// returned.
std::optional<Input> ReadInput(const QString& source, QString& error)
{
    Input input;
    if (source == u"-") {
        const std::optional<QByteArray> bytes = ReadStandardInput();
        if (!bytes) {
            error = QStringLiteral("standard input is larger than %1").arg(SizeLimitText(MaxImportFileBytes));
            return std::nullopt;
        }
        input.Text = DecodeImportText(*bytes);
        return input;
    }
    const ImportedTable table = ReadImportFile(source);
    if (!table.Ok()) {
        // The file's own error is prefixed with the source path.
        error = QStringLiteral("%1: %2").arg(source, table.Error);
        return std::nullopt;
    }
    input.Text = TableAsPastedText(table.Rows);
    input.FromTable = true;
    return input;
}

// The names are compared exactly, so "QTY-FIRST" is refused, while --separator is lowercased
// before its check.
std::optional<QuickAddMode> ParseMode(const QString& text)
{
    if (text == u"qty-first")
        return QuickAddMode::QuantityFirst;
    if (text == u"partno-first")
        return QuickAddMode::PartNoFirst;
    if (text == u"customer")
        return QuickAddMode::CustomerNumber;
    return std::nullopt;
}

// Ticks exactly the named fields of the mode's boxes.
bool ApplyFields(QuickAddSettings& settings, const QString& list)
{
    // Every field starts unticked. An unknown name returns false before any box is touched, so
    // settings stay unchanged on a bad list. Example: "qty, PartNo" ticks the quantity and
    // part-number boxes and unticks the type boxes.
    bool quantity = false;
    bool partNo = false;
    bool type = false;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        const QString field = part.trimmed().toLower();
        if (field == u"qty" || field == u"quantity")
            quantity = true;
        else if (field == u"partno")
            partNo = true;
        else if (field == u"type")
            type = true;
        else
            return false;
    }
    // Each field ticks its box in every mode's set, so the list works whatever --mode says;
    // quantity covers three boxes, part number and type two each.
    settings.SetTicked(QuickAddBox::QA_No, quantity);
    settings.SetTicked(QuickAddBox::QA_No2, quantity);
    settings.SetTicked(QuickAddBox::QC_No, quantity);
    settings.SetTicked(QuickAddBox::QA_PartNo, partNo);
    settings.SetTicked(QuickAddBox::QA_PartNo2, partNo);
    settings.SetTicked(QuickAddBox::QA_Type, type);
    settings.SetTicked(QuickAddBox::QA_Type2, type);
    return true;
}

} // namespace

// Order matters: options are checked, the input is read, the model is loaded, the existing file is
// loaded, the services are set up, the run happens and only then is the file saved. A failure
// before the save writes nothing.
int RunPartsListQuickAdd(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Adds lines to a parts-list file (created when missing) as the quick-add dialog does: one line\n"
        "per input line, looked up by part number, type code or ID code; lines not found are added grey.\n"
        "The input is pasted text on standard input (or a text file), or the first sheet or table of a\n"
        ".xlsx, .csv or .txt file, whose columns are read as if pasted (joined by TAB). Without --fields\n"
        "the dialog's first-line rule chooses: a first line without separator that is a number is a\n"
        "part number, any other a type code. Prints \"added N lines, M not found\"; exit code 1 when\n"
        "some were not found, 2 on bad input (nothing written)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .PX+ file."));
    const QCommandLineOption inputOption(QStringLiteral("input"),
        QStringLiteral("The input: a .csv, .txt or .xlsx file, or - for standard input (default)."),
        QStringLiteral("FILE|-"), QStringLiteral("-"));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
        QStringLiteral("Field order: qty-first (default), partno-first, or customer (customer numbers)."),
        QStringLiteral("MODE"), QStringLiteral("qty-first"));
    const QCommandLineOption fieldsOption(QStringLiteral("fields"),
        QStringLiteral("The fields each line holds, of qty, partno, type (in the mode's order)."),
        QStringLiteral("LIST"));
    const QCommandLineOption separatorOption(QStringLiteral("separator"),
        QStringLiteral("Field separator of pasted text: tab (default) or semicolon."), QStringLiteral("SEP"),
        QStringLiteral("tab"));
    const QCommandLineOption accessoriesOption(QStringLiteral("accessories"),
        QStringLiteral("Add accessories after each product: recommended, all, or both (repeat the option)."),
        QStringLiteral("WHICH"));
    const QCommandLineOption skipHeader(
        QStringLiteral("skip-header"), QStringLiteral("Leave out the first row of a table (its header)."));
    const QCommandLineOption offline(
        QStringLiteral("offline"), QStringLiteral("Act as without an internet connection: ask no online service."));
    parser.addOptions({inputOption, modeOption, fieldsOption, separatorOption, accessoriesOption, skipHeader, offline});
    ServiceOptions serviceOptions(
        QStringLiteral("Address of the maker's web site for ID codes and accessories (default: the site of the "
                       "language)."));
    serviceOptions.AddTo(parser);
    const ModelOptions modelOptions;
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    if (auto exit = ParseArguments(parser, CommandName, args))
        return *exit;
    const QStringList files = parser.positionalArguments();
    // Exactly one .PX+ path is accepted.
    if (files.size() != 1)
        return Bad(QStringLiteral("quick-add needs exactly one FILE"));
    const QString path = files[0];

    QuickAddSettings settings;
    const std::optional<QuickAddMode> mode = ParseMode(parser.value(modeOption));
    if (!mode)
        return Bad(
            QStringLiteral("--mode is qty-first, partno-first or customer, not \"%1\"").arg(parser.value(modeOption)));
    // The separator is lowercased, so "TAB" and "Semicolon" are accepted.
    const QString separator = parser.value(separatorOption).toLower();
    if (separator != u"tab" && separator != u"semicolon")
        return Bad(QStringLiteral("--separator is tab or semicolon, not \"%1\"").arg(parser.value(separatorOption)));
    // --accessories may repeat and each value may be a comma list, so "recommended,all" and two
    // separate options both set both flags.
    for (const QString& value : parser.values(accessoriesOption)) {
        for (const QString& part : value.split(u',', Qt::SkipEmptyParts)) {
            if (part.trimmed() == u"recommended")
                settings.SetRecommendedAccessories(true);
            else if (part.trimmed() == u"all")
                settings.SetAllAccessories(true);
            else
                return Bad(QStringLiteral("--accessories is recommended or all, not \"%1\"").arg(part));
        }
    }
    if (!serviceOptions.Read(parser, CommandName))
        return ExitBadInput;
    const std::optional<ModelChoice> choice = modelOptions.Read(parser, CommandName);
    if (!choice)
        return ExitBadInput;

    QString error;
    std::optional<Input> input = ReadInput(parser.value(inputOption), error);
    if (!input)
        return Bad(error);
    // Only the text up to the first newline is dropped; an input of a single line becomes empty.
    if (parser.isSet(skipHeader)) {
        const qsizetype firstBreak = input->Text.indexOf(u'\n');
        input->Text = firstBreak < 0 ? QString() : input->Text.mid(firstBreak + 1);
    }
    // A table's rows are joined by TAB, whatever the file used.
    settings.SetSeparatorTab(input->FromTable || separator == u"tab");

    // The model is loaded only after the input has been read, so unreadable input fails before the
    // catalogue is built.
    const std::unique_ptr<CommandModel> model
        = LoadCommandModel(parser, CommandName, catalogueOptions, customerDir, *choice);
    if (!model)
        return ExitBadInput;
    const CustomerDataSource& data = *model->CustomerData;
    const CustomerSearchKeys* keys = data.SearchKeys();
    // Customer mode is offered only when search keys exist and their ShowFastType is false; --mode
    // customer is refused otherwise.
    settings.SetCustomerModeShown(keys && !keys->ShowFastType);
    if (*mode == QuickAddMode::CustomerNumber && !settings.CustomerModeShown())
        return Bad(QStringLiteral("--mode customer needs customer search keys (--customer-dir) whose "
                                  "ShowFastType is false"));
    settings.SetMode(*mode);
    // --fields replaces the first-line rule; without it, the rule looks at the input text after
    // any header has been dropped.
    if (parser.isSet(fieldsOption)) {
        if (!ApplyFields(settings, parser.value(fieldsOption)))
            return Bad(
                QStringLiteral("--fields is a list of qty, partno, type, not \"%1\"").arg(parser.value(fieldsOption)));
    } else {
        settings.ApplyFirstLineRule(input->Text);
    }
    if (!settings.AddEnabled())
        return Bad(QStringLiteral("the lines need a part-number or a type field (--fields)"));

    PartsLists lists;
    // An existing file is loaded into list 1 and must parse; a missing one leaves the lists empty,
    // and the save below creates it.
    if (QFileInfo::exists(path)) {
        const PartsListFileResult read = LoadPartsListFile(path, lists, 1, nullptr, model->CustomerData.get());
        if (!read.Ok)
            return Bad(QStringLiteral("%1: %2").arg(path, read.Message));
    }

    // The services of the chosen language's site (or --site), asked only when online.
    const SiteSettings& site = SiteSettings::Current();
    // The language state is built from the catalogue's program strings and switched to the chosen
    // language, and the service context and link context both take their values from it.
    LanguageState language(ProgramStrings::FromCatalogue(model->Tables), site);
    language.ApplyLanguage(choice->Language);
    ServiceContext serviceContext
        = ServiceContext::FromLanguage(language.Values(), language.ProgramString(ProgramStringLine::OnRequest), site);
    // --site and --time-limit override the language's defaults here, and the failure reporter is
    // installed for this command.
    serviceOptions.Apply(serviceContext, CommandName);
    WebMakerServices orderCodes(serviceContext);
    orderCodes.SetGiveUpAfterTimeout(true);
    WebExpansionServices::Context expansionContext;
    expansionContext.SiteBase = serviceContext.SiteBase;
    // The accessories service gets its user from a link context built for today's date and the
    // system locale.
    expansionContext.ServiceUser
        = LinkContext::From(language.Values(), site, choice->Range, QDate::currentDate(), QLocale::system())
              .ServiceUser;
    expansionContext.LegacyLanguageCode = language.Values().ShortLanguage;
    expansionContext.Http = serviceContext.Http;
    WebExpansionServices accessories(expansionContext);

    QuickAddContext context;
    context.Products = &model->List;
    context.Tables = &model->Tables;
    context.Keys = keys;
    context.KeysShown = keys != nullptr;
    // With --offline both service pointers stay null, so the run asks no online service.
    context.Online = !parser.isSet(offline);
    context.OrderCodes = context.Online ? &orderCodes : nullptr;
    context.Accessories = context.Online ? &accessories : nullptr;
    context.Colours = LineColours::From(data);
    // An empty program string keeps the context's own accessories caption.
    const QString accessoriesCaption = language.ProgramString(LineAccessories);
    if (!accessoriesCaption.isEmpty())
        context.AccessoriesCaption = accessoriesCaption;

    // The run works on list 1, the same list that was loaded and is saved below.
    QuickAddRun run(lists, 1, input->Text, settings, std::move(context));
    const QString note = run.LargeInputNote();
    if (!note.isEmpty())
        ErrLine(QStringLiteral("pardex-cli parts-list quick-add: ") + note.section(u'\n', 0, 0));
    run.RunToEnd();
    const QuickAddSummary& summary = run.Summary();

    // The file is saved even when lines were not found or the order-code service failed, so the
    // lines that were added are kept.
    const PartsListFileResult written = SavePartsListFile(path, lists.List(1), 1, nullptr);
    if (!written.Ok)
        return Bad(written.Message);
    OutLine(QStringLiteral("added %1 lines, %2 not found").arg(summary.LinesAdded).arg(summary.NotFound));
    if (summary.OrderCodeFailed) {
        ErrLine(QStringLiteral("pardex-cli parts-list quick-add: the order-code service did not answer; the input "
                               "lines from line %1 on were not added")
                    .arg(run.Counter().section(u'/', 0, 0)));
        return ExitNotFound;
    }
    // Not-found lines give exit code 1, but the file has still been written.
    return summary.NotFound > 0 ? ExitNotFound : ExitOk;
}

} // namespace pardex::cli
