// The object model of ObjectModelFixture.h with what the tests of value objects and selectors do
// with its stores: put a value object in under its key and read a column of what a selector
// picks.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"
#include "tests/managers/support/ObjectModelFixture.h"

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

class ObjectStoreTest : public ObjectModelTest {
protected:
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
};

} // namespace mgrtest
