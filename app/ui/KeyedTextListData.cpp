#include "app/ui/KeyedTextListData.h"

ZTWString KeyedTextListData::GetCellText(int32_t, int32_t rowKey) {
    if (rowKey < 0 || rowKey >= m_entries.GetCount())
        return ZTWString();
    return *m_entries.GetTextAt(rowKey);
}

int32_t KeyedTextListData::ShowEntriesAsRows() {
    // A second fill must not keep rows beyond the new entries.
    ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; i < m_entries.GetCount() && rc == 0; ++i)
        rc = AddRow(i);
    RedrawView();
    return rc;
}
