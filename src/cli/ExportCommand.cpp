// pardex-cli export: parts-list files exported as the parts-list window exports them — a workbook
// (.xlsx), the HTML table of "Copy all items" or its plain-text twin — with the choices of the
// export dialog given as options (none: the choices of a fresh installation).

#include "app/Version.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/LanguageState.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"
#include "cli/ServiceOptions.h"
#include "detail/MediaFetcher.h"
#include "export/HtmlTableExport.h"
#include "export/SpreadsheetExport.h"
#include "partslist/PartsListStream.h"
#include "platform/SafeFileWriter.h"

#include <QCoreApplication>
#include <QLocale>

namespace pardex::cli {
namespace {

// The command name, passed to ParseArguments, the option readers and LoadCommandModel so their
// messages name this command.
const QString Command = QStringLiteral("export");

// Prints the message with the command prefix and returns ExitBadInput, so each check can end with
// a single "return Bad(...)".
int Bad(const QString& message)
{
    ErrLine(QStringLiteral("pardex-cli export: ") + message);
    return ExitBadInput;
}

// "1,2,3" as whole numbers within [0, max]; nullopt on anything else or a repeated number.
std::optional<QList<int>> NumberList(const QString& text, int max)
{
    QList<int> out;
    // Empty parts are skipped, so "1,,2" and a trailing comma are accepted. An empty text yields
    // an empty list, which callers must reject themselves. For example, "3,1,3" fails at the
    // second 3, and " 2" reads as 2 because each part is trimmed.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > max || out.contains(n))
            return std::nullopt;
        out.append(n);
    }
    return out;
}

// "a,b" as words of a set ("none" for the empty list); nullopt on an unknown or repeated word.
std::optional<QStringList> WordList(const QString& text, const QStringList& words)
{
    QStringList out;
    // Only the trimmed text "none" is taken as the explicit empty list. Any other text whose parts
    // are all empty also yields an empty list.
    if (text.trimmed() == QLatin1String("none"))
        return out;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        // Words are compared after lower-casing, so "Photo" matches; the allowed words passed in
        // must therefore be lower case.
        const QString word = part.trimmed().toLower();
        if (!words.contains(word) || out.contains(word))
            return std::nullopt;
        out.append(word);
    }
    return out;
}

// The picture archive the program would use: the user's working copy, else the one beside the program.
QString PictureArchivePath()
{
    // The archive file name is the catalogue's archive stamp, taken from the current settings,
    // followed by ".PIC".
    const QString name
        = CatalogueLoadOptions::FromSettings(SiteSettings::Current()).ArchiveStamp + QStringLiteral(".PIC");
    const QString userCopy = FindFileInFolder(DefaultUserDataFolder(), name);
    // Returns an empty string when neither folder holds the file; RunExport then opens no archive.
    return userCopy.isEmpty() ? FindFileInFolder(QCoreApplication::applicationDirPath(), name) : userCopy;
}

