// The headless host's drawing and events: recorded drawing through viewports and offscreen blits,
// the invalidation log and update pass, the event driver's routing and conversion, the scroll
// counter, fonts, colours, string metrics and the cairo replay.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/CEventHandler.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PanelView.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/sdk/PlatformIconClass.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/AcquireViewPort.h"
#include "platform/hostsim/sdk/ViewPortAccess.h"
#include "tests/platform/hostsim/HostUITestSupport.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace DrawingTest {

using hostsim::ui::DrawOp;

// Each widget class here is paired with an implementation of this file, and the Fixture joins them
// when it declares the classes.
constexpr ClassID kHandlerWidget = 0xAD9F0;
constexpr ClassID kDrawingWidget = 0xAD9F2;
constexpr ImplementationID kHandlerImpl = 0xAD9F1;
constexpr ImplementationID kDrawingViewImpl = 0xAD9F3;
constexpr ClassID kIconRowsWidget = 0xAD9F4;
constexpr ImplementationID kIconRowsViewImpl = 0xAD9F5;

// One event as a handler saw it, copied out field by field because the tests look at it after the
// event has been handled.
struct Seen {
    IEvent::EventType type;
    WidgetID widget;
    SysPoint global;
    PMPoint local; // through ViewPortAccess and the viewport's conversion
    int32_t modifiers;
    int32_t wheel;
    bool16 doNotDivide;
    char16_t key;
};

// Shared by the handlers of all widgets, so its order is the order of delivery across widgets.
// Tests that send several rounds clear it between them.
std::vector<Seen> &Events() {
    static std::vector<Seen> events;
    return events;
}

// Records every event with the point converted as a control's handler converts it; takes presses.
class RecordingHandler final : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 LButtonDn(IEvent *e) override { return Note(e, 1); }
    bool16 LButtonUp(IEvent *e) override { return Note(e, 1); }
    bool16 RButtonDn(IEvent *e) override { return Note(e, 1); }
    // The one kind that is answered with 0. A right click is still reported as taken in the tests,
    // on the strength of its press.
    bool16 RButtonUp(IEvent *e) override { return Note(e, 0); }
    bool16 ButtonDblClk(IEvent *e) override { return Note(e, 1); }
    bool16 MouseDrag(IEvent *e) override { return Note(e, 1); }
    bool16 MouseWheel(IEvent *e) override { return Note(e, 1); }
    bool16 KeyDown(IEvent *e) override { return Note(e, 1); }

private:
    // Converts the global point through the widget's viewport, stores the event and passes the
    // given answer on. The point stays at (-1, -1) when the widget gets no viewport.
    bool16 Note(IEvent *e, bool16 answer) {
        PMPoint local(-1, -1);
        {
            ViewPortAccess<IViewPort> viewPort(GetBoss(), IViewPort::kDefaultIID, nullptr, 0x1607);
            if (viewPort) {
                // The inner block ends the hold before the event is stored. The count is 1 while
                // held, and tests check that it is 0 once the event has been handled.
                AcquireViewPort hold(viewPort.get());
                EXPECT_EQ(hostsim::ui::HostDrawing::Get().fAcquired, 1);
                local = viewPort->GlobalToWindow(PMPoint(e->GlobalWhere().h, e->GlobalWhere().v));
            }
        }
        Events().push_back({e->GetType(), hostsim::ui::WidgetIdOf(GetBoss()), e->GlobalWhere(), local,
                            e->GetModifiers(), e->GetWheelDelta(), e->GetDoNotDivide(), e->GetChar()});
        return answer;
    }
};

// Draws as a custom control's area does: a context over the pass's viewport, an offscreen object,
// its viewport's matrix, flag and port, a blit onto the window's device.
class DoubleBufferedView final : public CControlView {
public:
    using CControlView::CControlView;
    // Paints into an offscreen recording and copies that to the window. The fatal assertions leave
    // the method early, so a missing service or port draws nothing and fails the test.
    void Draw(IViewPort *viewPort, SysRgn region) override {
        AGMGraphicsContextWith a(viewPort, this, region);
        InterfacePtr<IWindowPort> window(viewPort, IWindowPort::kDefaultIID);
        InterfacePtr<IOffscreenService> service(GetExecutionContextSession(), IOffscreenService::kDefaultIID);
        ASSERT_TRUE(window && service);
        InterfacePtr<IOffscreenPort> offscreen(service->MakeOffscreen(&a));
        ASSERT_TRUE(offscreen);
        IOffscreenBitmap *bitmap = offscreen->GetBitmap();
        InterfacePtr<IOffscreenViewPort> v(offscreen.get(), IOffscreenViewPort::kDefaultIID);
        AGMGraphicsContextWith c(v.get(), this, region);
        InterfacePtr<IViewPortAttributes> g(c.GetViewPort(), IViewPortAttributes::kDefaultIID);
        ASSERT_TRUE(g);
        g->SetDrawFlag(1);
        InterfacePtr<IGraphicsPort> port(g.get(), IGraphicsPort::kDefaultIID);
        // Comes before the bitmap is started, so this call is not part of the recording, while the
        // matching grestore further down is. The expected blit text shows exactly that.
        port->gsave();
        g->SetTransform(PMMatrix());
        // Serves as both source and destination of the copy, so the picture lands where it was
        // drawn.
        const SysRect s = ToSys(GetBBox());
        bitmap->Start();
        SysRect clip;
        // Asks the offscreen context for its clip and keeps the surrounding box, which lets a test
        // see how the invalidated area arrives here.
        GetRgnBox(c.GetClipRgn(), &clip);
        clipBox = clip;
        value = offscreen->GetValue();
        port->setrgbcolor(1, 0, 0);
        port->rectfill(GetBBox());
        port->grestore();
        // Has to happen between the start and the end of the bitmap; this copy becomes the one
        // blit in the window's recording.
        bitmap->CopyTo(window->GetDevice(), s, s, 0);
        bitmap->End();
        // A copy after the end copies nothing.
        bitmap->CopyTo(window->GetDevice(), s, s, 0);
    }
    // Keeps the clip box of the latest drawing for the test to read, like the number of the
    // offscreen object below it.
    SysRect clipBox;
    int32_t value = 0;
};

