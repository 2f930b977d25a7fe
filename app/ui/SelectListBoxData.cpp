#include "app/ui/SelectListBoxData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"

int32_t SelectListBoxData::SetEntries(const LBArray2 &entries, int32_t columnTitleTextId) {
    m_columnTitleTextId = columnTitleTextId;
    int32_t rc = m_entries.CopyFrom(entries);
    if (rc != 0)
        return rc;
    if (GetColumnPosition(kColumnId) < 0)
        rc = AddColumnWithTextId(kColumnId, 9, columnTitleTextId, 60, 0, -1);
    else
        SetColumnTitleId(kColumnId, columnTitleTextId);
    if (rc != 0)
        return rc;
    return ShowEntriesAsRows();
}

void SelectListBoxData::RedrawView() {
    if (m_listControl)
        m_listControl->Redraw();
}

void SelectListBoxData::GetSelectedKeys(ZTKeyArr &keys) {
    keys.CopyFrom(ZTKeyArr());
    if (!m_listControl)
        return;
    ZTKeyArr rows;
    if (m_listControl->GetSelection(rows) != 0)
        return;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t index = rows.GetAt(i);
        if (index < 0 || index >= GetRowCount())
            continue;
        const int32_t entry = GetRowKey(index);
        if (entry >= 0 && entry < m_entries.GetCount() && keys.Add(m_entries.GetKeyAt(entry)) != 0)
            return;
    }
}

void SelectListBoxData::SetSelectedKeys(const ZTKeyArr &keys) {
    if (!m_listControl)
        return;
    ZTKeyArr rows;
    for (int32_t i = 0; i < GetRowCount(); ++i) {
        const int32_t entry = GetRowKey(i);
        if (entry >= 0 && entry < m_entries.GetCount() && keys.Find(m_entries.GetKeyAt(entry)) >= 0 && rows.Add(i) != 0)
            return;
    }
    m_listControl->SetSelection(rows);
}
