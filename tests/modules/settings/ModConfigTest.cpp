// The settings module on a copy of the demo database: after login its file-access list comes
// from the central configuration, sorted without case and numbered by position, and the
// connection's "vfs-name" is found in it only when spelt alike; the INI is read once a run; saving
// writes the INI and sets the file manager up again from it, and returns what failed.
#include "modules/settings/ModConfig.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxPluginHost.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/FileManagerParam.h"
#include "tests/support/DemoSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mod_config_test {

using testsupport::Narrow;
using testsupport::W;

// The application as the module sees it after a login: the session's registry, its login state
// and its file manager.
class SessionApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t IsLoggedIn() override { return loggedIn; }
    FileManager *GetFileManager() override { return files; }

    DataModelFactory *factory = nullptr;
    int32_t loggedIn = 0;
    FileManager *files = nullptr;
};

std::u16string WindowsPath(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return text;
}

std::string WindowsText(const std::string &local) {
    return Narrow(ZTWString(WindowsPath(local).c_str()));
}

// (name, number) of the list in order.
std::vector<std::pair<std::string, int32_t>> Entries(const LBArray2 &list) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(Narrow(*list.GetTextAt(i)), list.GetKeyAt(i));
    return out;
}

class ModConfigTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        ASSERT_TRUE(folder.Ok());
        std::ofstream(IniFile()) << "[General]\nThumbSize=120\n";
        ini = std::make_unique<ConfigW>(WindowsText(IniFile()).c_str());
        app = std::make_unique<SessionApp>();
        app->SetConfig(ini.get());
        AddConfiguration("demo", demosession::BackEnd::Oracle, {{"vfs-name", "files"}});
        config->SetCurrentName(W("demo"));
        module = std::make_unique<ModConfig>();
        module->SetApp(app.get());
    }
    void TearDown() override {
        module.reset();
        app.reset();
        ini.reset();
        DemoSession::TearDown();
    }
    // Logged in to the demo database as the application is after its login.
    void LogIn() {
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0);
        app->factory = factory;
        app->loggedIn = 1;
    }
    // The connection's "vfs-name".
    void NameFileAccess(const char *name) {
        WTrTable &values = config->FindSection(W("demo"))->GetValues();
        const int32_t at = values.FindFrom(W("vfs-name"));
        ASSERT_GE(at, 0);
        values.SetToAt(at, W(name));
    }
    std::string IniFile() const { return folder.Local("VeskCS.ini"); }

    testsupport::TempFolder folder{"vesk-mod-config"};
    testsupport::ScopedSlot<IxPluginHost> noHost{IxPluginHostSlot};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<SessionApp> app;
    std::unique_ptr<ModConfig> module;
};

TEST_F(ModConfigTest, TheInitialisationMakesTheRecordAndReadsTheIniOnce) {
    EXPECT_EQ(module->GetConfigData(), nullptr);
    EXPECT_EQ(module->LoadSettings(ini.get(), nullptr), nullptr) << "no record before the initialisation";
    ASSERT_EQ(module->Init(), 0);
    ConfigData *data = module->GetConfigData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ThumbSize, 120);
    EXPECT_EQ(data->KeepCache, 100) << "the read's default, not the reset value";

    // Edited outside, the INI is not read again; only when asked to.
    std::ofstream(IniFile(), std::ios::trunc) << "[General]\nThumbSize=200\n";
    EXPECT_EQ(module->LoadSettings(ini.get(), config.get()), data);
    EXPECT_EQ(data->ThumbSize, 120);
    EXPECT_EQ(module->ReadSettings(ini.get(), nullptr), 0);
    EXPECT_EQ(data->ThumbSize, 200);

    // The module states: loading them reads nothing again, saving them writes the record.
    data->ThumbSize = 150;
    module->LoadState(*ini);
    EXPECT_EQ(data->ThumbSize, 150);
    module->SaveState(*ini);
    ini->m_section = "General";
    ZTString written;
    ini->GetString("ThumbSize", written, "");
    EXPECT_EQ(std::string(written.GetText()), "150");
}

