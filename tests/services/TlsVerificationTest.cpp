// Every client of the services checks the server's certificate: a loopback server with a
// self-signed certificate is refused by default, and accepted only when the test setting turns
// the check off for loopback or when its certificate is given as a trusted CA file.
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"
#include "services/net/ZTSmtp.h"
#include "services/soap/ZTSoapClient.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/services/StandinServer.h"
#include "tests/services/TestCertificate.h"
#include "tests/services/TlsLoopbackServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tls_verification_test {

// Runs the file-server, SOAP and mail clients against a TLS server that presents a self-signed
// certificate, and takes each of them through the same table of trust modes. Apply turns a mode
// into setting overrides before the client is built; the client then connects, and its result is
// compared with the mode's expected outcome. For the two HTTP clients the request lines kept by
// the loopback server tell whether anything was sent after the handshake. Overrides outlast a
// mode, so Apply clears them before setting its own and TearDown removes the last ones.
enum class Trust { None, TestSetting, CaFile };

struct Mode {
    const char *name;
    Trust trust;
    bool accepted;
};

// All three tests loop over this table, so a mode added here must hold for the mail client as well
// as for the two HTTP clients.
const Mode kModes[] = {
    {"default", Trust::None, false},
    {"verification off for loopback", Trust::TestSetting, true},
    {"certificate as trusted CA file", Trust::CaFile, true},
};

// The version reply of the file server: a prolog without info text, then "3.0".
std::string VersionAnswer() {
    // The 23 bytes are a fixed head of 22 and the zero that ends an empty info text. Byte 0
    // carries that length, so the version text starts at index 23.
    std::string body(23, '\0');
    body[0] = 23;
    body[2] = 1;
    // The ending zero is added by hand, which makes the body 23 + 4 = 27 bytes; Content-Length is
    // taken from it afterwards.
    body += std::string("3.0") + '\0';
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class TlsVerification : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        // The same cert.pem is presented by the server and, in the CaFile mode, named as the
        // trusted authority; that match is what lets a self-signed certificate pass.
        ASSERT_TRUE(servicestest::MakeTestCertificate(folder.Local("cert.pem"), folder.Local("key.pem")));
    }
    void TearDown() override {
        for (const char *name : {"TLS_CA_FILE", "TLS_NO_VERIFY", "CIPHER_KEY"})
            psys::ClearSettingOverride(name);
    }

    // Trust::None has no branch: it is the state after both overrides are cleared. Without the
    // clearing, TLS_NO_VERIFY from the second mode would still be set in the third and hide
    // whether the CA file works.
    void Apply(Trust trust) {
        psys::ClearSettingOverride("TLS_CA_FILE");
        psys::ClearSettingOverride("TLS_NO_VERIFY");
        if (trust == Trust::TestSetting)
            psys::SetSettingOverride("TLS_NO_VERIFY", "1");
        else if (trust == Trust::CaFile)
            psys::SetSettingOverride("TLS_CA_FILE", folder.Local("cert.pem"));
    }

    std::string Cert() { return folder.Local("cert.pem"); }
    std::string Key() { return folder.Local("key.pem"); }

    testsupport::TempFolder folder{"vesk-tls"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
};

TEST_F(TlsVerification, FileServerClient) {
    psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        Apply(mode.trust);
        // A new server for each mode starts with an empty list of request lines, so the counts
        // below belong to this mode alone.
        servicestest::TlsLoopbackServer server(Cert(), Key(), VersionAnswer());
        // The port stays 0 when a step of the server's constructor fails, such as loading the key
        // or binding the socket.
        ASSERT_GT(server.Port(), 0);
        FileManager owner;
        VeskVfsHttpAccess access(&owner);
        FileManagerParam param;
        param.hostUrl = ZTString(("https://localhost:" + std::to_string(server.Port()) + "/servlet/vfs").c_str());
        param.timeout = 5;
        const int32_t rc = access.Initialize(param);
        if (mode.accepted) {
            EXPECT_EQ(rc, 0) << log.All();
            ASSERT_EQ(server.RequestLines().size(), 1u);
            // rfind with position 0 is a prefix test; what follows "?p=" is enciphered and not
            // compared.
            EXPECT_EQ(server.RequestLines()[0].rfind("GET /servlet/vfs?p=", 0), 0u);
        } else {
            EXPECT_EQ(rc, ZTErr::ZTNET_CONNREFUSED);
            EXPECT_TRUE(server.RequestLines().empty()) << "no request may reach an unverified server";
        }
    }
}

TEST_F(TlsVerification, SoapClient) {
    // An error status in every mode: the return code cannot tell an accepted certificate from a
    // refused one here, so the recorded request lines decide.
    const std::string answer = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        Apply(mode.trust);
        servicestest::TlsLoopbackServer server(Cert(), Key(), answer);
        ASSERT_GT(server.Port(), 0);
        ZTSoapClient client(ZTString(("https://localhost:" + std::to_string(server.Port()) + "/services/Any").c_str()),
                            ZTString("http://services.vesk.test/xsd"), 0, 5);
        EXPECT_NE(client.Call("stillAlive"), 0) << "the server answers no call";
        if (mode.accepted) {
            ASSERT_EQ(server.RequestLines().size(), 1u) << log.All();
            EXPECT_EQ(server.RequestLines()[0], "POST /services/Any HTTP/1.1");
        } else {
            EXPECT_TRUE(server.RequestLines().empty()) << "no call may reach an unverified server";
        }
    }
}

TEST_F(TlsVerification, MailClient) {
    std::filesystem::create_directories(folder.Local("mail"));
    std::filesystem::create_directories(folder.Local("store"));
    servicestest::StandinServer server;
    ASSERT_TRUE(server.Start(folder.Path(),
                             {"--store", folder.Local("store"), "--smtp-dir", folder.Local("mail"), "--smtp-port-file",
                              folder.Local("smtp.port"), "--tls-cert", Cert(), "--tls-key", Key()},
                             {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
    int port = 0;
    std::ifstream in(folder.Local("smtp.port"));
    ASSERT_TRUE(in >> port);
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        Apply(mode.trust);
        ZTSmtp client;
        client.SetPort(static_cast<uint16_t>(port));
        const bool connected = client.Connect(ZTString("localhost"));
        EXPECT_EQ(connected, mode.accepted) << log.All();
        // Checked beside the connection itself, so that an accepted mode cannot pass over an
        // unencrypted session.
        EXPECT_EQ(client.IsTls(), mode.accepted);
        client.Disconnect();
    }
}

} // namespace tls_verification_test
