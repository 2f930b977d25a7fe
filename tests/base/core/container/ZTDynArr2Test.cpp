#include "base/core/container/ZTDynArr2Of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace zt_dyn_arr2_test {

class IntArr : public ZTDynArr2Of<int32_t> {};

class IntCmp : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        int32_t x = *ZTItemOf<int32_t>(a), y = *ZTItemOf<int32_t>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
};

// Orders by the tens digit only, so items with equal tens are "equal" but distinguishable.
class TensCmp : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        int32_t x = *ZTItemOf<int32_t>(a) / 10, y = *ZTItemOf<int32_t>(b) / 10;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
};

// Item that counts its live instances, to see that blocks construct and destroy every cell.
struct Tracked {
    static int live;
    int32_t value = -7;
    Tracked() { ++live; }
    Tracked(const Tracked &o) : value(o.value) { ++live; }
    Tracked &operator=(const Tracked &o) = default;
    ~Tracked() { --live; }
};
int Tracked::live = 0;

std::vector<int32_t> Items(const IntArr &a) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        v.push_back(a.GetAt(i));
    return v;
}

void Fill(IntArr &a, const std::vector<int32_t> &values) {
    for (int32_t v : values)
        ASSERT_EQ(a.Add(v), 0);
}

TEST(ZTDynArr2Test, GrowthStepsAndOneBlockForTenItems) {
    IntArr a;
    EXPECT_EQ(a.GetCapacity(), 0);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 170; ++i) {
        ASSERT_EQ(a.Add(i), 0);
        if (seen.empty() || seen.back() != a.GetCapacity())
            seen.push_back(a.GetCapacity());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 20, 30, 40, 53, 71, 95, 127, 169, 225}));
    for (int32_t i = 0; i < 170; ++i)
        ASSERT_EQ(a.GetAt(i), i);

    // Exactly one allocation serves ten appends; the eleventh needs a second block.
    IntArr b;
    psys::ScopedAllocFailure onlyOne(1);
    for (int32_t i = 0; i < 10; ++i)
        ASSERT_EQ(b.Add(i), 0);
    int32_t index = 99;
    EXPECT_EQ(b.Add(10, &index), ZTErr::ALLOCERR);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(b.GetCount(), 10);
    EXPECT_EQ(b.GetCapacity(), 10);
    EXPECT_EQ(Items(b), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ZTDynArr2Test, SetSizeKeepsCellsAtSameCapacityAndReplacesOtherwise) {
    IntArr a;
    a.SetSize(4);
    EXPECT_EQ(a.GetCapacity(), 4);
    Fill(a, {5, 6, 7});
    a.SetSize(4);
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetCapacity(), 4);
    EXPECT_EQ(a.GetAt(0), 5); // the cell keeps its value past the count
    EXPECT_EQ(a.GetAt(2), 7);

    a.SetSize(6);
    EXPECT_EQ(a.GetCapacity(), 6);
    EXPECT_EQ(a.GetAt(0), 0); // new block of default items

    a.SetSize(0);
    EXPECT_EQ(a.GetCapacity(), 0);

    {
        psys::ScopedAllocFailure fail;
        a.SetSize(8);
    }
    EXPECT_EQ(a.GetCapacity(), 0);
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.Add(1), 0); // the next addition tries again
}

TEST(ZTDynArr2Test, EveryCellOfABlockLivesUntilTheBlockGoes) {
    Tracked::live = 0;
    {
        ZTDynArr2Of<Tracked> a;
        a.SetSize(5);
        EXPECT_EQ(Tracked::live, 5);
        Tracked t;
        for (int i = 0; i < 6; ++i) {
            t.value = i;
            ASSERT_EQ(a.Add(t), 0); // the sixth grows 5 -> 15 (a step of at least 10)
        }
        EXPECT_EQ(a.GetCapacity(), 15);
        EXPECT_EQ(Tracked::live, 15 + 1);
        a.RemoveAt(0);
        EXPECT_EQ(Tracked::live, 15 + 1);
        EXPECT_EQ(a.GetAt(0).value, 1);
        EXPECT_EQ(a.GetAt(4).value, 5);
        EXPECT_EQ(a.GetAt(5).value, 5); // the former last value stays past the count
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(ZTDynArr2Test, InsertAtPositionsOfAnUnsortedArray) {
    struct Case {
        int32_t pos;
        std::vector<int32_t> want;
    };
    const Case cases[] = {
        {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}},  {2, {1, 2, 9, 3}},
        {3, {1, 2, 3, 9}}, {50, {1, 2, 3, 9}}, {-1, {9, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        IntArr a;
        Fill(a, {1, 2, 3});
        EXPECT_EQ(a.InsertAt(c.pos, 9), 0) << c.pos;
        EXPECT_EQ(Items(a), c.want) << c.pos;
    }
}

TEST(ZTDynArr2Test, RemoveAtShiftsDownAndIgnoresOutsideIndexes) {
    IntArr a;
    Fill(a, {1, 2, 3, 4});
    a.RemoveAt(1);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(a.GetAt(3), 4);
    a.RemoveAt(3);
    a.RemoveAt(-1);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 3, 4}));
    a.RemoveAt(2);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 3}));
}

