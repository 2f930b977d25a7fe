// The pair generator and the Boost.Geometry oracle: the one translation unit that compiles
// Boost.Geometry for the tests and the benchmarks.
#include "tools/polygon_oracle/PolygonOracle.h"
#include "tools/polygon_oracle/BoostShapes.h"

#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cliporacle {

// Rings come in open and in either direction; bg::correct at the end repeats each ring's first
// point and turns outline and holes to the directions Boost's polygon type expects. Without it,
// areas could come out negative.
BPolygon ToBoost(const Shape &s) {
    BPolygon poly;
    for (const auto &p : s.outer)
        bg::append(poly.outer(), BPoint(p.first, p.second));
    // The hole rings must exist before the loop below appends to them by index.
    poly.inners().resize(s.holes.size());
    for (std::size_t h = 0; h < s.holes.size(); ++h)
        for (const auto &p : s.holes[h])
            bg::append(poly.inners()[h], BPoint(p.first, p.second));
    bg::correct(poly);
    return poly;
}

// Pieces are put side by side, not united, so pieces that overlap give an invalid multi polygon
// whose area counts the common part twice.
BMulti ToBoost(const Shapes &shapes) {
    BMulti out;
    for (const Shape &s : shapes)
        out.push_back(ToBoost(s));
    return out;
}

namespace {

// The questions go to Boost as multi polygons only: each algorithm is compiled for one pair
// of types, which keeps this file's compile time in bounds.
BMulti Multi(const Shape &s) {
    BMulti out;
    out.push_back(ToBoost(s));
    return out;
}

} // namespace

// True only if each point and contour is taken and the polygon then counts as simple. Unlike
// ToBoost, it neither turns nor closes the rings. On false, out may hold part of the shape.
bool ToSystem(const Shape &s, ZTRealPolygon &out) {
    out.Reset();
    auto add = [&out](const Pts &pts) {
        ZTRealPointArr arr;
        for (const auto &p : pts)
            if (arr.Add(ZTRealPoint(p.first, p.second)) != 0)
                return false;
        return out.AddContour(ZTRealContour(nullptr, arr)) == 0;
    };
    if (!add(s.outer))
        return false;
    for (const Pts &h : s.holes)
        if (!add(h))
            return false;
    return out.MarkSimple(true, nullptr) == 0 && out.nSimple == 1;
}

std::string Describe(const Shape &s) {
    // 17 significant digits are enough to read each double back exactly. The text shows the
    // corrected polygon, so its point order can differ from the shape's.
    std::ostringstream out;
    out.precision(17);
    out << bg::wkt(ToBoost(s));
    return out.str();
}

