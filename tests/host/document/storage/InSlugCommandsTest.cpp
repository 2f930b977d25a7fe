// The commands that change a page item's records: the storage object they make and take away, the
// lists that name it, their failures, their undo, and the item's remembered storage object.
#include <gtest/gtest.h>

#include "tests/host/document/storage/StorageHost.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace {

using namespace storagetest;

// The classes the plug-in gives its take-out and plug-in-ignored commands.
constexpr ClassID kSubItemCmdClass = 0xAD044;
constexpr ClassID kPluginIgnoredCmdClass = 0xAD045;

class InSlugCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document();
        ASSERT_NE(db, nullptr);
        frame = StorageHost::Item(db);
        ASSERT_NE(frame, kInvalidUID);
    }

    int32_t Add(UID item, int32_t key) {
        KeySlug slug(901, key);
        return StorageHost::Run(StorageHost::ItemOf(db, item)->CreateAddCmd(Bytes(slug)));
    }
    UID StorageOf(UID item) { return StorageHost::ItemOf(db, item)->GetStorageUID(); }
    std::vector<UID> ItemUIDList(UID item) {
        std::vector<UID> out;
        InterfacePtr<IItemUIDRoster> uids(StorageHost::Query<IItemUIDRoster>(db, item));
        for (int32_t i = 0; uids && i < uids->Length(); ++i)
            out.push_back(uids->At(i));
        return out;
    }
    std::vector<UID> StorageList() {
        std::vector<UID> out;
        InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
        for (int32_t i = 0; list && i < list->GetCount(); ++i)
            out.push_back(list->GetAt(i));
        return out;
    }

    StorageHost host;
    IDataBase *db = nullptr;
    UID frame = kInvalidUID;
};

TEST_F(InSlugCommandsTest, FirstAddMakesOneStorageObjectOwnedByTheItemAndASecondAddAppends) {
    ASSERT_EQ(Add(frame, 1), 0);
    const UID storage = StorageOf(frame);
    ASSERT_NE(storage, kInvalidUID);
    EXPECT_EQ(db->GetClass(storage), hostid::kClass_AD02F);
    EXPECT_EQ(StorageList(), std::vector<UID>{storage});
    EXPECT_EQ(ItemUIDList(frame), std::vector<UID>{storage});
    InterfacePtr<IPartnerUIDData> owner(StorageHost::Query<IPartnerUIDData>(db, storage));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->Get(), frame);

    ASSERT_EQ(Add(frame, 2), 0);
    EXPECT_EQ(StorageOf(frame), storage);
    EXPECT_EQ(StorageList(), std::vector<UID>{storage});
    KeySlug one(901, 1), two(901, 2);
    EXPECT_EQ(StorageHost::Records(db, frame),
              (std::vector<std::vector<uint8_t>>{ToVector(Bytes(one)), ToVector(Bytes(two))}));
}

TEST_F(InSlugCommandsTest, DeletingTheLastRecordTakesTheStorageObjectAway) {
    ASSERT_EQ(Add(frame, 1), 0);
    ASSERT_EQ(Add(frame, 2), 0);
    const UID storage = StorageOf(frame);

    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateDelCmd(0)), 0);
    KeySlug two(901, 2);
    EXPECT_EQ(StorageHost::Records(db, frame), std::vector<std::vector<uint8_t>>{ToVector(Bytes(two))});
    EXPECT_TRUE(db->IsValidUID(storage));

    // The remaining record, whatever index is given.
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateDelCmd(3)), 0);
    EXPECT_FALSE(db->IsValidUID(storage));
    EXPECT_TRUE(StorageList().empty());
    EXPECT_TRUE(ItemUIDList(frame).empty());
    EXPECT_EQ(StorageOf(frame), kInvalidUID);
    EXPECT_EQ(StorageHost::ItemOf(db, frame)->CreateDelAllCmd(), nullptr);
}

TEST_F(InSlugCommandsTest, DeleteAllTakesEveryRecord) {
    ASSERT_EQ(Add(frame, 1), 0);
    ASSERT_EQ(Add(frame, 2), 0);
    const UID storage = StorageOf(frame);
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateDelAllCmd()), 0);
    EXPECT_FALSE(db->IsValidUID(storage));
    EXPECT_TRUE(StorageList().empty());
    EXPECT_TRUE(ItemUIDList(frame).empty());
}

