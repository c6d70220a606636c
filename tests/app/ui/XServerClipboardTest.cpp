// Copies through the X server's CLIPBOARD: xclip copies as another program does, the window shows
// the product and, with a copy-back choice, leaves its own text on the clipboard without reading
// it again. Runs on a virtual display (tests/support/xvfb-test.sh, registered as
// app_ui.XServerClipboard); in the offscreen runs of the window tests it skips itself.

#include "app/AppFixture.h"
#include "app/MainFormFeatures.h"
#include "app/ui/ClipboardBar.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace pardex {
namespace {

class XServerClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X display (run through tests/support/xvfb-test.sh)";
        m_xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        if (m_xclip.isEmpty())
            GTEST_SKIP() << "xclip is not installed";
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        const QString customer = m_dir.filePath(QStringLiteral("customer"));
        ASSERT_TRUE(QDir().mkpath(customer));
        QFile keys(QDir(customer).filePath(QStringLiteral("AdditionalSearchkey.txt")));
        ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
        keys.write("[Settings]\nAdditionalSearchDescription=Plant material no.\n"
                   "[Additional_SearchKey]\n9100002=8100554\n");
        keys.close();
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
    }

    // Another program copies text: xclip takes CLIPBOARD and serves it from the background.
    void Copy(const QByteArray& text)
    {
        QProcess xclip;
        xclip.start(m_xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        ASSERT_TRUE(xclip.waitForStarted());
        xclip.write(text);
        xclip.closeWriteChannel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 20000));
        ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    }

    QString m_xclip;
    QTemporaryDir m_dir;
};

TEST_F(XServerClipboardTest, CopiedNumbersShowTheirProductsAndTheCopyBackIsNotReadAgain)
{
    StartupOptions options = test::StartupOptionsIn(m_dir.path());
    options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
    options.CustomerDir = m_dir.filePath(QStringLiteral("customer"));
    MainForm form(std::move(options));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().StartupCompleted(); }, 20000));
    auto* bar = form.findChild<ClipboardBar*>();
    ASSERT_NE(bar, nullptr);
    int reads = 0;
    bar->Features().SetClipboardReader([&reads] {
        ++reads;
        return ReadSystemClipboardText();
    });

    struct Case {
        const char* copied;
        const char* partNo;
    };
    // Each copy shows another product than the one before, so that every one is seen to arrive.
    for (const Case& c : {Case {" 0163489 ", "163489"}, Case {"9100002", "8100554"}, Case {"12\t163489", "163489"},
             Case {"(8100554)", "8100554"}}) {
        SCOPED_TRACE(c.copied);
        const int before = reads;
        Copy(c.copied);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return reads > before && form.State().Detail().LabelPartNo == QLatin1String(c.partNo); }, 10000))
            << "shown: " << form.State().Detail().LabelPartNo.toStdString();
        EXPECT_TRUE(form.windowTitle().startsWith(QLatin1String(c.partNo) + QStringLiteral(" - ")))
            << form.windowTitle().toStdString();
    }
    EXPECT_EQ(form.State().CustomerNumberIndex(), 0); // the customer number's key is chosen in the box

    // The user chooses the copy-back "PartNo + Type" in the monitor's menu.
    auto* menu = form.findChild<QMenu*>(QStringLiteral("PopupMenuActionOnClipboard"));
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
    auto* partNoType = menu->findChild<QAction*>(QStringLiteral("CB_PartNoType"));
    ASSERT_NE(partNoType, nullptr);
    partNoType->trigger();
    // The actions run at most once a second: the monitor arms them again on its timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->Features().Monitor().ActionsArmed(); }, 5000));

    const int before = reads;
    Copy("12\t163489");
    QClipboard* clipboard = QGuiApplication::clipboard();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return clipboard->text() == QStringLiteral("163489\tKVRA-32-100-KXVA-N3"); }, 10000))
        << clipboard->text().toStdString();
    EXPECT_EQ(form.State().Detail().LabelPartNo, "163489");
    // The program's own copy is not taken as a new copy: no second read follows.
    EXPECT_FALSE(QTest::qWaitFor([&] { return reads > before + 1; }, 500));
    EXPECT_EQ(reads, before + 1);
}

} // namespace
} // namespace pardex
