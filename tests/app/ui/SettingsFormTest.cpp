/*
 * Drives the settings dialog of a freshly opened MainForm from inside the dialog's own event loop.
 * WithDialog queues a zero-time callback, then triggers the opener (Ctrl+comma or the settings
 * button). The callback finds the visible "Settings" dialog, runs the checks, and accepts the
 * dialog if it is still open. Tests then reopen a form on the same ini file to see which choices
 * apply at once and which wait for a restart. The browser test swaps the shared LinkOpener's
 * launcher and browser list for recording ones and resets them at its end.
 */
#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "catalogue/Language.h"
#include "handover/LinkOpener.h"
#include "platform/WindowsLanguage.h"
#include "support/RecordingLauncher.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

namespace pardex {
namespace {

class SettingsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
    }

    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        // Waits up to 20 seconds for startup; on timeout the failure is reported and the form is
        // still returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        return form;
    }

    // Runs inDialog while the settings dialog that open() opens is shown; false when none opened.
    static bool WithDialog(
        MainForm& form, const std::function<void()>& open, const std::function<void(QDialog&)>& inDialog)
    {
        bool opened = false;
        // opened can only be true on return if the dialog ran while open() was still running. The
        // shot is parented to the form, so it is dropped if the form goes away first.
        QTimer::singleShot(0, &form, [&] {
            auto* dialog = form.findChild<QDialog*>(QStringLiteral("Settings"));
            // A Settings dialog that exists but is hidden counts as not opened.
            if (!dialog || !dialog->isVisible())
                return;
            opened = true;
            inDialog(*dialog);
            // A dialog still open after inDialog is accepted to end its loop. One already closed
            // by OK or reject is left as it is.
            if (dialog->isVisible())
                dialog->accept();
        });
        open();
        return opened;
    }

    // A click on a check box's or radio button's indicator, where a user aims.
    static void Click(QAbstractButton* button)
    {
        // gtest's ASSERT leaves only this helper on null; the calling test goes on.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    template <typename T> static T* Child(QWidget& parent, const char* name)
    {
        T* child = parent.findChild<T*>(QString::fromLatin1(name));
        // A missing child is reported with its object name.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsFormTest, RangeHintLanguageOverrideAndStayOnTopAcrossARestart)
{
    // Picks a language other than the system's: German, or Russian when the system already is
    // German, so the fall-back after the restart is visible.
    const int systemLanguage = DefaultLanguageIndex({}, UserWindowsLanguageAbbreviation());
    const int picked
        = systemLanguage == LanguagePosition::German ? LanguagePosition::Russian : LanguagePosition::German;
    {
        auto form = Open();
        // The language box stores its language as the start-up language.
        Child<QComboBox>(*form, "LanguageCB")->setCurrentIndex(picked);
        Child<QLineEdit>(*form, "EditID1")->setFocus();
        const bool opened = WithDialog(
            *form, [] { QTest::keyClick(test::KeyTarget(), Qt::Key_Comma, Qt::ControlModifier); },
            [&](QDialog& dialog) {
                // Each range button ends with its product count in brackets. The main window shows
                // 4 products before the restart, and 3 after US is chosen.
                EXPECT_TRUE(Child<QRadioButton>(dialog, "WW")->text().endsWith(QStringLiteral("[4]")));
                EXPECT_TRUE(Child<QRadioButton>(dialog, "EU")->text().endsWith(QStringLiteral("[2]")));
                EXPECT_TRUE(Child<QRadioButton>(dialog, "US")->text().endsWith(QStringLiteral("[3]")));
                EXPECT_TRUE(Child<QRadioButton>(dialog, "WW")->isChecked());
                auto* hint = Child<QLabel>(dialog, "LabelHint");
                // The hint stays hidden until a range is clicked, even one that is already
                // selected.
                EXPECT_FALSE(hint->isVisible());
                Click(Child<QRadioButton>(dialog, "WW")); // already selected
                EXPECT_TRUE(hint->isVisible());
                Click(Child<QRadioButton>(dialog, "US"));
                EXPECT_TRUE(Child<QRadioButton>(dialog, "US")->isChecked());

                auto* overwrite = Child<QCheckBox>(dialog, "OverwriteLanguage");
                auto* list = Child<QComboBox>(dialog, "LanguageCB_Settings");
                EXPECT_TRUE(overwrite->isChecked());
                EXPECT_TRUE(list->isEnabled());
                // The override starts ticked and the list shows the language picked in the main
                // window's box.
                EXPECT_EQ(list->currentIndex(), picked);
                EXPECT_EQ(list->count(), LanguageCount);
                // Unticking the override is why the restarted form falls back to systemLanguage.
                Click(overwrite);
                EXPECT_FALSE(overwrite->isChecked());
                EXPECT_FALSE(list->isEnabled());

                // Stay-on-top applies to the running window and is kept for the next start; both
                // are checked below.
                Click(Child<QCheckBox>(dialog, "CheckBoxStayOnTop"));
                // External users see no internal group.
                EXPECT_FALSE(Child<QWidget>(dialog, "GroupInternal")->isVisible());
                EXPECT_FALSE(Child<QWidget>(dialog, "GroupBasketTarget")->isVisible());
                // The domain label has text even for an external user.
                EXPECT_FALSE(Child<QLabel>(dialog, "LabelUserDomain")->text().isEmpty());
                QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
            });
        EXPECT_TRUE(opened);
        // The window keeps the language of this run and stays on top at once.
        EXPECT_EQ(form->State().LanguagePosition(), picked);
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(form->State().List().TopLevelCount(), 4); // the range waits for the restart
        form->close();
    }
    auto form = Open();
    // With the override off, the new form starts in the system's language, and the main box shows
    // it too.
    EXPECT_EQ(form->State().LanguagePosition(), systemLanguage);
    EXPECT_EQ(Child<QComboBox>(*form, "LanguageCB")->currentIndex(), systemLanguage);
    EXPECT_EQ(form->State().List().TopLevelCount(), 3); // America: three products
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // applied at start

    // The settings button opens the dialog too; closing it without OK keeps its values, here
    // the language chosen in it, which the window takes at once.
    auto* button = Child<QToolButton>(*form, "BtnSettings");
    ASSERT_TRUE(button->isVisible());
    const bool opened = WithDialog(
        *form, [&] { QTest::mouseClick(button, Qt::LeftButton); },
        [&](QDialog& dialog) {
            // The override was stored unticked, so this click ticks it again; the last check reads
            // it back as set.
            Click(Child<QCheckBox>(dialog, "OverwriteLanguage"));
            Child<QComboBox>(dialog, "LanguageCB_Settings")->setCurrentIndex(LanguagePosition::Arabic);
            // Stay-on-top was stored ticked, so this click turns it off, and the window drops the
            // hint at once.
            Click(Child<QCheckBox>(dialog, "CheckBoxStayOnTop"));
            dialog.reject();
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(form->State().LanguagePosition(), LanguagePosition::Arabic);
    // Arabic also switches the window's layout to right to left.
    EXPECT_EQ(form->layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->State().Preferences().OverwriteLanguage2018_03);
}

TEST_F(SettingsFormTest, SapLinkShowsTheSapPictureAndTheChosenBrowserOpensTheLinks)
{
    // The test reads the launcher's urls as links given to the default browser, and started as
    // program-plus-arguments lists.
    test::RecordingLauncher launcher;
    LinkOpener& opener = LinkOpener::Current();
    opener.SetLauncher(&launcher);
    // One Firefox entry; the check in the dialog expects it after at least one other entry in the
    // browser box.
    opener.SetBrowsers({{BrowserKind::Firefox, QStringLiteral("Firefox"), QStringLiteral("/opt/firefox/firefox")}});
    const QByteArray domain = qgetenv("USERDOMAIN");
    // The maker's domain is set only while the form opens, which makes it an internal user; the
    // previous value is put back right after.
    qputenv("USERDOMAIN", "ORVEX");
    auto form = Open();
    qputenv("USERDOMAIN", domain);
    ASSERT_TRUE(form->State().InternalUser());

    auto* edit = Child<QLineEdit>(*form, "EditID1");
    edit->setFocus();
    QApplication::processEvents();
    // Ctrl+A and Backspace clear the edit before the part number is typed.
    test::PressKey(Qt::Key_A, Qt::ControlModifier);
    test::PressKey(Qt::Key_Backspace);
    for (const char c : QByteArrayLiteral("163489"))
        test::TypeCharacter(c);
    ASSERT_EQ(edit->text(), QStringLiteral("163489"));
    auto* sap = Child<QWidget>(*form, "ImageSAP");
    // The SAP picture stays hidden until the SAP link setting is ticked.
    EXPECT_FALSE(sap->isVisibleTo(form.get()));

    // With "SYSTEM" a link goes to the desktop's default browser.
    auto* datasheet = Child<QLabel>(*form, "LnkLabelDatasheet");
    QTest::mouseClick(datasheet, Qt::LeftButton, {}, datasheet->rect().center());
    ASSERT_EQ(launcher.urls.size(), 1);
    EXPECT_TRUE(launcher.urls[0].contains(QStringLiteral("163489"))) << qPrintable(launcher.urls[0]);
    // The first datasheet click hands one URL containing the part number to the default browser
    // and starts no program.
    EXPECT_TRUE(launcher.started.isEmpty());

    const bool opened = WithDialog(
        *form, [] { QTest::keyClick(test::KeyTarget(), Qt::Key_Comma, Qt::ControlModifier); },
        [&](QDialog& dialog) {
            // The system's language, for an internal user followed by the user name.
            const QString language = Child<QLabel>(dialog, "LabelWindowsLanguageID")->text();
            EXPECT_TRUE(language.startsWith(UserWindowsLanguageAbbreviation() + u'-')) << qPrintable(language);
            EXPECT_FALSE(UserWindowsLanguageAbbreviation().isEmpty());
            auto* group = Child<QWidget>(dialog, "GroupInternal");
            EXPECT_TRUE(group->isVisible());
            auto* sapLink = Child<QCheckBox>(dialog, "UseSAPConnection");
            EXPECT_FALSE(sapLink->isChecked());
            Click(sapLink);
            EXPECT_TRUE(sapLink->isChecked());
            auto* browsers = Child<QComboBox>(dialog, "CBBrowser");
            const int firefox = browsers->findText(QStringLiteral("Firefox"));
            // This ASSERT leaves only the lambda; WithDialog then accepts the dialog still open.
            ASSERT_GT(firefox, 0);
            browsers->setCurrentIndex(firefox);
            QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
        });
    EXPECT_TRUE(opened);
    // After OK the SAP picture shows for the same product.
    EXPECT_TRUE(sap->isVisibleTo(form.get()));

    // The same link, and the online search of the search button, now start the chosen browser.
    QTest::mouseClick(datasheet, Qt::LeftButton, {}, datasheet->rect().center());
    QTest::mouseClick(Child<QToolButton>(*form, "RightButton"), Qt::LeftButton);
    // Two programs are started: one by the datasheet link and one by the online search. Both run
    // the Firefox path, and the first gets exactly the datasheet URL as its only argument.
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[0].value(0), QStringLiteral("/opt/firefox/firefox"));
    EXPECT_EQ(launcher.started[0].mid(1), QStringList {launcher.urls[0]});
    EXPECT_EQ(launcher.started[1].value(0), QStringLiteral("/opt/firefox/firefox"));
    EXPECT_TRUE(launcher.started[1].value(1).startsWith(QStringLiteral("http")))
        << qPrintable(launcher.started[1].join(u' '));
    // urls stays at one: nothing more went to the default browser.
    EXPECT_EQ(launcher.urls.size(), 1);
    EXPECT_EQ(form->State().Preferences().Browser, BrowserSetting::Firefox);

    form->close();
    // LinkOpener::Current() is shared, so the launcher, browser list and browser setting are reset
    // to the system default for later tests.
    opener.SetLauncher(nullptr);
    opener.SetBrowsers({});
    opener.SetBrowserSetting(BrowserSetting::System);
}

} // namespace
} // namespace pardex
