// pardex-cli as scripts see it: usage, version and exit codes.

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

ProgramResult Cli(const QStringList& args)
{
    // Runs the built program as its own process, so the exit code and both output streams are what
    // a calling script sees.
    return RunProgram(QString::fromUtf8(CliPath), args);
}

// Exit 0 for help and version requests, including help on a subcommand. Exit 2 for any usage
// error: no command, an unknown command, an unknown option or an extra argument.
TEST(Cli, ExitCodes)
{
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"version"}, 0},
        {{"version", "--help"}, 0},
        {{}, 2},
        {{"no-such-command"}, 2},
        {{"version", "--no-such-option"}, 2},
        {{"version", "extra"}, 2},
    };
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args);
        // On a mismatch the failure shows the arguments and the program's error stream.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
    }
}

TEST(Cli, HelpListsCommands)
{
    const ProgramResult r = Cli({"--help"});
    EXPECT_TRUE(r.out.contains(QStringLiteral("Commands:")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("version")));
}

TEST(Cli, VersionTextAndJson)
{
    // The whole stream is compared, trailing newline included.
    EXPECT_EQ(Cli({"--version"}).out, QStringLiteral("pardex-cli 2023.02\n"));
    const ProgramResult r = Cli({"version", "--json"});
    // The --json form is parsed and its fields are checked by name, so field order and spacing in
    // the output do not matter.
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value("ProgramVersion").toString(), QStringLiteral("2023.02"));
    EXPECT_EQ(json.value("CatalogueStamp").toString(), QStringLiteral("202302"));
}

TEST(Cli, UnknownCommandIsNamed)
{
    const ProgramResult r = Cli({"frobnicate"});
    EXPECT_TRUE(r.err.contains(QStringLiteral("unknown command \"frobnicate\""))) << r.err.toStdString();
}

} // namespace
} // namespace pardex::test
