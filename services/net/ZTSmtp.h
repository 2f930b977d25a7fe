// Sending mail over SMTP: EHLO (or HELO), STARTTLS when the server offers it, AUTH LOGIN only
// under TLS, the envelope and a MIME message with text parts and file attachments.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"
#include "base/net/ZTSocket.h"
#include "services/net/ZTSmtpAddress.h"
#include "services/net/ZTSmtpMessage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ZTSmtp {
public:
    ZTSmtp();
    virtual ~ZTSmtp();
    ZTSmtp(const ZTSmtp &) = delete;
    ZTSmtp &operator=(const ZTSmtp &) = delete;

    bool Connect(const ZTString &host);
    void Disconnect();
    int32_t SendMail(const ZTString &sender, const ZTString &to, const ZTString &cc, const ZTString &subject,
                     const ZTString &text, const ZTString &contentType, const ZTWStrArr *attachments);
    int32_t SendMessage(const ZTString &sender, const ZTString &to, const ZTMemo &bodyText, const ZTString &cc,
                        const ZTString &subject, const ZTString &contentType, const ZTWStrArr *attachments);
    int32_t Transmit(ZTSmtpMessage &message);

    static int32_t MapReplyCode(int32_t reply);
    // The platform setting SMTP_PORT (a number from 1 to 65535), else 25.
    static uint16_t DefaultPort();
    // An entry as the address lists read it: an address, or a display name (quoted or not)
    // followed by the address in angle brackets.
    static ZTSmtpAddress ParseAddress(const ZTString &entry);

    void SetPort(uint16_t port) { m_port = port; }
    void SetUserName(const ZTString &user) { m_userName = user; }
    void SetPassword(const ZTString &password) { m_password = password; }
    void SetHelloDomain(const ZTString &domain) { m_helloDomain = domain; }
    // Whether a server that does not offer STARTTLS may still be used for mail without
    // authentication (on by default); authentication always needs TLS. When forbidden, a session
    // that cannot start TLS (EHLO refused, no STARTTLS offered, STARTTLS refused or failed) fails
    // its Connect and carries no mail.
    void SetAllowPlain(int32_t allow) { m_allowPlain = allow; }
    bool IsGreeted() const { return m_greeted != 0; }
    bool IsTls() const { return m_tls != 0; }
    // The code of the last failure: a failed Connect's reason.
    int32_t GetLastError() const { return m_lastError; }

private:
    int32_t SendHello();
    int32_t SendEhlo();
    int32_t SendAuthentication();
    int32_t SendFrom(const ZTSmtpMessage &message);
    int32_t SendTo(const ZTSmtpAddress &address);
    int32_t SendData(const ZTSmtpMessage &message);
    int32_t SendQuitCmd();
    // Sends a command and reads its whole reply; the reply code, or a negative value when the
    // transport failed (the error is in m_lastError).
    int32_t SendCommand(const std::string &text, bool trace);
    int32_t ReadReply();
    int32_t SendRaw(const std::string &bytes);
    int32_t WriteMessage(const ZTSmtpMessage &message);
    std::string Name() const;
    void TraceLine(const std::string &text) const;
    void ErrorLine(const char *operation, int32_t rc) const;
    int32_t Fail(const char *operation, int32_t rc);
    int32_t RefusePlain(const char *operation);

    ZTSocket m_socket;
    int32_t m_greeted = 0;
    int32_t m_extended = 1;
    ZTString m_host;
    uint16_t m_port;
    ZTString m_helloDomain;
    ZTString m_userName;
    ZTString m_password;
    int32_t m_allowPlain = 1;
    int32_t m_authOffered = 0;
    int32_t m_startTlsOffered = 0;
    int32_t m_lastError = 0;
    int32_t m_tls = 0; // the session runs under TLS since STARTTLS
    std::vector<std::pair<int32_t, std::string>> m_reply;
};
