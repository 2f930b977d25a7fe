// The image view's layout in a headless window: the drawing area and both bars placed for a
// zoomed picture, the bars' ranges and hiding, and scrolling by the bars.
#include <gtest/gtest.h>

#include <Magick++.h>

#include <string>
#include <vector>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/ui/imageview/InImageViewDataProvider.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_image_view_layout_test {

// The first two classes exist only once SetUp has registered them; the scroll bar class is not
// defined in this file and has to come with the installed plug-in classes or the host.
constexpr ClassID kViewPanelClass = 0xAD7F1;
constexpr ClassID kViewAreaClass = 0xAD7F2;
constexpr ClassID kScrollBarClass = 0x614;

// Encodes a one-colour image to PNG in memory and decodes it through the bitmap layer, so no file
// is needed. A failed decode deletes the bitmap and returns null; otherwise the caller owns the
// result, which Show attaches to a reference.
ZTBitMap *Picture(int width, int height) {
    Magick::InitializeMagick(nullptr);
    MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("blue"));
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

// The control's panel carries the image view provider; its area the generic one.
class ImageViewLayoutTest : public ::testing::Test {
protected:
    // The order matters: the plug-in classes are installed and the two test classes applied before
    // the window is filled, because Add creates its objects by class ID.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        hostsim::ClassEdit panelClass;
        panelClass.cls = kViewPanelClass;
        panelClass.name = "TestImageViewPanel";
        panelClass.interfaces = {
            {0x601, 0xAD02B}, {0x607, 0x7F0142}, {0x60B, 0x7F0143}, {0x119, 0x7F0144}, {0xAD004, 0xAD016}};
        rt.Classes().Apply(panelClass, IxPlugin::PluginId);
        hostsim::ClassEdit areaClass;
        areaClass.cls = kViewAreaClass;
        areaClass.name = "TestImageViewArea";
        areaClass.interfaces = {{0x601, 0xAD02C}, {0x60B, 0x7F0143}, {0xAD001, 0xAD02A}};
        rt.Classes().Apply(areaClass, IxPlugin::PluginId);

        window = host.NewWindow(PMRect(100, 50, 800, 550), 0x7F0020);
        ASSERT_NE(window, nullptr);
        panel = Add(window, kViewPanelClass, 0xAD7F3, PMRect(0, 0, 600, 400));
        ASSERT_NE(panel, nullptr);
        area = Add(panel, kViewAreaClass, 0xAD003, PMRect(0, 0, 600, 400));
        // Each bar is 15 thick along its edge and stops 15 short of the far corner, so the two
        // never overlap. The area starts at the full 600 x 400 and lies under both until the
        // provider lays the children out.
        hbar = Add(panel, kScrollBarClass, 0xAD001, PMRect(0, 385, 585, 400));
        vbar = Add(panel, kScrollBarClass, 0xAD002, PMRect(585, 0, 600, 385));
        ASSERT_TRUE(area && hbar && vbar);
        InterfacePtr<IInImageViewDataProvider> face(panel, IInImageViewDataProvider::kDefaultIID);
        ASSERT_TRUE(face);
        // The tests call the concrete class, hence the cast. The pointer holds no reference of its
        // own: face gives its reference up at the end of SetUp, and the provider lives as long as
        // the panel does.
        provider = static_cast<InImageViewDataProvider *>(face.get());
    }
    // Creates a control, initialises it with its ID and frame, and only then hands it to the
    // parent. The returned pointer is not counted, so it relies on the parent keeping the child.
    // Null means the class or the parent's child list was not found, which SetUp asserts on.
    IControlView *Add(IPMUnknown *parent, ClassID cls, WidgetID id, const PMRect &frame) {
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(cls, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(parent, IPanelControlData::kDefaultIID);
        if (!view || !children)
            return nullptr;
        view->Init(id, frame, 0);
        children->AddWidget(view.get(), -1, 0);
        return view.get();
    }
    // The local reference is given back right after SetImage, so the provider must hold the
    // picture by itself for the zooming that follows.
    void Show(int w, int h) {
        ZTBitMapRef ref;
        ref.Attach(Picture(w, h));
        ASSERT_FALSE(ref.IsEmpty());
        provider->SetImage(ref);
        ref.Release();
        ref.Detach();
    }
    static InterfacePtr<ICounterControlData> Counter(IControlView *bar) {
        return InterfacePtr<ICounterControlData>(bar, ICounterControlData::kDefaultIID);
    }

    testsupport::HostDriver host;
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
    IControlView *area = nullptr;
    IControlView *hbar = nullptr;
    IControlView *vbar = nullptr;
    InImageViewDataProvider *provider = nullptr;
};

