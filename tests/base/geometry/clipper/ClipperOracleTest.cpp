// The polygon operations against Boost.Geometry on a few hundred generated pairs: the areas of
// intersection, union, difference and exclusive or (union minus intersection) agree, and every
// result is a valid polygon: simple, nested, holes backward, and valid for Boost as well.
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealPolygon.h"
#include "tools/polygon_oracle/PolygonOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace clipper_oracle_test {

using namespace cliporacle;

// Areas agree to a relative 1e-6, plus what moving outlines by the geometry tolerance
// (0.001) may change: the clipper snaps points that close together and drops vertices that
// close to the line of their neighbours.
constexpr double kRelativeTolerance = 1e-6;
constexpr double kGeometryTolerance = 0.001;

const std::vector<Case> &AllCases() {
    static const std::vector<Case> cases = MakeCases();
    return cases;
}

const std::vector<Case> &CasesOf(const std::string &kind) {
    static std::map<std::string, std::vector<Case>> byKind;
    auto it = byKind.find(kind);
    if (it == byKind.end())
        it = byKind.emplace(kind, MakeCases(kind)).first;
    return it->second;
}

// The contours of a result as loops that touch nowhere but at shared vertices: where a vertex
// lies on an edge (of its own contour or another), the edge gets that vertex too; then a loop
// that passes through one point twice is split there. The system's tracing may leave both
// kinds of touching (it walks through junctions where pieces of the result meet and cleans
// collinear points afterwards); they are touching, not crossing.
std::vector<Pts> CanonicalLoops(const ZTRealPolygon &p) {
    std::vector<Pts> rings;
    for (int32_t i = 0; i < p.GetCount(); ++i) {
        Pts ring;
        for (int32_t j = 0; j < p.GetAt(i).GetCount(); ++j)
            ring.emplace_back(p.GetAt(i)[j].x, p.GetAt(i)[j].y);
        rings.push_back(ring);
    }
    std::vector<std::pair<double, double>> vertices;
    for (const Pts &r : rings)
        vertices.insert(vertices.end(), r.begin(), r.end());
    for (Pts &r : rings) {
        Pts noded;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto &a = r[i], &b = r[(i + 1) % r.size()];
            noded.push_back(a);
            double dx = b.first - a.first, dy = b.second - a.second, len2 = dx * dx + dy * dy;
            std::vector<std::pair<double, std::pair<double, double>>> inner;
            for (const auto &v : vertices) {
                double t = ((v.first - a.first) * dx + (v.second - a.second) * dy) / len2;
                double cross = (v.first - a.first) * dy - (v.second - a.second) * dx;
                if (t > 1e-12 && t < 1 - 1e-12 && std::fabs(cross) <= 1e-9 * len2 && v != a && v != b)
                    inner.push_back({t, v});
            }
            std::sort(inner.begin(), inner.end());
            for (const auto &[t, v] : inner)
                if (noded.back() != v)
                    noded.push_back(v);
        }
        r = noded;
    }
    std::vector<Pts> loops;
    for (Pts rest : rings) {
        bool split = true;
        while (split) {
            split = false;
            for (std::size_t j = 1; j < rest.size() && !split; ++j)
                for (std::size_t i = 0; i < j && !split; ++i)
                    if (rest[i] == rest[j]) {
                        loops.emplace_back(rest.begin() + static_cast<std::ptrdiff_t>(i),
                                           rest.begin() + static_cast<std::ptrdiff_t>(j));
                        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i),
                                   rest.begin() + static_cast<std::ptrdiff_t>(j));
                        split = true;
                    }
        }
        loops.push_back(rest);
    }
    return loops;
}

// Positive for outlines as the system orients them (the page's y runs down).
double SignedArea(const Pts &pts) {
    double sum = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto &p = pts[i], &q = pts[(i + 1) % pts.size()];
        sum += q.first * p.second - p.first * q.second;
    }
    return sum / 2;
}