// Draws rows of a text, the first two with a platform icon before the text, as a tree draws its
// nodes' expanders; the last row's icon comes after its text. The second row is framed, as a
// drop mark frames a tree's node.
class IconRowsView final : public CControlView {
public:
    using CControlView::CControlView;
    // The click tests count on this height: the second row begins 20 below the first.
    static constexpr double kRow = 20;
    void Draw(IViewPort *viewPort, SysRgn region) override {
        AGMGraphicsContextWith context(viewPort, this, region);
        InterfacePtr<IViewPortAttributes> attributes(context.GetViewPort(), IViewPortAttributes::kDefaultIID);
        InterfacePtr<IGraphicsPort> port(attributes.get(), IGraphicsPort::kDefaultIID);
        if (!port)
            return;
        const PMRect box = GetBBox();
        const std::u16string texts[] = {u"Row one", u"Row two", u"Icon after"};
        for (int row = 0; row < 3; ++row) {
            const double top = box.Top() + kRow * row;
            // The text begins 30 right of the box with its baseline 14 below the row's top. In a
            // box at (10, 40) the first row's text is at (40, 54).
            port->show(box.Left() + 30, top + 14, static_cast<int32_t>(texts[row].size()), texts[row].c_str(), 1, 0,
                       0);
            if (row == 1)
                port->rectstroke(PMRect(box.Left() + 2, top + 2, box.Right() - 2, top + kRow - 2));
            PlatformIconClass icon;
            icon.LoadIconW(0xAD200, 260);
            // The first two icons stand 8 and 12 right of the box, which is left of the text at
            // 30; the third stands at 120, to the right of its text. For a box at 10 the left
            // edges are 18, 22 and 130.
            const int32_t left = int32_t(box.Left()) + (row < 2 ? 8 + 4 * row : 120);
            // The icon is 16 by 16 and begins 2 below the row's top, so its middle is 10 below
            // that top.
            icon.Draw(viewPort, SysRect{left, int32_t(top) + 2, left + 16, int32_t(top) + 18});
        }
    }
};

struct Fixture {
    testsupport::HostDriver host;
    // Registers the three implementations and the widget classes that use them, so the tests can
    // make such widgets by class number. The event log is emptied first.
    Fixture() {
        Events().clear();
        hostsim::HostRuntime &rt = host.Host();
        rt.Implementations().Add(MakeFactoryRecord<RecordingHandler, IEventHandler>(kHandlerImpl, "Handler"), 0);
        rt.Implementations().Add(MakeFactoryRecord<DoubleBufferedView, IControlView>(kDrawingViewImpl, "View"), 0);
        // Takes the host's own view, parent and subject and replaces just the event handler, so a
        // test sees the host's routing with a recording end point.
        rt.Classes().Apply(
            {
                false,
                kHandlerWidget,
                "HandlerWidget",
                {{IControlView::kDefaultIID, hostid::kImpl_7F0140},
                 {IWidgetParent::kDefaultIID, hostid::kImpl_7F0143},
                 {ISubject::kDefaultIID, hostid::kImpl_7F0144},
                 {IEventHandler::kDefaultIID, kHandlerImpl}},
            },
            0);
        rt.Implementations().Add(MakeFactoryRecord<IconRowsView, IControlView>(kIconRowsViewImpl, "Rows"), 0);
        // This class has a handler as well as its own drawing, because the click tests need to see
        // where clicks on its icons and texts arrive.
        rt.Classes().Apply({false,
                            kIconRowsWidget,
                            "IconRowsWidget",
                            {{IControlView::kDefaultIID, kIconRowsViewImpl},
                             {IWidgetParent::kDefaultIID, hostid::kImpl_7F0143},
                             {ISubject::kDefaultIID, hostid::kImpl_7F0144},
                             {IEventHandler::kDefaultIID, kHandlerImpl}},
                           },
                           0);
        rt.Classes().Apply({false,
                            kDrawingWidget,
                            "DrawingWidget",
                            {{IControlView::kDefaultIID, kDrawingViewImpl},
                             {IWidgetParent::kDefaultIID, hostid::kImpl_7F0143},
                             {ISubject::kDefaultIID, hostid::kImpl_7F0144}}},
                           0);
    }
    // A child made by class with CreateObject and Init, added at the end of the parent.
    IControlView *Add(IPMUnknown *parent, ClassID cls, WidgetID id, const PMRect &frame) {
        // The reference from the creation ends with this method, and the returned plain pointer is
        // good as long as the parent keeps the widget. A class that cannot be made fails the test
        // and gives null.
        InterfacePtr<IControlView> view(
            static_cast<IControlView *>(CreateObject(nullptr, cls, IControlView::kDefaultIID)));
        EXPECT_TRUE(view) << hostsim::ui::HexId(cls);
        if (!view)
            return nullptr;
        // Gives the widget its number and frame before it joins the parent. The frame is relative
        // to that parent.
        view->Init(id, frame, 0);
        InterfacePtr<IPanelControlData> panel(parent, IPanelControlData::kDefaultIID);
        // The position -1 appends, so widgets added later lie on top of earlier ones, which the
        // routing tests build on.
        panel->AddWidget(view.get(), -1, 0);
        return view.get(); // the panel holds it
    }
};

