/*
 * Tests that StartupReport writes one line per ended phase plus a total with peak memory, and that
 * its static process-wide measures return plausible values.
 */
#include "app/StartupReport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(StartupReport, OneLinePerPhaseAndATotal)
{
    StartupReport report;
    report.EndPhase("create");
    report.EndPhase("first-activation");
    // Two phases give three lines. The patterns require whole milliseconds, and megabytes with one
    // decimal.
    const QStringList lines = report.Text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QRegularExpression("^phase create \\d+ ms$").match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^phase first-activation \\d+ ms$").match(lines[1]).hasMatch());
    EXPECT_TRUE(QRegularExpression("^total \\d+ ms, peak \\d+\\.\\d MB$").match(lines[2]).hasMatch())
        << lines[2].toStdString();
    // The phases add up to the total minus the time before the report was created.
    EXPECT_LE(report.Phases()[0].Milliseconds + report.Phases()[1].Milliseconds, report.TotalMilliseconds());
    // Both are static, so they measure the running test process rather than this report.
    EXPECT_GT(StartupReport::PeakMegabytes(), 1.0);
    EXPECT_GE(StartupReport::MillisecondsSinceProcessStart(), 0);
}

} // namespace
} // namespace pardex
