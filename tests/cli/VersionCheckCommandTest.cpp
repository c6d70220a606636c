// pardex-cli version --check against the services simulator: both versions printed, and the exit
// code a script acts on (0 up to date, 1 a newer version exists, 2 the check failed).

#include "support/RunProgram.h"
#include "support/ServicesSimProcess.h"
#include "support/TestPaths.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

ProgramResult Cli(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), args);
}

TEST(VersionCheckCommand, ExitCodeSaysWhetherANewerVersionExists)
{
    const struct {
        const char* announced;
        int exitCode;
        const char* verdict;
    } cases[] = {
        {"2099.01", 1, "A newer version is available: "},
        {"2023.02", 0, "This is the latest version."},
        {"2022.11", 0, "This is the latest version."},
    };
    for (const auto& c : cases) {
        // Each case starts its own simulator announcing that version, and the simulator lives only
        // for this pass of the loop.
        ServicesSimProcess sim({QStringLiteral("--latest-version"), QString::fromUtf8(c.announced)});
        ASSERT_TRUE(sim.Started());
        // The installed version is 2023.02, so only 2099.01 is newer. An equal or an older
        // announcement both count as up to date and exit 0.
        const ProgramResult r = Cli({"version", "--check", "--site", sim.BaseUrl()});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.announced << "\n" << r.err.toStdString();
        // The labels are padded so both versions start in the same column, and the verdict follows
        // directly on the next line.
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Installed version  2023.02\nLatest version     %1\n%2")
                                         .arg(QString::fromUtf8(c.announced), QString::fromUtf8(c.verdict))))
            << r.out.toStdString();

        const ProgramResult json = Cli({"version", "--check", "--json", "--site", sim.BaseUrl()});
        EXPECT_EQ(json.exitCode, c.exitCode);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        EXPECT_EQ(o.value("InstalledVersion").toString(), QStringLiteral("2023.02"));
        EXPECT_EQ(o.value("LatestVersion").toString(), QString::fromUtf8(c.announced));
        // NewerVersion must be true exactly in the cases that exit with 1.
        EXPECT_EQ(o.value("NewerVersion").toBool(), c.exitCode == 1);
    }
}

TEST(VersionCheckCommand, FailedCheckExitsWithTwo)
{
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    // From here on the simulator answers the version request with status 500.
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("status500"), QStringLiteral("version")));
    ProgramResult r = Cli({"version", "--check", "--site", sim.BaseUrl()});
    EXPECT_EQ(r.exitCode, 2);
    // Even when the check fails, the latest version line is printed, as unknown. Standard error
    // carries both the service's status and the summary message.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Latest version     unknown\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("the version service answered 500"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("unable to check for a new version"))) << r.err.toStdString();

    // A reply without a version, a service that is down, bad options.
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("malformed"), QStringLiteral("version")));
    EXPECT_EQ(Cli({"version", "--check", "--site", sim.BaseUrl()}).exitCode, 2);
    // A local port with nothing listening on it, so the connection itself fails.
    EXPECT_EQ(
        Cli({"version", "--check", "--site", QStringLiteral("http://127.0.0.1:%1/").arg(ClosedLocalPort())}).exitCode,
        2);
    // An ftp address also ends with exit 2.
    EXPECT_EQ(Cli({"version", "--check", "--site", "ftp://127.0.0.1/"}).exitCode, 2);
    // --site without --check is a usage error and also exits 2.
    r = Cli({"version", "--site", sim.BaseUrl()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--site and --time-limit go with --check"))) << r.err.toStdString();
}

} // namespace
} // namespace pardex::test
