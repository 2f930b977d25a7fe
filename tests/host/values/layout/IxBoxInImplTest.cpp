/*
 * Checks a box that keeps its state in one page item and does its shape, fit, colour and flag work
 * by changing that item's path, matrices and attributes. Small helpers build shaped boxes and read
 * the path back in its own coordinates, centred on the frame, and the tests compare them with
 * numbers worked out by hand. The fixture fills the implementation and colour slots before a test
 * body runs, because box handles and colours are made through them. The last two tests work
 * through IxBox handles, for the stored form and for the way into a layout object and back.
 */
#include "host/values/layout/IxBoxInImpl.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTUtf8.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxNameSlug.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ix_box_in_impl_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

constexpr double kEps = 1e-9;

struct Anchor {
    double x, y;
};

// Returns the anchors in path order and in the path's own coordinates, without the geometry's
// transform, so a test sees both the corner positions and the direction in which the path runs.
std::vector<Anchor> Anchors(const InPath &path) {
    std::vector<Anchor> out;
    for (int32_t i = 0; i < path.GetPointCount(); ++i)
        out.push_back({path.GetPoint(i).GetAnchor().x, path.GetPoint(i).GetAnchor().y});
    return out;
}

// ASSERT_EQ needs a function that returns void, so a failing SetShape is only reported here and
// the caller still gets the box.
std::unique_ptr<IxBoxInImpl> Shaped(const ZTRealRect &rect, int16_t content, int16_t shape) {
    std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
    EXPECT_EQ(box->SetShape(rect, content, shape), 0);
    return box;
}

// A graphic frame 200 x 100 at (10, 20) holding a 50 x 50 image whose matrix is off its defaults.
std::unique_ptr<IxBoxInImpl> ImageFrame() {
    // Scale 3 and translation (7, 8) are values that no fit computes for this frame, so a field
    // that a mode leaves alone can be told from one it has set.
    auto box = Shaped(ZTRealRect(10, 20, 210, 120), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle);
    InImageItem &image = box->GetPageItem().imageItem;
    image.SetBounds(ZTRealRect(0, 0, 50, 50));
    InMatrix &m = image.GetImageMatrix();
    m.SetRotationAngle(30);
    m.SetSkewAngle(10);
    m.SetXScale(3);
    m.SetYScale(3);
    m.SetXTranslation(7);
    m.SetYTranslation(8);
    return box;
}

// Gives the path's bounds before the transform, so they measure the frame around its own centre.
// The result goes through a parameter because ASSERT_EQ needs a void function.
void Frame(IxBoxInImpl &box, ZTRealRect &inner) {
    inner.SetZero();
    const InPathGeometry &g = box.GetPageItem().geometry;
    ASSERT_EQ(g.GetPathCount(), 1);
    ASSERT_EQ(g.GetPath(0).GetBounds(inner), 0);
}

// GoogleTest builds a fresh fixture for each test, so the slots are filled anew before every test
// body and released after it.
class IxBoxInImplTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
};

