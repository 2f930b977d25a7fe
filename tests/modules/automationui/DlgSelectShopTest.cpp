// The shop selection on the headless host over a copy of the demo database, opened by the jobs
// module's shop command: the shops of the project type by their kind, a shop with a variant type
// named with it, OK only with a shop and a setting, and one shop-export row per chosen shop.
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxWindowManager.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/DlgSelectShop.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dlg_select_shop_test {

class DlgSelectShopTest : public automatuisession::JobsSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        StartModules(Engine::kNone);
        AddJobViews();
    }
    static DlgSelectShop *Dialog() {
        IxWindowManager *windows = IxWindowManager::Get();
        return windows ? dynamic_cast<DlgSelectShop *>(windows->FindWindow(DlgSelectShop::kWindowId)) : nullptr;
    }
};

TEST_F(DlgSelectShopTest, TheChosenShopsGetOneExportRowEachWithTheChosenSetting) {
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9310, 'Mobile export', 31, '', 0, 0, 0, 0, '', '', '', "
        "'', 0, '', '')");
    std::vector<std::u16string> listed;
    bool okWithoutShop = true, okWithShops = false;
    ui.Step([&](IWindow *window) {
        DlgSelectShop *dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        listed = selectionuser::Rows(window, view_select_shop::kShops);
        okWithoutShop = uidialoghost::Enabled(window, uitesthooks::kOk);
        InterfacePtr<IInListBoxDataProvider> list = selectionuser::ListOf(window, view_select_shop::kShops);
        ASSERT_TRUE(list);
        for (int32_t row = 0; row < static_cast<int32_t>(listed.size()); ++row)
            list->SelectRow(row, 0, 1, 1);
        dialog->UpdateControls();
        okWithShops = uidialoghost::Enabled(window, uitesthooks::kOk);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(jobs->CreateShopJobs(), 0) << log.All();
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(std::find(listed.begin(), listed.end(), u"Web shop"), listed.end()) << "a shop of every project type";
    EXPECT_EQ(std::find(listed.begin(), listed.end(), u"Regional shop"), listed.end())
        << "bound to another project type";
    EXPECT_FALSE(okWithoutShop);
    EXPECT_TRUE(okWithShops);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 31 AND aqujsekeyi = 9310 AND aqutf1c = 'EDITOR'"),
              std::to_string(listed.size()));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 31 AND aqulf1i = 80 AND aqulf2i = 0"), "1");
}

TEST_F(DlgSelectShopTest, WithoutAShopExportSettingOkStaysOff) {
    bool ok = true;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IInListBoxDataProvider> list = selectionuser::ListOf(window, view_select_shop::kShops);
        ASSERT_TRUE(list);
        list->SelectRow(0, 0, 1, 1);
        Dialog()->UpdateControls();
        ok = uidialoghost::Enabled(window, uitesthooks::kOk);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(jobs->CreateShopJobs(), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0");
}

} // namespace dlg_select_shop_test
