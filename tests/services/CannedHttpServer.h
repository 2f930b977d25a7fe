// A plain HTTP server on loopback that answers every request with one canned response and
// closes the connection; the response can be changed between requests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace servicestest {

// One background thread serves loopback connections one after another: it reads a request, sends
// the current response and closes. The constructor opens the socket and starts that thread; a test
// then takes the address from Port() and sets the response with Answer(), also between requests.
// Test and server threads share the response text, guarded by the mutex. Until the first Answer()
// that text is empty, so a client sees the connection close without a byte.
class CannedHttpServer {
public:
    CannedHttpServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // Port 0 in the zeroed address lets the system pick a free port, and getsockname() writes
        // the chosen one back. If a step fails, no thread starts and Port() stays 0.
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_listen, 8) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    ~CannedHttpServer() {
        m_stop = true;
        // Joined before the socket is closed, because Run() still polls and accepts on it. An idle
        // Run() sees the flag within its 50 ms poll.
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }
    CannedHttpServer(const CannedHttpServer &) = delete;
    CannedHttpServer &operator=(const CannedHttpServer &) = delete;

    int Port() const { return m_port; }
    // The body of every next answer, sent as a 200 response of type text/xml.
    void Answer(const std::string &body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Run() {
        while (!m_stop) {
            pollfd ready{m_listen, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const int peer = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0)
                continue;
            // The request head, then as much body as it announces.
            std::string request;
            char buffer[4096];
            size_t wanted = std::string::npos;
            while (request.size() < wanted) {
                pollfd data{peer, POLLIN, 0};
                // Three seconds of silence end the reading, and the answer goes out all the same.
                if (::poll(&data, 1, 3000) <= 0)
                    break;
                const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
                const size_t end = request.find("\r\n\r\n");
                if (wanted == std::string::npos && end != std::string::npos) {
                    const size_t field = request.find("Content-Length:");
                    // With the blank line at offset 34 and "Content-Length: 5", wanted is 34 + 4 +
                    // 5 = 43 bytes. A field found only after the head, or not at all, counts as no
                    // body.
                    wanted = end + 4 + (field < end ? std::strtoul(request.c_str() + field + 15, nullptr, 10) : 0);
                }
            }
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Copied so that a slow client does not hold up Answer(), nor a new answer mix
                // into one being sent.
                answer = m_answer;
            }
            for (size_t sent = 0; sent < answer.size();) {
                // send() may take only part, hence the loop; MSG_NOSIGNAL turns a vanished client
                // into an error instead of a SIGPIPE that would end the test process.
                const ssize_t n = ::send(peer, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            ::shutdown(peer, SHUT_WR);
            ::close(peer);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_answer;
    std::thread m_thread;
};

} // namespace servicestest
