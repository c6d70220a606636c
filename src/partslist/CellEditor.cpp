/*
 * Keeps the recorded cell, open flag and edit text of a list view's in-place editor; every opening
 * path ends in Open, which checks the cell and loads its text, and Commit writes the text back.
 */
#include "partslist/CellEditor.h"

namespace pardex {

bool CellEditor::Open(const PartsList& list)
{
    // Column 0 is the quantity; columns 1 and up are Cells[column - 1].
    if (m_row < 0 || m_row >= list.Lines.size() || m_column < 0 || m_column >= PartsListColumnCount)
        return false;
    m_text = list.Lines[m_row].ColumnText(m_column);
    m_open = true;
    return true;
}

bool CellEditor::OpenAt(const PartsList& list, int row, int column)
{
    m_row = row;
    m_column = column;
    return Open(list);
}

bool CellEditor::OpenRecorded(const PartsList& list)
{
    return Open(list);
}

bool CellEditor::OpenFromMenu(const PartsList& list, int row, int column)
{
    if (list.SelectedCount() == 0)
        return false;
    return OpenAt(list, row, column);
}

bool CellEditor::Commit(PartsList& list)
{
    if (!m_open)
        return false;
    m_open = false;
    // The editor is closed even when its row has since gone, so the text is then dropped.
    if (m_row < 0 || m_row >= list.Lines.size())
        return false;
    PartsListLine& line = list.Lines[m_row];
    if (m_column == 0)
        line.Quantity = ValidatedQuantity(m_text);
    else
        line.Cells[size_t(m_column - 1)] = m_text;
    return true;
}

void CellEditor::Scrolled()
{
    m_open = false;
    // With row and column at -1, OpenRecorded fails until a new cell is recorded.
    m_row = -1;
    m_column = -1;
}

bool CellEditor::ClearInsteadOfDelete()
{
    if (!m_open)
        return false;
    m_text.clear();
    return true;
}

} // namespace pardex
