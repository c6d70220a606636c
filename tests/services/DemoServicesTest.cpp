// The demo mode's services: finding the simulator and the demo customer data, starting and
// stopping the simulator, and the site settings pointed at it.

#include "services/DemoServices.h"
#include "catalogue/LanguageState.h"
#include "services/HttpClient.h"
#include "services/WebServices.h"
#include "support/TestPaths.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pardex;

namespace {

// Writes a shell script that always exits with 3 and makes it executable by its owner only. An
// ASSERT inside this void helper returns only from the helper, so the calling test goes on.
void MakeProgram(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 3\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(DemoServicesTest, FindsTheSimulatorBesideTheProgramOrInTheBuildTree)
{
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("bin/pardex-services-sim"));
    const QString built = dir.filePath(QStringLiteral("build/tools/services-sim/pardex-services-sim"));
    MakeProgram(installed);
    MakeProgram(built);
    QDir().mkpath(dir.filePath(QStringLiteral("build/src")));

    // Results are compared as canonical paths so that symlinks in the temporary folder do not
    // cause false mismatches. From bin the simulator is found beside the program; from build/src
    // it is found under build/tools/services-sim.
    EXPECT_EQ(FindServicesSimulator(dir.filePath(QStringLiteral("bin"))), QFileInfo(installed).canonicalFilePath());
    EXPECT_EQ(FindServicesSimulator(dir.filePath(QStringLiteral("build/src"))), QFileInfo(built).canonicalFilePath());

    // A file that is not executable is no program.
    QFile::setPermissions(installed, QFile::ReadOwner | QFile::WriteOwner);
    // This only checks that the file is no longer chosen once its execute bit is removed; it may
    // still find the build-tree copy or nothing.
    EXPECT_NE(FindServicesSimulator(dir.filePath(QStringLiteral("bin"))), QFileInfo(installed).canonicalFilePath());
}

TEST(DemoServicesTest, FindsTheDemoCustomerDataAboveTheProgram)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("build/release/src"));
    QDir().mkpath(program);
    // No data/demo-customer folder exists yet, so the result is an empty string even though a
    // second folder is given.
    EXPECT_EQ(FindDemoCustomerFolder(program, dir.filePath(QStringLiteral("build"))), QString());

    const QString demo = dir.filePath(QStringLiteral("data/demo-customer"));
    QDir().mkpath(demo);
    // The search goes upward from build/release/src and reaches data/demo-customer two levels
    // above build, with no second folder needed.
    EXPECT_EQ(FindDemoCustomerFolder(program, QString()), QFileInfo(demo).canonicalFilePath());

    // Elsewhere installed: the current folder's.
    QTemporaryDir other;
    // The program folder has no demo data above it, so the folder is found through the second
    // argument, dir.path().
    EXPECT_EQ(FindDemoCustomerFolder(other.path(), dir.path()), QFileInfo(demo).canonicalFilePath());
}

TEST(DemoServicesTest, SiteSettingsPointAtTheSimulator)
{
    const SiteSettings site = PointSiteAtLocalServices(SiteSettings {}, 4711);
    EXPECT_EQ(site.PricingServiceUrl, QStringLiteral("http://127.0.0.1:4711/pricing/deliverydate"));
    // Only the service address is moved to the simulator; the file server base stays at its
    // default.
    EXPECT_EQ(site.FileServerBase, SiteSettings {}.FileServerBase); // not a service of the simulator

    // Every language addresses it, the Chinese one (position 61) included, HTTPS forced or not.
    for (int position : {10, 61}) {
        const LanguageValues values = DeriveLanguageValues(ProgramStrings(), position, site, true, QDate(2023, 2, 15));
        EXPECT_EQ(values.SiteBase, QStringLiteral("http://127.0.0.1:4711/")) << position;
    }
    // With default site settings and the same arguments the base is https, so the local http
    // address must come from PointSiteAtLocalServices.
    EXPECT_TRUE(DeriveLanguageValues(ProgramStrings(), 10, SiteSettings {}, true, QDate(2023, 2, 15))
                    .SiteBase.startsWith(QStringLiteral("https://")));
}

TEST(DemoServicesTest, StartsAndStopsTheSimulator)
{
    LocalServicesSimulator simulator;
    QString error;
    ASSERT_TRUE(simulator.Start(QString::fromUtf8(test::ServicesSimPath), error)) << qPrintable(error);
    EXPECT_TRUE(simulator.Running());
    EXPECT_GT(simulator.Port(), 0);

    ServiceContext context = ServiceContext::FromSite(SiteSettings {}, simulator.SiteBase());
    // The order number C80000023 translating to 80000023 shows that the context built from
    // SiteBase reaches the running simulator.
    EXPECT_EQ(PartNoForOrderId(context, QStringLiteral("C80000023")), QStringLiteral("80000023"));

    // The health address is built while the simulator is still running, before Stop.
    const QString health = simulator.SiteBase() + QStringLiteral("health");
    simulator.Stop();
    EXPECT_FALSE(simulator.Running());
    HttpOptions quick;
    quick.ConnectTimeout = std::chrono::milliseconds(2000);
    // The 2000 ms connect timeout keeps the check short; status 0 means no answer came from the
    // stopped simulator.
    EXPECT_EQ(HttpGetSync(health, {}, quick).Status, 0);
}

TEST(DemoServicesTest, ASimulatorThatCannotStartIsReported)
{
    QTemporaryDir dir;
    LocalServicesSimulator simulator;
    QString error;
    EXPECT_FALSE(simulator.Start(dir.filePath(QStringLiteral("missing")), error));
    EXPECT_FALSE(error.isEmpty());

    const QString failing = dir.filePath(QStringLiteral("failing"));
    MakeProgram(failing);
    error.clear();
    // The script exits with 3 within the 10-second limit, so Start must report that exit code in
    // its error and leave Running false.
    EXPECT_FALSE(simulator.Start(failing, error, {}, std::chrono::seconds(10)));
    EXPECT_TRUE(error.contains(QStringLiteral("exit code 3"))) << qPrintable(error);
    EXPECT_FALSE(simulator.Running());
}
