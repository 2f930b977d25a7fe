// One row of the logical table with its cells.
#pragma once

#include "tables/builder/_TREleArr3.h"

#include <cstdint>

class TMRow3 {
public:
    explicit TMRow3(int32_t kind);
    ~TMRow3();
    TMRow3(const TMRow3 &) = delete;
    TMRow3 &operator=(const TMRow3 &) = delete;

    [[nodiscard]] int32_t Assign(const TMRow3 &other);
    // The row takes the cell over, also when it cannot be added (it is deleted then).
    [[nodiscard]] int32_t AddCell(TREle3 *cell);
    TREle3 *GetCell(int32_t index) const { return Cells.GetCell(index); }
    int32_t GetCellCount() const { return Cells.GetCount(); }
    // The first later cell that is not empty (or has records); the cell count when none.
    int32_t NextCell(int32_t index, bool needsRecords) const;
    bool HasRecords() const;
    bool ShowsGroupFields() const;
    int32_t CountColumnGroups() const;
    void SetDominantGroups();
    // Deletes the cells from..to-1.
    void DeleteCells(int32_t from, int32_t to);

    int32_t Kind;
    int32_t LastLineId = 0;
    int32_t FirstLineId = 0;
    int32_t GroupRow = 0;
    int32_t BodyRow = 1;
    _TREleArr3 Cells;
};
