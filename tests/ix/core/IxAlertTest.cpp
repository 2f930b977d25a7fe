// Alerts through the installed hook; without one through the host's alerts, and without those
// logged, with the default answer.
#include "base/core/string/SubErrHand.h"
#include "ix/core/IxAlert.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_alert_test {

using testsupport::Narrow;

// One call of the hook, with its texts narrowed for plain comparison.
struct Shown {
    std::string text, detail;
    int16_t buttons, icon, defaultButton;
};
std::vector<Shown> g_shown;
int32_t g_answer = 0;

// Installed as a plain function, so it records into globals and takes its answer from one. It
// returns g_answer whatever buttons are offered.
int32_t Recording(const ZTWString &text, const ZTWString &detail, int16_t buttons, int16_t icon,
                  int16_t defaultButton) {
    g_shown.push_back({Narrow(text), Narrow(detail), buttons, icon, defaultButton});
    return g_answer;
}

// The host's alert boxes as the framework calls them, answering from a script; the error alert
// shows the error handler's message of the code.
struct HostShown {
    std::string text;
    int16_t buttons, kind, defaultButton;
};
std::vector<HostShown> g_host;
std::vector<std::string> g_hostErrors;
int32_t g_hostAnswer = 1;

// The slot is filled with this function itself, not with its result. The lambdas capture nothing
// and use the globals.
IxHostAlert HostAlerts() {
    IxHostAlert host;
    host.modalAlert = [](const ZTWString &text, int16_t buttons, int16_t kind, int16_t defaultButton) -> int32_t {
        g_host.push_back({Narrow(text), buttons, kind, defaultButton});
        return g_hostAnswer;
    };
    host.errorAlert = [](int32_t code) {
        ZTString message;
        // Without an error handler there is no message to fetch and nothing is recorded, on which
        // the last test relies.
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            (void)handler->GetMessage(code, message, nullptr);
            g_hostErrors.push_back(message.GetText());
        }
    };
    return host;
}

class IxAlertTest : public ::testing::Test {
protected:
    // The two scripted answers are not reset here, so a test that depends on one must set it
    // first.
    void SetUp() override {
        g_shown.clear();
        g_host.clear();
        g_hostErrors.clear();
    }
    testsupport::ScopedSlot<IxAlertHook> hookSlot{IxAlertHookSlot};
    testsupport::ScopedSlot<IxHostAlert> hostSlot{IxHostAlertSlot};
    // Also acts as the error handler, giving code 0xF005A the text "message F005A". A test that
    // needs no handler therefore cannot use this fixture.
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
};

TEST_F(IxAlertTest, TheHookShowsQuestionsAndErrorMessagesWithTheirDetail) {
    hookSlot.Fill(Recording);
    EXPECT_EQ(IxAlert::GetHook(), &Recording);
    g_answer = IxAlertNo;
    EXPECT_EQ(IxModalAlert(ZTWString(u"Save?"), 12, 1, IxAlertNo), IxAlertNo);
    // The text set for the code beforehand comes back as the detail of the alert. A question has
    // an empty detail.
    log.SetErrorText("demo", 0xF005A);
    IxErrorAlert(0xF005A);
    ASSERT_EQ(g_shown.size(), 2u);
    EXPECT_EQ(g_shown[0].text, "Save?");
    EXPECT_EQ(g_shown[0].detail, "");
    EXPECT_EQ(g_shown[0].buttons, 12);
    EXPECT_EQ(g_shown[0].defaultButton, IxAlertNo);
    EXPECT_EQ(g_shown[1].text, "message F005A");
    EXPECT_EQ(g_shown[1].detail, "demo");
    EXPECT_EQ(g_shown[1].buttons, IxAlertOk);
    EXPECT_EQ(g_shown[1].icon, 2);
}

