// The mail sink of the stand-in: SMTP with STARTTLS and AUTH LOGIN (only under TLS); each mail
// is stored as a file, the dialogue kept as a transcript with the credentials masked.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace pstand {

class SmtpSink {
public:
    SmtpSink(std::string mailDir, const std::string &certFile, const std::string &keyFile);
    ~SmtpSink();

    bool Ok() const { return !dir_.empty(); }
    void AddUser(const std::string &name, const std::string &password) { users_[name] = password; }
    // Binds a loopback port (0: chosen) and serves on a thread of its own; false on failure.
    bool Start(int32_t &port);

    // Control: "set greeting=221 ehlo=502 starttls=off auth-line=AUTH_LOGIN_PLAIN reject=a@b
    // data=451 mail=530 split=1", "transcript", "clear".
    bool Set(const std::string &spec);
    std::string Transcript();
    void Clear();

private:
    void Serve(int fd);
    std::string Option(const std::string &name);

    std::string dir_;
    SSL_CTX *tls_ = nullptr;
    std::map<std::string, std::string> users_;
    std::mutex mutex_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> transcript_;
    int32_t mails_ = 0;
};

} // namespace pstand
