// A user at the desk in the headless host with the plug-in: the user's stand-in server, shared by
// every test of the program that logs in as that user; the profile with the stored login that
// logs in at the start; and the host driver set up for an interactive start.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace plugintest {

// The stand-in server whose authorization service answers the user, started at the first ask
// and stopped when the program ends.
inline servicestest::SuiteStandin &DeskStandin(const std::string &user, const std::string &password) {
    static std::map<std::string, std::unique_ptr<servicestest::SuiteStandin>> servers;
    std::unique_ptr<servicestest::SuiteStandin> &server = servers[user];
    if (!server) {
        server = std::make_unique<servicestest::SuiteStandin>();
        EXPECT_TRUE(server->Start(("vesk-desk-standin-" + user).c_str(), user.c_str(), password.c_str()));
    }
    return *server;
}

// The profile below the folder: the stored login of the user on the database through the
// stand-in, the file cache, and the further INI values.
inline void WriteDeskProfile(const testsupport::TempFolder &folder, const std::string &database,
                             servicestest::SuiteStandin &standin, const std::string &user, const std::string &password,
                             std::vector<testsupport::ProfileIniValue> values = {}) {
    testsupport::ProfileDatabase entry;
    entry.name = "demo";
    entry.driver = database;
    entry.serviceUrl = standin->Here() + "/VeskWebServices/services";
    entry.authUrl = standin->Here() + "/auth/AuthService";
    entry.sso = true;
    testsupport::TestProfile profile(folder.Local("profile"));
    std::filesystem::create_directories(folder.Local("cache"));
    std::u16string cache;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
    values.insert(values.begin(),
                  {{"General", "DefaultConfiguration", "demo"}, {"General", "CachePath", psys::Utf16ToUtf8(cache)}});
    std::string error;
    ASSERT_TRUE(profile.WriteIni(user, password, values, error)) << error;
    ASSERT_TRUE(profile.WriteDatabaseConfig({entry}, error)) << error;
}

// The environment of an interactive start and a host driver in the English host with its own
// application folder, where the start installs the plug-in's workspaces. Nothing is loaded yet.
inline std::unique_ptr<testsupport::HostDriver>
StartDeskHost(const testsupport::TempFolder &folder, std::vector<std::unique_ptr<testsupport::ScopedEnv>> &env) {
    SetUnattendedHostEnv(folder, 1800000000, env);
    // The user at the desk: palettes are made, the stored login logs in at the start.
    env.push_back(std::make_unique<testsupport::ScopedEnv>("VESK_AUTOMATION", "0"));
    auto host = std::make_unique<testsupport::HostDriver>();
    host->SetUserInterfaceLocale(5);
    std::filesystem::create_directories(folder.Local("app"));
    host->SetAppFolder(folder.Local("app"));
    return host;
}

} // namespace plugintest
