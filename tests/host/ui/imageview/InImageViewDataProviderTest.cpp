// The image view's provider on a bare object (no panel): the picture and its displayed copy made
// with Magick++, the zoom, rotation and mirror setters, the frames and their selection, and what
// the cell draws in each mode.
#include <gtest/gtest.h>

#include <Magick++.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/imageview/InImageViewDataProvider.h"
#include "platform/hostsim/ui/RecordingPort.h"

namespace in_image_view_data_provider_test {

class Bare : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

// A picture of one colour, written by Magick++ as PNG and read through the bitmap layer.
ZTBitMap *Picture(int width, int height) {
    Magick::InitializeMagick(nullptr);
    MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("red"));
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

struct Ref {
    explicit Ref(ZTBitMap *bitmap) { ref.Attach(bitmap); }
    ~Ref() {
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
};

class ImageViewProviderTest : public ::testing::Test {
protected:
    void Show(int w, int h) {
        Ref picture(Picture(w, h));
        ASSERT_FALSE(picture.ref.IsEmpty());
        provider.SetImage(picture.ref);
    }
    void DisplayedSize(int32_t &w, int32_t &h) {
        ZTBitMapRef shown;
        provider.GetDisplayedBitmap(shown);
        shown.GetSize(w, h);
        shown.Release();
        shown.Detach();
    }
    std::vector<std::string> DrawInto(const PMRect &cell) {
        hostsim::ui::RecordingPort recording;
        InCustomGraphicsPort port;
        port.m_port = &recording;
        provider.DrawCell(port, 0, 0, cell, cell);
        std::vector<std::string> out;
        for (const auto &op : recording.TakeOps())
            out.push_back(op.ToString());
        return out;
    }
    static void Rects(ZTRealRectArr &out, std::initializer_list<ZTRealRect> list) {
        for (const ZTRealRect &r : list)
            EXPECT_EQ(out.Add(r), 0);
    }

