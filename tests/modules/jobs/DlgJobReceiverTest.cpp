// The recipients dialog on the demo database in the headless host: the recipients handed in
// (also a name that is no user) on the right, sorted; ">>" for a group not chosen yet and not for
// one already there; "<<"; OK only after a change; both lists handed back in the order shown.
#include "base/core/container/LBArray2.h"
#include "modules/jobs/DlgJobReceiver.h"
#include "modules/jobs/JobDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/jobs/JobTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_job_receiver_test {

using D = DlgJobReceiver;

// Writes each entry as "key:text" in list order, so one comparison covers the keys, the names and
// their order.
std::vector<std::string> Entries(const LBArray2 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(std::to_string(list.GetKeyAt(i)) + ":" + testsupport::Narrow(*list.GetTextAt(i)));
    return out;
}

class DlgJobReceiverTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be asked for here before the factory is used.
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
    }
    uidialoghost::AppDialogHost ui;
    jobtests::JobTexts texts;
};

TEST_F(DlgJobReceiverTest, OneGroupAddedAndOneNameRemovedComeBackInTheOrderShown) {
    std::vector<std::u16string> rightAtStart, rightAfterAdd, leftFolders;
    std::vector<std::pair<std::string, bool>> states;
    // The step is registered before the dialog exists and runs while DoModal shows it. It only
    // collects what it sees in the locals above; they are compared after the dialog has closed.
    ui.Step([&](IWindow *window) {
        // Records OK, ">>" and "<<" together under one label, so that each stage adds three
        // entries to the list compared below.
        auto state = [&](const std::string &what) {
            states.emplace_back(what + " ok", uidialoghost::Enabled(window, uitesthooks::kOk));
            states.emplace_back(what + " >>", uidialoghost::Enabled(window, view_job_receiver::kButton));
            states.emplace_back(what + " <<", uidialoghost::Enabled(window, view_job_receiver::kRemove));
        };
        rightAtStart = hostsim::user::DrawnTexts(window, view_job_receiver::kRightTree);
        leftFolders = hostsim::user::DrawnTexts(window, view_job_receiver::kPanel);
        state("as opened");
        // The teams lie under the Groups folder, which has to be opened before their texts can be
        // clicked.
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, view_job_receiver::kPanel, u"Groups"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kPanel, u"Text team"));
        state("a group already chosen");
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kPanel, u"Layout team"));
        state("a new group");
        ASSERT_TRUE(uidialoghost::Click(window, view_job_receiver::kButton));
        rightAfterAdd = hostsim::user::DrawnTexts(window, view_job_receiver::kRightTree);
        // Selecting on the right also ends the selection on the left as far as the buttons go:
        // ">>" turns off and "<<" turns on.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kRightTree, u"GHOST"));
        state("a recipient selected");
        ASSERT_TRUE(uidialoghost::Click(window, view_job_receiver::kRemove));
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    D dialog(&ui.app);
    LBArray2 users, groups;
    // GHOST is handed in twice and every name carries the key 99. Neither survives: the right side
    // shows GHOST once, and EDITOR comes back with key 0, so users are told apart by name and not
    // by key.
    for (const char16_t *name : {u"GHOST", u"EDITOR", u"GHOST"})
        ASSERT_EQ(users.Add(ZTWString(name), 99), 0);
    ASSERT_EQ(groups.Add(ZTWString(u"Text team"), 8), 0);
    dialog.SetRecipients(users, groups);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());

    EXPECT_EQ(leftFolders, (std::vector<std::u16string>{u"User", u"Groups"}));
    EXPECT_EQ(rightAtStart, (std::vector<std::u16string>{u"EDITOR", u"GHOST", u"Text team"}))
        << "sorted, a name handed in twice once, a name that is no user kept";
    EXPECT_EQ(rightAfterAdd, (std::vector<std::u16string>{u"EDITOR", u"GHOST", u"Layout team", u"Text team"}));
    // Selecting a new group enables ">>" but not yet OK. OK is first seen enabled after the group
    // has been moved over, which is the first real change.
    EXPECT_EQ(states, (std::vector<std::pair<std::string, bool>>{{"as opened ok", false},
                                                                 {"as opened >>", false},
                                                                 {"as opened <<", false},
                                                                 {"a group already chosen ok", false},
                                                                 {"a group already chosen >>", false},
                                                                 {"a group already chosen <<", false},
                                                                 {"a new group ok", false},
                                                                 {"a new group >>", true},
                                                                 {"a new group <<", false},
                                                                 {"a recipient selected ok", true},
                                                                 {"a recipient selected >>", false},
                                                                 {"a recipient selected <<", true}}));
    // The lists that were handed in take the result as well. They still held three users and one
    // group, so GetRecipients has to replace the contents: one user and two groups remain.
    ASSERT_EQ(dialog.GetRecipients(users, groups), 0);
    EXPECT_EQ(Entries(users), std::vector<std::string>{"0:EDITOR"});
    // Unlike the users, groups keep their keys: 8 is the one handed in, 7 comes from the tree
    // entry that was added.
    EXPECT_EQ(Entries(groups), (std::vector<std::string>{"7:Layout team", "8:Text team"}));
}

} // namespace dlg_job_receiver_test
