/*
 * Checks how a bitmap turns Photoshop path resources into clipping polygons in pixel coordinates.
 * Prepare loads a generated PNG for the size and pixels, then feeds the resource bytes in through
 * a small TIFF, so one IMBmp holds both halves that a clipping path needs. Polygons reads the
 * result back as plain point lists that can be compared whole. The tests cover scaling, merging of
 * straight runs, open and curved subpaths, choice of the path by name, and the answers when the
 * image or the resources are absent.
 */
#include "base/geometry/bitmap/IMBmp.h"

#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "tests/base/geometry/bitmap/HeaderImages.h"
#include "tests/base/geometry/bitmap/HeaderTestSupport.h"

#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <utility>
#include <vector>

namespace im_bmp_clipping_path_test {

using namespace hdrtest;

using Points = std::vector<std::pair<int32_t, int32_t>>;

// A width x height bitmap holding the resources.
void Prepare(IMBmp &bmp, const Bytes &resources, int width = 100, int height = 50) {
    // The PNG supplies only size and pixels. The TIFF built after it carries nothing but tag
    // 34377, so reading it adds resources to the loaded bitmap without bringing an image of its
    // own.
    const Bytes png = EncodeImage("PNG", Size(width, height));
    ASSERT_EQ(bmp.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0);
    TiffBuilder t(true);
    const Bytes tiff = t.Build({{t.Undefined(34377, resources)}});
    ByteStream s(tiff.data(), static_cast<int32_t>(tiff.size()));
    ASSERT_EQ(bmp.ReadTiffInfo(s, true, false), 0);
}

std::vector<Points> Polygons(IMBmp &bmp) {
    PolygonArr out;
    bmp.GetClippingPolygons(out);
    std::vector<Points> all;
    for (int32_t i = 0; i < out.GetCount(); ++i) {
        Points points;
        // The points are copied into plain pairs because the array is local and ends with this
        // function.
        for (int32_t k = 0; k < out.GetAt(i)->GetCount(); ++k)
            points.emplace_back(out.GetAt(i)->GetPoint(k).x, out.GetAt(i)->GetPoint(k).y);
        all.push_back(points);
    }
    return all;
}

// A stored coordinate of kFull stands for the whole width or height, so kHalf lands on the middle:
// x = 50 in an image 100 wide, y = 25 in one 50 high.
constexpr int32_t kHalf = kFull / 2;

TEST(IMBmpClippingPathTest, StraightEdgesCollapseToTheirCorners) {
    IMBmp bmp;
    Prepare(bmp, ClippingResources("Path 1", {Rect(100, 200, 500, 800)}));
    EXPECT_TRUE(bmp.HasClippingPath());
    // Rect takes thousandths of the image, so with 100 x 50 pixels x runs from 100 to 500
    // thousandths, 10 to 50, and y from 200 to 800 thousandths, 10 to 40. The subpath is closed,
    // so the first corner comes again as the fifth point.
    EXPECT_EQ(Polygons(bmp), (std::vector<Points>{{{10, 10}, {50, 10}, {50, 40}, {10, 40}, {10, 10}}}));
}

TEST(IMBmpClippingPathTest, CoordinatesScaleWithWidthAndHeight) {
    // A square from the top left corner to a knot at the middle of the image.
    const Subpath square{true, {Corner(0, 0), Corner(kHalf, 0), Corner(kHalf, kHalf), Corner(0, kHalf)}};
    // One wide and one tall image, so swapped axes would show. The sizes divide by 4 without
    // remainder, which keeps the expected points exact after the halving below.
    for (auto [w, h] : {std::pair{100, 60}, std::pair{40, 80}}) {
        IMBmp bmp;
        Prepare(bmp, ClippingResources("S", {square}), w, h);
        EXPECT_EQ(Polygons(bmp), (std::vector<Points>{{{0, 0}, {w / 2, 0}, {w / 2, h / 2}, {0, h / 2}, {0, 0}}}));
        // After scaling the image, the points follow its current size.
        ASSERT_EQ(bmp.Resize(w / 2, h / 2), 0);
        // The middle of the halved image is a quarter of the first size: 100 x 60 becomes 50 x 30,
        // and the knot moves from (50, 30) to (25, 15).
        EXPECT_EQ(Polygons(bmp), (std::vector<Points>{{{0, 0}, {w / 4, 0}, {w / 4, h / 4}, {0, h / 4}, {0, 0}}}));
    }
}

TEST(IMBmpClippingPathTest, SlantedEdgesKeepTheirSteps) {
    // Points are truncated samples of each segment: only edges whose samples fall on one
    // line in whole pixels collapse.
    const Subpath triangle{true, {Corner(0, 0), Corner(kHalf, kHalf), Corner(0, kFull)}};
    IMBmp bmp;
    Prepare(bmp, ClippingResources("T", {triangle}), 100, 50);
    const std::vector<Points> polygons = Polygons(bmp);
    ASSERT_EQ(polygons.size(), 1u);
    const Points &p = polygons[0];
    // Fully collapsed edges would give 4 points: three corners and the return to the start. The
    // edge from (0, 0) to (50, 25) climbs one pixel for two across, so truncation puts samples off
    // the straight line and they have to stay.
    EXPECT_GT(p.size(), 4u);
    EXPECT_EQ(p.front(), (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_NE(std::find(p.begin(), p.end(), std::pair<int32_t, int32_t>{50, 25}), p.end());
    // The last edge runs straight up at x = 0, so it collapses and leaves the third corner
    // directly before the closing point.
    EXPECT_EQ(p[p.size() - 2], (std::pair<int32_t, int32_t>{0, 50}));
    EXPECT_EQ(p.back(), (std::pair<int32_t, int32_t>{0, 0}));
}

TEST(IMBmpClippingPathTest, OnePolygonPerSubpath) {
    const Subpath one{true, {Corner(kHalf, kHalf)}};
    const Subpath open{false, {Corner(0, 0), Corner(kFull, 0), Corner(kFull, kFull), Corner(0, kFull)}};
    IMBmp bmp;
    Prepare(bmp, ClippingResources("P", {Rect(0, 0, 500, 500), one, Rect(500, 500, 1000, 1000), open}));
    const std::vector<Points> polygons = Polygons(bmp);
    ASSERT_EQ(polygons.size(), 3u); // the one-knot subpath gives none
    EXPECT_EQ(polygons[0].front(), (std::pair<int32_t, int32_t>{0, 0}));
    // Polygons follow the order of the subpaths. With the one-knot subpath left out, the second
    // rectangle moves up to index 1.
    EXPECT_EQ(polygons[1].front(), (std::pair<int32_t, int32_t>{50, 25}));
    // An open subpath has no closing segment.
    EXPECT_EQ(polygons[2], (Points{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
}

TEST(IMBmpClippingPathTest, CurvesKeepTheirSamples) {
    // A quarter circle-like curve from the top left corner to the bottom right one.
    const Knot a{{0, 0}, {0, 0}, {kFull, 0}};
    // The middle pair of a knot is its anchor, with the incoming control point before it and the
    // outgoing one after it. Both controls of this curve sit on the top right corner, and the
    // controls of the way back coincide with their anchors, which makes that segment straight.
    const Knot b{{kFull, 0}, {kFull, kFull}, {kFull, kFull}};
    IMBmp bmp;
    Prepare(bmp, ClippingResources("Curve", {Subpath{true, {a, b}}}), 1000, 1000);
    const std::vector<Points> polygons = Polygons(bmp);
    ASSERT_EQ(polygons.size(), 1u);
    // Up to 16 samples along the curve, the straight way back collapsed to its end.
    const Points &p = polygons[0];
    // The upper bound is 16 points for the curve plus the closing one. The lower bound leaves room
    // for neighbouring samples that merge.
    EXPECT_GE(p.size(), 12u);
    EXPECT_LE(p.size(), 17u);
    EXPECT_EQ(p.front(), (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(p[p.size() - 2], (std::pair<int32_t, int32_t>{1000, 1000}));
    EXPECT_EQ(p.back(), (std::pair<int32_t, int32_t>{0, 0}));
}

TEST(IMBmpClippingPathTest, TheNameChoosesThePath) {
    struct Case {
        const char *label;
        Bytes resources;
        size_t polygons;
    };
    // The path that must not be chosen has one subpath and the right one has two, so the polygon
    // count tells which was taken.
    Bytes twoPaths = Resource(2000, "Other", PathData({Rect(0, 0, 100, 100)}));
    Put(twoPaths, Resource(2001, "Clip", PathData({Rect(0, 0, 500, 500), Rect(600, 600, 900, 900)})));
    Put(twoPaths, Resource(2999, "", ClipNameData("Clip")));
    Bytes lastNameWins = Resource(2000, "A", PathData({Rect(0, 0, 100, 100)}));
    Put(lastNameWins, Resource(2001, "B", PathData({Rect(0, 0, 500, 500), Rect(600, 600, 900, 900)})));
    Put(lastNameWins, Resource(2999, "", ClipNameData("B")));
    // Two name resources compete here: "B" would give two polygons, the later "A" gives one.
    Put(lastNameWins, Resource(2999, "", ClipNameData("A")));
    Bytes noName = Resource(2000, "A", PathData({Rect(0, 0, 100, 100)}));
    Bytes emptyName = noName;
    Put(emptyName, Resource(2999, "", ClipNameData("")));
    Bytes cutName = noName;
    Put(cutName, Resource(2999, "", Bytes{200, 'A'})); // a name length beyond the data
    const Case cases[] = {
        {"matching path", twoPaths, 2},
        {"case differs", ClippingResources("path 1", {Rect(0, 0, 500, 500)}, "Path 1"), 0},
        {"last name resource", lastNameWins, 1},
        {"empty name", emptyName, 0},
        {"name cut short", cutName, 0},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        Prepare(bmp, c.resources);
        // This answer depends on the name resource 2999 and not on a match: the cases that expect
        // no polygons still report a path. Below, the same path without resource 2999 reports
        // none.
        EXPECT_TRUE(bmp.HasClippingPath()) << c.label;
        EXPECT_EQ(Polygons(bmp).size(), c.polygons) << c.label;
    }
    IMBmp without;
    Prepare(without, noName);
    EXPECT_FALSE(without.HasClippingPath());
    EXPECT_TRUE(Polygons(without).empty());
}

TEST(IMBmpClippingPathTest, NeedsAnImageAndResources) {
    IMBmp bmp;
    EXPECT_FALSE(bmp.HasClippingPath());
    EXPECT_TRUE(Polygons(bmp).empty());

    // Resources without an image: no path.
    TiffBuilder t(true);
    const Bytes tiff = t.Build({{t.Undefined(34377, ClippingResources("P", {Rect(0, 0, 500, 500)}))}});
    ByteStream s(tiff.data(), static_cast<int32_t>(tiff.size()));
    ASSERT_EQ(bmp.ReadTiffInfo(s, true, false), 0);
    // The resources did arrive, so the missing path that follows comes from the missing image
    // alone.
    ASSERT_NE(bmp.GetResources(), nullptr);
    EXPECT_FALSE(bmp.HasClippingPath());

    // The output array is emptied first.
    PolygonArr out;
    // The array starts with one polygon, so a count of 0 shows that it is cleared even when the
    // bitmap has no path to offer.
    ZTPolygon *old = psys::New<ZTPolygon>();
    ASSERT_EQ(out.Add(old), 0);
    bmp.GetClippingPolygons(out);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST(IMBmpClippingPathTest, ClipWithColorChangesNothing) {
    IMBmp bmp;
    Prepare(bmp, ClippingResources("P", {Rect(100, 100, 500, 500)}));
    ZTBinary before, after;
    ASSERT_EQ(bmp.GetPixels(before, false), 0);
    const int32_t length = bmp.GetDataLength();
    EXPECT_EQ(bmp.ClipWithColor(255, 255, 255), 0);
    IMBmp fresh;
    // The pixels afterwards are read from a copy, so the comparison covers CopyFrom as well as
    // ClipWithColor.
    ASSERT_EQ(fresh.CopyFrom(&bmp), 0);
    ASSERT_EQ(fresh.GetPixels(after, false), 0);
    EXPECT_EQ(bmp.GetDataLength(), length);
    // The sizes must agree before memcmp, which reads as many bytes from both buffers as the first
    // one holds.
    ASSERT_EQ(before.GetSize(), after.GetSize());
    EXPECT_EQ(std::memcmp(before.GetData(), after.GetData(), before.GetSize()), 0);
}

} // namespace im_bmp_clipping_path_test
