// The version check as a user meets it, against the services simulator: the new-version dialog
// comes up after the start without holding up the window, its update button (pressed from the
// keyboard) replaces a copy of the program with the signed update, a tampered update is refused
// with the copy unchanged, and the manual check says what it found.

#include "WindowKeys.h"
#include "app/AppFixture.h"
#include "app/Version.h"
#include "app/ui/MainForm.h"
#include "app/ui/NewVersionDialog.h"
#include "app/ui/UpdateCheckWiring.h"
#include "base/PreferenceStore.h"
#include "services/DemoServices.h"
#include "support/ServicesSimProcess.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace pardex {
namespace {

using test::ServicesSimProcess;

// A small shell script as the installed copy, so its executable bit means something; its bytes are
// later compared with the replaced file and the backup.
const QByteArray InstalledBytes = QByteArrayLiteral("#!/bin/sh\necho installed\n");

// A file that cannot be opened reads as an empty array, so a missing file makes a comparison fail
// instead of throwing.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UpdateCheckUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SiteSettings is global; it is saved here and restored in TearDown because Open() points
        // it at the simulator.
        m_savedSite = SiteSettings::Current();
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
        QFile program(ProgramPath());
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(InstalledBytes);
        program.close();
        // Owner read, write and execute only; the update test later checks that the replaced file
        // is executable again.
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void TearDown() override
    {
        // The window is destroyed before the site settings are restored, so it never runs with the
        // restored settings.
        m_form.reset();
        SiteSettings::Set(m_savedSite);
    }

    QString ProgramFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    QString ProgramPath() const { return m_dir.filePath(QStringLiteral("program/pardex")); }
    QString StorePath() const { return m_dir.filePath(QStringLiteral("Pardex.ini")); }
    // The update file stored next to the simulator executable; the test compares the replaced
    // program with these bytes.
    static QString SimUpdate()
    {
        return QFileInfo(QString::fromUtf8(test::ServicesSimPath)).dir().filePath(QStringLiteral("update/Pardex"));
    }

    // The main window on the simulator's site, with the copy of the program as the running one.
    void Open(const ServicesSimProcess& sim, bool online = true)
    {
        // The site is pointed at the simulator's local port, and the update key used is the demo
        // key for that simulator.
        SiteSettings site = PointSiteAtLocalServices(m_savedSite, sim.Port());
        site.UpdatePublicKey = DemoUpdateKey(QString::fromUtf8(test::ServicesSimPath));
        SiteSettings::Set(site);
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = ProgramFolder();
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(StorePath());
        options.Online = online;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->State().StartupCompleted(); }, 20000));

        // The update context is replaced after start-up: the copy in the temporary folder becomes
        // the executable, and Dealer is set to null.
        UpdateCheckContext context = ProgramUpdateContext(m_form->State());
        context.ExecutablePath = ProgramPath();
        context.Dealer = nullptr;
        m_form->UpdateCheck().SetContext(context);
        SelfUpdateHooks hooks;
        // The start hook records which program would be launched and reports success without
        // launching it; the end hook only counts calls.
        hooks.Start = [this](const QString& program, const QStringList&) {
            m_started << program;
            return true;
        };
        m_form->UpdateCheck().SetUpdateHooks(hooks, [this] { ++m_ended; });
    }

    NewVersionDialog* VisibleDialog() const
    {
        auto* dialog = m_form->findChild<NewVersionDialog*>(QStringLiteral("NewVersiondialog"));
        // A dialog that exists but is hidden counts as none, so a closed dialog left as a child
        // does not satisfy the tests.
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    QString DialogText(const char* name) const
    {
        NewVersionDialog* dialog = VisibleDialog();
        auto* label = dialog ? dialog->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
        // A missing dialog or label yields a placeholder naming the label, so a failed comparison
        // shows what was absent.
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    bool DialogWidgetVisible(const char* name) const
    {
        NewVersionDialog* dialog = VisibleDialog();
        auto* widget = dialog ? dialog->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
        return widget && widget->isVisible();
    }

    // Whether the widget of that name has the keyboard focus (waited for a while).
    static bool FocusOn(const char* name)
    {
        // Polls for up to 5 s, since focus moves only after the window system has processed the
        // activation.
        return QTest::qWaitFor(
            [name] {
                return QApplication::focusWidget()
                    && QApplication::focusWidget()->objectName() == QString::fromLatin1(name);
            },
            5000);
    }

    // Runs the manual check and answers its message boxes with Return; their texts in order.
    QStringList CheckNowAnswering()
    {
        QStringList texts;
        // The 20 ms timer keeps firing while the manual check's message boxes are open, which is
        // how each box gets answered.
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Other modal widgets are left alone; only the version check's own message box is
            // answered.
            if (box == nullptr || box->objectName() != QStringLiteral("VersionCheckMessage") || !box->isVisible())
                return;
            // The box's OK button takes the key once the box has the focus (the window system
            // of the offscreen platform activates no window by itself).
            if (QApplication::focusWidget() == nullptr || !box->isAncestorOf(QApplication::focusWidget())) {
                box->activateWindow();
                return;
            }
            // The text is recorded only once focus is inside the box, and Return then closes it,
            // so each box is recorded once.
            texts << box->text();
            // Return closes the box on its press; the release goes nowhere then.
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
        });
        timer.start();
        // The texts are collected while CheckNow() runs; the local timer is destroyed on return
        // and stops polling.
        m_form->UpdateCheck().CheckNow();
        return texts;
    }

    QTemporaryDir m_dir;
    SiteSettings m_savedSite;
    std::unique_ptr<MainForm> m_form;
    QStringList m_started;
    int m_ended = 0;
};

