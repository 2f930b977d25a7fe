#include "services/net/ZTSmtp.h"
#include "services/net/ZTSmtpAddress.h"
#include "services/net/ZTSmtpAttachment.h"
#include "services/net/ZTSmtpMessage.h"
#include "services/net/ZTSmtpMessageBody.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A reply larger than this is not an SMTP reply.
constexpr size_t kMaxReply = 65536;
constexpr size_t kMaxPiece = 32767;
constexpr size_t kBase64Block = 57 * 503;

std::string Std(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}

// Standard Base64 with "=" padding, CR LF after every 76 characters and after the last line.
std::string Base64Lines(const std::string &data) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out, line;
    for (size_t i = 0; i < data.size(); i += 3) {
        const uint32_t b0 = static_cast<uint8_t>(data[i]);
        const uint32_t b1 = i + 1 < data.size() ? static_cast<uint8_t>(data[i + 1]) : 0;
        const uint32_t b2 = i + 2 < data.size() ? static_cast<uint8_t>(data[i + 2]) : 0;
        const uint32_t v = (b0 << 16) | (b1 << 8) | b2;
        line += kAlphabet[(v >> 18) & 63];
        line += kAlphabet[(v >> 12) & 63];
        line += i + 1 < data.size() ? kAlphabet[(v >> 6) & 63] : '=';
        line += i + 2 < data.size() ? kAlphabet[v & 63] : '=';
        if (line.size() == 76) {
            out += line + "\r\n";
            line.clear();
        }
    }
    if (!line.empty() || out.empty())
        out += line + "\r\n";
    return out;
}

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
        if (out.size() >= 1000)
            break;
    }
    return out;
}

bool HasLineBreak(const ZTString &text) {
    const std::string s = Std(text);
    return s.find('\r') != std::string::npos || s.find('\n') != std::string::npos;
}

bool IsAscii(const std::string &text) {
    for (char c : text)
        if (static_cast<uint8_t>(c) >= 0x80)
            return false;
    return true;
}

// RFC 2047 "B" encoded words of at most 75 characters, folded onto lines of their own; a UTF-8
// text is cut between characters only.
std::string EncodedWords(const std::string &text, const std::string &charset) {
    const bool utf8 = strcasecmp(charset.c_str(), "utf-8") == 0 || strcasecmp(charset.c_str(), "utf8") == 0;
    const size_t maxBytes = charset.size() > 20 ? 30 : 45;
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = std::min(text.size(), at + maxBytes);
        while (utf8 && end < text.size() && end > at + 1 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
            --end;
        std::string word = Base64Lines(text.substr(at, end - at));
        while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
            word.pop_back();
        if (!out.empty())
            out += "\r\n ";
        out += "=?" + charset + "?B?" + word + "?=";
        at = end;
    }
    return out;
}

// A header text: as it stands when it is plain ASCII or no charset is given.
std::string HeaderText(const std::string &text, const std::string &charset) {
    return charset.empty() || IsAscii(text) ? text : EncodedWords(text, charset);
}

// A display name as an RFC 5322 quoted string (a comma or bracket in it then separates
// nothing), or as encoded words when it holds 8-bit characters and a charset is given.
std::string DisplayName(const std::string &name, const std::string &charset) {
    if (!charset.empty() && !IsAscii(name))
        return EncodedWords(name, charset);
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string AddressText(const ZTSmtpAddress &a, const std::string &charset) {
    std::string out;
    if (a.name.GetLength() > 0)
        out += DisplayName(Std(a.name), charset) + " ";
    return out + "<" + Std(a.address) + ">";
}

std::string AddressList(const std::vector<ZTSmtpAddress> &list, const std::string &charset) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? ",\r\n\t" : "") + AddressText(list[i], charset);
    return out;
}

// Where the character at i stands outside a quoted string of the text.
std::vector<bool> OutsideQuotes(const std::string &text) {
    std::vector<bool> outside(text.size(), true);
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (quoted && text[i] == '\\' && i + 1 < text.size()) {
            outside[i] = outside[i + 1] = false;
            ++i;
            continue;
        }
        if (text[i] == '"') {
            quoted = !quoted;
            outside[i] = false;
            continue;
        }
        outside[i] = !quoted;
    }
    return outside;
}

