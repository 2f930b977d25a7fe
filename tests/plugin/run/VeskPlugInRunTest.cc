// The plug-in module run for real by the host program as a process: a profile with the demo user's
// stored credentials logs in on the first idle to a copy of the demo database, through the
// stand-in server's services and the stand-in Oracle client, keeps its log and session record and
// logs out at the quit; an empty profile starts, logs in nobody and, unattended, ends failed; bad
// starts end with their codes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/stream/ZTRC4.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostProgramRun.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace vesk_plugin_run_test {

using testsupport::Environment;
using testsupport::HostProgramResult;
using testsupport::HostProgramRun;
using testsupport::TestProfile;

const char *const kUser = "EDITOR";
const char *const kPassword = "Editor-Pass2";

std::string ReadAll(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

mode_t ModeOf(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class VeskPlugInRunTest : public ::testing::Test {
protected:
    // One server for the suite; its authorization service answers the demo user with the
    // database account.
    static void SetUpTestSuite() { ASSERT_TRUE(s_standin.Start("vesk-run-standin", kUser, kPassword)); }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        std::filesystem::create_directories(folder.Local("home"));
        std::filesystem::create_directories(folder.Local("app"));
        std::filesystem::create_directories(folder.Local("host"));
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
    }
    void TearDown() override { testsupport::CloseSqlFile(); }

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
    std::vector<std::string> Args(const std::string &plugin, std::vector<std::string> more) const {
        std::vector<std::string> args = {
            "--plugin",           plugin,         "--profile",         Profile(),        "--home",
            folder.Local("home"), "--app-folder", folder.Local("app"), "--host-profile", folder.Local("host")};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // Nothing outside the test's folder: the user's data folders are the test's.
    HostProgramResult Run(const std::vector<std::string> &args) {
        const Environment env = {{"HOME", folder.Local("home")},
                                 {"XDG_DATA_HOME", folder.Local("local")},
                                 {"XDG_CONFIG_HOME", folder.Local("config")},
                                 {"VESK_CIPHER_KEY", ZTCipherKeyText()},
                                 {"VESK_SOAP_PLAIN_CREDENTIALS", "1"},
                                 {"VESK_AUTH_SERVICE_NAMESPACE", "http://services.vesk/xsd"},
                                 {"VESK_LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR}};
        return HostProgramRun(LAYOUT_HOST).Run(args, env, std::chrono::seconds(300));
    }
    std::string Text(const std::string &sql) { return testsupport::QueryText(m_database, sql); }

    testsupport::TempFolder folder{"vesk-run"};
    std::string m_database;
    static servicestest::SuiteStandin s_standin;
};

servicestest::SuiteStandin VeskPlugInRunTest::s_standin;

// Under the leak checker, too: what the login made (the database client's library, the default
// thumbnail) is released when the host unloads the module.
TEST_F(VeskPlugInRunTest, AStoredSingleSignOnUserLogsInOnTheFirstIdleAndOutAtTheQuit) {
    TestProfile profile(Profile());
    std::string error;
    // The entry the last login chose is the one the stored credentials are for; unattended the
    // cache folder must be set, as no settings dialog can ask for it.
    std::u16string cache;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
    ASSERT_TRUE(profile.WriteIni(kUser, kPassword,
                                 {{"General", "DefaultConfiguration", "demo"},
                                  {"General", "CachePath", psys::Utf16ToUtf8(cache)},
                                  // The database layer's trace bits: operations (1) and statement texts (4).
                                  {"LogFile", "Database", "5"}},
                                 error))
        << error;
    ASSERT_TRUE(profile.WriteDatabaseConfig({Entry("demo", true)}, error)) << error;
    const std::string before = Text("SELECT COUNT(*) FROM epr");

    const HostProgramResult r =
        Run(Args(VESK_PLUGIN_MODULE, {"--automation", "--virtual-clock", "--exit-when-idle", "1300"}));
    ASSERT_FALSE(r.timedOut) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;

    const std::string log = ReadAll(profile.LogFile());
    ASSERT_FALSE(log.empty()) << profile.LogFile() << "\n" << r.err;
    std::string lower = log;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_NE(lower.find("insert into epr"), std::string::npos) << log;
    // Every line ends in CR LF, and none is an error's.
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_FALSE(line.empty()) << "a bare LF after line " << count;
        EXPECT_EQ(line.back(), '\r') << line;
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    }
    EXPECT_GT(count, 0);
    EXPECT_EQ(log.back(), '\n');
    // The credentials are no part of the log.
    EXPECT_EQ(log.find(kPassword), std::string::npos);
    EXPECT_EQ(log.find(TestProfile::Scramble(kPassword)), std::string::npos);

    // The run's session record, marked as logged out.
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM epr")), std::stoi(before) + 1);
    const std::string row = "FROM epr ORDER BY eprkeyi DESC LIMIT 1";
    EXPECT_EQ(Text("SELECT epraidi " + row), "5");
    EXPECT_EQ(Text("SELECT eprbezc " + row), "VESK CS");
    EXPECT_EQ(Text("SELECT eprverc " + row), "4.13.1.226");
    EXPECT_EQ(Text("SELECT eprrfgs " + row), "1");
    EXPECT_EQ(Text("SELECT eprvf1c " + row), "Logout");

    EXPECT_TRUE(std::filesystem::is_regular_file(profile.PaletteSetFile())) << r.err;
    EXPECT_EQ(ModeOf(profile.IniFile()), 0600u);
}

// Unattended, the automatic start (on unless the INI says otherwise) has no user to log in as and
// no stored sign-on user: the host ends by itself with the failure status of a plug-in whose
// unattended work could not start, and the automation's log names what is missing.
TEST_F(VeskPlugInRunTest, AnEmptyProfileStartsMakesAnOwnerOnlyIniAndLogsInNobody) {
    const std::string before = Text("SELECT COUNT(*) FROM epr");
    const HostProgramResult r =
        Run(Args(VESK_PLUGIN_MODULE, {"--automation", "--virtual-clock", "--exit-when-idle", "20"}));
    ASSERT_FALSE(r.timedOut) << r.err;
    EXPECT_EQ(r.exitCode, 5) << r.err;
    std::string automationLog;
    std::error_code listing;
    for (const auto &entry : std::filesystem::directory_iterator(folder.Local("local") + "/zentavia/CS", listing))
        automationLog += ReadAll(entry.path().string());
    EXPECT_NE(automationLog.find(" No user to log in with: the setting User of the Automat Settings is empty and no "
                                 "stored single sign-on user logged in\r\n"),
              std::string::npos)
        << automationLog << "\n"
        << r.err;
    EXPECT_EQ(automationLog.find(" Starting the Automat "), std::string::npos) << automationLog;
    TestProfile profile(Profile());
    ASSERT_TRUE(std::filesystem::is_regular_file(profile.IniFile())) << r.err;
    EXPECT_EQ(ModeOf(profile.IniFile()), 0600u);
    EXPECT_EQ(ModeOf(Profile() + "/CS"), 0700u);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr"), before);
    // Nothing was written outside the profile and the test's own folders.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("home") + "/zentavia/zent-layout-app-cmd.txt"));
}

struct BadStart {
    const char *name;
    int exitCode;
    std::vector<std::string> said; // each in stderr, or stdout for the usage
};

class VeskPlugInBadStart : public VeskPlugInRunTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(VeskPlugInBadStart, ExitsWithItsCodeAndSaysWhy) {
    const BadStart &c = GetParam();
    const std::string name = c.name;
    std::vector<std::string> args;
    if (name == "ConfigurationFolderIsAFile") {
        std::filesystem::create_directories(Profile());
        std::ofstream(Profile() + "/CS") << "not a folder\n";
        args = Args(VESK_PLUGIN_MODULE, {"--automation", "--virtual-clock", "--exit-when-idle", "20"});
    } else if (name == "NotAPlugIn") {
        const std::string text = folder.Write("not-a-plugin.pln", "just text\n");
        args = Args(text, {"--automation", "--virtual-clock", "--exit-when-idle", "20"});
    } else {
        args = Args(VESK_PLUGIN_MODULE, {"--no-such-option"});
    }
    const HostProgramResult r = Run(args);
    ASSERT_FALSE(r.timedOut) << r.err;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    for (const std::string &text : c.said)
        EXPECT_NE((r.err + r.out).find(text), std::string::npos) << text << "\n" << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VeskPlugInBadStart,
    ::testing::Values(BadStart{"ConfigurationFolderIsAFile", 3, {"start-up failed: 0x"}},
                      BadStart{"NotAPlugIn", 2, {"not-a-plugin.pln"}},
                      BadStart{"UnknownOption", 1, {"--no-such-option", "usage: layout-host --plugin FILE"}}),
    [](const ::testing::TestParamInfo<BadStart> &info) { return std::string(info.param.name); });

} // namespace vesk_plugin_run_test
