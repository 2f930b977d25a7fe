// An object store keeps apart keys that share a hash value but differ in another column, and
// refuses only an equal key.
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "managers/registry/ObjectMgrImpl.h"

#include <gtest/gtest.h>

namespace object_store_keys_test {

TEST(ObjectStoreKeysTest, KeysWithOneHashAreStoredApartAndOnlyAnEqualKeyIsRefused) {
    ObjectMgrImpl store(nullptr, ZTWString(u"Component store"), 4700, 0);
    const komKeyObj base(3003, 100), north(3003, 101);
    ASSERT_EQ(base.HashValue(), north.HashValue());
    auto *first = new komData;
    auto *second = new komData;
    ASSERT_EQ(store.Add(base, first), 0);
    ASSERT_EQ(store.Add(north, second), 0);
    EXPECT_EQ(store.GetCount(), 2);
    EXPECT_EQ(store.Find(base), first);
    EXPECT_EQ(store.Find(north), second);

    komData third;
    EXPECT_EQ(store.Add(komKeyObj(3003, 100), &third), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(store.Find(base), first);
    store.Remove(base);
    EXPECT_EQ(store.Find(base), nullptr);
    EXPECT_EQ(store.Find(north), second);
}

} // namespace object_store_keys_test
