/*
 * Feeds a one-column list from Entries, using each entry's index as its row key. Reload rebuilds
 * the rows, and GetCellText later turns a row key back into that entry's text.
 */
#include "tables/matrix/FieldListData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"

namespace field_list_data {

// The title text "Columns".
constexpr int32_t kColumnsTitle = 0x60584;

} // namespace field_list_data

int32_t FieldListData::AddTextColumn() {
    return AddColumnWithTextId(1, 1, field_list_data::kColumnsTitle, 300, -1, -1);
}

ZTWString FieldListData::GetCellText(int32_t, int32_t rowKey) {
    const ZTWString *text = rowKey >= 0 && rowKey < Entries.GetCount() ? Entries.GetTextAt(rowKey) : nullptr;
    return text ? *text : ZTWString();
}

int32_t FieldListData::Reload() {
    ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < Entries.GetCount(); ++i)
        rc = AddRow(i);
    // Runs even when adding rows stopped early, so the control shows the rows made so far; the row
    // error is still what Reload returns. Without a control only the rows change.
    if (m_listControl) {
        ZTKeyArr selection;
        ZTDiscard(m_listControl->GetSelection(selection), "a control without a selection gives an empty one");
        const int32_t first = GetRowIndex(0);
        if (first >= 0 && selection.AddUnique(first) == 0)
            ZTDiscard(m_listControl->SetSelection(selection),
                      "a selection the control refuses leaves the one it shows");
        m_listControl->Redraw();
    }
    return rc;
}
