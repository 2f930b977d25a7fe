#include <gtest/gtest.h>

#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ScopedSetting.h"

namespace {

TEST(IxSessionSettingsTest, TheHandlesAndTheirOperationsReadAndWriteTheOneSessionObject) {
    testsupport::ScopedSetting kind(IxSettings().hostKind, IxHostKind::XPress);
    EXPECT_EQ(IxHostKind::GetCurrent(), IxHostKind::XPress);
    EXPECT_EQ(IxLayObj().GetLibType(), 0) << "no XPress-style model here";
    testsupport::ScopedSetting undefBox(IxSettings().undefBoxIsImage);
    IxLayObj::SetUndefBoxIsImage(1);
    EXPECT_EQ(IxSettings().undefBoxIsImage, 1);
    EXPECT_EQ(IxLayObj::GetUndefBoxIsImage(), 1);
}

TEST(IxSessionSettingsTest, AScopedSettingPutsBackWhatTheSettingHeldWhenItBegan) {
    const int32_t kindBefore = IxSettings().hostKind;
    const int32_t drawBefore = IxSettings().drawMarks.load();
    {
        testsupport::ScopedSetting kind(IxSettings().hostKind, IxHostKind::Host);
        testsupport::ScopedSetting<std::atomic<int32_t>> draw(IxSettings().drawMarks, 0);
        EXPECT_EQ(IxSettings().hostKind, IxHostKind::Host);
        EXPECT_EQ(IxSettings().drawMarks.load(), 0);
        // Set again inside the scope, and by a nested guard: the first value still comes back.
        kind.Set(IxHostKind::XPress);
        {
            testsupport::ScopedSetting inner(IxSettings().hostKind, 7);
            EXPECT_EQ(inner.Saved(), IxHostKind::XPress);
        }
        EXPECT_EQ(IxSettings().hostKind, IxHostKind::XPress);
        EXPECT_EQ(kind.Saved(), kindBefore);
    }
    EXPECT_EQ(IxSettings().hostKind, kindBefore);
    EXPECT_EQ(IxSettings().drawMarks.load(), drawBefore);
}

} // namespace