std::vector<std::string> Names(const std::vector<DrawOp> &ops) {
    std::vector<std::string> names;
    for (const DrawOp &op : ops)
        names.push_back(op.name);
    return names;
}

// Covers which windows a pass draws, which widgets it draws in them, and where their frames end
// up.
TEST(DrawingTest, UpdatePassDrawsOnlyDirtyWindowsTheirVisibleChildrenInOrder) {
    Fixture f;
    IPMUnknown *w1 = f.host.NewWindow(PMRect(200, 100, 500, 400));
    // Asks for the corner (0, 0) but is placed at (120, 80) with its size of 100 by 100 kept.
    IPMUnknown *w2 = f.host.NewWindow(PMRect(0, 0, 100, 100));
    InterfacePtr<IControlView> w2View(w2, IControlView::kDefaultIID);
    EXPECT_EQ(w2View->GetFrame(), PMRect(120, 80, 220, 180)) << "no window stays at the screen's corner";

    IControlView *panel = f.Add(w1, hostid::kClass_7F0021, 0xAD901, PMRect(10, 20, 210, 220));
    IControlView *bar = f.Add(panel, hostid::kClass_614, 0xAD902, PMRect(0, 185, 185, 200));
    IControlView *text = f.Add(panel, hostid::kClass_681, 0xAD903, PMRect(0, 0, 50, 12));
    f.Add(panel, hostid::kClass_614, 0xAD904, PMRect(185, 0, 200, 185))->Hide();
    ASSERT_TRUE(bar && text);
    // Throws away what adding the widgets has logged, so the comparison below holds just the one
    // invalidation made by the test.
    f.host.Drawing().TakeInvalidations();

    EXPECT_EQ(f.host.RunUpdatePass(), 0) << "nothing invalidated";
    bar->Invalidate(PMRect(0, 185, 50, 200));
    EXPECT_EQ(f.host.Drawing().GetInvalidations(),
              (std::vector<hostsim::ui::Invalidation>{{0xAD902, PMRect(0, 185, 50, 200)}}));
    EXPECT_TRUE(f.host.Drawing().IsDirty(w1));
    EXPECT_FALSE(f.host.Drawing().IsDirty(w2));
    // The result counts the windows drawn: two exist, but one was dirty.
    EXPECT_EQ(f.host.RunUpdatePass(), 1);
    const std::vector<DrawOp> ops = f.host.TakeDrawing(w1);
    // The text is drawn although it lies outside the invalidated box, so a dirty window is drawn
    // with all its visible widgets. The panel itself leaves no entry.
    ASSERT_EQ(ops.size(), 2u) << "the hidden bar is not drawn";
    // Child frames are shifted by the panel's corner (10, 20): 0 185 185 200 becomes 10 205 195
    // 220.
    EXPECT_EQ(ops[0].ToString(), "widget " + std::to_string(0xAD902) + " 10 205 195 220");
    EXPECT_EQ(ops[1].ToString(), "widget " + std::to_string(0xAD903) + " 10 20 60 32");
    EXPECT_TRUE(f.host.TakeDrawing(w2).empty());
    EXPECT_EQ(f.host.RunUpdatePass(), 0) << "a pass clears the dirty mark";
}

TEST(DrawingTest, OffscreenDrawingBecomesOneBlitOfItsNestedRecordingClippedToTheInvalidatedBox) {
    Fixture f;
    IPMUnknown *w = f.host.NewWindow(PMRect(300, 200, 600, 500));
    // The checked cast also proves that the class was built with the drawing view of this file,
    // whose fields are read below.
    auto *view = dynamic_cast<DoubleBufferedView *>(f.Add(w, kDrawingWidget, 0xAD905, PMRect(10, 10, 110, 60)));
    ASSERT_NE(view, nullptr);
    f.host.TakeDrawing(w);
    view->Invalidate(PMRect(20, 15, 30, 25));
    // Together with the box before it this gives left 20 and top 10 as the smaller values, right
    // 50 and bottom 25 as the larger ones.
    view->Invalidate(PMRect(40.5, 10, 50, 20));
    EXPECT_EQ(f.host.RunUpdatePass(), 1);
    EXPECT_EQ(view->clipBox, (SysRect{20, 10, 50, 25})) << "the union of what was invalidated";
    EXPECT_EQ(view->value, 1);
    const std::vector<DrawOp> ops = f.host.TakeDrawing(w);
    ASSERT_EQ(ops.size(), 1u) << "nothing reaches the window but the blit, once";
    // The blit lists source box, destination box and mode, followed by the operations of the
    // offscreen recording in brackets.
    EXPECT_EQ(ops[0].ToString(), "blit 10 10 110 60 10 10 110 60 0 [setrgbcolor 1 0 0; rectfill 10 10 110 60; "
                                 "grestore]")
        << "what came before the start is dropped";

    // Without a clip region every cell passes: the box is empty.
    f.host.Drawing().DrawWidget(view, SysRect{});
    EXPECT_EQ(view->clipBox, SysRect{});
    EXPECT_EQ(view->value, 2) << "a number per offscreen object";
}

