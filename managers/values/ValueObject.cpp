#include "managers/values/ValueObject.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

namespace value_object {

constexpr int16_t kKeyColumnFlag = 0x1;

// One column of equal type copied between records of one table.
void CopyColumn(ZTDataSet2 &to, int32_t toColumn, const ZTDataSet2 &from, int32_t fromColumn) {
    const int32_t type = from.ColumnType(fromColumn);
    void *target = to.ColumnAddress(toColumn);
    const void *source = from.ColumnAddress(fromColumn);
    if (!target || !source || to.ColumnType(toColumn) != type)
        return;
    switch (type) {
    case 1:
        *static_cast<int16_t *>(target) = *static_cast<const int16_t *>(source);
        break;
    case 2:
        *static_cast<int32_t *>(target) = *static_cast<const int32_t *>(source);
        break;
    case 3:
    case 4:
        *static_cast<double *>(target) = *static_cast<const double *>(source);
        break;
    case 5:
        *static_cast<ZTString *>(target) = *static_cast<const ZTString *>(source);
        break;
    case 6:
    case 7:
    case 8:
        *static_cast<ZTDatum *>(target) = *static_cast<const ZTDatum *>(source);
        break;
    case 14:
        *static_cast<ZTWString *>(target) = *static_cast<const ZTWString *>(source);
        break;
    default:
        // Blobs and memos are never key columns.
        break;
    }
}

} // namespace value_object

// The key record's columns are the row's key columns in the same order.
void ValueObjectKeyFromRow(ZTDataSet2 &key, const ZTDataSet2 &row) {
    int32_t next = 0;
    const int32_t keyColumns = key.ColumnCount();
    for (int32_t i = 0; i < row.ColumnCount() && next < keyColumns; ++i)
        if (row.ColumnFlags(i) & value_object::kKeyColumnFlag)
            value_object::CopyColumn(key, next++, row, i);
}

void ValueObjectKeyToRow(ZTDataSet2 &row, const ZTDataSet2 &key) {
    int32_t next = 0;
    const int32_t keyColumns = key.ColumnCount();
    for (int32_t i = 0; i < row.ColumnCount() && next < keyColumns; ++i)
        if (row.ColumnFlags(i) & value_object::kKeyColumnFlag)
            value_object::CopyColumn(row, i, key, next++);
}
