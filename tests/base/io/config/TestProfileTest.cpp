// The tests' profile helper writes what the application reads back from a host program's profile:
// read here through the roaming map the host program sets, as the application reads it.
#include "tests/support/TestProfile.h"

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigXMLHandler.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/IniProfile.h"
#include "platform/sys/Settings.h"
#include "tests/base/io/config/ZTDatabaseConfigTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace test_profile_test {

using dbconfigtest::Sections;
using testsupport::W;

mode_t ModeOf(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class TestProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("ROAMING_APPDATA", Profile() + "/roaming");
        psys::SetSettingOverride("ROAMING_FOLDERS", "zentavia=" + Profile());
    }
    void TearDown() override {
        psys::ClearSettingOverride("ROAMING_APPDATA");
        psys::ClearSettingOverride("ROAMING_FOLDERS");
    }
    std::string Profile() const { return folder.Local("profile"); }
    // A value of the INI file read as the application reads it, through the roaming folder's text.
    std::string IniValue(const char *section, const char *key) {
        std::u16string roaming;
        EXPECT_TRUE(psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, roaming));
        char buffer[256] = {};
        psys::ReadIniText(section, key, "", buffer, sizeof buffer, roaming + u"\\zentavia\\CS\\VeskCS.ini");
        return buffer;
    }
    static std::string Plain(const std::string &scrambled) {
        PwCrypt crypt(40);
        ZTString plain;
        EXPECT_EQ(crypt.Decrypt(ZTString(scrambled.c_str()), plain), 0) << scrambled;
        return std::string(plain.GetText(), static_cast<size_t>(plain.GetLength()));
    }

    testsupport::TempFolder folder{"vesk-profile"};
};

TEST_F(TestProfileTest, TheIniHoldsScrambledCredentialsForItsOwnerOnly) {
    testsupport::TestProfile profile(Profile());
    std::string error;
    ASSERT_TRUE(
        profile.WriteIni("EDITOR", "Editor-Pass2", {{"LogFile", "Database", "1"}, {"General", "Language", "4"}}, error))
        << error;
    EXPECT_EQ(profile.IniFile(), Profile() + "/CS/VeskCS.ini");
    EXPECT_EQ(ModeOf(profile.IniFile()), 0600u);
    EXPECT_EQ(ModeOf(Profile() + "/CS"), 0700u);
    EXPECT_EQ(ModeOf(Profile()), 0700u);
    const std::string user = IniValue("General", "DBUser");
    const std::string password = IniValue("General", "DBPassword");
    EXPECT_EQ(user.size(), 40u);
    EXPECT_EQ(user.find("EDITOR"), std::string::npos) << "never in the clear";
    EXPECT_EQ(Plain(user), "EDITOR");
    EXPECT_EQ(Plain(password), "Editor-Pass2");
    EXPECT_EQ(IniValue("General", "Language"), "4");
    EXPECT_EQ(IniValue("LogFile", "Database"), "1");

    // Written anew, a file that was readable by others becomes owner-only again.
    ASSERT_EQ(chmod(profile.IniFile().c_str(), 0644), 0);
    ASSERT_TRUE(profile.WriteIni("", "", {}, error)) << error;
    EXPECT_EQ(ModeOf(profile.IniFile()), 0600u);
    EXPECT_EQ(IniValue("General", "DBUser"), "");
    EXPECT_EQ(IniValue("LogFile", "Database"), "");
    // Too long for the scrambler's width: refused, nothing in the clear.
    EXPECT_FALSE(profile.WriteIni(std::string(30, 'u'), "p", {}, error));
    EXPECT_EQ(IniValue("General", "DBUser"), "");
}

TEST_F(TestProfileTest, TheDatabaseConfigurationHasOneEntryEachWithItsSingleSignOn) {
    testsupport::TestProfile profile(Profile());
    std::string error;
    testsupport::ProfileDatabase sso;
    sso.name = "demo";
    sso.driver = "/data/demo & copy.db";
    sso.serviceUrl = "http://127.0.0.1:9/VeskWebServices/services";
    sso.authUrl = "http://127.0.0.1:9/auth/AuthService";
    sso.sso = true;
    testsupport::ProfileDatabase plain;
    plain.name = "other";
    plain.driver = "/data/other.db";
    ASSERT_TRUE(profile.WriteDatabaseConfig({sso, plain}, error)) << error;
    EXPECT_EQ(ModeOf(profile.DatabaseConfigFile()), 0600u);

    ZTDatabaseConfig list(0);
    ZTDatabaseConfigXMLHandler handler(&list);
    ASSERT_EQ(handler.Load(W("vesk-db-config.xml")), 0);
    EXPECT_EQ(Sections(list),
              (std::vector<std::string>{
                  "demo#1: vfs-name=files|db-service-url=http://127.0.0.1:9/VeskWebServices/services|db-type=oracle|"
                  "db-driver=/data/demo & copy.db|db-auth-url=http://127.0.0.1:9/auth/AuthService|db-auth-sso=true",
                  "other#2: vfs-name=files|db-type=oracle|db-driver=/data/other.db"}));
}

} // namespace test_profile_test
