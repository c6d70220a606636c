// The main window's core with its site pointed at pardex-services-sim, as the demo mode does it:
// typing an ID code, a product key or an order number resolves online, and the search button
// opens the product page on that site.

#include "app/DetailAreaState.h"
#include "app/MainFormState.h"
#include "base/SiteSettings.h"
#include "services/DemoServices.h"
#include "support/ServicesSimProcess.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

using namespace pardex;
using pardex::test::ServicesSimProcess;

class WindowSearchSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sim = std::make_unique<ServicesSimProcess>(); }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_sim && s_sim->Started()) << "pardex-services-sim did not start";
        m_saved = SiteSettings::Current();
        SiteSettings::Set(PointSiteAtLocalServices(m_saved, s_sim->Port()));
    }
    void TearDown() override { SiteSettings::Set(m_saved); }

    std::unique_ptr<MainFormState> Start()
    {
        auto state = std::make_unique<MainFormState>();
        StartupOptions options;
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = true;
        state->Create(std::move(options));
        state->FirstActivation();
        return state;
    }

    static void Type(MainFormState& state, const QString& text)
    {
        state.InputEdited(InputBox::EditID1, QString());
        QString typed;
        for (const QChar c : text) {
            typed += c;
            state.InputEdited(InputBox::EditID1, typed);
            state.EditKeyUp(InputKey::Other);
        }
    }

    // The online look-ups run on a worker; their answers arrive through the event loop.
    static void WaitForLookUps(const MainFormState& state)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state.Inputs().LookingUp; }, 30000)) << "a look-up did not end";
    }

    static std::unique_ptr<ServicesSimProcess> s_sim;
    SiteSettings m_saved;
    QTemporaryDir m_dir;
};

std::unique_ptr<ServicesSimProcess> WindowSearchSimTest::s_sim;

TEST_F(WindowSearchSimTest, TypedCodesResolveOnlineAndTheSearchButtonOpensTheProductPage)
{
    const auto state = Start();
    const QString site = s_sim->BaseUrl();
    ASSERT_EQ(state->Language().Values().SiteBase, site);

    Type(*state, QStringLiteral("03LY3D-M4C"));
    WaitForLookUps(*state);
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("564212"));
    EXPECT_EQ(state->Inputs().EditID1, QStringLiteral("03LY3D-M4C"));
    const QString userAgent = s_sim->RequestsTo(QStringLiteral("order-code")).value(0).value("userAgent").toString();
    EXPECT_EQ(userAgent, state->ClientIdentityValue());

    QStringList opened;
    const QString url = state->OpenOnlineSearch([&](const QString& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(url.startsWith(site)) << qPrintable(url);
    EXPECT_TRUE(url.contains(QStringLiteral("/a/564212/?identCode1=03LY3D-M4C"))) << qPrintable(url);
    EXPECT_EQ(opened, QStringList {url});

    Type(*state, QStringLiteral("2R8T005H3VH"));
    WaitForLookUps(*state);
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("163489"));
    // The support search, the spare parts and the manual of the found product name the key.
    DetailAreaModel area = BuildDetailArea(*state);
    EXPECT_TRUE(area.View.SearchSPCaption.endsWith(QStringLiteral(" Product Key >2R8T005H3VH< Online")))
        << qPrintable(area.View.SearchSPCaption);
    EXPECT_TRUE(area.View.Links.SearchSP.contains(QStringLiteral("2R8T005H3VH")))
        << qPrintable(area.View.Links.SearchSP);
    EXPECT_EQ(area.View.Links.Manual, area.View.Links.SearchSP);
    EXPECT_TRUE(state->OnlineSearchAddress().contains(QStringLiteral("163489")));

    // A well-formed key that names no product, pasted over the shown one: the empty view for the key,
    // although the list keeps the last product focused; the search button searches the support
    // portal for the key.
    state->InputEdited(InputBox::EditID1, QStringLiteral("2R8T000001K"));
    state->EditKeyUp(InputKey::Other);
    WaitForLookUps(*state);
    EXPECT_FALSE(state->Detail().HasProduct);
    EXPECT_TRUE(state->Detail().LabelPartNo.isEmpty());
    EXPECT_EQ(state->CustomerNumberIndex(), -1);
    area = BuildDetailArea(*state);
    EXPECT_FALSE(area.View.HasProduct);
    EXPECT_TRUE(area.View.Toolbar.LabelSearchSPVisible);
    EXPECT_TRUE(area.View.SearchSPCaption.endsWith(QStringLiteral(" Product Key >2R8T000001K< Online")));
    EXPECT_EQ(area.View.SearchMenuCaption, area.View.SearchSPCaption);
    EXPECT_TRUE(area.View.SearchButtonHint.endsWith(QStringLiteral(" (Support Portal):\n\r2R8T000001K")))
        << qPrintable(area.View.SearchButtonHint);
    EXPECT_EQ(state->OnlineSearchAddress(), area.View.Links.SearchSP);
    // Typing on leaves the key behind.
    Type(*state, QStringLiteral("163489"));
    WaitForLookUps(*state);
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("163489"));
    EXPECT_FALSE(BuildDetailArea(*state).View.SearchSPCaption.contains(QStringLiteral("Product Key")));

    Type(*state, QStringLiteral("C10000023"));
    state->EditKeyUp(InputKey::Return);
    WaitForLookUps(*state);
    EXPECT_EQ(state->Inputs().EditID1, QStringLiteral("10000023"));
    state->EditKeyUp(InputKey::Return);
    WaitForLookUps(*state);
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("10000023"));
}
