// What pardex-cli says when something is wrong: usage lines, one-line option errors, escaped
// arguments, refused values, failed services and lost output. Each case names the words the
// message must hold, so a vague or misleading message fails.

#include "support/RunProgram.h"
#include "support/ServicesSimProcess.h"
#include "support/SilentService.h"
#include "support/TestPaths.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

ProgramResult Cli(const QStringList& args)
{
    // The arguments are passed unchanged, so each case names its own command.
    return RunProgram(QString::fromUtf8(CliPath), args);
}

struct MessageCase {
    QStringList args;
    int exitCode;
    // This is a plain substring test against all of standard error.
    QStringList errContains; // every one must appear on standard error
    QStringList errLacks = {}; // none may appear
};

void ExpectMessages(const QList<MessageCase>& cases)
{
    for (const MessageCase& c : cases) {
        const ProgramResult r = Cli(c.args);
        // A failure report shows the arguments and the full standard error.
        const std::string what = c.args.join(u' ').toStdString() + "\n" + r.err.toStdString();
        EXPECT_EQ(r.exitCode, c.exitCode) << what;
        for (const QString& text : c.errContains)
            EXPECT_TRUE(r.err.contains(text)) << "missing \"" << text.toStdString() << "\": " << what;
        for (const QString& text : c.errLacks)
            EXPECT_FALSE(r.err.contains(text)) << "unwanted \"" << text.toStdString() << "\": " << what;
    }
}

TEST(CliMessages, EveryUsageLineNamesItsCommand)
{
    // Each of the twelve commands must accept --help with exit 0 and start its output with a usage
    // line that names the command.
    const QStringList commands = {"customer-data", "delivery", "encrypt", "find", "languages", "links", "product", "qr",
        "table", "tables", "tree", "version"};
    for (const QString& command : commands) {
        const ProgramResult viaOption = Cli({command, "--help"});
        EXPECT_EQ(viaOption.exitCode, 0) << command.toStdString();
        EXPECT_TRUE(viaOption.out.startsWith(QStringLiteral("Usage: pardex-cli %1 [options]").arg(command)))
            << viaOption.out.left(80).toStdString();
        // "help COMMAND" shows the same.
        const ProgramResult viaHelp = Cli({"help", command});
        EXPECT_EQ(viaHelp.exitCode, 0) << command.toStdString();
        EXPECT_EQ(viaHelp.out, viaOption.out) << command.toStdString();
    }
}

TEST(CliMessages, FaultsOfTheCommandLineAreOneLine)
{
    // The words each message must contain: an unknown option is quoted and followed by the --help
    // hint, and an unknown command is quoted whether it comes first or after help.
    const QList<MessageCase> cases = {
        {{"find", "--frobnicate", "x"}, 2, {"pardex-cli find: Unknown option 'frobnicate'", "pardex-cli find --help"}},
        {{"links", "--x"}, 2, {"pardex-cli links:", "--x"}},
        {{"help", "frobnicate"}, 2, {"unknown command \"frobnicate\""}},
        {{"frobnicate"}, 2, {"unknown command \"frobnicate\""}},
    };
    ExpectMessages(cases);
    // Each case runs again so that standard error can be checked for exactly one newline and no
    // usage text.
    for (const MessageCase& c : cases) {
        const ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Usage:"))) << r.err.toStdString();
    }
}

TEST(CliMessages, ControlCharactersOfArgumentsAreShownEscaped)
{
    // The argument mixes ESC with a screen-clearing sequence, BEL, a tab and the C1 control
    // U+009B.
    const QString hostile = QStringLiteral("a\x1b[2Jb\x07\tc\u009b");
    // The same text is tried as the command name, as an option value and as an option name after
    // "--".
    for (const QStringList& args : {QStringList {hostile}, QStringList {"find", "--site", hostile, "x"},
             QStringList {"find", "x", "--" + hostile}}) {
        const ProgramResult r = Cli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.err.contains(QChar(0x1b))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QChar(0x07)));
        EXPECT_FALSE(r.err.contains(QChar(0x9b)));
        EXPECT_TRUE(r.err.contains(QStringLiteral("a\\x1B[2Jb\\x07\\tc\\u009B"))) << r.err.toStdString();
    }
    // What find echoes of the typed text on standard output is escaped too.
    const ProgramResult r = Cli({"find", QStringLiteral("\x1b]0;x\x07"), "--offline"});
    // The echoed text is padded after the EditID1 label, upper-cased ("x" becomes "X") and escaped
    // the same way.
    EXPECT_TRUE(r.out.contains(QStringLiteral("EditID1         \\x1B]0;X\\x07\n"))) << r.out.toStdString();
}

