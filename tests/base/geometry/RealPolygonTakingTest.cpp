// Adding a contour by moving its points gives the same polygon as adding a copy.
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"

#include "tests/base/geometry/GeoTestSupport.h"

#include <gtest/gtest.h>

namespace real_polygon_taking_test {

using geotest::Pts;

// Each contour is built twice from the same points, so one can be copied in while the other gives
// up its vertices, and the two polygons must then agree field by field.
TEST(RealPolygonTakingTest, MovedContourEqualsACopiedOne) {
    const Pts outline = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Pts hole = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    const Pts triangle = {{20, 0}, {25, 9}, {30, 0}};
    ZTRealPolygon copied, moved;
    for (const Pts &pts : {outline, hole, triangle}) {
        const ZTRealContour source = geotest::MakeContour(pts);
        ZTRealContour taken = geotest::MakeContour(pts);
        ASSERT_EQ(copied.AddContour(source), 0);
        ASSERT_EQ(moved.AddContourTaking(taken), 0);
        EXPECT_EQ(taken.GetCount(), 0) << "the points moved over";
    }
    ASSERT_EQ(moved.GetCount(), copied.GetCount());
    EXPECT_TRUE(moved.IsEqual(copied));
    for (int32_t c = 0; c < moved.GetCount(); ++c) {
        const ZTRealContour &m = moved.GetAt(c), &k = copied.GetAt(c);
        EXPECT_EQ(geotest::VerticesOf(m), geotest::VerticesOf(k));
        // The owner pointer is the one field that must differ between the two polygons: each
        // contour names the polygon that holds it, so it is compared with moved and not with k.
        EXPECT_EQ(m.pPolygon, &moved);
        EXPECT_EQ(m.bForward, k.bForward);
        EXPECT_EQ(m.bRect, k.bRect);
        EXPECT_EQ(m.nNestingLevel, k.nNestingLevel);
        EXPECT_EQ(m.iLeftVertex, k.iLeftVertex);
    }
    EXPECT_EQ(moved.bRect, copied.bRect);
    EXPECT_EQ(moved.iLeftContour, copied.iLeftContour);
    EXPECT_EQ(moved.aBoundRect.right, copied.aBoundRect.right);
    EXPECT_EQ(moved.aBoundRect.bottom, copied.aBoundRect.bottom);
    // The area is asked for only after the polygon is marked simple.
    ASSERT_EQ(moved.MarkSimple(true, nullptr), 0);
    double area = 0;
    ASSERT_EQ(moved.GetArea(area), 0);
    // The 10 by 10 square less the 6 by 6 hole plus a triangle of base 10 and height 9 makes 109.
    EXPECT_DOUBLE_EQ(area, 100 - 36 + 45);
}

} // namespace real_polygon_taking_test
