// The database configuration file from the stand-in's configuration server, and the last
// downloaded copy when the server is away.
#include "base/io/config/ZTDatabaseConfig.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTDatabaseConfigHelper.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace database_config_download_test {

// The test loads the configuration over HTTP, then again with the server stopped, and checks
// result code, section count and the stored copy each time. The fixture points XDG_CONFIG_HOME at
// a temporary folder, so the copy lands there and not in the user's own configuration. ReadAll()
// compares files byte for byte; a file that cannot be opened reads as empty.
std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DatabaseConfigDownload : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        const char *old = std::getenv("XDG_CONFIG_HOME");
        if (old)
            saved = old;
        // Kept apart from the saved text, so that a variable set to an empty value is restored as
        // empty and an unset one is unset again.
        hadOld = old != nullptr;
        setenv("XDG_CONFIG_HOME", folder.Local("appdata").c_str(), 1);
        std::filesystem::create_directories(folder.Local("appdata"));
        std::filesystem::create_directories(folder.Local("store"));
        ASSERT_TRUE(server.Start(folder.Path(), {"--store", folder.Local("store"), "--db-config", fixture},
                                 {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
    }
    void TearDown() override {
        if (hadOld)
            setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    // The same file is given to the server and later compared with the downloaded copy.
    const std::string fixture = std::string(VESK_FIXTURES) + "/config/vesk-db-config.xml";
    testsupport::TempFolder folder{"vesk-dbconf"};
    servicestest::StandinServer server;
    std::string saved;
    bool hadOld = false;
};

TEST_F(DatabaseConfigDownload, DownloadsTheFileAndFallsBackToTheLastCopy) {
    const ZTString address(("http://127.0.0.1:" + std::to_string(server.port)).c_str());
    ZTDatabaseConfig list(0);
    // Fatal on failure, since the second half needs the copy this load leaves behind.
    ASSERT_EQ(ZTDatabaseConfigHelper(address, 0).Load(list), 0);
    EXPECT_EQ(list.GetSectionCount(), 4);
    EXPECT_EQ(ReadAll(folder.Local("appdata/zentavia/vesk-db-config.xml")), ReadAll(fixture));

    // The server is gone: the list comes from the copy, and the caller learns why.
    const int port = server.port;
    server.Stop();
    // A fresh list, so its four sections can only come from the second load.
    ZTDatabaseConfig again(0);
    // The result is an error although the list gets filled: a nonzero code here does not mean an
    // empty list.
    EXPECT_EQ(ZTDatabaseConfigHelper(ZTString(("http://127.0.0.1:" + std::to_string(port)).c_str()), 0).Load(again),
              0xF0050);
    EXPECT_EQ(again.GetSectionCount(), 4);
    // The failed download must leave the good copy as it was, with no partial file beside it.
    EXPECT_EQ(ReadAll(folder.Local("appdata/zentavia/vesk-db-config.xml")), ReadAll(fixture));
    EXPECT_FALSE(std::filesystem::exists(folder.Local("appdata/zentavia/vesk-db-config.xml.part")));
}

} // namespace database_config_download_test
