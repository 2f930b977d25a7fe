// The preview list of the table matrix dialog: the builder's table cell by cell. Columns are the
// column field entries of the builder's table (column ids from 1 in their order), rows its rows
// (row keys from 0). Widths the user sets are kept by the column's field id; the columns have
// no entries in the model's column table, so colours, filters and titles keep their defaults.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/list/MCDataBas2.h"

#include <cstdint>

class TableBuilder3;

class MCTableMatrix3 : public MCDataBas2 {
public:
    explicit MCTableMatrix3(TableBuilder3 *builder);

    // The name under which the list's column layout is kept.
    ZTString GetName() override { return ZTString("MCTabMatrix"); }

    int32_t GetColumnCount() override;
    // 0 beyond the end.
    int32_t GetColumnIdAt(int32_t position) override;
    int32_t GetColumnPosition(int32_t id) override;
    // The width stored for the column's field; 50 when none is, 10 for no column.
    int16_t GetColumnWidth(int32_t id) override;
    // Stored under the column's field, the entry made when missing (not stored when it cannot be).
    // Nothing for no column.
    void SetColumnWidth(int32_t id, int16_t width) override;
    // The column number from 1 in decimal.
    ZTWString GetColumnTitle(int32_t id) override;
    // Every column: left aligned and leading.
    int32_t GetColumnFlags(int32_t) override { return kColumnLeading | 1; }
    int32_t GetRowCount() override;
    // 0 beyond the end.
    int32_t GetRowKey(int32_t index) override;
    int32_t GetRowIndex(int32_t key) override;
    // The builder's value text of the cell.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

    // The columns are the table's: the list neither adds, removes nor moves any.
    int32_t RemoveAllColumns() override { return 0; }
    int32_t AddColumnWithTextId(int32_t, int32_t, int32_t, int16_t, int32_t, int32_t) override { return 0; }
    int32_t AddColumnWithTitle(int32_t, int32_t, const ZTWString &, int16_t, int32_t, int32_t) override { return 0; }
    int32_t RemoveColumn(int32_t, int32_t) override { return 0; }
    int32_t MoveColumn(int32_t, int32_t) override { return 0; }

    // The attached control takes the new table (after every application of a matrix).
    void RefreshList();

    TableBuilder3 *Builder;
    ZTHashTable Widths;

private:
    // The field id of a column id; 0 outside the table.
    int32_t ColumnKey(int32_t id) const;
};
