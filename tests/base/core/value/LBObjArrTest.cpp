// Named entries with their own copies of key objects: copies outlive the caller's objects,
// assignment copies deeply, and names are found from the back.
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "tests/base/core/value/DescribedRecord.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lbobjarr_test {

using testsupport::W;

// A record whose first column, an int32, holds the key.
recordtest::DescribedRecord Key(int32_t key) {
    recordtest::DescribedRecord record = recordtest::MixedRecord();
    record.At(0).i = key;
    return record;
}

int32_t KeyOf(const ZTDataSet2 *record) {
    return static_cast<const recordtest::DescribedRecord *>(record)->At(0).i;
}

TEST(LBObjArrTest, EntriesHoldCopiesAndAssignCopiesDeeply) {
    LBObjArr list;
    {
        recordtest::DescribedRecord first = Key(20);
        ASSERT_EQ(list.Add(W(u"Flyer"), first), 0);
        first.At(0).i = 99;
    }
    ASSERT_EQ(list.Add(W(u"Poster"), Key(22)), 0);
    ASSERT_EQ(list.Add(W(u"Flyer"), Key(23)), 0);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(KeyOf(list.GetDataSet(0)), 20);
    EXPECT_EQ(list.FindName(W(u"Flyer")), 2);
    EXPECT_EQ(list.FindName(W(u"Leaflet")), -1);
    EXPECT_EQ(list.GetDataSet(3), nullptr);
    EXPECT_EQ(list.GetName(-1).GetLength(), 0);

    LBObjArr copy;
    ASSERT_EQ(copy.Assign(list), 0);
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.GetName(1).Compare(W(u"Poster")), 0);
    EXPECT_EQ(KeyOf(copy.GetDataSet(2)), 23);
}

TEST(LBObjArrTest, SortingByNameMovesEachKeyWithItsName) {
    const char16_t *names[] = {u"poster", u"Banner", u"flyer", u"advert", u"Zebra", u"ZEBRA"};
    LBObjArr list;
    for (int32_t i = 0; i < 5; ++i)
        ASSERT_EQ(list.Add(W(names[i]), Key(i)), 0);
    using Order = std::vector<std::pair<std::u16string, int32_t>>;
    auto order = [&] {
        Order out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetName(i).GetText(), KeyOf(list.GetDataSet(i)));
        return out;
    };

    list.SortByName(1);
    EXPECT_EQ(order(), (Order{{u"advert", 3}, {u"Banner", 1}, {u"flyer", 2}, {u"poster", 0}, {u"Zebra", 4}}));

    // With case, by the text comparison that tells the cases apart; each key stays with its name.
    ASSERT_EQ(list.Add(W(names[5]), Key(5)), 0);
    list.SortByName(0);
    for (int32_t i = 1; i < list.GetCount(); ++i)
        EXPECT_LT(list.GetName(i - 1).Compare(list.GetName(i)), 0) << i;
    for (const auto &[name, key] : order())
        EXPECT_EQ(name, std::u16string(names[key])) << key;
}

std::vector<std::pair<std::u16string, int32_t>> Entries(const LBObjArr &list) {
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetName(i).GetText(), KeyOf(list.GetDataSet(i)));
    return out;
}

