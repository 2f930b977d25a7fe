// The clean-up commands on stories: the plug-in's marks of the types not kept taken out of the
// text and deleted, kept ones left in place, and mark items that sit in no text deleted.
#include <gtest/gtest.h>

#include "base/core/container/ZTKeyArr.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/document/commands/InCleanupCmdsRoutines.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "tests/host/document/marks/MarkHost.h"

namespace ix_remove_objects_cmd_marks_test {

using markhost::MarkHost;

// The target is the database's root, and Do() is called directly on the command. The command is
// deleted before the return, so each call needs a fresh one from new, and the caller must not
// touch its pointer afterwards.
template <class Command> int32_t RunOn(IDataBase *db, Command *command) {
    command->SetTarget(storagetest::StorageHost::Handle(db, db->GetRootUID()));
    const int32_t rc = command->Do();
    delete command;
    return rc;
}

// Each test starts from an 18-character story with two marks that do not overlap: type 2 over [0,
// 5), the word "Hello", and type 5 over [6, 12), the word "marked". Tests pick one to remove and
// one to keep by type number alone.
class IxRemoveObjectsCmdMarksTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can call front() on
    // the mark lists without checking for empty ones first.
    void SetUp() override {
        db = marks.Document(u"Hello marked world", &story);
        ASSERT_NE(db, nullptr);
        ASSERT_EQ(MarkHost::CreateMark(db, story, 2, 0, 5, MarkHost::Record({1})), 0);
        ASSERT_EQ(MarkHost::CreateMark(db, story, 5, 6, 6, MarkHost::Record({2})), 0);
        ASSERT_EQ(MarkHost::Marks(db, story, 2).size(), 1u);
        ASSERT_EQ(MarkHost::Marks(db, story, 5).size(), 1u);
    }

    MarkHost marks;
    // Declared after marks, so it is destroyed before the host is.
    testsupport::ScopedSlot<IxCleanupCmdsHost> cleanup{IxCleanupCmdsHostSlot, InCleanupCmdsRoutines};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

TEST_F(IxRemoveObjectsCmdMarksTest, MarksOfTypesNotKeptLeaveTheTextAndTheDocument) {
    // Both pairs are read before the command runs, because a removed mark can no longer be found
    // through the story and its UIDs are needed to check that the items are gone from the database
    // too.
    const markhost::MarkPair removed = MarkHost::Marks(db, story, 2).front();
    const markhost::MarkPair kept = MarkHost::Marks(db, story, 5).front();
    const std::u16string text = MarkHost::Text(db, story);
    ZTKeyArr keep;
    ASSERT_EQ(keep.Add(5), 0);
    auto *command = new IxRemoveObjectsCmd;
    ASSERT_EQ(command->SetKeptMarkTypes(keep), 0);
    EXPECT_EQ(RunOn(db, command), 0);
    EXPECT_TRUE(MarkHost::Marks(db, story, 2).empty());
    EXPECT_FALSE(db->IsValidUID(removed.start));
    EXPECT_FALSE(db->IsValidUID(removed.end));
    const std::vector<markhost::MarkPair> left = MarkHost::Marks(db, story, 5);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().start, kept.start);
    // Both ends of the removed mark, at 0 and 5, lie before the kept one at 6. An unchanged start
    // index therefore shows that taking the items out shifts nothing behind them.
    EXPECT_EQ(left.front().startIndex, kept.startIndex);
    EXPECT_EQ(MarkHost::Text(db, story), text);

    // Nothing kept: the last mark goes too.
    EXPECT_EQ(RunOn(db, new IxRemoveObjectsCmd), 0);
    EXPECT_TRUE(MarkHost::Marks(db, story, 5).empty());
    EXPECT_FALSE(db->IsValidUID(kept.start));
}

