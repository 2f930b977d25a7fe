// Shapes a few tolerances across, far from the origin: the clipper snaps points closer than
// the tolerance, so results may shrink to nothing, but they must stay plausible: no error, an
// intersection no larger than either input or the union, a difference no larger than the
// subject, and a union at least as large as the intersection.
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include "tests/base/geometry/GeoTestSupport.h"
#include "tools/polygon_oracle/PolygonOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace clipper_tiny_shapes_test {

using cliporacle::Random;
using geotest::Pts;

// A star-shaped outline of n vertices around (cx, cy), radii between rMin and rMax, running
// the way the system takes as forward (positive area).
Pts StarOutline(Random &rnd, double cx, double cy, double rMin, double rMax, int n) {
    Pts pts;
    for (int i = 0; i < n; ++i) {
        const double a = -(i + 0.2 + 0.6 * rnd.Unit()) * 2 * M_PI / n;
        const double r = rMin + (rMax - rMin) * rnd.Unit();
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

double AreaOf(ZTRealPolygon &p) {
    double area = 0;
    EXPECT_EQ(p.GetArea(area), 0);
    return area;
}

std::string Describe(const Pts &pts) {
    std::ostringstream out;
    out.precision(17);
    for (const auto &[x, y] : pts)
        out << " (" << x << ", " << y << ")";
    return out.str();
}

// Shoelace area of the points, positive for the way the system calls forward.
double PointsArea(const Pts &pts) {
    double sum = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto &p = pts[i], &q = pts[(i + 1) % pts.size()];
        sum += (q.first - pts[0].first) * (p.second - pts[0].second) -
               (p.first - pts[0].first) * (q.second - pts[0].second);
    }
    return sum / 2;
}

TEST(ClipperTinyShapesTest, OrientationOfTinyOutlinesFollowsTheirArea) {
    // About 0.015 across: the vertices at x 2.99634 and 2.99648 lie within the tolerance of
    // the leftmost one (2.99433); the one the tolerance rule picks sits in a dent.
    const Pts dented = {{3.0036292147362675, -2.0005547198263054}, {3.0073830783162698, -2.0042522452032228},
                        {3.0044332317302676, -2.0085656212345717}, {3.0002628657268651, -2.005536914257791},
                        {2.9970967806899838, -2.007849241888862},  {2.9964799739740977, -2.0030614589012448},
                        {2.9964375456930705, -2.0018111908494292}, {2.9965427395442088, -2.0002385200715476},
                        {2.9952768593911512, -1.9971398468344843}, {2.9943349851758003, -1.9951042850587899},
                        {2.9974913226639917, -1.9938801551093606}, {3.0007426468874114, -1.994715036254286},
                        {3.0045263892235319, -1.9936303094811794}, {3.0062116197363409, -1.9962048659768163},
                        {3.0062105536028083, -1.999103996123611}};
    Pts reversed(dented.rbegin(), dented.rend());
    Pts square = {{0, 0}, {0, 0.004}, {0.004, 0.004}, {0.004, 0}};
    for (const Pts &pts : {dented, reversed, square}) {
        const ZTRealContour c = geotest::MakeContour(pts);
        const double area = PointsArea(pts);
        EXPECT_EQ(c.bForward, area > 0 ? 1 : 0) << Describe(pts);
        ZTRealPolygon p = geotest::MakePolygon({pts});
        ASSERT_EQ(p.MarkSimple(true, nullptr), 0);
        double marked = 0;
        ASSERT_EQ(p.GetArea(marked), 0);
        // An outer outline once nested runs forward.
        EXPECT_NEAR(marked, std::fabs(area), 1e-12) << Describe(pts);
    }
}

struct Far {
    const char *name;
    double x, y; // where the shapes lie
    double size; // across
    uint64_t seed;
};

// Intersects, unites and subtracts the outlines (both must be simple) and checks the areas;
// false when an input is not simple.
bool CheckPlausible(const Pts &pa, const Pts &pb, double size, const std::string &name) {
    ZTRealPolygon a = geotest::MakePolygon({pa});
    ZTRealPolygon b = geotest::MakePolygon({pb});
    if (a.MarkSimple(true, nullptr) != 0 || a.nSimple != 1 || b.MarkSimple(true, nullptr) != 0 || b.nSimple != 1)
        return false;
    const double areaA = AreaOf(a), areaB = AreaOf(b);
    ZTRealPolygon sect, unite, diff;
    const int32_t rc = PolygonSectUnionDiff(a, b, &sect, &unite, &diff, nullptr);
    const std::string what = name + "\n  A =" + Describe(pa) + "\n  B =" + Describe(pb);
    EXPECT_EQ(rc, 0) << what;
    if (rc != 0)
        return true;
    const double s = AreaOf(sect), u = AreaOf(unite), d = AreaOf(diff);
    // Moving each outline by the tolerance may change an area by about its perimeter times
    // the tolerance.
    const double slack = 1e-9 + 0.001 * 4 * size;
    EXPECT_GE(s, -slack) << what;
    EXPECT_GE(d, -slack) << what;
    EXPECT_LE(s, std::min(areaA, areaB) + slack) << what;
    EXPECT_LE(s, u + slack) << what << "\n  intersection " << s << ", union " << u;
    EXPECT_LE(u, areaA + areaB + slack) << what;
    EXPECT_LE(d, areaA + slack) << what;
    return true;
}

TEST(ClipperTinyShapesTest, ResultsStayPlausibleBelowTheSnappingDistance) {
    const Far places[] = {
        {"near the origin", 3.0, -2.0, 0.02, 11}, {"at 10^6", 1.0e6, 1.0e6, 0.02, 12},
        {"at -10^6", -1.0e6, 2.5e5, 0.02, 13},    {"at 10^6, a little larger", 1.0e6, -1.0e6, 0.05, 14},
        {"at 10^7", 1.0e7, 3.0e6, 0.02, 15},
    };
    // The offsets are drawn in both orders: each order gives shapes the other does not.
    for (const bool dxFirst : {false, true}) {
        for (const Far &place : places) {
            Random rnd(place.seed);
            int checked = 0;
            for (int i = 0; i < 150; ++i) {
                const double r = place.size / 2;
                const int na = rnd.Int(3, 16), nb = rnd.Int(3, 16);
                const Pts pa = StarOutline(rnd, place.x, place.y, r * 0.3, r, na);
                // Drawn one by one: the order of a call's arguments differs between compilers.
                const double first = (rnd.Unit() - 0.5) * r * 1.5;
                const double second = (rnd.Unit() - 0.5) * r * 1.5;
                const double dx = dxFirst ? first : second, dy = dxFirst ? second : first;
                const Pts pb = StarOutline(rnd, place.x + dx, place.y + dy, r * 0.3, r, nb);
                const std::string name =
                    std::string(place.name) + (dxFirst ? ", dx first" : "") + " #" + std::to_string(i);
                if (CheckPlausible(pa, pb, place.size, name))
                    ++checked;
            }
            EXPECT_GT(checked, 100) << place.name;
        }
    }
}

struct Pinned {
    const char *name;
    Pts a, b;
    double size;
};

TEST(ClipperTinyShapesTest, PinnedShapesStayPlausible) {
    const Pinned cases[] = {
        // A's short thread along B's outline was misread, and the agreement of both passes at
        // the junctions then turned A's long thread, plainly outside B, inside: intersection
        // and union came out swapped (1.76e-4 and 2.6e-5).
        {"union smaller than the intersection",
         {{3.0045238797358298, -2.0021639669429754},
          {3.001915855935136, -2.0039402095034617},
          {2.9994655132663124, -2.0035495749181909},
          {2.9984219720325935, -2.0027886407892574},
          {2.9933941021188688, -2.0015392688578943},
          {2.9946296801968719, -1.9992433817987771},
          {2.9959268715348388, -1.9926597739153291},
          {2.9996894538304395, -1.991596781130353},
          {3.0022333678094792, -1.9975160887851406},
          {3.0080707098187602, -1.9965510206905057}},
         {{3.0150462734664711, -2.0042498585014155},
          {3.0130494803559786, -2.006964986488891},
          {3.0102078054189878, -2.0066677528605412},
          {3.0077502476718521, -2.0065438669561488},
          {3.0062892349001258, -2.0058793058819671},
          {3.0023434858718296, -2.0095806080328771},
          {3.0027719347163995, -2.0061048720624992},
          {3.0022251057998255, -2.0041562146731544},
          {2.9978040972101714, -2.001460750871086},
          {2.9993861337887302, -1.997424950377374},
          {3.0049835230841531, -2.000225346110839},
          {3.0058571184539171, -1.9970176584192272},
          {3.0083078553664406, -1.995045798244891},
          {3.0101286943543828, -1.9984283942476166},
          {3.0097604626652035, -2.0007282564190816},
          {3.0155275597789268, -2.0002175563128741}},
         0.02},
    };
    for (const Pinned &c : cases) {
        EXPECT_TRUE(CheckPlausible(c.a, c.b, c.size, c.name)) << c.name << ": an input is not simple";
        EXPECT_TRUE(CheckPlausible(c.b, c.a, c.size, std::string(c.name) + ", swapped")) << c.name;
        // Not only plausible: the graph itself must give the result, not the fallback for a
        // broken one, and the areas must follow the exact overlay within the snapping's change.
        ZTRealPolygon a = geotest::MakePolygon({c.a}), b = geotest::MakePolygon({c.b});
        ASSERT_EQ(a.MarkSimple(true, nullptr), 0);
        ASSERT_EQ(b.MarkSimple(true, nullptr), 0);
        geotest::TraceSink sink;
        ZTRealPolyClipper clipper;
        clipper.pTrace = &sink;
        ZTRealPolygon sect, unite, diff;
        ASSERT_EQ(clipper.SectUnionDiff(a, b, &sect, &unite, &diff, 0, nullptr), 0) << c.name;
        for (const std::string &line : sink.lines)
            EXPECT_EQ(line.find("result dropped"), std::string::npos) << c.name << ": " << line;
        for (ZTRealPolygon *result : {&sect, &unite, &diff})
            ASSERT_EQ(result->MarkSimple(true, nullptr), 0) << c.name;
        const cliporacle::Areas exact = cliporacle::BooleanAreas({c.a, {}}, {c.b, {}});
        // Well below the general slack: an empty intersection would pass that.
        const double slack = 0.001 * c.size;
        EXPECT_NEAR(AreaOf(sect), exact.sect, slack) << c.name;
        EXPECT_NEAR(AreaOf(unite), exact.unite, slack) << c.name;
        EXPECT_NEAR(AreaOf(diff), exact.diff, slack) << c.name;
    }
}

} // namespace clipper_tiny_shapes_test
