// Adding attributes through the attribute selection in the headless host: the user opens the
// categories, selects the load under both of them and confirms; the article takes it once.
#include "modules/elementdata/DlgSelectAttribute.h"
#include "modules/elementdata/ElementDataViews.h"
#include "modules/elementdata/ModEleArtData.h"

#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "db/LongKeyObj.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxWindowManager.h"
#include "modules/elementdata/AttributeTreeCtrl.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dlg_select_attribute_test {

using namespace elementliststest;
using D = DlgSelectAttribute;

using elementdatatest::OkEnabled;

// The session supplies the demo database. On top of it, this fixture adds the attribute
// categories, hands the application to the module and makes a handle to the host document's root,
// which the module calls below take as their document.
class DlgSelectAttributeTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        // A fatal assertion in the base SetUp ends that function alone, so without this check the
        // SQL and the module would go on with a half-built session.
        if (HasFatalFailure())
            return;
        for (const char *sql : elementdatatest::kAttributeCategorySql)
            Sql(sql);
        module.SetApp(app.get());
        document = storagetest::StorageHost::Handle(HostDocument(), HostDocument()->GetRootUID());
    }

    elementdatatest::DialogHost ui;
    ModEleArtData module;
    IxUIDRef document;
};

TEST_F(DlgSelectAttributeTest, ALoadChosenUnderTwoCategoriesIsAddedOnce) {
    // The bench loses its load first, so that the tree offers it again.
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(aflKeyObj(kBench, kVariant, kLoad)), 0);
    // The delete and the count of 0 after it fix the starting point, so that the count of 1
    // further down can come from nothing but the dialog.
    ASSERT_EQ(module.DeleteAttributes(document, artKeyObj(kBench, kVariant), keys), 0) << log.All();
    ASSERT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200051"), "0");

    // The flags start as the opposite of what is expected, and the tree's tag starts at -1 instead
    // of 0. If the step never runs, the checks after the dialog fail instead of passing on
    // defaults.
    bool okAtFirst = true, okWithCategory = true, okWithLoads = false;
    std::vector<std::u16string> rows;
    int32_t okTag = -1, cancelTag = -1, treeTag = -1;
    // The step is handed over before AddAttributes opens the dialog and acts on the window while
    // that call is still running. It writes to the locals by reference, hence the expectations
    // come after the call.
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_attribute::kTree});
        okAtFirst = OkEnabled(window);
        okTag = dialoghost::TagOf(window, uitesthooks::kOk);
        cancelTag = dialoghost::TagOf(window, uitesthooks::kCancel);
        treeTag = dialoghost::TagOf(window, view_select_attribute::kTree);
        // Row numbers count the rows as they stand at the click. Opening row 1 puts Heavy at 2 and
        // Load at 3; opening Heavy then inserts its own Load at 3 and pushes the other to 4.
        screen.ClickExpander(view_select_attribute::kTree, 1); // Dimensions: Heavy, Load
        screen.ClickExpander(view_select_attribute::kTree, 2); // Heavy: Load
        screen.ClickNode(view_select_attribute::kTree, 1);
        okWithCategory = OkEnabled(window);
        screen.ClickNode(view_select_attribute::kTree, 3);     // the load under Heavy
        // With Ctrl held, row 3 stays selected, so the same attribute is now chosen through two
        // nodes and has to be reduced to one key.
        screen.CtrlClickNode(view_select_attribute::kTree, 4); // the load under Dimensions
        okWithLoads = OkEnabled(window);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(module.AddAttributes(document, artKeyObj(kBench, kVariant)), 0) << log.All();
    EXPECT_FALSE(okAtFirst);
    EXPECT_FALSE(okWithCategory) << "a category is no choice";
    EXPECT_TRUE(okWithLoads);
    EXPECT_EQ(okTag, D::kButtonTag);
    EXPECT_EQ(cancelTag, D::kButtonTag);
    EXPECT_EQ(treeTag, 0) << "only the two buttons are tagged";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200051"), "1");

    // Cancel adds nothing.
    ui.Step([&](IWindow *window) { hostsim::user::Click(window, uitesthooks::kCancel); });
    EXPECT_EQ(module.AddAttributes(document, artKeyObj(kBench, kVariant)), 0);
    // This counts the article's attributes of every kind: the load added above and one other.
    // Cancelling also returns 0, so the unchanged count is what shows that nothing was written.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200110"), "2");
    EXPECT_EQ(module.AddAttributes(document, artKeyObj(99, kVariant)), VESKNGERR_ART_NOTFOUND);
}

// The tree's nodes carry the plug-in's pictures: one for the categories and "No category", another
// for the attributes.
TEST_F(DlgSelectAttributeTest, CategoriesAndAttributesShowTheirOwnPictures) {
    // The loader has to be in its slot before the dialog builds its tree, since the nodes'
    // pictures are asked for there.
    testsupport::ScopedSlot<ZTTreeIconLoader> pictures{ZTTreeIconLoaderSlot, LoadTreeIcon};
    const ZTBitMapRef *category = nullptr, *none = nullptr, *attribute = nullptr;
    int32_t width = 0, height = 0;
    ui.Step([&](IWindow *window) {
        IxWindowManager *windows = IxWindowManager::Get();
        auto *dialog = dynamic_cast<DlgSelectAttribute *>(windows ? windows->FindWindow(D::kWindowId) : nullptr);
        // Should the manager, the dialog or the controller be absent, the three pointers stay null
        // and the assertion after the dialog reports it.
        if (AttributeTreeCtrl *controller = dialog ? dialog->GetTreeController() : nullptr) {
            category = controller->GetNodeIcon(hirKeyObj(15200090, 0));
            none = controller->GetNodeIcon(LongKeyObj(1, AttributeTreeCtrlLoader::kNoCategoryClass));
            attribute = controller->GetNodeIcon(ftyKeyObj(kLoad));
            if (attribute)
                attribute->GetSize(width, height);
        }
        // Cancel is clicked outside the condition, so the modal dialog ends even when the lookup
        // found nothing.
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(module.AddAttributes(document, artKeyObj(kBench, kVariant)), 0) << log.All();
    ASSERT_TRUE(category && none && attribute);
    // The bitmaps are compared and not the references to them, as two nodes may hold different
    // references to one picture.
    EXPECT_EQ(category->GetBitMap(), none->GetBitMap());
    EXPECT_NE(category->GetBitMap(), attribute->GetBitMap());
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(16, 16));
}

} // namespace dlg_select_attribute_test

