// The image view's mouse tools on a bare provider: a 100 x 100 picture in a 100 x 100 cell, so
// view units and source pixels agree. Selecting, resizing, placing and drawing frames; turning the
// picture with its handle.
#include <gtest/gtest.h>

#include <Magick++.h>

#include <cmath>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/ui/imageview/InImageViewDataProvider.h"
#include "platform/hostsim/sdk/IEvent.h"

namespace in_image_view_mouse_tools_test {

// Feeds an image view data provider presses, drags and releases and checks the frames, rotation,
// pivot and zoom it reports. The fixture holds one provider and the cell rectangle that each mouse
// call passes along. A test calls Show first, because that loads the picture and sizes the cell to
// it, then sets frames and a mode, selects a frame where it needs one, and moves the mouse.
// GetCurrentFrame gives the frame being worked on during a gesture, while Stored reads back what
// the provider keeps in its list.
class Bare : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

// Encodes a plain green picture as PNG in memory and loads it back, so the tests need no image
// file. A non-zero result from LoadMemory counts as failure: the bitmap is deleted and null comes
// back. Otherwise the caller takes over the new object, as Show does by attaching it to a
// reference.
ZTBitMap *Picture(int width, int height) {
    Magick::InitializeMagick(nullptr);
    // Holds ImageMagick to one thread.
    MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("green"));
    image.magick("PNG");
    Magick::Blob png;
    image.write(&png);
    auto *bitmap = new ZTBitMap;
    if (bitmap && bitmap->LoadMemory(png.data(), static_cast<int32_t>(png.length())) != 0) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

class ImageViewToolsTest : public ::testing::Test {
protected:
    // The cell takes the picture's own size, so the picture is shown at scale 1. A test that wants
    // another scale replaces the cell afterwards, as the zoom test does. A failed assertion in
    // here leaves only this helper, not the calling test.
    void Show(int w, int h) {
        ZTBitMapRef ref;
        ref.Attach(Picture(w, h));
        ASSERT_FALSE(ref.IsEmpty());
        provider.SetImage(ref);
        ref.Release();
        ref.Detach();
        cell = PMRect(0, 0, w, h);
    }
    // Proportions of (0, 0) let the frame take any shape. With a non-zero key they act as the size
    // to place, with key 0 only as a ratio: (40, 30) with key 7 gives a frame of 40 x 30, with key
    // 0 a rubber band held to 4:3.
    struct Frame {
        ZTRealRect rect;
        ZTRealPoint proportions;
        int32_t key;
    };
    // Splits the list into three parallel arrays: entry i of each one describes the same frame.
    void SetFrames(std::initializer_list<Frame> list) {
        ZTRealRectArr frames;
        ZTRealPointArr proportions;
        ZTKeyArr keys;
        for (const Frame &f : list) {
            ASSERT_EQ(frames.Add(f.rect), 0);
            ASSERT_EQ(proportions.Add(f.proportions), 0);
            ASSERT_EQ(keys.Add(f.key), 0);
        }
        ASSERT_EQ(provider.SetFrames(frames, proportions, keys), 0);
    }
    // Part 6 is the cell, the part that the tool modes react to. The result is 1 when the press is
    // taken and 0 when it is not. The event is null, so a test that needs modifier keys has to
    // call OnLButtonDown itself.
    int16_t Press(double x, double y, int32_t part = 6) {
        return provider.OnLButtonDown(nullptr, 0, 0, cell, PMPoint(x, y), part);
    }
    void Drag(double x, double y) { (void)provider.OnMouseDrag(nullptr, 0, 0, cell, PMPoint(x, y), 0); }
    int16_t Release() { return provider.OnLButtonUp(nullptr, 0, 0, cell, PMPoint(), 6); }
    // An index past the end gives an empty rectangle, so a missing frame shows up as a failed
    // comparison and not as a read outside the array.
    ZTRealRect Stored(int32_t i) {
        ZTRealRectArr out;
        EXPECT_EQ(provider.GetFrames(out), 0);
        return i < out.GetCount() ? out[i] : ZTRealRect();
    }

