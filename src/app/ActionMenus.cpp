/*
 * Holds the fixed table of items for the clipboard and Return action menus, and the logic that
 * ticks and renders them. ActionItems builds the table once; FindActionItem looks items up by
 * name; ActionTicks reads and writes ticks through references into the caller's preference
 * storage, keyed by value name, with the three switch items kept in bools of their own.
 * BuildActionMenu walks the table for one menu, drops items whose command the runner lacks, builds
 * captions from program-string lines where none is fixed, and then removes groups left without an
 * action. The two order lists set the run order apart from the menu order.
 */
#include "app/ActionMenus.h"

namespace pardex {

namespace {

using PC = ProductCommand;

// Program-string lines of the Return menu's captions.
constexpr int LinePartNo = 14;
constexpr int LineDesignation = 43;
constexpr int LineType = 44;
constexpr int LinePU = 144;
constexpr int LineComplete = 193;
constexpr int LineTableLine = 194;
constexpr int LineShippingDate = 117;

// The value name falls back to the item name when valueName is null, so only items that pass one
// store their tick under a different key. Names are read as Latin-1, captions and formats as
// UTF-8.
ActionItem Item(const char* item, ActionMenu menu, ActionKind kind, const char* group, PC command, const char* caption,
    QList<int> lines = {}, const char* format = "", const char* valueName = nullptr)
{
    ActionItem a {QString::fromLatin1(item), QString::fromLatin1(valueName ? valueName : item), menu, kind,
        QString::fromLatin1(group), command, QString::fromUtf8(caption), std::move(lines), QString::fromUtf8(format)};
    return a;
}

// The list order is the menu order, and BuildActionMenu depends on it. A group's items must follow
// their group item directly, because the unbroken run of Depth-1 entries after a group is what the
// removal pass treats as its members. MNU_WindowFlash has no group, so it ends the copy-back
// group's run.
QList<ActionItem> MakeItems()
{
    const ActionMenu C = ActionMenu::Clipboard;
    const ActionMenu R = ActionMenu::Return;
    const ActionKind Sw = ActionKind::Switch, Gr = ActionKind::Group, Ch = ActionKind::Check, Ra = ActionKind::Choice,
                     No = ActionKind::NoChoice;
    return {
        Item("ClipboardMonitoringOnOff", C, Sw, "", PC::None, "Clipboard On/Off", {}, "", "ClipboardMonitoring"),
        Item("AT_Addto", C, Gr, "", PC::None, "If a product is found on clipboard.."),
        Item("AT_ShippingDate", C, Ch, "AT_Addto", PC::DeliveryDate, "", {LineShippingDate}),
        Item("AT_Partslist", C, Ch, "AT_Addto", PC::AddToPartsList, "Add to Parts List", {}, "", "AT_PartsList"),
        Item("AT_OnlineBasket", C, Ch, "AT_Addto", PC::AddToBasket, "Add to Online Basket"),
        Item("AT_Schemex", C, Ch, "AT_Addto", PC::DrawingProgram, "Open in Schemex"),
        Item("DO_DirectlyOpen", C, Gr, "", PC::None, "Show.."),
        Item("DO_Documentation", C, Ch, "DO_DirectlyOpen", PC::Documentation, "Documentation"),
        Item("DO_Datasheet", C, Ch, "DO_DirectlyOpen", PC::DataSheet, "Data sheet"),
        Item("DO_Spareparts", C, Ch, "DO_DirectlyOpen", PC::SpareParts, "Spare parts"),
        Item("DO_Accessories", C, Ch, "DO_DirectlyOpen", PC::Accessories, "Accessories"),
        Item("DO_LocalCAD", C, Ch, "DO_DirectlyOpen", PC::LocalCad, "CAD"),
        Item("CB_Copybacktoclipboard", C, Gr, "", PC::None, "Copy back to clipboard.."),
        Item("CB_PartNo", C, Ra, "CB_Copybacktoclipboard", PC::CopyPartNo, "PartNo"),
        Item("CB_PartNoType", C, Ra, "CB_Copybacktoclipboard", PC::CopyPartNoType, "PartNo + Type"),
        Item("CB_PartNotypeDesignation", C, Ra, "CB_Copybacktoclipboard", PC::CopyPartNoTypeDesignation,
            "PartNo + Type + Designation"),
        Item("CB_PartNoTypeDesignationPU", C, Ra, "CB_Copybacktoclipboard", PC::CopyPartNoTypeDesignationPU,
            "PartNo + Type + Designation +PU", {}, "", "CB_PartNotypeDesignationPU"),
        Item("CB_Type", C, Ra, "CB_Copybacktoclipboard", PC::CopyType, "Type"),
        Item("CB_TypePartNo", C, Ra, "CB_Copybacktoclipboard", PC::CopyTypePartNo, "Type + PartNo"),
        Item("CB_TypePartNoDesignation", C, Ra, "CB_Copybacktoclipboard", PC::CopyTypePartNoDesignation,
            "Type + PartNo + Designation", {}, "", "CBTypePartNoDesignation"),
        Item("CB_Designation", C, Ra, "CB_Copybacktoclipboard", PC::CopyDesignation, "Designation"),
        Item("CB_LineDrawing", C, Ra, "CB_Copybacktoclipboard", PC::CopyLineDrawing, "Line Drawing"),
        Item("CB_Photo", C, Ra, "CB_Copybacktoclipboard", PC::CopyPhoto, "Photo"),
        Item("CB_Symbol", C, Ra, "CB_Copybacktoclipboard", PC::CopySymbol, "Symbol"),
        Item("CB_FullProductinformation", C, Ra, "CB_Copybacktoclipboard", PC::CopyComplete, "Complete information"),
        Item("CB_FullProductinformationTableLine", C, Ra, "CB_Copybacktoclipboard", PC::CopyCompleteTableLine,
            "CompleteInfoTable"),
        Item("PR_Worddocument", C, Ra, "CB_Copybacktoclipboard", PC::WordComplete, "Word[ Complete information]"),
        Item("PR_Outlookfullinfo", C, Ra, "CB_Copybacktoclipboard", PC::OutlookComplete,
            "Outlook [Complete information]"),
        Item("PR_Outlookmailtableline", C, Ra, "CB_Copybacktoclipboard", PC::OutlookTableLine, "Outlook  [Table line]"),
        Item("CB_DoNothing", C, No, "CB_Copybacktoclipboard", PC::None, "[No action]"),
        Item("MNU_WindowFlash", C, Sw, "", PC::None, "Make the Window flash"),

        Item("RET_Enabled", R, Sw, "", PC::None, "", {62}, "", "ActionOnReturn"),
        Item("RET_Search", R, Ch, "", PC::OnlineSearch, "", {64}),
        Item("RET_ShippingDate", R, Ch, "", PC::DeliveryDate, "", {LineShippingDate}),
        Item("RET_YZF90", R, Ch, "", PC::SapHandOff, "SAP"),
        Item("RET_PDF", R, Ch, "", PC::Documentation, "", {65}),
        Item("RET_CAD", R, Ch, "", PC::Cad, "", {66}),
        Item("RET_PDM", R, Ch, "", PC::LocalCad, "CAD assistant"),
        Item("RET_Accessories", R, Ch, "", PC::Accessories, "", {67}),
        Item("RET_Datasheet", R, Ch, "", PC::DataSheet, "", {68}),
        Item("RET_SPC", R, Ch, "", PC::SpareParts, "", {70}),
        Item("RET_UserManual", R, Ch, "", PC::UserManual, "", {29}),
        Item("RET_Add2Basket", R, Ch, "", PC::AddToBasket, "", {69}),
        Item("RET_PL", R, Ch, "", PC::AddToPartsList, "", {71}),
        Item("RET_Schemex", R, Ch, "", PC::DrawingProgram, "", {136}),
        Item("RET_CopyToClip", R, Gr, "", PC::None, "", {196}),
        Item("RET_PartNo", R, Ra, "RET_CopyToClip", PC::CopyPartNo, "", {LinePartNo}),
        Item("RET_PartNoType", R, Ra, "RET_CopyToClip", PC::CopyPartNoType, "", {LinePartNo, LineType}),
        Item("RET_PartNoTypeDes", R, Ra, "RET_CopyToClip", PC::CopyPartNoTypeDesignation, "",
            {LinePartNo, LineType, LineDesignation}),
        Item("RET_PartNoTypeDesPU", R, Ra, "RET_CopyToClip", PC::CopyPartNoTypeDesignationPU, "",
            {LinePartNo, LineType, LineDesignation, LinePU}),
        Item("RET_Type", R, Ra, "RET_CopyToClip", PC::CopyType, "", {LineType}),
        Item("RET_Des", R, Ra, "RET_CopyToClip", PC::CopyDesignation, "", {LineDesignation}),
        Item("RET_Photo", R, Ra, "RET_CopyToClip", PC::CopyPhoto, "", {21}),
        Item("RET_LineDrawing", R, Ra, "RET_CopyToClip", PC::CopyLineDrawing, "", {22}),
        Item("RET_Symbol", R, Ra, "RET_CopyToClip", PC::CopySymbol, "", {23}),
        Item("RET_Complete", R, Ra, "RET_CopyToClip", PC::CopyComplete, "", {LineComplete}),
        Item("RET_CompleteTableline", R, Ra, "RET_CopyToClip", PC::CopyCompleteTableLine, "", {LineTableLine}, "",
            "RET_CompleteTableLine"),
        Item("RET_WordComplete", R, Ra, "RET_CopyToClip", PC::WordComplete, "", {LineComplete}, "Word [%1]"),
        Item("RET_OutlookComplete", R, Ra, "RET_CopyToClip", PC::OutlookComplete, "", {LineComplete}, "Outlook [%1]"),
        Item("RET_OutlookTableLine", R, Ra, "RET_CopyToClip", PC::OutlookTableLine, "", {LineTableLine}, "Outlook [%1]",
            "RET_OutlookTableline"),
        Item("RET_NoAction", R, No, "RET_CopyToClip", PC::None, "", {72}),
    };
}

} // namespace

// Built on the first call as a function-local static. The pointers that FindActionItem returns
// into it stay valid for the rest of the program.
const QList<ActionItem>& ActionItems()
{
    static const QList<ActionItem> items = MakeItems();
    return items;
}

// A linear scan that returns the first item with this name, or nullptr. Ticked treats a null
// result as unticked, and Click ignores it.
const ActionItem* FindActionItem(const QString& item)
{
    for (const ActionItem& a : ActionItems())
        if (a.Item == item)
            return &a;
    return nullptr;
}

// Holds item names, not value names, and contains no group, switch or no-action item. Its order
// differs from the menu's, for example CB_Designation comes before CB_Type.
const QStringList& ClipboardActionOrder()
{
    static const QStringList order = {"AT_ShippingDate", "CB_PartNo", "CB_PartNoType", "CB_PartNotypeDesignation",
        "CB_PartNoTypeDesignationPU", "CB_Designation", "CB_Type", "CB_TypePartNo", "CB_TypePartNoDesignation",
        "CB_LineDrawing", "CB_Photo", "CB_Symbol", "CB_FullProductinformation", "CB_FullProductinformationTableLine",
        "PR_Worddocument", "PR_Outlookmailtableline", "PR_Outlookfullinfo", "AT_Schemex", "AT_OnlineBasket",
        "DO_Documentation", "DO_Accessories", "DO_Datasheet", "DO_Spareparts", "AT_Partslist", "DO_LocalCAD"};
    return order;
}

// RET_Enabled, the RET_CopyToClip group item and RET_NoAction are absent, so only Check and Choice
// items of the Return menu are listed.
const QStringList& ReturnActionOrder()
{
    static const QStringList order = {"RET_ShippingDate", "RET_Search", "RET_YZF90", "RET_PDF", "RET_CAD",
        "RET_Accessories", "RET_Datasheet", "RET_Add2Basket", "RET_SPC", "RET_UserManual", "RET_PL", "RET_PDM",
        "RET_Schemex", "RET_PartNo", "RET_PartNoType", "RET_PartNoTypeDes", "RET_PartNoTypeDesPU", "RET_Type",
        "RET_Des", "RET_Photo", "RET_LineDrawing", "RET_Symbol", "RET_OutlookComplete", "RET_Complete",
        "RET_CompleteTableline", "RET_WordComplete", "RET_OutlookTableLine"};
    return order;
}

// Only references are kept, so every tick change lands directly in the caller's preferences, and
// this object must not outlive the four referenced values.
ActionTicks::ActionTicks(
    QMap<QString, bool>& switches, bool& clipboardMonitoring, bool& actionOnReturn, bool& windowFlash)
    : m_switches(switches)
    , m_clipboardMonitoring(clipboardMonitoring)
    , m_actionOnReturn(actionOnReturn)
    , m_windowFlash(windowFlash)
{
}

// True when any Choice item of the group has a stored true. An absent key reads false, because
// QMap::value returns a default-constructed bool.
bool ActionTicks::ChoiceTicked(const QString& group) const
{
    for (const ActionItem& a : ActionItems())
        if (a.Group == group && a.Kind == ActionKind::Choice && m_switches.value(a.ValueName))
            return true;
    return false;
}

// Counts every member except the no-action item, so Check items of AT_Addto or DO_DirectlyOpen
// tick their group. A copy-back group whose only effective state is "no action" shows as unticked.
bool ActionTicks::AnyTicked(const QString& group) const
{
    for (const ActionItem& a : ActionItems())
        if (a.Group == group && a.Kind != ActionKind::NoChoice && m_switches.value(a.ValueName))
            return true;
    return false;
}

bool ActionTicks::Ticked(const QString& item) const
{
    const ActionItem* a = FindActionItem(item);
    if (!a)
        return false;
    // With an empty switch map, RET_NoAction is ticked, because no choice of RET_CopyToClip is
    // stored true. RET_CopyToClip is unticked, because the no-action item is not counted.
    switch (a->Kind) {
    case ActionKind::Switch:
        // Switches are told apart by item name. Any switch other than these two, which here is
        // only MNU_WindowFlash, reads the window-flash flag.
        if (item == u"ClipboardMonitoringOnOff")
            return m_clipboardMonitoring;
        if (item == u"RET_Enabled")
            return m_actionOnReturn;
        return m_windowFlash;
    case ActionKind::Group:
        return AnyTicked(item);
    case ActionKind::NoChoice:
        return !ChoiceTicked(a->Group);
    case ActionKind::Check:
    case ActionKind::Choice:
        return m_switches.value(a->ValueName);
    }
    // Reached only when Kind holds a value outside the enumerators.
    return false;
}

void ActionTicks::Click(const QString& item)
{
    const ActionItem* a = FindActionItem(item);
    if (!a)
        return;
    switch (a->Kind) {
    case ActionKind::Switch:
        if (item == u"ClipboardMonitoringOnOff")
            m_clipboardMonitoring = !m_clipboardMonitoring;
        else if (item == u"RET_Enabled")
            m_actionOnReturn = !m_actionOnReturn;
        else
            m_windowFlash = !m_windowFlash;
        return;
    case ActionKind::Group:
        return; // a group item only shows its items' state
    // Indexing with operator[] inserts the value name when it is missing, so the first click on an
    // unset check stores true.
    case ActionKind::Check:
        m_switches[a->ValueName] = !m_switches.value(a->ValueName);
        return;
    // Every Choice of the group is cleared first, so clicking a choice leaves exactly that one
    // ticked, even if the preferences held several. Clicking a choice that is already ticked does
    // not untick it. A no-action click clears them all and stores nothing for itself, because its
    // tick is derived in Ticked.
    case ActionKind::Choice:
    case ActionKind::NoChoice:
        for (const ActionItem& other : ActionItems())
            if (other.Group == a->Group && other.Kind == ActionKind::Choice)
                m_switches[other.ValueName] = false;
        if (a->Kind == ActionKind::Choice)
            m_switches[a->ValueName] = true;
        return;
    }
}

QList<ActionMenuEntry> BuildActionMenu(ActionMenu menu, const ActionTicks& ticks, const ProductCommands& commands,
    const std::function<QString(int line)>& programString)
{
    QList<ActionMenuEntry> entries;
    for (const ActionItem& a : ActionItems()) {
        if (a.Menu != menu)
            continue;
        // Items with ProductCommand::None, namely switches, groups and no-action items, are always
        // kept at this step; the pass below decides whether groups stay.
        if (a.Command != ProductCommand::None && !commands.Available(a.Command))
            continue;
        QString caption = a.Caption;
        // Lines are joined with " + ", so RET_PartNoType gives string 14 + " + " + string 44.
        // RET_WordComplete then wraps its single line as "Word [%1]". Without a programString
        // callback each part is empty.
        if (caption.isEmpty()) {
            QStringList parts;
            for (int line : a.CaptionLines)
                parts.append(programString ? programString(line) : QString());
            caption = parts.join(QStringLiteral(" + "));
            if (!a.CaptionFormat.isEmpty())
                caption = a.CaptionFormat.arg(caption);
        }
        // Items with a group get Depth 1. Group items themselves have no group, so they sit at
        // Depth 0 and start a run.
        entries.append({a.Item, caption, a.Kind, ticks.Ticked(a.Item), a.Group.isEmpty() ? 0 : 1});
    }
    // A group none of whose actions is available goes, with its no-action item.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        // Walking from the end means remove() only shifts entries that were already checked. A
        // group's run is the Depth-1 entries after it. The run has no action when it is empty or
        // holds only the no-action item. For example, if no copy command is available,
        // RET_CopyToClip is followed only by RET_NoAction, and both go (end - i = 2).
        if (entries[i].Kind != ActionKind::Group)
            continue;
        qsizetype end = i + 1;
        bool hasAction = false;
        for (; end < entries.size() && entries[end].Depth == 1; ++end)
            hasAction = hasAction || entries[end].Kind != ActionKind::NoChoice;
        if (!hasAction)
            entries.remove(i, end - i);
    }
    return entries;
}

} // namespace pardex
