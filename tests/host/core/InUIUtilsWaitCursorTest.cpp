/*
 * Checks that the wait cursor is one shared object: repeated requests leave a single live
 * AcquireWaitCursor, and one clearing call removes it however many requests came before. Counts
 * are compared with the number alive at the start.
 */
#include "host/core/InUIUtils.h"

#include <gtest/gtest.h>

#include "platform/hostsim/sdk/AcquireWaitCursor.h"

namespace in_ui_utils_wait_cursor_test {

TEST(InUIUtilsWaitCursorTest, OneCursorHowEverOftenItIsAskedForAndNoneOnceCleared) {
    const int32_t before = AcquireWaitCursor::GetLiveCount();
    EXPECT_EQ(InUIUtils::SetWaitCursor(1), 0);
    EXPECT_EQ(InUIUtils::SetWaitCursor(1), 0);
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before + 1);
    EXPECT_EQ(InUIUtils::SetWaitCursor(0), 0);
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before);
    // Clearing without a cursor changes nothing; a new request makes a new one.
    EXPECT_EQ(InUIUtils::SetWaitCursor(0), 0);
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before);
    // 7 acts just as 1 does: the argument is a switch, not a number of cursors.
    EXPECT_EQ(InUIUtils::SetWaitCursor(7), 0);
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before + 1);
    EXPECT_EQ(InUIUtils::SetWaitCursor(0), 0);
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before);
}

} // namespace in_ui_utils_wait_cursor_test