namespace {

// Undoes ToBoost's closing: the repeated last point is dropped. The ring directions stay Boost's,
// outline clockwise and holes counterclockwise, the reverse of what the other generators here
// make.
Shape FromBoost(const BPolygon &poly) {
    Shape s;
    auto ring = [](const auto &r) {
        Pts pts;
        for (const auto &p : r)
            pts.emplace_back(bg::get<0>(p), bg::get<1>(p));
        if (pts.size() > 1 && pts.front() == pts.back())
            pts.pop_back();
        return pts;
    };
    s.outer = ring(poly.outer());
    for (const auto &inner : poly.inners())
        s.holes.push_back(ring(inner));
    return s;
}

// Rounds to the nearest quarter, which a double holds exactly: 1.3 becomes 5.2, then 5, then 1.25.
double Snap(double v) {
    return std::round(v * 4.0) / 4.0;
}

// Maps (x, y) to (m00 x + m01 y + dx, m10 x + m11 y + dy). The vertex order is kept, so a
// mirroring matrix would reverse the ring directions; the calls in this file only move, half turn
// or shrink.
Shape Transform(const Shape &s, double m00, double m01, double m10, double m11, double dx, double dy) {
    auto map = [&](const Pts &pts) {
        Pts out;
        for (const auto &p : pts)
            out.emplace_back(m00 * p.first + m01 * p.second + dx, m10 * p.first + m11 * p.second + dy);
        return out;
    };
    Shape r;
    r.outer = map(s.outer);
    for (const Pts &h : s.holes)
        r.holes.push_back(map(h));
    return r;
}

Shape Translate(const Shape &s, double dx, double dy) {
    return Transform(s, 1, 0, 0, 1, dx, dy);
}

// Half a turn about (cx, cy).
Shape HalfTurn(const Shape &s, double cx, double cy) {
    // Each x becomes 2 cx - x, and y likewise: (1, 2) turned about (3, 3) gives (5, 4).
    return Transform(s, -1, 0, 0, -1, 2 * cx, 2 * cy);
}

// Positive when b lies left of the line from o to a, zero when the three are collinear: (0,0),
// (1,0), (0,1) gives 1.
double Cross(const std::pair<double, double> &o, const std::pair<double, double> &a,
                    const std::pair<double, double> &b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// Convex hull of random integer points, without collinear vertices.
Shape ConvexShape(Random &rnd, int extent) {
    // Draws anew until the hull has an area; the range of size needs an extent of at least 3.
    for (;;) {
        Pts pts;
        int n = rnd.Int(3, 12);
        int ox = rnd.Int(-extent, extent), oy = rnd.Int(-extent, extent), size = rnd.Int(3, extent);
        for (int i = 0; i < n; ++i)
            pts.emplace_back(ox + rnd.Int(0, size), oy + rnd.Int(0, size));
        // The hull's two passes need the points ordered by x, then y, and unique drops only equal
        // neighbours, so the sort must come first.
        std::sort(pts.begin(), pts.end());
        pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
        if (pts.size() < 3)
            continue;
        Pts hull(2 * pts.size());
        std::size_t k = 0;
        // The lower chain, left to right: a point that makes no left turn is taken back, and "<=
        // 0" also removes points in the middle of a straight edge.
        for (std::size_t i = 0; i < pts.size(); ++i) {
            while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
                --k;
            hull[k++] = pts[i];
        }
        // The upper chain, right to left. t is fixed before the chain grows, so that taking points
        // back cannot eat into the finished lower chain.
        for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
            while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
                --k;
            hull[k++] = pts[i - 1];
        }
        // The upper chain ends on the starting point again, which is dropped. Points all on one
        // line leave two here and are drawn again.
        hull.resize(k - 1);
        if (hull.size() >= 3)
            return Shape{hull, {}};
    }
}

// A star-shaped outline: vertices at increasing angles and random radii around a centre.
Pts StarRing(Random &rnd, double cx, double cy, double rMin, double rMax, int n) {
    std::vector<double> angles;
    // With Unit() from 0 to 1, each angle stays in the middle 60% of its slot, so neighbours are
    // at least 0.4 slots apart: 28.8 degrees for n = 5.
    for (int i = 0; i < n; ++i)
        angles.push_back((i + 0.2 + 0.6 * rnd.Unit()) * 2 * M_PI / n);
    Pts pts;
    for (double a : angles) {
        double r = rMin + (rMax - rMin) * rnd.Unit();
        std::pair<double, double> p(Snap(cx + r * std::cos(a)), Snap(cy + r * std::sin(a)));
        // Snapping can put two neighbouring vertices on the same quarter point; the second is left
        // out.
        if (pts.empty() || pts.back() != p)
            pts.push_back(p);
    }
    return pts;
}

// A shape counts only if both sides accept it: Boost finds it valid with a positive area, and the
// system's polygon can be built from it and is simple.
bool IsValidInput(const Shape &s) {
    if (s.outer.size() < 3)
        return false;
    const BMulti p = Multi(s);
    if (!bg::is_valid(p) || bg::area(p) <= 0)
        return false;
    ZTRealPolygon sys;
    return ToSystem(s, sys);
}

Shape StarShape(Random &rnd, int extent) {
    for (;;) {
        double cx = rnd.Int(-extent, extent), cy = rnd.Int(-extent, extent);
        double rMax = rnd.Int(3, extent);
        // Radii span 30% to 100% of rMax, which makes dents likely. Snapping can still spoil a
        // small star, so each one is checked and, if refused, wholly redrawn.
        Shape s{StarRing(rnd, cx, cy, rMax * 0.3, rMax, rnd.Int(5, 14)), {}};
        if (IsValidInput(s))
            return s;
    }
}

// A star or convex outline with one or two holes well inside it.
Shape HoledShape(Random &rnd, int extent) {
    for (;;) {
        double cx = rnd.Int(-extent, extent), cy = rnd.Int(-extent, extent);
        double rMax = rnd.Int(6, extent + 4);
        double rMin = rMax * 0.6;
        Shape s{StarRing(rnd, cx, cy, rMin, rMax, rnd.Int(5, 12)), {}};
        if (rnd.Int(0, 1) == 0) {
            // For rMax = 6, rMin is 3.6 and the hole reaches up to 2.52 from the centre. An
            // outline edge between two far-apart angles can come nearer than that, so the check
            // below is needed.
            s.holes.push_back(StarRing(rnd, cx, cy, rMin * 0.15, rMin * 0.7, rnd.Int(3, 8)));
            // StarRing runs counterclockwise; a hole is stored the other way round from its
            // outline.
            std::reverse(s.holes.back().begin(), s.holes.back().end());
        } else {
            // Two holes side by side.
            double off = rMin * 0.45;
            for (double sx : {-off, off}) {
                // The centres lie 0.9 rMin apart and each hole reaches at most 0.35 rMin, which
                // leaves 0.2 rMin between them before snapping.
                s.holes.push_back(StarRing(rnd, cx + sx, cy, rMin * 0.1, rMin * 0.35, rnd.Int(3, 6)));
                std::reverse(s.holes.back().begin(), s.holes.back().end());
            }
        }
        if (IsValidInput(s))
            return s;
    }
}

Shape RectShape(double x0, double y0, double x1, double y1) {
    return Shape{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}};
}

