// Real key presses through the X server: xdotool types into the window as a user would. Runs on a
// virtual display (tests/support/xvfb-test.sh, registered as app_ui.XServerTyping); in the offscreen
// runs of the window tests it skips itself.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace pardex {
namespace {

// Fixture for tests that send real key events through the X server with xdotool; SetUp skips
// unless the platform is xcb and the xdotool program can be found.
class XServerTypingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X display (run through tests/support/xvfb-test.sh)";
        // findExecutable searches the PATH and gives an empty string when xdotool is absent.
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (m_xdotool.isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        // Written before the form is created, in the folder later passed to StartupOptionsIn, so
        // the form starts with product range 2.
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
    }

    // Runs xdotool with args while the window's event loop keeps running.
    void XDoTool(const QStringList& args)
    {
        QProcess process;
        process.start(m_xdotool, args);
        ASSERT_TRUE(process.waitForStarted());
        // qWaitFor keeps the Qt event loop turning while xdotool runs, so the window receives and
        // handles each key as it comes; a blocking wait would hold the events back until the end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QTest::qWait(100); // the last key's events reach the window
    }

    QString m_xdotool;
    QTemporaryDir m_dir;
};

TEST_F(XServerTypingTest, TypedInputsArriveWholeInTheBoxAndTheTitle)
{
    StartupOptions options = test::StartupOptionsIn(m_dir.path());
    options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
    MainForm form(std::move(options));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().StartupCompleted(); }, 20000));
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("EditID1"));
    auto* partNo = form.findChild<QLabel*>(QStringLiteral("LabelPartNo"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(partNo, nullptr);
    // xdotool names a window by its X window id in decimal.
    const QString window = QString::number(form.winId());
    // With --sync, xdotool returns only once the X server reports that the focus has moved.
    XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    // X focus on the window is not enough: Qt must also have given the keyboard focus to the
    // search box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));

    // Every text the box held while typing: one more character per key.
    QStringList seen;
    QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& text) { seen << text; });
    struct Case {
        const char* typed;
        const char* partNo;
    };
    for (const Case& c :
        {Case {"163489", "163489"}, Case {"8100554", "8100554"}, Case {"KVRA-32-100-KXVA-N3", "163489"}}) {
        SCOPED_TRACE(c.typed);
        // The box is cleared with keys as well, so the text changes the way a user's editing
        // changes it and the focus stays in the box.
        XDoTool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("ctrl+a"),
            QStringLiteral("BackSpace")});
        ASSERT_EQ(edit->text(), QString());
        seen.clear();
        const QString typed = QString::fromLatin1(c.typed);
        // The 100 ms between characters give the window time to handle each key before the next
        // one arrives.
        XDoTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("100"), typed});
        // For "163489" the box must pass through "1", "16", "163" and so on, one text per key, so
        // a lost, doubled or reordered key shows up as a difference.
        QStringList expected;
        for (qsizetype n = 1; n <= typed.size(); ++n)
            expected << typed.first(n);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(edit->text(), typed);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // A type code resolves too: typing "KVRA-32-100-KXVA-N3" shows part number 163489.
        EXPECT_EQ(partNo->text(), QString::fromLatin1(c.partNo));
        EXPECT_TRUE(form.windowTitle().startsWith(QString::fromLatin1(c.partNo) + QStringLiteral(" - ")))
            << form.windowTitle().toStdString();
    }
}

} // namespace
} // namespace pardex
