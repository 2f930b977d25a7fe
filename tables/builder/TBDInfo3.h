// One physical row or column of a laid-out table.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "tables/builder/_TBCRefArr3.h"

#include <cstdint>

class TBDInfo3 {
public:
    TBDInfo3() = default;
    TBDInfo3(const TBDInfo3 &) = delete;
    // The item copy of the rows and columns arrays; a failed copy of the references leaves
    // them empty.
    TBDInfo3 &operator=(const TBDInfo3 &other) {
        ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
        return *this;
    }

    // Everything back to its start value, with criterionCount cleared references.
    [[nodiscard]] int32_t Reset(uint16_t criterionCount);
    void ClearRefs(bool keepPositions);
    void SetRef(const TBDIter3 &cursor);
    [[nodiscard]] int32_t Assign(const TBDInfo3 &other);

    int32_t Band = 0;
    int16_t Criterion = 0;
    int16_t Field = 0;
    int32_t Line = 0;
    int32_t SubTableBand = 0;
    int32_t SubTableExtent = 0;
    int32_t ColumnFieldBand = 0;
    int16_t GroupRowLevel = -1;
    int32_t FirstLineId = -1;
    int32_t LastLineId = -1;
    int32_t FieldId = 0;
    int32_t Body = 0;
    int32_t ColumnGroupKey = 0;
    _TBCRefArr3 Refs;
};