TEST_F(InSlugCommandsTest, CommandsWithoutTheirTargetFail) {
    const int32_t failed = 0x90005;
    // Delete and delete-all on an item without records.
    EXPECT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateDelCmd(0)), failed);
    ICommand *delAll = CmdUtils::CreateCommand(hostid::kClass_AD030);
    ASSERT_NE(delAll, nullptr);
    delAll->SetItemList(UIDList(UIDRef(db, frame)));
    EXPECT_EQ(StorageHost::Run(delAll), failed);

    // An add for two items makes nothing.
    const UID other = StorageHost::Item(db);
    KeySlug slug(901, 5);
    ICommand *add = StorageHost::ItemOf(db, frame)->CreateAddCmd(Bytes(slug));
    ASSERT_NE(add, nullptr);
    UIDList two(db);
    two.Append(frame);
    two.Append(other);
    add->SetItemList(two);
    EXPECT_EQ(StorageHost::Run(add), failed);
    EXPECT_TRUE(StorageList().empty());
    EXPECT_EQ(StorageOf(frame), kInvalidUID);
    EXPECT_EQ(StorageOf(other), kInvalidUID);
}

TEST_F(InSlugCommandsTest, SetReplacesTheRecordAtTheIndex) {
    ASSERT_EQ(Add(frame, 1), 0);
    ASSERT_EQ(Add(frame, 2), 0);
    KeySlug changed(901, 7, 3);
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateSetCmd(1, Bytes(changed))), 0);
    KeySlug one(901, 1);
    EXPECT_EQ(StorageHost::Records(db, frame),
              (std::vector<std::vector<uint8_t>>{ToVector(Bytes(one)), ToVector(Bytes(changed))}));
}

TEST_F(InSlugCommandsTest, UndoAndRedoOfTheFirstAddTakeTheStorageObjectAwayAndBack) {
    ASSERT_EQ(Add(frame, 1), 0);
    const UID storage = StorageOf(frame);
    KeySlug one(901, 1);

    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_TRUE(StorageHost::Records(db, frame).empty());
    EXPECT_TRUE(StorageList().empty());
    EXPECT_TRUE(ItemUIDList(frame).empty());
    // The item remembered the undone object: it must not answer it any more.
    EXPECT_EQ(StorageOf(frame), kInvalidUID);
    EXPECT_EQ(StorageHost::ItemOf(db, frame)->CreateDelAllCmd(), nullptr);

    ASSERT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(StorageOf(frame), storage);
    EXPECT_EQ(StorageHost::Records(db, frame), std::vector<std::vector<uint8_t>>{ToVector(Bytes(one))});
}

TEST_F(InSlugCommandsTest, AnAddAfterTheUndoneFirstAddMakesAFreshStorageObject) {
    ASSERT_EQ(Add(frame, 1), 0);
    ASSERT_TRUE(host.driver.Undo(db));
    // With the stale UID trusted, this add would write into a deleted object.
    ASSERT_EQ(Add(frame, 2), 0);
    const UID storage = StorageOf(frame);
    ASSERT_NE(storage, kInvalidUID);
    EXPECT_TRUE(db->IsValidUID(storage));
    EXPECT_EQ(StorageList(), std::vector<UID>{storage});
    KeySlug two(901, 2);
    EXPECT_EQ(StorageHost::Records(db, frame), std::vector<std::vector<uint8_t>>{ToVector(Bytes(two))});
}

TEST_F(InSlugCommandsTest, UndoOfTheLastDeleteBringsTheRecordsBack) {
    ASSERT_EQ(Add(frame, 1), 0);
    const UID storage = StorageOf(frame);
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateDelCmd(0)), 0);
    ASSERT_EQ(StorageOf(frame), kInvalidUID);
    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(StorageOf(frame), storage);
    EXPECT_EQ(StorageList(), std::vector<UID>{storage});
    EXPECT_EQ(ItemUIDList(frame), std::vector<UID>{storage});
    KeySlug one(901, 1);
    EXPECT_EQ(StorageHost::Records(db, frame), std::vector<std::vector<uint8_t>>{ToVector(Bytes(one))});
}

