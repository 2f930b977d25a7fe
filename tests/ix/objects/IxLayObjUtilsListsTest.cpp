// The colour use of a set of items: the highest state, the walk ending at state 2 or at the first
// error, and the list applied item by item until one fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/support/ScopedSlot.h"

namespace ix_lay_obj_utils_lists_test {

// An item's id is its state; ids from 10 on fail with 0x90000 + id.
std::vector<int64_t> asked;

// Records the item before deciding, so a failing item appears in asked too. On failure state is
// left untouched: id 12 gives 0x9000C and sets nothing.
int32_t StateOf(const IxUIDRef &item, const LBArray2 &, int32_t &state) {
    asked.push_back(item.GetId());
    if (item.GetId() >= 10)
        return 0x90000 + static_cast<int32_t>(item.GetId());
    state = static_cast<int32_t>(item.GetId());
    return 0;
}

int32_t Apply(const IxUIDRef &item, const LBArray2 &, int32_t, int32_t) {
    asked.push_back(item.GetId());
    return item.GetId() >= 10 ? 0x90000 + static_cast<int32_t>(item.GetId()) : 0;
}

IxLayObjUtilsHost Host() {
    IxLayObjUtilsHost host;
    host.getGraphicAttributeListState = &StateOf;
    host.applyGraphicAttributeList = &Apply;
    return host;
}

// Empties the list first, so it can be filled again. A failed ASSERT leaves this helper but not
// the calling test, which would go on with a shorter list.
void Fill(IxUIDRefList &list, const std::vector<int64_t> &ids) {
    list.SetSize(0);
    for (int64_t id : ids)
        ASSERT_EQ(list.Add(IxUIDRef(1, id)), 0);
}

TEST(IxLayObjUtilsListsTest, TheHighestStateIsFoundAndTheWalkEndsAtTwoOrAnError) {
    testsupport::ScopedSlot<IxLayObjUtilsHost> slot{IxLayObjUtilsHostSlot, Host};
    struct Case {
        std::vector<int64_t> items;
        int32_t result, state;
        std::vector<int64_t> asked;
    };
    // In the third row the walk stops at 2, so the last two items are not asked. In the fourth the
    // error of item 12 ends it before the 2 is reached.
    const Case cases[] = {
        {{}, 0, 0, {}},
        {{0, 1, 0}, 0, 1, {0, 1, 0}},
        {{1, 2, 1, 0}, 0, 2, {1, 2}},
        {{1, 12, 2}, 0x9000C, 1, {1, 12}},
    };
    const LBArray2 names;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items.size());
        IxUIDRefList items;
        Fill(items, c.items);
        asked.clear();
        // Starts at -1 so that the empty list has to set the state to 0 itself.
        int32_t state = -1;
        EXPECT_EQ(IxLayObjUtils::GetItemsGraphicAttributeListState(items, names, state), c.result);
        // After an error the state is not compared, so the 1 in the failing row is not a promise
        // to callers.
        if (c.result == 0) {
            EXPECT_EQ(state, c.state);
        }
        EXPECT_EQ(asked, c.asked);
    }

    IxUIDRefList items;
    // State 2 does not end this walk as it does above: the list is applied to 1 and 2, then 11
    // fails with 0x90000 + 11 = 0x9000B and 0 is not reached.
    Fill(items, {1, 2, 11, 0});
    asked.clear();
    EXPECT_EQ(IxLayObjUtils::ApplyGraphicAttributeListToItems(items, names, 1, 0), 0x9000B);
    EXPECT_EQ(asked, (std::vector<int64_t>{1, 2, 11}));
}

TEST(IxLayObjUtilsListsTest, WithoutTheHostNothingIsChangedOrFound) {
    testsupport::ScopedSlot<IxLayObjUtilsHost> slot{IxLayObjUtilsHostSlot};
    IxUIDRefList items, out;
    Fill(items, {1, 2});
    const LBArray2 names;
    int32_t state = -1;
    EXPECT_EQ(IxLayObjUtils::GetItemsGraphicAttributeListState(items, names, state), 0x70019);
    // The output is set to 0 even though the call fails; the same goes for page below.
    EXPECT_EQ(state, 0);
    EXPECT_EQ(IxLayObjUtils::ApplyGraphicAttributeListToItems(items, names, 1, 0), 0x70019);
    ZTRealRect bounds(1, 2, 3, 4);
    int32_t page = -1;
    EXPECT_EQ(IxLayObjUtils::GetItemsBounds(items, bounds, &page), 0x70019);
    EXPECT_EQ(page, 0);
    // No groups are known: every item stands for itself.
    IxLayObjUtils::CollapseToGroups(items, out);
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_EQ(IxLayObjUtils::RemoveFromGroups(items, items, &out), 0);
    // Still 2 and not 4: the output list is replaced, not added to.
    EXPECT_EQ(out.GetCount(), 2);
    IxUIDRef end;
    IxTextUtils::GetLastFrame(end, IxUIDRef(1, 5));
    EXPECT_EQ(end, IxUIDRef(1, 5));
}

} // namespace ix_lay_obj_utils_lists_test
