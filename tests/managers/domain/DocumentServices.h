// The stand-in server that a document load and save talk to, started by the test on loopback:
// the web-service session logs in to it as the demo editor, the placeholder texts come from it
// and it saves change sets. It reads and writes the same database file the session works on.
#pragma once

#include "base/core/stream/ZTRC4.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceRegistration.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace documentservices {

// Starts the server in dir on the database and points the registry's web-service managers at
// it, the services under the namespace ns; false when either fails.
// extra: further arguments of the server.
inline bool Start(servicestest::StandinServer &server, servicestest::ServicesAt &services, DataModelFactory &factory,
                  const std::string &dir, const std::string &database, const char *ns,
                  const std::vector<std::string> &extra = {}) {
    std::filesystem::create_directories(dir + "/store");
    std::vector<std::string> arguments = {"--store", dir + "/store", "--soap-ns", ns, "--database", database};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    if (!server.Start(dir, arguments, {{"VESK_CIPHER_KEY", ZTCipherKeyText()}}))
        return false;
    psys::SetSettingOverride("WS_NAMESPACE_PlaceholderService", ns);
    psys::SetSettingOverride("WS_NAMESPACE_ConnectionService", ns);
    psys::SetSettingOverride("WS_NAMESPACE_DocumentServiceNG", ns);
    // The session's login goes to the stand-in on loopback; the server reads the demo users'
    // passwords with the key the client scrambles with.
    psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
    services.url = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services";
    return RegisterWebServiceManagers(factory, &services) == 0;
}

// The settings Start made, cleared before the session logs out (the server stops after).
inline void ClearSettings() {
    psys::ClearSettingOverride("WS_NAMESPACE_PlaceholderService");
    psys::ClearSettingOverride("WS_NAMESPACE_ConnectionService");
    psys::ClearSettingOverride("WS_NAMESPACE_DocumentServiceNG");
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
}

} // namespace documentservices