TEST(DrawingTest, ADialogWindowIsDrawnAndMovedAwayFromTheCorner) {
    hostuitest::Host host;
    ASSERT_NE(host.driver.OpenDialog(hostuitest::kPlugIn, hostuitest::kDialogView), nullptr);
    IPMUnknown *window = host.driver.UseDialogWindow();
    ASSERT_NE(window, nullptr);
    InterfacePtr<IControlView> view(window, IControlView::kDefaultIID);
    EXPECT_EQ(view->GetFrame().Left(), 120);
    IControlView *check = host.driver.Widget(0xAD101);
    // Changes the state of a visible widget before the pass, and the pass then finds one window to
    // draw.
    check->Enable(0, 1);
    EXPECT_EQ(host.driver.RunUpdatePass(), 1);
    std::vector<std::string> drawn;
    for (const DrawOp &op : host.driver.TakeDrawing(window))
        drawn.push_back(op.ToString());
    // Looks for the entry anywhere in the drawing, so the test does not depend on how many other
    // widgets the dialog has or on their order.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "widget " + std::to_string(0xAD101) + " 10 10 100 26"), drawn.end())
        << testing::PrintToString(drawn);
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "widget " + std::to_string(0xAD10D) + " 55 160 150 180"),
              drawn.end())
        << "a hidden button is not drawn";
}

// The expected text fixes both the order of the calls and the way their arguments are written.
TEST(DrawingTest, RecordingKeepsEveryOperationWithItsArguments) {
    hostsim::ui::RecordingPort port;
    IGraphicsPort &p = port;
    const float dash[] = {3};
    p.newpath();
    p.curveto(1, 2, 3, 4, 5, 6);
    p.closepath();
    p.setdash(1, dash, 0);
    // With a count of 0 the null array must not be read; the text then holds just the count and
    // the offset.
    p.setdash(0, nullptr, 0);
    p.setlinewidth(2.5);
    p.rectstroke(PMRect(1, 2, 3, 4));
    const char16_t text[] = u"ab";
    p.show(4, 5, 2, text, 1, 0, 0);
    // Four pixels of 3 bytes in each of 2 rows, 24 bytes in all. One row takes 12 bytes, which is
    // the row width set below.
    std::vector<uint8_t> pixels(4 * 3 * 2);
    AGMImageRecord image;
    image.bounds[2] = 4;
    image.bounds[3] = 2;
    image.baseAddr = pixels.data();
    image.byteWidth = 12;
    image.colorSpace = 1;
    // Given in bits, but written to the recording in bytes: 24 becomes "bpp 3".
    image.bitsPerPixel = 24;
    p.drawimage(&image, PMMatrix(0.5, 0, 0, 0.5, 0, 12.5), 0);
    EXPECT_EQ(port.ToText(), "newpath\n"
                             "curveto 1 2 3 4 5 6\n"
                             "closepath\n"
                             "setdash 1 3 0\n"
                             "setdash 0 0\n"
                             "setlinewidth 2.5\n"
                             "rectstroke 1 2 3 4\n"
                             "show 4 5 2 1 0 0 \"ab\"\n"
                             "drawimage 0.5 0 0 0.5 0 12.5 0 image 4x2 bpp 3 cs 1\n");
}

TEST(DrawingTest, InterfaceUtilitiesEraseAndDimAreRecordedOnTheViewportsPort) {
    Fixture f;
    IPMUnknown *w = f.host.NewWindow(PMRect(50, 50, 250, 250));
    IControlView *bar = f.Add(w, hostid::kClass_614, 0xAD906, PMRect(0, 0, 15, 100));
    // The viewport is built over the window's own port, so whatever the utilities draw through it
    // can be taken from that window's recording.
    InterfacePtr<IPMUnknown> viewPort(hostsim::ui::MakeWindowViewPort(w, f.host.Drawing().GetWindowPort(w)));
    InterfacePtr<IGraphicsPort> port(viewPort.get(), IGraphicsPort::kDefaultIID);
    InterfacePtr<IUIUtils> utils(static_cast<IUIUtils *>(UtilsBoss::QueryUtils(IUIUtils::kDefaultIID)));
    ASSERT_TRUE(port && utils);
    f.host.TakeDrawing(w);
    // The erase is recorded with the widget's number ahead of the box, while the dim below has no
    // widget and is recorded with its box and amount.
    utils->EraseBackground(bar, port.get(), PMRect(0, 0, 15, 100));
    utils->DimRect(port.get(), PMRect(1, 2, 3, 4), 0.5);
    const std::vector<DrawOp> ops = f.host.TakeDrawing(w);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].ToString(), "erase " + std::to_string(0xAD906) + " 0 0 15 100");
    EXPECT_EQ(ops[1].ToString(), "dim 1 2 3 4 0.5");
}

