#include "base/core/container/LBArray2.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

namespace lb_array2_test {

std::vector<int32_t> Keys(const LBArray2 &l) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < l.GetCount(); ++i)
        v.push_back(l.GetKeyAt(i));
    return v;
}

std::vector<std::u16string> Texts(const LBArray2 &l) {
    std::vector<std::u16string> v;
    for (int32_t i = 0; i < l.GetCount(); ++i)
        v.emplace_back(l.GetTextAt(i)->GetText(), l.GetTextAt(i)->GetLength());
    return v;
}

void AddKeys(LBArray2 &l, const std::vector<int32_t> &keys) {
    for (int32_t k : keys)
        ASSERT_EQ(l.Add(ZTWStringFromInt(k), k), 0);
}

void AddTexts(LBArray2 &l, const std::vector<std::u16string> &texts) {
    int32_t key = 1;
    for (const auto &t : texts)
        ASSERT_EQ(l.Add(ZTWString(t.c_str()), key++), 0);
}

class LBArray2Test : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(LBArray2Test, NewListAllocatesNothing) {
    LBArray2 l;
    EXPECT_EQ(l.GetCount(), 0);
    EXPECT_EQ(l.FindKey(3), -1);
    EXPECT_EQ(l.FindText(ZTWString(u"x")), -1);
    EXPECT_EQ(l.FindEntry(ZTWString(u"x"), 3, nullptr), -1);
    EXPECT_EQ(l.GetEntries(), nullptr);
    EXPECT_FALSE(l.IsSorted());
    // Outside the list: key 0 and an empty text rather than a stray read.
    EXPECT_EQ(l.GetKeyAt(0), 0);
    EXPECT_TRUE(l.GetTextAt(0)->IsEmpty());

    EXPECT_EQ(l.Reset(0), 0);
    ASSERT_NE(l.GetEntries(), nullptr);
    EXPECT_EQ(l.GetEntries()->GetCapacity(), 0);
}

TEST_F(LBArray2Test, SortedByKeyKeepsOrderAndSearchesBinary) {
    LBArray2 l;
    EXPECT_EQ(l.SetSortKind(1), 0);
    struct Step {
        int32_t key;
        int32_t index;
    };
    const Step steps[] = {{5, 0}, {1, 0}, {3, 1}, {9, 3}, {4, 2}};
    for (const Step &s : steps) {
        int32_t index = -9;
        EXPECT_EQ(l.Add(ZTWStringFromInt(s.key), s.key, &index), 0);
        EXPECT_EQ(index, s.index) << s.key;
    }
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{1, 3, 4, 5, 9}));
    EXPECT_EQ(l.FindKey(3), 1);
    EXPECT_EQ(l.FindKey(9), 4);
    EXPECT_EQ(l.FindKey(2), -1);
    EXPECT_EQ(l.GetSortKind(), 1);

    EXPECT_EQ(l.InsertAt(0, ZTWString(u"7"), 7), ZTErr::ARR_ISSORTED);
    EXPECT_EQ(l.InsertAt(4, ZTWString(u"7"), 7), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{1, 3, 4, 5, 7, 9}));

    // Swaps are refused without an error; the order stays.
    EXPECT_EQ(l.Swap(0, 5), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{1, 3, 4, 5, 7, 9}));

    // Descending keys.
    EXPECT_EQ(l.SetSortKind(2), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{9, 7, 5, 4, 3, 1}));
    EXPECT_EQ(l.FindKey(4), 3);
    AddKeys(l, {6});
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{9, 7, 6, 5, 4, 3, 1}));
}

TEST_F(LBArray2Test, KeysFarApartKeepTheirOrder) {
    const std::vector<int32_t> keys{2000000000, INT32_MIN, -1, INT32_MAX, 0, -2000000000, 1};
    const std::vector<int32_t> ascending{INT32_MIN, -2000000000, -1, 0, 1, 2000000000, INT32_MAX};
    const std::vector<int32_t> descending(ascending.rbegin(), ascending.rend());
    struct Case {
        int32_t kind;
        const std::vector<int32_t> *want;
    };
    for (const Case &c : {Case{1, &ascending}, Case{2, &descending}}) {
        LBArray2 sorted;
        ASSERT_EQ(sorted.SetSortKind(c.kind), 0);
        AddKeys(sorted, keys);
        EXPECT_EQ(Keys(sorted), *c.want) << c.kind;
        for (size_t i = 0; i < c.want->size(); ++i)
            EXPECT_EQ(sorted.FindKey((*c.want)[i]), static_cast<int32_t>(i)) << c.kind;

        LBArray2 once;
        AddKeys(once, keys);
        EXPECT_EQ(once.SortByKey(c.kind == 1), 0);
        EXPECT_EQ(Keys(once), *c.want) << c.kind;
    }
}