TEST_F(ImageViewLayoutTest, AZoomedPictureTakesRoomForBothBars) {
    Show(1000, 800);
    // The area's provider now asks the image view.
    InterfacePtr<IInCustomCtrlDataProvider> link(area, IInCustomCtrlDataProvider::kDefaultIID);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetProviderLink(), IInImageViewDataProvider::kDefaultIID);

    provider->SetZoom(200);
    // At 200 the picture is 2000 x 1600, larger than the panel both ways, so each bar takes 15:
    // 600 - 15 = 585 and 400 - 15 = 385. No drawing is needed first; SetZoom itself does the
    // layout.
    EXPECT_EQ(area->GetFrame(), PMRect(0, 0, 585, 385));
    EXPECT_EQ(vbar->GetFrame(), PMRect(585, 0, 600, 385));
    EXPECT_EQ(hbar->GetFrame(), PMRect(0, 385, 585, 400));
    EXPECT_TRUE(vbar->IsVisible(0));
    EXPECT_TRUE(hbar->IsVisible(0));
    // A range is the picture's extent less the visible one: 1600 - 385 = 1215 down and 2000 - 585
    // = 1415 across.
    EXPECT_EQ(Counter(vbar)->GetMaximum(), 1215);
    EXPECT_EQ(Counter(hbar)->GetMaximum(), 1415);
    // The cell is 7.5, half a bar, larger than the zoomed picture on each axis. Asking for rows 0
    // to 9 still gives the height of the single row.
    EXPECT_DOUBLE_EQ(provider->GetColumnWidth(0), 2007.5);
    EXPECT_DOUBLE_EQ(provider->GetRowsHeight(0, 9), 1607.5);

    // Scrolling by the bars: whole units, limited to the range.
    EXPECT_EQ(provider->ScrollHorizontallyBy(2.9), -2.0);
    EXPECT_EQ(provider->GetScrollX(), 2.0);
    provider->SetHorizontalScrollPosition(5000);
    EXPECT_EQ(provider->GetScrollX(), 1415.0);
    EXPECT_EQ(provider->ScrollHorizontallyBy(10), 0.0) << "at the maximum";
    provider->SetVerticalScrollPosition(1200);
    EXPECT_EQ(provider->GetScrollY(), 1200.0);

    // Less zoom: the maximum falls below the position, which follows it.
    provider->SetZoom(100);
    // At 100 the picture is 800 high, so the range shrinks to 800 - 385 = 415, below the 1200 set
    // before.
    EXPECT_EQ(Counter(vbar)->GetMaximum(), 415);
    EXPECT_EQ(provider->GetScrollY(), 415.0);
}

TEST_F(ImageViewLayoutTest, AFittedPictureHidesBothBars) {
    Show(1000, 800);
    // Zooming in first brings the bars up, so the checks below see them being hidden rather than
    // never shown.
    provider->SetZoom(200);
    ASSERT_TRUE(vbar->IsVisible(0));
    provider->SetZoom(0);
    EXPECT_FALSE(vbar->IsVisible(0));
    EXPECT_FALSE(hbar->IsVisible(0));
    EXPECT_EQ(Counter(vbar)->GetValue(), 0);
    EXPECT_EQ(Counter(hbar)->GetValue(), 0);
    EXPECT_EQ(area->GetFrame(), PMRect(0, 0, 600, 400));
    // The fitted picture is 500 x 400 at scale 0.5, but the cell spans the whole area, 600 wide.
    EXPECT_DOUBLE_EQ(provider->GetColumnWidth(0), 600);
    EXPECT_DOUBLE_EQ(provider->GetRowHeight(0), 400);
}

TEST_F(ImageViewLayoutTest, AMarqueeAQuarterOfTheViewZoomsByFour) {
    Show(1000, 800);
    provider->SetZoom(100);
    provider->SetMode(kImageViewModeZoom);
    const PMRect cell(0, 0, 600, 400);
    for (bool out : {false, true}) {
        SCOPED_TRACE(out);
        // The first pass ends at 400, so the zoom is reset to give both directions the same start.
        provider->SetZoom(100);
        IEvent e(IEvent::kLButtonDn, SysPoint{}, out ? IEvent::kAlt : 0);
        ASSERT_EQ(provider->OnLButtonDown(&e, 0, 0, cell, PMPoint(300, 200), 6), 1);
        // 150 x 100 displayed pixels against the 600 x 400 control.
        (void)provider->OnMouseDrag(&e, 0, 0, cell, PMPoint(450, 300), 0);
        (void)provider->OnLButtonUp(&e, 0, 0, cell, PMPoint(450, 300), 6);
        // 600 / 150 and 400 / 100 both give 4: the plain drag multiplies 100 to 400, and with Alt
        // held it divides to 25.
        EXPECT_NEAR(provider->GetZoom(), out ? 25 : 400, 1e-9);
        EXPECT_TRUE(provider->GetCurrentFrame().IsZero());
    }
}

