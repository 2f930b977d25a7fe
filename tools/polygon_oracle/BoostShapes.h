// The oracle's shapes as Boost.Geometry polygons, for code that runs Boost.Geometry itself (the
// clipping benchmark); everything else asks the oracle's plain functions.
#pragma once

#include "tools/polygon_oracle/PolygonOracle.h"

// Boost 1.74's geometry still includes headers it has deprecated itself.
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace cliporacle {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Orientation and closure corrected.
BPolygon ToBoost(const Shape &s);
BMulti ToBoost(const Shapes &shapes);

} // namespace cliporacle