// The windows overlap between 300 and 400, and the one made later is in front. Each case gives a
// global point, the widget that should get it and the point in that widget's window.
TEST(EventsTest, AnEventGoesToTheTopmostVisibleHandlerUnderTheGlobalPointInWindowCoordinates) {
    Fixture f;
    IPMUnknown *back = f.host.NewWindow(PMRect(100, 100, 400, 400));
    IPMUnknown *front = f.host.NewWindow(PMRect(300, 300, 500, 500));
    f.Add(back, kHandlerWidget, 0xAD910, PMRect(0, 0, 300, 300));
    f.Add(back, kHandlerWidget, 0xAD911, PMRect(10, 10, 60, 60));
    // Lies over the previous widget at the point of the first case, so a search that ignored
    // visibility would stop here.
    f.Add(back, kHandlerWidget, 0xAD912, PMRect(20, 20, 40, 40))->Hide();
    IControlView *panel = f.Add(front, hostid::kClass_7F0021, 0xAD913, PMRect(10, 10, 100, 100));
    f.Add(panel, kHandlerWidget, 0xAD914, PMRect(5, 5, 50, 50));
    // A later sibling lies over an earlier one's children.
    IControlView *under = f.Add(back, hostid::kClass_7F0021, 0xAD915, PMRect(100, 100, 200, 200));
    f.Add(under, kHandlerWidget, 0xAD916, PMRect(0, 0, 50, 50));
    f.Add(back, kHandlerWidget, 0xAD917, PMRect(120, 120, 180, 180));

    struct Case {
        SysPoint at;
        WidgetID widget;
        double x, y;
    } cases[] = {
        {{125, 125}, 0xAD911, 25, 25}, // the hidden widget on top is passed over
        {{105, 105}, 0xAD910, 5, 5},   // the big widget below
        {{312, 312}, 0, 0, 0},         // the front window's panel has no handler; nothing behind gets it
        {{318, 318}, 0xAD914, 18, 18}, // the front window's nested child: 300 + 10 + 5
        {{50, 50}, 0, 0, 0},           // outside every window
    };
    for (const Case &c : cases) {
        Events().clear();
        const bool16 taken = f.host.Press(c.at);
        // A widget number of 0 marks a case where no handler may be reached; then nothing is taken
        // and nothing is logged.
        if (!c.widget) {
            EXPECT_EQ(taken, 0) << c.at.h;
            EXPECT_TRUE(Events().empty()) << c.at.h;
            continue;
        }
        ASSERT_EQ(Events().size(), 1u) << c.at.h;
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(Events()[0].widget, c.widget) << c.at.h;
        EXPECT_EQ(f.host.Drawing().GetLastTarget(), c.widget);
        // The point is relative to the window, not to the widget: 125 less the window's 100 is 25,
        // although the widget itself begins at 10.
        EXPECT_EQ(Events()[0].local, PMPoint(c.x, c.y)) << c.at.h;
        EXPECT_EQ(f.host.Drawing().fAcquired, 0) << "the viewport is given back";
    }
    // The last case pressed outside every window, and still the mouse position followed it.
    EXPECT_EQ(GetGlobalMousePosition().h, 50);

    // A widget in no known window gets no viewport.
    std::string error;
    // Made without a parent, so there is no window from which a viewport could come.
    InterfacePtr<IPMUnknown> loose(hostsim::ui::MakeWidget(kHandlerWidget, "loose", error));
    ViewPortAccess<IViewPort> none(loose.get(), IViewPort::kDefaultIID, nullptr, 0x1607);
    EXPECT_FALSE(none);
}

// The user clicks the icon drawn before a text on its row, as one clicks a tree node's expander:
// the press and the release go to the control at the middle of the icon; a text with no icon
// before it is a fault and clicks nothing.
// A click beside a drawn text lands the given distance right of where a click on the text lands,
// on whatever widget is there, as one clicks a list's empty cell beside a row's label.
TEST(EventsTest, AClickRightOfADrawnTextLandsTheDistanceBesideIt) {
    Fixture f;
    f.host.AddViewResource(0xAD200, "view 20902\ndialog 0xAD960 frame 0 0 300 200 text \"Beside\"\n");
    IWindow *dialog = f.host.OpenDialog(0xAD200, 20902);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(f.Add(dialog->GetDialogPanel(), kIconRowsWidget, 0xAD961, PMRect(10, 40, 200, 110)), nullptr);
    // Stands beside the rows and covers 220 to 290 across, so a click moved 200 to the right falls
    // on it.
    ASSERT_NE(f.Add(dialog->GetDialogPanel(), kHandlerWidget, 0xAD962, PMRect(220, 40, 290, 70)), nullptr);
    struct Case {
        int32_t distance;
        // With distance 0 the click stays on the rows at x 42; with 200 it goes to x 242, which is
        // inside the second widget.
        WidgetID widget;
    } cases[] = {{0, WidgetID(0xAD961)}, {200, WidgetID(0xAD962)}};
    for (const Case &c : cases) {
        Events().clear();
        EXPECT_TRUE(hostsim::user::ClickRightOfDrawnText(dialog, 0xAD961, u"Row one", c.distance));
        // One press and one release, both checked in the loop for the same widget and point.
        ASSERT_EQ(Events().size(), 2u) << c.distance;
        for (const Seen &seen : Events()) {
            EXPECT_EQ(seen.widget, c.widget) << c.distance;
            // "Row one" starts at 40 with its baseline at 54; the click is a little inside its line box.
            EXPECT_EQ(seen.local, PMPoint(40 + 2 + c.distance, 54 - 3)) << c.distance;
        }
    }
    // Only the framed row's text lies inside a stroked rectangle.
    EXPECT_EQ(hostsim::user::FramedTexts(dialog->GetDialogPanel(), 0xAD961), std::vector<std::u16string>{u"Row two"});
    f.host.ExpectFaults();
    Events().clear();
    // The text is not drawn anywhere, so there is no place to measure from: the call returns
    // false, sends no event and leaves one fault.
    EXPECT_FALSE(hostsim::user::ClickRightOfDrawnText(dialog, 0xAD961, u"Not shown", 200));
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(f.host.TakeFaults().size(), 1u);
}