// The largest piece of a union of random cells of a grid: axis-parallel outlines full of
// collinear edges, shared corners and, now and then, holes.
Shape CellShape(Random &rnd, int cells, double cell, double ox, double oy) {
    for (;;) {
        BMulti acc;
        int fill = rnd.Int(35, 65);
        for (int y = 0; y < cells; ++y) {
            // Runs of filled cells of a row as one rectangle each: fewer unions to make.
            int runStart = -1;
            // The step to x == cells is an empty cell past the row's end; it closes a run that
            // reaches the last column. Cells 1 and 2 filled give runStart = 1, closed at x = 3.
            for (int x = 0; x <= cells; ++x) {
                bool filled = x < cells && rnd.Int(0, 99) < fill;
                if (filled && runStart < 0)
                    runStart = x;
                if (!filled && runStart >= 0) {
                    double x0 = ox + runStart * cell, x1 = ox + x * cell, y0 = oy + y * cell;
                    // The union needs an output apart from its inputs; the swap then makes it the
                    // new total.
                    BMulti next;
                    bg::union_(acc, ToBoost(RectShape(x0, y0, x1, y0 + cell)), next);
                    acc.swap(next);
                    runStart = -1;
                }
            }
        }
        // No cell was filled, so there is no largest piece to dereference.
        if (acc.empty())
            continue;
        auto largest = std::max_element(acc.begin(), acc.end(),
                                        [](const BPolygon &l, const BPolygon &r) { return bg::area(l) < bg::area(r); });
        Shape s = FromBoost(*largest);
        if (IsValidInput(s))
            return s;
    }
}

} // namespace

