#include "ix/objects/IxGeometryUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace IxGeometryUtilsTest {

constexpr double kEps = 1e-9;

void ExpectPoint(const ZTRealPoint &p, double x, double y) {
    EXPECT_NEAR(p.x, x, kEps);
    EXPECT_NEAR(p.y, y, kEps);
}

void ExpectBox(const ZTRealRect &r, double top, double left, double bottom, double right) {
    EXPECT_NEAR(r.top, top, kEps);
    EXPECT_NEAR(r.left, left, kEps);
    EXPECT_NEAR(r.bottom, bottom, kEps);
    EXPECT_NEAR(r.right, right, kEps);
}

struct PointCase {
    double x, y, angle, newX, newY, oldX, oldY, wantX, wantY;
};

TEST(IxGeometryUtils, RotatePointTurnsClockwiseWithYDown) {
    const PointCase cases[] = {
        {10, 0, 90, 0, 0, 0, 0, 0, 10},                                         // right of the centre goes below it
        {10, 0, -90, 0, 0, 0, 0, 0, -10},                                       // anticlockwise: above it
        {10, 0, 180, 0, 0, 0, 0, -10, 0},      {0, -10, 90, 0, 0, 0, 0, 10, 0}, // above the centre goes right of it
        {-10, 0, 90, 0, 0, 0, 0, 0, -10},      // left of it (the 360 - d branch) goes above
        {15, 5, 90, 100, 200, 5, 5, 100, 210}, // about (5, 5), then carried to (100, 200)
        {10, 0, 450, 0, 0, 0, 0, 0, 10},       // a full turn more is the same
        {10, 0, -270, 0, 0, 0, 0, 0, 10},      {3, 4, 0, 100, 100, 0, 0, 3, 4}, // angle 0: unchanged, not carried along
    };
    for (const PointCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " by " << c.angle);
        ExpectPoint(IxGeometryUtils::RotatePoint(ZTRealPoint(c.x, c.y), c.angle, ZTRealPoint(c.newX, c.newY),
                                                 ZTRealPoint(c.oldX, c.oldY)),
                    c.wantX, c.wantY);
    }
}

TEST(IxGeometryUtils, RotatePointOnTheCentreStaysOnTheNewCentre) {
    for (double angle : {1.0, 45.0, 90.0, 271.5, -33.0}) {
        ExpectPoint(IxGeometryUtils::RotatePoint(ZTRealPoint(7, 8), angle, ZTRealPoint(-3, 12), ZTRealPoint(7, 8)), -3,
                    12);
    }
}

TEST(IxGeometryUtils, RotatePointKeepsTheDistanceForHugeAngles) {
    // A huge angle must neither hang nor lose the point.
    const ZTRealPoint p = IxGeometryUtils::RotatePoint(ZTRealPoint(3, 4), 1e12, ZTRealPoint(0, 0), ZTRealPoint(0, 0));
    EXPECT_NEAR(std::hypot(p.x, p.y), 5.0, 1e-6);
}

TEST(IxGeometryUtils, RotateBoxCentreMovesTheCentreAndKeepsTheSize) {
    // Centre (20, 10) turned by 90 about (0, 0) lands on (-10, 20).
    ExpectBox(IxGeometryUtils::RotateBoxCentre(ZTRealRect(10, 5, 30, 15), 90, ZTRealPoint(0, 0), ZTRealPoint(0, 0)), 15,
              -20, 25, 0);
    // About the box's own centre, carried to a new one.
    ExpectBox(
        IxGeometryUtils::RotateBoxCentre(ZTRealRect(10, 5, 30, 15), 45, ZTRealPoint(100, 100), ZTRealPoint(20, 10)), 95,
        90, 105, 110);
}

TEST(IxGeometryUtils, RotateBoxCentreLeavesFlatBoxesAndAngleZero) {
    const ZTRealRect flat(10, 5, 10, 15);
    EXPECT_EQ(IxGeometryUtils::RotateBoxCentre(flat, 90, ZTRealPoint(0, 0), ZTRealPoint(0, 0)), flat);
    const ZTRealRect line(10, 5, 30, 5);
    EXPECT_EQ(IxGeometryUtils::RotateBoxCentre(line, 90, ZTRealPoint(0, 0), ZTRealPoint(0, 0)), line);
    const ZTRealRect box(10, 5, 30, 15);
    EXPECT_EQ(IxGeometryUtils::RotateBoxCentre(box, 0, ZTRealPoint(50, 50), ZTRealPoint(0, 0)), box);
}

struct BoundsCase {
    double x, y, angle, w, h;
    double top, left, bottom, right, outW, outH;
};

TEST(IxGeometryUtils, GetRotatedBoundsGivesTheRotatedExtent) {
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    const BoundsCase cases[] = {
        {5, 7, 0, 10, 20, 7, 5, 27, 15, 10, 20},   // angle 0: the plain box
        {0, 0, 90, 10, 20, -10, 0, 0, 20, 20, 10}, // width and height swap
        {0, 0, -90, 10, 20, 0, -20, 10, 0, 20, 10},
        {0, 0, 30, 10, 0, -5, 0, 0, 10 * c30, 10 * c30, 10 * s30},  // a line of width 10
        {0, 0, -30, 0, 10, 0, -5, 10 * c30, 0, 10 * s30, 10 * c30}, // a line of height 10
        {2, 3, 45, 0, 0, 3, 2, 3, 2, 0, 0},                         // no diagonal: unchanged
    };
    for (const BoundsCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " size " << c.w << "x" << c.h);
        double outW = -1, outH = -1;
        ExpectBox(IxGeometryUtils::GetRotatedBounds(ZTRealPoint(c.x, c.y), c.angle, c.w, c.h, outW, outH), c.top,
                  c.left, c.bottom, c.right);
        EXPECT_NEAR(outW, c.outW, kEps);
        EXPECT_NEAR(outH, c.outH, kEps);
    }
}

} // namespace IxGeometryUtilsTest