TEST(ZTDynArr2Test, SortedAddPlacesByBinarySearch) {
    IntCmp cmp;
    IntArr a;
    Fill(a, {7, 1, 5, 3});
    EXPECT_EQ(a.SetSorted(1, &cmp), 0);
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 3, 5, 7}));

    struct Case {
        int32_t value;
        int32_t index;
    };
    // Into [1, 3, 5, 7]: an equal value goes in front of the equal item the probe meets.
    const Case cases[] = {{5, 2}, {0, 0}, {8, 4}, {4, 2}, {2, 1}, {6, 3}, {1, 0}, {7, 3}};
    for (const Case &c : cases) {
        IntArr b;
        b.SetSorted(1, &cmp);
        Fill(b, {1, 3, 5, 7});
        int32_t index = -5;
        EXPECT_EQ(b.Add(c.value, &index), 0);
        EXPECT_EQ(index, c.index) << c.value;
        std::vector<int32_t> want{1, 3, 5, 7};
        want.insert(want.begin() + c.index, c.value);
        EXPECT_EQ(Items(b), want) << c.value;
    }

    // Leaving sorted mode keeps the order; further additions append.
    EXPECT_EQ(a.SetSorted(0, &cmp), 0);
    EXPECT_FALSE(a.IsSorted());
    EXPECT_EQ(a.Add(2), 0);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 3, 5, 7, 2}));

    // A null comparator forces unsorted mode.
    EXPECT_EQ(a.SetSorted(1, nullptr), 0);
    EXPECT_FALSE(a.IsSorted());
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 3, 5, 7, 2}));
}

TEST(ZTDynArr2Test, SortedInsertAtAcceptsOnlyOrderKeepingPositions) {
    struct Case {
        int32_t value;
        int32_t pos;
        int32_t rc;
    };
    // Sorted [20, 40]; equal to the left neighbour is accepted without looking right.
    const Case cases[] = {
        {30, 1, 0},
        {30, 0, ZTErr::ARR_ISSORTED},
        {50, 5, 0},
        {10, 0, 0},
        {20, 1, 0},
        {40, 1, 0},
        {50, 1, ZTErr::ARR_ISSORTED},
        {10, 2, ZTErr::ARR_ISSORTED},
        {20, 0, 0},
        {30, -3, ZTErr::ARR_ISSORTED},
    };
    IntCmp cmp;
    for (const Case &c : cases) {
        IntArr a;
        a.SetSorted(1, &cmp);
        Fill(a, {20, 40});
        EXPECT_EQ(a.InsertAt(c.pos, c.value), c.rc) << c.value << "@" << c.pos;
        if (c.rc == 0) {
            std::vector<int32_t> got = Items(a);
            EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << c.value << "@" << c.pos;
            EXPECT_EQ(got.size(), 3u);
        } else {
            EXPECT_EQ(Items(a), (std::vector<int32_t>{20, 40}));
        }
    }
    // An empty sorted array accepts any position.
    IntArr e;
    e.SetSorted(1, &cmp);
    EXPECT_EQ(e.InsertAt(3, 8), 0);
    EXPECT_EQ(Items(e), (std::vector<int32_t>{8}));
}

