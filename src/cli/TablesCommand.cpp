// pardex-cli tables: every table of the catalogue with its encoding and line count, as stored.

#include "catalogue/CatalogueLoader.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"

#include <QJsonArray>

namespace pardex::cli {
namespace {

// The facts of one table as printed, collected in the load order of AllTables.
struct TableFacts {
    QString name;
    QString encoding;
    qsizetype lines = 0;
};

// The text as a JSON string literal, quotes and escapes included, for the JSON built by hand
// below.
QString JsonString(const QString& text)
{
    // QJsonDocument escapes; strip the brackets of the one-element array.
    const QByteArray json = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    // For the text ab the array is ["ab"], and cutting its first and last characters leaves "ab".
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

int RunTables(const QStringList& args)
{
    const QString command = QStringLiteral("tables");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists every catalogue table in load order with its encoding (utf-8-bom, utf-16le-bom "
                       "or ansi) and its number of lines as stored."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;
    if (!parser.positionalArguments().isEmpty()) {
        ErrLine(
            QStringLiteral("pardex-cli tables: unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return ExitBadInput;
    }
    const std::unique_ptr<TableSource> source = catalogueOptions.OpenSource(parser, command);
    if (!source)
        return ExitBadInput;

    QList<TableFacts> facts;
    try {
        // Checked before any table is loaded; a CatalogueError here or in a load ends the command
        // before anything is printed.
        source->RequireTables(CatalogueLoader::AllTables());
        for (const QString& name : CatalogueLoader::AllTables()) {
            const CatalogueTable table = LoadTable(*source, name, CatalogueOptions::AnsiCodePage());
            facts.append({name, TableEncodingName(table.Encoding()), table.Count()});
        }
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli tables: %1").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }

    QString out;
    if (parser.isSet(json)) {
        // One object per line, keys in the order name, encoding, lines.
        out += u"[\n";
        for (qsizetype i = 0; i < facts.size(); ++i) {
            // The JSON is built by hand because a QJsonObject would sort its keys alphabetically;
            // every object but the last gets a trailing comma.
            out += QStringLiteral("  {\"name\":%1,\"encoding\":%2,\"lines\":%3}%4\n")
                       .arg(JsonString(facts[i].name), JsonString(facts[i].encoding))
                       .arg(facts[i].lines)
                       .arg(i + 1 < facts.size() ? QStringLiteral(",") : QString());
        }
        out += u"]\n";
    } else {
        // The name column is as wide as the longest name, and encodings are padded to 12
        // characters, the length of utf-16le-bom.
        qsizetype width = 0;
        for (const TableFacts& f : facts)
            width = std::max(width, f.name.size());
        for (const TableFacts& f : facts)
            out += QStringLiteral("%1  %2  %3\n")
                       .arg(f.name.leftJustified(width), f.encoding.leftJustified(12))
                       .arg(f.lines);
    }
    Out(out);
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("tables", "List the catalogue tables with encoding and line count.", RunTables);

} // namespace pardex::cli
