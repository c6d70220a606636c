#include "cli/Command.h"

#include <algorithm>
#include <cstdio>

namespace pardex::cli {

namespace {
std::vector<Command>& Registry()
{
    static std::vector<Command> commands;
    return commands;
}

void Write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}
} // namespace

void CommandRegistry::add(Command command)
{
    auto& commands = Registry();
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
    Write(stderr, text + QLatin1Char('\n'));
}

void OutJson(const QJsonDocument& doc)
{
    Out(QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
}

std::optional<int> ParseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList {"h", "help"}, "Show this help.");
    parser.addOption(help);
    QStringList argv = args;
    argv.prepend(QStringLiteral("pardex-cli ") + command);
    const bool ok = parser.parse(argv);
    QString helpText = parser.helpText();
    if (ok && parser.isSet(help)) {
        Out(helpText);
        return ExitOk;
    }
    if (!ok) {
        ErrLine(QStringLiteral("pardex-cli %1: %2").arg(command, parser.errorText()));
        Err(helpText);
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
    ErrLine(positional.isEmpty()
            ? QStringLiteral("pardex-cli %1: %2").arg(command, whenMissing)
            : QStringLiteral("pardex-cli %1: unexpected argument \"%2\"").arg(command, positional[1]));
    return std::nullopt;
}

std::optional<int> IntOption(const QCommandLineParser& parser, const QString& option, int fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok) {
        ErrLine(QStringLiteral("pardex-cli: --%1 needs a whole number, not \"%2\"").arg(option, parser.value(option)));
        return std::nullopt;
    }
    return value;
}

} // namespace pardex::cli
