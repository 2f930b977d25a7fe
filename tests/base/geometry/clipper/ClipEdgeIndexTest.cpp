// The clipper's edge index answers exactly as a scan over every edge does: the same smallest
// distance to the bit, the same inside count, the same edges near a rectangle, also next to
// edges, on vertices and far from the origin.
#include "base/geometry/clipper/ZTClipEdgeIndex.h"

#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTClipperSupport.h"
#include "tests/base/geometry/GeoTestSupport.h"
#include "tools/polygon_oracle/PolygonOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace clip_edge_index_test {

using cliporacle::Random;
using geotest::Pts;

// The radius swings between 0.9 r and 1.1 r in seven waves. The first point isn't repeated at the
// end, and `forward` sets the running direction, which lets a hole run against its outline.
Pts Wavy(int n, double cx, double cy, double r, double phase, bool forward) {
    Pts pts;
    for (int i = 0; i < n; ++i) {
        const double a = (forward ? -1 : 1) * 2 * M_PI * i / n;
        const double rr = r * (1 + 0.1 * std::sin(7 * a + phase));
        pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return pts;
}

// Reference answer for the index: infinity for a polygon without edges. At the last i, GetVertex(i
// + 1) supplies the closing edge.
double ScanMin(const ZTRealPoint &p, const ZTRealPolygon &polygon) {
    double best = std::numeric_limits<double>::infinity();
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        for (int32_t i = 0; i < contour.GetCount(); ++i)
            best = std::min(best, GetSquaredDistanceToSegment(p, ZTRealSegment(contour[i], contour.GetVertex(i + 1))));
    }
    return best;
}

struct Place {
    const char *label;
    double x, y, r;
};

