#pragma once
// The settings dialog (Settings) as data: every control's value, visibility and enabled state,
// the captions in the current language, the rules that tie the controls together, and what the
// main window applies when the dialog closes (ShowSettings). SettingsForm renders it.

#include "app/AppPreferences.h"
#include "app/PartsListPlacement.h"
#include "handover/Browsers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pardex {

class LanguageState;

// What the dialog shows besides the preferences.
struct SettingsFacts {
    bool InternalUser = false;
    // The online-basket button of the main window is shown (always, except in a dealer edition
    // outside language position 25).
    bool BasketButtonShown = true;
    bool RangeLimited = false; // "PartNumbers.txt" limited the product range of this run
    int ProductsWW = 0; // product lines of PARTNO_, PARTNO_EU and PARTNO_US, without their headers
    int ProductsEU = 0;
    int ProductsUS = 0;
    quint16 UserKey = 0;
    quint16 DomainKey = 0;
    QString WindowsLanguage; // the Windows language abbreviation
    QString UserName; // the Windows user name
    int LanguagePosition = 0; // the main window's current language
    bool RightToLeft = false; // the main window's reading order
    QList<InstalledBrowser> Browsers; // the browsers found on this machine
};

// The range radio buttons and their stored "ProductRange" values.
enum class RangeButton { EU = 0, US = 1, WW = 2 };
RangeButton RangeButtonOf(int productRange); // 0 EU, 1 US, 2 and others WW
// The guest account of the online catalogue the range selects: "GuestENWW", "GuestDEDE",
// "GuestENUS".
QString GuestAccountOf(RangeButton range);

// The caption of a stored "Browser" value ("SYSTEM", "Firefox", ...); empty for other values.
QString BrowserSettingCaption(int setting);
// The stored value of a found browser.
int BrowserSettingOf(BrowserKind kind);

// One entry of CBBrowser.
struct BrowserEntry {
    QString Caption;
    int Setting = BrowserSetting::System; // the stored "Browser" value
    bool Installed = true; // false: the stored choice, kept although it was not found
    friend bool operator==(const BrowserEntry&, const BrowserEntry&) = default;
};
// CBBrowser: "SYSTEM", then one entry per kind of browser found (Firefox, Chrome, Edge, in that
// order); a stored choice that was not found stays in the list, marked, so that opening and
// closing the dialog never changes it.
QList<BrowserEntry> BrowserEntries(const QList<InstalledBrowser>& found, int storedSetting);

// The captions of the dialog in the current language.
struct SettingsCaptions {
    QString Title; // "Settings"
    QString GroupRange; // "Product Range"
    QString US, EU, WW, RBLimited; // with "[" + product count + "]"
    QString LabelHint; // the restart hint
    QString GroupLanguage; // "Language Settings"
    QString OverwriteLanguage; // "Ignore Windows settings but start in"
    QString CheckBoxMatchcode, CBLiveIDCodeSearch, CheckBoxOutdatedProducts, CheckBoxStayOnTop, CheckBoxButtonsWithText;
    QString CBHTTPS; // "Force HTTPS"
    QString LabelMaxHistoryItems; // "History"
    QString LabelBrowser; // "Browser"
    QString GroupPartsList; // "Parts List Alignment"
    QString PL_TOP, PL_BOTTOM, PL_LEFT, PL_RIGHT, PL_NONE, PL_INTEGRATED;
    QString GroupBasketTarget; // "Add to Online Basket Link Target"
    QString RB_OLS, RB_OSP;
    QString UseSAPConnection, LabelSAPLanguage, LabelSAPTransaction, LabelWaitUntilReturn, LabelSAPDescription;
    QString TRS_Copy, CBConfigHack;
    QString LabelUserIDCaption, LabelUserDomainCaption, LabelWindowsLanguageIDCaption;
    QString ButtonCheckforNewVersion; // "Check for New Version now"
    QString ButtonOK; // "OK"
};

