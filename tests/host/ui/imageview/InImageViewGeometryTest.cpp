// The image view's geometry: turning points about the picture's centres, where the fitted or zoomed
// picture lies in the cell, the mapping between source pixels and view units under mirroring and
// rotation, and the hit test of crop frames and their handles.
#include <gtest/gtest.h>

#include <cmath>

#include "host/ui/imageview/InImageViewDataProvider.h"

// Sets the sizes and view state that the picture's setters would leave behind.
struct InImageViewDataProviderProbe {
    static void Set(InImageViewDataProvider &p, double srcW, double srcH, double dispW, double dispH) {
        p.m_srcWidth = srcW;
        p.m_srcHeight = srcH;
        p.m_dispWidth = dispW;
        p.m_dispHeight = dispH;
    }
    static void Zoom(InImageViewDataProvider &p, double zoom, int32_t fit) {
        p.m_zoom = zoom;
        p.m_fit = fit;
    }
    static void Turn(InImageViewDataProvider &p, double angle, int16_t mirror) {
        p.m_appliedAngle = angle;
        p.m_rotationAngle = angle;
        p.m_mirror = mirror;
    }
};

namespace in_image_view_geometry_test {

using Probe = InImageViewDataProviderProbe;

// An object without interfaces: the provider's widget questions find nothing.
class Bare : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

void ExpectNear(const PMPoint &got, double x, double y) {
    EXPECT_NEAR(got.X(), x, 1e-9);
    EXPECT_NEAR(got.Y(), y, 1e-9);
}

void ExpectNear(const PMRect &got, double l, double t, double r, double b) {
    EXPECT_NEAR(got.Left(), l, 1e-9);
    EXPECT_NEAR(got.Top(), t, 1e-9);
    EXPECT_NEAR(got.Right(), r, 1e-9);
    EXPECT_NEAR(got.Bottom(), b, 1e-9);
}

TEST(InImageViewGeometryTest, RotatePointTurnsClockwiseAndWrapsTheAngle) {
    const PMPoint ref(10, 10);
    const PMPoint place(100, 200);
    // Angle 0 leaves the point where it is, not re-expressed about place.
    EXPECT_EQ(InImageViewDataProvider::RotatePoint(PMPoint(3, 4), 0.0, place, ref), PMPoint(3, 4));
    // The reference itself lands on place for any other angle.
    for (double angle : {1.0, 90.0, -45.0, 720.5})
        ExpectNear(InImageViewDataProvider::RotatePoint(ref, angle, place, ref), 100, 200);

    // A point 10 above ref, turned; y grows downwards, so clockwise goes up, right, down, left.
    struct Case {
        double angle, x, y;
    } const cases[] = {
        {90, 110, 200},
        {180, 100, 210},
        {270, 90, 200},
        {360, 100, 190},
        {370, 100 + 10 * std::sin(10 * M_PI / 180), 200 - 10 * std::cos(10 * M_PI / 180)},
        {-90, 90, 200},
        {-350, 100 + 10 * std::sin(10 * M_PI / 180), 200 - 10 * std::cos(10 * M_PI / 180)},
        {-720, 100, 190},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        ExpectNear(InImageViewDataProvider::RotatePoint(PMPoint(10, 0), c.angle, place, ref), c.x, c.y);
    }
    // A point left of ref starts at 270 degrees: a quarter turn on brings it straight up.
    ExpectNear(InImageViewDataProvider::RotatePoint(PMPoint(0, 10), 90, place, ref), 100, 190);
}

TEST(InImageViewGeometryTest, RotateRectCentreMovesOnlyTheCentre) {
    const PMRect r(0, 0, 40, 20); // centre (20, 10)
    EXPECT_EQ(InImageViewDataProvider::RotateRectCentre(r, 0.0, PMPoint(500, 500), PMPoint(20, 40)), r);
    // The centre is 30 above ref; a quarter turn puts it 30 right of place, size unchanged.
    ExpectNear(InImageViewDataProvider::RotateRectCentre(r, 90, PMPoint(100, 100), PMPoint(20, 40)), 110, 90, 150, 110);
}

TEST(InImageViewGeometryTest, FitKeepsProportionsAndTouchesTheLimitingAxis) {
    Bare boss;
    InImageViewDataProvider p(&boss);
    Probe::Set(p, 2000, 1000, 2000, 1000);
    const PMRect frame(10, 20, 510, 520);
    ExpectNear(p.GetImageRect(frame), 10, 145, 510, 395);
    double sx = 0, sy = 0;
    p.GetImageScale(frame, sx, sy);
    EXPECT_NEAR(sx, 0.25, 1e-12);
    EXPECT_NEAR(sy, 0.25, 1e-12);
    // The zoom kept is the one shown.
    EXPECT_NEAR(p.GetZoom(), 25.0, 1e-12);

    // Height limits; a small picture is enlarged to fit as well.
    Probe::Set(p, 50, 100, 50, 100);
    ExpectNear(p.GetImageRect(frame), 135, 20, 385, 520);
    EXPECT_NEAR(p.GetZoom(), 500.0, 1e-9);

    // Same proportions as the frame: the frame itself, zoom left alone.
    Probe::Set(p, 1000, 1000, 1000, 1000);
    Probe::Zoom(p, 77, 1);
    EXPECT_EQ(p.GetImageRect(frame), frame);
    EXPECT_EQ(p.GetZoom(), 77);

    // Zoom 0 fits even with the fit flag off.
    Probe::Set(p, 2000, 1000, 2000, 1000);
    Probe::Zoom(p, 0, 0);
    ExpectNear(p.GetImageRect(frame), 10, 145, 510, 395);

    // A frame without extent counts as ratio 1 on that axis.
    Probe::Set(p, 0, 0, 0, 0);
    Probe::Zoom(p, 0, 1);
    p.GetImageScale(PMRect(0, 0, 0, 0), sx, sy);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(sy, 1.0);
}

TEST(InImageViewGeometryTest, ZoomCentresThePictureAndShiftsPressesWhenLarger) {
    Bare boss;
    InImageViewDataProvider p(&boss);
    Probe::Set(p, 100, 100, 100, 100);
    Probe::Zoom(p, 200, 0);
    const PMRect frame(0, 0, 500, 500);
    ExpectNear(p.GetImageRect(frame), 150, 150, 350, 350);
    double sx = 0, sy = 0;
    p.GetImageScale(frame, sx, sy);
    EXPECT_NEAR(sx, 2.0, 1e-12);
    EXPECT_NEAR(sy, 2.0, 1e-12);
    EXPECT_EQ(p.AdjustPressPoint(frame, PMPoint(7, 9)), PMPoint(7, 9));
    EXPECT_EQ(p.GetZoom(), 200);

    // 1000 wide in 500: drawn from -250, presses follow; the height still fits.
    Probe::Set(p, 100, 40, 100, 40);
    Probe::Zoom(p, 1000, 0);
    ExpectNear(p.GetImageRect(frame), -250, 50, 750, 450);
    ExpectNear(p.AdjustPressPoint(frame, PMPoint(7, 9)), -243, 9);

    // Fit mode never moves the press.
    Probe::Zoom(p, 1000, 1);
    EXPECT_EQ(p.AdjustPressPoint(frame, PMPoint(7, 9)), PMPoint(7, 9));
}

TEST(InImageViewGeometryTest, FramesFollowMirrorAndRotationButStayAxisParallel) {
    Bare boss;
    InImageViewDataProvider p(&boss);
    const PMRect image(100, 50, 400, 250);  // 300 x 200 at scale 1
    const ZTRealRect frame(20, 10, 80, 50); // left, top, right, bottom; centre (50, 30)
    PMPoint c;

    // No turn, no mirror: the source rectangle scaled and moved.
    Probe::Set(p, 300, 200, 300, 200);
    ExpectNear(p.FrameToViewRect(image, 2, 0.5, frame, c), 140, 55, 260, 75);
    ExpectNear(c, 200, 65);

    // Mirrored both ways the centre moves to (250, 170); size stays.
    Probe::Turn(p, 0, kImageMirrorHorizontal | kImageMirrorVertical);
    ExpectNear(p.FrameToViewRect(image, 1, 1, frame, c), 320, 200, 380, 240);
    const ZTRealRect mirrored = p.MirrorRect(frame);
    EXPECT_EQ(mirrored, ZTRealRect(220, 150, 280, 190));

    // A quarter turn: displayed bitmap 200 x 300; a point 50 below the top centre goes 50 in
    // from the right edge.
    Probe::Set(p, 300, 200, 200, 300);
    Probe::Turn(p, 90, 0);
    const PMRect turned(0, 0, 200, 300);
    ExpectNear(p.MirroredSourceToView(turned, 1, 1, PMPoint(150, 50)), 150, 150);
    // The top-left source corner becomes the top-right displayed corner.
    ExpectNear(p.MirroredSourceToView(turned, 1, 1, PMPoint(0, 0)), 200, 0);
    ExpectNear(p.FrameToViewRect(turned, 1, 1, frame, c), 140, 30, 200, 70);

    // The press handler's inverse mapping undoes the forward one, for odd angles too.
    Probe::Turn(p, 33.5, kImageMirrorHorizontal);
    for (const PMPoint &q : {PMPoint(0, 0), PMPoint(123, 45), PMPoint(300, 200)}) {
        const PMPoint v = p.MirroredSourceToView(image, 0.75, 1.25, q);
        ExpectNear(p.ViewToMirroredSource(image, 0.75, 1.25, v), q.X(), q.Y());
    }
}

TEST(InImageViewGeometryTest, HitTestFindsTheFrameAndTheHandleFirstInOrder) {
    Bare boss;
    InImageViewDataProvider p(&boss);
    Probe::Set(p, 300, 200, 300, 200);
    const PMRect image(0, 0, 300, 200);
    const ZTRealRect frame(100, 50, 200, 150); // view rectangle the same at scale 1
    const ZTRealPoint free(0, 0);
    const ZTRealPoint fixed(4, 3);

    struct Case {
        const char *what;
        ZTRealPoint proportions;
        int32_t key;
        PMPoint point;
        int32_t hit, handle;
    } const cases[] = {
        {"inside", free, 0, {150, 100}, 1, 0},
        {"on the edge", free, 0, {120, 150}, 1, 0},
        {"outside", free, 0, {250, 100}, 0, 0},
        {"4 left of the left edge, level with the top", free, 0, {96, 50}, 1, 3},
        {"just beyond the handle", free, 0, {95.9, 50}, 0, 0},
        {"top right", free, 0, {203, 47}, 1, 6},
        {"bottom right", free, 0, {200, 150}, 1, 12},
        {"bottom left", free, 0, {97, 153}, 1, 9},
        {"left middle", free, 0, {98, 100}, 1, 1},
        {"top middle", free, 0, {150, 46}, 1, 2},
        {"right middle", free, 0, {204, 100}, 1, 4},
        {"bottom middle", free, 0, {150, 154}, 1, 8},
        {"one proportion free still has middles", ZTRealPoint(4, 0), 0, {98, 100}, 1, 1},
        {"fixed proportions: corners only", fixed, 0, {96, 50}, 1, 3},
        {"fixed proportions: no middle outside", fixed, 0, {97, 100}, 0, 0},
        {"fixed proportions: middle inside is a plain hit", fixed, 0, {102, 100}, 1, 0},
        {"keyed frame: no handle outside", free, 7, {97, 50}, 0, 0},
        {"keyed frame: corner inside is a plain hit", free, 7, {100, 50}, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t handle = -1;
        EXPECT_EQ(p.HitTestFrame(image, 1, 1, frame, c.proportions, c.key, c.point, handle), c.hit);
        EXPECT_EQ(handle, c.handle);
    }

    // A frame without width or height is never hit, not even on its corner.
    int32_t handle = -1;
    EXPECT_EQ(p.HitTestFrame(image, 1, 1, ZTRealRect(100, 50, 100, 150), free, 0, PMPoint(100, 50), handle), 0);
    EXPECT_EQ(handle, 0);

    // Handles keep their 4 view units at any scale: at scale 2 the frame is (200, 100)-(400, 300).
    EXPECT_EQ(p.HitTestFrame(image, 2, 2, frame, free, 0, PMPoint(196, 100), handle), 1);
    EXPECT_EQ(handle, 3);
    EXPECT_EQ(p.HitTestFrame(image, 2, 2, frame, free, 0, PMPoint(195, 100), handle), 0);
}

} // namespace in_image_view_geometry_test
