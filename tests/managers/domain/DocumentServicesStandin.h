// The stand-in server of the document web services for the document manager tests: started by
// the test on loopback over the session's database file, with the test namespace set for the
// service the test calls and the web-service managers registered on the session's registry;
// stopped by the test.
#pragma once

#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceRegistration.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <filesystem>
#include <string>

namespace documentservicesstandin {

constexpr const char *kNs = "http://documents.vesk.test/xsd";
constexpr const char *kCipherKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";

class DocumentServicesStandin {
public:
    // The server writes and reads database, the file the session works on. 0 when it runs and
    // the managers are registered.
    int32_t Start(DataModelFactory &factory, const std::string &dir, const std::string &database,
                  const std::string &service) {
        std::filesystem::create_directories(dir + "/store");
        if (!server.Start(dir, {"--store", dir + "/store", "--soap-ns", kNs, "--database", database},
                          {{"VESK_CIPHER_KEY", kCipherKey}}))
            return -1;
        m_setting = "WS_NAMESPACE_" + service;
        psys::SetSettingOverride(m_setting, kNs);
        services.url = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services";
        return RegisterWebServiceManagers(factory, &services);
    }
    void ClearSetting() {
        if (!m_setting.empty())
            psys::ClearSettingOverride(m_setting);
        m_setting.clear();
    }
    void Stop() {
        ClearSetting();
        server.Stop();
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;

private:
    std::string m_setting;
};

} // namespace documentservicesstandin
