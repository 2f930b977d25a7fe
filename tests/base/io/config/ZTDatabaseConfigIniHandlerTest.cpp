#include "base/io/config/ZTDatabaseConfigIniHandler.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"
#include "tests/base/io/config/ZTDatabaseConfigTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zt_database_config_ini_handler_test {

using namespace dbconfigtest;

using Strings = std::vector<std::string>;

class ZTDatabaseConfigIniHandlerTest : public ConfigFolders {
protected:
    // Reads INI text saved as "Vesk3DB.ini" in the common program data folder.
    int32_t ReadText(const std::string &ini, ZTDatabaseConfig &list) {
        Write(m_common + "/Vesk3DB.ini", ini);
        ZTDatabaseConfigIniHandler handler(&list);
        return handler.Read(W("Vesk3DB.ini"));
    }
};

const char *const kProduction = "Production#1: vfs-name=prod-store|vsf-cache-path=Production|db-name=VESKPROD|"
                                "db-type=oci|db-driver=VESKPROD|db-url=dbhost.example.test|"
                                "db-auth-url=https://auth.example.test/login|db-user-name=vesk_app|"
                                "db-user-password=Prod-Secret1";

TEST_F(ZTDatabaseConfigIniHandlerTest, ReadsTheConfigurationsOfTheInstallation) {
    ZTDatabaseConfig list(0);
    EXPECT_EQ(ReadText(Fixture("Vesk3DB.ini"), list), 0);
    // Test has no generic user; Archive has no section of its own and takes the defaults.
    EXPECT_EQ(Sections(list),
              (Strings{kProduction,
                       "Test#2: vfs-name=test-store|vsf-cache-path=TestCache|db-name=vesk|db-type=ctlib|"
                       "db-driver=vesk|db-url=testhost.example.test|db-auth-url=",
                       "Archive#3: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=|db-driver=vesk|db-url=|"
                       "db-auth-url="}));
    ExpectConsistent(list);
    // The file is only read.
    EXPECT_EQ(ReadFile(m_common + "/Vesk3DB.ini"), Fixture("Vesk3DB.ini"));
}

TEST_F(ZTDatabaseConfigIniHandlerTest, ReadsAFileGivenByItsFullPath) {
    const std::string local = m_dir + "/elsewhere/connections.ini";
    Write(local, Fixture("Vesk3DB.ini"));
    std::u16string windows;
    ASSERT_TRUE(psys::MapToWindowsPath(local, windows));

    ZTDatabaseConfig list(0);
    ZTDatabaseConfigIniHandler handler(&list);
    EXPECT_EQ(handler.Read(ZTWString(windows.c_str())), 0);
    EXPECT_EQ(Names(list), (Strings{"Production#1", "Test#2", "Archive#3"}));
}

TEST_F(ZTDatabaseConfigIniHandlerTest, MissingFileListsNothing) {
    ZTDatabaseConfig list(0);
    ZTDatabaseConfigIniHandler handler(&list);
    EXPECT_EQ(handler.Read(W("Vesk3DB.ini")), 0);
    EXPECT_EQ(list.IsEmpty(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_common + "/Vesk3DB.ini"));

    // A path text that is no usable path is the location's error.
    EXPECT_EQ(handler.Read(W("1:\\Vesk3DB.ini")), ZTErr::FILE_INVALID);
    EXPECT_EQ(list.IsEmpty(), 1);
}

