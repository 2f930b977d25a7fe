// The mail sink of the stand-in: SMTP with STARTTLS and AUTH LOGIN (only under TLS); each mail
// is written to a temporary file as it arrives and renamed to "mail-N.eml" when complete (a mail
// that cannot be stored is answered 451), the dialogue kept as a transcript with the
// credentials masked.
#pragma once

#include "platform/server/common/ServerHttp.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace pstand {

class SmtpSink {
public:
    SmtpSink(std::string mailDir, const std::string &certFile, const std::string &keyFile);
    ~SmtpSink();

    bool Ok() const { return !dir_.empty(); }
    void AddUser(const std::string &name, const std::string &password) { users_[name] = password; }
    // Binds a loopback port (0: chosen) and serves on a thread of its own; false on failure.
    // Settings STANDIN_SMTP_IDLE_TIMEOUT_MS (60000: a command line, from when the sink waits for
    // it to its end), STANDIN_SMTP_REQUEST_TIMEOUT_MS (30000: the TLS handshake, the data of a
    // mail, each answer) and STANDIN_SMTP_MAX_CONNECTIONS (64; more are answered 421 and closed).
    bool Start(int32_t &port);

    // Control: "set greeting=221 ehlo=502 starttls=off auth-line=AUTH_LOGIN_PLAIN reject=a@b
    // data=451 mail=530 split=1", "transcript", "clear". starttls=454 refuses STARTTLS,
    // starttls=break answers it with 220 and then plain text instead of a handshake,
    // ehlo-lines=N adds N lines to the EHLO reply. The
    // transcript keeps the newest 1,000 lines of at most 512 bytes each, 256 KiB in all.
    bool Set(const std::string &spec);
    std::string Transcript();
    void Clear();

private:
    void Serve(int fd);
    std::string Option(const std::string &name);
    void Record(const std::string &line);

    std::string dir_;
    SSL_CTX *tls_ = nullptr;
    std::map<std::string, std::string> users_;
    std::mutex mutex_;
    std::map<std::string, std::string> options_;
    std::deque<std::string> transcript_;
    size_t transcriptBytes_ = 0;
    size_t dropped_ = 0;
    int32_t mails_ = 0;
    int32_t parts_ = 0; // names the temporary files of mails still arriving
    psrv::Limits limits_;
    std::atomic<int32_t> active_{0};
};

} // namespace pstand
