// pardex-cli parts-list: the parts lists of the program on ".PX+" files, for scripts and tests.
//   show FILE     the lines with all twenty cells, quantity, link, own-link flag and colour
//   add FILE ITEM the products found by part number or type code, built as the main window adds
//                 one selected row
//   edit FILE     consolidate, multiply, round up, sort or delete lines
//   convert IN OUT the list in another format (.PX+, Orvex List Format, XML, ordering-system lines)
//   quick-add FILE pasted text or a table file added as the quick-add dialog adds it
// Exit codes: 0 done; 1 a key was not found (the file is written with the others); 2 bad input
// (nothing written).

#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"
#include "cli/QuickAddCommand.h"
#include "customerdata/TextFile.h"
#include "partslist/AddToPartsList.h"
#include "partslist/PartsListFormats.h"
#include "partslist/PartsListOperations.h"
#include "partslist/PartsListStream.h"
#include "platform/SafeFileWriter.h"
#include "search/ProductSearch.h"
#include "search/TextOps.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// Error lines name this command; the sub-commands append " show", " add" and so on only for
// ParseArguments.
const QString Command = QStringLiteral("parts-list");

// Prints the message with the parts-list prefix and returns ExitBadInput, so a caller can return
// Bad(...) in one step.
int Bad(const QString& message)
{
    ErrLine(QStringLiteral("pardex-cli parts-list: ") + message);
    return ExitBadInput;
}

// Reads a ".PX+" file into list 1 of lists. A damaged file is bad input.
bool ReadListFile(const QString& path, PartsLists& lists, const CustomerDataSource* customerData)
{
    // Every sub-command works on list number 1 of the PartsLists. customerData may be null, as
    // edit passes it.
    const PartsListFileResult read = LoadPartsListFile(path, lists, 1, nullptr, customerData);
    if (!read.Ok) {
        ErrLine(QStringLiteral("pardex-cli parts-list: %1: %2").arg(path, read.Message));
        return false;
    }
    return true;
}

// Used for every output format except .PX+; the error text from WriteFileAtomically is printed
// with the path.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        ErrLine(QStringLiteral("pardex-cli parts-list: cannot write \"%1\": %2").arg(path, error));
        return false;
    }
    return true;
}

bool WriteListFile(const QString& path, const PartsList& list)
{
    // Saves list 1 in .PX+ form; the library's message is printed on failure, and the result tells
    // the caller to exit with ExitBadInput.
    const PartsListFileResult written = SavePartsListFile(path, list, 1, nullptr);
    if (!written.Ok)
        ErrLine(QStringLiteral("pardex-cli parts-list: ") + written.Message);
    return written.Ok;
}

// ---- show ----------------------------------------------------------------------------------------

QJsonObject LineJson(const PartsListLine& line)
{
    // Keys are "Quantity", then each cell under its cell name, then Link, UseOwnLink as a JSON
    // boolean, and Colour as text.
    QJsonObject object;
    object.insert(QStringLiteral("Quantity"), line.Quantity);
    for (int cell = 0; cell < PartsListCellCount; ++cell)
        object.insert(PartsListCellName(cell), line.Cells[size_t(cell)]);
    object.insert(QStringLiteral("Link"), line.Links.Link);
    object.insert(QStringLiteral("UseOwnLink"), line.Links.UseOwnLink);
    object.insert(QStringLiteral("Colour"), ColourRgbText(line.Links.Colour));
    return object;
}

// Writes a "Line N" header, then one row per field with the name padded to 12 characters, e.g. "
// Quantity    3".
void PrintLine(const PartsListLine& line, int number)
{
    OutLine(QStringLiteral("Line %1").arg(number));
    auto field = [](const QString& name, const QString& value) {
        OutLine(QStringLiteral("  ") + name.leftJustified(12) + value);
    };
    field(QStringLiteral("Quantity"), line.Quantity);
    for (int cell = 0; cell < PartsListCellCount; ++cell)
        field(PartsListCellName(cell), line.Cells[size_t(cell)]);
    field(QStringLiteral("Link"), line.Links.Link);
    field(QStringLiteral("UseOwnLink"), line.Links.UseOwnLink ? QStringLiteral("true") : QStringLiteral("false"));
    field(QStringLiteral("Colour"), ColourRgbText(line.Links.Colour));
}