// An entry: an address, or a name followed by the address in angle brackets. A quoted name
// loses its quotes and escapes.
ZTSmtpAddress ParseEntry(const std::string &entry) {
    ZTSmtpAddress a;
    const std::vector<bool> outside = OutsideQuotes(entry);
    size_t open = std::string::npos;
    for (size_t i = 0; i < entry.size(); ++i)
        if (entry[i] == '<' && outside[i]) {
            open = i;
            break;
        }
    if (open == std::string::npos) {
        a.address = ZTString(entry.c_str());
        return a;
    }
    std::string name = entry.substr(0, open);
    const size_t first = name.find_first_not_of(" \t");
    const size_t last = name.find_last_not_of(" \t");
    if (first != std::string::npos && name[first] == '"' && last > first && name[last] == '"') {
        std::string plain;
        for (size_t i = first + 1; i < last; ++i) {
            if (name[i] == '\\' && i + 1 < last)
                ++i;
            plain += name[i];
        }
        name = plain;
    }
    a.name = ZTString(name.c_str());
    const size_t close = entry.find('>', open + 1);
    a.address =
        ZTString(entry.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1).c_str());
    return a;
}

// Entries separated by commas outside quoted names.
std::vector<ZTSmtpAddress> ParseList(const ZTString &text) {
    std::vector<ZTSmtpAddress> out;
    const std::string s = Std(text);
    const std::vector<bool> outside = OutsideQuotes(s);
    size_t start = 0;
    for (size_t i = 0; i <= s.size() && !s.empty(); ++i) {
        if (i < s.size() && !(s[i] == ',' && outside[i]))
            continue;
        ZTSmtpAddress a = ParseEntry(s.substr(start, i - start));
        if (a.address.GetLength() > 0)
            out.push_back(a);
        start = i + 1;
    }
    return out;
}

std::string Boundary(int serial) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const uint32_t value = static_cast<uint32_t>(static_cast<uint64_t>(ms) / 5 * 3 / 10);
    char text[64];
    std::snprintf(text, sizeof text, "CSmtpMsgPart123X456_%03d_%8.8X", serial, value);
    return text;
}

bool IsSevenBit(const std::string &data) {
    for (char ch : data) {
        const auto c = static_cast<uint8_t>(ch);
        if (!(c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7E)))
            return false;
    }
    return true;
}

// Lines beginning with "." get one more, so that none ends the data early.
std::string DotStuffed(const std::string &data, bool eightBit) {
    std::string out;
    out.reserve(data.size() + 16);
    bool lineStart = true;
    for (char c : data) {
        if (lineStart && c == '.')
            out += '.';
        out += (eightBit && c == '\0') ? '?' : c;
        lineStart = c == '\n';
    }
    return out;
}

std::string LocalPath(const ZTWString &windowsPath) {
    std::string local;
    if (psys::MapToLocalPath(std::u16string(windowsPath.GetText(), static_cast<size_t>(windowsPath.GetLength())),
                             local) != 0)
        return std::string();
    return local;
}

} // namespace

ZTSmtpMessageBody::ZTSmtpMessageBody(const ZTString &type, const ZTString &set, const ZTMemo &memo, int32_t coding)
    : contentType(type), charset(set), encoding(coding) {
    std::string all;
    for (uint16_t i = 0; i < memo.GetCount(); ++i)
        all += Std(memo.GetPiece(i));
    // Every line end (CR, LF, CR LF or LF CR) becomes CR LF.
    std::string normal;
    for (size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            normal += "\r\n";
            if (i + 1 < all.size() && (all[i + 1] == '\r' || all[i + 1] == '\n') && all[i + 1] != c)
                ++i;
        } else {
            normal += c;
        }
    }
    for (size_t at = 0; at < normal.size(); at += 60000)
        text.Append(ZTString(normal.substr(at, 60000).c_str()));
}

// The port a new client connects to: the platform setting SMTP_PORT when it holds a port
// number, else the standard 25.
uint16_t ZTSmtp::DefaultPort() {
    const std::string text = psys::GetSetting("SMTP_PORT");
    char *end = nullptr;
    const long port = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
    if (port < 1 || port > 65535 || (end && *end))
        return 25;
    return static_cast<uint16_t>(port);
}