TEST(EventsTest, AClickOnTheIconBeforeATextLandsOnThatRowsIcon) {
    Fixture f;
    f.host.AddViewResource(0xAD200, "view 20901\ndialog 0xAD950 frame 0 0 300 200 text \"Rows\"\n");
    IWindow *dialog = f.host.OpenDialog(0xAD200, 20901);
    ASSERT_NE(dialog, nullptr);
    IControlView *rows = f.Add(dialog->GetDialogPanel(), kIconRowsWidget, 0xAD951, PMRect(10, 40, 200, 110));
    ASSERT_NE(rows, nullptr);
    // The window is the parent of the dialog's panel. Its frame is kept to show at the end that
    // clicking has not moved the dialog.
    InterfacePtr<IControlView> window(hostsim::ui::ParentOf(dialog->GetDialogPanel()), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame();
    struct Case {
        const char16_t *text;
        double x, y; // the icon's middle in the window
    } cases[] = {{u"Row one", 10 + 8 + 8, 40 + 10}, {u"Row two", 10 + 12 + 8, 60 + 10}};
    for (const Case &c : cases) {
        Events().clear();
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, 0xAD951, c.text));
        ASSERT_EQ(Events().size(), 2u) << PMString(c.text).GetUTF8String();
        EXPECT_EQ(Events()[0].type, IEvent::kLButtonDn);
        EXPECT_EQ(Events()[1].type, IEvent::kLButtonUp);
        for (const Seen &seen : Events()) {
            EXPECT_EQ(seen.widget, WidgetID(0xAD951));
            EXPECT_EQ(seen.local, PMPoint(c.x, c.y)) << PMString(c.text).GetUTF8String();
        }
    }
    f.host.ExpectFaults();
    Events().clear();
    // The first text does have an icon on its row, but to its right, and that must not count as
    // one before it. The second is not drawn at all. Each gives a fault of its own.
    for (const char16_t *text : {u"Icon after", u"Not shown"})
        EXPECT_FALSE(hostsim::user::ClickIconBeforeText(dialog, 0xAD951, text));
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(f.host.TakeFaults().size(), 2u);
    EXPECT_EQ(window->GetFrame(), frame) << "the dialog stays where it was";
}

TEST(EventsTest, TheTopOfTheEventHandlerStackTakesEveryEventUntilRemoved) {
    Fixture f;
    IPMUnknown *w = f.host.NewWindow(PMRect(100, 100, 400, 400));
    IControlView *a = f.Add(w, kHandlerWidget, 0xAD920, PMRect(0, 0, 50, 50));
    f.Add(w, kHandlerWidget, 0xAD921, PMRect(100, 100, 150, 150));
    InterfacePtr<IEventHandlerStack> stack(f.host.Session(), IEventHandlerStack::kDefaultIID);
    InterfacePtr<IEventHandler> handler(a, IEventHandler::kDefaultIID);
    ASSERT_TRUE(stack && handler);
    // From here on position no longer decides who gets an event.
    stack->Push(handler.get(), 0);
    // This point lies on the second widget, yet the first one receives the drag because its
    // handler is on the stack.
    f.host.Drag(SysPoint{220, 220});
    f.host.Release(SysPoint{10, 10}); // outside every window
    stack->Remove(handler.get());
    // Removing a handler that is no longer there has no effect, so a caller may remove twice.
    stack->Remove(handler.get()); // not on the stack: nothing
    EXPECT_EQ(stack->GetTop(), nullptr);
    // The same point as the drag. With the stack empty it reaches the widget that lies there.
    f.host.Press(SysPoint{220, 220});
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[0].widget, 0xAD920);
    EXPECT_EQ(Events()[0].type, IEvent::kMouseDrag);
    EXPECT_EQ(Events()[0].local, PMPoint(120, 120));
    EXPECT_EQ(Events()[1].widget, 0xAD920);
    // The window's corner is (100, 100), so the global point (10, 10) turns negative instead of
    // being cut off at the edge.
    EXPECT_EQ(Events()[1].local, PMPoint(-90, -90)) << "outside the window, still converted";
    EXPECT_EQ(Events()[2].widget, 0xAD921);
}

