// The framework's modifier keys and global command sequence on the headless host, the batch-run
// switch, and the answers without the host.
#include "ix/core/IxUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/string/ZTWString.h"
#include "host/core/InKeyUtils.h"
#include "host/core/InUtilsRoutines.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "tests/host/HostCommandFixture.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

namespace ix_utils_keys_test {

using hosttest::CommandHost;

// Both sides of each comparison read the same simulated keyboard, the framework through the filled
// slot and InKeyUtils directly, so a combination the slot passes on wrongly shows as a difference.
TEST(IxUtilsKeysTest, TheKeysAreTheHostsKeyboardState) {
    CommandHost host;
    testsupport::ScopedSlot<IxUtilsHost> slot{IxUtilsHostSlot, InUtilsRoutines};
    const std::vector<std::vector<int32_t>> cases = {
        {}, {kVirtualShiftKey}, {kVirtualControlKey, kVirtualOptionAltKey}, {kVirtualShiftKey, kVirtualOptionAltKey}};
    for (const std::vector<int32_t> &down : cases) {
        SCOPED_TRACE(down.size());
        // Released at the start of a pass, not at its end, so one case's keys don't add to the
        // next and the last case's Shift and Option stay down after the loop.
        hostsim::ui::ReleaseAllKeys();
        for (int32_t key : down)
            hostsim::ui::SetKeyDown(key, true);
        EXPECT_EQ(IxUtils::IsShiftKeyPressed(), InKeyUtils::IsShiftKeyPressed());
        EXPECT_EQ(IxUtils::IsControlKeyPressed(), InKeyUtils::IsControlKeyPressed());
        EXPECT_EQ(IxUtils::IsOptionKeyPressed(), InKeyUtils::IsOptionKeyPressed());
        EXPECT_EQ(IxUtils::GetModifierKeys(), InKeyUtils::GetModifierKeys());
    }
    // Still down from the last case, Shift and Option pin the mask to a fixed sum, 80, and not
    // only to what InKeyUtils says.
    EXPECT_EQ(IxUtils::GetModifierKeys(), 16 + 64);

    // Without the host no key is down.
    slot.Clear();
    // The simulated keys haven't been released yet: zero comes from the emptied slot, not from an
    // idle keyboard.
    EXPECT_EQ(IxUtils::IsShiftKeyPressed(), 0);
    EXPECT_EQ(IxUtils::IsOptionKeyPressed(), 0);
    EXPECT_EQ(IxUtils::GetModifierKeys(), 0);
    hostsim::ui::ReleaseAllKeys();
}

TEST(IxUtilsKeysTest, TheGlobalSequenceIsOpenedEndedAndAborted) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    testsupport::ScopedSlot<IxUtilsHost> slot{IxUtilsHostSlot, InUtilsRoutines};
    for (int32_t flag : {1, 0}) {
        SCOPED_TRACE(flag);
        // The pass with flag 0 starts from what the pass with flag 1 left, so a sequence still
        // open there stops the test here.
        ASSERT_EQ(IxCmdSeqUtils::IsSequenceOpen(), 0);
        ASSERT_EQ(IxCmdSeqUtils::BeginSequence(ZTWString(u"Step")), 0);
        EXPECT_EQ(IxCmdSeqUtils::IsSequenceOpen(), 1);
        // A change inside the sequence waits for its end.
        const int32_t refreshes = host.driver.CountRefreshes(db);
        IxCmdSeqUtils::DocumentChanged(CommandHost::Handle(db));
        EXPECT_EQ(host.driver.CountRefreshes(db), refreshes);
        EXPECT_EQ(IxCmdSeqUtils::FinishSequence(flag), 0);
        EXPECT_EQ(IxCmdSeqUtils::IsSequenceOpen(), 0);
    }

    slot.Clear();
    // Without the host's routines the begin fails with 0x70019 and opens nothing, yet finishing
    // answers 0 even with no sequence open.
    EXPECT_EQ(IxCmdSeqUtils::BeginSequence(ZTWString(u"Step")), 0x70019);
    EXPECT_EQ(IxCmdSeqUtils::IsSequenceOpen(), 0);
    EXPECT_EQ(IxCmdSeqUtils::FinishSequence(1), 0);
}

TEST(IxUtilsKeysTest, TheBatchRunSwitchKeepsItsValue) {
    // Expects the switch to be off before it is touched, so a test in the same process that left
    // it on would fail this one.
    EXPECT_EQ(IxUtils::IsBatchRun(), 0);
    testsupport::ScopedSetting batch(IxSettings().batchRun);
    IxUtils::SetBatchRun(1);
    EXPECT_EQ(IxUtils::IsBatchRun(), 1);
    IxUtils::SetBatchRun(0);
    EXPECT_EQ(IxUtils::IsBatchRun(), 0);
}

} // namespace ix_utils_keys_test