// The system's result as plain polygons, rebuilt from the outlines alone: loops running
// forward are outlines, loops running backward are holes of the smallest outline that covers
// them. Problems found on the way are added to `problems`.
Shapes ToShapes(const ZTRealPolygon &p, std::vector<std::string> &problems, int &pinches) {
    std::vector<Pts> outers, holes;
    std::vector<Pts> loops = CanonicalLoops(p);
    pinches += static_cast<int>(loops.size()) - p.GetCount();
    for (Pts &loop : loops) {
        double a = SignedArea(loop);
        if (loop.size() < 3 || a == 0)
            problems.push_back("a degenerate loop of " + std::to_string(loop.size()) + " points");
        else
            (a > 0 ? outers : holes).push_back(std::move(loop));
    }
    std::sort(outers.begin(), outers.end(),
              [](const Pts &l, const Pts &r) { return std::fabs(SignedArea(l)) < std::fabs(SignedArea(r)); });
    Shapes out;
    for (const Pts &o : outers)
        out.push_back(Shape{o, {}});
    for (const Pts &h : holes) {
        const Shape hole{h, {}};
        bool placed = false;
        for (Shape &candidate : out) {
            if (CoveredBy(hole, Shape{candidate.outer, {}})) {
                candidate.holes.push_back(h);
                placed = true;
                break;
            }
        }
        if (!placed)
            problems.push_back("a hole lies in no outline");
    }
    return out;
}

// What is wrong with a result, empty when nothing.
std::vector<std::string> CheckResult(const ZTRealPolygon &result, double &area, int &pinches) {
    std::vector<std::string> problems;
    ZTRealPolygon p(result);
    area = 0;
    if (p.nSimple != 1)
        problems.push_back("not marked simple");
    if (!p.bNestingValid)
        problems.push_back("nesting not computed");
    for (int32_t i = 0; i < p.GetCount(); ++i) {
        ZTRealContour &c = p.GetAt(i);
        if (c.GetCount() < 3) {
            problems.push_back("contour with fewer than 3 vertices");
            continue;
        }
        double signedArea = 0;
        if (c.GetArea(signedArea) != 0) {
            problems.push_back("contour area not available");
            continue;
        }
        if (c.nNestingLevel < 0)
            problems.push_back("contour without nesting level");
        else if ((c.nNestingLevel % 2 == 0) != (signedArea > 0))
            problems.push_back("contour of level " + std::to_string(c.nNestingLevel) + " has signed area " +
                               std::to_string(signedArea));
    }
    if (p.GetArea(area) != 0)
        problems.push_back("polygon area not available");
    const Shapes multi = ToShapes(p, problems, pinches);
    // A hole that touches its outline at two points or more splits the interior; Boost wants
    // separate polygons there, the system's nesting takes it as it is.
    const std::string reason = InvalidReason(multi, true);
    if (!reason.empty())
        problems.push_back("invalid for Boost: " + reason);
    const double covered = Area(multi);
    if (std::fabs(covered - area) > 1e-9 * std::max(1.0, std::fabs(area)))
        problems.push_back("own area " + std::to_string(area) + " but outlines cover " + std::to_string(covered));
    return problems;
}


// A result as a clipper might hand it over, nesting levels given, everything marked simple:
// what the checks say about it.
std::vector<std::string> ProblemsOf(const std::vector<std::pair<Pts, int16_t>> &contours) {
    ZTRealPolygon p;
    for (const auto &[pts, level] : contours) {
        ZTRealPointArr arr;
        for (const auto &pt : pts)
            arr.Add(ZTRealPoint(pt.first, pt.second));
        EXPECT_EQ(p.AddContour(ZTRealContour(nullptr, arr)), 0);
        ZTRealContour &c = p.GetAt(p.GetCount() - 1);
        c.nSimple = 1;
        c.nNestingLevel = level;
    }
    p.nSimple = 1;
    p.bNestingValid = 1;
    double area = 0;
    int pinches = 0;
    return CheckResult(p, area, pinches);
}

