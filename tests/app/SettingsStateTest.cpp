/*
 * Tests the settings dialog's state without a window. Open fills fields and captions from the
 * preferences, facts about the user and a language. The Press, Set and Select methods change that
 * state, and Accept writes it back into the preferences and returns an outcome for the main
 * window. Several tests reopen a state that is already in use, so Open must rebuild everything it
 * shows. The fixture class then drives MainWindowSettings against a real MainFormState whose
 * preferences go to an ini file in a temporary folder, so a later start reads what an earlier run
 * accepted.
 */
#include "app/SettingsState.h"
#include "app/AppFixture.h"
#include "app/MainFormState.h"
#include "app/MainWindowSettings.h"
#include "base/PreferenceStore.h"
#include "catalogue/Language.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProgramStrings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace pardex {
namespace {

// One LanguageState is built once from the fixture's program strings and shared by all callers.
// Each call applies the requested position again, so a caller gets the language it asked for, not
// the one an earlier test left behind.
const LanguageState& FixtureLanguage(int position = LanguagePosition::EnglishGreatBritain)
{
    static LanguageState language {
        ProgramStrings(CatalogueTable(ProgramStrings::TableName, test::AppFixtureProgramStrings()))};
    language.ApplyLanguage(position);
    return language;
}

// Fixed counts and keys give captions and labels known values. The three product counts reappear
// in brackets in the range captions, the user key becomes LabelUserID, and the domain key is shown
// after "D-".
SettingsFacts Facts(bool internal)
{
    SettingsFacts f;
    f.InternalUser = internal;
    f.ProductsWW = 35560;
    f.ProductsEU = 31059;
    f.ProductsUS = 22012;
    f.UserKey = 1534;
    f.DomainKey = 8072;
    f.WindowsLanguage = QStringLiteral("DEU");
    f.UserName = QStringLiteral("mmuster");
    f.LanguagePosition = LanguagePosition::EnglishGreatBritain;
    return f;
}

// Default preferences depend on whether the user is internal, so tests pass Prefs and Facts the
// same flag to keep dialog and preferences in agreement.
AppPreferences Prefs(bool internal)
{
    PreferenceFacts pf;
    pf.InternalUser = internal;
    return AppPreferences::Defaults(pf);
}

TEST(SettingsState, CaptionsCarryTheRangeCountsAndTheLanguagesLines)
{
    const LanguageState& language = FixtureLanguage(LanguagePosition::German);
    SettingsState s;
    s.Open(Prefs(false), Facts(false), language);
    const SettingsCaptions& c = s.Captions();
    // The fixture's program strings read as language position and string number, so German shows
    // as L4. Each range caption then adds its count from Facts in brackets.
    EXPECT_EQ(c.WW, QStringLiteral("L4:55 [35560]"));
    EXPECT_EQ(c.EU, QStringLiteral("L4:56 [31059]"));
    EXPECT_EQ(c.US, QStringLiteral("L4:57 [22012]"));
    EXPECT_EQ(c.Title, QStringLiteral("L4:30"));
    EXPECT_EQ(c.OverwriteLanguage, QStringLiteral("L4:59"));
    EXPECT_EQ(c.LabelHint, QStringLiteral("L4:165"));
    EXPECT_EQ(c.CheckBoxButtonsWithText, QStringLiteral("L4:168"));
    EXPECT_EQ(c.ButtonCheckforNewVersion, QStringLiteral("L4:39"));
    // The two shop options carry fixed text rather than a program string.
    EXPECT_EQ(c.RB_OLS, QStringLiteral("Online Shop (Fox)"));
    EXPECT_EQ(c.RB_OSP, QStringLiteral("Online Sales Platform (OSP)"));
    // There is one list item per language, whatever the current language is.
    EXPECT_EQ(s.LanguageItems.size(), LanguageCount);
}

TEST(SettingsState, InternalAndExternalUsersSeeTheirGroupsAndHeights)
{
    const LanguageState& language = FixtureLanguage();
    struct Case {
        bool internal;
        bool basketButton;
        bool groups;
        bool target;
        int height;
        QString languageId;
    };
    // External users get height 400 and no internal groups. Internal users get 471, plus 48 for
    // the basket target row, which appears only while the basket button is shown. For internal
    // users the language label also adds a dash and the upper-cased user name to the Windows
    // language.
    const Case cases[] = {
        {false, true, false, false, 400, QStringLiteral("DEU")},
        {true, true, true, true, 471 + 48, QStringLiteral("DEU-MMUSTER")},
        {true, false, true, false, 471, QStringLiteral("DEU-MMUSTER")}, // dealer edition without the basket button
    };
    for (const Case& c : cases) {
        SettingsFacts facts = Facts(c.internal);
        facts.BasketButtonShown = c.basketButton;
        SettingsState s;
        s.Open(Prefs(c.internal), facts, language);
        EXPECT_EQ(s.InternalGroupsVisible, c.groups) << c.internal << c.basketButton;
        EXPECT_EQ(s.BasketTargetVisible, c.target) << c.internal << c.basketButton;
        EXPECT_EQ(s.Height(), c.height) << c.internal << c.basketButton;
        EXPECT_EQ(s.LabelWindowsLanguageID, c.languageId);
        EXPECT_EQ(s.LabelUserID, QStringLiteral("1534"));
        EXPECT_EQ(s.LabelUserDomain, QStringLiteral("D-8072"));
    }
}

TEST(SettingsState, RangePressShowsTheHintAndTakesEffectThroughThePreference)
{
    const LanguageState& language = FixtureLanguage();
    AppPreferences prefs = Prefs(false);
    // Stored range 2 opens on the WW button. After US is pressed, Accept stores 1, so stored
    // numbers and buttons map both ways.
    prefs.ProductRange = 2;
    SettingsState s;
    s.Open(prefs, Facts(false), language);
    EXPECT_EQ(s.Range, RangeButton::WW);
    EXPECT_FALSE(s.LabelHintVisible);
    s.PressRangeButton(RangeButton::WW); // already selected: the hint shows all the same
    EXPECT_TRUE(s.LabelHintVisible);
    s.PressRangeButton(RangeButton::US);
    // Accept writes the chosen range into prefs and reports the guest account that belongs to it;
    // each range has its own account.
    const SettingsOutcome out = s.Accept(prefs);
    EXPECT_EQ(prefs.ProductRange, 1);
    EXPECT_EQ(out.GuestAccount, QStringLiteral("GuestENUS"));
    EXPECT_EQ(GuestAccountOf(RangeButton::EU), QStringLiteral("GuestDEDE"));
    EXPECT_EQ(GuestAccountOf(RangeButton::WW), QStringLiteral("GuestENWW"));
    // A stored value outside the known ones, such as 7, falls back to WW.
    EXPECT_EQ(RangeButtonOf(7), RangeButton::WW);

    // A range limited by "PartNumbers.txt" shows RBLimited; a press on a range button leaves it.
    SettingsFacts limited = Facts(false);
    // The same SettingsState is opened again, so Open must take RBLimited from the new facts
    // rather than keep the earlier state.
    limited.RangeLimited = true;
    s.Open(prefs, limited, language);
    EXPECT_TRUE(s.RBLimitedChecked);
    s.PressRangeButton(RangeButton::EU);
    EXPECT_FALSE(s.RBLimitedChecked);
}

TEST(SettingsState, LanguageListFollowsTheOverrideAndUntickingReleasesTheStoredLanguage)
{
    const LanguageState& language = FixtureLanguage();
    AppPreferences prefs = Prefs(false);
    SettingsState s;
    SettingsFacts facts = Facts(false);
    // The window runs in Russian while the default preferences hold no override. The list is
    // therefore disabled and shows the window's language.
    facts.LanguagePosition = LanguagePosition::Russian;
    s.Open(prefs, facts, language);
    EXPECT_FALSE(s.OverwriteLanguage);
    EXPECT_FALSE(s.LanguageListEnabled);
    EXPECT_EQ(s.LanguageIndex, LanguagePosition::Russian); // unticked: the window's language

    // Ticking enables the list. Accept then stores both the tick and the index and hands the
    // language to the window through the outcome.
    s.SetOverwriteLanguage(true);
    EXPECT_TRUE(s.LanguageListEnabled);
    s.SelectLanguage(LanguagePosition::German);
    s.SelectLanguage(LanguageCount); // outside the list: kept
    SettingsOutcome out = s.Accept(prefs);
    EXPECT_TRUE(prefs.OverwriteLanguage2018_03);
    EXPECT_EQ(prefs.OverwriteLanguageIndex, LanguagePosition::German);
    ASSERT_TRUE(out.Language.has_value());
    EXPECT_EQ(*out.Language, LanguagePosition::German);

    // Ticked: the stored language is shown; unticking disables the list and keeps the window's
    // language.
    s.Open(prefs, facts, language);
    // Reopened after Accept, the stored override index wins over the window's Russian.
    EXPECT_EQ(s.LanguageIndex, LanguagePosition::German);
    s.SetOverwriteLanguage(false);
    EXPECT_FALSE(s.LanguageListEnabled);
    out = s.Accept(prefs);
    EXPECT_FALSE(prefs.OverwriteLanguage2018_03);
    // With no override the outcome carries no language, so the window keeps the one it is running
    // in.
    EXPECT_FALSE(out.Language.has_value());
}

TEST(SettingsState, EveryOptionRoundTripsThroughThePreferences)
{
    const LanguageState& language = FixtureLanguage();
    AppPreferences prefs = Prefs(true);
    SettingsState s;
    s.Open(prefs, Facts(true), language);
    // The SAP fields stay disabled until SetUseSAPConnection ticks the connection.
    EXPECT_FALSE(s.SapFieldsEnabled);
    s.SetUseSAPConnection(true);
    EXPECT_TRUE(s.SapFieldsEnabled);
    s.CheckBoxMatchcode = true;
    s.CBLiveIDCodeSearch = false;
    s.CheckBoxOutdatedProducts = false;
    s.CheckBoxStayOnTop = true;
    s.CheckBoxButtonsWithText = true;
    s.CBHTTPS = false;
    // Values above MaxHistoryItemsLimit are clamped to it; 25 is within range and is stored as
    // given.
    s.SetMaxHistoryItems(500);
    EXPECT_EQ(s.SpinEditMaxHistoryItems, SettingsState::MaxHistoryItemsLimit);
    s.SetMaxHistoryItems(25);
    s.Placement = PartsListPlacement::Right;
    s.RB_OLS = false;
    s.EditSAPLanguage = QStringLiteral("EN");
    s.EditWaitUntilReturn = QStringLiteral("five"); // not validated
    s.EditSAPDescription = QStringLiteral("P01");
    s.TRS_Copy = true;
    s.CBConfigHack = false;
    const SettingsOutcome out = s.Accept(prefs);

    EXPECT_TRUE(prefs.Matchcode);
    EXPECT_FALSE(prefs.LiveIDSearch);
    EXPECT_FALSE(prefs.OutdatedProducts);
    EXPECT_TRUE(prefs.StayOnTopNew);
    EXPECT_TRUE(prefs.ButtonsWithText);
    EXPECT_FALSE(prefs.ForceHTTPS);
    EXPECT_EQ(prefs.MaxHistoryItems, 25);
    // Placement is stored as two flags, and Right sets only PL_RIGHT.
    EXPECT_TRUE(prefs.PL_RIGHT);
    EXPECT_FALSE(prefs.PL_INTEGRATED);
    EXPECT_FALSE(prefs.UseOLS);
    // ShowSAP follows UseSAPConnection, and TRS_Copy is stored as OTRS.
    EXPECT_TRUE(prefs.ShowSAP);
    EXPECT_EQ(prefs.SAPLanguage, QStringLiteral("EN"));
    EXPECT_EQ(prefs.WaitUntilReturn, QStringLiteral("five"));
    EXPECT_EQ(prefs.SAPDescription, QStringLiteral("P01"));
    EXPECT_TRUE(prefs.OTRS);
    EXPECT_FALSE(prefs.ConfigHack);

    // The outcome repeats the options that the main window applies at once.
    EXPECT_TRUE(out.StayOnTop);
    EXPECT_TRUE(out.ButtonsWithText);
    EXPECT_FALSE(out.ForceHttps);
    EXPECT_TRUE(out.Matchcode);
    EXPECT_FALSE(out.LiveIdSearch);
    EXPECT_EQ(out.Placement, PartsListPlacement::Right);
    EXPECT_TRUE(out.RedrawPictures);

    // Reopened, the dialog shows what was accepted.
    SettingsState again;
    // A new state opened on the accepted preferences shows them again, so Accept and Open use the
    // same mapping.
    again.Open(prefs, Facts(true), language);
    EXPECT_TRUE(again.UseSAPConnection);
    EXPECT_TRUE(again.SapFieldsEnabled);
    EXPECT_EQ(again.Placement, PartsListPlacement::Right);
    EXPECT_EQ(again.SpinEditMaxHistoryItems, 25);
    EXPECT_FALSE(again.RB_OLS);
}

TEST(SettingsState, AnExternalUsersStoredSapTickIsKeptButNotShown)
{
    // The SAP picture of the detail view follows "ShowSAP" only for internal users
    // (DetailViewState); the dialog hides the group from others and leaves their value alone.
    AppPreferences prefs = Prefs(false);
    // An external user with ShowSAP stored: the hidden group must not clear that value on Accept.
    prefs.ShowSAP = true;
    SettingsState s;
    s.Open(prefs, Facts(false), FixtureLanguage());
    EXPECT_FALSE(s.InternalGroupsVisible);
    s.Accept(prefs);
    EXPECT_TRUE(prefs.ShowSAP);
}

TEST(SettingsState, BrowserListHoldsTheFoundBrowsersAndKeepsAStoredOneThatIsMissing)
{
    const InstalledBrowser firefox {
        BrowserKind::Firefox, QStringLiteral("Firefox"), QStringLiteral("/usr/bin/firefox")};
    const InstalledBrowser chromium {
        BrowserKind::Chrome, QStringLiteral("Chromium"), QStringLiteral("/usr/bin/chromium")};
    const InstalledBrowser chrome {
        BrowserKind::Chrome, QStringLiteral("Google Chrome"), QStringLiteral("/usr/bin/google-chrome")};
    struct Case {
        QList<InstalledBrowser> found;
        int stored;
        QList<BrowserEntry> entries;
    };
    // Each case yields one entry per browser kind, in kind order, named by kind rather than by the
    // program found, so two found installs of kind 2 become one entry. In every case SYSTEM comes
    // first at index 0. A stored kind that was not found is added, disabled and marked as not
    // found. A stored value outside the known kinds, such as 9, adds nothing.
    const Case cases[] = {
        {{}, 0, {{QStringLiteral("SYSTEM"), 0, true}}},
        {{chromium, chrome, firefox}, 2,
            {{QStringLiteral("SYSTEM"), 0, true}, {QStringLiteral("Firefox"), 1, true},
                {QStringLiteral("Chrome"), 2, true}}},
        {{firefox}, 4,
            {{QStringLiteral("SYSTEM"), 0, true}, {QStringLiteral("Firefox"), 1, true},
                {QStringLiteral("Edge (not found)"), 4, false}}},
        {{firefox}, 9, {{QStringLiteral("SYSTEM"), 0, true}, {QStringLiteral("Firefox"), 1, true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrowserEntries(c.found, c.stored), c.entries) << c.stored;

    // The dialog selects the stored one; opening and closing it keeps the value.
    AppPreferences prefs = Prefs(false);
    prefs.Browser = BrowserSetting::Edge;
    SettingsFacts facts = Facts(false);
    facts.Browsers = {firefox};
    SettingsState s;
    s.Open(prefs, facts, FixtureLanguage());
    // BrowserIndex is the position in the list, not the stored value: the missing stored kind 4
    // sits at position 2, after SYSTEM and the one browser found.
    EXPECT_EQ(s.BrowserIndex, 2);
    // Accepting without a change keeps the stored kind, even though it was not found.
    s.Accept(prefs);
    EXPECT_EQ(prefs.Browser, BrowserSetting::Edge);
    // Choosing position 1 stores the kind of the browser that was found.
    s.SelectBrowser(1);
    s.Accept(prefs);
    EXPECT_EQ(prefs.Browser, BrowserSetting::Firefox);
}

// The window's side: the counts come from the catalogue, OK takes over matchcode, language and
// the range, and unticking the override returns to the system language at the next start.
class MainWindowSettingsTest : public ::testing::Test {
protected:
    // The fixture catalogue is written to a temporary folder that lasts for the whole test. Every
    // Start in one test therefore sees the same catalogue and the same ini file.
    void SetUp() override { ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue")))); }
    // Each Start builds a new main form offline against the same folders and runs its first
    // activation, which the restart checks rely on.
    std::unique_ptr<MainFormState> Start()
    {
        auto state = std::make_unique<MainFormState>();
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        state->Create(std::move(options));
        state->FirstActivation();
        return state;
    }
    QTemporaryDir m_dir;
};

TEST_F(MainWindowSettingsTest, RangeCountsLanguageAndRestart)
{
    int systemLanguage = -1;
    {
        auto state = Start();
        systemLanguage = state->LanguagePosition();
        MainWindowSettings settings(*state);
        SettingsState dialog;
        settings.Open(dialog, {});
        // The fixture catalogue holds 4, 2 and 3 top-level products for the three ranges, and
        // right(3) reads the bracketed count.
        EXPECT_EQ(dialog.Captions().WW.right(3), QStringLiteral("[4]"));
        EXPECT_EQ(dialog.Captions().EU.right(3), QStringLiteral("[2]"));
        EXPECT_EQ(dialog.Captions().US.right(3), QStringLiteral("[3]"));

        // The language box picks German: the dialog shows it as the start-up language.
        const int other
            = systemLanguage == LanguagePosition::German ? LanguagePosition::Russian : LanguagePosition::German;
        // Choosing a language other than the system one makes it an override, so the reopened
        // dialog shows the override ticked with that language.
        ASSERT_TRUE(state->ApplyLanguage(other));
        settings.Open(dialog, {});
        EXPECT_TRUE(dialog.OverwriteLanguage);
        EXPECT_EQ(dialog.LanguageIndex, other);

        dialog.PressRangeButton(RangeButton::US);
        dialog.CheckBoxMatchcode = true;
        // Accept takes over range, matchcode and language; Close then writes them to the ini file
        // that the next Start reads.
        settings.Accept(dialog);
        EXPECT_EQ(state->LanguagePosition(), other);
        ASSERT_TRUE(state->Close());
    }
    {
        // The second start reads the stored override language, matchcode and the US range.
        auto state = Start();
        EXPECT_EQ(state->List().TopLevelCount(), 3); // the US range: three products
        EXPECT_TRUE(state->Preferences().Matchcode);
        MainWindowSettings settings(*state);
        SettingsState dialog;
        settings.Open(dialog, {});
        EXPECT_NE(state->LanguagePosition(), systemLanguage);
        // Unticking the override: the window keeps its language for this run.
        dialog.SetOverwriteLanguage(false);
        const int shown = state->LanguagePosition();
        // Accept with the override unticked leaves this run's language alone; only the next start
        // falls back.
        settings.Accept(dialog);
        EXPECT_EQ(state->LanguagePosition(), shown);
        ASSERT_TRUE(state->Close());
    }
    // After the override was unticked, the third start returns to the language found at the first
    // start.
    auto state = Start();
    EXPECT_EQ(state->LanguagePosition(), systemLanguage);
}

TEST_F(MainWindowSettingsTest, TickedOverrideSwitchesTheWindowsLanguageAtOnce)
{
    auto state = Start();
    MainWindowSettings settings(*state);
    SettingsState dialog;
    settings.Open(dialog, {});
    dialog.SetOverwriteLanguage(true);
    // Arabic reads right to left. With the override ticked, Accept applies it to the window at
    // once, and the next Open copies the reading order into the dialog.
    dialog.SelectLanguage(LanguagePosition::Arabic);
    settings.Accept(dialog);
    EXPECT_EQ(state->LanguagePosition(), LanguagePosition::Arabic);
    EXPECT_TRUE(state->RightToLeft());
    settings.Open(dialog, {});
    EXPECT_TRUE(dialog.RightToLeft()); // the dialog mirrors the window's reading order
}

} // namespace
} // namespace pardex