int RunExport(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Exports parts-list files (.PX+) as the parts-list window does: --to xlsx writes a workbook (one\n"
        "sheet per list, or all on one with --all-in-one), --to html the HTML table of \"Copy all items\",\n"
        "--to text its tab-separated twin (html and text take one list). Without options the choices of a\n"
        "fresh installation: quantity, part number, type, description and ID1, with drawings and symbols.\n"
        "Columns are the list-view columns 0 (quantity) ... 19; link kinds 0 (documentation) ... 11\n"
        "(reliability data sheet). Nothing is written when an option or a list cannot be read (exit 2)."));
    parser.addPositionalArgument(QStringLiteral("LIST.PX+"), QStringLiteral("Parts-list files, at most ten."));
    const QCommandLineOption to(
        QStringLiteral("to"), QStringLiteral("The output: xlsx, html or text."), QStringLiteral("FORMAT"));
    const QCommandLineOption output(QStringList {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("The file to write."), QStringLiteral("OUT"));
    const QCommandLineOption columns(QStringLiteral("columns"),
        QStringLiteral("The line columns to export, in this order (e.g. 0,1,2,4)."), QStringLiteral("N,N"));
    const QCommandLineOption links(
        QStringLiteral("links"), QStringLiteral("The link kinds to export, or none."), QStringLiteral("N,N"));
    const QCommandLineOption pictures(QStringLiteral("pictures"),
        QStringLiteral("Picture columns: photo, drawing, symbol, or none (default drawing,symbol)."),
        QStringLiteral("LIST"));
    const QCommandLineOption asLinks(
        QStringLiteral("pictures-as-links"), QStringLiteral("Pictures as addresses instead of embedded pictures."));
    const QCommandLineOption qr(QStringLiteral("qr"),
        QStringLiteral("QR-code pictures (xlsx): links, type (ID1), partno."), QStringLiteral("LIST"));
    const QCommandLineOption colourCodes(QStringLiteral("colour-codes"), QStringLiteral("Line colours."));
    const QCommandLineOption lineNumbers(QStringLiteral("line-numbers"), QStringLiteral("A line-number column."));
    const QCommandLineOption tableHeader(
        QStringLiteral("table-header"), QStringLiteral("A header row (html, default)."));
    const QCommandLineOption noTableHeader(QStringLiteral("no-table-header"), QStringLiteral("No header row (html)."));
    const QCommandLineOption noTypeLink(
        QStringLiteral("no-type-link"), QStringLiteral("The ID1 cell without link to the catalogue (xlsx)."));
    const QCommandLineOption noBasketLink(
        QStringLiteral("no-basket-link"), QStringLiteral("No add-everything-to-basket link (html)."));
    const QCommandLineOption multiLine(
        QStringLiteral("multi-line"), QStringLiteral("All line columns in one multi-line cell (xlsx)."));
    const QCommandLineOption allInOne(QStringLiteral("all-in-one"),
        QStringLiteral("All lists on one sheet, the list name as an extra column or a separator row (xlsx)."),
        QStringLiteral("column|row"));
    const QCommandLineOption extraLanguages(QStringLiteral("extra-languages"),
        QStringLiteral("Up to four further link languages by locale path (bg_bg ... zh-tw_tw)."),
        QStringLiteral("LOCALE,LOCALE"));
    const QCommandLineOption quickData(QStringLiteral("quick-data"),
        QStringLiteral("Data-sheet values as columns, or in one cell (xlsx)."), QStringLiteral("columns|cell"));
    const QCommandLineOption offline(
        QStringLiteral("offline"), QStringLiteral("Ask no web site: pictures from the archive and cache only."));
    parser.addOptions({to, output, columns, links, pictures, asLinks, qr, colourCodes, lineNumbers, tableHeader,
        noTableHeader, noTypeLink, noBasketLink, multiLine, allInOne, extraLanguages, quickData, offline});
    const ModelOptions modelOptions;
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    ServiceOptions serviceOptions(
        QStringLiteral("Address of the maker's web site (default: the site of the language)."));
    serviceOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, Command, args))
        return *exit;

    // ---- the options, all checked before anything is read or written
    const QStringList files = parser.positionalArguments();
    // Every option is checked from here to the model choice before the catalogue or any list is
    // loaded. A bad option therefore writes nothing and returns ExitBadInput through Bad.
    if (files.isEmpty())
        return Bad(QStringLiteral("give at least one parts-list file"));
    // The message assumes ExportListCount is ten.
    if (files.size() > ExportListCount)
        return Bad(QStringLiteral("at most ten parts lists can be exported at once"));
    const QString format = parser.value(to);
    if (format != QLatin1String("xlsx") && format != QLatin1String("html") && format != QLatin1String("text"))
        return Bad(QStringLiteral("--to needs xlsx, html or text, not \"%1\"").arg(format));
    // Only the workbook takes several lists; the HTML and text output are built from list 1 alone.
    if (format != QLatin1String("xlsx") && files.size() != 1)
        return Bad(QStringLiteral("--to %1 takes exactly one parts list").arg(format));
    if (parser.value(output).isEmpty())
        return Bad(QStringLiteral("give the file to write with -o OUT"));
    if (parser.isSet(tableHeader) && parser.isSet(noTableHeader))
        return Bad(QStringLiteral("--table-header and --no-table-header exclude each other"));

    // The state starts with the choices of a fresh installation. Each option below overwrites only
    // the fields it names, so an option that is not given keeps its default.
    ExportFormState state;
    ExportOptions& o = state.MutableOptions();
    if (parser.isSet(columns)) {
        // The largest accepted number is ExportColumnCount - 1. An empty list, such as "," alone,
        // is rejected here because NumberList accepts it.
        const auto list = NumberList(parser.value(columns), ExportColumnCount - 1);
        if (!list || list->isEmpty())
            return Bad(QStringLiteral("--columns needs column numbers 0 ... 19, each once, not \"%1\"")
                           .arg(parser.value(columns)));
        // The given columns come first, in the given order, marked true. The rest follow in
        // ascending order, marked false, so each column takes exactly one slot. For example, with
        // columns 0 ... 19, "4,0" gives 4, 0, then 1, 2, 3, 5 ... 19.
        int position = 0;
        for (const int column : *list)
            o.Columns[size_t(position++)] = {column, QString(), true, true};
        for (int column = 0; column < ExportColumnCount; ++column)
            if (!list->contains(column))
                o.Columns[size_t(position++)] = {column, QString(), false, true};
    }
    if (parser.isSet(links)) {
        const QString text = parser.value(links).trimmed();
        // "none" is handled here rather than by NumberList, so an empty list is allowed only when
        // it is spelled out. A text such as "," gives an empty list and is rejected.
        const auto list = text == QLatin1String("none") ? std::optional<QList<int>>(QList<int> {})
                                                        : NumberList(text, ExportLinkCount - 1);
        if (!list || (list->isEmpty() && text != QLatin1String("none")))
            return Bad(QStringLiteral("--links needs link kinds 0 ... 11 or none, not \"%1\"").arg(text));
        // All link kinds are cleared first, so the given list replaces the defaults instead of
        // adding to them.
        o.Links.fill(false);
        for (const int kind : *list)
            o.Links[size_t(kind)] = true;
    }
    if (parser.isSet(pictures)) {
        const auto list = WordList(parser.value(pictures), {"photo", "drawing", "symbol"});
        if (!list)
            return Bad(QStringLiteral("--pictures needs photo, drawing, symbol or none, not \"%1\"")
                           .arg(parser.value(pictures)));
        // Each flag is set from membership, so "--pictures photo" also switches drawing and symbol
        // off, and "none" switches all three off.
        o.Photo = list->contains(QLatin1String("photo"));
        o.Drawing = list->contains(QLatin1String("drawing"));
        o.Symbol = list->contains(QLatin1String("symbol"));
    }
    if (parser.isSet(qr)) {
        const auto list = WordList(parser.value(qr), {"links", "type", "partno"});
        if (!list)
            return Bad(QStringLiteral("--qr needs links, type, partno or none, not \"%1\"").arg(parser.value(qr)));
        // As with pictures, the listed words replace the defaults: any QR kind that is not named
        // is switched off.
        o.QRCodeLinks = list->contains(QLatin1String("links"));
        o.QRCodeType = list->contains(QLatin1String("type"));
        o.QRCodePartNo = list->contains(QLatin1String("partno"));
    }
    // Flag options are assigned unconditionally. Plain flags switch a feature on and the no- flags
    // switch a default off. --table-header changes nothing by itself, because the header row is on
    // unless --no-table-header is set; it matters only for the conflict check above.
    o.AsLinks = parser.isSet(asLinks);
    o.ColourCodes = parser.isSet(colourCodes);
    o.WithLineNumbers = parser.isSet(lineNumbers);
    o.WithTableHeader = !parser.isSet(noTableHeader);
    o.TypeLink = !parser.isSet(noTypeLink);
    o.BasketLink = !parser.isSet(noBasketLink);
    o.MultiLine = parser.isSet(multiLine);
    if (parser.isSet(allInOne)) {
        const QString where = parser.value(allInOne);
        if (where != QLatin1String("column") && where != QLatin1String("row"))
            return Bad(QStringLiteral("--all-in-one needs column or row, not \"%1\"").arg(where));
        // column and row exclude each other: InRow is always the negation of InColumn.
        o.AllInOneTab = true;
        o.InColumn = where == QLatin1String("column");
        o.InRow = !o.InColumn;
    }
    // Computed regardless of --all-in-one; a single list never enables it.
    o.AllInOneEnabled = files.size() > 1;
    if (parser.isSet(extraLanguages)) {
        const QStringList locales = parser.value(extraLanguages).split(u',', Qt::SkipEmptyParts);
        // The message assumes ExtraLinkLanguageSlots is four.
        if (locales.size() > ExtraLinkLanguageSlots)
            return Bad(QStringLiteral("--extra-languages takes at most four languages"));
        for (qsizetype slot = 0; slot < locales.size(); ++slot) {
            // Each locale is trimmed and lower-cased before the lookup, and its index in
            // ExtraLanguageLocalePaths is stored in the slot of the same position. Slots beyond
            // the given count keep their defaults.
            const qsizetype index = ExtraLanguageLocalePaths().indexOf(locales[slot].trimmed().toLower());
            if (index < 0)
                return Bad(QStringLiteral("--extra-languages: \"%1\" is none of %2")
                               .arg(locales[slot], ExtraLanguageLocalePaths().join(QStringLiteral(", "))));
            o.ExtraLanguages[size_t(slot)] = {true, int(index)};
        }
    }
    if (parser.isSet(quickData)) {
        const QString how = parser.value(quickData);
        if (how != QLatin1String("columns") && how != QLatin1String("cell"))
            return Bad(QStringLiteral("--quick-data needs columns or cell, not \"%1\"").arg(how));
        // "columns" sets QuickData and "cell" sets QuickDataSingleCell, so exactly one of the two
        // is on.
        o.QuickData = how == QLatin1String("columns");
        o.QuickDataSingleCell = !o.QuickData;
    }
    // The service and model readers report their own errors, so only the exit code is returned
    // here. Both are read before the catalogue is loaded.
    if (!serviceOptions.Read(parser, Command))
        return ExitBadInput;
    const std::optional<ModelChoice> choice = modelOptions.Read(parser, Command);
    if (!choice)
        return ExitBadInput;

    // ---- catalogue, customer data, lists
    const std::unique_ptr<CommandModel> model
        = LoadCommandModel(parser, Command, catalogueOptions, customerDir, *choice);
    // LoadCommandModel reports its own failure as well.
    if (!model)
        return ExitBadInput;
    PartsLists lists;
    // Lists are numbered from 1 in argument order, and the same numbers are used when exporting.
    // The first unreadable file stops the command before anything is written.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const PartsListFileResult read
            = LoadPartsListFile(files[i], lists, int(i + 1), nullptr, model->CustomerData.get());
        if (!read.Ok)
            return Bad(QStringLiteral("%1: %2").arg(files[i], read.Message));
    }

    LanguageState language(ProgramStrings::FromCatalogue(model->Tables), SiteSettings::Current());
    // The chosen language must exist in the catalogue; otherwise nothing is written.
    if (!language.ApplyLanguage(choice->Language))
        return Bad(QStringLiteral("the catalogue has no language %1").arg(choice->Language));
    // dynamic_cast yields null when the customer data is not a CustomerData. That pointer is
    // passed as it is to SetAddInfoTitles and AddInfoRulesOf.
    const auto* customerData = dynamic_cast<const CustomerData*>(model->CustomerData.get());
    ExportLabels labels = ExportLabels::FromProgramStrings(language.Strings(), choice->Language);
    labels.SetAddInfoTitles(customerData);
    ServiceContext services = ServiceContext::FromLanguage(
        language.Values(), language.ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current());
    serviceOptions.Apply(services, Command);
    // This flag also decides below whether data sheets are looked up and whether pictures may be
    // fetched online.
    services.Online = !parser.isSet(offline);
    LinkContext linkContext = LinkContext::From(
        language.Values(), SiteSettings::Current(), choice->Range, QDate::currentDate(), QLocale::system());
    // Links share the service site base, so a site given on the command line also changes the
    // exported link addresses.
    linkContext.SiteBase = services.SiteBase;

    const ExportProducts products(&model->Tables, model->List);
    ExportInput input;
    input.Options = &o;
    input.Labels = &labels;
    input.Links = &linkContext;
    input.Products = &products;
    input.AddInfo = AddInfoRulesOf(customerData);
    input.CustomerFolder = parser.value(QStringLiteral("customer-dir"));
    if (services.Online)
        input.DataSheets = [&services](const QString& partNo) { return TopFeaturesFor(services, partNo); };

    const QString out = parser.value(output);
    if (format != QLatin1String("xlsx")) {
        // HTML and text use list 1, the only one allowed (see the check on the list count for
        // these formats).
        const HtmlTable table = BuildHtmlTable(lists.List(1), input);
        const QString text = format == QLatin1String("html") ? table.HtmlText : table.PlainText;
        QString error;
        // On failure the error text from the writer is included in the message and the command
        // returns ExitBadInput.
        if (!WriteFileAtomically(out, text.toUtf8(), &error))
            return Bad(QStringLiteral("cannot write \"%1\": %2").arg(out, error));
        return ExitOk;
    }

    // Picture sources are needed only for the workbook; the HTML and text paths have already
    // returned.
    MediaFetchOptions mediaOptions;
    const QString archivePath = PictureArchivePath();
    std::unique_ptr<OfflineArchive> archive;
    // Without an archive path, archive stays empty and mediaOptions.Archive is null.
    if (!archivePath.isEmpty())
        archive = OfflineArchive::Open(archivePath, SiteSettings::Current().ArchivePassword);
    mediaOptions.Archive = archive.get();
    // A cache is set up only when a default cache folder exists.
    if (const QString folder = MediaCache::DefaultFolder(); !folder.isEmpty())
        mediaOptions.Cache = std::make_shared<MediaCache>(MediaCache::Options {folder});
    mediaOptions.Online = services.Online;
    mediaOptions.SiteBase = linkContext.SiteBase;
    // The HTTP size limit comes from the media byte limit, and the user agent carries the program
    // version.
    HttpOptions http = PictureHttpOptions(mediaOptions.Limits.MaxBytes);
    http.UserAgent = QStringLiteral("pardex-cli/%1").arg(ProgramVersion()).toUtf8();
    // http is captured by value, so the getter keeps its own copy of the options.
    mediaOptions.Get = [http](const QString& url) { return HttpGetSync(url, {}, http); };
    ProductMediaContext mediaContext;
    mediaContext.CustomerFolder = input.CustomerFolder;
    mediaContext.ProgramFolder = QCoreApplication::applicationDirPath();
    mediaOptions.CustomerFolders = CustomerPictureFolders(mediaContext);
    MediaFetcher fetcher(mediaOptions);
    FetcherPictureSource pictureSource(fetcher, mediaContext);

    QList<ExportedList> exported;
    // Each list is paired with the same 1-based number it was loaded under.
    for (qsizetype i = 0; i < files.size(); ++i)
        exported.append({int(i + 1), &lists.List(int(i + 1))});
    const WorkbookResult result = WriteExportWorkbook(out, exported, input, &pictureSource);
    // A failed workbook write returns ExitBadInput with the error that WriteExportWorkbook
    // reports.
    if (!result.Ok)
        return Bad(QStringLiteral("cannot write \"%1\": %2").arg(out, result.Error));
    return ExitOk;
}

} // namespace

// Registers RunExport under the name "export", together with its summary.
PARDEX_CLI_COMMAND("export", "Export parts-list files as a workbook (.xlsx), an HTML table or its text.", RunExport);

} // namespace pardex::cli
