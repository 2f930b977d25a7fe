#include "host/core/InAppUtils.h"

#include <gtest/gtest.h>

#include "host/core/InCmdSeqUtils.h"
#include "host/document/startup/InAppFacadeRoutines.h"
#include "ix/utils/IxAppFacadeSlot.h"
#include "ix/utils/IxAppUtils.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/HostUI.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_app_utils_test {

struct UseUI {
    UseUI() { hostsim::UseHostUI(); }
};

class InAppUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { hostsim::ui::Command133Runs().clear(); }
    UseUI ui;
    testsupport::HostDriver host;
};

TEST_F(InAppUtilsTest, APlugInIsPresentWhileTheHostKnowsIt) {
    constexpr uint32_t kId = 0x12345;
    EXPECT_EQ(InAppUtils::IsHostPluginPresent(kId), 0);
    host.Host().SetPlugInPresent(kId, true);
    EXPECT_EQ(InAppUtils::IsHostPluginPresent(kId), 1);
    host.Host().SetPlugInPresent(kId, false);
    EXPECT_EQ(InAppUtils::IsHostPluginPresent(kId), 0);
}

TEST_F(InAppUtilsTest, TheVariantSuffixIsEmpty) {
    ZTWString suffix(u"old");
    EXPECT_EQ(InAppUtils::GetVariantSuffix(suffix), 0);
    EXPECT_EQ(suffix.GetLength(), 0);
}

TEST_F(InAppUtilsTest, Command133RunsWithBothDataClearedAndItsFailureIsReported) {
    ASSERT_EQ(InAppUtils::RunHostCommand133(), 0);
    ASSERT_EQ(hostsim::ui::Command133Runs().size(), 1u);
    EXPECT_FALSE(hostsim::ui::Command133Runs()[0].flag);
    EXPECT_EQ(hostsim::ui::Command133Runs()[0].value, 0);

    host.SetCommandClassResult(0x133, 0x1234);
    EXPECT_EQ(InAppUtils::RunHostCommand133(), 0x90005);
}

TEST_F(InAppUtilsTest, FinishSequenceEndsOrAbortsTheOpenSequence) {
    for (int32_t flag : {1, 0}) {
        ASSERT_EQ(InCmdSeqUtils::IsSequenceOpen(), 0);
        ASSERT_EQ(InCmdSeqUtils::BeginSequence(ZTWString(u"Step")), 0);
        EXPECT_EQ(InCmdSeqUtils::IsSequenceOpen(), 1);
        EXPECT_EQ(InCmdSeqUtils::FinishSequence(flag), 0);
        EXPECT_EQ(InCmdSeqUtils::IsSequenceOpen(), 0);
    }
}

TEST_F(InAppUtilsTest, TheApplicationFacadesAnswerAsTheHostAndWithoutItSayNo) {
    constexpr uint32_t kId = 0x12346;
    {
        testsupport::ScopedSlot<IxAppFacadeHost> slot{IxAppFacadeSlot, InAppFacadeRoutines};
        for (bool present : {true, false}) {
            host.Host().SetPlugInPresent(kId, present);
            EXPECT_EQ(IxAppUtils::IsHostPluginPresent(kId), InAppUtils::IsHostPluginPresent(kId));
            EXPECT_EQ(IxAppUtils::IsHostPluginPresent(kId), present ? 1 : 0);
        }
        ZTWString suffix(u"old");
        EXPECT_EQ(IxAppUtils::GetVariantSuffix(suffix), 0);
        EXPECT_EQ(suffix.GetLength(), 0);
        for (int32_t commandResult : {0, 0x1234}) {
            host.SetCommandClassResult(0x133, commandResult);
            EXPECT_EQ(IxAppUtils::RunHostCommand133(), commandResult == 0 ? 0 : 0x90005);
        }
    }
    const size_t runs = hostsim::ui::Command133Runs().size();
    EXPECT_EQ(runs, 1u) << "the run the host failed does not count";
    testsupport::ScopedSlot<IxAppFacadeHost> none{IxAppFacadeSlot};
    host.Host().SetPlugInPresent(kId, true);
    EXPECT_EQ(IxAppUtils::IsHostPluginPresent(kId), 0);
    ZTWString suffix(u"old");
    EXPECT_EQ(IxAppUtils::GetVariantSuffix(suffix), 0);
    EXPECT_EQ(suffix.GetLength(), 0);
    EXPECT_EQ(IxAppUtils::RunHostCommand133(), 0);
    EXPECT_EQ(hostsim::ui::Command133Runs().size(), runs);
}

} // namespace in_app_utils_test