TEST_F(ModConfigTest, AfterLoginTheFileAccessListIsSortedWithoutCaseAndNumberedByPosition) {
    ASSERT_EQ(module->Init(), 0);
    ConfigData *data = module->GetConfigData();
    // Before login the list stays empty, and the index is sought in it.
    ASSERT_EQ(module->LoadSettings(ini.get(), config.get()), data);
    EXPECT_EQ(data->FileAccessList.GetCount(), 0);
    EXPECT_EQ(data->FileAccessIndex, -1);

    LogIn();
    ASSERT_EQ(module->LoadSettings(ini.get(), config.get()), data);
    // The demo's keys, which the central configuration holds in the order Print, archive, files.
    EXPECT_EQ(Entries(data->FileAccessList),
              (std::vector<std::pair<std::string, int32_t>>{{"archive", 2}, {"files", 3}, {"Print", 1}}));
    EXPECT_EQ(data->FileAccessIndex, 1);

    const struct {
        const char *name;
        int16_t index;
    } cases[] = {{"files", 1}, {"FILES", -1}, {"Print", 2}, {"print", -1}, {"archive", 0}, {"", -1}, {"other", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NameFileAccess(c.name);
        ASSERT_EQ(module->LoadSettings(nullptr, config.get()), data);
        EXPECT_EQ(data->FileAccessIndex, c.index);
        EXPECT_EQ(data->FileAccessList.GetCount(), 3) << "made anew each time, not appended";
    }
    // Without a database configuration the index stays.
    NameFileAccess("files");
    ASSERT_EQ(module->LoadSettings(nullptr, config.get()), data);
    ASSERT_EQ(module->LoadSettings(nullptr, nullptr), data);
    EXPECT_EQ(data->FileAccessIndex, 1);
}

TEST_F(ModConfigTest, TheIndexIsThePositionInTheSortedListNotTheNumber) {
    Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'FileAccess'");
    for (const char *name : {"Beta", "alpha", "Gamma"})
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FileAccess', '") + name +
            "', 'x')");
    ASSERT_EQ(module->Init(), 0);
    LogIn();
    NameFileAccess("beta");
    ConfigData *data = module->LoadSettings(ini.get(), config.get());
    ASSERT_NE(data, nullptr);
    // The central configuration holds them in the order of its key: Beta, Gamma, alpha.
    EXPECT_EQ(Entries(data->FileAccessList),
              (std::vector<std::pair<std::string, int32_t>>{{"alpha", 3}, {"Beta", 1}, {"Gamma", 2}}));
    EXPECT_EQ(data->FileAccessIndex, -1);
    NameFileAccess("Beta");
    ASSERT_EQ(module->LoadSettings(ini.get(), config.get()), data);
    EXPECT_EQ(data->FileAccessIndex, 1);
}

TEST_F(ModConfigTest, SavingWritesTheIniAndSetsTheFileManagerUpFromIt) {
    testsupport::TempFolder serverFolder("vesk-mod-config-server");
    ASSERT_TRUE(serverFolder.Ok());
    servicestest::StandinServer server;
    ASSERT_TRUE(server.StartOnDemoDatabase(serverFolder.Path()));
    // The file server of "files"; "archive" names none.
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'files', 'HostURL', 'http://127.0.0.1:" +
        std::to_string(server.port) + "/servlet/vfs')");
    ASSERT_EQ(module->Init(), 0);
    LogIn();
    FileManager files;
    app->files = &files;
    ConfigData *data = module->LoadSettings(ini.get(), config.get());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(
        data->CachePath.SetPath(ZTWString(WindowsPath(folder.Local("cache")).c_str()), ZTWPath::PLATFORM_PATH_TYPE), 0);
    const auto cacheInIni = [this] {
        ini->m_section = "General";
        ZTString written;
        ini->GetString("CachePath", written, "");
        return std::string(written.GetText());
    };
    const auto managerCache = [&files] {
        FileManagerParam param;
        files.GetParam(param);
        return Narrow(param.cachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    };

    // Without a file server for the connection: the INI is written, the set-up's failure returned.
    NameFileAccess("archive");
    EXPECT_EQ(module->SaveSettings(ini.get(), config.get()), 0xF0024);
    EXPECT_EQ(cacheInIni(), WindowsText(folder.Local("cache")));
    EXPECT_EQ(managerCache(), WindowsText(folder.Local("cache/archive")))
        << "the cache folder just written, below the connection's file access";
    EXPECT_EQ(files.GetAccess(), nullptr);

    NameFileAccess("files");
    EXPECT_EQ(module->SaveSettings(ini.get(), config.get()), 0);
    EXPECT_EQ(managerCache(), WindowsText(folder.Local("cache/files")));
    EXPECT_NE(files.GetAccess(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Local("cache/files")));

    // Without a database configuration only the INI is written.
    ASSERT_EQ(
        data->CachePath.SetPath(ZTWString(WindowsPath(folder.Local("other")).c_str()), ZTWPath::PLATFORM_PATH_TYPE), 0);
    EXPECT_EQ(module->SaveSettings(ini.get(), nullptr), 0);
    EXPECT_EQ(cacheInIni(), WindowsText(folder.Local("other")));
    EXPECT_EQ(managerCache(), WindowsText(folder.Local("cache/files")));
}

TEST_F(ModConfigTest, AnIniThatCannotBeWrittenIsReportedAndNothingElseIsDone) {
    ASSERT_EQ(module->Init(), 0);
    LogIn();
    FileManager files;
    app->files = &files;
    ConfigW missing(WindowsText(folder.Local("missing/VeskCS.ini")).c_str());
    EXPECT_EQ(module->SaveSettings(&missing, config.get()), ZTErr::FILE_IOERR);
    FileManagerParam param;
    files.GetParam(param);
    EXPECT_EQ(param.cachePath.GetPartCount(), 0) << "the file manager is not touched";
    // Without a record there is nothing to write, and the rest still runs.
    ModConfig bare;
    bare.SetApp(app.get());
    EXPECT_EQ(bare.SaveSettings(&missing, nullptr), 0);
    EXPECT_EQ(bare.LoadSettings(ini.get(), config.get()), nullptr);
}

} // namespace mod_config_test
