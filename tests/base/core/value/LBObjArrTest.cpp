// Named entries with their own copies of key objects: copies outlive the caller's objects,
// assignment copies deeply, and names are found from the back.
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "tests/base/core/value/DescribedRecord.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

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

} // namespace lbobjarr_test
