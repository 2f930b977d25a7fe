// The document clean-up commands on the headless host: the plug-in's records taken off page items
// except the kept types, storage of deleted items removed, a failing step reported, a missing
// implementation refused, and the legacy command's parameters.
#include <gtest/gtest.h>

#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "host/document/commands/InCleanupCmdsRoutines.h"
#include "host/document/commands/IxRemoveLegacyObjectsCmdImpl.h"
#include "ix/core/IxRemoveLegacyObjectsCmd.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "tests/host/document/storage/StorageHost.h"

namespace ix_cleanup_cmds_test {

using namespace storagetest;

// Two different situations give this code: a command run with an empty clean-up slot, and a
// storage object whose owner has no records side.
constexpr int32_t kNoImplementation = 0x70019;

// A failed Add is only an EXPECT, so the caller would go on with a shorter array and the test
// would still be marked as failed.
ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

class IxCleanupCmdsTest : public ::testing::Test {
protected:
    // The ASSERT is fatal: without a document GoogleTest skips the test body, so the tests can use
    // db without checking it.
    void SetUp() override {
        db = host.Document();
        ASSERT_NE(db, nullptr);
    }

    // A frame with records of the given storage types (keys 100 + type).
    UID FrameWith(std::initializer_list<int32_t> types) {
        // Each record goes in through its own add command, so the order of the list is the order
        // on the frame. Type 21, for example, gets key 121, which keeps the records of one frame
        // apart as long as no type is repeated.
        const UID frame = StorageHost::Item(db);
        for (int32_t type : types) {
            KeySlug slug(type, 100 + type);
            EXPECT_EQ(StorageHost::Run(StorageHost::ItemOf(db, frame)->CreateAddCmd(Bytes(slug))), 0);
        }
        return frame;
    }
    // The storage types of the frame's records, in order.
    std::vector<int32_t> TypesOn(UID frame) {
        // An empty result has two meanings: the item has storage with no records, or it has no
        // storage data at all. A test that must tell them apart asks StorageOf as well.
        std::vector<int32_t> out;
        InterfacePtr<IInMultyStorageItem> item(StorageHost::ItemOf(db, frame));
        InterfacePtr<IInMultyStorageData> data(item ? item->QueryStorageData() : nullptr);
        for (int32_t i = 0; data && i < data->GetCount(); ++i) {
            IxStorageData record;
            // The type is not stored separately on the item. The raw record is copied into an
            // IxStorageData, and GetType is only meaningful after Read has parsed that buffer.
            record.GetBuffer() = *data->GetAt(i);
            EXPECT_EQ(record.Read(), 0);
            out.push_back(record.GetType());
        }
        return out;
    }
    UID StorageOf(UID frame) { return StorageHost::ItemOf(db, frame)->GetStorageUID(); }
    // Gives -1 when the document has no list, which keeps that case apart from a list with no
    // entries.
    int32_t Listed() {
        InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
        return list ? list->GetCount() : -1;
    }
    // Takes over the command: it is deleted here after Do, so callers pass one made with new and
    // must not touch it, or anything it owns, afterwards. The target is the document's root, so a
    // command works on the whole document and not on one frame.
    template <class Command> int32_t Run(Command *command) {
        command->SetTarget(StorageHost::Handle(db, db->GetRootUID()));
        const int32_t rc = command->Do();
        delete command;
        return rc;
    }

