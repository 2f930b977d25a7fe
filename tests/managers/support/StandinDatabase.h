// A database of the generated schema for the SQL-layer tests: a fresh file per test made by the
// stand-in Oracle client over SQLite, the DDL of the data model loaded into it, a session logged
// in through the Oracle back end with the counter-table key manager attached.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "db/ZTKeyMgr.h"
#include "db/oracle/Ora9DB.h"
#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mgrtest {

// Collects the log; every code reads "message <hex code>".
class QuietHandler : public SubErrHand {
public:
    int32_t LookupText(int32_t code, ZTString &out) override {
        char text[32];
        std::snprintf(text, sizeof text, "message %X", static_cast<unsigned>(code));
        out = text;
        return 0;
    }
    int32_t WriteLog(const ZTWString &) override { return 0; }
    int32_t WriteLogA(const ZTString &text) override {
        lines.emplace_back(text.GetText(), size_t(text.GetLength()));
        return 0;
    }
    std::vector<std::string> lines;
};

class StandinDatabase : public ::testing::Test {
protected:
    using CreateFn = int32_t (*)(const char *, const char *, const char *);
    using ResetFn = void (*)();
    using OptionFn = int32_t (*)(const char *, const char *);

    void SetUp() override {
        const std::string library = std::string(VESK_OCI_DIR) + "/liboci.so";
        m_client = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_client, nullptr) << dlerror();
        auto create = reinterpret_cast<CreateFn>(dlsym(m_client, "VeskStandinCreateDatabase"));
        m_reset = reinterpret_cast<ResetFn>(dlsym(m_client, "VeskStandinReset"));
        ASSERT_NE(create, nullptr);
        ASSERT_NE(m_reset, nullptr);
        m_reset();
        // A database for this test only: one hash round for its passwords, no forced writes.
        if (auto option = reinterpret_cast<OptionFn>(dlsym(m_client, "VeskStandinSetOption"))) {
            option("hash_iterations", "1");
            option("synchronous", "off");
        }
        psys::SetSettingOverride("LIBRARY_PATH", VESK_OCI_DIR);
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-sqllayer");
        ASSERT_TRUE(m_folder->Ok());
        m_dir = m_folder->Path();
        m_file = m_dir + "/orcl.db";
        ASSERT_EQ(create(m_file.c_str(), "system", "manager"), 0);
        LoadSchema();
        db = new Ora9DB(&m_log);
        db->SetWideMode(1);
        ASSERT_EQ(db->Login(m_file.c_str(), "system", "manager", nullptr), 0);
        cursor = db->GetCursor();
        ASSERT_NE(cursor, nullptr);
        ZTKeyMgr *keys = nullptr;
        ASSERT_EQ(CreateKeyMgrByName(keys, cursor, "svw"), 0);
        ASSERT_EQ(keys->AttachTo(db), 0);
    }

    void TearDown() override {
        if (db)
            ReleaseSessionKeyMgr(db);
        delete cursor; // cursors give their handles back before the connection goes
        delete db;
        if (m_reset)
            m_reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        m_folder.reset();
    }

    // Runs statements on the database file directly (fixture rows, checks).
    void Sql(const std::string &sql) {
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.c_str(), &file), SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(file, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql.substr(0, 200);
        sqlite3_free(error);
        sqlite3_close(file);
    }

    // The first column of the first row as an integer, -1 without a row.
    int64_t Number(const std::string &sql) {
        sqlite3 *file = nullptr;
        int64_t value = -1;
        if (sqlite3_open(m_file.c_str(), &file) == SQLITE_OK) {
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v2(file, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                value = sqlite3_column_int64(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(file);
        return value;
    }

    Ora9DB *db = nullptr;
    SQLAccess *cursor = nullptr;

private:
    void LoadSchema() {
        std::ifstream in(VESK_DATAMODEL_SQL, std::ios::binary);
        std::ostringstream ddl;
        ddl << in.rdbuf();
        ASSERT_FALSE(ddl.str().empty()) << VESK_DATAMODEL_SQL;
        Sql("BEGIN;" + ddl.str() + "COMMIT;"); // one commit, not one per table
    }

    void *m_client = nullptr;
    ResetFn m_reset = nullptr;
    QuietHandler m_log;
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::string m_dir;
    std::string m_file;
};

} // namespace mgrtest
