/*
 * Keeps the process-wide command table, sorted by name as commands register, and the output and
 * argument helpers every command goes through. Text goes out as UTF-8 with fwrite. The first
 * failed write to standard output stores its errno in a static, and FinishOutput, run last,
 * flushes and turns any stored failure into one error line and ExitBadInput. ParseArguments,
 * OnePositionalArgument and IntOption wrap QCommandLineParser so that each fault prints one
 * "pardex-cli COMMAND: …" line on standard error and the caller returns an exit code.
 */
#include "cli/Command.h"

#include "platform/TerminalText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pardex::cli {

namespace {
// A function-local static is built on first use, so registrars in other source files find it ready
// whatever the order of static initialisation.
std::vector<Command>& Registry()
{
    static std::vector<Command> commands;
    return commands;
}

// The system's reason of the first failed write to standard output; 0 while all went well.
int& OutputError()
{
    static int error = 0;
    return error;
}

void Write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Only standard output failures are stored, and only the first, so a later failure cannot
    // overwrite the reason. A short write that left errno at 0 is stored as EIO, because 0 means
    // all went well.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()) && stream == stdout
        && OutputError() == 0)
        OutputError() = errno != 0 ? errno : EIO;
}

// QCommandLineParser starts its help with "Usage: " and the path the program was started by;
// the usage line of a command names the tool and the command instead.
QString CommandHelpText(const QCommandLineParser& parser, const QString& command)
{
    // For a program started as "./pardex-cli" and the command "list", "Usage: ./pardex-cli"
    // becomes "Usage: pardex-cli list" and the rest of the help is kept. Without program arguments
    // the text is left as it is.
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const QStringList arguments = QCoreApplication::arguments();
    const QString program = usage + (arguments.isEmpty() ? QString() : arguments.constFirst());
    if (!arguments.isEmpty() && text.startsWith(program))
        text.replace(0, program.size(), usage + QStringLiteral("pardex-cli ") + command);
    return text;
}
} // namespace

void CommandRegistry::add(Command command)
{
    auto& commands = Registry();
    // lower_bound keeps the vector sorted, as all() promises. A duplicate name is inserted before
    // the existing entry, so find, which scans from the front, returns the command registered
    // last.
    auto at = std::lower_bound(
        commands.begin(), commands.end(), command.name, [](const Command& c, const QString& n) { return c.name < n; });
    commands.insert(at, std::move(command));
}

const std::vector<Command>& CommandRegistry::all()
{
    return Registry();
}

const Command* CommandRegistry::find(const QString& name)
{
    for (const Command& c : Registry())
        if (c.name == name)
            return &c;
    return nullptr;
}

void Out(const QString& text)
{
    Write(stdout, text);
}
void Err(const QString& text)
{
    Write(stderr, text);
}
void OutLine(const QString& text)
{
    Write(stdout, text + QLatin1Char('\n'));
}
void ErrLine(const QString& text)
{
    // Unlike OutLine, this escapes control characters so an error message stays on one line.
    Write(stderr, EscapeControls(text) + QLatin1Char('\n'));
}

int FinishOutput(int exitCode)
{
    // errno is cleared first so a flush failure that sets no errno is not blamed on a stale value;
    // EIO stands in for it.
    errno = 0;
    if (std::fflush(stdout) != 0 && OutputError() == 0)
        OutputError() = errno != 0 ? errno : EIO;
    // ferror catches an error flag on the stream that neither a short write nor the flush
    // reported.
    if (OutputError() == 0 && std::ferror(stdout))
        OutputError() = EIO;
    if (OutputError() == 0)
        return exitCode;
    // Any lost output overrides the command's own exit code, success included.
    ErrLine(QStringLiteral("pardex-cli: cannot write the output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(OutputError()))));
    return ExitBadInput;
}

void OutJson(const QJsonDocument& doc)
{
    Out(QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
}

std::optional<int> ParseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args)
{
    // Single-dash words are read as long options, so "-json" works like "--json".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList {"h", "help"}, "Show this help.");
    parser.addOption(help);
    QStringList argv = args;
    // parse treats the first element as the program name and skips it, so a placeholder goes there
    // and every entry of args stays an argument.
    argv.prepend(QStringLiteral("pardex-cli ") + command);
    const bool ok = parser.parse(argv);
    // Help is honoured only after a successful parse, so "--help --bogus" reports the bad option
    // instead.
    if (ok && parser.isSet(help)) {
        Out(CommandHelpText(parser, command));
        return ExitOk;
    }
    if (!ok) {
        // One line: the fault and where the options are listed.
        QString error = parser.errorText().trimmed();
        // The trailing period is dropped so the hint ends the sentence: "Unknown option 'x'."
        // becomes "pardex-cli list: Unknown option 'x' (pardex-cli list --help lists the
        // options)".
        if (error.endsWith(u'.'))
            error.chop(1);
        ErrLine(QStringLiteral("pardex-cli %1: %2 (pardex-cli %1 --help lists the options)").arg(command, error));
        return ExitBadInput;
    }
    return std::nullopt;
}

std::optional<QString> OnePositionalArgument(
    const QCommandLineParser& parser, const QString& command, const QString& whenMissing)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() == 1)
        return positional.first();
    // With three arguments, the message names the second one, the first that is surplus.
    ErrLine(positional.isEmpty()
            ? QStringLiteral("pardex-cli %1: %2").arg(command, whenMissing)
            : QStringLiteral("pardex-cli %1: unexpected argument \"%2\"").arg(command, positional[1]));
    return std::nullopt;
}

std::optional<int> IntOption(const QCommandLineParser& parser, const QString& option, int fallback)
{
    // An unset option yields the fallback unchecked; callers check its range themselves.
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    // Text, an empty value or a number outside the int range makes ok false; the option name is
    // given without dashes, and the message adds them.
    const int value = parser.value(option).toInt(&ok);
    if (!ok) {
        ErrLine(QStringLiteral("pardex-cli: --%1 needs a whole number, not \"%2\"").arg(option, parser.value(option)));
        return std::nullopt;
    }
    return value;
}

} // namespace pardex::cli
