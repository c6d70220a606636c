// pardex-cli qr as a script uses it: the picture it writes reads back, the version it prints, the
// options, and exit code 2 for what cannot be encoded.

#include "ZbarReader.h"

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// This text is short enough that automatic version choice picks version 5, a 37 by 37 symbol, as
// the first test asserts.
const QString Url = QStringLiteral("https://www.orvex.example/de/de/a/163489/");

// Runs the built command-line program with "qr" placed before the given arguments; the result
// carries the exit code and the captured standard output and error.
ProgramResult Qr(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), QStringList {"qr"} + args);
}

TEST(QrCommand, WritesAReadablePictureAndPrintsTheVersion)
{
    QTemporaryDir dir;
    const QString square = dir.filePath("q.png");
    const QString dots = dir.filePath("dots.png");
    const QString fixed = dir.filePath("fixed.png");

    // With only the text and -o, the picture is expected to be 2 pixels per module with a 4-module
    // quiet zone on each side: (37 + 8) * 2 = 90 pixels square.
    ProgramResult r = Qr({Url, "-o", square});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("version 5\n"));
    EXPECT_EQ(QImage(square).size(), QSize((37 + 8) * 2, (37 + 8) * 2));

    // A quiet zone of 6 adds 12 modules and zoom 3 gives (37 + 12) * 3 = 147 pixels; with blur and
    // border also on, the expected side is 2 pixels more, 149.
    r = Qr({Url, "-o", dots, "--dotted", "--zoom", "3", "--quiet-zone", "6", "--blur", "1", "--border"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QImage(dots).size(), QSize((37 + 12) * 3 + 2, (37 + 12) * 3 + 2));

    // Forcing version 12 gives 4 * 12 + 17 = 65 modules, so at the expected zoom of 2 with 8
    // quiet-zone modules the width is (65 + 8) * 2 = 146.
    r = Qr({Url, "-o", fixed, "--version", "12", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value("Version").toInt(), 12);
    EXPECT_EQ(json.value("Modules").toInt(), 65);
    EXPECT_EQ(json.value("Width").toInt(), (65 + 8) * 2);
    // The fallback of -1 makes a missing "Mask" key fail this check instead of reading as mask 0.
    EXPECT_GE(json.value("Mask").toInt(-1), 0);

    // One zbarimg run reads all three files; only if that fails is each file read again alone.
    EXPECT_TRUE(AllDecode({{square, Url}, {dots, Url}, {fixed, Url}}));
}

TEST(QrCommand, BadInputExitsWithTwoAndWritesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("q.png");
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QString(1274, 'x'), "-o", file}, "too long"},
        {{"   ", "-o", file}, "empty"},
        {{Url}, "-o FILE"},
        {{"-o", file}, "TEXT"},
        {{Url, "more", "-o", file}, "one TEXT"},
        {{Url, "-o", file, "--zoom", "abc"}, "whole number"},
        {{Url, "-o", file, "--zoom", "0"}, "between 1 and 100"},
        {{Url, "-o", file, "--quiet-zone", "11"}, "between 0 and 10"},
        {{Url, "-o", file, "--version", "41"}, "between 1 and 40"},
        {{Url, "-o", file, "--blur", "-1"}, "between 0 and 10"},
        {{Url, "-o", file, "--no-such-option"}, "no-such-option"},
    };
    // Every case reuses the same output path, so the file must still be absent after each run for
    // the last check to hold.
    for (const auto& c : cases) {
        const ProgramResult r = Qr(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << c.message;
    }
    // The longest text that fits is fine.
    const ProgramResult r = Qr({QString(1273, 'x'), "-o", file});
    // 1273 one-byte characters fill version 40, exactly one less than the first bad case, which
    // must fail as too long.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("version 40\n"));
}

TEST(QrCommand, UnwritableFileIsReported)
{
    // Saving into a folder that does not exist fails, and that failure gives exit code 2 like bad
    // input does.
    const ProgramResult r = Qr({Url, "-o", "/nonexistent-folder/q.png"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QLatin1String("cannot write"))) << r.err.toStdString();
}

} // namespace
} // namespace pardex::test