int RunShow(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the lines of a parts-list file: quantity, the twenty cells, link, own-link flag and\n"
                       "colour (#RRGGBB). The additional-information cells come from the customer data of\n"
                       "--customer-dir; with --lang the designations are those of that language, as after a\n"
                       "language switch (lines with their own link keep theirs)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .PX+ file."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON; keys are the cell names."));
    parser.addOption(json);
    // false keeps --range out of show, since show only reads a file.
    const ModelOptions modelOptions(false);
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    if (auto exit = ParseArguments(parser, Command + QStringLiteral(" show"), args))
        return *exit;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return Bad(QStringLiteral("show needs exactly one FILE"));
    std::optional<ModelChoice> choice = modelOptions.Read(parser, Command);
    if (!choice)
        return ExitBadInput;

    std::unique_ptr<CommandModel> model;
    std::unique_ptr<CustomerDataSource> customerData;
    // With --lang the whole model is loaded so the designations can be translated; without it only
    // the customer data is loaded, which is enough to read the file.
    if (parser.isSet(QStringLiteral("lang"))) {
        model = LoadCommandModel(parser, Command, catalogueOptions, customerDir, *choice);
        if (!model)
            return ExitBadInput;
    } else {
        customerData = customerDir.Load(parser, Command);
        if (!customerData)
            return ExitBadInput;
    }
    const CustomerDataSource* data = model ? model->CustomerData.get() : customerData.get();
    PartsLists lists;
    // The read result is kept, but printing goes on: a damaged file still prints whatever list 1
    // holds, and the exit code reports the failure.
    const bool ok = ReadListFile(files[0], lists, data);
    // Translation needs the model's product list for the chosen language, so it runs only when
    // --lang loaded a model.
    if (model)
        TranslateLineDesignations(lists, model->List);
    const PartsList& list = lists.List(1);
    if (parser.isSet(json)) {
        QJsonArray lines;
        for (const PartsListLine& line : list.Lines)
            lines.append(LineJson(line));
        OutJson(QJsonDocument(lines));
    } else {
        // Lines are numbered from 1, the same numbering that edit --delete takes.
        for (int i = 0; i < list.Lines.size(); ++i)
            PrintLine(list.Lines[i], i + 1);
    }
    return ok ? ExitOk : ExitBadInput;
}

// ---- add -----------------------------------------------------------------------------------------

struct Item {
    // Key is the part number or type code as typed; Quantity defaults to "1" when the item gives
    // none.
    QString Key;
    QString Quantity = QStringLiteral("1");
};

// KEY[:QTY]; the text after the last ":" is the quantity when it is made of digits.
std::optional<Item> ParseItem(const QString& text)
{
    // For example, "ABC-1:5" gives key "ABC-1" and quantity "5"; "X:Y" keeps "X:Y" as the key
    // because "Y" is not digits; "X:" also keeps its colon because an empty quantity is not
    // digits.
    Item item;
    item.Key = text.trimmed();
    const qsizetype colon = item.Key.lastIndexOf(u':');
    if (colon >= 0) {
        const QString quantity = item.Key.mid(colon + 1).trimmed();
        const bool digits = !quantity.isEmpty()
            && std::all_of(quantity.begin(), quantity.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digits) {
            // A digits-only quantity can still fail QuantityValue, and zero is rejected;
            // QString::number normalises the value, so "007" is stored as "7".
            if (!QuantityValue(quantity) || *QuantityValue(quantity) <= 0)
                return std::nullopt;
            item.Quantity = QString::number(*QuantityValue(quantity));
            item.Key = item.Key.left(colon).trimmed();
        }
    }
    // An item such as ":5" leaves an empty key and is rejected.
    if (item.Key.isEmpty())
        return std::nullopt;
    return item;
}

