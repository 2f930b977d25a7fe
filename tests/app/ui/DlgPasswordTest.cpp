// The password dialog in the headless host on the demo database: OK only for 3 to 19 characters
// with a matching confirmation; OK changes the logged-in user's password through the session
// manager and the back end, a refusal is shown and the dialog stays open.
#include "app/ui/DlgPassword.h"

#include "app/ui/DlgError.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/DataBaseMgr.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_password_test {

using demosession::BackEnd;
using demosession::W;
using uidialoghost::Enabled;
using uitesthooks::Alerts;
using uitesthooks::kCancel;
using uitesthooks::kOk;
using uitesthooks::RecordAlert;

class DlgPasswordTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        ui.app.factory = &factory;
        Alerts().clear();
        AddConfiguration("account", BackEnd::Oracle, {{"db-user-name", "system"}, {"db-user-password", "manager"}});
        AddConfiguration("direct", BackEnd::Oracle);
    }
    // Types both passwords and answers whether OK is on.
    static bool OkAfterTyping(IWindow *window, const std::u16string &fresh, const std::u16string &confirmation) {
        hostsim::user::Type(window, view_dlg_password::kNewPasswordEdit, fresh);
        hostsim::user::Type(window, view_dlg_password::kConfirmationEdit, confirmation);
        return Enabled(window, kOk);
    }
    std::string StoredPassword(const char *user) {
        return Text(std::string("SELECT bnupswc FROM bnu WHERE bnunamc = '") + user + "'");
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
};

TEST_F(DlgPasswordTest, OkNeedsThreeToNineteenCharactersAndAnExactConfirmation) {
    struct Case {
        std::u16string fresh, confirmation;
        bool ok;
    } cases[] = {
        {u"ab", u"ab", false},
        {u"abc", u"abc", true},
        {std::u16string(19, u'x'), std::u16string(19, u'x'), true},
        {std::u16string(20, u'x'), std::u16string(20, u'x'), false},
        {u"Secret-7", u"secret-7", false},
        {u"Secret-7", u"Secret-8", false},
        {u"Secret-7", u"", false},
    };
    std::u16string shownNew = u"?", shownConfirmation = u"?";
    std::vector<bool> enabled;
    int32_t newLabelStyle = -1, confirmationLabelStyle = -1;
    ui.Step([&](IWindow *window) {
        newLabelStyle = dialoghost::TextStyleOf(window, view_dlg_password::kNewPassword);
        confirmationLabelStyle = dialoghost::TextStyleOf(window, view_dlg_password::kConfirmation);
        shownNew = uidialoghost::TextOf(window, view_dlg_password::kNewPasswordEdit);
        shownConfirmation = uidialoghost::TextOf(window, view_dlg_password::kConfirmationEdit);
        for (const Case &c : cases)
            enabled.push_back(OkAfterTyping(window, c.fresh, c.confirmation));
        uidialoghost::Click(window, kCancel);
    });
    DlgPassword dialog(ui.app);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    EXPECT_EQ(shownNew, u"");
    EXPECT_EQ(shownConfirmation, u"");
    EXPECT_EQ(newLabelStyle, DlgPassword::kLabelStyle);
    EXPECT_EQ(confirmationLabelStyle, DlgPassword::kLabelStyle);
    ASSERT_EQ(enabled.size(), std::size(cases));
    for (size_t i = 0; i < enabled.size(); ++i)
        EXPECT_EQ(enabled[i], cases[i].ok) << i;
}

// Mended: a password with quotes goes to the database as a bound value, so it changes the
// password of that user and nothing else, and the user logs in with it afterwards.
TEST_F(DlgPasswordTest, APasswordWithQuotesChangesThatUsersPasswordAndNothingElse) {
    ASSERT_EQ(LoginWith("account", "mixed", "Mixed-Pass5", 0, 0, true), 0) << log.All();
    const std::string others =
        Text("SELECT group_concat(bnunamc || ':' || bnupswc, '|') FROM bnu WHERE bnunamc <> 'mixed'");
    const std::string users = Text("SELECT count(*) FROM bnu");
    const std::string before = StoredPassword("mixed");
    const std::u16string fresh = u"it's\"x'--";
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(OkAfterTyping(window, fresh, fresh));
        uidialoghost::Click(window, kOk);
    });
    DlgPassword dialog(ui.app);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_TRUE(Alerts().empty()) << Alerts().front();
    EXPECT_NE(StoredPassword("mixed"), before);
    EXPECT_EQ(Text("SELECT group_concat(bnunamc || ':' || bnupswc, '|') FROM bnu WHERE bnunamc <> 'mixed'"), others);
    EXPECT_EQ(Text("SELECT count(*) FROM bnu"), users);

    DataBaseMgr session(factory);
    session.ReleaseLoginHelper();
    session.Logout();
    EXPECT_NE(LoginWith("account", "mixed", "Mixed-Pass5"), 0);
    EXPECT_EQ(LoginWith("account", "mixed", "it's\"x'--"), 0) << log.All();
}

