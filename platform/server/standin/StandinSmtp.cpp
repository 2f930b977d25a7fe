#include "platform/server/standin/StandinSmtp.h"

#include "platform/server/standin/StandinHttp.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <thread>

namespace pstand {

namespace {

constexpr size_t kMaxLine = 4096;
constexpr size_t kMaxMail = 32u * 1024u * 1024u;
// What the transcript keeps: the newest lines, each cut to a length, within a total.
constexpr size_t kTranscriptLines = 1000;
constexpr size_t kTranscriptLineBytes = 512;
constexpr size_t kTranscriptBytes = 256u * 1024u;

using Clock = std::chrono::steady_clock;

std::string Base64Decode(const std::string &text) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            continue;
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

// Waits for the socket until the deadline; false when it passed first.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 60000)));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

// One client: plain until STARTTLS, then under TLS. The socket does not block: every read,
// write and the handshake end at a deadline, so a client that stalls or trickles (even inside
// one TLS record) cannot hold the thread.
class Peer {
public:
    explicit Peer(int fd) : fd_(fd) { ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK); }
    ~Peer() {
        if (ssl_) {
            // After a fatal error the session may not be shut down, only freed.
            if (!fatal_)
                SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    Peer(const Peer &) = delete;
    Peer &operator=(const Peer &) = delete;

    bool Tls() const { return ssl_ != nullptr; }

    bool StartTls(SSL_CTX *context, Clock::time_point deadline) {
        ssl_ = SSL_new(context);
        if (!ssl_)
            return false;
        SSL_set_fd(ssl_, fd_);
        buffer_.clear();
        start_ = scan_ = 0;
        for (;;) {
            const int rc = SSL_accept(ssl_);
            if (rc == 1)
                return true;
            if (!WaitTls(rc, deadline))
                return false;
        }
    }

    // A line without CR LF, complete by the deadline; false at the end, on a time-out or on an
    // over-long line.
    // Lines are taken from a read offset and the buffer compacted only before it is filled
    // again, so a body of many short lines costs one pass and not a move per line.
    bool ReadLine(std::string &line, Clock::time_point deadline) {
        for (;;) {
            const size_t lf = buffer_.find('\n', scan_);
            if (lf != std::string::npos) {
                line.assign(buffer_, start_, lf - start_);
                start_ = scan_ = lf + 1;
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return true;
            }
            scan_ = buffer_.size();
            if (buffer_.size() - start_ > kMaxLine)
                return false;
            if (start_ > 0) {
                // What is left is less than a line: moving it is cheap next to the block read.
                buffer_.erase(0, start_);
                scan_ -= start_;
                start_ = 0;
            }
            if (!Fill(deadline))
                return false;
        }
    }

    bool Write(const std::string &data, Clock::time_point deadline) {
        size_t done = 0;
        while (done < data.size()) {
            if (ssl_) {
                // A repeated SSL_write after a wait gets the same bytes, as it must.
                const int n = SSL_write(ssl_, data.data() + done, static_cast<int>(data.size() - done));
                if (n > 0)
                    done += static_cast<size_t>(n);
                else if (!WaitTls(n, deadline))
                    return false;
                continue;
            }
            const ssize_t n = ::send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (n > 0)
                done += static_cast<size_t>(n);
            else if (n == 0 || !Retry() || !WaitFor(fd_, POLLOUT, deadline))
                return false;
        }
        return true;
    }

private:
    static bool Retry() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    // After a TLS call that did not finish: waits for what it wants, false on an error or at the
    // deadline.
    bool WaitTls(int rc, Clock::time_point deadline) {
        const int error = SSL_get_error(ssl_, rc);
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ)
            return WaitFor(fd_, POLLIN, deadline);
        if (error == SSL_ERROR_WANT_WRITE)
            return WaitFor(fd_, POLLOUT, deadline);
        fatal_ = fatal_ || error == SSL_ERROR_SYSCALL || error == SSL_ERROR_SSL;
        return false;
    }

    bool Fill(Clock::time_point deadline) {
        char block[4096];
        for (;;) {
            if (ssl_) {
                const int n = SSL_read(ssl_, block, sizeof block);
                if (n > 0) {
                    buffer_.append(block, static_cast<size_t>(n));
                    return true;
                }
                if (!WaitTls(n, deadline))
                    return false;
                continue;
            }
            const ssize_t n = ::recv(fd_, block, sizeof block, 0);
            if (n > 0) {
                buffer_.append(block, static_cast<size_t>(n));
                return true;
            }
            if (n == 0 || !Retry() || !WaitFor(fd_, POLLIN, deadline))
                return false;
        }
    }

    int fd_;
    SSL *ssl_ = nullptr;
    bool fatal_ = false;
    std::string buffer_;
    size_t start_ = 0; // where the next line begins
    size_t scan_ = 0;  // how far the buffer is known to hold no line end
};

// A mail as it arrives, written to a temporary file in the mail folder and renamed into place
// when complete: a reader of the folder sees whole mails only. Any error is kept, not thrown,
// so that the data can still be read to its end and the client told.
class MailFile {
public:
    explicit MailFile(std::string path) : path_(std::move(path)) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        failed_ = fd_ < 0;
    }
    ~MailFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_)
            ::unlink(path_.c_str());
    }
    MailFile(const MailFile &) = delete;
    MailFile &operator=(const MailFile &) = delete;

    void Add(const std::string &line) {
        size_ += line.size() + 2;
        if (failed_)
            return;
        pending_ += line;
        pending_ += "\r\n";
        if (pending_.size() >= kBlock)
            Flush();
    }
    size_t Size() const { return size_; }

    // Writes the rest and renames the file to `target`; false when any step failed.
    bool Keep(const std::string &target) {
        Flush();
        if (!failed_ && ::fsync(fd_) != 0)
            failed_ = true;
        if (fd_ >= 0 && ::close(fd_) != 0)
            failed_ = true;
        fd_ = -1;
        if (failed_ || std::rename(path_.c_str(), target.c_str()) != 0)
            return false;
        kept_ = true;
        return true;
    }

