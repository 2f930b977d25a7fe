// The polygons of one spread in scanning order, front-most first. The array owns them: removing
// an entry deletes its polygon, and clearing deletes them all.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "modules/sections/zereder/CompPolygon.h"

#include <cstdint>

class CompPolygonArr : public ZTPtrArr {
public:
    CompPolygonArr() = default;
    ~CompPolygonArr() override;

    CompPolygon *Get(int32_t i) const { return static_cast<CompPolygon *>(GetAt(i)); }
    // Takes the polygon over, also when the append fails (it is deleted then).
    [[nodiscard]] int32_t AddPolygon(CompPolygon *polygon);
    // The polygon at the index deleted; the next one takes its index.
    void DeletePolygon(int32_t i);
    void Clear();
};
