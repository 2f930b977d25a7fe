// A custom control of a plug-in on the headless host: the plug-in's dialog with a control panel and
// its drawing area, made from the plug-in's view resource, drawn by the host's update pass.

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "host/ui/custom/IInCreateData.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace host_custom_control_test {

using hostsim::ui::DrawOp;
using Lines = std::vector<std::string>;

Lines Texts(const std::vector<DrawOp> &ops) {
    Lines out;
    for (const DrawOp &op : ops)
        out.push_back(op.ToString());
    return out;
}

class HostCustomControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.LoadPlugIn(HOST_CUSTOM_PLUGIN), "");
        window = host.OpenDialog(0xAD200, 20201);
        ASSERT_NE(window, nullptr) << ::testing::PrintToString(host.UIErrors());
        // The update pass and the recording know the dialog's window while the test runs: the
        // object at the top of the control's parents.
        IPMUnknown *top = host.Widget(0xAD7E3);
        for (IPMUnknown *up = top; up;) {
            top = up;
            InterfacePtr<IWidgetParent> link(up, IWidgetParent::kDefaultIID);
            up = link ? link->GetParent() : nullptr;
        }
        screen = top;
        host.Drawing().AddWindow(screen);
    }
    void TearDown() override {
        if (screen)
            host.Drawing().RemoveWindow(screen);
        if (window && window->IsOpen())
            window->Close();
    }
    // The one blit of the control's drawing area, its offscreen recording.
    Lines DrawnArea() {
        host.Drawing().DrawWidget(host.Widget(0xAD7E3), SysRect{});
        Lines nested;
        int32_t blits = 0;
        const std::vector<DrawOp> all = host.TakeDrawing(screen);
        for (const DrawOp &op : all) {
            if (op.name == "blit") {
                ++blits;
                nested = Texts(op.nested);
            }
        }
        EXPECT_EQ(blits, 1) << ::testing::PrintToString(Texts(all));
        return nested;
    }

    testsupport::HostDriver host;
    IWindow *window = nullptr;
    IPMUnknown *screen = nullptr;
};

TEST_F(HostCustomControlTest, ThePlugInsGridIsDrawnOffscreenAndFramed) {
    const Lines ops = DrawnArea();
    ASSERT_FALSE(ops.empty());
    const auto has = [&](const std::string &line) { return std::find(ops.begin(), ops.end(), line) != ops.end(); };
    // The header's first title in bold, left-aligned in its cell at the control's place in the
    // window; the sort marker right after it.
    EXPECT_TRUE(has("selectfont 2 10 \"Tahoma\"")) << ::testing::PrintToString(ops);
    auto title = std::find(ops.begin(), ops.end(), "show 10 40 3 1 0 0 \"H00\"");
    ASSERT_NE(title, ops.end());
    EXPECT_EQ(Lines(title + 1, title + 8), (Lines{"selectfont 0 10 \"Tahoma\"", "newpath", "moveto 50 29",
                                                  "lineto 58 29", "lineto 54 25", "lineto 50 29", "fill"}));
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string &s) { return s.rfind("show ", 0) == 0; }), 12);
    // The striped row and the sort marker.
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string &s) { return s.rfind("rectfill ", 0) == 0; }),
              3);
    // The border around the area, its right and bottom sides one unit inside.
    const auto &c = hostsim::ui::kInterfaceColors[9];
    const std::string borderColor = DrawOp{"setrgbcolor", {c.red, c.green, c.blue}}.ToString();
    ASSERT_GE(ops.size(), 11u);
    EXPECT_EQ(Lines(ops.end() - 11, ops.end()),
              (Lines{borderColor, "moveto 10 20", "lineto 160 20", "moveto 10 120", "lineto 10 20", "moveto 159 20",
                     "lineto 159 119", "moveto 10 119", "lineto 159 119", "stroke", "grestore"}));
}

