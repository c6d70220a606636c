/*
 * Command-line glue for the --catalogue-dir option. The constructor defines the option with help
 * text naming the environment variable, and AddTo registers it. OpenSource turns the parsed value
 * into a table source, and LoadCatalogue runs both loading steps on it. Failures are printed as
 * "pardex-cli <command>: …" and returned as nullptr or nullopt instead of propagating.
 */
#include "cli/CatalogueOptions.h"

#include "base/SiteSettings.h"
#include "catalogue/CatalogueLoader.h"
#include "cli/Command.h"

namespace pardex::cli {

CatalogueOptions::CatalogueOptions()
    : m_dir(QStringLiteral("catalogue-dir"),
        QStringLiteral("Read the catalogue tables from the files in DIR (file name = table name, any extension) "
                       "instead of the built-in catalogue. Default: $%1, if set.")
            .arg(QLatin1String(CatalogueDirEnvironmentVariable)),
        QStringLiteral("DIR"))
{
}

void CatalogueOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(m_dir);
}

QByteArray CatalogueOptions::AnsiCodePage()
{
    // The code page comes from the site settings as Latin-1 bytes.
    return SiteSettings::Current().AnsiCodePage.toLatin1();
}

std::unique_ptr<TableSource> CatalogueOptions::OpenSource(
    const QCommandLineParser& parser, const QString& command) const
{
    // An explicitly empty value would otherwise fall silently through to the environment variable
    // or the embedded catalogue, because OpenTableSource treats empty as unset.
    if (parser.isSet(m_dir) && parser.value(m_dir).isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli %1: --catalogue-dir needs a folder").arg(command));
        return nullptr;
    }
    try {
        // An unset option yields an empty value here, which leaves the choice to OpenTableSource.
        return OpenTableSource(parser.value(m_dir));
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli %1: %2").arg(command, QString::fromStdString(e.what())));
        return nullptr;
    }
}

std::optional<Catalogue> CatalogueOptions::LoadCatalogue(const QCommandLineParser& parser, const QString& command) const
{
    const std::unique_ptr<TableSource> source = OpenSource(parser, command);
    if (!source)
        return std::nullopt;
    CatalogueLoadOptions options = CatalogueLoadOptions::FromSettings(SiteSettings::Current());
    options.ProgramFolder.clear(); // the command-line tool does not open the offline archives
    try {
        Catalogue catalogue;
        // The loader works on *source, which stays alive until this function returns. LoadStep1
        // runs before LoadStep2 on the same catalogue.
        const CatalogueLoader loader(*source, options);
        loader.LoadStep1(catalogue);
        loader.LoadStep2(catalogue);
        return catalogue;
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli %1: %2").arg(command, QString::fromStdString(e.what())));
        return std::nullopt;
    }
}

} // namespace pardex::cli
