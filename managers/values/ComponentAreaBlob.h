// The page area of a component as the blob column srfshpb stores it: a list of integer
// polygons written to and read from the tagged value stream.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"

#include <cstdint>

class ComponentAreaBlob : public ZTStruct {
public:
    ComponentAreaBlob() = default;
    ~ComponentAreaBlob() override;

    // Result 0 and no polygon.
    int32_t Clear() override;
    bool IsEmpty() const override { return m_polygons.GetCount() == 0; }

    // Member 0 (the polygon's index) starts a polygon, then members 1 and 2 (x and y) per point.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Replaces the polygons by copies of the given ones; 0x70019 when memory runs out.
    int32_t SetPolygons(const PolygonArr &polygons);
    const PolygonArr &GetPolygons() const { return m_polygons; }

private:
    PolygonArr m_polygons;
};
