// The stacking repair's rule on entries built by hand: which component is taken out, pass after
// pass, until the stacking follows the database order on every spread.
#include "modules/compcmds/CompZOrderRepair.h"

#include <gtest/gtest.h>

#include <vector>

namespace comp_z_order_repair_test {

using Entry = CompZOrderRepair::Entry;

// Runs the passes as the update does: sort, take out the victim, start again.
std::vector<int32_t> Repair(std::vector<Entry> entries, std::vector<int32_t> &kept) {
    std::vector<int32_t> victims;
    CompZOrderRepair::Sort(entries);
    for (int32_t victim = CompZOrderRepair::FindVictim(entries); victim >= 0;
         victim = CompZOrderRepair::FindVictim(entries)) {
        victims.push_back(entries[static_cast<size_t>(victim)].komkeyi);
        entries.erase(entries.begin() + victim);
    }
    kept.clear();
    for (const Entry &entry : entries)
        kept.push_back(entry.komkeyi);
    return victims;
}

struct Case {
    const char *name;
    std::vector<Entry> entries; // komkeyi, z, database order index, spread
    std::vector<int32_t> victims;
    std::vector<int32_t> kept;
};

TEST(CompZOrderRepairTest, TakesOutTheShorterRunUntilTheStackingFollowsTheDatabaseOrder) {
    const std::vector<Case> cases = {
        {"A, C, B from the back: both runs 1, the earlier entry goes",
         {{1, 1, 0, 0}, {2, 3, 1, 0}, {3, 2, 2, 0}},
         {2},
         {1, 3}},
        {"in order", {{1, 1, 0, 0}, {2, 2, 1, 0}, {3, 3, 2, 0}}, {}, {1, 2, 3}},
        {"equal positions are no conflict", {{1, 2, 0, 0}, {2, 2, 1, 0}}, {}, {1, 2}},
        {"the first moved to the top goes", {{1, 4, 0, 0}, {2, 1, 1, 0}, {3, 2, 2, 0}, {4, 3, 3, 0}}, {1}, {2, 3, 4}},
        {"the last moved to the bottom goes", {{1, 2, 0, 0}, {2, 3, 1, 0}, {3, 4, 2, 0}, {4, 1, 3, 0}}, {4}, {1, 2, 3}},
        {"reversed: two passes", {{1, 3, 0, 0}, {2, 2, 1, 0}, {3, 1, 2, 0}}, {1, 2}, {3}},
        {"other spreads are never compared", {{1, 9, 0, 0}, {2, 1, 1, 1}, {3, 10, 2, 0}}, {}, {1, 3, 2}},
        {"given unsorted: spread first, then database order",
         {{3, 2, 2, 1}, {2, 3, 1, 1}, {1, 1, 0, 1}, {4, 7, 0, 0}},
         {2},
         {4, 1, 3}},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> kept;
        EXPECT_EQ(Repair(c.entries, kept), c.victims) << c.name;
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST(CompZOrderRepairTest, ComparesTheSpreadBeforeTheDatabaseOrder) {
    EXPECT_LT(CompZOrderRepair::Compare({1, 0, 5, 0}, {2, 0, 1, 1}), 0);
    EXPECT_GT(CompZOrderRepair::Compare({1, 0, 2, 1}, {2, 0, 1, 1}), 0);
    EXPECT_EQ(CompZOrderRepair::Compare({1, 4, 2, 1}, {2, 0, 2, 1}), 0);
}

// The component placed again goes behind the first component after it in the database order that
// is still placed on its target spread and on its layer.
TEST(CompZOrderRepairTest, APlacedComponentGoesBehindTheNextOneOfTheOrderOnItsSpreadAndLayer) {
    using Placed = CompZOrderRepair::Placed;
    const std::vector<int32_t> order = {10, 20, 30, 40};
    // 20 on spread 1 and layer A, 30 on spreads 1 and 2 and layer B, 40 on spread 2 and layer A.
    const std::vector<Placed> placed = {{40, {2}, u"A"}, {30, {1, 2}, u"B"}, {20, {1}, u"A"}};
    const struct {
        const char *name;
        int32_t component;
        int64_t spread;
        const char16_t *layer;
        int32_t behind; // komkeyi, 0 for none
    } cases[] = {
        {"the next one of the order", 10, 1, u"A", 20},
        {"one before it in the order is not looked at", 30, 1, u"A", 0},
        {"another layer is passed over", 10, 2, u"A", 40},
        {"a later spread of a component counts", 10, 2, u"B", 30},
        {"nothing on the spread", 10, 3, u"A", 0},
        {"not in the order: none after it", 99, 1, u"A", 0},
        {"an empty layer name matches only an empty one", 10, 1, u"", 0},
    };
    for (const auto &c : cases) {
        const int32_t found = CompZOrderRepair::FindBehind(order, c.component, placed, c.spread, c.layer);
        EXPECT_EQ(found < 0 ? 0 : placed[static_cast<size_t>(found)].komkeyi, c.behind) << c.name;
    }
}

} // namespace comp_z_order_repair_test
