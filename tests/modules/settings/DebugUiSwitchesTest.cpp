// The debug module's permission switches: all allowing after a reset, only ids 1 to 15 stored and
// answered, and the labels listed in id order.
#include "modules/settings/DebugUiSwitches.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace debug_ui_switches_test {

TEST(DebugUiSwitchesTest, OnlyTheFifteenIdsAreStoredAndAResetAllowsEveryAction) {
    DebugUiSwitches switches;
    for (int32_t id = 1; id <= DebugUiSwitches::kCount; ++id)
        EXPECT_EQ(switches.Get(id), 1) << id;
    // For the first three ids 0 is the answer for an id outside the range; for the last two it is
    // the value just stored.
    const struct {
        int32_t id;
        int32_t stored;
    } cases[] = {{0, 0}, {-1, 0}, {16, 0}, {DebugUiSwitches::kMaySelect, 0}, {DebugUiSwitches::kMaySaveAs, 0}};
    for (const auto &c : cases) {
        switches.Set(c.id, 0);
        EXPECT_EQ(switches.Get(c.id), c.stored) << c.id;
    }
    // Setting ids 0 and 16 must not spill into a switch that exists.
    EXPECT_EQ(switches.Get(DebugUiSwitches::kMayPaste), 1) << "a neighbour keeps its value";
    switches.Reset();
    EXPECT_EQ(switches.Get(DebugUiSwitches::kMaySelect), 1);
    EXPECT_EQ(switches.Get(DebugUiSwitches::kMaySaveAs), 1);
}

TEST(DebugUiSwitchesTest, TheListHoldsTheLabelsWithTheirIdsInIdOrder) {
    LBArray2 list;
    // FillList has to empty the list first; with this entry kept the count would be 16.
    ASSERT_EQ(list.Add(ZTWString(u"left over"), 99), 0);
    ASSERT_EQ(DebugUiSwitches::FillList(list), 0);
    ASSERT_EQ(list.GetCount(), DebugUiSwitches::kCount);
    // The keys are the ids, one above the position, so the labels checked at positions 0, 3 and 14
    // belong to ids 1, 4 and 15.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(list.GetKeyAt(i), i + 1);
    EXPECT_EQ(testsupport::Narrow(*list.GetTextAt(0)), "May select");
    EXPECT_EQ(testsupport::Narrow(*list.GetTextAt(3)), "May put into the document");
    EXPECT_EQ(testsupport::Narrow(*list.GetTextAt(14)), "May save as");
}

} // namespace debug_ui_switches_test