TEST_F(IxRemoveObjectsCmdMarksTest, MarkItemsInNoTextAreDeletedByBothCommands) {
    // Both passes share one document, so the second, with the repair command, also relies on the
    // first having left the two anchored marks alone.
    for (bool repair : {false, true}) {
        // Marks() finds a type by the class kClass_AD1A0 + type, so this is an item of type 3. It
        // is created directly, not through the mark command, and so is never put into the story.
        const UIDRef stray = InMarkTextCmdUtils::CreateItem(hostid::kClass_AD1A0 + 3, db);
        ASSERT_NE(stray.GetUID(), kInvalidUID);
        ZTKeyArr keep;
        // Both anchored types are kept, which leaves the stray as the one item the remove command
        // has to delete.
        ASSERT_EQ(keep.Add(2), 0);
        ASSERT_EQ(keep.Add(5), 0);
        int32_t rc = 0;
        if (repair) {
            rc = RunOn(db, new IxRepareObjectsCmd);
        } else {
            auto *command = new IxRemoveObjectsCmd;
            ASSERT_EQ(command->SetKeptMarkTypes(keep), 0);
            rc = RunOn(db, command);
        }
        EXPECT_EQ(rc, 0) << repair;
        EXPECT_FALSE(db->IsValidUID(stray.GetUID())) << repair;
        // The anchored marks are kept or consistent: they stay.
        EXPECT_EQ(MarkHost::Marks(db, story, 2).size(), 1u) << repair;
        EXPECT_EQ(MarkHost::Marks(db, story, 5).size(), 1u) << repair;
    }
}

TEST_F(IxRemoveObjectsCmdMarksTest, WithoutAStoryListOrAPlugInRegistryNeitherCommandDeletesStrays) {
    // A database whose root is no document: it lists no stories and keeps no plug-in registry.
    hostsim::HostDataBase bare("bare");
    // The remove command gets no keep list here. In a real document that takes out even the last
    // mark, so a stray that stays does so because of the database and not because its type was
    // kept.
    for (bool repair : {false, true}) {
        const UIDRef stray = InMarkTextCmdUtils::CreateItem(hostid::kClass_AD1A0 + 3, &bare);
        ASSERT_NE(stray.GetUID(), kInvalidUID);
        const int32_t rc = repair ? RunOn(&bare, new IxRepareObjectsCmd) : RunOn(&bare, new IxRemoveObjectsCmd);
        EXPECT_EQ(rc, 0) << repair;
        EXPECT_TRUE(bare.IsValidUID(stray.GetUID())) << repair;
    }
}

// The document's registry knows the plug-in, whose mark items it holds; a class in the mark range
// that another plug-in made is that plug-in's business, in no text or not.
TEST_F(IxRemoveObjectsCmdMarksTest, OnlyStraysOfThePlugInsOwnClassesAreDeleted) {
    constexpr PluginID kOtherPlugIn = 0xBE000;
    constexpr ClassID kForeign = hostid::kClass_AD1BE + 9;
    auto &classes = marks.host.driver.Host().Classes();
    const hostsim::ClassDef *def = classes.Find(kForeign);
    ASSERT_NE(def, nullptr);
    // The class is applied again with its own name and interfaces, so the plug-in that owns it is
    // the one thing that changes.
    classes.Apply({false, kForeign, def->name, def->interfaces}, kOtherPlugIn);
    InterfacePtr<IDocPlugInDependencies> registry(
        storagetest::StorageHost::Query<IDocPlugInDependencies>(db, db->GetRootUID()));
    ASSERT_TRUE(registry);
    PlugInEntryRecord entry;
    // Strays stay when there is no registry to ask, as the test before shows. The entry is
    // therefore checked first, so that a surviving own item below cannot be blamed on the set-up.
    ASSERT_TRUE(registry->GetPlugInEntry(storagetest::StorageHost::kPluginId, entry)) << "its marks list it";
    for (bool repair : {false, true}) {
        const UIDRef own = InMarkTextCmdUtils::CreateItem(hostid::kClass_AD1A0 + 3, db);
        // Made the same way as the own item and also in no text, so a different outcome for the
        // two can only come from their classes.
        const UIDRef foreign = InMarkTextCmdUtils::CreateItem(kForeign, db);
        ASSERT_NE(own.GetUID(), kInvalidUID);
        ASSERT_NE(foreign.GetUID(), kInvalidUID);
        int32_t rc = 0;
        if (repair) {
            rc = RunOn(db, new IxRepareObjectsCmd);
        } else {
            ZTKeyArr keep;
            ASSERT_EQ(keep.Add(2), 0);
            ASSERT_EQ(keep.Add(5), 0);
            auto *remove = new IxRemoveObjectsCmd;
            ASSERT_EQ(remove->SetKeptMarkTypes(keep), 0);
            rc = RunOn(db, remove);
        }
        EXPECT_EQ(rc, 0) << repair;
        EXPECT_FALSE(db->IsValidUID(own.GetUID())) << repair;
        EXPECT_TRUE(db->IsValidUID(foreign.GetUID())) << repair;
        EXPECT_EQ(MarkHost::Marks(db, story, 2).size(), 1u) << repair;
    }
}

} // namespace ix_remove_objects_cmd_marks_test
