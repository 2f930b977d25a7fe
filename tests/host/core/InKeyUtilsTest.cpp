/*
 * Presses keys in the simulated keyboard state and compares the query for each modifier with the
 * combined value. That state is shared by all cases, so each one begins by releasing every key.
 */
#include "host/core/InKeyUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostQueries.h"

namespace in_key_utils_test {

TEST(InKeyUtilsTest, TheModifierKeysAddUpFromTheKeyboardState) {
    // The keys held down and the answers expected. Shift counts 16, control 32 and option 64, so
    // shift with option gives 16 + 64 = 80 and all three give 112.
    struct Case {
        std::vector<int32_t> down;
        int32_t shift, control, option;
        int16_t modifiers;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0, 0, 0},
        {{kVirtualShiftKey}, 1, 0, 0, 16},
        {{kVirtualControlKey}, 0, 1, 0, 32},
        {{kVirtualShiftKey, kVirtualOptionAltKey}, 1, 0, 1, 80},
        {{kVirtualShiftKey, kVirtualControlKey, kVirtualOptionAltKey}, 1, 1, 1, 112},
        // Space is a key of the keyboard state but no modifier.
        {{kVirtualSpaceKey}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modifiers);
        hostsim::ui::ReleaseAllKeys();
        for (int32_t key : c.down)
            hostsim::ui::SetKeyDown(key, true);
        EXPECT_EQ(InKeyUtils::IsShiftKeyPressed(), c.shift);
        EXPECT_EQ(InKeyUtils::IsControlKeyPressed(), c.control);
        EXPECT_EQ(InKeyUtils::IsOptionKeyPressed(), c.option);
        EXPECT_EQ(InKeyUtils::GetModifierKeys(), c.modifiers);
    }
    hostsim::ui::SetKeyDown(kVirtualSpaceKey, true);
    EXPECT_EQ(IsVirtualKeyPressed(kVirtualSpaceKey), 1);
    // Leaves no key down for whatever runs next in the same process.
    hostsim::ui::ReleaseAllKeys();
    EXPECT_EQ(IsVirtualKeyPressed(kVirtualSpaceKey), 0);
}

} // namespace in_key_utils_test