TEST_F(UpdateCheckUiTest, NewVersionDialogAfterStartAndTheUpdateReplacesTheProgram)
{
    // 2099.01 is newer than the installed version, so the check must offer an update.
    ServicesSimProcess sim({QStringLiteral("--latest-version"), QStringLiteral("2099.01")});
    ASSERT_TRUE(sim.Started());
    Open(sim);

    // The query runs on its own thread: the window is back at once, the dialog comes later.
    ASSERT_TRUE(m_form->UpdateCheck().StartAutomaticCheck());
    // Right after StartAutomaticCheck() returns there is no dialog yet, but today's date is
    // already stored as the last check.
    EXPECT_EQ(VisibleDialog(), nullptr);
    EXPECT_EQ(PreferenceStore::OpenFile(StorePath())->ReadPreference(QStringLiteral("LastUpdateChecked"), QDate()),
        QDate::currentDate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return VisibleDialog() != nullptr; }, 15000));
    EXPECT_EQ(DialogText("LabelVAlt"), QStringLiteral("Pardex V. ") + ProgramVersion());
    EXPECT_EQ(DialogText("LabelVNeu"), QStringLiteral("Pardex V. 2099.01"));
    EXPECT_TRUE(DialogWidgetVisible("BtnAutoUpdate"));
    EXPECT_FALSE(DialogWidgetVisible("PanelManual"));
    // Exactly one request to the version service, so showing the dialog triggers no second query.
    EXPECT_EQ(sim.RequestsTo(QStringLiteral("version")).size(), 1);

    // Space on the focused update button.
    ASSERT_TRUE(FocusOn("BtnAutoUpdate"));
    test::PressKey(Qt::Key_Space);
    // Pressing the button calls the end hook once and starts the replaced program once; the old
    // bytes are kept as pardex.old.
    EXPECT_EQ(m_ended, 1);
    EXPECT_EQ(m_started, QStringList {ProgramPath()});
    EXPECT_EQ(ReadAll(ProgramPath()), ReadAll(SimUpdate()));
    EXPECT_EQ(ReadAll(ProgramFolder() + QStringLiteral("/pardex.old")), InstalledBytes);
    EXPECT_TRUE(QFileInfo(ProgramPath()).isExecutable());
}

TEST_F(UpdateCheckUiTest, TamperedUpdateIsRefusedAndTheProgramStaysAsItWas)
{
    ServicesSimProcess sim(
        {QStringLiteral("--latest-version"), QStringLiteral("2099.01"), QStringLiteral("--tampered-update")});
    ASSERT_TRUE(sim.Started());
    Open(sim);
    ASSERT_TRUE(m_form->UpdateCheck().StartAutomaticCheck());
    ASSERT_TRUE(QTest::qWaitFor([&] { return VisibleDialog() != nullptr; }, 15000));
    ASSERT_TRUE(FocusOn("BtnAutoUpdate"));
    test::PressKey(Qt::Key_Space);

    // With a tampered update neither hook runs, and the folder holds only the original pardex
    // file: no download and no pardex.old is left behind.
    EXPECT_EQ(m_ended, 0);
    EXPECT_TRUE(m_started.isEmpty());
    EXPECT_EQ(ReadAll(ProgramPath()), InstalledBytes);
    EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("pardex")});
    ASSERT_NE(VisibleDialog(), nullptr);
    EXPECT_TRUE(DialogText("LabelUpdateMessage").contains(QStringLiteral(" was refused and deleted: ")))
        << DialogText("LabelUpdateMessage").toStdString();
    EXPECT_FALSE(DialogWidgetVisible("BtnAutoUpdate"));
    EXPECT_TRUE(DialogWidgetVisible("PanelManual"));
}

