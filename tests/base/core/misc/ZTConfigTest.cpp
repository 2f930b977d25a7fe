#include "base/core/misc/ZTConfig.h"

#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zt_config_test {

// 8-bit Windows path text of a local path, as the library hands it to ConfigW.
std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text));
    return ZTWideToString(ZTWString(text.c_str()), 1000).GetText();
}

class ConfigWTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-configw");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_local = m_dir + "/user.ini";
        m_config = std::make_unique<ConfigW>(WindowsText(m_local).c_str());
    }
    void TearDown() override { m_tempFolder.reset(); }

    void WriteRaw(const std::string &content) {
        std::ofstream out(m_local, std::ios::binary);
        out << content;
    }
    std::string ReadRaw() const {
        std::ifstream in(m_local, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string m_dir;
    std::string m_local;
    std::unique_ptr<ConfigW> m_config;
};

TEST(ConfigWName, AppendsIniOnlyWithoutAnExtension) {
    const struct {
        const char *given;
        const char *stored;
    } cases[] = {
        {"settings", "settings.ini"},
        {"C:\\data.d\\settings", "C:\\data.d\\settings.ini"},
        {"C:\\data\\settings.cfg", "C:\\data\\settings.cfg"},
        {"settings.", "settings."},
        {"a.b\\c.d", "a.b\\c.d"},
    };
    for (const auto &c : cases) {
        ConfigW config(c.given);
        EXPECT_STREQ(config.GetFileName(), c.stored) << c.given;
        EXPECT_EQ(config.IsSaved(), 0);
        EXPECT_TRUE(config.m_section.IsEmpty());
    }
}

TEST_F(ConfigWTest, GetBoolReadsTheFirstLetter) {
    WriteRaw("[Flags]\r\nJa=Ja\r\nj=j\r\nYes=Yes\r\ny=y\r\nOne=1abc\r\nNo=No\r\nn=n\r\nZero=0\r\nTrue=true\r\n"
             "Empty=\r\n");
    m_config->m_section = "Flags";
    const struct {
        const char *key;
        int32_t fallback;
        int32_t value;
        int32_t result;
    } cases[] = {
        {"Ja", 0, 1, 2},   {"j", 0, 1, 1},     {"Yes", 0, 1, 3},     {"y", 0, 1, 1},
        {"One", 0, 1, 4},  {"No", 1, 0, 2},    {"n", 1, 0, 1},       {"Zero", 1, 0, 1},
        {"True", 7, 7, 0}, {"Empty", 7, 7, 0}, {"Missing", 7, 7, 0},
    };
    for (const auto &c : cases) {
        int32_t value = -99;
        EXPECT_EQ(m_config->GetBool(c.key, value, c.fallback), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST_F(ConfigWTest, GetLongConvertsLikeAtol) {
    WriteRaw("[Num]\r\nA=42\r\nB=-7\r\nC=12abc\r\nD=abc\r\nE=\r\nF=99999999999\r\nG=-99999999999\r\n");
    m_config->m_section = "Num";
    const struct {
        const char *key;
        int32_t value;
        int32_t result;
    } cases[] = {
        {"A", 42, 2},
        {"B", -7, 2},
        {"C", 12, 5},
        {"D", 0, 3},
        // An empty value keeps the default and reports nothing found.
        {"E", 55, 0},
        {"Missing", 55, 0},
        {"F", INT32_MAX, 11},
        {"G", INT32_MIN, 12},
    };
    for (const auto &c : cases) {
        int32_t value = -1;
        EXPECT_EQ(m_config->GetLong(c.key, value, 55), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST_F(ConfigWTest, TypedSettersWriteTheStoredForms) {
    m_config->m_section = "Typed";
    EXPECT_NE(m_config->SetLong("Count", -12), 0);
    EXPECT_NE(m_config->SetBool("On", 5), 0);
    EXPECT_NE(m_config->SetBool("Off", 0), 0);
    EXPECT_EQ(ReadRaw(), "[Typed]\r\nCount=-12\r\nOn=y\r\nOff=n\r\n");

    int32_t value = 0;
    EXPECT_EQ(m_config->GetLong("Count", value, 0), 3);
    EXPECT_EQ(value, -12);
    EXPECT_EQ(m_config->GetBool("On", value, 0), 1);
    EXPECT_EQ(value, 1);
}

TEST_F(ConfigWTest, GetStringReadsValuesAndKeyLists) {
    WriteRaw("[S]\r\nA=first\r\nB=second\r\n[T]\r\n");
    ZTString out("stale");
    m_config->m_section = "S";
    EXPECT_EQ(m_config->GetString("b", out, "x"), 6);
    EXPECT_STREQ(out.GetText(), "second");
    EXPECT_EQ(m_config->GetString(nullptr, out, nullptr), 3);
    EXPECT_STREQ(out.GetText(), "A\tB");
    EXPECT_EQ(m_config->GetString("Missing", out, "dflt"), 4);
    EXPECT_STREQ(out.GetText(), "dflt");
    EXPECT_EQ(m_config->GetString("Missing", out, nullptr), 0);
    EXPECT_TRUE(out.IsEmpty());

    // The section is state of the object.
    m_config->m_section = "T";
    EXPECT_EQ(m_config->GetString(nullptr, out, nullptr), 0);
    EXPECT_EQ(m_config->GetString("A", out, nullptr), 0);
}

TEST_F(ConfigWTest, LongValuesAreCutToTheReadBuffer) {
    const std::string longValue(600, 'v');
    WriteRaw("[S]\r\nLong=" + longValue + "\r\n");
    m_config->m_section = "S";
    ZTString out;
    EXPECT_EQ(m_config->GetString("Long", out, nullptr), 511);
    EXPECT_EQ(std::string(out.GetText()), longValue.substr(0, 511));
}

TEST_F(ConfigWTest, GetStringWithoutMemoryReadsNothing) {
    WriteRaw("[S]\r\nA=first\r\n");
    m_config->m_section = "S";
    ZTString out("stale");
    {
        psys::ScopedAllocFailure failure;
        EXPECT_EQ(m_config->GetString("A", out, "dflt"), 0);
    }
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(ConfigWTest, EmptyValueRemovesKeyAndNullKeyRemovesSection) {
    WriteRaw("[S]\r\nA=1\r\nB=2\r\n[T]\r\nC=3\r\n");
    m_config->m_section = "S";
    EXPECT_NE(m_config->SetString("A", ""), 0);
    EXPECT_EQ(ReadRaw(), "[S]\r\nB=2\r\n[T]\r\nC=3\r\n");
    EXPECT_NE(m_config->SetString("B", nullptr), 0);
    EXPECT_EQ(ReadRaw(), "[S]\r\n[T]\r\nC=3\r\n");
    m_config->m_section = "T";
    EXPECT_NE(m_config->SetString(nullptr, nullptr), 0);
    EXPECT_EQ(ReadRaw(), "[S]\r\n");
}

TEST_F(ConfigWTest, SaveCreatesTheFileAndSetsTheFlag) {
    EXPECT_EQ(m_config->Exists(), 0);
    EXPECT_EQ(m_config->Save(), 0);
    EXPECT_EQ(m_config->IsSaved(), 1);
    EXPECT_EQ(m_config->Exists(), 1);
    EXPECT_TRUE(std::filesystem::exists(m_local));
}

TEST_F(ConfigWTest, WriteIntoAMissingFolderFails) {
    ConfigW config(WindowsText(m_dir + "/missing/x.ini").c_str());
    config.m_section = "S";
    EXPECT_EQ(config.SetString("A", "1"), 0);
}

TEST(ConfigWExists, RelativePathsCountAsPresent) {
    char local[] = "/tmp/configexistsXXXXXX.ini";
    const int fd = mkstemps(local, 4);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string existing = WindowsText(local);
    const struct {
        std::string path;
        int32_t exists;
    } cases[] = {
        {"relative\\missing.ini", 1}, {"C:missing.ini", 1}, {"C:\\no\\such\\folder\\x.ini", 0},
        {"\\no\\such\\x.ini", 0},     {existing, 1},
    };
    for (const auto &c : cases) {
        ConfigW config(c.path.c_str());
        EXPECT_EQ(config.Exists(), c.exists) << c.path;
    }
    std::remove(local);
}

TEST(ConfigWAllocation, NewGivesNullWhenMemoryIsExhausted) {
    psys::ScopedAllocFailure failure;
    ConfigW *config = new (std::nothrow) ConfigW("x.ini");
    EXPECT_EQ(config, nullptr);
}

TEST(ZTConfigBase, DefaultsOfTheAbstractConfiguration) {
    class Memory : public ZTConfig {
    public:
        int32_t GetString(const char *, ZTString &out, const char *) override {
            out = m_value;
            return out.GetLength();
        }
        int32_t SetString(const char *, const char *value) override {
            m_value = value ? value : "";
            return 1;
        }
        int32_t Save() override { return 0; }
        ZTString m_value;
    } config;
    EXPECT_EQ(config.GetFileName(), nullptr);
    EXPECT_EQ(config.Exists(), 1);
    EXPECT_EQ(config.IsSaved(), 0);
    config.SetLong("k", 2147483647);
    EXPECT_STREQ(config.m_value.GetText(), "2147483647");
    int32_t value = 0;
    EXPECT_EQ(config.GetLong("k", value, 0), 10);
    EXPECT_EQ(value, 2147483647);
}

} // namespace zt_config_test
