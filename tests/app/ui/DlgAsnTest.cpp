// The working page number dialog in the headless host on the demo database: the placeholder
// project's documents cover pages 1 to 4 and 5 to 8; the current document's first page is
// proposed, OK is on only for a number inside one of them, and OK gives the number.
#include "modules/fieldsui/DlgAsn.h"

#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_asn_test {

using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

constexpr int32_t kProject = 18900100;
constexpr int32_t kBackDocument = 18910400;

class DlgAsnTest : public demosession::EditorSession {
protected:
    uidialoghost::AppDialogHost ui;
};

TEST_F(DlgAsnTest, OnlyAWorkingPageOfTheProjectIsAccepted) {
    const struct {
        std::u16string text;
        bool ok;
    } cases[] = {{u"9", false}, {u"", false}, {u"1a", false},   {u"0", false},
                 {u"4", true},  {u"5", true}, {u"000005", true}};
    std::u16string proposed = u"?";
    std::vector<bool> enabled;
    ui.Step([&](IWindow *window) {
        proposed = uidialoghost::TextOf(window, view_dlg_asn::kNumber);
        for (const auto &c : cases) {
            hostsim::user::Type(window, view_dlg_asn::kNumber, c.text);
            enabled.push_back(Enabled(window, kOk));
        }
        uidialoghost::Click(window, kOk);
    });
    DlgAsn dialog(factory, kProject, kBackDocument);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(proposed, u"5");
    ASSERT_EQ(enabled.size(), std::size(cases));
    for (size_t i = 0; i < enabled.size(); ++i)
        EXPECT_EQ(enabled[i], cases[i].ok) << i;
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(dialog.GetNumber(), 5);
}

// Without a current document of the project the first document's first page is proposed;
// cancelled, no number is given.
TEST_F(DlgAsnTest, CancelGivesNoNumber) {
    std::u16string proposed = u"?";
    ui.Step([&](IWindow *window) {
        proposed = uidialoghost::TextOf(window, view_dlg_asn::kNumber);
        uidialoghost::Click(window, kCancel);
    });
    DlgAsn dialog(factory, kProject, 0);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(proposed, u"1");
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    EXPECT_EQ(dialog.GetNumber(), 0);
}

} // namespace dlg_asn_test
