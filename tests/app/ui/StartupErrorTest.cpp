// A catalogue that cannot be used ends the start-up with one message and exit code 2, never with
// an uncaught exception.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace pardex {
namespace {

// Fixture for both tests: the fixture catalogue is written first and its SORTTYPE_ table is then
// replaced. gtest builds a new fixture for each test, so every test gets its own temporary folder.
class StartupErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This must run before the table is rewritten, or writing the fixture catalogue would put
        // its own SORTTYPE_ file back over the bad one.
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(Catalogue()));
        // A sort type that is not a number: read only when the product model is built.
        QFile sortType(QDir(Catalogue()).filePath(QStringLiteral("SORTTYPE_.txt")));
        // Truncate drops the fixture's version of the file completely, so the table read at
        // start-up holds only the rows written below.
        ASSERT_TRUE(sortType.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sortType.write(test::EncodeFixtureTable(test::FixtureEncoding::Utf8Bom,
            {QStringLiteral("SORTTYPE_"), QStringLiteral("3"), QStringLiteral("x1"), QStringLiteral("2"),
                QStringLiteral("4")}));
    }
    QString Catalogue() const { return m_dir.filePath(QStringLiteral("catalogue")); }

    QTemporaryDir m_dir;
};

TEST_F(StartupErrorTest, TheWindowReportsABadTableInsteadOfAborting)
{
    const QString settings = m_dir.filePath(QStringLiteral("Pardex.ini"));
    StartupOptions options;
    options.CatalogueDir = Catalogue();
    options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
    options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
    options.Store = PreferenceStore::OpenFile(settings);
    options.Online = false;
    MainForm form(std::move(options));
    // The spy is connected before show() so that a failure emitted while the window is first shown
    // is still counted.
    QSignalSpy failed(&form, &MainForm::StartupFailed);
    form.show();
    // If no signal arrives within 20 s the test stops here, before the spy's first emission is
    // read.
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QStringLiteral("SORTTYPE_")))
        << qPrintable(failed.at(0).at(0).toString());
    EXPECT_FALSE(form.State().StartupCompleted());
    // Activating the window again does not start again.
    EXPECT_FALSE(form.RunFirstActivation());
    // Processes events for 50 ms so that a second emission, if one were queued, would show up in
    // the count.
    QTest::qWait(50);
    EXPECT_EQ(failed.count(), 1);
    // Closing the window leaves the stored preferences as they were.
    const auto bytes = [&] {
        QFile file(settings);
        // A settings file that was never written reads as empty, so the comparison also holds when
        // start-up stored nothing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Read before close() so that anything written on closing shows up as a difference.
    const QByteArray before = bytes();
    form.close();
    EXPECT_EQ(bytes(), before);
}

TEST_F(StartupErrorTest, TheProgramExitsWithCodeTwoAndSaysWhy)
{
    struct Case {
        const char* name;
        QString catalogue;
        const char* mentions;
    };
    // One catalogue exists but has a bad table and the other folder does not exist; each case
    // names a word that standard error must contain.
    const Case cases[] = {
        {"bad table", Catalogue(), "SORTTYPE_"},
        {"no such folder", m_dir.filePath(QStringLiteral("missing")), "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the built program as a separate process, so the exit code is the real process exit
        // code.
        const test::ProgramResult result = test::RunProgram(QStringLiteral(PARDEX_PROGRAM_PATH),
            {QStringLiteral("--catalogue-dir"), c.catalogue, QStringLiteral("--startup-report")});
        EXPECT_EQ(result.exitCode, 2) << qPrintable(result.err);
        EXPECT_TRUE(result.err.contains(QStringLiteral("cannot start"))) << qPrintable(result.err);
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.mentions))) << qPrintable(result.err);
    }
}

} // namespace
} // namespace pardex
