// Storage objects whose page item is gone are taken off the document's list and deleted together.
#include <gtest/gtest.h>

#include <vector>

#include "host/core/IInMultyStorageList.h"
#include "host/document/documents/common/InDocUtils.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/document/storage/StorageHost.h"

namespace in_doc_utils_unpaired_test {

using storagetest::StorageHost;

// Each test builds one of these: a host with an open document, and helpers that put paired storage
// objects on that document's list, read the list back and run the cleaning. The storage objects
// are made by hand, so a test decides for itself which of them lose their item.
struct StorageDoc {
    // A storage object paired with the item, on the document's list.
    UID Storage(UID partner) {
        const UID storage = db->NewUID(hostid::kClass_AD02F);
        InterfacePtr<IPartnerUIDData> pair(StorageHost::Query<IPartnerUIDData>(db, storage));
        EXPECT_TRUE(pair);
        // The pairing is a stored UID, so deleting the partner later leaves the storage object
        // valid and still on the list, which is the state the cleaning looks for.
        pair->Set(partner);
        StorageHost::ListOf(db)->Append(storage);
        return storage;
    }
    std::vector<UID> Listed() const {
        std::vector<UID> out;
        InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
        for (int32_t i = 0; i < list->GetCount(); ++i)
            out.push_back(list->GetAt(i));
        return out;
    }
    void Clean() const {
        // The root is fetched through its storage list interface, and the cleaning gets just that
        // object to start from.
        InterfacePtr<IPMUnknown> root(db->Instantiate(db->GetRootUID(), IInMultyStorageList::kDefaultIID));
        InDocUtils::DeleteUnpairedItems(root.get());
    }
    // Declared before db, whose initializer calls it; swapping the two would use the host before
    // it is constructed.
    StorageHost host;
    IDataBase *db = host.Document();
};

TEST(InDocUtilsUnpairedTest, StorageWithoutItsItemGoesInOneUndoStepThePairedStays) {
    StorageDoc t;
    const UID kept = StorageHost::Item(t.db), first = StorageHost::Item(t.db), second = StorageHost::Item(t.db);
    const UID keptStorage = t.Storage(kept), firstStorage = t.Storage(first), secondStorage = t.Storage(second);
    ASSERT_TRUE(t.db->DeleteUID(first));
    ASSERT_TRUE(t.db->DeleteUID(second));
    // Counted after the two deletions, so the later steps + 1 measures the cleaning alone.
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(t.db);
    t.Clean();
    EXPECT_TRUE(t.db->IsValidUID(keptStorage));
    EXPECT_FALSE(t.db->IsValidUID(firstStorage));
    EXPECT_FALSE(t.db->IsValidUID(secondStorage));
    EXPECT_EQ(t.Listed(), std::vector<UID>{keptStorage});
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(t.db), steps + 1);
    // A single undo has to bring both storage objects back, which two separate delete commands
    // would not allow.
    ASSERT_TRUE(hostsim::CommandProcessor::Get().Undo(t.db));
    EXPECT_TRUE(t.db->IsValidUID(firstStorage));
    EXPECT_TRUE(t.db->IsValidUID(secondStorage));
}

TEST(InDocUtilsUnpairedTest, NothingUnpairedRunsNoCommandAndAMissingDocumentIsNoFault) {
    StorageDoc t;
    const UID item = StorageHost::Item(t.db);
    const UID storage = t.Storage(item);
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(t.db);
    t.Clean();
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(t.db), steps);
    EXPECT_EQ(t.Listed(), std::vector<UID>{storage});
    InDocUtils::DeleteUnpairedItems(nullptr);
    // An object without the document's storage list is not a document.
    ASSERT_TRUE(t.db->DeleteUID(item));
    {
        // This storage object has just lost its item, so it could be deleted; handing it over as
        // if it were the document must still leave it alone. The cleaning from the real root below
        // then removes it, which shows that it was the wrong starting object that kept it.
        InterfacePtr<IPMUnknown> other(t.db->Instantiate(storage, IPartnerUIDData::kDefaultIID));
        InDocUtils::DeleteUnpairedItems(other.get());
    }
    EXPECT_TRUE(t.db->IsValidUID(storage));
    t.Clean();
    EXPECT_FALSE(t.db->IsValidUID(storage));
}

} // namespace in_doc_utils_unpaired_test
