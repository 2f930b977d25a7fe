// The stand-in server process for the service tests: started on loopback with a port file,
// scripted through its control endpoint, stopped by the test.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace servicestest {

class StandinServer {
public:
    StandinServer() = default;
    StandinServer(const StandinServer &) = delete;
    StandinServer &operator=(const StandinServer &) = delete;
    ~StandinServer() { Stop(); }

    bool Start(const std::string &dir, const std::vector<std::string> &extra,
               const std::vector<std::pair<std::string, std::string>> &env) {
        const std::string portFile = dir + "/standin.port";
        std::remove(portFile.c_str());
        std::vector<std::string> args = {VESK_STANDIN, "--port", "0", "--port-file", portFile};
        args.insert(args.end(), extra.begin(), extra.end());
        pid_ = fork();
        if (pid_ == 0) {
            for (const auto &[name, value] : env)
                setenv(name.c_str(), value.c_str(), 1);
            std::vector<char *> argv;
            for (std::string &a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            FILE *out = std::freopen((dir + "/standin.out").c_str(), "w", stdout);
            (void)out;
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid_ <= 0)
            return false;
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(portFile);
            if (in >> port && port > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

    // Sends raw bytes and returns everything the server answers until it closes.
    std::string Raw(const std::string &request) const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return std::string();
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        std::string answer;
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            char block[4096];
            ssize_t n;
            while ((n = recv(fd, block, sizeof block, 0)) > 0)
                answer.append(block, static_cast<size_t>(n));
        }
        close(fd);
        return answer;
    }

    // Posts a control command; the answer's body.
    std::string Control(const std::string &command) const {
        const std::string answer = Raw("POST /__control HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                                       "Content-Length: " +
                                       std::to_string(command.size()) + "\r\n\r\n" + command);
        const size_t body = answer.find("\r\n\r\n");
        return body == std::string::npos ? std::string() : answer.substr(body + 4);
    }

    long Stat(const std::string &name) const {
        std::istringstream in(Control("stats"));
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(name + "=", 0) == 0)
                return std::stol(line.substr(name.size() + 1));
        return 0;
    }

    int port = 0;

private:
    pid_t pid_ = -1;
};

} // namespace servicestest
