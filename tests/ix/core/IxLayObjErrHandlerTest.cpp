// Missing names are reported once per kind, shown or logged, and the handler asks whether to go
// on after a placement error.
#include "ix/core/IxAlert.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxTexts.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_lay_obj_err_handler_test {

using testsupport::Narrow;

// Reports missing names and placement errors through a handler and looks at what reaches the alert
// hook and the error log. Recording takes the place of the alert: it stores each call as a Shown
// and answers g_answer as the button pressed. Catalogue supplies the message texts and notes the
// notified codes. The handler's constructor argument decides between the two ways, 1 for showing
// and 0 for logging.
struct Shown {
    std::string text, detail;
    int16_t buttons, icon, defaultButton;
};
std::vector<Shown> g_shown;
int32_t g_answer = IxAlertYes;

int32_t Recording(const ZTWString &text, const ZTWString &detail, int16_t buttons, int16_t icon,
                  int16_t defaultButton) {
    g_shown.push_back({Narrow(text), Narrow(detail), buttons, icon, defaultButton});
    return g_answer;
}

// Messages with the placeholder the continue question carries.
class Catalogue : public testsupport::ErrorRecorder {
public:
    // The continue question carries %1, which the handler replaces with the text of the error.
    // Other codes give their hexadecimal value, so a test can see which code was looked up.
    int32_t LookupText(int32_t code, ZTString &out) override {
        if (code == IxErr::PUTINTODOC_CONTINUE)
            out = "Placing failed:\r\n\"%1\"\r\nContinue?";
        else
            out.Format("message %X", static_cast<unsigned>(code));
        return 0;
    }
    // The handler's notifications arrive here, one for each name it reports and none for a
    // repeated one.
    void Reserved1(int32_t code) override { notified.push_back(code); }
    std::vector<int32_t> notified;
};

class IxLayObjErrHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_shown.clear();
        // The answer is global and one test changes it to No, so it is set back before each test.
        g_answer = IxAlertYes;
    }
    Catalogue log;
    testsupport::ScopedSlot<IxAlertHook> hook{IxAlertHookSlot, Recording};
};

TEST_F(IxLayObjErrHandlerTest, EachMissingNameIsShownOncePerKindWithTheNameAsDetail) {
    IxLayObjErrHandler handler(1);
    // The message code follows the kind: kind 1 gives A0023, kind 4 gives A0026 and, further down,
    // kind 8 gives A002A. The repeated call for kind 1 is dropped, but the same name under kind 4
    // counts anew. Kinds 9 and 0 report nothing.
    handler.ReportMissing(1, ZTWString(u"Futura"));
    handler.ReportMissing(1, ZTWString(u"Futura"));
    handler.ReportMissing(4, ZTWString(u"Futura"));
    handler.ReportMissing(9, ZTWString(u"Futura"));
    handler.ReportMissing(0, ZTWString(u"Futura"));
    ASSERT_EQ(g_shown.size(), 2u);
    EXPECT_EQ(g_shown[0].text, "message A0023");
    EXPECT_EQ(g_shown[0].detail, "Futura");
    EXPECT_EQ(g_shown[1].text, "message A0026");
    EXPECT_EQ(log.notified, (std::vector<int32_t>{IxErr::MISSING_FONT, IxErr::MISSING_COLOR}));
    // After Clear a name is reported again.
    EXPECT_EQ(handler.Clear(), 0);
    handler.ReportMissing(1, ZTWString(u"Futura"));
    EXPECT_EQ(g_shown.size(), 3u);
}

TEST_F(IxLayObjErrHandlerTest, ANonInteractiveHandlerLogsTheMessageAndNeverAsks) {
    IxLayObjErrHandler handler(0);
    handler.ReportMissing(8, ZTWString(u"Frame A"));
    EXPECT_TRUE(g_shown.empty());
    EXPECT_EQ(log.Count("message A002A"), 1);
    // Without a user to ask, the error comes back unchanged, which means stop.
    EXPECT_EQ(handler.AskContinue(0xA0006), 0xA0006);
    EXPECT_TRUE(g_shown.empty());
}

// A placement names what it places; the logged report says it first, and without a context the
// message stands alone.
TEST_F(IxLayObjErrHandlerTest, ALoggedReportStartsWithThePlacementsContext) {
    IxLayObjErrHandler handler(0);
    handler.SetContextText(ZTWString(u"Component \"Cover\" (Element \"Roses\")"));
    handler.ReportMissing(1, ZTWString(u"Futura"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Component \"Cover\" (Element \"Roses\"): message A0023");
    // An empty text removes the context, and the colon after it goes as well.
    handler.SetContextText(ZTWString());
    handler.ReportMissing(4, ZTWString(u"Red"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "message A0026");
}

TEST_F(IxLayObjErrHandlerTest, AskContinueShowsTheErrorInTheQuestionAndGoesOnOnYes) {
    IxLayObjErrHandler handler(1);
    // The result 0 means go on. Two lookups make the text: the message for A0006 is put into the
    // question in place of %1.
    EXPECT_EQ(handler.AskContinue(0xA0006), 0);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].text, "Placing failed:\r\n\"message A0006\"\r\nContinue?");
    EXPECT_EQ(g_shown[0].buttons, IxAlertYes | IxAlertNo);
    EXPECT_EQ(g_shown[0].icon, 2);
    EXPECT_EQ(g_shown[0].defaultButton, 0);
    g_answer = IxAlertNo;
    // After No the caller gets its own error code back and can return it as it is.
    EXPECT_EQ(handler.AskContinue(0xA0006), 0xA0006);
    ZTWString replacement(u"kept");
    // Substitute offers no other font here: it answers 0 and leaves the replacement untouched.
    EXPECT_EQ(handler.Substitute(1, ZTWString(u"Nowhere Sans"), replacement), 0);
    EXPECT_EQ(replacement, ZTWString(u"kept"));
}

TEST_F(IxLayObjErrHandlerTest, ALongNameIsHandedOnCutTo1000Characters) {
    IxLayObjErrHandler handler(1);
    handler.ReportMissing(2, testsupport::W(std::u16string(1200, u'x')));
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].detail, std::string(1000, 'x'));
}

// Uses no fixture, so no Catalogue exists to receive errors, and the test has to fill the hook and
// empty g_shown itself. Even a handler that may show alerts then stays silent.
TEST(IxLayObjErrHandlerAlone, WithoutAnErrorHandlerNothingIsReportedAndTheCodeComesBack) {
    testsupport::ScopedSlot<IxAlertHook> hook{IxAlertHookSlot, Recording};
    g_shown.clear();
    IxLayObjErrHandler handler(1);
    handler.ReportMissing(1, ZTWString(u"Futura"));
    EXPECT_EQ(handler.AskContinue(0xA0006), 0xA0006);
    EXPECT_TRUE(g_shown.empty());
}

} // namespace ix_lay_obj_err_handler_test
