// Reading and writing records (slugs) on page items through the host: the record of a type found
// by its stored type, the command a write chooses, groups and their members.
#include <gtest/gtest.h>

#include "host/core/InSlugUtils.h"
#include "tests/host/document/storage/StorageHost.h"

namespace {

using namespace storagetest;

class InSlugUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document();
        ASSERT_NE(db, nullptr);
        frame = StorageHost::Item(db);
        ASSERT_NE(frame, kInvalidUID);
        item = StorageHost::Handle(db, frame);
    }
    // Stores raw bytes as a record of the item.
    void AddRaw(UID on, const std::vector<uint8_t> &bytes) {
        ZTBuffer buffer;
        ASSERT_EQ(buffer.SetData(bytes.data(), static_cast<int32_t>(bytes.size())), 0);
        ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(db, on)->CreateAddCmd(buffer)), 0);
    }

    StorageHost host;
    IDataBase *db = nullptr;
    UID frame = kInvalidUID;
    IxUIDRef item;
};

TEST_F(InSlugUtilsTest, WritingAddsReplacesAndWithDefaultMembersRemovesTheRecord) {
    KeySlug other(902, 5);
    ASSERT_EQ(InSlugUtils::WriteSlug(item, other), 0);
    KeySlug slug(901, 42, 7);
    ASSERT_EQ(InSlugUtils::WriteSlug(item, slug), 0);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 901), 1);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 902), 0);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 903), -1);

    KeySlug read(901);
    ASSERT_EQ(InSlugUtils::ReadSlug(item, read), 1);
    EXPECT_EQ(read.key, 42);
    EXPECT_EQ(read.flag, 7);

    // Replaced in place: still one record of the type, at the same index.
    slug.key = 43;
    ASSERT_EQ(InSlugUtils::WriteSlug(item, slug), 0);
    EXPECT_EQ(StorageHost::Records(db, frame).size(), 2u);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 901), 1);
    ASSERT_EQ(InSlugUtils::GetSlugUnchecked(item, read), 1);
    EXPECT_EQ(read.key, 43);

    // A default record never stays stored.
    KeySlug cleared(901);
    ASSERT_EQ(InSlugUtils::WriteSlug(item, cleared), 0);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 901), -1);
    EXPECT_EQ(StorageHost::Records(db, frame).size(), 1u);
    other.key = 0;
    ASSERT_EQ(InSlugUtils::SetSlug(item, other), 0);
    EXPECT_EQ(StorageHost::ItemOf(db, frame)->GetStorageUID(), kInvalidUID);
}

TEST_F(InSlugUtilsTest, WritingADefaultRecordToAnItemWithoutOneChangesNothing) {
    KeySlug cleared(901);
    EXPECT_EQ(InSlugUtils::WriteSlug(item, cleared), 0);
    EXPECT_EQ(StorageHost::ItemOf(db, frame)->GetStorageUID(), kInvalidUID);
    EXPECT_FALSE(host.driver.CanUndo(db));
}

TEST_F(InSlugUtilsTest, ARecordThatDoesNotDecodeIsNotReadAsASlug) {
    // Type 901 (0x385) followed by a key cut short: the flag is missing.
    AddRaw(frame, {0, 0, 3, 0x85, 0, 0, 0, 9});
    KeySlug read(901, 0, 0);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 901), 0);
    EXPECT_EQ(InSlugUtils::ReadSlug(item, read), 0);
    EXPECT_TRUE(read.GetBuffer().IsEmpty());
    // The key read before the record ran out is not left behind: the members are as they were.
    EXPECT_EQ(read.key, 0);
    EXPECT_EQ(read.flag, 0);
    KeySlug held(901, 5, 6);
    EXPECT_EQ(InSlugUtils::GetSlug(item, held), 0);
    EXPECT_EQ(held.key, 5);
    EXPECT_EQ(held.flag, 6);
    EXPECT_TRUE(held.GetBuffer().IsEmpty());
    // A record too short to carry a type is no record of any type.
    AddRaw(frame, {0, 1});
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 1), -1);
}

TEST_F(InSlugUtilsTest, UndoAndRedoOfAWriteTakeTheRecordAwayAndBack) {
    KeySlug slug(901, 42);
    ASSERT_EQ(InSlugUtils::WriteSlug(item, slug), 0);
    ASSERT_TRUE(host.driver.Undo(db));
    KeySlug read(901);
    EXPECT_EQ(InSlugUtils::ReadSlug(item, read), 0);
    ASSERT_TRUE(host.driver.Redo(db));
    ASSERT_EQ(InSlugUtils::ReadSlug(item, read), 1);
    EXPECT_EQ(read.key, 42);
}

TEST_F(InSlugUtilsTest, ItemsWithoutTheRecordsInterfaceAnswerNothing) {
    // A document root carries no records side; a null handle names nothing.
    const IxUIDRef root = StorageHost::Handle(db, db->GetRootUID());
    KeySlug slug(901, 1);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(root, 901), -1);
    EXPECT_EQ(InSlugUtils::ReadSlug(root, slug), 0);
    EXPECT_EQ(InSlugUtils::WriteSlug(root, slug), 0);
    EXPECT_EQ(InSlugUtils::ReadSlug(IxUIDRef(), slug), 0);
    EXPECT_EQ(slug.key, 1);
    // Not a table: the table variants do nothing.
    EXPECT_EQ(InSlugUtils::SetTableSlug(item, slug), 0);
    EXPECT_EQ(InSlugUtils::FindSlugIndex(item, 901), -1);
    EXPECT_EQ(InSlugUtils::GetTableSlug(item, slug), 0);
}

class InSlugUtilsGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("Groups");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        a = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
        b = host.driver.Frame(doc, layer, PMRect(60, 0, 110, 50));
        group = host.driver.Group(doc, {a, b});
        ASSERT_NE(group, kInvalidUID);
    }
    StorageHost host;
    IDataBase *doc = nullptr;
    UID a = kInvalidUID, b = kInvalidUID, group = kInvalidUID;
};

TEST_F(InSlugUtilsGroupTest, SetSlugOnItemsWritesEveryMemberAndNotTheGroup) {
    KeySlug slug(901, 8);
    ASSERT_EQ(InSlugUtils::SetSlugOnItems(StorageHost::Handle(doc, group), slug), 0);
    for (UID member : {a, b}) {
        KeySlug read(901);
        ASSERT_EQ(InSlugUtils::GetSlug(StorageHost::Handle(doc, member), read), 1) << member;
        EXPECT_EQ(read.key, 8);
    }
    EXPECT_EQ(InSlugUtils::FindSlugIndex(StorageHost::Handle(doc, group), 901), -1);
}

TEST_F(InSlugUtilsGroupTest, GetSlugAnswersNothingOnAGroupThatCarriesTheRecord) {
    KeySlug slug(901, 3);
    const IxUIDRef handle = StorageHost::Handle(doc, group);
    ASSERT_EQ(InSlugUtils::WriteSlug(handle, slug), 0);
    KeySlug read(901);
    EXPECT_EQ(InSlugUtils::GetSlug(handle, read), 0);
    ASSERT_EQ(InSlugUtils::GetSlugUnchecked(handle, read), 1);
    EXPECT_EQ(read.key, 3);
}

} // namespace