TEST(ClipEdgeIndexTest, AnswersAsTheFullScan) {
    // Near 3e6 neighbouring doubles lie about 5e-10 apart, so rounding weighs far more there than
    // near the origin.
    const Place places[] = {{"near the origin", 0, 0, 50}, {"far away", 3e6, -1e6, 50}, {"small", 7, 7, 0.2}};
    for (const Place &place : places) {
        // An outline with a hole, and a third contour apart: several contours in one index.
        const ZTRealPolygon polygon =
            geotest::MakePolygon({Wavy(500, place.x, place.y, place.r, 0.3, true),
                                  Wavy(300, place.x, place.y, place.r * 0.5, 1.1, false),
                                  Wavy(40, place.x + place.r * 3, place.y, place.r * 0.3, 0.0, true)});
        const ZTClipEdgeIndex index(polygon);
        // One edge per vertex, closing edges included: 500 + 300 + 40.
        ASSERT_EQ(index.GetCount(), 840) << place.label;
        // Seeded anew for each place, so each gets the same probe pattern, scaled by its r.
        Random rnd(77);
        std::vector<ZTRealPoint> probes;
        // x runs from -1.5 r to 3 r, which takes in the third contour centred at 3 r as well as
        // the ring.
        for (int i = 0; i < 400; ++i)
            probes.emplace_back(place.x + (rnd.Unit() * 4.5 - 1.5) * place.r, place.y + (rnd.Unit() * 3 - 1.5) * place.r);
        // On vertices, on edge middles and just beside them.
        const ZTRealContour &outer = polygon.GetAt(0);
        for (int32_t i = 0; i < outer.GetCount(); i += 25) {
            const ZTRealPoint &v = outer[i];
            const ZTRealPoint &w = outer.GetVertex(i + 1);
            probes.push_back(v);
            probes.emplace_back((v.x + w.x) / 2, (v.y + w.y) / 2);
            // 0.0005 away from the vertex, closer than the geometry tolerance of 0.001.
            probes.emplace_back(v.x + 0.0004, v.y - 0.0003);
        }
        // This hint is shared by the whole run of probes, while `none` below starts at -1 for
        // each; the answers must not depend on it.
        int32_t hint = -1;
        for (const ZTRealPoint &p : probes) {
            const double want = ScanMin(p, polygon);
            double got = -1;
            // With a limit of 0 any distance passes, so the call must deliver the exact minimum.
            EXPECT_TRUE(index.MinSquaredDistanceAtLeast(p, 0.0, got, hint)) << place.label;
            EXPECT_EQ(got, want) << place.label << " at " << p.x << ", " << p.y;
            double unused = 0;
            int32_t none = -1;
            // The limit is inclusive: a minimum equal to it still counts as at least that far, and
            // the next double above it must fail.
            EXPECT_EQ(index.MinSquaredDistanceAtLeast(p, want, unused, none), true) << place.label;
            if (want > 0) {
                EXPECT_FALSE(index.MinSquaredDistanceAtLeast(p, std::nextafter(want, 1e300), unused, none))
                    << place.label;
            }
            // Here the comparison is strict. With want 4, limit 4 gives false, while the next
            // double and 16 give true. With want 0, the limit want * 4 is 0 too and gives false.
            for (double limit : {kGeoToleranceSquared, want, std::nextafter(want, 1e300), want * 4})
                EXPECT_EQ(index.AnyCloserThan(p, limit), want < limit) << place.label << " limit " << limit;
            EXPECT_EQ(index.Inside(p), clipper_detail::InsideContours(p, polygon)) << place.label;
            int32_t edge = 0;
            // Only an upper bound is asked for: the distance may belong to an edge that isn't the
            // nearest, but can't be below the minimum.
            EXPECT_GE(index.NearbySquaredDistance(p, edge), want) << place.label;
        }
        // The edges near a rectangle, in contour and edge order.
        for (int i = 0; i < 50; ++i) {
            const double x = place.x + (rnd.Unit() * 4.5 - 1.5) * place.r, y = place.y + (rnd.Unit() * 3 - 1.5) * place.r;
            const double w = rnd.Unit() * place.r * 0.3, h = rnd.Unit() * place.r * 0.3;
            const ZTRealRect rect(x, y, x + w, y + h);
            std::vector<int32_t> want;
            int32_t k = 0;
            for (int32_t c = 0; c < polygon.GetCount(); ++c) {
                const ZTRealContour &contour = polygon.GetAt(c);
                // k advances for edges that don't overlap too, and runs on across contours: 0 to
                // 499, 500 to 799, 800 to 839.
                for (int32_t e = 0; e < contour.GetCount(); ++e, ++k) {
                    // Bounding boxes decide, so an edge counts even if the segment itself passes
                    // the rectangle by.
                    if (IntersectRects(rect, ZTRealSegment(contour[e], contour.GetVertex(e + 1)).aBoundRect))
                        want.push_back(k);
                }
            }
            std::vector<int32_t> got;
            index.FindOverlapping(rect, got);
            // Comparing the vectors whole also fails on a wrong order or an edge listed twice.
            EXPECT_EQ(got, want) << place.label;
        }
    }
}

TEST(ClipEdgeIndexTest, KnowsWhenItsPolygonChanged) {
    ZTRealPolygon polygon = geotest::MakePolygon({Wavy(50, 0, 0, 10, 0, true)});
    const ZTClipEdgeIndex index(polygon);
    EXPECT_TRUE(index.Matches(polygon));
    const ZTRealPolygon copy(polygon);
    // The copy has equal coordinates, so matching depends on which polygon object it is, not on
    // its vertices alone.
    EXPECT_FALSE(index.Matches(copy)) << "another polygon";
    // Far below the geometry tolerance, so a comparison within that tolerance would miss the move.
    polygon.GetAt(0)[17].x += 1e-9;
    EXPECT_FALSE(index.Matches(polygon)) << "a moved vertex";
    const ZTRealPolygon empty;
    const ZTClipEdgeIndex none(empty);
    double d = 0;
    int32_t hint = -1;
    // Without edges even a limit of 0 fails, unlike above, and AnyCloserThan is false too. The two
    // are therefore not opposites on an empty index, and false here doesn't mean that an edge is
    // near.
    EXPECT_FALSE(none.MinSquaredDistanceAtLeast(ZTRealPoint(1, 1), 0.0, d, hint));
    EXPECT_FALSE(none.AnyCloserThan(ZTRealPoint(1, 1), 1e300));
    EXPECT_FALSE(none.Inside(ZTRealPoint(1, 1)));
}

} // namespace clip_edge_index_test
