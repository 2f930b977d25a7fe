// The overwrite question run modally in the headless host: the caller's question, the three
// buttons with their texts, and the answer each button (or closing the window) leaves.
#include "modules/templates/ModVgbHooks.h"
#include "modules/templateui/DlgCheckOverride.h"
#include "modules/templateui/PalCompTemplateMakers.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace dlg_check_override_test {

using Dlg = DlgCheckOverride;

// Gives each test a new host that already knows the dialog's views, which have to be there before
// a dialog is opened.
class DlgCheckOverrideTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(TemplateDialogViewResources()); }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30011};
};

TEST_F(DlgCheckOverrideTest, EachButtonLeavesItsAnswerAndTheQuestionIsShown) {
    const struct {
        const char *name;
        int32_t button;
        int16_t answer;
    } cases[] = {
        {"Yes", uitesthooks::kOk, Dlg::kYes},
        {"No", uitesthooks::kCancel, Dlg::kNo},
        {"Yes all", view_check_override::kYesAll, Dlg::kYesToAll},
    };
    // One modal run for each button. The texts are the same in each run, only the click and the
    // expected answer differ.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string question, yes, no, all;
        // Registered before the question is asked, because AskCheckOverride is modal and returns
        // only once the dialog has closed. The step copies the texts out while the window exists,
        // and the click comes last because it ends the dialog. The captured locals live until the
        // end of the iteration, so they outlast the call.
        host.Step([&](IWindow *window) {
            question = uidialoghost::TextOf(window, view_check_override::kLabel);
            yes = uidialoghost::TextOf(window, uitesthooks::kOk);
            no = uidialoghost::TextOf(window, uitesthooks::kCancel);
            all = uidialoghost::TextOf(window, view_check_override::kYesAll);
            uidialoghost::Click(window, c.button);
        });
        int16_t answer = -1;
        // The return value only tells that the question was asked. The user's choice comes back
        // through answer.
        ASSERT_EQ(AskCheckOverride(ZTWString(u"Overwrite \"Box\"?"), answer), 0);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(question, u"Overwrite \"Box\"?");
        EXPECT_EQ(yes, u"Yes");
        EXPECT_EQ(no, u"No");
        EXPECT_EQ(all, u"Yes all");
    }
}

TEST_F(DlgCheckOverrideTest, TheModuleAsksThroughTheDialogAndAClosedDialogCountsAsNo) {
    // The routine is fetched as a pointer from the module's table, so this covers the wiring as
    // well as the dialog. The null check has to stop the test, since the pointer is called below.
    const auto ask = CompTemplatePaletteRoutines().askOverwrite;
    ASSERT_NE(ask, nullptr);
    host.Step([&](IWindow *window) { hostsim::user::PressCloseBox(window); });
    int16_t answer = 7;
    // Closing the window isn't an error: the call still returns 0, and the refusal shows only in
    // answer, which no longer holds the 7 it went in with.
    ASSERT_EQ(ask(ZTWString(u"Overwrite?"), answer), 0);
    EXPECT_EQ(answer, Dlg::kNo);
}

} // namespace dlg_check_override_test