TEST_F(LBArray2Test, OneTimeOrderingDoesNotEnterSortedMode) {
    LBArray2 l;
    AddKeys(l, {5, 1, 3});
    EXPECT_EQ(l.SortByKey(1), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_FALSE(l.IsSorted());
    int32_t index = -1;
    EXPECT_EQ(l.Add(ZTWString(u"2"), 2, &index), 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(l.SortByKey(0), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{5, 3, 2, 1}));

    // A one-time ordering of another kind leaves sorted mode.
    LBArray2 s;
    s.SetSortKind(1);
    AddTexts(s, {u"b", u"c", u"a"}); // keys 1, 2, 3
    EXPECT_EQ(s.SortByText(0), 0);
    EXPECT_FALSE(s.IsSorted());
    EXPECT_EQ(Texts(s), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    // The same kind as sorted mode changes nothing and stays sorted.
    LBArray2 t;
    t.SetSortKind(3);
    AddTexts(t, {u"b", u"a"});
    EXPECT_EQ(t.SortByText(0), 0);
    EXPECT_TRUE(t.IsSorted());
}

TEST_F(LBArray2Test, SearchesFindTheLastEqualEntry) {
    LBArray2 l;
    ASSERT_EQ(l.Add(ZTWString(u"x"), 7), 0);
    ASSERT_EQ(l.Add(ZTWString(u"y"), 8), 0);
    ASSERT_EQ(l.Add(ZTWString(u"x"), 7), 0);
    ASSERT_EQ(l.Add(ZTWString(u"X"), 9), 0);
    EXPECT_EQ(l.FindKey(7), 2);
    EXPECT_EQ(l.FindText(ZTWString(u"x")), 2);
    EXPECT_EQ(l.FindText(ZTWString(u"X")), 3);
    EXPECT_EQ(l.FindText(ZTWString(u"z")), -1);

    // Sorted by text in locale order: binary search; sorted ignoring case: the exact scan.
    LBArray2 s;
    AddTexts(s, {u"delta", u"alpha", u"charlie", u"bravo"});
    ASSERT_EQ(s.SetSortKind(3), 0);
    EXPECT_EQ(Texts(s), (std::vector<std::u16string>{u"alpha", u"bravo", u"charlie", u"delta"}));
    EXPECT_EQ(s.FindText(ZTWString(u"charlie")), 2);
    EXPECT_EQ(s.FindText(ZTWString(u"Charlie")), -1);
    ASSERT_EQ(s.SetSortKind(4), 0);
    EXPECT_EQ(s.FindText(ZTWString(u"bravo")), 1);
    EXPECT_EQ(s.FindText(ZTWString(u"BRAVO")), -1);

    // FindEntry with a comparator of its own scans with it.
    _LBEntComp noCase;
    noCase.kind = 4;
    EXPECT_EQ(s.FindEntry(ZTWString(u"DELTA"), 0, &noCase), 3);
    _LBEntComp byKey;
    byKey.kind = 1;
    EXPECT_EQ(s.FindEntry(ZTWString(), 3, &byKey), 2); // charlie was added with key 3
}

TEST_F(LBArray2Test, SettersRespectTheSortedOrder) {
    struct Case {
        int32_t kind;
        bool textChanges;
        bool keyChanges;
    };
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, true, false}, {3, false, true}, {4, false, true}};
    for (const Case &c : cases) {
        LBArray2 l;
        AddTexts(l, {u"a", u"b"});
        ASSERT_EQ(l.SetSortKind(c.kind), 0);
        l.SetTextAt(0, ZTWString(u"z"));
        l.SetKeyAt(0, 99);
        EXPECT_EQ(*l.GetTextAt(0) == ZTWString(u"z"), c.textChanges) << c.kind;
        EXPECT_EQ(l.GetKeyAt(0) == 99, c.keyChanges) << c.kind;
    }
}

TEST_F(LBArray2Test, SortKindIsAppliedOnceAndZeroKeepsTheOrder) {
    // Heap sort moves equal entries around, so a second sort would show.
    LBArray2 l;
    ASSERT_EQ(l.Add(ZTWString(u"same"), 1), 0);
    ASSERT_EQ(l.Add(ZTWString(u"same"), 2), 0);
    ASSERT_EQ(l.Add(ZTWString(u"same"), 3), 0);
    ASSERT_EQ(l.SetSortKind(3), 0);
    const std::vector<int32_t> afterFirst = Keys(l);
    EXPECT_EQ(afterFirst, (std::vector<int32_t>{2, 3, 1}));
    ASSERT_EQ(l.SetSortKind(3), 0);
    EXPECT_EQ(Keys(l), afterFirst);

    LBArray2 m;
    AddKeys(m, {1, 3, 2});
    ASSERT_EQ(m.SetSortKind(2), 0);
    ASSERT_EQ(m.SetSortKind(0), 0);
    EXPECT_FALSE(m.IsSorted());
    EXPECT_EQ(m.GetSortKind(), 0);
    EXPECT_EQ(Keys(m), (std::vector<int32_t>{3, 2, 1}));
    AddKeys(m, {5});
    EXPECT_EQ(Keys(m), (std::vector<int32_t>{3, 2, 1, 5}));
    EXPECT_EQ(m.Swap(0, 3), 0);
    EXPECT_EQ(Keys(m), (std::vector<int32_t>{5, 2, 1, 3}));
}

