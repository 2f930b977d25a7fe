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

namespace benchchild {

// The host program with the plug-in in automation mode on the main job's set-up in out (its
// profile, host profile and application-data folders), the arguments after the plug-in's own; the
// programs' paths are the benchmark's compile definitions.
inline pid_t SpawnAutomationHost(const std::string &out, const std::vector<std::string> &more, const std::string &log) {
    const std::string appData = out + "/appdata";
    std::vector<std::string> args = {LAYOUT_HOST,
                                     "--plugin",
                                     VESK_PLUGIN_MODULE,
                                     "--profile",
                                     out + "/profile",
                                     "--host-profile",
                                     out + "/host-profile",
                                     "--automation",
                                     "--locale",
                                     "5",
                                     "--app-folder",
                                     appData + "/host-app"};
    args.insert(args.end(), more.begin(), more.end());
    // A profiler to run the host under, as "heaptrack -o FILE" (words apart by spaces).
    if (const char *wrap = std::getenv("VESK_BENCH_HOST_WRAPPER")) {
        std::vector<std::string> words;
        std::string word;
        for (const char *c = wrap;; ++c) {
            if (*c == ' ' || *c == 0) {
                if (!word.empty())
                    words.push_back(word);
                word.clear();
                if (*c == 0)
                    break;
            } else {
                word += *c;
            }
        }
        args.insert(args.begin(), words.begin(), words.end());
    }
    return Spawn(args,
                 {{"HOME", appData + "/home"},
                  {"XDG_DATA_HOME", appData + "/local"},
                  {"XDG_CONFIG_HOME", appData + "/config"},
                  {"VESK_SOAP_PLAIN_CREDENTIALS", "1"},
                  {"VESK_AUTH_SERVICE_NAMESPACE", "http://services.vesk/xsd"},
                  {"VESK_LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR}},
                 log + ".out", log + ".err");
}

} // namespace benchchild