    Bare boss;
    InImageViewDataProvider provider{&boss};
};

TEST_F(ImageViewProviderTest, StartsFittedAndEmpty) {
    EXPECT_EQ(provider.GetZoom(), 0.0);
    EXPECT_EQ(provider.GetSelectedFrame(), -1);
    EXPECT_EQ(provider.GetMode(), kImageViewModeNone);
    EXPECT_EQ(provider.GetRowCount(), 1);
    EXPECT_EQ(provider.GetColumnCount(), 1);
    EXPECT_EQ(provider.GetScrollBarSize(), 15.0);
    EXPECT_EQ(provider.GetScrollX(), 0.0) << "no bars";
    EXPECT_EQ(provider.ScrollHorizontallyBy(3), 0.0);
    EXPECT_EQ(provider.GetAreaState(), 1);
    // The handle starts 100 above the pivot.
    Show(300, 200);
    EXPECT_EQ(provider.GetPivot(), PMPoint(150, 100));
    EXPECT_NEAR(provider.GetHandle().X(), 150, 1e-9);
    EXPECT_NEAR(provider.GetHandle().Y(), 0, 1e-9);
    int32_t w = 0, h = 0;
    DisplayedSize(w, h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
}

TEST_F(ImageViewProviderTest, ZoomIsClampedAndZeroFits) {
    provider.SetZoom(1500);
    EXPECT_EQ(provider.GetZoom(), 1000);
    provider.SetZoom(-5);
    EXPECT_EQ(provider.GetZoom(), 0);
    // Fitted, a picture wider than the cell keeps the zoom the fit shows.
    Show(1000, 500);
    (void)DrawInto(PMRect(0, 0, 500, 500));
    EXPECT_NEAR(provider.GetZoom(), 50, 1e-9);
    // The same value again still leaves fit mode: a fit into a smaller cell no longer stores its
    // zoom.
    provider.SetZoom(50);
    (void)DrawInto(PMRect(0, 0, 100, 100));
    EXPECT_EQ(provider.GetZoom(), 50);
    provider.SetZoom(0);
    (void)DrawInto(PMRect(0, 0, 100, 100));
    EXPECT_NEAR(provider.GetZoom(), 10, 1e-9) << "back to fitting";
}

TEST_F(ImageViewProviderTest, RotationTurnsTheBitmapByWholeDegreesIntoTheRightDirection) {
    Show(300, 200);
    provider.SetRotation(90.7);
    int32_t w = 0, h = 0;
    DisplayedSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(provider.GetRotation(), 90.7);
    // The handle follows the whole angle about the pivot, which stays.
    EXPECT_EQ(provider.GetPivot(), PMPoint(150, 100));
    EXPECT_NEAR(provider.GetHandle().X(), 150 + 100 * std::sin(90.7 * M_PI / 180), 1e-9);

    // -10 turns the picture as 350 does, not by the 6 degrees of an unsigned cut.
    provider.SetRotation(-10);
    DisplayedSize(w, h);
    Ref expected(Picture(300, 200));
    ASSERT_EQ(BitmapRotate(&expected.ref, 350, 0), 0);
    int32_t ew = 0, eh = 0;
    expected.ref.GetSize(ew, eh);
    EXPECT_EQ(w, ew);
    EXPECT_EQ(h, eh);
    Ref wrong(Picture(300, 200));
    ASSERT_EQ(BitmapRotate(&wrong.ref, 6, 0), 0);
    wrong.ref.GetSize(ew, eh);
    EXPECT_NE(w, ew);

    // A new picture starts upright again.
    Show(300, 200);
    EXPECT_EQ(provider.GetRotation(), 0);
}

TEST_F(ImageViewProviderTest, MirrorRebuildsOnlyOnAChange) {
    Show(30, 20);
    ZTBitMapRef before;
    provider.GetDisplayedBitmap(before);
    provider.SetMirror(0);
    ZTBitMapRef same;
    provider.GetDisplayedBitmap(same);
    EXPECT_EQ(same.GetBitMap(), before.GetBitMap()) << "the current flags change nothing";
    provider.SetMirror(kImageMirrorHorizontal | kImageMirrorVertical);
    EXPECT_EQ(provider.GetMirror(), 3);
    ZTBitMapRef after;
    provider.GetDisplayedBitmap(after);
    EXPECT_NE(after.GetBitMap(), before.GetBitMap());
    int32_t w = 0, h = 0;
    after.GetSize(w, h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    for (ZTBitMapRef *r : {&before, &same, &after}) {
        r->Release();
        r->Detach();
    }
}

TEST_F(ImageViewProviderTest, FramesRunInParallelAndSelectOnlyWhatExists) {
    ZTRealRectArr frames;
    Rects(frames, {ZTRealRect(10, 20, 110, 70), ZTRealRect(0, 0, 50, 50)});
    ZTRealPointArr proportions;
    ASSERT_EQ(proportions.Add(ZTRealPoint(4, 3)), 0);
    ASSERT_EQ(proportions.Add(ZTRealPoint(0, 0)), 0);
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(77), 0);
    ASSERT_EQ(keys.Add(0), 0);

    // Arrays of unequal length are refused and the frames kept.
    ZTKeyArr oneKey;
    ASSERT_EQ(oneKey.Add(5), 0);
    EXPECT_EQ(provider.SetFrames(frames, proportions, oneKey), ZTErr::DAT_INVAL);
    ZTRealRectArr out;
    ASSERT_EQ(provider.GetFrames(out), 0);
    EXPECT_EQ(out.GetCount(), 0);

    ASSERT_EQ(provider.SetFrames(frames, proportions, keys), 0);
    ASSERT_EQ(provider.GetFrames(out), 0);
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(out[1], ZTRealRect(0, 0, 50, 50));

    provider.SetMode(kImageViewModeEditFrames);
    for (int32_t bad : {2, -2, -100}) {
        provider.SelectFrame(bad);
        EXPECT_EQ(provider.GetSelectedFrame(), -1) << bad;
    }
    provider.SelectFrame(0);
    EXPECT_EQ(provider.GetSelectedFrame(), 0);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(10, 20, 110, 70));
    provider.SelectFrame(-1);
    EXPECT_EQ(provider.GetSelectedFrame(), -1) << "-1 deselects";

    // Entering a frame mode takes the selected frame as the current one; other modes clear it.
    provider.SelectFrame(1);
    provider.SetMode(kImageViewModeZoom);
    EXPECT_TRUE(provider.GetCurrentFrame().IsZero());
    provider.SetMode(kImageViewModeDrawFrames);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(0, 0, 50, 50));
    // Between the frame modes without a selected frame the frame being worked on stays; the
    // rotation mode leaves it too, every other mode clears it.
    provider.SelectFrame(-1);
    provider.SetMode(kImageViewModeEditFrames);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(0, 0, 50, 50)) << "edit mode, nothing selected";
    provider.SetMode(kImageViewModeDrawFrames);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(0, 0, 50, 50)) << "draw mode, nothing selected";
    provider.SetMode(kImageViewModeRotate);
    EXPECT_EQ(provider.GetCurrentFrame(), ZTRealRect(0, 0, 50, 50)) << "rotate mode";
    provider.SetMode(kImageViewModeNone);
    EXPECT_TRUE(provider.GetCurrentFrame().IsZero()) << "mode 0";
    provider.SetMode(kImageViewModeDrawFrames);
    EXPECT_TRUE(provider.GetCurrentFrame().IsZero()) << "nothing selected: nothing taken";
    // New frames drop the selection and the current frame.
    ASSERT_EQ(provider.SetFrames(frames, proportions, keys), 0);
    EXPECT_EQ(provider.GetSelectedFrame(), -1);
    EXPECT_TRUE(provider.GetCurrentFrame().IsZero());
}

