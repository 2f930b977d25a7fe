// Change-log events: one event per kind and key, the latest date winning, and the keys of a
// kind since a date.
#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/value/ZTDatum.h"
#include "managers/values/ChangeLogEvent.h"
#include "managers/values/ChangeLogEventArr.h"
#include "managers/values/ChangeLogEventComparator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace change_log_event_test {

// Months count from 0 in the tm convention, hence the minus one: May is passed as 5 and stored as
// 4. The year and time are the same for each date, so only month and day decide which is later.
// EXPECT is used since a fatal ASSERT cannot stand in a function that returns a value.
ZTDatum Day(int32_t month, int32_t day) {
    ZTDatum d;
    EXPECT_EQ(d.SetFromTm(113, month - 1, day, 0, 0, 0), 0);
    return d;
}

// (kind, key, day of May) of the array in its order.
std::vector<std::tuple<int32_t, int32_t, int32_t>> Events(const ChangeLogEventArr &arr) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (int32_t i = 0; i < arr.GetCount(); ++i) {
        // Cleared before the call so that no field is read uninitialised. Only the day of the
        // month is kept, which is enough as long as the events compared lie in the same month.
        tm t{};
        arr.GetAt(i).date.ToTm(t);
        out.emplace_back(arr.GetAt(i).kind, arr.GetAt(i).key, t.tm_mday);
    }
    return out;
}

// Copies the keys in array order, so that comparisons also cover the order of collecting.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

TEST(ChangeLogEventTest, ADefaultEventHasNoKindNoKeyAndTheNullDate) {
    const ChangeLogEvent e;
    // Kind 0 is used for real events in the tests below, so "no kind" needs a value of its own.
    EXPECT_EQ(e.kind, -1);
    EXPECT_EQ(e.key, 0);
    EXPECT_TRUE(e.date.IsNull());
}

TEST(ChangeLogEventTest, TheLatestEventOfAKindAndKeyStaysAndMovesToTheEnd) {
    ChangeLogEventArr arr;
    const ChangeLogEvent first(0, 17, Day(5, 1)), other(2, 17, Day(5, 2)), later(0, 17, Day(5, 3));
    EXPECT_EQ(arr.AddOrUpdate(&first), 0);
    EXPECT_EQ(arr.AddOrUpdate(&other), 0); // another kind of the same key is its own event
    EXPECT_EQ(arr.AddOrUpdate(&later), 0);
    // The first event was replaced by the later one, and the pair moved behind kind 2. An update
    // in place would have left kind 0 in front.
    EXPECT_EQ(Events(arr), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{2, 17, 2}, {0, 17, 3}}));
    // An earlier or equal date changes nothing; no event is nothing at all.
    EXPECT_EQ(arr.AddOrUpdate(&first), 0);
    // The same date again is not later, so the stored event stays as it is.
    EXPECT_EQ(arr.AddOrUpdate(&later), 0);
    EXPECT_EQ(arr.AddOrUpdate(nullptr), 0);
    EXPECT_EQ(Events(arr), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{2, 17, 2}, {0, 17, 3}}));
}

TEST(ChangeLogEventTest, CollectKeysTakesAKindFromTheSinceDateOnEachKeyOnce) {
    ChangeLogEventArr arr;
    // The dates are out of order and lie on both sides of May 2; the event of kind 0 has the
    // latest date and must still be left out.
    const ChangeLogEvent events[] = {
        {1, 30, Day(5, 4)}, {1, 10, Day(5, 2)}, {0, 40, Day(5, 9)}, {1, 20, Day(5, 1)}, {1, 50, Day(5, 3)}};
    for (const auto &e : events)
        ASSERT_EQ(arr.AddOrUpdate(&e), 0);
    ZTKeyArr keys;
    keys.Add(99); // emptied first
    arr.CollectKeys(1, Day(5, 2), keys);
    // The since date itself counts, so key 10 of May 2 is in and key 20 of May 1 is out. The keys
    // keep the order of the array, sorted neither by key nor by date.
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{30, 10, 50}));
    // No event has kind 2, and the keys of the call before must be gone even though nothing is
    // found.
    arr.CollectKeys(2, Day(1, 1), keys);
    EXPECT_EQ(Keys(keys), std::vector<int32_t>{});
}

TEST(ChangeLogEventTest, TheComparatorOrdersByKindThenKeyAndByDateOnlyWhenAsked) {
    const ChangeLogEvent a(0, 5, Day(5, 1)), b(0, 5, Day(5, 3)), c(0, 6, Day(5, 1)), d(1, 1, Day(5, 1));
    // The extreme kinds catch a comparison by subtraction: INT32_MIN minus INT32_MAX does not fit
    // into 32 bits and could come out positive.
    const ChangeLogEvent far(INT32_MIN, 0, Day(5, 1)), near(INT32_MAX, 0, Day(5, 1));
    struct Case {
        const ChangeLogEvent *x;
        const ChangeLogEvent *y;
        int32_t dateFlag;
        int32_t sign;
    } cases[] = {{&a, &b, 0, 0},  {&a, &b, 1, -1}, {&b, &a, 1, 1},      {&a, &c, 0, -1},
                 {&c, &d, 0, -1}, {&d, &a, 1, 1},  {&far, &near, 0, -1}};
    for (const Case &k : cases) {
        const int32_t r = ChangeLogEventComparator(k.dateFlag).Compare(ZTItemArg(k.x), ZTItemArg(k.y));
        // Reduces the result to -1, 0 or 1, since only the sign matters. For c and d it is -1
        // although key 6 is above key 1, because kind 0 comes before kind 1.
        EXPECT_EQ((r > 0) - (r < 0), k.sign) << k.x->kind << "/" << k.x->key << " flag " << k.dateFlag;
    }
}

TEST(ChangeLogEventTest, ACopiedArrayHoldsItsOwnEvents) {
    ChangeLogEventArr arr;
    const ChangeLogEvent e(2, 8, Day(5, 5));
    ASSERT_EQ(arr.AddOrUpdate(&e), 0);
    ChangeLogEventArr copy;
    ASSERT_EQ(copy.CopyFrom(arr), 0);
    // Changes the source after copying; if the two arrays shared the event, the copy would show
    // key 9.
    arr.GetAt(0).key = 9;
    EXPECT_EQ(Events(copy), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{2, 8, 5}}));
}

} // namespace change_log_event_test
