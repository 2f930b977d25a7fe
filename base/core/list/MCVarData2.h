// The list model whose rows carry their own cells: each row has a record of (column id, text)
// entries kept in step with the row keys, so the owner needs no cell-text code. It sorts by the
// text of a column and, given an owner configuration, keeps its layout there in the section
// named like the list.
#pragma once

#include <cstdint>

#include "base/core/list/MCData2.h"
#include "base/core/list/MCRows2.h"

class LBArray2;
class ZTConfig;

class MCVarData2 : public MCData2 {
public:
    // The configuration is not owned and may be null.
    MCVarData2(const char *listName, int32_t listId, ZTConfig *ownerConfig);
    // Saves the layout to the owner configuration when it changed, then drops the rows without
    // telling the control.
    ~MCVarData2() override;

    // By the text of the sort column, or of the first displayed column when none is set;
    // descending with the sort-descending flag. The argument is not used.
    void SortRows(ZTKeyArr &) override;
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // A new row gets an empty cell for every column, in display order; the control hears of
    // the row once its cells exist. A key that already is a row changes nothing.
    int32_t AddRow(int32_t key) override;
    // Clears the selection and redraws even when the key is no row.
    int32_t RemoveRow(int32_t key) override;
    int32_t RemoveRows(const ZTKeyArr &keys) override;

    // A new row with a copy of the cells; a key that already is a row changes nothing.
    int32_t AddRowWithCells(int32_t key, const LBArray2 &cells, int32_t redraw);
    // 0x70002 (a caller's fault) for a key that is no row.
    int32_t GetRowCells(int32_t key, LBArray2 &cells);
    int32_t SetRowCells(int32_t key, const LBArray2 &cells);
    // Replaces the row's text for the column; a key that is no row, a row without the column
    // or a record sorted by text changes nothing. 0.
    int32_t StoreCellText(int32_t columnId, int32_t rowKey, const ZTWString &text);
    void ClearAllRows();
    // Brings keys and records into the order of the given keys (the model's keys in a new
    // order); keys that are no rows are passed over. The number of keys given.
    int32_t ReorderRows(const ZTKeyArr &keys);
    void LoadOwnLayout();
    void SaveOwnLayout();

    ZTConfig *GetOwnerConfig() const { return m_ownerConfig; }

private:
    // Puts the record at the new row's index and tells the control; the record is the model's
    // from the call on.
    int32_t AddKeyWithRecord(int32_t key, LBArray2 *record, int32_t redraw);
    void SwapRows(int32_t i, int32_t j);

    MCRows2 m_records;
    ZTConfig *m_ownerConfig;
};
