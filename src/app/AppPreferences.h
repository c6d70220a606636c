#pragma once
// The preferences the main window owns: layout, search inputs, clipboard and Enter-key switches,
// function keys and the settings-dialog options, with their types and defaults. They are read
// once at start-up and written once when the main window closes after a completed start-up.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace pardex {

class PreferenceStore;

// Facts of the environment that some defaults depend on.
struct PreferenceFacts {
    bool InternalUser = false;
    bool UnitedStatesEnglishLocale = false; // the user's locale is English (United States)
};

inline constexpr int ProductListColumnCount = 15; // columns 0-14 of the product list
inline constexpr int PanelSubTopMinimum = 132; // smallest height of the upper panel
inline constexpr int FunctionKeyCount = 12; // F1 … F12
inline constexpr int NoFunctionKeyAction = 200; // the action code of a key without action, the default

struct AppPreferences {
    // Window and layout
    int WindowPositionLeft = 100;
    int WindowPositionTop = 100;
    int WindowWidth = 720;
    int WindowHeight = 640;
    int TreeWidth = 250;
    int PanelPartsListHeight = 200;
    std::optional<int> PanelSubTop; // absent: the splitter minimum
    bool TopPanelExpanded = false;
    std::optional<int> Window3DPreviewLeft; // absent: main window left + 100
    std::optional<int> Window3DPreviewTop; // absent: main window top + 100
    int Window3DPreviewWidth = 450;
    int Window3DPreviewHeight = 450;
    bool WindowAligned3D = true; // "3DWindowAlligned"
    int ZoomFactor = 12;
    QList<int> ColWidth; // 14 widths, columns 0-13
    QList<int> ColPos; // display position of columns 0-14
    bool StayOnTopNew = false;
    bool ButtonsWithText = false;
    bool WindowFlash = true; // "MNU_WindowFlash"

    // Search
    QString LastID1;
    QString LastID2;
    QString LastX;
    QString LastPartNo = QStringLiteral("8100554");
    bool ClipboardMonitoring = true;
    bool ActionOnReturn = true;
    bool LiveIDSearch = true;
    bool Matchcode = false;
    QString WaitUntilReturn = QStringLiteral("3");
    int MaxHistoryItems = 10;
    QString EditCustNo;

    // Clipboard-action and Enter-action switches by name ("CB_PartNo", "RET_Search", ...)
    QMap<QString, bool> Switches;
    // Function keys: action code per key 1-12 ("F1L" ... "F12L"); NoFunctionKeyAction = none
    QList<int> FunctionKeys;

    // Settings dialog
    int ProductRange = 0; // 0 EU, 1 US, 2 and others WW
    bool OverwriteLanguage2018_03 = false;
    int OverwriteLanguageIndex = 6;
    bool OutdatedProducts = false;
    bool ConfigHack = false;
    bool ForceHTTPS = true;
    bool OTRS = false;
    bool ShowSAP = false;
    QString SAPLanguage = QStringLiteral("DE");
    QString SAPDescription = QStringLiteral("D15  SSO Productive System Master Data- Service Tool");
    bool UseOLS = true;
    int Browser = 0;
    bool PL_TOP = false, PL_BOTTOM = false, PL_LEFT = false, PL_RIGHT = false, PL_NONE = false;
    bool PL_INTEGRATED = true;
    QDate LastUpdateChecked; // null: never

    // The defaults of a first start.
    static AppPreferences Defaults(const PreferenceFacts& facts);

    // Effective values where a default depends on other values.
    int EffectivePanelSubTop(int secondIdFieldHeight) const;
    int EffectivePreviewLeft() const { return Window3DPreviewLeft.value_or(WindowPositionLeft + 100); }
    int EffectivePreviewTop() const { return Window3DPreviewTop.value_or(WindowPositionTop + 100); }
};

// The names of the clipboard-action and Enter-action switches, in menu order.
const QList<QString>& SwitchNames();
// The default of a switch: false except "RET_Search".
bool SwitchDefault(const QString& name);

// Column display positions (index: column, value: position) from the stored "ColPos" values: the
// columns keep their stored order (ties by column number), then column 14 is put at position 1.
QList<int> NormaliseColumnPositions(const QList<int>& stored);

AppPreferences ReadAppPreferences(const PreferenceStore& store, const PreferenceFacts& facts);
void WriteAppPreferences(PreferenceStore& store, const AppPreferences& prefs);

} // namespace pardex
