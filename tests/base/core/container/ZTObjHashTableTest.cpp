#include "base/core/container/ZTObjHashTable.h"

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/container/ZTObjArrTestItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zt_obj_hash_table_test {

using arrays_test::ByKey;
using arrays_test::Item;
using arrays_test::ItemGuard;

// A record key of two columns; only the first one goes into the hash.
class PairKey : public ZTObject {
public:
    static inline int live = 0;
    static inline bool failClone = false;

    PairKey(int32_t a, int32_t b) : m_a(a), m_b(b) { ++live; }
    PairKey(const PairKey &other) : ZTObject(other), m_a(other.m_a), m_b(other.m_b) { ++live; }
    ~PairKey() override { --live; }

    int32_t GetClassId() const override { return 7003; }
    ZTObject *Clone() const override { return failClone ? nullptr : new PairKey(*this); }
    int32_t HashValue() const override { return m_a; }
    bool IsEqual(const ZTObject &other) const override {
        const auto &o = static_cast<const PairKey &>(other);
        return m_a == o.m_a && m_b == o.m_b;
    }
    int32_t A() const { return m_a; }
    int32_t B() const { return m_b; }

private:
    int32_t m_a, m_b;
};

struct Guard : ItemGuard {
    Guard() {
        PairKey::live = 0;
        PairKey::failClone = false;
    }
    ~Guard() { PairKey::failClone = false; }
};

TEST(ZTObjHashTable, MapsEqualKeysToTheirObjects) {
    Guard guard;
    ZTObjHashTable table;
    Item *x = new Item(100);
    Item *y = new Item(200);
    {
        PairKey k1(1, 1), k2(1, 2); // same hash, different keys
        ASSERT_EQ(table.Add(k1, x), 0);
        ASSERT_EQ(table.Add(k2, y), 0);
    }
    EXPECT_EQ(PairKey::live, 2); // the table's copies
    EXPECT_EQ(table.Find(PairKey(1, 1)), x);
    EXPECT_EQ(table.Find(PairKey(1, 2)), y);
    EXPECT_EQ(table.Find(PairKey(1, 3)), nullptr);
    EXPECT_EQ(table.Find(PairKey(2, 1)), nullptr);

    Item extra(300);
    EXPECT_EQ(table.Add(PairKey(1, 2), &extra), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(table.GetCount(), 2);

    table.Remove(PairKey(1, 1));
    EXPECT_EQ(table.Find(PairKey(1, 1)), nullptr);
    EXPECT_EQ(table.Find(PairKey(1, 2)), y);
    table.Remove(PairKey(5, 5));
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(Item::live, 2); // y and extra
    EXPECT_EQ(PairKey::live, 1);
    table.Clear();
    EXPECT_EQ(Item::live, 1);
    EXPECT_EQ(PairKey::live, 0);
}

TEST(ZTObjHashTable, EveryFailedAddLeavesTheObjectWithTheCaller) {
    Guard guard;
    struct Case {
        const char *name;
        long allocsBeforeFailure; // psys allocations that still succeed; -1: none fail
        bool failClone;
        bool uniqueClash;
        int32_t error;
    };
    const Case cases[] = {
        {"key copy", -1, true, false, ZTErr::ALLOCERR},
        {"node", 0, false, false, ZTErr::ALLOCERR},
        {"bucket array", 1, false, false, ZTErr::ALLOCERR},
        {"unique table", -1, false, true, ZTErr::HSH_DUPKEY},
    };
    for (const Case &tc : cases) {
        ZTObjHashTable table;
        if (tc.uniqueClash) {
            table.SetUnique(1);
            ASSERT_EQ(table.Add(PairKey(4, 0), new Item(1)), 0);
        }
        const int itemsBefore = Item::live;
        Item obj(2);
        PairKey::failClone = tc.failClone;
        {
            psys::ScopedAllocFailure fail(tc.allocsBeforeFailure < 0 ? 1000 : tc.allocsBeforeFailure);
            EXPECT_EQ(table.Add(PairKey(4, 1), &obj), tc.error) << tc.name;
        }
        PairKey::failClone = false;
        EXPECT_EQ(Item::live, itemsBefore + 1) << tc.name;
        EXPECT_EQ(table.Find(PairKey(4, 1)), nullptr) << tc.name;
        table.Clear();
        EXPECT_EQ(PairKey::live, 0) << tc.name; // no key copy left behind
    }
}

TEST(ZTObjHashTable, ReleaseAndRemoveObject) {
    Guard guard;
    ZTObjHashTable table;
    Item *a = new Item(1);
    Item *b = new Item(2);
    ASSERT_EQ(table.Add(PairKey(1, 0), a), 0);
    ASSERT_EQ(table.Add(PairKey(2, 0), b), 0);

    EXPECT_EQ(table.ReleaseObject(a), 1);
    EXPECT_EQ(table.ReleaseObject(a), 0);
    EXPECT_EQ(Item::live, 2);
    EXPECT_EQ(PairKey::live, 1);
    EXPECT_EQ(table.Find(PairKey(1, 0)), nullptr);

    table.RemoveObject(a); // not in the table
    EXPECT_EQ(Item::live, 2);
    delete a;
    table.RemoveObject(b);
    EXPECT_EQ(Item::live, 0);
    EXPECT_EQ(PairKey::live, 0);
    EXPECT_EQ(table.GetCount(), 0);
}

TEST(ZTObjHashTable, EntriesIterateWithTheirKeysAndSurviveRemoval) {
    Guard guard;
    ZTObjHashTable table;
    for (int32_t k = 0; k < 5; ++k)
        ASSERT_EQ(table.Add(PairKey(k, k * 10), new Item(k)), 0);
    ZTObject *key = nullptr;
    std::vector<int32_t> seen;
    for (ZTObject *obj = table.FirstEntry(&key); obj; obj = table.NextEntry(&key)) {
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(static_cast<PairKey *>(key)->B(), static_cast<Item *>(obj)->Key() * 10);
        seen.push_back(static_cast<Item *>(obj)->Key());
        table.RemoveObject(obj);
    }
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.FirstEntry(), nullptr);
}

class ZTObjHashTableSelect : public testing::Test {
protected:
    void SetUp() override {
        // Keys ascend while the objects descend.
        for (int32_t k = 1; k <= 5; ++k)
            ASSERT_EQ(table.Add(PairKey(k, 0), new Item(60 - k * 10)), 0);
    }
    Guard guard;
    ZTObjHashTable table;
    ByKey atLeast25{25};
};

TEST_F(ZTObjHashTableSelect, SelectObjectsInTableOrSelectorOrder) {
    EXPECT_EQ(static_cast<Item *>(table.FirstEntry())->Key(), 50);
    ZTPtrArr plain;
    EXPECT_EQ(table.SelectObjects(atLeast25, plain, 0), 0);
    EXPECT_EQ(arrays_test::KeysOf(plain), (std::vector<int32_t>{50, 40, 30}));
    EXPECT_EQ(static_cast<Item *>(table.NextEntry())->Key(), 40); // the cursor was kept

    ZTPtrArr sorted;
    EXPECT_EQ(table.SelectObjects(atLeast25, sorted, 1), 0);
    EXPECT_EQ(arrays_test::KeysOf(sorted), (std::vector<int32_t>{30, 40, 50}));
    EXPECT_FALSE(sorted.IsSorted());

    ZTPtrArr full(1);
    int marker = 0;
    full.Add(&marker);
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(table.SelectObjects(atLeast25, full, 0), ZTErr::ALLOCERR);
    EXPECT_EQ(full.GetCount(), 1);
}

TEST_F(ZTObjHashTableSelect, SelectKeysIntoOrdersKeysByTheirObjects) {
    EXPECT_EQ(static_cast<Item *>(table.FirstEntry())->Key(), 50);
    ZTPtrArr keys;
    EXPECT_EQ(table.SelectKeysInto(atLeast25, keys, 1), 0);
    std::vector<int32_t> a;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        a.push_back(static_cast<PairKey *>(keys.GetAt(i))->A());
    EXPECT_EQ(a, (std::vector<int32_t>{3, 2, 1}));
    // The comparison looked keys up, yet the iteration goes on where it was.
    EXPECT_EQ(static_cast<Item *>(table.NextEntry())->Key(), 40);

    ZTPtrArr unsorted;
    EXPECT_EQ(table.SelectKeysInto(atLeast25, unsorted, 0), 0);
    a.clear();
    for (int32_t i = 0; i < unsorted.GetCount(); ++i)
        a.push_back(static_cast<PairKey *>(unsorted.GetAt(i))->A());
    EXPECT_EQ(a, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ZTObjHashTableSelect, AnyMatch) {
    EXPECT_EQ(table.AnyMatch(atLeast25), 1);
    EXPECT_EQ(table.AnyMatch(ByKey(51)), 0);
    EXPECT_EQ(static_cast<Item *>(table.FirstEntry())->Key(), 50);
    EXPECT_EQ(table.AnyMatch(ByKey(0)), 1);
    EXPECT_EQ(static_cast<Item *>(table.NextEntry())->Key(), 40);
}

TEST(_ZTOHNCompare, ComparesTheObjectsStoredUnderTwoKeys) {
    Guard guard;
    ZTObjHashTable table;
    ASSERT_EQ(table.Add(PairKey(1, 0), new Item(9)), 0);
    ASSERT_EQ(table.Add(PairKey(2, 0), new Item(3)), 0);
    ByKey byKey;
    _ZTOHNCompare cmp(&byKey, &table);
    PairKey one(1, 0), two(2, 0), missing(3, 0);
    EXPECT_GT(cmp.Compare(&one, &two), 0);
    EXPECT_LT(cmp.Compare(&two, &one), 0);
    EXPECT_EQ(cmp.Compare(&one, &one), 0);
    EXPECT_EQ(cmp.Compare(&one, &missing), 0);
    EXPECT_EQ(cmp.Compare(&missing, &two), 0);
}

} // namespace zt_obj_hash_table_test