    StorageHost host;
    // Declared after the host, so it is destroyed first and the slot is given back while the host
    // still exists.
    testsupport::ScopedSlot<IxCleanupCmdsHost> cleanup{IxCleanupCmdsHostSlot, InCleanupCmdsRoutines};
    IDataBase *db = nullptr;
};

TEST_F(IxCleanupCmdsTest, RecordsOfTypesNotKeptLeaveEveryPageItem) {
    // The column left is what remains of the first frame's records 1, 21, 901. Type 901 is in no
    // kept list, so it has to go in each round. Keeping type 7, which no record has, empties the
    // frames just as an empty list does.
    struct Case {
        std::initializer_list<int32_t> kept;
        std::vector<int32_t> left;
    } cases[] = {
        {{}, {}},
        {{1}, {1}},
        {{1, 21}, {1, 21}},
        {{7}, {}},
    };
    // All rounds share one document, so frames of earlier rounds are cleaned again. That does not
    // disturb the checks, since each round looks only at the two frames it made.
    for (const Case &c : cases) {
        const UID first = FrameWith({1, 21, 901});
        const UID second = FrameWith({21, 1});
        auto *command = new IxRemoveObjectsCmd;
        ASSERT_EQ(command->SetKeptRecordTypes(Keys(c.kept)), 0);
        EXPECT_EQ(Run(command), 0);
        std::vector<int32_t> secondLeft;
        // The second frame holds its records as 21, 1, so the expectation is built in that order.
        // With 1 and 21 kept it is 21, 1, which shows that cleaning does not reorder what stays.
        for (int32_t type : {21, 1})
            if (std::find(c.left.begin(), c.left.end(), type) != c.left.end())
                secondLeft.push_back(type);
        EXPECT_EQ(TypesOn(first), c.left) << c.kept.size();
        EXPECT_EQ(TypesOn(second), secondLeft) << c.kept.size();
        if (c.kept.size() == 0) {
            // Nothing kept: the storage objects themselves go.
            EXPECT_EQ(StorageOf(first), kInvalidUID);
            EXPECT_EQ(StorageOf(second), kInvalidUID);
        }
    }
}

TEST_F(IxCleanupCmdsTest, StorageOfADeletedPageItemIsUnregisteredAndDeletedByBothCommands) {
    for (bool repair : {false, true}) {
        const UID kept = FrameWith({1});
        const UID gone = FrameWith({21});
        // Has to be read before the item is deleted, because StorageOf reaches the storage object
        // through the item.
        const UID storage = StorageOf(gone);
        ASSERT_NE(storage, kInvalidUID);
        // Counted with both frames registered, so exactly one entry less is expected: the deleted
        // item's entry goes and the kept frame's entry stays.
        const int32_t listedBefore = Listed();
        ASSERT_TRUE(db->DeleteUID(gone));
        int32_t rc = 0;
        if (repair) {
            rc = Run(new IxRepareObjectsCmd);
        } else {
            auto *command = new IxRemoveObjectsCmd;
            ASSERT_EQ(command->SetKeptRecordTypes(Keys({1})), 0);
            rc = Run(command);
        }
        EXPECT_EQ(rc, 0) << repair;
        EXPECT_FALSE(db->IsValidUID(storage)) << repair;
        EXPECT_EQ(Listed(), listedBefore - 1) << repair;
        EXPECT_EQ(TypesOn(kept), std::vector<int32_t>{1}) << repair;
    }
}

TEST_F(IxCleanupCmdsTest, RepairDropsAnEntryOfAGoneObjectThroughTheUnregisterCommandSoUndoBringsItBack) {
    const UID frame = FrameWith({1});
    const UID ghost = StorageHost::Item(db);
    ASSERT_TRUE(db->DeleteUID(ghost));
    // The ghost item is deleted before its UID is appended, which leaves an entry that points to
    // no object.
    StorageHost::ListOf(db)->Append(ghost);
    const int32_t listed = Listed();
    auto &processor = hostsim::CommandProcessor::Get();
    // Counted after the setup, so the one step more that is expected below belongs to the repair
    // alone.
    const int32_t steps = processor.CountUndoSteps(db);
    EXPECT_EQ(Run(new IxRepareObjectsCmd), 0);
    EXPECT_EQ(Listed(), listed - 1);
    EXPECT_EQ(processor.CountUndoSteps(db), steps + 1);
    ASSERT_TRUE(processor.Undo(db));
    EXPECT_EQ(Listed(), listed);
    EXPECT_EQ(TypesOn(frame), std::vector<int32_t>{1});
}

TEST_F(IxCleanupCmdsTest, RepairingAConsistentDocumentChangesNothing) {
    const UID frame = FrameWith({1, 21});
    // The UID count catches objects created or deleted by the repair, which the frame's list of
    // types would not show.
    const int32_t uids = db->CountUIDs();
    EXPECT_EQ(Run(new IxRepareObjectsCmd), 0);
    EXPECT_EQ(db->CountUIDs(), uids);
    EXPECT_EQ(TypesOn(frame), (std::vector<int32_t>{1, 21}));
}

TEST_F(IxCleanupCmdsTest, AFailingStepIsReportedWhileTheOtherItemsAreStillCleaned) {
    const UID clean = FrameWith({21});
    const UID broken = FrameWith({21});
    // The storage object now names an owner that has no records side.
    const UID page = StorageHost::Item(db, hostid::kClass_7F0008);
    InterfacePtr<IPartnerUIDData> owner(StorageHost::Query<IPartnerUIDData>(db, StorageOf(broken)));
    ASSERT_TRUE(owner);
    // Only the link from the storage object to its owner is changed. The broken frame itself still
    // exists, so the command meets the problem while it walks the storage.
    owner->Set(page);
    auto *command = new IxRemoveObjectsCmd;
    ASSERT_EQ(command->SetKeptRecordTypes(Keys({1})), 0);
    // The code of the failing item comes back as the command's result, yet the clean frame has
    // lost its record, so the failure did not end the run.
    EXPECT_EQ(Run(command), kNoImplementation);
    EXPECT_TRUE(TypesOn(clean).empty());
}

TEST_F(IxCleanupCmdsTest, WithoutAnImplementationTheCommandsFailAndChangeNothing) {
    // Emptied before any command is created, so the commands have no work object. The setter then
    // fails with the same code as Do.
    cleanup.Clear();
    const UID frame = FrameWith({21});
    auto *remove = new IxRemoveObjectsCmd;
    EXPECT_EQ(remove->GetWork(), nullptr);
    EXPECT_EQ(remove->SetKeptMarkTypes(Keys({5})), kNoImplementation);
    EXPECT_EQ(Run(remove), kNoImplementation);
    EXPECT_EQ(Run(new IxRepareObjectsCmd), kNoImplementation);
    EXPECT_EQ(Run(new IxRemoveLegacyObjectsCmd), kNoImplementation);
    EXPECT_EQ(TypesOn(frame), std::vector<int32_t>{21});
}

TEST_F(IxCleanupCmdsTest, TheLegacyCommandKeepsItsParametersAndChangesNothing) {
    const UID frame = FrameWith({21});
    auto *command = new IxRemoveLegacyObjectsCmd;
    ASSERT_NE(command->GetWork(), nullptr);
    // The code is split with its highest byte first: 0x41, 0x42, 0x43, 0x44 become A, B, C, D.
    command->SetCreatorCode(0x41424344);
    command->SetOption1(1);
    command->SetOption3(-3);
    command->SetOption5(5);
    // Read before Run, which deletes the command; the reference is not used after that.
    const IxRemoveLegacyObjectsCmdImpl &work = *command->GetWork();
    EXPECT_EQ(work.GetCreatorBytes(), (std::array<uint8_t, 4>{'A', 'B', 'C', 'D'}));
    // Options 2 and 4 are not set above and must read as 0. GetOption counts from 1, hence the
    // index i - 1.
    const int32_t options[] = {1, 0, -3, 0, 5};
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(work.GetOption(i), options[i - 1]) << i;
    EXPECT_EQ(command->GetKind(), 3);
    const int32_t uids = db->CountUIDs();
    EXPECT_EQ(Run(command), 0);
    EXPECT_EQ(db->CountUIDs(), uids);
    EXPECT_EQ(TypesOn(frame), std::vector<int32_t>{21});
}

} // namespace ix_cleanup_cmds_test