TEST_F(ImageViewProviderTest, FramesDrawDashedOnceAndTheSelectedSolidWithItsHandles) {
    Show(100, 100);
    // Two equal frames, one of no width, and the selected one.
    ZTRealRectArr frames;
    Rects(frames, {ZTRealRect(10, 10, 30, 30), ZTRealRect(10, 10, 30, 30), ZTRealRect(40, 40, 40, 60),
                   ZTRealRect(50, 50, 90, 70)});
    ZTRealPointArr proportions;
    ZTKeyArr keys;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(proportions.Add(ZTRealPoint(1, 1)), 0);
        ASSERT_EQ(keys.Add(0), 0);
    }
    ASSERT_EQ(provider.SetFrames(frames, proportions, keys), 0);
    provider.SetMode(kImageViewModeEditFrames);
    provider.SelectFrame(3);
    // A 200 x 200 cell shows the 100 x 100 picture at scale 2.
    const std::vector<std::string> ops = DrawInto(PMRect(0, 0, 200, 200));
    auto count = [&](const std::string &prefix) {
        int n = 0;
        for (const std::string &op : ops)
            n += op.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    };
    // One dashed frame, the selected frame, and its four corners (fixed proportions: no middles).
    EXPECT_EQ(count("rectstroke"), 1 + 1 + 4);
    std::string all;
    for (const std::string &op : ops)
        all += op + "\n";
    EXPECT_NE(all.find("rectstroke 20 20 60 60"), std::string::npos) << all;
    EXPECT_NE(all.find("rectstroke 100 100 180 140"), std::string::npos) << all;
    EXPECT_NE(all.find("rectstroke 96 96 104 104"), std::string::npos) << all;
}

TEST_F(ImageViewProviderTest, RotateModeDrawsHandlePivotAndTheLineBetween) {
    Show(100, 100);
    provider.SetMode(kImageViewModeRotate);
    const std::vector<std::string> ops = DrawInto(PMRect(0, 0, 100, 100));
    std::string all;
    for (const std::string &op : ops)
        all += op + "\n";
    // Pivot in the middle, handle 100 above it.
    EXPECT_NE(all.find("rectfill 46 46 54 54"), std::string::npos) << all;
    EXPECT_NE(all.find("rectstroke 46 -54 54 -46"), std::string::npos) << all;
    EXPECT_NE(all.find("lineto 50 50"), std::string::npos) << all;
}

} // namespace in_image_view_data_provider_test
