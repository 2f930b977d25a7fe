#include "tables/matrix/FieldListData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"

namespace field_list_data {

// The title text "Columns".
constexpr int32_t kColumnsTitle = 0x60584;
// The column table's answer to an id it holds already.
constexpr int32_t kDuplicateColumn = 0x70020;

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
    if (m_listControl) {
        ZTKeyArr selection;
        (void)m_listControl->GetSelection(selection);
        const int32_t first = GetRowIndex(0);
        if (first >= 0 && selection.AddUnique(first) == 0)
            (void)m_listControl->SetSelection(selection);
        m_listControl->Redraw();
    }
    return rc;
}

int32_t FieldListData::RemoveAllColumns() {
    m_hasColumn = false;
    m_column = Column();
    if (m_listControl)
        m_listControl->Redraw();
    return 0;
}

void FieldListData::SetColumnWidth(int32_t id, int16_t width) {
    if (Has(id))
        m_column.width = width;
    m_layoutChanged = 1;
}

void FieldListData::SetColumnFlags(int32_t id, int32_t flags) {
    if (Has(id))
        m_column.flags = flags;
    m_layoutChanged = 1;
}

void FieldListData::SetColumnTitleId(int32_t id, int32_t textId) {
    if (Has(id) && m_column.titleTextId != textId) {
        m_column.titleTextId = textId;
        m_column.title = ZTWString();
    }
}

void FieldListData::SetColumnTitle(int32_t id, const ZTWString &title, int32_t textId) {
    if (!Has(id))
        return;
    m_column.title = title;
    m_column.titleTextId = textId;
}

int32_t FieldListData::AddColumn(const Column &column) {
    if (m_hasColumn)
        return field_list_data::kDuplicateColumn;
    m_column = column;
    m_hasColumn = true;
    return 0;
}

int32_t FieldListData::AddColumnWithTextId(int32_t id, int32_t flags, int32_t titleTextId, int16_t width, int32_t,
                                           int32_t) {
    Column column;
    column.id = id;
    column.flags = flags;
    column.titleTextId = titleTextId;
    column.width = width;
    return AddColumn(column);
}

int32_t FieldListData::AddColumnWithTitle(int32_t id, int32_t flags, const ZTWString &title, int16_t width, int32_t,
                                          int32_t) {
    Column column;
    column.id = id;
    column.flags = flags;
    column.title = title;
    column.width = width;
    return AddColumn(column);
}

int32_t FieldListData::RemoveColumn(int32_t id, int32_t redraw) {
    if (Has(id)) {
        m_hasColumn = false;
        m_column = Column();
    }
    if (redraw && m_listControl)
        m_listControl->Redraw();
    return 0;
}

void FieldListData::GetColumnColor(int32_t, int16_t &red, int16_t &green, int16_t &blue) {
    red = green = blue = 255;
}
