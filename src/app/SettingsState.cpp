/*
 * Fills the settings dialog's state from stored preferences and machine facts, keeps the tied
 * controls consistent while the user works, and writes the state back. Open must run first: it
 * sets the captions from the language's program strings, with English fallbacks, along with every
 * control value and the internal-user flag that Height reads. Each event method changes one
 * control and the control tied to it. Accept copies every control into the preferences and builds
 * the SettingsOutcome the window applies.
 */
#include "app/SettingsState.h"

#include "catalogue/LanguageState.h"

#include <algorithm>

namespace pardex {

namespace {

// Program-string lines of the dialog's captions.
constexpr int LineStayOnTop = 16;
constexpr int LineSettings = 30;
constexpr int LineMatchcode = 35;
constexpr int LineCheckNow = 39;
constexpr int LineOK = 42;
constexpr int LineProductRange = 54;
constexpr int LineWorld = 55;
constexpr int LineEuropeAsia = 56;
constexpr int LineAmerica = 57;
constexpr int LineLanguageSettings = 58;
constexpr int LineIgnoreWindows = 59;
constexpr int LineBasketTarget = 73;
constexpr int LineLiveIdSearch = 155;
constexpr int LineRestart = 165;
constexpr int LineButtonsWithText = 168;
constexpr int LineOutdated = 175;
constexpr int LineHistory = 183;
constexpr int LinePartsListAlignment = 186;
constexpr int LineTop = 187;
constexpr int LineLeft = 188;
constexpr int LineRight = 189;
constexpr int LineBottom = 190;
constexpr int LineIntegrated = 191;
constexpr int LineUndocked = 192;

// The line of the current language, or fallback when the table has none.
QString Caption(const LanguageState& language, int line, const char* fallback)
{
    // An empty string from the table counts as missing, so the English fallback is shown.
    const QString& text = language.ProgramString(line);
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

QString WithCount(const QString& caption, int count)
{
    // Example: "World" and 120 give "World [120]".
    return caption + QStringLiteral(" [%1]").arg(count);
}

} // namespace

// Every stored value other than 0 and 1, negatives included, selects WW.
RangeButton RangeButtonOf(int productRange)
{
    switch (productRange) {
    case 0:
        return RangeButton::EU;
    case 1:
        return RangeButton::US;
    default:
        return RangeButton::WW;
    }
}

// EU and US return inside the switch; WW and any value outside the enum reach the final return.
QString GuestAccountOf(RangeButton range)
{
    switch (range) {
    case RangeButton::EU:
        return QStringLiteral("GuestDEDE");
    case RangeButton::US:
        return QStringLiteral("GuestENUS");
    case RangeButton::WW:
        break;
    }
    return QStringLiteral("GuestENWW");
}

// An empty caption marks a value with no entry, and BrowserEntries uses it to decide whether a
// stored value is listed.
QString BrowserSettingCaption(int setting)
{
    switch (setting) {
    case BrowserSetting::System:
        return QStringLiteral("SYSTEM");
    case BrowserSetting::Firefox:
        return QStringLiteral("Firefox");
    case BrowserSetting::Chrome:
        return QStringLiteral("Chrome");
    case BrowserSetting::InternetExplorer:
        return QStringLiteral("Int. Explorer");
    case BrowserSetting::Edge:
        return QStringLiteral("Edge");
    default:
        return {};
    }
}

// Kinds not named in the switch map to System.
int BrowserSettingOf(BrowserKind kind)
{
    switch (kind) {
    case BrowserKind::Firefox:
        return BrowserSetting::Firefox;
    case BrowserKind::Chrome:
        return BrowserSetting::Chrome;
    case BrowserKind::Edge:
        return BrowserSetting::Edge;
    }
    return BrowserSetting::System;
}

QList<BrowserEntry> BrowserEntries(const QList<InstalledBrowser>& found, int storedSetting)
{
    // SYSTEM is always first and always counts as installed.
    QList<BrowserEntry> entries {{BrowserSettingCaption(BrowserSetting::System), BrowserSetting::System, true}};
    // Each kind is added at most once, however many matching browsers were found. Internet
    // Explorer is never added from the found list and can appear only as a kept stored choice.
    for (const int setting : {BrowserSetting::Firefox, BrowserSetting::Chrome, BrowserSetting::Edge}) {
        const bool installed = std::any_of(found.cbegin(), found.cend(),
            [setting](const InstalledBrowser& b) { return BrowserSettingOf(b.Kind) == setting; });
        if (installed)
            entries.append({BrowserSettingCaption(setting), setting, true});
    }
    const bool listed = std::any_of(entries.cbegin(), entries.cend(),
        [storedSetting](const BrowserEntry& e) { return e.Setting == storedSetting; });
    // Example: stored Chrome with only Firefox found gives SYSTEM, Firefox and "Chrome (not
    // found)". A stored value with no caption adds nothing.
    if (!listed && !BrowserSettingCaption(storedSetting).isEmpty())
        entries.append({BrowserSettingCaption(storedSetting) + QStringLiteral(" (not found)"), storedSetting, false});
    return entries;
}

void SettingsState::Open(const AppPreferences& prefs, const SettingsFacts& facts, const LanguageState& language)
{
    // Kept for Height, which is read after Open.
    m_internalUser = facts.InternalUser;
    m_rightToLeft = facts.RightToLeft;

    SettingsCaptions& c = m_captions;
    c.Title = Caption(language, LineSettings, "Settings");
    c.GroupRange = Caption(language, LineProductRange, "Product Range");
    c.WW = WithCount(Caption(language, LineWorld, "World"), facts.ProductsWW);
    c.EU = WithCount(Caption(language, LineEuropeAsia, "Europe/Asia"), facts.ProductsEU);
    c.US = WithCount(Caption(language, LineAmerica, "America"), facts.ProductsUS);
    // RBLimited's caption is the file name itself, with no count and no language lookup.
    c.RBLimited = QStringLiteral("PartNumbers.txt");
    c.LabelHint = Caption(language, LineRestart, "Restart application to apply changes");
    c.GroupLanguage = Caption(language, LineLanguageSettings, "Language Settings");
    c.OverwriteLanguage = Caption(language, LineIgnoreWindows, "Ignore Windows settings but start in");
    c.CheckBoxMatchcode = Caption(language, LineMatchcode, "Matchcode");
    c.CBLiveIDCodeSearch = Caption(language, LineLiveIdSearch, "Live ID Code Search");
    c.CheckBoxOutdatedProducts = Caption(language, LineOutdated, "Show all phased-out products");
    c.CheckBoxStayOnTop = Caption(language, LineStayOnTop, "Window always stays on top");
    c.CheckBoxButtonsWithText = Caption(language, LineButtonsWithText, "Buttons with Text");
    c.CBHTTPS = QStringLiteral("HTTPS");
    c.LabelMaxHistoryItems = Caption(language, LineHistory, "History");
    c.LabelBrowser = QStringLiteral("Browser");
    c.GroupPartsList = Caption(language, LinePartsListAlignment, "Parts List Alignment");
    c.PL_TOP = Caption(language, LineTop, "Top");
    c.PL_LEFT = Caption(language, LineLeft, "Left");
    c.PL_RIGHT = Caption(language, LineRight, "Right");
    c.PL_BOTTOM = Caption(language, LineBottom, "Bottom");
    c.PL_INTEGRATED = Caption(language, LineIntegrated, "Integrated");
    c.PL_NONE = Caption(language, LineUndocked, "Undocked");
    c.GroupBasketTarget = Caption(language, LineBasketTarget, "Add to Online Basket Link Target");
    c.RB_OLS = QStringLiteral("Online Shop (Fox)");
    c.RB_OSP = QStringLiteral("Online Sales Platform (OSP)");
    c.UseSAPConnection = QStringLiteral("SAP Link");
    c.LabelSAPLanguage = QStringLiteral("SAP Language");
    c.LabelSAPTransaction = QStringLiteral("Transaction");
    c.LabelWaitUntilReturn = QStringLiteral("Wait until return");
    c.LabelSAPDescription = QStringLiteral("SAP System");
    c.TRS_Copy = QStringLiteral("TRS Copy");
    c.CBConfigHack = QStringLiteral("Configurator Hack");
    c.LabelUserIDCaption = QStringLiteral("User ID");
    c.LabelUserDomainCaption = QStringLiteral("Domain");
    c.LabelWindowsLanguageIDCaption = QStringLiteral("Windows language");
    c.ButtonCheckforNewVersion = Caption(language, LineCheckNow, "Check for New Version now");
    c.ButtonOK = Caption(language, LineOK, "OK");

    Range = RangeButtonOf(prefs.ProductRange);
    // RBLimited starts selected only when the file limited this run; Range is still set from the
    // stored preference.
    RBLimitedChecked = facts.RangeLimited;
    LabelHintVisible = false;

    LanguageItems = language.Strings().LanguageNames();
    OverwriteLanguage = prefs.OverwriteLanguage2018_03;
    // Ticked: the stored start-up language; otherwise the language the window shows.
    const int stored = prefs.OverwriteLanguageIndex;
    // The stored index is used only when it is inside the list, so stored 70 with fewer names
    // falls back to the window's current language.
    LanguageIndex = OverwriteLanguage && stored >= 0 && stored < LanguageItems.size() ? stored : facts.LanguagePosition;
    // The list is enabled exactly when the override is ticked, the same rule SetOverwriteLanguage
    // keeps.
    LanguageListEnabled = OverwriteLanguage;

    CheckBoxMatchcode = prefs.Matchcode;
    CBLiveIDCodeSearch = prefs.LiveIDSearch;
    CheckBoxOutdatedProducts = prefs.OutdatedProducts;
    CheckBoxStayOnTop = prefs.StayOnTopNew;
    CheckBoxButtonsWithText = prefs.ButtonsWithText;
    CBHTTPS = prefs.ForceHTTPS;
    // A stored history size outside 0 … 100 is clamped, for example 250 to 100 and -3 to 0.
    SpinEditMaxHistoryItems = std::clamp(prefs.MaxHistoryItems, 0, MaxHistoryItemsLimit);

    BrowserItems = BrowserEntries(facts.Browsers, prefs.Browser);
    BrowserIndex = 0;
    // The last entry with the stored setting wins. If the stored value has no entry, index 0
    // (SYSTEM) stays selected, and Accept then writes SYSTEM.
    for (qsizetype i = 0; i < BrowserItems.size(); ++i)
        if (BrowserItems[i].Setting == prefs.Browser)
            BrowserIndex = int(i);

    Placement = PlacementOf(prefs);

    InternalGroupsVisible = facts.InternalUser;
    // The basket-target group needs both an internal user and the window's basket button.
    BasketTargetVisible = facts.InternalUser && facts.BasketButtonShown;
    RB_OLS = prefs.UseOLS;
    UseSAPConnection = prefs.ShowSAP;
    // The SAP fields start enabled exactly when the link is ticked.
    SapFieldsEnabled = UseSAPConnection;
    EditSAPLanguage = prefs.SAPLanguage;
    // The transaction list always holds this one entry.
    SAPTransactions = {QStringLiteral("YZF90")};
    EditWaitUntilReturn = prefs.WaitUntilReturn;
    EditSAPDescription = prefs.SAPDescription;
    TRS_Copy = prefs.OTRS;
    CBConfigHack = prefs.ConfigHack;

    LabelUserID = QString::number(facts.UserKey);
    // Example: domain key 7 gives "D-7".
    LabelUserDomain = QStringLiteral("D-") + QString::number(facts.DomainKey);
    LabelWindowsLanguageID = facts.WindowsLanguage;
    // Example: abbreviation "DEU" and user name "ab" give "DEU-AB" for an internal user.
    if (facts.InternalUser)
        LabelWindowsLanguageID += QLatin1Char('-') + facts.UserName.toUpper();
}

void SettingsState::PressRangeButton(RangeButton button)
{
    Range = button;
    // RBLimited is cleared because it shares the radio group, even when the same button is pressed
    // again.
    RBLimitedChecked = false; // one group: the pressed button is the selected one
    LabelHintVisible = true;
}

void SettingsState::SetOverwriteLanguage(bool on)
{
    OverwriteLanguage = on;
    LanguageListEnabled = on;
}

void SettingsState::SelectLanguage(int position)
{
    // A position outside the list leaves the current choice unchanged.
    if (position >= 0 && position < LanguageItems.size())
        LanguageIndex = position;
}

void SettingsState::SetUseSAPConnection(bool on)
{
    UseSAPConnection = on;
    SapFieldsEnabled = on;
}

void SettingsState::SelectBrowser(int index)
{
    // An index outside BrowserItems leaves the choice unchanged, as it does before Open has filled
    // the list.
    if (index >= 0 && index < BrowserItems.size())
        BrowserIndex = index;
}

void SettingsState::SetMaxHistoryItems(int value)
{
    // Values are clamped rather than refused, so 0 is allowed.
    SpinEditMaxHistoryItems = std::clamp(value, 0, MaxHistoryItemsLimit);
}

SettingsOutcome SettingsState::Accept(AppPreferences& prefs) const
{
    // int(Range) is the stored ProductRange value: EU 0, US 1, WW 2, which RangeButtonOf reads
    // back.
    prefs.ProductRange = int(Range);
    prefs.OverwriteLanguage2018_03 = OverwriteLanguage;
    // The stored index changes only while the override is ticked. Unticking keeps the old index,
    // so Open finds it again when the box is ticked later.
    if (OverwriteLanguage)
        prefs.OverwriteLanguageIndex = LanguageIndex;
    prefs.Matchcode = CheckBoxMatchcode;
    prefs.LiveIDSearch = CBLiveIDCodeSearch;
    prefs.OutdatedProducts = CheckBoxOutdatedProducts;
    prefs.StayOnTopNew = CheckBoxStayOnTop;
    prefs.ButtonsWithText = CheckBoxButtonsWithText;
    prefs.ForceHTTPS = CBHTTPS;
    prefs.MaxHistoryItems = SpinEditMaxHistoryItems;
    // The guard leaves prefs.Browser unchanged when BrowserItems is empty.
    if (BrowserIndex >= 0 && BrowserIndex < BrowserItems.size())
        prefs.Browser = BrowserItems[BrowserIndex].Setting;
    SetPlacement(prefs, Placement);
    prefs.UseOLS = RB_OLS;
    prefs.ShowSAP = UseSAPConnection;
    prefs.SAPLanguage = EditSAPLanguage;
    prefs.WaitUntilReturn = EditWaitUntilReturn;
    prefs.SAPDescription = EditSAPDescription;
    prefs.OTRS = TRS_Copy;
    prefs.ConfigHack = CBConfigHack;

    SettingsOutcome out;
    out.StayOnTop = CheckBoxStayOnTop;
    out.ButtonsWithText = CheckBoxButtonsWithText;
    // Without the override, Language stays unset and the window keeps its current language.
    if (OverwriteLanguage)
        out.Language = LanguageIndex;
    out.ForceHttps = CBHTTPS;
    out.Matchcode = CheckBoxMatchcode;
    out.LiveIdSearch = CBLiveIDCodeSearch;
    // Example: Range EU gives "GuestDEDE" in the outcome right away.
    out.GuestAccount = GuestAccountOf(Range);
    out.Placement = Placement;
    out.RedrawPictures = true;
    return out;
}

int SettingsState::Height() const
{
    // Example: an internal user with the basket group gets 471 + 48 = 519. An external user gets
    // 400, because Open makes BasketTargetVisible require an internal user.
    return (m_internalUser ? InternalHeight : ExternalHeight) + (BasketTargetVisible ? BasketTargetGroupHeight : 0);
}

} // namespace pardex