TEST_F(InSlugCommandsTest, TheRememberedStorageObjectIsFoundAgainWhenForgottenOrWrong) {
    ASSERT_EQ(Add(frame, 1), 0);
    const UID storage = StorageOf(frame);
    const UID other = StorageHost::Item(db);
    ASSERT_EQ(Add(other, 2), 0);
    const UID otherStorage = StorageOf(other);

    InterfacePtr<IInMultyStorageItem> item(StorageHost::ItemOf(db, frame));
    // Not looked up yet in this session: the delete-all command still finds it.
    item->SetStorageUID(kInvalidUID);
    ICommand *delAll = item->CreateDelAllCmd();
    EXPECT_NE(delAll, nullptr);
    if (delAll)
        delAll->Release();
    // Another item's storage object is not this item's.
    item->SetStorageUID(otherStorage);
    EXPECT_EQ(item->GetStorageUID(), storage);
    item->SetStorageUID(storage + 1000);
    EXPECT_EQ(item->GetStorageUID(), storage);
}

TEST_F(InSlugCommandsTest, AnItemWithoutRecordsHasNoStorageObject) {
    InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
    EXPECT_EQ(list->IndexOfOwner(frame), -1);
    EXPECT_EQ(StorageOf(frame), kInvalidUID);
    EXPECT_EQ(StorageHost::ItemOf(db, frame)->QueryStorageData(), nullptr);
}

TEST_F(InSlugCommandsTest, OnADocumentBeingSavedTheCommandsLeaveNoUndoStep) {
    InterfacePtr<IBooleanValue> saving(
        StorageHost::Query<IBooleanValue>(db, db->GetRootUID(), hostid::kInterface_AD010));
    ASSERT_TRUE(saving);
    saving->Set(1);
    ASSERT_EQ(Add(frame, 1), 0);
    EXPECT_FALSE(host.driver.CanUndo(db));
    saving->Set(0);
    ASSERT_EQ(Add(frame, 2), 0);
    EXPECT_TRUE(host.driver.CanUndo(db));
}

TEST_F(InSlugCommandsTest, TakingAStorageObjectOutOfTheListsKeepsTheObject) {
    ASSERT_EQ(Add(frame, 1), 0);
    const UID storage = StorageOf(frame);
    ICommand *command = CmdUtils::CreateCommand(kSubItemCmdClass);
    ASSERT_NE(command, nullptr);
    command->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
    InterfacePtr<ICmdItemRefData> uidData(command, ICmdItemRefData::kDefaultIID);
    ASSERT_TRUE(uidData);
    uidData->Set(UIDRef(db, storage));
    ASSERT_EQ(StorageHost::Run(command), 0);
    EXPECT_TRUE(StorageList().empty());
    EXPECT_TRUE(ItemUIDList(frame).empty());
    EXPECT_TRUE(db->IsValidUID(storage));
}

TEST_F(InSlugCommandsTest, ThePluginIgnoredCommandListsThePluginInTheDocument) {
    ICommand *command = CmdUtils::CreateCommand(kPluginIgnoredCmdClass);
    ASSERT_NE(command, nullptr);
    command->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
    ASSERT_EQ(StorageHost::Run(command), 0);
    InterfacePtr<IDocPlugInDependencies> plugins(StorageHost::Query<IDocPlugInDependencies>(db, db->GetRootUID()));
    ASSERT_TRUE(plugins);
    EXPECT_TRUE(plugins->IsIgnoredWhenMissing(0xAD200));
}

TEST_F(InSlugCommandsTest, CommandsAreNamedForTheUndoHistory) {
    const std::vector<std::pair<ClassID, std::u16string>> names = {
        {hostid::kClass_AD02C, u"0xAD000kAddSlugCmdKey"},
        {hostid::kClass_AD02D, u"0xAD000kSetSlugCmdKey"},
        {hostid::kClass_AD02E, u"0xAD000kDelSlugCmdKey"},
        {hostid::kClass_AD030, u"0xAD000kDelAllSlugCmdKey"},
        {kSubItemCmdClass, u"0xAD000kSubItemFromMultyStorageCmdKey"},
        {kPluginIgnoredCmdClass, u"0xAD000SetPluginIgnored"}};
    for (const auto &[cls, name] : names) {
        ICommand *command = CmdUtils::CreateCommand(cls);
        ASSERT_NE(command, nullptr) << std::hex << cls;
        EXPECT_EQ(static_cast<Command *>(command)->CreateName().GetUTF16(), name) << std::hex << cls;
        command->Release();
    }
}

} // namespace

