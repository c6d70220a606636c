#pragma once
// The hand-over commands of the parts-list window: "Export to Excel" (Ctrl+E), "Copy all items"
// (Ctrl+C), "Add to Online Basket" (Ctrl+B) with its round-up task dialog, and the link menu of
// the comparison button. What they do is decided in the core (app/PartsListHandOver, the exports
// of src/export); this class shows the dialogs and messages and hands the results to the desktop.

#include "app/MainWindowPartsList.h"
#include "app/PartsListAreaState.h"
#include "app/PartsListHandOver.h"
#include "export/ExportOptions.h"
#include "export/ui/ExportCommands.h"

#include <QDialog>
#include <QObject>

#include <functional>
#include <memory>

class QCheckBox;
class QMenu;
class QWidget;

namespace pardex {

class HandoverWiring;
class MediaCache;
class PreferenceStore;

// The task dialog of the basket command: the title, the text, the round-up box and OK.
class BasketTaskDialog : public QDialog {
    Q_OBJECT
public:
    BasketTaskDialog(const BasketTaskTexts& texts, bool roundUp, QWidget* parent);
    bool RoundUp() const;

private:
    QCheckBox* m_roundUp = nullptr;
};

class PartsListHandOverCommands : public QObject {
    Q_OBJECT
public:
    // mainWindow: where the hand-over of the main window (clipboard marks, link menus) is found.
    PartsListHandOverCommands(
        PartsListAreaState& area, MainWindowPartsList& host, PreferenceStore& store, QWidget& mainWindow);
    ~PartsListHandOverCommands() override;

    // After the customer data is read: the export options from the preferences.
    void Start();
    // At exit: the export options into the preferences.
    void Close();
    // The column captions of the export dialog in the new language.
    void LanguageChanged();

    // The commands; parent is the list window.
    void ExportToSpreadsheet(QWidget* parent);
    void CopyAll(QWidget* parent);
    void AddToBasket(QWidget* parent);
    // Fills the comparison button's menu for the current selection (empty when nothing compares).
    void FillCompareMenu(QMenu* menu, QWidget* parent);

    // How a written file (workbook, basket page) is opened; the desktop's handler unless set.
    void SetOpenFile(std::function<bool(const QString& path)> open) { m_openFile = std::move(open); }
    // The mail and word-processor hand-off of "Copy all items"; the hand-over's unless set.
    void SetHandOff(std::function<QString(const HtmlTable&, ExportFormResult, const QString&)> handOff)
    {
        m_handOff = std::move(handOff);
    }
    ExportFormState& ExportState() { return m_export; }
    OnlineBasketCommand& Basket() { return m_basket; }

private:
    HandoverWiring* Handover() const;
    bool OpenFile(const QString& path) const;
    void Inform(QWidget* parent, const QString& title, const QString& text) const;

    PartsListAreaState& m_area;
    MainWindowPartsList& m_host;
    PreferenceStore& m_store;
    QWidget& m_mainWindow;
    ExportFormState m_export;
    OnlineBasketCommand m_basket;
    std::shared_ptr<MediaCache> m_cache;
    bool m_started = false;
    std::function<bool(const QString&)> m_openFile;
    std::function<QString(const HtmlTable&, ExportFormResult, const QString&)> m_handOff;
};

} // namespace pardex