TEST(CliMessages, RefusedValuesSayWhatIsWrong)
{
    QTemporaryDir dir;
    const QList<MessageCase> cases = {
        {{"find", "x", "--site", "http://127.0.0.1:99999/"}, 2, {"port number out of range"}, {"http or https"}},
        {{"delivery", "163489", "--qty", "1", "--site", "http://127.0.0.1:99999/"}, 2, {"port number out of range"}},
        {{"find", "x", "--site", "ftp://127.0.0.1/"}, 2, {"needs an http or https address"}},
        {{"find", "x", "--time-limit", "0"}, 2, {"--time-limit needs a number of seconds"}},
        {{"find", "x", "--customer-dir", "/etc/passwd"}, 2, {"\"/etc/passwd\" is not a folder"}, {"does not exist"}},
        {{"customer-data", "check", "/etc/passwd"}, 2, {"\"/etc/passwd\" is not a folder"}, {"does not exist"}},
        {{"customer-data", "check", dir.filePath("none")}, 2, {"does not exist"}},
        // Lengths are checked against the product's range (the demo catalogue's X-length products).
        {{"links", "533099", "--x", "6000"}, 2, {"--x 6000 lies outside the lengths of product 533099 (1..5000 mm)"}},
        {{"links", "574471", "--x", "0.4"}, 2, {"outside the lengths of product 574471"}},
        {{"links", "163489", "--x", "120"}, 2, {"product 163489 has no length to choose"}},
        {{"links", "533099", "--x", "120"}, 0, {}, {"pardex-cli"}},
        {{"links", "533099", "--x", "5000"}, 0, {}, {"pardex-cli"}},
    };
    ExpectMessages(cases);
}

TEST(CliMessages, AFindThatWaitsForReturnIsNoHit)
{
    const QList<MessageCase> cases = {
        // Without the services an order number is never translated: no product, whatever an
        // earlier key focused.
        {{"find", "C80000023", "--offline"}, 1, {"waits for Return", "needs the services"}},
        {{"find", "C80000023", "--offline", "--json"}, 1, {"waits for Return"}},
        {{"find", "C8", "--offline"}, 1, {"waits for Return", "--return"}},
    };
    ExpectMessages(cases);
    // The JSON result is still written, with found false and an empty PartNo.
    const ProgramResult r = Cli({"find", "C80000023", "--offline", "--json"});
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"found\": false"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"PartNo\": \"\""))) << r.out.toStdString();
}

TEST(CliMessages, LostOutputIsAFailure)
{
    for (const QStringList& args : {QStringList {"version"}, QStringList {"languages"}, QStringList {"--help"},
             QStringList {"find", "163489", "--offline", "--json"}}) {
        QProcess process;
        // Every write to /dev/full fails with ENOSPC. Each command must notice that its output was
        // lost, exit 2 and say so on standard error.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QString::fromUtf8(CliPath), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 2) << args.join(u' ').toStdString() << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("cannot write the output: No space left on device")))
            << err.toStdString();
    }
}

TEST(CliMessages, ADeadServiceIsNamedAndAskedOnce)
{
    SilentService service;
    ASSERT_GT(service.Port(), 0);
    // An ID code: the live ID search asks the order-code service at several keys.
    ProgramResult r = Cli({"find", "03LY3D-M4C", "--site", service.BaseUrl(), "--time-limit", "0.3"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("pardex-cli find: the order-code service did not answer within 0.3 s")))
        << r.err.toStdString();
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_EQ(service.TakeConnections(), 1);

    r = Cli({"find", "C80000023", "--return", "--site", service.BaseUrl(), "--time-limit", "0.3"});
    EXPECT_TRUE(r.err.contains(QStringLiteral("the order-number check did not answer within 0.3 s")))
        << r.err.toStdString();
    // The count is expected to be 1 again here, so TakeConnections must not add up across the two
    // runs.
    EXPECT_EQ(service.TakeConnections(), 1);

    r = Cli({"delivery", "163489", "--qty", "1", "--site", service.BaseUrl(), "--time-limit", "0.3"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("pardex-cli delivery: the delivery-date service did not answer")))
        << r.err.toStdString();
}

TEST(CliMessages, DeliverySaysWhenTheServiceFailed)
{
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("status500"), QStringLiteral("delivery-date")));
    const ProgramResult r = Cli({"delivery", "163489", "--qty", "1", "--site", sim.BaseUrl()});
    EXPECT_EQ(r.exitCode, 1);
    // When the service fails, the answer still falls back to "On request" on standard output, with
    // exit 1 and the HTTP status on standard error.
    EXPECT_EQ(r.out, QStringLiteral("On request\n"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("pardex-cli delivery: the delivery-date service answered 500")))
        << r.err.toStdString();
    // The guest account is not shown.
    EXPECT_FALSE(r.err.contains(QStringLiteral("GUEST"))) << r.err.toStdString();
}

TEST(CliMessages, ASimulatorPortInUseIsRefused)
{
    ServicesSimProcess first;
    ASSERT_TRUE(first.Started());
    // A second simulator started on the first one's port must fail to listen and exit 1.
    const ProgramResult r
        = RunProgram(QString::fromUtf8(ServicesSimPath), {"--port", QString::number(first.Port())}, 60000);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot listen"))) << r.err.toStdString();
}

} // namespace
} // namespace pardex::test