int RunAdd(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Adds products to a parts-list file (created when missing). ITEM is KEY[:QTY]: KEY is a part\n"
                       "number or a type code, also with a free length filled in (\"PLM-32-120-KXV-A\"); QTY is\n"
                       "the quantity (default 1). Each line is built as the main window builds it for one\n"
                       "selected row. Exit code 1 when a key is not found: the file is written with the others."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .PX+ file."));
    parser.addPositionalArgument(QStringLiteral("ITEM"), QStringLiteral("KEY[:QTY], one or more."), "ITEM...");
    const ModelOptions modelOptions;
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    if (auto exit = ParseArguments(parser, Command + QStringLiteral(" add"), args))
        return *exit;
    QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        return Bad(QStringLiteral("add needs a FILE and at least one ITEM"));
    const QString path = positional.takeFirst();
    QList<Item> items;
    // All items are parsed before the catalogue is loaded, so one bad item stops the command with
    // nothing written.
    for (const QString& text : positional) {
        const std::optional<Item> item = ParseItem(text);
        if (!item)
            return Bad(QStringLiteral("\"%1\" is not KEY[:QTY] with a positive quantity").arg(text));
        items << *item;
    }
    std::optional<ModelChoice> choice = modelOptions.Read(parser, Command);
    if (!choice)
        return ExitBadInput;
    const std::unique_ptr<CommandModel> model
        = LoadCommandModel(parser, Command, catalogueOptions, customerDir, *choice);
    if (!model)
        return ExitBadInput;

    PartsLists lists;
    // A missing file starts an empty list that is written at the end; an existing file that cannot
    // be read stops the command.
    if (QFileInfo::exists(path) && !ReadListFile(path, lists, model->CustomerData.get()))
        return ExitBadInput;

    const CustomerDataSource& data = *model->CustomerData;
    const AdditionalProducts* additional = data.AdditionalProductData();
    // These inputs are shared by all items; the loop changes only the quantity and the ID and
    // length fields for each one.
    MainWindowAddInputs inputs;
    inputs.ShownKeys = data.SearchKeys();
    // When there is no additional-products data, the products count as unprotected.
    inputs.AdditionalProductsProtected = additional && additional->Protected;
    inputs.Colours = LineColours::From(data);
    const PartsListLabels labels
        = PartsListLabels::FromProgramStrings(ProgramStrings::FromCatalogue(model->Tables), choice->Language);

    QStringList notFound;
    for (const Item& item : items) {
        QString typed = item.Key;
        // A part number or key match is tried first; typed tracks the text that actually matched,
        // for use in EditID1.
        RowId row = FindProductByKey(model->List, typed);
        QString length;
        // A type code with its separators resolves only when it is a catalogue type code as it
        // is; one with a length filled in ("PLM-32-120-KXV-A") is tried again in its compact form,
        // in which the length template's head and tail frame the length.
        for (QString candidate : {item.Key, AlnumForm(item.Key).toUpper()}) {
            // A row already found, whether by key or by the first candidate, skips the rest, and
            // its length stays empty.
            if (row != NoRow)
                break;
            typed = candidate;
            row = ResolveTypeCode(model->List, typed);
            if (row == NoRow)
                continue;
            if (const auto tpl = SplitLengthTemplate(model->List.Record(row).TypeCode)) {
                if (const auto between = LengthBetween(*tpl, candidate))
                    length = between->toString();
            }
        }
        if (row == NoRow) {
            notFound << item.Key;
            continue;
        }
        // AddSelectionToPartsList adds the selected rows, so the selection is reset to exactly
        // this row for each item.
        model->List.ClearSelection();
        model->List.SetSelected(row, true);
        inputs.Quantity = item.Quantity;
        // The main window shows the found product's type code in its first ID-code field; a
        // template found through its length shows it with the length filled in.
        inputs.EditID1 = length.isEmpty() ? model->List.Record(row).TypeCode : typed;
        inputs.EditID2.clear();
        inputs.Edit_X = length;
        // A return of 0 means no line was added, and the key is reported like an unknown one.
        if (AddSelectionToPartsList(lists, 1, model->List, inputs, labels) == 0)
            notFound << item.Key; // a protected additional product is never handed out
    }
    // The file is written even when some keys were missing; their errors follow the write and set
    // ExitNotFound.
    if (!WriteListFile(path, lists.List(1)))
        return ExitBadInput;
    for (const QString& key : notFound)
        ErrLine(QStringLiteral("pardex-cli parts-list: no product \"%1\"").arg(key));
    return notFound.isEmpty() ? ExitOk : ExitNotFound;
}

// ---- edit ----------------------------------------------------------------------------------------

// A column by number (0 … 20) or by name ("Quantity", a cell name).
std::optional<int> ParseColumn(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok)
        return number >= 0 && number < PartsListColumnCount ? std::optional<int>(number) : std::nullopt;
    if (text.compare(QLatin1String("Quantity"), Qt::CaseInsensitive) == 0)
        return 0;
    for (int cell = 0; cell < PartsListCellCount; ++cell) {
        if (text.compare(PartsListCellName(cell), Qt::CaseInsensitive) == 0)
            return cell + 1;
    }
    return std::nullopt;
}

