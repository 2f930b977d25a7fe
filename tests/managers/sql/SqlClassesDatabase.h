// A database of the stand-in Oracle client made from the generated DDL, for the tests that run
// the element, component and document classes for real: a connection, its cursor, the counter
// key manager, and small helpers to put rows in and count them.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "db/SvwKeyMgr.h"
#include "db/ZTKeyMgr.h"
#include "managers/sql/GenericDBMgr.h"
#include "tests/db/oracle/OracleTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sqlclasses_db {

// The shop assignments are named by the statements only; the schema has no class for them.
constexpr char kPszTable[] = "CREATE TABLE psz ( pszshokeyi NUMBER(10) NOT NULL, pszprokeyi NUMBER(10) NOT NULL, "
                             "pszkavkeyi NUMBER(10) NOT NULL, psznumi NUMBER(10) )";

// Every statement of the generated DDL and the psz table, run through the cursor.
inline void CreateSchema(SQLAccess &cursor, oratest::LogHandler &log) {
    std::ifstream in(VESK_DATAMODEL_SQL);
    std::stringstream text;
    text << in.rdbuf();
    const std::string ddl = text.str();
    ASSERT_FALSE(ddl.empty());
    size_t start = 0;
    for (size_t end; (end = ddl.find(';', start)) != std::string::npos; start = end + 1) {
        const std::string statement = ddl.substr(start, end - start);
        if (statement.find_first_not_of(" \r\n\t") == std::string::npos)
            continue;
        ASSERT_EQ(oratest::Exec(cursor, statement.c_str()), 0) << statement << log.All();
    }
    ASSERT_EQ(oratest::Exec(cursor, kPszTable), 0) << log.All();
}

// The schema is made once per test program into a template file that each test copies.
struct SchemaTemplate {
    std::string folder;
    std::string file;
    ~SchemaTemplate() {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
};

inline SchemaTemplate &Template() {
    static SchemaTemplate t;
    return t;
}

class SqlClassesDatabase : public oratest::OracleTest {
protected:
    void SetUp() override {
        oratest::OracleTest::SetUp();
        if (HasFatalFailure())
            return;
        SchemaTemplate &t = Template();
        if (t.file.empty()) {
            db = Connect(true);
            ASSERT_NE(db, nullptr);
            cursor = Cursor(*db);
            ASSERT_NE(cursor, nullptr);
            CreateSchema(*cursor, m_log);
            if (HasFatalFailure())
                return;
            cursor.reset();
            db.reset();
            char folder[] = "/tmp/vesk-sqlclasses-XXXXXX";
            ASSERT_NE(mkdtemp(folder), nullptr);
            t.folder = folder;
            t.file = t.folder + "/schema.db";
            std::filesystem::copy_file(m_database, t.file);
        } else {
            std::filesystem::copy_file(t.file, m_database, std::filesystem::copy_options::overwrite_existing);
        }
        db = Connect(true);
        ASSERT_NE(db, nullptr);
        cursor = Cursor(*db);
        ASSERT_NE(cursor, nullptr);
        ZTKeyMgr *keys = new SvwKeyMgr;
        ASSERT_EQ(keys->AttachTo(db.get()), 0);
    }

    void TearDown() override {
        cursor.reset();
        if (db)
            ReleaseSessionKeyMgr(db.get());
        db.reset();
        oratest::OracleTest::TearDown();
    }

    // Runs a statement without binds.
    void Sql(const std::string &sql) { ASSERT_EQ(oratest::Exec(*cursor, sql.c_str()), 0) << sql << m_log.All(); }
    int32_t Count(const std::string &sql) { return oratest::Count(*cursor, sql.c_str()); }

    // Inserts the row as it is (no key drawn, nothing cached).
    void Put(ZTDataSet2 &row) {
        GenericDBMgr plain(cursor.get(), nullptr);
        ASSERT_EQ(plain.Insert(row, 0, 0), 0) << row.DescribeKey().GetText() << m_log.All();
    }

    oratest::DbPtr db;
    oratest::CursorPtr cursor;
};

} // namespace sqlclasses_db
