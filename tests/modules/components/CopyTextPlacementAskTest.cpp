// The copy-text placement choices asked in the copy-text dialog of the headless host: OK gives
// every choice the dialog stored, Cancel gives those stored before and keeps the rest.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "modules/compcmds/CompCommandViews.h"
#include "modules/compcmds/DlgCreateCopyText.h"
#include "modules/compui/ModCompUI.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace copy_text_placement_ask_test {

using Choices = std::array<int32_t, IModCompUI::kCopyTextChoices>;

class CopyTextPlacementAskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
        host.AddViews(CompCommandViewResources());
    }
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }

    uidialoghost::UiDialogHost host;
    testsupport::TempFolder folder{"vesk-copy-text-ask"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
};

TEST_F(CopyTextPlacementAskTest, OkGivesTheStoredChoicesAndCancelOnlyThoseStoredBefore) {
    // Nothing stored: Cancel leaves every choice open, in the other section the INI was in.
    ini->m_section = ZTString("General");
    int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
    host.Step([](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    ASSERT_EQ(ModCompUI::AskCopyTextPlacement(ini.get(), 1, choices), 0);
    EXPECT_EQ((Choices{choices[0], choices[1], choices[2], choices[3], choices[4]}), (Choices{-1, -1, -1, -1, -1}));
    EXPECT_STREQ(ini->m_section.GetText(), "General");

    // Copying in all variants switched off (it takes placing with it), then OK: all five stored.
    host.Step([](IWindow *window) {
        uidialoghost::Click(window, view_create_copy_text::kCopyInAllVariants);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(ModCompUI::AskCopyTextPlacement(ini.get(), 1, choices), 0);
    EXPECT_EQ((Choices{choices[0], choices[1], choices[2], choices[3], choices[4]}), (Choices{0, 0, 1, 1, 1}));
    EXPECT_STREQ(ini->m_section.GetText(), "General");
}

} // namespace copy_text_placement_ask_test
