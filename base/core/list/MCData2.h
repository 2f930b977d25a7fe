// The list data model with rows: the row keys in display order (each key at most once) and the
// row operations, which tell the attached control what changed. Lists derive from it and give
// the cell texts; the column side is that of MCDataBas2.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"

class MCData2 : public MCDataBas2 {
public:
    explicit MCData2(int32_t listId = -1) : MCDataBas2(listId) {}

    // Keeps the selection on the same rows: the selected indexes become keys, the rows are
    // sorted (SortRows), the control hears of it and the keys become its selection again.
    void Resort() override;
    int32_t HeaderAcceptsClicks() override { return m_headerClicks; }
    int32_t CanMoveRows() override { return m_rowMoving; }
    // Moves the rows at the indexes, one after the other as the rows then stand, before the
    // target index; the result of the last insert.
    int32_t MoveRows(int32_t target, const ZTKeyArr &indexes) override;
    int32_t GetRowCount() override { return m_rows.GetCount(); }
    // 0 beyond the end.
    int32_t GetRowKey(int32_t index) override { return m_rows.GetAt(index); }
    // -1 when absent.
    int32_t GetRowIndex(int32_t key) override { return m_rows.Find(key); }

    // Appends the key unless it is there (no error then); the control hears of the new row.
    virtual int32_t AddRow(int32_t key);
    // Removes the key when present and reports its old index; 0.
    virtual int32_t RemoveRow(int32_t key);
    // Removes each present key; the old indexes (each as the rows stood at its removal) go to
    // the control in one report when any was removed. 0.
    virtual int32_t RemoveRows(const ZTKeyArr &keys);
    // The index of each present key, once each; on an error the output is empty again.
    virtual int32_t KeysToIndexes(const ZTKeyArr &keys, ZTKeyArr &indexes);
    // The key of each index in range, once each; on an error the output is empty again.
    virtual int32_t IndexesToKeys(const ZTKeyArr &indexes, ZTKeyArr &keys);

    // Drops every row and tells the control to reload.
    void ClearRows();
    // The row keys in display order.
    int32_t GetAllRowKeys(ZTKeyArr &keys) const { return keys.CopyFrom(m_rows); }

    // Non-zero: the user may drag rows with Alt held.
    int32_t m_rowMoving = 0;
    // Non-zero: a press on a column title sorts or moves the column.
    int32_t m_headerClicks = 1;

protected:
    ZTKeyArr m_rows;
};
