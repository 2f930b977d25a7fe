// Synchronising a global component from another variant's document without a host: the gate on
// images and templates, the action per side, the anchor walk from the top down, and the merge of
// a copy-text box's component marks.
#include "modules/compcmds/GlobalCompSync.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace global_comp_sync_test {

GlobalSyncSide Side(int32_t templateKey, int32_t image1 = 0, int32_t image2 = 0) {
    GlobalSyncSide side;
    side.templateKey = templateKey;
    side.imageKeys[0] = image1;
    side.imageKeys[1] = image2;
    return side;
}

TEST(GlobalCompSync, GateComparesImagesOfGlobalPicturesThenTemplates) {
    const struct {
        const char *what;
        int32_t type;
        bool global;
        int32_t link;
        GlobalSyncSide source, target;
        bool allows;
    } cases[] = {
        {"same template", 1, true, 0, Side(7), Side(7), true},
        {"other template", 1, true, 0, Side(7), Side(8), false},
        {"unplaced side against template 0", 2, true, 0, Side(0), Side(0), true},
        {"unplaced side against a template", 2, true, 0, Side(0), Side(7), false},
        {"global picture, same image", 3, true, 55, Side(7, 9, 4), Side(7, 9, 4), true},
        {"global picture, other image", 3, true, 55, Side(7, 9, 4), Side(7, 9, 5), false},
        {"global picture, empty image slug", 3, true, 55, Side(7), Side(7), false},
        {"global picture without image link", 3, true, 0, Side(7, 9, 4), Side(7, 9, 4), false},
        {"global picture, same image, other template", 3, true, 55, Side(7, 9, 4), Side(8, 9, 4), false},
        {"local picture, other image", 3, false, 55, Side(7, 9, 4), Side(7, 1, 1), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GlobalSyncGateAllows(c.type, c.global, c.link, c.source, c.target), c.allows);
    }
}

TEST(GlobalCompSync, ActionFollowsWhichSideHoldsTheComponent) {
    using A = GlobalSyncAction;
    const struct {
        bool source, target, global, elementInBoth;
        A action;
    } cases[] = {
        {true, true, true, false, A::Align},        {true, true, false, false, A::Align},
        {true, false, true, true, A::AlignAndAdd},  {true, false, true, false, A::None},
        {true, false, false, false, A::AlignAndAdd}, {false, true, true, true, A::Remove},
        {false, true, true, false, A::None},        {false, true, false, false, A::Remove},
        {false, false, true, false, A::Remove},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << c.target << c.global << c.elementInBoth);
        EXPECT_EQ(ChooseGlobalSyncAction(c.source, c.target, c.global, c.elementInBoth), c.action);
    }
}

TEST(GlobalCompSync, PlacedFromTheTopEachBelowTheNextHigherHeldComponent) {
    const std::vector<int32_t> order = {10, 20, 30, 40, 50};
    std::set<int32_t> held = {50};
    auto holds = [&held](int32_t c) { return held.count(c) != 0; };
    std::vector<std::pair<int32_t, int32_t>> placed;
    for (int32_t component : {40, 20, 10}) { // the command's components, topmost first
        placed.emplace_back(component, GlobalSyncAnchor(order, component, holds));
        held.insert(component);
    }
    const std::vector<std::pair<int32_t, int32_t>> expected = {{40, 50}, {20, 40}, {10, 20}};
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(GlobalSyncAnchor(order, 50, holds), 0);
    EXPECT_EQ(GlobalSyncAnchor(order, 99, holds), 0);
}

TEST(GlobalCompSync, WalkUpTheSourceFindsTheFirstComponentTheTargetHoldsUnderItsOwnKey) {
    // Source variant 1, target variant 2; the target holds the global 40, the local 30 of its own
    // variant and the old items of the global 10 being synchronised.
    const std::set<std::pair<int32_t, int32_t>> held = {{40, 0}, {30, 2}, {10, 0}};
    auto holds = [&held](const SyncKey &k) { return held.count({k.component, k.variant}) != 0; };
    const struct {
        const char *what;
        std::vector<SyncKey> above;
        SyncKey anchor;
    } cases[] = {
        {"local above, re-keyed", {{20, 0}, {30, 1}, {40, 0}}, {30, 2}},
        {"own upper items passed over", {{10, 0}, {10, 0}, {40, 0}}, {40, 0}},
        {"nothing held above", {{20, 0}, {20, 0}, {21, 1}}, {0, 0}},
        {"top of the page", {}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GlobalSyncWalkAnchor(c.above, 10, 2, holds), c.anchor);
    }
    EXPECT_EQ(SyncKeyForTarget({7, 1}, 2), (SyncKey{7, 2}));
    EXPECT_EQ(SyncKeyForTarget({7, 0}, 2), (SyncKey{7, 0}));
}

