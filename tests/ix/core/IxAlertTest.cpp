// Alerts through the installed hook, and without one: logged, with the default answer.
#include "base/core/string/ZTCodePage.h"
#include "ix/core/IxAlert.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_alert_test {

std::string S(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    return std::string(narrow.GetText(), size_t(narrow.GetLength()));
}

struct Shown {
    std::string text, detail;
    int16_t buttons, icon, defaultButton;
};
std::vector<Shown> g_shown;
int32_t g_answer = 0;

int32_t Recording(const ZTWString &text, const ZTWString &detail, int16_t buttons, int16_t icon,
                  int16_t defaultButton) {
    g_shown.push_back({S(text), S(detail), buttons, icon, defaultButton});
    return g_answer;
}

class IxAlertTest : public ::testing::Test {
protected:
    void SetUp() override { g_shown.clear(); }
    testsupport::ScopedSlot<IxAlertHook> hookSlot{IxAlertHookSlot};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
};

TEST_F(IxAlertTest, TheHookShowsQuestionsAndErrorMessagesWithTheirDetail) {
    hookSlot.Fill(Recording);
    EXPECT_EQ(IxAlert::GetHook(), &Recording);
    g_answer = IxAlertNo;
    EXPECT_EQ(IxModalAlert(ZTWString(u"Save?"), 12, 1, IxAlertNo), IxAlertNo);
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
    EXPECT_EQ(log.Count("Question"), 7);
    IxErrorAlert(0xF0007);
    EXPECT_EQ(log.Count("message F0007"), 1);
    EXPECT_TRUE(g_shown.empty());
}

} // namespace ix_alert_test
