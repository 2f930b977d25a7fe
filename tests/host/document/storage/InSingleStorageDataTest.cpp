// One record buffer on a host object, in memory or saved, and the saved 32-bit integer.
#include <gtest/gtest.h>

#include "host/core/IInSingleStorageData.h"
#include "tests/host/document/storage/StorageHost.h"

namespace {

using namespace storagetest;

// A class of the test's own that carries the saved buffer and the saved integer.
constexpr ClassID kCarrierClass = 0xAD1FE;

class InSingleStorageDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsim::ClassEdit carrier;
        carrier.cls = kCarrierClass;
        carrier.name = "TestCarrier";
        carrier.interfaces.emplace_back(IInSingleStorageData::kDefaultIID, hostid::kImpl_AD064);
        carrier.interfaces.emplace_back(IInt32Value::kDefaultIID, hostid::kImpl_AD09D);
        host.driver.Host().Classes().Apply(carrier, StorageHost::kPluginId);
        db = host.Document();
        ASSERT_NE(db, nullptr);
        object = db->NewUID(kCarrierClass);
        ASSERT_NE(object, kInvalidUID);
    }

    StorageHost host;
    IDataBase *db = nullptr;
    UID object = kInvalidUID;
};

TEST_F(InSingleStorageDataTest, TheBufferIsSavedWithVersionAndLengthAndReadBack) {
    InterfacePtr<IInSingleStorageData> data(StorageHost::Query<IInSingleStorageData>(db, object));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsEmpty());
    EXPECT_EQ(Persisted(db, object, IInSingleStorageData::kDefaultIID), (std::vector<uint8_t>{0, 1, 0, 0, 0, 0}));

    ZTBuffer buffer;
    const uint8_t bytes[] = {0xDE, 0xAD, 0x01};
    ASSERT_EQ(buffer.SetData(bytes, 3), 0);
    data->Set(buffer);
    const std::vector<uint8_t> saved = Persisted(db, object, IInSingleStorageData::kDefaultIID);
    EXPECT_EQ(saved, (std::vector<uint8_t>{0, 1, 0, 0, 0, 3, 0xDE, 0xAD, 0x01}));

    data->Clear();
    EXPECT_TRUE(data->IsEmpty());
    // The version is not checked when read.
    std::vector<uint8_t> other = saved;
    other[1] = 7;
    Restore(db, object, IInSingleStorageData::kDefaultIID, other);
    ZTBuffer copy;
    data->CopyTo(copy);
    EXPECT_EQ(ToVector(copy), (std::vector<uint8_t>{0xDE, 0xAD, 0x01}));
}

TEST_F(InSingleStorageDataTest, TheIntegerIsSavedAsItself) {
    InterfacePtr<IInt32Value> value(StorageHost::Query<IInt32Value>(db, object));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Get(), 0);
    value->Set(-2);
    EXPECT_EQ(Persisted(db, object, IInt32Value::kDefaultIID), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));
    Restore(db, object, IInt32Value::kDefaultIID, {0, 0, 1, 0});
    EXPECT_EQ(value->Get(), 256);
}

} // namespace
