// Polygon pairs made from fixed seeds, and Boost.Geometry's answers for them, behind plain
// functions: only PolygonOracle.cpp compiles Boost.Geometry, so the tests and the clipping
// benchmark that use it pay for it once. Shapes are given as point lists; orientation and
// closure are corrected before Boost sees them, so answers never depend on the order the
// outlines are listed in.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ZTRealPolygon;

namespace cliporacle {

using Pt = std::pair<double, double>;
using Pts = std::vector<Pt>;

// An outline with holes.
struct Shape {
    Pts outer;
    std::vector<Pts> holes;
};
// Polygons side by side (a multi polygon).
using Shapes = std::vector<Shape>;

struct Case {
    std::string kind;
    int index = 0;
    Shape a, b;
};

// splitmix64: the same numbers on every platform and library.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo..hi inclusive.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

private:
    uint64_t m_state;
};

// A few hundred pairs on a grid of quarter units (so that shared edges, shared vertices and
// collinear overlaps are exact), in groups: convex, concave, holes, grid outlines, touching
// edges, shared vertices, collinear overlaps, equal or nested shapes. With a kind, only the
// pairs of that kind (each kind has a seed of its own, so they are the same pairs).
std::vector<Case> MakeCases(const std::string &only = std::string());

// The shape as the system's polygon, marked simple with its nesting; false when the system
// does not take it as simple (such inputs are outside the operations' contract).
bool ToSystem(const Shape &s, ZTRealPolygon &out);

// The shape as well-known text, for failure messages.
std::string Describe(const Shape &s);

// Boost.Geometry's answers.
double Area(const Shape &s);
double Area(const Shapes &s);
double Perimeter(const Shape &s);
bool IsValid(const Shape &s);
bool Touches(const Shape &a, const Shape &b);
bool CoveredBy(const Shape &inner, const Shape &outer);
bool Within(Pt point, const Shape &s);

// Areas of intersection, union, difference (a minus b) and exclusive or.
struct Areas {
    double sect, unite, diff, sym;
};
Areas BooleanAreas(const Shape &a, const Shape &b);
Areas BooleanAreas(const Shapes &a, const Shapes &b);
// How many separate pieces the intersection of a and b has.
int IntersectionPieces(const Shape &a, const Shape &b);

// Why Boost takes the polygons as invalid, empty when valid. With acceptSplitInterior, a hole
// that touches its outline at two points or more (splitting the interior) is accepted.
std::string InvalidReason(const Shapes &s, bool acceptSplitInterior);

} // namespace cliporacle
