// The z-order list of one catalogue variant: insertion by z-order with the lazy positions,
// room made for a new entry, the normalising of collisions, the exchange of two entries and
// the return of loaded z-orders where the neighbours allow.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/domain/documents/_PrevNextInfo.h"
#include "managers/domain/documents/_VarZOrder.h"
#include "managers/domain/documents/_ZOrderInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace var_zorder_test {

using Orders = std::vector<int32_t>;
using Pairs = std::vector<std::pair<int32_t, int32_t>>; // (key, z-order) in array order

// Keys 1, 2, 3 ... added with the z-orders in that order.
void Fill(_VarZOrder &list, const Orders &orders) {
    // Keys start at 1 because the list uses key 0 for the place in front of the first entry and
    // for no neighbour.
    for (size_t i = 0; i < orders.size(); ++i)
        ASSERT_EQ(list.Add(int32_t(i + 1), orders[i]), 0);
}

// Reads by array position, so a wrong order shows up as well as a wrong z-order.
Pairs Contents(const _VarZOrder &list) {
    Pairs out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetAt(i)->key, list.GetAt(i)->zOrder);
    return out;
}

Orders ZOrders(const _VarZOrder &list) {
    Orders out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetAt(i)->zOrder);
    return out;
}

TEST(VarZOrderTest, EntriesStayOrderedAndFoundByKey) {
    _VarZOrder list(17);
    EXPECT_EQ(list.Hash(), 17);
    EXPECT_EQ(list.Hash64(), 17);
    // Asking for the entry after 0 means asking for the first one, and an empty list answers 0.
    EXPECT_EQ(list.GetNext(0), 0);
    // The keys are deliberately not in z-order, so sorting by key would give a different result.
    for (auto [key, order] : Pairs{{40, 30}, {10, 10}, {30, 25}, {20, 5}})
        ASSERT_EQ(list.Add(key, order), 0);
    EXPECT_EQ(Contents(list), (Pairs{{20, 5}, {10, 10}, {30, 25}, {40, 30}}));

    // Each insertion in front lowered the watermark: the positions are right for every entry.
    const std::vector<std::pair<int32_t, int32_t>> positions = {{20, 0}, {10, 1}, {30, 2}, {40, 3}, {99, -1}};
    // Key 99 was not added and gives -1.
    for (auto [key, index] : positions)
        EXPECT_EQ(list.IndexOf(key), index) << key;
    // The new entry goes to the front and shifts all others, so the position of key 40 moves from
    // 3 to 4 although it was looked up before.
    ASSERT_EQ(list.Add(5, 1), 0);
    EXPECT_EQ(list.IndexOf(40), 4);
    // Stored values far apart still sort by their value.
    _VarZOrder extremes(1);
    // The two extremes differ by 4294966000, more than a 32-bit int can hold. A comparison by
    // subtraction could wrap to -1296 and sort them the wrong way round.
    for (auto [key, order] : Pairs{{1, 2147483000}, {2, -2147483000}, {3, 0}})
        ASSERT_EQ(extremes.Add(key, order), 0);
    EXPECT_EQ(Contents(extremes), (Pairs{{2, -2147483000}, {3, 0}, {1, 2147483000}}));

    struct Neighbours {
        int32_t key, previous, next, zOrder;
    };
    // Key 0 stands for the front: its next is the first entry and it has no z-order of its own. An
    // absent key such as 77 gives 0 for both neighbours and -1 as z-order, so a stored z-order is
    // told apart from a missing one by being 0 or more.
    const Neighbours cases[] = {
        {0, 0, 5, -1}, {5, 0, 20, 1}, {10, 20, 30, 10}, {40, 30, 0, 30}, {77, 0, 0, -1},
    };
    for (const Neighbours &c : cases) {
        EXPECT_EQ(list.GetPrevious(c.key), c.previous) << c.key;
        EXPECT_EQ(list.GetNext(c.key), c.next) << c.key;
        EXPECT_EQ(list.GetZOrder(c.key), c.zOrder) << c.key;
        EXPECT_EQ(list.Contains(c.key), c.zOrder >= 0) << c.key;
    }

    // A second entry for a key is refused and changes nothing.
    EXPECT_EQ(list.Add(10, 2), ZTErr::HSH_DUPKEY);
    // The z-order stays 10 and not the refused 2, and the position is unchanged too.
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetZOrder(10), 10);
    EXPECT_EQ(list.IndexOf(10), 2);

    // The keys come in array order even into an array that was sorted.
    ZTKeyArr keys;
    // An array that went on sorting would return 5, 10, 20, 30, 40. The count of 5 further down
    // shows that the earlier 123 is dropped.
    keys.SetSorted(1);
    ASSERT_EQ(keys.Add(123), 0);
    ASSERT_EQ(list.CollectKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 5);
    const Orders expected = {5, 20, 10, 30, 40};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(keys.GetAt(i), expected[size_t(i)]);

    ASSERT_EQ(list.Mark(30), 0);
    // Marking an entry a second time is no error.
    ASSERT_EQ(list.Mark(30), 0);
    EXPECT_TRUE(list.IsMarked(30));
    EXPECT_FALSE(list.IsMarked(40));
    // Clearing drops the entries, their positions and the marks together. Key 10 can then be added
    // again without being taken for a duplicate.
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.Contains(10));
    EXPECT_FALSE(list.IsMarked(30));
    ASSERT_EQ(list.Add(10, 3), 0);
    EXPECT_EQ(list.IndexOf(10), 0);
}