    // Must stay above the provider, which is built with its address: members are constructed in
    // this order and destroyed in reverse.
    Bare boss;
    InImageViewDataProvider provider{&boss};
    PMRect cell;
};

TEST_F(ImageViewToolsTest, OnlyACellPressInAToolModeIsTaken) {
    Show(100, 100);
    EXPECT_EQ(Press(50, 50), 0) << "mode 0";
    // A release is taken only after a press that was taken, so this one gives 0 as well.
    EXPECT_EQ(Release(), 0);
    provider.SetMode(kImageViewModeEditFrames);
    EXPECT_EQ(Press(50, 50, 5), 0) << "not the cell part";
    EXPECT_EQ(Press(50, 50), 1);
    EXPECT_EQ(Release(), 1);
}

TEST_F(ImageViewToolsTest, PressesPreferTheSelectedFrameThenTheLowestIndex) {
    Show(100, 100);
    const ZTRealPoint free(0, 0);
    SetFrames({{ZTRealRect(10, 10, 50, 50), free, 0},
               {ZTRealRect(20, 20, 60, 60), free, 0},
               {ZTRealRect(30, 30, 70, 70), free, 0}});
    provider.SetMode(kImageViewModeEditFrames);
    provider.SelectFrame(2);
    // (40, 40) lies inside all three frames, so only the order of preference decides which one is
    // hit.
    Press(40, 40);
    EXPECT_EQ(provider.GetSelectedFrame(), 2);
    EXPECT_EQ(provider.GetDragState(), 0) << "inside, away from the handles: a move";
    Release();
    // With the selection gone, the same point now goes to frame 0.
    provider.SelectFrame(-1);
    Press(40, 40);
    EXPECT_EQ(provider.GetSelectedFrame(), 0);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(10, 10, 50, 50));
    Release();
    // Empty space deselects.
    Press(90, 5);
    EXPECT_EQ(provider.GetSelectedFrame(), -1);
    EXPECT_TRUE(provider.GetCurrentFrame().IsZero());
}

TEST_F(ImageViewToolsTest, HandlesReachOutsideFreeFramesOnly) {
    Show(100, 100);
    SetFrames({{ZTRealRect(20, 20, 60, 60), ZTRealPoint(0, 0), 0}});
    provider.SetMode(kImageViewModeEditFrames);
    provider.SelectFrame(0);
    // This point is 3 to the right of and 3 above the corner (60, 20), so it lies outside the
    // frame but within reach of the corner's handle.
    Press(63, 17);
    EXPECT_EQ(provider.GetDragState(), kFrameEdgeTop | kFrameEdgeRight);
    EXPECT_EQ(provider.GetSelectedFrame(), 0);
    Drag(70, 10);
    Release();
    // The edges move by the mouse's travel and do not jump to the mouse: from (63, 17) to (70, 10)
    // is +7 and -7, so right becomes 60 + 7 = 67 and top 20 - 7 = 13.
    EXPECT_EQ(Stored(0), ZTRealRect(20, 13, 67, 60));

    // A keyed frame has no handles: the same press misses and clears the selection.
    SetFrames({{ZTRealRect(20, 20, 60, 60), ZTRealPoint(0, 0), 9}});
    provider.SelectFrame(0);
    Press(63, 17);
    EXPECT_EQ(provider.GetSelectedFrame(), -1);
}

