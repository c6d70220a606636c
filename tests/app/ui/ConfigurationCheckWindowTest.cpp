// The configuration check as a user meets it in the window, against pardex-services-sim: an ID
// code typed key by key, a click on the check button, the button's colour and the messages.

#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "base/SiteSettings.h"
#include "services/DemoServices.h"
#include "support/ServicesSimProcess.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace pardex {
namespace {

using test::ServicesSimProcess;

class ConfigurationCheckWindowTest : public ::testing::Test {
protected:
    // One simulator process serves every test in the suite and is destroyed once after the last
    // test.
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        // Each test stops at once if the simulator failed to start.
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        // The global site settings are saved and then pointed at the simulator's local port;
        // TearDown puts the saved copy back.
        m_saved = SiteSettings::Current();
        SiteSettings::Set(PointSiteAtLocalServices(m_saved, s_sim->Port()));
        StartupOptions options = test::StartupOptionsIn(m_dir.path());
        options.Online = true;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->show();
        // Online start-up is given up to 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->State().StartupCompleted(); }, 60000));
    }
    void TearDown() override
    {
        // The window is destroyed first, while the site settings still point at the simulator.
        m_form.reset();
        SiteSettings::Set(m_saved);
    }

    void Type(const QString& text)
    {
        auto* edit = m_form->findChild<QLineEdit*>(QStringLiteral("EditID1"));
        // Activating the window and processing events lets the focus reach EditID1. If it does
        // not, the message names the active window and any modal box.
        m_form->activateWindow();
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit)
            << "active: "
            << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none")
            << " modal: "
            << (QApplication::activeModalWidget() ? qPrintable(QApplication::activeModalWidget()->windowTitle())
                                                  : "none");
        // Ctrl+A and then Backspace clear the box by keystrokes before the new text is typed.
        test::PressKey(Qt::Key_A, Qt::ControlModifier);
        test::PressKey(Qt::Key_Backspace);
        for (const QChar c : text)
            test::TypeCharacter(c.toLatin1());
        // Typing starts a lookup. Waiting up to 30 seconds until LookingUp is false lets the shown
        // product and the check button settle.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_form->State().Inputs().LookingUp; }, 30000));
    }

    QToolButton* CheckButton() const
    {
        return m_form->findChild<QToolButton*>(QStringLiteral("BtnCheckConfiguration"));
    }
    // The colour is read from the button's style sheet, so the checks look for a colour code
    // inside that text.
    QString CheckColour() const { return CheckButton()->styleSheet(); }

    static std::unique_ptr<ServicesSimProcess> s_sim;
    SiteSettings m_saved;
    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
};

std::unique_ptr<ServicesSimProcess> ConfigurationCheckWindowTest::s_sim;

TEST_F(ConfigurationCheckWindowTest, TheCheckButtonTurnsGreenForACorrectCodeAndWarnsWhenTheServiceIsDown)
{
    Type(QStringLiteral("03LY3D-M4C"));
    ASSERT_EQ(m_form->findChild<QLabel*>(QStringLiteral("LabelPartNo"))->text(), QStringLiteral("564212"));
    QToolButton* check = CheckButton();
    ASSERT_TRUE(check->isVisible());
    ASSERT_TRUE(check->isEnabled());
    EXPECT_TRUE(CheckColour().contains(QStringLiteral("#FF9600"))) << qPrintable(CheckColour()); // neutral

    // A correct code: green, no message box.
    QTest::mouseClick(check, Qt::LeftButton);
    // The check answers later, so the test polls up to 20 seconds for the green code.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CheckColour().contains(QStringLiteral("#00963C")); }, 20000))
        << qPrintable(CheckColour());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(m_form->findChild<QLineEdit*>(QStringLiteral("EditID1"))->text(), QStringLiteral("03LY3D-M4C"));
    EXPECT_TRUE(m_form->findChild<QToolButton*>(QStringLiteral("BtnConfigure"))
                    ->styleSheet()
                    .contains(QStringLiteral("#00963C")));

    // The service down: the warning, and the button keeps its colour.
    s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("config-check"));
    QString title;
    // Every 20 ms the timer accepts whatever message box is modal and keeps its title, so the test
    // is not held up by the warning.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    closer.start(20);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !title.isEmpty(); }, 20000));
    // The simulator is reset right after the warning, so the failure reaches no later step or
    // test.
    s_sim->Reset();
    EXPECT_EQ(title, QStringLiteral("Orvex Configurator Server not accessible"));
    EXPECT_TRUE(CheckColour().contains(QStringLiteral("#00963C")));

    // An ordinary product hides the check.
    Type(QStringLiteral("163489"));
    EXPECT_FALSE(check->isVisible());
}

} // namespace
} // namespace pardex
