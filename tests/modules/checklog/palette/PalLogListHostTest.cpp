// The document-check palette on the headless host: the perspective in force shows or hides its
// three buttons, and the category row and the list start below the buttons it shows.
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/checklog/LogListViews.h"
#include "modules/checklog/ModLog.h"
#include "modules/checklog/PalLogList.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace pal_log_list_host_test {

using P = PalLogList;
// The buttons' items in the palette set: Configure, Refresh, Print.
constexpr int32_t kItems[] = {10176, 10177, 10178};

// The members are destroyed in reverse order of declaration, so the host in ui outlives the slot,
// the module and the palette. The entry pointer is borrowed from the app's palette set and is
// never deleted here.
class PalLogListHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        module.SetApp(&ui.app);
        ASSERT_EQ(module.CreatePalettes(), 0);
        // The host's window took the palette: the test deletes it before the host goes.
        palette.reset(module.GetPalette());
        ASSERT_NE(palette, nullptr);
        ASSERT_NE(palette->GetImpl(), nullptr);
        // The controls have to exist before the set is filled further down: the entry is built
        // from the open windows, and the last loop of this method expects to find all three
        // buttons in it.
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig made;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(made), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
        // The perspective in force: the palette's entry as the open windows give it.
        ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(ui.app.GetPaletteSetConfig()), 0);
        // This points into the app's own set and is no copy, so a SetVisible through it changes
        // the perspective that the next OnResize lays out by.
        entry = ui.app.GetPaletteSetConfig().FindPalette(P::kConfigId);
        ASSERT_NE(entry, nullptr) << "the palette is in the palette set under its number";
        for (const int32_t item : kItems)
            ASSERT_NE(entry->FindControl(item), nullptr) << item;
    }
    void TearDown() override { palette.reset(); }
    IControlView *View(WidgetID id) { return ui.host.PanelWidget(P::kWindowId, id); }
    // The buttons a user can press.
    std::vector<bool> Enabled() {
        // The answers come in the order Configure, Refresh, Print. A button without a view counts
        // as not enabled, so a missing one can't cause a null access.
        std::vector<bool> out;
        for (const int32_t id :
             {view_pal_log_list::kConfigureId, view_pal_log_list::kRefreshId, view_pal_log_list::kPrintId})
            out.push_back(View(id) && View(id)->IsEnabled());
        return out;
    }
    // A missing widget gives -1, here and in the two methods below, in place of a null access.
    double Left(WidgetID id) { return View(id) ? View(id)->GetFrame().Left() : -1.0; }
    double Top(WidgetID id) { return View(id) ? View(id)->GetFrame().Top() : -1.0; }
    double Bottom(WidgetID id) { return View(id) ? View(id)->GetFrame().Bottom() : -1.0; }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{LogListViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    ModLog module;
    std::unique_ptr<P> palette;
    IxPaletteConfig *entry = nullptr;
};

TEST_F(PalLogListHostTest, ThePerspectiveLaysOutTheButtonsItAllowsAndTheRowsFollowThem) {
    palette->OnResize(300, 240);
    // Both positions are taken while all three buttons are shown. The left edge of Refresh is kept
    // because Print has to land exactly there once Refresh is hidden.
    const double refreshAt = Left(view_pal_log_list::kRefreshId), printAt = Left(view_pal_log_list::kPrintId);
    EXPECT_LT(refreshAt, printAt);
    EXPECT_GT(Top(view_pal_log_list::kCategoryId), Bottom(view_pal_log_list::kPrintId))
        << "the category row below the buttons";
    EXPECT_GT(Top(view_pal_log_list::kListBoxId), Bottom(view_pal_log_list::kCategoryId))
        << "the list below the category row";
    EXPECT_EQ(Bottom(view_pal_log_list::kStatusId), 240) << "the status line at the bottom";
    EXPECT_EQ(View(view_pal_log_list::kCategoryId)->GetTag(), 3) << "the category popup's tag";
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false})) << "logged out the layout turns none on";

    // Index 1 is item 10177, Refresh. The call changes the configuration alone; the buttons move
    // when OnResize runs again, even though the size stays 300 by 240.
    entry->FindControl(kItems[1])->SetVisible(0);
    palette->OnResize(300, 240);
    EXPECT_EQ(Left(view_pal_log_list::kPrintId), refreshAt)
        << "Refresh left out by the perspective: Print takes its place";

    // Refresh is hidden already, and setting it to 0 again changes nothing, so the loop needs no
    // exception for it.
    for (const int32_t item : kItems)
        entry->FindControl(item)->SetVisible(0);
    palette->OnResize(300, 240);
    EXPECT_EQ(Top(view_pal_log_list::kCategoryId), 5) << "without buttons the category row moves to the top";
    EXPECT_GT(Top(view_pal_log_list::kListBoxId), Bottom(view_pal_log_list::kCategoryId));
}

} // namespace pal_log_list_host_test