TEST_F(ImageViewToolsTest, FixedProportionsFollowTheWayTheCornerIsDragged) {
    Show(100, 100);
    SetFrames({{ZTRealRect(0, 0, 40, 30), ZTRealPoint(4, 3), 0}});
    provider.SetMode(kImageViewModeEditFrames);
    provider.SelectFrame(0);
    Press(40, 30);
    ASSERT_EQ(provider.GetDragState(), kFrameEdgeRight | kFrameEdgeBottom);
    Drag(48, 30); // to the right: the height follows the width
    // 48 * 3 / 4 = 36.
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(0, 0, 48, 36));
    Drag(48, 42); // only down: the width follows the height
    // Each drag continues from the frame the last one left: 12 further down makes the height 36 +
    // 12 = 48, and the width 48 * 4 / 3 = 64.
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(0, 0, 64, 48));
    Release();
    EXPECT_EQ(Stored(0), ZTRealRect(0, 0, 64, 48));
}

TEST_F(ImageViewToolsTest, DrawModePlacesARecordsFrameOrStartsARubberBand) {
    Show(100, 100);
    SetFrames({{ZTRealRect(0, 0, 0, 0), ZTRealPoint(40, 30), 7}});
    provider.SetMode(kImageViewModeDrawFrames);
    provider.SelectFrame(0);
    Press(50, 50);
    // The 40 x 30 frame is centred on the press: 50 - 20 = 30 and 50 - 15 = 35.
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(30, 35, 70, 65));
    EXPECT_EQ(provider.GetDragState(), 0);
    Drag(60, 55);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(40, 40, 80, 70)) << "moved whole";
    Release();
    EXPECT_EQ(Stored(0), ZTRealRect(40, 40, 80, 70));

    // Key 0: the right and bottom edges follow the mouse, up and left here, the width kept to the
    // proportions; stored normalised.
    SetFrames({{ZTRealRect(0, 0, 0, 0), ZTRealPoint(40, 30), 0}});
    provider.SelectFrame(0);
    Press(50, 50);
    EXPECT_EQ(provider.GetDragState(), kFrameEdgeRight | kFrameEdgeBottom);
    Drag(20, 30);
    Release();
    // The height runs from 50 up to 30, that is -20, so the width is -20 * 40 / 30, about -26.67.
    // The right edge ends near 23.33, left of where it began, and normalising swaps the two sides.
    EXPECT_EQ(Stored(0), ZTRealRect(50 + (30.0 - 50.0) * 40 / 30, 30, 50, 50));

    // Mirrored left to right, the mouse pulls the source frame's left edge.
    SetFrames({{ZTRealRect(0, 0, 0, 0), ZTRealPoint(0, 0), 0}});
    provider.SetMirror(kImageMirrorHorizontal);
    provider.SelectFrame(0);
    Press(30, 40); // source (70, 40)
    // In the mirrored view x 30 is source x 100 - 30 = 70. Moving right in the view lowers the
    // source x, so the left edge is the one to follow: view x 40 gives 60.
    EXPECT_EQ(provider.GetDragState(), kFrameEdgeLeft | kFrameEdgeBottom);
    Drag(40, 60);
    Release();
    EXPECT_EQ(Stored(0), ZTRealRect(60, 40, 70, 60));

    // Without a selected frame the rubber band is dropped.
    provider.SelectFrame(-1);
    Press(10, 10);
    Drag(20, 20);
    Release();
    EXPECT_TRUE(provider.GetCurrentFrame().IsZero());
}