ZTSmtp::ZTSmtp() : m_port(DefaultPort()), m_helloDomain("localhost") {}

ZTSmtp::~ZTSmtp() {
    Disconnect();
}

ZTSmtpAddress ZTSmtp::ParseAddress(const ZTString &entry) {
    return ParseEntry(Std(entry));
}

int32_t ZTSmtp::MapReplyCode(int32_t reply) {
    switch (reply) {
    case 221:
        return ZTErr::ZTSMTP_221;
    case 250:
        return ZTErr::ZTSMTP_250;
    case 251:
        return ZTErr::ZTSMTP_251;
    case 501:
        return ZTErr::ZTSMTP_501;
    case 503:
        return ZTErr::ZTSMTP_503;
    case 535:
        return ZTErr::ZTSMTP_535;
    case 550:
        return ZTErr::ZTSMTP_550;
    case 553:
        return ZTErr::ZTSMTP_553;
    default:
        // Every other refusal is a failure too: the mail did not go.
        return reply >= 400 ? ZTErr::ZTSMTP_250 : 0;
    }
}

std::string ZTSmtp::Name() const {
    if (m_host.GetLength() == 0)
        return "SMTP";
    return "SMTP(" + Std(m_host) + ":" + std::to_string(m_port) + ")";
}

void ZTSmtp::TraceLine(const std::string &text) const {
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->WriteLogA(ZTString((Name() + ": " + text).c_str()));
}

void ZTSmtp::ErrorLine(const char *operation, int32_t rc) const {
    SubErrHand *h = SubErrHand::GetInstance();
    if (!h)
        return;
    ZTString message;
    h->GetMessage(rc, message, nullptr);
    h->WriteLogA(ZTString((Name() + " Error in " + operation + ": " + Std(message)).c_str()));
}

int32_t ZTSmtp::Fail(const char *operation, int32_t rc) {
    if (rc) {
        m_lastError = rc;
        ErrorLine(operation, rc);
    }
    return rc;
}

int32_t ZTSmtp::RefusePlain(const char *operation) {
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->SetErrorText("TLS could not be started and plain transport is not allowed", ZTErr::ZTSMTP_503);
    return Fail(operation, ZTErr::ZTSMTP_503);
}

int32_t ZTSmtp::SendRaw(const std::string &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        uint32_t sent = 0;
        const int32_t rc = m_socket.Send(bytes.data() + done, static_cast<uint32_t>(bytes.size() - done), sent);
        if (rc)
            return rc;
        if (sent == 0)
            return ZTErr::ZTNET_CONNBROKEN;
        done += sent;
    }
    return 0;
}

