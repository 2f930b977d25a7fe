// The popup menus of the demo database through the menu-information manager of a login.
#include "base/core/container/LBArray2.h"
#include "datamodel/kvtData.h"
#include "datamodel/mnuData.h"
#include "managers/impl/IMenuInfoMgr.h"
#include "managers/values/MenuInfo.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace menu_info_mgr_demo_test {

using demosession::S;
using Names = std::vector<std::pair<std::string, int32_t>>;

// The entries of this file's menus (keys 7501 to 7504), in list order.
Names Entries(const LBArray2 &list) {
    Names out;
    // Keys outside 7501 to 7504 are skipped, so menus that the demo database holds beyond these
    // four cannot change the expected lists. The pairs keep the list's own order, which lets a
    // test check sorting as well as content.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) >= 7501 && list.GetKeyAt(i) <= 7504)
            out.emplace_back(S(*list.GetTextAt(i)), list.GetKeyAt(i));
    return out;
}

// Logs in through EditorSession and holds one reference to the menu-information manager from SetUp
// to TearDown.
class MenuInfoMgrDemoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so the failure is
        // asked for here before factory is used.
        if (HasFatalFailure())
            return;
        menus = static_cast<IMenuInfoMgr *>(factory->GetManager(IMenuInfoMgr::kInterfaceId));
        ASSERT_NE(menus, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when menus may still be null. The reference is
        // given back before the session itself is taken down.
        if (menus)
            menus->Release();
        EditorSession::TearDown();
    }
    IMenuInfoMgr *menus = nullptr;
};

TEST_F(MenuInfoMgrDemoTest, MenusAreListedByNameWithoutRegardToCaseAndFoundByKey) {
    LBArray2 list;
    EXPECT_EQ(menus->GetAllMenuNames(list), 0);
    EXPECT_EQ(list.GetCount(), 0); // nothing before a load
    ASSERT_EQ(menus->LoadMenus(kvtKeyObj(7500110)), 0);
    ASSERT_EQ(menus->GetAllMenuNames(list), 0);
    // A comparison by character code would put "Sizes" before "colours"; the expected order
    // ignores case. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Entries(list), (Names{{"Brands", 7503}, {"colours", 7501}, {"materials", 7504}, {"Sizes", 7502}}));
    ASSERT_EQ(menus->GetMenuNames(list, 2), 0);
    EXPECT_EQ(Entries(list), (Names{{"Brands", 7503}, {"colours", 7501}}));
    // A second argument that matches no menu is no error: the call gives 0 and the two names from
    // the call before are gone from the list.
    ASSERT_EQ(menus->GetMenuNames(list, 99), 0);
    EXPECT_EQ(list.GetCount(), 0);

    MenuInfo *sizes = menus->GetMenuInfo(mnuKeyObj(7502));
    ASSERT_NE(sizes, nullptr);
    ZTWString name;
    sizes->GetName(name);
    EXPECT_EQ(S(name), "Sizes");
    EXPECT_EQ(sizes->GetType(), 1);
    EXPECT_EQ(sizes->GetVariantTypeKey(), 7500110);
    EXPECT_EQ(sizes->HashValue(), 7502);
    EXPECT_EQ(menus->GetMenuInfo(mnuKeyObj(7509)), nullptr);
}

TEST_F(MenuInfoMgrDemoTest, ALoadReplacesTheMenusOfTheLoadBefore) {
    ASSERT_EQ(menus->LoadMenus(kvtKeyObj(1)), 0);
    // The rows are changed behind the manager's back, so only the second LoadMenus can bring the
    // deletion and the new name into its answers.
    Sql("DELETE FROM mnu WHERE mnukeys = 7503");
    Sql("UPDATE mnu SET mnubezc = 'Colours' WHERE mnukeys = 7501");
    ASSERT_EQ(menus->LoadMenus(kvtKeyObj(2)), 0);
    LBArray2 list;
    ASSERT_EQ(menus->GetMenuNames(list, 2), 0);
    EXPECT_EQ(Entries(list), (Names{{"Colours", 7501}}));
    EXPECT_EQ(menus->GetMenuInfo(mnuKeyObj(7503)), nullptr);
    // The menu carries the variant type of the latest load, 2, not the 1 it was first loaded for.
    EXPECT_EQ(menus->GetMenuInfo(mnuKeyObj(7501))->GetVariantTypeKey(), 2);
}

} // namespace menu_info_mgr_demo_test