private:
    static constexpr size_t kBlock = 64u * 1024u;

    void Flush() {
        size_t done = 0;
        while (!failed_ && done < pending_.size()) {
            const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
            if (n > 0)
                done += static_cast<size_t>(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else
                failed_ = true;
        }
        pending_.clear();
    }

    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
    bool kept_ = false;
    size_t size_ = 0;
    std::string pending_;
};

} // namespace

SmtpSink::SmtpSink(std::string mailDir, const std::string &certFile, const std::string &keyFile)
    : dir_(std::move(mailDir)) {
    if (certFile.empty())
        return;
    tls_ = SSL_CTX_new(TLS_server_method());
    if (!tls_ || SSL_CTX_use_certificate_chain_file(tls_, certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        dir_.clear();
    }
}

SmtpSink::~SmtpSink() {
    if (tls_)
        SSL_CTX_free(tls_);
}

bool SmtpSink::Start(int32_t &port) {
    limits_ = psrv::LimitsFromSettings("STANDIN_SMTP");
    const int listener = OpenListener(port);
    if (listener < 0)
        return false;
    std::thread([this, listener]() {
        for (;;) {
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0) {
                // Out of descriptors, say: wait for a session to end instead of spinning.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (active_.fetch_add(1) >= limits_.maxConnections) {
                active_.fetch_sub(1);
                // Told at once, as a busy SMTP server does, and not kept.
                static const char kBusy[] = "421 standin busy, too many connections\r\n";
                ::send(fd, kBusy, sizeof kBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                ::shutdown(fd, SHUT_WR);
                char block[4096];
                while (::recv(fd, block, sizeof block, MSG_DONTWAIT) > 0) {
                }
                ::close(fd);
                continue;
            }
            std::thread([this, fd]() {
                Serve(fd);
                active_.fetch_sub(1);
            }).detach();
        }
    }).detach();
    return true;
}

std::string SmtpSink::Option(const std::string &name) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = options_.find(name);
    return it == options_.end() ? std::string() : it->second;
}

bool SmtpSink::Set(const std::string &spec) {
    std::istringstream words(spec);
    std::string word;
    std::lock_guard<std::mutex> lock(mutex_);
    while (words >> word) {
        const size_t eq = word.find('=');
        if (eq == std::string::npos)
            return false;
        std::string value = word.substr(eq + 1);
        for (char &c : value)
            if (c == '_')
                c = ' ';
        options_[word.substr(0, eq)] = value;
    }
    return true;
}

