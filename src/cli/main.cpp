// pardex-cli: the command-line tool over pardex_core.

#include "app/Version.h"
#include "cli/Command.h"

#include <QCoreApplication>

using namespace pardex::cli;

namespace {

// The usage text, with one line per registered command and names padded to the longest; toError
// sends it to standard error, as when no command is given.
void PrintUsage(bool toError)
{
    QString text = QStringLiteral("Usage: pardex-cli COMMAND [OPTIONS]\n"
                                  "       pardex-cli COMMAND --help   (or: pardex-cli help COMMAND)\n"
                                  "       pardex-cli --version\n\n"
                                  "Looks up, converts and exports Orvex catalogue data from scripts and servers.\n\n"
                                  "Commands:\n");
    int width = 0;
    for (const Command& c : CommandRegistry::all())
        width = std::max(width, int(c.name.size()));
    for (const Command& c : CommandRegistry::all())
        text += QStringLiteral("  %1  %2\n").arg(c.name.leftJustified(width), c.summary);
    text += QStringLiteral(
        "\nExit codes: 0 success, 1 not found, 2 bad input or an error (also when the output cannot be written).\n"
        "Machine-readable output: --json where a command offers it.\n");
    toError ? Err(text) : Out(text);
}

// Takes the command from the first argument and hands it the rest; help and version flags count
// only in first place, so later ones go to the command.
int Run(QStringList args)
{
    if (args.isEmpty()) {
        PrintUsage(true);
        return ExitBadInput;
    }
    const QString first = args.takeFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        // "help COMMAND" is "COMMAND --help".
        if (first == QLatin1String("help") && !args.isEmpty()) {
            const Command* command = CommandRegistry::find(args.first());
            if (!command) {
                ErrLine(QStringLiteral("pardex-cli: unknown command \"%1\" (pardex-cli --help lists the commands)")
                            .arg(args.first()));
                return ExitBadInput;
            }
            // The command sees only --help, so any arguments after its name are ignored.
            return command->run({QStringLiteral("--help")});
        }
        PrintUsage(false);
        return ExitOk;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        // Prints only the program version; the version command also prints the catalogue release.
        OutLine(QStringLiteral("pardex-cli ") + pardex::ProgramVersion());
        return ExitOk;
    }
    const Command* command = CommandRegistry::find(first);
    if (!command) {
        ErrLine(QStringLiteral("pardex-cli: unknown command \"%1\" (pardex-cli --help lists the commands)").arg(first));
        return ExitBadInput;
    }
    return command->run(args);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pardex-cli"));
    QCoreApplication::setApplicationVersion(pardex::ProgramVersion());

    QStringList args = QCoreApplication::arguments();
    // The program path is dropped so that the list starts with the command name.
    args.removeFirst();
    // Every exit code, from help, errors or a command, passes through FinishOutput.
    return FinishOutput(Run(args));
}
