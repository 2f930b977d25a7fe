// The built plug-in module started, idled and quit in this process by the headless host, as the
// host loads it: the start runs the modules' start hook before the language step, the INI's
// language chooses the texts, the unattended login runs once on the first idle and only for a
// single sign-on entry, the session record's heartbeat waits its five minutes, and quitting logs
// out; the login's picture connector and thumbnail store. Only what the host sees is looked at:
// its alerts, the profile's files, the cache folder and the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/model/documents/HostQuit.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace vesk_plugin_host_test {

using testsupport::ScopedEnv;
using testsupport::TestProfile;

const char *const kUser = "EDITOR";
const char *const kPassword = "Editor-Pass2";

// Host user-interface locales and the language the host hands the plug-in for them.
constexpr int16_t kGermanHost = 3;
constexpr int16_t kEnglishHost = 5;

// The workspace copy of the start hook finds no installation folder: its error in German, the
// texts' language until the language step.
const char *const kDirectoryNotFound = "Verzeichnis nicht gefunden.";

// The database configuration that is not there, as the XML parser says it, in each language.
const char *const kXmlFatal[] = {"", "", "Schwerer Fehler im XML-Parser.", "XML parser fatal error.",
                                 "Erreur fatale de l'analyseur XML."};

// Idle passes on the virtual clock come half a second apart.
constexpr uint64_t kIdleStep = 500;

class VeskPlugInHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One server for the suite; it answers the demo user with the database account.
        ASSERT_TRUE(s_standin.Start("vesk-host-standin", kUser, kPassword));
    }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        plugintest::SetUnattendedHostEnv(folder, kStart, m_env);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    static std::string Here() { return s_standin->Here(); }
    std::string Profile() const { return folder.Local("profile"); }
    testsupport::ProfileDatabase Entry(const std::string &name, bool sso) const {
        testsupport::ProfileDatabase entry;
        entry.name = name;
        entry.driver = m_database;
        entry.serviceUrl = Here() + "/VeskWebServices/services";
        entry.authUrl = Here() + "/auth/AuthService";
        entry.sso = sso;
        return entry;
    }
    // The stored login for the configuration the last login chose, with the cache folder an
    // unattended login needs.
    void WriteProfile(const std::string &chosen, std::vector<testsupport::ProfileIniValue> more = {}) {
        TestProfile profile(Profile());
        std::u16string cache;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
        more.push_back({"General", "DefaultConfiguration", chosen});
        more.push_back({"General", "CachePath", psys::Utf16ToUtf8(cache)});
        std::string error;
        ASSERT_TRUE(profile.WriteIni(kUser, kPassword, more, error)) << error;
        ASSERT_TRUE(profile.WriteDatabaseConfig({Entry("demo", true), Entry("plain", false)}, error)) << error;
    }
    // Interactively, each of the start's errors shows the error dialog: errorDialogs of them are
    // closed with their default button.
    void Load(int16_t hostLocale = kEnglishHost, int errorDialogs = 0) {
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(hostLocale);
        for (int i = 0; i < errorDialogs; ++i)
            host->ScriptDo([](IWindow *dialog) { hostsim::user::PressDefault(dialog); });
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        ASSERT_EQ(host->GlobalError(), 0) << "a start step failed";
    }
    // The texts of the alerts since the last call. Unattended, the error dialog gives the default
    // answer and writes the question to the application's log; what the host showed comes too.
    std::vector<std::string> Alerts() {
        std::vector<std::string> texts;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            texts.push_back(alert.text);
        std::ifstream file(Profile() + "/CS/ZI6.log", std::ios::binary);
        const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (log.size() < m_logSeen)
            m_logSeen = 0;
        static const std::string kUnattended = "Unattended alert: ";
        for (size_t at = log.find(kUnattended, m_logSeen); at != std::string::npos;
             at = log.find(kUnattended, at + 1)) {
            const size_t begin = at + kUnattended.size();
            const size_t end = log.find(" -> ", begin);
            texts.push_back(log.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        }
        m_logSeen = log.size();
        return texts;
    }
    int32_t Idle(uint64_t milliseconds = kIdleStep) { return host->RunIdle(milliseconds); }
    std::string Text(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    int Sessions() { return std::stoi(Text("SELECT COUNT(*) FROM epr")); }

    static constexpr int64_t kStart = 1800000000;
    testsupport::TempFolder folder{"vesk-host"};
    std::string m_database;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    // How much of the application's log Alerts() has read.
    size_t m_logSeen = 0;
    std::unique_ptr<testsupport::HostDriver> host;
    static servicestest::SuiteStandin s_standin;
};

servicestest::SuiteStandin VeskPlugInHostTest::s_standin;

TEST_F(VeskPlugInHostTest, TheStartHookRunsBeforeTheLanguageStepAndTheIniLanguageChoosesTheTexts) {
    const struct {
        const char *name;
        const char *iniLanguage;
        int16_t hostLocale;
        int32_t language; // of the texts after the start
    } cases[] = {
        {"French chosen over the host's English", "4", kEnglishHost, 4},
        {"5 has no texts: the host's German", "5", kGermanHost, 2},
        {"5 has no texts: the host's English", "5", kEnglishHost, 3},
        {"nothing chosen", "", kEnglishHost, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A stored login without a database configuration: the first idle's unattended login
        // fails to read it and says so in the texts' language.
        std::filesystem::remove_all(Profile() + "/CS");
        std::filesystem::remove(Profile() + "/vesk-db-config.xml");
        {
            TestProfile profile(Profile());
            std::string error;
            std::vector<testsupport::ProfileIniValue> values;
            if (*c.iniLanguage)
                values.push_back({"General", "Language", c.iniLanguage});
            ASSERT_TRUE(profile.WriteIni(kUser, kPassword, values, error)) << error;
        }
        ::testing::internal::CaptureStderr();
        Load(c.hostLocale);
        const std::string standardError = ::testing::internal::GetCapturedStderr();
        // The start hook's error came while the texts still had their first language, German:
        // the language step had not run yet. Unattended and before the log is open, it goes to
        // the standard error with its default answer; the host shows nothing.
        EXPECT_EQ(Alerts(), std::vector<std::string>{});
        EXPECT_NE(standardError.find("Unattended alert: " + std::string(kDirectoryNotFound) + " -> OK\n"),
                  std::string::npos)
            << standardError;
        Idle();
        const std::vector<std::string> later = Alerts();
        ASSERT_EQ(later.size(), 1u);
        EXPECT_EQ(later[0].rfind(std::string(kXmlFatal[c.language]) + " : ", 0), 0u) << later[0];
        host.reset();
    }
}

TEST_F(VeskPlugInHostTest, TheUnattendedLoginRunsOnceOnTheFirstIdleAndOnlyForASingleSignOnEntry) {
    const struct {
        const char *chosen;
        int sessions;
    } cases[] = {{"plain", 0}, {"demo", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        WriteProfile(c.chosen);
        const int before = Sessions();
        Load();
        EXPECT_EQ(Sessions(), before) << "nothing logs in before the first idle";
        Idle();
        EXPECT_EQ(Sessions(), before + c.sessions) << ::testing::PrintToString(Alerts());
        // Later idles log in no more.
        for (int i = 0; i < 20; ++i)
            Idle();
        EXPECT_EQ(Sessions(), before + c.sessions);
        host.reset();
    }
}

TEST_F(VeskPlugInHostTest, TheHeartbeatWritesTheSessionRecordAfterFiveMinutesAndTheQuitMarksItLoggedOut) {
    WriteProfile("demo");
    Load();
    Idle();
    ASSERT_EQ(Text("SELECT eprvf1c FROM epr ORDER BY eprkeyi DESC LIMIT 1"), "");
    const std::string key = Text("SELECT MAX(eprkeyi) FROM epr");
    const std::string where = " FROM epr WHERE eprkeyi = " + key;
    // The database's own time is pinned: the record shows whether the heartbeat wrote it.
    testsupport::RunSql(m_database, "UPDATE epr SET eprupdd = '2000-01-01 00:00:00' WHERE eprkeyi = " + key);
    // 299 seconds after the login's write (the first idle came half a second in).
    Idle(299000 - kIdleStep);
    Idle(kIdleStep - 1);
    EXPECT_EQ(Text("SELECT eprupdd" + where), "2000-01-01 00:00:00");
    Idle(1001);
    EXPECT_NE(Text("SELECT eprupdd" + where), "2000-01-01 00:00:00");

    // Quitting saves the states, writes the palette set and shuts down, which logs out.
    TestProfile profile(Profile());
    std::filesystem::remove(profile.PaletteSetFile());
    EXPECT_TRUE(host->Quit());
    EXPECT_TRUE(std::filesystem::is_regular_file(profile.PaletteSetFile()));
    EXPECT_EQ(Text("SELECT eprvf1c" + where), "Logout");
    EXPECT_EQ(Text("SELECT eprrfgs" + where), "1");
}

TEST_F(VeskPlugInHostTest, TheMenuBarHoldsTheSystemsMenuForTheModeTheApplicationRunsIn) {
    const std::string root = "Main:0xAD200kVeskLayoutCatalogMenuItemKey\n";
    // Logged out, the automat's items wait for the login; the report and queue palettes the
    // automation made are shown, so their items hide them.
    const std::string automat = "  Start automat (disabled)\n"
                                "  Automat settings... (disabled)\n"
                                "  Hide report\n"
                                "  Hide automat jobs (disabled)\n"
                                "  -\n"
                                "  About VESK CS...\n";
    // In automation mode only the login, the automat's items and the about item; logged in, the
    // login item offers the logout, which waits, as the settings do, while the automat runs.
    WriteProfile("demo");
    Load();
    ASSERT_GT(host->RebuildMenus(), 0);
    EXPECT_EQ(host->ListMenuBar(), root + "  Login...\n  -\n" + automat);
    Idle();
    ASSERT_EQ(Sessions(), 1) << ::testing::PrintToString(Alerts());
    host->RebuildMenus();
    // The login started the automat (the INI's automatic start is on unless it says otherwise).
    const std::string running = "  Stop automat\n"
                                "  Automat settings... (disabled)\n"
                                "  Hide report\n"
                                "  Hide automat jobs\n"
                                "  -\n"
                                "  About VESK CS...\n";
    EXPECT_EQ(host->ListMenuBar(), root + "  Logout (disabled)\n  -\n" + running);
    host.reset();

    // Interactively: the login item, the documents item on its shortcut, the commands and the
    // palette submenus, and none of the automat's items; logged out, the commands wait for the
    // login.
    setenv("VESK_AUTOMATION", "0", 1);
    std::filesystem::remove(Profile() + "/vesk-db-config.xml");
    Load(kEnglishHost, 1);
    host->RebuildMenus();
    const std::string menu = host->ListMenuBar();
    // The documents palette the interactive documents module made is shown: the item hides it.
    EXPECT_EQ(menu.rfind(root + "  Login...\n  -\n  Hide documents [Ctrl+Alt+O] (disabled)\n", 0), 0u) << menu;
    for (const char *line :
         {"  Document status... (disabled)\n", "  > Asset functions\n", "  Configuration... (disabled)\n",
          "  > VESK &Palettes\n    Hide placeholders\n", "    > &Element palettes\n",
          "    > &Document palettes\n      Hide documents\n", "  -\n  About VESK CS...\n"})
        EXPECT_NE(menu.find(line), std::string::npos) << line << "\n" << menu;
    EXPECT_EQ(menu.find("automat"), std::string::npos) << menu;
    // The correction tools are in the tool box, in their order.
    std::vector<std::string> corrections;
    for (const hostsim::ui::ToolBoxEntry &tool : hostsim::ui::HostTools::Get().GetToolBox())
        if (const std::string name = tool.name.GetUTF8String(); name.find("correction mark") != std::string::npos)
            corrections.push_back(name);
    EXPECT_EQ(corrections, (std::vector<std::string>{"Normal correction mark", "Graphic correction mark",
                                                     "Text correction mark", "Rectangular correction mark",
                                                     "Oval correction mark", "Arrow correction mark"}));
}

// The picture connector of a login, seen from outside: the log block of its configuration, the
// thumbnail store below the cache folder, the search and import texts it keeps in the INI between
// sessions, and the connector the central configuration names.
class PictureConnectorHostTest : public VeskPlugInHostTest {
protected:
    void SetCentral(const char *section, const char *tag, const std::string &value) {
        testsupport::RunSql(m_database, "DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '" +
                                            std::string(section) + "' AND cnftagc = '" + tag + "'");
        testsupport::RunSql(m_database,
                            std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") +
                                section + "', '" + tag + "', '" + value + "')");
    }
    std::string Log() const {
        std::ifstream file(TestProfile(Profile()).LogFile(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    // The value of a key of the INI as the plug-in left it; "-" when the key is not there.
    std::string IniValue(const std::string &section, const std::string &key) const {
        std::ifstream file(TestProfile(Profile()).IniFile(), std::ios::binary);
        std::string line, current;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > 1 && line.front() == '[' && line.back() == ']')
                current = line.substr(1, line.size() - 2);
            else if (current == section && line.rfind(key + "=", 0) == 0)
                return line.substr(key.size() + 1);
        }
        return "-";
    }
    std::string Cache() const { return folder.Local("cache"); }
    // Logs in unattended on the first idle and answers whether a session record was written.
    // A failed login after connecting leaves its record too, marked logged out by its logout.
    bool LogIn() {
        const int before = Sessions();
        Load();
        Idle();
        return Sessions() == before + 1 && Text("SELECT eprvf1c FROM epr ORDER BY eprkeyi DESC LIMIT 1") != "Logout";
    }
    // The menu's Logout item has no action yet: quitting is the plug-in's road to the logout.
    // Answers whether the session record was marked logged out.
    bool LogOut() {
        EXPECT_TRUE(host->Quit());
        return Text("SELECT eprvf1c FROM epr ORDER BY eprkeyi DESC LIMIT 1") == "Logout";
    }
};

TEST_F(PictureConnectorHostTest, TheLoginConfiguresTheStandardConnectorFromTheCentralValuesAndLogsThem) {
    SetCentral("ZentPicCon", "KeyPrefix", "DX");
    SetCentral("ZentPicCon", "CheckForDoubles", "1");
    SetCentral("Image", "PreviewMaxPixel", "800");
    WriteProfile("demo");
    ASSERT_TRUE(LogIn()) << ::testing::PrintToString(Alerts());
    const std::string log = Log();
    const size_t block = log.find("ZentPictCon2 configuration:");
    ASSERT_NE(block, std::string::npos) << log;
    // The block's lines in their order, each with the value in use: the demo's, or the test's.
    size_t at = block;
    for (const char *line :
         {"ScanForIds: 1", "CheckForDoubles: 1", "ProposeExportNames: 0", "RejectEpsWithoutTiffPreview: 0",
          "UniqueFileNames: 1", "PhotoshopPresent: 0", "KeyPrefix: 'DX'", "UpdateFileName: 0",
          "Image configuration:", "PreviewMinPixel: 200", "PreviewMaxPixel: 800", "PreviewQuality: 75"}) {
        const size_t next = log.find(line, at);
        EXPECT_NE(next, std::string::npos) << line << "\n" << log.substr(block);
        if (next != std::string::npos)
            at = next;
    }
    EXPECT_EQ(log.find("ZentPictCon2 configuration:", block + 1), std::string::npos) << "configured once";
}

TEST_F(PictureConnectorHostTest, TheLoginMakesTheThumbnailStoreBelowTheCacheFolderAndReadsItsIndex) {
    const std::string store = Cache() + "/ZTThumbs";
    const std::string index = "ZTThumbs\r\nindex\r\n14\r\nseven.png,7,rot=90;\r\ntwelve.png,12,\r\n";
    const struct {
        const char *name;
        bool earlierIndex, indexIsAFolder, loggedIn;
    } cases[] = {
        {"a first session: the store's folder is made", false, false, true},
        {"the index of an earlier session is read and kept", true, false, true},
        {"an index that cannot be read ends the login", false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Cache());
        std::filesystem::remove_all(Profile() + "/CS");
        if (c.earlierIndex) {
            std::filesystem::create_directories(store);
            std::ofstream(store + "/ZTThumbs.dir", std::ios::binary) << index;
        }
        if (c.indexIsAFolder)
            std::filesystem::create_directories(store + "/ZTThumbs.dir");
        WriteProfile("demo");
        ::testing::internal::CaptureStderr();
        const bool loggedIn = LogIn();
        const std::string standardError = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(loggedIn, c.loggedIn);
        // The start's own error, unattended before the log is open, on the standard error; the
        // read's system error, where it ends the login, among the alerts.
        EXPECT_NE(standardError.find("Unattended alert: " + std::string(kDirectoryNotFound)), std::string::npos)
            << standardError;
        const std::vector<std::string> alerts = Alerts();
        EXPECT_EQ(std::count(alerts.begin(), alerts.end(), kDirectoryNotFound), 0);
        EXPECT_EQ(std::count(alerts.begin(), alerts.end(), "A system error has occured.") > 0, !c.loggedIn)
            << ::testing::PrintToString(alerts);
        EXPECT_TRUE(std::filesystem::is_directory(store));
        if (c.earlierIndex) {
            std::ifstream file(store + "/ZTThumbs.dir", std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), index);
        }
        host.reset();
    }
}

TEST_F(PictureConnectorHostTest, TheCriteriaTextsComeBackAtTheNextLoginAndTheLogoutDeletesTheConnector) {
    // Texts an older version stored, a date in the "%x %X" form of a locale; the import text's
    // name counted in UTF-16 units ("\xfc" is one character in the INI's code page).
    const struct {
        const char *name;
        const char *stored;
        const char *searchName, *searchDate; // of the search text written back; empty: none
    } cases[] = {
        {"another locale's date reads", "ID:12:ZentPictCon2Name:4:JugsDat:19:31.12.2026 13:45:07", "Name:4:Jugs",
         "Dat:19:2026-12-31 13:45:07"},
        {"a two-digit year cannot be read: the search starts empty",
         "ID:12:ZentPictCon2Name:4:JugsDat:17:12/31/26 13:45:07", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Profile() + "/CS");
        WriteProfile("demo", {{"ZentPictCon2 Selections", "LastSel", c.stored},
                              {"ZentPictCon2", "LastImp", "ID:12:ZentPictCon2Name:5:Kr\xfcge"}});
        ASSERT_TRUE(LogIn()) << ::testing::PrintToString(Alerts());
        EXPECT_EQ(Log().find("\"LastSel\" could not be read") == std::string::npos, *c.searchName != 0) << Log();
        ASSERT_TRUE(LogOut());
        // The connector, deleted at the logout, stored what it read back in the INI, dates ISO.
        const std::string lastSel = IniValue("ZentPictCon2 Selections", "LastSel");
        const std::string lastImp = IniValue("ZentPictCon2", "LastImp");
        ASSERT_EQ(lastSel.rfind("ID:12:ZentPictCon2", 0), 0u) << lastSel;
        EXPECT_EQ(lastSel.find("Name:"), *c.searchName ? lastSel.find(c.searchName) : std::string::npos) << lastSel;
        if (*c.searchDate)
            EXPECT_NE(lastSel.find(c.searchDate), std::string::npos) << lastSel;
        else
            EXPECT_EQ(lastSel.find("Dat:"), lastSel.find("DatEnd:")) << lastSel;
        EXPECT_NE(lastImp.find("Name:5:Kr\xfcge"), std::string::npos) << lastImp;
        // The next login reads them and the next logout stores the same texts.
        host.reset();
        ASSERT_TRUE(LogIn()) << ::testing::PrintToString(Alerts());
        ASSERT_TRUE(LogOut());
        EXPECT_EQ(IniValue("ZentPictCon2 Selections", "LastSel"), lastSel);
        EXPECT_EQ(IniValue("ZentPictCon2", "LastImp"), lastImp);
        host.reset();
    }
}

TEST_F(PictureConnectorHostTest, TheConnectorTheCentralConfigurationNamesIsTheOneMade) {
    const struct {
        const char *name;
        bool standard;
    } cases[] = {{"default", true}, {"Elsewhere", true}, {"Dunka", false}, {"DUNKA", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Profile() + "/CS");
        SetCentral("Images", "Connector", c.name);
        WriteProfile("demo", {{"ZentPictCon2 Selections", "LastSel", "ID:12:ZentPictCon2Name:4:Jugs"}});
        ASSERT_TRUE(LogIn()) << ::testing::PrintToString(Alerts());
        // Only the standard connector logs its configuration and keeps the last search.
        EXPECT_EQ(Log().find("ZentPictCon2 configuration:") != std::string::npos, c.standard) << Log();
        ASSERT_TRUE(LogOut());
        const std::string lastSel = IniValue("ZentPictCon2 Selections", "LastSel");
        if (c.standard)
            EXPECT_NE(lastSel.find("Name:4:Jugs"), std::string::npos) << lastSel;
        else
            EXPECT_EQ(lastSel, "ID:12:ZentPictCon2Name:4:Jugs") << "untouched";
        host.reset();
    }
}

// --- the automation engine at the late start ---
// With its own credentials in the INI (and none for the application's stored login) the engine
// logs in at the late start, opens the dated log of the local time and starts itself.
TEST_F(VeskPlugInHostTest, TheAutomationLogsInAtTheLateStartAndWritesItsDatedLog) {
    PwCrypt scrambler(40);
    ZTString user, password;
    ASSERT_EQ(scrambler.Encrypt(ZTString(kUser), user), 0);
    ASSERT_EQ(scrambler.Encrypt(ZTString(kPassword), password), 0);
    TestProfile profile(Profile());
    std::u16string cache;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
    std::string error;
    ASSERT_TRUE(profile.WriteIni("", "",
                                 {{"General", "DefaultConfiguration", "demo"},
                                  {"General", "CachePath", psys::Utf16ToUtf8(cache)},
                                  {"Automat Settings", "Name", "Night-Run"},
                                  {"Automat Settings", "User", user.GetText()},
                                  {"Automat Settings", "Password", password.GetText()},
                                  {"Automat Settings", "AutoStart", "1"}},
                                 error))
        << error;
    ASSERT_TRUE(profile.WriteDatabaseConfig({Entry("demo", false)}, error)) << error;
    psys::LocalClockTime before, after;
    ASSERT_TRUE(psys::GetLocalClockTime(before));
    Load();
    // The late start runs from the command the start scheduled.
    Idle();
    ASSERT_TRUE(psys::GetLocalClockTime(after));
    EXPECT_EQ(Sessions(), 1) << ::testing::PrintToString(Alerts());
    // The name is the local time to the minute, as the plug-in's clock reads it.
    const auto nameAt = [](const psys::LocalClockTime &t) {
        char name[64];
        std::snprintf(name, sizeof name, "ZI6_Automat_%04d%02d%02d_%02d%02d.log", t.year, t.month, t.day, t.hour,
                      t.minute);
        return std::string(name);
    };
    const std::string logFolder = folder.Local("local") + "/zentavia/CS";
    std::vector<std::string> logs;
    std::error_code listing;
    for (const auto &entry : std::filesystem::directory_iterator(logFolder, listing))
        logs.push_back(entry.path().filename().string());
    ASSERT_EQ(logs.size(), 1u) << ::testing::PrintToString(logs);
    EXPECT_TRUE(logs[0] == nameAt(before) || logs[0] == nameAt(after)) << logs[0];
    std::ifstream file(logFolder + "/" + logs[0], std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.rfind("\xEF\xBB\xBF", 0), 0u);
    const size_t login = log.find(" User EDITOR log-in to the database\r\n");
    const size_t automatic = log.find(" Automatic start of the Automat XTension\r\n");
    const size_t started = log.find(" Starting the Automat Night-Run\r\n");
    EXPECT_NE(login, std::string::npos) << log;
    EXPECT_LT(login, automatic) << log;
    EXPECT_LT(automatic, started) << log;
    EXPECT_NE(started, std::string::npos) << log;
    EXPECT_EQ(log.find(kPassword), std::string::npos);
}

// Unattended, an automatic start that logs nobody in waits for the application's own unattended
// login: a stored sign-on user still logs in and starts the automat; without one the host is
// asked to quit with a failure status, the dated log naming what is missing.
TEST_F(VeskPlugInHostTest, AnAutomaticStartWithoutALoginWaitsForTheStoredSignOnUserAndElseQuitsFailed) {
    PwCrypt scrambler(40);
    ZTString refusedUser, refusedPassword;
    ASSERT_EQ(scrambler.Encrypt(ZTString("AUTOMAT"), refusedUser), 0);
    ASSERT_EQ(scrambler.Encrypt(ZTString("Not-The-Pass1"), refusedPassword), 0);
    const struct {
        const char *name;
        const char *chosen; // "demo" allows the stored sign-on login, "plain" does not
        bool automationUser;
        int sessions;
        bool quits;
    } cases[] = {
        {"a refused automation user, a stored sign-on user", "demo", true, 1, false},
        {"no automation user, a stored sign-on user", "demo", false, 1, false},
        {"no automation user, no sign-on", "plain", false, 0, true},
        {"a refused automation user, no sign-on", "plain", true, 0, true},
    };
    const std::string logFolder = folder.Local("local") + "/zentavia/CS";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(logFolder);
        hostsim::HostQuit::Reset();
        std::vector<testsupport::ProfileIniValue> automat = {{"Automat Settings", "Name", "Night-Run"},
                                                             {"Automat Settings", "AutoStart", "1"}};
        if (c.automationUser) {
            automat.push_back({"Automat Settings", "User", refusedUser.GetText()});
            automat.push_back({"Automat Settings", "Password", refusedPassword.GetText()});
        }
        WriteProfile(c.chosen, automat);
        const int before = Sessions();
        Load();
        for (int i = 0; i < 3; ++i)
            Idle();
        EXPECT_EQ(Sessions(), before + c.sessions) << ::testing::PrintToString(Alerts());
        EXPECT_EQ(hostsim::HostQuit::IsPending() && hostsim::HostQuit::HasFailed(), c.quits);
        std::string log;
        std::error_code listing;
        for (const auto &entry : std::filesystem::directory_iterator(logFolder, listing)) {
            std::ifstream file(entry.path(), std::ios::binary);
            log += std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        }
        EXPECT_EQ(log.find(" Starting the Automat Night-Run\r\n") != std::string::npos, c.sessions == 1) << log;
        EXPECT_EQ(log.find(" No user to log in with: the setting User of the Automat Settings is empty") !=
                      std::string::npos,
                  c.quits && !c.automationUser)
            << log;
        // A refused automation user's login names its error after the automatic start.
        if (c.automationUser)
            EXPECT_NE(log.find(" Automatic start of the Automat XTension\r\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("Not-The-Pass1"), std::string::npos) << log;
        host.reset();
    }
    hostsim::HostQuit::Reset();
}

} // namespace vesk_plugin_host_test