bool Mentions(const std::vector<std::string> &problems, const std::string &text) {
    for (const std::string &p : problems)
        if (p.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(ClipperOracleChecksTest, BrokenResultsAreCaughtAndTouchingOnesAccepted) {
    // Outlines run with a positive system area; holes against it.
    const Pts square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Pts hole = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    ASSERT_GT(SignedArea(square), 0);
    ASSERT_LT(SignedArea(hole), 0);

    EXPECT_TRUE(ProblemsOf({{square, 0}, {hole, 1}}).empty());
    // Two squares meeting at a corner, traced as one contour through that corner.
    EXPECT_TRUE(ProblemsOf({{{{0, 0}, {0, 5}, {5, 5}, {5, 10}, {10, 10}, {10, 5}, {5, 5}, {5, 0}}, 0}}).empty());
    // A hole touching its outline at two points.
    EXPECT_TRUE(ProblemsOf({{square, 0}, {{{0, 5}, {5, 0}, {10, 5}, {5, 10}}, 1}}).empty());

    EXPECT_FALSE(ProblemsOf({{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 0}}).empty()); // a bow tie
    EXPECT_TRUE(Mentions(ProblemsOf({{square, 0}, {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, 0}}), "invalid for Boost"));
    EXPECT_TRUE(Mentions(ProblemsOf({{square, 0}, {{{-10, 0}, {-10, 10}, {0, 10}, {0, 0}}, 0}}),
                         "invalid for Boost")); // a shared edge
    EXPECT_TRUE(Mentions(ProblemsOf({{square, 0}, {{hole.rbegin(), hole.rend()}, 1}}), "level 1 has signed area"));
    EXPECT_TRUE(Mentions(ProblemsOf({{square, 0}, {{{12, 2}, {18, 2}, {18, 8}, {12, 8}}, 1}}), "no outline"));
    EXPECT_TRUE(Mentions(ProblemsOf({{{{0, 0}, {0, 10}, {0, 5}}, 0}}), "degenerate"));
}

class ClipperOracleTest : public ::testing::TestWithParam<std::string> {};

TEST(ClipperOracleCasesTest, GeneratorMakesAFewHundredValidPairsOfEveryKind) {
    std::map<std::string, int> perKind;
    for (const Case &c : AllCases())
        ++perKind[c.kind];
    EXPECT_GE(AllCases().size(), 300u);
    for (const char *kind :
         {"convex", "concave", "holes", "grid", "touching-edge", "shared-vertex", "collinear", "nested"})
        EXPECT_GE(perKind[kind], 15) << kind;
    // The touching kinds really touch: their Boost intersection has no area, or they overlap in part.
    int touchingOnly = 0;
    for (const Case &c : AllCases())
        if (c.kind == "touching-edge" && Touches(c.a, c.b))
            ++touchingOnly;
    EXPECT_GE(touchingOnly, 10);
}

TEST_P(ClipperOracleTest, AreasAgreeWithBoostAndResultsAreValid) {
    int failures = 0, checked = 0, pinches = 0;
    for (const Case &c : CasesOf(GetParam())) {
        ++checked;
        ZTRealPolygon a, b;
        ASSERT_TRUE(ToSystem(c.a, a));
        ASSERT_TRUE(ToSystem(c.b, b));
        ZTRealPolygon sect, unite, diff;
        int32_t rc = PolygonSectUnionDiff(a, b, &sect, &unite, &diff, nullptr);
        std::vector<std::string> problems;
        if (rc != 0) {
            problems.push_back("result code " + std::to_string(rc));
        } else {
            const Areas want = BooleanAreas(c.a, c.b);
            double scale = std::max(1.0, Area(c.a) + Area(c.b));
            double tolerance = kRelativeTolerance * scale + kGeometryTolerance * (Perimeter(c.a) + Perimeter(c.b));
            struct Op {
                const char *name;
                const ZTRealPolygon *result;
                double want;
            };
            const Op ops[] = {
                {"intersection", &sect, want.sect}, {"union", &unite, want.unite}, {"difference", &diff, want.diff}};
            double got[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i) {
                for (const std::string &p : CheckResult(*ops[i].result, got[i], pinches))
                    problems.push_back(std::string(ops[i].name) + ": " + p);
                if (std::fabs(got[i] - ops[i].want) > tolerance)
                    problems.push_back(std::string(ops[i].name) + ": area " + std::to_string(got[i]) + ", Boost " +
                                       std::to_string(ops[i].want));
            }
            if (std::fabs((got[1] - got[0]) - want.sym) > tolerance)
                problems.push_back("xor: area " + std::to_string(got[1] - got[0]) + ", Boost " +
                                   std::to_string(want.sym));
        }
        if (!problems.empty()) {
            ++failures;
            std::ostringstream msg;
            msg << c.kind << " #" << c.index << "\n  A = " << Describe(c.a) << "\n  B = " << Describe(c.b);
            for (const std::string &p : problems)
                msg << "\n  " << p;
            ADD_FAILURE() << msg.str();
        }
    }
    EXPECT_GT(checked, 0);
    // Touching pieces of a result may share a vertex within one contour; the system takes
    // such a contour as simple, and so does the check above once it is split there.
    RecordProperty("pinches", pinches);
    EXPECT_EQ(failures, 0) << "of " << checked << " pairs of kind " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClipperOracleTest,
                         ::testing::Values("convex", "concave", "holes", "grid", "touching-edge", "shared-vertex",
                                           "collinear", "nested"),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             std::string name;
                             for (char ch : info.param)
                                 if (ch != '-')
                                     name += ch;
                             return name;
                         });

} // namespace clipper_oracle_test
