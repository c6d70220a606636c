/*
 * Checks the hand-over to the material overview. FindSapShortcutProgram picks a program file from
 * candidate paths, and SapShortcutArguments builds the argument list. StartSapMaterialOverview
 * starts the program through a DesktopLauncher, returning an empty string on success and a message
 * otherwise.
 */
#include "handover/SapHandoff.h"
#include "handover/Handoff.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Records each start as the program followed by its arguments; opening files and addresses always
// fails, and startWorks sets the start result.
struct StartingLauncher final : DesktopLauncher {
    QList<QStringList> started;
    bool startWorks = true;
    bool OpenFile(const QString&) override { return false; }
    bool OpenUrl(const QString&) override { return false; }
    bool StartProgram(const QString& program, const QStringList& arguments, QString*) override
    {
        started << (QStringList {program} + arguments);
        return startWorks;
    }
};

// The last candidate that exists as a file is taken; a missing path or a folder is skipped, and
// with none left the result is empty.
TEST(SapHandoff, TheLastExistingShortcutProgramIsTaken)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("x86.exe"));
    const QString second = dir.filePath(QStringLiteral("missing.exe"));
    const QString third = dir.filePath(QStringLiteral("programme.exe"));
    // Empty files are enough to make the first and third paths exist.
    for (const QString& file : {first, third}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(FindSapShortcutProgram({first, second, third}), third);
    EXPECT_EQ(FindSapShortcutProgram({first, second}), first);
    EXPECT_EQ(FindSapShortcutProgram({second, dir.path()}), QString()); // a folder is no program
}

TEST(SapHandoff, TheMaterialOverviewStartsWithOneArgumentPerParameter)
{
    // The part number is placed after MATNR= inside the -cmd argument as it stands, so its -sid=X
    // stays in that one argument and adds no option of its own. Language and SNC name pass
    // through, and the other values are fixed.
    const QStringList args = SapShortcutArguments(
        QStringLiteral("163489 -sid=X"), QStringLiteral("DE"), QStringLiteral("p:CN=D15, O=Orvex, C=DE"));
    EXPECT_EQ(args,
        (QStringList {QStringLiteral("-client=001"), QStringLiteral("-cmd=*VUZUZUZOR MATNR=163489 -sid=X"),
            QStringLiteral("-sid=D15"), QStringLiteral("-Client=001"), QStringLiteral("-language=DE"),
            QStringLiteral("-reuse=1"), QStringLiteral("-snc_name=p:CN=D15, O=Orvex, C=DE"),
            QStringLiteral("-snc_qop=9")}));

    StartingLauncher launcher;
    // With no program path the message comes back and nothing is started.
    EXPECT_EQ(StartSapMaterialOverview(launcher, QString(), args), QStringLiteral("Couldn't start SAP"));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(StartSapMaterialOverview(launcher, QStringLiteral("/opt/sap/sapshcut"), args), QString());
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.front(), QStringList {QStringLiteral("/opt/sap/sapshcut")} + args);
    launcher.startWorks = false;
    EXPECT_EQ(StartSapMaterialOverview(launcher, QStringLiteral("/opt/sap/sapshcut"), args),
        QStringLiteral("Couldn't start SAP"));
}

} // namespace
} // namespace pardex