TEST_F(IxBoxInImplTest, ShapesAreCentredOnTheRectangle) {
    // The rectangle (100, 50, 180, 90) is 80 x 40 with its centre at (140, 70). Anchors therefore
    // lie at 40 and 20 either side of zero, and the centre goes into the transform. The triangle's
    // base is wider than the rectangle, about 46.24 to each side. Shape 4 is none of the known
    // ones: it gets a path without points but the same transform.
    const struct {
        int16_t shape;
        std::vector<Anchor> anchors;
        int16_t type;
    } cases[] = {
        {IxBoxInImpl::kRectangle, {{-40, -20}, {-40, 20}, {40, 20}, {40, -20}}, InPathPoint::kStraightAnchor},
        {IxBoxInImpl::kOval, {{0, 20}, {40, 0}, {0, -20}, {-40, 0}}, 0},
        {IxBoxInImpl::kTriangle,
         {{-1.1560693641618498 * 40, 20}, {0, -20}, {1.1560693641618498 * 40, 20}},
         InPathPoint::kStraightAnchor},
        {4, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shape);
        auto box = Shaped(ZTRealRect(100, 50, 180, 90), 0, c.shape);
        const InPageItem &item = box->GetPageItem();
        // One path is there even for the unknown shape, so GetPath(0) is valid for every row.
        ASSERT_EQ(item.geometry.GetPathCount(), 1);
        const InPath &path = item.geometry.GetPath(0);
        const std::vector<Anchor> got = Anchors(path);
        ASSERT_EQ(got.size(), c.anchors.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.anchors[i].x, kEps);
            EXPECT_NEAR(got[i].y, c.anchors[i].y, kEps);
            EXPECT_EQ(path.GetPoint(static_cast<int32_t>(i)).GetAnchorType(), c.type);
        }
        EXPECT_FALSE(path.IsOpen());
        EXPECT_EQ(item.geometry.GetTransform().GetXTranslation(), 140);
        EXPECT_EQ(item.geometry.GetTransform().GetYTranslation(), 70);
        EXPECT_EQ(item.contentType, 0);
    }
    // The oval's handles sit at a 3.6th of the size beside the anchor.
    auto oval = Shaped(ZTRealRect(0, 0, 72, 36), 0, IxBoxInImpl::kOval);
    // Point 0 of the oval is the bottom anchor at (0, 18). The handles lie 72 / 3.6 = 20 to the
    // left and right of it and at the same height, which keeps the curve level there.
    const InPathPoint &bottom = oval->GetPageItem().geometry.GetPath(0).GetPoint(0);
    EXPECT_NEAR(bottom.GetLeftDirection().x, -20, kEps);
    EXPECT_NEAR(bottom.GetRightDirection().x, 20, kEps);
    EXPECT_NEAR(bottom.GetRightDirection().y, 18, kEps);

    ZTRealRect bounds;
    int32_t page = -1;
    oval->GetPageItem().page = 4;
    // GetBounds applies the transform: the path runs from -36 to 36 around its centre and comes
    // out as 0 to 72. The page is handed out through the pointer, which may also be null, as a
    // later test does.
    oval->GetBounds(bounds, &page);
    EXPECT_EQ(page, 4);
    EXPECT_NEAR(bounds.left, 0, 1e-6);
    EXPECT_NEAR(bounds.right, 72, 1e-6);
}

TEST_F(IxBoxInImplTest, ContentKindsPrepareTheFrame) {
    // Text with fixed-width columns gets one column of the frame's width less four gutters.
    std::unique_ptr<IxBoxInImpl> text(IxBoxInImpl::New());
    // This is a reference into the box's own item, so the checks after SetShape see what the call
    // left in the columns.
    InTextColumnSizer &columns = text->GetPageItem().textFrame.columns;
    // A fresh item has free columns: they stay as they are.
    ASSERT_EQ(text->SetShape(ZTRealRect(0, 0, 120, 60), IxBoxInImpl::kTextContent, IxBoxInImpl::kRectangle), 0);
    EXPECT_EQ(text->GetPageItem().contentType, 2);
    EXPECT_EQ(columns.columnCount, 0);
    EXPECT_EQ(columns.columnWidth, 0.0);

    auto image = Shaped(ZTRealRect(10, 20, 110, 70), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle);
    const InPageItem &item = image->GetPageItem();
    EXPECT_EQ(item.contentType, 1);
    EXPECT_TRUE(item.imageItem.GetClipSettings().IsUnset());
    // The image bounds start at (0, 0) and take only the frame's size, 100 x 50. The frame's
    // position (10, 20) does not enter them.
    const ZTRealRect &ib = item.imageItem.GetBounds();
    EXPECT_EQ(ib.top, 0);
    EXPECT_EQ(ib.left, 0);
    EXPECT_EQ(ib.bottom, 50);
    EXPECT_EQ(ib.right, 100);
    // The image's top-left sits on the frame's top-left, counted from the frame's centre.
    double x = 0, y = 0;
    image->GetImageOffset(x, y);
    // The offset is minus half the frame's size: -100 / 2 = -50 and -50 / 2 = -25.
    EXPECT_NEAR(x, -50, kEps);
    EXPECT_NEAR(y, -25, kEps);
}

