// Child processes of a benchmark: started with their own environment and output files, waited for
// with their exit code and peak resident set.
#pragma once

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace benchchild {

inline pid_t Spawn(const std::vector<std::string> &args, const std::vector<std::pair<std::string, std::string>> &env,
                   const std::string &out, const std::string &err) {
    // What this process printed goes out once, not again from the child's copy of the buffer.
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const auto &[name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<std::string> copy = args;
        std::vector<char *> argv;
        for (std::string &a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The exit code (128 + signal for a killed child, -1 when it cannot be waited for); the peak
// resident set in kilobytes when asked.
inline int WaitFor(pid_t pid, long *peakKilobytes = nullptr) {
    int status = 0;
    struct rusage usage {};
    if (pid <= 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return -1;
    if (peakKilobytes)
        *peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::string RandomKey() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string key;
    for (int i = 0; i < 42; ++i)
        key += kChars[device() % (sizeof kChars - 1)];
    return key;
}

} // namespace benchchild