// The owner look-up against a walk of the list, after each change that could leave a remembered
// answer behind.
class InSlugOwnerLookupTest : public InSlugCommandsTest {
protected:
    int32_t Walked(UID item) {
        InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
        for (int32_t i = 0; list && i < list->GetCount(); ++i)
            if (list->GetOwner(i) == item)
                return i;
        return -1;
    }
    void Expect(const std::vector<std::pair<UID, int32_t>> &cases, const char *when) {
        InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
        ASSERT_TRUE(list);
        for (const auto &[item, index] : cases) {
            EXPECT_EQ(list->IndexOfOwner(item), index) << when << ", item " << item;
            EXPECT_EQ(Walked(item), index) << when << ", item " << item;
        }
    }
    int32_t TakeOut(UID storage) {
        ICommand *command = CmdUtils::CreateCommand(kSubItemCmdClass);
        if (!command)
            return -1;
        command->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
        InterfacePtr<ICmdItemRefData> uidData(command, ICmdItemRefData::kDefaultIID);
        if (uidData)
            uidData->Set(UIDRef(db, storage));
        return StorageHost::Run(command);
    }
};

TEST_F(InSlugOwnerLookupTest, TheOwnerIsFoundAtItsIndexThroughUndoRedoTakingOutAndAddingAgain) {
    const UID a = frame, b = StorageHost::Item(db), c = StorageHost::Item(db);
    ASSERT_EQ(Add(a, 1), 0);
    ASSERT_EQ(Add(b, 2), 0);
    Expect({{a, 0}, {b, 1}, {c, -1}, {kInvalidUID, -1}}, "two added");
    ASSERT_EQ(Add(c, 3), 0);
    Expect({{a, 0}, {b, 1}, {c, 2}}, "three added");

    ASSERT_TRUE(host.driver.Undo(db));
    Expect({{a, 0}, {b, 1}, {c, -1}}, "third add undone");
    ASSERT_TRUE(host.driver.Redo(db));
    Expect({{a, 0}, {b, 1}, {c, 2}}, "third add redone");

    // Taken out of the middle: the later one moves up.
    const UID bStorage = StorageOf(b);
    ASSERT_EQ(TakeOut(bStorage), 0);
    Expect({{a, 0}, {b, -1}, {c, 1}}, "middle taken out");
    ASSERT_TRUE(host.driver.Undo(db));
    Expect({{a, 0}, {b, 1}, {c, 2}}, "taking out undone");
    ASSERT_TRUE(host.driver.Redo(db));
    Expect({{a, 0}, {b, -1}, {c, 1}}, "taking out redone");

    // The item's records written again: a fresh object at the end.
    ASSERT_EQ(Add(b, 4), 0);
    EXPECT_NE(StorageOf(b), bStorage);
    Expect({{a, 0}, {b, 2}, {c, 1}}, "added again");

    // Every record of the first deleted: its object goes, the others move up.
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, a)->CreateDelAllCmd()), 0);
    Expect({{a, -1}, {b, 1}, {c, 0}}, "first deleted");
    ASSERT_TRUE(host.driver.Undo(db));
    Expect({{a, 0}, {b, 2}, {c, 1}}, "delete undone");
}

TEST_F(InSlugOwnerLookupTest, AListedObjectDeletedAndBroughtBackIsFoundAgain) {
    const UID b = StorageHost::Item(db);
    ASSERT_EQ(Add(frame, 1), 0);
    ASSERT_EQ(Add(b, 2), 0);
    Expect({{frame, 0}, {b, 1}}, "added");
    const UID storage = StorageOf(frame);

    // The host deletes the object and leaves the list as it is.
    ICommand *command = CmdUtils::CreateCommand(0x13F);
    ASSERT_NE(command, nullptr);
    command->SetItemList(UIDList(UIDRef(db, storage)));
    ASSERT_EQ(StorageHost::Run(command), 0);
    ASSERT_FALSE(db->IsValidUID(storage));
    EXPECT_EQ(StorageList().size(), 2u);
    Expect({{frame, -1}, {b, 1}}, "object deleted");

    ASSERT_TRUE(host.driver.Undo(db));
    ASSERT_TRUE(db->IsValidUID(storage));
    Expect({{frame, 0}, {b, 1}}, "delete undone");
}
