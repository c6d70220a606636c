// pardex-cli version: the program version and the catalogue release.

#include "BuildInfo.h"
#include "app/Version.h"
#include "cli/Command.h"

#include <QJsonObject>

namespace pardex::cli {
namespace {

int RunVersion(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the program version and the catalogue release."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
    if (auto exit = ParseArguments(parser, QStringLiteral("version"), args))
        return *exit;
    if (!parser.positionalArguments().isEmpty()) {
        ErrLine(
            QStringLiteral("pardex-cli version: unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return ExitBadInput;
    }
    if (parser.isSet(json)) {
        OutJson(QJsonDocument(QJsonObject {
            {"ProgramVersion", ProgramVersion()}, {"CatalogueStamp", QString::fromLatin1(build::CatalogueStamp)}}));
    } else {
        OutLine(QStringLiteral("Pardex %1, catalogue %2")
                    .arg(ProgramVersion(), QString::fromLatin1(build::CatalogueStamp)));
    }
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("version", "Show the program version and the catalogue release.", RunVersion);

} // namespace pardex::cli
