// The mail client against the stand-in's mail sink: STARTTLS before AUTH LOGIN, the message
// as stored, replies read whole, and every refusal and bad input reported.
#include "base/core/object/ZTErrors.h"
#include "base/net/ZTSocket.h"
#include "platform/sys/Settings.h"
#include "services/net/ZTSmtp.h"
#include "services/net/ZTSmtpAddress.h"
#include "services/net/ZTSmtpMessage.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/TestCertificate.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace smtp_test {

using servicestest::Base64Of;
using servicestest::FromBase64;

namespace fs = std::filesystem;

const char *const kMailUser = "mailer";
const char *const kMailPassword = "s3cret-Pa55";

class Smtp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ASSERT_TRUE(servicestest::MakeTestCertificate(folder.Local("cert.pem"), folder.Local("key.pem")));
        psys::SetSettingOverride("TLS_CA_FILE", folder.Local("cert.pem"));
        fs::create_directories(folder.Local("mail"));
        fs::create_directories(folder.Local("store"));
        ASSERT_TRUE(
            server.Start(folder.Path(),
                         {"--store", folder.Local("store"), "--smtp-dir", folder.Local("mail"), "--smtp-port-file",
                          folder.Local("smtp.port"), "--tls-cert", folder.Local("cert.pem"), "--tls-key",
                          folder.Local("key.pem"), "--smtp-user", std::string(kMailUser) + ":" + kMailPassword},
                         {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        std::ifstream in(folder.Local("smtp.port"));
        ASSERT_TRUE(in >> port);
    }
    void TearDown() override { psys::ClearSettingOverride("TLS_CA_FILE"); }

    void Configure(ZTSmtp &client, bool withUser = true) {
        client.SetPort(static_cast<uint16_t>(port));
        if (withUser) {
            client.SetUserName(ZTString(kMailUser));
            client.SetPassword(ZTString(kMailPassword));
        }
    }
    std::string Mail(int n) { return folder.Read("mail/mail-" + std::to_string(n) + ".eml"); }
    std::string Transcript() { return server.Control("smtp transcript"); }

    testsupport::TempFolder folder{"vesk-smtp"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    int port = 0;
};

std::string Unfolded(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

TEST_F(Smtp, MailGoesUnderTlsWithLoginTextAndAttachments) {
    const std::string binary = servicestest::RandomBytes(3000, 11);
    const std::string attachment = folder.Write("data.bin", binary);
    ZTWStrArr attachments;
    attachments.Add(servicestest::PathOf(attachment).GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    attachments.Add(servicestest::PathOf(folder.Local("missing.txt")).GetPathText(ZTWPath::PLATFORM_PATH_TYPE));

    ZTSmtp client;
    Configure(client);
    ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
    EXPECT_TRUE(client.IsTls());
    EXPECT_EQ(client.SendMail(ZTString("Ed Itor <ed@x.test>"), ZTString("a@x.test, b@x.test"), ZTString(),
                              ZTString("Report 7"), ZTString("line one\n.\nlast"), ZTString("text/plain"),
                              &attachments),
              0)
        << log.All();
    client.Disconnect();

    const std::string mail = Mail(1);
    ASSERT_FALSE(mail.empty());
    const std::string head = "From: \"Ed Itor \" <ed@x.test>\r\nCC: \r\nTo: <a@x.test>,\r\n\t< b@x.test>\r\n"
                             "Subject: Report 7\r\n";
    EXPECT_EQ(mail.rfind(head, 0), 0u) << mail;
    EXPECT_NE(mail.find("Content-Type: multipart/mixed;\r\n\tboundary=\"CSmtpMsgPart123X456_000_"), std::string::npos);
    // The body went out dot-stuffed and the sink took the stuffing off again.
    EXPECT_NE(mail.find("Content-Transfer-Encoding: 7bit\r\n\r\n\r\nline one\r\n.\r\nlast"), std::string::npos) << mail;
    EXPECT_NE(mail.find("filename=\"data.bin\""), std::string::npos);
    EXPECT_NE(Unfolded(mail).find(Base64Of(binary)), std::string::npos);
    EXPECT_EQ(mail.find("missing.txt"), std::string::npos);

    const std::string transcript = Transcript();
    EXPECT_LT(transcript.find("C: STARTTLS"), transcript.find("C: AUTH LOGIN"));
    EXPECT_NE(transcript.find("C: MAIL FROM: <ed@x.test>"), std::string::npos);
    EXPECT_NE(transcript.find("C: QUIT"), std::string::npos);
    for (const std::string &line : log.lines) {
        EXPECT_EQ(line.find(kMailPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(Base64Of(kMailPassword)), std::string::npos) << line;
    }
}

// A line-by-line conversation with the sink as other mail clients hold it, over the system's
// own socket: plain until STARTTLS, then TLS.
class RawSmtp {
public:
    explicit RawSmtp(int port) {
        ok = socket.SetConnection(0, ZTString("127.0.0.1"), static_cast<uint16_t>(port), 10, 0) == 0 &&
             socket.Connect() == 0 && Reply().rfind("220 ", 0) == 0;
    }
    // The last line of the reply to the command.
    std::string Say(const std::string &command) {
        uint32_t sent = 0;
        const std::string line = command + "\r\n";
        if (socket.Send(line.data(), static_cast<uint32_t>(line.size()), sent) != 0)
            return "send failed";
        return Reply();
    }
    std::string Reply() {
        for (;;) {
            const size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                if (line.size() < 4 || line[3] != '-')
                    return line;
                continue;
            }
            char block[512];
            uint32_t got = 0;
            if (socket.Receive(block, sizeof block, got) != 0 || got == 0)
                return "closed";
            buffer.append(block, got);
        }
    }
    bool UnderTls() {
        return Say("EHLO raw.test").rfind("250 ", 0) == 0 && Say("STARTTLS").rfind("220 ", 0) == 0 &&
               socket.StartTls(ZTString("127.0.0.1")) == 0 && Say("EHLO raw.test").rfind("250 ", 0) == 0;
    }

    ZTSocket socket;
    std::string buffer;
    bool ok = false;
};

TEST_F(Smtp, LoginTakesTheUserNameWithTheCommandOrAfterThePrompt) {
    const struct {
        const char *what;
        std::vector<std::string> lines; // the client's lines after EHLO under TLS
        std::vector<std::string> replies;
    } cases[] = {
        {"initial response",
         {"AUTH LOGIN " + Base64Of(kMailUser), Base64Of(kMailPassword)},
         {"334 UGFzc3dvcmQ6", "235 authenticated"}},
        {"two steps",
         {"AUTH LOGIN", Base64Of(kMailUser), Base64Of(kMailPassword)},
         {"334 VXNlcm5hbWU6", "334 UGFzc3dvcmQ6", "235 authenticated"}},
        {"lower case",
         {"auth login " + Base64Of(kMailUser), Base64Of(kMailPassword)},
         {"334 UGFzc3dvcmQ6", "235 authenticated"}},
        {"wrong password",
         {"AUTH LOGIN " + Base64Of(kMailUser), Base64Of("nope")},
         {"334 UGFzc3dvcmQ6", "535 authentication failed"}},
        {"cancelled", {"AUTH LOGIN " + Base64Of(kMailUser), "*"}, {"334 UGFzc3dvcmQ6", "501 authentication cancelled"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        server.Control("clear");
        RawSmtp raw(port);
        ASSERT_TRUE(raw.ok);
        ASSERT_TRUE(raw.UnderTls()) << log.All();
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(raw.Say(c.lines[i]), c.replies[i]) << i;
        // Mail goes only after a login that succeeded.
        const bool in = c.replies.back().rfind("235 ", 0) == 0;
        EXPECT_EQ(raw.Say("MAIL FROM: <ed@x.test>"), in ? "250 sender ok" : "530 authentication required");
        raw.Say("QUIT");
        // Neither the name nor the password reaches the sink's record.
        const std::string transcript = Transcript();
        std::string upper = transcript;
        for (char &ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_NE(upper.find("C: AUTH LOGIN"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find(Base64Of(kMailUser)), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find(Base64Of(kMailPassword)), std::string::npos) << transcript;
    }
}

TEST_F(Smtp, LoginIsRefusedWithoutTlsAndAFinalRefusalIsAFailure) {
    server.Control("smtp set starttls=off");
    ZTSmtp client;
    Configure(client);
    EXPECT_FALSE(client.Connect(ZTString("127.0.0.1")));
    EXPECT_EQ(log.Detail(ZTErr::ZTSMTP_535), "authentication needs TLS");
    EXPECT_EQ(Transcript().find("C: AUTH LOGIN"), std::string::npos);

    // Without a user the mail is tried, and the server's demand for a login ends it.
    ZTSmtp anonymous;
    Configure(anonymous, false);
    ASSERT_TRUE(anonymous.Connect(ZTString("127.0.0.1")));
    EXPECT_NE(anonymous.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                                 ZTString("text/plain"), nullptr),
              0);
    EXPECT_FALSE(fs::exists(folder.Local("mail/mail-1.eml")));
}

TEST_F(Smtp, RefusalsAndBadInputAreReported) {
    const struct {
        const char *set;
        const char *sender;
        const char *to;
        const char *subject;
        int32_t expected;
        bool stored;
    } cases[] = {
        {"reject=b@x.test", "ed@x.test", "a@x.test,b@x.test", "s", ZTErr::ZTSMTP_550, true},
        {"reject=a@x.test", "ed@x.test", "a@x.test", "s", ZTErr::ZTSMTP_550, false},
        {"data=451", "ed@x.test", "a@x.test", "s", ZTErr::ZTSMTP_250, false},
        {"x=1", "ed@x.test", "a@x.test", "s\r\nBcc: eve@x.test", ZTErr::ZTSMTP_501, false},
        {"x=1", "ed@x.test\r\nRCPT TO: <eve@x.test>", "a@x.test", "s", ZTErr::ZTSMTP_501, false},
        {"x=1", "ed@x.test", "<a@x.test\n>", "s", ZTErr::ZTSMTP_501, false},
        {"x=1", "", "a@x.test", "s", ZTErr::ZTSMTP_NO_SENDER, false},
        {"x=1", "ed@x.test", "", "s", ZTErr::ZTSMTP_NO_RECIPIENT, false},
    };
    int stored = 0;
    for (const auto &c : cases) {
        server.Control("clear");
        server.Control(std::string("smtp set ") + c.set);
        ZTSmtp client;
        Configure(client);
        ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
        EXPECT_EQ(client.SendMail(ZTString(c.sender), ZTString(c.to), ZTString(), ZTString(c.subject), ZTString("t"),
                                  ZTString("text/plain"), nullptr),
                  c.expected)
            << c.set << " " << c.to;
        client.Disconnect();
        if (c.stored)
            ++stored;
        EXPECT_EQ(fs::exists(folder.Local("mail/mail-" + std::to_string(stored) + ".eml")), stored > 0);
        EXPECT_FALSE(fs::exists(folder.Local("mail/mail-" + std::to_string(stored + 1) + ".eml"))) << c.set;
        if (c.expected == ZTErr::ZTSMTP_501 || c.expected == ZTErr::ZTSMTP_NO_SENDER ||
            c.expected == ZTErr::ZTSMTP_NO_RECIPIENT) {
            EXPECT_EQ(Transcript().find("MAIL FROM"), std::string::npos) << c.subject;
        }
    }
}

TEST_F(Smtp, RepliesAreReadWholeAndOldServersGetHelo) {
    // The EHLO reply arrives in two pieces; STARTTLS and the login are still found.
    server.Control("smtp set split=1");
    {
        ZTSmtp client;
        Configure(client);
        ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
        EXPECT_TRUE(client.IsTls());
        EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                                  ZTString("text/plain"), nullptr),
                  0);
    }
    server.Control("clear");
    server.Control("smtp set ehlo=502 auth=off");
    {
        ZTSmtp client;
        Configure(client, false);
        ASSERT_TRUE(client.Connect(ZTString("127.0.0.1")));
        EXPECT_FALSE(client.IsTls());
        EXPECT_EQ(log.Count("Error in RET SendCommand(HELLO)"), 1) << log.All();
        EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"),
                                  ZTString(std::string("caf\xe9").c_str()), ZTString("text/plain"), nullptr),
                  0);
    }
    EXPECT_NE(Mail(2).find("Content-Transfer-Encoding: base64\r\n\r\n\r\nY2Fm6Q==\r\n"), std::string::npos) << Mail(2);

    // A server that closes at once: no session, and no QUIT on disconnect.
    server.Control("clear");
    server.Control("smtp set greeting=221");
    {
        ZTSmtp client;
        Configure(client);
        EXPECT_TRUE(client.Connect(ZTString("127.0.0.1")));
        EXPECT_FALSE(client.IsGreeted());
        client.Disconnect();
    }
    server.Control("clear");
    server.Control("smtp set greeting=554");
    ZTSmtp refused;
    Configure(refused);
    EXPECT_FALSE(refused.Connect(ZTString("127.0.0.1")));
    EXPECT_EQ(Transcript().find("QUIT"), std::string::npos);
}

TEST_F(Smtp, QuotedNamesStayOneRecipientAndHeadersCarryTheirCharset) {
    ZTSmtp client;
    Configure(client);
    ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
    // A comma inside a quoted name separates nothing.
    EXPECT_EQ(client.SendMail(ZTString("\"Desk, Proofs\" <ed@x.test>"),
                              ZTString("\"Doe, John \\\"JD\\\"\" <j@x.test>, b@x.test"), ZTString(), ZTString("s"),
                              ZTString("t"), ZTString("text/plain"), nullptr),
              0)
        << log.All();
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find("C: MAIL FROM: <ed@x.test>"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("C: RCPT TO: <j@x.test>"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("C: RCPT TO: < b@x.test>"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("John"), std::string::npos) << transcript;
    const std::string first = Mail(1);
    EXPECT_NE(first.find("To: \"Doe, John \\\"JD\\\"\" <j@x.test>,\r\n"), std::string::npos) << first;
    EXPECT_NE(first.find("From: \"Desk, Proofs\" <ed@x.test>\r\n"), std::string::npos) << first;

    // With a header charset, 8-bit subjects and names go as encoded words of at most 75
    // characters, cut between characters.
    ZTSmtpMessage message;
    message.headerCharset = ZTString("utf-8");
    message.sender.address = ZTString("ed@x.test");
    ZTSmtpAddress to;
    to.name = ZTString("Jos\xc3\xa9 M\xc3\xbcller");
    to.address = ZTString("j@x.test");
    message.to.push_back(to);
    std::string subject;
    for (int i = 0; i < 12; ++i)
        subject += "Gr\xc3\xb6\xc3\x9f"
                   "e \xe2\x82\xac ";
    message.subject = ZTString(subject.c_str());
    message.bodies.emplace_back(ZTString("text/plain"), ZTString("utf-8"), ZTMemo(), 0);
    ASSERT_EQ(client.Transmit(message), 0) << log.All();
    client.Disconnect();
    const std::string mail = Mail(2);
    EXPECT_NE(mail.find("To: =?utf-8?B?" + Base64Of("Jos\xc3\xa9 M\xc3\xbcller") + "?= <j@x.test>"), std::string::npos)
        << mail;
    const size_t start = mail.find("Subject: ");
    ASSERT_NE(start, std::string::npos);
    std::string decoded;
    size_t at = start + 9;
    int words = 0;
    for (;;) {
        ASSERT_EQ(mail.compare(at, 10, "=?utf-8?B?"), 0) << mail.substr(at, 80);
        const size_t close = mail.find("?=", at + 10);
        ASSERT_NE(close, std::string::npos);
        EXPECT_LE(close + 2 - at, 75u);
        std::string word = mail.substr(at + 10, close - at - 10);
        // Each word holds whole characters: its bytes are complete UTF-8 sequences.
        const std::string bytes = FromBase64(word);
        for (size_t i = 0; i < bytes.size();) {
            const auto lead = static_cast<uint8_t>(bytes[i]);
            const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
            ASSERT_NE(n, 0u) << word;
            ASSERT_LE(i + n, bytes.size()) << word;
            i += n;
        }
        decoded += bytes;
        ++words;
        at = close + 2;
        if (mail.compare(at, 3, "\r\n ") != 0)
            break;
        at += 3;
    }
    EXPECT_GT(words, 1);
    EXPECT_EQ(decoded, subject);
}

} // namespace smtp_test
