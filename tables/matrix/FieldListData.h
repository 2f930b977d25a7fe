// A one-column list of (key, text) entries: the fields of a text table format by name in the
// dialog "Table characteristics". Row keys are the entry indexes from 0.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"

#include <cstdint>

class FieldListData : public MCData2 {
public:
    FieldListData() : MCData2(-1) {}

    // Copies the entries; 0x70019 when out of memory.
    [[nodiscard]] int32_t SetEntries(const LBArray2 &entries) { return Entries.CopyFrom(entries); }
    // The single column: id 1, left aligned, title 0x60584 "Columns", width 300.
    [[nodiscard]] int32_t AddTextColumn();
    // The text of the entry at the row key; empty beyond the entries. The column does not count.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // One row per entry (stopping at the first error); the control then has row 0 among its
    // selection and redraws.
    [[nodiscard]] int32_t Reload();

    LBArray2 Entries;
};
