#pragma once
// The ten parts lists of the parts-list window as core state: the lines of every list, its name,
// column widths, selection and current line, which list is current, and the captions and counters
// that follow every change (RefreshPartsListCaptions). The window renders this state; the lists
// are numbered 1 … 10, list n is shown on tab n - 1.

#include "partslist/PartsListLine.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace pardex {

class ProgramStrings;

// Quantities are used as 32-bit signed integers where a command computes with them.
std::optional<qint32> QuantityValue(QStringView text);

struct PartsList {
    QString Name; // PartsListName
    QList<PartsListLine> Lines;
    // Widths in pixels of the list view's columns 0 … 20 (column 20 is "#").
    std::array<int, PartsListColumnCount> ColumnWidths {};
    int ItemIndex = -1; // the current line, -1 when none

    PartsList();
    qsizetype SelectedCount() const;
    // Index of the first selected line, or -1.
    int FirstSelected() const;
    void ClearSelection();
};

inline constexpr int PartsListCount = 10;
inline constexpr int DefaultNumberColumnWidth = 25;

// The program texts the captions are built from (the current language's program strings).
struct PartsListLabels {
    QString PartsListLabel = QStringLiteral("Parts list"); // the parts-list label
    QString AddToListLabel = QStringLiteral("Add to Parts List"); // hint of the add buttons
    QString DeleteAllMenu = QStringLiteral("Delete all items"); // caption of the delete-all menu
    QString SpreadsheetExport = QStringLiteral("Excel Export");
    QString OnlineBasket = QStringLiteral("Add to Online Basket");
    // The CAD-basket and copy-all entries carry fixed texts of their own, in every language.
    QString CadBasket = QStringLiteral("Orvex CAD Basket");
    QString CopyAll = QStringLiteral("Copy all items");

    // The labels of a language position.
    static PartsListLabels FromProgramStrings(const ProgramStrings& strings, int language);
};

// Every caption and counter RefreshPartsListCaptions computes.
struct PartsListCaptions {
    // Tab n - 1: PartsListName + "[" + count + "]". The copy-to-list entry n of the parts-list
    // window and the main-window entries "PL"n, "DMAdd2Partslist"n, "DelAllPL"n show the same.
    std::array<QString, PartsListCount> TabCaptions;
    QString LineNumberBox; // 1-based index of the current line; empty when none
    QString Counter; // selected count + "/" + line count + " "
    QString WindowCaption; // label + " - " + name + "[" + count + "]"
    QString ShowButtonCaption; // the current tab caption
    QString AddButtonCaption; // PartsListName
    QString AddButtonHint; // add-to-list label + ": " + PartsListName
    QString SapExportEntry; // tab caption + " > Orvex SAP Export - PS Module"
    QString SpreadsheetEntry;
    QString OnlineBasketEntry;
    QString DrawingProgramEntry; // tab caption + " > Schemex"
    QString CadBasketEntry;
    QString CopyAllEntry;
    QString DeleteCurrentEntry; // delete-all menu + " > " + tab caption
    int DeleteCurrentList = 1; // the list number the main window's delete entry empties
};

class PartsLists {
public:
    PartsLists();

    // List n, 1 … 10.
    PartsList& List(int n) { return m_lists[size_t(n - 1)]; }
    const PartsList& List(int n) const { return m_lists[size_t(n - 1)]; }

    // The current list as its number (1 … 10) and as the stored "TabIndex" (0 … 9).
    int CurrentNumber() const { return m_current; }
    int TabIndex() const { return m_current - 1; }
    PartsList& Current() { return List(m_current); }
    const PartsList& Current() const { return List(m_current); }
    // Makes list n current (a tab change); numbers outside 1 … 10 are ignored.
    void SetCurrent(int n);

    // The default name of list n: the parts-list label, a blank and n.
    static QString DefaultName(const PartsListLabels& labels, int n);
    // Gives every list its default name.
    void ResetNames(const PartsListLabels& labels);

    // While the lists are being loaded at start-up, RefreshPartsListCaptions does nothing.
    void SetLoading(bool loading) { m_loading = loading; }
    bool Loading() const { return m_loading; }

    // Recomputes all captions and counters from the lines, names and selection. Call after every
    // change of any list, a tab change or rename and a language change.
    void RefreshPartsListCaptions(const PartsListLabels& labels);
    const PartsListCaptions& Captions() const { return m_captions; }

    // Reports a change of the lines of list n (1 … 10) to whoever keeps copies of them (the
    // crash-surviving files). Every command that changes lines calls it.
    void NotifyChanged(int n);
    void SetChangeHandler(std::function<void(int)> handler) { m_changed = std::move(handler); }

private:
    std::array<PartsList, PartsListCount> m_lists;
    int m_current = 1;
    bool m_loading = false;
    PartsListCaptions m_captions;
    std::function<void(int)> m_changed;
};

class ProductList;

// On a language change: every line of every list whose UseOwnLink is false gets the designation
// of its part number in the new language (the product model's description, empty when the part
// number has no row); lines with their own link keep theirs.
void TranslateLineDesignations(PartsLists& lists, const ProductList& products);

} // namespace pardex