// Each kind seeds its own generator, so asking for one kind gives the same cases as a run of them
// all. An empty name means all kinds, an unknown one gives no cases.
std::vector<Case> MakeCases(const std::string &only) {
    std::vector<Case> cases;
    auto wanted = [&only](const char *kind) { return only.empty() || only == kind; };
    // A pair with a refused shape is left out silently. The index is the loop's, so a kind's
    // indices can have gaps but keep naming the same pair.
    auto add = [&cases](const std::string &kind, int index, Shape a, Shape b) {
        if (IsValidInput(a) && IsValidInput(b))
            cases.push_back(Case{kind, index, std::move(a), std::move(b)});
    };
    if (wanted("convex")) {
        Random rnd(1001);
        for (int i = 0; i < 60; ++i)
            add("convex", i, ConvexShape(rnd, 10), ConvexShape(rnd, 10));
    }
    if (wanted("concave")) {
        Random rnd(2002);
        for (int i = 0; i < 60; ++i) {
            Shape a = StarShape(rnd, 8);
            Shape b = i % 3 == 0 ? ConvexShape(rnd, 8) : StarShape(rnd, 8);
            add("concave", i, a, b);
        }
    }
    if (wanted("holes")) {
        Random rnd(3003);
        for (int i = 0; i < 50; ++i) {
            Shape a = HoledShape(rnd, 6);
            Shape b = i % 2 == 0 ? StarShape(rnd, 8) : HoledShape(rnd, 6);
            add("holes", i, a, b);
        }
    }
    if (wanted("grid")) {
        Random rnd(4004);
        for (int i = 0; i < 60; ++i) {
            double cell = i % 3 == 0 ? 1.0 : 2.0;
            Shape a = CellShape(rnd, 6, cell, 0, 0);
            // Same grid, or shifted by half a cell so that edges overlap in part.
            double shift = i % 4 == 1 ? cell / 2 : 0.0;
            // Whole-cell offsets of up to two keep the two six-cell grids overlapping. For i = 1
            // the cell is 2 and the extra shift 1, in x only.
            Shape b = CellShape(rnd, 6, cell, shift + rnd.Int(-2, 2) * cell, rnd.Int(-2, 2) * cell);
            add("grid", i, a, b);
        }
    }
    if (wanted("touching-edge")) {
        Random rnd(5005);
        for (int i = 0; i < 45; ++i) {
            Shape a = ConvexShape(rnd, 8);
            const Pts &o = a.outer;
            std::size_t e = static_cast<std::size_t>(rnd.Int(0, static_cast<int>(o.size()) - 1));
            // The modulo joins the last vertex to the first, so the closing edge can be chosen
            // too.
            const auto &p = o[e], &q = o[(e + 1) % o.size()];
            // Turned half about the edge's midpoint: touches along the whole edge; about a
            // quarter point: along part of it.
            double t = i % 3 == 0 ? 0.5 : i % 3 == 1 ? 0.25 : 0.75;
            // A convex shape lies on one side of its edge, and the turn puts the copy on the
            // other. For an edge from (0,0) to (4,0), t = 0.25 turns about (1,0) and the copy's
            // edge runs from -2 to 2, sharing 0 to 2.
            add("touching-edge", i, a,
                HalfTurn(a, p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)));
        }
    }
    if (wanted("shared-vertex")) {
        Random rnd(6006);
        for (int i = 0; i < 45; ++i) {
            Shape a = i % 2 == 0 ? ConvexShape(rnd, 8) : StarShape(rnd, 8);
            const Pts &o = a.outer;
            const auto &v = o[static_cast<std::size_t>(rnd.Int(0, static_cast<int>(o.size()) - 1))];
            if (i % 3 == 0) {
                // Turned half about a vertex: for a convex shape the only common point.
                add("shared-vertex", i, a, HalfTurn(a, v.first, v.second));
            } else {
                // Another shape moved so that one of its vertices lies on one of a's.
                Shape b = i % 3 == 1 ? ConvexShape(rnd, 8) : StarShape(rnd, 8);
                const auto &w = b.outer[static_cast<std::size_t>(rnd.Int(0, static_cast<int>(b.outer.size()) - 1))];
                // The shift v - w carries w onto v: v = (3,1) and w = (-2,5) give (5,-4). The
                // interiors may overlap as well.
                add("shared-vertex", i, a, Translate(b, v.first - w.first, v.second - w.second));
            }
        }
    }
    if (wanted("collinear")) {
        Random rnd(7007);
        for (int i = 0; i < 45; ++i) {
            Shape a = i % 3 == 2 ? StarShape(rnd, 8) : ConvexShape(rnd, 8);
            const Pts &o = a.outer;
            std::size_t e = static_cast<std::size_t>(rnd.Int(0, static_cast<int>(o.size()) - 1));
            const auto &p = o[e], &q = o[(e + 1) % o.size()];
            // Moved along one of its edges: that edge overlaps its own copy.
            double t = i % 4 == 0 ? 0.5 : i % 4 == 1 ? 0.25 : i % 4 == 2 ? 1.0 : -0.75;
            // t is the part of the edge moved: 0.5 leaves half of it shared, -0.75 a quarter, and
            // 1 puts the copy's p on q, so the two edges only meet end to end.
            add("collinear", i, a, Translate(a, t * (q.first - p.first), t * (q.second - p.second)));
        }
    }
    if (wanted("nested")) {
        Random rnd(8008);
        for (int i = 0; i < 20; ++i) {
            Shape a = HoledShape(rnd, 6);
            switch (i % 5) {
            case 0:
                add("nested", i, a, a); // equal
                break;
            case 1: {
                // HoledShape makes at least one hole, so holes[0] exists. Reversing it gives the
                // ring an outline's direction.
                Shape hole{a.holes[0], {}};
                std::reverse(hole.outer.begin(), hole.outer.end());
                add("nested", i, a, hole); // fills the hole exactly
                break;
            }
            case 2: {
                bg::model::box<BPoint> env;
                bg::envelope(ToBoost(a), env);
                add("nested", i, a,
                    RectShape(env.min_corner().x() - 1, env.min_corner().y() - 1, env.max_corner().x() + 1,
                              env.max_corner().y() + 1)); // around a
                break;
            }
            case 3: {
                bg::model::box<BPoint> env;
                bg::envelope(ToBoost(a), env);
                // The enclosing shape comes first here, while in the other nested cases a does.
                add("nested", i,
                    RectShape(env.min_corner().x(), env.min_corner().y(), env.max_corner().x(), env.max_corner().y()),
                    a); // a inside its bounding box, touching it
                break;
            }
            default:
                // The scaling is about the origin, not a's centre, so a copy of a shape centred at
                // (4,0) is centred at (2,0).
                add("nested", i, a, Transform(a, 0.5, 0, 0, 0.5, 0, 0)); // a smaller copy
                break;
            }
        }
    }
    return cases;
}

