/*
 * Builds a custom control panel at (10, 20, 110, 80) in the simulated host and checks its view
 * through two records: the drawing operations of a pass and the layout calls its grid provider
 * logged. The view keeps the size it last reported, so a plain draw stays quiet while a resize or
 * a post-create does not. Most tests share one fixture; the last registers its own create data
 * first, since the panel finds that through its class.
 */
#include "host/ui/custom/InCustomCtrlView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/custom/IInCreateData.h"
#include "tests/host/ui/custom/CustomControlHost.h"

namespace in_custom_ctrl_view_test {

using customcontrolhost::CustomControlHost;
using customcontrolhost::GridProvider;
using hostsim::ui::DrawOp;
using Lines = std::vector<std::string>;

class CustomViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.Build(PMRect(10, 20, 110, 80), true);
        grid = control.AreaProvider();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the grid
        // without checking it again.
        ASSERT_NE(grid, nullptr);
        grid->widths = {50};
        grid->heights = {20};
    }
    // Runs one draw pass and turns it into text. A blit is cut down to its bare name, so the
    // expected lines need not carry the arguments of the picture copy.
    Lines Draw() {
        Lines out;
        for (const DrawOp &op : control.Draw())
            out.push_back(op.name == "blit" ? "blit" : op.ToString());
        return out;
    }
    // The view reads this wish from a boolean on the panel itself, so it has to be set before the
    // draw that should show it.
    void SetStatusFrame(bool16 on) {
        InterfacePtr<IBooleanValue> flag(control.panel, IBooleanValue::kDefaultIID);
        ASSERT_TRUE(flag);
        flag->Set(on);
    }

    CustomControlHost control;
    GridProvider *grid = nullptr;
};

TEST_F(CustomViewTest, TheProviderHearsOfTheFrameOnceASizeAndOnEveryResize) {
    Draw();
    Draw();
    EXPECT_EQ(grid->Of("layout"), (Lines{"layout 10 20 110 80"}));
    // The frame is already 100 by 60, yet the provider hears of it again: a resize reports without
    // comparing sizes. The next one gives 10 + 120 = 130 as the right side, and the draw after it
    // adds nothing.
    control.panel->Resize(PMPoint(100, 60), 0);
    control.panel->Resize(PMPoint(120, 60), 0);
    Draw();
    EXPECT_EQ(grid->Of("layout"), (Lines{"layout 10 20 110 80", "layout 10 20 110 80", "layout 10 20 130 80"}));
}

TEST_F(CustomViewTest, ShowingAndHidingReachesTheChildrenThatAreThere) {
    control.panel->Show(0);
    InterfacePtr<IPanelControlData> children(control.panel, IPanelControlData::kDefaultIID);
    for (WidgetID id : {0xAD003, 0xAD001, 0xAD00C})
        EXPECT_FALSE(children->FindWidget(id, 1)->IsVisible(0)) << id;
    control.panel->Show(1);
    for (WidgetID id : {0xAD003, 0xAD001, 0xAD00C})
        EXPECT_TRUE(children->FindWidget(id, 1)->IsVisible(0)) << id;
    control.panel->Hide();
    EXPECT_FALSE(control.panel->IsVisible(0));
    for (WidgetID id : {0xAD003, 0xAD001, 0xAD00C})
        EXPECT_FALSE(children->FindWidget(id, 1)->IsVisible(0)) << id;
}

TEST_F(CustomViewTest, TheStatusFrameClosesTheBottomSixteenUnitsWhenAskedFor) {
    SetStatusFrame(1);
    const Lines ops = Draw();
    // The expected frame is an open one: down the left side, along the bottom and up the right,
    // with no top line. It starts at 80 - 16 = 64 and its right side is drawn at 110 - 1 = 109,
    // inside the panel.
    const auto &c = hostsim::ui::kInterfaceColors[10];
    const Lines frame{"gsave",         "transform 1 0 0 1 0 0",
                      "stroke",        DrawOp{"setrgbcolor", {c.red, c.green, c.blue}}.ToString(),
                      "moveto 10 64",  "lineto 10 80",
                      "lineto 109 80", "lineto 109 64",
                      "stroke",        "grestore"};
    auto at = std::search(ops.begin(), ops.end(), frame.begin(), frame.end());
    ASSERT_NE(at, ops.end()) << ::testing::PrintToString(ops);
    // The children first (the area's picture, the bar, the status text), then the status text again.
    EXPECT_LT(std::find(ops.begin(), ops.end(), "blit") - ops.begin(), at - ops.begin());
    EXPECT_EQ(ops.back(), "widget 708620 10 20 10 20");
}

TEST_F(CustomViewTest, WithoutTheStatusFrameTheStatusTextIsStillRedrawn) {
    SetStatusFrame(0);
    const Lines ops = Draw();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "moveto 10 64"), 0);
    // One of the two comes from drawing the children, the other from the redraw that follows them.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "widget 708620 10 20 10 20"), 2);
}

// The create data of a panel: counts how often it was asked to build the widgets.
class CountingCreateData : public CPMUnknown<IInCreateData> {
public:
    using CPMUnknown<IInCreateData>::CPMUnknown;
    int32_t CreateWidgets() override {
        ++calls;
        return 0;
    }
    // Static because the host makes the object through its factory and the test never holds it.
    // The test sets it back to 0 before use, as the count outlives a single run.
    static inline int32_t calls = 0;
};

TEST(CustomViewCreateTest, PostCreateBuildsTheWidgetsThroughTheCreateData) {
    CustomControlHost control;
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    ASSERT_TRUE(rt.Implementations().Add(
        MakeFactoryRecord<CountingCreateData, IInCreateData>(0xAD7E4, "CountingCreateData"), IxPlugin::PluginId));
    // Adds the interface to the existing panel class. This comes before Build, so the panel is
    // made from the class with the create data in it.
    hostsim::ClassEdit edit;
    edit.addIn = true;
    edit.cls = customcontrolhost::kPanelClass;
    edit.interfaces = {{IInCreateData::kDefaultIID, 0xAD7E4}};
    rt.Classes().Apply(edit, IxPlugin::PluginId);
    CountingCreateData::calls = 0;
    control.Build(PMRect(10, 20, 110, 80));
    control.panel->DoPostCreate();
    EXPECT_EQ(CountingCreateData::calls, 1);
    // The stored size starts again: the next draw tells the provider the frame.
    control.Draw();
    control.panel->DoPostCreate();
    control.Draw();
    EXPECT_EQ(control.AreaProvider()->Of("layout").size(), 2u);
}

} // namespace in_custom_ctrl_view_test
