/*
 * Checks a state machine with seven states, 0 to 6, whose transitions are methods that change the
 * state and return the new one. One test runs the full table, the others follow typical sequences
 * and start values outside the table.
 */
#include "base/core/misc/ZTEditState.h"

#include <gtest/gtest.h>

namespace zt_edit_state_test {

using Transition = int32_t (ZTEditState::*)();

// A row names a transition and gives the resulting state for each starting state, so to[from] is
// the expected result.
struct Row {
    const char *name;
    Transition op;
    int32_t to[7];
};

// Reading example: Deleted turns 1 into 4, 2 into 5 and 3 back into 0, while 6 stays 6 in each
// row.
const Row kRows[] = {
    {"Loaded", &ZTEditState::Loaded, {1, 1, 1, 1, 1, 1, 6}},
    {"Modified", &ZTEditState::Modified, {3, 2, 2, 3, 6, 6, 6}},
    {"Created", &ZTEditState::Created, {3, 6, 6, 3, 1, 2, 6}},
    {"Deleted", &ZTEditState::Deleted, {6, 4, 5, 0, 4, 5, 6}},
    {"Undeleted", &ZTEditState::Undeleted, {6, 6, 6, 6, 1, 2, 6}},
    {"Saved", &ZTEditState::Saved, {6, 1, 1, 1, 0, 0, 6}},
};

TEST(ZTEditState, EveryTransitionFromEveryState) {
    for (const Row &row : kRows) {
        for (int32_t from = 0; from <= 6; ++from) {
            // A fresh object per cell keeps one transition from feeding the next.
            ZTEditState state(from);
            EXPECT_EQ((state.*row.op)(), row.to[from]) << row.name << " from " << from;
            EXPECT_EQ(state.GetState(), row.to[from]) << row.name << " from " << from;
        }
    }
}

TEST(ZTEditState, LifecyclesOfBusinessObjects) {
    ZTEditState created(ZTEditState::None);
    created.Created();
    EXPECT_EQ(created.Deleted(), ZTEditState::None);

    ZTEditState loaded;
    loaded.Loaded();
    loaded.Modified();
    EXPECT_EQ(loaded.GetState(), ZTEditState::Changed);
    EXPECT_EQ(loaded.Deleted(), ZTEditState::ChangedRemoved);
    EXPECT_EQ(loaded.Saved(), ZTEditState::None);

    ZTEditState deleted(ZTEditState::Unchanged);
    deleted.Deleted();
    EXPECT_EQ(deleted.Modified(), ZTEditState::Invalid);
    // Invalid sticks.
    EXPECT_EQ(deleted.Loaded(), ZTEditState::Invalid);
    EXPECT_EQ(deleted.Saved(), ZTEditState::Invalid);
}

TEST(ZTEditState, ValuesOutsideTheTableBecomeInvalid) {
    ZTEditState state(42);
    EXPECT_EQ(state.Loaded(), ZTEditState::Invalid);
    ZTEditState negative(-1);
    EXPECT_EQ(negative.Saved(), ZTEditState::Invalid);
}

} // namespace zt_edit_state_test
