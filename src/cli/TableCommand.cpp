// pardex-cli table: the lines of one catalogue table, or the line of a value in it.

#include "cli/CatalogueOptions.h"
#include "cli/Command.h"

#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

int RunTable(const QStringList& args)
{
    const QString command = QStringLiteral("table");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints lines of one catalogue table exactly as stored, one per output line. Line 0 is the "
                       "first line (the header line of a product column). Table names ignore case."));
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("The table, e.g. PARTNO_ or TYPE_."));
    const QCommandLineOption from(
        QStringLiteral("from"), QStringLiteral("First line to print (default 0)."), QStringLiteral("N"));
    const QCommandLineOption count(
        QStringLiteral("count"), QStringLiteral("Number of lines to print (default all)."), QStringLiteral("M"));
    const QCommandLineOption find(QStringLiteral("find"),
        QStringLiteral("Print the number of the first line equal to VALUE, ignoring case, "
                       "instead of lines; exit code 1 when there is none."),
        QStringLiteral("VALUE"));
    const QCommandLineOption numbers(
        QStringLiteral("numbers"), QStringLiteral("Put the line number and a tab before each line."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({from, count, find, numbers, json});
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    // A returned exit code ends the command with that code; an empty result lets it go on.
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;
    const std::optional<QString> positional
        = OnePositionalArgument(parser, command, QStringLiteral("which table? Give its name."));
    if (!positional)
        return ExitBadInput;
    const QString name = *positional;
    // Both defaults feed the range below: -1 for --count stands for all lines and is told apart
    // from a given negative value by isSet.
    const std::optional<int> first = IntOption(parser, QStringLiteral("from"), 0);
    const std::optional<int> wanted = IntOption(parser, QStringLiteral("count"), -1);
    if (!first || !wanted)
        return ExitBadInput;
    // Only a given --count is checked, because the default -1 is negative on purpose.
    if (*first < 0 || (parser.isSet(count) && *wanted < 0)) {
        ErrLine(QStringLiteral("pardex-cli table: --from and --count must not be negative"));
        return ExitBadInput;
    }

    const std::unique_ptr<TableSource> source = catalogueOptions.OpenSource(parser, command);
    if (!source)
        return ExitBadInput;
    // Checked before loading so that an unknown name exits with ExitNotFound rather than with the
    // bad-input code of a load error.
    if (!source->HasTable(name)) {
        ErrLine(QStringLiteral("pardex-cli table: %1 has no table \"%2\"").arg(source->Description(), name));
        return ExitNotFound;
    }
    CatalogueTable table;
    try {
        table = LoadTable(*source, name, CatalogueOptions::AnsiCodePage());
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli table: %1").arg(QString::fromStdString(e.what())));
        return ExitBadInput;
    }

    if (parser.isSet(find)) {
        const QString value = parser.value(find);
        // A negative index means the value is absent. With --json the object is still printed with
        // that negative index, and only the exit code and the index tell the miss; the plain form
        // prints nothing on standard output and names the miss on standard error.
        const qsizetype index = table.IndexOf(value);
        if (parser.isSet(json))
            OutJson(QJsonDocument(QJsonObject {{"name", name}, {"value", value}, {"index", index}}));
        else if (index >= 0)
            OutLine(QString::number(index));
        if (index < 0) {
            if (!parser.isSet(json))
                ErrLine(QStringLiteral("pardex-cli table: \"%1\" is not in table %2").arg(value, name));
            return ExitNotFound;
        }
        return ExitOk;
    }

    // Clamping begin keeps a large --from inside the table: with 10 lines, --from 15 --count 3
    // gives begin 10 and end min(10, 13) = 10, so nothing is printed and the exit code is still
    // ExitOk.
    const qsizetype begin = std::min<qsizetype>(*first, table.Count());
    const qsizetype end = *wanted < 0 ? table.Count() : std::min<qsizetype>(table.Count(), begin + *wanted);
    if (parser.isSet(json)) {
        QJsonArray values;
        for (qsizetype i = begin; i < end; ++i)
            values.append(table.Line(i));
        OutJson(QJsonDocument(QJsonObject {{"name", name}, {"encoding", TableEncodingName(table.Encoding())},
            {"lines", table.Count()}, {"from", begin}, {"values", values}}));
        return ExitOk;
    }
    QString out;
    for (qsizetype i = begin; i < end; ++i) {
        if (parser.isSet(numbers))
            out += QString::number(i) + u'\t';
        out += table.Line(i);
        out += u'\n';
        // Output is written in chunks of about 65536 characters, so a big table is never held as
        // one string.
        if (out.size() > (1 << 16)) {
            Out(out);
            out.clear();
        }
    }
    // Writes what is left, which may be empty.
    Out(out);
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("table", "Print lines of one catalogue table, or find a value in it.", RunTable);

} // namespace pardex::cli
