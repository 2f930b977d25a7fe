#include "app/ui/SelectSuggestion.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"

int32_t SelectSuggestion::SetEntries(const LBArray2 &entries) {
    int32_t rc = m_entries.CopyFrom(entries);
    if (rc == 0 && GetColumnCount() == 0)
        rc = AddColumnWithTextId(kColumnId, 1, kColumnTitleTextId, 60, 0, -1);
    if (rc != 0)
        return rc;
    return ShowEntriesAsRows();
}

void SelectSuggestion::ClearWithoutRedraw() {
    m_entries.Clear();
    m_rows.FreeBlock();
}

void SelectSuggestion::Resort() {
    ZTKeyArr selectedBefore;
    if (m_listControl)
        ZTDiscard(m_listControl->GetSelection(selectedBefore), "without the old selection none is restored");
    LBArray2 sorted;
    const int32_t rows = GetRowCount();
    for (int32_t i = 0; i < rows; ++i)
        if (sorted.Add(GetCellText(kColumnId, GetRowKey(i)), i) != 0)
            return;
    if (sorted.SortByText(1) != 0)
        return;
    if (m_sortDescending && sorted.GetCount() >= 2)
        for (int32_t i = 0, j = sorted.GetCount() - 1; i < j; ++i, --j)
            ZTDiscard(sorted.Swap(i, j), "both indexes lie in the list");
    if (SetEntries(sorted) != 0 || !m_listControl)
        return;
    // The new entries carry their old row positions: the rows selected before are found by key.
    ZTKeyArr selectedAfter;
    for (int32_t i = 0; i < m_entries.GetCount(); ++i)
        if (selectedBefore.Find(m_entries.GetKeyAt(i)) >= 0 && selectedAfter.Add(i) != 0)
            return;
    ZTDiscard(m_listControl->SetSelection(selectedAfter), "the control keeps what it could select");
}