TEST_F(ImageViewToolsTest, TheHandleTurnsThePictureOnlyAtRelease) {
    Show(300, 200);
    provider.SetMode(kImageViewModeRotate);
    // Pivot (150, 100), handle 100 above it; drag it to a quarter turn.
    Press(150, 0);
    Drag(250, 100);
    // The angle follows the mouse at once, while the bitmap keeps its size until the release.
    EXPECT_NEAR(provider.GetRotation(), 90, 1e-9);
    ZTBitMapRef shown;
    provider.GetDisplayedBitmap(shown);
    int32_t w = 0, h = 0;
    shown.GetSize(w, h);
    EXPECT_EQ(w, 300) << "not turned while dragging";
    shown.Release();
    shown.Detach();
    EXPECT_EQ(Release(), 1);
    provider.GetDisplayedBitmap(shown);
    shown.GetSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 300);
    shown.Release();
    shown.Detach();

    // 37.6 degrees turns the bitmap by 37.
    Show(300, 200);
    provider.SetMode(kImageViewModeRotate);
    Press(150, 0);
    const double a = 37.6 * M_PI / 180;
    // A point on the circle of radius 100 around the pivot, the angle counted clockwise from
    // straight up. The cosine is subtracted because y grows downwards.
    Drag(150 + 100 * std::sin(a), 100 - 100 * std::cos(a));
    Release();
    EXPECT_NEAR(provider.GetRotation(), 37.6, 1e-9);
    ZTBitMapRef expected;
    expected.Attach(Picture(300, 200));
    // The reference picture is turned by 37, so a provider that rounded 37.6 to 38 would show
    // another size. The reported rotation keeps its fraction all the same.
    ASSERT_EQ(BitmapRotate(&expected, 37, 0), 0);
    int32_t ew = 0, eh = 0;
    expected.GetSize(ew, eh);
    expected.Release();
    expected.Detach();
    provider.GetDisplayedBitmap(shown);
    shown.GetSize(w, h);
    EXPECT_EQ(w, ew);
    EXPECT_EQ(h, eh);
    shown.Release();
    shown.Detach();

    // A press away from the handle moves the pivot there, the handle with it.
    Show(100, 100);
    provider.SetMode(kImageViewModeRotate);
    Press(20, 30);
    EXPECT_EQ(provider.GetPivot(), PMPoint(20, 30));
    // The handle stays 100 above the pivot even where that is outside the cell: 30 - 100 = -70.
    EXPECT_NEAR(provider.GetHandle().Y(), -70, 1e-9);
    EXPECT_EQ(provider.GetDragState(), 0);
}

TEST_F(ImageViewToolsTest, AZoomClickStartsFromTheFittedScale) {
    Show(200, 200);
    cell = PMRect(0, 0, 100, 100); // shown at 0.5
    provider.SetMode(kImageViewModeZoom);
    // The zoom tool tells in from out by the Alt key, so these clicks carry real events.
    IEvent plain(IEvent::kLButtonDn, SysPoint{}, 0);
    IEvent alt(IEvent::kLButtonDn, SysPoint{}, IEvent::kAlt);
    ASSERT_EQ(provider.OnLButtonDown(&plain, 0, 0, cell, PMPoint(50, 50), 6), 1);
    EXPECT_EQ(provider.GetDragState(), 12);
    EXPECT_EQ(provider.OnLButtonUp(&plain, 0, 0, cell, PMPoint(50, 50), 6), 1);
    // A 200 picture in a 100 cell is shown at 50 percent, and a click multiplies by 1.25: 50 *
    // 1.25 = 62.5.
    EXPECT_NEAR(provider.GetZoom(), 62.5, 1e-9);
    EXPECT_EQ(provider.GetDragState(), 0);

    // Zoom 0 goes back to the fitted scale, so the Alt-click starts from 50 again and gives 50 /
    // 1.25 = 40. From 62.5 it would give 50.
    provider.SetZoom(0);
    (void)provider.OnLButtonDown(&alt, 0, 0, cell, PMPoint(50, 50), 6);
    (void)provider.OnLButtonUp(&alt, 0, 0, cell, PMPoint(50, 50), 6);
    EXPECT_NEAR(provider.GetZoom(), 40, 1e-9);

    provider.SetZoom(900);
    (void)provider.OnLButtonDown(&plain, 0, 0, cell, PMPoint(50, 50), 6);
    (void)provider.OnLButtonUp(&plain, 0, 0, cell, PMPoint(50, 50), 6);
    // 900 * 1.25 would be 1125.
    EXPECT_EQ(provider.GetZoom(), 1000) << "at most 1000";
}

} // namespace in_image_view_mouse_tools_test
