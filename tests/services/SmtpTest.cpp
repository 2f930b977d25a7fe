// The mail client against the stand-in's mail sink: STARTTLS before AUTH LOGIN, the message
// as stored, replies read whole, and every refusal and bad input reported.
#include "base/core/object/ZTErrors.h"
#include "base/net/ZTSocket.h"
#include "platform/sys/Clock.h"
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

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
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
        // The test makes its own certificate and uses it on both ends: the sink presents it, and
        // TLS_CA_FILE makes the client accept it as its authority. Without the override the
        // handshake would have nothing to check the certificate against.
        ASSERT_TRUE(servicestest::MakeTestCertificate(folder.Local("cert.pem"), folder.Local("key.pem")));
        psys::SetSettingOverride("TLS_CA_FILE", folder.Local("cert.pem"));
        fs::create_directories(folder.Local("mail"));
        fs::create_directories(folder.Local("store"));
        ASSERT_TRUE(
            server.Start(folder.Path(),
                         {"--store", folder.Local("store"), "--smtp-dir", folder.Local("mail"), "--smtp-port-file",
                          folder.Local("smtp.port"), "--tls-cert", folder.Local("cert.pem"), "--tls-key",
                          folder.Local("key.pem"), "--smtp-user", std::string(kMailUser) + ":" + kMailPassword},
                         Env()));
        // The sink's port is not fixed but read from the file it was told to write. This relies on
        // Start returning only once the number is there; an empty file fails the assertion.
        std::ifstream in(folder.Local("smtp.port"));
        ASSERT_TRUE(in >> port);
    }
    void TearDown() override { psys::ClearSettingOverride("TLS_CA_FILE"); }
    // Virtual so that derived fixtures can add variables. SetUp calls it after the object is fully
    // constructed, so the derived version is the one that runs.
    virtual testsupport::Environment Env() const { return {{"VESK_CIPHER_KEY", servicestest::kTestKey}}; }

    // With withUser false the client has no login data and skips authentication, so the sink must
    // run with auth=off if it is to take the mail.
    void Configure(ZTSmtp &client, bool withUser = true) {
        client.SetPort(static_cast<uint16_t>(port));
        if (withUser) {
            client.SetUserName(ZTString(kMailUser));
            client.SetPassword(ZTString(kMailPassword));
        }
    }
    std::string Mail(int n) { return folder.Read("mail/mail-" + std::to_string(n) + ".eml"); }
    std::string Transcript() { return server.Control("smtp transcript"); }
    size_t MailCount() {
        // Counts every entry in the folder, part files included, so a leftover from an unfinished
        // mail shows up here as well.
        const fs::directory_iterator all(folder.Local("mail"));
        return static_cast<size_t>(std::distance(fs::begin(all), fs::end(all)));
    }

    testsupport::TempFolder folder{"vesk-smtp"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    int port = 0;
};

