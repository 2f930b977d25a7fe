// The gateway opens only databases inside its folder: a login naming anything else is answered
// like a login to a database that does not exist, before any file is opened or changed.
#include "tests/db/remote/RemoteTestSupport.h"
#include "tests/support/FileText.h"

namespace gateway_database_folder_test {

using remotetest::DbPtr;
using remotetest::GatewayTest;
namespace fs = std::filesystem;

// The gateway's folder is "dbs" in the test's folder; beside it lies a database it must not touch.
class GatewayDatabaseFolderTest : public GatewayTest {
protected:
    void SetUp() override {
        ZTDb::SetTraceLevel(0);
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-remote");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_outside = m_tempFolder->Local("outside.db");
        m_dir = m_tempFolder->Local("dbs");
        fs::create_directories(m_dir + "/sub");
        ASSERT_TRUE(CopyTemplate(m_dir + "/orcl.db"));
        ASSERT_TRUE(CopyTemplate(m_dir + "/sub/deep.db"));
        ASSERT_TRUE(CopyTemplate(m_outside));
        // Rollback-journal mode (header bytes 18 and 19 set to 1; the closed file has no log to
        // lose), as a database made by another program: a switch to write-ahead mode would show.
        {
            std::fstream file(m_outside, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(18);
            file.write("\1\1", 2);
        }
        fs::create_symlink(m_outside, m_dir + "/link.db");
        ASSERT_TRUE(m_gateway.Start(m_dir, GatewayArgs(), GatewayEnv()));
    }

    int32_t Login(const std::string &database, const char *password) {
        DbPtr db(new HttpDb(&m_log));
        const int32_t rc = db->Login(database.c_str(), "system", password, Url().c_str());
        EXPECT_FALSE(rc == 0 && !db->IsConnected());
        return db->IsConnected() ? 0 : rc;
    }

    std::string m_outside;
};

TEST_F(GatewayDatabaseFolderTest, NamesOutsideTheFolderAreAnsweredAsUnknown) {
    const int32_t unknown = Login("missing.db", "manager");
    ASSERT_NE(unknown, 0);
    const int32_t badPassword = Login("orcl.db", "wrong");
    ASSERT_NE(badPassword, 0);
    ASSERT_NE(badPassword, unknown);
    ASSERT_EQ(Login("orcl.db", "manager"), 0) << m_log.All();
    const std::string before = testsupport::FileBytes(m_outside);
    const std::string names[] = {"../outside.db", m_outside, "sub/deep.db", "link.db", "..", m_dir + "/orcl.db"};
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        // The right password does not open it, and a wrong one is not even checked.
        EXPECT_EQ(Login(name, "manager"), unknown) << m_log.All();
        EXPECT_EQ(Login(name, "wrong"), unknown) << m_log.All();
    }
    EXPECT_EQ(testsupport::FileBytes(m_outside), before);
    EXPECT_FALSE(fs::exists(m_outside + "-wal"));
    EXPECT_FALSE(fs::exists(m_outside + "-shm"));
    EXPECT_EQ(m_gateway.Stat("sessions-opened"), 1);
}

} // namespace gateway_database_folder_test
