// The element-layout editor's distribution tab on widgets of the headless host: the stored bits
// shown as they are, the options offered by category, and each click keeping "repeat" and
// "across pages" apart and "shrink" only with "across pages", other bits left alone.
#include "datamodel/rkpData.h"
#include "host/core/IxWindowImpl.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "modules/raster/rkp/PalRkpDistribution.h"
#include "tests/host/ui/controls/ControlsHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pal_rkp_distribution_test {

using controlshost::ControlsHost;
using Tab = PalRkpDistribution;
constexpr int32_t kRepeat = 0x8000, kAcross = 0x10000, kShrink = 0x20000, kBasicBits = 0x0005;
constexpr int16_t kText = 1, kAsset = 3;

class PalRkpDistributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        int32_t top = 0;
        for (int32_t id :
             {view_pal_rkp_distribution::kRepeatOnEveryPage,
              view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages, view_pal_rkp_distribution::kShrink}) {
            ASSERT_NE(ui.Add(controlshost::kCheckBox, id, PMRect(0, top, 200, top + 20)), nullptr);
            top += 22;
        }
        tab = std::make_unique<Tab>([this] { ++revalidations; });
        ui.ShowPage(*tab, 3);
    }
    void TearDown() override {
        ControlsHost::HidePage(tab.get());
        tab.reset();
    }
    IxCheckBox *Box(int32_t id) { return static_cast<IxCheckBox *>(tab->GetControlManager().FindControl(id)); }
    // The user toggles the box: its new state, then the page's event.
    void Click(int32_t id) {
        Box(id)->SetChecked(Box(id)->IsChecked() ? 0 : 1);
        tab->OnControlEvent(id, 1);
    }
    std::vector<int32_t> Checked() {
        return {Box(view_pal_rkp_distribution::kRepeatOnEveryPage)->IsChecked(),
                Box(view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages)->IsChecked(),
                Box(view_pal_rkp_distribution::kShrink)->IsChecked()};
    }

    ControlsHost ui;
    std::unique_ptr<Tab> tab;
    rkpData row;
    int32_t revalidations = 0;
};

TEST_F(PalRkpDistributionTest, ATextComponentsClicksKeepTheOptionsApartAndLeaveTheOtherBits) {
    row.rkpflgi = kBasicBits | kAcross | kShrink;
    tab->SetComponent(&row, kText);
    EXPECT_EQ(Checked(), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_TRUE(Box(view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages)->IsVisible());
    EXPECT_TRUE(Box(view_pal_rkp_distribution::kShrink)->IsEnabled());

    const struct {
        int32_t click;
        int32_t flags;
        std::vector<int32_t> checked;
    } steps[] = {
        {view_pal_rkp_distribution::kRepeatOnEveryPage,
         kBasicBits | kRepeat,
         {1, 0, 0}},                                                           // repeat clears across and shrink
        {view_pal_rkp_distribution::kShrink, kBasicBits | kRepeat, {1, 0, 0}}, // shrink needs across
        {view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages,
         kBasicBits | kAcross,
         {0, 1, 0}}, // across clears repeat
        {view_pal_rkp_distribution::kShrink, kBasicBits | kAcross | kShrink, {0, 1, 1}},
        {view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages,
         kBasicBits,
         {0, 0, 0}}, // across off takes shrink with it
    };
    int32_t clicks = 0;
    for (const auto &s : steps) {
        Click(s.click);
        ++clicks;
        EXPECT_EQ(row.rkpflgi, s.flags) << "step " << clicks;
        EXPECT_EQ(Checked(), s.checked) << "step " << clicks;
    }
    EXPECT_EQ(revalidations, clicks) << "the editor checks OK after every click";
}

TEST_F(PalRkpDistributionTest, AnAssetShowsOnlyRepeatAndAStoredRowThatBreaksTheRulesIsShownAsItIs) {
    row.rkpflgi = kRepeat | kAcross | kShrink;
    tab->SetComponent(&row, kAsset);
    EXPECT_TRUE(Box(view_pal_rkp_distribution::kRepeatOnEveryPage)->IsVisible());
    EXPECT_FALSE(Box(view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages)->IsVisible());
    EXPECT_FALSE(Box(view_pal_rkp_distribution::kShrink)->IsVisible());
    EXPECT_EQ(row.rkpflgi, kRepeat | kAcross | kShrink) << "showing changes no bit";
    // Unchecking repeat keeps the hidden bits.
    Click(view_pal_rkp_distribution::kRepeatOnEveryPage);
    EXPECT_EQ(row.rkpflgi, kAcross | kShrink);

    // A text component with repeat and across both stored shows both until one is clicked.
    row.rkpflgi = kRepeat | kAcross;
    tab->SetComponent(&row, kText);
    EXPECT_EQ(Checked(), (std::vector<int32_t>{1, 1, 0}));
    Click(view_pal_rkp_distribution::kRepeatOnEveryPage);
    EXPECT_EQ(row.rkpflgi, kAcross);
    EXPECT_EQ(Checked(), (std::vector<int32_t>{0, 1, 0}));
}

} // namespace pal_rkp_distribution_test
