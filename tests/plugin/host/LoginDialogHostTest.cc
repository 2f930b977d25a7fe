// The login dialog of the built plug-in, loaded into this process by the headless host and run
// interactively from its menu, typed into and clicked by the test against a copy of the demo
// database behind the stand-in server: the name limit, the login in wide mode with the six
// support lines, the perspectives read through the UI-set service with the second OK for a
// changed one, the password change through the password dialog, and "Settings..." fetching the
// database configurations from the configuration server. Only what the host sees is looked at:
// the widgets, the profile's files and the database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/core/stream/ZTRC4.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace login_dialog_host_test {

using testsupport::ScopedEnv;
using testsupport::TestProfile;

constexpr int16_t kEnglishHost = 5;
// Idle passes on the virtual clock; the command file is read five seconds after the first one.
constexpr uint64_t kIdleStep = 500;
constexpr uint64_t kCommandPoll = 5000;

// The widgets of the login, password and configuration-service dialogs.
constexpr WidgetID kOk = 0x602;
constexpr WidgetID kUserName = 0xAD515;
constexpr WidgetID kPasswordEdit = 0xAD516;
constexpr WidgetID kConfigurations = 0xAD517;
constexpr WidgetID kPasswordButton = 0xAD51E;
constexpr WidgetID kPerspectiveLabel = 0xAD520;
constexpr WidgetID kPerspectives = 0xAD521;
constexpr WidgetID kSettingsButton = 0xAD522;
constexpr WidgetID kNewPassword = 0xAD516;
constexpr WidgetID kConfirmation = 0xAD518;
constexpr WidgetID kServiceUrl = 0xAD502;
constexpr WidgetID kCachePath = 0xAD504;
// The text of the error dialog's notice.
constexpr WidgetID kNoticeText = 0xAD516;

std::string Narrow(const std::u16string &text) {
    return psys::Utf16ToUtf8(text);
}

bool Shown(IWindow *window, WidgetID id) {
    IControlView *view = hostsim::user::Find(window, id);
    return view && view->IsVisible(0);
}
bool Enabled(IWindow *window, WidgetID id) {
    IControlView *view = hostsim::user::Find(window, id);
    return view && view->IsEnabled();
}
// A pop-up's entries as shown.
std::vector<std::string> Entries(IWindow *window, WidgetID id) {
    std::vector<std::string> names;
    InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, id), IStringListControlData::kDefaultIID);
    for (int32_t i = 0; items && i < items->Length(); ++i)
        names.push_back(Narrow(items->GetString(i).GetUTF16()));
    return names;
}
void Choose(IWindow *window, WidgetID id, const std::string &entry) {
    const std::vector<std::string> names = Entries(window, id);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == entry) {
            hostsim::user::Choose(window, id, int32_t(i));
            return;
        }
    ADD_FAILURE() << "no entry " << entry << " in " << ::testing::PrintToString(names);
}

class LoginDialogHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = std::make_unique<testsupport::TempFolder>("vesk-login-host-standin");
        s_server = std::make_unique<servicestest::StandinServer>();
        ASSERT_TRUE(s_folder->Ok());
        // The demo server, whose configuration server also serves a database configuration file.
        ASSERT_TRUE(s_server->StartOnDemoDatabase(s_folder->Path(), {"--db-config", Served()}));
        // The client works on the server's own database, so that the web services check the
        // credentials the database has; its file service is this server's.
        testsupport::RunSql(Database(), "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'files', "
                                        "'HostURL', '" +
                                            s_server->Here() + "/servlet/vfs')");
    }
    static std::string Database() { return s_folder->Local("users.db"); }
    static void TearDownTestSuite() {
        s_server.reset();
        s_folder.reset();
    }
    static std::string Served() { return s_folder->Local("served-db-config.xml"); }

    void SetUp() override {
        ASSERT_TRUE(s_server);
        ASSERT_TRUE(folder.Ok());
        for (const char *sub : {"profile/roaming", "home", "local", "config", "cache"})
            std::filesystem::create_directories(folder.Local(sub));
        m_database = Database();
        // What a test changes of the editor's account is put back after it.
        m_editorAccount = Text("SELECT password FROM zt_users WHERE name = 'EDITOR'");
        m_editorRow = Text("SELECT bnupswc FROM bnu WHERE bnunamc = 'EDITOR'");
        Env("VESK_ROAMING_APPDATA", Profile() + "/roaming");
        Env("VESK_ROAMING_FOLDERS", "zentavia=" + Profile());
        Env("HOME", folder.Local("home"));
        Env("XDG_DATA_HOME", folder.Local("local"));
        Env("XDG_CONFIG_HOME", folder.Local("config"));
        // Interactive: the dialogs show and the test answers them.
        Env("VESK_AUTOMATION", "0");
        Env("VESK_CIPHER_KEY", ZTCipherKeyText());
        Env("VESK_SOAP_PLAIN_CREDENTIALS", "1");
        Env("VESK_AUTH_SERVICE_NAMESPACE", "http://services.vesk/xsd");
        Env("VESK_LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
        hostsim::IdlePump::Get().UseVirtualClock(0);
        hostsim::IdlePump::Get().SetVirtualWallClock(1800000000);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
        testsupport::RunSql(m_database,
                            "UPDATE zt_users SET password = '" + m_editorAccount + "' WHERE name = 'EDITOR'");
        testsupport::RunSql(m_database, "UPDATE bnu SET bnupswc = '" + m_editorRow + "' WHERE bnunamc = 'EDITOR'");
    }

    void Env(const char *name, const std::string &value) { m_env.push_back(std::make_unique<ScopedEnv>(name, value)); }
    std::string Profile() const { return folder.Local("profile"); }
    // The database entry: the user logs in with a server account of its own (no authorization
    // service), so the password may be changed.
    testsupport::ProfileDatabase Entry(const std::string &name) const {
        testsupport::ProfileDatabase entry;
        entry.name = name;
        entry.driver = m_database;
        entry.serviceUrl = s_server->Here() + "/VeskWebServices/services";
        return entry;
    }
    // No stored login; the perspectives the user took over last, as (key, name).
    void WriteProfile(const std::vector<std::pair<int32_t, std::string>> &perspectives, int32_t current) {
        TestProfile profile(Profile());
        std::u16string cache;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
        std::vector<testsupport::ProfileIniValue> values = {
            {"General", "DefaultConfiguration", "direct"},
            {"General", "CachePath", psys::Utf16ToUtf8(cache)},
            {"General", "PaletteSet", std::to_string(current)},
            {"General", "PaletteSetCount", std::to_string(perspectives.size())},
        };
        for (size_t i = 0; i < perspectives.size(); ++i) {
            values.push_back(
                {"General", "PaletteSetKey" + std::to_string(i + 1), std::to_string(perspectives[i].first)});
            values.push_back({"General", "PaletteSetName" + std::to_string(i + 1), perspectives[i].second});
        }
        std::string error;
        ASSERT_TRUE(profile.WriteIni("", "", values, error)) << error;
        ASSERT_TRUE(profile.WriteDatabaseConfig({Entry("direct"), Entry("other")}, error)) << error;
    }
    // The start's error dialogs are closed with their default button.
    void Load(int errorDialogs) {
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
        for (int i = 0; i < errorDialogs; ++i)
            host->ScriptDo([](IWindow *dialog) { hostsim::user::PressDefault(dialog); });
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "fewer error dialogs at the start";
        host->RebuildMenus();
    }
    std::string Log() const {
        std::ifstream file(Profile() + "/CS/ZI6.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    // A line of the command file that opens a database document without credentials: the
    // application's login asks for them with the login dialog, which the test then drives. The
    // editor may not change the autumn flyer: once logged in, the open says so and the flyer
    // opens for reading; the test closes it again.
    void LoginThroughTheCommandFile() {
        std::filesystem::create_directories(folder.Local("home/zentavia"));
        std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt")) << "cmd=OpenDoc&dvakey=63&kavkey=110\r\n";
        host->ScriptDo([this](IWindow *notice) {
            m_notices.push_back(Narrow(hostsim::user::ShownText(notice, kNoticeText)));
            hostsim::user::PressDefault(notice);
        });
        host->RunIdle(kIdleStep);
        host->RunIdle(kCommandPoll);
        host->RunIdle(kIdleStep);
        EXPECT_EQ(m_notices,
                  std::vector<std::string>{"You are not permitted to edit this document. Changes will not be saved."});
        IDataBase *flyer = host->FrontDocument();
        ASSERT_NE(flyer, nullptr) << "the flyer did not open";
        EXPECT_TRUE(host->Close(flyer));
        host->RunIdle(kIdleStep);
    }
    std::string Text(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    int Sessions() { return std::stoi(Text("SELECT COUNT(*) FROM epr")); }
    std::vector<std::string> HostErrors() {
        std::vector<std::string> texts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            texts.push_back(alert.text);
        return texts;
    }

    testsupport::TempFolder folder{"vesk-login-host"};
    std::string m_database;
    std::string m_editorAccount, m_editorRow;
    std::vector<std::string> m_notices;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    static std::unique_ptr<testsupport::TempFolder> s_folder;
    static std::unique_ptr<servicestest::StandinServer> s_server;
};

std::unique_ptr<testsupport::TempFolder> LoginDialogHostTest::s_folder;
std::unique_ptr<servicestest::StandinServer> LoginDialogHostTest::s_server;

// The editor took the May perspective over; on the server it has become the June one. The first
// OK logs in, reads the assigned perspectives, logs out again and offers them; the second OK logs
// in with the one chosen.
TEST_F(LoginDialogHostTest, TheLoginLogsTheEditorInAndConfirmsAChangedPerspectiveWithASecondOk) {
    WriteProfile({{7300605, "Editor palettes, May"}}, 7300605);
    // Text limits on for this login only: the suite's tests share the server's database.
    struct LimitsOn {
        std::string database;
        explicit LimitsOn(std::string db) : database(std::move(db)) { Set("1"); }
        ~LimitsOn() { Set("0"); }
        void Set(const char *on) {
            testsupport::RunSql(database, std::string("UPDATE cnf SET cnfvalc = '") + on +
                                              "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'LimitText' AND "
                                              "cnftagc = 'UseLimitText'");
        }
    } limitsOn{m_database};
    Load(1);
    // A host family that is a special font only by its PostScript name.
    hostsim::ui::HostDrawing::Get().AddFont(u"OrnamentsPS");
    const int before = Sessions();
    std::string typedName;
    std::vector<std::string> firstPerspectives, secondPerspectives;
    bool openAfterFirst = false, shownAfterFirst = false, okWithTwo = true;
    host->ScriptDo([&](IWindow *window) {
        hostsim::user::Type(window, kUserName, u"ABCDEFGHIJKLMNOPQRSTUVWXY");
        typedName = Narrow(hostsim::user::ShownText(window, kUserName));
        Choose(window, kConfigurations, "direct");
        hostsim::user::Type(window, kUserName, u"EDITOR");
        hostsim::user::Type(window, kPasswordEdit, u"Ed");
        okWithTwo = Enabled(window, kOk);
        hostsim::user::Type(window, kPasswordEdit, u"Editor-Pass2");
        firstPerspectives = Entries(window, kPerspectives);
        hostsim::user::Click(window, kOk);
        openAfterFirst = window->IsOpen();
        shownAfterFirst = Shown(window, kPerspectives) && Shown(window, kPerspectiveLabel);
        secondPerspectives = Entries(window, kPerspectives);
        Choose(window, kPerspectives, "Editor palettes, June");
        hostsim::user::Click(window, kOk);
    });
    LoginThroughTheCommandFile();
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(HostErrors().empty());
    EXPECT_EQ(typedName, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_FALSE(okWithTwo);
    EXPECT_EQ(firstPerspectives, std::vector<std::string>{"Editor palettes, May"});
    EXPECT_TRUE(openAfterFirst);
    EXPECT_TRUE(shownAfterFirst);
    EXPECT_GT(Sessions(), before);
    host->RebuildMenus();
    EXPECT_NE(host->ListMenuBar().find("  Logout\n"), std::string::npos) << host->ListMenuBar();
    // The demo server assigns every perspective of the kind, sorted by name for the choice.
    EXPECT_EQ(secondPerspectives, (std::vector<std::string>{"Editor palettes", "Editor palettes, June",
                                                            "Layout palettes", "Proof palettes"}))
        << ::testing::PrintToString(secondPerspectives);

    // With text limits on, the login hands the limit palette the special fonts of the font table
    // that the host has, by Windows or by PostScript name, after the entry of no special font; the
    // one the host lacks and the plain font are left out.
    constexpr WidgetID kLimitPalette = 0xAD52F, kSpecialFonts = 0xAD52B;
    host->ShowPanel(kLimitPalette);
    host->RunIdle(500);
    InterfacePtr<IStringListControlData> fonts(host->PanelWidget(kLimitPalette, kSpecialFonts),
                                               IStringListControlData::kDefaultIID);
    ASSERT_TRUE(fonts) << host->DumpPanels();
    std::vector<std::string> special;
    for (int32_t i = 0; i < fonts->Length(); ++i)
        special.push_back(Narrow(fonts->GetString(i).GetUTF16()));
    EXPECT_EQ(special, (std::vector<std::string>{"<no special font>", "OrnamentsPS", "Tahoma"}));

    // Each login wrote the six support lines.
    const std::string log = Log();
    for (const char *line : {"Machine/OS: ", "Host application: InDesign ZI6", "    Database  : direct",
                             "    User name : EDITOR", "    Vesk Vers.: 4.13.1.226", "    Webservice: "})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("InDesign ZI6 Automat"), std::string::npos) << log;

    // Quitting saves the settings: the chosen perspective and the server's list.
    EXPECT_TRUE(host->Quit());
    std::ifstream ini(TestProfile(Profile()).IniFile(), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("PaletteSet=7300605"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Editor palettes, June"), std::string::npos) << stored;
    EXPECT_NE(stored.find("[DlgLogin]\r\nUsername=EDITOR"), std::string::npos) << stored;
}

// "Password..." logs in, runs the password dialog and logs out; a password with an apostrophe
// changes the editor's password and nothing else, and the next OK logs in with it.
// The user logs in through the menu's login item: the login dialog asks for the account, and the
// menu then offers the logout and the commands that need a session; its logout logs out again.
TEST_F(LoginDialogHostTest, LoginThroughTheMenuAsksForTheAccountAndTheMenuFollowsTheSession) {
    WriteProfile({{7300605, "Editor palettes, May"}}, 7300605);
    Load(1);
    // The start-up's last step, the version, runs on the first idle.
    host->RunIdle(kIdleStep);
    const std::u16string root = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
    std::string menu = host->ListMenuBar();
    ASSERT_NE(menu.find("  Login...\n"), std::string::npos) << menu;
    EXPECT_NE(menu.find("  Batch print... (disabled)\n"), std::string::npos) << menu;
    const int before = Sessions();
    host->ScriptDo([&](IWindow *window) {
        Choose(window, kConfigurations, "direct");
        hostsim::user::Type(window, kUserName, u"EDITOR");
        hostsim::user::Type(window, kPasswordEdit, u"Editor-Pass2");
        hostsim::user::Click(window, kOk);
        // The server has made the editor's perspective the June one: the second OK takes it.
        Choose(window, kPerspectives, "Editor palettes, June");
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ChooseMenuItem(root + u"Login..."));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the login dialog was not shown";
    EXPECT_TRUE(HostErrors().empty());
    EXPECT_GT(Sessions(), before);
    host->RebuildMenus();
    menu = host->ListMenuBar();
    for (const char *line : {"  Logout\n", "  Batch print...\n", "  Export...\n", "  Configuration...\n"})
        EXPECT_NE(menu.find(line), std::string::npos) << line << "\n" << menu;
    // No document is loaded: there is nothing to check.
    EXPECT_NE(menu.find("  Document check (disabled)\n"), std::string::npos) << menu;
    ASSERT_TRUE(host->ChooseMenuItem(root + u"Logout"));
    host->RebuildMenus();
    menu = host->ListMenuBar();
    EXPECT_NE(menu.find("  Login...\n"), std::string::npos) << menu;
    EXPECT_NE(menu.find("  Batch print... (disabled)\n"), std::string::npos) << menu;
}

TEST_F(LoginDialogHostTest, ThePasswordDialogChangesThePasswordOfTheOwnServerAccountAndNothingElse) {
    WriteProfile({{7300604, "Editor palettes"}}, 7300604);
    Load(1);
    const char *const others[] = {
        "SELECT group_concat(bnunamc || ':' || bnupswc, '|') FROM bnu WHERE bnunamc <> 'EDITOR'",
        "SELECT group_concat(name || ':' || password || ':' || roles, '|') FROM zt_users WHERE name <> 'EDITOR'",
        "SELECT count(*) FROM zt_users",
    };
    std::vector<std::string> before;
    for (const char *sql : others)
        before.push_back(Text(sql));
    const std::string stored = Text("SELECT bnupswc FROM bnu WHERE bnunamc = 'EDITOR'");
    const std::u16string fresh = u"Newer'Pass6";
    std::vector<bool> okStates;
    host->ScriptDo([&](IWindow *window) {
        Choose(window, kConfigurations, "direct");
        hostsim::user::Type(window, kUserName, u"EDITOR");
        hostsim::user::Type(window, kPasswordEdit, u"Editor-Pass2");
        hostsim::user::Click(window, kPasswordButton);
        hostsim::user::Type(window, kPasswordEdit, fresh);
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&](IWindow *window) {
        const struct {
            std::u16string fresh, confirmation;
        } typed[] = {{u"ab", u"ab"},
                     {std::u16string(20, u'x'), std::u16string(20, u'x')},
                     {u"Newer'Pass6", u"newer'Pass6"},
                     {u"abc", u"abc"}};
        for (const auto &t : typed) {
            hostsim::user::Type(window, kNewPassword, t.fresh);
            hostsim::user::Type(window, kConfirmation, t.confirmation);
            okStates.push_back(Enabled(window, kOk));
        }
        hostsim::user::Type(window, kNewPassword, fresh);
        hostsim::user::Type(window, kConfirmation, fresh);
        hostsim::user::Click(window, kOk);
    });
    LoginThroughTheCommandFile();
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(HostErrors().empty());
    EXPECT_EQ(okStates, (std::vector<bool>{false, false, false, true}));
    EXPECT_NE(Text("SELECT bnupswc FROM bnu WHERE bnunamc = 'EDITOR'"), stored);
    for (size_t i = 0; i < std::size(others); ++i)
        EXPECT_EQ(Text(others[i]), before[i]) << others[i];
    // Logged in with the new password: the menu offers the logout.
    host->RebuildMenus();
    EXPECT_NE(host->ListMenuBar().find("  Logout\n"), std::string::npos) << host->ListMenuBar();
}

// "Settings...": a new configuration-service address fetches the server's database configurations,
// which the login dialog then offers.
TEST_F(LoginDialogHostTest, SettingsFetchesTheDatabaseConfigurationsFromTheConfigurationServer) {
    WriteProfile({{7300604, "Editor palettes"}}, 7300604);
    {
        testsupport::ProfileDatabase one = Entry("served-one"), two = Entry("served-two");
        TestProfile served(s_folder->Local("served"));
        std::string error;
        ASSERT_TRUE(served.WriteDatabaseConfig({one, two}, error)) << error;
        std::filesystem::copy_file(served.DatabaseConfigFile(), Served(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Load(1);
    std::vector<std::string> before, after;
    host->ScriptDo([&](IWindow *window) {
        before = Entries(window, kConfigurations);
        hostsim::user::Click(window, kSettingsButton);
        after = Entries(window, kConfigurations);
        Choose(window, kConfigurations, "served-two");
        hostsim::user::Type(window, kUserName, u"EDITOR");
        hostsim::user::Type(window, kPasswordEdit, u"Editor-Pass2");
        hostsim::user::Click(window, kOk);
    });
    // OK waits for a cache path that exists: a folder, or a file.
    std::filesystem::create_directories(folder.Local("cache/served"));
    std::ofstream(folder.Local("cache/served.txt")) << "x";
    std::u16string servedFolder, servedFile;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache/served"), servedFolder));
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache/served.txt"), servedFile));
    std::vector<bool> okStates;
    host->ScriptDo([&](IWindow *window) {
        hostsim::user::Type(window, kServiceUrl, psys::Utf8ToUtf16(s_server->Here()));
        for (const std::u16string &cache : {servedFile, servedFolder}) {
            hostsim::user::Type(window, kCachePath, cache);
            okStates.push_back(Enabled(window, kOk));
        }
        hostsim::user::Click(window, kOk);
    });
    LoginThroughTheCommandFile();
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(HostErrors().empty());
    EXPECT_EQ(okStates, (std::vector<bool>{true, true}));
    EXPECT_EQ(before, (std::vector<std::string>{"direct", "other"}));
    EXPECT_EQ(after, (std::vector<std::string>{"served-one", "served-two"}));
    EXPECT_NE(Log().find("    Database  : served-two"), std::string::npos) << Log();
}

} // namespace login_dialog_host_test