TEST(EventsTest, KindsModifiersWheelAndKeysReachTheHandler) {
    Fixture f;
    IPMUnknown *w = f.host.NewWindow(PMRect(100, 100, 400, 400));
    f.Add(w, kHandlerWidget, 0xAD930, PMRect(0, 0, 300, 300));
    const SysPoint at{150, 160};
    // A double click arrives as one event of its own kind, without a press or release beside it.
    EXPECT_EQ(f.host.DoubleClick(at, IEvent::kShift), 1);
    // Sends a press and a release. The handler refuses the release, and the answer is still 1.
    EXPECT_EQ(f.host.RightClick(at, IEvent::kControl), 1);
    EXPECT_EQ(f.host.Wheel(at, -3, true, IEvent::kAlt), 1);
    EXPECT_EQ(f.host.Wheel(at, 2), 1);
    EXPECT_EQ(f.host.Key(at, u'x', IEvent::kShift | IEvent::kControl), 1);
    // One double click, two events for the right click, two turns of the wheel and one key.
    ASSERT_EQ(Events().size(), 6u);
    EXPECT_EQ(Events()[0].type, IEvent::kDoubleClick);
    EXPECT_EQ(Events()[0].modifiers, 0x10);
    EXPECT_EQ(Events()[1].type, IEvent::kRButtonDn);
    EXPECT_EQ(Events()[2].type, IEvent::kRButtonUp);
    EXPECT_EQ(Events()[2].modifiers, 0x20);
    EXPECT_EQ(Events()[3].type, IEvent::kMouseWheel);
    EXPECT_EQ(Events()[3].wheel, -3);
    EXPECT_EQ(Events()[3].doNotDivide, 1);
    EXPECT_EQ(Events()[3].modifiers, 0x40);
    EXPECT_EQ(Events()[4].doNotDivide, 0);
    EXPECT_EQ(Events()[5].key, u'x');
    // Modifiers are bits that add up: shift 0x10 and control 0x20 give 0x30.
    EXPECT_EQ(Events()[5].modifiers, 0x30);
    EXPECT_EQ(Events()[5].local, PMPoint(50, 60));
}

TEST(WidgetsTest, ScrollCounterClampsAndNotifiesOnlyARealChange) {
    Fixture f;
    IPMUnknown *w = f.host.NewWindow(PMRect(100, 100, 400, 400));
    IControlView *bar = f.Add(w, hostid::kClass_614, 0xAD940, PMRect(0, 0, 15, 100));
    InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
    ASSERT_TRUE(counter);
    // Empties the notification log, so the final comparison sees what this test causes and nothing
    // earlier.
    f.host.UI().TakeLog();
    // Limited to the maximum of 0, the value does not change, so even with notification asked for
    // nothing is sent.
    counter->SetValue(5, 1, 1);
    EXPECT_EQ(counter->GetValue(), 0) << "the maximum starts at 0";
    counter->SetMaximum(20);
    counter->SetValue(5, 1, 1);
    // Sets the value that is already there, which is no change and sends nothing.
    counter->SetValue(5, 1, 1);
    // Limited to 20. This is a real change, but the last argument turns the notification off.
    counter->SetValue(30, 1, 0);
    EXPECT_EQ(counter->GetValue(), 20);
    // Lowering the maximum pulls the value down from 20 to 10 without a notification. That leaves
    // the first change to 5 as the single entry in the log.
    counter->SetMaximum(10);
    EXPECT_EQ(counter->GetValue(), 10);
    EXPECT_EQ(f.host.UI().TakeLog(), (std::vector<hostsim::Notification>{{0xAD940, 0x76A, 0x60E}}));
}

TEST(WidgetsTest, WidgetsByClassCarryTheirSettingsAndADroppedInterfaceIsMissing) {
    Fixture f;
    IPMUnknown *w = f.host.NewWindow(PMRect(100, 100, 400, 400));
    // The empty frame makes the later move easy to read: at (5, 5) it becomes 5 5 5 5.
    IControlView *text = f.Add(w, hostid::kClass_681, 0xAD950, PMRect());
    InterfacePtr<IStaticTextAttributes> attributes(text, IStaticTextAttributes::kDefaultIID);
    InterfacePtr<IStaticTextStyle> style(text, IStaticTextStyle::kDefaultIID);
    ASSERT_TRUE(attributes && style);
    attributes->SetAlignment(5);
    style->SetStyle(0x101);
    EXPECT_EQ(style->GetStyle(), 0x101);

    // Clears the entries from adding the widget. Disabling then logs one entry and moving logs
    // two, the old frame and the new one.
    f.host.Drawing().TakeInvalidations();
    text->Disable(1);
    EXPECT_FALSE(text->IsEnabled());
    text->MoveTo(PMPoint(5, 5), 1);
    EXPECT_EQ(f.host.Drawing().TakeInvalidations(),
              (std::vector<hostsim::ui::Invalidation>{
                  {0xAD950, PMRect()}, {0xAD950, PMRect()}, {0xAD950, PMRect(5, 5, 5, 5)}}))
        << "disabled, then moved from where it was to where it is";

    // A panel class of a plug-in may carry the host's boolean.
    f.host.Host().Classes().Apply({true, hostid::kClass_7F0021, "", {{hostid::kInterface_1003, hostid::kImpl_7F010A}}},
                                  0);
    IControlView *panel = f.Add(w, hostid::kClass_7F0021, 0xAD952, PMRect());
    InterfacePtr<IBooleanValue> flag(panel, hostid::kInterface_1003);
    ASSERT_TRUE(flag);
    // The flag starts at 0 on a new widget, so the read after setting it shows a stored value.
    EXPECT_EQ(flag->Get(), 0);
    flag->Set(1);
    EXPECT_EQ(flag->Get(), 1);

    // Done before the scroll bar is made, so the new widget lacks the counter but keeps its other
    // interfaces, such as the subject.
    f.host.DropInterface(hostid::kClass_614, ICounterControlData::kDefaultIID);
    IControlView *bar = f.Add(w, hostid::kClass_614, 0xAD951, PMRect());
    EXPECT_FALSE(InterfacePtr<ICounterControlData>(bar, ICounterControlData::kDefaultIID));
    EXPECT_TRUE(InterfacePtr<ISubject>(bar, ISubject::kDefaultIID));

    std::string error;
    // Made directly and put in no window; the notification is counted on the widget itself and
    // needs none.
    InterfacePtr<IPMUnknown> split(hostsim::ui::MakeWidget(hostid::kClass_7F002B, "splitbar", error));
    InterfacePtr<ISplitterNotify> notify(split.get(), ISplitterNotify::kDefaultIID);
    ASSERT_TRUE(notify);
    notify->Notify();
    EXPECT_EQ(hostsim::ui::CountDragEnds(split.get()), 1);
    // A widget that is no splitter gives -1, which keeps it apart from a splitter with 0 drags.
    EXPECT_EQ(hostsim::ui::CountDragEnds(bar), -1);
}

