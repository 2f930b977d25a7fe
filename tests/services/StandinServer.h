// The stand-in server process for the service tests: started on loopback with a port file,
// scripted through its control endpoint, stopped by the test.
#pragma once

#include "tests/support/ServerProcess.h"

#ifdef VESK_DEMO_DB
#include "base/core/stream/ZTBase64.h"
#include "base/core/stream/ZTRC4.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Settings.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

#include <memory>

#include <filesystem>
#include <fstream>
#include <iterator>
#endif

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace servicestest {

class StandinServer : public testsupport::ServerProcess {
public:
    StandinServer() : ServerProcess(VESK_STANDIN) {}

    bool Start(const std::string &dir, const std::vector<std::string> &extra, const testsupport::Environment &env) {
        return ServerProcess::Start(dir + "/standin.port", extra, dir + "/standin.out", env);
    }

#ifdef VESK_DEMO_DB
    // On a copy of the demo database in dir (its users and services), with a file store there;
    // the server decrypts with the client's cipher key.
    bool StartOnDemoDatabase(const std::string &dir, std::vector<std::string> extra = {}) {
        std::error_code error;
        std::filesystem::copy_file(VESK_DEMO_DB, dir + "/users.db", error);
        std::filesystem::create_directories(dir + "/store", error);
        CopyDemoStore(dir + "/store");
        std::vector<std::string> args = {"--store", dir + "/store", "--database", dir + "/users.db"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Start(dir, args, {{"VESK_CIPHER_KEY", ZTCipherKeyText()}});
    }
    // The demo images' files that the demo maker wrote beside the database, copied into a
    // server's store folder; false when they could not be copied.
    static bool CopyDemoStore(const std::string &store) {
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(VESK_DEMO_DB).parent_path() / "store", store,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                              error);
        return !error;
    }
    // Credentials as the authorization service takes and answers them: both scrambled, joined
    // by ";", in base 64.
    static std::string EncodedCredentials(const char *user, const char *password) {
        const std::string joined =
            testsupport::TestProfile::Scramble(user) + ";" + testsupport::TestProfile::Scramble(password);
        const ZTString out = ZTBase64EncodeText(ZTString(joined.c_str()));
        return std::string(out.GetText(), size_t(out.GetLength()));
    }
    // As StartOnDemoDatabase, with the authorization service answering the user with the
    // database account.
    bool StartOnDemoDatabaseFor(const std::string &dir, const char *user, const char *password,
                                std::vector<std::string> extra = {}) {
        const std::string answer = EncodedCredentials(user, password) + "=" + EncodedCredentials("system", "manager");
        extra.insert(extra.begin(), {"--auth-path", "/auth/AuthService", "--auth-answer", answer});
        return StartOnDemoDatabase(dir, extra);
    }
    // The server's address.
    std::string Here() const {
        return "http://127.0.0.1:" + std::to_string(port);
    }
    // A copy of the demo database at path whose "files" configuration names this server's file
    // service.
    void CopyDemoDatabase(const std::string &path) const {
        std::filesystem::copy_file(VESK_DEMO_DB, path);
        testsupport::RunSql(path, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'files', "
                                  "'HostURL', '" +
                                      Here() + "/servlet/vfs')");
    }
#endif
    // The SOAP calls received since the last look, one line each; the log starts afresh.
    std::vector<std::string> TakeSoapCalls() {
        std::vector<std::string> out;
        std::istringstream lines(Control("soap calls"));
        Control("soap clear");
        for (std::string line; std::getline(lines, line);)
            out.push_back(line);
        return out;
    }
};

#ifdef VESK_DEMO_DB
// One server on the demo database for a whole test suite, in a folder of its own, its
// authorization service answering the user with the database account.
class SuiteStandin {
public:
    // With mailSink the server also runs its SMTP sink, without TLS and without a login, storing
    // the mails in its folder's "mail".
    bool Start(const char *folderName, const char *user, const char *password, std::vector<std::string> extra = {},
               bool mailSink = false) {
        m_folder = std::make_unique<testsupport::TempFolder>(folderName);
        m_server = std::make_unique<StandinServer>();
        if (!m_folder->Ok())
            return false;
        if (mailSink) {
            std::error_code error;
            std::filesystem::create_directories(m_folder->Local("mail"), error);
            extra.insert(extra.end(),
                         {"--smtp-dir", m_folder->Local("mail"), "--smtp-port-file", m_folder->Local("smtp.port")});
        }
        if (!m_server->StartOnDemoDatabaseFor(m_folder->Path(), user, password, std::move(extra)))
            return false;
        if (mailSink) {
            std::ifstream port(m_folder->Local("smtp.port"));
            return static_cast<bool>(port >> m_smtpPort);
        }
        return true;
    }
    void Stop() {
        m_server.reset();
        m_folder.reset();
    }
    bool Running() const { return m_server != nullptr; }
    // The store as the demo left it: the file server answers a file's latest version, so one an
    // earlier test stored would stand in front of the next test's own.
    bool ResetStore() const {
        if (!m_folder)
            return false;
        std::error_code error;
        std::filesystem::remove_all(m_folder->Local("store"), error);
        return !error && std::filesystem::create_directories(m_folder->Local("store"), error) &&
               StandinServer::CopyDemoStore(m_folder->Local("store"));
    }
    StandinServer *operator->() const { return m_server.get(); }
    // The server's folder (its database copy and its store below it).
    std::string Folder() const { return m_folder ? m_folder->Path() : std::string(); }
    // The mail sink's port (0 without one) and the mails it stored, in the order they came.
    int SmtpPort() const { return m_smtpPort; }
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        for (int n = 1; m_folder; ++n) {
            std::ifstream in(m_folder->Local("mail/mail-" + std::to_string(n) + ".eml"), std::ios::binary);
            if (!in)
                break;
            mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return mails;
    }

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<StandinServer> m_server;
    int m_smtpPort = 0;
};

// What a login to the demo database through the stand-in clients and this server needs of the
// platform settings; cleared again by ClearDemoLoginSettings.
inline void UseDemoLoginSettings() {
    psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
    // The stand-in answers every service in the one namespace of the web services.
    psys::SetSettingOverride("AUTH_SERVICE_NAMESPACE", "http://services.vesk/xsd");
    psys::SetSettingOverride("LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
}
inline void ClearDemoLoginSettings() {
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    psys::ClearSettingOverride("AUTH_SERVICE_NAMESPACE");
    psys::ClearSettingOverride("LIBRARY_PATH");
}
#endif

} // namespace servicestest
