// pardex-cli version: the program version and the catalogue release; with --check also the latest
// version the maker's web site publishes.

#include "BuildInfo.h"
#include "app/Version.h"
#include "base/SiteSettings.h"
#include "cli/Command.h"
#include "cli/ServiceOptions.h"
#include "services/UpdateCheck.h"

#include <QJsonObject>

namespace pardex::cli {
namespace {

// Exit codes of --check.
constexpr int ExitUpToDate = 0;
constexpr int ExitNewerExists = 1;
constexpr int ExitCheckFailed = 2;

// "https://" + the site host + "/": the maker's international web site of the site settings.
QString DefaultSiteBase()
{
    const SiteSettings& site = SiteSettings::Current();
    const QString scheme = site.SiteScheme.isEmpty() ? QStringLiteral("https") : site.SiteScheme;
    return scheme + QLatin1String("://") + site.SiteHost + QLatin1Char('/');
}

// Asks the web site for the latest version and compares it with the installed one. The context
// starts from the site settings and the default base, and Apply then puts in the --site and
// --time-limit values.
int RunCheck(const ServiceOptions& serviceOptions, bool json)
{
    const QString command = QStringLiteral("version");
    ServiceContext context = ServiceContext::FromSite(SiteSettings::Current(), DefaultSiteBase());
    serviceOptions.Apply(context, command);
    const QString installed = ProgramVersion();
    const QString latest = QueryLatestVersion(context);
    // NoLatestVersion marks a query without a usable answer; failed skips the comparison, so newer
    // is then false.
    const bool failed = latest == NoLatestVersion;
    const bool newer = !failed && IsNewerVersion(installed, latest);
    // On failure LatestVersion is an empty string, and CheckFailed says why.
    if (json) {
        QJsonObject o {{"InstalledVersion", installed}, {"LatestVersion", failed ? QString() : latest},
            {"CheckFailed", failed}, {"NewerVersion", newer}};
        if (newer)
            o.insert("DownloadUrl", ProgramDownloadUrl(context.SiteBase, QStringLiteral("en-gb_gb")));
        OutJson(QJsonDocument(o));
    } else {
        OutLine(QStringLiteral("Installed version  %1").arg(installed));
        // A failed check prints "unknown" and neither closing line.
        OutLine(QStringLiteral("Latest version     %1").arg(failed ? QStringLiteral("unknown") : latest));
        if (newer)
            OutLine(QStringLiteral("A newer version is available: %1")
                        .arg(ProgramDownloadUrl(context.SiteBase, QStringLiteral("en-gb_gb"))));
        else if (!failed)
            OutLine(QStringLiteral("This is the latest version."));
    }
    if (failed) {
        // A failed request has been named by the service options; a reply without a version not.
        ErrLine(QStringLiteral("pardex-cli version: unable to check for a new version at %1")
                    .arg(VersionQueryUrl(context.SiteBase)));
        return FinishOutput(ExitCheckFailed);
    }
    return FinishOutput(newer ? ExitNewerExists : ExitUpToDate);
}

// Without --check it prints the version and the catalogue stamp without asking the web site;
// --site and --time-limit are refused then, because they only shape the check.
int RunVersion(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the program version and the catalogue release.\n\n"
                       "With --check it asks the maker's web site for the latest version and prints both "
                       "versions. Exit code: 0 up to date, 1 a newer version exists, 2 the check failed."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    const QCommandLineOption check(
        QStringLiteral("check"), QStringLiteral("Ask the web site for the latest published version."));
    ServiceOptions serviceOptions(
        QStringLiteral("With --check: the address of the maker's web site (default: the site settings)."));
    parser.addOption(json);
    parser.addOption(check);
    serviceOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, QStringLiteral("version"), args))
        return *exit;
    if (!parser.positionalArguments().isEmpty()) {
        ErrLine(
            QStringLiteral("pardex-cli version: unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return ExitBadInput;
    }
    // Read runs before the --check test, so a bad --site value is reported even when --check is
    // not given.
    if (!serviceOptions.Read(parser, QStringLiteral("version")))
        return ExitBadInput;
    // The option names are given as strings because the option objects are held inside
    // ServiceOptions.
    if (!parser.isSet(check) && (parser.isSet(QStringLiteral("site")) || parser.isSet(QStringLiteral("time-limit")))) {
        ErrLine(QStringLiteral("pardex-cli version: --site and --time-limit go with --check"));
        return ExitBadInput;
    }
    if (parser.isSet(check))
        return RunCheck(serviceOptions, parser.isSet(json));
    if (parser.isSet(json)) {
        // build::CatalogueStamp is turned into text as Latin-1.
        OutJson(QJsonDocument(QJsonObject {
            {"ProgramVersion", ProgramVersion()}, {"CatalogueStamp", QString::fromLatin1(build::CatalogueStamp)}}));
    } else {
        OutLine(QStringLiteral("Pardex %1, catalogue %2")
                    .arg(ProgramVersion(), QString::fromLatin1(build::CatalogueStamp)));
    }
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND(
    "version", "Show the program version and the catalogue release; --check asks for a newer one.", RunVersion);

} // namespace pardex::cli
