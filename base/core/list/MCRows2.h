// The row records of a variable-row list: one cell list (column id, text) per row, in the order
// of the model's row keys. Removing or resetting deletes the records.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTPtrArr.h"

class MCRows2 : public ZTPtrArr {
public:
    MCRows2() = default;
    ~MCRows2() override { Reset(0); }

    // No range check: callers pass 0 <= i < count.
    LBArray2 *GetRecord(int32_t i) const { return static_cast<LBArray2 *>(GetAt(i)); }
    // An index outside the array changes nothing.
    void DeleteRecord(int32_t i);
    // Deletes every record; the array keeps room for n.
    void Reset(int32_t n);
};
