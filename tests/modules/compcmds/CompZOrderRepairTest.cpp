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

} // namespace comp_z_order_repair_test
