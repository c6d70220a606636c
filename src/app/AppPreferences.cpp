/*
 * Builds the main window's preferences from their defaults and moves them to and from a
 * PreferenceStore. Defaults fills the lists that ReadAppPreferences then walks key by key, so the
 * defaults must be built before any read. ReadAppPreferences and WriteAppPreferences use the same
 * key names. Column positions always pass through NormaliseColumnPositions, so every position list
 * that comes out is a permutation of 0-14 with column 14 at position 1.
 */
#include "app/AppPreferences.h"

#include "base/PreferenceStore.h"

#include <algorithm>
#include <numeric>

namespace pardex {

namespace {
// Widths for columns 0-13 only; column 14 has no stored width.
const int DefaultColWidths[14] = {6, 175, 80, 180, 30, 50, 50, 50, 50, 50, 50, 50, 50, 50};
// The column that NormaliseColumnPositions always moves to display position 1.
constexpr int AlwaysSecondColumn = 14;

// Turns a Latin-1 literal into the QString key the store expects.
QString Name(const char* text)
{
    return QString::fromLatin1(text);
}
} // namespace

// Built once, on the first call. Defaults takes the key set of Switches from this list, so a name
// missing here is never read or written.
const QList<QString>& SwitchNames()
{
    static const QList<QString> names = {"CB_PartNo", "CB_PartNoType", "CB_Designation", "CB_PartNotypeDesignation",
        "CB_PartNotypeDesignationPU", "CB_Type", "CB_TypePartNo", "CBTypePartNoDesignation", "CB_LineDrawing",
        "CB_Photo", "CB_Symbol", "CB_FullProductinformation", "CB_FullProductinformationTableLine", "PR_Worddocument",
        "PR_Outlookmailtableline", "PR_Outlookfullinfo", "AT_ShippingDate", "AT_Schemex", "AT_OnlineBasket",
        "AT_PartsList", "DO_Documentation", "DO_Accessories", "DO_Datasheet", "DO_Spareparts", "DO_LocalCAD",
        "RET_ShippingDate", "RET_Search", "RET_YZF90", "RET_PDF", "RET_CAD", "RET_Accessories", "RET_Datasheet",
        "RET_Add2Basket", "RET_SPC", "RET_PL", "RET_PDM", "RET_Schemex", "RET_UserManual", "RET_PartNo",
        "RET_PartNoType", "RET_PartNoTypeDes", "RET_PartNoTypeDesPU", "RET_Type", "RET_Des", "RET_Photo",
        "RET_LineDrawing", "RET_Symbol", "RET_OutlookComplete", "RET_Complete", "RET_CompleteTableLine",
        "RET_WordComplete", "RET_OutlookTableline"};
    return names;
}

bool SwitchDefault(const QString& name)
{
    return name == u"RET_Search";
}

// Identity positions normalise to col0→0, col14→1, col1→2 … col13→14. FunctionKeys gets
// FunctionKeyCount entries, which the reader's fixed 12-key loop relies on.
AppPreferences AppPreferences::Defaults(const PreferenceFacts& facts)
{
    AppPreferences p;
    p.ColWidth = QList<int>(std::begin(DefaultColWidths), std::end(DefaultColWidths));
    p.ColPos.resize(ProductListColumnCount);
    std::iota(p.ColPos.begin(), p.ColPos.end(), 0);
    p.ColPos = NormaliseColumnPositions(p.ColPos);
    for (const QString& name : SwitchNames())
        p.Switches.insert(name, SwitchDefault(name));
    p.FunctionKeys = QList<int>(FunctionKeyCount, NoFunctionKeyAction);
    // Per the header: 1 is the US range and 0 the EU range.
    p.ProductRange = facts.UnitedStatesEnglishLocale ? 1 : 0;
    p.OutdatedProducts = facts.InternalUser;
    p.ConfigHack = facts.InternalUser;
    return p;
}

// The floor is PanelSubTopMinimum, plus the second ID field's height while the top panel is
// expanded. With a 24-pixel field: the floor is 156, a stored 140 gives 156, a stored 200 gives
// 200, and an absent value gives 156.
int AppPreferences::EffectivePanelSubTop(int secondIdFieldHeight) const
{
    const int minimum = PanelSubTopMinimum + (TopPanelExpanded ? secondIdFieldHeight : 0);
    return std::max(minimum, PanelSubTop.value_or(minimum));
}

// Any input, short, long or with duplicate values, gives a permutation of 0-14, because only the
// column order is sorted. Example: stored {0,2,1,3…} gives the order 0,14,2,1,3…13, so col2→2 and
// col1→3.
QList<int> NormaliseColumnPositions(const QList<int>& stored)
{
    QList<int> order(ProductListColumnCount); // columns in display order
    std::iota(order.begin(), order.end(), 0);
    // A column missing from stored falls back to its own number. stable_sort keeps equal values in
    // column order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return stored.value(a, a) < stored.value(b, b); });
    order.removeOne(AlwaysSecondColumn);
    order.insert(1, AlwaysSecondColumn);
    QList<int> positions(ProductListColumnCount);
    for (int pos = 0; pos < order.size(); ++pos)
        positions[order[pos]] = pos;
    return positions;
}

// Each key falls back to the value Defaults set, so a missing key keeps its default.
AppPreferences ReadAppPreferences(const PreferenceStore& s, const PreferenceFacts& facts)
{
    AppPreferences p = AppPreferences::Defaults(facts);
    // A value is absent when the key is missing or the store hands back the INT_MIN fallback. A
    // stored INT_MIN therefore also reads as absent.
    auto readOptional = [&](const char* name) -> std::optional<int> {
        if (!s.Contains(Name(name)))
            return std::nullopt;
        const int missing = std::numeric_limits<int>::min();
        const int v = s.ReadPreference(Name(name), missing);
        return v == missing ? std::nullopt : std::optional<int>(v);
    };

    p.WindowPositionLeft = s.ReadPreference(Name("WindowPositionLeft"), p.WindowPositionLeft);
    p.WindowPositionTop = s.ReadPreference(Name("WindowPositionTop"), p.WindowPositionTop);
    p.WindowWidth = s.ReadPreference(Name("WindowWidth"), p.WindowWidth);
    p.WindowHeight = s.ReadPreference(Name("WindowHeight"), p.WindowHeight);
    p.TreeWidth = s.ReadPreference(Name("TreeWidth"), p.TreeWidth);
    p.PanelPartsListHeight = s.ReadPreference(Name("PanelPartsListHeight"), p.PanelPartsListHeight);
    p.PanelSubTop = readOptional("PanelSubTop");
    p.TopPanelExpanded = s.ReadPreference(Name("TopPanelExpanded"), p.TopPanelExpanded);
    p.Window3DPreviewLeft = readOptional("Window3DPreviewLeft");
    p.Window3DPreviewTop = readOptional("Window3DPreviewTop");
    // The preview size is never read below 50.
    p.Window3DPreviewWidth = std::max(50, s.ReadPreference(Name("Window3DPreviewWidth"), p.Window3DPreviewWidth));
    p.Window3DPreviewHeight = std::max(50, s.ReadPreference(Name("Window3DPreviewHeight"), p.Window3DPreviewHeight));
    // The stored key is spelt "3DWindowAlligned". Renaming it would lose saved values.
    p.WindowAligned3D = s.ReadPreference(Name("3DWindowAlligned"), p.WindowAligned3D);
    p.ZoomFactor = s.ReadPreference(Name("ZoomFactor"), p.ZoomFactor);
    // Runs over the 14 default widths, keys ColWidth0 to ColWidth13.
    for (int n = 0; n < p.ColWidth.size(); ++n)
        p.ColWidth[n] = s.ReadPreference(QStringLiteral("ColWidth%1").arg(n), p.ColWidth[n]);
    QList<int> stored(ProductListColumnCount);
    for (int n = 0; n < ProductListColumnCount; ++n)
        stored[n] = s.ReadPreference(QStringLiteral("ColPos%1").arg(n), n);
    p.ColPos = NormaliseColumnPositions(stored);
    p.StayOnTopNew = s.ReadPreference(Name("StayOnTopNew"), p.StayOnTopNew);
    p.ButtonsWithText = s.ReadPreference(Name("ButtonsWithText"), p.ButtonsWithText);
    p.WindowFlash = s.ReadPreference(Name("MNU_WindowFlash"), p.WindowFlash);

    p.LastID1 = s.ReadPreference(Name("LastID1"), p.LastID1);
    p.LastID2 = s.ReadPreference(Name("LastID2"), p.LastID2);
    p.LastX = s.ReadPreference(Name("LastX"), p.LastX);
    p.LastPartNo = s.ReadPreference(Name("LastPartNo"), p.LastPartNo);
    p.ClipboardMonitoring = s.ReadPreference(Name("ClipboardMonitoring"), p.ClipboardMonitoring);
    p.ActionOnReturn = s.ReadPreference(Name("ActionOnReturn"), p.ActionOnReturn);
    p.LiveIDSearch = s.ReadPreference(Name("LiveIDSearch"), p.LiveIDSearch);
    p.Matchcode = s.ReadPreference(Name("Matchcode"), p.Matchcode);
    p.WaitUntilReturn = s.ReadPreference(Name("WaitUntilReturn"), p.WaitUntilReturn);
    p.MaxHistoryItems = s.ReadPreference(Name("MaxHistoryItems"), p.MaxHistoryItems);
    p.EditCustNo = s.ReadPreference(Name("EditCustNo"), p.EditCustNo);

    // Only the switch names from SwitchNames are looked up. Other stored keys are ignored.
    for (auto it = p.Switches.begin(); it != p.Switches.end(); ++it)
        it.value() = s.ReadPreference(it.key(), it.value());
    // Keys F1L to F12L. k + 1 turns the 0-based index into the key number.
    for (int k = 0; k < 12; ++k)
        p.FunctionKeys[k] = s.ReadPreference(QStringLiteral("F%1L").arg(k + 1), p.FunctionKeys[k]);

    p.ProductRange = s.ReadPreference(Name("ProductRange"), p.ProductRange);
    p.OverwriteLanguage2018_03 = s.ReadPreference(Name("OverwriteLanguage2018_03"), p.OverwriteLanguage2018_03);
    p.OverwriteLanguageIndex = s.ReadPreference(Name("OverwriteLanguageIndex"), p.OverwriteLanguageIndex);
    p.OutdatedProducts = s.ReadPreference(Name("OutdatedProducts"), p.OutdatedProducts);
    p.ConfigHack = s.ReadPreference(Name("ConfigHack"), p.ConfigHack);
    p.ForceHTTPS = s.ReadPreference(Name("ForceHTTPS"), p.ForceHTTPS);
    p.OTRS = s.ReadPreference(Name("OTRS"), p.OTRS);
    p.ShowSAP = s.ReadPreference(Name("ShowSAP"), p.ShowSAP);
    p.SAPLanguage = s.ReadPreference(Name("SAPLanguage"), p.SAPLanguage);
    p.SAPDescription = s.ReadPreference(Name("SAPDescription"), p.SAPDescription);
    p.UseOLS = s.ReadPreference(Name("UseOLS"), p.UseOLS);
    p.Browser = s.ReadPreference(Name("Browser"), p.Browser);
    p.PL_TOP = s.ReadPreference(Name("PL_TOP"), p.PL_TOP);
    p.PL_BOTTOM = s.ReadPreference(Name("PL_BOTTOM"), p.PL_BOTTOM);
    p.PL_LEFT = s.ReadPreference(Name("PL_LEFT"), p.PL_LEFT);
    p.PL_RIGHT = s.ReadPreference(Name("PL_RIGHT"), p.PL_RIGHT);
    p.PL_NONE = s.ReadPreference(Name("PL_NONE"), p.PL_NONE);
    p.PL_INTEGRATED = s.ReadPreference(Name("PL_INTEGRATED"), p.PL_INTEGRATED);
    // A null QDate as the fallback means "never checked".
    p.LastUpdateChecked = s.ReadPreference(Name("LastUpdateChecked"), QDate());
    return p;
}

// Keys match ReadAppPreferences, so a write followed by a read gives back the same values.
void WriteAppPreferences(PreferenceStore& s, const AppPreferences& p)
{
    s.WritePreference(Name("WindowPositionLeft"), p.WindowPositionLeft);
    s.WritePreference(Name("WindowPositionTop"), p.WindowPositionTop);
    s.WritePreference(Name("WindowWidth"), p.WindowWidth);
    s.WritePreference(Name("WindowHeight"), p.WindowHeight);
    s.WritePreference(Name("TreeWidth"), p.TreeWidth);
    s.WritePreference(Name("PanelPartsListHeight"), p.PanelPartsListHeight);
    // An unset PanelSubTop is not written, so the next read still finds it absent and uses the
    // minimum.
    if (p.PanelSubTop)
        s.WritePreference(Name("PanelSubTop"), *p.PanelSubTop);
    s.WritePreference(Name("TopPanelExpanded"), p.TopPanelExpanded);
    // The effective preview position is written. After one write the preview no longer follows the
    // main window: the next read gets a fixed value.
    s.WritePreference(Name("Window3DPreviewLeft"), p.EffectivePreviewLeft());
    s.WritePreference(Name("Window3DPreviewTop"), p.EffectivePreviewTop());
    s.WritePreference(Name("Window3DPreviewWidth"), p.Window3DPreviewWidth);
    s.WritePreference(Name("Window3DPreviewHeight"), p.Window3DPreviewHeight);
    s.WritePreference(Name("3DWindowAlligned"), p.WindowAligned3D);
    s.WritePreference(Name("ZoomFactor"), p.ZoomFactor);
    s.WritePreference(Name("StayOnTopNew"), p.StayOnTopNew);
    s.WritePreference(Name("ButtonsWithText"), p.ButtonsWithText);
    s.WritePreference(Name("MNU_WindowFlash"), p.WindowFlash);

    s.WritePreference(Name("LastID1"), p.LastID1);
    s.WritePreference(Name("LastID2"), p.LastID2);
    s.WritePreference(Name("LastX"), p.LastX);
    s.WritePreference(Name("LastPartNo"), p.LastPartNo);
    s.WritePreference(Name("ClipboardMonitoring"), p.ClipboardMonitoring);
    s.WritePreference(Name("ActionOnReturn"), p.ActionOnReturn);
    s.WritePreference(Name("LiveIDSearch"), p.LiveIDSearch);
    s.WritePreference(Name("Matchcode"), p.Matchcode);
    s.WritePreference(Name("WaitUntilReturn"), p.WaitUntilReturn);
    s.WritePreference(Name("MaxHistoryItems"), p.MaxHistoryItems);
    s.WritePreference(Name("EditCustNo"), p.EditCustNo);
    // QMap walks its keys in sorted order, not in menu order. The store is keyed, so the order
    // does not matter.
    for (auto it = p.Switches.cbegin(); it != p.Switches.cend(); ++it)
        s.WritePreference(it.key(), it.value());
    // Writes one key per stored function key, F1L upward.
    for (int k = 0; k < p.FunctionKeys.size(); ++k)
        s.WritePreference(QStringLiteral("F%1L").arg(k + 1), p.FunctionKeys[k]);

    s.WritePreference(Name("ProductRange"), p.ProductRange);
    s.WritePreference(Name("OverwriteLanguage2018_03"), p.OverwriteLanguage2018_03);
    s.WritePreference(Name("OverwriteLanguageIndex"), p.OverwriteLanguageIndex);
    s.WritePreference(Name("OutdatedProducts"), p.OutdatedProducts);
    s.WritePreference(Name("ConfigHack"), p.ConfigHack);
    s.WritePreference(Name("ForceHTTPS"), p.ForceHTTPS);
    s.WritePreference(Name("OTRS"), p.OTRS);
    s.WritePreference(Name("ShowSAP"), p.ShowSAP);
    s.WritePreference(Name("SAPLanguage"), p.SAPLanguage);
    s.WritePreference(Name("SAPDescription"), p.SAPDescription);
    s.WritePreference(Name("UseOLS"), p.UseOLS);
    s.WritePreference(Name("Browser"), p.Browser);
    s.WritePreference(Name("PL_TOP"), p.PL_TOP);
    s.WritePreference(Name("PL_BOTTOM"), p.PL_BOTTOM);
    s.WritePreference(Name("PL_LEFT"), p.PL_LEFT);
    s.WritePreference(Name("PL_RIGHT"), p.PL_RIGHT);
    s.WritePreference(Name("PL_NONE"), p.PL_NONE);
    s.WritePreference(Name("PL_INTEGRATED"), p.PL_INTEGRATED);
    // A null date writes no key at all.
    if (p.LastUpdateChecked.isValid())
        s.WritePreference(Name("LastUpdateChecked"), p.LastUpdateChecked);

    // Column positions and widths come last.
    for (int n = 0; n < p.ColPos.size(); ++n)
        s.WritePreference(QStringLiteral("ColPos%1").arg(n), p.ColPos[n]);
    for (int n = 0; n < p.ColWidth.size(); ++n)
        s.WritePreference(QStringLiteral("ColWidth%1").arg(n), p.ColWidth[n]);
}

} // namespace pardex
