/*
 * Checks the flag that lifts text limits and the lookup that maps an action to a component and
 * flags. The flag lives in a service of the session: IgnoreTextLimit reads and writes it through
 * static calls, and an instance made with a non-zero argument puts back the value it found. The
 * lookup needs no document.
 */
#include "host/core/InLimitUtils.h"

#include <vector>

#include "tests/host/TextDocFixture.h"

namespace in_limit_utils_test {

using Ignore = InLimitUtils::IgnoreTextLimit;

TEST(InLimitUtilsTest, AScopeRestoresWhatItFoundAndNestedScopesEachTheirOwn) {
    hosttest::TextDoc t;
    {
        Ignore outer(1);
        Ignore::SetIgnore(1);
        EXPECT_EQ(Ignore::GetIgnore(), 1);
        {
            Ignore inner(1);
            Ignore::SetIgnore(1);
        }
        // The inner scope found 1 and puts 1 back; a scope that simply cleared the flag would give
        // 0 here.
        EXPECT_EQ(Ignore::GetIgnore(), 1);
    }
    EXPECT_EQ(Ignore::GetIgnore(), 0);

    // Starts from a value other than 0 and 1, so that restoring can be told from resetting.
    t.SetIgnoreFlag(5);
    {
        Ignore outer(1);
        Ignore::SetIgnore(1);
    }
    EXPECT_EQ(Ignore::GetIgnore(), 5);
    // An inactive scope neither saves nor restores.
    {
        Ignore check(0);
        Ignore::SetIgnore(2);
    }
    EXPECT_EQ(Ignore::GetIgnore(), 2);
    // The flag keeps 16 bits, read back sign-extended.
    Ignore::SetIgnore(0x1FFFF);
    // 0x1FFFF keeps its low 16 bits, 0xFFFF, which read as a signed 16-bit number are -1.
    EXPECT_EQ(Ignore::GetIgnore(), -1);
}

TEST(InLimitUtilsTest, WithoutTheSessionsServiceEverythingIsSilent) {
    // The fixture's own read answers -1 when there is no service, whereas GetIgnore answers 0, the
    // same as for a cleared flag.
    hosttest::TextDoc t(false);
    EXPECT_EQ(t.IgnoreFlag(), -1);
    {
        Ignore scope(1);
        Ignore::SetIgnore(1);
        EXPECT_EQ(Ignore::GetIgnore(), 0);
    }
    EXPECT_EQ(Ignore::GetIgnore(), 0);
}

TEST(InLimitUtilsTest, LimitedActionsMapToTheirComponentAndFlags) {
    struct Case {
        ActionID action;
        int32_t listed;
        ClassID component;
        uint16_t flags;
    };
    // Neighbouring numbers mark where the listed actions stop: 0x2C16 is listed and 0x2C17 is not,
    // 0x2C1B and 0x2C21 are and 0x2C22 is not. An unlisted action gives kInvalidClass and flags 0.
    const std::vector<Case> cases = {
        {0x10F, 1, 0x10F, 0x181},       {0x111, 1, 0x10F, 0x281},      {0x112, 1, 0x10F, 0x281},
        {0x110, 0, kInvalidClass, 0},   {0x1803, 1, 0x180A, 0x85},     {0x1804, 0, kInvalidClass, 0},
        {0x1806, 1, 0x180A, 0x85},      {0x1820, 1, 0x180A, 0x85},     {0x2C13, 1, 0x1D08D, 9},
        {0x2C16, 1, 0x1D08D, 9},        {0x2C17, 0, kInvalidClass, 0}, {0x2C18, 0, kInvalidClass, 0},
        {0x2C1A, 0, kInvalidClass, 0},  {0x2C1B, 1, 0x1D093, 1},       {0x2C21, 1, 0x1D093, 1},
        {0x2C22, 0, kInvalidClass, 0},  {0x5D01, 1, 0x5D02, 0x85},     {0x5D0A, 1, 0x5D02, 0x85},
        {0x5F1A, 1, 0x5F0C, 0x281},     {0xEFDE, 1, 0xE115, 9},        {0x10515, 1, 0x10504, 0x281},
        {0x1BB01, 1, 0x1BB07, 0x85},    {0x1D37D, 1, 0x1D322, 9},      {0x1D381, 1, 0x1D322, 9},
        {0x1D382, 0, kInvalidClass, 0},
    };
    for (const Case &c : cases) {
        // Both outputs start at 1, so a miss such as 0x110 has to overwrite them to pass.
        ClassID component = 1;
        uint16_t flags = 1;
        EXPECT_EQ(InLimitUtils::LookupLimitedAction(c.action, component, flags) & 0xFFFF, c.listed) << c.action;
        EXPECT_EQ(component, c.component) << c.action;
        EXPECT_EQ(flags, c.flags) << c.action;
    }
}

} // namespace in_limit_utils_test
