#pragma once
// The in-place cell editor of a list view, as core state: each list view owns one hidden
// single-line editor. The widget reports the gestures (middle button on a cell, Ctrl, the "Edit"
// entry, typing, Enter, leaving, Escape, scrolling) and shows the editor while it is open over
// the recorded cell.

#include "partslist/PartsLists.h"

namespace pardex {

class CellEditor {
public:
    // Middle button: records the cell under the mouse (row, column 0 … 20) and opens the editor
    // on it when that row exists. Returns whether it opened.
    bool OpenAt(const PartsList& list, int row, int column);
    // Ctrl while the list has the focus: opens on the last recorded cell.
    bool OpenRecorded(const PartsList& list);
    // The context-menu entry "Edit": opens on the cell under the menu's point when at least one
    // line is selected.
    bool OpenFromMenu(const PartsList& list, int row, int column);

    bool IsOpen() const { return m_open; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }
    const QString& Text() const { return m_text; }
    void SetText(QString text) { m_text = std::move(text); } // typing

    // Enter, line feed or leaving the editor: the text goes into the cell (the quantity for column
    // 0), then the quantity column is validated (not a positive integer -> "1"). False when the
    // editor was not open or its row is gone.
    bool Commit(PartsList& list);
    // Escape: hides the editor; nothing is written.
    void Cancel() { m_open = false; }
    // Any scroll or mouse-wheel turn: cancels and forgets the recorded cell.
    void Scrolled();
    // The delete-selected command while the editor is open clears the editor's text instead of
    // deleting lines. True when it did (the command then stops).
    bool ClearInsteadOfDelete();

private:
    bool Open(const PartsList& list);

    bool m_open = false;
    int m_row = -1;
    int m_column = -1;
    QString m_text;
};

} // namespace pardex
