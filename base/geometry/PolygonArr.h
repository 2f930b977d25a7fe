#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/ZTPolygon.h"

#include <cstdint>

// Owns its polygons, which are made with psys::New and released with psys::Delete.
class PolygonArr : public ZTPtrArr {
public:
    PolygonArr() = default;
    ~PolygonArr() override;

    // Deletes every polygon, then resizes the pointer block.
    void SetSize(int32_t n) override;

    ZTPolygon *GetAt(int32_t i) const { return static_cast<ZTPolygon *>(ZTPtrArr::GetAt(i)); }
    // The array takes ownership on success only.
    int32_t Add(ZTPolygon *polygon) { return ZTPtrArr::Add(polygon); }
    void DeleteAt(int32_t i);
    // Appends a new copy of each source polygon; copies made before an error stay.
    int32_t AppendCopies(const PolygonArr &source);

private:
    void DeletePolygons();
};
