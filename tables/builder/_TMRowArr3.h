// The logical table: its rows (owned) and the counts the creators need.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/builder/TMRow3.h"

#include <cstdint>

class _TMRowArr3 : public ZTPtrArr {
public:
    _TMRowArr3() = default;
    ~_TMRowArr3() override { DeleteAll(); }

    void DeleteAll();
    TMRow3 *GetRow(int32_t index) const { return static_cast<TMRow3 *>(GetAt(index)); }
    // The row is the table's on success; deleted when it cannot be added.
    [[nodiscard]] int32_t AddRow(TMRow3 *row);
    void SetDominantGroups();
    // The row that best shows the column structure; -1 when no row has a non-empty cell.
    int32_t FindSampleRow() const;
    int32_t GetLongestBodyRun() const;
    // Splits rows with more than n body cells into blocks of n, appended at the end.
    [[nodiscard]] int32_t WrapBodyCells(int32_t n);

    int32_t ColumnCount = 0;
    int32_t LeftColumnCount = 0;
    int32_t RightColumnCount = 0;
    int32_t RowTreeTopCount = 0;
    int32_t ColumnTreeTopCount = 0;
};
