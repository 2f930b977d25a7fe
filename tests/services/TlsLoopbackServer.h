// A TLS server on loopback with a certificate of the test's own (self-signed, so that no client
// trusts it unless told to). It answers every request with one fixed response and closes; it
// keeps the request lines it received, so that a test sees whether a client went past the
// handshake.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace servicestest {

class TlsLoopbackServer {
public:
    TlsLoopbackServer(const std::string &certFile, const std::string &keyFile, std::string answer)
        : m_answer(std::move(answer)) {
        m_context = SSL_CTX_new(TLS_server_method());
        if (!m_context || SSL_CTX_use_certificate_chain_file(m_context, certFile.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(m_context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
            return;
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_listen, 8) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }

    ~TlsLoopbackServer() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
        SSL_CTX_free(m_context);
    }

    TlsLoopbackServer(const TlsLoopbackServer &) = delete;
    TlsLoopbackServer &operator=(const TlsLoopbackServer &) = delete;

    int Port() const { return m_port; }
    // The first lines of the requests read after a completed handshake.
    std::vector<std::string> RequestLines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    void Run() {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            timeval limit{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            SSL *ssl = SSL_new(m_context);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) == 1)
                Serve(ssl);
            ERR_clear_error();
            SSL_free(ssl);
            ::close(fd);
        }
    }

    // Reads the head (and a body of announced length), answers and ends the session.
    void Serve(SSL *ssl) {
        std::string request;
        char block[4096];
        size_t headEnd = std::string::npos;
        while ((headEnd = request.find("\r\n\r\n")) == std::string::npos) {
            const int n = SSL_read(ssl, block, sizeof block);
            if (n <= 0)
                return;
            request.append(block, static_cast<size_t>(n));
        }
        const size_t lengthAt = request.find("Content-Length: ");
        const size_t body = lengthAt == std::string::npos || lengthAt > headEnd
                                ? 0
                                : std::stoul(request.substr(lengthAt + 16, request.find('\r', lengthAt) - lengthAt - 16));
        while (request.size() < headEnd + 4 + body) {
            const int n = SSL_read(ssl, block, sizeof block);
            if (n <= 0)
                break;
            request.append(block, static_cast<size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(request.substr(0, request.find("\r\n")));
        }
        SSL_write(ssl, m_answer.data(), static_cast<int>(m_answer.size()));
        SSL_shutdown(ssl);
    }

    std::string m_answer;
    SSL_CTX *m_context = nullptr;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::thread m_thread;
};

} // namespace servicestest
