// The framework's image view on the host: every value kept until the widget's provider takes it,
// the picture by resource id or given, the regions and the current region pushed in order, the
// provider's messages as the window's events, and the module's resource readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/value/ZTMemo.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/ui/controls/InLoadResource.h"
#include "host/ui/controls/IxImageViewImpl.h"
#include "host/ui/imageview/InImageViewDataProvider.h"
#include "ix/window/IxImageView.h"
#include "platform/sys/ModuleImageResources.h"
#include "platform/sys/ModuleResources.h"
#include "tests/host/ui/controls/ControlsHost.h"

namespace ix_image_view_impl_test {

using namespace controlshost;
// The image view and the provider of its widget are compared from both sides. Values set on the
// view must show up in the provider once the widget exists and ControlsHost::Connect has linked
// them, and values changed in the provider must be found in the view after its messages are
// dispatched. Pictures are bitmaps registered under numeric ids and told apart by their size
// alone. The last test needs no dialog and reads raw module data into pieces.
constexpr WidgetID kView = 0xAD7F9;
constexpr ClassID kImageViewClass = 0xAD0FC;

// At 32 bits a pixel takes four bytes, so 40 by 20 needs 3200. The bytes are all alike because the
// tests compare sizes only; give pictures that must be told apart different dimensions.
void RegisterBitmap(int32_t id, int32_t width, int32_t height) {
    const std::string bgra(size_t(width * height * 4), '\x40');
    psys::RegisterModuleBitmap(id, width, height, 32, reinterpret_cast<const uint8_t *>(bgra.data()));
}

class IxImageViewImplTest : public ::testing::Test {
protected:
    void SetUp() override { view = new IxImageView(f.dialog, kView); }
    // Registered resources outlive the fixture's members, so they are removed here to keep ids
    // such as 21 unknown to the next test.
    void TearDown() override {
        psys::RemoveRegisteredModuleImageResources();
        psys::RemoveRegisteredModuleResources();
    }
    void MakeWidget() {
        widget = f.Add(kImageViewClass, kView, PMRect(10, 20, 410, 320));
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(Provider(), nullptr);
    }
    InImageViewDataProvider *Provider() {
        InterfacePtr<IInImageViewDataProvider> p(widget, IInImageViewDataProvider::kDefaultIID);
        return dynamic_cast<InImageViewDataProvider *>(p.get());
    }
    // The size of the picture the provider shows; (0, 0) for none.
    std::pair<int32_t, int32_t> Shown() {
        ZTBitMapRef shown;
        Provider()->GetDisplayedBitmap(shown);
        // Starting at 0 gives (0, 0) even if GetSize leaves the values untouched when there is no
        // picture.
        int32_t w = 0, h = 0;
        shown.GetSize(w, h);
        shown.Release();
        shown.Detach();
        return {w, h};
    }
    // Copied into a vector so that a test can compare the whole list, count and order included, in
    // one check.
    std::vector<ZTRealRect> Frames() {
        ZTRealRectArr frames;
        EXPECT_EQ(Provider()->GetFrames(frames), 0);
        std::vector<ZTRealRect> out;
        for (int32_t i = 0; i < frames.GetCount(); ++i)
            out.push_back(frames[i]);
        return out;
    }
    IxImageViewImpl &Impl() { return *dynamic_cast<IxImageViewImpl *>(view->GetImpl()); }