TEST(LBObjArrTest, AnEmptyListAnswersWithoutEntriesAndSurvivesEveryOperation) {
    LBObjArr list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindName(W(u"x")), -1);
    EXPECT_EQ(list.FindKey(Key(1)), -1);
    const ZTDataSetKeyComparator byKey;
    EXPECT_EQ(list.FindKeyWith(Key(1), &byKey), -1);
    EXPECT_EQ(list.GetEntryAt(0), nullptr);
    list.SortByName(1);
    list.SortByKey(0);
    list.DeleteAt(0);
    list.SetName(0, W(u"x"));
    EXPECT_EQ(list.Swap(0, 1), 0);
    ZTObjArr keys;
    EXPECT_EQ(list.GetKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    LBObjArr other;
    EXPECT_EQ(list.AdoptFrom(other), 0);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(list.Add(W(u"a"), Key(1)), 0);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(LBObjArrTest, SortingByKeyAndByNameGivesTheStatedOrders) {
    using Order = std::vector<std::pair<std::u16string, int32_t>>;
    struct Case {
        const char *what;
        void (*sort)(LBObjArr &);
        Order in, out;
    };
    const Case cases[] = {
        {"keys ascending",
         [](LBObjArr &l) { l.SortByKey(0); },
         {{u"c", 3}, {u"a", 1}, {u"b", 2}},
         {{u"a", 1}, {u"b", 2}, {u"c", 3}}},
        {"keys descending",
         [](LBObjArr &l) { l.SortByKey(1); },
         {{u"c", 3}, {u"a", 1}, {u"b", 2}},
         {{u"c", 3}, {u"b", 2}, {u"a", 1}}},
        {"names without case",
         [](LBObjArr &l) { l.SortByName(1); },
         {{u"b", 1}, {u"A", 2}, {u"c", 3}},
         {{u"A", 2}, {u"b", 1}, {u"c", 3}}},
        {"one entry", [](LBObjArr &l) { l.SortByKey(0); }, {{u"x", 5}}, {{u"x", 5}}},
    };
    for (const Case &c : cases) {
        LBObjArr list;
        for (const auto &[name, key] : c.in)
            ASSERT_EQ(list.Add(ZTWString(name.c_str()), Key(key)), 0);
        c.sort(list);
        EXPECT_EQ(Entries(list), c.out) << c.what;
    }
    // The comparators as the sorts use them.
    LBObjArr list;
    ASSERT_EQ(list.Add(W(u"b"), Key(1)), 0);
    ASSERT_EQ(list.Add(W(u"B"), Key(2)), 0);
    const auto *a = reinterpret_cast<const ZTObject *>(list.GetEntryAt(0));
    const auto *b = reinterpret_cast<const ZTObject *>(list.GetEntryAt(1));
    EXPECT_EQ(LBCompareByName().Compare(a, b), 0);
    EXPECT_NE(LBCompareByNameCase().Compare(a, b), 0);
    EXPECT_LT(LBCompareByKeyDesc().Compare(a, b), 0);
    EXPECT_GT(LBCompareByKeyAsc().Compare(a, b), 0);
}

TEST(LBObjArrTest, InsertingFindingRenamingAndDeletingWorkOnTheEntries) {
    LBObjArr list;
    ASSERT_EQ(list.Add(W(u"b"), Key(2)), 0);
    ASSERT_EQ(list.InsertAt(0, W(u"a"), Key(1)), 0);
    ASSERT_EQ(list.InsertAt(1, W(u"a2"), Key(1)), 0);
    ASSERT_EQ(list.InsertAt(9, W(u"z"), Key(26)), 0);
    EXPECT_EQ(Entries(list),
              (std::vector<std::pair<std::u16string, int32_t>>{{u"a", 1}, {u"a2", 1}, {u"b", 2}, {u"z", 26}}));
    EXPECT_EQ(list.FindKey(Key(1)), 1) << "the last equal key";
    EXPECT_EQ(list.FindKey(Key(3)), -1);

    // The key comparator looks at the key column only, the own comparison at every column.
    recordtest::DescribedRecord other = Key(2);
    other.At(1).s = 7;
    EXPECT_EQ(list.FindKey(other), -1);
    const ZTDataSetKeyComparator byKey;
    EXPECT_EQ(list.FindKeyWith(other, &byKey), 2);
    EXPECT_EQ(list.FindKeyWith(other, nullptr), -1);

    LBObjEntry *entry = list.GetEntryAt(2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(KeyOf(entry->GetKey()), 2);
    list.SetName(2, W(u"bee"));
    EXPECT_EQ(list.FindName(W(u"bee")), 2);
    list.DeleteAt(1);
    list.DeleteAt(7);
    EXPECT_EQ(Entries(list), (std::vector<std::pair<std::u16string, int32_t>>{{u"a", 1}, {u"bee", 2}, {u"z", 26}}));

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(Key(99)), 0);
    ASSERT_EQ(list.GetKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(KeyOf(static_cast<const ZTDataSet2 *>(keys.GetAt(2))), 26);
    EXPECT_NE(static_cast<const ZTDataSet2 *>(keys.GetAt(0)), list.GetDataSet(0)) << "copies";

    list.DeleteAll(8);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(list.Add(W(u"again"), Key(5)), 0);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(LBObjArrTest, AdoptingTakesTheEntriesOverAndCopyingCopiesThem) {
    auto source = std::make_unique<LBObjArr>();
    ASSERT_EQ(source->Add(W(u"x"), Key(1)), 0);
    ASSERT_EQ(source->Add(W(u"y"), Key(2)), 0);
    LBObjArr copy(*source);
    LBObjArr target;
    ASSERT_EQ(target.Add(W(u"old"), Key(9)), 0);
    const LBObjEntry *first = source->GetEntryAt(0);
    EXPECT_EQ(target.AdoptFrom(*source), 0);
    EXPECT_EQ(source->GetCount(), 0);
    source.reset();
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetEntryAt(0), first) << "the same entries, not copies";
    EXPECT_EQ(KeyOf(target.GetDataSet(1)), 2);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy.GetEntryAt(0), first);
    EXPECT_EQ(KeyOf(copy.GetDataSet(0)), 1);
    EXPECT_EQ(copy.Assign(copy), 0);
    EXPECT_EQ(copy.GetCount(), 2) << "assigning to itself keeps the entries";
}

} // namespace lbobjarr_test