// Source variant 1, target variant 2. Rows and element variants of the fixture's components.
struct GlobalSyncMerge : testing::Test {
    std::set<std::pair<int32_t, int32_t>> rows = {{1, 0}, {2, 0}, {3, 2}, {3, 1}, {5, 0}, {6, 0}, {8, 1}, {8, 2}, {9, 2}};
    std::set<std::pair<int32_t, int32_t>> elements = {{1, 1}, {1, 2}, {2, 1}, {5, 2}, {6, 1}, {6, 2}};
    SyncMergeLookup lookup{[this](int32_t c, int32_t v) { return rows.count({c, v}) != 0; },
                           [this](int32_t c, int32_t v) { return elements.count({c, v}) != 0; }};
};

TEST_F(GlobalSyncMerge, MarksCountStayOrDropByScopeRowAndElement) {
    const std::vector<SyncMark> source = {
        {1, 0, 0},  // global, element in the target's variant: counts
        {2, 0, 10}, // global, element not in the target's variant
        {3, 1, 20}, // local, the target's row exists: counts
        {4, 1, 30}, // local, no row in the target's variant
    };
    const std::vector<SyncMark> target = {
        {1, 0, 0},  // global, also in the source: dropped
        {5, 0, 5},  // global, element not in the source's variant: stays
        {6, 0, 9},  // global, element in the source's variant: dropped
        {7, 0, 12}, // global without row: dropped
        {3, 2, 15}, // local, in the source: stays
        {8, 2, 22}, // local, the source's row exists: dropped
        {9, 2, 30}, // local, no source row: stays
    };
    const SyncMergePlan plan = PlanGlobalSyncMerge(source, target, 1, 2, lookup);

    EXPECT_EQ(plan.source.size(), 2u);
    EXPECT_EQ(plan.source.at(3), 20);
    EXPECT_EQ(plan.target.size(), 3u);
    EXPECT_EQ(plan.target.at(3), 15);
    EXPECT_EQ(plan.target.at(5), 5);
    EXPECT_EQ(plan.local, (std::set<int32_t>{3, 9}));
    const std::vector<SyncKey> dropped = {{1, 0}, {6, 0}, {7, 0}, {8, 2}};
    EXPECT_EQ(plan.dropped, dropped);
    const std::vector<SyncKey> keys = {{1, 0}, {3, 2}, {5, 0}, {9, 2}};
    EXPECT_EQ(plan.keys, keys);

    EXPECT_EQ(GlobalSyncTextFrom(plan, {1, 0}), SyncTextFrom::Source);
    EXPECT_EQ(GlobalSyncTextFrom(plan, {3, 2}), SyncTextFrom::Target);
    EXPECT_EQ(GlobalSyncTextFrom(plan, {5, 0}), SyncTextFrom::Target);
    EXPECT_EQ(GlobalSyncTextFrom(plan, {4, 2}), SyncTextFrom::Stored);
}

TEST_F(GlobalSyncMerge, LocalSourceComponentsTakeTheTargetRowsStoredText) {
    const SyncMergePlan plan = PlanGlobalSyncMerge({{1, 0, 0}, {3, 1, 20}}, {}, 1, 2, lookup);
    const std::vector<SyncKey> keys = {{1, 0}, {3, 2}};
    EXPECT_EQ(plan.keys, keys);
    EXPECT_TRUE(plan.dropped.empty());
    EXPECT_EQ(GlobalSyncTextFrom(plan, {1, 0}), SyncTextFrom::Source);
    EXPECT_EQ(GlobalSyncTextFrom(plan, {3, 2}), SyncTextFrom::Stored);
}

} // namespace global_comp_sync_test
