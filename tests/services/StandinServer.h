// The stand-in server process for the service tests: started on loopback with a port file,
// scripted through its control endpoint, stopped by the test.
#pragma once

#include "tests/support/ServerProcess.h"

#ifdef VESK_DEMO_DB
#include "base/core/stream/ZTRC4.h"
#include "platform/sys/Settings.h"

#include <filesystem>
#endif

#include <sstream>
#include <string>
#include <vector>

namespace servicestest {

class StandinServer : public testsupport::ServerProcess {
public:
    StandinServer() : ServerProcess(VESK_STANDIN) {}

    bool Start(const std::string &dir, const std::vector<std::string> &extra, const testsupport::Environment &env) {
        return ServerProcess::Start(dir + "/standin.port", extra, dir + "/standin.out", env);
    }

#ifdef VESK_DEMO_DB
    // On a copy of the demo database in dir (its users and services), with a file store there;
    // the server decrypts with the client's cipher key.
    bool StartOnDemoDatabase(const std::string &dir, std::vector<std::string> extra = {}) {
        std::error_code error;
        std::filesystem::copy_file(VESK_DEMO_DB, dir + "/users.db", error);
        std::filesystem::create_directories(dir + "/store", error);
        std::vector<std::string> args = {"--store", dir + "/store", "--database", dir + "/users.db"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Start(dir, args, {{"VESK_CIPHER_KEY", ZTCipherKeyText()}});
    }
#endif
    // The SOAP calls received since the last look, one line each; the log starts afresh.
    std::vector<std::string> TakeSoapCalls() {
        std::vector<std::string> out;
        std::istringstream lines(Control("soap calls"));
        Control("soap clear");
        for (std::string line; std::getline(lines, line);)
            out.push_back(line);
        return out;
    }
};

#ifdef VESK_DEMO_DB
// What a login to the demo database through the stand-in clients and this server needs of the
// platform settings; cleared again by ClearDemoLoginSettings.
inline void UseDemoLoginSettings() {
    psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
    // The stand-in answers every service in the one namespace of the web services.
    psys::SetSettingOverride("AUTH_SERVICE_NAMESPACE", "http://services.vesk/xsd");
    psys::SetSettingOverride("LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
}
inline void ClearDemoLoginSettings() {
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    psys::ClearSettingOverride("AUTH_SERVICE_NAMESPACE");
    psys::ClearSettingOverride("LIBRARY_PATH");
}
#endif

} // namespace servicestest
