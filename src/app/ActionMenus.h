#pragma once
// The two action menus of the main window: PopupMenuActionOnClipboard under BtnClipBrdMonitoring
// (what happens when the clipboard monitor finds a product) and PopupMenuActionOnReturn under
// ButtonActionOnReturn (what Return does). Every item, its stored value name, its group and the
// product command it runs; the ticks live in the preferences (AppPreferences::Switches).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace pardex {

// The commands the actions run on the product on display. The window runs them; a command it has
// not got yet is not available, and its items are not shown.
enum class ProductCommand {
    None,
    DeliveryDate,
    OnlineSearch,
    SapHandOff,
    Documentation,
    Cad,
    Accessories,
    DataSheet,
    AddToBasket,
    SpareParts,
    UserManual,
    AddToPartsList,
    LocalCad, // the local CAD assistant, then the window back to the front after 2,000 ms
    DrawingProgram, // the first edition of the drawing program's edition menu as target
    CopyPartNo,
    CopyPartNoType,
    CopyPartNoTypeDesignation,
    CopyPartNoTypeDesignationPU,
    CopyType,
    CopyTypePartNo,
    CopyTypePartNoDesignation,
    CopyDesignation,
    CopyLineDrawing,
    CopyPhoto,
    CopySymbol,
    CopyComplete, // complete information on the clipboard
    CopyCompleteTableLine,
    WordComplete, // complete information as a word-processor document
    OutlookComplete, // complete information as a mail
    OutlookTableLine, // the table line as a mail
};

// The window's runner of product commands.
class ProductCommands {
public:
    virtual ~ProductCommands() = default;
    virtual bool Available(ProductCommand command) const = 0;
    virtual void Run(ProductCommand command) = 0;
};

enum class ActionMenu { Clipboard, Return };

// How an item sits in its menu.
enum class ActionKind {
    Switch, // ClipboardMonitoringOnOff, RET_Enabled, MNU_WindowFlash
    Group, // a group item: ticked when anything below it is chosen
    Check, // an action of its own, ticked or not
    Choice, // one of the radio items of a copy-back group
    NoChoice, // CB_DoNothing / RET_NoAction: ticked exactly when no other choice of its group is
};

struct ActionItem {
    QString Item; // the item's name ("CB_PartNoType")
    QString ValueName; // the stored preference ("CB_PartNoType"; five names differ)
    ActionMenu Menu;
    ActionKind Kind;
    QString Group; // the group item it belongs to, or empty
    ProductCommand Command = ProductCommand::None;
    QString Caption; // fixed caption, or empty when CaptionLines give it
    QList<int> CaptionLines; // program-string lines joined (" + " between them)
    QString CaptionFormat; // "%1" replaced by the joined lines; empty means "%1"
};

// Every item of both menus in menu order.
const QList<ActionItem>& ActionItems();
const ActionItem* FindActionItem(const QString& item);

// The order RunClipboardActions and RunReturnActions run the ticked items in.
const QStringList& ClipboardActionOrder();
const QStringList& ReturnActionOrder();

// The ticks of both menus over the preferences: the action switches by value name and the three
// switches of their own.
class ActionTicks {
public:
    ActionTicks(QMap<QString, bool>& switches, bool& clipboardMonitoring, bool& actionOnReturn, bool& windowFlash);

    bool Ticked(const QString& item) const;
    // ActionOnClipboard: a click on an item. A choice ticks itself and unticks the rest of its
    // group, the no-action item unticks every choice of its group, a check or switch toggles.
    void Click(const QString& item);

private:
    bool ChoiceTicked(const QString& group) const;
    bool AnyTicked(const QString& group) const;

    QMap<QString, bool>& m_switches;
    bool& m_clipboardMonitoring;
    bool& m_actionOnReturn;
    bool& m_windowFlash;
};

// One line of a rendered menu.
struct ActionMenuEntry {
    QString Item;
    QString Caption;
    ActionKind Kind;
    bool Ticked = false;
    int Depth = 0; // 1 for the items of a group (a submenu)
};

// The menu as shown: items whose command the window has not got are left out (and a group left
// empty with them); captions from fixed texts or the program strings.
QList<ActionMenuEntry> BuildActionMenu(ActionMenu menu, const ActionTicks& ticks, const ProductCommands& commands,
    const std::function<QString(int line)>& programString);

} // namespace pardex
