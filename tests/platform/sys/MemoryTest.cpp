/*
 * Checks that injected allocation failures start after a set count and end with their scope, and
 * that a setting override hides the environment until it is cleared.
 */
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

namespace memory_test {

TEST(Memory, InjectedFailureAfterCount) {
    {
        // With 2, a and b succeed and c is null; d is allocated after the scope closes and
        // succeeds again.
        psys::ScopedAllocFailure fail(2);
        void* a = psys::Alloc(8);
        void* b = psys::Alloc(8);
        void* c = psys::Alloc(8);
        EXPECT_NE(a, nullptr);
        EXPECT_NE(b, nullptr);
        EXPECT_EQ(c, nullptr);
        psys::Free(a);
        psys::Free(b);
    }
    void* d = psys::Alloc(8);
    EXPECT_NE(d, nullptr);
    psys::Free(d);
}

TEST(Settings, OverrideBeatsEnvironment) {
    // GetSetting("TEST_KEY") finds this variable, whose name carries the VESK_ prefix.
    setenv("VESK_TEST_KEY", "env", 1);
    EXPECT_EQ(psys::GetSetting("TEST_KEY"), "env");
    psys::SetSettingOverride("TEST_KEY", "ov");
    EXPECT_EQ(psys::GetSetting("TEST_KEY"), "ov");
    psys::ClearSettingOverride("TEST_KEY");
    unsetenv("VESK_TEST_KEY");
    EXPECT_EQ(psys::GetSetting("TEST_KEY", "dflt"), "dflt");
}

} // namespace memory_test
