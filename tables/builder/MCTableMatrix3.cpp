/*
 * Answers the list's questions about columns, rows and cells from the table builder at the moment
 * of the call, so no cell text is held here. Column ids are positions plus one and row keys equal
 * row indexes. Without a builder both counts are 0, which makes every id and key invalid. Only
 * column widths are state of this class, keyed by field id rather than by position.
 */
#include "tables/builder/MCTableMatrix3.h"

#include "base/core/list/MCListBas2.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_FldWidth3.h"

#include <new>
#include <string>

MCTableMatrix3::MCTableMatrix3(TableBuilder3 *builder) : MCDataBas2(-1), Builder(builder) {
    Widths.SetUnique(1);
}

int32_t MCTableMatrix3::GetColumnCount() {
    return Builder ? Builder->GetColumnFieldCount() : 0;
}

int32_t MCTableMatrix3::GetColumnIdAt(int32_t position) {
    return position >= 0 && position < GetColumnCount() ? position + 1 : 0;
}

int32_t MCTableMatrix3::GetColumnPosition(int32_t id) {
    // With three columns, ids 1 to 3 give positions 0 to 2; ids 0 and 4 give -1, which the other
    // methods take as no such column.
    return id >= 1 && id <= GetColumnCount() ? id - 1 : -1;
}

int32_t MCTableMatrix3::ColumnKey(int32_t id) const {
    if (!Builder || id < 1 || id > Builder->GetColumnFieldCount())
        return 0;
    return Builder->GetColumnFieldId(id - 1);
}

int16_t MCTableMatrix3::GetColumnWidth(int32_t id) {
    if (GetColumnPosition(id) < 0)
        return 10;
    const auto *entry = static_cast<const _FldWidth3 *>(Widths.Find(ColumnKey(id)));
    return entry ? static_cast<int16_t>(entry->Width) : int16_t{50};
}

void MCTableMatrix3::SetColumnWidth(int32_t id, int16_t width) {
    if (GetColumnPosition(id) < 0)
        return;
    const int32_t key = ColumnKey(id);
    if (auto *entry = static_cast<_FldWidth3 *>(Widths.Find(key))) {
        entry->Width = width;
        return;
    }
    // On success the entry stays in Widths; when Insert fails it is still owned here and must be
    // deleted.
    auto *entry = new (std::nothrow) _FldWidth3(key, width);
    if (entry && Widths.Insert(entry) != 0)
        delete entry;
}

ZTWString MCTableMatrix3::GetColumnTitle(int32_t id) {
    const std::string number = std::to_string(id);
    // Decimal digits are ASCII, so widening char by char yields correct UTF-16.
    return ZTWString(std::u16string(number.begin(), number.end()).c_str());
}

int32_t MCTableMatrix3::GetRowCount() {
    return Builder ? Builder->GetRowCount() : 0;
}

int32_t MCTableMatrix3::GetRowKey(int32_t index) {
    return index >= 0 && index < GetRowCount() ? index : 0;
}

int32_t MCTableMatrix3::GetRowIndex(int32_t key) {
    return key >= 0 && key < GetRowCount() ? key : -1;
}

ZTWString MCTableMatrix3::GetCellText(int32_t columnId, int32_t rowKey) {
    ZTWString text;
    if (Builder && GetColumnPosition(columnId) >= 0 && GetRowIndex(rowKey) >= 0)
        Builder->GetCellText(text, rowKey, columnId - 1);
    return text;
}

void MCTableMatrix3::RefreshList() {
    if (m_listControl)
        m_listControl->Reload();
}
