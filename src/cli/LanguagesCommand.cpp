// pardex-cli languages: the language list of the user interface with the product-string block,
// sales code and web-site locale of every position.

#include "catalogue/Language.h"
#include "catalogue/ProgramStrings.h"
#include "catalogue/TableSource.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "platform/WindowsLanguage.h"

#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// The ProgramStrings table of the chosen catalogue source.
std::optional<ProgramStrings> LoadProgramStrings(const CatalogueOptions& options, const QCommandLineParser& parser)
{
    // Opens only the chosen catalogue source and loads just the ProgramStrings table with the ANSI
    // code page. A CatalogueError is printed and becomes nullopt.
    const QString command = QStringLiteral("languages");
    const std::unique_ptr<TableSource> source = options.OpenSource(parser, command);
    if (!source)
        return std::nullopt;
    try {
        return ProgramStrings(LoadTable(*source, ProgramStrings::TableName, CatalogueOptions::AnsiCodePage()));
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli %1: %2").arg(command, QString::fromStdString(e.what())));
        return std::nullopt;
    }
}

int RunLanguages(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists the 65 languages of the user interface: position (the language index used by --lang),\n"
                       "name, product-string block, sales code and web-site locale path."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, QStringLiteral("languages"), args))
        return *exit;
    // The command takes no positional arguments; the first stray one is named in the error.
    if (!parser.positionalArguments().isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli languages: unexpected argument \"%1\"")
                    .arg(parser.positionalArguments().first()));
        return ExitBadInput;
    }
    const std::optional<ProgramStrings> strings = LoadProgramStrings(catalogueOptions, parser);
    if (!strings)
        return ExitBadInput;

    // JSON output holds one object per position from 0 to LanguageCount - 1, with the same five
    // fields as the text table.
    if (parser.isSet(json)) {
        QJsonArray list;
        for (int k = 0; k < LanguageCount; ++k) {
            list.append(QJsonObject {
                {"position", k},
                {"name", strings->LanguageName(k)},
                {"block", strings->ProductStringBlock(k)},
                {"SalesCode", strings->Line(k, ProgramStringLine::SalesCode)},
                {"LocalePath", strings->Line(k, ProgramStringLine::LocalePath)},
            });
        }
        OutJson(QJsonDocument(list));
        return ExitOk;
    }

    // The widest language name sets the width of the name column, so the later columns line up in
    // every row.
    int nameWidth = 0;
    for (int k = 0; k < LanguageCount; ++k)
        nameWidth = std::max(nameWidth, int(strings->LanguageName(k).size()));
    OutLine(QStringLiteral("%1  %2  %3  %4  %5")
                .arg(QStringLiteral("Pos"), QStringLiteral("Name").leftJustified(nameWidth), QStringLiteral("Block"),
                    QStringLiteral("Sales"), QStringLiteral("Locale path")));
    // Position is right-aligned to 3 characters, block to 5 and sales code left-aligned to 5,
    // matching the header above.
    for (int k = 0; k < LanguageCount; ++k) {
        OutLine(QStringLiteral("%1  %2  %3  %4  %5")
                    .arg(QString::number(k).rightJustified(3), strings->LanguageName(k).leftJustified(nameWidth),
                        QString::number(strings->ProductStringBlock(k)).rightJustified(5),
                        strings->Line(k, ProgramStringLine::SalesCode).leftJustified(5),
                        strings->Line(k, ProgramStringLine::LocalePath)));
    }
    // The default is worked out from the system locale's Windows abbreviation with empty
    // LanguagePreferences, and the line shows both the chosen position and what it was derived
    // from.
    const QLocale locale = QLocale::system();
    const QString abbreviation = WindowsLanguageAbbreviation(locale);
    const int position = DefaultLanguageIndex(LanguagePreferences {}, abbreviation);
    OutLine(QStringLiteral("\nDefault language: %1 (%2), chosen from the user locale %3 (%4).")
                .arg(QString::number(position), strings->LanguageName(position), locale.name(),
                    abbreviation.isEmpty() ? QStringLiteral("no Windows language abbreviation")
                                           : QStringLiteral("Windows language abbreviation ") + abbreviation));
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("languages", "List the languages of the user interface.", RunLanguages);

} // namespace pardex::cli