    ControlsHost f;
    IControlView *widget = nullptr;
    IxImageView *view = nullptr; // the dialog owns it
};

TEST_F(IxImageViewImplTest, ValuesWaitForTheWidgetAndGoAtInitOrAtOnce) {
    RegisterBitmap(12, 40, 20);
    view->SetImageId(12);
    view->SetImageId(12);
    view->SetMode(2);
    view->SetZoom(150);
    view->SetRotation(180);
    view->SetMirror(1);
    // The region has to come before SetCurrentRegion(0), since an index without a region is
    // refused.
    view->AddRegion(ZTRealRect(1, 2, 11, 12));
    view->SetCurrentRegion(0);
    EXPECT_EQ(view->GetZoom(), 150) << "the stored value before any widget";
    EXPECT_EQ(view->GetCurrentRegion(), 0);
    MakeWidget();
    ControlsHost::Connect(view);
    InImageViewDataProvider &p = *Provider();
    EXPECT_EQ(Shown(), std::make_pair(40, 20));
    EXPECT_EQ(p.GetMode(), 2);
    EXPECT_EQ(p.GetZoom(), 150);
    EXPECT_EQ(p.GetRotation(), 180);
    EXPECT_EQ(p.GetMirror(), 1);
    EXPECT_EQ(Frames(), std::vector<ZTRealRect>{ZTRealRect(1, 2, 11, 12)});
    EXPECT_EQ(p.GetSelectedFrame(), 0);

    // Attached: at once. The same id again sends nothing.
    view->SetZoom(75);
    EXPECT_EQ(p.GetZoom(), 75);
    RegisterBitmap(13, 30, 30);
    view->SetImageId(13);
    EXPECT_EQ(Shown(), std::make_pair(30, 30));
    // The provider is emptied without the view knowing. If the view sent id 13 again, 30 by 30
    // would come back; (0, 0) shows that it did not.
    ZTBitMapRef none;
    p.SetImage(none);
    view->SetImageId(13);
    EXPECT_EQ(Shown(), std::make_pair(0, 0));
    // The frame flag is passed on, not kept.
    view->SetFrameVisible(0);
    EXPECT_EQ(p.GetDrawBorder(), 0);
    view->SetFrameVisible(1);
    EXPECT_EQ(p.GetDrawBorder(), 1);
}

TEST_F(IxImageViewImplTest, AGivenPictureWinsOverTheResourceAndAMissingResourceStaysPending) {
    view->SetImageId(21); // not there yet
    MakeWidget();
    ControlsHost::Connect(view);
    EXPECT_EQ(Shown(), std::make_pair(0, 0));
    RegisterBitmap(21, 8, 6);
    // The id was kept although its bitmap could not be loaded, so a second Init finds the one
    // registered since.
    view->GetImpl()->Init();
    EXPECT_EQ(Shown(), std::make_pair(8, 6)) << "loaded at the next Init";

    // The given picture is a separate bitmap holding a copy of resource 21, so its size 8 by 6
    // differs from the 50 by 50 of resource 22.
    ZTBitMapRef given;
    given.Attach(new ZTBitMap);
    ZTBitMapRef loaded;
    ASSERT_EQ(InLoadResourceBitmap(21, loaded), 0);
    ASSERT_EQ(given.GetBitMap()->CopyImage(loaded.GetImage()), 0);
    loaded.Release();
    RegisterBitmap(22, 50, 50);
    // The id is set first so that the given picture has something to replace.
    view->SetImageId(22);
    view->SetImage(given);
    EXPECT_EQ(Shown(), std::make_pair(8, 6));
    // One reference is held here, one by the view and one by the provider. The count falls back to
    // 1 below, when the resource takes the picture's place in both.
    EXPECT_EQ(given.GetBitMap()->GetRefCount(), 3) << "shared with the view and its provider";
    // With the id cleared, setting it again loads it.
    view->SetImageId(22);
    EXPECT_EQ(Shown(), std::make_pair(50, 50));
    EXPECT_EQ(given.GetBitMap()->GetRefCount(), 1);
    given.Release();
}

TEST_F(IxImageViewImplTest, RegionsGoAgainAfterEveryChangeWithTheCurrentRegionAfterThem) {
    MakeWidget();
    ControlsHost::Connect(view);
    InImageViewDataProvider &p = *Provider();
    view->AddRegion(ZTRealRect(0, 0, 10, 10));
    // The proportion (0, 0) leaves the rectangle free: it is still 20 by 10 when the frames are
    // read further down.
    view->AddRegionEx(ZTRealRect(20, 0, 40, 10), ZTRealPoint(0, 0), 7);
    view->AddRegion(ZTRealRect(50, 0, 60, 30));
    view->SetCurrentRegion(2);
    EXPECT_EQ(p.GetSelectedFrame(), 2);
    view->SetCurrentRegion(3);
    EXPECT_EQ(view->GetCurrentRegion(), 2) << "no region 3";
    // A proportion fits the rectangle (height greater than width: the bottom moves).
    view->SetRegionAspect(2, ZTRealPoint(1, 2), 9);
    // Width 10 at 1 to 2 asks for height 20, so the bottom goes from 30 to 20.
    EXPECT_EQ(view->GetRegionRect(2), ZTRealRect(50, 0, 60, 20));
    EXPECT_EQ(Frames()[2], ZTRealRect(50, 0, 60, 20));
    EXPECT_EQ(p.GetSelectedFrame(), 2) << "the provider forgot it with the new regions; sent again";
    // Removing a region before the current one keeps the same region current.
    view->RemoveRegion(0);
    EXPECT_EQ(view->GetCurrentRegion(), 1);
    EXPECT_EQ(p.GetSelectedFrame(), 1);
    // Removing the current one: the regions, then no current region.
    view->RemoveRegion(1);
    EXPECT_EQ(Frames(), std::vector<ZTRealRect>{ZTRealRect(20, 0, 40, 10)});
    EXPECT_EQ(view->GetCurrentRegion(), -1);
    EXPECT_EQ(p.GetSelectedFrame(), -1);
    // All at once, fitted.
    ZTRealRectArr rects;
    ZTRealPointArr proportions;
    ZTKeyArr keys;
    ASSERT_EQ(rects.Add(ZTRealRect(0, 0, 40, 10)), 0);
    ASSERT_EQ(proportions.Add(ZTRealPoint(2, 1)), 0);
    ASSERT_GE(keys.Add(5), 0);
    view->SetRegions(rects, proportions, keys);
    // At 2 to 1 the height 10 is kept and the width becomes 20, so here the right side moves from
    // 40 to 20.
    EXPECT_EQ(Frames(), std::vector<ZTRealRect>{ZTRealRect(0, 0, 20, 10)});
}

TEST_F(IxImageViewImplTest, TheProvidersMessagesBecomeEvents) {
    MakeWidget();
    ControlsHost::Connect(view);
    InImageViewDataProvider &p = *Provider();
    view->SetMode(1);
    view->AddRegion(ZTRealRect(0, 0, 10, 10));
    view->SetCurrentRegion(0);
    // The user moved the region, rotated and zoomed in the provider.
    ZTRealRectArr moved;
    ZTRealPointArr free;
    ZTKeyArr keys;
    ASSERT_EQ(moved.Add(ZTRealRect(5, 5, 15, 15)), 0);
    ASSERT_EQ(free.Add(ZTRealPoint()), 0);
    ASSERT_GE(keys.Add(0), 0);
    ASSERT_EQ(p.SetFrames(moved, free, keys), 0);
    // Needed after SetFrames, because the provider forgets its selected frame when it gets new
    // ones.
    p.SelectFrame(0);
    p.SetRotation(30);
    p.SetZoom(200);
    struct Case {
        int32_t protocol, change, handled;
        const char *event;
    };
    // The four changes from 0xAD00F to 0xAD012 give events 1 to 4 in order. The last two rows fail
    // on one half of the pair each: an unknown change, then a known change under another protocol.
    const Case cases[] = {{0xAD004, 0xAD00F, 1, "1"}, {0xAD004, 0xAD010, 1, "2"},     {0xAD004, 0xAD011, 1, "3"},
                          {0xAD004, 0xAD012, 1, "4"}, {0xAD004, 0xAD00C, 0, nullptr}, {0xAD005, 0xAD00F, 0, nullptr}};
    for (const Case &c : cases) {
        f.dialog->events.clear();
        EXPECT_EQ(ControlsHost::Dispatch(view, kView, c.protocol, c.change), c.handled) << c.change;
        EXPECT_EQ(f.dialog->events, c.event ? std::vector<std::string>{std::to_string(kView) + ":" + c.event}
                                            : std::vector<std::string>{})
            << c.change;
    }
    // Each value differs from what the view was given, so it can only have come from the provider.
    EXPECT_EQ(view->GetRegionRect(0), ZTRealRect(5, 5, 15, 15));
    EXPECT_EQ(view->GetCurrentRegion(), 0);
    EXPECT_EQ(view->GetRotation(), 30);
    EXPECT_EQ(view->GetZoom(), 200);
}

TEST(InLoadResourceTest, RawDataComesInPiecesOfAtMost65523Bytes) {
    const std::string bytes(70000, 'x');
    psys::RegisterModuleResource(4711, bytes.data(), bytes.size());
    ZTMemo memo;
    // The result is 1 for data found and 0 for an unknown id, unlike InLoadResourceBitmap, where 0
    // means success.
    EXPECT_EQ(InLoadResourceData(4711, memo), 1);
    ASSERT_EQ(memo.GetCount(), 2);
    // 70000 bytes fill one piece of 65523 and leave 4477 for the second.
    EXPECT_EQ(memo.GetPiece(0).GetLength(), 65523);
    EXPECT_EQ(memo.GetPiece(1).GetLength(), 4477);
    // The memo still holds two pieces here; a failed load must empty it and not leave the old
    // data.
    EXPECT_EQ(InLoadResourceData(4712, memo), 0);
    EXPECT_EQ(memo.GetCount(), 0);
    // This test has no fixture whose TearDown would remove the resource.
    psys::RemoveRegisteredModuleResources();
}

} // namespace ix_image_view_impl_test
