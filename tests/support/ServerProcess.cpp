#include "tests/support/ServerProcess.h"

#include "tests/support/SpawnProgram.h"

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
#include <thread>

namespace testsupport {

pid_t ServerProcess::Spawn(const std::vector<std::string> &args, const std::string &output,
                           const Environment &env) const {
    std::vector<std::string> all = {m_program};
    all.insert(all.end(), args.begin(), args.end());
    SpawnStreams streams;
    streams.stdoutPath = output;
    return SpawnProgram(all, env, streams);
}

bool ServerProcess::RunToEnd(const std::vector<std::string> &args) const {
    const pid_t pid = Spawn(args, "/dev/null", {});
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ServerProcess::Start(const std::string &portFile, const std::vector<std::string> &args,
                          const std::string &output, const Environment &env) {
    std::remove(portFile.c_str());
    std::vector<std::string> all = {"--port", "0", "--port-file", portFile};
    all.insert(all.end(), args.begin(), args.end());
    m_pid = Spawn(all, output, env);
    if (m_pid <= 0)
        return false;
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(portFile);
        if (in >> port && port > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void ServerProcess::Stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

std::string ServerProcess::Raw(const std::string &request) const {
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

std::string ServerProcess::Control(const std::string &command) const {
    const std::string answer = Raw("POST /__control HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                                   "Content-Length: " +
                                   std::to_string(command.size()) + "\r\n\r\n" + command);
    const size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answer.substr(body + 4);
}

long ServerProcess::Stat(const std::string &name) const {
    std::istringstream in(Control("stats"));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + "=", 0) == 0)
            return std::stol(line.substr(name.size() + 1));
    return 0;
}

} // namespace testsupport
