// Builders, a recording trace sink and a Boost.Geometry oracle for the geometry tests.
#pragma once

#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealPolygon.h"

#include "tools/polygon_oracle/PolygonOracle.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace geotest {

using Pts = std::vector<std::pair<double, double>>;

inline void Fill(ZTRealPointArr &arr, const Pts &pts) {
    for (const auto &p : pts)
        EXPECT_EQ(arr.Add(ZTRealPoint(p.first, p.second)), 0);
}

inline ZTRealContour MakeContour(const Pts &pts) {
    ZTRealPointArr arr;
    Fill(arr, pts);
    return ZTRealContour(nullptr, arr);
}

inline Pts VerticesOf(const ZTRealContour &c) {
    Pts out;
    for (int32_t i = 0; i < c.GetCount(); ++i)
        out.emplace_back(c[i].x, c[i].y);
    return out;
}

// A polygon of the given outlines added one by one (simplicity and nesting unknown).
inline ZTRealPolygon MakePolygon(std::initializer_list<Pts> contours) {
    ZTRealPolygon p;
    for (const Pts &pts : contours)
        EXPECT_EQ(p.AddContour(MakeContour(pts)), 0);
    return p;
}

// Every line written through the text operation, one entry per call.
class TraceSink : public ZTWriter {
public:
    int32_t Write(const void *src, uint16_t count) override {
        lines.emplace_back(static_cast<const char *>(src), count);
        return 0;
    }
    int32_t WriteString(const ZTString &text) override {
        lines.emplace_back(text.GetText(), text.GetLength());
        return 0;
    }
    std::vector<std::string> lines;
};

// Boost.Geometry's area of an outline with holes.
inline double BoostArea(const Pts &outer, const std::vector<Pts> &holes = {}) {
    return cliporacle::Area(cliporacle::Shape{outer, holes});
}

} // namespace geotest
