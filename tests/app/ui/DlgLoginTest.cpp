// The login dialog in the headless host on the demo database: the name limit, the login in wide
// mode with the six support lines in the log, the remembered name in the INI section "DlgLogin",
// a refused login shown while the dialog stays open, the password change through the password
// dialog, the configuration text only for an administrator, its password masked, and the
// perspectives the UI-set service assigns, with the second OK that confirms a changed one.
#include "app/ui/DlgLogin.h"

#include "app/core/AppErrHand.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/uicData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLibServiceData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/impl/UiSetServiceCall.h"
#include "tests/app/SettingsContextStandIns.h"
#include "app/ui/DlgConfigService.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxWindowManager.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgPassword.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "platform/sys/FileSystem.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dlg_login_test {

using demosession::BackEnd;
using demosession::W;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::Shown;
using uidialoghost::TextOf;
using uitesthooks::Alerts;
using uitesthooks::kCancel;
using uitesthooks::kOk;
using uitesthooks::RecordAlert;
using uitesthooks::Settings;

// The perspectives the UI-set service assigns, as (key, name); each call noted as "user/type".
std::vector<std::pair<int32_t, std::u16string>> &Assigned() {
    static std::vector<std::pair<int32_t, std::u16string>> rows;
    return rows;
}
std::vector<std::string> &UiSetCalls() {
    static std::vector<std::string> calls;
    return calls;
}
// Plays the UI-set service: one row for each assigned perspective goes into a data set, which is
// written into the reply as a binary object. With nothing assigned the answer is a success with an
// empty set, not an error. The first argument is not looked at.
int32_t AnswerUiSets(const ZTString &, const ZTWString &user, int16_t type, ZTBinary &reply) {
    // The login of EDITOR leaves "EDITOR/2001" here, so the tests can compare both who was asked
    // for and how often the service was called.
    UiSetCalls().push_back(testsupport::Narrow(user) + "/" + std::to_string(type));
    VeskNGDataSet2Factory rowFactory;
    ZTDataSet2ArrStruct sets(&rowFactory);
    for (const auto &[key, name] : Assigned()) {
        uicData row;
        row.uickeyi = key;
        row.uicbezc = ZTWString(name.c_str());
        // The row carries the type that was asked for, so the answer fits whatever type the caller
        // names.
        row.uictyps = type;
        if (sets.list2.Add(row) != 0)
            return ZTErr::ALLOCERR;
    }
    return WriteObjectToBlobMode(sets, 0, reply);
}

