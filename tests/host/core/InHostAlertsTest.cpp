// Without the application's alert hook the framework's questions and errors are shown in the
// host's alert boxes: the buttons by mask, the default and the host's kind, the answer mapped
// back; texts are not translated.
#include "host/core/InHostAlerts.h"

#include "ix/core/IxAlert.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace in_host_alerts_test {

class InHostAlertsTest : public ::testing::Test {
protected:
    testsupport::HostDriver host;
    testsupport::ScopedSlot<IxAlertHook> hook{IxAlertHookSlot};
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, InHostAlerts};
};

TEST_F(InHostAlertsTest, AYesNoQuestionWithNoAsDefaultShowsYesAndNoAndAnswersNo) {
    (void)host.TakeAlerts();
    host.AnswerNextAlert(2);
    EXPECT_EQ(IxModalAlert(ZTWString(u"Delete the box?"), IxAlertYes | IxAlertNo, 1, IxAlertNo), IxAlertNo);
    host.AnswerNextAlert(3);
    EXPECT_EQ(IxModalAlert(ZTWString(u"Save?"), IxAlertYes | IxAlertNo | IxAlertCancel, 3, IxAlertCancel),
              IxAlertCancel);
    host.AnswerNextAlert(1);
    EXPECT_EQ(IxModalAlert(ZTWString(u"Done."), 1, 0, 0), IxAlertOk);
    const std::vector<hostsim::AlertRecord> shown = host.TakeAlerts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, "modal");
    EXPECT_EQ(shown[0].text, "Delete the box?");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(shown[0].defaultButton, 2);
    EXPECT_EQ(shown[0].icon, 4);
    EXPECT_EQ(shown[1].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_EQ(shown[1].defaultButton, 3);
    EXPECT_EQ(shown[1].icon, 1);
    EXPECT_EQ(shown[2].buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(shown[2].icon, 2);
}

TEST_F(InHostAlertsTest, AnErrorShowsTheErrorHandlersMessageInTheHostsErrorAlert) {
    testsupport::HexErrorRecorder log;
    (void)host.TakeAlerts();
    IxErrorAlert(0x70019);
    const std::vector<hostsim::AlertRecord> shown = host.TakeAlerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "error");
    EXPECT_EQ(shown[0].text, "message 70019");
    EXPECT_EQ(log.Count("message 70019"), 0);
}

} // namespace in_host_alerts_test
