// The desktop program's command line: its options, its switches, Qt's options, and everything
// else that looks like an option refused with a message.

#include "app/ProgramArguments.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(ProgramArguments, OptionsSwitchesAndQtOptionsAreAccepted)
{
    // Mixes the program's own options, three switches, Qt options in both the separate-value and
    // =value forms, and a plain file argument. None of them may produce an error.
    const ParsedProgramArguments parsed = ParseProgramArguments(
        {"--catalogue-dir", "/srv/cat", "--customer-dir", "/srv/cust", "/S", "-n", "/3", "--demo", "--startup-report",
            "--latency-report", "--screenshot", "a.png", "--search", "163489", "--language", "4",
            "--demo-picture-delay", "2000", "--demo-latest-version", "2099.01", "--demo-tampered-update", "-platform",
            "offscreen", "--style=Fusion", "-reverse", "-qwindowgeometry", "800x600", "a-file-argument"});
    EXPECT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
    EXPECT_FALSE(parsed.Help);
    EXPECT_FALSE(parsed.Version);
    const ProgramOptions& o = parsed.Options;
    EXPECT_EQ(o.CatalogueDir, "/srv/cat");
    EXPECT_EQ(o.CustomerDir, "/srv/cust");
    EXPECT_TRUE(o.Demo);
    EXPECT_TRUE(o.StartupReport);
    EXPECT_TRUE(o.LatencyReport);
    EXPECT_EQ(o.Screenshot, "a.png");
    EXPECT_EQ(o.ScreenshotSearch, "163489");
    EXPECT_EQ(o.ScreenshotLanguage, 4);
    EXPECT_EQ(o.DemoPictureDelayMs, 2000);
    EXPECT_EQ(o.DemoLatestVersion, "2099.01");
    EXPECT_TRUE(o.DemoTamperedUpdate);
    // Without --demo-picture-delay the delay is -1, and --demo alone leaves the tampered-update
    // flag off.
    EXPECT_EQ(ParseProgramArguments({"--demo"}).Options.DemoPictureDelayMs, -1);
    EXPECT_FALSE(ParseProgramArguments({"--demo"}).Options.DemoTamperedUpdate);
}

TEST(ProgramArguments, HelpAndVersion)
{
    // Help is still reported when it follows a switch. Version is set even though an unknown
    // option follows it, since only that flag is checked.
    EXPECT_TRUE(ParseProgramArguments({"/S", "--help"}).Help);
    EXPECT_TRUE(ParseProgramArguments({"-h"}).Help);
    EXPECT_TRUE(ParseProgramArguments({"--version", "--nonsense"}).Version);
    EXPECT_TRUE(ParseProgramArguments({"-v"}).Version);
}

TEST(ProgramArguments, EverythingElseIsRefusedByName)
{
    // Each message starts with the offending option's name. A following option such as --demo does
    // not count as a value, and an empty value gets its own message. --language takes only a
    // number, and the delay refuses both a negative number and one with a unit. -reverse is
    // accepted above, but its --reverse=1 form is refused. A control character is written as \x1B
    // in the message instead of being printed.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--catalog-dir", "/srv/cat"}, "unknown option \"--catalog-dir\""},
        {{"--customer-dir"}, "--customer-dir needs a value"},
        {{"--customer-dir", "--demo"}, "--customer-dir needs a value"},
        {{"--customer-dir", ""}, "--customer-dir needs a folder"},
        {{"--catalogue-dir"}, "--catalogue-dir needs a value"},
        {{"--language", "de"}, "--language needs a language position"},
        {{"--demo-picture-delay", "-5"}, "--demo-picture-delay needs milliseconds"},
        {{"--demo-picture-delay", "2s"}, "--demo-picture-delay needs milliseconds"},
        {{"--demo-latest-version"}, "--demo-latest-version needs a value"},
        {{"/X"}, "unknown switch \"/X\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"-platform"}, "-platform needs a value"},
        {{"--demo", "--reverse=1"}, "unknown option \"--reverse=1\""},
        {{"--\x1b[2J"}, "unknown option \"--\\x1B[2J\""},
    };
    for (const auto& c : cases) {
        const ParsedProgramArguments parsed = ParseProgramArguments(c.args);
        // Only the start of the message is compared, so the text after it may change without
        // breaking these cases.
        EXPECT_TRUE(parsed.Error.startsWith(QString::fromUtf8(c.error)))
            << c.args.join(' ').toStdString() << ": " << parsed.Error.toStdString();
    }
}

TEST(ProgramArguments, TheProgramRefusesAnUnknownOptionWithoutADisplay)
{
    // Starts the built program without a display. Exit code 2 and one line on stderr show the
    // refusal happens before any window is needed, with the program name prefixed and a pointer to
    // --help.
    const test::ProgramResult r = test::RunProgram(QString::fromUtf8(test::ProgramPath), {"--catalog-dir", "/tmp"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, QStringLiteral("pardex: unknown option \"--catalog-dir\" (pardex --help lists the options)\n"));
}

TEST(ProgramArguments, SwitchesAreRecognisedInEitherFormAndCase)
{
    // The accepted forms are a slash or a single dash, one letter or a digit from 1 to 9, in
    // either case. A zero, a bare letter, a double dash, two letters and a lone slash are refused.
    for (const char* s : {"/S", "/s", "-S", "-N", "/n", "/1", "-9"})
        EXPECT_TRUE(IsProgramSwitch(QString::fromLatin1(s))) << s;
    for (const char* s : {"/0", "/X", "S", "--S", "/SS", "/"})
        EXPECT_FALSE(IsProgramSwitch(QString::fromLatin1(s))) << s;
}

} // namespace
} // namespace pardex
