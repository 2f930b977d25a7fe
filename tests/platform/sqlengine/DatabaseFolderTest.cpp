// With a database folder configured, a database name is one plain name inside it: nothing
// outside the folder is opened, made or changed, whatever the name says. And a logon writes
// nothing to a database before its account has been checked.
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Session.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace database_folder_test {

using namespace psql;
namespace fs = std::filesystem;

// A database with the engine's tables that is left in rollback-journal mode, as a file made
// by another program would be: a switch to write-ahead mode would show in its header.
void MakeRollbackDatabase(const std::string &path) {
    ASSERT_FALSE(CreateDatabase(path, "system", "manager", Dialect::Oracle).Failed());
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_FALSE(fs::exists(path + "-wal"));
}

// Byte 18 of the header: 1 for rollback journal, 2 for write-ahead log.
int JournalMode(const std::string &path) {
    const std::string header = testsupport::FileBytes(path);
    return header.size() > 18 ? header[18] : -1;
}

class DatabaseFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.Ok());
        ResetOptions();
        ClearInjectedFailures();
        ASSERT_TRUE(SetOption("hash_iterations", "1"));
        m_folder = m_temp.Local("dbs");
        fs::create_directories(m_folder + "/sub");
        ASSERT_FALSE(CreateDatabase(m_folder + "/in.db", "system", "manager", Dialect::Oracle).Failed());
        ASSERT_FALSE(CreateDatabase(m_folder + "/sub/deep.db", "system", "manager", Dialect::Oracle).Failed());
        MakeRollbackDatabase(m_temp.Local("outside.db"));
        fs::create_symlink(m_temp.Local("outside.db"), m_folder + "/link.db");
        fs::create_symlink(m_temp.Local("new.db"), m_folder + "/dangling.db");
        fs::create_symlink("in.db", m_folder + "/alias.db");
        ASSERT_TRUE(SetOption("database_dir", m_folder));
    }
    void TearDown() override { ResetOptions(); }

    testsupport::TempFolder m_temp{"vesk-dbfolder"};
    std::string m_folder;
};

TEST_F(DatabaseFolderTest, NamesOutsideTheFolderAreRefusedBeforeAnyFileIsOpened) {
    const std::string outside = m_temp.Local("outside.db");
    const std::string before = testsupport::FileBytes(outside);
    const std::string names[] = {
        "../outside.db",
        outside,
        "sub/deep.db",
        "./in.db",
        "sub/../in.db",
        "link.db",
        "dangling.db",
        "..",
        ".",
        "sub",
        "in.db/",
        "a\\in.db",
        m_folder + "/in.db",
        std::string("in.db\0x", 7),
    };
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ResolveDatabasePath(name), "");
        for (const char *password : {"manager", "wrong"}) {
            Error e;
            auto s = Session::Open(name, "system", password, Dialect::Oracle, e);
            EXPECT_EQ(s, nullptr);
            EXPECT_EQ(e.kind, ErrorKind::NoSuchDatabase);
            EXPECT_EQ(e.native, 12154);
        }
        EXPECT_TRUE(CreateDatabase(name, "intruder", "x", Dialect::Oracle).Failed());
        EXPECT_TRUE(RehashPassword(name, "SYSTEM", "manager", Dialect::Oracle).Failed());
    }
    // The file outside is as it was: not switched to write-ahead mode, no account added.
    EXPECT_EQ(testsupport::FileBytes(outside), before);
    EXPECT_EQ(JournalMode(outside), 1);
    EXPECT_FALSE(fs::exists(outside + "-wal"));
    EXPECT_FALSE(fs::exists(outside + "-shm"));
    EXPECT_FALSE(fs::exists(m_temp.Local("new.db")));
}

TEST_F(DatabaseFolderTest, PlainNamesInsideTheFolderStillServe) {
    for (const char *name : {"in.db", "alias.db"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ResolveDatabasePath(name), fs::canonical(m_folder + "/in.db").string());
        Error e;
        auto s = Session::Open(name, "system", "manager", Dialect::Oracle, e);
        EXPECT_NE(s, nullptr) << e.message;
    }
    // A new database is made inside the folder under its plain name.
    EXPECT_FALSE(CreateDatabase("made.db", "system", "manager", Dialect::Oracle).Failed());
    EXPECT_TRUE(fs::exists(m_folder + "/made.db"));
    // A missing one is the same answer as one outside the folder.
    Error e;
    EXPECT_EQ(Session::Open("missing.db", "system", "manager", Dialect::Oracle, e), nullptr);
    EXPECT_EQ(e.native, 12154);
    EXPECT_FALSE(fs::exists(m_folder + "/missing.db"));
}

TEST_F(DatabaseFolderTest, WithoutAFolderTheNameIsTheFile) {
    // The stand-in clients in the process name their file in full when no folder is set.
    ResetOptions();
    Error e;
    auto s = Session::Open(m_folder + "/in.db", "system", "manager", Dialect::Oracle, e);
    EXPECT_NE(s, nullptr) << e.message;
}

TEST_F(DatabaseFolderTest, RefusedLogonWritesNothing) {
    const std::string file = m_folder + "/old.db";
    ASSERT_TRUE(SetOption("database_dir", ""));
    MakeRollbackDatabase(file);
    ASSERT_TRUE(SetOption("database_dir", m_folder));
    const std::string before = testsupport::FileBytes(file);
    struct Case {
        const char *user;
        const char *password;
        int32_t native;
    };
    const Case cases[] = {{"system", "wrong", 1017}, {"nobody", "manager", 1017}, {"", "", 1017}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        Error e;
        auto s = Session::Open("old.db", c.user, c.password, Dialect::Oracle, e);
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(e.native, c.native);
    }
    EXPECT_EQ(testsupport::FileBytes(file), before);
    EXPECT_EQ(JournalMode(file), 1);
    EXPECT_FALSE(fs::exists(file + "-wal"));
    // A logon that succeeds sets the file up for sessions side by side, as before.
    Error e;
    auto s = Session::Open("old.db", "system", "manager", Dialect::Oracle, e);
    ASSERT_NE(s, nullptr) << e.message;
    EXPECT_EQ(JournalMode(file), 2);
}

} // namespace database_folder_test