std::string SmtpSink::Transcript() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    if (dropped_ > 0)
        out += "(" + std::to_string(dropped_) + " earlier lines dropped)\n";
    for (const std::string &line : transcript_)
        out += line + "\n";
    return out;
}

void SmtpSink::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.clear();
    transcript_.clear();
    transcriptBytes_ = 0;
    dropped_ = 0;
}

void SmtpSink::Record(const std::string &line) {
    std::lock_guard<std::mutex> lock(mutex_);
    transcript_.push_back(line.size() > kTranscriptLineBytes ? line.substr(0, kTranscriptLineBytes) + "..." : line);
    transcriptBytes_ += transcript_.back().size();
    while (transcript_.size() > kTranscriptLines || transcriptBytes_ > kTranscriptBytes) {
        transcriptBytes_ -= transcript_.front().size();
        transcript_.pop_front();
        ++dropped_;
    }
}

void SmtpSink::Serve(int fd) {
    Peer peer(fd);
    auto record = [this](const std::string &line) { Record(line); };
    // A command line must be whole within the idle time; the handshake, the data of a mail and
    // every answer within the request time.
    auto commandDeadline = [this]() { return Clock::now() + limits_.idle; };
    auto requestDeadline = [this]() { return Clock::now() + limits_.request; };
    auto reply = [&](const std::string &text) {
        record("S: " + text.substr(0, text.size() - 2));
        return peer.Write(text, requestDeadline());
    };
    const std::string greeting = Option("greeting");
    if (!greeting.empty()) {
        reply(greeting + " closing\r\n");
        return;
    }
    if (!reply("220 standin ESMTP\r\n"))
        return;
    bool authenticated = false;
    bool mailOpen = false;
    bool mail530Sent = false;
    int recipients = 0;
    std::string line;
    while (peer.ReadLine(line, commandDeadline())) {
        std::string upper = line.substr(0, std::min<size_t>(line.size(), 10));
        for (char &c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // An initial response of AUTH is recorded like the answers to the prompts.
        const bool initialResponse = upper.rfind("AUTH LOGIN", 0) == 0 && line.size() > 10;
        record("C: " + (initialResponse ? line.substr(0, 10) + " <user>" : line));
        if (upper.rfind("EHLO", 0) == 0) {
            if (Option("ehlo") == "502") {
                reply("502 not implemented\r\n");
                continue;
            }
            std::string answer = "250-standin greets you\r\n";
            if (tls_ && !peer.Tls() && Option("starttls") != "off")
                answer += "250-STARTTLS\r\n";
            if (!users_.empty() && Option("auth") != "off")
                answer +=
                    "250-" + (Option("auth-line").empty() ? std::string("AUTH LOGIN") : Option("auth-line")) + "\r\n";
            // ehlo-lines=N: a reply of N more lines, longer than any a client should take.
            uint64_t filler = 0;
            if (psrv::ParseBoundedNumber(Option("ehlo-lines"), 1000000, filler))
                for (uint64_t i = 0; i < filler; ++i)
                    answer += "250-X-FILLER " + std::to_string(i) + "\r\n";
            answer += "250 SIZE 33554432\r\n";
            record("S: " + answer.substr(0, answer.size() - 2));
            if (Option("split") == "1") {
                // The reply in two segments: a client must read it whole.
                const size_t half = answer.size() / 2;
                peer.Write(answer.substr(0, half), requestDeadline());
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                peer.Write(answer.substr(half), requestDeadline());
            } else {
                peer.Write(answer, requestDeadline());
            }
        } else if (upper.rfind("HELO", 0) == 0) {
            reply("250 standin\r\n");
        } else if (upper.rfind("STARTTLS", 0) == 0) {
            if (!tls_ || peer.Tls()) {
                reply("502 no TLS here\r\n");
                continue;
            }
            if (Option("starttls") == "454") {
                reply("454 TLS not available due to temporary reason\r\n");
                continue;
            }
            reply("220 go ahead\r\n");
            if (Option("starttls") == "break") {
                // What follows the go-ahead is no handshake: the client's must fail.
                record("S: no TLS after all");
                peer.Write("250 still plain\r\n", requestDeadline());
                return;
            }
            if (!peer.StartTls(tls_, requestDeadline())) {
                record("S: TLS handshake failed");
                return;
            }
            authenticated = false;
        } else if (upper.rfind("AUTH LOGIN", 0) == 0 && (line.size() == 10 || line[10] == ' ')) {
            if (!peer.Tls()) {
                reply("538 encryption required for requested authentication mechanism\r\n");
                continue;
            }
            // "AUTH LOGIN <user>" brings the user name along (the initial response); without it
            // the name is asked for. "*" cancels the exchange.
            std::string initial = line.substr(10);
            while (!initial.empty() && initial.front() == ' ')
                initial.erase(0, 1);
            std::string user, password;
            if (initial.empty()) {
                reply("334 VXNlcm5hbWU6\r\n");
                if (!peer.ReadLine(initial, commandDeadline()))
                    return;
                record("C: <user>");
            }
            if (initial == "*") {
                reply("501 authentication cancelled\r\n");
                continue;
            }
            user = Base64Decode(initial);
            reply("334 UGFzc3dvcmQ6\r\n");
            if (!peer.ReadLine(line, commandDeadline()))
                return;
            record("C: <password>");
            if (line == "*") {
                reply("501 authentication cancelled\r\n");
                continue;
            }
            password = Base64Decode(line);
            const auto known = users_.find(user);
            authenticated = known != users_.end() && known->second == password;
            reply(authenticated ? "235 authenticated\r\n" : "535 authentication failed\r\n");
        } else if (upper.rfind("MAIL FROM:", 0) == 0) {
            if ((!users_.empty() && Option("auth") != "off" && !authenticated) ||
                (Option("mail") == "530" && !mail530Sent)) {
                mail530Sent = true;
                reply("530 authentication required\r\n");
                continue;
            }
            mailOpen = true;
            recipients = 0;
            reply("250 sender ok\r\n");
        } else if (upper.rfind("RCPT TO:", 0) == 0) {
            if (!mailOpen) {
                reply("503 need MAIL first\r\n");
                continue;
            }
            const std::string reject = Option("reject");
            if (!reject.empty() && line.find("<" + reject + ">") != std::string::npos) {
                reply("550 no such mailbox\r\n");
                continue;
            }
            ++recipients;
            reply("250 recipient ok\r\n");
        } else if (upper.rfind("DATA", 0) == 0) {
            if (!mailOpen || recipients == 0) {
                reply("503 need recipients\r\n");
                continue;
            }
            reply("354 end with <CRLF>.<CRLF>\r\n");
            int32_t part;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                part = ++parts_;
            }
            MailFile mail(dir_ + "/incoming-" + std::to_string(part) + ".part");
            bool complete = false;
            const Clock::time_point dataDeadline = requestDeadline();
            while (peer.ReadLine(line, dataDeadline)) {
                if (line == ".") {
                    complete = true;
                    break;
                }
                if (!line.empty() && line[0] == '.')
                    line.erase(0, 1);
                mail.Add(line);
                if (mail.Size() > kMaxMail)
                    break;
            }
            if (!complete) {
                reply(mail.Size() > kMaxMail ? "552 message too large\r\n" : "421 data not complete in time\r\n");
                return;
            }
            mailOpen = false;
            if (Option("data") == "451") {
                reply("451 local error in processing\r\n");
                continue;
            }
            int32_t number;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                number = ++mails_;
            }
            // A mail that could not be stored is refused, its number left unused.
            if (mail.Keep(dir_ + "/mail-" + std::to_string(number) + ".eml"))
                reply("250 queued as " + std::to_string(number) + "\r\n");
            else
                reply("451 mail could not be stored\r\n");
        } else if (upper.rfind("QUIT", 0) == 0) {
            reply("221 bye\r\n");
            return;
        } else if (upper.rfind("RSET", 0) == 0) {
            mailOpen = false;
            reply("250 reset\r\n");
        } else {
            reply("500 unknown command\r\n");
        }
    }
}

} // namespace pstand