TEST_F(ZTDatabaseConfigIniHandlerTest, SectionVariants) {
    const std::string bad = "[Configurations]\nA=\nB=\nC=\n"
                            "[A]\nDBServer=a\n"
                            "[B]\nDBServer=b\nDBGenericUser=1\nDBGenericUserName=bu\nDBGenericPassword=0123\n"
                            "[C]\nDBServer=c\n";
    const struct {
        const char *what;
        std::string ini;
        int32_t result;
        Strings sections;
    } cases[] = {
        // Names are matched exactly, while the file matches sections without regard to case.
        {"names are trimmed and listed once",
         "[Configurations]\nOne = x\nTwo=\n one=\nOne=again\n[One]\nDBType=oci\n[one]\nDBType=other\n",
         0,
         {"One#1: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=oci|db-driver=vesk|db-url=|db-auth-url=",
          "Two#2: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=|db-driver=vesk|db-url=|db-auth-url=",
          "one#3: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=oci|db-driver=vesk|db-url=|db-auth-url="}},
        {"nested cache path keeps its last folder",
         "[Configurations]\nX=\n[X]\nCachePath=D:\\Vesk\\caches\\Main.dir\\\n",
         0,
         {"X#1: vfs-name=|vsf-cache-path=Main.dir|db-name=vesk|db-type=|db-driver=vesk|db-url=|db-auth-url="}},
        {"generic user flag read as J",
         "[Configurations]\nX=\n[X]\nDBName=D\nDBGenericUser=Ja\nDBGenericUserName=u\nDBGenericPassword=" +
             Scramble("own pass!") + "\n",
         0,
         {"X#1: vfs-name=|vsf-cache-path=|db-name=D|db-type=|db-driver=D|db-url=|db-auth-url=|db-user-name=u|"
          "db-user-password=own pass!"}},
        {"generic user off keeps name and password out",
         "[Configurations]\nX=\n[X]\nDBGenericUser=t\nDBGenericUserName=u\nDBGenericPassword=" + Scramble("p") + "\n",
         0,
         {"X#1: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=|db-driver=vesk|db-url=|db-auth-url="}},
        {"generic user without name or password and no installation defaults",
         "[Configurations]\nX=\n[X]\nDBGenericUser=y\n",
         0,
         {"X#1: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=|db-driver=vesk|db-url=|db-auth-url=|"
          "db-user-name=|db-user-password="}},
        // Reading stops after the configuration whose password does not decode.
        {"password that does not decode",
         bad,
         ZTErr::CRYPT_PW_TOOSHORT,
         {"A#1: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=|db-driver=vesk|db-url=a|db-auth-url=",
          "B#2: vfs-name=|vsf-cache-path=|db-name=vesk|db-type=|db-driver=vesk|db-url=b|db-auth-url=|"
          "db-user-name=bu|db-user-password="}},
        {"no configurations section", "[Other]\nA=\n[A]\nDBType=oci\n", 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZTDatabaseConfig list(0);
        EXPECT_EQ(ReadText(c.ini, list), c.result);
        EXPECT_EQ(Sections(list), c.sections);
        ExpectConsistent(list);
    }
}

TEST_F(ZTDatabaseConfigIniHandlerTest, InstallationDefaultsStandInForTheGenericUser) {
    psys::SetSettingOverride("DB_GENERIC_USER_NAME", "installed_user");
    psys::SetSettingOverride("DB_GENERIC_PASSWORD", Scramble("installed-pw"));
    const std::string ini = "[Configurations]\nDefaults=\nOwn=\n"
                            "[Defaults]\nDBGenericUser=y\nDBGenericPassword=\n"
                            "[Own]\nDBGenericUser=y\nDBGenericUserName=own\nDBGenericPassword=" +
                            Scramble("own-pw") + "\n";
    ZTDatabaseConfig list(0);
    ASSERT_EQ(ReadText(ini, list), 0);
    ZTWString name, password;
    const struct {
        const char *section, *user, *password;
    } cases[] = {{"Defaults", "installed_user", "installed-pw"}, {"Own", "own", "own-pw"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section);
        const ZTDatabaseConfigSection *s = list.FindSection(W(c.section));
        ASSERT_NE(s, nullptr);
        s->GetString(W("db-user-name"), name);
        s->GetString(W("db-user-password"), password);
        EXPECT_EQ(U8(name), c.user);
        EXPECT_EQ(U8(password), c.password);
    }

    // The installation's password is scrambled too; one that does not decode is an error.
    psys::SetSettingOverride("DB_GENERIC_PASSWORD", "installed-pw");
    ZTDatabaseConfig again(0);
    EXPECT_EQ(ReadText(ini, again), ZTErr::CRYPT_PW_TOOSHORT);
    EXPECT_EQ(Names(again), (Strings{"Defaults#1"}));
}

TEST_F(ZTDatabaseConfigIniHandlerTest, ConfigurationsAlreadyListedAreFilledIn) {
    ZTDatabaseConfig list(0);
    ZTDatabaseConfigSection *prod = list.AddSection(W("Production"), 5);
    ASSERT_NE(prod, nullptr);
    ASSERT_EQ(prod->GetValues().Set(W("db-url"), W("kept.example.test")), 0);
    ASSERT_EQ(prod->GetValues().Set(W("db-type"), W("")), 0);
    // A value equal to its key is a placeholder.
    ASSERT_EQ(prod->GetValues().Set(W("vfs-name"), W("vfs-name")), 0);

    ASSERT_EQ(ReadText(Fixture("Vesk3DB.ini"), list), 0);
    EXPECT_EQ(Dump(*prod), "db-url=kept.example.test|db-type=oci|vfs-name=prod-store|vsf-cache-path=Production|"
                           "db-name=VESKPROD|db-driver=VESKPROD|db-auth-url=https://auth.example.test/login|"
                           "db-user-name=vesk_app|db-user-password=Prod-Secret1");
    EXPECT_EQ(Names(list), (Strings{"Production#5", "Test#2", "Archive#3"}));
}

TEST_F(ZTDatabaseConfigIniHandlerTest, ExhaustedMemoryKeepsWhatWasRead) {
    Write(m_common + "/Vesk3DB.ini", Fixture("Vesk3DB.ini"));
    bool reported = false;
    bool complete = false;
    for (long ok = 0; ok < 20000 && !complete; ok += 1 + ok / 16) {
        ZTDatabaseConfig list(0);
        ZTDatabaseConfigIniHandler handler(&list);
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = handler.Read(W("Vesk3DB.ini"));
        }
        ExpectConsistent(list);
        // Configurations read before the failure stay. (A key the file layer cannot read for
        // want of memory reads as missing, so a short list can come without an error.)
        if (rc == ZTErr::ALLOCERR)
            reported = true;
        complete = rc == 0 && list.GetSectionCount() == 3;
    }
    EXPECT_TRUE(reported);
    EXPECT_TRUE(complete);
}

TEST_F(ZTDatabaseConfigIniHandlerTest, WithoutTargetListNothingIsRead) {
    ZTDatabaseConfigIniHandler handler(nullptr);
    Write(m_common + "/Vesk3DB.ini", Fixture("Vesk3DB.ini"));
    EXPECT_EQ(handler.Read(W("Vesk3DB.ini")), 0);
}

} // namespace zt_database_config_ini_handler_test
