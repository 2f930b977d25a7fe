#include "base/core/container/ZTDynArr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace zt_dyn_arr_test {

// An odd-sized plain record, as the arrays of points and bind descriptions keep them.
struct Rec {
    int32_t key;
    char tag[3];
};
static_assert(sizeof(Rec) == 8);

Rec R(int32_t key, char tag = 'x') {
    return Rec{key, {tag, tag, 0}};
}

class RecCmp : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        int32_t x = ZTItemOf<Rec>(a)->key, y = ZTItemOf<Rec>(b)->key;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
};

std::vector<int32_t> Keys(const ZTDynArr &a) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        v.push_back(static_cast<const Rec *>(a.GetAt(i))->key);
    return v;
}

void Fill(ZTDynArr &a, const std::vector<int32_t> &keys) {
    for (int32_t k : keys) {
        Rec r = R(k);
        ASSERT_EQ(a.Add(&r), 0);
    }
}

TEST(ZTDynArrTest, ConstructionAllocatesAlsoForCapacityZero) {
    {
        psys::ScopedAllocFailure onlyOne(1);
        ZTDynArr a(sizeof(Rec), 0); // takes the one allowed allocation
        EXPECT_EQ(a.GetCapacity(), 0);
        Rec r = R(1);
        EXPECT_EQ(a.Add(&r), ZTErr::ALLOCERR);
    }
    {
        psys::ScopedAllocFailure fail;
        ZTDynArr b(sizeof(Rec), 25);
        EXPECT_EQ(b.GetCapacity(), 0);
    }
    ZTDynArr c(sizeof(Rec), 25);
    EXPECT_EQ(c.GetCapacity(), 25);
    EXPECT_EQ(c.GetItemSize(), static_cast<int32_t>(sizeof(Rec)));
}

TEST(ZTDynArrTest, GrowthStepsAndCheckedAccess) {
    ZTDynArr a(sizeof(Rec), 0);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 100; ++i) {
        Rec r = R(i);
        ASSERT_EQ(a.Add(&r), 0);
        if (seen.empty() || seen.back() != a.GetCapacity())
            seen.push_back(a.GetCapacity());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 20, 30, 40, 53, 71, 95, 127}));
    EXPECT_EQ(static_cast<const Rec *>(a.GetAt(99))->key, 99);
    EXPECT_EQ(a.GetAt(100), nullptr);
    EXPECT_EQ(a.GetAt(-1), nullptr);
    EXPECT_EQ(a.ItemAt(5), a.GetAt(5));

    // A failed growth keeps everything.
    ZTDynArr b(sizeof(Rec), 1);
    Fill(b, {7});
    psys::ScopedAllocFailure fail;
    Rec r = R(8);
    int32_t index = 3;
    EXPECT_EQ(b.Add(&r, &index), ZTErr::ALLOCERR);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Keys(b), (std::vector<int32_t>{7}));
    EXPECT_EQ(b.GetCapacity(), 1);
}

TEST(ZTDynArrTest, InsertRemoveSetAndSwapMoveBytes) {
    ZTDynArr a(sizeof(Rec), 0);
    Fill(a, {1, 2, 3});
    Rec r = R(9, 'q');
    struct Step {
        int32_t pos;
        std::vector<int32_t> want;
    };
    const Step steps[] = {{0, {9, 1, 2, 3}}, {2, {9, 1, 9, 2, 3}}, {99, {9, 1, 9, 2, 3, 9}}};
    for (const Step &s : steps) {
        EXPECT_EQ(a.InsertAt(s.pos, &r), 0);
        EXPECT_EQ(Keys(a), s.want) << s.pos;
    }
    EXPECT_EQ(static_cast<const Rec *>(a.GetAt(2))->tag[1], 'q');

    a.RemoveAt(0);
    a.RemoveAt(4);
    EXPECT_EQ(Keys(a), (std::vector<int32_t>{1, 9, 2, 3}));
    a.RemoveAt(4);
    EXPECT_EQ(a.GetCount(), 4);

    Rec s = R(5);
    a.SetAt(1, &s);
    a.SetAt(4, &s); // outside the count: ignored
    EXPECT_EQ(Keys(a), (std::vector<int32_t>{1, 5, 2, 3}));

    EXPECT_EQ(a.Swap(0, 3), 0);
    EXPECT_EQ(Keys(a), (std::vector<int32_t>{3, 5, 2, 1}));

    // An item of the array itself, inserted in front of itself.
    EXPECT_EQ(a.InsertAt(0, a.GetAt(2)), 0);
    EXPECT_EQ(Keys(a), (std::vector<int32_t>{2, 3, 5, 2, 1}));
}

TEST(ZTDynArrTest, SortedModeOrdersInsertsAndRefusesSwaps) {
    RecCmp cmp;
    ZTDynArr a(sizeof(Rec), 0);
    std::mt19937 rng(7);
    std::vector<int32_t> keys(60);
    for (int32_t &k : keys)
        k = static_cast<int32_t>(rng() % 25);
    Fill(a, keys);
    EXPECT_EQ(a.SetSorted(1, &cmp), 0);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(Keys(a), keys);

    Rec r = R(12);
    int32_t index = -1;
    EXPECT_EQ(a.Add(&r, &index), 0);
    EXPECT_EQ(static_cast<const Rec *>(a.GetAt(index))->key, 12);
    std::vector<int32_t> got = Keys(a);
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));

    EXPECT_EQ(a.Swap(0, 1), ZTErr::ARR_ISSORTED);
    Rec big = R(1000);
    EXPECT_EQ(a.InsertAt(0, &big), ZTErr::ARR_ISSORTED);
    EXPECT_EQ(a.InsertAt(a.GetCount(), &big), 0);

    Rec probe = R(12);
    int32_t found = a.FindWith(&probe, nullptr);
    ASSERT_GE(found, 0);
    EXPECT_EQ(static_cast<const Rec *>(a.GetAt(found))->key, 12);
    probe = R(99);
    EXPECT_EQ(a.FindWith(&probe, nullptr), -1);
}

TEST(ZTDynArrTest, CopyFromReportsAMissingBlock) {
    ZTDynArr src(sizeof(Rec), 0);
    Fill(src, {4, 5, 6});
    ZTDynArr dst(sizeof(Rec), 0);
    EXPECT_EQ(dst.CopyFrom(src), 0);
    EXPECT_EQ(Keys(dst), (std::vector<int32_t>{4, 5, 6}));

    ZTDynArr empty(sizeof(Rec), 0);
    EXPECT_EQ(dst.CopyFrom(empty), 0);
    EXPECT_EQ(dst.GetCount(), 0);

    psys::ScopedAllocFailure fail;
    EXPECT_EQ(dst.CopyFrom(src), ZTErr::ALLOCERR);
    EXPECT_EQ(dst.GetCount(), 0);
}

} // namespace zt_dyn_arr_test
