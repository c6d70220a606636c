#pragma once
// The command table of pardex-cli. Every command lives in its own source file and registers
// itself with PARDEX_CLI_COMMAND; main() dispatches on the first argument.

#include "platform/TerminalText.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pardex::cli {

// Exit codes shared by every command.
enum ExitCode : int { ExitOk = 0, ExitNotFound = 1, ExitBadInput = 2 };

struct Command {
    QString name;
    QString summary;
    // Receives the arguments after the command name; returns the exit code.
    std::function<int(const QStringList& args)> run;
};

class CommandRegistry {
public:
    static void add(Command command);
    static const std::vector<Command>& all(); // sorted by name
    static const Command* find(const QString& name);
};

struct CommandRegistrar {
    explicit CommandRegistrar(Command command) { CommandRegistry::add(std::move(command)); }
};

#define PARDEX_CLI_CONCAT2(a, b) a##b
#define PARDEX_CLI_CONCAT(a, b) PARDEX_CLI_CONCAT2(a, b)
#define PARDEX_CLI_COMMAND(name, summary, fn)                                                                          \
    static const ::pardex::cli::CommandRegistrar PARDEX_CLI_CONCAT(pardexCliCommand_, __LINE__)(                       \
        ::pardex::cli::Command {QStringLiteral(name), QStringLiteral(summary), fn})

// Standard output and error, UTF-8.
void Out(const QString& text); // writes text as it is
void Err(const QString& text);
void OutLine(const QString& text);
void ErrLine(const QString& text); // one line: control characters in text are shown escaped
void OutJson(const QJsonDocument& doc); // indented JSON and a final newline

// Flushes standard output. When anything written to it was lost (a full disk, "> /dev/full"),
// names the system's reason on standard error and returns ExitBadInput; otherwise exitCode.
int FinishOutput(int exitCode);

// Parses a command's arguments. Handles "--help" (prints the help, whose usage line names the
// command, and returns ExitOk) and errors (prints one line, returns ExitBadInput). Returns nullopt when the command
// should go on. The command name is used in the usage line.
std::optional<int> ParseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args);

// The command's one positional argument. Without one, prints "pardex-cli COMMAND: " + whenMissing;
// with more, names the first unexpected one; both return nullopt (exit code ExitBadInput).
std::optional<QString> OnePositionalArgument(
    const QCommandLineParser& parser, const QString& command, const QString& whenMissing);

// Parses an integer option; on a bad value prints an error and returns nullopt.
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& option, int fallback);

} // namespace pardex::cli
