// A registry made as at login without a session, with its object model: the tests of value
// objects and selectors put their objects into its stores and select them there.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/registry/ValueObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mgrtest {

// A value class of a table made from ValueObject alone, with the class id a selector may check.
template <class Row, class Key, int32_t Id>
class PlainValueObject : public ValueObjectOf<PlainValueObject<Row, Key, Id>, Id, Key, Row> {
public:
    using ValueObjectOf<PlainValueObject<Row, Key, Id>, Id, Key, Row>::ValueObjectOf;
};

class ObjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ZTUnknown *found = factory.GetManager(ObjectModelFactory::kInterfaceId);
        ASSERT_NE(found, nullptr);
        model = static_cast<ObjectModelFactory *>(found);
        found->Release();
    }

    ObjectMgrImpl *Store(int32_t id) {
        ZTUnknown *found = model->GetManager(id);
        EXPECT_NE(found, nullptr);
        if (found)
            found->Release(); // the object model keeps the store
        return static_cast<ObjectMgrImpl *>(found);
    }

    // The store takes the value object under its key.
    template <class T> T *Put(int32_t storeId, T *object) {
        EXPECT_EQ(Store(storeId)->Add(object->ValueObject<typename T::KeyType, typename T::RowType>::GetKey(), object),
                  0);
        return object;
    }

    // A column of each selected object's row, in the order Select gives them.
    template <class Row, class T>
    std::vector<int32_t> SelectedColumn(int32_t storeId, const ZTSelector2 &selector, T Row::*column) {
        ZTObjArr keys;
        EXPECT_EQ(Store(storeId)->Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const Row *row = SelectedRowOf<Row>(Store(storeId)->Find(*keys.GetAt(i))))
                out.push_back(row->*column);
        return out;
    }

    DataModelFactory factory;
    ObjectModelFactory *model = nullptr;
};

} // namespace mgrtest