int RunEdit(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Changes the lines of a parts-list file with one of the list's commands, applied to every\n"
                       "line (or to the lines given with --delete)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .PX+ file."));
    const QCommandLineOption consolidate(
        QStringLiteral("consolidate"), QStringLiteral("Merge lines with equal ID1 and ID2 (ignoring case)."));
    const QCommandLineOption multiply(
        QStringLiteral("multiply"), QStringLiteral("Multiply the integer quantities by N."), QStringLiteral("N"));
    const QCommandLineOption roundup(
        QStringLiteral("roundup"), QStringLiteral("Round quantities up to the packaging unit."));
    const QCommandLineOption sort(QStringLiteral("sort"),
        QStringLiteral("Sort by COLUMN: 0-20 or a name (Quantity, PartNo, Type, …, #)."), QStringLiteral("COLUMN"));
    const QCommandLineOption descending(QStringLiteral("descending"), QStringLiteral("With --sort: descending."));
    const QCommandLineOption remove(
        QStringLiteral("delete"), QStringLiteral("Delete lines N,N,… (1-based)."), QStringLiteral("N[,N…]"));
    parser.addOptions({consolidate, multiply, roundup, sort, descending, remove});
    if (auto exit = ParseArguments(parser, Command + QStringLiteral(" edit"), args))
        return *exit;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return Bad(QStringLiteral("edit needs exactly one FILE"));
    // Counting the set flags enforces exactly one operation per run.
    const int operations = int(parser.isSet(consolidate)) + int(parser.isSet(multiply)) + int(parser.isSet(roundup))
        + int(parser.isSet(sort)) + int(parser.isSet(remove));
    if (operations != 1)
        return Bad(QStringLiteral("edit needs exactly one of --consolidate, --multiply, --roundup, --sort, --delete"));
    if (parser.isSet(descending) && !parser.isSet(sort))
        return Bad(QStringLiteral("--descending goes with --sort"));

    PartsLists lists;
    // edit reads the file without customer data.
    if (!ReadListFile(files[0], lists, nullptr))
        return ExitBadInput;
    PartsList& list = lists.List(1);
    // Selecting every line makes the selection-based operations act on all lines; --delete below
    // clears this and selects only the lines given.
    for (PartsListLine& line : list.Lines)
        line.Selected = true;

    if (parser.isSet(consolidate)) {
        // A non-empty Error returns before writing, so the file stays as it was.
        const ConsolidateResult result = ConsolidateSameItems(list);
        if (!result.Error.isEmpty())
            return Bad(result.Error);
    } else if (parser.isSet(multiply)) {
        const std::optional<qint32> factor = ParseFactor(parser.value(multiply));
        if (!factor)
            return Bad(QStringLiteral("--multiply needs an integer, not \"%1\"").arg(parser.value(multiply)));
        MultiplySelectedQuantities(list, *factor);
    } else if (parser.isSet(roundup)) {
        RoundUpToPackagingUnit(list);
    } else if (parser.isSet(sort)) {
        const std::optional<int> column = ParseColumn(parser.value(sort));
        if (!column)
            return Bad(
                QStringLiteral("--sort needs a column 0-20 or a column name, not \"%1\"").arg(parser.value(sort)));
        // A first sort by a column other than the remembered one is ascending; sorting by the
        // remembered one flips it.
        PartsListSortState state {parser.isSet(descending) ? *column : -1, false};
        SortByColumn(list, *column, state);
    } else {
        list.ClearSelection();
        for (const QString& part : parser.value(remove).split(u',')) {
            bool ok = false;
            const int number = part.trimmed().toInt(&ok);
            if (!ok || number < 1 || number > list.Lines.size())
                return Bad(QStringLiteral("--delete: \"%1\" is not a line number from 1 to %2")
                               .arg(part)
                               .arg(list.Lines.size()));
            list.Lines[number - 1].Selected = true;
        }
        DeleteSelectedLines(list);
    }
    // The result replaces the input file.
    return WriteListFile(files[0], list) ? ExitOk : ExitBadInput;
}

// ---- convert -------------------------------------------------------------------------------------

const QStringList Formats = {QStringLiteral("px"), QStringLiteral("csv"), QStringLiteral("xml"), QStringLiteral("sap"),
    QStringLiteral("osp"), QStringLiteral("sap-items"), QStringLiteral("ps")};

// Only these three extensions imply a format, matched without case, so "list.CSV" is csv while
// ".txt" needs --to.
std::optional<QString> FormatOfPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".PX+"), Qt::CaseInsensitive))
        return QStringLiteral("px");
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return QStringLiteral("csv");
    if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return QStringLiteral("xml");
    return std::nullopt;
}

