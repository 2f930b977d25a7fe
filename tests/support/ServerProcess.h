// A stand-in server program run by a test: started on loopback with port 0 and a port file,
// scripted through its control endpoint, stopped by the test.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/SpawnProgram.h"

namespace testsupport {


class ServerProcess {
public:
    explicit ServerProcess(std::string program) : m_program(std::move(program)) {}
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // Runs the program with `args` to its end, its output thrown away; true when it exits with 0.
    bool RunToEnd(const std::vector<std::string> &args) const;

    // Starts the program with "--port 0 --port-file PORTFILE" and `args`, its stdout in `output`
    // and `env` set, and waits until the port file names the port.
    bool Start(const std::string &portFile, const std::vector<std::string> &args, const std::string &output,
               const Environment &env);
    void Stop();

    // Sends raw bytes and returns everything the server answers until it closes.
    std::string Raw(const std::string &request) const;
    // Posts a control command; the answer's body.
    std::string Control(const std::string &command) const;
    // One counter of the "stats" command's answer, 0 when there is none.
    long Stat(const std::string &name) const;

    int port = 0;

private:
    pid_t Spawn(const std::vector<std::string> &args, const std::string &output, const Environment &env) const;

    std::string m_program;
    pid_t m_pid = -1;
};

} // namespace testsupport
