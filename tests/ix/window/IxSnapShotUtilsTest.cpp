/*
 * Checks that the snapshot calls pass their arguments to the routines in the host slot and hand
 * back the routine's result. With an empty slot the four calls answer the error 0x70019. With the
 * recording host in place each call adds a line to g_calls, and the test compares the lines in
 * call order. No bitmap is ever made, since the routines ignore that argument.
 */
#include "ix/window/IxSnapShotUtils.h"

#include <string>
#include <vector>

#include "tests/support/ScopedSlot.h"

namespace ix_snap_shot_utils_test {

// A host side that notes what it was given and answers its own code.
std::vector<std::string> g_calls;

// Each routine answers a different code, 11 to 14, so a call that reached the wrong routine would
// show in its result as well as in the log.
IxSnapShotHost RecordingHost() {
    IxSnapShotHost host;
    host.snapshotItem = [](const IxUIDRef &item, ZTBitMapRef &, int32_t high) -> int32_t {
        g_calls.push_back("item " + std::to_string(item.GetId()) + " " + std::to_string(high));
        return 11;
    };
    host.snapshotItems = [](const IxUIDRefList &items, ZTBitMapRef &, int32_t high) -> int32_t {
        g_calls.push_back("items " + std::to_string(items.GetCount()) + " " + std::to_string(high));
        return 12;
    };
    host.snapshotItemScaled = [](const IxUIDRef &item, int32_t longSide, int32_t extendRange, ZTBitMapRef &,
                                 uint32_t resolution) -> int32_t {
        g_calls.push_back("scaled " + std::to_string(item.GetId()) + " " + std::to_string(longSide) + " " +
                          std::to_string(extendRange) + " " + std::to_string(resolution));
        return 13;
    };
    host.snapshotTextRange = [](const IxUIDRef &story, int32_t position, int32_t length, ZTBitMapRef &) -> int32_t {
        g_calls.push_back("text " + std::to_string(story.GetId()) + " " + std::to_string(position) + " " +
                          std::to_string(length));
        return 14;
    };
    return host;
}

TEST(IxSnapShotUtilsTest, TheCallsReachTheHostUnchangedAndFailWithoutIt) {
    ZTBitMapRef bitmap;
    IxUIDRefList items;
    ASSERT_EQ(items.Add(IxUIDRef(1, 7)), 0);
    ASSERT_EQ(items.Add(IxUIDRef(1, 8)), 0);
    {
        // This empty slot ends with the block, before the recording host is installed, so the two
        // do not overlap.
        testsupport::ScopedSlot<IxSnapShotHost> none(IxSnapShotHostSlot);
        EXPECT_EQ(IxSnapShotUtils::SnapshotItem(IxUIDRef(1, 7), bitmap, 1), 0x70019);
        EXPECT_EQ(IxSnapShotUtils::SnapshotItems(items, bitmap, 0), 0x70019);
        EXPECT_EQ(IxSnapShotUtils::SnapshotItemScaled(IxUIDRef(1, 7), 200, 1, bitmap, 150), 0x70019);
        EXPECT_EQ(IxSnapShotUtils::SnapshotTextRange(IxUIDRef(1, 5), 3, 4, bitmap), 0x70019);
    }
    // The log is a global, so it is emptied before the calls that are compared.
    g_calls.clear();
    testsupport::ScopedSlot<IxSnapShotHost> slot(IxSnapShotHostSlot, RecordingHost);
    EXPECT_EQ(IxSnapShotUtils::SnapshotItem(IxUIDRef(1, 7), bitmap, 1), 11);
    EXPECT_EQ(IxSnapShotUtils::SnapshotItems(items, bitmap, 0), 12);
    EXPECT_EQ(IxSnapShotUtils::SnapshotItemScaled(IxUIDRef(1, 9), 200, 1, bitmap, 150), 13);
    EXPECT_EQ(IxSnapShotUtils::SnapshotTextRange(IxUIDRef(1, 5), 3, 4, bitmap), 14);
    // The order of the numbers proves that arguments are not swapped: "scaled 9 200 1 150" is item
    // 9, long side 200, extend flag 1 and resolution 150.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"item 7 1", "items 2 0", "scaled 9 200 1 150", "text 5 3 4"}));
}

} // namespace ix_snap_shot_utils_test
