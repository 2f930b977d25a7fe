// The host program layout-host run by a test as a process: started with its arguments and extra
// environment, bounded in time (killed when the bound passes), its stderr and stdout collected with
// its exit code. A test may signal it while it runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ServerProcess.h"

namespace testsupport {

struct HostProgramResult {
    int exitCode = -1;     // -1 when it did not exit by itself
    int signal = 0;        // the signal that ended it, else 0
    bool timedOut = false; // the bound passed and it was killed
    std::string err;
    std::string out;
};

class HostProgramRun {
public:
    explicit HostProgramRun(std::string program) : m_program(std::move(program)) {}
    ~HostProgramRun();
    HostProgramRun(const HostProgramRun &) = delete;
    HostProgramRun &operator=(const HostProgramRun &) = delete;

    // Starts the program; false when it could not be started.
    bool Start(const std::vector<std::string> &args, const Environment &env = {});
    // Sends a signal to the running program.
    bool Signal(int signal) const;
    // Waits for its end within the bound, collecting its output; kills it when the bound passes.
    HostProgramResult Wait(std::chrono::milliseconds bound);
    // Start and Wait.
    HostProgramResult Run(const std::vector<std::string> &args, const Environment &env = {},
                          std::chrono::milliseconds bound = std::chrono::seconds(60));

private:
    std::string m_program;
    pid_t m_pid = -1;
    int m_err = -1;
    int m_out = -1;
};

} // namespace testsupport