// Base64 in a mail is broken into lines; with the line ends removed, an encoded attachment can be
// searched for as one piece.
std::string Unfolded(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

TEST_F(Smtp, MailGoesUnderTlsWithLoginTextAndAttachments) {
    // 3,000 bytes are a multiple of three, so their Base64 form is 4,000 characters without
    // padding.
    const std::string binary = servicestest::RandomBytes(3000, 11);
    const std::string attachment = folder.Write("data.bin", binary);
    ZTWStrArr attachments;
    attachments.Add(servicestest::PathOf(attachment).GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    // This file does not exist. It is left out of the mail while SendMail still returns 0, and
    // further down its name must not appear in the stored text.
    attachments.Add(servicestest::PathOf(folder.Local("missing.txt")).GetPathText(ZTWPath::PLATFORM_PATH_TYPE));

    ZTSmtp client;
    Configure(client);
    ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
    EXPECT_TRUE(client.IsTls());
    // The date comes from the platform clock, pinned here (2027-01-15 08:00:00 UTC).
    psys::SetWallClockOverride(1800000000, 0);
    EXPECT_EQ(client.SendMail(ZTString("Ed Itor <ed@x.test>"), ZTString("a@x.test, b@x.test"), ZTString(),
                              ZTString("Report 7"), ZTString("line one\n.\nlast"), ZTString("text/plain"),
                              &attachments),
              0)
        << log.All();
    psys::ClearWallClockOverride();
    // Disconnecting sends the QUIT that the transcript is searched for below, so it has to come
    // before the transcript is read.
    client.Disconnect();

    const std::string mail = Mail(1);
    ASSERT_FALSE(mail.empty());
    const std::string head = "From: \"Ed Itor \" <ed@x.test>\r\nCC: \r\nTo: <a@x.test>,\r\n\t< b@x.test>\r\n"
                             "Subject: Report 7\r\n";
    // rfind with position 0 looks at the start of the text only, so a result of 0 means "begins
    // with". The same idiom tests the reply codes throughout.
    EXPECT_EQ(mail.rfind(head, 0), 0u) << mail;
    EXPECT_NE(mail.find("Content-Type: multipart/mixed;\r\n\tboundary=\"CSmtpMsgPart123X456_000_"), std::string::npos);
    // The body went out dot-stuffed and the sink took the stuffing off again.
    EXPECT_NE(mail.find("Content-Transfer-Encoding: 7bit\r\n\r\n\r\nline one\r\n.\r\nlast"), std::string::npos) << mail;
    EXPECT_NE(mail.find("\r\nDate: 15 Jan 2027 08:00:00 +0000\r\n"), std::string::npos) << mail;
    EXPECT_NE(mail.find("filename=\"data.bin\""), std::string::npos);
    EXPECT_NE(Unfolded(mail).find(Base64Of(binary)), std::string::npos);
    EXPECT_EQ(mail.find("missing.txt"), std::string::npos);

    const std::string transcript = Transcript();
    EXPECT_LT(transcript.find("C: STARTTLS"), transcript.find("C: AUTH LOGIN"));
    EXPECT_NE(transcript.find("C: MAIL FROM: <ed@x.test>"), std::string::npos);
    EXPECT_NE(transcript.find("C: QUIT"), std::string::npos);
    // The password must not show up in the client's own log, neither as typed nor in the Base64
    // form in which AUTH LOGIN sends it.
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
        // The object is usable only if the sink greets with 220. The greeting is read here, so the
        // first Say gets the answer to its own command.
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
        // A read may bring part of a line or several lines, so bytes stay in the buffer until a
        // line end is found and the rest waits for the next call. A hyphen as fourth character
        // marks a line with more to follow: of "250-SIZE" and "250 OK" only the second is
        // returned.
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
            // The word returned here has no reply code, so each caller's comparison with a code
            // fails and no caller needs a separate error path.
            if (socket.Receive(block, sizeof block, got) != 0 || got == 0)
                return "closed";
            buffer.append(block, got);
        }
    }
    bool UnderTls() {
        // EHLO goes out twice because SMTP starts afresh after STARTTLS, and what was said in the
        // clear no longer counts. The chain stops at the first step that fails, so no handshake is
        // tried without a 220.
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
        // Each line sent has its expected reply at the same index, so both lists must have the
        // same length.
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
        // Empties the transcript, so that the checks at the end of the round see this conversation
        // only.
        server.Control("clear");
        RawSmtp raw(port);
        ASSERT_TRUE(raw.ok);
        ASSERT_TRUE(raw.UnderTls()) << log.All();
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(raw.Say(c.lines[i]), c.replies[i]) << i;
        // Mail goes only after a login that succeeded.
        const bool in = c.replies.back().rfind("235 ", 0) == 0;
        // The last expected reply decides what must follow: after 235 the sink takes the sender,
        // after 535 or 501 it asks for authentication.
        EXPECT_EQ(raw.Say("MAIL FROM: <ed@x.test>"), in ? "250 sender ok" : "530 authentication required");
        raw.Say("QUIT");
        // Neither the name nor the password reaches the sink's record.
        const std::string transcript = Transcript();
        // The command is looked for in an upper-case copy, since one case types it in lower case.
        // The login texts are searched in the original, because Base64 depends on case.
        std::string upper = transcript;
        for (char &ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_NE(upper.find("C: AUTH LOGIN"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find(Base64Of(kMailUser)), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find(Base64Of(kMailPassword)), std::string::npos) << transcript;
    }
}

TEST_F(Smtp, LoginIsRefusedWithoutTlsAndAFinalRefusalIsAFailure) {
    // With STARTTLS switched off the client has a login but no protected channel. It must give up
    // before AUTH LOGIN, and Connect reports the failure.
    server.Control("smtp set starttls=off");
    ZTSmtp client;
    Configure(client);
    EXPECT_FALSE(client.Connect(ZTString("127.0.0.1")));
    EXPECT_EQ(log.Detail(ZTErr::ZTSMTP_535), "authentication needs TLS");
    EXPECT_EQ(Transcript().find("C: AUTH LOGIN"), std::string::npos);

    // Without a user the mail is tried, and the server's demand for a login ends it.
    ZTSmtp anonymous;
    // This client has no login to protect, so Connect succeeds in the clear. The refusal comes
    // only at SendMail, which must return an error, and no mail may be stored.
    Configure(anonymous, false);
    ASSERT_TRUE(anonymous.Connect(ZTString("127.0.0.1")));
    EXPECT_NE(anonymous.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                                 ZTString("text/plain"), nullptr),
              0);
    EXPECT_FALSE(fs::exists(folder.Local("mail/mail-1.eml")));
}

TEST_F(Smtp, RefusalsAndBadInputAreReported) {
    const struct {
        // Words passed to "smtp set" before the connection is made; they choose what the sink
        // refuses.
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
    // Number of the newest mail expected in the folder. Only the first case raises it, so from
    // then on mail-1.eml must exist and mail-2.eml must not, right through the remaining cases.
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
        // These three codes stand for input the client rejects by itself. A line break in the
        // subject, sender or recipient would begin a new header or command, so nothing of the mail
        // may be sent, not even MAIL FROM.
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
        // A client that took the first piece for the whole reply would miss the extensions in the
        // second and fail here, since it has a login and needs TLS for it.
        ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
        EXPECT_TRUE(client.IsTls());
        EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                                  ZTString("text/plain"), nullptr),
                  0);
    }
    server.Control("clear");
    // The sink refuses EHLO as an old server would, so the client has to fall back to HELO. That
    // offers no STARTTLS, hence no TLS below, and auth=off lets the mail through without a login.
    server.Control("smtp set ehlo=502 auth=off");
    {
        ZTSmtp client;
        Configure(client, false);
        ASSERT_TRUE(client.Connect(ZTString("127.0.0.1")));
        EXPECT_FALSE(client.IsTls());
        EXPECT_EQ(log.Count("Error in RET SendCommand(HELLO)"), 1) << log.All();
        // The byte E9 lies outside 7-bit text, so the body goes out as Base64 and not as 7bit: the
        // four bytes 63 61 66 E9 become "Y2Fm6Q==".
        EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"),
                                  ZTString(std::string("caf\xe9").c_str()), ZTString("text/plain"), nullptr),
                  0);
    }
    // This is the second mail of the test; the clear in between has not set the numbering back.
    EXPECT_NE(Mail(2).find("Content-Transfer-Encoding: base64\r\n\r\n\r\nY2Fm6Q==\r\n"), std::string::npos) << Mail(2);

    // A server that closes at once: no session, and no QUIT on disconnect.
    server.Control("clear");
    server.Control("smtp set greeting=221");
    {
        ZTSmtp client;
        Configure(client);
        EXPECT_TRUE(client.Connect(ZTString("127.0.0.1")));
        // With a 221 greeting Connect returns true but the session is not greeted, so callers have
        // to tell the two apart. A 554 greeting, further down, makes Connect itself fail.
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

TEST_F(Smtp, AReplyWithoutEndIsRefused) {
    // 100,000 lines of EHLO reply, about 2 MB: the client gives up after 64 KiB instead of
    // taking (and logging) them all.
    server.Control("smtp set ehlo-lines=100000");
    ZTSmtp client;
    Configure(client);
    EXPECT_FALSE(client.Connect(ZTString("127.0.0.1")));
    // The oversized reply counts as a network error. The log checks below show that its lines were
    // dropped and not traced one by one.
    EXPECT_EQ(client.GetLastError(), ZTErr::ZTNET_ERROR);
    EXPECT_EQ(log.Count("X-FILLER"), 0);
    EXPECT_LT(log.lines.size(), 20u);
}

TEST_F(Smtp, PlainForbiddenSendsNothingWhenTlsCannotStart) {
    const struct {
        // Four ways in which TLS fails to come about: EHLO refused, STARTTLS not offered, refused
        // with 454, or broken off on the way.
        const char *set;
        int32_t expected; // 0: any failure
    } cases[] = {
        {"ehlo=502", ZTErr::ZTSMTP_503},
        {"starttls=off", ZTErr::ZTSMTP_503},
        {"starttls=454", 0},
        {"starttls=break", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        server.Control("clear");
        // The sink would take a mail without login: only the client can keep it back.
        server.Control(std::string("smtp set auth=off ") + c.set);
        // The recorder runs through the whole test, so its lines are dropped here for the count of
        // "MAIL FROM" to cover this case alone.
        log.ClearLines();
        const size_t mails = MailCount();
        ZTSmtp client;
        Configure(client, false);
        // Forbids going on without TLS. The client has no login either, so it is this switch, and
        // not the rule that a login needs TLS, that has to stop it.
        client.SetAllowPlain(0);
        EXPECT_FALSE(client.Connect(ZTString("127.0.0.1"))) << log.All();
        EXPECT_FALSE(client.IsTls());
        if (c.expected)
            EXPECT_EQ(client.GetLastError(), c.expected);
        else
            EXPECT_NE(client.GetLastError(), 0);
        // The caller gets the failure and still holds the mail.
        EXPECT_NE(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                                  ZTString("text/plain"), nullptr),
                  0);
        client.Disconnect();
        const std::string transcript = Transcript();
        // EHLO and STARTTLS are missing from the list because they may be sent in the clear. HELO
        // is on it: when plain is forbidden, a refused EHLO must not lead to the fallback.
        for (const char *command : {"C: HELO", "C: MAIL FROM", "C: RCPT TO", "C: DATA"})
            EXPECT_EQ(transcript.find(command), std::string::npos) << transcript;
        // The transcript shows only what the sink received; the client's own log also rules out a
        // command that was sent but never arrived.
        EXPECT_EQ(log.Count("MAIL FROM"), 0) << log.All();
        EXPECT_EQ(MailCount(), mails);
    }

    // A greeting of 221 leaves an open session that was never greeted: no mail goes through it.
    server.Control("clear");
    server.Control("smtp set greeting=221");
    log.ClearLines();
    ZTSmtp client;
    Configure(client, false);
    client.SetAllowPlain(0);
    EXPECT_TRUE(client.Connect(ZTString("127.0.0.1")));
    // Connect has returned true here, so SendMail must check the session itself and refuse before
    // the first command.
    EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                              ZTString("text/plain"), nullptr),
              ZTErr::ZTSMTP_503);
    EXPECT_EQ(log.Count("MAIL FROM"), 0) << log.All();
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
    // The envelope carries addresses only. The quoted name, with its comma and its escaped quotes,
    // belongs in the header and must not reach the transcript.
    EXPECT_NE(transcript.find("C: RCPT TO: <j@x.test>"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("C: RCPT TO: < b@x.test>"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("John"), std::string::npos) << transcript;
    const std::string first = Mail(1);
    EXPECT_NE(first.find("To: \"Doe, John \\\"JD\\\"\" <j@x.test>,\r\n"), std::string::npos) << first;
    EXPECT_NE(first.find("From: \"Desk, Proofs\" <ed@x.test>\r\n"), std::string::npos) << first;

    // With a header charset, 8-bit subjects and names go as encoded words of at most 75
    // characters, cut between characters.
    ZTSmtpMessage message;
    // The message is put together by hand and given to Transmit, since the SendMail calls here
    // have no argument for a header charset.
    message.headerCharset = ZTString("utf-8");
    message.sender.address = ZTString("ed@x.test");
    ZTSmtpAddress to;
    to.name = ZTString("Jos\xc3\xa9 M\xc3\xbcller");
    to.address = ZTString("j@x.test");
    message.to.push_back(to);
    std::string subject;
    // Each round adds 12 bytes, 144 in all. The literal is cut after \x9f because the "e" that
    // follows would otherwise be read as a further hex digit. A word of 75 characters has 12 for
    // its frame and room for 60 of Base64, or 45 bytes, so the subject needs at least four words.
    for (int i = 0; i < 12; ++i)
        subject += "Gr\xc3\xb6\xc3\x9f"
                   "e \xe2\x82\xac ";
    message.subject = ZTString(subject.c_str());
    message.bodies.emplace_back(ZTString("text/plain"), ZTString("utf-8"), ZTMemo(), 0);
    ASSERT_EQ(client.Transmit(message), 0) << log.All();
    client.Disconnect();
    const std::string mail = Mail(2);
    // The name is 13 bytes, 20 characters in Base64, and so fits into a single encoded word of 32.
    EXPECT_NE(mail.find("To: =?utf-8?B?" + Base64Of("Jos\xc3\xa9 M\xc3\xbcller") + "?= <j@x.test>"), std::string::npos)
        << mail;
    const size_t start = mail.find("Subject: ");
    ASSERT_NE(start, std::string::npos);
    std::string decoded;
    // Nine is the length of "Subject: ", so the position now stands on the first encoded word.
    // Each round takes one word and moves on to the next.
    size_t at = start + 9;
    int words = 0;
    for (;;) {
        ASSERT_EQ(mail.compare(at, 10, "=?utf-8?B?"), 0) << mail.substr(at, 80);
        // The search starts behind the ten characters of the opening. The question mark is no
        // Base64 character, so the first "?=" found is the end of this word.
        const size_t close = mail.find("?=", at + 10);
        ASSERT_NE(close, std::string::npos);
        EXPECT_LE(close + 2 - at, 75u);
        std::string word = mail.substr(at + 10, close - at - 10);
        // Each word holds whole characters: its bytes are complete UTF-8 sequences.
        const std::string bytes = FromBase64(word);
        for (size_t i = 0; i < bytes.size();) {
            const auto lead = static_cast<uint8_t>(bytes[i]);
            // The lead byte gives the length of the character: E2, the first byte of the euro
            // sign, means 3. A byte from 80 to BF only continues a character and gives 0, so a
            // word that begins in the middle of one fails.
            const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
            ASSERT_NE(n, 0u) << word;
            ASSERT_LE(i + n, bytes.size()) << word;
            i += n;
        }
        decoded += bytes;
        ++words;
        at = close + 2;
        // A line break and a blank mean that another word follows; anything else ends the header.
        // This folding is no part of the text, so the decoded words simply joined must give the
        // subject again.
        if (mail.compare(at, 3, "\r\n ") != 0)
            break;
        at += 3;
    }
    EXPECT_GT(words, 1);
    EXPECT_EQ(decoded, subject);
}

// A client that speaks to the sink byte by byte over a plain socket; every read is guarded, so a
// sink that never answers or never closes fails the test instead of hanging it.
class SlowClient {
public:
    explicit SlowClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        // Ten seconds for each receive. When they run out, recv returns an error, which Line
        // passes on as an empty string.
        timeval guard{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~SlowClient() { Close(); }
    // The object owns its descriptor and closes it in the destructor; a copy would close the same
    // number a second time.
    SlowClient(const SlowClient &) = delete;
    SlowClient &operator=(const SlowClient &) = delete;

    bool Connected() const { return connected_; }
    void Close() {
        // The descriptor is set to -1 after closing, so a test can call Close early and the
        // destructor then does nothing.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool Send(const std::string &data) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test program. A send that takes only part of the data counts as failed.
        return ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
    }
    // The next reply line (the last of a multi-line reply); empty when the sink closed or the
    // guard ran out.
    std::string Line() {
        for (;;) {
            const size_t end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                const std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                if (line.size() >= 4 && line[3] == '-')
                    continue;
                return line;
            }
            char block[4096];
            const ssize_t n = ::recv(fd_, block, sizeof block, 0);
            if (n <= 0)
                return std::string();
            buffer_.append(block, static_cast<size_t>(n));
        }
    }
    // Whether the sink has closed the connection within waitMs (what it sent before is read away).
    bool SinkClosed(int waitMs) {
        pollfd p{fd_, POLLIN, 0};
        // A poll that times out means the connection is still open. One that returns may mean
        // data, an end or an error, and only the reads below can tell which.
        if (::poll(&p, 1, waitMs) <= 0)
            return false;
        char block[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, block, sizeof block, MSG_DONTWAIT);
            if (n > 0)
                continue;
            // Zero is an orderly close, and a reset counts as closed too. If there is just nothing
            // more to read, recv fails with another error and the connection is taken as open.
            return n == 0 || errno == ECONNRESET;
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

// The sink with short time-outs: a second for a command line, a TLS handshake or the data of a
// mail (long enough for a loaded machine to answer, far shorter than the trickles below).
class SmtpTimeouts : public Smtp {
protected:
    testsupport::Environment Env() const override {
        // Starts from the base environment, because the sink still needs its cipher key, and adds
        // the limits to it.
        testsupport::Environment env = Smtp::Env();
        env.emplace_back("VESK_STANDIN_SMTP_IDLE_TIMEOUT_MS", "1000");
        env.emplace_back("VESK_STANDIN_SMTP_REQUEST_TIMEOUT_MS", "1000");
        return env;
    }
};

class SmtpCap : public Smtp {
protected:
    testsupport::Environment Env() const override {
        testsupport::Environment env = Smtp::Env();
        // Two places are few enough for a test to fill them with two idle clients and be turned
        // away with the third.
        env.emplace_back("VESK_STANDIN_SMTP_MAX_CONNECTIONS", "2");
        return env;
    }
};

TEST_F(SmtpTimeouts, SilentSlowAndStallingClientsAreCutOff) {
    // Without this the sink would ask for a login, and the case that stalls inside the mail data
    // could never get as far as DATA.
    server.Control("smtp set auth=off");
    const struct {
        const char *what;
        std::vector<std::string> dialogue; // lines sent, each answered, before the stall
        // The handshake text is built with explicit lengths, since its zero bytes would end an
        // ordinary C string: six bytes of head, then 200 zeros.
        std::string trickle;               // then sent one byte every 50 ms; empty: nothing
    } cases[] = {
        {"silent", {}, ""},
        {"command trickling in", {"EHLO slow.test"}, "NOOP " + std::string(100, 'n')},
        {"handshake never begun", {"EHLO slow.test", "STARTTLS"}, ""},
        // The head of a TLS record of 512 bytes, then its bytes one by one.
        {"handshake trickling in",
         {"EHLO slow.test", "STARTTLS"},
         std::string("\x16\x03\x01\x02\x00\x01", 6) + std::string(200, '\0')},
        {"mail data trickling in",
         {"EHLO slow.test", "MAIL FROM: <ed@x.test>", "RCPT TO: <a@x.test>", "DATA"},
         std::string(200, 'x') + "\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SlowClient client(port);
        ASSERT_TRUE(client.Connected());
        ASSERT_EQ(client.Line().substr(0, 4), "220 ");
        for (const std::string &line : c.dialogue) {
            ASSERT_TRUE(client.Send(line + "\r\n"));
            EXPECT_FALSE(client.Line().empty()) << line;
        }
        bool closed = false;
        // A silent client waits up to ten seconds for a limit of one. The trickles are 105, 206
        // and 202 bytes; at 50 ms each they would take about 5 to 10 seconds, so only a limit on
        // the whole step, not on the single read, can end them in time.
        if (c.trickle.empty()) {
            closed = client.SinkClosed(10000);
        } else {
            // Each byte well inside the time for one read, the whole far beyond the limit.
            for (size_t i = 0; i < c.trickle.size() && !closed; ++i)
                closed = !client.Send(c.trickle.substr(i, 1)) || client.SinkClosed(50);
        }
        EXPECT_TRUE(closed);
    }
    // The mail whose data broke off must not be stored, not even in part.
    EXPECT_EQ(MailCount(), 0u);
}

TEST_F(SmtpCap, ConnectionsBeyondTheCapAreTurnedAway) {
    SlowClient first(port);
    SlowClient second(port);
    // Both greetings are awaited before the third client connects. Only then is it certain that
    // the sink has given away its two places.
    for (SlowClient *c : {&first, &second}) {
        ASSERT_TRUE(c->Connected());
        ASSERT_EQ(c->Line().substr(0, 4), "220 ");
    }
    SlowClient third(port);
    ASSERT_TRUE(third.Connected());
    EXPECT_EQ(third.Line().substr(0, 4), "421 ");
    EXPECT_TRUE(third.SinkClosed(10000));

    // A place freed is a place for the next client, once the sink has seen the close.
    first.Close();
    bool served = false;
    // The sink notices the close in its own time, so the test tries up to 200 times with 20 ms
    // between. A refused client is destroyed at the end of its round and holds no place, while the
    // second one stays connected throughout.
    for (int i = 0; i < 200 && !served; ++i) {
        SlowClient next(port);
        served = next.Line().substr(0, 4) == "220 ";
        if (!served)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(served);
}

TEST_F(Smtp, TranscriptKeepsTheNewestLinesWithinItsBounds) {
    // 1,500 long commands: more lines and more bytes than the transcript holds.
    SlowClient client(port);
    ASSERT_TRUE(client.Connected());
    ASSERT_EQ(client.Line().substr(0, 4), "220 ");
    std::string commands;
    // Each command is a little over 2,000 bytes, about 3 MB together. All are sent before the
    // first reply is read.
    for (int i = 0; i < 1500; ++i)
        commands += "NOOP " + std::to_string(i) + " " + std::string(2000, 'n') + "\r\n";
    ASSERT_TRUE(client.Send(commands));
    for (int i = 0; i < 1500; ++i)
        ASSERT_FALSE(client.Line().empty()) << i;

    // By now every command has been answered, so the transcript is complete up to the last one.
    const std::string transcript = Transcript();
    std::istringstream lines(transcript);
    size_t count = 0, bytes = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        bytes += line.size();
        // The commands are more than three times as long as this, so the sink has to shorten the
        // lines it records.
        EXPECT_LE(line.size(), 600u);
    }
    EXPECT_LE(count, 1001u);
    EXPECT_LE(bytes, 257u * 1024u);
    // The newest are kept, the oldest went.
    EXPECT_NE(transcript.find("C: NOOP 1499 nnn"), std::string::npos);
    // The search begins at the last command, so that the answer to an earlier one cannot pass for
    // its own.
    EXPECT_NE(transcript.find("S: 500 unknown command\n", transcript.find("C: NOOP 1499 ")), std::string::npos);
    // The "C: " in front and the blank behind tie the match to number 0; "NOOP 10 " does not
    // contain it.
    EXPECT_EQ(transcript.find("C: NOOP 0 "), std::string::npos);
}

// Logs in under TLS and opens a mail to one recipient; true when the sink is ready for its data.
bool OpenMail(RawSmtp &raw) {
    // SMTP prescribes this order, and each step runs only if the one before got its expected code.
    // After the 354 the sink reads everything as mail text until a line with a single dot.
    return raw.ok && raw.UnderTls() && raw.Say("AUTH LOGIN " + Base64Of(kMailUser)).rfind("334 ", 0) == 0 &&
           raw.Say(Base64Of(kMailPassword)).rfind("235 ", 0) == 0 &&
           raw.Say("MAIL FROM: <ed@x.test>").rfind("250 ", 0) == 0 &&
           raw.Say("RCPT TO: <a@x.test>").rfind("250 ", 0) == 0 && raw.Say("DATA").rfind("354 ", 0) == 0;
}

bool SendAll(RawSmtp &raw, const std::string &data) {
    size_t done = 0;
    while (done < data.size()) {
        uint32_t sent = 0;
        // Sends at most 64 KiB at a time and goes on from what the socket really took. A send that
        // reports success but no bytes ends the loop, which would otherwise never finish.
        const uint32_t chunk = static_cast<uint32_t>(std::min<size_t>(data.size() - done, 65536));
        if (raw.socket.Send(data.data() + done, chunk, sent) != 0 || sent == 0)
            return false;
        done += sent;
    }
    return true;
}

std::vector<std::string> FilesIn(const std::string &dir) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting lets the result be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Smtp, AMebibyteOfEmptyLinesIsTakenWhole) {
    // The shortest lines there are, bare line ends, and as many of them as fit in a mebibyte.
    const size_t kLines = size_t(1) << 20;
    RawSmtp raw(port);
    ASSERT_TRUE(OpenMail(raw)) << log.All();
    // The mail is 1,048,576 single line feeds, followed by the dot line that ends the data.
    ASSERT_TRUE(SendAll(raw, std::string(kLines, '\n') + ".\r\n"));
    EXPECT_EQ(raw.Reply(), "250 queued as 1");
    EXPECT_EQ(raw.Say("QUIT"), "221 bye");

    const std::string mail = Mail(1);
    // Every bare line feed is stored as a carriage return and a line feed, so the file is twice as
    // long: 2,097,152 bytes. The checks below rule out other characters and doubled carriage
    // returns.
    ASSERT_EQ(mail.size(), 2 * kLines);
    EXPECT_EQ(mail.find_first_not_of("\r\n"), std::string::npos);
    EXPECT_EQ(mail.find("\r\r"), std::string::npos);
    EXPECT_EQ(FilesIn(folder.Local("mail")), std::vector<std::string>{"mail-1.eml"});
}

TEST_F(Smtp, AMailThatCannotBeStoredIsRefusedAndLeavesNothing) {
    // Each case spoils one step of storing: writing the temporary file, renaming it, opening it.
    const struct {
        const char *what;
        // Runs just before the client connects. The planted names rest on the sink's numbering:
        // the first mail is written through incoming-1.part, and the second would become
        // mail-2.eml.
        std::function<void()> spoil;
    } cases[] = {
        {"disk full", [&] { fs::create_symlink("/dev/full", folder.Local("mail/incoming-1.part")); }},
        {"name taken by a folder", [&] { fs::create_directories(folder.Local("mail/mail-2.eml/inside")); }},
        {"folder gone", [&] { fs::remove_all(folder.Local("mail")); }},
    };
    std::string body;
    // 800 lines of 71 characters, 56,800 bytes in all. The lines are short, so none runs into a
    // limit on line length.
    for (int i = 0; i < 800; ++i)
        body += std::string(70, 't') + "\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        ZTSmtp client;
        Configure(client);
        ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
        // The sink answers the finished data with 451, and the client reports that under the same
        // code as the data=451 case above.
        EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"),
                                  ZTString(body.c_str()), ZTString("text/plain"), nullptr),
                  ZTErr::ZTSMTP_250);
        client.Disconnect();
        EXPECT_NE(Transcript().find("S: 451 mail could not be stored"), std::string::npos);
        // The third case removes the folder itself, and listing a missing one would throw. In the
        // other two only the planted mail-2.eml may remain, so the link to /dev/full must be gone
        // as well.
        if (fs::exists(folder.Local("mail"))) {
            for (const std::string &name : FilesIn(folder.Local("mail")))
                EXPECT_EQ(name, "mail-2.eml") << "a mail or a part left behind";
        }
    }

    // Once the folder is back, mail is stored again, under a number not used before.
    fs::create_directories(folder.Local("mail"));
    ZTSmtp client;
    Configure(client);
    ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << log.All();
    EXPECT_EQ(client.SendMail(ZTString("ed@x.test"), ZTString("a@x.test"), ZTString(), ZTString("s"), ZTString("t"),
                              ZTString("text/plain"), nullptr),
              0)
        << log.All();
    client.Disconnect();
    // The three failed mails used up the numbers 1 to 3, so this one is the fourth. The planted
    // folder went when the third case removed everything.
    EXPECT_EQ(FilesIn(folder.Local("mail")), std::vector<std::string>{"mail-4.eml"});
    EXPECT_NE(Mail(4).find("Subject: s\r\n"), std::string::npos);
}

