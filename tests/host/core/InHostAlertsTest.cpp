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

// The labels by set, the default's position, the icon by kind and the pressed position mapped
// back to a code, against the host's scripted alerts.
TEST_F(InHostAlertsTest, EachSetShowsItsLabelsAndMapsThePositionBack) {
    struct Case {
        int16_t buttons, kind, defaultButton;
        std::vector<std::string> labels;
        int16_t position, icon, pressed;
        int32_t answer;
    };
    const Case cases[] = {
        {12, 0, 0, {"Yes", "No"}, 1, 2, 1, IxAlertYes},
        {12, 0, 0, {"Yes", "No"}, 1, 2, 2, IxAlertNo},
        {12, 2, IxAlertCancel, {"Yes", "No"}, 1, 3, 3, IxAlertNo},
        {14, 3, IxAlertNo, {"Yes", "No", "Cancel"}, 2, 1, 1, IxAlertYes},
        {14, 0, IxAlertCancel, {"Yes", "No", "Cancel"}, 3, 2, 3, IxAlertCancel},
        {14, 1, IxAlertYes, {"Yes", "No", "Cancel"}, 1, 4, 2, IxAlertNo},
        {3, 3, IxAlertCancel, {"OK", "Cancel"}, 2, 1, 2, IxAlertCancel},
        {3, 0, IxAlertNo, {"OK", "Cancel"}, 1, 2, 1, IxAlertOk},
        // Any other set shows OK alone and answers OK whatever is pressed; a kind out of range
        // has no icon.
        {1, 7, 0, {"OK"}, 1, 0, 2, IxAlertOk},
        {7, -1, IxAlertCancel, {"OK"}, 1, 0, 3, IxAlertOk},
    };
    for (const Case &c : cases) {
        (void)host.TakeAlerts();
        host.AnswerNextAlert(c.pressed);
        EXPECT_EQ(InModalAlert(ZTWString(u"Go on?"), c.buttons, c.kind, c.defaultButton), c.answer)
            << c.buttons << " " << c.pressed;
        const std::vector<hostsim::AlertRecord> shown = host.TakeAlerts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Go on?");
        EXPECT_EQ(shown[0].buttons, c.labels) << c.buttons;
        EXPECT_EQ(shown[0].defaultButton, c.position) << c.buttons << " " << c.defaultButton;
        EXPECT_EQ(shown[0].icon, c.icon) << c.kind;
    }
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

// A handler that cannot build the message of one code.
class FailingMessages : public testsupport::HexErrorRecorder {
public:
    int32_t GetMessage(int32_t code, ZTString &out, ZTString *detail) override {
        if (code == 0xA0001)
            return 0xA0099;
        return HexErrorRecorder::GetMessage(code, out, detail);
    }
};

TEST_F(InHostAlertsTest, AMessageThatCannotBeBuiltShowsTheMessageOfThatFailure) {
    (void)host.TakeAlerts();
    InErrorAlert(0xA0001);
    EXPECT_TRUE(host.TakeAlerts().empty());
    FailingMessages log;
    InErrorAlert(0xA0001);
    const std::vector<hostsim::AlertRecord> shown = host.TakeAlerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "error");
    EXPECT_EQ(shown[0].text, "message A0099");
}

} // namespace in_host_alerts_test