TEST_F(LBArray2Test, SortWithAComparatorLeavesSortedMode) {
    LBArray2 l;
    ASSERT_EQ(l.SetSortKind(1), 0);
    AddTexts(l, {u"c", u"a", u"b"}); // keys 1, 2, 3 in key order
    _LBEntComp byText;
    byText.kind = 3;
    EXPECT_EQ(l.Sort(&byText), 0);
    EXPECT_FALSE(l.IsSorted());
    EXPECT_EQ(Texts(l), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(l.FindKey(1), 2); // a scan now
}

TEST_F(LBArray2Test, ResetEmptiesAndKeepsSortedMode) {
    LBArray2 l;
    ASSERT_EQ(l.SetSortKind(2), 0);
    AddKeys(l, {1, 2, 3});
    EXPECT_EQ(l.Reset(40), 0);
    EXPECT_EQ(l.GetCount(), 0);
    EXPECT_EQ(l.GetEntries()->GetCapacity(), 40);
    EXPECT_TRUE(l.IsSorted());
    AddKeys(l, {1, 2});
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(l.Reset(0), 0);
    EXPECT_EQ(l.GetCount(), 0);

    l.Clear();
    EXPECT_EQ(l.GetEntries(), nullptr);
    EXPECT_FALSE(l.IsSorted());
}

TEST_F(LBArray2Test, CopyFromTakesEntriesAndSortKindWithItsOwnComparator) {
    LBArray2 src;
    ASSERT_EQ(src.SetSortKind(2), 0);
    AddKeys(src, {4, 8, 6});
    LBArray2 copy;
    AddKeys(copy, {100});
    ASSERT_EQ(copy.CopyFrom(src), 0);
    EXPECT_TRUE(copy.IsSorted());
    EXPECT_EQ(copy.GetSortKind(), 2);
    EXPECT_EQ(Keys(copy), (std::vector<int32_t>{8, 6, 4}));

    // Changing the source's order leaves the copy's comparator alone.
    ASSERT_EQ(src.SetSortKind(1), 0);
    AddKeys(copy, {7});
    EXPECT_EQ(Keys(copy), (std::vector<int32_t>{8, 7, 6, 4}));
    EXPECT_EQ(copy.GetSortKind(), 2);

    LBArray2 plain;
    AddKeys(plain, {3, 1});
    ASSERT_EQ(copy.CopyFrom(plain), 0);
    EXPECT_FALSE(copy.IsSorted());
    EXPECT_EQ(Keys(copy), (std::vector<int32_t>{3, 1}));

    LBArray2 empty;
    ASSERT_EQ(copy.CopyFrom(empty), 0);
    EXPECT_EQ(copy.GetCount(), 0);

    ASSERT_EQ(copy.CopyFrom(copy), 0);
    {
        LBArray2 target;
        AddKeys(target, {9});
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(target.CopyFrom(src), ZTErr::ALLOCERR);
        EXPECT_EQ(target.GetCount(), 0);
    }
}

TEST_F(LBArray2Test, OutOfMemoryIsReported) {
    LBArray2 l;
    {
        psys::ScopedAllocFailure fail;
        int32_t index = 5;
        EXPECT_EQ(l.Add(ZTWString(), 1, &index), ZTErr::ALLOCERR);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(l.InsertAt(0, ZTWString(), 1), ZTErr::ALLOCERR);
        EXPECT_EQ(l.SetSortKind(1), ZTErr::ALLOCERR);
        EXPECT_EQ(l.Reset(4), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(l.GetCount(), 0);
    EXPECT_FALSE(l.IsSorted());

    // Entry array made, comparator refused.
    LBArray2 m;
    AddKeys(m, {2, 1});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(m.SetSortKind(1), ZTErr::ALLOCERR);
    }
    EXPECT_FALSE(m.IsSorted());
    EXPECT_EQ(Keys(m), (std::vector<int32_t>{2, 1}));
}

TEST_F(LBArray2Test, GetKeysAndRemoveAt) {
    LBArray2 l;
    AddKeys(l, {4, 9, 2, 9});
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(77), 0);
    EXPECT_EQ(l.GetKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 4);
    const int32_t want[] = {4, 9, 2, 9};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(keys.GetAt(i), want[i]);

    EXPECT_EQ(LBArrayRemoveAt(l, 1), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{4, 2, 9}));
    EXPECT_EQ(l.RemoveAt(2), 0);
    EXPECT_EQ(l.RemoveAt(7), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{4, 2}));
    LBArray2 none;
    EXPECT_EQ(LBArrayRemoveAt(none, 0), 0);
}

} // namespace lb_array2_test
