// The stand-in server process for the service tests: started on loopback with a port file,
// scripted through its control endpoint, stopped by the test.
#pragma once

#include "tests/support/ServerProcess.h"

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

} // namespace servicestest
