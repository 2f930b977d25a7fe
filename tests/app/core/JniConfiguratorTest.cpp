// The Java VM's settings: the archives of the version's sub-folder beside the plug-in module
// (the highest fourth field of the first three, plain "*.jar" files only), the working folder
// and heap from the configuration module, and the version's base form.
#include "app/core/JniConfigurator.h"

#include "base/core/misc/ConfigW.h"
#include "base/io/config/PlugInFilePath.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/settings/ModConfig.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace jni_configurator_test {

using testsupport::Narrow;
using testsupport::W;

std::string g_module; // the plug-in module's file, as Windows path text
IxModuleManager *g_modules = nullptr;

int32_t ModuleFile(ZTWString &file) {
    file = W(g_module.c_str());
    return 0;
}

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

std::string Windows(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return Narrow(ZTWString(text.c_str()));
}

class JniConfiguratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        std::filesystem::create_directories(folder.Path() + "/plugins");
        std::ofstream(folder.Path() + "/plugins/VeskZI6.pln") << "module";
        g_module = Windows(folder.Path() + "/plugins/VeskZI6.pln");
        jni = folder.Path() + "/plugins/VeskNG_JNI";
        g_modules = &modules;
    }
    void TearDown() override { g_modules = nullptr; }

    void File(const std::string &relative) {
        std::filesystem::create_directories(std::filesystem::path(jni + "/" + relative).parent_path());
        std::ofstream(jni + "/" + relative) << "x";
    }

    testsupport::TempFolder folder{"vesk-jni"};
    testsupport::ScopedSlot<ZTPlugInFileProvider> plugInFile{PlugInFileProviderSlot, &ModuleFile};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    std::string jni;
};

TEST_F(JniConfiguratorTest, TheBaseVersionIsTheFirstThreeFieldsAndZero) {
    const struct {
        const char *version, *base;
    } cases[] = {{"4.13.1.226", "4.13.1.0"},
                 {"4.13.1", "4.13.1.0"},
                 {"4.13", "4.9.0.0"},
                 {"", "4.9.0.0"},
                 {"5.0.2.1.7", "5.0.2.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(vesk::JniConfigurator::MakeBaseVersion(W(c.version))), c.base) << c.version;
}

TEST_F(JniConfiguratorTest, TheHighestFourthFieldOfTheVersionGivesItsPlainArchives) {
    // 10 beats 2 as a number; another third field and a three-field name never match.
    for (const char *version : {"4.13.1.2", "4.13.1.10", "4.13.2.50", "4.13.1"})
        File(std::string(version) + "/z.jar");
    File("4.13.1.10/a.jar");
    File("4.13.1.10/b.JAR");
    File("4.13.1.10/.jar");
    File("4.13.1.10/.hidden.jar");
    File("4.13.1.10/c.jar.bak");
    File("4.13.1.10/r.jar");
    File("top.jar");
    std::filesystem::create_directories(jni + "/4.13.1.10/d.jar");
    // A read-only archive and a read-only sub-folder of a higher version are passed over
    // as the file scanner passes them.
    ASSERT_EQ(::chmod((jni + "/4.13.1.10/r.jar").c_str(), 0444), 0);
    std::filesystem::create_directories(jni + "/4.13.1.20");
    ASSERT_EQ(::chmod((jni + "/4.13.1.20").c_str(), 0555), 0);

    const vesk::JniConfigurator configurator(W("4.13.1.226"));
    const std::string dir = Windows(jni + "/4.13.1.10");
    EXPECT_EQ(Narrow(configurator.GetClassPath()), dir + "\\a.jar;" + dir + "\\z.jar;");

    // A version whose sub-folder is missing: nothing.
    EXPECT_EQ(Narrow(vesk::JniConfigurator(W("4.14.0.1")).GetClassPath()), "");
}

TEST_F(JniConfiguratorTest, WithoutTheFolderOrAnySubFolderTheClassPathIsEmpty) {
    EXPECT_EQ(Narrow(vesk::JniConfigurator(W("4.13.1.226")).GetClassPath()), "");
    // Archives in the folder itself are never taken.
    File("a.jar");
    EXPECT_EQ(Narrow(vesk::JniConfigurator(W("4.13.1.226")).GetClassPath()), "");
    // The base version's own sub-folder counts when nothing higher is there.
    File("4.13.1.0/a.jar");
    EXPECT_EQ(Narrow(vesk::JniConfigurator(W("4.13.1.226")).GetClassPath()), Windows(jni + "/4.13.1.0") + "\\a.jar;");
}

TEST_F(JniConfiguratorTest, TheWorkingFolderAndHeapComeFromTheSettingsAtEveryRequest) {
    vesk::JniConfigurator configurator(W("4.13.1.226"));
    zentavia::JniConfig config;
    // Without the configuration module: no folder, the least heap.
    configurator.GetConfig(config);
    EXPECT_EQ(config.userDir, "");
    EXPECT_EQ(config.maxHeap, 128);
    EXPECT_EQ(config.version, "4.13.1.226");

    ConfigW ini(Windows(folder.Path() + "/VeskCS.ini").c_str());
    ini.m_section = "General";
    ASSERT_NE(ini.SetString("CachePath", Windows(folder.Path() + "/cache").c_str()), 0);
    auto *settings = new ModConfig; // owned by the module list
    ASSERT_EQ(settings->Init(), 0);
    const struct {
        const char *heap;
        int32_t expected;
    } heaps[] = {{"", 128}, {"127", 128}, {"128", 128}, {"1024", 1024}, {"-5", 128}};
    for (const auto &h : heaps) {
        SCOPED_TRACE(h.heap);
        ini.m_section = "General";
        ASSERT_NE(ini.SetString("JNI_MemorySize", h.heap), 0);
        // The INI is read once a run; a second read is asked for.
        ASSERT_EQ(settings->ReadSettings(&ini, nullptr), 0);
        vesk::JniConfigurator(W("4.13.1.226")).GetConfig(config);
        EXPECT_EQ(config.maxHeap, h.expected);
        EXPECT_EQ(config.userDir, Windows(folder.Path() + "/cache"));
    }
}

} // namespace jni_configurator_test
