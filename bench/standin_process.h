// The stand-in server as a child process of a benchmark, in a temporary folder of its own that
// goes with it: started on port 0, its ports read from the files it writes.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

class StandinProcess {
public:
    // Makes the folder and its sub-folders; Root() is empty when that failed.
    StandinProcess(const char *pattern, std::initializer_list<const char *> folders) {
        std::string name(pattern);
        if (!::mkdtemp(name.data()))
            return;
        m_root = name;
        for (const char *folder : folders)
            std::filesystem::create_directories(m_root + "/" + folder);
    }
    ~StandinProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        std::error_code ec;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ec);
    }
    StandinProcess(const StandinProcess &) = delete;
    StandinProcess &operator=(const StandinProcess &) = delete;

    const std::string &Root() const { return m_root; }

    // Runs the server with "--port 0 --port-file <root>/standin.port" and the arguments, the
    // cipher key in its environment and its output thrown away; the port, 0 when it did not start.
    int32_t Start(const std::vector<std::string> &arguments, const char *cipherKey) {
        if (m_root.empty())
            return 0;
        const std::string portFile = m_root + "/standin.port";
        std::vector<std::string> args = {VESK_STANDIN, "--port", "0", "--port-file", portFile};
        args.insert(args.end(), arguments.begin(), arguments.end());
        // A profiler to run the server under (one program path).
        if (const char *wrap = std::getenv("VESK_BENCH_SERVER_WRAPPER"); wrap && *wrap)
            args.insert(args.begin(), wrap);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setenv("VESK_CIPHER_KEY", cipherKey, 1);
            std::vector<char *> argv;
            for (std::string &a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            if (!std::freopen("/dev/null", "w", stdout))
                ::_exit(126);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return ReadPort(portFile);
    }

    // The port a started server wrote into the file, waiting up to five seconds; 0 without one.
    static int32_t ReadPort(const std::string &file) {
        int32_t port = 0;
        for (int i = 0; i < 500 && port <= 0; ++i) {
            std::ifstream in(file);
            if (!(in >> port))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return port > 0 ? port : 0;
    }

private:
    std::string m_root;
    pid_t m_pid = -1;
};
