#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/clipper/ZTPolyJunction.h"

#include <cstdint>

// Owns its junction records: clearing or destroying the array deletes them.
class ZTPolyJunctionArr : public ZTPtrArr {
public:
    ZTPolyJunctionArr() = default;
    ~ZTPolyJunctionArr() override;
    void SetSize(int32_t n) override;
    // Removes the record at the index and deletes it.
    void DeleteAt(int32_t i);

    ZTPolyJunction *GetAt(int32_t i) const { return static_cast<ZTPolyJunction *>(ZTPtrArr::GetAt(i)); }
};
