// The configuration check of the main window against pardex-services-sim, as the demo mode runs
// it: a correct code turns the check green and changes nothing, a code the service normalises is
// corrected in the boxes, a code of another product switches to it, an unknown code is not valid
// and a service that cannot be reached leaves everything as it was.

#include "app/ConfigurationCheckState.h"
#include "app/MainFormState.h"
#include "base/SiteSettings.h"
#include "services/DemoServices.h"
#include "support/ServicesSimProcess.h"

#include "QtPrinters.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

using namespace pardex;
using pardex::test::ServicesSimProcess;

class ConfigurationCheckSimTest : public ::testing::Test {
protected:
    // One simulator process serves every test of the suite; SetUp fails each test when it did not
    // start.
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        // The current site settings are saved and pointed at the simulator's port, then restored
        // in TearDown, so one test's settings do not carry over to the next.
        m_saved = SiteSettings::Current();
        SiteSettings::Set(PointSiteAtLocalServices(m_saved, s_sim->Port()));
        // The state gets its startup folders in a fresh temporary directory and runs online.
        // Create comes before FirstActivation, and both come before any input.
        m_state = std::make_unique<MainFormState>();
        StartupOptions options = test::StartupOptionsIn(m_dir.path());
        options.Online = true;
        m_state->Create(std::move(options));
        m_state->FirstActivation();
    }
    void TearDown() override
    {
        // The state is destroyed first, so it is gone before the settings it ran with are put
        // back.
        m_state.reset();
        SiteSettings::Set(m_saved);
    }

    // Types like a keyboard: it clears the box, reports each growing prefix with a key-up, and
    // then waits up to 30 s for the lookup to finish.
    void Type(const QString& text)
    {
        m_state->InputEdited(InputBox::EditID1, QString());
        QString typed;
        for (const QChar c : text) {
            typed += c;
            m_state->InputEdited(InputBox::EditID1, typed);
            m_state->EditKeyUp(InputKey::Other);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_state->Inputs().LookingUp; }, 30000));
    }

    static std::unique_ptr<ServicesSimProcess> s_sim;
    SiteSettings m_saved;
    // QTemporaryDir removes the folder when the fixture is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<MainFormState> m_state;
};

std::unique_ptr<ServicesSimProcess> ConfigurationCheckSimTest::s_sim;

TEST_F(ConfigurationCheckSimTest, ACorrectCodeTurnsGreenAndChangesNothing)
{
    Type(QStringLiteral("03LY3D-M4C"));
    // ASSERT rather than EXPECT, because every later check depends on product 564212 having been
    // found.
    ASSERT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("564212"));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Neutral);

    // CheckConfiguration returns an empty optional when no check is made, as for the ordinary
    // product further down.
    const auto outcome = CheckConfiguration(*m_state);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->Applied);
    EXPECT_FALSE(outcome->Message);
    EXPECT_EQ(m_state->Inputs().EditID1, QStringLiteral("03LY3D-M4C"));
    EXPECT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("564212"));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Valid);
    EXPECT_EQ(ShownCadParameters(*m_state), QStringLiteral("PARTNO=564212;OPTIONS=M4C"));
    // The simulator records each request; the first config-check target must carry both codes, the
    // part number and XMLOnly=X.
    const QString target = s_sim->RequestsTo(QStringLiteral("config-check")).value(0).value("target").toString();
    EXPECT_TRUE(target.contains(QStringLiteral("IDCODE1=03LY3D-M4C&IDCODE2=&PartNo=564212&XMLOnly=X")))
        << qPrintable(target);

    // Other codes typed afterwards: neutral again, and the CAD parameters stay with the product.
    m_state->InputEdited(InputBox::EditID1, QStringLiteral("03LY3D-J8"));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Neutral);
    EXPECT_EQ(ShownCadParameters(*m_state), QStringLiteral("PARTNO=564212;OPTIONS=M4C"));
    // Another product: neutral, and its CAD parameters are gone.
    Type(QStringLiteral("163489"));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Neutral);
    EXPECT_EQ(ShownCadParameters(*m_state), QString());
    EXPECT_FALSE(CheckConfiguration(*m_state)); // an ordinary product is not checked
}