TEST(VarZOrderTest, NextZOrderAfterMakesRoomBehindThePredecessor) {
    struct Case {
        const char *what;
        Orders orders; // keys 1, 2, ...
        int32_t previous;
        int32_t result;
        Orders after;
    };
    // Followers move up only as far as needed. In the second case 6 is wanted, so 6 becomes 7 and
    // 7 becomes 8, and 9 stays because the gap at 8 takes up the move. An absent predecessor
    // yields 0, and an entry already at 0 still makes way.
    const Case cases[] = {
        {"empty list", {}, 0, 1, {}},
        {"after 5, with 6, 7 and 9 following", {5, 6, 7, 9}, 1, 6, {5, 7, 8, 9}},
        {"front of a list starting at 1", {1, 2, 4, 5}, 0, 1, {2, 3, 4, 5}},
        {"front of a list with a gap", {3, 4}, 0, 1, {3, 4}},
        {"after the last", {1, 2}, 2, 3, {1, 2}},
        {"absent key", {1, 2}, 42, 0, {1, 2}},
        {"absent key, first at 0", {0, 1, 5}, 42, 0, {1, 2, 5}},
    };
    for (const Case &c : cases) {
        _VarZOrder list(1);
        Fill(list, c.orders);
        EXPECT_EQ(list.NextZOrderAfter(c.previous), c.result) << c.what;
        EXPECT_EQ(ZOrders(list), c.after) << c.what;
    }

    // Inserted right after its predecessor, the followers moved up.
    _VarZOrder list(1);
    Fill(list, {5, 6, 7, 9});
    // Key 50 takes 6 behind key 1, which pushes keys 2 and 3 to 7 and 8. Key 60 then goes to the
    // front with z-order 1, where nothing has to move because the first entry stands at 5.
    ASSERT_EQ(list.InsertAfter(50, 1), 0);
    ASSERT_EQ(list.InsertAfter(60, 0), 0);
    EXPECT_EQ(Contents(list), (Pairs{{60, 1}, {1, 5}, {50, 6}, {2, 7}, {3, 8}, {4, 9}}));
    EXPECT_EQ(list.IndexOf(4), 5);
    EXPECT_EQ(list.GetPrevious(50), 1);
    // Moved, not loaded so: they count as changed.
    EXPECT_TRUE(list.GetAt(3)->IsChanged());
    // Index 1 is key 1, which kept its 5, whereas index 3 is key 2, moved from 6 to 7.
    EXPECT_FALSE(list.GetAt(1)->IsChanged());
}

TEST(VarZOrderTest, NormalizeSettlesCollisionsInArrayOrder) {
    // An entry that collides with its follower drops to one above its predecessor, and the last of
    // the group keeps its value if that is still higher. So 4, 4, 4 becomes 1, 2, 4. In 1, 2, 2, 2
    // the last value is no longer high enough and rises to 4. Gaps without a collision stay, as in
    // 2, 7, 9.
    const std::pair<Orders, Orders> cases[] = {
        {{4, 4, 4}, {1, 2, 4}},
        {{1, 2, 2, 2}, {1, 2, 3, 4}},
        {{1, 5, 5}, {1, 2, 5}},
        {{3, 3}, {1, 3}},
        {{2, 7, 9}, {2, 7, 9}},
        {{7}, {7}},
        {{}, {}},
    };
    for (const auto &[before, after] : cases) {
        _VarZOrder list(1);
        Fill(list, before);
        list.Normalize();
        EXPECT_EQ(ZOrders(list), after) << ::testing::PrintToString(before);
        // Still sorted: a new entry goes where its z-order says.
        ASSERT_EQ(list.Add(100, 1000), 0);
        EXPECT_EQ(list.IndexOf(100), list.GetCount() - 1);
    }
}

