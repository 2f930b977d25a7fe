/*
 * Checks the rules by which Change turns a current state and a request into the next state, first
 * as a table of single steps, then as a sequence on one object.
 */
#include "base/core/misc/ZTState.h"

#include <gtest/gtest.h>

namespace zt_state_test {

// Deleting depends on where it starts: request 4 turns 1 or 2 into 4, but 3 or 0 into 0.
TEST(ZTState, ChangeFollowsTheRules) {
    struct Case {
        int32_t from;
        int32_t request;
        int32_t to;
    } cases[] = {
        {1, 2, 2}, {1, 3, 3}, {2, 3, 2}, {3, 2, 3},   {0, 2, 0}, {4, 2, 4}, {4, 3, 4}, // 2 and 3 only from 1
        {3, 4, 0}, {0, 4, 0}, {1, 4, 4}, {2, 4, 4},   {4, 4, 4},                       // deleting
        {4, 1, 1}, {3, 0, 0}, {2, 7, 7}, {1, -1, -1},                                  // stored as given
    };
    for (const auto &c : cases) {
        ZTState state(c.from);
        state.Change(c.request);
        EXPECT_EQ(c.to, state.GetState()) << c.from << " by " << c.request;
    }
}

TEST(ZTState, ALifeOfAnObject) {
    ZTState state;
    state.SetState(1);
    // Request 3 has no effect in state 2, so the second step leaves 2 in place.
    for (auto [request, expected] : {std::pair{2, 2}, {3, 2}, {4, 4}, {1, 1}}) {
        state.Change(request);
        EXPECT_EQ(expected, state.GetState());
    }
    state.SetState(3); // SetState takes any value without rules
    EXPECT_EQ(3, state.GetState());
}

} // namespace zt_state_test
