// pardex-cli media: one picture of a product (small picture, symbol, hi-res symbol or photo) got
// as the detail view gets it — customer file, picture archive, picture cache, web site — and
// written to a file.

#include "app/Version.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/LanguageState.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"
#include "cli/SiteOption.h"
#include "detail/MediaFetcher.h"
#include "detail/ProductMedia.h"
#include "platform/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pardex::cli {
namespace {

// The picture archive the program would use: the user's working copy when there is one, else the
// archive beside the program; with --archive-dir the one in that folder.
QString PictureArchivePath(const QString& archiveDir)
{
    // The archive file name is the archive stamp from the current site settings followed by
    // ".PIC", so the site settings decide which archive file is looked for in every folder below.
    const QString name
        = CatalogueLoadOptions::FromSettings(SiteSettings::Current()).ArchiveStamp + QStringLiteral(".PIC");
    // With --archive-dir only that folder is searched; there is no fallback to the user or program
    // folder even when the file is not found there.
    if (!archiveDir.isEmpty())
        return FindFileInFolder(archiveDir, name);
    // An empty result from the user data folder is taken as "no working copy", and the
    // executable's folder is tried next; empty from both leaves the caller without an archive.
    const QString userCopy = FindFileInFolder(DefaultUserDataFolder(), name);
    return userCopy.isEmpty() ? FindFileInFolder(QCoreApplication::applicationDirPath(), name) : userCopy;
}

// Checks every argument before loading the catalogue, then finds the product, builds the fetch
// options (archive, cache, online flag, site base, HTTP getter, customer folders), asks
// MediaFetcher for the picture and writes it. Argument, load and write errors give ExitBadInput; a
// missing product, a product without such a picture, or a failed fetch gives ExitNotFound.
int RunMedia(const QStringList& args)
{
    const QString command = QStringLiteral("media");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes one picture of a product to a file, got as the detail view gets it: a customer picture for\n"
        "additional products, else the picture archive, the picture cache, and the web site (a picture\n"
        "fetched from the site is kept in the cache). Prints where the picture came from: archive,\n"
        "cache, site or customer. Exit code 1 when the product has no such picture or none could be had."));
    parser.addPositionalArgument(QStringLiteral("PARTNO"), QStringLiteral("The part number, exactly as listed."));
    const QCommandLineOption kind(QStringLiteral("kind"),
        QStringLiteral("The picture: small, symbol, hires-symbol or photo (default small)."), QStringLiteral("KIND"),
        QStringLiteral("small"));
    const QCommandLineOption output(QStringList {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("The file to write (the picture as had: PNG, or JPEG for photos)."), QStringLiteral("FILE"));
    const QCommandLineOption site(QStringLiteral("site"),
        QStringLiteral("Address of the maker's web site (default: the site of the language)."), QStringLiteral("URL"));
    const QCommandLineOption offline(
        QStringLiteral("offline"), QStringLiteral("Act as without an internet connection: ask no web site."));
    const QCommandLineOption archiveDir(QStringLiteral("archive-dir"),
        QStringLiteral("Folder of the picture archive (default: the user's copy, else beside the program)."),
        QStringLiteral("DIR"));
    const QCommandLineOption noArchive(QStringLiteral("no-archive"), QStringLiteral("Use no picture archive."));
    const QCommandLineOption cacheDir(QStringLiteral("cache-dir"),
        QStringLiteral("Folder of the picture cache (default: the user's cache folder)."), QStringLiteral("DIR"));
    parser.addOptions({kind, output, site, offline, archiveDir, noArchive, cacheDir});
    // The model, catalogue and customer-dir options must be registered before ParseArguments so
    // the parser accepts them; their values are read only after parsing.
    const ModelOptions modelOptions;
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    // A returned value ends the command with that exit code; an empty optional lets it go on.
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;

    const std::optional<QString> partNo = OnePositionalArgument(parser, command, QStringLiteral("give a part number"));
    if (!partNo)
        return ExitBadInput;
    const std::optional<MediaKind> mediaKind = ParseMediaKind(parser.value(kind));
    if (!mediaKind) {
        ErrLine(QStringLiteral("pardex-cli media: --kind needs small, symbol, hires-symbol or photo, not \"%1\"")
                    .arg(parser.value(kind)));
        return ExitBadInput;
    }
    // An -o given with an empty value counts as missing, so there is always a file name to write.
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli media: give the file to write with -o FILE"));
        return ExitBadInput;
    }
    std::optional<QString> siteBase;
    if (parser.isSet(site)) {
        // A --site that ParseSiteBase rejects stops the command here; without --site the base is
        // taken from the chosen language further down.
        siteBase = ParseSiteBase(parser.value(site));
        if (!siteBase) {
            ErrLine(QStringLiteral("pardex-cli media: --site needs an http or https address, not \"%1\"")
                        .arg(parser.value(site)));
            return ExitBadInput;
        }
    }
    const std::optional<ModelChoice> choice = modelOptions.Read(parser, command);
    if (!choice)
        return ExitBadInput;
    const std::unique_ptr<CommandModel> model
        = LoadCommandModel(parser, command, catalogueOptions, customerDir, *choice);
    if (!model)
        return ExitBadInput;
    // The part number is trimmed, so surrounding blanks in PARTNO do not matter; the error message
    // shows the same trimmed text.
    const ProductRecord* row = FindProductByPartNo(model->List, partNo->trimmed());
    if (!row) {
        ErrLine(QStringLiteral("pardex-cli media: no product \"%1\" in range %2")
                    .arg(partNo->trimmed(), ProductRangeName(choice->Range)));
        return ExitNotFound;
    }

    MediaFetchOptions options;
    std::unique_ptr<OfflineArchive> archive;
    // With --no-archive, --archive-dir is ignored and options.Archive stays null, as it also does
    // when no archive file is found.
    if (!parser.isSet(noArchive)) {
        const QString path = PictureArchivePath(parser.value(archiveDir));
        if (!path.isEmpty())
            archive = OfflineArchive::Open(path, SiteSettings::Current().ArchivePassword);
    }
    // The archive is owned by the unique_ptr here and options only holds the raw pointer; both
    // live to the end of this function, so the pointer outlasts the fetcher.
    options.Archive = archive.get();
    // An empty folder, from --cache-dir "" or an empty default, leaves options.Cache unset, so no
    // cache is read or filled.
    const QString cacheFolder = parser.isSet(cacheDir) ? parser.value(cacheDir) : MediaCache::DefaultFolder();
    if (!cacheFolder.isEmpty())
        options.Cache = std::make_shared<MediaCache>(MediaCache::Options {cacheFolder});
    // --offline only turns off site requests; archive, cache and customer files are still used.
    options.Online = !parser.isSet(offline);
    if (siteBase) {
        options.SiteBase = *siteBase;
    } else {
        // Without --site the address is the one the language state gives for the chosen language,
        // built from the catalogue's program strings.
        LanguageState language(ProgramStrings::FromCatalogue(model->Tables), SiteSettings::Current());
        language.ApplyLanguage(choice->Language);
        options.SiteBase = language.Values().SiteBase;
    }
    // The HTTP options are derived from the fetcher's MaxBytes limit, so a download is bounded by
    // the same limit the fetcher uses; the user agent carries the tool name and version.
    HttpOptions http = PictureHttpOptions(options.Limits.MaxBytes);
    http.UserAgent = QStringLiteral("pardex-cli/%1").arg(ProgramVersion()).toUtf8();
    // The lambda captures http by value, so the getter keeps its own copy for as long as
    // options.Get lives; each call runs synchronously with an empty second argument.
    options.Get = [http](const QString& url) { return HttpGetSync(url, {}, http); };
    // The value comes from the option that CustomerDirOption registered above.
    const QString customerFolder = parser.value(QStringLiteral("customer-dir"));

    ProductMediaContext mediaContext;
    mediaContext.CustomerFolder = customerFolder;
    mediaContext.ProgramFolder = QCoreApplication::applicationDirPath();
    // The customer picture folders come from the same context that ProductMediaRequest receives
    // below.
    options.CustomerFolders = CustomerPictureFolders(mediaContext);
    const MediaRequest request = ProductMediaRequest(*mediaKind, *row, mediaContext);
    // A request with neither an Id nor a customer file means the product lists no picture of this
    // kind, so no fetch is tried.
    if (request.Id.isEmpty() && request.CustomerFile.isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli media: %1 has no %2 picture").arg(row->PartNo, MediaKindName(*mediaKind)));
        return ExitNotFound;
    }

    MediaFetcher fetcher(options);
    const MediaResult result = fetcher.Fetch(request);
    if (!result.Ok()) {
        ErrLine(QStringLiteral("pardex-cli media: the %1 picture of %2 could not be had")
                    .arg(MediaKindName(*mediaKind), row->PartNo));
        return ExitNotFound;
    }
    QString error;
    // The bytes are written as fetched, with no conversion; a failed write is bad input rather
    // than not found.
    if (!WriteFileAtomically(parser.value(output), result.Bytes, &error)) {
        ErrLine(QStringLiteral("pardex-cli media: cannot write %1: %2").arg(parser.value(output), error));
        return ExitBadInput;
    }
    // The source name is printed only after a successful write and is the command's only line on
    // standard output.
    OutLine(MediaSourceName(result.Source));
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("media", "Write a picture of a product to a file and say where it came from.", RunMedia);

} // namespace pardex::cli