TEST(ZTDynArr2Test, SwapUsesTheSpareCell) {
    IntArr a;
    Fill(a, {1, 2, 3});
    EXPECT_EQ(a.Swap(0, 2), 0);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(a.GetAt(3), 1); // the spare cell still holds the first value it carried
    EXPECT_EQ(a.Swap(1, 1), 0);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{3, 2, 1}));

    // A full array grows by one step first; without memory it stays as it was.
    IntArr full;
    Fill(full, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(full.Swap(0, 9), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(full.GetAt(0), 0);
    EXPECT_EQ(full.GetAt(9), 9);
    EXPECT_EQ(full.Swap(0, 9), 0);
    EXPECT_EQ(full.GetCapacity(), 20);
    EXPECT_EQ(full.GetAt(0), 9);
    EXPECT_EQ(full.GetAt(9), 0);

    IntCmp cmp;
    a.SetSorted(1, &cmp);
    EXPECT_EQ(a.Swap(0, 2), ZTErr::ARR_ISSORTED);
    EXPECT_EQ(Items(a), (std::vector<int32_t>{1, 2, 3}));
}

TEST(ZTDynArr2Test, HeapSortOrdersAnyInputAndKeepsTheFlag) {
    IntCmp cmp;
    std::mt19937 rng(12345);
    for (int32_t n : {0, 1, 2, 3, 9, 10, 11, 20, 57, 200}) {
        std::vector<int32_t> values(n);
        for (int32_t &v : values)
            v = static_cast<int32_t>(rng() % 40) - 20; // many duplicates and negatives
        IntArr a;
        Fill(a, values);
        EXPECT_EQ(a.Sort(&cmp), 0);
        std::sort(values.begin(), values.end());
        EXPECT_EQ(Items(a), values) << n;
        EXPECT_FALSE(a.IsSorted());
    }
    // Sort with a null comparator uses the array's own one; with none at all nothing happens.
    IntArr b;
    Fill(b, {3, 1, 2});
    EXPECT_EQ(b.Sort(nullptr), 0);
    EXPECT_EQ(Items(b), (std::vector<int32_t>{3, 1, 2}));
    b.SetSorted(0, &cmp);
    EXPECT_EQ(b.Sort(nullptr), 0);
    EXPECT_EQ(Items(b), (std::vector<int32_t>{1, 2, 3}));
}

TEST(ZTDynArr2Test, SortingAFullArrayWithoutMemoryIsReported) {
    IntCmp cmp;
    IntArr a;
    Fill(a, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(a.Sort(&cmp), ZTErr::ALLOCERR);
        EXPECT_EQ(a.SetSorted(1, &cmp), ZTErr::ALLOCERR);
    }
    EXPECT_FALSE(a.IsSorted()); // an unsorted array must not claim sorted mode
    EXPECT_EQ(a.GetAt(0), 9);
    EXPECT_EQ(a.SetSorted(1, &cmp), 0);
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(a.GetAt(0), 0);
}

TEST(ZTDynArr2Test, FindWithSearchesBinaryOnlyWithTheOwnOrder) {
    IntCmp cmp;
    TensCmp tens;
    IntArr a;
    Fill(a, {31, 12, 25, 14});
    EXPECT_EQ(a.FindWith(25, &cmp), 2);
    EXPECT_EQ(a.FindWith(15, &tens), 1); // linear scan: first item of the same tens
    EXPECT_EQ(a.FindWith(99, &cmp), -1);
    EXPECT_EQ(a.FindWith(25, nullptr), -1); // no comparator at all

    a.SetSorted(1, &cmp); // 12 14 25 31
    EXPECT_EQ(a.FindWith(25, nullptr), 2);
    EXPECT_EQ(a.FindWith(14, &cmp), 1);
    EXPECT_EQ(a.FindWith(13, nullptr), -1);
    EXPECT_EQ(a.FindWith(19, &tens), 0); // another comparator scans from the front
}

TEST(ZTDynArr2Test, CopyFromCopiesItemsButNotTheMode) {
    IntCmp cmp;
    IntArr src;
    Fill(src, {4, 2, 9});
    IntArr dst;
    dst.SetSorted(1, &cmp);
    EXPECT_EQ(dst.CopyFrom(src), 0);
    EXPECT_EQ(Items(dst), (std::vector<int32_t>{4, 2, 9}));
    EXPECT_TRUE(dst.IsSorted());
    EXPECT_EQ(dst.GetCapacity(), 3);

    IntArr empty;
    EXPECT_EQ(dst.CopyFrom(empty), 0);
    EXPECT_EQ(dst.GetCount(), 0);
    EXPECT_TRUE(dst.IsSorted());

    EXPECT_EQ(src.CopyFrom(src), 0);
    EXPECT_EQ(Items(src), (std::vector<int32_t>{4, 2, 9}));

    IntArr failing;
    Fill(failing, {1});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(failing.CopyFrom(src), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(failing.GetCount(), 0);
    EXPECT_EQ(failing.GetCapacity(), 0);
}

TEST(ZTDynArr2Test, AddingAnItemOfTheArrayItselfSurvivesGrowthAndShifts) {
    // Items are strings-like objects with their own heap memory: a stale reference would
    // be caught by the address sanitizer.
    ZTDynArr2Of<std::vector<int32_t>> a;
    for (int32_t i = 0; i < 10; ++i)
        ASSERT_EQ(a.Add(std::vector<int32_t>(3, i)), 0);
    ASSERT_EQ(a.GetCapacity(), 10);
    EXPECT_EQ(a.Add(a.GetAt(3)), 0); // the block is replaced while the item is read
    EXPECT_EQ(a.GetAt(10), std::vector<int32_t>(3, 3));

    EXPECT_EQ(a.InsertAt(1, a.GetAt(6)), 0); // the source cell itself moves up
    EXPECT_EQ(a.GetAt(1), std::vector<int32_t>(3, 6));
    EXPECT_EQ(a.GetAt(7), std::vector<int32_t>(3, 6));
    EXPECT_EQ(a.InsertAt(8, a.GetAt(2)), 0); // source below the insertion point stays
    EXPECT_EQ(a.GetAt(8), std::vector<int32_t>(3, 1));
    EXPECT_EQ(a.GetCount(), 13);

    IntCmp cmp;
    IntArr s;
    Fill(s, {5, 1, 3, 7, 9, 11, 13, 15, 17, 19});
    s.SetSorted(1, &cmp);
    EXPECT_EQ(s.Add(s.GetAt(0)), 0);
    EXPECT_EQ(Items(s), (std::vector<int32_t>{1, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
}

} // namespace zt_dyn_arr2_test
