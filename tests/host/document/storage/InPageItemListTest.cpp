// The document's list of page items: kept without doubles, rebuilt from the spreads with groups
// expanded, and every item's storage object put into its UID list on the way.
#include <gtest/gtest.h>

#include "host/core/IInPageItemList.h"
#include "tests/host/document/storage/StorageHost.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace {

using namespace storagetest;

UIDList ListOf(IDataBase *db, std::initializer_list<UID> uids) {
    return testsupport::HostDriver::List(db, uids);
}

TEST(InPageItemListTest, AddItemsAppendsOnlyItemsNotListedYet) {
    StorageHost host;
    IDataBase *db = host.Document();
    ASSERT_NE(db, nullptr);
    InterfacePtr<IInPageItemList> list(StorageHost::Query<IInPageItemList>(db, db->GetRootUID()));
    ASSERT_TRUE(list);

    EXPECT_TRUE(list->AddItems(ListOf(db, {11, 12})));
    // One of the two is listed: only the other is appended, so removing 12 later forgets it.
    EXPECT_TRUE(list->AddItems(ListOf(db, {12, 13})));
    EXPECT_FALSE(list->AddItems(ListOf(db, {11, 13})));
    EXPECT_TRUE(list->RemoveItems(ListOf(db, {12})));
    EXPECT_FALSE(list->Contains(UIDRef(db, 12)));
    EXPECT_TRUE(list->Contains(UIDRef(db, 11)));
    EXPECT_TRUE(list->Contains(UIDRef(db, 13)));
    EXPECT_FALSE(list->RemoveItems(ListOf(db, {12, 14})));
    // A list with an item twice adds it once.
    EXPECT_TRUE(list->AddItems(ListOf(db, {15, 15})));
    EXPECT_TRUE(list->RemoveItems(ListOf(db, {15})));
    EXPECT_FALSE(list->Contains(UIDRef(db, 15)));
}

TEST(InPageItemListTest, RebuildListsThePageItemsWithGroupsExpandedAndListsTheirStorage) {
    StorageHost host;
    IDataBase *doc = host.driver.NewDocument("Rebuild");
    ASSERT_NE(doc, nullptr);
    const UID layer = host.driver.LayerOf(doc);
    const UID single = host.driver.Frame(doc, layer, PMRect(10, 10, 60, 60));
    const UID a = host.driver.Frame(doc, layer, PMRect(100, 10, 150, 60));
    const UID b = host.driver.Frame(doc, layer, PMRect(200, 10, 250, 60));
    const UID group = host.driver.Group(doc, {a, b});
    ASSERT_NE(group, kInvalidUID);

    KeySlug slug(901, 4);
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(doc, a)->CreateAddCmd(Bytes(slug))), 0);
    const UID storage = StorageHost::ItemOf(doc, a)->GetStorageUID();
    // As after a host that lost the entry: the rebuild puts it back.
    InterfacePtr<IItemUIDRoster> uids(StorageHost::Query<IItemUIDRoster>(doc, a));
    ASSERT_TRUE(uids);
    uids->Remove(storage);
    ASSERT_FALSE(uids->Contains(storage));

    InterfacePtr<IInPageItemList> list(StorageHost::Query<IInPageItemList>(doc, doc->GetRootUID()));
    ASSERT_TRUE(list);
    list->Rebuild();
    for (UID item : {single, a, b})
        EXPECT_TRUE(list->Contains(UIDRef(doc, item))) << item;
    EXPECT_FALSE(list->Contains(UIDRef(doc, group)));
    EXPECT_TRUE(uids->Contains(storage));
}

} // namespace