// The port a client connects to unless told otherwise comes from the platform setting SMTP_PORT;
// without a usable number it is the standard 25.
TEST_F(Smtp, TheDefaultPortComesFromThePlatformSetting) {
    // Empty, zero, above the highest port 65535, and a number with a letter behind it: a text that
    // is only partly a number is not cut down to its valid start.
    for (const char *text : {"", "0", "70000", "25x"}) {
        psys::SetSettingOverride("SMTP_PORT", text);
        EXPECT_EQ(ZTSmtp::DefaultPort(), 25) << text;
    }
    psys::SetSettingOverride("SMTP_PORT", std::to_string(port));
    EXPECT_EQ(ZTSmtp::DefaultPort(), port);
    // Configure is not used here, because it sets the port itself and would hide the default under
    // test.
    ZTSmtp client;
    client.SetUserName(ZTString(kMailUser));
    client.SetPassword(ZTString(kMailPassword));
    ASSERT_TRUE(client.Connect(ZTString("127.0.0.1"))) << client.GetLastError();
    EXPECT_EQ(client.SendMail(ZTString("a@example.org"), ZTString("b@example.org"), ZTString(), ZTString("s"),
                              ZTString("text"), ZTString("text/plain"), nullptr),
              0);
    client.Disconnect();
    psys::ClearSettingOverride("SMTP_PORT");
    // The mail has arrived in this sink's folder, which shows that Connect really used the port
    // from the setting.
    EXPECT_EQ(MailCount(), 1u);
}

} // namespace smtp_test
