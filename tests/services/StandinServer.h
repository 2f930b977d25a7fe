// The stand-in server process for the service tests: started on loopback with a port file,
// scripted through its control endpoint, stopped by the test.
#pragma once

#include "tests/support/ServerProcess.h"

#include <string>
#include <vector>

namespace servicestest {

class StandinServer : public testsupport::ServerProcess {
public:
    StandinServer() : ServerProcess(VESK_STANDIN) {}

    bool Start(const std::string &dir, const std::vector<std::string> &extra, const testsupport::Environment &env) {
        return ServerProcess::Start(dir + "/standin.port", extra, dir + "/standin.out", env);
    }
};

} // namespace servicestest
