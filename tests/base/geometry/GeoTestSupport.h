// Builders, a recording trace sink and a Boost.Geometry oracle for the geometry tests.
#pragma once

#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealPolygon.h"

// Boost 1.74's geometry still includes headers it has deprecated itself.
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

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

// Boost.Geometry with y as given; orientation and closure are corrected before use, so
// the oracle never depends on the order the outlines are listed in.
namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;

inline BPolygon ToBoost(const Pts &outer, const std::vector<Pts> &holes = {}) {
    BPolygon poly;
    for (const auto &p : outer)
        bg::append(poly.outer(), BPoint(p.first, p.second));
    poly.inners().resize(holes.size());
    for (size_t h = 0; h < holes.size(); ++h) {
        for (const auto &p : holes[h])
            bg::append(poly.inners()[h], BPoint(p.first, p.second));
    }
    bg::correct(poly);
    return poly;
}

inline double BoostArea(const Pts &outer, const std::vector<Pts> &holes = {}) {
    return bg::area(ToBoost(outer, holes));
}

} // namespace geotest