TEST_F(IxAlertTest, WithoutAHookTheTextIsLoggedAndTheDefaultAnswered) {
    struct Case {
        int16_t buttons, defaultButton, answer;
    };
    // The default is answered where the buttons offer it: 12 with IxAlertNo gives No. With no
    // default, 12 gives Yes; 3 with IxAlertYes falls back to IxAlertOk, and so does 7 even with
    // IxAlertCancel.
    const Case cases[] = {{12, IxAlertNo, IxAlertNo},
                          {12, 0, IxAlertYes},
                          {14, IxAlertCancel, IxAlertCancel},
                          {3, IxAlertCancel, IxAlertCancel},
                          {3, IxAlertYes, IxAlertOk},
                          {7, IxAlertCancel, IxAlertOk},
                          {1, 0, IxAlertOk}};
    for (const Case &c : cases)
        EXPECT_EQ(IxModalAlert(ZTWString(u"Question"), c.buttons, 0, c.defaultButton), c.answer)
            << c.buttons << " " << c.defaultButton;
    // One log entry for each case of the table, so a new case changes this number.
    EXPECT_EQ(log.Count("Question"), 7);
    IxErrorAlert(0xF0007);
    EXPECT_EQ(log.Count("message F0007"), 1);
    EXPECT_TRUE(g_shown.empty());
}

// The host's alert boxes choose the labels and map the answer (their own tests say how).
TEST_F(IxAlertTest, WithoutAHookTheHostAlertGetsTheQuestionAndGivesTheAnswer) {
    hostSlot.Fill(HostAlerts);
    // Differs from the default passed below, so a default answer could not pass for the host's.
    g_hostAnswer = IxAlertNo;
    EXPECT_EQ(IxModalAlert(ZTWString(u"Go on?"), 14, 3, IxAlertCancel), IxAlertNo);
    ASSERT_EQ(g_host.size(), 1u);
    EXPECT_EQ(g_host[0].text, "Go on?");
    EXPECT_EQ(g_host[0].buttons, 14);
    EXPECT_EQ(g_host[0].kind, 3);
    EXPECT_EQ(g_host[0].defaultButton, IxAlertCancel);
    EXPECT_EQ(log.Count("Go on?"), 0);
}

TEST_F(IxAlertTest, WithoutAHookAnErrorGoesToTheHostsErrorAlertAndTheHookWinsOverTheHost) {
    hostSlot.Fill(HostAlerts);
    IxErrorAlert(0xA0002);
    EXPECT_EQ(g_hostErrors, (std::vector<std::string>{"message A0002"}));
    EXPECT_EQ(log.Count("message A0002"), 0);
    // The host's alerts stay installed, so from here on both could answer and the hook must win.
    hookSlot.Fill(Recording);
    g_answer = IxAlertYes;
    EXPECT_EQ(IxModalAlert(ZTWString(u"Sure?"), 12, 0, 0), IxAlertYes);
    IxErrorAlert(0xA0003);
    EXPECT_TRUE(g_host.empty());
    // Still the one entry from before the hook was filled.
    EXPECT_EQ(g_hostErrors.size(), 1u);
    EXPECT_EQ(g_shown.size(), 2u);
}

TEST(IxAlertNoHandler, WithoutAnErrorHandlerNoErrorIsShownAndTheHookGetsEmptyTexts) {
    testsupport::ScopedSlot<IxAlertHook> hookSlot{IxAlertHookSlot};
    // Filled at construction, so the host's alerts are in place for the first error.
    testsupport::ScopedSlot<IxHostAlert> hostSlot{IxHostAlertSlot, HostAlerts};
    // The fixture's SetUp does not run for this test, so the records of earlier tests are cleared
    // by hand.
    g_hostErrors.clear();
    g_shown.clear();
    // The test means nothing if a handler is left over, so it stops here in that case.
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    IxErrorAlert(0xA0002);
    EXPECT_TRUE(g_hostErrors.empty());
    hookSlot.Fill(Recording);
    // The hook is still called once without a handler, with both the message and the detail empty.
    IxErrorAlert(0xA0002);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].text, "");
    EXPECT_EQ(g_shown[0].detail, "");
}

} // namespace ix_alert_test
