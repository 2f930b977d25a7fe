// The asset hierarchy editor on the demo database, opened from nothing but the pictures modules:
// both trees show the top-level asset folders, Move follows the two selections, a folder moved
// with it reaches the hierarchy table at once and is shown selected in its new place, and Move to
// top level takes it back out; a hierarchy that cannot be read is shown and closes the dialog.
#include "modules/picturesui/dialogs/DlgEditImageTree.h"
#include "modules/picturesui/dialogs/ImageTreeEditorViews.h"

#include "host/document/startup/InLibServiceData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/pictures/ModPict.h"
#include "modules/picturesui/ModPictUI.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dlg_edit_image_tree_test {

using vesk::modPict::DlgEditImageTree;

IxModuleManager *g_modules = nullptr;
// The host's session services, with the test's module manager.
IxSessionData Session() {
    IxSessionData data = InLibSessionData();
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The logged-in application whose picture connector is the test's standard one.
class ConnectorApp : public uidialoghost::TestApp {
public:
    CiPicConnector *GetPictureConnector() override { return connector; }
    int32_t IsLoggedIn() override { return 1; }
    CiPicConnector *connector = nullptr;
};

constexpr WidgetID kLeft = 0xAD516, kRight = 0xAD517, kMove = 0xAD518, kToTop = 0xAD51E, kClose = 0x602;
constexpr int32_t kShoes = 15300101, kAutumn = 15300103;

class DlgEditImageTreeTest : public picturetest::ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Two top-level asset folders, the shoes with a summer folder in them.
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(15300101, 0, 0, 'Shoes', 0, 4, 15, 0), (15300102, 0, 15300101, 'Summer', 0, 4, 15, 0), "
            "(15300103, 0, 0, 'Autumn', 0, 4, 15, 0)");
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        ui.app.factory = &factory;
        ui.app.connector = connector.get();
        g_modules = &modules;
        auto *pictures = new ModPict; // the module manager owns both
        pictures->SetApp(&ui.app);
        pictures->ApplyImageSettings(picturesConfig);
        ASSERT_EQ(pictures->GetConnector(), connector.get());
        auto *module = new ModPictUI;
        module->SetApp(&ui.app);
        uitesthooks::Alerts().clear();
    }
    void TearDown() override {
        g_modules = nullptr;
        ConnectorSession::TearDown();
    }
    int32_t ParentOf(int32_t folder) {
        const std::string parent =
            Text("SELECT coalesce(hirhirkeyi, 0) FROM hir WHERE hirkeyi = " + std::to_string(folder));
        EXPECT_FALSE(parent.empty()) << "folder " << folder << " is gone";
        return parent.empty() ? -1 : std::stoi(parent);
    }

    picturestest::MemoryConfig picturesConfig;
    uidialoghost::AppDialogHostOf<ConnectorApp> ui{std::initializer_list<const char *>{ImageTreeEditorViewResources()}};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    IxModuleManager modules;
};

TEST_F(DlgEditImageTreeTest, MoveFollowsBothSelectionsAndAMovedFolderIsSavedAtOnce) {
    std::vector<std::string> left, right;
    bool moveWithoutTarget = true, moveOntoItself = true, moveOntoOther = false;
    int32_t movedInto = 0;
    bool toTopAfterRight = true;
    std::vector<std::string> leftAfterMove;
    ui.Step([&](IWindow *window) {
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, kLeft))
            left.push_back(psys::Utf16ToUtf8(text));
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, kRight))
            right.push_back(psys::Utf16ToUtf8(text));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kLeft, u"Autumn"));
        moveWithoutTarget = uidialoghost::Enabled(window, kMove);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kRight, u"Autumn"));
        moveOntoItself = uidialoghost::Enabled(window, kMove);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kRight, u"Shoes"));
        moveOntoOther = uidialoghost::Enabled(window, kMove);
        hostsim::user::Click(window, kMove);
        movedInto = ParentOf(kAutumn);
        // The moved folder is shown selected under its new parent; clicked there last, it goes
        // back to the top level.
        toTopAfterRight = uidialoghost::Enabled(window, kToTop);
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, kLeft))
            leftAfterMove.push_back(psys::Utf16ToUtf8(text));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kLeft, u"Shoes"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, kLeft, u"Autumn"));
        hostsim::user::Click(window, kToTop);
        hostsim::user::Click(window, kClose);
    });
    DlgEditImageTree dialog(ui.app);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    for (const std::vector<std::string> *tree : {&left, &right}) {
        EXPECT_NE(std::find(tree->begin(), tree->end(), "Shoes"), tree->end()) << ::testing::PrintToString(*tree);
        EXPECT_NE(std::find(tree->begin(), tree->end(), "Autumn"), tree->end()) << ::testing::PrintToString(*tree);
    }
    EXPECT_FALSE(moveWithoutTarget) << "no folder chosen on the right";
    EXPECT_FALSE(moveOntoItself) << "the folder onto itself";
    EXPECT_TRUE(moveOntoOther);
    EXPECT_EQ(movedInto, kShoes);
    EXPECT_NE(std::find(leftAfterMove.begin(), leftAfterMove.end(), "Autumn"), leftAfterMove.end())
        << ::testing::PrintToString(leftAfterMove);
    EXPECT_FALSE(toTopAfterRight) << "the right tree was clicked last";
    EXPECT_EQ(ParentOf(kAutumn), 0);
    EXPECT_EQ(ParentOf(kShoes), 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The first build of the trees reads the hierarchy; when that read fails its error is shown and
// the dialog ends without the user doing anything.
TEST_F(DlgEditImageTreeTest, AHierarchyThatCannotBeReadIsShownAndEndsTheDialog) {
    Sql("ALTER TABLE hir RENAME TO hir_gone");
    // No step is queued: a dialog left open is reported by the host.
    DlgEditImageTree dialog(ui.app);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    Sql("ALTER TABLE hir_gone RENAME TO hir");
    for (const std::string &error : hostsim::HostUI::Get().GetErrors())
        EXPECT_EQ(error.find("still open"), std::string::npos) << error;
    EXPECT_NE(dialog.GetResult(), dialog.GetOkButtonId());
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u) << ::testing::PrintToString(uitesthooks::Alerts());
    EXPECT_FALSE(uitesthooks::Alerts().front().empty());
}

} // namespace dlg_edit_image_tree_test
