// Inputs inside their documented ranges that would make the command-line tool work for minutes:
// huge QR pictures and typed search texts far beyond what the search box holds.

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

ProgramResult Cli(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), args);
}

TEST(InputLimits, QrPicturesLargerThanTheLimitAreRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("q.png");
    const struct {
        QStringList options;
        const char* side;
    } cases[] = {
        {{"--zoom", "100", "--version", "40", "--blur", "10"}, "18500"}, // 177 + 2 * 4 modules at zoom 100
        {{"--zoom", "100", "--version", "40", "--quiet-zone", "10", "--dotted"}, "19700"},
        {{"--zoom", "42", "--version", "40", "--quiet-zone", "10"}, "8274"},
    };
    for (const auto& c : cases) {
        const ProgramResult r = Cli(QStringList {"qr", "https://example.com/", "-o", file} + c.options);
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(
            r.err.contains(QStringLiteral("would be %1 pixels a side; at most 8192").arg(QLatin1String(c.side))))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST(InputLimits, FindTypesNoMoreThanTheSearchBoxHolds)
{
    // Just under the system's limit for one argument.
    const QString typed = QStringLiteral("KVRA-32-100-A") + QString(100000, u'X');
    const ProgramResult r = Cli({"find", "--offline", "--json", typed});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(
        QStringLiteral("the search box holds 398 characters; the remaining %1 are not typed").arg(typed.size() - 398)))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"EditID1\": \"%1\"").arg(typed.left(398))))
        << r.out.left(200).toStdString();
}

} // namespace
} // namespace pardex::test
