// A registry with its object model made, for tests that keep objects in the object stores.
#pragma once

#include "base/core/string/ZTWString.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace mgrtest {

class ObjectModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ZTUnknown *found = factory.GetManager(ObjectModelFactory::kInterfaceId);
        ASSERT_NE(found, nullptr);
        model = static_cast<ObjectModelFactory *>(found);
        found->Release();
    }

    // The object store registered under the id (no reference kept).
    ObjectMgrImpl *Store(int32_t id) {
        ZTUnknown *found = model->GetManager(id);
        EXPECT_NE(found, nullptr);
        if (found)
            found->Release();
        return static_cast<ObjectMgrImpl *>(found);
    }

    DataModelFactory factory;
    ObjectModelFactory *model = nullptr;
};

} // namespace mgrtest