// The changes the provider reports, in order.
std::vector<ClassID> Changes(std::vector<hostsim::Notification> log) {
    // Keeps the notifications sent under the provider's own protocol, so those of other objects,
    // such as the bars, cannot disturb the exact comparisons below.
    std::vector<ClassID> out;
    for (const hostsim::Notification &n : log) {
        if (n.protocol == IInImageViewDataProvider::kDefaultIID)
            out.push_back(n.change);
    }
    return out;
}

TEST_F(ImageViewLayoutTest, UserChangesAreReportedOnceAndSettersReportNothing) {
    Show(600, 400); // fitted at scale 1 into the 600 x 400 control
    ZTRealRectArr frames;
    ZTRealPointArr proportions;
    ZTKeyArr keys;
    // The three arrays need the same length or SetFrames refuses them. The zero proportions leave
    // the frame free to take any shape.
    ASSERT_EQ(frames.Add(ZTRealRect(0, 0, 0, 0)), 0);
    ASSERT_EQ(proportions.Add(ZTRealPoint(0, 0)), 0);
    ASSERT_EQ(keys.Add(0), 0);
    ASSERT_EQ(provider->SetFrames(frames, proportions, keys), 0);
    provider->SetMode(kImageViewModeDrawFrames);
    provider->SelectFrame(0);
    // Turning away and back exercises the setter with a real change, yet leaves the picture
    // upright, so view points below equal source pixels.
    provider->SetRotation(0.5);
    provider->SetRotation(0);
    provider->SetZoom(0);
    EXPECT_TRUE(Changes(host.TakeNotifications()).empty());

    const PMRect cell(0, 0, 600, 400);
    auto gesture = [&](PMPoint from, PMPoint to) {
        (void)provider->OnLButtonDown(nullptr, 0, 0, cell, from, 6);
        (void)provider->OnMouseDrag(nullptr, 0, 0, cell, to, 0);
        (void)provider->OnLButtonUp(nullptr, 0, 0, cell, to, 6);
    };
    // A rubber band for the selected empty frame, dragged up and to the left.
    gesture(PMPoint(200, 200), PMPoint(100, 150));
    EXPECT_EQ(Changes(host.TakeNotifications()), std::vector<ClassID>{0xAD00F});
    ZTRealRectArr out;
    ASSERT_EQ(provider->GetFrames(out), 0);
    // The corners are put in order whatever the drag direction: the press point becomes right and
    // bottom, the release point left and top.
    EXPECT_EQ(out[0], ZTRealRect(100, 150, 200, 200));
    // Pressed and released in place: nothing changed, nothing reported.
    gesture(PMPoint(150, 170), PMPoint(150, 170));
    EXPECT_TRUE(Changes(host.TakeNotifications()).empty());
    // A press on empty space deselects.
    gesture(PMPoint(500, 50), PMPoint(500, 50));
    EXPECT_EQ(Changes(host.TakeNotifications()), std::vector<ClassID>{0xAD010});

    provider->SetMode(kImageViewModeRotate);
    // The 600 x 400 picture has its pivot at (300, 200), so the handle sits at (300, 100).
    // Released at (400, 200) it is level with the pivot on the right, a clockwise quarter turn.
    gesture(PMPoint(300, 100), PMPoint(400, 200)); // the handle, 100 above the pivot, to its right
    EXPECT_EQ(Changes(host.TakeNotifications()), std::vector<ClassID>{0xAD011});
    EXPECT_NEAR(provider->GetRotation(), 90, 1e-9);

    provider->SetMode(kImageViewModeZoom);
    // Unlike in the draw mode, a press and release in place does report a change here.
    gesture(PMPoint(300, 200), PMPoint(300, 200));
    EXPECT_EQ(Changes(host.TakeNotifications()), std::vector<ClassID>{0xAD012});
}

} // namespace in_image_view_layout_test