// What ShowSettings applies to the main window once the dialog is closed.
struct SettingsOutcome {
    bool StayOnTop = false;
    bool ButtonsWithText = false;
    // The dialog's language, set as the main window's language while OverwriteLanguage is ticked.
    std::optional<int> Language;
    bool ForceHttps = true; // takes effect with the language applied again
    bool Matchcode = false;
    bool LiveIdSearch = true;
    QString GuestAccount; // the online catalogue's guest account of the chosen range
    PartsListPlacement Placement = PartsListPlacement::Integrated;
    bool RedrawPictures = true; // the detail view's cached pictures are dropped and drawn again
};

// The dialog's state. Open fills every control from the preferences and facts; the event methods
// carry the rules; Accept writes the values back and says what the window applies.
class SettingsState {
public:
    static constexpr int InternalHeight = 471;
    static constexpr int ExternalHeight = 400;
    static constexpr int BasketTargetGroupHeight = 48;
    static constexpr int MaxHistoryItemsLimit = 100; // SpinEditMaxHistoryItems: 0 … 100

    void Open(const AppPreferences& prefs, const SettingsFacts& facts, const LanguageState& language);

    // A mouse press on US, EU or WW: selects it (RBLimited no longer) and shows the restart hint,
    // also when it was already selected.
    void PressRangeButton(RangeButton button);
    // OverwriteLanguage ticked or unticked: LanguageCB_Settings is enabled exactly while ticked.
    void SetOverwriteLanguage(bool on);
    void SelectLanguage(int position);
    // "SAP Link": its fields are enabled exactly while ticked.
    void SetUseSAPConnection(bool on);
    void SelectBrowser(int index); // index into BrowserItems
    void SetMaxHistoryItems(int value); // limited to 0 … MaxHistoryItemsLimit

    // Writes every option into prefs (nothing is validated; the range takes effect at the next
    // start) and returns what the window applies now.
    SettingsOutcome Accept(AppPreferences& prefs) const;

    // Dialog height: 471 for internal users, else 400, plus the basket-target group when shown.
    int Height() const;

    const SettingsCaptions& Captions() const { return m_captions; }
    bool RightToLeft() const { return m_rightToLeft; }

    // --- Controls ---------------------------------------------------------------------------
    RangeButton Range = RangeButton::EU;
    bool RBLimitedChecked = false; // RBLimited: selected while "PartNumbers.txt" limits the range
    bool LabelHintVisible = false;

    QStringList LanguageItems; // LanguageCB_Settings: the 65 language names
    int LanguageIndex = 0;
    bool OverwriteLanguage = false;
    bool LanguageListEnabled = false;

    bool CheckBoxMatchcode = false;
    bool CBLiveIDCodeSearch = true;
    bool CheckBoxOutdatedProducts = false;
    bool CheckBoxStayOnTop = false;
    bool CheckBoxButtonsWithText = false;
    bool CBHTTPS = true;
    int SpinEditMaxHistoryItems = 10;

    QList<BrowserEntry> BrowserItems; // CBBrowser
    int BrowserIndex = 0;

    PartsListPlacement Placement = PartsListPlacement::Integrated; // PL_TOP … PL_INTEGRATED

    bool BasketTargetVisible = false; // RB_OLS, RB_OSP: internal users with the basket button
    bool RB_OLS = true; // "UseOLS"; RB_OSP is the other

    bool InternalGroupsVisible = false; // SAP group, TRS_Copy, CBConfigHack
    bool UseSAPConnection = false;
    bool SapFieldsEnabled = false;
    QString EditSAPLanguage;
    QStringList SAPTransactions; // ComboBoxSAPTransaction: "YZF90"
    QString EditWaitUntilReturn;
    QString EditSAPDescription;
    bool TRS_Copy = false;
    bool CBConfigHack = false;

    QString LabelUserID; // the user key
    QString LabelUserDomain; // "D-" + the domain key
    QString LabelWindowsLanguageID; // abbreviation; internal users: + "-" + upper-cased user name

private:
    SettingsCaptions m_captions;
    bool m_internalUser = false;
    bool m_rightToLeft = false;
};

} // namespace pardex
