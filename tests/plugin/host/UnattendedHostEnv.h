// The environment the host program sets for the plug-in's own copy of the platform layer when it
// runs unattended against a stand-in server: the maker's roaming folder is the test's profile,
// nothing outside the test's folder is read, and the idle clock is virtual from the start time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/core/stream/ZTRC4.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace plugintest {

inline void SetUnattendedHostEnv(const testsupport::TempFolder &folder, int64_t start,
                                 std::vector<std::unique_ptr<testsupport::ScopedEnv>> &env) {
    for (const char *sub : {"profile/roaming", "home", "local", "config"})
        std::filesystem::create_directories(folder.Local(sub));
    const std::string profile = folder.Local("profile");
    const auto set = [&env](const char *name, const std::string &value) {
        env.push_back(std::make_unique<testsupport::ScopedEnv>(name, value));
    };
    set("VESK_ROAMING_APPDATA", profile + "/roaming");
    set("VESK_ROAMING_FOLDERS", "zentavia=" + profile);
    set("HOME", folder.Local("home"));
    set("XDG_DATA_HOME", folder.Local("local"));
    set("XDG_CONFIG_HOME", folder.Local("config"));
    set("VESK_AUTOMATION", "1");
    set("VESK_CIPHER_KEY", ZTCipherKeyText());
    set("VESK_SOAP_PLAIN_CREDENTIALS", "1");
    set("VESK_AUTH_SERVICE_NAMESPACE", "http://services.vesk/xsd");
    set("VESK_LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
    hostsim::IdlePump::Get().UseVirtualClock(0);
    hostsim::IdlePump::Get().SetVirtualWallClock(start);
}

} // namespace plugintest