TEST_F(UpdateCheckUiTest, AutomaticCheckEveryOtherDayAndTheManualCheck)
{
    // The simulator reports the installed version as the latest, so the manual check finds the
    // program up to date.
    ServicesSimProcess sim({QStringLiteral("--latest-version"), ProgramVersion()});
    ASSERT_TRUE(sim.Started());
    // A last check two days ago is stored before the window opens; with this date the automatic
    // check reports that it did not start.
    PreferenceStore::OpenFile(StorePath())
        ->WritePreference(QStringLiteral("LastUpdateChecked"), QDate::currentDate().addDays(-2));
    Open(sim);
    EXPECT_FALSE(m_form->UpdateCheck().StartAutomaticCheck());

    // Up to date: program string 41 and the installed version.
    EXPECT_EQ(CheckNowAnswering(),
        QStringList {m_form->State().Language().ProgramString(41) + QStringLiteral(" Pardex V. ") + ProgramVersion()});
    // The service fails.
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("status500"), QStringLiteral("version")));
    EXPECT_EQ(CheckNowAnswering(), QStringList {QStringLiteral("Sorry, unable to check for new version online.")});
    EXPECT_EQ(VisibleDialog(), nullptr);
}

TEST_F(UpdateCheckUiTest, ManualCheckOfflineAndWithANewerVersion)
{
    {
        ServicesSimProcess sim({QStringLiteral("--latest-version"), QStringLiteral("2099.01")});
        ASSERT_TRUE(sim.Started());
        // Offline, the check shows two messages and sends no request to the simulator.
        Open(sim, /*online=*/false);
        EXPECT_EQ(CheckNowAnswering(),
            QStringList({QStringLiteral("Sorry, seems you are not connected to the internet."),
                QStringLiteral("Sorry, unable to check for new version online.")}));
        EXPECT_TRUE(sim.RequestsTo(QStringLiteral("version")).isEmpty());

        // The context is switched to online without reopening the window; this time no message box
        // appears and the dialog shows the new version.
        UpdateCheckContext online = ProgramUpdateContext(m_form->State());
        online.ExecutablePath = ProgramPath();
        online.Online = true;
        m_form->UpdateCheck().SetContext(online);
        EXPECT_TRUE(CheckNowAnswering().isEmpty());
        ASSERT_NE(VisibleDialog(), nullptr);
        EXPECT_EQ(DialogText("LabelVNeu"), QStringLiteral("Pardex V. 2099.01"));
    }
}

} // namespace
} // namespace pardex

namespace pardex {
namespace {

TEST_F(UpdateCheckUiTest, SettingsDialogButtonRunsTheManualCheck)
{
    ServicesSimProcess sim({QStringLiteral("--latest-version"), QStringLiteral("2099.01")});
    ASSERT_TRUE(sim.Started());
    Open(sim);
    // Focus is put on the search box, so Ctrl+Comma reaches the main window and opens the settings
    // dialog.
    m_form->findChild<QWidget*>(QStringLiteral("EditID1"))->setFocus();
    bool opened = false;
    // A zero-delay timer fires once the event loop runs again, which happens inside the settings
    // dialog's modal loop; if the dialog is not visible by then, opened stays false.
    QTimer::singleShot(0, m_form.get(), [&] {
        auto* settings = m_form->findChild<QDialog*>(QStringLiteral("Settings"));
        if (!settings || !settings->isVisible())
            return;
        opened = true;
        auto* button = settings->findChild<QPushButton*>(QStringLiteral("ButtonCheckforNewVersion"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // The dialog opens over the settings dialog, modal to it.
        NewVersionDialog* dialog = VisibleDialog();
        ASSERT_NE(dialog, nullptr);
        // The new-version dialog belongs to the settings dialog, so it is modal to that dialog and
        // not to the main window.
        EXPECT_EQ(dialog->parentWidget(), settings);
        EXPECT_EQ(DialogText("LabelVNeu"), QStringLiteral("Pardex V. 2099.01"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
        EXPECT_EQ(VisibleDialog(), nullptr);
        // Accepting the settings dialog ends its modal loop, so keyClick() returns and the checks
        // below run.
        settings->accept();
    });
    QTest::keyClick(test::KeyTarget(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(opened);
    // Exactly one version request, the one from the settings button; Open() with the default
    // online setting does not query by itself.
    EXPECT_EQ(sim.RequestsTo(QStringLiteral("version")).size(), 1);
}

} // namespace
} // namespace pardex