TEST_F(ConfigurationCheckSimTest, NormalisedCodesAreTakenAndNamedInTheTypeBox)
{
    Type(QStringLiteral("03LY3D-M4C"));
    ASSERT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("564212"));
    // The code is edited without a key-up, so no lookup runs and the check starts from the code
    // with the blank.
    m_state->InputEdited(InputBox::EditID1, QStringLiteral("03LY3D -M4C"));
    const auto outcome = CheckConfiguration(*m_state);
    ASSERT_TRUE(outcome && outcome->Message);
    EXPECT_FALSE(outcome->Warning);
    // When only the codes change, the message title is column caption 1.
    EXPECT_EQ(outcome->Message->Title, m_state->Captions().ColumnCaptions[1]);
    EXPECT_EQ(outcome->Message->Text, QStringLiteral("✖ 564212\r\n03LY3D -M4C  \r\n\r\n✔ 564212\r\n03LY3D-M4C  "));
    EXPECT_EQ(m_state->Inputs().EditID1, QStringLiteral("03LY3D-M4C"));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Valid);
}

TEST_F(ConfigurationCheckSimTest, ACodeOfAnotherProductSwitchesToIt)
{
    Type(QStringLiteral("03LY3D-M4C"));
    ASSERT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("564212"));
    // 1317002 (GPXF-10-A) in base 31 is 1F6FY.
    m_state->InputEdited(InputBox::EditID1, QStringLiteral("031F6FY-A"));
    const auto outcome = CheckConfiguration(*m_state);
    ASSERT_TRUE(outcome && outcome->Message);
    EXPECT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("1317002"));
    // When the product changes, the title is column caption 2 and the displayed part number
    // follows the reply.
    EXPECT_EQ(outcome->Message->Title, m_state->Captions().ColumnCaptions[2]);
    EXPECT_EQ(outcome->Message->Text, QStringLiteral("✖ 564212 - 031F6FY-A  \r\n✔ 1317002 - 031F6FY-A  "));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Valid);
}

TEST_F(ConfigurationCheckSimTest, AnUnknownCodeIsNotValidAndStaysAsTyped)
{
    Type(QStringLiteral("03LY3D-M4C"));
    ASSERT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("564212"));
    m_state->InputEdited(InputBox::EditID1, QStringLiteral("03ZZZZZZ-Q"));
    const auto outcome = CheckConfiguration(*m_state);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->Message);
    EXPECT_EQ(m_state->Inputs().EditID1, QStringLiteral("03ZZZZZZ-Q"));
    EXPECT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("564212"));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::NotValid);
}

TEST_F(ConfigurationCheckSimTest, ALengthProductIsCheckedWithItsLength)
{
    Type(QStringLiteral("533099"));
    ASSERT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("533099"));
    // The length goes into the X box; the key-up builds the type code from it, and for this
    // product that type code is the code that gets checked.
    m_state->InputEdited(InputBox::Edit_X, QStringLiteral("120"));
    m_state->EditXKeyUp();
    ASSERT_EQ(m_state->Detail().LabelTypeCode, QStringLiteral("PLM-32-120-KXV-A"));
    const auto outcome = CheckConfiguration(*m_state);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Valid);
    EXPECT_EQ(m_state->Inputs().EditID1, QStringLiteral("PLM-32-120-KXV-A"));

    m_state->InputEdited(InputBox::Edit_X, QStringLiteral("6000")); // beyond 5000 mm
    m_state->EditXKeyUp();
    // The outcome is ignored; only the state shown afterwards matters here.
    CheckConfiguration(*m_state);
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::NotValid);
}

TEST_F(ConfigurationCheckSimTest, AServiceThatCannotBeReachedLeavesTheStateAsItWas)
{
    Type(QStringLiteral("03LY3D-M4C"));
    ASSERT_TRUE(CheckConfiguration(*m_state));
    ASSERT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Valid);

    // The config-check endpoint now answers with status 500.
    s_sim->SetFailure(QStringLiteral("status500"), QStringLiteral("config-check"));
    const auto outcome = CheckConfiguration(*m_state);
    // The failure is reset before any ASSERT can end the test, so it cannot carry over into later
    // tests.
    s_sim->Reset();
    ASSERT_TRUE(outcome && outcome->Message);
    EXPECT_TRUE(outcome->Warning);
    EXPECT_EQ(outcome->Message->Title, QStringLiteral("Orvex Configurator Server not accessible"));
    // The warning names the site base the settings point at, here the simulator's URL.
    EXPECT_TRUE(outcome->Message->Text.endsWith(s_sim->BaseUrl() + QStringLiteral(" not accessible from Pardex.exe.")));
    EXPECT_EQ(ShownConfigCheckState(*m_state), ConfigCheckState::Valid);
    EXPECT_EQ(m_state->Inputs().EditID1, QStringLiteral("03LY3D-M4C"));
}
