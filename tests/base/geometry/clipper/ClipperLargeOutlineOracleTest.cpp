// Smooth outlines of a few hundred vertices against Boost.Geometry: crossing, nested, with
// holes and far from the origin. Large enough that the clipper's edge index, not a handful of
// edges, decides what is near what.
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealPolygon.h"
#include "tools/polygon_oracle/PolygonOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace clipper_large_outline_oracle_test {

using namespace cliporacle;

// A wavy circle of n vertices, running the way the system calls forward; radius large enough
// that every vertex stands off the line of its neighbours by more than the tolerance.
Pts Wavy(Random &rnd, int n, double cx, double cy, double radius) {
    const double phase = rnd.Unit() * 6.28, amplitude = 0.04 + 0.08 * rnd.Unit();
    const int waves = rnd.Int(3, 9);
    Pts pts;
    for (int i = 0; i < n; ++i) {
        const double a = -2 * M_PI * i / n;
        const double r = radius * (1 + amplitude * std::sin(waves * a + phase));
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

struct Pair {
    std::string label;
    Shape a, b;
};

std::vector<Pair> MakePairs() {
    Random rnd(9009);
    std::vector<Pair> pairs;
    for (int i = 0; i < 4; ++i) {
        const int n = rnd.Int(200, 400);
        const double r = 60;
        // Crossing a few times.
        pairs.push_back({"crossing " + std::to_string(i), Shape{Wavy(rnd, n, 0, 0, r), {}},
                         Shape{Wavy(rnd, n + 13, r * (0.3 + 0.3 * rnd.Unit()), r * 0.4 * rnd.Unit(), r * 0.9), {}}});
    }
    // One well inside the other: no junctions at all.
    pairs.push_back({"nested", Shape{Wavy(rnd, 300, 0, 0, 60), {}}, Shape{Wavy(rnd, 250, 5, -3, 30), {}}});
    pairs.push_back({"apart", Shape{Wavy(rnd, 300, 0, 0, 60), {}}, Shape{Wavy(rnd, 250, 200, 10, 50), {}}});
    // A ring against an outline that crosses both of its contours.
    for (int i = 0; i < 2; ++i) {
        Shape ring{Wavy(rnd, 320, 0, 0, 70), {Wavy(rnd, 220, 0, 0, 35)}};
        std::reverse(ring.holes[0].begin(), ring.holes[0].end());
        pairs.push_back({"ring " + std::to_string(i), ring, Shape{Wavy(rnd, 280, 45 + 10 * i, 5, 40), {}}});
    }
    // Far from the origin, where coordinates carry fewer digits after the point.
    pairs.push_back({"far", Shape{Wavy(rnd, 300, 1e6, -2e6, 60), {}}, Shape{Wavy(rnd, 310, 1e6 + 30, -2e6 + 10, 55), {}}});
    return pairs;
}

TEST(ClipperLargeOutlineOracleTest, AreasAgreeWithBoost) {
    int checked = 0;
    for (const Pair &pair : MakePairs()) {
        ZTRealPolygon a, b;
        ASSERT_TRUE(ToSystem(pair.a, a)) << pair.label;
        ASSERT_TRUE(ToSystem(pair.b, b)) << pair.label;
        ZTRealPolygon sect, unite, diff;
        ASSERT_EQ(PolygonSectUnionDiff(a, b, &sect, &unite, &diff, nullptr), 0) << pair.label;

        const Areas want = BooleanAreas(pair.a, pair.b);
        const double tolerance = 1e-6 * (Area(pair.a) + Area(pair.b)) + 0.001 * (Perimeter(pair.a) + Perimeter(pair.b));
        const struct {
            const char *name;
            ZTRealPolygon *result;
            double want;
        } ops[] = {{"intersection", &sect, want.sect}, {"union", &unite, want.unite}, {"difference", &diff, want.diff}};
        for (const auto &op : ops) {
            EXPECT_EQ(op.result->nSimple, 1) << pair.label << ", " << op.name;
            EXPECT_TRUE(op.result->bNestingValid) << pair.label << ", " << op.name;
            double area = 0;
            ASSERT_EQ(op.result->GetArea(area), 0) << pair.label << ", " << op.name;
            EXPECT_NEAR(area, op.want, tolerance) << pair.label << ", " << op.name;
        }
        // The pieces Boost finds, the system finds as outlines of their own.
        int outlines = 0;
        for (int32_t c = 0; c < sect.GetCount(); ++c)
            outlines += sect.GetAt(c).nNestingLevel == 0 ? 1 : 0;
        EXPECT_EQ(outlines, IntersectionPieces(pair.a, pair.b)) << pair.label;
        ++checked;
    }
    EXPECT_EQ(checked, 9);
}

} // namespace clipper_large_outline_oracle_test