// The host's session with the test's module manager, where the settings module registers.
IxModuleManager *g_modules = nullptr;
// Takes the host's session data and replaces only the way to the module manager. The lambda reads
// the pointer at each call, so the slot can be filled while the fixture is constructed, before the
// setup has set the pointer.
IxSessionData SessionWithTestModules() {
    IxSessionData data = InLibSessionData();
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The tests work in two halves. Step stores what the user does in a dialog that opens later, and
// Run then opens the login dialog and plays it. A second Step serves the dialog opened from within
// the first. The steps write into local variables, which are checked after Run has returned.
class DlgLoginTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        ui.app.factory = &factory;
        // These lists are shared by the whole test program, so what an earlier test left in them
        // must go before anything is counted.
        Alerts().clear();
        UiSetCalls().clear();
        // The service gives the June entry first although it comes second by name. That makes the
        // server's order and the popup's order distinguishable in the checks.
        Assigned() = {{7300605, u"Editor palettes, June"}, {7300604, u"Editor palettes"}};
        g_modules = &modules;
        // The settings module, owned by the manager: the editor took the May perspective over.
        settingsModule = new apptest::StandInConfig;
        ASSERT_EQ(settingsModule->settings.PaletteSets.Add(ZTWString(u"Editor palettes"), 7300604), 0);
        // The current perspective is stored under the same key and name as one the service
        // assigns. With this start a first OK therefore needs no confirmation; tests that want one
        // replace the stored list.
        settingsModule->settings.PaletteSet = 7300604;
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        // The settings hook is a plain function as well and finds the settings through this shared
        // pointer, which the teardown clears again because the object dies with the fixture.
        uitesthooks::SettingsInUse() = settings.get();
        // The log goes into the test's own folder, where LogLines reads it back.
        errors.OpenLogFile(W((folder.Path() + "/ZI6.log").c_str()), 1);
        ui.app.errorHandler = &errors;
        AddConfiguration("demo", BackEnd::Oracle);
        // The second configuration carries stored database credentials, which the first lacks. The
        // test of the configuration text needs them to show that they are masked and kept.
        AddConfiguration("account", BackEnd::Oracle, {{"db-user-name", "system"}, {"db-user-password", "manager"}});
        // As the application's login does before it runs the dialog.
        ASSERT_EQ(DataBaseMgr(factory).PrepareLogin(config.get(), ini.get()), 0);
    }
    // The shared pointer is cleared before the base class takes its session down, and before the
    // settings object itself is destroyed with the members.
    void TearDown() override {
        uitesthooks::SettingsInUse() = nullptr;
        DemoSession::TearDown();
    }
    // The perspective popup's entries as shown.
    static std::vector<std::u16string> Perspectives(IWindow *window) {
        std::vector<std::u16string> names;
        InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, view_dlg_login::kPerspectives),
                                                   IStringListControlData::kDefaultIID);
        // A popup without list data gives no names instead of a crash, so the comparison in the
        // test reports it.
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(items->GetString(i).GetUTF16());
        return names;
    }
    // Fills in the configuration, the name and the password for a login that succeeds, but leaves
    // the click on OK to the test.
    void Enter(IWindow *window) {
        ChooseConfiguration(window, u"demo");
        Type(window, view_dlg_login::kUserName, u"EDITOR");
        Type(window, view_dlg_login::kPasswordEdit, u"Editor-Pass2");
    }
    // Reads the settings module's list in its stored order, without sorting, so a test can tell
    // the server's list from the popup's.
    std::vector<std::pair<int32_t, std::string>> StoredPerspectives() {
        std::vector<std::pair<int32_t, std::string>> out;
        const LBArray2 &list = settingsModule->settings.PaletteSets;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetKeyAt(i), testsupport::Narrow(*list.GetTextAt(i)));
        return out;
    }
    // Gives 1 after a login and 0 when the dialog was cancelled. A debug value of 1 brings up the
    // "..." button for the configuration's text, which stays hidden with the default.
    int32_t Run(int32_t debug = 0) { return ShowLoginDialog(ui.app, ini.get(), config.get(), debug); }
    // Reads the whole log again at each call. A file that does not exist gives no lines.
    std::vector<std::string> LogLines() {
        std::ifstream in(folder.Path() + "/ZI6.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static void Type(IWindow *window, WidgetID id, const std::u16string &text) {
        hostsim::user::Type(window, id, text);
    }
    // The configuration popup's entry of that name.
    static void ChooseConfiguration(IWindow *window, const std::u16string &name) {
        InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, view_dlg_login::kConfigurations),
                                                   IStringListControlData::kDefaultIID);
        // A fatal assertion leaves only this helper; the step that called it goes on with whatever
        // configuration is selected.
        ASSERT_TRUE(items);
        for (int32_t i = 0; i < items->Length(); ++i)
            if (items->GetString(i).GetUTF16() == name) {
                // The first entry with exactly this name is chosen by its index. A name that is
                // not there is reported as a failure, but the dialog's step still runs to its end,
                // so the dialog gets closed.
                hostsim::user::Choose(window, view_dlg_login::kConfigurations, i);
                return;
            }
        ADD_FAILURE() << "no configuration " << testsupport::Narrow(ZTWString(name.c_str()));
    }

    uidialoghost::AppDialogHost ui;
    // Members are destroyed in reverse order, so the settings, the INI object and the error
    // handler, all declared below, are gone before the folder with their files is.
    testsupport::TempFolder folder{"vesk-login"};
    std::unique_ptr<ConfigW> ini;
    // Built on the INI object above and declared after it, so that it is destroyed first.
    std::unique_ptr<UiIniConfig> settings;
    AppErrHand errors{nullptr};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &Settings};
    testsupport::ScopedSlot<UiSetServiceCall> uiSetSlot{UiSetServiceCallSlot, &AnswerUiSets};
    // Declared before the session slot, whose data leads to this manager: the slot is taken back
    // while the manager still exists.
    IxModuleManager modules;
    testsupport::ScopedSlot<IxSessionData> sessionSlot{IxSessionDataSlot, SessionWithTestModules};
    // Only a way to reach the module; the manager deletes it.
    apptest::StandInConfig *settingsModule = nullptr;
};

