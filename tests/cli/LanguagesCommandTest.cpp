// pardex-cli languages: the language list as scripts see it.

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Runs the CLI's languages subcommand with the given extra arguments under the given LC_ALL
// locale. It drops PARDEX_CATALOGUE_DIR from the inherited environment, so the run reads the
// catalogue the tool finds by itself unless an argument names a folder. A run still going after 60
// seconds is killed, and the function returns a default-constructed ProgramResult.
ProgramResult Languages(const QStringList& args, const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL picks the default language that the text output reports: de_AT.UTF-8 gives position 5
    // and C.UTF-8 gives position 10.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.remove(QStringLiteral("PARDEX_CATALOGUE_DIR"));
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(CliPath), QStringList {QStringLiteral("languages")} + args);
    ProgramResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        // This second wait reaps the killed process before the function returns.
        process.waitForFinished();
        return result;
    }
    // A crashed run reports -1 instead of the exit code of the dead process, so a crash never
    // counts as a clean exit 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

TEST(LanguagesCommand, JsonListsEveryLanguageWithItsSettings)
{
    const ProgramResult r = Languages({"--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
    // The list holds 65 entries, and each entry's position equals its index in the array.
    ASSERT_EQ(list.size(), 65);
    for (int k = 0; k < 65; ++k) {
        const QJsonObject entry = list[k].toObject();
        // QJsonObject::keys() returns the keys in sorted order, with upper case before lower case.
        // The expected list is therefore alphabetical, whatever order the tool writes them in.
        EXPECT_EQ(entry.keys(), QStringList({"LocalePath", "SalesCode", "block", "name", "position"})) << k;
        EXPECT_EQ(entry.value("position").toInt(-1), k);
        EXPECT_FALSE(entry.value("name").toString().isEmpty()) << k;
    }
    // The rows are spot checks chosen for their edge cases: a sales code of just "-", blocks 98
    // and 99, and right-to-left and CJK names. Names must match exactly, including a plain hyphen
    // in "CA - Català" where the others have an en dash.
    const struct {
        int position;
        const char* name;
        int block;
        const char* salesCode;
        const char* localePath;
    } rows[] = {
        {0, "AR – العربية", 4, "-", "en-jo_jo"},
        {2, "CA - Català", 98, "ESES", "es_es"},
        {5, "DE – Deutsch AT", 3, "DEAT", "de-at_at"},
        {25, "ET – Eesti", 99, "ENFI", "et_ee"},
        {63, "ZH – 繁體中文 HK", 25, "ZHTW", "zh-cn_hk"},
    };
    for (const auto& row : rows) {
        const QJsonObject entry = list[row.position].toObject();
        EXPECT_EQ(entry.value("name").toString(), QString::fromUtf8(row.name));
        EXPECT_EQ(entry.value("block").toInt(), row.block);
        EXPECT_EQ(entry.value("SalesCode").toString(), QString::fromUtf8(row.salesCode));
        EXPECT_EQ(entry.value("LocalePath").toString(), QString::fromUtf8(row.localePath));
    }
}

TEST(LanguagesCommand, TextListsEveryLanguageAndTheDefault)
{
    const ProgramResult r = Languages({}, QStringLiteral("de_AT.UTF-8"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n');
    ASSERT_GE(lines.size(), 67);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Pos")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("AR – العربية")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("CA - Català")) && lines[3].contains(QStringLiteral("98")));
    EXPECT_TRUE(lines[65].contains(QStringLiteral("ZH – 简体中文 SG")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Default language: 5 (DE – Deutsch AT)"))) << r.out.toStdString();

    // With the default locale argument (C.UTF-8), the default language falls back to position 10.
    const ProgramResult c = Languages({});
    EXPECT_TRUE(c.out.contains(QStringLiteral("Default language: 10 (EN – English GB)"))) << c.out.toStdString();
}

TEST(LanguagesCommand, ReadsAMakersReleaseFromACatalogueFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file starts with a UTF-8 byte-order mark and holds 65 blocks of 12 CRLF-separated lines.
    // Every block has block 4 except position 7, which has 98.
    QByteArray bytes("\xEF\xBB\xBF");
    for (int k = 0; k < 65; ++k) {
        const QStringList block {QStringLiteral("Sprache %1").arg(k), "==", k == 7 ? "98" : "4", "XXYY", "xx_yy",
            "xx_yy", "xx", "xx", "orvex.example/xx", "hint", "length", "stroke"};
        bytes += block.join("\r\n").toUtf8() + "\r\n";
    }
    QFile file(dir.filePath("programstrings.txt")); // any case, any extension
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const ProgramResult r = Languages({"--json", "--catalogue-dir", dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
    ASSERT_EQ(list.size(), 65);
    EXPECT_EQ(list[7].toObject().value("name").toString(), QStringLiteral("Sprache 7"));
    EXPECT_EQ(list[7].toObject().value("block").toInt(), 98);
    // The fourth line of each block becomes SalesCode and the third becomes block. So "98" at
    // position 7 shows up as block 98, and "XXYY" at position 8 as SalesCode.
    EXPECT_EQ(list[8].toObject().value("SalesCode").toString(), QStringLiteral("XXYY"));

    QTemporaryDir empty;
    // An empty folder has no ProgramStrings file. The run exits 2 and names the file it looked
    // for, while the lower-case file above was accepted.
    const ProgramResult missing = Languages({"--catalogue-dir", empty.path()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("ProgramStrings"))) << missing.err.toStdString();
}

TEST(LanguagesCommand, HelpAndBadInput)
{
    // --help exits 0. A stray positional argument and an unknown option are both usage faults and
    // exit 2.
    EXPECT_EQ(Languages({"--help"}).exitCode, 0);
    EXPECT_EQ(Languages({"extra"}).exitCode, 2);
    EXPECT_EQ(Languages({"--no-such-option"}).exitCode, 2);
}

} // namespace
} // namespace pardex::test
