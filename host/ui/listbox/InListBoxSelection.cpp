// The list box's selection of control rows and its current cell, with the selection-changed
// message; and the list control that the model reads and sets the selection through.
#include <vector>

#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/ui/listbox/InListBox.h"
#include "host/ui/listbox/InListBoxDataProvider.h"

// Keeps the selection as a list of control row numbers in m_selection, beside one current cell in
// m_currentRow and m_currentColumn, where -1 means none. With a header, control row 0 is the
// header and model row r is control row r + 1, so callers state with controlRows which numbering
// they use. The methods that change the selection need m_model; they update the list and the
// current cell, repaint what changed and send kSelectionChanged when notify asks for it. A count
// in model rows leaves a selected header out.
int32_t InListBoxDataProvider::GetSelectedCount(int32_t controlRows) {
    int32_t n = m_selection.GetCount();
    if (!controlRows && HasHeader() && IsRowSelected(0))
        --n;
    return n;
}

// The header can stand anywhere in the list, so its position decides whether index has to step
// over it. With {3, 0, 5} and a header, model index 0 reads 3 and gives 2, while index 1 meets the
// header, reads 5 instead and gives 4.
int32_t InListBoxDataProvider::GetSelectedRow(int32_t index, int32_t controlRows) {
    if (controlRows || !HasHeader())
        return m_selection.IsValidIndex(index) ? m_selection.GetAt(index) : -1;
    const int32_t header = m_selection.Find(0);
    const int32_t at = header >= 0 && header <= index ? index + 1 : index;
    return m_selection.IsValidIndex(at) ? m_selection.GetAt(at) - 1 : -1;
}

// A current cell in the header is reported as none. The result is also 0 when just the column is
// missing, and row can then still hold a value.
int32_t InListBoxDataProvider::GetCurrentCell(int32_t &row, int32_t &column) {
    row = -1;
    column = -1;
    if (m_currentRow != -1 && !(HasHeader() && m_currentRow == 0)) {
        row = ModelRow(m_currentRow);
        column = m_currentColumn;
    }
    return row != -1 && column != -1 ? 1 : 0;
}

// Selecting adds the row and leaves the current cell alone, unlike SelectCell. A row already in
// the wanted state leads to neither a message nor a repaint.
void InListBoxDataProvider::SelectRow(int32_t rowIn, int32_t controlRows, int32_t select, int32_t notify) {
    if (!m_model)
        return;
    const int32_t row = ToControl(rowIn, controlRows);
    bool tell = false, changed = false;
    if (select && !IsRowSelected(row)) {
        (void)m_selection.Add(row);
        tell = row != 0 || !HasHeader();
        changed = true;
    } else if (!select && IsRowSelected(row)) {
        m_selection.RemoveKey(row);
        // The column goes first, while m_currentRow can still be compared with the row; the row
        // number follows once it is no longer in the selection.
        if (row == m_currentRow)
            m_currentColumn = -1;
        if (!IsRowSelected(m_currentRow))
            m_currentRow = -1;
        tell = row != 0;
        changed = true;
    }
    if (tell && notify)
        Notify(kSelectionChanged);
    if (changed)
        InvalidateRows(row, 1);
}

void InListBoxDataProvider::SelectCell(int32_t rowIn, int32_t column, int32_t controlRows, int32_t select,
                                       int32_t notify) {
    if (!m_model)
        return;
    const int32_t oldRow = m_currentRow, oldColumn = m_currentColumn;
    const int32_t row = ToControl(rowIn, controlRows);
    bool tell = false, changed = false;
    const bool isHeader = HasHeader() && row == 0;
    if (select) {
        if (!IsCurrentCell(row, column)) {
            // The row joins those already selected, so a caller that wants a single selected row
            // has to clear the others first.
            ZTDiscard(m_selection.AddUnique(row), "without memory the row is not selected");
            m_currentRow = row;
            m_currentColumn = column;
            changed = true;
            tell = !isHeader;
        }
    } else if (IsCurrentCell(row, column)) {
        m_selection.RemoveKey(row);
        m_currentRow = -1;
        m_currentColumn = -1;
        changed = true;
        tell = row != 0;
    }
    if (tell && notify)
        Notify(kSelectionChanged);
    if (!changed)
        return;
    // Moving between rows repaints both rows, or single cells where control row 0 is involved and
    // the column is known. Within one row the old and new cells are enough: from (2, 1) to (2, 3)
    // that is columns 1 and 3. Deselecting the current cell comes this way too, with
    // m_currentColumn already -1, so the old cell alone is repainted.
    if (oldRow != row) {
        if (oldRow != -1) {
            if ((oldRow == 0 && oldColumn != -1) || (row == 0 && oldColumn != -1))
                InvalidateCell(oldRow, oldColumn, 0, 1);
            else
                InvalidateRows(oldRow, 1);
        }
        if (m_currentRow == 0 && m_currentColumn != -1)
            InvalidateCell(m_currentRow, m_currentColumn, 0, 1);
        else if (m_currentRow != -1)
            InvalidateRows(m_currentRow, 1);
    } else {
        if (oldColumn != -1)
            InvalidateCell(row, oldColumn, 0, 1);
        if (m_currentColumn != -1)
            InvalidateCell(row, m_currentColumn, 0, 1);
    }
}

