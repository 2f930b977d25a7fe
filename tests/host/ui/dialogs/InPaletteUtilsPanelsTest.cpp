// Panels of windows embedded in a dialog: made from their view resource inside the dialog's
// panel, bound to the window, their list widgets built.
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"

#include "ix/window/IxPallete.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace in_palette_utils_panels_test {

constexpr int32_t kDialogId = 0xAD100;
constexpr int32_t kPage = 0xAD4E0;
constexpr int32_t kList = 0xAD7F6;
constexpr int32_t kStranger = 0xAD4E7;

constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 400 300\n"
                                "  button 0x602 frame 300 270 380 290 text \"OK\"\n"
                                "view 20003\n"
                                "panel 0xAD4E0 class 0xAD003 frame 0 0 300 200\n"
                                "  panel 0xAD7F6 class 0xAD001 frame 10 20 210 180\n"
                                "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n";

class Dialog : public IxDialog {
public:
    Dialog() : IxDialog(kDialogId, 20001, -1, 0) {}
};

IControlView *PanelOf(const IxWindow &window) {
    InterfacePtr<IControlView> panel(window.GetImpl() ? window.GetImpl()->GetHostObject() : nullptr,
                                     IControlView::kDefaultIID);
    return panel.get();
}

class InPaletteUtilsPanelsTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(kViews); }
    dialoghost::DialogHost host;
};

TEST_F(InPaletteUtilsPanelsTest, APageOfAnOpenDialogGetsItsPanelInsideTheDialogsPanel) {
    Dialog dialog;
    // The page belongs to the dialog; the stranger to a window that is not there.
    auto page = std::make_unique<IxPallete>(kPage, 20003, kDialogId, 3, -1, -1);
    auto stranger = std::make_unique<IxPallete>(kStranger, 20003, 0xAD999, 3, -1, -1);
    ASSERT_NE(page->GetImpl(), nullptr);
    // Before the dialog is open its panel is not there: nothing is made.
    EXPECT_EQ(InPaletteUIUtils::CreateChildPanels(kDialogId), 0);
    EXPECT_EQ(page->GetImpl()->GetHostObject(), nullptr);
    bool checked = false;
    // Opening the dialog makes the panels of its pages.
    host.Step([&](IWindow *window) {
        EXPECT_EQ(InPaletteUIUtils::CreateWindowPanel(kStranger), 0);
        EXPECT_EQ(InPaletteUIUtils::CreateWindowPanel(0xAD998), 0);
        IControlView *panel = PanelOf(*page);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetWidgetID(), kPage);
        EXPECT_EQ(hostsim::ui::WidgetIdOf(hostsim::ui::ParentOf(panel)), static_cast<WidgetID>(kDialogId));
        EXPECT_EQ(stranger->GetImpl()->GetHostObject(), nullptr);
        // The list widget of the page built its own widgets.
        IControlView *list = hostsim::ui::FindInTree(panel, kList);
        ASSERT_NE(list, nullptr);
        InterfacePtr<IPanelControlData> listChildren(list, IPanelControlData::kDefaultIID);
        ASSERT_TRUE(listChildren);
        EXPECT_GT(listChildren->Length(), 0);
        checked = true;
        page->GetImpl()->SetHostObject(nullptr);
        dialoghost::Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(checked);
}

} // namespace in_palette_utils_panels_test