int32_t ZTSmtp::ReadReply() {
    m_reply.clear();
    std::string pending;
    size_t total = 0; // the whole reply, however many lines it has
    for (;;) {
        const size_t lf = pending.find('\n');
        if (lf != std::string::npos) {
            std::string line = pending.substr(0, lf);
            pending.erase(0, lf + 1);
            while (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            const int32_t code = std::atoi(line.substr(0, 3).c_str());
            m_reply.emplace_back(code, line.size() > 4 ? line.substr(4) : std::string());
            // "ddd-" continues the reply, "ddd " or "ddd" ends it.
            if (line.size() <= 3 || line[3] != '-')
                return code;
            continue;
        }
        if (total > kMaxReply) {
            m_lastError = ZTErr::ZTNET_ERROR;
            return -1;
        }
        char block[1024];
        uint32_t got = 0;
        const int32_t rc = m_socket.Receive(block, sizeof block, got);
        if (rc || got == 0) {
            m_lastError = rc ? rc : ZTErr::ZTNET_CLOSED;
            return -1;
        }
        pending.append(block, got);
        total += got;
    }
}

int32_t ZTSmtp::SendCommand(const std::string &text, bool trace) {
    if (trace)
        TraceLine(text.substr(0, text.size() >= 2 ? text.size() - 2 : text.size()));
    const int32_t rc = SendRaw(text);
    if (rc) {
        m_lastError = rc;
        return -1;
    }
    return ReadReply();
}

bool ZTSmtp::Connect(const ZTString &host) {
    m_host = ZTString();
    m_greeted = 0;
    m_extended = 1;
    m_tls = 0;
    m_lastError = 0;
    int32_t rc = m_socket.SetConnection(0, host, m_port, 100, 0);
    if (rc == 0)
        rc = m_socket.Connect();
    m_lastError = rc;
    if (rc == 0) {
        const int32_t greeting = ReadReply();
        if (greeting < 0) {
            m_socket.Close(1);
            return false;
        }
        if (greeting != 220 && greeting != 250) {
            // A refusal at the door is no session; a closing 221 leaves the socket to Disconnect.
            if (greeting >= 400) {
                m_lastError = MapReplyCode(greeting);
                m_socket.Close(1);
                return false;
            }
            return m_socket.IsOpen();
        }
        m_host = host;
        if (SendHello() != 0) {
            Disconnect();
            return false;
        }
    }
    return m_socket.IsOpen();
}

void ZTSmtp::Disconnect() {
    if (m_socket.IsOpen()) {
        if (m_greeted)
            SendQuitCmd();
        m_socket.Close(1);
    }
    m_host = ZTString();
}

int32_t ZTSmtp::SendEhlo() {
    const int32_t reply = SendCommand("EHLO " + Std(m_helloDomain) + "\r\n", true);
    if (reply < 0)
        return -1;
    m_authOffered = 0;
    m_startTlsOffered = 0;
    if (reply == 250 || reply == 220) {
        for (const auto &[code, text] : m_reply) {
            if (text == "AUTH LOGIN" || text == "AUTH=LOGIN")
                m_authOffered = 1;
            if (text == "STARTTLS")
                m_startTlsOffered = 1;
        }
    }
    return reply;
}

int32_t ZTSmtp::SendHello() {
    int32_t reply = m_extended ? SendEhlo() : 0;
    if (reply < 0)
        return Fail("SendHello()", m_lastError);
    if (reply == 250 || reply == 220) {
        const int32_t check = m_socket.CheckConnection();
        if (check)
            return Fail("SendHello()", check);
        if (m_startTlsOffered && !m_tls) {
            // Everything after this, the login above all, goes under TLS.
            const int32_t started = SendCommand("STARTTLS\r\n", true);
            if (started < 0)
                return Fail("SendHello()", m_lastError);
            if (started != 220)
                return Fail("SendHello()", MapReplyCode(started) ? MapReplyCode(started) : ZTErr::ZTSMTP_250);
            const int32_t tls = m_socket.StartTls(m_host);
            if (tls)
                return Fail("SendHello()", tls);
            m_tls = 1;
            reply = SendEhlo();
            if (reply < 0)
                return Fail("SendHello()", m_lastError);
        }
    }
    // Without EHLO there is no STARTTLS: a client that forbids plain transport stops here,
    // whichever way TLS did not come about.
    if (!m_tls && !m_allowPlain)
        return RefusePlain("SendHello()");
    if (reply != 250 && reply != 220) {
        m_extended = 0;
        reply = SendCommand("HELO " + Std(m_helloDomain) + "\r\n", true);
        if (reply < 0)
            return Fail("SendHello()", m_lastError);
        ErrorLine("RET SendCommand(HELLO)", MapReplyCode(reply) ? MapReplyCode(reply) : reply);
        if (reply != 250)
            return Fail("SendHello()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    }
    m_greeted = 1;
    if (m_extended) {
        for (const auto &[code, text] : m_reply) {
            char line[1100];
            std::snprintf(line, sizeof line, "RESPONCE: %d %s EHLO", code, text.substr(0, 1000).c_str());
            if (SubErrHand *h = SubErrHand::GetInstance())
                h->WriteLogA(ZTString(line));
        }
        if (m_authOffered)
            return Fail("SendHello()", SendAuthentication());
        m_extended = 0;
    }
    return 0;
}

int32_t ZTSmtp::SendAuthentication() {
    if (m_userName.GetLength() == 0)
        return 0;
    // The credentials never cross a plain connection.
    if (!m_tls) {
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->SetErrorText("authentication needs TLS", ZTErr::ZTSMTP_535);
        return Fail("SendAuthentication()", ZTErr::ZTSMTP_535);
    }
    int32_t reply = SendCommand("AUTH LOGIN\r\n", true);
    if (reply == 250)
        reply = ReadReply();
    if (reply < 0)
        return Fail("SendAuthentication()", m_lastError);
    if (reply != 334)
        return Fail("SendAuthentication()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    for (;;) {
        const std::string challenge = Base64Decode(m_reply.empty() ? std::string() : m_reply.back().second);
        std::string answer;
        if (challenge == "Username:")
            answer = Std(m_userName);
        else if (challenge == "Password:")
            answer = Std(m_password);
        else
            break;
        reply = SendCommand(Base64Lines(answer), false); // never traced
        if (reply < 0)
            return Fail("SendAuthentication()", m_lastError);
        if (reply == 535)
            return Fail("SendAuthentication()", ZTErr::ZTSMTP_535);
        if (reply != 334)
            break;
    }
    if (reply != 235)
        return Fail("SendAuthentication()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    return 0;
}

int32_t ZTSmtp::SendFrom(const ZTSmtpMessage &message) {
    const std::string command = "MAIL FROM: <" + Std(message.sender.address) + ">\r\n";
    int32_t reply = SendCommand(command, true);
    if (reply == 530) {
        const int32_t rc = SendAuthentication();
        if (rc)
            return Fail("SendFrom()", rc);
        reply = SendCommand(command, true);
    }
    if (reply < 0)
        return Fail("SendFrom()", m_lastError);
    if (reply != 250)
        return Fail("SendFrom()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    return 0;
}

int32_t ZTSmtp::SendTo(const ZTSmtpAddress &address) {
    const int32_t reply = SendCommand("RCPT TO: <" + Std(address.address) + ">\r\n", true);
    if (reply < 0)
        return Fail("SendTo()", m_lastError);
    if (reply != 250 && reply != 251)
        return Fail("SendTo()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    return 0;
}

int32_t ZTSmtp::SendData(const ZTSmtpMessage &message) {
    int32_t reply = SendCommand("DATA\r\n", true);
    if (reply == 250)
        reply = ReadReply();
    if (reply < 0)
        return Fail("SendData()", m_lastError);
    if (reply != 354)
        return Fail("SendData()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    int32_t rc = WriteMessage(message);
    if (rc)
        return Fail("SendData()", rc);
    reply = SendCommand("\r\n.\r\n", false);
    if (reply < 0)
        return Fail("SendData()", m_lastError);
    if (reply != 250)
        return Fail("SendData()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    return 0;
}

int32_t ZTSmtp::SendQuitCmd() {
    if (!m_greeted)
        return 0;
    const int32_t reply = SendCommand("QUIT\r\n", true);
    m_greeted = 0;
    if (reply < 0)
        return Fail("SendQuitCmd()", m_lastError);
    if (reply != 221)
        return Fail("SendQuitCmd()", MapReplyCode(reply) ? MapReplyCode(reply) : ZTErr::ZTSMTP_250);
    return 0;
}

int32_t ZTSmtp::SendMail(const ZTString &sender, const ZTString &to, const ZTString &cc, const ZTString &subject,
                         const ZTString &text, const ZTString &contentType, const ZTWStrArr *attachments) {
    ZTMemo memo;
    if (text.GetLength() > 0)
        memo.Append(text);
    return SendMessage(sender, to, memo, cc, subject, contentType, attachments);
}

int32_t ZTSmtp::SendMessage(const ZTString &sender, const ZTString &to, const ZTMemo &bodyText, const ZTString &cc,
                            const ZTString &subject, const ZTString &contentType, const ZTWStrArr *attachments) {
    ZTSmtpMessage message;
    message.subject = subject;
    const std::string senderText = Std(sender);
    const std::vector<bool> outside = OutsideQuotes(senderText);
    size_t comma = 0;
    while (comma < senderText.size() && !(senderText[comma] == ',' && outside[comma]))
        ++comma;
    message.sender = ParseEntry(senderText.substr(0, comma));
    message.to = ParseList(to);
    message.cc = ParseList(cc);
    message.bodies.emplace_back(contentType, ZTString("iso-8859-1"), bodyText, 0);
    if (attachments) {
        for (int32_t i = 0; i < attachments->GetCount(); ++i) {
            ZTSmtpAttachment a;
            a.charset = ZTString("iso-8859-1");
            a.path = attachments->GetAt(i);
            message.attachments.push_back(a);
        }
    }
    return Transmit(message);
}

int32_t ZTSmtp::Transmit(ZTSmtpMessage &message) {
    // A line break in an address or the subject would add header fields or commands of its own.
    bool injected =
        HasLineBreak(message.subject) || HasLineBreak(message.sender.address) || HasLineBreak(message.sender.name);
    for (const auto *list : {&message.to, &message.cc, &message.bcc})
        for (const ZTSmtpAddress &a : *list)
            injected = injected || HasLineBreak(a.address) || HasLineBreak(a.name) ||
                       Std(a.address).find_first_of("<>") != std::string::npos;
    if (injected || Std(message.sender.address).find_first_of("<>") != std::string::npos) {
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->SetErrorText("line break or bracket in an address or the subject", ZTErr::ZTSMTP_501);
        return ZTErr::ZTSMTP_501;
    }
    if (message.sender.address.GetLength() == 0)
        return ZTErr::ZTSMTP_NO_SENDER;
    if (message.to.empty() && message.cc.empty())
        return ZTErr::ZTSMTP_NO_RECIPIENT;
    // A session that never reached TLS (a closing greeting, a failed or no Connect) carries no
    // mail when plain transport is forbidden.
    if (!m_tls && !m_allowPlain)
        return RefusePlain("Transmit()");
    int32_t rc = SendFrom(message);
    if (rc)
        return rc;
    int32_t accepted = 0;
    int32_t refused = 0;
    for (const auto *list : {&message.to, &message.cc, &message.bcc})
        for (const ZTSmtpAddress &a : *list) {
            const int32_t one = SendTo(a);
            if (one == 0)
                ++accepted;
            else if (refused == 0)
                refused = one;
            // A broken connection ends the envelope.
            if (one && !m_socket.IsOpen())
                return one;
        }
    if (accepted == 0)
        return refused;
    rc = SendData(message);
    // Delivered to some only is still a failure the caller must see.
    return rc ? rc : refused;
}

int32_t ZTSmtp::WriteMessage(const ZTSmtpMessage &message) {
    const size_t parts = message.bodies.size() + message.attachments.size();
    std::string boundary, second;
    std::vector<std::pair<std::string, std::string>> head;
    if (parts > 1) {
        boundary = Boundary(0);
        int32_t type = message.multipartType;
        if (type == 0)
            type = message.attachments.empty() ? 2 : 1;
        const char *kind = type == 1 ? "mixed" : type == 3 ? "related" : "alternative";
        head.emplace_back("Content-Type", std::string("multipart/") + kind + ";\r\n\tboundary=\"" + boundary + "\"");
    }
    head.emplace_back("MIME-Version", "1.0");
    if (message.messageId.GetLength() > 0)
        head.emplace_back("Message-ID", "<" + Std(message.messageId) + ">");
    head.emplace_back("X-Priority", "3 (Normal)");
    head.emplace_back("X-MSMail-Priority", "Normal");
    head.emplace_back("X-Mailer", "ZTSmtp Class Mailer by Zent");
    head.emplace_back("Importance", "Normal");
    {
        // The platform clock: a host's virtual clock or a test's pin reaches the header too.
        const auto now = static_cast<std::time_t>(psys::SecondsSince1970());
        std::tm utc{};
        gmtime_r(&now, &utc);
        static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        char date[64];
        std::snprintf(date, sizeof date, "%02d %s %04d %02d:%02d:%02d +0000", utc.tm_mday, kMonths[utc.tm_mon],
                      utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
        head.emplace_back("Date", date);
    }
    const std::string charset = Std(message.headerCharset);
    head.emplace_back("Subject", HeaderText(Std(message.subject), charset));
    head.emplace_back("To", AddressList(message.to, charset));
    head.emplace_back("CC", AddressList(message.cc, charset));
    head.emplace_back("From", AddressText(message.sender, charset));
    for (const auto &field : message.headerFields)
        head.push_back(field);

    std::string out;
    for (auto it = head.rbegin(); it != head.rend(); ++it)
        out += it->first + ": " + it->second + "\r\n";
    if (!boundary.empty()) {
        out += "\r\nThis is a multipart message in MIME format\r\n";
        if (!message.attachments.empty() && message.bodies.size() > 1) {
            second = Boundary(1);
            out +=
                "\r\n--" + boundary + "\r\nContent-Type: multipart/alternative;\r\n\tboundary=\"" + second + "\"\r\n";
        }
    }
    int32_t rc = SendRaw(out);
    if (rc)
        return rc;

    for (const ZTSmtpMessageBody &body : message.bodies) {
        std::string data;
        for (uint16_t i = 0; i < body.text.GetCount(); ++i)
            data += Std(body.text.GetPiece(i));
        int32_t encoding = body.encoding;
        if (encoding == 0)
            encoding = IsSevenBit(data) ? 1 : 4;
        const char *encodingName = encoding == 1 ? "7bit" : encoding == 4 ? "base64" : "8bit";
        std::string partHead;
        if (!boundary.empty())
            partHead += "\r\n--" + (second.empty() ? boundary : second) + "\r\n";
        partHead += "Content-Type: " + Std(body.contentType);
        if (Std(body.contentType).find("text/") != std::string::npos)
            partHead += ";\r\n\tcharset=\"" + Std(body.charset) + "\"";
        partHead += "\r\n";
        partHead += std::string("Content-Transfer-Encoding: ") + encodingName + "\r\n";
        if (body.contentId.GetLength() > 0)
            partHead += "\r\nContent-ID: <" + Std(body.contentId) + ">";
        partHead += "\r\n\r\n";
        rc = SendRaw(partHead);
        if (rc)
            return rc;
        if (encoding == 4) {
            for (size_t at = 0; at < data.size() && rc == 0; at += kBase64Block)
                rc = SendRaw(Base64Lines(data.substr(at, kBase64Block)));
        } else {
            const std::string stuffed = DotStuffed(data, encoding != 1);
            for (size_t at = 0; at < stuffed.size() && rc == 0; at += kMaxPiece)
                rc = SendRaw(stuffed.substr(at, kMaxPiece));
        }
        if (rc)
            return rc;
    }
    if (!second.empty() && (rc = SendRaw("\r\n--" + second + "--\r\n")) != 0)
        return rc;

    for (const ZTSmtpAttachment &a : message.attachments) {
        std::ifstream in(LocalPath(a.path), std::ios::binary);
        if (!in)
            continue; // a file that is not there is left out
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (data.empty())
            continue;
        ZTWString wideName = a.name;
        if (wideName.GetLength() == 0)
            wideName = ZTWPath(a.path, ZTWPath::PLATFORM_PATH_TYPE).GetName();
        std::string name = Std(ZTWideToString(wideName, ZTCodePageMerged));
        // The name stands in a quoted header parameter.
        for (char &c : name)
            if (c == '"' || c == '\r' || c == '\n')
                c = '_';
        std::string partHead;
        if (!boundary.empty())
            partHead += "\r\n--" + boundary + "\r\n";
        partHead += "Content-Type: " +
                    (a.contentType.GetLength() ? Std(a.contentType) : std::string("application/octet-stream"));
        partHead += ";\r\n\tname=\"" + name + "\"\r\n";
        partHead += "Content-Transfer-Encoding: base64\r\n";
        partHead += std::string("Content-Disposition: ") + (a.isInline ? "inline" : "attachment") +
                    ";\r\n\tfilename=\"" + name + "\"";
        if (a.contentId.GetLength() > 0)
            partHead += "\r\nContent-ID: <" + Std(a.contentId) + ">";
        partHead += "\r\n\r\n";
        rc = SendRaw(partHead);
        for (size_t at = 0; at < data.size() && rc == 0; at += kBase64Block)
            rc = SendRaw(Base64Lines(data.substr(at, kBase64Block)));
        if (rc)
            return rc;
    }
    if (!boundary.empty())
        rc = SendRaw("\r\n--" + boundary + "--\r\n");
    return rc;
}
