// The stored form of a page item's records and of the document's storage list, and what another
// version's data becomes when this program reads and writes it again.
#include <gtest/gtest.h>

#include "tests/host/document/storage/StorageHost.h"

namespace {

using namespace storagetest;

ZTBuffer Filled(int32_t size, uint8_t first) {
    ZTBuffer buffer;
    EXPECT_EQ(buffer.SetSize(size), 0);
    for (int32_t i = 0; i < size; ++i)
        buffer.GetData()[i] = static_cast<uint8_t>(first + i);
    return buffer;
}

class InMultyStorageDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document();
        ASSERT_NE(db, nullptr);
        storage = db->NewUID(hostid::kClass_AD02F);
        ASSERT_NE(storage, kInvalidUID);
        data = StorageHost::Query<IInMultyStorageData>(db, storage);
        ASSERT_TRUE(data);
    }
    void TearDown() override { data.reset(); }

    std::vector<uint8_t> Stored() { return Persisted(db, storage, IInMultyStorageData::kDefaultIID); }
    void Load(const std::vector<uint8_t> &bytes) { Restore(db, storage, IInMultyStorageData::kDefaultIID, bytes); }

    StorageHost host;
    IDataBase *db = nullptr;
    UID storage = kInvalidUID;
    InterfacePtr<IInMultyStorageData> data;
};

TEST_F(InMultyStorageDataTest, BuffersOfLengthZeroOneAndThreeHundredAreStoredAndReadBack) {
    ASSERT_EQ(data->Add(ZTBuffer()), 0);
    ASSERT_EQ(data->Add(Filled(1, 0xAB)), 0);
    ASSERT_EQ(data->Add(Filled(300, 7)), 0);

    std::vector<uint8_t> expected = {0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0xAB, 0, 0, 1, 0x2C};
    for (int32_t i = 0; i < 300; ++i)
        expected.push_back(static_cast<uint8_t>(7 + i));
    const std::vector<uint8_t> bytes = Stored();
    EXPECT_EQ(bytes, expected);

    data->Clear();
    EXPECT_EQ(data->GetCount(), 0);
    Load(bytes);
    ASSERT_EQ(data->GetCount(), 3);
    EXPECT_EQ(data->GetAt(0)->GetSize(), 0);
    EXPECT_EQ(ToVector(*data->GetAt(1)), std::vector<uint8_t>{0xAB});
    EXPECT_EQ(ToVector(*data->GetAt(2)), ToVector(Filled(300, 7)));
}

TEST_F(InMultyStorageDataTest, DataOfAnotherVersionIsWrittenBackUnchangedUntilChanged) {
    // A newer program's container: version 2 and bytes this one does not know.
    const std::vector<uint8_t> newer = {0, 2, 0, 1, 0, 0, 0, 2, 0x11, 0x22, 0xEE};
    Load(newer);
    EXPECT_EQ(data->GetCount(), 0);
    EXPECT_EQ(Stored(), newer);

    // Once this program changes the records, they are its own: version 1 and its buffers.
    ASSERT_EQ(data->Add(Filled(2, 1)), 0);
    EXPECT_EQ(Stored(), (std::vector<uint8_t>{0, 1, 0, 1, 0, 0, 0, 2, 1, 2}));
}

TEST_F(InMultyStorageDataTest, ADamagedLengthEndsReadingAfterTheBuffersRead) {
    // Two buffers announced; the second claims far more bytes than follow.
    Load({0, 1, 0, 2, 0, 0, 0, 1, 0x55, 0x7F, 0xFF, 0xFF, 0xFF, 1, 2});
    ASSERT_EQ(data->GetCount(), 1);
    EXPECT_EQ(ToVector(*data->GetAt(0)), std::vector<uint8_t>{0x55});
}

TEST_F(InMultyStorageDataTest, ListOperationsKeepCopiesInOrder) {
    ZTBuffer one = Filled(1, 1);
    ASSERT_EQ(data->Add(one), 0);
    ASSERT_EQ(data->Add(Filled(1, 3)), 0);
    ASSERT_EQ(data->InsertAt(1, Filled(1, 2)), 0);
    one.GetData()[0] = 9; // the list holds a copy
    ZTBufPtrArr copies;
    ASSERT_EQ(data->CopyTo(copies), 0);
    ASSERT_EQ(copies.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(copies.At(i)->GetData()[0], i + 1);

    data->SetAt(0, Filled(2, 5));
    data->RemoveAt(1);
    data->RemoveAt(7); // outside: nothing
    ASSERT_EQ(data->GetCount(), 2);
    EXPECT_EQ(ToVector(*data->GetAt(0)), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(ToVector(*data->GetAt(1)), std::vector<uint8_t>{3});

    ASSERT_EQ(data->SetAll(copies), 0);
    EXPECT_EQ(data->GetCount(), 3);
    EXPECT_EQ(ToVector(*data->GetAt(1)), std::vector<uint8_t>{2});
}

TEST_F(InMultyStorageDataTest, StorageListOfAnotherVersionIsKeptAsRead) {
    const UID root = db->GetRootUID();
    InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(db));
    ASSERT_TRUE(list);
    list->Append(storage);
    list->Append(storage + 40);
    EXPECT_EQ(Persisted(db, root, IInMultyStorageList::kDefaultIID),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 2, 0, 0, 0, static_cast<uint8_t>(storage), 0, 0, 0,
                                    static_cast<uint8_t>(storage + 40)}));

    const std::vector<uint8_t> newer = {0, 3, 9, 8, 7};
    Restore(db, root, IInMultyStorageList::kDefaultIID, newer);
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(Persisted(db, root, IInMultyStorageList::kDefaultIID), newer);
    list->Append(storage);
    EXPECT_EQ(Persisted(db, root, IInMultyStorageList::kDefaultIID),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 1, 0, 0, 0, static_cast<uint8_t>(storage)}));
}

} // namespace