TEST(VarZOrderTest, SwapExchangesPlacesAndZOrders) {
    _VarZOrder list(1);
    Fill(list, {1, 2, 3, 4});
    // The arguments are keys, not positions. Each entry takes over the z-order of the other, so
    // the sequence of z-orders in the array stays the same.
    list.Swap(1, 4);
    EXPECT_EQ(Contents(list), (Pairs{{4, 1}, {2, 2}, {3, 3}, {1, 4}}));
    list.Swap(3, 2);
    EXPECT_EQ(Contents(list), (Pairs{{4, 1}, {3, 2}, {2, 3}, {1, 4}}));
    // Swapping an entry with itself changes nothing.
    list.Swap(2, 2);
    EXPECT_EQ(Contents(list), (Pairs{{4, 1}, {3, 2}, {2, 3}, {1, 4}}));
    const Pairs positions = {{4, 0}, {3, 1}, {2, 2}, {1, 3}};
    for (auto [key, index] : positions)
        EXPECT_EQ(list.IndexOf(key), index);
    EXPECT_EQ(list.GetNext(3), 2);
    EXPECT_EQ(list.GetPrevious(1), 2);

    // Among equal z-orders the entries may land elsewhere: the positions are still right.
    _VarZOrder ties(1);
    Fill(ties, {1, 2, 2, 2, 3});
    // The swaps run one after another on the same list, so each starts from what the previous one
    // left. The loop compares the position lookup with the array itself and needs no fixed order
    // among the ties.
    for (auto [a, b] : Pairs{{1, 3}, {2, 5}, {4, 1}, {3, 4}}) {
        ties.Swap(a, b);
        for (int32_t i = 0; i < ties.GetCount(); ++i)
            EXPECT_EQ(ties.IndexOf(ties.GetAt(i)->key), i) << a << " with " << b;
    }
}

// An entry given as (key, loaded z-order, current z-order), in array order.
struct Entry {
    int32_t key, loaded, current;
};

TEST(VarZOrderTest, RestoreLoadedGivesBackWhatTheNeighboursAllow) {
    struct Case {
        const char *what;
        std::vector<Entry> entries;
        Orders after;
    };
    // Raised entries are settled from the front. In the second case key 2 first drops from 4 to 2,
    // which lets key 3 return from 6 to its loaded 3. Lowered entries need the opposite direction:
    // with 5 and 6 lowered to 1 and 2, key 2 must be back at 6 before key 1 can take 5 without
    // passing it.
    const Case cases[] = {
        {"raised between 2 and 7 goes back", {{1, 2, 2}, {2, 3, 6}, {3, 7, 7}}, {2, 3, 7}},
        {"the neighbour at 4 moves into the gap first", {{1, 1, 1}, {2, 4, 4}, {3, 3, 6}, {4, 7, 7}}, {1, 2, 3, 7}},
        {"no gap below the neighbour: stays raised", {{1, 1, 1}, {2, 2, 2}, {3, 2, 5}}, {1, 2, 5}},
        {"first entry raised goes back", {{1, 1, 3}, {2, 4, 4}}, {1, 4}},
        {"lowered entries go back from the end", {{1, 5, 1}, {2, 6, 2}}, {5, 6}},
        {"lowered entry blocked by its follower", {{1, 5, 1}, {2, 3, 3}}, {1, 3}},
        {"unchanged list", {{1, 1, 1}, {2, 2, 2}}, {1, 2}},
    };
    for (const Case &c : cases) {
        _VarZOrder list(1);
        for (const Entry &e : c.entries)
            ASSERT_EQ(list.Add(e.key, e.current), 0) << c.what;
        ASSERT_EQ(list.GetCount(), int32_t(c.entries.size()));
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            // The loaded values below are assigned by position, so the list must have the entries
            // in the same order as the case.
            ASSERT_EQ(list.GetAt(i)->key, c.entries[size_t(i)].key) << c.what;
            // Set after adding, because the entry was added with its current z-order and the
            // loaded one has to differ from it.
            list.GetAt(i)->loadedZOrder = c.entries[size_t(i)].loaded;
        }
        list.RestoreLoaded();
        EXPECT_EQ(ZOrders(list), c.after) << c.what;
    }
}

TEST(VarZOrderTest, VoteRecordCountsEachVariantOnce) {
    _PrevNextInfo record(12, 3);
    EXPECT_EQ(record.Hash(), 12);
    // Variants 7 and 5 come twice and count once, which leaves three votes. The first stored
    // variant is 5 although 7 was added first, so the variants are kept sorted.
    for (int32_t variant : {7, 5, 7, 9, 5})
        ASSERT_EQ(record.AddVariant(variant), 0);
    EXPECT_EQ(record.GetVoteCount(), 3);
    EXPECT_EQ(record.variants.GetAt(0), 5);

    _ZOrderInfo info(8, 4);
    // A new entry starts with its loaded z-order equal to the current one, and a difference
    // between the two is what counts as changed.
    EXPECT_FALSE(info.IsChanged());
    info.zOrder = 5;
    EXPECT_TRUE(info.IsChanged());
    EXPECT_EQ(info.Hash64(), 8);
}

} // namespace var_zorder_test
