/*
 * Draws a 1000 by 500 red bitmap through a drawable onto a recording surface and checks what
 * arrives there and what the drawable keeps. The drawable holds a scaled copy and an encoded
 * stream made from the fixture's source bitmap; a later draw reuses both while the copy still
 * suits the rectangle. The last test takes the same path through a bitmap reference and
 * BitmapDraw.
 */
#include "base/geometry/bitmap/ZTDrawableBitmap.h"

#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTDrawableBitmapWin.h"
#include "platform/sys/RecordingDrawingSurface.h"
#include "tests/base/geometry/bitmap/BitmapTestSupport.h"

#include <gtest/gtest.h>

namespace zt_drawable_bitmap_test {

using bmtest::Bytes;
using bmtest::ImageSpec;

// Records, besides the call, the size and first pixel of the image handed over.
class ImageSurface : public psys::RecordingDrawingSurface {
public:
    void DrawImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, int32_t x, int32_t y,
                   int32_t destWidth, int32_t destHeight) override {
        sourceWidth = width;
        sourceHeight = height;
        // Four bytes are one pixel; they are copied here, so later checks don't depend on the
        // caller's buffer.
        firstPixel.assign(pixels, pixels + 4);
        EXPECT_EQ(stride, width * 4);
        // Images() counts what the base class has recorded, so this forwarding call is needed.
        RecordingDrawingSurface::DrawImage(pixels, width, height, stride, x, y, destWidth, destHeight);
    }
    size_t Images() const { return CallsOf(psys::RecordedCall::Kind::Image).size(); }

    int32_t sourceWidth = 0;
    int32_t sourceHeight = 0;
    std::vector<uint8_t> firstPixel;
};

std::pair<int32_t, int32_t> SizeOf(IMBmp &bitmap) {
    // Starting at -1 keeps a GetSize that writes nothing from passing as a real size.
    int32_t w = -1, h = -1;
    bitmap.GetSize(w, h);
    return {w, h};
}

class ZTDrawableBitmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Bytes png = bmtest::Encode(ImageSpec().Size(1000, 500).Colour("red"));
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws from a bitmap
        // that failed to load.
        ASSERT_EQ(source.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0);
    }
    IMBmp source;
    ImageSurface surface;
};

TEST_F(ZTDrawableBitmapTest, CopyStaysWithinAFactorOfTwoOfTheRectangle) {
    ZTDrawableBitmapWin drawable(&source);
    EXPECT_EQ(drawable.Draw(ZTRectangle(0, 0, 100, 100), &surface, 0), 0);
    // 1000 / 100 = 10 and 500 / 100 = 5; the larger factor wins, giving 100 by 50.
    EXPECT_EQ(SizeOf(drawable.GetCopy()), std::make_pair(100, 50));
    ASSERT_EQ(surface.Images(), 1u);
    const auto call = surface.CallsOf(psys::RecordedCall::Kind::Image).back();
    // The destination is the whole rectangle, although the copy handed over is only half as high
    // as wide.
    EXPECT_EQ(std::make_tuple(call.x, call.y, call.width, call.height), std::make_tuple(0, 0, 100, 100));
    EXPECT_EQ(std::make_pair(surface.sourceWidth, surface.sourceHeight), std::make_pair(100, 50));
    EXPECT_EQ(surface.firstPixel, (std::vector<uint8_t>{0, 0, 255, 255})) << "B G R A";
    const uint8_t *encoded = drawable.GetMemory().GetData();

    // Factor 0.67: the same copy and the same encoded stream.
    EXPECT_EQ(drawable.Draw(ZTRectangle(10, 20, 160, 170), &surface, 0), 0);
    EXPECT_EQ(SizeOf(drawable.GetCopy()), std::make_pair(100, 50));
    EXPECT_EQ(drawable.GetMemory().GetData(), encoded);
    EXPECT_EQ(surface.Images(), 2u);

    // Factor 0.25: made again from the full bitmap and shrunk by 2.5.
    EXPECT_EQ(drawable.Draw(ZTRectangle(0, 0, 400, 400), &surface, 0), 0);
    EXPECT_EQ(SizeOf(drawable.GetCopy()), std::make_pair(400, 200));
    EXPECT_EQ(std::make_pair(surface.sourceWidth, surface.sourceHeight), std::make_pair(400, 200));
    EXPECT_EQ(SizeOf(source), std::make_pair(1000, 500)) << "the bitmap itself is not scaled";
}

TEST_F(ZTDrawableBitmapTest, RectangleWithoutWidthStillMakesTheStream) {
    ZTDrawableBitmapWin drawable(&source);
    // Left and right are both 5. Scaling and drawing are skipped, so the copy keeps its full size.
    EXPECT_EQ(drawable.Draw(ZTRectangle(5, 5, 5, 50), &surface, 0), 0);
    EXPECT_EQ(SizeOf(drawable.GetCopy()), std::make_pair(1000, 500));
    EXPECT_TRUE(drawable.HasStream());
    EXPECT_EQ(surface.Images(), 0u);
}

TEST_F(ZTDrawableBitmapTest, NullDeviceDrawsNothingAndLeavesTheCopy) {
    ZTDrawableBitmapWin drawable(&source);
    EXPECT_EQ(drawable.Draw(ZTRectangle(0, 0, 10, 10), nullptr, 0), 0);
    EXPECT_EQ(SizeOf(drawable.GetCopy()), std::make_pair(1000, 500));
    EXPECT_FALSE(drawable.HasStream());
}

TEST_F(ZTDrawableBitmapTest, BitmapDrawUsesTheBitmapsDrawableUntilItIsCleared) {
    ZTBitMapRef ref;
    // Success is expected with no bitmap attached as well as with an empty one; the image count
    // below covers both calls.
    EXPECT_EQ(BitmapDraw(&ref, ZTRectangle(0, 0, 10, 10), &surface, 2), 0);
    ref.Attach(new ZTBitMap);
    EXPECT_EQ(BitmapDraw(&ref, ZTRectangle(0, 0, 10, 10), &surface, 2), 0);
    EXPECT_EQ(surface.Images(), 0u) << "an empty bitmap draws nothing";

    ASSERT_EQ(ref.GetBitMap()->CopyImage(&source), 0);
    EXPECT_EQ(BitmapDraw(&ref, ZTRectangle(0, 0, 50, 50), &surface, 2), 0);
    EXPECT_EQ(BitmapDraw(&ref, ZTRectangle(0, 0, 50, 50), nullptr, 2), 0);
    EXPECT_EQ(surface.Images(), 1u);
    auto *image = dynamic_cast<IMBmp *>(ref.GetImage());
    ASSERT_NE(image, nullptr);
    ZTDrawableBitmapWin *drawable = image->GetDrawable();
    // 1000 / 50 = 20 gives 50 by 25. The size also shows that the draw without a surface left the
    // scaled copy in place.
    EXPECT_EQ(SizeOf(drawable->GetCopy()), std::make_pair(50, 25));
    ref.Release();
}

} // namespace zt_drawable_bitmap_test