TEST(ServicesTest, FontsColoursAndFixedStringMetrics) {
    Fixture f;
    InterfacePtr<IFontMgr> fonts(f.host.Session(), IFontMgr::kDefaultIID);
    InterfacePtr<IInterfaceColors> colours(f.host.Session(), IInterfaceColors::kDefaultIID);
    ASSERT_TRUE(fonts && colours);
    InterfacePtr<IPMFont> bold(fonts->QueryFont(PMString("Tahoma"), 2, 0x40000000, 0.7, 0));
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->GetStyle(), 2);
    EXPECT_EQ(bold->GetFontName(), PMString("Tahoma"));
    // An unknown family gives null and no substitute font.
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFont(PMString("Nowhere"), 0, 0x40000000, 0.7, 0)));

    // Values that no colour has, so an untouched output can be told from one that was written.
    double r = -1, g = -1, b = -1;
    colours->GetRGBColor(18, r, g, b);
    EXPECT_EQ(r, -1) << "an unknown colour leaves the out colour";
    colours->GetRGBColor(9, r, g, b);
    EXPECT_EQ(r, hostsim::ui::kInterfaceColors[9].red);

    const InterfaceFontInfo regular(PMString("Tahoma"), 10, 0), heavy(PMString("Tahoma"), 10, 1);
    // Widths are fixed for each character: 6 in the regular font and 7 in the heavy one, so four
    // characters give 24 and 28. The height is 12 for both.
    EXPECT_EQ(StringUtils::PMMeasureString(nullptr, PMString("abcd"), regular, 1), PMPoint(24, 12));
    EXPECT_EQ(StringUtils::PMMeasureString(nullptr, PMString("abcd"), heavy, 1), PMPoint(28, 12));
    struct Case {
        const char *text;
        double width;
        const char *result;
        bool16 shortened;
    } cases[] = {
        {"abcdef", 36, "abcdef", 0}, // fits exactly
        {"abcdef", 35.9, "ab...", 1}, {"abcdef", 24, "a...", 1},
        {"abcdef", 20, "...", 1}, // not even one character with the dots
        {"abcdef", 0, "...", 1},
    };
    for (const Case &c : cases) {
        // Starts at a value that is neither yes nor no, so the check also proves that the flag is
        // written when nothing was shortened.
        bool16 shortened = -1;
        // The three dots take 18 of the width at 6 each. For 35.9 two more characters fit, making
        // 30; for 24 one fits exactly; for 20 none does. At width 0 the dots are returned although
        // they do not fit.
        const PMString out = StringUtils::PMEllipsizeString(nullptr, c.width, PMString(c.text), regular, shortened, 1);
        EXPECT_EQ(out, PMString(c.result)) << c.width;
        EXPECT_EQ(shortened, c.shortened) << c.width;
    }
}

TEST(CairoTest, ReplayOfARecordingWritesAPngAndPaints) {
    hostsim::ui::RecordingPort rec;
    rec.setrgbcolor(1, 0, 0);
    rec.rectfill(PMRect(2, 2, 8, 8));
    // Entered as a raw operation: first the widget number 0, then the box 10 0 20 10, which is the
    // right half of the picture.
    rec.Add({"erase", {0, 10, 0, 20, 10}});
    hostsim::ui::CairoPort pixels(20, 10);
    hostsim::ui::Replay(rec.GetOps(), pixels);
    EXPECT_EQ(pixels.GetPixel(4, 4), 0xFFFF0000u);
    // A point that no operation touched shows that the picture starts out white and opaque.
    EXPECT_EQ(pixels.GetPixel(0, 0), 0xFFFFFFFFu);
    const uint32_t erased = pixels.GetPixel(15, 5);
    // The background grey is 0.95 of full, about 242, and the margin of 1 allows for rounding.
    EXPECT_NEAR(double(erased & 0xFF), 0.95 * 255, 1.0) << "erased in the background colour";
    EXPECT_EQ(erased >> 24, 0xFFu);

    testsupport::TempFolder folder;
    const std::string path = folder.Local("drawing.png");
    // Must succeed before the size is asked for, because file_size throws when the file is
    // missing.
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(rec.GetOps(), 20, 10, path));
    // A PNG signature alone is 8 bytes long, so a larger file holds something after it.
    EXPECT_GT(std::filesystem::file_size(path), 8u);
}

} // namespace DrawingTest