int RunConvert(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a parts-list file in another format: px (.PX+), csv (Orvex List Format), xml (the\n"
                       "parts-list document), sap (part number TAB quantity), osp (part number, quantity),\n"
                       "sap-items (the item list with the configuration marker) or ps (the project-system import\n"
                       "file, ANSI). Without --to the format follows OUT's extension (.PX+, .csv, .xml). A list\n"
                       "without lines is only written as .PX+."));
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The .PX+ file."));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The file to write."));
    const QCommandLineOption to(
        QStringLiteral("to"), QStringLiteral("The format: %1.").arg(Formats.join(u'|')), QStringLiteral("FORMAT"));
    parser.addOption(to);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    if (auto exit = ParseArguments(parser, Command + QStringLiteral(" convert"), args))
        return *exit;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return Bad(QStringLiteral("convert needs IN and OUT"));
    // --to is lower-cased, so "XML" works, and it wins over OUT's extension.
    std::optional<QString> format
        = parser.isSet(to) ? std::optional<QString>(parser.value(to).toLower()) : FormatOfPath(files[1]);
    if (!format)
        return Bad(QStringLiteral("cannot tell the format of \"%1\"; give --to %2").arg(files[1], Formats.join(u'|')));
    if (!Formats.contains(*format))
        return Bad(QStringLiteral("unknown format \"%1\"; formats: %2").arg(*format, Formats.join(u'|')));
    // Customer data is loaded for every format, px included, and passed to the read.
    std::unique_ptr<CustomerDataSource> customerData = customerDir.Load(parser, Command);
    if (!customerData)
        return ExitBadInput;

    PartsLists lists;
    if (!ReadListFile(files[0], lists, customerData.get()))
        return ExitBadInput;
    const PartsList& list = lists.List(1);
    // px is written even for an empty list; every other format refuses an empty list before any
    // bytes are built.
    if (*format == u"px")
        return WriteListFile(files[1], list) ? ExitOk : ExitBadInput;
    if (list.Lines.isEmpty())
        return Bad(QStringLiteral("the list has no lines; nothing written"));

    QByteArray bytes;
    if (*format == u"csv") {
        bytes = OrvexListCsv(list);
    } else if (*format == u"xml") {
        QString document;
        BuildPartsListXml(list, document);
        // The xml, sap, osp and sap-items texts are encoded as UTF-8; ps bytes come straight from
        // ProjectSystemImportFile with the configured ANSI code page.
        bytes = document.toUtf8();
    } else if (*format == u"sap") {
        bytes = SapLines(list).toUtf8();
    } else if (*format == u"osp") {
        bytes = OspLines(list).toUtf8();
    } else if (*format == u"sap-items") {
        bytes = SapItemList(list, OrderLineCaptions()).toUtf8();
    } else {
        bytes = ProjectSystemImportFile(list, AnsiCodePage::Configured());
    }
    return WriteBytes(files[1], bytes) ? ExitOk : ExitBadInput;
}

// Dispatches on the first argument and hands the remaining arguments to that sub-command.
int RunPartsList(const QStringList& args)
{
    const QString usage = QStringLiteral(
        "Usage: pardex-cli parts-list show|add|edit|convert|quick-add ...\n"
        "  show FILE [--json] [--customer-dir DIR] [--lang N]\n"
        "  add FILE ITEM...      ITEM: KEY[:QTY], KEY a part number or type code\n"
        "  edit FILE --consolidate | --multiply N | --roundup | --sort COLUMN [--descending] | --delete N[,N...]\n"
        "  convert IN OUT [--to px|csv|xml|sap|osp|sap-items|ps]\n"
        "  quick-add FILE [--input FILE|-] [--mode qty-first|partno-first|customer] [--fields qty,partno,type]\n"
        "            [--separator tab|semicolon] [--accessories recommended|all] [--site URL] [--offline]\n"
        "Each takes --help.");
    // With no sub-command, the usage goes to standard error and the result is ExitBadInput.
    if (args.isEmpty()) {
        Err(usage + u'\n');
        return ExitBadInput;
    }
    const QString sub = args.first();
    const QStringList rest = args.mid(1);
    if (sub == u"show")
        return RunShow(rest);
    if (sub == u"add")
        return RunAdd(rest);
    if (sub == u"edit")
        return RunEdit(rest);
    if (sub == u"convert")
        return RunConvert(rest);
    if (sub == u"quick-add")
        return RunPartsListQuickAdd(rest);
    // Only an explicit --help or -h prints the usage to standard output with ExitOk.
    if (sub == u"--help" || sub == u"-h") {
        Out(usage + u'\n');
        return ExitOk;
    }
    ErrLine(QStringLiteral("pardex-cli parts-list: unknown sub-command \"%1\"").arg(sub));
    Err(usage + u'\n');
    return ExitBadInput;
}

} // namespace

// Registers "parts-list" with its one-line summary and the dispatcher as its entry point.
PARDEX_CLI_COMMAND("parts-list", "Show, add to, edit, convert and quick-add to parts-list files (.PX+).", RunPartsList);

} // namespace pardex::cli