// The system's drawing area, bars and status text, made by the panel's create data, in a palette's
// window at (100, 50) on the screen; the panel sits at (10, 20) in it.
class PaletteCustomControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.LoadPlugIn(HOST_CUSTOM_PLUGIN), "");
        window = host.NewWindow(PMRect(100, 50, 500, 350));
        ASSERT_NE(window, nullptr);
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0xAD7E4, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(window, IPanelControlData::kDefaultIID);
        ASSERT_TRUE(view && children);
        view->Init(0xAD7E5, PMRect(10, 20, 170, 140), 0);
        children->AddWidget(view.get(), -1, 0);
        panel = view.get();
        InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create);
        created = create->CreateWidgets();
        area = Child(0xAD003);
        for (ClassID c : {ClassID(0xAD00E), ClassID(0x614), ClassID(0x681)}) { IPMUnknown *o = CreateObject(c, IControlView::kDefaultIID); std::printf("class %x %p\n", unsigned(c), (void*)o); if (o) o->Release(); }
        std::printf("created %d errors %s\n", created, ::testing::PrintToString(host.UIErrors()).c_str());
        ASSERT_NE(area, nullptr);
        // What a concrete provider does when it takes over: link the area's generic provider.
        // The provider's type lives in the plug-in, which links it.
        auto link = Export<int32_t (*)(IPMUnknown *)>("CustomTestLinkArea");
        ASSERT_NE(link, nullptr);
        ASSERT_EQ(link(area), 1);
    }
    IControlView *Child(WidgetID id) {
        InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
        return children ? children->FindWidget(id, 9999) : nullptr;
    }
    static SysPoint At(double x, double y) { return SysPoint{int32_t(x), int32_t(y)}; }
    template <class F> static F Export(const char *name) {
        void *handle = dlopen(HOST_CUSTOM_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
        auto f = handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
        if (handle)
            dlclose(handle);
        return f;
    }
    std::string Offers() {
        auto take = Export<const char *(*)()>("CustomTestTakeOffers");
        return take ? take() : "no export";
    }

    testsupport::HostDriver host;
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
    IControlView *area = nullptr;
    int32_t created = -1;
};

TEST_F(PaletteCustomControlTest, TheCreateDataLaysOutTheSystemsWidgets) {
    EXPECT_EQ(created, 0);
    struct Case {
        WidgetID id;
        PMRect frame;
    };
    for (const Case &c : {Case{0xAD003, PMRect(10, 20, 170, 140)}, Case{0xAD001, PMRect(10, 130, 160, 140)},
                          Case{0xAD002, PMRect(160, 20, 170, 130)}, Case{0xAD00C, PMRect(0, 0, 0, 0)}}) {
        IControlView *w = Child(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        const PMRect f = w->GetFrame();
        EXPECT_NEAR(f.Left(), c.frame.Left(), 1e-8) << c.id;
        EXPECT_NEAR(f.Top(), c.frame.Top(), 1e-8) << c.id;
        EXPECT_NEAR(f.Right(), c.frame.Right(), 1e-8) << c.id;
        EXPECT_NEAR(f.Bottom(), c.frame.Bottom(), 1e-8) << c.id;
    }
    InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
    EXPECT_EQ(create->CreateWidgets(), 0) << "nothing left to make";
}

TEST_F(PaletteCustomControlTest, ProbeDrawing) {
    host.Drawing().DrawWidget(panel, SysRect{});
    const std::vector<DrawOp> all = host.TakeDrawing(window);
    for (const std::string &l : Texts(all))
        std::printf("OP %s\n", l.c_str());
    for (const DrawOp &op : all)
        for (const std::string &l : Texts(op.nested))
            std::printf("NESTED %s\n", l.c_str());
    testsupport::TempFolder folder;
    const std::string png = folder.Path() + "/control.png";
    EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(all, 400, 300, png));
    std::ifstream in(png, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
}

TEST_F(PaletteCustomControlTest, ProbeEvents) {
    // The area's origin on the screen: window 100,50 + panel 10,20 + area 10,20.
    (void)host.Press(At(120 + 25, 90 + 30));
    std::printf("PRESS\n%s", Offers().c_str());
    (void)host.Drag(At(120 + 75, 90 + 30));
    std::printf("DRAG\n%s", Offers().c_str());
    (void)host.Release(At(120 + 75, 90 + 30));
    (void)host.Wheel(At(120 + 50, 90 + 10), -120);
    std::printf("WHEEL\n%s", Offers().c_str());
}

} // namespace host_custom_control_test