TEST_F(IxBoxInImplTest, FitModesPlaceTheImage) {
    // The frame is 200 x 100 and the image 50 x 50, so the possible factors are 4 and 2. Modes 1
    // and 5 take the smaller: the image becomes 100 x 100 and is centred at -50, -50. Mode 2 takes
    // the larger and starts at the frame's corner (-100, -50). Modes 3 and 4 keep scale 1, centred
    // at -25, -25 or at the corner.
    const struct {
        uint32_t mode;
        double scale, x, y;
    } cases[] = {
        {1, 2, -50, -50},
        {5, 2, -50, -50},
        {2, 4, -100, -50},
        {3, 1, -25, -25},
        {4, 1, -100, -50},
        // Unknown modes only reset rotation and skew.
        {6, 3, 7, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode needs a fresh frame, because a fit overwrites the matrix that shows which
        // fields the next mode touches.
        auto box = ImageFrame();
        EXPECT_EQ(box->FitContent(c.mode, 0, 0), 0);
        const InMatrix &m = box->GetPageItem().imageItem.GetImageMatrix();
        EXPECT_EQ(m.GetRotationAngle(), 0);
        EXPECT_EQ(m.GetSkewAngle(), 0);
        EXPECT_NEAR(m.GetXScale(), c.scale, kEps);
        EXPECT_NEAR(m.GetYScale(), c.scale, kEps);
        EXPECT_NEAR(m.GetXTranslation(), c.x, kEps);
        EXPECT_NEAR(m.GetYTranslation(), c.y, kEps);
        ZTRealRect inner;
        Frame(*box, inner);
        // These modes move and scale the image only; the frame keeps its width of 200.
        EXPECT_NEAR(inner.right - inner.left, 200, 1e-6);
    }
    // Frame to content: the frame takes the image's size.
    auto box = ImageFrame();
    // This mode works the other way round: the image keeps its 50 x 50 at scale 1, and the frame
    // shrinks from 200 x 100 to that size. The image's corner is then at -50 / 2 = -25 in both
    // directions.
    EXPECT_EQ(box->FitContent(IxFitMode::Stretch, 0, 0), 0);
    ZTRealRect inner;
    Frame(*box, inner);
    EXPECT_NEAR(inner.right - inner.left, 50, 1e-6);
    EXPECT_NEAR(inner.bottom - inner.top, 50, 1e-6);
    const InMatrix &m = box->GetPageItem().imageItem.GetImageMatrix();
    EXPECT_EQ(m.GetXScale(), 1);
    EXPECT_NEAR(m.GetXTranslation(), -25, 1e-6);
    EXPECT_NEAR(m.GetYTranslation(), -25, 1e-6);
}

TEST_F(IxBoxInImplTest, FitTakesTheImageSizeThenTheGivenOneThenAHundred) {
    // The image's own size wins over the given one, as the third row shows with 60 x 30 against 80
    // x 40. Without an image size the given one counts only if both sides are usable: -5 x 40
    // falls back to 100 x 100, not to a mix of 100 and 40.
    const struct {
        ZTRealRect image;
        double width, height;
        ZTRealRect expected;
    } cases[] = {
        {ZTRealRect(0, 0, 0, 0), 0, 0, ZTRealRect(0, 0, 100, 100)},
        {ZTRealRect(0, 0, 0, 0), 80, 40, ZTRealRect(0, 0, 80, 40)},
        {ZTRealRect(0, 0, 60, 30), 80, 40, ZTRealRect(0, 0, 60, 30)},
        {ZTRealRect(0, 0, 0, 0), -5, 40, ZTRealRect(0, 0, 100, 100)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        auto box = ImageFrame();
        // Replaces the 50 x 50 bounds from ImageFrame, so that an image without a size can be
        // tested.
        box->GetPageItem().imageItem.SetBounds(c.image);
        EXPECT_EQ(box->FitContent(IxFitMode::TopLeftNatural, c.width, c.height), 0);
        EXPECT_TRUE(box->GetPageItem().imageItem.GetBounds() == c.expected);
    }
}

TEST_F(IxBoxInImplTest, AFrameWithoutAreaTakesNoFit) {
    // A frame of no width, of no height, and a line: each would divide by zero.
    std::vector<std::unique_ptr<IxBoxInImpl>> frames;
    frames.push_back(Shaped(ZTRealRect(10, 10, 10, 60), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle));
    frames.push_back(Shaped(ZTRealRect(10, 10, 60, 10), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle));
    frames.emplace_back(IxBoxInImpl::New());
    ASSERT_EQ(frames.back()->CreateLine(ZTRealPoint(0, 5), ZTRealPoint(90, 5)), 0);
    for (auto &frame : frames) {
        frame->GetPageItem().imageItem.SetBounds(ZTRealRect(0, 0, 40, 30));
        // A fit on a frame with an area resets the rotation to 0, so the angle of 15 would give
        // away a fit that stops only after it has begun to change the matrix.
        frame->GetPageItem().imageItem.GetImageMatrix().SetRotationAngle(15);
        for (uint32_t mode = 0; mode <= 5; ++mode) {
            SCOPED_TRACE(mode);
            // The whole item is compared with this snapshot, so neither the frame nor the image
            // may change. The call still returns 0: a frame without area is not an error.
            const InPageItem before = frame->GetPageItem();
            EXPECT_EQ(frame->FitContent(mode, 0, 0), 0);
            EXPECT_TRUE(frame->GetPageItem() == before);
        }
    }
}

TEST_F(IxBoxInImplTest, PlacingUsesTheSlugSizeAtItsResolution) {
    // With a slug the size in points is pixels * 72 / resolution: 300 * 72 / 300 = 72 and 150 * 72
    // / 150 = 72. Without a slug the pixel counts are not used and the image keeps its 50 x 50.
    const struct {
        bool slug;
        int32_t pixels;
        double resolution, size;
    } cases[] = {
        {true, 300, 300, 72},
        {true, 150, 150, 72},
        // No resolution counts as 72 dpi, not as an endless size.
        {true, 144, 0, 144},
        {true, 144, -1, 144},
        {false, 300, 300, 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pixels);
        auto box = ImageFrame();
        if (c.slug) {
            IxBldSlug slug(7);
            ASSERT_EQ(box->SetSlug(slug), 0);
        }
        box->CenterImageAt(100, 200, c.pixels, c.pixels, c.resolution, c.resolution);
        const ZTRealRect &b = box->GetPageItem().imageItem.GetBounds();
        EXPECT_NEAR(b.right - b.left, c.size, 1e-9);
        EXPECT_NEAR(b.bottom - b.top, c.size, 1e-9);
        // The bounds start at the given point itself; the half size is taken off in the matrix
        // only.
        EXPECT_EQ(b.left, 100);
        EXPECT_EQ(b.top, 200);
        double x = 0, y = 0;
        box->GetImageOffset(x, y);
        // For a size of 72 the offset is 100 - 36 = 64 and 200 - 36 = 164, which puts the image's
        // middle on the given point.
        EXPECT_NEAR(x, 100 - c.size / 2, 1e-9);
        EXPECT_NEAR(y, 200 - c.size / 2, 1e-9);
    }
}

TEST_F(IxBoxInImplTest, ScalingSizesTheImageFromTheSlugOrItsBounds) {
    auto plain = ImageFrame();
    // Without a slug the passed size of 999 is ignored and the bounds are scaled: 50 * 2 = 100 and
    // 50 * 0.5 = 25.
    plain->SetImageScale(2, 0.5, 999, 999);
    EXPECT_TRUE(plain->GetPageItem().imageItem.GetBounds() == ZTRealRect(0, 0, 100, 25));
    double x = 0, y = 0;
    plain->GetImageScale(x, y);
    // The new scale replaces the old one of 3 and is not multiplied with it, otherwise this would
    // be 6.
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0.5);

    auto slugged = ImageFrame();
    IxBldSlug slug(3);
    ASSERT_EQ(slugged->SetSlug(slug), 0);
    // With a slug the passed size is the base, 30 * 2 = 60 and 40 * 0.5 = 20, and the old 50 x 50
    // plays no part.
    slugged->SetImageScale(2, 0.5, 30, 40);
    EXPECT_TRUE(slugged->GetPageItem().imageItem.GetBounds() == ZTRealRect(0, 0, 60, 20));
}

TEST_F(IxBoxInImplTest, RectanglesAreFourAxisAlignedCornersWithoutRounding) {
    auto rect = Shaped(ZTRealRect(0, 0, 40, 20), 0, IxBoxInImpl::kRectangle);
    EXPECT_EQ(rect->IsRectangle(), 1);
    std::unique_ptr<IxBoxInImpl> fromPoints(IxBoxInImpl::New());
    // The two points are opposite corners in page coordinates, so the bounds must give back
    // exactly these four numbers.
    ASSERT_EQ(fromPoints->SetRect(ZTRealPoint(5, 6), ZTRealPoint(45, 26)), 0);
    EXPECT_EQ(fromPoints->IsRectangle(), 1);
    ZTRealRect bounds;
    fromPoints->GetBounds(bounds, nullptr);
    EXPECT_NEAR(bounds.left, 5, 1e-9);
    EXPECT_NEAR(bounds.top, 6, 1e-9);
    EXPECT_NEAR(bounds.right, 45, 1e-9);
    EXPECT_NEAR(bounds.bottom, 26, 1e-9);

    // A corner effect counts only with a radius.
    ASSERT_EQ(rect->GetPageItem().attributes.SetCornerImplementation(0x5A0F), 0);
    // The effect alone, with no radius set, still leaves square corners.
    EXPECT_EQ(rect->IsRectangle(), 1);
    ASSERT_EQ(rect->GetPageItem().attributes.SetCornerRadius(4), 0);
    EXPECT_EQ(rect->IsRectangle(), 0);

    auto oval = Shaped(ZTRealRect(0, 0, 40, 20), 0, IxBoxInImpl::kOval);
    // The oval has four closed points as well, so the number of points alone cannot decide.
    EXPECT_EQ(oval->IsRectangle(), 0);
    auto triangle = Shaped(ZTRealRect(0, 0, 40, 20), 0, IxBoxInImpl::kTriangle);
    EXPECT_EQ(triangle->IsRectangle(), 0);

    // A diamond of four corners.
    auto diamond = Shaped(ZTRealRect(0, 0, 40, 20), 0, IxBoxInImpl::kRectangle);
    InPath &path = diamond->GetPageItem().geometry.GetPath(0);
    // Neighbouring points differ in both x and y, for example (0, -10) and (20, 0), so no side is
    // parallel to an axis although the path still has four straight corners.
    const Anchor points[] = {{0, -10}, {20, 0}, {0, 10}, {-20, 0}};
    for (int32_t i = 0; i < 4; ++i)
        path.GetPoint(i).SetAnchor(ZTRealPoint(points[i].x, points[i].y));
    EXPECT_EQ(diamond->IsRectangle(), 0);

    std::unique_ptr<IxBoxInImpl> line(IxBoxInImpl::New());
    // The first point becomes the origin and goes into the transform. The second is stored
    // relative to it: (50 - 10, 80 - 20) = (40, 60).
    ASSERT_EQ(line->CreateLine(ZTRealPoint(10, 20), ZTRealPoint(50, 80)), 0);
    EXPECT_EQ(line->IsRectangle(), 0);
    const InPath &stroke = line->GetPageItem().geometry.GetPath(0);
    EXPECT_TRUE(stroke.IsOpen());
    ASSERT_EQ(stroke.GetPointCount(), 2);
    EXPECT_EQ(stroke.GetPoint(1).GetAnchor().x, 40);
    EXPECT_EQ(stroke.GetPoint(1).GetAnchor().y, 60);
    EXPECT_EQ(line->GetPageItem().geometry.GetTransform().GetXTranslation(), 10);
}

TEST_F(IxBoxInImplTest, ValuesByCodeReachTheirAttributes) {
    std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
    // One code goes with one value for both SetDouble and GetDouble. Code 1 is the stroke weight
    // and code 6 the transparency, which is kept in a separate attribute set; both are checked at
    // their place below.
    const struct {
        int32_t code;
        double value;
    } doubles[] = {{1, 2.5}, {3, 40}, {5, 60}, {6, 0.25}};
    for (const auto &c : doubles) {
        SCOPED_TRACE(c.code);
        // Starting at -1 shows that GetDouble really writes 0 for a known code that has not been
        // set yet.
        double got = -1;
        EXPECT_EQ(box->GetDouble(c.code, got), 0);
        EXPECT_EQ(got, 0.0);
        EXPECT_EQ(box->SetDouble(c.code, &c.value), 0);
        EXPECT_EQ(box->GetDouble(c.code, got), 0);
        EXPECT_EQ(got, c.value);
    }
    double weight = 0;
    ASSERT_TRUE(box->GetPageItem().attributes.GetStrokeWeight(&weight));
    EXPECT_EQ(weight, 2.5);
    double transparency = 0;
    ASSERT_TRUE(box->GetPageItem().transparencyAttributes.GetDoubleAttribute(0x10816, &transparency));
    EXPECT_EQ(transparency, 0.25);

    // Unknown codes leave the output alone.
    double untouched = 7;
    // An unknown code also returns 0, so a caller cannot tell it from the result and must set the
    // output beforehand. The same holds for GetFlag and GetString below.
    EXPECT_EQ(box->GetDouble(2, untouched), 0);
    EXPECT_EQ(untouched, 7);
    int16_t flag = 9;
    EXPECT_EQ(box->GetFlag(99, flag), 0);
    EXPECT_EQ(flag, 9);
    ZTWString text(u"keep");
    EXPECT_EQ(box->GetString(1, text), 0);
    EXPECT_EQ(text.Compare(ZTWString(u"keep")), 0);

    const std::string path = "/Bilder/Grün.tif";
    // The string comes in wide and is stored as UTF-8 bytes in the image's file path, then widened
    // again on reading. The umlaut takes two bytes in UTF-8, so a conversion byte by byte would be
    // noticed.
    EXPECT_EQ(box->SetString(9, ZTWStringFromUTF8(path.c_str())), 0);
    EXPECT_EQ(box->GetPageItem().imageItem.GetFilePath().Compare(ZTString(path.c_str())), 0);
    EXPECT_EQ(box->GetString(9, text), 0);
    EXPECT_EQ(ZTWStringToUTF8(text).Compare(ZTString(path.c_str())), 0);

    // Arrow heads: on is the host's arrow implementation, off is none.
    const int16_t on = 1, off = 0;
    for (int32_t code : {7, 8}) {
        EXPECT_EQ(box->GetFlag(code, flag), 0);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(box->SetFlag(code, &on), 0);
        EXPECT_EQ(box->GetFlag(code, flag), 0);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(box->SetFlag(code, &off), 0);
        EXPECT_EQ(box->GetFlag(code, flag), 0);
        EXPECT_EQ(flag, 0);
    }
    int32_t arrow = 0;
    // Code 8 is the end of the line, not its start, and the flag 1 is stored as the number 0x5A08.
    ASSERT_EQ(box->SetFlag(8, &on), 0);
    ASSERT_TRUE(box->GetPageItem().attributes.GetLineEndEnd(&arrow));
    EXPECT_EQ(arrow, 0x5A08);

    // The image's two options and the frame's vertical justification.
    const int16_t two = 2;
    EXPECT_EQ(box->SetFlag(12, &on), 0);
    EXPECT_TRUE(box->GetPageItem().imageItem.IsBoundsRelative());
    EXPECT_EQ(box->GetFlag(12, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(box->SetFlag(13, &two), 0);
    // Code 13 stores the 2 as it is but reads back as 1, so GetFlag followed by SetFlag would not
    // restore the original number.
    EXPECT_EQ(box->GetPageItem().imageItem.GetVersion(), 2);
    EXPECT_EQ(box->GetFlag(13, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(box->SetFlag(10, &two), 0);
    // Code 10 takes the number itself as the justification and does not reduce it to on or off.
    EXPECT_EQ(box->GetPageItem().textFrame.verticalJustification, 2);

    EXPECT_EQ(box->SetTextInset(1, 2, 3, 4), 0);
    // The arguments run top, left, bottom, right, while the rectangle is built as left, top,
    // right, bottom; so 1, 2, 3, 4 turns into (2, 1, 4, 3).
    EXPECT_TRUE(box->GetPageItem().textFrame.inset.sides == ZTRealRect(2, 1, 4, 3));
}

TEST_F(IxBoxInImplTest, ColoursByIndexAreSwatchesWithProcessValues) {
    // An index chooses a swatch by name along with its process values, given as fractions from 0
    // to 1. Index 0 is a colour attribute with a name but no values to check.
    const struct {
        int16_t index;
        const char16_t *name;
        std::vector<double> cmyk;
    } cases[] = {
        {0, u"[None]", {}},
        {1, u"Black", {0, 0, 0, 1}},
        {2, u"C=0 M=100 Y=0 K=0", {0, 1, 0, 0}},
        {3, u"C=0 M=0 Y=100 K=0", {0, 0, 1, 0}},
        {4, u"C=100 M=0 Y=0 K=0", {1, 0, 0, 0}},
        {5, u"C=100 M=100 Y=100 K=0", {1, 1, 1, 0}},
    };
    // Code 2 is the stroke and code 4 the fill. SetFlag takes the index and GetString gives the
    // swatch name under the same code.
    for (int32_t code : {2, 4}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.index);
            std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
            EXPECT_EQ(box->SetFlag(code, &c.index), 0);
            ZTWString name;
            EXPECT_EQ(box->GetString(code, name), 0);
            EXPECT_EQ(name.Compare(ZTWString(c.name)), 0);
            const InGraphicAttribute &attrs = box->GetPageItem().attributes;
            // The cast works because the fixture has put MakeInAttributeColor into the colour
            // slot.
            const auto *color = dynamic_cast<const InAttributeColor *>(code == 2 ? attrs.GetStrokeColorAttribute()
                                                                                 : attrs.GetFillColorAttribute());
            ASSERT_NE(color, nullptr);
            if (c.cmyk.empty())
                continue;
            EXPECT_EQ(color->GetColorData().GetColorSpace(), InColorData::kSpaceCMYK);
            ASSERT_EQ(color->GetColorData().GetValueCount(), 4);
            for (int32_t i = 0; i < 4; ++i)
                EXPECT_EQ(color->GetColorData().GetValue(i), c.cmyk[static_cast<size_t>(i)]);
        }
    }
    // Other indices change nothing; names go in through the string setter.
    std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
    const int16_t six = 6;
    // Index 6 is one past the table. The call returns 0 and the box stays empty, so no colour
    // attribute is created for it.
    EXPECT_EQ(box->SetFlag(4, &six), 0);
    EXPECT_TRUE(box->IsEmpty());
    EXPECT_EQ(box->SetString(4, ZTWString(u"Hausfarbe")), 0);
    ZTWString name;
    EXPECT_EQ(box->GetString(4, name), 0);
    EXPECT_EQ(name.Compare(ZTWString(u"Hausfarbe")), 0);
    // Naming the fill leaves the stroke without a name, so the two codes do not share a colour.
    EXPECT_EQ(box->GetString(2, name), 0);
    EXPECT_TRUE(name.IsEmpty());
}

TEST_F(IxBoxInImplTest, FlipsDependOnTheImageAngleAndANegativeYScale) {
    // With a negative y scale, angles from 180 up to but not including 270 count as a vertical
    // flip, and angles strictly between 0 and 90 as a horizontal one. The angle is first brought
    // into one turn: -150 becomes 210 and 405 becomes 45. With a positive y scale neither flip is
    // reported.
    const struct {
        double angle, yScale;
        int16_t vertical, horizontal;
    } cases[] = {
        {200, -1, 1, 0}, {180, -1, 1, 0}, {270, -1, 0, 0}, {-150, -1, 1, 0}, {45, -1, 0, 1},
        {405, -1, 0, 1}, {0, -1, 0, 0},   {90, -1, 0, 0},  {200, 1, 0, 0},   {45, 1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
        InMatrix &m = box->GetPageItem().imageItem.GetImageMatrix();
        m.SetRotationAngle(c.angle);
        m.SetYScale(c.yScale);
        EXPECT_EQ(box->IsFlippedVertical(), c.vertical);
        EXPECT_EQ(box->IsFlippedHorizontal(), c.horizontal);
    }
}

TEST_F(IxBoxInImplTest, NamesAndLayersComeFromTheFirstMemberThatHasOne) {
    std::unique_ptr<IxBoxInImpl> group(IxBoxInImpl::New());
    InPageItem &item = group->GetPageItem();
    InPageItem deep;
    // Members are copied when added, so each item gets its name and layer before it goes into its
    // parent.
    ASSERT_EQ(deep.SetBoxName(ZTWString(u"Tief")), 0);
    deep.layer = ZTWString(u"Bilder");
    InPageItem inner;
    ASSERT_EQ(inner.members.AddCopy(deep), 0);
    InPageItem second;
    ASSERT_EQ(second.SetBoxName(ZTWString(u"Zweiter")), 0);
    second.layer = ZTWString(u"Text");
    ASSERT_EQ(item.members.AddCopy(inner), 0);
    ASSERT_EQ(item.members.AddCopy(second), 0);

    // The search goes depth first: the first member has no name itself, but its own member does,
    // and that one is found before the second member is looked at.
    EXPECT_EQ(group->GetName().Compare(ZTWString(u"Tief")), 0);
    EXPECT_EQ(group->GetLayerName().Compare(ZTWString(u"Bilder")), 0);
    group->SetName(ZTWString(u"Gruppe"));
    group->SetLayerName(ZTWString(u"Vorn"));
    // Once the group has a name and a layer of its own, these win over those of its members.
    EXPECT_EQ(group->GetName().Compare(ZTWString(u"Gruppe")), 0);
    EXPECT_EQ(group->GetLayerName().Compare(ZTWString(u"Vorn")), 0);
}

TEST_F(IxBoxInImplTest, TheStoredFormIsThePageItemAlone) {
    IxBox empty(1);
    ASSERT_NE(IxBoxInImpl::Of(empty), nullptr);
    // The end marker only.
    const std::string emptyHex = WriteHex(*empty.GetData());
    // Five characters are two bytes in hex with a space between them, which leaves room for the
    // end marker and nothing else.
    EXPECT_LE(emptyHex.size(), 5u);

    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 80, 40), 2, 2), 0);
    box.SetName(ZTWString(u"Logo"));
    const std::string hex = WriteHex(*box.GetData());
    // With a start position of 0 this rfind is a prefix test: it only asks whether the text begins
    // with the word.
    ASSERT_EQ(hex.rfind("error", 0), std::string::npos);
    EXPECT_GT(hex.size(), emptyHex.size());

    IxBox back(1);
    // The target gets a different shape first, so the read has to replace the old content and not
    // add to it.
    ASSERT_EQ(back.SetShape(ZTRealRect(0, 0, 5, 5), 1, 1), 0);
    ASSERT_EQ(ReadHex(*back.GetData(), hex), 0);
    // The operator returns a number, and 0 means that the two boxes are equal.
    EXPECT_EQ(back != box, 0);
    EXPECT_EQ(back.GetName().Compare(ZTWString(u"Logo")), 0);

    // A cut stream leaves the box cleared.
    EXPECT_NE(ReadHex(*back.GetData(), hex.substr(0, hex.size() - 12)), 0);
    // Twelve characters are four bytes with their spaces, so the end marker and the two bytes
    // before it are gone. The name and shape from the good read above must not survive the
    // failure.
    EXPECT_EQ(back.IsEmpty(), 1);
}

TEST_F(IxBoxInImplTest, HandlesCopyCompareAndCarryItemsThroughLayoutObjects) {
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 60, 30), 1, 1), 0);
    IxBox copy(box);
    EXPECT_EQ(copy.IsEqual(box), 1);
    // The offset is added to the position and to the page: the left edge goes from 0 to 5 and the
    // page from 0 to 2. Only the copy changes, which is why the two no longer compare equal.
    copy.MoveBy(ZTRealPoint(5, 5), 2);
    EXPECT_EQ(copy.IsEqual(box), 0);
    ZTRealRect bounds;
    int32_t page = 0;
    copy.GetBounds(bounds, &page);
    EXPECT_EQ(page, 2);
    EXPECT_NEAR(bounds.left, 5, 1e-9);
    // Clearing the original must not touch the copy, which is still needed with its content below.
    EXPECT_EQ(box.Clear(), 0);
    EXPECT_EQ(box.IsEmpty(), 1);

    // A layout object takes the box's page item and gives it back into a real box.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    // Declared after the slots, so it is made while they are filled and destroyed before they are
    // released.
    IxLayObj lay(1);
    ASSERT_NE(lay.GetImpl(), nullptr);
    ASSERT_EQ(lay.AddBox(copy), 0);
    IxBox out(1);
    ASSERT_EQ(lay.GetPageItemAt(0, out), 0);
    // The box that comes back equals the moved copy, so the new position and page 2 went through
    // the layout object as well.
    EXPECT_EQ(out.IsEqual(copy), 1);
}

} // namespace ix_box_in_impl_test
