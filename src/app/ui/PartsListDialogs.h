#pragma once
// The dialogs of the parts-list window: the delete-all dialog, the line-edit dialog, and the
// questions and file choices the window asks, collected in PartsListPrompts so that window tests
// can answer them without a modal loop.

#include "partslist/LineEditState.h"
#include "partslist/PartsLists.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pardex {

class PartsListAreaState;

// The answer of the delete-all dialog.
struct DeleteAllAnswer {
    std::array<bool, PartsListCount> Ticked {};
    bool ResetNames = false;
};

// TPartsListFormDeleteAllItems: ten boxes captioned with the tab captions (the current list
// ticked), a select-all box and the box that resets the names of the ticked lists.
class PartsListFormDeleteAllItems : public QDialog {
    Q_OBJECT
public:
    PartsListFormDeleteAllItems(const QString& title, const std::array<QString, PartsListCount>& tabCaptions,
        int currentList, const QString& selectAllCaption, const QString& resetCaption, QWidget* parent);
    DeleteAllAnswer Answer() const;

private:
    std::array<QCheckBox*, PartsListCount> m_lists {};
    QCheckBox* m_selectAll = nullptr;
    QCheckBox* m_reset = nullptr;
};

// TPartsListEditForm on the current line of the current list: "<" / ">", the look-up buttons
// beside the part-number and type fields, OK. Every write goes through the area state.
class PartsListEditForm : public QDialog {
    Q_OBJECT
public:
    PartsListEditForm(PartsListAreaState& area, int row, int column, QWidget* parent);

    QLineEdit* Field(LineEditField field) const { return m_fields[size_t(field)]; }

protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadFields();
    void TakeFields();
    void Step(int delta);
    void LookUp(bool byType);

    PartsListAreaState& m_area;
    LineEditState m_state;
    std::array<QLineEdit*, 7> m_fields {};
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QToolButton* m_lookUpPartNo = nullptr;
    QToolButton* m_lookUpType = nullptr;
    bool m_loading = false;
};

// The questions the window asks. The default answers show Qt's dialogs; tests replace them.
struct PartsListPrompts {
    // Yes/No or OK/Cancel question; true for Yes/OK.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> Confirm;
    // An input box; nullopt when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& label)> AskText;
    // A message box (warning when warning is set, else information).
    std::function<void(QWidget* parent, const QString& title, const QString& text, bool warning)> Inform;
    // The save and open dialogs in folder: the chosen path, or empty.
    std::function<QString(
        QWidget* parent, const QString& folder, const QString& name, const QString& suffix, const QString& filter)>
        SaveFile;
    std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> OpenFile;
    std::function<std::optional<DeleteAllAnswer>(QWidget* parent, const QString& title,
        const std::array<QString, PartsListCount>& tabCaptions, int currentList, const QString& selectAll,
        const QString& reset)>
        DeleteAll;
    // The line-edit dialog (modal).
    std::function<void(QWidget* parent, PartsListAreaState& area, int row, int column)> EditLine;

    static PartsListPrompts Default();
};

} // namespace pardex
