// A palette's buttons laid out in rows by its configuration: hidden ones disabled, the visible
// ones placed with their spacing and indent, rows broken at the right limit.
#include <gtest/gtest.h>

#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_palette_utils_layout_test {

using controlshost::ControlsHost;

struct Placed {
    int32_t x, y;
    bool enabled;
    bool operator==(const Placed &) const = default;
};

void PrintTo(const Placed &p, std::ostream *os) {
    *os << "(" << p.x << "," << p.y << (p.enabled ? ")" : " off)");
}

struct Palette {
    Palette() {
        (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
        config = new IxPaletteConfig(ZTWString(u"Buttons"), 0, 10, 1, 1);
        EXPECT_EQ(set.AddPalette(config), 0);
    }
    // A button of the size at (300, 300), with its configuration id, spacing, indent and features.
    IxButton *Button(int32_t widget, int32_t width, int32_t height, int32_t id = -1, int32_t spacing = 0,
                     int32_t indent = 0, std::vector<int32_t> features = {}) {
        EXPECT_NE(ui.Add(controlshost::kButton, widget, PMRect(300, 300, 300 + width, 300 + height)), nullptr);
        auto *button = new IxButton(ui.dialog, widget, -1);
        ControlsHost::Connect(button);
        button->SetViewId(id);
        button->SetIndent(indent);
        button->GetImpl()->SetSpacing(spacing);
        for (int32_t f : features)
            (void)button->GetActionIds().Add(f);
        (void)ids.Add(widget);
        buttons.push_back(button);
        return button;
    }
    void Hide(int32_t id) { (void)config->GetControls().Add(new IxControlConfig(ZTWString(u"x"), 0, id, 0, 1)); }
    std::vector<Placed> Layout(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        EXPECT_EQ(InPaletteUIUtils::ApplyPaletteConfig(ui.dialog, ids, *config, left, top, right, bottom, extent[0],
                                                       extent[1], extent[2], extent[3]),
                  0);
        std::vector<Placed> out;
        for (IxButton *b : buttons) {
            int32_t x = 0, y = 0;
            b->GetPosition(x, y);
            out.push_back({x, y, b->IsEnabled() != 0});
        }
        return out;
    }
    ControlsHost ui;
    IxPaletteSetConfig set;
    IxPaletteConfig *config = nullptr;
    ZTKeyArr ids;
    std::vector<IxButton *> buttons;
    int32_t extent[4] = {-1, -1, -1, -1};
};

TEST(InPaletteUtilsLayoutTest, ButtonsFillARowAndTheNextStartsBelowIt) {
    Palette p;
    for (int32_t w : {0x100, 0x101, 0x102})
        p.Button(w, 80, 20);
    EXPECT_EQ(p.Layout(0, 0, 200, 1000), (std::vector<Placed>{{0, 0, true}, {80, 0, true}, {0, 20, true}}));
    EXPECT_EQ(std::vector<int32_t>(p.extent, p.extent + 4), (std::vector<int32_t>{0, 0, 160, 40}));
    // Where the control would not fit above the bottom limit, the row is not broken.
    EXPECT_EQ(p.Layout(0, 0, 200, 15), (std::vector<Placed>{{0, 0, true}, {80, 0, true}, {160, 0, true}}));
    EXPECT_EQ(p.extent[2], 240);
    EXPECT_EQ(p.extent[3], 20);
}

// A palette's button row through the framework: its rows within the width, and the controls
// below it start under the last row; hidden buttons take no place.
TEST(InPaletteUtilsLayoutTest, ThePaletteMenuSaysWhereTheControlsBelowItStart) {
    testsupport::ScopedSlot<IxPalleteUtilsHost> routines{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines};
    Palette p;
    for (int32_t w : {0x100, 0x101, 0x102})
        p.Button(w, 80, 20, w);
    int32_t controlsTop = -1, rowRight = -1;
    ASSERT_EQ(IxPalleteUtils::CreatePaletteMenu(p.ui.dialog, p.ids, *p.config, 200, controlsTop), 0);
    EXPECT_EQ(controlsTop, 40);
    ASSERT_EQ(IxPalleteUtils::CreatePaletteMenu(p.ui.dialog, p.ids, *p.config, 200, rowRight, controlsTop), 0);
    EXPECT_EQ(rowRight, 160) << "the widest row";
    EXPECT_EQ(controlsTop, 40);
    ASSERT_EQ(IxPalleteUtils::CreatePaletteMenu(p.ui.dialog, p.ids, *p.config, 300, controlsTop), 0);
    EXPECT_EQ(controlsTop, 20);
    ASSERT_EQ(IxPalleteUtils::CreatePaletteMenu(p.ui.dialog, p.ids, *p.config, 300, rowRight, controlsTop), 0);
    EXPECT_EQ(rowRight, 240);
    for (int32_t w : {0x100, 0x101, 0x102})
        p.Hide(w);
    ASSERT_EQ(IxPalleteUtils::CreatePaletteMenu(p.ui.dialog, p.ids, *p.config, 300, controlsTop), 0);
    EXPECT_EQ(controlsTop, 0);
    ASSERT_EQ(IxPalleteUtils::CreatePaletteMenu(p.ui.dialog, p.ids, *p.config, 300, rowRight, controlsTop), 0);
    EXPECT_EQ(rowRight, 0);
}

TEST(InPaletteUtilsLayoutTest, SpacingIndentHiddenControlsAndFeatures) {
    Palette p;
    p.Button(0x100, 30, 10, 20, 4);            // gap 4
    p.Button(0x101, 30, 10, 21, 0, 2);         // indent 2: 20 to the right
    p.Button(0x102, 30, 10, 22);               // hidden by the configuration
    p.Button(0x103, 30, 10, -1, 0, 0, {8});    // a feature the set lacks
    p.Button(0x104, 30, 10, -1, 0, 0, {9, 7}); // one it has
    (void)p.ids.Add(0x999);                    // no such control
    p.Hide(22);
    const std::vector<Placed> placed = p.Layout(5, 7, 400, 400);
    EXPECT_EQ(placed[0], (Placed{9, 7, true}));
    EXPECT_EQ(placed[1], (Placed{59, 7, true}));
    EXPECT_EQ(placed[2], (Placed{300, 300, false}));
    EXPECT_EQ(placed[3], (Placed{300, 300, false}));
    EXPECT_EQ(placed[4], (Placed{89, 7, true}));
    EXPECT_EQ(std::vector<int32_t>(p.extent, p.extent + 4), (std::vector<int32_t>{5, 7, 119, 21}));
}

TEST(InPaletteUtilsLayoutTest, ANewRowStartsAtTheLeftEdgePlusTheControlsGapAndIndent) {
    Palette q;
    q.Button(0x100, 60, 10);
    q.Button(0x101, 60, 10, -1, 3, 1);
    EXPECT_EQ(q.Layout(0, 0, 100, 100), (std::vector<Placed>{{0, 0, true}, {13, 13, true}}));
}

// What the set leaves out is hidden as well as disabled, and shown again once a set allows it; a
// control its window hid for its own reasons stays hidden whatever the set says.
TEST(InPaletteUtilsLayoutTest, TheSetHidesWhatItLeavesOutAndShowsOnlyWhatItHid) {
    Palette p;
    IxButton *action = p.Button(0x100, 30, 10, 22);
    IxButton *feature = p.Button(0x101, 30, 10, -1, 0, 0, {8});
    IxButton *own = p.Button(0x102, 30, 10, 23);
    own->Show(0);
    p.Hide(22);
    p.Hide(23);
    p.Layout(0, 0, 400, 400);
    EXPECT_FALSE(action->IsVisible());
    EXPECT_FALSE(feature->IsVisible());
    EXPECT_FALSE(own->IsVisible());

    // The same palette in a set that has the feature and shows both actions.
    IxPaletteConfig *hidden = p.config;
    p.config = new IxPaletteConfig(ZTWString(u"Buttons"), 0, 11, 1, 1);
    ASSERT_EQ(p.set.AddPalette(p.config), 0);
    ASSERT_EQ(p.set.GetFeatures().Add(ZTWString(u"Eight"), 8), 0);
    p.Layout(0, 0, 400, 400);
    EXPECT_TRUE(action->IsVisible() && action->IsEnabled());
    EXPECT_TRUE(feature->IsVisible() && feature->IsEnabled());
    EXPECT_FALSE(own->IsVisible()) << "the set did not hide it";
    EXPECT_EQ(p.extent[2], 90) << "all three take their place in the row";

    p.config = hidden;
    p.Layout(0, 0, 400, 400);
    EXPECT_FALSE(action->IsVisible());
    EXPECT_TRUE(feature->IsVisible()) << "the set has the feature now";
}

} // namespace in_palette_utils_layout_test