// Mended: a user with a server account of its own has that account's password changed by the back
// end's account command, which takes the password only quoted: quotes and punctuation change the
// user's password and nothing else, on the server as in the user table.
TEST_F(DlgPasswordTest, AQuotedPasswordChangesTheOwnServerAccountAndNothingElse) {
    const char *const others[] = {
        "SELECT group_concat(bnunamc || ':' || bnupswc, '|') FROM bnu WHERE bnunamc <> 'EDITOR'",
        "SELECT group_concat(name || ':' || password || ':' || roles, '|') FROM zt_users WHERE name <> 'EDITOR'",
        "SELECT count(*) FROM zt_users",
        "SELECT roles FROM zt_users WHERE name = 'EDITOR'",
    };
    for (const std::u16string fresh : {u"it's\"x'--", u"a\";DROP--USER"}) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(fresh.c_str())));
        ASSERT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 0, 0, true), 0) << log.All();
        std::vector<std::string> before;
        for (const char *sql : others)
            before.push_back(Text(sql));
        const std::string stored = StoredPassword("EDITOR");
        ui.Step([&](IWindow *window) {
            EXPECT_TRUE(OkAfterTyping(window, fresh, fresh));
            uidialoghost::Click(window, kOk);
        });
        DlgPassword dialog(ui.app);
        ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        EXPECT_TRUE(Alerts().empty()) << Alerts().front();
        EXPECT_NE(StoredPassword("EDITOR"), stored);
        for (size_t i = 0; i < std::size(others); ++i)
            EXPECT_EQ(Text(others[i]), before[i]) << others[i];

        DataBaseMgr session(factory);
        session.ReleaseLoginHelper();
        session.Logout();
        EXPECT_NE(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0);
        const std::string typed = testsupport::Narrow(ZTWString(fresh.c_str()));
        ASSERT_EQ(LoginWith("direct", "EDITOR", typed.c_str(), 0, 0, true), 0) << log.All();
        // Back to the demo password for the next case.
        ASSERT_EQ(DataBaseMgr(factory).ChangePassword(ZTWString(u"Editor-Pass2")), 0);
        session.ReleaseLoginHelper();
        session.Logout();
    }
}

// The back end's refusal is shown with its own message, the dialog stays open for another try,
// and the old password still logs in.
TEST_F(DlgPasswordTest, ARefusedPasswordIsShownAndTheDialogStaysOpenForTheNextTry) {
    ASSERT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 0, 0, true), 0) << log.All();
    const std::string before = StoredPassword("EDITOR");
    bool openAfterRefusal = false;
    size_t alertsAfterRefusal = 0;
    ui.Step([&](IWindow *window) {
        // Only printable ASCII goes to the server account.
        EXPECT_TRUE(OkAfterTyping(window, u"\u00C4bc-1", u"\u00C4bc-1"));
        uidialoghost::Click(window, kOk);
        openAfterRefusal = window->IsOpen();
        alertsAfterRefusal = Alerts().size();
        EXPECT_TRUE(OkAfterTyping(window, u"EditorPass7", u"EditorPass7"));
        uidialoghost::Click(window, kOk);
    });
    DlgPassword dialog(ui.app);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(alertsAfterRefusal, 1u);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_NE(StoredPassword("EDITOR"), before);

    DataBaseMgr session(factory);
    session.ReleaseLoginHelper();
    session.Logout();
    EXPECT_NE(LoginWith("direct", "EDITOR",
                        "\xC3\x84"
                        "bc-1"),
              0);
    EXPECT_EQ(LoginWith("direct", "EDITOR", "EditorPass7"), 0) << log.All();
}

} // namespace dlg_password_test