double Area(const Shape &s) {
    return bg::area(Multi(s));
}

double Area(const Shapes &s) {
    return bg::area(ToBoost(s));
}

// The holes' rings count as well as the outline.
double Perimeter(const Shape &s) {
    return bg::perimeter(Multi(s));
}

// Judged after ToBoost's correction, so an open or wrongly turned ring is not what makes a shape
// invalid.
bool IsValid(const Shape &s) {
    return bg::is_valid(Multi(s));
}

// True when the shapes meet in their boundaries only; any common interior makes it false.
bool Touches(const Shape &a, const Shape &b) {
    return bg::touches(Multi(a), Multi(b));
}

// Contact with the outer shape's boundary is allowed.
bool CoveredBy(const Shape &inner, const Shape &outer) {
    return bg::covered_by(Multi(inner), Multi(outer));
}

// Strict: a point on the boundary or in a hole is not within.
bool Within(Pt point, const Shape &s) {
    return bg::within(BPoint(point.first, point.second), Multi(s));
}

namespace {

// Each of the four results comes from its own Boost algorithm, none from the others' areas, so
// callers can check them against each other. The difference is a without b, so the order of the
// operands matters.
Areas AreasOf(const BMulti &a, const BMulti &b) {
    BMulti sect, unite, diff, sym;
    bg::intersection(a, b, sect);
    bg::union_(a, b, unite);
    bg::difference(a, b, diff);
    bg::sym_difference(a, b, sym);
    return Areas{bg::area(sect), bg::area(unite), bg::area(diff), bg::area(sym)};
}

} // namespace

Areas BooleanAreas(const Shape &a, const Shape &b) {
    return AreasOf(Multi(a), Multi(b));
}

Areas BooleanAreas(const Shapes &a, const Shapes &b) {
    return AreasOf(ToBoost(a), ToBoost(b));
}

// Counts pieces with an area: two squares that share only an edge give 0.
int IntersectionPieces(const Shape &a, const Shape &b) {
    BMulti out;
    bg::intersection(ToBoost(a), ToBoost(b), out);
    return static_cast<int>(out.size());
}

// An empty string means acceptable. With acceptSplitInterior, an interior that touching rings cut
// into parts passes too, but no other failure does.
std::string InvalidReason(const Shapes &s, bool acceptSplitInterior) {
    const BMulti multi = ToBoost(s);
    bg::validity_failure_type failure = bg::no_failure;
    if (bg::is_valid(multi, failure) || (acceptSplitInterior && failure == bg::failure_disconnected_interior))
        return std::string();
    std::string reason;
    // The first call gives only the kind of failure; this second one fetches the text.
    bg::is_valid(multi, reason);
    return reason;
}

} // namespace cliporacle