// Both ends belong to the range, and nothing happens when from lies above to. Rows are collected
// first so that the whole range costs one repaint and at most one message.
void InListBoxDataProvider::SelectRowRange(int32_t fromIn, int32_t toIn, int32_t controlRows, int32_t select,
                                           int32_t notify) {
    if (!m_model)
        return;
    const int32_t from = ToControl(fromIn, controlRows), to = ToControl(toIn, controlRows);
    std::vector<int32_t> changed;
    bool tell = false;
    for (int32_t i = from; i <= to; ++i) {
        if (!select) {
            m_selection.RemoveKey(i);
            if (i == m_currentRow)
                m_currentColumn = -1;
            if (!IsRowSelected(m_currentRow))
                m_currentRow = -1;
        } else if (CanSelectRow(i, controlRows)) {
            ZTDiscard(m_selection.AddUnique(i), "without memory the row is not selected");
        } else {
            continue;
        }
        // A row is listed even if it was already in the wanted state, so deselecting rows 2 to 4
        // repaints three rows whatever was selected before.
        changed.push_back(i);
        if (from < to || i != 0)
            tell = true;
    }
    if (!changed.empty())
        InvalidateRowList(changed);
    if (tell && notify)
        Notify(kSelectionChanged);
}

void InListBoxDataProvider::ClearSelection(int32_t notify) {
    if (!m_model)
        return;
    const bool had = m_selection.GetCount() > 0;
    if (had) {
        // A selected header that also holds the current cell survives: the list is emptied, row 0
        // is put back and the current column stays. With the current cell elsewhere the header
        // goes too.
        if (HasHeader() && IsRowSelected(0)) {
            m_selection.FreeBlock();
            if (m_currentRow == 0) {
                (void)m_selection.Add(0);
            } else {
                m_currentRow = -1;
                m_currentColumn = -1;
            }
        } else {
            m_selection.FreeBlock();
            m_currentRow = -1;
            m_currentColumn = -1;
        }
        if (notify)
            Notify(kSelectionChanged);
    }
    InvalidateArea();
}

void InListBoxDataProvider::SelectAllRows(int32_t notify) {
    if (!m_model)
        return;
    const int32_t n = m_model->GetRowCount();
    if (m_selection.GetCount() == n)
        return;
    m_selection.FreeBlock();
    // The header test doubles as the row offset: three model rows become control rows 1, 2 and 3
    // with a header, and 0, 1 and 2 without.
    const int32_t first = HasHeader();
    for (int32_t i = 0; i < n; ++i)
        (void)m_selection.Add(i + first);
    if (notify)
        Notify(kSelectionChanged);
    InvalidateArea();
}

// The click flags live in the list control; these four methods pass them through and keep no copy.
void InListBoxDataProvider::SetClickSelects(int32_t flag) {
    m_listControl->SetClickSelects(flag);
}
int32_t InListBoxDataProvider::GetClickSelects() {
    return m_listControl->GetClickSelects();
}
void InListBoxDataProvider::SetEmptyClickClears(int32_t flag) {
    m_listControl->SetEmptyClickClears(flag);
}
int32_t InListBoxDataProvider::GetEmptyClickClears() {
    return m_listControl->GetEmptyClickClears();
}
