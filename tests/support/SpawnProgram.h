// Starts a program from a test without copying the test process: a fork copies the page tables
// of a sanitized process's shadow memory, which costs more than the program's whole run.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Environment = std::vector<std::pair<std::string, std::string>>;

struct SpawnStreams {
    // The program's stdout: this file made anew when set, else `stdoutFd` when set, else this process's.
    std::string stdoutPath;
    int stdoutFd = -1;
    int stderrFd = -1;
};

// Runs argv[0] with argv and this process's environment with `env` set over it; the child's pid,
// or -1 when it cannot be started (a program that exists but fails to exec exits with 127).
pid_t SpawnProgram(const std::vector<std::string> &argv, const Environment &env, const SpawnStreams &streams);

} // namespace testsupport
