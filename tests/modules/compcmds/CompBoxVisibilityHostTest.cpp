// Component boxes shown, hidden and deleted by kind on a document of the headless host: a local
// component's frame, a global one's, a frame without slug, and a group that carries a local
// component's slug on the group only.
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace comp_box_visibility_host_test {

using Flags = CmdShowHideCompBoxes;

class CompBoxVisibilityHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        UID story = kInvalidUID;
        db = marks.Document(u"Story", &story);
        auto &driver = marks.host.driver;
        const UID layer = driver.LayerOf(db);
        storyFrame = First();
        local = driver.Frame(db, layer, PMRect(0, 0, 40, 40));
        global = driver.Frame(db, layer, PMRect(50, 0, 90, 40));
        plain = driver.Frame(db, layer, PMRect(100, 0, 140, 40));
        left = driver.Frame(db, layer, PMRect(0, 100, 40, 140));
        right = driver.Frame(db, layer, PMRect(50, 100, 90, 140));
        group = driver.Group(db, {left, right});
        ASSERT_NE(group, kInvalidUID);
        Slug(local, 3003, 101);
        Slug(global, 3960, 0);
        Slug(group, 3004, 101);
    }
    void TearDown() override {
        const IxUIDRefList none;
        EXPECT_EQ(IxLayoutUtils::SetSelection(none), 0);
    }
    UID First() {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 0);
        return items.GetCount() > 0 ? items.GetAt(0)->GetId() : kInvalidUID;
    }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Target() const { return Handle(db->GetRootUID()); }
    void Slug(UID item, int32_t component, int32_t variant) {
        KomSlug slug(component, 2001, variant, 0, 2, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(Handle(item), slug), 0);
    }
    bool Visible(UID item) const { return IxLayObjUtils::HasNoItemData(Handle(item)) == 1; }
    // Whether each of the items is visible, in the order given.
    std::vector<bool> Visibility(std::initializer_list<UID> items) const {
        std::vector<bool> out;
        for (UID item : items)
            out.push_back(Visible(item));
        return out;
    }
    bool Exists(UID item) {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 1);
        return items.Find(Handle(item)) >= 0;
    }
    std::vector<UID> Ids(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(list.GetAt(i)->GetId());
        return out;
    }
    int32_t Run(CmdShowHideCompBoxes &command) {
        command.SetTarget(Target());
        return command.Do();
    }

    markhost::MarkHost marks;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> expanding{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    IDataBase *db = nullptr;
    UID storyFrame = kInvalidUID, local = kInvalidUID, global = kInvalidUID, plain = kInvalidUID;
    UID left = kInvalidUID, right = kInvalidUID, group = kInvalidUID;
};

// Over the whole document each kind shows or goes by its bit; the items the command changed,
// run again with every kind shown, all come back.
TEST_F(CompBoxVisibilityHostTest, EachKindIsShownOrHiddenByItsBitAndASecondRunShowsThemAgain) {
    const struct {
        int32_t flags;
        std::vector<bool> visible; // local, global, plain, group
    } cases[] = {
        {Flags::kShowGlobal, {false, true, false, false}},
        {Flags::kShowLocal, {true, false, false, true}},
        {Flags::kShowOthers, {false, false, true, false}},
        {Flags::kShowLocal | Flags::kShowGlobal, {true, true, false, true}},
        {Flags::kShowAll, {true, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        CmdShowHideCompBoxes hide;
        hide.SetFlags(c.flags);
        ASSERT_EQ(Run(hide), 0);
        EXPECT_EQ(Visibility({local, global, plain, group}), c.visible);
        EXPECT_EQ(Visible(storyFrame), (c.flags & Flags::kShowOthers) != 0) << "the story's frame has no slug";
        // The group's members are left alone: the group stands for them.
        EXPECT_EQ(Visibility({left, right}), (std::vector<bool>{true, true}));

        CmdShowHideCompBoxes again;
        ASSERT_EQ(again.SetItems(hide.GetItems()), 0);
        ASSERT_EQ(Run(again), 0);
        EXPECT_EQ(Visibility({storyFrame, local, global, plain, group}),
                  (std::vector<bool>{true, true, true, true, true}));
    }
}

// Items given are taken with their members, which take the group's slug when they have none;
// a selected item among them is deselected first, and only what changed is kept.
TEST_F(CompBoxVisibilityHostTest, GivenItemsAreOpenedIntoMembersThatTakeTheirGroupsSlug) {
    IxUIDRefList selected;
    ASSERT_EQ(selected.Add(Handle(plain)), 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(selected), 0);
    IxUIDRefList given;
    for (UID item : {group, plain, global})
        ASSERT_EQ(given.Add(Handle(item)), 0);
    CmdShowHideCompBoxes hide;
    hide.SetFlags(Flags::kShowGlobal);
    ASSERT_EQ(hide.SetItems(given), 0);
    ASSERT_EQ(Run(hide), 0);
    EXPECT_EQ(Visibility({group, left, right, plain, global, local}),
              (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(Ids(hide.GetItems()), (std::vector<UID>{group, left, right, plain}));
    IxUIDRefList now;
    EXPECT_EQ(IxLayoutUtils::GetSelection(&now, 0), 0) << "the hidden item is no longer selected";
    EXPECT_EQ(now.GetCount(), 0);
}

// With the delete flag what would be hidden goes from the document; what is shown stays.
TEST_F(CompBoxVisibilityHostTest, TheDeleteFlagDeletesWhatWouldBeHidden) {
    CmdShowHideCompBoxes hide;
    hide.SetFlags(Flags::kShowGlobal | Flags::kShowOthers);
    hide.SetDelete(1);
    ASSERT_EQ(Run(hide), 0);
    EXPECT_FALSE(Exists(local));
    EXPECT_FALSE(Exists(group));
    EXPECT_FALSE(Exists(left));
    EXPECT_TRUE(Exists(global));
    EXPECT_TRUE(Exists(plain));
    EXPECT_TRUE(Exists(storyFrame));
    EXPECT_EQ(hide.GetItems().GetCount(), 0) << "deleted items are not kept";
}

} // namespace comp_box_visibility_host_test
