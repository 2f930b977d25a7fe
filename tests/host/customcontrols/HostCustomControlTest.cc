// A custom control of a plug-in on the headless host: the plug-in's dialog with a control panel and
// its drawing area, made from the plug-in's view resource, drawn by the host's update pass.
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/HostDriver.h"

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
        // The plug-in stays mapped after the host unloads it: what its libraries' statics still
        // hold then is not reported as lost.
        static void *const kept = dlopen(HOST_CUSTOM_PLUGIN, RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr) << dlerror();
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

} // namespace host_custom_control_test
