// pardex-cli languages: the language list of the user interface with the product-string block,
// sales code and web-site locale of every position.

#include "catalogue/CatalogueTable.h"
#include "catalogue/EmbeddedCatalogue.h"
#include "catalogue/Language.h"
#include "catalogue/ProgramStrings.h"
#include "cli/Command.h"
#include "platform/WindowsLanguage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// The ProgramStrings table packed into the program.
std::optional<ProgramStrings> LoadProgramStrings()
{
    if (!RegisterEmbeddedCatalogue()) {
        ErrLine(QStringLiteral("pardex-cli languages: the embedded catalogue cannot be opened"));
        return std::nullopt;
    }
    QFile file(EmbeddedCatalogueRoot() + u'/' + ProgramStrings::TableName);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrLine(
            QStringLiteral("pardex-cli languages: catalogue table \"%1\" not found").arg(ProgramStrings::TableName));
        return std::nullopt;
    }
    return ProgramStrings(CatalogueTable::Decode(ProgramStrings::TableName, file.readAll()));
}

int RunLanguages(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists the 65 languages of the user interface: position (the language index used by --lang),\n"
                       "name, product-string block, sales code and web-site locale path."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
    if (auto exit = ParseArguments(parser, QStringLiteral("languages"), args))
        return *exit;
    if (!parser.positionalArguments().isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli languages: unexpected argument \"%1\"")
                    .arg(parser.positionalArguments().first()));
        return ExitBadInput;
    }
    const std::optional<ProgramStrings> strings = LoadProgramStrings();
    if (!strings)
        return ExitNotFound;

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

    int nameWidth = 0;
    for (int k = 0; k < LanguageCount; ++k)
        nameWidth = std::max(nameWidth, int(strings->LanguageName(k).size()));
    OutLine(QStringLiteral("%1  %2  %3  %4  %5")
                .arg(QStringLiteral("Pos"), QStringLiteral("Name").leftJustified(nameWidth), QStringLiteral("Block"),
                    QStringLiteral("Sales"), QStringLiteral("Locale path")));
    for (int k = 0; k < LanguageCount; ++k) {
        OutLine(QStringLiteral("%1  %2  %3  %4  %5")
                    .arg(QString::number(k).rightJustified(3), strings->LanguageName(k).leftJustified(nameWidth),
                        QString::number(strings->ProductStringBlock(k)).rightJustified(5),
                        strings->Line(k, ProgramStringLine::SalesCode).leftJustified(5),
                        strings->Line(k, ProgramStringLine::LocalePath)));
    }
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
