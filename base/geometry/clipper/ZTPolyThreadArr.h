#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/clipper/ZTPolyThread.h"

#include <cstdint>

// Owns its threads: clearing or destroying the array deletes them.
class ZTPolyThreadArr : public ZTPtrArr {
public:
    ZTPolyThreadArr() = default;
    ~ZTPolyThreadArr() override;
    void SetSize(int32_t n) override;

    ZTPolyThread *GetAt(int32_t i) const { return static_cast<ZTPolyThread *>(ZTPtrArr::GetAt(i)); }
};
