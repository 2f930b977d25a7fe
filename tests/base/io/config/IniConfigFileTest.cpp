#include "base/io/config/IniConfigFile.h"

#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/PlugInFilePath.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ini_config_file_test {

std::u16string Windows(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return text;
}

std::u16string Text(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    return std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

int32_t HostPlugIn(ZTWString &file) {
    file = u"C:\\Program Files\\Host\\Plug-Ins\\VeskZI6.pln";
    return 0;
}

int32_t NoHost(ZTWString &) {
    return ZTErr::FILE_NOTFOUND;
}

// Roaming application data and common program data below a temporary folder.
class IniConfigFileTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-iniconfig");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_roaming = m_dir + "/roaming";
        m_common = m_dir + "/common";
        std::filesystem::create_directories(m_roaming);
        std::filesystem::create_directories(m_common);
        if (const char *old = std::getenv("XDG_CONFIG_HOME"))
            m_oldConfigHome = old;
        setenv("XDG_CONFIG_HOME", m_roaming.c_str(), 1);
        psys::SetSettingOverride("PROGRAM_DATA", m_common);
    }
    void TearDown() override {
        if (m_oldConfigHome)
            setenv("XDG_CONFIG_HOME", m_oldConfigHome->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        psys::ClearSettingOverride("PROGRAM_DATA");
        psys::ClearSettingOverride("DRIVES");
        m_tempFolder.reset();
    }

    void WriteLocal(const std::string &local, const std::string &content) {
        std::filesystem::create_directories(std::filesystem::path(local).parent_path());
        std::ofstream(local, std::ios::binary) << content;
    }
    std::string ReadLocal(const std::string &local) {
        std::ifstream in(local, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string m_dir, m_roaming, m_common;
    std::optional<std::string> m_oldConfigHome;
};

TEST_F(IniConfigFileTest, ResolvesRootedAndRelativePaths) {
    testsupport::ScopedSlot provider(PlugInFileProviderSlot, HostPlugIn);
    const struct {
        const char16_t *given;
        int32_t perUser;
        std::u16string expected;
    } cases[] = {
        {u"D:\\x\\a.ini", 1, u"D:\\x\\a.ini"},
        {u"\\x\\a.ini", 0, u"\\x\\a.ini"},
        {u"a.ini", 1, Windows(m_roaming) + u"\\a.ini"},
        {u"sub\\a.ini", 0, Windows(m_common) + u"\\sub\\a.ini"},
        // A drive without a backslash is not rooted: its volume part is dropped.
        {u"C:b.ini", 1, Windows(m_roaming) + u"\\b.ini"},
        {nullptr, 1, Windows(m_roaming) + u"\\zentavia\\VeskZI6\\VeskZI6.ini"},
        {u"", 0, Windows(m_common) + u"\\zentavia\\VeskZI6\\VeskZI6.ini"},
    };
    for (const auto &c : cases) {
        ZTWPath out(ZTWPath::PLATFORM_PATH_TYPE);
        ASSERT_EQ(ResolveConfigPath(c.given, c.perUser, out), 0);
        EXPECT_EQ(Text(out), c.expected);
    }
}

TEST_F(IniConfigFileTest, FailedResolutionLeavesTheOutPathEmpty) {
    ZTWPath out(u"C:\\stale\\path", ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(ResolveConfigPath(u"1:\\x.ini", 1, out), ZTErr::FILE_INVALID);
    EXPECT_EQ(out.GetPartCount(), 0);

    testsupport::ScopedSlot provider(PlugInFileProviderSlot, NoHost);
    out.SetPath(u"C:\\stale", ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(ResolveConfigPath(nullptr, 1, out), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(out.GetPartCount(), 0);

    // No drive covers the special folder.
    psys::SetSettingOverride("DRIVES", "Q:=/nonexistent-drive-root");
    out.SetPath(u"Q:\\stale", ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(ResolveConfigPath(u"a.ini", 1, out), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(out.GetPartCount(), 0);
}

TEST_F(IniConfigFileTest, WithoutAHostTheModulesOwnFileNamesTheSettings) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = '\0';
    ZTWPath module(ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(GetPlugInFilePath(module), 0);
    EXPECT_EQ(Text(module), Windows(exe));

    const std::string name = std::filesystem::path(exe).stem().string();
    ZTWPath out(ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(ResolveConfigPath(nullptr, 1, out), 0);
    const std::u16string wide(name.begin(), name.end());
    EXPECT_EQ(Text(out), Windows(m_roaming) + u"\\zentavia\\" + wide + u"\\" + wide + u".ini");
}

TEST_F(IniConfigFileTest, OpenCreatesFolderAndWithTheFlagTheFile) {
    const std::string local = m_roaming + "/zentavia/CS/VeskCS.ini";
    int32_t err = -1;
    std::unique_ptr<ConfigW> config(OpenIniConfig(u"zentavia\\CS\\VeskCS.ini", 1, 1, &err));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(std::filesystem::exists(local));
    EXPECT_EQ(ZTStringToWide(config->GetFileName(), 0) == ZTWString((Windows(local)).c_str()), true);

    config->m_section = "General";
    EXPECT_NE(config->SetString("LogLevel", "3"), 0);
    EXPECT_EQ(ReadLocal(local), "[General]\r\nLogLevel=3\r\n");
}

TEST_F(IniConfigFileTest, APerUserFileIsMadeReadableByItsOwnerOnly) {
    const std::string folder = m_roaming + "/zentavia/CS";
    const std::string local = folder + "/VeskCS.ini";
    // A file an older installation left readable by everybody is restricted too.
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "existing" : "new");
        std::filesystem::remove_all(m_roaming + "/zentavia");
        if (existed) {
            std::filesystem::create_directories(folder);
            WriteLocal(local, "[General]\r\nLanguage=4\r\n");
            ASSERT_EQ(chmod(local.c_str(), 0664), 0);
            ASSERT_EQ(chmod(folder.c_str(), 0775), 0);
        }
        int32_t err = -1;
        std::unique_ptr<ConfigW> config(OpenIniConfig(u"zentavia\\CS\\VeskCS.ini", 1, 1, &err));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(err, 0);
        struct stat info {};
        ASSERT_EQ(stat(local.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_mode & 077, 0u);
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 077, 0u);
        if (existed) {
            EXPECT_EQ(ReadLocal(local), "[General]\r\nLanguage=4\r\n");
        }
    }
}

TEST_F(IniConfigFileTest, APerUserFileThatCannotBeMadeIsAnError) {
    // A plain file where the file's folder belongs.
    std::filesystem::create_directories(m_roaming + "/zentavia");
    WriteLocal(m_roaming + "/zentavia/CS", "in the way");
    int32_t err = 0;
    EXPECT_EQ(OpenIniConfig(u"zentavia\\CS\\VeskCS.ini", 1, 1, &err), nullptr);
    EXPECT_NE(err, 0);
    // A symbolic link planted under the file's name is not followed.
    std::filesystem::create_directories(m_roaming + "/other");
    const std::string target = m_dir + "/target.ini";
    WriteLocal(target, "x");
    ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    std::filesystem::create_symlink(target, m_roaming + "/other/a.ini");
    EXPECT_EQ(OpenIniConfig(u"other\\a.ini", 1, 1, &err), nullptr);
    EXPECT_EQ(err, ZTErr::FILE_PERM);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(IniConfigFileTest, OpenWithoutTheFlagLeavesTheFileMissing) {
    int32_t err = -1;
    std::unique_ptr<ConfigW> config(OpenIniConfig(u"Vesk3DB.ini", 0, 0, &err));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(config->Exists(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_common + "/Vesk3DB.ini"));
    // A missing file simply reads as empty.
    ZTString out;
    config->m_section = "Configurations";
    EXPECT_EQ(config->GetString(nullptr, out, nullptr), 0);
}

TEST_F(IniConfigFileTest, OpenReportsErrors) {
    int32_t err = 0;
    EXPECT_EQ(OpenIniConfig(u"1:\\x.ini", 1, 1, &err), nullptr);
    EXPECT_EQ(err, ZTErr::FILE_INVALID);
    // A file where the folder should be.
    WriteLocal(m_roaming + "/blocked", "x");
    EXPECT_EQ(OpenIniConfig(u"blocked\\sub\\a.ini", 1, 1, &err), nullptr);
    EXPECT_NE(err, 0);
    EXPECT_EQ(OpenIniConfig(u"1:\\x.ini", 1, 1, nullptr), nullptr);
}

TEST_F(IniConfigFileTest, MigrationCopiesTheOldFileOnce) {
    const struct {
        const char *what;
        const char16_t *oldName;
        std::string oldLocal;   // written before, "" for none
        std::string newContent; // written before at the new place, "" for none
        std::string expected;   // content afterwards, "" when missing
    } cases[] = {
        {"nothing to migrate", nullptr, "", "", ""},
        {"old file under the new name", nullptr, "Vesk/VeskCS.ini", "", "[Old]\r\nA=1\r\n"},
        {"old file under its own name", u"Legacy.ini", "Vesk/Legacy.ini", "", "[Old]\r\nA=1\r\n"},
        {"an empty old name means the new name", u"", "Vesk/VeskCS.ini", "", "[Old]\r\nA=1\r\n"},
        {"existing file is kept", nullptr, "Vesk/VeskCS.ini", "[New]\r\n", "[New]\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_roaming);
        std::filesystem::create_directories(m_roaming);
        const std::string target = m_roaming + "/zentavia/CS/VeskCS.ini";
        if (!c.oldLocal.empty())
            WriteLocal(m_roaming + "/" + c.oldLocal, "[Old]\r\nA=1\r\n");
        if (!c.newContent.empty())
            WriteLocal(target, c.newContent);

        int32_t exists = -1;
        ASSERT_EQ(MigrateIniConfig(u"zentavia\\CS\\VeskCS.ini", 1, &exists, c.oldName), 0);
        EXPECT_TRUE(std::filesystem::is_directory(m_roaming + "/zentavia/CS"));
        EXPECT_EQ(exists, c.expected.empty() ? 0 : 1);
        if (!c.expected.empty()) {
            EXPECT_EQ(ReadLocal(target), c.expected);
        }
    }
}

TEST_F(IniConfigFileTest, MigrationReportsResolutionAndFolderErrors) {
    int32_t exists = -1;
    EXPECT_EQ(MigrateIniConfig(u"1:\\x.ini", 1, &exists, nullptr), ZTErr::FILE_INVALID);
    EXPECT_EQ(exists, -1);
    WriteLocal(m_roaming + "/blocked", "x");
    EXPECT_NE(MigrateIniConfig(u"blocked\\sub\\a.ini", 1, &exists, nullptr), 0);
    EXPECT_EQ(exists, 0);
    EXPECT_EQ(MigrateIniConfig(u"plain.ini", 1, nullptr, nullptr), 0);
}

// The user's settings may hold the remembered database login: the file and the folder made for
// it are the owner's alone, a file already there is tightened, and the common files are not
// touched. A link planted under the file's name is not followed.
TEST_F(IniConfigFileTest, TheUsersSettingsAreReadableByTheOwnerAlone) {
    const auto mode = [](const std::string &local) {
        struct stat st {};
        EXPECT_EQ(::lstat(local.c_str(), &st), 0) << local;
        return st.st_mode & 07777;
    };
    const std::string local = m_roaming + "/zentavia/CS/VeskCS.ini";
    std::unique_ptr<ConfigW> config(OpenIniConfig(u"zentavia\\CS\\VeskCS.ini", 1, 1, nullptr));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(mode(local), 0600u);
    EXPECT_EQ(mode(m_roaming + "/zentavia/CS"), 0700u);
    // Writing keeps the mode.
    config->m_section = "General";
    ASSERT_NE(config->SetString("DBUser", "scrambled"), 0);
    EXPECT_EQ(mode(local), 0600u);

    const std::string old = m_roaming + "/zentavia/Old.ini";
    WriteLocal(old, "[General]\r\n");
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    config.reset(OpenIniConfig(u"zentavia\\Old.ini", 1, 0, nullptr));
    EXPECT_EQ(mode(old), 0600u);

    const std::string common = m_common + "/Shared.ini";
    WriteLocal(common, "[General]\r\n");
    ASSERT_EQ(::chmod(common.c_str(), 0644), 0);
    config.reset(OpenIniConfig(u"Shared.ini", 0, 0, nullptr));
    EXPECT_EQ(mode(common), 0644u);

    const std::string target = m_dir + "/elsewhere.ini";
    WriteLocal(target, "[General]\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    std::filesystem::create_symlink(target, m_roaming + "/zentavia/Linked.ini");
    config.reset(OpenIniConfig(u"zentavia\\Linked.ini", 1, 0, nullptr));
    EXPECT_EQ(mode(target), 0644u);
}

} // namespace ini_config_file_test