TEST_F(DlgLoginTest, TheNameKeepsToTwentyCharactersAndOkWaitsForThreePasswordCharacters) {
    std::u16string name;
    // Each flag starts with the opposite of what is expected, so the test also fails when the step
    // never ran.
    bool okWithTwo = true, okWithThree = false, passwordWithThree = false, dotsShown = true;
    std::vector<int32_t> labelStyles;
    ui.Step([&](IWindow *window) {
        for (const WidgetID label :
             {view_dlg_login::kName, view_dlg_login::kPassword, view_dlg_login::kConfiguration,
              view_dlg_login::kPerspectiveLabel, view_dlg_login::kVersion, view_dlg_login::kLabel})
            labelStyles.push_back(dialoghost::TextStyleOf(window, label));
        dotsShown = Shown(window, view_dlg_login::kEditConfigButton);
        // Twenty-five letters, A to Y, are typed. The field keeps the first twenty, so the text
        // ends with T.
        Type(window, view_dlg_login::kUserName, u"ABCDEFGHIJKLMNOPQRSTUVWXY");
        name = TextOf(window, view_dlg_login::kUserName);
        // The name is already filled in, so only the length of the password decides: two
        // characters keep OK off, the third turns it on. The password button is checked with three
        // as well.
        Type(window, view_dlg_login::kPasswordEdit, u"ab");
        okWithTwo = Enabled(window, kOk);
        Type(window, view_dlg_login::kPasswordEdit, u"abc");
        okWithThree = Enabled(window, kOk);
        passwordWithThree = Enabled(window, view_dlg_login::kPasswordButton);
        Click(window, kCancel);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(name, u"ABCDEFGHIJKLMNOPQRST");
    // The five labels in the label style, the version itself in the normal one.
    EXPECT_EQ(labelStyles, (std::vector<int32_t>{1, 1, 1, 1, 1, 0}));
    EXPECT_FALSE(okWithTwo);
    EXPECT_TRUE(okWithThree);
    EXPECT_TRUE(passwordWithThree);
    // Without the debug palette the configuration's text cannot be reached.
    EXPECT_FALSE(dotsShown);
    EXPECT_FALSE(LoggedIn());
}

// Follows one successful login through what it leaves behind: the session, the log lines, the name
// in the INI, and what a second dialog on the same INI shows.
TEST_F(DlgLoginTest, OkLogsInWritesTheSupportLinesAndRemembersTheName) {
    std::u16string version;
    ui.Step([&](IWindow *window) {
        version = TextOf(window, view_dlg_login::kLabel);
        ChooseConfiguration(window, u"demo");
        Type(window, view_dlg_login::kUserName, u"EDITOR");
        Type(window, view_dlg_login::kPasswordEdit, u"Editor-Pass2");
        Click(window, kOk);
    });
    // The alerts are printed on failure because a refused login explains itself only there.
    // Without a login the checks below would mean nothing.
    ASSERT_EQ(Run(), 1) << ::testing::PrintToString(Alerts());
    EXPECT_TRUE(LoggedIn());
    EXPECT_EQ(version, u"4.13.1.226");
    DataBaseMgr session(factory);
    EXPECT_EQ(session.IsWideMode(), 1);

    const std::vector<std::string> lines = LogLines();
    const char *const expected[] = {"Machine/OS: ",           "Host application: InDesign ZI6", "    Database  : demo",
                                    "    User name : EDITOR", "    Vesk Vers.: 4.13.1.226",     "    Webservice: "};
    // Checked as fatal, because the loop below uses the index of a log line for the expected texts
    // too and would run past their end with a seventh line.
    ASSERT_EQ(lines.size(), std::size(expected)) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
    EXPECT_EQ(lines[1].find("Automat"), std::string::npos);

    ZTString remembered;
    // The section is a state of the INI object: the read that follows looks in whichever section
    // was set last.
    ini->m_section = ZTString("DlgLogin");
    ini->GetString("Username", remembered, "");
    EXPECT_EQ(std::string(remembered.GetText()), "EDITOR");

    // The next run starts with the remembered name and an empty password.
    std::u16string shownName, shownPassword = u"?";
    ui.Step([&](IWindow *window) {
        shownName = TextOf(window, view_dlg_login::kUserName);
        shownPassword = TextOf(window, view_dlg_login::kPasswordEdit);
        Click(window, kCancel);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(shownName, u"EDITOR");
    EXPECT_EQ(shownPassword, u"");
}

// The central configuration of the session before is not kept: the user logging in reads it
// anew from the database.
TEST_F(DlgLoginTest, TheLoginReadsTheCentralConfigurationAnew) {
    // Reads one value of the central configuration through the manager. If the section is missing,
    // the expectation fails and the result is an empty text, so the comparison fails as well
    // instead of following a null pointer.
    const auto customer = [this] {
        ZTWConfig *central = nullptr;
        EXPECT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
        ZTWString value;
        if (central) {
            central->SetSectionA("Admin", 0);
            ZTDiscard(central->GetString("Customer", value, u""), "an empty value shows the key is missing");
        }
        return testsupport::Narrow(value);
    };
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0);
    // This read makes sure that the first session has really loaded the old value. Otherwise the
    // second login could pass simply because nothing was there to be kept.
    EXPECT_EQ(customer(), "4711 Demo");
    DataBaseMgr(factory).Logout();
    ASSERT_EQ(DataBaseMgr(factory).PrepareLogin(config.get(), ini.get()), 0);
    // Changed in the database behind the application's back, while nobody is logged in. Only a
    // fresh read after the next login can give 4712; a kept configuration would still give 4711.
    Sql("UPDATE cnf SET cnfvalc = '4712 Other' WHERE cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ui.Step([&](IWindow *window) {
        Enter(window);
        Click(window, kOk);
    });
    ASSERT_EQ(Run(), 1) << ::testing::PrintToString(Alerts());
    EXPECT_EQ(customer(), "4712 Other");
}

TEST_F(DlgLoginTest, ARefusedLoginIsShownAndTheDialogStaysOpen) {
    bool open = false;
    ui.Step([&](IWindow *window) {
        ChooseConfiguration(window, u"demo");
        Type(window, view_dlg_login::kUserName, u"EDITOR");
        Type(window, view_dlg_login::kPasswordEdit, u"wrong-Pass0");
        Click(window, kOk);
        // Read after the refused OK and before Cancel. It proves that the refusal did not close
        // the dialog, which the result 0 alone would not show.
        open = window->IsOpen();
        Click(window, kCancel);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(open);
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_FALSE(LoggedIn());
    // No support lines without a login.
    for (const std::string &line : LogLines())
        EXPECT_EQ(line.find("Machine/OS"), std::string::npos) << line;
}

TEST_F(DlgLoginTest, PasswordChangesThePasswordThroughThePasswordDialogAndLogsOutAgain) {
    bool loggedInAfterChange = true;
    // This step belongs to the login dialog. The click on the password button opens the second
    // dialog, which takes the step queued below, and only after that one has closed does this step
    // go on.
    ui.Step([&](IWindow *window) {
        ChooseConfiguration(window, u"account");
        Type(window, view_dlg_login::kUserName, u"mixed");
        Type(window, view_dlg_login::kPasswordEdit, u"Mixed-Pass5");
        Click(window, view_dlg_login::kPasswordButton);
        // The change needs a login of its own, and that login must be over when the password
        // dialog returns.
        loggedInAfterChange = LoggedIn();
        // The login that follows is tried with the new password, typed again here. It contains an
        // apostrophe, so a quoting mistake on its way to the database would show up as a failed
        // login.
        Type(window, view_dlg_login::kPasswordEdit, u"Newer'Pass6");
        Click(window, kOk);
    });
    // The password dialog, nested.
    ui.Step([&](IWindow *window) {
        Type(window, view_dlg_password::kNewPasswordEdit, u"Newer'Pass6");
        Type(window, view_dlg_password::kConfirmationEdit, u"Newer'Pass6");
        Click(window, kOk);
    });
    ASSERT_EQ(Run(), 1) << ::testing::PrintToString(Alerts());
    EXPECT_FALSE(loggedInAfterChange);
    EXPECT_TRUE(LoggedIn());
    // Logged out first, so that both attempts below start without a session: the old password must
    // fail and the new one must work.
    DataBaseMgr(factory).Logout();
    EXPECT_NE(LoginWith("account", "mixed", "Mixed-Pass5"), 0);
    EXPECT_EQ(LoginWith("account", "mixed", "Newer'Pass6"), 0);
}

// Mended: "..." shows the configuration only to an administrator, with the stored password masked,
// and writing the text back keeps the stored password.
TEST_F(DlgLoginTest, TheConfigurationTextIsForAnAdministratorOnlyAndHidesThePassword) {
    // An editor is refused.
    bool dotsShown = false;
    ui.Step([&](IWindow *window) {
        dotsShown =
            Shown(window, view_dlg_login::kEditConfigButton) && Enabled(window, view_dlg_login::kEditConfigButton);
        ChooseConfiguration(window, u"account");
        Type(window, view_dlg_login::kUserName, u"mixed");
        Type(window, view_dlg_login::kPasswordEdit, u"Mixed-Pass5");
        // No step is queued for the text editor, because for this user it must not open. The
        // refusal is one alert, and no session is left behind.
        Click(window, view_dlg_login::kEditConfigButton);
        Click(window, kCancel);
    });
    EXPECT_EQ(Run(1), 0);
    EXPECT_TRUE(dotsShown);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_FALSE(LoggedIn());

    // The administrator sees the text without the password and edits a key.
    Alerts().clear();
    std::u16string shown;
    ui.Step([&](IWindow *window) {
        ChooseConfiguration(window, u"account");
        Type(window, view_dlg_login::kUserName, u"ADMIN");
        Type(window, view_dlg_login::kPasswordEdit, u"Admin-Pass1");
        Click(window, view_dlg_login::kEditConfigButton);
        Click(window, kCancel);
    });
    // The step for the text editor, opened from the login dialog above. It takes the text as
    // shown, mask included, and adds one more line.
    ui.Step([&](IWindow *window) {
        shown = TextOf(window, view_dlg_edit_multy_text::kEdit);
        std::u16string edited = shown + u"\rdb-extra=7";
        Type(window, view_dlg_edit_multy_text::kEdit, edited);
        Click(window, kOk);
    });
    // The login itself is cancelled, yet the edited configuration stays: accepting the text and
    // logging in are separate decisions.
    EXPECT_EQ(Run(1), 0);
    EXPECT_TRUE(Alerts().empty()) << Alerts().front();
    const std::string text = testsupport::Narrow(ZTWString(shown.c_str()));
    EXPECT_EQ(text.find("manager"), std::string::npos) << text;
    EXPECT_NE(text.find("db-user-password=********"), std::string::npos) << text;
    // The text written back held only asterisks for the password. The stored one must survive
    // that, while the added key db-extra arrives with its 7.
    const WTrTable &values = config->FindSection(W("account"))->GetValues();
    EXPECT_EQ(testsupport::Narrow(values.Translate(W("db-user-password"))), "manager");
    EXPECT_EQ(testsupport::Narrow(values.Translate(W("db-extra"))), "7");
}

TEST_F(DlgLoginTest, TheChosenPerspectiveStillAssignedLogsInAtOnceAndIsKept) {
    std::vector<std::u16string> shown;
    bool popupShown = false;
    ui.Step([&](IWindow *window) {
        popupShown = Shown(window, view_dlg_login::kPerspectives) && Shown(window, view_dlg_login::kPerspectiveLabel);
        // Read before anything is typed, so the popup can only show the one perspective stored on
        // this machine, not the two the service assigns.
        shown = Perspectives(window);
        Enter(window);
        Click(window, kOk);
    });
    ASSERT_EQ(Run(), 1) << ::testing::PrintToString(Alerts());
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(shown, std::vector<std::u16string>{u"Editor palettes"});
    // A single call is enough when the stored choice is confirmed by the answer; the login goes
    // through with the first OK.
    EXPECT_EQ(UiSetCalls(), std::vector<std::string>{"EDITOR/2001"});
    EXPECT_TRUE(LoggedIn());
    // The list the server gave replaces the stored one; the choice stays.
    EXPECT_EQ(settingsModule->settings.PaletteSet, 7300604);
    EXPECT_EQ(StoredPerspectives(), (std::vector<std::pair<int32_t, std::string>>{{7300605, "Editor palettes, June"},
                                                                                  {7300604, "Editor palettes"}}));
}

// The first OK after the assigned perspectives changed on the server logs out again and shows the
// new list by name; the second OK logs in with the one chosen there. Without a stored list the
// popup is hidden until the first OK fills it.
TEST_F(DlgLoginTest, AChangedOrMissingPerspectiveIsConfirmedWithASecondOk) {
    // Three ways in which the stored choice does not match the answer: key 7300605 is still
    // assigned but under another name, key 7300601 is not assigned at all, and nothing is stored.
    // A changed name alone is thus enough to ask for the second OK.
    const struct {
        const char *what;
        std::vector<std::pair<int32_t, std::u16string>> stored;
        int32_t current;
        bool shownAtFirst;
    } cases[] = {
        {"renamed on the server", {{7300605, u"Editor palettes, May"}}, 7300605, true},
        {"no longer assigned", {{7300601, u"Layout palettes"}}, 7300601, true},
        {"first login on this machine", {}, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        UiSetCalls().clear();
        settingsModule->settings.PaletteSets.Clear();
        for (const auto &[key, name] : c.stored)
            ASSERT_EQ(settingsModule->settings.PaletteSets.Add(ZTWString(name.c_str()), key), 0);
        settingsModule->settings.PaletteSet = c.current;
        // The first flag starts as the opposite of the case's expectation, since that differs from
        // case to case.
        bool shownAtFirst = !c.shownAtFirst, shownAfter = false, openAfterFirst = false, loggedInAfterFirst = true;
        std::vector<std::u16string> after;
        int32_t chosenAfterFirst = -1;
        ui.Step([&](IWindow *window) {
            shownAtFirst = Shown(window, view_dlg_login::kPerspectives);
            Enter(window);
            Click(window, kOk);
            openAfterFirst = window->IsOpen();
            // Taken between the two OKs: the first one had to log in to ask for the perspectives,
            // and that session must be closed again while the user chooses.
            loggedInAfterFirst = LoggedIn();
            shownAfter =
                Shown(window, view_dlg_login::kPerspectives) && Shown(window, view_dlg_login::kPerspectiveLabel);
            after = Perspectives(window);
            chosenAfterFirst = settingsModule->settings.PaletteSet;
            // The user takes the June one.
            hostsim::user::Choose(window, view_dlg_login::kPerspectives, 1);
            // Only the password is entered again. The name and the configuration from the first
            // attempt are still in the dialog.
            Type(window, view_dlg_login::kPasswordEdit, u"Editor-Pass2");
            Click(window, kOk);
        });
        ASSERT_EQ(Run(), 1) << ::testing::PrintToString(Alerts());
        EXPECT_TRUE(Alerts().empty());
        EXPECT_EQ(shownAtFirst, c.shownAtFirst);
        EXPECT_TRUE(openAfterFirst);
        EXPECT_FALSE(loggedInAfterFirst);
        EXPECT_TRUE(shownAfter);
        // Sorted by name, although the service gave the June entry first. Index 1, chosen above,
        // is therefore June with the key 7300605.
        EXPECT_EQ(after, (std::vector<std::u16string>{u"Editor palettes", u"Editor palettes, June"}));
        // The first entry was made the choice and saved with the server's list.
        EXPECT_EQ(chosenAfterFirst, 7300604);
        // Each OK asks the service anew, so the second one checks the choice against a fresh
        // answer and not against the first.
        EXPECT_EQ(UiSetCalls(), (std::vector<std::string>{"EDITOR/2001", "EDITOR/2001"}));
        EXPECT_TRUE(LoggedIn());
        EXPECT_EQ(settingsModule->settings.PaletteSet, 7300605);
        // Ends the session of this case, so that the next one starts logged out.
        DataBaseMgr(factory).Logout();
    }
}

TEST_F(DlgLoginTest, AUserWithoutPerspectivesIsToldSoAndStaysLoggedOut) {
    // The service still answers without an error, only with an empty list. This is the case of a
    // user with no perspectives, not that of a failing service.
    Assigned().clear();
    bool open = false, loggedIn = true;
    ui.Step([&](IWindow *window) {
        Enter(window);
        Click(window, kOk);
        open = window->IsOpen();
        loggedIn = LoggedIn();
        Click(window, kCancel);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(open);
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"You can't login because you have no assigned perspectives. Please "
                                                 "contact your system administrator."});
    // The empty answer must not overwrite the choice stored on this machine.
    EXPECT_EQ(settingsModule->settings.PaletteSet, 7300604);
}

// "Settings...": the configuration service's address and the cache folder of the settings. A new
// address fetches the database configurations from the configuration server and offers them;
// the same address fetches nothing; Cancel changes nothing; OK waits for an existing cache path.
class DlgLoginSettingsTest : public DlgLoginTest {
protected:
    // One server is started for all tests of the class. It is pointed at a file, and the tests
    // change what it serves by rewriting that file, without a restart.
    static void SetUpTestSuite() {
        s_folder = std::make_unique<testsupport::TempFolder>("vesk-login-config-server");
        s_server = std::make_unique<servicestest::StandinServer>();
        ASSERT_TRUE(s_folder->Ok());
        std::filesystem::create_directories(s_folder->Local("store"));
        ASSERT_TRUE(s_server->Start(s_folder->Path(), {"--store", s_folder->Local("store"), "--db-config", Served()},
                                    {{"VESK_CIPHER_KEY", ZTCipherKeyText()}}));
    }
    // The server goes first, because its store and the served file lie in the folder.
    static void TearDownTestSuite() {
        s_server.reset();
        s_folder.reset();
    }
    static std::string Served() { return s_folder->Local("served-db-config.xml"); }
    void SetUp() override {
        DlgLoginTest::SetUp();
        // If the start for the whole class failed before the server object was made, each test
        // stops here instead of using a null pointer.
        ASSERT_TRUE(s_server);
        std::filesystem::create_directories(folder.Local("appdata"));
        std::filesystem::create_directories(folder.Local("cache"));
        std::u16string cache;
        // The settings and the dialog work with the Windows form of a path, while the test creates
        // the folders in the local form. The mapped text is kept so that the tests can append
        // parts with a backslash.
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
        cachePath = cache;
        ASSERT_EQ(settingsModule->settings.CachePath.SetPath(ZTWString(cache.c_str()), ZTWPath::PLATFORM_PATH_TYPE), 0);
        Serve({"served-one", "served-two"});
    }
    // The configuration server's file: one entry on the demo database for each name.
    void Serve(const std::vector<std::string> &names) {
        // Each name becomes a data source on the same demo database file, so a login works with
        // whichever of them is chosen. An empty list gives a well-formed document without a data
        // source.
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vesk-db-config version=\"1\">\n";
        for (const std::string &name : names)
            xml += "  <datasource type=\"test\" name=\"" + name + "\">\n    <db-access type=\"ORACLE\" name=\"" + name +
                   "\" display-name=\"" + name + "\" driver=\"" + m_file +
                   "\" url=\"\"/>\n    <vfs-access name=\"files\"/>\n  </datasource>\n";
        xml += "</vesk-db-config>\n";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the server is next asked for it.
        std::ofstream(Served(), std::ios::binary | std::ios::trunc) << xml;
    }
    static std::vector<std::u16string> Configurations(IWindow *window) {
        std::vector<std::u16string> names;
        InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, view_dlg_login::kConfigurations),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(items->GetString(i).GetUTF16());
        return names;
    }
    // One run of "Settings...": the address and cache typed, then OK or Cancel; the login dialog's
    // configurations after it.
    std::vector<std::u16string> RunSettings(const std::u16string &address, bool ok) {
        std::vector<std::u16string> after;
        // The click does not return until the settings dialog, served by the step below, has
        // closed. The list read next is therefore what the login dialog offers afterwards. The
        // login is then cancelled, so Run gives 0 either way.
        ui.Step([&](IWindow *window) {
            Click(window, view_dlg_login::kSettingsButton);
            after = Configurations(window);
            Click(window, kCancel);
        });
        ui.Step([&](IWindow *window) {
            Type(window, view_dlg_config_service::kServiceUrl, address);
            Click(window, ok ? kOk : kCancel);
        });
        EXPECT_EQ(Run(), 0);
        return after;
    }
    std::string Address() const {
        return settingsModule ? std::string(settingsModule->settings.ServiceURL.GetText()) : "";
    }

    std::u16string cachePath;
    // Set while the fixture is constructed, before the setup creates the directory. The folder
    // belongs to the base class and therefore already exists at this point.
    testsupport::ScopedEnv appdata{"XDG_CONFIG_HOME", folder.Local("appdata")};
    static std::unique_ptr<testsupport::TempFolder> s_folder;
    static std::unique_ptr<servicestest::StandinServer> s_server;
};

std::unique_ptr<testsupport::TempFolder> DlgLoginSettingsTest::s_folder;
std::unique_ptr<servicestest::StandinServer> DlgLoginSettingsTest::s_server;

TEST_F(DlgLoginSettingsTest, OkWaitsForACachePathThatExists) {
    std::u16string shownAddress = u"?", shownCache;
    // The flags for an empty and a missing path start as true and the others as false, each
    // against its expectation.
    bool okAtFirst = false, okWithout = true, okMissing = true, okFile = false, okFolder = false;
    std::vector<int32_t> textIds;
    ui.Step([&](IWindow *window) {
        Click(window, view_dlg_login::kSettingsButton);
        Click(window, kCancel);
    });
    ui.Step([&](IWindow *window) {
        // The labels and the folder button show the texts of the current language.
        if (auto *dialog =
                dynamic_cast<DlgConfigService *>(IxWindowManager::Get()->FindWindow(DlgConfigService::kWindowId)))
            for (int32_t id : {view_dlg_config_service::kVESKConfigurationServer,
                               view_dlg_config_service::kVFSCachePath, view_dlg_config_service::kChooseFolder}) {
                // A control that is not found gives 0, and a dialog that is not found leaves the
                // list empty. Both fail the comparison at the end instead of crashing inside the
                // step.
                const IxControl *control = dialog->GetControlManager().FindControl(id);
                textIds.push_back(control ? control->GetTextId() : 0);
            }
        shownAddress = TextOf(window, view_dlg_config_service::kServiceUrl);
        shownCache = TextOf(window, view_dlg_config_service::kCachePath);
        okAtFirst = Enabled(window, kOk);
        Type(window, view_dlg_config_service::kCachePath, u"");
        okWithout = Enabled(window, kOk);
        // Only the last part of the path is missing here; the folder above it exists. That must
        // not be enough for OK.
        Type(window, view_dlg_config_service::kCachePath, cachePath + u"\\missing");
        okMissing = Enabled(window, kOk);
        // Any existing path is taken, a file too.
        std::ofstream(folder.Local("cache/file.txt")) << "x";
        Type(window, view_dlg_config_service::kCachePath, cachePath + u"\\file.txt");
        okFile = Enabled(window, kOk);
        std::filesystem::create_directories(folder.Local("cache/sub"));
        Type(window, view_dlg_config_service::kCachePath, cachePath + u"\\sub");
        okFolder = Enabled(window, kOk);
        // Confirmed with the existing subfolder in the field and the address left empty.
        Click(window, kOk);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(textIds, (std::vector<int32_t>{(264 << 16) | 2, (264 << 16) | 3, IxMsg::DOTS}));
    EXPECT_EQ(shownAddress, u"");
    EXPECT_EQ(shownCache, cachePath);
    EXPECT_TRUE(okAtFirst);
    EXPECT_FALSE(okWithout);
    EXPECT_FALSE(okMissing);
    EXPECT_TRUE(okFile);
    EXPECT_TRUE(okFolder);
    // The login dialog was cancelled after the settings were confirmed. The new cache folder is
    // kept all the same.
    EXPECT_EQ(testsupport::Narrow(settingsModule->settings.CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              testsupport::Narrow(ZTWString((cachePath + u"\\sub").c_str())));
    // An empty address is none: nothing was fetched.
    EXPECT_EQ(Address(), "");
}

// "..." asks the host's folder chooser; its choice becomes the cache folder, a cancel keeps the text.
TEST_F(DlgLoginSettingsTest, TheFolderChoosersChoiceBecomesTheCacheFolder) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    std::filesystem::create_directories(folder.Local("cache/chosen"));
    hostsim::HostUI &host = hostsim::HostUI::Get();
    // The host object is shared by the whole test program and keeps its requests, so the test
    // counts from the number already there.
    const size_t asked = host.GetChooserRequests().size();
    // The answers are used in the order they are queued: the first click on the folder button
    // meets the cancel, the second one the chosen folder.
    host.QueueChooserAnswer({hostsim::ChooserAnswer::kFolder, false, {}});
    host.QueueChooserAnswer({hostsim::ChooserAnswer::kFolder, true, {folder.Local("cache/chosen")}});
    std::u16string afterCancel, afterChoice;
    ui.Step([&](IWindow *window) {
        Click(window, view_dlg_login::kSettingsButton);
        Click(window, kCancel);
    });
    ui.Step([&](IWindow *window) {
        Click(window, view_dlg_config_service::kChooseFolder);
        // Read between the two clicks, since the second answer overwrites the field and would hide
        // a cancel that had emptied it.
        afterCancel = TextOf(window, view_dlg_config_service::kCachePath);
        Click(window, view_dlg_config_service::kChooseFolder);
        afterChoice = TextOf(window, view_dlg_config_service::kCachePath);
        Click(window, kOk);
    });
    EXPECT_EQ(Run(), 0);
    std::u16string chosen;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache/chosen"), chosen));
    EXPECT_EQ(afterCancel, cachePath);
    EXPECT_EQ(testsupport::Narrow(ZTWString(afterChoice.c_str())), testsupport::Narrow(ZTWString(chosen.c_str())));
    // Fatal, because the two lines below index into the list.
    ASSERT_EQ(host.GetChooserRequests().size(), asked + 2);
    EXPECT_EQ(host.GetChooserRequests()[asked].kind, hostsim::ChooserAnswer::kFolder);
    EXPECT_EQ(host.GetChooserRequests()[asked + 1].kind, hostsim::ChooserAnswer::kFolder);
    EXPECT_EQ(testsupport::Narrow(settingsModule->settings.CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              testsupport::Narrow(ZTWString(chosen.c_str())));
}

TEST_F(DlgLoginSettingsTest, ANewAddressFetchesTheConfigurationsTheSameAddressAndCancelDoNot) {
    // The text is copied into a string of its own in this statement; the temporary object it comes
    // from does not live longer.
    const std::u16string here = W(s_server->Here().c_str()).GetText();
    // The address typed here is a working one, so only the Cancel can be the reason that nothing
    // is fetched.
    const std::vector<std::u16string> before = RunSettings(here, false);
    EXPECT_EQ(before, (std::vector<std::u16string>{u"demo", u"account"}));
    EXPECT_EQ(Address(), "") << "Cancel keeps the record";

    // Mended: a served file without configurations is refused; the list and the record stay.
    Serve({});
    Alerts().clear();
    EXPECT_EQ(RunSettings(here, true), (std::vector<std::u16string>{u"demo", u"account"}));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_NE(Alerts()[0].find(s_server->Here()), std::string::npos) << Alerts()[0];
    EXPECT_EQ(Address(), "");
    // The application's own configuration is still empty at this point. The two names offered so
    // far come from the configuration that Run hands to the dialog.
    EXPECT_EQ(ui.app.GetDatabaseConfig()->GetSectionCount(), 0);
    Serve({"served-one", "served-two"});

    // The address is the same as in the refused attempt, but it was not recorded then and so still
    // counts as new. With two entries served, it is fetched now.
    EXPECT_EQ(RunSettings(here, true), (std::vector<std::u16string>{u"served-one", u"served-two"}));
    EXPECT_EQ(Address(), s_server->Here());
    EXPECT_EQ(ui.app.GetDatabaseConfig()->GetSectionCount(), 2);

    // The same address again: the server's newer file is not fetched.
    Serve({"served-one", "served-two", "served-three"});
    // The file now holds three entries, but the address equals the recorded one. The list staying
    // at two shows that the server was not asked.
    EXPECT_EQ(RunSettings(here, true), (std::vector<std::u16string>{u"served-one", u"served-two"}));
    EXPECT_EQ(ui.app.GetDatabaseConfig()->GetSectionCount(), 2);

    // An address that answers nothing is shown; the configurations and the record stay.
    Alerts().clear();
    EXPECT_EQ(RunSettings(u"http://127.0.0.1:1", true), (std::vector<std::u16string>{u"served-one", u"served-two"}));
    EXPECT_EQ(Alerts().size(), 1u);
    // The failed address must not replace the recorded one, or the next OK with the good address
    // would count as a change.
    EXPECT_EQ(Address(), s_server->Here());

    // The served configurations log in.
    ui.Step([&](IWindow *window) {
        ChooseConfiguration(window, u"served-two");
        Type(window, view_dlg_login::kUserName, u"EDITOR");
        Type(window, view_dlg_login::kPasswordEdit, u"Editor-Pass2");
        Click(window, kOk);
    });
    ASSERT_EQ(Run(), 1) << ::testing::PrintToString(Alerts());
    ZTWString name;
    // Asks the session itself which configuration it was opened with, so the test does not rest on
    // the popup alone.
    DataBaseMgr(factory).GetConfigurationName(name);
    EXPECT_EQ(testsupport::Narrow(name), "served-two");
}

} // namespace dlg_login_test
